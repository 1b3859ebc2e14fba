// The name tree on hand-made parent state: the shared state that parent
// selection and principal-group attachment leave (ParentKind, ParentPath,
// ParentGroups, MasterRing/MasterChain, GroupList, SkeletonList and the
// rerouted bond cells) is set up directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexorin/analysis/nametree.h"
#include "lexorin/analysis/principal.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/parent_kinds.h"
#include "lexorin/model/paths.h"
#include "model_fixture.h"

namespace lexorin_test {
namespace {

using namespace lexorin;
using namespace lexorin::element;

class NameTreeTest : public ModelTest {
protected:
    // Resets ring membership, a name buffer and the saved-bond list before each test. Ring() adds
    // to RingAtomSet, so starting from an empty set means only the skeletons a test declares count
    // as rings, and RestoreTemporaryBonds sees only the bonds a test saves itself.
    void SetUp() override {
        ModelTest::SetUp();
        St().RingAtomSet.clear();
        St().QuilvaranName.clear();
        ClearSavedBonds();
    }
    // The root chain: its atoms in order, ParentPath := 1..n, flag 1 where listed.
    void RootChain(std::vector<int> atoms, std::vector<int> flagged = {}) {
        auto& s = St();
        PathRecord r;
        // Flags are matched by atom number, not by position: RootChain({1, 2, 3}, {2}) gives Flags
        // 0, 1, 0, and a flagged atom missing from the chain is ignored.
        for (int a : atoms) {
            r.Atoms.push_back(static_cast<byte>(a));
            bool f = false;
            for (int x : flagged) f = f || x == a;
            r.Flags.push_back(f ? 1 : 0);
        }
        // r.Bonds comes from BondOrdersOfPath over the atom list, so every test makes the chain's
        // bonds before it calls RootChain.
        AtomPath p = r.Atoms;
        BondOrdersOfPath(1, p, r.Bonds);
        AppendPathRecord(s.MasterChain, r);
        // The identity ParentPath makes chain index i carry locant i; a test that wants other
        // numbering overwrites ParentPath after this call.
        s.ParentKind = lexorin::parent_kind::kChainOfSingleGroup;
        s.ParentPath.clear();
        for (std::size_t i = 1; i <= atoms.size(); ++i) s.ParentPath.push_back(static_cast<byte>(i));
    }
    // A ring skeleton of the listed atoms (marked as ring atoms).
    SkeletonRecord* Ring(std::vector<int> atoms) {
        auto& s = St();
        SkeletonRecord r;
        // AtomList is 1-based: slot 0 stays unused and AtomCount holds how many slots from 1 are
        // filled.
        r.AtomCount = static_cast<byte>(atoms.size());
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            r.AtomList[i + 1] = static_cast<byte>(atoms[i]);
            s.RingAtomSet.add(atoms[i]);
        }
        // The record goes in through AppendSkeletonRecord and the tail is then found by walking
        // next. The returned pointer is the list's own node, so a test can store it as MasterRing
        // or compare a node's skeleton() against it.
        AppendSkeletonRecord(s.SkeletonList, r);
        SkeletonRecord* last = s.SkeletonList;
        while (last->next) last = last->next;
        return last;
    }
    // Appends a group record and returns the list's own tail node so a test can adjust Variant or
    // the Aux atoms, or compare node payloads against it. AttachmentAtom and FirstAttachmentAtom
    // get the same value. LinkAtoms is 1-based like AtomList, with LinkAtomCount counting entries.
    // LocantKind is always 1 here.
    GroupRecord* Group(int code, std::vector<int> atoms, int attachment, const char* text,
                       std::vector<int> links = {}) {
        GroupRecord g;
        g.Code = static_cast<byte>(code);
        for (int a : atoms) g.Atoms.push_back(static_cast<byte>(a));
        g.AttachmentAtom = g.FirstAttachmentAtom = static_cast<byte>(attachment);
        g.LinkAtomCount = static_cast<byte>(links.size());
        for (std::size_t i = 0; i < links.size(); ++i) g.LinkAtoms[i + 1] = static_cast<byte>(links[i]);
        g.LocantKind = 1;
        g.Text.assign(text);
        AppendGroupRecord(St().GroupList, g);
        GroupRecord* last = St().GroupList;
        while (last->next) last = last->next;
        return last;
    }
    // Paths of the stack from the top down (the order in which the driver pops).
    static std::vector<std::string> PopOrder() {
        std::vector<std::string> v;
        // Pops from st, taken from NameTreeStack, and records each node's path top first, which is
        // the order the assertions compare.
        PointerStack st = St().NameTreeStack;
        while (st.Count > 0) v.push_back(PopPtr(st)->Path.str());
        return v;
    }
};

// Expected tree: root "A" is the chain node; each child's path extends its parent's path by a
// letter, and siblings step the last letter, so the propyl is "AA" and the chlorine group "AB".
// Children pop before their parent.
TEST_F(NameTreeTest, ChainRootWithSubstituentChainsAndAGroup) {
    // Hexane 1..6 as the parent; a propyl 7-8-9 at C3 and a chlorine 10 at C5.
    Atoms({kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kChlorine});
    // Only atoms 3 and 5, the two chain atoms carrying a substituent, are flagged.
    Chain(1, 6);
    Bond(3, 7);
    Chain(7, 9);
    Bond(5, 10);
    RootChain({1, 2, 3, 4, 5, 6}, {3, 5});
    Group(group::kPrefixOnly, {10}, 5, "%chloro");
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    NameTreeNode* root = St().NameTreeRoot;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Path.str(), "A");
    EXPECT_EQ(root->NodeKind, kChainNode);
    EXPECT_EQ(root->NextSibling, nullptr);
    NameTreeNode* c1 = root->FirstChild;
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->Path.str(), "AA");
    EXPECT_EQ(c1->NodeKind, kChainNode);
    EXPECT_EQ(c1->ParentAtom, 3);
    EXPECT_EQ(c1->OwnAtom, 7);
    // Position is the ParentPath entry at the chain index of the parent atom; with the identity
    // numbering atom 3 gets 3.
    EXPECT_EQ(c1->Position, 3);
    EXPECT_EQ(Ints(c1->chain()->Atoms), (std::vector<int>{7, 8, 9}));
    NameTreeNode* c2 = c1->NextSibling;
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(c2->Path.str(), "AB");
    EXPECT_EQ(c2->NodeKind, kGroupNode);
    EXPECT_EQ(c2->group()->Text.str(), "%chloro");
    EXPECT_EQ(c2->ParentKind, kChainNode);
    // Both children of "A" come off the stack before "A" itself, in sibling order.
    EXPECT_EQ(PopOrder(), (std::vector<std::string>{"AA", "AB", "A"}));
    // TreeFlagD holds the last top-level letter; only the root is at top level, so it is 'A'.
    EXPECT_EQ(St().TreeFlagD, 'A');
    EXPECT_EQ(St().TreeFlagB, 0);
}

// Suffix groups become top-level siblings of the root ("B", "C") rather than its children. Their
// Position is read from ParentPath at the chain index of their attachment atom, so reversing
// ParentPath gives atom 1 the position 3 and atom 3 the position 1.
TEST_F(NameTreeTest, SuffixGroupsStandBesideTheRootAndItsSubtreePopsFirst) {
    // Propane 1-2-3 with OH (4) at C1 and at C3 (5) as suffix groups, methyl 6 at C2.
    Atoms({kCarbon, kCarbon, kCarbon, kOxygen, kOxygen, kCarbon});
    Chain(1, 3);
    Bond(1, 4);
    Bond(3, 5);
    Bond(2, 6);
    // Only C2 is flagged: it carries the methyl, while the OH groups are handled as suffix groups
    // through ParentGroups.
    RootChain({1, 2, 3}, {2});
    // This overwrites the identity numbering that RootChain set; every Position asserted below
    // follows from this reversal.
    St().ParentPath.assign("\x03\x02\x01");  // numbered from the other end
    // ParentGroups is filled from index 1; each entry is attached at a chain end.
    St().ParentGroups[1] = Group(group::kHydroperoxide, {4}, 1, "ol%hydroxy");
    St().ParentGroups[2] = Group(group::kHydroperoxide, {5}, 3, "ol%hydroxy");
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    NameTreeNode* root = St().NameTreeRoot;
    ASSERT_NE(root->FirstChild, nullptr);
    EXPECT_EQ(root->FirstChild->OwnAtom, 6);
    EXPECT_EQ(root->FirstChild->Position, 2);
    EXPECT_EQ(root->FirstChild->NextSibling, nullptr) << "suffix groups are never children of the root";
    NameTreeNode* b = root->NextSibling;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Path.str(), "B");
    EXPECT_EQ(b->Position, 3);  // ParentPath at the chain position of atom 1
    EXPECT_EQ(b->ParentAtom, 1);
    ASSERT_NE(b->NextSibling, nullptr);
    EXPECT_EQ(b->NextSibling->Path.str(), "C");
    EXPECT_EQ(b->NextSibling->Position, 1);
    // The root's subtree pops first ("AA" then "A"), then the suffix siblings in letter order.
    EXPECT_EQ(PopOrder(), (std::vector<std::string>{"AA", "A", "B", "C"}));
    // With two suffix siblings the last top-level letter is 'C'.
    EXPECT_EQ(St().TreeFlagD, 'C');
    EXPECT_EQ(St().TreeFlagB, 0) << "two suffix groups";
}

// With exactly one suffix group on a chain TreeFlagB becomes 1; the two-group case above leaves it
// 0. Chain(1, 3) bonds O3 to C2, and the group covers O3, so no heteroatom lies outside a group.
TEST_F(NameTreeTest, OneSuffixGroupOnAChainSetsFlagB) {
    Atoms({kCarbon, kCarbon, kOxygen});
    Chain(1, 3);
    RootChain({1, 2});
    St().ParentGroups[1] = Group(group::kHydroperoxide, {3}, 2, "ol%hydroxy");
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(St().TreeFlagB, 1);
}

// Ring root: the other ring is a child of the master ring and the group is its next sibling. The
// group's link atom is taken out of its atom list and its methyl becomes a chain child of the
// group node, hung on the group's oxygen.
TEST_F(NameTreeTest, RingRootWithARingAndAGroupWithLinkAtoms) {
    // Cyclopropane 1-2-3; cyclobutane 4..7 at atom 1; an ether-like group
    // (atoms 8 and the link atom 9, a methyl) at atom 2.
    Atoms({kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kOxygen, kCarbon});
    Path({1, 2, 3}, true);
    Path({4, 5, 6, 7}, true);
    Bond(1, 4);
    Bond(2, 8);
    Bond(8, 9);
    // MasterRing points at the first skeleton; the second is kept in other so the ring child's
    // payload can be checked by identity.
    St().MasterRing = Ring({1, 2, 3});
    SkeletonRecord* other = Ring({4, 5, 6, 7});
    St().ParentKind = lexorin::parent_kind::kRingOfSingleGroup;
    // Atom 9 is listed both among the group's atoms and as its link atom; the assertion that
    // follows expects BuildNameTree to drop it from Atoms.
    GroupRecord* g = Group(group::kPrefixOnly, {8, 9}, 2, "%oxy", {9});
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{8})) << "the link atom leaves the group's atom list";
    NameTreeNode* r = St().NameTreeRoot->FirstChild;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NodeKind, kRingNode);
    EXPECT_EQ(r->skeleton(), other);
    // Atom 1, where the cyclobutane attaches, is the first atom of the master ring, giving
    // position 1.
    EXPECT_EQ(r->Position, 1);
    NameTreeNode* gn = r->NextSibling;
    ASSERT_NE(gn, nullptr);
    EXPECT_EQ(gn->group(), g);
    EXPECT_EQ(gn->ParentKind, kRingNode);
    // The methyl on the group's link atom is the group's child (a chain on
    // the oxygen), so the ether is named with its alkyl part ("methoxy").
    NameTreeNode* m = gn->FirstChild;
    ASSERT_NE(m, nullptr) << "the link atom's methyl must not be dropped";
    EXPECT_EQ(m->NodeKind, kChainNode);
    EXPECT_EQ(m->OwnAtom, 9);
    EXPECT_EQ(m->ParentAtom, 8);
    EXPECT_EQ(m->ParentKind, kGroupNode);
    EXPECT_EQ(m->NextSibling, nullptr);
}

// No RootChain here: the parent is the amine group itself, given through ParentGroups with the
// functional-parent kind. The root's first child must be the two-carbon chain, with the nitrogen
// as its parent atom.
TEST_F(NameTreeTest, AnAmineParentCarriesTheChainOnItsNitrogen) {
    // Ethylamine as a group parent: N 3 attached at carbon 2 of the chain
    // 1-2.  The chain hangs on the nitrogen; without it the name is "Amine".
    Atoms({kCarbon, kCarbon, kNitrogen});
    Chain(1, 3);
    St().ParentKind = lexorin::parent_kind::kFunctionalParent;
    GroupRecord* g = Group(group::kAmine, {3}, 2, "amine!amino");
    St().ParentGroups[1] = g;
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    NameTreeNode* root = St().NameTreeRoot;
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->FirstChild, nullptr);
    EXPECT_EQ(root->FirstChild->NodeKind, kChainNode);
    EXPECT_EQ(root->FirstChild->ParentAtom, 3);
    const PathRecord* ch = root->FirstChild->chain();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->Atoms.size(), 2u);
}

// Nitrogen 3 is bonded to the chain, belongs to no group and is in no ring; BuildNameTree must
// stop with error 274.
TEST_F(NameTreeTest, AnAcyclicHeteroatomOutsideEveryGroupIsError274) {
    Atoms({kCarbon, kCarbon, kNitrogen});
    Chain(1, 3);
    RootChain({1, 2});
    BuildNameTree();
    EXPECT_EQ(St().ErrorNumber, 274);
}

// Atom 3 is marked as a ring atom but appears in no skeleton record; the expected result is error
// 274 rather than a ring node with a null skeleton. Atom 4 stays unbonded.
TEST_F(NameTreeTest, ARingAtomWithoutItsSkeletonIsError274NotANilPayload) {
    Atoms({kCarbon, kCarbon, kCarbon, kCarbon});
    Chain(1, 2);
    Bond(2, 3);
    St().RingAtomSet.add(3);  // no skeleton record holds atom 3
    RootChain({1, 2}, {2});
    BuildNameTree();
    EXPECT_EQ(St().ErrorNumber, 274);
}

// A root carbon bonded to n methyls gives n + 1 nodes.
class NodeLimit : public NameTreeTest, public ::testing::WithParamInterface<std::pair<int, int>> {};
// One root atom with n methyls gives n + 1 nodes: 63 methyls give 64 nodes, all on the stack,
// while 64 methyls give 65 and error 285.
TEST_P(NodeLimit, AtMost64Nodes) {
    auto [methyls, error] = GetParam();
    Carbons(methyls + 1);
    // Every methyl is bonded to atom 1 only, so each one becomes a single-atom chain child of the
    // root.
    for (int i = 2; i <= methyls + 1; ++i) Bond(1, i);
    RootChain({1}, {1});
    BuildNameTree();
    EXPECT_EQ(St().ErrorNumber, error);
    if (error == 0) {
        EXPECT_EQ(St().NameTreeStack.Count, 64);
        // A single-carbon substituent chain scores 0, the same score ChooseSubstituentChain gives
        // a plain methyl below.
        EXPECT_EQ(St().NameTreeRoot->FirstChild->chain()->Score, 0);
    }
}
INSTANTIATE_TEST_SUITE_P(NameTree, NodeLimit, ::testing::Values(std::pair{63, 0}, std::pair{64, 285}));

// Rings 1..n in a line, each its own skeleton: the node of ring k has a path
// of k characters.
class LevelLimit : public NameTreeTest, public ::testing::WithParamInterface<std::pair<int, int>> {};
// Each atom is its own one-atom skeleton and the rings are bonded in a line, so ring k hangs under
// ring k-1 and its path is k letters long. 24 rings give a deepest path of 24 'A's, since each
// node is the first child; 25 rings give error 291.
TEST_P(LevelLimit, AtMost24Levels) {
    auto [rings, error] = GetParam();
    Carbons(rings);
    Chain(1, rings);
    // Only the first single-atom ring is the master ring; the rest become descendants through the
    // chain bonds.
    St().MasterRing = Ring({1});
    for (int i = 2; i <= rings; ++i) Ring({i});
    St().ParentKind = lexorin::parent_kind::kRingOfSingleGroup;
    BuildNameTree();
    EXPECT_EQ(St().ErrorNumber, error);
    if (error == 0) {
        NameTreeNode* n = St().NameTreeRoot;
        while (n->FirstChild) n = n->FirstChild;
        EXPECT_EQ(n->Path.size(), 24u);
        EXPECT_EQ(n->Path.str(), std::string(24, 'A'));
    }
}
INSTANTIATE_TEST_SUITE_P(NameTree, LevelLimit, ::testing::Values(std::pair{24, 0}, std::pair{25, 291}));

// RestoreTemporaryBonds zeroes both rerouted cells in both directions, writes each saved bond back
// as a restored cell of matching order in both directions, and empties SavedBonds.
TEST_F(NameTreeTest, TemporaryBondsAreUndoneAndSavedBondsRestoredInOrder) {
    Carbons(6);
    Bond(1, 2, Cell(BondCell::kReroutedSingle));
    Bond(3, 4, Cell(BondCell::kReroutedDouble));
    // Saved bonds (a, b, order): 5-6 single, 2-3 double.
    PrincipalWork().SavedBonds = {{5, 6, 1}, {2, 3, 2}};
    RestoreTemporaryBonds();
    EXPECT_EQ(lexorin::Bond(1, 2), 0);
    EXPECT_EQ(lexorin::Bond(3, 4), 0);
    EXPECT_EQ(lexorin::Bond(4, 3), 0);
    EXPECT_EQ(lexorin::Bond(5, 6), Cell(BondCell::kRestoredSingle));
    EXPECT_EQ(lexorin::Bond(6, 5), Cell(BondCell::kRestoredSingle));
    EXPECT_EQ(lexorin::Bond(2, 3), Cell(BondCell::kRestoredDouble));
    EXPECT_EQ(lexorin::Bond(3, 2), Cell(BondCell::kRestoredDouble));
    EXPECT_TRUE(PrincipalWork().SavedBonds.empty());
}

// Three temporary cells and one saved bond: both rerouted cells are cleared, the saved 1-3 bond is
// written as restored single, and the extra-attachment cell at 5-6 stays as it was.
TEST_F(NameTreeTest, MoreTemporaryCellsThanSavedBondsClearsThemAll) {
    Carbons(6);
    Bond(1, 2, Cell(BondCell::kReroutedSingle));
    Bond(3, 4, Cell(BondCell::kReroutedDouble));
    Bond(5, 6, Cell(BondCell::kExtraAttachment));
    PrincipalWork().SavedBonds = {{1, 3, 1}};
    RestoreTemporaryBonds();
    EXPECT_EQ(lexorin::Bond(1, 2), 0);
    EXPECT_EQ(lexorin::Bond(3, 4), 0);
    EXPECT_EQ(lexorin::Bond(1, 3), Cell(BondCell::kRestoredSingle));
    EXPECT_EQ(lexorin::Bond(5, 6), Cell(BondCell::kExtraAttachment)) << "an extra-attachment cell is left";
}

// A rerouted double bond from C2 to C3 makes C3 a child node whose BondOrder is 2, and after
// BuildNameTree no rerouted cell remains at 2-3.
TEST_F(NameTreeTest, TemporaryBondToTheChainGivesANodeWithItsOrder) {
    // Chain 1-2; atom 3 hangs on 2 by a rerouted double bond.
    Atoms({kCarbon, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(2, 3, Cell(BondCell::kReroutedDouble));
    RootChain({1, 2});
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0);
    NameTreeNode* c = St().NameTreeRoot->FirstChild;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->OwnAtom, 3);
    EXPECT_EQ(c->BondOrder, 2);
    EXPECT_EQ(lexorin::Bond(2, 3), 0) << "no rerouted cell is left";
}

// Paths are pushed in plain order A, AA, B, BA, C. After sorting, popping yields each child before
// its parent and top-level groups in letter order, and letter receives the highest first letter,
// 'C'.
TEST_F(NameTreeTest, SortedStackPutsRunAOnTop) {
    std::vector<NameTreeNode> nodes(5);
    const char* paths[] = {"A", "AA", "B", "BA", "C"};
    PointerStack st;
    for (int i = 0; i < 5; ++i) {
        nodes[i].Path.assign(paths[i]);
        PushPtr(st, &nodes[i]);
    }
    byte letter = 0;
    SortNameTreeStack(st, letter);
    EXPECT_EQ(letter, 'C');
    std::vector<std::string> order;
    while (st.Count) order.push_back(PopPtr(st)->Path.str());
    EXPECT_EQ(order, (std::vector<std::string>{"AA", "A", "BA", "B", "C"}));
}

class ChainChoice : public NameTreeTest {
protected:
    // Puts every carbon except current into ChainCarbons, records current as the atom being named
    // from, and asks ChooseSubstituentChain for the chain entered at entry. The returned record is
    // heap-allocated; each test deletes it.
    PathRecord* Choose(int entry, int current, bool middle = false) {
        auto& w = TreeSets();
        // Resetting the whole struct keeps sets from an earlier Choose call in the same test from
        // leaking into this one.
        w = NameTreeSets{};
        for (int a = 1; a <= St().AtomCount; ++a)
            if (St().AtomElement[a] == element::kCarbon && a != current) w.ChainCarbons.add(a);
        w.currentAtom = static_cast<byte>(current);
        return ChooseSubstituentChain(entry, middle);
    }
};

// A lone carbon gives a methyl with score 0, and the middle-entry form of the same atom scores 13.
// After C2-C3-C4 is bonded the chain is the straight propyl with no flags.
TEST_F(ChainChoice, MethylPropylAndIsopropyl) {
    Carbons(4);  // atom 1 is the parent atom
    Bond(1, 2);
    // Atoms 3 and 4 are carbons but not yet bonded, so only atom 2 is reachable from the entry.
    PathRecord* methyl = Choose(2, 1);
    ASSERT_NE(methyl, nullptr);
    EXPECT_EQ(Ints(methyl->Atoms), (std::vector<int>{2}));
    EXPECT_EQ(methyl->Score, 0);
    delete methyl;
    PathRecord* middle = Choose(2, 1, true);
    EXPECT_EQ(middle->Score, 13);
    delete middle;

    Chain(2, 4);
    PathRecord* propyl = Choose(2, 1);
    EXPECT_EQ(Ints(propyl->Atoms), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Ints(propyl->Flags), (std::vector<int>{0, 0, 0}));
    delete propyl;
}

// Branches C3 and C4 tie, so the lower-numbered end is kept: the chain is 2-3, and atom 2 is
// flagged because it carries the other methyl, C4.
TEST_F(ChainChoice, IsopropylTieKeepsTheFirstEnd) {
    Carbons(4);
    Bond(1, 2);
    Bond(2, 3);
    Bond(2, 4);
    PathRecord* r = Choose(2, 1);
    EXPECT_EQ(Ints(r->Atoms), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ints(r->Flags), (std::vector<int>{1, 0}));
    delete r;
}

// Both branches reach three atoms from entry 2. On 2-3-4-5 the double bond is the second bond from
// the entry, on 2-6-7-8 the third, so the first wins. After the swap 4=5 is third and 6=7 second,
// so the chain through 6 wins.
TEST_F(ChainChoice, TheNearerDoubleBondWins) {
    // Entry 2 (on parent atom 1); branch 3=4-5 and branch 6-7=8.
    Carbons(8);
    Bond(1, 2);
    Bond(2, 3);
    Bond(3, 4, 2);
    Bond(4, 5);
    Bond(2, 6);
    Bond(6, 7);
    Bond(7, 8, 2);
    PathRecord* r = Choose(2, 1);
    EXPECT_EQ(Ints(r->Atoms), (std::vector<int>{2, 3, 4, 5}));
    delete r;
    // The same with the branches swapped in number order.
    Bond(3, 4, 1);
    Bond(4, 5, 2);
    Bond(6, 7, 2);
    Bond(7, 8, 1);
    r = Choose(2, 1);
    EXPECT_EQ(Ints(r->Atoms), (std::vector<int>{2, 6, 7, 8}));
    delete r;
}

// Entry 5 is one bond from end 6 and three from end 2, so the chain runs from 6. Its score of 13
// matches the middle-entry methyl above.
TEST_F(ChainChoice, MiddleEntryOrientsFromTheNearerEnd) {
    // Chain 2-3-4-5-6 entered at 5 with middle entry: the chain runs from 6.
    Carbons(6);
    Bond(1, 5);
    Chain(2, 6);
    PathRecord* r = Choose(5, 1, true);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Ints(r->Atoms), (std::vector<int>{6, 5, 4, 3, 2}));
    EXPECT_EQ(r->Score, 13);
    delete r;
}

}  // namespace
}  // namespace lexorin_test

namespace lexorin_test {
namespace {

class ChainEnd : public ChainChoice {};

// The aldehyde carbon C3 stays the chain's last atom, and the group loses it: only O4 remains,
// with text "%oxo", code kPrefixOnly, and C3 removed from GroupAtoms.
TEST_F(ChainEnd, AnAldehydeCarbonStaysAndItsGroupBecomesOxo) {
    // Parent atom 1, chain 2-3, aldehyde 3=O4 (group of C3 and O4).
    Atoms({kCarbon, kCarbon, kCarbon, kOxygen});
    Bond(1, 2);
    Bond(2, 3);
    Bond(3, 4, 2);
    GroupRecord* g = Group(group::kCarbothialdehyde, {3, 4}, 2, "al%formyl");
    auto& w = TreeSets();
    w = NameTreeSets{};
    // The sets are filled by hand because C3 must be in both ChainCarbons and GroupAtoms, which
    // the Choose helper does not produce.
    w.ChainCarbons = AtomSet::of({2, 3});
    w.GroupAtoms = AtomSet::of({3, 4});
    w.currentAtom = 1;
    PathRecord* r = ChooseSubstituentChain(2, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Ints(r->Atoms), (std::vector<int>{2, 3}));
    EXPECT_EQ(g->Text.str(), "%oxo");
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{4}));
    EXPECT_EQ(g->Code, group::kPrefixOnly);
    EXPECT_FALSE(w.GroupAtoms.has(3));
    delete r;
}

// C4 is joined to its group's nitrogen by a single bond, so the chain stops at C3. C3 is flagged
// since the group hangs there, and the one bond in the record is 2-3. C4 remains a group atom.
TEST_F(ChainEnd, ACarbonWithoutADoubleBondToItsGroupLeavesTheChain) {
    // Parent atom 1, chain 2-3-4; C4 belongs to a group with N5 by a single bond.
    Atoms({kCarbon, kCarbon, kCarbon, kCarbon, kNitrogen});
    Bond(1, 2);
    Chain(2, 4);
    Bond(4, 5);
    Group(group::kCarboxamide, {4, 5}, 3, "amide%carbamoyl");
    auto& w = TreeSets();
    w = NameTreeSets{};
    w.ChainCarbons = AtomSet::of({2, 3, 4});
    w.GroupAtoms = AtomSet::of({4, 5});
    w.currentAtom = 1;
    PathRecord* r = ChooseSubstituentChain(2, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Ints(r->Atoms), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ints(r->Flags), (std::vector<int>{0, 1}));
    EXPECT_EQ(r->Bonds.size(), 1u);
    EXPECT_TRUE(w.GroupAtoms.has(4));
    delete r;
}

// C3 stays in the chain; the group keeps only N4 as an imine, and a new "%hydroxy" record for O5
// is linked right after it.
TEST_F(ChainEnd, AnImidicAcidCarbonBecomesIminoWithAHydroxyRecord) {
    // Parent 1, chain 2-3; C3(=N4)O5H: code 8.
    Atoms({kCarbon, kCarbon, kCarbon, kNitrogen, kOxygen});
    Bond(1, 2);
    Bond(2, 3);
    Bond(3, 4, 2);
    Bond(3, 5);
    GroupRecord* g = Group(group::kCarboximidicAcid, {3, 4, 5}, 2, ("carboximidic acid%" + marker::kCompoundText + "hydroxycarbonimidoyl").c_str());
    auto& w = TreeSets();
    w = NameTreeSets{};
    w.ChainCarbons = AtomSet::of({2, 3});
    w.GroupAtoms = AtomSet::of({3, 4, 5});
    w.currentAtom = 1;
    PathRecord* r = ChooseSubstituentChain(2, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Ints(r->Atoms), (std::vector<int>{2, 3}));
    EXPECT_EQ(g->Text.str(), "imine!imino");
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{4}));
    ASSERT_NE(g->next, nullptr);
    EXPECT_EQ(g->next->Text.str(), "%hydroxy");
    EXPECT_EQ(Ints(g->next->Atoms), (std::vector<int>{5}));
    delete r;
}

}  // namespace
}  // namespace lexorin_test

namespace lexorin_test {
namespace {

// Enter resets the tree sets and walks from entry, arriving from previous. GroupAtoms and
// ChainCarbons start empty here, unlike the chalcogen tests that prefill GroupAtoms.
class SubstituentGroups : public NameTreeTest {
protected:
    void Enter(int entry, int previous) {
        auto& w = TreeSets();
        w = NameTreeSets{};
        PerceiveSubstituentGroups(entry, previous, St().GroupList, w.GroupAtoms, w.ChainCarbons);
    }
};

// With one link atom the carbonate keeps its name; after a second link is added to the same
// record, entering again rewrites it to the compound oxycarbonyloxy prefix.
TEST_F(SubstituentGroups, CarbonicDiesterNamesByLinkCount) {
    // O1-C2(=O3)-O4 with links; entered at O1 from atom 5.
    Atoms({kOxygen, kCarbon, kOxygen, kOxygen, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(2, 3, 2);
    Bond(2, 4);
    Bond(1, 5);
    Bond(4, 6);
    GroupRecord* one = Group(group::kCarbonicAcid, {1, 2, 3, 4}, 5, "carbonate%x", {5});
    one->Variant = 2;
    Enter(1, 5);
    EXPECT_EQ(one->Text.str(), "carbonate%x") << "one link keeps the name";
    // The second link is written straight into the record, so the same group is re-entered with
    // nothing else changed.
    one->LinkAtomCount = 2;
    one->LinkAtoms[2] = 6;
    Enter(1, 5);
    EXPECT_EQ(one->Text.str(), "%" + marker::kCompoundText + "oxycarbonyloxy");
}

// Entering at O4, which is bonded to O3, gives carboxyperoxy. In the second setup the entry oxygen
// O3 has no oxygen neighbour and there are two links, giving peroxycarbonyloxy, and record b,
// which also holds O3, is rewritten as well.
TEST_F(SubstituentGroups, PeroxyCarbonateByEntryAtomAndTheWalkGoesOn) {
    // C1(=O2)(O3-O4): entered at O4 (bonded to O3): carboxyperoxy.
    Atoms({kCarbon, kOxygen, kOxygen, kOxygen, kCarbon});
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(3, 4);
    Bond(4, 5);
    GroupRecord* g = Group(group::kCarbonoperoxoicAcid, {1, 2, 3, 4}, 5, "x", {5});
    g->Variant = 3;
    Enter(4, 5);
    EXPECT_EQ(g->Text.str(), "%" + marker::kCompoundText + "carboxyperoxy");

    // A group whose entry oxygen O3 is bonded to the carbon and to no oxygen,
    // two links; a later record holding O3 is handled too.
    Atoms({kCarbon, kOxygen, kOxygen, kOxygen, kCarbon, kCarbon});
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(1, 4);
    Bond(3, 5);
    Bond(4, 6);
    // The list is freed so only records a and b take part in the second walk.
    FreeList(St().GroupList);
    GroupRecord* a = Group(group::kCarbonoperoxoicAcid, {1, 2, 3, 4}, 5, "x", {5, 6});
    a->Variant = 3;
    GroupRecord* b = Group(group::kCarbonicAcid, {3}, 5, "y", {5, 6});
    b->Variant = 2;
    Enter(3, 5);
    EXPECT_EQ(a->Text.str(), "%" + marker::kCompoundText + "peroxycarbonyloxy");
    EXPECT_EQ(b->Text.str(), "%" + marker::kCompoundText + "oxycarbonyloxy") << "the walk goes on after code 43 without an O-O entry";
}

// Variant 0 leaves the record untouched. An acid entered at its carbon also keeps both its text
// and its atom list.
TEST_F(SubstituentGroups, QualificationByVariantAndSize) {
    Atoms({kOxygen, kCarbon, kOxygen, kOxygen, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(1, 5);
    GroupRecord* g = Group(group::kCarbonicAcid, {1, 2, 3, 4}, 5, "keep", {5, 6});
    g->Variant = 0;
    Enter(1, 5);
    EXPECT_EQ(g->Text.str(), "keep") << "variant 0 does not qualify for code 42";
    // A code 1..7 group entered at a carbon has no handler: nothing changes.
    FreeList(St().GroupList);
    GroupRecord* acid = Group(group::kCarboperoxothioicAcid, {2, 3, 4}, 5, "same", {5});
    acid->Variant = 2;
    Enter(2, 5);
    EXPECT_EQ(acid->Text.str(), "same");
    EXPECT_EQ(Ints(acid->Atoms), (std::vector<int>{2, 3, 4}));
}

// Entering the amidine at N1 moves the double bond from 1=2 to 2=3, and both directions of each
// cell are updated.
TEST_F(SubstituentGroups, AmidineDoubleBondMovesToTheGroupNitrogen) {
    // Entry N1 = C2, C2 - N3H2; entered at N1 from atom 4; one link.
    Atoms({kNitrogen, kCarbon, kNitrogen, kCarbon});
    Bond(1, 2, 2);
    Bond(2, 3);
    Bond(1, 4);
    Group(group::kCarboxamidine, {1, 2, 3}, 4, "amidine%carbamimidoyl", {4});
    Enter(1, 4);
    EXPECT_EQ(lexorin::Bond(1, 2), 1);
    EXPECT_EQ(lexorin::Bond(2, 1), 1);
    EXPECT_EQ(lexorin::Bond(2, 3), 2);
    EXPECT_EQ(lexorin::Bond(3, 2), 2);
}

}  // namespace
}  // namespace lexorin_test

namespace lexorin_test {
namespace {

class ChalcogenChain : public SubstituentGroups {};

// Entered at the outer oxygen O4: the group becomes "%peroxy" on O3-O4 with code kPrefixOnly, the
// acid carbon moves from GroupAtoms to ChainCarbons, and a "%oxo" record for O2 follows as the
// last record.
TEST_F(ChalcogenChain, PeroxyAcidEnteredAtItsOuterOxygen) {
    // Chain carbon 5 - C1(=O2)-O3-O4 - parent atom 6; the group hangs on 5.
    Atoms({kCarbon, kOxygen, kOxygen, kOxygen, kCarbon, kCarbon});
    Bond(5, 1);
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(3, 4);
    Bond(4, 6);
    GroupRecord* g = Group(group::kCarboperoxoicAcid, {1, 2, 3, 4}, 5, "peroxoic acid%x", {6});
    g->Variant = 2;
    auto& w = TreeSets();
    w = NameTreeSets{};
    // GroupAtoms is prefilled so the removal of C1 can be seen.
    w.GroupAtoms = AtomSet::of({1, 2, 3, 4});
    PerceiveSubstituentGroups(4, 6, St().GroupList, w.GroupAtoms, w.ChainCarbons);
    EXPECT_EQ(g->Text.str(), "%peroxy");
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{3, 4}));
    EXPECT_EQ(g->Code, group::kPrefixOnly);
    EXPECT_TRUE(w.ChainCarbons.has(1)) << "the acid carbon goes to the chain";
    EXPECT_FALSE(w.GroupAtoms.has(1));
    ASSERT_NE(g->next, nullptr);
    EXPECT_EQ(g->next->Text.str(), "%oxo");
    EXPECT_EQ(Ints(g->next->Atoms), (std::vector<int>{2}));
    EXPECT_EQ(g->next->AttachmentAtom, 255);
    EXPECT_EQ(g->next->next, nullptr);
}

// Entered at O3 with C1 hung on ether oxygen O5: the list becomes g ("%oxy" on O3), then "%oxy" on
// O5, then "%carbonyl" on C1 and O2, in that order, and C1 is not added to ChainCarbons.
TEST_F(ChalcogenChain, AcidOnAnEtherOxygenSplitsIntoOxyCarbonylOxy) {
    // Methyl 7 - O5 - C1(=O2) - O3 - parent atom 6; the group hangs on O5.
    Atoms({kCarbon, kOxygen, kOxygen, kCarbon, kOxygen, kCarbon, kCarbon});
    Bond(7, 5);
    Bond(5, 1);
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(3, 6);
    GroupRecord* g = Group(group::kCarboxylicAcid, {1, 2, 3}, 5, "oic acid%carboxy", {6});
    g->Variant = 2;
    auto& w = TreeSets();
    w = NameTreeSets{};
    w.GroupAtoms = AtomSet::of({1, 2, 3});
    PerceiveSubstituentGroups(3, 6, St().GroupList, w.GroupAtoms, w.ChainCarbons);
    EXPECT_EQ(g->Text.str(), "%oxy");
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{3}));
    GroupRecord* second = g->next;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Text.str(), "%oxy");
    EXPECT_EQ(Ints(second->Atoms), (std::vector<int>{5}));
    GroupRecord* first = second->next;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text.str(), "%carbonyl");
    EXPECT_EQ(Ints(first->Atoms), (std::vector<int>{1, 2}));
    EXPECT_FALSE(w.ChainCarbons.has(1)) << "through a chalcogen the carbon stays with the group";
}

// Entered at N3, the amide becomes "amine!amino" on N3 alone, AuxAtom1 is cleared, C1 goes to the
// chain, and an "%oxo" record follows.
TEST_F(ChalcogenChain, AmideEnteredAtItsNitrogenBecomesAmino) {
    // Chain carbon 4 - C1(=O2) - N3 - parent atom 5.
    Atoms({kCarbon, kOxygen, kNitrogen, kCarbon, kCarbon});
    Bond(4, 1);
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(3, 5);
    GroupRecord* g = Group(group::kCarboxamide, {1, 2, 3}, 4, "amide%carbamoyl", {5});
    g->Variant = 2;
    g->AuxAtom1 = 3;
    auto& w = TreeSets();
    w = NameTreeSets{};
    w.GroupAtoms = AtomSet::of({1, 2, 3});
    PerceiveSubstituentGroups(3, 5, St().GroupList, w.GroupAtoms, w.ChainCarbons);
    EXPECT_EQ(g->Text.str(), "amine!amino");
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{3}));
    EXPECT_EQ(g->AuxAtom1, 0);
    EXPECT_TRUE(w.ChainCarbons.has(1));
    ASSERT_NE(g->next, nullptr);
    EXPECT_EQ(g->next->Text.str(), "%oxo");
}

}  // namespace
}  // namespace lexorin_test

namespace lexorin_test {
namespace {

class GroupTexts : public NameTreeTest {};

// The two calls differ only in the third argument: with atom 1, a carbon, the azo text stays; with
// atom 5, a nitrogen, the prefix becomes diazenyl.
TEST_F(GroupTexts, AzoKeepsItsNameOnlyOnACarbonWithALinkAtom) {
    Atoms({kCarbon, kNitrogen, kNitrogen, kCarbon, kNitrogen});
    GroupRecord* g = Group(group::kDiazene, {2, 3}, 1, ("diazene!" + marker::kCompoundText + "azo").c_str(), {4});
    GroupTextsOnNode(*g, 2, 1, 1, kChainNode);
    EXPECT_EQ(g->Text.str(), "diazene!" + marker::kCompoundText + "azo");
    GroupTextsOnNode(*g, 2, 5, 1, kChainNode);
    EXPECT_EQ(g->Text.str(), "diazene!" + marker::kCompoundText + "diazenyl");
}

// A fourth argument of 2 gives hydrazono and moves the entry nitrogen into AuxAtom1; 1 gives
// hydrazino again, so the rewrite works from either form. For an amino group 2 gives imino.
TEST_F(GroupTexts, HydrazineAndAminoFollowTheBondOrder) {
    Atoms({kCarbon, kNitrogen, kNitrogen});
    GroupRecord* g = Group(group::kPrefixOnly, {2, 3}, 1, "hydrazine!hydrazino");
    g->AuxAtom1 = 3;
    g->AuxAtom2 = 2;
    GroupTextsOnNode(*g, 2, 1, 2, kChainNode);
    EXPECT_EQ(g->Text.str(), "hydrazine!hydrazono");
    EXPECT_EQ(g->AuxAtom1, 2) << "the entry nitrogen becomes the first key atom";
    GroupTextsOnNode(*g, 2, 1, 1, kChainNode);
    EXPECT_EQ(g->Text.str(), "hydrazine!hydrazino");
    GroupRecord* n = Group(group::kPrefixOnly, {2}, 1, "%amino");
    GroupTextsOnNode(*n, 2, 1, 2, kChainNode);
    EXPECT_EQ(n->Text.str(), "%imino");
}

// With CationCentre set to the ring nitrogen, a fourth argument of 2 leaves the text as it was,
// while 1 turns it into "%oxido".
TEST_F(GroupTexts, OxoOnARingNitrogenIsOxidoExceptOnTheDoublyBondedCationCentre) {
    Atoms({kNitrogen, kOxygen});
    GroupRecord* g = Group(group::kPrefixOnly, {2}, 1, "oxide%oxo");
    St().CationCentre = 1;
    GroupTextsOnNode(*g, 2, 1, 2, kRingNode);
    EXPECT_EQ(g->Text.str(), "oxide%oxo");
    GroupTextsOnNode(*g, 2, 1, 1, kRingNode);
    EXPECT_EQ(g->Text.str(), "%oxido");
}

// With a fourth argument of 2, "$-" is dropped from the prefix and "idene" is appended.
TEST_F(GroupTexts, YlideneFormsOfHydridePrefixes) {
    Atoms({kCarbon, kSulfur});
    GroupRecord* g = Group(group::kPrefixOnly, {2}, 1, "\x01%$-sulfanyl");
    GroupTextsOnNode(*g, 2, 1, 2, kChainNode);
    EXPECT_EQ(g->Text.str(), "\x01%sulfanylidene") << "the two characters from the marker on go";
}

// Nitrogen N2, with two carbons besides C1, moves to the front, N3 and N4 follow, and carbon C1
// goes last; ClassLetter is set to kClassOneHigh.
TEST_F(GroupTexts, GuanidineNitrogensOrderedByTheirNeighbours) {
    // C1 with N2 (bonded to 5 and 6), N3 and N4 (terminal).
    Atoms({kCarbon, kNitrogen, kNitrogen, kNitrogen, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(1, 3, 2);
    Bond(1, 4);
    Bond(2, 5);
    Bond(2, 6);
    GroupRecord* g = Group(group::kGuanidine, {1, 3, 4, 2}, 5, "guanidine%guanidino");
    OrderNitrogenGroupAtoms(*g);
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(g->ClassLetter, group::kClassOneHigh);
}

// When the set passed in holds the group's atoms nothing changes. With an empty set the group
// splits into a silanyl record on Si and a new "%hydroxy" record on O, whose AttachmentAtom is
// asserted as 255.
TEST_F(GroupTexts, SilanolSplitsUnlessItIsASuffixGroup) {
    Atoms({kCarbon, kSilicon, kOxygen});
    Bond(1, 2);
    Bond(2, 3);
    GroupRecord* g = Group(group::kAlcohol, {3, 2}, 1, "silanol%hydroxysilanyl");
    NameSiliconGroups(AtomSet::of({3, 2}));
    EXPECT_EQ(g->Text.str(), "silanol%hydroxysilanyl");
    EXPECT_EQ(g->next, nullptr);
    NameSiliconGroups(AtomSet{});
    EXPECT_EQ(g->Text.str(), "%" + marker::kCompoundText + "silanyl");
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{2}));
    ASSERT_NE(g->next, nullptr);
    EXPECT_EQ(g->next->Text.str(), "%hydroxy");
    EXPECT_EQ(Ints(g->next->Atoms), (std::vector<int>{3}));
    EXPECT_EQ(g->next->AttachmentAtom, 255);
}

// Both arrays are 1-based with 4 entries. Keys 1, 3, 2, 3 are sorted descending and each value
// moves with its key; the two key-3 entries keep their input order here (30 before 31).
TEST_F(GroupTexts, SortPairedBytesDescendingMovesValuesWithKeys) {
    byte keys[5] = {0, 1, 3, 2, 3}, values[5] = {0, 10, 30, 20, 31};
    SortPairedBytesDescending(keys, values, 4);
    EXPECT_EQ(std::vector<int>(values + 1, values + 5), (std::vector<int>{30, 31, 20, 10}));
}

}  // namespace
}  // namespace lexorin_test

namespace lexorin_test {
namespace {

class FunctionalParent : public NameTreeTest {};

// The root node is the group with BondOrder '=', its only child is the chain C5 on O4, and exactly
// one sibling "B" points at the same record. AuxAtom1 is cleared by the build.
TEST_F(FunctionalParent, CarbamateRootGetsOneCopyAndTheOxygenDesignator) {
    // Methyl carbamate: N1-C2(=O3)-O4-C5; the root group holds 1..4 and the
    // link atom 5.  The code is one of an acid family whose esters still
    // take the split root (carbazic and carbamic acids name ester parts).
    Atoms({kNitrogen, kCarbon, kOxygen, kOxygen, kCarbon});
    Bond(1, 2);
    Bond(2, 3, 2);
    Bond(2, 4);
    Bond(4, 5);
    GroupRecord* r = Group(group::kTellurocarbazicAcid, {1, 2, 3, 4, 5}, 0, "carbamic acid%x", {5});
    r->Variant = 2;
    r->AuxAtom1 = 4;
    St().ParentGroups[1] = r;
    St().ParentKind = lexorin::parent_kind::kFunctionalParent;
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    NameTreeNode* root = St().NameTreeRoot;
    EXPECT_EQ(root->NodeKind, kGroupNode);
    EXPECT_EQ(root->BondOrder, '=');
    ASSERT_NE(root->FirstChild, nullptr);
    EXPECT_EQ(root->FirstChild->NodeKind, kChainNode);
    EXPECT_EQ(root->FirstChild->OwnAtom, 5);
    EXPECT_EQ(root->FirstChild->ParentAtom, 4);
    ASSERT_NE(root->NextSibling, nullptr) << "one copy beside the root";
    EXPECT_EQ(root->NextSibling->Path.str(), "B");
    EXPECT_EQ(root->NextSibling->group(), r);
    EXPECT_EQ(root->NextSibling->NextSibling, nullptr);
    EXPECT_EQ(r->AuxAtom1, 0);
}

// An ester of a functional-parent root with a substituent on its nitrogen:
// the ester part takes the alcohol (C5 on O4) and the root the nitrogen's
// substituent (the attachment atom on `nitrogen`).
void ExpectEsterPartAndNitrogenSubstituent(GroupRecord* r, int nitrogen) {
    r->Variant = 2;
    r->AuxAtom1 = 4;
    St().ParentGroups[1] = r;
    St().ParentKind = lexorin::parent_kind::kFunctionalParent;
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    NameTreeNode* root = St().NameTreeRoot;
    EXPECT_EQ(root->BondOrder, '=');
    // The asserted LinkAtomCount of 13 is what the build leaves in the record; no other test
    // checks this field for a split root.
    EXPECT_EQ(r->LinkAtomCount, 13) << "the split root carries no suffix at its attachment atom";
    ASSERT_NE(root->FirstChild, nullptr);
    EXPECT_EQ(root->FirstChild->OwnAtom, r->AttachmentAtom) << "the nitrogen's methyl names the acid";
    EXPECT_EQ(root->FirstChild->ParentAtom, nitrogen);
    EXPECT_EQ(root->FirstChild->NextSibling, nullptr);
    NameTreeNode* copy = root->NextSibling;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->NextSibling, nullptr);
    ASSERT_NE(copy->FirstChild, nullptr) << "the ester part names the alcohol";
    EXPECT_EQ(copy->FirstChild->OwnAtom, 5);
    EXPECT_EQ(copy->FirstChild->ParentAtom, 4);
    EXPECT_EQ(copy->FirstChild->NextSibling, nullptr);
}

TEST_F(FunctionalParent, CarbamicEsterPartTakesTheAlcoholAndTheRootTheNitrogenSubstituent) {
    // Methyl N-methylcarbamate: C6-N1-C2(=O3)-O4-C5; C6 is the attachment
    // atom (the nitrogen's link), C5 the link atom of the ester oxygen.
    Atoms({kNitrogen, kCarbon, kOxygen, kOxygen, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(2, 3, 2);
    Bond(2, 4);
    Bond(4, 5);
    Bond(1, 6);
    // The atom list is deliberately out of order; the expectations do not depend on where atoms
    // sit in it.
    ExpectEsterPartAndNitrogenSubstituent(
        Group(group::kCarbamicAcid, {3, 2, 1, 5, 4}, 6, "carbamic acid%carboxyamino", {5}), 1);
}

TEST_F(FunctionalParent, CarbazicEsterPartTakesTheAlcoholAndTheRootTheNitrogenSubstituent) {
    // Methyl N'-methylcarbazate: C7-N1-N6-C2(=O3)-O4-C5; C7 is the
    // attachment atom (the far nitrogen's link).  The alcohol once went to
    // the root as well ("methyl-carbazic acid methyl ester" for methyl
    // carbazate).
    Atoms({kNitrogen, kCarbon, kOxygen, kOxygen, kCarbon, kNitrogen, kCarbon});
    Bond(1, 6);
    Bond(6, 2);
    Bond(2, 3, 2);
    Bond(2, 4);
    Bond(4, 5);
    Bond(1, 7);
    ExpectEsterPartAndNitrogenSubstituent(Group(group::kCarbazicAcid, {6, 1, 3, 2, 5, 4}, 7, "carbazic acid%x", {5}),
                                          1);
}

// Two links give two copies beside the root, in the order the links are listed: "B" takes C5 on O2
// and "C" takes C6 on O3, the ethyl forming a single chain child. The root itself gets no child.
TEST_F(FunctionalParent, CarbonateGetsOneEsterPartPerAlcohol) {
    // Ethyl methyl carbonate: C5-O2-C1(=O4)-O3-C6-C7; links 5 and 6.
    Atoms({kCarbon, kOxygen, kOxygen, kOxygen, kCarbon, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(1, 3);
    Bond(1, 4, 2);
    Bond(2, 5);
    Bond(3, 6);
    Bond(6, 7);
    GroupRecord* r = Group(group::kCarbonicAcid, {4, 1, 2, 3, 5, 6}, 0, "carbonic acid%carboxyoxy", {5, 6});
    r->Variant = 2;
    St().ParentGroups[1] = r;
    St().ParentKind = lexorin::parent_kind::kFunctionalParent;
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    NameTreeNode* root = St().NameTreeRoot;
    EXPECT_EQ(root->FirstChild, nullptr) << "no alcohol part on the acid itself";
    NameTreeNode* b = root->NextSibling;
    ASSERT_NE(b, nullptr);
    NameTreeNode* c = b->NextSibling;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NextSibling, nullptr);
    ASSERT_NE(b->FirstChild, nullptr);
    ASSERT_NE(c->FirstChild, nullptr);
    EXPECT_EQ(b->FirstChild->ParentAtom, 2);
    EXPECT_EQ(b->FirstChild->OwnAtom, 5);
    EXPECT_EQ(b->FirstChild->NextSibling, nullptr);
    EXPECT_EQ(c->FirstChild->ParentAtom, 3);
    EXPECT_EQ(c->FirstChild->OwnAtom, 6);
    EXPECT_EQ(c->FirstChild->NextSibling, nullptr);
}

// Variant 3 with the link on N3: the text loses its prefix part, link atom C4 leaves both Atoms
// and LinkAtomCount, the root's BondOrder is 0, and the 3-4 bond cell is cleared.
TEST_F(FunctionalParent, FormamideMovesTheLinkBondToTheCarbon) {
    // N-methylformamide: C1(=O2)-N3-C4; link atom 4.
    Atoms({kCarbon, kOxygen, kNitrogen, kCarbon});
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(3, 4);
    GroupRecord* r = Group(group::kFormamide, {3, 1, 2, 4}, 0, "formamide%formylamino", {4});
    r->Variant = 3;
    St().ParentGroups[1] = r;
    St().ParentKind = lexorin::parent_kind::kFunctionalParent;
    BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(r->Text.str(), "formamide%");
    EXPECT_EQ(Ints(r->Atoms), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r->LinkAtomCount, 0);
    EXPECT_EQ(St().NameTreeRoot->BondOrder, 0);
    EXPECT_EQ(lexorin::Bond(3, 4), 0);
}

}  // namespace
}  // namespace lexorin_test

namespace lexorin_test {
namespace {

class AcidGroups : public SubstituentGroups {
protected:
    // Sulfonic ester S1(=O2)(=O3)-O4, O4 bonded to the parent atom 5, S1 to carbon 6.
    void SulfonicEster(int code) {
        Atoms({kSulfur, kOxygen, kOxygen, kOxygen, kCarbon, kCarbon});
        Bond(1, 2, 2);
        Bond(1, 3, 2);
        Bond(1, 4);
        Bond(4, 5);
        Bond(1, 6);
        GroupRecord* g = Group(code, {1, 2, 3, 4}, 6, "sulfonate%x", {5});
        g->Variant = 2;
    }
    // Collects texts in list order, so records appended after a split appear after the original.
    static std::vector<std::string> Texts() {
        std::vector<std::string> v;
        for (GroupRecord* g = St().GroupList; g; g = g->next) v.push_back(g->Text.str());
        return v;
    }
};

// Entered at single-bonded O4: the original record becomes "%oxy" on O4 alone with code
// kPrefixOnly, and a sulfonyl record on S1, O2, O3 follows.
TEST_F(AcidGroups, SulfonicEsterEnteredAtItsSingleBondedOxygen) {
    SulfonicEster(12);
    Enter(4, 5);
    GroupRecord* g = St().GroupList;
    EXPECT_EQ(Texts(), (std::vector<std::string>{"%oxy", "#" + marker::kCompoundText + "sulfonyl"}));
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{4}));
    EXPECT_EQ(Ints(g->next->Atoms), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g->Code, group::kPrefixOnly);
}

// Entering at doubly bonded O2 leaves the list exactly as it was.
TEST_F(AcidGroups, SulfonicEsterEnteredAtADoublyBondedOxygenIsLeft) {
    SulfonicEster(12);
    Enter(2, 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"sulfonate%x"}));
}

// Entered at S4, the split gives a sulfanyl record followed by a sulfonyl record, both compound.
TEST_F(AcidGroups, ThiosulfonateByEntryElement) {
    // S1(=O2)(=O3)-S4: entered at S4.
    Atoms({kSulfur, kOxygen, kOxygen, kSulfur, kCarbon, kCarbon});
    Bond(1, 2, 2);
    Bond(1, 3, 2);
    Bond(1, 4);
    Bond(4, 5);
    GroupRecord* g = Group(group::kThiosulfonicAcid, {1, 2, 3, 4}, 6, "x", {5});
    g->Variant = 2;
    Enter(4, 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"%" + marker::kCompoundText + "sulfanyl", "#" + marker::kCompoundText + "sulfonyl"}));
}

// No link atoms on the record: entering at O3 changes nothing.
TEST_F(AcidGroups, PhosphorylWithoutLinkAtomsIsLeft) {
    Atoms({kPhosphorus, kOxygen, kOxygen, kOxygen, kCarbon});
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(1, 4);
    GroupRecord* g = Group(group::kPhosphonicAcid, {1, 2, 3, 4}, 5, "phosphate%x");
    g->Variant = 2;
    Enter(3, 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"phosphate%x"}));
}

// Entered at O4, the record becomes "%phosphinoyloxy" on atoms reordered to 2, 1, 4, and a
// "%hydroxy" record on O3 follows.
TEST_F(AcidGroups, PhosphonicAcidEnteredAtOxygen) {
    // P1(=O2)(-O3H)-O4-parent 5; P1 on carbon 6.
    Atoms({kPhosphorus, kOxygen, kOxygen, kOxygen, kCarbon, kCarbon});
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(1, 4);
    Bond(4, 5);
    Bond(1, 6);
    GroupRecord* g = Group(group::kPhosphinicAcid, {1, 2, 3, 4}, 6, "phosphonic acid%x", {5});
    g->Variant = 2;
    Enter(4, 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"%phosphinoyloxy", "%hydroxy"}));
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(Ints(g->next->Atoms), (std::vector<int>{3}));
}

// Entered at N1, the record keeps only N1 as "amine!amino", and a "%carboxy" record on C2, O4, O3
// follows.
TEST_F(AcidGroups, CarbamicAcidEnteredAtNitrogen) {
    // N1-C2(=O3)-O4H; N1 on parent atom 5.
    Atoms({kNitrogen, kCarbon, kOxygen, kOxygen, kCarbon});
    Bond(1, 2);
    Bond(2, 3, 2);
    Bond(2, 4);
    Bond(1, 5);
    GroupRecord* g = Group(group::kCarbazicAcid, {1, 2, 3, 4}, 5, "carbamic acid%x");
    Enter(1, 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"amine!amino", "%carboxy"}));
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{1}));
    EXPECT_EQ(Ints(g->next->Atoms), (std::vector<int>{2, 4, 3}));
}

// Entered at N1 with the ester link on O4: N1 becomes amino and a new record follows with code
// kCarboxylicAcid, variant 2, attached at N1, carrying link C6 over so the alcohol hangs on the
// ester part.
TEST_F(AcidGroups, CarbamicEsterEnteredAtNitrogenBecomesAnEsterGroupOnAmino) {
    // N1-C2(=O3)-O4-C6; N1 on parent atom 5; C6 the link of the ester oxygen.
    Atoms({kNitrogen, kCarbon, kOxygen, kOxygen, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(2, 3, 2);
    Bond(2, 4);
    Bond(1, 5);
    Bond(4, 6);
    GroupRecord* g = Group(group::kCarbamicAcid, {3, 2, 1, 4}, 5, "carbamic acid%carboxyamino", {6});
    g->Variant = 2;
    Enter(1, 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"amine!amino", "carboxylic acid%carboxy"}));
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{1}));
    const GroupRecord* ester = g->next;
    ASSERT_NE(ester, nullptr);
    EXPECT_EQ(Ints(ester->Atoms), (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(ester->Code, group::kCarboxylicAcid);
    EXPECT_EQ(ester->Variant, 2);
    EXPECT_EQ(ester->AttachmentAtom, 1);
    ASSERT_EQ(ester->LinkAtomCount, 1);
    EXPECT_EQ(ester->LinkAtoms[1], 6) << "the alcohol part hangs on the ester group";
}

// Entered at O4 from its link C6, the record becomes a single compound carbamoyloxy prefix and
// keeps its atoms and code.
TEST_F(AcidGroups, CarbamicEsterEnteredAtItsEsterOxygenIsCarbamoyloxy) {
    // Atoms as above; entered at O4 from its link C6.
    Atoms({kNitrogen, kCarbon, kOxygen, kOxygen, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(2, 3, 2);
    Bond(2, 4);
    Bond(1, 5);
    Bond(4, 6);
    GroupRecord* g = Group(group::kCarbamicAcid, {3, 2, 1, 4}, 5, "carbamic acid%carboxyamino", {6});
    g->Variant = 2;
    Enter(4, 6);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"%" + marker::kCompoundText + "carbamoyloxy"}));
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{3, 2, 1, 4})) << "the nitrogen stays for its substituents";
    EXPECT_EQ(g->Code, group::kCarbamicAcid);
}

// Variant 3: after N1 becomes amino, a sulfonyl record on S2, O3, O4 is appended and then a
// hydroxy record.
TEST_F(AcidGroups, SulfamicAcidVariantThreeAppendsSulfonylThenHydroxy) {
    // N1-S2(=O3)(=O4)-O5H; N1 on parent atom 6.
    Atoms({kNitrogen, kSulfur, kOxygen, kOxygen, kOxygen, kCarbon});
    Bond(1, 2);
    Bond(2, 3, 2);
    Bond(2, 4, 2);
    Bond(2, 5);
    Bond(1, 6);
    GroupRecord* g = Group(group::kHydrazinesulfonicAcid, {1, 2, 3, 4, 5}, 6, "sulfamic acid%x");
    g->Variant = 3;
    Enter(1, 6);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"amine!amino", "%sulfonyl", "%hydroxy"}));
    EXPECT_EQ(Ints(g->next->Atoms), (std::vector<int>{2, 3, 4}));
}

// Entered at S5, the prefix comes out as a single record whose text carries no compound marker.
TEST_F(AcidGroups, TrithiophosphonoSulfanylHasNoCompoundFlag) {
    Atoms({kPhosphorus, kSulfur, kSulfur, kSulfur, kSulfur, kCarbon});
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(1, 4);
    Bond(1, 5);
    Bond(5, 6);
    Group(group::kPhosphorotrithioicAcid, {1, 2, 3, 4, 5}, 6, "x", {6})->Variant = 2;
    Enter(5, 6);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"%dithiophosphonosulfanyl"}));
}

// Entered at N2, the record keeps P1 and N2 with a lambda-5 phosphanylideneamino prefix, and one
// hydroxy record is appended for each of O3 and O4.
TEST_F(AcidGroups, PhosphorimidoylEnteredAtNitrogen) {
    // P1(=N2)(O3H)(O4H): entered at N2 from atom 5.
    Atoms({kPhosphorus, kNitrogen, kOxygen, kOxygen, kCarbon});
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(1, 4);
    Bond(2, 5);
    GroupRecord* g = Group(group::kPhosphorimidothioicAcid, {1, 2, 3, 4}, 5, "x");
    Enter(2, 5);
    EXPECT_EQ(g->Text.str(), "%" + marker::Text(marker::kLambda) + marker::Text(marker::kSuperCodeOpen) + "5" + marker::Text(marker::kSuperCodeClose) + "-phosphanylideneamino");
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{1, 2}));
    EXPECT_EQ(Texts().size(), 3u) << "two hydroxy records";
}

}  // namespace
}  // namespace lexorin_test

namespace lexorin_test {
namespace {

class NitrogenGroups : public AcidGroups {};

// Entered at carbon C1, whose nitrogen has no other neighbour, the record is left alone.
TEST_F(NitrogenGroups, AnImineEnteredAtItsCarbonIsLeft) {
    // C1(=N2H)-O3H entered at C1 from atom 4: the nitrogen has no other neighbour.
    Atoms({kCarbon, kNitrogen, kOxygen, kCarbon});
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(1, 4);
    Group(group::kCarboximidicAcid, {1, 2, 3}, 4, "carboximidic acid%x", {4})->Variant = 2;
    Enter(1, 4);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"carboximidic acid%x"}));
}

// Entered at N3 through a double bond: N3 becomes "imine!imino" alone, and a "%formyl" record on
// O1 and C2 follows.
TEST_F(NitrogenGroups, FormamideEnteredAtItsNitrogenByADoubleBond) {
    // O1=C2-N3, N3 doubly bonded to the parent atom 4.
    Atoms({kOxygen, kCarbon, kNitrogen, kCarbon});
    Bond(1, 2, 2);
    Bond(2, 3);
    Bond(3, 4, 2);
    GroupRecord* g = Group(group::kFormamide, {1, 2, 3}, 4, "formamide%x");
    g->Variant = 2;
    Enter(3, 4);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"imine!imino", "%formyl"}));
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{3}));
    EXPECT_EQ(Ints(g->next->Atoms), (std::vector<int>{1, 2}));
}

// The record keeps only N1, two imino texts and a hydroxy text make up the list, and carbon C2 is
// put into ChainCarbons. GroupAtoms is prefilled so the walk starts with the group's atoms marked.
TEST_F(NitrogenGroups, IsoureaByADoubleBondWithALinkedNitrogen) {
    // N1=C2(-O3H)-N4-C5 (C5 a link atom); N1 doubly bonded to parent atom 6.
    Atoms({kNitrogen, kCarbon, kOxygen, kNitrogen, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(2, 3);
    Bond(2, 4, 2);
    Bond(4, 5);
    Bond(1, 6, 2);
    GroupRecord* g = Group(group::kIsourea, {1, 2, 3, 4}, 6, "isourea%x", {5, 6});
    auto& w = TreeSets();
    w = NameTreeSets{};
    w.GroupAtoms = AtomSet::of({1, 2, 3, 4});
    PerceiveSubstituentGroups(1, 6, St().GroupList, w.GroupAtoms, w.ChainCarbons);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"%imino", "%imino", "%hydroxy"}));
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{1}));
    EXPECT_TRUE(w.ChainCarbons.has(2)) << "the carbon goes to the chain";
}

// N3 and N4 each have one carbon besides C2; they stay in input order after entry N1 and the
// carbon goes last, the text becomes "%guanidino" and ClassLetter is set.
TEST_F(NitrogenGroups, GuanidineWithTwoEquallySubstitutedNitrogens) {
    // N1 (entry, on parent 7) - C2(=N3-C5)-N4-C6.
    Atoms({kNitrogen, kCarbon, kNitrogen, kNitrogen, kCarbon, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(2, 3, 2);
    Bond(2, 4);
    Bond(3, 5);
    Bond(4, 6);
    Bond(1, 7);
    GroupRecord* g = Group(group::kGuanidine, {1, 2, 3, 4}, 7, "guanidine%x", {5, 6, 7});
    Enter(1, 7);
    EXPECT_EQ(g->Text.str(), "%guanidino");
    EXPECT_EQ(g->ClassLetter, group::kClassOneHigh);
    EXPECT_EQ(Ints(g->Atoms), (std::vector<int>{1, 3, 4, 2}));
}

// The three-atom record splits into "%diazenyl" and "%oxy", its code becomes kNitrogenLocantGroup,
// and N1 and N2 are stored as AuxAtom1 and AuxAtom2.
TEST_F(NitrogenGroups, DiazeneOxideOfThreeAtomsKeepsCode13) {
    // N1(=N2)-O3 on parent nitrogen 4.
    Atoms({kNitrogen, kNitrogen, kOxygen, kNitrogen});
    Bond(1, 2, 2);
    Bond(1, 3);
    Bond(1, 4);
    GroupRecord* g = Group(group::kDiazene, {1, 2, 3}, 4, "diazene >-oxide!azoxy");
    Enter(1, 4);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"%diazenyl", "%oxy"}));
    EXPECT_EQ(g->Code, group::kNitrogenLocantGroup);
    EXPECT_EQ(g->AuxAtom1, 1);
    EXPECT_EQ(g->AuxAtom2, 2);
}

// With kVirtualAttachment the oxygen part is "%hydroxy"; with real attachment atom 4 it is "%oxy".
// Both times N1 becomes "amine!amino".
TEST_F(NitrogenGroups, HydroxylamineOnNothingIsHydroxyEvenAfterTheAtomCountGrows) {
    // N1-O2H entered at N1 from atom 3; the group hangs on no atom.
    Atoms({kNitrogen, kOxygen, kCarbon, kCarbon});
    Bond(1, 2);
    Bond(1, 3);
    GroupRecord* g = Group(group::kHydroxylamine, {1, 2}, 0, "hydroxylamine%x");
    g->AttachmentAtom = kVirtualAttachment;
    Enter(1, 3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"amine!amino", "%hydroxy"}));
    // A real attachment atom gives the oxy form.
    FreeList(St().GroupList);
    Group(group::kHydroxylamine, {1, 2}, 4, "hydroxylamine%x");
    Enter(1, 3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"amine!amino", "%oxy"}));
}

}  // namespace
}  // namespace lexorin_test
