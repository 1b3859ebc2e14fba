// The order of stereo descriptors wherever a choice reads them: Z before E,
// then R before S.  Every comparison of descriptors (among the candidates of
// a tie, among a ring's numberings, a chain's directions, the prefixes that
// differ only in their descriptors) takes a descriptor's rank from here, in
// whichever form it holds it: the atom's stereo code, cited or not, or the
// placeholder byte written into a name.
#pragma once

#include "lexorin/model/atom_codes.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/pstring.h"

namespace lexorin::descriptor_order {

// Of two descriptors of one kind, the one of the lower rank comes first.
constexpr int kFirst = 0;   // Z, R
constexpr int kSecond = 1;  // E, S

// The rank of a Z/E or R/S code, cited or not.  A code that is neither
// ranks after both.
constexpr int OfStereoCode(long code) {
    if (code == stereo::kDoubleBondZ || code == stereo::kDoubleBondZCited || code == stereo::kCipR ||
        code == stereo::kCipRCited)
        return kFirst;
    return kSecond;
}
constexpr bool IsFirstStereoCode(long code) { return OfStereoCode(code) == kFirst; }

// The rank of a descriptor placeholder byte (Z, E, R, S).
constexpr int OfPlaceholder(byte code) {
    return code == marker::kPlaceholderZ || code == marker::kPlaceholderR ? kFirst : kSecond;
}
constexpr bool IsPlaceholder(byte code) {
    return code == marker::kPlaceholderZ || code == marker::kPlaceholderE || code == marker::kPlaceholderR ||
           code == marker::kPlaceholderS;
}
constexpr bool IsDoubleBondPlaceholder(byte code) {
    return code == marker::kPlaceholderZ || code == marker::kPlaceholderE;
}

}  // namespace lexorin::descriptor_order
