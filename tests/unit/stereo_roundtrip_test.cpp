// The stereo round trip on the naming side: answers read into the model.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "lexorin/input/input.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "molfile_builder.h"
#include "tarvel/tarvel.h"

using lexorin::St;
using lexorin_test::CleanState;

namespace {

bool ReadAnswer(std::string answer, bool rosdal) {
    std::vector<char> buf(answer.begin(), answer.end());
    buf.push_back('\0');
    return lexorin::ReadStereoDescriptors(buf.data(), rosdal);
}

// A molfile model of n atoms numbered as read.
void IdentityModel(int n) {
    CleanState();
    St().AtomCount = static_cast<lexorin::byte>(n);
    for (int i = 1; i <= n; ++i) St().AtomLocantIndex[i] = static_cast<lexorin::byte>(i);
}

TEST(StereoRoundTrip, IntToStrSigned) {
    lexorin::PString<12> t;
    lexorin::IntToStrSigned(-12, t);
    EXPECT_EQ(t, " -12");
    lexorin::IntToStrSigned(0, t);
    EXPECT_EQ(t, " 0");
    lexorin::IntToStrSigned(125, t);
    EXPECT_EQ(t, " 125");
    lexorin::IntToStrSigned(INT_MIN, t);
    EXPECT_EQ(t, " -2147483648");
}

TEST(StereoRoundTrip, DescriptorsLandOnTheirAtoms) {
    IdentityModel(4);
    ASSERT_TRUE(ReadAnswer("4\n6 -1 0\n6 1 0\n6 0 0\n6 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 18\n0 0 0 0\n", false));
    const auto& s = St();
    EXPECT_EQ(s.AtomCipCode[1], 2);  // R
    EXPECT_EQ(s.AtomCipCode[2], 1);  // S
    EXPECT_EQ(s.AtomCipCode[3], 0);
    EXPECT_EQ(s.AtomDoubleBondCode[3], 18);
    EXPECT_EQ(s.AtomDoubleBondCode[4], 18);
    EXPECT_EQ(s.AtomDoubleBondCode[1], 0);
    ASSERT_NE(s.StereoAtomBlock1, nullptr);
    EXPECT_EQ(s.StereoAtomBlock1[1], 2);
    EXPECT_EQ(s.StereoAtomBlock2[4], 18);
    EXPECT_EQ(s.LocantOrderCount, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.LocantOrder[i], i);
}

TEST(StereoRoundTrip, MolfileModelWithoutItsHydrogens) {
    // Input atoms 1 (H) and 4 (H) were removed: model atoms 1, 2, 3 are input
    // atoms 2, 3, 5.  R on input atom 2 and Z on input bond 3-5 must land on
    // model atoms 1 and 2-3; every input atom keeps its place in the locants.
    CleanState();
    St().AtomCount = 3;
    St().AtomLocantIndex[1] = 2;
    St().AtomLocantIndex[2] = 3;
    St().AtomLocantIndex[3] = 5;
    ASSERT_TRUE(ReadAnswer("5\n1 0 0\n6 -1 0\n6 0 0\n1 0 0\n6 0 0\n"
                           "0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 10\n0 0 0 0 0\n0 0 0 0 0\n",
                           false));
    const auto& s = St();
    EXPECT_EQ(s.AtomCipCode[1], 2);
    EXPECT_EQ(s.AtomCipCode[2], 0);
    EXPECT_EQ(s.AtomDoubleBondCode[2], 10);
    EXPECT_EQ(s.AtomDoubleBondCode[3], 10);
    EXPECT_EQ(s.AtomDoubleBondCode[5], 0);
    EXPECT_EQ(s.LocantOrderCount, 5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.LocantOrder[i], i);
}

TEST(StereoRoundTrip, RosdalHydrogensHaveNoModelAtom) {
    CleanState();
    ASSERT_TRUE(ReadAnswer("4\n6 1 0\n1 0 0\n6 0 0\n6 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 10\n0 0 0 0\n", true));
    const auto& s = St();
    EXPECT_EQ(s.LocantOrder[1], 1);
    EXPECT_EQ(s.LocantOrder[2], 0);
    EXPECT_EQ(s.LocantOrder[3], 2);
    EXPECT_EQ(s.LocantOrder[4], 3);
    EXPECT_EQ(s.AtomCipCode[1], 1);
    EXPECT_EQ(s.AtomDoubleBondCode[2], 10);  // input atoms 3 and 4
    EXPECT_EQ(s.AtomDoubleBondCode[3], 10);
}

TEST(StereoRoundTrip, CountsZeroAndAboveTheLimit) {
    IdentityModel(1);
    EXPECT_TRUE(ReadAnswer("0\n", false));
    EXPECT_EQ(St().LocantOrderCount, 0);
    EXPECT_TRUE(ReadAnswer("126\n", false));
    EXPECT_EQ(St().LocantOrderCount, 125);
    EXPECT_EQ(St().LocantOrder[1], 0);
}

TEST(StereoRoundTrip, FirstColumnReadsAsZero) {
    // The first value of a row is always 0 in an answer; whatever stands
    // there is not taken as a descriptor.
    IdentityModel(2);
    ASSERT_TRUE(ReadAnswer("2\n6 0 0\n6 0 0\n0 18\n18 0\n", false));
    EXPECT_EQ(St().AtomDoubleBondCode[1], 18);
    EXPECT_EQ(St().AtomDoubleBondCode[2], 18);
    IdentityModel(2);
    ASSERT_TRUE(ReadAnswer("2\n6 0 0\n6 0 0\n0 0\n18 0\n", false));
    EXPECT_EQ(St().AtomDoubleBondCode[2], 0);
}

TEST(StereoRoundTrip, WideRowsOfZerosWithDescriptorsAndUnevenBlanks) {
    // Ten atoms; row 3 has "010" in column 8, row 5 an 18 in column 9 after
    // doubled blanks and a tab, row 10 ends without its blank.
    auto answer = [](const std::string& lastRow) {
        std::string a = "10\n";
        for (int i = 1; i <= 10; ++i) a += "6 0 0\n";
        for (int i = 1; i <= 10; ++i) {
            if (i == 3) a += "0 0 0 0 0 0 0 010 0 0\n";
            else if (i == 5) a += "0 0 0 0  0\t0 0  0 18 0 \n";
            else if (i == 10) a += lastRow;
            else a += "0 0 0 0 0 0 0 0 0 0\n";
        }
        return a;
    };
    IdentityModel(10);
    ASSERT_TRUE(ReadAnswer(answer("0 0 0 0 0 0 0 0 0 0"), false));
    for (int a = 1; a <= 10; ++a) {
        const int expected = a == 3 || a == 8 ? 10 : a == 5 || a == 9 ? 18 : 0;
        EXPECT_EQ(St().AtomDoubleBondCode[a], expected) << a;
    }
    IdentityModel(10);
    EXPECT_FALSE(ReadAnswer(answer("0 0 0 0 0 0 0 0 0 \n"), false)) << "a row of nine cells";
    IdentityModel(10);
    EXPECT_FALSE(ReadAnswer(answer("0 0 0 0 0 0 0 0 x 0\n"), false)) << "a cell that is no number";
}

TEST(StereoRoundTrip, MalformedAnswers) {
    const char* cases[] = {
        "",                                 // no LF
        "2",                                // count line without LF
        "999\n",                            // the invalid count
        "-1\n",                             // negative count
        "x\n",                              // no number
        "2\n6 0 0\n",                       // atom lines missing
        "2\n6 0 0\n6 0 0\n0 0\n",           // a row missing
        "2\n6 0 0\n6 0 0\n0 0\n0\n",        // a truncated row
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        IdentityModel(2);
        EXPECT_FALSE(ReadAnswer(c, false));
        EXPECT_EQ(St().ErrorNumber, lexorin::kErrStereoAnswer);
        EXPECT_EQ(St().StereoAtomBlock1, nullptr);
        EXPECT_EQ(St().StereoAtomBlock2, nullptr);
    }
    IdentityModel(2);
    EXPECT_TRUE(ReadAnswer("2\n6 0 0\n6 0 0\n0 0\n0 0", false)) << "the last row may end at the NUL";
}

TEST(StereoRoundTrip, RestoreCitedCodes) {
    CleanState();
    auto& s = St();
    s.AtomCipCode[1] = 11;
    s.AtomCipCode[2] = 22;
    s.AtomCipCode[3] = 1;
    s.AtomDoubleBondCode[4] = 100;
    s.AtomDoubleBondCode[125] = 180;
    lexorin::RestoreStereoCodes();
    EXPECT_EQ(s.AtomCipCode[1], 1);
    EXPECT_EQ(s.AtomCipCode[2], 2);
    EXPECT_EQ(s.AtomCipCode[3], 1);
    EXPECT_EQ(s.AtomDoubleBondCode[4], 10);
    EXPECT_EQ(s.AtomDoubleBondCode[125], 18);
}

// The whole trip: the molfile's request, the stereo library's answer, the
// descriptors read back: F wedged up, H hashed down, Cl right, Br left is (S).
// A molfile double bond drawn as "either" (code 3, or code 4 on a double
// bond) reaches the stereo library as a plain double bond, and the Z/E it
// gets from the coordinates is dropped when the answer is read; the other
// double bond keeps its E.  Hydrogens removed from the model do not move
// the marked bond off its atoms.
TEST(StereoRoundTrip, EitherDoubleBondsKeepNoConfiguration) {
    struct Case {
        const char* label;
        int code;
    };
    for (const Case& c : {Case{"code 3", 3}, Case{"code 4", 4}}) {
        SCOPED_TRACE(c.label);
        // (2E,4E)-hexa-2,4-diene drawn in zigzag, with an explicit hydrogen
        // first; the bond between atoms 5 and 6 (hexadiene 4-5) is "either".
        std::string mol = lexorin_test::Molfile({{"H", -1.0, 0.5},
                                                  {"C", 0, 0},
                                                  {"C", 1.3, 0.75},
                                                  {"C", 2.6, 0},
                                                  {"C", 3.9, 0.75},
                                                  {"C", 5.2, 0},
                                                  {"C", 6.5, 0.75}},
                                                 {{1, 2, 1}, {2, 3, 1}, {3, 4, 2}, {4, 5, 1}, {5, 6, 2, c.code}, {6, 7, 1}});
        CleanState();
        std::vector<char> ct(62000);
        ASSERT_TRUE(lexorin::ReadMolfile(mol.c_str(), ct.data(), 62000));
        EXPECT_TRUE(St().Reader.EitherDoubleBonds[5].has(6));
        EXPECT_TRUE(St().Reader.EitherDoubleBonds[6].has(5));
        EXPECT_EQ(std::string(ct.data()).find("  34"), std::string::npos);  // no either mark in the request
        ASSERT_EQ(AssignCip(ct.data(), 62000, nullptr), 0);
        ASSERT_TRUE(lexorin::ReadStereoDescriptors(ct.data(), false));
        // Model atoms are the input atoms less the hydrogen: 3-4 keeps E.
        EXPECT_EQ(St().AtomDoubleBondCode[2], 18);
        EXPECT_EQ(St().AtomDoubleBondCode[3], 18);
        EXPECT_EQ(St().AtomDoubleBondCode[4], 0);
        EXPECT_EQ(St().AtomDoubleBondCode[5], 0);
        // Both bonds could carry Z/E, drawn or not.
        for (int a = 2; a <= 5; ++a) EXPECT_EQ(St().AtomStereoUnits[a], lexorin::stereo::kUnitDoubleBond) << a;
        lexorin::FreeNamingData();
    }
}

// The third number of an answer's atom line says what the atom could carry;
// it lands on the model atom like the R/S code, and a reader that never
// set it (the number 0) marks nothing.
TEST(StereoRoundTrip, StereoUnitsLandOnTheirAtoms) {
    IdentityModel(4);
    ASSERT_TRUE(ReadAnswer("4\n6 0 1\n6 -1 1\n6 0 2\n6 0 2\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n", false));
    EXPECT_EQ(St().AtomStereoUnits[1], lexorin::stereo::kUnitCentre);
    EXPECT_EQ(St().AtomStereoUnits[2], lexorin::stereo::kUnitCentre);
    EXPECT_EQ(St().AtomStereoUnits[3], lexorin::stereo::kUnitDoubleBond);
    EXPECT_EQ(St().StereoUnitBlock[4], lexorin::stereo::kUnitDoubleBond);
    IdentityModel(2);
    ASSERT_TRUE(ReadAnswer("2\n6 0 0\n6 0 0\n0 0\n0 0\n", false));
    EXPECT_EQ(St().AtomStereoUnits[1], 0);
    EXPECT_EQ(St().AtomStereoUnits[3], 0);  // cleared from the answer before
}

TEST(StereoRoundTrip, MolfileThroughTheStereoLibrary) {
    using lexorin_test::MolAtom;
    std::string mol = lexorin_test::Molfile(
        {{"H", 0, -1}, {"C", 0, 0}, {"F", 0, 1}, {"Cl", 0.87, -0.5}, {"Br", -0.87, -0.5}},
        {{2, 1, 1, 6}, {2, 3, 1, 1}, {2, 4, 1}, {2, 5, 1}});
    CleanState();
    std::vector<char> ct(62000);
    ASSERT_TRUE(lexorin::ReadMolfile(mol.c_str(), ct.data(), 62000));
    EXPECT_EQ(St().AtomCount, 4);
    ASSERT_EQ(AssignCip(ct.data(), 62000, nullptr), 0);
    // The third number of the carbon's line marks it as a stereocentre.
    EXPECT_EQ(std::string(ct.data()), "5\n1 0 0\n6 1 1\n9 0 0\n17 0 0\n35 0 0\n"
                                      "0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n");
    ASSERT_TRUE(lexorin::ReadStereoDescriptors(ct.data(), false));
    EXPECT_EQ(St().LocantOrderCount, 5);
    EXPECT_EQ(St().AtomCipCode[1], 1);  // S on model atom 1, the carbon
    lexorin::FreeNamingData();
}

}  // namespace
