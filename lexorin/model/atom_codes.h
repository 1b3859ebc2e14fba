// The per-atom codes of the molecule model by name: the charge-or-valence
// code of AtomValence and AtomCharge, the CationCentre sentinel, and the
// stereo codes of AtomCipCode and AtomDoubleBondCode (as the stereo answer
// gives them and as name assembly marks them once cited).
#pragma once

#include "lexorin/model/elements.h"
#include "lexorin/model/pstring.h"

namespace lexorin {

// ---- AtomValence / AtomCharge: a charge or an explicit valence per atom.
namespace charge {

constexpr byte kNone = 0;         // standard valence, no charge
constexpr byte kPlus1 = 1;
constexpr byte kMinus1 = 2;
// 3..7: an explicit (lambda) valence, cited as a lambda superscript.
constexpr byte kFirstExplicitValence = 3;
constexpr byte kLastExplicitValence = 7;
// The lambda valences the hydrides of a chalcogen (S, Se, Te) are named
// with: the standard valence plus 2, and the highest (the valence itself is
// the code).
constexpr byte kChalcogenLambdaLow = static_cast<byte>(element::StandardValence(element::kSulfur) + 2);
constexpr byte kChalcogenLambdaHigh = static_cast<byte>(element::HighestLambda(element::kSulfur));
static_assert(kChalcogenLambdaLow >= kFirstExplicitValence && kChalcogenLambdaHigh <= kLastExplicitValence);
constexpr byte kPlus2 = 8;
constexpr byte kPlus3 = 9;
constexpr byte kPlus4 = 10;
constexpr byte kMinus2 = 11;
constexpr byte kMinus3 = 12;
constexpr byte kMinus4 = 13;
constexpr byte kMinus5OrLower = 14;  // -5 down to -15

// The codes of a single charge (+1 or -1).
constexpr bool IsSingleCharge(int code) { return code == kPlus1 || code == kMinus1; }
// The codes of a multiple charge (+2 .. -5 and lower).
constexpr bool IsMultipleCharge(int code) { return code >= kPlus2 && code <= kMinus5OrLower; }
// The charge a charge code stands for (0 for kNone and the explicit
// valences); kMinus5OrLower stands for -5 and below, which no other
// number holds: kUnknownCharge.
constexpr int kUnknownCharge = -100;
constexpr int ChargeOfCode(int code) {
    switch (code) {
        case kPlus1: return 1;
        case kMinus1: return -1;
        case kPlus2: return 2;
        case kPlus3: return 3;
        case kPlus4: return 4;
        case kMinus2: return -2;
        case kMinus3: return -3;
        case kMinus4: return -4;
        case kMinus5OrLower: return kUnknownCharge;
        default: return 0;
    }
}
// Any charge code, single or multiple (not an explicit valence).
constexpr bool IsCharge(int code) { return IsSingleCharge(code) || IsMultipleCharge(code); }
// The positive charge codes.
constexpr bool IsPositive(int code) { return code == kPlus1 || (code >= kPlus2 && code <= kPlus4); }
// The negative charge codes.
constexpr bool IsNegative(int code) { return code == kMinus1 || (code >= kMinus2 && code <= kMinus5OrLower); }

}  // namespace charge

// CationCentre: 0 no charged centre; an atom number; or this sentinel: a
// charge was read but the centre is still to be chosen.
constexpr byte kCationCentreUnchosen = 255;

// ---- AtomCipCode and AtomDoubleBondCode.  Writing a descriptor into a name
// raises the atom's code to its cited value, so that no other part of the
// name writes it again; the cited values are turned back before the second
// name style is assembled.
namespace stereo {

constexpr byte kNone = 0;
constexpr byte kCipS = 1;
constexpr byte kCipR = 2;
constexpr byte kCipSCited = 11;
constexpr byte kCipRCited = 22;
// On both atoms of a stereogenic double bond.
constexpr byte kDoubleBondZ = 10;
constexpr byte kDoubleBondE = 18;
constexpr byte kDoubleBondZCited = 100;
constexpr byte kDoubleBondECited = 180;

// AtomStereoUnits, bits: what an atom could carry, drawn or not, as the
// stereo answer tells it: a stereocentre, an end of a stereogenic double bond.
constexpr byte kUnitCentre = 1;
constexpr byte kUnitDoubleBond = 2;
// A centre whose configuration the drawing gives but which the stereo
// library could not label: the name cannot cite it (note 1).
constexpr byte kUnitDrawnCentreOpen = 4;

constexpr bool IsDoubleBondDescriptor(long code) { return code == kDoubleBondZ || code == kDoubleBondE; }
// A Z or E code, cited or not.
constexpr bool IsDoubleBondStereo(long code) {
    return IsDoubleBondDescriptor(code) || code == kDoubleBondZCited || code == kDoubleBondECited;
}
constexpr bool IsCipDescriptor(long code) { return code == kCipS || code == kCipR; }
// An R or S code, cited or not.
constexpr bool IsCipStereo(long code) { return IsCipDescriptor(code) || code == kCipSCited || code == kCipRCited; }

}  // namespace stereo

}  // namespace lexorin
