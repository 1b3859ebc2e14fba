// Assembly of whole names from hand-made name trees: parent, suffix join,
// functional-class joins, retained acid names, further parts, both styles.
//
// The prefix texts of each tree letter are given by the test (the prefix
// builder is replaced), the locant of a node is its locant atom in decimal.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lexorin/assembly/assembly.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/parent_kinds.h"
#include "lexorin/model/skeleton_types.h"

namespace {

using namespace lexorin;

// Working texts with marker bytes, built from the named bytes: a group name
// whose suffix form takes the acyl form ("carbonyl chloride" as "...oyl
// chloride"), and chain stems as the chain prefixes write them (protected
// hyphens).
const std::string kAcylChloride = "carbonyl" + marker::Text(marker::kAcylOyl) + "chloride#chlorocarbonyl";
const std::string kHyphen = marker::Text(marker::kProtectedHyphen2);
const std::string kPropEne = "prop" + kHyphen + "2" + kHyphen + "ene";
const std::string kPropYne = "prop" + kHyphen + "2" + kHyphen + "yne";

// Texts of the prefix builder per style and tree letter.
thread_local std::map<char, std::string> g_house, g_cas;
thread_local int g_restoreCalls = 0;

bool FakeLocant(int atom, int mode, SkeletonRecord*, LocantText& text) {
    if (mode == 1) text.assign("+");
    else text.assign(std::to_string(atom));
    return true;
}

void FakePrefixBuilder(PointerStack, char level, NameTreeNode*, PrefixLists& lists) {
    for (auto& item : lists.PrefixItems) item.Path.clear();
    const auto& texts = St().NameStyleQuilvaran ? g_house : g_cas;
    auto it = texts.find(level);
    if (it == texts.end()) return;
    lists.PrefixItems[1].Path.assign(std::string(1, level));
    lists.PrefixItems[1].Text.assign(it->second);
}

void FakeRestore() { ++g_restoreCalls; }

struct Tree {
    std::vector<std::unique_ptr<NameTreeNode>> nodes;
    std::vector<std::unique_ptr<GroupRecord>> groups;
    std::unique_ptr<SkeletonRecord> ring;
    std::unique_ptr<PathRecord> chain;
    NameTreeNode* root = nullptr;
    NameTreeNode* last = nullptr;

    NameTreeNode* Add(char letter) {
        nodes.push_back(std::make_unique<NameTreeNode>());
        NameTreeNode* n = nodes.back().get();
        n->Path.assign(std::string(1, letter));
        if (last) last->NextSibling = n;
        last = n;
        return n;
    }
    void ChainRoot(int atoms) {
        chain = std::make_unique<PathRecord>();
        for (int a = 1; a <= atoms; ++a) chain->Atoms.push_back(static_cast<byte>(a));
        for (int a = 1; a <= atoms; ++a) chain->Flags.push_back(0);
        root = Add('A');
        root->NodeKind = kChainNode;
        root->ParentKind = kChainNode;
        root->Payload = chain.get();
    }
    SkeletonRecord& RingRoot(const char* house, byte type, int atoms) {
        ring = std::make_unique<SkeletonRecord>();
        ring->Name1.assign(house);
        ring->SkeletonType = type;
        ring->AtomCount = static_cast<byte>(atoms);
        for (int a = 1; a <= atoms; ++a) {
            ring->AtomList[a] = static_cast<byte>(a);
            ring->Numberings[1][a].number = static_cast<byte>(a);
        }
        root = Add('A');
        root->NodeKind = kRingNode;
        root->Payload = ring.get();
        return *ring;
    }
    // A principal group beside the root at the given locant.
    GroupRecord& Group(const char* text, int locant, byte code = lexorin::group::kCarboxylicAcid,
                       byte locantMode = 2) {
        groups.push_back(std::make_unique<GroupRecord>());
        GroupRecord* g = groups.back().get();
        g->Code = code;
        g->Text.assign(text);
        g->AttachmentAtom = static_cast<byte>(locant);
        NameTreeNode* n = Add(static_cast<char>('A' + nodes.size()));
        n->NodeKind = kGroupNode;
        n->Payload = g;
        n->Position = static_cast<byte>(locant);
        n->ParentAtom = static_cast<byte>(locant);
        n->ParentKind = locantMode;
        return *g;
    }
};

struct AssembleFixture : ::testing::Test {
    AssemblyServices saved;
    Tree tree;

    void SetUp() override {
        saved = Services();
        Services().Locant = &FakeLocant;
        Services().BuildPrefixNames = &FakePrefixBuilder;
        Services().RestoreStereoCodes = &FakeRestore;
        g_house.clear();
        g_cas.clear();
        g_restoreCalls = 0;
        FillWordTables();
        auto& s = St();
        s.ComponentMode = 0;
        ResetNamingState();
        s.HeteroGroupFlag = 0;
        s.NonAlgoResultCode = lexorin::kDictionaryNameStands;
        s.ParentKind = lexorin::parent_kind::kChainOfSingleGroup;
        s.TreeFlagB = 0;
        s.TreeFlagC = 0;
    }
    void TearDown() override {
        Services() = saved;
        St().NameTreeRoot = nullptr;
        St().NameTreeStack.Count = 0;
    }

    // Assembles in the house style and finishes the name.
    std::string Name(const std::string& parent) {
        auto& s = St();
        g_house['A'] = parent;
        s.NameTreeRoot = tree.root;
        s.TreeFlagD = static_cast<byte>('A' + tree.nodes.size() - 1);
        s.NameTreeStack.Count = 0;
        PushTreeList(tree.root, s.NameTreeStack);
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

TEST_F(AssembleFixture, ChainWithOneSuffix) {
    tree.ChainRoot(3);
    tree.Group("ol%hydroxy", 1);
    EXPECT_EQ(Name("propane"), "propan-1-ol");
}

TEST_F(AssembleFixture, ChainWithTwoSuffixesKeepsTheE) {
    tree.ChainRoot(3);
    tree.Group("ol%hydroxy", 3);
    tree.Group("ol%hydroxy", 1);
    EXPECT_EQ(Name("propane"), "propane-1,3-diol");
}

TEST_F(AssembleFixture, ChainFormOfRingSuffixes) {
    tree.ChainRoot(5);
    tree.Group("carboxylic acid%carboxy", 1);
    tree.Group("carboxylic acid%carboxy", 5);
    EXPECT_EQ(Name("pentane"), "pentanedioic acid");
}

TEST_F(AssembleFixture, HexanoylChloride) {
    tree.ChainRoot(6);
    tree.Group(kAcylChloride.c_str(), 1);
    EXPECT_EQ(Name("hexane"), "hexanoyl chloride");
}

TEST_F(AssembleFixture, RetainedAcidNamesOfChains) {
    struct Case {
        const char* parent;
        int atoms;
        const char* group;
        int groups;
        byte cls;
        const char* name;
    };
    const Case cases[] = {
        {"butane", 4, "carboxylic acid%carboxy", 1, 0, "butyric acid"},
        {"butane", 4, "carboxylic acid%carboxy", 1, 1, "butyramide"},
        {"butane", 4, "carboxylic acid%carboxy", 2, 0, "succinic acid"},
        {"ethane", 2, "carboxylic acid%carboxy", 1, 0, "acetic acid"},
        {"ethane", 2, "carboxylic acid%carboxy", 2, 0, "oxalic acid"},
        {"ethane", 2, "carbaldehyde%formyl", 1, 0, "acetaldehyde"},
        {"ethane", 2, "carbonitrile%cyano", 1, 0, "acetonitrile"},
        {"propane", 3, "carboxylic acid%carboxy", 2, 0, "malonic acid"},
        {"propane", 3, "carbonitrile%cyano", 1, 0, "propionitrile"},
        {"2-methyl-propane", 3, "carboxylic acid%carboxy", 1, 0, "isobutyric acid"},
        {"2-methyl-propane", 3, "carbonitrile%cyano", 1, 0, "isobutyronitrile"},
        {"ethane", 2, kAcylChloride.c_str(), 1, 0, "acetyl chloride"},
        {"propane", 3, kAcylChloride.c_str(), 1, 0, "propionyl chloride"},
        {kPropEne.c_str(), 3, "carboxylic acid%carboxy", 1, 0, "acrylic acid"},
        {kPropEne.c_str(), 3, "carbonitrile%cyano", 1, 0, "acrylonitrile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " " + c.group);
        TearDown();
        SetUp();
        tree = Tree();
        tree.ChainRoot(c.atoms);
        for (int i = 0; i < c.groups; ++i) tree.Group(c.group, i == 0 ? 1 : c.atoms);
        St().ParentClassCode = c.cls;
        EXPECT_EQ(Name(c.parent), c.name);
    }
}

TEST_F(AssembleFixture, MethaneSuffixes) {
    tree.ChainRoot(1);
    tree.Group("one%oxo", 1);
    EXPECT_EQ(Name("methane"), "formaldehyde");
}

TEST_F(AssembleFixture, PropeneWithoutLocants) {
    tree.ChainRoot(3);
    tree.Group("ol%hydroxy", 1);
    St().TreeFlagC = 1;
    EXPECT_EQ(Name(kPropYne), "propynol");
}

TEST_F(AssembleFixture, RingSuffixes) {
    tree.RingRoot("cyclohexane", 0, 6);
    tree.Group("ol%hydroxy", 1, group::kCarboxylicAcid, 0);
    EXPECT_EQ(Name("cyclohexane"), "cyclohexanol");
}

TEST_F(AssembleFixture, SuffixOnAFusedRingCarriesItsLocant) {
    tree.RingRoot("naphthalene", 11, 10);
    tree.Group("ol%hydroxy", 1, group::kCarboxylicAcid, 0);
    EXPECT_EQ(Name("naphthalene"), "naphthalen-1-ol");
}

TEST_F(AssembleFixture, TwoRingAcidsCarryLocants) {
    tree.RingRoot("cyclohexane", 0, 6);
    tree.Group("carboxylic acid%carboxy", 1, group::kCarboxylicAcid, 0);
    tree.Group("carboxylic acid%carboxy", 4, group::kCarboxylicAcid, 0);
    EXPECT_EQ(Name("cyclohexane"), "cyclohexane-1,4-dicarboxylic acid");
}

TEST_F(AssembleFixture, RetainedBenzeneNames) {
    struct Case {
        const char* parent;
        const char* group;
        std::vector<int> locants;
        byte cls;
        const char* name;
    };
    const Case cases[] = {
        {"benzene", "carboxylic acid%carboxy", {1}, 0, "benzoic acid"},
        {"benzene", "carboxylic acid%carboxy", {1}, 1, "benzamide"},
        {"benzene", "ol%hydroxy", {1}, 0, "phenol"},
        {"benzene", "carbaldehyde%formyl", {1}, 0, "benzaldehyde"},
        {"benzene", "carbonitrile%cyano", {1}, 0, "benzonitrile"},
        {"benzene", "carboxylic acid%carboxy", {1, 2}, 0, "phthalic acid"},
        {"benzene", "carboxylic acid%carboxy", {1, 4}, 0, "terephthalic acid"},
        {"benzene", "carbonitrile%cyano", {1, 3}, 0, "isophthalonitrile"},
        {"2-methyl-benzene", "sulfonic acid%sulfo", {1}, 0, "toluene-2-sulfonic acid"},
        {"2-methyl-benzene", "sulfonic acid%sulfo", {1}, 1, "toluene-2-sulfonamide"},
        {"4-methyl-benzene", "sulfinic acid%sulfino", {1}, 0, "toluene-4-sulfinic acid"},
        {"benzene", "sulfonic acid%sulfo", {1}, 0, "benzenesulfonic acid"},
        {"benzene", "sulfonic acid%sulfo", {1}, 1, "benzenesulfonamide"},
        {"2-methyl-benzene", "carboxylic acid%carboxy", {1}, 0, "2-methyl-benzoic acid"},
        {"benzene", kAcylChloride.c_str(), {1}, 0, "benzoyl chloride"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " " + c.group);
        TearDown();
        SetUp();
        tree = Tree();
        SkeletonRecord& r = tree.RingRoot("benzene", 0, 6);
        r.BondCounts[1] = 3;
        r.BondCounts[2] = 3;
        for (int l : c.locants) tree.Group(c.group, l, 1, 0);
        St().ParentClassCode = c.cls;
        EXPECT_EQ(Name(c.parent), c.name);
    }
}

TEST_F(AssembleFixture, Quinones) {
    tree.RingRoot("cyclohexa-2,5-diene", 0, 6);
    tree.Group("one%oxo", 1, group::kCarboxylicAcid, 0);
    tree.Group("one%oxo", 4, group::kCarboxylicAcid, 0);
    EXPECT_EQ(Name("2-methyl-cyclohexa-2,5-diene"), "2-methyl-[1,4]benzoquinone");
}

TEST_F(AssembleFixture, NaphthoquinoneNeedsACarbocycle) {
    auto build = [&](byte element) {
        TearDown();
        SetUp();
        tree = Tree();
        tree.RingRoot("naphthalene", 11, 10);
        for (int a = 1; a <= 10; ++a) St().AtomElement[a] = element::kCarbon;
        St().AtomElement[5] = element;
        Services().Locant = [](int atom, int, SkeletonRecord*, LocantText& t) {
            t.assign(std::to_string(atom) + marker::Text(marker::kNoLetter));
            return true;
        };
        tree.Group("one%oxo", 1, group::kCarboxylicAcid, 0);
        tree.Group("one%oxo", 4, group::kCarboxylicAcid, 0);
        return Name("naphthalene");
    };
    EXPECT_EQ(build(element::kCarbon), "[1,4]naphthoquinone");
    EXPECT_EQ(build(element::kNitrogen), "naphthalene-1,4-dione");
}

TEST_F(AssembleFixture, CyclohexeneWithoutSubstituents) {
    SkeletonRecord& r = tree.RingRoot("cyclohex-1-ene", 0, 6);
    r.BondCounts[1] = 5;
    r.BondCounts[2] = 1;
    EXPECT_EQ(Name("cyclohex-1-ene"), "cyclohexene");
}

TEST_F(AssembleFixture, FunctionalClassJoins) {
    struct Case {
        const char* parent;
        int atoms;
        std::vector<int> locants;
        const char* name;
    };
    const Case cases[] = {
        {"ethane", 2, {1}, "ethyl-amine"},
        {"propane", 3, {2}, "prop-2-yl-amine"},
        {"methane", 1, {1}, "methyl-amine"},
        {"ethane", 2, {1, 2}, "ethane-1,2-diamine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        tree = Tree();
        tree.ChainRoot(c.atoms);
        for (int l : c.locants) tree.Group("amine!amino", l);
        EXPECT_EQ(Name(c.parent), c.name);
    }
}

TEST_F(AssembleFixture, FunctionalClassOnBenzene) {
    tree.RingRoot("benzene", 0, 6);
    tree.Group("amine!amino", 1, group::kCarboxylicAcid, 0);
    EXPECT_EQ(Name("benzene"), "phenyl-amine");
}

// Merges entries whose texts agree after their locant heads ("1-chloride",
// "2-chloride" -> "1,2-dichloride"), as the prefix ordering does in mode 0.
void FakeMerge(PartText* entries, byte*, byte*, byte& count, ClassWord&, LocantText*, byte mode) {
    if (mode != 0 || count < 2) return;
    std::string heads, rest;
    for (int k = 1; k <= count; ++k) {
        std::string e(entries[k].view());
        std::size_t dash = e.find('-');
        if (k == 1) rest = e.substr(dash + 1);
        else if (e.substr(dash + 1) != rest) return;
        heads += (k == 1 ? "" : ",") + e.substr(0, dash);
    }
    entries[1].assign(heads + "-" + St().MultiplyingPrefixes[count].str() + rest);
    for (int k = 2; k <= count; ++k) entries[k].clear();
    count = 1;
}

TEST_F(AssembleFixture, TwoAcylGroupsMergeIntoOneClassWord) {
    Services().OrderAndMultiplyPrefixes = &FakeMerge;
    SkeletonRecord& r = tree.RingRoot("benzene", 0, 6);
    r.BondCounts[1] = 3;
    r.BondCounts[2] = 3;
    tree.Group(kAcylChloride.c_str(), 1, 1, 0);
    tree.Group(kAcylChloride.c_str(), 2, 1, 0);
    EXPECT_EQ(Name("benzene"), "phthaloyl dichloride");

    TearDown();
    SetUp();
    Services().OrderAndMultiplyPrefixes = &FakeMerge;
    tree = Tree();
    tree.RingRoot("cyclohexane", 0, 6);
    tree.Group(kAcylChloride.c_str(), 1, 1, 0);
    tree.Group(kAcylChloride.c_str(), 3, 1, 0);
    EXPECT_EQ(Name("cyclohexane"), "cyclohexane-1,3-dicarbonyl dichloride");
}

TEST_F(AssembleFixture, EsterPartJoinsBehindTheAcid) {
    tree.ChainRoot(2);
    tree.Group("carboxylic acid%carboxy", 1, group::kCarbothioicAcid);  // ester-like code
    g_house['B'] = "methyl ester";
    EXPECT_EQ(Name("ethane"), "acetic acid methyl ester");
}

TEST_F(AssembleFixture, AmideClassWithoutFurtherText) {
    tree.ChainRoot(2);
    tree.Group("carboxylic acid?carbamoyl", 1);
    EXPECT_EQ(Name("ethane"), "ethanoic acid amide");
    EXPECT_EQ(St().ParentClassCode, 5);
}

TEST_F(AssembleFixture, NameOfTwoHundredFiftyFourCharactersIsAccepted) {
    tree.ChainRoot(3);
    tree.Group("ol%hydroxy", 1);
    // stem of n characters ending in 'e', "-1-ol": the 'e' goes, n + 4 remain.
    EXPECT_EQ(Name(std::string(243, 'x') + "propane").size(), 254u);
    EXPECT_EQ(Name(std::string(244, 'x') + "propane"), "ERR " + std::to_string(kErrTextTooLong));
}

TEST_F(AssembleFixture, StackCountIsLeftAsFound) {
    tree.ChainRoot(3);
    tree.Group("ol%hydroxy", 1);
    Name("propane");
    EXPECT_EQ(St().NameTreeStack.Count, 2);
}

// The CAS run reads the CAS ring name, restores stereo codes again and sees
// the whole stack even when the house run lowered NameTreeNodeCount.
TEST_F(AssembleFixture, SecondStyleRun) {
    SkeletonRecord& r = tree.RingRoot("[1,3]thiazole", 9, 5);
    r.Name2.assign("1,3-thiazole");
    tree.Group("carboxylic acid%carboxy", 2, group::kCarboxylicAcid, 0);
    auto& s = St();
    s.NameTreeRoot = tree.root;
    s.TreeFlagD = 'B';
    PushTreeList(tree.root, s.NameTreeStack);
    s.NameTreeNodeCount = s.NameTreeStack.Count;
    g_house['A'] = r.Name1.str();
    g_cas['A'] = r.Name2.str();

    Name255 house, cas;
    BeginNameStyle(1);
    AssembleName(house);
    s.NameTreeNodeCount = 1;  // as the further-part locants may leave it
    BeginNameStyle(0);
    EXPECT_EQ(s.NameTreeStack.Count, 2);
    AssembleName(cas);
    EXPECT_EQ(g_restoreCalls, 2);
    EXPECT_EQ(house, "[1,3]thiazole-2-carboxylic acid");
    EXPECT_EQ(cas, "1,3-thiazole-2-carboxylic acid");
}

}  // namespace

namespace {

// With the real prefix builder, a parent ring without substituents keeps its
// bare name in the house style and its CAS name in the CAS style.
TEST_F(AssembleFixture, PrefixBuilderNamesALoneRing) {
    Services().BuildPrefixNames = DefaultAssemblyServices().BuildPrefixNames;
    SkeletonRecord& r = tree.RingRoot("pyridine", 9, 6);
    r.Name2.assign("pyridine (CAS)");
    EXPECT_EQ(Name("unused"), "pyridine");
    auto& s = St();
    PushTreeList(tree.root, s.NameTreeStack);
    BeginNameStyle(0);
    Name255 cas;
    AssembleName(cas);
    EXPECT_EQ(cas, "pyridine (CAS)");
}

}  // namespace
