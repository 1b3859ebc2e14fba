#include "tarvel/cip/shortcuts.h"

namespace tarvel {

CipShortcutSwitches& CipShortcuts() {
    static thread_local CipShortcutSwitches switches;
    return switches;
}

CipShortcutSwitches CipShortcutsFor(int trace) {
    CipShortcutSwitches on = CipShortcuts();
    if (trace)
        for (const CipShortcutSwitch& s : kCipShortcutSwitches) on.*s.field = false;
    return on;
}

}  // namespace tarvel
