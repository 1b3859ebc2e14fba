// ROSDAL record and notation text: the notation taken out of its record, the
// lexical pass that normalises it in place, and the number readers.
#include <cstring>

#include "common/characters.h"
#include "lexorin/input/rosdal_parse.h"
#include "lexorin/model/state.h"

namespace lexorin::rosdal {

namespace {

thread_local RosdalParse g_parse;

using common::IsDigit;
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads decimal digits from Pos. With no digit there it sets noDigitCode, leaves Pos in place and
// returns 0; a success never clears Error, so an earlier code stays.
std::int32_t ReadUnsigned(std::int32_t bound, std::int32_t noDigitCode) {
    RosdalParse& r = g_parse;
    if (!IsDigit(At(r.Pos))) {
        r.Error = noDigitCode;
        return 0;
    }
    std::int32_t value = 0;
    while (IsDigit(At(r.Pos))) {
        std::int32_t d = At(r.Pos) - '0';
        // The test stops before value * 10 + d can pass bound: for bound 32767 and value 3276,
        // digit 7 passes ((32767 - 7) / 10 = 3276) and gives 32767, while digit 8 gives 3275 <
        // 3276 and stops with Pos on that digit.
        if ((bound - d) / 10 < value) {
            r.Error = kErrRosdalNumberTooLarge;
            return value;
        }
        value = value * 10 + d;
        ++r.Pos;
    }
    return value;
}

// A sign with no digit after it is still consumed, and the no-digit code is set.
std::int32_t ReadSigned(std::int32_t bound, std::int32_t noDigitCode) {
    RosdalParse& r = g_parse;
    bool negative = false;
    if (At(r.Pos) == '-') {
        negative = true;
        ++r.Pos;
    } else if (At(r.Pos) == '+') {
        ++r.Pos;
    }
    std::int32_t v = ReadUnsigned(bound, noDigitCode);
    return negative ? -v : v;
}

// Tests that the characters from position from to last (inclusive) hold no
// end marker.
bool NoEndMarker(int from, int last) {
    for (int p = from; p <= last; ++p)
        if (At(p) == kEndMarker) return false;
    return true;
}

// A coordinate block after "/+" (three = false) or "//" (three = true): the
// read position stands on the count.  Returns false with the code set.
bool ReadCoordinateBlock(bool three) {
    RosdalParse& r = g_parse;
    std::int32_t n = ReadRosdalSigned16();
    if (r.Error) return false;
    if (At(r.Pos) != (three ? '/' : '+')) {
        r.Error = three ? kErrRosdalSlashBlockMark : kErrRosdalPlusBlockMark;
        return false;
    }
    // The tables hold atom numbers up to 125; a count beyond them (or below
    // zero) is refused before anything is written.
    if (n < 0 || n > kMaxAtomNumber) {
        r.Error = kErrRosdalCoordinateCount;
        return false;
    }
    int width = three ? 9 : 6;
    // The range covers the width * n hex digits and the one character after them; for n = 2 after
    // "/+" it tests Pos + 1 to Pos + 13. A short block thus writes no coordinate.
    if (!NoEndMarker(r.Pos + 1, r.Pos + width * n + 1)) {
        r.Error = three ? kErrRosdalSlashBlockEnd : kErrRosdalPlusBlockEnd;
        return false;
    }
    ++r.Pos;
    for (int k = 1; k <= n; ++k) {
        r.X[k] = ReadHexTriple();
        r.Y[k] = ReadHexTriple();
        if (three) r.Z[k] = ReadHexTriple();
    }
    return true;
}

// Skips from the character after an opening text up to and including the
// closing text close (one or two characters).  False when the end marker
// comes first.
bool SkipTo(const char* close) {
    // Pos must stand after the opening text; on success it ends after the closing text. A
    // two-character close matches only when both characters stand together.
    RosdalParse& r = g_parse;
    std::size_t len = std::strlen(close);
    for (;;) {
        char c = At(r.Pos);
        if (c == kEndMarker) return false;
        if (c == close[0] && (len == 1 || At(r.Pos + 1) == close[1])) {
            r.Pos += static_cast<int>(len);
            return true;
        }
        ++r.Pos;
    }
}

}  // namespace

RosdalParse& Rp() { return g_parse; }

char At(int p) {
    const RosdalParse& r = g_parse;
    // While PreprocessRosdal runs, End is kEndPos and this reads the raw record text; afterwards
    // End is the length of the compacted notation.
    if (p < 0 || p >= r.End || p >= kTextSize) return kEndMarker;
    return r.Text[p];
}

void ExtractRosdal(char* dest, const char* src) {
    RosdalParse& r = g_parse;
    std::size_t len = src ? std::strlen(src) : 0;
    // The record must begin with "<QVD@"; the "ROSDAL=" tag may stand anywhere after that. Without
    // it the error goes to the naming state, not to the parse, and dest is left untouched.
    const char* tag = (len >= 6 && std::strncmp(src, "<QVD@", 5) == 0) ? std::strstr(src, "ROSDAL=") : nullptr;
    if (!tag) {
        St().ErrorNumber = kErrInvalidRosdal;
        return;
    }
    int count = 0;
    for (const char* p = tag + 7; *p && *p != kEndMarker; ++p) {
        if (*p == '\r' || *p == '\n') continue;
        dest[count++] = *p;
        // A notation of exactly kMaxNotation characters is taken whole; one more character sets
        // the error.
        if (count > kMaxNotation) {
            r.Error = kErrRosdalNotationTooLong;
            return;
        }
    }
    dest[count] = kEndMarker;
}

int FindNotationStart() {
    int last = 0;
    for (int p = 0; At(p) != kEndMarker; ++p)
        if (At(p) == '}') last = p;
    return last > 0 ? last + 1 : 0;
}

void PreprocessRosdal() {
    RosdalParse& r = g_parse;
    r.End = kEndPos;  // the sentinel bounds every scan of the raw text
    r.Text[kEndPos] = kEndMarker;
    r.Text[kEndPos - 1] = '.';
    int read = FindNotationStart();
    // Rewrites the notation in place: no branch writes more characters than it reads, so write
    // never overtakes read.
    int write = 0;
    auto put = [&](char c) { r.Text[write++] = c; };
    while (At(read) != kEndMarker) {
        char c = At(read);
        char n1 = At(read + 1);
        char u1 = Upper(n1);
        if (c == ' ') {
            ++read;
        } else if (c == '/' && (u1 == 'E' || u1 == 'W')) {
            char n2 = At(read + 2);
            if (n2 != '+' && n2 != '-' && !IsDigit(n2)) {
                r.Error = kErrRosdalDirectionOption;
                break;
            }
            read += 3;
        } else if (c == '/' && (u1 == 'B' || u1 == 'F' || u1 == 'G' || u1 == 'R' || u1 == 'S' || u1 == 'T')) {
            char n2 = At(read + 2);
            if (n2 != '+' && n2 != '-' && !IsDigit(n2)) {
                r.Error = kErrRosdalValueOption;
                break;
            }
            put('/');
            put(u1);
            put(n2);
            read += 3;
        } else if (c == '/' && (n1 == '+' || n1 == '/')) {
            r.Pos = read + 2;
            if (!ReadCoordinateBlock(n1 == '/')) break;
            read = r.Pos;
        } else if (c == '/') {
            r.Error = kErrRosdalUnknownOption;
            break;
        } else if (c == '%' && n1 == '%') {
            r.Pos = read + 2;
            if (!SkipTo("%%")) {
                r.Error = kErrRosdalOpenComment;
                break;
            }
            read = r.Pos;
        } else if (c == '%') {
            if (n1 == kEndMarker) {
                ++read;
                break;
            }
            read += 2;
        } else if (c == '$' || c == '"') {
            r.Pos = read + 1;
            if (!SkipTo(c == '$' ? "$" : "\"")) {
                r.Error = kErrRosdalOpenSection;
                break;
            }
            read = r.Pos;
            if (c == '"') {
                put('"');
                put('"');
            }
        } else {
            put(Upper(c));
            ++read;
        }
    }
    // Blanks what is left of the raw text between the new end and the point where reading stopped,
    // an early break included.
    for (int p = write; p < read && p < kTextSize; ++p) r.Text[p] = ' ';
    r.End = write;
    r.Pos = 0;
}

std::int32_t ReadRosdalNumber16() { return ReadUnsigned(32767, kErrRosdalDigit16); }
std::int32_t ReadRosdalNumber32() { return ReadUnsigned(2147483647, kErrRosdalDigit32); }
std::int32_t ReadRosdalSigned16() { return ReadSigned(32767, kErrRosdalDigit16); }
std::int32_t ReadRosdalSigned32() { return ReadSigned(2147483647, kErrRosdalDigit32); }

std::int32_t HexDigitValue(char c) {
    // Digit '0', lower-case letters and any other character give 0, so callers raise the case
    // first.
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

std::int32_t ReadHexTriple() {
    RosdalParse& r = g_parse;
    // Most significant digit first: "1A3" gives 1 * 256 + 10 * 16 + 3 = 419, so a triple lies in 0
    // to 4095. Pos moves three characters even over non-hex text.
    std::int32_t v = HexDigitValue(Upper(At(r.Pos))) * 256 + HexDigitValue(Upper(At(r.Pos + 1))) * 16 +
                     HexDigitValue(Upper(At(r.Pos + 2)));
    r.Pos += 3;
    return v;
}

}  // namespace lexorin::rosdal
