// The stereo round trip: the answer of AssignCip read into the model, the
// cited-descriptor marks undone, and the signed numbers of the request.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/thread_kept.h"
#include "lexorin/input/input.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/elements.h"

namespace lexorin {

void IntToStrSigned(std::int32_t value, PString<12>& text) {
    long long v = value;
    std::string s = " ";
    if (v < 0) {
        s += '-';
        v = -v;
    }
    s += std::to_string(v);
    text.assign(s);
}

namespace {

constexpr std::int32_t kInvalidCount = 999;

// Walks the answer one LF-ended line at a time; the last line may end at
// the NUL instead.
class AnswerLines {
public:
    explicit AnswerLines(const char* text) : p_(text) {}
    // The line is read in place: it stays valid as long as the text.
    bool Next(std::string_view& line) {
        if (!p_ || *p_ == '\0') return false;
        const char* lf = std::strchr(p_, '\n');
        if (lf) {
            line = std::string_view(p_, static_cast<std::size_t>(lf - p_));
            p_ = lf + 1;
        } else {
            line = std::string_view(p_);
            p_ += line.size();
        }
        return true;
    }

private:
    const char* p_;
};

// Calls take(value) for each blank-separated integer of a line, in order;
// false when a piece is no number (a piece is read as strtol reads it:
// leading white space, a sign, digits, and nothing after them).
template <class Take>
bool ForEachNumber(std::string_view line, Take take) {
    const char* p = line.data();
    const char* const end = p + line.size();
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (p < end) {
        while (p < end && separator(*p)) ++p;
        if (p >= end) break;
        // Most cells of an answer's matrix are "0", one blank after each.
        constexpr char kFourZeros[8] = {'0', ' ', '0', ' ', '0', ' ', '0', ' '};
        while (end - p >= 8 && std::memcmp(p, kFourZeros, 8) == 0) {
            take(0L);
            take(0L);
            take(0L);
            take(0L);
            p += 8;
        }
        if (p >= end || separator(*p)) continue;
        // Most pieces of an answer are one digit.
        if (*p >= '0' && *p <= '9' && (p + 1 == end || separator(p[1]))) {
            take(static_cast<long>(*p - '0'));
            ++p;
            continue;
        }
        const char* q = p;
        while (q < end && separator(*q) == false) ++q;
        while (p < q && (*p == '\n' || *p == '\v' || *p == '\f')) ++p;
        bool negative = false;
        if (p < q && (*p == '+' || *p == '-')) negative = *p++ == '-';
        if (p == q) return false;
        unsigned long v = 0;
        const unsigned long cap = negative ? 0ul - static_cast<unsigned long>(LONG_MIN) : LONG_MAX;
        for (; p < q; ++p) {
            if (*p < '0' || *p > '9') return false;
            const unsigned long digit = static_cast<unsigned long>(*p - '0');
            v = v > (cap - digit) / 10 ? cap : v * 10 + digit;
        }
        take(negative ? static_cast<long>(0ul - v) : static_cast<long>(v));
    }
    return true;
}

// The first integers of a line into first[0..kept-1] (kept at most N; those
// the line lacks read 0), and how many the line holds.
template <std::size_t N>
bool FirstNumbers(std::string_view line, long (&first)[N], std::size_t& count) {
    count = 0;
    for (long& v : first) v = 0;
    return ForEachNumber(line, [&](long v) {
        if (count < N) first[count] = v;
        ++count;
    });
}

// A matrix row of the answer: how many integers it holds, and the double
// bond descriptors among them with their 1-based columns, in column order.
struct DescriptorCell {
    int Column;
    long Value;
};
bool DescriptorRow(std::string_view line, std::size_t& count, std::vector<DescriptorCell>& cells) {
    count = 0;
    cells.clear();
    return ForEachNumber(line, [&](long v) {
        ++count;
        if (stereo::IsDoubleBondDescriptor(v)) cells.push_back({static_cast<int>(count), v});
    });
}

void ReleaseBlocks() {
    NamingState& s = St();
    delete[] s.StereoAtomBlock1;
    delete[] s.StereoAtomBlock2;
    s.StereoAtomBlock1 = nullptr;
    s.StereoAtomBlock2 = nullptr;
}

bool Malformed() {
    ReleaseBlocks();
    St().ErrorNumber = kErrStereoAnswer;
    return false;
}

// The cells of one descriptor row, kept by the thread.
struct DescriptorCells {
    std::vector<DescriptorCell> Cells;
};

// What the answer gave each request atom of a structure in space: 1 a
// stereocentre without R/S, 2 an end of a stereogenic double bond, 4 a Z/E
// on one of its double bonds (kept or dropped as "either").
constexpr byte kCentreLeftOpen = 1;
constexpr byte kDoubleBondEnd = 2;
constexpr byte kDoubleBondGiven = 4;

// A structure in space whose answer leaves a stereocentre without R/S or
// a stereogenic double bond without Z/E: its positions did not settle them.
bool UnitLeftOpen(const byte* given, long n) {
    for (long i = 1; i <= n; ++i) {
        if (given[i] & kCentreLeftOpen) return true;
        if ((given[i] & kDoubleBondEnd) && !(given[i] & kDoubleBondGiven)) return true;
    }
    return false;
}

}  // namespace

bool ReadStereoDescriptors(char* text, bool rosdalMode) {
    NamingState& s = St();
    ReleaseBlocks();
    // The blocks are indexed by atom number 1..125, like the model arrays.
    s.StereoAtomBlock1 = new byte[kMaxAtoms + 1]();
    s.StereoAtomBlock2 = new byte[kMaxAtoms + 1]();
    for (int i = 1; i <= kMaxAtoms; ++i) {
        s.AtomCipCode[i] = stereo::kNone;
        s.AtomDoubleBondCode[i] = stereo::kNone;
        s.LocantOrder[i] = 0;
        s.AtomStereoUnits[i] = 0;
        s.StereoUnitBlock[i] = 0;
    }
    if (!text || !std::strchr(text, '\n')) return Malformed();

    AnswerLines lines(text);
    std::string_view line;
    lines.Next(line);
    long head[1];
    std::size_t pieces = 0;
    if (!FirstNumbers(line, head, pieces) || pieces == 0 || head[0] == kInvalidCount || head[0] < 0)
        return Malformed();
    // The hydrogen atoms that the molfile reader added to the request stand
    // last; their lines and columns belong to no input atom.
    const long added = rosdalMode ? 0 : s.Reader.RequestAddedHydrogens;
    const long all = head[0];
    if (all < added) return Malformed();
    const long n = all - added;
    if (n > kMaxAtoms) {
        s.LocantOrderCount = kMaxAtoms;
        return true;
    }
    s.LocantOrderCount = static_cast<byte>(n);
    // A molfile request that left out plain hydrogen atoms: each answer atom
    // is named by its molfile atom, and every molfile atom keeps its entry
    // in the locants (in a molfile answer each atom's entry is its own).
    const bool leftOut = !rosdalMode && s.Reader.RequestSourceCount > 0;
    if (leftOut) {
        if (n > s.Reader.RequestSourceCount) return Malformed();
        s.LocantOrderCount = s.Reader.RequestSourceCount;
        for (int i = 1; i <= s.Reader.RequestSourceCount; ++i) s.LocantOrder[i] = static_cast<byte>(i);
    }
    auto source = [&](int i) -> int { return leftOut ? s.Reader.RequestSourceAtom[i] : i; };

    // A molfile model may have lost its explicit hydrogens after reading:
    // model[i] is the model atom of input atom i (0 for a removed atom).
    byte model[kMaxAtoms + 1] = {};
    if (!rosdalMode) {
        for (int m = 1; m <= s.AtomCount && m <= kMaxAtoms; ++m) {
            byte input = s.AtomLocantIndex[m];
            if (input >= 1 && input <= kMaxAtoms) model[input] = static_cast<byte>(m);
        }
    }
    auto target = [&](int k) -> int { return rosdalMode ? k : model[source(k)]; };

    // Per request atom, for a structure in space: what the answer gave it.
    const bool inSpace = !rosdalMode && s.Reader.RequestInSpace;
    byte given[kMaxAtoms + 1] = {};
    bool drawnCentreOpen = false;
    AtomSet hydrogens;
    int k = 0;
    for (int i = 1; i <= all; ++i) {
        if (!lines.Next(line)) return Malformed();
        if (i > n) continue;
        long v[3];  // element number, CIP sign, stereo units
        if (!FirstNumbers(line, v, pieces)) return Malformed();
        const long number = v[0], rs = v[1], units = v[2];
        if (units & stereo::kUnitDrawnCentreOpen) drawnCentreOpen = true;
        if (inSpace) {
            if ((units & stereo::kUnitCentre) && rs == 0) given[i] |= kCentreLeftOpen;
            if (units & stereo::kUnitDoubleBond) given[i] |= kDoubleBondEnd;
        }
        // In a molfile answer every input atom has a place in the locants; in
        // a ROSDAL answer the hydrogens (and atoms of no element) have none.
        const bool hydrogen = rosdalMode && number <= element::kHydrogen;
        if (!hydrogen) {
            ++k;
            if (!leftOut) s.LocantOrder[i] = static_cast<byte>(k);
            int t = target(k);
            if (t >= 1 && t <= kMaxAtoms && units > 0) {
                const byte bits = static_cast<byte>(units & (stereo::kUnitCentre | stereo::kUnitDoubleBond));
                s.AtomStereoUnits[t] = bits;
                s.StereoUnitBlock[t] = bits;
            }
            if (t >= 1 && t <= kMaxAtoms && rs != 0) {
                byte code = rs > 0 ? stereo::kCipS : stereo::kCipR;
                s.AtomCipCode[t] = code;
                s.StereoAtomBlock1[t] = code;
            }
        } else {
            hydrogens.add(static_cast<unsigned>(i));
        }
    }

    common::ThreadKept<DescriptorCells> kept;
    std::vector<DescriptorCell>& cells = kept.get().Cells;
    k = 0;
    for (int i = 1; i <= all; ++i) {
        if (!lines.Next(line)) return Malformed();
        std::size_t count = 0;
        if (!DescriptorRow(line, count, cells) || count < static_cast<std::size_t>(all)) return Malformed();
        if (i > n || hydrogens.has(static_cast<unsigned>(i))) continue;
        ++k;
        // m: the place of column j among the atoms that are no hydrogens.
        int column = 0, m = 0;
        for (const DescriptorCell& c : cells) {
            const int j = c.Column;
            if (j > n || hydrogens.has(static_cast<unsigned>(j))) continue;
            for (; column < j; ++column)
                if (!hydrogens.has(static_cast<unsigned>(column + 1))) ++m;
            const long value = j == 1 ? 0 : c.Value;  // the first column is always 0
            if (!stereo::IsDoubleBondDescriptor(value)) continue;
            given[i] |= kDoubleBondGiven;
            given[j] |= kDoubleBondGiven;
            // A double bond drawn as "either" keeps no configuration.
            if (s.Reader.EitherDoubleBonds[source(i)].has(static_cast<unsigned>(source(j)))) continue;
            int a = target(k), b = target(m);
            if (a < 1 || a > kMaxAtoms || b < 1 || b > kMaxAtoms) continue;
            s.AtomDoubleBondCode[a] = s.AtomDoubleBondCode[b] = static_cast<byte>(value);
            s.StereoAtomBlock2[a] = s.StereoAtomBlock2[b] = static_cast<byte>(value);
        }
    }
    // A centre the drawing specifies is never left out of the name without
    // a word: one the stereo library could not label gives the note.
    if ((inSpace && UnitLeftOpen(given, n)) || drawnCentreOpen) s.StageFlags[kStageStereoLeftOpen] = 1;
    return true;
}

void RestoreStereoCodes() {
    NamingState& s = St();
    for (int i = 1; i <= kMaxAtoms; ++i) {
        if (s.AtomCipCode[i] == stereo::kCipSCited) s.AtomCipCode[i] = stereo::kCipS;
        else if (s.AtomCipCode[i] == stereo::kCipRCited) s.AtomCipCode[i] = stereo::kCipR;
        if (s.AtomDoubleBondCode[i] == stereo::kDoubleBondZCited) s.AtomDoubleBondCode[i] = stereo::kDoubleBondZ;
        else if (s.AtomDoubleBondCode[i] == stereo::kDoubleBondECited) s.AtomDoubleBondCode[i] = stereo::kDoubleBondE;
    }
}

}  // namespace lexorin
