// The 2D stereo perception driver.
#include "tarvel/stereo/stereo2d.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tarvel/log/log.h"
#include "common/thread_kept.h"
#include "tarvel/stereo/descriptors.h"
#include "tarvel/stereo/errors.h"
#include "tarvel/stereo/perceive.h"

namespace tarvel {

namespace {

struct BondEnds {
    int from = 0, to = 0;
};

int ReadBond(CT& ct, int f, int k, BondEnds* ends, CtBond* b, char* desc) {
    ct_InitBond(*b, desc);
    return ct.ct_GetBondAt(f, k, &ends->from, &ends->to, b, kDescTextLimit);
}

// The site of bond k at atom (table numbers).
int SetSiteAt(CT& ct, int f, const WorkBond& wb, int atom, int site, int trace) {
    const int a = wb.from + 1, b = wb.to + 1;
    return atom == a ? SetBondSites(ct, f, a, b, site, 255, trace) : SetBondSites(ct, f, a, b, 255, site, trace);
}

void DumpWorkFragment(const WorkFrag& wf) {
    LogPrintf("work fragment %d: %d atoms, %d bonds\n", wf.frag, wf.nAtom, wf.nBonds);
    for (int j = 0; j < wf.nAtom; ++j) {
        const WorkAtom& a = wf.atoms[j];
        LogPrintf("%4d: code %d stereo %d parity %d status %d topolg %d nNb %d\n", j + 1, a.element, a.stereo,
                  a.parity, a.code, a.topolg, static_cast<int>(a.nb.size()));
    }
    for (int k = 0; k < wf.nBonds; ++k) {
        const WorkBond& b = wf.bonds[k];
        LogPrintf("%4d: %d-%d typ %d stereo %d parity %d status %d toplogy %d DBS %d\n", k, b.from + 1, b.to + 1,
                  b.typ, b.stereo, b.parity, b.code, b.toplogy, b.DBS);
    }
}

}  // namespace

int SetAtomStereo(CT& ct, int f, int atom, int value, int trace) {
    char desc[kDescTextLimit + 1];
    CtAtom a;
    ct_InitAtom(a, desc);
    auto fail = [&]() {
        LogPrintf(" Error in SetAtom %d\n", atom);
        StereoErrorList_Add(kKindFailure, atom, 0, kS2DWrite);
        return kS2DWrite;
    };
    if (ct.ct_GetAtom(f, atom, &a, kDescTextLimit) != 0) return fail();
    CtAtom set;
    ct_InitAtom(set, nullptr);
    set.ST = static_cast<std::int8_t>(value);
    // The atom is written only when its stereo code or its marks change.
    bool atomChanges = a.ST != value;
    if (value == 0) {
        if (trace) LogPrintf("delete stereo at %d of %d\n", atom, f);
        if (desc[0] != '\0') {
            const std::size_t before = std::strlen(desc);
            RemoveListItem(desc, "R");
            RemoveListItem(desc, "S");
            RemoveListItem(desc, "T-4");
            if (std::strlen(desc) != before) atomChanges = true;
            set.desc = desc;
        }
        int count = 0, neighbours[kWorkLigandLimit], slots[kWorkLigandLimit];
        if (ct.ct_GetLigands(f, atom, &count, kWorkLigandLimit, neighbours, slots) != 0) return fail();
        for (int k = 0; k < count; ++k) {
            char bdesc[kDescTextLimit + 1];
            CtBond b;
            BondEnds e;
            if (ReadBond(ct, f, slots[k], &e, &b, bdesc) != 0) return fail();
            const bool isFrom = e.from == atom;
            int site = isFrom ? b.LGm : b.LGp;
            // A bond without marks and without a site here stays as it is.
            if (bdesc[0] == '\0' && (site == 0 || site == kSiteDoubleBond)) continue;
            CtBond w;
            ct_InitBond(w, nullptr);
            if (site != kSiteDoubleBond) (isFrom ? w.LGm : w.LGp) = 0;
            RemoveListItem(bdesc, isFrom ? "A-" : "A+");
            RemoveListItem(bdesc, isFrom ? "B-" : "B+");
            w.desc = bdesc;
            if (ct.ct_SetBondAt(f, slots[k], &w) != 0) return fail();
        }
    }
    if (atomChanges && ct.ct_SetAtom(f, atom, &set) != 0) return fail();
    return 0;
}

int SetBondSites(CT& ct, int f, int a, int b, int siteA, int siteB, int trace) {
    int lo = a, hi = b, siteLo = siteA, siteHi = siteB;
    if (lo > hi) std::swap(lo, hi), std::swap(siteLo, siteHi);
    CtBond v;
    ct_InitBond(v, nullptr);
    v.LGm = static_cast<std::uint8_t>(siteLo);
    v.LGp = static_cast<std::uint8_t>(siteHi);
    CtBond probe;
    ct_InitBond(probe, nullptr);
    if (ct.ct_GetBond(f, lo, hi, &probe, 0) != 0 || ct.ct_SetBond(f, lo, hi, &v) != 0) {
        LogPrintf(" SetBond %d- %d Error\n", lo, hi);
        StereoErrorList_Add(kKindFailure, lo, hi, kS2DSites);
        return kS2DSites;
    }
    if (trace) {
        if (siteLo != 255) LogPrintf("site %d - %d: %d%c\n", lo, hi, siteLo, '-');
        if (siteHi != 255) LogPrintf("site %d - %d: %d%c\n", lo, hi, siteHi, '+');
    }
    return 0;
}

int SetBondDescriptor(CT& ct, int f, int a, int b, const char* mark) {
    if (!mark || std::strlen(mark) != 2) return -1;
    char desc[kDescTextLimit + 1];
    CtBond v;
    ct_InitBond(v, desc);
    if (ct.ct_GetBond(f, a, b, &v, kDescTextLimit) != 0) return -1;
    const char letter = mark[0], sign = mark[1];
    std::vector<std::string> items;
    for (const char* p = desc; p;) {
        char item[kDescTextLimit + 1];
        p = NextListItem(p, item, sizeof item);
        if (item[0]) items.emplace_back(item);
    }
    bool placed = false;
    for (std::string& item : items) {
        if (letter == 'U' && item.size() == 2 && item[0] == 'U') {
            if (item[1] == sign) return 0;
            if (item[1] == '+' || item[1] == '-') return 1;
        }
    }
    for (std::string& item : items) {
        if (item.empty()) continue;
        if (item[0] == '+' || item[0] == '-') return -1;
        if (item.size() == 2 && item[1] == sign) {
            if (!std::strchr("ABU", item[0])) return -1;
            item = mark;
            placed = true;
            break;
        }
    }
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
    if (!placed) {
        if (list.size() + (list.empty() ? 0 : 1) + 2 > static_cast<std::size_t>(kDescTextLimit)) return -1;
        list += (list.empty() ? "" : ",") + std::string(mark);
    }
    CtBond w;
    ct_InitBond(w, nullptr);
    w.desc = list.data();
    if (ct.ct_SetBond(f, a, b, &w) != 0) {
        LogPrintf(" SetBond %d-%d Error", a, b);
        return -1;
    }
    return 0;
}

int GetCip(CT& ct, int f, int j, int ranks[4], const WorkFrag& wf, int trace) {
    const WorkAtom& a = wf.atoms[j];
    for (int k = 0; k < 4; ++k) ranks[k] = 0;
    for (std::size_t k = 0; k < a.nb.size() && k < 4; ++k) {
        CtBond b;
        ct_InitBond(b, nullptr);
        int x = 0, y = 0;
        if (ct.ct_GetBondAt(f, a.nb[k].bond, &x, &y, &b, 0) != 0) {
            if (trace) LogPrintf("GetBond %d-%d Error\n", j + 1, a.nb[k].atom + 1);
            return 0;
        }
        ranks[k] = RankAt(b, x, j + 1);
    }
    return 1;
}

namespace {

// What the steps that write one perceived fragment back into the connection
// table share.
struct FragmentWrite {
    CT& ct;
    WorkFrag& wf;
    int f;           // the fragment number
    int options;
    int trace;
    int withParity;  // atoms whose parity stands
    char desc[kDescTextLimit + 1] = {};  // an atom's descriptor text
};

// True for a code that makes the atom faulty: any but 0, 9, 16, 17 and 19.
bool IsFaultyAtomCode(int code) { return code != 0 && code != 9 && code != 16 && code != 17 && code != 19; }

// A faulty atom loses its stereo and its parity.
int ResetFaultyAtom(FragmentWrite& w, WorkAtom& a, int atom, int code) {
    if (w.trace) LogPrintf("reset atom %d due to code %d\n", atom, code);
    if (int rc = SetAtomStereo(w.ct, w.f, atom, kStNone, w.trace)) return rc;
    a.code = 0;
    if (a.parity) --w.withParity;
    a.parity = 0;
    return 0;
}

// An atom whose drawn label conflicts with its parity: the parity turned and
// an R or S in its descriptor exchanged.
int InvertConflictingAtom(FragmentWrite& w, WorkAtom& a, int atom) {
    CtAtom v;
    ct_InitAtom(v, w.desc);
    if (w.ct.ct_GetAtom(w.f, atom, &v, kDescTextLimit) != 0) return kS2DWrite;
    if (HasListItem(w.desc, "inp")) return kS2DInput;
    a.parity = -a.parity;
    if (HasListItem(w.desc, "R")) {
        RemoveListItem(w.desc, "R");
        AppendListItem(w.desc, "S", kDescTextLimit);
    } else if (HasListItem(w.desc, "S")) {
        RemoveListItem(w.desc, "S");
        AppendListItem(w.desc, "R", kDescTextLimit);
    }
    CtAtom out;
    ct_InitAtom(out, nullptr);
    out.desc = w.desc;
    if (w.ct.ct_SetAtom(w.f, atom, &out) != 0) return kS2DWrite;
    return 0;
}

// The "inp" item of the atom's descriptor removed.
int DropInputMark(FragmentWrite& w, int atom) {
    CtAtom v;
    ct_InitAtom(v, w.desc);
    if (w.ct.ct_GetAtom(w.f, atom, &v, kDescTextLimit) != 0) return kS2DWrite;
    if (!HasListItem(w.desc, "inp")) return 0;
    RemoveListItem(w.desc, "inp");
    CtAtom out;
    ct_InitAtom(out, nullptr);
    out.desc = w.desc;
    if (w.ct.ct_SetAtom(w.f, atom, &out) != 0) return kS2DWrite;
    return 0;
}

// An axial centre (atom j + 1, the end of a cumulated chain).  Sites: the
// first atom's other ligands 1, 2; 99 along the chain; the last atom's other
// ligands 3, 4.
int WriteAxialAtom(FragmentWrite& w, const WorkAtom& a, int j) {
    WorkFrag& wf = w.wf;
    const int atom = j + 1;
    if (int rc = SetAtomStereo(w.ct, w.f, atom, kStAxial, w.trace)) return rc;
    int chainBond = -1, chainNext = -1;
    for (const WorkNeighbour& n : a.nb)
        if (wf.bonds[n.bond].DBS) chainBond = n.bond, chainNext = n.atom;
    if (chainBond < 0) return 0;
    int site = 1;
    for (const WorkNeighbour& n : a.nb)
        if (n.bond != chainBond)
            if (int rc = SetSiteAt(w.ct, w.f, wf.bonds[n.bond], atom, site++, w.trace)) return rc;
    int prev = j, at = chainNext, bond = chainBond;
    for (int guard = 0; guard < 40; ++guard) {
        const WorkBond& cb = wf.bonds[bond];
        if (int rc = SetBondSites(w.ct, w.f, cb.from + 1, cb.to + 1, kSiteDoubleBond, kSiteDoubleBond, w.trace))
            return rc;
        const WorkAtom& x = wf.atoms[at];
        int next = -1;
        for (const WorkNeighbour& n : x.nb)
            if (n.atom != prev && wf.bonds[n.bond].DBS && x.nb.size() == 2) next = n.bond;
        if (next < 0) break;
        prev = at;
        bond = next;
        at = wf.bonds[next].from == at ? wf.bonds[next].to : wf.bonds[next].from;
    }
    std::vector<int> others;
    for (const WorkNeighbour& n : wf.atoms[at].nb)
        if (n.bond != bond) others.push_back(n.bond);
    for (std::size_t i = 0; i < others.size() && i < 2; ++i) {
        int s = a.parity == -1 ? 3 + static_cast<int>(i) : 4 - static_cast<int>(i);
        if (int rc = SetSiteAt(w.ct, w.f, wf.bonds[others[i]], at + 1, s, w.trace)) return rc;
    }
    return 0;
}

// A tetrahedral centre: its ligands' sites in the order of its parity.
int WriteTetrahedralAtom(FragmentWrite& w, const WorkAtom& a, int atom) {
    if (int rc = SetAtomStereo(w.ct, w.f, atom, kStTetrahedral, w.trace)) return rc;
    static const int kSites[2][4] = {{1, 2, 3, 4}, {1, 2, 4, 3}};
    for (std::size_t k = 0; k < a.nb.size() && k < 4; ++k) {
        int s = kSites[a.parity == -1 ? 0 : 1][k];
        if (int rc = SetSiteAt(w.ct, w.f, w.wf.bonds[a.nb[k].bond], atom, s, w.trace)) return rc;
    }
    return 0;
}

// The stereo of atom j + 1 written: faulty atoms reset, conflicting ones
// inverted, then the axial or tetrahedral sites, or no stereo.
int WriteAtom(FragmentWrite& w, int j) {
    WorkAtom& a = w.wf.atoms[j];
    const int atom = j + 1;
    const int code = a.code & 0xFF;
    if ((w.options & kResetFaulty) && IsFaultyAtomCode(code)) return ResetFaultyAtom(w, a, atom, code);
    if (!(w.options & kKeepConflictingAtoms) && code == 19)
        if (int rc = InvertConflictingAtom(w, a, atom)) return rc;
    if (int rc = DropInputMark(w, atom)) return rc;
    if (a.parity != 0 && a.stereo >= 4) return a.HasGroupCode() ? 0 : WriteAxialAtom(w, a, j);
    if (a.parity != 0) return a.HasGroupCode() ? 0 : WriteTetrahedralAtom(w, a, atom);
    return SetAtomStereo(w.ct, w.f, atom, kStNone, w.trace);
}

// A fragment without any parity loses its RAC, rel, ent and xi marks.
int ClearFragmentMarks(FragmentWrite& w) {
    char coefficient[kDescTextLimit + 1], formula[kDescTextLimit + 1], fdesc[kDescTextLimit + 1];
    CtFrag fr;
    ct_InitFrag(fr, coefficient, formula, fdesc);
    if (w.ct.ct_GetFrag(w.f, &fr, kDescTextLimit) != 0) return kS2DWrite;
    if (w.trace) LogPrintf("clear RAC, rel, ent, xi\n");
    for (const char* item : {"xi", "RAC", "rel", "ent"}) RemoveListItem(fdesc, item);
    CtFrag out;
    ct_InitFrag(out, nullptr, nullptr, nullptr);
    out.DESC = fdesc;
    if (w.ct.ct_SetFrag(w.f, &out) != 0) return kS2DWrite;
    return 0;
}

// The two end atoms of a stereo double bond or cumulene and their inner
// neighbours along it.
struct DoubleBondEnds {
    int end1, end2, in1, in2;
};

// The bond's code asks for a reset: an unwanted conflict, a code 4, or a fault.
bool BondResetWanted(const WorkBond& b, int options) {
    return (b.code == 5 && !(options & kKeepConflictingBonds)) || b.code == 4 ||
           ((options & kResetFaulty) && b.code != 0 && b.code != 5 && b.code != 6);
}

// Bond k loses its code and its descriptor; wavyWanted says whether a wavy
// mark must take its place.
int ResetBond(FragmentWrite& w, WorkBond& b, int k, bool& wavyWanted) {
    if (w.trace) LogPrintf("reset bond %d due to code %d\n", k, b.code);
    wavyWanted = b.code != 4;
    b.code = 0;
    CtBond out;
    char empty[1] = {0};
    ct_InitBond(out, nullptr);
    out.desc = empty;
    if (w.ct.ct_SetBondAt(w.f, k, &out) != 0) return kS2DWrite;
    return 0;
}

// A cumulene followed in both directions from bond b, its inner bonds given
// doubleSite; ends becomes its two end atoms.
int FollowCumulene(FragmentWrite& w, const WorkBond& b, int doubleSite, DoubleBondEnds& ends) {
    WorkFrag& wf = w.wf;
    for (int side = 0; side < 2; ++side) {
        int prev = side == 0 ? b.to : b.from, at = side == 0 ? b.from : b.to;
        for (int guard = 0; guard < 40; ++guard) {
            const WorkAtom& x = wf.atoms[at];
            int next = -1;
            if (x.nb.size() == 2)
                for (const WorkNeighbour& n : x.nb)
                    if (n.atom != prev && wf.bonds[n.bond].DBS) next = n.bond;
            if (next < 0) break;
            const WorkBond& cb = wf.bonds[next];
            if (int rc = SetBondSites(w.ct, w.f, cb.from + 1, cb.to + 1, doubleSite, doubleSite, w.trace)) return rc;
            prev = at;
            at = cb.from == at ? cb.to : cb.from;
        }
        (side == 0 ? ends.end1 : ends.end2) = at;
        (side == 0 ? ends.in1 : ends.in2) = prev;
    }
    return 0;
}

// The end atoms' stereo: a double bond unless both ends stand in one group.
int WriteBondEndAtoms(FragmentWrite& w, const DoubleBondEnds& ends, bool reset) {
    const WorkAtom& a1 = w.wf.atoms[ends.end1];
    const WorkAtom& a2 = w.wf.atoms[ends.end2];
    bool sameGroup = a1.HasGroupCode() && a2.HasGroupCode() &&
                     ((a1.tchGrp && a1.tchGrp == a2.tchGrp) || (a1.tcpGrp && a1.tcpGrp == a2.tcpGrp) ||
                      (a1.cchGrp && a1.cchGrp == a2.cchGrp) || (a1.ccpGrp && a1.ccpGrp == a2.ccpGrp));
    if (sameGroup) return 0;
    for (int e : {ends.end1, ends.end2}) {
        CtAtom out;
        ct_InitAtom(out, nullptr);
        out.ST = static_cast<std::int8_t>(reset ? kStNone : kStDoubleBond);
        if (w.ct.ct_SetAtom(w.f, e + 1, &out) != 0) return kS2DWrite;
    }
    return 0;
}

// The sites of the end atoms' other ligands (1, 2 at the first end, 3, 4 or
// 4, 3 at the other by the parity; 0 after a reset, with a wavy mark on the
// first ligand bond that takes one).
int WriteBondEndSites(FragmentWrite& w, const WorkBond& b, int k, const DoubleBondEnds& ends, bool reset,
                      bool wavyWanted) {
    WorkFrag& wf = w.wf;
    for (int e = 0; e < 2; ++e) {
        const int end = e == 0 ? ends.end1 : ends.end2, inner = e == 0 ? ends.in1 : ends.in2;
        int i = 0;
        for (const WorkNeighbour& n : wf.atoms[end].nb) {
            if (n.atom == inner) continue;
            int site = e == 0 ? 1 + i : (b.parity == -1 ? 3 + i : 4 - i);
            ++i;
            if (reset) site = 0;
            if (int rc = SetSiteAt(w.ct, w.f, wf.bonds[n.bond], end + 1, site, w.trace)) return rc;
            if (reset && wavyWanted) {
                const WorkBond& lb = wf.bonds[n.bond];
                const char* mark = lb.from == end ? "U-" : "U+";
                if (SetBondDescriptor(w.ct, w.f, lb.from + 1, lb.to + 1, mark) == 0) wavyWanted = false;
            }
        }
    }
    if (reset && wavyWanted) {
        LogPrintf("ERROR could not set U+/U- to bond %d\n", k);
        return kS2DWrite;
    }
    return 0;
}

// The stereo of bond k written: reset when its code asks for it, then, for
// a bond with a parity, its double bond (or cumulene) sites, its end atoms
// and their ligands' sites.
int WriteBond(FragmentWrite& w, int k) {
    WorkBond& b = w.wf.bonds[k];
    bool reset = false, wavyWanted = false;
    if (BondResetWanted(b, w.options)) {
        if (int rc = ResetBond(w, b, k, wavyWanted)) return rc;
        reset = true;
    }
    if (b.parity == 0) return 0;
    if (w.trace) LogPrintf("start at bond (%d,%d)\n", b.from + 1, b.to + 1);
    const int doubleSite = reset ? 0 : kSiteDoubleBond;
    DoubleBondEnds ends{b.from, b.to, b.to, b.from};
    if (b.stereo >= kClassCumuleneMin)
        if (int rc = FollowCumulene(w, b, doubleSite, ends)) return rc;
    if (int rc = SetBondSites(w.ct, w.f, b.from + 1, b.to + 1, doubleSite, doubleSite, w.trace)) return rc;
    if (w.trace) LogPrintf("stereo bond (%d,%d)\n", ends.end1 + 1, ends.end2 + 1);
    if (int rc = WriteBondEndAtoms(w, ends, reset)) return rc;
    return WriteBondEndSites(w, b, k, ends, reset, wavyWanted);
}

// The fragment's atoms, its marks and its bonds written back.
int WriteFragment(FragmentWrite& w) {
    for (int j = 0; j < w.wf.nAtom; ++j)
        if (int rc = WriteAtom(w, j)) return rc;
    if (w.withParity == 0)
        if (int rc = ClearFragmentMarks(w)) return rc;
    for (int k = 0; k < w.wf.nBonds; ++k)
        if (int rc = WriteBond(w, k)) return rc;
    return 0;
}

// The fragment's descriptors assigned and its errors collected into result
// (the most severe so far); a negative code ends the perception.
int DescribeFragment(CT& ct, WorkFrag& wf, int offset, int trace, int& result) {
    if (int rc = AssignFragmentDescriptors(ct, wf.frag, wf, trace); rc < 0) {
        StereoErrorList_Add(kKindFailure, 0, -21, rc);
        if (trace) LogPrintf("exit with error\n");
        return rc;
    }
    int value = StereoErrorList_Collect(wf, offset);
    if (value != 0) {
        if (trace) LogPrintf("CheckReturn: %d\n", value);
        StereoErrorList_Report();
    }
    if (result == 0 || value < 0 || (result > 0 && value > result)) result = value;
    if (trace > 1) DumpWorkFragment(wf);
    return 0;
}

}  // namespace

int Stereo2D(CT& ct, int options, int trace) {
    StereoErrorList_Reset(-1);
    SpatialOpenCentres().clear();
    // The thread's work molecule keeps its room from call to call; a
    // perception begun while it is in use takes one of its own.
    common::ThreadKept<WorkCT> held;
    WorkCT& work = held.get();
    if (int rc = LoadWorkCT(ct, work)) {
        StereoErrorList_Add(kKindFailure, 0, 0, rc);
        LogPrintf(" LoadWorkCT ERROR %d \n", rc);
        return rc;
    }
    StereoErrors().regNo = work.regNo;
    int result = 0;
    int offset = 0;
    for (WorkFrag& wf : work.frags) {
        StereoErrorList_Reset(wf.frag);
        PerceiveFragment(wf, trace);
        int withParity = 0;
        for (const WorkAtom& a : wf.atoms) withParity += a.parity != 0;
        FragmentWrite w{ct, wf, wf.frag, options, trace, withParity};
        if (int rc = WriteFragment(w)) return rc;
        if (int rc = ct.ct_Pack()) return rc;
        if (int rc = DescribeFragment(ct, wf, offset, trace, result)) return rc;
        offset += wf.nAtom;
    }
    return result;
}

}  // namespace tarvel
