// Stand-in: this stage is not part of this version yet.
#include "lexorin/interface/stages.h"

namespace lexorin {

void AssembleName(Name255&) { StageMissing(); }
void FinishName(Name255&) { StageMissing(); }

}  // namespace lexorin
