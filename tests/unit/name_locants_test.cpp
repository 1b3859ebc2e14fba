// The name and locant guards of name_locants.h on fixed answers: the
// answers the naming library gave a few structures, whose locants put the
// methylated nitrogen on the other principal group or the name's Z on the
// double bond that is E, each beside the right answer; misplaced
// superscript, primed and methanediamine citations; substituted alkyls on
// the nitrogens; and names the nitrogen guard must decline.  A guard that
// passes every row of the end-to-end and atom-order tables must still flag
// each wrong answer here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_text.h"
#include "name_locants.h"

namespace {

// N[C@@H]1CCCC[C@@H]1NC: the stereo library labels atom 2 (on the NH2) R
// and atom 7 (on the NHMe) S.
const char* const kCyclohexanediamine = R"(cyc_a
     RDKit          2D

  9  9  0  0  0  0  0  0  0  0999 V2000
    0.0493   -2.5216    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
   -0.4079   -1.0930    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.8737   -0.7747    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -2.3310    0.6539    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.3224    1.7642    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.1434    1.4459    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.6007    0.0173    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    2.0665   -0.3011    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
    3.0751    0.8092    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
  2  1  1  6
  2  3  1  0
  3  4  1  0
  4  5  1  0
  5  6  1  0
  6  7  1  0
  7  8  1  6
  8  9  1  0
  7  2  1  0
M  END
)";

// Nc1ccc(NC)cc1
const char* const kBenzenediamine = R"(bdi_a
     RDKit          2D

  9  9  0  0  0  0  0  0  0  0999 V2000
   -3.4016   -0.3512    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
   -1.9174   -0.1343    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.3631    1.2595    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.1211    1.4764    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    1.0511    0.2995    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    2.5353    0.5163    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
    3.4653   -0.6606    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.4968   -1.0944    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -0.9874   -1.3113    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
  1  2  1  0
  2  3  2  0
  3  4  1  0
  4  5  2  0
  5  6  1  0
  6  7  1  0
  5  8  1  0
  8  9  2  0
  9  2  1  0
M  END
)";

// NC(=O)c1ccc(C(=O)NC)cc1
const char* const kTerephthalamide = R"(tere_a
     RDKit          2D

 13 13  0  0  0  0  0  0  0  0999 V2000
   -4.2398    1.1115    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
   -3.4027   -0.1331    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -4.0621   -1.4804    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0
   -1.9062   -0.0305    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.2468    1.3168    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.2496    1.4194    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    1.0868    0.1747    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    2.5832    0.2773    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    3.2426    1.6246    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0
    3.4203   -0.9674    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
    4.9168   -0.8648    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.4274   -1.1726    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.0691   -1.2752    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
  1  2  1  0
  2  3  2  0
  2  4  1  0
  4  5  2  0
  5  6  1  0
  6  7  2  0
  7  8  1  0
  8  9  2  0
  8 10  1  0
 10 11  1  0
  7 12  1  0
 12 13  2  0
 13  4  1  0
M  END
)";

// Nc1cccc(NC)n1
const char* const kPyridinediamine = R"(pyr_a
     RDKit          2D

  9  9  0  0  0  0  0  0  0  0999 V2000
   -2.2557   -1.9848    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
   -1.4006   -0.7525    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -2.0402    0.6043    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.1851    1.8367    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.3098    1.7123    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.9494    0.3555    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    2.4443    0.2311    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
    3.0839   -1.1257    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.0943   -0.8769    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
  1  2  1  0
  2  3  2  0
  3  4  1  0
  4  5  2  0
  5  6  1  0
  6  7  1  0
  7  8  1  0
  6  9  2  0
  9  2  1  0
M  END
)";

// CCN(C)CN: ethyl and methyl on one nitrogen.
const char* const kEthylMethylOnOneNitrogen = R"(mda
     RDKit          2D

  6  5  0  0  0  0  0  0  0  0999 V2000
    2.2500    0.8660    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    1.5000   -0.4330    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.0000   -0.4330    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
   -0.7500   -1.7321    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -0.7500    0.8660    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -2.2500    0.8660    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
  1  2  1  0
  2  3  1  0
  3  4  1  0
  3  5  1  0
  5  6  1  0
M  END
)";

// CCOC(=O)/C=C/C=C\C(=O)OC: the stereo library labels the bond of atoms 6
// and 7 (next to the ethyl ester) E and that of atoms 8 and 9 Z.
const char* const kDienedioate = R"(ez_a
     RDKit          2D

 13 12  0  0  0  0  0  0  0  0999 V2000
   -6.1420   -0.3734    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -4.6836   -0.7240    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -3.6507    0.3637    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0
   -2.1923    0.0131    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.7667   -1.4252    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0
   -1.1594    1.1009    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.2990    0.7503    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    1.3319    1.8381    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    2.7903    1.4875    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    3.2159    0.0491    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    2.1831   -1.0387    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0
    4.6744   -0.3015    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0
    5.1000   -1.7399    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
  1  2  1  0
  2  3  1  0
  3  4  1  0
  4  5  2  0
  4  6  1  0
  6  7  2  0
  7  8  1  0
  8  9  2  0
  9 10  1  0
 10 11  2  0
 10 12  1  0
 12 13  1  0
M  END
)";

// NCCNCCCN
const char* const kAminoethylPropanediamine = R"(aep_a
     RDKit          2D

  8  7  0  0  0  0  0  0  0  0999 V2000
    4.5553   -0.2480    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
    3.2359    0.4655    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    1.9583   -0.3205    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.6388    0.3930    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
   -0.6388   -0.3930    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.9583    0.3205    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -3.2359   -0.4655    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -4.5553    0.2480    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0
  1  2  1  0
  2  3  1  0
  3  4  1  0
  4  5  1  0
  5  6  1  0
  6  7  1  0
  7  8  1  0
M  END
)";

// Builds the path of a stored end-to-end molfile from the test data directory and the id, so
// "methanediamine2" reads end_to_end/methanediamine2.mol. The loop asserts the text is non-empty
// before any guard sees it, so a molfile that reads empty stops the test under that case's trace
// instead of reaching the guards.
std::string Stored(const char* id) {
    return lexorin_test::ReadFile(std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/" + id + ".mol");
}

// Runs both guards over every row and checks six things per row: whether each guard returned any
// fault, whether the nitrogen guard declined, and the three flags the guards report through
// pointers.
TEST(NameLocantGuards, CatchDescriptorsAndNitrogenPrefixesAtTheWrongAtoms) {
    // Every molfile, embedded or stored, is held as a std::string in this scope so each Case can
    // point at one. The cases array only holds those pointers, so these strings must outlive it,
    // and they do because both live in this test body.
    const std::string cyclohexane = kCyclohexanediamine, benzene = kBenzenediamine, tere = kTerephthalamide,
                      pyridine = kPyridinediamine, oneNitrogen = kEthylMethylOnOneNitrogen,
                      biphenyl = Stored("ethyl_methyl_biphenyl_diamine"),          // CCNc1ccc(-c2ccc(NC)cc2)cc1
                      succinamide = Stored("diamide_ethyl_dimethyl_succinamide"),  // CCNC(=O)CCC(=O)N(C)C
                      methanediamine = Stored("methanediamine2"),                  // CCNCNC
                      dienedioate = kDienedioate, aminoethyl = kAminoethylPropanediamine,
                      diethyl = Stored("polyamine_diethyl_aminoethyl"),  // CCN(CC)CCNCCN
                      spermine = Stored("polyamine_spermine"),           // NCCCNCCCCNCCCN
                      decapentaene = Stored("cyclodecapentaene_diacid");  // OC(=O)C1=C\C=C/C=C\C=C/C=C\1C(O)=O
    // One row of the table. The booleans are positional, in the order stereoFault, nitrogenFault,
    // stereoChecked, nitrogenChecked, apart, declined, so a row that lists only five takes the
    // default for declined.
    struct Case {
        // Label passed to SCOPED_TRACE so a failure names its row.
        const char* what;
        // Points at one of the strings above and does not own it; several rows share a molfile,
        // such as the three cyclohexane rows or the benzene rows reused by the hydroxy cases.
        const std::string* molfile;
        const char* name;  // house and CAS name alike
        // One underscore-separated field per molfile atom, in atom order, with a blank for atoms
        // the name does not number. In the right cyclohexane row " _2_3_4_5_6_1_ _1", atom 2 (the
        // NH2 carbon) gets 2, atom 7 (the NHMe carbon) gets 1 and the methyl, atom 9, gets 1.
        const char* locants;
        // Whether ParentStereoFaults and NitrogenPrefixFaults are expected to return at least one
        // message.
        bool stereoFault, nitrogenFault;
        // Expected values of the flags the guards write. A fault does not imply a checked flag:
        // the methanediamine rows expect nitrogen faults with nitrogenChecked false, and apart is
        // expected true only for the two methanediamine rows whose names cite N'.
        bool stereoChecked, nitrogenChecked, apart;
        // Only the two hydroxy rows set this; the second still expects a nitrogen fault and
        // nitrogenChecked true, so declining one prefix does not make the guard pass the others.
        bool declined = false;  // the nitrogen prefix guard cannot decide the name
    };
    // Each wrong answer sits beside the right one for the same molfile, so a guard that flags
    // everything fails the right rows and a guard that flags nothing fails the wrong ones. Worked
    // example for the diester: in its first row atoms 6 and 7, on the E bond, carry locants 2 and
    // 3, so "2Z" lands on an E bond and stereoFault is true. In its second row atoms 6 to 9 carry
    // 5, 4, 3, 2, so 2Z falls on atoms 8 and 9 (the Z bond) and 4E on atoms 6 and 7, and no fault
    // is expected.
    const Case cases[] = {
        // Today's answer: 1R is the carbon of the NH2, but N stands there.
        {"cyclohexane, today", &cyclohexane, "(1R,2S)-#N!-Methyl-cyclohexane-1,2-diamine", " _1_6_5_4_3_2_ _1",
         false, true, true, true, false},
        // Numbered from the NHMe carbon, which the stereo library labels S.
        {"cyclohexane, 1R on the S carbon", &cyclohexane, "(1R,2S)-#N!-Methyl-cyclohexane-1,2-diamine",
         " _2_3_4_5_6_1_ _1", true, false, true, true, false},
        {"cyclohexane, right", &cyclohexane, "(1S,2R)-#N!-Methyl-cyclohexane-1,2-diamine", " _2_3_4_5_6_1_ _1",
         false, false, true, true, false},
        {"benzene, today", &benzene, "#N!-Methyl-benzene-1,4-diamine", " _1_6_5_4_ _1_3_2", false, true, false, true,
         false},
        {"benzene, right", &benzene, "#N!-Methyl-benzene-1,4-diamine", " _4_3_2_1_ _1_6_5", false, false, false, true,
         false},
        {"terephthalamide, today", &tere, "#N!-Methyl-terephthalamide", " _ _ _1_6_5_4_ _ _ _1_3_2", false, true,
         false, true, false},
        {"terephthalamide, right", &tere, "#N!-Methyl-terephthalamide", " _ _ _4_3_2_1_ _ _ _1_6_5", false, false,
         false, true, false},
        {"pyridine, numbered the other way", &pyridine, "#N!-Methyl-pyridine-2,6-diamine", " _2_3_4_5_6_ _1_1",
         false, true, false, true, false},
        {"pyridine, right", &pyridine, "#N!-Methyl-pyridine-2,6-diamine", " _6_5_4_3_2_ _1_1", false, false, false,
         true, false},
        {"biphenyl, superscripts swapped", &biphenyl, "#N!%4'&-Ethyl-#N!%4&-methyl-biphenyl-4,4'-diamine",
         "2_1_ _4_3_2_1_1'_2'_3'_4'_ _1_5'_6'_6_5", false, true, false, true, false},
        {"biphenyl, right", &biphenyl, "#N!%4&-Ethyl-#N!%4'&-methyl-biphenyl-4,4'-diamine",
         "2_1_ _4_3_2_1_1'_2'_3'_4'_ _1_5'_6'_6_5", false, false, false, true, false},
        {"succinamide, N and N' swapped", &succinamide, "#N!-Ethyl-#N!',#N!'-dimethyl-succinamide",
         "2_1_ _4_ _3_2_1_ _ _1_1", false, true, false, true, false},
        {"succinamide, right", &succinamide, "#N!'-Ethyl-#N!,#N!-dimethyl-succinamide", "2_1_ _4_ _3_2_1_ _ _1_1",
         false, false, false, true, false},
        // Both nitrogens of a methanediamine stand on carbon 1: only their
        // being two nitrogens tells N from N'.
        {"methanediamine, N and N' on one nitrogen", &oneNitrogen, "#N!-Ethyl-#N!'-methyl-methanediamine",
         "2_1_ _1_1_ ", false, true, false, false, true},
        {"methanediamine, one nitrogen, right", &oneNitrogen, "#N!-Ethyl-#N!-methyl-methanediamine", "2_1_ _1_1_ ",
         false, false, false, false, false},
        {"methanediamine, N twice", &methanediamine, "#N!-Ethyl-#N!-methyl-methanediamine", "2_1_ _1_ _1", false,
         true, false, false, false},
        {"methanediamine, right", &methanediamine, "#N!-Ethyl-#N!'-methyl-methanediamine", "2_1_ _1_ _1", false,
         false, false, false, true},
        // The diester turned by its descriptors (Z before E) and numbered
        // again by its parts: the column puts 2 and 3 on the E bond.
        {"dienedioate, 2Z on the E bond", &dienedioate, "(2Z,4E)-Hexa-2,4-dienedioic acid ethyl ester methyl ester",
         "2_1_ _ _ _2_3_4_5_ _ _ _1", true, false, true, false, false},
        {"dienedioate, right", &dienedioate, "(2Z,4E)-Hexa-2,4-dienedioic acid 6-ethyl ester 1-methyl ester",
         "2_1_ _ _ _5_4_3_2_ _ _ _1", false, false, true, false, false},
        {"dienedioate, 4E on the Z bond", &dienedioate, "(2E,4Z)-Hexa-2,4-dienedioic acid 1-ethyl ester 6-methyl ester",
         "2_1_ _ _ _5_4_3_2_ _ _ _1", true, false, true, false, false},
        // A ring's E/Z at 10 stands on its bond from 10 to 1.
        {"ring, 10Z on the bond 10-1 that is E", &decapentaene,
         "(2E,4Z,6Z,8Z,10Z)-Cyclodeca-2,4,6,8,10-pentaene-1,2-dicarboxylic acid", " _ _ _1_10_9_8_7_6_5_4_3_2_ _ _ ",
         true, false, true, false, false},
        {"ring, right", &decapentaene, "(2E,4Z,6Z,8Z,10E)-Cyclodeca-2,4,6,8,10-pentaene-1,2-dicarboxylic acid",
         " _ _ _1_10_9_8_7_6_5_4_3_2_ _ _ ", false, false, true, false, false},
        // Substituted alkyls on the nitrogens, read by the first atom of
        // their stem, alone, beside plain alkyls, and multiplied by "bis".
        {"aminoethyl, superscript on the other group", &aminoethyl, "#N!%1&-(2-Amino-ethyl)-propane-1,3-diamine",
         " _2_1_ _3_2_1_ ", false, true, false, true, false},
        {"aminoethyl, right", &aminoethyl, "#N!%1&-(2-Amino-ethyl)-propane-1,3-diamine", " _2_1_ _1_2_3_ ", false,
         false, false, true, false},
        {"aminoethyl and diethyl, parent numbered the other way", &diethyl,
         "#N!'-(2-Amino-ethyl)-#N!,#N!-diethyl-ethane-1,2-diamine", "2_1_ _1_2_2_1_ _1_2_ ", false, true, false, true,
         false},
        {"aminoethyl and diethyl, N and N' swapped", &diethyl,
         "#N!-(2-Amino-ethyl)-#N!',#N!'-diethyl-ethane-1,2-diamine", "2_1_ _1_2_1_2_ _1_2_ ", false, true, false,
         true, false},
        {"aminoethyl and diethyl, right", &diethyl, "#N!'-(2-Amino-ethyl)-#N!,#N!-diethyl-ethane-1,2-diamine",
         "2_1_ _1_2_1_2_ _1_2_ ", false, false, false, true, false},
        {"bis-aminopropyl, both on one nitrogen", &spermine, "#N!,#N!-Bis-(3-amino-propyl)-butane-1,4-diamine",
         " _3_2_1_ _1_2_3_4_ _1_2_3_ ", false, true, false, true, false},
        {"bis-aminopropyl, right", &spermine, "#N!,#N!'-Bis-(3-amino-propyl)-butane-1,4-diamine",
         " _3_2_1_ _1_2_3_4_ _1_2_3_ ", false, false, false, true, false},
        // A prefix the guard does not read is declined, not passed.
        {"hydroxy, declined", &benzene, "#N!-Hydroxy-benzene-1,4-diamine", " _4_3_2_1_ _1_6_5", false, false, false,
         false, false, true},
        {"hydroxy beside methyl, declined", &benzene, "#N!-Hydroxy-#N!'-methyl-benzene-1,4-diamine",
         " _4_3_2_1_ _1_6_5", false, true, false, true, false, true},
    };
    // Rows are independent; nothing carries over between iterations except the shared molfile
    // strings, which the guards receive by const reference through the dereferenced pointer.
    for (const Case& c : cases) {
        // Adds the row label to every failure message raised below in this iteration.
        SCOPED_TRACE(c.what);
        // ASSERT returns from the whole test body, so one empty molfile skips every later row, not
        // just this one.
        ASSERT_FALSE(c.molfile->empty());
        // The out flags start false on each row, so an expected false holds only if the guard
        // leaves a flag unset or clears it, and a true from an earlier row cannot leak into this
        // one.
        bool stereo = false, nitrogen = false, apart = false;
        // The nitrogen guard signals declining by filling this string; its content is only
        // printed, while its emptiness is what the row checks.
        std::string declined;
        // The same name fills both name arguments, matching the field comment that the house and
        // CAS name are alike in every row.
        const std::vector<std::string> a =
            lexorin_test::ParentStereoFaults(*c.molfile, c.name, c.name, c.locants, &stereo);
        // Besides its faults, this guard reports three things: whether it checked nitrogen
        // locants, the apart flag, and any decline text.
        const std::vector<std::string> b =
            lexorin_test::NitrogenPrefixFaults(*c.molfile, c.name, c.name, c.locants, &nitrogen, &apart, &declined);
        // Compares only emptiness against the expected decline, streaming the guard's own text so
        // a mismatch shows which prefix it refused.
        EXPECT_EQ(!declined.empty(), c.declined) << declined;
        // On a mismatch only the first stereo message is shown; when none was expected but some
        // came, that first one is usually enough to see which descriptor was judged misplaced.
        EXPECT_EQ(!a.empty(), c.stereoFault) << (a.empty() ? "" : a.front());
        // Same pattern for the nitrogen guard, printing its first message or nothing when it
        // returned none.
        EXPECT_EQ(!b.empty(), c.nitrogenFault) << (b.empty() ? "" : b.front());
        // Checked separately from the fault so a guard that returns no fault because it skipped
        // the check still fails rows that expect it to have looked, such as the cyclohexane and
        // diester rows.
        EXPECT_EQ(stereo, c.stereoChecked);
        // Expected true for ring, chain and amide parents with numbered nitrogens, and false for
        // the methanediamine rows, the diester and ring acid rows, and the first hydroxy row.
        EXPECT_EQ(nitrogen, c.nitrogenChecked);
        // Expected true only for the two methanediamine names that cite N', one on the molecule
        // whose methyl and ethyl share a nitrogen and one on the molecule with two nitrogens.
        EXPECT_EQ(apart, c.apart);
    }
}

}  // namespace
