#include "tarvel/cip/shortcuts.h"

namespace tarvel {

CipShortcutSwitches& CipShortcuts() {
    static thread_local CipShortcutSwitches switches;
    return switches;
}

}  // namespace tarvel
