// Whole naming calls on real structures: molfile in, house name and CAS name
// out.  Every expected name parses back to its structure with OPSIN (checked
// with the project's round-trip tool when the row was added).
//
// The molfiles in tests/data/end_to_end/ are made from the SMILES of the
// table (2D coordinates, Kekule bonds).  A row whose naming road still stops
// at a stage that is not available in this version is skipped and counted;
// as soon as the road runs, the row is checked.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "naming_call.h"

namespace {

struct Row {
    const char* id;      // molfile tests/data/end_to_end/<id>.mol
    const char* smiles;  // the structure the molfile was made from
    const char* house;
    const char* cas;
};

// Acyclic, carbocyclic and hetero monocycles, one fused system, one salt.
// (Rings of silicon and oxygen alone are refused as inorganic: error 266.)
// Names in the house style cite bracketed Hantzsch-Widman locants and the
// perhydro form differs in CAS style; both parse back to the same structure.
const Row kRows[] = {
    {"ethanol", "CCO", "ethanol", "ethanol"},
    {"cyclopropane", "C1CC1", "cyclopropane", "cyclopropane"},
    {"cyclobutane", "C1CCC1", "cyclobutane", "cyclobutane"},
    {"cyclohexane", "C1CCCCC1", "cyclohexane", "cyclohexane"},
    {"cyclohexene", "C1=CCCCC1", "cyclohex-1-ene", "cyclohex-1-ene"},
    {"cyclohexadiene", "C1=CC=CCC1", "cyclohexa-1,3-diene", "cyclohexa-1,3-diene"},
    {"cyclooctatetraene", "C1=CC=CC=CC=C1", "cyclooctatetraene", "cyclooctatetraene"},
    {"benzene", "c1ccccc1", "benzene", "benzene"},
    {"methylcyclohexane", "CC1CCCCC1", "methylcyclohexane", "methylcyclohexane"},
    {"pyridine", "c1ccncc1", "pyridine", "pyridine"},
    {"methylpyridine", "Cc1ccccn1", "2-methylpyridine", "2-methylpyridine"},
    {"piperidine", "C1CCNCC1", "piperidine", "piperidine"},
    {"morpholine", "C1COCCN1", "morpholine", "morpholine"},
    {"thiazole", "c1cscn1", "thiazole", "thiazole"},
    {"isothiazole", "c1ccsn1", "isothiazole", "isothiazole"},
    {"oxazole", "c1cocn1", "oxazole", "oxazole"},
    {"imidazole", "c1c[nH]cn1", "1H-imidazole", "1H-imidazole"},
    {"dioxolane", "C1COCO1", "[1,3]dioxolane", "1,3-dioxolane"},
    {"triazinane", "C1CNCNN1", "[1,2,4]triazinane", "perhydro-1,2,4-triazine"},
    {"oxirane", "C1CO1", "oxirane", "oxirane"},
    {"thiazepine", "C1=CSC=NC=C1", "[1,3]thiazepine", "1,3-thiazepine"},
    {"tetrahydrofuran", "C1CCOC1", "tetrahydro-furan", "tetrahydro-furan"},
    {"pyran2H", "C1C=CC=CO1", "2H-pyran", "2H-pyran"},
    {"dihydropyran", "C1CC=COC1", "3,4-dihydro-2H-pyran", "3,4-dihydro-2H-pyran"},
    {"selenane", "C1CC[Se]CC1", "tetrahydro-selenopyran", "selenane"},
    {"furazan", "c1nonc1", "furazan", "furazan"},
    {"tetroxocane", "C1OCOCOCO1", "[1,3,5,7]tetroxocane", "1,3,5,7-tetroxocane"},
    {"oxacyclododecane", "C1CCCCCOCCCCC1", "oxacyclododecane", "oxacyclododecane"},
    {"tetraoxacyclododecane", "C1COCCOCCOCCO1", "1,4,7,10-tetraoxacyclododecane", "1,4,7,10-tetraoxacyclododecane"},
    {"silinane", "C1CC[SiH2]CC1", "silinane", "silacyclohexane"},
    {"naphthalene", "c1ccc2ccccc2c1", "naphthalene", "naphthalene"},
    {"pyridinehcl", "c1ccncc1.Cl", "pyridine hydrochloride", "pyridine, hydrochloride"},
};

const char* const kStageMissing = "ERR-349 = This naming stage is not available in this version";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream t;
    t << in.rdbuf();
    return t.str();
}

TEST(NamesEndToEnd, HouseAndCasNames) {
    int skipped = 0;
    std::vector<std::string> waiting;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        const std::string mol = ReadFile(std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/" + row.id + ".mol");
        ASSERT_FALSE(mol.empty()) << "missing molfile for " << row.smiles;
        bool guards = false;
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, &guards);
        EXPECT_TRUE(guards);
        if (r.name == kStageMissing) {
            // The road of this structure is not complete yet.
            ++skipped;
            waiting.push_back(row.id);
            continue;
        }
        EXPECT_EQ(r.name, row.house) << row.smiles;
        EXPECT_EQ(r.cas, row.cas) << row.smiles;
    }
    if (skipped > 0) {
        std::string list;
        for (const std::string& id : waiting) list += " " + id;
        std::printf("end-to-end table: %d of %zu rows wait for naming stages not available yet:%s\n", skipped,
                    sizeof(kRows) / sizeof(kRows[0]), list.c_str());
    }
}

}  // namespace
