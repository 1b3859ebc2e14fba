// The AssignCip entry: reads the request text into a connection table, splits
// it, checks valences, runs the stereo driver and writes the answer over the
// request.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tarvel/ct/ct.h"
#include "common/thread_kept.h"
#include "tarvel/cip/cip.h"
#include "tarvel/exchange.h"
#include "tarvel/log/log.h"
#include "tarvel/stereo/perceive.h"
#include "tarvel/stereo/stereo.h"

namespace tarvel {

namespace {

constexpr int kMaxAtomsRequest = 46339;  // the integer part of sqrt(2^31 - 1)
constexpr int kDescriptorLimit = 512;
constexpr int kSplitCapacity = 200;
constexpr int kAnswerReserve = 80;
constexpr int kMessageLimit = 511;
constexpr std::size_t kAtomFields = 7;  // x, y, z, atomic number and three more

// The characters of a number token: digits, signs and the point.
constexpr struct TokenTable {
    bool in[256] = {};
    constexpr TokenTable() {
        for (int c = '0'; c <= '9'; ++c) in[c] = true;
        in[static_cast<unsigned char>('+')] = in[static_cast<unsigned char>('-')] = in[static_cast<unsigned char>('.')] = true;
    }
} kTokenTable;

bool TokenChar(char c) { return kTokenTable.in[static_cast<unsigned char>(c)]; }

// Integer conversion: optional sign, digits, stop at the first other
// character; values beyond 32 bits are held at the nearest limit.
long long ToInt(std::string_view token) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    long long v = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        v = v * 10 + (token[i] - '0');
        if (v > INT32_MAX) v = static_cast<long long>(INT32_MAX) + 1;
    }
    v = negative ? -v : v;
    return std::clamp<long long>(v, INT32_MIN, INT32_MAX);
}

// Floating conversion of the longest valid prefix, truncated toward zero and
// held inside the 32-bit range (2147483647 itself marks an unset coordinate).
std::int32_t ToCoordinate(std::string_view token) {
    // A whole number of up to nine digits (the coordinates the naming side
    // writes) converts exactly without the floating reader.
    {
        std::size_t i = token.size() > 0 && (token[0] == '+' || token[0] == '-') ? 1 : 0;
        const std::size_t digits = token.size() - i;
        if (digits >= 1 && digits <= 9) {
            std::int32_t v = 0;
            for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) v = v * 10 + (token[i] - '0');
            if (i == token.size()) return token[0] == '-' ? -v : v;
        }
    }
    // strtod reads a terminated text; a token longer than any number is cut.
    char text[64];
    const std::size_t n = token.size() < sizeof text - 1 ? token.size() : sizeof text - 1;
    std::memcpy(text, token.data(), n);
    text[n] = '\0';
    errno = 0;
    double d = std::strtod(text, nullptr);
    if (!(d == d)) return 0;
    if (d >= static_cast<double>(INT32_MAX)) return INT32_MAX - 1;
    if (d <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<std::int32_t>(d);
}

// Reads the request line by line; every line must end with an LF.
class RequestReader {
public:
    RequestReader(const char* text, std::size_t length) : text_(text), length_(length) {}

    // The cells of the next line that are not zero, as (column from 0,
    // value) in column order, among its first count tokens, into cells, and
    // the number of all its tokens into *tokens; false when no LF is left.
    bool NonZeroCells(std::size_t count, std::vector<std::pair<std::size_t, long long>>& cells, std::size_t* tokens) {
        *tokens = 0;
        cells.clear();
        const void* lf = pos_ < length_ ? std::memchr(text_ + pos_, '\n', length_ - pos_) : nullptr;
        if (!lf) return false;
        const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lf) - text_);
        std::size_t n = 0;
        const char* p = text_ + pos_;
        const char* const stop = text_ + end;
        // Eight and four zero cells, each before a blank, and eight zero
        // cells of three characters (a request from a molfile).
        static constexpr char kZeros[] = "0 0 0 0 0 0 0 0 ";
        static constexpr char kWideZeros[] = "0  0  0  0  0  0  0  0  ";
        while (p < stop) {
            const char c = *p;
            if (c == ' ') {
                ++p;
                continue;
            }
            // Most cells are one digit before a blank or the line's end, and
            // most of those are zeros.
            if (c == '0' && stop - p >= 24 && std::memcmp(p, kWideZeros, 24) == 0) {
                n += 8;
                p += 24;
                continue;
            }
            if (c == '0' && stop - p >= 16 && std::memcmp(p, kZeros, 16) == 0) {
                n += 8;
                p += 16;
                continue;
            }
            if (c == '0' && stop - p >= 8 && std::memcmp(p, kZeros, 8) == 0) {
                n += 4;
                p += 8;
                continue;
            }
            if (c >= '0' && c <= '9' && (p + 1 == stop || p[1] == ' ')) {
                if (c != '0' && n < count) cells.emplace_back(n, c - '0');
                ++n;
                p += 2;
                continue;
            }
            if (!TokenChar(c)) {
                ++p;
                continue;
            }
            const char* q = p + 1;
            while (q < stop && TokenChar(*q)) ++q;
            if (n < count) {
                const long long v = q == p + 1 && *p >= '0' && *p <= '9'
                                        ? *p - '0'
                                        : ToInt(std::string_view(p, static_cast<std::size_t>(q - p)));
                if (v != 0) cells.emplace_back(n, v);
            }
            ++n;
            p = q;
        }
        *tokens = n;
        pos_ = end + 1;
        return true;
    }

    // The first max tokens of the next line into fields (views into the
    // text) and the number of all its tokens into *count; false when no LF
    // is left.
    bool Fields(std::string_view* fields, std::size_t max, std::size_t* count) {
        *count = 0;
        const void* lf = pos_ < length_ ? std::memchr(text_ + pos_, '\n', length_ - pos_) : nullptr;
        if (!lf) return false;
        const char* p = text_ + pos_;
        const char* const stop = static_cast<const char*>(lf);
        std::size_t n = 0;
        while (p < stop) {
            if (!TokenChar(*p)) {
                ++p;
                continue;
            }
            const char* q = p + 1;
            while (q < stop && TokenChar(*q)) ++q;
            if (n < max) fields[n] = std::string_view(p, static_cast<std::size_t>(q - p));
            ++n;
            p = q;
        }
        *count = n;
        pos_ = static_cast<std::size_t>(stop - text_) + 1;
        return true;
    }

    // The tokens of the next line (views into the text); false when no LF
    // is left.
    bool Line(std::vector<std::string_view>& tokens, std::string* raw = nullptr) {
        tokens.clear();
        const void* lf = pos_ < length_ ? std::memchr(text_ + pos_, '\n', length_ - pos_) : nullptr;
        if (!lf) return false;
        std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lf) - text_);
        if (raw) raw->assign(text_ + pos_, end - pos_);
        for (std::size_t i = pos_; i < end;) {
            if (!TokenChar(text_[i])) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < end && TokenChar(text_[j])) ++j;
            tokens.emplace_back(text_ + i, j - i);
            i = j;
        }
        pos_ = end + 1;
        return true;
    }

private:
    const char* text_;
    std::size_t length_;
    std::size_t pos_ = 0;
};

// Writes the decimal text of v (with a '-' when negative) at out and
// returns its length; out holds at least 12 characters.
std::size_t PutDecimal(char* out, long long v) {
    char digits[24];
    std::size_t n = 0;
    unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    std::size_t len = 0;
    if (v < 0) out[len++] = '-';
    while (n) out[len++] = digits[--n];
    return len;
}

bool AcceptedCode(long long v) {
    return (v >= 0 && v <= 3) || (v >= 9 && v <= 11) || (v >= 17 && v <= 19) || v == 33;
}

struct AnswerAtom {
    int atomicNumber = 0;
    int rs = 0;
    int units = 0;  // kUnit... bits: which descriptor the atom could carry
};

// The third number of an answer's atom line: an atom that the ranking
// makes a stereocentre (four ligands, an implicit hydrogen counted, of four
// different ranks; in space also any other centre whose positions left it
// open, of ligands of different ranks) and an atom at the end of a double bond whose ends both
// carry two ligands of different ranks (a lone hydrogen or lone pair
// counted as the lower), outside rings of up to eight atoms (where the
// perception gives no Z/E either).  Either
// may be drawn or not; a caller that reads only the R/S result ignores it.
// The number is 0 for every other atom, so an answer holds it always; it
// tells the naming library which atoms could carry a descriptor that the
// drawing leaves open, and (4) which drawn centres the ranking left without
// theirs.
constexpr int kUnitCentre = 1;
constexpr int kUnitDoubleBond = 2;
// A centre whose configuration the drawing gives but whose ligands the
// ranking cannot order: it is left without its R/S.
constexpr int kUnitDrawnCentreOpen = 4;
constexpr int kUnitLigandLimit = 40;

struct UnitLigand {
    int atom = 0, type = 0, rank = 0;
};

// The ligands of every atom of a fragment, with bond order and the rank at
// the atom's end, in one table: atom j's run starts at first[j] and ends at
// first[j + 1].
struct UnitTable {
    std::vector<UnitLigand> ligands;
    std::vector<int> first;
    std::vector<int> hc;
    std::size_t Count(int j) const { return static_cast<std::size_t>(first[j + 1] - first[j]); }
    const UnitLigand* Begin(int j) const { return ligands.data() + first[j]; }
    const UnitLigand* End(int j) const { return ligands.data() + first[j + 1]; }
};

// Reads the table of fragment f; an atom whose ligands cannot be read has none.
void ReadUnitTable(CT& ct, int f, UnitTable& t) {
    const int n = ct.AtomCount(f);
    t.ligands.clear();
    t.first.assign(static_cast<std::size_t>(n) + 2, 0);
    t.hc.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j) {
        t.first[j] = static_cast<int>(t.ligands.size());
        CtAtom a;
        ct_InitAtom(a, nullptr);
        if (ct.ct_GetAtom(f, j, &a, 0) != 0) continue;
        t.hc[j] = a.HC;
        int count = 0, neighbours[kUnitLigandLimit], slots[kUnitLigandLimit];
        if (ct.ct_GetLigands(f, j, &count, kUnitLigandLimit, neighbours, slots) != 0) continue;
        for (int k = 0; k < count; ++k) {
            CtBond b;
            ct_InitBond(b, nullptr);
            int x = 0, y = 0;
            if (ct.ct_GetBondAt(f, slots[k], &x, &y, &b, 0) != 0) {
                t.ligands.resize(static_cast<std::size_t>(t.first[j]));
                break;
            }
            t.ligands.push_back({neighbours[k], b.TYPE, x == j ? b.RKm : b.RKp});
        }
    }
    t.first[n + 1] = static_cast<int>(t.ligands.size());
}

// True when atoms a and b, bonded, also meet by a path of at most limit - 1
// other bonds (the bond lies on a ring of at most limit atoms).
bool OnSmallRing(const UnitTable& t, std::vector<int>& dist, std::vector<int>& queue, int a, int b, int limit) {
    dist.assign(t.hc.size(), -1);
    queue.assign(1, a);
    dist[a] = 0;
    const int n = static_cast<int>(t.hc.size()) - 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int x = queue[head];
        if (dist[x] + 1 >= limit) continue;
        for (const UnitLigand* l = t.Begin(x); l != t.End(x); ++l) {
            const int y = l->atom;
            if (y < 1 || y > n) continue;
            if (x == a && y == b) continue;  // not the bond itself
            if (dist[y] >= 0) continue;
            dist[y] = dist[x] + 1;
            if (y == b) return true;
            queue.push_back(y);
        }
    }
    return false;
}

void MarkStereoUnits(CT& ct, int f, const std::vector<int>& org, std::vector<AnswerAtom>& atoms, UnitTable& t,
                     std::vector<int>& dist, std::vector<int>& queue) {
    const int n = ct.AtomCount(f);
    ReadUnitTable(ct, f, t);
    // Ligand ranks told apart: every one set and no two equal.
    auto distinct = [](const int* ranks, std::size_t count) {
        for (std::size_t p = 0; p < count; ++p) {
            if (ranks[p] == 0) return false;
            for (std::size_t q = p + 1; q < count; ++q)
                if (ranks[p] == ranks[q]) return false;
        }
        return true;
    };
    // A double-bond end that can carry a configuration: two or three
    // ligands, the others on single bonds.
    auto endShape = [&](int end, int partner) {
        const std::size_t count = t.Count(end);
        if (count < 2 || count > 3 || t.hc[end] + static_cast<int>(count) > 3) return false;
        for (const UnitLigand* l = t.Begin(end); l != t.End(end); ++l)
            if (l->atom != partner && l->type != 1) return false;  // a cumulene or a second double bond
        return true;
    };
    // The other ligands of a double-bond end, told apart.
    auto endDistinct = [&](int end, int partner) {
        int ranks[kUnitLigandLimit];
        std::size_t m = 0;
        for (const UnitLigand* l = t.Begin(end); l != t.End(end); ++l)
            if (l->atom != partner) ranks[m++] = l->rank;
        return m == 1 || distinct(ranks, m);
    };
    for (int j = 1; j <= n; ++j) {
        const int o = org[j];
        if (o < 1 || o >= static_cast<int>(atoms.size())) continue;
        const std::size_t count = t.Count(j);
        if ((count == 4 && t.hc[j] == 0) || (count == 3 && t.hc[j] == 1)) {
            int ranks[4];
            bool single = true;
            for (std::size_t k = 0; k < count; ++k) ranks[k] = t.Begin(j)[k].rank, single = single && t.Begin(j)[k].type == 1;
            if (single && distinct(ranks, count)) atoms[o].units |= kUnitCentre;
        }
        for (const UnitLigand* l = t.Begin(j); l != t.End(j); ++l) {
            if (l->type != 2 || l->atom < 1 || l->atom > n) continue;
            if (!endShape(j, l->atom) || !endShape(l->atom, j)) continue;
            if (OnSmallRing(t, dist, queue, j, l->atom, kSmallRingLimit)) continue;
            if (!endDistinct(j, l->atom) || !endDistinct(l->atom, j)) continue;
            atoms[o].units |= kUnitDoubleBond;
        }
    }
    // A centre of a model in space whose positions left it open (a
    // sulfoxide S, a phosphonium P among them) is a stereocentre of the
    // ranking without its R/S when its ligands are told apart.
    for (const auto& [frag, j] : WithheldDrawnCentres()) {
        if (frag != f || j < 1 || j > n) continue;
        const int o = org[j];
        if (o >= 1 && o < static_cast<int>(atoms.size()) && atoms[o].rs == 0) atoms[o].units |= kUnitDrawnCentreOpen;
    }
    for (const auto& [frag, j] : SpatialOpenCentres()) {
        if (frag != f || j < 1 || j > n) continue;
        const int o = org[j];
        if (o < 1 || o >= static_cast<int>(atoms.size()) || atoms[o].rs != 0) continue;
        int ranks[kUnitLigandLimit];
        std::size_t count = 0;
        for (const UnitLigand* l = t.Begin(j); l != t.End(j); ++l) ranks[count++] = l->rank;
        if (count >= 3 && distinct(ranks, count)) atoms[o].units |= kUnitCentre;
    }
}

// Appends one piece of the answer when 80 more bytes fit; keeps the text
// terminated after the last complete piece.
class AnswerWriter {
public:
    // zeros is the caller's, kept from call to call.
    AnswerWriter(char* text, int size, std::string& zeros) : text_(text), size_(size), zeros_(zeros) {}
    bool Put(const char* piece, std::size_t n) {
        if (written_ + kAnswerReserve > static_cast<std::size_t>(size_)) return false;
        std::memcpy(text_ + written_, piece, n);
        text_[written_ + n] = '\0';
        written_ += n;
        return true;
    }
    // A row of cells, blank-separated and ended by an LF, written at once
    // when every one of its pieces would fit; false (nothing written) when
    // the row needs the piece by piece test.
    bool PutRow(const std::uint8_t* cells, int count) {
        const std::size_t most = 4 * static_cast<std::size_t>(count) + 1;
        if (written_ + most + kAnswerReserve > static_cast<std::size_t>(size_)) return false;
        char* out = text_ + written_;
        // A row of zeros (most rows) is the same text every time.
        if (count > 0 && cells[0] == 0 && std::memcmp(cells, cells + 1, static_cast<std::size_t>(count) - 1) == 0) {
            if (zeros_.size() != 2 * static_cast<std::size_t>(count)) {
                zeros_.assign(2 * static_cast<std::size_t>(count), ' ');
                for (int j = 0; j < count; ++j) zeros_[2 * static_cast<std::size_t>(j)] = '0';
                zeros_.back() = '\n';
            }
            std::memcpy(out, zeros_.data(), zeros_.size());
            out[zeros_.size()] = '\0';
            written_ += zeros_.size();
            return true;
        }
        for (int j = 0; j < count; ++j) {
            if (j > 0) *out++ = ' ';
            const unsigned v = cells[j];
            if (v >= 100) *out++ = static_cast<char>('0' + v / 100);
            if (v >= 10) *out++ = static_cast<char>('0' + v / 10 % 10);
            *out++ = static_cast<char>('0' + v % 10);
        }
        *out++ = '\n';
        *out = '\0';
        written_ = static_cast<std::size_t>(out - text_);
        return true;
    }

private:
    char* text_;
    int size_;
    std::size_t written_ = 0;
    std::string& zeros_;  // "0 0 ... 0\n" for the row length in use
};

// The matrix cells of a request: cell (i, j) gives the bond of atoms i and
// j, drawn in either half or in both.
struct Cell {
    int from, to;  // from < to
    bool lower;    // the cell lies in the lower half (the row is atom to)
    std::uint8_t code;
};

// The working tables of a call, kept with the thread's connection table so
// that their room outlives the call; each step sizes and fills the part it
// reads.
struct CallTables {
    std::vector<std::string_view> tokens;
    std::string raw;
    std::vector<std::pair<std::size_t, long long>> rowCells;
    std::vector<Cell> upper, lower, lowerByRow;
    std::vector<int> lowerStart;
    std::vector<AnswerAtom> atoms;
    std::vector<std::uint8_t> matrix;
    std::vector<int> org;
    UnitTable units;
    std::vector<int> dist, queue;
    std::string zeros;
};

int ReadRequestInto(CT& ct, const char* text, std::size_t length, int* atomCount, CallTables& t) {
    RequestReader in(text, length);
    std::vector<std::string_view>& tokens = t.tokens;
    std::string& raw = t.raw;
    if (!in.Line(tokens, &raw)) return -1;

    // The count is the integer conversion of the line's leading text.
    std::size_t lead = raw.find_first_not_of(" \t");
    long long n = lead == std::string::npos ? 0 : ToInt(raw.substr(lead));
    if (n < 1 || n > kMaxAtomsRequest) return -1;
    const int N = static_cast<int>(n);

    CtComp comp;
    ct_InitComp(comp, nullptr, nullptr, nullptr);
    CtFrag frag;
    ct_InitFrag(frag, nullptr, nullptr, nullptr);
    if (ct.ct_SetComp(0, &comp) || ct.ct_SetFrag(0, &frag) || ct.ct_Reserve(0, N, 0)) return -1;

    for (int i = 1; i <= N; ++i) {
        // An atom line holds exactly seven fields.
        std::string_view fields[kAtomFields + 1];
        std::size_t count = 0;
        if (!in.Fields(fields, kAtomFields + 1, &count) || count != kAtomFields) return -1;
        long long z = ToInt(fields[3]);
        if (z < 0) return -1;  // no symbol exists for a negative atomic number
        CtAtom a;
        ct_InitAtom(a, nullptr);
        ElementSymbol(static_cast<int>(z), a.SYM);
        a.X = ToCoordinate(fields[0]);
        a.Y = ToCoordinate(fields[1]);
        a.Z = ToCoordinate(fields[2]);
        a.ORG = i;
        if (ct.ct_SetAtom(0, i, &a)) return -1;
    }

    // The matrix: the order of a bond is the upper-half cell's when it is
    // set, else the lower-half one's; each half adds its wedge mark, "-" at
    // the row's atom in the upper half, "+" in the lower.  Every row is read
    // and checked in order first; the bonds then go in in table order.  The
    // upper-half cells arrive in that order; the lower-half ones arrive by
    // row, column after column, and are put in order by their columns.
    std::vector<Cell>& upper = t.upper;
    std::vector<Cell>& lowerByRow = t.lowerByRow;
    upper.clear();
    lowerByRow.clear();
    for (int i = 1; i <= N; ++i) {
        std::size_t count = 0;
        if (!in.NonZeroCells(static_cast<std::size_t>(N), t.rowCells, &count) || count < static_cast<std::size_t>(N))
            return -1;
        for (const auto& [column, v] : t.rowCells) {
            const int j = static_cast<int>(column) + 1;
            if (!AcceptedCode(v)) return -1;
            if (i == j) {
                CtBond b;
                ct_InitBond(b, nullptr);
                b.TYPE = 1;
                ct.ct_SetBond(0, i, j, &b);  // refused: no bond joins an atom to itself
                return -1;
            }
            if (i < j) upper.push_back({i, j, false, static_cast<std::uint8_t>(v)});
            else lowerByRow.push_back({j, i, true, static_cast<std::uint8_t>(v)});
        }
    }
    // Every bond is one or two cells: room for that many bonds at most.
    if (ct.ct_Reserve(0, N, static_cast<int>(upper.size() + lowerByRow.size()))) return -1;
    // A counting pass by column, stable, so that each column keeps its rows
    // in order.
    std::vector<int>& start = t.lowerStart;
    start.assign(static_cast<std::size_t>(N) + 2, 0);
    for (const Cell& c : lowerByRow) ++start[static_cast<std::size_t>(c.from) + 1];
    for (int j = 1; j <= N + 1; ++j) start[j] += start[j - 1];
    std::vector<Cell>& lower = t.lower;
    lower.resize(lowerByRow.size());
    for (const Cell& c : lowerByRow) lower[static_cast<std::size_t>(start[c.from]++)] = c;
    auto type = [](int v) { return v >= 9 && v <= 11 ? v - 8 : v >= 17 && v <= 19 ? v - 16 : v == 33 ? 1 : v; };
    auto mark = [](int v) { return v >= 9 && v <= 11 ? 'A' : v >= 17 && v <= 19 ? 'B' : v == 33 ? 'U' : '\0'; };
    auto before = [](const Cell& x, const Cell& y) { return x.from != y.from ? x.from < y.from : x.to < y.to; };
    for (std::size_t ku = 0, kl = 0; ku < upper.size() || kl < lower.size();) {
        // The next pair of atoms in table order, with the cells of either half.
        const Cell* up = nullptr;
        const Cell* low = nullptr;
        if (kl == lower.size() || (ku < upper.size() && !before(lower[kl], upper[ku]))) {
            up = &upper[ku++];
            if (kl < lower.size() && lower[kl].from == up->from && lower[kl].to == up->to) low = &lower[kl++];
        } else {
            low = &lower[kl++];
        }
        const Cell& first = up ? *up : *low;
        char desc[8];
        std::size_t len = 0;
        if (up && mark(up->code)) desc[len++] = mark(up->code), desc[len++] = '-';
        if (low && mark(low->code)) {
            if (len) desc[len++] = ',';
            desc[len++] = mark(low->code), desc[len++] = '+';
        }
        desc[len] = '\0';
        CtBond b;
        ct_InitBond(b, nullptr);
        b.TYPE = static_cast<std::uint8_t>(type(first.code));
        b.desc = desc;
        if (ct.ct_AppendBond(0, first.from, first.to, &b)) return -1;
    }

    *atomCount = N;
    return 0;
}

}  // namespace

int ReadRequest(CT& ct, const char* text, std::size_t length, int* atomCount) {
    CallTables tables;
    return ReadRequestInto(ct, text, length, atomCount, tables);
}

namespace {

int Work(CT& ct, char* text, int textSize, CallTables& tables, bool sinkGiven) {
    if (!text || textSize <= 0) return -1;
    const std::size_t length = strnlen(text, static_cast<std::size_t>(textSize));
    // A letter D in the request asks for the trace; its lines reach only a
    // sink, so without one the trace is not run at all.
    const int trace = sinkGiven && std::memchr(text, 'D', length) ? 1 : 0;
    int N = 0;
    if (ReadRequestInto(ct, text, length, &N, tables) != 0) return -1;
    std::vector<AnswerAtom>& atoms = tables.atoms;
    atoms.assign(static_cast<std::size_t>(N) + 1, AnswerAtom{});
    CtFrag frag;

    int parts = 0;
    int first[kSplitCapacity], index[kSplitCapacity];
    if (int rc = ct.ct_Split(0, 1, &parts, kSplitCapacity, first, index)) {
        LogPrintf("ERROR Split=%d\n", rc);
        return rc;
    }
    char empty[1] = {0};
    for (int f = 0; f < ct.FragCount(); ++f) {
        if (!ct.FragInUse(f)) continue;
        ct_InitFrag(frag, nullptr, empty, nullptr);
        if (ct.ct_SetFrag(f, &frag)) return -1;
        for (int j = 1; j <= ct.AtomCount(f); ++j) {
            CtAtom a;
            ct_InitAtom(a, nullptr);
            if (ct.ct_GetAtom(f, j, &a, 0) != 0) continue;  // an empty slot
            CtAtom set;
            ct_InitAtom(set, nullptr);
            set.VA = 0;
            if (ct.ct_SetAtom(f, j, &set)) return -1;
        }
    }
    // The request carries no charges, so a salt drawn as separate ions (a
    // sodium cation, an ammonium chloride) has an odd electron count on one
    // of its parts: the radical-parity warning says nothing about such a
    // drawing and does not fail it.  Its message stays in the list.
    if (ct.ct_CheckValences(1) < 0) return -1;
    if (trace) ct.ct_Dump();
    if (AssignStereo(ct, 0, trace) != 0) return -1;
    if (trace) ct.ct_Dump();

    // Collect the answer by input number.
    std::vector<std::uint8_t>& matrix = tables.matrix;
    matrix.assign(static_cast<std::size_t>(N) * static_cast<std::size_t>(N), 0);
    char desc[kDescriptorLimit + 1];
    for (int f = 0; f < ct.FragCount(); ++f) {
        if (!ct.FragInUse(f)) continue;
        std::vector<int>& org = tables.org;
        org.assign(static_cast<std::size_t>(ct.AtomCount(f)) + 1, 0);
        for (int j = 1; j <= ct.AtomCount(f); ++j) {
            CtAtom a;
            ct_InitAtom(a, desc);
            if (ct.ct_GetAtom(f, j, &a, kDescriptorLimit) != 0) continue;
            if (a.ORG < 1 || a.ORG > N) return -1;
            org[j] = a.ORG;
            atoms[a.ORG].atomicNumber = a.atomicNumber;
            atoms[a.ORG].rs = std::strchr(desc, 'R') ? -1 : std::strchr(desc, 'S') ? 1 : 0;
        }
        for (int k = 0; k < ct.BondCount(f); ++k) {
            CtBond b;
            ct_InitBond(b, desc);
            int x = 0, y = 0;
            if (ct.ct_GetBondAt(f, k, &x, &y, &b, kDescriptorLimit) != 0) return -1;
            int ox = x >= 1 && x < static_cast<int>(org.size()) ? org[x] : 0;
            int oy = y >= 1 && y < static_cast<int>(org.size()) ? org[y] : 0;
            if (ox < 1 || ox > N || oy < 1 || oy > N) return -1;
            std::uint8_t code = std::strchr(desc, 'Z') ? 10 : std::strchr(desc, 'E') ? 18 : 0;
            matrix[static_cast<std::size_t>(std::min(ox, oy) - 1) * N + (std::max(ox, oy) - 1)] = code;
        }
        MarkStereoUnits(ct, f, org, atoms, tables.units, tables.dist, tables.queue);
    }

    // Write the answer over the request: the count, a line per atom, a row
    // of the matrix per atom.
    char piece[64];
    std::size_t len = PutDecimal(piece, N);
    piece[len++] = '\n';
    if (len + 1 > static_cast<std::size_t>(textSize)) return -1;
    std::memcpy(text, piece, len);
    text[len] = '\0';
    AnswerWriter out(text + len, textSize - static_cast<int>(len), tables.zeros);
    for (int i = 1; i <= N; ++i) {
        len = PutDecimal(piece, atoms[i].atomicNumber);
        piece[len++] = ' ';
        len += PutDecimal(piece + len, atoms[i].rs);
        piece[len++] = ' ';
        len += PutDecimal(piece + len, atoms[i].units);
        piece[len++] = '\n';
        if (!out.Put(piece, len)) return -1;
    }
    for (int i = 1; i <= N; ++i) {
        if (out.PutRow(matrix.data() + static_cast<std::size_t>(i - 1) * N, N)) continue;
        for (int j = 1; j <= N; ++j) {
            len = 0;
            if (j > 1) piece[len++] = ' ';
            len += PutDecimal(piece + len, matrix[static_cast<std::size_t>(i - 1) * N + (j - 1)]);
            if (j == N) piece[len++] = '\n';
            if (!out.Put(piece, len)) return -1;
        }
    }
    return 0;
}

}  // namespace

void DeliverMessages(MessageSink sink) {
    const RecordStore* list = MessageList();
    if (!sink || !list) return;
    std::vector<char> record;
    for (int i = 0; i < list->Count(); ++i) {
        std::int32_t n = 0;
        if (list->Get(i, nullptr, &n) != 0) break;
        record.assign(static_cast<std::size_t>(n) + 1, '\0');
        if (list->Get(i, record.data(), &n) != 0) break;
        if (n > kMessageLimit) n = kMessageLimit;  // a longer line reaches the sink cut
        record[static_cast<std::size_t>(n)] = '\0';
        sink(record.data());
    }
}

// The connection table of a call and its working tables.
struct CallWork {
    CT ct;
    CallTables tables;
};

int AssignCipWork(char* text, int textSize, bool sinkGiven) {
    // The thread's table is kept between calls, so that its fragment
    // records keep their room; every call starts it empty.  A call made
    // while it is in use (from a message sink) takes a table of its own.
    common::ThreadKept<CallWork> held;
    CT& ct = held.get().ct;
    ct.ct_Construct(40, 40, 50, 100, 0);
    int rc;
    try {
        rc = Work(ct, text, textSize, held.get().tables, sinkGiven);
    } catch (...) {
        rc = -1;
    }
    ct.ct_Destruct();
    return rc;
}

}  // namespace tarvel

extern "C" TARVEL_EXPORT int32_t TARVEL_CALL AssignCip(char* text, int32_t textSize, MessageSink sink) {
    int rc = -1;
    try {
        tarvel::LogOpen();
        rc = tarvel::AssignCipWork(text, textSize, sink != nullptr);
        tarvel::DeliverMessages(sink);
    } catch (...) {
        rc = -1;
    }
    tarvel::LogClose();
    return rc;
}
