// Word tables, the per-call reset, the charge sign and the release of a run.
#include <gtest/gtest.h>

#include "lexorin/model/errors.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/state.h"

namespace {

using lexorin::St;

// FillWordTables fills the word tables held in the shared state St(). Each table is read from
// index 1 upward. For example, MultiplyingPrefixes[21] gives "henicosa" and AlkaneStems[4] gives
// "but".
TEST(WordTables, Contents) {
    lexorin::FillWordTables();
    const auto& s = St();
    EXPECT_EQ(s.MultiplyingPrefixes[1], "o");
    EXPECT_EQ(s.MultiplyingPrefixes[2], "di");
    EXPECT_EQ(s.MultiplyingPrefixes[11], "undeca");
    EXPECT_EQ(s.MultiplyingPrefixes[20], "icosa");
    EXPECT_EQ(s.MultiplyingPrefixes[21], "henicosa");
    EXPECT_EQ(s.MultiplyingPrefixes[31], "hentriaconta");
    EXPECT_EQ(s.MultiplyingPrefixes[41], "hentetraconta");
    EXPECT_EQ(s.MultiplyingPrefixes[44], "tetratetraconta");
    EXPECT_EQ(s.AlkaneStems[1], "meth");
    EXPECT_EQ(s.AlkaneStems[4], "but");
    EXPECT_EQ(s.AssemblyPrefixes[1], " ");
    EXPECT_EQ(s.AssemblyPrefixes[5], "quinque");
    EXPECT_EQ(s.AssemblyPrefixes[8], "octi");
    using namespace lexorin::element;
    const int hetero[] = {kFluorine, kChlorine,  kBromine,  kIodine,   kOxygen,    kSulfur,  kSelenium,
                          kTellurium, kNitrogen, kPhosphorus, kArsenic, kAntimony, kBismuth, kSilicon,
                          kGermanium, kTin,      kLead,     kBoron,    kMercury};
    const char* prefixes[] = {"fluora", "chlora", "broma", "ioda",  "oxa",  "thia",   "selena",
                              "tellura", "aza",   "phospha", "arsa", "stiba", "bisma", "sila",
                              "germa",  "stanna", "plumba", "bora", "mercura"};
    // HeteroOrder and ReplacementPrefixes are parallel tables filled in slots 1 to 19. Slot i of
    // each matches entry i-1 of the arrays above, so slot 1 pairs fluorine with "fluora" and slot
    // 19 pairs mercury with "mercura".
    for (int i = 1; i <= 19; ++i) {
        EXPECT_EQ(s.HeteroOrder[i], hetero[i - 1]);
        EXPECT_EQ(s.ReplacementPrefixes[i], prefixes[i - 1]);
    }
}

// With ComponentMode at 1, ResetNamingState clears the error number, the abort flag and both
// names. It keeps the component data: the cation centre, flags A and B, the second charge sign and
// the previous link atoms.
TEST(Reset, SecondComponentKeepsComponentData) {
    auto& s = St();
    s.ComponentMode = 1;
    s.ErrorNumber = lexorin::kErrValency;
    s.AbortFlag = 1;
    s.QuilvaranName.assign("x");
    s.CasName.assign("y");
    s.CationCentre = 7;
    s.ComponentFlagA = 1;
    s.ComponentFlagB = 1;
    s.ComponentChargeSign2 = 2;
    s.LinkAtomsPrevious.add(3);
    s.StageFlags[lexorin::kStageFirst] = 1;
    s.StageFlags[lexorin::kStageRingNumberingUndecided] = 1;
    s.LocantStyleFlagA = 0;
    lexorin::ResetNamingState();
    EXPECT_EQ(s.ErrorNumber, 0);
    EXPECT_EQ(s.AbortFlag, 0);
    EXPECT_TRUE(s.QuilvaranName.empty());
    EXPECT_TRUE(s.CasName.empty());
    EXPECT_EQ(s.CationCentre, 7);
    EXPECT_EQ(s.ComponentFlagA, 1);
    EXPECT_EQ(s.ComponentFlagB, 1);
    EXPECT_EQ(s.ComponentChargeSign2, 2);
    EXPECT_TRUE(s.LinkAtomsPrevious.has(3));
    // The undecided ring numbering flag is cleared on the same call, so the reset treats
    // StageFlags slot by slot. LocantStyleFlagA comes back as 1 even though it was set to 0.
    EXPECT_EQ(s.StageFlags[lexorin::kStageFirst], 1);  // slot 1 survives the reset
    EXPECT_EQ(s.StageFlags[lexorin::kStageRingNumberingUndecided], 0);
    EXPECT_EQ(s.LocantStyleFlagA, 1);

    // With ComponentMode at 0 the component data is reset as well. The cation centre and flag A go
    // to 0, the second charge sign goes to 255 and the previous link atoms are emptied.
    s.ComponentMode = 0;
    lexorin::ResetNamingState();
    EXPECT_EQ(s.CationCentre, 0);
    EXPECT_EQ(s.ComponentFlagA, 0);
    EXPECT_EQ(s.ComponentChargeSign2, 255);
    EXPECT_TRUE(s.LinkAtomsPrevious.empty());
}

// The first nonzero code in AtomValence[1..AtomCount] decides the sign. With {0,1,2} the 1 comes
// first and gives 1, and {0,2,1} gives 2. Alone, code 8 gives 1 and code 14 gives 2, while
// {3,7,11} gives 2. All zeros, or no atoms, give 0.
TEST(ChargeSign, FirstChargedAtomDecides) {
    auto& s = St();
    struct { std::vector<int> codes; int sign; } cases[] = {
        {{0, 0, 0}, 0}, {{0, 1, 2}, 1}, {{0, 2, 1}, 2}, {{8}, 1}, {{0, 14}, 2}, {{3, 7, 11}, 2}, {{}, 0},
    };
    for (const auto& c : cases) {
        s.AtomCount = static_cast<lexorin::byte>(c.codes.size());
        for (std::size_t i = 0; i < c.codes.size(); ++i) s.AtomValence[i + 1] = static_cast<lexorin::byte>(c.codes[i]);
        // 99 is not a sign any case expects, so each case checks that the sign is written.
        lexorin::byte sign = 99;
        lexorin::FindComponentChargeSign(sign);
        EXPECT_EQ(sign, c.sign);
    }
}

// FreeNamingData must null every set, list and tree pointer and bring the three counts to 0.
// AssemblySets[2] is filled while AssemblyCount stays 0 after the reset, yet it must come back
// null. So the release clears sets past their counts. RingSystemListHead, never set here, must
// also read null.
TEST(Release, FreeNamingDataEmptiesEverything) {
    using namespace lexorin;
    auto& s = St();
    ResetNamingState();
    AllocateBondMatrix();
    s.RingSets[1] = NewZeroBlock64();
    s.RingCount = 1;
    s.RingSystemSets[1] = NewZeroBlock64();
    s.RingSystemCount = 1;
    s.AssemblySets[2] = NewZeroBlock64();  // beyond the count: still released
    s.RingSystemList = new RingSystemRec();
    s.RingSystemList->next = new RingSystemRec();
    SkeletonRecord sk;
    AppendSkeletonRecord(s.SkeletonList, sk);
    AppendSkeletonRecord(s.SkeletonList, sk);
    AppendSkeletonRecord(s.SkeletonList2, sk);
    AppendSkeletonRecord(s.SkeletonCursor, sk);
    GroupRecord g;
    AppendGroupRecord(s.GroupList, g);
    PathRecord p;
    AppendPathRecord(s.MasterChain, p);
    AppendPathRecord(s.MasterChain, p);

    // A tree whose root chain is the head of the candidate list, with a ring
    // child, a group child and a chain grandchild of its own.
    auto* root = new NameTreeNode();
    root->NodeKind = kChainNode;
    root->Payload = s.MasterChain;
    auto* ring = new NameTreeNode();
    ring->NodeKind = kRingNode;
    ring->Payload = s.SkeletonList;
    auto* group = new NameTreeNode();
    group->NodeKind = kGroupNode;
    group->Payload = s.GroupList;
    auto* chain = new NameTreeNode();
    chain->NodeKind = kChainNode;
    chain->Payload = new PathRecord();
    root->FirstChild = ring;
    ring->NextSibling = group;
    group->FirstChild = chain;
    s.NameTreeRoot = root;

    FreeNamingData();
    EXPECT_EQ(s.BondMatrix, nullptr);
    EXPECT_EQ(s.RingSets[1], nullptr);
    EXPECT_EQ(s.AssemblySets[2], nullptr);
    EXPECT_EQ(s.RingCount + s.RingSystemCount + s.AssemblyCount, 0);
    EXPECT_EQ(s.RingSystemList, nullptr);
    EXPECT_EQ(s.RingSystemListHead, nullptr);
    EXPECT_EQ(s.SkeletonList, nullptr);
    EXPECT_EQ(s.SkeletonList2, nullptr);
    EXPECT_EQ(s.SkeletonCursor, nullptr);
    EXPECT_EQ(s.GroupList, nullptr);
    EXPECT_EQ(s.MasterChain, nullptr);
    EXPECT_EQ(s.NameTreeRoot, nullptr);
    // Leaks would be reported by the leak checker of the sanitizer build.
}

// Bond reads 0 while no matrix is allocated.
TEST(BondMatrix, OutOfRangeCellsNeverTouchMemory) {
    using namespace lexorin;
    ResetNamingState();
    EXPECT_EQ(Bond(1, 2), 0);  // no matrix
    AllocateBondMatrix();
    Bond(1, 2) = 2;
    // Rows 0 and 126 lie outside the matrix. Writing 7 there must not change any cell, so
    // Bond(0,1) still reads 0 below. Row 125 is inside the matrix and reads 0 when unset.
    Bond(0, 1) = 7;
    Bond(126, 1) = 7;
    EXPECT_EQ(Bond(1, 2), 2);
    EXPECT_EQ(Bond(0, 1), 0);
    EXPECT_EQ(Bond(125, 125), 0);
    // The matrix is released here so the next test starts without one.
    FreeNamingData();
}

}  // namespace
