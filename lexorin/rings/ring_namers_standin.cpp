// Stand-in: the spiro namer is not part of this version yet.
#include "lexorin/interface/stages.h"
#include "lexorin/rings/ring_namers.h"

namespace lexorin {

void NameSpiroSystem(SkeletonRecord&, byte&, byte&, byte&, byte&, GroupRecord* const*, byte) { StageMissing(); }

}  // namespace lexorin
