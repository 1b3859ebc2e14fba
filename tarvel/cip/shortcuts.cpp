/*
 * Keeps each thread's shortcut switches and counts, and gives a request a copy of the thread's
 * switches, with every listed switch turned off when the request is traced.
 */
#include "tarvel/cip/shortcuts.h"

namespace tarvel {

constinit thread_local CipShortcutCounts g_cipShortcutsTaken;

CipShortcutSwitches& CipShortcuts() {
    static thread_local CipShortcutSwitches switches;
    return switches;
}

void SetAllCipShortcuts(bool on, CipShortcutSwitches& switches) {
    for (const CipShortcutSwitch& s : kCipShortcutSwitches) switches.*s.field = on;
}

CipShortcutSwitches CipShortcutsFor(int trace) {
    CipShortcutSwitches on = CipShortcuts();
    if (trace) SetAllCipShortcuts(false, on);
    return on;
}

}  // namespace tarvel
