// Structure edits and input checks on the molecule model: atom removal with
// renumbering, the element and charge checks, the unsupported-group check and
// the cationic ending of ring names.
#include "lexorin/model/checks.h"
#include "lexorin/model/locants.h"

#include <cstring>

#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/elements.h"

namespace lexorin {

int BondOrderSum(int a) {
    if (!InModel(a)) return 0;
    const byte* row = BondRow(a);
    int sum = 0;
    const int n = ModelAtoms();
    for (int b = NextBondColumn(row, 1, n); b <= n; b = NextBondColumn(row, b + 1, n)) {
        const byte c = row[b - 1];
        if (c == Cell(BondCell::kDouble) || c == Cell(BondCell::kHiddenDouble)) sum += 2;
        else if (c == Cell(BondCell::kTriple)) sum += 3;
        else sum += 1;
    }
    return sum;
}

void RemoveAtoms(const AtomSet& remove) {
    NamingState& s = St();
    const int n = s.AtomCount <= kMaxAtoms ? s.AtomCount : kMaxAtoms;

    // The atoms that stay, in order: each records its number before, and
    // each number before its new one (0 for an atom removed).  Hydrogen
    // counts of the atoms that stay, in their new numbering: the counts of
    // earlier removals move with their atoms, and the hydrogen atoms
    // removed now are added.
    byte keep[kMaxAtoms + 1] = {};
    byte renumbered[kMaxAtoms + 1] = {};
    byte hydrogens[kMaxAtoms + 2] = {};
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        if (s.AtomElement[i] == element::kHydrogen || remove.has(static_cast<unsigned>(i))) continue;
        ++k;
        keep[k] = static_cast<byte>(i);
        renumbered[i] = static_cast<byte>(k);
        hydrogens[k] = s.AtomHCount[i];
        const byte* row = BondRow(i);
        for (int j = NextBondColumn(row, 1, n); j <= n; j = NextBondColumn(row, j + 1, n))
            if (j != i && s.AtomElement[j] == element::kHydrogen) ++hydrogens[k];
    }
    const int kept = k;
    for (int i = 1; i <= kMaxAtoms; ++i) s.AtomHCount[i] = hydrogens[i];
    for (int i = 1; i <= kept; ++i) s.AtomLocantIndex[i] = keep[i];
    // Past the atoms that stay no atom has a number from the input.
    for (int i = kept + 1; i <= kMaxAtoms; ++i) s.AtomLocantIndex[i] = 0;

    // The atoms that stay keep their numbers when they come first (a
    // molfile that draws its hydrogen atoms after the others): only what
    // lies past them is cleared.
    const bool inPlace = kept == 0 || keep[kept] == kept;
    // In place, as an atom's new number is never above its old one: entry i
    // is written from entry keep[i] >= i, which no earlier step has written.
    byte* arrays[] = {s.AtomElement, s.AtomValence, s.AtomCharge, s.AtomCipCode, s.AtomDoubleBondCode,
                      s.AtomStereoUnits};
    for (byte* a : arrays) {
        if (!inPlace)
            for (int i = 1; i <= kept; ++i) a[i] = a[keep[i]];
        std::memset(a + kept + 1, 0, static_cast<std::size_t>(kMaxAtoms - kept));
    }
    // The rows of the atoms that stay, moved up in their new order and
    // their bonds to the new columns; the rows and columns after them
    // cleared.  Row i is written from row keep[i] >= i, which no earlier
    // step has written, taken aside first as it may be row i itself.
    for (int i = 1; i <= kept; ++i) {
        if (inPlace) {
            std::memset(BondRow(i) + kept, 0, static_cast<std::size_t>(kMaxAtoms - kept));
            continue;
        }
        byte from[kMaxAtoms];
        std::memcpy(from, BondRow(keep[i]), static_cast<std::size_t>(n));
        byte* row = BondRow(i);
        std::memset(row, 0, kMaxAtoms);
        for (int j = NextBondColumn(from, 1, n); j <= n; j = NextBondColumn(from, j + 1, n))
            if (renumbered[j]) row[renumbered[j] - 1] = from[j - 1];
    }
    for (int i = kept + 1; i <= kMaxAtoms; ++i) std::memset(BondRow(i), 0, kMaxAtoms);
    s.AtomCount = static_cast<byte>(kept);
}

void CarryInputNumbers(const AtomBytes& before) {
    NamingState& s = St();
    for (int k = 1; k <= s.AtomCount && k <= kMaxAtoms; ++k) {
        const byte former = s.AtomLocantIndex[k];
        if (former >= 1 && former <= kMaxAtoms && before[former] != 0) s.AtomLocantIndex[k] = before[former];
    }
}

void CheckAtomsAndCharges() {
    NamingState& s = St();
    int single = 0;
    for (int i = 1; i <= s.AtomCount && i <= kMaxAtoms; ++i) {
        if (!element::IsOrganicRangeElement(s.AtomElement[i])) {
            Fail(kErrNotOrganic);
            break;
        }
        if (s.AtomCharge[i] > charge::kMinus1) {  // more than a single charge
            Fail(kErrChargesTooComplex);
            break;
        }
        if (charge::IsSingleCharge(s.AtomValence[i])) ++single;
    }
    if ((s.ComponentFlagA || s.ComponentFlagB) && single == 0) s.CationCentre = 0;
}

namespace {

// Whether an atom of element e with charge code can be the centre of such
// pairs, and how many O- atoms its charge pairs with.
bool OxideCentreCharge(int e, byte code, int& pairs) {
    if (code == charge::kPlus1) pairs = 1;
    else if (code == charge::kPlus2 && e == element::kSulfur) pairs = 2;
    else return false;
    return e == element::kSulfur || e == element::kPhosphorus;
}

// The neutral valence is one the element has without a lambda of its own:
// 4 or 6 for sulfur (sulfoxide, sulfone), 5 for phosphorus (phosphoryl).
bool NeutralOxideValence(int e, int valence) {
    if (e == element::kSulfur) return valence == 4 || valence == 6;
    return e == element::kPhosphorus && valence == 5;
}

}  // namespace

void NeutraliseOxideChargePairs() {
    NamingState& s = St();
    if (s.CationCentre != kCationCentreUnchosen) return;
    const int n = s.AtomCount <= kMaxAtoms ? s.AtomCount : kMaxAtoms;
    for (int c = 1; c <= n; ++c) {
        const int e = s.AtomElement[c];
        int pairs = 0;
        if (s.AtomValence[c] != s.AtomCharge[c] || !OxideCentreCharge(e, s.AtomCharge[c], pairs)) continue;
        // The terminal O- atoms on single bonds, in atom order.
        int oxygens[2] = {}, found = 0;
        for (int o = 1; o <= n && found < pairs; ++o) {
            if (o == c || Bond(c, o) != Cell(BondCell::kSingle) || s.AtomElement[o] != element::kOxygen ||
                s.AtomCharge[o] != charge::kMinus1 || s.AtomValence[o] != charge::kMinus1 || s.AtomHCount[o] != 0 ||
                BondOrderSum(o) != 1)
                continue;
            oxygens[found++] = o;
        }
        if (found < pairs || !NeutralOxideValence(e, BondOrderSum(c) + s.AtomHCount[c] + pairs)) continue;
        for (int k = 0; k < pairs; ++k) {
            const int o = oxygens[k];
            Bond(c, o) = Bond(o, c) = Cell(BondCell::kDouble);
            s.AtomCharge[o] = s.AtomValence[o] = charge::kNone;
        }
        s.AtomCharge[c] = s.AtomValence[c] = charge::kNone;
    }
    for (int a = 1; a <= n; ++a)
        if (s.AtomCharge[a] != charge::kNone) return;
    s.CationCentre = 0;
}

bool CheckUnsupportedGroup(const GroupRecord& g) {
    NamingState& s = St();
    if (g.Variant != 2 || g.LinkAtomCount == 0) return false;
    bool found = false;
    const int links = g.LinkAtomCount <= kMaxLinkAtoms ? g.LinkAtomCount : kMaxLinkAtoms;
    for (int l = 1; l <= links; ++l) {
        const int link = g.LinkAtoms[l];
        if (link < 1 || link > s.AtomCount) continue;
        if (s.AtomElement[link] != element::kCarbon || s.RingAtomSet.has(static_cast<unsigned>(link))) continue;
        for (std::size_t p = 1; p <= g.Atoms.size(); ++p) {
            const int a = g.Atoms[p];
            if (a < 1 || a > s.AtomCount || !element::IsChalcogen(s.AtomElement[a]) || Bond(a, link) != 1) continue;
            for (int x = 1; x <= s.AtomCount; ++x) {
                const byte e = s.AtomElement[x];
                if (Bond(link, x) == 2 && (e == element::kNitrogen || element::IsChalcogen(e)) &&
                    !s.RingAtomSet.has(static_cast<unsigned>(x))) {
                    Fail(kErrUnknownGroup);
                    found = true;
                    break;
                }
            }
        }
    }
    return found;
}

void AppendCationEnding(const AtomSet& ring, PString<kMaxRingName>& name) {
    NamingState& s = St();
    const int centre = s.CationCentre;
    char pattern[4] = "000";
    int at = 0;
    int hetero = 0;
    for (int i = 1; i <= s.AtomCount && i <= kMaxAtoms; ++i) {
        if (!ring.has(static_cast<unsigned>(i))) continue;
        if (s.AtomElement[i] != element::kCarbon) ++hetero;
        if (at < 3 && centre >= 1 && centre <= kMaxAtoms && Bond(i, centre) != 0)
            pattern[at++] = static_cast<char>('0' + (Bond(i, centre) % 10));
    }
    const std::string p = pattern;
    const byte e = centre >= 1 && centre <= kMaxAtoms ? s.AtomElement[centre] : 0;
    std::string ending = "ium";
    switch (e) {
        case element::kBoron: case element::kOxygen: case element::kSilicon: case element::kSulfur:
        case element::kChlorine: case element::kGermanium: case element::kSelenium: case element::kBromine:
        case element::kTin: case element::kTellurium: case element::kIodine: case element::kLead:
            if (p == "210" || p == "120") ending = "ylium";
            break;
        case element::kNitrogen: case element::kPhosphorus: case element::kArsenic: case element::kAntimony:
        case element::kBismuth:
            // A centre of this group with a double and two single bonds in
            // its ring system stands at a fusion position with four bonds
            // (quinolizinium): "ium" names it; "ylium" would be read as a
            // hydride removed from a carbon of another tautomer.
            break;
        default:
            break;
    }
    PString<15> text;
    if (hetero > 1) {
        LocantText locant;
        itoch(centre, 0, s.SkeletonList, locant);
        text.assign("-");
        text.append(locant);
        text.append("-");
        text.append(ending);  // kept to 15 characters
    } else {
        text.assign(ending);
    }
    if (!name.empty() && name[name.size()] == 'e') name.resize(name.size() - 1);
    name.append(text);  // kept to 200 characters
}

void FreePathRecords(PathRecord*& list, PathRecord* keep) {
    for (PathRecord* p = list; p;) {
        PathRecord* next = p->next;
        if (p != keep) delete p;
        p = next;
    }
    if (keep) keep->next = nullptr;
    list = nullptr;
}

}  // namespace lexorin
