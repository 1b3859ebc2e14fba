// Byte fields, ASCII/EBCDIC translation and text helpers.
#include "tarvel/formats/bytes.h"

#include <cstring>

#include "common/characters.h"
#include "tarvel/log/log.h"

namespace tarvel {

namespace {
#include "tarvel/formats/ebcdic_table.inc"

using common::IsDigit;

// The first of the first n characters of text for which stops(c) holds.  A
// terminator within them is such a character (it is no digit or letter), and
// nothing after it is read.
template <class Stop>
int FirstWhere(const char* text, int n, Stop stops) {
    // Null text or n < 1 gives -1. FirstNonDigit("12a", 3) is 2, and FirstNonDigit("12", 5) is 2,
    // at the terminator.
    if (!text || n < 1) return -1;
    for (int i = 0; i < n; ++i)
        if (text[i] == '\0' || stops(text[i])) return i;
    return -1;
}
}  // namespace

// The first byte is the most significant: bytes 0x01, 0x02 read as 258.
std::uint32_t GetBE16(const byte* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }
std::uint32_t GetBE24(const byte* p) { return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]; }

// Only the low 16 or 24 bits of value are stored; higher bits are dropped.
void PutBE16(std::uint32_t value, byte* p) {
    p[0] = static_cast<byte>(value >> 8);
    p[1] = static_cast<byte>(value);
}

void PutBE24(std::uint32_t value, byte* p) {
    p[0] = static_cast<byte>(value >> 16);
    p[1] = static_cast<byte>(value >> 8);
    p[2] = static_cast<byte>(value);
}

void PutBE32(std::uint32_t value, byte* p) {
    p[0] = static_cast<byte>(value >> 24);
    p[1] = static_cast<byte>(value >> 16);
    p[2] = static_cast<byte>(value >> 8);
    p[3] = static_cast<byte>(value);
}

// One lookup per byte value through the included tables.
byte AsciiToEbcdicByte(byte c) { return kAsciiToEbcdic[c]; }
byte EbcdicToAsciiByte(byte c) { return kEbcdicToAscii[c]; }

void AsciiToEbcdic(byte* buffer, std::ptrdiff_t length) {
    if (!buffer) return;
    for (std::ptrdiff_t i = 0; i < length; ++i) buffer[i] = kAsciiToEbcdic[buffer[i]];
}

void EbcdicToAscii(byte* buffer, std::ptrdiff_t length) {
    if (!buffer) return;
    for (std::ptrdiff_t i = 0; i < length; ++i) buffer[i] = kEbcdicToAscii[buffer[i]];
}

// Bytes before start are ignored. If a ends at or before start, the result is 0 only when b does
// too. After a common prefix, the shorter rest is smaller. With "abc", "abd", start 0 and limit 2,
// only "ab" is compared, giving 0.
int ByteCompare(const byte* a, std::size_t lengthA, const byte* b, std::size_t lengthB, std::size_t start,
                std::size_t limit) {
    if (start >= lengthA) return lengthB > start ? -1 : 0;
    if (start >= lengthB) return 1;
    std::size_t restA = lengthA - start, restB = lengthB - start;
    if (limit != 0) {
        if (restA > limit) restA = limit;
        if (restB > limit) restB = limit;
    }
    std::size_t n = restA < restB ? restA : restB;
    for (std::size_t i = 0; i < n; ++i) {
        byte x = a[start + i], y = b[start + i];
        if (x != y) return x < y ? -1 : 1;
    }
    if (restA == restB) return 0;
    return restA < restB ? -1 : 1;
}

int FirstNonDigit(const char* text, int n) {
    return FirstWhere(text, n, [](char c) { return !IsDigit(c); });
}

int FirstNonNumberChar(const char* text, int n) {
    return FirstWhere(text, n, [](char c) { return !IsDigit(c) && c != '.'; });
}

int FirstNonLower(const char* text, int n) {
    return FirstWhere(text, n, [](char c) { return c < 'a' || c > 'z'; });
}

int CountUpper(const char* text) {
    int n = 0;
    if (text)
        for (; *text; ++text)
            if (*text >= 'A' && *text <= 'Z') ++n;
    return n;
}

// Reads at most n characters and zero-fills the rest of the n + 1 bytes: "ab" with n 4 gives a, b
// and three NULs.
char* StrNDup(const char* text, std::size_t n) {
    if (!text) return nullptr;
    std::size_t have = strnlen(text, n);
    char* copy = static_cast<char*>(MemAlloc(n + 1));
    if (!copy) return nullptr;
    std::memcpy(copy, text, have);
    std::memset(copy + have, 0, n + 1 - have);
    return copy;
}

// "12.500" becomes "12.5" and "3.000" becomes "3"; "100" stays as it is because it has no '.'.
char* TrimTrailingZeros(char* text) {
    if (!text || !std::strchr(text, '.')) return text;
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == '0') text[--n] = '\0';
    if (n > 0 && text[n - 1] == '.') text[--n] = '\0';
    return text;
}

// "a,,b" gives "a", "" and "b"; "a," gives "a" and "".
std::vector<std::string> Items(const char* list) {
    std::vector<std::string> out;
    std::string item;
    for (const char* c = list; c && *c; ++c) {
        if (*c == ',') {
            out.push_back(item);
            item.clear();
        } else {
            item += *c;
        }
    }
    if (list && *list) out.push_back(item);
    return out;
}

}  // namespace tarvel
