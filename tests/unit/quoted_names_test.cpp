// The whole names that the retained-name tables of the name assembly and
// the whole-compound rules quote, reached from real structures: each row
// gives the quoted form (with '/' for the italic N locant, as the tables
// write it), the structure, and the house and CAS names returned.  A quoted
// form that the returned name does not contain (after capitalisation and
// the italic markup) is a row that no longer reaches its table entry.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "file_text.h"
#include "naming_call.h"

namespace {

// One row per quoted whole name: the molfile to read, the structure it encodes, the quoted form to
// look for, and the exact house and CAS names the naming call must return.
struct QuotedRow {
    // Joined into tests/data/quoted_names/<id>.mol under LEXORIN_TEST_DATA_DIR, so each id must
    // match a file name exactly.
    const char* id;      // molfile tests/data/quoted_names/<id>.mol
    // Only printed with a failing expectation; the test names the molfile, not this text.
    const char* smiles;  // the structure the molfile was made from
    // Lowercase and with '/' where the returned name has the italic N locant "#N!", e.g.
    // "benzonitrile /-oxide" for "Benzonitrile #N!-oxide".
    const char* quoted;  // the whole name as the table quotes it
    // Compared whole against the returned name, including the capital first letter and any cation
    // in front, as in "Sodium; selenobenzoate".
    const char* house;
    // Compared whole against the returned CAS name; every row here expects the same text as the
    // house name.
    const char* cas;
};

// Each row is checked on its own under its id's trace, so one row that no longer reaches its table
// entry fails without stopping the others.
const QuotedRow kQuoted[] = {
    {"nicotinimidic_acid", "N=C(O)c1cccnc1", "nicotinimidic acid", "Nicotinimidic acid", "Nicotinimidic acid"},
    {"isonicotinimidic_acid", "N=C(O)c1ccncc1", "isonicotinimidic acid", "Isonicotinimidic acid", "Isonicotinimidic acid"},
    {"thionicotinimidic_acid", "N=C(S)c1cccnc1", "thionicotinimidic acid", "Thionicotinimidic acid", "Thionicotinimidic acid"},
    {"thioisonicotinimidic_acid", "N=C(S)c1ccncc1", "thioisonicotinimidic acid", "Thioisonicotinimidic acid", "Thioisonicotinimidic acid"},
    {"nicotinonitrile_oxide", "[O-][N+]#Cc1cccnc1", "nicotinonitrile /-oxide", "Nicotinonitrile #N!-oxide", "Nicotinonitrile #N!-oxide"},
    {"isonicotinonitrile_oxide", "[O-][N+]#Cc1ccncc1", "isonicotinonitrile /-oxide", "Isonicotinonitrile #N!-oxide", "Isonicotinonitrile #N!-oxide"},
    {"selenobenzoic_acid", "O=C([SeH])c1ccccc1", "selenobenzoic acid", "Selenobenzoic acid", "Selenobenzoic acid"},
    {"tellurobenzoic_acid", "O=C([TeH])c1ccccc1", "tellurobenzoic acid", "Tellurobenzoic acid", "Tellurobenzoic acid"},
    {"selenobenzamide", "NC(=[Se])c1ccccc1", "selenobenzamide", "Selenobenzamide", "Selenobenzamide"},
    {"tellurobenzamide", "NC(=[Te])c1ccccc1", "tellurobenzamide", "Tellurobenzamide", "Tellurobenzamide"},
    {"phthalodiimidic_acid", "N=C(O)c1ccccc1C(=N)O", "phthalodiimidic acid", "Phthalodiimidic acid", "Phthalodiimidic acid"},
    {"isophthalodiimidic_acid", "N=C(O)c1cccc(c1)C(=N)O", "isophthalodiimidic acid", "Isophthalodiimidic acid", "Isophthalodiimidic acid"},
    {"terephthalodiimidic_acid", "N=C(O)c1ccc(cc1)C(=N)O", "terephthalodiimidic acid", "Terephthalodiimidic acid", "Terephthalodiimidic acid"},
    {"benzimidic_acid", "N=C(O)c1ccccc1", "benzimidic acid", "Benzimidic acid", "Benzimidic acid"},
    {"thiobenzimidic_acid", "N=C(S)c1ccccc1", "thiobenzimidic acid", "Thiobenzimidic acid", "Thiobenzimidic acid"},
    {"selenobenzimidic_acid", "N=C([SeH])c1ccccc1", "selenobenzimidic acid", "Selenobenzimidic acid", "Selenobenzimidic acid"},
    {"tellurobenzimidic_acid", "N=C([TeH])c1ccccc1", "tellurobenzimidic acid", "Tellurobenzimidic acid", "Tellurobenzimidic acid"},
    {"benzonitrile_oxide", "[O-][N+]#Cc1ccccc1", "benzonitrile /-oxide", "Benzonitrile #N!-oxide", "Benzonitrile #N!-oxide"},
    {"phthalonitrile_dioxide", "[O-][N+]#Cc1ccccc1C#[N+][O-]", "phthalonitrile /,/'-dioxide", "Phthalonitrile #N!,#N!'-dioxide", "Phthalonitrile #N!,#N!'-dioxide"},
    {"isophthalonitrile_dioxide", "[O-][N+]#Cc1cccc(c1)C#[N+][O-]", "isophthalonitrile /,/'-dioxide", "Isophthalonitrile #N!,#N!'-dioxide", "Isophthalonitrile #N!,#N!'-dioxide"},
    {"terephthalonitrile_dioxide", "[O-][N+]#Cc1ccc(cc1)C#[N+][O-]", "terephthalonitrile /,/'-dioxide", "Terephthalonitrile #N!,#N!'-dioxide", "Terephthalonitrile #N!,#N!'-dioxide"},
    {"propionimidic_acid", "CCC(=N)O", "propionimidic acid", "Propionimidic acid", "Propionimidic acid"},
    {"isobutyrimidic_acid", "CC(C)C(=N)O", "isobutyrimidic acid", "Isobutyrimidic acid", "Isobutyrimidic acid"},
    {"thiopropionimidic_acid", "CCC(=N)S", "thiopropionimidic acid", "Thiopropionimidic acid", "Thiopropionimidic acid"},
    {"selenopropionic_acid", "CCC(=O)[SeH]", "selenopropionic acid", "Selenopropionic acid", "Selenopropionic acid"},
    {"selenopropionamide", "CCC(=[Se])N", "selenopropionamide", "Selenopropionamide", "Selenopropionamide"},
    {"malonodiimidic_acid", "N=C(O)CC(=N)O", "malonodiimidic acid", "Malonodiimidic acid", "Malonodiimidic acid"},
    {"dithiomalonodiimidic_acid", "N=C(S)CC(=N)S", "dithiomalonodiimidic acid", "Dithiomalonodiimidic acid", "Dithiomalonodiimidic acid"},
    {"propionitrile_oxide", "CCC#[N+][O-]", "propionitrile /-oxide", "Propionitrile #N!-oxide", "Propionitrile #N!-oxide"},
    {"isobutyronitrile_oxide", "CC(C)C#[N+][O-]", "isobutyronitrile /-oxide", "Isobutyronitrile #N!-oxide", "Isobutyronitrile #N!-oxide"},
    {"malononitrile_dioxide", "[O-][N+]#CCC#[N+][O-]", "malononitrile /,/'-dioxide", "Malononitrile #N!,#N!'-dioxide", "Malononitrile #N!,#N!'-dioxide"},
    {"diselenomalonamide", "NC(=[Se])CC(=[Se])N", "diselenomalonamide", "Diselenomalonamide", "Diselenomalonamide"},
    {"acetimidic_acid", "CC(=N)O", "acetimidic acid", "Acetimidic acid", "Acetimidic acid"},
    {"thioacetimidic_acid", "CC(=N)S", "thioacetimidic acid", "Thioacetimidic acid", "Thioacetimidic acid"},
    {"selenoacetimidic_acid", "CC(=N)[SeH]", "selenoacetimidic acid", "Selenoacetimidic acid", "Selenoacetimidic acid"},
    {"telluroacetimidic_acid", "CC(=N)[TeH]", "telluroacetimidic acid", "Telluroacetimidic acid", "Telluroacetimidic acid"},
    {"selenoacetic_acid", "CC(=O)[SeH]", "selenoacetic acid", "Selenoacetic acid", "Selenoacetic acid"},
    {"telluroacetic_acid", "CC(=O)[TeH]", "telluroacetic acid", "Telluroacetic acid", "Telluroacetic acid"},
    {"selenoacetamide", "CC(=[Se])N", "selenoacetamide", "Selenoacetamide", "Selenoacetamide"},
    {"telluroacetamide", "CC(=[Te])N", "telluroacetamide", "Telluroacetamide", "Telluroacetamide"},
    {"oxalodiimidic_acid", "N=C(O)C(=N)O", "oxalodiimidic acid", "Oxalodiimidic acid", "Oxalodiimidic acid"},
    {"dithiooxalodiimidic_acid", "N=C(S)C(=N)S", "dithiooxalodiimidic acid", "Dithiooxalodiimidic acid", "Dithiooxalodiimidic acid"},
    {"acetonitrile_oxide", "CC#[N+][O-]", "acetonitrile /-oxide", "Acetonitrile #N!-oxide", "Acetonitrile #N!-oxide"},
    {"oxalonitrile_dioxide", "[O-][N+]#CC#[N+][O-]", "oxalonitrile /,/'-dioxide", "Oxalonitrile #N!,#N!'-dioxide", "Oxalonitrile #N!,#N!'-dioxide"},
    {"diselenooxalamide", "NC(=[Se])C(=[Se])N", "diselenooxalamide", "Diselenooxalamide", "Diselenooxalamide"},
    {"butyrimidic_acid", "CCCC(=N)O", "butyrimidic acid", "Butyrimidic acid", "Butyrimidic acid"},
    {"thiobutyrimidic_acid", "CCCC(=N)S", "thiobutyrimidic acid", "Thiobutyrimidic acid", "Thiobutyrimidic acid"},
    {"selenobutyric_acid", "CCCC(=O)[SeH]", "selenobutyric acid", "Selenobutyric acid", "Selenobutyric acid"},
    {"selenobutyramide", "CCCC(=[Se])N", "selenobutyramide", "Selenobutyramide", "Selenobutyramide"},
    {"succinodiimidic_acid", "N=C(O)CCC(=N)O", "succinodiimidic acid", "Succinodiimidic acid", "Succinodiimidic acid"},
    {"dithiosuccinodiimidic_acid", "N=C(S)CCC(=N)S", "dithiosuccinodiimidic acid", "Dithiosuccinodiimidic acid", "Dithiosuccinodiimidic acid"},
    {"butyronitrile_oxide", "CCCC#[N+][O-]", "butyronitrile /-oxide", "Butyronitrile #N!-oxide", "Butyronitrile #N!-oxide"},
    {"succinonitrile_dioxide", "[O-][N+]#CCCC#[N+][O-]", "succinonitrile /,/'-dioxide", "Succinonitrile #N!,#N!'-dioxide", "Succinonitrile #N!,#N!'-dioxide"},
    {"diselenosuccinamide", "NC(=[Se])CCC(=[Se])N", "diselenosuccinamide", "Diselenosuccinamide", "Diselenosuccinamide"},
    {"acrylimidic_acid", "C=CC(=N)O", "acrylimidic acid", "Acrylimidic acid", "Acrylimidic acid"},
    {"thioacrylimidic_acid", "C=CC(=N)S", "thioacrylimidic acid", "Thioacrylimidic acid", "Thioacrylimidic acid"},
    {"selenoacrylic_acid", "C=CC(=O)[SeH]", "selenoacrylic acid", "Selenoacrylic acid", "Selenoacrylic acid"},
    {"selenoacrylamide", "C=CC(=[Se])N", "selenoacrylamide", "Selenoacrylamide", "Selenoacrylamide"},
    {"acrylonitrile_oxide", "C=CC#[N+][O-]", "acrylonitrile /-oxide", "Acrylonitrile #N!-oxide", "Acrylonitrile #N!-oxide"},
    {"selenobenzoate", "O=C([Se-])c1ccccc1.[Na+]", "selenobenzoate", "Sodium; selenobenzoate", "Sodium; selenobenzoate"},
    {"tellurobenzoate", "O=C([Te-])c1ccccc1.[Na+]", "tellurobenzoate", "Sodium; tellurobenzoate", "Sodium; tellurobenzoate"},
    {"formamide", "NC=O", "formamide", "Formamide", "Formamide"},
    {"thioformamide", "NC=S", "thioformamide", "Thioformamide", "Thioformamide"},
    {"formamidine", "NC=N", "formamidine", "Formamidine", "Formamidine"},
    {"n_hydroxyformamide", "ONC=O", "/-hydroxy-formamide", "#N!-Hydroxy-formamide", "#N!-Hydroxy-formamide"},
};

using lexorin_test::ReadFile;

// The quoted form as it reads in a returned name: the italic N locant '/'
// written "#N!", the first letter capital.
std::string AsReturned(const std::string& quoted) {
    // Two passes: the first replaces each '/' with "#N!", the second capitalises one letter.
    std::string out;
    for (char c : quoted) {
        // Every '/' is replaced, so "phthalonitrile /,/'-dioxide" becomes "phthalonitrile
        // #N!,#N!'-dioxide".
        if (c == '/') out += "#N!";
        else out += c;
    }
    // Only the first lowercase letter is raised. In "#N!-hydroxy-formamide" the capital N and the
    // signs are passed over and the 'h' becomes 'H', giving "#N!-Hydroxy-formamide".
    for (char& c : out)
        if (std::islower(static_cast<unsigned char>(c))) {
            // The casts through unsigned char keep bytes above 127 out of the negative range that
            // std::islower and std::toupper do not accept.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // Stopping here leaves later letters alone, so "nicotinimidic acid" reads
            // "Nicotinimidic acid" and not with a capital 'A'.
            break;
        }
    // A quoted form with no lowercase letter comes back with only its '/' replaced.
    return out;
}

// Reads each row's molfile, names it from the dictionary directory, and checks the house name, the
// CAS name, and that the quoted form is still contained in the house name.
TEST(QuotedWholeNames, ReachedFromTheirStructures) {
    for (const QuotedRow& row : kQuoted) {
        // Tags every failure below with the row's id, since all rows run inside this one test.
        SCOPED_TRACE(row.id);
        // ReadFile gives an empty string for a molfile it cannot read, which the next line turns
        // into a failure naming the structure.
        const std::string mol = ReadFile(std::string(LEXORIN_TEST_DATA_DIR) + "/quoted_names/" + row.id + ".mol");
        // ASSERT ends the whole test here, so a missing molfile hides the checks of every row
        // after it.
        ASSERT_FALSE(mol.empty()) << "missing molfile for " << row.smiles;
        // The molfile text goes in with the "MOLFILE" format name and the directory of the built
        // dictionary; the result carries both the house name and the CAS name.
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        EXPECT_EQ(r.name, row.house) << row.smiles;
        EXPECT_EQ(r.cas, row.cas) << row.smiles;
        // The salt names carry their cation in front ("Sodium; selenobenzoate").
        const std::string name = r.name;
        // The form expected when the house name is exactly the quoted name, capitalised and with
        // "#N!" in place of '/'.
        const std::string quoted = AsReturned(row.quoted);
        // The quoted form left as the table writes it, lowercase and with any '/', for matching
        // the tail of a longer name.
        const std::string lower = std::string(row.quoted);
        // Either the whole name equals the returned form, or it is strictly longer and ends with
        // the raw quoted text. The second case covers the salts: "Sodium; tellurobenzoate" ends
        // with "tellurobenzoate".
        EXPECT_TRUE(name == quoted || (name.size() > lower.size() && name.compare(name.size() - lower.size(),
                                                                                  lower.size(), lower) == 0))
            << name << " does not read as " << row.quoted;
    }
}

}  // namespace

