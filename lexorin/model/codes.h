// Tests of a code byte (a group code, a hydride code, an element number)
// against inclusive ranges.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace lexorin {

// True when lo <= code <= hi for one of the ranges {lo, hi}.
inline bool CodeIn(int code, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [lo, hi] : ranges)
        if (code >= lo && code <= hi) return true;
    return false;
}

// The same with the bounds written flat: {lo1, hi1, lo2, hi2, ...}.
inline bool CodeIn(int code, std::initializer_list<int> bounds) {
    const int* p = bounds.begin();
    for (std::size_t i = 0; i + 1 < bounds.size(); i += 2)
        if (code >= p[i] && code <= p[i + 1]) return true;
    return false;
}

}  // namespace lexorin
