// A returned text as one field of a tab-separated output line: line breaks
// and tabs become blanks, carriage returns go.
#pragma once

#include <string>

namespace lexorin_host {

inline std::string OneLine(const char* text) {
    std::string s;
    for (const char* p = text; *p; ++p) {
        if (*p == '\r') continue;
        s += (*p == '\n' || *p == '\t') ? ' ' : *p;
    }
    return s;
}

}  // namespace lexorin_host
