// Characteristic-group perception: the dictionary's group fragments are
// matched against the acyclic atoms, the matches become group records, the
// built-in rules correct them, and the list is ordered with the principal
// group first.  The flags later stages read are set on the way.
#include "lexorin/analysis/groups.h"

#include <algorithm>

#include "lexorin/analysis/dictionary.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/dictionary_codes.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/tie_record.h"
#include "lexorin/model/tie_symmetry.h"

namespace lexorin {

using marker::kCompoundText;

namespace {

// The acyl groups one nitrogen can bear, the match's own among them.
constexpr int kMaxAcylEnds = 4;

AtomSet AllModelAtoms() {
    AtomSet all;
    for (int a = 1; a <= St().AtomCount && a <= kMaxAtoms; ++a) all.add(static_cast<unsigned>(a));
    return all;
}

// Query over all atoms, charges not compared.
void BuildGroupQuery() {
    DictionaryState& d = Dict();
    BuildQuery(AllModelAtoms());
    for (int q = 1; q <= kMaxAtoms; ++q) d.QueryCharge[q] = 0;
}

// The carbon atoms of the longest chain that starts at an acyl carbon and
// runs through open acyclic carbon atoms (those no group has taken), the
// acyl carbon counted.  Acyclic atoms form no cycle, so each is met once.
int AcylChainLength(int centre) {
    const NamingState& s = St();
    const DictionaryState& d = Dict();
    const int last = ModelAtoms();
    byte stack[kMaxAtoms + 1] = {};
    byte from[kMaxAtoms + 1] = {};
    byte depth[kMaxAtoms + 1] = {};
    int top = 0, longest = 1;
    stack[++top] = static_cast<byte>(centre);
    depth[centre] = 1;
    while (top > 0) {
        const int a = stack[top--];
        longest = std::max<int>(longest, depth[a]);
        for (int b = 1; b <= last && top < kMaxAtoms; ++b) {
            if (b == from[a] || b == centre || BondValue(a, b) == 0 || Element(b) != element::kCarbon ||
                s.RingAtomSet.has(static_cast<unsigned>(b)) || d.QueryElement[b] != element::kCarbon)
                continue;
            from[b] = static_cast<byte>(a);
            depth[b] = static_cast<byte>(depth[a] + 1);
            stack[++top] = static_cast<byte>(b);
        }
    }
    return longest;
}

// The acyl end of a group record that two or more acyl groups on one
// nitrogen can match: a diacyl hydrazine (R-CO-NH-NH-CO-R') matches a
// hydrazide record from either acyl group, and an N-acyl amide or imide
// (R-CO-NH-CO-R', the thio and seleno kin alike) an amide record; the
// search finds first the one the atom order puts first.
struct AcylEnds {
    int centre = 0;     // the acyl carbon of the match just found
    int chalcogen = 0;  // the chalcogen doubly bonded to it in the match
    int inner = 0;      // the match's nitrogen on that carbon
    int link = 0;       // the nitrogen that bears the other acyl groups
};

// An acyl carbon whose remaining neighbours (beside the nitrogen and the
// chalcogen) are carbon atoms: the acid of an acyl group, not a carbamoyl
// or carbonic end.
bool AcylOnCarbon(int centre, int nitrogen, int chalcogen) {
    for (int b = 1; b <= ModelAtoms(); ++b)
        if (b != nitrogen && b != chalcogen && BondValue(centre, b) != 0 && Element(b) != element::kCarbon)
            return false;
    return true;
}

// With the match just found reopened: the record matched from the acyl
// carbon other, its non-link atoms confined to other, the atoms doubly
// bonded to it and the two nitrogens.  True when that match holds other and
// both nitrogens, and it is left matched; otherwise nothing is left matched.
bool MatchAcylEndFrom(int other, const AcylEnds& e) {
    DictionaryState& d = Dict();
    const int last = ModelAtoms();
    byte kept[kMaxAtoms + 1] = {};
    for (int a = 1; a <= last; ++a) {
        kept[a] = d.QueryElement[a];
        const bool allowed = a == other || a == e.inner || a == e.link || BondValue(other, a) == 2;
        if (!allowed) d.QueryElement[a] = kExcludedElement;
    }
    bool found = MatchNext(static_cast<byte>(last));
    const AtomSet match = LastMatchClosed();
    for (int a = 1; a <= last; ++a)
        if (!match.has(static_cast<unsigned>(a))) d.QueryElement[a] = kept[a];
    found = found && match.has(static_cast<unsigned>(other)) && match.has(static_cast<unsigned>(e.inner)) &&
            match.has(static_cast<unsigned>(e.link));
    if (!found) ReopenLastMatch();
    return found;
}

// Where other acyl groups on the link nitrogen match the record as well,
// in the same pass (all on rings, or all on chains: a ring's acyl group is
// matched first), the acid of the longest chain is the record's; between
// rings, or chains of one length, this stage has no rule to tell them
// apart: the tie is reported, and the candidate the call takes is matched,
// the first found or the match from another acyl group.  The current match
// is the one MatchNext has just found; it is replaced, when the call takes
// another, by that one.  The group query holds every model atom, so query
// and atom numbers agree.  hydrazide: the other acyl groups sit on the
// record's outer nitrogen, else on its own.
void TakeSeniorAcylEnd(bool hydrazide) {
    const NamingState& s = St();
    const DictionaryState& d = Dict();
    const AtomSet first = LastMatchClosed();
    const int last = ModelAtoms();
    // The acyl centre of the match (bonded to a nitrogen of the match and
    // doubly bonded to a chalcogen of it), its nitrogen and the link nitrogen.
    AcylEnds e;
    for (int a = first.next(0); a > 0 && a <= last && !e.centre; a = first.next(a)) {
        if (Element(a) == element::kNitrogen) continue;
        int x = 0, n = 0;
        for (int b = first.next(0); b > 0 && b <= last; b = first.next(b)) {
            if (element::IsChalcogen(Element(b)) && BondValue(a, b) == 2) x = b;
            if (Element(b) == element::kNitrogen && BondValue(a, b) == 1) n = b;
        }
        if (x && n) {
            e.centre = a;
            e.chalcogen = x;
            e.inner = n;
        }
    }
    if (!hydrazide) e.link = e.inner;
    for (int b = first.next(0); b > 0 && b <= last && e.inner && hydrazide; b = first.next(b))
        if (b != e.inner && Element(b) == element::kNitrogen && BondValue(e.inner, b) == 1) e.link = b;
    if (!e.link || !AcylOnCarbon(e.centre, e.inner, e.chalcogen)) return;
    // The acyl ends: the match's centre first, then the other acyl centres
    // on the link nitrogen: open, acyclic, of the centre's element, doubly
    // bonded to an open atom of the chalcogen's, on carbon, and on a ring
    // in the pass that matches at ring atoms only (on a chain otherwise).
    const bool ringPass = d.RingFlag == kAttachmentOnRing;
    int ends[kMaxAcylEnds] = {e.centre};
    int count = 1;
    for (int c = 1; c <= last && count < kMaxAcylEnds; ++c) {
        if (c == e.centre || first.has(static_cast<unsigned>(c)) || BondValue(e.link, c) != 1 ||
            Element(c) != Element(e.centre) || s.RingAtomSet.has(static_cast<unsigned>(c)) ||
            d.QueryElement[c] == kExcludedElement)
            continue;
        int x = 0;
        bool onRing = false;
        for (int b = 1; b <= last; ++b) {
            if (BondValue(c, b) == 2 && Element(b) == Element(e.chalcogen) && d.QueryElement[b] != kExcludedElement)
                x = b;
            if (BondValue(c, b) != 0 && s.RingAtomSet.has(static_cast<unsigned>(b))) onRing = true;
        }
        if (x && onRing == ringPass && AcylOnCarbon(c, e.link, x)) ends[count++] = c;
    }
    if (count == 1) return;
    // The ends left by the chain rule: on chains, those of the longest chain.
    bool kept[kMaxAcylEnds] = {};
    int longest = 0;
    for (int i = 0; i < count; ++i) {
        const int length = ringPass ? 0 : AcylChainLength(ends[i]);
        if (length > longest) std::fill(kept, kept + i, false);
        if (length >= longest) {
            longest = length;
            kept[i] = true;
        }
    }
    if (kept[0] && std::count(kept, kept + count, true) == 1) return;
    // The ends whose match holds: the first found, when kept, and each other
    // kept end that matches the record with the first one reopened.
    ReopenLastMatch();
    int usable[kMaxAcylEnds] = {};
    int n = 0;
    if (kept[0]) usable[n++] = 0;
    for (int i = 1; i < count; ++i) {
        if (!kept[i] || !MatchAcylEndFrom(ends[i], e)) continue;
        usable[n++] = i;
        ReopenLastMatch();
    }
    // Ends that a swap of equal branches maps onto one another are one
    // candidate.
    const int take = n == 0 ? 0
                            : usable[n == 1 ? 0
                                            : TakeTieCandidateBySymmetry(
                                                  TieKind::kAcylEnds, n, [](int) { return 1; },
                                                  [&](int j, int) { return ends[usable[j - 1]]; }) -
                                                  1];
    if (take != 0 && MatchAcylEndFrom(ends[take], e)) return;
    MatchNext(static_cast<byte>(last));  // the first match again
}

// Matches the current record from every start atom: first against
// ring-attached atoms, then (a prefix-only record, such as a sulfonyl
// bridge between a chain and the nitrogen of a cyanamide) against atoms no
// earlier group took, then anywhere; each match becomes a record of the
// working list, and the atoms it took are closed to the records after it.
// The record's name is in b.Text.  False when a match cannot be recorded
// (Fail set).
bool MatchGroupRecord(GroupRecord& b) {
    NamingState& s = St();
    DictionaryState& d = Dict();
    GroupWorkState& w = GroupWork();
    const byte code = b.Text[2];
    b.Text.erase(1, b.Text.size() >= 2 ? 2 : b.Text.size());
    const GroupRecord blank = b;
    static constexpr byte kPasses[] = {kAttachmentOnRing, kAttachmentUntaken, kAttachmentAnywhere};
    for (const byte pass : kPasses) {
        if (pass == kAttachmentOnRing && s.RingAtomSet.empty()) continue;
        if (pass == kAttachmentUntaken && code != group::kPrefixOnly) continue;
        d.RingFlag = pass;
        while (!s.AbortFlag && MatchNext(s.AtomCount)) {
            if (CodeIn(code, {group::kFirstCarbohydrazide, group::kLastCarbohydrazide})) TakeSeniorAcylEnd(true);
            if (CodeIn(code, {group::kFirstAmide, group::kLastAmide})) TakeSeniorAcylEnd(false);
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
    // The query needs no rebuilding after a match: the model is unchanged,
    // every taken atom is closed already, and each search leaves no atom in
    // use and no optional skip behind.
    return true;
}

// Matches every record of the group-fragment section, in file order, whose
// elements all occur outside the rings.  The image's plan of the section
// lets the scan make current only those records; without one every record
// is read in turn.
bool ScanGroupSection() {
    NamingState& s = St();
    DictionaryState& d = Dict();
    GroupWorkState& w = GroupWork();
    if (!DictOpenGroupSection()) return true;  // no usable index: no fragments
    for (int k = 1; k <= kMaxPatternAtoms + 1; ++k) d.Pattern[k].Charge = 0;
    if (const DictImage* image = w.ReadEveryGroupRecord ? nullptr : GroupScanImage()) {
        const std::vector<GroupScanEntry>& entries = image->GroupScan.Entries;
        // The elements below 64 as one word: most records need no other.
        const std::uint64_t firstPresent = (w.ElementsPresent & std::bitset<256>(~std::uint64_t{0})).to_ullong();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const GroupScanEntry& e = entries[i];
            if ((e.FirstElements & ~firstPresent) != 0 ||
                (e.LaterElements && (e.Elements & w.ElementsPresent) != e.Elements)) {
                SkipPlannedRecord(*image, i);
                continue;
            }
            // A record that some step's atom test already rules out is not
            // made current: its passes would find nothing.
            if (!s.AbortFlag && PassOverUnmatchedRecord(*image, i)) {
                SkipPlannedRecord(*image, i);
                continue;
            }
            GroupRecord& b = w.Buffer;
            b = GroupRecord{};
            b.Text.assign(ReadPlannedRecord(*image, i));
            if (!MatchGroupRecord(b)) {
                SettleGroupScan(*image, i + 1);
                return false;
            }
        }
        SettleGroupScan(*image, entries.size());
        return true;
    }
    // The end is tested before each record, so an empty section reads nothing.
    while (d.DictPos < s.DictSectionEnd) {
        GroupRecord& b = w.Buffer;
        b = GroupRecord{};
        if (!ReadDictRecord(b.Text, d.DictPos)) break;
        bool elements = true;
        for (int k = 1; k <= d.PatternAtomCount; ++k)
            if (pattern::IsAtomStep(d.Pattern[k].Opcode) && !w.ElementsPresent.test(d.Pattern[k].Element))
                elements = false;
        if (!elements) continue;
        if (!MatchGroupRecord(b)) return false;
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
    if (first->Code == group::kHydrazinium) first->Code = group::kHydrazine;
    if (CodeIn(first->Code, {group::kFirstAcid, group::kLastAcid})) {
        const byte v = first->Variant;
        int n = 0;
        for (GroupRecord* g = first; g; g = g->next)
            if (g->Code == first->Code && (v <= 2 ? (g->Variant == 0 || g->Variant == 2) : g->Variant == v)) ++n;
        first->LocantKind = static_cast<byte>(n > 255 ? 255 : n);
        s.GroupList = w.Sorted;
        w.Sorted = nullptr;
        // Ester- and amide-type acids: several principal groups of one such code
        // are named with ester or amide parts.
        if ((CodeIn(s.GroupList->Code, {group::kFirstPhosphorusAcid, group::kLastPhosphorusAcid}) ||
             group::IsAmidoAcid(s.GroupList->Code)))
            SetPrincipalClass(*s.GroupList, group::kClassEsterAcid);
        return;
    }
    for (GroupRecord* g = w.Sorted; g; g = g->next)
        if (g->Code == group::kYlideneImine) g->Code = group::kAmine;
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
        first->Code = group::kOxide;
        SetOxideText(*first);
        if (!first->next) {
            s.GroupList = w.Sorted;
            w.Sorted = nullptr;
            return;
        }
        for (GroupRecord* g = first->next; g; g = g->next) {
            if (CodeIn(g->Code, {group::kFirstKetone, group::kLastKetone})) {
                if (!CarbonAttachment(*g)) g->Code = group::kPrefixOnly;
            }
        }
        CopyGroupsByCode(w.Sorted, s.GroupList, group::kFirstCarbonylHalide, group::kLastGroup);
        CopyGroupsByCode(w.Sorted, s.GroupList, group::kOxide, group::kOxide);
        CountSameCodeGroups(s.GroupList);
        FreeList(w.Sorted);
        return;
    }
    int h = 0, k = 0;
    for (GroupRecord* g = first; g && k < count; g = g->next, ++k)
        if (!CarbonAttachment(*g)) {
            g->Code = group::kOxide;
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
        if (g->Code > code && g->Code < group::kAlcohol && !CarbonAttachment(*g)) g->Code = group::kPrefixOnly;
    CopyGroupsByCode(w.Sorted, s.GroupList, group::kFirstCarbonylHalide, group::kLastGroup);
    CopyGroupsByCode(w.Sorted, s.GroupList, group::kOxide, group::kOxide);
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
        return c == group::kPrefixOnly || (c >= lo && c <= group::kOxide);
    };
    int threshold = 0;
    w.RuleFired = false;
    if (allowed(group::kIsothiourea)) {
        threshold = group::kIsourea;
        CarbodiimideRule();
    }
    if (!w.RuleFired && allowed(group::kCarbohydrazide)) {
        threshold = group::kGuanidine;
        CyanamideRule();
    }
    if (!w.RuleFired && allowed(group::kThiol)) {
        threshold = group::kAlcohol;
        SilanediolRule(element::kOxygen);
        if (!w.RuleFired) SilanolRule(element::kOxygen);
    }
    if (!w.RuleFired && allowed(group::kSelenol)) {
        threshold = group::kAlcohol;
        SilanediolRule(element::kSulfur);
        if (!w.RuleFired) SilanolRule(element::kSulfur);
    }
    if (!w.RuleFired && allowed(group::kHydrazine)) {
        // The rebuilt list starts at the tellone code, just below the alcohols: a bound, not a ketone test.
        threshold = group::kTellone;
        SilanediamineRule();
    }
    if (!w.RuleFired) return;
    GroupRecord* list = nullptr;
    CopyGroupsByCode(s.GroupList, list, threshold, group::kLastGroup);
    CopyGroupsByCode(s.GroupList, list, group::kOxide, group::kOxide);
    CountSameCodeGroups(list);
    FreeList(s.GroupList);
    s.GroupList = list;
    if (threshold == group::kAlcohol && list && list->LocantKind > 1) s.SaltNameFlag = 1;
}

// Undoes the bond marks of the silicon rules and the attachment check.
// Without a bond matrix every row reads zero, so nothing is rewritten.
void RestoreBondCodes() {
    const int n = ModelAtoms();
    for (int i = 1; i <= n; ++i) {
        byte* row = BondRow(i);
        ForEachBondInRow(row, n, [&](int j, byte c) {
            if (c == Cell(BondCell::kHiddenDouble)) row[j - 1] = Cell(BondCell::kDouble);
            else if (c == Cell(BondCell::kHiddenSingle) || c == Cell(BondCell::kHiddenSingleOther))
                row[j - 1] = Cell(BondCell::kSingle);
        });
    }
}

bool Abandon() {
    ResetGroupWork();
    return false;
}

bool AminooxyOnHeteroatom(const GroupRecord& g) {
    static const std::string aminooxy = "one@" + kCompoundText + "aminooxy";
    return g.Text.view() == aminooxy && Element(g.AttachmentAtom) != element::kCarbon;
}

// A halogen atom on one neighbour that the drawing gives more bonds (its
// hydrogen atoms, or an explicit valence of 3, 5 or 7) is no halo group but
// the lambda hydride of the halogen: its prefix is "iodanyl" (and chloranyl,
// bromanyl), which the lambda pass then gives its valence ("lambda3-iodanyl").
// An even valence drawn on it (4 or 6) has no name here: false.
bool HalogenWithHydrogens(GroupRecord& g) {
    if (g.Code != group::kPrefixOnly || g.Atoms.size() != 1) return true;
    const int x = g.Atoms[1];
    if (x < 1 || x > kMaxAtoms) return true;
    const byte v = St().AtomValence[x];
    if (v < charge::kFirstExplicitValence || v > charge::kLastExplicitValence) return true;
    namespace hydride = group::hydride;
    const auto hydrideText = [](int code, const char* prefix) {
        return marker::Text(static_cast<byte>(code)) + CompoundPrefix(prefix);
    };
    const bool named = v % 2 == 1;
    if (g.Text == "%chloro" && Element(x) == element::kChlorine) {
        if (!named) return false;
        g.Text.assign(hydrideText(hydride::kChlorane, "chloranyl"));
    } else if (g.Text == "%bromo" && Element(x) == element::kBromine) {
        if (!named) return false;
        g.Text.assign(hydrideText(hydride::kBromane, "bromanyl"));
    } else if (g.Text == "%iodo" && Element(x) == element::kIodine) {
        if (!named) return false;
        g.Text.assign(hydrideText(hydride::kIodane, "iodanyl"));
    }
    return true;
}

// Whether a group names the valence each of its P, As, Sb, Bi, S, Se, Te and
// halogen atoms is drawn with.  A record matches on the heavy atoms and bond
// orders alone, and most records name their atoms in one valence only (a
// dichloroarsanyl group holds arsenic(III)); an atom that its hydrogen atoms
// or the valence field give more bonds than its heavy neighbours do (an
// arsenic(V) hydride halide) is named only by a hydride prefix that cites its
// lambda valence, and only with a valence such hydrides have (odd for P, As,
// Sb, Bi and the halogens, even for the chalcogens).  Hydrogen atoms drawn
// to a valence that the atom's valence code does not hold (three on an
// iodine atom, two on a thiol sulfur: a valence the element's hydrides do
// not have, which the valence code rounds to one they have) have no name.
bool FitsDrawnValences(const GroupRecord& g) {
    const NamingState& s = St();
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        const int a = g.Atoms[i];
        if (a < 1 || a > s.AtomCount || a > kMaxAtoms || IsLinkAtom(g, a)) continue;
        const byte e = Element(a);
        if (!element::IsLambdaElement(e)) continue;
        const int standard = element::StandardValence(e);
        const byte v = s.AtomValence[a];
        const bool stated = v >= charge::kFirstExplicitValence && v <= charge::kLastExplicitValence;
        if (v != charge::kNone && !stated) continue;  // a charged atom
        const int bonds = BondOrderSum(a);
        const int hydrogens = s.AtomHCount[a];
        const int drawn = bonds + hydrogens;
        const int drawnValence = element::ExplicitValence(e, drawn);
        if (hydrogens > 0 && drawnValence != charge::kNone && drawnValence != drawn) return false;
        if (!stated || v <= bonds || v == element::ExplicitValence(e, bonds)) continue;
        // A lambda valence has the parity of the standard valence (odd for
        // P, As, Sb, Bi and the halogens, even for the chalcogens).
        const bool parity = (v - standard) % 2 == 0;
        if (!parity || !CitesLambdaValence(g.Text, e)) return false;
    }
    return true;
}

// A thiol (selenol, tellurol) chalcogen atom that the drawing gives a lambda
// valence (4 or 6: its hydrogen atoms, or the valence field) is no thiol but
// the lambda hydride of the chalcogen: its prefix is "sulfanyl" (selanyl,
// tellanyl), which the lambda pass then gives its valence ("lambda4-sulfanyl").
// Any other valence drawn on it has no name here: false.
bool ChalcogenWithHydrogens(GroupRecord& g) {
    if (g.Atoms.size() != 1) return true;
    namespace hydride = group::hydride;
    struct Chalcogen {
        int code;
        int element;
        int hydride;
        const char* prefix;
    };
    static constexpr Chalcogen kChalcogens[] = {
        {group::kThiol, element::kSulfur, hydride::kSulfane, "sulfanyl"},
        {group::kSelenol, element::kSelenium, hydride::kSelane, "selanyl"},
        {group::kTellurol, element::kTellurium, hydride::kTellane, "tellanyl"},
    };
    const int x = g.Atoms[1];
    if (x < 1 || x > kMaxAtoms) return true;
    const byte v = St().AtomValence[x];
    if (v < charge::kFirstExplicitValence || v > charge::kLastExplicitValence) return true;
    for (const Chalcogen& c : kChalcogens) {
        if (g.Code != c.code || Element(x) != c.element) continue;
        if (v != charge::kChalcogenLambdaLow && v != charge::kChalcogenLambdaHigh) return false;
        g.Code = group::kPrefixOnly;
        g.Text.assign(marker::Text(static_cast<byte>(c.hydride)) + CompoundPrefix(c.prefix));
    }
    return true;
}

// The prefixes of the hydrazone families that one record holds whole (the
// hydrazone carbon is the attachment atom), as dict/groups.dict writes them.
constexpr std::string_view kWholeHydrazonePrefixes[] = {
    "semicarbazono", "thiosemicarbazono", "(amino-sulfanyl-methylenehydrazono)", "(diaminomethylenehydrazono)",
    "guanidinoimino"};

// The prefix of such a record, or empty.
std::string_view WholeHydrazonePrefix(const GroupRecord& g) {
    static const std::string head = "%" + kCompoundText;
    if (g.Code != group::kPrefixOnly) return {};
    const std::string_view t = g.Text.view();
    if (!StartsWith(t, head)) return {};
    for (std::string_view p : kWholeHydrazonePrefixes)
        if (t.substr(head.size()) == p) return p;
    return {};
}

// The same hydrazones of an aldehyde carbon are found as one prefix with that
// carbon, "(semicarbazono-methyl)", so that they read as one substituent of
// a ring.  On a chain the carbon is a chain atom: the group gives it up and
// hangs on it by the plain prefix ("1-semicarbazono-butane"), or the chain
// would name that carbon twice.  On a heteroatom (a silane, a phosphane)
// the carbon stays in the prefix: "(semicarbazono-methyl)-silane";
// "semicarbazonomethyl" would read as a semicarbazono and a methyl group of
// the silane.
void ChainCarbonOfHydrazonePrefix(GroupRecord& g) {
    const int a = g.AttachmentAtom;
    if (g.Code != group::kPrefixOnly || g.Atoms.size() < 2 || a < 1 || a > St().AtomCount ||
        St().RingAtomSet.has(static_cast<unsigned>(a)) || Element(a) != element::kCarbon)
        return;
    const std::string_view t = g.Text.view();
    if (!EndsWith(t, "-methyl)") && !EndsWith(t, "-methyl]")) return;  // as every such prefix ends
    const std::string head = "%" + kCompoundText;
    for (std::string_view p : kWholeHydrazonePrefixes) {
        const bool bracketed = p.front() == '(';
        const std::string one = head + (bracketed ? "[" : "(") + std::string(p) + "-methyl" + (bracketed ? "]" : ")");
        if (t != one) continue;
        PString<kMaxGroupAtoms> rest;
        for (std::size_t i = 2; i <= g.Atoms.size(); ++i) rest.push_back(g.Atoms[i]);
        const int carbon = g.Atoms[1];
        g.Atoms = rest;
        g.AttachmentAtom = g.FirstAttachmentAtom = static_cast<byte>(carbon);
        g.Text.assign(head + std::string(p));
        return;
    }
}

// Such a hydrazone of formaldehyde would be named as a prefix on methane that
// hangs by a double bond, which no name spells: it stays unidentified.
bool HydrazoneOfLoneCarbon(const GroupRecord& g) {
    if (WholeHydrazonePrefix(g).empty()) return false;
    const int a = g.AttachmentAtom;
    if (a < 1 || a > St().AtomCount) return false;
    for (int b = 1; b <= St().AtomCount && b <= kMaxAtoms; ++b)
        if (b != a && Bond(a, b) != 0 && !HasAtom(g, b)) return false;
    return true;
}

}  // namespace

bool IsWholeHydrazonePrefix(const GroupRecord& g) { return !WholeHydrazonePrefix(g).empty(); }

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
    BuildGroupQuery();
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
    if (s.CationCentre == kCationCentreUnchosen) {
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
    if (s.CationCentre != 0 && s.CationCentre != kCationCentreUnchosen && !s.RingAtomSet.has(s.CationCentre)) {
        if (!OniumStep()) return Abandon();
    }

    // Ordering by code: numbered groups, the other groups, then oxides.
    if (s.CationCentre != 0 && s.RingAtomSet.has(s.CationCentre)) s.CationCentre = kCationCentreUnchosen;
    for (GroupRecord* g = w.Working; g; g = g->next) {
        if (AminooxyOnHeteroatom(*g)) g->Code = group::kPrefixOnly;
        if (!HalogenWithHydrogens(*g) || !ChalcogenWithHydrogens(*g) || !FitsDrawnValences(*g)) {
            Fail(kErrUnknownGroup);
            return Abandon();
        }
        ChainCarbonOfHydrazonePrefix(*g);
        if (HydrazoneOfLoneCarbon(*g)) {
            Fail(kErrUnknownGroup);
            return Abandon();
        }
    }
    EstersOnUreaNitrogens(w.Working);
    CopyGroupsByCode(w.Working, w.Sorted, group::kFirstAcid, group::kLastAcid);
    CopyGroupsByCode(w.Working, w.Sorted, group::kFirstCarbonylHalide, group::kLastGroup);
    CopyGroupsByCode(w.Working, w.Sorted, group::kOxide, group::kOxide);
    FreeList(w.Working);

    // The principal group, the rules, its class letter.
    ChoosePrincipal();
    const bool numbered = s.GroupList && CodeIn(s.GroupList->Code, {group::kFirstAcid, group::kLastAcid});
    if (!numbered) {
        SiliconAndCarbodiimideRules();
        if (GroupRecord* g = s.GroupList) {
            const int c = g->Code;
            if (CodeIn(c, {{group::kFirstUreaFamily, group::kLastUreaFamily},
                           {group::kHydroxylamine, group::kHydroxylamine},
                           {group::kThiohydroxylamine, group::kThiohydroxylamine},
                           {group::kSelenohydroxylamine, group::kSelenohydroxylamine},
                           {group::kTellurohydroxylamine, group::kTellurohydroxylamine},
                           {group::kAmine, group::kDiazene},
                           {group::kOnium, group::kOnium}}) ||
                (c == group::kAlcohol && !(g->Text == "ol%hydroxy")))
                SetPrincipalClass(*g, group::kClassParentCompound);
        }
    }

    SulfonylUreasBelowSeniorGroup();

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
        if (CodeIn(t, {group::hydride::kFirst, group::hydride::kDigermane, group::hydride::kGermane,
                       group::hydride::kLast}))
            w.RuleFired = true;
    }
    RestoreBondCodes();

    // Whole-compound names or hydride parents, then the post-passes.
    if (GroupRecord* g = s.GroupList) {
        const int c = g->Code;
        s.HeteroGroupFlag = c == group::kOxide ? 1 : 0;
        if (CodeIn(c, {{group::kFirstAcid, group::kLastGroup}, {group::kOnium, group::kOnium},
                       {group::kOniumWholeName, group::kAnion}})) {
            s.GroupsFoundFlag = 1;
            WholeCompoundTest();
        } else if (w.RuleFired) {
            HydrideParents();
        }
    }
    if (!SplitSubstituentSilanes()) {
        FreeList(s.GroupList);
        return Abandon();
    }
    LambdaLocantPass();
    ChalcogenSplitPass();
    SecondLinkAtomPass();
    if (s.ComponentFlagA && w.AnionAcidCode > 0 && s.GroupList) {
        s.GroupList->Code = w.AnionAcidCode;
        s.GroupList->ClassLetter = group::kClassSinglePrincipal;
    }
    for (GroupRecord* g = s.GroupList; g; g = g->next)
        if (AminooxyOnHeteroatom(*g) && g->Code == group::kPrefixOnly) g->Code = group::kKetone;
    ResetGroupWork();
    return true;
}

}  // namespace lexorin
