// Composition of a parent item with two to 44 substituent items of one depth:
// the work list of entries (descriptors, locant, text), the free-position
// count of a substituent parent, acyl names from oxo entries on chains, the
// context word, locants chosen afresh where the parent's numbering is open,
// ordering and multiplication, the join, the composition with the parent's
// text and the parent's own locant.
#include <algorithm>
#include <memory>

#include "common/thread_kept.h"
#include "lexorin/assembly/prefixes/prefixes.h"
#include "lexorin/model/tie_record.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin::prefixes {

namespace {

using marker::kIminoOxo;
using marker::kIminoOxoMarked;
using marker::kUnbondedEntry;

const std::string kSortedMethane = marker::Text(marker::kSortWord) + "methane";
const std::string kLocantedIminoOxo = "1-" + std::string(kIminoOxo);
const std::string kLocantedIminoOxoMarked = "1-" + std::string(kIminoOxoMarked);

bool IsGroupPrefix(std::string_view t) {
    static const std::vector<std::string> table = [] {
        const std::string& u = marker::kCompoundText;
        std::vector<std::string> v = {"amino", "amide", "carbamoyl", "sulfamoyl", "sulfinamoyl", "stibanyl",
                                      "arsinoyl"};
        for (const char* w :
             {"carbamoyloxy", "thiocarbamoyloxy", "carbamoylsulfanyl", "selenocarbamoyloxy", "carbamoylselanyl",
              "tellurocarbamoyloxy", "carbamoyltellanyl", "thiocarbamoylsulfanyl", "sulfamoyloxy",
              "sulfamoylsulfanyl", "sulfinamoyloxy", "sulfinamoylsulfanyl", "thiocarbamoyl", "selenocarbamoyl",
              "tellurocarbamoyl", "thiosulfamoyl", "aminoselenonyl", "aminotelluronyl", "silanyl", "germanyl",
              "arsanyl", "phosphanyl", "bismuthanyl", "stannanyl", "plumbanyl", "iodanyl", "chloranyl", "bromanyl",
              "boranyl"})
            v.push_back(u + w);
        return v;
    }();
    for (const std::string& w : table)
        if (t == w) return true;
    return false;
}

bool IsAmideLikeGroupName(std::string_view n) {
    static const std::vector<std::string> table = [] {
        const std::string& u = marker::kCompoundText;
        return std::vector<std::string>{
            "carboxylic acid?carbamoyl", "carbothioic acid?" + u + "thiocarbamoyl",
            "carboselenoic acid?" + u + "selenocarbamoyl", "carbotelluroic acid?" + u + "tellurocarbamoyl",
            "sulfonic acid?sulfamoyl", "thiosulfonic acid?" + u + "thiosulfamoyl",
            "sulfinic acid?sulfinamoyl", "selenonic acid?" + u + "aminoselenonyl",
            "telluronic acid?" + u + "aminotelluronyl", "amine!amino", "%amino", "%" + u + "silanyl"};
    }();
    for (const std::string& w : table)
        if (n == w) return true;
    return false;
}

int BondValue(const NameTreeNode& n) { return Bond(n.ParentAtom, n.OwnAtom); }

// The context words after which a single substituent joins its parent as one
// word.
bool IsSpecialContext(std::string_view cw) {
    return cw == kContextOneCarbonAcyl || cw == kContextGroupParent || cw == kContextRetainedAcyl ||
           cw == kContextFullySubstituted;
}

// Free positions of a substituent ring (ComponentCountA), and the bond by which
// it is attached (ComponentCountB).
void RingFreePositions(const NameTreeNode& ringNode, const SkeletonRecord& ring, int count, std::string_view text) {
    NamingState& s = St();
    int a = 0;
    if ((count <= 10 && ring.SkeletonType == skeleton_type::kCarboMonocycle && ring.AssemblyRole == 0 && HasNoHyphen(text)) ||
        (count > 10 && ring.AssemblyRole == 0))
        a = 2 * ring.AtomCount;
    if (a <= 0) return;
    s.ComponentCountB = BondValue(ringNode);
    a -= s.ComponentCountB + 2 * ring.BondCounts[2] + 4 * ring.BondCounts[3];
    for (int i = 1; i <= ring.AtomCount && i <= kMaxRingAtoms; ++i) {
        byte atom = ring.AtomList[i];
        if (atom < 1 || atom > kMaxAtoms) continue;
        byte v = s.AtomValence[atom];
        switch (s.AtomElement[atom]) {
            case element::kBoron: case element::kNitrogen: a -= 1; break;
            case element::kOxygen: a -= 2; break;
            case element::kPhosphorus: case element::kArsenic: case element::kAntimony: case element::kBismuth:
                a += v == 5 ? 1 : -1;
                break;
            case element::kSulfur: case element::kSelenium: case element::kTellurium:
                a += (v <= 2) ? -2 : (v == 6 ? 2 : 0);
                break;
            case element::kMercury: a -= 2; break;
            default: break;
        }
    }
    s.ComponentCountA = a;
}

// The same for a substituent chain.
void ChainFreePositions(const NameTreeNode& pn, const PathRecord& ch, int count, std::string_view t) {
    NamingState& s = St();
    if (!HasNoHyphen(t) && count <= 10) return;
    int a = static_cast<int>(ch.Atoms.size());
    s.ComponentCountB = BondValue(pn);
    if (a == 1) {
        a = 4 - s.ComponentCountB;
    } else if (a >= 2) {
        a = 6 - s.ComponentCountB + 2 * (a - 2);
        for (std::size_t i = 1; i <= ch.Bonds.size(); ++i) {
            if (ch.Bonds[i] == 2) a -= 2;
            else if (ch.Bonds[i] == 3) a -= 4;
        }
    }
    s.ComponentCountA = a;
}

}  // namespace

// Removes every italic N locant: the run of locant bytes that begins at a
// '/' ("/", "/'", "/,/'") together with the '-' behind it.  A run without a
// hyphen behind it is left as it stands.
std::string RemoveItalicN(std::string s) {
    std::size_t i = 0;
    while ((i = s.find('/', i)) != std::string::npos) {
        std::size_t end = i + LocantHeadLength(std::string_view(s).substr(i));
        if (end >= s.size() || s[end] != '-') {
            i = end;
            continue;
        }
        s.erase(i, end - i + 1);
    }
    return s;
}

// N' becomes N and N becomes N' in the locants of the parent's own
// nitrogens: those outside every enclosing mark.  A locant inside marks
// belongs to a substituent's own nitrogens (the N' of a hydrazino prefix is
// its far nitrogen whichever end of the parent it sits on) and stays.  The
// last character is copied unchanged.
std::string SwapNPrimes(const std::string& s) {
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const byte c = static_cast<byte>(s[i]);
        if (marker::IsEnclosingOpen(c)) ++depth;
        else if (marker::IsEnclosingClose(c) && depth > 0) --depth;
        if (i + 1 == s.size() || depth > 0) {
            out += s[i];
        } else if (c == marker::kItalicN) {
            out += static_cast<char>(marker::kItalicN);
            if (s[i + 1] == '\'') ++i;
            else out += '\'';
        } else {
            out += s[i];
        }
    }
    return out;
}

namespace {

// The room of a composition's work list, kept by the thread from call to
// call.  Between compositions every entry is empty and zero, as in a new
// list; a composition zeroes again only the entries it wrote, so that the
// cost follows the number of substituents, not the list's capacity.
struct WorkRoom {
    PartText Items[kMaxParts + 1];
};

// The work list of one composition (entries counted from 1).  Entries are
// written only up to the highest count the composition reached (the
// substituents and the parts an acyl split adds; the steps that shorten the
// list empty the entries behind it), which Reach records.
class WorkList {
public:
    WorkList() : items_(room_.get().Items) {}
    ~WorkList() {
        for (int k = 1; k <= reached_; ++k) items_[k] = PartText{};
    }
    WorkList(const WorkList&) = delete;
    WorkList& operator=(const WorkList&) = delete;

    PartText& operator[](std::size_t k) const { return items_[k]; }
    PartText* get() const { return items_; }
    // The list holds entries up to count.
    void Reach(int count) { reached_ = std::max(reached_, std::min(count, kMaxParts)); }

private:
    common::ThreadKept<WorkRoom> room_;
    PartText* items_;
    int reached_ = 0;
};

// The state that the steps of one composition share: the parent item and
// its node, the work list of entries and their count, the parent's text as
// the composition found it and the text being composed.
struct Composition {
    BuildState& b;
    std::string_view parentPath;
    int pIndex;
    PrefixItem& p;
    NameTreeNode* P;
    PrefixLists& L;
    WorkList work;
    byte count = 0;
    byte acylMode = 0;
    std::string t0{};           // the parent's text before composing
    std::string S{};            // the joined entries, then the composed text
    std::string T{};            // the parent's text at the join
    bool single = false;        // exactly one entry
    bool hydrazideMark = false;
    int tieMark = 0;            // the prefixes cited first before this composition ordered its own
    bool retainedName = false;  // the composed text became a retained name (tert-butyl, benzhydryl)
};

// The attachment atoms of the composition and whether the parent's
// numbering is still open.
void MarkOpenNumbering(Composition& cs, const byte* siblings, int siblingCount) {
    NamingState& s = St();
    PrefixLists& L = cs.L;
    NameTreeNode* P = cs.P;
    BuildState& b = cs.b;
    // The attachment atoms of this composition, in the order the entries take
    // (the sibling set is read from its end), so that the numbering test
    // below compares the atoms of these substituents.
    for (int k = 1; k <= siblingCount && k <= kMaxParts; ++k)
        L.PartAtoms[k] = b.Item(siblings[siblingCount + 1 - k]).LocantAtom;

    L.NumberingUndecided = 0;
    if (SkeletonRecord* r = P->skeleton()) {
        if (r->UndecidedNumberingFlag == 0) L.NumberingUndecided = CompareNodeLocantSets(*r, L.PartAtoms);
        else if (r->UndecidedNumberingFlag == 1) L.NumberingUndecided = 1;
    } else if (GroupRecord* g = P->group()) {
        byte c = g->ClassLetter;
        using namespace group;
        L.NumberingUndecided = (c == kClassTwoHigh || c == kClassEqualTrisilane || c == kClassEqualHydride ||
                                c == kClassOneHigh || c == kClassEqualEnds || g->LocantKind >= kFirstLocantScheme ||
                                s.GroupFlag4 != 0)
                                   ? 1
                                   : 0;
    } else if (PathRecord* ch = P->chain()) {
        L.NumberingUndecided = ch->LocantsOpen() ? 1 : 0;
    }
}

// The work list: each substituent's descriptors, locant and text.  False
// when the composition ends (Fail set or the call aborted).
bool ListEntries(Composition& cs, const byte* siblings, int siblingCount) {
    NamingState& s = St();
    PrefixLists& L = cs.L;
    BuildState& b = cs.b;
    auto& work = cs.work;
    byte& count = cs.count;
    byte& acylMode = cs.acylMode;
    for (int left = siblingCount; left >= 1 && count < kMaxParts; --left) {
        const int k = ++count;
        const int i = siblings[left];
        PrefixItem& item = b.Item(i);
        L.PartFlags[k] = static_cast<byte>(i);
        NameTreeNode* N = b.NodeOf(item);
        std::string entry;
        // A prefix with descriptors of its own is enclosed with them: with
        // only Z/E ones its fixed brackets become the outer ones, with an R/S
        // one ("3-((S)-piperidin-3-yl)") it loses its ring-name flag;
        // unenclosed, the descriptor would read as one of the parent.
        bool enclosed = false, zeOnly = false;
        if (item.Compound == 0 && N) {
            std::size_t ze = 0;
            std::string d = Descriptors(N, b.DescriptorLocants, &ze);
            if (Aborted()) return false;
            zeOnly = ze > 0 && d.size() <= ze;
            enclosed = zeOnly || !d.empty();
            if (enclosed) d = "(" + d;
            entry = Cut(d, kPartCapacity);
            LocantText l;
            Services().Locant(item.LocantAtom, item.LocantMode, s.SkeletonList, l);
            if (Aborted()) return false;
            if (L.NumberingUndecided == 0) FormatPrimedLocant(*N, L.SuffixLocants, l, L.NumberingUndecided, 1);
            // Where the parent's numbering is still open, a prefix on the
            // nitrogen of one of its amino groups is cited for the tie
            // criteria as a compound prefix there is: by its N locant, not
            // by the position of the carbon that nitrogen sits on, which no
            // name cites and which follows the drawing.  Two candidates
            // equal by symmetry then cite alike, whichever end the drawing
            // lists first.
            LocantText cited = l;
            if (L.NumberingUndecided != 0) FormatPrimedLocant(*N, L.SuffixLocants, cited, 1, 0);
            CiteTiePrefixLocant(N->Path.view(), cited.view());
            entry = Cut(l.str() + "-" + entry, kPartCapacity);
        }
        if (entry.size() + item.Text.size() > kPartCapacity) {
            Fail(kErrTextTooLong);
            return false;
        }
        const bool dropFlag = enclosed && !zeOnly && !item.Text.empty() && item.Text[1] == marker::kFlagRingName;
        entry += item.Text.view().substr(dropFlag ? 1 : 0);
        if (zeOnly) {
            for (char& c : entry) {
                if (static_cast<byte>(c) == marker::kFixedOpen2) c = static_cast<char>(marker::kFixedOpen1);
                else if (static_cast<byte>(c) == marker::kFixedClose2) c = static_cast<char>(marker::kFixedClose1);
            }
        }
        if (enclosed) entry = Cut(entry + ")", kPartCapacity);
        work.Reach(k);
        work[k].assign(entry);
        L.PartAtoms[k] = item.LocantAtom;
        item.Path.clear();
        if (const SkeletonRecord* r = N ? N->skeleton() : nullptr) {
            byte t = r->SkeletonType;
            if (t == skeleton_type::kSmallHeteroMonocycle || t == skeleton_type::kDictionarySystem || t == skeleton_type::kCarboOrthoFused || t == skeleton_type::kHeteroOrthoFused) acylMode = 1;
        }
    }
    return true;
}

// The acyl names of a substituent chain parent: an oxo entry on its first
// atom becomes the acyl name, and an imino-oxo entry is split first.
void ChainAcylNames(Composition& cs, const PathRecord* ch) {
    NamingState& s = St();
    PrefixLists& L = cs.L;
    PrefixItem& p = cs.p;
    auto& work = cs.work;
    byte& count = cs.count;
    byte& acylMode = cs.acylMode;
    bool acylDone = false;
    for (int k = 1; !acylDone && k <= count; ++k) {
        std::string ek(work[k].view());
        if (ek != kLocantedIminoOxo && ek != kLocantedIminoOxoMarked && ek.size() > 8) {
            std::string sx = ek;
            if (!sx.empty() && sx.back() == ')') sx.pop_back();
            bool capital = EndsWith(sx, kIminoOxoMarked);
            if ((capital || EndsWith(sx, kIminoOxo)) && count < kMaxParts) {
                if (capital) p.JoinMode = kJoinAlone;
                work[k].assign(kLocantedIminoOxo);
                sx.resize(sx.size() - 6);
                if (!sx.empty() && sx.back() == '-') sx.pop_back();
                sx.erase(0, std::min<std::size_t>(2, sx.size()));
                if (!sx.empty() && sx[0] == '(') sx.erase(0, 1);
                ++count;
                work.Reach(count);
                work[count].assign(sx);
                L.PartAtoms[count] = L.PartAtoms[k];
                L.PartFlags[count] = L.PartFlags[k];
            }
        }
        ek = work[k].str();
        if (IsIn(ek, {"1-oxo", "1-thioxo", kLocantedIminoOxo, kLocantedIminoOxoMarked, "1-selenoxo",
                      "1-telluroxo"})) {
            acylDone = true;
            if (ek == kLocantedIminoOxoMarked) {
                work[k].assign(kLocantedIminoOxo);
                p.JoinMode = kJoinAlone;
            }
            Name255 o;
            o.assign(work[k].str() + "-" + L.ClassWordText.str());
            byte retained = 0;
            RetainedPrefixName(o, retained);
            AcylPrefix(work.get(), k, L.PartAtoms, acylMode, retained, L.ClassWordText, o, count, p.Text);
        }
    }
    if (L.ClassWordText == kContextRetainedAcyl && ch->Atoms.size() >= 1) {
        byte first = ch->Atoms[1];
        for (int a = 1; a <= s.AtomCount; ++a) {
            if (s.AtomElement[a] != element::kNitrogen || Bond(first, a) == 0) continue;
            for (const GroupRecord* g = s.GroupList; g; g = g->next) {
                if (!(g->Text == "amine!amino" || g->Text == "%amino") || g->LinkAtomCount != 1) continue;
                for (std::size_t q = 1; q <= g->Atoms.size(); ++q)
                    if (g->Atoms[q] == a) L.ClassWordText.clear();
            }
        }
    }
}

// The context word of a group parent and its join mode.
void GroupParentContext(Composition& cs, const GroupRecord* g) {
    PrefixLists& L = cs.L;
    PrefixItem& p = cs.p;
    BuildState& b = cs.b;
    auto& work = cs.work;
    byte& count = cs.count;
    L.ClassWordText.assign(kContextGroupParent);
    using namespace group;
    if (Holds(g->Text.view(), ':') ||
        CodeIn(g->Code, {{kCarbazicAcid, kCarbazicAcid},
                         {kThiocarbazicAcid, kThiocarbazicAcid},
                         {kSelenocarbazicAcid, kSelenocarbazicAcid},
                         {kTellurocarbazicAcid, kTellurocarbazicAcid},
                         {kDithiocarbazicAcid, kDithiocarbazicAcid},
                         {kHydrazinesulfonicAcid, kHydrazinesulfonicAcid},
                         {kHydrazinethiosulfonicAcid, kHydrazinethiosulfonicAcid},
                         {kHydrazinesulfinicAcid, kHydrazinesulfinicAcid},
                         {kHydrazinethiosulfinicAcid, kHydrazinethiosulfinicAcid},
                         {kPhosphorohydrazidicAcid, kPhosphorohydrazidicAcid},
                         {kPhosphorohydrazidothioicAcid, kPhosphorohydrazidothioicAcid},
                         {kPhosphorohydrazidodithioicAcid, kPhosphorohydrazidodithioicAcid},
                         {kFirstIsourea, kLastIsourea},
                         {kGuanidine, kGuanidine}})) {
        L.ClassWordText.clear();
    } else if (g->Code >= kFirstUrea && g->Code <= kLastUrea) {
        b.UnsaturationFlag = 0;
        for (int k = 2; k <= count; ++k) {
            int ik = L.PartFlags[k], i1 = L.PartFlags[1];
            if (ik >= 1 && ik <= kPrefixItems && i1 >= 1 && i1 <= kPrefixItems &&
                !(b.Item(ik).Text == b.Item(i1).Text))
                b.UnsaturationFlag = 1;
        }
        if (b.UnsaturationFlag == 0 && count > 2 && !UreaInLocantOrder(*g))
            L.ClassWordText.assign(kContextGroupParent);
        else L.ClassWordText.clear();
    }
    if (L.ClassWordText == kContextGroupParent) {
        auto anyRingOrCompound = [&] {
            for (int k = 1; k <= count; ++k) {
                int ik = L.PartFlags[k];
                if (ik < 1 || ik > kPrefixItems) continue;
                const NameTreeNode* n = b.NodeOf(b.Item(ik));
                if ((n && n->NodeKind == kRingNode) || b.Item(ik).Compound) return true;
            }
            return count >= 2 && !(work[1] == work[2]);
        };
        if (g->AuxAtom1 == 0) {
            byte first = g->Text.empty() ? 0 : g->Text[1];
            if (IsAmideLikeGroupName(g->Text.view()) ||
                CodeIn(first, {{hydride::kPhosphane, hydride::kPhosphane},
                               {hydride::kArsane, hydride::kArsane},
                               {hydride::kStibane, hydride::kStibane},
                               {hydride::kBismuthane, hydride::kBorane},
                               {hydride::kSilane, hydride::kSilane},
                               {hydride::kGermane, hydride::kGermane},
                               {hydride::kStannane, hydride::kStannane},
                               {hydride::kPlumbane, hydride::kIodane}})) {
                if (anyRingOrCompound()) {
                    p.JoinMode = kJoinBracketed;
                    if (p.LocantMode == kGroupNode) p.JoinMode = kJoinAloneGroupLocant;
                }
            }
        } else if (CodeIn(g->Code, {{kCarbamicAcid, kCarbamicAcid},
                                    {kThiocarbamicAcid, kThiocarbamicAcid},
                                    {kSelenocarbamicAcid, kSelenocarbamicAcid},
                                    {kTellurocarbamicAcid, kTellurocarbamicAcid},
                                    {kDithiocarbamicAcid, kDithiocarbamicAcid},
                                    {kSulfamicAcid, kSulfamicAcid},
                                    {kThiosulfamicAcid, kThiosulfamicAcid},
                                    {kSulfinamicAcid, kSulfinamicAcid},
                                    {kThiosulfinamicAcid, kThiosulfinamicAcid}})) {
            if (anyRingOrCompound()) p.JoinMode = kJoinBracketed;
        } else {
            L.ClassWordText.clear();
        }
    }
}

// The context word, from the parent's text; the free positions of a
// substituent parent, the acyl names and the context of a group parent.
void SetContextWord(Composition& cs) {
    PrefixLists& L = cs.L;
    PrefixItem& p = cs.p;
    NameTreeNode* P = cs.P;
    byte& count = cs.count;
    const std::string& t0 = cs.t0;
    // The context word starts as the parent's text.
    L.ClassWordText.assign(std::string(p.Text.view()).substr(0, ClassWord::capacity()));
    cs.t0 = p.Text.str();

    // Free positions, acyl names, the context word of a group parent.
    if (SkeletonRecord* r = P->skeleton()) {
        if (p.Path.size() > 1) RingFreePositions(*P, *r, count, t0);
    } else if (PathRecord* ch = P->chain()) {
        if (p.Path.size() > 1) {
            ChainFreePositions(*P, *ch, count, t0);
            if (ch->Score != 13) ChainAcylNames(cs, ch);
        }
    } else if (GroupRecord* g = P->group()) {
        GroupParentContext(cs, g);
    }
}

// A substituent on a chain parent whose numbering was just chosen: its node
// and its item take the position of its chain atom in that numbering (the
// root chain is numbered by ParentPath, a substituent chain by its own
// atom list).
void PlaceOnChosenChain(const NameTreeNode& P, const PathRecord& chain, NameTreeNode& n, PrefixItem& item) {
    for (std::size_t j = 1; j <= chain.Atoms.size(); ++j) {
        if (chain.Atoms[j] != n.ParentAtom) continue;
        n.Position = P.Path.size() > 1 ? static_cast<byte>(j) : St().ParentPath[j];
        item.LocantAtom = n.Position;
        return;
    }
}

// Locants decided afresh where the parent's numbering is open.  False when
// the call aborted.
bool RelocateEntries(Composition& cs) {
    NamingState& s = St();
    PrefixLists& L = cs.L;
    PrefixItem& p = cs.p;
    NameTreeNode* P = cs.P;
    BuildState& b = cs.b;
    auto& work = cs.work;
    byte& count = cs.count;
    if (L.NumberingUndecided != 0 && count >= 2) {
        OrderAndMultiplyPrefixes(work.get(), L.PartAtoms, L.PartFlags, count, L.ClassWordText, L.PartLocantList, 1);
        auto nodeOfEntry = [&](int k) -> NameTreeNode* {
            int ik = L.PartFlags[k];
            return (ik >= 1 && ik <= kPrefixItems) ? b.NodeOf(b.Item(ik)) : nullptr;
        };
        for (int k = 1; k <= count; ++k) {
            NameTreeNode* n = nodeOfEntry(k);
            if (n && BondValue(*n) == 0) work[k].insert(1, marker::Text(kUnbondedEntry));
        }
        const PString<kMaxChainAtoms> pathBefore = s.ParentPath;
        Services().AssignSubstituentLocants(P, L.NumberingUndecided, work.get(), L.ClassWordText, count, p.StackIndex,
                                            L.PartFlags, L.PartLocantList, L.PartAtoms);
        if (Aborted()) return false;
        if (P->chain() && P->Path.size() == 1 && b.Root == P) RenumberRootGroups(*P, pathBefore);
        if (const PathRecord* ch = P->chain()) {
            for (int k = 1; k <= count; ++k)
                if (NameTreeNode* n = nodeOfEntry(k)) PlaceOnChosenChain(*P, *ch, *n, b.Item(L.PartFlags[k]));
        }
        if (b.Root) {
            Services().BuildLocantList(b.Root->NextSibling, L.SuffixLocants);
            if (Aborted()) return false;
        }
        // A ring assembly's numbering is settled now: a substituent on the
        // nitrogen of one of its groups keeps that group's locant
        // ("N4-ethyl-N4'-methyl"), where an open chain's would be N and N'.
        const SkeletonRecord* ring = P->skeleton();
        const byte settled = ring && ring->AssemblyRole != 0 ? 0 : L.NumberingUndecided;
        for (int k = 1; k <= count; ++k) {
            if (NameTreeNode* n = nodeOfEntry(k)) FormatPrimedLocant(*n, L.SuffixLocants, L.PartLocantList[k],
                                                                     settled, 1);
            int ik = L.PartFlags[k];
            bool compound = ik >= 1 && ik <= kPrefixItems && b.Item(ik).Compound;
            if (s.PrincipalFlagA && (L.ClassWordText == "methane" || L.ClassWordText == kSortedMethane) &&
                L.PartLocantList[k] == "1" && compound)
                L.PartLocantList[k].clear();
            if (s.PrincipalFlagA && s.PrincipalFlagC && k == 2 && L.PartLocantList[2].size() >= 2)
                L.PartLocantList[2][2] = '\'';
            work[k].assign(L.PartLocantList[k].str() + work[k].str());
        }
    }
    return true;
}

}  // namespace

void SettleNumberingByOnePrefix(BuildState& b, int itemIndex) {
    if (itemIndex < 1 || itemIndex > kPrefixItems) return;
    PrefixItem& item = b.Item(itemIndex);
    NameTreeNode* N = b.NodeOf(item);
    if (!N || BondValue(*N) != 0 || item.Path.size() < 2) return;
    std::string parentPath(item.Path.view());
    parentPath.pop_back();
    const int pIndex = b.FindItem(parentPath);
    if (pIndex == 0) return;
    PrefixItem& p = b.Item(pIndex);
    NameTreeNode* P = b.NodeOf(p);
    if (!P) return;
    const SkeletonRecord* ring = P->skeleton();
    const PathRecord* chain = P->chain();
    if (ring) {
        if (ring->AssemblyRole != 0 || !HasSecondNumbering(*ring)) return;
    } else if (!chain || !chain->LocantsOpen()) {
        return;
    }
    // Only where the parent carries two or more principal groups can the
    // nitrogen's group take another locant.
    PrefixLists& L = *b.Lists;
    if (L.SuffixLocants[2].empty()) return;
    auto work = PooledArray<PartText, kMaxParts + 1>::Make();
    work[1].assign(marker::Text(kUnbondedEntry) + item.Text.str());
    byte atoms[kMaxParts + 1] = {};
    atoms[1] = item.LocantAtom;
    // Its N locant keeps the form of an open numbering (N, not N1), as
    // with two prefixes on the nitrogens.
    ChooseNumberingKeepingForm(*P, work.get(), atoms, 1, p.StackIndex, b.Root == P);
    if (Aborted()) return;
    if (chain) PlaceOnChosenChain(*P, *chain, *N, item);
    if (b.Root) Services().BuildLocantList(b.Root->NextSibling, L.SuffixLocants);
}

namespace {

// A hydrazine parent with one prefix on each nitrogen, the two alike but
// for their stereo descriptors (the azine of one aldehyde with one Z and one
// E double bond): the prefix whose descriptors read first (Z before E, then
// R before S) is cited first and takes N, the other N', as of two prefixes
// that differ only in their descriptors the Z, then the R, one takes the
// lower locant; the order in which the record lists the two nitrogen atoms
// does not count.
void SettleHydrazineNitrogensByDescriptors(Composition& cs) {
    auto& work = cs.work;
    PrefixLists& L = cs.L;
    if (cs.count != 2) return;
    const std::string unprimed(1, static_cast<char>(marker::kItalicN));
    const std::string primed = unprimed + "'";
    auto head = [&](int k) { return work[k].view().substr(0, LocantHeadLength(work[k].view())); };
    const bool oneEach = (head(1) == unprimed && head(2) == primed) || (head(1) == primed && head(2) == unprimed);
    if (!oneEach) return;
    const int order = CompareLikePartsByDescriptors(work[2], work[1]);
    if (order == 0) return;
    if (order < 0) {
        std::swap(work[1], work[2]);
        std::swap(L.PartAtoms[1], L.PartAtoms[2]);
        std::swap(L.PartFlags[1], L.PartFlags[2]);
    }
    if (head(1) == unprimed) return;
    const std::string first(work[1].view().substr(primed.size())), second(work[2].view().substr(unprimed.size()));
    work[1].assign(unprimed + first);
    work[2].assign(primed + second);
}

// Order, merge and multiply.
void OrderEntries(Composition& cs) {
    NamingState& s = St();
    PrefixLists& L = cs.L;
    PrefixItem& p = cs.p;
    auto& work = cs.work;
    byte& count = cs.count;
    const std::string& t0 = cs.t0;
    if (count >= 2 || L.ClassWordText == kContextRetainedAcyl) {
        if (s.FunctionalParentZ && p.Path.size() == 2 && (t0 == "methyl" || t0 == "methylene"))
            L.ClassWordText.assign(kContextCarbonLocantsMark + L.ClassWordText.str());
        if (s.TreeFlagA && p.Path[1] > 'A' && IsIn(L.ClassWordText.view(), {"ethane", "ethene", "ethyne"}))
            L.ClassWordText[L.ClassWordText.size()] = kContextOutsideTreeAMark;
        if (const GroupRecord* g = cs.P->group(); g && g->Code == group::kHydrazine && p.Path.size() == 1)
            SettleHydrazineNitrogensByDescriptors(cs);
        CiteTieLevelDepth(static_cast<int>(p.Path.size()));
        OrderAndMultiplyPrefixes(work.get(), L.PartAtoms, L.PartFlags, count, L.ClassWordText, L.PartLocantList, 0,
                                 L.PrefixItems);
    }
}

// A sulfamide prefix that its parent reaches through the nitrogen the
// record's text calls the far one (the parent chain or ring lies beyond that
// nitrogen): "(...-sulfamoyl)-amino" would move the substituents of the
// near nitrogen onto the far one (EtN(Me)-SO2-NHMe is not
// "[(dimethyl-sulfamoyl)-amino]-ethane").  The entries on the other
// nitrogen form one "(...-sulfamoyl)" entry, which is ordered with the
// entries on the near nitrogen before "amino":
// "[methyl-(methyl-sulfamoyl)-amino]-ethane".  False when nothing was split
// (no entry on the near nitrogen, or another group).
bool SplitSulfamideNitrogens(Composition& cs) {
    PrefixLists& L = cs.L;
    BuildState& b = cs.b;
    auto& work = cs.work;
    const GroupRecord* g = cs.P->group();
    if (!g || g->Text.view() != "%" + marker::kCompoundText + "sulfamoylamino" || cs.count < 2) return false;
    const byte nearN = cs.P->OwnAtom;
    bool onNear[kMaxParts + 1] = {};
    int nearCount = 0;
    for (int k = 1; k <= cs.count; ++k) {
        const int ik = L.PartFlags[k];
        const NameTreeNode* n = (ik >= 1 && ik <= kPrefixItems) ? b.NodeOf(b.Item(ik)) : nullptr;
        onNear[k] = n && n->ParentAtom == nearN;
        if (onNear[k]) ++nearCount;
    }
    if (nearCount == 0 || nearCount == cs.count) return false;
    // The far nitrogen's entries, ordered and multiplied on their own.
    auto far = PooledArray<PartText, kMaxParts + 1>::Make();
    byte farAtoms[kMaxParts + 1] = {}, farFlags[kMaxParts + 1] = {};
    LocantText farLocants[kLocantLists + 1];
    byte farCount = 0;
    auto near = PooledArray<PartText, kMaxParts + 1>::Make();
    byte nearAtoms[kMaxParts + 1] = {}, nearFlags[kMaxParts + 1] = {};
    byte nearEntries = 0;
    for (int k = 1; k <= cs.count; ++k) {
        if (onNear[k]) {
            ++nearEntries;
            near[nearEntries] = work[k];
            nearAtoms[nearEntries] = L.PartAtoms[k];
            nearFlags[nearEntries] = L.PartFlags[k];
        } else {
            ++farCount;
            far[farCount] = work[k];
            farAtoms[farCount] = L.PartAtoms[k];
            farFlags[farCount] = L.PartFlags[k];
        }
    }
    ClassWord context = L.ClassWordText;
    OrderAndMultiplyPrefixes(far.get(), farAtoms, farFlags, farCount, context, farLocants, 0, L.PrefixItems);
    std::string farText;
    for (int k = 1; k <= farCount; ++k) {
        if (k > 1) farText += '-';
        farText += far[k].view();
    }
    if (farText.size() + 12 > kPartCapacity) {
        Fail(kErrTextTooLong);
        return false;
    }
    ++nearEntries;
    near[nearEntries].assign("(" + farText + "-sulfamoyl)");
    for (int k = 1; k <= kMaxParts; ++k) work[k].clear();
    for (int k = 1; k <= nearEntries; ++k) {
        work[k] = near[k];
        L.PartAtoms[k] = nearAtoms[k];
        L.PartFlags[k] = nearFlags[k];
    }
    cs.count = nearEntries;
    context = L.ClassWordText;
    OrderAndMultiplyPrefixes(work.get(), L.PartAtoms, L.PartFlags, cs.count, context, L.PartLocantList, 0,
                             L.PrefixItems);
    cs.p.Text.assign(marker::kCompoundText + "amino");
    return true;
}

// Joins the entries after the parent's descriptors, with the hydrazine and
// diazene oxide adjustments.  False when the composition ends.
bool JoinEntries(Composition& cs) {
    NamingState& s = St();
    PrefixLists& L = cs.L;
    PrefixItem& p = cs.p;
    NameTreeNode* P = cs.P;
    BuildState& b = cs.b;
    auto& work = cs.work;
    std::string& S = cs.S;
    std::string& T = cs.T;
    bool& single = cs.single;
    bool& hydrazideMark = cs.hydrazideMark;
    S = Descriptors(P, b.DescriptorLocants);
    if (Aborted()) return false;
    int entries = 0;
    while (entries < kMaxParts && !work[entries + 1].empty()) ++entries;
    for (int k = 2; k <= entries; ++k) work[k].insert(1, "-");
    for (int k = 1; k <= entries; ++k) {
        if (work[k].size() + S.size() > kMaxName) {
            Fail(kErrTextTooLong);
            return false;
        }
        S += work[k].view();
    }
    single = entries == 1;
    T = p.Text.str();
    hydrazideMark = false;
    if (T == "hydrazono" || (T == "hydrazide" && single && L.PartAtoms[3] != 0)) S = RemoveItalicN(S);
    if (T == "hydrazide") hydrazideMark = true;
    if (entries >= 1 &&
        (((T == "hydrazine" || T == "diazene >-oxide") && s.GroupFlag1) || (T == "formamidine" && s.GroupFlag3)) &&
        StartsWith(S, "/'")) {
        S = SwapNPrimes(S);
        SwapTieNPrimesSince(cs.tieMark);
        s.GroupFlag1 = 0;
    }
    if (T == "diazene >-oxide" && !single) {
        bool oxideOnFirst = false;
        if (const GroupRecord* g = P->group()) {
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
                byte o = g->Atoms[i];
                if (o < 1 || o > kMaxAtoms || s.AtomElement[o] != element::kOxygen) continue;
                for (std::size_t j = 1; j <= g->Atoms.size(); ++j)
                    if (g->Atoms[j] == L.PartAtoms[1] && L.PartAtoms[1] && Bond(o, g->Atoms[j]) != 0)
                        oxideOnFirst = true;
            }
        }
        if (!oxideOnFirst) {
            p.Text.assign("diazene >'-oxide");
            T = p.Text.str();
        }
    }
    return true;
}

// Composes the joined entries with the parent's text.  False when the text
// is too long (Fail set).
bool ComposeWithParentText(Composition& cs) {
    PrefixLists& L = cs.L;
    const std::string& fc = marker::kCompoundText;
    std::string& S = cs.S;
    std::string& T = cs.T;
    bool& single = cs.single;
    bool& hydrazideMark = cs.hydrazideMark;
    const std::string_view parentPath = cs.parentPath;
    const std::string_view cw = L.ClassWordText.view();
    const bool special = single && (IsIn(T, {"methyl", "methylene", "vinylidene"}) ||
                                    IsSpecialContext(cw) || hydrazideMark);
    auto plain = [&] {
        if (T == "amide") {
            S.insert(S.begin(), '(');
            S += '-';
            S += T;
            S += ')';
        } else {
            S += '-';
            S += T;
        }
    };
    if (!special) {
        plain();
    } else if (cw == kContextOneCarbonAcyl && !hydrazideMark) {
        // the acyl name stands alone
    } else if (Holds(S, '-')) {
        plain();
    } else {
        if (!T.empty() && !S.empty() && S.back() == 'e' && T[0] == 'a') S.pop_back();
        if (cw == kContextGroupParent && IsGroupPrefix(T)) {
            if (IsIn(S, {"di<#SEC<butyl", "di<#SEC<butylidene", "di<#TERT<butyl", "di<#O<tolyl", "di<#M<tolyl",
                         "di<#P<tolyl"})) {
                S = "(" + S + "<" + T + ")";
                if (parentPath.size() > 1) S = "?" + S;
            } else {
                S.insert(0, fc);
                S += T;
            }
        } else if (cw == kContextGroupParent) {
            S.insert(0, fc);
            S += '-';
            S += T;
        } else if (cw == kContextFullySubstituted && !HasNoHyphen(T)) {
            S += '-';
            S += T;
        } else {
            S.insert(0, fc);
            S += T;
        }
    }
    // The sulfamide prefix whose far nitrogen carries the substituents: they
    // are enclosed with the sulfamoyl ("(ethyl-methyl-sulfamoyl)-amino");
    // "ethyl-methyl-sulfamoylamino" would read as shared out over both
    // nitrogen atoms.
    const std::string sulfamoylamino = "-" + fc + "sulfamoylamino";
    if (S.size() > sulfamoylamino.size() && EndsWith(S, sulfamoylamino)) {
        S.resize(S.size() - sulfamoylamino.size());
        S = "(" + S + "-sulfamoyl)-amino";
    }
    if (S.size() > kMaxName) {
        Fail(kErrTextTooLong);
        return false;
    }
    return true;
}

// The parent's own locant, where the parent is itself a substituent.
// False when the composition ends.
bool AddParentLocant(Composition& cs) {
    PrefixLists& L = cs.L;
    PrefixItem& p = cs.p;
    BuildState& b = cs.b;
    const std::string& fc = marker::kCompoundText;
    std::string& S = cs.S;
    std::string& T = cs.T;
    bool& single = cs.single;
    const int pIndex = cs.pIndex;
    const std::string_view cw = L.ClassWordText.view();
    if (p.Path.size() > 1) {
        Name255 st;
        st.assign(S);
        byte retained = 0;
        RetainedPrefixName(st, retained);
        cs.retainedName = retained == 1;
        S.assign(st.view());
        ParentLocantText(b, pIndex, b.Locant);
        if (Aborted()) return false;
        if (S.size() + b.Locant.size() + 4 > kMaxName) {
            Fail(kErrTextTooLong);
            return false;
        }
        const std::string l(b.Locant.view());
        const bool acetic = l == kLocantAcetic;
        if (retained == 1) {
            if (!acetic) {
                S.insert(0, "-");
                S.insert(0, l);
            }
        } else {
            bool simple = single && (IsIn(T, {"methyl", "methylene", "vinylidene"}) ||
                                     IsSpecialContext(cw));
            if (!simple || Holds(S, '-')) {
                if (acetic) {
                    S.insert(S.begin(), '(');
                } else {
                    S.insert(0, "-(");
                    S.insert(0, l);
                }
                S += ')';
            } else if (!acetic) {
                if (S == "benzoyl" || (!S.empty() && S[0] == '?')) {
                    if (!S.empty() && S[0] == '?') S.erase(0, 1);
                    S.insert(0, "-");
                    S.insert(0, l);
                } else {
                    S.insert(0, fc);
                    S.insert(0, "-");
                    S.insert(0, l);
                }
            } else if (S != "benzoyl") {
                S.insert(0, fc);
            }
        }
    }
    return true;
}

}  // namespace

void ComposeParent(BuildState& b, std::string_view parentPath, const byte* siblings, int siblingCount) {
    const int pIndex = b.FindItem(parentPath);
    if (pIndex == 0) return;
    PrefixItem& p = b.Item(pIndex);
    NameTreeNode* P = b.NodeOf(p);
    if (!P) return;
    Composition cs{b, parentPath, pIndex, p, P, *b.Lists};
    MarkOpenNumbering(cs, siblings, siblingCount);
    if (!ListEntries(cs, siblings, siblingCount)) return;
    SetContextWord(cs);
    if (!RelocateEntries(cs)) return;
    cs.tieMark = TieFirstCitedMark();
    if (!SplitSulfamideNitrogens(cs)) OrderEntries(cs);
    if (Aborted()) return;
    if (!JoinEntries(cs) || !ComposeWithParentText(cs) || !AddParentLocant(cs)) return;
    p.Text.assign(cs.S);
    p.Compound = 1;
    // The substituents stand in front of the parent's stem, cited one by
    // one or under a multiplying prefix of their own ("dimethylamino"), so
    // the first of them is no compound prefix a multiplier could take
    // alone; a retained name is one word.
    p.FrontPart = cs.retainedName ? 0 : 1;
    p.FrontPartCompound = 0;
}

}  // namespace lexorin::prefixes
