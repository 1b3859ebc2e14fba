/*
 * Keeps this thread's shortcut switches and taken counts, and sets every switch listed in
 * kShortcutSwitches at once.
 */
#include "lexorin/model/shortcuts.h"

namespace lexorin {

constinit thread_local ShortcutCounts g_shortcutsTaken;

ShortcutSwitches& Shortcuts() {
    static thread_local ShortcutSwitches switches;
    return switches;
}

void SetAllShortcuts(bool on, ShortcutSwitches& switches) {
    // Each entry writes its switch through the member pointer it holds.
    for (const ShortcutSwitch& s : kShortcutSwitches) switches.*s.field = on;
}

}  // namespace lexorin
