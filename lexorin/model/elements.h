// Elements by name.  An atom's element is its atomic number; these are the
// ones the naming rules single out.
#pragma once

#include "common/elements.h"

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

// How a charge moves an element's valence: on N, O, F and their heavier
// kin a positive charge adds a bond and a negative one takes one away (N+ 4,
// O- 1); on B, Al, the metals of groups 1, 2 and 12 the other way round
// (B- 4, Na+ 0); on H, C and its kin any charge takes a bond away (C+ and C-
// 3, H+ 0).
enum class ChargeShift { kRaises, kLowers, kLowersEitherWay };

// How the naming rules weigh an element's valence: whether a name may cite
// it as a lambda valence (the standard valence plus 2, 4, ... up to the
// highest valence of common/elements.h) and how a charge moves it.  The
// standard valence itself is that of common/elements.h.
struct ElementValences {
    int element;
    bool citesLambda;
    ChargeShift shift;
};

// The elements that have a standard valence in a name; every other element
// (a metal of several valences) has none of its own.
constexpr ElementValences kElementValences[] = {
    {kHydrogen, false, ChargeShift::kLowersEitherWay},
    {kLithium, false, ChargeShift::kLowers},
    {kBeryllium, false, ChargeShift::kLowers},
    {kBoron, false, ChargeShift::kLowers},
    {kCarbon, false, ChargeShift::kLowersEitherWay},
    {kNitrogen, false, ChargeShift::kRaises},
    {kOxygen, false, ChargeShift::kRaises},
    {kFluorine, false, ChargeShift::kRaises},
    {kSodium, false, ChargeShift::kLowers},
    {kMagnesium, false, ChargeShift::kLowers},
    {kAluminium, false, ChargeShift::kLowers},
    {kSilicon, false, ChargeShift::kLowersEitherWay},
    {kPhosphorus, true, ChargeShift::kRaises},
    {kSulfur, true, ChargeShift::kRaises},
    {kChlorine, true, ChargeShift::kRaises},
    {kPotassium, false, ChargeShift::kLowers},
    {kCalcium, false, ChargeShift::kLowers},
    {kZinc, false, ChargeShift::kLowers},
    {kGermanium, false, ChargeShift::kLowersEitherWay},
    {kArsenic, true, ChargeShift::kRaises},
    {kSelenium, true, ChargeShift::kRaises},
    {kBromine, true, ChargeShift::kRaises},
    {kRubidium, false, ChargeShift::kLowers},
    {kStrontium, false, ChargeShift::kLowers},
    {kTin, false, ChargeShift::kLowersEitherWay},
    {kAntimony, true, ChargeShift::kRaises},
    {kTellurium, true, ChargeShift::kRaises},
    {kIodine, true, ChargeShift::kRaises},
    {kCaesium, false, ChargeShift::kLowers},
    {kBarium, false, ChargeShift::kLowers},
    {kMercury, false, ChargeShift::kLowers},
    {kLead, false, ChargeShift::kLowersEitherWay},
    {kBismuth, true, ChargeShift::kRaises},
};

// The valences of element e; nullptr when it has no standard valence.
constexpr const ElementValences* ValencesOf(int e) {
    for (const ElementValences& v : kElementValences)
        if (v.element == e) return &v;
    return nullptr;
}

// The standard valence of an element: 0 for an element that has none of its
// own (a metal of several valences).
constexpr int StandardValence(int e) {
    return ValencesOf(e) ? common::elements::StandardValence(e) : 0;
}

// The highest lambda valence a name may cite for element e; 0 when the name
// never cites its valence.
constexpr int HighestLambda(int e) {
    const ElementValences* v = ValencesOf(e);
    return v && v->citesLambda ? common::elements::HighestValence(e) : 0;
}

// An element whose valence a name may cite as a lambda valence (P, As, Sb,
// Bi; S, Se, Te; Cl, Br, I): its uncharged atoms take their valence from
// their bonds.
constexpr bool IsLambdaElement(int e) {
    return HighestLambda(e) > 0;
}

// The explicit (lambda) valence of an uncharged atom of a lambda element
// whose bond orders (its hydrogen atoms counted) sum to s: 0 while s is at
// most the standard valence, else s raised to the next valence of the
// standard valence's parity (S with three bonds is lambda4, P with four
// lambda5), and s itself past the highest lambda valence; 0 for every other
// element.
constexpr int ExplicitValence(int e, int s) {
    const int highest = HighestLambda(e), standard = StandardValence(e);
    if (highest == 0 || s <= standard) return 0;
    const int raised = s + (s - standard) % 2;
    return raised > highest ? s : raised;
}

// The valence of an atom of element e that carries charge q (0 when q is
// 0: the standard valence); -1 when the element has no standard valence or
// the charge leaves it none.
constexpr int ChargedValence(int e, int q) {
    const ElementValences* v = ValencesOf(e);
    if (!v) return -1;
    int valence = StandardValence(e);
    switch (v->shift) {
        case ChargeShift::kRaises: valence += q; break;
        case ChargeShift::kLowers: valence -= q; break;
        case ChargeShift::kLowersEitherWay: valence -= q < 0 ? -q : q; break;
    }
    return valence >= 0 ? valence : -1;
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

namespace lexorin {

// True when an atom of this element and AtomValence code (the charge or
// explicit valence of lexorin/model/atom_codes.h) may have this many single,
// double and triple bonds.
bool BondPatternAllowed(int element, int code, int singles, int doubles, int triples);

}  // namespace lexorin
