// The stereo error list: failures and the status codes of the atoms and
// bonds of the fragment being perceived, turned into one result value.
#pragma once

#include <cstdint>

namespace tarvel {

struct WorkFrag;

enum StereoErrorKind {
    kKindBondColinear = 1,   // bond warning, code 2
    kKindBondConflict = 2,   // bond warning, code 5
    kKindRing = 4,           // ring warning of an atom
    kKindAtomWarning = 8,    // an atom with a parity
    kKindBondError = 16,     // codes 1 and 3
    kKindAtomError = 32,     // an atom without parity
    kKindFailure = 128,      // a failed operation
};

constexpr int kStereoErrorCapacity = 128;

struct StereoError {
    int kind = 0, atom1 = 0, atom2 = 0, code = 0;
};

struct StereoErrorList {
    int count = 0;
    int kinds = 0;
    StereoError entries[kStereoErrorCapacity];
    std::int32_t regNo = 0;
    int frag = -1;
    int descriptorErrorFlag = 0;
};

// The list of the calling thread.
StereoErrorList& StereoErrors();
void StereoErrorList_Init();
void StereoErrorList_Reset(int frag);
// 1 stored, 0 full (the kind still enters the OR).
int StereoErrorList_Add(int kind, int atom1, int atom2, int code);
// The fragment's result: 0, a warning value 1 to 8, or a negative error.
int StereoErrorList_Collect(const WorkFrag& wf, int atomOffset);
void StereoErrorList_Report();

const char* AtomStatusText(int code);
const char* BondStatusText(int code);
const char* RingStatusText(int code);

}  // namespace tarvel
