// Ring systems named from the ring dictionary: the built dictionary on the
// fused systems every user meets, hand-built sections for the record rules,
// replacement names from the carbon skeleton, and the ring-system pass from a
// molfile.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dict_fixture.h"
#include "lexorin/analysis/ring_dictionary.h"
#include "lexorin/analysis/ring_typing.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/markers.h"
#include "molfile_builder.h"
#include "ring_molecules.h"
#include "lexorin/model/skeleton_types.h"

namespace {
namespace skeleton_type = lexorin::skeleton_type;

using lexorin::AtomSet;
using namespace lexorin::element;
namespace marker = lexorin::marker;

// Marker bytes of ring names and replacement prefixes, as texts.
const std::string kNoLetter = marker::Text(marker::kNoLetter);
// Starts each replacement name in the expected texts, in front of the locants of the prefix.
const std::string kRingNameFlag = marker::Text(marker::kFlagRingName);
// The lambda marker followed by the superscript-open marker. With kSuperClose it brackets an
// explicit valence after a locant, as in the lambda-4 of the explicit-valence prefix case below.
const std::string kLambdaOpen = marker::Text(marker::kLambda) + marker::Text(marker::kSuperCodeOpen);
const std::string kSuperClose = marker::Text(marker::kSuperCodeClose);
using lexorin::byte;
using lexorin::Dict;
using lexorin::SkeletonRecord;
using lexorin::St;
using ringtest::Load;

// An element code to write over one atom after the bonds are loaded; atoms not listed keep what
// Load gave them.
struct ElementAt {
    int atom, element;
};

// Opens the dictionary built from dict/*.dict for this thread.
struct BuiltDict {
    // Opens the built dictionary file for reading in binary. If it cannot be opened, DictFile
    // stays null, which the first-priority test asserts against.
    BuiltDict() { St().DictFile = std::fopen(LEXORIN_TEST_DICT_DIR "/RQDIX41.VKT", "rb"); }
    // Frees the naming data first, then closes the file only when it was opened. The pointer is
    // cleared so the next BuiltDict, or a test without one, never sees a closed handle.
    ~BuiltDict() {
        lexorin::FreeNamingData();
        if (St().DictFile) std::fclose(St().DictFile);
        St().DictFile = nullptr;
    }
};

// Loads the bond list in the tables' notation ("1-2" single, "2=3" double) and then sets the
// listed elements by atom index.
void LoadMolecule(int atoms, const std::string& bonds, const std::vector<ElementAt>& elements) {
    Load(atoms, bonds);
    for (auto [a, e] : elements) St().AtomElement[a] = static_cast<byte>(e);
}

// Follows the next links; a null list counts 0.
int CountRecords(const SkeletonRecord* r) {
    int n = 0;
    for (; r; r = r->next) ++n;
    return n;
}

// Numberings are indexed from 1. Numbering n+1 counts while its first atom has a non-zero locant
// number, up to kNumberings. Naphthalene stops at 4 because Numberings[5][1].number is 0.
int CountNumberings(const SkeletonRecord& r) {
    int n = 0;
    while (n < lexorin::kNumberings && r.Numberings[n + 1][1].number != 0) ++n;
    return n;
}

using Label = std::pair<int, int>;  // locant number, letter

// The bonds of the ring system written in the locants of numbering k.
std::set<std::pair<Label, Label>> BondsInLocants(const SkeletonRecord& r, int k) {
    // Every ordered pair of atoms is visited, so each bond goes in twice, as (a,b) and (b,a). A
    // numbering that maps bonds onto bonds therefore yields the same set as the reference,
    // whichever way round the bonds are read.
    std::set<std::pair<Label, Label>> bonds;
    for (int i = 1; i <= r.AtomCount; ++i)
        for (int j = 1; j <= r.AtomCount; ++j) {
            // Bond gives 0 for unbonded atoms; the diagonal is skipped so no atom is paired with
            // itself.
            if (i == j || lexorin::Bond(r.AtomList[i], r.AtomList[j]) == 0) continue;
            // The label is the pair (locant number, letter), so 4a and 4 count as different
            // locants.
            Label a{r.Numberings[k][i].number, r.Numberings[k][i].letter};
            Label b{r.Numberings[k][j].number, r.Numberings[k][j].letter};
            bonds.insert({a, b});
        }
    return bonds;
}

// Perceives the rings and names the first ring system from the open
// dictionary; the record appended, or nil.
const SkeletonRecord* NameFirstSystem() {
    // Each step needs the one before it. Rings are perceived first, the section of the first ring
    // system's key is found in the open dictionary, and only then is a skeleton built from it.
    lexorin::NamingState& s = St();
    EXPECT_TRUE(lexorin::PerceiveRings());
    // No ring system, no section for its key, or no fitting record each return null rather than
    // failing here.
    if (!s.RingSystemList) return nullptr;
    if (!lexorin::DictFindKey(s.RingSystemList->Key, s.DictSectionEnd)) return nullptr;
    if (!lexorin::BuildSkeletonFromDictionary()) return nullptr;
    // New records go at the tail, so the last record is the one this call appended.
    const SkeletonRecord* r = s.SkeletonList;
    while (r && r->next) r = r->next;
    return r;
}

// Every fused system of the first-priority list, drawn in an atom order of
// its own (from OPSIN's SMILES through RDKit, atoms shuffled, Kekule bonds).
// numberings: the automorphisms of the element-labelled ring graph.
struct SelfMatch {
    // The expected house name of the system's record.
    const char* house;
    // The expected CAS name, empty when the record has none; an empty CAS name also means
    // CasNameWanted must stay 0.
    const char* cas;
    // The atom count of the drawing; the bond list numbers its atoms from 1 to this value.
    int atoms;
    // Kekule bonds over the shuffled atom order, in the "a-b" single and "a=b" double notation.
    const char* bonds;
    // The heteroatoms by atom index; all-carbon systems such as anthracene list none.
    std::vector<ElementAt> hetero;
    // Also decides the flag: AltNumberingsFlag must be 1 exactly when this count is above 1.
    int numberings;
};
// Each row is its own fused system with its own expected name and number of numberings, checked
// one by one by the test below.
const SelfMatch kFusedSystems[] = {
    {"indole", "", 9, "4-6 6=7 7-1 1=3 3-8 8=2 2-9 9=5 5-4 5-1", {{4, kNitrogen}}, 1},
    {"isoindole", "", 9, "2-4 4-5 5=3 3-8 8=7 7-1 1=9 9-6 2=6 6-3", {{4, kNitrogen}}, 2},
    {"indolizine", "", 9, "9-4 4=2 2-7 7-6 6=1 1-8 8=3 3-5 9=5 5-7", {{7, kNitrogen}}, 1},
    {"benzofuran", "", 9, "2-4 4=5 5-3 3=8 8-7 7=1 1-9 9=6 8-2 6-3", {{2, kOxygen}}, 1},
    {"1-benzothiophene", "benzo[b]thiophene", 9, "2-4 4=6 6-7 7=3 3-9 9=5 5-8 8=1 3-2 1-7", {{2, kSulfur}}, 1},
    {"benzimidazole", "", 9, "2-4 4=6 6-7 7=3 3-9 9=5 5-8 8=1 3-2 1-7", {{2, kNitrogen}, {6, kNitrogen}}, 2},
    {"indazole", "", 9, "3-4 4=1 1-7 7=6 6-5 5=2 2-9 9=8 8-3 8-7", {{3, kNitrogen}, {4, kNitrogen}}, 1},
    {"benzoxazole", "", 9, "8-4 4=2 2-9 9=7 7-6 6=3 3-5 5=1 7-8 1-9", {{2, kNitrogen}, {8, kOxygen}}, 1},
    {"benzothiazole", "", 9, "3-2 2=6 6-1 1=4 4-5 5=8 8-7 7=9 4-3 9-1", {{3, kSulfur}, {6, kNitrogen}}, 1},
    {"1,3-benzodioxole", "", 9, "2-4 4-6 6-7 7=3 3-9 9=5 5-8 8=1 3-2 1-7", {{2, kOxygen}, {6, kOxygen}}, 2},
    {"purine", "", 9, "4=6 6-7 7=1 1-3 3=8 8-2 2-9 9=5 5-4 9-1", {{2, kNitrogen}, {3, kNitrogen}, {4, kNitrogen}, {7, kNitrogen}}, 1},
    {"quinoline", "", 10, "5=7 7-4 4=3 3-8 8=9 9-6 6=10 10-2 2=1 1-5 1-8", {{5, kNitrogen}}, 1},
    {"isoquinoline", "", 10, "5=7 7-4 4=6 6-9 9=8 8-3 3=10 10-1 1=2 2-5 2-9", {{7, kNitrogen}}, 1},
    {"quinazoline", "", 10, "3=4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {{1, kNitrogen}, {3, kNitrogen}}, 1},
    {"quinoxaline", "", 10, "3=4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {{3, kNitrogen}, {7, kNitrogen}}, 2},
    {"cinnoline", "", 10, "5=7 7-4 4=3 3-8 8=9 9-6 6=10 10-2 2=1 1-5 1-8", {{5, kNitrogen}, {7, kNitrogen}}, 1},
    {"phthalazine", "", 10, "3=4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {{1, kNitrogen}, {4, kNitrogen}}, 2},
    {"1,5-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{3, kNitrogen}, {4, kNitrogen}}, 2},
    {"1,6-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{3, kNitrogen}, {9, kNitrogen}}, 1},
    {"1,7-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{1, kNitrogen}, {3, kNitrogen}}, 1},
    {"1,8-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{3, kNitrogen}, {10, kNitrogen}}, 2},
    {"2,6-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{5, kNitrogen}, {9, kNitrogen}}, 2},
    {"2,7-naphthyridine", "", 10, "3=5 5-7 7=2 2-8 8=4 4-9 9=1 1-10 10=6 6-3 6-8", {{1, kNitrogen}, {5, kNitrogen}}, 2},
    {"pteridine", "", 10, "5=7 7-4 4=3 3-8 8=9 9-6 6=10 10-2 2=1 1-5 1-8", {{2, kNitrogen}, {4, kNitrogen}, {5, kNitrogen}, {9, kNitrogen}}, 1},
    {"chromene", "1-benzopyran", 10, "3-4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {{3, kOxygen}}, 1},
    {"anthracene", "", 14, "13=4 4-5 5=8 8-1 1=2 2-12 12=11 11-3 3=14 14-7 7=6 6-9 9=10 10-13 10-1 6-12", {}, 4},
    {"phenanthrene", "", 14, "7=2 2-9 9=5 5-13 13=10 10-8 8=14 14-11 11=4 4-12 12=6 6-3 3=1 1-7 13-1 12-10", {}, 2},
    {"fluorene", "", 13, "3=7 7-1 1=8 8-6 6-2 2=4 4-13 13=12 12-5 5=10 10-9 9-11 11-3 6=11 10-2", {}, 2},
    {"acenaphthylene", "", 12, "4=12 12-6 6=9 9-8 8=7 7-5 5=3 3-10 10=11 11-1 1=2 1-4 2-6 2-5", {}, 2},
    {"carbazole", "", 13, "6=3 3-8 8=7 7-12 12-9 9=4 4-13 13=10 10-1 1=11 11-2 2-5 5-6 12=5 11-9", {{2, kNitrogen}}, 2},
    {"acridine", "", 14, "9=8 8-11 11=14 14-5 5=13 13-12 12=7 7-2 2=3 3-1 1=6 6-4 4=10 10-9 10-5 6-12", {{13, kNitrogen}}, 2},
    {"phenanthridine", "", 14, "4=14 14-6 6=9 9-8 8=7 7-5 5=3 3-10 10=13 13-11 11=12 12-1 1=2 2-4 2-8 1-3", {{7, kNitrogen}}, 1},
    {"dibenzofuran", "", 13, "6=3 3-8 8=7 7-12 12-9 9-4 4=13 13-10 13-1 1=11 11-2 2=5 10-6 12=10 5-4", {{9, kOxygen}}, 2},
    {"dibenzothiophene", "", 13, "6=1 1-4 4=8 8-10 10-13 13-9 9=12 12-5 12-2 2=7 7-11 11=3 5-6 10=5 3-9", {{13, kSulfur}}, 2},
    {"xanthene", "", 14, "3=4 4-8 8=9 9-6 6-2 2-7 7=14 14-13 13=5 5-1 1=11 11-10 10-12 12-3 6=12 11-7", {{2, kOxygen}}, 2},
    {"phenothiazine", "", 14, "7=5 5-9 9=4 4-12 12-11 11-13 13=2 2-14 14=8 8-1 1=10 10-6 6-3 3-7 12=3 10-13", {{6, kNitrogen}, {11, kSulfur}}, 2},
    {"phenoxazine", "", 14, "13=5 5-10 10=14 14-1 1-6 6-3 3=7 7-12 12=4 4-8 8=2 2-11 11-9 9-13 1=9 2-3", {{6, kOxygen}, {11, kNitrogen}}, 2},
    {"phenazine", "", 14, "8=3 3-10 10=5 5-11 11=12 12-1 1=14 14-7 7=13 13-6 6=2 2-9 9=4 4-8 4-11 2-1", {{9, kNitrogen}, {12, kNitrogen}}, 4},
    {"1,10-phenanthroline", "", 14, "13=11 11-7 7=9 9-6 6=3 3-8 8=5 5-12 12=2 2-14 14=10 10-1 1=4 4-13 4-6 1-5", {{10, kNitrogen}, {13, kNitrogen}}, 2},
    {"naphthalene", "", 10, "3=4 4-1 1=7 7-6 6=5 5-2 2=10 10-9 9=8 8-3 8-6", {}, 4},
};

// Each row gets its own BuiltDict, so the naming data is freed and the file closed before the next
// row is loaded.
TEST(DictionaryRingSystems, EveryFirstPriorityRecordNamesItsOwnDrawing) {
    for (const SelfMatch& c : kFusedSystems) {
        SCOPED_TRACE(c.house);
        BuiltDict dict;
        ASSERT_NE(St().DictFile, nullptr);
        LoadMolecule(c.atoms, c.bonds, c.hetero);
        // Cleared before naming so the later check sees only what this record's name sets.
        St().CasNameWanted = 0;
        const SkeletonRecord* r = NameFirstSystem();
        ASSERT_NE(r, nullptr);
        // Exactly one record must come from one ring system; a second would mean another record in
        // the section also fitted.
        EXPECT_EQ(CountRecords(St().SkeletonList), 1);
        EXPECT_EQ(r->SkeletonType, skeleton_type::kDictionarySystem);
        EXPECT_EQ(r->SystemNumber, 1);
        // Every system in the table is expected with hydrogenation code 1 and as system number 1,
        // the first and only ring system.
        EXPECT_EQ(r->HydrogenationCode, 1);
        EXPECT_EQ(r->Name1.str(), c.house);
        EXPECT_EQ(r->Name2.str(), c.cas);
        // The naming raises CasNameWanted only for rows whose record has a CAS name, such as
        // "benzo[b]thiophene".
        EXPECT_EQ(St().CasNameWanted, c.cas[0] ? 1 : 0);
        EXPECT_EQ(r->AtomCount, c.atoms);
        // Kind 1: the flag stands only when there are alternatives to choose from.
        EXPECT_EQ(r->AltNumberingsFlag, c.numberings > 1 ? 1 : 0);
        EXPECT_EQ(CountNumberings(*r), c.numberings);
        // Counts the first ring system's bonds by order, so counts[1] holds the single bonds and
        // counts[2] the double bonds; only these two are compared with the record.
        byte counts[4] = {};
        lexorin::CountBondsInSet(St().RingSystemSets[1]->First, counts);
        EXPECT_EQ(r->BondCounts[1], counts[1]);
        EXPECT_EQ(r->BondCounts[2], counts[2]);
        // Every numbering gives each atom its own locant, and each one is a
        // symmetry of the system: the bonds read the same in its locants.
        const auto reference = BondsInLocants(*r, 1);
        for (int k = 1; k <= CountNumberings(*r); ++k) {
            SCOPED_TRACE(k);
            // Distinct (number, letter) labels must equal the atom count, so no two atoms share a
            // locant in any numbering.
            std::set<Label> labels;
            for (int i = 1; i <= r->AtomCount; ++i)
                labels.insert({r->Numberings[k][i].number, r->Numberings[k][i].letter});
            EXPECT_EQ(static_cast<int>(labels.size()), c.atoms);
            // Equal bond sets make the numbering a symmetry of the ring system. Naphthalene's four
            // numberings all read the same bonds in their locants.
            EXPECT_EQ(BondsInLocants(*r, k), reference);
        }
    }
}

// Naphthalene drawn with the fusion bond 5-6. The locants depend on the match, so only the fusion
// atoms' letter and the 1 to 8 range are fixed, not the exact positions.
TEST(DictionaryRingSystems, NaphthaleneNumberingAndLetters) {
    BuiltDict dict;
    LoadMolecule(10, "1=2 2-3 3=4 4-5 5=6 6-1 5-7 7=8 8-9 9=10 10-6", {});
    const SkeletonRecord* r = NameFirstSystem();
    ASSERT_NE(r, nullptr);
    // Atoms 5 and 6 are the fusion atoms 4a and 8a; the others have no letter.
    for (int i = 1; i <= r->AtomCount; ++i) {
        SCOPED_TRACE(static_cast<int>(r->AtomList[i]));
        const auto& p = r->Numberings[1][i];
        // The fusion atoms take 4a or 8a; which one depends on the numbering.
        if (r->AtomList[i] == 5 || r->AtomList[i] == 6) {
            EXPECT_TRUE(p.number == 4 || p.number == 8);
            EXPECT_EQ(p.letter, 'a');
        } else {
            EXPECT_GE(p.number, 1);
            EXPECT_LE(p.number, 8);
            // Unlettered locants carry the letter value 14 in this record, not a blank.
            EXPECT_EQ(p.letter, 14);
        }
    }
    // Naphthalene stops at four numberings, so the fifth slot starts with locant number 0.
    EXPECT_EQ(r->Numberings[5][1].number, 0);
}

// Two three-membered rings sharing the bond 1-3 (bicyclo[1.1.0]butane): the
// pattern of the hand-built sections below.
const char* const kBicycle = "1-2 2-3 3-4 4-1 1-3";

// The four steps every hand-built bicycle record starts with; BicycleRecord appends any extra
// steps after them.
std::vector<dict_test::Step> BicycleSteps() {
    using dict_test::Step;
    return {Step{0, 0, 0, 6, {}, 0, 4, 0, 0, 1}, Step{0, 1, 1, 6, {}, 0, 4, 0, 0, 2},
            Step{0, 2, 2, 6, {1}, 0, 4, 0, 0, 3}, Step{0, 1, 3, 6, {3}, 0, 4, 0, 0, 4}};
}

// A record name: the record kind (1: the other ways the pattern fits are
// alternative numberings), the hydrogenation code, the name itself.
std::string RecordName(byte kind, byte hydrogenation, const char* name) {
    // The two leading bytes are the record kind and the hydrogenation code; the name text follows.
    // An '_' in the text splits the house name from the CAS name, as the house-and-CAS test shows.
    return std::string{static_cast<char>(kind), static_cast<char>(hydrogenation)} + name;
}

// Extra steps are placed after the four bicycle steps, so they are matched only once the ring
// itself fits.
dict_test::Record BicycleRecord(const std::string& name, std::vector<dict_test::Step> extra = {}) {
    dict_test::Record r{BicycleSteps(), name};
    r.steps.insert(r.steps.end(), extra.begin(), extra.end());
    return r;
}

// The section key of the bicycle's ring system. The hand-built sections are filed under it, and
// the no-section case builds its file under MakeKey({9}) instead.
const dict_test::Key kBicycleKey = dict_test::MakeKey({2, 4, 4});

// Names the bicycle (plus the given extra bonds and elements) from a section
// of the given records; nil when no record fits.
const SkeletonRecord* NameFromSection(const std::vector<dict_test::Record>& records,
                                      const std::string& extraBonds = "", int atoms = 4) {
    // Kept in a static so the built dictionary stays open after the call returns.
    static std::unique_ptr<dict_test::OpenDict> file;
    // Resetting before make_unique destroys the previous dictionary before the next is built, so
    // two are never open at once.
    file.reset();
    file = std::make_unique<dict_test::OpenDict>(dict_test::BuildFile({}, {{kBicycleKey, records}}));
    Load(atoms, std::string(kBicycle) + " " + extraBonds);
    // With a fifth atom, atom 5 becomes an oxygen, attached to the ring by extraBonds such as
    // "1=5" or "1-5".
    if (atoms > 4) St().AtomElement[5] = lexorin::element::kOxygen;
    return NameFirstSystem();
}

class HandBuiltSection : public ::testing::Test {
protected:
    // Each test appends skeleton records to the shared state; freeing them keeps them out of the
    // next test's counts.
    void TearDown() override { lexorin::FreeNamingData(); }
};

// Both records fit the bicycle. Only the first in file order names it, and no second record is
// appended for the other.
TEST_F(HandBuiltSection, TheFirstFittingRecordInFileOrderNamesTheSystem) {
    const SkeletonRecord* r =
        NameFromSection({BicycleRecord(RecordName(1, 1, "first")), BicycleRecord(RecordName(1, 1, "second"))});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name1.str(), "first");
    EXPECT_EQ(CountRecords(St().SkeletonList), 1);
}

TEST_F(HandBuiltSection, ARecordWhoseSubstituentHasOtherUnsaturationIsSkipped) {
    // Record 1 asks for an oxygen singly bonded to the ring; record 2 is the
    // bare ring.  C=O takes record 2, C-O record 1.
    const dict_test::Step oxygen{0, 1, 4, 8, {}, 0, 4, 0};
    const std::vector<dict_test::Record> section{BicycleRecord(RecordName(1, 1, "hydroxy"), {oxygen}),
                                                 BicycleRecord(RecordName(1, 1, "bare"))};
    // With the double bond, the hydroxy record's extra step does not fit, so the search falls
    // through to the bare ring.
    const SkeletonRecord* r = NameFromSection(section, "1=5", 5);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name1.str(), "bare");
    // The same section with a single C-O bond: now the first record fits and wins.
    r = NameFromSection(section, "1-5", 5);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name1.str(), "hydroxy");
    // The substituent is no ring atom: the atom list holds the four ring atoms.
    EXPECT_EQ(r->AtomCount, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_NE(r->AtomList[i], 5);
}

// Kind 0 yields a single numbering even when the pattern fits more than one way.
TEST_F(HandBuiltSection, KindZeroHasOneNumberingOtherKindsHaveTheirAlternatives) {
    const SkeletonRecord* r = NameFromSection({BicycleRecord(RecordName(0, 1, "single"))});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->AltNumberingsFlag, 0);
    EXPECT_EQ(CountNumberings(*r), 1);
    // The second numbering slot stays empty.
    EXPECT_EQ(r->Numberings[2][1].number, 0);

    // One mapping per start atom: the two bridgeheads 3 and 1.
    r = NameFromSection({BicycleRecord(RecordName(1, 1, "several"))});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->AltNumberingsFlag, 1);
    ASSERT_EQ(CountNumberings(*r), 2);
    // The second numbering is a symmetry of the bicycle, but it gives the first listed atom a
    // different locant.
    EXPECT_EQ(BondsInLocants(*r, 2), BondsInLocants(*r, 1));
    EXPECT_NE(r->Numberings[1][1].number, r->Numberings[2][1].number);
}

// Checks the '_' split into house and CAS names, the hydrogenation byte carried into the record,
// and the CasNameWanted flag.
TEST_F(HandBuiltSection, HouseAndCasNames) {
    St().CasNameWanted = 0;
    const SkeletonRecord* r = NameFromSection({BicycleRecord(RecordName(1, 2, "house_cas name"))});
    ASSERT_NE(r, nullptr);
    // "house_cas name" splits at the '_' into "house" and "cas name".
    EXPECT_EQ(r->Name1.str(), "house");
    EXPECT_EQ(r->Name2.str(), "cas name");
    // The second byte of the record name, 2 here, comes through as the record's hydrogenation
    // code.
    EXPECT_EQ(r->HydrogenationCode, 2);
    EXPECT_EQ(St().CasNameWanted, 1);

    // With no '_' in the name, Name2 stays empty and the flag is not raised.
    St().CasNameWanted = 0;
    r = NameFromSection({BicycleRecord(RecordName(1, 1, "house"))});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Name2.empty());
    EXPECT_EQ(St().CasNameWanted, 0);
}

TEST_F(HandBuiltSection, MarkerStepsMarkTheirLinkAtoms) {
    // Code 2 on step 2 (set A, with member 255), code 3 on step 4 (set B).
    const dict_test::Step code2{7, 2, 4, 2, {}, 0, 0, 0};
    const dict_test::Step code3{7, 4, 5, 3, {}, 0, 0, 0};
    const SkeletonRecord* r = NameFromSection({BicycleRecord(RecordName(1, 1, "marked"), {code2, code3})});
    ASSERT_NE(r, nullptr);
    // Set A holds the matched ring atom and the member 255.
    ASSERT_EQ(r->MarkedAtomsA.count(), 2);
    EXPECT_TRUE(r->MarkedAtomsA.has(255));
    // next(0) finds the lowest member, which is the ring atom, since 255 is the highest atom
    // number.
    const int a = r->MarkedAtomsA.next(0);
    const int b = r->MarkedAtomsB.next(0);
    EXPECT_EQ(r->MarkedAtomsB.count(), 1);
    // Steps 2 and 4 match the two atoms of two ring bonds (2 and 4).
    EXPECT_EQ(std::set<int>({a, b}), std::set<int>({2, 4}));
}

// Centre 2 is a ring atom and becomes the record's PrevLinkAtom. Centre 5 is the substituent
// attached by "1-5", outside the system, and leaves it 0.
TEST_F(HandBuiltSection, ACationCentreInsideTheSystemIsTheChargedAtom) {
    St().CationCentre = 0;
    const SkeletonRecord* r = nullptr;
    for (int centre : {2, 5}) {
        SCOPED_TRACE(centre);
        const std::vector<dict_test::Record> section{BicycleRecord(RecordName(1, 1, "x"))};
        // Each centre builds a fresh dictionary from the same section, and it is reset at the end
        // of the iteration.
        static std::unique_ptr<dict_test::OpenDict> file;
        file = std::make_unique<dict_test::OpenDict>(dict_test::BuildFile({}, {{kBicycleKey, section}}));
        Load(5, std::string(kBicycle) + " 1-5");
        St().CationCentre = static_cast<byte>(centre);
        r = NameFirstSystem();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->PrevLinkAtom, centre == 2 ? 2 : 0);
        file.reset();
    }
}

// The hetero bicycle with a nitrogen at atom 4: no section of its own; its
// carbon skeleton's section holds the given records.
bool NameByReplacement(const std::vector<dict_test::Record>& records, byte mode) {
    // Same static-file handling as NameFromSection: the old dictionary is closed before the new
    // one is built.
    static std::unique_ptr<dict_test::OpenDict> file;
    file.reset();
    file = std::make_unique<dict_test::OpenDict>(dict_test::BuildFile({}, {{kBicycleKey, records}}));
    LoadMolecule(4, kBicycle, {{4, kNitrogen}});
    EXPECT_TRUE(lexorin::PerceiveRings());
    // Names only the first ring system. Mode 1 appends the record; mode 0 replaces the record
    // already on the list, as the mode-zero test shows.
    return lexorin::NameDictionaryRing(*St().RingSystemList, mode);
}

TEST_F(HandBuiltSection, ReplacementNameFromTheCarbonSkeleton) {
    St().ErrorNumber = lexorin::kErrNone;
    // Atom 4 is a nitrogen, but the section under the bicycle key is searched as if it were
    // carbon.
    ASSERT_TRUE(NameByReplacement({BicycleRecord(RecordName(1, 1, "bicyclobutane_cas"))}, 1));
    // Mode 1 with a single record in the list: it stays and carries the name.
    ASSERT_EQ(CountRecords(St().SkeletonList), 1);
    const SkeletonRecord& r = *St().SkeletonList;
    EXPECT_EQ(r.SkeletonType, skeleton_type::kDictionarySystem);
    // The house part "bicyclobutane" and the CAS part "cas" each get the flag, the locant, the
    // no-letter marker and "-aza-" in front of "T" and their own name.
    EXPECT_EQ(r.Name1.str(), kRingNameFlag + "2" + kNoLetter + "-aza-Tbicyclobutane");
    EXPECT_EQ(r.Name2.str(), kRingNameFlag + "2" + kNoLetter + "-aza-Tcas");
    EXPECT_EQ(St().StageFlags[lexorin::kStageReplacementName], 1);
    // The nitrogen is written back after the carbon-skeleton search.
    EXPECT_EQ(St().AtomElement[4], 7);  // restored
    // The numbering of lowest heteroatom locants comes first.
    for (int i = 1; i <= r.AtomCount; ++i)
        if (r.AtomList[i] == 4) { EXPECT_EQ(r.Numberings[1][i].number, 2); }
}

TEST_F(HandBuiltSection, ReplacementClearsTheTypingError) {
    LoadMolecule(4, kBicycle, {{4, kNitrogen}});
    // Simulates the error left by a typing that found no record, before the replacement name
    // succeeds.
    St().ErrorNumber = lexorin::kErrRingNotInDictionary;
    ASSERT_TRUE(NameByReplacement({BicycleRecord(RecordName(1, 1, "bicyclobutane"))}, 1));
    EXPECT_EQ(St().ErrorNumber, 0);
    EXPECT_EQ(St().AbortFlag, 0);
}

// Each refused section has a record that fits the carbon skeleton but whose name ends in a marker
// byte, or that marks link positions. In every case the call returns false, appends nothing,
// leaves atom 4 a nitrogen and leaves the replacement flag down.
TEST_F(HandBuiltSection, SkeletonNamesThatTakeNoPrefixesAreNotUsed) {
    const dict_test::Step code2{7, 2, 4, 2, {}, 0, 0, 0};
    const std::vector<std::vector<dict_test::Record>> refused = {
        {BicycleRecord(RecordName(1, 1, "ends in a code$"))},
        {BicycleRecord(RecordName(1, 1, "ends in a superscript\""))},
        {BicycleRecord(RecordName(1, 1, "ends in \xF8"))},
        {BicycleRecord(RecordName(1, 1, "marks positions"), {code2})},
    };
    for (const auto& section : refused) {
        SCOPED_TRACE(section[0].name);
        // Lowered before each case so a raised flag can only come from this call.
        St().StageFlags[lexorin::kStageReplacementName] = 0;
        EXPECT_FALSE(NameByReplacement(section, 1));
        EXPECT_EQ(St().SkeletonList, nullptr);
        EXPECT_EQ(St().AtomElement[4], 7);
        EXPECT_EQ(St().StageFlags[lexorin::kStageReplacementName], 0);
    }
    // No section for the carbon skeleton at all.
    static std::unique_ptr<dict_test::OpenDict> file;
    // A file whose only section is under another key, so the carbon skeleton's key finds nothing.
    file = std::make_unique<dict_test::OpenDict>(dict_test::BuildFile({}, {{dict_test::MakeKey({9}), {}}}));
    LoadMolecule(4, kBicycle, {{4, kNitrogen}});
    ASSERT_TRUE(lexorin::PerceiveRings());
    EXPECT_FALSE(lexorin::NameDictionaryRing(*St().RingSystemList, 1));
    EXPECT_EQ(St().AtomElement[4], 7);
    file.reset();
}

// The algorithmic name comes first with one record; mode 0 then replaces it with the dictionary
// record, keeping the count at 1.
TEST_F(HandBuiltSection, ModeZeroReplacesTheTypingsRecord) {
    static std::unique_ptr<dict_test::OpenDict> file;
    file = std::make_unique<dict_test::OpenDict>(
        dict_test::BuildFile({}, {{kBicycleKey, {BicycleRecord(RecordName(1, 1, "bicyclobutane"))}}}));
    LoadMolecule(4, kBicycle, {{4, kNitrogen}});
    ASSERT_TRUE(lexorin::PerceiveRings());
    auto* rs = St().RingSystemList;
    ASSERT_EQ(lexorin::NameRingSystemAlgorithmically(rs->Key, St().RingSystemSets[1], 1, St().RingSets), 1);
    ASSERT_EQ(CountRecords(St().SkeletonList), 1);
    ASSERT_TRUE(lexorin::NameDictionaryRing(*rs, 0));
    ASSERT_EQ(CountRecords(St().SkeletonList), 1);
    EXPECT_EQ(St().SkeletonList->SkeletonType, skeleton_type::kDictionarySystem);
    EXPECT_EQ(St().SkeletonList->Name1.str(), kRingNameFlag + "2" + kNoLetter + "-aza-Tbicyclobutane");
    file.reset();
}

// A type-11 record over atoms 1..n with locants 1..n and no letters.
void PlainRecord(int n) {
    // A kDictionarySystem record whose atom i has locant i and the blank letter ' ', appended at
    // the tail of the skeleton list.
    SkeletonRecord r;
    r.SkeletonType = skeleton_type::kDictionarySystem;
    r.AtomCount = static_cast<byte>(n);
    for (int i = 1; i <= n; ++i) {
        r.AtomList[i] = static_cast<byte>(i);
        r.Numberings[1][i] = {static_cast<byte>(i), ' '};
    }
    lexorin::AppendSkeletonRecord(St().SkeletonList, r);
}

// Prefixes follow a fixed hetero order and not atom order: oxa before aza, and chlora, oxa, thia,
// aza in the second case. Atoms of one element are joined under one multiplied prefix, as in
// "1,3-diaza".
TEST_F(HandBuiltSection, PrefixTextFollowsHeteroOrder) {
    struct Case {
        const char* label;
        std::vector<ElementAt> elements;
        std::vector<std::pair<int, int>> valences;
        std::string text;
    };
    const Case cases[] = {
        {"2-oxa-1,3-diaza", {{1, kNitrogen}, {2, kOxygen}, {3, kNitrogen}}, {}, "2" + kNoLetter + "-oxa-1" + kNoLetter + ",3" + kNoLetter + "-diaza-"},
        {"three kinds, atom order ignored", {{1, kNitrogen}, {2, kSulfur}, {3, kOxygen}, {4, kChlorine}}, {},
         "4" + kNoLetter + "-chlora-3" + kNoLetter + "-oxa-2" + kNoLetter + "-thia-1" + kNoLetter + "-aza-"},
        {"explicit valence", {{1, kSulfur}, {3, kNitrogen}}, {{1, 4}}, "1" + kNoLetter + kLambdaOpen + "4" + kSuperClose + "-thia-3" + kNoLetter + "-aza-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LoadMolecule(5, ringtest::RingBonds(1, 5), c.elements);
        // A non-zero explicit valence on an atom adds the lambda superscript after its locant, as
        // with sulfur at 1 given 4.
        for (auto [a, v] : c.valences) St().AtomValence[a] = static_cast<byte>(v);
        PlainRecord(5);
        lexorin::PString<80> text;
        // Built from the head record, which PlainRecord has just put on the freshly cleared list.
        lexorin::BuildLocantString(*St().SkeletonList, text);
        EXPECT_EQ(text.str(), c.text);
    }
}

// The first record stands for the typing's hetero system, the second for the retry's carbon
// skeleton named "skeleton". RenumberDictionaryRing must merge them into one record carrying the
// replacement name.
TEST_F(HandBuiltSection, RenumberingTheRetrysRecordDropsTheFirstLambdaText) {
    // The typing's hetero record, then the carbon skeleton's record of the retry.
    LoadMolecule(5, ringtest::RingBonds(1, 5), {{1, kSulfur}, {3, kSulfur}});
    St().AtomValence[1] = 4;
    St().AtomValence[3] = 6;
    PlainRecord(5);
    PlainRecord(5);
    St().SkeletonList->next->Name1.assign("skeleton");
    // Raised as the retry would leave it; the renumbering must clear it and raise the replacement
    // flag instead.
    St().StageFlags[lexorin::kStageOrthoFusedCandidate] = 1;
    lexorin::RenumberDictionaryRing(1);
    ASSERT_EQ(CountRecords(St().SkeletonList), 1);
    const SkeletonRecord& r = *St().SkeletonList;
    EXPECT_EQ(r.SkeletonType, skeleton_type::kDictionarySystem);
    // Both sulfurs are named, but only the lambda-6 of atom 3 survives; atom 1's valence 4 leaves
    // no text, as the test's name says.
    EXPECT_EQ(r.Name1.str(), kRingNameFlag + "1" + kNoLetter + ",3" + kNoLetter + kLambdaOpen + "6" + kSuperClose + "-dithia-Tskeleton");
    EXPECT_EQ(St().StageFlags[lexorin::kStageOrthoFusedCandidate], 0);
    EXPECT_EQ(St().StageFlags[lexorin::kStageReplacementName], 1);
}

// The ring-system pass on heteropolycycles without records of their own.
TEST(DictionaryRingSystemPass, HeteroSystemsTakeTheirCarbonSkeletonsName) {
    // Each heteropolycycle has no record of its own. The pass must leave no error and one
    // dictionary record named "flag, locants, prefixes, T, carbon skeleton name", with every
    // heteroatom restored.
    struct Case {
        const char* label;
        int atoms;
        const char* bonds;
        std::vector<ElementAt> hetero;
        std::string name1;
        int numberings;
    };
    const Case cases[] = {
        // Typed 2 with flag 7, named from indene (selenopheno[2,3-b]pyridine
        // has no record of its own).
        {"selenopheno[2,3-b]pyridine", 9, "1-2 2=3 3-4 4=5 5-6 6=7 7-8 8=9 5-1 4-9", {{1, kSelenium}, {6, kNitrogen}},
         kRingNameFlag + "1" + kNoLetter + "-selena-7" + kNoLetter + "-aza-Tindene", 1},
        // Four rings: the typing fails (250), the name comes from pyrene.
        {"1-azapyrene", 16, "1=2 2-3 3=4 4-5 5=6 6-7 7=8 8-9 9=10 10-11 11=12 12-13 13=14 14-15 15=16 14-1 15-4 16-7 16-11",
         {{1, kNitrogen}}, kRingNameFlag + "1" + kNoLetter + "-aza-Tpyrene", 1},
        // No record for benzocyclooctene: the all-carbon retry types it.
        {"1-benzazocine", 12, "1-2 2=3 3-4 4=5 5-6 6-7 7=8 8-1 8-9 9=10 10-11 11=12 12-7", {{1, kNitrogen}},
         kRingNameFlag + "5" + kNoLetter + "-aza-Tbenzocyclooctene", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BuiltDict dict;
        LoadMolecule(c.atoms, c.bonds, c.hetero);
        ASSERT_TRUE(lexorin::PerceiveRings());
        lexorin::RunRingSystemPass();
        // Streams the error number into the message so a failed pass shows why it stopped.
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        EXPECT_EQ(St().ErrorNumber, 0);
        ASSERT_EQ(CountRecords(St().SkeletonList), 1);
        const SkeletonRecord& r = *St().SkeletonList;
        EXPECT_EQ(r.SkeletonType, skeleton_type::kDictionarySystem);
        EXPECT_EQ(r.Name1.str(), c.name1);
        EXPECT_EQ(CountNumberings(r), c.numberings);
        EXPECT_EQ(St().StageFlags[lexorin::kStageOrthoFusedCandidate], 0);
        EXPECT_EQ(St().StageFlags[lexorin::kStageReplacementName], 1);
        for (auto [a, e] : c.hetero) EXPECT_EQ(St().AtomElement[a], e);
        // The pass leaves no skeleton cursor behind.
        EXPECT_EQ(St().SkeletonCursor, nullptr);
    }
}

// From a molfile through ring perception and the ring-system pass to the
// stage after it, which is still a stand-in.
TEST(DictionaryRingSystemPass, MolfilesOfNaphthaleneAndQuinoline) {
    using lexorin_test::MolAtom;
    using lexorin_test::MolBond;
    // Naphthalene and quinoline differ only in the tenth atom's element; both go through the
    // molfile reader instead of Load.
    struct Case {
        const char* label;
        const char* tenth;
        const char* name;
        int numberings;
    };
    for (const Case& c : {Case{"naphthalene", "C", "naphthalene", 4}, Case{"quinoline", "N", "quinoline", 1}}) {
        SCOPED_TRACE(c.label);
        // Clears the state from earlier tests, since this test has no fixture.
        lexorin_test::CleanState();
        BuiltDict dict;
        std::vector<MolAtom> atoms;
        // Ten atoms on a five-by-two grid of coordinates; only atom 10 takes the case's element.
        for (int i = 0; i < 10; ++i) atoms.push_back({i == 9 ? c.tenth : "C", 1.0 * (i % 5), 1.0 * (i / 5)});
        const std::vector<MolBond> bonds{{1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 6, 1}, {6, 1, 2},
                                         {5, 7, 1}, {7, 8, 2}, {8, 9, 1}, {9, 10, 2}, {10, 6, 1}};
        const std::string mol = lexorin_test::Molfile(atoms, bonds);
        // One byte beyond kCtTextSize, which is the limit handed to the reader.
        std::vector<char> ct(lexorin::kCtTextSize + 1);
        ASSERT_TRUE(lexorin::ReadMolfile(mol.c_str(), ct.data(), lexorin::kCtTextSize));
        ASSERT_TRUE(lexorin::PerceiveRings());
        lexorin::RunRingSystemPass();
        ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
        ASSERT_EQ(CountRecords(St().SkeletonList), 1);
        const SkeletonRecord& r = *St().SkeletonList;
        EXPECT_EQ(r.SkeletonType, skeleton_type::kDictionarySystem);
        EXPECT_EQ(r.SystemNumber, 1);
        EXPECT_EQ(r.Name1.str(), c.name);
        EXPECT_TRUE(r.Name2.empty());
        EXPECT_EQ(r.HydrogenationCode, 1);
        EXPECT_EQ(r.AtomCount, 10);
        EXPECT_EQ(r.BondCounts[1], 6);
        EXPECT_EQ(r.BondCounts[2], 5);
        EXPECT_EQ(CountNumberings(r), c.numberings);
        // Kind 1: quinoline fits one way only, so nothing is left to choose.
        EXPECT_EQ(r.AltNumberingsFlag, c.numberings > 1 ? 1 : 0);
        // Quinoline's nitrogen, atom 10, must take locant 1.
        if (c.tenth[0] == 'N') {
            for (int i = 1; i <= 10; ++i)
                if (r.AtomList[i] == 10) { EXPECT_EQ(r.Numberings[1][i].number, 1); }
        }
        // Both systems have records of their own, so no replacement name is made.
        EXPECT_EQ(St().StageFlags[lexorin::kStageReplacementName], 0);
        // One ring system: no assembly, and the list stays as it is.
        EXPECT_EQ(lexorin::PerceiveRingAssemblies(), 1);
        EXPECT_EQ(St().AssemblyCount, 0);
        EXPECT_EQ(CountRecords(St().SkeletonList), 1);
    }
}

}  // namespace
