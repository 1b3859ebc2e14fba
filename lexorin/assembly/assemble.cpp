// Assembly of one name in one style: the parent with its prefixes, the suffix
// of the principal groups, retained acid names, functional-class joins and the
// further parts of multi-part names (esters, amides, hydrazides, oximes and
// the other class words that follow the main name).
#include <algorithm>
#include <string>

#include "common/characters.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/skeleton_types.h"
#include "lexorin/model/tie_record.h"

namespace lexorin {

namespace {

using marker::IsItalicDesignator;

// State of the style hand-over, private to this module.
struct StyleHandOver {
    byte FullStackCount = 0;
};
thread_local StyleHandOver g_handOver;

std::string Str(const Name255& t) { return t.str(); }

using common::IsLower;

// The text without the flag bytes that stems drop (marker::IsDroppedFlag);
// keepRingFlags keeps the ring-name and compound flags.
template <std::size_t N>
void DropFlags(PString<N>& t, bool keepRingFlags) {
    PString<N> out;
    for (std::size_t i = 1; i <= t.size(); ++i) {
        byte c = t[i];
        if (marker::IsDroppedFlag(c) && !(keepRingFlags && (c == marker::kFlagRingName || c == marker::kFlagCompound)))
            continue;
        out.push_back(c);
    }
    t = out;
}

// The classes whose further parts are amide, hydrazide and oxime class
// names (their parts keep the ring-name and compound flags).
bool IsClassNameClass(byte cls) { return cls >= 5 && cls <= 7; }

// Where the compound flag of an ester part's alcohol part stands: at its
// head, or behind its italic designator ("O-", "S-").
std::size_t AlcoholPartStart(std::string_view t) {
    return t.size() >= 2 && IsItalicDesignator(static_cast<byte>(t[0])) && t[1] == '-' ? 2 : 0;
}

// The flag bytes of a further part's stem go (DropFlags); an ester part
// whose alcohol part carries substituents of its own ("chloromethyl",
// "methoxymethyl", "dimethylamino", "isopropylideneamino"), which the prefix
// builder flags as a compound prefix, keeps that one flag in front of it
// until the parts are multiplied (SettleAlcoholPartMark).
void DropFlagsKeepingAlcoholMark(Name255& stem) {
    const std::size_t at = AlcoholPartStart(stem.view());
    const bool compound = at < stem.size() && static_cast<byte>(stem.view()[at]) == marker::kFlagCompound &&
                          stem.view().find(' ', at) != std::string_view::npos;
    DropFlags(stem, false);
    if (compound && stem.size() < Name255::capacity())
        stem.insert(at + 1, marker::kCompoundText);
}

// The kept flag of an alcohol part goes.  A part that is multiplied
// (enclose) has its alcohol part enclosed before the class word, as a part
// whose prefix holds a hyphen is: "bis-(chloromethyl) ester",
// "mono-(dimethylamino) ester", where "dichloromethyl ester" names a CHCl2
// part; an italic designator stays in front ("bis-O-(chloromethyl) ester").
// A part cited once keeps the bare form ("S-chloromethyl ester"), and one
// that a locant has enclosed already keeps its marks.
template <typename Text>
void SettleAlcoholPartMark(Text& part, bool enclose) {
    std::string t(part.view());
    const std::size_t flag = t.find(static_cast<char>(marker::kFlagCompound));
    if (flag == std::string::npos) return;
    t.erase(flag, 1);
    const std::size_t blank = t.rfind(' ');
    if (enclose && (flag == 0 || t[flag - 1] != '(') && blank != std::string::npos && blank > flag &&
        t.size() + 2 <= Text::capacity()) {
        t.insert(blank, ")");
        t.insert(flag, "(");
    }
    part.assign(t);
}

const PString<15>& Multiplier(int n) {
    static const PString<15> none;
    if (n < 1 || n > kMaxParts) return none;
    return St().MultiplyingPrefixes[n];
}

bool PartEndsWithSentinel(const PartText& p) { return EndsWith(p.view(), kEmptyClassPart); }

// ---------------------------------------------------------------------------

bool RunPrefixBuilder(NameWork& w, char level) {
    NamingState& s = St();
    w.Found = false;
    Services().BuildPrefixNames(s.NameTreeStack, level, w.Root, w.Lists);
    if (Aborted()) return false;
    for (int i = 1; i <= kPrefixItems; ++i) {
        const PrefixItem& item = w.Lists.PrefixItems[i];
        if (!item.Path.empty()) {
            w.StemText = item.Text;
            w.Found = true;
            break;
        }
    }
    if (w.StemText.size() >= kMaxName) {
        Fail(kErrTextTooLong);
        return false;
    }
    return true;
}

// A stem led by '(' loses that parenthesis and the one that closes it; the
// closer need not be the last character ("(2-chloro-ethyl) ester").
void DropLeadingParentheses(std::string& stem) {
    if (stem.empty() || stem[0] != '(') return;
    int depth = 0;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        if (stem[i] == '(') ++depth;
        else if (stem[i] == ')' && --depth == 0) {
            stem.erase(i, 1);
            stem.erase(0, 1);
            return;
        }
    }
    stem.erase(0, 1);  // no closer: only the opener goes
}

// The length of the locant that leads a part, with the hyphen behind it
// ("1-", "4'-"); 0 when the part opens with anything else, so that a part
// whose own text holds a hyphen or brackets keeps it whole
// ("[1,3,4]thiadiazol-2-ylamide", "(1,3,4-thiadiazol-2-yl)-amide").
std::size_t PartLocantLength(std::string_view part) {
    const std::size_t head = LocantHeadLength(part);
    return head > 0 && head < part.size() && part[head] == '-' ? head + 1 : 0;
}

void StripPartLocant(PartText& part) {
    if (part.empty() || IsItalicDesignator(part[1])) return;
    if (const std::size_t cut = PartLocantLength(part.view())) part.erase(1, cut);
    if (part[1] == '(') {
        // The parenthesis that closes the opener goes with it, wherever it
        // stands: a class word may follow it ("(2-ethyl-hexyl) ester").
        std::string p = part.str();
        DropLeadingParentheses(p);
        part.assign(p);
    }
}

// Appends the non-empty parts [1..count], each after a blank.  A chain
// parent whose direction stays open loses the parts' locants, unless
// keepChainLocants (its descriptors set the direction).
void AppendNameParts(NameWork& w, Name255& text, int count, bool keepChainLocants = false) {
    if (count > kMaxParts) count = kMaxParts;
    PartText* parts = w.NameParts.get();
    const byte* atoms = w.Lists.PartAtoms;
    bool oneAtom = parts[2].empty();
    if (!oneAtom) {
        oneAtom = true;
        for (int i = 2; i <= count; ++i)
            if (atoms[i] != atoms[1]) oneAtom = false;
    }
    for (int i = 1; i <= count; ++i) {
        PartText& part = parts[i];
        if (part.empty()) continue;
        bool sentinel = PartEndsWithSentinel(part);
        bool plus = part[1] == '+';
        bool strip = false;
        if (oneAtom) {
            strip = w.RootKind != kGroupNode || plus;
        } else if (w.RootKind == kRingNode) {
            SkeletonRecord* ring = w.Root->skeleton();
            strip = (ring && ring->UndecidedNumberingFlag) || sentinel || plus;
        } else if (w.RootKind == kGroupNode) {
            strip = plus;
        } else if (PathRecord* chain = w.Root->chain()) {
            strip = (chain->Settle == 1 && !keepChainLocants) || sentinel || plus;
        }
        if (strip) StripPartLocant(part);
        if (sentinel) continue;
        part.append(w.LocantWord);  // cut at 240
        if (part.size() + text.size() + 1 >= kMaxName) {
            Fail(kErrTextTooLong);
            return;
        }
        text.push_back(' ');
        text.append(part.data(), part.size());
    }
}

// The position (1-based) at which the given numbering of a type 0..10 record
// holds the atom; 0 when it does not.
int PositionIn(const SkeletonRecord& record, int numbering, byte atom) {
    for (int p = 1; p <= kMaxRingAtoms; ++p)
        if (record.Numberings[numbering][p].number == atom && atom != 0) return p;
    return 0;
}

void SettleAlternativeNumbering(NameWork& w, int count) {
    SkeletonRecord* ring = PlainRingParent(w);
    if (!ring) return;
    if (count > kMaxParts) count = kMaxParts;
    int noted[kMaxParts + 1] = {};
    for (int i = 1; i <= count; ++i) noted[i] = PositionIn(*ring, 1, w.Lists.PartAtoms[i]);
    for (int k = 2; k <= kNumberings; ++k) {
        if (ring->Numberings[k][1].number == 0) continue;
        for (int i = 1; i <= count; ++i)
            if (PositionIn(*ring, k, w.Lists.PartAtoms[i]) != noted[i]) return;
    }
    ring->Numberings[2][1].number = 0;
}

// An amide part multiplied with "bis", "tris", ... is enclosed after the
// multiplier: "bis-(methylamide)" names one methylamide on each acid group,
// where "bis-methylamide" reads as one amide with two methyl groups.
void EncloseMultipliedAmide(PartText& part) {
    std::string t(part.view());
    const std::size_t at = t.find("is-");
    if (at == std::string::npos || at == 0) return;
    const bool multiplier = t[at - 1] == 'b' || t[at - 1] == 'k' || (at >= 2 && t.compare(at - 2, 2, "tr") == 0);
    std::size_t from = at + 3;
    if (!multiplier || from >= t.size() || !EndsWith(t, "amide") || t.size() + 2 > PartText::capacity()) return;
    if (static_cast<byte>(t[from]) == marker::kFlagCompound) ++from;
    if (from >= t.size() || t[from] == '(' || t[from] == '[') return;
    t.insert(from, "(");
    t += ')';
    part.assign(t);
}

// Whether the stereo descriptors number the parent: its numberings that
// every other criterion leaves alike (a chain's two directions, a ring's
// numberings) give different descriptor locants, by the comparison that
// turned the chain or ordered the ring's numberings (Z before E, then R
// before S).  Parts that differ must then stand at their own locants, or the
// name does not say which end carries which descriptor ("(2Z,4E)-... 6-ethyl
// ester 1-methyl ester", "(3R,5S)-... 5-ethyl ester 3-methyl ester").
bool DescriptorsNumberParent(const NameTreeNode& root) {
    Numbering candidates[kMaxDescriptorOrderCandidates + 1];
    int count = 0;
    AtomSet uncited;
    if (const PathRecord* chain = root.chain()) {
        const std::size_t n = chain->Atoms.size();
        for (std::size_t i = 1; i <= n; ++i) candidates[1].push_back(chain->Atoms[i]);
        for (std::size_t i = n; i >= 1; --i) candidates[2].push_back(chain->Atoms[i]);
        count = 2;
    } else if (const SkeletonRecord* ring = root.skeleton()) {
        count = RecordNumberingsInLocantOrder(*ring, candidates);
        AtomSet ringAtoms;
        const int n = ring->AtomCount <= kMaxRingAtoms ? ring->AtomCount : kMaxRingAtoms;
        for (int i = 1; i <= n; ++i) ringAtoms.add(ring->AtomList[i]);
        uncited = UncitedMancudeDoubleBonds(*ring, ringAtoms);
    }
    int order[kMaxDescriptorOrderCandidates + 1] = {};
    return count >= 2 && OrderByDescriptorLocants(candidates, count, order, uncited);
}

// Whether the parts are not all one text once their locants are set aside
// (two equal parts need no locant).
bool PartsDiffer(const PartText* parts, int count) {
    const auto stem = [](const PartText& p) { return p.view().substr(PartLocantLength(p.view())); };
    for (int i = 2; i <= count; ++i)
        if (stem(parts[i]) != stem(parts[1])) return true;
    return false;
}

// The parts' numbering of a ring parent is chosen here, where the parts are
// compared: chosen receives the numberings they left (none where they did
// not choose), for the caller to keep.
void OrderPrefixesWithLocants(NameWork& w, int& count, PartsNumbering& chosen) {
    NamingState& s = St();
    PartText* parts = w.NameParts.get();
    PrefixLists& L = w.Lists;
    count = 0;
    while (count < kMaxParts && !parts[count + 1].empty()) ++count;
    for (int i = 1; i <= count; ++i) {
        if (IsItalicDesignator(parts[i][1])) {
            parts[i].erase(1, 1);
            if (parts[i][1] == '-') parts[i].erase(1, 1);
        }
    }
    L.ClassWordText.clear();
    L.NumberingUndecided = 0;
    SkeletonRecord* ring = PlainRingParent(w);
    if (ring && s.NonAlgoResultCode == kDictionaryNameStands && HasSecondNumbering(*ring)) {
        // The numbering stays open where the first part's atom does not keep
        // its locant in every numbering.  A dictionary-named ring holds the
        // locant of each of its atoms (AtomList order), whole with its letter:
        // 8 and 8a share a number, so the atom's own entry is compared, not
        // the first entry of that number.  Other rings hold the atom at each
        // locant.
        const byte atom = L.PartAtoms[1];
        if (ring->SkeletonType >= skeleton_type::kFirstDictionaryNamed &&
            ring->SkeletonType <= skeleton_type::kLastDictionaryNamed) {
            int j = 0;
            for (int i = 1; i <= ring->AtomCount && i <= kMaxRingAtoms; ++i)
                if (ring->AtomList[i] == atom && atom != 0) { j = i; break; }
            if (j > 0) {
                const LocantPair& own = ring->Numberings[1][j];
                for (int k = 2; k <= kNumberings && ring->Numberings[k][1].number != 0; ++k) {
                    const LocantPair& there = ring->Numberings[k][j];
                    if (there.number != own.number || there.letter != own.letter || there.primes != own.primes) {
                        L.NumberingUndecided = 1;
                        break;
                    }
                }
            }
        } else if (const int p = PositionIn(*ring, 1, atom); p > 0) {
            for (int k = 2; k <= kNumberings && ring->Numberings[k][1].number != 0; ++k) {
                if (ring->Numberings[k][p].number != atom) {
                    L.NumberingUndecided = 1;
                    break;
                }
            }
        }
        if (L.NumberingUndecided == 1 && count >= 2 && PartsDiffer(parts, count) && DescriptorsNumberParent(*w.Root))
            L.NumberingUndecided = 0;
        ring->UndecidedNumberingFlag = L.NumberingUndecided;
        if (L.NumberingUndecided == 1) {
            byte n = static_cast<byte>(count);
            Services().OrderAndMultiplyPrefixes(parts, L.PartAtoms, L.PartFlags, n, L.ClassWordText, L.PartLocantList, 1);
            if (Aborted()) return;
            ChooseRingNumberingByParts(*w.Root, parts, L.ClassWordText, n, L.PartLocantList, L.PartAtoms, chosen);
            if (Aborted()) return;
            count = n;
            for (int i = 1; i <= count; ++i) {
                PartText t;
                t.assign(L.PartLocantList[i].view());
                t.append(parts[i]);
                parts[i] = t;
            }
        }
    }
    SkeletonRecord* assembly = w.Root->skeleton();
    if (assembly && assembly->AssemblyRole != 0 && assembly->UndecidedNumberingFlag == 1 && count >= 2 &&
        PartsDiffer(parts, count)) {
        // A ring assembly whose numberings differ in the parts alone (the
        // 4-ethylamide and 4'-methylamide of a biphenyl-4,4'-dicarboxylic
        // acid): the part cited first takes the lowest locant, and each part
        // keeps its locant.
        for (int i = 1; i <= count; ++i)
            if (const std::size_t cut = PartLocantLength(parts[i].view())) parts[i].erase(1, cut);
        byte n = static_cast<byte>(count);
        Services().OrderAndMultiplyPrefixes(parts, L.PartAtoms, L.PartFlags, n, L.ClassWordText, L.PartLocantList, 1);
        if (Aborted()) return;
        PartsNumbering left;
        ChooseRingNumberingByParts(*w.Root, parts, L.ClassWordText, n, L.PartLocantList, L.PartAtoms, left);
        if (Aborted()) return;
        count = n;
        // The numbering that placed the parts so is the assembly's from
        // now on, the first where several place them alike (the parts cite
        // their locants): the other style's name and the atom locants read it.
        if (left.Count > 1) left.Count = 1;
        KeepRingNumbering(*assembly, left);
        for (int i = 1; i <= count; ++i) {
            if (L.PartLocantList[i].empty()) continue;
            PartText t;
            t.assign(L.PartLocantList[i].view());
            t.append("-");
            t.append(parts[i]);
            parts[i] = t;
        }
        assembly->UndecidedNumberingFlag = 0;
    }
    if (GroupRecord* g = w.Root->group()) {
        using namespace group;
        // The phosphorus acids with sulfur or another chalcogen beside
        // oxygen: their ester parts lead with the italic designator.
        if (CodeIn(g->Code, {{kPhosphorothioicAcid, kPhosphorotelluroicAcid},
                             {kPhosphorodithioicAcid, kPhosphorotrithioicAcid},
                             {kPhosphorofluoridothioicAcid, kLastPhosphoricHalide},
                             {kPhosphorothiousAcid, kPhosphorothiousAcid}})) {
            PartText copies[kMaxParts + 1];
            for (int i = 1; i <= count; ++i) copies[i] = parts[i];
            byte n = static_cast<byte>(count);
            Services().OrderAndMultiplyPrefixes(parts, L.PartAtoms, L.PartFlags, n, L.ClassWordText, L.PartLocantList, 1);
            if (Aborted()) return;
            for (int i = 1; i <= count; ++i) {
                if (copies[i].empty()) continue;
                byte first = copies[i][1];
                PartText rest = copies[i];
                rest.erase(1, 1);
                for (int j = 1; j <= n; ++j) {
                    if (parts[j] == rest) {
                        parts[j].insert(1, std::string(1, static_cast<char>(first)));
                        break;
                    }
                }
            }
            for (byte d : {marker::kItalicO, marker::kItalicS, marker::kItalicSe, marker::kItalicTe}) {
                int seen = 0;
                for (int j = 1; j <= n; ++j) {
                    if (parts[j][1] != d) continue;
                    ++seen;
                    if (seen == 2) parts[j].insert(2, "'");
                    else if (seen == 3) parts[j].insert(2, "''");
                }
            }
            count = n;
        }
    }
    // An alcohol part is enclosed where its part is multiplied: another part
    // of the same text beside its locant.
    bool twin[kMaxParts + 1] = {};
    for (int i = 1; i <= count; ++i) {
        const std::string_view a = parts[i].view();
        for (int j = 1; j <= count && !twin[i]; ++j) {
            const std::string_view b = parts[j].view();
            twin[i] = j != i && a.substr(PartLocantLength(a)) == b.substr(PartLocantLength(b));
        }
    }
    if (!IsClassNameClass(s.ParentClassCode))
        for (int i = 1; i <= count; ++i) SettleAlcoholPartMark(parts[i], twin[i]);
    byte n = static_cast<byte>(count);
    Services().OrderAndMultiplyPrefixes(parts, L.PartAtoms, L.PartFlags, n, L.ClassWordText, L.PartLocantList, 0);
    count = n;
    if (s.ParentClassCode == 5)
        for (int i = 1; i <= count; ++i) EncloseMultipliedAmide(parts[i]);
}

bool HyphenedMono(const Name255& stem) {
    std::string_view v = stem.view();
    if (!v.empty() && (v.front() == '(' || v.back() == '<')) return true;
    if (v.find('-') != std::string_view::npos) return true;
    std::string_view f4 = v.substr(0, 4), f5 = v.substr(0, 5);
    return f4 == "#SEC" || f4 == "#M<t" || f4 == "#P<t" || f4 == "#O<t" || f5 == "#TERT";
}

bool InList(byte c, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), static_cast<int>(c)) != codes.end();
}

// Whether a flagged alcohol part opens with a multiplying prefix
// ("dimethylamino", "trifluoromethyl").
bool AlcoholPartOpensWithMultiplier(std::string_view t) {
    const std::size_t flag = t.find(static_cast<char>(marker::kFlagCompound));
    if (flag == std::string_view::npos) return false;
    const std::string_view part = t.substr(flag + 1);
    for (int n = 2; n <= kMaxParts; ++n) {
        const std::string_view m = St().MultiplyingPrefixes[n].view();
        if (!m.empty() && part.substr(0, m.size()) == m) return true;
    }
    return part.substr(0, 3) == "bis" || part.substr(0, 4) == "tris";
}

// Joins one class part (kept part P with its locant L) to the name.
void CleanUpName(NameWork& w, Name255& name, PartText part, LocantText locant, int partIndex) {
    if (!JoinChecked(name, {name.view(), " "})) return;
    std::string P(part.view());
    bool italic = !P.empty() && IsItalicDesignator(static_cast<byte>(P[0]));
    if (italic) {
        for (std::size_t i = 1; i < P.size(); ++i) {
            if (IsItalicDesignator(static_cast<byte>(P[i]))) {
                P.erase(i, 2);
                break;
            }
        }
    }
    std::string c = italic ? std::string(1, P[0]) : std::string();
    const byte* atoms = w.Lists.PartAtoms;

    enum Form { kNone, kSingle, kSeparate, kSame, kMono };
    Form form = kNone;
    if (partIndex <= 1) {
        GroupRecord* g = w.Root->group();
        using namespace group;
        form = (g && InList(g->Code, {kPhosphonicAcid, kPhosphonotrithioicAcid, kCarbonicAcid, kCarbonodiperoxoicAcid,
                                      kCarbonotrithioicAcid, kSulfuricAcid, kPhosphoricAcid, kPhosphorimidicAcid,
                                      kPhosphorotetrathioicAcid, kPhosphorofluoridicAcid, kPhosphorochloridicAcid,
                                      kPhosphorobromidicAcid, kPhosphoroiodidicAcid, kPhosphorocyanatidicAcid,
                                      kPhosphorothiocyanatidicAcid, kPhosphorazidicAcid, kPhosphoroisocyanatidicAcid,
                                      kPhosphoroisothiocyanatidicAcid, kPhosphorohydrazidicAcid, kPhosphoramidicAcid,
                                      kPhosphorousAcid, kPhosphorofluoridousAcid, kPhosphorochloridousAcid,
                                      kPhosphorobromidousAcid, kPhosphoroiodidousAcid, kPhosphoramidousAcid}))
                   ? kMono
                   : kSingle;
    } else if (partIndex == 2) {
        if (atoms[1] != atoms[2]) {
            if (SkeletonRecord* ring = w.Root->skeleton()) form = HasSecondNumbering(*ring) ? kMono : kSeparate;
            else if (PathRecord* chain = w.Root->chain()) {
                byte f = chain->Settle;
                form = f == 0 ? kSeparate : (f == 1 ? kMono : kNone);
            }
        } else {
            form = kSame;
        }
    } else {
        bool allEqual = true;
        for (int i = 2; i <= partIndex && i <= kMaxParts; ++i)
            if (atoms[i] != atoms[1]) allEqual = false;
        form = allEqual ? kSame : kSeparate;
    }

    if (!IsClassNameClass(St().ParentClassCode)) {
        // "mono" before a part that opens with a multiplier reads two ways
        // ("monodimethylamino"); before any other it reads one way
        // ("monochloromethyl ester").
        const bool enclose = form == kMono && AlcoholPartOpensWithMultiplier(w.StemText.view());
        SettleAlcoholPartMark(w.StemText, enclose);
        PartText kept;
        kept.assign(P);
        SettleAlcoholPartMark(kept, enclose);
        P.assign(kept.view());
    }
    std::string stem(w.StemText.view()), lw(w.LocantWord.view());
    std::size_t base = name.size() + stem.size() + lw.size();
    switch (form) {
        case kNone:
            return;
        case kSingle:
            if (base + 2 >= kMaxName) { Fail(kErrTextTooLong); return; }
            if (italic) {
                JoinChecked(name, {name.view(), c, "-", stem, lw});
            } else {
                DropLeadingParentheses(stem);
                JoinChecked(name, {name.view(), stem, lw});
            }
            return;
        case kSeparate:
            if (italic) {
                std::string l(locant.view());
                if (!l.empty()) l.erase(0, 1);
                JoinChecked(name, {name.view(), l, "-", c, "-", stem, lw});
            } else {
                JoinChecked(name, {name.view(), P, lw});
            }
            return;
        case kSame:
            if (italic) {
                JoinChecked(name, {name.view(), c, "-", stem, lw});
            } else {
                std::size_t dash = P.find('-');
                if (dash != std::string::npos) P.erase(0, dash + 1);
                JoinChecked(name, {name.view(), P, lw});
            }
            return;
        case kMono: {
            if (base + 7 >= kMaxName) { Fail(kErrTextTooLong); return; }
            bool hyphened = HyphenedMono(w.StemText);
            if (italic) JoinChecked(name, {name.view(), c, hyphened ? "-mono-" : "-mono", stem, lw});
            else JoinChecked(name, {name.view(), hyphened ? "mono-" : "mono", stem, lw});
            return;
        }
    }
}

// Cuts a parent name to the stem that takes "yl" (count 1 of the class join).
void CutToSubstituentStem(NameWork& w) {
    std::string stem = Str(w.StemText);
    auto endsAnPlusOne = [&] { return stem.size() >= 3 && stem.compare(stem.size() - 3, 2, "an") == 0; };
    if (w.RootKind == kRingNode) {
        SkeletonRecord* ring = w.Root->skeleton();
        if (ring && (ring->SkeletonType == skeleton_type::kSmallHeteroMonocycle || ring->SkeletonType == skeleton_type::kDictionarySystem || ring->Name1 == "adamantane")) {
            if (!stem.empty() && IsVowel(static_cast<byte>(stem.back()))) stem.pop_back();
        } else if (endsAnPlusOne()) {
            stem.resize(stem.size() - 3);
        } else if (EndsWith(stem, "benzene")) {
            stem = stem.substr(0, stem.size() - 7) + "phen";
        } else if (!EndsWith(stem, "an") && !stem.empty()) {
            stem.pop_back();
        }
    } else if (w.RootKind == kChainNode) {
        if (endsAnPlusOne()) stem.resize(stem.size() - 3);
        else if (!stem.empty()) stem.pop_back();
    }
    w.StemText.assign(stem);
}

void FunctionalClassJoin(NameWork& w) {
    int count = 0;
    while (count < kLocantLists && !w.Lists.SuffixLocants[count + 1].empty()) ++count;
    std::string suffix = Str(w.SuffixText);
    std::size_t firstLower = 0;
    while (firstLower < suffix.size() && !IsLower(static_cast<byte>(suffix[firstLower]))) ++firstLower;
    w.LocantWord.assign(std::string_view(suffix).substr(0, firstLower));  // at most 15 characters
    suffix.erase(0, firstLower);
    if (EndsWith(w.StemText.view(), "methane")) w.LocantWord.clear();
    if (count == 1) CutToSubstituentStem(w);
    std::string lw(w.LocantWord.view());
    if (count == 1) {
        if (Str(w.StemText) + lw == "eth-1-") lw.clear();
        w.LocantWord.assign(lw);
        JoinChecked(w.StemText, {w.StemText.view(), lw, "yl-", suffix});
    } else if (count >= 2) {
        if (EndsWith(suffix, "imine")) suffix.replace(suffix.size() - 5, 5, "amine");
        GroupRecord* g = w.Root->NextSibling ? w.Root->NextSibling->group() : nullptr;
        if (g && g->Code == group::kYlideneImine) {
            JoinChecked(w.StemText, {w.StemText.view(), lw, Multiplier(count).view(), "ylidene", suffix});
        } else {
            if (EndsWith(suffix, "oxide") && !lw.empty()) lw[0] = ' ';
            if (suffix.size() > 13 && EndsWith(suffix, "hydroperoxide")) {
                if (!lw.empty()) lw[0] = '-';
                lw += Multiplier(count).str();
                lw += "yl ";
                if (lw.size() > 15) lw.resize(15);
            }
            w.LocantWord.assign(lw);
            JoinChecked(w.StemText, {w.StemText.view(), lw, suffix});
        }
    }
    w.SuffixText.assign(suffix);
}

// Whether the first node after the root carries a principal group that is
// named as a suffix (and not as a functional-class word or a prefix).
bool CarriesSuffix(const NameTreeNode* first) {
    const GroupRecord* g = first->group();
    if (!g || g->AttachmentAtom == 0) return false;
    using namespace group;
    if (g->Code >= kFirstPhosphonicAcid && g->Code <= kLastPhosphonicAcid && g->LinkAtomCount != 0) return false;
    if (g->LinkAtomCount == kSplitRootLinkCount &&
        InList(g->Code, {kPhosphinicAcid,          kPhosphinothioicAcid,      kPhosphinodithioicAcid,
                         kCarbazicAcid,            kCarbamicAcid,             kThiocarbazicAcid,
                         kThiocarbamicAcid,        kSelenocarbazicAcid,       kSelenocarbamicAcid,
                         kTellurocarbazicAcid,     kTellurocarbamicAcid,      kDithiocarbazicAcid,
                         kDithiocarbamicAcid,      kHydrazinesulfonicAcid,    kSulfamicAcid,
                         kHydrazinethiosulfonicAcid, kThiosulfamicAcid,       kHydrazinesulfinicAcid,
                         kSulfinamicAcid,          kHydrazinethiosulfinicAcid, kThiosulfinamicAcid,
                         kPhosphorimidicAcid,      kPhosphorimidothioicAcid,  kPhosphorohydrazidicAcid,
                         kPhosphoramidicAcid,      kPhosphorohydrazidothioicAcid, kPhosphoramidothioicAcid,
                         kPhosphorohydrazidodithioicAcid, kPhosphoramidodithioicAcid, kPhosphoramidousAcid}))
        return false;
    return true;
}

// The phosphorus atom that carries the oxygen through which the alcohol
// part of an ester (the node below the top of its name tree) is bonded to
// the root group; 0 for none.
byte EsterPhosphorus(const NameTreeNode& part) {
    const NamingState& s = St();
    byte o = part.ParentAtom;
    if (o < 1 || o > s.AtomCount) return 0;
    for (int a = 1; a <= s.AtomCount && a <= kMaxAtoms; ++a)
        if (s.AtomElement[a] == element::kPhosphorus && Bond(o, a) != 0) return static_cast<byte>(a);
    return 0;
}

// A diphosphoric acid esterified once on each phosphorus: its two ester
// parts take the locants 1 and 3 of the two phosphorus atoms, so that the
// name does not read as the 1,1-diester ("diphosphoric acid 1,3-dimethyl
// ester", "... 1-ethyl ester 3-methyl ester").
bool DiphosphoricDiesterOnBothEnds(const NameWork& w) {
    const NamingState& s = St();
    const GroupRecord* g = w.Root ? w.Root->group() : nullptr;
    if (!g || !StartsWith(g->Text.view(), "diphosphoric acid")) return false;
    byte phosphorus[2] = {};
    int parts = 0;
    const NameTreeNode* node = w.Root->NextSibling;
    for (int letter = 'B'; node && letter <= s.TreeFlagD && letter <= 'Z'; ++letter, node = node->NextSibling) {
        if (node->BondOrder == kUnexpandedRootMark) continue;
        if (parts == 2) return false;
        phosphorus[parts++] = node->FirstChild ? EsterPhosphorus(*node->FirstChild) : 0;
    }
    return parts == 2 && phosphorus[0] != 0 && phosphorus[1] != 0 && phosphorus[0] != phosphorus[1];
}

// Whether the alcohol part of an ester (text: its prefix text) is a compound
// prefix: a hyphen outside an italic run ("2-chloro-ethyl"), or a
// characteristic group on it ("difluoromethyl").  A retained one-word name
// (isopropyl, benzyl, tolyl, tert-butyl) is not.  Italic runs such as "#tert"
// are closed only when the name is finished, so an unclosed run passes over
// the rest of the text (its '<' protected hyphen included).
bool AlcoholPartIsCompound(const NameTreeNode& top, std::string_view text) {
    std::string plain;
    bool italic = false;
    for (char c : text) {
        if (c == marker::kItalicOpen) italic = true;
        else if (c == marker::kItalicClose) italic = false;
        else if (!italic) plain.push_back(c);
    }
    if (!plain.empty() && plain[0] == '-') plain.erase(0, 1);
    if (plain.find('-') != std::string::npos) return true;
    const NameTreeNode* alcohol = top.FirstChild;
    for (const NameTreeNode* c = alcohol ? alcohol->FirstChild : nullptr; c; c = c->NextSibling)
        if (c->NodeKind == kGroupNode) return true;
    return false;
}

// The state that the steps of FurtherParts share: the name, the parent's
// class, the locant of each part and the counts of the parts built, found
// and kept.
struct FurtherWork {
    NameWork& w;
    Name255& name;
    byte entryCount;
    byte cls;
    LocantText saved[kMaxParts + 1] = {};
    int partIndex = 0, found = 0, kept = 0, foundIndex = 0;
    bool oximePrefix = false;
    // The ester parts of a diphosphoric diester on both ends wait for their
    // locants until both are built (their nodes kept here).
    bool diesterOnBothEnds = false;
    const NameTreeNode* partNodes[kMaxParts + 1] = {};
};

// Orders the found parts with their locants and appends them to the name.
void JoinOrderedParts(NameWork& w, Name255& name) {
    int count = 0;
    PartsNumbering chosen;
    OrderPrefixesWithLocants(w, count, chosen);
    if (Aborted()) return;
    const PathRecord* chain = w.Root->chain();
    const bool keepChainLocants =
        chain && chain->Settle == 1 && PartsDiffer(w.NameParts.get(), count) && DescriptorsNumberParent(*w.Root);
    // Parts on a chain whose direction is open are cited without their
    // locants: of those alike but for their descriptors, the one whose
    // descriptors read first comes first, in whichever direction the chain
    // was found ("Hexanedioic acid (R)-sec-butyl ester (S)-sec-butyl ester").
    if (chain && chain->Settle == 1 && !keepChainLocants)
        OrderPartsByDescriptors(w.NameParts.get(), w.Lists.PartAtoms, w.Lists.PartFlags, count);
    // The house run chooses the parent's numbering by its parts; the CAS
    // run, whose parts may read in another order ("amide
    // tricyclo[...]decan-1-ylamide" for "adamantan-1-ylamide amide"), keeps
    // it, so that the atom locants follow the house name.
    if (!keepChainLocants && PartsDiffer(w.NameParts.get(), count) && St().NameStyleQuilvaran) {
        if (chosen.Count > 0) {
            // A ring's parts chose where their locants were set: that
            // numbering stands.
            SkeletonRecord* ring = PlainRingParent(w);
            if (ring && ring->UndecidedNumberingFlag != 0 && HasSecondNumbering(*ring)) KeepRingNumbering(*ring, chosen);
        } else {
            // The parts, cited without locants, choose now.
            auto cited = PooledArray<PartText, kMaxParts + 1>::Make();
            for (int i = 1; i <= count && i <= kMaxParts; ++i) {
                cited[i] = w.NameParts[i];
                StripPartLocant(cited[i]);
            }
            SettleNumberingByParts(w.Root, cited.get(), w.Lists.PartAtoms, count);
            if (Aborted()) return;
        }
    }
    AppendNameParts(w, name, count, keepChainLocants);
}

// The stem of the part just built: a found part (its italic designator
// taken as its locant in a class name), or the class word or an empty part.
void TakeClassPart(FurtherWork& fw, NameTreeNode* node) {
    NameWork& w = fw.w;
    const byte cls = fw.cls;
    LocantText (&saved)[kMaxParts + 1] = fw.saved;
    int& partIndex = fw.partIndex;
    int& found = fw.found;
    int& kept = fw.kept;
    int& foundIndex = fw.foundIndex;
    bool& oximePrefix = fw.oximePrefix;
    if (w.Found) {
        ++found;
        foundIndex = partIndex;
        if (cls >= 5 && cls <= 7) {
            kept = partIndex;
            std::string stem = Str(w.StemText);
            std::size_t blank = stem.rfind(' ');
            if (blank != std::string::npos) {
                std::string word = stem.substr(blank + 1);
                stem.resize(blank + 1);
                if (!word.empty() && IsItalicDesignator(static_cast<byte>(word[0]))) {
                    saved[partIndex].assign(word.substr(0, 1));
                    word.erase(0, 1);
                }
                w.LocantWord.assign(word);
                w.StemText.assign(stem);
            }
        }
    } else if (cls >= 5 && cls <= 7) {
        w.StemText.assign(cls == 5 ? "amide" : cls == 6 ? "hydrazide" : "oxime");
        if (cls == 7) {
            ++found;
            if (GroupRecord* g = node->group()) {
                for (std::size_t i = 1; i <= g->Text.size(); ++i) {
                    if (g->Text[i] != '%') continue;
                    oximePrefix = true;
                    --found;
                    w.StemText.assign(kEmptyClassPart);
                }
            }
            if (w.StemText == "oxime") kept = partIndex;
        }
    } else {
        w.StemText.assign(kEmptyClassPart);
    }
}

// Writes part index, of text stem, with its locant.  False when it does not
// fit (Fail set).
bool WritePartWithLocant(FurtherWork& fw, const NameTreeNode* node, int index, std::string_view stemText) {
    PartText* parts = fw.w.NameParts.get();
    const byte cls = fw.cls;
    const LocantText& loc = fw.saved[index];
    if (loc.empty()) {
        parts[index].assign(stemText);
    } else {
        if (stemText.size() + loc.size() + 3 > kPartCapacity) { Fail(kErrTextTooLong); return false; }
        std::string p(loc.view());
        p += '-';
        if (IsItalicDesignator(loc[1])) {
            p += static_cast<char>(loc[1]);
            p += '-';
        }
        // A substituted alcohol part behind a locant is enclosed:
        // "1-(difluoromethyl) ester", where "1-difluoromethyl" would read
        // as a locant of the fluoro prefixes.
        std::string stem(stemText);
        const std::size_t blank = stem.rfind(' ');
        const bool numeral = loc[1] >= '0' && loc[1] <= '9';
        if (cls != 5 && cls != 6 && cls != 7 && numeral && blank != std::string::npos && blank > 0 && node &&
            AlcoholPartIsCompound(*node, std::string_view(stem).substr(0, blank)) &&
            stem[0] != '(' && stem.size() + 2 <= kPartCapacity)
            stem = "(" + stem.substr(0, blank) + ")" + stem.substr(blank);
        p += stem;
        parts[index].assign(p);
    }
    return true;
}

// Stores the part just built with its locant (a diester part on both ends
// without it, for now).  False when it does not fit (Fail set).
bool StorePart(FurtherWork& fw, const NameTreeNode* node) {
    NameWork& w = fw.w;
    const int index = fw.partIndex;
    fw.partNodes[index] = node;
    if (fw.diesterOnBothEnds) {
        fw.w.NameParts[index].assign(w.StemText);
        return true;
    }
    return WritePartWithLocant(fw, node, index, w.StemText.view());
}

// The two ester parts of a diphosphoric diester on both ends take the
// locants 1 and 3 of the two phosphorus atoms; the name cites them in
// alphanumerical order, and the part cited first takes 1, so the drawing's
// atom order does not decide which phosphorus is 1.  Then each part is
// written with its locant.
bool GiveDiesterPartsLocants(FurtherWork& fw) {
    PartText* parts = fw.w.NameParts.get();
    if (fw.partIndex == 2 && PrefixSortKey(parts[2]) < PrefixSortKey(parts[1])) {
        fw.saved[1].assign("3");
        fw.saved[2].assign("1");
    }
    for (int i = 1; i <= fw.partIndex && i <= kMaxParts; ++i) {
        const PartText stem = parts[i];
        if (!WritePartWithLocant(fw, fw.partNodes[i], i, stem.view())) return false;
    }
    return true;
}

// Builds each further part of the tree, B on.  False when the call ends.
bool BuildFurtherParts(FurtherWork& fw) {
    NamingState& s = St();
    PrefixLists& L = fw.w.Lists;
    NameWork& w = fw.w;
    const byte cls = fw.cls;
    int& partIndex = fw.partIndex;
    for (int letter = 'B'; letter <= s.TreeFlagD && letter <= 'Z'; ++letter) {
        std::fill(std::begin(L.PartAtoms), std::end(L.PartAtoms), byte{0});
        NameTreeNode* node = s.CurrentNode ? s.CurrentNode->NextSibling : nullptr;
        if (!node) break;
        s.CurrentNode = node;
        if (node->BondOrder == kUnexpandedRootMark) continue;
        if (GroupRecord* g = node->group())
            if (g->Code == group::kNitrogenLocantGroup) g->Code = group::kCarboxylicAcid;
        w.LocantWord.clear();
        if (partIndex >= kMaxParts) { Fail(kErrTextTooLong); return false; }
        ++partIndex;
        if (!RunPrefixBuilder(w, static_cast<char>(letter))) return false;
        if (IsClassNameClass(cls)) DropFlags(w.StemText, true);
        else DropFlagsKeepingAlcoholMark(w.StemText);
        TakeClassPart(fw, node);
        if (!StorePart(fw, node)) return false;
    }
    return true;
}

// Joins the parts of an amide, hydrazide or oxime class name.
void JoinClassParts(FurtherWork& fw) {
    NameWork& w = fw.w;
    int& partIndex = fw.partIndex;
    int& found = fw.found;
    Name255& name = fw.name;
    if (found == 0 || partIndex == 1) {
        std::string stem = Str(w.StemText);
        if (partIndex > 1) {
            stem = Multiplier(partIndex).str() + stem;
        } else if (!stem.empty() && stem.back() == ')') {
            stem.pop_back();
            if (!stem.empty() && stem[0] == '(') stem.erase(0, 1);
        }
        JoinChecked(name, {name.view(), " ", stem});
    } else {
        JoinOrderedParts(w, name);
    }
}

// Where the parent's numbering stays open, the parts' locants are decided
// afresh.  False when the call aborted.
bool RenumberParts(FurtherWork& fw) {
    NamingState& s = St();
    PrefixLists& L = fw.w.Lists;
    NameWork& w = fw.w;
    PartText* parts = fw.w.NameParts.get();
    int& partIndex = fw.partIndex;
    int& kept = fw.kept;
    const byte entryCount = fw.entryCount;
    L.ClassWordText.clear();
    SkeletonRecord* ring = PlainRingParent(w);
    L.NumberingUndecided = (ring && s.NonAlgoResultCode == kDictionaryNameStands && HasSecondNumbering(*ring)) ? 1 : 0;
    if (L.NumberingUndecided == 1) {
        byte n = static_cast<byte>(partIndex);
        Services().OrderAndMultiplyPrefixes(parts, L.PartAtoms, L.PartFlags, n, L.ClassWordText,
                                            L.PartLocantList, 1);
        if (Aborted()) return false;
        // Pop the whole stack; the count left just after the root came
        // off becomes NameTreeNodeCount.
        s.NameTreeStack.Count = entryCount;
        while (s.NameTreeStack.Count > 0) {
            NameTreeNode* top = PopPtr(s.NameTreeStack);
            if (top == w.Root) s.NameTreeNodeCount = s.NameTreeStack.Count;
        }
        L.ClassWordText.assign(kContextFurtherParts);
        Services().AssignSubstituentLocants(w.Root, L.NumberingUndecided, parts, L.ClassWordText, n,
                                            s.NameTreeNodeCount, L.PartFlags, L.PartLocantList, L.PartAtoms);
        s.NameTreeStack.Count = entryCount;
        if (Aborted()) return false;
        for (int i = 1; i <= n; ++i) {
            PartText t;
            t.assign(L.PartLocantList[i].view());
            t.append(parts[i]);
            parts[i] = t;
        }
        kept = 1;
    }
    return true;
}

// Joins the name with its one found part.
void JoinSinglePart(FurtherWork& fw) {
    PrefixLists& L = fw.w.Lists;
    NameWork& w = fw.w;
    PartText* parts = fw.w.NameParts.get();
    const byte cls = fw.cls;
    int& partIndex = fw.partIndex;
    int& kept = fw.kept;
    int& foundIndex = fw.foundIndex;
    Name255& name = fw.name;
    if (fw.partIndex > 2 && !RenumberParts(fw)) return;
    if (cls == 7 && w.StemText == kEmptyClassPart) w.StemText.assign("oxime");
    // Without a kept index a single part joins from StemText alone (its
    // part is taken as empty); the joins of several parts use the one
    // part that was found.
    int k = kept ? kept : (partIndex >= 2 ? foundIndex : 0);
    // A single part led by an S, Se or Te designator (the S-ester of a
    // thio acid) joins as itself, so that the designator stays in the
    // name: "thioacetic acid S-methyl ester".  An O-ester reads right
    // without its designator and keeps the plain join.
    if (k == 0 && partIndex == 1 && !parts[1].empty() &&
        (parts[1][1] == marker::kItalicS || parts[1][1] == marker::kItalicSe || parts[1][1] == marker::kItalicTe))
        k = 1;
    PartText part;
    LocantText locant;
    if (k >= 1 && k <= kMaxParts) {
        part = parts[k];
        locant = L.SuffixLocants[k];
    }
    CleanUpName(w, name, part, locant, partIndex);
}

void FurtherParts(NameWork& w, Name255& name, byte entryCount) {
    NamingState& s = St();
    PrefixLists& L = w.Lists;
    FurtherWork fw{w, name, entryCount, s.ParentClassCode};
    const byte cls = fw.cls;
    byte savedAtoms[kMaxParts + 1];
    std::copy(std::begin(L.PartAtoms), std::end(L.PartAtoms), savedAtoms);
    for (int i = 1; i <= kMaxParts; ++i) fw.saved[i] = L.SuffixLocants[i];
    const bool diesterOnBothEnds = cls != 5 && cls != 6 && cls != 7 && DiphosphoricDiesterOnBothEnds(w);
    if (diesterOnBothEnds) {
        fw.saved[1].assign("1");
        fw.saved[2].assign("3");
        fw.diesterOnBothEnds = true;
    }
    s.CurrentNode = w.Root;
    if (!BuildFurtherParts(fw)) return;
    if (diesterOnBothEnds && !GiveDiesterPartsLocants(fw)) return;
    std::copy(std::begin(savedAtoms), std::end(savedAtoms), L.PartAtoms);

    if (fw.partIndex > 1) {
        SkeletonRecord* ring = PlainRingParent(w);
        if (ring && ring->SkeletonType >= skeleton_type::kFirstVonBaeyer && ring->SkeletonType <= skeleton_type::kLastSpiro && HasSecondNumbering(*ring))
            SettleAlternativeNumbering(w, fw.partIndex);
    }
    if (cls == 5 || cls == 6 || (cls == 7 && !fw.oximePrefix)) return JoinClassParts(fw);
    if (fw.found == 1) return JoinSinglePart(fw);
    if (fw.found >= 2 && fw.found <= kMaxParts) JoinOrderedParts(w, name);
}

void AssembleWith(NameWork& w, Name255& name) {
    NamingState& s = St();
    byte entryCount = s.NameTreeStack.Count;
    PrefixLists& L = w.Lists;
    for (auto& t : L.SuffixLocants) t.clear();
    if (w.Root->NextSibling) {
        Services().BuildLocantList(w.Root->NextSibling, L.SuffixLocants);
        if (Aborted()) return;
    }
    if (!RunPrefixBuilder(w, 'A')) return;

    w.NameParts = PooledArray<PartText, kMaxParts + 1>::Make();
    w.RootKind = w.Root->NodeKind;
    w.SuffixText.clear();

    if (NameTreeNode* first = w.Root->NextSibling) {
        if (CarriesSuffix(first)) {
            BuildSuffix(w, first);
            if (Aborted()) return;
            w.AcylJoinFlag = (IsChalcogenAcylKind(w.SuffixKind) || w.SuffixKind == marker::kAcylImidoyl) ? 1 : 0;
            if (IsAcylKind(w.SuffixKind) && w.SuffixCount > 1) {
                byte keptCount = w.SuffixCount;
                byte n = w.SuffixCount > kMaxParts ? kMaxParts : w.SuffixCount;
                Services().OrderAndMultiplyPrefixes(w.NameParts.get(), L.PartAtoms, L.PartFlags, n, L.ClassWordText,
                                                    L.PartLocantList, 0);
                if (Aborted()) return;
                w.LocantWord.clear();
                if (w.SuffixKind == marker::kAcylImidoyl && s.LocantStyleFlagA == 0) {
                    if (SkeletonRecord* ring = w.Root->skeleton()) ring->UndecidedNumberingFlag = 0;
                    else if (PathRecord* chain = w.Root->chain()) chain->Settle = 0;
                }
                AppendNameParts(w, w.SuffixText, n);
                if (Aborted()) return;
                w.SuffixCount = keptCount;
                if (!w.NameParts[2].empty()) w.SuffixKind = 0;
                else if (w.SuffixCount == 2)
                    w.SuffixKind = w.SuffixKind == marker::kAcylImidoyl ? kSuffixTwoImidoyls
                                   : w.SuffixKind == marker::kAcylOyl   ? kSuffixTwoAcyls
                                                                        : 0;
            }
            if (w.FunctionalClassFlag == 0) {
                RetainedAcidNames(w);
                if (Aborted()) return;
            }
        }
    } else {
        for (auto& t : L.SuffixLocants) t.clear();
        SkeletonRecord* ring = w.Root->skeleton();
        if (ring && ring->AssemblyRole == 0 && ring->SkeletonType == skeleton_type::kCarboMonocycle && ring->BondCounts[2] == 1 &&
            ring->BondCounts[3] == 0 && w.StemText.size() >= 6) {
            w.StemText.resize(w.StemText.size() - 6);
            if (!JoinChecked(w.StemText, {w.StemText.view(), "ene"})) return;
        }
    }

    DropFlags(w.StemText, false);
    name = w.StemText;

    if (!w.SuffixText.empty() && w.SuffixText[1] != ' ') {
        if (w.FunctionalClassFlag == 0) {
            std::size_t i = 1;
            while (i <= w.SuffixText.size() && !IsLower(w.SuffixText[i])) ++i;
            if (i <= w.SuffixText.size() && IsVowel(w.SuffixText[i])) {
                for (std::size_t j = w.StemText.size(); j >= 1; --j) {
                    if (IsLower(w.StemText[j])) {
                        if (w.StemText[j] == 'e') w.StemText.erase(j, 1);
                        break;
                    }
                }
            }
            if (!JoinChecked(w.StemText, {w.StemText.view(), w.SuffixText.view()})) return;
        } else {
            FunctionalClassJoin(w);
            if (Aborted()) return;
        }
    }

    if (s.HeteroGroupFlag == 1) {
        if (!JoinChecked(name, {w.StemText.view(), w.SuffixText.view()})) return;
    } else {
        name = w.StemText;
    }

    byte cls = s.ParentClassCode;
    if (cls == 0 || (cls >= 5 && cls <= 7) || (cls >= 2 && cls <= 4 && w.Variant2Seen))
        FurtherParts(w, name, entryCount);
}

}  // namespace

SkeletonRecord* PlainRingParent(const NameWork& w) {
    SkeletonRecord* r = w.Root ? w.Root->skeleton() : nullptr;
    return (r && r->AssemblyRole == 0) ? r : nullptr;
}

bool HasSecondNumbering(const SkeletonRecord& r) { return r.Numberings[2][1].number != 0; }

bool JoinChecked(Name255& out, std::initializer_list<std::string_view> pieces) {
    std::size_t total = 0;
    for (std::string_view p : pieces) total += p.size();
    if (total >= kMaxName) {
        Fail(kErrTextTooLong);
        return false;
    }
    std::string joined;
    joined.reserve(total);
    for (std::string_view p : pieces) joined.append(p);  // pieces may view out itself
    out.assign(joined);
    return true;
}

namespace {

// The free valences of the rings that hang on the parent or on a further
// part (the alcohol part of an ester, "...-3-yl ester"; a ring prefix,
// "...-4-yl"): the last criteria of a tie weigh them before the other
// locants.
void CiteRingFreeValences(const NameTreeNode* root) {
    for (const NameTreeNode* top = root; top; top = top->NextSibling)
        for (const NameTreeNode* c = top->FirstChild; c; c = c->NextSibling) {
            const SkeletonRecord* ring = c->NodeKind == kRingNode ? c->skeleton() : nullptr;
            if (!ring) continue;
            bool inRing = false;
            for (int k = 1; k <= ring->AtomCount && k <= kMaxRingAtoms; ++k) inRing = inRing || ring->AtomList[k] == c->OwnAtom;
            if (!inRing) continue;
            LocantText l;
            Services().Locant(c->OwnAtom, 0, St().SkeletonList, l);
            if (Aborted()) return;
            CiteTieFreeValence(l.view());
        }
}

}  // namespace

void AssembleName(Name255& name) {
    NamingState& s = St();
    byte entryCount = s.NameTreeStack.Count;
    if (!s.NameTreeRoot) {  // no name tree: the stages before did not run
        StageMissing();
        return;
    }
    auto work = std::make_unique<NameWork>();
    work->Root = s.NameTreeRoot;
    AssembleWith(*work, name);
    s.NameTreeStack.Count = entryCount;
    if (!Aborted()) CiteRingFreeValences(s.NameTreeRoot);
}

void BeginNameStyle(byte quilvaranStyle) {
    NamingState& s = St();
    if (quilvaranStyle) {
        s.NameTreeStack.Count = s.NameTreeNodeCount;
        g_handOver.FullStackCount = s.NameTreeNodeCount;
    } else {
        // The house run may have lowered NameTreeNodeCount (the locants of
        // further parts decided afresh); the CAS run still needs every node.
        s.NameTreeStack.Count = g_handOver.FullStackCount;
    }
    Services().RestoreStereoCodes();
    s.NameStyleQuilvaran = quilvaranStyle ? 1 : 0;
}

}  // namespace lexorin
