// Whole-compound names (formamide, formyl halides, hydrazides, salts named
// whole), acyclic element-hydride parents (phosphane, disiloxane, silane
// ...), and the post-passes of group perception: lambda locants in hydride
// substituent texts, the chalcogen split of designated acid groups and the
// second link atom of formamide-type groups.
#include <string>

#include "lexorin/model/codes.h"
#include "lexorin/model/markers.h"
#include "lexorin/analysis/groups.h"

namespace lexorin {

using marker::kCompoundText;

namespace {

// Where the whole-compound name of a group text ends: at a fragment separator
// or an italic designator (O, S, Se, Te) that leads the class part.
bool IsStop(byte c) {
    return c == marker::kSepHash || c == marker::kSepSuffix || c == marker::kSepHydrazide || c == marker::kItalicO ||
           c == marker::kSepAmide || c == marker::kItalicS || c == marker::kItalicSe || c == marker::kItalicTe;
}

}  // namespace

void WholeCompoundTest() {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    GroupRecord* g = s.GroupList;
    if (!g) return;
    const int c = g->Code;
    bool complete = (CodeIn(c, {{27, 54}, {134, 143}, {154, 156}, {170, 171}}) && g->LinkAtomCount == 0) ||
                    (c >= 123 && c <= 126 && g->AttachmentAtom == 0) || w.WholeAcidAnion || w.CarbonicAcidAnion;
    if (!complete) return;
    s.NameComplete = 1;
    std::size_t stopAt = 0;
    for (std::size_t i = 1; i <= g->Text.size() && !stopAt; ++i)
        if (IsStop(g->Text[i])) stopAt = i;
    const byte stop = stopAt ? g->Text[stopAt] : 0;
    s.QuilvaranName.assign(g->Text.data(), stopAt ? stopAt - 1 : g->Text.size());
    if (c == 154 || c == 155) {
        const char* designator = stop == marker::kItalicO    ? "/-hydroxy-"
                                 : stop == marker::kItalicS  ? "/-mercapto-"
                                 : stop == marker::kItalicSe ? "/-selanyl-"
                                 : stop == marker::kItalicTe ? "/-tellanyl-"
                                                             : "";
        s.QuilvaranName.assign(designator);
        s.QuilvaranName.append(c == 154 ? "formamide" : "thioformamide");
    } else if (c == 156) {
        s.QuilvaranName.assign("formamidine");
    } else if (c >= 123 && c <= 126) {
        std::string name(s.QuilvaranName.view());
        std::size_t k = 0;
        // The name is the class word after the acyl marker (oyl to telluroyl),
        // with the formyl word of the chalcogen in front ("formyl chloride").
        auto acyl = [](char c) {
            const byte b = static_cast<byte>(c);
            return b >= marker::kAcylOyl && b <= marker::kAcylTelluroyl;
        };
        while (k < name.size() && !acyl(name[k])) ++k;
        std::string rest = k < name.size() ? name.substr(k + 1) : std::string();
        static const char* const kWords[] = {"formyl ", "thioformyl ", "selenoformyl ", "telluroformyl "};
        s.QuilvaranName.assign(std::string(kWords[c - 123]) + rest);
    } else if (c == 170 || c == 171) {
        s.QuilvaranName.append(" hydrazide");
    }
}

void InsertLambdaLocants(GroupRecord& g, byte element, int position) {
    NamingState& s = St();
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        int a = g.Atoms[i];
        if (IsLinkAtom(g, a) || Element(a) != element) continue;
        byte v = s.AtomValence[a];
        if (v < 3 || v > 7) continue;
        g.Text.insert(static_cast<std::size_t>(position), LambdaText(v));  // cut at 68 bytes
    }
}

namespace {

// Ring elements that forbid each hydride parent.
std::initializer_list<byte> Exclusions(int code) {
    using namespace element;
    static const std::initializer_list<byte> kNP{kNitrogen, kPhosphorus},
        kAs{kNitrogen, kPhosphorus, kArsenic},
        kSb{kNitrogen, kPhosphorus, kArsenic, kAntimony},
        kBi{kNitrogen, kPhosphorus, kArsenic, kAntimony, kBismuth},
        kB{kBoron, kNitrogen, kPhosphorus, kArsenic, kAntimony, kBismuth},
        kSi{kBoron, kNitrogen, kSilicon, kPhosphorus, kArsenic, kAntimony, kBismuth},
        kGe{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kAntimony, kBismuth},
        kSn{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth},
        kPb{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth, kLead},
        kCl{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth, kLead,
            kChlorine},
        kBr{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth, kLead,
            kChlorine, kBromine},
        kI{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth, kLead,
           kChlorine, kBromine, kIodine},
        kNone{};
    if (code == 11 || code == 12) return kNP;
    if (code == 14 || code == 15) return kAs;
    if (code == 16 || code == 17) return kSb;
    if (code == 18 || code == 19) return kBi;
    if (code == 20) return kB;
    if (code >= 21 && code <= 31) return kSi;
    if (code == 32 || code == 42) return kGe;
    if (code == 43 || code == 44) return kSn;
    if (code == 45 || code == 46) return kPb;
    if (code == 47) return kCl;
    if (code == 48) return kBr;
    if (code == 49) return kI;
    return kNone;
}

const char* HydrideText(int code) {
    switch (code) {
        case 11: return "diphosphane%";
        case 12: return "phosphane%";
        case 14: return "diarsane%";
        case 15: return "arsane%";
        case 16: return "distibane%";
        case 17: return "stibane%";
        case 18: return "dibismuthane%";
        case 19: return "bismuthane%";
        case 20: return "borane%";
        case 21: return "disiloxane%";
        case 22: return "disilathiane%";
        case 23: return "disilazane%";
        case 24: return "disilaphosphane%";
        case 25: return "disilarsane%";
        case 27: return "disilastibane%";
        case 28: return "disilabismuthane%";
        case 29: return "trisilane%";
        case 30: return "disilane%";
        case 31: return "silane%";
        case 32: return "digermane%";
        case 42: return "germane%";
        case 43: return "distannane%";
        case 44: return "stannane%";
        case 45: return "diplumbane%";
        case 46: return "plumbane%";
        default: return nullptr;
    }
}

bool RingHasElement(std::initializer_list<byte> elements) {
    NamingState& s = St();
    for (int a = s.RingAtomSet.next(0); a > 0 && a <= s.AtomCount; a = s.RingAtomSet.next(a))
        for (byte e : elements)
            if (s.AtomElement[a] == e) return true;
    return false;
}

// The silane split: each O or S atom between the silicon and a link atom
// becomes an oxy (sulfanyl) record on the silicon.
void SplitSilane(GroupRecord& h, GroupRecord*& list) {
    AtomSet x;
    for (int l = 1; l <= h.LinkAtomCount && l <= kMaxLinkAtoms; ++l) x.add(h.LinkAtoms[l]);
    if (h.AttachmentAtom) x.add(h.AttachmentAtom);
    int outside = 0, silicon = 0;
    for (std::size_t i = 1; i <= h.Atoms.size(); ++i)
        if (!x.has(h.Atoms[i])) {
            ++outside;
            if (Element(h.Atoms[i]) == element::kSilicon) silicon = h.Atoms[i];
        }
    if (outside <= 1) return;
    AtomSet used;
    int lastY = 0;
    bool attachmentUsed = false;
    for (std::size_t i = 1; i <= h.Atoms.size(); ++i) {
        int y = h.Atoms[i];
        if (x.has(y) || Element(y) == element::kSilicon) continue;
        int partner = 0;
        for (int a = x.next(0); a > 0; a = x.next(a))
            if (!used.has(a) && AtomBonded(a, y)) partner = a;
        GroupRecord n;
        n.LocantKind = 1;
        n.Text.assign(Element(y) == element::kSulfur ? "%sulfanyl" : "%oxy");
        n.AttachmentAtom = static_cast<byte>(silicon);
        n.FirstAttachmentAtom = n.AttachmentAtom;
        AddGroupAtom(n, y);
        if (partner) {
            AddGroupAtom(n, partner);
            AddLinkAtom(n, partner);
            used.add(partner);
            if (partner == h.AttachmentAtom) attachmentUsed = true;
        }
        AppendGroupRecord(list, n);
        lastY = y;
    }
    if (attachmentUsed) h.AttachmentAtom = static_cast<byte>(lastY);
    GroupRecord old = h;
    h.LinkAtomCount = 0;
    for (int l = 1; l <= kMaxLinkAtoms; ++l) h.LinkAtoms[l] = 0;
    for (int a = 1; a <= St().AtomCount; ++a)
        if (IsLinkAtom(old, a) && !used.has(a)) AddLinkAtom(h, a);
    h.Atoms.clear();
    for (int l = 1; l <= h.LinkAtomCount; ++l) AddGroupAtom(h, h.LinkAtoms[l]);
    if (silicon) AddGroupAtom(h, silicon);
}

// Two- and three-centre hydrides: the end atoms, more substituted first.
void OrderHydrideEnds(GroupRecord& h) {
    NamingState& s = St();
    const int code = h.Code;
    if (code == 29) {
        for (std::size_t i = 1; i <= h.Atoms.size(); ++i) {
            int a = h.Atoms[i];
            if (Element(a) != element::kSilicon || IsLinkAtom(h, a)) continue;
            int others = 0;
            for (std::size_t j = 1; j <= h.Atoms.size(); ++j)
                if (h.Atoms[j] != a && !IsLinkAtom(h, h.Atoms[j]) && AtomBonded(a, h.Atoms[j])) ++others;
            if (others == 2) s.AtomElement[a] = kMarkerElement;
        }
    }
    h.AuxAtom1 = h.AuxAtom2 = 0;
    for (std::size_t i = 1; i <= h.Atoms.size(); ++i) {
        int a = h.Atoms[i];
        if (IsLinkAtom(h, a)) continue;
        byte e = Element(a);
        if (code >= 21 && code <= 29 &&
            (e == element::kNitrogen || e == element::kOxygen || e == element::kPhosphorus || e == element::kSulfur ||
             e == element::kArsenic || e == element::kAntimony || e == element::kBismuth || e == kMarkerElement))
            continue;
        if (!h.AuxAtom1) h.AuxAtom1 = static_cast<byte>(a);
        else if (!h.AuxAtom2) h.AuxAtom2 = static_cast<byte>(a);
    }
    auto substitution = [&](int end) {
        int k = AtomBonded(end, h.AttachmentAtom) ? 1 : 0;
        for (int l = 1; l <= h.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
            if (AtomBonded(end, h.LinkAtoms[l])) ++k;
        return k;
    };
    int a = substitution(h.AuxAtom1), b = substitution(h.AuxAtom2);
    if (b > a) {
        std::swap(h.AuxAtom1, h.AuxAtom2);
    } else if (a == b) {
        if (code == 21 || code == 22) {
            h.LocantKind = 0xFE;
        } else if (code >= 23 && code <= 29) {
            h.LocantKind = 0xFD;
            for (std::size_t i = 1; i <= h.Atoms.size(); ++i)
                if (Element(h.Atoms[i]) == kMarkerElement) s.AtomElement[h.Atoms[i]] = Element(h.AuxAtom1);
        } else {
            h.LocantKind = 0xFF;
        }
    }
    h.Code = 26;
}

}  // namespace

void HydrideParents() {
    NamingState& s = St();
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        byte t = g->Text[1];
        if ((t >= 11 && t <= 32) || (t >= 42 && t <= 49)) {
            g->Code = t;
            g->LocantKind = 1;
            g->ClassLetter = 0;
        }
    }
    GroupRecord* hydrides = nullptr;
    CopyGroupsByCode(s.GroupList, hydrides, 11, 49);
    CopyGroupsByCode(s.GroupList, hydrides, 198, 198);
    CountSameCodeGroups(hydrides);
    GroupRecord* h = hydrides;
    const int code = h ? h->Code : 0;
    bool applies = h && h->LocantKind == 1 && ((code >= 11 && code <= 32) || (code >= 42 && code <= 49)) &&
                   !RingHasElement(Exclusions(code));
    if (!applies) {
        if (s.HeteroGroupFlag == 1) {
            FreeList(hydrides);
            for (GroupRecord* g = s.GroupList; g; g = g->next) g->Code = 0;
        } else {
            FreeList(s.GroupList);
            for (GroupRecord* g = hydrides; g; g = g->next) g->Code = 0;
            s.GroupList = hydrides;
        }
        return;
    }
    if (const char* text = HydrideText(code)) h->Text.assign(text);
    if (code >= 47 && code <= 49)
        h->Text.assign(LambdaText(3) + (code == 47 ? "chlorane%" : code == 48 ? "bromane%" : "iodane%"));
    if (code == 12) InsertLambdaLocants(*h, element::kPhosphorus, 1);
    if (code == 15) InsertLambdaLocants(*h, element::kArsenic, 1);
    if (code == 17) InsertLambdaLocants(*h, element::kAntimony, 1);
    if (code == 19) InsertLambdaLocants(*h, element::kBismuth, 1);
    if (code == 31) SplitSilane(*h, hydrides);
    s.HeteroGroupFlag = 0;
    FreeList(s.GroupList);
    h->ClassLetter = 'Y';
    s.GroupsFoundFlag = 1;
    if (code == 11 || code == 14 || code == 16 || code == 18 || (code >= 21 && code <= 30) || code == 32 ||
        code == 43 || code == 45)
        OrderHydrideEnds(*h);
    else
        h->Code = 199;
    for (GroupRecord* g = h->next; g; g = g->next) g->Code = 0;
    s.GroupList = hydrides;
}

void LambdaLocantPass() {
    struct Entry {
        std::string text;
        byte element;
        int position;
    };
    // A hydride prefix text: the hydride code byte, then the prefix.
    auto hydride = [](byte code, const std::string& prefix) { return marker::Text(code) + prefix; };
    static const Entry kEntries[] = {
        {hydride(2, "%$-" + kCompoundText + "selanyl"), element::kSelenium, 6},
        {hydride(1, "%$-" + kCompoundText + "sulfanyl"), element::kSulfur, 6},
        {hydride(3, "%$-" + kCompoundText + "tellanyl"), element::kTellurium, 6},
        {hydride(17, "%stibanyl"), element::kAntimony, 3},
        {hydride(15, CompoundPrefix("arsanyl")), element::kArsenic, 4},
        {hydride(12, CompoundPrefix("phosphanyl")), element::kPhosphorus, 4},
        {hydride(19, CompoundPrefix("bismuthanyl")), element::kBismuth, 4},
        {hydride(47, CompoundPrefix("chloranyl")), element::kChlorine, 4},
        {hydride(48, CompoundPrefix("bromanyl")), element::kBromine, 4},
        {hydride(49, CompoundPrefix("iodanyl")), element::kIodine, 4},
    };
    for (GroupRecord* g = St().GroupList; g; g = g->next)
        for (const Entry& e : kEntries)
            if (g->Text == e.text) {
                InsertLambdaLocants(*g, e.element, e.position);
                break;
            }
}

void ChalcogenSplitPass() {
    NamingState& s = St();
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        if (!CodeIn(g->Code, {{144, 147}, {149, 155}})) continue;
        std::size_t at = 0;
        for (std::size_t i = 1; i <= g->Text.size() && !at; ++i) {
            byte c = g->Text[i];
            if (c == marker::kItalicO || c == marker::kItalicS || c == marker::kItalicSe || c == marker::kItalicTe)
                at = i;
        }
        if (!at) continue;
        const byte m = g->Text[at];
        g->Variant = 3;
        g->Text[at] = marker::kSepAmide;
        AtomSet set;
        int last = 0;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (!IsLinkAtom(*g, a) && AtomBonded(a, g->AttachmentAtom)) {
                set.add(a);
                last = a;
            }
        }
        if (set.empty())
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
                int a = g->Atoms[i];
                if (!IsLinkAtom(*g, a) && Element(a) == element::kCarbon) {
                    set.add(a);
                    last = a;
                }
            }
        int nitrogen = 0;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (IsLinkAtom(*g, a)) continue;
            if (BondCode(a, last) == 2) set.add(a);
            if (Element(a) == element::kNitrogen) {
                set.add(a);
                nitrogen = a;
            }
        }
        int w = 0;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (!IsLinkAtom(*g, a) && !set.has(a)) w = a;
        }
        if (!w) continue;
        GroupRecord n;
        n.LocantKind = 1;
        n.AttachmentAtom = static_cast<byte>(nitrogen);
        n.FirstAttachmentAtom = n.AttachmentAtom;
        AddGroupAtom(n, w);
        GroupRecord old = *g;
        g->LinkAtomCount = 0;
        for (int l = 1; l <= kMaxLinkAtoms; ++l) g->LinkAtoms[l] = 0;
        AddLinkAtom(*g, w);
        for (int l = 1; l <= old.LinkAtomCount && l <= kMaxLinkAtoms; ++l) {
            int link = old.LinkAtoms[l];
            if (AtomBonded(link, w)) {
                AddGroupAtom(n, link);
                AddLinkAtom(n, link);
            } else {
                AddLinkAtom(*g, link);
            }
        }
        const bool links = n.LinkAtomCount > 0;
        switch (m) {
            case marker::kItalicO: n.Text.assign(links ? "%oxy" : "%hydroxy"); break;
            case marker::kItalicS: n.Text.assign(links ? CompoundPrefix("sulfanyl") : "%mercapto"); break;
            case marker::kItalicSe: n.Text.assign(CompoundPrefix("selanyl")); break;
            default: n.Text.assign(CompoundPrefix("tellanyl")); break;
        }
        g->Atoms.clear();
        AddGroupAtom(*g, w);
        for (int a = 1; a <= s.AtomCount; ++a)
            if (set.has(a)) AddGroupAtom(*g, a);
        for (int a = 1; a <= s.AtomCount; ++a)
            if (a != w && IsLinkAtom(*g, a)) AddGroupAtom(*g, a);
        AppendGroupRecord(s.GroupList, n);
    }
}

void SecondLinkAtomPass() {
    NamingState& s = St();
    GroupRecord* first = s.GroupList;
    if (!first || (first->Code != 154 && first->Code != 155)) return;
    int k = 0;
    for (GroupRecord* g = first; g && k < first->LocantKind; g = g->next, ++k) {
        if (g->LinkAtomCount != 1) continue;
        int l = g->LinkAtoms[1];
        if (!element::IsChalcogen(Element(l)) || s.RingAtomSet.has(l)) continue;
        for (int a = 1; a <= s.AtomCount; ++a)
            if (!HasAtom(*g, a) && AtomBonded(a, l)) {
                AddLinkAtom(*g, a);
                break;
            }
    }
}

}  // namespace lexorin
