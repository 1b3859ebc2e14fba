// Von Baeyer bicycles and tricycles and spiro systems: candidate numberings
// and the criteria that prune them, the names in every calling mode, the
// errors of malformed ring sets, and cages that test the bounded lists.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/analysis/ring_typing.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/ring_namers.h"
#include "lexorin/rings/von_baeyer.h"
#include "naming_call.h"
#include "ring_molecules.h"
#include "lexorin/model/skeleton_types.h"

namespace {
namespace skeleton_type = lexorin::skeleton_type;

using lexorin::AtomSet;
using lexorin::byte;
using lexorin::SkeletonRecord;
using lexorin::St;
using ringtest::Load;
using ringtest::RingBonds;

// Spiro[4.5]decane: spiro atom 1, five-ring 1-2-3-4-5, six-ring 1-6-...-10.
const char* const kSpiroDecaneBonds = "1-2 2-3 3-4 4-5 5-1 1-6 6-7 7-8 8-9 9-10 10-1 ";
// Norbornane drawn with bridgeheads 1 and 4: 1-2-3-4, 4-5-6-1, 1-7-4.
const char* const kNorbornane = "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-4 ";
// Bicyclo[2.2.2]octane: bridgeheads 1 and 4, bridges 2-3, 5-6, 7-8.
const char* const kBicyclooctane = "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-8 8-4 ";
// Bicyclo[3.2.1]octane: bridgeheads 1 and 5, bridges 2-3-4, 6-7, 8.
const char* const kBicyclo321 = "1-2 2-3 3-4 4-5 5-6 6-7 7-1 1-8 8-5 ";

std::string Text(const lexorin::PString<lexorin::kMaxRingName>& s) { return std::string(s.view()); }

class Bridged : public ::testing::Test {
protected:
    void TearDown() override { lexorin::FreeNamingData(); }

    // Perceives and types the first ring system; its record, or nil.
    SkeletonRecord* Typed() {
        EXPECT_TRUE(lexorin::PerceiveRings());
        auto* rs = St().RingSystemList;
        if (!rs) return nullptr;
        EXPECT_EQ(lexorin::NameRingSystemAlgorithmically(rs->Key, St().RingSystemSets[rs->SystemNumber],
                                                         rs->SystemNumber, St().RingSets),
                  1);
        SkeletonRecord* r = St().SkeletonList;
        while (r && r->next) r = r->next;
        return r;
    }

    // The record of the atoms 1..n typed by hand.
    static SkeletonRecord Record(int n, byte type) {
        SkeletonRecord r;
        r.SkeletonType = type;
        r.AtomCount = static_cast<byte>(n);
        AtomSet atoms;
        for (int a = 1; a <= n; ++a) {
            r.AtomList[a] = static_cast<byte>(a);
            atoms.add(static_cast<unsigned>(a));
        }
        lexorin::CountBondsInSet(atoms, r.BondCounts);
        return r;
    }

    struct Call {
        byte parent = 1, valence = 0, attachment = 0, outer = 0, substitute = 0, start = 0, mode = 1;
    };
    static void VonBaeyer(SkeletonRecord& r, Call c) {
        lexorin::NameVonBaeyerRingSystem(r, c.parent, c.valence, c.attachment, c.outer, St().ParentGroups,
                                         c.substitute, c.start, c.mode);
    }
    static void Spiro(SkeletonRecord& r, Call c) {
        lexorin::NameSpiroSystem(r, c.parent, c.valence, c.attachment, c.outer, St().ParentGroups, c.mode);
    }
    static int Locant(const SkeletonRecord& r, int atom) {
        for (int i = 1; i <= r.AtomCount; ++i)
            if (r.Numberings[1][i].number == atom) return i;
        return 0;
    }
    static int StoredNumberings(const SkeletonRecord& r) {
        int k = 0;
        while (k < lexorin::kNumberings && r.Numberings[k + 1][1].number != 0) ++k;
        return k;
    }
};

// Candidate numberings of a bicycle: one per main bridgehead, doubled for
// each pair of equal bridges that may trade places.
TEST_F(Bridged, CandidatesFollowTheBridgeSizes) {
    struct Case {
        const char* what;
        int atoms;
        const char* bonds;
        int candidates;
        int head1, head2;  // the main bridgeheads
    };
    const Case cases[] = {
        {"bicyclo[3.2.1]octane, sizes all different", 8, kBicyclo321, 2, 1, 5},
        {"bicyclo[2.2.1]heptane, the two largest equal", 7, kNorbornane, 4, 1, 4},
        {"bicyclo[3.1.1]heptane, the two smallest equal", 7, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-5 ", 4, 1, 5},
        {"bicyclo[2.2.2]octane, all equal", 8, kBicyclooctane, 12, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.atoms, c.bonds);
        SkeletonRecord r = Record(c.atoms, 1);
        lexorin::vonbaeyer::Work w;
        for (int a = 1; a <= c.atoms; ++a) w.ring.add(static_cast<unsigned>(a));
        lexorin::CandidateArray candidates;
        ASSERT_TRUE(lexorin::vonbaeyer::NumberBicycle(w, r, candidates));
        int n = 0;
        while (n < lexorin::kMaxRingAtoms && !candidates[n + 1].empty()) ++n;
        EXPECT_EQ(n, c.candidates);
        EXPECT_EQ(r.UndecidedNumberingFlag, 1);  // nothing tells them apart
        // Every candidate starts at a main bridgehead and numbers every atom.
        for (int k = 1; k <= n; ++k) {
            EXPECT_TRUE(candidates[k][1] == c.head1 || candidates[k][1] == c.head2) << k;
            EXPECT_EQ(static_cast<int>(candidates[k].size()), c.atoms) << k;
        }
        lexorin::FreeNamingData();
    }
}

// Each criterion, in its turn, decides on norbornane; the expected atom gets
// the lowest locant the criterion allows.
TEST_F(Bridged, EachCriterionDecidesInItsTurn) {
    struct Case {
        const char* what;
        std::string bonds;
        std::vector<std::pair<int, int>> elements;
        int secondary = 0, start = 0, prev = 0, next = 0, attachment = 0, group = 0, valenceAtom = 0;
        int atom;     // this atom ...
        int locant;   // ... gets this locant
        int left;     // candidates left
    };
    const std::vector<Case> cases = {
        {"secondary bridgehead", kNorbornane, {}, 2, 0, 0, 0, 0, 0, 0, 2, 2, 1},
        {"substitute start atom", kNorbornane, {}, 0, 3, 0, 0, 0, 0, 0, 3, 2, 1},
        {"heteroatom", kNorbornane, {{2, 8}}, 0, 0, 0, 0, 0, 0, 0, 2, 2, 1},
        {"O before N after all heteroatoms tie", kNorbornane, {{2, 7}, {6, 8}}, 0, 0, 0, 0, 0, 0, 0, 6, 2, 1},
        {"link to the previous component", kNorbornane, {}, 0, 0, 3, 0, 0, 0, 0, 3, 2, 1},
        {"link to the next component", kNorbornane, {}, 0, 0, 0, 5, 0, 0, 0, 5, 2, 1},
        {"attachment atom", kNorbornane, {}, 0, 0, 0, 0, 6, 0, 0, 6, 2, 1},
        {"principal group", kNorbornane, {}, 0, 0, 0, 0, 0, 5, 0, 5, 2, 1},
        {"highest valence code", kNorbornane, {}, 0, 0, 0, 0, 0, 0, 3, 3, 2, 1},
        {"multiple bond", "1-2 2=3 3-4 4-5 5-6 6-1 1-7 7-4 ", {}, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2},
        {"double bond before triple bond", "1-2 2=3 3-4 4-5 5#6 6-1 1-7 7-4 ", {}, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2},
        // A triple bond alone never decides: once all multiple bonds and the
        // double bonds tie, so do the triple bonds.
        {"substituent", std::string(kNorbornane) + "3-8", {}, 0, 0, 0, 0, 0, 0, 0, 3, 2, 1},
        {"a double bond to the bridge is cited from its lower end", "1-2 2-3 3-4 4-5 5-6 6-1 1=7 7-4 ", {}, 0, 0,
         0, 0, 0, 0, 0, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int atoms = c.bonds.find("-8") != std::string::npos ? 8 : 7;
        Load(atoms, c.bonds, {});
        for (auto [a, e] : c.elements) St().AtomElement[a] = static_cast<byte>(e);
        if (c.valenceAtom) St().AtomValence[c.valenceAtom] = 5;
        SkeletonRecord r = Record(7, c.elements.empty() ? 1 : 2);
        r.PrevLinkAtom = static_cast<byte>(c.prev);
        r.NextLinkAtom = static_cast<byte>(c.next);
        lexorin::vonbaeyer::Work w;
        for (int a = 1; a <= 7; ++a) w.ring.add(static_cast<unsigned>(a));
        if (c.secondary) w.secondaryBridgeheads.add(static_cast<unsigned>(c.secondary));
        w.start = static_cast<byte>(c.start);
        w.attachment = static_cast<byte>(c.attachment);
        if (c.group) w.groupRing.add(static_cast<unsigned>(c.group));
        lexorin::CandidateArray candidates;
        ASSERT_TRUE(lexorin::vonbaeyer::NumberBicycle(w, r, candidates));
        int n = 0;
        while (n < lexorin::kMaxRingAtoms && !candidates[n + 1].empty()) ++n;
        EXPECT_EQ(n, c.left);
        int at = 0;
        for (std::size_t i = 1; i <= candidates[1].size(); ++i)
            if (candidates[1][i] == c.atom) at = static_cast<int>(i);
        EXPECT_EQ(at, c.locant);
        EXPECT_EQ(r.UndecidedNumberingFlag, c.left > 1 ? 1 : 0);
        lexorin::FreeNamingData();
    }
}

struct NameCase {
    const char* what;
    int atoms;
    std::string bonds;
    std::vector<std::pair<int, int>> elements;
    int parent, valence, attachment, outer, mode;
    const char* name;
};

TEST_F(Bridged, VonBaeyerNamesInEveryMode) {
    const std::vector<NameCase> cases = {
        {"norbornane", 7, kNorbornane, {}, 1, 0, 0, 0, 1, "bicyclo[2.2.1]heptane"},
        {"one double bond drops the final a", 7, "1-2 2=3 3-4 4-5 5-6 6-1 1-7 7-4", {}, 1, 0, 0, 0, 1,
         "bicyclo[2.2.1]hept-2-ene"},
        {"two keep it", 7, "1-2 2=3 3-4 4-5 5=6 6-1 1-7 7-4", {}, 1, 0, 0, 0, 1, "bicyclo[2.2.1]hepta-2,5-diene"},
        {"the compound locant of a double bond between the main bridgeheads", 10,
         "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-10 10-1 1=6", {}, 1, 0, 0, 0, 1,
         "bicyclo[4.4.0]dec-1\xC8" "6\xC9-ene"},
        {"bicyclo[1.1.0]butane takes the alkane stem", 4, "1-2 2-3 3-4 4-1 1-3", {}, 1, 0, 0, 0, 1,
         "bicyclo[1.1.0]butane"},
        {"substituent at locant 2", 8, std::string(kNorbornane) + "2-8", {}, 0, 1, 2, 8, 1,
         "\xFC" "bicyclo[2.2.1]hept-2-yl"},
        {"unsaturated substituent", 8, "1-2 2-3 3-4 4-5 5=6 6-1 1-7 7-4 2-8", {}, 0, 1, 2, 8, 1,
         "\xFC" "bicyclo[2.2.1]hept-5-en-2-yl"},
        {"hetero parent", 7, kNorbornane, {{7, 8}}, 1, 0, 0, 0, 1, "7-oxa-bicyclo[2.2.1]heptane"},
        {"hetero substituent", 8, std::string(kNorbornane) + "2-8", {{7, 8}}, 0, 1, 2, 8, 1,
         "\xFB" "7-oxa-bicyclo[2.2.1]hept-2-yl"},
        {"an assembly component keeps its markers", 7, "1-2 2=3 3-4 4-5 5-6 6-1 1-7 7-4", {}, 0, 0, 0, 0, 0,
         "bicyclo[2.2.1]hept#-%2%-ene"},
        {"quinuclidine", 8, kBicyclooctane, {{1, 7}}, 1, 0, 0, 0, 1, "1-aza-bicyclo[2.2.2]octane"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.atoms, c.bonds, {});
        for (auto [a, e] : c.elements) St().AtomElement[a] = static_cast<byte>(e);
        SkeletonRecord* r = nullptr;
        if (c.atoms == 10 || c.atoms == 4) {
            // Typed by hand: the typing sends these to other namers.
            SkeletonRecord rec = Record(c.atoms, 1);
            lexorin::AppendSkeletonRecord(St().SkeletonList, rec);
            r = St().SkeletonList;
        } else {
            r = Typed();
        }
        ASSERT_NE(r, nullptr);
        if (c.atoms == 8 && c.outer == 8) {
            // The substituent atom is no ring atom of the record.
            EXPECT_EQ(r->AtomCount, 7);
        }
        VonBaeyer(*r, {static_cast<byte>(c.parent), static_cast<byte>(c.valence), static_cast<byte>(c.attachment),
                       static_cast<byte>(c.outer), 0, 0, static_cast<byte>(c.mode)});
        EXPECT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        EXPECT_EQ(Text(r->Name1), c.name);
        lexorin::FreeNamingData();
    }
}

TEST_F(Bridged, PrimedSubstituteLocants) {
    Load(7, "1-2 2=3 3-4 4-5 5-6 6-1 1-7 7-4");
    SkeletonRecord* r = Typed();
    ASSERT_NE(r, nullptr);
    r->AltNumberingsFlag = 1;
    VonBaeyer(*r, {1, 0, 0, 0, 1, 0, 1});
    ASSERT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(Text(r->Name1), "bicyclo[2.2.1]hept-2\x19-ene");
    EXPECT_EQ(r->Numberings[1][1].letter, lexorin::marker::kLetterPrimed);
}

// The marker bytes of these names reach the final text as the prime, the
// superscript markup and plain parentheses (capitals come later).
TEST_F(Bridged, MarkersResolveInTheFinalText) {
    lexorin::FillWordTables();
    struct Case {
        const char* working;
        const char* final;
    };
    const Case cases[] = {
        {"bicyclo[2.2.1]hept-2\x19-ene", "bicyclo[2.2.1]hept-2'-ene"},
        {"tricyclo[5.2.1.0\x1F" "2,6\x22]decane", "tricyclo[5.2.1.0%2,6&]decane"},
        {"bicyclo[4.4.0]dec-1\xC8" "6\xC9-ene", "bicyclo[4.4.0]dec-1(6)-ene"},
        {"\xB0" "adamantane", "adamantane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.final);
        lexorin::Name255 name;
        name.assign(c.working);
        lexorin::FinishName(name);
        EXPECT_EQ(std::string(name.view()), c.final);
    }
}

TEST_F(Bridged, TheBridgeSizeSlotIsNoNumberingAfterNaming) {
    Load(7, kNorbornane);
    SkeletonRecord* r = Typed();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->Numberings[lexorin::kNumberings][1].number, 0);  // the typing's bridge sizes
    VonBaeyer(*r, {});
    EXPECT_EQ(Text(r->Name1), "bicyclo[2.2.1]heptane");
    EXPECT_EQ(r->Numberings[lexorin::kNumberings][1].number, 0);
    EXPECT_EQ(StoredNumberings(*r), 4);
}

TEST_F(Bridged, MalformedRingSetsGiveError342) {
    struct Case {
        const char* what;
        int atoms;
        const char* bonds;
        byte type;
    };
    const Case cases[] = {
        {"two rings sharing one atom", 9, "1-2 2-3 3-4 4-5 5-1 1-6 6-7 7-8 8-9 9-1", 1},
        {"a monocycle typed as a bicycle", 6, "1-2 2-3 3-4 4-5 5-6 6-1", 1},
        {"a tricycle without branch atoms in set B", 10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-10 10-1 1-6 3-8", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.atoms, c.bonds);
        SkeletonRecord r = Record(c.atoms, c.type);
        VonBaeyer(r, {});
        EXPECT_EQ(St().AbortFlag, 1);
        EXPECT_EQ(St().ErrorNumber, lexorin::kErrVonBaeyerLocants);
        lexorin::FreeNamingData();
    }
}

TEST_F(Bridged, TricycloNames) {
    struct Case {
        const char* what;
        int atoms;
        const char* bonds;
        const char* house;
        const char* cas;  // "" when the same
    };
    const Case cases[] = {
        {"adamantane", 10, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-8 8-9 9-3 8-10 10-5",
         "\xB0" "adamantane", "tricyclo[3.3.1.1\x1F" "3,7\x22]decane"},
        {"a secondary bridge of no atom", 7, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-4 2-6",
         "tricyclo[2.2.1.0\x1F" "2,6\x22]heptane", ""},
        // Bicyclo[5.3.0] with the cyclopropane bond as secondary bridge, or
        // bicyclo[7.1.0] with the other fusion bond: the same main ring and
        // main bridge, and the more symmetric division wins.
        {"the more symmetric division of the main ring", 10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-10 10-1 5-7 3-9",
         "tricyclo[5.3.0.0\x1F" "3,5\x22]decane", ""},
        {"the skeleton of dicyclopentadiene", 10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-1 1-10 10-7 2-6",
         "tricyclo[5.2.1.0\x1F" "2,6\x22]decane", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.atoms, c.bonds);
        St().CasNameWanted = 0;
        SkeletonRecord* r = Typed();
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->SkeletonType, skeleton_type::kCarboTricycle);
        VonBaeyer(*r, {});
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        EXPECT_EQ(Text(r->Name1), c.house);
        EXPECT_EQ(Text(r->Name2), c.cas);
        EXPECT_EQ(St().CasNameWanted, *c.cas ? 1 : 0);
        // Every ring atom has its locant.
        for (int a = 1; a <= c.atoms; ++a) EXPECT_NE(Locant(*r, a), 0) << a;
        lexorin::FreeNamingData();
    }
}

TEST_F(Bridged, AdamantylSubstituents) {
    Load(11, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-8 8-9 9-3 8-10 10-5 1-11");
    SkeletonRecord* r = Typed();
    ASSERT_NE(r, nullptr);
    VonBaeyer(*r, {0, 1, 1, 11, 0, 0, 1});
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(Text(r->Name1), "\xB0" "adamantan-1-yl");
    EXPECT_EQ(Text(r->Name2), "tricyclo[3.3.1.1\x1F" "3,7\x22]decan-1-yl");
    EXPECT_EQ(Locant(*r, 1), 1);
}

// Cages drawn as tricycles with extra bridges: every atom is a branch atom,
// so the search meets many more bicycles and solutions than its lists hold.
// Under the sanitizers this shows that nothing is written past a list; the
// call either names the system with a numbering of every atom or ends with
// error 342.
TEST_F(Bridged, CagesStayInsideTheLists) {
    struct Case {
        const char* what;
        int atoms;
        std::string bonds;
        std::vector<int> branch;  // set B; empty: every atom
    };
    // A cube whose twelve edges each carry one bridge atom (9..20).
    const int edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                              {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
    std::string bridgedCube;
    for (int k = 0; k < 12; ++k)
        bridgedCube += std::to_string(edges[k][0]) + "-" + std::to_string(9 + k) + " " + std::to_string(9 + k) +
                       "-" + std::to_string(edges[k][1]) + " ";
    std::string prism = RingBonds(1, 6) + RingBonds(7, 6);
    for (int k = 0; k < 6; ++k) prism += std::to_string(1 + k) + "-" + std::to_string(7 + k) + " ";
    const std::vector<Case> cases = {
        {"cubane", 8, ringtest::CubeBonds(1), {}},
        {"a cube with a bridge atom on every edge", 20, bridgedCube, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"hexaprismane", 12, prism, {}},
        {"twistane with every atom in set B", 10, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-8 8-4 3-9 9-10 10-6", {}},
        {"adamantane with every atom in set B", 10, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-8 8-9 9-3 8-10 10-5", {}},
        {"adamantane", 10, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-8 8-9 9-3 8-10 10-5", {1, 3, 5, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.atoms, c.bonds);
        SkeletonRecord r = Record(c.atoms, 3);
        if (c.branch.empty())
            for (int a = 1; a <= c.atoms; ++a) r.MarkedAtomsB.add(static_cast<unsigned>(a));
        for (int a : c.branch) r.MarkedAtomsB.add(static_cast<unsigned>(a));
        lexorin::AppendSkeletonRecord(St().SkeletonList, r);
        SkeletonRecord& rec = *St().SkeletonList;
        VonBaeyer(rec, {});
        if (St().AbortFlag) {
            EXPECT_EQ(St().ErrorNumber, lexorin::kErrVonBaeyerLocants);
        } else {
            for (int a = 1; a <= c.atoms; ++a) EXPECT_NE(Locant(rec, a), 0) << a;
            // Each stored numbering numbers every atom once.
            for (int k = 1; k <= StoredNumberings(rec); ++k) {
                AtomSet seen;
                for (int i = 1; i <= c.atoms; ++i) seen.add(rec.Numberings[k][i].number);
                EXPECT_EQ(seen.count(), c.atoms) << k;
            }
        }
        lexorin::FreeNamingData();
    }
}

// Beside another ring system, a von Baeyer or spiro system is named at once
// by the ring-system pass, in the working form (no node yet, mode 0), and its
// record then joins the skeleton list with its bonds counted again.
TEST_F(Bridged, PendingRecordsAreNamedByTheRingSystemPass) {
    struct Case {
        const char* what;
        int atoms;
        std::string bonds;
        byte type;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"norbornene beside a cyclopropane", 10, "1-2 2=3 3-4 4-5 5-6 6-1 1-7 7-4 8-9 9-10 10-8", 1,
         "bicyclo[2.2.1]hept#ane"},
        {"spirodecane beside a cyclopropane", 13, std::string(kSpiroDecaneBonds) + "11-12 12-13 13-11", 5,
         "spiro[4.5]dec#ane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.atoms, c.bonds);
        ASSERT_TRUE(lexorin::PerceiveRings());
        St().IsParentNode = 1;
        lexorin::RunRingSystemPass();
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        EXPECT_EQ(St().SkeletonCursor, nullptr);
        const SkeletonRecord* r = St().SkeletonList;
        while (r && r->SkeletonType != c.type) r = r->next;
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Text(r->Name1), c.name);
        for (int i = 1; i <= r->AtomCount; ++i) EXPECT_NE(Locant(*r, r->AtomList[i]), 0) << i;
        if (c.type == 1) {
            EXPECT_EQ(r->BondCounts[2], 1);
        }
        lexorin::FreeNamingData();
    }
}

// Spiro[4.5]decane drawn with the spiro atom first: 1, five-ring 1-2-3-4-5,
// six-ring 1-6-7-8-9-10.
const char* const kSpiroDecane = "1-2 2-3 3-4 4-5 5-1 1-6 6-7 7-8 8-9 9-10 10-1 ";

TEST_F(Bridged, SpiroNumberingsAndNames) {
    const std::vector<NameCase> cases = {
        {"spiro[4.5]decane", 10, kSpiroDecane, {}, 1, 0, 0, 0, 1, "spiro[4.5]decane"},
        {"one double bond", 10, "1-2 2-3 3-4 4-5 5-1 1-6 6=7 7-8 8-9 9-10 10-1", {}, 1, 0, 0, 0, 1,
         "spiro[4.5]dec-6-ene"},
        {"spiro[2.5]octane", 8, "1-2 2-3 3-1 1-4 4-5 5-6 6-7 7-8 8-1", {}, 1, 0, 0, 0, 1, "spiro[2.5]octane"},
        {"hetero parent", 10, kSpiroDecane, {{2, 8}, {5, 8}}, 1, 0, 0, 0, 1, "1,4-dioxa-spiro[4.5]decane"},
        {"hetero substituent", 11, std::string(kSpiroDecane) + "8-11", {{2, 8}, {5, 8}}, 0, 1, 8, 11, 1,
         "\xFB" "1,4-dioxa-spiro[4.5]dec-8-yl"},
        {"carbocyclic substituent", 11, std::string(kSpiroDecane) + "2-11", {}, 0, 1, 2, 11, 1,
         "\xFC" "spiro[4.5]dec-1-yl"},
        {"dispiro, arcs of 2 and 1", 13,
         RingBonds(1, 5) + "1-6 6-7 7-8 8-9 9-1 " + "8-10 10-11 11-12 12-13 13-8 ", {}, 1, 0, 0, 0, 1,
         "dispiro[4.1.4.2]tridecane"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.atoms, c.bonds, {});
        for (auto [a, e] : c.elements) St().AtomElement[a] = static_cast<byte>(e);
        SkeletonRecord* r = Typed();
        ASSERT_NE(r, nullptr);
        Spiro(*r, {static_cast<byte>(c.parent), static_cast<byte>(c.valence), static_cast<byte>(c.attachment),
                   static_cast<byte>(c.outer), 0, 0, static_cast<byte>(c.mode)});
        EXPECT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        EXPECT_EQ(Text(r->Name1), c.name);
        EXPECT_TRUE(r->Name2.empty());
        lexorin::FreeNamingData();
    }
}

TEST_F(Bridged, SpiroNumberingStartsInTheSmallerRing) {
    Load(10, kSpiroDecane);
    SkeletonRecord* r = Typed();
    ASSERT_NE(r, nullptr);
    Spiro(*r, {});
    EXPECT_EQ(Locant(*r, 1), 5);  // the spiro atom
    for (int a = 2; a <= 5; ++a) EXPECT_LT(Locant(*r, a), 5) << a;
    EXPECT_EQ(r->UndecidedNumberingFlag, 1);
}

TEST_F(Bridged, SpiroUndecaneKeepsEightCandidates) {
    Load(11, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-8 8-9 9-10 10-11 11-1");
    SkeletonRecord* r = Typed();
    ASSERT_NE(r, nullptr);
    Spiro(*r, {});
    EXPECT_EQ(Text(r->Name1), "spiro[5.5]undecane");
    EXPECT_EQ(r->UndecidedNumberingFlag, 1);
    EXPECT_EQ(StoredNumberings(*r), 8);
    EXPECT_EQ(Locant(*r, 1), 6);
}

TEST_F(Bridged, DispiroDescriptorAndNumeral) {
    // Terminal rings of 5 and 6 atoms, arcs of two atoms each way round the
    // six-membered central ring: dispiro[4.2.5.2]pentadecane.
    Load(15, "1-2 2-3 3-4 4-5 5-1 1-6 6-7 7-8 8-9 9-10 10-1 8-11 11-12 12-13 13-14 14-15 15-8");
    SkeletonRecord* r = Typed();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->SkeletonType, skeleton_type::kCarboDispiro);
    Spiro(*r, {});
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(Text(r->Name1), "dispiro[4.2.5.2]pentadecane");
    EXPECT_EQ(Locant(*r, 1), 5);
    EXPECT_EQ(Locant(*r, 8), 8);
}

// A malformed spiro record no longer gives whatever the concatenation of
// its paths makes: it ends with error 343.
TEST_F(Bridged, MalformedSpiroRecordsGiveError343) {
    struct Case {
        const char* what;
        int atoms;
        const char* bonds;
        byte type;
        std::vector<int> spiro;
    };
    const std::vector<Case> cases = {
        {"no spiro atom in set B", 10, kSpiroDecane, 5, {}},
        {"a spiro atom that is none", 10, kSpiroDecane, 5, {3}},
        {"two spiro atoms for one", 10, kSpiroDecane, 5, {1, 3}},
        {"a bridged bicycle typed as spiro", 7, kNorbornane, 5, {1}},
        {"a monospiro record typed as dispiro", 10, kSpiroDecane, 7, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.atoms, c.bonds);
        ASSERT_TRUE(lexorin::PerceiveRings());
        SkeletonRecord r = Record(c.atoms, c.type);
        r.SystemNumber = 1;
        for (int a : c.spiro) r.MarkedAtomsB.add(static_cast<unsigned>(a));
        Spiro(r, {});
        EXPECT_EQ(St().AbortFlag, 1);
        EXPECT_EQ(St().ErrorNumber, lexorin::kErrSpiroLocants);
        lexorin::FreeNamingData();
    }
}

}  // namespace

namespace {

std::string ReadMolfile(const char* name) {
    std::ifstream in(std::string(LEXORIN_TEST_DATA_DIR) + "/bridged/" + name, std::ios::binary);
    std::ostringstream t;
    t << in.rdbuf();
    return t.str();
}

// Whole naming calls: a fused tricycle that the dictionary does not hold
// gets a von Baeyer name with note 7; a bridged tetracycle that a von Baeyer
// ring record holds is named from it; a system of four rings that no namer
// covers ends with error 250; a von Baeyer system beside another ring system
// is named at once by the ring-system pass and again as a tree node.
TEST(BridgedNamingCalls, NotesErrorsAndPendingRecords) {
    struct Case {
        const char* file;
        const char* name;
        const char* notes;
    };
    const Case cases[] = {
        {"fused_tricycle.mol", "Tricyclo[5.3.0.0%3,5&]decane",
         "#7: Please note: Von Baeyer name suggested for a ring which is not yet in dictionary"},
        {"tetracycle.mol", "Tetracyclo[6.2.1.1%3,6&.0%2,7&]dodecane", ""},
        {"tetracycle_without_record.mol",
         "ERR-250 = Ring system is a good candidate for our next ring dictionary update. Please advise us.", ""},
        {"phenyl_adamantane.mol", "1-Phenyl-adamantane", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string mol = ReadMolfile(c.file);
        ASSERT_FALSE(mol.empty());
        bool guards = false;
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, &guards);
        EXPECT_TRUE(guards);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.notes.substr(0, std::string(c.notes).size()), c.notes);
    }
}

}  // namespace
