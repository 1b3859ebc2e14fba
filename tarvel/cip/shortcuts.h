// The shortcuts of the ranking that must change no answer, each with its
// switch: twin leaves (the methyl groups of a tert-butyl group) and twin
// branches (the CH2OH groups of pentaerythritol) at a centre are known to
// tie before the ranking explores them; with a switch off the full ranking
// runs.  On by default, kept per thread.
#pragma once

namespace tarvel {

struct CipShortcutSwitches {
    bool twinLeaves = true;
    bool twinBranches = true;
};

// The switches of the calling thread.
CipShortcutSwitches& CipShortcuts();

}  // namespace tarvel
