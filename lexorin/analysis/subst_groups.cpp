// Characteristic groups entered from the parent side: the dispatcher that
// picks the group record holding the entry atom, the double-bond move of the
// amidine-like groups, the routing to the family handlers and the names of the
// ester-like groups.
//
// The family handlers that split a group into several prefixes (sulfonyl,
// phosphoryl, carbamic, amide, ureido, oxime families and the chalcogen chain
// handler) are not in this version: a group routed to one of them keeps its
// record as perceived.
#include <initializer_list>

#include "lexorin/analysis/nametree.h"

namespace lexorin {

namespace {

bool CodeIn(int code, std::initializer_list<int> ranges) {
    const int* p = ranges.begin();
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2)
        if (code >= p[i] && code <= p[i + 1]) return true;
    return false;
}

int Element(int a) { return InModel(a) ? St().AtomElement[a] : 0; }
bool IsChalcogen(int a) {
    int e = Element(a);
    return e == 8 || e == 16 || e == 34 || e == 52;
}

bool Qualifies(const GroupRecord& g) {
    const int c = g.Code;
    if (CodeIn(c, {1, 26, 42, 122, 144, 147, 149, 155, 157, 171}) && g.Variant >= 2 && g.Variant <= 4) return true;
    if (CodeIn(c, {23, 25, 55, 64, 71, 74, 80, 83, 88, 88, 90, 90, 102, 103, 108, 109, 114, 115, 122, 122, 127, 127,
                   148, 148, 156, 165, 184, 184, 186, 186, 188, 188, 190, 190, 197, 197}))
        return true;
    return (c == 175 && g.Atoms.size() > 2) || (c == 179 && g.Atoms.size() > 1);
}

bool Contains(const GroupRecord& g, int a) {
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (g.Atoms[k] == a) return true;
    return false;
}

// Some atom of the group other than `except` has bond value 2 to `atom`.
bool DoubleBondFromGroup(const GroupRecord& g, int atom, int except) {
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (g.Atoms[k] != except && BondValue(g.Atoms[k], atom) == 2) return true;
    return false;
}

// Code 148 and 156: a double bond from the group carbon to the entry atom moves
// to the group nitrogen.  Returns the doubly-bonded flag.
bool MoveAmidineDoubleBond(const GroupRecord& g, int entry) {
    int carbon = 0, nitrogen = 0;
    bool doubly = false;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        int a = g.Atoms[k];
        if (Element(a) == 6 && BondValue(a, entry) == 2) { carbon = a; doubly = true; }
        if (Element(a) == 7 && a != entry) nitrogen = a;
    }
    if (doubly && nitrogen && g.LinkAtomCount < 3 &&
        (g.LinkAtomCount != 2 || !DoubleBondFromGroup(g, nitrogen, carbon))) {
        Bond(carbon, entry) = Bond(entry, carbon) = 1;
        Bond(nitrogen, carbon) = Bond(carbon, nitrogen) = 2;
        doubly = false;
    }
    return doubly;
}

// The ester-like groups: only the name changes.  Returns true when the walk
// goes on after this record (code 43 without a single bond to an oxygen).
bool EsterLikeName(GroupRecord& g, int entry) {
    const bool many = g.LinkAtomCount > 1;
    const int e = Element(entry);
    const char* name = nullptr;
    auto pick = [&](const char* manyLinks, const char* fewLinks) { name = many ? manyLinks : fewLinks; };
    switch (g.Code) {
        case 42: pick("%\xFCoxycarbonyloxy", nullptr); break;
        case 43: {
            bool toOxygen = false;
            for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
                if (Element(g.Atoms[k]) == 8 && BondValue(g.Atoms[k], entry) == 1) toOxygen = true;
            if (toOxygen) pick("%\xFCoxycarbonylperoxy", "%\xFC" "carboxyperoxy");
            else pick("%\xFCperoxycarbonyloxy", nullptr);
            if (name) g.Text.assign(name);
            return !toOxygen;
        }
        case 44: pick("%\xFCperoxycarbonylperoxy", nullptr); break;
        case 45:
            if (e == 8) pick("%\xFCsulfanylcarbonyloxy", nullptr);
            else if (e == 16) pick("%\xFCoxycarbonylsulfanyl", "%\xFC" "carboxysulfanyl");
            break;
        case 46:
            if (e == 8) pick("%\xFCsulfanylcarbonylperoxy", nullptr);
            else if (e == 16) pick("%\xFCperoxycarbonylsulfanyl", "%\xFChydroperoxycarbonylsulfanyl");
            break;
        case 47: pick("%\xFCsulfanylcarbonylsulfanyl", nullptr); break;
        case 48:
            if (e == 8) pick("%\xFCselanylcarbonyloxy", nullptr);
            else if (e == 34) pick("%\xFCoxycarbonylselanyl", "%\xFC" "carboxyselanyl");
            break;
        case 49:
            if (e == 8) pick("%\xFCtellanylcarbonyloxy", nullptr);
            else if (e == 52) pick("%\xFCoxycarbonyltellanyl", "%\xFC" "carboxytellanyl");
            break;
        case 50: pick("%\xFCoxythiocarbonyloxy", nullptr); break;
        case 51:
            if (e == 8) pick("%\xFCsulfanylthiocarboxyoxy", nullptr);
            else if (e == 16) pick("%\xFCoxythiocarbonylsulfanyl", "%\xFCthiocarboxysulfanyl");
            break;
        case 52: pick("%\xFCsulfanylthiocarbonylsulfanyl", nullptr); break;
        case 53: pick("%\xFCoxyselenocarbonyloxy", nullptr); break;
        case 54: pick("%\xFCoxytellurocarbonyloxy", nullptr); break;
        case 65: pick("%\xFCoxysulfonyloxy", nullptr); break;
        case 66:
            if (e == 8) pick("%\xFCsulfanylsulfonyloxy", nullptr);
            else if (e == 16) pick("%\xFCoxysulfonylsulfanyl", "%\xFCsulfosulfanyl");
            break;
        case 75: pick("%\xFCoxysulfinyloxy", nullptr); break;
        default: break;
    }
    if (name) g.Text.assign(name);
    return false;
}

// Handles one record; true when the walk goes on to the next record.
bool HandleGroup(GroupRecord& g, int entry) {
    const int c = g.Code;
    if (c == 148 || c == 156) MoveAmidineDoubleBond(g, entry);
    const bool chainRoute = (CodeIn(c, {1, 7, 144, 148, 166, 169}) && Element(entry) != 6) ||
                            (CodeIn(c, {8, 11}) && IsChalcogen(entry));
    if (chainRoute) return false;  // the chalcogen chain handler is not in this version
    if (CodeIn(c, {42, 54, 65, 66, 75, 75})) return EsterLikeName(g, entry);
    return false;  // the other family handlers are not in this version
}

}  // namespace

void PerceiveSubstituentGroups(int entry, int /*previous*/, GroupRecord*& groups, AtomSet& /*f1*/, AtomSet& /*c*/) {
    for (GroupRecord* g = groups; g; g = g->next) {
        if (!Qualifies(*g) || !Contains(*g, entry)) continue;
        if (!HandleGroup(*g, entry)) return;
    }
}

}  // namespace lexorin
