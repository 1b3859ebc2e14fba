// Alphanumerical ordering and multiplication of prefixes.
//
// Prefixes sort by their lower-case letters only: locants, multiplier slots,
// the capitals of italic heads (#SEC<, #TERT<, #O<, #M<, #P<) and marker bytes
// do not count; equal keys sort by the letter of the italic head, an entry
// without one first, then by their stereo descriptors (Z before E, R before
// S at the first difference), and entries equal in all of these never swap.  Mode 0 also
// merges identical prefixes into one entry with joined locants and a
// multiplying prefix, and applies the locant rules of one-carbon parents,
// fully substituted rings and italic C and N locants.
#include <memory>
#include <string>
#include <string_view>

#include "lexorin/assembly/assembly.h"
#include "lexorin/model/descriptor_order.h"
#include "lexorin/model/tie_record.h"

namespace lexorin {

namespace {

const std::string kSortedMethane = marker::Text(marker::kSortWord) + "methane";
const std::string kMarkedMethyl = kContextCarbonLocantsMark + std::string("methyl");
const std::string kMarkedMethylene = kContextCarbonLocantsMark + std::string("methylene");

constexpr bool LocantHeadByte(byte c) {
    return (c >= marker::kNoLetter && c <= marker::kPrimedD) || c == '%' || c == '&' || c == '\'' || c == '+' ||
           c == ',' || c == '/' || (c >= '0' && c <= '9') || c == '=' || c == '>' || c == '?' || c == '^' ||
           c == '`' || (c >= marker::kItalicOO && c <= marker::kItalicP);
}

// The same as a table of the 256 byte values.
struct LocantHeadTable {
    bool head[256] = {};
    constexpr LocantHeadTable() {
        for (int c = 0; c < 256; ++c) head[c] = LocantHeadByte(static_cast<byte>(c));
    }
};
constexpr LocantHeadTable kLocantHead;

bool IsLocantHeadByte(byte c) { return kLocantHead.head[c]; }

// Walks the bytes of a text that one of the keys below is made of, without
// writing the key out: Next gives the next key byte, 0 past the last.
template <class Take>
struct KeyWalk {
    const byte* at;
    const byte* end;
    explicit KeyWalk(const PartText& t) : at(t.data()), end(t.data() + t.size()) {}
    byte Next() {
        while (at < end)
            if (const byte k = Take()(*at++)) return k;
        return 0;
    }
};

// The key two texts compare by, byte by byte, a shorter key before a
// longer one that begins with it: negative when a goes first, positive
// when b does, 0 when the keys are equal.
template <class Take>
int CompareKeys(const PartText& a, const PartText& b) {
    KeyWalk<Take> x(a), y(b);
    for (;;) {
        const byte p = x.Next(), q = y.Next();
        if (p != q) return p < q ? -1 : 1;
        if (p == 0) return 0;
    }
}

// The sort key: the lower-case letters.
struct SortLetter {
    byte operator()(byte c) const { return c >= 'a' && c <= 'z' ? c : 0; }
};
int CompareSortKeys(const PartText& a, const PartText& b) { return CompareKeys<SortLetter>(a, b); }

// The byte after the first '#' among positions 1 .. length - 1; 0 when none.
byte ItalicHeadLetter(const PartText& t) {
    for (std::size_t i = 1; i + 1 <= t.size(); ++i)
        if (t[i] == '#') return t[i + 1];
    return 0;
}

// The numbers inside a prefix, after its own locant head, in the order
// they stand: "(2-fluoro-phenyl)" gives 2.
void InnerNumbers(const PartText& t, int* numbers, int& count, int capacity) {
    const std::string_view v = t.view();
    count = 0;
    int value = -1;
    for (std::size_t i = LocantHeadLength(v); i <= v.size(); ++i) {
        const bool digit = i < v.size() && v[i] >= '0' && v[i] <= '9';
        if (digit) {
            value = (value < 0 ? 0 : value * 10) + (v[i] - '0');
            if (value > 9999) value = 9999;
        } else if (value >= 0) {
            if (count < capacity) numbers[count++] = value;
            value = -1;
        }
    }
}

// Prefixes of the same words that differ in their inner locants: the one
// with the lower locant at the first point of difference is cited first
// ("(2-fluoro-phenyl)-(4-fluoro-phenyl)"), whatever the atom order.
// Negative when a goes first, positive when b does, 0 when they tie.
int CompareInnerLocants(const PartText& a, const PartText& b) {
    constexpr int kCapacity = 64;
    int na[kCapacity], nb[kCapacity];
    int ca = 0, cb = 0;
    InnerNumbers(a, na, ca, kCapacity);
    InnerNumbers(b, nb, cb, kCapacity);
    if (ca != cb) return 0;
    for (int i = 0; i < ca; ++i)
        if (na[i] != nb[i]) return na[i] < nb[i] ? -1 : 1;
    return 0;
}

// The stereo descriptors of a prefix in the order they stand, Z and R as
// 'a', E and S as 'b': of two prefixes that differ in nothing else, the one
// with Z, then R, at the first point of difference goes first (and so takes
// the lower locant).
struct DescriptorLetter {
    byte operator()(byte c) const {
        return descriptor_order::IsPlaceholder(c) ? static_cast<byte>('a' + descriptor_order::OfPlaceholder(c)) : 0;
    }
};
bool HasDescriptors(const PartText& t) { return KeyWalk<DescriptorLetter>(t).Next() != 0; }

// Of two prefixes that differ only in their stereo descriptors: for the
// choice of a numbering (byDescriptors) the descriptors decide; in the
// order of citation they decide between prefixes on the same positions
// only (others keep their order).
bool SortsAfter(const PartText* entries, int k, bool byDescriptors) {
    // Prefixes that differ in their locant heads only (the heads hold no
    // letters, no italic mark and no descriptors) tie in every key below.
    const std::string_view a = entries[k].view(), b = entries[k + 1].view();
    if (a.substr(LocantHeadLength(a)) == b.substr(LocantHeadLength(b))) return false;
    const int c = CompareSortKeys(entries[k], entries[k + 1]);
    if (c != 0) return c > 0;
    const byte h1 = ItalicHeadLetter(entries[k]), h2 = ItalicHeadLetter(entries[k + 1]);
    if (h1 != h2) return h1 > h2;
    // The locants of stereo descriptors are no inner locants of the words.
    if (!HasDescriptors(entries[k]) && !HasDescriptors(entries[k + 1]))
        if (const int l = CompareInnerLocants(entries[k], entries[k + 1])) return l > 0;
    const int d = CompareKeys<DescriptorLetter>(entries[k], entries[k + 1]);
    if (d == 0) return false;
    if (!byDescriptors) {
        if (a.substr(0, LocantHeadLength(a)) != b.substr(0, LocantHeadLength(b))) return false;
    }
    return d > 0;
}

void SortPrefixes(PartText* entries, byte* first, byte* second, int count, bool byDescriptors) {
    for (int pass = 1; pass < count; ++pass) {
        bool swapped = false;
        for (int k = 1; k <= count - pass; ++k) {
            if (SortsAfter(entries, k, byDescriptors)) {
                std::swap(entries[k], entries[k + 1]);
                std::swap(first[k], first[k + 1]);
                std::swap(second[k], second[k + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

void Split(const PartText& t, std::string& head, std::string& rest) {
    std::string_view v = t.view();
    std::size_t h = LocantHeadLength(v);
    head.assign(v.substr(0, h));
    rest.assign(v.substr(h));
}

// 1 for a simple prefix, 0 for a compound one (it holds '(' or the compound
// flag).
int ClassifyPrefix(const std::string& text, bool& italicHead) {
    italicHead = false;
    for (char ch : text)
        if (ch == '(' || static_cast<byte>(ch) == marker::kFlagCompound) return 0;
    std::string_view v(text);
    italicHead = v.substr(0, 6) == "-#SEC<" || v.substr(0, 7) == "-#TERT<" || v.substr(0, 4) == "-#O<" ||
                 v.substr(0, 4) == "-#M<" || v.substr(0, 4) == "-#P<";
    return 1;
}

void Assign(PartText& out, const std::string& s) { out.assign(s); }  // cut at 240

// A ring name flagged as such right after the hyphen is enclosed: "-(" ... ")";
// so is a name that opens with its own locants, when a locant is cited in
// front of it (locantCited).
void EncloseFlaggedRing(std::string& rest, bool locantCited) {
    if (rest.size() >= 2 && static_cast<byte>(rest[1]) == marker::kFlagRingName) {
        rest[1] = '(';
        rest += ')';
    } else if (locantCited && !rest.empty() && rest[0] == '-' &&
               marker::OpensWithOwnLocants(std::string_view(rest).substr(1))) {
        rest.insert(1, "(");
        rest += ')';
    }
}

// A simple prefix named after an element hydride: a multiplying prefix in
// front of it reads as the name of a longer hydride chain ("disulfanyl" is
// HS-S-, "trisilanyl" Si3H7-).
bool HydrideStemPrefix(const std::string& rest) {
    std::string_view v(rest);
    if (!v.empty() && v[0] == '-') v.remove_prefix(1);
    using namespace std::string_view_literals;
    for (std::string_view stem : {"sulfanyl"sv, "selanyl"sv, "tellanyl"sv, "silanyl"sv, "germanyl"sv,
                                  "stannanyl"sv, "plumbanyl"sv, "boranyl"sv, "azanyl"sv, "phosphanyl"sv,
                                  "arsanyl"sv, "stibanyl"sv, "bismuthanyl"sv})
        if (v.substr(0, stem.size()) == stem) return true;
    return false;
}

// How deep a compound prefix's own substitution goes: one level for each
// compound flag the prefix builder put in front of it as it joined a
// substituent to a further stem ("butoxymethoxy", methoxy <- butoxy, holds
// two; "butoxymethoxymethoxy", methoxy <- methoxy <- butoxy, three).
int SubstitutionDepth(std::string_view rest) {
    std::size_t at = !rest.empty() && rest[0] == '-' ? 1 : 0;
    int depth = 0;
    while (at < rest.size() && static_cast<byte>(rest[at]) == marker::kFlagCompound) {
        ++depth;
        ++at;
    }
    return depth;
}

// A multiplying prefix without locants in front of a prefix whose own
// substituent carries a substituted prefix of its own (three levels or more)
// reads as one on the inner levels alone: "bis-butoxymethoxymethoxy-methoxy"
// would be one methoxymethoxy with two butoxymethoxy groups, so the prefix is
// enclosed ("bis-(butoxymethoxymethoxy)").  Two levels read right as they
// stand ("bis-butoxymethoxy", "bis-acetylamino", "bis-dimethylamino").
constexpr int kEnclosedDepth = 3;

// A compound prefix that holds an ester part (an alkoxycarbonyl: "methoxy-
// carbonyl", "tert-butoxycarbonyl", "benzyloxycarbonyl") on a further stem
// ("...amino", "...methyl"): the ester part names its alcohol part inside
// its own stem, without a flag of its own, so it is three levels deep
// (amino <- carbonyl <- methoxy) where the flags count two; a multiplying
// prefix in front of it without locants reads as one on the ester part alone
// ("bis-methoxycarbonylamino" would be one amino with two methoxycarbonyl
// groups), so the prefix is enclosed ("bis-(methoxycarbonylamino)").
bool EsterPartOnFurtherStem(std::string_view rest) {
    std::string letters;
    for (char ch : rest)
        if (ch >= 'a' && ch <= 'z') letters += ch;
    constexpr std::string_view kEsterPart = "oxycarbonyl";
    const std::size_t at = letters.find(kEsterPart);
    return at != std::string::npos && at > 0 && at + kEsterPart.size() < letters.size();
}

// Whether a locant head cites a locant (the no-locant mark alone cites none).
bool CitesLocant(const std::string& head) {
    for (char ch : head)
        if (static_cast<byte>(ch) != marker::kNoLocant && static_cast<byte>(ch) != marker::kNoLocantDash) return true;
    return false;
}

// A one-carbon substituent parent whose prefixes keep their locants as
// italic C locants ("C,C-bis-...-methylamine").
bool CarbonLocantsWritten(const ClassWord& w) { return w == kMarkedMethyl || w == kMarkedMethylene; }

bool IsOneCarbonContext(const ClassWord& w);

// The prefix items the entries of a composition were made from, each
// reached through the entry's second byte; a list without items (or an
// index out of range) answers 0.
struct ItemFronts {
    const PrefixItem* items;
    const byte* itemOf;
    // The prefix of entry e opens with a part that is itself a compound
    // prefix ("chloromethyl" in "chloromethylsulfanyl"): a multiplying prefix
    // without locants in front of it reads as one on that part alone
    // ("bis-chloromethylsulfanyl" would be one sulfur carrying both
    // chloromethyl groups), so the prefix is enclosed
    // ("bis-(chloromethylsulfanyl)").  A simple first part leaves no other
    // reading ("bis-methoxymethoxy", "bis-chloromethoxy", "bis-acetylamino").
    bool FrontPartCompound(int e) const {
        if (!items || !itemOf || e < 1 || e > kMaxParts) return false;
        const int i = itemOf[e];
        return i >= 1 && i <= kPrefixItems && items[i].FrontPartCompound != 0;
    }
};

// locantsLeftOut: the parent drops the locants of its prefixes (a one-carbon
// parent), so nothing but the multiplier tells two prefixes from one longer
// word; a hydride-stem prefix then takes the multiplier of a compound prefix
// ("bis-sulfanyl", not "disulfanyl").
void JoinMultipliedPrefix(PartText* entries, int& count, LocantText* locants, bool& slotsWritten,
                          bool& compoundMerged, bool locantsLeftOut, const ClassWord& contextWord,
                          const ItemFronts& fronts) {
    slotsWritten = false;
    compoundMerged = false;
    const bool oneCarbon = IsOneCarbonContext(contextWord);
    // The locant slots the previous entry wrote (all of them before the
    // first): each entry starts with every slot empty.
    int written = kLocantLists;
    for (int e = 1; e <= count; ++e) {
        if (entries[e].empty()) continue;
        for (int i = 1; i <= written; ++i) locants[i].clear();
        written = 0;
        std::string head, rest;
        Split(entries[e], head, rest);
        EncloseFlaggedRing(rest, !head.empty() && !oneCarbon);
        int n = 1;
        for (int f = e + 1; f <= count; ++f) {
            if (entries[f].empty()) continue;
            std::string hf, rf;
            Split(entries[f], hf, rf);
            EncloseFlaggedRing(rf, !hf.empty() && !oneCarbon);
            if (rf != rest) continue;
            ++n;
            locants[n].assign(hf);
            entries[f].clear();
        }
        written = n;
        if (n == 1) {
            Assign(entries[e], head + rest);
            continue;
        }
        std::string out;
        std::size_t slotAt = 0;  // 0-based insertion point in rest
        if (!head.empty()) {
            slotAt = 1;
            locants[1].assign(head);
            Services().SortLocantsByPrimes(locants, n);
            for (int i = 1; i <= n; ++i) {
                if (i > 1) out += ',';
                out += locants[i].view();
            }
        }
        slotsWritten = true;
        bool italic = false;
        std::string slot(1, static_cast<char>(n));
        const bool simple = ClassifyPrefix(rest, italic) == 1;
        if (simple && !(locantsLeftOut && HydrideStemPrefix(rest))) {
            byte second = rest.size() >= 2 ? static_cast<byte>(rest[1]) : 0;
            if (second == marker::kItalicO || second == marker::kItalicS ||
                (second >= marker::kFlagMultipleBonds && second <= marker::kItalicP))
                rest.insert(1, "-");
            else if (second == 'O' || second == 'P' || second == 'M')
                rest.insert(0, "-");
            slot += static_cast<char>(marker::kSlotSimple);
            if (italic) slot += '<';
        } else {
            compoundMerged = true;
            bool inner = false;
            for (std::size_t i = 1; i < rest.size(); ++i)
                if (rest[i] == '-' || static_cast<byte>(rest[i]) == marker::kFlagCompound) inner = true;
            if (!inner && rest.size() >= 2 && rest[1] == '(' && rest.back() == ')') {
                rest.erase(rest.size() - 1);
                rest.erase(1, 1);
            }
            const bool opened = !rest.empty() && (rest[0] == '(' || (rest[0] == '-' && rest.size() >= 2 && rest[1] == '('));
            const bool noLocantWritten = !CitesLocant(head) || (locantsLeftOut && !CarbonLocantsWritten(contextWord));
            if (!opened && ((noLocantWritten && (SubstitutionDepth(rest) >= kEnclosedDepth ||
                                                 fronts.FrontPartCompound(e))) ||
                            ((locantsLeftOut || !CitesLocant(head)) && EsterPartOnFurtherStem(rest)))) {
                rest.insert(!rest.empty() && rest[0] == '-' ? 1 : 0, "(");
                rest += ')';
            }
            slot += static_cast<char>(marker::kSlotCompound);
            slot += '-';
        }
        if (slotAt > rest.size()) slotAt = rest.size();
        rest.insert(slotAt, slot);
        Assign(entries[e], out + rest);
    }
    if (!slotsWritten) return;
    int kept = 0;
    for (int e = 1; e <= count; ++e) {
        if (entries[e].empty()) continue;
        ++kept;
        if (kept != e) {
            entries[kept] = entries[e];
            entries[e].clear();
        }
    }
    count = kept;
    if (count < kMaxParts) entries[count + 1].clear();
}

// Replaces every multiplier slot (n followed by the compound or the simple slot
// byte) by its multiplying prefix.
void WriteMultipliers(PartText& entry) {
    const NamingState& s = St();
    std::string out;
    std::size_t len = entry.size();
    for (std::size_t i = 1; i <= len; ++i) {
        byte c = entry[i];
        byte next = i < len ? entry[i + 1] : 0;
        if (c >= 1 && c <= kMaxParts && (next == marker::kSlotCompound || next == marker::kSlotSimple)) {
            std::string word(s.MultiplyingPrefixes[c].view());
            if (next == marker::kSlotCompound) {
                if (c == 2) word = "bis";
                else if (c == 3) word = "tris";
                else word += "kis";
            }
            out += word;
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    entry.assign(out);
}

bool IsOneCarbonContext(const ClassWord& w) {
    std::string_view v = w.view();
    using namespace std::string_view_literals;
    for (std::string_view k : {"methyl"sv, "methylene"sv, std::string_view(kMarkedMethyl),
                               std::string_view(kMarkedMethylene), "methane"sv, "vinylidene"sv,
                               kContextGroupParent, kContextRetainedAcyl, kContextFullySubstituted})
        if (v == k) return true;
    return St().TreeFlagA && (v == "ethane" || v == "ethene" || v == "ethyne");
}

// Marks that stand only for a locant the parent leaves out go before the
// multiplier is chosen ("bis-methyldisulfanyl-methane").
void DropMarksOfLeftOutLocants(PartText* entries, int count) {
    for (int k = 1; k <= count; ++k) {
        std::string head, rest;
        Split(entries[k], head, rest);
        const std::string before = rest;
        DropChalcogenPrefixMarks(rest, !rest.empty() && rest[0] == '-' ? 1 : 0);
        if (rest != before) Assign(entries[k], head + rest);
    }
}

}  // namespace

std::string PrefixSortKey(const PartText& t) {
    std::string k;
    for (std::size_t i = 1; i <= t.size(); ++i)
        if (t[i] >= 'a' && t[i] <= 'z') k += static_cast<char>(t[i]);
    return k;
}

void OrderPartsByDescriptors(PartText* entries, byte* firstBytes, byte* secondBytes, int count) {
    if (count > kMaxParts) count = kMaxParts;
    if (count < 2) return;
    SortPrefixes(entries, firstBytes, secondBytes, count, true);
}

int CompareLikePartsByDescriptors(const PartText& a, const PartText& b) {
    const std::string_view x = a.view().substr(LocantHeadLength(a.view()));
    const std::string_view y = b.view().substr(LocantHeadLength(b.view()));
    if (x.size() != y.size()) return 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const byte p = static_cast<byte>(x[i]), q = static_cast<byte>(y[i]);
        if (p == q) continue;
        // Only descriptors of one kind may differ: Z against E, R against S.
        if (!descriptor_order::IsPlaceholder(p) || !descriptor_order::IsPlaceholder(q) ||
            descriptor_order::IsDoubleBondPlaceholder(p) != descriptor_order::IsDoubleBondPlaceholder(q))
            return 0;
    }
    return CompareKeys<DescriptorLetter>(a, b);
}

std::size_t LocantHeadLength(std::string_view text) {
    std::size_t h = 0;
    while (h < text.size() && IsLocantHeadByte(static_cast<byte>(text[h]))) ++h;
    return h;
}

void OrderAndMultiplyPrefixes(PartText* entries, byte* firstBytes, byte* secondBytes, byte& countRef,
                              ClassWord& contextWord, LocantText* locantList, byte mode) {
    OrderAndMultiplyPrefixes(entries, firstBytes, secondBytes, countRef, contextWord, locantList, mode, nullptr);
}

void OrderAndMultiplyPrefixes(PartText* entries, byte* firstBytes, byte* secondBytes, byte& countRef,
                              ClassWord& contextWord, LocantText* locantList, byte mode, const PrefixItem* items) {
    NamingState& s = St();
    int count = countRef > kMaxParts ? kMaxParts : countRef;

    if (s.ComponentCountA + s.ComponentCountB > 0 && count == s.ComponentCountA) {
        bool same = true;
        for (int k = 2; k <= count && same; ++k)
            if (CompareSortKeys(entries[k], entries[1]) != 0) same = false;
        if (same) contextWord.assign(kContextFullySubstituted);
    }

    SortPrefixes(entries, firstBytes, secondBytes, count, mode == 1);

    if (mode == 1) {
        for (int k = 1; k <= count; ++k) entries[k].erase(1, LocantHeadLength(entries[k].view()));
        countRef = static_cast<byte>(count);
        return;
    }
    if (mode != 0) {
        countRef = static_cast<byte>(count);
        return;
    }
    // The locants of the prefix cited first in alphanumerical order (every
    // entry of it), as the last criteria of a tie weigh them.
    if (count >= 1) {
        std::string head;
        for (int k = 1; k <= count && CompareSortKeys(entries[k], entries[1]) == 0; ++k) {
            const std::string_view v = entries[k].view();
            head.append(v.substr(0, LocantHeadLength(v)));
            head += ',';
        }
        CiteFirstTieLocants(head);
    }

    // Placeholder N locants: the first "?" or "?'" entry reads "?", later
    // "?" entries read "?'".
    if (s.GroupFlag2) {
        bool met = false;
        for (int k = 1; k <= count; ++k) {
            std::string head, rest;
            Split(entries[k], head, rest);
            if (!met) {
                if (head == "?'") {
                    Assign(entries[k], "?" + rest);
                    met = true;
                } else if (head == "?") {
                    met = true;
                }
            } else if (head == "?") {
                Assign(entries[k], "?'" + rest);
            }
        }
    }

    bool slots = false, compoundMerged = false;
    const bool methanediamine = s.PrincipalFlagA && (contextWord == "methane" || contextWord == kSortedMethane);
    const bool locantsLeftOut = IsOneCarbonContext(contextWord) && !methanediamine;
    if (locantsLeftOut) DropMarksOfLeftOutLocants(entries, count);
    JoinMultipliedPrefix(entries, count, locantList, slots, compoundMerged, locantsLeftOut, contextWord,
                         ItemFronts{items, secondBytes});
    if (compoundMerged) SortPrefixes(entries, firstBytes, secondBytes, count, false);
    if (slots)
        for (int k = 1; k <= count; ++k) WriteMultipliers(entries[k]);

    if (s.PrincipalFlagA && (contextWord == "methane" || contextWord == kSortedMethane)) {
        contextWord.assign(kContextMethanediamine);
        // N locants that already tell the two amino groups apart (N, N') keep
        // their heads; the N' head below is for two unprimed ones.
        bool primed = false;
        for (int k = 1; k <= count; ++k) {
            std::string head, rest;
            Split(entries[k], head, rest);
            if (head.find('>') != std::string::npos && head.find('\'') != std::string::npos) primed = true;
        }
        for (int k = 1; k <= count; ++k) {
            std::string head, rest;
            Split(entries[k], head, rest);
            for (char& ch : head) {
                if (ch != '1') continue;
                if (s.PrincipalFlagC == 0) {
                    ch = static_cast<char>(marker::kItalicC);
                } else if (count == 2) {
                    ch = '?';
                }
            }
            if (s.PrincipalFlagC && count == 2 && !primed && head.find('>') != std::string::npos) head = ">'-";
            Assign(entries[k], head + rest);
        }
    }

    // One-carbon and similar parents leave their locants out; the counts are
    // kept for every entry (the list holds up to 44).
    if (IsOneCarbonContext(contextWord)) {
        int carbonCount[kMaxParts + 1] = {};
        bool nLocant = false;
        for (int k = 1; k <= count; ++k) {
            std::string head, rest;
            Split(entries[k], head, rest);
            if (head.empty()) continue;
            if (head[0] == '>' || head[0] == '?') {
                nLocant = true;
                continue;
            }
            // One prefix merged from the carbon and the nitrogen (C,N-diphenyl):
            // the N locants stay and the carbon locants become italic C, so
            // the multiplier does not read as prefixes on the carbon alone.
            if (head.find(static_cast<char>(marker::kItalicN2)) != std::string::npos ||
                head.find(static_cast<char>(marker::kPlaceholderN)) != std::string::npos) {
                for (char& ch : head)
                    if (ch == '1' || ch == '2') ch = static_cast<char>(marker::kItalicC);
                Assign(entries[k], head + rest);
                nLocant = true;
                continue;
            }
            for (char ch : head)
                if (ch == '1' || ch == '2') ++carbonCount[k];
            if (!rest.empty() && rest[0] == '-') rest.erase(0, 1);
            DropChalcogenPrefixMarks(rest);
            Assign(entries[k], rest);
        }
        bool amethyl = contextWord == kMarkedMethyl || contextWord == kMarkedMethylene;
        if (nLocant || amethyl) {
            for (int k = 1; k <= count; ++k) {
                byte f = entries[k][1];
                if (f == '>' || f == '?' || f == marker::kItalicC || carbonCount[k] == 0) continue;
                std::string c;
                for (int i = 0; i < carbonCount[k]; ++i) {
                    if (i) c += ',';
                    c += static_cast<char>(marker::kItalicC);
                }
                c += '-';
                Assign(entries[k], c + std::string(entries[k].view()));
            }
            if (amethyl) s.FunctionalParentZ = 0;
        }
    }
    countRef = static_cast<byte>(count);
}

}  // namespace lexorin
