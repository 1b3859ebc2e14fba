// Ring assemblies: the set-up of the direction tables, the direction choice,
// the assembly names built from the member names of the chosen direction,
// and the limits of the tables.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/records.h"
#include "lexorin/rings/assemblies/assemblies.h"
#include "lexorin/rings/assemblies/direction.h"
#include "naming_call.h"
#include "ring_molecules.h"
#include "lexorin/model/skeleton_types.h"

namespace {
namespace skeleton_type = lexorin::skeleton_type;

using lexorin::AtomSet;
using lexorin::byte;
using lexorin::GroupRecord;
using lexorin::NameTreeNode;
using lexorin::SkeletonRecord;
using lexorin::St;
using ringtest::Load;
using ringtest::RingBonds;

// A member record of atoms first..first+size-1.
SkeletonRecord Member(int system, int first, int size, byte position, byte link) {
    SkeletonRecord r;
    r.SystemNumber = static_cast<byte>(system);
    r.AtomCount = static_cast<byte>(size);
    for (int i = 1; i <= size; ++i) r.AtomList[i] = static_cast<byte>(first + i - 1);
    r.ComponentCount = position;
    r.PrevLinkAtom = link;
    r.NextLinkAtom = link;
    return r;
}

class Assembly : public ::testing::Test {
protected:
    void SetUp() override { ringtest::CleanState(); }
    void TearDown() override {
        for (auto& row : St().AssemblyComponents)
            for (auto& p : row) p = nullptr;
        lexorin::FreeNamingData();
        lexorin::ResetNamingState();
    }

    // Assembly k = 1 of the given member ring systems (numbers 1..count).
    static void Members(int count) {
        auto* block = lexorin::NewZeroBlock64();
        for (int i = 1; i <= count; ++i) block->Second.add(static_cast<unsigned>(i));
        St().AssemblySets[1] = block;
        St().AssemblyCount = 1;
    }
    static SkeletonRecord AssemblyRecord(byte type, int count, int atoms) {
        SkeletonRecord r;
        r.SystemNumber = 1;
        r.AssemblyRole = 1;
        r.SkeletonType = type;
        r.ComponentCount = static_cast<byte>(count);
        r.AtomCount = static_cast<byte>(atoms);
        for (int i = 1; i <= atoms; ++i) r.AtomList[i] = static_cast<byte>(i);
        return r;
    }
};

TEST_F(Assembly, TwoMembersGiveTheReversedSecondDirection) {
    Load(12, RingBonds(1, 6) + " " + RingBonds(7, 6) + " 1-7");
    Members(2);
    lexorin::AppendSkeletonRecord(St().SkeletonList2, Member(2, 7, 6, 2, 7));
    lexorin::AppendSkeletonRecord(St().SkeletonList2, Member(1, 1, 6, 1, 1));
    SkeletonRecord a = AssemblyRecord(0, 2, 12);
    St().RingAtomSet = AtomSet::of({1, 2, 3});
    St().AssemblyHydroAtoms = AtomSet::of({4});
    St().AssemblySetC = AtomSet::of({5});
    auto& s = St();
    lexorin::SetUpRingAssembly(s.AssemblyComponents, a, s.LinkAtomsPrevious, s.LinkAtomsNext);
    ASSERT_EQ(s.AbortFlag, 0);
    ASSERT_NE(s.AssemblyComponents[1][1], nullptr);
    EXPECT_EQ(s.AssemblyComponents[1][1]->SystemNumber, 1);
    EXPECT_EQ(s.AssemblyComponents[1][2]->SystemNumber, 2);
    EXPECT_EQ(s.AssemblyComponents[2][1], s.AssemblyComponents[1][2]);
    EXPECT_EQ(s.AssemblyComponents[2][2], s.AssemblyComponents[1][1]);
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(s.AssemblyPrevLinkAtom[d][1], 0) << d;
        EXPECT_EQ(s.AssemblyNextLinkAtom[d][2], 0) << d;
        EXPECT_EQ(s.AssemblyComponentNo[d][1], 1);
        EXPECT_EQ(s.AssemblyComponentNo[d][2], 2);
    }
    EXPECT_EQ(s.AssemblyNextLinkAtom[1][1], 1);
    EXPECT_EQ(s.AssemblyPrevLinkAtom[1][2], 7);
    EXPECT_EQ(s.AssemblyNextLinkAtom[2][1], 7);
    EXPECT_EQ(s.AssemblyPrevLinkAtom[2][2], 1);
    // The ring atoms of the structure are gone from RingAtomSet: during the
    // road it collects the members' atoms outside their double-bond systems.
    EXPECT_TRUE(s.RingAtomSet.empty());
    EXPECT_TRUE(s.AssemblyHydroAtoms.empty());
    EXPECT_TRUE(s.AssemblySetC.empty());
    EXPECT_EQ(s.NumberingNoteEnabled, 1);
    EXPECT_TRUE(s.LinkAtomsPrevious.has(1) && s.LinkAtomsPrevious.has(7));
}

TEST_F(Assembly, TheMiddleMemberExchangesItsLinkAtomsBetweenDirections) {
    Load(18, RingBonds(1, 6) + " " + RingBonds(7, 6) + " " + RingBonds(13, 6) + " 1-7 10-13");
    Members(3);
    SkeletonRecord middle = Member(2, 7, 6, 2, 0);
    middle.AssemblyRole = 1;
    middle.PrevLinkAtom = 7;
    middle.NextLinkAtom = 10;
    lexorin::AppendSkeletonRecord(St().SkeletonList2, Member(1, 1, 6, 1, 1));
    lexorin::AppendSkeletonRecord(St().SkeletonList2, middle);
    lexorin::AppendSkeletonRecord(St().SkeletonList2, Member(3, 13, 6, 3, 13));
    SkeletonRecord a = AssemblyRecord(0, 3, 18);
    auto& s = St();
    lexorin::SetUpRingAssembly(s.AssemblyComponents, a, s.LinkAtomsPrevious, s.LinkAtomsNext);
    ASSERT_EQ(s.AbortFlag, 0);
    EXPECT_EQ(s.AssemblyComponents[1][2], s.AssemblyComponents[2][2]);
    EXPECT_EQ(s.AssemblyComponentNo[1][2], 2);
    EXPECT_EQ(s.AssemblyComponentNo[2][2], 2);
    EXPECT_EQ(s.AssemblyPrevLinkAtom[1][2], 7);
    EXPECT_EQ(s.AssemblyNextLinkAtom[1][2], 10);
    EXPECT_EQ(s.AssemblyPrevLinkAtom[2][2], 10);
    EXPECT_EQ(s.AssemblyNextLinkAtom[2][2], 7);
}

// A position that no member fills is cleared, not left pointing at a record
// of an earlier assembly (freed by now); the road then ends with an error.
// Under the sanitizers a use of the old pointer would be reported.
TEST_F(Assembly, APositionWithoutMemberIsClearedAndEndsTheRoad) {
    Load(12, RingBonds(1, 6) + " " + RingBonds(7, 6) + " 1-7");
    Members(2);
    auto* gone = new SkeletonRecord(Member(9, 1, 6, 2, 1));
    St().AssemblyComponents[1][2] = gone;
    St().AssemblyComponents[2][1] = gone;
    St().AssemblyComponents[1][5] = gone;
    delete gone;
    lexorin::AppendSkeletonRecord(St().SkeletonList2, Member(1, 1, 6, 1, 1));  // position 2 missing
    lexorin::AppendSkeletonRecord(St().SkeletonList, AssemblyRecord(0, 2, 12));
    NameTreeNode node;
    node.NodeKind = lexorin::kRingNode;
    node.Payload = St().SkeletonList;
    node.Path.assign("A");
    St().IsParentNode = 1;
    lexorin::NameRingAssemblyNode(node, *St().SkeletonList);
    EXPECT_EQ(St().ErrorNumber, 216);
    EXPECT_EQ(St().AssemblyComponents[1][2], nullptr);
    EXPECT_EQ(St().AssemblyComponents[2][1], nullptr);
    EXPECT_EQ(St().AssemblyComponents[1][5], nullptr);
}

TEST_F(Assembly, AComponentCountOutsideThePrefixTableEndsTheCall) {
    for (int count : {0, 1, 9, 200}) {
        SCOPED_TRACE(count);
        Load(12, RingBonds(1, 6));
        Members(2);
        SkeletonRecord a = AssemblyRecord(0, 2, 12);
        a.ComponentCount = static_cast<byte>(count);
        auto& s = St();
        lexorin::SetUpRingAssembly(s.AssemblyComponents, a, s.LinkAtomsPrevious, s.LinkAtomsNext);
        EXPECT_EQ(s.ErrorNumber, 261);
        lexorin::FreeNamingData();
    }
}

// Through the ring naming pass: an assembly record without members (no
// component count) ends the call with a numbered error.
TEST_F(Assembly, TheRingPassEndsOnAnAssemblyRecordWithoutMembers) {
    Load(6, RingBonds(1, 6));
    Members(2);
    SkeletonRecord r = AssemblyRecord(0, 0, 6);
    NameTreeNode node;
    node.NodeKind = lexorin::kRingNode;
    node.Payload = &r;
    node.Path.assign("A");
    ASSERT_TRUE(lexorin::PushPtr(St().NameTreeStack, &node));
    lexorin::RunRingNamingPass();
    EXPECT_EQ(St().ErrorNumber, 261);
    EXPECT_EQ(St().NameTreeStack.Count, 1);
    St().NameTreeStack.Count = 0;
}

TEST_F(Assembly, UnsaturationGroupsOfTheMembersArePrimed) {
    struct Case {
        std::vector<const char*> members;
        const char* expected;
    };
    const Case cases[] = {
        {{"-%1%-ene", "-%1%-ene"}, "bicyclohexyl-1,1'"},
        {{"", "-%1,3%-diene"}, "bicyclohexyl-1',3'"},
        {{"-%2%-ene", "", "-%4%-ene"}, "bicyclohexyl-2,4''"},
        {{"-%1%-ene", "-%1\xC8" "6\xC9%-ene"}, "bicyclohexyl-1,1'\xC8" "6'\xC9"},  // 1(6): both primed
        {{"%", "-%1%-ene"}, "bicyclohexyl-1'"},  // one delimiter: no group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        lexorin::PString<lexorin::kMaxRingName> names[lexorin::kMaxAssemblyRings + 1];
        int n = 0;
        for (const char* m : c.members) names[++n].assign(m);
        lexorin::RingName name("bicyclohexyl");
        lexorin::AddPrimesToComponentName(name, n, '%', names);
        EXPECT_EQ(name.str(), c.expected);
    }
}

// A double bond to the next member joins the member's group in the order of
// its first number, already primed; a member without a group of its own
// gets the link item alone.
TEST_F(Assembly, LinkDoubleBondsJoinTheMembersGroups) {
    struct Case {
        std::vector<const char*> members;
        std::vector<const char*> links;
        const char* expected;
    };
    const Case cases[] = {
        {{"", "", ""}, {"1\xC8" "1'\xC9", "4'\xC8" "1''\xC9", ""}, "tercyclohexane-1\xC8" "1'\xC9,4'\xC8" "1''\xC9"},
        {{"-%2,5%-diene", "", "-%2,5%-diene"}, {"1\xC8" "1'\xC9", "4'\xC8" "1''\xC9", ""},
         "tercyclohexane-1\xC8" "1'\xC9,2,5,4'\xC8" "1''\xC9,2'',5''"},
        {{"-%1,5%-diene", "-%1%-ene", ""}, {"3\xC8" "1'\xC9", "", ""}, "tercyclohexane-1,3\xC8" "1'\xC9,5,1'"},
        {{"", "-%2%-ene", ""}, {"", "4'\xC8" "1''\xC9", ""}, "tercyclohexane-2',4'\xC8" "1''\xC9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        lexorin::PString<lexorin::kMaxRingName> names[lexorin::kMaxAssemblyRings + 1];
        std::string links[lexorin::kMaxAssemblyRings + 1];
        int n = 0;
        for (const char* m : c.members) names[++n].assign(m);
        for (std::size_t k = 0; k < c.links.size(); ++k) links[k + 1] = c.links[k];
        lexorin::RingName name("tercyclohexane");
        lexorin::AddPrimesToComponentName(name, n, '%', names, links);
        EXPECT_EQ(name.str(), c.expected);
    }
}

TEST_F(Assembly, LocantNumbersOfAMemberName) {
    std::vector<int> v;
    lexorin::ParseLocantString(lexorin::PString<200>("-%1,3%-diene"), '%', v);
    EXPECT_EQ(v, (std::vector<int>{1, 3}));
    lexorin::ParseLocantString(lexorin::PString<200>("-%12,(4Z)5%-diene!2!x"), '%', v);
    EXPECT_EQ(v, (std::vector<int>{12, 5}));
    lexorin::ParseLocantString(lexorin::PString<200>("-%1,3%"), '%', v);
    EXPECT_TRUE(v.empty()) << "a group that ends the name is not read";
    lexorin::ParseLocantString(lexorin::PString<200>("-!1!-yne"), '%', v);
    EXPECT_TRUE(v.empty());
}

// Hand-made road state for the assembly namer: members of m atoms named
// "by hand" in both directions (position tables and member names).
class AssemblyName : public Assembly {
protected:
    std::vector<SkeletonRecord> members_;

    // Atoms: member k holds atoms (k-1)*m+1 .. k*m in locant order, its link
    // atoms are its first atoms; direction 2 lists the members backwards.
    void Road(byte type, int n, int m, const std::vector<const char*>& names1,
              const std::vector<const char*>& names2) {
        auto& s = St();
        members_.assign(n, SkeletonRecord{});
        for (int k = 1; k <= n; ++k) {
            members_[k - 1] = Member(k, (k - 1) * m + 1, m, static_cast<byte>(k), 0);
            members_[k - 1].SkeletonType = type;
        }
        for (int d = 1; d <= 2; ++d)
            for (int k = 1; k <= n; ++k) {
                const int member = d == 1 ? k : n + 1 - k;
                s.AssemblyComponents[d][k] = &members_[member - 1];
                for (int i = 1; i <= m; ++i) {
                    const int pos = (k - 1) * m + i;
                    s.AssemblyAtomTable[d][pos] = static_cast<byte>((member - 1) * m + i);
                    s.AssemblyLocantTable[d][pos] = {static_cast<byte>((member - 1) * m + i), 0x0E};
                }
                s.AssemblyMemberName1[d][k].assign((d == 1 ? names1 : names2)[k - 1]);
                // Member k links to member k+1 through its first atoms.
                const byte first = static_cast<byte>((member - 1) * m + 1);
                s.AssemblyPrevLinkAtom[d][k] = k > 1 ? first : 0;
                s.AssemblyNextLinkAtom[d][k] = k < n ? first : 0;
            }
        SkeletonRecord a = AssemblyRecord(type, n, n * m);
        lexorin::AppendSkeletonRecord(s.SkeletonList, a);
    }
    SkeletonRecord& Record() { return *St().SkeletonList; }
    std::string NameIt(byte parent = 1, GroupRecord* const* groups = nullptr) {
        byte p = parent, bond = 0, own = 0, outer = 0;
        lexorin::NameRingAssembly(Record(), p, bond, own, outer, groups ? groups : St().ParentGroups);
        return Record().Name1.str();
    }
};

// The ene locants come from the names the members got in the chosen
// direction, not from the last naming (direction 2).
TEST_F(AssemblyName, EneLocantsAreThoseOfTheChosenDirection) {
    Load(13, RingBonds(1, 6) + " " + RingBonds(7, 6) + " 1-7 4-13", {{13, 8}});
    lexorin::Bond(9, 10) = lexorin::Bond(10, 9) = 2;
    Road(0, 2, 6, {"", "-%3%-ene"}, {"-%4%-ene", ""});
    Record().BondCounts[2] = 1;
    // A principal group on atom 4 puts the first member first: direction 1.
    GroupRecord g;
    g.AttachmentAtom = 4;
    g.Atoms.push_back(13);
    GroupRecord* list[lexorin::kMaxSubstituents + 1] = {nullptr, &g};
    EXPECT_EQ(NameIt(1, list), "\xFC" "bicyclohexyl-3'-ene");
    EXPECT_EQ(St().AssemblyDirection, 1);
    EXPECT_EQ(St().AssemblyComponents[1][1], &members_[0]);
}

TEST_F(AssemblyName, TheUnsaturatedMemberComesFirstWhenNothingElseDecides) {
    Load(12, RingBonds(1, 6) + " " + RingBonds(7, 6) + " 1-7");
    lexorin::Bond(9, 10) = lexorin::Bond(10, 9) = 2;
    Road(0, 2, 6, {"", "-%3%-ene"}, {"-%3%-ene", ""});
    Record().BondCounts[2] = 1;
    EXPECT_EQ(NameIt(), "\xFC" "bicyclohexyl-3-ene");
    EXPECT_EQ(St().AssemblyDirection, 2);
    EXPECT_EQ(St().AssemblyComponents[1][1], &members_[1]) << "row 1 holds the chosen order";
}

// The adamantane member name is led by its flag byte; the comparison skips it.
TEST_F(AssemblyName, AdamantaneAssemblies) {
    Load(20, "1=11");
    Road(3, 2, 10, {"\xB0" "adamantane", "\xB0" "adamantane"}, {"\xB0" "adamantane", "\xB0" "adamantane"});
    EXPECT_EQ(NameIt(), "\xFC[1,1']biadamantanylidene");
    Load(30, "1-11 11-21");
    Road(3, 3, 10, {"adamantane", "adamantane", "adamantane"}, {"adamantane", "adamantane", "adamantane"});
    EXPECT_EQ(NameIt(), "\xFC[1,1';1',1'']teradamantane");
}

TEST_F(AssemblyName, VonBaeyerMembersAreBracketed) {
    Load(16, "1-9");
    Road(1, 2, 8, {"bicyclo[2.2.2]octane", "bicyclo[2.2.2]octane"}, {"bicyclo[2.2.2]octane", "bicyclo[2.2.2]octane"});
    EXPECT_EQ(NameIt(), "\xFC[1,1']bi[bicyclo[2.2.2]octyl]");
    EXPECT_EQ(Record().Name2.str(), "\xFC" "1,1'-bi[bicyclo[2.2.2]octyl]");
}

// A replacement-prefix member name must hold the two '#' marks around its
// stem; without them there is no stem to read: a numbered error.
TEST_F(AssemblyName, AReplacementNameWithoutItsSlotMarksIsAnError) {
    for (const char* name : {"oxabicyclo[2.2.2]octane", "#oxabicyclo[2.2.2]octane"}) {
        SCOPED_TRACE(name);
        Load(16, "1-9");
        Road(2, 2, 8, {name, name}, {name, name});
        NameIt();
        EXPECT_EQ(St().ErrorNumber, 262);
    }
    Load(16, "1-9");
    Road(2, 2, 8, {"\xFB#2-oxabicyclo[2.2.2]oct#ane", "\xFB#2-oxabicyclo[2.2.2]oct#ane"},
         {"\xFB#2-oxabicyclo[2.2.2]oct#ane", "\xFB#2-oxabicyclo[2.2.2]oct#ane"});
    EXPECT_EQ(NameIt(), "\xFB\xFC[1,1']bi[2-oxabicyclo[2.2.2]octyl]");
}

// More entries than a direction's list holds (here 48 bonds to outside
// atoms) end the call with a numbered error instead of a longer list.
TEST_F(AssemblyName, TooManySubstituentEntriesAreAnError) {
    std::string bonds = RingBonds(1, 6) + " " + RingBonds(7, 6) + " 1-7";
    int outside = 12;
    for (int a = 1; a <= 12; ++a)
        for (int k = 0; k < 4; ++k) bonds += " " + std::to_string(a) + "-" + std::to_string(++outside);
    Load(outside, bonds);
    Road(0, 2, 6, {"", ""}, {"", ""});
    NameIt();
    EXPECT_EQ(St().ErrorNumber, 223);
}

TEST_F(AssemblyName, TheMethylOnTheUnprimedMember) {
    Load(13, RingBonds(1, 6) + " " + RingBonds(7, 6) + " 1-7 10-13");
    Road(0, 2, 6, {"", ""}, {"", ""});
    Record().BondCounts[2] = 6;
    EXPECT_EQ(NameIt(), "\xFC" "biphenyl");
    EXPECT_EQ(St().AssemblyDirection, 2) << "the methyl's member comes first";
    Load(12, RingBonds(1, 6) + " " + RingBonds(7, 6) + " 1-7");
    Road(0, 2, 6, {"", ""}, {"", ""});
    NameIt();
    EXPECT_EQ(St().AssemblyDirection, 1) << "every criterion ties";
}

// A descriptor and name of 200 characters or more: error 227.
TEST_F(Assembly, AHydroDescriptorThatDoesNotFitIsAnError) {
    Load(12, RingBonds(1, 6) + " " + RingBonds(7, 6) + " 1-7", {{1, 7}, {7, 7}});
    auto& s = St();
    std::vector<SkeletonRecord> members = {Member(1, 1, 6, 1, 1), Member(2, 7, 6, 2, 7)};
    for (int k = 1; k <= 2; ++k) {
        members[k - 1].SkeletonType = skeleton_type::kSmallHeteroMonocycle;
        s.AssemblyComponents[1][k] = &members[k - 1];
        for (int i = 1; i <= 6; ++i) s.AssemblyLocantTable[1][(k - 1) * 6 + i] = {static_cast<byte>((k - 1) * 6 + i), ' '};
    }
    s.AssemblyDirection = 1;
    for (int a = 1; a <= 12; ++a) s.AssemblyHydroAtoms.add(static_cast<unsigned>(a));
    SkeletonRecord a = AssemblyRecord(9, 2, 12);
    a.BondCounts[2] = 1;  // not the wholly saturated form
    a.Name1.assign(std::string(180, 'x'));
    byte parent = 1;
    lexorin::AddAssemblyHydroPrefixes(a, parent);
    EXPECT_EQ(s.ErrorNumber, 227);
    EXPECT_EQ(a.Name1.str(), std::string(180, 'x')) << "the name stays as it was";
    // The same with a short name: hydro locants of the second member primed.
    s.AbortFlag = 0;
    s.ErrorNumber = 0;
    a.Name1.assign("\xFC[2,2']bipyridinyl");
    lexorin::AddAssemblyHydroPrefixes(a, parent);
    EXPECT_EQ(s.AbortFlag, 0);
    EXPECT_EQ(a.Name1.str(), "1,2,3,4,5,6,1',2',3',4',5',6'-dodecahydro-\xFC[2,2']bipyridinyl");
}

// Dictionary members: two naphthalene units (locants 1..8, 4a, 8a) bonded at
// their 2-positions.
class FusedAssemblyName : public Assembly {
protected:
    std::vector<SkeletonRecord> members_;
    void Road(const char* house, const char* cas) {
        Load(20, "2-12");
        St().NonAlgoResultCode = lexorin::kDictionaryNameStands;  // the dictionary name stands
        auto& s = St();
        static const byte numbers[10] = {1, 2, 3, 4, 5, 6, 7, 8, 4, 8};
        members_.assign(2, SkeletonRecord{});
        for (int k = 1; k <= 2; ++k) {
            members_[k - 1] = Member(k, (k - 1) * 10 + 1, 10, static_cast<byte>(k), 0);
            members_[k - 1].SkeletonType = skeleton_type::kDictionarySystem;
        }
        for (int d = 1; d <= 2; ++d)
            for (int k = 1; k <= 2; ++k) {
                const int member = d == 1 ? k : 3 - k;
                s.AssemblyComponents[d][k] = &members_[member - 1];
                for (int i = 1; i <= 10; ++i) {
                    const int pos = (k - 1) * 10 + i;
                    s.AssemblyAtomTable[d][pos] = static_cast<byte>((member - 1) * 10 + i);
                    s.AssemblyLocantTable[d][pos] = {numbers[i - 1], static_cast<byte>(i > 8 ? 'a' : ' ')};
                }
                s.AssemblyMemberName1[d][k].assign(house);
                s.AssemblyMemberName2[d][k].assign(cas);
                const byte link = static_cast<byte>((member - 1) * 10 + 2);
                s.AssemblyPrevLinkAtom[d][k] = k > 1 ? link : 0;
                s.AssemblyNextLinkAtom[d][k] = k < 2 ? link : 0;
            }
        SkeletonRecord a = AssemblyRecord(11, 2, 20);
        a.BondCounts[2] = 10;
        lexorin::AppendSkeletonRecord(s.SkeletonList, a);
    }
    std::string Name(byte parent, std::string* cas = nullptr) {
        byte p = parent, bond = 1, own = 0, outer = 0;
        SkeletonRecord& r = *St().SkeletonList;
        if (parent == 0) own = 7;  // the free valence at 7
        lexorin::NameFusedRingAssembly(r, p, bond, own, outer, St().ParentGroups);
        if (cas) *cas = r.Name2.str();
        return r.Name1.str();
    }
};

TEST_F(FusedAssemblyName, BinaphthalenylWithPrimedJunctionLocants) {
    Road("naphthalene", "");
    std::string cas;
    EXPECT_EQ(Name(1, &cas), "[2\x0E,2\x0E']binaphthalenyl");
    EXPECT_TRUE(cas.empty()) << "no CAS variant: the CAS name stays empty";
    EXPECT_EQ(St().SkeletonList->AtomList[11], 11);
    Road("naphthalene", "");
    EXPECT_EQ(Name(0), "\xFC[2\x0E,2\x0E']binaphthalenyl-7\x0E-yl");
}

// The CAS name carries the same primed lambda text as the house name, and
// the lambda group of member 1 leaves both names (its locant stays).
TEST_F(FusedAssemblyName, LambdaLocantsInBothStyles) {
    Road("1\xE2\x1F" "5\x22-benzophosphinine", "1\xE2\x1F" "5\x22-benzophosphorine");
    std::string cas;
    const std::string house = Name(1, &cas);
    const std::string lambda = "1\xE0\x1F" "5\x22,1'\xE0\x1F" "5\x22-";
    EXPECT_EQ(house, lambda + "[2\x0E,2\x0E']bi[1-benzophosphininyl]");
    EXPECT_EQ(cas, lambda + "[2\x0E,2\x0E']bi[1-benzophosphorinyl]");
    EXPECT_EQ(cas.find('\xE2'), std::string::npos);
}

using lexorin_test::ReadFile;

// One call sequence: an assembly, then structures of single rings; neither
// sees what the assembly left in the shared state.
TEST(AssemblyCalls, AnAssemblyThenMonocyclesInOneSequence) {
    const std::string dir = std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/";
    struct Step {
        const char* file;
        const char* name;
    };
    for (const Step& step : {Step{"assembly_hexahydrobipyridine", "1,2,3,4,5,6-Hexahydro-[4,4']bipyridinyl"},
                             Step{"dihydropyran", "3,4-Dihydro-2#H!-pyran"},
                             Step{"assembly_p_terphenyl", "[1,1';4',1'']Terphenyl"}, Step{"pyridine", "Pyridine"},
                             Step{"assembly_biphenyl", "Biphenyl"}, Step{"cyclohexene", "Cyclohexene"}}) {
        SCOPED_TRACE(step.file);
        const std::string mol = ReadFile(dir + step.file + ".mol");
        ASSERT_FALSE(mol.empty());
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        EXPECT_EQ(r.name, step.name);
    }
}

}  // namespace

namespace {

// The locant output gives every atom its primed locant in the assembly.
TEST(AssemblyCalls, PrimedLocantsOfEveryAtom) {
    const std::string dir = std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/";
    struct Step {
        const char* file;
        const char* locants;
    };
    for (const Step& step : {Step{"assembly_p_terphenyl", "4_3_2_1_6_5_1'_2'_3'_4'_5'_6'_1''_2''_3''_4''_5''_6''"},
                             Step{"assembly_methylbiphenyl", "1_4_3_2_1_6_5_1'_2'_3'_4'_5'_6'"},
                             Step{"assembly_bipyridine_22", "5_4_3_2_1_6_2'_3'_4'_5'_6'_1'"}}) {
        SCOPED_TRACE(step.file);
        const std::string mol = ReadFile(dir + step.file + ".mol");
        ASSERT_FALSE(mol.empty());
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        std::string locants = r.locants;
        while (!locants.empty() && (locants.back() == '\n' || locants.back() == '\r' || locants.back() == ' '))
            locants.pop_back();
        EXPECT_EQ(locants, step.locants);
    }
}

}  // namespace
