// The shortcuts of the naming road that must change no answer, each with
// its switch.  Every shortcut stands for a slower path that it replaces
// where the structure lets it (a tree walked instead of searched, chains or
// tie candidates that a swap of equal branches maps onto one another
// compared once); with its switch off the slow path runs.  The switches are
// on by default and kept per thread, so a test can name the same structure
// both ways on its own thread without touching other callers.
#pragma once

#include <iterator>

namespace lexorin {

struct ShortcutSwitches {
    // A chain part whose bonds no ring holds is walked as a tree from each
    // end instead of searched path by path.
    bool treeWalk = true;
    // The parent chain candidates that the chain search keeps as the best
    // (with principal groups or without; the substituent chains are not
    // chosen there): of three or more that a swap of equal branches maps
    // onto one another, in either direction, two are kept, the first
    // standing for the others, which it counts, and those leave before the
    // candidates are compared.  Taken only when the principal groups sit
    // alike on the equal branches and none is an amine.
    bool chainClasses = true;
    // Tie candidates equal by symmetry are named once per class.
    bool tieClasses = true;
};

// How often the calling thread took each shortcut (its switch on and the
// structure letting it), counted where the slow path is skipped; a test
// reads them to see that every shortcut is taken by some structure.
struct ShortcutCounts {
    long treeWalk = 0;
    long chainClasses = 0;
    long tieClasses = 0;
};
extern constinit thread_local ShortcutCounts g_shortcutsTaken;

// Every switch, with the name a test prints for it and its count.  A test
// names structures with each switch of this list off; a switch added to
// the struct and left off the list fails the size checks below.
struct ShortcutSwitch {
    const char* name;
    bool ShortcutSwitches::*field;
    long ShortcutCounts::*taken;
};
inline constexpr ShortcutSwitch kShortcutSwitches[] = {
    {"tree walk", &ShortcutSwitches::treeWalk, &ShortcutCounts::treeWalk},
    {"chain classes", &ShortcutSwitches::chainClasses, &ShortcutCounts::chainClasses},
    {"tie classes", &ShortcutSwitches::tieClasses, &ShortcutCounts::tieClasses},
};
static_assert(sizeof(ShortcutSwitches) == std::size(kShortcutSwitches) * sizeof(bool),
              "every field of ShortcutSwitches is a switch on kShortcutSwitches");
static_assert(sizeof(ShortcutCounts) == std::size(kShortcutSwitches) * sizeof(long),
              "every field of ShortcutCounts is the count of a switch on kShortcutSwitches");

// The switches of the calling thread.
ShortcutSwitches& Shortcuts();

// Turns every switch of the list on or off, those of the calling thread
// unless others are given.
void SetAllShortcuts(bool on, ShortcutSwitches& switches = Shortcuts());

}  // namespace lexorin
