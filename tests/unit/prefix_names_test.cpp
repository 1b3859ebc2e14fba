// Whole names from hand-made name trees, with the real prefix builders: the
// fragments of every node fold level by level into the parent's text, then
// the assembly and the final text run as for a structure.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lexorin/assembly/assembly.h"
#include "lexorin/model/parent_kinds.h"
#include "lexorin/model/skeleton_types.h"

namespace {

using namespace lexorin;

// A molecule and its name tree, built node by node.  Atoms are numbered in
// the order the nodes take them; every substituent is bonded to its parent.
struct TreeBuilder {
    // Each vector owns the records it holds, so node and record pointers stay valid for the
    // builder's lifetime; the global skeleton list and name-tree root only borrow them.
    std::vector<std::unique_ptr<NameTreeNode>> nodes;
    std::vector<std::unique_ptr<PathRecord>> chains;
    std::vector<std::unique_ptr<GroupRecord>> groups;
    std::vector<std::unique_ptr<SkeletonRecord>> rings;
    NameTreeNode* root = nullptr;
    // Atom numbers are handed out from 1 upward as each Chain, Ring or Group call takes them, so
    // every tree built on a fresh builder numbers its atoms the same way.
    int nextAtom = 1;

    // The atoms of a node in locant order.
    static std::vector<int> AtomsOf(const NameTreeNode* n) {
        // The lists are read from index 1 through their size, as everywhere in this file, and only
        // the payload matching the node's kind is filled. Ring atoms come from numbering 1, so a
        // ring's locant order follows whatever numbering is currently in that slot.
        std::vector<int> a;
        if (const PathRecord* c = n->chain())
            for (std::size_t i = 1; i <= c->Atoms.size(); ++i) a.push_back(c->Atoms[i]);
        if (const SkeletonRecord* r = n->skeleton())
            for (int i = 1; i <= r->AtomCount; ++i) a.push_back(r->Numberings[1][i].number);
        if (const GroupRecord* g = n->group())
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) a.push_back(g->Atoms[i]);
        return a;
    }

    // Links a new node under parent and records its place. where is a 1-based index into the
    // parent's atoms in locant order, and is not read when there is no parent.
    NameTreeNode* Attach(NameTreeNode* parent, byte kind, void* payload, int ownAtom, int where, byte bondOrder) {
        nodes.push_back(std::make_unique<NameTreeNode>());
        NameTreeNode* n = nodes.back().get();
        n->NodeKind = kind;
        n->Payload = payload;
        n->OwnAtom = static_cast<byte>(ownAtom);
        n->BondOrder = bondOrder;
        if (!parent) {
            n->Path.assign("A");
            root = n;
            return n;
        }
        // Walks to the end of the sibling list, counting siblings, so the new child is appended
        // and gets the next letter. A root "A" gives a first child "AA" and a second "AB".
        int index = 0;
        NameTreeNode** link = &parent->FirstChild;
        while (*link) {
            link = &(*link)->NextSibling;
            ++index;
        }
        *link = n;
        n->Path = parent->Path;
        n->Path.push_back(static_cast<byte>('A' + index));
        // The 1-based where becomes a 0-based index. where must lie between 1 and the parent's
        // atom count.
        int parentAtom = AtomsOf(parent)[static_cast<std::size_t>(where - 1)];
        n->ParentAtom = static_cast<byte>(parentAtom);
        // A chain parent stores the locant (where) as the position. Ring and group parents store
        // the atom number itself; for a root benzene on atoms 1 to 6, where 4 gives position 4
        // either way.
        switch (parent->NodeKind) {
            case kChainNode: n->Position = static_cast<byte>(where); n->ParentKind = kChainNode; break;
            case kRingNode: n->Position = static_cast<byte>(parentAtom); n->ParentKind = kRingNode; break;
            default: n->Position = static_cast<byte>(parentAtom); n->ParentKind = kGroupNode; break;
        }
        // The bond matrix is filled symmetrically, so either atom order reads the same order.
        Bond(parentAtom, ownAtom) = Bond(ownAtom, parentAtom) = bondOrder;
        return n;
    }

    // A chain of n carbons with the given bond orders (single by default).
    NameTreeNode* Chain(NameTreeNode* parent, int where, int n, std::vector<int> bonds = {}, byte bondOrder = 1) {
        chains.push_back(std::make_unique<PathRecord>());
        PathRecord* c = chains.back().get();
        // With no orders given, all n-1 bonds are single; a one-carbon chain gets an empty list.
        if (bonds.empty()) bonds.assign(static_cast<std::size_t>(n - 1), 1);
        for (int i = 0; i < n; ++i) {
            St().AtomElement[nextAtom] = element::kCarbon;
            c->Atoms.push_back(static_cast<byte>(nextAtom++));
        }
        for (int b : bonds) c->Bonds.push_back(static_cast<byte>(b));
        // Copies each chain bond into the matrix. For a butene with {1, 2, 1}, only atoms 2 and 3
        // get order 2.
        for (int i = 1; i < n; ++i) Bond(c->Atoms[i], c->Atoms[i + 1]) = Bond(c->Atoms[i + 1], c->Atoms[i]) = c->Bonds[i];
        c->Flags.push_back(0);
        // The chain hangs from its first atom, so a substituent chain is always joined through its
        // locant-1 carbon.
        NameTreeNode* node = Attach(parent, kChainNode, c, c->Atoms[1], where, bondOrder);
        // Only a root chain becomes the parent path kept in the global state.
        if (!parent) St().ParentPath = c->Atoms;
        return node;
    }

    // A six-membered carbocycle named name (house style) and its CAS name.
    NameTreeNode* Ring(NameTreeNode* parent, int where, const char* name, int doubleBonds = 3) {
        rings.push_back(std::make_unique<SkeletonRecord>());
        SkeletonRecord* r = rings.back().get();
        r->Name1.assign(name);
        r->SkeletonType = skeleton_type::kCarboMonocycle;
        r->AtomCount = 6;
        // Six ring bonds split into doubleBonds double and the rest single; the default of 3 gives
        // three of each.
        r->BondCounts[2] = static_cast<byte>(doubleBonds);
        r->BondCounts[1] = static_cast<byte>(6 - doubleBonds);
        for (int i = 1; i <= 6; ++i) {
            St().AtomElement[nextAtom] = element::kCarbon;
            // The atom list and numbering 1 are filled alike, so the starting numbering is the
            // identity over the ring's own atoms.
            r->AtomList[i] = static_cast<byte>(nextAtom);
            r->Numberings[1][i].number = static_cast<byte>(nextAtom++);
        }
        // Prepends to the global skeleton list; TearDown drops the list head before the builder
        // frees the record.
        r->next = St().SkeletonList;
        St().SkeletonList = r;
        return Attach(parent, kRingNode, r, r->AtomList[1], where, 1);
    }

    // A characteristic group of one atom (element) named text.
    NameTreeNode* Group(NameTreeNode* parent, int where, const char* text, int element = element::kChlorine,
                        byte code = 50) {
        groups.push_back(std::make_unique<GroupRecord>());
        GroupRecord* g = groups.back().get();
        g->Text.assign(text);
        g->Code = code;
        St().AtomElement[nextAtom] = static_cast<byte>(element);
        g->Atoms.push_back(static_cast<byte>(nextAtom));
        g->AttachmentAtom = static_cast<byte>(nextAtom);
        // The post-increment passes the group's atom as its own atom and then advances the counter
        // for the next call.
        return Attach(parent, kGroupNode, g, nextAtom++, where, 1);
    }
};

struct PrefixNameFixture : ::testing::Test {
    TreeBuilder t;
    void SetUp() override {
        // Word tables are filled and the naming state is reset before the flags are cleared and
        // the bond matrix allocated, so each test starts from the same state whatever ran before.
        FillWordTables();
        St().ComponentMode = 0;
        ResetNamingState();
        // The name-tree builder clears its flags when it starts; these trees
        // are built by hand, so the flags a call before left are cleared here.
        St().TreeFlagA = St().TreeFlagB = St().TreeFlagC = 0;
        AllocateBondMatrix();
        // The atom count only needs to cover the atoms the builder numbers; the largest tree here
        // uses 55.
        St().AtomCount = 120;
        St().NonAlgoResultCode = lexorin::kDictionaryNameStands;
        St().ParentKind = lexorin::parent_kind::kChainOfSingleGroup;
    }
    // Global pointers into test-owned records are cleared before FreeNamingData runs. The
    // double-bond and CIP codes some tests set are zeroed so they cannot leak into later trees.
    void TearDown() override {
        auto& s = St();
        s.SkeletonList = nullptr;
        s.NameTreeRoot = nullptr;
        s.NameTreeStack.Count = 0;
        for (auto& c : s.AtomDoubleBondCode) c = 0;
        for (auto& c : s.AtomCipCode) c = 0;
        // the records belong to the test; the bond matrix goes with the call
        St().SkeletonList = nullptr;
        St().NameTreeRoot = nullptr;
        FreeNamingData();
    }
    // Runs the steps the naming pipeline needs, in order: root and tree letter 'A', the node stack
    // and its count, house style, assembly, then final text. An abort after either of the last two
    // steps returns "ERR" plus the error number instead of a name.
    std::string Name() {
        auto& s = St();
        s.NameTreeRoot = t.root;
        s.TreeFlagD = 'A';
        s.NameTreeStack.Count = 0;
        PushTreeList(t.root, s.NameTreeStack);
        s.NameTreeNodeCount = s.NameTreeStack.Count;
        BeginNameStyle(1);
        Name255 name;
        AssembleName(name);
        if (s.AbortFlag) return "ERR " + std::to_string(s.ErrorNumber);
        FinishName(name);
        if (s.AbortFlag) return "ERR " + std::to_string(s.ErrorNumber);
        return name.str();
    }
};

// A single group at locant 2 of propane gives a locanted prefix before the parent name.
TEST_F(PrefixNameFixture, SubstitutedChains) {
    NameTreeNode* propane = t.Chain(nullptr, 0, 3);
    t.Group(propane, 2, "%chloro");
    EXPECT_EQ(Name(), "2-chloro-propane");
}

// The groups are attached in reverse order; the expected name shows alphabetical order, with bromo
// on 1 ahead of chloro on 2.
TEST_F(PrefixNameFixture, TwoSubstituentsOrderedAndMerged) {
    NameTreeNode* ethane = t.Chain(nullptr, 0, 2);
    t.Group(ethane, 2, "%chloro");
    t.Group(ethane, 1, "%bromo", element::kBromine);
    EXPECT_EQ(Name(), "1-bromo-2-chloro-ethane");
}

TEST_F(PrefixNameFixture, IdenticalPrefixesMerge) {
    NameTreeNode* propane = t.Chain(nullptr, 0, 3);
    // Two one-carbon chains on the same carbon merge into one multiplied prefix with both locants.
    t.Chain(propane, 2, 1);
    t.Chain(propane, 2, 1);
    EXPECT_EQ(Name(), "2,2-dimethyl-propane");
}

TEST_F(PrefixNameFixture, LoneSubstituentOnBenzeneTakesNoLocant) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    t.Group(benzene, 1, "%chloro");
    EXPECT_EQ(Name(), "chloro-benzene");
}

TEST_F(PrefixNameFixture, RetainedWholeName) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    // A methyl on benzene is expected to give the retained whole name rather than a prefix form.
    t.Chain(benzene, 1, 1);
    EXPECT_EQ(Name(), "toluene");
}

TEST_F(PrefixNameFixture, RingWithTwoSubstituents) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    t.Group(benzene, 2, "%chloro");
    t.Group(benzene, 1, "%chloro");
    EXPECT_EQ(Name(), "1,2-dichloro-benzene");
}

TEST_F(PrefixNameFixture, CompoundPrefixIsEnclosed) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    NameTreeNode* ethyl = t.Chain(benzene, 1, 2);
    t.Group(ethyl, 2, "%chloro");
    // The chloroethyl branch has its own substituent, so its prefix is expected in parentheses
    // with its inner locant, while methyl stays bare.
    t.Chain(benzene, 4, 1);
    EXPECT_EQ(Name(), "1-(2-chloro-ethyl)-4-methyl-benzene");
}

TEST_F(PrefixNameFixture, RetainedPrefixes) {
    struct Case {
        const char* label;
        std::string name;
    };
    // isopropyl (on cyclohexane: on benzene the whole name is the retained "cumene")
    {
        NameTreeNode* ring = t.Ring(nullptr, 0, "cyclohexane");
        NameTreeNode* ethyl = t.Chain(ring, 1, 2);
        // A methyl on carbon 1 of an ethyl branches the attachment carbon, which the test expects
        // to read as the retained isopropyl.
        t.Chain(ethyl, 1, 1);
        EXPECT_EQ(Name(), "isopropyl-cyclohexane");
    }
    // TearDown, SetUp and a fresh builder let one test name a second tree. The old builder's
    // records are freed only after TearDown has dropped the global pointers to them, and atom
    // numbers restart at 1.
    TearDown();
    SetUp();
    t = TreeBuilder();
    {  // benzyl
        NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
        NameTreeNode* methyl = t.Chain(benzene, 1, 1);
        t.Ring(methyl, 1, "phenyl");
        EXPECT_EQ(Name(), "benzyl-benzene");
    }
    TearDown();
    SetUp();
    t = TreeBuilder();
    {  // acetyl from 1-oxo-ethyl
        NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
        NameTreeNode* ethyl = t.Chain(benzene, 1, 2);
        // An oxo group on the attachment carbon of ethyl is expected to fold into acetyl.
        t.Group(ethyl, 1, "one%oxo", element::kOxygen);
        EXPECT_EQ(Name(), "acetyl-benzene");
    }
}

TEST_F(PrefixNameFixture, AcylChain) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    NameTreeNode* pentyl = t.Chain(benzene, 1, 5);
    // The same fold on a five-carbon chain gives the acyl form pentanoyl.
    t.Group(pentyl, 1, "one%oxo", element::kOxygen);
    EXPECT_EQ(Name(), "pentanoyl-benzene");
}

TEST_F(PrefixNameFixture, AlkoxyOnAGroup) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    NameTreeNode* oxy = t.Group(benzene, 1, "%oxy", element::kOxygen);
    // Here a chain hangs from a group node, so its position is the oxygen atom number, not a chain
    // locant.
    t.Chain(oxy, 1, 1);
    EXPECT_EQ(Name(), "methoxy-benzene");
}

TEST_F(PrefixNameFixture, CompositionInsideASubstituent) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    NameTreeNode* ethyl = t.Chain(benzene, 1, 2);
    t.Group(ethyl, 2, "%chloro");
    t.Group(ethyl, 2, "%chloro");
    // Two chlorines on the same ethyl carbon merge inside the substituent. With a single
    // substituent on benzene, the compound prefix carries no outer locant.
    EXPECT_EQ(Name(), "(2,2-dichloro-ethyl)-benzene");
}

TEST_F(PrefixNameFixture, FullySubstitutedMethylLosesItsLocants) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    NameTreeNode* methyl = t.Chain(benzene, 1, 1);
    // Three chlorines on a one-carbon substituent are expected to drop their locants and the
    // parentheses.
    for (int i = 0; i < 3; ++i) t.Group(methyl, 1, "%chloro");
    EXPECT_EQ(Name(), "trichloromethyl-benzene");
}

TEST_F(PrefixNameFixture, ParentStereoDescriptors) {
    NameTreeNode* butene = t.Chain(nullptr, 0, 4, {1, 2, 1});
    const PathRecord* c = butene->chain();
    // Both atoms of the double bond carry the same code. The expected name places the descriptor
    // in front of the whole parent name.
    St().AtomDoubleBondCode[c->Atoms[2]] = 18;
    St().AtomDoubleBondCode[c->Atoms[3]] = 18;
    EXPECT_EQ(Name(), "(E)-but-2-ene");
}

TEST_F(PrefixNameFixture, SubstituentStereoDescriptors) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    NameTreeNode* butenyl = t.Chain(benzene, 1, 4, {1, 2, 1});
    const PathRecord* c = butenyl->chain();
    // Here the descriptor belongs to the substituent, so it is expected inside the substituent's
    // parentheses.
    St().AtomDoubleBondCode[c->Atoms[2]] = 10;
    St().AtomDoubleBondCode[c->Atoms[3]] = 10;
    t.Chain(benzene, 3, 1);
    EXPECT_EQ(Name(), "1-((Z)-but-2-enyl)-3-methyl-benzene");
}

TEST_F(PrefixNameFixture, TooManySubstituentsAtOneDepth) {
    NameTreeNode* chain = t.Chain(nullptr, 0, 10);
    // Forty-five groups spread over the ten carbons by i % 10 exceed the substituent limit; the
    // naming must abort with that error.
    for (int i = 0; i < 45; ++i) t.Group(chain, 1 + i % 10, "%chloro");
    EXPECT_EQ(Name(), "ERR " + std::to_string(kErrTooManySubstituents));
}

TEST_F(PrefixNameFixture, GroupWithoutNameText) {
    NameTreeNode* chain = t.Chain(nullptr, 0, 2);
    // A group whose text is empty must abort with the missing-descriptor error.
    t.Group(chain, 1, "");
    EXPECT_EQ(Name(), "ERR " + std::to_string(kErrGroupWithoutDescriptor));
}

TEST_F(PrefixNameFixture, HouseAndCasStyleReadTheirRingNames) {
    NameTreeNode* ring = t.Ring(nullptr, 0, "benzene");
    // Name2 is set only here; the two assemblies below show style 1 reading Name1 and style 0
    // reading Name2. FinishName is not called, so these are assembly texts.
    ring->skeleton()->Name2.assign("benzol");
    t.Group(ring, 1, "%chloro");
    auto& s = St();
    s.NameTreeRoot = t.root;
    s.TreeFlagD = 'A';
    PushTreeList(t.root, s.NameTreeStack);
    s.NameTreeNodeCount = s.NameTreeStack.Count;
    Name255 house, cas;
    BeginNameStyle(1);
    AssembleName(house);
    BeginNameStyle(0);
    AssembleName(cas);
    EXPECT_EQ(house, "chloro-benzene");
    EXPECT_EQ(cas, "chloro-benzol");
}

TEST_F(PrefixNameFixture, EqualCompoundPrefixesTakeBis) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    // Two identical compound prefixes at locants 1 and 2 are expected to combine with "bis" rather
    // than "di".
    for (int where : {1, 2}) {
        NameTreeNode* ethyl = t.Chain(benzene, where, 2);
        t.Group(ethyl, 2, "%chloro");
    }
    EXPECT_EQ(Name(), "1,2-bis-(2-chloro-ethyl)-benzene");
}

TEST_F(PrefixNameFixture, FullySubstitutedRingSubstituent) {
    NameTreeNode* methane = t.Chain(nullptr, 0, 1);
    NameTreeNode* phenyl = t.Ring(methane, 1, "phenyl");
    // Chlorine on every free ring position, 2 to 6, is expected to drop all locants and be written
    // closed up with the parent.
    for (int where = 2; where <= 6; ++where) t.Group(phenyl, where, "%chloro");
    EXPECT_EQ(Name(), "pentachlorophenylmethane");
}

TEST_F(PrefixNameFixture, GroupParents) {
    {  // an ester-linking group below the top: methoxycarbonyl
        NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
        NameTreeNode* ester = t.Group(benzene, 1, "carboxylic acid%carboxy", element::kCarbon, 1);
        // Variant and code 1 select how the group reads; with a methyl below it, the expected
        // prefix is methoxycarbonyl.
        ester->group()->Variant = 1;
        t.Chain(ester, 1, 1);
        EXPECT_EQ(Name(), "methoxycarbonyl-benzene");
    }
    TearDown();
    SetUp();
    t = TreeBuilder();
    {  // the amino family
        NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
        NameTreeNode* amino = t.Group(benzene, 1, "amine!amino", element::kNitrogen);
        t.Chain(amino, 1, 1);
        EXPECT_EQ(Name(), "methylamino-benzene");
    }
}

// The tops of later trees: a child before the class word.
TEST_F(PrefixNameFixture, LaterTreeTops) {
    // Each case gives a group's text, code and variant, and the prefix text expected from tree B.
    struct Case {
        const char* group;
        byte code, variant;
        std::string text;
    };
    const std::string& compound = marker::kCompoundText;
    const Case cases[] = {
        {"carboxylic acid%carboxy", 1, 2, "methyl ester"},
        {"carboxamide?carbamoyl", 144, 3, compound + "methylamide"},
        {"carboxaldehyde oxime@hydroxyimino", 175, 0, "(" + compound + "methyl-oxime)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TearDown();
        SetUp();
        t = TreeBuilder();
        NameTreeNode* ethane = t.Chain(nullptr, 0, 2);
        NameTreeNode* top = t.Group(ethane, 1, c.group, element::kOxygen, c.code);
        top->group()->Variant = c.variant;
        // the group is the top of tree B beside the parent
        ethane->FirstChild = nullptr;
        top->Path.assign("B");
        t.Chain(top, 1, 1);
        auto& s = St();
        PointerStack stack;
        PushTreeList(ethane, stack);
        PushTreeList(top, stack);
        PrefixLists lists;
        // Only the prefix builder runs, for tree 'B' against the ethane parent.
        BuildPrefixNames(stack, 'B', ethane, lists);
        ASSERT_EQ(s.AbortFlag, 0);
        std::string got;
        // Unused slots keep an empty path; got ends as the text of the last used slot.
        for (int i = 1; i <= kPrefixItems; ++i)
            if (!lists.PrefixItems[i].Path.empty()) got = lists.PrefixItems[i].Text.str();
        EXPECT_EQ(got, c.text);
    }
}

TEST_F(PrefixNameFixture, LoneTopOfALaterTreeGivesNoItem) {
    NameTreeNode* ethane = t.Chain(nullptr, 0, 2);
    NameTreeNode* top = t.Group(ethane, 1, "carboxylic acid%carboxy", element::kOxygen, 1);
    ethane->FirstChild = nullptr;
    top->Path.assign("B");
    PointerStack stack;
    PushTreeList(ethane, stack);
    PushTreeList(top, stack);
    PrefixLists lists;
    // With nothing below the top of tree B, no prefix item may be produced.
    BuildPrefixNames(stack, 'B', ethane, lists);
    for (int i = 1; i <= kPrefixItems; ++i) EXPECT_TRUE(lists.PrefixItems[i].Path.empty()) << i;
}

// The plain join tests the length first: 254 characters pass, 255 do not.
TEST_F(PrefixNameFixture, JoinAtTheLengthLimit) {
    for (int childLength : {51, 52}) {
        TearDown();
        SetUp();
        t = TreeBuilder();
        // A 200-character root name and a child name of 51 or 52 characters put the joined text
        // just under or just over the limit.
        NameTreeNode* root = t.Ring(nullptr, 0, std::string(200, 'x').c_str());
        root->skeleton()->SkeletonType = skeleton_type::kSmallHeteroMonocycle;
        t.Ring(root, 1, std::string(static_cast<std::size_t>(childLength), 'y').c_str());
        std::string name = Name();
        if (childLength == 51) EXPECT_EQ(name.size(), 254u);
        else EXPECT_EQ(name, "ERR " + std::to_string(kErrTextTooLong));
    }
}

// A parent whose numbering is still open: the first substituent in
// alphabetical order decides between the numberings, and the chosen one is
// written back into the parent's record.
TEST_F(PrefixNameFixture, OpenRingNumberingIsDecidedByTheOrder) {
    NameTreeNode* benzene = t.Ring(nullptr, 0, "benzene");
    SkeletonRecord* r = benzene->skeleton();
    // Numbering 2 runs the other way round the ring: locant 2 is atom list entry 6, locant 3 entry
    // 5, and so on; entry 0 is unused.
    const int other[] = {0, 1, 6, 5, 4, 3, 2};
    for (int i = 1; i <= 6; ++i) r->Numberings[2][i].number = r->AtomList[other[i]];
    r->UndecidedNumberingFlag = 1;
    // Groups are placed through numbering 1, so chloro sits on the atom at entry 2 and bromo on
    // entry 6. Under numbering 2, bromo, first in alphabetical order, gets locant 2, which decides
    // for that numbering.
    t.Group(benzene, 2, "%chloro");
    t.Group(benzene, 6, "%bromo", element::kBromine);
    EXPECT_EQ(Name(), "2-bromo-6-chloro-benzene");
    // The chosen numbering is copied into slot 1, slot 2 is cleared, and the ring is marked
    // decided.
    EXPECT_EQ(r->Numberings[1][2].number, r->AtomList[6]);
    EXPECT_EQ(r->Numberings[2][1].number, 0);
    EXPECT_EQ(r->UndecidedNumberingFlag, 0);
}

}  // namespace
