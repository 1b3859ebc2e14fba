// The molfile reader: one table of small molfiles and their error texts
// through the naming entry, the model and request it builds, and real
// molfiles written by other programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstring>
#include <string>
#include <vector>

#include "file_text.h"
#include "lexorin/input/input.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/errors.h"
#include "lexorin/interface/messages.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/atom_codes.h"
#include "molfile_builder.h"
#include "naming_call.h"

using lexorin::Bond;
using lexorin::St;
using lexorin_test::Carbons;
using lexorin_test::Chain;
using lexorin_test::CleanState;
using lexorin_test::MolAtom;
using lexorin_test::MolBond;
using lexorin_test::Molfile;

namespace {

// A real input read by the reader and the round trip gets its name, or ends
// in one of the later stages: a term or ring system beyond the test's empty
// dictionary, a size limit, or (for a charged drawing, with no group records
// to carry the charge) the charge check.

using lexorin_test::Err;

bool PastTheReader(const std::string& name, const std::string& text) {
    // The errors of the reader and the stereo round trip; 214 also comes from
    // the later charge checks, so it counts only for an uncharged drawing.
    for (int reader : {lexorin::kErrNotOrganic, lexorin::kErrNoAtoms, lexorin::kErrTooManyAtoms, lexorin::kErrIsotope, lexorin::kErrRadical, lexorin::kErrTooManyComponents, lexorin::kErrInvalidAtom, lexorin::kErrQueryFeature, lexorin::kErrSubstructure, lexorin::kErrAtomAlias, lexorin::kErrValency, lexorin::kErrInorganic, lexorin::kErrInvalidMolfile, lexorin::kErrStereoUnrecognised, lexorin::kErrStereoAnswer, lexorin::kErrStereoTextTooLong})
        if (name == Err(reader)) return false;
    if (name == Err(lexorin::kErrChargesTooComplex)) return text.find("M  CHG") != std::string::npos;
    return !name.empty();
}

// A whole call that got past the reader: a name with result 0, or an error
// of a later stage with result 1.
bool CallPastTheReader(const lexorin_test::NamingResult& r, const std::string& text) {
    bool error = r.name.rfind("ERR-", 0) == 0;
    return r.result == (error ? 1 : 0) && PastTheReader(r.name, text);
}

using lexorin_test::ReadFile;

std::vector<MolAtom> Ethanol() { return {{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 2.6, 0}}; }
const std::vector<MolBond> kEthanolBonds = {{1, 2, 1}, {2, 3, 1}};

struct ErrorCase {
    const char* label;
    std::string molfile;
    int error;  // 0: the reader and the round trip pass, the next stage answers
};

TEST(Molfile, EveryFailureHasItsNumber) {
    std::string noEnd = Molfile(Ethanol(), kEthanolBonds);
    noEnd.resize(noEnd.find("M  END"));
    auto withAtom = [](MolAtom extra) {
        auto atoms = Ethanol();
        atoms.push_back(extra);
        auto bonds = kEthanolBonds;
        bonds.push_back({2, 4, 1});
        return Molfile(atoms, bonds);
    };
    std::string header3 = Molfile(Ethanol(), kEthanolBonds);
    std::string bigCount = Molfile(Carbons(126), Chain(126));
    std::string zero = "x\n\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n";
    std::string v3000 =
        "x\n\n\n  0  0  0     0  0            999 V3000\nM  V30 BEGIN CTAB\nM  V30 COUNTS 1 0 0 0 0\nM  END\n";
    const std::string v3000Body =
        "M  V30 BEGIN CTAB\nM  V30 COUNTS 1 0 0 0 0\nM  V30 BEGIN ATOM\nM  V30 1 C 0 0 0 0\nM  V30 END ATOM\n"
        "M  V30 END CTAB\nM  END\n";
    std::string v3000UnderV2000 = "x\n\n\n  0  0  0     0  0            999 V2000\n" + v3000Body;
    std::string v3000NoVersion = "x\n\n\n  0  0  0     0  0            999\n" + v3000Body;
    // The lines after the end say nothing about the connection table.
    std::string zeroThenData = zero + "> <NOTE>\nM  V30 BEGIN CTAB\n$$$$\n";
    auto threeParts = Carbons(3);
    // Ethanol with one atom drawn by another symbol.
    auto withSymbol = [](int atom, const char* symbol) {
        auto atoms = Ethanol();
        atoms[static_cast<std::size_t>(atom - 1)].symbol = symbol;
        return atoms;
    };
    // Ethanol with its bond lines extended by the columns 13-18 given.
    auto withBondColumns = [](const char* columns) {
        std::string t = Molfile(Ethanol(), kEthanolBonds);
        const std::size_t bond = t.find("  1  2  1  0");
        return t.insert(bond + 12, columns);
    };
    const ErrorCase cases[] = {
        {"no M  END", noEnd, lexorin::kErrInvalidMolfile},
        {"atom count 0", zero, lexorin::kErrNoAtoms},
        {"V3000 counts line", v3000, lexorin::kErrInvalidMolfile},
        {"V3000 body under a V2000 counts line", v3000UnderV2000, lexorin::kErrInvalidMolfile},
        {"V3000 body under a counts line of no version", v3000NoVersion, lexorin::kErrInvalidMolfile},
        {"atom count 0, data items after the end", zeroThenData, lexorin::kErrNoAtoms},
        {"atom count 126", bigCount, lexorin::kErrTooManyAtoms},
        {"atom list count", Molfile(Ethanol(), kEthanolBonds, {}, 1), lexorin::kErrSubstructure},
        {"query atom", withAtom({"Q", 0, 1}), lexorin::kErrInvalidAtom},
        {"xenon", withAtom({"Xe", 0, 1}), lexorin::kErrNotOrganic},
        {"unknown symbol", withAtom({"Zz", 0, 1}), lexorin::kErrNotOrganic},
        {"mass difference", withAtom({"C", 0, 1, 0, 0, 1}), lexorin::kErrIsotope},
        {"M  ISO", Molfile(Ethanol(), kEthanolBonds, {"M  ISO  1   1  13"}), lexorin::kErrIsotope},
        {"M  RAD", Molfile(Ethanol(), kEthanolBonds, {"M  RAD  1   1   2"}), lexorin::kErrRadical},
        {"charge code 3 on fluorine", withAtom({"F", 0, 1, 3}), lexorin::kErrChargesTooComplex},
        {"fluorine", withAtom({"F", 0, 1}), 0},
        {"G line skips the next line", Molfile(Ethanol(), kEthanolBonds, {"G    1", "A    1"}), 0},
        {"S  SKP skips its lines", Molfile(Ethanol(), kEthanolBonds, {"S  SKP  2", "A    1", "M  RAD  1   1   2"}), 0},
        {"text-entry lines are skipped",
         Molfile(Ethanol(), kEthanolBonds, {"A    1", "A    2"}).replace(21, 18, "  3  2  0  0  0  2"), 0},
        {"radical charge code 4", withAtom({"C", 0, 1, 4}), lexorin::kErrChargesTooComplex},
        {"charge code 8", withAtom({"C", 0, 1, 8}), lexorin::kErrChargesTooComplex},
        {"charge +2 (checked after the round trip)", Molfile(Ethanol(), kEthanolBonds, {"M  CHG  1   2   2"}), lexorin::kErrChargesTooComplex},
        {"M  CHG value +5", Molfile(Ethanol(), kEthanolBonds, {"M  CHG  1   2   5"}), lexorin::kErrChargesTooComplex},
        {"aromatic bond type", Molfile(Ethanol(), {{1, 2, 4}, {2, 3, 1}}), lexorin::kErrQueryFeature},
        {"valence field 15", withAtom({"C", 0, 1, 0, 15}), lexorin::kErrValency},
        {"carbon with five bonds",
         Molfile(Carbons(6), {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {1, 6, 1}}), lexorin::kErrValency},
        // Read; with no group record to carry it, the charge is refused after
        // group perception.
        {"negative oxygen with two bonds", Molfile(Ethanol(), kEthanolBonds, {"M  CHG  1   3  -1"}), lexorin::kErrChargesTooComplex},
        {"no carbon", Molfile({{"N", 0, 0}, {"O", 1, 0}}, {{1, 2, 1}}), lexorin::kErrInorganic},
        // An alias that names its atom only labels it; one that stands for a
        // group, one of an atom the drawing does not hold, or of a pseudo
        // atom, is refused.
        {"alias of a group on an element atom", Molfile(Ethanol(), kEthanolBonds, {"A    1", "CH3"}),
         lexorin::kErrAtomAlias},
        {"alias lines of every atom", Molfile(Ethanol(), kEthanolBonds, {"A    1", "C1", "A    2", "C2", "A    3", "O1"}),
         0},
        {"alias line without its text, then data items",
         Molfile(Ethanol(), kEthanolBonds, {"A    1"}) + "> <NOTE>\nA    9\nM  RAD  1   1   2\n", 0},
        {"alias of atom N+1", Molfile(Ethanol(), kEthanolBonds, {"A    4", "X"}), lexorin::kErrAtomAlias},
        {"alias of atom 0", Molfile(Ethanol(), kEthanolBonds, {"A    0", "X"}), lexorin::kErrAtomAlias},
        {"alias of no number", Molfile(Ethanol(), kEthanolBonds, {"A   x1", "X"}), lexorin::kErrAtomAlias},
        {"alias of an R atom", Molfile(withSymbol(3, "R"), kEthanolBonds, {"A    3", "OMe"}), lexorin::kErrNotOrganic},
        {"alias of an R# atom", Molfile(withSymbol(3, "R#"), kEthanolBonds, {"A    3", "R1"}), lexorin::kErrNotOrganic},
        {"alias of an A atom", Molfile(withSymbol(3, "A"), kEthanolBonds, {"A    3", "OMe"}), lexorin::kErrInvalidAtom},
        {"alias of a * atom", Molfile(withSymbol(3, "*"), kEthanolBonds, {"A    3", "OMe"}), lexorin::kErrInvalidAtom},
        // Symbols stand anywhere in their three columns.
        {"right-aligned symbols", Molfile(withSymbol(3, "  O"), kEthanolBonds), 0},
        {"centred symbol", Molfile(withSymbol(3, " O"), kEthanolBonds), 0},
        {"right-aligned two-letter symbol", Molfile(withSymbol(3, " Cl"), kEthanolBonds), 0},
        {"right-aligned xenon", Molfile(withSymbol(3, " Xe"), kEthanolBonds), lexorin::kErrNotOrganic},
        {"right-aligned query atom", Molfile(withSymbol(3, "  Q"), kEthanolBonds), lexorin::kErrInvalidAtom},
        {"three letters", Molfile(withSymbol(3, "Clx"), kEthanolBonds), lexorin::kErrNotOrganic},
        // Query features of the property block and the bond lines; a value
        // of 0 leaves the feature off.
        {"M  ALS atom list", Molfile(Ethanol(), kEthanolBonds, {"M  ALS   3  2 F O   S   "}), lexorin::kErrSubstructure},
        {"M  RBC ring-bond count", Molfile(Ethanol(), kEthanolBonds, {"M  RBC  1   2   2"}), lexorin::kErrQueryFeature},
        {"M  SUB substitution count", Molfile(Ethanol(), kEthanolBonds, {"M  SUB  1   3  -2"}), lexorin::kErrQueryFeature},
        {"M  UNS unsaturated atom", Molfile(Ethanol(), kEthanolBonds, {"M  UNS  1   1   1"}), lexorin::kErrQueryFeature},
        {"M  SUB of a later entry", Molfile(Ethanol(), kEthanolBonds, {"M  SUB  2   1   0   2   1"}),
         lexorin::kErrQueryFeature},
        {"M  RBC, SUB and UNS left off", Molfile(Ethanol(), kEthanolBonds,
                                                {"M  RBC  1   2   0", "M  SUB  1   3   0", "M  UNS  1   1   0"}), 0},
        {"bond in a ring", withBondColumns("  0  1"), lexorin::kErrQueryFeature},
        {"bond in a chain", withBondColumns("  0  2"), lexorin::kErrQueryFeature},
        {"bond topology 0", withBondColumns("  0  0  0"), 0},
        {"three components", Molfile(threeParts, {}), lexorin::kErrTooManyComponents},
        {"bond to atom 0", Molfile(Ethanol(), {{0, 2, 1}, {2, 3, 1}}), lexorin::kErrInvalidMolfile},
        {"bond to atom N+1", Molfile(Ethanol(), {{1, 2, 1}, {2, 4, 1}}), lexorin::kErrInvalidMolfile},
        {"bond count beyond the bond lines", Molfile(Ethanol(), kEthanolBonds).replace(21, 6, "  3  5"), lexorin::kErrInvalidMolfile},
        {"M  CHG atom out of range", Molfile(Ethanol(), kEthanolBonds, {"M  CHG  1   9  -1"}), lexorin::kErrInvalidMolfile},
        // "Either" on a double bond leaves its configuration open: no failure.
        {"either mark on a double bond", Molfile({{"C", 0, 0}, {"C", 1, 0}}, {{1, 2, 2, 4}}), 0},
        {"either mark on a triple bond", Molfile({{"C", 0, 0}, {"C", 1, 0}}, {{1, 2, 3, 4}}), lexorin::kErrStereoUnrecognised},
        {"sodium", withAtom({"Na", 0, 1}), lexorin::kErrNotOrganic},
        {"ethanol", Molfile(Ethanol(), kEthanolBonds), 0},
    };
    lexorin_test::TempDictDir dict;
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.label);
        bool guards = false;
        auto r = lexorin_test::Name(c.molfile.c_str(), "MOLFILE", dict.str().c_str(), &guards);
        if (c.error) {
            EXPECT_EQ(r.name, Err(c.error));
            EXPECT_EQ(r.result, 1);
        } else {
            EXPECT_TRUE(CallPastTheReader(r, c.molfile)) << r.result << " " << r.name;
        }
        EXPECT_TRUE(guards);
    }
}

// Direct calls of the reader.
struct Read {
    bool ok;
    std::string request;
};
Read ReadDirect(const std::string& text, int capacity = 62000) {
    CleanState();
    std::vector<char> ct(static_cast<std::size_t>(capacity) + 16, '#');
    bool ok = lexorin::ReadMolfile(text.c_str(), ct.data(), capacity);
    for (std::size_t i = static_cast<std::size_t>(capacity); i < ct.size(); ++i) EXPECT_EQ(ct[i], '#');
    return {ok, ok ? std::string(ct.data()) : std::string()};
}

TEST(MolfileModel, RequestTextOfTwoAtoms) {
    Read r = ReadDirect(Molfile({{"C", 0, 0}, {"O", 1.299, 0.75}}, {{1, 2, 1}}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.request,
              "  2\r\n    00000     00000 0  6  0 0 0\r\n    12990     07500 0  8  0 0 0\r\n  0  1\r\n  1  0\r\n");
    EXPECT_EQ(St().AtomCount, 2);
    EXPECT_EQ(St().AtomElement[2], 8);
    EXPECT_EQ(St().TwoComponents, 0);
    EXPECT_EQ(St().AtomLocantIndex[2], 2);
    EXPECT_EQ(Bond(1, 2), 1);
    lexorin::FreeNamingData();
}

// A coordinate reaches the request as its field without the point, in the
// layout that writers use (four decimals, the point in the sixth column) and
// in any other that is a number; a height of no digit but 0 as "0".
TEST(MolfileModel, CoordinateFieldsReachTheRequestWithoutTheirPoints) {
    const struct {
        std::size_t col;
        const char* field;
        const char* text;  // the atom's line in the request up to its element
    } cases[] = {
        {1, "   -1.2345", "   -12345     07500 0"},
        {1, "    0.0000", "    00000     07500 0"},
        {1, "12345.6789", "123456789     07500 0"},
        {1, "    -.5000", "    -5000     07500 0"},
        {1, "   +1.2345", "   +12345     07500 0"},
        {1, "  -1.23450", "  -123450     07500 0"},
        {1, "1.2345    ", "12345         07500 0"},
        {1, "        -1", "        -1     07500 0"},
        {11, "   -0.7500", "    12990    -07500 0"},
        {21, "   -0.0000", "    12990     07500 0"},
        {21, "    0.    ", "    12990     07500 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::string mol = Molfile({{"C", 0, 0}, {"O", 1.299, 0.75}}, {{1, 2, 1}});
        std::size_t line = mol.find("\n", mol.find("V2000")) + 1;
        line = mol.find("\n", line) + 1;  // the second atom
        mol.replace(line + c.col - 1, 10, c.field);
        Read r = ReadDirect(mol);
        ASSERT_TRUE(r.ok);
        const std::size_t second = r.request.find("\r\n", r.request.find("\r\n") + 2) + 2;
        EXPECT_EQ(r.request.substr(second, std::strlen(c.text)), c.text);
        EXPECT_EQ(St().Reader.RequestInSpace, 0);
        lexorin::FreeNamingData();
    }
}

// The z field reaches the request as x and y do when it is not 0; a file
// whose atoms stand at one height (all at 0, or all at 2) is a drawing.
TEST(MolfileModel, HeightsReachTheRequestOfAStructureInSpace) {
    const std::string flat = Molfile({{"C", 0, 0}, {"O", 1.299, 0.75}}, {{1, 2, 1}});
    auto withHeights = [&](const char* z1, const char* z2) {
        std::string t = flat;
        const std::size_t first = t.find("    0.0000 C"), second = t.find("    0.0000 O");
        t.replace(second, 10, z2);
        t.replace(first, 10, z1);
        return t;
    };
    const struct {
        const char* z1;
        const char* z2;
        const char* lines;  // the two atom lines of the request
        bool inSpace;
    } cases[] = {
        {"    0.0000", "   -0.0000", "    00000     00000 0  6  0 0 0\r\n    12990     07500 0  8  0 0 0\r\n", false},
        {"    2.0000", "    2.0000", "    00000     00000     20000  6  0 0 0\r\n    12990     07500     20000  8  0 0 0\r\n",
         false},
        {"    0.0000", "   -1.2500", "    00000     00000 0  6  0 0 0\r\n    12990     07500    -12500  8  0 0 0\r\n", true},
        // A height below the rounding of the coordinates is a drawing's.
        {"    0.0000", "    0.0001", "    00000     00000 0  6  0 0 0\r\n    12990     07500 0  8  0 0 0\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z2);
        Read r = ReadDirect(withHeights(c.z1, c.z2));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.request.substr(5, std::strlen(c.lines)), c.lines);
        EXPECT_EQ(St().Reader.RequestInSpace, c.inSpace ? 1 : 0);
        lexorin::FreeNamingData();
    }
}

// A drawing may carry a stray height on one atom: it stays a drawing, and
// every height of its request reads 0.  Two atoms off the plane of the
// others, one of them by more than a tenth of a bond, make a model.
TEST(MolfileModel, OneStrayHeightLeavesADrawing) {
    const struct {
        std::vector<const char*> heights;  // of the atoms of ethanol
        bool inSpace;
    } cases[] = {
        {{"    0.0000", "    1.5000", "    0.0000"}, false},
        {{"    0.0000", "    0.0000", " -100.0000"}, false},
        {{"    0.0000", "    0.0001", "   -0.0001"}, false},
        {{"    0.0100", "    0.0000", "   -0.0100"}, false},  // flat: a tenth of a bond deep at most
        {{"    0.0000", "    1.5000", "   -1.0000"}, true},
        {{"    0.5000", "    0.0000", "    0.0100"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.heights[0]) + c.heights[1] + c.heights[2]);
        std::string t = Molfile(Ethanol(), kEthanolBonds);
        std::size_t at = t.find("V2000");
        for (const char* h : c.heights) {
            at = t.find('\n', at) + 1;
            t.replace(at + 20, 10, h);
        }
        Read r = ReadDirect(t);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(St().Reader.RequestInSpace, c.inSpace ? 1 : 0);
        const std::string atomsBlock = r.request.substr(5, r.request.find("\r\n  0  1  0") - 5);
        if (!c.inSpace) {
            EXPECT_EQ(atomsBlock, "    00000     00000 0  6  0 0 0\r\n    13000     07500 0  6  0 0 0\r\n"
                                  "    26000     00000 0  8  0 0 0");
        }
        lexorin::FreeNamingData();
    }
}

TEST(MolfileModel, StereoMarksReachOnlyTheRequest) {
    // Wedge from 2 to 1, hash from 2 to 3, wavy from 2 to 4; the "either"
    // mark of a single bond changes nothing.
    auto atoms = Carbons(5);
    Read r = ReadDirect(Molfile(atoms, {{2, 1, 1, 1}, {2, 3, 1, 6}, {2, 4, 1, 4}, {4, 5, 1, 3}}));
    ASSERT_TRUE(r.ok);
    std::string rows = r.request.substr(r.request.find("\r\n  0  1  0  0  0") + 2);
    EXPECT_EQ(rows,
              "  0  1  0  0  0\r\n  9  0  17  33  0\r\n  0  1  0  0  0\r\n  0  1  0  0  1\r\n  0  0  0  1  0\r\n");
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) {
            EXPECT_LE(Bond(i, j), 1);
            EXPECT_EQ(Bond(i, j), Bond(j, i));
        }
    lexorin::FreeNamingData();
}

TEST(MolfileModel, BlankMassFieldKeepsSevenNumbers) {
    std::string mol = Molfile({{"C", 0, 0}, {"O", 1, 0}}, {{1, 2, 1}});
    std::size_t at = mol.find(" C   0  0");
    mol.replace(at + 5, 2, "  ");  // the mass field of the carbon
    Read r = ReadDirect(mol);
    ASSERT_TRUE(r.ok);
    EXPECT_NE(r.request.find("0  6  0 0 0\r\n"), std::string::npos) << r.request;
    lexorin::FreeNamingData();
    lexorin_test::TempDictDir dict;
    EXPECT_TRUE(CallPastTheReader(lexorin_test::Name(mol.c_str(), "MOLFILE", dict.str().c_str()), mol));
    auto named = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
    EXPECT_EQ(named.result, 0);
    EXPECT_EQ(named.name, "Methanol");
}

TEST(MolfileModel, ShortLinesNeverLendTheNextLine) {
    // Counts line of 6 columns, atom lines of 39: the text-entry count and
    // the valence fields read blank, not the digits of the following lines.
    std::string mol =
        "short\n\n\n  3  2\n"
        "    0.0000    0.0000    0.0000 C   0  0\n"
        "    1.2990    0.7500    0.0000 C   0  0\n"
        "    2.5981    0.0000    0.0000 N   0  0\n"
        "  1  2  1  0\n  2  3  1  0\n"
        "M  CHG  1   3   1\nM  END";
    Read r = ReadDirect(mol);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(St().AtomValence[1], 0);
    EXPECT_EQ(St().AtomValence[2], 0);
    EXPECT_EQ(St().AtomValence[3], 1) << "the charge line after the bonds was read";
    EXPECT_EQ(St().CationCentre, lexorin::kCationCentreUnchosen);
    lexorin::FreeNamingData();
}

TEST(MolfileModel, CrLfLinesReadLikeLf) {
    std::string mol = Molfile(Ethanol(), kEthanolBonds, {"M  CHG  1   3  -1"});
    std::string crlf;
    for (char c : mol) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Read a = ReadDirect(mol);
    lexorin::FreeNamingData();
    Read b = ReadDirect(crlf);
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.request, b.request);
    EXPECT_EQ(St().AtomValence[3], 2);
    EXPECT_EQ(St().AtomCharge[3], 2);
    lexorin::FreeNamingData();
}

// A coordinate, count or code field that is not a number in its columns
// is refused at once with the molfile error; blank fields and the usual
// forms of numbers read.  Each case writes text over the columns of one
// line of the ethanol molfile (line 0 is the title, 3 the counts line, 4 to
// 6 the atoms, 7 and 8 the bonds, 9 the charge line).
TEST(MolfileModel, FieldsThatAreNoNumbersAreRefused) {
    const std::string base = Molfile(Ethanol(), kEthanolBonds, {"M  CHG  1   3  -1"});
    auto with = [&](int lineNo, std::size_t col, const std::string& text) {
        std::string mol = base;
        std::size_t at = 0;
        for (int i = 0; i < lineNo; ++i) at = mol.find('\n', at) + 1;
        mol.replace(at + col - 1, text.size(), text);
        return mol;
    };
    const struct {
        const char* label;
        int line;
        std::size_t col;
        const char* text;
        bool refused;
    } cases[] = {
        {"x with letters", 4, 1, "-0.17D(g) ", true},
        {"y with letters", 5, 11, "    1.3E+0", true},
        {"z with letters", 6, 21, "    0.0z00", true},
        {"x with two points", 4, 1, "    0.0.00", true},
        {"x of a sign alone", 4, 1, "        - ", true},
        {"x with a blank inside", 4, 1, "   -0 0000", true},
        {"atom count with a letter", 3, 1, "3D ", true},
        {"bond count with a letter", 3, 4, " 2x", true},
        {"atom-list count with a letter", 3, 7, "  D", true},
        {"text-entry count with a letter", 3, 16, "  D", true},
        {"mass field with a letter", 4, 35, "D1", true},
        {"charge field with a letter", 5, 37, " D0", true},
        {"valence field with a letter", 6, 49, "  D", true},
        {"bond atom with a letter", 7, 1, "  D", true},
        {"bond type with a letter", 7, 7, " 1D", true},
        {"bond stereo field with a letter", 8, 10, "  D", true},
        {"charge entry with a letter", 9, 14, "  D", true},
        {"charge count with a letter", 9, 7, " D1", true},
        // Numbers as writers give them: blanks, signs, a point or none.
        {"x without a point", 4, 1, "        -1", false},
        {"x with a plus sign", 4, 1, "   +0.0000", false},
        {"x left-aligned", 4, 1, "0.0       ", false},
        {"blank mass field", 4, 35, "  ", false},
        {"blank charge and valence fields", 5, 37, "   ", false},
        {"blank stereo field", 8, 10, "   ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string mol = with(c.line, c.col, c.text);
        Read r = ReadDirect(mol);
        EXPECT_EQ(r.ok, !c.refused);
        if (c.refused) {
            EXPECT_EQ(St().ErrorNumber, lexorin::kErrInvalidMolfile);
            EXPECT_EQ(St().AbortFlag, 1);
        }
        lexorin::FreeNamingData();
    }
    // Through the naming entry the refusal is the molfile error text.
    auto r = lexorin_test::Name(with(4, 1, "-0.17D(g) ").c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.name, Err(lexorin::kErrInvalidMolfile));
}

// No byte of a molfile reaches the stereo request other than the digits,
// signs and blanks of its number fields: the request of every stored
// molfile the reader takes holds nothing else, so no input can carry a
// letter into it (a letter D there would ask the stereo library for its
// trace).
TEST(MolfileModel, RequestHoldsOnlyNumbers) {
    int read = 0;
    for (const std::filesystem::path& p : lexorin_test::StoredMolfiles()) {
        SCOPED_TRACE(p.filename().string());
        Read r = ReadDirect(ReadFile(p));
        if (r.ok) {
            ++read;
            const std::size_t bad = r.request.find_first_not_of("0123456789+- \r\n");
            EXPECT_EQ(bad, std::string::npos) << r.request.substr(bad == std::string::npos ? 0 : bad, 20);
        }
        lexorin::FreeNamingData();
    }
    EXPECT_GT(read, 500);
}

TEST(MolfileModel, ChargeListRunningPastItsLine) {
    // Nine entries announced, two written: the rest reads blank.
    Read r = ReadDirect(Molfile(Ethanol(), kEthanolBonds, {"M  CHG  9   3  -1   1   0"}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(St().AtomValence[3], 2);
    lexorin::FreeNamingData();
    std::string wide = "M  CHG999";
    for (int i = 0; i < 20; ++i) wide += "   3  -1";
    r = ReadDirect(Molfile(Ethanol(), kEthanolBonds, {wide}));
    ASSERT_TRUE(r.ok);
    lexorin::FreeNamingData();
}

TEST(MolfileModel, ChargeCodesAndCharges) {
    struct Case {
        int code;
        int valence, charge;
        bool centre;
    } cases[] = {{1, 9, 9, false}, {2, 8, 8, false}, {3, 1, 1, true}, {5, 2, 2, true}, {6, 11, 11, false},
                 {7, 12, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto atoms = Ethanol();
        atoms[1].charge = c.code;
        Read r = ReadDirect(Molfile(atoms, kEthanolBonds));
        EXPECT_EQ(St().AtomValence[2], c.valence);
        EXPECT_EQ(St().AtomCharge[2], c.charge);
        EXPECT_EQ(St().CationCentre == lexorin::kCationCentreUnchosen, c.centre);
        lexorin::FreeNamingData();
    }
    // "M  CHG" overrides the atom block; -2..-4 and +2..+4 and -5..-15 codes.
    auto atoms = Carbons(4);
    atoms[3].charge = 3;
    Read r = ReadDirect(Molfile(atoms, Chain(4), {"M  CHG  4   1  -2   2   3   3 -15   4   0"}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(St().AtomValence[1], 11);
    EXPECT_EQ(St().AtomValence[2], 9);
    EXPECT_EQ(St().AtomValence[3], 14);
    EXPECT_EQ(St().AtomValence[4], 0);
    EXPECT_EQ(St().AtomCharge[3], 14);
    EXPECT_EQ(St().CationCentre, lexorin::kCationCentreUnchosen);
    lexorin::FreeNamingData();
}

TEST(MolfileModel, ExplicitValenceCodes) {
    struct Case {
        const char* symbol;
        int bonds;
        int order;
        int code;
    } cases[] = {{"S", 3, 1, 4}, {"S", 2, 1, 0}, {"S", 2, 2, 4}, {"S", 5, 1, 6}, {"P", 4, 1, 5}, {"P", 5, 1, 5},
                 {"P", 3, 1, 0}, {"Cl", 3, 1, 3}, {"I", 5, 1, 5}, {"Br", 1, 1, 0}, {"Se", 3, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " " + std::to_string(c.bonds) + "x" + std::to_string(c.order));
        std::vector<MolAtom> atoms = {{c.symbol, 0, 0}};
        std::vector<MolBond> bonds;
        for (int i = 0; i < c.bonds; ++i) {
            atoms.push_back({"C", 1.0 + i, 1});
            bonds.push_back({1, i + 2, c.order});
        }
        Read r = ReadDirect(Molfile(atoms, bonds));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(St().AtomValence[1], c.code);
        lexorin::FreeNamingData();
    }
}

TEST(MolfileModel, ExplicitHydrogensOfOneComponentGo) {
    // Ethanol with all six hydrogens, a hydrogen first.
    std::vector<MolAtom> atoms = {{"H", 0, 0}, {"C", 0, 0}, {"C", 1, 0}, {"O", 2, 0}, {"H", 0, 1},
                                  {"H", 0, 2}, {"H", 1, 1}, {"H", 1, 2}, {"H", 2, 1}};
    std::vector<MolBond> bonds = {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {2, 5, 1},
                                  {2, 6, 1}, {3, 7, 1}, {3, 8, 1}, {4, 9, 1}};
    Read r = ReadDirect(Molfile(atoms, bonds));
    ASSERT_TRUE(r.ok);
    const auto& s = St();
    EXPECT_EQ(s.AtomCount, 3);
    EXPECT_EQ(s.AtomElement[1], 6);
    EXPECT_EQ(s.AtomElement[3], 8);
    EXPECT_EQ(s.AtomHCount[1], 3);
    EXPECT_EQ(s.AtomHCount[2], 2);
    EXPECT_EQ(s.AtomHCount[3], 1);
    EXPECT_EQ(s.AtomLocantIndex[1], 2);
    EXPECT_EQ(s.AtomLocantIndex[2], 3);
    EXPECT_EQ(s.AtomLocantIndex[3], 4);
    EXPECT_EQ(Bond(1, 2), 1);
    EXPECT_EQ(Bond(2, 3), 1);
    EXPECT_EQ(Bond(1, 3), 0);
    EXPECT_EQ(Bond(1, 4), 0);
    EXPECT_EQ(r.request.substr(0, 5), "  3\r\n") << "the request leaves the plain hydrogen atoms out";
    lexorin::FreeNamingData();

    // Two components lose their plain hydrogens as well; the atoms keep
    // their input numbers and hydrogen counts.
    atoms.push_back({"C", 5, 5});
    atoms.push_back({"H", 5, 6});
    bonds.push_back({10, 11, 1});
    std::string mol = Molfile(atoms, bonds);
    r = ReadDirect(mol);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(St().AtomCount, 4);
    EXPECT_EQ(St().TwoComponents, 1);
    EXPECT_EQ(St().AtomLocantIndex[3], 4);
    EXPECT_EQ(St().AtomLocantIndex[4], 10);
    EXPECT_EQ(St().AtomHCount[4], 1);
    EXPECT_EQ(r.request.substr(0, 5), "  4\r\n") << "the request leaves the plain hydrogen atoms out";
    lexorin::FreeNamingData();

    // A hydrogen atom that is not a plain one (here bonded to another
    // hydrogen) keeps every hydrogen atom of two components in the model.
    atoms.push_back({"H", 6, 6});
    bonds.push_back({11, 12, 1});
    r = ReadDirect(Molfile(atoms, bonds));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(St().AtomCount, 12);
    EXPECT_EQ(St().AtomLocantIndex[12], 12);
    EXPECT_EQ(r.request.substr(0, 5), "  6\r\n") << "the hydrogen atoms bonded to each other stay";
    lexorin::FreeNamingData();
}

// Butan-2-ol drawn with all its hydrogen atoms, the centre's own one (atom
// 6) first and the others after the carbons and the oxygen: C2 at the
// origin, the methyl carbon to the right, the oxygen up, the ethyl group to
// the left and the centre's hydrogen atom down.  A wedge on the centre's
// hydrogen atom (toward the viewer) makes it R, a hash S; a wedge on the
// methyl bond makes it S (the CIP labels RDKit gives the same molfiles).
std::vector<MolAtom> ButanolAtoms() {
    std::vector<MolAtom> a = {{"C", 1, 0},  {"C", 0, 0},     {"O", 0, 1},    {"C", -1, 0},   {"C", -2, 0.5},
                              {"H", 0, -1}, {"H", 1.5, -0.8}, {"H", 1.8, 0.5}, {"H", 1.2, 0.9}, {"H", 0.8, 1.5},
                              {"H", -1, -1}, {"H", -1.4, 0.8}, {"H", -2.5, 1.3}, {"H", -2.8, -0.1}, {"H", -2, 1.5}};
    return a;
}
const std::vector<MolBond> kButanolBonds = {{1, 2, 1},  {2, 3, 1},  {2, 4, 1},  {4, 5, 1},  {2, 6, 1},
                                            {1, 7, 1},  {1, 8, 1},  {1, 9, 1},  {3, 10, 1}, {4, 11, 1},
                                            {4, 12, 1}, {5, 13, 1}, {5, 14, 1}, {5, 15, 1}};

// The stereo request leaves the plain hydrogen atoms out and the locants
// keep an entry for each drawn atom: the name and the locants are those of
// the request that holds every atom.  A hydrogen atom that bears the
// centre's mark stays and gives the centre's configuration; both ends of a
// marked bond keep their hydrogen atoms as drawn.
TEST(MolfileModel, PlainHydrogenAtomsLeaveTheStereoRequest) {
    struct Case {
        const char* label;
        int markedBond;  // index into kButanolBonds, -1 none
        int stereo;      // 1 wedge, 6 hash
        const char* count;   // the count line of the request
        const char* name;
    } cases[] = {
        {"no mark", -1, 0, "  5\r\n", "Butan-2-ol"},
        {"wedge on the centre's hydrogen atom", 4, 1, "  6\r\n", "(R)-Butan-2-ol"},
        {"hash on the centre's hydrogen atom", 4, 6, "  6\r\n", "(S)-Butan-2-ol"},
        {"wedge on the methyl bond", 0, 1, "  9\r\n", "(S)-Butan-2-ol"},
    };
    std::string unmarkedLocants;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<MolBond> bonds = kButanolBonds;
        if (c.markedBond >= 0) {
            bonds[static_cast<std::size_t>(c.markedBond)].stereo = c.stereo;
            // The methyl bond drawn from the centre, so that its narrow end is C2.
            if (c.markedBond == 0) std::swap(bonds[0].a, bonds[0].b);
        }
        const std::string mol = Molfile(ButanolAtoms(), bonds);
        Read r = ReadDirect(mol);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.request.substr(0, 5), c.count);
        lexorin::FreeNamingData();
        auto named = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
        if (c.name) {
            EXPECT_EQ(named.name, c.name);
        }
        // One entry per drawn atom; those of the hydrogen atoms blank.
        std::vector<std::string> entries;
        std::stringstream in(named.locants);
        for (std::string e; std::getline(in, e, '_');) entries.push_back(e);
        ASSERT_EQ(entries.size(), 15u) << named.locants;
        for (std::size_t i = 5; i < entries.size(); ++i) EXPECT_EQ(entries[i], " ") << i;
        if (c.markedBond < 0) unmarkedLocants = named.locants;
        else EXPECT_EQ(named.locants, unmarkedLocants);
    }

}

// In space the one hydrogen atom of an atom of four ligands stays in the
// request (its position gives that centre's configuration); the hydrogen
// atoms of CH2 and CH3 groups leave it.
TEST(MolfileModel, HydrogenAtomOfACentreInSpaceStays) {
    std::string mol = Molfile(ButanolAtoms(), kButanolBonds);
    // Lift the oxygen and the centre's hydrogen atom out of the plane.
    auto lift = [&](const char* from, const char* to, int nth) {
        std::size_t at = 0;
        for (int k = 0; k <= nth; ++k) at = mol.find(from, k == 0 ? 0 : at + 1);
        ASSERT_NE(at, std::string::npos);
        mol.replace(at, std::strlen(to), to);
    };
    lift("    0.0000 O", "    0.8000 O", 0);
    lift("    0.0000 H", "   -0.8000 H", 0);
    Read r = ReadDirect(mol);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(St().Reader.RequestInSpace, 1);
    EXPECT_EQ(r.request.substr(0, 5), "  6\r\n");
    lexorin::FreeNamingData();
}

// A valence field is never a charge: the element's standard valence
// changes nothing, 3 to 7 is an explicit valence, 1 or 2 on an element of
// another standard valence is refused.
TEST(MolfileModel, ValenceFieldIsNeverACharge) {
    struct Case {
        const char* symbol;
        int neighbours, order, field;
        int error;  // 0: read
        int code;   // AtomValence of the atom when read
    } cases[] = {
        {"Se", 2, 1, 2, 0, 0}, {"Te", 2, 1, 2, 0, 0}, {"O", 1, 2, 2, 0, 0},  {"S", 2, 1, 2, 0, 0},
        {"Si", 4, 1, 4, 0, 0}, {"P", 3, 1, 3, 0, 0},  {"N", 3, 1, 3, 0, 0},  {"C", 4, 1, 4, 0, 0},
        {"Br", 1, 1, 1, 0, 0}, {"B", 3, 1, 3, 0, 0},  {"S", 2, 1, 4, 0, 4},  {"P", 3, 1, 5, 0, 5},
        {"N", 3, 1, 1, lexorin::kErrValency, 0}, {"C", 2, 1, 2, lexorin::kErrValency, 0},
        {"O", 1, 1, 1, lexorin::kErrValency, 0}, {"Cl", 1, 1, 2, lexorin::kErrValency, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " valence field " + std::to_string(c.field));
        std::vector<MolAtom> atoms = {{c.symbol, 0, 0, 0, c.field}};
        std::vector<MolBond> bonds;
        for (int i = 0; i < c.neighbours; ++i) {
            atoms.push_back({"C", 1.0 + i, 1});
            bonds.push_back({1, i + 2, c.order});
        }
        Read r = ReadDirect(Molfile(atoms, bonds));
        EXPECT_EQ(r.ok, c.error == 0);
        if (c.error) {
            EXPECT_EQ(St().ErrorNumber, c.error);
        } else {
            EXPECT_EQ(St().AtomValence[1], c.code);
            EXPECT_EQ(St().AtomCharge[1], 0);
            EXPECT_EQ(St().CationCentre, 0);
        }
        lexorin::FreeNamingData();
    }
}

// The valence field is judged once the charge lines have given each atom
// its charge, as RDKit writes it (the charge only in "M  CHG", the valence
// of the charged atom in the field): a field that states the charged atom's
// valence, or exactly its bonds where they are more, changes nothing; one
// that would take hydrogen atoms away from the atom, or gives it fewer
// bonds than drawn, is refused.
TEST(MolfileModel, ValenceFieldJudgedAgainstTheCharge) {
    struct Case {
        const char* label;
        const char* symbol;
        int neighbours, order;  // carbon neighbours, all bonded with this order
        int chargeCode;         // of the atom block
        int chargeLine;         // "M  CHG" value of the atom (99: no entry)
        int field;
        int error;  // 0: read
        int code;   // AtomValence of the atom when read
    } cases[] = {
        {"O- of a carboxylate", "O", 1, 1, 0, -1, 1, 0, lexorin::charge::kMinus1},
        {"S- of a thiolate", "S", 1, 1, 0, -1, 1, 0, lexorin::charge::kMinus1},
        {"N+ of a nitro group, four bonds", "N", 2, 2, 0, 1, 4, 0, lexorin::charge::kPlus1},
        {"N+ of an ammonium ion", "N", 3, 1, 0, 1, 4, 0, lexorin::charge::kPlus1},
        {"N- of an amide ion", "N", 2, 1, 0, -1, 2, 0, lexorin::charge::kMinus1},
        {"C+ in the atom block only", "C", 3, 1, 3, 99, 3, 0, lexorin::charge::kPlus1},
        {"S+ of a sulfonium ion", "S", 3, 1, 0, 1, 3, 0, lexorin::charge::kPlus1},
        {"P- of six bonds", "P", 6, 1, 0, -1, 6, 0, lexorin::charge::kMinus1},
        {"free Cl-, valence 0", "Cl", 0, 1, 0, -1, 15, 0, lexorin::charge::kMinus1},
        {"O- with the uncharged valence", "O", 1, 1, 0, -1, 2, lexorin::kErrValency, 0},
        {"N+ with three bonds and no hydrogen", "N", 3, 1, 0, 1, 3, lexorin::kErrValency, 0},
        {"S+ with two hydrogen atoms more", "S", 3, 1, 0, 1, 5, lexorin::kErrValency, 0},
        {"charge taken back by M  CHG 0", "N", 3, 1, 3, 0, 4, lexorin::kErrValency, 0},
        {"uncharged N of valence 4, three bonds", "N", 3, 1, 0, 99, 4, lexorin::kErrValency, 0},
        {"uncharged O of valence 3, two bonds", "O", 2, 1, 0, 99, 3, lexorin::kErrValency, 0},
        {"uncharged C of valence 3, two bonds", "C", 2, 1, 0, 99, 3, lexorin::kErrValency, 0},
        {"uncharged B of valence 4, three bonds", "B", 3, 1, 0, 99, 4, lexorin::kErrValency, 0},
        {"uncharged N of two double bonds, its bonds", "N", 2, 2, 0, 99, 4, 0, 0},
        {"uncharged N below its bonds", "N", 2, 2, 0, 99, 3, lexorin::kErrValency, 0},
        {"uncharged Si of six bonds, its bonds", "Si", 6, 1, 0, 99, 6, lexorin::kErrValency, 0},
        {"uncharged S below its bonds", "S", 6, 1, 0, 99, 4, lexorin::kErrValency, 0},
        {"uncharged S, lambda4 with hydrogen atoms", "S", 2, 1, 0, 99, 4, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<MolAtom> atoms = {{c.symbol, 0, 0, c.chargeCode, c.field}};
        std::vector<MolBond> bonds;
        for (int i = 0; i < c.neighbours; ++i) {
            atoms.push_back({"C", 1.0 + i, 1});
            bonds.push_back({1, i + 2, c.order});
        }
        // A free ion needs a carbon beside it.
        if (c.neighbours == 0) atoms.push_back({"C", 1, 1});
        std::vector<std::string> props;
        if (c.chargeLine != 99) {
            char line[32];
            std::snprintf(line, sizeof line, "M  CHG  1   1 %3d", c.chargeLine);
            props.push_back(line);
        }
        Read r = ReadDirect(Molfile(atoms, bonds, props));
        EXPECT_EQ(r.ok, c.error == 0);
        if (c.error) {
            EXPECT_EQ(St().ErrorNumber, c.error);
        } else {
            EXPECT_EQ(St().AtomValence[1], c.code);
        }
        lexorin::FreeNamingData();
    }
}

// The charge lines of one molfile add up: a later line keeps the charges,
// the onium centre still to be chosen and the charge problem of the lines
// before it; only the first sets the atom block's charges aside.
TEST(MolfileModel, LaterChargeLinesKeepEarlierOnes) {
    auto atoms = Carbons(4);
    atoms[2].charge = 3;  // +1 in the atom block, set aside by the first line
    Read r = ReadDirect(Molfile(atoms, Chain(4), {"M  CHG  1   2  -1", "M  CHG  1   1   0", "M  CHG  1   4   1"}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(St().AtomValence[2], lexorin::charge::kMinus1);
    EXPECT_EQ(St().AtomValence[1], lexorin::charge::kNone);
    EXPECT_EQ(St().AtomValence[3], lexorin::charge::kPlus1);
    EXPECT_EQ(St().AtomValence[4], lexorin::charge::kPlus1);
    EXPECT_EQ(St().CationCentre, lexorin::kCationCentreUnchosen);
    lexorin::FreeNamingData();

    // A fluoronium of the first line stays refused after a second line.
    r = ReadDirect(Molfile({{"C", 0, 0}, {"F", 1, 0}, {"C", 2, 0}}, {{1, 2, 1}, {1, 3, 1}},
                           {"M  CHG  1   2   1", "M  CHG  1   3   0"}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrChargesTooComplex);
}

// A blank coordinate field reads as 0 and goes to the stereo request as 0.
TEST(MolfileModel, BlankCoordinateGoesOutAsZero) {
    for (std::size_t field : {0u, 10u}) {
        SCOPED_TRACE(field);
        std::string mol = Molfile(Ethanol(), kEthanolBonds);
        const std::size_t line = mol.find("\n", mol.find("V2000")) + 1;
        mol.replace(line + field, 10, std::string(10, ' '));
        Read r = ReadDirect(mol);
        ASSERT_TRUE(r.ok);
        const std::string first = r.request.substr(5, r.request.find("\r\n", 5) - 5);
        EXPECT_EQ(first, field == 0 ? "0     00000 0  6  0 0 0" : "    00000 0 0  6  0 0 0");
        lexorin::FreeNamingData();
        EXPECT_EQ(lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR).name, "Ethanol");
    }
}

// A chain of n carbons drawn with all its hydrogen atoms, these in the
// middle of the atom block so that the atoms after them are renumbered.
// Each carbon has one hydrogen atom above and one below it; the third one
// of an end carbon lies beyond it on the chain's line.
struct DrawnChain {
    std::vector<MolAtom> atoms;
    std::vector<MolBond> bonds;
};
DrawnChain ChainWithHydrogens(int n, int hydrogensFirst) {
    DrawnChain d;
    std::vector<int> carbon(static_cast<std::size_t>(n) + 1), hydrogenOf;
    for (int i = 1; i <= hydrogensFirst; ++i) {
        d.atoms.push_back({"C", 1.5 * i, 0});
        carbon[static_cast<std::size_t>(i)] = static_cast<int>(d.atoms.size());
    }
    for (int i = 1; i <= n; ++i)
        for (int h = 0; h < (i == 1 || i == n ? 3 : 2); ++h) {
            if (h < 2) d.atoms.push_back({"H", 1.5 * i, h ? 1.0 : -1.0});
            else d.atoms.push_back({"H", 1.5 * i + (i == 1 ? -1.0 : 1.0), 0});
            hydrogenOf.push_back(i);
        }
    for (int i = hydrogensFirst + 1; i <= n; ++i) {
        d.atoms.push_back({"C", 1.5 * i, 0});
        carbon[static_cast<std::size_t>(i)] = static_cast<int>(d.atoms.size());
    }
    for (int i = 1; i < n; ++i) d.bonds.push_back({carbon[static_cast<std::size_t>(i)], carbon[static_cast<std::size_t>(i) + 1], 1});
    for (std::size_t k = 0; k < hydrogenOf.size(); ++k)
        d.bonds.push_back({carbon[static_cast<std::size_t>(hydrogenOf[k])], hydrogensFirst + 1 + static_cast<int>(k), 1});
    return d;
}

// One SD record given whole: the molfile ends at its "M  END" line, and the
// data items after it (whatever their lines begin with) are no property
// lines, as the host cuts them off.
TEST(Molfile, AliasAndChargeLinesAfterTheEnd) {
    const std::string ethanol = Molfile(Ethanol(), kEthanolBonds);
    DrawnChain chain = ChainWithHydrogens(42, 20);  // read through the reduction past the atom limit
    const std::string large = Molfile(chain.atoms, chain.bonds);
    const struct {
        const char* label;
        std::string molfile;
        const char* name;
    } cases[] = {
        {"SD record", ethanol + "> <NOTE>\nfrom a database\n\n$$$$\n", "Ethanol"},
        {"alias line after the end", ethanol + "> <alias>\nA value\n", "Ethanol"},
        {"property lines after the end", ethanol + "> <x>\nM  CHG  1   3  -1\nM  RAD  1   1   2\nM  ISO  1   1  13\n$$$$\n",
         "Ethanol"},
        {"CR LF record", [&] {
             std::string t;
             for (char c : ethanol + "> <NOTE>\nA  1\n\n$$$$\n") {
                 if (c == '\n') t += '\r';
                 t += c;
             }
             return t;
         }(),
         "Ethanol"},
        {"large record", large + "> <NOTE>\nM  CHG  1   1   1\nA    1\n$$$$\n", "Dotetracontane"},
        // The layout of the PDB's ligand files: an alias line pair per atom,
        // then data items.  Past the atom limit the alias lines of the
        // hydrogen atoms left out go with them, the others are renumbered.
        {"alias line pairs, data items", Molfile(Ethanol(), kEthanolBonds, {"A    1", "C1", "A    2", "C2", "A    3", "O1"}) +
                                             "> <MODEL_ID>\nEOH\n\n$$$$\n",
         "Ethanol"},
        {"large record with alias lines", [&] {
             std::vector<std::string> aliases;
             for (std::size_t i = 1; i <= chain.atoms.size(); ++i) {
                 aliases.push_back("A  " + std::string(i < 10 ? "  " : i < 100 ? " " : "") + std::to_string(i));
                 aliases.push_back(chain.atoms[i - 1].symbol + std::to_string(i));
             }
             return Molfile(chain.atoms, chain.bonds, aliases) + "> <MODEL_ID>\nC42\n\n$$$$\n";
         }(),
         "Dotetracontane"},
        // An alias line before the end is still one: of an atom not drawn,
        // it is refused.
        {"alias line", Molfile(Ethanol(), kEthanolBonds, {"A    9", "CH3"}) + "> <NOTE>\nx\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto r = lexorin_test::Name(c.molfile.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
        EXPECT_EQ(r.name, c.name ? std::string(c.name) : Err(lexorin::kErrAtomAlias));
        EXPECT_EQ(r.result, c.name ? 0 : 1);
    }
    lexorin_test::TempDictDir dict;
    std::string fluorine = Molfile({{"C", 0, 0}, {"F", 1, 0}}, {{1, 2, 1}}, {"M  CHG  1   2   1"});
    EXPECT_EQ(lexorin_test::Name(fluorine.c_str(), "MOLFILE", dict.str().c_str()).name, Err(lexorin::kErrChargesTooComplex));
}

// An alias that only names its atom leaves the atom as drawn: aliases that
// name every atom but the hydrogen atoms, each beginning with its atom's own
// symbol (the PDB's ligand files and RDKit's rewrites of them), or a lone
// alias of the atom's symbol and digits or primes.  Any other alias stands
// for a group or an R group the drawing does not expand and is refused: such
// files were named as their bare skeleton ("Acetyl chloride", "Toluene").
TEST(Molfile, AliasesThatOnlyNameTheirAtom) {
    // Acetyl chloride (C1 the methyl carbon), toluene (C7 the methyl carbon).
    const std::vector<MolAtom> acetylChloride = {{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 1.3, 2.25}, {"Cl", 2.6, 0}};
    const std::vector<MolBond> acetylBonds = {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}};
    const std::vector<MolAtom> toluene = {{"C", 1.3, 0},      {"C", 0.65, 1.125},  {"C", -0.65, 1.125}, {"C", -1.3, 0},
                                          {"C", -0.65, -1.125}, {"C", 0.65, -1.125}, {"C", 2.8, 0}};
    const std::vector<MolBond> tolueneBonds = {{1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2},
                                               {5, 6, 1}, {6, 1, 2}, {1, 7, 1}};
    const std::vector<MolAtom> chloroethane = {{"C", 0, 0}, {"C", 1.3, 0.75}, {"Cl", 2.6, 0}};
    auto ethanolWith = [](std::vector<std::string> props) { return Molfile(Ethanol(), kEthanolBonds, props); };
    DrawnChain chain = ChainWithHydrogens(42, 20);  // read through the reduction past the atom limit
    auto chainWith = [&](const char* hydrogenAlias) {
        std::vector<std::string> aliases;
        for (std::size_t i = 1; i <= chain.atoms.size(); ++i) {
            char line[16];
            std::snprintf(line, sizeof line, "A  %3zu", i);
            aliases.push_back(line);
            aliases.push_back(i == 21 ? hydrogenAlias : chain.atoms[i - 1].symbol + std::to_string(i));
        }
        return Molfile(chain.atoms, chain.bonds, aliases);
    };
    const struct {
        const char* label;
        std::string molfile;
        const char* name;  // nullptr: refused with ERR-244
    } cases[] = {
        {"R1 on the methyl of acetyl chloride", Molfile(acetylChloride, acetylBonds, {"A    1", "R1"}), nullptr},
        {"CO2H on the methyl of toluene", Molfile(toluene, tolueneBonds, {"A    7", "CO2H"}), nullptr},
        {"toluene without its alias", Molfile(toluene, tolueneBonds), "Toluene"},
        {"Et", ethanolWith({"A    1", "Et"}), nullptr},
        {"Ph", ethanolWith({"A    1", "Ph"}), nullptr},
        {"OMe", ethanolWith({"A    3", "OMe"}), nullptr},
        {"OTs", ethanolWith({"A    3", "OTs"}), nullptr},
        {"CF3", ethanolWith({"A    1", "CF3"}), nullptr},
        {"X", ethanolWith({"A    1", "X"}), nullptr},
        {"Q", ethanolWith({"A    2", "Q"}), nullptr},
        {"R#", ethanolWith({"A    1", "R#"}), nullptr},
        {"CH3, a lone alias of more than digits", ethanolWith({"A    1", "CH3"}), nullptr},
        {"C1 on the oxygen", ethanolWith({"A    3", "C1"}), nullptr},
        // An alias line without its text, or of a blank one, says nothing.
        {"alias line without its text", ethanolWith({"A    1"}), "Ethanol"},
        {"alias line of a blank text", ethanolWith({"A    1", "   "}), "Ethanol"},
        // Every atom named, but one name is not of its atom, or no atom name.
        {"every atom named, the oxygen as a carbon", ethanolWith({"A    1", "C1", "A    2", "C2", "A    3", "C3"}),
         nullptr},
        {"every atom named, one by five characters", ethanolWith({"A    1", "C1", "A    2", "C2", "A    3", "OH123"}),
         nullptr},
        {"every atom named, one by a group", ethanolWith({"A    1", "CH3", "A    2", "CH2", "A    3", "OH-"}), nullptr},
        // Names of atoms.
        {"lone O1", ethanolWith({"A    3", "O1"}), "Ethanol"},
        {"lone C5'", ethanolWith({"A    2", "C5'"}), "Ethanol"},
        {"lone CL1 on the chlorine", Molfile(chloroethane, Chain(3), {"A    3", "CL1"}), "Chloro-ethane"},
        {"every atom named, as the PDB names them", ethanolWith({"A    1", "CAA", "A    2", "CAB", "A    3", "OAC"}),
         "Ethanol"},
        {"every atom named, letters after the symbol",
         ethanolWith({"A    1", "C1", "A    2", "CA", "A    3", "O2'"}), "Ethanol"},
        {"every atom named, the chlorine in either case",
         Molfile(chloroethane, Chain(3), {"A    1", "C1", "A    2", "C2", "A    3", "cl1"}), "Chloro-ethane"},
        {"every atom named, CM, C, O1G and CL", Molfile(acetylChloride, acetylBonds,
                                                {"A    1", "CM", "A    2", "C", "A    3", "O1G", "A    4", "CL"}),
         "Acetyl chloride"},
        // Past the atom limit the hydrogen atoms' aliases leave with them
        // only where they name them.
        {"large record, every atom named", chainWith("H21"), "Dotetracontane"},
        {"large record, a group on a hydrogen atom", chainWith("Et"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto r = lexorin_test::Name(c.molfile.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
        EXPECT_EQ(r.name, c.name ? std::string(c.name) : Err(lexorin::kErrAtomAlias));
        EXPECT_EQ(r.result, c.name ? 0 : 1);
    }
}

// A molfile as the RCSB writes the PDB's ligands: each symbol right-aligned
// in its three columns, an alias line pair of each named atom (names[i] of
// atom i + 1; an empty name gives the atom no alias), SD data items after
// "M  END".
std::string RcsbMolfile(const std::vector<MolAtom>& atoms, const std::vector<MolBond>& bonds,
                        const std::vector<std::string>& names) {
    std::string t = "LIG\n  hand-made       2D\n\n";
    char line[128];
    std::snprintf(line, sizeof line, "%3zu%3zu  0     0  0  0  0  0  0999 V2000\n", atoms.size(), bonds.size());
    t += line;
    for (const MolAtom& a : atoms) {
        std::snprintf(line, sizeof line, "%10.4f%10.4f%10.4f %3s 0  0  0  0  0  0  0  0  0  0  0  0\n", a.x, a.y, 0.0,
                      a.symbol.c_str());
        t += line;
    }
    for (const MolBond& b : bonds) {
        std::snprintf(line, sizeof line, "%3d%3d%3d%3d\n", b.a, b.b, b.type, b.stereo);
        t += line;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        std::snprintf(line, sizeof line, "A  %3zu\n", i + 1);
        t += line + names[i] + "\n";
    }
    return t + "M  END\n> <MODEL_ID>\nLIG\n\n> <DATA_SOURCE>\nideal\n\n$$$$\n";
}

// The atom names of the RCSB's files hold, past the element symbol, upper-case
// letters, digits, the primes (', ", and the older * and ,) and underscores,
// four characters at most: where every atom but the hydrogen atoms carries
// one, each names its atom and the file is named as drawn.  A name with a
// lower-case letter is a shortcut (OMe, OTs, OPh, NHMe), and so is one that
// begins with another element's symbol: the file is refused with ERR-244,
// as it is for an R group or an X among the names.  Outside that layout a
// lone alias names its atom only as the symbol, digits and primes (C1*,
// C7,); an underscore there is refused.
TEST(Molfile, AtomNamesOfTheRcsbLayout) {
    const std::vector<MolAtom> ethanol = {{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 2.6, 0}};
    const std::vector<MolBond> ethanolBonds = {{1, 2, 1}, {2, 3, 1}};
    const std::vector<MolAtom> ethanolOH = {{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 2.6, 0}, {"H", 3.6, 0.6}};
    const std::vector<MolBond> ethanolOHBonds = {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}};
    const std::vector<MolAtom> ethylamine = {{"C", 0, 0}, {"C", 1.3, 0.75}, {"N", 2.6, 0}};
    const std::vector<MolAtom> aceticAcid = {{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 1.3, 2.25}, {"O", 2.6, 0}};
    const std::vector<MolBond> acidBonds = {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}};
    const std::vector<MolAtom> acetylChloride = {{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 1.3, 2.25}, {"Cl", 2.6, 0}};
    const std::vector<MolAtom> chloroethane = {{"C", 0, 0}, {"C", 1.3, 0.75}, {"Cl", 2.6, 0}};
    const struct {
        const char* label;
        std::string molfile;
        const char* name;  // nullptr: refused with ERR-244
    } cases[] = {
        // Names of atoms, every atom but the hydrogen atoms named.
        {"underscores", RcsbMolfile(ethanol, ethanolBonds, {"C_1", "C_2", "O_1"}), "Ethanol"},
        {"asterisk primes", RcsbMolfile(ethanol, ethanolBonds, {"C1*", "C2*", "O1*"}), "Ethanol"},
        {"comma primes", RcsbMolfile(ethanol, ethanolBonds, {"C7,", "C5,", "O3,"}), "Ethanol"},
        {"an underscore before a letter", RcsbMolfile(ethylamine, ethanolBonds, {"C_1", "C_2", "N_A"}),
         "Ethylamine"},
        {"two oxygen atoms by letters", RcsbMolfile(aceticAcid, acidBonds, {"C1", "C2", "O_A", "O_B"}),
         "Acetic acid"},
        {"the chlorine in upper case", RcsbMolfile(acetylChloride, acidBonds, {"CAA", "C", "O1G", "CL1"}),
         "Acetyl chloride"},
        {"the chlorine with an underscore", RcsbMolfile(acetylChloride, acidBonds, {"C1", "C2", "O1", "CL_1"}),
         "Acetyl chloride"},
        {"the chlorine as its symbol is written", RcsbMolfile(chloroethane, Chain(3), {"C1", "C2", "Cl1"}),
         "Chloro-ethane"},
        {"a named hydrogen atom", RcsbMolfile(ethanolOH, ethanolOHBonds, {"C1,", "C2,", "O1,", "HO1,"}), "Ethanol"},
        {"an unnamed hydrogen atom", RcsbMolfile(ethanolOH, ethanolOHBonds, {"C_1", "C_2", "O_1", ""}), "Ethanol"},
        // Shortcuts and other aliases among the names.
        {"OMe among names", RcsbMolfile(ethanol, ethanolBonds, {"C1", "C2", "OMe"}), nullptr},
        {"OTs among names", RcsbMolfile(ethanol, ethanolBonds, {"C1", "C2", "OTs"}), nullptr},
        {"OPh among names", RcsbMolfile(ethanol, ethanolBonds, {"C_1", "C_2", "OPh"}), nullptr},
        {"NHMe among names", RcsbMolfile(ethylamine, ethanolBonds, {"C1", "C2", "NHMe"}), nullptr},
        {"OMe among names, a hydrogen atom drawn", RcsbMolfile(ethanolOH, ethanolOHBonds, {"C1", "C2", "OMe", ""}),
         nullptr},
        {"R1 among names", RcsbMolfile(ethanol, ethanolBonds, {"C1", "C2", "R1"}), nullptr},
        {"X among names", RcsbMolfile(ethanol, ethanolBonds, {"C1,", "C2,", "X"}), nullptr},
        {"a lower-case letter after an underscore", RcsbMolfile(ethanol, ethanolBonds, {"C1", "C2", "O_a"}), nullptr},
        {"five characters", RcsbMolfile(ethanol, ethanolBonds, {"C1", "C2", "O1_23"}), nullptr},
        {"the nitrogen named as a carbon", RcsbMolfile(ethylamine, ethanolBonds, {"CAA", "CAB", "CAJ"}), nullptr},
        {"a carbon named as a chlorine", RcsbMolfile(chloroethane, Chain(3), {"Cl1", "C2", "CL1"}), nullptr},
        // A lone alias, not every atom named.
        {"lone C1*", RcsbMolfile(ethanol, ethanolBonds, {"C1*"}), "Ethanol"},
        {"lone C7,", RcsbMolfile(ethanol, ethanolBonds, {"", "C7,"}), "Ethanol"},
        {"lone C_1", RcsbMolfile(ethanol, ethanolBonds, {"C_1"}), nullptr},
        {"lone N_A", RcsbMolfile(ethylamine, ethanolBonds, {"", "", "N_A"}), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto r = lexorin_test::Name(c.molfile.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
        EXPECT_EQ(r.name, c.name ? std::string(c.name) : Err(lexorin::kErrAtomAlias));
        EXPECT_EQ(r.result, c.name ? 0 : 1);
    }
}

// Past 125 drawn atoms the plain hydrogen atoms are left out before the
// model is built: the limit counts the other atoms, the hydrogen counts and
// input numbers stay, and the locants keep one entry per drawn atom.
TEST(MolfileModel, DrawnHydrogenAtomsPastTheAtomLimit) {
    DrawnChain d = ChainWithHydrogens(42, 20);  // 42 carbons, 86 hydrogens
    Read r = ReadDirect(Molfile(d.atoms, d.bonds));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(St().AtomCount, 42);
    EXPECT_EQ(St().AtomHCount[1], 3);
    EXPECT_EQ(St().AtomHCount[2], 2);
    EXPECT_EQ(St().AtomHCount[42], 3);
    EXPECT_EQ(St().AtomLocantIndex[21], 21);  // numbers of the reduced molfile
    EXPECT_EQ(St().Reader.DrawnAtomCount, 128);
    EXPECT_TRUE(St().Reader.DrawnAtomLeftOut.test(21));
    EXPECT_FALSE(St().Reader.DrawnAtomLeftOut.test(107));
    EXPECT_EQ(r.request.substr(0, 5), " 42\r\n");
    lexorin::FreeNamingData();

    auto named = lexorin_test::Name(Molfile(d.atoms, d.bonds).c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
    EXPECT_EQ(named.name, "Dotetracontane");
    std::vector<std::string> entries;
    std::stringstream ss(named.locants);
    for (std::string e; std::getline(ss, e, '_');) entries.push_back(e);
    ASSERT_EQ(entries.size(), 128u);
    EXPECT_EQ(entries[0], "1");
    EXPECT_EQ(entries[19], "20");
    EXPECT_EQ(entries[20], " ");    // the first hydrogen atom
    EXPECT_EQ(entries[106], "21");  // the carbon after the hydrogen atoms
    EXPECT_EQ(entries[127], "42");

    // A charge line is renumbered with the atoms; the hydrogen atoms of its
    // atom stay for the reader, which counts them as ever: the chain ends in
    // an ammonium nitrogen (input atom 128).
    DrawnChain a = ChainWithHydrogens(42, 20);
    a.atoms[127].symbol = "N";
    r = ReadDirect(Molfile(a.atoms, a.bonds, {"M  CHG  1 128   1"}));
    ASSERT_TRUE(r.ok) << St().ErrorNumber;
    EXPECT_EQ(r.request.substr(0, 5), " 45\r\n");
    EXPECT_EQ(St().AtomCount, 42);
    EXPECT_EQ(St().AtomElement[42], lexorin::element::kNitrogen);
    EXPECT_EQ(St().AtomValence[42], lexorin::charge::kPlus1);
    EXPECT_EQ(St().AtomHCount[42], 3);
    EXPECT_EQ(St().AtomHCount[41], 2);
    lexorin::FreeNamingData();
}

// Which hydrogen atoms leave a molfile of more than 125 drawn atoms, and
// what the others give.  An atom that keeps one hydrogen atom drawn keeps
// them all, as a small molfile draws them: the stereo request never sees a
// host with some of its hydrogen atoms drawn and the others implicit.
TEST(MolfileModel, OnlyPlainHydrogenAtomsLeaveALargeMolfile) {
    struct Case {
        const char* label;
        int heavy, drawnHydrogen;  // first carbon's hydrogen atoms changed
        const char* change;
        int error;
        int atoms;          // AtomCount when read
        int requestAtoms;   // the atoms of the stereo request
        const char* name;   // the house name, when checked
    } cases[] = {
        {"plain", 42, 3, "", 0, 42, 42, "Dotetracontane"},
        // A carbon of five bonds keeps its hydrogen atoms for the bond check.
        {"pentavalent carbon", 42, 4, "", lexorin::kErrValency, 0, 0, nullptr},
        // A wedge to a hydrogen atom keeps it, and the other two of its
        // methyl group, for the stereo request; the model loses them after
        // the request is written.
        {"wedge to a hydrogen", 42, 3, "wedge", 0, 42, 45, "Dotetracontane"},
        // A hash to one hydrogen atom of a CH2 group keeps both (one of
        // them alone beside an implicit one made the request fail, 333).
        {"hash to a hydrogen of CH2", 42, 3, "hash", 0, 42, 44, "Dotetracontane"},
        // A charged hydrogen atom stays drawn for the reader, which refuses
        // it: its charge would leave the structure with it.
        {"charged hydrogen", 42, 3, "charge", lexorin::kErrValency, 0, 0, nullptr},
        // A charge entry of 0 changes nothing, on a hydrogen atom or on its
        // carbon.
        {"charge 0 on a hydrogen", 42, 3, "zero", 0, 42, 42, "Dotetracontane"},
        {"charge 0 on a carbon", 42, 3, "zero carbon", 0, 42, 42, "Dotetracontane"},
        // Too many atoms that are no hydrogen.
        {"126 carbons", 126, 3, "", lexorin::kErrTooManyAtoms, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DrawnChain d = ChainWithHydrogens(c.heavy, c.heavy);
        // The hydrogen atoms follow the carbons; those of carbon 1 come
        // first, then the two of carbon 2.
        for (int h = 3; h < c.drawnHydrogen; ++h) {
            d.atoms.push_back({"H", -1, 1.0 * h});
            d.bonds.push_back({1, static_cast<int>(d.atoms.size()), 1});
        }
        const std::string change = c.change;
        auto entry = [](int atom, int value) {
            char t[24];
            std::snprintf(t, sizeof t, "M  CHG  1 %3d %3d", atom, value);
            return std::string(t);
        };
        std::vector<std::string> props;
        if (change == "wedge" || change == "hash") {
            const int carbon = change == "wedge" ? 1 : 2, hydrogen = c.heavy + (change == "wedge" ? 1 : 4);
            for (MolBond& b : d.bonds)
                if (b.a == carbon && b.b == hydrogen) b.stereo = change == "wedge" ? 1 : 6;
        } else if (change == "charge") {
            props.push_back(entry(c.heavy + 1, 1));
        } else if (change == "zero") {
            props.push_back(entry(c.heavy + 1, 0));
        } else if (change == "zero carbon") {
            props.push_back(entry(1, 0));
        }
        Read r = ReadDirect(Molfile(d.atoms, d.bonds, props));
        EXPECT_EQ(r.ok, c.error == 0);
        if (c.error) {
            auto named = lexorin_test::Name(Molfile(d.atoms, d.bonds, props).c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
            EXPECT_EQ(named.name, Err(c.error));
        } else {
            EXPECT_EQ(St().AtomCount, c.atoms);
            EXPECT_EQ(St().AtomHCount[1], 3);
            EXPECT_EQ(St().AtomHCount[2], 2);
            char count[8];
            std::snprintf(count, sizeof count, "%3d\r\n", c.requestAtoms);
            EXPECT_EQ(r.request.substr(0, 5), count);
            lexorin::FreeNamingData();
            if (c.name) {
                auto named =
                    lexorin_test::Name(Molfile(d.atoms, d.bonds, props).c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
                EXPECT_EQ(named.name, c.name);
            }
        }
        lexorin::FreeNamingData();
    }
}

// A cationic N or P stereocentre with its hydrogen atom drawn, the mark on
// each of its four bonds in turn: the descriptor is the one that the drawing
// gives (RDKit's CIP labels of the same molfiles), also where the mark lies
// on the ligand between two others on one line (the methyl group), which
// drawn without the hydrogen atom gives no configuration.
TEST(MolfileModel, OniumCentreWithItsHydrogenAtomDrawn) {
    // N+ at the origin; ethyl to the right, methyl up, propyl to the left,
    // the hydrogen atom down.
    const std::vector<MolBond> bonds = {{1, 2, 1}, {2, 3, 1}, {1, 4, 1}, {1, 5, 1}, {5, 6, 1}, {6, 7, 1}, {1, 8, 1}};
    struct Case {
        const char* centre;
        int bond;    // index into bonds
        int stereo;  // 1 wedge, 6 hash
        const char* descriptor;
    } cases[] = {
        {"N", 0, 1, "(S)-"}, {"N", 0, 6, "(R)-"}, {"N", 2, 1, "(R)-"}, {"N", 2, 6, "(S)-"},
        {"N", 3, 1, "(S)-"}, {"N", 3, 6, "(R)-"}, {"N", 6, 1, "(R)-"}, {"N", 6, 6, "(S)-"},
        {"P", 0, 1, "(S)-"}, {"P", 2, 6, "(S)-"}, {"P", 6, 1, "(R)-"}, {"P", 6, 6, "(S)-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.centre) + " bond " + std::to_string(c.bond) + " stereo " + std::to_string(c.stereo));
        std::vector<MolAtom> atoms = {{c.centre, 0, 0, 3}, {"C", 1, 0},  {"C", 2, 0.5}, {"C", 0, 1},
                                      {"C", -1, 0},        {"C", -2, 0.5}, {"C", -3, 0}, {"H", 0, -1}};
        std::vector<MolBond> marked = bonds;
        marked[static_cast<std::size_t>(c.bond)].stereo = c.stereo;
        const std::string mol = Molfile(atoms, marked, {"M  CHG  1   1   1"});
        const std::string ending = std::string(c.centre) == "N" ? "ammonium" : "phosphonium";
        EXPECT_EQ(lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR).name,
                  c.descriptor + ("Ethyl-methyl-propyl-" + ending));
    }
}

// A cationic N or P atom reaches the stereo request with all its hydrogen
// atoms drawn, the undrawn ones as atom lines after the others, at the
// position of their host, each with its single bond: four bonds in all.
// The model does not change, and the answer's lines of the added atoms
// belong to no input atom.
TEST(MolfileModel, CationicAtomsDrawTheirHydrogenAtomsInTheRequest) {
    struct Case {
        const char* label;
        std::vector<MolAtom> atoms;
        std::vector<MolBond> bonds;
        int added;
    } cases[] = {
        {"trimethylammonium", {{"N", 0, 0, 3}, {"C", 1, 0}, {"C", -1, 0}, {"C", 0, 1}}, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}}, 1},
        {"methylammonium", {{"C", 1, 0}, {"N", 0, 0, 3}}, {{1, 2, 1}}, 3},
        {"dimethyliminium", {{"C", 1, 0}, {"N", 0, 0, 3}, {"C", -1, 0}}, {{1, 2, 2}, {2, 3, 1}}, 1},
        {"trimethylphosphonium", {{"P", 0, 0, 3}, {"C", 1, 0}, {"C", -1, 0}, {"C", 0, 1}}, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}}, 1},
        {"tetramethylammonium",
         {{"N", 0, 0, 3}, {"C", 1, 0}, {"C", -1, 0}, {"C", 0, 1}, {"C", 0, -1}},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}},
         0},
        {"trimethylamine", {{"N", 0, 0}, {"C", 1, 0}, {"C", -1, 0}, {"C", 0, 1}}, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int n = static_cast<int>(c.atoms.size());
        Read r = ReadDirect(Molfile(c.atoms, c.bonds));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(St().AtomCount, n);
        EXPECT_EQ(St().Reader.RequestAddedHydrogens, c.added);
        std::vector<std::string> lines;
        std::stringstream ss(r.request);
        for (std::string l; std::getline(ss, l, '\n');) lines.push_back(l);
        const int all = n + c.added;
        ASSERT_EQ(static_cast<int>(lines.size()), 1 + 2 * all);
        EXPECT_EQ(std::atoi(lines[0].c_str()), all);
        int host = 0;
        for (int i = 1; i <= n; ++i)
            if (c.atoms[static_cast<std::size_t>(i - 1)].charge) host = i;
        for (int k = 1; k <= c.added; ++k) {
            SCOPED_TRACE(k);
            // The atom line: the host's coordinates, hydrogen.
            std::stringstream atom(lines[static_cast<std::size_t>(n + k)]);
            long x = -1, y = -1, z = -1, e = -1;
            atom >> x >> y >> z >> e;
            EXPECT_EQ(e, 1);
            EXPECT_EQ(x, std::lround(c.atoms[static_cast<std::size_t>(host - 1)].x * 10000));
            // Its row and column: one single bond, to the host.
            std::stringstream row(lines[static_cast<std::size_t>(all + n + k)]);
            std::vector<int> cells;
            for (int v; row >> v;) cells.push_back(v);
            ASSERT_EQ(static_cast<int>(cells.size()), all);
            for (int j = 1; j <= all; ++j) EXPECT_EQ(cells[static_cast<std::size_t>(j - 1)], j == host ? 1 : 0) << j;
            std::stringstream hostRow(lines[static_cast<std::size_t>(all + host)]);
            std::vector<int> hostCells;
            for (int v; hostRow >> v;) hostCells.push_back(v);
            ASSERT_EQ(static_cast<int>(hostCells.size()), all);
            EXPECT_EQ(hostCells[static_cast<std::size_t>(n + k - 1)], 1);
        }
        lexorin::FreeNamingData();
    }
    // The whole call: the answer's lines of the added atom are read past,
    // and the locants keep one entry per drawn atom.
    auto named = lexorin_test::Name(Molfile(cases[0].atoms, cases[0].bonds).c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
    EXPECT_EQ(named.name, "Trimethyl-ammonium");
    EXPECT_EQ(std::count(named.locants.begin(), named.locants.end(), '_'), 3);
}

TEST(MolfileModel, LimitsAndReleases) {
    Read r = ReadDirect(Molfile(Carbons(125), Chain(125)));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(St().AtomCount, 125);
    lexorin::FreeNamingData();

    r = ReadDirect(Molfile(Carbons(3), {}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrTooManyComponents);
    EXPECT_EQ(St().AbortFlag, 1);
    EXPECT_EQ(St().BondMatrix, nullptr);

    // The request must leave 8 bytes of the buffer free.
    r = ReadDirect(Molfile(Ethanol(), kEthanolBonds), 100);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrStereoTextTooLong);
    EXPECT_EQ(St().BondMatrix, nullptr);
    r = ReadDirect(Molfile(Ethanol(), kEthanolBonds), 200);
    EXPECT_TRUE(r.ok);
    lexorin::FreeNamingData();
}

TEST(MolfileModel, SymbolsInAnyCase) {
    lexorin::byte e = 0;
    EXPECT_TRUE(lexorin::ElementNumberOfSymbol("cl ", e));
    EXPECT_EQ(e, 17);
    EXPECT_TRUE(lexorin::ElementNumberOfSymbol("Pu ", e));
    EXPECT_EQ(e, 94);
    // The whole field is read, blanks on either side left out.
    EXPECT_TRUE(lexorin::ElementNumberOfSymbol(" Cl", e));
    EXPECT_EQ(e, 17);
    EXPECT_TRUE(lexorin::ElementNumberOfSymbol("  C", e));
    EXPECT_EQ(e, 6);
    EXPECT_TRUE(lexorin::ElementNumberOfSymbol(" N ", e));
    EXPECT_EQ(e, 7);
    St().ErrorNumber = 0;
    EXPECT_FALSE(lexorin::ElementNumberOfSymbol("CLx", e)) << "three letters name no element";
    EXPECT_FALSE(lexorin::ElementNumberOfSymbol("C l", e));
    EXPECT_FALSE(lexorin::ElementNumberOfSymbol("   ", e));
    St().ErrorNumber = 0;
    EXPECT_FALSE(lexorin::ElementNumberOfSymbol("He ", e));
    EXPECT_EQ(e, 1);
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrNotOrganic);
    EXPECT_FALSE(lexorin::ElementNumberOfSymbol("Am ", e));
}

TEST(MolfileModel, BondPatterns) {
    struct Case {
        int element, code, s, d, t;
        bool ok;
    } cases[] = {
        {7, 0, 4, 0, 0, false}, {7, 2, 3, 0, 0, false}, {7, 1, 4, 0, 0, true},  {7, 0, 1, 2, 0, true},
        {8, 1, 3, 0, 0, true},  {8, 2, 2, 0, 0, false}, {9, 0, 2, 0, 0, false}, {9, 5, 2, 0, 0, false},
        {9, 5, 1, 0, 0, true},  {6, 5, 5, 0, 0, true},  {6, 0, 2, 1, 0, true},  {6, 0, 1, 0, 2, false},
        {6, 1, 0, 0, 1, false}, {6, 2, 0, 0, 1, true},  {17, 2, 1, 0, 0, false}, {17, 0, 1, 0, 0, true},
        {53, 0, 0, 0, 1, false}, {16, 0, 1, 0, 1, true}, {15, 0, 1, 1, 1, false}, {15, 1, 1, 1, 1, true},
        {5, 2, 4, 0, 0, true},  {80, 1, 2, 0, 0, false}, {2, 0, 9, 0, 0, true},  {84, 0, 7, 0, 0, true},
        {26, 0, 6, 0, 0, true}, {6, 0, 10, 0, 0, false},
        // A hydrogen atom: plain on one bond; charged only as a free ion.
        {1, 0, 1, 0, 0, true},  {1, 1, 1, 0, 0, false}, {1, 2, 1, 0, 0, false}, {1, 1, 0, 0, 0, true},
        {1, 2, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + "/" + std::to_string(c.code) + " " + std::to_string(c.s) +
                     std::to_string(c.d) + std::to_string(c.t));
        EXPECT_EQ(lexorin::BondPatternAllowed(c.element, c.code, c.s, c.d, c.t), c.ok);
    }
}

// Molfiles written by RDKit from public structures, and by CDK for the CIP
// validation suite: each one reads, goes through the stereo round trip, and
// reaches the next stage.
TEST(MolfileRealInputs, WrittenByOtherPrograms) {
    lexorin_test::TempDictDir dict;
    const std::filesystem::path root = std::filesystem::path(LEXORIN_TEST_DATA_DIR) / "molfiles";
    int files = 0;
    for (const char* sub : {"public", "explicit_h"})
        for (const auto& e : std::filesystem::directory_iterator(root / sub)) {
            if (e.path().extension() != ".mol") continue;
            SCOPED_TRACE(e.path().filename().string());
            ++files;
            std::string text = ReadFile(e.path());
            auto r = lexorin_test::Name(text.c_str(), "MOLFILE", dict.str().c_str());
            EXPECT_TRUE(CallPastTheReader(r, text)) << r.result << " " << r.name;
        }
    EXPECT_GE(files, 25);
    // Sodium salts drawn as separate ions: charges are not sent, so the
    // sodium has an odd electron count; the stereo library takes the drawing
    // all the same.
    for (const auto& e : std::filesystem::directory_iterator(root / "sodium")) {
        if (e.path().extension() != ".mol") continue;
        SCOPED_TRACE(e.path().filename().string());
        std::string text = ReadFile(e.path());
        auto r = lexorin_test::Name(text.c_str(), "MOLFILE", dict.str().c_str());
        EXPECT_TRUE(CallPastTheReader(r, text)) << r.result << " " << r.name;
    }
}

TEST(MolfileRealInputs, CipValidationSuite) {
    const std::filesystem::path dir = std::filesystem::path(LEXORIN_SHARED_DATA_DIR) / "cip" / "mol2d";
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "CIP suite not present";
    lexorin_test::TempDictDir dict;
    // Isotope labels (213), an iodine triple bond (263) and wedges drawn at
    // ring atoms of aromatic rings or at cumulenes, as for atropisomers,
    // helicenes and cyclophanes (333) are refused by rule, and four
    // macrocycles whose ring systems hold more than 44 atoms are refused as
    // soon as they are read, before their stereo is asked for (224); every
    // other file reads.
    const std::vector<std::string> refused263 = {"VS170"};
    const std::vector<std::string> refused224 = {"VS063", "VS078", "VS120", "VS164"};
    const std::vector<std::string> refused333 = {"VS010", "VS011", "VS023", "VS055", "VS057", "VS072",
                                                 "VS073", "VS086", "VS124", "VS155", "VS158"};
    auto listed = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    int read = 0, isotopes = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::string id = e.path().stem().string();
        SCOPED_TRACE(id);
        std::string text = ReadFile(e.path());
        auto call = lexorin_test::Name(text.c_str(), "MOLFILE", dict.str().c_str());
        const std::string& name = call.name;
        bool isotope = text.find("M  ISO") != std::string::npos;
        if (isotope) {
            ++isotopes;
            EXPECT_EQ(name, Err(lexorin::kErrIsotope));
        } else if (id == refused263[0]) {
            EXPECT_EQ(name, Err(lexorin::kErrValency));
        } else if (listed(refused333, id)) {
            EXPECT_EQ(name, Err(lexorin::kErrStereoUnrecognised));
        } else if (listed(refused224, id)) {
            ++read;
            EXPECT_EQ(name, Err(lexorin::kErrRingSystemTooLarge));
        } else {
            ++read;
            EXPECT_TRUE(CallPastTheReader(call, text)) << call.result << " " << name;
        }
    }
    EXPECT_EQ(read + isotopes, 288);
}

}  // namespace
