// Stand-in: this stage is not part of this version yet.
#include "lexorin/interface/stages.h"

namespace lexorin {

void BuildNameTree() { StageMissing(); }

}  // namespace lexorin
