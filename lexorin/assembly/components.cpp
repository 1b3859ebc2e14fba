// Stand-in: this stage is not part of this version yet.
#include "lexorin/interface/stages.h"

namespace lexorin {

void PrepareSecondComponent() { StageMissing(); }
void JoinComponentNames(Name255&, Name255&, Name255&) { StageMissing(); }
void CapitalizeName(Name255&, Name255&, Name255&) { StageMissing(); }

}  // namespace lexorin
