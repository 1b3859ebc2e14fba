// The stereo error list and its report.
#include "tarvel/stereo/errors.h"

#include <cstdio>
#include <string>

#include "tarvel/ct/ct.h"
#include "tarvel/log/log.h"
#include "tarvel/stereo/work.h"

namespace tarvel {

namespace {

const char* const kAtomTexts[] = {
    "all Z coord values equal 0",
    "three atoms co-linear",
    "prohibited Z values",
    "special case: wedged bond opposite to hatched wedge one",
    "three hatched or wedged bonds in one line",
    "three hatched or wedged bonds and one opposite bond",
    "too many stereo bonds",
    "wrong bond type ",
    "old and new parity different ",
    "wrong number of allene atoms ",
    "wrong bond type in CX system",
    "wrong stereo code in SPM ??",
    "wrong Fischer cross atom ",
    "Fischer cross trunk - horizontal ",
    "CIP atom stereo desc - wrong number of atoms ",
    "CIP atom stereo desc - no CIP rank ",
    "Stereo input is opposite to  CIP descriptor ",
    "Edit function not executable ",
    "parity counted from CIP  descriptor",
};
const char* const kBondTexts[] = {
    "not proper number of bonds ",
    "bond co-linear with stereo double bond - parity not counted",
    "two linear bonds on the same side of stereo double bond ",
    "ring size with stereo double bond smaller than minimum size",
    "input double bond is opposite to CIP descriptor ",
    "input CIP descriptor but no CIP rank ",
};
const char* const kRingTexts[] = {
    "Concave angle in ring with stereo center - one side ",
    "Concave angle in ring with stereo center - two sides ",
    "",
    "Bridgehead atoms with not complementary parity",
    "Concave angle ( one side ) &  not complementary parity ",
    "Concave angles ( two sides ) &  not complementary parity",
};

void Line(const char* prefix, const std::string& text) {
    LogPrintf("%s %s\n", prefix, text.c_str());
    MessageHook(1, prefix, text.c_str());
}

}  // namespace

const char* AtomStatusText(int code) { return code >= 1 && code <= 19 ? kAtomTexts[code - 1] : nullptr; }
const char* BondStatusText(int code) { return code >= 1 && code <= 6 ? kBondTexts[code - 1] : nullptr; }
const char* RingStatusText(int code) { return code >= 1 && code <= 6 ? kRingTexts[code - 1] : nullptr; }

StereoErrorList& StereoErrors() {
    thread_local StereoErrorList list;
    return list;
}

void StereoErrorList_Init() {
    StereoErrorList& l = StereoErrors();
    l.count = l.kinds = 0;
    l.regNo = 0;
    l.frag = 0;
    l.descriptorErrorFlag = 0;
}

void StereoErrorList_Reset(int frag) {
    StereoErrorList& l = StereoErrors();
    l.frag = frag;
    l.count = l.kinds = 0;
    l.descriptorErrorFlag = 0;
}

int StereoErrorList_Add(int kind, int atom1, int atom2, int code) {
    StereoErrorList& l = StereoErrors();
    l.kinds |= kind;
    if (l.count >= kStereoErrorCapacity) return 0;
    l.entries[l.count++] = {kind, atom1, atom2, code};
    return 1;
}

int StereoErrorList_Collect(const WorkFrag& wf, int atomOffset) {
    StereoErrorList& l = StereoErrors();
    if (l.descriptorErrorFlag) {
        LogPrintf("ERROR in fragment descriptor(s)\n");
        return -3000;
    }
    if (l.count > 0) {
        LogPrintf("ERROR(s) already present\n");
        return -2000;
    }
    for (int i = 0; i < wf.nAtom; ++i) {
        const WorkAtom& a = wf.atoms[i];
        int low = a.code & 0xFF, high = (a.code >> 8) & 0xFF;
        if (low) StereoErrorList_Add(a.parity ? kKindAtomWarning : kKindAtomError, i + atomOffset + 1, 0, low);
        else if (high) StereoErrorList_Add(kKindRing, i + atomOffset + 1, 0, high);
    }
    for (const WorkBond& b : wf.bonds) {
        int kind;
        switch (b.code) {
            case 0:
            case 4:
            case 6: continue;
            case 1:
            case 3: kind = kKindBondError; break;
            case 2: kind = kKindBondColinear; break;
            case 5: kind = kKindBondConflict; break;
            default: kind = 0; break;
        }
        StereoErrorList_Add(kind, b.from + atomOffset + 1, b.to + atomOffset + 1, b.code);
    }
    // An atom warning together with any other warning is an error.
    return l.kinds < 9 ? l.kinds : -1000;
}

void StereoErrorList_Report() {
    const StereoErrorList& l = StereoErrors();
    if (l.kinds == 0) return;
    auto mark = [&](int kind) { return (l.kinds & kind) ? 'X' : 'O'; };
    char head[160];
    std::snprintf(head, sizeof head, "Stereo2D: regNo %ld frag %d code %c%c%c-%c%c%c%s", static_cast<long>(l.regNo),
                  l.frag, mark(32), mark(8), mark(4), mark(16), mark(2), mark(1),
                  (l.kinds & (32 | 16)) ? "***syntax error***" : "---warning---");
    Line("", head);
    if (l.kinds & 8) Line("   Warning:", "atom warning");
    if (l.kinds & (2 | 4)) Line("   Warning:", "CIP DESCR != picture - for bond");
    if (l.kinds & 1) Line("   Warning:", "low rank warnings (colinear double bond & ligand)");
    for (int i = 0; i < l.count; ++i) {
        const StereoError& e = l.entries[i];
        char line[200];
        const char* text = nullptr;
        if (e.kind == kKindRing) {
            text = RingStatusText(e.code);
            std::snprintf(line, sizeof line, "Atom %3d: ", e.atom1);
        } else if (e.kind == kKindAtomWarning || e.kind == kKindAtomError) {
            text = AtomStatusText(e.code);
            std::snprintf(line, sizeof line, "Atom%s%3d: ", e.kind == kKindAtomWarning ? " WARNG " : " ERROR ",
                          e.atom1);
        } else if (e.kind == kKindBondColinear || e.kind == kKindBondConflict || e.kind == kKindBondError) {
            text = BondStatusText(e.code);
            std::snprintf(line, sizeof line, "Bond%s%3d - %d: ", e.kind == kKindBondError ? " ERROR " : " WARNG ",
                          e.atom1, e.atom2);
        } else {
            std::snprintf(line, sizeof line, "unknown %d %3d %3d %d ", e.kind, e.atom1, e.atom2, e.code);
            Line("", line);
            continue;
        }
        std::string s = line;
        if (text) {
            s += text;
        } else {
            char unknown[40];
            std::snprintf(unknown, sizeof unknown, "unknown error: %d", e.code);
            s += unknown;
        }
        Line("", s);
    }
    if (l.count >= kStereoErrorCapacity) Line("", "*** not all codes written");
    Line("", "");
}

}  // namespace tarvel
