// Locant text of an atom, letter codes, citation order of locants and the
// storing of candidate numberings.
#include "lexorin/model/codes.h"
#include "lexorin/model/locants.h"

#include <cstring>
#include <string_view>

#include "lexorin/model/errors.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/state.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

bool HasAtom(const GroupRecord& g, int a) {
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
        if (g.Atoms[i] == a) return true;
    return false;
}

// Block b of m entries of row [1..n*m] := the block from[b] held.
template <class T>
void MoveMemberBlocks(T* row, const int* from, int n, int m) {
    T held[kMaxRingAtoms + 1] = {};
    for (int p = 1; p <= n * m && p <= kMaxRingAtoms; ++p) held[p] = row[p];
    for (int b = 1; b <= n; ++b)
        for (int i = 1; i <= m; ++i) row[(b - 1) * m + i] = held[(from[b] - 1) * m + i];
}

void RingLocant(int atom, SkeletonRecord* list, LocantText& text, bool& ok) {
    SkeletonRecord* r = nullptr;
    int i = 0;
    for (SkeletonRecord* x = list; x && !r; x = x->next) {
        int n = x->AtomCount <= kMaxRingAtoms ? x->AtomCount : kMaxRingAtoms;
        for (int k = 1; k <= n; ++k)
            if (x->AtomList[k] == atom) { r = x; i = k; break; }
    }
    if (!r) return;  // an atom in no record has no ring locant
    const int count = r->AtomCount <= kMaxRingAtoms ? r->AtomCount : kMaxRingAtoms;
    // A plain ring system carries no component count; its locants get no primes.
    const int per = r->ComponentCount ? r->AtomCount / r->ComponentCount : r->AtomCount;
    const bool primed = r->AssemblyRole != 0 && per > 0;
    int primes = 0;

    if (r->SkeletonType >= skeleton_type::kFirstDictionaryNamed && r->SkeletonType <= skeleton_type::kLastDictionaryNamed) {
        // The primes of a member's locant come from its place in the list.
        LocantPair p = r->Numberings[1][i];
        p.primes = primed && per < i ? static_cast<byte>(i / per - (i % per == 0 ? 1 : 0)) : 0;
        CodedLocantText(*r, p, text);
        return;
    } else {
        int j = 0;
        for (int p = 1; p <= count && !j; ++p)
            if (r->Numberings[1][p].number == atom) j = p;
        if (!j) {
            Fail(kErrLocantTranslation);
            ok = false;
            return;
        }
        if (primed && per < j) {
            primes = j / per - (j % per == 0 ? 1 : 0);
            j = j % per ? j % per : per;
        }
        IntToLocant(j, text);
    }
    for (int k = 0; k < primes; ++k) text.push_back('\'');
}

bool IsOneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

// The locant one group gives the atom (empty when it gives none).
void GroupLocant(const GroupRecord& g, int a, LocantText& text) {
    const int code = g.Code;
    const int A1 = g.AuxAtom1, A2 = g.AuxAtom2;
    const int g1 = g.Atoms[1], g2 = g.Atoms[2];
    text.clear();

    using namespace group;
    // The hydrazine-type acids: their two nitrogens are N and N'.
    if (IsOneOf(code, {kCarbazicAcid, kThiocarbazicAcid, kSelenocarbazicAcid, kTellurocarbazicAcid,
                       kDithiocarbazicAcid, kHydrazinesulfonicAcid, kHydrazinethiosulfonicAcid,
                       kHydrazinesulfinicAcid, kHydrazinethiosulfinicAcid, kPhosphorohydrazidicAcid,
                       kPhosphorohydrazidothioicAcid, kPhosphorohydrazidodithioicAcid})) {
        if (a == g1) text.assign("/");
        else if (a == g2) text.assign("/'");
        return;
    }
    struct { int code; byte second; } const pairs[] = {
        {kPhosphorimidicAcid, marker::kItalicP},  {kPhosphorimidothioicAcid, marker::kItalicP},
        {kCarbaldehyde, marker::kItalicO},        {kKetone, marker::kItalicO},
        {kHydroxylamine, marker::kItalicO},       {kThiohydroxylamine, marker::kItalicS},
        {kSelenohydroxylamine, marker::kItalicSe}, {kTellurohydroxylamine, marker::kItalicTe},
    };
    for (const auto& p : pairs)
        if (code == p.code) {
            if (a == A1) text.assign("/");
            else if (a == A2) text.push_back(p.second);
            return;
        }

    if (code == kMultiCentreHydride || code == kAlcohol) {  // silicon groups
        static const char* const threeAtA2[] = {
            "disiloxane%",     "disilathiane%",    "disilazane%",
            "disilaphosphane%", "disilarsane%",    "disilastibane%",
            "disilabismuthane%", "trisilane%",     "silanediamine%diaminosilanyl",
        };
        const std::string_view t = g.Text.view();
        if (a == A1) text.assign("1");
        if (a == A2) {
            bool three = !t.empty() && g.Text[1] >= hydride::kDisiloxane && g.Text[1] <= hydride::kTrisilane;
            for (const char* x : threeAtA2) three = three || t == x;
            text.assign(three ? "3" : "2");
        }
        if (A1 != 0 && a != A1 && a != A2 && HasAtom(g, a)) text.assign("2");
        if (t == "silanediamine%diaminosilanyl") {
            if (text == "1") text.assign("/");
            else if (text == "2") text.assign("`");
            else if (text == "3") text.assign("/'");
        }
        return;
    }

    if (CodeIn(code, {{kFirstImidicAcid, kLastImidicAcid},
                      {kNitrogenLocantGroup, kNitrogenLocantGroup},
                      {kFirstWholeNitrogenAcid, kLastWholeNitrogenAcid},
                      {kFirstWholeNitrogenCompound, kLastWholeNitrogenCompound},
                      {kCarboxamidine, kCarboxamidine},
                      {kFormamidine, kFormamidine},
                      {kFirstHydrazide, kLastHydrazide},
                      {kHydrazine, kDiazene}})) {
        const byte mark = code == kCarboxamidine ? marker::kPlaceholderN : marker::kItalicN;
        if (a == A1) {
            text.push_back(mark);
        } else if (a == A2) {
            int k = 0;
            for (int j = 1; j <= ModelAtoms(); ++j)
                if (!HasAtom(g, j) && (BondValue(A1, j) != 0 || BondValue(A2, j) != 0)) ++k;
            bool doubleOut = false;
            for (int j = 1; j <= ModelAtoms() && !doubleOut; ++j)
                if (!HasAtom(g, j) && BondValue(a, j) == 2) doubleOut = true;
            if (k > 1 || (k == 1 && !doubleOut)) {
                text.push_back(mark);
                text.push_back('\'');
            }
        }
        return;
    }

    if (code == 165 && g.Atoms.size() == 7) {
        // Biguanide: its nitrogens are numbered 1 to 5 along the chain
        // N1-C-N2 / N3 / C-N4-N5 in the order the record lists them.
        int nth = 0;
        for (std::size_t p = 1; p <= g.Atoms.size(); ++p) {
            const byte x = g.Atoms[p];
            if (x == 0 || x > St().AtomCount || St().AtomElement[x] != element::kNitrogen) continue;
            ++nth;
            if (g.Atoms[p] == a) text.push_back(static_cast<byte>('0' + nth));
        }
        return;
    }
    if (code >= kFirstUreaFamily && code <= kLastUreaFamily) {
        for (std::size_t p = 1; p <= g.Atoms.size(); ++p) {
            if (g.Atoms[p] != a) continue;
            if (code == kGuanidine || g.ClassLetter == kClassOrderedEnds) {
                text.push_back(marker::kItalicN);
                std::size_t primes = g.ClassLetter == kClassOrderedEnds ? (p > 2 ? p - 2 : 0) : p - 1;
                for (std::size_t k = 0; k < primes; ++k) text.push_back('\'');
            } else {
                text.push_back(static_cast<byte>('0' + p));
            }
        }
    }
}

// A locant padded to 16 bytes for the citation-order comparison.
struct Padded {
    byte b[kLocantEntry];
};

Padded Pad(const LocantText& l, bool lambda) {
    byte t[kLocantEntry + 4];
    std::size_t n = l.size();
    std::memcpy(t, l.data(), n);
    if (lambda && !(n > 0 && l[n] == marker::kSuperCodeClose)) {
        for (int k = 0; k < 4; ++k) t[n++] = 0;
        if (n > kLocantEntry) n = kLocantEntry;  // cut at 16
    }
    Padded p{};
    std::memcpy(p.b + (kLocantEntry - n), t, n);
    return p;
}

LocantText Unpad(const Padded& p, bool lambda) {
    std::size_t first = 0, last = kLocantEntry;
    while (first < kLocantEntry && p.b[first] == 0) ++first;
    if (lambda)
        while (last > first && p.b[last - 1] == 0) --last;
    LocantText t;
    t.assign(p.b + first, last - first);
    return t;
}

bool ItalicFirst(const LocantText& l) { return !l.empty() && (l[1] == '/' || l[1] == '>' || l[1] == '?'); }

bool Primed(const LocantText& l) {
    for (std::size_t i = 1; i <= l.size(); ++i) {
        byte c = l[i];
        if ((c >= marker::kPrime && c <= marker::kPrimedD) || c == '%' || c == '&' || c == '\'') return true;
    }
    return false;
}

}  // namespace

void CodedLocantText(const SkeletonRecord& record, const LocantPair& p, LocantText& text) {
    // The record keeps its dictionary letter: numbering choices compare the
    // raw letters, so only a copy is coded.
    byte letter = p.letter;
    IntToLocant(p.number, text);
    text.push_back(LocantLetterCode(letter));
    if (!record.MarkedAtomsB.empty() && p.primes > 0) text.push_back('\'');
    for (int k = 0; k < p.primes; ++k) text.push_back('\'');
}

void SettleAssemblyMemberOrder(SkeletonRecord& record) {
    const int n = record.ComponentCount;
    const int atoms = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    if (record.AssemblyRole == 0 || record.SkeletonType < skeleton_type::kFirstDictionaryNamed ||
        record.SkeletonType > skeleton_type::kLastDictionaryNamed || n < 2 || n > kMaxAssemblyRings ||
        atoms % n != 0)
        return;
    const int m = atoms / n;
    // from[b]: the block of the list that numbering 1 puts at place b.
    int from[kMaxAssemblyRings + 1] = {};
    bool moved = false;
    for (int b = 1; b <= n; ++b) {
        const int primes = record.Numberings[1][(b - 1) * m + 1].primes;
        for (int i = 2; i <= m; ++i)
            if (record.Numberings[1][(b - 1) * m + i].primes != primes) return;
        if (primes >= n || from[primes + 1] != 0) return;
        from[primes + 1] = b;
        moved = moved || primes + 1 != b;
    }
    if (!moved) return;
    MoveMemberBlocks(record.AtomList, from, n, m);
    // The last slot may hold other data of some ring kinds.
    for (int k = 1; k < kNumberings; ++k)
        if (k == 1 || record.Numberings[k][1].number != 0) MoveMemberBlocks(record.Numberings[k], from, n, m);
}

bool itoch(int atom, int mode, SkeletonRecord* list, LocantText& text) {
    text.clear();
    bool ok = true;
    switch (mode) {
    case kRingLocant:
        if (atom >= 1 && atom <= 255) RingLocant(atom, list, text, ok);
        break;
    case kGroupLocant:
        if (atom != 0) {
            for (const GroupRecord* g = St().GroupList; g && text.empty(); g = g->next) GroupLocant(*g, atom, text);
        }
        if (text.empty()) text.assign("+");
        break;
    case kNumberLocant:
        IntToLocant(atom, text);
        break;
    default:
        break;
    }
    return ok;
}

bool UreaInLocantOrder(const GroupRecord& g) {
    if (g.Code < group::kFirstUrea || g.Code > group::kLastUrea) return false;
    int nitrogens = 0;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        const byte x = g.Atoms[i];
        if (x >= 1 && x <= St().AtomCount && St().AtomElement[x] == element::kNitrogen) ++nitrogens;
    }
    return nitrogens > 2;
}

byte LocantLetterCode(byte& letter) {
    if (letter == ' ') letter = marker::kNoLetter;
    else if (letter >= 'a' && letter <= 'j') letter = static_cast<byte>(marker::kLetterA + (letter - 'a'));
    else if (letter == marker::kNumberingPrime) letter = marker::kPrime;
    else if (letter >= 'A' && letter <= 'D') letter = static_cast<byte>(marker::kPrimedA + (letter - 'A'));
    return letter;
}

void IntToLocant(int value, LocantText& text) {
    // The decimal digits, written from the end of the buffer (a minus sign
    // in front of a negative value).
    char buf[16];
    std::size_t at = sizeof buf;
    long long v = value;
    const bool negative = v < 0;
    if (negative) v = -v;
    do {
        buf[--at] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    if (negative) buf[--at] = '-';
    text.assign(std::string_view(buf + at, sizeof buf - at));
}

// Locants are compared right-aligned, as 16-byte strings padded with zero
// bytes in front: plain numbers come in numeric order, and a longer text sorts
// after every shorter one ("5" before "4a", "10" before "4a").  Names depend on
// that order, so it is kept.  When a lambda locant is present, every locant
// that does not end in the lambda's closing byte first gets four zero bytes at
// its end, so that the digits of plain and lambda locants line up.
void SortLocantStrings(LocantText* locants, int count) {
    if (!locants || count < 2) return;
    bool lambda = false, zeroByte = false;
    for (int i = 1; i <= count; ++i)
        for (std::size_t k = 1; k <= locants[i].size(); ++k) {
            if (locants[i][k] == marker::kLambda) lambda = true;
            if (locants[i][k] == 0) zeroByte = true;
        }
    if (count > kMaxAtoms) count = kMaxAtoms;
    if (!lambda && !zeroByte) {
        // Right-aligned texts of nonzero bytes compare as a shorter text
        // before a longer one and texts of one length byte by byte: the
        // same exchanges on the texts themselves.
        const auto after = [](const LocantText& a, const LocantText& b) {
            if (a.size() != b.size()) return a.size() > b.size();
            return std::memcmp(a.data(), b.data(), a.size()) > 0;
        };
        for (int pass = 1; pass < count; ++pass) {
            bool exchanged = false;
            for (int i = 1; i < count; ++i)
                if (after(locants[i], locants[i + 1])) {
                    const LocantText t = locants[i];
                    locants[i] = locants[i + 1];
                    locants[i + 1] = t;
                    exchanged = true;
                }
            if (!exchanged) break;
        }
        // Each text written anew, as the padded sort writes them back.
        for (int i = 1; i <= count; ++i) {
            LocantText t;
            t.assign(locants[i].data(), locants[i].size());
            locants[i] = t;
        }
        return;
    }
    Padded work[kMaxAtoms + 1];
    for (int i = 1; i <= count; ++i) work[i] = Pad(locants[i], lambda);
    for (int pass = 1; pass < count; ++pass) {
        bool exchanged = false;
        for (int i = 1; i < count; ++i)
            if (std::memcmp(work[i].b, work[i + 1].b, kLocantEntry) > 0) {
                Padded t = work[i];
                work[i] = work[i + 1];
                work[i + 1] = t;
                exchanged = true;
            }
        if (!exchanged) break;
    }
    for (int i = 1; i <= count; ++i) locants[i] = Unpad(work[i], lambda);
}

void SortLocantsByPrimes(LocantText* locants, int count) {
    if (!locants || count < 1) return;
    if (count > kMaxAtoms) count = kMaxAtoms;
    // Italic element locants get two no-letter bytes after the symbol while
    // they are sorted, so that they come after the plain numbers.
    const char noLetters[] = {static_cast<char>(marker::kNoLetter), static_cast<char>(marker::kNoLetter)};
    for (int i = 1; i <= count; ++i)
        if (ItalicFirst(locants[i])) locants[i].insert(2, std::string_view(noLetters, 2));
    // The unprimed locants move to the front in place, each group keeping
    // its order, and each group is sorted on its own.
    int np = 0;
    for (int i = 1; i <= count; ++i) {
        if (Primed(locants[i])) continue;
        const LocantText plain = locants[i];
        for (int j = i; j > np + 1; --j) locants[j] = locants[j - 1];
        locants[++np] = plain;
    }
    SortLocantStrings(locants, np);
    SortLocantStrings(locants + np, count - np);
    for (int i = 1; i <= count; ++i)
        if (ItalicFirst(locants[i])) locants[i].erase(2, 1);
}

void StoreNumberings(SkeletonRecord& record, const CandidateArray& candidates, byte letter) {
    const int n = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    for (int i = 1; i <= n; ++i) record.Numberings[1][i] = {candidates[1][i], letter};
    for (int k = 2; k <= kNumberings && k <= kMaxRingAtoms && !candidates[k].empty(); ++k)
        for (int i = 1; i <= n; ++i) record.Numberings[k][i] = {candidates[k][i], letter};
}

void TolueneNumbering(SkeletonRecord& record) {
    const int p = record.TolueneGroupLocant;
    record.TolueneGroupLocant = 0;
    const int n = record.AtomCount;
    if (n != 6 || p < 2 || p > 4) return;
    const byte group = record.Numberings[1][1].number, methyl = record.Numberings[1][p].number;
    if (group == 0 || methyl == 0 || group == methyl) return;
    AtomPath first, second;
    RingPathsAtAtom(methyl, AtomListView::Of(record), first, second);
    const AtomPath* chosen = nullptr;
    for (const AtomPath* path : {&first, &second})
        if (!chosen && path->size() == static_cast<std::size_t>(n) && (*path)[static_cast<std::size_t>(p)] == group)
            chosen = path;
    if (!chosen) return;
    for (int i = 1; i <= n; ++i) record.Numberings[1][i].number = (*chosen)[static_cast<std::size_t>(i)];
}

int ChainPositionLocant(const NameTreeNode& node, int i) {
    const PString<kMaxChainAtoms>& path = St().ParentPath;
    // The parent of a methanediamine is its one carbon, split in two for
    // the two amino groups: whichever end the numbering starts from, the
    // carbon is 1.
    if (node.Path.size() == 1 && St().PrincipalFlagA) return 1;
    if (node.Path.size() == 1 && i >= 1 && static_cast<std::size_t>(i) <= path.size() && path[i] != 0)
        return path[i];
    return i;
}

}  // namespace lexorin
