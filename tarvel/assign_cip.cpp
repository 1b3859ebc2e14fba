// The AssignCip entry.  The stereo perception is not part of this version
// yet: every request is refused, so callers get no descriptors.
#include "tarvel/tarvel.h"

extern "C" TARVEL_EXPORT int32_t TARVEL_CALL AssignCip(char* text, int32_t textSize, MessageSink sink) {
    (void)text;
    (void)textSize;
    (void)sink;
    return -1;
}
