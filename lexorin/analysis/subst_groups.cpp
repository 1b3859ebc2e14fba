// Characteristic groups entered from the parent side: the dispatcher that
// picks the group record holding the entry atom, the double-bond move of the
// amidine-like groups, the routing to the family handlers and the names of the
// ester-like groups.
//
// The family handlers that split a group into several prefixes (sulfonyl,
// phosphoryl, carbamic, amide, ureido and oxime families) are not in this
// version: a group routed to one of them keeps its record as perceived.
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
    return false;  // the other family handlers are not in this version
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
