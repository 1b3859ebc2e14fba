// Fragment descriptors: the fragment's DESC list (racemic, relative and
// absolute markers, axial and planar descriptors, optical signs) brought
// into a consistent state, atom lists cleaned, and atom descriptors that the
// drawing does not express turned into wedge or hash marks.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tarvel/log/log.h"
#include "tarvel/stereo/descriptors.h"
#include "tarvel/stereo/errors.h"
#include "tarvel/stereo/perceive.h"
#include "tarvel/stereo/stereo2d.h"

namespace tarvel {

namespace {

constexpr int kCodeRel = 46, kCodeEnt = 48, kCodeRac = 49, kCodePlus = 50, kCodeMinus = 51;
constexpr int kCodeD = 60, kCodeL = 61, kCodeXi = 66;
// Atom status codes of this stage and of the Fischer perception.
constexpr int kCodeTrunkHorizontal = 14, kCodeNoMark = 18;

// The descriptor codes of one fragment's DESC.
struct DescCodeSet {
    bool present[128] = {};
    std::vector<int> codes;
    bool anyParity = false;  // an atom of the fragment has a parity
    bool relative = false;   // relative or undrawable descriptors seen

    void Init(const std::vector<int>& list) {
        codes = list;
        std::fill(std::begin(present), std::end(present), false);
        for (int c : codes)
            if (c >= 0 && c < 128) present[c] = true;
    }
    bool Has(int code) const { return code >= 0 && code < 128 && present[code]; }
    void Remove(int code) {
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code) {
                codes[i] = codes.back();
                codes.pop_back();
                break;
            }
        if (code >= 0 && code < 128) present[code] = std::find(codes.begin(), codes.end(), code) != codes.end();
    }
};

bool CheckRelativeGroups(const DescCodeSet& set, int trace) {
    if (set.codes.size() > 2) {
        LogPrintf("count > 2\n");
        return false;
    }
    if (set.codes.size() < 2) return true;
    int a = set.codes[0], b = set.codes[1];
    if ((IsAxialCode(a) && b == kCodeRac) || (IsAxialCode(b) && a == kCodeRac)) {
        if (trace) LogPrintf("first group\n");
        return true;
    }
    if ((IsSignCode(a) && b == kCodeRel) || (IsSignCode(b) && a == kCodeRel)) {
        if (trace) LogPrintf("second group\n");
        return true;
    }
    LogPrintf("no valid descriptors: %d, %d\n", a, b);
    return false;
}

void ClearRelativeDescriptors(DescCodeSet& set, int trace) {
    if (set.anyParity) {
        set.Remove(kCodeL);
        set.Remove(kCodeD);
        if (!set.Has(kCodeRel)) {
            if (set.Has(kCodePlus)) {
                if (trace) LogPrintf("+\n");
                set.Remove(kCodePlus);
            }
            if (set.Has(kCodeMinus)) {
                if (trace) LogPrintf("-\n");
                set.Remove(kCodeMinus);
            }
        } else if (trace) {
            LogPrintf("rel\n");
        }
    } else {
        for (int c : {kCodeXi, kCodeRac, kCodeRel, kCodeEnt}) set.Remove(c);
    }
}

bool ListIs(const char* list, const char* item) { return std::strcmp(list, item) == 0; }

// A mark at a ligand of atom j that expresses its parity: the lowest-ranked
// ligand on a single bond whose wedge gives the parity takes "A", else "B".
// false when no ligand can carry one.
bool ExpressByMark(CT& ct, int f, WorkFrag& wf, int j, int trace) {
    WorkAtom& a = wf.atoms[j];
    const int n = static_cast<int>(a.nb.size());
    if (n != 3 && n != 4) return false;
    int ranks[4];
    if (!GetCip(ct, f, j, ranks, wf, trace)) return false;
    std::vector<int> order;
    for (int k = 0; k < n; ++k) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](int p, int q) { return ranks[p] > ranks[q]; });
    for (int k : order) {
        const WorkBond& lb = wf.bonds[a.nb[k].bond];
        if (lb.typ != 1 || lb.stereo != 0) continue;
        long long px[4] = {0, 0, 0, 0}, py[4] = {0, 0, 0, 0};
        int z[4] = {0, 0, 0, 0};
        for (int i = 0; i < n; ++i) {
            const WorkAtom& b = wf.atoms[a.nb[i].atom];
            double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
            double len = std::max(1.0, std::sqrt(dx * dx + dy * dy));
            px[i] = static_cast<long long>(100 * dx / len);
            py[i] = static_cast<long long>(100 * dy / len);
        }
        z[k] = 1;
        int parity = 0;
        if (FourLigandParity(px, py, z, &parity) != 0) continue;
        std::string mark = std::string(parity == a.parity ? "A" : "B") + (lb.from == j ? "-" : "+");
        if (SetBondDescriptor(ct, f, lb.from + 1, lb.to + 1, mark.c_str()) == 0) return true;
    }
    return false;
}

// The marks of a Fischer centre j: the stored arrangement names its two
// horizontal ligands, which lie toward the viewer, and the two vertical
// ones.  The horizontal pair takes wedges ("A"); a centre whose trunk runs
// horizontally (code 14) takes hashes ("B") on the vertical pair.  false
// when the centre has no four ligands, no such arrangement or a bond that
// takes no mark.
bool ExpressFischerCentre(CT& ct, int f, WorkFrag& wf, int j) {
    const WorkAtom& a = wf.atoms[j];
    if (a.nb.size() != 4) return false;
    int order[4], horizontal = 0, vertical = 2;
    for (int k = 0; k < 4; ++k) {
        if (a.fisherBits & (1 << k)) {
            if (horizontal == 2) return false;
            order[horizontal++] = k;
        } else {
            if (vertical == 4) return false;
            order[vertical++] = k;
        }
    }
    if (horizontal != 2) return false;
    const bool trunkHorizontal = a.code == kCodeTrunkHorizontal;
    for (int i = trunkHorizontal ? 2 : 0, last = i + 2; i < last; ++i) {
        const WorkBond& lb = wf.bonds[a.nb[order[i]].bond];
        std::string mark = std::string(trunkHorizontal ? "B" : "A") + (lb.from == j ? "-" : "+");
        if (SetBondDescriptor(ct, f, lb.from + 1, lb.to + 1, mark.c_str()) != 0) return false;
    }
    return true;
}

}  // namespace

int AssignFragmentDescriptors(CT& ct, int f, WorkFrag& wf, int trace, FragmentDescriptorFlags* flags) {
    if (wf.nAtom == 0 || wf.nBonds == 0) return 0;
    char coefficient[kDescTextLimit + 1], formula[kDescTextLimit + 1], fdesc[kDescTextLimit + 1];
    CtFrag fr;
    ct_InitFrag(fr, coefficient, formula, fdesc);
    if (ct.ct_GetFrag(f, &fr, kDescTextLimit) != 0) return -2090;
    if (HasListItem(fdesc, "RAC")) RemoveListItem(fdesc, "rel");
    for (const char* const* v = kDLVariants; *v; ++v) RemoveListItem(fdesc, *v);
    const bool axialFragment = HasAnyListItem(fdesc, kFragmentAxialDescriptors) != 0;
    if (axialFragment)
        for (const char* item : {"PLUS", "MINUS", "+", "-"}) RemoveListItem(fdesc, item);

    // Items qualified with ':' in the atom and bond lists name a fragment
    // descriptor, which the fragment's own list then drops.
    char desc[kDescTextLimit + 1];
    auto dropQualified = [&](const char* list) {
        for (const char* p = list; p;) {
            char item[kDescTextLimit + 1];
            p = NextListItem(p, item, sizeof item);
            if (char* colon = std::strchr(item, ':')) {
                *colon = '\0';
                RemoveListItem(fdesc, item);
            }
        }
    };
    for (int j = 1; j <= wf.nAtom; ++j) {
        CtAtom a;
        ct_InitAtom(a, desc);
        if (ct.ct_GetAtom(f, j, &a, kDescTextLimit) != 0) return -2020;
        dropQualified(desc);
    }
    for (int k = 0; k < wf.nBonds; ++k) {
        CtBond b;
        ct_InitBond(b, desc);
        int x, y;
        if (ct.ct_GetBondAt(f, k, &x, &y, &b, kDescTextLimit) != 0) return -2020;
        dropQualified(desc);
    }

    std::vector<int> codes;
    DescCodeSet set;
    const int parsed = ParseDescList(fdesc, &codes);
    if (parsed == kDescListTooLong) {
        StereoErrors().descriptorErrorFlag = 1;
        return -3000;
    }
    set.Init(codes);
    for (const WorkAtom& a : wf.atoms) set.anyParity = set.anyParity || a.parity != 0;
    set.relative = axialFragment;
    if (!CheckRelativeGroups(set, trace)) {
        StereoErrors().descriptorErrorFlag = 1;
        return -3000;
    }

    for (int j = 0; j < wf.nAtom; ++j) {
        WorkAtom& w = wf.atoms[j];
        CtAtom a;
        ct_InitAtom(a, desc);
        if (ct.ct_GetAtom(f, j + 1, &a, kDescTextLimit) != 0) return -2020;
        const bool emptyBefore = desc[0] == '\0';
        if (!emptyBefore) {  // an empty list has nothing to remove or find
            for (const char* item : {"ambo", "D(s)", "D(g)", "L(s)", "L(g)"}) RemoveListItem(desc, item);
            if (HasAnyListItem(desc, kRelativeDescriptors)) set.relative = true;
        }
        bool marked = false;
        for (const WorkNeighbour& n : w.nb) {
            const WorkBond& lb = wf.bonds[n.bond];
            marked = marked || DirectionAt(lb, j) != 0 || IsWavy(lb);
        }
        if (w.parity != 0 && !marked) {
            if (ListIs(desc, "xi")) {
                desc[0] = '\0';
            } else if (HasListItem(desc, "R") || HasListItem(desc, "S")) {
                const bool expressed =
                    w.fisher ? ExpressFischerCentre(ct, f, wf, j) : ExpressByMark(ct, f, wf, j, trace);
                // A structure in space takes its configurations from the
                // positions, which need no mark: a projection that lays the
                // ligands on one line leaves such a centre as it stands.
                if (!expressed && !wf.spatial) {
                    w.code = kCodeNoMark;
                    set.relative = true;
                }
            }
        }
        if (ListIs(desc, "xi")) desc[0] = '\0';
        // An empty list that stays empty needs no writing back.
        if (!emptyBefore || desc[0] != '\0') {
            CtAtom set_;
            ct_InitAtom(set_, nullptr);
            set_.desc = desc;
            if (ct.ct_SetAtom(f, j + 1, &set_) != 0) return -2030;
        }

        // An unmarked carbon with distinct CIP ranks on single bonds: a
        // centre the drawing leaves open.  Only the caller's flags and the
        // trace read it, so the test runs only for them.
        if ((trace || flags) && w.element == 0 && !marked && w.nb.size() >= 3) {
            bool single = true;
            for (const WorkNeighbour& n : w.nb) single = single && wf.bonds[n.bond].typ == 1;
            int ranks[4];
            if (single && w.nb.size() <= 4 && GetCip(ct, f, j, ranks, wf, trace)) {
                bool distinct = true;
                const int count = static_cast<int>(w.nb.size());
                for (int p = 0; p < count; ++p)
                    for (int q = p + 1; q < count; ++q) distinct = distinct && ranks[p] && ranks[p] != ranks[q];
                if (distinct) {
                    if (trace) LogPrintf("stereogenic: %d of %d\n", j + 1, f);
                    set.relative = true;
                }
            }
        }
    }
    for (int k = 0; k < wf.nBonds; ++k) {
        CtBond b;
        ct_InitBond(b, desc);
        int x, y;
        if (ct.ct_GetBondAt(f, k, &x, &y, &b, kDescTextLimit) != 0) return -2020;
        if (HasAnyListItem(desc, kRelativeDescriptors)) set.relative = true;
    }

    if (flags) {
        flags->anyParity = set.anyParity;
        flags->relative = set.relative;
    }
    ClearRelativeDescriptors(set, trace);
    if (parsed == 1) FormatDescList(&set.codes, fdesc, sizeof fdesc);
    CtFrag w;
    ct_InitFrag(w, nullptr, nullptr, nullptr);
    w.DESC = fdesc;
    if (ct.ct_SetFrag(f, &w) != 0) return -10002;
    if (trace) {
        ct.ct_Pack();
        ct.ct_DumpCT("fragment descriptors");
    }
    return 0;
}

}  // namespace tarvel
