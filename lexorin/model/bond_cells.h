// The values a bond-matrix cell holds.  Beside the bond orders, some stages
// leave temporary values in a cell to carry a fact to a later stage; each
// has a name here, and Cell() gives the byte the matrix stores.
#pragma once

#include "lexorin/model/pstring.h"

namespace lexorin {

enum class BondCell : byte {
    kNone = 0,
    kSingle = 1,
    kDouble = 2,
    kTriple = 3,

    // While the principal groups are placed on the parent: a bond from the
    // atom that carries a suffix group to another parent atom the same group
    // is bonded to (the group's extra attachment), cleared by the name tree.
    kExtraAttachment = 4,
    // A link bond of a group's nitrogen moved to the group's attachment atom
    // while the name tree is built: single and double.  The tree restores
    // the original bond.
    kReroutedSingle = 5,
    kReroutedDouble = 6,
    // A single and a double bond that the name tree restored (bond order
    // + 6); later stages read them as orders 1 and 2.
    kRestoredSingle = 7,
    kRestoredDouble = 8,

    // Inside group perception only: bonds hidden from the group matcher by
    // the charge rules, restored to a double (8) and a single bond (9, 10)
    // before perception ends.
    kHiddenDouble = 8,
    kHiddenSingle = 9,
    kHiddenSingleOther = 10,

    // While the molfile reader writes the request text of the stereo round
    // trip: a bond's stereo mark added to the order in the cell from its
    // first atom (wedge, hash, either), removed once the row is written.
    kStereoWedgeMark = 8,
    kStereoHashMark = 16,
    kStereoEitherMark = 32,
};

constexpr byte Cell(BondCell c) { return static_cast<byte>(c); }

}  // namespace lexorin
