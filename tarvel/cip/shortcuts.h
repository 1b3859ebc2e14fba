// The shortcuts of the ranking that must change no answer, each with its
// switch; with a switch off the full ranking runs.  On by default, kept per
// thread; a traced request runs with every one of them off, so that the
// trace shows the full ranking.
#pragma once

#include <iterator>

namespace tarvel {

struct CipShortcutSwitches {
    // Twin leaves at a centre (the methyl groups of a tert-butyl or
    // isopropyl group) tie: the centre is not ranked.
    bool twinLeaves = true;
    // Twin branches at a centre (the CH2OH groups of pentaerythritol) tie
    // in the first pass: the centre is not ranked.
    bool twinBranches = true;
    // Two hydrogen atoms that only the centre holds tie, or rank behind its
    // third ligand: the ranks are written without the ranking.
    bool twinHydrogens = true;
    // The second pass keeps the ranks of a centre whose ligands the first
    // pass told apart: the centre is not ranked again.
    bool keptRanks = true;
    // The first pass at a centre with an implicit hydrogen or four ligands
    // ranks the constitution first, stops there at a tie no further sphere
    // breaks, and ranks without the places of ring multiple bonds only when
    // the constitution tells the ligands apart.
    bool constitutionFirst = true;
    // Two nodes of one ligand whose parents tied are compared by their own
    // level alone, not by their whole paths.
    bool levelCompare = true;
    // A long meeting table is ordered by two counting passes instead of a
    // stable merge sort.
    bool countingSort = true;
    // A fragment's atoms and rings are read only when one of its centres is
    // ranked, not when the fragment is loaded.
    bool lazyPrepare = true;
    // The first pass ranks only the centres whose ranks a later step reads.
    bool readRanksOnly = true;
};

// How often the calling thread took each shortcut (its switch on and the
// structure letting it), counted where the full ranking is skipped; a test
// reads them to see that every shortcut is taken by some structure.
struct CipShortcutCounts {
    long twinLeaves = 0;
    long twinBranches = 0;
    long twinHydrogens = 0;
    long keptRanks = 0;
    long constitutionFirst = 0;
    long levelCompare = 0;
    long countingSort = 0;
    long lazyPrepare = 0;
    long readRanksOnly = 0;
};
extern constinit thread_local CipShortcutCounts g_cipShortcutsTaken;

// Every switch, with the name a test prints for it and its count.  A test
// names structures with each switch of this list off; a switch added to
// the struct and left off the list fails the size checks below.
struct CipShortcutSwitch {
    const char* name;
    bool CipShortcutSwitches::*field;
    long CipShortcutCounts::*taken;
};
inline constexpr CipShortcutSwitch kCipShortcutSwitches[] = {
    {"twin leaves", &CipShortcutSwitches::twinLeaves, &CipShortcutCounts::twinLeaves},
    {"twin branches", &CipShortcutSwitches::twinBranches, &CipShortcutCounts::twinBranches},
    {"twin hydrogens", &CipShortcutSwitches::twinHydrogens, &CipShortcutCounts::twinHydrogens},
    {"kept ranks", &CipShortcutSwitches::keptRanks, &CipShortcutCounts::keptRanks},
    {"constitution first", &CipShortcutSwitches::constitutionFirst, &CipShortcutCounts::constitutionFirst},
    {"level compare", &CipShortcutSwitches::levelCompare, &CipShortcutCounts::levelCompare},
    {"counting sort", &CipShortcutSwitches::countingSort, &CipShortcutCounts::countingSort},
    {"lazy prepare", &CipShortcutSwitches::lazyPrepare, &CipShortcutCounts::lazyPrepare},
    {"read ranks only", &CipShortcutSwitches::readRanksOnly, &CipShortcutCounts::readRanksOnly},
};
static_assert(sizeof(CipShortcutSwitches) == std::size(kCipShortcutSwitches) * sizeof(bool),
              "every field of CipShortcutSwitches is a switch on kCipShortcutSwitches");
static_assert(sizeof(CipShortcutCounts) == std::size(kCipShortcutSwitches) * sizeof(long),
              "every field of CipShortcutCounts is the count of a switch on kCipShortcutSwitches");

// The switches of the calling thread.
CipShortcutSwitches& CipShortcuts();

// Turns every switch of the list on or off, those of the calling thread
// unless others are given.
void SetAllCipShortcuts(bool on, CipShortcutSwitches& switches = CipShortcuts());

// The switches a request runs with: the thread's, or every one off for a
// traced request.
CipShortcutSwitches CipShortcutsFor(int trace);

}  // namespace tarvel
