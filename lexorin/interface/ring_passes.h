// The driver's two ring passes: every ring system named before the parent is
// chosen, and every ring of the name tree named once the tree stands.
#pragma once

namespace lexorin {

void RunRingSystemPass();
void RunRingNamingPass();

}  // namespace lexorin
