// The classes of ASCII characters that the readers and the name texts test,
// for both libraries: a byte outside ASCII is in none of them.
#pragma once

namespace common {

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }

}  // namespace common
