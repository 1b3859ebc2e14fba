// Elements by name.  An atom's element is its atomic number; these are the
// ones the naming rules single out.
#pragma once

namespace lexorin::element {

constexpr int kNone = 0;
constexpr int kHydrogen = 1;
constexpr int kHelium = 2;
constexpr int kLithium = 3;
constexpr int kBeryllium = 4;
constexpr int kBoron = 5;
constexpr int kCarbon = 6;
constexpr int kNitrogen = 7;
constexpr int kOxygen = 8;
constexpr int kFluorine = 9;
constexpr int kSodium = 11;
constexpr int kMagnesium = 12;
constexpr int kAluminium = 13;
constexpr int kSilicon = 14;
constexpr int kPhosphorus = 15;
constexpr int kSulfur = 16;
constexpr int kChlorine = 17;
constexpr int kPotassium = 19;
constexpr int kCalcium = 20;
constexpr int kZinc = 30;
constexpr int kGermanium = 32;
constexpr int kArsenic = 33;
constexpr int kSelenium = 34;
constexpr int kBromine = 35;
constexpr int kRubidium = 37;
constexpr int kStrontium = 38;
constexpr int kSilver = 47;
constexpr int kTin = 50;
constexpr int kAntimony = 51;
constexpr int kTellurium = 52;
constexpr int kIodine = 53;
constexpr int kCaesium = 55;
constexpr int kBarium = 56;
constexpr int kPlatinum = 78;
constexpr int kMercury = 80;
constexpr int kLead = 82;
constexpr int kBismuth = 83;
constexpr int kPlutonium = 94;        // the last element a structure may hold

constexpr bool IsChalcogen(int e) { return e == kOxygen || e == kSulfur || e == kSelenium || e == kTellurium; }
constexpr bool IsHalogen(int e) { return e == kFluorine || e == kChlorine || e == kBromine || e == kIodine; }

// The standard valence of an element, as a molfile's valence field may state
// it: 0 for an element that has none of its own (a metal of several
// valences).
constexpr int StandardValence(int e) {
    switch (e) {
        case kHydrogen: case kFluorine: case kChlorine: case kBromine: case kIodine:
        case kLithium: case kSodium: case kPotassium: case kRubidium: case kCaesium:
            return 1;
        case kOxygen: case kSulfur: case kSelenium: case kTellurium: case kMercury: case kZinc:
        case kBeryllium: case kMagnesium: case kCalcium: case kStrontium: case kBarium:
            return 2;
        case kBoron: case kNitrogen: case kPhosphorus: case kArsenic: case kAntimony: case kBismuth:
        case kAluminium:
            return 3;
        case kCarbon: case kSilicon: case kGermanium: case kTin: case kLead:
            return 4;
        default:
            return 0;
    }
}

// The elements an organic component may hold; any other atom puts the
// structure out of the organic range.
constexpr bool IsOrganicRangeElement(int e) {
    switch (e) {
        case kHydrogen: case kBoron: case kCarbon: case kNitrogen: case kOxygen: case kFluorine: case kSilicon:
        case kPhosphorus: case kSulfur: case kChlorine: case kGermanium: case kArsenic: case kSelenium:
        case kBromine: case kTin: case kAntimony: case kTellurium: case kIodine: case kMercury: case kLead:
        case kBismuth:
            return true;
        default:
            return false;
    }
}

}  // namespace lexorin::element
