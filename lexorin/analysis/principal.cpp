// The principal characteristic groups on the chosen parent: which groups are
// cited as suffixes, the functional parents, the orientation and numbering of
// a parent chain, and the class flags of the retained names.  Bonds between a
// group and its link atoms may be moved onto the attachment atom as rerouted
// bond cells; the bonds removed for them are kept as saved bonds
// (PrincipalWork) until the name tree puts them back.
#include "lexorin/model/codes.h"
#include "lexorin/analysis/principal.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "lexorin/analysis/groups.h"
#include "lexorin/analysis/parent.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/common.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/parent_kinds.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/skeleton_types.h"
#include "lexorin/model/tie_record.h"
#include "lexorin/model/tie_symmetry.h"

namespace lexorin {

namespace {

// The parent atoms of the module: the ring's or the working chain's atoms.
struct ParentAtoms {
    byte atoms[kMaxAtoms + 1] = {};
    int count = 0;
};

bool IsFunctionalParentText(const GroupRecord& g) {
    return g.Text == kCarbodiimideText || g.Text == kSilanediamineText || g.Text == kCyanamideText;
}

int Principal() { return St().GroupList ? St().GroupList->LocantKind : 0; }

// The groups whose carbon at the end of a parent chain may leave the chain
// and turn the group into a prefix: carbon acids and imidic acids, carbonyl
// and carbonimidoyl halides, amides and the amidine, carbohydrazides,
// nitriles and nitrile oxides, aldehydes.
bool SplitsOffChainEnd(int code) {
    using namespace group;
    return CodeIn(code, {{kFirstCarbonAcid, kLastImidicAcid},
                         {kFirstCarbonylHalide, kCarbonimidoylHalide},
                         {kFirstAmide, kCarboxamidine},
                         {kFirstCarbohydrazide, kLastCarbohydrazide},
                         {kCarbonitrile, kNitrileOxide},
                         {kFirstAldehyde, kLastAldehyde}});
}

thread_local PrincipalState t_principal;

void SetBond(int i, int j, int v) {
    if (!InModel(i) || !InModel(j)) return;
    Bond(i, j) = static_cast<byte>(v);
    Bond(j, i) = static_cast<byte>(v);
}

bool GroupNitrogenBondedTo(int atom, const GroupRecord& g) {
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        int x = g.Atoms[i];
        if (Element(x) == element::kNitrogen && !IsLinkAtom(g, x) && BondValue(x, atom) == 1) return true;
    }
    return false;
}

void LoadRing(ParentAtoms& p, const SkeletonRecord& r) {
    p.count = 0;
    for (int k = 1; k <= r.AtomCount && k <= kMaxRingAtoms; ++k) p.atoms[++p.count] = r.AtomList[k];
}

void LoadPath(ParentAtoms& p, const PString<kMaxChainAtoms>& path) {
    p.count = 0;
    for (std::size_t k = 1; k <= path.size(); ++k) p.atoms[++p.count] = path[k];
}

// The attachment atom and (for 'M' groups or with links) the link atoms.
AtomSet TouchSet(const GroupRecord& g) {
    AtomSet a;
    if (g.AttachmentAtom) a.add(g.AttachmentAtom);
    for (int l = 1; l <= g.LinkAtomCount && l <= kMaxLinkAtoms; ++l) a.add(g.LinkAtoms[l]);
    return a;
}

bool QualifiesAsFunctionalParent(const GroupRecord& g, int a, bool classF) {
    if (g.AttachmentAtom == 0) return true;
    if (classF && g.ClassLetter == group::kClassEsterAcid) return true;
    if (GroupNitrogenBondedTo(a, g)) return true;
    if (g.Code == group::kHydroxylamine || g.Code == group::kThiohydroxylamine ||
        g.Code == group::kSelenohydroxylamine || g.Code == group::kTellurohydroxylamine ||
        (g.Code >= group::kHydrazine && g.Code <= group::kDiazene))
        return true;
    return IsFunctionalParentText(g);
}

bool FunctionalParentNameA(const ParentAtoms& p) {
    int counted = 0, k = 0;
    for (const GroupRecord* g = St().GroupList; g && k < Principal(); g = g->next, ++k) {
        AtomSet a = TouchSet(*g);
        for (int i = 1; i <= p.count; ++i)
            if (a.has(p.atoms[i]) && QualifiesAsFunctionalParent(*g, p.atoms[i], false)) {
                ++counted;
                break;
            }
    }
    return counted == 1;
}

bool QualifiesOnParent(const ParentAtoms& p, const GroupRecord& g) {
    AtomSet a = TouchSet(g);
    for (int i = 1; i <= p.count; ++i)
        if (a.has(p.atoms[i]) && QualifiesAsFunctionalParent(g, p.atoms[i], true)) return true;
    return false;
}

// The functional parent: the first group on the parent that qualifies.
// Where several equal groups (the same code, variant and text) qualify, the
// one a forced tie names is taken instead.
void FunctionalParentNameB(const ParentAtoms& p) {
    GroupRecord* first = nullptr;
    for (GroupRecord* g = St().GroupList; g && !first; g = g->next)
        if (QualifiesOnParent(p, *g)) first = g;
    if (!first) return;
    // A hydrazine names the parent whichever chain joins it to the rest:
    // every equal hydrazine of the structure is a candidate, so that the
    // chain the parent search took does not narrow the choice.
    const bool anyChain = first->Code == group::kHydrazine || first->Code == group::kHydrazineOther;
    auto candidate = [&](const GroupRecord& g) {
        if (g.Code != first->Code || g.Variant != first->Variant || g.Text != first->Text) return false;
        return anyChain || QualifiesOnParent(p, g);
    };
    GroupRecord* equalGroups[kMaxTieSymmetryCandidates + 1] = {};
    int equal = 0;
    for (GroupRecord* g = anyChain ? St().GroupList : first; g; g = g->next)
        if (candidate(*g) && ++equal <= kMaxTieSymmetryCandidates) equalGroups[equal] = g;
    // Groups that a swap of equal branches maps onto one another are one
    // candidate: their atoms, then their link atoms, of one class.
    const int k = TakeTieCandidateBySymmetry(
        TieKind::kFunctionalParentGroups, equal,
        [&](int j) {
            return static_cast<int>(equalGroups[j]->Atoms.size()) + std::min<int>(equalGroups[j]->LinkAtomCount, kMaxLinkAtoms);
        },
        [&](int j, int i) {
            const GroupRecord& g = *equalGroups[j];
            const int atoms = static_cast<int>(g.Atoms.size());
            if (i <= atoms) return static_cast<int>(g.Atoms[static_cast<std::size_t>(i)]);
            const int l = i - atoms;
            return l >= 1 && l <= kMaxLinkAtoms ? static_cast<int>(g.LinkAtoms[l]) : 0;
        });
    GroupRecord* g = k >= 1 && k <= equal && k <= kMaxTieSymmetryCandidates ? equalGroups[k] : nullptr;
    if (!g) {
        // Past the room of the list: the k-th candidate in list order.
        int i = 0;
        for (g = anyChain ? St().GroupList : first; g; g = g->next)
            if (candidate(*g) && ++i == k) break;
    }
    if (!g) g = first;
    g->ClassLetter = group::kClassSinglePrincipal;
    if (g->Text == "imine!imino") g->Text.assign("amine!amino");
    St().ParentGroups[1] = g;
}

void TrimSecondChalcogenLink() {
    int k = 0;
    for (GroupRecord* g = St().GroupList; g && k < Principal(); g = g->next, ++k) {
        if (g->LinkAtomCount != 2) continue;
        int l = g->LinkAtoms[1];
        if (!InModel(l) || St().RingAtomSet.has(l)) continue;
        if (!element::IsChalcogen(St().AtomElement[l])) continue;
        if (!HasAtom(*g, g->LinkAtoms[2])) g->LinkAtomCount = 1;
    }
}

// Moves the bonds between the group's nitrogens and its link atoms onto t as
// rerouted cells, saving each removed single or double bond.
AtomSet RerouteNitrogenLinkBonds(GroupRecord& g, int t) {
    AtomSet s;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        int x = g.Atoms[i];
        if (Element(x) != element::kNitrogen) continue;
        for (int l = 1; l <= g.LinkAtomCount && l <= kMaxLinkAtoms; ++l) {
            int link = g.LinkAtoms[l];
            s.add(link);
            int v = BondValue(x, link);
            if (v == 1 || v == 2) {
                SetBond(t, link, Cell(v == 1 ? BondCell::kReroutedSingle : BondCell::kReroutedDouble));
                SaveBond(x, link, v);
            }
            SetBond(x, link, 0);
        }
    }
    return s;
}

bool ChooseSuffixGroups(const ParentAtoms& p, int mode, int& suffixCount) {
    NamingState& s = St();
    suffixCount = 0;
    int k = 0;
    for (GroupRecord* g = s.GroupList; g && k < Principal(); g = g->next, ++k) {
        const bool m = g->ClassLetter == group::kClassParentCompound && g->Code != group::kYlideneImine;
        AtomSet a;
        if (g->AttachmentAtom) a.add(g->AttachmentAtom);
        if (m)
            for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l) a.add(g->LinkAtoms[l]);
        bool accepted = false;
        for (int i = 1; i <= p.count && !accepted; ++i) {
            int at = p.atoms[i];
            if (!a.has(at)) continue;
            if (m && g->Code == group::kAmine && !GroupNitrogenBondedTo(at, *g)) continue;
            accepted = true;
            ++suffixCount;
            using namespace group;
            if (suffixCount > 1 &&
                CodeIn(g->Code, {{kFirstPhosphorusAcid, kLastPhosphorusAcid},
                                 {kCarboxamidine, kCarboxamidine},
                                 {kFirstCarbohydrazide, kLastCarbohydrazide},
                                 {kHydroxylamine, kHydroxylamine},
                                 {kThiohydroxylamine, kThiohydroxylamine},
                                 {kSelenohydroxylamine, kSelenohydroxylamine},
                                 {kTellurohydroxylamine, kTellurohydroxylamine},
                                 {kHydrazine, kDiazene}})) {
                s.ErrorNumber = kErrMultipleSuffixUnsupported;
                return false;
            }
            a.remove(at);
            // A link atom that becomes the attachment is a parent atom, no
            // longer an atom of the group (the amine between two chains
            // that the chain its perception did not attach it to takes).
            const bool linkTaken = m && IsLinkAtom(*g, at);
            g->AttachmentAtom = static_cast<byte>(at);
            if (!a.empty()) {
                if (linkTaken)
                    for (std::size_t x = 1; x <= g->Atoms.size(); ++x)
                        if (g->Atoms[x] == at) g->Atoms[x] = 0;
                for (int j = a.next(0); j > 0 && j < 256; j = a.next(j)) {
                    SetBond(at, j, Cell(BondCell::kExtraAttachment));
                    for (std::size_t x = 1; x <= g->Atoms.size(); ++x)
                        if (g->Atoms[x] == j) g->Atoms[x] = 0;
                    for (std::size_t x = 1; x <= s.ParentPath.size(); ++x)
                        if (s.ParentPath[x] == j) {
                            s.ParentPath.erase(x, 1);
                            break;
                        }
                }
                g->LinkAtomCount = 0;
                int lead = 0;
                for (std::size_t x = 1; x <= g->Atoms.size(); ++x) {
                    int y = g->Atoms[x];
                    if (Element(y) == element::kNitrogen || Element(y) == element::kSilicon) lead = y;
                }
                AtomSet rest;
                for (std::size_t x = 1; x <= g->Atoms.size(); ++x)
                    if (g->Atoms[x] != 0 && g->Atoms[x] != lead) rest.add(g->Atoms[x]);
                g->Atoms.clear();
                if (lead) g->Atoms.push_back(static_cast<byte>(lead));
                for (int y = rest.next(0); y > 0 && y < 256; y = rest.next(y)) g->Atoms.push_back(static_cast<byte>(y));
                int f = g->Atoms[1];
                for (int j = 1; j <= ModelAtoms(); ++j) {
                    if (BondValue(at, j) != Cell(BondCell::kExtraAttachment)) continue;
                    int v = BondValue(f, j);
                    if (v == 1) {
                        SetBond(at, j, Cell(BondCell::kReroutedSingle));
                        SaveBond(f, j, 1);
                    } else if (v == 2) {
                        SetBond(at, j, Cell(BondCell::kReroutedDouble));
                        SaveBond(f, j, 2);
                    }
                    SetBond(f, j, 0);
                }
            }
            if (suffixCount <= kMaxSubstituents) s.ParentGroups[suffixCount] = g;
            if (CheckUnsupportedGroup(*g)) return false;
        }
        if (!accepted && mode == 2) g->AttachmentAtom = g->FirstAttachmentAtom;
    }
    if (mode == 0) {
        s.ParentKind = suffixCount > 1 ? parent_kind::kRingWithGroups : parent_kind::kRingOfSingleGroup;
    } else {
        s.ParentKind = suffixCount > 1 ? parent_kind::kChainWithGroups : parent_kind::kChainOfSingleGroup;
        const GroupRecord* g = s.GroupList;
        for (int i = 0; g && i < Principal(); ++i) g = g->next;
        if (!g) suffixCount = 0;
    }
    return true;
}

// The atoms of the parent's principal groups, their link atoms left out
// (those lead to the groups' parts and substituents).
AtomSet PrincipalGroupAtoms() {
    const NamingState& s = St();
    AtomSet set;
    for (int i = 1; i <= kMaxSubstituents && s.ParentGroups[i]; ++i) {
        const GroupRecord& g = *s.ParentGroups[i];
        for (std::size_t x = 1; x <= g.Atoms.size(); ++x) set.add(g.Atoms[x]);
        for (int l = 1; l <= g.LinkAtomCount && l <= kMaxLinkAtoms; ++l) set.remove(g.LinkAtoms[l]);
    }
    return set;
}

template <std::size_t N>
void Reverse(PString<N>& p) {
    for (std::size_t i = 1, j = p.size(); i < j; ++i, --j) std::swap(p[i], p[j]);
}

void Recompute(PathRecord& c) {
    c.Bonds.clear();
    for (std::size_t i = 1; i < c.Atoms.size(); ++i) c.Bonds.push_back(static_cast<byte>(BondValue(c.Atoms[i], c.Atoms[i + 1])));
}

void SetParentPathRange(int n) {
    PString<kMaxChainAtoms>& path = St().ParentPath;
    path.clear();
    for (int i = 1; i <= n && i <= kMaxChainAtoms; ++i) path.push_back(static_cast<byte>(i));
}

// A direction that the constitution leaves open, on a chain whose suffix
// groups carry ester or amide parts on one end only ("... acid monomethyl
// ester"): the name cites that part without a locant, which reads it at C1,
// so the end with the part comes first.  False when this decided.
bool OrientChainByLinkedGroups(PathRecord& c) {
    const NamingState& s = St();
    const int n = static_cast<int>(c.Atoms.size());
    if (n < 2 || (s.ParentGroups[1] && s.ParentGroups[1]->Code == group::kAmine)) return true;
    auto linked = [&](int atom) {
        for (int i = 1; i <= kMaxSubstituents && s.ParentGroups[i]; ++i)
            if (s.ParentGroups[i]->LinkAtomCount > 0 && s.ParentGroups[i]->AttachmentAtom == atom) return true;
        return false;
    };
    LocantList forward, backward;
    for (int p = 1; p <= n; ++p) {
        if (linked(c.Atoms[p])) forward.push_back(static_cast<byte>(p));
        if (linked(c.Atoms[n - p + 1])) backward.push_back(static_cast<byte>(p));
    }
    const int d = CompareLocantLists(backward, forward);
    if (forward.empty() || d == 0) return true;
    if (d < 0) {
        Reverse(c.Atoms);
        Reverse(c.Flags);
        Recompute(c);
        SetParentPathRange(n);
    }
    return false;
}

// The chain read the other way round where the locants read backward are
// the lower ones; true when the two lists leave the direction open (both
// empty or alike).
bool TakeLowerDirection(PathRecord& c, const LocantList& forward, const LocantList& backward, int n) {
    const bool undecided = forward.empty() || forward == backward;
    if (!undecided && CompareLocantLists(backward, forward) < 0) {
        Reverse(c.Atoms);
        Reverse(c.Flags);
        Recompute(c);
    }
    SetParentPathRange(n);
    return undecided;
}

// A direction that every rule leaves open is taken from the stereo
// descriptors: the one whose Z double bonds and then R centres have the
// lower locants comes first.  The direction stays open to the alphabetical
// order of the prefixes (which comes before the descriptors); only a tie
// there keeps this one.
void OrientChainByDescriptors(PathRecord& c) {
    const int n = static_cast<int>(c.Atoms.size());
    if (n < 2) return;
    Numbering directions[3];
    for (int i = 1; i <= n; ++i) directions[1].push_back(c.Atoms[i]);
    for (int i = n; i >= 1; --i) directions[2].push_back(c.Atoms[i]);
    int order[3] = {};
    if (!OrderByDescriptorLocants(directions, 2, order) || order[1] == 1) return;
    Reverse(c.Atoms);
    Reverse(c.Flags);
    Recompute(c);
    SetParentPathRange(n);
}

// The lowest locants to the principal groups, one locant per group: a carbon
// that carries two of them (the C(OH)2 of a gem-diol) gives its locant
// twice, so 1,1,2,3 goes before 1,2,3,3 and 1,1,3,4 before 1,2,4,4.  The
// groups are the entries of ParentPath, read before the orientation resets
// it.  True when both directions give the same list.
bool OrientChainByGroupLocants(PathRecord& c) {
    const PString<kMaxChainAtoms>& path = St().ParentPath;
    const int n = static_cast<int>(c.Atoms.size());
    auto groupsAt = [&](int atom) {
        int count = 0;
        for (std::size_t p = 1; p <= path.size(); ++p)
            if (path[p] == atom) ++count;
        return count;
    };
    LocantList forward, backward;
    for (int i = 1; i <= n; ++i)
        for (int k = groupsAt(c.Atoms[i]); k > 0; --k) forward.push_back(static_cast<byte>(i));
    for (int i = n; i >= 1; --i)
        for (int k = groupsAt(c.Atoms[i]); k > 0; --k) backward.push_back(static_cast<byte>(n - i + 1));
    return TakeLowerDirection(c, forward, backward, n);
}

// Applies the criteria in order until one decides; true when none did.
bool OrientChain(PathRecord& c, std::initializer_list<std::pair<int, AtomSet>> criteria) {
    for (const auto& [criterion, set] : criteria)
        if (!OrientChainByCriterion(c, criterion, set)) return false;
    return true;
}

// Once a criterion has oriented the parent chain its direction is fixed:
// the alphabetical order of the prefixes may only decide a tie.
void SettleDirection(PathRecord& c, bool undecided) {
    c.Settle = undecided ? 1 : 0;
    if (!undecided && c.Score == 1) c.Score = 0;
}

AtomSet Orders(std::initializer_list<int> values) {
    AtomSet s;
    for (int v : values) s.add(static_cast<unsigned>(v));
    return s;
}

// Moves the principal groups of a one-carbon parent onto one new carbon each.
// Only the groups on that carbon count and move: an amine further out (the
// middle nitrogen of a methylaminomethyl prefix) stays where it is and adds
// no carbon to the parent.
bool SplitOneCarbon(PathRecord& chain, int& parentCount) {
    NamingState& s = St();
    const int n = Principal();
    const int c1 = chain.Atoms[1];
    auto onC1 = [&](const GroupRecord& g) {
        if (g.AttachmentAtom == c1) return true;
        for (int l = 1; l <= g.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
            if (g.LinkAtoms[l] == c1) return true;
        return false;
    };
    int m = 0, largest = 0;
    int k = 0;
    for (GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k)
        if (g->LinkAtomCount > 0 && onC1(*g)) {
            ++m;
            largest = std::max<int>(largest, g->LinkAtomCount);
        }
    if (m <= 1) return true;
    k = 0;
    for (GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k)
        if (g->LinkAtomCount == largest && onC1(*g)) {
            g->Code = group::kPrefixOnly;
            break;
        }
    for (int links = largest; links >= 0; --links) {
        k = 0;
        for (GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k) {
            if (g->Code == group::kPrefixOnly || g->LinkAtomCount != links || !onC1(*g)) continue;
            g->Code = group::kPrefixOnly;
            // The new carbon needs a free atom number and room on the chain.
            if (s.AtomCount >= kMaxAtoms || chain.Atoms.size() >= kMaxChainAtoms) {
                Fail(kErrTooManyAtoms);
                return false;
            }
            ++s.AtomCount;
            const int t = s.AtomCount;
            s.AtomElement[t] = element::kCarbon;
            int last = chain.Atoms[chain.Atoms.size()];
            int neighbours = 0;
            for (int j = 1; j <= ModelAtoms(); ++j)
                if (BondValue(last, j) != 0) ++neighbours;
            if (neighbours == 2) s.PrincipalFlagC = 1;
            chain.Atoms.push_back(static_cast<byte>(t));
            chain.Bonds.push_back(1);
            chain.Flags.push_back(0);
            ++parentCount;
            for (int j = 1; j <= kMaxAtoms; ++j) SetBond(t, j, 0);
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
                int x = g->Atoms[i];
                int v = BondValue(x, c1);
                if (v != 0 && x != c1) {
                    SetBond(x, t, v);
                    SetBond(x, c1, 0);
                }
            }
            // The group's entry in ParentPath follows it to the new carbon,
            // so the chain's orientation counts one group on each carbon
            // and not both on the first.
            for (std::size_t x = s.ParentPath.size(); x >= 1; --x)
                if (s.ParentPath[x] == c1) {
                    s.ParentPath[x] = static_cast<byte>(t);
                    break;
                }
            if (g->AttachmentAtom == c1) {
                g->AttachmentAtom = static_cast<byte>(t);
            } else {
                for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                    if (g->LinkAtoms[l] == c1) g->LinkAtoms[l] = static_cast<byte>(t);
                for (std::size_t i = 1; i <= g->Atoms.size(); ++i)
                    if (g->Atoms[i] == c1) g->Atoms[i] = static_cast<byte>(t);
            }
        }
    }
    k = 0;
    for (GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k) g->Code = group::kAmine;
    return true;
}

// Cuts the working chain to the stretch between the atoms of S.
void CutToGroupStretch(PathRecord& chain, const AtomSet& s) {
    NamingState& st = St();
    PathRecord whole = chain;
    AtomSet left = s;
    PathRecord cut;
    const int n = static_cast<int>(whole.Atoms.size());
    int start = 0;
    for (int p = 1; p <= n && !start; ++p)
        if (s.has(whole.Atoms[p])) start = p;
    if (!start) return;
    int lastTaken = start;
    for (int p = start; p <= n && !left.empty(); ++p) {
        cut.Atoms.push_back(whole.Atoms[p]);
        cut.Flags.push_back(whole.Flags[p]);
        left.remove(whole.Atoms[p]);
        lastTaken = p;
        if (!left.empty() && p < n) cut.Bonds.push_back(whole.Bonds[p]);
    }
    if (start != 1) cut.Flags[1] = 1;
    if (lastTaken != n) cut.Flags[cut.Flags.size()] = 1;
    if (cut.Atoms.size() == 1) {
        if (start == 1) return;  // the working chain stays whole
        cut.Flags[1] = 1;
    }
    chain.Atoms = cut.Atoms;
    chain.Bonds = cut.Bonds;
    chain.Flags = cut.Flags;
    (void)st;
}

bool SingleNitrogenRingAtom(const SkeletonRecord& r, int& nitrogen) {
    if (r.BondCounts[2] < 1 || r.BondCounts[3] != 0) return false;
    const RingSystemRec* sys = nullptr;
    for (const RingSystemRec* x = St().RingSystemListHead; x && !sys; x = x->next)
        if (x->SystemNumber == r.SystemNumber) sys = x;
    if (!sys || sys->AtomCount() - sys->CarbonCount() != 1 || sys->Key[7] == 0) return false;
    nitrogen = 0;
    for (int k = 1; k <= r.AtomCount && k <= kMaxRingAtoms; ++k)
        if (St().AtomElement[r.AtomList[k]] == element::kNitrogen) nitrogen = r.AtomList[k];
    return nitrogen != 0;
}

void DetachTerminalCarbon(PathRecord& chain) {
    NamingState& s = St();
    if (chain.Atoms.size() != 3 || chain.Flags[1] != 0 || chain.Flags[2] != 1 || chain.Flags[3] != 0) return;
    AtomSet on;
    for (std::size_t i = 1; i <= 3; ++i) on.add(chain.Atoms[i]);
    int m = chain.Atoms[2];
    int outside = 0, carbons = 0, c = 0;
    for (int j = 1; j <= ModelAtoms(); ++j) {
        if (on.has(j) || s.RingAtomSet.has(j) || BondValue(m, j) != 1) continue;
        ++outside;
        if (s.AtomElement[j] == element::kCarbon) {
            ++carbons;
            c = j;
        }
    }
    if (outside != 1 || carbons != 1) return;
    for (int j = 1; j <= ModelAtoms(); ++j)
        if (j != m && !on.has(j) && BondValue(c, j) != 0) return;
    s.TerminalCarbonDetached = 1;
    SetBond(m, c, 0);
}

bool BenzeneLike(const SkeletonRecord* r) {
    return r && r->AtomCount == 6 && r->AssemblyRole == 0 && r->BondCounts[2] == 3 && r->BondCounts[1] == 3;
}

int PathAtoms(int from, int to, int limit) {
    AtomPath path;
    ShortestPath(from, to, path, limit);
    return static_cast<int>(path.size());
}

// What the steps of SuffixGroupClasses share: the suffix groups
// ParentGroups[1..n], the first one and its code, and the parent.
struct SuffixClassWork {
    int n = 0;
    GroupRecord* first = nullptr;
    int code = 0;
    bool ring = false;            // the parent is a ring system
    PathRecord* chain = nullptr;  // the parent chain, if any
};

// The atoms of group g outside set, its attachment atom left out too.
PString<kMaxGroupAtoms> AtomsOutside(const GroupRecord& g, const AtomSet& set) {
    PString<kMaxGroupAtoms> kept;
    for (std::size_t x = 1; x <= g.Atoms.size(); ++x)
        if (!set.has(g.Atoms[x]) && g.Atoms[x] != g.AttachmentAtom) kept.push_back(g.Atoms[x]);
    return kept;
}

// Imidic acids: the nitrogen link bonds moved to the attachment atom, and a
// rerouted atom bonded to a chalcogen of the group becomes its link atom.
void MoveImidicAcidLinks(const SuffixClassWork& w) {
    NamingState& s = St();
    for (int i = 1; i <= w.n; ++i) {
        GroupRecord& g = *s.ParentGroups[i];
        AtomSet set = RerouteNitrogenLinkBonds(g, g.AttachmentAtom);
        PString<kMaxGroupAtoms> kept = AtomsOutside(g, set);
        g.LinkAtomCount = 0;
        int found = 0;
        for (std::size_t x = 1; x <= kept.size(); ++x) {
            if (!element::IsChalcogen(Element(kept[x]))) continue;
            for (int k = 1; k < 256; ++k) {
                if (set.has(k)) {
                    set.remove(k);
                    if (BondValue(kept[x], k) != 0 && g.LinkAtomCount < kMaxLinkAtoms) {
                        g.LinkAtoms[++g.LinkAtomCount] = static_cast<byte>(k);
                        found = k;
                    }
                }
                if (set.empty() || g.LinkAtomCount > 0) break;
            }
        }
        g.Atoms = kept;
        if (found) {
            g.Atoms.push_back(static_cast<byte>(found));
            if (w.n > 1) s.LocantStyleFlagA = 0;
        }
    }
}

// A carboxamidine: the terminal carbon of a three-atom single-bonded chain
// detached, the nitrogen link bonds moved.
void MoveCarboxamidineLinks(const SuffixClassWork& w) {
    NamingState& s = St();
    PathRecord* chain = w.chain;
    if (!w.ring && chain && chain->Atoms.size() == 3 && chain->Bonds[1] == 1 && chain->Bonds[2] == 1)
        DetachTerminalCarbon(*chain);
    RerouteNitrogenLinkBonds(*w.first, w.first->AttachmentAtom);
    s.LocantStyleFlagB = 1;
}

// Carbonimidoyl halides: the nitrogen link bonds of every group moved.
void MoveCarbonimidoylHalideLinks(const SuffixClassWork& w) {
    NamingState& s = St();
    bool links = false;
    for (int i = 1; i <= w.n; ++i) {
        RerouteNitrogenLinkBonds(*s.ParentGroups[i], s.ParentGroups[i]->AttachmentAtom);
        if (s.ParentGroups[i]->LinkAtomCount > 0) links = true;
    }
    if (w.n > 1 && links) s.LocantStyleFlagA = 0;
}

// One or two amides on a benzene-like ring (a pyridine ring when one, three
// or four atoms from the nitrogen) or on a short chain keep a retained acid
// parent; a three-atom chain of one amide loses its terminal carbon.
bool AmideParentRetained(const SuffixClassWork& w) {
    NamingState& s = St();
    if (w.ring) {
        const SkeletonRecord* r = s.MasterRing;
        if (!BenzeneLike(r)) return false;
        int nitrogen = 0;
        if (r->SkeletonType == skeleton_type::kCarboMonocycle) return true;
        if (r->SkeletonType == skeleton_type::kSmallHeteroMonocycle && w.n == 1 && SingleNitrogenRingAtom(*r, nitrogen)) {
            int len = PathAtoms(nitrogen, w.first->AttachmentAtom, 6);
            return len == 3 || len == 4;
        }
        return false;
    }
    PathRecord* chain = w.chain;
    if (!chain) return false;
    const auto& b = chain->Bonds;
    const std::size_t len = chain->Atoms.size();
    if (len == 2 && b[1] == 1) return true;
    if (len == 3 && b[1] == 1 && b[2] == 1) {
        if (w.n == 1) DetachTerminalCarbon(*chain);
        return true;
    }
    if (len == 3 && ((b[1] == 1 && b[2] == 2) || (b[1] == 2 && b[2] == 1))) return true;
    return len == 4 && b[1] == 1 && b[2] == 1 && b[3] == 1;
}

// The suffix groups keep a retained acid parent (amides, or one sulfonamide
// on benzene or a one-carbon chain).
bool RetainedAcidParent(const SuffixClassWork& w) {
    NamingState& s = St();
    if ((w.n == 1 || w.n == 2) && w.code >= group::kFirstAmide && w.code <= group::kLastAmide)
        return AmideParentRetained(w);
    if (w.n == 1 && w.code == group::kSulfonamide) {
        if (w.ring)
            return BenzeneLike(s.MasterRing) && s.MasterRing->SkeletonType == skeleton_type::kCarboMonocycle &&
                   s.ParentKind == parent_kind::kRingOfSingleGroup;
        return w.chain && w.chain->Atoms.size() == 1 && s.ParentKind == parent_kind::kChainOfSingleGroup;
    }
    return false;
}

// A retained acid parent: class 1, and the variant-3 groups lose their
// rerouted nitrogen atoms and their links.
void TakeRetainedAcidParent(const SuffixClassWork& w) {
    NamingState& s = St();
    s.ParentClassCode = 1;
    for (int i = 1; i <= w.n; ++i) {
        GroupRecord& g = *s.ParentGroups[i];
        if (g.Variant != 3) continue;
        const AtomSet set = RerouteNitrogenLinkBonds(g, g.AttachmentAtom);
        g.Atoms = AtomsOutside(g, set);
        g.Variant = 0;
        g.LinkAtomCount = 0;
    }
}

// The single carboxamide that may merge with the one carboxylic acid into
// the parent: on the benzene ring or at an end of a short chain; nil when
// there is none or more than one.
GroupRecord* MergeableAmide(const SuffixClassWork& w) {
    NamingState& s = St();
    PathRecord* chain = w.chain;
    AtomSet eligible;
    if (w.ring && s.ParentKind == parent_kind::kRingOfSingleGroup && BenzeneLike(s.MasterRing) &&
        s.MasterRing->SkeletonType == skeleton_type::kCarboMonocycle) {
        for (int k = 1; k <= 6; ++k) eligible.add(s.MasterRing->AtomList[k]);
    } else if (!w.ring && s.ParentKind == parent_kind::kChainOfSingleGroup && chain) {
        const std::size_t len = chain->Atoms.size();
        const auto& b = chain->Bonds;
        if (len == 1 || (len == 2 && b[1] == 1) || (len == 3 && b[1] == 1 && b[2] == 1)) {
            eligible.add(chain->Atoms[1]);
            eligible.add(chain->Atoms[len]);
        }
    }
    if (eligible.empty()) return nullptr;
    GroupRecord* g0 = nullptr;
    int found = 0;
    for (GroupRecord* g = s.GroupList; g; g = g->next)
        if (g->Code == group::kCarboxamide && eligible.has(g->AttachmentAtom)) {
            ++found;
            g0 = g;
        }
    return found == 1 ? g0 : nullptr;
}

// On a chain: the amide's singly bonded atom joins the chain at the end it
// hangs on (ParentPath grows with it); set becomes the rerouted nitrogen
// atoms and x the joined atom.  False (error 226) when the chain is full.
bool JoinAmideToChain(const SuffixClassWork& w, GroupRecord& g0, AtomSet& set, int& x) {
    NamingState& s = St();
    PathRecord* chain = w.chain;
    const int att = g0.AttachmentAtom;
    for (std::size_t i = 1; i <= g0.Atoms.size(); ++i) {
        int y = g0.Atoms[i];
        if (BondValue(y, att) != 1) continue;
        x = y;
        if (chain->Atoms.size() >= kMaxChainAtoms || s.ParentPath.size() >= kMaxChainAtoms) {
            Fail(kErrChainTooLong);
            return false;
        }
        if (att == chain->Atoms[chain->Atoms.size()]) {
            chain->Atoms.push_back(static_cast<byte>(y));
            chain->Bonds.push_back(1);
            chain->Flags.push_back(g0.LinkAtomCount > 0 ? 1 : 0);
            s.ParentPath.push_back(static_cast<byte>(s.ParentPath[s.ParentPath.size()] + 1));
        } else {
            PString<kMaxChainAtoms> a, b, f;
            a.push_back(static_cast<byte>(y));
            a.append(chain->Atoms);
            b.push_back(1);
            b.append(chain->Bonds);
            f.push_back(g0.LinkAtomCount > 0 ? 1 : 0);
            f.append(chain->Flags);
            chain->Atoms = a;
            chain->Bonds = b;
            chain->Flags = f;
            PString<kMaxChainAtoms> p;
            p.push_back(static_cast<byte>(s.ParentPath[1] + 1));
            p.append(s.ParentPath);
            s.ParentPath = p;
        }
        if (g0.LinkAtomCount > 0) set = RerouteNitrogenLinkBonds(g0, y);
    }
    return true;
}

// On the ring: the amide's singly bonded atom x cut from the ring, and the
// class code the distance between the acid and the amide.
void CutAmideFromRing(const SuffixClassWork& w, GroupRecord& g0, AtomSet& set, int& x) {
    NamingState& s = St();
    const int att = g0.AttachmentAtom;
    if (g0.LinkAtomCount > 0) set = RerouteNitrogenLinkBonds(g0, att);
    for (std::size_t i = 1; i <= g0.Atoms.size(); ++i)
        if (BondValue(g0.Atoms[i], att) == 1) x = g0.Atoms[i];
    SetBond(x, att, 0);
    int len = PathAtoms(att, w.first->AttachmentAtom, 6);
    s.ParentClassCode = static_cast<byte>(len);
    if (len < 4) {
        s.MasterRing->Name1.clear();
        s.MasterRing->Name1.push_back(static_cast<byte>(att));
    }
}

// The merged amide's bonds from x cut (but to the rerouted atoms), its
// non-link atoms made hydrogens, and the group taken off the list.
void DropMergedAmide(GroupRecord* g0, const AtomSet& set, int x) {
    NamingState& s = St();
    for (std::size_t i = 1; i <= g0->Atoms.size(); ++i) {
        int y = g0->Atoms[i];
        if (set.has(y)) continue;
        int v = BondValue(x, y);
        if (v == 1 || v == 2) SetBond(x, y, 0);
    }
    for (std::size_t i = 1; i <= g0->Atoms.size(); ++i)
        if (!IsLinkAtom(*g0, g0->Atoms[i]) && InModel(g0->Atoms[i])) s.AtomElement[g0->Atoms[i]] = element::kHydrogen;
    GroupRecord** link = &s.GroupList;
    while (*link && *link != g0) link = &(*link)->next;
    if (*link) {
        *link = g0->next;
        delete g0;
    }
}

// One acid group merged with one amide group into the parent (class 2).
void MergeAmideIntoAcid(const SuffixClassWork& w) {
    NamingState& s = St();
    GroupRecord* g0 = MergeableAmide(w);
    if (!g0) return;
    s.ParentClassCode = 2;
    AtomSet set;
    int x = 0;
    if (!w.ring) {
        if (!JoinAmideToChain(w, *g0, set, x)) return;
    } else {
        CutAmideFromRing(w, *g0, set, x);
    }
    DropMergedAmide(g0, set, x);
}

// The retained-name classes of the suffix groups, and the bond moves some of
// them need.
void SuffixGroupClasses(PathRecord* chain) {
    NamingState& s = St();
    SuffixClassWork w;
    while (w.n < kMaxSubstituents && s.ParentGroups[w.n + 1]) ++w.n;
    if (w.n == 0) return;
    w.first = s.ParentGroups[1];
    w.code = w.first->Code;
    w.ring = parent_kind::IsRingWithGroups(s.ParentKind);
    w.chain = chain;
    if (w.n == 1 && w.code == group::kYlideneImine) {
        // An ylidene imine is named as the amine it is.
        s.ParentKind = parent_kind::kFunctionalParent;
        w.first->Text.assign("amine!amino");
        s.StageFlags[kStageChainCandidatesCut] = s.StageFlags[kStageAlphabeticOrderIgnored] = 0;
        return;
    }
    if (w.code >= group::kFirstImidicAcid && w.code <= group::kLastImidicAcid) MoveImidicAcidLinks(w);
    if (w.code == group::kCarboxamidine) MoveCarboxamidineLinks(w);
    if (w.code == group::kCarbonimidoylHalide) MoveCarbonimidoylHalideLinks(w);
    if (RetainedAcidParent(w)) {
        TakeRetainedAcidParent(w);
        return;
    }
    if (w.n == 1 && w.code == group::kCarboxylicAcid) MergeAmideIntoAcid(w);
}

}  // namespace

PrincipalState& PrincipalWork() { return t_principal; }

bool SaveBond(int groupAtom, int linkAtom, int order) {
    std::vector<SavedBond>& saved = t_principal.SavedBonds;
    if (saved.size() >= kMaxSavedBonds) return false;
    saved.push_back({static_cast<byte>(groupAtom), static_cast<byte>(linkAtom), static_cast<byte>(order)});
    return true;
}

void ClearSavedBonds() { t_principal.SavedBonds.clear(); }

bool OrientChainByCriterion(PathRecord& c, int criterion, const AtomSet& set) {
    NamingState& s = St();
    const int n = static_cast<int>(c.Atoms.size());
    LocantList forward, backward;
    auto both = [&](auto entry) {
        for (int i = 1; i <= n; ++i) entry(i, forward, i);
        for (int i = n; i >= 1; --i) entry(i, backward, n - i + 1);
    };
    if (criterion == kOrientByBondOrders) {
        for (int i = 1; i < n; ++i)
            if (set.has(c.Bonds[i])) forward.push_back(static_cast<byte>(i));
        for (int i = n - 1; i >= 1; --i)
            if (set.has(c.Bonds[i])) backward.push_back(static_cast<byte>(n - i));
    } else if (criterion == kOrientBySubstituents) {
        // The prefixes bonded to the chain's own atoms: a principal group's
        // atoms are no prefix, and the substituents on an amine's nitrogen
        // (hung on its carbon by temporary bonds) count later, as prefixes
        // on the nitrogens, so an N-methyl carbon carries none here.
        AtomSet on = PrincipalGroupAtoms();
        for (int i = 1; i <= n; ++i) on.add(c.Atoms[i]);
        both([&](int i, LocantList& l, int loc) {
            if (c.Flags[i] != 1) return;
            for (int j = 1; j <= ModelAtoms(); ++j) {
                int v = BondValue(c.Atoms[i], j);
                if (!on.has(j) && v >= 1 && v <= 3) l.push_back(static_cast<byte>(loc));
            }
        });
    } else if (criterion == kOrientByTemporaryBonds) {
        if (s.ParentGroups[1] && s.ParentGroups[1]->Code == group::kAmine)
            both([&](int i, LocantList& l, int) {
                int cnt = 0;
                for (int j = 1; j <= ModelAtoms(); ++j)
                    if (BondValue(c.Atoms[i], j) > Cell(BondCell::kTriple)) ++cnt;
                if (cnt > 0) l.push_back(static_cast<byte>(44 - std::min(cnt, 43)));
            });
    }
    return TakeLowerDirection(c, forward, backward, n);
}

namespace {

// A principal group that is itself a functional parent (an ester acid, a
// parent compound, a group without attachment): it becomes the parent, or
// a second suffix it cannot carry ends the call.  True when placing goes on.
bool PlaceFunctionalParentGroup(ParentAtoms& parent, GroupRecord* first) {
    NamingState& s = St();
    if (!parent_kind::CarriesGroups(s.ParentKind) || !first ||
        !(first->ClassLetter == group::kClassEsterAcid || first->ClassLetter == group::kClassParentCompound ||
          first->AttachmentAtom == 0))
        return true;
    if (parent_kind::IsRingWithGroups(s.ParentKind)) {
        if (!s.MasterRing) { Fail(kErrMasterRingEmpty); return false; }
        LoadRing(parent, *s.MasterRing);
    } else if (s.MasterChain) {
        LoadPath(parent, s.MasterChain->Atoms);
    } else if (first->AttachmentAtom == 0 && !s.ParentPath.empty()) {
        // An acid whose every ester link is a heteroatom outside the rings
        // (the N of an oxime or hydroxylamine ester) has no chain through
        // them: the links themselves decide the functional parent.
        LoadPath(parent, s.ParentPath);
    } else {
        Fail(kErrMasterChainEmpty);
        return false;
    }
    if (FunctionalParentNameA(parent) || first->AttachmentAtom == 0 ||
        first->ClassLetter == group::kClassEsterAcid) {
        if (s.AbortFlag) return false;
        s.ParentKind = parent_kind::kFunctionalParent;
        FunctionalParentNameB(parent);
        if (first->Code == group::kFormamide || first->Code == group::kThioformamide) TrimSecondChalcogenLink();
        if (s.ParentGroups[1] && CheckUnsupportedGroup(*s.ParentGroups[1])) s.AbortFlag = 1;
        s.StageFlags[kStageChainCandidatesCut] = s.StageFlags[kStageAlphabeticOrderIgnored] = 0;
        return false;
    }
    if (IsFunctionalParentText(*first)) {
        Fail(kErrMultipleSuffixUnsupported);
        return false;
    }
    return true;
}

// A charged ring system whose charge lies outside the parent ring: the
// parent kind by the number of groups on the ring.  False (error set) when
// there is no master ring.
bool SettleChargedRingKind(const GroupRecord* first) {
    NamingState& s = St();
    if (s.HeteroGroupFlag == 0 || s.ParentKind != parent_kind::kRingWithoutGroups) return true;
    if (!s.MasterRing) { Fail(kErrMasterRingEmpty); return false; }
    for (int k = 1; k <= s.MasterRing->AtomCount && k <= kMaxRingAtoms; ++k)
        if (s.MasterRing->AtomList[k] == s.CationCentre) s.HeteroGroupFlag = 0;
    if (!s.HeteroGroupFlag) return true;
    AtomSet att;
    int k = 0;
    for (GroupRecord* g = s.GroupList; g && k < (first ? first->LocantKind : 0); g = g->next, ++k)
        att.add(g->AttachmentAtom);
    int n = 0;
    for (int i = 1; i <= s.MasterRing->AtomCount && i <= kMaxRingAtoms; ++i)
        if (att.has(s.MasterRing->AtomList[i])) ++n;
    if (n == 1) s.ParentKind = parent_kind::kRingOfSingleGroup;
    else if (n >= 2 && n <= kMaxSubstituents) s.ParentKind = parent_kind::kRingWithGroups;
    return true;
}

// The suffix groups on the parent ring.
bool PlaceSuffixGroupsOnRing(ParentAtoms& parent) {
    NamingState& s = St();
    int suffixCount = 0;
    if (!s.MasterRing) { Fail(kErrMasterRingEmpty); return false; }
    LoadRing(parent, *s.MasterRing);
    if (!ChooseSuffixGroups(parent, 0, suffixCount)) { s.AbortFlag = 1; return false; }
    s.StageFlags[kStageChainCandidatesCut] = s.StageFlags[kStageAlphabeticOrderIgnored] = 0;
    return true;
}

// Flag 1 on every chain atom bonded to an atom outside the chain and the
// suffix groups (their link atoms count as outside).
void FlagChainBranchAtoms(PathRecord& chain) {
    AtomSet set = PrincipalGroupAtoms();
    for (std::size_t x = 1; x <= chain.Atoms.size(); ++x) set.add(chain.Atoms[x]);
    chain.Flags.resize(chain.Atoms.size());
    for (std::size_t p = 1; p <= chain.Atoms.size(); ++p) {
        byte f = 0;
        for (int j = 1; j <= ModelAtoms() && !f; ++j)
            if (!set.has(j) && BondValue(chain.Atoms[p], j) != 0) f = 1;
        chain.Flags[p] = f;
    }
}

// A branched chain end outside the parent path turns the group on its
// terminal carbon into prefixes (first end, then the last while two atoms
// are left); false when that failed.
bool PrefixGroupsAtChainEnds(PathRecord& chain, const AtomSet& path, int suffixCount) {
    NamingState& s = St();
    const GroupRecord* p1 = s.ParentGroups[1];
    const bool split = chain.Atoms.size() == 2 && suffixCount == 1 && p1 && SplitsOffChainEnd(p1->Code);
    if (chain.Atoms.size() < 2 || suffixCount == 0) return true;
    if (!path.has(chain.Atoms[1]) && chain.Flags[1] == 1) {
        GroupPrefixName(chain, 1, split);
        if (s.AbortFlag) return false;
    }
    // The first end may have given its carbon away: the last end is tried
    // only while two atoms are left.
    std::size_t last = chain.Atoms.size();
    if (last >= 2 && !path.has(chain.Atoms[last]) && chain.Flags[last] == 1) {
        GroupPrefixName(chain, 0, split);
        if (s.AbortFlag) return false;
    }
    return true;
}

// A copy of the master chain, unlinked from any list; false (Fail set) when
// there is none.
bool TakeMasterChain(PathRecord& chain) {
    NamingState& s = St();
    if (!s.MasterChain) { Fail(kErrMasterChainEmpty); return false; }
    chain = *s.MasterChain;
    chain.next = nullptr;
    return true;
}

// The steps that orient a parent chain, in the order they apply; each is
// true when it left the direction open.  A step that settles fixes the
// direction; one that does not only puts the end it prefers first, and the
// prefixes' locants in name assembly may still turn the chain (a tie there
// keeps that end first).  The README's list of numbering criteria cites the
// steps in this order.
struct ChainStep {
    std::string_view routine;
    bool settles;
    bool (*apply)(PathRecord& chain, const AtomSet* groupAtoms);
};

constexpr ChainStep kChainSteps[] = {
    {"OrientChainByGroupLocants", true,
     [](PathRecord& c, const AtomSet* groupAtoms) { return !groupAtoms || OrientChainByGroupLocants(c); }},
    {"OrientChain", true,
     [](PathRecord& c, const AtomSet*) {
         return OrientChain(c, {{kOrientByBondOrders, Orders({2, 3})},
                                {kOrientByBondOrders, Orders({2})},
                                {kOrientByBondOrders, Orders({3})}});
     }},
    // The prefixes on a methanediamine's carbon sit on both of its halves:
    // they tell no direction.
    {"kOrientBySubstituents", true,
     [](PathRecord& c, const AtomSet* groupAtoms) {
         const AtomSet none;
         return St().PrincipalFlagA || OrientChainByCriterion(c, kOrientBySubstituents, groupAtoms ? *groupAtoms : none);
     }},
    {"kOrientByTemporaryBonds", false,
     [](PathRecord& c, const AtomSet* groupAtoms) {
         return !groupAtoms || OrientChainByCriterion(c, kOrientByTemporaryBonds, *groupAtoms);
     }},
    {"OrientChainByLinkedGroups", false, [](PathRecord& c, const AtomSet*) { return OrientChainByLinkedGroups(c); }},
    {"OrientChainByDescriptors", false,
     [](PathRecord& c, const AtomSet*) {
         OrientChainByDescriptors(c);
         return true;
     }},
};

// Orients a chain of two or more atoms step by step (kChainSteps) and
// stores it as the master chain; a single atom takes the path range 1.
void OrientAndStoreChain(PathRecord& chain, const AtomSet* groupAtoms) {
    NamingState& s = St();
    if (chain.Atoms.size() >= 2) {
        bool undecided = true, open = true;
        for (const ChainStep& step : kChainSteps) {
            open = step.apply(chain, groupAtoms);
            if (step.settles) undecided = open;
            if (!open) break;
        }
        // The two halves of a methanediamine's carbon are told apart by their
        // nitrogens' substituents alone: the nitrogen that carries more is N
        // (the lower locants), and only where both carry as many does the
        // alphabetical order of the prefixes choose.
        if (s.PrincipalFlagA && !open) undecided = false;
        SettleDirection(chain, undecided);
    } else {
        SetParentPathRange(1);
    }
    *s.MasterChain = chain;
    s.MasterChain->next = nullptr;
}

}  // namespace

std::vector<std::string_view> ChainOrientationSteps() {
    std::vector<std::string_view> names;
    for (const ChainStep& step : kChainSteps) names.push_back(step.routine);
    return names;
}

namespace {

// The suffix groups on the parent chain: an amine's one-carbon split, the
// branch flags, prefixes at the chain ends, a hydroperoxide's stretch, and
// the chain's orientation; the master chain takes the result.
bool PlaceSuffixGroupsOnChain(ParentAtoms& parent, const GroupRecord* first) {
    NamingState& s = St();
    int suffixCount = 0;
    PathRecord chain;
    if (!TakeMasterChain(chain)) return false;
    int parentCount = static_cast<int>(chain.Atoms.size());
    if (first && first->Code == group::kAmine) {
        if (chain.Atoms.size() == 1) {
            s.PrincipalFlagA = 1;
            if (!SplitOneCarbon(chain, parentCount)) return false;
        }
    }
    LoadPath(parent, chain.Atoms);
    if (!ChooseSuffixGroups(parent, 2, suffixCount)) { s.AbortFlag = 1; return false; }
    FlagChainBranchAtoms(chain);
    AtomSet set;
    for (std::size_t p = 1; p <= s.ParentPath.size(); ++p) set.add(s.ParentPath[p]);
    if (!PrefixGroupsAtChainEnds(chain, set, suffixCount)) return false;
    const GroupRecord* p1 = s.ParentGroups[1];
    if (p1 && p1->Code == group::kHydroperoxide && s.ParentKind == parent_kind::kChainWithGroups &&
        chain.Atoms.size() >= 2) {
        *s.MasterChain = chain;
        s.MasterChain->next = nullptr;
        CutToGroupStretch(chain, set);
    }
    OrientAndStoreChain(chain, &set);
    return true;
}

// A bare parent chain: only its orientation.
bool OrientBareChain() {
    PathRecord chain;
    if (!TakeMasterChain(chain)) return false;
    OrientAndStoreChain(chain, nullptr);
    return true;
}

void PlaceGroupsOnParent() {
    NamingState& s = St();
    ParentAtoms parent;
    GroupRecord* first = s.GroupList;
    if (!PlaceFunctionalParentGroup(parent, first)) return;
    if (!SettleChargedRingKind(first)) return;

    // The suffix groups by parent kind: on a ring, on a chain with principal
    // groups (its ends, cut and orientation), on a bare chain.
    bool haveChain = false;
    if (parent_kind::IsRingWithGroups(s.ParentKind)) {
        if (!PlaceSuffixGroupsOnRing(parent)) return;
    } else if (parent_kind::CarriesGroups(s.ParentKind)) {
        if (!PlaceSuffixGroupsOnChain(parent, first)) return;
        haveChain = true;
    } else if (s.ParentKind == parent_kind::kChainOnly) {
        if (!OrientBareChain()) return;
    } else if (s.ParentKind == parent_kind::kRingWithoutGroups) {
        s.StageFlags[kStageChainCandidatesCut] = s.StageFlags[kStageAlphabeticOrderIgnored] = 0;
    }

    // The retained-name classes of the suffix groups.
    if (parent_kind::CarriesGroups(s.ParentKind)) SuffixGroupClasses(haveChain ? s.MasterChain : nullptr);
}

}  // namespace

void AttachPrincipalGroups() {
    // The saved bonds are this component's: none is left from an earlier
    // one, and a failed attachment leaves none for a later one.
    ClearSavedBonds();
    PlaceGroupsOnParent();
    if (Aborted()) ClearSavedBonds();
}

const char* PrefixOfCarbonylWord(const char* word) {
    const char* prefix = PseudohalogenPrefix(
        word ? word : "", {"carbonyl", "thiocarbonyl", "selenocarbonyl", "tellurocarbonyl", "carbonimidoyl"});
    return prefix ? prefix : "";
}

namespace {

// The group, after the principal ones, that holds the terminal carbon t
// (not as a link atom) and may split off a chain end; nil when none does.
GroupRecord* TerminalGroup(int t) {
    NamingState& s = St();
    GroupRecord* g = s.GroupList;
    for (int k = 0; g && k < Principal(); ++k) g = g->next;
    for (; g; g = g->next)
        if (SplitsOffChainEnd(g->Code) && HasAtom(*g, t) && !IsLinkAtom(*g, t)) break;
    return g;
}

// Whether group g may be split on the carbon (n: the chain's atoms).
bool MaySplitOnCarbon(const GroupRecord& g, bool split, std::size_t n) {
    NamingState& s = St();
    bool a = split;
    if (!a) {
        if (g.Code >= group::kFirstImidicAcid && g.Code <= group::kLastImidicAcid && g.LinkAtomCount > 0) {
            for (std::size_t i = 1; i <= g.Atoms.size() && !a; ++i) {
                int x = g.Atoms[i];
                if (Element(x) != element::kNitrogen || IsLinkAtom(g, x)) continue;
                for (int l = 1; l <= g.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                    if (BondValue(x, g.LinkAtoms[l]) != 0) a = true;
            }
        } else if (g.Code == group::kCarbonimidoylHalide) {
            a = g.LinkAtomCount > 0;
        } else if (g.Code == group::kCarbonitrile || g.Code == group::kNitrileOxide) {
            a = n == 2;
        } else if (g.Code == group::kCarbaldehyde) {
            a = true;
        }
    }
    if (s.ParentGroups[1] && s.ParentGroups[1]->Code == group::kCarboxylicAcid && g.Code == group::kCarboxamide)
        a = false;
    return a;
}

// The atom of g double-bonded (or, when splitting is allowed, triple-bonded)
// to t; 0 when there is none.
int MultiplyBondedAtom(const GroupRecord& g, int t, bool a) {
    NamingState& s = St();
    int y = 0;
    for (std::size_t i = 1; i <= g.Atoms.size() && !y; ++i) {
        int x = g.Atoms[i];
        if (!InModel(x)) continue;
        byte e = s.AtomElement[x];
        int v = BondValue(t, x);
        if ((e == element::kNitrogen || element::IsChalcogen(e)) && v == 2) y = x;
        else if (a && e == element::kNitrogen && v == 3) y = x;
    }
    return y;
}

// The terminal carbon leaves the chain at its end (1: the first).
void DropChainEnd(PathRecord& chain, int end) {
    const std::size_t n = chain.Atoms.size();
    if (end == 1) {
        chain.Atoms.erase(1, 1);
        chain.Bonds.erase(1, 1);
        chain.Flags.erase(1, 1);
        if (!chain.Flags.empty()) chain.Flags[1] = 1;
    } else {
        chain.Atoms.erase(n, 1);
        if (!chain.Bonds.empty()) chain.Bonds.erase(chain.Bonds.size(), 1);
        chain.Flags.erase(n, 1);
        if (!chain.Flags.empty()) chain.Flags[chain.Flags.size()] = 1;
    }
}

// The rest of group g, without t and y, as record r on t: its atoms and links.
void RestOfGroup(const GroupRecord& g, int t, int y, GroupRecord& r) {
    r.Code = group::kPrefixOnly;
    r.LocantKind = 1;
    r.AttachmentAtom = static_cast<byte>(t);
    r.FirstAttachmentAtom = static_cast<byte>(t);
    const int firstLink = g.LinkAtomCount > 0 ? g.LinkAtoms[1] : 0;
    if (g.Code >= group::kFirstImidicAcid && g.Code <= group::kLastImidicAcid) {
        int z = 0;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            int x = g.Atoms[i];
            if (element::IsChalcogen(Element(x)) && x != t && x != y && !IsLinkAtom(g, x)) z = x;
        }
        if (z) r.Atoms.push_back(static_cast<byte>(z));
        int w = 0;
        for (int l = 1; l <= g.LinkAtomCount && l <= kMaxLinkAtoms; ++l) {
            int link = g.LinkAtoms[l];
            if (link != t && link != y && z && BondValue(z, link) != 0) w = link;
        }
        if (w) {
            r.LinkAtomCount = 1;
            r.LinkAtoms[1] = static_cast<byte>(w);
            r.Atoms.clear();
            r.Atoms.push_back(static_cast<byte>(z));
            r.Atoms.push_back(static_cast<byte>(w));
        }
    } else if (g.Code == group::kCarbonimidoylHalide) {
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            int x = g.Atoms[i];
            if (x != t && x != y && x != firstLink) r.Atoms.push_back(static_cast<byte>(x));
        }
    } else {
        r.LinkAtomCount = g.LinkAtomCount;
        for (int l = 1; l <= kMaxLinkAtoms; ++l) r.LinkAtoms[l] = g.LinkAtoms[l];
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            int x = g.Atoms[i];
            if (x != t && x != y) r.Atoms.push_back(static_cast<byte>(x));
        }
    }
}

// The prefix text of the rest record r of group g (y: the atom that stays
// with g); false (error 270) when a carbonyl halide's text has no word.
bool NameRestOfGroup(const GroupRecord& g, int y, GroupRecord& r) {
    NamingState& s = St();
    const int one = r.Atoms.size() == 1 ? Element(r.Atoms[1]) : element::kNone;
    const int ye = s.AtomElement[y];
    const int code = g.Code;
    const char* text = "";
    using namespace group;
    if (code >= kFirstCarbonAcid && code <= kLastImidicAcid && element::IsChalcogen(one)) {
        text = one == element::kOxygen     ? "%hydroxy"
               : one == element::kSulfur   ? "%mercapto"
               : one == element::kSelenium ? "%selanyl"
                                           : "%tellanyl";
    } else if ((code == kCarboperoxoicAcid || code == kCarboperoxothioicAcid) && r.Atoms.size() != 1) {
        text = g.LinkAtomCount == 0 ? "%hydroperoxy" : "%peroxy";
    } else if ((code == kCarboxylicAcid || code == kCarboximidicAcid ||
                (code == kCarbothioicAcid && ye == element::kSulfur)) &&
               r.Atoms.size() != 1) {
        text = "%oxy";
    } else if ((code == kCarbodithioicAcid || code == kCarboximidothioicAcid ||
                (code == kCarbothioicAcid && ye == element::kOxygen)) &&
               r.Atoms.size() != 1) {
        text = "%sulfanyl";
    } else if (code == kCarboximidoselenoicAcid && r.Atoms.size() != 1) {
        text = "%selanyl";
    } else if (code == kCarboximidotelluroicAcid && r.Atoms.size() != 1) {
        text = "%tellanyl";
    } else if (code >= kFirstCarbonylHalide && code <= kCarbonimidoylHalide && element::IsHalogen(one)) {
        text = one == element::kFluorine   ? "%fluoro"
               : one == element::kChlorine ? "%chloro"
               : one == element::kBromine  ? "%bromo"
                                           : "%iodo";
    } else if (code >= kFirstCarbonylHalide && code <= kCarbonimidoylHalide) {
        // The word starts two characters after the first '#'.
        std::string full = g.Text.str();
        std::size_t hash = full.find('#');
        if (hash == std::string::npos || hash + 1 >= full.size()) {
            Fail(kErrUnknownGroup);
            return false;
        }
        std::string word = hash + 2 <= full.size() ? full.substr(hash + 2) : std::string();
        text = PrefixOfCarbonylWord(word.c_str());
    } else if (code >= kFirstAmide && code <= kCarboxamidine) {
        text = "%amino";
    } else if (code >= kFirstCarbohydrazide && code <= kLastCarbohydrazide) {
        text = "%hydrazino";
        r.Code = g.Code;
        r.Variant = g.Variant;
        r.AuxAtom1 = g.AuxAtom1;
        r.AuxAtom2 = g.AuxAtom2;
    } else if (code == kCarbaldehyde) {
        text = g.LinkAtomCount > 0 ? "%oxy" : "%hydroxy";
    }
    r.Text.assign(text);
    return true;
}

// The group itself becomes the prefix on t, its atom y the imino, oxo, ...
// part.  A nitrile oxide keeps the last oxygen among its first three atoms.
void TurnGroupIntoPrefix(GroupRecord& g, int t, int y) {
    NamingState& s = St();
    int nitrileOxygen = 0;
    for (std::size_t i = 1; i <= 3 && i <= g.Atoms.size(); ++i)
        if (Element(g.Atoms[i]) == element::kOxygen) nitrileOxygen = g.Atoms[i];
    if (((g.Code >= group::kFirstImidicAcid && g.Code <= group::kLastImidicAcid) ||
         g.Code == group::kCarbonimidoylHalide) &&
        g.LinkAtomCount > 0) {
        byte link = g.LinkAtoms[1];
        g.Atoms.clear();
        g.Atoms.push_back(static_cast<byte>(y));
        g.Atoms.push_back(link);
    } else {
        g.LinkAtomCount = 0;
        g.Atoms.clear();
        g.Atoms.push_back(static_cast<byte>(y));
    }
    switch (s.AtomElement[y]) {
        case element::kNitrogen: g.Text.assign("%imino"); break;
        case element::kOxygen: g.Text.assign("%oxo"); break;
        case element::kSulfur: g.Text.assign("%thioxo"); break;
        case element::kSelenium: g.Text.assign("%selenoxo"); break;
        default: g.Text.assign("%telluroxo"); break;
    }
    if (g.Code == group::kCarbonitrile) {
        g.Text.assign("%nitrilo");
    } else if (g.Code == group::kNitrileOxide) {
        g.Text.assign("%oxynitrilo");
        if (nitrileOxygen) g.Atoms.push_back(static_cast<byte>(nitrileOxygen));
    }
    g.FirstAttachmentAtom = g.AttachmentAtom;
    g.AttachmentAtom = static_cast<byte>(t);
    g.Code = group::kPrefixOnly;
    g.Variant = 0;
    g.AuxAtom1 = 0;
    g.AuxAtom2 = 0;
}

}  // namespace

void GroupPrefixName(PathRecord& chain, int end, bool split) {
    NamingState& s = St();
    const std::size_t n = chain.Atoms.size();
    if (n == 0) return;
    const int t = end == 1 ? chain.Atoms[1] : chain.Atoms[n];
    GroupRecord* g = TerminalGroup(t);
    if (!g) return;
    const bool a = MaySplitOnCarbon(*g, split, n);
    const int y = g->Atoms.size() == 2 || a ? MultiplyBondedAtom(*g, t, a) : 0;
    // Without it the carbon leaves the chain.
    if (!y) {
        DropChainEnd(chain, end);
        return;
    }
    // The rest of a larger group becomes a record of its own.
    const bool makeR = g->Atoms.size() > 2 && BondValue(t, y) == 2;
    GroupRecord r;
    if (makeR) {
        RestOfGroup(*g, t, y, r);
        if (!NameRestOfGroup(*g, y, r)) return;
    }
    TurnGroupIntoPrefix(*g, t, y);
    if (makeR) AppendGroupRecord(s.GroupList, r);
}

}  // namespace lexorin
