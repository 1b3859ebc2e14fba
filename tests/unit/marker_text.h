// Texts with marker bytes for the tests, written as plain parts and named
// marker bytes in order: Text("2", marker::kNoLetter, "-aza-").
#pragma once

#include <string>
#include <string_view>

#include "lexorin/model/markers.h"

namespace marker_text {

inline void AppendPart(std::string& text, std::string_view part) { text += part; }
inline void AppendPart(std::string& text, lexorin::byte code) { text += static_cast<char>(code); }

template <class... Parts>
std::string Text(const Parts&... parts) {
    std::string text;
    (AppendPart(text, parts), ...);
    return text;
}

}  // namespace marker_text
