// The stereo library: descriptor vocabulary and lists, CIP ranking, work
// molecule, 2D perception, error list, and R/S and Z/E answers of drawn
// structures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/state.h"
#include "list_log.h"
#include "molfile_builder.h"
#include "tarvel/cip/cip.h"
#include "tarvel/ct/ct.h"
#include "tarvel/exchange.h"
#include "tarvel/log/log.h"
#include "tarvel/stereo/descriptors.h"
#include "tarvel/stereo/errors.h"
#include "tarvel/stereo/perceive.h"
#include "tarvel/stereo/stereo.h"
#include "tarvel/stereo/stereo2d.h"
#include "tarvel/stereo/work.h"
#include "tarvel/tarvel.h"

using namespace tarvel;

namespace {

struct Reply {
    int result;
    std::string text;
};

Reply Ask(const std::string& request) {
    std::vector<char> buf(request.begin(), request.end());
    buf.resize(std::max<std::size_t>(buf.size() + 1, 62000), '\0');
    int r = AssignCip(buf.data(), static_cast<int>(buf.size()), nullptr);
    return {r, std::string(buf.data())};
}

// "2R 3E 4E" from an answer: R/S per atom, Z/E on both atoms of a bond.
std::string Labels(const std::string& answer) {
    std::istringstream in(answer);
    int n = 0;
    in >> n;
    std::map<int, char> out;
    for (int i = 1; i <= n; ++i) {
        int z, rs, zero;
        in >> z >> rs >> zero;
        if (rs) out[i] = rs == -1 ? 'R' : 'S';
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            int v;
            in >> v;
            if (v == 10 || v == 18) out[i] = out[j] = v == 10 ? 'Z' : 'E';
        }
    std::string s;
    for (const auto& [atom, label] : out) s += (s.empty() ? "" : " ") + std::to_string(atom) + label;
    return s;
}

// A request of atoms (x, y, atomic number) and matrix cells.
std::string Request(const std::vector<std::tuple<int, int, int>>& atoms, const std::vector<std::vector<int>>& rows,
                    const char* countSuffix = "") {
    std::string r = std::to_string(atoms.size()) + countSuffix + "\r\n";
    for (const auto& [x, y, z] : atoms) r += std::to_string(x) + " " + std::to_string(y) + " 0 " + std::to_string(z) + " 0 0 0\r\n";
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j) r += (j ? " " : "") + std::to_string(row[j]);
        r += "\r\n";
    }
    return r;
}

// The examples of a stereocentre and of but-2-ene, drawn as the naming
// library sends them (coordinates in units of 0.0001).
std::string CHFClBr(bool swapClBr, int fCell = 9) {
    int clx = swapClBr ? -8660 : 8660;
    return Request({{0, 0, 6}, {0, 10000, 9}, {clx, -5000, 17}, {-clx, -5000, 35}, {0, -10000, 1}},
                   {{0, fCell, 1, 1, 1}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}});
}

std::string Butene(bool trans) {
    return Request({{-15000, 8660, 6}, {-7500, 0, 6}, {7500, 0, 6}, {15000, trans ? -8660 : 8660, 6}},
                   {{0, 1, 0, 0}, {1, 0, 2, 0}, {0, 2, 0, 1}, {0, 0, 1, 0}});
}

// Reads a request into ct and prepares it as AssignCip does before the
// stereo driver.
void Prepare(CT& ct, const std::string& request) {
    ct.ct_Construct(40, 40, 50, 100, 0);
    int n = 0;
    ASSERT_EQ(ReadRequest(ct, request.c_str(), request.size(), &n), 0);
    int parts = 0, first[200], index[200];
    ASSERT_EQ(ct.ct_Split(0, 1, &parts, 200, first, index), 0);
    char empty[1] = {0};
    for (int f = 0; f < ct.FragCount(); ++f) {
        CtFrag fr;
        ct_InitFrag(fr, nullptr, empty, nullptr);
        ct.ct_SetFrag(f, &fr);
        for (int j = 1; j <= ct.AtomCount(f); ++j) {
            CtAtom a;
            ct_InitAtom(a, nullptr);
            a.VA = 0;
            ct.ct_SetAtom(f, j, &a);
        }
    }
    ASSERT_GE(ct.ct_CheckValences(1), 0);
}

int RankAtCentre(CT& ct, int centre, int ligand) {
    CtBond b;
    ct_InitBond(b, nullptr);
    EXPECT_EQ(ct.ct_GetBond(0, centre, ligand, &b, 0), 0);
    return centre < ligand ? b.RKm : b.RKp;
}

std::string AtomDesc(CT& ct, int f, int j) {
    char desc[kDescTextLimit + 1];
    CtAtom a;
    ct_InitAtom(a, desc);
    EXPECT_EQ(ct.ct_GetAtom(f, j, &a, kDescTextLimit), 0);
    return desc;
}

// ---- descriptor vocabulary and lists ---------------------------------------

TEST(StereoVocabulary, CodesAndNames) {
    std::vector<int> codes;
    EXPECT_EQ(ParseDescList("R,S", &codes), 1);
    EXPECT_EQ(codes, (std::vector<int>{1, 2}));
    char buf[64];
    EXPECT_EQ(FormatDescList(&codes, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "R,S");
    EXPECT_EQ(ParseDescList("ST49", &codes), 1);
    EXPECT_EQ(codes, std::vector<int>{49});
    EXPECT_EQ(FormatDescList(&codes, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "RAC");
    EXPECT_EQ(ParseDescList("RAC,foo,rel", &codes), 1);
    EXPECT_EQ(codes, (std::vector<int>{49, 46}));
    codes = {104, 103};
    FormatDescList(&codes, buf, sizeof buf);
    EXPECT_STREQ(buf, "TB-5,SP-5");
    EXPECT_EQ(ParseDescList("", &codes), 0);
    EXPECT_EQ(ParseDescList("foo,,bar", &codes), 0);
    EXPECT_EQ(FormatDescList(nullptr, buf, sizeof buf), 0);
    EXPECT_EQ(DescCode(DescNameIndex("PLUS")), 50);
    EXPECT_STREQ(DescName(DescCodeIndex(0)), "22E");
    EXPECT_EQ(DescCode(84), -1);
    EXPECT_EQ(DescName(-1), nullptr);
}

TEST(StereoVocabulary, ListsStayBounded) {
    // Twenty known items are collected, a twenty-first is refused.
    std::string twenty, more;
    for (int i = 0; i < 20; ++i) twenty += (i ? "," : "") + std::string("R");
    more = twenty + ",S";
    std::vector<int> codes;
    EXPECT_EQ(ParseDescList(twenty.c_str(), &codes), 1);
    EXPECT_EQ(codes.size(), 20u);
    EXPECT_EQ(ParseDescList(more.c_str(), &codes), kDescListTooLong);
    EXPECT_TRUE(codes.empty());
    // Formatting stops before the buffer's end.
    codes = {47, 47, 47};
    char small[10];
    std::memset(small, '#', sizeof small);
    FormatDescList(&codes, small, 10);
    EXPECT_STREQ(small, "meso,meso");
    // Appending counts the comma: a list that would pass the limit by it
    // is refused, with the list unchanged.
    char list[8] = "A-,B+";
    EXPECT_EQ(AppendListItem(list, "Z", 7), 0);
    EXPECT_STREQ(list, "A-,B+,Z");
    EXPECT_EQ(AppendListItem(list, "E", 7), 1);
    EXPECT_STREQ(list, "A-,B+,Z");
    char empty[2] = "";
    EXPECT_EQ(AppendListItem(empty, "E", 1), 0);
    EXPECT_STREQ(empty, "E");
    EXPECT_EQ(AppendListItem(nullptr, "E", 1), 1);
}

TEST(StereoVocabulary, ListItems) {
    char list[40] = "R,RS,S:rel,R";
    EXPECT_EQ(HasListItem(list, "S"), 1) << "an item followed by ':'";
    EXPECT_EQ(HasListItem(list, "RS"), 1);
    EXPECT_EQ(HasListItem(list, "rel"), 0);
    RemoveListItem(list, "R");
    EXPECT_STREQ(list, "RS,S:rel");
    char only[4] = "E";
    RemoveListItem(only, "E");
    EXPECT_STREQ(only, "");
    char marks[20] = "U-,A+,U-";
    RemoveListItem(marks, "U-");
    EXPECT_STREQ(marks, "A+");
    EXPECT_EQ(InvertParity(1), 2);
    EXPECT_EQ(InvertParity(4), 3);
    EXPECT_EQ(InvertParity(99), 0);
}

// ---- CIP ranking -------------------------------------------------------------

TEST(CipRanking, RootSphere) {
    CT ct;
    Prepare(ct, CHFClBr(false));
    ASSERT_EQ(AssignCipDescriptors(ct, 0, nullptr), 0);
    EXPECT_EQ(RankAtCentre(ct, 1, 4), 1);  // Br
    EXPECT_EQ(RankAtCentre(ct, 1, 3), 2);  // Cl
    EXPECT_EQ(RankAtCentre(ct, 1, 2), 3);  // F
    EXPECT_EQ(RankAtCentre(ct, 1, 5), 4);  // H
    EXPECT_EQ(AtomMass("C", 0), 25);
    EXPECT_EQ(AtomMass("Cl", 0), 71);
    EXPECT_EQ(AtomMass("C", 12), 24);
    EXPECT_EQ(AtomMass("C", 13), 26);
    EXPECT_EQ(AtomMass("Unq", 0), 1);
    EXPECT_EQ(AtomMass("H", 0), 3);
    EXPECT_EQ(AtomMass("H", 2), 4);
}

TEST(CipRanking, ExplorationAndTies) {
    // 3-methylpentan-3-ol drawn flat: two ethyl ligands stay tied, and with
    // HC + ligands = 4 the centre gets no ranks.
    CT ct;
    Prepare(ct, Request({{0, 0, 6}, {10000, 0, 6}, {20000, 0, 6}, {-10000, 0, 6}, {-20000, 0, 6}, {0, 10000, 8},
                         {0, -10000, 6}},
                        {{0, 1, 0, 1, 0, 1, 1}, {1, 0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0},
                         {0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}}));
    ASSERT_EQ(AssignCipDescriptors(ct, 0, nullptr), 0);
    EXPECT_EQ(RankAtCentre(ct, 1, 2), 0);
    EXPECT_EQ(RankAtCentre(ct, 1, 6), 0);

    // Lactaldehyde-like centre C(H)(CH3)(CHO)(CH(OH)C): the carbonyl carbon
    // (O, O, H) outranks the carbinol carbon (O, C, H) only by its duplicate.
    CT c2;
    Prepare(c2, Request({{0, 0, 6}, {10000, 0, 6}, {15000, 8660, 8}, {-10000, 0, 6}, {-15000, 8660, 8},
                         {-15000, -8660, 6}, {0, -10000, 6}},
                        {{0, 1, 0, 1, 0, 0, 1}, {1, 0, 2, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 1, 0},
                         {0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}}));
    ASSERT_EQ(AssignCipDescriptors(c2, 0, nullptr), 0);
    EXPECT_EQ(RankAtCentre(c2, 1, 2), 1);
    EXPECT_EQ(RankAtCentre(c2, 1, 4), 2);
    EXPECT_EQ(RankAtCentre(c2, 1, 7), 3);
}

TEST(CipRanking, DeuteriumOutranksProtium) {
    CT ct;
    Prepare(ct, Request({{0, 0, 6}, {10000, 0, 1}, {-10000, 0, 1}, {0, 10000, 8}, {0, -10000, 6}},
                        {{0, 1, 1, 1, 1}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}));
    CtAtom d;
    ct_InitAtom(d, nullptr);
    d.MASS = 2;
    ASSERT_EQ(ct.ct_SetAtom(0, 2, &d), 0);
    ASSERT_EQ(AssignCipDescriptors(ct, 0, nullptr), 0);
    EXPECT_EQ(RankAtCentre(ct, 1, 4), 1);
    EXPECT_EQ(RankAtCentre(ct, 1, 5), 2);
    EXPECT_EQ(RankAtCentre(ct, 1, 2), 3);
    EXPECT_EQ(RankAtCentre(ct, 1, 3), 4);
}

TEST(CipRanking, TwinHydrogenAtomsOfAThreeLigandAtomTieBehindTheThird) {
    // Ethylamine and ethene drawn with the hydrogen atoms of N (atom 1) or
    // of =CH2 (atom 1): the two hydrogen atoms tie behind the carbon, as the
    // full ranking of a traced request ranks them; a deuterium breaks the
    // tie.
    const std::string amine = Request({{0, 0, 7}, {10000, 0, 6}, {-5000, 8660, 1}, {-5000, -8660, 1}, {20000, 0, 6}},
                                      {{0, 1, 1, 1, 0}, {1, 0, 0, 0, 1}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0},
                                       {0, 1, 0, 0, 0}});
    const std::string ethene = Request({{0, 0, 6}, {10000, 0, 6}, {-5000, 8660, 1}, {-5000, -8660, 1}},
                                       {{0, 2, 1, 1}, {2, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}});
    for (const std::string& request : {amine, ethene}) {
        for (int trace : {0, 1}) {
            ListLog log;
            CT ct;
            Prepare(ct, request);
            ASSERT_EQ(AssignCipDescriptors(ct, trace, nullptr), 0);
            EXPECT_EQ(RankAtCentre(ct, 1, 2), 1) << request << trace;
            EXPECT_EQ(RankAtCentre(ct, 1, 3), 2) << request << trace;
            EXPECT_EQ(RankAtCentre(ct, 1, 4), 2) << request << trace;
        }
    }
    CT ct;
    Prepare(ct, amine);
    CtAtom d;
    ct_InitAtom(d, nullptr);
    d.MASS = 2;
    ASSERT_EQ(ct.ct_SetAtom(0, 3, &d), 0);
    ASSERT_EQ(AssignCipDescriptors(ct, 0, nullptr), 0);
    EXPECT_EQ(RankAtCentre(ct, 1, 2), 1);
    EXPECT_EQ(RankAtCentre(ct, 1, 3), 2);
    EXPECT_EQ(RankAtCentre(ct, 1, 4), 3);
}

TEST(CipRanking, TwinLeavesTieAsTheFullRankingTiesThem) {
    // Atom 1 and its ligands; two ligands that are leaves alike in element,
    // mass and bond (the methyls of a tert-butyl or isopropyl group, the
    // oxygens of a sulfonyl group), or the roots of two trees alike atom for
    // atom (the CH2OH groups of pentaerythritol), tie at an atom of four
    // ligands, an implicit hydrogen counted, and no rank is written, as the
    // full ranking of a traced request finds; leaves and branches that
    // differ are ranked.
    auto matrix = [](int n, const std::vector<std::tuple<int, int, int>>& bonds) {
        std::vector<std::vector<int>> rows(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), 0));
        for (const auto& [a, b, order] : bonds) rows[a - 1][b - 1] = rows[b - 1][a - 1] = order;
        return rows;
    };
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int>> atoms, bonds;
        int carbon13;                              // atom given mass 13, or 0
        std::vector<std::pair<int, int>> ranks;  // (ligand, rank at atom 1)
    };
    const std::vector<Case> cases = {
        {"tert-butanol",
         {{0, 0, 6}, {10000, 0, 6}, {-10000, 0, 6}, {0, 10000, 6}, {0, -10000, 8}},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}},
         0,
         {{2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"propan-2-ol",
         {{0, 0, 6}, {10000, 0, 6}, {-10000, 0, 6}, {0, -10000, 8}},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}},
         0,
         {{2, 0}, {3, 0}, {4, 0}}},
        {"propan-2-ol with a 13C methyl",
         {{0, 0, 6}, {10000, 0, 6}, {-10000, 0, 6}, {0, -10000, 8}},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}},
         3,
         {{4, 1}, {3, 2}, {2, 3}}},
        {"ethyl methyl sulfone",
         {{0, 0, 16}, {0, 10000, 8}, {0, -10000, 8}, {-10000, 0, 6}, {10000, 0, 6}, {20000, 0, 6}},
         {{1, 2, 2}, {1, 3, 2}, {1, 4, 1}, {1, 5, 1}, {5, 6, 1}},
         0,
         {{2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"2,2-bis(hydroxymethyl)butan-1-ol: twin CH2OH branches",
         {{0, 0, 6}, {10000, 0, 6}, {20000, 0, 8}, {-10000, 0, 6}, {-20000, 0, 8}, {0, 10000, 6}, {0, 20000, 8},
          {0, -10000, 6}, {0, -20000, 6}},
         {{1, 2, 1}, {2, 3, 1}, {1, 4, 1}, {4, 5, 1}, {1, 6, 1}, {6, 7, 1}, {1, 8, 1}, {8, 9, 1}},
         0,
         {{2, 0}, {4, 0}, {6, 0}, {8, 0}}},
        {"methoxymethyl against propyl: branches of one shape, other atoms",
         {{0, 0, 6}, {10000, 0, 6}, {20000, 0, 8}, {30000, 0, 6}, {-10000, 0, 6}, {-20000, 0, 6}, {-30000, 0, 6},
          {0, 10000, 8}},
         {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {1, 5, 1}, {5, 6, 1}, {6, 7, 1}, {1, 8, 1}},
         0,
         {{8, 1}, {2, 2}, {5, 3}}},
        {"3-methylcyclohexan-1-ol: two ligands of one ring",
         {{0, 0, 6}, {8660, 5000, 6}, {17320, 0, 6}, {17320, -10000, 6}, {8660, -15000, 6}, {0, -10000, 6},
          {-8660, 5000, 8}, {25980, 5000, 6}},
         {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 6, 1}, {6, 1, 1}, {1, 7, 1}, {3, 8, 1}},
         0,
         {{7, 1}, {2, 2}, {6, 3}}},
        {"butan-2-ol: a methyl and a hydroxyl leaf",
         {{0, 0, 6}, {-10000, 0, 6}, {0, -10000, 8}, {10000, 0, 6}, {20000, 0, 6}},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {4, 5, 1}},
         0,
         {{3, 1}, {4, 2}, {2, 3}}},
    };
    for (const Case& c : cases) {
        const std::string request = Request(c.atoms, matrix(static_cast<int>(c.atoms.size()), c.bonds));
        for (int trace : {0, 1}) {
            ListLog log;
            CT ct;
            Prepare(ct, request);
            if (c.carbon13) {
                CtAtom m;
                ct_InitAtom(m, nullptr);
                m.MASS = 13;
                ASSERT_EQ(ct.ct_SetAtom(0, c.carbon13, &m), 0);
            }
            ASSERT_EQ(AssignCipDescriptors(ct, trace, nullptr), 0) << c.what;
            for (const auto& [ligand, rank] : c.ranks)
                EXPECT_EQ(RankAtCentre(ct, 1, ligand), rank) << c.what << ", ligand " << ligand << ", trace " << trace;
        }
    }

    // In the second pass a centre that the drawing gives is left to the
    // ranking, which also tells whether its ranks are withheld.
    CT ct;
    Prepare(ct, Request(cases[0].atoms, matrix(5, cases[0].bonds)));
    int count = 0, ligands[4], slots[4];
    ASSERT_EQ(ct.ct_GetLigands(0, 1, &count, 4, ligands, slots), 0);
    ASSERT_EQ(count, 4);
    CipRanker ranker(ct, 0, 0, true);
    ASSERT_EQ(ranker.Load(), 0);
    EXPECT_TRUE(ranker.TwinLeavesTie(1, count, ligands, slots, false));
    EXPECT_TRUE(ranker.TwinLeavesTie(1, count, ligands, slots, true));
    CtAtom drawn;
    ct_InitAtom(drawn, nullptr);
    drawn.ST = kStTetrahedral;
    ASSERT_EQ(ct.ct_SetAtom(0, 1, &drawn), 0);
    EXPECT_TRUE(ranker.TwinLeavesTie(1, count, ligands, slots, false));
    EXPECT_FALSE(ranker.TwinLeavesTie(1, count, ligands, slots, true));
}

TEST(CipRanking, ArgumentsAndNodeLimit) {
    CT ct;
    Prepare(ct, CHFClBr(false));
    CipRanker ranker(ct, 0, 0, false);
    ASSERT_EQ(ranker.Load(), 0);
    const int ligands[4] = {2, 3, 4, 5};
    EXPECT_EQ(ranker.CipRankCenter(0, 4, ligands), kCipEArgs);
    EXPECT_EQ(ranker.CipRankCenter(1, 2, ligands), kCipEArgs);
    EXPECT_EQ(ranker.CipRankCenter(1, 4, ligands), 0);
    EXPECT_EQ(ranker.CipLigandRank(4), 1);
    EXPECT_EQ(ranker.CipLigandRank(9), 0);

    // A centre between two identical large rings explores until the node
    // limit and keeps the tie it has.
    const int ring = 24;
    std::vector<std::tuple<int, int, int>> atoms{{0, 0, 6}};
    std::vector<std::vector<int>> rows(2 * ring + 3, std::vector<int>(2 * ring + 3, 0));
    auto bond = [&](int a, int b) { rows[a - 1][b - 1] = rows[b - 1][a - 1] = 1; };
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < ring; ++i) {
            atoms.emplace_back((side ? 1 : -1) * (10000 + 3000 * i), 1000 * (i % 2), 6);
            int me = 2 + side * ring + i;
            bond(me, i == 0 ? 1 : me - 1);
            if (i == ring - 1) bond(me, 2 + side * ring + 2);
        }
    atoms.emplace_back(0, 10000, 8);
    atoms.emplace_back(0, -10000, 6);
    bond(1, 2 * ring + 2);
    bond(1, 2 * ring + 3);
    CT big;
    Prepare(big, Request(atoms, rows));
    CipRanker r2(big, 0, 0, false);
    ASSERT_EQ(r2.Load(), 0);
    const int around[4] = {2, 2 + ring, 2 * ring + 2, 2 * ring + 3};
    EXPECT_EQ(r2.CipRankCenter(1, 4, around), 1);
    EXPECT_EQ(r2.CipLigandRank(2), r2.CipLigandRank(2 + ring));
}

// ---- work molecule -------------------------------------------------------------

TEST(WorkMolecule, MarksAndRings) {
    // Methylcyclohexane with a wedge, a wavy bond and a hash on its methyl.
    std::vector<std::tuple<int, int, int>> atoms;
    for (int i = 0; i < 6; ++i) atoms.emplace_back(10000 * (i % 3), 10000 * (i / 3), 6);
    atoms.emplace_back(30000, 0, 6);
    std::vector<std::vector<int>> rows(7, std::vector<int>(7, 0));
    const int ringBonds[6][2] = {{1, 2}, {2, 3}, {3, 6}, {6, 5}, {5, 4}, {4, 1}};
    for (const auto& b : ringBonds) rows[b[0] - 1][b[1] - 1] = rows[b[1] - 1][b[0] - 1] = 1;
    rows[2][6] = 1, rows[6][2] = 17;  // hash, narrow end at the methyl (7)
    rows[0][1] = 33;                  // wavy, written in the row of atom 1
    CT ct;
    Prepare(ct, Request(atoms, rows));
    WorkCT work;
    ASSERT_EQ(LoadWorkCT(ct, work), 0);
    ASSERT_EQ(work.frags.size(), 1u);
    const WorkFrag& wf = work.frags[0];
    for (int j = 0; j < 6; ++j) EXPECT_EQ(wf.atoms[j].topolg, 2) << j;
    EXPECT_EQ(wf.atoms[6].topolg, 1);
    for (const WorkBond& b : wf.bonds) EXPECT_EQ(b.toplogy, b.to == 6 ? 1 : 2);
    for (const WorkBond& b : wf.bonds) {
        if (b.from == 0 && b.to == 1) { EXPECT_EQ(b.stereo, kWavyFrom); }
        if (b.to == 6) { EXPECT_EQ(b.stereo, kHashTo); }
    }
    EXPECT_EQ(wf.atoms[6].stereo, 3);
    EXPECT_EQ(wf.atoms[0].element, 0) << "carbon is 0";
    FreeWorkCT(work);
    EXPECT_TRUE(work.frags.empty());
}

TEST(WorkMolecule, DescriptorParityFollowsTheRanks) {
    // A descriptor present is read back as a parity through the CIP ranks:
    // after the stereo driver has named the drawn centre, the second load
    // must give the drawn parity again, for R and for S alike.
    for (bool swap : {false, true}) {
        CT ct;
        Prepare(ct, CHFClBr(swap));
        ASSERT_EQ(AssignStereo(ct, 0, 0), 0);
        EXPECT_EQ(AtomDesc(ct, 0, 1), swap ? "S" : "R");
        WorkCT work;
        ASSERT_EQ(LoadWorkCT(ct, work), 0);
        int fromDescriptor = work.frags[0].atoms[0].parity;
        EXPECT_NE(fromDescriptor, 0);
        PerceiveFragment(work.frags[0], 0);
        EXPECT_EQ(work.frags[0].atoms[0].code, 0) << "no conflict with the drawing";
        EXPECT_EQ(work.frags[0].atoms[0].parity, fromDescriptor);
    }
}

// ---- 2D perception ------------------------------------------------------------

TEST(Perception, FourLigandRule) {
    long long x[4] = {0, 87, -87, 0}, y[4] = {100, -50, -50, -100};
    int parity = 0;
    int wedge[4] = {1, 0, 0, 0}, hash[4] = {-1, 0, 0, 0};
    EXPECT_EQ(FourLigandParity(x, y, wedge, &parity), 0);
    const int drawn = parity;
    EXPECT_EQ(FourLigandParity(x, y, hash, &parity), 0);
    EXPECT_EQ(parity, -drawn) << "a hash negates the wedge";
    int none[4] = {0, 0, 0, 0};
    EXPECT_EQ(FourLigandParity(x, y, none, &parity), 1);
    // The other three on one straight line through the centre.
    long long lx[4] = {0, 100, -100, 0}, ly[4] = {100, 0, 0, 0};
    EXPECT_EQ(FourLigandParity(lx, ly, wedge, &parity), 2);
    // A wedge and a hash side by side contradict each other at first and
    // are read with both moved onto the centre.
    long long sx[4] = {71, 71, -71, -71}, sy[4] = {71, -71, -71, 71};
    int side[4] = {1, -1, 0, 0};
    EXPECT_EQ(FourLigandParity(sx, sy, side, &parity), 0);
    // Three wedges in one line.
    int three[4] = {1, 1, 1, 0};
    int r = FourLigandParity(x, y, three, &parity);
    EXPECT_TRUE(r == 0 || r == 5) << r;
}

TEST(Perception, StereoTNamingFromTheDrawing) {
    // The drawn examples: R, its mirror image S, and both read back without
    // conflict in the second pass.
    EXPECT_EQ(Labels(Ask(CHFClBr(false)).text), "1R");
    Reply s = Ask(CHFClBr(true));
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.text, "5\n6 1 1\n9 0 0\n17 0 0\n35 0 0\n1 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n");
    // A hash in place of the wedge mirrors the centre.
    EXPECT_EQ(Labels(Ask(CHFClBr(false, 17)).text), "1S");
    // The wedge written in the row of its wide end belongs to the other atom:
    // a wedge at fluorine, an atom with one ligand, fails the drawing.
    std::string wrongEnd = Request({{0, 0, 6}, {0, 10000, 9}, {8660, -5000, 17}, {-8660, -5000, 35}, {0, -10000, 1}},
                                   {{0, 1, 1, 1, 1}, {9, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}});
    EXPECT_EQ(Ask(wrongEnd).result, -1);
}

TEST(Perception, DoubleBondSides) {
    // Both methyl groups on one side is Z, on opposite sides E: the side of
    // each substituent is taken against the axis from its own end.
    Reply z = Ask(Butene(false));
    EXPECT_EQ(z.result, 0);
    EXPECT_EQ(z.text, "4\n6 0 0\n6 0 2\n6 0 2\n6 0 0\n0 0 0 0\n0 0 10 0\n0 0 0 0\n0 0 0 0\n");
    Reply e = Ask(Butene(true));
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.text, "4\n6 0 0\n6 0 2\n6 0 2\n6 0 0\n0 0 0 0\n0 0 18 0\n0 0 0 0\n0 0 0 0\n");
    // A methyl drawn along the axis of the double bond warns, which fails
    // the drawing.
    std::string inLine = Request({{-15000, 0, 6}, {-7500, 0, 6}, {7500, 0, 6}, {15000, 8660, 6}},
                                 {{0, 1, 0, 0}, {1, 0, 2, 0}, {0, 2, 0, 1}, {0, 0, 1, 0}});
    EXPECT_EQ(Ask(inLine).result, -1);
    // Two methyl groups of equal rank at one end: no descriptor.
    Reply iso = Ask(Request({{-15000, 8660, 6}, {-15000, -8660, 6}, {-7500, 0, 6}, {7500, 0, 6}, {15000, 8660, 6}},
                            {{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {1, 1, 0, 2, 0}, {0, 0, 2, 0, 1}, {0, 0, 0, 1, 0}}));
    EXPECT_EQ(iso.result, 0);
    EXPECT_EQ(Labels(iso.text), "");
}

// A ring of n carbons with one double bond and two wedge-free substituents.
std::string Cycloalkene(int n) {
    std::vector<std::tuple<int, int, int>> atoms;
    const double pi = 3.14159265358979;
    for (int i = 0; i < n; ++i)
        atoms.emplace_back(static_cast<int>(20000 * std::cos(2 * pi * i / n)),
                           static_cast<int>(20000 * std::sin(2 * pi * i / n)), 6);
    std::vector<std::vector<int>> rows(n, std::vector<int>(n, 0));
    for (int i = 0; i < n; ++i) rows[i][(i + 1) % n] = rows[(i + 1) % n][i] = i == 0 ? 2 : 1;
    return Request(atoms, rows);
}

TEST(Perception, SmallRingDoubleBonds) {
    CT c8;
    Prepare(c8, Cycloalkene(8));
    WorkCT w8;
    ASSERT_EQ(LoadWorkCT(c8, w8), 0);
    PerceiveFragment(w8.frags[0], 0);
    EXPECT_EQ(w8.frags[0].bonds[0].code, 4);
    CT c9;
    Prepare(c9, Cycloalkene(9));
    WorkCT w9;
    ASSERT_EQ(LoadWorkCT(c9, w9), 0);
    PerceiveFragment(w9.frags[0], 0);
    EXPECT_EQ(w9.frags[0].bonds[0].code, 0);
    EXPECT_NE(w9.frags[0].bonds[0].parity, 0);
    // The cyclooctene bond is reset and the call still succeeds.
    Reply r = Ask(Cycloalkene(8));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(Labels(r.text), "");
    EXPECT_EQ(Labels(Ask(Cycloalkene(9)).text), "1Z 2Z");
}

TEST(Perception, Allenes) {
    // Penta-2,3-diene with a wedge at one end: an axial system, which gets
    // no descriptor in the answer and no failure.
    std::string allene =
        Request({{-20000, 8660, 6}, {-12500, 0, 6}, {0, 0, 6}, {12500, 0, 6}, {20000, 8660, 6}},
                {{0, 1, 0, 0, 0}, {9, 0, 2, 0, 0}, {0, 2, 0, 2, 0}, {0, 0, 2, 0, 1}, {0, 0, 0, 1, 0}});
    CT ct;
    Prepare(ct, allene);
    WorkCT work;
    ASSERT_EQ(LoadWorkCT(ct, work), 0);
    PerceiveFragment(work.frags[0], 0);
    EXPECT_EQ(work.frags[0].atoms[1].stereo, kClassAxial);
    EXPECT_EQ(work.frags[0].atoms[3].stereo, kClassAxial);
    EXPECT_EQ(work.frags[0].atoms[1].code, 0);
    Reply r = Ask(allene);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(Labels(r.text), "");
    // With a wavy bond at the other end as well: code 11.
    std::string wavy =
        Request({{-20000, 8660, 6}, {-12500, 0, 6}, {0, 0, 6}, {12500, 0, 6}, {20000, 8660, 6}},
                {{0, 1, 0, 0, 0}, {9, 0, 2, 0, 0}, {0, 2, 0, 2, 0}, {0, 0, 2, 0, 33}, {0, 0, 0, 1, 0}});
    CT c2;
    Prepare(c2, wavy);
    WorkCT w2;
    ASSERT_EQ(LoadWorkCT(c2, w2), 0);
    PerceiveFragment(w2.frags[0], 0);
    EXPECT_EQ(w2.frags[0].atoms[1].code, 11);
}

// ---- stereo error list ---------------------------------------------------------

TEST(StereoErrorList, Collect) {
    LogOpen();  // the list's messages go to the message list
    WorkFrag wf;
    wf.nAtom = 2;
    wf.atoms.resize(2);
    wf.nBonds = 1;
    wf.bonds.resize(1);
    wf.bonds[0].from = 0, wf.bonds[0].to = 1;
    StereoErrorList_Reset(0);
    EXPECT_EQ(StereoErrorList_Collect(wf, 0), 0);
    wf.bonds[0].code = 2;  // a substituent along the axis
    StereoErrorList_Reset(0);
    EXPECT_EQ(StereoErrorList_Collect(wf, 0), 1);
    wf.bonds[0].code = 0;
    wf.atoms[0].code = 19, wf.atoms[0].parity = 1;
    StereoErrorList_Reset(0);
    EXPECT_EQ(StereoErrorList_Collect(wf, 0), 8);
    wf.bonds[0].code = 2;
    StereoErrorList_Reset(0);
    EXPECT_EQ(StereoErrorList_Collect(wf, 0), -1000) << "an atom warning with any other warning";
    wf.bonds[0].code = 0;
    wf.atoms[0].code = 1, wf.atoms[0].parity = 0;
    StereoErrorList_Reset(0);
    EXPECT_EQ(StereoErrorList_Collect(wf, 0), -1000) << "an atom error";
    StereoErrorList_Reset(0);
    EXPECT_EQ(StereoErrorList_Collect(wf, 0), -1000);
    EXPECT_EQ(StereoErrorList_Collect(wf, 0), -2000) << "entries already present";
    StereoErrorList_Reset(0);
    StereoErrors().descriptorErrorFlag = 1;
    EXPECT_EQ(StereoErrorList_Collect(wf, 0), -3000);

    StereoErrorList_Reset(0);
    for (int i = 0; i < kStereoErrorCapacity; ++i) EXPECT_EQ(StereoErrorList_Add(1, i, i, 2), 1);
    EXPECT_EQ(StereoErrorList_Add(16, 0, 0, 1), 0);
    EXPECT_EQ(StereoErrors().count, kStereoErrorCapacity);
    EXPECT_EQ(StereoErrors().kinds, 17) << "the dropped entry's kind still counts";
    EXPECT_STREQ(AtomStatusText(17), "Stereo input is opposite to  CIP descriptor ");
    EXPECT_EQ(AtomStatusText(20), nullptr);
    EXPECT_STREQ(BondStatusText(2), "bond co-linear with stereo double bond - parity not counted");
    StereoErrorList_Reset(-1);
    LogClose();
}

// ---- stereo driver ------------------------------------------------------------

// ---- fragment descriptors ---------------------------------------------------------

namespace {

std::string FragmentDesc(CT& ct) {
    char desc[kDescTextLimit + 1];
    CtFrag v;
    ct_InitFrag(v, nullptr, nullptr, desc);
    EXPECT_EQ(ct.ct_GetFrag(0, &v, kDescTextLimit), 0);
    return desc;
}

std::string BondDesc(CT& ct, int a, int b) {
    char desc[kDescTextLimit + 1];
    CtBond v;
    ct_InitBond(v, desc);
    EXPECT_EQ(ct.ct_GetBond(0, a, b, &v, kDescTextLimit), 0);
    return desc;
}

void SetFragmentDesc(CT& ct, const char* desc) {
    CtFrag v;
    ct_InitFrag(v, nullptr, nullptr, nullptr);
    v.DESC = const_cast<char*>(desc);
    ASSERT_EQ(ct.ct_SetFrag(0, &v), 0);
}

void SetAtom(CT& ct, int j, const char* desc, int st = 127) {
    CtAtom a;
    ct_InitAtom(a, nullptr);
    a.desc = const_cast<char*>(desc);
    if (st != 127) a.ST = static_cast<std::int8_t>(st);
    ASSERT_EQ(ct.ct_SetAtom(0, j, &a), 0);
}

// A carbon (atom 1) drawn as a cross: its ligands above (2), to the right
// (3), below (4) and to the left (5); count ligands of them.
std::string Cross(int count = 4) {
    const std::tuple<int, int, int> ligands[4] = {{0, 10000, 9}, {10000, 0, 17}, {0, -10000, 35}, {-10000, 0, 8}};
    std::vector<std::tuple<int, int, int>> atoms = {{0, 0, 6}};
    for (int k = 0; k < count; ++k) atoms.push_back(ligands[k]);
    std::vector<std::vector<int>> rows(atoms.size(), std::vector<int>(atoms.size(), 0));
    for (std::size_t k = 1; k < atoms.size(); ++k) rows[0][k] = rows[k][0] = 1;
    return Request(atoms, rows);
}

struct DescStage {
    CT ct;
    WorkCT work;
    ListLog log;
    FragmentDescriptorFlags flags;
    int result = 0;
    // Runs the stage on the loaded fragment; parity gives atom 1 a parity.
    void Run(int parity, int trace = 0) {
        ASSERT_EQ(LoadWorkCT(ct, work), 0);
        WorkFrag& wf = work.frags[0];
        PerceiveFragment(wf, 0);
        if (parity) wf.atoms[0].parity = parity;
        StereoErrors().descriptorErrorFlag = 0;
        result = AssignFragmentDescriptors(ct, 0, wf, trace, &flags);
    }
    ~DescStage() { FreeWorkCT(work); }
};

}  // namespace

// The fragment's descriptor list made consistent: racemic keeps no rel, an
// axial descriptor no optical sign; two descriptors must pair an axial one
// with RAC or a sign with rel; more than two are refused.  Without a parity
// anywhere in the fragment the relative markers go.
TEST(FragmentDescriptors, ListsMadeConsistent) {
    struct Row {
        const char* desc;
        bool drawn;  // the centre drawn with its wedge, so that it has a parity
        int result;
        const char* after;
        std::vector<std::string> log;
    };
    const Row rows[] = {
        {"RAC,rel", 1, 0, "RAC", {}},
        {"RAC,rel", 0, 0, "", {}},
        {"R(a),PLUS", 1, 0, "R(a)", {}},
        {"R(a),MINUS", 0, 0, "R(a)", {}},
        {"rel,PLUS", 1, 0, "rel,PLUS", {"second group\n", "rel\n"}},
        {"PLUS", 1, 0, "", {"+\n"}},
        {"R(a),RAC", 1, 0, "R(a),RAC", {"first group\n"}},
        {"RAC,PLUS", 1, -3000, "RAC,PLUS", {"no valid descriptors: 49, 50\n"}},
        {"R(a),ent,xi", 1, -3000, "R(a),ent,xi", {"count > 2\n"}},
        {"D(s),xi", 0, 0, "", {}},
        {"D(s),L,xi", 1, -3000, "D(s),L,xi", {"no valid descriptors: 61, 66\n"}},
    };
    for (const Row& row : rows) {
        DescStage st;
        Prepare(st.ct, CHFClBr(false, row.drawn ? 9 : 1));
        SetFragmentDesc(st.ct, row.desc);
        st.Run(0, 1);
        EXPECT_EQ(st.result, row.result) << row.desc;
        EXPECT_EQ(StereoErrors().descriptorErrorFlag, row.result ? 1 : 0) << row.desc;
        EXPECT_EQ(FragmentDesc(st.ct), row.after) << row.desc;
        std::vector<std::string> lines;
        for (const std::string& l : st.log.Lines())
            if (l.find("group") != std::string::npos || l.find("valid") != std::string::npos ||
                l.find("count") != std::string::npos || l == "rel\n" || l == "+\n" || l == "-\n")
                lines.push_back(l);
        EXPECT_EQ(lines, row.log) << row.desc;
    }
}

// Atom lists: "xi" alone is emptied, the D/L variants and ambo go; a
// relative descriptor at an atom and an unmarked carbon with four distinct
// ranks are noted, with or without a trace.
TEST(FragmentDescriptors, AtomListsAndWhatTheStageNotes) {
    {
        DescStage st;
        Prepare(st.ct, CHFClBr(false, 1));
        SetAtom(st.ct, 2, "xi");
        SetAtom(st.ct, 3, "ambo,L(s),cis");
        st.Run(0);
        EXPECT_EQ(st.result, 0);
        EXPECT_EQ(AtomDesc(st.ct, 0, 2), "");
        EXPECT_EQ(AtomDesc(st.ct, 0, 3), "cis");
        EXPECT_TRUE(st.flags.relative);
        EXPECT_FALSE(st.flags.anyParity);
    }
    for (int trace : {0, 1}) {
        // The drawn centre with its ranks from the stereo driver, its wedge
        // taken away: an open centre.
        DescStage st;
        Prepare(st.ct, CHFClBr(false, 1));
        ASSERT_EQ(AssignStereo(st.ct, 0, 0), 0);
        st.Run(0, trace);
        EXPECT_EQ(st.result, 0);
        EXPECT_TRUE(st.flags.relative) << trace;
        bool traced = false;
        for (const std::string& l : st.log.Lines()) traced = traced || l == "stereogenic: 1 of 0\n";
        EXPECT_EQ(traced, trace == 1);
    }
}

// A descriptor at a Fischer centre that the drawing does not mark is
// expressed by the centre's arrangement: wedges on its horizontal pair, or,
// when its trunk runs horizontally, hashes on its vertical pair.  A centre
// without four ligands takes no mark and keeps its descriptor unshown.
TEST(FragmentDescriptors, FischerCentresTakeMarksFromTheirArrangement) {
    {
        DescStage st;
        Prepare(st.ct, Cross());
        SetAtom(st.ct, 1, "R", -2);
        st.Run(1);
        EXPECT_EQ(st.result, 0);
        EXPECT_EQ(BondDesc(st.ct, 1, 3), "A-");
        EXPECT_EQ(BondDesc(st.ct, 1, 5), "A-");
        EXPECT_EQ(BondDesc(st.ct, 1, 2), "");
        EXPECT_EQ(BondDesc(st.ct, 1, 4), "");
    }
    {
        // The right-hand neighbour is a Fischer centre too.
        DescStage st;
        Prepare(st.ct, Cross());
        SetAtom(st.ct, 1, "S", -2);
        SetAtom(st.ct, 3, nullptr, -2);
        st.Run(-1);
        EXPECT_EQ(st.result, 0);
        EXPECT_EQ(st.work.frags[0].atoms[0].code, 14);
        EXPECT_EQ(BondDesc(st.ct, 1, 2), "B-");
        EXPECT_EQ(BondDesc(st.ct, 1, 4), "B-");
        EXPECT_EQ(BondDesc(st.ct, 1, 3), "");
        EXPECT_EQ(BondDesc(st.ct, 1, 5), "");
    }
    {
        DescStage st;
        Prepare(st.ct, Cross(3));
        SetAtom(st.ct, 1, "R", -2);
        st.Run(1);
        EXPECT_EQ(st.result, 0);
        EXPECT_EQ(st.work.frags[0].atoms[0].code, 18);
        EXPECT_TRUE(st.flags.relative);
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(BondDesc(st.ct, 1, k), "") << k;
    }
}

TEST(StereoDriver, ThreeLigandCentres) {
    // (R)- and (S)-butan-2-ol without explicit hydrogen: the free site takes
    // the hydrogen as the fourth ligand.
    auto butanol = [](int cell) {
        return Request({{0, 0, 6}, {-8660, -5000, 6}, {0, 10000, 8}, {8660, -5000, 6}, {17320, 0, 6}},
                       {{0, 1, cell, 1, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, {0, 0, 0, 1, 0}});
    };
    std::string r = Labels(Ask(butanol(9)).text), s = Labels(Ask(butanol(17)).text);
    EXPECT_TRUE((r == "1R" && s == "1S") || (r == "1S" && s == "1R")) << r << " " << s;
    EXPECT_NE(r, s);
}

TEST(StereoDriver, RacemicFragmentLosesItsCentre) {
    CT ct;
    Prepare(ct, CHFClBr(false));
    char rac[] = "RAC";
    CtFrag f;
    ct_InitFrag(f, nullptr, nullptr, nullptr);
    f.DESC = rac;
    ASSERT_EQ(ct.ct_SetFrag(0, &f), 0);
    ASSERT_EQ(AssignStereo(ct, 0, 0), 0);
    EXPECT_EQ(AtomDesc(ct, 0, 1), "");
    char desc[kDescTextLimit + 1], c1[kDescTextLimit + 1], c2[kDescTextLimit + 1];
    CtFrag g;
    ct_InitFrag(g, c1, c2, desc);
    ASSERT_EQ(ct.ct_GetFrag(0, &g, kDescTextLimit), 0);
    EXPECT_STREQ(desc, "");
}

TEST(StereoDriver, ClearStereoAtTwoHydrogens) {
    // A wedge at a CH2 drawn with its hydrogens: the centre is cleared and
    // its marks go.
    CT ct;
    Prepare(ct, Request({{0, 0, 6}, {0, 10000, 8}, {8660, -5000, 1}, {-8660, -5000, 1}, {0, -10000, 6}},
                        {{0, 9, 1, 1, 1}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}));
    ASSERT_EQ(AssignStereo(ct, 0, 0), 0);
    CtAtom a;
    ct_InitAtom(a, nullptr);
    ASSERT_EQ(ct.ct_GetAtom(0, 1, &a, 0), 0);
    EXPECT_EQ(a.ST, 0);
    char desc[kDescTextLimit + 1];
    CtBond b;
    ct_InitBond(b, desc);
    ASSERT_EQ(ct.ct_GetBond(0, 1, 2, &b, kDescTextLimit), 0);
    EXPECT_STREQ(desc, "");
}

std::vector<std::string> g_lines;
void Collect(const char* line) { g_lines.emplace_back(line); }

TEST(StereoDriver, TracesReachTheSinkNotTheStandardOutput) {
    std::string req = CHFClBr(true, 9);
    req.replace(req.find("\r\n"), 2, "D\r\n");
    std::vector<char> buf(req.begin(), req.end());
    buf.resize(62000, '\0');
    g_lines.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(AssignCip(buf.data(), 62000, Collect), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    bool orders = false, second = false;
    for (const std::string& l : g_lines) {
        orders = orders || l.rfind("Center 1 sorted", 0) == 0;
        second = second || l.find("stereogenic in") != std::string::npos || l.find("no assignments") != std::string::npos;
    }
    EXPECT_TRUE(orders);
    EXPECT_TRUE(second);
    EXPECT_EQ(Labels(buf.data()), "1S");
}

// ---- drawn structures -----------------------------------------------------------

using lexorin_test::ReadFile;

// The labels of a molfile through the naming library's request and the
// stereo library's answer; "refused" when either refuses it.
std::string MolfileLabels(const std::string& molfile, int* result = nullptr) {
    lexorin_test::CleanState();
    std::vector<char> ct(62000, '\0');
    if (!lexorin::ReadMolfile(molfile.c_str(), ct.data(), 62000)) {
        lexorin::FreeNamingData();
        return "unread";
    }
    lexorin::FreeNamingData();
    int r = AssignCip(ct.data(), 62000, nullptr);
    if (result) *result = r;
    return r == 0 ? Labels(ct.data()) : "refused";
}

TEST(StereoFixtures, HandDrawnStructures) {
    const std::filesystem::path dir = std::filesystem::path(LEXORIN_TEST_DATA_DIR) / "stereo";
    std::ifstream table(dir / "labels.tsv");
    std::string line;
    std::getline(table, line);
    int files = 0;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string file, labels;
        std::getline(fields, file, '\t');
        std::getline(fields, labels, '\t');
        SCOPED_TRACE(file);
        ++files;
        EXPECT_EQ(MolfileLabels(ReadFile(dir / file)), labels);
    }
    EXPECT_EQ(files, 33);
}

// Epimers at a CHCl centre whose two nitrogen ligands carry the same
// constitution and differ only in like and unlike pairs of the descriptors
// of their own centres (two centres to a sphere, ordered by the branch
// atoms where their paths part): the ligand whose pairs with its first
// centre turn like first ranks higher, so the centre (atom 6) is R in one
// epimer and S in the other, and every other label stays as drawn.
TEST(StereoFixtures, LikePairsOrderLigandsThatOnlyDescriptorsSeparate) {
    const struct {
        const char* file;  // tests/data/end_to_end
        const char* labels;
    } cases[] = {
        {"vs203_chloro_centre_r", "2R 3S 6R 9S 10S 15R 16S 22R 23S"},
        {"vs204_chloro_centre_s", "2S 3R 6S 9S 10R 15R 16S 22S 23S"},
    };
    const std::filesystem::path dir = std::filesystem::path(LEXORIN_TEST_DATA_DIR) / "end_to_end";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string mol = ReadFile(dir / (std::string(c.file) + ".mol"));
        ASSERT_FALSE(mol.empty());
        EXPECT_EQ(MolfileLabels(mol), c.labels);
    }
}

// The answer's third number per atom: 1 for an atom that the ranking makes
// a stereocentre, 2 for an end of a double bond that can carry Z/E, drawn
// or not; ties, rings of up to eight atoms and plain atoms give 0.
std::string Units(const std::string& answer) {
    std::istringstream in(answer);
    int n = 0;
    in >> n;
    std::string out;
    for (int i = 1; i <= n; ++i) {
        int z = 0, rs = 0, units = 0;
        in >> z >> rs >> units;
        if (units) out += (out.empty() ? "" : " ") + std::to_string(i) + ":" + std::to_string(units);
    }
    return out;
}

TEST(StereoFixtures, AnswerTellsWhatEachAtomCouldCarry) {
    struct Case {
        const char* file;  // tests/data/end_to_end
        const char* units;
    };
    const Case cases[] = {
        {"stereo_lone_centre_2r", "2:1 4:1"},            // one centre drawn, both stereogenic
        {"stereo_threose_one_centre_drawn", "3:1 5:1"},  // likewise
        {"stereo_single_centre_butanol", "2:1"},
        {"chloro_methylpropane", ""},                    // two methyl groups on C2
        {"ethanol", ""},
        {"stereo_either_heptene", "4:2 5:2"},            // "either": still a double bond that could carry Z/E
        {"stereo_drawn_pentenol", "2:2 3:2 4:1"},
        {"stereo_either_cyclodecene", "5:2 6:2"},        // a ring of ten
        {"cyclohexene", ""},                             // a ring of six
        {"cyclooctatetraene", ""},                       // rings of eight
        {"e_but_2_ene", "2:2 3:2"},
    };
    const std::filesystem::path dir = std::filesystem::path(LEXORIN_TEST_DATA_DIR) / "end_to_end";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string mol = ReadFile(dir / (std::string(c.file) + ".mol"));
        ASSERT_FALSE(mol.empty());
        lexorin_test::CleanState();
        std::vector<char> ct(62000, '\0');
        ASSERT_TRUE(lexorin::ReadMolfile(mol.c_str(), ct.data(), 62000));
        lexorin::FreeNamingData();
        ASSERT_EQ(AssignCip(ct.data(), 62000, nullptr), 0);
        EXPECT_EQ(Units(ct.data()), c.units);
    }
}

// The CIP validation suite: no label may be wrong or invented; a label the
// rules built here cannot reach may be missing.
TEST(StereoFixtures, CipValidationSuite) {
    const std::filesystem::path base = std::filesystem::path(LEXORIN_SHARED_DATA_DIR) / "cip";
    if (!std::filesystem::is_regular_file(base / "cip_suite_mol2d.tsv")) GTEST_SKIP() << "CIP suite not present";
    std::ifstream table(base / "cip_suite_mol2d.tsv");
    std::string line;
    std::getline(table, line);
    int compounds = 0, allRight = 0, expected = 0, right = 0, missing = 0;
    while (std::getline(table, line)) {
        std::vector<std::string> f;
        std::istringstream in(line);
        for (std::string x; std::getline(in, x, '\t');) f.push_back(x);
        if (f.size() < 3) continue;
        ++compounds;
        SCOPED_TRACE(f[0]);
        std::string text = ReadFile(base / f[1]);
        std::string got = text.find("M  ISO") != std::string::npos ? "" : MolfileLabels(text);
        if (got == "refused" || got == "unread") got.clear();
        std::map<int, char> want, have;
        auto parse = [](const std::string& s, std::map<int, char>& out) {
            std::istringstream w(s);
            for (std::string t; w >> t;) out[std::stoi(t)] = static_cast<char>(std::toupper(t.back()));
        };
        parse(f[2], want);
        parse(got, have);
        bool ok = true;
        for (const auto& [atom, label] : have) {
            auto it = want.find(atom);
            EXPECT_TRUE(it != want.end() && it->second == label) << atom << label << " expected " << f[2];
        }
        for (const auto& [atom, label] : want) {
            ++expected;
            if (have.count(atom)) ++right;
            else ++missing, ok = false;
        }
        allRight += ok && have.size() == want.size();
    }
    EXPECT_EQ(compounds, 300);
    EXPECT_GE(right, 900);
    // The isotope drawings, refused by the reader, count as missing here.
    // The two bridgehead nitrogens of a Troeger's base (VS132) are named: a
    // nitrogen at a bridgehead of two small rings cannot invert.
    EXPECT_GE(allRight, 164);
    std::printf("CIP suite: %d compounds, %d all right; %d labels expected, %d right, %d missing\n", compounds,
                allRight, expected, right, missing);
}

}  // namespace

namespace {

// A long branched chain far beyond the naming library's size: every carbon
// of it is ranked within the exploration budget and the request is answered
// (a runaway ranking would end in the test runner's time-out).
TEST(CipRanking, LargeRequestIsAnswered) {
    const int n = 1200;
    std::string r = std::to_string(2 * n) + "\n";
    for (int i = 0; i < n; ++i) r += std::to_string(i * 10000) + " 0 0 6 0 0 0\n";
    for (int i = 0; i < n; ++i) r += std::to_string(i * 10000) + " 10000 0 6 0 0 0\n";
    for (int i = 1; i <= 2 * n; ++i) {
        std::string row;
        for (int j = 1; j <= 2 * n; ++j) {
            bool bonded = false;
            if (i <= n && j <= n) bonded = j == i + 1 || i == j + 1;
            else if (i <= n) bonded = j == i + n;
            else if (j <= n) bonded = i == j + n;
            row += j > 1 ? (bonded ? " 1" : " 0") : (bonded ? "1" : "0");
        }
        r += row + "\n";
    }
    Reply a = Ask(r);
    EXPECT_EQ(a.result, 0);
}

}  // namespace

namespace {

// A notation without coordinates: its double bonds have no drawn
// configuration, so they get no descriptor and the call succeeds.
TEST(Perception, DoubleBondsWithoutCoordinates) {
    Reply r = Ask(Request({{0, 0, 6}, {0, 0, 6}, {0, 0, 6}, {0, 0, 6}},
                          {{0, 1, 0, 0}, {1, 0, 2, 0}, {0, 2, 0, 1}, {0, 0, 1, 0}}));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(Labels(r.text), "");
}

}  // namespace
