// Characteristic groups entered from the parent side: the dispatcher that
// picks the group record holding the entry atom, the double-bond move of the
// amidine-like groups, the routing to the family handlers and the names of the
// ester-like groups.
//
// Each family handler rewrites the group record at the entry atom and appends
// the records of the parts that split off.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "lexorin/model/codes.h"
#include "lexorin/analysis/nametree.h"

namespace lexorin {

namespace {

int Element(int a) { return InModel(a) ? St().AtomElement[a] : 0; }
bool IsChalcogen(int a) {
    int e = Element(a);
    return e == 8 || e == 16 || e == 34 || e == 52;
}

// Adds x to the record's link atoms unless it is one already; a full list
// leaves it out.
void AddLinkOnce(GroupRecord& g, int x) {
    for (int k = 1; k <= g.LinkAtomCount && k <= kMaxLinkAtoms; ++k)
        if (g.LinkAtoms[k] == x) return;
    if (g.LinkAtomCount < kMaxLinkAtoms) g.LinkAtoms[++g.LinkAtomCount] = static_cast<byte>(x);
}

bool Qualifies(const GroupRecord& g) {
    const int c = g.Code;
    if (CodeIn(c, {1, 26, 42, 122, 144, 147, 149, 155, 157, 171}) && g.Variant >= 2 && g.Variant <= 4) return true;
    if (CodeIn(c, {23, 25, 55, 64, 71, 74, 80, 83, 88, 88, 90, 90, 102, 103, 108, 109, 114, 115, 122, 122, 127, 127,
                   148, 148, 156, 165, 184, 184, 186, 186, 188, 188, 190, 190, 197, 197}))
        return true;
    return (c == 175 && g.Atoms.size() > 2) || (c == 179 && g.Atoms.size() > 1);
}

bool Is(const GroupRecord& g, std::string_view t) { return g.Text.view() == t; }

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
    const PString<kMaxGroupAtoms> before = g.Atoms;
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
        // Entered at the far nitrogen: the acyl carbon released to the chain
        // hangs on the other nitrogen, and becomes a link atom there, so that
        // the tree walks on from that nitrogen to the acyl part.
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int n = g.Atoms[k];
            if (n == entry || Element(n) != 7) continue;
            for (std::size_t m = 1; m <= before.size(); ++m) {
                const int x = before[m];
                if (Element(x) == 6 && BondValue(n, x) != 0) AddLinkOnce(g, x);
            }
        }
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

// The group's outer atoms (its attachment atom and link atoms) that bond to an
// atom of a split-off record become that record's link atoms: the name tree
// hangs what sits there (the R of an R-sulfonyl part) on the record's node,
// which would otherwise drop it ("sulfonylamino" for a sulfonamide).
void CarryOuterAtoms(const GroupRecord& g, GroupRecord& work) {
    auto bondsToWork = [&](int x) {
        for (std::size_t k = 1; k <= work.Atoms.size(); ++k)
            if (BondValue(work.Atoms[k], x) != 0) return true;
        return false;
    };
    auto add = [&](int x) {
        if (x != 0 && InModel(x) && !Contains(work, x) && bondsToWork(x)) AddLinkOnce(work, x);
    };
    add(g.AttachmentAtom);
    for (int k = 1; k <= g.LinkAtomCount && k <= kMaxLinkAtoms; ++k) add(g.LinkAtoms[k]);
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
    CarryOuterAtoms(g, first);
    AppendGroupRecord(*cs.groups, first);
}

// One atom of a phosphorus acid group named as a prefix of its own (hydroxy,
// oxy, sulfanyl ...); an oxy or sulfanyl atom keeps the outer atom it bonds
// to, so that the ester's alcohol part is named on it (R-oxy).
void PrefixPhosphorusAtom(CallState& cs, const GroupRecord& g, GroupRecord& work, int a) {
    work.LinkAtomCount = 0;
    SetFirstAtom(work, a);
    SimpleElementPrefix(work, cs.previous);
    CarryOuterAtoms(g, work);
    AppendGroupRecord(*cs.groups, work);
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
        if (atoms[k] != x && atoms[k] != p && atoms[k] != entry) PrefixPhosphorusAtom(cs, g, first, atoms[k]);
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

// A carbamic acid ester entered at its esterified oxygen: the group is named
// from that oxygen as "carbamoyloxy"; the substituents of its nitrogen hang
// below it (the builder enters the nitrogen of the group).
bool CarbamoyloxyAtOxygen(CallState& cs, GroupRecord& g) {
    if (g.Code != 56 || Element(cs.entry) != 8) return false;
    const int centre = LastOfElement(g, 6);
    if (!centre || BondValue(cs.entry, centre) != 1) return false;
    g.Text.assign("%\xFC" "carbamoyloxy");
    return true;
}

// The link atom of the group bonded to the chalcogen a (its alcohol part), 0
// when there is none.
int LinkOn(const GroupRecord& g, int a) {
    for (int k = 1; k <= g.LinkAtomCount && k <= kMaxLinkAtoms; ++k)
        if (g.LinkAtoms[k] != 0 && BondValue(a, g.LinkAtoms[k]) != 0 && g.LinkAtoms[k] != g.AttachmentAtom)
            return g.LinkAtoms[k];
    return 0;
}

void CarbamicFamily(CallState& cs, GroupRecord& g) {
    if (CarbamoyloxyAtOxygen(cs, g)) return;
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
    } else if (c == 56 && single && double1 && Element(single) == 8 && Element(double1) == 8 && LinkOn(g, single)) {
        // A carbamic acid ester entered at its nitrogen: the rest is one
        // ester group on the nitrogen, named with its alcohol part as
        // "...oxycarbonyl" ("ethoxycarbonylamino").
        GroupRecord ester = first;
        ester.Code = 1;
        ester.Variant = 2;
        SetAtoms(ester, {double1, centre, single});
        ester.AttachmentAtom = static_cast<byte>(cs.entry);
        ester.LinkAtomCount = 1;
        ester.LinkAtoms[1] = static_cast<byte>(LinkOn(g, single));
        ester.Text.assign("carboxylic acid%carboxy");
        AppendGroupRecord(*cs.groups, ester);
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

int CountOfElement(const GroupRecord& g, int element) {
    int n = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element) ++n;
    return n;
}

void PhosphonoEsterFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int e = Element(entry);
    if (g.LinkAtomCount == 1) {
        const char* name = nullptr;
        switch (g.Code) {
            case 84:  // diphosphoric acid keeps the prefix of its record
                if (CountOfElement(g, 15) == 1) name = "%\xFCphosphonooxy";
                break;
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
    PrefixPhosphorusAtom(cs, g, first, a1);
    PrefixPhosphorusAtom(cs, g, second, a2);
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
            if (atoms[k] != n && atoms[k] != p && atoms[k] != entry) PrefixPhosphorusAtom(cs, g, first, atoms[k]);
        SetAtoms(g, {p, n, entry});
        g.AuxAtom1 = static_cast<byte>(n);
        g.AuxAtom2 = static_cast<byte>(p);
        if (Element(entry) == 8) g.Text.assign("%phosphorimidoyloxy");
        else if (Element(entry) == 16) g.Text.assign("%phosphorimidoylsulfanyl");
    } else {
        for (std::size_t k = 1; k <= atoms.size(); ++k)
            if (atoms[k] != p && atoms[k] != entry) PrefixPhosphorusAtom(cs, g, first, atoms[k]);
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
            if (atoms[k] != x && atoms[k] != p && Element(atoms[k]) != 7) PrefixPhosphorusAtom(cs, g, first, atoms[k]);
    }
    NitrogenPrefix(cs, g);
}

void PhosphanylFamily(CallState& cs, GroupRecord& g) {
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    const int p = LastOfElement(g, 15);
    const PString<kMaxGroupAtoms> atoms = g.Atoms;
    for (std::size_t k = 1; k <= atoms.size(); ++k)
        if (atoms[k] != p) PrefixPhosphorusAtom(cs, g, first, atoms[k]);
    SetAtoms(g, {p});
    g.Text.assign("%phosphanyl");
    g.AuxAtom1 = 0;
    g.Code = g.Variant = 0;
}

// ---- Nitrogen and chalcogen-H groups ----

int LinkBond(const CallState& cs) { return BondValue(cs.entry, cs.previous); }

bool IsLink(const GroupRecord& g, int a) {
    for (int k = 1; k <= g.LinkAtomCount && k <= kMaxLinkAtoms; ++k)
        if (g.LinkAtoms[k] == a) return true;
    return false;
}

// The target holds the group's last atom and the name of its last chalcogen.
void ChalcogenPrefix(const GroupRecord& g, GroupRecord& target) {
    const bool many = g.LinkAtomCount > 1;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        switch (Element(a)) {
            case 8: target.Text.assign(many ? "%oxy" : "%hydroxy"); break;
            case 16: target.Text.assign(many ? "%\xFCsulfanyl" : "%mercapto"); break;
            case 34: target.Text.assign("%\xFCselanyl"); break;
            case 52: target.Text.assign("%\xFCtellanyl"); break;
            default: break;
        }
        SetFirstAtom(target, a);
    }
    if (target.Atoms.size() > 1) target.Atoms.resize(1);
}

void HalogenPseudohalogenPrefix(const GroupRecord& g, GroupRecord& target, int entry) {
    int carbon = 0, nitrogen = 0;
    if (Element(entry) == 7) {
        nitrogen = entry;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (BondValue(g.Atoms[k], entry) == 2) carbon = g.Atoms[k];
    } else if (Element(entry) == 6) {
        carbon = entry;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (BondValue(g.Atoms[k], entry) == 2) nitrogen = g.Atoms[k];
    }
    int firstAtom = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (a != carbon && a != nitrogen && BondValue(a, carbon) == 1) firstAtom = a;
    }
    if (target.Atoms.size() > 1) target.Atoms.resize(1);
    SetFirstAtom(target, firstAtom);
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (a != carbon && a != nitrogen && a != firstAtom) target.Atoms.push_back(static_cast<byte>(a));
    }
    if (target.Atoms.size() == 1) {
        switch (Element(target.Atoms[1])) {
            case 9: target.Text.assign("%fluoro"); break;
            case 17: target.Text.assign("%chloro"); break;
            case 35: target.Text.assign("%bromo"); break;
            case 53: target.Text.assign("%iodo"); break;
            default: break;
        }
        return;
    }
    std::string_view text = g.Text.view();
    const std::size_t hash = text.find('#');
    if (hash == std::string_view::npos || hash + 2 > text.size()) return;
    const std::string_view word = text.substr(hash + 2, 30);
    static const char* const kWords[][2] = {{"azidocarbonimidoyl", "%azido"},
                                            {"isocyanatocarbonimidoyl", "%isocyanato"},
                                            {"isothiocyanatocarbonimidoyl", "%isothiocyanato"},
                                            {"isoselenocyanatocarbonimidoyl", "%isoselenocyanato"},
                                            {"isotellurocyanatocarbonimidoyl", "%isotellurocyanato"},
                                            {"isocyanocarbonimidoyl", "%isocyano"}};
    for (const auto& row : kWords)
        if (word == row[0]) target.Text.assign(row[1]);
}

void ChalcogenHFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int ee = Element(entry);
    int imineN = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == 7 && BondValue(g.Atoms[k], entry) == 2) imineN = g.Atoms[k];
    if (ee == 6 && imineN && NeighbourCount(imineN) == 1) return;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    GroupRecord second = first;
    if (g.Code == 127) HalogenPseudohalogenPrefix(g, first, entry);
    else ChalcogenPrefix(g, first);
    if (ee == 6) {
        SetAtoms(second, {imineN});
        second.Text.assign("imine!imino");
        AppendGroupRecord(*cs.groups, second);
        g.Text.assign("%methyl");
    } else if (ee == 7) {
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int a = g.Atoms[k];
            if (a != entry && a != first.Atoms[1] && BondValue(a, entry) == 2 && Element(a) == 6) ReleaseCarbon(cs, a);
        }
        g.Text.assign("amine!amino");
    }
    AppendGroupRecord(*cs.groups, first);
    SetAtoms(g, {entry});
    g.Code = g.Variant = 0;
    g.AuxAtom1 = g.AuxAtom2 = 0;
}

void AmideAtNitrogen(CallState& cs, GroupRecord& g) {
    if (Element(cs.entry) != 7) return;
    GroupRecord first = WorkRecord();
    switch (g.Code) {
        case 149: first.Text.assign("#\xFCsulfonyl"); break;
        case 150: first.Text.assign("#\xFCsulfonothioyl"); break;
        case 151: first.Text.assign("#\xFCsulfinyl"); break;
        case 152: first.Text.assign("#\xFCselenonyl"); break;
        case 153: first.Text.assign("#\xFCtelluronyl"); break;
        case 154: first.Text.assign("%formyl"); break;
        case 155: first.Text.assign("%\xFCthioformyl"); break;
        default: break;
    }
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (g.Atoms[k] != cs.entry) first.Atoms.push_back(g.Atoms[k]);
    ClearGroupSlot(first);
    if (LinkBond(cs) == 1) g.Text.assign("amine!amino");
    else if (LinkBond(cs) == 2) g.Text.assign("imine!imino");
    SetAtoms(g, {cs.entry});
    g.Code = g.Variant = 0;
    CarryOuterAtoms(g, first);
    AppendGroupRecord(*cs.groups, first);
}

void AmidinePrefix(GroupRecord& amino, GroupRecord& formimidoyl, int aminoN, int iminoN, int carbon, bool doubly,
                   int code) {
    SetAtoms(amino, {aminoN});
    amino.Code = amino.Variant = 0;
    amino.AuxAtom1 = amino.AuxAtom2 = 0;
    amino.Text.assign("amine!amino");
    SetAtoms(formimidoyl, {iminoN, carbon});
    if (!doubly) {
        formimidoyl.Code = static_cast<byte>(code);
        formimidoyl.Text.assign("%formimidoyl");
        formimidoyl.AuxAtom1 = static_cast<byte>(iminoN);
        formimidoyl.AuxAtom2 = 0;
    } else {
        formimidoyl.Text.assign("%methyleneamino");
        formimidoyl.Code = formimidoyl.Variant = 0;
        formimidoyl.AuxAtom1 = formimidoyl.AuxAtom2 = 0;
    }
}

bool Formamidine(CallState& cs, GroupRecord& g) {
    if (Is(g, "formamidine%formimidoylimino") && LinkBond(cs) != 1) {
        if (cs.entry == g.AuxAtom1) std::swap(g.AuxAtom1, g.AuxAtom2);
        return true;
    }
    const int carbon = LastOfElement(g, 6);
    int aminoN = 0, iminoN = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (BondValue(a, carbon) == 1) aminoN = a;
        else if (BondValue(a, carbon) == 2) iminoN = a;
    }
    GroupRecord first = WorkRecord();
    const int code = g.Code;
    if (aminoN == cs.entry) AmidinePrefix(g, first, aminoN, iminoN, carbon, cs.doubly, code);
    else AmidinePrefix(first, g, aminoN, iminoN, carbon, cs.doubly, code);
    AppendGroupRecord(*cs.groups, first);
    return false;
}

// First nitrogen other than the entry atom -> first key atom (d1), later ones
// -> second key atom (adding to d2).
void NitrogenKeyAtoms(GroupRecord& g, int entry, int& d1, int& d2) {
    d1 = d2 = 0;
    bool firstSeen = false;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (Element(a) != 7 || a == entry) continue;
        if (!firstSeen) {
            firstSeen = true;
            g.AuxAtom1 = static_cast<byte>(a);
            d1 = NeighbourCount(a);
        } else {
            g.AuxAtom2 = static_cast<byte>(a);
            d2 += NeighbourCount(a);
        }
    }
}

void FirstFourAtoms(GroupRecord& g, int a1, int a2, int a3, int a4) {
    const std::size_t n = g.Atoms.size();
    const int v[4] = {a1, a2, a3, a4};
    for (std::size_t i = 1; i <= n; ++i) g.Atoms[i] = i <= 4 ? static_cast<byte>(v[i - 1]) : byte{0};
}

int LastChalcogen(const GroupRecord& g) {
    int a = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (IsChalcogen(g.Atoms[k])) a = g.Atoms[k];
    return a;
}

int LastNitrogenOtherThan(const GroupRecord& g, int entry) {
    int a = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == 7 && g.Atoms[k] != entry) a = g.Atoms[k];
    return a;
}

bool Isoureido(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int c = g.Code;
    g.ClassLetter = 0;
    if (Element(entry) == 7) {
        const int lb = LinkBond(cs);
        if (lb == 1) {
            static const char* const kNames[] = {"%isoureido", "%\xFCisothioureido", "%\xFCisoselenoureido",
                                                 "%\xFCisotelluroureido"};
            g.Text.assign(kNames[c - 157]);
            FirstFourAtoms(g, entry, LastChalcogen(g), LastNitrogenOtherThan(g, entry), LastOfElement(g, 6));
            return false;
        }
        if (lb != 2) return false;
        bool handled = false;
        int release = 0;
        const PString<kMaxGroupAtoms> atoms = g.Atoms;
        for (std::size_t k = 1; k <= atoms.size(); ++k) {
            const int n = atoms[k];
            if (Element(n) != 7 || n == entry) continue;
            bool bonded = false;
            for (int m = 1; m <= g.LinkAtomCount && m <= kMaxLinkAtoms; ++m)
                if (BondValue(g.LinkAtoms[m], n) != 0) bonded = true;
            if (bonded) {
                handled = true;
                GroupRecord first = WorkRecord();
                first.Text.assign("%imino");
                SetAtoms(first, {n});
                ClearGroupSlot(first);
                AppendGroupRecord(*cs.groups, first);
                GroupRecord second = WorkRecord();
                const bool many = g.LinkAtomCount > 2;
                for (std::size_t m = 1; m <= atoms.size(); ++m) {
                    const int a = atoms[m];
                    if (IsChalcogen(a)) {
                        SetFirstAtom(second, a);
                        switch (Element(a)) {
                            case 8: second.Text.assign(many ? "%oxy" : "%hydroxy"); break;
                            case 16: second.Text.assign(many ? "%\xFCsulfanyl" : "%mercapto"); break;
                            case 34: second.Text.assign("%\xFCselanyl"); break;
                            default: second.Text.assign("%\xFCtellanyl"); break;
                        }
                    } else if (Element(a) == 6 && !IsLink(g, a)) {
                        release = a;
                    }
                }
                if (second.Atoms.size() > 1) second.Atoms.resize(1);
                second.Code = second.Variant = 0;
                second.AuxAtom1 = second.AuxAtom2 = 0;
                AppendGroupRecord(*cs.groups, second);
            } else {
                const bool many = g.LinkAtomCount > 1;
                switch (c) {
                    case 157: g.Text.assign(many ? "%\xFCoxycarbonimidoylimino" : "%\xFChydroxycarbonimidoylimino"); break;
                    case 158: g.Text.assign(many ? "%\xFCsulfanylcarbonimidoylimino" : "%\xFCmercaptocarbonimidoylimino"); break;
                    case 159: g.Text.assign("%\xFCselanylcarbonimidoylimino"); break;
                    default: g.Text.assign("%\xFCtellanylcarbonimidoylimino"); break;
                }
                g.Code = 0;
            }
        }
        if (handled) {
            g.Text.assign("%imino");
            SetAtoms(g, {entry});
            g.Code = 0;
            if (release) ReleaseCarbon(cs, release);
            return false;
        }
        return true;
    }
    if (const char* w = ChalcogenWord(Element(entry), "%\xFC" "carbamimidoyloxy", "%\xFC" "carbamimidoylsulfanyl",
                                      "%\xFC" "carbamimidoylselanyl", "%\xFC" "carbamimidoyltellanyl"))
        g.Text.assign(w);
    if (g.LinkAtomCount > 2) {
        int d1 = 0, d2 = 0;
        NitrogenKeyAtoms(g, 0, d1, d2);
        if (d1 < d2) {
            std::swap(g.AuxAtom1, g.AuxAtom2);
            g.ClassLetter = 's';
        } else if (d1 == d2 && d1 > 1) {
            g.ClassLetter = 'S';
            g.Code = 0;
        } else if (d1 > d2) {
            g.ClassLetter = 's';
        }
    } else {
        g.Code = 0;
    }
    return false;
}

void Ureido(CallState& cs, GroupRecord& g) {
    const int lb = LinkBond(cs);
    if (lb == 1) {
        g.ClassLetter = 0;
        const int o = LastChalcogen(g);
        FirstFourAtoms(g, cs.entry, o, LastNitrogenOtherThan(g, cs.entry), LastOfElement(g, 6));
        if (const char* w = ChalcogenWord(Element(o), "%ureido", "%\xFCthioureido", "%\xFCselenoureido",
                                          "%\xFCtelluroureido"))
            g.Text.assign(w);
    } else if (lb == 2) {
        static const char* const kNames[] = {"%\xFC" "carbamoylimino", "%\xFCthiocarbamoylimino",
                                             "%\xFCselenocarbamoylimino", "%\xFCtellurocarbamoylimino"};
        g.Text.assign(kNames[g.Code - 161]);
        g.Code = 0;
    }
}

void Guanidino(CallState& cs, GroupRecord& g) {
    // A biguanide has no substituent prefix of its own here.
    if (g.Atoms.size() == 7) {
        Fail(270);
        return;
    }
    const int lb = LinkBond(cs);
    g.ClassLetter = 0;
    if (lb == 1) g.Text.assign("%guanidino");
    else if (lb == 2) g.Text.assign("%\xFC" "carbamimidoylimino");
    int d1 = 0, d2 = 0;
    NitrogenKeyAtoms(g, cs.entry, d1, d2);
    const bool equal = d1 == d2 && d1 > 1;
    if (d1 < d2) std::swap(g.AuxAtom1, g.AuxAtom2);
    else if (equal) g.ClassLetter = 'P';
    const int carbon = LastOfElement(g, 6);
    if (g.Atoms.size() >= 4) {
        if (lb == 1) {
            g.Atoms[1] = static_cast<byte>(cs.entry);
            g.Atoms[2] = g.AuxAtom1;
            g.Atoms[3] = g.AuxAtom2;
        } else if (lb == 2) {
            const byte a1 = g.AuxAtom1, a2 = g.AuxAtom2;
            g.Atoms[1] = a1;
            g.Atoms[2] = a2;
            g.Atoms[3] = static_cast<byte>(cs.entry);
        }
        g.Atoms[4] = static_cast<byte>(carbon);
    }
    if (lb == 2) {
        if (equal) g.ClassLetter = 'S';
        if (g.LinkAtomCount <= 2) g.Code = 0;
    }
    g.AuxAtom1 = g.AuxAtom2 = 0;
}

void Formohydrazide(CallState& cs, GroupRecord& g) {
    GroupRecord first = WorkRecord();
    first.Text.assign(g.Code == 170 ? "%formyl" : "%\xFCthioformyl");
    PString<kMaxGroupAtoms> nitrogens;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        if (Element(g.Atoms[k]) != 7) first.Atoms.push_back(g.Atoms[k]);
        else nitrogens.push_back(g.Atoms[k]);
    }
    if (LinkBond(cs) == 1) g.Text.assign(":hydrazino");
    else if (LinkBond(cs) == 2) g.Text.assign(":hydrazono");
    if (cs.entry == g.AuxAtom2) std::swap(g.AuxAtom1, g.AuxAtom2);
    g.Atoms = nitrogens;
    AppendGroupRecord(*cs.groups, first);
}

// The attachment of a group that hangs on no real atom: the perception
// marker, or the temporary atom of principal-group attachment.
bool HangsOnNothing(const GroupRecord& g) {
    return g.AttachmentAtom == kVirtualAttachment || g.AttachmentAtom == St().AtomCount + 1;
}

void OximeFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int ee = Element(entry);
    if (ee == 6 || ee == 7) {
        GroupRecord first = WorkRecord();
        ClearGroupSlot(first);
        if (ee == 7) {
            int last = 0;
            for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
                if (g.Atoms[k] != entry) last = g.Atoms[k];
            SetAtoms(first, {last});
            switch (Element(last)) {
                case 8:
                    if (g.Code == 179) first.Text.assign(g.LinkAtomCount == 0 ? "%hydroxy" : "%oxy");
                    else first.Text.assign(HangsOnNothing(g) ? "%hydroxy" : "%oxy");
                    break;
                case 16: first.Text.assign(HangsOnNothing(g) ? "%mercapto" : "%\xFCsulfanyl"); break;
                case 34: first.Text.assign("%\xFCselanyl"); break;
                case 52: first.Text.assign("%\xFCtellanyl"); break;
                default: break;
            }
            g.Text.assign(g.Code == 179 ? "imine!imino" : "amine!amino");
        } else {
            first.Atoms.clear();
            for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
                if (Element(g.Atoms[k]) == 7 || Element(g.Atoms[k]) == 8) first.Atoms.push_back(g.Atoms[k]);
            first.Text.assign(g.LinkAtomCount == 0 ? "%hydroxyimino" : "%oxyimino");
            g.Text.assign("%methyl");
        }
        SetAtoms(g, {entry});
        g.Code = g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
        AppendGroupRecord(*cs.groups, first);
    } else if (g.Code >= 184 && IsChalcogen(entry)) {
        // Entered at the chalcogen (an O-substituted hydroxylamine and its S,
        // Se, Te analogues): the nitrogen is the far end of the prefix,
        // "aminooxy"; "hydroxyamino" would put the nitrogen at the entry.
        switch (ee) {
            case 8: g.Text.assign("%\xFC" "aminooxy"); break;
            case 16: g.Text.assign("%\xFC" "aminosulfanyl"); break;
            case 34: g.Text.assign("%\xFC" "aminoselanyl"); break;
            default: g.Text.assign("%\xFC" "aminotellanyl"); break;
        }
        g.Code = g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
    } else if (g.Code == 175 || g.Code == 179) {
        PString<kMaxGroupAtoms> rest;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            if (Element(g.Atoms[k]) == 6) ReleaseCarbon(cs, g.Atoms[k]);
            else rest.push_back(g.Atoms[k]);
        }
        g.Atoms = rest;
        g.Code = g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
    }
}

void DiazeneOxide(CallState& cs, GroupRecord& g) {
    if (Element(cs.previous) == 6 && g.LinkAtomCount > 0 && g.Atoms.size() != 4) return;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    first.Text.assign("%oxy");
    GroupRecord second = first;
    bool seen = false;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        if (Element(g.Atoms[k]) != 8) continue;
        if (!seen) { SetAtoms(first, {g.Atoms[k]}); seen = true; }
        else SetAtoms(second, {g.Atoms[k]});
    }
    AppendGroupRecord(*cs.groups, first);
    if (g.Atoms.size() == 3) g.Code = 13;
    else AppendGroupRecord(*cs.groups, second);
    g.Text.assign("%diazenyl");
    PString<kMaxGroupAtoms> nitrogens;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == 7) {
            nitrogens.push_back(g.Atoms[k]);
            if (BondValue(g.Atoms[k], cs.previous) != 0) g.AuxAtom1 = g.Atoms[k];
            else g.AuxAtom2 = g.Atoms[k];
        }
    g.Atoms = nitrogens;
    if (g.Code != 13) g.AuxAtom1 = g.AuxAtom2 = 0;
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
    else if (CodeIn(c, {8, 11, 127, 127})) ChalcogenHFamily(cs, g);
    else if (CodeIn(c, {149, 155})) AmideAtNitrogen(cs, g);
    else if (c == 156) return Formamidine(cs, g);
    else if (CodeIn(c, {157, 160})) return Isoureido(cs, g);
    else if (CodeIn(c, {161, 164})) Ureido(cs, g);
    else if (c == 165) Guanidino(cs, g);
    else if (c == 170 || c == 171) Formohydrazide(cs, g);
    else if (CodeIn(c, {175, 175, 179, 179, 184, 184, 186, 186, 188, 188, 190, 190})) OximeFamily(cs, g);
    else if (c == 197) DiazeneOxide(cs, g);
    return false;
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
