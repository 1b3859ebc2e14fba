// Characteristic groups entered from the parent side: the dispatcher that
// picks the group record holding the entry atom, the double-bond move of the
// amidine-like groups, the routing to the family handlers and the names of the
// ester-like groups.
//
// The handlers of the nitrogen, chalcogen-H, amide, ureido and oxime families
// are not in this version: a group routed to one of them keeps its record as
// perceived.
#include <initializer_list>
#include <utility>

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

// The state of one call: the entry and previous atoms, the tree's group-atom
// and chain-atom sets and the doubly-bonded flag of the pre-step.
struct CallState {
    int entry = 0;
    int previous = 0;
    GroupRecord** groups = nullptr;
    AtomSet* f1 = nullptr;
    AtomSet* c = nullptr;
    bool doubly = false;
};

void ReleaseCarbon(CallState& cs, int a) {
    cs.f1->remove(a);
    cs.c->add(a);
}

GroupRecord WorkRecord() {
    GroupRecord r;
    r.LocantKind = 1;
    return r;
}

// Whether the attachment atom has a bonded atom other than the partner; the
// partner becomes that atom when it is a chalcogen, else 0.
bool FindNeighbourOfKind(int& partner, int attachment) {
    const int n = ModelAtoms();
    for (int j = 1; j <= n; ++j) {
        if (j == partner || BondValue(attachment, j) == 0) continue;
        partner = IsChalcogen(j) ? j : 0;
        return true;
    }
    return false;
}

const char* ChalcogenWord(int element, const char* o, const char* s, const char* se, const char* te) {
    switch (element) {
        case 8: return o;
        case 16: return s;
        case 34: return se;
        case 52: return te;
        default: return nullptr;
    }
}

// Groups entered at a chalcogen or at a non-carbon atom of a chain-like group:
// the part at the entry atom keeps the record, the rest goes to new records.
// Returns true when the walk goes on (ring case without a partner).
bool ChalcogenChainPrefix(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int att = g.AttachmentAtom;
    const bool viaChalcogen = IsChalcogen(att);
    const int linkBond = BondValue(entry, cs.previous);
    GroupRecord first = WorkRecord(), second = WorkRecord();
    int partner = 0, far = 0;
    PString<kMaxGroupAtoms> kept;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        const int b = BondValue(a, entry);
        if (b >= 1 && b <= 3) {
            if (Element(a) == 6) {
                first.Atoms.push_back(static_cast<byte>(a));
                if (viaChalcogen) partner = a;
                else ReleaseCarbon(cs, a);
            } else {
                kept.push_back(static_cast<byte>(a));
            }
        } else if (b == 0 && a != entry) {
            if (viaChalcogen) {
                first.Atoms.push_back(static_cast<byte>(a));
                if (Element(a) != 6) far = Element(a);
            } else if (Element(a) == 6) {
                ReleaseCarbon(cs, a);
            } else {
                if (first.Atoms.empty()) first.Atoms.push_back(static_cast<byte>(a));
                else first.Atoms[1] = static_cast<byte>(a);
            }
        }
    }
    kept.push_back(static_cast<byte>(entry));
    g.Atoms = kept;

    const int c = g.Code;
    if (c == 2 || c == 5) {
        g.Text.assign("%peroxy");
    } else if (CodeIn(c, {1, 1, 3, 4, 6, 11})) {
        if (const char* w = ChalcogenWord(Element(entry), "%oxy", "%\xFCsulfanyl", "%\xFCselanyl", "%\xFCtellanyl"))
            g.Text.assign(w);
    } else if (CodeIn(c, {144, 148})) {
        g.AuxAtom1 = g.AuxAtom2 = 0;
        if (linkBond == 1) g.Text.assign("amine!amino");
        else if (linkBond == 2) g.Text.assign("imine!imino");
    } else if (CodeIn(c, {166, 169})) {
        if (linkBond == 1) g.Text.assign(":hydrazino");
        else if (linkBond == 2) g.Text.assign(":hydrazono");
        if (entry == g.AuxAtom2) std::swap(g.AuxAtom1, g.AuxAtom2);
    }

    bool walkOn = false;
    if (!viaChalcogen) {
        first.Code = 0;
        first.Variant = 0;
        first.AuxAtom1 = first.AuxAtom2 = 0;
        first.AttachmentAtom = 255;
        first.LocantKind = 1;
        if (!first.Atoms.empty()) first.Atoms.resize(1);
        const int x = first.Atoms[1];
        if (const char* w = ChalcogenWord(Element(x), "%oxo", "%thioxo", "%selenoxo", "%telluroxo")) {
            first.Text.assign(w);
        } else if (Element(x) == 7) {
            first.Code = static_cast<byte>(c);
            first.Text.assign(c == 148 ? "%imioxo" : "%imioXo");
            if (g.LinkAtomCount > 1 && !cs.doubly) {
                first.AuxAtom1 = static_cast<byte>(x);
                if (St().RingAtomSet.has(att)) {
                    bool handled = false;
                    for (int j = 1; j <= ModelAtoms() && !handled; ++j) {
                        if (BondValue(x, j) != 1) continue;
                        handled = true;
                        Bond(att, j) = Bond(j, att) = 5;
                        Bond(x, j) = Bond(j, x) = 0;
                    }
                    walkOn = !handled;
                }
            }
        }
    } else {
        const bool r = FindNeighbourOfKind(partner, att);
        const int ae = Element(att);
        if (!r) {
            first.Atoms.push_back(static_cast<byte>(att));
            if (far == 8 && ae == 8) first.Text.assign("%carboxy");
            else if ((far == 8 && ae == 16) || (far == 16 && ae == 8)) first.Text.assign("%\xFCthiocarboxy");
            else if (far == 16 && ae == 16) first.Text.assign("%\xFC" "dithiocarboxy");
        } else {
            if (far == 8) first.Text.assign("%carbonyl");
            else if (far == 16) first.Text.assign("%\xFCthiocarbonyl");
            second.Atoms.push_back(static_cast<byte>(att));
            if (partner == 0) {
                if (const char* w = ChalcogenWord(ae, "%oxy", "%\xFCsulfanyl", "%\xFCselanyl", "%\xFCtellanyl"))
                    second.Text.assign(w);
            } else {
                second.Atoms.push_back(static_cast<byte>(partner));
                const int pe = Element(partner);
                if (ae == 8 && pe == 8) second.Text.assign("%peroxy");
                else if (ae == 8 && pe == 16) second.Text.assign("%\xFCsulfanyloxy");
                else if (ae == 16 && pe == 8) second.Text.assign("%\xFCoxysulfanyl");
                else if (ae == 16 && pe == 16) second.Text.assign("%\xFC" "disulfanyl");
            }
            AppendGroupRecord(*cs.groups, second);
        }
    }
    if (!CodeIn(c, {166, 169})) g.Code = 0;
    // A work record that the split left without atoms names nothing and is
    // not added to the list.
    if (!first.Atoms.empty()) AppendGroupRecord(*cs.groups, first);
    return walkOn;
}


// ---- Prefix helpers shared by the handlers ----

int NeighbourCount(int a) {
    int n = 0;
    for (int j = 1; j <= ModelAtoms(); ++j)
        if (BondValue(a, j) != 0) ++n;
    return n;
}

void ClearGroupSlot(GroupRecord& r) {
    r.Code = 0;
    r.Variant = 0;
    r.AuxAtom1 = r.AuxAtom2 = 0;
    r.AttachmentAtom = 255;
}

void SetFirstAtom(GroupRecord& r, int a) {
    if (r.Atoms.empty()) r.Atoms.push_back(static_cast<byte>(a));
    else r.Atoms[1] = static_cast<byte>(a);
}

// Names a one-atom record by its element and bonding.
void SimpleElementPrefix(GroupRecord& r, int previous) {
    if (r.Atoms.size() > 1) r.Atoms.resize(1);
    const int a = r.Atoms[1];
    const int n = NeighbourCount(a);
    switch (Element(a)) {
        case 9: r.Text.assign("%fluoro"); break;
        case 17: r.Text.assign("%chloro"); break;
        case 35: r.Text.assign("%bromo"); break;
        case 53: r.Text.assign("%iodo"); break;
        case 7: r.Text.assign(BondValue(a, previous) == 2 ? "%imino" : "%amino"); break;
        case 8:
            if (n == 1) r.Text.assign("%hydroxy");
            else if (n == 2) r.Text.assign("%oxy");
            break;
        case 16:
            if (n == 1) r.Text.assign("%mercapto");
            else if (n == 2) r.Text.assign("%sulfanyl");
            break;
        case 34: r.Text.assign("%selanyl"); break;
        case 52: r.Text.assign("%tellanyl"); break;
        default: break;
    }
}

// Puts the atom first in the first work record, names it and appends it.
void PrefixOneAtom(CallState& cs, GroupRecord& first, int a) {
    SetFirstAtom(first, a);
    SimpleElementPrefix(first, cs.previous);
    AppendGroupRecord(*cs.groups, first);
}

void PhosphorylPrefix(int doubly, int entry, PString<kMaxGroupText>& name) {
    if (const char* w = ChalcogenWord(Element(doubly), "%phosphoryl", "%thiophosphoryl", "%selenophosphoryl",
                                      "%tellurophosphoryl"))
        name.assign(w);
    if (const char* w = ChalcogenWord(Element(entry), "oxy", "sulfanyl", "selanyl", "tellanyl")) name.append(w);
}

void GroupCodePrefix(const GroupRecord& g, GroupRecord& target) {
    switch (g.Code) {
        case 93: case 104: case 110: target.Text.assign("%fluoro"); break;
        case 94: case 105: case 111: target.Text.assign("%chloro"); break;
        case 95: case 106: case 112: target.Text.assign("%bromo"); break;
        case 96: case 107: case 113: target.Text.assign("%iodo"); break;
        case 97: target.Text.assign("%cyanato"); break;
        case 98: target.Text.assign("%thiocyanato"); break;
        case 99: target.Text.assign("%azido"); break;
        case 100: target.Text.assign("%isocyanato"); break;
        case 101: target.Text.assign("%isothiocyanato"); break;
        case 102: case 108: case 114:
            target.Text.assign("%hydrazino");
            target.Code = g.Code;
            break;
        case 103: case 109: case 115: target.Text.assign("%amino"); break;
        default: break;
    }
}

// The amino (or hydrazino) part at the entry nitrogen.
void NitrogenPrefix(CallState& cs, GroupRecord& g) {
    int count = 0, last = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == 7) {
            ++count;
            if (g.Atoms[k] != cs.entry) last = g.Atoms[k];
        }
    const int linkBond = BondValue(cs.entry, cs.previous);
    if (count == 1) {
        g.Atoms.clear();
        g.Atoms.push_back(static_cast<byte>(cs.entry));
        g.Code = g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
        if (linkBond == 1) g.Text.assign("amine!amino");
        else if (linkBond == 2) g.Text.assign("imine!imino");
    } else if (count == 2) {
        g.Atoms.clear();
        g.Atoms.push_back(static_cast<byte>(cs.entry));
        g.Atoms.push_back(static_cast<byte>(last));
        if (linkBond == 1) g.Text.assign(":hydrazino");
        else if (linkBond == 2) g.Text.assign(":hydrazono");
    }
}

int LastOfElement(const GroupRecord& g, int element) {
    int a = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element) a = g.Atoms[k];
    return a;
}

int LastDoublyBondedTo(const GroupRecord& g, int p) {
    int a = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (BondValue(g.Atoms[k], p) == 2) a = g.Atoms[k];
    return a;
}

void SetAtoms(GroupRecord& g, std::initializer_list<int> atoms) {
    g.Atoms.clear();
    for (int a : atoms) g.Atoms.push_back(static_cast<byte>(a));
}

// ---- Sulfur and phosphorus acid groups ----

void SulfonylFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (BondValue(g.Atoms[k], entry) == 2) return;
    GroupRecord first = WorkRecord();
    first.Atoms.clear();
    ClearGroupSlot(first);
    if (g.Code == 14) {
        int partner = 0;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (BondValue(g.Atoms[k], entry) == 1) partner = g.Atoms[k];
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (g.Atoms[k] != entry && g.Atoms[k] != partner) first.Atoms.push_back(g.Atoms[k]);
        g.Text.assign("%peroxy");
        SetAtoms(g, {entry, partner});
    } else {
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (g.Atoms[k] != entry) first.Atoms.push_back(g.Atoms[k]);
        SetAtoms(g, {entry});
        if (Element(entry) == 8) g.Text.assign("%oxy");
        else if (Element(entry) == 16) g.Text.assign("%\xFCsulfanyl");
    }
    switch (g.Code) {
        case 12: case 13: case 14: first.Text.assign("#\xFCsulfonyl"); break;
        case 15:
            if (Element(entry) == 8) first.Text.assign("#\xFCthiosulfonyl");
            else if (Element(entry) == 16) first.Text.assign("#\xFCsulfonyl");
            break;
        case 16: first.Text.assign("#\xFCsulfinyl"); break;
        case 17: first.Text.assign("#\xFCseleninyl"); break;
        case 18: first.Text.assign("#\xFCtellurinyl"); break;
        default: break;
    }
    g.Code = g.Variant = 0;
    AppendGroupRecord(*cs.groups, first);
}

void PhosphorylFamily(CallState& cs, GroupRecord& g) {
    if (g.LinkAtomCount == 0) return;
    const int entry = cs.entry;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    const int p = LastOfElement(g, 15);
    const int x = LastDoublyBondedTo(g, p);
    const PString<kMaxGroupAtoms> atoms = g.Atoms;
    for (std::size_t k = 1; k <= atoms.size(); ++k)
        if (atoms[k] != x && atoms[k] != p && atoms[k] != entry) PrefixOneAtom(cs, first, atoms[k]);
    if (IsChalcogen(entry)) {
        SetAtoms(g, {x, p, entry});
        if (Element(x) == 8) g.Text.assign("%phosphinoyl");
        else if (Element(x) == 16) g.Text.assign("%phosphinothioyl");
        if (Element(entry) == 8) g.Text.append("oxy");
        else if (Element(entry) == 16) g.Text.append("sulfanyl");
    } else {
        SetAtoms(g, {x, p});
        const bool phosphoryl = g.Code >= 19 && g.Code <= 22;
        if (Element(x) == 8) g.Text.assign(phosphoryl ? "%phosphoryl" : "%phosphinoyl");
        else if (Element(x) == 16) g.Text.assign(phosphoryl ? "%thiophosphoryl" : "%phosphinothioyl");
    }
    g.AuxAtom1 = g.AuxAtom2 = 0;
    g.Code = g.Variant = 0;
}

void CarbamicFamily(CallState& cs, GroupRecord& g) {
    if (Element(cs.entry) != 7) return;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    const int c = g.Code;
    int centre = 0;
    if (c >= 55 && c <= 64) {
        centre = LastOfElement(g, 6);
    } else {
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int a = g.Atoms[k];
            if (Element(a) != 16) continue;
            for (std::size_t m = 1; m <= g.Atoms.size(); ++m)
                if (Element(g.Atoms[m]) == 7 && BondValue(a, g.Atoms[m]) == 1) { centre = a; break; }
        }
    }
    int single = 0, double1 = 0, double2 = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (!IsChalcogen(a)) continue;
        const int b = BondValue(a, centre);
        if (b == 1) single = a;
        else if (b == 2) {
            if (!double1) double1 = a;
            else double2 = a;
        }
    }
    if (g.Variant == 0) {
        SetAtoms(first, {centre, single, double1});
        if (double2) first.Atoms.push_back(static_cast<byte>(double2));
        const char* name = nullptr;
        switch (c) {
            case 55: case 56: name = "%carboxy"; break;
            case 57: case 58: name = "%thiocarboxy"; break;
            case 59: case 60: name = "%selenocarboxy"; break;
            case 61: case 62: name = "%tellurocarboxy"; break;
            case 63: case 64: name = "%dithiocarboxy"; break;
            case 71: case 72: name = "%sulfo"; break;
            case 73: case 74: name = "%thiosulfo"; break;
            case 80: case 81: name = "%sulfino"; break;
            case 82: case 83: name = "%thiosulfino"; break;
            default: break;
        }
        if (name) first.Text.assign(name);
        AppendGroupRecord(*cs.groups, first);
    } else {
        GroupRecord second = first;
        SetFirstAtom(first, single);
        SimpleElementPrefix(first, cs.previous);
        if (const char* w = ChalcogenWord(Element(double1), "%carbonyl", "%thiocarbonyl", "%selenocarbonyl",
                                          "%tellurocarbonyl"))
            second.Text.assign(w);
        SetAtoms(second, {centre, double1});
        if (c >= 71 && c <= 74) {
            second.Atoms.push_back(static_cast<byte>(double2));
            second.Text.assign("%sulfonyl");
        } else if (c >= 80 && c <= 83) {
            second.Text.assign("%sulfinyl");
        }
        AppendGroupRecord(*cs.groups, second);
        AppendGroupRecord(*cs.groups, first);
    }
    NitrogenPrefix(cs, g);
}

void PhosphonoEsterFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int e = Element(entry);
    if (g.LinkAtomCount == 1) {
        const char* name = nullptr;
        switch (g.Code) {
            case 84: name = "%\xFCphosphonooxy"; break;
            case 85: name = e == 8 ? "%\xFCthiophosphonooxy" : e == 16 ? "%\xFCphosphonosulfanyl" : nullptr; break;
            case 86: name = e == 8 ? "%\xFCselenophosphonooxy" : e == 34 ? "%\xFCphosphonoselanyl" : nullptr; break;
            case 87: name = e == 8 ? "%\xFCtellurophosphonooxy" : e == 52 ? "%\xFCphosphonotellanyl" : nullptr; break;
            case 89: name = e == 8 ? "%\xFC" "dithiophosphonooxy" : e == 16 ? "%\xFCthiophosphonosulfanyl" : nullptr; break;
            case 91: name = e == 8 ? "%\xFCtrithiophosphonooxy" : e == 16 ? "%dithiophosphonosulfanyl" : nullptr; break;
            case 92: name = "%\xFCtrithiophosphonosulfanyl"; break;
            default: break;
        }
        if (name) g.Text.assign(name);
        return;
    }
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    GroupRecord second = first;
    const int p = LastOfElement(g, 15);
    const int x = LastDoublyBondedTo(g, p);
    int a1 = 0, a2 = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (a != x && a != p && a != entry) a1 = a;
    }
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (a != x && a != p && a != entry && a != a1) a2 = a;
    }
    SetFirstAtom(first, a1);
    SimpleElementPrefix(first, cs.previous);
    AppendGroupRecord(*cs.groups, first);
    SetFirstAtom(second, a2);
    SimpleElementPrefix(second, cs.previous);
    AppendGroupRecord(*cs.groups, second);
    SetAtoms(g, {p, x, entry});
    PhosphorylPrefix(x, entry, g.Text);
}

void PhosphorimidoylFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    const int p = LastOfElement(g, 15);
    const PString<kMaxGroupAtoms> atoms = g.Atoms;
    if (IsChalcogen(entry)) {
        const int n = LastOfElement(g, 7);
        for (std::size_t k = 1; k <= atoms.size(); ++k)
            if (atoms[k] != n && atoms[k] != p && atoms[k] != entry) PrefixOneAtom(cs, first, atoms[k]);
        SetAtoms(g, {p, n, entry});
        g.AuxAtom1 = static_cast<byte>(n);
        g.AuxAtom2 = static_cast<byte>(p);
        if (Element(entry) == 8) g.Text.assign("%phosphorimidoyloxy");
        else if (Element(entry) == 16) g.Text.assign("%phosphorimidoylsulfanyl");
    } else {
        for (std::size_t k = 1; k <= atoms.size(); ++k)
            if (atoms[k] != p && atoms[k] != entry) PrefixOneAtom(cs, first, atoms[k]);
        SetAtoms(g, {p, entry});
        g.Text.assign("\x25\xE0\x1F\x35\x22-phosphanylideneamino");
        g.Code = g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
    }
}

void PhosphoricHalideFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    const int p = LastOfElement(g, 15);
    const int x = LastDoublyBondedTo(g, p);
    if (IsChalcogen(entry)) {
        GroupRecord second = first;
        int hydroxy = 0;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int a = g.Atoms[k];
            if (a == x || a == p || a == entry || !IsChalcogen(a) || BondValue(a, p) != 1) continue;
            int inGroup = 0;
            for (std::size_t m = 1; m <= g.Atoms.size(); ++m)
                if (BondValue(a, g.Atoms[m]) != 0) ++inGroup;
            if (inGroup == 1) hydroxy = a;
        }
        if (hydroxy) SetFirstAtom(first, hydroxy);
        SimpleElementPrefix(first, cs.previous);
        AppendGroupRecord(*cs.groups, first);
        second.Atoms.clear();
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int a = g.Atoms[k];
            if (a != x && a != p && a != entry && a != hydroxy) second.Atoms.push_back(static_cast<byte>(a));
        }
        GroupCodePrefix(g, second);
        AppendGroupRecord(*cs.groups, second);
        SetAtoms(g, {p, x, entry});
        PhosphorylPrefix(x, entry, g.Text);
        g.Code = 0;
        g.AuxAtom1 = 0;
        return;
    }
    if (g.Variant == 0) {
        first.Atoms.clear();
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (Element(g.Atoms[k]) != 7) first.Atoms.push_back(g.Atoms[k]);
        switch (g.Code) {
            case 102: case 103: first.Text.assign("%phosphono"); break;
            case 108: case 109: first.Text.assign("%\xFCthiophosphono"); break;
            case 114: case 115: first.Text.assign("%\xFC" "dithiophosphono"); break;
            default: break;
        }
        AppendGroupRecord(*cs.groups, first);
    } else {
        GroupRecord second = first;
        SetAtoms(second, {p, x});
        if (Element(x) == 8) second.Text.assign("%phosphoryl");
        else if (Element(x) == 16) second.Text.assign("%thiophosphoryl");
        AppendGroupRecord(*cs.groups, second);
        const PString<kMaxGroupAtoms> atoms = g.Atoms;
        for (std::size_t k = 1; k <= atoms.size(); ++k)
            if (atoms[k] != x && atoms[k] != p && Element(atoms[k]) != 7) PrefixOneAtom(cs, first, atoms[k]);
    }
    NitrogenPrefix(cs, g);
}

void PhosphanylFamily(CallState& cs, GroupRecord& g) {
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    const int p = LastOfElement(g, 15);
    const PString<kMaxGroupAtoms> atoms = g.Atoms;
    for (std::size_t k = 1; k <= atoms.size(); ++k)
        if (atoms[k] != p) PrefixOneAtom(cs, first, atoms[k]);
    SetAtoms(g, {p});
    g.Text.assign("%phosphanyl");
    g.AuxAtom1 = 0;
    g.Code = g.Variant = 0;
}

// Handles one record; true when the walk goes on to the next record.
bool HandleGroup(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int c = g.Code;
    cs.doubly = false;
    if (c == 148 || c == 156) cs.doubly = MoveAmidineDoubleBond(g, entry);
    const bool chainRoute = (CodeIn(c, {1, 7, 144, 148, 166, 169}) && Element(entry) != 6) ||
                            (CodeIn(c, {8, 11}) && IsChalcogen(entry));
    if (chainRoute) return ChalcogenChainPrefix(cs, g);
    if (CodeIn(c, {42, 54, 65, 66, 75, 75})) return EsterLikeName(g, entry);
    if (CodeIn(c, {12, 18})) SulfonylFamily(cs, g);
    else if (CodeIn(c, {19, 25})) PhosphorylFamily(cs, g);
    else if (CodeIn(c, {55, 64, 71, 74, 80, 83})) CarbamicFamily(cs, g);
    else if (CodeIn(c, {84, 87, 89, 89, 91, 92})) PhosphonoEsterFamily(cs, g);
    else if (c == 88 || c == 90) PhosphorimidoylFamily(cs, g);
    else if (CodeIn(c, {93, 115})) PhosphoricHalideFamily(cs, g);
    else if (CodeIn(c, {116, 122})) PhosphanylFamily(cs, g);
    return false;  // the nitrogen and chalcogen-H family handlers are not in this version
}

}  // namespace

void PerceiveSubstituentGroups(int entry, int previous, GroupRecord*& groups, AtomSet& f1, AtomSet& c) {
    CallState cs;
    cs.entry = entry;
    cs.previous = previous;
    cs.groups = &groups;
    cs.f1 = &f1;
    cs.c = &c;
    for (GroupRecord* g = groups; g; g = g->next) {
        if (!Qualifies(*g) || !Contains(*g, entry)) continue;
        if (!HandleGroup(cs, *g)) return;
    }
}

}  // namespace lexorin
