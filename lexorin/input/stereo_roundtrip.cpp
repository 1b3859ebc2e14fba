// Stand-in: this stage is not part of this version yet.
#include "lexorin/interface/stages.h"

namespace lexorin {

bool ReadStereoDescriptors(char*, bool) { return StageMissing(); }
void RestoreStereoCodes() { StageMissing(); }

}  // namespace lexorin
