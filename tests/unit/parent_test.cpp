// Ring assemblies, parent selection and the principal groups on the parent,
// stage by stage on the built dictionary and in whole naming calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "group_molecules.h"
#include "lexorin/analysis/assemblies.h"
#include "lexorin/analysis/parent.h"
#include "lexorin/analysis/principal.h"
#include "lexorin/interface/messages.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/parent_kinds.h"
#include "naming_call.h"
#include "lexorin/model/skeleton_types.h"

namespace {
namespace skeleton_type = lexorin::skeleton_type;

using lexorin::GroupRecord;
using lexorin::PathRecord;
using lexorin::SkeletonRecord;
using lexorin::St;
namespace group = lexorin::group;
namespace parent_kind = lexorin::parent_kind;

int CountRecords(const SkeletonRecord* r) {
    int n = 0;
    for (; r; r = r->next) ++n;
    return n;
}

std::vector<int> Bytes(const lexorin::PString<44>& p) {
    std::vector<int> v;
    for (std::size_t i = 1; i <= p.size(); ++i) v.push_back(p[i]);
    return v;
}

struct ParentFixture : ::testing::Test {
    // TearDown closes the run so nothing carries into the next test. The helpers also call Close
    // before each molecule, because many tests loop over several molecules inside one fixture
    // instance.
    void TearDown() override { Close(); }
    void Close() {
        group_test::CloseStagedRun();
        // Empties the store of bonds saved during principal-group attachment, so bonds left by one
        // molecule never show up in the next.
        lexorin::ClearSavedBonds();
    }
    // Loads the molecule and runs the stages up to the ring systems.
    void Perceive(const std::string& smiles) {
        Close();
        group_test::LoadSmiles(smiles);
        // The dictionary is opened in binary mode and kept on the naming state for the later
        // stages. A failed ASSERT here only returns from this helper, so callers recheck AbortFlag
        // or the master records themselves.
        St().DictFile = std::fopen(LEXORIN_TEST_DICT_DIR "/RQDIX41.VKT", "rb");
        ASSERT_NE(St().DictFile, nullptr);
        // Rings come first, then groups, then the ring-system pass. AbortFlag is only checked
        // after the pass, with ErrorNumber printed to say which stage stopped.
        ASSERT_TRUE(lexorin::PerceiveRings());
        ASSERT_TRUE(lexorin::PerceiveGroups()) << St().ErrorNumber;
        lexorin::RunRingSystemPass();
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    }
    // The driver's order: assemblies, parent, principal groups.  The result
    // of PerceiveRingAssemblies, or -1 without ring systems.
    int Assemblies() {
        // Returns -1 when there are no ring systems at all, so callers can tell "nothing to
        // assemble" apart from a failure, which returns 0. Parent only rejects 0, so chain-only
        // molecules still go on.
        if (!St().SkeletonList) return -1;
        int r = lexorin::PerceiveRingAssemblies();
        // Assembly skeletons are built only when perception succeeded and found at least one
        // assembly. For rings that are not identical and directly bonded, AssemblyCount stays 0
        // and both skeleton lists are left as they were.
        if (r == 1 && St().AssemblyCount > 0) lexorin::BuildAssemblySkeletons();
        return r;
    }
    void Parent(const std::string& smiles) {
        Perceive(smiles);
        // A result of 0 means assembly perception failed with ErrorNumber set, as in
        // AssemblyLimits. Those tests call Assemblies directly instead of going through this
        // helper.
        ASSERT_NE(Assemblies(), 0) << St().ErrorNumber;
        lexorin::SelectParentSkeleton();
    }
    void Attach(const std::string& smiles) {
        Parent(smiles);
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        // A functional parent skips AttachPrincipalGroups, as the driver does. Every other kind
        // gets its principal groups attached to the chosen ring or chain.
        if (St().ParentKind != parent_kind::kFunctionalParent) lexorin::AttachPrincipalGroups();
    }
};

// --- Ring assemblies ---------------------------------------------------------

TEST_F(ParentFixture, BiphenylIsOneAssemblyOfTwoTerminals) {
    // SMILES order numbers the atoms, so the first ring is atoms 1-6 and the second is 7-12,
    // joined by the bond 6-7.
    Perceive("C1=CC=CC=C1C2=CC=CC=C2");
    ASSERT_EQ(Assemblies(), 1);
    lexorin::NamingState& s = St();
    ASSERT_EQ(s.AssemblyCount, 1);
    ASSERT_EQ(CountRecords(s.SkeletonList), 1);
    const SkeletonRecord& a = *s.SkeletonList;
    // In SkeletonList, AssemblyRole 1 marks the combined assembly record. The members in
    // SkeletonList2 are checked separately below.
    EXPECT_EQ(a.AssemblyRole, 1);
    EXPECT_EQ(a.ComponentCount, 2);
    EXPECT_EQ(a.AtomCount, 12);
    // Each Kekulé benzene gives three double and three single ring bonds, which makes 6 and 6. So
    // the 6-7 link bond is not counted among the single bonds.
    EXPECT_EQ(a.BondCounts[2], 6);
    EXPECT_EQ(a.BondCounts[1], 6);
    // First ring's atoms, then the second's.
    for (int i = 1; i <= 6; ++i) EXPECT_LE(a.AtomList[i], 6);
    for (int i = 7; i <= 12; ++i) EXPECT_GE(a.AtomList[i], 7);
    ASSERT_EQ(CountRecords(s.SkeletonList2), 2);
    const SkeletonRecord& m1 = *s.SkeletonList2;
    const SkeletonRecord& m2 = *s.SkeletonList2->next;
    // Both benzenes are terminals with role 0. ComponentCount numbers each member's place in the
    // chain: 1, then 2.
    EXPECT_EQ(m1.AssemblyRole, 0);
    EXPECT_EQ(m2.AssemblyRole, 0);
    EXPECT_EQ(m1.ComponentCount, 1);
    EXPECT_EQ(m2.ComponentCount, 2);
    // A terminal has only one neighbouring ring, so both link fields hold the same atom: 6 on the
    // first ring and 7 on the second.
    EXPECT_EQ(m1.PrevLinkAtom, 6);
    EXPECT_EQ(m1.NextLinkAtom, 6);
    EXPECT_EQ(m2.PrevLinkAtom, 7);
    EXPECT_EQ(m2.NextLinkAtom, 7);
}

TEST_F(ParentFixture, TerphenylMiddleRingLinksBothWays) {
    // Rings: atoms 1-6, 7-12 (middle), 13-18.
    Perceive("C1=CC=CC=C1C2=CC=C(C=C2)C3=CC=CC=C3");
    ASSERT_EQ(Assemblies(), 1);
    lexorin::NamingState& s = St();
    ASSERT_EQ(s.AssemblyCount, 1);
    EXPECT_EQ(s.SkeletonList->ComponentCount, 3);
    EXPECT_EQ(s.SkeletonList->AtomCount, 18);
    const SkeletonRecord* middle = nullptr;
    // Inside SkeletonList2, role 1 marks the middle member. This role is searched for rather than
    // relying on list order.
    for (const SkeletonRecord* r = s.SkeletonList2; r; r = r->next)
        if (r->AssemblyRole == 1) middle = r;
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->ComponentCount, 2);
    // Ring 7-12 is written C7=C8C9=C10(C11=C12)C13, so atom 10 carries the bond to C13 at the para
    // position.
    EXPECT_EQ(middle->PrevLinkAtom, 7);   // bonded to the first terminal
    EXPECT_EQ(middle->NextLinkAtom, 10);  // bonded to the last terminal
}

TEST_F(ParentFixture, NoAssemblyWithoutIdenticalDirectlyBondedRings) {
    // The four cases are: a benzene with a cyclohexane (not identical), two benzenes through CH2
    // (not directly bonded), a lone benzene, and a benzene with a pyridine. Each perception still
    // succeeds but builds nothing.
    for (const char* smi : {"C1=CC=CC=C1C2CCCCC2", "C1=CC=CC=C1CC2=CC=CC=C2", "C1=CC=CC=C1", "C1=CC=CC=C1C2=CC=NC=C2"}) {
        SCOPED_TRACE(smi);
        Perceive(smi);
        int before = CountRecords(St().SkeletonList);
        EXPECT_EQ(Assemblies(), 1);
        EXPECT_EQ(St().AssemblyCount, 0);
        // The skeleton count is taken before Assemblies, so this shows no assembly record was
        // added or removed.
        EXPECT_EQ(CountRecords(St().SkeletonList), before);
        EXPECT_EQ(St().SkeletonList2, nullptr);
    }
}

TEST_F(ParentFixture, AssemblyLimits) {
    const struct {
        const char* label;
        std::string smiles;
        int error;
    } cases[] = {
        {"1,3,5-triphenylbenzene", "C1=CC=CC=C1C2=CC(=CC(=C2)C3=CC=CC=C3)C4=CC=CC=C4", 260},
        // Nine cyclopropanes in a chain: more than 8 members.
        {"nine rings", "C1CC1C2CC2C3CC3C4CC4C5CC5C6CC6C7CC7C8CC8C9CC9", 261},
        // Four bicyclo[6.4.0]dodecanes in a chain: 48 atoms.
        {"48 atoms", "C1CCCC2CCCCCCC12C3CCCC4CCCCCCC34C5CCCC6CCCCCCC56C7CCCC8CCCCCCC78", 225},
    };
    // Each case must make assembly perception return 0 and leave its own error number. In the
    // first case the central ring is bonded to three phenyls.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Perceive(c.smiles);
        EXPECT_EQ(Assemblies(), 0);
        EXPECT_EQ(St().ErrorNumber, c.error);
    }
}

TEST_F(ParentFixture, ChainGrowsThroughCandidatesListedOutOfOrder) {
    // Rings X (1-3), Y (4-6), Z (7-9) bonded X-Z-Y: from X the candidates are
    // listed (Y, Z), and Y joins only in the second round, after Z.
    Perceive("C1CC18.C2CC2C3CC38");
    ASSERT_EQ(Assemblies(), 1);
    ASSERT_EQ(St().AssemblyCount, 1);
    EXPECT_EQ(St().SkeletonList->ComponentCount, 3);
    EXPECT_EQ(St().SkeletonList->AtomCount, 9);
    const SkeletonRecord* middle = nullptr;
    for (const SkeletonRecord* r = St().SkeletonList2; r; r = r->next)
        if (r->AssemblyRole == 1) middle = r;
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->ComponentCount, 2);
    // So Z's atom 9 faces X and its atom 7 faces Y. The middle record keeps the direction of the
    // chain, not the numerical order of the atoms.
    EXPECT_EQ(middle->PrevLinkAtom, 9);  // towards X, the first terminal
    EXPECT_EQ(middle->NextLinkAtom, 7);  // towards Y, the last terminal
}

// --- Parent selection --------------------------------------------------------

TEST_F(ParentFixture, ParentKindsOfTheCommonCases) {
    // Each case gives the expected parent kind, whether a master ring and a master chain exist,
    // and the length of the chain when it is expected.
    const struct {
        const char* label;
        const char* smiles;
        int kind;
        bool ring;
        bool chain;
        int chainLength;
    } cases[] = {
        {"cyclohexanol", "OC1CCCCC1", parent_kind::kRingOfSingleGroup, true, false, 0},
        {"2-cyclohexylethanol", "OCCC1CCCCC1", parent_kind::kChainOfSingleGroup, false, true, 2},
        {"pentane", "CCCCC", parent_kind::kChainOnly, false, true, 5},
        {"toluene", "CC1=CC=CC=C1", parent_kind::kRingWithoutGroups, true, true, 1},
        {"ring with two acids, chain with one", "OC(=O)C1CCC(C(=O)O)CC1CCC(=O)O", parent_kind::kRingWithGroups, true, false, 0},
        {"one acid on the ring, one on the chain", "OC(=O)C1CCCCC1CCC(=O)O", parent_kind::kRingWithGroups, true, true, 3},
        {"propane-1,3-diol", "OCCCO", parent_kind::kChainWithGroups, false, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Parent(c.smiles);
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        EXPECT_EQ(St().ParentKind, c.kind);
        EXPECT_EQ(St().MasterRing != nullptr, c.ring);
        EXPECT_EQ(St().MasterChain != nullptr, c.chain);
        // Once a chain is chosen it is the only PathRecord left; next must be null.
        if (c.chain && St().MasterChain) {
            EXPECT_EQ(static_cast<int>(St().MasterChain->Atoms.size()), c.chainLength);
            EXPECT_EQ(St().MasterChain->next, nullptr);
        }
    }
}

TEST_F(ParentFixture, SeniorRingSystemByTheCriteria) {
    // Each pair of rings is joined through a CH2, so no assembly forms and the senior-ring
    // criteria must choose. The expected atom lies in the ring that should win. For example, in
    // the first case atoms 8-13 are C8 C9 C10 N11 C12 C13, so 11 is the pyridine nitrogen.
    const struct {
        const char* label;
        const char* smiles;
        int senior;  // an atom of the expected parent
    } cases[] = {
        {"pyridine over benzene", "C1=CC=CC=C1CC2=CC=NC=C2", 11},
        {"furan over thiophene", "C1=CSC=C1CC2=COC=C2", 8},
        {"pyrimidine over pyridine", "C1=CC=NC=C1CC2=NC=NC=C2", 10},
        {"naphthalene over benzene", "C1=CC=CC=C1CC2=CC=C3C=CC=CC3=C2", 9},
        {"naphthalene over biphenyl", "C1=CC=CC=C1C2=CC=CC=C2CC3=CC=C4C=CC=CC4=C3", 15},
        {"benzene over cyclohexane", "C1CCCCC1CC2=CC=CC=C2", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Parent(c.smiles);
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        ASSERT_NE(St().MasterRing, nullptr);
        // None of these molecules has a principal group, so the kind is always ring without
        // groups.
        EXPECT_EQ(St().ParentKind, parent_kind::kRingWithoutGroups);
        bool holds = false;
        for (int i = 1; i <= St().MasterRing->AtomCount; ++i)
            if (St().MasterRing->AtomList[i] == c.senior) holds = true;
        EXPECT_TRUE(holds);
    }
}

TEST_F(ParentFixture, DiphenylmethaneEndsInError265) {
    // The two benzenes are identical and joined by CH2, so the ring criteria leave them undecided.
    // The run aborts with 265 and sets neither master record.
    Parent("C1=CC=CC=C1CC2=CC=CC=C2");
    EXPECT_EQ(St().ErrorNumber, 265);
    EXPECT_EQ(St().AbortFlag, 1);
    EXPECT_EQ(St().MasterRing, nullptr);
    EXPECT_EQ(St().MasterChain, nullptr);
}

TEST_F(ParentFixture, MoreSubstitutedOfTwoEqualRingsWins) {
    // The second benzene carries a methyl besides its link.
    Parent("C1=CC=CC=C1CC2=CC=C(C)C=C2");
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    ASSERT_NE(St().MasterRing, nullptr);
    EXPECT_GE(St().MasterRing->AtomList[1], 8);
}

TEST_F(ParentFixture, ChainErrorsAndNotes) {
    // 45 carbons in a row: error 226.
    Parent(std::string(45, 'C'));
    EXPECT_EQ(St().ErrorNumber, 226);
    EXPECT_EQ(St().MasterChain, nullptr);
    // Methane: a one-atom candidate without bonds.
    Parent("C");
    ASSERT_EQ(St().AbortFlag, 0);
    ASSERT_NE(St().MasterChain, nullptr);
    EXPECT_EQ(St().MasterChain->Atoms.size(), 1u);
    EXPECT_TRUE(St().MasterChain->Bonds.empty());
    EXPECT_EQ(St().ParentKind, parent_kind::kChainOnly);
}

TEST_F(ParentFixture, ManyEqualChainsReportNote2) {
    // A carbon with four tert-butyl-like arms: 4 x 3 ends, many 7-atom paths.
    Parent("CC(C)(C)CC(CC(C)(C)C)(CC(C)(C)C)CC(C)(C)C");
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(St().StageFlags[lexorin::kStageChainCandidatesCut], 1);
}

TEST_F(ParentFixture, LongestChainIsTheParent) {
    // 2-methylpentane: the five-carbon chain.
    Parent("CC(C)CCC");
    ASSERT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(St().ParentKind, parent_kind::kChainOnly);
    ASSERT_NE(St().MasterChain, nullptr);
    EXPECT_EQ(St().MasterChain->Atoms.size(), 5u);
    // Unsaturation decides between equally long chains.
    Parent("C=C(C)CC");
    ASSERT_NE(St().MasterChain, nullptr);
    bool hasDouble = false;
    // Bonds is read 1-based like Bytes; each entry is a bond order, so 2 is the double bond.
    for (std::size_t i = 1; i <= St().MasterChain->Bonds.size(); ++i)
        if (St().MasterChain->Bonds[i] == 2) hasDouble = true;
    EXPECT_TRUE(hasDouble);
    // 2-methylbutane: two equal chains that only the alphabetical order of
    // prefixes could tell apart raise note 3.
    Parent("CC(C)CC");
    ASSERT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(St().StageFlags[lexorin::kStageAlphabeticOrderIgnored], 1);
    EXPECT_EQ(St().MasterChain->Atoms.size(), 4u);
    // Hexane: one chain, no note.
    Parent("CCCCCC");
    // Hexane follows 2-methylbutane in the same test, so this also shows the flag is cleared again
    // for each new run.
    EXPECT_EQ(St().StageFlags[lexorin::kStageAlphabeticOrderIgnored], 0);
}

// --- Principal groups --------------------------------------------------------

TEST_F(ParentFixture, ChainParentsOrientedByTheirGroups) {
    // chainAtoms is the chain in the order the principal groups orient it. parentPath is the
    // ParentPath bytes, which run 1..n for every chain here.
    const struct {
        const char* label;
        const char* smiles;
        int kind;
        std::vector<int> chainAtoms;
        std::vector<int> parentPath;
    } cases[] = {
        {"ethanol", "CCO", 2, {2, 1}, {1, 2}},
        {"acetic acid", "CC(=O)O", 2, {2, 1}, {1, 2}},
        {"butan-2-ol", "CCC(O)C", 2, {5, 3, 2, 1}, {1, 2, 3, 4}},
        {"hexane", "CCCCCC", 4, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"2-methylpentane", "CC(C)CCC", 4, {1, 2, 4, 5, 6}, {1, 2, 3, 4, 5}},
        {"4-methylpentane read backwards", "CCCC(C)C", 4, {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        {"but-1-ene from its far end", "CCC=C", 4, {4, 3, 2, 1}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Attach(c.smiles);
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        EXPECT_EQ(St().ParentKind, c.kind);
        ASSERT_NE(St().MasterChain, nullptr);
        EXPECT_EQ(Bytes(St().MasterChain->Atoms), c.chainAtoms);
        EXPECT_EQ(Bytes(St().ParentPath), c.parentPath);
    }
}

TEST_F(ParentFixture, TheCommonMoleculesGetTheirParents) {
    // Unlike the previous table, this one also checks the master ring's size and the first suffix
    // group's text. An empty parentPath, as for toluene and biphenyl, means ParentPath is empty.
    const struct {
        const char* label;
        const char* smiles;
        int kind;
        std::vector<int> parentPath;
        int ringAtoms;  // 0: no MasterRing
        std::vector<int> chain;  // empty: no MasterChain
        const char* suffix;      // text of ParentGroups[1], or nullptr
    } cases[] = {
        {"ethanol", "CCO", 2, {1, 2}, 0, {2, 1}, "ol%hydroxy"},
        {"acetic acid", "CC(=O)O", 2, {1, 2}, 0, {2, 1}, "carboxylic acid%carboxy"},
        {"hexane", "CCCCCC", 4, {1, 2, 3, 4, 5, 6}, 0, {1, 2, 3, 4, 5, 6}, nullptr},
        {"2-methylpentane", "CC(C)CCC", 4, {1, 2, 3, 4, 5}, 0, {1, 2, 4, 5, 6}, nullptr},
        {"toluene", "CC1=CC=CC=C1", 5, {}, 6, {1}, nullptr},
        {"phenol", "OC1=CC=CC=C1", 0, {2}, 6, {}, "ol%hydroxy"},
        {"biphenyl", "C1=CC=CC=C1C2=CC=CC=C2", 5, {}, 12, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Attach(c.smiles);
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        EXPECT_EQ(St().ParentKind, c.kind);
        EXPECT_EQ(Bytes(St().ParentPath), c.parentPath);
        if (c.ringAtoms) {
            ASSERT_NE(St().MasterRing, nullptr);
            EXPECT_EQ(St().MasterRing->AtomCount, c.ringAtoms);
        } else {
            EXPECT_EQ(St().MasterRing, nullptr);
        }
        if (c.chain.empty()) {
            EXPECT_EQ(St().MasterChain, nullptr);
        } else {
            ASSERT_NE(St().MasterChain, nullptr);
            EXPECT_EQ(Bytes(St().MasterChain->Atoms), c.chain);
        }
        if (c.suffix) {
            // ParentGroups is read from slot 1. An empty slot is null, which is what the no-suffix
            // cases expect.
            ASSERT_NE(St().ParentGroups[1], nullptr);
            EXPECT_EQ(St().ParentGroups[1]->Text.str(), c.suffix);
        } else {
            EXPECT_EQ(St().ParentGroups[1], nullptr);
        }
    }
    // The biphenyl parent is the assembly record.
    Attach("C1=CC=CC=C1C2=CC=CC=C2");
    ASSERT_NE(St().MasterRing, nullptr);
    EXPECT_EQ(St().MasterRing->AssemblyRole, 1);
    EXPECT_EQ(St().MasterRing->ComponentCount, 2);
}

TEST_F(ParentFixture, SuffixGroupsOfTheParent) {
    Attach("OC1=CC=CC=C1");  // phenol
    ASSERT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(St().ParentKind, parent_kind::kRingOfSingleGroup);
    ASSERT_NE(St().ParentGroups[1], nullptr);
    EXPECT_EQ(St().ParentGroups[1]->Text.str(), "ol%hydroxy");
    // The hydroxy group sits on C2 (O1 is the oxygen), and a single group leaves slot 2 empty.
    EXPECT_EQ(St().ParentGroups[1]->AttachmentAtom, 2);
    EXPECT_EQ(St().ParentGroups[2], nullptr);
    Attach("OCCCO");
    EXPECT_EQ(St().ParentKind, parent_kind::kChainWithGroups);
    // Propane-1,3-diol has two hydroxy groups, so the second slot is filled too.
    EXPECT_NE(St().ParentGroups[2], nullptr);
    Attach("CC1=CC=CC=C1");  // toluene: no suffix group
    EXPECT_EQ(St().ParentKind, parent_kind::kRingWithoutGroups);
    EXPECT_EQ(St().ParentGroups[1], nullptr);
}

TEST_F(ParentFixture, BenzamideIsARetainedAcidParent) {
    // Benzamide ends as a ring parent with a single group and the non-zero class code of a
    // retained acid name.
    Attach("NC(=O)C1=CC=CC=C1");
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(St().ParentKind, parent_kind::kRingOfSingleGroup);
    EXPECT_EQ(St().ParentClassCode, 1);
}

TEST_F(ParentFixture, AldehydeCarbonAtAChainEndKeepsItsCarbonAsOxo) {
    // 4-oxobutanoic acid: the aldehyde at the far end is not principal.
    Attach("O=CCCC(=O)O");
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    ASSERT_NE(St().MasterChain, nullptr);
    EXPECT_EQ(St().MasterChain->Atoms.size(), 4u);
    bool oxo = false;
    for (GroupRecord* g = St().GroupList; g; g = g->next)
        if (g->Text == "%oxo" && g->AttachmentAtom == 2) oxo = true;
    EXPECT_TRUE(oxo);
}

TEST_F(ParentFixture, AcidWithAnAmideOnBenzeneTakesTheDistanceAsItsClass) {
    // code is the ParentClassCode expected for ortho, meta and para, 2, 3 and 4. nameReplaced says
    // whether Name1 is cut down to a single byte.
    const struct {
        const char* label;
        const char* smiles;
        int code;
        bool nameReplaced;
    } cases[] = {
        {"phthalamic acid", "OC(=O)C1=CC=CC=C1C(N)=O", 2, true},
        {"isophthalamic acid", "OC(=O)C1=CC=CC(=C1)C(N)=O", 3, true},
        {"terephthalamic acid", "OC(=O)C1=CC=C(C=C1)C(N)=O", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Attach(c.smiles);
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        EXPECT_EQ(St().ParentKind, parent_kind::kRingOfSingleGroup);
        EXPECT_EQ(St().ParentClassCode, c.code);
        ASSERT_NE(St().MasterRing, nullptr);
        EXPECT_EQ(St().MasterRing->Name1.size() == 1, c.nameReplaced);
        // The amide group is gone from the group list.
        for (GroupRecord* g = St().GroupList; g; g = g->next) EXPECT_NE(g->Code, group::kCarboxamide);
    }
}

TEST_F(ParentFixture, RetainedAcidChains) {
    // The two-carbon amide gets class code 1. The six-carbon amide keeps code 0, because it has no
    // retained name.
    Attach("CC(N)=O");  // acetamide
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(St().ParentClassCode, 1);
    Attach("CCCCCC(N)=O");  // hexanamide: no retained name
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(St().ParentClassCode, 0);
}

// Suffix groups by hand on a chain of three carbons.
struct SuffixRules : ParentFixture {
    // The caller's count goes into LocantKind. Every record gets the same text whatever its code.
    // The returned pointer is the list's tail node, not the local g, so callers can still change
    // the stored record after appending.
    GroupRecord* Add(int code, int atom, int attachment, int count) {
        GroupRecord g;
        g.Code = static_cast<lexorin::byte>(code);
        g.LocantKind = static_cast<lexorin::byte>(count);
        g.Atoms.push_back(static_cast<lexorin::byte>(atom));
        g.AttachmentAtom = g.FirstAttachmentAtom = static_cast<lexorin::byte>(attachment);
        g.Text.assign("amide%carbamoyl");
        lexorin::AppendGroupRecord(St().GroupList, g);
        GroupRecord* last = St().GroupList;
        while (last->next) last = last->next;
        return last;
    }
    void Chain3() {
        Close();
        // Only the atoms and bonds come from the SMILES. GroupsFoundFlag, the parent kind and the
        // master chain are set directly below.
        group_test::LoadSmiles("NC(N)CCN");  // N1 C2 N3 C4 C5 N6
        St().GroupsFoundFlag = 1;
        St().ParentKind = parent_kind::kChainWithGroups;
        PathRecord chain;
        // The chain is C2-C4-C5 with one Flags entry per atom and two single bonds. The nitrogens
        // N1, N3 and N6 stay off the chain for the groups to use.
        for (int a : {2, 4, 5}) {
            chain.Atoms.push_back(static_cast<lexorin::byte>(a));
            chain.Flags.push_back(0);
        }
        chain.Bonds.push_back(1);
        chain.Bonds.push_back(1);
        lexorin::AppendPathRecord(St().MasterChain, chain);
    }
};

TEST_F(SuffixRules, SecondSuffixOfSomeCodesIsRefused) {
    for (int code : {group::kCarboxamidine, group::kCarboxamide}) {
        SCOPED_TRACE(code);
        Chain3();
        // Two groups of the same code hang off both chain ends: N1 on C2 with LocantKind 2, and N6
        // on C5 with 1. AttachPrincipalGroups accepts the pair for carboxamide but stops
        // carboxamidine with 228.
        Add(code, 1, 2, 2);
        Add(code, 6, 5, 1);
        lexorin::AttachPrincipalGroups();
        if (code == group::kCarboxamidine) {
            EXPECT_EQ(St().ErrorNumber, 228);
            EXPECT_EQ(St().AbortFlag, 1);
        } else {
            EXPECT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
            EXPECT_EQ(St().ParentKind, parent_kind::kChainWithGroups);
        }
    }
}

TEST_F(SuffixRules, CyanamideNotTakenAsFunctionalParentIsRefused) {
    Chain3();
    // The group atom is N1 and it attaches at C2, which is on the chain 2-4-5.
    GroupRecord* g = Add(20, 1, 2, 1);
    g->ClassLetter = group::kClassParentCompound;
    g->Text.assign(lexorin::kCyanamideText);
    lexorin::AttachPrincipalGroups();
    // Touching the chain, the group is the functional parent; attached
    // away from the chain it is singled out by nothing and refused.
    EXPECT_EQ(St().ParentKind, parent_kind::kFunctionalParent);
    EXPECT_EQ(St().ParentGroups[1], St().GroupList);
    EXPECT_EQ(St().GroupList->ClassLetter, group::kClassSinglePrincipal);
    Chain3();
    // Here the attachment atom is 1, which is not on the chain 2-4-5, so the same group ends with
    // 228.
    g = Add(20, 3, 1, 1);
    g->ClassLetter = group::kClassParentCompound;
    g->Text.assign(lexorin::kCyanamideText);
    lexorin::AttachPrincipalGroups();
    EXPECT_EQ(St().ErrorNumber, 228);
}

TEST(CarbonylWords, PrefixOfTheRest) {
    // Each word loses its carbonyl-type ending and the rest is returned with a leading '%'. A word
    // without such an ending, like "azido", gives an empty string.
    EXPECT_STREQ(lexorin::PrefixOfCarbonylWord("isothiocyanatoselenocarbonyl"), "%isothiocyanato");
    EXPECT_STREQ(lexorin::PrefixOfCarbonylWord("azidocarbonimidoyl"), "%azido");
    EXPECT_STREQ(lexorin::PrefixOfCarbonylWord("isocyanotellurocarbonyl"), "%isocyano");
    EXPECT_STREQ(lexorin::PrefixOfCarbonylWord("azido"), "");
}

TEST_F(ParentFixture, ChargedRingAtomMakesItsRingThePrincipalParent) {
    // 4-(hydroxymethyl)pyridinium: the charged ring wins over the group's chain.
    Perceive("OCC1=CC=[NH+]C=C1");
    // CationCentre is set after Perceive and before Assemblies, so it is in place by the time
    // SelectParentSkeleton reads it.
    St().CationCentre = 6;
    ASSERT_EQ(Assemblies(), 1);
    lexorin::SelectParentSkeleton();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(St().ParentKind, parent_kind::kRingWithoutGroups);
    // The hydroxymethyl group no longer counts as found, so the ring is the parent without groups.
    EXPECT_EQ(St().GroupsFoundFlag, 0);
    ASSERT_NE(St().MasterRing, nullptr);
    EXPECT_EQ(St().MasterRing->AtomCount, 6);
}

TEST_F(ParentFixture, ChargeMarkerOutsideEveryRingLeavesTheChoiceToTheGroups) {
    Perceive("OC1CCCCC1");
    // The unchosen marker is not a ring atom, so parent selection falls back to the groups and
    // picks the ring bearing the hydroxy group.
    St().CationCentre = lexorin::kCationCentreUnchosen;  // an anion-only structure keeps the marker
    ASSERT_EQ(Assemblies(), 1);
    lexorin::SelectParentSkeleton();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(St().ParentKind, parent_kind::kRingOfSingleGroup);
    EXPECT_NE(St().MasterRing, nullptr);
}

// Two principal groups with link atoms on a one-carbon parent (amines):
// the second moves onto a new carbon.
struct OneCarbonSplit : ParentFixture {
    GroupRecord* g1 = nullptr;
    GroupRecord* g2 = nullptr;
    // The atoms are C1, N2, C3, N4, C5. Both amine records attach at C1, with group atoms N2 and
    // N4 and link atoms C3 and C5.
    void Build() {
        Close();
        group_test::LoadSmiles("C(NC)NC");  // C1, N2, C3, N4, C5
        lexorin::NamingState& s = St();
        GroupRecord a;
        a.Code = group::kAmine;
        a.LocantKind = 2;
        a.Atoms.push_back(2);
        a.AttachmentAtom = a.FirstAttachmentAtom = 1;
        a.LinkAtomCount = 1;
        a.LinkAtoms[1] = 3;
        a.Text.assign("amine!amino");
        lexorin::AppendGroupRecord(s.GroupList, a);
        // The same local record is reused for the second group. AttachmentAtom, LinkAtomCount and
        // Text carry over, and only LocantKind, the group atom and the link atom change.
        a.LocantKind = 1;
        a.Atoms.clear();
        a.Atoms.push_back(4);
        a.LinkAtoms[1] = 5;
        lexorin::AppendGroupRecord(s.GroupList, a);
        // g1 and g2 are read from the list after both appends, so they point at the stored nodes.
        g1 = s.GroupList;
        g2 = s.GroupList->next;
        s.GroupsFoundFlag = 1;
        s.ParentKind = lexorin::parent_kind::kChainOfSingleGroup;
        PathRecord chain;
        chain.Atoms.push_back(1);
        chain.Flags.push_back(0);
        lexorin::AppendPathRecord(s.MasterChain, chain);
    }
};

TEST_F(OneCarbonSplit, SecondGroupGetsANewCarbon) {
    Build();
    lexorin::AttachPrincipalGroups();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    // One new atom, number 6, is added as carbon. It extends the one-atom chain to two atoms and
    // becomes the second amine's attachment.
    EXPECT_EQ(St().AtomCount, 6);
    EXPECT_EQ(St().AtomElement[6], 6);
    EXPECT_EQ(St().PrincipalFlagA, 1);
    ASSERT_NE(St().MasterChain, nullptr);
    EXPECT_EQ(St().MasterChain->Atoms.size(), 2u);
    EXPECT_EQ(g2->AttachmentAtom, 6);
    // N4 is rebonded from C1 to the new C6. The link atom C5 stays on N4.
    EXPECT_EQ(lexorin::Bond(4, 6), 1);
    EXPECT_EQ(lexorin::Bond(4, 1), 0);
    EXPECT_EQ(g1->Code, group::kAmine);
    EXPECT_EQ(g2->Code, group::kAmine);
    EXPECT_EQ(St().ParentKind, parent_kind::kChainWithGroups);
}

TEST_F(OneCarbonSplit, NoNewCarbonBeyondTheAtomLimit) {
    Build();
    // With the atom table already full, no carbon can be added. The run ends with 212 and
    // AtomCount stays the same.
    St().AtomCount = lexorin::kMaxAtoms;
    lexorin::AttachPrincipalGroups();
    EXPECT_EQ(St().ErrorNumber, 212);
    EXPECT_EQ(St().AtomCount, lexorin::kMaxAtoms);
}

TEST_F(ParentFixture, TooManyRingCandidatesIsANumberedError) {
    // Ring perception stops well before 36 ring systems, so the skeleton
    // list is made by hand: 36 records fill the candidates, 37 are refused.
    for (int count : {36, 37}) {
        SCOPED_TRACE(count);
        Close();
        // CleanState alone is used, with no SMILES loaded. Each record carries only its
        // SystemNumber, so no criterion can separate them.
        lexorin_test::CleanState();
        for (int i = 1; i <= count; ++i) {
            SkeletonRecord r;
            r.SystemNumber = static_cast<lexorin::byte>(i);
            lexorin::AppendSkeletonRecord(St().SkeletonList, r);
        }
        lexorin::SelectParentSkeleton();
        if (count == 36) {
            // The 36 records fit as candidates but stay tied. One more record exceeds the
            // candidate array before any comparison happens.
            EXPECT_EQ(St().ErrorNumber, 265);  // nothing tells the records apart
        } else {
            EXPECT_EQ(St().ErrorNumber, 350);
        }
        EXPECT_EQ(St().MasterRing, nullptr);
    }
}

// Senior ring criteria on hand-made dictionary records of one carbocyclic
// bicycle: only the names (and bond counts) differ.
struct SeniorNames : ::testing::Test {
    // Both skeletons refer to the one system record through SystemNumber 1. AtomCount 0 leaves the
    // names and bond counts as the only things that differ.
    lexorin::RingSystemRec system;
    SkeletonRecord a, b;
    void SetUp() override {
        lexorin_test::CleanState();
        system.Key[0] = 2;
        system.Key[1] = 10;
        system.Key[2] = 10;
        system.SystemNumber = 1;
        // The list head points at a fixture member, so TearDown clears it before FreeNamingData
        // runs.
        St().RingSystemListHead = &system;
        for (SkeletonRecord* r : {&a, &b}) {
            r->SystemNumber = 1;
            r->SkeletonType = skeleton_type::kDictionarySystem;
            r->AtomCount = 0;
        }
    }
    void TearDown() override {
        St().RingSystemListHead = nullptr;
        lexorin::FreeNamingData();
    }
    // The candidate array is 1-based, with a in slot 1 and b in slot 2. The winner is read back
    // from slot 1, where the chooser leaves the senior record. The function's result is returned
    // through undecided.
    SkeletonRecord* Choose(bool& undecided) {
        lexorin::RingCandidateArray c = {};
        c[1] = &a;
        c[2] = &b;
        lexorin::SeniorRingFlags flags;
        undecided = lexorin::ChooseSeniorRingSystem(c, flags);
        return c[1];
    }
};

TEST_F(SeniorNames, BracketLettersThenNumbersThenBondsThenLetters) {
    // The criteria apply in the order shown: a lower letter inside brackets wins ([b] over [c]),
    // then lower bracket numbers, then more double bonds, then the letters of the names. Identical
    // records stay undecided.
    const struct {
        const char* label;
        const char* name1;
        const char* name2;
        int doubles1, doubles2;
        int winner;  // 1 or 2, 0 undecided
    } cases[] = {
        {"letters in brackets", "cyclopenta[c]naphthalene", "cyclopenta[b]naphthalene", 5, 5, 2},
        {"numbers in brackets", "furo[3,2-b]pyran", "furo[2,3-b]pyran", 5, 5, 2},
        {"more double bonds", "azulene", "azulene", 4, 5, 2},
        {"letters of the names", "naphthalene", "azulene", 5, 5, 2},
        {"nothing left", "azulene", "azulene", 5, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // a and b are reused between cases, so each case reassigns both names and both double-bond
        // counts.
        a.Name1.assign(c.name1);
        b.Name1.assign(c.name2);
        a.BondCounts[2] = static_cast<lexorin::byte>(c.doubles1);
        b.BondCounts[2] = static_cast<lexorin::byte>(c.doubles2);
        bool undecided = false;
        SkeletonRecord* w = Choose(undecided);
        EXPECT_EQ(undecided, c.winner == 0);
        if (c.winner) { EXPECT_EQ(w, c.winner == 1 ? &a : &b); }
    }
}

// --- Whole calls ---------------------------------------------------------------

std::vector<lexorin_test::MolAtom> Ring(double cx, double cy, int n = 6) {
    std::vector<lexorin_test::MolAtom> v;
    // Puts n carbons on a unit circle around (cx, cy); 6.2831853 is 2π.
    for (int i = 0; i < n; ++i) v.push_back({"C", cx + std::cos(i * 6.2831853 / n), cy + std::sin(i * 6.2831853 / n)});
    return v;
}
std::vector<lexorin_test::MolBond> Kekule(int first) {
    // Alternates double and single bonds around atoms first..first+5, and the last bond closes the
    // ring back to first.
    return {{first, first + 1, 2}, {first + 1, first + 2, 1}, {first + 2, first + 3, 2},
            {first + 3, first + 4, 1}, {first + 4, first + 5, 2}, {first + 5, first, 1}};
}

TEST(ParentEndToEnd, CommonMoleculesReachTheNameTree) {
    using lexorin_test::Molfile;
    using lexorin_test::MolAtom;
    using lexorin_test::MolBond;
    auto benzene = Ring(0, 0);
    auto toluene = benzene;
    toluene.push_back({"C", 2, 0});
    auto tolueneBonds = Kekule(1);
    // Atom 7, the methyl, is bonded to ring atom 1. Phenol reuses these bonds with an oxygen as
    // atom 7.
    tolueneBonds.push_back({1, 7, 1});
    auto phenol = benzene;
    phenol.push_back({"O", 2, 0});
    auto biphenyl = benzene;
    for (auto a : Ring(3, 0)) biphenyl.push_back(a);
    auto biphenylBonds = Kekule(1);
    for (auto b : Kekule(7)) biphenylBonds.push_back(b);
    // Ring(3,0) puts atom 10 at (2,0), the atom next to ring atom 1 at (1,0), so the 1-10 bond
    // joins the two closest atoms.
    biphenylBonds.push_back({1, 10, 1});
    std::vector<MolAtom> methylpentane = lexorin_test::Carbons(5);
    methylpentane.push_back({"C", 1.5, 1.5});
    auto methylpentaneBonds = lexorin_test::Chain(5);
    // Atoms 1-5 form the main chain, and atom 6 on C2 is the methyl.
    methylpentaneBonds.push_back({2, 6, 1});
    // A structure that reaches the name tree gets its name there; an empty
    // name means the road goes on past the name tree to a later stage, which
    // is checked elsewhere: the call must then not stop in parent selection,
    // the principal groups or the name tree.
    const struct {
        const char* label;
        std::string molfile;
        std::string name;
    } cases[] = {
        {"ethanol", Molfile({{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 2.6, 0}}, {{1, 2, 1}, {2, 3, 1}}), "Ethanol"},
        {"acetic acid", Molfile({{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 2.6, 0}, {"O", 1.3, 2.25}},
                                {{1, 2, 1}, {2, 3, 1}, {2, 4, 2}}), "Acetic acid"},
        {"hexane", Molfile(lexorin_test::Carbons(6), lexorin_test::Chain(6)), "Hexane"},
        {"2-methylpentane", Molfile(methylpentane, methylpentaneBonds), "2-Methyl-pentane"},
        {"toluene", Molfile(toluene, tolueneBonds), "Toluene"},
        {"phenol", Molfile(phenol, tolueneBonds), "Phenol"},
        {"biphenyl", Molfile(biphenyl, biphenylBonds), ""},
    };
    // ErrorNumber and AbortFlag are set only long enough to render the message for error n. Both
    // are then reset, so the following Name calls start clean.
    auto err = [](int n) {
        char buf[600];
        St().ErrorNumber = n;
        St().AbortFlag = 1;
        lexorin::MakeErrorMessage(buf);
        St().ErrorNumber = lexorin::kErrNone;
        St().AbortFlag = 0;
        return std::string(buf);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        bool guards = false;
        // guards must come back true for every molecule.
        auto r = lexorin_test::Name(c.molfile.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, &guards);
        EXPECT_TRUE(guards);
        if (!c.name.empty()) {
            EXPECT_EQ(r.result, 0);
            EXPECT_EQ(r.name, c.name);
            continue;
        }
        // A result of 1 is allowed only when the name begins with "ERR-". The name must not be the
        // message for any of the listed error numbers.
        EXPECT_EQ(r.result, r.name.rfind("ERR-", 0) == 0 ? 1 : 0) << r.name;
        for (int stage : {212, 226, 228, 270, 274, 285, 291, 346, 347}) EXPECT_NE(r.name, err(stage));
    }
}

}  // namespace

namespace {

// The bonds from an amide nitrogen to its link atoms move onto the attachment
// atom as rerouted codes; the removed bonds are saved in order and the name
// tree writes them back as restored bonds, emptying the store.
TEST_F(ParentFixture, SavedLinkBondsReachTheNameTreeAndAreRestored) {
    // The amide nitrogen N9 carries the two methyl link atoms C10 and C11. The attachment atom of
    // the group is ring atom C6.
    Attach("C1=CC=CC=C1C(=O)N(C)C");  // ring C6, carbonyl C7, O8, N9, methyls C10 and C11
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    // This is a reference to the live store, so the later empty() check sees what BuildNameTree
    // did to it.
    const auto& saved = lexorin::PrincipalWork().SavedBonds;
    ASSERT_EQ(saved.size(), 2u);
    // The bond to C11 is saved before the bond to C10, each with order 1.
    EXPECT_EQ(saved[0].GroupAtom, 9);
    EXPECT_EQ(saved[0].LinkAtom, 11);
    EXPECT_EQ(saved[0].Order, 1);
    EXPECT_EQ(saved[1].GroupAtom, 9);
    EXPECT_EQ(saved[1].LinkAtom, 10);
    EXPECT_EQ(lexorin::Bond(9, 10), 0);
    EXPECT_EQ(lexorin::Bond(6, 10), lexorin::Cell(lexorin::BondCell::kReroutedSingle));  // onto the ring atom
    lexorin::BuildNameTree();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(lexorin::Bond(9, 10), lexorin::Cell(lexorin::BondCell::kRestoredSingle));
    EXPECT_EQ(lexorin::Bond(9, 11), lexorin::Cell(lexorin::BondCell::kRestoredSingle));
    // After restoration, the rerouted bonds from the ring atom to C10 and C11 are gone.
    EXPECT_EQ(lexorin::Bond(6, 10), 0);
    EXPECT_EQ(lexorin::Bond(6, 11), 0);
}

// Bonds saved for an earlier component or call never reach this one.
TEST_F(ParentFixture, AttachmentStartsWithNoSavedBonds) {
    // The bond saved here is cleared by Close at the start of Perceive at the latest. Any bond
    // seen afterwards would have to come from attaching methyl acetate's groups.
    lexorin::SaveBond(1, 2, 1);
    Attach("CC(=O)OC");
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_TRUE(lexorin::PrincipalWork().SavedBonds.empty());
}

// The store holds kMaxSavedBonds (85) bonds; one more is refused and the
// bonds already saved stay as they are.
TEST(SavedBonds, TheStoreIsBounded) {
    // A plain TEST has no fixture TearDown, so the store is cleared at both the start and the end.
    lexorin::ClearSavedBonds();
    for (std::size_t i = 1; i <= lexorin::kMaxSavedBonds; ++i)
        ASSERT_TRUE(lexorin::SaveBond(static_cast<int>(i), static_cast<int>(i) + 1, 1)) << i;
    EXPECT_EQ(lexorin::kMaxSavedBonds, 85u);
    // The 86th bond, with order 2, is refused. The last stored entry still has GroupAtom 85 and
    // order 1, which shows the refusal overwrote nothing.
    EXPECT_FALSE(lexorin::SaveBond(100, 101, 2));
    const auto& saved = lexorin::PrincipalWork().SavedBonds;
    ASSERT_EQ(saved.size(), lexorin::kMaxSavedBonds);
    EXPECT_EQ(saved.back().GroupAtom, 85);
    EXPECT_EQ(saved.back().Order, 1);
    lexorin::ClearSavedBonds();
}

}  // namespace
