// The stereo driver: CIP ranking, 2D perception, removal of stereo that does
// not apply, and the R/S and Z/E descriptors named from the ligand sites and
// CIP ranks; a second pass ranks the undecided atoms again with the
// descriptors of the first pass.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tarvel/cip/cip.h"
#include "common/thread_kept.h"
#include "tarvel/log/log.h"
#include "tarvel/stereo/descriptors.h"
#include "tarvel/stereo/perceive.h"
#include "tarvel/stereo/stereo.h"
#include "tarvel/stereo/stereo2d.h"

namespace tarvel {

namespace {

constexpr int kLigandLimit = 40;
// The bond orders of an onium N or P atom add up to this.
constexpr int kOniumBondSum = 4;

struct Ligand {
    // Left unset: ReadLigands fills every field and terminates desc.
    Ligand() {}
    int atom = 0, slot = 0, from = 0, to = 0;
    CtBond bond;
    char desc[kDescTextLimit + 1];
};

// The ligands of atom with their bonds; false when they cannot be read.
bool ReadLigands(CT& ct, int f, int atom, std::vector<Ligand>* out) {
    int count = 0, neighbours[kLigandLimit], slots[kLigandLimit];
    if (ct.ct_GetLigands(f, atom, &count, kLigandLimit, neighbours, slots) != 0) return false;
    out->resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        Ligand& l = (*out)[k];
        l.atom = neighbours[k];
        l.slot = slots[k];
        l.from = l.to = 0;
        ct_InitBond(l.bond, l.desc);
        if (ct.ct_GetBondAt(f, slots[k], &l.from, &l.to, &l.bond, kDescTextLimit) != 0) return false;
    }
    return true;
}

int WriteBondDesc(CT& ct, int f, int slot, char* desc) {
    CtBond w;
    ct_InitBond(w, nullptr);
    w.desc = desc;
    return ct.ct_SetBondAt(f, slot, &w);
}

// An N or P atom whose bonds add up to four (four single bonds, or a double
// bond and two single ones: an ammonium or phosphonium ion, an iminium
// ion): an onium ion, whose hydrogen count the request (carrying no charges)
// gives one more than it has; that hydrogen is none of its own, and a drawn
// one is no twin of it.
bool OniumOfFourBonds(const CtAtom& a, const std::vector<Ligand>& ligands) {
    if (a.atomicNumber != kNitrogenNumber && a.atomicNumber != kPhosphorusNumber) return false;
    int bonds = 0;
    for (const Ligand& l : ligands) {
        if (l.bond.TYPE < 1 || l.bond.TYPE > 2) return false;
        bonds += l.bond.TYPE;
    }
    return bonds == kOniumBondSum;
}

// Takes the stereo type and the descriptors off atom j.
int ClearAtomStereo(CT& ct, int f, int j) {
    CtAtom cleared;
    ct_InitAtom(cleared, nullptr);
    char empty[1] = {0};
    cleared.ST = kStNone;
    cleared.desc = empty;
    return ct.ct_SetAtom(f, j, &cleared);
}

// Takes atom j's end of each bond to its ligands (as ReadLigands read them)
// out of its stereo: the bond's slot at that end and its A and B marks
// there.  At the end of a double bond (doubleBondEnd) each single bond also
// loses its far slot, and j's end of it is marked U; with dropZE the bonds
// lose their Z and E marks too.
int ClearLigandEnds(CT& ct, int f, int j, std::vector<Ligand>& ligands, bool doubleBondEnd, bool dropZE) {
    for (Ligand& l : ligands) {
        const bool isFrom = l.from == j;
        CtBond w;
        ct_InitBond(w, nullptr);
        (isFrom ? w.LGm : w.LGp) = 0;
        RemoveListItem(l.desc, isFrom ? "A-" : "A+");
        RemoveListItem(l.desc, isFrom ? "B-" : "B+");
        if (doubleBondEnd && l.bond.TYPE == 1) {
            (isFrom ? w.LGp : w.LGm) = 0;
            if (!HasListItem(l.desc, isFrom ? "U-" : "U+") &&
                AppendListItem(l.desc, isFrom ? "U-" : "U+", kDescTextLimit) != 0)
                return kStereoEListFull;
        }
        if (dropZE) {
            RemoveListItem(l.desc, "Z");
            RemoveListItem(l.desc, "E");
        }
        w.desc = l.desc;
        if (int rc = ct.ct_SetBondAt(f, l.slot, &w)) return rc;
    }
    return 0;
}

int ClearStereo(CT& ct, int f, int trace) {
    if (trace) LogPrintf("clearing stereo at H\n");
    char desc[kDescTextLimit + 1];
    for (int k = 0; k < ct.BondCount(f); ++k) {
        CtBond b;
        ct_InitBond(b, desc);
        int x, y;
        if (int rc = ct.ct_GetBondAt(f, k, &x, &y, &b, kDescTextLimit)) return rc;
        if (b.TYPE == 2) continue;
        if (desc[0] == '\0') continue;  // an empty list stays as it is
        RemoveListItem(desc, "Z");
        RemoveListItem(desc, "E");
        if (int rc = WriteBondDesc(ct, f, k, desc)) return rc;
    }
    // One ligand table for all atoms: each read sizes and fills it.
    std::vector<Ligand> ligands;
    for (int j = 1; j <= ct.AtomCount(f); ++j) {
        CtAtom a;
        ct_InitAtom(a, desc);
        if (ct.ct_GetAtom(f, j, &a, kDescTextLimit) != 0) continue;
        if (desc[0] != '\0') {
            RemoveListItem(desc, "Z");
            RemoveListItem(desc, "E");
            CtAtom w;
            ct_InitAtom(w, nullptr);
            w.desc = desc;
            if (int rc = ct.ct_SetAtom(f, j, &w)) return rc;
        }
        if (a.ST != kStTetrahedral && a.ST != kStDoubleBond && a.ST != kStAxial) continue;

        if (!ReadLigands(ct, f, j, &ligands)) return kCtEAtom;
        int protium = OniumOfFourBonds(a, ligands) ? 0 : a.HC, deuterium = 0, tritium = 0;
        for (const Ligand& l : ligands) {
            CtAtom n;
            ct_InitAtom(n, nullptr);
            if (ct.ct_GetAtom(f, l.atom, &n, 0) != 0 || n.atomicNumber != 1) continue;
            if (n.MASS == 2) ++deuterium;
            else if (n.MASS == 3) ++tritium;
            else ++protium;
        }
        if (protium < 2 && deuterium < 2 && tritium < 2) continue;
        if (trace) LogPrintf("clear stereo at %d\n", j);
        const bool doubleBondEnd = a.ST == kStDoubleBond || a.ST == kStAxial;
        if (int rc = ClearAtomStereo(ct, f, j)) return rc;
        if (int rc = ClearLigandEnds(ct, f, j, ligands, doubleBondEnd, true)) return rc;
        if (!doubleBondEnd) continue;
        char empty[1] = {0};
        // Undo the double-bond system from this atom on.
        int at = j;
        for (int guard = 0; guard <= ct.BondCount(f); ++guard) {
            if (!ReadLigands(ct, f, at, &ligands)) return kCtEAtom;
            auto it = std::find_if(ligands.begin(), ligands.end(), [](const Ligand& l) {
                return l.bond.LGm == kSiteDoubleBond || l.bond.LGp == kSiteDoubleBond;
            });
            if (it == ligands.end()) break;
            CtBond w;
            ct_InitBond(w, nullptr);
            w.desc = empty;
            w.LGm = w.LGp = 0;
            if (int rc = ct.ct_SetBondAt(f, it->slot, &w)) return rc;
            at = it->atom;
        }
    }
    return 0;
}

// A racemic fragment with a single centre: the centre says nothing.
int ClearRacemicCenter(CT& ct, int f) {
    int centre = 0;
    for (int j = 1; j <= ct.AtomCount(f); ++j) {
        CtAtom a;
        ct_InitAtom(a, nullptr);
        if (ct.ct_GetAtom(f, j, &a, 0) != 0) continue;
        if (a.ST != kStNone && a.ST != kStTetrahedral && a.ST != kStDoubleBond) return 0;
        if (a.ST == kStTetrahedral) {
            if (centre) return 0;
            centre = j;
        }
    }
    if (!centre) return 0;
    if (int rc = ClearAtomStereo(ct, f, centre)) return rc;
    std::vector<Ligand> ligands;
    if (!ReadLigands(ct, f, centre, &ligands)) return kCtEAtom;
    if (int rc = ClearLigandEnds(ct, f, centre, ligands, false, false)) return rc;
    return 1;
}

void AddToList(std::vector<int>& list, int atom) {
    if (std::find(list.begin(), list.end(), atom) == list.end()) list.push_back(atom);
}


namespace {

// What the steps of CompareStereo share: the table, the fragment and its
// list of stereogenic atoms, the count of descriptors the ranks confirm or
// give, and the working texts and ligands.
struct StereoCompare {
    CT& ct;
    int trace;
    int f = 0;
    std::vector<int>* list = nullptr;
    int assigned = 0;
    char desc[kDescTextLimit + 1] = {};
    std::vector<Ligand> ligands = {};
};

// The R or S that the sites and ranks of centre j's ligands (c.ligands, n of
// them) give; nil when a rank is missing or tied or a site is unusable.
const char* CentreLetter(const StereoCompare& c, int j, int n) {
    // (site, rank) of each ligand, and of the implicit hydrogen of a
    // centre of three.
    std::pair<int, int> sited[kLigandLimit + 1];
    std::size_t sitedCount = 0;
    bool undecided = false;
    char used[5] = {0, 0, 0, 0, 0};
    for (const Ligand& l : c.ligands) {
        int site = l.from == j ? l.bond.LGm : l.bond.LGp;
        int rank = l.from == j ? l.bond.RKm : l.bond.RKp;
        if (rank == 0 || site < 1 || site > 4 || used[site]) undecided = true;
        else used[site] = 1;
        for (std::size_t i = 0; i < sitedCount; ++i) undecided = undecided || sited[i].second == rank;
        sited[sitedCount++] = {site, rank};
    }
    if (undecided) return nullptr;
    if (n == 3)
        for (int s = 1; s <= 4; ++s)
            if (!used[s]) {
                sited[sitedCount++] = {s, 4};
                break;
            }
    std::sort(sited, sited + sitedCount);
    int ranks[kLigandLimit + 1];
    for (std::size_t i = 0; i < sitedCount; ++i) ranks[i] = sited[i].second;
    return Exchanges(ranks, sitedCount) % 2 ? "S" : "R";
}

// Atom j: a drawn centre gets the R or S its ranks give (a different one
// drawn is left, the same one counted); an undrawn carbon that could be a
// centre, or a centre whose ranks decide nothing, joins the list.
int CompareAtom(StereoCompare& c, int j) {
    CtAtom a;
    ct_InitAtom(a, c.desc);
    if (c.ct.ct_GetAtom(c.f, j, &a, kDescTextLimit) != 0) return 0;
    // The bonds are read only at a centre that the drawing gives.
    int n = 0;
    if (c.ct.ct_GetLigands(c.f, j, &n, kLigandLimit, nullptr, nullptr) != 0) return kCtEAtom;
    if (n != 3 && n != 4) return 0;
    if (a.ST != kStTetrahedral) {
        if (a.atomicNumber == 6 && a.HC + n == 4) AddToList(*c.list, j);
        return 0;
    }
    if (!ReadLigands(c.ct, c.f, j, &c.ligands)) return kCtEAtom;
    const char* letter = CentreLetter(c, j, n);
    if (!letter) {
        AddToList(*c.list, j);
        return 0;
    }
    const char* other = letter[0] == 'R' ? "S" : "R";
    if (HasListItem(c.desc, other)) {
        if (c.trace) LogPrintf("different R/S at atom %d: %s %s\n", j, other, letter);
    } else if (HasListItem(c.desc, letter)) {
        ++c.assigned;
    } else {
        if (AppendListItem(c.desc, letter, kDescTextLimit) != 0) return kStereoEListFull;
        CtAtom w;
        ct_InitAtom(w, nullptr);
        w.desc = c.desc;
        if (int rc = c.ct.ct_SetAtom(c.f, j, &w)) return rc;
        ++c.assigned;
    }
    return 0;
}

// The Z or E that the sites and ranks of the other ligands at both ends of
// the double bond x=y give, into letter (nil when an end has too few or too
// many ligands, or when its two ligands tie; a tied end joins the list).
int DoubleBondLetter(StereoCompare& c, int x, int y, const char*& letter) {
    letter = nullptr;
    int site[4] = {0, 0, 0, 0}, rank[4] = {0, 0, 0, 0};
    bool ok = true, tied = false;
    for (int e = 0; e < 2 && ok; ++e) {
        const int end = e == 0 ? x : y, partner = e == 0 ? y : x;
        if (!ReadLigands(c.ct, c.f, end, &c.ligands)) return kCtEAtom;
        if (c.ligands.size() < 2 || c.ligands.size() > 3) {
            ok = false;
            break;
        }
        int m = 0;
        for (const Ligand& l : c.ligands) {
            if (l.atom == partner) continue;
            site[2 * e + m] = l.from == end ? l.bond.LGm : l.bond.LGp;
            rank[2 * e + m] = l.from == end ? l.bond.RKm : l.bond.RKp;
            ++m;
        }
        if (m == 2 && rank[2 * e] == rank[2 * e + 1]) {
            tied = true;
            if (c.trace) LogPrintf("no CIP for bond\n");
            AddToList(*c.list, end);
        }
        if (m == 1) {
            site[2 * e + 1] = InvertParity(site[2 * e]);
            rank[2 * e + 1] = 4;
        }
        if (site[2 * e] > site[2 * e + 1]) {
            std::swap(site[2 * e], site[2 * e + 1]);
            std::swap(rank[2 * e], rank[2 * e + 1]);
        }
    }
    if (c.trace) {
        LogPrintf("sites %d %d %d %d\n", site[0], site[1], site[2], site[3]);
        LogPrintf("ranks %d %d %d %d\n", rank[0], rank[1], rank[2], rank[3]);
    }
    if (ok && !tied) {
        bool z = (rank[0] < rank[1] && rank[2] < rank[3]) || (rank[0] > rank[1] && rank[2] > rank[3]);
        letter = z ? "Z" : "E";
    }
    return 0;
}

// Bond k: a drawn stereo double bond gets the Z or E its ranks give (a
// different one drawn is left, the same one counted); any other bond loses
// its Z and E.
int CompareBond(StereoCompare& c, int k) {
    CtBond b;
    ct_InitBond(b, c.desc);
    int x = 0, y = 0;
    if (int rc = c.ct.ct_GetBondAt(c.f, k, &x, &y, &b, kDescTextLimit)) return rc;
    CtAtom ax, ay;
    ct_InitAtom(ax, nullptr);
    ct_InitAtom(ay, nullptr);
    bool stereo = c.ct.ct_GetAtom(c.f, x, &ax, 0) == 0 && c.ct.ct_GetAtom(c.f, y, &ay, 0) == 0 &&
                  ax.ST == kStDoubleBond && ay.ST == kStDoubleBond && b.LGm == kSiteDoubleBond &&
                  b.LGp == kSiteDoubleBond;
    const char* letter = nullptr;
    if (stereo)
        if (int rc = DoubleBondLetter(c, x, y, letter)) return rc;
    if (!letter) {
        RemoveListItem(c.desc, "Z");
        RemoveListItem(c.desc, "E");
        return WriteBondDesc(c.ct, c.f, k, c.desc);
    }
    const char* other = letter[0] == 'Z' ? "E" : "Z";
    if (HasListItem(c.desc, other)) {
        if (c.trace) LogPrintf("different Z/E at bond %d-%d: %s %s\n", x, y, other, letter);
    } else if (HasListItem(c.desc, letter)) {
        ++c.assigned;
    } else {
        if (AppendListItem(c.desc, letter, kDescTextLimit) != 0) return kStereoEListFull;
        if (int rc = WriteBondDesc(c.ct, c.f, k, c.desc)) return rc;
        ++c.assigned;
    }
    return 0;
}

}  // namespace

int CompareStereo(CT& ct, int trace, StereoLists* lists, bool* haveLists) {
    if (!lists || !haveLists || *haveLists) return kStereoELists;
    lists->assign(static_cast<std::size_t>(ct.FragCount()), {});
    StereoCompare c{ct, trace};
    for (int f = 0; f < ct.FragCount(); ++f) {
        if (!ct.FragInUse(f)) continue;
        c.f = f;
        c.list = &(*lists)[f];
        for (int j = 1; j <= ct.AtomCount(f); ++j)
            if (int rc = CompareAtom(c, j)) return rc;
        for (int k = 0; k < ct.BondCount(f); ++k)
            if (int rc = CompareBond(c, k)) return rc;
    }
    if (c.assigned == 0) {
        if (trace) LogPrintf("no assignments done\n");
        for (std::vector<int>& list : *lists) list.clear();
        *haveLists = false;
        return 0;
    }
    *haveLists = true;
    if (trace)
        for (int f = 0; f < static_cast<int>(lists->size()); ++f) {
            std::string line;
            for (int atom : (*lists)[f]) line += " " + std::to_string(atom);
            LogPrintf("stereogenic in %d:%s\n", f, line.c_str());
        }
    return 0;
}

// Whether a later step reads the first-pass ranks at atom j: an atom with a
// stereo mark on one of its bonds (a drawn centre), an end of a double bond
// outside the small rings whose other end has two or three ligands (a drawn
// or possible Z/E, and the answer's double-bond units), and an atom on
// single bonds only that can be a centre (four ligands, or three and an
// implicit hydrogen: the answer's centre units and the centres that a
// structure in space takes unmarked, an ammonium centre among them, which
// the request counts one hydrogen more) or is a carbon (the unmarked
// stereogenic carbons that make a fragment relative), and an S or P of
// three or four ligands whose multiple bonds are all double (a sulfoxide, a
// sulfonimidoyl group, a P=O: centres that a structure in space takes
// unmarked, and the answer's word on those it leaves open).  Ring atoms of
// aromatic and other small-ring double bonds, the atom of a carbonyl, a
// sulfonyl or any other double bond to an end of one ligand, and nitrogens
// and the like on three ligands, are read nowhere: the perception, the
// descriptors and the answer's units take a double bond only when each end
// has two or three ligands.
bool FirstPassRankRead(CT& ct, int f, int j, const CipRanker& ranker) {
    CtAtom a;
    ct_InitAtom(a, nullptr);
    if (ct.ct_GetAtom(f, j, &a, 0) != 0 || a.ST != kStNone) return true;
    int count = 0, neighbours[kLigandLimit], slots[kLigandLimit];
    if (ct.ct_GetLigands(f, j, &count, kLigandLimit, neighbours, slots) != 0) return true;
    char desc[kDescTextLimit + 1];
    bool single = true, oxideShape = true;
    // The marks and orders first; the ring searches only when no mark decides.
    bool ringTest[kLigandLimit] = {};
    for (int k = 0; k < count; ++k) {
        CtBond b;
        ct_InitBond(b, desc);
        int x = 0, y = 0;
        if (ct.ct_GetBondAt(f, slots[k], &x, &y, &b, kDescTextLimit) != 0 || desc[0] != '\0') return true;
        if (b.TYPE == 1) continue;
        single = false;
        ringTest[k] = b.TYPE != 2 || ranker.CanEndDoubleBond(neighbours[k]);
        oxideShape = oxideShape && b.TYPE == 2;
    }
    // The S or P of an oxide group, which a model in space takes as a
    // centre marked or not (the answer then tells a centre it left open).
    if (!single && oxideShape && (a.atomicNumber == kSulfurNumber || a.atomicNumber == kPhosphorusNumber) &&
        (count == 3 || count == 4))
        return true;
    for (int k = 0; k < count; ++k)
        if (ringTest[k] && !ranker.OnRingOfAtMost(j, neighbours[k], kSmallRingLimit)) return true;
    return single && (count == 4 || (count == 3 && a.HC == 1) || a.atomicNumber == 6);
}

}  // namespace

int AssignStereo(CT& ct, int options, int trace) {
    WithheldDrawnCentres().clear();
    CtGlobal g;
    ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
    if (int rc = ct.ct_GetGlobal(&g, 0)) return rc;
    // The first pass ranks the centres whose ranks a later step reads;
    // without the shortcut (and in a trace, which shows every centre's
    // ranking) it ranks every centre.
    const bool readOnly = CipShortcutsFor(trace).readRanksOnly;
    if (int rc = readOnly ? AssignFirstPassRanks(ct, trace, FirstPassRankRead) : AssignCipDescriptors(ct, trace, nullptr))
        return rc;
    if (trace >= 2) {
        LogPrintf("vor 2D-Stereo:\n");
        ct.ct_Dump();
    }
    int warning = Stereo2D(ct, options, trace);
    if (warning < 0) return warning;
    for (int f = 0; f < ct.FragCount(); ++f)
        if (ct.FragInUse(f))
            if (int rc = ClearStereo(ct, f, trace)) return rc;
    char coefficient[kDescTextLimit + 1], formula[kDescTextLimit + 1], fdesc[kDescTextLimit + 1];
    for (int f = 0; f < ct.FragCount(); ++f) {
        if (!ct.FragInUse(f)) continue;
        CtFrag fr;
        ct_InitFrag(fr, coefficient, formula, fdesc);
        if (int rc = ct.ct_GetFrag(f, &fr, kDescTextLimit)) return rc;
        if (!HasListItem(fdesc, "RAC")) continue;
        int r = ClearRacemicCenter(ct, f);
        if (r < 0) return r;
        if (r == 1) {
            RemoveListItem(fdesc, "RAC");
            CtFrag w;
            ct_InitFrag(w, nullptr, nullptr, nullptr);
            w.DESC = fdesc;
            if (int rc = ct.ct_SetFrag(f, &w)) return rc;
        }
    }
    // The thread's lists keep their room from call to call (every comparison
    // fills them anew); a call begun while they are in use takes its own.
    common::ThreadKept<StereoLists> held;
    StereoLists& lists = held.get();
    bool haveLists = false;
    if (int rc = CompareStereo(ct, trace, &lists, &haveLists)) return rc;
    if (haveLists) {
        if (int rc = AssignCipDescriptors(ct, trace, &lists)) return rc;
        if (trace >= 2) {
            LogPrintf("vor 2. 2D-Stereo:\n");
            ct.ct_Dump();
        }
        int again = Stereo2D(ct, options, trace);
        if (again < 0) return again;
        if (again > 0) warning = again;
        haveLists = false;
        if (int rc = CompareStereo(ct, trace, &lists, &haveLists)) return rc;
    }
    return warning;
}

}  // namespace tarvel
