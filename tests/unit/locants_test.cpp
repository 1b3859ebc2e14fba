// Locant texts: ring, group and number locants, letter codes, citation
// order and stored numberings.
#include "lexorin/model/locants.h"

#include "lexorin/model/errors.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"
#include "model_fixture.h"
#include "lexorin/model/skeleton_types.h"

namespace {

using namespace lexorin;
using namespace lexorin::marker;
using lexorin_test::ModelTest;

using Locants = ModelTest;

std::string Loc(int atom, int mode, SkeletonRecord* list = nullptr) {
    LocantText t;
    t.assign("junk");
    itoch(atom, mode, list, t);
    return t.str();
}

// An algorithmic record whose numbering 1 gives locant i to atoms[i].
SkeletonRecord Algorithmic(std::initializer_list<int> atoms, int type = 0) {
    SkeletonRecord r;
    r.SkeletonType = static_cast<byte>(type);
    int i = 0;
    for (int a : atoms) {
        ++i;
        r.AtomList[i] = static_cast<byte>(a);
        r.Numberings[1][i] = {static_cast<byte>(a), kNoLetter};
    }
    r.AtomCount = static_cast<byte>(i);
    return r;
}

TEST_F(Locants, LetterCodesAndNumbers) {
    struct { byte in, out; } cases[] = {
        {' ', kNoLetter}, {'a', kLetterA}, {'j', kLetterJ}, {'"', kPrime}, {'A', kPrimedA}, {'D', kPrimedD},
        {'k', 'k'},       {'E', 'E'},      {kLetterA, kLetterA}, {0, 0},
    };
    for (const auto& c : cases) {
        byte b = c.in;
        EXPECT_EQ(LocantLetterCode(b), c.out);
        EXPECT_EQ(b, c.out);
        EXPECT_EQ(LocantLetterCode(b), c.out);  // a second time changes nothing
    }
    LocantText t;
    for (int v : {7, 12, 125, 0}) {
        IntToLocant(v, t);
        EXPECT_EQ(t.str(), std::to_string(v));
    }
    EXPECT_EQ(Loc(12, kNumberLocant), "12");
    EXPECT_EQ(Loc(5, 7), "");  // no such mode
}

TEST_F(Locants, RingLocantOfAnAlgorithmicSystem) {
    Carbons(14);
    SkeletonRecord* list = nullptr;
    AppendSkeletonRecord(list, Algorithmic({1, 2, 3, 4, 5, 6}));
    // Biphenyl: two six-rings, atoms 7..12 and 13, 14 .. in locant order.
    SkeletonRecord bi = Algorithmic({3, 2, 1, 6, 5, 4, 7, 8, 9, 10, 11, 12});
    bi.AssemblyRole = 1;
    bi.ComponentCount = 2;
    AppendSkeletonRecord(list, bi);

    struct { int atom; std::string text; } cases[] = {
        {1, "1"}, {4, "4"},  // the first record holding the atom is used
        {7, "1'"}, {9, "3'"}, {12, "6'"},
        {13, ""},  // an atom in no record has no ring locant
    };
    for (const auto& c : cases) EXPECT_EQ(Loc(c.atom, kRingLocant, list), c.text) << c.atom;
    EXPECT_EQ(St().AbortFlag, 0);

    // An atom of the list that the numbering lacks.
    list->Numberings[1][6].number = 0;
    LocantText t;
    EXPECT_FALSE(itoch(6, kRingLocant, list, t));
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(St().ErrorNumber, kErrLocantTranslation);
    EXPECT_EQ(St().AbortFlag, 1);
    FreeList(list);
}

TEST_F(Locants, RingLocantOfAnAssemblyWithoutComponentCount) {
    Carbons(6);
    SkeletonRecord r = Algorithmic({1, 2, 3, 4, 5, 6});
    r.AssemblyRole = 1;  // no component count: no primes, and no division by it
    EXPECT_EQ(Loc(5, kRingLocant, &r), "5");
    r.ComponentCount = 3;  // a middle member: its position along the assembly
    EXPECT_EQ(Loc(5, kRingLocant, &r), "1''");
    r.ComponentCount = 9;  // more than its atoms
    EXPECT_EQ(Loc(5, kRingLocant, &r), "5");
}

TEST_F(Locants, RingLocantOfADictionarySystem) {
    Naphthalene();
    SkeletonRecord r;
    r.SkeletonType = skeleton_type::kDictionarySystem;
    r.AtomCount = 10;
    const int numbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 4, 8};
    const char letters[] = {0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'a', 'a'};
    for (int i = 1; i <= 10; ++i) {
        r.AtomList[i] = static_cast<byte>(i);
        r.Numberings[1][i] = {static_cast<byte>(numbers[i]), static_cast<byte>(letters[i])};
    }
    EXPECT_EQ(Loc(9, kRingLocant, &r), "4" + Text(kLetterA));
    EXPECT_EQ(r.Numberings[1][9].letter, 'a');  // the record keeps its raw letter
    EXPECT_EQ(Loc(9, kRingLocant, &r), "4" + Text(kLetterA));
    EXPECT_EQ(Loc(2, kRingLocant, &r), "2" + Text(kNoLetter));

    // As the second member of an assembly of two: one prime, and one more at
    // once after the letter when marked atoms B is not empty.
    r.AssemblyRole = 1;
    r.ComponentCount = 2;
    EXPECT_EQ(Loc(8, kRingLocant, &r), "8" + Text(kNoLetter) + "'");
    r.MarkedAtomsB.add(9);
    EXPECT_EQ(Loc(8, kRingLocant, &r), "8" + Text(kNoLetter) + "''");
    EXPECT_EQ(Loc(3, kRingLocant, &r), "3" + Text(kNoLetter));
}

class GroupLocants : public ModelTest {
protected:
    void Add(int code, std::initializer_list<int> atoms, int a1 = 0, int a2 = 0, const char* text = "",
             byte cls = 0) {
        GroupRecord g;
        g.Code = static_cast<byte>(code);
        for (int a : atoms) g.Atoms.push_back(static_cast<byte>(a));
        g.AuxAtom1 = static_cast<byte>(a1);
        g.AuxAtom2 = static_cast<byte>(a2);
        g.Text.assign(text);
        g.ClassLetter = cls;
        AppendGroupRecord(St().GroupList, g);
    }
};

TEST_F(GroupLocants, ItalicElementLocants) {
    Carbons(20);
    Add(group::kCarbazicAcid, {3, 4, 5});  // urea-like: first and second nitrogen
    Add(group::kPhosphorimidicAcid, {6, 7}, 6, 7);
    Add(group::kCarbaldehyde, {8, 9}, 8, 9);
    Add(group::kThiohydroxylamine, {10, 11}, 10, 11);
    Add(group::kSelenohydroxylamine, {12, 13}, 12, 13);
    Add(group::kTellurohydroxylamine, {14, 15}, 14, 15);
    struct { int atom; std::string text; } cases[] = {
        {0, "+"},  {3, "/"},  {4, "/'"},              {5, "+"},                {6, "/"},  {7, Text(kItalicP)},
        {9, "="},  {11, "^"}, {13, Text(kItalicSe)}, {15, Text(kItalicTe)}, {14, "/"}, {20, "+"},
    };
    for (const auto& c : cases) EXPECT_EQ(Loc(c.atom, kGroupLocant), c.text) << c.atom;
}

TEST_F(GroupLocants, SiliconChains) {
    Carbons(12);
    Add(group::kMultiCentreHydride, {1, 2, 3}, 1, 3, "disiloxane%");
    Add(group::kAlcohol, {4, 5, 6}, 4, 6, "silanol%");
    Add(group::kMultiCentreHydride, {7, 8, 9}, 7, 9, "\x15" "x");  // a code byte 21..29 in front
    Add(group::kMultiCentreHydride, {10, 11, 12}, 10, 12, "silanediamine%diaminosilanyl");
    struct { int atom; std::string text; } cases[] = {
        {1, "1"}, {3, "3"}, {2, "2"}, {4, "1"}, {6, "2"}, {5, "2"},
        {9, "3"}, {10, "/"}, {12, "/'"}, {11, "`"},
    };
    for (const auto& c : cases) EXPECT_EQ(Loc(c.atom, kGroupLocant), c.text) << c.atom;
}

TEST_F(GroupLocants, NitrogenPairsByTheirOutsideBonds) {
    // Group 1: atoms 1 (A1), 2 (A2); 1 bonded to 5, 2 to 6 outside: k = 2.
    // Group 2: atoms 3 (A1), 4 (A2); only 4=7 (double) outside: k = 1.
    // Group 3 (code 148): atoms 8 (A1), 9 (A2); 9-10 single outside: k = 1.
    Carbons(11);
    Bond(1, 2);
    Bond(1, 5);
    Bond(2, 6);
    Bond(3, 4);
    Bond(4, 7, 2);
    Bond(8, 9);
    Bond(9, 10);
    Add(group::kCarboximidicAcid, {1, 2}, 1, 2);
    Add(group::kLastWholeNitrogenAcid, {3, 4}, 3, 4);
    Add(group::kCarboxamidine, {8, 9}, 8, 9);
    Add(group::kHydrazineOther, {11}, 0, 11);  // nothing bonded outside: k = 0
    struct { int atom; std::string text; } cases[] = {
        {1, "/"}, {2, "/'"}, {3, "/"}, {4, "+"}, {8, "?"}, {9, "?'"}, {11, "+"},
    };
    for (const auto& c : cases) EXPECT_EQ(Loc(c.atom, kGroupLocant), c.text) << c.atom;
}

TEST_F(GroupLocants, HydrazineLikePositions) {
    Carbons(9);
    Add(group::kIsotellurourea, {1, 2, 3});
    Add(group::kGuanidine, {4, 5, 6});
    Add(group::kIsothiourea, {7, 8, 9}, 0, 0, "", group::kClassOrderedEnds);
    struct { int atom; std::string text; } cases[] = {
        {1, "1"}, {3, "3"}, {4, "/"}, {6, "/''"}, {7, "/"}, {8, "/"}, {9, "/'"},
    };
    for (const auto& c : cases) EXPECT_EQ(Loc(c.atom, kGroupLocant), c.text) << c.atom;
}

TEST_F(GroupLocants, FirstGroupThatGivesALocantWins) {
    Carbons(4);
    Add(group::kThiocarbazicAcid, {3, 1});  // gives "/'" to 1
    Add(group::kCarbazicAcid, {1, 2});  // would give "/"
    EXPECT_EQ(Loc(1, kGroupLocant), "/'");
    Add(group::kCarboxylicAcid, {4});  // a code without a rule
    EXPECT_EQ(Loc(4, kGroupLocant), "+");
}

TEST_F(Locants, SortLocantStrings) {
    const std::string lambda5 = "1" + Text(kLambda) + Text(kSuperCodeOpen) + "5" + Text(kSuperCodeClose);
    struct { std::vector<std::string> in, out; } cases[] = {
        {{"10", "2", "1"}, {"1", "2", "10"}},
        // Compared right-aligned: a longer text sorts after every shorter one,
        // so "4a" comes after "5" and after "10" ... names rely on this order.
        {{"4" + Text(kLetterA), "5", "10"}, {"5", "10", "4" + Text(kLetterA)}},
        {{"2'", "3", "1"}, {"1", "3", "2'"}},
        // With a lambda locant the others are lined up on its digits.
        {{"2", lambda5}, {lambda5, "2"}},
        {{"3", "1"}, {"1", "3"}},
        {{"7"}, {"7"}},
    };
    for (const auto& c : cases) {
        std::vector<LocantText> v(c.in.size() + 1);
        for (std::size_t i = 0; i < c.in.size(); ++i) v[i + 1].assign(c.in[i]);
        SortLocantStrings(v.data(), static_cast<int>(c.in.size()));
        std::vector<std::string> got;
        for (std::size_t i = 1; i < v.size(); ++i) got.push_back(v[i].str());
        EXPECT_EQ(got, c.out);
    }
}

TEST_F(Locants, SortLocantsByPrimes) {
    struct { std::vector<std::string> in, out; } cases[] = {
        {{"/", "2"}, {"2", "/" + Text(kNoLetter)}},
        {{"3'", "2", "1"}, {"1", "2", "3'"}},
        {{"2" + Text(kPrime), "10", "1%", "4"}, {"4", "10", "1%", "2" + Text(kPrime)}},
        {{"?", "/'", "1"}, {"1", "?" + Text(kNoLetter), "/" + Text(kNoLetter) + "'"}},
    };
    for (const auto& c : cases) {
        std::vector<LocantText> v(c.in.size() + 1);
        for (std::size_t i = 0; i < c.in.size(); ++i) v[i + 1].assign(c.in[i]);
        SortLocantsByPrimes(v.data(), static_cast<int>(c.in.size()));
        std::vector<std::string> got;
        for (std::size_t i = 1; i < v.size(); ++i) got.push_back(v[i].str());
        EXPECT_EQ(got, c.out);
    }
}

TEST_F(Locants, StoreNumberings) {
    SkeletonRecord r;
    r.AtomCount = 3;
    r.Numberings[4][1] = {9, 9};
    CandidateArray cands;
    cands[1].assign(std::string{1, 2, 3});
    cands[2].assign(std::string{2, 3, 1});
    cands[3].assign(std::string{3, 1, 2});
    StoreNumberings(r, cands, kNoLetter);
    EXPECT_EQ(r.Numberings[1][1].number, 1);
    EXPECT_EQ(r.Numberings[2][1].number, 2);
    EXPECT_EQ(r.Numberings[3][3].number, 2);
    EXPECT_EQ(r.Numberings[3][3].letter, kNoLetter);
    EXPECT_EQ(r.Numberings[4][1].number, 9);  // left as it was
    EXPECT_EQ(r.Numberings[1][4].number, 0);  // beyond the atom count

    for (int k = 1; k <= 44; ++k) cands[k].assign(std::string{static_cast<char>(k), 1, 1});
    StoreNumberings(r, cands, kNumberingPrime);
    EXPECT_EQ(r.Numberings[27][1].number, 27);  // 26 more at most
    EXPECT_EQ(r.Numberings[27][2].letter, kNumberingPrime);
}

}  // namespace
