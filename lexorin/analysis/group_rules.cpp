// Built-in group rules: carbodiimide and cyanamide groups, silanols,
// silanediols and silanediamines (with the Si-O-R split), the temporary
// marking of bonds between silicon and hydride groups, and the check that
// every group hangs on an atom that may carry it.
#include "lexorin/analysis/dictionary.h"
#include "lexorin/analysis/groups.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"

namespace lexorin {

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
        if (g->Text == marker::Joined("carbodiimide%", marker::kFlagCompound, "iminomethyleneamino")) {
            g->Code = group::kIsourea;
            g->ClassLetter = group::kClassNone;
            g->LocantKind = 1;
            GroupWork().RuleFired = true;
        }
}

void CyanamideRule() {
    for (GroupRecord* g = St().GroupList; g; g = g->next)
        if (g->Text == marker::Joined("cyanamide%", marker::kFlagCompound, "cyanoamino")) {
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

// The prefix text of a carboxylic acid ester that gave up its seniority to
// the urea-family group on whose nitrogen it hangs: the ester's variant and
// code bytes, which name it "methoxycarbonyl", before the prefix word.
std::string UreaNitrogenEsterText() {
    constexpr byte kEsterVariant = 2;  // the variant of a group with an ester part
    return "%" + marker::Text(kEsterVariant) + marker::Text(group::kCarboxylicAcid) + "carboxy";
}

// The groups that name a carboxylic acid ester on one of their own nitrogens
// as that nitrogen's prefix: the urea family, and the carbazic acids, whose
// far nitrogen carries it ("N'-methoxycarbonyl-carbazic acid methyl ester").
bool NamesEsterOnItsNitrogen(int code) {
    using namespace group;
    return CodeIn(code, {{kFirstUreaFamily, kLastUreaFamily},
                         {kCarbazicAcid, kCarbazicAcid},
                         {kThiocarbazicAcid, kThiocarbazicAcid},
                         {kSelenocarbazicAcid, kSelenocarbazicAcid},
                         {kTellurocarbazicAcid, kTellurocarbazicAcid},
                         {kDithiocarbazicAcid, kDithiocarbazicAcid}});
}

// A nitroso, nitro, cyano or halogen group on the nitrogen of another group
// (an N-nitroso or N-nitro amine, amide or urea, a nitro- or cyanoguanidine,
// an N-bromo amide, an N,N-dichloro sulfonamide), or a hydroxy or alkoxy
// group on a nitrogen of a urea (hydroxyureas, N-methoxy ureas), or a
// sulfamoyl group on an amidine nitrogen (N-sulfamoyl amidines), an ester
// that gave up its seniority on a urea or carbazic acid nitrogen, or a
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
    const bool ester = small.Code == group::kPrefixOnly && t == UreaNitrogenEsterText();
    // A phosphono group below a senior group (creatine phosphate).
    const bool phosphono = small.Code == group::kPhosphonicAcid && t == "phosphonic acid%phosphono" &&
                           &small != St().GroupList;
    if (!(prefix || cyano || oxygen || sulfamoyl || ester || phosphono) || Element(n) != element::kNitrogen)
        return false;
    for (const GroupRecord* r = St().GroupList; r; r = r->next)
        if (r != &small && HasAtom(*r, n) && !IsLinkAtom(*r, n) &&
            (!oxygen || CodeIn(r->Code, {group::kFirstUreaFamily, group::kLastUreaFamily})) &&
            (!ester || NamesEsterOnItsNitrogen(r->Code)) &&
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
    return g.Code == group::kPrefixOnly && g.Text == marker::Joined("#", marker::kFlagCompound, "sulfonyl");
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

// Two groups that meet on one single bond, each holding its own end atom
// and the other's as its link or attachment atom, seen from group g at
// `link`: true when `link` is a non-link atom of a group `other` accepts and
// one of g's own atoms bonded to it is other's link or attachment atom.
template <class Pred>
bool JoinedOnSingleBond(const GroupRecord& g, int link, Pred other) {
    for (const GroupRecord* r = St().GroupList; r; r = r->next) {
        if (r == &g || !other(*r) || !HasAtom(*r, link) || IsLinkAtom(*r, link)) continue;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            const int a = g.Atoms[i];
            if (!IsLinkAtom(g, a) && BondCode(a, link) == Cell(BondCell::kSingle) &&
                (IsLinkAtom(*r, a) || r->AttachmentAtom == a))
                return true;
        }
    }
    return false;
}

bool HydridePrefix(const GroupRecord& r, byte hydride) {
    return r.Code == group::kPrefixOnly && r.Text.size() >= 1 && r.Text[1] == hydride;
}

bool PhosphorylPrefix(const GroupRecord& r) { return r.Code == group::kPrefixOnly && r.Text == "%phosphoryl"; }

bool AmineGroup(const GroupRecord& r) { return r.Code == group::kAmine && r.Text == "amine!amino"; }

bool AcidGroup(const GroupRecord& r) { return CodeIn(r.Code, {group::kFirstAcid, group::kLastAcid}); }

bool CarbamicAcid(const GroupRecord& r) { return r.Code == group::kCarbamicAcid; }

// The amino group at `n` hangs on an ester chalcogen of acid group g (an
// O- or S-amino ester, "benzoic acid amino ester").
bool AminoEsterChalcogen(const GroupRecord& g, int n) {
    for (const GroupRecord* r = St().GroupList; r; r = r->next) {
        if (!AmineGroup(*r) || !HasAtom(*r, n) || IsLinkAtom(*r, n)) continue;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            const int c = g.Atoms[i];
            if (element::IsChalcogen(Element(c)) && !IsLinkAtom(g, c) && BondCode(n, c) == Cell(BondCell::kSingle) &&
                (IsLinkAtom(*r, c) || r->AttachmentAtom == c))
                return true;
        }
    }
    return false;
}

// An arsanyl prefix and a sulfanyl prefix on one As-S bond (an arsonous
// acid dithioester, As(SR)2): the arsanyl group names the sulfanyl groups
// as its substituents.  An amino group and a phosphoryl prefix on one N-P
// bond (a phosphinic amide below a senior group): the amino group names the
// phosphoryl group, "[benzyl-(methyl-phenyl-phosphoryl)-amino]"; so does a
// carbamic acid whose nitrogen carries it (an N-phosphoryl carbamate).
bool HeteroPrefixPairLink(const GroupRecord& g, int link) {
    const auto arsanyl = [](const GroupRecord& r) { return HydridePrefix(r, group::hydride::kArsane); };
    const auto sulfanyl = [](const GroupRecord& r) { return HydridePrefix(r, group::hydride::kSulfane); };
    if (arsanyl(g)) return JoinedOnSingleBond(g, link, sulfanyl);
    if (sulfanyl(g)) return JoinedOnSingleBond(g, link, arsanyl);
    if (AmineGroup(g))
        return JoinedOnSingleBond(g, link, PhosphorylPrefix) ||
               (element::IsChalcogen(Element(link)) && JoinedOnSingleBond(g, link, AcidGroup));
    if (AcidGroup(g))
        return (Element(link) == element::kNitrogen && AminoEsterChalcogen(g, link)) ||
               (CarbamicAcid(g) && JoinedOnSingleBond(g, link, PhosphorylPrefix));
    if (PhosphorylPrefix(g)) return JoinedOnSingleBond(g, link, AmineGroup) || JoinedOnSingleBond(g, link, CarbamicAcid);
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

// The carbamoyl prefix that a sulfonylurea below a senior group leaves on
// the nitrogen of its sulfamoyl group.
bool CarbamoylPrefix(const GroupRecord& g) { return g.Code == group::kPrefixOnly && g.Text == "%carbamoyl"; }

// That carbamoyl prefix hangs on the nitrogen of a sulfamoyl group whose
// link is the carbamoyl carbon: the sulfamoyl group names it as the
// substituent of its nitrogen.
bool CarbamoylOnSulfamoylNitrogen(const GroupRecord& g) {
    if (!CarbamoylPrefix(g) || Element(g.AttachmentAtom) != element::kNitrogen) return false;
    for (const GroupRecord* r = St().GroupList; r; r = r->next)
        if (r->Code == group::kSulfonamide && HasAtom(*r, g.AttachmentAtom) && !IsLinkAtom(*r, g.AttachmentAtom))
            for (int l = 1; l <= r->LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                if (HasAtom(g, r->LinkAtoms[l]) && !IsLinkAtom(g, r->LinkAtoms[l])) return true;
    return false;
}

// The sulfamoyl and carbamoyl groups of one sulfonylurea whose urea is not
// the principal group, made from its sulfonyl prefix s and its urea u.
// False (nothing changed) when the urea nitrogen on the sulfur carries
// anything else, which the sulfamoyl prefix would not place.
bool SplitSulfonylUrea(const GroupRecord& s, const GroupRecord& u, GroupRecord& sulfamoyl, GroupRecord& carbamoyl) {
    const int near = s.LinkAtoms[1];
    int sulfur = 0, oxygen = 0, carbon = 0, far = 0;
    for (std::size_t i = 1; i <= s.Atoms.size(); ++i)
        if (Element(s.Atoms[i]) == element::kSulfur && !IsLinkAtom(s, s.Atoms[i])) sulfur = s.Atoms[i];
    for (std::size_t i = 1; i <= u.Atoms.size(); ++i) {
        const int a = u.Atoms[i];
        if (IsLinkAtom(u, a)) {
            if (AtomBonded(a, near) && a != sulfur) return false;
            continue;
        }
        if (Element(a) == element::kOxygen) oxygen = a;
        else if (Element(a) == element::kCarbon) carbon = a;
        else if (Element(a) == element::kNitrogen && a != near) far = a;
    }
    if (!sulfur || !oxygen || !carbon || !far) return false;

    sulfamoyl = GroupRecord{};
    sulfamoyl.Code = group::kSulfonamide;
    sulfamoyl.Variant = 3;  // the chalcogen-designated form of a sulfonamide with link atoms
    sulfamoyl.LocantKind = 1;
    for (std::size_t i = 1; i <= s.Atoms.size(); ++i)
        if (!IsLinkAtom(s, s.Atoms[i])) sulfamoyl.Atoms.push_back(s.Atoms[i]);
    sulfamoyl.Atoms.push_back(static_cast<byte>(near));
    sulfamoyl.Atoms.push_back(static_cast<byte>(carbon));
    sulfamoyl.AttachmentAtom = sulfamoyl.FirstAttachmentAtom = s.AttachmentAtom;
    sulfamoyl.LinkAtomCount = 1;
    sulfamoyl.LinkAtoms[1] = static_cast<byte>(carbon);
    sulfamoyl.Text.assign("sulfonic acid?sulfamoyl");

    carbamoyl = GroupRecord{};
    carbamoyl.Code = group::kPrefixOnly;
    carbamoyl.LocantKind = 1;
    carbamoyl.Atoms.push_back(static_cast<byte>(oxygen));
    carbamoyl.Atoms.push_back(static_cast<byte>(carbon));
    carbamoyl.Atoms.push_back(static_cast<byte>(far));
    for (int l = 1; l <= u.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
        if (AtomBonded(u.LinkAtoms[l], far)) {
            carbamoyl.Atoms.push_back(u.LinkAtoms[l]);
            carbamoyl.LinkAtoms[++carbamoyl.LinkAtomCount] = u.LinkAtoms[l];
        }
    carbamoyl.AttachmentAtom = carbamoyl.FirstAttachmentAtom = static_cast<byte>(near);
    carbamoyl.Text.assign("%carbamoyl");
    return true;
}

}  // namespace

void SulfonylUreasBelowSeniorGroup() {
    NamingState& s = St();
    const GroupRecord* principal = s.GroupList;
    // The sulfamoyl group takes its place among the numbered groups after the
    // principal group, which must stay senior to it.
    if (!principal || !CodeIn(principal->Code, {group::kFirstAcid, group::kCarboxamidine})) return;
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        if (!SulfonylPrefix(*g) || g->LinkAtomCount != 1) continue;
        const int near = g->LinkAtoms[1];
        if (Element(near) != element::kNitrogen) continue;
        GroupRecord* urea = nullptr;
        for (GroupRecord* r = s.GroupList; r; r = r->next)
            if (r != principal && r->Code == group::kUrea && r->Text == "urea%ureido" && HasAtom(*r, near) &&
                !IsLinkAtom(*r, near))
                urea = r;
        if (!urea) continue;
        GroupRecord sulfamoyl, carbamoyl;
        if (!SplitSulfonylUrea(*g, *urea, sulfamoyl, carbamoyl)) continue;
        // The new list: the sulfamoyl group before the first group junior to
        // it, the carbamoyl prefix in the sulfonyl prefix's place, the urea gone.
        GroupRecord* list = nullptr;
        bool placed = false;
        for (GroupRecord* r = s.GroupList; r; r = r->next) {
            if (r == urea) continue;
            if (!placed && r != principal &&
                (r->Code > group::kSulfonamide || r->Code == group::kPrefixOnly)) {
                AppendGroupRecord(list, sulfamoyl);
                placed = true;
            }
            if (r == g) AppendGroupRecord(list, carbamoyl);
            else AppendGroupRecord(list, *r);
        }
        if (!placed) AppendGroupRecord(list, sulfamoyl);
        FreeList(s.GroupList);
        s.GroupList = list;
        return SulfonylUreasBelowSeniorGroup();
    }
}

namespace {

// The parts of a carboxy-like group: its carbon, the oxygen doubly bonded
// to it and the oxygen singly bonded to it, among the group's own atoms.
struct CarboxyParts {
    int carbon = 0, doubly = 0, singly = 0;
};

CarboxyParts CarboxyOf(const GroupRecord& g) {
    CarboxyParts p;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
        if (!IsLinkAtom(g, g.Atoms[i]) && Element(g.Atoms[i]) == element::kCarbon) p.carbon = g.Atoms[i];
    for (std::size_t i = 1; i <= g.Atoms.size() && p.carbon; ++i) {
        const int a = g.Atoms[i];
        if (IsLinkAtom(g, a) || Element(a) != element::kOxygen) continue;
        if (BondCode(a, p.carbon) == 2) p.doubly = a;
        else if (BondCode(a, p.carbon) == 1) p.singly = a;
    }
    return p;
}

// A free carboxy group on a nitrogen of a carbazic acid ester
// (HO-CO-NH-NH-CO-OR): the scan gave the carbazic acid its esterified end
// only by the atom order, and the free acid on its nitrogen is a group that
// no parent carries.  The carbazic acid takes the free end instead and its
// ester part becomes an ester on that nitrogen, as when the structure is
// drawn the other way round.  False (both records unchanged) for any other
// pair.
bool CarbazicAcidAtFreeEnd(GroupRecord& carbazic, GroupRecord& acid) {
    if (carbazic.Code != group::kCarbazicAcid || acid.Code != group::kCarboxylicAcid || acid.Variant != 0 ||
        acid.LinkAtomCount != 0 || acid.Atoms.size() != 3)
        return false;
    const int on = acid.AttachmentAtom;
    if (Element(on) != element::kNitrogen || !HasAtom(carbazic, on) || IsLinkAtom(carbazic, on)) return false;
    const CarboxyParts freeEnd = CarboxyOf(acid), ownEnd = CarboxyOf(carbazic);
    if (!freeEnd.carbon || !freeEnd.doubly || !freeEnd.singly || BondCode(freeEnd.carbon, on) != 1) return false;
    if (!ownEnd.carbon || !ownEnd.doubly || !ownEnd.singly) return false;
    int alcohol = 0, near = 0, far = 0;
    for (int l = 1; l <= carbazic.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
        if (AtomBonded(carbazic.LinkAtoms[l], ownEnd.singly)) alcohol = carbazic.LinkAtoms[l];
    for (std::size_t i = 1; i <= carbazic.Atoms.size(); ++i) {
        const int a = carbazic.Atoms[i];
        if (IsLinkAtom(carbazic, a) || Element(a) != element::kNitrogen) continue;
        if (BondCode(a, ownEnd.carbon) == 1) near = a;
        else far = a;
    }
    if (!alcohol || !near || !far || (on != near && on != far)) return false;
    // The carbazic acid on the free end: the nitrogen on its new carbon
    // first, the atoms that hang on its nitrogens (the old carbon among them)
    // as its links, the last of them on the other nitrogen its attachment.
    const int other = on == near ? far : near;
    PString<kMaxLinkAtoms> outer;
    bool fits = true;
    auto addOuter = [&](int a) {
        if (a && a != freeEnd.carbon && a != alcohol) fits = outer.push_back(static_cast<byte>(a)) && fits;
    };
    for (int l = 1; l <= carbazic.LinkAtomCount && l <= kMaxLinkAtoms; ++l) addOuter(carbazic.LinkAtoms[l]);
    addOuter(carbazic.AttachmentAtom);
    addOuter(ownEnd.carbon);
    int attachment = 0;
    for (std::size_t i = 1; i <= outer.size(); ++i)
        if (AtomBonded(outer[i], other)) attachment = outer[i];
    GroupRecord turned = carbazic;
    turned.Atoms.clear();
    for (int a : {on, other, freeEnd.doubly, freeEnd.carbon, freeEnd.singly})
        fits = turned.Atoms.push_back(static_cast<byte>(a)) && fits;
    turned.LinkAtomCount = 0;
    for (int i = 1; i <= kMaxLinkAtoms; ++i) turned.LinkAtoms[i] = 0;
    for (std::size_t i = 1; i <= outer.size(); ++i) {
        if (outer[i] == attachment) continue;
        fits = turned.Atoms.push_back(outer[i]) && fits;
        turned.LinkAtoms[++turned.LinkAtomCount] = outer[i];
    }
    if (!fits) return false;
    turned.AttachmentAtom = turned.FirstAttachmentAtom = static_cast<byte>(attachment);
    turned.AuxAtom1 = turned.AuxAtom2 = 0;
    turned.Variant = 0;
    // The old end: a carboxylic acid ester on the nitrogen of its carbon.
    GroupRecord ester = acid;
    ester.Atoms.clear();
    for (int a : {ownEnd.doubly, ownEnd.carbon, ownEnd.singly, alcohol})
        fits = ester.Atoms.push_back(static_cast<byte>(a)) && fits;
    if (!fits) return false;
    ester.LinkAtomCount = 1;
    for (int i = 1; i <= kMaxLinkAtoms; ++i) ester.LinkAtoms[i] = 0;
    ester.LinkAtoms[1] = static_cast<byte>(alcohol);
    ester.AttachmentAtom = ester.FirstAttachmentAtom = static_cast<byte>(near);
    ester.Variant = 2;
    ester.AuxAtom1 = ester.AuxAtom2 = 0;
    GroupRecord* const carbazicNext = carbazic.next;
    GroupRecord* const acidNext = acid.next;
    carbazic = turned;
    carbazic.next = carbazicNext;
    acid = ester;
    acid.next = acidNext;
    return true;
}

}  // namespace

bool IsEsterOnGroupNitrogen(const GroupRecord& g) {
    return g.Code == group::kPrefixOnly && g.Text == UreaNitrogenEsterText();
}

void EstersOnUreaNitrogens(GroupRecord* working) {
    for (GroupRecord* k = working; k; k = k->next)
        for (GroupRecord* a = working; a; a = a->next)
            if (a != k && CarbazicAcidAtFreeEnd(*k, *a)) break;
    for (GroupRecord* g = working; g; g = g->next) {
        const int n = g->AttachmentAtom;
        if (g->Code != group::kCarboxylicAcid || g->Variant != 2 || g->LinkAtomCount != 1 ||
            Element(n) != element::kNitrogen)
            continue;
        for (const GroupRecord* r = working; r; r = r->next)
            if (r != g && NamesEsterOnItsNitrogen(r->Code) && HasAtom(*r, n) && !IsLinkAtom(*r, n)) {
                g->Code = group::kPrefixOnly;
                g->Text.assign(UreaNitrogenEsterText());
                break;
            }
    }
}

namespace {

// A sulfonimidic acid below the principal group whose imino nitrogen carries
// a substituent: its prefix would write that substituent before
// "hydroxysulfonimidoyl", where it reads on the oxygen.
bool SubstitutedSulfonimidoylPrefix(const GroupRecord& g) {
    const GroupRecord* principal = St().GroupList;
    if (g.Code != group::kSulfonamide || g.LinkAtomCount == 0 ||
        !(g.Text == marker::Joined("sulfonimidic acid?", marker::kFlagCompound, "hydroxysulfonimidoyl")))
        return false;
    return principal && principal != &g && !(principal->Code == g.Code && principal->Text == g.Text);
}

// A hydrazone prefix held whole with its carbon ("(semicarbazono-methyl)",
// "(guanidinoimino-methyl)") on the centre atom of an element hydride (a
// silane, a phosphane): the hydride names it as its substituent.
bool WholeHydrazoneOnHydride(const GroupRecord& g, int a) {
    if (g.Code != group::kPrefixOnly || g.Atoms.size() < 2 || Element(g.Atoms[1]) != element::kCarbon) return false;
    const std::string_view t = g.Text.view();
    const std::string head = "%" + marker::kCompoundText;
    if (!StartsWith(t, head) || !(EndsWith(t, "-methyl)") || EndsWith(t, "-methyl]"))) return false;
    switch (Element(a)) {
        case element::kSilicon: case element::kGermanium: case element::kTin: case element::kLead:
        case element::kBoron: case element::kPhosphorus: case element::kArsenic: case element::kAntimony:
        case element::kBismuth:
            return true;
        default:
            return false;
    }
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
            PrefixOnGroupNitrogenLink(g, a) || CarbamoylOnSulfamoylNitrogen(g) || HeteroPrefixPairLink(g, a) ||
            WholeHydrazoneOnHydride(g, a);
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
            OximeEsterImine(g, link) || AminoHydroxylamineLink(g, link) || HeteroPrefixPairLink(g, link);
        if (!exempt) offender = link;
    }
    if (!offender && g.Code == group::kCarbonimidoylHalide && bondToGroup(a, BondCell::kDouble)) offender = a;
    if (!offender && SubstitutedSulfonimidoylPrefix(g)) offender = g.LinkAtoms[1];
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
