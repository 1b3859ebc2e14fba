// Byte fields of the binary registry record: big-endian integers, a byte
// string comparison, the ASCII/EBCDIC translation of its texts, and the
// character-class helpers of its formula lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

using byte = unsigned char;

std::uint32_t GetBE16(const byte* p);
std::uint32_t GetBE24(const byte* p);
void PutBE16(std::uint32_t value, byte* p);
void PutBE24(std::uint32_t value, byte* p);
void PutBE32(std::uint32_t value, byte* p);

// Translate length bytes in place; a length of 0 or less translates nothing.
void AsciiToEbcdic(byte* buffer, std::ptrdiff_t length);
void EbcdicToAscii(byte* buffer, std::ptrdiff_t length);
byte AsciiToEbcdicByte(byte c);
byte EbcdicToAsciiByte(byte c);

// Compares a and b from position start on, over at most limit bytes when
// limit is not 0: -1, 0 or 1.
int ByteCompare(const byte* a, std::size_t lengthA, const byte* b, std::size_t lengthB, std::size_t start,
                std::size_t limit);

// The index of the first of the first n characters that is not a digit
// (not a digit or '.'; not a lower-case letter; the terminator counts as
// such a character); -1 when there is none or n < 1.
int FirstNonDigit(const char* text, int n);
int FirstNonNumberChar(const char* text, int n);
int FirstNonLower(const char* text, int n);
int CountUpper(const char* text);
// A new heap text (free with MemFree) of the first n characters; null when
// memory runs out or the arguments are bad.
char* StrNDup(const char* text, std::size_t n);
// In a number text that contains '.', removes trailing '0' and then a '.'
// left at the end.
char* TrimTrailingZeros(char* text);

// The items of a comma-separated list text, empty items kept; a null or
// empty text has none.
std::vector<std::string> Items(const char* list);

}  // namespace tarvel
