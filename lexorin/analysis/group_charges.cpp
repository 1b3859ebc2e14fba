// Charged centres: charge-separated groups made neutral, the charge scan,
// anionic acid groups (the -ate forms and salt flags) and onium centres.
#include <string>

#include "lexorin/analysis/groups.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"

namespace lexorin {

using marker::kCompoundText;
namespace hydride = group::hydride;

namespace {

void SetValence(int a, byte v) {
    if (a >= 1 && a <= St().AtomCount && a <= kMaxAtoms) St().AtomValence[a] = v;
}

// Texts of name assembly are at most 68 bytes: longer ones are cut.
void SetText(GroupRecord& g, const std::string& t) { g.Text.assign(t); }

std::string Lambda4(const std::string& rest) { return kCompoundText + LambdaText(4) + rest; }

}  // namespace

void NeutraliseChargePairs(GroupRecord* list) {
    NamingState& s = St();
    static const std::string kTexts[] = {"%nitro",
                                         "%azido",
                                         "%#ACI-nitro",
                                         CompoundPrefix("nitrooxy"),
                                         CompoundPrefix("nitrosulfanyl"),
                                         CompoundPrefix("nitroselanyl"),
                                         CompoundPrefix("nitrotellanyl"),
                                         CompoundPrefix("diazo"),
                                         "%isocyano"};
    for (GroupRecord* g = list; g; g = g->next) {
        bool listed = false;
        if (g->Code == group::kPrefixOnly)
            for (const std::string& t : kTexts)
                if (g->Text == t) listed = true;
        if (!listed && !CodeIn(g->Code, {{group::kPhosphorazidicAcid, group::kPhosphorazidicAcid},
                                         {group::kFirstCarbonylHalide, group::kLastHalideFamily},
                                         {group::kChargePairNitrogenCompound, group::kChargePairNitrogenCompound},
                                         {group::kNitrileOxide, group::kNitrileOxide},
                                         {group::kAlcohol, group::kAlcohol},
                                         {group::kDiazene, group::kDiazene}}))
            continue;
        int p = 0, n = 0, pos[3] = {}, neg[3] = {};
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (a < 1 || a > s.AtomCount) continue;
            if (s.AtomValence[a] == 1) {
                if (p < 2) pos[p + 1] = a;
                ++p;
            } else if (s.AtomValence[a] == 2) {
                if (n < 2) neg[n + 1] = a;
                ++n;
            }
        }
        if (p == 1 && n == 1) {
            SetValence(pos[1], 0);
            SetValence(neg[1], 0);
            if (g->Text == "%isocyano") s.AtomElement[neg[1]] = kMarkerElement;
        } else if (g->Code == group::kAlcohol && p == 0 && n == 1) {
            int a = g->AttachmentAtom;
            if (a >= 1 && a <= s.AtomCount && s.AtomElement[a] != element::kCarbon && s.AtomValence[a] == 1) {
                g->Text.assign("one%oxo");
                g->Code = group::kKetone;
                if (BondCode(a, g->Atoms[1])) {
                    Bond(a, g->Atoms[1]) = 2;
                    Bond(g->Atoms[1], a) = 2;
                }
                SetValence(a, 0);
                SetValence(neg[1], 0);
            }
        } else if (g->Code == group::kDiazene && p == 2 && n == 2) {
            SetValence(pos[1], 0);
            SetValence(neg[1], 0);
            if (pos[2] && neg[2]) {
                SetValence(pos[2], 0);
                SetValence(neg[2], 0);
            }
        }
    }
}

bool ChargeScan() {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    int cations = 0;
    w.Anions = 0;
    bool error = false;
    for (int i = 1; i <= s.AtomCount && i <= kMaxAtoms && !error; ++i) {
        const byte v = s.AtomValence[i];
        const byte e = s.AtomElement[i];
        if (v == 1) {
            ++cations;
            s.CationCentre = static_cast<byte>(i);
            if (cations > 1 || e == element::kCarbon) error = true;
        } else if (v == 2) {
            s.CationCentre = static_cast<byte>(i);
            ++w.Anions;
            if (w.Anions > 2 || !element::IsChalcogen(e)) error = true;
        }
        if (cations > 0 && w.Anions > 0) error = true;
        if (v >= 8 && v <= 14) error = true;
    }
    if (error) {
        Fail(kErrChargesTooComplex);
        return false;
    }
    if (s.CationCentre == kCationCentreUnchosen) s.CationCentre = 0;
    return true;
}

namespace {

// Whether a non-link chalcogen of the group is an uncharged terminal OH (or
// SH, SeH, TeH): single-bonded to its one neighbour.
bool HasAcidicHydroxy(const GroupRecord& g) {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        const int a = g.Atoms[i];
        if (w.LinkSet.has(a) || !element::IsChalcogen(Element(a)) || s.AtomValence[a] != 0) continue;
        int neighbours = 0, order = 0;
        for (int b = 1; b <= s.AtomCount && b <= kMaxAtoms; ++b)
            if (b != a && Bond(a, b) != 0) {
                ++neighbours;
                order = Bond(a, b);
            }
        if (neighbours == 1 && order == 1) return true;
    }
    return false;
}

}  // namespace

void AnionGroupRule() {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    s.ComponentFlagA = 0;
    int o = 0;
    for (GroupRecord* g = w.Working; g; g = g->next)
        if (g->Code == group::kCarboxylicAcid) ++o;
    bool oxalate = false;
    int carried = 0;  // negative chalcogen atoms that an acid group took
    for (GroupRecord* g = w.Working; g; g = g->next) {
        const int c = g->Code;
        bool acid = false;
        if (CodeIn(c, {{group::kCarboxylicAcid, group::kCarboxylicAcid},
                       {group::kCarbothioicAcid, group::kCarbodithioicAcid},
                       {group::kCarboselenoicAcid, group::kCarbotelluroicAcid},
                       {group::kSulfonicAcid, group::kSulfonicAcid},
                       {group::kThiosulfonicAcid, group::kPhosphonotrithioicAcid},
                       {group::kFormicAcid, group::kFormicAcid},
                       {group::kOneCarbonCompound, group::kWholeAcid31},
                       {group::kWholeAcid33, group::kWholeAcid33},
                       {group::kWholeAcid35, group::kWholeAcid36},
                       {group::kWholeAcid38, group::kWholeAcid38},
                       {group::kCarbonicAcid, group::kCarbonicAcid},
                       {group::kCarbonothioicOSAcid, group::kCarbonothioicOSAcid},
                       {group::kCarbonodithioicSSAcid, group::kCarbonotelluroicOOAcid},
                       {group::kAlcohol, group::kAlcohol},
                       {group::kThiol, group::kThiol},
                       {group::kSelenol, group::kSelenol},
                       {group::kTellurol, group::kTellurol}}) &&
            g->LinkAtomCount == 0)
            acid = true;
        if (CodeIn(c, {group::kFirstPhosphinicAcid, group::kLastPhosphinicAcid})) acid = true;
        if (!acid) continue;
        CollectLinkAtoms(*g);
        int k = 0;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (!w.LinkSet.has(a) && element::IsChalcogen(Element(a)) && s.AtomValence[a] == 2) ++k;
        }
        carried += k;
        if (s.ComponentFlagA && k > 0) {
            if (oxalate && c == group::kCarboxylicAcid) {
                s.NameComplete = 1;
                s.QuilvaranName.assign(s.TwoComponents == 0 ? "oxalic acid" : "oxalate");
            } else {
                s.AbortFlag = 1;
            }
            return;
        }
        const bool mono = c == group::kCarbonicAcid || c == group::kCarbonothioicOSAcid ||
                          CodeIn(c, {group::kCarbonodithioicSSAcid, group::kLastCarbonicAcid});
        if (k == 1) {
            s.ComponentFlagA = 1;
            // A phosphonic-type acid (also arsonic and boronic) with its
            // second acidic OH still there is a hydrogen salt.
            if (CodeIn(c, {group::kFirstPhosphonicAcid, group::kLastPhosphonicAcid}) && HasAcidicHydroxy(*g))
                s.HydrogenAnionFlag = 1;
            if (mono) {
                std::string t = s.TwoComponents == 1 ? "hydrogen " : "z";
                t += g->Text.view();
                SetText(*g, t);
            }
        } else if (k == 2 && mono) {
            s.ComponentFlagA = 1;
        }
        if (!s.ComponentFlagA || k == 0) continue;
        if (mono) w.CarbonicAcidAnion = true;
        const bool wholeAcid = CodeIn(c, {group::kFirstWholeAcid, group::kLastWholeAcid});
        const bool chalcogenH = CodeIn(c, {group::kAlcohol, group::kTellurol});
        if (wholeAcid) w.WholeAcidAnion = true;
        if (CodeIn(c, {group::kFirstPhosphinicAcid, group::kLastPhosphinicAcid}) && g->LinkAtomCount > 0)
            w.AnionAcidCode = static_cast<byte>(c);
        if (c == group::kCarboxylicAcid && s.AtomCount == 6 && o == 2) oxalate = true;
        // The one ionised carboxyl of a hydrogen oxalate keeps its acid text:
        // the name then reads "carboxy-methanoic acid", which the final text
        // turns into "hydrogen oxalate" (a carboxylate text here would name
        // hydrogen malonate).
        if (CodeIn(c, {group::kFirstPhosphinicAcid, group::kLastWholeAcid}) || mono || chalcogenH) {
            if (s.TwoComponents != 0) {
                std::string t(g->Text.view());
                std::size_t stop = t.find_first_of("!%");
                if (stop != std::string::npos) t.resize(stop);
                if (!chalcogenH) t.resize(t.size() >= 7 ? t.size() - 7 : 0);
                t += "ate%";
                SetText(*g, t);
                s.QuilvaranName.clear();
            }
            if (wholeAcid || mono) s.ComponentChargeSign1 = 2;
        }
        g->Code = group::kAnion;
        AppendGroupRecord(w.Sorted, *g);
    }
    // An anion that no acid group carries (a second one on a sulfooxy or
    // phosphonooxy prefix) would be named as the neutral group: the charge
    // is too complex instead.
    if (!s.ComponentFlagA || carried < w.Anions) s.AbortFlag = 1;
}

void ReduceToHeteroAtom(GroupRecord& g) {
    int hetero = 0, carbon = 0;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        int a = g.Atoms[i];
        if (Element(a) == element::kCarbon) carbon = a;
        else hetero = a;
    }
    g.Atoms.clear();
    if (hetero) g.Atoms.push_back(static_cast<byte>(hetero));
    g.AttachmentAtom = static_cast<byte>(carbon);
}

bool OniumStep() {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    const int centre = s.CationCentre;
    bool found = false;
    for (GroupRecord* g = w.Working; g; g = g->next) {
        const byte t = g->Text[1];
        const int c = g->Code;
        const bool hydrideText = CodeIn(t, {{hydride::kSulfane, hydride::kTellane},
                                            {hydride::kPhosphane, hydride::kPhosphane},
                                            {hydride::kArsane, hydride::kArsane},
                                            {hydride::kStibane, hydride::kStibane},
                                            {hydride::kBismuthane, hydride::kBorane},
                                            {hydride::kGermane, hydride::kGermane},
                                            {hydride::kStannane, hydride::kStannane},
                                            {hydride::kPlumbane, hydride::kIodane}});
        const bool chargedText = CodeIn(t, {group::lead::kFirstCharged, group::lead::kLastCharged});
        const bool oniumCode = CodeIn(c, {{group::kCarbonitrile, group::kCarbonitrile},
                                          {group::kFirstAldehyde, group::kAlcohol},
                                          {group::kThiol, group::kThiol},
                                          {group::kSelenol, group::kSelenol},
                                          {group::kTellurol, group::kTellurol},
                                          {group::kAmine, group::kDiazene}});
        bool candidate = hydrideText || chargedText || oniumCode || g->Text == "%$-oxy" || g->Text == "%chloro" ||
                         g->Text == "%iodo" || g->Text == "%bromo" || g->Text == "%isocyano";
        if (!candidate || !HasAtom(*g, centre) || IsLinkAtom(*g, centre)) continue;
        found = true;
        int sum = BondCode(centre, g->AttachmentAtom) + s.AtomHCount[centre];
        for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l) sum += BondCode(centre, g->LinkAtoms[l]);
        auto chalcogenium = [&](const char* onium, const std::string& anium) {
            SetText(*g, sum < 4 ? kCompoundText + onium + kCompoundText + "!" : Lambda4(anium));
        };
        switch (t) {
            case hydride::kSulfane: chalcogenium("sulfonium", "sulfanium" + kCompoundText + "!"); break;
            case hydride::kSelane: chalcogenium("selenonium", "selanium" + kCompoundText + "!"); break;
            case hydride::kTellane: chalcogenium("telluronium", "tellanium" + kCompoundText + "!"); break;
            case hydride::kPhosphane: SetText(*g, kCompoundText + "phosphonium" + kCompoundText + "!"); break;
            case hydride::kArsane: SetText(*g, kCompoundText + "arsonium" + kCompoundText + "!"); break;
            case hydride::kStibane: SetText(*g, kCompoundText + "stibonium" + kCompoundText + "!"); break;
            default:
                if (t == hydride::kBismuthane && sum > 2) {
                    SetText(*g, kCompoundText + "bismuthonium" + kCompoundText + "!");
                } else if (t == hydride::kBismuthane || t == hydride::kBorane || t == hydride::kGermane ||
                           t == hydride::kStannane || t == hydride::kPlumbane) {
                    std::string x(g->Text.view());
                    x.erase(0, x.size() >= 2 ? 2 : x.size());
                    x += "ium" + kCompoundText + "!";
                    SetText(*g, x);
                } else if (t == group::lead::kSulfoniumylidyne) {
                    SetText(*g, "sulfonium" + kCompoundText + "!sulfoniumylidyne");
                } else if (chargedText) {
                    g->Text.erase(1, 1);
                    if (t == group::lead::kOniumWholeName) g->Code = group::kOniumWholeName;
                    else if (t == group::lead::kDiazene) g->Code = group::kDiazene;
                    else if (t >= group::lead::kFirstHydrazine) g->Code = group::kHydrazine;
                }
        }
        switch (g->Code) {
            case group::kCarbonitrile: case group::kAmine: case group::kYlideneImine:
                SetText(*g, "ammonium" + kCompoundText + "!");
                if (g->Code == group::kCarbonitrile) ReduceToHeteroAtom(*g);
                break;
            case group::kCarbaldehyde: case group::kKetone: case group::kAlcohol:
                SetText(*g, "oxonium" + kCompoundText + "!");
                if (g->Code == group::kCarbaldehyde) ReduceToHeteroAtom(*g);
                break;
            case group::kCarbothialdehyde: case group::kCarboselenaldehyde: case group::kCarbotelluraldehyde:
            case group::kThione: case group::kSelone: case group::kTellone:
            case group::kThiol: case group::kSelenol: case group::kTellurol: {
                int code = g->Code;
                if (CodeIn(code, {group::kCarbothialdehyde, group::kCarbotelluraldehyde})) {
                    ReduceToHeteroAtom(*g);
                    sum += 2;
                    code += group::kThione - group::kCarbothialdehyde;  // the ketone-like code of its chalcogen
                }
                if (code == group::kThione || code == group::kThiol)
                    chalcogenium("sulfonium", "sulfanium" + kCompoundText + "!");
                else if (code == group::kSelone || code == group::kSelenol)
                    chalcogenium("selenonium", "selanium" + kCompoundText + "!");
                else chalcogenium("telluronium", "tellanium" + kCompoundText + "!");
                break;
            }
            case group::kHydrazine: case group::kHydrazineOther: case group::kDiazene: {
                SetText(*g, g->Code == group::kDiazene ? "diazenium%" : "hydrazinium%");
                g->Code = group::kHydrazinium;
                g->AuxAtom1 = static_cast<byte>(centre);
                g->AuxAtom2 = 0;
                for (std::size_t i = 1; i <= g->Atoms.size(); ++i)
                    if (g->Atoms[i] != centre && !IsLinkAtom(*g, g->Atoms[i])) g->AuxAtom2 = g->Atoms[i];
                break;
            }
            default: break;
        }
        const char* halo = nullptr;
        const char* halane = nullptr;
        switch (Element(centre)) {
            case element::kChlorine: halo = "chloronium"; halane = "chloranium"; break;
            case element::kBromine: halo = "bromonium"; halane = "bromanium"; break;
            case element::kIodine: halo = "iodonium"; halane = "iodanium"; break;
            default: break;
        }
        if (halo) {
            if (sum <= 2) SetText(*g, kCompoundText + halo + kCompoundText + "!");
            else SetText(*g, kCompoundText + LambdaText(sum == 3 ? 3 : 5) + halane + kCompoundText + "!");
        }
        if (g->Text == "%$-oxy") SetText(*g, "oxonium" + kCompoundText + "!");
        if (g->Text == "%isocyano") {
            SetText(*g, "ammonium" + kCompoundText + "!");
            ReduceToHeteroAtom(*g);
        }
        if (g->Code < group::kOnium) g->Code = group::kOnium;
        AppendGroupRecord(w.Sorted, *g);
    }
    if (!found) {
        Fail(kErrChargesTooComplex);
        return false;
    }
    return true;
}

}  // namespace lexorin
