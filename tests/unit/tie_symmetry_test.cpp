// The classes of atoms that a swap of equal branches maps onto one another,
// and ties whose candidates are equal by them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lexorin/model/atom_codes.h"
#include "lexorin/model/tie_symmetry.h"
#include "model_fixture.h"

namespace {

using lexorin_test::ModelTest;

class TieSymmetryTest : public ModelTest {
protected:
    // Every atom plain: no charge, hydrogen count or stereo left by an
    // earlier test of the thread.
    void SetUp() override {
        ModelTest::SetUp();
        auto& s = lexorin::St();
        for (int i = 0; i <= lexorin::kMaxAtoms; ++i) {
            s.AtomCharge[i] = 0;
            s.AtomHCount[i] = 0;
            s.AtomCipCode[i] = 0;
            s.AtomStereoUnits[i] = 0;
        }
    }

    // The atoms (1-based) grouped by class: "1|2,3,4|5" lists each class of
    // more than one atom, in the order of its first atom.
    static std::string Shared() {
        int cls[lexorin::kMaxAtoms + 1];
        lexorin::BranchClasses(cls);
        const int n = lexorin::ModelAtoms();
        std::string out;
        std::set<int> done;
        for (int a = 1; a <= n; ++a) {
            if (done.count(cls[a])) continue;
            done.insert(cls[a]);
            std::vector<int> members;
            for (int b = a; b <= n; ++b)
                if (cls[b] == cls[a]) members.push_back(b);
            if (members.size() < 2) continue;
            if (!out.empty()) out += '|';
            for (std::size_t i = 0; i < members.size(); ++i) out += (i ? "," : "") + std::to_string(members[i]);
        }
        return out;
    }
};

TEST_F(TieSymmetryTest, EqualBranchesShareTheirClassesAndNothingElseDoes) {
    struct Case {
        const char* what;
        int atoms;
        std::vector<std::pair<int, int>> bonds;
        std::string shared;
    };
    const std::vector<Case> cases = {
        // Benzene 1..6, the tert-butyl carbon 7 on atom 1, its methyls 8..10:
        // the ring is no branch, its mirror atoms stay apart.
        {"tert-butylbenzene", 10, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {1, 7}, {7, 8}, {7, 9}, {7, 10}},
         "8,9,10"},
        // 2,2,4,4-tetramethylpentane, 3 the middle: both tert-butyl groups
        // and all six methyls are equal.
        {"tetramethylpentane", 9, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {2, 6}, {2, 7}, {4, 8}, {4, 9}},
         "1,5,6,7,8,9|2,4"},
        // Di-tert-butyl peroxide: the middle is the O-O bond, its two sides
        // equal.
        {"di-tert-butyl peroxide", 10,
         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {5, 7}, {2, 8}, {2, 9}, {5, 10}},
         "1,6,7,8,9,10|2,5|3,4"},
        // Isobutane with a chlorine on one methyl (1-chloro-2-methylpropane):
        // only the two plain methyls are equal.
        {"1-chloro-2-methyl-propane", 5, {{1, 2}, {2, 3}, {2, 4}, {1, 5}}, "3,4"},
        // Pentane: the two ends and the two next atoms are equal, the middle
        // alone.
        {"pentane", 5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, "1,5|2,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Carbons(c.atoms);
        if (std::string(c.what) == "di-tert-butyl peroxide") {
            lexorin::St().AtomElement[3] = 8;
            lexorin::St().AtomElement[4] = 8;
        }
        if (std::string(c.what) == "1-chloro-2-methyl-propane") lexorin::St().AtomElement[5] = 17;
        for (auto [a, b] : c.bonds) Bond(a, b);
        EXPECT_EQ(Shared(), c.shared);
        lexorin::FreeNamingData();
        lexorin::ResetNamingState();
    }
}

TEST_F(TieSymmetryTest, BranchesThatDifferInStereoOrChargeAreNotEqual) {
    // 3-methyl-pentane's two ethyl arms on atom 3, then with a descriptor
    // on one arm's atom, then with a charge on one end.
    auto ethyls = [&] {
        Carbons(6);
        Bond(1, 2);
        Bond(2, 3);
        Bond(3, 4);
        Bond(4, 5);
        Bond(3, 6);
    };
    ethyls();
    EXPECT_EQ(Shared(), "1,5|2,4");
    lexorin::St().AtomCipCode[2] = lexorin::stereo::kCipR;
    EXPECT_EQ(Shared(), "");
    lexorin::St().AtomCipCode[4] = lexorin::stereo::kCipR;
    EXPECT_EQ(Shared(), "1,5|2,4");
    lexorin::St().AtomCipCode[4] = lexorin::stereo::kCipS;
    EXPECT_EQ(Shared(), "");
    lexorin::St().AtomCipCode[2] = lexorin::St().AtomCipCode[4] = 0;
    lexorin::St().AtomCharge[5] = 1;
    EXPECT_EQ(Shared(), "");
    lexorin::St().AtomCharge[5] = 0;
}

TEST_F(TieSymmetryTest, ATieReportsOneCandidatePerClass) {
    struct Case {
        std::vector<int> sameAs;  // [1..count]
        int forced;
        int reported;  // candidates the tie reports (0: no tie)
        int taken;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1}, 2, 0, 1},        // the three methyls of a tert-butyl group
        {{1, 1, 3, 3}, 0, 2, 1},     // two classes, the first taken
        {{1, 1, 3, 3}, 2, 2, 3},     // the second class: its first candidate
        {{1, 2, 2, 1, 5}, 3, 3, 5},  // three classes, the third one's first
        {{1, 2, 3}, 3, 3, 3},        // no two candidates equal
    };
    for (const Case& c : cases) {
        lexorin::St().Tie = lexorin::TieChoice{};
        lexorin::St().Tie.forced[0] = c.forced;
        std::vector<int> sameAs{0};
        sameAs.insert(sameAs.end(), c.sameAs.begin(), c.sameAs.end());
        const int count = static_cast<int>(c.sameAs.size());
        EXPECT_EQ(lexorin::TakeTieCandidateOfClasses(lexorin::TieKind::kSubstituentChains, count, sameAs.data()), c.taken);
        EXPECT_EQ(lexorin::St().Tie.seen, c.reported ? 1 : 0);
        EXPECT_EQ(lexorin::St().Tie.count[0], c.reported);
    }
}

TEST_F(TieSymmetryTest, ChainsOfOneClassPositionByPositionAreOneCandidate) {
    // 2,2-dimethyl-butane with its chains from atom 2 (1..4 the main chain,
    // 5 and 6 the other methyls on atom 2): the chains 2-1, 2-5 and 2-6 are
    // one candidate, 2-3-4 another length.
    Carbons(6);
    Path({1, 2, 3, 4});
    Bond(2, 5);
    Bond(2, 6);
    const std::vector<std::vector<int>> chains = {{2, 1}, {2, 5}, {2, 6}};
    lexorin::St().Tie = lexorin::TieChoice{};
    const int k = lexorin::TakeTieCandidateBySymmetry(
        lexorin::TieKind::kSubstituentChains, 3, [&](int j) { return static_cast<int>(chains[j - 1].size()); },
        [&](int j, int i) { return chains[j - 1][i - 1]; });
    EXPECT_EQ(k, 1);
    EXPECT_EQ(lexorin::St().Tie.seen, 0);
    // 3-methyl-pentane seen from atom 3: the ethyl arms 3-2-1 and 3-4-5 are
    // equal, the methyl 3-6 is another length; with a descriptor on atom 2
    // the arms differ and the tie stands.
    lexorin::FreeNamingData();
    lexorin::ResetNamingState();
    Carbons(6);
    Path({1, 2, 3, 4, 5});
    Bond(3, 6);
    const std::vector<std::vector<int>> arms = {{3, 2, 1}, {3, 4, 5}};
    auto take = [&] {
        lexorin::St().Tie = lexorin::TieChoice{};
        return lexorin::TakeTieCandidateBySymmetry(
            lexorin::TieKind::kSubstituentChains, 2, [&](int j) { return static_cast<int>(arms[j - 1].size()); },
            [&](int j, int i) { return arms[j - 1][i - 1]; });
    };
    EXPECT_EQ(take(), 1);
    EXPECT_EQ(lexorin::St().Tie.seen, 0);
    lexorin::St().AtomCipCode[2] = lexorin::stereo::kCipR;
    EXPECT_EQ(take(), 1);
    EXPECT_EQ(lexorin::St().Tie.seen, 1);
    EXPECT_EQ(lexorin::St().Tie.count[0], 2);
}

}  // namespace
