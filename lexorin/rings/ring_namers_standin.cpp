// Stand-ins of ring namers that are not part of this version yet.
#include "lexorin/model/state.h"
#include "lexorin/rings/ring_namers.h"

namespace lexorin {


}  // namespace lexorin
