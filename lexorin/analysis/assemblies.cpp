// Stand-in: this stage is not part of this version yet.
#include "lexorin/interface/stages.h"

namespace lexorin {

int PerceiveRingAssemblies() { StageMissing(); return 0; }
void BuildAssemblySkeletons() { StageMissing(); }

}  // namespace lexorin
