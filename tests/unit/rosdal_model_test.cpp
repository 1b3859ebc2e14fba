// The request text and the molecule model built from ROSDAL records: their
// texts and models, every refusal with its number, and records beside their
// molfile twins.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lexorin/input/input.h"
#include "lexorin/input/rosdal_parse.h"
#include "lexorin/model/errors.h"
#include "lexorin/interface/messages.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "molfile_builder.h"
#include "naming_call.h"
#include "tarvel/tarvel.h"

using lexorin::Bond;
using lexorin::St;
using lexorin_test::CleanState;
using lexorin_test::MolAtom;
using lexorin_test::MolBond;
using lexorin_test::Molfile;

namespace {


using lexorin_test::Err;

// Releases what a road left: the model data and the stereo blocks (the
// naming entry drops the blocks' pointers when it starts).
void Done() {
    lexorin::FreeNamingData();
    delete[] St().StereoAtomBlock1;
    delete[] St().StereoAtomBlock2;
    St().StereoAtomBlock1 = nullptr;
    St().StereoAtomBlock2 = nullptr;
}

std::string Record(const std::string& notation) { return "<QVD@ROSDAL=" + notation; }

struct Road {
    int error = 0;        // 0: the model stands
    std::string request;  // the request text, when it was written
};

// The driver's road for one structure, stage by stage: the request, the
// stereo round trip and the model (for a molfile the model comes first).
Road RunRosdal(const std::string& notation) {
    CleanState();
    const std::string record = Record(notation);
    std::vector<char> ct(lexorin::kCtTextSize);
    Road road;
    if (!lexorin::WriteRosdalCtText(record.c_str(), ct.data(), lexorin::kCtTextSize)) {
        EXPECT_EQ(St().AbortFlag, 1);
        road.error = St().ErrorNumber;
        return road;
    }
    road.request = ct.data();
    if (AssignCip(ct.data(), lexorin::kCtTextSize, nullptr) != 0) {
        road.error = lexorin::kErrStereoUnrecognised;
    } else if (!lexorin::ReadStereoDescriptors(ct.data(), true)) {
        road.error = lexorin::kErrStereoAnswer;
    } else if (!lexorin::BuildModelFromRosdal(record.c_str())) {
        EXPECT_EQ(St().AbortFlag, 1);
        EXPECT_EQ(St().BondMatrix, nullptr);
        road.error = St().ErrorNumber;
    }
    return road;
}

Road RunMolfile(const std::string& molfile) {
    CleanState();
    std::vector<char> ct(lexorin::kCtTextSize);
    Road road;
    if (!lexorin::ReadMolfile(molfile.c_str(), ct.data(), lexorin::kCtTextSize)) {
        road.error = St().ErrorNumber;
        return road;
    }
    road.request = ct.data();
    if (AssignCip(ct.data(), lexorin::kCtTextSize, nullptr) != 0) road.error = lexorin::kErrStereoUnrecognised;
    else if (!lexorin::ReadStereoDescriptors(ct.data(), false)) road.error = lexorin::kErrStereoAnswer;
    return road;
}

// The model after a road: each atom as element, then ":code" for a charge or
// valence code, "hN" for hydrogens folded away, "@S"/"@R" for descriptors;
// the bonds from the lower-numbered atom; the component flag and the centre.
std::string Model() {
    const auto& s = St();
    std::string atoms, bonds;
    for (int i = 1; i <= s.AtomCount; ++i) {
        if (!atoms.empty()) atoms += ' ';
        atoms += std::to_string(s.AtomElement[i]);
        if (s.AtomValence[i]) atoms += ":" + std::to_string(s.AtomValence[i]);
        if (s.AtomCharge[i] != s.AtomValence[i] && s.AtomCharge[i])
            atoms += "q" + std::to_string(s.AtomCharge[i]);
        if (s.AtomHCount[i]) atoms += "h" + std::to_string(s.AtomHCount[i]);
        if (s.AtomCipCode[i]) atoms += s.AtomCipCode[i] == 1 ? "@S" : "@R";
        for (int j = i + 1; j <= s.AtomCount; ++j) {
            if (!s.BondMatrix || Bond(i, j) == 0) continue;
            if (!bonds.empty()) bonds += ' ';
            const char* sym[] = {"", "-", "=", "#"};
            bonds += std::to_string(i) + (Bond(i, j) <= 3 ? sym[Bond(i, j)] : "?") + std::to_string(j);
        }
    }
    std::string out = atoms + " | " + bonds;
    if (s.TwoComponents) out += " | two";
    if (s.CationCentre) out += " | centre " + std::to_string(s.CationCentre);
    return out;
}

struct ModelCase {
    const char* notation;
    int error;
    const char* model;  // nullptr: only the error is checked
};

TEST(RosdalModel, NotationsAndTheirModels) {
    const ModelCase cases[] = {
        {"1-2-3O.", 0, "6 6 8 | 1-2 2-3"},
        {"1-2-3-4-5-6-1,1-7O.", 0, "6 6 6 6 6 6 8 | 1-2 1-6 1-7 2-3 3-4 4-5 5-6"},
        {"1-=6.", 0, "6 6 6 6 6 6 | 1-2 2=3 3-4 4=5 5-6"},
        {"1=2-3#4.", 0, "6 6 6 6 | 1=2 2-3 3#4"},
        {"1=(#)2.", 0, "6 6 | 1#2"},
        // Hydrogens fold into their neighbours; a hole in the numbering closes.
        {"1-2H.", 0, "6h1 | "},
        {"1-2-3O-4H.", 0, "6 6 8h1 | 1-2 2-3"},
        {"2H-1-3H,1-4-5H.", 0, "6h2 6h1 | 1-2"},
        {"1-3-5O.", 0, "6 6 8 | 1-2 2-3"},
        // Stereo, ring/chain and ":" marks do not reach the model; a wedge at
        // the end of a chain is refused by the stereo library.
        {"1-(B)2-(U)3-(R)4-:5-(S+)6.", 0, "6 6 6 6 6 6 | 1-2 2-3 3-4 4-5 5-6"},
        {"1-(A-)2-(B)3-(U)4-(R)5-:6-(S+)7.", lexorin::kErrStereoUnrecognised, nullptr},
        {"(/B+)1-2=3.", 0, "6 6 6 | 1-2 2=3"},
        // Charges: the code goes into AtomValence and AtomCharge, the centre
        // is still to be chosen.
        {"1-2(+1).", 0, "6 6:1 | 1-2 | centre 255"},
        {"1-2N(+1)-3,2-4,2-5.", 0, "6 7:1 6 6 6 | 1-2 2-3 2-4 2-5 | centre 255"},
        {"1-2=3O,2-4O(-1).", 0, "6 6 8 8:2 | 1-2 2=3 2-4 | centre 255"},
        {"1-2(+2).", 0, "6 6:8 | 1-2 | centre 255"},
        {"1-2(+4).", 0, "6 6:10 | 1-2 | centre 255"},
        {"1-2(-4).", 0, "6 6:13 | 1-2 | centre 255"},
        {"1-2N(-5).", 0, "6 7:14 | 1-2 | centre 255"},
        {"1-2N(-15).", 0, "6 7:14 | 1-2 | centre 255"},
        // A hydrogen on the anion breaks the valence rules.
        {"1-2O(-1)-3H.", lexorin::kErrValency, nullptr},
        // A hydrogen's charge goes to its neighbour.
        {"1-2N-3H(+1),2-4,2-5.", 0, "6 7:1h1 6 6 | 1-2 2-3 2-4 | centre 255"},
        // Explicit valence codes from the bonds and the hydrogens.
        {"1-2S-3.", 0, "6 16 6 | 1-2 2-3"},
        {"1-2S=3O,2-4.", 0, "6 16:4 8 6 | 1-2 2=3 2-4"},
        {"1-2S=3O,2=4O,2-5.", 0, "6 16:6 8 8 6 | 1-2 2=3 2=4 2-5"},
        {"1-2S-3H,2-4H,2-5.", 0, "6 16:4h2 6 | 1-2 2-3"},
        {"1-2P=3O,2-4,2-5.", 0, "6 15:5 8 6 6 | 1-2 2=3 2-4 2-5"},
        {"1-2P-3,2-4.", 0, "6 15 6 6 | 1-2 2-3 2-4"},
        {"1-2CL=3O.", 0, "6 17:3 8 | 1-2 2=3"},
        {"1-2I=3O,2=4O.", 0, "6 53:5 8 8 | 1-2 2=3 2=4"},
        // A V value of 3 to 7 names the explicit valence; a lower one is the
        // standard valence and leaves the code to the bonds.
        {"1-2S(V6)-3.", 0, "6 16:6 6 | 1-2 2-3"},
        {"1-2S(V1).", 0, "6 16 | 1-2"},
        {"1-2S(V2)=3O,2-4.", 0, "6 16:4 8 6 | 1-2 2=3 2-4"},
        {"1-2CL(V1).", 0, "6 17 | 1-2"},
        {"1-2CL(V3)=3O.", 0, "6 17:3 8 | 1-2 2=3"},
        {"1-2P(V0)-3,2-4.", 0, "6 15 6 6 | 1-2 2-3 2-4"},
        {"1-2S(V8)-3.", lexorin::kErrValency, nullptr},
        {"1-2N(V3)-3.", 0, "6 7 6 | 1-2 2-3"},
        // Two components keep their hydrogens as atoms after the last atom.
        {"1-2;3-4.", 0, "6 6 6 6 | 1-2 3-4 | two"},
        {"1-2O-3H;4.", 0, "6 8 6 1 | 1-2 2-4 | two"},
        {"1-2H;3H-4-5H.", 0, "6 6 1 1 1 | 1-3 2-4 2-5 | two"},
        // A hydrogen with no bond stays an atom.
        {"1-2;3H.", 0, "6 6 1 | 1-2 | two"},
        // A hydrogen bonded to two atoms counts once on each; one component
        // keeps no hydrogen atom.
        {"1B-2H-3B-4,1-5,3-6.", 0, "5h1 5h1 6 6 6 | 1-4 2-3 2-5"},
        // ... and in a structure of two, it stays in its place and counts
        // once, as an atom.
        {"1B-2H-3B-4,1-5,3-6;7.", 0, "5 1 5 6 6 6 6 | 1-2 1-5 2-3 3-4 3-6 | two"},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.notation);
        Road road = RunRosdal(c.notation);
        EXPECT_EQ(road.error, c.error);
        if (c.model && road.error == 0) {
            EXPECT_EQ(Model(), c.model);
        }
        Done();
    }
}

// The numbers of a text, line by line (any run of digits and signs).
std::vector<std::vector<long>> Numbers(const std::string& text) {
    std::vector<std::vector<long>> lines(1);
    std::string token;
    auto flush = [&] {
        if (!token.empty()) lines.back().push_back(std::stol(token));
        token.clear();
    };
    for (char c : text) {
        if (c == '\n') {
            flush();
            lines.emplace_back();
        } else if ((c >= '0' && c <= '9') || c == '-') {
            token += c;
        } else {
            flush();
        }
    }
    flush();
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Cell (i, j) of the request's matrix.
long Cell(const std::string& request, int i, int j) {
    auto lines = Numbers(request);
    const long n = lines.at(0).at(0);
    return lines.at(static_cast<std::size_t>(n + i)).at(static_cast<std::size_t>(j - 1));
}

TEST(RosdalRequest, TextOfAtomsAndCells) {
    Road road = RunRosdal("1-2-3O.");
    ASSERT_EQ(road.error, 0);
    EXPECT_EQ(road.request,
              " 3\r\n 0  0 0  6 0 0 0\r\n 0  0 0  6 0 0 0\r\n 0  0 0  8 0 0 0\r\n"
              "  0  1  0\r\n  1  0  1\r\n  0  1  0\r\n");
    Done();

    // The request keeps the hydrogen the model folds away.
    road = RunRosdal("1-2H.");
    ASSERT_EQ(road.error, 0);
    EXPECT_EQ(road.request, " 2\r\n 0  0 0  6 0 0 0\r\n 0  0 0  1 0 0 0\r\n  0  1\r\n  1  0\r\n");
    EXPECT_EQ(St().AtomCount, 1);
    EXPECT_EQ(St().LocantOrderCount, 2);
    EXPECT_EQ(St().LocantOrder[1], 1);
    EXPECT_EQ(St().LocantOrder[2], 0);
    Done();
}

TEST(RosdalRequest, Coordinates) {
    struct Case {
        const char* notation;
        const char* atomLines;  // the atom lines of the request
    };
    const Case cases[] = {
        {"1-2/+2+00A0FF010002.", " 10  255 0  6 0 0 0\r\n 16  2 0  6 0 0 0\r\n"},
        {"1-2//2/00A0FF0010020030FF.", " 10  255 0  6 0 0 0\r\n 2  3 0  6 0 0 0\r\n"},
        {"1(X-5,Y7)-2(Y2147483647).", " -5  7 0  6 0 0 0\r\n 0  2147483647 0  6 0 0 0\r\n"},
        // Coordinates follow their atoms when a hole in the numbering closes.
        {"1-3/+3+001002003004005006.", " 1  2 0  6 0 0 0\r\n 5  6 0  6 0 0 0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notation);
        Road road = RunRosdal(c.notation);
        ASSERT_EQ(road.error, 0);
        const std::size_t first = road.request.find('\n') + 1;
        EXPECT_EQ(road.request.substr(first, std::string(c.atomLines).size()), c.atomLines);
        Done();
    }
}

TEST(RosdalRequest, StereoMarksOfTheCells) {
    struct Case {
        const char* notation;
        long cell12, cell21;
    };
    const Case cases[] = {
        {"1-(A-)2.", 9, 1},
        {"1-(A+)2.", 1, 9},
        {"1-(A)2.", 1, 9},
        {"2-(A-)1.", 9, 1},  // the row of the lower-numbered atom, whichever is written first
        {"1-(B-)2.", 17, 1},
        {"1-(B+)2.", 1, 17},
        {"1-(U)2.", 33, 33},
        {"1-(U-)2.", 33, 33},
        // Marks never change the order of the bond: a wavy mark on a double
        // bond and an S mark leave the bond order in both cells.
        {"1=(U)2.", 2, 2},
        {"1-(S)2.", 1, 1},
        {"1-(S-)2.", 1, 1},
        {"1=(S+)2.", 2, 2},
        {"1#(S)2.", 3, 3},
        {"1=(A-)2.", 2, 2},
        {"1-(C)2.", 1, 1},
        {"1-:2.", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notation);
        Road road = RunRosdal(c.notation);
        // A wedge or hash at an atom of one ligand is refused by the stereo
        // library (333); the request is written all the same.
        ASSERT_TRUE(road.error == 0 || road.error == lexorin::kErrStereoUnrecognised) << road.error;
        EXPECT_EQ(Cell(road.request, 1, 2), c.cell12);
        EXPECT_EQ(Cell(road.request, 2, 1), c.cell21);
        Done();
    }
}

TEST(RosdalRequest, BufferTooSmall) {
    CleanState();
    const std::string record = Record("1-2-3O.");
    const int length = static_cast<int>(RunRosdal("1-2-3O.").request.size());
    ASSERT_GT(length, 0);
    Done();
    // The text may come up to 8 characters before the end of the buffer.
    std::vector<char> ct(static_cast<std::size_t>(length) + 64, '#');
    CleanState();
    EXPECT_TRUE(lexorin::WriteRosdalCtText(record.c_str(), ct.data(), length + 8));
    EXPECT_EQ(std::string(ct.data()).size(), static_cast<std::size_t>(length));
    CleanState();
    ct.assign(ct.size(), '#');
    EXPECT_FALSE(lexorin::WriteRosdalCtText(record.c_str(), ct.data(), length + 7));
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrStereoTextTooLong);
    EXPECT_EQ(St().AbortFlag, 1);
    for (char c : ct) EXPECT_EQ(c, '#');
    CleanState();
    EXPECT_FALSE(lexorin::WriteRosdalCtText(record.c_str(), nullptr, 62000));
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrStereoTextTooLong);
    EXPECT_EQ(St().BondMatrix, nullptr);
}

struct ErrorCase {
    std::string record;  // the whole structure text
    int error;           // 0: the reader and the round trip pass, the next stage answers
};

TEST(RosdalErrors, EveryRefusalHasItsNumber) {
    std::string ring120 = "1";
    for (int i = 2; i <= 120; ++i) ring120 += "-" + std::to_string(i);
    for (int i = 1; i <= 21; ++i) ring120 += "," + std::to_string(i) + "-" + std::to_string(i + 50);
    const std::string longNotation = "1-2." + std::string(32001 - 4, ' ');
    const ErrorCase cases[] = {
        {Record("1-2-3O."), 0},
        {Record("1-2-3O.") + "@more after the notation", 0},
        // The record form.
        {"x", lexorin::kErrInvalidRosdal},
        {"<qvd@ROSDAL=1-2.", lexorin::kErrInvalidRosdal},
        {"<QVD@rosdal=1-2.", lexorin::kErrInvalidRosdal},
        {"<QVD@", lexorin::kErrInvalidRosdal},
        {"<QVD@1-2.", lexorin::kErrInvalidRosdal},
        // Atom numbers of 125 and more.
        {Record("125-1."), lexorin::kErrTooManyAtoms},
        {Record("1-2-3,3-200."), lexorin::kErrTooManyAtoms},
        // Parser codes.
        {Record("1C2-3."), lexorin::kErrInputStructure},
        {Record("1-2"), lexorin::kErrInputStructure},
        {Record("."), lexorin::kErrInputStructure},
        {Record(""), lexorin::kErrInputStructure},
        {Record("1-2(+)."), lexorin::kErrInputStructure},
        {Record("1=2H."), lexorin::kErrInputStructure},
        {Record("0-1."), lexorin::kErrInputStructure},
        {Record("1-2/+200+."), lexorin::kErrInputStructure},
        {Record("1A123-2."), lexorin::kErrInputStructure},
        {Record("(ST1(open"), lexorin::kErrInputStructure},
        {Record("1-2,G5=(1-2)."), lexorin::kErrInputStructure},
        {Record(ring120 + "."), lexorin::kErrInputStructure},
        {Record(longNotation), lexorin::kErrInputStructure},
        // Query features.
        {Record("1-?2."), lexorin::kErrQueryFeature},
        {Record("1-!2."), lexorin::kErrQueryFeature},
        {Record("1-2,1!2."), lexorin::kErrQueryFeature},
        {Record("1X-2."), lexorin::kErrQueryFeature},
        {Record("1-2~N."), lexorin::kErrQueryFeature},
        {Record("1-2&."), lexorin::kErrQueryFeature},
        {Record("1-2*3."), lexorin::kErrQueryFeature},
        {Record("1A<5,8>-2."), lexorin::kErrQueryFeature},
        {Record("1-2ALK."), lexorin::kErrQueryFeature},
        {Record("1G5-2,G5=(1-2)."), lexorin::kErrQueryFeature},
        {Record("1-2~H."), lexorin::kErrQueryFeature},
        // Components, isotopes, radicals, charges, carbon, valences.
        {Record("1-2;3-4;5-6."), lexorin::kErrTooManyComponents},
        {Record("1-2,3,4."), lexorin::kErrTooManyComponents},
        {Record("1-2(W13)."), lexorin::kErrIsotope},
        {Record("1-2D."), lexorin::kErrIsotope},
        {Record("1-2T."), lexorin::kErrIsotope},
        {Record("1-2(U1)."), lexorin::kErrRadical},
        {Record("(FR1)1-2."), lexorin::kErrRadical},
        {Record("1-2F(+1)."), lexorin::kErrChargesTooComplex},
        {Record("1-2(+0)."), lexorin::kErrChargesTooComplex},
        {Record("1-2(+5)."), lexorin::kErrChargesTooComplex},
        {Record("1-2(-16)."), lexorin::kErrChargesTooComplex},
        {Record("1-2;(FC1)3-4."), lexorin::kErrChargesTooComplex},
        {Record("1N."), lexorin::kErrInorganic},
        {Record("1N-2O."), lexorin::kErrInorganic},
        {Record("1H."), lexorin::kErrInorganic},
        {Record("1-2O(-1)-3H."), lexorin::kErrValency},
        {Record("1-2S(V8)-3."), lexorin::kErrValency},
        // The charge checks of the naming stages.
        {Record("1-2(+2)."), lexorin::kErrChargesTooComplex},
    };
    lexorin_test::TempDictDir dict;
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 60));
        bool guards = false;
        auto r = lexorin_test::Name(c.record.c_str(), "ROSDAL", dict.str().c_str(), &guards);
        EXPECT_TRUE(guards);
        if (c.error == 0) {
            // Accepted: with the empty dictionary the call ends in a later
            // stage, never in one of the refusals above; with the real
            // dictionary the record (ethanol) gets its name.
            for (const ErrorCase& refusal : cases)
                if (refusal.error) { EXPECT_NE(r.name, Err(refusal.error)); }
            auto named = lexorin_test::Name(c.record.c_str(), "ROSDAL", LEXORIN_TEST_DICT_DIR, &guards);
            EXPECT_EQ(named.result, 0);
            EXPECT_EQ(named.name, "Ethanol");
            EXPECT_TRUE(guards);
            continue;
        }
        EXPECT_EQ(r.name, Err(c.error));
        EXPECT_EQ(r.cas, r.name);
        EXPECT_EQ(r.result, 1);
    }
}

// A ROSDAL record and the molfile of the same structure.
struct Twin {
    const char* label;
    const char* notation;
    std::vector<MolAtom> atoms;
    std::vector<MolBond> bonds;
    std::vector<std::string> props;
    int error;  // through the naming entry; 0: the next stage answers
    // The molfile's model where the two readers part: of two components a
    // record keeps its hydrogen atoms, a molfile counts its plain ones on
    // their atoms ("h") as it does for one component.
    const char* molfileModel = nullptr;
};

TEST(RosdalTwins, SameModelAsTheMolfile) {
    const Twin twins[] = {
        {"ethanol", "1-2-3O.", {{"C"}, {"C"}, {"O"}}, {{1, 2, 1}, {2, 3, 1}}, {}, 0},
        {"ethanol with its hydroxy hydrogen", "1-2-3O-4H.", {{"C"}, {"C"}, {"O"}, {"H"}},
         {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}}, {}, 0},
        {"methane with all its hydrogens", "2H-1-3H,1-4H,1-5H.", {{"H"}, {"C"}, {"H"}, {"H"}, {"H"}},
         {{1, 2, 1}, {2, 3, 1}, {2, 4, 1}, {2, 5, 1}}, {}, 0},
        {"cyclohexanol", "1-2-3-4-5-6-1,1-7O.", {{"C"}, {"C"}, {"C"}, {"C"}, {"C"}, {"C"}, {"O"}},
         {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 6, 1}, {6, 1, 1}, {1, 7, 1}}, {}, 0},
        {"but-1-en-3-yne", "1=2-3#4.", {{"C"}, {"C"}, {"C"}, {"C"}}, {{1, 2, 2}, {2, 3, 1}, {3, 4, 3}}, {}, 0},
        {"tetramethylammonium", "1N(+1)-2,1-3,1-4,1-5.", {{"N", 0, 0, 3}, {"C"}, {"C"}, {"C"}, {"C"}},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}}, {}, 0},
        {"acetate", "1-2=3O,2-4O(-1).", {{"C"}, {"C"}, {"O"}, {"O"}}, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}},
         {"M  CHG  1   4  -1"}, 0},
        {"dimethyl sulfoxide", "1-2S=3O,2-4.", {{"C"}, {"S"}, {"O"}, {"C"}}, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}},
         {}, 0},
        {"dimethyl sulfone", "1-2S=3O,2=4O,2-5.", {{"C"}, {"S"}, {"O"}, {"O"}, {"C"}},
         {{1, 2, 1}, {2, 3, 2}, {2, 4, 2}, {2, 5, 1}}, {}, 0},
        {"methanethiol drawn with its hydrogen", "1-2S-3H.", {{"C"}, {"S"}, {"H"}}, {{1, 2, 1}, {2, 3, 1}}, {}, 0},
        {"chlorine dioxide-like chlorine", "1-2CL=3O.", {{"C"}, {"Cl"}, {"O"}}, {{1, 2, 1}, {2, 3, 2}}, {}, 0},
        {"methanol beside methane", "1-2O-3H;4.", {{"C"}, {"O"}, {"C"}, {"H"}}, {{1, 2, 1}, {2, 4, 1}}, {}, 0,
         "6 8h1 6 | 1-2 | two"},
        {"methylammonium chloride", "1-2N(+1)-3H,2-4H,2-5H;6CL(-1).",
         {{"C"}, {"N", 0, 0, 3}, {"Cl", 0, 0, 5}, {"H"}, {"H"}, {"H"}},
         {{1, 2, 1}, {2, 4, 1}, {2, 5, 1}, {2, 6, 1}}, {}, 0, "6 7:1h3 17:2 | 1-2 | two | centre 255"},
        {"a double charge", "1-2N(+2)-3.", {{"C"}, {"N"}, {"C"}}, {{1, 2, 1}, {2, 3, 1}}, {"M  CHG  1   2   2"},
         lexorin::kErrChargesTooComplex},
        {"a fluoronium", "1-2F(+1).", {{"C"}, {"F", 0, 0, 3}}, {{1, 2, 1}}, {}, lexorin::kErrChargesTooComplex},
        {"no carbon", "1N-2O.", {{"N"}, {"O"}}, {{1, 2, 1}}, {}, lexorin::kErrInorganic},
        {"three components", "1-2;3;4.", {{"C"}, {"C"}, {"C"}, {"C"}}, {{1, 2, 1}}, {}, lexorin::kErrTooManyComponents},
        {"a pentavalent carbon", "1-2-3,2-4,2-5,2-6.", {{"C"}, {"C"}, {"C"}, {"C"}, {"C"}, {"C"}},
         {{1, 2, 1}, {2, 3, 1}, {2, 4, 1}, {2, 5, 1}, {2, 6, 1}}, {}, lexorin::kErrValency},
        {"a radical", "1-2(U1).", {{"C"}, {"C"}}, {{1, 2, 1}}, {"M  RAD  1   2   2"}, lexorin::kErrRadical},
        {"an isotope", "1-2(W13).", {{"C"}, {"C", 0, 0, 0, 0, 1}}, {{1, 2, 1}}, {}, lexorin::kErrIsotope},
    };
    lexorin_test::TempDictDir dict;
    for (const Twin& t : twins) {
        SCOPED_TRACE(t.label);
        const std::string molfile = Molfile(t.atoms, t.bonds, t.props);
        const Road mol = RunMolfile(molfile);
        const std::string molModel = mol.error ? std::to_string(mol.error) : Model();
        Done();
        const Road ros = RunRosdal(t.notation);
        const std::string rosModel = ros.error ? std::to_string(ros.error) : Model();
        Done();
        EXPECT_EQ(t.molfileModel ? std::string(t.molfileModel) : rosModel, molModel);

        // Past the readers both forms go the same road, wherever it ends.
        const std::string rosName = lexorin_test::Name(Record(t.notation).c_str(), "ROSDAL", dict.str().c_str()).name;
        const std::string molName = lexorin_test::Name(molfile.c_str(), "MOLFILE", dict.str().c_str()).name;
        EXPECT_EQ(rosName, molName);
        if (t.error) { EXPECT_EQ(rosName, Err(t.error)); }
    }
}

// A wavy mark on a double bond leaves its configuration open, as "either"
// does in a molfile: the request shows the plain double bond, the bond is
// recorded by its request atoms, and a Z/E the answer gives it is dropped;
// an unmarked double bond keeps its code.  (A notation can say "open" only
// with the U mark; a double bond without it is read as drawn.)
TEST(RosdalRequest, WavyDoubleBondKeepsNoConfiguration) {
    struct Case {
        const char* notation;
        bool open;
    };
    for (const Case& c : {Case{"1-2=(U)3-4.", true}, Case{"1-2=3-4.", false}}) {
        SCOPED_TRACE(c.notation);
        CleanState();
        const std::string record = Record(c.notation);
        std::vector<char> ct(lexorin::kCtTextSize);
        ASSERT_TRUE(lexorin::WriteRosdalCtText(record.c_str(), ct.data(), lexorin::kCtTextSize));
        EXPECT_EQ(Cell(ct.data(), 2, 3), 2);
        EXPECT_EQ(Cell(ct.data(), 3, 2), 2);
        EXPECT_EQ(St().Reader.EitherDoubleBonds[2].has(3), c.open);
        EXPECT_EQ(St().Reader.EitherDoubleBonds[3].has(2), c.open);
        // An answer that calls the bond E (as coordinates would).
        std::string answer = "4\n6 0 0\n6 0 2\n6 0 2\n6 0 0\n0 0 0 0\n0 0 18 0\n0 0 0 0\n0 0 0 0\n";
        std::vector<char> buf(answer.begin(), answer.end());
        buf.push_back('\0');
        ASSERT_TRUE(lexorin::ReadStereoDescriptors(buf.data(), true));
        EXPECT_EQ(St().AtomDoubleBondCode[2], c.open ? 0 : 18);
        EXPECT_EQ(St().AtomDoubleBondCode[3], c.open ? 0 : 18);
        Done();
    }
}

// The stereo library sees a ROSDAL record exactly as it sees the molfile
// drawn the same way: the same coordinates (y running up in both) and the
// wedge in the row of its narrow end.  Butan-2-ol with the hydroxy group on
// a wedge from C2; the notation gives the coordinates as a hex block.
TEST(RosdalTwins, ChiralRecordMeetsTheStereoLibraryLikeItsMolfile) {
    const std::vector<MolAtom> atoms = {{"C", 0.0, 0.0},      {"C", 0.013, 0.0075}, {"C", 0.026, 0.0},
                                        {"O", 0.013, 0.0225}, {"C", 0.039, 0.0075}};
    const std::vector<MolBond> bonds = {{1, 2, 1}, {2, 3, 1}, {2, 4, 1, 1}, {3, 5, 1}};
    const std::string molfile = Molfile(atoms, bonds);
    const std::string notation = "1-2-3-5,2-(A-)4O/+5+00000008204B1040000820E118604B.";
    const std::string hashed = "1-2-3-5,2-(B-)4O/+5+00000008204B1040000820E118604B.";

    const Road mol = RunMolfile(molfile);
    ASSERT_EQ(mol.error, 0);
    const std::string molModel = Model();
    const lexorin::byte molCode = St().AtomCipCode[2];
    Done();
    const Road ros = RunRosdal(notation);
    ASSERT_EQ(ros.error, 0);
    EXPECT_EQ(Model(), molModel);
    EXPECT_EQ(St().AtomCipCode[2], molCode);
    if (St().AtomCipCode[2] != 0) {
        EXPECT_EQ(St().AtomCipCode[2], 2) << "R, as RDKit labels the molfile";
    }
    Done();

    EXPECT_EQ(Numbers(ros.request), Numbers(mol.request));
    EXPECT_EQ(Cell(ros.request, 2, 4), 9);
    EXPECT_EQ(Cell(ros.request, 4, 2), 1);

    // The hash gives the other request, and the other centre once the
    // stereo library tells them apart.
    const Road other = RunRosdal(hashed);
    ASSERT_EQ(other.error, 0);
    EXPECT_EQ(Cell(other.request, 2, 4), 17);
    if (molCode != 0) {
        EXPECT_EQ(St().AtomCipCode[2], 3 - molCode);
    }
    Done();
}

// The stereo answer counts only the request's atoms that are not hydrogen;
// a hydrogen atom the model keeps in its place (here one without a bond)
// must not shift the descriptors and locants onto the wrong atoms.
TEST(RosdalModel, DescriptorsFindTheirAtomsPastAKeptHydrogen) {
    CleanState();
    const std::string record = Record("1H;2=3-4O.");
    std::vector<char> ct(lexorin::kCtTextSize);
    ASSERT_TRUE(lexorin::WriteRosdalCtText(record.c_str(), ct.data(), lexorin::kCtTextSize));
    EXPECT_EQ(Numbers(ct.data()).at(0).at(0), 4);
    std::string answer = "4\n1 0 0\n6 1 0\n6 -1 0\n8 0 0\n0 0 0 0\n0 0 18 0\n0 0 0 0\n0 0 0 0\n";
    std::memcpy(ct.data(), answer.c_str(), answer.size() + 1);
    ASSERT_TRUE(lexorin::ReadStereoDescriptors(ct.data(), true));
    ASSERT_TRUE(lexorin::BuildModelFromRosdal(record.c_str()));
    const auto& s = St();
    EXPECT_EQ(Model(), "1 6@S 6@R 8 | 2=3 3-4 | two");
    EXPECT_EQ(s.AtomDoubleBondCode[1], 0);
    EXPECT_EQ(s.AtomDoubleBondCode[2], 18);
    EXPECT_EQ(s.AtomDoubleBondCode[3], 18);
    EXPECT_EQ(s.StereoAtomBlock1[2], 1);
    EXPECT_EQ(s.StereoAtomBlock1[1], 0);
    EXPECT_EQ(s.StereoAtomBlock2[3], 18);
    EXPECT_EQ(s.LocantOrder[1], 0);
    EXPECT_EQ(s.LocantOrder[2], 2);
    EXPECT_EQ(s.LocantOrder[4], 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.AtomLocantIndex[i], i);
    Done();
}

// The model parse refuses what the request parse lets through (a hydrogen
// on a double bond), before the stereo library sees it.
TEST(RosdalModel, ModelErrorsComeBeforeTheRequest) {
    CleanState();
    std::vector<char> ct(lexorin::kCtTextSize, '#');
    EXPECT_FALSE(lexorin::WriteRosdalCtText(Record("1=2H.").c_str(), ct.data(), lexorin::kCtTextSize));
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrInputStructure);
    EXPECT_EQ(ct[0], '#');
    CleanState();
    EXPECT_FALSE(lexorin::WriteRosdalCtText(Record("1-2-3,2-4,2-5,2-6.").c_str(), ct.data(), lexorin::kCtTextSize));
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrValency);
    EXPECT_EQ(St().BondMatrix, nullptr);
    CleanState();
    EXPECT_FALSE(lexorin::BuildModelFromRosdal(Record("125-1.").c_str()));
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrTooManyAtoms);
    EXPECT_EQ(St().AbortFlag, 1);
}

}  // namespace
