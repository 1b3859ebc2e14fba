// The shortcuts of the naming road that must change no answer, each with
// its switch.  Every shortcut stands for a slower path that it replaces
// where the structure lets it (a tree walked instead of searched, chains or
// tie candidates that a swap of equal branches maps onto one another
// compared once); with its switch off the slow path runs.  The switches are
// on by default and kept per thread, so a test can name the same structure
// both ways on its own thread without touching other callers.
#pragma once

namespace lexorin {

struct ShortcutSwitches {
    // A chain part whose bonds no ring holds is walked as a tree from each
    // end instead of searched path by path.
    bool treeWalk = true;
    // Parent and substituent chain candidates that a swap of equal branches
    // maps onto one another are compared two per class.
    bool chainClasses = true;
    // Tie candidates equal by symmetry are named once per class.
    bool tieClasses = true;
    // A call that ends in an error that no tie candidate can escape names
    // no other candidate.
    bool inescapableStop = true;
};

// The switches of the calling thread.
ShortcutSwitches& Shortcuts();

}  // namespace lexorin
