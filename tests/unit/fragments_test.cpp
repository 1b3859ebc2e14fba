// Free-valence endings, substituent ring names, ene/yne parts, replacement
// prefixes and the removal of ring-name markers.
#include "lexorin/model/fragments.h"

#include "lexorin/model/errors.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/elements.h"
#include "model_fixture.h"

namespace {

using namespace lexorin;
using namespace lexorin::element;
using lexorin::marker::Text;
using lexorin_test::ModelTest;

// Cyclohexane builds six carbons in a closed ring. It also builds a record whose first numbering
// gives each atom its own index as its locant. The record is appended to St().SkeletonList, where
// the locant lookups of AppendLocantYl find it.
class Fragments : public ModelTest {
protected:
    // A cyclohexane record numbered 1..6 on the skeleton list.
    void Cyclohexane() {
        Carbons(6);
        Path({1, 2, 3, 4, 5, 6}, true);
        SkeletonRecord r;
        r.AtomCount = 6;
        for (int i = 1; i <= 6; ++i) {
            r.AtomList[i] = static_cast<byte>(i);
            r.Numberings[1][i].number = static_cast<byte>(i);
        }
        AppendSkeletonRecord(St().SkeletonList, r);
    }
};

// Valences 1 to 3 append "yl", "ylidene" and "ylidyne"; valences 0 and 4 leave the name unchanged.
TEST_F(Fragments, YlEndings) {
    struct { int valence; const char* out; } cases[] = {
        {0, "x"}, {1, "xyl"}, {2, "xylidene"}, {3, "xylidyne"}, {4, "x"},
    };
    for (const auto& c : cases) {
        RingName n("x");
        AppendYlEnding(c.valence, n);
        EXPECT_EQ(n.str(), c.out);
    }
}

// The stem's final 'e' is dropped before the locant. For an ylidene, a double-bond code of 10
// cites Z and 18 cites E, and the code then becomes ten times larger (10 becomes 100, 18 becomes
// 180) to mark it as cited. A code of 100 is not cited again. A trailing capital E is kept as a
// lowercase 'e'.
TEST_F(Fragments, LocantYl) {
    Cyclohexane();
    const std::string z = Text(marker::kPlaceholderZ), e = Text(marker::kPlaceholderE);
    struct { const char* stem; int valence, atom, dbCode; std::string out; int codeAfter; } cases[] = {
        {"cyclohexane", 1, 1, 0, "cyclohexan-1-yl", 0},
        {"cyclohexane", 2, 2, 10, "cyclohexan-(2" + z + ")-ylidene", 100},
        {"cyclohexane", 2, 3, 18, "cyclohexan-(3" + e + ")-ylidene", 180},
        {"cyclohexane", 1, 4, 10, "cyclohexan-4-yl", 10},  // only an ylidene cites the descriptor
        {"cyclohexane", 2, 5, 100, "cyclohexan-5-ylidene", 100},  // already cited
        {"benzene", 1, 1, 0, "benzen-1-yl", 0},
        {"cyclohexE", 1, 6, 0, "cyclohexe-6-yl", 0},  // a capital E keeps its e
        {"cyclohexEe", 3, 6, 0, "cyclohexe-6-ylidyne", 0},
    };
    for (const auto& c : cases) {
        St().AtomDoubleBondCode[c.atom] = static_cast<byte>(c.dbCode);
        RingName stem(c.stem);
        AppendLocantYl(stem, c.valence, c.atom);
        EXPECT_EQ(stem.str(), c.out);
        EXPECT_EQ(St().AtomDoubleBondCode[c.atom], c.codeAfter);
        St().AtomDoubleBondCode[c.atom] = 0;
    }
    EXPECT_EQ(St().AbortFlag, 0);

    // When atom 6 has no number in the record, the stem is left untouched and
    // kErrLocantTranslation is set.
    St().SkeletonList->Numberings[1][6].number = 0;  // no locant for atom 6
    RingName stem("cyclohexane");
    AppendLocantYl(stem, 1, 6);
    EXPECT_EQ(stem.str(), "cyclohexane");
    EXPECT_EQ(St().ErrorNumber, kErrLocantTranslation);
}

// The bond string is indexed from 1 around the ring, and counts tallies orders 1 to 3. For order
// 2, the double-bond locants are wrapped in '%'; for order 3, the triple-bond locants are wrapped
// in '!'. A single "ene" or "yne" drops the stem's final 'a'. A bond at the last position closes
// the ring and is cited by the ring size, for example 6.
TEST_F(Fragments, EneYne) {
    auto bonds = [](std::initializer_list<int> v) {
        PString<44> b;
        for (int x : v) b.push_back(static_cast<byte>(x));
        return b;
    };
    struct { const char* stem; PString<44> bonds; int order; const char* mark; const char* out; } cases[] = {
        {"cyclohexa", bonds({2, 1, 2, 1, 1, 1}), 2, "", "cyclohexa-%1,3%-diene"},
        {"cyclohexa", bonds({2, 1, 1, 1, 1, 1}), 2, "", "cyclohex-%1%-ene"},
        {"cycloocta", bonds({1, 3, 1, 1, 1, 1, 1, 1}), 3, "", "cyclooct-!2!-yne"},
        {"cyclohexa", bonds({1, 2, 1, 1, 1, 2}), 2, "'", "cyclohexa-%2',6'%-diene"},  // closing bond: the ring size
        {"cyclodeca", bonds({2, 1, 2, 1, 2, 1, 3, 1, 1, 1}), 2, "", "cyclodeca-%1,3,5%-triene"},
    };
    for (const auto& c : cases) {
        byte counts[4] = {};
        for (std::size_t i = 1; i <= c.bonds.size(); ++i)
            if (c.bonds[i] >= 1 && c.bonds[i] <= 3) ++counts[c.bonds[i]];
        RingName n(c.stem);
        AppendEneYne(counts, n, c.bonds, c.mark, c.order);
        EXPECT_EQ(n.str(), c.out);
    }
}

// Locants are grouped by element and cited oxa, thia, aza. The prefix text opens with the
// ring-name flag and '#'.
TEST_F(Fragments, ReplacementPrefixes) {
    // Positions 1 O, 2 N, 3 O, 4 C, 5 N, 6 S.
    Atoms({kOxygen, kNitrogen, kOxygen, kCarbon, kNitrogen, kSulfur});
    PString<44> ring;
    ring.assign(std::string{1, 2, 3, 4, 5, 6});
    SkeletonRecord r;
    r.Name1.assign("cyclohexane");
    BuildReplacementPrefixes(r, ring, 0);
    EXPECT_EQ(r.Name1.str(), Text(marker::kFlagRingName) + "#1,3-dioxa-6-thia-2,5-diaza-cyclohexane");

    // With CationCentre set to 2 and the final argument 1, that nitrogen is cited as "azonia"
    // apart from the other "aza". The leading flag byte is then '&'.
    St().CationCentre = 2;  // the charged centre is cited apart
    r.Name1.assign("cyclohexane");
    BuildReplacementPrefixes(r, ring, 1);
    EXPECT_EQ(r.Name1.str(), "&#1,3-dioxa-6-thia-5-aza-2-azonia-cyclohexane");

    St().CationCentre = 0;
    // A valence of 4 on the sulfur adds lambda with a superscript 4 after its locant, and the
    // prime mark follows every locant.
    St().AtomValence[6] = 4;  // lambda superscript
    St().PrimeMark.assign("'");
    r.Name1.assign("x");
    BuildReplacementPrefixes(r, ring, 0);
    EXPECT_EQ(r.Name1.str(), Text(marker::kFlagRingName) + "#1',3'-dioxa-6'" + Text(marker::kLambda) +
                                 Text(marker::kSuperCodeOpen) + "4" + Text(marker::kSuperCodeClose) +
                                 "-thia-2',5'-diaza-x");
}

// With no heteroatoms, only the flag byte and '#' are put in front of the name.
TEST_F(Fragments, ReplacementPrefixesWithoutHeteroatoms) {
    Carbons(3);
    PString<44> ring;
    ring.assign(std::string{1, 2, 3});
    SkeletonRecord r;
    r.Name1.assign("cyclopropane");
    BuildReplacementPrefixes(r, ring, 0);
    EXPECT_EQ(r.Name1.str(), Text(marker::kFlagRingName) + "#cyclopropane");
}

TEST_F(Fragments, OverlongNamesFailInsteadOfBeingCut) {
    // 40 oxygen positions with lambda texts give more than the 120 characters
    // the prefix text may hold.
    St().AtomCount = 40;
    for (int i = 1; i <= 40; ++i) {
        St().AtomElement[i] = kSulfur;
        St().AtomValence[i] = 6;
    }
    AllocateBondMatrix();
    PString<44> ring;
    for (int i = 1; i <= 40; ++i) ring.push_back(static_cast<byte>(i));
    SkeletonRecord r;
    r.Name1.assign("x");
    BuildReplacementPrefixes(r, ring, 0);
    EXPECT_EQ(St().ErrorNumber, kErrTextTooLong);
    EXPECT_EQ(r.Name1.str(), "x");

    // The failure state is cleared so that each later overlong append is judged on its own.
    St().AbortFlag = 0;
    St().ErrorNumber = 0;
    RingName n;
    // Adding "ylidene" to 198 characters exceeds the limit.
    n.assign(std::string(198, 'a'));
    AppendYlEnding(2, n);
    EXPECT_EQ(St().ErrorNumber, kErrTextTooLong);

    St().AbortFlag = 0;
    St().ErrorNumber = 0;
    n.assign(std::string(195, 'a'));
    byte counts[4] = {0, 0, 2, 0};
    PString<44> bonds;
    bonds.assign(std::string{2, 1, 2, 1});
    AppendEneYne(counts, n, bonds, "", 2);
    EXPECT_EQ(St().ErrorNumber, kErrTextTooLong);
    EXPECT_EQ(n.size(), 195u);  // left as it was
}

// StripMarkup removes every '#', '%', '!' and '&', wherever they stand, and leaves the rest of the
// text in order.
TEST_F(Fragments, StripMarkup) {
    struct { const char* in; const char* out; } cases[] = {
        {"#1,3-dioxa-cyclohexa-%1,3%-diene", "1,3-dioxa-cyclohexa-1,3-diene"},
        {"cyclooct-!2!-yne", "cyclooct-2-yne"},
        {"&#%%!!", ""},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        RingName n(c.in);
        StripMarkup(n);
        EXPECT_EQ(n.str(), c.out);
    }
}

}  // namespace
