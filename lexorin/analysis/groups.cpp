// Characteristic-group perception: the dictionary's group fragments are
// matched against the acyclic atoms, the matches become group records, the
// built-in rules correct them, and the list is ordered with the principal
// group first.  The flags later stages read are set on the way.
#include "lexorin/analysis/groups.h"

#include "lexorin/analysis/dictionary.h"
#include "lexorin/interface/errors.h"
#include "lexorin/interface/stages.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/markers.h"

namespace lexorin {

using marker::kCompoundText;

namespace {

AtomSet AllModelAtoms() {
    AtomSet all;
    for (int a = 1; a <= St().AtomCount && a <= kMaxAtoms; ++a) all.add(static_cast<unsigned>(a));
    return all;
}

// Query over all atoms, charges not compared, taken atoms closed.
void RebuildQuery(bool closeTaken) {
    DictionaryState& d = Dict();
    BuildQuery(AllModelAtoms());
    for (int q = 1; q <= kMaxAtoms; ++q) d.QueryCharge[q] = 0;
    if (!closeTaken) return;
    for (int a = 1; a <= St().AtomCount && a <= kMaxAtoms; ++a)
        if (d.MatchedAtoms.has(static_cast<unsigned>(a))) d.QueryElement[a] = kExcludedElement;
}

// Matches every record of the group-fragment section, in file order, whose
// elements all occur outside the rings: first against ring-attached atoms,
// then anywhere; each match becomes a record of the working list, and the
// atoms it took are closed to the records after it.
bool ScanGroupSection() {
    NamingState& s = St();
    DictionaryState& d = Dict();
    GroupWorkState& w = GroupWork();
    if (!DictOpenGroupSection()) return true;  // no usable index: no fragments
    for (int k = 1; k <= kMaxPatternAtoms + 1; ++k) d.Pattern[k].Charge = 0;
    // The end is tested before each record, so an empty section reads nothing.
    while (d.DictPos < s.DictSectionEnd) {
        GroupRecord& b = w.Buffer;
        b = GroupRecord{};
        if (!ReadDictRecord(b.Text, d.DictPos)) break;
        bool elements = true;
        for (int k = 1; k <= d.PatternAtomCount; ++k)
            if (d.Pattern[k].Opcode <= 1 && !w.ElementsPresent.test(d.Pattern[k].Element)) elements = false;
        if (!elements) continue;
        const byte code = b.Text[2];
        b.Text.erase(1, b.Text.size() >= 2 ? 2 : b.Text.size());
        const GroupRecord blank = b;
        int matches = 0;
        for (int pass = s.RingAtomSet.empty() ? 1 : 0; pass <= 1; ++pass) {
            d.RingFlag = static_cast<byte>(pass);
            while (!s.AbortFlag && MatchNext(s.AtomCount)) {
                ++matches;
                b = blank;
                b.Code = code;
                FillGroupRecord(b);
                if (s.AbortFlag) break;
                AppendGroupRecord(w.Working, b);
            }
        }
        if (s.AbortFlag) {
            Fail(kErrUnknownGroup);
            return false;
        }
        if (matches) RebuildQuery(true);
    }
    return true;
}

bool CarbonAttachment(const GroupRecord& g) { return Element(g.AttachmentAtom) == element::kCarbon; }

// Chooses the principal group and orders GroupList: a numbered group leads
// as it is; a ketone-like group on a heteroatom becomes an oxide, and the
// groups that then no longer qualify are dropped to prefixes.
void ChoosePrincipal() {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    GroupRecord* first = w.Sorted;
    if (!first) return;
    if (first->Code == 201) first->Code = 195;
    if (first->Code >= 1 && first->Code <= 122) {
        const byte v = first->Variant;
        int n = 0;
        for (GroupRecord* g = first; g; g = g->next)
            if (g->Code == first->Code && (v <= 2 ? (g->Variant == 0 || g->Variant == 2) : g->Variant == v)) ++n;
        first->LocantKind = static_cast<byte>(n > 255 ? 255 : n);
        s.GroupList = w.Sorted;
        w.Sorted = nullptr;
        if (CodeIn(s.GroupList->Code, {{19, 25}, {55, 64}, {71, 74}, {80, 83}, {88, 88}, {90, 90}, {102, 103},
                                           {108, 109}, {114, 115}, {122, 122}}))
            SetPrincipalClass(*s.GroupList, 'F');
        return;
    }
    for (GroupRecord* g = w.Sorted; g; g = g->next)
        if (g->Code == 194) g->Code = 193;
    CountSameCodeGroups(w.Sorted);
    first = w.Sorted;
    if (!IsKetoneText(first->Text)) {
        s.GroupList = w.Sorted;
        w.Sorted = nullptr;
        return;
    }
    const int count = first->LocantKind;
    const int code = first->Code;
    if (count == 1) {
        if (CarbonAttachment(*first)) {
            s.GroupList = w.Sorted;
            w.Sorted = nullptr;
            return;
        }
        first->Code = 198;
        SetOxideText(*first);
        if (!first->next) {
            s.GroupList = w.Sorted;
            w.Sorted = nullptr;
            return;
        }
        for (GroupRecord* g = first->next; g; g = g->next) {
            if (g->Code >= 179 && g->Code <= 182) {
                if (!CarbonAttachment(*g)) g->Code = 0;
            }
        }
        CopyGroupsByCode(w.Sorted, s.GroupList, 123, 197);
        CopyGroupsByCode(w.Sorted, s.GroupList, 198, 198);
        CountSameCodeGroups(s.GroupList);
        FreeList(w.Sorted);
        return;
    }
    int h = 0, k = 0;
    for (GroupRecord* g = first; g && k < count; g = g->next, ++k)
        if (!CarbonAttachment(*g)) {
            g->Code = 198;
            SetOxideText(*g);
            ++h;
        }
    const int c = count - h;
    if (h == 0) {
        s.GroupList = w.Sorted;
        w.Sorted = nullptr;
        return;
    }
    for (GroupRecord* g = w.Sorted; g; g = g->next)
        if (g->Code > code && g->Code < 183 && !CarbonAttachment(*g)) g->Code = 0;
    CopyGroupsByCode(w.Sorted, s.GroupList, 123, 197);
    CopyGroupsByCode(w.Sorted, s.GroupList, 198, 198);
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        if (IsKetoneText(g->Text)) g->LocantKind = static_cast<byte>(c);
        else if (IsOxideText(g->Text)) g->LocantKind = static_cast<byte>(h);
    }
    FreeList(w.Sorted);
}

// The carbodiimide, cyanamide and silicon rules, each tried while the
// principal group leaves room for it; when one fires, GroupList is rebuilt
// from its code on.
void SiliconAndCarbodiimideRules() {
    NamingState& s = St();
    GroupWorkState& w = GroupWork();
    if (!s.GroupList) return;
    auto allowed = [&](int lo) {
        int c = s.GroupList->Code;
        return c == 0 || (c >= lo && c <= 198);
    };
    int threshold = 0;
    w.RuleFired = false;
    if (allowed(158)) {
        threshold = 157;
        CarbodiimideRule();
    }
    if (!w.RuleFired && allowed(166)) {
        threshold = 165;
        CyanamideRule();
    }
    if (!w.RuleFired && allowed(185)) {
        threshold = 183;
        SilanediolRule(element::kOxygen);
        if (!w.RuleFired) SilanolRule(element::kOxygen);
    }
    if (!w.RuleFired && allowed(187)) {
        threshold = 183;
        SilanediolRule(element::kSulfur);
        if (!w.RuleFired) SilanolRule(element::kSulfur);
    }
    if (!w.RuleFired && allowed(195)) {
        threshold = 182;
        SilanediamineRule();
    }
    if (!w.RuleFired) return;
    GroupRecord* list = nullptr;
    CopyGroupsByCode(s.GroupList, list, threshold, 197);
    CopyGroupsByCode(s.GroupList, list, 198, 198);
    CountSameCodeGroups(list);
    FreeList(s.GroupList);
    s.GroupList = list;
    if (threshold == 183 && list && list->LocantKind > 1) s.SaltNameFlag = 1;
}

// Undoes the bond marks of the silicon rules and the attachment check.
void RestoreBondCodes() {
    NamingState& s = St();
    for (int i = 1; i <= s.AtomCount && i <= kMaxAtoms; ++i)
        for (int j = 1; j <= s.AtomCount && j <= kMaxAtoms; ++j) {
            byte& c = Bond(i, j);
            if (c == Cell(BondCell::kHiddenDouble)) c = Cell(BondCell::kDouble);
            else if (c == Cell(BondCell::kHiddenSingle) || c == Cell(BondCell::kHiddenSingleOther))
                c = Cell(BondCell::kSingle);
        }
}

bool Abandon() {
    ResetGroupWork();
    return false;
}

bool AminooxyOnHeteroatom(const GroupRecord& g) {
    return g.Text == "one@" + kCompoundText + "aminooxy" && Element(g.AttachmentAtom) != element::kCarbon;
}

}  // namespace

bool PerceiveGroups() {
    NamingState& s = St();
    DictionaryState& d = Dict();
    GroupWorkState& w = GroupWork();

    // The acyclic elements; nothing to do without an acyclic heteroatom.
    ResetGroupWork();
    s.GroupFlag1 = s.GroupFlag2 = s.GroupFlag3 = s.GroupFlag4 = 0;
    FreeList(s.GroupList);
    s.HeteroGroupFlag = 0;
    s.GroupsFoundFlag = 0;
    d.MatchedAtoms.clear();
    RebuildQuery(false);
    bool allRing = true;
    for (int a = 1; a <= s.AtomCount && a <= kMaxAtoms; ++a) {
        if (s.RingAtomSet.has(static_cast<unsigned>(a))) {
            d.QueryElement[a] = kExcludedElement;
            continue;
        }
        allRing = false;
        w.ElementsPresent.set(s.AtomElement[a]);
        if (s.AtomElement[a] != element::kCarbon) s.HeteroGroupFlag = 1;
    }
    if (allRing || s.HeteroGroupFlag == 0) return true;

    // The scan of the group-fragment section.
    d.MatchedAtoms = s.RingAtomSet;
    if (!ScanGroupSection()) return Abandon();

    // Charged input: charge-separated groups made neutral, anions, onium centres.
    s.HeteroGroupFlag = 0;
    if (!w.Working) return true;
    if (s.CationCentre == 0xFF) {
        NeutraliseChargePairs(w.Working);
        if (!ChargeScan()) return Abandon();
    }
    if (w.Anions > 0 && s.CationCentre != 0) {
        AnionGroupRule();
        s.CationCentre = 0;
        if (s.AbortFlag) {
            Fail(kErrChargesTooComplex);
            return Abandon();
        }
        if (s.QuilvaranName == "oxalate") {
            ResetGroupWork();
            return true;
        }
    }
    if (s.CationCentre != 0 && s.CationCentre != 0xFF && !s.RingAtomSet.has(s.CationCentre)) {
        if (!OniumStep()) return Abandon();
    }

    // Ordering by code: numbered groups, the other groups, then oxides.
    if (s.CationCentre != 0 && s.RingAtomSet.has(s.CationCentre)) s.CationCentre = 0xFF;
    for (GroupRecord* g = w.Working; g; g = g->next)
        if (AminooxyOnHeteroatom(*g)) g->Code = 0;
    CopyGroupsByCode(w.Working, w.Sorted, 1, 122);
    CopyGroupsByCode(w.Working, w.Sorted, 123, 197);
    CopyGroupsByCode(w.Working, w.Sorted, 198, 198);
    FreeList(w.Working);

    // The principal group, the rules, its class letter.
    ChoosePrincipal();
    const bool numbered = s.GroupList && s.GroupList->Code >= 1 && s.GroupList->Code <= 122;
    if (!numbered) {
        SiliconAndCarbodiimideRules();
        if (GroupRecord* g = s.GroupList) {
            const int c = g->Code;
            if ((c >= 157 && c <= 165) || c == 184 || c == 186 || c == 188 || c == 190 || (c >= 193 && c <= 197) ||
                (c == 183 && !(g->Text == "ol%hydroxy")) || c == 200)
                SetPrincipalClass(*g, 'M');
        }
    }

    // The attachment check, with the bond marks undone afterwards.
    d.MatchedAtoms.clear();
    MarkSiliconBonds();
    w.RuleFired = false;
    if (!w.AmideNitrogens.empty()) CollectHydroxyAtoms();
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        if (CheckGroupAttachment(*g)) {
            FreeList(s.GroupList);
            RestoreBondCodes();
            return Abandon();
        }
        byte t = g->Text[1];
        if ((t >= 11 && t <= 32) || (t >= 42 && t <= 49)) w.RuleFired = true;
    }
    RestoreBondCodes();

    // Whole-compound names or hydride parents, then the post-passes.
    if (GroupRecord* g = s.GroupList) {
        const int c = g->Code;
        s.HeteroGroupFlag = c == 198 ? 1 : 0;
        if ((c >= 1 && c <= 197) || c == 200 || c == 202 || c == 203) {
            s.GroupsFoundFlag = 1;
            WholeCompoundTest();
        } else if (w.RuleFired) {
            HydrideParents();
        }
    }
    LambdaLocantPass();
    ChalcogenSplitPass();
    SecondLinkAtomPass();
    if (s.ComponentFlagA && w.AnionAcidCode > 0 && s.GroupList) {
        s.GroupList->Code = w.AnionAcidCode;
        s.GroupList->ClassLetter = 'Y';
    }
    for (GroupRecord* g = s.GroupList; g; g = g->next)
        if (AminooxyOnHeteroatom(*g) && g->Code == 0) g->Code = 179;
    ResetGroupWork();
    return true;
}

}  // namespace lexorin
