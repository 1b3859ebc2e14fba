// Whole-compound names (formamide, formyl halides, hydrazides, salts named
// whole), acyclic element-hydride parents (phosphane, disiloxane, silane
// ...), and the post-passes of group perception: lambda locants in hydride
// substituent texts, the chalcogen split of designated acid groups and the
// second link atom of formamide-type groups.
#include <array>
#include <string>

#include "lexorin/model/atom_codes.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"
#include "lexorin/analysis/groups.h"

namespace lexorin {

using marker::kCompoundText;
namespace hydride = group::hydride;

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
    const bool carbonylHalide = CodeIn(c, {group::kFirstCarbonylHalide, group::kLastCarbonylHalide});
    bool complete = (CodeIn(c, {{group::kFirstWholeCompound, group::kLastWholeCompound},
                                {group::kFirstWholeNitrogenCompound, group::kLastWholeNitrogenCompound},
                                {group::kFormamide, group::kFormamidine},
                                {group::kFormohydrazide, group::kThioformohydrazide}}) &&
                     g->LinkAtomCount == 0) ||
                    (carbonylHalide && g->AttachmentAtom == 0) || w.WholeAcidAnion || w.CarbonicAcidAnion;
    if (!complete) return;
    s.NameComplete = 1;
    std::size_t stopAt = 0;
    for (std::size_t i = 1; i <= g->Text.size() && !stopAt; ++i)
        if (IsStop(g->Text[i])) stopAt = i;
    const byte stop = stopAt ? g->Text[stopAt] : 0;
    s.QuilvaranName.assign(g->Text.data(), stopAt ? stopAt - 1 : g->Text.size());
    if (c == group::kFormamide || c == group::kThioformamide) {
        const char* designator = stop == marker::kItalicO    ? "/-hydroxy-"
                                 : stop == marker::kItalicS  ? "/-mercapto-"
                                 : stop == marker::kItalicSe ? "/-selanyl-"
                                 : stop == marker::kItalicTe ? "/-tellanyl-"
                                                             : "";
        s.QuilvaranName.assign(designator);
        s.QuilvaranName.append(c == group::kFormamide ? "formamide" : "thioformamide");
    } else if (c == group::kFormamidine) {
        s.QuilvaranName.assign("formamidine");
    } else if (carbonylHalide) {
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
        s.QuilvaranName.assign(std::string(kWords[c - group::kFirstCarbonylHalide]) + rest);
    } else if (c == group::kFormohydrazide || c == group::kThioformohydrazide) {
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

// The lambda valence of a halogen hydride parent: 5 or 7 when its halogen
// atom is drawn so (phenyl-lambda5-iodane, with four hydrogen atoms), else 3.
int HalaneValence(const GroupRecord& h) {
    const int x = h.Atoms.empty() ? 0 : h.Atoms[1];
    const byte v = x >= 1 && x <= kMaxAtoms ? St().AtomValence[x] : 0;
    return v > charge::kFirstExplicitValence && v <= charge::kLastExplicitValence && v % 2 == 1
               ? v : charge::kFirstExplicitValence;
}

// Whether a ring atom has one of the elements (a list that 0 ends).
template <std::size_t N>
bool RingHasElement(const std::array<int, N>& elements) {
    NamingState& s = St();
    for (int a = s.RingAtomSet.next(0); a > 0 && a <= s.AtomCount; a = s.RingAtomSet.next(a))
        for (int e : elements) {
            if (e == 0) break;
            if (s.AtomElement[a] == e) return true;
        }
    return false;
}

// A positively charged ring atom (a ring oxonium, sulfonium or ammonium):
// the cation ring is the parent, and a hydride on it is a prefix.
bool RingHasCation() {
    NamingState& s = St();
    for (int a = s.RingAtomSet.next(0); a > 0 && a <= s.AtomCount; a = s.RingAtomSet.next(a)) {
        if (s.AtomValence[a] == charge::kPlus1) return true;
    }
    return false;
}

// The silane split: each O or S atom between the silicon and a link atom
// becomes an oxy (sulfanyl) record on the silicon.
// keepFree: an oxygen or sulfur atom without a link atom on it (a hydroxy or
// mercapto group of a silane substituent) stays in the silane group, which
// names it.
void SplitSilane(GroupRecord& h, GroupRecord*& list, bool keepFree = false) {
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
    AtomSet used, kept;
    int lastY = 0;
    bool attachmentUsed = false;
    for (std::size_t i = 1; i <= h.Atoms.size(); ++i) {
        int y = h.Atoms[i];
        if (x.has(y) || Element(y) == element::kSilicon) continue;
        int partner = 0;
        for (int a = x.next(0); a > 0; a = x.next(a))
            if (!used.has(a) && AtomBonded(a, y)) partner = a;
        if (keepFree && !partner) {
            kept.add(y);
            continue;
        }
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
    for (std::size_t i = 1; i <= old.Atoms.size(); ++i)
        if (kept.has(old.Atoms[i])) AddGroupAtom(h, old.Atoms[i]);
}

// Two- and three-centre hydrides: the end atoms, more substituted first.
void OrderHydrideEnds(GroupRecord& h) {
    NamingState& s = St();
    const int code = h.Code;
    if (code == hydride::kTrisilane) {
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
        if (CodeIn(code, {hydride::kFirstSilicon, hydride::kTrisilane}) &&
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
        if (code == hydride::kDisiloxane || code == hydride::kDisilathiane) {
            h.LocantKind = group::kLocantsOneThree;
        } else if (CodeIn(code, {hydride::kDisilazane, hydride::kTrisilane})) {
            h.LocantKind = group::kLocantsMarkAtoms;
            for (std::size_t i = 1; i <= h.Atoms.size(); ++i)
                if (Element(h.Atoms[i]) == kMarkerElement) s.AtomElement[h.Atoms[i]] = Element(h.AuxAtom1);
        } else {
            h.LocantKind = group::kLocantsFirstAtomOrTwo;
        }
    }
    h.Code = group::kMultiCentreHydride;
}

}  // namespace

void HydrideParents() {
    NamingState& s = St();
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        byte t = g->Text[1];
        if (CodeIn(t, {hydride::kFirst, hydride::kDigermane, hydride::kGermane, hydride::kLast})) {
            g->Code = t;
            g->LocantKind = 1;
            g->ClassLetter = group::kClassNone;
        }
    }
    GroupRecord* hydrides = nullptr;
    CopyGroupsByCode(s.GroupList, hydrides, hydride::kFirst, hydride::kLast);
    CopyGroupsByCode(s.GroupList, hydrides, group::kOxide, group::kOxide);
    CountSameCodeGroups(hydrides);
    GroupRecord* h = hydrides;
    const int code = h ? h->Code : group::kPrefixOnly;
    const hydride::HydrideParent* parent = hydride::HydrideParentOf(code);
    bool applies = h && h->LocantKind == 1 && parent && !RingHasElement(parent->excluded) && !RingHasCation();
    if (!applies) {
        if (s.HeteroGroupFlag == 1) {
            FreeList(hydrides);
            for (GroupRecord* g = s.GroupList; g; g = g->next) g->Code = group::kPrefixOnly;
        } else {
            FreeList(s.GroupList);
            for (GroupRecord* g = hydrides; g; g = g->next) g->Code = group::kPrefixOnly;
            s.GroupList = hydrides;
        }
        return;
    }
    if (!parent->text.empty())
        h->Text.assign((parent->lambda3 ? LambdaText(HalaneValence(*h)) : std::string()) + std::string(parent->text));
    if (parent->lambdaElement) InsertLambdaLocants(*h, static_cast<byte>(parent->lambdaElement), 1);
    if (code == hydride::kSilane) SplitSilane(*h, hydrides);
    s.HeteroGroupFlag = 0;
    FreeList(s.GroupList);
    h->ClassLetter = group::kClassSinglePrincipal;
    s.GroupsFoundFlag = 1;
    if (code == hydride::kDiphosphane || code == hydride::kDiarsane || code == hydride::kDistibane ||
        code == hydride::kDibismuthane || CodeIn(code, {hydride::kDisiloxane, hydride::kDisilane}) ||
        code == hydride::kDigermane || code == hydride::kDistannane || code == hydride::kDiplumbane)
        OrderHydrideEnds(*h);
    else
        h->Code = group::kHydrideParent;
    for (GroupRecord* g = h->next; g; g = g->next) g->Code = group::kPrefixOnly;
    s.GroupList = hydrides;
}

bool SplitSubstituentSilanes() {
    NamingState& s = St();
    GroupRecord* last = s.GroupList;
    while (last && last->next) last = last->next;
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        if (g->Code == group::kPrefixOnly && g->Text.size() >= 1 && g->Text[1] == hydride::kSilane) {
            // A silicon whose every neighbour is an oxygen or sulfur atom of
            // the group (a tetraalkoxysilane joined through one of them):
            // after the split nothing tells which of its oxy groups leads to
            // the parent, and the others would be lost.
            bool onChalcogenOnly = g->AttachmentAtom == 0;
            for (int l = 1; onChalcogenOnly && l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                for (std::size_t i = 1; i <= g->Atoms.size(); ++i)
                    if (Element(g->Atoms[i]) == element::kSilicon && AtomBonded(g->Atoms[i], g->LinkAtoms[l]))
                        onChalcogenOnly = false;
            if (onChalcogenOnly) {
                Fail(kErrUnknownGroup);
                return false;
            }
            SplitSilane(*g, s.GroupList, true);
        }
        if (g == last) break;
    }
    return true;
}

namespace {

// The hydride substituent texts that cite the valence their atom is drawn
// with: the text, the element of that atom and where the lambda text goes.
struct LambdaEntry {
    std::string text;
    byte element;
    int position;
};

const LambdaEntry* LambdaEntryOf(const PString<kMaxGroupText>& groupText) {
    // A hydride prefix text: the hydride code byte, then the prefix.
    auto text = [](int code, const std::string& prefix) { return marker::Text(static_cast<byte>(code)) + prefix; };
    static const LambdaEntry kEntries[] = {
        {text(hydride::kSelane, "%$-" + kCompoundText + "selanyl"), element::kSelenium, 6},
        {text(hydride::kSulfane, "%$-" + kCompoundText + "sulfanyl"), element::kSulfur, 6},
        {text(hydride::kTellane, "%$-" + kCompoundText + "tellanyl"), element::kTellurium, 6},
        {text(hydride::kSelane, CompoundPrefix("selanyl")), element::kSelenium, 4},
        {text(hydride::kSulfane, CompoundPrefix("sulfanyl")), element::kSulfur, 4},
        {text(hydride::kTellane, CompoundPrefix("tellanyl")), element::kTellurium, 4},
        {text(hydride::kStibane, "%stibanyl"), element::kAntimony, 3},
        {text(hydride::kArsane, CompoundPrefix("arsanyl")), element::kArsenic, 4},
        {text(hydride::kPhosphane, CompoundPrefix("phosphanyl")), element::kPhosphorus, 4},
        {text(hydride::kBismuthane, CompoundPrefix("bismuthanyl")), element::kBismuth, 4},
        {text(hydride::kChlorane, CompoundPrefix("chloranyl")), element::kChlorine, 4},
        {text(hydride::kBromane, CompoundPrefix("bromanyl")), element::kBromine, 4},
        {text(hydride::kIodane, CompoundPrefix("iodanyl")), element::kIodine, 4},
    };
    for (const LambdaEntry& e : kEntries)
        if (groupText == e.text) return &e;
    return nullptr;
}

}  // namespace

bool CitesLambdaValence(const PString<kMaxGroupText>& text, byte element) {
    const LambdaEntry* e = LambdaEntryOf(text);
    return e && e->element == element;
}

void LambdaLocantPass() {
    for (GroupRecord* g = St().GroupList; g; g = g->next)
        if (const LambdaEntry* e = LambdaEntryOf(g->Text)) InsertLambdaLocants(*g, e->element, e->position);
}

void ChalcogenSplitPass() {
    NamingState& s = St();
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        if (!CodeIn(g->Code, {{group::kFirstAmide, group::kLastAmide},
                              {group::kFirstNitrogenAmide, group::kLastNitrogenAmide}}))
            continue;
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
    if (!first || (first->Code != group::kFormamide && first->Code != group::kThioformamide)) return;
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
