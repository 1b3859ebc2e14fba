// The stereo driver: CIP ranks, stereo perception from the drawing, and the
// R/S and E/Z descriptors written into the atom and bond descriptor lists.
#pragma once

#include "tarvel/ct/ct.h"

namespace tarvel {

enum StereoCode {
    kStereoELists = -225,     // the second-pass lists are already in use
    kStereoEListFull = -228,  // a descriptor list cannot take another item
};

// 0, a negative failure code, or a positive warning count.
int AssignStereo(CT& ct, int options, int trace);

}  // namespace tarvel
