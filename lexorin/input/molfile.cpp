// Stand-in: this stage is not part of this version yet.
#include "lexorin/interface/stages.h"

namespace lexorin {

bool ReadMolfile(const char*, char*, int) { return StageMissing(); }

}  // namespace lexorin
