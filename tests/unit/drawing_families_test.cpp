// One compound, one answer, whatever the drawing: each compound below is
// stored in several drawings that other tools make of it, and every drawing
// must get the same result, names and notes, the names given here.
//
// The molfiles in tests/data/drawings/ (index.tsv gives the SMILES of each)
// were made with the routines of the family scripts:
//   plain           ../shared/tools/mkmol.py's drawing
//   h_drawn         the same with every hydrogen atom drawn (--explicit-h)
//   kekule_N        the plain drawing with the aromatic bonds in another
//                   Kekule form (scripts/drawing_families.py)
//   rdkit_writer    the structure at the plain drawing's coordinates as
//                   RDKit's Chem.MolToMolBlock writes it: charges only in
//                   "M  CHG", valence fields on bracket atoms, its own wedges
//                   (scripts/rdkit_writer_check.py)
//   valence_fields  the plain drawing with the valence field of every
//                   uncharged atom stating its standard valence
//                   (scripts/valence_field_check.py)
// Atom order is left to the order-independence tests.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "naming_call.h"

namespace {

struct Family {
    const char* compound;
    const char* drawings;  // the drawing suffixes, blank-separated
    const char* house;
    const char* cas;
    const char* notes = "";
};

const Family kFamilies[] = {
    // Stereocentres and a Z/E bond, hydrogen drawn or not.
    {"butan_2_ol_r", "plain h_drawn rdkit_writer valence_fields", "(R)-Butan-2-ol", "(R)-Butan-2-ol"},
    {"alanine_l", "plain h_drawn rdkit_writer valence_fields", "(S)-2-Amino-propionic acid",
     "(S)-2-Amino-propionic acid"},
    {"crotonic_acid_e", "plain h_drawn rdkit_writer valence_fields", "(E)-But-2-enoic acid", "(E)-But-2-enoic acid"},
    // Charges as fields of the atom block or only as "M  CHG", and a salt.
    {"pyridine_n_oxide", "plain h_drawn kekule_1 rdkit_writer valence_fields", "Pyridine 1-oxide", "Pyridine 1-oxide"},
    {"nitrobenzene", "plain h_drawn kekule_1 rdkit_writer valence_fields", "Nitro-benzene", "Nitro-benzene"},
    {"tetramethylammonium_chloride", "plain h_drawn rdkit_writer valence_fields", "Tetramethyl-ammonium; chloride",
     "Tetramethyl-ammonium; chloride"},
    // A raised valence stated by the bonds and by the valence field.
    {"dimethyl_sulfoxide", "plain h_drawn rdkit_writer valence_fields", "Methanesulfinylmethane",
     "Methanesulfinylmethane", "#3: Please note: Alphabetic order of prefixes ignored while selecting parent chain"},
    // Fused and hetero rings in their Kekule forms.
    {"methylnaphthalene_2", "plain h_drawn kekule_1 kekule_2 rdkit_writer valence_fields", "2-Methyl-naphthalene",
     "2-Methyl-naphthalene"},
    {"methylthiazole_4", "plain h_drawn rdkit_writer valence_fields", "4-Methyl-thiazole", "4-Methyl-thiazole"},
    {"chloro_acetoxy_quinoline", "plain h_drawn kekule_1 kekule_2 rdkit_writer valence_fields",
     "Acetic acid 5-chloro-quinolin-8-yl ester", "Acetic acid 5-chloro-quinolin-8-yl ester"},
    {"benzonorbornadiene", "plain h_drawn kekule_1 rdkit_writer valence_fields",
     "1,4-Dihydro-1,4-methanonaphthalene", "1,4-Dihydro-1,4-methanonaphthalene"},
    // Von Baeyer names, whose enes follow the Kekule form the namer chooses,
    // not the drawn one.
    {"epoxy_tetrahydronaphthalene", "plain h_drawn kekule_1 rdkit_writer valence_fields",
     "11-Oxa-tricyclo[6.2.1.0%2,7&]undeca-2(7),3,5-triene", "11-Oxa-tricyclo[6.2.1.0%2,7&]undeca-2(7),3,5-triene"},
    {"paracyclophane", "plain h_drawn kekule_1 kekule_2 kekule_3 rdkit_writer valence_fields",
     "Tricyclo[8.2.2.2%4,7&]hexadeca-1(13),4(16),5,7(15),10(14),11-hexaene",
     "Tricyclo[8.2.2.2%4,7&]hexadeca-1(13),4(16),5,7(15),10(14),11-hexaene"},
};

std::string ReadDrawing(const std::string& file) {
    std::ifstream in(std::string(LEXORIN_TEST_DATA_DIR) + "/drawings/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DrawingFamilies, EveryDrawingOfACompoundGetsOneAnswer) {
    for (const Family& f : kFamilies) {
        std::istringstream ways(f.drawings);
        std::string way;
        int drawn = 0;
        while (ways >> way) {
            const std::string file = std::string(f.compound) + "_" + way + ".mol";
            SCOPED_TRACE(file);
            const std::string molfile = ReadDrawing(file);
            ASSERT_FALSE(molfile.empty());
            const lexorin_test::NamingResult r = lexorin_test::Name(molfile.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
            EXPECT_EQ(r.result, 0);
            EXPECT_EQ(r.name, f.house);
            EXPECT_EQ(r.cas, f.cas);
            EXPECT_EQ(r.notes, f.notes);
            ++drawn;
        }
        EXPECT_GE(drawn, 4) << f.compound;
    }
}

}  // namespace
