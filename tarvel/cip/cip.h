// CIP ranking of the ligands of every atom with three or four ligands, by a
// sphere-by-sphere exploration of the hierarchical digraph around it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tarvel/cip/shortcuts.h"
#include "tarvel/ct/ct.h"

namespace tarvel {

enum CipCode {
    kCipEArgs = -226,
    kCipENoMemory = -206,
};

// Atoms per fragment (by fragment number) that need another ranking; an
// empty entry lists none.
using StereoLists = std::vector<std::vector<int>>;

// The ranking mass: 2 x MASS when MASS is set, else 2 x the integer part of
// (molar mass + 0.005) + 1, so that an isotope of the nominal mass ranks
// just below the natural element.
int AtomMass(const char* symbol, int mass);

// Ranks every centre (lists null) or only the listed atoms, using the R/S
// and Z/E descriptors of the first pass; writes RK- or RK+ at the centre's
// end of each ligand bond.  0 or a negative code.
int AssignCipDescriptors(CT& ct, int trace, const StereoLists* lists);

class CipRanker;
// Whether a later step reads the first-pass ranks at atom of fragment frag.
using RankReadTest = bool (*)(CT& ct, int frag, int atom, const CipRanker& ranker);

// The first pass over only the atoms whose ranks read says a later step
// reads; the other atoms keep no ranks.
int AssignFirstPassRanks(CT& ct, int trace, RankReadTest read);

// The drawn centres (fragment, atom) of the current request whose ranks were
// withheld: the rules applied here cannot order their ligands (two of them
// differ only in what the full rules for like and unlike descriptor pairs
// would decide), so they get no R/S although the drawing gives their
// configuration.  Cleared at the start of each request.
std::vector<std::pair<int, int>>& WithheldDrawnCentres();

// The ranker of one fragment, kept for all its centres.
class CipRanker {
public:
    // A ranker bound to no fragment: Rebind it before Load.
    CipRanker() = default;
    CipRanker(CT& ct, int frag, int trace, bool secondPass);
    // Takes up fragment frag of ct as a new ranker would, keeping the room
    // of its tables: a thread ranks fragment after fragment in one ranker.
    void Rebind(CT& ct, int frag, int trace, bool secondPass);
    // Reads the fragment's bonds; the atoms, rings and descriptors that
    // the ranking needs are read when the first centre is ranked.  0 or a
    // table code.
    int Load();
    // 0: all ligands distinguished; 1: ties remain; or a negative code.
    int CipRankCenter(int centre, int count, const int* ligands);
    // What two twin hydrogen leaves of centre decide (hydrogen atoms that
    // only the centre holds, on single bonds, with the same mass, no
    // hydrogen atoms and no descriptor of their own: twins that compare
    // equal at every sphere, however far the rest of the ligands reach).
    enum : int { kNoTwins = 0, kTwinsTie = 1, kTwinsRanked = 2 };
    // kTwinsTie when centre's hydrogen atoms and ligands make four and two
    // of the ligands are twins: the ranking would end in a tie that writes
    // no rank.  kTwinsRanked when centre holds no hydrogen atom of its own
    // and three ligands, two of them twins and the third an atom heavier
    // than hydrogen: the ranking would end with the third ligand first at
    // its own atom and the twins tied behind it, whatever lies beyond, so
    // ranks[k] (of ligands[k]) is now 1 for the third and 2 for the twins.
    // kNoTwins otherwise (ranks untouched), or a table code.
    int TwinHydrogens(int centre, int count, const int* ligands, int* ranks);
    // True when centre has an implicit hydrogen or four ligands and two of
    // its ligands are twin leaves: atoms whose one bond joins them to
    // centre, alike in everything the ranking reads of them and of that
    // bond (element, mass, hydrogen count, stereo code, descriptors).  They
    // compare equal at every sphere, so the ranking would end in a tie that
    // writes no rank.  In the second pass (secondPass) a centre that the
    // drawing gives is left to the ranking, which also tells whether its
    // ranks are withheld.  slots[k] is the bond slot of ligands[k].  Reads
    // the table itself: no preparation is made.
    bool TwinLeavesTie(int centre, int count, const int* ligands, const int* slots, bool secondPass) const;
    // True when centre (in the first pass) has an implicit hydrogen or four
    // ligands and two of its ligands are the roots of twin branches: each
    // branch, the atoms reached from its ligand without passing the centre,
    // is a tree of at most kTwinBranchLimit atoms (no ring, none through
    // the centre), and the two trees are alike atom for atom in element,
    // mass, hydrogen count and bond orders (the CH2OH groups of
    // pentaerythritol).  Their digraphs are alike at every sphere, so the
    // ranking of the constitution would end in a tie that writes no rank.
    // Reads the table itself: no preparation is made.
    bool TwinBranchesTie(int centre, int count, const int* ligands, bool secondPass);
    static constexpr int kTwinBranchLimit = 64;
    // The rank of the ligand rooted at atom; 0 when no ligand has it.
    int CipLigandRank(int atom) const;
    // The last centre's ranks were withheld (CipLigandRank gives 0).
    bool RanksWithheld() const { return withheld_; }
    // The shortcuts this ranker takes: the thread's switches when it was
    // bound, every one off for a traced request.
    const CipShortcutSwitches& Shortcuts() const { return on_; }
    // The fragment's atoms and rings were read (Prepare).
    bool Prepared() const { return prepared_; }
    bool NodeLimitReached() const { return limitReached_; }
    // Read after a centre is ranked; 0 or false before.
    int HydrogenCount(int atom) const {
        return atom >= 1 && static_cast<std::size_t>(atom) < hc_.size() ? hc_[atom] : 0;
    }
    bool SixRing(int atom) const { return atom >= 1 && static_cast<std::size_t>(atom) < six_.size() && six_[atom] != 0; }
    // True when atom has two or three ligands, as each end of a double bond
    // that can carry a configuration has.
    bool CanEndDoubleBond(int atom) const {
        return atom >= 1 && atom <= n_ && nb_[atom].size() >= 2 && nb_[atom].size() <= 3;
    }
    // True when the bond between a and b lies on a ring of at most limit atoms.
    bool OnRingOfAtMost(int a, int b, int limit) const;

private:
    struct Node {
        int parent = -1;
        int atom = 0;
        int z = 0, mass = 0, desc = 0;
        bool expanded = false, closed = false;
        // Its substituents in subsPool_: (2 x Z) << 16 | 2 x ranking mass, descending.
        std::uint32_t subsBegin = 0, subsCount = 0;
        // Its path from the ligand's root in pathPool_: root first, itself last.
        std::uint32_t pathBegin = 0, pathLength = 0;
    };
    struct Ligand {
        int atom = 0;
        std::vector<int> entries;
        std::vector<int> keys;
        int sphere = 1;
        int rank = 0;
    };

    // Reads the atoms and finds the rings of the loaded fragment, once.
    int Prepare();
    // True when atom is a hydrogen atom of no hydrogen atoms of its own whose
    // one bond is a single bond to centre (a leaf of the centre's ranking).
    bool HydrogenLeafOf(int atom, int centre) const;
    // True when hydrogen leaves a and b of one centre can never be told
    // apart: the same mass and no descriptor that differs.
    bool TwinLeaves(int a, int b) const { return mass_[a] == mass_[b] && desc_[a] == desc_[b]; }
    void FlagSixRings();
    void FindRingMultipleBonds();
    int NewNode(int parent, int atom);
    int Explore();  // 0 expanded, 1 nothing expanded, 2 node limit
    // The steps of one sphere of Explore.
    bool NextSphereFits();
    bool ExpandEntry(Ligand& l, std::size_t i);
    void RankSphere(Ligand& l, std::size_t previous);
    void SortMeetTable();
    void CloseMeetingBranches();
    int CompareLevel(const Node& x, const Node& y) const;
    int CompareNodes(int a, int b) const;
    // CompareNodes for two nodes of one ligand with the same key (their
    // parents fell into one group when the sphere above was ordered): at one
    // depth every level above them compares equal, so only their own level
    // is compared.
    int CompareInSphere(int a, int b) const;
    int CompareLigands(const Ligand& a, const Ligand& b) const;
    int SortLigands(bool final);
    bool OnPath(int node, int atom) const;
    int RankOnce(int centre, int count, const int* ligands);
    bool SettledTie() const;
    std::vector<char> Reachable(int ligand) const;
    bool DescriptorsDecideSafely(int p, int q) const;  // ligand indices
    int TreeBranchesOrder(int p, int q) const;  // ligand indices
    void TraceSort(bool tied) const;

    CT* ct_ = nullptr;
    int frag_ = 0;
    int trace_ = 0;
    bool second_ = false;
    CipShortcutSwitches on_;
    int n_ = 0;
    bool prepared_ = false;
    std::vector<int> z_, hc_, mass_, desc_, dup_;
    std::vector<char> six_;
    std::vector<int> st_;
    std::vector<char> rs_, ze_, unresolved_;  // second pass: R/S, Z/E, undecided stereo element
    std::vector<char> ringMultiple_;  // by entry of nb_: the bond is a ring multiple bond
    bool hasRingMultiple_ = false;
    bool blind_ = false;
    bool useDesc_ = true;
    bool withheld_ = false;
    // The first pass at a centre with an implicit hydrogen or four ligands
    // writes no rank when two ligands tie: the ranking then stops at the
    // first tie that no further sphere can break.
    bool stopAtSettledTie_ = false;
    // The ligands of every atom with their bond orders, (neighbour, bond
    // order), atom after atom in one table.
    class Adjacency {
    public:
        using Entry = std::pair<int, int>;
        template <class E>
        struct Range {
            E* first;
            E* last;
            std::size_t size() const { return static_cast<std::size_t>(last - first); }
            E* begin() const { return first; }
            E* end() const { return last; }
            E& operator[](std::size_t i) const { return first[i]; }
        };
        // Starts a table of atoms 1..n, every atom without ligands.
        void Reset(int n) {
            entries_.clear();
            start_.assign(static_cast<std::size_t>(n) + 2, 0);
        }
        // Gives atom j, the next atom in order, its ligands.
        void Add(int j, int neighbour, int order) {
            entries_.emplace_back(neighbour, order);
            start_[static_cast<std::size_t>(j) + 1] = static_cast<int>(entries_.size());
        }
        // Closes atom j: the next atom's ligands follow its own.
        void Close(int j) { start_[static_cast<std::size_t>(j) + 1] = static_cast<int>(entries_.size()); }
        Range<Entry> operator[](int j) { return {entries_.data() + start_[j], entries_.data() + start_[j + 1]}; }
        Range<const Entry> operator[](int j) const {
            return {entries_.data() + start_[j], entries_.data() + start_[j + 1]};
        }
        std::size_t Count() const { return entries_.size(); }
        // The place of an entry of this table.
        std::size_t Index(const Entry& e) const { return static_cast<std::size_t>(&e - entries_.data()); }

    private:
        std::vector<Entry> entries_;
        std::vector<int> start_;
    };
    Adjacency nb_;
    int centre_ = 0;
    std::vector<Ligand> lig_;
    std::vector<int> order_;  // ligand indices, best first
    std::vector<Node> nodes_;
    std::vector<int> groupRank_;
    bool limitReached_ = false;
    std::size_t created_ = 0;           // nodes made for all centres of the fragment
    mutable std::size_t compared_ = 0;  // ancestor steps of their comparisons
    // Working buffers reused by every sphere.
    std::vector<int> scratchEntries_, scratchKeys_;
    std::vector<int> pathPool_;  // read only below pathUsed_
    std::size_t pathUsed_ = 0;
    std::vector<std::size_t> scratchIndex_, scratchIndexMerge_;
    struct MeetEntry {
        int atom, parentAtom;  // ordered by the atom, then its parent atom
        int ligand, node;
    };
    std::vector<MeetEntry> scratchMeet_, scratchMeetMerge_;
    std::vector<int> scratchMeetCount_;
    // The ring-size search's distances, stamped per search, and its queue.
    mutable std::vector<unsigned> ringStamp_;
    mutable std::vector<int> ringDist_, ringQueue_;
    mutable unsigned ringSearch_ = 0;
    std::vector<std::uint32_t> subsPool_, scratchSubs_;
    // The ring searches' tables, kept for the next fragment.
    struct Frame {
        int atom, parent;
        std::size_t next;
    };
    std::vector<char> scratchHyper_, scratchOnPath_;
    std::vector<int> scratchPath_, scratchOrder_, scratchLow_;
    std::vector<std::size_t> scratchNext_;
    std::vector<Frame> scratchFrames_;
    // The twin branch test's tables: the atoms of each branch in breadth
    // first order with their parents, and the stamps of the atoms reached.
    struct BranchAtom {
        int atom, parent, order;  // order: of the bond to the parent
        int cls;                  // the class of the subtree rooted here
    };
    std::vector<BranchAtom> branch_[4];
    std::vector<unsigned> branchStamp_;
    unsigned branchSearch_ = 0;
    // Reads the branch of ligand root into out; false when it is no tree
    // or holds more than kTwinBranchLimit atoms.
    bool ReadBranch(int centre, int root, std::vector<BranchAtom>& out);
};

}  // namespace tarvel
