// Stand-in: the CIP ranking and stereo perception are not part of this
// version yet.  The table is left as it is, so no atom or bond receives a
// descriptor and every answer reads "no descriptor".
#include "tarvel/stereo/stereo.h"

namespace tarvel {

int AssignStereo(CT&, int, int) { return 0; }

}  // namespace tarvel
