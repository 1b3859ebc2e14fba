/*
 * Records what a naming run cites into St().TieCited: locants, free valences, the levels of
 * prefixes cited first, and stereo descriptors. Recording happens only while
 * St().NameStyleQuilvaran is 1. Two candidates' records are then compared through kTieCriteria,
 * where the first criterion that differs decides. TieLocantOf packs a locant text into one
 * integer, so every locant comparison here is plain integer order. TakeTieCandidate and the
 * equal-tie pair report ties in St().Tie and return a forced candidate or the one an equal
 * substituent took. Chain stereo keys rank a chain's double bonds and then its centres, read in
 * either direction.
 */
#include "lexorin/model/tie_record.h"

#include <algorithm>
#include <string>

#include "common/characters.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/descriptor_order.h"
#include "lexorin/model/markers.h"

namespace lexorin {
namespace {

// The high half all ones sorts a locant that does not start with a digit after every numbered one,
// because numbers are capped at 0xFFFE: 0xFFFE0000 < 0xFFFF0000.
constexpr TieLocant kLettersOnly = 0xFFFF0000u;
// The cap keeps the prime count within the low byte of a packed locant.
constexpr unsigned kMaxPrimes = 0xFE;
// The cap keeps the number below the 0xFFFF that kLettersOnly reserves.
constexpr int kMaxTieNumber = 0xFFFE;  // a locant's number as the comparison holds it

// The recording functions below return at once when this is false, so other styles leave TieCited
// untouched.
bool Recording() { return St().NameStyleQuilvaran == 1; }

using common::IsDigit;

// The locants of a head, one per run of bytes between ',' and '-'.
template <typename Each>
void ForEachLocant(std::string_view head, Each each) {
    // The loop runs to i == size so the last run is flushed. Empty runs are skipped, so "2,3-"
    // yields only "2" and "3".
    std::size_t from = 0;
    for (std::size_t i = 0; i <= head.size(); ++i) {
        if (i < head.size() && head[i] != ',' && head[i] != '-') continue;
        if (i > from) each(head.substr(from, i - from));
        from = i + 1;
    }
}

void Push(TieLocant* list, int& count, TieLocant value) {
    // Values past kMaxTieLocants are dropped, so a list never overruns its array.
    if (count < kMaxTieLocants) list[count++] = value;
}

// The descriptors of one kind in the order the comparison reads them.
int OrderedDescriptors(const TieRecord& r, bool doubleBonds, TieDescriptor* out) {
    // Keeps only the double-bond placeholders or only the others. The stable sort orders them by
    // attachment, then depth, then locant, and equal keys keep their citation order. Attachment 0,
    // which a descriptor keeps until CiteTieAttachment reaches it, sorts first.
    int n = 0;
    for (int i = 0; i < r.descriptorCount && i < kMaxTieDescriptors; ++i)
        if (descriptor_order::IsDoubleBondPlaceholder(r.descriptors[i].code) == doubleBonds)
            out[n++] = r.descriptors[i];
    std::stable_sort(out, out + n, [](const TieDescriptor& x, const TieDescriptor& y) {
        if (x.attachment != y.attachment) return x.attachment < y.attachment;
        if (x.depth != y.depth) return x.depth < y.depth;
        return x.locant < y.locant;
    });
    return n;
}

int CompareDescriptors(const TieRecord& a, const TieRecord& b, bool doubleBonds) {
    TieDescriptor da[kMaxTieDescriptors], db[kMaxTieDescriptors];
    const int na = OrderedDescriptors(a, doubleBonds, da);
    const int nb = OrderedDescriptors(b, doubleBonds, db);
    // Ranks are compared term by term. Unlike CompareLists, a longer list is not lower here: when
    // one list is a prefix of the other, the result is 0.
    for (int i = 0; i < na && i < nb; ++i) {
        const int ra = descriptor_order::OfPlaceholder(da[i].code), rb = descriptor_order::OfPlaceholder(db[i].code);
        if (ra != rb) return ra < rb ? -1 : 1;
    }
    return 0;
}

// Term by term; of two lists equal as far as the shorter goes, the shorter.
template <typename T>
int CompareLists(const T* a, int na, const T* b, int nb) {
    for (int i = 0; i < na && i < nb; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    // For example, {2,3} against {2,3,5} gives -1, because the shorter list wins.
    if (na != nb) return na < nb ? -1 : 1;
    return 0;
}

// The list in ascending order.
int Ascending(const TieLocant* list, int count, TieLocant* out) {
    // The clamp guards against a negative or oversized count. A sorted copy is made so the record
    // keeps its citation order.
    const int n = std::clamp(count, 0, kMaxTieLocants);
    std::copy(list, list + n, out);
    std::sort(out, out + n);
    return n;
}

int AscendingLists(const TieLocant* a, int na, const TieLocant* b, int nb) {
    TieLocant sa[kMaxTieLocants], sb[kMaxTieLocants];
    const int ma = Ascending(a, na, sa), mb = Ascending(b, nb, sb);
    return CompareLists(sa, ma, sb, mb);
}

const TieRecord kNothingCited{};
// An entry without a record compares as an empty one, and an empty list is lower than any
// non-empty list under CompareLists.
const TieRecord& CitedBy(const TieEntry& e) { return e.cited ? *e.cited : kNothingCited; }

int NamedFirst(const TieEntry& a, const TieEntry& b) {
    // A named candidate comes before a refused one.
    if (a.named == b.named) return 0;
    return a.named ? -1 : 1;
}

int LowestFreeValences(const TieEntry& a, const TieEntry& b) {
    const TieRecord &x = CitedBy(a), &y = CitedBy(b);
    return AscendingLists(x.freeValences, x.freeValenceCount, y.freeValences, y.freeValenceCount);
}

int LowestLocants(const TieEntry& a, const TieEntry& b) {
    const TieRecord &x = CitedBy(a), &y = CitedBy(b);
    return AscendingLists(x.locants, x.locantCount, y.locants, y.locantCount);
}

// One level of the prefixes cited first: its depth and its entries
// (firstCited[from .. to), kTieLevelEnd included).
struct FirstLevel {
    int depth = 0, from = 0, to = 0;
};

// The levels of a record depth by depth from the parent (the parts of the
// whole name first), those of one depth in ascending order of their
// locants, so that the order in which the name tree's branches were
// assembled does not count; the entries in that order.
int LevelsByDepth(const TieRecord& r, TieLocant* out) {
    FirstLevel levels[kMaxTieLocants];
    int count = 0;
    // Levels are split at each kTieLevelEnd; a trailing run without one is closed at n. A level's
    // depth is the depth of its first entry. Example: [2,3,END,1,END] at depths 1,1,1,0,0 gives
    // levels (1,0,3) and (0,3,5), and out is [1,END,2,3,END].
    const int n = std::clamp(r.firstCount, 0, kMaxTieLocants);
    for (int i = 0, from = 0; i < n; ++i) {
        if (r.firstCited[i] != kTieLevelEnd && i + 1 < n) continue;
        levels[count++] = FirstLevel{r.firstDepths[from], from, i + 1};
        from = i + 1;
    }
    std::stable_sort(levels, levels + count, [&](const FirstLevel& x, const FirstLevel& y) {
        if (x.depth != y.depth) return x.depth < y.depth;
        // Levels of equal depth are ordered by their entries, end marker included.
        return CompareLists(r.firstCited + x.from, x.to - x.from, r.firstCited + y.from, y.to - y.from) < 0;
    });
    int m = 0;
    for (int k = 0; k < count; ++k)
        for (int i = levels[k].from; i < levels[k].to; ++i) out[m++] = r.firstCited[i];
    return m;
}

// The prefixes cited first differ at a locant, or not at all: a list that
// ends sooner (one prefix where the other has two) is not lower.
int LowestFirstCitedLocants(const TieEntry& a, const TieEntry& b) {
    TieLocant x[kMaxTieLocants], y[kMaxTieLocants];
    const int nx = LevelsByDepth(CitedBy(a), x), ny = LevelsByDepth(CitedBy(b), y);
    // End markers are compared like locants, so a level boundary against a locant is decided by
    // their values.
    for (int i = 0; i < nx && i < ny; ++i)
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    return 0;
}

// true selects the double-bond placeholders.
int DoubleBondsZFirst(const TieEntry& a, const TieEntry& b) { return CompareDescriptors(CitedBy(a), CitedBy(b), true); }

// false selects every descriptor that is not a double-bond placeholder.
int CentresRFirst(const TieEntry& a, const TieEntry& b) { return CompareDescriptors(CitedBy(a), CitedBy(b), false); }

// Uses the ordinary string_view ordering.
int ByName(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

int HouseNameFirst(const TieEntry& a, const TieEntry& b) { return ByName(a.name, b.name); }

int CasNameFirst(const TieEntry& a, const TieEntry& b) { return ByName(a.casName, b.casName); }

// The last criteria, in the order they apply.  The README lists these rules
// in this order and in these words.
constexpr TieCriterion kTieCriteria[] = {
    {"a candidate that is named before one that is refused", NamedFirst},
    {"the lowest locants of the free valences of ring prefixes and alcohol parts", LowestFreeValences},
    {"the lowest locants of all cited locants, a ring's indicated hydrogen among them", LowestLocants},
    {"the lowest locants of the prefix cited first in alphanumerical order, level by level, depth by depth "
     "from the parent",
     LowestFirstCitedLocants},
    {"Z before E at the first point of difference, the parent's descriptors first, then those of each prefix in "
     "the order of the locant it sits at",
     DoubleBondsZFirst},
    {"R before S, read in the same order", CentresRFirst},
    {"the house name first in alphanumerical order", HouseNameFirst},
    {"the CAS name first in alphanumerical order", CasNameFirst},
};

}  // namespace

std::span<const TieCriterion> TieCriteria() { return kTieCriteria; }

int CompareTieEntries(const TieEntry& a, const TieEntry& b) {
    for (const TieCriterion& c : kTieCriteria) {
        // Once NamedFirst has returned 0, both candidates share the same named flag.
        if (int d = c.compare(a, b)) return d;
        // Past the first rule both are named or both refused; of two refused
        // candidates neither is chosen.
        if (!a.named) return 0;
    }
    return 0;
}

int TakeTieCandidate(TieKind kind, int count) {
    TieChoice& t = St().Tie;
    // A single candidate is no tie: it returns 1 and uses no slot. Each real tie takes the next
    // index in the order ties are met.
    if (count < 2) return 1;
    const int i = t.seen++;
    // Ties past kMaxTies are not reported and take candidate 1, although seen still advances.
    if (i < 0 || i >= kMaxTies) return 1;
    t.count[i] = count;
    t.kind[i] = kind;
    const int k = t.forced[i];
    // A forced value outside 2 .. count falls back to 1. With count 3, forced 2 gives 2, while
    // forced 0 or 5 gives 1.
    return k >= 2 && k <= count ? k : 1;
}

int TakeCandidateOfEqualTie(TieKind kind, std::uint64_t of, const TieCandidateCode* codes, int count) {
    const TieChoice& t = St().Tie;
    // Only the first kept entry of the same kind and code decides. codes is read from 1 to count.
    for (int i = 0; i < t.kept && i < kMaxTies; ++i) {
        if (t.keptKind[i] != kind || t.of[i] != of) continue;
        int plain = 0, plainCount = 0;
        for (int k = 1; k <= count; ++k) {
            // A full match returns at once, even after plain matches were counted. A plain match
            // counts only when exactly one candidate has it: two plain matches give 0.
            if (codes[k].full == t.taken[i].full) return k;
            if (codes[k].plain == t.taken[i].plain && ++plainCount == 1) plain = k;
        }
        return plainCount == 1 ? plain : 0;
    }
    return 0;
}

void RememberTieTaken(TieKind kind, std::uint64_t of, const TieCandidateCode& taken) {
    TieChoice& t = St().Tie;
    // Past kMaxTies nothing is kept, so later equal substituents get 0 and decide their own tie.
    if (t.kept < 0 || t.kept >= kMaxTies) return;
    t.keptKind[t.kept] = kind;
    t.of[t.kept] = of;
    t.taken[t.kept] = taken;
    ++t.kept;
}

// Layout: the number in bits 16 and up, a letter byte in bits 8-15, primes in bits 0-7. Order is
// by number, then letter (0, none, first), then primes. "1'" gives 0x00010001 and "10" gives
// 0x000A0000.
TieLocant TieLocantOf(std::string_view locant) {
    unsigned primes = 0;
    for (char c : locant)
        if (c == '\'') primes = std::min(primes + 1, kMaxPrimes);
    // An empty text gives 0xFFFF0000.
    if (locant.empty() || !IsDigit(static_cast<byte>(locant[0])))
        return kLettersOnly | (static_cast<TieLocant>(locant.empty() ? 0 : static_cast<byte>(locant[0])) << 8) |
               primes;
    TieLocant number = 0;
    std::size_t i = 0;
    for (; i < locant.size() && IsDigit(static_cast<byte>(locant[i])); ++i)
        number = std::min<TieLocant>(number * 10 + static_cast<TieLocant>(locant[i] - '0'), kMaxTieNumber);
    byte letter = 0;
    // The letter is the first byte after the digits that is not a prime mark.
    for (; i < locant.size() && letter == 0; ++i)
        if (locant[i] != '\'') letter = static_cast<byte>(locant[i]);
    return (number << 16) | (static_cast<TieLocant>(letter) << 8) | primes;
}

void CiteTieLevelDepth(int depth) {
    if (!Recording()) return;
    // Held only until the next CiteFirstTieLocants, which stamps it on its level and resets it to
    // 0, so this call must come just before that one.
    St().TieCited.nextLevelDepth = static_cast<byte>(std::clamp(depth, 0, 255));
}

void CiteFirstTieLocants(std::string_view head) {
    if (!Recording()) return;
    TieRecord& r = St().TieCited;
    const int from = r.firstCount;
    ForEachLocant(head, [&](std::string_view one) { Push(r.firstCited, r.firstCount, TieLocantOf(one)); });
    // The prefix's locants as a set, in ascending order.
    std::sort(r.firstCited + from, r.firstCited + r.firstCount);
    // The end marker closes the level and takes the level's depth like its locants.
    Push(r.firstCited, r.firstCount, kTieLevelEnd);
    for (int i = from; i < r.firstCount; ++i) r.firstDepths[i] = r.nextLevelDepth;
    r.nextLevelDepth = 0;
}

// Read whether or not recording is on.
int TieFirstCitedMark() { return St().TieCited.firstCount; }

void SwapTieNPrimesSince(int mark) {
    if (!Recording()) return;
    TieRecord& r = St().TieCited;
    const int end = std::clamp(r.firstCount, 0, kMaxTieLocants);
    // mark must lie before the last entry, else nothing changes.
    if (mark < 0 || mark >= end) return;
    // The last level: its entries up to the level end that closes it.
    int from = end - 1;
    while (from > mark && r.firstCited[from - 1] != kTieLevelEnd) --from;
    // N and N' are compared in their packed forms, built from the same marker text.
    const std::string nText = marker::Text(marker::kItalicN);
    const TieLocant n = TieLocantOf(nText), nPrime = TieLocantOf(nText + "'");
    int last = end;
    // The closing end marker stays in place and is left out of the swap and the sort.
    if (r.firstCited[last - 1] == kTieLevelEnd) --last;
    for (int i = from; i < last; ++i) {
        if (r.firstCited[i] == n) r.firstCited[i] = nPrime;
        else if (r.firstCited[i] == nPrime) r.firstCited[i] = n;
    }
    std::sort(r.firstCited + from, r.firstCited + last);
}

void CiteTieLocant(std::string_view locant) {
    if (!Recording() || locant.empty()) return;
    const byte head = static_cast<byte>(locant[0]);
    // Only digit-led locants and the two N marker bytes count; anything else is ignored.
    if (!IsDigit(head) && head != marker::kItalicN2 && head != marker::kPlaceholderN) return;
    TieRecord& r = St().TieCited;
    Push(r.locants, r.locantCount, TieLocantOf(locant));
}

void CiteTieNumber(int number) {
    if (!Recording() || number < 0) return;
    TieRecord& r = St().TieCited;
    // Packed like TieLocantOf of the digits: 12 gives 0x000C0000, equal to TieLocantOf("12").
    Push(r.locants, r.locantCount, static_cast<TieLocant>(std::min(number, kMaxTieNumber)) << 16);
}

void CiteTiePrefixLocant(std::string_view path, std::string_view locant) {
    // The attachment reaches only descriptors already cited under path, so a node's descriptors
    // must be cited before this call.
    CiteTieLocant(locant);
    CiteTieAttachment(path, locant);
}

void CiteTieIndicatedHydrogen(const TieLocant* locants, int count) {
    if (!Recording()) return;
    TieRecord& r = St().TieCited;
    // The locants are expected in packed form already; Push bounds the count.
    for (int i = 0; i < count; ++i) Push(r.locants, r.locantCount, locants[i]);
}

void CiteTieFreeValence(std::string_view locant) {
    // Only digit-led locants are recorded.
    if (!Recording() || locant.empty() || !IsDigit(static_cast<byte>(locant[0]))) return;
    TieRecord& r = St().TieCited;
    Push(r.freeValences, r.freeValenceCount, TieLocantOf(locant));
}

void CiteTieDescriptor(int depth, std::string_view path, std::string_view locant, byte code) {
    if (!Recording()) return;
    TieRecord& r = St().TieCited;
    // Descriptors past kMaxTieDescriptors are dropped.
    if (r.descriptorCount >= kMaxTieDescriptors) return;
    TieDescriptor& d = r.descriptors[r.descriptorCount++];
    d.depth = static_cast<byte>(std::clamp(depth, 0, 255));
    // An empty locant packs to 0, which sorts before every cited locant.
    d.locant = locant.empty() ? 0 : TieLocantOf(locant);
    d.code = code;
    d.attachment = 0;
    // The path is cut to kMaxTreePath. The prefix test in CiteTieAttachment then sees only that
    // much.
    d.path.assign(path.substr(0, kMaxTreePath));
}

void CiteTieAttachment(std::string_view path, std::string_view locant) {
    if (!Recording() || locant.empty() || !IsDigit(static_cast<byte>(locant[0]))) return;
    TieRecord& r = St().TieCited;
    const TieLocant at = TieLocantOf(locant);
    for (int i = 0; i < r.descriptorCount && i < kMaxTieDescriptors; ++i)
        if (r.descriptors[i].path.view().substr(0, path.size()) == path) r.descriptors[i].attachment = at;
}

ChainStereoKey ChainStereoKeyOf(const PathRecord& chain, bool reversed) {
    const NamingState& s = St();
    ChainStereoKey key;
    const int n = static_cast<int>(chain.Atoms.size());
    // Reversed, position p reads atom n+1-p, and bond n-p joins positions p and p+1. Bonds outside
    // 1 .. nb read as 0, so they are never taken as double.
    auto atomAt = [&](int p) -> int { return chain.Atoms[static_cast<std::size_t>(reversed ? n + 1 - p : p)]; };
    auto bondAt = [&](int p) -> int {
        const int nb = static_cast<int>(chain.Bonds.size());
        const int q = reversed ? n - p : p;
        return q >= 1 && q <= nb ? chain.Bonds[static_cast<std::size_t>(q)] : 0;
    };
    auto push = [&](byte rank) {
        // Ranks past the array are dropped, so doubleBonds and count never exceed it.
        if (key.count < static_cast<int>(sizeof key.ranks)) key.ranks[key.count++] = rank;
    };
    for (int p = 1; p < n; ++p) {
        const int a = atomAt(p), b = atomAt(p + 1);
        // A double bond counts only when both ends carry a double-bond descriptor. Its rank comes
        // from the end met first in reading order.
        if (a < 1 || a > kMaxAtoms || b < 1 || b > kMaxAtoms || bondAt(p) != 2) continue;
        const byte ca = s.AtomDoubleBondCode[a], cb = s.AtomDoubleBondCode[b];
        if (!stereo::IsDoubleBondDescriptor(ca) || !stereo::IsDoubleBondDescriptor(cb)) continue;
        push(static_cast<byte>(descriptor_order::OfStereoCode(ca)));
    }
    // Splits the ranks into the double-bond part and the centre part for CompareChainStereoKeys.
    key.doubleBonds = key.count;
    for (int p = 1; p <= n; ++p) {
        const int a = atomAt(p);
        if (a < 1 || a > kMaxAtoms || !stereo::IsCipDescriptor(s.AtomCipCode[a])) continue;
        push(static_cast<byte>(descriptor_order::OfStereoCode(s.AtomCipCode[a])));
    }
    return key;
}

int CompareChainStereoKeys(const ChainStereoKey& a, const ChainStereoKey& b) {
    // The double bonds first, then the centres: each part term by term.
    if (int d = CompareLists(a.ranks, a.doubleBonds, b.ranks, b.doubleBonds)) return d;
    return CompareLists(a.ranks + a.doubleBonds, a.count - a.doubleBonds, b.ranks + b.doubleBonds,
                        b.count - b.doubleBonds);
}

ChainStereoKey LeastChainStereoKey(const PathRecord& chain) {
    ChainStereoKey forward = ChainStereoKeyOf(chain, false), backward = ChainStereoKeyOf(chain, true);
    // Backward is taken only when strictly lower; on equal keys forward is kept.
    return CompareChainStereoKeys(backward, forward) < 0 ? backward : forward;
}

}  // namespace lexorin
