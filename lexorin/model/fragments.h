// Name-fragment endings shared by the ring namers: the free-valence endings,
// a substituent name from a ring stem and its attachment locant, the ene/yne
// part of a ring name, the replacement ("a") prefixes of a heterocycle, and
// the removal of the working markers of ring names.
//
// The output is working-name text with marker bytes: '%'...'%' and '!'...'!'
// around ene and yne locants, '#' at the slot of the replacement prefixes,
// marker::kFlagRingName or '&' in front of a name with replacement prefixes,
// marker::kPlaceholderZ and kPlaceholderE as the Z and E placeholders of an
// ylidene locant, and the lambda text kLambda kSuperCodeOpen digits
// kSuperCodeClose (see lexorin/model/markers.h).  A text that would not fit
// its capacity ends the call with kErrTextTooLong rather than giving a cut
// name.
#pragma once

#include <string_view>

#include "lexorin/model/limits.h"
#include "lexorin/model/pstring.h"
#include "lexorin/model/records.h"

namespace lexorin {

using RingName = PString<kMaxRingName>;
constexpr std::size_t kMaxReplacementText = 120;

// Deletes every '%', '!', '#' and '&'.
template <std::size_t N>
void StripMarkup(PString<N>& name) {
    std::size_t k = 0;
    for (std::size_t i = 1; i <= name.size(); ++i) {
        byte c = name[i];
        if (c != '%' && c != '!' && c != '#' && c != '&') name.d[++k] = c;
    }
    name.resize(k);
}

// Appends "yl" (valence 1), "ylidene" (2) or "ylidyne" (3); nothing otherwise.
void AppendYlEnding(int valence, RingName& name);

// stem -> stem without its final 'e' (a final 'E' becomes 'e') + "-" + the
// ring locant of atom + "-" + the yl ending.  An ylidene locant of a Z or E
// double bond gets its placeholder and the descriptor counts as cited.  The
// stem stays unchanged when the locant cannot be made.
void AppendLocantYl(RingName& stem, int valence, int atom);

// Appends the ene (order 2) or yne (order 3) part: locant i for every ring
// bond i whose value is the order (bonds as BondOrdersOfPath gives them for
// the ring in locant order), each followed by mark.  counts[order] is the
// number of such bonds; a single one elides the stem's final 'a'.
void AppendEneYne(const byte counts[4], RingName& name, const PString<kMaxRingAtoms>& bonds, std::string_view mark,
                  int order);

// Puts the replacement prefixes of the heteroatoms of `atoms` (the record's
// atoms in locant order) in front of the record's Name1, and
// marker::kFlagRingName (flag 0) or '&' (otherwise) in front of that.
void BuildReplacementPrefixes(SkeletonRecord& record, const PString<kMaxRingAtoms>& atoms, int flag);

}  // namespace lexorin
