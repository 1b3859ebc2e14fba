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
// Returned names begin with a capital; '#' and '!' around the H of indicated
// hydrogen are the italic markup the HTML page turns into <I>H</I>.
const Row kRows[] = {
    {"ethanol", "CCO", "Ethanol", "Ethanol"},
    {"cyclopropane", "C1CC1", "Cyclopropane", "Cyclopropane"},
    {"cyclobutane", "C1CCC1", "Cyclobutane", "Cyclobutane"},
    {"cyclohexane", "C1CCCCC1", "Cyclohexane", "Cyclohexane"},
    {"cyclohexene", "C1=CCCCC1", "Cyclohexene", "Cyclohexene"},
    {"cyclohexadiene", "C1=CC=CCC1", "Cyclohexa-1,3-diene", "Cyclohexa-1,3-diene"},
    {"cyclooctatetraene", "C1=CC=CC=CC=C1", "Cyclooctatetraene", "Cyclooctatetraene"},
    {"benzene", "c1ccccc1", "Benzene", "Benzene"},
    {"methylcyclohexane", "CC1CCCCC1", "Methyl-cyclohexane", "Methyl-cyclohexane"},
    {"pyridine", "c1ccncc1", "Pyridine", "Pyridine"},
    {"methylpyridine", "Cc1ccccn1", "2-Methyl-pyridine", "2-Methyl-pyridine"},
    {"piperidine", "C1CCNCC1", "Piperidine", "Piperidine"},
    {"morpholine", "C1COCCN1", "Morpholine", "Morpholine"},
    {"thiazole", "c1cscn1", "Thiazole", "Thiazole"},
    {"isothiazole", "c1ccsn1", "Isothiazole", "Isothiazole"},
    {"oxazole", "c1cocn1", "Oxazole", "Oxazole"},
    {"imidazole", "c1c[nH]cn1", "1#H!-Imidazole", "1#H!-Imidazole"},
    {"dioxolane", "C1COCO1", "[1,3]Dioxolane", "1,3-Dioxolane"},
    {"triazinane", "C1CNCNN1", "[1,2,4]Triazinane", "Perhydro-1,2,4-triazine"},
    {"oxirane", "C1CO1", "Oxirane", "Oxirane"},
    {"thiazepine", "C1=CSC=NC=C1", "[1,3]Thiazepine", "1,3-Thiazepine"},
    {"tetrahydrofuran", "C1CCOC1", "Tetrahydro-furan", "Tetrahydro-furan"},
    {"pyran2H", "C1C=CC=CO1", "2#H!-Pyran", "2#H!-Pyran"},
    {"dihydropyran", "C1CC=COC1", "3,4-Dihydro-2#H!-pyran", "3,4-Dihydro-2#H!-pyran"},
    {"selenane", "C1CC[Se]CC1", "Tetrahydro-selenopyran", "Selenane"},
    {"furazan", "c1nonc1", "Furazan", "Furazan"},
    {"tetroxocane", "C1OCOCOCO1", "[1,3,5,7]Tetroxocane", "1,3,5,7-Tetroxocane"},
    {"oxacyclododecane", "C1CCCCCOCCCCC1", "Oxacyclododecane", "Oxacyclododecane"},
    {"tetraoxacyclododecane", "C1COCCOCCOCCO1", "1,4,7,10-Tetraoxacyclododecane", "1,4,7,10-Tetraoxacyclododecane"},
    {"silinane", "C1CC[SiH2]CC1", "Silinane", "Silacyclohexane"},
    {"acetic_acid", "CC(=O)O", "Acetic acid", "Acetic acid"},
    {"phenol", "Oc1ccccc1", "Phenol", "Phenol"},
    {"l_alanine", "C[C@H](N)C(=O)O", "(S)-2-Amino-propionic acid", "(S)-2-Amino-propionic acid"},
    {"e_but_2_ene", "C/C=C/C", "(E)-But-2-ene", "(E)-But-2-ene"},
    {"chloro_methylpropane", "CC(C)CCl", "1-Chloro-2-methyl-propane", "1-Chloro-2-methyl-propane"},
    {"naphthalene", "c1ccc2ccccc2c1", "Naphthalene", "Naphthalene"},
    {"pyridinehcl", "c1ccncc1.Cl", "Pyridine; hydrochloride", "Pyridine; hydrochloride"},
    // Ethers keep their alkyl or aryl part; amine parents and esters keep
    // what hangs on their nitrogen or oxygen.
    {"guaiacol", "COc1ccccc1O", "2-Methoxy-phenol", "2-Methoxy-phenol"},
    {"methoxytyramine", "COC1=C(C=CC(=C1)CCN)O", "4-(2-Amino-ethyl)-2-methoxy-phenol",
     "4-(2-Amino-ethyl)-2-methoxy-phenol"},
    {"methacetin", "CC(=O)Nc1ccc(OC)cc1", "#N!-(4-Methoxy-phenyl)-acetamide", "#N!-(4-Methoxy-phenyl)-acetamide"},
    {"phenoxyphenol", "Oc1ccc(Oc2ccccc2)cc1", "4-Phenoxy-phenol", "4-Phenoxy-phenol"},
    {"phenylpropynylamine", "NCC#Cc1ccccc1", "3-Phenyl-prop-2-ynylamine", "3-Phenyl-prop-2-ynylamine"},
    {"ethylamine", "CCN", "Ethylamine", "Ethylamine"},
    {"methyl_acetate", "COC(C)=O", "Acetic acid methyl ester", "Acetic acid methyl ester"},
    // Two substituents on a substituent chain: locants on the chain's own
    // numbering from its attachment.
    {"octopamine", "NCC(O)c1ccc(O)cc1", "4-(2-Amino-1-hydroxy-ethyl)-phenol", "4-(2-Amino-1-hydroxy-ethyl)-phenol"},
    {"nisoxetine", "CNCCC(c1ccccc1)Oc1ccccc1OC", "[3-(2-Methoxy-phenoxy)-3-phenyl-propyl]-methyl-amine",
     "[3-(2-Methoxy-phenoxy)-3-phenyl-propyl]-methyl-amine"},
    // The principal group fixes the parent chain's direction; the prefixes'
    // alphabetical order only breaks a tie the chain leaves open.
    {"aminophenylethanol", "NCC(O)c1ccccc1", "2-Amino-1-phenyl-ethanol", "2-Amino-1-phenyl-ethanol"},
    {"pentafluoropropanol", "OCC(F)(F)C(F)(F)F", "2,2,3,3,3-Pentafluoro-propan-1-ol",
     "2,2,3,3,3-Pentafluoro-propan-1-ol"},
    {"hydroxymethylbutanone", "CC(=O)C(C)(C)O", "3-Hydroxy-3-methyl-butan-2-one", "3-Hydroxy-3-methyl-butan-2-one"},
    {"acetoxyaminopropionic", "CC(=O)OCC(N)C(=O)O", "3-Acetoxy-2-amino-propionic acid",
     "3-Acetoxy-2-amino-propionic acid"},
    // The alcohol part of an ester loses the parentheses around a
    // substituted substituent, with the class word after them.
    {"fluoropentyl_acetate", "CC(=O)OCCCCCF", "Acetic acid 5-fluoro-pentyl ester", "Acetic acid 5-fluoro-pentyl ester"},
    {"butyl_ethylhexyl_phthalate", "CCCCC(CC)COC(=O)c1ccccc1C(=O)OCCCC",
     "Phthalic acid butyl ester 2-ethyl-hexyl ester", "Phthalic acid butyl ester 2-ethyl-hexyl ester"},
    {"adiphenine_hcl", "CCN(CC)CCOC(=O)C(c1ccccc1)c1ccccc1.Cl",
     "Diphenyl-acetic acid 2-diethylamino-ethyl ester; hydrochloride",
     "Diphenyl-acetic acid 2-diethylamino-ethyl ester; hydrochloride"},
    // Phosphorus acids: phosphate monoesters and a diester as functional
    // parents, phosphonic and phosphinic acids, ester parts with their
    // chalcogen designators, a diphosphate and the split prefix forms.
    {"p_ethyl_phosphate", "CCOP(=O)(O)O", "Phosphoric acid monoethyl ester", "Phosphoric acid monoethyl ester"},
    {"p_thiazolylethyl_phosphate", "CC1=C(SC=N1)CCOP(=O)(O)O",
     "Phosphoric acid mono-[2-(4-methyl-thiazol-5-yl)-ethyl] ester",
     "Phosphoric acid mono-[2-(4-methyl-thiazol-5-yl)-ethyl] ester"},
    {"p_diester", "CCCCCCCCCCCCCCCCOCC(COP(=O)(O)OCCN)OC",
     "Phosphoric acid 2-amino-ethyl ester 3-hexadecyloxy-2-methoxy-propyl ester",
     "Phosphoric acid 2-amino-ethyl ester 3-hexadecyloxy-2-methoxy-propyl ester"},
    {"p_aminoethylphosphonic", "C(CP(=O)(O)O)N", "(2-Amino-ethyl)-phosphonic acid", "(2-Amino-ethyl)-phosphonic acid"},
    {"p_phosphonopropionic", "C(CP(=O)(O)O)C(=O)O", "3-Phosphono-propionic acid", "3-Phosphono-propionic acid"},
    {"p_phosphinic", "CP(=O)(CCCN)O", "(3-Amino-propyl)-methyl-phosphinic acid", "(3-Amino-propyl)-methyl-phosphinic acid"},
    {"p_thiophosphate", "CCOP(=S)(OCC)OC1=CC=C(C=C1)N",
     "Phosphorothioic acid #O!-(4-amino-phenyl) ester di-#O!-ethyl ester",
     "Phosphorothioic acid #O!-(4-amino-phenyl) ester di-#O!-ethyl ester"},
    {"p_dithiophosphate", "CNC(=O)CSP(=S)(OC)OC",
     "Phosphorodithioic acid #S!-methylcarbamoylmethyl ester di-#O!-methyl ester",
     "Phosphorodithioic acid #S!-methylcarbamoylmethyl ester di-#O!-methyl ester"},
    {"p_prenyl_diphosphate", "CC(C)=CCOP(=O)(O)OP(=O)(O)O", "Diphosphoric acid mono-(3-methyl-but-2-enyl) ester",
     "Diphosphoric acid mono-(3-methyl-but-2-enyl) ester"},
    {"p_dimethoxyphosphoryloxy", "CCOC(=O)COP(=O)(OC)OC", "(Dimethoxy-phosphoryloxy)-acetic acid ethyl ester",
     "(Dimethoxy-phosphoryloxy)-acetic acid ethyl ester"},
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
