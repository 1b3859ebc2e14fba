// Stand-in: this stage is not part of this version yet.
#include "lexorin/interface/stages.h"

namespace lexorin {

bool itoch(int, int, SkeletonRecord*, LocantText& text) {
    text.assign(" ");
    return StageMissing();
}

}  // namespace lexorin
