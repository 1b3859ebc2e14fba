// Stand-in: the von Baeyer and spiro namers are not part of this version yet.
#include "lexorin/interface/stages.h"
#include "lexorin/rings/ring_namers.h"

namespace lexorin {

void NameVonBaeyerRingSystem(SkeletonRecord&, byte&, byte&, byte&, byte&, GroupRecord* const*, byte, byte&, byte) {
    StageMissing();
}

void NameSpiroSystem(SkeletonRecord&, byte&, byte&, byte&, byte&, GroupRecord* const*, byte) { StageMissing(); }

}  // namespace lexorin
