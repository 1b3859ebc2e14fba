// The bond patterns each element allows: how many single, double and
// triple bonds an atom of it may have with its charge or explicit valence.
#include <initializer_list>

#include "lexorin/model/atom_codes.h"
#include "lexorin/model/elements.h"

namespace lexorin {

using namespace element;

namespace {

bool In(int pattern, std::initializer_list<int> list) {
    for (int p : list)
        if (p == pattern) return true;
    return false;
}

}  // namespace

bool BondPatternAllowed(int element, int code, int singles, int doubles, int triples) {
    if (singles == 0 && doubles == 0 && triples == 0) return true;
    // A charged hydrogen atom has no bond: its charge would leave the
    // structure with the atom.
    if (element == kHydrogen) return !charge::IsCharge(code);
    if (element < kBoron || element > kBismuth) return true;
    if (singles > 9 || doubles > 9 || triples > 9) return false;  // no pattern holds ten bonds of one order
    const int p = singles * 100 + doubles * 10 + triples;
    if (code != charge::kNone && code != charge::kPlus1 && code != charge::kMinus1)
        return element != kFluorine || p == 100;
    switch (element) {
        case kCarbon: case kSilicon: case kGermanium: case kTin: case kLead:
            if (code == charge::kNone) return singles + 2 * doubles + 3 * triples <= StandardValence(element);
            if (code == charge::kPlus1) return In(p, {300, 200, 100, 110, 10, 500, 400});
            return In(p, {300, 200, 100, 110, 10, 1});
        case kNitrogen:
            // Four single bonds make an ammonium centre, which carries a
            // charge.
            if (code == charge::kNone) return In(p, {100, 200, 10, 300, 110, 1, 210, 20, 101, 120, 11, 310, 500});
            if (code == charge::kPlus1) return In(p, {100, 200, 10, 300, 110, 1, 400, 210, 20, 101});
            return In(p, {100, 200, 10});
        case kOxygen:
            if (code == charge::kNone) return In(p, {100, 200, 10});
            if (code == charge::kPlus1) return In(p, {100, 200, 10, 300, 110, 1});
            return p == 100;
        case kFluorine:
            return p == 100;
        case kSulfur: case kSelenium: case kTellurium:
            if (code == charge::kNone)
                return In(p, {100, 200, 10, 400, 210, 20, 300, 110, 1, 500, 310, 120, 101, 201, 600, 410, 220, 30, 301});
            if (code == charge::kPlus1) return In(p, {100, 200, 10, 400, 210, 20, 300, 110, 1, 500, 310, 120, 101, 201});
            return p == 100;
        case kPhosphorus: case kArsenic: case kAntimony: case kBismuth:
            if (In(p, {300, 200, 100, 110, 10, 1, 500, 310, 120, 201, 11, 400, 210, 20, 101})) return true;
            return code != charge::kNone && In(p, {600, 410, 301, 220, 111});
        case kChlorine: case kBromine: case kIodine:
            if (code == charge::kMinus1) return false;
            return In(p, {200, 100, 400, 300, 210, 110, 10, 600, 500, 410, 310, 220, 120, 20, 700, 510, 320, 130, 30});
        case kBoron:
            if (code == charge::kNone) return In(p, {200, 100, 300, 110, 10, 210, 310});
            if (code == charge::kPlus1) return In(p, {200, 100});
            return In(p, {200, 100, 300, 110, 10, 210, 20, 101, 1, 400});
        case kMercury:
            if (code == charge::kNone) return In(p, {100, 200, 10});
            if (code == charge::kPlus1) return p == 100;
            return In(p, {100, 200, 10, 300, 110});
        default:
            return true;
    }
}

}  // namespace lexorin
