#include "lexorin/model/shortcuts.h"

namespace lexorin {

ShortcutSwitches& Shortcuts() {
    static thread_local ShortcutSwitches switches;
    return switches;
}

}  // namespace lexorin
