// Group texts settled by where a group hangs on the name tree, the atom order
// of the urea, isourea and guanidine groups, and the split of silanol,
// silanediamine and cyanamide groups into a silyl (or cyano) stem and its
// heteroatom prefixes.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "lexorin/analysis/nametree.h"

namespace lexorin {

namespace {

constexpr byte kMarkerElement = 150;  // a trisilane's middle silicon, for the time of one rule

int Element(int a) { return InModel(a) ? St().AtomElement[a] : 0; }

int NeighbourCount(int a) {
    int n = 0;
    for (int j = 1; j <= ModelAtoms(); ++j)
        if (BondValue(a, j) != 0) ++n;
    return n;
}

bool Is(const GroupRecord& g, std::string_view t) { return g.Text.view() == t; }

void Rename(GroupRecord& g, std::string_view from, std::string_view to) {
    if (Is(g, from)) g.Text.assign(to);
}

bool IsCodeByte(byte c, std::initializer_list<int> list) {
    for (int v : list)
        if (c == v) return true;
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

void GroupTextsOnNode(GroupRecord& g, int j, int a, int b, int k) {
    NamingState& s = St();
    // 1. Entered at the nitrogen of a formimidic acid.
    if (Element(j) == 7) {
        Rename(g, "formimidic acid%\xFC" "formimidoyloxy", "formimidic acid%\xFCoxymethyleneamino");
        Rename(g, "thioformimidic acid%formimidoylsulfanyl", "thioformimidic acid%\xFCsulfanylmethyleneamino");
    }
    // 2. Terminal chalcogens are hydroxy and mercapto.
    bool terminal = true;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        int e = Element(g.Atoms[i]);
        if ((e == 8 || e == 16) && NeighbourCount(g.Atoms[i]) > 1) terminal = false;
    }
    if (terminal) {
        Rename(g, "carboximidic acid%oxycarbonimidoyl", "carboximidic acid%\xFChydroxycarbonimidoyl");
        Rename(g, "carboximidothioic acid%sulfanylcarbonimidoyl", "carboximidothioic acid%\xFCmercaptocarbonimidoyl");
        Rename(g, "formimidic acid%\xFCoxymethyleneamino", "formimidic acid%\xFChydroxymethyleneamino");
        Rename(g, "thioformimidic acid%\xFCsulfanylmethyleneamino", "thioformimidic acid%\xFCmercaptomethyleneamino");
    }
    // 3. An oxide on a ring nitrogen is an oxido prefix (1-oxido-pyridin-2-
    // ylamine), unless it is the double-bonded oxygen of the cation centre.
    // ("oxy" would read as the bridging -O- prefix.)
    if (k == kRingNode && Element(a) == 7 && !(a == s.CationCentre && b == 2))
        if (Is(g, "one%oxo") || Is(g, "oxide%oxo")) g.Text.assign("%oxido");
    // 4. Azo only between two carbons of the parent side.
    if (Is(g, "diazene!\xFC" "azo") && !(Element(a) == 6 && g.LinkAtomCount > 0))
        g.Text.assign("diazene!\xFC" "diazenyl");
    // 5. Azoxy on a carbon: the marker tells which nitrogen carries the oxygen.
    if (Is(g, "diazene >-oxide!azoxy") && Element(a) == 6) {
        g.AuxAtom1 = g.AuxAtom2 = 0;
        bool toOxygen = false;
        for (int x = 1; x <= ModelAtoms(); ++x)
            if (Element(x) == 8 && BondValue(j, x) != 0) toOxygen = true;
        g.Text.assign(toOxygen ? "diazene >-oxide!\xFC\xE2-azoxy" : "diazene >-oxide!\xFC\xE3-azoxy");
    }
    // 6. The bond to the parent decides between the single and double forms.
    if (b == 1) {
        Rename(g, "imine!imino", "amine!amino");
        Rename(g, "hydrazine!hydrazono", "hydrazine!hydrazino");
    } else if (b == 2) {
        Rename(g, "hydrazine!hydrazino", "hydrazine!hydrazono");
        Rename(g, "%amino", "%imino");
    }
    // 7. The entry nitrogen of a hydrazine is its first key atom.
    if ((Is(g, "hydrazine!hydrazino") || Is(g, "hydrazine!hydrazono")) && j != g.AuxAtom1)
        std::swap(g.AuxAtom1, g.AuxAtom2);
    // 8. Ylidene and ylidyne forms of the hydride prefixes.
    const byte first = g.Text.empty() ? 0 : g.Text[1];
    if (IsCodeByte(first, {1, 2, 3, 12, 15, 17, 19})) {
        if (g.Text.size() >= 3 && g.Text[3] == '$') g.Text.erase(3, 2);
        if (b == 2) g.Text.append("idene");
        else if (b == 3) g.Text.append("idyne");
    }
    // 9. Silicon chains: the hydride is named from the atom it is entered at.
    if (IsCodeByte(first, {11, 14, 16, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 43, 45})) {
        g.Code = 26;
        g.AuxAtom1 = static_cast<byte>(j);
        int inGroup = 0;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
            if (BondValue(j, g.Atoms[i]) != 0) ++inGroup;
        if (first == 29 && inGroup == 2 && InModel(j)) s.AtomElement[j] = kMarkerElement;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
            if (g.Atoms[i] != j && Element(g.Atoms[i]) == Element(j)) g.AuxAtom2 = g.Atoms[i];
        if (first >= 23 && first <= 29) {
            static const std::pair<int, const char*> kMiddle[] = {
                {7, "\x17%\xFC" "disilazan-2-yl"},       {15, "\x18%\xFC" "disilaphosphan-2-yl"},
                {33, "\x19%\xFC" "disilarsan-2-yl"},     {51, "\x1B%\xFC" "disilastiban-2-yl"},
                {83, "\x1C%\xFC" "disilabismuthan-2-yl"}, {kMarkerElement, "\x1D%\xFCtrisilan-2-yl"}};
            const char* middle = nullptr;
            for (const auto& row : kMiddle)
                if (Element(j) == row.first) middle = row.second;
            if (middle) {
                g.Text.assign(middle);
                auto listed = [](int e) { return e == 7 || e == 15 || e == 33 || e == 51 || e == 83 || e == kMarkerElement; };
                g.AuxAtom1 = g.AuxAtom2 = 0;
                for (std::size_t i = 1; i <= g.Atoms.size(); ++i)
                    if (!listed(Element(g.Atoms[i]))) {
                        if (!g.AuxAtom1) g.AuxAtom1 = g.Atoms[i];
                        g.AuxAtom2 = g.Atoms[i];
                    }
                int n1 = NeighbourCount(g.AuxAtom1), n2 = NeighbourCount(g.AuxAtom2);
                if (n1 < n2) std::swap(g.AuxAtom1, g.AuxAtom2);
                else if (n1 == n2 && n1 > 1) g.ClassLetter = Element(j) == kMarkerElement ? '6' : '7';
            } else {
                const char* end = nullptr;
                switch (first) {
                    case 23: end = "%\xFC" "disilazan-1-yl"; break;
                    case 24: end = "%\xFC" "disilaphosphan-1-yl"; break;
                    case 25: end = "%\xFC" "disilarsan-1-yl"; break;
                    case 27: end = "%\xFC" "disilastiban-1-yl"; break;
                    case 28: end = "%\xFC" "disilabismuthan-1-yl"; break;
                    case 29: end = "%\xFCtrisilan-1-yl"; break;
                    default: break;
                }
                if (end) {
                    g.Text.clear();
                    g.Text.push_back(first);
                    g.Text.append(end);
                }
            }
        }
        if (InModel(j) && s.AtomElement[j] == kMarkerElement) s.AtomElement[j] = 14;
    }
}

void OrderNitrogenGroupAtoms(GroupRecord& g) {
    if (g.Code >= 157 && g.Code <= 164) {
        byte o = 0, c = 0;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            int e = Element(g.Atoms[i]);
            if (e == 8 || e == 16 || e == 34 || e == 52) o = g.Atoms[i];
            if (e == 6) c = g.Atoms[i];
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
        else if (n1 == n2) g.ClassLetter = 'S';
        if (g.Atoms.size() >= 4) {
            g.Atoms[1] = a1;
            g.Atoms[2] = o;
            g.Atoms[3] = a2;
            g.Atoms[4] = c;
        }
        g.AuxAtom1 = g.AuxAtom2 = 0;
    } else if (g.Code == 165) {
        byte keys[4] = {}, values[4] = {};
        int n = 0;
        byte other = 0;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            byte x = g.Atoms[i];
            if (Element(x) == 7) {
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
        if (keys[1] > keys[2] && keys[2] == keys[3]) g.ClassLetter = 'P';
        else if (keys[1] == keys[2] && keys[2] > keys[3]) g.ClassLetter = '3';
        else if (keys[1] == keys[2] && keys[2] == keys[3]) g.ClassLetter = 'S';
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
        const bool free = !f2.has(g->Atoms[1]) && g->ClassLetter != 'Y';
        const byte first = g->Text.empty() ? 0 : g->Text[1];
        if ((first == 31 && g->Atoms.size() > 1) ||
            ((Is(*g, "silanol%hydroxysilanyl") || Is(*g, "silanediamine%diaminosilanyl")) && free)) {
            byte stem = 0;
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
                byte x = g->Atoms[i];
                int e = Element(x), n = NeighbourCount(x);
                if (e == 7) AppendPrefix(x, "%amino");
                else if (e == 8) AppendPrefix(x, n == 1 ? "%hydroxy" : n == 2 ? "%oxy" : nullptr);
                else if (e == 16) AppendPrefix(x, n == 1 ? "%mercapto" : n == 2 ? "%sulfanyl" : nullptr);
                else stem = x;
            }
            g->Atoms.clear();
            if (stem) g->Atoms.push_back(stem);
            g->Text.assign("%\xFCsilanyl");
            g->AuxAtom1 = g->AuxAtom2 = 0;
        } else if (Is(*g, "cyanamide%\xFC" "cyanoamino") && free) {
            byte stem = 0, cyanoN = 0;
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
                byte x = g->Atoms[i];
                if (Element(x) != 7) { stem = x; continue; }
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
