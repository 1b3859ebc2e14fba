// Stand-in: this stage is not part of this version yet.
#include "lexorin/interface/stages.h"

namespace lexorin {

bool DictFindKey(const byte*, std::int32_t&) { return StageMissing(); }

}  // namespace lexorin
