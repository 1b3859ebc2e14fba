// The level-by-level CIP ranking of a molecule block: priority order and tie
// groups of centres whose order is known, its limits and messages, and the
// refusal of malformed blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "molfile_builder.h"
#include "tarvel/cip/cip.h"
#include "tarvel/cip/cip_order.h"
#include "tarvel/ct/ct.h"
#include "tarvel/exchange.h"
#include "list_log.h"

using namespace tarvel;

namespace {

using Atoms = std::vector<std::array<int, 4>>;  // atomic number, hydrogens, PI value, mass value
using Bonds = std::vector<std::array<int, 3>>;  // atom, atom, order

struct Ranked {
    int status = 0;
    int rows = 0;
    SecondCipRanking::Row row;
    std::string output;
};

// Ranks one centre of a fresh block.
Ranked RankCentre(const MoleculeBlock& m, int centre) {
    SecondCipRanking ranking(m);
    Ranked out;
    out.status = ranking.CIP_ORDER(centre, &out.rows, 0);
    if (out.rows >= 1) out.row = *ranking.ResultRow(out.rows);
    out.output = ranking.Output();
    return out;
}

std::vector<int> Prior(const SecondCipRanking::Row& r, int n) { return {r.PRIOR + 1, r.PRIOR + 1 + n}; }
std::vector<int> Groups(const SecondCipRanking::Row& r, int n) { return {r.FRSTLI + 1, r.FRSTLI + 1 + n}; }

// The centre with explicit H, F, Cl and Br ligands is decided at the first
// level: the ligand atoms by falling atomic number, each decided alone.
TEST(SecondCipRanking, HalogensAreDecidedAtTheFirstLevel) {
    MoleculeBlock m = BuildMoleculeBlock({{6, 0, 0, 0}, {1, 0, 0, 0}, {9, 0, 0, 0}, {17, 0, 0, 0}, {35, 0, 0, 0}},
                                         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}});
    Ranked r = RankCentre(m, 1);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.rows, 1);
    EXPECT_EQ(r.row.centre, 1);
    EXPECT_EQ(r.row.result, 0);
    EXPECT_EQ(r.row.pass, 1);
    EXPECT_EQ(Prior(r.row, 4), (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(Groups(r.row, 4), (std::vector<int>{-1, -2, -3, -4}));
    EXPECT_EQ(r.output, "");  // nothing printed without a trace level
}

// Two equal methyls stay tied: the second pass ends like the first, the
// hydroxyl decided in the first pass is listed once and counted once, and
// the tie keeps its positive group value.
TEST(SecondCipRanking, TwoMethylsStayTiedAfterTheSecondPass) {
    // propan-2-ol: C1 with C2, C3 (methyls) and O4
    MoleculeBlock m = BuildMoleculeBlock({{6, 1, 0, 0}, {6, 3, 0, 0}, {6, 3, 0, 0}, {8, 1, 0, 0}},
                                         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
    SecondCipRanking ranking(m);
    int rows = 0;
    ASSERT_EQ(ranking.CIP_ORDER(1, &rows, 0), 0);
    ASSERT_EQ(rows, 1);
    const auto& row = *ranking.ResultRow(1);
    EXPECT_EQ(row.result, 6);
    EXPECT_EQ(row.pass, 2);
    EXPECT_EQ(Prior(row, 3), (std::vector<int>{4, 2, 3}));
    EXPECT_EQ(Groups(row, 3), (std::vector<int>{-1, 20, 20}));
    EXPECT_EQ(ranking.NPRIOR(), 1);
    EXPECT_EQ(ranking.PRIOR(4), 0);
}

struct OrderCase {
    const char* what;
    Atoms atoms;
    Bonds bonds;
    int centre;
    int result, pass;
    std::vector<int> prior, groups;
};

// Centres whose order is known; ligands are listed in several orders so that
// a ligand leaving its tie group has to move to its place.
TEST(SecondCipRanking, OrderOfKnownCentres) {
    const std::vector<OrderCase> cases = {
        {"butan-2-ol: O > ethyl > methyl",
         {{6, 1, 0, 0}, {8, 1, 0, 0}, {6, 3, 0, 0}, {6, 2, 0, 0}, {6, 3, 0, 0}},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {4, 5, 1}}, 1, 0, 1, {2, 4, 3}, {-1, -2, -3}},
        {"Cl > CH2OH > CH2NH2 > CH3, listed best first",
         {{6, 0, 0, 0}, {17, 0, 0, 0}, {6, 2, 0, 0}, {8, 1, 0, 0}, {6, 2, 0, 0}, {7, 2, 0, 0}, {6, 3, 0, 0}},
         {{1, 2, 1}, {1, 3, 1}, {3, 4, 1}, {1, 5, 1}, {5, 6, 1}, {1, 7, 1}}, 1, 0, 1, {2, 3, 5, 7},
         {-1, -2, -3, -4}},
        {"the same centre listed worst first",
         {{6, 0, 0, 0}, {6, 3, 0, 0}, {6, 2, 0, 0}, {7, 2, 0, 0}, {6, 2, 0, 0}, {8, 1, 0, 0}, {17, 0, 0, 0}},
         {{1, 2, 1}, {1, 3, 1}, {3, 4, 1}, {1, 5, 1}, {5, 6, 1}, {1, 7, 1}}, 1, 0, 1, {7, 5, 3, 2},
         {-1, -2, -3, -4}},
        {"CH2OH decided before two tied ethyls, listed last",
         {{6, 0, 0, 0}, {1, 0, 0, 0}, {6, 2, 0, 0}, {6, 3, 0, 0}, {6, 2, 0, 0}, {6, 3, 0, 0}, {6, 2, 0, 0},
          {8, 1, 0, 0}},
         {{1, 2, 1}, {1, 3, 1}, {3, 4, 1}, {1, 5, 1}, {5, 6, 1}, {1, 7, 1}, {7, 8, 1}}, 1, 6, 2, {7, 5, 3, 2},
         {-2, 20, 20, -1}},
        // Two decided halogens ahead of a tie group of five: a tie pair on
        // top, then three ligands that leave the group one by one.
        {"Br, Cl, then CH2F x2 > CH2OH > CH2NH2 > CH2CH3",
         {{6, 0, 0, 0},
          {6, 2, 0, 0}, {8, 1, 0, 0},   // 2-3 CH2OH
          {6, 2, 0, 0}, {9, 0, 0, 0},   // 4-5 CH2F
          {6, 2, 0, 0}, {9, 0, 0, 0},   // 6-7 CH2F
          {6, 2, 0, 0}, {7, 2, 0, 0},   // 8-9 CH2NH2
          {6, 2, 0, 0}, {6, 3, 0, 0},   // 10-11 CH2CH3
          {35, 0, 0, 0}, {17, 0, 0, 0}},
         {{1, 12, 1}, {1, 13, 1}, {1, 2, 1}, {2, 3, 1}, {1, 4, 1}, {4, 5, 1}, {1, 6, 1}, {6, 7, 1},
          {1, 8, 1}, {8, 9, 1}, {1, 10, 1}, {10, 11, 1}},
         1, 6, 2, {12, 13, 6, 4, 2, 8, 10}, {-1, -2, 20, 20, -3, -4, -5}},
        {"four equal methyls: no order, every group value 1",
         {{6, 0, 0, 0}, {6, 3, 0, 0}, {6, 3, 0, 0}, {6, 3, 0, 0}, {6, 3, 0, 0}},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}}, 1, 6, 2, {2, 3, 4, 5}, {1, 1, 1, 1}},
        {"a carbon-13 methyl above a natural one (mass byte)",
         {{6, 0, 0, 0}, {9, 0, 0, 0}, {6, 3, 0, 0}, {6, 3, 0, 13}, {1, 0, 0, 0}},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}}, 1, 0, 1, {2, 4, 3, 5}, {-1, -2, -3, -4}},
        {"vinyl above ethyl: the double bond counts its duplicate",
         {{6, 1, 0, 0}, {8, 1, 0, 0}, {6, 1, 1, 0}, {6, 2, 1, 0}, {6, 2, 0, 0}, {6, 3, 0, 0}},
         {{1, 2, 1}, {1, 5, 1}, {5, 6, 1}, {1, 3, 1}, {3, 4, 2}}, 1, 0, 1, {2, 3, 5}, {-1, -2, -3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MoleculeBlock m = BuildMoleculeBlock(c.atoms, c.bonds);
        ASSERT_EQ(CheckMoleculeBlock(m), 0);
        Ranked r = RankCentre(m, c.centre);
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(r.rows, 1);
        const int n = static_cast<int>(c.prior.size());
        EXPECT_EQ(r.row.result, c.result);
        EXPECT_EQ(r.row.pass, c.pass);
        EXPECT_EQ(Prior(r.row, n), c.prior);
        EXPECT_EQ(Groups(r.row, n), c.groups);
    }
}

// A ring around the centre: the walk that comes back to the centre closes
// that node, and the ranking still ends.
TEST(SecondCipRanking, RingClosesTheNodeOfAnAtomOnThePath) {
    // 1-methylcyclopropan-1-ol: C1 in a three-ring with C2 and C3, with O4 and the methyl C5
    MoleculeBlock m = BuildMoleculeBlock({{6, 0, 0, 0}, {6, 2, 0, 0}, {6, 2, 0, 0}, {8, 1, 0, 0}, {6, 3, 0, 0}},
                                         {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {1, 4, 1}, {1, 5, 1}});
    SecondCipRanking ranking(m);
    int rows = 0;
    ASSERT_EQ(ranking.CIP_ORDER(1, &rows, 0), 0);
    bool closedCentre = false;
    for (int i = 1; i <= ranking.NodeCount(); ++i) {
        const auto* nd = ranking.TreeNode(i);
        if (i > 1 && nd->atom == 1) {
            EXPECT_EQ(nd->STOP, 1);
            closedCentre = true;
        }
    }
    EXPECT_TRUE(closedCentre);
    const auto& row = *ranking.ResultRow(1);
    EXPECT_EQ(row.PRIOR[1], 4);
    EXPECT_EQ(row.FRSTLI[1], -1);
    // The two ring carbons are equal by constitution; the methyl is last.
    EXPECT_EQ(row.PRIOR[4], 5);
    EXPECT_GT(row.FRSTLI[2], 0);
    EXPECT_EQ(row.FRSTLI[2], row.FRSTLI[3]);
}

// More than 20 ligands: message 14 and no row; an atomic number of 110 or
// more: message 13 and nothing ranked; atoms with fewer than 3 ligands get
// no row.
TEST(SecondCipRanking, LimitsOfTheMolecule) {
    Atoms atoms = {{6, 0, 0, 0}};
    Bonds bonds;
    for (int i = 2; i <= 22; ++i) atoms.push_back({1, 0, 0, 0}), bonds.push_back({1, i, 1});
    MoleculeBlock crowded = BuildMoleculeBlock(atoms, bonds);
    Ranked r = RankCentre(crowded, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.rows, 0);
    EXPECT_NE(r.output.find("Liganden von Atom: 1 >= 21 !!"), std::string::npos) << r.output;

    MoleculeBlock heavy = BuildMoleculeBlock({{6, 0, 0, 0}, {110, 0, 0, 0}, {9, 0, 0, 0}, {17, 0, 0, 0}},
                                             {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
    r = RankCentre(heavy, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.rows, 0);
    EXPECT_NE(r.output.find("Ueberlauf: maxelm=  110 > MAXELE (= 110) !!"), std::string::npos) << r.output;

    MoleculeBlock chain = BuildMoleculeBlock({{6, 3, 0, 0}, {8, 0, 0, 0}, {6, 3, 0, 0}}, {{1, 2, 1}, {2, 3, 1}});
    r = RankCentre(chain, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.rows, 0);
}

// The result table has 399 rows: the centre that finds it full is refused,
// the rows before it stay.
TEST(SecondCipRanking, FullResultTableIsRefused) {
    MoleculeBlock m = BuildMoleculeBlock(
        {{6, 0, 0, 0}, {9, 0, 0, 0}, {17, 0, 0, 0}, {35, 0, 0, 0}, {6, 0, 0, 0}, {9, 0, 0, 0}, {17, 0, 0, 0}},
        {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {5, 6, 1}, {5, 7, 1}});
    SecondCipRanking ranking(m);
    int rows = SecondCipRanking::kRows - 1;
    EXPECT_EQ(ranking.CIP_ORDER(0, &rows, 0), kCipOrderEFull);
    EXPECT_EQ(rows, SecondCipRanking::kRows);
    EXPECT_EQ(ranking.ResultRow(SecondCipRanking::kRows)->centre, 1);
    EXPECT_EQ(ranking.ResultRow(SecondCipRanking::kRows + 1), nullptr);
    rows = SecondCipRanking::kRows;
    EXPECT_EQ(ranking.CIP_ORDER(5, &rows, 0), kCipOrderEFull);
}

// Malformed blocks and arguments are refused before anything is ranked.
TEST(SecondCipRanking, MalformedBlocksAreRefused) {
    const MoleculeBlock good = BuildMoleculeBlock({{6, 1, 0, 0}, {9, 0, 0, 0}, {17, 0, 0, 0}, {35, 0, 0, 0}},
                                                  {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
    ASSERT_EQ(CheckMoleculeBlock(good), 0);
    struct Fault {
        const char* what;
        void (*spoil)(MoleculeBlock&);
    };
    const Fault faults[] = {
        {"atom count above 400", [](MoleculeBlock& m) { m.atomCount = 401; }},
        {"negative atom count", [](MoleculeBlock& m) { m.atomCount = -1; }},
        {"atom count beyond the vectors", [](MoleculeBlock& m) { m.atomCount = 5; }},
        {"neighbour 0", [](MoleculeBlock& m) { m.neighbour[1] = 0; }},
        {"neighbour past the atoms", [](MoleculeBlock& m) { m.neighbour[1] = 5; }},
        {"atom its own neighbour", [](MoleculeBlock& m) { m.neighbour[1] = 1; }},
        {"the same neighbour twice", [](MoleculeBlock& m) { m.neighbour[2] = m.neighbour[1]; }},
        {"ligand range past the entries", [](MoleculeBlock& m) { m.lastLigand[1] = 99; }},
        {"ligand range before the first entry", [](MoleculeBlock& m) { m.firstLigand[1] = 0; }},
        {"negative atomic number", [](MoleculeBlock& m) { m.atomicNumber[2] = -6; }},
        {"hydrogen count above a byte value", [](MoleculeBlock& m) { m.hydrogenCount[1] = 251; }},
        {"negative PI value", [](MoleculeBlock& m) { m.piValue[1] = -1; }},
        {"negative mass value", [](MoleculeBlock& m) { m.massValue[2] = -1; }},
        {"negative bond order", [](MoleculeBlock& m) { m.bondOrder[1] = -2; }},
        {"bond orders shorter than neighbours", [](MoleculeBlock& m) { m.bondOrder.pop_back(); }},
        {"missing per-atom values", [](MoleculeBlock& m) { m.hydrogenCount.resize(2); }},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        MoleculeBlock m = good;
        f.spoil(m);
        EXPECT_EQ(CheckMoleculeBlock(m), kCipOrderEBlock);
        SecondCipRanking ranking(m);
        int rows = 0;
        EXPECT_EQ(ranking.CIP_ORDER(0, &rows, 0), kCipOrderEBlock);
        EXPECT_EQ(rows, 0);
        EXPECT_EQ(ranking.ResultRow(1)->centre, 0);
        int nodes = 0;
        EXPECT_EQ(ranking.CIPTREE(1, 1, 0), kCipOrderEBlock);
        EXPECT_EQ(ranking.CIPGEN(1, &nodes, 1, 1, 0), kCipOrderEBlock);
    }

    SecondCipRanking ranking(good);
    int rows = -1;
    EXPECT_EQ(ranking.CIP_ORDER(0, &rows, 0), kCipOrderEBlock);
    rows = SecondCipRanking::kRows + 1;
    EXPECT_EQ(ranking.CIP_ORDER(0, &rows, 0), kCipOrderEBlock);
    rows = 0;
    EXPECT_EQ(ranking.CIP_ORDER(5, &rows, 0), kCipOrderEBlock);
    EXPECT_EQ(ranking.CIP_ORDER(0, nullptr, 0), kCipOrderEBlock);
    int nodes = 0;
    // A later level needs the levels before it.
    EXPECT_EQ(ranking.CIPGEN(1, &nodes, 2, 1, 0), kCipOrderEBlock);
    EXPECT_EQ(ranking.CIPGEN(1, &nodes, 31, 1, 0), kCipOrderEBlock);
    EXPECT_EQ(ranking.CIPTREE(1, 3, 0), kCipOrderEBlock);
    EXPECT_EQ(ranking.LIG_COMP(21, 1, 1, 0), 0);
}

// The trace levels print; level 0 prints nothing, and the printed texts
// include the result lines.
TEST(SecondCipRanking, TracePrintsTheResultLines) {
    MoleculeBlock m = BuildMoleculeBlock({{6, 0, 0, 0}, {1, 0, 0, 0}, {9, 0, 0, 0}, {17, 0, 0, 0}, {35, 0, 0, 0}},
                                         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}});
    for (int trace = 1; trace <= 4; ++trace) {
        SCOPED_TRACE(trace);
        SecondCipRanking ranking(m);
        int rows = 0;
        testing::internal::CaptureStdout();
        ASSERT_EQ(ranking.CIP_ORDER(0, &rows, trace), 0);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(ranking.Output().find("\nAtom:   1   Reval=  0   PRIOR=    5   4   3   2"), std::string::npos)
            << ranking.Output();
        EXPECT_EQ(printed, ranking.Output());
    }
    SecondCipRanking quiet(m);
    int rows = 0;
    ASSERT_EQ(quiet.CIP_ORDER(0, &rows, 0), 0);
    EXPECT_EQ(quiet.Output(), "");
    quiet.CIP_ERROR(99, 0, 0);
    EXPECT_EQ(quiet.Output(), "\n***ERROR MESSAGE NO.: 99 DOES NOT EXIST !\n");
}

}  // namespace

namespace {

std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Comparison {
    int centres = 0;     // centres both rankings decide completely
    int agree = 0;       // the same priority order
    std::vector<std::string> differing;
};

// Ranks every atom with three or four ligands of a molfile with both
// rankings and compares the orders where both decide every ligand.
void CompareWithFirstRanking(const std::string& id, const std::string& molfile, Comparison* out) {
    lexorin_test::CleanState();
    std::vector<char> request(62000, '\0');
    const bool read = lexorin::ReadMolfile(molfile.c_str(), request.data(), 62000);
    lexorin::FreeNamingData();
    if (!read) return;
    CT ct;
    ct.ct_Construct(40, 40, 50, 100, 0);
    int atoms = 0;
    if (ReadRequest(ct, request.data(), std::strlen(request.data()), &atoms) != 0) return;
    if (ct.ct_CheckValences(1) < 0 || ct.ct_Pack() != 0) return;
    MoleculeBlock m;
    if (FillMoleculeBlock(ct, 0, &m) != 0) return;
    SecondCipRanking second(m);
    int rows = 0;
    ASSERT_EQ(second.CIP_ORDER(0, &rows, 0), 0) << id;
    CipRanker first(ct, 0, 0, false);
    ASSERT_EQ(first.Load(), 0) << id;
    for (int r = 1; r <= rows; ++r) {
        const auto& row = *second.ResultRow(r);
        const int centre = row.centre;
        const int n = m.LigandCount(centre);
        if (n > 4 || row.result != 0) continue;
        std::vector<int> ligands(m.neighbour.begin() + m.firstLigand[centre],
                                 m.neighbour.begin() + m.lastLigand[centre] + 1);
        if (first.CipRankCenter(centre, n, ligands.data()) != 0) continue;
        ++out->centres;
        std::vector<int> order(static_cast<std::size_t>(n));
        for (int a : ligands) {
            const int rank = first.CipLigandRank(a);
            ASSERT_GE(rank, 1);
            ASSERT_LE(rank, n);
            order[static_cast<std::size_t>(rank - 1)] = a;
        }
        if (order == Prior(row, n)) ++out->agree;
        else out->differing.push_back(id + ":" + std::to_string(centre));
    }
}

// Where both rankings decide a centre of the validation suite completely,
// they agree except where this ranking's rules differ by design (element
// counts per level instead of the ordered comparison of the substituent
// sets, no duplicate atoms for ring closures, no averaged duplicates).
TEST(SecondCipRanking, AgreesWithTheFirstRankingOnTheValidationSuite) {
    const std::filesystem::path base = std::filesystem::path(LEXORIN_SHARED_DATA_DIR) / "cip";
    if (!std::filesystem::is_regular_file(base / "cip_suite_mol2d.tsv")) GTEST_SKIP() << "CIP suite not present";
    std::ifstream table(base / "cip_suite_mol2d.tsv");
    std::string line;
    std::getline(table, line);
    Comparison c;
    while (std::getline(table, line)) {
        std::istringstream in(line);
        std::string id, file;
        std::getline(in, id, '\t');
        std::getline(in, file, '\t');
        CompareWithFirstRanking(id, ReadText(base / file), &c);
    }
    std::string list;
    for (const auto& d : c.differing) list += " " + d;
    std::printf("second ranking: %d centres decided by both, %d in the same order; differing:%s\n", c.centres,
                c.agree, list.c_str());
    EXPECT_GT(c.centres, 1000);
    EXPECT_GE(c.agree, 800);
}

}  // namespace

// The pause prints its text on a line of its own into the ranking's output
// and idles by computing square roots; without a trace level nothing reaches
// the log, with one the text does.
TEST(SecondCipRanking, PausePrintsItsTextAndIdles) {
    MoleculeBlock m = BuildMoleculeBlock({{6, 4, 0, 0}}, {});
    {
        tarvel::ListLog log;
        SecondCipRanking ranking(m);
        double root = ranking.Pause("waiting");
        EXPECT_EQ(ranking.Output(), "\n waiting");
        // The last of the roots x = sqrt(i + x) for i up to 2001 lies just
        // above sqrt(2001).
        EXPECT_GT(root, 44.7);
        EXPECT_LT(root, 45.3);
        ranking.Pause(nullptr);
        EXPECT_EQ(ranking.Output(), "\n waiting\n ");
        EXPECT_TRUE(log.Lines().empty());
    }
    {
        tarvel::ListLog log;
        SecondCipRanking ranking(m);
        int row = 0;
        ranking.CIP_ORDER(0, &row, 1);  // sets the trace level of the ranking
        ranking.ClearOutput();
        ranking.Pause("next centre");
        EXPECT_EQ(ranking.Output(), "\n next centre");
        std::vector<std::string> lines = log.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "\n next centre");
    }
}
