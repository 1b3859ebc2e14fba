// The guard of bond_locants.h on fixed answers: the columns the naming
// library gave a toluene parent and a cyclohexane drawn out of ring order,
// each beside the right column, a chain numbered across its bonds, and the
// columns the guard must leave alone (a tolyl and a methyl-benzoyl name, an
// acid's chain whose carbon 1 is the group's, an error answer).  A guard
// that passes every row of the end-to-end and atom-order tables must still
// flag each wrong column here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bond_locants.h"
#include "file_text.h"

namespace {

// C1CCCCC1 drawn with the bonds 1-6, 6-2, 2-3, 3-5, 5-4, 4-1.
const char* const kShuffledCyclohexane = R"(chx_shuffled
     RDKit          2D

  6  6  0  0  0  0  0  0  0  0999 V2000
    1.5000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -0.7500   -1.2990    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.5000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.7500    1.2990    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -0.7500    1.2990    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.7500   -1.2990    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
  1  6  1  0
  6  2  1  0
  2  3  1  0
  3  5  1  0
  5  4  1  0
  4  1  1  0
M  END
)";

// CCCC
const char* const kButane = R"(butane
     RDKit          2D

  4  3  0  0  0  0  0  0  0  0999 V2000
   -1.9486   -0.3750    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -0.6495    0.3750    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.6495   -0.3750    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    1.9486    0.3750    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
  1  2  1  0
  2  3  1  0
  3  4  1  0
M  END
)";

std::string Stored(const char* id) {
    return lexorin_test::ReadFile(std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/" + id + ".mol");
}

TEST(BondLocantGuard, CatchesRingsAndChainsNumberedAcrossTheirBondsAndBenzeneNumberedToluenes) {
    const std::string cyclohexane = kShuffledCyclohexane, butane = kButane,
                      tosic = Stored("tol_sulfonic_acid_4"),            // Cc1ccc(S(=O)(=O)O)cc1
                      orthoTosic = Stored("tol_sulfonic_acid_2"),       // Cc1ccccc1S(=O)(=O)O
                      tosylGlycine = Stored("tol_sulfonylamino_acetic"),  // Cc1ccc(cc1)S(=O)(=O)NCC(=O)O
                      tolylamine = Stored("tol_p_tolylamine"),          // Cc1ccc(N)cc1
                      benzoyl = Stored("tol_methyl_benzoyl_chloride");  // Cc1ccc(cc1)C(=O)Cl
    struct Case {
        const char* what;
        const std::string* molfile;
        const char* name;  // house and CAS name alike
        const char* locants;
        bool fault;
        int rings;
        bool chains;
        int toluenes;  // citations read, house and CAS
        bool declined;
    };
    const Case cases[] = {
        // The file order, which does not go round the ring.
        {"cyclohexane, numbered in file order", &cyclohexane, "Cyclohexane", "1_2_3_4_5_6", true, 1, false, 0, false},
        {"cyclohexane, along its bonds", &cyclohexane, "Cyclohexane", "1_5_4_2_3_6", false, 1, false, 0, false},
        // The benzene numbering: 1 at the sulfur's carbon, 4 at the methyl's.
        {"toluene-4-sulfonic acid, benzene numbering", &tosic, "Toluene-4-sulfonic acid", "1_4_5_6_1_ _ _ _ _2_3",
         true, 1, true, 2, false},
        {"toluene-4-sulfonic acid, toluene numbering", &tosic, "Toluene-4-sulfonic acid", "1_1_6_5_4_ _ _ _ _3_2",
         false, 1, true, 2, false},
        {"toluene-2-sulfonic acid, benzene numbering", &orthoTosic, "Toluene-2-sulfonic acid", "1_2_3_4_5_6_1_ _ _ _ ",
         true, 1, true, 2, false},
        {"toluene-2-sulfonic acid, 1 at the methyl's carbon, the wrong way round", &orthoTosic,
         "Toluene-2-sulfonic acid", "1_1_2_3_4_5_6_ _ _ _ ", true, 1, true, 2, false},
        {"toluene-2-sulfonic acid, toluene numbering", &orthoTosic, "Toluene-2-sulfonic acid", "1_1_6_5_4_3_2_ _ _ _ ",
         false, 1, true, 2, false},
        {"toluene-4-sulfonylamino, benzene numbering", &tosylGlycine, "(Toluene-4-sulfonylamino)-acetic acid",
         "1_4_5_6_1_2_3_ _ _ _ _2_ _ _ ", true, 1, true, 2, false},
        // The chain's 1 is the acid group's carbon, whose entry is blank.
        {"toluene-4-sulfonylamino, toluene numbering", &tosylGlycine, "(Toluene-4-sulfonylamino)-acetic acid",
         "1_1_6_5_4_3_2_ _ _ _ _2_ _ _ ", false, 1, true, 2, false},
        // The controls: no toluene name, the benzene numbering stands.
        {"p-tolylamine", &tolylamine, "#p!-Tolylamine", "1_4_5_6_1_ _2_3", false, 1, true, 0, false},
        {"4-methyl-benzoyl chloride", &benzoyl, "4-Methyl-benzoyl chloride", "1_4_5_6_1_2_3_ _ _ ", false, 1, true, 0,
         false},
        {"butane, numbered across its bonds", &butane, "Butane", "1_3_2_4", true, 0, true, 0, false},
        {"butane, 2 beside 1 and 4", &butane, "Butane", "2_1_3_4", true, 0, true, 0, false},
        {"butane, right", &butane, "Butane", "4_3_2_1", false, 0, true, 0, false},
        {"an error answer", &butane, "ERR-229 = text too long", "", false, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.molfile->empty());
        lexorin_test::BondLocantChecks checks;
        const std::vector<std::string> faults =
            lexorin_test::BondLocantFaults(*c.molfile, c.name, c.name, c.locants, &checks);
        EXPECT_EQ(!faults.empty(), c.fault) << (faults.empty() ? "" : faults.front());
        EXPECT_EQ(checks.rings, c.rings);
        EXPECT_EQ(checks.chains, c.chains);
        EXPECT_EQ(checks.toluenes, c.toluenes);
        EXPECT_EQ(checks.declined, c.declined);
    }
}

}  // namespace
