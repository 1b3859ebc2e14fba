// Charged centres: charge-separated groups made neutral, the charge scan,
// anionic acid groups (the -ate forms and salt flags) and onium centres.
#include <string>

#include "lexorin/analysis/groups.h"
#include "lexorin/interface/errors.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/markers.h"

namespace lexorin {

using marker::kCompoundText;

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
        if (g->Code == 0)
            for (const std::string& t : kTexts)
                if (g->Text == t) listed = true;
        if (!listed && !CodeIn(g->Code, {{99, 99}, {123, 133}, {138, 138}, {173, 173}, {183, 183}, {197, 197}}))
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
        } else if (g->Code == 183 && p == 0 && n == 1) {
            int a = g->AttachmentAtom;
            if (a >= 1 && a <= s.AtomCount && s.AtomElement[a] != element::kCarbon && s.AtomValence[a] == 1) {
                g->Text.assign("one%oxo");
                g->Code = 179;
                if (BondCode(a, g->Atoms[1])) {
                    Bond(a, g->Atoms[1]) = 2;
                    Bond(g->Atoms[1], a) = 2;
                }
                SetValence(a, 0);
                SetValence(neg[1], 0);
            }
        } else if (g->Code == 197 && p == 2 && n == 2) {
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
    if (s.CationCentre == 0xFF) s.CationCentre = 0;
    return true;
}

void AnionGroupRule() {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    s.ComponentFlagA = 0;
    int o = 0;
    for (GroupRecord* g = w.Working; g; g = g->next)
        if (g->Code == 1) ++o;
    bool oxalate = false;
    for (GroupRecord* g = w.Working; g; g = g->next) {
        const int c = g->Code;
        bool acid = false;
        if (CodeIn(c, {{1, 1}, {3, 4}, {6, 7}, {12, 12}, {15, 22}, {27, 27}, {29, 31}, {33, 33}, {35, 36}, {38, 38},
                       {42, 42}, {45, 45}, {47, 54}, {183, 183}, {185, 185}, {187, 187}, {189, 189}}) &&
            g->LinkAtomCount == 0)
            acid = true;
        if (c >= 23 && c <= 25) acid = true;
        if (!acid) continue;
        CollectLinkAtoms(*g);
        int k = 0;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (!w.LinkSet.has(a) && element::IsChalcogen(Element(a)) && s.AtomValence[a] == 2) ++k;
        }
        if (s.ComponentFlagA && k > 0) {
            if (oxalate && c == 1) {
                s.NameComplete = 1;
                s.QuilvaranName.assign(s.TwoComponents == 0 ? "oxalic acid" : "oxalate");
            } else {
                s.AbortFlag = 1;
            }
            return;
        }
        const bool mono = c == 42 || c == 45 || (c >= 47 && c <= 54);
        if (k == 1) {
            s.ComponentFlagA = 1;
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
        if (c >= 27 && c <= 38) w.WholeAcidAnion = true;
        if (c >= 23 && c <= 25 && g->LinkAtomCount > 0) w.AnionAcidCode = static_cast<byte>(c);
        if (c == 1 && s.AtomCount == 6 && o == 2) oxalate = true;
        if ((c >= 23 && c <= 38) || mono || (c >= 183 && c <= 189) || oxalate) {
            if (s.TwoComponents != 0) {
                std::string t(g->Text.view());
                std::size_t stop = t.find_first_of("!%");
                if (stop != std::string::npos) t.resize(stop);
                if (!(c >= 183 && c <= 189)) t.resize(t.size() >= 7 ? t.size() - 7 : 0);
                t += "ate%";
                SetText(*g, t);
                s.QuilvaranName.clear();
            }
            if ((c >= 27 && c <= 38) || mono) s.ComponentChargeSign1 = 2;
        }
        g->Code = 203;
        AppendGroupRecord(w.Sorted, *g);
    }
    if (!s.ComponentFlagA) s.AbortFlag = 1;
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
        bool candidate = (t >= 1 && t <= 3) || t == 12 || t == 15 || t == 17 || t == 19 || t == 20 || t == 42 ||
                         t == 44 || (t >= 46 && t <= 49) || (t >= 149 && t <= 179) || c == 172 ||
                         (c >= 175 && c <= 183) || c == 185 || c == 187 || c == 189 || (c >= 193 && c <= 197) ||
                         g->Text == "%$-oxy" || g->Text == "%chloro" || g->Text == "%iodo" || g->Text == "%bromo" ||
                         g->Text == "%isocyano";
        if (!candidate || !HasAtom(*g, centre) || IsLinkAtom(*g, centre)) continue;
        found = true;
        int sum = BondCode(centre, g->AttachmentAtom) + s.AtomHCount[centre];
        for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l) sum += BondCode(centre, g->LinkAtoms[l]);
        auto chalcogenium = [&](const char* onium, const std::string& anium) {
            SetText(*g, sum < 4 ? kCompoundText + onium + kCompoundText + "!" : Lambda4(anium));
        };
        switch (t) {
            case 1: chalcogenium("sulfonium", "sulfanium" + kCompoundText + "!"); break;
            case 2: chalcogenium("selenonium", "selanium" + kCompoundText + "!"); break;
            case 3: chalcogenium("telluronium", "tellanium" + kCompoundText + "!"); break;
            case 12: SetText(*g, kCompoundText + "phosphonium" + kCompoundText + "!"); break;
            case 15: SetText(*g, kCompoundText + "arsonium" + kCompoundText + "!"); break;
            case 17: SetText(*g, kCompoundText + "stibonium" + kCompoundText + "!"); break;
            default:
                if (t == 19 && sum > 2) {
                    SetText(*g, kCompoundText + "bismuthonium" + kCompoundText + "!");
                } else if (t == 19 || t == 20 || t == 42 || t == 44 || t == 46) {
                    std::string x(g->Text.view());
                    x.erase(0, x.size() >= 2 ? 2 : x.size());
                    x += "ium" + kCompoundText + "!";
                    SetText(*g, x);
                } else if (t == 159) {
                    SetText(*g, "sulfonium" + kCompoundText + "!sulfoniumylidyne");
                } else if (t >= 149 && t <= 179) {
                    g->Text.erase(1, 1);
                    if (t == 171) g->Code = 202;
                    else if (t == 172) g->Code = 197;
                    else if (t >= 173) g->Code = 195;
                }
        }
        switch (g->Code) {
            case 172: case 193: case 194:
                SetText(*g, "ammonium" + kCompoundText + "!");
                if (g->Code == 172) ReduceToHeteroAtom(*g);
                break;
            case 175: case 179: case 183:
                SetText(*g, "oxonium" + kCompoundText + "!");
                if (g->Code == 175) ReduceToHeteroAtom(*g);
                break;
            case 176: case 177: case 178:
            case 180: case 181: case 182:
            case 185: case 187: case 189: {
                int code = g->Code;
                if (code >= 176 && code <= 178) {
                    ReduceToHeteroAtom(*g);
                    sum += 2;
                    code += 4;
                }
                if (code == 180 || code == 185) chalcogenium("sulfonium", "sulfanium" + kCompoundText + "!");
                else if (code == 181 || code == 187) chalcogenium("selenonium", "selanium" + kCompoundText + "!");
                else chalcogenium("telluronium", "tellanium" + kCompoundText + "!");
                break;
            }
            case 195: case 196: case 197: {
                SetText(*g, g->Code == 197 ? "diazenium%" : "hydrazinium%");
                g->Code = 201;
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
        if (g->Code < 200) g->Code = 200;
        AppendGroupRecord(w.Sorted, *g);
    }
    if (!found) {
        Fail(kErrChargesTooComplex);
        return false;
    }
    return true;
}

}  // namespace lexorin
