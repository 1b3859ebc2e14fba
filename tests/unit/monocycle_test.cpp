// Carbocyclic monocycles: numbering and names in every calling mode, and the
// ring naming pass over hand-made name trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexorin/analysis/ring_typing.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/ring_namers.h"
#include "ring_molecules.h"
#include "lexorin/model/skeleton_types.h"

namespace {
namespace skeleton_type = lexorin::skeleton_type;

using lexorin::byte;
using lexorin::GroupRecord;
using lexorin::NameTreeNode;
using lexorin::SkeletonRecord;
using lexorin::St;
using ringtest::Load;
using ringtest::RingBonds;

// The record of the ring on atoms 1..size.
SkeletonRecord RingRecord(int size) {
    // Ring atom a sits at AtomList slot a, so the record order is 1..size. The bond counts are
    // taken over that atom set; every test here calls Load before RingRecord.
    SkeletonRecord r;
    r.SkeletonType = skeleton_type::kCarboMonocycle;
    r.AtomCount = static_cast<byte>(size);
    lexorin::AtomSet atoms;
    for (int a = 1; a <= size; ++a) {
        r.AtomList[a] = static_cast<byte>(a);
        atoms.add(static_cast<unsigned>(a));
    }
    lexorin::CountBondsInSet(atoms, r.BondCounts);
    return r;
}

// Copies the Name1 view into a std::string so results compare by plain string equality.
std::string Name(const SkeletonRecord& r) { return std::string(r.Name1.view()); }

// Entry i-1 is the atom that numbering k gives locant i, so n[0] is the atom at locant 1. k = 2
// reads the alternative numbering kept when two numberings tie.
std::vector<int> Numbering(const SkeletonRecord& r, int k = 1) {
    std::vector<int> v;
    for (int i = 1; i <= r.AtomCount; ++i) v.push_back(r.Numberings[k][i].number);
    return v;
}

struct Call {
    // The defaults (parent 1, mode 1, everything else 0) name the ring as a plain parent. The
    // fields go to NameCarbocyclicMonocycle in declaration order.
    byte parent = 1, valence = 0, attachment = 0, outer = 0, substitute = 0, start = 0, mode = 1;
};

void Name(SkeletonRecord& r, Call c) {
    // St().ParentGroups is passed between outer and substitute, so tests install principal group
    // records there before calling.
    lexorin::NameCarbocyclicMonocycle(r, c.parent, c.valence, c.attachment, c.outer, St().ParentGroups, c.substitute,
                                      c.start, c.mode);
}

class Monocycle : public ::testing::Test {
protected:
    // Frees the naming data after each test, so no naming state carries over to the next test.
    void TearDown() override { lexorin::FreeNamingData(); }
};

struct NameCase {
    const char* what;
    int size;
    std::string extraBonds;  // over the single-bonded ring 1..size
    int atoms;               // atoms of the model (ring plus outer atoms)
    Call call;
    std::string name;
};

TEST_F(Monocycle, NamesInEveryMode) {
    const Call parent{};
    // Attachment atom 1 matches the extra bond 1-(size+1) of every yl case. For cyclopropyl, ring
    // 1..3 with bond 1-4 gives outer atom 4.
    const Call yl{0, 1, 1, 0, 0, 0, 1};         // outer atom set per case below
    // parent 1 with mode 0 asks for the assembly component's working text, such as "-%1%-ene", or
    // nothing for a saturated ring.
    const Call component{1, 0, 0, 0, 0, 0, 0};
    // The yl cases expect this flag before names whose ring keeps multiple bonds. The phenyl case
    // expects the name without it.
    const std::string multipleBonds = lexorin::marker::Text(lexorin::marker::kFlagMultipleBonds);
    const std::vector<NameCase> cases = {
        {"cyclopropane", 3, "", 3, parent, "cyclopropane"},
        {"cyclobutane", 4, "", 4, parent, "cyclobutane"},
        {"cyclohexane", 6, "", 6, parent, "cyclohexane"},
        {"cyclopropyl", 3, "1-4", 4, yl, "cyclopropyl"},
        {"cyclobutyl", 4, "1-5", 5, yl, "cyclobutyl"},
        {"benzene", 6, "1=2 3=4 5=6", 6, parent, "benzene"},
        {"phenyl, no leading flag", 6, "1=2 3=4 5=6 1-7", 7, yl, "phenyl"},
        {"benzene as assembly component", 6, "1=2 3=4 5=6", 6, component, ""},
        {"cyclobutadiene", 4, "1=2 3=4", 4, parent, "cyclobutadiene"},
        {"cyclooctatetraene", 8, "1=2 3=4 5=6 7=8", 8, parent, "cyclooctatetraene"},
        {"cyclooctatetraenyl", 8, "1=2 3=4 5=6 7=8 1-9", 9, yl, multipleBonds + "cyclooctatetraenyl"},
        {"cyclohexene from the ring's other side", 6, "3=4", 6, parent, "cyclohex-1-ene"},
        {"cyclohexa-1,3-diene", 6, "2=3 4=5", 6, parent, "cyclohexa-1,3-diene"},
        {"cyclodeca-1,3-dien-5-yne", 10, "1=2 3=4 5#6", 10, parent, "cyclodeca-1,3-dien-5-yne"},
        {"cyclohex-2-enyl", 6, "2=3 1-7", 7, yl, multipleBonds + "cyclohex-2-enyl"},
        {"cyclohexene component: unsaturation text only", 6, "1=2", 6, component, "-%1%-ene"},
        {"cyclohexane component: empty", 6, "", 6, component, ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        Load(t.atoms, RingBonds(1, t.size) + t.extraBonds);
        SkeletonRecord r = RingRecord(t.size);
        Call c = t.call;
        // For a substituent call, the outer atom is the first atom after the ring: cyclobutyl,
        // size 4, gets outer 5, matching its bond "1-5".
        if (c.parent == 0) c.outer = static_cast<byte>(t.size + 1);
        Name(r, c);
        EXPECT_EQ(St().AbortFlag, 0);
        EXPECT_EQ(Name(r), t.name);
        if (c.parent == 0) {
            EXPECT_EQ(r.Numberings[1][1].number, 1) << "the attachment atom has locant 1";
        }
        // All cases run inside one test, so the data is freed between cases; TearDown runs only
        // once at the end.
        lexorin::FreeNamingData();
    }
}

TEST_F(Monocycle, WorkingFormKeepsLocantDelimiters) {
    // A substitute ring keeps no delimiters either; the assembly component
    // keeps them for the assembly name.
    Load(10, RingBonds(1, 10) + "1=2 3=4 5#6");
    SkeletonRecord r = RingRecord(10);
    Name(r, Call{1, 0, 0, 0, 0, 0, 0});
    // Locant lists stay wrapped in % and single locants in !, as in "%1,3%" and "!5!".
    EXPECT_EQ(Name(r), "-%1,3%-dien-!5!-yne");
}

TEST_F(Monocycle, AssemblyComponentStartsAtItsLinkAtom) {
    // Link atom 4, double bond 3=4: the link atom gets locant 1, the double
    // bond the lowest locant after it.
    Load(6, RingBonds(1, 6) + "3=4");
    SkeletonRecord r = RingRecord(6);
    // With link atom 4 at locant 1, the double bond 3=4 takes locants 1 and 2 only when atom 3
    // comes next.
    r.NextLinkAtom = 4;
    Name(r, Call{1, 0, 0, 0, 0, 0, 0});
    std::vector<int> n = Numbering(r);
    EXPECT_EQ(n[0], 4);
    EXPECT_EQ(n[1], 3);
    EXPECT_EQ(Name(r), "-%1%-ene");
}

TEST_F(Monocycle, DoubleBondDecidesTheNumbering) {
    Load(6, RingBonds(1, 6) + "3=4");
    SkeletonRecord r = RingRecord(6);
    Name(r, Call{});
    std::vector<int> n = Numbering(r);
    // Either direction puts the double bond at locants 1 and 2, so both orders are accepted.
    EXPECT_TRUE((n[0] == 3 && n[1] == 4) || (n[0] == 4 && n[1] == 3)) << n[0] << "," << n[1];
}

TEST_F(Monocycle, UnsubstitutedSaturatedRingKeepsRecordOrder) {
    Load(5, RingBonds(1, 5));
    SkeletonRecord r = RingRecord(5);
    r.AtomList[1] = 1;  // record order 1..5
    // The flag is set beforehand so the test can show that naming leaves it as it was.
    r.UndecidedNumberingFlag = 1;
    Name(r, Call{});
    EXPECT_EQ(Numbering(r), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.UndecidedNumberingFlag, 1) << "the flag stays as it was";
    EXPECT_EQ(Name(r), "cyclopentane");
}

TEST_F(Monocycle, SubstituentsDecideWithoutPrincipalGroups) {
    // Methyls on ring atoms 2 and 4: locants 1,3.
    Load(8, RingBonds(1, 6) + "2-7 4-8");
    SkeletonRecord r = RingRecord(6);
    Name(r, Call{});
    std::vector<int> n = Numbering(r);
    // Either direction puts ring atoms 2 and 4 at locants 1 and 3. The methyls are not part of the
    // parent ring's name.
    EXPECT_TRUE((n[0] == 2 && n[2] == 4) || (n[0] == 4 && n[2] == 2)) << n[0] << "," << n[2];
    EXPECT_EQ(Name(r), "cyclohexane");
}

TEST_F(Monocycle, TwoPrincipalGroupsThatTieStayUndecided) {
    // Groups on ring atoms 1 and 3 of a cyclohexane: 1,2,3... and 3,2,1...
    // are equally good.
    Load(8, RingBonds(1, 6) + "1-7 3-8");
    SkeletonRecord r = RingRecord(6);
    GroupRecord g1, g2;
    g1.AttachmentAtom = 1;
    g1.Atoms.push_back(7);
    g2.AttachmentAtom = 3;
    g2.Atoms.push_back(8);
    // The slots point at records on this test's stack. They are cleared at the end so no later
    // code reads them after they are gone.
    St().ParentGroups[1] = &g1;
    St().ParentGroups[2] = &g2;
    Name(r, Call{});
    EXPECT_EQ(r.UndecidedNumberingFlag, 1);
    std::vector<int> a = Numbering(r, 1), b = Numbering(r, 2);
    // With groups on atoms 1 and 3, the atoms at locants 1 and 3 sum to 1+3=4 in either direction.
    EXPECT_EQ(a[0] + a[2], 4) << "groups at locants 1 and 3";
    EXPECT_EQ(b[0] + b[2], 4);
    // The two kept numberings must start from different group atoms.
    EXPECT_NE(a[0], b[0]);
    EXPECT_EQ(St().RingSubstAtomCount, 0);
    St().ParentGroups[1] = St().ParentGroups[2] = nullptr;
}

TEST_F(Monocycle, OnePrincipalGroupStartsTheNumbering) {
    // Cyclohex-2-ene-1-carboxylic acid shape: group on atom 4, double bond 4..5 side.
    Load(7, RingBonds(1, 6) + "5=6 4-7");
    SkeletonRecord r = RingRecord(6);
    GroupRecord g;
    g.AttachmentAtom = 4;
    g.Atoms.push_back(7);
    St().ParentGroups[1] = &g;
    Name(r, Call{});
    std::vector<int> n = Numbering(r);
    // The group atom 4 takes locant 1. Atom 5 at locant 2 puts 5=6 at locants 2,3, giving
    // "cyclohex-2-ene".
    EXPECT_EQ(n[0], 4);
    EXPECT_EQ(n[1], 5);
    EXPECT_EQ(Name(r), "cyclohex-2-ene");
    St().ParentGroups[1] = nullptr;
}

TEST_F(Monocycle, ZYlideneCitesItsDescriptor) {
    Load(7, RingBonds(1, 6) + "1=7");
    SkeletonRecord r = RingRecord(6);
    // The code is set before naming; the test expects naming to change it to 100 when it cites the
    // Z placeholder.
    St().AtomDoubleBondCode[1] = 10;
    // Valence 2 through attachment atom 1 to outer atom 7 matches the exocyclic double bond 1=7.
    Name(r, Call{0, 2, 1, 7, 0, 0, 1});
    EXPECT_EQ(Name(r), "cyclohex-(" + lexorin::marker::Text(lexorin::marker::kPlaceholderZ) + ")-ylidene");
    EXPECT_EQ(St().AtomDoubleBondCode[1], 100);
}

TEST_F(Monocycle, PrimedSubstituteRing) {
    Load(6, RingBonds(1, 6) + "2=3");
    SkeletonRecord r = RingRecord(6);
    r.AltNumberingsFlag = 1;  // the second substitute ring
    // substitute 1 with start atom 1 numbers from atom 1. The AltNumberingsFlag set above makes
    // its locants primed.
    Name(r, Call{1, 0, 0, 0, 1, 1, 1});
    EXPECT_EQ(r.Numberings[1][1].number, 1) << "the substitute start atom gets locant 1";
    EXPECT_EQ(r.Numberings[1][1].letter, lexorin::marker::kNumberingPrime);
    EXPECT_EQ(Name(r), "cyclohex-2" + lexorin::marker::Text(lexorin::marker::kPrimeMark) + "-ene");
}

TEST_F(Monocycle, ManyTiedStartAtomsStayWithinTheCandidateList) {
    // Cyclotetracontane with a methyl on every ring atom: 40 start atoms tie.
    std::string bonds = RingBonds(1, 40);
    // Ring atom a carries its methyl on atom 40+a, giving 80 atoms in all.
    for (int a = 1; a <= 40; ++a) bonds += " " + std::to_string(a) + "-" + std::to_string(40 + a);
    Load(80, bonds);
    SkeletonRecord r = RingRecord(40);
    Name(r, Call{});
    EXPECT_EQ(St().AbortFlag, 0);
    // The candidate list is capped and flagged, not aborted, and the name is still produced.
    EXPECT_EQ(St().StageFlags[lexorin::kStageRingCandidatesCapped], 1);
    EXPECT_EQ(Name(r), "cyclotetracontane");
}

// The ring naming pass.
class RingPass : public Monocycle {};

TEST_F(RingPass, NamesRingNodesAndRestoresTheStack) {
    Load(7, RingBonds(1, 6) + "1-7");
    lexorin::AppendSkeletonRecord(St().SkeletonList, RingRecord(6));
    NameTreeNode root, ring;
    root.NodeKind = lexorin::kChainNode;  // payload-free chain node: skipped
    root.Path.assign("A");
    ring.NodeKind = lexorin::kRingNode;
    ring.Payload = St().SkeletonList;
    ring.Path.assign("AB");
    ring.BondOrder = 1;
    ring.OwnAtom = 1;
    // Atoms 1 and 7 match the bond "1-7" loaded above, so the ring is named as a substituent:
    // cyclohexyl.
    ring.ParentAtom = 7;
    ASSERT_TRUE(lexorin::PushPtr(St().NameTreeStack, &root));
    ASSERT_TRUE(lexorin::PushPtr(St().NameTreeStack, &ring));
    lexorin::RunRingNamingPass();
    EXPECT_EQ(St().AbortFlag, 0);
    // Both pushed nodes are still on the stack after the pass.
    EXPECT_EQ(St().NameTreeStack.Count, 2);
    EXPECT_EQ(St().IsParentNode, 0);
    EXPECT_EQ(St().NonAlgoResultCode, lexorin::kDictionaryNameStands);
    EXPECT_EQ(Name(*St().SkeletonList), "cyclohexyl");
    // The stack holds nodes local to this test, so it is emptied before they go out of scope.
    St().NameTreeStack.Count = 0;
}

TEST_F(RingPass, EmptyTreeAndOtherRolesNameNothing) {
    Load(6, RingBonds(1, 6));
    // A pass over an empty stack must not abort.
    lexorin::RunRingNamingPass();
    EXPECT_EQ(St().AbortFlag, 0);
    SkeletonRecord r = RingRecord(6);
    // A record with assembly role 2 is left unnamed by the pass.
    r.AssemblyRole = 2;
    NameTreeNode node;
    node.NodeKind = lexorin::kRingNode;
    node.Payload = &r;
    node.Path.assign("A");
    ASSERT_TRUE(lexorin::PushPtr(St().NameTreeStack, &node));
    lexorin::RunRingNamingPass();
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_TRUE(r.Name1.empty());
    St().NameTreeStack.Count = 0;
}

TEST_F(RingPass, NamesTheRecordsOfTheRingSystemPass) {
    // 4-Phenylpyridine: the records come from the ring typing (the pyridine
    // record carries its composition bytes), the tree is made by hand.
    Load(12, "1=2 2-3 3=4 4-5 5=6 6-1 7=8 8-9 9=10 10-11 11=12 12-7 1-7", {{10, 7}});
    ASSERT_TRUE(lexorin::PerceiveRings());
    lexorin::RunRingSystemPass();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    // The ring system pass is expected to list the benzene record first and the pyridine record
    // next.
    SkeletonRecord* benzene = St().SkeletonList;
    ASSERT_NE(benzene, nullptr);
    SkeletonRecord* pyridine = benzene->next;
    ASSERT_NE(pyridine, nullptr);
    ASSERT_EQ(pyridine->SkeletonType, skeleton_type::kSmallHeteroMonocycle);
    NameTreeNode root, child;
    root.NodeKind = lexorin::kRingNode;
    root.Payload = pyridine;
    root.Path.assign("A");
    child.NodeKind = lexorin::kRingNode;
    child.Payload = benzene;
    child.Path.assign("AB");
    child.BondOrder = 1;
    child.OwnAtom = 1;
    child.ParentAtom = 7;
    root.FirstChild = &child;
    // Pushes the hand-made tree of root and child. The count check below expects exactly these two
    // nodes.
    ASSERT_TRUE(lexorin::PushTreeList(&root, St().NameTreeStack));
    lexorin::RunRingNamingPass();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(Name(*pyridine), "pyridine");
    EXPECT_EQ(std::string(pyridine->Name2.view()), "pyridine");
    EXPECT_EQ(pyridine->Numberings[1][1].number, 10) << "N gets locant 1";
    // Pyridine atom 7 carries the bond to benzene atom 1, so it must take locant 4.
    EXPECT_EQ(pyridine->Numberings[1][4].number, 7) << "the phenyl sits at 4";
    EXPECT_EQ(Name(*benzene), "phenyl");
    EXPECT_EQ(benzene->Numberings[1][1].number, 1);
    EXPECT_EQ(St().NameTreeStack.Count, 2);
    St().NameTreeStack.Count = 0;
}

}  // namespace
