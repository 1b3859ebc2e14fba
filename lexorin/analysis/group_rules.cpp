// Built-in group rules: carbodiimide and cyanamide groups, silanols,
// silanediols and silanediamines (with the Si-O-R split), the temporary
// marking of bonds between silicon and hydride groups, and the check that
// every group hangs on an atom that may carry it.
#include "lexorin/analysis/dictionary.h"
#include "lexorin/analysis/groups.h"
#include "lexorin/interface/errors.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"

namespace lexorin {

using marker::kCompoundText;
namespace hydride = group::hydride;

namespace {

bool IsSilaneGroup(const GroupRecord& g) { return g.Text[1] == hydride::kSilane; }

// The non-link atoms of g of one element, in atom order.
int NonLinkOf(const GroupRecord& g, byte element, int* out, int capacity) {
    int n = 0;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        int a = g.Atoms[i];
        if (IsLinkAtom(g, a) || Element(a) != element) continue;
        if (n < capacity) out[n] = a;
        ++n;
    }
    return n;
}

int LastNonLinkSilicon(const GroupRecord& g) {
    int si[kMaxGroupAtoms];
    int n = NonLinkOf(g, element::kSilicon, si, kMaxGroupAtoms);
    return n ? si[(n <= kMaxGroupAtoms ? n : kMaxGroupAtoms) - 1] : 0;
}

void MarkBond(int a, int b, BondCell mark) {
    if (BondCode(a, b) == 0) return;
    Bond(a, b) = Cell(mark);
    Bond(b, a) = Cell(mark);
}

// A text led by a chalcogen hydride byte (or one of the other hydroxy-like lead bytes).
bool HydroxyLikeLead(byte t) {
    return CodeIn(t, {hydride::kSulfane, hydride::kTellane, hydride::kHydroxyLikeLead9, hydride::kHydroxyLikeLead10});
}

bool HydroxyLike(const GroupRecord& g) {
    byte c = g.Code, t = g.Text[1];
    return c == group::kThiol || c == group::kSelenol || c == group::kTellurol || c == group::kHydroperoxide ||
           c == group::kHydroxyGroup192 || g.Text == "ol%hydroxy" || g.Text == "%$-oxy" || HydroxyLikeLead(t);
}

void MakeSilanol(GroupRecord& g, byte element) {
    g.Code = group::kAlcohol;
    g.Text.assign(element == element::kOxygen ? "silanol%hydroxysilanyl" : "silanethiol%mercaptosilanyl");
    g.LocantKind = 1;
    g.ClassLetter = group::kClassNone;
    GroupWork().RuleFired = true;
}

}  // namespace

void CarbodiimideRule() {
    for (GroupRecord* g = St().GroupList; g; g = g->next)
        if (g->Text == "carbodiimide%" + kCompoundText + "iminomethyleneamino") {
            g->Code = group::kIsourea;
            g->ClassLetter = group::kClassNone;
            g->LocantKind = 1;
            GroupWork().RuleFired = true;
        }
}

void CyanamideRule() {
    for (GroupRecord* g = St().GroupList; g; g = g->next)
        if (g->Text == "cyanamide%" + kCompoundText + "cyanoamino") {
            g->Code = group::kGuanidine;
            g->ClassLetter = group::kClassNone;
            g->LocantKind = 1;
            GroupWork().RuleFired = true;
        }
}

void SilanolRule(byte element) {
    for (GroupRecord* g = St().GroupList; g; g = g->next) {
        if (!IsSilaneGroup(*g)) continue;
        int atoms[kMaxGroupAtoms];
        int n = NonLinkOf(*g, element, atoms, kMaxGroupAtoms);
        if (n == 0) continue;
        bool bound = false;
        for (int i = 0; i < n && i < kMaxGroupAtoms; ++i)
            for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                if (AtomBonded(atoms[i], g->LinkAtoms[l])) bound = true;
        if (!bound) MakeSilanol(*g, element);
    }
}

void SilanediolRule(byte element) {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    bool split = false;
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        if (!IsSilaneGroup(*g)) continue;
        int e[kMaxGroupAtoms];
        if (NonLinkOf(*g, element, e, kMaxGroupAtoms) != 2) continue;
        int bonds[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                if (AtomBonded(e[k], g->LinkAtoms[l])) ++bonds[k];
            if (AtomBonded(e[k], g->AttachmentAtom)) ++bonds[k];
        }
        int f = 2 - bonds[0] - bonds[1];
        if (f == 2) {
            g->Code = group::kAlcohol;
            g->Text.assign(element == element::kOxygen ? "silanediol%dihydroxysilanyl"
                                                       : "silanedithiol%dimercaptosilanyl");
            g->LocantKind = 1;
            g->ClassLetter = group::kClassNone;
            w.RuleFired = true;
            continue;
        }
        if (f != 1) continue;
        // One free, one bound: the bound atom and its partner become an oxy
        // (sulfanyl) group on the silicon.
        w.RuleFired = true;
        split = true;
        const int freeAtom = bonds[0] == 0 ? e[0] : e[1];
        const int boundAtom = bonds[0] == 0 ? e[1] : e[0];
        const int silicon = LastNonLinkSilicon(*g);
        int partner = 0;
        for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l)
            if (AtomBonded(boundAtom, g->LinkAtoms[l])) partner = g->LinkAtoms[l];
        GroupRecord& n = w.Buffer;
        n = GroupRecord{};
        if (partner) {
            GroupRecord copy = *g;
            g->LinkAtomCount = 0;
            for (int l = 1; l <= kMaxLinkAtoms; ++l) g->LinkAtoms[l] = 0;
            for (int l = 1; l <= copy.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                if (copy.LinkAtoms[l] != partner) AddLinkAtom(*g, copy.LinkAtoms[l]);
        } else {
            partner = g->AttachmentAtom;
            g->AttachmentAtom = static_cast<byte>(boundAtom);
        }
        n.Code = group::kPrefixOnly;
        n.Variant = 0;
        n.LocantKind = 1;
        n.Text.assign(element == element::kOxygen ? "%oxy" : "%sulfanyl");
        n.AttachmentAtom = static_cast<byte>(silicon);
        n.FirstAttachmentAtom = n.AttachmentAtom;
        AddGroupAtom(n, boundAtom);
        if (partner) {
            AddGroupAtom(n, partner);
            AddLinkAtom(n, partner);
        }
        MarkBond(silicon, boundAtom, BondCell::kHiddenSingleOther);
        AppendGroupRecord(s.GroupList, n);
        MakeSilanol(*g, element);
        GroupRecord copy = *g;
        g->Atoms.clear();
        AddGroupAtom(*g, silicon);
        AddGroupAtom(*g, freeAtom);
        AddGroupAtom(*g, boundAtom);
        g->LinkAtomCount = 0;
        for (int l = 1; l <= kMaxLinkAtoms; ++l) g->LinkAtoms[l] = 0;
        AddLinkAtom(*g, boundAtom);
        for (int l = 1; l <= copy.LinkAtomCount && l <= kMaxLinkAtoms; ++l) {
            AddGroupAtom(*g, copy.LinkAtoms[l]);
            AddLinkAtom(*g, copy.LinkAtoms[l]);
        }
    }
    if (split) SilanolRule(element);
}

void SilanediamineRule() {
    for (GroupRecord* g = St().GroupList; g; g = g->next) {
        if (!IsSilaneGroup(*g)) continue;
        int n[kMaxGroupAtoms];
        if (NonLinkOf(*g, element::kNitrogen, n, kMaxGroupAtoms) == 0) continue;
        g->Code = group::kAlcohol;
        g->Text.assign("silanediamine%diaminosilanyl");
        g->ClassLetter = group::kClassNone;
        GroupWork().RuleFired = true;
        OrderNitrogenPair(*g);
    }
}

void MarkSiliconBonds() {
    NamingState& s = St();
    AtomSet& silicon = Dict().MatchedAtoms;
    silicon.clear();
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        if (!IsSilaneGroup(*g)) continue;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (!IsLinkAtom(*g, a) && Element(a) == element::kSilicon) silicon.add(static_cast<unsigned>(a));
        }
    }
    if (silicon.empty()) return;
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        byte t = g->Text[1];
        if (!(g->Code == group::kAmine || g->Code == group::kYlideneImine || t == hydride::kPhosphane ||
              t == hydride::kArsane || t == hydride::kStibane || t == hydride::kBismuthane || t == hydride::kBorane))
            continue;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (IsLinkAtom(*g, a)) continue;
            for (int b = silicon.next(0); b > 0; b = silicon.next(b)) {
                byte c = BondCode(a, b);
                if (c == Cell(BondCell::kSingle)) MarkBond(a, b, BondCell::kHiddenSingle);
                else if (c == Cell(BondCell::kDouble)) MarkBond(a, b, BondCell::kHiddenDouble);
            }
        }
    }
}

void CollectHydroxyAtoms() {
    GroupWorkState& w = GroupWork();
    for (GroupRecord* g = St().GroupList; g; g = g->next) {
        if (!HydroxyLike(*g)) continue;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i)
            if (!IsLinkAtom(*g, g->Atoms[i])) w.HydroxyAtoms.add(g->Atoms[i]);
    }
}

namespace {

bool OxyPrefix(const GroupRecord& g) { return g.Code == group::kPrefixOnly && g.Text == "%oxy"; }

// A nitroso, nitro, cyano or halogen group on the nitrogen of another group
// (an N-nitroso or N-nitro amine, amide or urea, a nitro- or cyanoguanidine,
// an N-bromo amide, an N,N-dichloro sulfonamide), or a hydroxy or alkoxy
// group on a nitrogen of a urea (hydroxyureas, N-methoxy ureas), or a
// sulfamoyl group on an amidine nitrogen (N-sulfamoyl amidines), or a
// phosphono group on a guanidine nitrogen (N-phosphono guanidines): the
// nitrogen belongs to that group, which names the small group as its
// substituent.
bool PrefixOnGroupNitrogen(const GroupRecord& small) {
    const int n = small.AttachmentAtom;
    const auto& t = small.Text;
    const bool prefix = small.Code == group::kPrefixOnly &&
                        (t == "%nitroso" || t == "%nitro" || t == "%fluoro" || t == "%chloro" ||
                         t == "%bromo" || t == "%iodo");
    const bool cyano = small.Code == group::kCarbonitrile && t == "carbonitrile%cyano";
    const bool oxygen = (small.Code == group::kAlcohol && t == "ol%hydroxy") || OxyPrefix(small);
    const bool sulfamoyl = small.Code == group::kSulfonamide && t == "sulfonic acid?sulfamoyl";
    // A phosphono group below a senior group (creatine phosphate).
    const bool phosphono = small.Code == group::kPhosphonicAcid && t == "phosphonic acid%phosphono" &&
                           &small != St().GroupList;
    if (!(prefix || cyano || oxygen || sulfamoyl || phosphono) || Element(n) != element::kNitrogen) return false;
    for (const GroupRecord* r = St().GroupList; r; r = r->next)
        if (r != &small && HasAtom(*r, n) && !IsLinkAtom(*r, n) &&
            (!oxygen || CodeIn(r->Code, {group::kFirstUreaFamily, group::kLastUreaFamily})) &&
            (!sulfamoyl || r->Code == group::kCarboxamidine) && (!phosphono || r->Code == group::kGuanidine))
            return true;
    return false;
}

// The nitrogen of such a small group as a link or attachment atom of the
// group it hangs on.
bool PrefixOnGroupNitrogenLink(const GroupRecord& g, int link) {
    for (const GroupRecord* r = St().GroupList; r; r = r->next)
        if (r != &g && HasAtom(*r, link) && !IsLinkAtom(*r, link) && PrefixOnGroupNitrogen(*r) &&
            HasAtom(g, r->AttachmentAtom) && !IsLinkAtom(g, r->AttachmentAtom))
            return true;
    return false;
}

// A sulfonyl prefix on a nitrogen of a urea (a sulfonylurea): the urea is
// the parent and names the sulfonyl group as the substituent of that
// nitrogen ("1-butyl-3-(toluene-4-sulfonyl)-urea").  The sulfonyl record's
// link and the urea's link meet on the two atoms of that one bond.
bool SulfonylPrefix(const GroupRecord& g) {
    return g.Code == group::kPrefixOnly && g.Text == "#" + marker::kCompoundText + "sulfonyl";
}

// Only a principal urea takes a sulfonyl group: as a prefix (ureido) the
// urea would hang below the sulfonyl prefix, which has no form that names
// it ("ureidosulfonyl").
bool UreaFamily(const GroupRecord& r, bool principal) {
    return CodeIn(r.Code, {group::kFirstUreaFamily, group::kLastUreaFamily}) &&
           (!principal || r.Code == St().GroupList->Code);
}

bool UreaNitrogen(int n, bool principal) {
    if (Element(n) != element::kNitrogen) return false;
    for (const GroupRecord* r = St().GroupList; r; r = r->next)
        if (UreaFamily(*r, principal) && HasAtom(*r, n) && !IsLinkAtom(*r, n)) return true;
    return false;
}

// The link of group g at atom `link` is the sulfonyl-to-urea bond, seen from
// either side, or an oxy group matched from its far side whose link is the
// urea nitrogen (an N-alkoxy urea).
bool UreaNitrogenLink(const GroupRecord& g, int link) {
    if (SulfonylPrefix(g)) return UreaNitrogen(link, true);
    if (OxyPrefix(g)) return UreaNitrogen(link, false);
    // Two ureas whose nitrogens are joined by a double bond (an
    // azodicarboxamide): the principal one names the other as its
    // carbamoylimino substituent.
    if (UreaFamily(g, false) && UreaNitrogen(link, false))
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
            if (!IsLinkAtom(g, g.Atoms[i]) && BondCode(link, g.Atoms[i]) == Cell(BondCell::kDouble)) return true;
    for (const GroupRecord* r = St().GroupList; r; r = r->next)
        if (r != &g && UreaFamily(g, SulfonylPrefix(*r)) && (SulfonylPrefix(*r) || OxyPrefix(*r)) &&
            HasAtom(*r, link) && !IsLinkAtom(*r, link))
            for (int l = 1; l <= r->LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                if (HasAtom(g, r->LinkAtoms[l]) && !IsLinkAtom(g, r->LinkAtoms[l])) return true;
    return false;
}

// The ester oxygen of group g bonded to `link`, a nitrogen doubly bonded to
// a carbon (an ester of an oxime, "... acid (propan-2-ylideneamino) ester").
bool OximeEsterLink(const GroupRecord& g, int link) {
    if (Element(link) != element::kNitrogen) return false;
    bool ylidene = false;
    for (int b = 1; b <= St().AtomCount && b <= kMaxAtoms; ++b)
        if (Element(b) == element::kCarbon && BondCode(link, b) == Cell(BondCell::kDouble)) ylidene = true;
    if (!ylidene) return false;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
        if (Element(g.Atoms[i]) == element::kOxygen && !IsLinkAtom(g, g.Atoms[i]) &&
            BondCode(link, g.Atoms[i]) == Cell(BondCell::kSingle))
            return true;
    return false;
}

// The imine of such an oxime ester, matched with the ester oxygen as its
// attachment or link atom.
bool OximeEsterImine(const GroupRecord& g, int o) {
    if (!(g.Code == group::kAmine && g.Text == "imine!imino") || Element(o) != element::kOxygen) return false;
    for (const GroupRecord* r = St().GroupList; r; r = r->next)
        if (r != &g && HasAtom(*r, o) && !IsLinkAtom(*r, o) && g.Atoms.size() >= 1 && OximeEsterLink(*r, g.Atoms[1]))
            return true;
    return false;
}

// An amine nitrogen and the nitrogen of a hydroxylamine bonded to each other
// (the N-amino-N-nitroso hydroxylamines of diazeniumdiolates): the
// hydroxylamine names the amine as its amino substituent.  Likewise an amine
// nitrogen on a diazene nitrogen (a triazene): the two name each other as
// "diazenyl" on the amine or "amino" on the azo group.
bool AminoHydroxylamineLink(const GroupRecord& g, int link) {
    int other = 0;
    if (g.Code == group::kHydroxylamine || g.Code == group::kDiazene) other = group::kAmine;
    else if (g.Code == group::kAmine) other = group::kHydroxylamine;
    if (!other || Element(link) != element::kNitrogen) return false;
    for (const GroupRecord* r = St().GroupList; r; r = r->next)
        if (r != &g && (r->Code == other || (g.Code == group::kAmine && r->Code == group::kDiazene)) &&
            HasAtom(*r, link) && !IsLinkAtom(*r, link))
            return true;
    return false;
}

// A phosphoryl prefix on the nitrogen of a carbamic acid (an
// N-phosphoryl carbamate): the carbamic acid names it as its substituent,
// seen from the carbamic acid (its attachment atom is the phosphorus) or
// from the phosphoryl group (its link is the nitrogen).
bool PhosphorylOnCarbamicNitrogen(const GroupRecord& g, int atom) {
    const bool phosphoryl = g.Code == group::kPrefixOnly && g.Text == "%phosphoryl";
    if (!phosphoryl && g.Code != group::kCarbamicAcid) return false;
    for (const GroupRecord* r = St().GroupList; r; r = r->next) {
        if (r == &g || !HasAtom(*r, atom) || IsLinkAtom(*r, atom)) continue;
        if (phosphoryl && r->Code == group::kCarbamicAcid && Element(atom) == element::kNitrogen) return true;
        if (!phosphoryl && r->Code == group::kPrefixOnly && r->Text == "%phosphoryl" &&
            Element(atom) == element::kPhosphorus)
            return true;
    }
    return false;
}

}  // namespace

bool CheckGroupAttachment(const GroupRecord& g) {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    const AtomSet& silicon = Dict().MatchedAtoms;
    auto bondToGroup = [&](int a, BondCell cell) {
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
            if (BondCode(a, g.Atoms[i]) == Cell(cell)) return true;
        return false;
    };
    auto siliconExemption = [&](int a) {
        byte t = g.Text[1];
        if (!(CodeIn(t, {hydride::kFirstSilicon, hydride::kLastSilicon}) || g.Code == group::kAlcohol) ||
            !element::IsHalogen(Element(a)))
            return false;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
            if (Element(g.Atoms[i]) == element::kSilicon && AtomBonded(a, g.Atoms[i])) return true;
        return false;
    };
    auto commonExemption = [&](int a) {
        return siliconExemption(a) ||
               (!silicon.empty() &&
                (bondToGroup(a, BondCell::kHiddenDouble) || bondToGroup(a, BondCell::kHiddenSingle))) ||
               bondToGroup(a, BondCell::kHiddenSingleOther);
    };
    auto candidate = [&](int a) {
        return a >= 1 && a <= s.AtomCount && !s.RingAtomSet.has(static_cast<unsigned>(a)) &&
               Element(a) != element::kCarbon;
    };
    int offender = 0;
    const int a = g.AttachmentAtom;
    if (candidate(a)) {
        bool exempt =
            commonExemption(a) ||
            (Element(a) == element::kSilicon && g.Atoms.size() == 1 && element::IsHalogen(Element(g.Atoms[1]))) ||
            (w.AmideNitrogens.has(static_cast<unsigned>(a)) && HydroxyLike(g)) || PrefixOnGroupNitrogen(g) ||
            OximeEsterImine(g, a) || AminoHydroxylamineLink(g, a) ||
            PrefixOnGroupNitrogenLink(g, a) || PhosphorylOnCarbamicNitrogen(g, a);
        if (!exempt) offender = a;
    }
    for (int l = 1; !offender && l <= g.LinkAtomCount && l <= kMaxLinkAtoms; ++l) {
        const int link = g.LinkAtoms[l];
        if (!candidate(link)) continue;
        const byte t = g.Text[1];
        bool exempt =
            commonExemption(link) ||
            ((CodeIn(g.Code, {group::kFirstImidicAcid, group::kLastImidicAcid}) || g.Code == group::kCarboxamidine ||
              g.Code == group::kFormamidine) &&
             !w.AmideNitrogens.empty() && w.HydroxyAtoms.has(static_cast<unsigned>(link))) ||
            (!w.HydroxyAtoms.empty() && (g.Text == "%$-oxy" || HydroxyLikeLead(t)) &&
             w.AmideNitrogens.has(static_cast<unsigned>(link))) ||
            PrefixOnGroupNitrogenLink(g, link) || UreaNitrogenLink(g, link) || OximeEsterLink(g, link) ||
            OximeEsterImine(g, link) || AminoHydroxylamineLink(g, link) || PhosphorylOnCarbamicNitrogen(g, link);
        if (!exempt) offender = link;
    }
    if (!offender && g.Code == group::kCarbonimidoylHalide && bondToGroup(a, BondCell::kDouble)) offender = a;
    if (offender) {
        Fail(kErrUnknownGroup);
        return true;
    }
    if (CodeIn(g.Text[1], {group::lead::kFirstCharged, group::lead::kLastCharged})) {
        Fail(kErrValency);
        return true;
    }
    return false;
}

}  // namespace lexorin
