// Ring systems named from the ring dictionary: the built dictionary on the
// fused systems every user meets, hand-built sections for the record rules,
// replacement names from the carbon skeleton, and the ring-system pass from a
// molfile.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dict_fixture.h"
#include "lexorin/analysis/ring_dictionary.h"
#include "lexorin/analysis/ring_typing.h"
#include "lexorin/interface/stages.h"
#include "lexorin/model/paths.h"
#include "molfile_builder.h"
#include "ring_molecules.h"

namespace {

using lexorin::AtomSet;
using lexorin::byte;
using lexorin::Dict;
using lexorin::SkeletonRecord;
using lexorin::St;
using ringtest::Load;

struct ElementAt {
    int atom, element;
};

// Opens the dictionary built from dict/*.dict for this thread.
struct BuiltDict {
    BuiltDict() { St().DictFile = std::fopen(LEXORIN_TEST_DICT_DIR "/RQDIX41.VKT", "rb"); }
    ~BuiltDict() {
        lexorin::FreeNamingData();
        if (St().DictFile) std::fclose(St().DictFile);
        St().DictFile = nullptr;
    }
};

void LoadMolecule(int atoms, const std::string& bonds, const std::vector<ElementAt>& elements) {
    Load(atoms, bonds);
    for (auto [a, e] : elements) St().AtomElement[a] = static_cast<byte>(e);
}

int CountRecords(const SkeletonRecord* r) {
    int n = 0;
    for (; r; r = r->next) ++n;
    return n;
}

int CountNumberings(const SkeletonRecord& r) {
    int n = 0;
    while (n < lexorin::kNumberings && r.Numberings[n + 1][1].number != 0) ++n;
    return n;
}

using Label = std::pair<int, int>;  // locant number, letter

// The bonds of the ring system written in the locants of numbering k.
std::set<std::pair<Label, Label>> BondsInLocants(const SkeletonRecord& r, int k) {
    std::set<std::pair<Label, Label>> bonds;
    for (int i = 1; i <= r.AtomCount; ++i)
        for (int j = 1; j <= r.AtomCount; ++j) {
            if (i == j || lexorin::Bond(r.AtomList[i], r.AtomList[j]) == 0) continue;
            Label a{r.Numberings[k][i].number, r.Numberings[k][i].letter};
            Label b{r.Numberings[k][j].number, r.Numberings[k][j].letter};
            bonds.insert({a, b});
        }
    return bonds;
}

// Perceives the rings and names the first ring system from the open
// dictionary; the record appended, or nil.
const SkeletonRecord* NameFirstSystem() {
    lexorin::NamingState& s = St();
    EXPECT_TRUE(lexorin::PerceiveRings());
    if (!s.RingSystemList) return nullptr;
    if (!lexorin::DictFindKey(s.RingSystemList->Key, s.DictSectionEnd)) return nullptr;
    if (!lexorin::BuildSkeletonFromDictionary()) return nullptr;
    const SkeletonRecord* r = s.SkeletonList;
    while (r && r->next) r = r->next;
    return r;
}

// Every fused system of the first-priority list, drawn in an atom order of
// its own (from OPSIN's SMILES through RDKit, atoms shuffled, Kekule bonds).
// numberings: the automorphisms of the element-labelled ring graph.
struct SelfMatch {
    const char* house;
    const char* cas;
    int atoms;
    const char* bonds;
    std::vector<ElementAt> hetero;
    int numberings;
};
const SelfMatch kFusedSystems[] = {
    {"indole", "", 9, "4-6 6=7 7-1 1=3 3-8 8=2 2-9 9=5 5-4 5-1", {{4, 7}}, 1},
    {"isoindole", "", 9, "2-4 4-5 5=3 3-8 8=7 7-1 1=9 9-6 2=6 6-3", {{4, 7}}, 2},
    {"indolizine", "", 9, "9-4 4=2 2-7 7-6 6=1 1-8 8=3 3-5 9=5 5-7", {{7, 7}}, 1},
    {"benzofuran", "", 9, "2-4 4=5 5-3 3=8 8-7 7=1 1-9 9=6 8-2 6-3", {{2, 8}}, 1},
    {"1-benzothiophene", "benzo[b]thiophene", 9, "2-4 4=6 6-7 7=3 3-9 9=5 5-8 8=1 3-2 1-7", {{2, 16}}, 1},
    {"benzimidazole", "", 9, "2-4 4=6 6-7 7=3 3-9 9=5 5-8 8=1 3-2 1-7", {{2, 7}, {6, 7}}, 2},
    {"indazole", "", 9, "3-4 4=1 1-7 7=6 6-5 5=2 2-9 9=8 8-3 8-7", {{3, 7}, {4, 7}}, 1},
    {"benzoxazole", "", 9, "8-4 4=2 2-9 9=7 7-6 6=3 3-5 5=1 7-8 1-9", {{2, 7}, {8, 8}}, 1},
    {"benzothiazole", "", 9, "3-2 2=6 6-1 1=4 4-5 5=8 8-7 7=9 4-3 9-1", {{3, 16}, {6, 7}}, 1},
    {"1,3-benzodioxole", "", 9, "2-4 4-6 6-7 7=3 3-9 9=5 5-8 8=1 3-2 1-7", {{2, 8}, {6, 8}}, 2},
    {"purine", "", 9, "4=6 6-7 7=1 1-3 3=8 8-2 2-9 9=5 5-4 9-1", {{2, 7}, {3, 7}, {4, 7}, {7, 7}}, 1},
    {"quinoline", "", 10, "5=7 7-4 4=3 3-8 8=9 9-6 6=10 10-2 2=1 1-5 1-8", {{5, 7}}, 1},
    {"isoquinoline", "", 10, "5=7 7-4 4=6 6-9 9=8 8-3 3=10 10-1 1=2 2-5 2-9", {{7, 7}}, 1},
    {"quinazoline", "", 10, "3=4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {{1, 7}, {3, 7}}, 1},
    {"quinoxaline", "", 10, "3=4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {{3, 7}, {7, 7}}, 2},
    {"cinnoline", "", 10, "5=7 7-4 4=3 3-8 8=9 9-6 6=10 10-2 2=1 1-5 1-8", {{5, 7}, {7, 7}}, 1},
    {"phthalazine", "", 10, "3=4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {{1, 7}, {4, 7}}, 2},
    {"1,5-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{3, 7}, {4, 7}}, 2},
    {"1,6-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{3, 7}, {9, 7}}, 1},
    {"1,7-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{1, 7}, {3, 7}}, 1},
    {"1,8-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{3, 7}, {10, 7}}, 2},
    {"2,6-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{5, 7}, {9, 7}}, 2},
    {"2,7-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{1, 7}, {5, 7}}, 2},
    {"pteridine", "", 10, "5=7 7-4 4=3 3-8 8=9 9-6 6=10 10-2 2=1 1-5 1-8", {{2, 7}, {4, 7}, {5, 7}, {9, 7}}, 1},
    {"chromene", "1-benzopyran", 10, "3-4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {{3, 8}}, 1},
    {"anthracene", "", 14, "13=4 4-5 5=8 8-1 1=2 2-12 12=11 11-3 3=14 14-7 7=6 6-9 9=10 10-13 10-1 6-12", {}, 4},
    {"phenanthrene", "", 14, "7=2 2-9 9=5 5-13 13=10 10-8 8=14 14-11 11=4 4-12 12=6 6-3 3=1 1-7 13-1 12-10", {}, 2},
    {"fluorene", "", 13, "3=7 7-1 1=8 8-6 6-2 2=4 4-13 13=12 12-5 5=10 10-9 9-11 11-3 6=11 10-2", {}, 2},
    {"acenaphthylene", "", 12, "4=12 12-6 6=9 9-8 8=7 7-5 5=3 3-10 10=11 11-1 1=2 1-4 2-6 2-5", {}, 2},
    {"carbazole", "", 13, "6=3 3-8 8=7 7-12 12-9 9=4 4-13 13=10 10-1 1=11 11-2 2-5 5-6 12=5 11-9", {{2, 7}}, 2},
    {"acridine", "", 14, "9=8 8-11 11=14 14-5 5=13 13-12 12=7 7-2 2=3 3-1 1=6 6-4 4=10 10-9 10-5 6-12", {{13, 7}}, 2},
    {"phenanthridine", "", 14, "4=14 14-6 6=9 9-8 8=7 7-5 5=3 3-10 10=13 13-11 11=12 12-1 1=2 2-4 2-8 1-3", {{7, 7}}, 1},
    {"dibenzofuran", "", 13, "6=3 3-8 8=7 7-12 12-9 9-4 4=13 13-10 13-1 1=11 11-2 2=5 10-6 12=10 5-4", {{9, 8}}, 2},
    {"dibenzothiophene", "", 13, "6=1 1-4 4=8 8-10 10-13 13-9 9=12 12-5 12-2 2=7 7-11 11=3 5-6 10=5 3-9", {{13, 16}}, 2},
    {"xanthene", "", 14, "3=4 4-8 8=9 9-6 6-2 2-7 7=14 14-13 13=5 5-1 1=11 11-10 10-12 12-3 6=12 11-7", {{2, 8}}, 2},
    {"phenothiazine", "", 14, "7=5 5-9 9=4 4-12 12-11 11-13 13=2 2-14 14=8 8-1 1=10 10-6 6-3 3-7 12=3 10-13", {{6, 7}, {11, 16}}, 2},
    {"phenoxazine", "", 14, "13=5 5-10 10=14 14-1 1-6 6-3 3=7 7-12 12=4 4-8 8=2 2-11 11-9 9-13 1=9 2-3", {{6, 8}, {11, 7}}, 2},
    {"phenazine", "", 14, "8=3 3-10 10=5 5-11 11=12 12-1 1=14 14-7 7=13 13-6 6=2 2-9 9=4 4-8 4-11 2-1", {{9, 7}, {12, 7}}, 4},
    {"1,10-phenanthroline", "", 14, "13=11 11-7 7=9 9-6 6=3 3-8 8=5 5-12 12=2 2-14 14=10 10-1 1=4 4-13 4-6 1-5", {{10, 7}, {13, 7}}, 2},
    {"naphthalene", "", 10, "3=4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {}, 4},
};

TEST(DictionaryRingSystems, EveryFirstPriorityRecordNamesItsOwnDrawing) {
    for (const SelfMatch& c : kFusedSystems) {
        SCOPED_TRACE(c.house);
        BuiltDict dict;
        ASSERT_NE(St().DictFile, nullptr);
        LoadMolecule(c.atoms, c.bonds, c.hetero);
        St().CasNameWanted = 0;
        const SkeletonRecord* r = NameFirstSystem();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(CountRecords(St().SkeletonList), 1);
        EXPECT_EQ(r->SkeletonType, 11);
        EXPECT_EQ(r->SystemNumber, 1);
        EXPECT_EQ(r->HydrogenationCode, 1);
        EXPECT_EQ(r->Name1.str(), c.house);
        EXPECT_EQ(r->Name2.str(), c.cas);
        EXPECT_EQ(St().CasNameWanted, c.cas[0] ? 1 : 0);
        EXPECT_EQ(r->AtomCount, c.atoms);
        EXPECT_EQ(r->AltNumberingsFlag, 1);
        EXPECT_EQ(CountNumberings(*r), c.numberings);
        byte counts[4] = {};
        lexorin::CountBondsInSet(St().RingSystemSets[1]->First, counts);
        EXPECT_EQ(r->BondCounts[1], counts[1]);
        EXPECT_EQ(r->BondCounts[2], counts[2]);
        // Every numbering gives each atom its own locant, and each one is a
        // symmetry of the system: the bonds read the same in its locants.
        const auto reference = BondsInLocants(*r, 1);
        for (int k = 1; k <= CountNumberings(*r); ++k) {
            SCOPED_TRACE(k);
            std::set<Label> labels;
            for (int i = 1; i <= r->AtomCount; ++i)
                labels.insert({r->Numberings[k][i].number, r->Numberings[k][i].letter});
            EXPECT_EQ(static_cast<int>(labels.size()), c.atoms);
            EXPECT_EQ(BondsInLocants(*r, k), reference);
        }
    }
}

TEST(DictionaryRingSystems, NaphthaleneNumberingAndLetters) {
    BuiltDict dict;
    LoadMolecule(10, "1=2 2-3 3=4 4-5 5=6 6-1 5-7 7=8 8-9 9=10 10-6", {});
    const SkeletonRecord* r = NameFirstSystem();
    ASSERT_NE(r, nullptr);
    // Atoms 5 and 6 are the fusion atoms 4a and 8a; the others have no letter.
    for (int i = 1; i <= r->AtomCount; ++i) {
        SCOPED_TRACE(static_cast<int>(r->AtomList[i]));
        const auto& p = r->Numberings[1][i];
        if (r->AtomList[i] == 5 || r->AtomList[i] == 6) {
            EXPECT_TRUE(p.number == 4 || p.number == 8);
            EXPECT_EQ(p.letter, 'a');
        } else {
            EXPECT_GE(p.number, 1);
            EXPECT_LE(p.number, 8);
            EXPECT_EQ(p.letter, 14);
        }
    }
    EXPECT_EQ(r->Numberings[5][1].number, 0);
}

}  // namespace
