// The name tree: the parent at the root, its suffix groups as the root's
// siblings "B", "C", ..., the substituents (rings, groups, chains) below every
// node, each node's path, the naming order on NameTreeStack, and the undoing
// of the rerouted bond cells that principal-group attachment left.
#include "lexorin/model/codes.h"
#include "lexorin/analysis/nametree.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <string_view>

#include "lexorin/analysis/groups.h"
#include "lexorin/analysis/principal.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/common.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/parent_kinds.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/tie_record.h"
#include "lexorin/model/tie_symmetry.h"

namespace lexorin {

namespace {

thread_local NameTreeSets t_sets;

// Node paths are letters from 'A' on: a new sibling list starts from the
// byte before 'A' and each node raises the last byte by one.
constexpr byte kBeforeFirstPathLetter = 'A' - 1;

// A restored bond's cell is its bond order + 6 (restored single, double).
constexpr int kRestoredOffset = Cell(BondCell::kRestoredSingle) - Cell(BondCell::kSingle);

// The functional-parent root: its split mark and its split atoms.  For the
// acids of NamesEsterParts every copy beside the root is one ester part: it
// carries the chalcogen whose alcohol part it names ("... methyl ester"), and
// the root keeps the rest (the substituents of a carbamic nitrogen).
struct FunctionalRoot {
    bool splitMark = false;
    AtomSet splitAtoms;
    bool esterParts = false;
    int copies = 0;
    NameTreeNode* copyNode[kStackCapacity + 1] = {};
    byte esterAtom[kStackCapacity + 1] = {};
};
thread_local FunctionalRoot t_root;

bool HasLinks(const GroupRecord& g) { return g.LinkAtomCount > 0; }

// A cell that links a group's atom to another atom without a bond order of
// its own: rerouted while the tree is built.
bool IsReroutedCell(int cell) {
    return cell == Cell(BondCell::kReroutedSingle) || cell == Cell(BondCell::kReroutedDouble);
}

// Whether atom x of the group is bonded to one of the group's link atoms or
// to its attachment atom: the atoms its own text does not name.  Whatever
// hangs there (the alkyl of "%oxy", the substituents of an amine parent, the
// alcohol part of an ester) is a substituent of the group node; without it
// the name would drop those atoms ("2-oxy-phenol" for guaiacol).  A link atom
// that the principal-group stage rerouted onto the parent atom (the nitrogen
// substituents of an amidine whose carbon is a chain atom) hangs on the
// parent node already: naming it here too would name it twice.
bool BondedToLinkOrAttachment(const GroupRecord& g, byte x) {
    auto bonded = [&](byte y) {
        const int cell = BondValue(x, y);
        return cell != 0 && !IsReroutedCell(cell);
    };
    if (g.AttachmentAtom != 0 && bonded(g.AttachmentAtom)) return true;
    for (int k = 1; k <= g.LinkAtomCount && k <= kMaxLinkAtoms; ++k)
        if (g.LinkAtoms[k] != 0 && bonded(g.LinkAtoms[k])) return true;
    return false;
}

bool Is(const GroupRecord& g, std::string_view t) { return g.Text.view() == t; }

// A group text led by '#' (in its first or second byte): the sulfonyl-family
// prefixes and the carbonimidoyl names.
bool HashText(const GroupRecord& g) { return g.Text[1] == marker::kSepHash || g.Text[2] == marker::kSepHash; }

// Bond field of a node from the cell value: orders as they stand, the
// rerouted and the restored bonds as single and double; any other code
// counts as a single bond.
byte NodeBondOrder(int cell) {
    switch (static_cast<BondCell>(cell)) {
        case BondCell::kSingle: case BondCell::kDouble: case BondCell::kTriple: return static_cast<byte>(cell);
        case BondCell::kReroutedSingle: case BondCell::kRestoredSingle: return Cell(BondCell::kSingle);
        case BondCell::kReroutedDouble: case BondCell::kRestoredDouble: return Cell(BondCell::kDouble);
        default: return Cell(BondCell::kSingle);
    }
}

int LeadingSuffixGroups() {
    int n = 0;
    while (n < kMaxSubstituents && St().ParentGroups[n + 1]) ++n;
    return n;
}

// Position of the atom in the root chain (1-based), 0 when absent.
int ChainPositionOf(const PathRecord* chain, byte a) {
    if (!chain) return 0;
    for (std::size_t i = 1; i <= chain->Atoms.size(); ++i)
        if (chain->Atoms[i] == a) return static_cast<int>(i);
    return 0;
}

NameTreeNode* AppendNameTreeNode(NameTreeNode*& list, const NameTreeNode& header) {
    auto* n = new NameTreeNode(header);
    n->Path.clear();
    n->FirstChild = nullptr;
    n->NextSibling = nullptr;
    if (!list) list = n;
    else {
        NameTreeNode* last = list;
        while (last->NextSibling) last = last->NextSibling;
        last->NextSibling = n;
    }
    ++t_sets.nodeCount;
    return n;
}

// Appends a node for every atom bonded to a and not yet placed.
void BuildTreeFromAtom(int kind, int position, NameTreeNode*& list, int a) {
    NamingState& s = St();
    NameTreeSets& w = t_sets;
    const int n = ModelAtoms();
    for (int j = 1; j <= n && !Aborted(); ++j) {
        int cell = BondValue(a, j);
        if (cell == 0 || w.Placed.has(j)) continue;
        w.found = true;
        NameTreeNode h;
        h.Position = static_cast<byte>(kind == kChainNode ? position : a);
        h.ParentAtom = static_cast<byte>(a);
        h.ParentKind = static_cast<byte>(kind);
        h.OwnAtom = static_cast<byte>(j);
        h.BondOrder = NodeBondOrder(cell);
        if (s.RingAtomSet.has(j)) {
            h.NodeKind = kRingNode;
            h.Payload = FindSkeletonOfAtom(j, s.SkeletonList);
        } else if (w.GroupAtoms.has(j)) {
            if (w.SuffixGroupAtoms.has(j)) continue;  // an atom of a suffix group gets no node here
            h.NodeKind = kGroupNode;
            if (w.OwnGroupEntries.has(a) && (s.AtomElement[j] != element::kCarbon || w.OwnGroupEntries.has(0))) {
                PerceiveSubstituentGroups(j, a, s.GroupList, w.GroupAtoms, w.ChainCarbons);
                if (Aborted()) return;
            }
            GroupRecord* g = FindGroupOfAtom(j, s.GroupList);
            h.Payload = g;
            if (g) GroupTextsOnNode(*g, j, a, h.BondOrder, kind);
            if (g && HashText(*g))
                for (std::size_t k = 1; k <= g->Atoms.size(); ++k)
                    for (int x = 1; x <= n; ++x)
                        if (BondValue(g->Atoms[k], x) != 0) w.HashGroupNeighbours.add(x);
        } else {
            h.NodeKind = kChainNode;
            w.currentAtom = static_cast<byte>(a);
            h.Payload = ChooseSubstituentChain(j, w.expandingHashGroup && w.HashGroupNeighbours.has(j));
            if (Aborted()) return;
        }
        // Every node needs its record: an atom that no ring system, group or
        // chain takes is not assignable to a nomenclature term.
        if (!h.Payload) { Fail(kErrUnassignableAtoms); return; }
        if (w.nodeCount >= kStackCapacity) {
            if (h.NodeKind == kChainNode) delete static_cast<PathRecord*>(h.Payload);
            Fail(kErrTooManyStemCandidates);
            return;
        }
        AppendNameTreeNode(list, h);
    }
}

using namespace group;

// The phosphorus acids with a nitrogen on the acid atom (imidic, hydrazidic,
// amidic acids), written as flat CodeIn bounds.
const std::initializer_list<int> kPhosphorusNitrogenAcids = {
    kPhosphorimidicAcid,            kPhosphorimidicAcid,
    kPhosphorimidothioicAcid,       kPhosphorimidothioicAcid,
    kPhosphorohydrazidicAcid,       kPhosphoramidicAcid,
    kPhosphorohydrazidothioicAcid,  kPhosphoramidothioicAcid,
    kPhosphorohydrazidodithioicAcid, kPhosphoramidodithioicAcid,
    kPhosphoramidousAcid,           kPhosphoramidousAcid};

// The acids with a key atom: the phosphinic acids and the amido acids.
bool HasKeyAtom(int code) { return CodeIn(code, {kFirstPhosphinicAcid, kLastPhosphinicAcid}) || IsAmidoAcid(code); }

// The phosphorus acids named as functional parents with their ester parts:
// phosphonic, phosphinic and phosphoric acids (without the phosphorimidic
// ones) and their chalcogen variants up to the iodidic acid, phosphoramidic
// and phosphoramidothioic acid, and phosphorous acid.
bool PhosphorusAcidEster(int code) {
    return CodeIn(code, {kFirstPhosphorusAcid, kLastPhosphorusAcid, kFirstPhosphoricAcid, kPhosphorotelluroicAcid,
                         kPhosphorodithioicAcid, kPhosphorodithioicAcid, kPhosphorotrithioicAcid,
                         kPhosphoroiodidicAcid, kPhosphoramidicAcid, kPhosphoramidicAcid, kPhosphoramidothioicAcid,
                         kPhosphoramidothioicAcid, kPhosphorousAcid, kPhosphorousAcid});
}

// The acids whose ester parts are led by the designator of their chalcogen:
// the thio, seleno and telluro acids of phosphorus with O and S choices, the
// O,S-carbonothioic and carbonodithioic acids (thiocarbonates and xanthates:
// "O-ethyl ester"), thiocarbamic, thiosulfuric and phosphoramidothioic acid,
// and thioformic S-acid ("thioformic acid S-methyl ester").
bool DesignatorEster(int code) {
    return CodeIn(code, {kPhosphonothioicAcid, kPhosphonodithioicAcid, kPhosphinothioicAcid, kPhosphinothioicAcid,
                         kCarbonothioicOSAcid, kCarbonothioicOSAcid, kCarbonodithioicOSAcid, kCarbonodithioicOSAcid,
                         kThiocarbamicAcid, kThiocarbamicAcid, kThiosulfuricAcid, kThiosulfuricAcid,
                         kPhosphorothioicAcid, kPhosphorotelluroicAcid, kPhosphorodithioicAcid,
                         kPhosphorodithioicAcid, kPhosphorotrithioicAcid, kPhosphorotrithioicAcid,
                         kPhosphoramidothioicAcid, kPhosphoramidothioicAcid, kThioformicSAcid, kThioformicSAcid});
}

// The acids whose esters get one ester part per esterified chalcogen, each
// naming its own alcohol part: formic and thioformic S-acid, carbonic and its
// O,S-thio analogues, carbazic, carbamic, thiocarbamic, dithiocarbazic,
// dithiocarbamic, sulfuric and thiosulfuric acid, sulfamic acid and the
// phosphorus acids.
bool NamesEsterParts(int code) {
    return CodeIn(code, {kFormicAcid, kFormicAcid, kThioformicSAcid, kThioformicSAcid, kCarbonicAcid, kCarbonicAcid,
                         kCarbonothioicOSAcid, kCarbonothioicOSAcid, kCarbonodithioicOSAcid, kCarbonodithioicOSAcid,
                         kCarbazicAcid, kCarbamicAcid, kThiocarbamicAcid, kThiocarbamicAcid, kDithiocarbazicAcid,
                         kThiosulfuricAcid, kSulfamicAcid, kSulfamicAcid}) ||
           PhosphorusAcidEster(code);
}

void MarkDesignator(NameTreeNode& root, const GroupRecord& r, byte x);

// The formamide form of a functional-parent root: the link atoms move from
// its nitrogen to its carbon as rerouted bonds (no bond is saved for them).
void FormamideRule(GroupRecord& r) {
    PString<kMaxGroupAtoms> y0;
    for (std::size_t k = 1; k <= r.Atoms.size(); ++k)
        if (!IsLinkAtom(r, r.Atoms[k])) y0.push_back(r.Atoms[k]);
    byte c = 0, n = 0;
    for (std::size_t k = 1; k <= y0.size(); ++k) {
        if (Element(y0[k]) == element::kCarbon) c = y0[k];
        if (Element(y0[k]) == element::kNitrogen) n = y0[k];
    }
    for (int k = 1; k <= r.LinkAtomCount && k <= kMaxLinkAtoms; ++k) {
        const byte l = r.LinkAtoms[k];
        const int order = BondValue(n, l);
        if (!c || (order != 1 && order != 2)) continue;  // a triple link bond is left as it is
        Bond(n, l) = Bond(l, n) = 0;
        Bond(c, l) = Bond(l, c) = Cell(order == 1 ? BondCell::kReroutedSingle : BondCell::kReroutedDouble);
    }
    r.LinkAtomCount = 0;
    for (std::size_t i = 1; i <= y0.size(); ++i)
        for (std::size_t j = i + 1; j <= y0.size(); ++j)
            if (y0[j] < y0[i]) std::swap(y0[i], y0[j]);
    r.Atoms = y0;
}

// The functional-parent forms of the root group: its bond-order mark and the
// copies of the root beside it.
bool FunctionalParentRoot(NameTreeNode& root, NameTreeNode*& copies) {
    NamingState& s = St();
    GroupRecord& r = *s.ParentGroups[1];
    t_root = FunctionalRoot{};
    if (Is(r, kCarbodiimideText) || Is(r, kCyanamideText)) {
        const int count = r.LocantKind;
        for (int i = 1; i <= count && i <= kMaxSubstituents && s.ParentGroups[i]; ++i) s.ParentGroups[i]->Code = kPrefixOnly;
    }
    // The root is named in its functional-parent form: without an attachment
    // atom, a linked phosphonic acid, or a key-atom acid with its key atom.
    const bool functionalForm = r.AttachmentAtom == 0 || (HasLinks(r) && CodeIn(r.Code, {kFirstPhosphonicAcid, kLastPhosphonicAcid})) ||
                                (HasKeyAtom(r.Code) && r.AuxAtom1 != 0);
    root.BondOrder = (functionalForm && !CodeIn(r.Code, {kFirstUreaFamily, kLastUreaFamily})) ? kUnexpandedRootMark : 0;
    byte splitAtom = 0;
    t_root.esterParts = functionalForm && r.Variant == 2 && NamesEsterParts(r.Code);
    auto addCopy = [&](byte esterAtom = 0) {
        if (t_sets.nodeCount >= kStackCapacity) { Fail(kErrTooManyStemCandidates); return; }
        NameTreeNode h = root;
        h.ParentKind = kGroupNode;
        h.BondOrder = 0;
        h.Payload = &r;
        NameTreeNode* n = AppendNameTreeNode(copies, h);
        FunctionalRoot& fr = t_root;
        if (fr.esterParts && fr.copies < kStackCapacity) {
            ++fr.copies;
            fr.copyNode[fr.copies] = n;
            fr.esterAtom[fr.copies] = esterAtom;
        }
    };
    if (functionalForm) {
        if (r.Variant == 2) {
            s.TreeFlagE = 0;
            t_root.splitMark = true;
            if (CodeIn(r.Code, {kFirstPhosphinicAcid, kLastPhosphinicAcid, kFirstCarbamicAcid, kLastCarbamicAcid,
                                kFirstSulfamicAcid, kLastSulfamicAcid, kFirstSulfinamicAcid, kLastSulfinamicAcid})) {
                addCopy(r.AuxAtom1);
            } else {
                const int links = r.LinkAtomCount <= kMaxLinkAtoms ? r.LinkAtomCount : kMaxLinkAtoms;
                for (int k = 1; k <= links && !Aborted(); ++k) {
                    const byte l = r.LinkAtoms[k];
                    bool ok = true;
                    byte esterAtom = 0;
                    for (std::size_t m = 1; m <= r.Atoms.size(); ++m) {
                        const byte x = r.Atoms[m];
                        const int order = BondValue(x, l);
                        if (IsLinkAtom(r, x) || (order != 1 && order != 2)) continue;
                        if (CodeIn(r.Code, kPhosphorusNitrogenAcids) &&
                            Element(x) == element::kNitrogen)
                            ok = false;
                        if (!ok) continue;
                        esterAtom = x;
                        if (s.TreeFlagE < 255) ++s.TreeFlagE;
                        if (s.TreeFlagE == 1) r.AuxAtom1 = x;
                        else if (s.TreeFlagE == 2) r.AuxAtom2 = x;
                        else splitAtom = x;
                    }
                    if (r.Code == kFirstWholeNitrogenAcid || r.Code == kLastWholeNitrogenAcid) {
                        r.Code = kNitrogenLocantGroup;
                        if (links == 1) {
                            if (Element(r.AuxAtom1) == element::kNitrogen) root.BondOrder = 0;
                            else addCopy();
                        } else if (links == 2) {
                            root.BondOrder = 0;
                            addCopy();
                        }
                    } else if (r.Code != kNitrogenLocantGroup && ok) {
                        addCopy(esterAtom);
                    }
                }
            }
        } else if (r.Variant == 3) {
            r.Text.assign(r.Code == kThioformamide ? "thioformamide%" : "formamide%");
            FormamideRule(r);
            root.BondOrder = 0;
        } else if (r.Variant == 4) {
            t_root.splitMark = true;
            s.ParentClassCode = 6;
            addCopy();
        }
    }
    if (Aborted()) return false;
    // An ester part of a thio acid says which chalcogen carries its alcohol
    // part: the italic designator in front of "ester".
    if (t_root.esterParts && DesignatorEster(r.Code))
        for (int k = 1; k <= t_root.copies; ++k) MarkDesignator(*t_root.copyNode[k], r, t_root.esterAtom[k]);
    if (r.AuxAtom1 != 0) {
        if (CodeIn(r.Code, {kFirstWholeNitrogenCompound, kLastWholeNitrogenCompound, kFormamidine, kFormamidine}))
            root.BondOrder = 0;
        for (byte a : {splitAtom, r.AuxAtom1, r.AuxAtom2})
            if (a) t_root.splitAtoms.add(a);
        if (HasKeyAtom(r.Code)) r.AuxAtom1 = r.AuxAtom2 = 0;
    }
    return true;
}

// The atom sets of the groups and the chain-eligible carbons; false when an
// atom outside rings and groups is neither carbon nor hydrogen.
bool PrepareGroups(bool ringOrChainRoot, int suffixCount) {
    NamingState& s = St();
    NameTreeSets& w = t_sets;
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        const int code = g->Code;
        const bool links = HasLinks(*g);
        if ((CodeIn(code, {kFirstAcid, kLastPhosphorusAcid, kFirstCarbonicAcid, kThiosulfuricAcid,
                           kFirstSulfamicAcid, kSulfurousAcid, kFirstSulfinamicAcid, kLastAcid, kFirstAmide,
                           kLastAmide, kFirstNitrogenAmide, kLastNitrogenAmide, kFirstHydrazide,
                           kLastHydrazide}) &&
             g->Variant >= 2 && g->Variant <= 4) ||
            CodeIn(code, {kFirstPhosphinicAcid,  kLastPhosphinicAcid,
                          kFirstCarbamicAcid,    kLastCarbamicAcid,
                          kFirstSulfamicAcid,    kLastSulfamicAcid,
                          kFirstSulfinamicAcid,  kLastSulfinamicAcid,
                          kPhosphorohydrazidicAcid,        kPhosphoramidicAcid,
                          kPhosphorohydrazidothioicAcid,   kPhosphoramidothioicAcid,
                          kPhosphorohydrazidodithioicAcid, kPhosphoramidodithioicAcid,
                          kPhosphoramidousAcid,  kPhosphoramidousAcid,
                          kCarbonimidoylHalide,  kCarbonimidoylHalide,
                          kCarboxamidine,        kCarboxamidine,
                          kFormamidine,          kGuanidine,
                          kCarbaldehyde,         kCarbaldehyde,
                          kKetone,               kKetone,
                          kHydroxylamine,        kHydroxylamine,
                          kThiohydroxylamine,    kThiohydroxylamine,
                          kSelenohydroxylamine,  kSelenohydroxylamine,
                          kTellurohydroxylamine, kTellurohydroxylamine,
                          kDiazene,              kDiazene}))
            for (int k = 1; k <= g->LinkAtomCount && k <= kMaxLinkAtoms; ++k) w.OwnGroupEntries.add(g->LinkAtoms[k]);

        bool nitrogenTest = false;
        if (CodeIn(code, {kFirstImidicAcid, kLastImidicAcid}) && links) {
            for (std::size_t k = 1; k <= g->Atoms.size() && !nitrogenTest; ++k) {
                byte x = g->Atoms[k];
                if (Element(x) != element::kNitrogen) continue;
                for (int y = w.OwnGroupEntries.next(0); y > 0; y = w.OwnGroupEntries.next(y))
                    if (BondValue(x, y) != 0) { nitrogenTest = true; break; }
            }
        }
        const bool withAttachment = g->AttachmentAtom != 0;
        if (nitrogenTest ||
            (CodeIn(code, {kFirstPhosphorusAcid, kLastPhosphorusAcid, kCarbonimidoylHalide, kCarbonimidoylHalide}) &&
             links) ||
            (IsAmidoAcid(code) && withAttachment) ||
            (code == kCarbaldehyde && g->Atoms.size() > 2) || (code == kKetone && g->Atoms.size() > 1)) {
            w.OwnGroupEntries.add(0);
            w.OwnGroupEntries.add(g->AttachmentAtom);
        } else if (code == kDiazene) {
            w.OwnGroupEntries.add(g->AttachmentAtom);
        }

        if (!links) {
            for (std::size_t k = 1; k <= g->Atoms.size(); ++k) {
                w.GroupAtoms.add(g->Atoms[k]);
                if (code == kCarbonitrile || code == kNitrileOxide || CodeIn(code, {kFirstAldehyde, kLastAldehyde}))
                    w.CyanoLikeAtoms.add(g->Atoms[k]);
            }
        } else {
            PString<kMaxGroupAtoms> kept;
            for (std::size_t k = 1; k <= g->Atoms.size(); ++k)
                if (!IsLinkAtom(*g, g->Atoms[k])) kept.push_back(g->Atoms[k]);
            g->Atoms = kept;
            for (std::size_t k = 1; k <= kept.size(); ++k) {
                w.GroupAtoms.add(kept[k]);
                if (code == kCarbaldehyde || code == kCarbonimidoylHalide || nitrogenTest) w.CyanoLikeAtoms.add(kept[k]);
            }
        }
    }
    for (GroupRecord* g = s.GroupList; g; g = g->next) OrderNitrogenGroupAtoms(*g);
    if (ringOrChainRoot)
        for (int i = 1; i <= suffixCount; ++i)
            for (std::size_t k = 1; k <= s.ParentGroups[i]->Atoms.size(); ++k) w.SuffixGroupAtoms.add(s.ParentGroups[i]->Atoms[k]);
    NameSiliconGroups(w.SuffixGroupAtoms);
    if (Aborted()) return false;

    const int n = ModelAtoms();
    for (int a = 1; a <= n; ++a) {
        if (s.RingAtomSet.has(a) || w.GroupAtoms.has(a)) continue;
        if (s.AtomElement[a] != element::kCarbon && s.AtomElement[a] != element::kHydrogen) { Fail(kErrUnassignableAtoms); return false; }
        w.ChainCarbons.add(a);
    }
    w.ChainCarbons |= w.CyanoLikeAtoms;
    for (int a = w.ChainCarbons.next(0); a > 0; a = w.ChainCarbons.next(a))
        if (Element(a) != element::kCarbon) w.ChainCarbons.remove(a);
    return true;
}

// The suffix groups beside a ring or chain root, and the flags that tell name
// assembly how the suffix sits on a short root chain.
bool SuffixNodes(NameTreeNode*& list, bool ringRoot, int count) {
    NamingState& s = St();
    if (count > 0 && s.ParentGroups[1]->Code == kAmine && s.PrincipalFlagA == 0) {
        int cells = 0;
        bool shared = false;
        for (int i = 1; i <= count; ++i) {
            byte a = s.ParentGroups[i]->AttachmentAtom;
            for (int j = 1; j <= ModelAtoms(); ++j) {
                int v = BondValue(a, j);
                if (IsReroutedCell(v)) ++cells;
            }
            for (int k = 1; k < i; ++k)
                if (s.ParentGroups[k]->AttachmentAtom == a) shared = true;
        }
        s.TreeFlagE = static_cast<byte>(cells > 255 ? 255 : cells);
        if (shared && cells > 2) { Fail(kErrMultipleSuffixUnsupported); return false; }
    }
    for (int i = 1; i <= count; ++i) {
        GroupRecord* g = s.ParentGroups[i];
        NameTreeNode h;
        h.NodeKind = kGroupNode;
        h.Payload = g;
        h.ParentAtom = g->AttachmentAtom;
        if (ringRoot) {
            h.Position = g->AttachmentAtom;
            h.ParentKind = kRingNode;
        } else {
            int p = ChainPositionOf(s.MasterChain, g->AttachmentAtom);
            h.Position = s.ParentPath[static_cast<std::size_t>(p)];
            h.ParentKind = kChainNode;
        }
        if (t_sets.nodeCount >= kStackCapacity) { Fail(kErrTooManyStemCandidates); return false; }
        AppendNameTreeNode(list, h);
    }
    if (!ringRoot && count == 1 && s.MasterChain) {
        const GroupRecord& g = *s.ParentGroups[1];
        const PathRecord& ch = *s.MasterChain;
        s.TreeFlagB = 1;
        const bool imidic = CodeIn(g.Code, {kFirstImidicAcid, kLastImidicAcid, kCarbonimidoylHalide,
                                             kCarbonimidoylHalide, kFirstAmide, kCarboxamidine});
        const byte att = g.AttachmentAtom;
        if (ch.Atoms.size() == 2 && !imidic) {
            int order = BondValue(ch.Atoms[1], ch.Atoms[2]);
            if (order == 1) {
                if (att != g.FirstAttachmentAtom && s.ParentClassCode != 2) s.TreeFlagA = 1;
            } else if (order == 2) {
                for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
                    if (BondValue(g.Atoms[k], att) == 2) s.TreeFlagA = 1;
            } else if (order == 3) {
                s.TreeFlagA = 1;
            }
        } else if (ch.Atoms.size() == 3) {
            int second = BondValue(ch.Atoms[2], ch.Atoms[3]);
            if (second == 2 || second == 3) {
                // A group of several locants by its own scheme; a count of
                // like groups tells nothing here: the others lie off the
                // parent, and which record carries the count follows the
                // atom order.
                if (g.LocantKind >= group::kFirstLocantScheme) {
                    s.TreeFlagC = 1;
                } else {
                    int sum = 0;
                    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) sum += BondValue(att, g.Atoms[k]);
                    s.TreeFlagE = static_cast<byte>(sum > 255 ? 255 : sum);
                    if (sum > 1) {
                        s.TreeFlagC = 1;
                        if (second == 3 && !imidic && att != g.FirstAttachmentAtom) s.TreeFlagA = 1;
                    }
                }
            }
        }
    }
    return true;
}

// The italic designator of the chalcogen x of the root group that carries
// the substituents, as the root's bond-order mark.
void MarkDesignator(NameTreeNode& root, const GroupRecord& r, byte x) {
    NamingState& s = St();
    if (!InModel(x)) return;
    switch (s.AtomElement[x]) {
        case element::kOxygen: {
            bool peroxy = false;
            for (std::size_t m = 1; m <= r.Atoms.size(); ++m)
                if (r.Atoms[m] != x && Element(r.Atoms[m]) == element::kOxygen && BondValue(x, r.Atoms[m]) != 0)
                    peroxy = true;
            root.BondOrder = peroxy ? marker::kItalicOO : marker::kItalicO;
            break;
        }
        case element::kSulfur: root.BondOrder = marker::kItalicS; break;
        case element::kSelenium: root.BondOrder = marker::kItalicSe; break;
        case element::kTellurium: root.BondOrder = marker::kItalicTe; break;
        default: break;
    }
}

bool IsEsterPartAtom(byte x) {
    const FunctionalRoot& fr = t_root;
    for (int k = 1; k <= fr.copies; ++k)
        if (fr.esterAtom[k] == x && x != 0) return true;
    return false;
}

// The ester atom of a copy beside the root; 0 when the node is none.
byte EsterAtomOfCopy(const NameTreeNode* n) {
    const FunctionalRoot& fr = t_root;
    if (!fr.esterParts) return 0;
    for (int k = 1; k <= fr.copies; ++k)
        if (fr.copyNode[k] == n) return fr.esterAtom[k];
    return 0;
}

// The functional-parent root reached by the builder: its substituents, and
// the italic designator of the atom that carries them.
void ExpandFunctionalRoot(NameTreeNode& root, GroupRecord& r, NameTreeNode*& list) {
    NamingState& s = St();
    NameTreeSets& w = t_sets;
    FunctionalRoot& fr = t_root;
    if (fr.esterParts) {
        // The alcohol parts belong to the ester parts beside the root; the
        // root keeps the rest (the substituents of a carbamic nitrogen).
        // The split-root link count marks the root: its attachment atom (a
        // substituent of the nitrogen) then carries no suffix.
        if (fr.copies > 0 && HasKeyAtom(r.Code)) r.LinkAtomCount = kSplitRootLinkCount;
        for (int k = 1; k <= fr.copies; ++k) {
            const byte x = fr.esterAtom[k];
            for (int j = 1; j <= ModelAtoms() && x; ++j)
                if (BondValue(x, j) != 0 && !w.Placed.has(j)) {
                    MarkDesignator(root, r, x);
                    break;
                }
        }
        for (std::size_t i = 1; i <= r.Atoms.size() && !Aborted(); ++i) {
            const byte x = r.Atoms[i];
            if (!w.GroupAtoms.has(x) || x == r.AttachmentAtom || IsEsterPartAtom(x)) continue;
            BuildTreeFromAtom(kGroupNode, static_cast<int>(i), list, x);
        }
        return;
    }
    // A formohydrazide root keeps no substituents: each one sits on a
    // nitrogen and is cited in the hydrazide part beside the root.
    if (CodeIn(r.Code, {kFormohydrazide, kThioformohydrazide})) return;
    bool first = true;
    for (std::size_t i = 1; i <= r.Atoms.size() && !Aborted(); ++i) {
        const byte x = r.Atoms[i];
        if (!w.GroupAtoms.has(x) || x == r.AttachmentAtom) continue;
        w.found = false;
        if (fr.splitMark && !fr.splitAtoms.empty()) {
            if ((first || s.ParentClassCode == 6) && fr.splitAtoms.has(x)) {
                fr.splitAtoms.remove(x);
                if (HasKeyAtom(r.Code)) r.LinkAtomCount = kSplitRootLinkCount;
                BuildTreeFromAtom(kGroupNode, static_cast<int>(i), list, x);
                first = false;
            }
        } else {
            BuildTreeFromAtom(kGroupNode, static_cast<int>(i), list, x);
        }
        if (fr.splitMark && w.found && s.ParentClassCode != 6) MarkDesignator(root, r, x);
    }
}

// Builds the children of every node, depth first over the sibling lists.
void BuildBelow(NameTreeNode* root) {
    NamingState& s = St();
    NameTreeSets& w = t_sets;
    PointerStack work;
    NameTreeNode* cur = root;
    while (cur && !Aborted()) {
        NameTreeNode* list = nullptr;
        if (SkeletonRecord* ring = cur->skeleton()) {
            const int n = ring->AtomCount <= kMaxRingAtoms ? ring->AtomCount : kMaxRingAtoms;
            for (int i = 1; i <= n; ++i) w.Placed.add(ring->AtomList[i]);
            for (int i = 1; i <= n && !Aborted(); ++i) BuildTreeFromAtom(kRingNode, i, list, ring->AtomList[i]);
        } else if (PathRecord* chain = cur->chain()) {
            for (std::size_t i = 1; i <= chain->Atoms.size(); ++i) {
                w.ChainCarbons.remove(chain->Atoms[i]);
                w.Placed.add(chain->Atoms[i]);
            }
            const bool rootChain = cur->Path.size() == 1;
            for (std::size_t i = 1; i <= chain->Atoms.size() && !Aborted(); ++i) {
                byte a = chain->Atoms[i];
                if (chain->Flags[i] != 1 && !HasTemporaryBondNeighbour(w.Placed, a)) continue;
                int position = rootChain ? s.ParentPath[i] : static_cast<int>(i);
                BuildTreeFromAtom(kChainNode, position, list, a);
            }
        } else if (GroupRecord* g = cur->group()) {
            w.expandingHashGroup = HashText(*g);
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) w.Placed.add(g->Atoms[i]);
            const byte esterAtom = cur->Path.size() == 1 ? EsterAtomOfCopy(cur) : 0;
            if (cur->BondOrder == kUnexpandedRootMark) {
                ExpandFunctionalRoot(*cur, *g, list);
            } else if (esterAtom) {
                // An ester part beside the root: only its alcohol part.
                for (std::size_t i = 1; i <= g->Atoms.size(); ++i)
                    if (g->Atoms[i] == esterAtom) BuildTreeFromAtom(kGroupNode, static_cast<int>(i), list, esterAtom);
            } else for (std::size_t i = 1; i <= g->Atoms.size() && !Aborted(); ++i) {
                byte x = g->Atoms[i];
                if (!w.GroupAtoms.has(x) || !InModel(x)) continue;
                const bool phosphorus = s.AtomElement[x] == element::kPhosphorus;
                const bool nitrogen =
                    s.AtomElement[x] == element::kNitrogen &&
                    IsAmidoAcid(g->Code);
                // The formamide rule moved the nitrogen's substituents of a
                // formamide root onto its carbon as rerouted bonds: they hang there.
                const bool formamideRoot = cur == root && (g->Code == kFormamide || g->Code == kThioformamide) &&
                                           HasTemporaryBondNeighbour(w.Placed, x);
                if (phosphorus || nitrogen || formamideRoot || BondedToLinkOrAttachment(*g, x))
                    BuildTreeFromAtom(kGroupNode, static_cast<int>(i), list, x);
            }
        }
        if (list) {
            if (cur->Path.size() >= kMaxTreePath && !Aborted()) Fail(kErrNameTreeTooDeep);
            if (Aborted()) { FreeNameTreeNodes(list); return; }
            PString<kMaxTreePath> p = cur->Path;
            if (!p.push_back(kBeforeFirstPathLetter)) {}  // cannot be cut: the path is shorter than 24 here
            SetNodePaths(p, list);
            cur->FirstChild = list;
            PushPtr(work, list);
        }
        if (Aborted()) return;
        cur = cur->NextSibling;
        if (!cur && work.Count > 0) cur = PopPtr(work);
    }
}

// The chain's last atom E belongs to a characteristic group as well: either
// the group is renamed as a prefix on E (an oxo or imino-type group) and E
// stays in the chain, or E leaves the chain to its group.
void SettleChainEndGroup(PathRecord& chain) {
    NamingState& s = St();
    NameTreeSets& w = t_sets;
    const byte e = chain.Atoms[chain.Atoms.size()];
    GroupRecord* g = s.GroupList;
    while (g) {
        bool has = false;
        for (std::size_t k = 1; k <= g->Atoms.size(); ++k) has = has || g->Atoms[k] == e;
        if (has) break;
        g = g->next;
    }
    if (!g) return;
    auto chalcogen = [](byte a) { return element::IsChalcogen(Element(a)); };
    bool settled = false;
    if (g->Atoms.size() == 2 || CodeIn(g->Code, {kFirstImidicAcid, kLastImidicAcid, kCarbonimidoylHalide,
                                                  kCarbonimidoylHalide, kNitrileOxide, kNitrileOxide,
                                                  kCarbaldehyde, kCarbaldehyde})) {
        for (std::size_t k = 1; k <= g->Atoms.size() && !settled; ++k) {
            const byte a = g->Atoms[k];
            if (!InModel(a) || BondValue(a, e) != 2) continue;
            const int el = s.AtomElement[a];
            if (chalcogen(a)) {
                g->Text.assign(el == element::kOxygen     ? "%oxo"
                               : el == element::kSulfur ? "%thioxo"
                               : el == element::kSelenium ? "%selenoxo"
                                                          : "%telluroxo");
                g->Atoms.clear();
                g->Atoms.push_back(a);
                g->Code = kPrefixOnly;
                w.GroupAtoms.remove(e);
                settled = true;
            } else if (el == element::kNitrogen) {
                w.GroupAtoms.remove(e);
                settled = true;
                GroupRecord work;
                work.LocantKind = 1;
                bool imine = false;
                if (CodeIn(g->Code, {kFirstImidicAcid, kLastImidicAcid})) {
                    imine = true;
                    byte x = 0;
                    for (std::size_t m = 1; m <= g->Atoms.size(); ++m)
                        if (chalcogen(g->Atoms[m]) && BondValue(g->Atoms[m], e) == 1) x = g->Atoms[m];
                    if (x) {
                        work.Atoms.push_back(x);
                        for (int j = 1; j <= ModelAtoms(); ++j)
                            if (j != e && BondValue(x, j) != 0) work.LinkAtomCount = 1;
                        const bool linked = work.LinkAtomCount == 1;
                        switch (s.AtomElement[x]) {
                            case element::kOxygen: work.Text.assign(linked ? "%oxy" : "%hydroxy"); break;
                            case element::kSulfur: work.Text.assign(linked ? CompoundPrefix("sulfanyl") : "%mercapto"); break;
                            case element::kSelenium: work.Text.assign(CompoundPrefix("selanyl")); break;
                            default: work.Text.assign(CompoundPrefix("tellanyl")); break;
                        }
                    }
                } else if (g->Code == kCarbonimidoylHalide) {
                    imine = true;
                    for (std::size_t m = 1; m <= g->Atoms.size(); ++m)
                        if (g->Atoms[m] != a && g->Atoms[m] != e) work.Atoms.push_back(g->Atoms[m]);
                    SetCarbonimidoylEndPrefix(work, *g);
                } else if (g->Code == kCarbaldehyde) {
                    g->Text.assign(g->LinkAtomCount == 0 ? "%hydroxyimino" : "%oxyimino");
                    g->Code = kPrefixOnly;
                    byte lastO = 0;
                    for (std::size_t m = 1; m <= g->Atoms.size(); ++m)
                        if (Element(g->Atoms[m]) == element::kOxygen) lastO = g->Atoms[m];
                    g->Atoms.clear();
                    g->Atoms.push_back(a);
                    if (lastO) g->Atoms.push_back(lastO);
                    g->AuxAtom1 = g->AuxAtom2 = 0;
                }
                if (imine) {
                    g->Atoms.clear();
                    g->Atoms.push_back(a);
                    g->Text.assign("imine!imino");
                    g->AuxAtom1 = g->AuxAtom2 = 0;
                    g->Code = kPrefixOnly;
                    g->Variant = 0;
                    AppendGroupRecord(s.GroupList, work);
                }
            }
        }
    }
    if (!settled) {
        // E stays with its group: the atom before it now carries a substituent.
        const std::size_t n = chain.Atoms.size();
        if (n < 2) return;
        chain.Bonds.resize(chain.Bonds.size() - 1);
        chain.Flags[n - 1] = 1;
        chain.Atoms.resize(n - 1);
        chain.Flags.resize(n - 1);
    }
}

}  // namespace

NameTreeSets& TreeSets() { return t_sets; }

void SetNodePaths(PString<kMaxTreePath> p, NameTreeNode* list) {
    for (NameTreeNode* n = list; n; n = n->NextSibling) {
        if (p.empty()) p.push_back(kBeforeFirstPathLetter);
        p[p.size()] = static_cast<byte>(p[p.size()] + 1);
        n->Path = p;
    }
}

void FreeNameTreeNodes(NameTreeNode*& list) {
    NamingState& s = St();
    while (list) {
        NameTreeNode* n = list;
        list = n->NextSibling;
        FreeNameTreeNodes(n->FirstChild);
        if (n->NodeKind == kChainNode && n->Payload && n->Payload != s.MasterChain)
            delete static_cast<PathRecord*>(n->Payload);
        delete n;
    }
}

SkeletonRecord* FindSkeletonOfAtom(int atom, SkeletonRecord* list) {
    for (SkeletonRecord* r = list; r; r = r->next) {
        const int n = r->AtomCount <= kMaxRingAtoms ? r->AtomCount : kMaxRingAtoms;
        for (int i = 1; i <= n; ++i)
            if (r->AtomList[i] == atom) return r;
    }
    return nullptr;
}

GroupRecord* FindGroupOfAtom(int atom, GroupRecord* list) {
    for (GroupRecord* g = list; g; g = g->next)
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i)
            if (g->Atoms[i] == atom) return g;
    return nullptr;
}

bool HasTemporaryBondNeighbour(const AtomSet& set, int atom) {
    const int n = ModelAtoms();
    for (int j = 1; j <= n; ++j) {
        if (set.has(j)) continue;
        int v = BondValue(atom, j);
        if (IsReroutedCell(v)) return true;
    }
    return false;
}

void SortNameTreeStack(PointerStack& stack, byte& letter) {
    // Split the stack (bottom to top) into runs of one first path letter and
    // lay the runs down again in reverse order, each keeping its inner order.
    NameTreeNode* items[kStackCapacity + 1] = {};
    int starts[kStackCapacity + 2] = {};
    int runs = 0;
    const int count = stack.Count;
    for (int i = 1; i <= count; ++i) {
        items[i] = stack.Items[i];
        if (i == 1 || items[i]->Path[1] != items[i - 1]->Path[1]) starts[++runs] = i;
    }
    starts[runs + 1] = count + 1;
    int k = 0;
    for (int r = runs; r >= 1; --r)
        for (int i = starts[r]; i < starts[r + 1]; ++i) stack.Items[++k] = items[i];
    if (count > 0) letter = stack.Items[1]->Path[1];
}

void RestoreTemporaryBonds() {
    std::vector<SavedBond>& saved = PrincipalWork().SavedBonds;
    const int n = ModelAtoms();
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            int v = Bond(i, j);
            if (!IsReroutedCell(v)) continue;
            if (!saved.empty()) {
                const SavedBond bond = saved.front();
                if (InModel(bond.GroupAtom) && InModel(bond.LinkAtom)) {
                    Bond(bond.GroupAtom, bond.LinkAtom) = static_cast<byte>(bond.Order + kRestoredOffset);
                    Bond(bond.LinkAtom, bond.GroupAtom) = static_cast<byte>(bond.Order + kRestoredOffset);
                }
                saved.erase(saved.begin());
            }
            Bond(i, j) = 0;
            Bond(j, i) = 0;
        }
}

namespace {

using ChainSlots = PathRecord* [kMaxRecordCandidates + 1];  // [1..36], nil-terminated

// The candidate chains of one choice: those offered as long, then with as
// many multiple and double bonds, as the best so far.
struct ChainOffers {
    PathRecord* candidates = nullptr;
    int maxLen = 0, maxMulti = 0, maxDouble = 0;

    void Offer(const AtomPath& atoms, byte score) {
        PathRecord r;
        r.Atoms = atoms;
        BondOrdersOfPath(1, atoms, r.Bonds);
        r.Score = score;
        int len = static_cast<int>(atoms.size()), m = 0, d = 0;
        for (std::size_t i = 1; i <= r.Bonds.size(); ++i) {
            if (r.Bonds[i] > 1) ++m;
            if (r.Bonds[i] == 2) ++d;
        }
        if (len > maxLen) { maxLen = len; maxMulti = m; maxDouble = d; }
        else if (len == maxLen && m > maxMulti) { maxMulti = m; maxDouble = d; }
        else if (len == maxLen && m == maxMulti && d > maxDouble) { maxDouble = d; }
        else if (!(len == maxLen && m == maxMulti && d == maxDouble)) return;
        AppendPathRecord(candidates, r);
    }
};

// The chains of the component comp that start at the entry atom (or, for a
// middle entry, run through it between two chain ends); a lone atom when the
// component has at most one end.
void OfferChains(ChainOffers& offers, const AtomSet& comp, int entry, bool middleEntry) {
    byte ends[kMaxAtoms + 1] = {};
    int endCount = ChainEnds(comp, ends, kMaxAtoms);
    if (endCount > kMaxAtoms) endCount = kMaxAtoms;
    if (endCount <= 1) {
        AtomPath one;
        one.push_back(static_cast<byte>(entry));
        offers.Offer(one, middleEntry ? 13 : 0);
    } else if (!middleEntry) {
        PathSearch search;
        SearchPathsFrom(entry, search);
        for (int e = 1; e <= endCount && !Aborted(); ++e) {
            if (ends[e] == entry) continue;
            AtomPath p;
            PathTo(search, ends[e], p);
            if (Aborted()) break;
            if (!p.empty()) offers.Offer(p, 0);
        }
    } else {
        for (int i = 1; i <= endCount && !Aborted(); ++i) {
            PathSearch search;
            if (i < endCount) SearchPathsFrom(ends[i], search);
            for (int j = i + 1; j <= endCount && !Aborted(); ++j) {
                AtomPath p;
                PathTo(search, ends[j], p);
                if (Aborted()) break;
                bool on = false;
                for (std::size_t k = 1; k <= p.size(); ++k) on = on || p[k] == entry;
                if (on) offers.Offer(p, 13);
            }
        }
    }
}

// The candidates as good as the best offer, into slots[1..].
void KeepBestOffers(const ChainOffers& offers, ChainSlots& slots) {
    int filled = 0;
    for (PathRecord* r = offers.candidates; r && filled < kMaxRecordCandidates; r = r->next) {
        int m = 0, d = 0;
        for (std::size_t i = 1; i <= r->Bonds.size(); ++i) {
            if (r->Bonds[i] > 1) ++m;
            if (r->Bonds[i] == 2) ++d;
        }
        if (static_cast<int>(r->Atoms.size()) >= offers.maxLen && m >= offers.maxMulti && d >= offers.maxDouble)
            slots[++filled] = r;
    }
}

// Flag 1 on each path atom bonded to an atom off the path (the atom the
// substituent hangs on aside).
void FlagBranchedPathAtoms(PathRecord& r) {
    const NameTreeSets& w = t_sets;
    r.Flags.clear();
    for (std::size_t i = 1; i <= r.Atoms.size(); ++i) {
        byte flag = 0;
        // The bond row of the path atom; an atom outside the model has no bonds.
        const int a = r.Atoms[i];
        const int n = ModelAtoms();
        const byte* row = InModel(a) ? BondRow(a) : nullptr;
        for (int j = 1; row && j <= n && !flag; ++j) {
            if (j == w.currentAtom || row[j - 1] == 0) continue;
            bool inside = false;
            for (std::size_t k = 1; k <= r.Atoms.size(); ++k) inside = inside || r.Atoms[k] == j;
            if (!inside) flag = 1;
        }
        r.Flags.push_back(flag);
    }
}

// The locant lists of the slots: mode 1, the positions of multiple (or
// double) bonds; mode 2, those of flagged atoms.  0 when some list is empty.
byte ChainLocantLists(const ChainSlots& slots, int mode, bool doubleOnly, RecordListArray& out) {
    const std::size_t bonds = slots[1] ? slots[1]->Bonds.size() : 0;
    byte ok = 1;
    for (int k = 1; k <= kMaxRecordCandidates && slots[k]; ++k) {
        out[k].clear();
        if (mode == 1) {
            for (std::size_t i = 1; i <= bonds; ++i) {
                byte b = slots[k]->Bonds[i];
                if (doubleOnly ? b == 2 : (b == 2 || b == 3)) out[k].push_back(static_cast<byte>(i));
            }
        } else {
            for (std::size_t i = 1; i <= bonds + 1; ++i)
                if (slots[k]->Flags[i] == 1) out[k].push_back(static_cast<byte>(i));
            St().NumberingTieFlag = out[k].size() > 1 ? 1 : 0;
        }
        if (out[k].empty()) { ok = 0; break; }
    }
    return ok;
}

// What hangs on a substituent chain, its stereo aside: at each position the
// branches off the chain (the atom the substituent hangs on left out), each
// by its atom count and its sum of elements, in ascending order.
struct ChainShape {
    static constexpr int kBranchesPerAtom = 6;
    std::uint32_t branches[kMaxChainAtoms + 1][kBranchesPerAtom] = {};
};

void ShapeOf(const PathRecord& chain, ChainShape& shape) {
    const NameTreeSets& w = t_sets;
    const int n = ModelAtoms();
    AtomSet seen;
    if (InModel(w.currentAtom)) seen.add(w.currentAtom);
    for (std::size_t p = 1; p <= chain.Atoms.size(); ++p) seen.add(chain.Atoms[p]);
    for (std::size_t p = 1; p <= chain.Atoms.size() && p <= static_cast<std::size_t>(kMaxChainAtoms); ++p) {
        const int a = chain.Atoms[p];
        int k = 0;
        if (!InModel(a)) {
            std::sort(shape.branches[p], shape.branches[p] + ChainShape::kBranchesPerAtom);
            continue;
        }
        // The bonded atoms in ascending order, each atom taken once (a
        // model atom joins the queue at most once, so it never overflows).
        ForEachBondInRow(BondRow(a), n, [&](int x, byte) {
            if (seen.has(x)) return;
            // The branch from x: every atom reached without crossing the chain.
            byte queue[kMaxAtoms + 1];
            int head = 0, tail = 0;
            queue[tail++] = static_cast<byte>(x);
            seen.add(x);
            std::uint32_t atoms = 0, elements = 0;
            while (head < tail) {
                const int y = queue[head++];
                ++atoms;
                elements += static_cast<std::uint32_t>(Element(y));
                ForEachBondInRow(BondRow(y), n, [&](int z, byte) {
                    if (!seen.has(z) && tail <= kMaxAtoms) {
                        seen.add(z);
                        queue[tail++] = static_cast<byte>(z);
                    }
                });
            }
            if (k < ChainShape::kBranchesPerAtom) shape.branches[p][k++] = (atoms << 16) | (elements & 0xFFFFu);
        });
        std::sort(shape.branches[p], shape.branches[p] + ChainShape::kBranchesPerAtom);
    }
}

// Chains alike in what hangs on them at every position: the earlier
// criteria see them as one, and their own descriptors decide.
bool ChainShapesAlike(const ChainSlots& slots, int count) {
    if (count < 2) return false;
    ChainShape first, other;
    ShapeOf(*slots[1], first);
    for (int k = 2; k <= count; ++k) {
        other = ChainShape{};
        ShapeOf(*slots[k], other);
        if (std::memcmp(&first, &other, sizeof first) != 0) return false;
    }
    return true;
}

// Chains that the earlier criteria leave equal (alike in shape, or more than
// a tie names in turn): those whose own stereo descriptors, read from the
// free valence (Z before E, then R before S), already lose are dropped, so
// the candidates left do not depend on the order in which the atoms were
// drawn.  The count left.
int KeepByChainStereo(ChainSlots& slots, int count) {
    return KeepChainsOfFirstStereoKey(slots, count,
                                      [](const PathRecord& chain) { return ChainStereoKeyOf(chain, false); });
}

// The codes of each candidate chain slots[1 .. count] of the substituent
// (codes[k]), the same for the chains that correspond in equal substituents
// whatever the atom order: the codes of its atoms in chain order with its
// bonds, read from the end that gives the lower code, with the descriptors
// and without; and, returned, the substituent's code, from its candidates'
// codes without the descriptors in ascending order.
std::uint64_t SubstituentChainCodes(const ChainSlots& slots, int count, TieCandidateCode* codes) {
    const NameTreeSets& w = t_sets;
    AtomSet region;
    std::uint64_t plain[kMaxAtoms + 1], described[kMaxAtoms + 1];
    const bool descriptors = SubstituentAtomCodes(slots[1]->Atoms[1], w.currentAtom, false, region, plain);
    if (descriptors) SubstituentAtomCodes(slots[1]->Atoms[1], w.currentAtom, true, region, described);
    const std::uint64_t (&full)[kMaxAtoms + 1] = descriptors ? described : plain;
    // An atom the substituent does not hold counts as one fixed mark.
    constexpr std::uint64_t kElsewhere = 0;
    auto chainCode = [&](const PathRecord& chain, const std::uint64_t (&atomCode)[kMaxAtoms + 1]) {
        const std::size_t len = chain.Atoms.size();
        auto codeAt = [&](std::size_t p) {
            const int a = chain.Atoms[p];
            return a <= kMaxAtoms && region.has(static_cast<unsigned>(a)) ? atomCode[a] : kElsewhere;
        };
        auto bondAt = [&](std::size_t p) {
            return p >= 1 && p <= chain.Bonds.size() ? std::uint64_t{chain.Bonds[p]} : 0;
        };
        std::uint64_t forward = MixCode(0, len), backward = MixCode(0, len);
        for (std::size_t p = 1; p <= len; ++p) {
            forward = MixCode(MixCode(forward, codeAt(p)), bondAt(p));
            backward = MixCode(MixCode(backward, codeAt(len + 1 - p)), bondAt(len - p));
        }
        return std::min(forward, backward);
    };
    std::uint64_t sorted[kMaxRecordCandidates + 1];
    for (int k = 1; k <= count; ++k) {
        codes[k] = TieCandidateCode{chainCode(*slots[k], full), chainCode(*slots[k], plain)};
        sorted[k - 1] = codes[k].plain;
    }
    std::sort(sorted, sorted + count);
    std::uint64_t of = MixCode(0, static_cast<std::uint64_t>(count));
    for (int k = 0; k < count; ++k) of = MixCode(of, sorted[k]);
    return of;
}

// The candidates of a substituent's chain tie in the order of their codes
// (those of one code in the order found): the first candidate, and each
// after it, is then the same chain whichever way the drawing numbers the
// atoms and whichever of equal substituents meets the tie, so that the
// choices of an earlier tie (which of equal arms is the parent) leave this
// tie's candidates where they were.
void OrderChainsByCode(ChainSlots& slots, TieCandidateCode* codes, int count) {
    auto before = [&](int a, int b) {
        if (codes[a].full != codes[b].full) return codes[a].full < codes[b].full;
        return codes[a].plain < codes[b].plain;
    };
    // Insertion keeps those of one code in their order.
    for (int k = 2; k <= count; ++k)
        for (int j = k; j > 1 && before(j, j - 1); --j) {
            std::swap(slots[j], slots[j - 1]);
            std::swap(codes[j], codes[j - 1]);
        }
}

// Lowest locants of multiple bonds, of double bonds, the flagged neighbour
// sums, lowest locants of substituents: slots[1] is chosen.  Chains that
// all of these leave equal are a tie (reported when asked, the candidate
// the call takes put first), else the first stays.
void DecideChain(ChainSlots& slots, bool reportTie) {
    if (!slots[2]) return;
    RecordListArray l{};
    if (!KeepLowestRecords(ChainLocantLists(slots, 1, false, l), l, slots)) return;
    if (!KeepLowestRecords(ChainLocantLists(slots, 1, true, l), l, slots)) return;
    if (!KeepBestRecords(slots, 1)) return;
    if (!KeepLowestRecords(ChainLocantLists(slots, 2, false, l), l, slots)) return;
    if (reportTie) {
        int count = 0;
        while (count < kMaxRecordCandidates && slots[count + 1]) ++count;
        if (count > kMaxTieChainsUnfiltered || ChainShapesAlike(slots, count)) count = KeepByChainStereo(slots, count);
        // The stereo filter can leave one chain: no tie then, and no codes
        // to read or choice to remember.
        if (count >= 2) {
            // A substituent equal to one whose tie was met before takes the
            // chain that one took, so equal substituents are named alike.
            TieCandidateCode codes[kMaxRecordCandidates + 1];
            const std::uint64_t of = SubstituentChainCodes(slots, count, codes);
            OrderChainsByCode(slots, codes, count);
            int k = TakeCandidateOfEqualTie(TieKind::kSubstituentChains, of, codes, count);
            if (k == 0) {
                // Chains that a swap of equal branches maps onto one another
                // (the methyls of a tert-butyl group) are one candidate.
                k = TakeTieCandidateBySymmetry(
                    TieKind::kSubstituentChains, count,
                    [&](int j) { return static_cast<int>(slots[j]->Atoms.size()); },
                    [&](int j, int i) { return static_cast<int>(slots[j]->Atoms[static_cast<std::size_t>(i)]); });
                if (k >= 1 && k <= count) RememberTieTaken(TieKind::kSubstituentChains, of, codes[k]);
            }
            if (k >= 2 && k <= count) std::swap(slots[1], slots[k]);
        }
    }
    for (int k = 2; k <= kMaxRecordCandidates; ++k) slots[k] = nullptr;
}

// A chain entered in its middle runs so that the entry atom has the lower
// locant; when both directions give it the same one, the choice decides
// between them.
PathRecord* OrientFromMiddleEntry(PathRecord* chosen, int entry) {
    int p = 0;
    for (std::size_t i = 1; i <= chosen->Atoms.size(); ++i)
        if (chosen->Atoms[i] == entry) p = static_cast<int>(i);
    PathRecord rev = *chosen;
    const std::size_t len = chosen->Atoms.size();
    for (std::size_t i = 1; i <= len; ++i) {
        rev.Atoms[i] = chosen->Atoms[len + 1 - i];
        rev.Flags[i] = chosen->Flags[len + 1 - i];
    }
    const std::size_t nb = chosen->Bonds.size();
    for (std::size_t i = 1; i <= nb; ++i) rev.Bonds[i] = chosen->Bonds[nb + 1 - i];
    int q = 0;
    for (std::size_t i = 1; i <= len; ++i)
        if (rev.Atoms[i] == entry) q = static_cast<int>(i);
    if (q < p) {
        *chosen = rev;
    } else if (q == p) {
        PathRecord* other = new PathRecord(rev);
        ChainSlots slots = {};
        slots[1] = chosen;
        slots[2] = other;
        DecideChain(slots, false);
        if (slots[1] == other) { delete chosen; chosen = other; }
        else delete other;
        chosen->next = nullptr;
    }
    return chosen;
}

}  // namespace

// Chooses among the candidate chains at the entry atom.
PathRecord* ChooseSubstituentChain(int entry, bool middleEntry) {
    NameTreeSets& w = t_sets;
    if (!w.ChainCarbons.has(entry)) return nullptr;
    AtomSet comp;
    PartHolding(w.ChainCarbons, entry, comp);
    if (comp.empty()) return nullptr;

    ChainOffers offers;
    OfferChains(offers, comp, entry, middleEntry);
    if (Aborted() || !offers.candidates) { FreeList(offers.candidates); return nullptr; }

    ChainSlots slots = {};
    KeepBestOffers(offers, slots);
    for (int k = 1; k <= kMaxRecordCandidates && slots[k]; ++k) FlagBranchedPathAtoms(*slots[k]);
    DecideChain(slots, true);

    PathRecord* chosen = new PathRecord(*slots[1]);
    chosen->next = nullptr;
    FreeList(offers.candidates);

    if (chosen->Atoms.size() > 1 && middleEntry) chosen = OrientFromMiddleEntry(chosen, entry);
    if (chosen->Atoms.size() > 1 && w.GroupAtoms.has(chosen->Atoms[chosen->Atoms.size()])) SettleChainEndGroup(*chosen);
    return chosen;
}

namespace {

void BuildTree() {
    NamingState& s = St();
    t_sets = NameTreeSets{};
    // The ester parts of a functional-parent root of an earlier call must
    // not reach a tree without one.
    t_root = FunctionalRoot{};
    s.TreeFlagA = s.TreeFlagB = s.TreeFlagC = 0;
    const int suffixCount = LeadingSuffixGroups();

    NameTreeNode h;
    bool ringRoot = false, groupRoot = false;
    switch (s.ParentKind) {
        case parent_kind::kRingOfSingleGroup:
        case parent_kind::kRingWithGroups:
        case parent_kind::kRingWithoutGroups:
            ringRoot = true;
            h.NodeKind = kRingNode;
            h.Payload = s.MasterRing;
            break;
        case parent_kind::kFunctionalParent:
            groupRoot = true;
            h.NodeKind = kGroupNode;
            h.Payload = s.ParentGroups[1];
            break;
        default:
            h.NodeKind = kChainNode;
            h.Payload = s.MasterChain;
            break;
    }
    if (!h.Payload) { Fail(kErrUnassignableAtoms); return; }
    h.ParentKind = h.NodeKind;
    NameTreeNode* root = nullptr;
    AppendNameTreeNode(root, h);
    root->Path.assign("A");
    s.NameTreeRoot = root;

    NameTreeNode* first = nullptr;
    if (groupRoot) {
        if (!FunctionalParentRoot(*root, first)) { FreeNameTreeNodes(first); return; }
    } else if (!SuffixNodes(first, ringRoot, suffixCount)) {
        FreeNameTreeNodes(first);
        return;
    }
    if (first) {
        SetNodePaths(PString<kMaxTreePath>("A"), first);
        root->NextSibling = first;
    }
    if (!PrepareGroups(!groupRoot, suffixCount)) return;

    s.NameTreeStack.Count = 0;
    BuildBelow(root);
    if (Aborted()) return;

    s.NameTreeStack.Count = 0;
    if (!PushTreeList(root, s.NameTreeStack)) { Fail(kErrTooManyStemCandidates); return; }
    s.TreeFlagD = 'A';
    if (s.NameTreeStack.Count > 0 && s.NameTreeStack.Items[s.NameTreeStack.Count]->Path[1] != 'A')
        SortNameTreeStack(s.NameTreeStack, s.TreeFlagD);
    s.NameTreeNodeCount = static_cast<byte>(t_sets.nodeCount);
    RestoreTemporaryBonds();
}

}  // namespace

void BuildNameTree() {
    BuildTree();
    // The saved bonds end with the tree: those it did not restore (and all of
    // them when it failed) are dropped.
    ClearSavedBonds();
}

}  // namespace lexorin
