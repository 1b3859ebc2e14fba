// Group texts settled by where a group hangs on the name tree, the atom order
// of the urea, isourea and guanidine groups, and the split of silanol,
// silanediamine and cyanamide groups into a silyl (or cyano) stem and its
// heteroatom prefixes.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "lexorin/analysis/groups.h"
#include "lexorin/analysis/nametree.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/markers.h"

namespace lexorin {

namespace hydride = group::hydride;

namespace {

bool Is(const GroupRecord& g, std::string_view t) { return g.Text.view() == t; }

void Rename(GroupRecord& g, std::string_view from, std::string_view to) {
    if (Is(g, from)) g.Text.assign(to);
}

bool IsCodeByte(byte c, std::initializer_list<int> list) {
    for (int v : list)
        if (c == v) return true;
    return false;
}

// The group has a link atom other than a.
bool HasLinkOtherThan(const GroupRecord& g, int a) {
    for (int k = 1; k <= g.LinkAtomCount && k <= kMaxLinkAtoms; ++k)
        if (g.LinkAtoms[k] != 0 && g.LinkAtoms[k] != a) return true;
    return false;
}

// A new prefix record of one atom, appended to the group list.
void AppendPrefix(int atom, const char* text) {
    GroupRecord r;
    r.LocantKind = 1;
    r.Atoms.push_back(static_cast<byte>(atom));
    r.AttachmentAtom = 255;
    if (text) r.Text.assign(text);
    AppendGroupRecord(St().GroupList, r);
}

}  // namespace

void GroupTextsOnNode(GroupRecord& g, int entry, int parentAtom, int bondOrder, int parentKind) {
    NamingState& s = St();
    // Entered at the nitrogen of a formimidic acid.
    if (Element(entry) == element::kNitrogen) {
        Rename(g, marker::Joined("formimidic acid%", marker::kFlagCompound, "formimidoyloxy"),
               marker::Joined("formimidic acid%", marker::kFlagCompound, "oxymethyleneamino"));
        Rename(g, "thioformimidic acid%formimidoylsulfanyl",
               marker::Joined("thioformimidic acid%", marker::kFlagCompound, "sulfanylmethyleneamino"));
    }
    // An ester on the nitrogen of another group reached from its alcohol
    // part is spelled from that side: the nitrogen's group hangs below it
    // ("semicarbazidocarbonyloxy"), where "...oxycarbonyl" would put the
    // nitrogen on the oxygen.
    if (IsEsterOnGroupNitrogen(g) && element::IsChalcogen(Element(entry)))
        g.Text.assign(CompoundPrefix("carbonyloxy"));
    // Terminal chalcogens are hydroxy and mercapto.
    bool terminal = true;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        int e = Element(g.Atoms[i]);
        if ((e == element::kOxygen || e == element::kSulfur) && NeighbourCount(g.Atoms[i]) > 1) terminal = false;
    }
    if (terminal) {
        Rename(g, "carboximidic acid%oxycarbonimidoyl", marker::Joined("carboximidic acid%", marker::kFlagCompound, "hydroxycarbonimidoyl"));
        Rename(g, "carboximidothioic acid%sulfanylcarbonimidoyl",
               marker::Joined("carboximidothioic acid%", marker::kFlagCompound, "mercaptocarbonimidoyl"));
        Rename(g, marker::Joined("formimidic acid%", marker::kFlagCompound, "oxymethyleneamino"),
               marker::Joined("formimidic acid%", marker::kFlagCompound, "hydroxymethyleneamino"));
        Rename(g, marker::Joined("thioformimidic acid%", marker::kFlagCompound, "sulfanylmethyleneamino"),
               marker::Joined("thioformimidic acid%", marker::kFlagCompound, "mercaptomethyleneamino"));
    }
    // An oxide on a ring nitrogen is an oxido prefix (1-oxido-pyridin-2-
    // ylamine), unless it is the double-bonded oxygen of the cation centre.
    // ("oxy" would read as the bridging -O- prefix.)
    if (parentKind == kRingNode && Element(parentAtom) == element::kNitrogen &&
        !(parentAtom == s.CationCentre && bondOrder == 2))
        if (Is(g, "one%oxo") || Is(g, "oxide%oxo")) g.Text.assign("%oxido");
    // Azo only between two carbons: the parent-side carbon and a substituent
    // on the far nitrogen; H-N=N- on the parent is diazenyl.
    if (Is(g, marker::Joined("diazene!", marker::kFlagCompound, "azo")) &&
        !(Element(parentAtom) == element::kCarbon && HasLinkOtherThan(g, parentAtom)))
        g.Text.assign(marker::Joined("diazene!", marker::kFlagCompound, "diazenyl"));
    // Azoxy on a carbon: the marker tells which nitrogen carries the oxygen.
    if (Is(g, "diazene >-oxide!azoxy") && Element(parentAtom) == element::kCarbon) {
        g.AuxAtom1 = g.AuxAtom2 = 0;
        bool toOxygen = false;
        for (int x = 1; x <= ModelAtoms(); ++x)
            if (Element(x) == element::kOxygen && BondValue(entry, x) != 0) toOxygen = true;
        g.Text.assign(marker::Joined("diazene >-oxide!", marker::kFlagCompound));
        g.Text.push_back(toOxygen ? marker::kAzoxyNNO : marker::kAzoxyONN);
        g.Text.append("-azoxy");
    }
    // The bond to the parent decides between the single and double forms.
    if (bondOrder == 1) {
        Rename(g, "imine!imino", "amine!amino");
        Rename(g, "hydrazine!hydrazono", "hydrazine!hydrazino");
    } else if (bondOrder == 2) {
        Rename(g, "hydrazine!hydrazino", "hydrazine!hydrazono");
        Rename(g, "%amino", "%imino");
    }
    // The entry nitrogen of a hydrazine is its first key atom.
    if ((Is(g, "hydrazine!hydrazino") || Is(g, "hydrazine!hydrazono")) && entry != g.AuxAtom1)
        std::swap(g.AuxAtom1, g.AuxAtom2);
    // Ylidene and ylidyne forms of the hydride prefixes.
    const byte first = g.Text.empty() ? 0 : g.Text[1];
    if (IsCodeByte(first, {hydride::kSulfane, hydride::kSelane, hydride::kTellane, hydride::kPhosphane,
                           hydride::kArsane, hydride::kStibane, hydride::kBismuthane})) {
        if (g.Text.size() >= 3 && g.Text[3] == '$') g.Text.erase(3, 2);
        if (bondOrder == 2) g.Text.append("idene");
        else if (bondOrder == 3) g.Text.append("idyne");
    }
    // Silicon chains: the hydride is named from the atom it is entered at.
    if (IsCodeByte(first, {hydride::kDiphosphane, hydride::kDiarsane, hydride::kDistibane, hydride::kDibismuthane,
                           hydride::kDisiloxane, hydride::kDisilathiane, hydride::kDisilazane,
                           hydride::kDisilaphosphane, hydride::kDisilarsane, hydride::kMultiCentre,
                           hydride::kDisilastibane, hydride::kDisilabismuthane, hydride::kTrisilane,
                           hydride::kDisilane, hydride::kDigermane, hydride::kDistannane, hydride::kDiplumbane})) {
        g.Code = group::kMultiCentreHydride;
        g.AuxAtom1 = static_cast<byte>(entry);
        int inGroup = 0;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
            if (BondValue(entry, g.Atoms[i]) != 0) ++inGroup;
        if (first == hydride::kTrisilane && inGroup == 2 && InModel(entry)) s.AtomElement[entry] = kMarkerElement;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
            if (g.Atoms[i] != entry && Element(g.Atoms[i]) == Element(entry)) g.AuxAtom2 = g.Atoms[i];
        if (CodeIn(first, {hydride::kDisilazane, hydride::kTrisilane})) {
            // Entered at the middle atom: the hydride code and the 2-yl
            // prefix of the middle atom's element.
            struct MiddlePrefix {
                int element;
                byte code;
                const char* prefix;
            };
            static const MiddlePrefix kMiddle[] = {
                {element::kNitrogen, hydride::kDisilazane, "disilazan-2-yl"},
                {element::kPhosphorus, hydride::kDisilaphosphane, "disilaphosphan-2-yl"},
                {element::kArsenic, hydride::kDisilarsane, "disilarsan-2-yl"},
                {element::kAntimony, hydride::kDisilastibane, "disilastiban-2-yl"},
                {element::kBismuth, hydride::kDisilabismuthane, "disilabismuthan-2-yl"},
                {kMarkerElement, hydride::kTrisilane, "trisilan-2-yl"}};
            const MiddlePrefix* middle = nullptr;
            for (const auto& row : kMiddle)
                if (Element(entry) == row.element) middle = &row;
            if (middle) {
                g.Text.assign(marker::Text(middle->code) + CompoundPrefix(middle->prefix));
                auto listed = [](int e) {
                    return e == element::kNitrogen || e == element::kPhosphorus || e == element::kArsenic ||
                           e == element::kAntimony || e == element::kBismuth || e == kMarkerElement;
                };
                g.AuxAtom1 = g.AuxAtom2 = 0;
                for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
                    if (!listed(Element(g.Atoms[i]))) {
                        if (!g.AuxAtom1) g.AuxAtom1 = g.Atoms[i];
                        g.AuxAtom2 = g.Atoms[i];
                    }
                int n1 = NeighbourCount(g.AuxAtom1), n2 = NeighbourCount(g.AuxAtom2);
                if (n1 < n2) std::swap(g.AuxAtom1, g.AuxAtom2);
                else if (n1 == n2 && n1 > 1)
                    g.ClassLetter = Element(entry) == kMarkerElement ? group::kClassEqualTrisilane
                                                                     : group::kClassEqualHydride;
            } else {
                // Entered at an end atom: the 1-yl prefix of the hydride.
                const char* end = nullptr;
                switch (first) {
                    case hydride::kDisilazane: end = "disilazan-1-yl"; break;
                    case hydride::kDisilaphosphane: end = "disilaphosphan-1-yl"; break;
                    case hydride::kDisilarsane: end = "disilarsan-1-yl"; break;
                    case hydride::kDisilastibane: end = "disilastiban-1-yl"; break;
                    case hydride::kDisilabismuthane: end = "disilabismuthan-1-yl"; break;
                    case hydride::kTrisilane: end = "trisilan-1-yl"; break;
                    default: break;
                }
                if (end) {
                    g.Text.clear();
                    g.Text.push_back(first);
                    g.Text.append(CompoundPrefix(end));
                }
            }
        }
        if (InModel(entry) && s.AtomElement[entry] == kMarkerElement) s.AtomElement[entry] = element::kSilicon;
    }
}

bool TurnCarbonohydrazide(GroupRecord& g, int entry) {
    if (!UreaInLocantOrder(g) || g.Atoms.size() < 5 || Element(g.Atoms[5]) != element::kNitrogen) return false;
    bool turn = entry != 0 && g.Atoms[5] == entry;
    if (entry == 0) {
        // Lowest locants: the end whose nitrogens carry more substituents,
        // compared from N1 on, is numbered first.
        const int forward[] = {NeighbourCount(g.Atoms[1]), NeighbourCount(g.Atoms[2]), NeighbourCount(g.Atoms[4]),
                               NeighbourCount(g.Atoms[5])};
        for (int k = 0; k < 4; ++k) {
            if (forward[k] == forward[3 - k]) continue;
            turn = forward[3 - k] > forward[k];
            break;
        }
    }
    if (turn) {
        std::swap(g.Atoms[1], g.Atoms[5]);
        std::swap(g.Atoms[2], g.Atoms[4]);
    }
    return turn;
}

void OrderNitrogenGroupAtoms(GroupRecord& g) {
    if (UreaInLocantOrder(g)) {
        TurnCarbonohydrazide(g, 0);
        return;
    }
    if (CodeIn(g.Code, {group::kFirstIsourea, group::kLastUrea})) {
        byte o = 0, c = 0;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            int e = Element(g.Atoms[i]);
            if (element::IsChalcogen(e)) o = g.Atoms[i];
            if (e == element::kCarbon) c = g.Atoms[i];
        }
        byte a1 = 0, a2 = 0;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            byte x = g.Atoms[i];
            if (x == o || x == c) continue;
            if (!a1) a1 = x;
            a2 = x;
        }
        int n1 = NeighbourCount(a1), n2 = NeighbourCount(a2);
        if (n1 < n2) std::swap(a1, a2);
        else if (n1 == n2) g.ClassLetter = group::kClassEqualEnds;
        if (g.Atoms.size() >= 4) {
            g.Atoms[1] = a1;
            g.Atoms[2] = o;
            g.Atoms[3] = a2;
            g.Atoms[4] = c;
        }
        g.AuxAtom1 = g.AuxAtom2 = 0;
    } else if (g.Code == group::kGuanidine) {
        byte keys[4] = {}, values[4] = {};
        int n = 0;
        byte other = 0;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            byte x = g.Atoms[i];
            if (Element(x) == element::kNitrogen) {
                // A biguanide has five nitrogens: only the plain guanidine
                // shape is ordered here.
                if (++n > 3) return;
                keys[n] = static_cast<byte>(NeighbourCount(x));
                values[n] = x;
            } else {
                other = x;
            }
        }
        if (n != 3 || g.Atoms.size() < 4) return;  // another shape: left as perceived
        SortPairedBytesDescending(keys, values, 3);
        for (int i = 1; i <= 3; ++i) g.Atoms[i] = values[i];
        g.Atoms[4] = other;
        if (keys[1] > keys[2] && keys[2] == keys[3]) g.ClassLetter = group::kClassOneHigh;
        else if (keys[1] == keys[2] && keys[2] > keys[3]) g.ClassLetter = group::kClassTwoHigh;
        else if (keys[1] == keys[2] && keys[2] == keys[3]) g.ClassLetter = group::kClassEqualEnds;
    }
}

void SortPairedBytesDescending(byte* keys, byte* values, int n) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 1; i < n; ++i)
            if (keys[i] < keys[i + 1]) {
                std::swap(keys[i], keys[i + 1]);
                std::swap(values[i], values[i + 1]);
                swapped = true;
            }
    }
}

void NameSiliconGroups(const AtomSet& f2) {
    for (GroupRecord* g = St().GroupList; g; g = g->next) {
        const bool free = !f2.has(g->Atoms[1]) && g->ClassLetter != group::kClassSinglePrincipal;
        const byte first = g->Text.empty() ? 0 : g->Text[1];
        if ((first == hydride::kSilane && g->Atoms.size() > 1) ||
            ((Is(*g, "silanol%hydroxysilanyl") || Is(*g, "silanediamine%diaminosilanyl")) && free)) {
            byte stem = 0;
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
                byte x = g->Atoms[i];
                int e = Element(x), n = NeighbourCount(x);
                if (e == element::kNitrogen) AppendPrefix(x, "%amino");
                else if (e == element::kOxygen) AppendPrefix(x, n == 1 ? "%hydroxy" : n == 2 ? "%oxy" : nullptr);
                else if (e == element::kSulfur) AppendPrefix(x, n == 1 ? "%mercapto" : n == 2 ? "%sulfanyl" : nullptr);
                else stem = x;
            }
            g->Atoms.clear();
            if (stem) g->Atoms.push_back(stem);
            g->Text.assign(CompoundPrefix("silanyl"));
            g->AuxAtom1 = g->AuxAtom2 = 0;
        } else if (Is(*g, marker::Joined("cyanamide%", marker::kFlagCompound, "cyanoamino")) && free) {
            byte stem = 0, cyanoN = 0;
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
                byte x = g->Atoms[i];
                if (Element(x) != element::kNitrogen) { stem = x; continue; }
                bool triple = false;
                for (std::size_t m = 1; m <= g->Atoms.size(); ++m)
                    if (BondValue(x, g->Atoms[m]) == 3) triple = true;
                if (triple) cyanoN = x;
                else AppendPrefix(x, "%amino");
            }
            g->Atoms.clear();
            if (stem) g->Atoms.push_back(stem);
            if (cyanoN) g->Atoms.push_back(cyanoN);
            g->Text.assign("%cyano");
            g->AuxAtom1 = g->AuxAtom2 = 0;
        }
    }
}

}  // namespace lexorin
