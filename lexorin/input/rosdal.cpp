// Stand-in: this stage is not part of this version yet.
#include "lexorin/interface/stages.h"

namespace lexorin {

bool WriteRosdalCtText(const char*, char*, int) { return StageMissing(); }
bool BuildModelFromRosdal(const char*) { return StageMissing(); }

}  // namespace lexorin
