// Whole naming calls on real structures: molfile in, house name and CAS name
// out.  Every expected name parses back to its structure with OPSIN (checked
// with the project's round-trip tool when the row was added), except where
// a row's comment says why not.
//
// The molfiles in tests/data/end_to_end/ are made from the SMILES of the
// table (2D coordinates, Kekule bonds).  A row whose naming road still stops
// at a stage that is not available in this version is skipped and counted;
// as soon as the road runs, the row is checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "name_guards.h"
#include "name_locants.h"
#include "naming_call.h"
#include "part_locants.h"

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
    // Carbamic and carbonic acid esters: the alcohol part only on the ester word.
    {"phenylpropyl_carbamate", "NC(=O)OCCCc1ccccc1", "Carbamic acid 3-phenyl-propyl ester",
     "Carbamic acid 3-phenyl-propyl ester"},
    {"chlorpropham", "CC(C)OC(=O)Nc1cccc(Cl)c1", "(3-Chloro-phenyl)-carbamic acid isopropyl ester",
     "(3-Chloro-phenyl)-carbamic acid isopropyl ester"},
    {"boc_putrescine", "CC(C)(C)OC(=O)NCCCCN", "(4-Amino-butyl)-carbamic acid #tert!-butyl ester",
     "(4-Amino-butyl)-carbamic acid #tert!-butyl ester"},
    // Two carbamates on one chain or ring: the chain or ring between their
    // nitrogens carries both, whichever N-carbon their perception took; of
    // the two esters the one whose name comes first carries it.
    {"carbamate_ethyl_methyl_f", "CCOC(=O)N(C)CCN(C)C(=O)OC",
     "[2-(Ethoxycarbonyl-methyl-amino)-ethyl]-methyl-carbamic acid methyl ester",
     "[2-(Ethoxycarbonyl-methyl-amino)-ethyl]-methyl-carbamic acid methyl ester"},
    {"carbamate_ethyl_methyl_r", "COC(=O)N(C)CCN(C)C(=O)OCC",
     "[2-(Ethoxycarbonyl-methyl-amino)-ethyl]-methyl-carbamic acid methyl ester",
     "[2-(Ethoxycarbonyl-methyl-amino)-ethyl]-methyl-carbamic acid methyl ester"},
    {"carbamate_phenylene_f", "CCOC(=O)N(C)c1ccc(N(C)C(=O)OC)cc1",
     "[4-(Ethoxycarbonyl-methyl-amino)-phenyl]-methyl-carbamic acid methyl ester",
     "[4-(Ethoxycarbonyl-methyl-amino)-phenyl]-methyl-carbamic acid methyl ester"},
    {"carbamate_phenylene_r", "COC(=O)N(C)c1ccc(N(C)C(=O)OCC)cc1",
     "[4-(Ethoxycarbonyl-methyl-amino)-phenyl]-methyl-carbamic acid methyl ester",
     "[4-(Ethoxycarbonyl-methyl-amino)-phenyl]-methyl-carbamic acid methyl ester"},
    {"carbamoylcholine", "C[N+](C)(C)CCOC(=O)N", "(2-Carbamoyloxy-ethyl)-trimethyl-ammonium",
     "(2-Carbamoyloxy-ethyl)-trimethyl-ammonium"},
    {"neostigmine", "CN(C)C(=O)Oc1cccc(c1)[N+](C)(C)C", "(3-Dimethylcarbamoyloxy-phenyl)-trimethyl-ammonium",
     "(3-Dimethylcarbamoyloxy-phenyl)-trimethyl-ammonium"},
    {"meprobamate", "CCCC(C)(COC(N)=O)COC(N)=O", "Carbamic acid 2-carbamoyloxymethyl-2-methyl-pentyl ester",
     "Carbamic acid 2-carbamoyloxymethyl-2-methyl-pentyl ester"},
    {"ethoxycarbonylamino_benzoic_acid", "CCOC(=O)Nc1ccc(cc1)C(=O)O", "4-Ethoxycarbonylamino-benzoic acid",
     "4-Ethoxycarbonylamino-benzoic acid"},
    {"diethyl_carbonate", "CCOC(=O)OCC", "Carbonic acid diethyl ester", "Carbonic acid diethyl ester"},
    {"bis_fluoroethyl_carbonate", "FCCOC(=O)OCCF", "Carbonic acid bis-(2-fluoro-ethyl) ester",
     "Carbonic acid bis-(2-fluoro-ethyl) ester"},
    {"isopropyl_methyl_carbonate", "COC(=O)OC(C)C", "Carbonic acid isopropyl ester methyl ester",
     "Carbonic acid isopropyl ester methyl ester"},
    // Whole structures that keep their substituents, Z/E descriptors of substituents, salts and adducts.
    {"dmf", "CN(C)C=O", "#N!,#N!-Dimethyl-formamide", "#N!,#N!-Dimethyl-formamide"},
    {"otolylformamide", "CC1=CC=CC=C1NC=O", "#N!-#o!-Tolyl-formamide", "#N!-#o!-Tolyl-formamide"},
    {"anilide_iso", "CC(C)C(=O)NC1=CC(=C(C=C1)[N+](=O)[O-])C(F)(F)F",
     "#N!-(4-Nitro-3-trifluoromethyl-phenyl)-isobutyramide", "#N!-(4-Nitro-3-trifluoromethyl-phenyl)-isobutyramide"},
    {"benzophenone", "C1=CC=C(C=C1)C(=O)C2=CC=CC=C2", "Diphenyl-methanone", "Diphenyl-methanone"},
    {"arylketone", "COC1=CC(=C(C=C1)C(=O)C2=CC=CC=C2)O", "(2-Hydroxy-4-methoxy-phenyl)-phenyl-methanone",
     "(2-Hydroxy-4-methoxy-phenyl)-phenyl-methanone"},
    {"ez_oxiranyl", "CCCCC/C=C/CC1C(O1)CCCCCCCC(=O)O", "8-[3-((E)-Oct-2-enyl)-oxiranyl]-octanoic acid",
     "8-[3-((E)-Oct-2-enyl)-oxiranyl]-octanoic acid"},
    {"ez_diol", "CCCCCCCC/C=C/CCCCCCCC1=CC(=CC=C1O)O", "2-((E)-Heptadec-8-enyl)-benzene-1,4-diol",
     "2-((E)-Heptadec-8-enyl)-benzene-1,4-diol"},
    {"ez_amine", "CCCCCCCC/C=C/CCCCCCCCN", "((E)-Octadec-9-enyl)amine", "((E)-Octadec-9-enyl)amine"},
    {"comp_platinum", "C1CC(C1)(C(=O)O)C(=O)O.[Pt]", "Cyclobutane-1,1-dicarboxylic acid; compound with platinum",
     "Cyclobutane-1,1-dicarboxylic acid; compound with platinum"},
    {"comp_borane", "B.CNC", "Dimethyl-amine; compound with borane", "Dimethyl-amine; compound with borane"},
    {"comp_bf4", "[B-](F)(F)(F)F.CCC[N+](CCC)(CCC)CCC", "Tetrapropyl-ammonium; tetrafluoroborate",
     "Tetrapropyl-ammonium; tetrafluoroborate"},
    {"salt_tosylate", "CC[N+](C)(C)CC1=CC=CC=C1Br.CC1=CC=C(C=C1)S(=O)(=O)[O-]",
     "(2-Bromo-benzyl)-ethyl-dimethyl-ammonium; toluene-4-sulfonate",
     "(2-Bromo-benzyl)-ethyl-dimethyl-ammonium; toluene-4-sulfonate"},
    {"oxalo", "C1=CC(=C(C=C1I)C(=O)O)NC(=O)C(=O)O", "5-Iodo-2-(oxalo-amino)-benzoic acid",
     "5-Iodo-2-(oxalo-amino)-benzoic acid"},
    {"methanediamine", "CN(C)CN(C)C", "#N!,#N!,#N!',#N!'-Tetramethyl-methanediamine",
     "#N!,#N!,#N!',#N!'-Tetramethyl-methanediamine"},
    // The two amino groups of a methanediamine sit on its one carbon: the
    // prefix cited first in alphanumerical order takes N, from every atom
    // order; of the carbons of a longer N-C-N chain, the one the tie
    // criteria choose is the parent.
    {"methanediamine2", "CCNCNC", "#N!-Ethyl-#N!'-methyl-methanediamine", "#N!-Ethyl-#N!'-methyl-methanediamine"},
    {"methanediamine3", "CNCNCNC", "#N!-Methyl-#N!'-methylaminomethyl-methanediamine",
     "#N!-Methyl-#N!'-methylaminomethyl-methanediamine"},
    {"methanediamine4", "CNCNCNCNC", "#N!,#N!'-Bis-methylaminomethyl-methanediamine",
     "#N!,#N!'-Bis-methylaminomethyl-methanediamine"},
    {"methanediamine5", "CC(C)NCNCCC", "#N!-Isopropyl-#N!'-propyl-methanediamine",
     "#N!-Isopropyl-#N!'-propyl-methanediamine"},
    {"methanediamine6", "CCNCNCc1ccccc1", "#N!-Benzyl-#N!'-ethyl-methanediamine",
     "#N!-Benzyl-#N!'-ethyl-methanediamine"},
    // The nitrogen with more substituents is N before the alphabetical
    // order counts.
    {"methanediamine7", "CN(C)CNCC", "#N!'-Ethyl-#N!,#N!-dimethyl-methanediamine",
     "#N!'-Ethyl-#N!,#N!-dimethyl-methanediamine"},
    {"methanediamine8", "c1ccccc1NCNC", "#N!-Methyl-#N!'-phenyl-methanediamine",
     "#N!-Methyl-#N!'-phenyl-methanediamine"},
    // An amine nitrogen between two chains is the group of either: of the
    // chains that carry as many amines, the one whose nitrogens carry the
    // most substituents is the parent, from either end of the drawing.
    {"polyamine_trien_f", "NCCNCCNCCN", "#N!,#N!'-Bis-(2-amino-ethyl)-ethane-1,2-diamine",
     "#N!,#N!'-Bis-(2-amino-ethyl)-ethane-1,2-diamine"},
    {"polyamine_trien_r", "C(CNCCN)NCCN", "#N!,#N!'-Bis-(2-amino-ethyl)-ethane-1,2-diamine",
     "#N!,#N!'-Bis-(2-amino-ethyl)-ethane-1,2-diamine"},
    // Equal end chains of a dimethyl polyamine: the criteria keep the
    // middle chain, whose two prefixes are cited at N and N'.
    {"polyamine_nmethyl_trien_f", "CNCCNCCNCCNC", "#N!,#N!'-Bis-(2-methylamino-ethyl)-ethane-1,2-diamine",
     "#N!,#N!'-Bis-(2-methylamino-ethyl)-ethane-1,2-diamine"},
    // A parent chain numbered alike from both ends by its own carbons takes
    // the lowest locants of all its prefixes together before the prefix
    // cited first: N,N,N' before N,N',N', on amines and amides alike, an
    // amine-bearing prefix on the other nitrogen or not.  Where the sets
    // are equal the prefix cited first takes N.
    {"polyamine_diethyl_aminoethyl", "CCN(CC)CCNCCN", "#N!'-(2-Amino-ethyl)-#N!,#N!-diethyl-ethane-1,2-diamine",
     "#N!'-(2-Amino-ethyl)-#N!,#N!-diethyl-ethane-1,2-diamine"},
    {"polyamine_dimethyl_dimethylaminoethyl", "CN(C)CCNCCN(C)C",
     "#N!'-(2-Dimethylamino-ethyl)-#N!,#N!-dimethyl-ethane-1,2-diamine",
     "#N!'-(2-Dimethylamino-ethyl)-#N!,#N!-dimethyl-ethane-1,2-diamine"},
    {"polyamine_dimethyl_aminopropyl", "CN(C)CCCNCCCN", "#N!'-(3-Amino-propyl)-#N!,#N!-dimethyl-propane-1,3-diamine",
     "#N!'-(3-Amino-propyl)-#N!,#N!-dimethyl-propane-1,3-diamine"},
    {"diamide_ethyl_dimethyl_succinamide", "CCNC(=O)CCC(=O)N(C)C", "#N!'-Ethyl-#N!,#N!-dimethyl-succinamide",
     "#N!'-Ethyl-#N!,#N!-dimethyl-succinamide"},
    {"diamide_methyl_dipropyl_malonamide", "CNC(=O)CC(=O)N(CCC)CCC", "#N!'-Methyl-#N!,#N!-dipropyl-malonamide",
     "#N!'-Methyl-#N!,#N!-dipropyl-malonamide"},
    // So does a ring that its own atoms number alike both ways, on its
    // amines and its amides; a ring assembly keeps the numbering its parts
    // chose ("N4'-Ethyl-N4,N4-dimethyl-biphenyl-4,4'-diamine").
    {"ring_diamine_ethyl_dimethyl_benzene", "CCNc1ccc(cc1)N(C)C", "#N!'-Ethyl-#N!,#N!-dimethyl-benzene-1,4-diamine",
     "#N!'-Ethyl-#N!,#N!-dimethyl-benzene-1,4-diamine"},
    {"ring_diamine_ethyl_dimethyl_cyclohexane", "CCNC1CCC(CC1)N(C)C",
     "#N!'-Ethyl-#N!,#N!-dimethyl-cyclohexane-1,4-diamine", "#N!'-Ethyl-#N!,#N!-dimethyl-cyclohexane-1,4-diamine"},
    {"ring_diamine_ethyl_dimethyl_pyridine", "CCNc1cccc(n1)N(C)C", "#N!'-Ethyl-#N!,#N!-dimethyl-pyridine-2,6-diamine",
     "#N!'-Ethyl-#N!,#N!-dimethyl-pyridine-2,6-diamine"},
    {"ring_diamide_ethyl_dimethyl_terephthalamide", "CCNC(=O)c1ccc(cc1)C(=O)N(C)C",
     "#N!'-Ethyl-#N!,#N!-dimethyl-terephthalamide", "#N!'-Ethyl-#N!,#N!-dimethyl-terephthalamide"},
    {"ring_diamine_diethyl_dimethyl_benzene", "CCN(CC)c1ccc(cc1)N(C)C",
     "#N!,#N!-Diethyl-#N!',#N!'-dimethyl-benzene-1,4-diamine",
     "#N!,#N!-Diethyl-#N!',#N!'-dimethyl-benzene-1,4-diamine"},
    {"diamine_diethyl_dimethyl", "CCN(CC)CCN(C)C", "#N!,#N!-Diethyl-#N!',#N!'-dimethyl-ethane-1,2-diamine",
     "#N!,#N!-Diethyl-#N!',#N!'-dimethyl-ethane-1,2-diamine"},
    {"polyamine_pentamethyl_dien", "CN(C)CCN(C)CCN(C)C",
     "#N!-(2-Dimethylamino-ethyl)-#N!,#N!',#N!'-trimethyl-ethane-1,2-diamine",
     "#N!-(2-Dimethylamino-ethyl)-#N!,#N!',#N!'-trimethyl-ethane-1,2-diamine"},
    {"polyamine_tetraen_f", "NCCNCCNCCNCCN",
     "#N!-(2-Amino-ethyl)-#N!'-[2-(2-amino-ethylamino)-ethyl]-ethane-1,2-diamine",
     "#N!-(2-Amino-ethyl)-#N!'-[2-(2-amino-ethylamino)-ethyl]-ethane-1,2-diamine"},
    {"polyamine_tetraen_r", "C(CNCCNCCN)NCCN",
     "#N!-(2-Amino-ethyl)-#N!'-[2-(2-amino-ethylamino)-ethyl]-ethane-1,2-diamine",
     "#N!-(2-Amino-ethyl)-#N!'-[2-(2-amino-ethylamino)-ethyl]-ethane-1,2-diamine"},
    {"polyamine_spermine", "NCCCNCCCCNCCCN", "#N!,#N!'-Bis-(3-amino-propyl)-butane-1,4-diamine",
     "#N!,#N!'-Bis-(3-amino-propyl)-butane-1,4-diamine"},
    {"diamine_dimethyl_ethane", "CNCCNC", "#N!,#N!'-Dimethyl-ethane-1,2-diamine",
     "#N!,#N!'-Dimethyl-ethane-1,2-diamine"},
    {"diamine_tetramethyl_ethane", "CN(C)CCN(C)C", "#N!,#N!,#N!',#N!'-Tetramethyl-ethane-1,2-diamine",
     "#N!,#N!,#N!',#N!'-Tetramethyl-ethane-1,2-diamine"},
    // An imino group on a ring is no amine: the ring that carries the amine
    // is the parent, whatever ring the atom order meets first.
    {"amine_iminothiazole_f", "N=c1[nH]cc(Sc2ccc(N)cc2)s1",
     "4-(2-Imino-2,3-dihydro-thiazol-5-ylsulfanyl)-phenylamine",
     "4-(2-Imino-2,3-dihydro-thiazol-5-ylsulfanyl)-phenylamine"},
    {"amine_iminothiazole_r", "Nc1ccc(Sc2c[nH]c(=N)s2)cc1",
     "4-(2-Imino-2,3-dihydro-thiazol-5-ylsulfanyl)-phenylamine",
     "4-(2-Imino-2,3-dihydro-thiazol-5-ylsulfanyl)-phenylamine"},
    {"amine_hydrazono_dithiolane_f", "CN(C)c1ccc(NN=C2SC(=NC)CS2)cc1",
     "Dimethyl-{4-[#N!'-(4-methylimino-[1,3]dithiolan-2-ylidene)-hydrazino]-phenyl}-amine",
     "Dimethyl-{4-[#N!'-(4-methylimino-1,3-dithiolan-2-ylidene)-hydrazino]-phenyl}-amine"},
    {"amine_hydrazono_dithiolane_r", "CN=C1CSC(=NNc2ccc(N(C)C)cc2)S1",
     "Dimethyl-{4-[#N!'-(4-methylimino-[1,3]dithiolan-2-ylidene)-hydrazino]-phenyl}-amine",
     "Dimethyl-{4-[#N!'-(4-methylimino-1,3-dithiolan-2-ylidene)-hydrazino]-phenyl}-amine"},
    // Thioformic acids are named whole like formic acid; an S-ester names
    // its chalcogen, an O-ester reads right without it.
    {"thioformic_s_methyl", "C(=O)SC", "Thioformic acid #S!-methyl ester", "Thioformic acid #S!-methyl ester"},
    {"thioformic_s_phenyl", "C(=O)Sc1ccccc1", "Thioformic acid #S!-phenyl ester", "Thioformic acid #S!-phenyl ester"},
    {"thioformic_acid", "C(=O)S", "Thioformic acid", "Thioformic acid"},
    {"thioformic_o_methyl", "C(=S)OC", "Thioformic acid methyl ester", "Thioformic acid methyl ester"},
    {"dithioformic_methyl", "C(=S)SC", "Dithioformic acid methyl ester", "Dithioformic acid methyl ester"},
    {"salt_sodium_thioformate", "C(=O)[S-].[Na+]", "Sodium; thioformate", "Sodium; thioformate"},
    {"formylsulfanyl_propionic", "C(=O)SCCC(=O)O", "3-Formylsulfanyl-propionic acid", "3-Formylsulfanyl-propionic acid"},
    // Two sulfanyl groups without locants take "bis" ("disulfanyl" is HS-S-);
    // with their locants they keep "di".
    {"bis_sulfanyl_methylene_amino", "C(CN=C(S)S)N=C(S)S",
     "{2-[(Bis-sulfanyl-methylene)-amino]-ethylimino}-methanedithiol",
     "{2-[(Bis-sulfanyl-methylene)-amino]-ethylimino}-methanedithiol"},
    {"bis_sulfanyl_acetic", "C(S)(S)C(=O)O", "Bis-sulfanyl-acetic acid", "Bis-sulfanyl-acetic acid"},
    {"dimercaprol", "SCC(S)CO", "2,3-Disulfanyl-propan-1-ol", "2,3-Disulfanyl-propan-1-ol"},
    // A hetero monocycle substituent whose CAS name begins with its own
    // locants is enclosed in the CAS name; the house name's bracketed
    // locants keep it apart already.
    {"cas_dithiolanyl_pentanoic", "OC(=O)CCCCC1CCSS1", "5-[1,2]Dithiolan-3-yl-pentanoic acid",
     "5-(1,2-Dithiolan-3-yl)-pentanoic acid"},
    {"cas_myclobutanil", "CCCCC(CN1C=NC=N1)(C#N)c1ccc(Cl)cc1",
     "2-(4-Chloro-phenyl)-2-[1,2,4]triazol-1-ylmethyl-hexanenitrile",
     "2-(4-Chloro-phenyl)-2-(1,2,4-triazol-1-ylmethyl)-hexanenitrile"},
    {"cas_dioxolanyl_methanol", "OCC1OCCO1", "[1,3]Dioxolan-2-yl-methanol", "(1,3-Dioxolan-2-yl)-methanol"},
    // Retained whole names of benzene hydrocarbons (a lone substituent on
    // benzene is written without its locant).
    {"retained_cumene", "CC(C)c1ccccc1", "Cumene", "Cumene"},
    {"retained_styrene", "C=Cc1ccccc1", "Styrene", "Styrene"},
    {"retained_toluene", "Cc1ccccc1", "Toluene", "Toluene"},
    // Toluene parents and toluenesulfonyl prefixes, numbered as toluene;
    // the tolyl and methyl-benzoyl controls keep the benzene numbering.
    {"tol_sulfonic_acid_4", "Cc1ccc(S(=O)(=O)O)cc1", "Toluene-4-sulfonic acid", "Toluene-4-sulfonic acid"},
    {"tol_sulfonic_acid_2", "Cc1ccccc1S(=O)(=O)O", "Toluene-2-sulfonic acid", "Toluene-2-sulfonic acid"},
    {"tol_sulfonamide_3", "Cc1cccc(c1)S(=O)(=O)N", "Toluene-3-sulfonamide", "Toluene-3-sulfonamide"},
    {"tol_sulfonylamino_acetic", "Cc1ccc(cc1)S(=O)(=O)NCC(=O)O", "(Toluene-4-sulfonylamino)-acetic acid",
     "(Toluene-4-sulfonylamino)-acetic acid"},
    {"tol_sulfonate_sodium", "Cc1ccc(cc1)S(=O)(=O)[O-].[Na+]", "Sodium; toluene-4-sulfonate",
     "Sodium; toluene-4-sulfonate"},
    {"tol_sulfonate_methyl_ester", "Cc1ccc(cc1)S(=O)(=O)OC", "Toluene-4-sulfonic acid methyl ester",
     "Toluene-4-sulfonic acid methyl ester"},
    {"tol_sulfonyl_piperidine", "Cc1ccc(cc1)S(=O)(=O)N1CCCCC1", "1-(Toluene-4-sulfonyl)-piperidine",
     "1-(Toluene-4-sulfonyl)-piperidine"},
    {"tol_p_tolylamine", "Cc1ccc(N)cc1", "#p!-Tolylamine", "#p!-Tolylamine"},
    {"tol_methyl_benzoyl_chloride", "Cc1ccc(cc1)C(=O)Cl", "4-Methyl-benzoyl chloride", "4-Methyl-benzoyl chloride"},
    // Bare rings whose file does not list the atoms round the ring.
    {"cyclohexane_shuffled", "C16.C23.C34.C56.C45.C12", "Cyclohexane", "Cyclohexane"},
    {"cycloheptane_shuffled", "C15.C27.C36.C47.C14.C23.C56", "Cycloheptane", "Cycloheptane"},
    // Selenium, tellurium and the element hydrides; salts with ammonium,
    // nitric acid and nitrate; diazonium and phosphonium cations.
    {"selanylacetic", "C[Se]CC(=O)O", "Methylselanyl-acetic acid", "Methylselanyl-acetic acid"},
    {"selenocysteine", "C(C(C(=O)O)N)[SeH]", "2-Amino-3-selanyl-propionic acid", "2-Amino-3-selanyl-propionic acid"},
    {"tellanylacetate", "C[Te]CC(=O)[O-]", "Methyltellanyl-acetic acid anion", "Methyltellanyl-acetic acid anion"},
    {"tributylstannane", "CCCC[SnH](CCCC)CCCC", "Tributyl-stannane", "Tributyl-stannane"},
    {"tetraethylplumbane", "CC[Pb](CC)(CC)CC", "Tetraethyl-plumbane", "Tetraethyl-plumbane"},
    {"triethylborane", "B(CC)(CC)CC", "Triethyl-borane", "Triethyl-borane"},
    {"tetramethylgermane", "C[Ge](C)(C)C", "Tetramethyl-germane", "Tetramethyl-germane"},
    {"ammonium_picrate", "C1=C(C=C(C(=C1[N+](=O)[O-])[O-])[N+](=O)[O-])[N+](=O)[O-].[NH4+]", "Ammonium; picrate",
     "Ammonium; picrate"},
    {"ammonium_acetate", "CC(=O)[O-].[NH4+]", "Ammonium; acetate", "Ammonium; acetate"},
    {"guanidine_nitric_acid", "CCCN(CCC)C(=N)N.[N+](=O)(O)[O-]",
     "#N!,#N!-Dipropyl-guanidine; compound with nitric acid", "#N!,#N!-Dipropyl-guanidine; compound with nitric acid"},
    {"ethylammonium_nitrate", "CC[NH3+].[N+](=O)([O-])[O-]", "Ethyl-ammonium; nitrate", "Ethyl-ammonium; nitrate"},
    {"benzenediazonium", "C1=CC=C(C=C1)[N+]#N", "Phenyl-diazonium", "Phenyl-diazonium"},
    {"diazonium_pf6", "C1=CC=C(C=C1)[N+]#N.F[P-](F)(F)(F)(F)F", "Phenyl-diazonium; hexafluorophosphate",
     "Phenyl-diazonium; hexafluorophosphate"},
    {"phosphonium_bromide", "C1=CC=C(C=C1)[P+](C2=CC=CC=C2)(C3=CC=CC=C3)C.[Br-]",
     "Methyl-triphenyl-phosphonium; bromide", "Methyl-triphenyl-phosphonium; bromide"},
    {"tetramethylphosphonium", "C[P+](C)(C)C", "Tetramethyl-phosphonium", "Tetramethyl-phosphonium"},
    // Oxalate salts: one ionised carboxyl is a hydrogen oxalate, two an oxalate.
    {"salt_sodium_hydrogen_oxalate", "OC(=O)C(=O)[O-].[Na+]", "Sodium; hydrogen oxalate", "Sodium; hydrogen oxalate"},
    {"salt_ethylammonium_hydrogen_oxalate", "OC(=O)C(=O)[O-].CC[NH3+]", "Ethyl-ammonium; hydrogen oxalate",
     "Ethyl-ammonium; hydrogen oxalate"},
    {"salt_calcium_oxalate", "[O-]C(=O)C(=O)[O-].[Ca+2]", "Calcium; oxalate", "Calcium; oxalate"},
    // A phosphonic or arsonic acid with one OH ionised is a hydrogen salt.
    {"salt_ammonium_hydrogen_arsonate", "CCCCC/C(Cl)=C/[As](=O)(O)[O-].[NH4+]",
     "Ammonium; hydrogen (Z)-2-chloro-hept-1-en-1-arsonate", "Ammonium; hydrogen (Z)-2-chloro-hept-1-en-1-arsonate"},
    {"salt_sodium_hydrogen_phosphonate", "CCP(=O)(O)[O-].[Na+]", "Sodium; hydrogen ethanephosphonate",
     "Sodium; hydrogen ethanephosphonate"},
    {"salt_methylammonium_hydrogen_phosphonate", "C[NH3+].CCP(=O)(O)[O-]",
     "Methyl-ammonium; hydrogen ethanephosphonate", "Methyl-ammonium; hydrogen ethanephosphonate"},
    // Inorganic partners of salts and adducts, each named by its component
    // record: neutral ammonia, perchlorate in both drawings, gold and silver
    // ions, phosphate and its hydrogen forms, hydrogen sulfate, halides.
    {"comp_ethylamine_ammonia", "CCN.N", "Ethylamine; compound with ammonia", "Ethylamine; compound with ammonia"},
    {"comp_benzoic_ammonia", "c1ccccc1C(=O)O.N", "Benzoic acid; compound with ammonia",
     "Benzoic acid; compound with ammonia"},
    {"salt_ethylammonium_perchlorate", "CC[NH3+].[O-]Cl(=O)(=O)=O", "Ethyl-ammonium; perchlorate",
     "Ethyl-ammonium; perchlorate"},
    {"salt_perchlorate_charge_separated", "CC[N+](C)(C)C.[O-][Cl+3]([O-])([O-])[O-]",
     "Ethyl-trimethyl-ammonium; perchlorate", "Ethyl-trimethyl-ammonium; perchlorate"},
    {"salt_gold_i_acetate", "[Au+].CC(=O)[O-]", "Gold(I); acetate", "Gold(I); acetate"},
    {"salt_gold_iii_acetate", "[Au+3].CC(=O)[O-]", "Gold(III); acetate", "Gold(III); acetate"},
    {"salt_silver_acetate", "[Ag+].CC(=O)[O-]", "Silver; acetate", "Silver; acetate"},
    {"salt_ethylammonium_dihydrogen_phosphate", "CC[NH3+].OP(=O)(O)[O-]", "Ethyl-ammonium; dihydrogen phosphate",
     "Ethyl-ammonium; dihydrogen phosphate"},
    {"salt_ethylammonium_hydrogen_phosphate", "CC[NH3+].OP(=O)([O-])[O-]", "Ethyl-ammonium; hydrogen phosphate",
     "Ethyl-ammonium; hydrogen phosphate"},
    {"salt_ethylammonium_phosphate", "CC[NH3+].[O-]P(=O)([O-])[O-]", "Ethyl-ammonium; phosphate",
     "Ethyl-ammonium; phosphate"},
    {"salt_ethylammonium_hydrogen_sulfate", "CC[NH3+].OS(=O)(=O)[O-]", "Ethyl-ammonium; hydrogen sulfate",
     "Ethyl-ammonium; hydrogen sulfate"},
    {"salt_ethylammonium_bromide", "CC[NH3+].[Br-]", "Ethyl-ammonium; bromide", "Ethyl-ammonium; bromide"},
    // The common organic partners of drug salts are named by the naming road
    // itself: mesylate, tosylate, maleate, fumarate, citrate, tartrate.
    {"salt_ethylammonium_mesylate", "CC[NH3+].CS(=O)(=O)[O-]", "Ethyl-ammonium; methanesulfonate",
     "Ethyl-ammonium; methanesulfonate"},
    {"salt_ethylammonium_tosylate", "CC[NH3+].Cc1ccc(cc1)S(=O)(=O)[O-]", "Ethyl-ammonium; toluene-4-sulfonate",
     "Ethyl-ammonium; toluene-4-sulfonate"},
    {"salt_ethylammonium_maleate", "CC[NH3+].OC(=O)/C=C\\C(=O)[O-]", "Ethyl-ammonium; (Z)-3-carboxy-acrylate",
     "Ethyl-ammonium; (Z)-3-carboxy-acrylate"},
    {"salt_ethylammonium_fumarate", "CC[NH3+].OC(=O)/C=C/C(=O)[O-]", "Ethyl-ammonium; (E)-3-carboxy-acrylate",
     "Ethyl-ammonium; (E)-3-carboxy-acrylate"},
    {"salt_ethylammonium_citrate", "CC[NH3+].OC(=O)CC(O)(C(=O)O)CC(=O)[O-]",
     "Ethyl-ammonium; 3,4-dicarboxy-3-hydroxy-butyrate", "Ethyl-ammonium; 3,4-dicarboxy-3-hydroxy-butyrate"},
    {"salt_ethylammonium_tartrate", "CC[NH3+].O[C@H]([C@@H](O)C(=O)[O-])C(=O)O",
     "Ethyl-ammonium; (2R,3R)-3-carboxy-2,3-dihydroxy-propionate",
     "Ethyl-ammonium; (2R,3R)-3-carboxy-2,3-dihydroxy-propionate"},
    {"comp_ethylamine_fumaric", "CCN.OC(=O)/C=C/C(=O)O", "(E)-But-2-enedioic acid; compound with ethylamine",
     "(E)-But-2-enedioic acid; compound with ethylamine"},
    {"comp_ethylamine_citric", "CCN.OC(=O)CC(O)(C(=O)O)CC(=O)O",
     "3-Carboxy-3-hydroxy-pentanedioic acid; compound with ethylamine",
     "3-Carboxy-3-hydroxy-pentanedioic acid; compound with ethylamine"},
    // Two components whose part named second carries R/S or E/Z: its
    // descriptors come from the stereo answer of the whole structure, atom
    // for atom (the anion of an organic salt and the adduct partner are the
    // parts named second).
    {"comp_stereo_butanol", "OC(=O)c1ccccc1.C[C@H](O)CC", "Benzoic acid; compound with (S)-butan-2-ol",
     "Benzoic acid; compound with (S)-butan-2-ol"},
    {"comp_stereo_sec_butylammonium_tartrate", "CC[C@@H](C)[NH3+].O[C@@H]([C@H](O)C(=O)[O-])C(=O)O",
     "(R)-#sec!-Butyl-ammonium; (2S,3S)-3-carboxy-2,3-dihydroxy-propionate",
     "(R)-#sec!-Butyl-ammonium; (2S,3S)-3-carboxy-2,3-dihydroxy-propionate"},
    {"comp_stereo_methylammonium_tartrate", "C[NH3+].O[C@H]([C@@H](O)C(=O)[O-])C(=O)O",
     "Methyl-ammonium; (2R,3R)-3-carboxy-2,3-dihydroxy-propionate",
     "Methyl-ammonium; (2R,3R)-3-carboxy-2,3-dihydroxy-propionate"},
    {"comp_stereo_butylammonium_maleate", "CCCC[NH3+].[O-]C(=O)/C=C\\C(=O)O", "Butyl-ammonium; (Z)-3-carboxy-acrylate",
     "Butyl-ammonium; (Z)-3-carboxy-acrylate"},
    {"comp_stereo_benzylammonium_alaninate", "c1ccccc1C[NH3+].C[C@@H](N)C(=O)[O-]",
     "Benzyl-ammonium; (R)-2-amino-propionate", "Benzyl-ammonium; (R)-2-amino-propionate"},
    {"comp_stereo_butene_ethanol", "CCO.C/C=C/C", "(E)-But-2-ene; compound with ethanol",
     "(E)-But-2-ene; compound with ethanol"},
    // Nitrogen and oxygen groups: hydroxamic acids, isothioureas, peroxides,
    // N-oxides, nitrates, N-nitroso, nitrites, aminooxy, acyl hydrazines.
    {"ngrp_hydroxamic", "CC(=O)NO", "#N!-Hydroxy-acetamide", "#N!-Hydroxy-acetamide"},
    {"ngrp_hydroxamic_acid", "CC(C)CC(C(=O)NO)C(=O)O", "2-Hydroxycarbamoyl-4-methyl-pentanoic acid", "2-Hydroxycarbamoyl-4-methyl-pentanoic acid"},
    {"ngrp_isothiourea_s", "CSC(=N)N", "2-Methyl-isothiourea", "2-Methyl-isothiourea"},
    {"ngrp_isothiourea_n", "C=CCN=C(N)S", "1-Allyl-isothiourea", "1-Allyl-isothiourea"},
    {"ngrp_hydroperoxide", "CC(C)(C)OO", "2-Methyl-prop-2-yl-hydroperoxide", "2-Methyl-prop-2-yl-hydroperoxide"},
    {"ngrp_peroxide", "CC(C)(C)OOC(C)(C)C", "2-#tert!-Butylperoxy-2-methyl-propane", "2-#tert!-Butylperoxy-2-methyl-propane"},
    {"ngrp_ring_n_oxide", "NC1=CC=CC=[N+]1[O-]", "1-Oxido-pyridin-2-ylamine", "1-Oxido-pyridin-2-ylamine"},
    {"ngrp_nitrate", "C(C(CO[N+](=O)[O-])O[N+](=O)[O-])O[N+](=O)[O-]", "1,2,3-Tris-nitrooxy-propane", "1,2,3-Tris-nitrooxy-propane"},
    {"ngrp_dihydroxyamino", "C1=CC=C(C=C1)N(O)O", "Dihydroxyamino-benzene", "Dihydroxyamino-benzene"},
    {"ngrp_nitrosamine", "CN(C)N=O", "Dimethyl-nitroso-amine", "Dimethyl-nitroso-amine"},
    {"ngrp_nitrosourea", "C(CCl)NC(=O)N(CCCl)N=O", "1,3-Bis-(2-chloro-ethyl)-1-nitroso-urea", "1,3-Bis-(2-chloro-ethyl)-1-nitroso-urea"},
    {"ngrp_nitrite", "CC(C)CCON=O", "3-Methyl-1-nitrosooxy-butane", "3-Methyl-1-nitrosooxy-butane"},
    {"ngrp_thionitrite", "CC(=O)NC(C(=O)O)C(C)(C)SN=O", "2-Acetylamino-3-methyl-3-nitrososulfanyl-butyric acid", "2-Acetylamino-3-methyl-3-nitrososulfanyl-butyric acid"},
    {"ngrp_aminooxy", "C(C(=O)O)ON", "Aminooxy-acetic acid", "Aminooxy-acetic acid"},
    {"ngrp_acylhydrazino", "C1=CN=CC=C1C(=O)NNCS(=O)(=O)O", "[#N!'-(Pyridine-4-carbonyl)-hydrazino]-methanesulfonic acid", "[#N!'-(Pyridine-4-carbonyl)-hydrazino]-methanesulfonic acid"},
    // Sulfur groups: sulfonyl parts with their R (sulfonylamino, sulfonyloxy),
    // sulfonyl halides, sulfuric acid esters, dithiocarbamic acids and their
    // esters, sulfinic acids.
    {"tosyl_glutamine_ester", "CC1=CC=C(C=C1)S(=O)(=O)NC(CCC(=O)N)C(=O)OC(C)C",
     "4-Carbamoyl-2-(toluene-4-sulfonylamino)-butyric acid isopropyl ester",
     "4-Carbamoyl-2-(toluene-4-sulfonylamino)-butyric acid isopropyl ester"},
    {"busulfan", "CS(=O)(=O)OCCCCOS(=O)(=O)C", "Methanesulfonic acid 4-methanesulfonyloxy-butyl ester",
     "Methanesulfonic acid 4-methanesulfonyloxy-butyl ester"},
    {"tosyl_aryl_glycine", "CC1=CC=C(C=C1)S(=O)(=O)N(CC(=O)O)C2=CC(=CC=C2)Cl",
     "[(3-Chloro-phenyl)-(toluene-4-sulfonyl)-amino]-acetic acid",
     "[(3-Chloro-phenyl)-(toluene-4-sulfonyl)-amino]-acetic acid"},
    {"aminohydroxy_benzenesulfonyl_anthranilic", "C1=CC=C(C(=C1)C(=O)O)NS(=O)(=O)C2=CC(=C(C=C2)O)N",
     "2-(3-Amino-4-hydroxy-benzenesulfonylamino)-benzoic acid",
     "2-(3-Amino-4-hydroxy-benzenesulfonylamino)-benzoic acid"},
    {"tosyl_chloride", "CC1=CC=C(C=C1)S(=O)(=O)Cl", "4-Methyl-benzenesulfonyl chloride",
     "4-Methyl-benzenesulfonyl chloride"},
    {"hexadecanesulfonyl_fluoride", "CCCCCCCCCCCCCCCCS(=O)(=O)F", "Hexadecane-1-sulfonyl fluoride",
     "Hexadecane-1-sulfonyl fluoride"},
    {"chlorosulfonyl_benzoic", "OC(=O)c1ccc(cc1)S(=O)(=O)Cl", "4-Chlorosulfonyl-benzoic acid",
     "4-Chlorosulfonyl-benzoic acid"},
    {"ethyl_sulfate", "CCOS(=O)(=O)O", "Sulfuric acid monoethyl ester", "Sulfuric acid monoethyl ester"},
    {"dimethyl_sulfate", "COS(=O)(=O)OC", "Sulfuric acid dimethyl ester", "Sulfuric acid dimethyl ester"},
    {"dichlorophenoxyethyl_sulfate", "C1=CC(=C(C=C1Cl)Cl)OCCOS(=O)(=O)O",
     "Sulfuric acid mono-[2-(2,4-dichloro-phenoxy)-ethyl] ester",
     "Sulfuric acid mono-[2-(2,4-dichloro-phenoxy)-ethyl] ester"},
    {"dimethyldithiocarbamic_acid", "CN(C)C(=S)S", "Dimethyl-dithiocarbamic acid", "Dimethyl-dithiocarbamic acid"},
    {"dithiocarboxy_sarcosine", "CN(CC(=O)O)C(=S)S", "(Dithiocarboxy-methyl-amino)-acetic acid",
     "(Dithiocarboxy-methyl-amino)-acetic acid"},
    {"dinitrophenyl_dimethyldithiocarbamate", "CN(C)C(=S)SC1=C(C=C(C=C1)[N+](=O)[O-])[N+](=O)[O-]",
     "Dimethyl-dithiocarbamic acid 2,4-dinitro-phenyl ester", "Dimethyl-dithiocarbamic acid 2,4-dinitro-phenyl ester"},
    {"sulfallate", "CCN(CC)C(=S)SCC(=C)Cl", "Diethyl-dithiocarbamic acid 2-chloro-allyl ester",
     "Diethyl-dithiocarbamic acid 2-chloro-allyl ester"},
    {"cysteinesulfinic_acid", "C(C(C(=O)O)N)S(=O)O", "2-Amino-3-sulfino-propionic acid",
     "2-Amino-3-sulfino-propionic acid"},
    {"hydroxymethanesulfinic_acid", "C(O)S(=O)O", "Hydroxy-methanesulfinic acid", "Hydroxy-methanesulfinic acid"},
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
    // Multiplied ester parts whose alcohol part carries substituents of its
    // own are enclosed after bis-, tris- and mono-, one-carbon parts
    // included ("dichloromethyl ester" names a CHCl2 part); a part cited
    // once keeps its bare form.
    {"p_bis_chloromethyl_phosphate", "O=P(O)(OCCl)OCCl", "Phosphoric acid bis-(chloromethyl) ester",
     "Phosphoric acid bis-(chloromethyl) ester"},
    {"s_bis_fluoromethyl_sulfate", "O=S(=O)(OCF)OCF", "Sulfuric acid bis-(fluoromethyl) ester",
     "Sulfuric acid bis-(fluoromethyl) ester"},
    {"c_bis_methoxymethyl_carbonate", "COCOC(=O)OCOC", "Carbonic acid bis-(methoxymethyl) ester",
     "Carbonic acid bis-(methoxymethyl) ester"},
    {"p_tris_chloroethyl_phosphate", "O=P(OCCCl)(OCCCl)OCCCl", "Phosphoric acid tris-(2-chloro-ethyl) ester",
     "Phosphoric acid tris-(2-chloro-ethyl) ester"},
    {"p_bis_isopropylideneamino_phosphate", "CC(C)=NOP(=O)(O)ON=C(C)C", "Phosphoric acid bis-(isopropylideneamino) ester",
     "Phosphoric acid bis-(isopropylideneamino) ester"},
    {"s_mono_dimethylamino_sulfate", "CN(C)OS(=O)(=O)O", "Sulfuric acid mono-(dimethylamino) ester",
     "Sulfuric acid mono-(dimethylamino) ester"},
    {"p_chloroethyl_bis_chloromethyl_phosphate", "O=P(OCCl)(OCCl)OCCCl", "Phosphoric acid 2-chloro-ethyl ester bis-(chloromethyl) ester",
     "Phosphoric acid 2-chloro-ethyl ester bis-(chloromethyl) ester"},
    {"p_bis_o_chloromethyl_thiophosphate", "S=P(O)(OCCl)OCCl", "Phosphorothioic acid bis-#O!-(chloromethyl) ester",
     "Phosphorothioic acid bis-#O!-(chloromethyl) ester"},
    {"s_chloromethyl_thioacetate", "CC(=O)SCCl", "Thioacetic acid #S!-chloromethyl ester",
     "Thioacetic acid #S!-chloromethyl ester"},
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
    // The diphosphate prefix and the methyl it hangs on form one compound
    // prefix: left open, the methyl reads as a second substituent.
    {"p_diphosphooxymethyl_acid", "OC(=O)C1CCC(COP(=O)(O)OP(=O)(O)O)CC1",
     "4-{[(Hydroxy-phosphonooxy-phosphoryl)oxy]-methyl}-cyclohexanecarboxylic acid",
     "4-{[(Hydroxy-phosphonooxy-phosphoryl)oxy]-methyl}-cyclohexanecarboxylic acid"},
    {"p_dimethoxyphosphoryloxy", "CCOC(=O)COP(=O)(OC)OC", "(Dimethoxy-phosphoryloxy)-acetic acid ethyl ester",
     "(Dimethoxy-phosphoryloxy)-acetic acid ethyl ester"},
    // Acyl hydrazones and biguanides (the biguanide nitrogens numbered 1 to 5).
    {"amid_acylhydrazone", "O=C(NN=C1CCCCC1)c1ccccc1", "Benzoic acid cyclohexylidene-hydrazide",
     "Benzoic acid cyclohexylidene-hydrazide"},
    {"amid_biguanide", "NC(=N)NC(=N)N", "Biguanide", "Biguanide"},
    // A hydrazine with an acyl group on each nitrogen: either acid can be the
    // hydrazide.  Between two rings the lowest locants choose, whatever the
    // atom order (2 before 4); between two chains the longer chain is the
    // acid, though its prefix cites more locants.
    {"diacyl_hydrazine_chlorobenzoyl_methylbenzoyl", "Cc1ccc(C(=O)NNC(=O)c2ccccc2Cl)cc1",
     "2-Chloro-benzoic acid #N!'-(4-methyl-benzoyl)-hydrazide",
     "2-Chloro-benzoic acid #N!'-(4-methyl-benzoyl)-hydrazide"},
    {"diacyl_hydrazine_chlorobenzoyl_methylbenzoyl_r", "c1cc(C(NNC(c2c(Cl)cccc2)=O)=O)ccc1C",
     "2-Chloro-benzoic acid #N!'-(4-methyl-benzoyl)-hydrazide",
     "2-Chloro-benzoic acid #N!'-(4-methyl-benzoyl)-hydrazide"},
    {"diacyl_hydrazine_methylbenzoyl_chlorobenzoyl", "Cc1ccccc1C(=O)NNC(=O)c1ccc(Cl)cc1",
     "2-Methyl-benzoic acid #N!'-(4-chloro-benzoyl)-hydrazide",
     "2-Methyl-benzoic acid #N!'-(4-chloro-benzoyl)-hydrazide"},
    {"diacyl_hydrazine_pentanoyl_dimethylpropionyl_r", "CCCCC(=O)NNC(=O)C(C)(C)C",
     "Pentanoic acid #N!'-(2,2-dimethyl-propionyl)-hydrazide",
     "Pentanoic acid #N!'-(2,2-dimethyl-propionyl)-hydrazide"},
    // An amide nitrogen with two or three acyl groups: any of them can be the
    // amide.  Of acyl groups on chains the longest chain is the acid, whatever
    // the atom order (drawn as given and reversed).
    {"diacyl_amine_acetyl_butyryl", "CC(=O)NC(=O)CCC", "#N!-Acetyl-butyramide", "#N!-Acetyl-butyramide"},
    {"diacyl_amine_acetyl_butyryl_r", "CCCC(=O)NC(=O)C", "#N!-Acetyl-butyramide", "#N!-Acetyl-butyramide"},
    {"diacyl_amine_chloroacetyl_bromopropionyl", "ClCC(=O)NC(=O)CCBr",
     "3-Bromo-#N!-(2-chloro-acetyl)-propionamide", "3-Bromo-#N!-(2-chloro-acetyl)-propionamide"},
    {"diacyl_amine_chloroacetyl_bromopropionyl_r", "BrCCC(=O)NC(=O)CCl",
     "3-Bromo-#N!-(2-chloro-acetyl)-propionamide", "3-Bromo-#N!-(2-chloro-acetyl)-propionamide"},
    {"diacyl_amine_methyl_acetyl_propionyl", "CC(=O)N(C)C(=O)CC", "#N!-Acetyl-#N!-methyl-propionamide",
     "#N!-Acetyl-#N!-methyl-propionamide"},
    {"diacyl_amine_methyl_acetyl_propionyl_r", "CCC(=O)N(C)C(=O)C", "#N!-Acetyl-#N!-methyl-propionamide",
     "#N!-Acetyl-#N!-methyl-propionamide"},
    {"triacyl_amine_diacetyl_propionyl", "CC(=O)N(C(=O)C)C(=O)CC", "#N!,#N!-Diacetyl-propionamide",
     "#N!,#N!-Diacetyl-propionamide"},
    {"triacyl_amine_diacetyl_propionyl_r", "CCC(=O)N(C(C)=O)C(=O)C", "#N!,#N!-Diacetyl-propionamide",
     "#N!,#N!-Diacetyl-propionamide"},
    // Open-chain amidines: the nitrogen substituents are named once, on the
    // chain, as on a ring ("#N!-methyl-benzamidine").
    {"amidine_n_methyl_acetamidine", "CC(=NC)N", "#N!-Methyl-acetamidine", "#N!-Methyl-acetamidine"},
    {"amidine_n_benzyl_acetamidine", "CC(=NCc1ccccc1)N", "#N!-Benzyl-acetamidine", "#N!-Benzyl-acetamidine"},
    {"amidine_acetamidoxime", "CC(=NO)N", "#N!-Hydroxy-acetamidine", "#N!-Hydroxy-acetamidine"},
    {"amidine_dimethyl_propionamidine", "CCC(=NC)NC", "#N!,#N!'-Dimethyl-propionamidine",
     "#N!,#N!'-Dimethyl-propionamidine"},
    {"amidine_n_methyl_pentanamidine", "CCCCC(=NC)N", "#N!-Methyl-pentanamidine", "#N!-Methyl-pentanamidine"},
    {"amid_metformin", "CN(C)C(=N)N=C(N)N", "5,5-Dimethyl-biguanide", "5,5-Dimethyl-biguanide"},
    {"amid_proguanil", "CC(C)N=C(N)N=C(N)NC1=CC=C(C=C1)Cl", "1-(4-Chloro-phenyl)-4-isopropyl-biguanide",
     "1-(4-Chloro-phenyl)-4-isopropyl-biguanide"},
    // arsenic and boron acids, alkoxysilanes, disulfides, sulfamic acids, sulfites
    {"arsanilic", "C1=CC(=CC=C1N)[As](=O)(O)O", "(4-Amino-phenyl)-arsonic acid", "(4-Amino-phenyl)-arsonic acid"},
    {"cacodylic", "C[As](=O)(C)O", "Dimethyl-arsinic acid", "Dimethyl-arsinic acid"},
    {"phenylboronic", "B(C1=CC=CC=C1)(O)O", "Phenyl-boronic acid", "Phenyl-boronic acid"},
    {"borinic_ester", "B(C1=CC=CC=C1)(C2=CC=CC=C2)OCCN", "Diphenyl-borinic acid 2-amino-ethyl ester", "Diphenyl-borinic acid 2-amino-ethyl ester"},
    {"trimethyl_borate", "B(OC)(OC)OC", "Boric acid trimethyl ester", "Boric acid trimethyl ester"},
    {"tetraethoxysilane", "CCO[Si](OCC)(OCC)OCC", "Tetraethoxy-silane", "Tetraethoxy-silane"},
    {"triethoxyvinylsilane", "CCO[Si](C=C)(OCC)OCC", "Triethoxy-vinyl-silane", "Triethoxy-vinyl-silane"},
    {"diethyl_disulfide", "CCSSCC", "Ethyldisulfanyl-ethane", "Ethyldisulfanyl-ethane"},
    {"cystine", "C(C(C(=O)O)N)SSCC(C(=O)O)N", "2-Amino-3-(2-amino-2-carboxy-ethyldisulfanyl)-propionic acid", "2-Amino-3-(2-amino-2-carboxy-ethyldisulfanyl)-propionic acid"},
    {"cyclamic", "C1CCC(CC1)NS(=O)(=O)O", "Cyclohexyl-sulfamic acid", "Cyclohexyl-sulfamic acid"},
    {"dimethyl_sulfite", "COS(=O)OC", "Sulfurous acid dimethyl ester", "Sulfurous acid dimethyl ester"},
    // Acetyl halides, formic acid and its esters, and thio acid S-esters.
    {"acetyl_chloride", "CC(=O)Cl", "Acetyl chloride", "Acetyl chloride"},
    {"trichloroacetyl_fluoride", "C(=O)(C(Cl)(Cl)Cl)F", "Trichloro-acetyl fluoride", "Trichloro-acetyl fluoride"},
    {"phenylacetyl_chloride", "C1=CC=C(C=C1)CC(=O)Cl", "Phenyl-acetyl chloride", "Phenyl-acetyl chloride"},
    {"methyl_formate", "COC=O", "Formic acid methyl ester", "Formic acid methyl ester"},
    {"benzyl_formate", "C1=CC=C(C=C1)COC=O", "Formic acid benzyl ester", "Formic acid benzyl ester"},
    {"formic_acid", "OC=O", "Formic acid", "Formic acid"},
    {"s_fluorobutyl_thioacetate", "CC(=O)SCCCCF", "Thioacetic acid #S!-(4-fluoro-butyl) ester",
     "Thioacetic acid #S!-(4-fluoro-butyl) ester"},
    {"o_methyl_thioacetate", "CC(=S)OC", "Thioacetic acid methyl ester", "Thioacetic acid methyl ester"},
    {"s_ester_aminothiobenzoate", "CCN(CC)CCSC(=O)C1=CC=C(C=C1)N",
     "4-Amino-thiobenzoic acid #S!-(2-diethylamino-ethyl) ester",
     "4-Amino-thiobenzoic acid #S!-(2-diethylamino-ethyl) ester"},
    // Phosphonic and phosphoric acid halides and their esters
    {"pubchem_7871_sarin_like", "CC(C)OP(=O)(C)F", "Methanephosphonofluoridic acid isopropyl ester", "Methanephosphonofluoridic acid isopropyl ester"},
    {"pubchem_5936_dfp", "CC(C)OP(=O)(OC(C)C)F", "Phosphorofluoridic acid diisopropyl ester", "Phosphorofluoridic acid diisopropyl ester"},
    {"pubchem_1294_phosphonochloridate", "CCC(COC1=CC=CC=C1)OP(=O)(C)Cl", "Methanephosphonochloridic acid 1-phenoxymethyl-propyl ester", "Methanephosphonochloridic acid 1-phenoxymethyl-propyl ester"},
    // Compound prefixes enclosed where their locant would read onto an inner stem or parent.
    {"brk_borono_acylamino", "B(C(CC1=CC(=CC=C1)C(=O)O)NC(=O)CC2=CC=CC=C2)(O)O", "3-[2-Borono-2-(phenylacetylamino)-ethyl]-benzoic acid", "3-[2-Borono-2-(phenylacetylamino)-ethyl]-benzoic acid"},
    {"brk_propyldisulfanyl", "CCCSSC(C)c1ccccc1C(O)=O", "2-[1-(Propyldisulfanyl)-ethyl]-benzoic acid", "2-[1-(Propyldisulfanyl)-ethyl]-benzoic acid"},
    // Compound chalcogen prefixes behind a locant, whatever their first part;
    // a parent that cites no locant keeps the bare prefix.
    {"brk_isopropyldisulfanyl_imidazole", "CC(C)SSc1ncc[nH]1", "2-(Isopropyldisulfanyl)-1#H!-imidazole",
     "2-(Isopropyldisulfanyl)-1#H!-imidazole"},
    {"brk_methyldisulfanyl_propane", "CC(C)SSC", "2-(Methyldisulfanyl)-propane",
     "2-(Methyldisulfanyl)-propane"},
    {"brk_tert_butyldisulfanyl_imidazole", "CC(C)(C)SSc1ncc[nH]1", "2-(#tert!-Butyldisulfanyl)-1#H!-imidazole",
     "2-(#tert!-Butyldisulfanyl)-1#H!-imidazole"},
    {"methyldisulfanyl_on_methane", "CSSC(Cl)Cl", "Dichloro-methyldisulfanyl-methane",
     "Dichloro-methyldisulfanyl-methane"},
    {"brk_phosphinoylmethyl", "CCP(=O)(O)Cc1ccccc1C(=O)O", "2-[(Ethyl-hydroxy-phosphinoyl)-methyl]-benzoic acid", "2-[(Ethyl-hydroxy-phosphinoyl)-methyl]-benzoic acid"},
    // One carbon with only its oxygen and halogens (or ester oxygen): whole names.
    {"formaldehyde", "C=O", "Formaldehyde", "Formaldehyde"},
    {"phosgene", "ClC(Cl)=O", "Carbonyl dichloride", "Carbonyl dichloride"},
    {"methyl_chloroformate", "COC(=O)Cl", "Chloroformic acid methyl ester", "Chloroformic acid methyl ester"},
    // semicarbazides: the amide nitrogen is 4
    {"semicarbazide", "NC(=O)NN", "Semicarbazide", "Semicarbazide"},
    // Nitrogen group families named through a urea, hydrazine or guanidine
    // record that holds every heteroatom of the family.  A sulfonylurea is
    // named from its urea, which claims the shared nitrogen first; the
    // sulfonyl group is that nitrogen's substituent.
    {"n_sulfonylurea_tolbutamide", "CCCCNC(=O)NS(=O)(=O)C1=CC=C(C=C1)C", "1-Butyl-3-(toluene-4-sulfonyl)-urea",
     "1-Butyl-3-(toluene-4-sulfonyl)-urea"},
    {"n_sulfonylguanidine", "C1=CC(=CC=C1N)S(=O)(=O)N=C(N)N", "#N!-(4-Amino-benzenesulfonyl)-guanidine",
     "#N!-(4-Amino-benzenesulfonyl)-guanidine"},
    {"n_sulfamoyl_amidine_famotidine", "C1=C(N=C(S1)N=C(N)N)CSCCC(=NS(=O)(=O)N)N",
     "3-(2-Guanidino-thiazol-4-ylmethylsulfanyl)-#N!-sulfamoyl-propionamidine",
     "3-(2-Guanidino-thiazol-4-ylmethylsulfanyl)-#N!-sulfamoyl-propionamidine"},
    // Below a senior group a sulfonylurea is a sulfamoyl group whose
    // nitrogen carries the rest of the urea as a carbamoyl prefix; a
    // compound substituent of the sulfamoyl group is joined with a hyphen.
    {"s_sulfonylurea_glibenclamide", "COC1=C(C=C(C=C1)Cl)C(=O)NCCC2=CC=C(C=C2)S(=O)(=O)NC(=O)NC3CCCCC3",
     "5-Chloro-#N!-{2-[4-(cyclohexylcarbamoyl-sulfamoyl)-phenyl]-ethyl}-2-methoxy-benzamide",
     "5-Chloro-#N!-{2-[4-(cyclohexylcarbamoyl-sulfamoyl)-phenyl]-ethyl}-2-methoxy-benzamide"},
    // A diazenesulfonic acid is named like a sulfamic acid, its aryl group on
    // the far nitrogen.
    {"s_diazenesulfonic_acid", "CN(C)C1=CC=C(C=C1)N=NS(=O)(=O)O", "(4-Dimethylamino-phenyl)-diazenesulfonic acid",
     "(4-Dimethylamino-phenyl)-diazenesulfonic acid"},
    // A sulfamide on an amino nitrogen: one sulfamoylamino prefix, the
    // substituent of the far nitrogen before it.
    {"s_sulfamide_prefix", "CC(C)C(C(=O)C(F)(F)F)NC(=O)CN1C(=CC=C(C1=O)NS(=O)(=O)NC)C2=CC=CC=C2",
     "2-(3-Methylsulfamoylamino-2-oxo-6-phenyl-2#H!-pyridin-1-yl)-#N!-(3,3,3-trifluoro-1-isopropyl-2-oxo-propyl)-acetamide",
     "2-(3-Methylsulfamoylamino-2-oxo-6-phenyl-2#H!-pyridin-1-yl)-#N!-(3,3,3-trifluoro-1-isopropyl-2-oxo-propyl)-acetamide"},
    // A sulfamide prefix reached through its substituted nitrogen: each
    // nitrogen keeps its own substituents (EtN(Me)-SO2-NHMe).
    {"s_sulfamide_near_methyl_ethane", "CCN(C)S(=O)(=O)NC", "[Methyl-(methyl-sulfamoyl)-amino]-ethane",
     "[Methyl-(methyl-sulfamoyl)-amino]-ethane"},
    {"s_sulfamide_near_methyl_propane", "CCCN(C)S(=O)(=O)NC", "1-[Methyl-(methyl-sulfamoyl)-amino]-propane",
     "1-[Methyl-(methyl-sulfamoyl)-amino]-propane"},
    {"s_sulfamide_near_methyl_benzyl", "CNS(=O)(=O)N(C)Cc1ccccc1", "{[Methyl-(methyl-sulfamoyl)-amino]-methyl}-benzene",
     "{[Methyl-(methyl-sulfamoyl)-amino]-methyl}-benzene"},
    {"s_sulfamide_far_dimethyl_propane", "CCCNS(=O)(=O)N(C)C", "1-[(Dimethyl-sulfamoyl)-amino]-propane",
     "1-[(Dimethyl-sulfamoyl)-amino]-propane"},
    // An arsonous acid dithioester: the arsanyl group names its sulfanyl
    // groups as substituents.
    {"as_arsonous_dithioester", "C1=CC(=CC=C1NC(=O)N)[As](SCC(=O)O)SCC(=O)O",
     "[Carboxymethylsulfanyl-(4-ureido-phenyl)-arsanylsulfanyl]-acetic acid",
     "[Carboxymethylsulfanyl-(4-ureido-phenyl)-arsanylsulfanyl]-acetic acid"},
    // A sulfonyl group with hydrogen on the sulfur, as drawn (not a radical:
    // the reader refuses those).
    {"s_hydrosulfonyl_ethylamine", "C(CS(=O)=O)N", "2-Hydrosulfonyl-ethylamine", "2-Hydrosulfonyl-ethylamine"},
    // A phosphinic amide below a senior group: the amino group names the
    // phosphoryl group on its nitrogen.
    {"p_phosphinic_amide_prefix", "CC(C)CC(C(=O)NO)N(CC1=CC=CC=C1)P(=O)(C)C2=CC=CC=C2",
     "2-[Benzyl-(methyl-phenyl-phosphoryl)-amino]-4-methyl-pentanoic acid hydroxyamide",
     "2-[Benzyl-(methyl-phenyl-phosphoryl)-amino]-4-methyl-pentanoic acid hydroxyamide"},
    // O- and S-amino esters: the amino group on the ester chalcogen is the
    // ester part.
    {"s_amino_dithiocarbamate", "C1CCN(C1)C(=S)SN", "Pyrrolidine-1-carbodithioic acid amino ester",
     "Pyrrolidine-1-carbodithioic acid amino ester"},
    {"o_amino_benzoate", "c1ccccc1C(=O)ON", "Benzoic acid amino ester", "Benzoic acid amino ester"},
    // A sulfonohydrazide is named like a carbohydrazide.
    {"s_sulfonohydrazide_tosyl", "Cc1ccc(cc1)S(=O)(=O)NN", "Toluene-4-sulfonic acid hydrazide",
     "Toluene-4-sulfonic acid hydrazide"},
    // A silane substituent names the groups on its oxygen atoms through oxy
    // prefixes on the silicon, as a silane parent does (they were lost).
    {"si_trimethylsilyl_ether", "C[Si](C)(C)Oc1ccc(cc1)C(=O)O", "4-Trimethylsilanyloxy-benzoic acid",
     "4-Trimethylsilanyloxy-benzoic acid"},
    {"si_trimethoxysilyl_propylamine", "CO[Si](OC)(OC)CCCN", "3-Trimethoxysilanyl-propylamine",
     "3-Trimethoxysilanyl-propylamine"},
    // A carboxylic acid ester on a nitrogen of a urea-family group is that
    // nitrogen's methoxycarbonyl prefix; the urea stays the parent
    // (thiophanate-methyl, drawn as the isothiourea).
    {"n_methoxycarbonyl_isothiourea", "COC(=O)N=C(NC1=CC=CC=C1NC(=NC(=O)OC)S)S",
     "1-Methoxycarbonyl-3-[2-(3-methoxycarbonyl-isothioureido)-phenyl]-isothiourea",
     "1-Methoxycarbonyl-3-[2-(3-methoxycarbonyl-isothioureido)-phenyl]-isothiourea"},
    // A sulfonimidic acid is named like a sulfonamide: the substituent of its
    // imino nitrogen takes the N locant.
    {"s_sulfonimidic_acid", "CC1=CC=C(C=C1)S(=NC2=CC=CC=C2)(=O)O", "4-Methyl-#N!-phenyl-benzenesulfonimidic acid",
     "4-Methyl-#N!-phenyl-benzenesulfonimidic acid"},
    // Hydroxy and alkoxy groups on a urea nitrogen, halogens on an amide or
    // sulfonamide nitrogen: the group names them as its substituents.
    {"n_hydroxyurea", "NC(=O)NO", "Hydroxy-urea", "Hydroxy-urea"},
    {"n_hydroxyurea_n_alkyl", "CC(C=CC1=CC=CC=C1)N(C(=O)N)O", "1-Hydroxy-1-(1-methyl-3-phenyl-allyl)-urea",
     "1-Hydroxy-1-(1-methyl-3-phenyl-allyl)-urea"},
    {"n_hydroxyureido", "C1=CC=C(C=C1)CC(C(=O)O)NC(=O)NO", "2-(3-Hydroxy-ureido)-3-phenyl-propionic acid",
     "2-(3-Hydroxy-ureido)-3-phenyl-propionic acid"},
    {"n_methoxyurea_linuron", "CN(C(=O)NC1=CC(=C(C=C1)Cl)Cl)OC", "3-(3,4-Dichloro-phenyl)-1-methoxy-1-methyl-urea",
     "3-(3,4-Dichloro-phenyl)-1-methoxy-1-methyl-urea"},
    {"n_bromoacetamide", "CC(=O)NBr", "#N!-Bromo-acetamide", "#N!-Bromo-acetamide"},
    {"n_dichlorosulfamoyl_halazone", "C1=CC(=CC=C1C(=O)O)S(=O)(=O)N(Cl)Cl", "4-Dichlorosulfamoyl-benzoic acid",
     "4-Dichlorosulfamoyl-benzoic acid"},
    // Semicarbazones, thiosemicarbazones and guanylhydrazones as one prefix:
    // on an aldehyde carbon of a ring substituent the prefix holds that
    // carbon ("(semicarbazono-methyl)"); on a chain the carbon is the chain's.
    {"n_semicarbazone_nitrofurazone", "C1=C(OC(=C1)[N+](=O)[O-])C=NNC(=O)N", "2-Nitro-5-(semicarbazono-methyl)-furan",
     "2-Nitro-5-(semicarbazono-methyl)-furan"},
    {"n_semicarbazone_acetone", "CC(C)=NNC(=O)N", "2-Semicarbazono-propane", "2-Semicarbazono-propane"},
    {"n_semicarbazone_chain_aldehyde", "CCCC=NNC(=O)N", "1-Semicarbazono-butane", "1-Semicarbazono-butane"},
    {"n_thiosemicarbazone", "OC(=O)C(C)=NNC(=S)N", "2-Thiosemicarbazono-propionic acid",
     "2-Thiosemicarbazono-propionic acid"},
    // With a substituent on N4 the hydrazone is the semicarbazide's N1
    // ylidene, numbered as the semicarbazide; below a senior group it is the
    // semicarbazono prefix with the same locants.
    {"n_thiosemicarbazone_n4_methyl", "CC=NNC(=S)NC", "1-Ethylidene-4-methyl-thiosemicarbazide",
     "1-Ethylidene-4-methyl-thiosemicarbazide"},
    {"n_semicarbazone_n4_phenyl", "O=C(NN=Cc1ccccc1)Nc1ccccc1", "1-Benzylidene-4-phenyl-semicarbazide",
     "1-Benzylidene-4-phenyl-semicarbazide"},
    {"n_thiosemicarbazone_n4_dimethyl", "CN(C)C(=S)NN=C(C)C", "1-Isopropylidene-4,4-dimethyl-thiosemicarbazide",
     "1-Isopropylidene-4,4-dimethyl-thiosemicarbazide"},
    {"n_thiosemicarbazone_n4_phenyl_pyridyl", "CC(=NNC(=S)Nc1ccccc1)c1ccccn1",
     "4-Phenyl-1-(1-pyridin-2-yl-ethylidene)-thiosemicarbazide",
     "4-Phenyl-1-(1-pyridin-2-yl-ethylidene)-thiosemicarbazide"},
    {"n_semicarbazone_n4_dimethyl_ring", "CN(C)C(=O)NN=C1CCCCC1", "1-Cyclohexylidene-4,4-dimethyl-semicarbazide",
     "1-Cyclohexylidene-4,4-dimethyl-semicarbazide"},
    {"n_thiosemicarbazono_n4_methyl_acid", "OC(=O)C(C)=NNC(=S)NC", "2-(4-Methyl-thiosemicarbazono)-propionic acid",
     "2-(4-Methyl-thiosemicarbazono)-propionic acid"},
    {"n_semicarbazono_n4_phenyl_acid", "OC(=O)c1ccc(C=NNC(=O)Nc2ccccc2)cc1",
     "4-[(4-Phenyl-semicarbazono)-methyl]-benzoic acid", "4-[(4-Phenyl-semicarbazono)-methyl]-benzoic acid"},
    {"n_thiosemicarbazone_thiol_form", "CC(=O)NC1=CC=C(C=C1)C=NN=C(N)S",
     "#N!-[4-[(Amino-sulfanyl-methylenehydrazono)-methyl]-phenyl]-acetamide",
     "#N!-[4-[(Amino-sulfanyl-methylenehydrazono)-methyl]-phenyl]-acetamide"},
    {"n_guanylhydrazone_guanabenz", "C1=CC(=C(C(=C1)Cl)C=NN=C(N)N)Cl",
     "1,3-Dichloro-2-[(diaminomethylenehydrazono)-methyl]-benzene",
     "1,3-Dichloro-2-[(diaminomethylenehydrazono)-methyl]-benzene"},
    {"n_bis_guanylhydrazone", "CC(=NN=C(N)N)C=NN=C(N)N", "1,2-Bis-(diaminomethylenehydrazono)-propane",
     "1,2-Bis-(diaminomethylenehydrazono)-propane"},
    // Hydrazones: the hydrazine hangs by its doubly bonded nitrogen.
    {"n_hydrazonoyl_dicyanide", "C1=CC(=CC(=C1)Cl)NN=C(C#N)C#N", "2-[(3-Chloro-phenyl)-hydrazono]-malononitrile",
     "2-[(3-Chloro-phenyl)-hydrazono]-malononitrile"},
    {"n_hydrazone_benzylidene", "c1ccccc1C=NN", "#N!-Benzylidene-hydrazine", "#N!-Benzylidene-hydrazine"},
    // Whole compounds of the urea and guanidine families, as drawn.
    {"n_biuret", "C(=O)(N)NC(=O)N", "Biuret", "Biuret"},
    {"n_biurea", "C(=O)(N)NNC(=O)N", "Hydrazine-1,2-dicarboxamide", "Hydrazine-1,2-dicarboxamide"},
    {"n_guanylurea", "C(=NC(=O)N)(N)N", "Diaminomethylene-urea", "Diaminomethylene-urea"},
    {"n_aminoguanidine", "C(=NN)(N)N", "2-Aminoguanidine", "2-Aminoguanidine"},
    // Esters of oximes (O-carbamoyl and O-acyl oximes): the oxime nitrogen
    // and its carbon are the ester's alcohol part ("...ylideneamino ester").
    {"n_carbamoyl_oxime_aldicarb", "CC(C)(C=NOC(=O)NC)SC",
     "Methyl-carbamic acid 2-methyl-2-methylsulfanyl-propylideneamino ester",
     "Methyl-carbamic acid 2-methyl-2-methylsulfanyl-propylideneamino ester"},
    {"n_carbamoyl_oxime_methomyl", "CC(=NOC(=O)NC)SC", "Methyl-carbamic acid 1-methylsulfanyl-ethylideneamino ester",
     "Methyl-carbamic acid 1-methylsulfanyl-ethylideneamino ester"},
    {"n_acyl_oxime", "CC(=O)ON=C(C)C", "Acetic acid isopropylideneamino ester", "Acetic acid isopropylideneamino ester"},
    {"n_triazene_dacarbazine", "CN(C)N=NC1=C(NC=N1)C(=O)N",
     "5-(3,3-Dimethyl-triaz-1-enyl)-3#H!-imidazole-4-carboxylic acid amide",
     "5-(3,3-Dimethyl-triaz-1-enyl)-3#H!-imidazole-4-carboxylic acid amide"},
    // A diazeniumdiolate drawn neutral: the N-nitroso hydroxylamine names the
    // amine on its nitrogen as an amino substituent.
    {"n_nonoate", "CCNCCN(CC)N(N=O)O", "#N!-[Ethyl-(2-ethylamino-ethyl)-amino]-#N!-nitroso-hydroxylamine",
     "#N!-[Ethyl-(2-ethylamino-ethyl)-amino]-#N!-nitroso-hydroxylamine"},
    // A cyano group on an amino nitrogen of a guanidine: the guanidine
    // records come before the cyanamide record.
    {"n_cyanoguanidine_cimetidine", "CC1=C(N=CN1)CSCCNC(=NC)NC#N",
     "#N!-Cyano-#N!'-methyl-#N!''-[2-(5-methyl-1#H!-imidazol-4-ylmethylsulfanyl)-ethyl]-guanidine",
     "#N!-Cyano-#N!'-methyl-#N!''-[2-(5-methyl-1#H!-imidazol-4-ylmethylsulfanyl)-ethyl]-guanidine"},
    // A sulfonyl group between a chain and the nitrogen of a cyanamide hangs
    // on the chain from either atom order.
    {"nonafluorobutanesulfonyl_cyanamide", "N#CNS(=O)(=O)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F",
     "Nonafluorobutane-1-sulfonyl-cyanamide", "Nonafluorobutane-1-sulfonyl-cyanamide"},
    {"nonafluorobutanesulfonyl_cyanamide_r", "FC(F)(F)C(F)(F)C(F)(F)C(F)(F)S(=O)(=O)NC#N",
     "Nonafluorobutane-1-sulfonyl-cyanamide", "Nonafluorobutane-1-sulfonyl-cyanamide"},
    {"methyl_trifluoromethanesulfonyl_cyanamide_r", "FC(F)(F)S(=O)(=O)N(C)C#N",
     "Methyl-trifluoromethanesulfonyl-cyanamide", "Methyl-trifluoromethanesulfonyl-cyanamide"},
    {"dimethylsemicarbazide", "CN(C)C(=O)NN", "4,4-Dimethyl-semicarbazide", "4,4-Dimethyl-semicarbazide"},
    {"phenylsemicarbazide", "c1ccccc1NC(=O)NN", "4-Phenyl-semicarbazide", "4-Phenyl-semicarbazide"},
    // Substituents on the hydrazine nitrogens of a semicarbazide: every
    // nitrogen keeps its locant (1, 2, 4), also a lone substituent and
    // equal ones; as a prefix it is entered at N1.
    {"n_semicarbazide_phenyl_hydrazine_end", "c1ccccc1NNC(=O)N", "1-Phenyl-semicarbazide", "1-Phenyl-semicarbazide"},
    {"n_semicarbazide_methyl_middle", "CN(N)C(=O)N", "2-Methyl-semicarbazide", "2-Methyl-semicarbazide"},
    {"n_semicarbazide_trimethyl", "CN(C)NC(=O)NC", "1,1,4-Trimethyl-semicarbazide", "1,1,4-Trimethyl-semicarbazide"},
    {"n_semicarbazido_prefix", "OC(=O)CCNNC(=O)Nc1ccccc1", "3-(4-Phenyl-semicarbazido)-propionic acid",
     "3-(4-Phenyl-semicarbazido)-propionic acid"},
    {"n_semicarbazide_cid5272", "CCCCC=CCC1C2CCC(C1CNNC(=O)NC3=CC=CC=C3)O2",
     "1-(3-Hept-2-enyl-7-oxa-bicyclo[2.2.1]hept-2-ylmethyl)-4-phenyl-semicarbazide",
     "1-(3-Hept-2-enyl-7-oxa-bicyclo[2.2.1]hept-2-ylmethyl)-4-phenyl-semicarbazide"},
    // Carbonohydrazides: N1, N2, N4, N5, numbered from the end that gives
    // the lower locants, or as a prefix from the end it is entered at.
    {"n_carbonohydrazide_diphenyl", "C1=CC=C(C=C1)NNC(=O)NNC2=CC=CC=C2", "1,5-Diphenyl-carbonohydrazide",
     "1,5-Diphenyl-carbonohydrazide"},
    {"n_carbonohydrazide_phenyl", "NNC(=O)NNc1ccccc1", "1-Phenyl-carbonohydrazide", "1-Phenyl-carbonohydrazide"},
    {"n_carbonohydrazido_prefix", "OC(=O)c1ccc(cc1)NNC(=O)NNC", "4-(5-Methyl-carbonohydrazido)-benzoic acid",
     "4-(5-Methyl-carbonohydrazido)-benzoic acid"},
    {"n_carbonohydrazide_diacyl_cid1356",
     "CC(C)CC(C(=O)NNC(=O)NNC(=O)C1=CC(=CC=C1)OCC2=CC=CC=C2)NC(=O)OCC3=CC=CC=C3",
     "{1-[5-(3-Benzyloxy-benzoyl)-carbonohydrazidocarbonyl]-3-methyl-butyl}-carbamic acid benzyl ester",
     "{1-[5-(3-Benzyloxy-benzoyl)-carbonohydrazidocarbonyl]-3-methyl-butyl}-carbamic acid benzyl ester"},
    // Carbazic acid esters: the nitrogen on the carbon is N, the far one N';
    // the alcohol part goes to the ester part only.  Entered at a nitrogen,
    // the ester is one "methoxycarbonyl" group on the hydrazino prefix.
    {"n_carbazate_ethyl", "NNC(=O)OCC", "Carbazic acid ethyl ester", "Carbazic acid ethyl ester"},
    {"n_carbazate_n_methyl", "CN(N)C(=O)OCC", "#N!-Methyl-carbazic acid ethyl ester",
     "#N!-Methyl-carbazic acid ethyl ester"},
    {"n_carbazate_cid2515", "CCN(CC(C)O)C1=NN=C(C=C1)NNC(=O)OCC",
     "#N!'-{6-[Ethyl-(2-hydroxy-propyl)-amino]-pyridazin-3-yl}-carbazic acid ethyl ester",
     "#N!'-{6-[Ethyl-(2-hydroxy-propyl)-amino]-pyridazin-3-yl}-carbazic acid ethyl ester"},
    {"n_carbazate_prefix", "OC(=O)c1ccc(cc1)N(C)NC(=O)OC", "4-(#N!'-Methoxycarbonyl-#N!-methyl-hydrazino)-benzoic acid",
     "4-(#N!'-Methoxycarbonyl-#N!-methyl-hydrazino)-benzoic acid"},
    // Triazenes other than the 3,3-dimethyl ones: an amine and a diazene
    // that name each other ("diazenyl" on the amine, "amino" on the azo).
    {"n_triazene_diphenyl", "C1=CC=C(C=C1)NN=NC2=CC=CC=C2", "Phenyl-phenyldiazenyl-amine",
     "Phenyl-phenyldiazenyl-amine"},
    {"n_triazene_amino_azo", "OC(=O)c1ccc(cc1)N=NNc1ccccc1", "4-(Phenylamino-azo)-benzoic acid",
     "4-(Phenylamino-azo)-benzoic acid"},
    {"n_triazene_diazenyl_amino", "OC(=O)CCN(C)N=Nc1ccccc1", "3-(Methyl-phenyldiazenyl-amino)-propionic acid",
     "3-(Methyl-phenyldiazenyl-amino)-propionic acid"},
    {"n_triazene_cid1987", "CCC1=C(C(=NC(=N1)N)N)C2=CC(=C(C=C2)Cl)N=NN(CCOC(=O)C)CC3=CC=CC=C3",
     "Acetic acid 2-{benzyl-[2-chloro-5-(2,4-diamino-6-ethyl-pyrimidin-5-yl)-phenyl-diazenyl]-amino}-ethyl ester",
     "Acetic acid 2-{benzyl-[2-chloro-5-(2,4-diamino-6-ethyl-pyrimidin-5-yl)-phenyl-diazenyl]-amino}-ethyl ester"},
    // One-carbon nitrogen compounds named whole, and hydrazinium cations
    // with three substituents on the charged nitrogen.
    {"n_formaldoxime", "C=NO", "Formaldehyde oxime", "Formaldehyde oxime"},
    {"n_carbamohydrazonothioic_acid", "C(=NN)(N)S", "Carbamohydrazonothioic acid", "Carbamohydrazonothioic acid"},
    {"n_hydrazinium_cid4344", "C[N+](C)(CCO)N", "#N!-(2-Hydroxy-ethyl)-#N!,#N!-dimethyl-hydrazinium",
     "#N!-(2-Hydroxy-ethyl)-#N!,#N!-dimethyl-hydrazinium"},
    {"n_hydrazinium_chloride", "C[N+](C)(C)N.[Cl-]", "#N!,#N!,#N!-Trimethyl-hydrazinium; chloride",
     "#N!,#N!,#N!-Trimethyl-hydrazinium; chloride"},
    // A phosphono group on a guanidine nitrogen below a senior group, and a
    // phosphoryl group on the nitrogen of a carbamic acid ester, are named
    // by the group whose nitrogen they sit on.  As the principal group the
    // phosphono group on a nitrogen keeps the unidentified-group error.
    {"n_phosphono_guanidine_cid587", "CN(CC(=O)O)C(=NP(=O)(O)O)N", "(#N!-Methyl-#N!'-phosphono-guanidino)-acetic acid",
     "(#N!-Methyl-#N!'-phosphono-guanidino)-acetic acid"},
    {"n_phosphoryl_carbamate_cid9332", "CCOC(=O)NP(=O)(N1CC1)N2CC2",
     "(Bis-aziridin-1-yl-phosphoryl)-carbamic acid ethyl ester",
     "(Bis-aziridin-1-yl-phosphoryl)-carbamic acid ethyl ester"},
    {"n_phosphono_guanidine_principal", "NC(=N)NP(=O)(O)O",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    // Ureas with a nitrogen doubly bonded out of the group: to a ring
    // carbon (an ylidene substituent) or to the nitrogen of a second urea,
    // named as its carbamoylimino substituent; azodicarbonamide itself whole.
    {"n_azodicarboxamide_cid4278", "CN(C)C(=O)N=NC(=O)N(C)C", "3-(Dimethyl-carbamoylimino)-1,1-dimethyl-urea",
     "3-(Dimethyl-carbamoylimino)-1,1-dimethyl-urea"},
    {"n_azodicarbonamide", "NC(=O)N=NC(=O)N", "Diazene-1,2-dicarboxamide", "Diazene-1,2-dicarboxamide"},
    {"n_ylidene_urea_cid5165", "C1=CC=C(C(=C1)NC(=O)N=C2C=CC(=CC2=O)N(O)O)Br",
     "1-(2-Bromo-phenyl)-3-(4-dihydroxyamino-6-oxo-cyclohexa-2,4-dienylidene)-urea",
     "1-(2-Bromo-phenyl)-3-(4-dihydroxyamino-6-oxo-cyclohexa-2,4-dienylidene)-urea"},
    {"n_ylidene_urea_cyclohexylidene", "NC(=O)N=C1CCCCC1", "Cyclohexylidene-urea", "Cyclohexylidene-urea"},
    // Entered at its amide nitrogen a semicarbazide has no prefix here; it
    // was named "3-ureido-propionic acid", which drops the hydrazine nitrogen.
    {"n_semicarbazide_amide_end_entry", "OC(=O)CCNC(=O)NN",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"hydrogen_cyanide", "C#N", "Hydrogen cyanide", "Hydrogen cyanide"},
    {"thiocyanic_acid", "SC#N", "Thiocyanic acid", "Thiocyanic acid"},
    // Von Baeyer bicycles, spiro systems and tricycles: bridge and spiro
    // descriptors, hetero replacement prefixes in front, the substituent forms
    // (bicyclo[2.2.1]hept-2-yl, adamantan-1-yl), and adamantane, whose CAS name
    // is the tricyclo name.  Superscript locants of a tricycle come out in the
    // '%' ... '&' markup.
    {"vb_norbornane", "C1CC2CCC1C2", "Bicyclo[2.2.1]heptane", "Bicyclo[2.2.1]heptane"},
    {"vb_norbornene", "C1=CC2CCC1C2", "Bicyclo[2.2.1]hept-2-ene", "Bicyclo[2.2.1]hept-2-ene"},
    {"vb_norbornadiene", "C1=CC2C=CC1C2", "Bicyclo[2.2.1]hepta-2,5-diene", "Bicyclo[2.2.1]hepta-2,5-diene"},
    {"vb_bicyclooctane", "C1CC2CCC1CC2", "Bicyclo[2.2.2]octane", "Bicyclo[2.2.2]octane"},
    {"vb_bicyclooctene", "C1=CC2CCC1CC2", "Bicyclo[2.2.2]oct-2-ene", "Bicyclo[2.2.2]oct-2-ene"},
    {"vb_bicyclo321octane", "C1CC2CCC(C1)C2", "Bicyclo[3.2.1]octane", "Bicyclo[3.2.1]octane"},
    {"vb_bicyclobutane", "C1C2C1C2", "Bicyclo[1.1.0]butane", "Bicyclo[1.1.0]butane"},
    {"vb_bicyclo311heptane", "C1CC2CC(C1)C2", "Bicyclo[3.1.1]heptane", "Bicyclo[3.1.1]heptane"},
    {"vb_oxanorbornane", "C1CC2CCC1O2", "7-Oxa-bicyclo[2.2.1]heptane", "7-Oxa-bicyclo[2.2.1]heptane"},
    {"vb_quinuclidine", "C1CN2CCC1CC2", "1-Aza-bicyclo[2.2.2]octane", "1-Aza-bicyclo[2.2.2]octane"},
    {"vb_nortropane", "C1CC2CCC(C1)N2", "8-Aza-bicyclo[3.2.1]octane", "8-Aza-bicyclo[3.2.1]octane"},
    {"vb_oxa_aza_norbornane", "C1OC2CNC1C2", "2-Oxa-5-aza-bicyclo[2.2.1]heptane", "2-Oxa-5-aza-bicyclo[2.2.1]heptane"},
    {"vb_camphor", "CC1(C)C2CCC1(C)C(=O)C2", "1,7,7-Trimethyl-bicyclo[2.2.1]heptan-2-one", "1,7,7-Trimethyl-bicyclo[2.2.1]heptan-2-one"},
    {"vb_r_camphor", "CC1(C)[C@@H]2CC[C@@]1(C)C(=O)C2", "(1R,4R)-1,7,7-Trimethyl-bicyclo[2.2.1]heptan-2-one", "(1R,4R)-1,7,7-Trimethyl-bicyclo[2.2.1]heptan-2-one"},
    {"vb_norbornene_stereo", "C1C[C@H]2C=C[C@@H]1C2", "(1R,4S)-Bicyclo[2.2.1]hept-2-ene", "(1R,4S)-Bicyclo[2.2.1]hept-2-ene"},
    {"vb_norbornene_carboxylic_acid", "OC(=O)C1CC2C=CC1C2", "Bicyclo[2.2.1]hept-5-ene-2-carboxylic acid", "Bicyclo[2.2.1]hept-5-ene-2-carboxylic acid"},
    {"vb_norbornyl_acetamide", "CC(=O)NC1CC2CCC1C2", "#N!-Bicyclo[2.2.1]hept-2-yl-acetamide", "#N!-Bicyclo[2.2.1]hept-2-yl-acetamide"},
    {"vb_tropine", "CN1C2CCC1CC(C2)O", "8-Methyl-8-aza-bicyclo[3.2.1]octan-3-ol", "8-Methyl-8-aza-bicyclo[3.2.1]octan-3-ol"},
    {"vb_quaternary_diacid", "CC1(C(O)=O)C2CCC(C2)C1(C)C(=O)O", "2,3-Dimethyl-bicyclo[2.2.1]heptane-2,3-dicarboxylic acid", "2,3-Dimethyl-bicyclo[2.2.1]heptane-2,3-dicarboxylic acid"},
    {"spiro_decane", "C1CC2(CCC1)CCCC2", "Spiro[4.5]decane", "Spiro[4.5]decane"},
    {"spiro_undecane", "C1CCC2(CC1)CCCCC2", "Spiro[5.5]undecane", "Spiro[5.5]undecane"},
    {"spiro_decene", "C1CC2(CC1)C=CCCC2", "Spiro[4.5]dec-6-ene", "Spiro[4.5]dec-6-ene"},
    {"spiro_octane", "C1CC12CCCCC2", "Spiro[2.5]octane", "Spiro[2.5]octane"},
    {"spiro_dioxa", "C1CCC2(CC1)OCCO2", "1,4-Dioxa-spiro[4.5]decane", "1,4-Dioxa-spiro[4.5]decane"},
    {"spiro_dispiro", "C1CCC2(CC1)CCC3(CC2)CCCC3", "Dispiro[4.2.5.2]pentadecane", "Dispiro[4.2.5.2]pentadecane"},
    {"spiro_decanone", "O=C1CCCC12CCCCC2", "Spiro[4.5]decan-1-one", "Spiro[4.5]decan-1-one"},
    {"spiro_decylamine", "NC1CCC2(CC1)CCCC2", "Spiro[4.5]dec-8-ylamine", "Spiro[4.5]dec-8-ylamine"},
    {"spiro_hydantoin", "O=C1NC(=O)C2(N1)CCCCC2", "1,3-Diaza-spiro[4.5]decane-2,4-dione", "1,3-Diaza-spiro[4.5]decane-2,4-dione"},
    {"tri_nortricyclene", "C1C2CC3C1C3C2", "Tricyclo[2.2.1.0%2,6&]heptane", "Tricyclo[2.2.1.0%2,6&]heptane"},
    {"tri_decane", "C1CC2C3CCC(C3)C2C1", "Tricyclo[5.2.1.0%2,6&]decane", "Tricyclo[5.2.1.0%2,6&]decane"},
    {"tri_dicyclopentadiene", "C1=CC2C3CC=CC3C1C2", "Tricyclo[5.2.1.0%2,6&]deca-3,8-diene", "Tricyclo[5.2.1.0%2,6&]deca-3,8-diene"},
    {"tri_adamantane", "C1C2CC3CC1CC(C2)C3", "Adamantane", "Tricyclo[3.3.1.1%3,7&]decane"},
    {"tri_adamantanol", "OC12CC3CC(CC(C3)C1)C2", "Adamantan-1-ol", "Tricyclo[3.3.1.1%3,7&]decan-1-ol"},
    {"tri_amantadine", "NC12CC3CC(CC(C3)C1)C2", "Adamantan-1-ylamine", "Tricyclo[3.3.1.1%3,7&]decan-1-ylamine"},
    {"tri_memantine", "CC12CC3CC(C)(CC(N)(C3)C1)C2", "3,5-Dimethyl-adamantan-1-ylamine", "3,5-Dimethyl-tricyclo[3.3.1.1%3,7&]decan-1-ylamine"},
    {"tri_adamantan2ol", "OC1C2CC3CC(C2)CC1C3", "Adamantan-2-ol", "Tricyclo[3.3.1.1%3,7&]decan-2-ol"},
    {"tri_adamantyl_acetamide", "CC(=O)NC12CC3CC(CC(C3)C1)C2", "#N!-Adamantan-1-yl-acetamide", "#N!-Tricyclo[3.3.1.1%3,7&]decan-1-yl-acetamide"},
    // Bridged polycycles of four or more rings named from von Baeyer ring
    // records: the record gives the descriptor and the numberings, the von
    // Baeyer namer the replacement prefixes, the enes and the choice among
    // the numberings of a symmetric skeleton (aldrin, kepone).
    {"poly_kepone", "C1(=O)C2(C3(C4(C1(C5(C2(C3(C(C45Cl)(Cl)Cl)Cl)Cl)Cl)Cl)Cl)Cl)Cl", "1,2,3,4,6,7,8,9,10,10-Decachloro-pentacyclo[5.3.0.0%2,6&.0%3,9&.0%4,8&]decan-5-one", "1,2,3,4,6,7,8,9,10,10-Decachloro-pentacyclo[5.3.0.0%2,6&.0%3,9&.0%4,8&]decan-5-one"},
    {"poly_dieldrin", "C1C2C3C(C1C4C2O4)C5(C(=C(C3(C5(Cl)Cl)Cl)Cl)Cl)Cl", "3,4,5,6,13,13-Hexachloro-10-oxa-pentacyclo[6.3.1.1%3,6&.0%2,7&.0%9,11&]tridec-4-ene", "3,4,5,6,13,13-Hexachloro-10-oxa-pentacyclo[6.3.1.1%3,6&.0%2,7&.0%9,11&]tridec-4-ene"},
    {"poly_aldrin", "C1C2C=CC1C3C2C4(C(=C(C3(C4(Cl)Cl)Cl)Cl)Cl)Cl", "1,8,9,10,11,11-Hexachloro-tetracyclo[6.2.1.1%3,6&.0%2,7&]dodeca-4,9-diene", "1,8,9,10,11,11-Hexachloro-tetracyclo[6.2.1.1%3,6&.0%2,7&]dodeca-4,9-diene"},
    {"poly_oxa_tetracycle", "C1=CC(=CC=C1C2C(C3=C4C(C(OC4=CC(=C3)O)C5=CC=C(C=C5)O)C6=C2C(=CC(=C6)O)O)O)O", "8,16-Bis-(4-hydroxy-phenyl)-15-oxa-tetracyclo[8.6.1.0%2,7&.0%14,17&]heptadeca-2(7),3,5,10(17),11,13-hexaene-4,6,9,12-tetraol", "8,16-Bis-(4-hydroxy-phenyl)-15-oxa-tetracyclo[8.6.1.0%2,7&.0%14,17&]heptadeca-2(7),3,5,10(17),11,13-hexaene-4,6,9,12-tetraol"},
    {"poly_dioxa_pentacycle", "CC1(C2CC(C3(C(C2(C=CC1=O)C)CCC4(C35C(O5)C(=O)OC4C6=COC=C6)C)C)O)C", "7-Furan-3-yl-19-hydroxy-1,8,12,16,16-pentamethyl-3,6-dioxa-pentacyclo[9.8.0.0%2,4&.0%2,8&.0%12,17&]nonadec-13-ene-5,15-dione", "7-Furan-3-yl-19-hydroxy-1,8,12,16,16-pentamethyl-3,6-dioxa-pentacyclo[9.8.0.0%2,4&.0%2,8&.0%12,17&]nonadec-13-ene-5,15-dione"},
    {"poly_sparteine", "C1CCN2CC3CC(C2C1)CN4C3CCCC4", "7,15-Diaza-tetracyclo[7.7.1.0%2,7&.0%10,15&]heptadecane", "7,15-Diaza-tetracyclo[7.7.1.0%2,7&.0%10,15&]heptadecane"},
    {"poly_sparteine_stereo", "C1CCN2C[C@H]3C[C@@H]([C@H]2C1)CN4[C@H]3CCCC4", "(1R,2R,9R,10S)-7,15-Diaza-tetracyclo[7.7.1.0%2,7&.0%10,15&]heptadecane", "(1R,2R,9R,10S)-7,15-Diaza-tetracyclo[7.7.1.0%2,7&.0%10,15&]heptadecane"},
    {"poly_cevane_ester", "CCC(C)C(=O)OC1C(C2C(CN3CC(CCC3C2(C)O)C)C4C1(C5C(C(C6C7(C5(C4)OC6(C(CC7)OC(=O)C(C)(CC)O)O)C)OC(=O)C)OC(=O)C)O)O", "2-Hydroxy-2-methyl-butyric acid 16,17-diacetoxy-10,12,14,23-tetrahydroxy-6,10,19-trimethyl-13-(2-methyl-butyryloxy)-24-oxa-4-aza-heptacyclo[12.12.0.0%2,11&.0%4,9&.0%15,25&.0%18,23&.0%19,25&]hexacos-22-yl ester", "2-Hydroxy-2-methyl-butyric acid 16,17-diacetoxy-10,12,14,23-tetrahydroxy-6,10,19-trimethyl-13-(2-methyl-butyryloxy)-24-oxa-4-aza-heptacyclo[12.12.0.0%2,11&.0%4,9&.0%15,25&.0%18,23&.0%19,25&]hexacos-22-yl ester"},
    // A heterocycle without a record of its own, named on the von Baeyer
    // record of its carbon skeleton: the oxygen takes the lowest locant the
    // skeleton's symmetries allow (11, not 12), the ene follows.
    {"poly_oxa_replacement", "C1CC2CC1C1C3C=CC(O3)C21", "11-Oxa-tetracyclo[6.2.1.1%3,6&.0%2,7&]dodec-9-ene", "11-Oxa-tetracyclo[6.2.1.1%3,6&.0%2,7&]dodec-9-ene"},
    // A von Baeyer system whose double bonds have more than one arrangement
    // cites the arrangement of lowest locants, whichever Kekule structure
    // and atom order the molfile has: naphtho[2,3-d]thiazole in its three
    // Kekule structures (and one reversed), a thiazolium ion, a tetrahydro
    // form, a ring record of the dictionary (its benzene rings 2(7),3,5, not
    // 2,4,6), a cyclophane, methano[10]annulene, and a macrolide whose Z
    // double bond stays where it is drawn while its benzene ring's move.
    {"kekule_naphthothiazole_form1", "C1=CC=C2C=C3SC=NC3=CC2=C1", "4-Thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene",
     "4-Thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene"},
    {"kekule_naphthothiazole_form2", "C1=CC2=C(C=C1)C=C1SC=NC1=C2", "4-Thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene",
     "4-Thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene"},
    {"kekule_naphthothiazole_form3", "C1=CC2=CC3=C(C=C2C=C1)SC=N3", "4-Thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene",
     "4-Thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene"},
    {"kekule_naphthothiazole_form3_reversed", "N1=CSC2=C1C=C1C=CC=CC1=C2", "4-Thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene",
     "4-Thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene"},
    {"kekule_methyl_thiazolium", "C[N+]1=CSC2=C1C=C1C=CC=CC1=C2", "6-Methyl-4-thia-6-azonia-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene",
     "6-Methyl-4-thia-6-azonia-tricyclo[7.4.0.0%3,7&]trideca-1(13),2,5,7,9,11-hexaene"},
    {"kekule_tetrahydro_methyl_naphthothiazole", "CC1=NC2=C(C=C3CCCCC3=C2)S1", "5-Methyl-4-thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(9),2,5,7-tetraene",
     "5-Methyl-4-thia-6-aza-tricyclo[7.4.0.0%3,7&]trideca-1(9),2,5,7-tetraene"},
    {"kekule_oxa_tetracycle_record", "OC1=CC=C(C2OC3=C4C(=CC(O)=C3)C(O)C(C3=CC=C(O)C=C3)C3=C(O)C=C(O)C=C3C42)C=C1", "8,16-Bis-(4-hydroxy-phenyl)-15-oxa-tetracyclo[8.6.1.0%2,7&.0%14,17&]heptadeca-2(7),3,5,10(17),11,13-hexaene-4,6,9,12-tetraol",
     "8,16-Bis-(4-hydroxy-phenyl)-15-oxa-tetracyclo[8.6.1.0%2,7&.0%14,17&]heptadeca-2(7),3,5,10(17),11,13-hexaene-4,6,9,12-tetraol"},
    {"kekule_paracyclophane", "C1=CC2=CC=C1CCCCCC2", "Bicyclo[6.2.2]dodeca-1(11),8(12),9-triene",
     "Bicyclo[6.2.2]dodeca-1(11),8(12),9-triene"},
    {"kekule_methanoannulene", "C1=CC=C2C=CC=CC(=C1)C2", "Bicyclo[4.4.1]undeca-1(10),2,4,6,8-pentaene",
     "Bicyclo[4.4.1]undeca-1(10),2,4,6,8-pentaene"},
    {"kekule_macrolide_z_kept", "CC1OC(=O)C2=C(C=C(O)C=C2O)/C=C\\CC2CC(=O)CCC21", "(Z)-16,18-Dihydroxy-4-methyl-3-oxa-tricyclo[12.4.0.0%5,10&]octadeca-1(18),12,14,16-tetraene-2,8-dione",
     "(Z)-16,18-Dihydroxy-4-methyl-3-oxa-tricyclo[12.4.0.0%5,10&]octadeca-1(18),12,14,16-tetraene-2,8-dione"},
    // Three rings that share one atom (the cytochalasin core): the main
    // ring divided most evenly, from either end of the atom order (it was
    // tricyclo[6.1.0.0^1,6]nonane when the other division was met first).
    {"tricyclo_chords_f", "C1CCC23CC2CC3C1", "Tricyclo[4.3.0.0%1,8&]nonane",
     "Tricyclo[4.3.0.0%1,8&]nonane"},
    {"tricyclo_chords_r", "C1C2CC3CC23CCC1", "Tricyclo[4.3.0.0%1,8&]nonane",
     "Tricyclo[4.3.0.0%1,8&]nonane"},
    {"tricyclo_oxa_chords_f", "C1COCC23CC2CCC3C1", "3-Oxa-tricyclo[5.4.0.0%1,10&]undecane",
     "3-Oxa-tricyclo[5.4.0.0%1,10&]undecane"},
    {"tricyclo_oxa_chords_r", "C1C2CCC3CC23COCC1", "3-Oxa-tricyclo[5.4.0.0%1,10&]undecane",
     "3-Oxa-tricyclo[5.4.0.0%1,10&]undecane"},
    // Ring assemblies of monocycles: primed junction locants in the locant
    // text (house "[1,1';4',1'']terphenyl", CAS "1,1';4',1''-terphenyl"; the
    // "[1,1']" of a two-member carbocycle is dropped), the unprimed member
    // chosen by principal groups, free valence, hydro atoms and substituents,
    // primed hydro prefixes and indicated hydrogen, an assembly as a
    // substituent, and a cationic member.
    {"assembly_biphenyl", "c1ccc(cc1)-c1ccccc1", "Biphenyl", "Biphenyl"},
    {"assembly_methylbiphenyl", "Cc1ccc(cc1)-c1ccccc1", "4-Methyl-biphenyl", "4-Methyl-biphenyl"},
    {"assembly_biphenylcarboxylic", "OC(=O)c1ccc(cc1)-c1ccccc1", "Biphenyl-4-carboxylic acid", "Biphenyl-4-carboxylic acid"},
    {"assembly_dichlorobiphenyl", "Clc1ccc(cc1)-c1ccc(Cl)cc1", "4,4'-Dichloro-biphenyl", "4,4'-Dichloro-biphenyl"},
    {"assembly_biphenylylamine", "Nc1ccccc1-c1ccccc1", "Biphenyl-2-ylamine", "Biphenyl-2-ylamine"},
    {"assembly_tetrafluorobiphenyl", "Fc1cccc(F)c1-c1c(F)cccc1F", "2,6,2',6'-Tetrafluoro-biphenyl", "2,6,2',6'-Tetrafluoro-biphenyl"},
    // Numberings that only the prefix cited first decides: a member read
    // either way round, and the two directions of the assembly.
    {"assembly_chloro_methyl_biphenyl", "Clc1cccc(C)c1-c1ccccc1", "2-Chloro-6-methyl-biphenyl", "2-Chloro-6-methyl-biphenyl"},
    {"assembly_dibromo_dichloro_biphenyl", "Brc1cccc(Cl)c1-c1c(Br)cccc1Cl", "2,2'-Dibromo-6,6'-dichloro-biphenyl", "2,2'-Dibromo-6,6'-dichloro-biphenyl"},
    {"assembly_bromo_chloro_biphenyl", "Clc1ccc(-c2ccc(Br)cc2)cc1", "4-Bromo-4'-chloro-biphenyl", "4-Bromo-4'-chloro-biphenyl"},
    {"assembly_dibromo_dichloro_biphenyl_24", "Brc1cc(Cl)ccc1-c1ccc(Br)cc1Cl", "2,4'-Dibromo-4,2'-dichloro-biphenyl", "2,4'-Dibromo-4,2'-dichloro-biphenyl"},
    {"assembly_bromo_chloro_bipyridinyl", "Clc1ccc(-c2ccc(Br)cn2)nc1", "5-Bromo-5'-chloro-[2,2']bipyridinyl", "5-Bromo-5'-chloro-2,2'-bipyridinyl"},
    {"assembly_chloro_methyl_terphenyl", "Clc1cccc(C)c1-c1ccccc1-c1ccccc1", "2-Chloro-6-methyl-[1,1';2',1'']terphenyl", "2-Chloro-6-methyl-1,1';2',1''-terphenyl"},
    {"assembly_chloro_methyl_biphenylcarboxylic", "Clc1cccc(C)c1-c1ccccc1C(=O)O", "2'-Chloro-6'-methyl-biphenyl-2-carboxylic acid", "2'-Chloro-6'-methyl-biphenyl-2-carboxylic acid"},
    {"assembly_chloro_methyl_biphenylyl_acetic_acid", "OC(=O)Cc1ccc(cc1)-c1c(Cl)cccc1C", "(2'-Chloro-6'-methyl-biphenyl-4-yl)-acetic acid", "(2'-Chloro-6'-methyl-biphenyl-4-yl)-acetic acid"},
    {"assembly_bromo_chloro_biphenyldiol", "Oc1ccc(-c2ccc(O)c(Cl)c2)cc1Br", "3-Bromo-3'-chloro-biphenyl-4,4'-diol", "3-Bromo-3'-chloro-biphenyl-4,4'-diol"},
    // Then the descriptors: R at the lowest locant.
    {"assembly_dimethyl_bicyclohexyl_stereo", "C[C@@H]1CCCC[C@@H]1[C@@H]1CCCC[C@H]1C", "(1R,2R,1'S,2'R)-2,2'-Dimethyl-bicyclohexyl", "(1R,2R,1'S,2'R)-2,2'-Dimethyl-bicyclohexyl"},
    {"assembly_meso_bidioxolanyl", "C1OC[C@@H]([C@H]2COCO2)O1", "(4R,4'S)-[4,4']Bi[[1,3]dioxolanyl]", "(4R,4'S)-4,4'-Bi[1,3-dioxolanyl]"},
    // Dictionary members, drawn in orders that once gave the other names:
    // the other member first or a member read the other way round, as the
    // prefix cited first (unprimed before primed) or the descriptors decide.
    {"assembly_bromo_chloro_binaphthalenyl", "Clc1ccc2ccccc2c1-c1c(Br)ccc2ccccc12", "2-Bromo-2'-chloro-[1,1']binaphthalenyl", "2-Bromo-2'-chloro-[1,1']binaphthalenyl"},
    {"assembly_bromo_chloro_binaphthalenyldiol", "Oc1ccc2cc(Cl)ccc2c1-c1c(O)ccc2cc(Br)ccc12", "6-Bromo-6'-chloro-[1,1']binaphthalenyl-2,2'-diol", "6-Bromo-6'-chloro-[1,1']binaphthalenyl-2,2'-diol"},
    {"assembly_bromo_chloro_bianthracenyl", "c12c(-c3c4ccccc4cc4ccccc43)c3c(Br)cccc3cc1cccc2Cl", "1-Bromo-8-chloro-[9,9']bianthracenyl", "1-Bromo-8-chloro-[9,9']bianthracenyl"},
    {"assembly_dibromo_dichloro_bianthracenyl", "Brc1cccc2cc3cccc(Cl)c3c(-c3c4c(Br)cccc4cc4cccc(Cl)c34)c12", "1,1'-Dibromo-8,8'-dichloro-[9,9']bianthracenyl", "1,1'-Dibromo-8,8'-dichloro-[9,9']bianthracenyl"},
    {"assembly_bromo_chloro_bianthracenylyl_acetic_acid", "c12ccccc1c(-c1c3c(Br)cccc3cc3cccc(Cl)c31)c1ccccc1c2CC(=O)O", "(1'-Bromo-8'-chloro-[9,9']bianthracenyl-10-yl)-acetic acid", "(1'-Bromo-8'-chloro-[9,9']bianthracenyl-10-yl)-acetic acid"},
    {"assembly_bromo_chloro_ternaphthalene", "Clc1ccc2ccccc2c1-c1ccc(-c2c(Br)ccc3ccccc23)c2ccccc12", "2-Bromo-2''-chloro-[1,1';4',1'']ternaphthalene", "2-Bromo-2''-chloro-[1,1';4',1'']ternaphthalene"},
    {"assembly_bromo_chloro_biquinolinyl", "Clc1ccc2nc(-c3ccc4cc(Br)ccc4n3)ccc2c1", "6-Bromo-6'-chloro-[2,2']biquinolinyl", "6-Bromo-6'-chloro-[2,2']biquinolinyl"},
    {"assembly_bromo_chloro_biindenyl", "Clc1ccc2c(c1)CC(C1=Cc3ccc(Br)cc3C1)=C2", "6-Bromo-6'-chloro-1#H!,1'#H!-[2,2']biindenyl", "6-Bromo-6'-chloro-1#H!,1'#H!-[2,2']biindenyl"},
    {"assembly_meso_octahydro_binaphthalenyl", "C1c2ccccc2CC[C@@H]1[C@H]1Cc2ccccc2CC1", "(2R,2'S)-1,2,3,4,1',2',3',4'-Octahydro-[2,2']binaphthalenyl", "(2R,2'S)-1,2,3,4,1',2',3',4'-Octahydro-[2,2']binaphthalenyl"},
    {"assembly_diphenic_acid", "OC(=O)c1ccccc1-c1ccccc1C(=O)O", "Biphenyl-2,2'-dicarboxylic acid", "Biphenyl-2,2'-dicarboxylic acid"},
    {"assembly_methylbiphenylcarboxylic", "Cc1ccc(cc1)-c1ccccc1C(=O)O", "4'-Methyl-biphenyl-2-carboxylic acid", "4'-Methyl-biphenyl-2-carboxylic acid"},
    {"assembly_o_terphenyl", "c1ccc(cc1)-c1ccccc1-c1ccccc1", "[1,1';2',1'']Terphenyl", "1,1';2',1''-Terphenyl"},
    {"assembly_m_terphenyl", "c1ccc(cc1)-c1cccc(c1)-c1ccccc1", "[1,1';3',1'']Terphenyl", "1,1';3',1''-Terphenyl"},
    {"assembly_p_terphenyl", "c1ccc(cc1)-c1ccc(cc1)-c1ccccc1", "[1,1';4',1'']Terphenyl", "1,1';4',1''-Terphenyl"},
    {"assembly_methylterphenyl", "Cc1ccccc1-c1ccc(cc1)-c1ccccc1", "2-Methyl-[1,1';4',1'']terphenyl", "2-Methyl-1,1';4',1''-terphenyl"},
    {"assembly_quaterphenyl", "c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccccc1", "[1,1';4',1'';4'',1''']Quaterphenyl", "1,1';4',1'';4'',1'''-Quaterphenyl"},
    {"assembly_bipyridine_22", "c1ccc(nc1)-c1ccccn1", "[2,2']Bipyridinyl", "2,2'-Bipyridinyl"},
    {"assembly_bipyridine_44", "c1cc(ccn1)-c1ccncc1", "[4,4']Bipyridinyl", "4,4'-Bipyridinyl"},
    {"assembly_bithiophene", "c1csc(c1)-c1cccs1", "[2,2']Bithiophenyl", "2,2'-Bithiophenyl"},
    {"assembly_terthiophene", "c1csc(c1)-c1ccc(s1)-c1cccs1", "[2,2';5',2'']Terthiophene", "2,2';5',2''-Terthiophene"},
    {"assembly_bicyclohexyl", "C1CCC(CC1)C1CCCCC1", "Bicyclohexyl", "Bicyclohexyl"},
    {"assembly_bicyclopropyl", "C1CC1C1CC1", "Bicyclopropyl", "Bicyclopropyl"},
    {"assembly_tercyclohexane", "C1CCC(CC1)C1CCCCC1C1CCCCC1", "[1,1';2',1'']Tercyclohexane", "1,1';2',1''-Tercyclohexane"},
    {"assembly_biphenylyl_acetamide", "CC(=O)Nc1ccc(cc1)-c1ccccc1", "#N!-Biphenyl-4-yl-acetamide", "#N!-Biphenyl-4-yl-acetamide"},
    {"assembly_felbinac", "OC(=O)Cc1ccc(cc1)-c1ccccc1", "Biphenyl-4-yl-acetic acid", "Biphenyl-4-yl-acetic acid"},
    {"assembly_flurbiprofen", "C[C@H](C(=O)O)c1ccc(c(F)c1)-c1ccccc1", "(S)-2-(2-Fluoro-biphenyl-4-yl)-propionic acid", "(S)-2-(2-Fluoro-biphenyl-4-yl)-propionic acid"},
    {"assembly_biphenylylethanol", "C[C@H](O)c1ccc(cc1)-c1ccccc1", "(S)-1-Biphenyl-4-yl-ethanol", "(S)-1-Biphenyl-4-yl-ethanol"},
    {"assembly_bipyridinylmethanol", "OCc1cccc(n1)-c1ccccn1", "[2,2']Bipyridinyl-6-yl-methanol", "2,2'-Bipyridinyl-6-yl-methanol"},
    {"assembly_hexahydrobipyridine", "C1CC(CCN1)c1ccncc1", "1,2,3,4,5,6-Hexahydro-[4,4']bipyridinyl", "1,2,3,4,5,6-Hexahydro-4,4'-bipyridinyl"},
    {"assembly_tetrahydrobipyran", "C1CC=COC1C1CCC=CO1", "3,4,3',4'-Tetrahydro-2#H!,2'#H!-[2,2']bipyranyl", "3,4,3',4'-Tetrahydro-2#H!,2'#H!-2,2'-bipyranyl"},
    {"assembly_bipyrrole", "c1cc[nH]c1-c1ccc[nH]1", "1#H!,1'#H!-[2,2']Bipyrrolyl", "1#H!,1'#H!-2,2'-Bipyrrolyl"},
    {"assembly_octahydrobifuran", "C1CCOC1C1CCCO1", "Octahydro-[2,2']bifuranyl", "Octahydro-2,2'-bifuranyl"},
    {"assembly_bipiperidine_14", "C1CCN(CC1)C1CCNCC1", "[1,4']Bipiperidinyl", "1,4'-Bipiperidinyl"},
    {"assembly_methylbipyridinium", "C[n+]1ccc(cc1)-c1ccncc1.[I-]", "1-Methyl-[4,4']bipyridinyl-1-ium; iodide", "1-Methyl-4,4'-bipyridinyl-1-ium; iodide"},
    // An assembly ylidene substituent: the drawn E double bond in both names.
    {"assembly_tercyclohexylidene_acetic", "OC(=O)/C=C1\\CCCC(C1)C1CCC(CC1)C1CCCCC1",
     "[1,1';4',1'']Tercyclohexan-(3E)-ylidene-acetic acid", "1,1';4',1''-Tercyclohexan-(3E)-ylidene-acetic acid"},
    // Unsaturated carbocycle assemblies: the ene locants of the chosen
    // direction, those of the second member primed.  OPSIN reads no ene
    // ending on an assembly name, so these names do not parse; the structures
    // were checked through the equivalent names bi(cyclohex-1-en-1-yl),
    // 4-cyclohexylcyclohexene and 3-(cyclohex-3-en-1-yl)cyclohexene.  A
    // ring-closing double bond takes the compound locant 1(6), primed 1'(6')
    // in the second member (the quinone's oxo groups number first).
    {"assembly_bicyclohexyldiene", "C1CCC(=CC1)C1=CCCCC1", "Bicyclohexyl-1,1'-diene", "Bicyclohexyl-1,1'-diene"},
    {"assembly_bicyclohexylene_3", "C1CCC(CC1)C1CC=CCC1", "Bicyclohexyl-3-ene", "Bicyclohexyl-3-ene"},
    {"assembly_bicyclohexyldiene_23", "C1=CC(CCC1)C1CCC=CC1", "Bicyclohexyl-2,3'-diene", "Bicyclohexyl-2,3'-diene"},
    {"assembly_bibenzoquinone", "O=C1C=CC(=O)C(=C1)C1=CC(=O)C=CC1=O",
     "Bicyclohexyl-1(6),3,1'(6'),3'-tetraene-2,5,2',5'-tetraone", "Bicyclohexyl-1(6),3,1'(6'),3'-tetraene-2,5,2',5'-tetraone"},
    // Assemblies of von Baeyer members (checked once the von Baeyer namer is
    // available; the names were made with it).  The adamantane stem keeps
    // its "an" (adamantanylidene); OPSIN reads only 2,2'-biadamantylidene,
    // which was checked for the structure.
    {"assembly_bibicyclooctyl", "C1CC2CCC1CC2C1CC2CCC1CC2", "[2,2']Bi[bicyclo[2.2.2]octyl]",
     "2,2'-Bi[bicyclo[2.2.2]octyl]"},
    // Assemblies of dictionary (fused) members, named by the dictionary
    // namer in its assembly mode.
    {"assembly_binaphthalenyl", "c1ccc2c(c1)cccc2-c1cccc2ccccc12", "[1,1']Binaphthalenyl", "[1,1']Binaphthalenyl"},
    {"assembly_biquinolinyl", "c1ccc2nc(ccc2c1)-c1ccc2ccccc2n1", "[2,2']Biquinolinyl", "[2,2']Biquinolinyl"},
    {"assembly_biadamantylidene", "C1C2CC3CC1CC(C2)C3=C1C2CC3CC(C2)CC1C3", "[2,2']Biadamantanylidene",
     "2,2'-Biadamantanylidene"},
    // Fused ring systems: dictionary names and generated ortho-fused
    // bicycles, with hydro prefixes, indicated hydrogen (#H!), replacement
    // names on a carbon analogue (thia-aza-indene), substituent forms
    // (naphthalen-1-yl: the locant 1 is written too, indol-1-yl) and
    // charged ring atoms.  Chroman is the retained hydro form of chromene
    // (its CAS name keeps the hydro prefixes of 1-benzopyran).  A ring
    // ketone of a parent that needs indicated hydrogen of its own carries it
    // (2H-chromen-2-one, 9H-xanthen-9-one, 2H-pyran-2-one); one that takes
    // the place of a double bond does not (naphthoquinone), and a saturated
    // atom elsewhere holds it instead (1H-quinolin-2-one, 10H-anthracen-9-one).
    {"fused_azulene", "C1=CC2=CC=CC=CC2=C1", "Azulene", "Azulene"},
    {"fused_indene", "C1=Cc2ccccc2C1", "1#H!-Indene", "1#H!-Indene"},
    {"fused_indene_2h", "C1C=C2C=CC=CC2=C1", "2#H!-Indene", "2#H!-Indene"},
    {"fused_tetralin", "C1CCc2ccccc2C1", "1,2,3,4-Tetrahydro-naphthalene", "1,2,3,4-Tetrahydro-naphthalene"},
    {"fused_decalin", "C1CCC2CCCCC2C1", "Decahydro-naphthalene", "Decahydro-naphthalene"},
    {"fused_indan", "C1Cc2ccccc2C1", "Indan", "Indan"},
    {"fused_indole", "c1ccc2[nH]ccc2c1", "1#H!-Indole", "1#H!-Indole"},
    {"fused_indoline", "C1Cc2ccccc2N1", "2,3-Dihydro-1#H!-indole", "2,3-Dihydro-1#H!-indole"},
    {"fused_isoindole", "c1ccc2c[nH]cc2c1", "2#H!-Isoindole", "2#H!-Isoindole"},
    {"fused_indolizine", "c1ccn2cccc2c1", "Indolizine", "Indolizine"},
    {"fused_benzofuran", "c1ccc2occc2c1", "Benzofuran", "Benzofuran"},
    {"fused_dihydrobenzofuran", "C1Cc2ccccc2O1", "2,3-Dihydro-benzofuran", "2,3-Dihydro-benzofuran"},
    {"fused_benzothiophene", "c1ccc2sccc2c1", "1-Benzothiophene", "Benzo[b]thiophene"},
    {"fused_benzimidazole", "c1ccc2[nH]cnc2c1", "1#H!-Benzimidazole", "1#H!-Benzimidazole"},
    {"fused_indazole", "c1ccc2[nH]ncc2c1", "1#H!-Indazole", "1#H!-Indazole"},
    {"fused_benzoxazole", "c1ccc2ocnc2c1", "Benzoxazole", "Benzoxazole"},
    {"fused_benzothiazole", "c1ccc2scnc2c1", "Benzothiazole", "Benzothiazole"},
    {"fused_benzodioxole", "c1ccc2c(c1)OCO2", "1,3-Benzodioxole", "1,3-Benzodioxole"},
    {"fused_purine_9h", "c1ncc2nc[nH]c2n1", "9#H!-Purine", "9#H!-Purine"},
    {"fused_purine_7h", "c1ncc2[nH]cnc2n1", "7#H!-Purine", "7#H!-Purine"},
    {"fused_quinoline", "c1ccc2ncccc2c1", "Quinoline", "Quinoline"},
    {"fused_isoquinoline", "c1ccc2cnccc2c1", "Isoquinoline", "Isoquinoline"},
    {"fused_tetrahydroquinoline", "C1CNc2ccccc2C1", "1,2,3,4-Tetrahydro-quinoline", "1,2,3,4-Tetrahydro-quinoline"},
    {"fused_quinazoline", "c1ccc2ncncc2c1", "Quinazoline", "Quinazoline"},
    {"fused_quinoxaline", "c1ccc2nccnc2c1", "Quinoxaline", "Quinoxaline"},
    {"fused_cinnoline", "c1ccc2nnccc2c1", "Cinnoline", "Cinnoline"},
    {"fused_phthalazine", "c1ccc2cnncc2c1", "Phthalazine", "Phthalazine"},
    {"fused_naphthyridine_15", "c1cnc2cccnc2c1", "1,5-Naphthyridine", "1,5-Naphthyridine"},
    {"fused_naphthyridine_18", "c1cnc2ncccc2c1", "1,8-Naphthyridine", "1,8-Naphthyridine"},
    {"fused_naphthyridine_17", "c1cnc2cnccc2c1", "1,7-Naphthyridine", "1,7-Naphthyridine"},
    {"fused_pteridine_like", "c1cnc2nccnc2n1", "Pyrazino[2,3-b]pyrazine", "Pyrazino[2,3-b]pyrazine"},
    // No record: replacement prefixes on naphthalene's record.
    {"fused_tetraazanaphthalene", "c1cc2nnccc2nn1", "1,2,5,6-Tetraaza-naphthalene", "1,2,5,6-Tetraaza-naphthalene"},
    {"fused_pteridine", "c1cnc2ncncc2n1", "Pteridine", "Pteridine"},
    // A ring nitrogen at a fusion position with four bonds: "ium", not
    // "ylium" (which a reader takes for a hydride lost from a carbon).
    {"fused_quinolizinium", "c1ccc2cccc[n+]2c1", "Quinolizinium", "Quinolizinium"},
    {"fused_methylquinolizinium", "Cc1ccc2cccc[n+]2c1", "3-Methyl-quinolizinium", "3-Methyl-quinolizinium"},
    {"fused_chromene", "C1=Cc2ccccc2OC1", "2#H!-Chromene", "2#H!-1-Benzopyran"},
    {"fused_chroman", "C1CCc2ccccc2O1", "Chroman", "3,4-Dihydro-2#H!-1-benzopyran"},
    {"fused_coumarin", "O=c1ccc2ccccc2o1", "2#H!-Chromen-2-one", "2#H!-1-Benzopyran-2-one"},
    {"fused_chromone", "O=c1ccoc2ccccc12", "4#H!-Chromen-4-one", "4#H!-1-Benzopyran-4-one"},
    {"fused_thiochromone_thione", "S=c1ccoc2ccccc12", "4#H!-Chromene-4-thione", "4#H!-1-Benzopyran-4-thione"},
    {"fused_xanthone", "O=C1c2ccccc2Oc2ccccc21", "9#H!-Xanthen-9-one", "9#H!-Xanthen-9-one"},
    {"fused_fluorenone", "O=C1c2ccccc2-c2ccccc21", "9#H!-Fluoren-9-one", "9#H!-Fluoren-9-one"},
    {"fused_anthrone", "O=C1c2ccccc2Cc2ccccc21", "10#H!-Anthracen-9-one", "10#H!-Anthracen-9-one"},
    {"fused_naphthoquinone", "O=C1C=CC(=O)c2ccccc21", "[1,4]Naphthoquinone", "[1,4]Naphthoquinone"},
    {"fused_quinolin_2_one", "O=c1ccc2ccccc2[nH]1", "1#H!-Quinolin-2-one", "1#H!-Quinolin-2-one"},
    {"pyran_2_one", "O=c1cccco1", "2#H!-Pyran-2-one", "2#H!-Pyran-2-one"},
    {"pyran_4_one", "O=c1ccocc1", "4#H!-Pyran-4-one", "4#H!-Pyran-4-one"},
    {"pyranone_hydroxy", "Cc1cc(=O)c(O)co1", "5-Hydroxy-2-methyl-4#H!-pyran-4-one", "5-Hydroxy-2-methyl-4#H!-pyran-4-one"},
    // The saturated ring atom of this furanone holds the hydrogen (a
    // hydrogen the ring bonds imply, so not written); the ketone carbon never
    // takes it instead (no 3H-).
    {"furanone_saturated", "CC1OC(O)=C(O)C1=O", "4,5-Dihydroxy-2-methyl-furan-3-one",
     "4,5-Dihydroxy-2-methyl-furan-3-one"},
    {"dithiole_thione", "COc1ccc(-c2cc(=S)ss2)cc1", "5-(4-Methoxy-phenyl)-3#H!-[1,2]dithiole-3-thione",
     "5-(4-Methoxy-phenyl)-3#H!-1,2-dithiole-3-thione"},
    {"fused_anthracene", "c1ccc2cc3ccccc3cc2c1", "Anthracene", "Anthracene"},
    {"fused_phenanthrene", "c1ccc2c(c1)ccc1ccccc12", "Phenanthrene", "Phenanthrene"},
    {"fused_dihydroanthracene", "C1c2ccccc2Cc2ccccc12", "9,10-Dihydro-anthracene", "9,10-Dihydro-anthracene"},
    {"fused_anthraquinone", "O=C1c2ccccc2C(=O)c2ccccc12", "Anthraquinone", "Anthraquinone"},
    {"fused_fluorene", "c1ccc2c(c1)Cc1ccccc1-2", "9#H!-Fluorene", "9#H!-Fluorene"},
    {"fused_carbazole", "c1ccc2c(c1)[nH]c1ccccc12", "9#H!-Carbazole", "9#H!-Carbazole"},
    {"fused_acridine", "c1ccc2nc3ccccc3cc2c1", "Acridine", "Acridine"},
    {"fused_dibenzofuran", "c1ccc2c(c1)oc1ccccc12", "Dibenzofuran", "Dibenzofuran"},
    {"fused_xanthene", "c1ccc2c(c1)Cc1ccccc1O2", "9#H!-Xanthene", "9#H!-Xanthene"},
    {"fused_phenothiazine", "c1ccc2c(c1)Nc1ccccc1S2", "10#H!-Phenothiazine", "10#H!-Phenothiazine"},
    {"fused_phenoxazine", "c1ccc2c(c1)Nc1ccccc1O2", "10#H!-Phenoxazine", "10#H!-Phenoxazine"},
    {"fused_phenazine", "c1ccc2nc3ccccc3nc2c1", "Phenazine", "Phenazine"},
    {"fused_steroid_perhydro", "C1CC2CCC3C(CCC4CCCCC43)C2C1", "Hexadecahydro-cyclopenta[a]phenanthrene",
     "Hexadecahydro-cyclopenta[a]phenanthrene"},
    {"fused_estradiol", "C[C@]12CC[C@H]3[C@@H](CCc4cc(O)ccc43)[C@@H]1CC[C@@H]2O", "(8R,9S,13S,14S,17S)-13-Methyl-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthrene-3,17-diol",
     "(8R,9S,13S,14S,17S)-13-Methyl-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthrene-3,17-diol"},
    {"fused_benzocycloheptene", "c1ccc2c(c1)C=CC=CC2", "5#H!-Benzocycloheptene", "5#H!-Benzocycloheptene"},
    {"fused_thienopyridine", "c1cnc2sccc2c1", "Thieno[2,3-b]pyridine", "Thieno[2,3-b]pyridine"},
    // No record: named from indene by replacement.
    {"fused_selenophenopyridine", "c1cnc2[se]ccc2c1", "1-Selena-7-aza-indene", "1-Selena-7-aza-indene"},
    // Fusion names of the dictionary; the CAS form where it differs.
    {"fused_imidazopyridine", "c1ccn2ccnc2c1", "Imidazo[1,2-a]pyridine", "Imidazo[1,2-a]pyridine"},
    {"fused_triazolopyridine", "c1ccn2cnnc2c1", "[1,2,4]Triazolo[4,3-a]pyridine", "1,2,4-Triazolo[4,3-a]pyridine"},
    {"fused_pyrrolopyrimidine", "c1ncc2cc[nH]c2n1", "7#H!-Pyrrolo[2,3-d]pyrimidine", "7#H!-Pyrrolo[2,3-d]pyrimidine"},
    {"fused_benzanthracene", "c1ccc2cc3c(ccc4ccccc43)cc2c1", "Benzo[a]anthracene", "Benz[a]anthracene"},
    {"fused_dihydrobenzodioxine", "c1ccc2c(c1)OCCO2", "2,3-Dihydro-1,4-benzodioxine", "2,3-Dihydro-1,4-benzodioxin"},
    {"fused_diazepam_core", "O=C1CN=C(c2ccccc2)c2cc(Cl)ccc2N1", "7-Chloro-5-phenyl-1,3-dihydro-1,4-benzodiazepin-2-one",
     "7-Chloro-5-phenyl-1,3-dihydro-1,4-benzodiazepin-2-one"},
    {"fused_gamma_carboline", "c1ccc2c(c1)[nH]c1ccncc12", "5#H!-Pyrido[4,3-b]indole", "5#H!-Pyrido[4,3-b]indole"},
    {"fused_naphthalen_2_ol", "Oc1ccc2ccccc2c1", "Naphthalen-2-ol", "Naphthalen-2-ol"},
    {"fused_naphthylamine", "Nc1cccc2ccccc12", "Naphthalen-1-ylamine", "Naphthalen-1-ylamine"},
    {"fused_quinolin_8_ol", "Oc1cccc2cccnc12", "Quinolin-8-ol", "Quinolin-8-ol"},
    {"fused_chloroquinazoline", "Clc1ncnc2ccccc12", "4-Chloro-quinazoline", "4-Chloro-quinazoline"},
    {"fused_methylindolecarbaldehyde", "Cn1cc(C=O)c2ccccc21", "1-Methyl-1#H!-indole-3-carbaldehyde",
     "1-Methyl-1#H!-indole-3-carbaldehyde"},
    {"fused_phenylbenzimidazole", "c1ccc(-c2nc3ccccc3[nH]2)cc1", "2-Phenyl-1#H!-benzimidazole",
     "2-Phenyl-1#H!-benzimidazole"},
    {"fused_naphthalen_1_ylmethanol", "OCc1cccc2ccccc12", "Naphthalen-1-yl-methanol", "Naphthalen-1-yl-methanol"},
    {"fused_naphthalen_2_ylmethanol", "OCc1ccc2ccccc2c1", "Naphthalen-2-yl-methanol", "Naphthalen-2-yl-methanol"},
    {"fused_quinolin_2_ylmethanol", "OCc1ccc2ccccc2n1", "Quinolin-2-yl-methanol", "Quinolin-2-yl-methanol"},
    {"fused_indol_3_ylmethanol", "OCc1c[nH]c2ccccc12", "(1#H!-Indol-3-yl)-methanol", "(1#H!-Indol-3-yl)-methanol"},
    {"fused_tetrahydronaphthylmethanol", "OCC1CCCc2ccccc21", "(1,2,3,4-Tetrahydro-naphthalen-1-yl)-methanol",
     "(1,2,3,4-Tetrahydro-naphthalen-1-yl)-methanol"},
    {"fused_indanylmethanol", "OCc1ccc2c(c1)CCC2", "Indan-5-yl-methanol", "Indan-5-yl-methanol"},
    {"fused_octahydronaphthylmethanol", "OCC12CCCCC1CCCC2", "(Octahydro-naphthalen-4a-yl)-methanol",
     "(Octahydro-naphthalen-4a-yl)-methanol"},
    {"fused_methylquinolinium", "C[n+]1cccc2ccccc21", "1-Methyl-quinolinium", "1-Methyl-quinolinium"},
    {"fused_quinoline_oxide", "[O-][n+]1cccc2ccccc21", "Quinoline 1-oxide", "Quinoline 1-oxide"},
    {"fused_quinoline_hcl", "c1ccc2ncccc2c1.Cl", "Quinoline; hydrochloride", "Quinoline; hydrochloride"},
    {"fused_quinolinium_chloride", "c1ccc2ccccc2[nH+]1.[Cl-]", "Quinolinium; chloride", "Quinolinium; chloride"},
    {"fused_quinolinone", "O=c1ccc2ccccc2[nH]1", "1#H!-Quinolin-2-one", "1#H!-Quinolin-2-one"},
    {"fused_adenine", "Nc1ncnc2[nH]cnc12", "9#H!-Purin-6-ylamine", "9#H!-Purin-6-ylamine"},
    {"fused_indol_1_ylmethanol", "OCn1ccc2ccccc21", "Indol-1-yl-methanol", "Indol-1-yl-methanol"},
    {"fused_naphthoic_acid", "O=C(O)c1cccc2ccccc12", "Naphthalene-1-carboxylic acid",
     "Naphthalene-1-carboxylic acid"},
    {"fused_chrysene", "c1ccc2c(c1)ccc1c3ccccc3ccc21", "Chrysene", "Chrysene"},
    // A bridged fused name whose bridge vowel is read from the bonds.
    {"fused_methanonaphthalene", "C1=CC2CC1c1ccccc12", "1,4-Dihydro-1,4-methanonaphthalene",
     "1,4-Dihydro-1,4-methanonaphthalene"},
    {"fused_methanonaphthalenol", "OC1C2CCC1c1ccccc21", "1,2,3,4-Tetrahydro-1,4-methanonaphthalen-9-ol",
     "1,2,3,4-Tetrahydro-1,4-methanonaphthalen-9-ol"},
    // The numbering among the dictionary's equivalent ones: lowest locants
    // for the substituents, then the first cited prefix (bromo before chloro).
    {"fused_bromochloronaphthalene", "Clc1cccc2c(Br)cccc12",
     "1-Bromo-5-chloro-naphthalene",
     "1-Bromo-5-chloro-naphthalene"},
    {"fused_dimethylnaphthalene_27", "Cc1ccc2ccc(C)cc2c1", "2,7-Dimethyl-naphthalene", "2,7-Dimethyl-naphthalene"},
    {"fused_tetrahydronaphthalen_1_ol", "C1CCc2c(C1)cccc2O",
     "5,6,7,8-Tetrahydro-naphthalen-1-ol",
     "5,6,7,8-Tetrahydro-naphthalen-1-ol"},
    {"fused_chloromethylnaphthalene_18", "Cc1cccc2cccc(Cl)c12",
     "1-Chloro-8-methyl-naphthalene",
     "1-Chloro-8-methyl-naphthalene"},
    {"fused_naproxen_skeleton", "COc1ccc2cc(C(C)C(=O)O)ccc2c1",
     "2-(6-Methoxy-naphthalen-2-yl)-propionic acid",
     "2-(6-Methoxy-naphthalen-2-yl)-propionic acid"},
    {"fused_dibromocarbazole", "Brc1ccc2[nH]c3ccc(Br)cc3c2c1",
     "3,6-Dibromo-9#H!-carbazole",
     "3,6-Dibromo-9#H!-carbazole"},
    // Templates: the spiro-joined monocycle is named by its own namer and
    // put between the marks of the dictionary name; its locants come
    // unprimed, the indene part keeps the dictionary's primed ones, and the
    // hydro prefixes of a hetero monocycle part merge with the record's.
    {"fused_spiro_cyclohexane_indene", "C1CCC2(CC1)C=Cc1ccccc12",
     "Spiro[cyclohexane-1,1'-indene]",
     "Spiro[cyclohexane-1,1'-indene]"},
    {"fused_spiro_cyclohexane_indane", "C1CCC2(CC1)CCc1ccccc12",
     "2',3'-Dihydro-spiro[cyclohexane-1,1'-indene]",
     "2',3'-Dihydro-spiro[cyclohexane-1,1'-indene]"},
    {"fused_spiro_indenylmethanol", "OCc1ccc2c(c1)C=CC21CCCCC1",
     "Spiro[cyclohexane-1,1'-indene]-5'-yl-methanol",
     "Spiro[cyclohexane-1,1'-indene]-5'-yl-methanol"},
    {"fused_spiro_chlorocyclohexane", "ClC1CCC2(CC1)C=Cc1ccccc12",
     "4-Chloro-spiro[cyclohexane-1,1'-indene]",
     "4-Chloro-spiro[cyclohexane-1,1'-indene]"},
    {"fused_spiro_piperidine_indane", "C1CNCCC12CCc1ccccc12",
     "2',3'-Dihydro-spiro[piperidine-4,1'-indene]",
     "2',3'-Dihydro-spiro[piperidine-4,1'-indene]"},
    {"fused_spiro_pyridine_indene", "C1=CN=CCC12C=Cc1ccccc12",
     "3#H!-Spiro[pyridine-4,1'-indene]",
     "3#H!-Spiro[pyridine-4,1'-indene]"},
    // Oximes and O-substituted hydroxylamines named as prefixes keep what
    // sits on the oxygen (methoxyimino, methoxyamino).
    {"oxime_methoxyimino_propionic", "CO/N=C(/C)C(=O)O", "2-((Z)-Methoxyimino)-propionic acid",
     "2-((Z)-Methoxyimino)-propionic acid"},
    {"oxime_aminothiazolyl_methoxyimino_acetic", "CO/N=C(/c1csc(N)n1)C(=O)O",
     "(2-Amino-thiazol-4-yl)-((Z)-methoxyimino)-acetic acid",
     "(2-Amino-thiazol-4-yl)-((Z)-methoxyimino)-acetic acid"},
    {"oxime_benzyloxyimino_butyric", "CC/C(=N\\OCc1ccccc1)C(=O)O", "2-((E)-Benzyloxyimino)-butyric acid",
     "2-((E)-Benzyloxyimino)-butyric acid"},
    {"oxime_ethoxyimino_cyclohexanecarboxylic", "CCO/N=C1\\CCCCC1C(=O)O",
     "2-((E)-Ethoxyimino)-cyclohexanecarboxylic acid",
     "2-((E)-Ethoxyimino)-cyclohexanecarboxylic acid"},
    {"hydroxylamine_methoxyamino_benzoic", "CONc1ccccc1C(=O)O", "2-Methoxyamino-benzoic acid",
     "2-Methoxyamino-benzoic acid"},
    {"hydroxylamine_ethoxy_methyl_amino_propionic", "CCON(C)CCC(=O)O", "3-(Ethoxy-methyl-amino)-propionic acid",
     "3-(Ethoxy-methyl-amino)-propionic acid"},
    // Sulfamic acid esters: each alcohol part is an ester part, the nitrogen
    // keeps only its own substituents.
    {"sulfamate_cyclohexylmethyl", "NS(=O)(=O)OCC1CCCCC1", "Sulfamic acid cyclohexylmethyl ester",
     "Sulfamic acid cyclohexylmethyl ester"},
    {"sulfamate_phenyl", "NS(=O)(=O)Oc1ccccc1", "Sulfamic acid phenyl ester", "Sulfamic acid phenyl ester"},
    // Below a senior group the ester hangs on its oxygen: sulfamoyloxy, not
    // sulfoamino (the nitrogen-bonded acid).
    {"sulfamate_prefix_acetic", "NS(=O)(=O)OCC(=O)O", "Sulfamoyloxy-acetic acid", "Sulfamoyloxy-acetic acid"},
    {"sulfamate_prefix_benzoic", "NS(=O)(=O)OC1=CC=C(C=C1)C(=O)O", "4-Sulfamoyloxy-benzoic acid",
     "4-Sulfamoyloxy-benzoic acid"},
    {"sulfamate_prefix_dimethyl", "CN(C)S(=O)(=O)OCC(=O)O", "Dimethylsulfamoyloxy-acetic acid",
     "Dimethylsulfamoyloxy-acetic acid"},
    // Entered at the nitrogen, the ester keeps its alcohol part.
    {"sulfamate_prefix_at_nitrogen", "CCOS(=O)(=O)NCC(=O)O", "Ethoxysulfonylamino-acetic acid",
     "Ethoxysulfonylamino-acetic acid"},
    {"sulfamate_dimethyl_ethyl", "CN(C)S(=O)(=O)OCC", "Dimethyl-sulfamic acid ethyl ester",
     "Dimethyl-sulfamic acid ethyl ester"},
    {"sulfamate_methyl_cyclohexylmethyl", "CNS(=O)(=O)OCC1CCCCC1", "Methyl-sulfamic acid cyclohexylmethyl ester",
     "Methyl-sulfamic acid cyclohexylmethyl ester"},
    {"sulfamate_topiramate", "CC1(C)OC2COC3(COS(N)(=O)=O)OC(C)(C)OC3C2O1",
     "Sulfamic acid 2,2,7,7-tetramethyl-tetrahydro-bis[1,3]dioxolo[4,5-b:4',5'-d]pyran-3a-ylmethyl ester",
     "Sulfamic acid 2,2,7,7-tetramethyl-tetrahydro-bis[1,3]dioxolo[4,5-b:4',5'-d]pyran-3a-ylmethyl ester"},
    // Stereo descriptors as drawn.  A double bond marked "either" (code 3,
    // or code 4 on a double bond) gets no Z/E, everything else stays; a lone
    // descriptor keeps its locant when the node could hold another of its
    // kind (3-chlorobutan-2-ol with one centre drawn, a diene with one
    // double bond open); a Z/E descriptor inside an acyl prefix keeps the
    // brackets around it paired.
    {"stereo_either_heptene", "CCCC=CCC", "Hept-3-ene", "Hept-3-ene"},
    {"stereo_either4_heptene", "CCCC=CCC", "Hept-3-ene", "Hept-3-ene"},
    {"stereo_either_cyclodecene", "C1CCCC=CCCCC1", "Cyclodecene", "Cyclodecene"},
    {"stereo_z_cyclodecene", "C1CCC/C=C\\CCCC1", "(Z)-Cyclodecene", "(Z)-Cyclodecene"},
    {"stereo_either_one_of_two_dienes", "C/C=C/C=CC", "(2E)-Hexa-2,4-diene", "(2E)-Hexa-2,4-diene"},
    {"stereo_either_next_to_centre", "CC=C[C@H](C)O", "(S)-Pent-3-en-2-ol", "(S)-Pent-3-en-2-ol"},
    {"stereo_drawn_pentenol", "C/C=C/[C@H](C)O", "(E)-(S)-Pent-3-en-2-ol", "(E)-(S)-Pent-3-en-2-ol"},
    {"stereo_lone_centre_3r", "C[C@@H](Cl)C(C)O", "(3R)-3-Chloro-butan-2-ol", "(3R)-3-Chloro-butan-2-ol"},
    {"stereo_lone_centre_2r", "CC(Cl)[C@@H](C)O", "(2R)-3-Chloro-butan-2-ol", "(2R)-3-Chloro-butan-2-ol"},
    {"stereo_threose_one_centre_drawn", "O=C[C@H](O)C(O)CO", "(2R)-2,3,4-Trihydroxy-butyraldehyde",
     "(2R)-2,3,4-Trihydroxy-butyraldehyde"},
    {"stereo_single_centre_butanol", "C[C@H](O)CC", "(S)-Butan-2-ol", "(S)-Butan-2-ol"},
    {"stereo_ylidene_in_acyl_prefix", "N/C=N/C(=O)c1ccc(CC(=O)O)cc1",
     "{4-[(1-Amino-meth-(E)-ylidene)-aminocarbonyl]-phenyl}-acetic acid",
     "{4-[(1-Amino-meth-(E)-ylidene)-aminocarbonyl]-phenyl}-acetic acid"},
    {"stereo_ylidene_amino_ethanone", "N/C=N/C(=O)C", "1-[(1-Amino-meth-(E)-ylidene)-amino]-ethanone",
     "1-[(1-Amino-meth-(E)-ylidene)-amino]-ethanone"},
    {"stereo_ethylidene_in_ring_prefix", "C/C=N/C(=O)c1ccc(CC(=O)O)cc1",
     "(4-Eth-(E)-ylideneaminocarbonyl-phenyl)-acetic acid", "(4-Eth-(E)-ylideneaminocarbonyl-phenyl)-acetic acid"},
    // The component named second gets its own descriptors on its own atoms.
    {"stereo_second_component_centres", "C[C@H](Cl)[C@@H](C)O.OC(=O)c1ccccc1",
     "Benzoic acid; compound with (2R,3S)-3-chloro-butan-2-ol", "Benzoic acid; compound with (2R,3S)-3-chloro-butan-2-ol"},
    {"stereo_second_component_centres_first_drawn", "OC(=O)c1ccccc1.C[C@H](Cl)[C@@H](C)O",
     "Benzoic acid; compound with (2R,3S)-3-chloro-butan-2-ol", "Benzoic acid; compound with (2R,3S)-3-chloro-butan-2-ol"},
    {"stereo_both_components", "C[C@@H](O)C(=O)O.CC[C@H](C)N",
     "(R)-2-Hydroxy-propionic acid; compound with (S)-#sec!-butylamine",
     "(R)-2-Hydroxy-propionic acid; compound with (S)-#sec!-butylamine"},
    // Group families: one row each.  A diphosphate with an ester on each
    // phosphorus cites the two esters at the phosphorus locants 1 and 3.
    {"p_diphosphate_both_ends", "COP(=O)(O)OP(=O)(O)OCC", "Diphosphoric acid 1-ethyl ester 3-methyl ester",
     "Diphosphoric acid 1-ethyl ester 3-methyl ester"},
    {"p_diphosphate_bridge_prefix", "COP(=O)(O)OP(=O)(O)OCCC(=O)O",
     "3-[Hydroxy-(hydroxy-methoxy-phosphoryloxy)-phosphoryloxy]-propionic acid",
     "3-[Hydroxy-(hydroxy-methoxy-phosphoryloxy)-phosphoryloxy]-propionic acid"},
    {"c_xanthate_ester", "CCOC(=S)SC", "Carbonodithioic acid #O!-ethyl ester #S!-methyl ester",
     "Carbonodithioic acid #O!-ethyl ester #S!-methyl ester"},
    {"c_thiocarbonate_ester", "CCOC(=O)SC", "Carbonothioic acid #O!-ethyl ester #S!-methyl ester",
     "Carbonothioic acid #O!-ethyl ester #S!-methyl ester"},
    {"c_thiocarbamate_s_ester", "CCN(CC)C(=O)SC", "Diethyl-thiocarbamic acid #S!-methyl ester",
     "Diethyl-thiocarbamic acid #S!-methyl ester"},
    // a dithiocarbamate entered at its ester sulfur is a carbamoyl prefix
    // on that sulfur, not a carboxy group on the nitrogen
    {"c_dithiocarbamoylsulfanyl", "CN(C)C(=S)SCCC(=O)O", "3-Dimethylthiocarbamoylsulfanyl-propionic acid",
     "3-Dimethylthiocarbamoylsulfanyl-propionic acid"},
    {"p_phosphoramidothioate", "COP(=O)(N)SC", "Phosphoramidothioic acid #S!-methyl ester #O!-methyl ester",
     "Phosphoramidothioic acid #S!-methyl ester #O!-methyl ester"},
    {"p_phosphoramidate_prefix", "COP(=O)(NC)OCCC(=O)O", "3-(Methoxy-methylamino-phosphoryloxy)-propionic acid",
     "3-(Methoxy-methylamino-phosphoryloxy)-propionic acid"},
    {"c_imidate_ester", "CC(=N)OC", "Acetimidic acid methyl ester", "Acetimidic acid methyl ester"},
    {"c_selenoic_se_ester", "CC(=O)[Se]C", "Selenoacetic acid #Se!-methyl ester", "Selenoacetic acid #Se!-methyl ester"},
    {"c_selenoamide_prefix", "OC(=O)CCC(=[Se])N", "3-Selenocarbamoyl-propionic acid", "3-Selenocarbamoyl-propionic acid"},
    {"c_nitrile_oxide", "c1ccccc1C#[N+][O-]", "Benzonitrile #N!-oxide", "Benzonitrile #N!-oxide"},
    {"c_n_hydroxyformamide", "ONC=O", "#N!-Hydroxy-formamide", "#N!-Hydroxy-formamide"},
    {"c_dimethylformamidine", "CN(C)C=N", "#N!,#N!-Dimethyl-formamidine", "#N!,#N!-Dimethyl-formamidine"},
    {"p_phosphonothioate", "CCOP(=S)(CC)OC1=CC(=C(C=C1Cl)Cl)Cl",
     "Ethyl-phosphonothioic acid #O!-ethyl ester #O!-(2,4,5-trichloro-phenyl) ester",
     "Ethyl-phosphonothioic acid #O!-ethyl ester #O!-(2,4,5-trichloro-phenyl) ester"},
    {"s_thiosulfate_s_ester", "NCCSS(=O)(=O)O", "Thiosulfuric acid #S!-(2-amino-ethyl) ester",
     "Thiosulfuric acid #S!-(2-amino-ethyl) ester"},
    {"n_nitroguanidine", "C(CC(C(=O)O)N)CN=C(N)N[N+](=O)[O-]", "2-Amino-5-(#N!'-nitro-guanidino)-pentanoic acid",
     "2-Amino-5-(#N!'-nitro-guanidino)-pentanoic acid"},
    {"n_cyanoguanidine", "CNC(=NC#N)NC", "#N!-Cyano-#N!',#N!''-dimethyl-guanidine",
     "#N!-Cyano-#N!',#N!''-dimethyl-guanidine"},
    // Systems of four to six rings from their records: a hetero base with a
    // two-level prefix, a bridged fusion name (methano over single bonds), a
    // peri-fused arene under its chrysene name, and a second-order prefix
    // whose CAS form elides the o of naphtho before a vowel.
    {"fused_epithio_steroid", "CC12CCC3C(C1CCC2O)CCC4C3(CC5C(C4)S5)C",
     "8a,10a-Dimethyl-hexadecahydro-cyclopenta[7,8]phenanthro[2,3-b]thiiren-1-ol",
     "8a,10a-Dimethyl-hexadecahydro-cyclopenta[7,8]phenanthro[2,3-b]thiiren-1-ol"},
    {"fused_kaurane_acid", "CC12CCCC(C1CCC34C2CCC(C3)C(=C)C4=O)(C)C(=O)O",
     "4,11b-Dimethyl-8-methylene-7-oxo-tetradecahydro-6a,9-methanocyclohepta[a]naphthalene-4-carboxylic acid",
     "4,11b-Dimethyl-8-methylene-7-oxo-tetradecahydro-6a,9-methanocyclohepta[a]naphthalene-4-carboxylic acid"},
    {"fused_dibenzo_def_p_chrysene", "C1=CC=C2C(=C1)C=C3C=CC4=C5C3=C2C6=CC=CC=C6C5=CC=C4",
     "Dibenzo[def,p]chrysene", "Dibenzo[def,p]chrysene"},
    {"fused_cevanine_chloro", "CC1CCC2C(C3CCC4C(C3CN2C1)CC5C4CC(=O)C6C5(CCC(C6)Cl)C)(C)O",
     "3-Chloro-9-hydroxy-9,12,16b-trimethyl-docosahydro-naphtho[2',1':1,2]indeno[5,4-b]quinolizin-5-one",
     "3-Chloro-9-hydroxy-9,12,16b-trimethyl-docosahydro-naphth[2',1':1,2]indeno[5,4-b]quinolizin-5-one"},
    // Element and acid-derivative families: organomercury halides as one
    // prefix, halosulfuric acid esters named whole like the haloformates.
    {"hg_chloromercurio_benzoic", "C1=CC(=CC=C1C(=O)O)[Hg]Cl", "4-Chloromercurio-benzoic acid",
     "4-Chloromercurio-benzoic acid"},
    {"s_fluorosulfate_ester", "COS(=O)(=O)F", "Fluorosulfuric acid methyl ester", "Fluorosulfuric acid methyl ester"},
    // Arsenic with its halogen or oxygen atoms on carbon is one prefix.
    {"as_arsoroso_benzene", "C1=CC=C(C=C1)[As]=O", "Arsoroso-benzene", "Arsoroso-benzene"},
    {"as_dihaloarsanyl", "C1=CC=C(C=C1)[As](F)F", "Difluoroarsanyl-benzene", "Difluoroarsanyl-benzene"},
    {"as_dichloroarsoryl", "C(=C[As](=O)(Cl)Cl)Cl", "1-Chloro-2-dichloroarsoryl-ethene",
     "1-Chloro-2-dichloroarsoryl-ethene"},
    // Carbamoyl halides: named like the carbamic acids; entered at the
    // nitrogen, the halocarbonyl part is one prefix.
    {"c_carbamoyl_chloride", "CN(C)C(=O)Cl", "Dimethyl-carbamic chloride", "Dimethyl-carbamic chloride"},
    {"c_carbamoyl_chloride_prefix", "OC(=O)CCN(C)C(=O)Cl", "3-(Chlorocarbonyl-methyl-amino)-propionic acid",
     "3-(Chlorocarbonyl-methyl-amino)-propionic acid"},
    // H-phosphonates are named whole by their esters; as a prefix the
    // ester oxygen on phosphorus is its own prefix on "phosphinoyloxy".
    {"p_h_phosphonate_diester", "CC(C)OP(=O)OC(C)C", "Phosphonic acid diisopropyl ester",
     "Phosphonic acid diisopropyl ester"},
    {"p_h_phosphonate_prefix", "CCOP(=O)OCCC(=O)O", "3-Ethoxyphosphinoyloxy-propionic acid",
     "3-Ethoxyphosphinoyloxy-propionic acid"},
    {"p_phosphorotrithioite", "CCCCSP(SCCCC)SCCCC", "Phosphorotrithious acid tributyl ester",
     "Phosphorotrithious acid tributyl ester"},
    // Phosphoramidic acid fluorides, named like the phosphoramidic acids;
    // entered at one nitrogen of a diamide, the other amino group is a
    // prefix on the phosphoryl.
    {"p_phosphorodiamidic_fluoride", "CN(C)P(=O)(N(C)C)F", "Tetramethyl-phosphorodiamidic fluoride",
     "Tetramethyl-phosphorodiamidic fluoride"},
    {"p_phosphoramidofluoridate", "COP(=O)(F)N(C)C", "Dimethyl-phosphoramidofluoridic acid monomethyl ester",
     "Dimethyl-phosphoramidofluoridic acid monomethyl ester"},
    {"p_phosphorodiamidic_fluoride_prefix", "OC(=O)CCN(C)P(=O)(F)N(C)C",
     "3-[(Dimethylamino-fluoro-phosphoryl)-methyl-amino]-propionic acid",
     "3-[(Dimethylamino-fluoro-phosphoryl)-methyl-amino]-propionic acid"},
    {"p_phosphoramidocyanidate", "CCOP(=O)(C#N)N(C)C", "Dimethyl-phosphoramidocyanidic acid monoethyl ester",
     "Dimethyl-phosphoramidocyanidic acid monoethyl ester"},
    {"p_phosphoramidocyanidate_prefix", "OC(=O)CCOP(=O)(C#N)N(C)C",
     "3-(Cyano-dimethylamino-phosphoryloxy)-propionic acid", "3-(Cyano-dimethylamino-phosphoryloxy)-propionic acid"},
    {"p_phosphonoformic_acid", "C(=O)(O)P(=O)(O)O", "Phosphonoformic acid", "Phosphonoformic acid"},
    // A phosphoryl or thiophosphoryl group on three carbon or ring nitrogen
    // atoms joins them: one is the parent, the others prefixes on the
    // phosphorus.
    {"p_thiophosphoryl_triamide", "C1CCCN(CC1)P(=S)(N2CC2)N3CC3", "1-(Bis-aziridin-1-yl-thiophosphoryl)-azepane",
     "1-(Bis-aziridin-1-yl-thiophosphoryl)-perhydro-azepine"},
    {"p_phosphine_oxide_prefix", "OC(=O)CCP(=O)(C)C", "3-(Dimethyl-phosphoryl)-propionic acid",
     "3-(Dimethyl-phosphoryl)-propionic acid"},
    // Sulfoximines and sulfondiimines: the imino groups belong to the
    // sulfur's prefix.
    {"s_sulfoximine", "CCCCS(=N)(=O)CCC(C)(C(=O)O)N", "2-Amino-4-(butane-1-sulfonimidoyl)-2-methyl-butyric acid",
     "2-Amino-4-(butane-1-sulfonimidoyl)-2-methyl-butyric acid"},
    {"s_sulfondiimine", "CS(=N)(=N)CC(CC1=CC=CC=C1)C(=O)O", "2-Benzyl-3-methanesulfonodiimidoyl-propionic acid",
     "2-Benzyl-3-methanesulfonodiimidoyl-propionic acid"},
    // Selenium pseudohalogen groups, prefix only like their sulfur analogues.
    {"se_selenocyanate_bis", "C1=CC(=CC=C1C[Se]C#N)C[Se]C#N", "1,4-Bis-selenocyanatomethyl-benzene",
     "1,4-Bis-selenocyanatomethyl-benzene"},
    {"se_isoselenocyanate", "C1=CC=C(C=C1)N=C=[Se]", "Isoselenocyanato-benzene", "Isoselenocyanato-benzene"},
    // A hydrodisulfide's HS-S- is one prefix.
    {"s_hydrodisulfide_acetic", "SSCC(=O)O", "Disulfanyl-acetic acid", "Disulfanyl-acetic acid"},
    // Hydrazine, azine and azoxy families.
    // Azines C=N-N=C are hydrazines with an ylidene group on each nitrogen
    // (the N-N bond is single); within a larger name the group is an
    // ylidene-hydrazono prefix.  An azo group between unsaturated carbons
    // is still named as an azo group.
    {"hz_azine_mixed", "CC(C)=NN=Cc1ccccc1", "#N!-Benzylidene-#N!'-isopropylidene-hydrazine",
     "#N!-Benzylidene-#N!'-isopropylidene-hydrazine"},
    {"hz_azine_cyclohexanone", "C1CCC(=NN=C2CCCCC2)CC1", "#N!,#N!'-Dicyclohexylidene-hydrazine",
     "#N!,#N!'-Dicyclohexylidene-hydrazine"},
    {"hz_azine_in_acid", "OC(=O)c1ccc(C=NN=C(C)C)cc1", "4-[(Isopropylidene-hydrazono)-methyl]-benzoic acid",
     "4-[(Isopropylidene-hydrazono)-methyl]-benzoic acid"},
    {"hz_azo_on_aryl_carbons", "CN(C)c1ccc(cc1)N=Nc1ccc(cc1)C(=O)O", "4-(4-Dimethylamino-phenylazo)-benzoic acid",
     "4-(4-Dimethylamino-phenylazo)-benzoic acid"},
    // Azoxy compounds: the diazene oxide, charge-separated or five-bonded;
    // as a prefix the azoxy group says which nitrogen carries the oxygen.
    {"hz_azoxybenzene", "c1ccccc1N=[N+]([O-])c1ccccc1", "#N!,#N!'-Diphenyl-diazene #N!-oxide",
     "#N!,#N!'-Diphenyl-diazene #N!-oxide"},
    {"hz_azoxybenzene_five_bonded", "c1ccccc1N=N(=O)c1ccccc1", "#N!,#N!'-Diphenyl-diazene #N!-oxide",
     "#N!,#N!'-Diphenyl-diazene #N!-oxide"},
    {"hz_azoxy_prefix", "OC(=O)c1ccc(cc1)N=[N+]([O-])c1ccccc1", "4-(Phenyl-#ONN!-azoxy)-benzoic acid",
     "4-(Phenyl-#ONN!-azoxy)-benzoic acid"},
    // Thiosemicarbazides and thiocarbonohydrazides, numbered like their
    // oxygen analogues (N1, N2, C3, N4, N5): the whole group is one record,
    // so no part of it is left to a thiourea and the rest unnamed.
    {"hz_thiosemicarbazide_acyl", "NC(=S)NNC(=O)c1ccccn1", "1-(Pyridine-2-carbonyl)-thiosemicarbazide",
     "1-(Pyridine-2-carbonyl)-thiosemicarbazide"},
    {"hz_thiosemicarbazide_acyl_methyl", "CNC(=S)NNC(=O)C", "1-Acetyl-4-methyl-thiosemicarbazide",
     "1-Acetyl-4-methyl-thiosemicarbazide"},
    {"hz_thiosemicarbazide_phenyl", "S=C(NNc1ccccc1)N", "1-Phenyl-thiosemicarbazide", "1-Phenyl-thiosemicarbazide"},
    {"hz_thiosemicarbazido_prefix", "OC(=O)CCNNC(=S)Nc1ccccc1", "3-(4-Phenyl-thiosemicarbazido)-propionic acid",
     "3-(4-Phenyl-thiosemicarbazido)-propionic acid"},
    {"hz_thiocarbonohydrazide", "NNC(=S)NN", "Thiocarbonohydrazide", "Thiocarbonohydrazide"},
    {"hz_thiocarbonohydrazide_diphenyl", "c1ccccc1NNC(=S)NNc1ccccc1", "1,5-Diphenyl-thiocarbonohydrazide",
     "1,5-Diphenyl-thiocarbonohydrazide"},
    // Carbazic acid esters on a hydrazone nitrogen and on the nitrogen of a
    // second ester (that ester is the N' substituent "methoxycarbonyl"),
    // dithiocarbazic acid esters; entered at a nitrogen, a thio or dithio
    // ester keeps its alcohol part ("methylsulfanylthiocarbonyl").
    {"hz_carbazate_hydrazone", "CC(C)(C)OC(=O)NN=Cc1ccccc1", "#N!'-Benzylidene-carbazic acid #tert!-butyl ester",
     "#N!'-Benzylidene-carbazic acid #tert!-butyl ester"},
    {"hz_carbazate_on_ester_nitrogen", "COC(=O)NNC(=O)OC", "#N!'-Methoxycarbonyl-carbazic acid methyl ester",
     "#N!'-Methoxycarbonyl-carbazic acid methyl ester"},
    {"hz_dithiocarbazate", "NNC(=S)SC", "Dithiocarbazic acid methyl ester", "Dithiocarbazic acid methyl ester"},
    {"hz_dithiocarbazate_hydrazone", "CSC(=S)NN=Cc1ccccc1", "#N!'-Benzylidene-dithiocarbazic acid methyl ester",
     "#N!'-Benzylidene-dithiocarbazic acid methyl ester"},
    {"hz_dithiocarbazate_prefix", "OC(=O)c1ccc(C=NNC(=S)SC)cc1",
     "4-[(Methylsulfanylthiocarbonyl-hydrazono)-methyl]-benzoic acid",
     "4-[(Methylsulfanylthiocarbonyl-hydrazono)-methyl]-benzoic acid"},
    {"hz_dithiocarbamate_prefix", "OC(=O)CNC(=S)SC", "Methylsulfanylthiocarbonylamino-acetic acid",
     "Methylsulfanylthiocarbonylamino-acetic acid"},
    {"hz_thiocarbamate_o_prefix", "OC(=O)CNC(=S)OC", "Methoxythiocarbonylamino-acetic acid",
     "Methoxythiocarbonylamino-acetic acid"},
    {"hz_thiocarbamate_s_prefix", "OC(=O)CNC(=O)SC", "Methylsulfanylcarbonylamino-acetic acid",
     "Methylsulfanylcarbonylamino-acetic acid"},
    // Groups that no record covers keep their numbered error: the seleno
    // analogue of a semicarbazide, and a diazene whose oxygen is an
    // uncharged hydroxy group on a nitrogen (not an azoxy group).
    {"hz_selenosemicarbazide_refused", "NC(=[Se])NN", "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"hz_diazenol_refused", "c1ccccc1N=NO", "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    // Ring systems reached through their records: porphine, whose
    // 21,23-dihydro form takes the retained name porphyrin (the CAS name
    // keeps 21H,23H-porphine), and the dihydro forms that become
    // acenaphthene and acephenanthrene.  The meso double bonds of the
    // porphyrin lie on its 16-membered inner ring, where the stereo answer
    // gives them Z codes; another Kekule structure of the same drawing moves
    // them, the name places none of them, and no descriptor is cited.
    {"ring_porphine", "C1=Cc2cc3ccc(cc4nc(cc5ccc(cc1n2)[nH]5)C=C4)[nH]3",
     "Porphyrin",
     "21#H!,23#H!-Porphine"},
    {"ring_tetraphenylporphyrin", "c1ccc(cc1)-c1c2ccc(n2)c(-c2ccccc2)c2ccc([nH]2)c(-c2ccccc2)c2ccc(n2)c(-c2ccccc2)c2ccc1[nH]2",
     "5,10,15,20-Tetraphenyl-porphyrin",
     "5,10,15,20-Tetraphenyl-21#H!,23#H!-porphine"},
    // Porphyrinogen: three of its meso carbons and three nitrogens are named
    // as hydro atoms, the lowest meso carbon and nitrogen that leave the
    // eleven double bonds of 21H,23H-porphine room as indicated hydrogen (the
    // retained name waits for an octahydro form that the hydro analysis never
    // gives).
    {"ring_porphyrinogen", "C12=CC=C(N1)CC1=CC=C(N1)CC1=CC=C(N1)CC1=CC=C(N1)C2",
     "10,15,20,22,23,24-Hexahydro-5#H!,21#H!-porphine",
     "10,15,20,22,23,24-Hexahydro-5#H!,21#H!-porphine"},
    {"ring_acenaphthene", "C1Cc2cccc3cccc1c23",
     "Acenaphthene",
     "Acenaphthene"},
    {"ring_acephenanthrene", "C1=CC=C2CCC3=CC4=CC=CC=C4C1=C23",
     "Acephenanthrene",
     "Acephenanthrene"},
    // Cage skeletons under their von Baeyer names (prismane, cubane,
    // homocubane, basketane, diamantane from their records; twistane from
    // the tricycle namer).  A cage record offers one numbering; the
    // symmetry images of it give a substituent the lowest locant.
    {"ring_prismane", "C12C3C4C2C4C31",
     "Tetracyclo[2.2.0.0%2,6&.0%3,5&]hexane",
     "Tetracyclo[2.2.0.0%2,6&.0%3,5&]hexane"},
    {"ring_cubane", "C12C3C4C1C5C2C3C45",
     "Pentacyclo[4.2.0.0%2,5&.0%3,8&.0%4,7&]octane",
     "Pentacyclo[4.2.0.0%2,5&.0%3,8&.0%4,7&]octane"},
    {"ring_homocubane", "C12C3C4C5C3C2C5C4C1",
     "Pentacyclo[4.3.0.0%2,5&.0%3,8&.0%4,7&]nonane",
     "Pentacyclo[4.3.0.0%2,5&.0%3,8&.0%4,7&]nonane"},
    {"ring_basketane", "C12C3C4C5C3C2C5C4CC1",
     "Pentacyclo[4.4.0.0%2,5&.0%3,8&.0%4,7&]decane",
     "Pentacyclo[4.4.0.0%2,5&.0%3,8&.0%4,7&]decane"},
    {"ring_diamantane", "C12C3CC4CC5C3CC(CC5C1C4)C2",
     "Pentacyclo[7.3.1.1%4,12&.0%2,7&.0%6,11&]tetradecane",
     "Pentacyclo[7.3.1.1%4,12&.0%2,7&.0%6,11&]tetradecane"},
    {"ring_twistane", "C12CC3CCC2CC3CC1",
     "Tricyclo[4.4.0.0%3,8&]decane",
     "Tricyclo[4.4.0.0%3,8&]decane"},
    {"ring_cubanecarboxylic_acid", "OC(=O)C12C3C4C1C5C2C3C45",
     "Pentacyclo[4.2.0.0%2,5&.0%3,8&.0%4,7&]octane-1-carboxylic acid",
     "Pentacyclo[4.2.0.0%2,5&.0%3,8&.0%4,7&]octane-1-carboxylic acid"},
    {"ring_cubanedicarboxylic_acid", "OC(=O)C12C3C4C1C5C2C3C45C(O)=O",
     "Pentacyclo[4.2.0.0%2,5&.0%3,8&.0%4,7&]octane-1,4-dicarboxylic acid",
     "Pentacyclo[4.2.0.0%2,5&.0%3,8&.0%4,7&]octane-1,4-dicarboxylic acid"},
    // Spiro templates of a fused component: the monocycle or bicycle is
    // named and numbered by its own namer between the template's marks.
    // Isobenzofuran and indole come first in their names, so there the
    // piperidine is the primed part; a bicycle and a monocycle sharing the
    // spiro atom are both substitutes (the camphor ketal).
    {"ring_spiro_cyclopentane_indene", "C1CCC2(C1)C=Cc1ccccc12",
     "Spiro[cyclopentane-1,1'-indene]",
     "Spiro[cyclopentane-1,1'-indene]"},
    {"ring_spiro_cyclopentane_isoindene", "C12(CCCC1)C=C1C=CC=CC1=C2",
     "Spiro[cyclopentane-1,2'-indene]",
     "Spiro[cyclopentane-1,2'-indene]"},
    {"ring_spiro_cyclopentane_bromoindane", "C1CCC2(C1)Cc1cc(Br)ccc1C2",
     "5'-Bromo-1',3'-dihydro-spiro[cyclopentane-1,2'-indene]",
     "5'-Bromo-1',3'-dihydro-spiro[cyclopentane-1,2'-indene]"},
    {"ring_spiro_cyclohexane_fluorene", "C1CCC2(CC1)c1ccccc1-c1ccccc21",
     "Spiro[cyclohexane-1,9'-fluorene]",
     "Spiro[cyclohexane-1,9'-fluorene]"},
    {"ring_spiro_cyclopentane_fluorene", "C1CCC2(C1)c1ccccc1-c1ccccc21",
     "Spiro[cyclopentane-1,9'-fluorene]",
     "Spiro[cyclopentane-1,9'-fluorene]"},
    {"ring_spiro_methyl_fluorene", "Cc1ccc2c(c1)C1(CCCCC1)c1ccccc-21",
     "2'-Methyl-spiro[cyclohexane-1,9'-fluorene]",
     "2'-Methyl-spiro[cyclohexane-1,9'-fluorene]"},
    {"ring_spiro_fluorene_acid", "OC(=O)C1CCC2(CC1)c1ccccc1-c1ccccc21",
     "Spiro[cyclohexane-1,9'-fluorene]-4-carboxylic acid",
     "Spiro[cyclohexane-1,9'-fluorene]-4-carboxylic acid"},
    {"ring_spiro_piperidine_xanthene", "C1CNCCC12c1ccccc1Oc1ccccc21",
     "Spiro[piperidine-4,9'-xanthene]",
     "Spiro[piperidine-4,9'-xanthene]"},
    {"ring_spiro_piperidine_tetrahydroquinoline", "C1CNCCC12CCNc1ccccc12",
     "2',3'-Dihydro-1'#H!-spiro[piperidine-4,4'-quinoline]",
     "2',3'-Dihydro-1'#H!-spiro[piperidine-4,4'-quinoline]"},
    {"ring_spiro_isobenzofuran_piperidine", "C1CNCCC12OCc1ccccc12",
     "3#H!-Spiro[isobenzofuran-1,4'-piperidine]",
     "3#H!-Spiro[isobenzofuran-1,4'-piperidine]"},
    {"ring_spiro_isobenzofuran_methylpiperidine", "CN1CCC2(CC1)OCc1ccccc12",
     "1'-Methyl-3#H!-spiro[isobenzofuran-1,4'-piperidine]",
     "1'-Methyl-3#H!-spiro[isobenzofuran-1,4'-piperidine]"},
    {"ring_spiro_indoline_piperidine", "C1CNCCC12CNc1ccccc12",
     "1,2-Dihydro-spiro[indole-3,4'-piperidine]",
     "1,2-Dihydro-spiro[indole-3,4'-piperidine]"},
    {"ring_spiro_oxindole_piperidine", "O=C1Nc2ccccc2C12CCNCC2",
     "1#H!-Spiro[indole-3,4'-piperidin]-2-one",
     "1#H!-Spiro[indole-3,4'-piperidin]-2-one"},
    {"ring_spiro_bicycloheptane_indene", "C1CC2CC1CC21C=Cc2ccccc12",
     "Spiro[bicyclo[2.2.1]heptane-2,1'-indene]",
     "Spiro[bicyclo[2.2.1]heptane-2,1'-indene]"},
    {"ring_spiro_bicycloheptane_indane", "C1CC2CC1CC21CCc2ccccc12",
     "2',3'-Dihydro-spiro[bicyclo[2.2.1]heptane-2,1'-indene]",
     "2',3'-Dihydro-spiro[bicyclo[2.2.1]heptane-2,1'-indene]"},
    {"ring_spiro_bicycloheptane_cyclopropane", "C1CC11CC2CCC1C2",
     "Spiro[bicyclo[2.2.1]heptane-2,1'-cyclopropane]",
     "Spiro[bicyclo[2.2.1]heptane-2,1'-cyclopropane]"},
    {"ring_spiro_bicycloheptane_dioxolane", "C1CC2CC1CC21OCCO1",
     "Spiro[bicyclo[2.2.1]heptane-2,2'-[1,3]dioxolane]",
     "Spiro[bicyclo[2.2.1]heptane-2,2'-[1,3]dioxolane]"},
    {"ring_spiro_camphor_ketal", "CC1(C)C2CCC1(C)C1(C2)OCCO1",
     "1,7,7-Trimethyl-spiro[bicyclo[2.2.1]heptane-2,2'-[1,3]dioxolane]",
     "1,7,7-Trimethyl-spiro[bicyclo[2.2.1]heptane-2,2'-[1,3]dioxolane]"},
    // Ring-name mends: the lambda locants of an assembly of hetero
    // monocycles stand once, in front, in both styles; the hydro atoms of
    // a hetero-monocycle part of a spiro template take the lowest locants.
    {"ring_lambda_biphosphinanyl", "CP1(C)(C)CCCCC1C1CCCCP1(C)(C)C",
     "1,1,1,1',1',1'-Hexamethyl-1$l%5&,1'$l%5&-[2,2']biphosphinanyl",
     "1,1,1,1',1',1'-Hexamethyl-1$l%5&,1'$l%5&-2,2'-biphosphinanyl"},
    {"ring_spiro_dihydropyridine_indene", "C1CC2(C=CN1)C=Cc1ccccc12",
     "2,3-Dihydro-1#H!-spiro[pyridine-4,1'-indene]",
     "2,3-Dihydro-1#H!-spiro[pyridine-4,1'-indene]"},
    {"ring_spiro_piperidine_indene", "C1CC2(CCN1)C=Cc1ccccc12",
     "Spiro[piperidine-4,1'-indene]",
     "Spiro[piperidine-4,1'-indene]"},
    {"ring_bisilinyl", "c1cc[siH]cc1-c1cc[siH]cc1",
     "[3,4']Bisilinyl",
     "3,4'-Bisilinyl"},
    {"ring_chloro_methyl_bipyridinyl", "Clc1cc(cc(C)n1)-c1ccncc1",
     "2-Chloro-6-methyl-[4,4']bipyridinyl",
     "2-Chloro-6-methyl-4,4'-bipyridinyl"},
    // Element-hydride parents of two and three centres and the heavier
    // single-centre hydrides, one row per hydride: the more substituted end
    // of a chain is 1, equal ends take the lowest locants for the prefix
    // cited first; a ring element of the hydride's list (here the pyridine
    // nitrogen) makes the hydride a substituent.  OPSIN does not read
    // "disilabismuthane" (its other disila names it reads).  No molfile
    // writer draws chlorine or bromine with three bonds: the lambda-3 chlorane
    // and bromane molfiles are the iodane's with the halogen put in place of
    // the iodine.  Iodine(III) with two halogen atoms or two acetoxy groups on
    // carbon is one prefix (a group on the iodine of an iodane parent would
    // hang on an acyclic heteroatom).  Formohydrazides are named whole.
    {"hyd_diphosphane", "CP(C)P(C)C", "1,1,2,2-Tetramethyl-diphosphane", "1,1,2,2-Tetramethyl-diphosphane"},
    {"hyd_diphosphane_phenyl", "CP(C)P(C)c1ccccc1", "1,1,2-Trimethyl-2-phenyl-diphosphane",
     "1,1,2-Trimethyl-2-phenyl-diphosphane"},
    {"hyd_diphosphanyl_pyridine", "CP(C)P(C)c1ccncc1", "4-(1,2,2-Trimethyl-diphosphanyl)-pyridine",
     "4-(1,2,2-Trimethyl-diphosphanyl)-pyridine"},
    {"hyd_diarsane", "C[As](C)[As](C)C", "1,1,2,2-Tetramethyl-diarsane", "1,1,2,2-Tetramethyl-diarsane"},
    {"hyd_distibane", "C[Sb](C)[Sb](C)C", "1,1,2,2-Tetramethyl-distibane", "1,1,2,2-Tetramethyl-distibane"},
    {"hyd_stibane", "c1ccc(cc1)[Sb](c1ccccc1)c1ccccc1", "Triphenyl-stibane", "Triphenyl-stibane"},
    {"hyd_dibismuthane", "C[Bi](C)[Bi](C)C", "1,1,2,2-Tetramethyl-dibismuthane", "1,1,2,2-Tetramethyl-dibismuthane"},
    {"hyd_bismuthane", "c1ccc(cc1)[Bi](c1ccccc1)c1ccccc1", "Triphenyl-bismuthane", "Triphenyl-bismuthane"},
    {"hyd_disilathiane", "C[Si](C)(C)S[Si](C)(C)C", "1,1,1,3,3,3-Hexamethyl-disilathiane",
     "1,1,1,3,3,3-Hexamethyl-disilathiane"},
    {"hyd_disilazane", "C[Si](C)(C)N[Si](C)(C)C", "1,1,1,3,3,3-Hexamethyl-disilazane",
     "1,1,1,3,3,3-Hexamethyl-disilazane"},
    {"hyd_disilazane_nmethyl", "C[Si](C)(C)N(C)[Si](C)(C)C", "1,1,1,2,3,3,3-Heptamethyl-disilazane",
     "1,1,1,2,3,3,3-Heptamethyl-disilazane"},
    // A silicon on the bridge would hang on it: a substituted amine.
    {"hyd_tris_silyl_amine", "C[Si](C)(C)N([Si](C)(C)C)[Si](C)(C)C", "Tris-trimethylsilanyl-amine",
     "Tris-trimethylsilanyl-amine"},
    {"hyd_disilaphosphane", "C[Si](C)(C)P[Si](C)(C)C", "1,1,1,3,3,3-Hexamethyl-disilaphosphane",
     "1,1,1,3,3,3-Hexamethyl-disilaphosphane"},
    {"hyd_disilarsane", "C[Si](C)(C)[AsH][Si](C)(C)C", "1,1,1,3,3,3-Hexamethyl-disilarsane",
     "1,1,1,3,3,3-Hexamethyl-disilarsane"},
    {"hyd_disilastibane", "C[Si](C)(C)[SbH][Si](C)(C)C", "1,1,1,3,3,3-Hexamethyl-disilastibane",
     "1,1,1,3,3,3-Hexamethyl-disilastibane"},
    {"hyd_disilabismuthane", "C[Si](C)(C)[BiH][Si](C)(C)C", "1,1,1,3,3,3-Hexamethyl-disilabismuthane",
     "1,1,1,3,3,3-Hexamethyl-disilabismuthane"},
    {"hyd_trisilane", "C[Si](C)(C)[Si](C)(C)[Si](C)(C)C", "1,1,1,2,2,3,3,3-Octamethyl-trisilane",
     "1,1,1,2,2,3,3,3-Octamethyl-trisilane"},
    // Four silicon atoms: the trisilane takes three and the fourth hangs on
    // silicon, which no rule allows (no name with a silicon left out).
    {"hyd_tetrasilane", "C[Si](C)(C)[Si](C)(C)[Si](C)(C)[Si](C)(C)C",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"hyd_disilane", "C[Si](C)(C)[Si](C)(C)C", "1,1,1,2,2,2-Hexamethyl-disilane", "1,1,1,2,2,2-Hexamethyl-disilane"},
    {"hyd_digermane", "C[Ge](C)(C)[Ge](C)(C)C", "1,1,1,2,2,2-Hexamethyl-digermane",
     "1,1,1,2,2,2-Hexamethyl-digermane"},
    {"hyd_distannane", "C[Sn](C)(C)[Sn](C)(C)C", "1,1,1,2,2,2-Hexamethyl-distannane",
     "1,1,1,2,2,2-Hexamethyl-distannane"},
    {"hyd_diplumbane", "C[Pb](C)(C)[Pb](C)(C)C", "1,1,1,2,2,2-Hexamethyl-diplumbane",
     "1,1,1,2,2,2-Hexamethyl-diplumbane"},
    {"hyd_chlorane", "c1ccc(cc1)[Cl](c1ccccc1)c1ccccc1", "Triphenyl-$l%3&-chlorane", "Triphenyl-$l%3&-chlorane"},
    {"hyd_bromane", "c1ccc(cc1)[Br](c1ccccc1)c1ccccc1", "Triphenyl-$l%3&-bromane", "Triphenyl-$l%3&-bromane"},
    {"hyd_iodane", "c1ccc(cc1)I(c1ccccc1)c1ccccc1", "Triphenyl-$l%3&-iodane", "Triphenyl-$l%3&-iodane"},
    {"hyd_dichloroiodanyl", "ClI(Cl)c1ccccc1", "(Dichloro-$l%3&-iodanyl)-benzene", "(Dichloro-$l%3&-iodanyl)-benzene"},
    {"hyd_diacetoxyiodanyl", "CC(=O)OI(OC(C)=O)c1ccccc1", "(Diacetoxy-$l%3&-iodanyl)-benzene",
     "(Diacetoxy-$l%3&-iodanyl)-benzene"},
    {"hyd_formohydrazide", "NNC=O", "Formic acid hydrazide", "Formic acid hydrazide"},
    {"hyd_thioformohydrazide", "NNC=S", "Thioformic acid hydrazide", "Thioformic acid hydrazide"},
    {"s_hydrodisulfide_acetic", "SSCC(=O)O", "Disulfanyl-acetic acid", "Disulfanyl-acetic acid"},    // A one-carbon prefix whose inner substituent carries its own stereo
    // descriptor drops the inner locant and is enclosed on every parent:
    // amine and ammonium class names, a ring nitrogen, a ring, an ester.
    {"piperidinylmethyl_aniline", "C1CC[C@@H](CNc2ccccc2)CN1",
     "Phenyl-((R)-piperidin-3-ylmethyl)-amine",
     "Phenyl-((R)-piperidin-3-ylmethyl)-amine"},
    {"piperidinylmethyl_piperidine", "CC1CCN(C[C@H]2CCCNC2)CC1",
     "4-Methyl-1-((S)-piperidin-3-ylmethyl)-piperidine",
     "4-Methyl-1-((S)-piperidin-3-ylmethyl)-piperidine"},
    {"piperidinylmethyl_benzoic", "OC(=O)c1ccc(C[C@@H]2CCCNC2)cc1",
     "4-((S)-Piperidin-3-ylmethyl)-benzoic acid",
     "4-((S)-Piperidin-3-ylmethyl)-benzoic acid"},
    {"methylpiperidinylmethyl_benzoic", "OC(=O)c1ccc(C[C@@H]2CCCN(C)C2)cc1",
     "4-((S)-1-Methyl-piperidin-3-ylmethyl)-benzoic acid",
     "4-((S)-1-Methyl-piperidin-3-ylmethyl)-benzoic acid"},
    {"oxolanylmethyl_benzoic", "OC(=O)c1ccc(C[C@@H]2CCCO2)cc1",
     "4-[(S)-(Tetrahydro-furan-2-yl)methyl]-benzoic acid",
     "4-[(S)-(Tetrahydro-furan-2-yl)methyl]-benzoic acid"},
    {"piperidinylmethyl_trimethylammonium", "C1CC[C@@H](C[N+](C)(C)C)CN1",
     "Trimethyl-((R)-piperidin-3-ylmethyl)-ammonium",
     "Trimethyl-((R)-piperidin-3-ylmethyl)-ammonium"},
    {"alanine_piperidinylmethyl_ester", "C[C@H](N)C(=O)OC[C@@H]1CCCNC1",
     "(S)-2-Amino-propionic acid (R)-piperidin-3-ylmethyl ester",
     "(S)-2-Amino-propionic acid (R)-piperidin-3-ylmethyl ester"},
    // A ring substituent with its own R/S descriptor among several
    // substituents of one parent is enclosed with it.
    {"bis_piperidinyl_propionic", "OC(=O)C(C[C@@H]1CCCNC1)C[C@H]1CCCNC1",
     "3-((S)-Piperidin-3-yl)-2-((R)-piperidin-3-ylmethyl)-propionic acid",
     "3-((S)-Piperidin-3-yl)-2-((R)-piperidin-3-ylmethyl)-propionic acid"},
    // The same drawn in the reversed atom order: the descriptors are read in
    // the order of the locants their prefixes sit at, R at the lower one.
    {"bis_piperidinyl_propionic_r", "C1NCCC[C@@H]1CC(C[C@H]1CNCCC1)C(=O)O",
     "3-((S)-Piperidin-3-yl)-2-((R)-piperidin-3-ylmethyl)-propionic acid",
     "3-((S)-Piperidin-3-yl)-2-((R)-piperidin-3-ylmethyl)-propionic acid"},
    {"phenyl_piperidinyl_methanone", "O=C([C@@H]1CCCNC1)c1ccccc1",
     "Phenyl-((R)-piperidin-3-yl)-methanone",
     "Phenyl-((R)-piperidin-3-yl)-methanone"},
    {"phenyl_piperidinyl_amine", "C1CC[C@@H](Nc2ccccc2)CN1",
     "Phenyl-((R)-piperidin-3-yl)-amine",
     "Phenyl-((R)-piperidin-3-yl)-amine"},
    {"phenyl_oxolanyl_propionic", "OC(=O)CC(c1ccccc1)[C@@H]1CCCO1",
     "3-Phenyl-3-((S)-tetrahydro-furan-2-yl)-propionic acid",
     "3-Phenyl-3-((S)-tetrahydro-furan-2-yl)-propionic acid"},
    // A methanone oxime elides the stem's final "e" as the ketone does.
    {"benzophenone_oxime", "ON=C(c1ccccc1)c1ccccc1", "Diphenyl-methanone oxime", "Diphenyl-methanone oxime"},
    {"dicyclopropyl_ketoxime", "ON=C(C1CC1)C1CC1", "Dicyclopropyl-methanone oxime", "Dicyclopropyl-methanone oxime"},
    // Acyl, sulfonyl, oxy and ylidene prefixes of adamantane in both styles
    // (the CAS style names it tricyclo[3.3.1.1(3,7)]decane), and of a
    // replacement cycloalkane (CAS silacyclohexane).
    {"adamantanecarbonyl_benzoic", "OC(=O)c1ccc(cc1)C(=O)C12CC3CC(CC(C3)C1)C2",
     "4-(Adamantane-1-carbonyl)-benzoic acid",
     "4-(Tricyclo[3.3.1.1%3,7&]decane-1-carbonyl)-benzoic acid"},
    {"adamantane2carbonyl_benzoic", "OC(=O)c1ccc(cc1)C(=O)C1C2CC3CC(C2)CC1C3",
     "4-(Adamantane-2-carbonyl)-benzoic acid",
     "4-(Tricyclo[3.3.1.1%3,7&]decane-2-carbonyl)-benzoic acid"},
    {"adamantanesulfonyl_benzoic", "OC(=O)c1ccc(cc1)S(=O)(=O)C12CC3CC(CC(C3)C1)C2",
     "4-(Adamantane-1-sulfonyl)-benzoic acid",
     "4-(Tricyclo[3.3.1.1%3,7&]decane-1-sulfonyl)-benzoic acid"},
    {"adamantyloxy_benzoic", "OC(=O)c1ccc(cc1)OC12CC3CC(CC(C3)C1)C2",
     "4-(Adamantan-1-yloxy)-benzoic acid",
     "4-(Tricyclo[3.3.1.1%3,7&]decan-1-yloxy)-benzoic acid"},
    {"adamantylidene_acetic", "OC(=O)C=C1C2CC3CC(C2)CC1C3",
     "Adamantan-2-ylidene-acetic acid",
     "Tricyclo[3.3.1.1%3,7&]decan-2-ylidene-acetic acid"},
    {"silinanecarbonyl_benzoic", "OC(=O)c1ccc(cc1)C(=O)C1CC[SiH2]CC1",
     "4-(Silinane-4-carbonyl)-benzoic acid",
     "4-(Silacyclohexane-4-carbonyl)-benzoic acid"},
    {"cyclotrisiloxanecarbonyl_benzoic", "OC(=O)c1ccc(cc1)C(=O)[Si]1(C)O[Si](C)(C)O[Si](C)(C)O1",
     "4-(2,4,4,6,6-Pentamethyl-[1,3,5,2,4,6]trioxatrisilinane-2-carbonyl)-benzoic acid",
     "4-(2,4,4,6,6-Pentamethyl-cyclotrisiloxane-2-carbonyl)-benzoic acid"},
    // A ring oxonium or sulfonium cation is the parent over an element
    // hydride on it, which keeps its prefix; without the charge the hydride
    // is the parent.
    {"silanyl_thiolanium", "[SiH3]C1CC[SH+]C1",
     "3-Silanyl-tetrahydro-thiophenium",
     "3-Silanyl-tetrahydro-thiophenium"},
    {"phosphanyl_thiolanium", "PC1CC[SH+]C1",
     "3-Phosphanyl-tetrahydro-thiophenium",
     "3-Phosphanyl-tetrahydro-thiophenium"},
    {"arsanyl_thiolanium", "[AsH2]C1CC[SH+]C1",
     "3-Arsanyl-tetrahydro-thiophenium",
     "3-Arsanyl-tetrahydro-thiophenium"},
    {"boranyl_thiolanium", "BC1CC[SH+]C1", "3-Boranyl-tetrahydro-thiophenium", "3-Boranyl-tetrahydro-thiophenium"},
    {"germyl_thiolanium", "[GeH3]C1CC[SH+]C1", "3-Germyl-tetrahydro-thiophenium", "3-Germyl-tetrahydro-thiophenium"},
    {"silanyl_thiolanium_chloride", "[SiH3]C1CC[SH+]C1.[Cl-]",
     "3-Silanyl-tetrahydro-thiophenium; chloride",
     "3-Silanyl-tetrahydro-thiophenium; chloride"},
    {"silanyl_methylthiolanium", "[SiH3]C1CC[S+](C)C1",
     "1-Methyl-3-silanyl-tetrahydro-thiophenium",
     "1-Methyl-3-silanyl-tetrahydro-thiophenium"},
    {"silanyl_methyloxolanium", "[SiH3]C1CC[O+](C)C1",
     "1-Methyl-3-silanyl-tetrahydro-furanium",
     "1-Methyl-3-silanyl-tetrahydro-furanium"},
    {"silanyl_thioniabicycloheptane", "[SiH3]C1CC2CCC1[SH+]2",
     "2-Silanyl-7-thionia-bicyclo[2.2.1]heptane",
     "2-Silanyl-7-thionia-bicyclo[2.2.1]heptane"},
    {"thiolanyl_silane", "[SiH3]C1CCSC1", "Tetrahydro-thiophen-3-yl-silane", "Tetrahydro-thiophen-3-yl-silane"},
    // A lambda-valent ring atom in a CAS perhydro name: the lambda locant
    // stands after the hydro prefix, with the ring name.
    {"dioxothiazinane_carboxylic", "O=S1(=O)NCCCC1C(=O)O",
     "1,1-Dioxo-1$l%6&-[1,2]thiazinane-6-carboxylic acid",
     "1,1-Dioxo-perhydro-1$l%6&-1,2-thiazine-6-carboxylic acid"},
    {"dioxothiazinanyl_benzoic", "OC(=O)c1ccc(N2CCCCS2(=O)=O)cc1",
     "4-(1,1-Dioxo-1$l%6&-[1,2]thiazinan-2-yl)-benzoic acid",
     "4-(1,1-Dioxo-perhydro-1$l%6&-1,2-thiazin-2-yl)-benzoic acid"},
    {"oxazaphosphinanyl_dimethylamine", "CN(C)P1(=O)NCCCO1",
     "Dimethyl-(2-oxo-2$l%5&-[1,3,2]oxazaphosphinan-2-yl)-amine",
     "Dimethyl-(2-oxo-perhydro-2$l%5&-1,3,2-oxazaphosphin-2-yl)-amine"},
    // Diphosphoric acid esterified once on each phosphorus cites the esters at
    // 1 and 3 (without locants the name reads as the ester of one
    // phosphorus); a substituted alcohol part behind an ester locant is
    // enclosed, a retained one-word name is not.
    {"diphosphate_dimethyl_both_ends", "COP(=O)(O)OP(=O)(O)OC",
     "Diphosphoric acid 1,3-dimethyl ester",
     "Diphosphoric acid 1,3-dimethyl ester"},
    {"diphosphate_dimethyl_one_end", "COP(=O)(OC)OP(=O)(O)O",
     "Diphosphoric acid dimethyl ester",
     "Diphosphoric acid dimethyl ester"},
    {"diphosphate_difluoroethyl_hydroxyethyl", "OCCOP(=O)(O)OP(=O)(O)OCC(F)F",
     "Diphosphoric acid 1-(2,2-difluoro-ethyl) ester 3-(2-hydroxy-ethyl) ester",
     "Diphosphoric acid 1-(2,2-difluoro-ethyl) ester 3-(2-hydroxy-ethyl) ester"},
    {"succinate_difluoromethyl", "CC(C)C(C(=O)NC(C)C(=O)NC(CC(=O)O)C(=O)OC(F)F)NC(=O)OCC1=CC=CC=C1",
     "2-[2-(2-Benzyloxycarbonylamino-3-methyl-butyrylamino)-propionylamino]-succinic acid 1-(difluoromethyl) ester",
     "2-[2-(2-Benzyloxycarbonylamino-3-methyl-butyrylamino)-propionylamino]-succinic acid 1-(difluoromethyl) ester"},
    {"pyrroledicarboxylate_tbutyl_ethyl", "CC(C)(C)OC(=O)c1[nH]c(C)c(C(=O)OCC)c1",
     "5-Methyl-1#H!-pyrrole-2,4-dicarboxylic acid 2-#tert!-butyl ester 4-ethyl ester",
     "5-Methyl-1#H!-pyrrole-2,4-dicarboxylic acid 2-#tert!-butyl ester 4-ethyl ester"},
    // A multiplied amide part is enclosed after "bis": "bis-methylamide"
    // reads as one amide with two methyl groups.
    {"adipamide_bis_methyl", "CNC(=O)CCCCC(=O)NC",
     "Hexanedioic acid bis-(methylamide)",
     "Hexanedioic acid bis-(methylamide)"},
    {"suberohydroxamic", "C(CCCC(=O)NO)CCC(=O)NO",
     "Octanedioic acid bis-(hydroxyamide)",
     "Octanedioic acid bis-(hydroxyamide)"},
    {"imidazoledicarboxamide_dimethyl", "CCN1C=NC(=C1C(=O)NC)C(=O)NC",
     "1-Ethyl-1#H!-imidazole-4,5-dicarboxylic acid bis-(methylamide)",
     "1-Ethyl-1#H!-imidazole-4,5-dicarboxylic acid bis-(methylamide)"},
    // Substituted formohydrazides are named as formic acid hydrazides with
    // their substituents in the hydrazide part; as a prefix the formyl group
    // stays on its nitrogen.
    {"formohydrazide_isopropyl", "CC(C)NNC=O", "Formic acid #N!'-isopropyl-hydrazide",
     "Formic acid #N!'-isopropyl-hydrazide"},
    {"formohydrazide_phenyl", "O=CNNc1ccccc1", "Formic acid #N!'-phenyl-hydrazide",
     "Formic acid #N!'-phenyl-hydrazide"},
    {"formohydrazide_dimethyl", "CN(C)NC=O", "Formic acid #N!',#N!'-dimethyl-hydrazide",
     "Formic acid #N!',#N!'-dimethyl-hydrazide"},
    {"formohydrazide_nn_dimethyl", "CNN(C)C=O", "Formic acid #N!,#N!'-dimethyl-hydrazide",
     "Formic acid #N!,#N!'-dimethyl-hydrazide"},
    {"formohydrazide_benzylidene", "O=CNN=Cc1ccccc1", "Formic acid benzylidene-hydrazide",
     "Formic acid benzylidene-hydrazide"},
    // An acyl group on the other nitrogen is cited in the hydrazide part.
    {"formohydrazide_acetyl", "CC(=O)NNC=O", "Formic acid #N!'-acetyl-hydrazide",
     "Formic acid #N!'-acetyl-hydrazide"},
    {"thioformohydrazide_methyl", "CNNC=S", "Thioformic acid #N!'-methyl-hydrazide",
     "Thioformic acid #N!'-methyl-hydrazide"},
    {"formylhydrazino_benzoic", "OC(=O)c1ccc(NNC=O)cc1", "4-(#N!'-Formyl-hydrazino)-benzoic acid",
     "4-(#N!'-Formyl-hydrazino)-benzoic acid"},
    {"formylhydrazino_n_benzoic", "OC(=O)c1ccc(N(N)C=O)cc1", "4-(#N!-Formyl-hydrazino)-benzoic acid",
     "4-(#N!-Formyl-hydrazino)-benzoic acid"},
    {"formylhydrazono_benzoic", "OC(=O)c1ccc(C=NNC=O)cc1", "4-[(Formyl-hydrazono)-methyl]-benzoic acid",
     "4-[(Formyl-hydrazono)-methyl]-benzoic acid"},
    {"thioformylhydrazino_benzoic", "OC(=O)c1ccc(NNC=S)cc1", "4-(#N!'-Thioformyl-hydrazino)-benzoic acid",
     "4-(#N!'-Thioformyl-hydrazino)-benzoic acid"},
    // A name past 255 characters is refused.
    {"name_too_long", "OC[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H](O)C=O",
     "ERR-229 = Length of the name (or one of its components) exceeds the current limit of 255 characters",
     "ERR-229 = Length of the name (or one of its components) exceeds the current limit of 255 characters"},
    // Chains whose numbering the alphabetical order of two prefixes decides,
    // drawn from both ends (_f, _r): further parts and R/S, E/Z descriptors.
    {"tie_succinic_methyl_ester_f", "COC(=O)C(C)C(Cl)C(=O)O", "2-Chloro-3-methyl-succinic acid 4-methyl ester",
     "2-Chloro-3-methyl-succinic acid 4-methyl ester"},
    {"tie_succinic_methyl_ester_r", "OC(=O)C(Cl)C(C)C(=O)OC", "2-Chloro-3-methyl-succinic acid 4-methyl ester",
     "2-Chloro-3-methyl-succinic acid 4-methyl ester"},
    {"tie_succinic_two_esters_f", "CCOC(=O)C(Cl)C(C)C(=O)OC", "2-Chloro-3-methyl-succinic acid 1-ethyl ester 4-methyl ester",
     "2-Chloro-3-methyl-succinic acid 1-ethyl ester 4-methyl ester"},
    {"tie_succinic_two_esters_r", "COC(=O)C(C)C(Cl)C(=O)OCC", "2-Chloro-3-methyl-succinic acid 1-ethyl ester 4-methyl ester",
     "2-Chloro-3-methyl-succinic acid 1-ethyl ester 4-methyl ester"},
    {"tie_octenedioic_ester_f", "COC(=O)CC(C)C=CC(Br)CC(=O)O", "3-Bromo-6-methyl-oct-4-enedioic acid 8-methyl ester",
     "3-Bromo-6-methyl-oct-4-enedioic acid 8-methyl ester"},
    {"tie_octenedioic_ester_r", "OC(=O)CC(Br)C=CC(C)CC(=O)OC", "3-Bromo-6-methyl-oct-4-enedioic acid 8-methyl ester",
     "3-Bromo-6-methyl-oct-4-enedioic acid 8-methyl ester"},
    {"tie_pentanedioic_ester_f", "COC(=O)C(Br)CC(Cl)C(=O)O", "2-Bromo-4-chloro-pentanedioic acid 1-methyl ester",
     "2-Bromo-4-chloro-pentanedioic acid 1-methyl ester"},
    {"tie_pentanedioic_ester_r", "OC(=O)C(Cl)CC(Br)C(=O)OC", "2-Bromo-4-chloro-pentanedioic acid 1-methyl ester",
     "2-Bromo-4-chloro-pentanedioic acid 1-methyl ester"},
    {"tie_disulfonic_ester_f", "COS(=O)(=O)C(C#N)C(Cl)S(=O)(=O)O", "1-Chloro-2-cyano-ethane-1,2-disulfonic acid 2-methyl ester",
     "1-Chloro-2-cyano-ethane-1,2-disulfonic acid 2-methyl ester"},
    {"tie_disulfonic_ester_r", "OS(=O)(=O)C(Cl)C(C#N)S(=O)(=O)OC", "1-Chloro-2-cyano-ethane-1,2-disulfonic acid 2-methyl ester",
     "1-Chloro-2-cyano-ethane-1,2-disulfonic acid 2-methyl ester"},
    {"tie_butanedisulfonic_two_esters_f", "CCOS(=O)(=O)CC(Cl)C(Br)CS(=O)(=O)OC", "2-Bromo-3-chloro-butane-1,4-disulfonic acid 4-ethyl ester 1-methyl ester",
     "2-Bromo-3-chloro-butane-1,4-disulfonic acid 4-ethyl ester 1-methyl ester"},
    {"tie_butanedisulfonic_two_esters_r", "COS(=O)(=O)CC(Br)C(Cl)CS(=O)(=O)OCC", "2-Bromo-3-chloro-butane-1,4-disulfonic acid 4-ethyl ester 1-methyl ester",
     "2-Bromo-3-chloro-butane-1,4-disulfonic acid 4-ethyl ester 1-methyl ester"},
    // OPSIN does not read amide parts of this form; their locants were
    // checked by hand against the prefixes' numbering.
    {"tie_pentanediamide_two_f", "CCNC(=O)C(CC)CC(C)C(=O)NC", "2-Ethyl-4-methyl-pentanedioic acid 1-ethylamide 5-methylamide",
     "2-Ethyl-4-methyl-pentanedioic acid 1-ethylamide 5-methylamide"},
    {"tie_pentanediamide_two_r", "CNC(=O)C(C)CC(CC)C(=O)NCC", "2-Ethyl-4-methyl-pentanedioic acid 1-ethylamide 5-methylamide",
     "2-Ethyl-4-methyl-pentanedioic acid 1-ethylamide 5-methylamide"},
    {"tie_hexanediamide_methyl_f", "CNC(=O)CC(Br)C(Cl)CC(=O)N", "3-Bromo-4-chloro-hexanedioic acid 6-amide 1-methylamide",
     "3-Bromo-4-chloro-hexanedioic acid 6-amide 1-methylamide"},
    {"tie_hexanediamide_methyl_r", "NC(=O)CC(Cl)C(Br)CC(=O)NC", "3-Bromo-4-chloro-hexanedioic acid 6-amide 1-methylamide",
     "3-Bromo-4-chloro-hexanedioic acid 6-amide 1-methylamide"},
    {"tie_succinaldehyde_oxime_f", "CC(C=O)C(Br)C=NO", "2-Bromo-3-methyl-succinaldehyde 1-oxime",
     "2-Bromo-3-methyl-succinaldehyde 1-oxime"},
    {"tie_succinaldehyde_oxime_r", "ON=CC(Br)C(C=O)C", "2-Bromo-3-methyl-succinaldehyde 1-oxime",
     "2-Bromo-3-methyl-succinaldehyde 1-oxime"},
    {"tie_hexanedione_methyloxime_f", "CON=C(C)C(Cl)C(Br)C(C)=O", "3-Bromo-4-chloro-hexane-2,5-dione 5-(#O!-methyl-oxime)",
     "3-Bromo-4-chloro-hexane-2,5-dione 5-(#O!-methyl-oxime)"},
    {"tie_hexanedione_methyloxime_r", "O=C(C)C(Br)C(Cl)C(C)=NOC", "3-Bromo-4-chloro-hexane-2,5-dione 5-(#O!-methyl-oxime)",
     "3-Bromo-4-chloro-hexane-2,5-dione 5-(#O!-methyl-oxime)"},
    {"tie_hexenedial_oxime_f", "ON=CC(Cl)C=CC(C)C=O", "2-Chloro-5-methyl-hex-3-enedial 1-oxime",
     "2-Chloro-5-methyl-hex-3-enedial 1-oxime"},
    {"tie_hexenedial_oxime_r", "O=CC(C)C=CC(Cl)C=NO", "2-Chloro-5-methyl-hex-3-enedial 1-oxime",
     "2-Chloro-5-methyl-hex-3-enedial 1-oxime"},
    {"tie_butane_rs_f", "C[C@H](Cl)[C@@H](C)Br", "(2R,3S)-2-Bromo-3-chloro-butane",
     "(2R,3S)-2-Bromo-3-chloro-butane"},
    {"tie_butane_rs_r", "Br[C@H](C)[C@@H](Cl)C", "(2R,3S)-2-Bromo-3-chloro-butane",
     "(2R,3S)-2-Bromo-3-chloro-butane"},
    {"tie_butadiene_ez_f", "CS/C=C/C=C\\Br", "(1Z,3E)-1-Bromo-4-methylsulfanyl-buta-1,3-diene",
     "(1Z,3E)-1-Bromo-4-methylsulfanyl-buta-1,3-diene"},
    {"tie_butadiene_ez_r", "Br/C=C\\C=C\\SC", "(1Z,3E)-1-Bromo-4-methylsulfanyl-buta-1,3-diene",
     "(1Z,3E)-1-Bromo-4-methylsulfanyl-buta-1,3-diene"},
    {"tie_succinic_ester_rs_f", "COC(=O)[C@@H](C)[C@H](CC)C(=O)O", "(2S,3S)-2-Ethyl-3-methyl-succinic acid 4-methyl ester",
     "(2S,3S)-2-Ethyl-3-methyl-succinic acid 4-methyl ester"},
    {"tie_succinic_ester_rs_r", "OC(=O)[C@@H](CC)[C@H](C)C(=O)OC", "(2S,3S)-2-Ethyl-3-methyl-succinic acid 4-methyl ester",
     "(2S,3S)-2-Ethyl-3-methyl-succinic acid 4-methyl ester"},
    {"tie_hexadienedioic_ez_f", "OC(=O)/C(Br)=C/C=C(Cl)\\C(=O)O", "(2Z,4E)-2-Bromo-5-chloro-hexa-2,4-dienedioic acid",
     "(2Z,4E)-2-Bromo-5-chloro-hexa-2,4-dienedioic acid"},
    {"tie_hexadienedioic_ez_r", "OC(=O)/C(Cl)=C\\C=C(/Br)C(=O)O", "(2Z,4E)-2-Bromo-5-chloro-hexa-2,4-dienedioic acid",
     "(2Z,4E)-2-Bromo-5-chloro-hexa-2,4-dienedioic acid"},
    // CAS names of element rings and ring-assembly prefixes, lambda hydrides, a macrocyclic spiro template.
    {"germinane", "C1CC[GeH2]CC1", "Germinane", "Germinane"},
    {"stanninane", "C1CC[SnH2]CC1", "Stanninane", "Stanninane"},
    {"plumbinane", "C1CC[PbH2]CC1", "Plumbinane", "Plumbinane"},
    {"stibinane", "C1CC[SbH]CC1", "Stibinane", "Stibinane"},
    {"methyl_arsinane", "C[As]1CCCCC1", "1-Methyl-arsinane", "1-Methyl-arsinane"},
    {"stanninane_carboxylic", "OC(=O)C1CC[SnH2]CC1", "Stanninane-4-carboxylic acid", "Stanninane-4-carboxylic acid"},
    {"dimethyl_arsinanium", "C[As+]1(C)CCCCC1", "1,1-Dimethyl-arsinanium", "1,1-Dimethyl-arsinanium"},
    {"digerminane", "C1CC[GeH2][GeH2]C1", "[1,2]Digerminane", "1,2-Digerminane"},
    {"stibinanyl_benzoic", "OC(=O)c1ccc(cc1)[Sb]1CCCCC1", "4-Stibinan-1-yl-benzoic acid",
     "4-Stibinan-1-yl-benzoic acid"},
    {"bisilinanyl", "C1CC[SiH2]CC1C1CC[SiH2]CC1", "[3,4']Bisilinanyl", "3,4'-Bisilinanyl"},
    {"bigerminanyl", "C1CC[GeH2]CC1C1CC[GeH2]CC1", "[3,4']Bigerminanyl", "3,4'-Bigerminanyl"},
    {"dimethyl_dioxane_dione", "CC1(C)OC(=O)CC(=O)O1", "2,2-Dimethyl-[1,3]dioxane-4,6-dione",
     "2,2-Dimethyl-1,3-dioxane-4,6-dione"},
    {"oxathiane_dioxide", "O=S1(=O)CCOCC1", "[1,4]Oxathiane 4,4-dioxide", "1,4-Oxathiane 4,4-dioxide"},
    {"diborinane", "C1CBCCB1", "[1,4]Diborinane", "1,4-Diborinane"},
    {"terpyridinyl_benzoic", "OC(=O)c1ccc(cc1)-c1cc(-c2ccccn2)nc(-c2ccccn2)c1", "4-[2,2';6',2'']Terpyridin-4'-yl-benzoic acid",
     "4-(2,2';6',2''-Terpyridin-4'-yl)-benzoic acid"},
    {"bipyridinyl_benzoic", "OC(=O)c1ccc(cc1)-c1ccnc(-c2ccccn2)c1", "4-[2,2']Bipyridinyl-4-yl-benzoic acid",
     "4-(2,2'-Bipyridinyl-4-yl)-benzoic acid"},
    {"bis_bipyridinyl_benzoic", "OC(=O)c1cc(-c2ccnc(-c3ccccn3)c2)cc(-c2ccnc(-c3ccccn3)c2)c1", "3,5-Bis-[2,2']bipyridinyl-4-yl-benzoic acid",
     "3,5-Bis-(2,2'-bipyridinyl-4-yl)-benzoic acid"},
    {"bipyridinyl_propyl_benzoic", "OC(=O)c1ccc(CCCc2ccnc(-c3ccccn3)c2)cc1", "4-(3-[2,2']Bipyridinyl-4-yl-propyl)-benzoic acid",
     "4-[3-(2,2'-Bipyridinyl-4-yl)-propyl]-benzoic acid"},
    {"bipyridinyl_methyl_benzoic", "Cc1cc(ccc1C(O)=O)-c1ccnc(-c2ccccn2)c1", "4-[2,2']Bipyridinyl-4-yl-2-methyl-benzoic acid",
     "4-(2,2'-Bipyridinyl-4-yl)-2-methyl-benzoic acid"},
    {"terphenylyl_cyclohexane_acid", "OC(=O)C1CCC(CC1)c1ccc(cc1)-c1ccc(cc1)-c1ccccc1", "4-[1,1';4',1'']Terphenyl-4-yl-cyclohexanecarboxylic acid",
     "4-(1,1';4',1''-Terphenyl-4-yl)-cyclohexanecarboxylic acid"},
    {"benzodioxolyl_propylamine", "CC(N)Cc1ccc2OCOc2c1", "2-(1,3-Benzodioxol-5-yl)-1-methyl-ethylamine",
     "2-(1,3-Benzodioxol-5-yl)-1-methyl-ethylamine"},
    {"sf5_benzene", "FS(F)(F)(F)(F)c1ccccc1", "(Pentafluoro-$l%6&-sulfanyl)-benzene",
     "(Pentafluoro-$l%6&-sulfanyl)-benzene"},
    {"sf5_benzoic", "OC(=O)c1ccc(cc1)S(F)(F)(F)(F)F", "4-(Pentafluoro-$l%6&-sulfanyl)-benzoic acid",
     "4-(Pentafluoro-$l%6&-sulfanyl)-benzoic acid"},
    {"pentamethyl_phosphane", "CP(C)(C)(C)C", "Pentamethyl-$l%5&-phosphane", "Pentamethyl-$l%5&-phosphane"},
    {"tetramethyl_phenyl_phosphane", "CP(C)(C)(C)c1ccccc1", "Tetramethyl-phenyl-$l%5&-phosphane",
     "Tetramethyl-phenyl-$l%5&-phosphane"},
    {"tetramethyl_phosphanyl_benzoic", "OC(=O)c1ccc(cc1)P(C)(C)(C)C", "4-(Tetramethyl-$l%5&-phosphanyl)-benzoic acid",
     "4-(Tetramethyl-$l%5&-phosphanyl)-benzoic acid"},
    {"pentamethyl_stibane", "C[Sb](C)(C)(C)C", "Pentamethyl-$l%5&-stibane", "Pentamethyl-$l%5&-stibane"},
    {"spiro_oxacyclododecane_indene", "C12(C=Cc3ccccc13)OCCCCCCCCCC2", "Spiro[oxacyclododecane-2,1'-indene]",
     "Spiro[oxacyclododecane-2,1'-indene]"},
    {"spiro_oxacyclododecane_indenyl_benzoic", "OC(=O)c1ccc(cc1)C1CCCCCCCCCOC12C=Cc1ccccc12", "4-Spiro[oxacyclododecane-2,1'-indene]-3-yl-benzoic acid",
     "4-Spiro[oxacyclododecane-2,1'-indene]-3-yl-benzoic acid"},
    // The same prefix on the carbon and the nitrogen of a methanesulfonamide: C and N locants.
    {"methanesulfonamide_diphenyl", "O=S(=O)(Cc1ccccc1)Nc1ccccc1", "#C!,#N!-Diphenyl-methanesulfonamide",
     "#C!,#N!-Diphenyl-methanesulfonamide"},
    {"methanesulfonamide_triphenyl_nn", "O=S(=O)(Cc1ccccc1)N(c1ccccc1)c1ccccc1", "#C!,#N!,#N!-Triphenyl-methanesulfonamide",
     "#C!,#N!,#N!-Triphenyl-methanesulfonamide"},
    {"methanesulfonamide_triphenyl_cc", "O=S(=O)(C(c1ccccc1)c1ccccc1)Nc1ccccc1", "#C!,#C!,#N!-Triphenyl-methanesulfonamide",
     "#C!,#C!,#N!-Triphenyl-methanesulfonamide"},
    {"methanesulfonamide_chloro_dicyclohexyl", "O=S(=O)(C(Cl)C1CCCCC1)NC1CCCCC1",
     "#C!-Chloro-#C!,#N!-dicyclohexyl-methanesulfonamide",
     "#C!-Chloro-#C!,#N!-dicyclohexyl-methanesulfonamide"},
    {"methanesulfonamide_bis_chlorophenyl", "O=S(=O)(Cc1ccc(Cl)cc1)Nc1ccc(Cl)cc1",
     "#C!,#N!-Bis-(4-chloro-phenyl)-methanesulfonamide",
     "#C!,#N!-Bis-(4-chloro-phenyl)-methanesulfonamide"},
    // Carbazic and dithiocarbazic acid esters on an alcohol part with a senior group: named from the ester atom.
    {"carbazate_acetic", "NNC(=O)OCC(=O)O", "Hydrazinocarbonyloxy-acetic acid",
     "Hydrazinocarbonyloxy-acetic acid"},
    {"carbazate_benzoic", "NNC(=O)Oc1ccc(C(=O)O)cc1", "4-Hydrazinocarbonyloxy-benzoic acid",
     "4-Hydrazinocarbonyloxy-benzoic acid"},
    {"carbazate_ester_behind", "NNC(=O)OCC(=O)OC", "Hydrazinocarbonyloxy-acetic acid methyl ester",
     "Hydrazinocarbonyloxy-acetic acid methyl ester"},
    {"carbazate_n2_methyl", "CNNC(=O)OCC(=O)O", "(#N!'-Methyl-hydrazinocarbonyloxy)-acetic acid",
     "(#N!'-Methyl-hydrazinocarbonyloxy)-acetic acid"},
    {"carbazate_n_methyl", "CN(N)C(=O)OCC(=O)O", "(#N!-Methyl-hydrazinocarbonyloxy)-acetic acid",
     "(#N!-Methyl-hydrazinocarbonyloxy)-acetic acid"},
    {"carbazate_ylidene", "CC=NNC(=O)OCC(=O)O", "(#N!'-Ethylidene-hydrazinocarbonyloxy)-acetic acid",
     "(#N!'-Ethylidene-hydrazinocarbonyloxy)-acetic acid"},
    {"dithiocarbazate_acetic", "NNC(=S)SCC(=O)O", "Hydrazinothiocarbonylsulfanyl-acetic acid",
     "Hydrazinothiocarbonylsulfanyl-acetic acid"},
    {"dithiocarbazate_acetyl_benzoic", "CC(=O)NNC(=S)Sc1ccc(C(=O)O)cc1",
     "4-(#N!'-Acetyl-hydrazinothiocarbonylsulfanyl)-benzoic acid",
     "4-(#N!'-Acetyl-hydrazinothiocarbonylsulfanyl)-benzoic acid"},
    // Alkyl diacetoxy-lambda3-iodanes: the acetyl carbons stay in the prefix.
    {"iodane_diacetoxy_methyl", "CC(=O)OI(OC(C)=O)C", "(Diacetoxy-$l%3&-iodanyl)-methane",
     "(Diacetoxy-$l%3&-iodanyl)-methane"},
    {"iodane_diacetoxy_ethyl", "CC(=O)OI(OC(C)=O)CC", "(Diacetoxy-$l%3&-iodanyl)-ethane",
     "(Diacetoxy-$l%3&-iodanyl)-ethane"},
    {"iodane_diacetoxy_chloromethyl", "CC(=O)OI(OC(C)=O)CCl", "Chloro-(diacetoxy-$l%3&-iodanyl)-methane",
     "Chloro-(diacetoxy-$l%3&-iodanyl)-methane"},
    {"iodane_diacetoxy_bis_ethane", "CC(=O)OI(OC(C)=O)C(C)I(OC(C)=O)OC(C)=O",
     "1,1-Bis-(diacetoxy-$l%3&-iodanyl)-ethane",
     "1,1-Bis-(diacetoxy-$l%3&-iodanyl)-ethane"},
    // H-N=N- on a parent is diazenyl; azo joins two carbons.
    {"diazenyl_propionic", "N=NCCC(=O)O", "3-Diazenyl-propionic acid",
     "3-Diazenyl-propionic acid"},
    {"diazenyl_chloro_benzoic", "N=Nc1ccc(Cl)cc1C(=O)O", "5-Chloro-2-diazenyl-benzoic acid",
     "5-Chloro-2-diazenyl-benzoic acid"},
    {"diazenyl_bis", "N=NC(CC(=O)O)N=N", "3,3-Bis-diazenyl-propionic acid",
     "3,3-Bis-diazenyl-propionic acid"},
    {"methylazo_propionic", "CN=NCCC(=O)O", "3-Methylazo-propionic acid",
     "3-Methylazo-propionic acid"},
    // A compound prefix on a one-atom hydride parent is enclosed.
    {"hydride_semicarbazono_silane", "NC(=O)NN=C([SiH3])c1ccccc1", "(Phenyl-semicarbazono-methyl)-silane",
     "(Phenyl-semicarbazono-methyl)-silane"},
    {"hydride_semicarbazono_germane", "NC(=O)NN=C([GeH3])c1ccccc1", "(Phenyl-semicarbazono-methyl)-germane",
     "(Phenyl-semicarbazono-methyl)-germane"},
    {"hydride_thiosemicarbazono_silane", "NC(=S)NN=C([SiH3])c1ccccc1", "(Phenyl-thiosemicarbazono-methyl)-silane",
     "(Phenyl-thiosemicarbazono-methyl)-silane"},
    {"hydride_chloro_phenyl_silane", "[SiH3]C(Cl)c1ccccc1", "(Chloro-phenyl-methyl)-silane",
     "(Chloro-phenyl-methyl)-silane"},
    {"hydride_phenylethyl_phosphane", "[PH2]C(C)c1ccccc1", "(1-Phenyl-ethyl)-phosphane",
     "(1-Phenyl-ethyl)-phosphane"},
    // Hydrogens on iodine (drawn as atoms, or as the valence field): lambda iodanes, not iodo.
    {"iodane_phenyl_h_atoms", "[IH2]c1ccccc1", "Phenyl-$l%3&-iodane",
     "Phenyl-$l%3&-iodane"},
    {"iodanyl_acetic_h_atoms", "[IH2]CC(=O)O", "$l%3&-Iodanyl-acetic acid",
     "$l%3&-Iodanyl-acetic acid"},
    {"iodane_l5_phenyl_h_atoms", "[IH4]c1ccccc1", "Phenyl-$l%5&-iodane",
     "Phenyl-$l%5&-iodane"},
    {"iodane_phenyl_valence", "[IH2]c1ccccc1", "Phenyl-$l%3&-iodane",
     "Phenyl-$l%3&-iodane"},
    {"iodanyl_benzoic_valence", "[IH2]c1ccc(C(=O)O)cc1", "4-$l%3&-Iodanyl-benzoic acid",
     "4-$l%3&-Iodanyl-benzoic acid"},
    // A hydrazone held whole with its carbon on a hydride atom; on an amine nitrogen it is refused.
    {"hydride_semicarbazonomethyl_silane", "NC(=O)NN=C[SiH3]", "(Semicarbazono-methyl)-silane",
     "(Semicarbazono-methyl)-silane"},
    {"hydride_semicarbazonomethyl_trimethylsilane", "C[Si](C)(C)C=NNC(N)=O",
     "Trimethyl-(semicarbazono-methyl)-silane",
     "Trimethyl-(semicarbazono-methyl)-silane"},
    {"hydride_semicarbazonomethyl_phosphane", "NC(=O)NN=C[PH2]", "(Semicarbazono-methyl)-phosphane",
     "(Semicarbazono-methyl)-phosphane"},
    {"semicarbazonomethyl_on_amine_refused", "NC(=O)NN=CN(C)C",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    // Z/E descriptors of mancude rings (porphyrins, annulenes, azecines) and of real ring double bonds.
    {"porphyrin_kekule", "C1=CC2=NC1=CC3=CC=C(N3)C=C4C=CC(=N4)C=C5C=CC(=C2)N5", "Porphyrin",
     "21#H!,23#H!-Porphine"},
    {"bromoporphyrin", "BrC1=C2NC(=C1)C=C1C=CC(=N1)C=C1C=CC(N1)=CC=1C=CC(N1)=C2", "2-Bromo-porphyrin",
     "2-Bromo-21#H!,23#H!-porphine"},
    {"mesobromoporphyrin", "C1=CC2=NC1=C(Br)C3=CC=C(N3)C=C4C=CC(=N4)C=C5C=CC(=C2)N5", "5-Bromo-porphyrin",
     "5-Bromo-21#H!,23#H!-porphine"},
    {"coproporphyrin", "OC(=O)CCC1=C(C)C2=CC3=NC(=CC4=C(C)C(CCC(O)=O)=C(N4)C=C4N=C(C=C1N2)C(C)=C4CCC(O)=O)C(CCC(O)=O)=C3C", "3-[7,13,18-Tris-(2-carboxy-ethyl)-3,8,12,17-tetramethyl-porphyrin-2-yl]-propionic acid",
     "3-[7,13,18-Tris-(2-carboxy-ethyl)-3,8,12,17-tetramethyl-21#H!,23#H!-porphin-2-yl]-propionic acid"},
    // Drawn in the reversed atom order: the ring's indicated hydrogen counts
    // among the lowest locants, and the porphyrin form (21H,23H) comes first.
    {"coproporphyrin_r", "CC1=C(CCC(=O)O)c2cc3[nH]c(cc4nc(cc5[nH]c(cc1n2)c(C)c5CCC(=O)O)C(C)=C4CCC(=O)O)c(CCC(=O)O)c3C", "3-[7,13,18-Tris-(2-carboxy-ethyl)-3,8,12,17-tetramethyl-porphyrin-2-yl]-propionic acid",
     "3-[7,13,18-Tris-(2-carboxy-ethyl)-3,8,12,17-tetramethyl-21#H!,23#H!-porphin-2-yl]-propionic acid"},
    {"porphyrinyl_benzoic", "OC(=O)c1ccc(cc1)C1=C2C=CC(=N2)C=C2C=CC(N2)=CC2=NC(C=C2)=CC2=CC=C1N2", "4-Porphyrin-5-yl-benzoic acid",
     "4-21#H!,23#H!-Porphin-5-yl-benzoic acid"},
    {"cyclodecapentaene", "C1=C\\C=C/C=C\\C=C/C=C\\1", "(1Z,3Z,5Z,7Z,9Z)-Cyclodecapentaene",
     "(1Z,3Z,5Z,7Z,9Z)-Cyclodecapentaene"},
    {"cyclododecahexaene", "C1=C/C=C\\C=C/C=C\\C=C\\C=C/1", "(1Z,3Z,5Z,7E,9Z,11E)-Cyclododecahexaene",
     "(1Z,3Z,5Z,7E,9Z,11E)-Cyclododecahexaene"},
    {"methylcyclodecapentaene", "CC1=C\\C=C/C=C\\C=C/C=C\\1", "(1Z,3Z,5Z,7Z,9Z)-Methyl-cyclodecapentaene",
     "(1Z,3Z,5Z,7Z,9Z)-Methyl-cyclodecapentaene"},
    {"cyclodecapentaene_acid", "OC(=O)C1=C\\C=C/C=C\\C=C/C=C\\1", "(1E,3Z,5Z,7Z,9Z)-Cyclodecapentaenecarboxylic acid",
     "(1E,3Z,5Z,7Z,9Z)-Cyclodecapentaenecarboxylic acid"},
    {"cyclodecapentaene_diacid", "OC(=O)C1=C\\C=C/C=C\\C=C/C=C\\1C(O)=O", "(2E,4Z,6Z,8Z,10E)-Cyclodeca-2,4,6,8,10-pentaene-1,2-dicarboxylic acid",
     "(2E,4Z,6Z,8Z,10E)-Cyclodeca-2,4,6,8,10-pentaene-1,2-dicarboxylic acid"},
    {"cyclodecapentaenyl_pyridine", "c1cc(ccn1)C1=C\\C=C/C=C\\C=C/C=C\\1", "4-((1E,3Z,5Z,7Z,9Z)-Cyclodecapentaenyl)-pyridine",
     "4-((1E,3Z,5Z,7Z,9Z)-Cyclodecapentaenyl)-pyridine"},
    {"methylazecine", "CC1=C\\C=C/C=C\\C=C/C=N\\1", "(1Z,3Z,5Z,7Z,9Z)-10-Methyl-azecine",
     "(1Z,3Z,5Z,7Z,9Z)-10-Methyl-azecine"},
    {"azecine_acid", "OC(=O)C1=C\\C=C/C=C\\C=C/C=N\\1", "Azecine-2-carboxylic acid",
     "Azecine-2-carboxylic acid"},
    {"azonine", "C1=C\\C=C/C=C\\C=C/N1", "(2Z,4Z,6Z,8Z)-1#H!-Azonine",
     "(2Z,4Z,6Z,8Z)-1#H!-Azonine"},
    {"benzocyclododecene", "c1ccc2c(c1)/C=C\\C=C/C=C\\C=C/C=C\\2", "(5Z,7Z,9Z,11Z,13Z)-Benzocyclododecene",
     "(5Z,7Z,9Z,11Z,13Z)-Benzocyclododecene"},
    {"cyclodecene_z", "C1CCC/C=C\\CCCC1", "(Z)-Cyclodecene",
     "(Z)-Cyclodecene"},
    {"cycloundecene_e", "C1CCCC/C=C/CCCC1", "(E)-Cycloundecene",
     "(E)-Cycloundecene"},
    // Spiro templates with a bicyclo part, in their -yl and acyl forms.
    {"spiro_cyclopropane_pyridyl", "C12(CC1)C1CC(C(C2)C1)C1=CC=NC=C1", "4-Spiro[bicyclo[2.2.1]heptane-2,1'-cyclopropane]-5-yl-pyridine",
     "4-Spiro[bicyclo[2.2.1]heptane-2,1'-cyclopropane]-5-yl-pyridine"},
    {"spiro_dioxolane_silyl", "[SiH3]C1COC2(CC3CCC2C3)O1", "Spiro[bicyclo[2.2.1]heptane-2,2'-[1,3]dioxolane]-4'-yl-silane",
     "Spiro[bicyclo[2.2.1]heptane-2,2'-[1,3]dioxolane]-4'-yl-silane"},
    {"spiro_indene_pyridyl", "C12(C=Cc3ccccc31)CC1CC(c3ccncc3)C2C1", "4-Spiro[bicyclo[2.2.1]heptane-2,1'-indene]-6-yl-pyridine",
     "4-Spiro[bicyclo[2.2.1]heptane-2,1'-indene]-6-yl-pyridine"},
    {"spiro_cyclopropane_acyl", "O=C(N1CCOCC1)C1CC2CC1C1(CC1)C2", "Morpholin-4-yl-spiro[bicyclo[2.2.1]heptane-2,1'-cyclopropane]-6-yl-methanone",
     "Morpholin-4-yl-spiro[bicyclo[2.2.1]heptane-2,1'-cyclopropane]-6-yl-methanone"},
    {"spiro_dioxolane_ester", "CC(=O)OC1COC2(CC3CCC2C3)O1", "Acetic acid spiro[bicyclo[2.2.1]heptane-2,2'-[1,3]dioxolane]-4'-yl ester",
     "Acetic acid spiro[bicyclo[2.2.1]heptane-2,2'-[1,3]dioxolane]-4'-yl ester"},
    {"spiro_indene_acyl", "O=C(c1ccccc1)C1=Cc2ccccc2C11CC2CCC1C2", "Phenyl-spiro[bicyclo[2.2.1]heptane-2,1'-indene]-2'-yl-methanone",
     "Phenyl-spiro[bicyclo[2.2.1]heptane-2,1'-indene]-2'-yl-methanone"},
    {"spiro_cyclopropane_acid", "O=C(O)C1CC2CC1C1(CC1)C2", "Spiro[bicyclo[2.2.1]heptane-2,1'-cyclopropane]-6-carboxylic acid",
     "Spiro[bicyclo[2.2.1]heptane-2,1'-cyclopropane]-6-carboxylic acid"},
    // Named after the fused system above on the same thread, the large hetero
    // monocycle keeps the numbering it gets alone: the hydro atoms of the
    // dictionary ring named before do not carry over to it.
    {"dioxolo_benzodiazepine", "CC1=NN=C(c2ccc(N)cc2)c2cc3c(cc2C1)OCO3",
     "4-(8-Methyl-9#H!-[1,3]dioxolo[4,5-h][2,3]benzodiazepin-5-yl)-phenylamine",
     "4-(8-Methyl-9#H!-[1,3]dioxolo[4,5-h][2,3]benzodiazepin-5-yl)-phenylamine"},
    {"diazacycloundecapentaene", "C/C1=N/N=C(c2ccc(N)cc2)\\C=C\\C=C(OCO)/C=C/C1",
     "[(1Z,2E,4E,6E,8E)-3-(4-Amino-phenyl)-11-methyl-1,2-diazacycloundeca-2,4,6,8,11-pentaen-7-yloxy]-methanol",
     "[(1Z,2E,4E,6E,8E)-3-(4-Amino-phenyl)-11-methyl-1,2-diazacycloundeca-2,4,6,8,11-pentaen-7-yloxy]-methanol"},
    // Hydrogens on a thiol or sulfide chalcogen (drawn as atoms, or as the valence field):
    // lambda4 and lambda6 sulfanyl (selanyl, tellanyl) prefixes, not thiols; another valence is refused.
    {"sulfanyl_l4_benzene_h_atoms", "[SH3]c1ccccc1", "$l%4&-Sulfanyl-benzene",
     "$l%4&-Sulfanyl-benzene"},
    {"sulfanyl_l6_benzene_h_atoms", "[SH5]c1ccccc1", "$l%6&-Sulfanyl-benzene",
     "$l%6&-Sulfanyl-benzene"},
    {"sulfanyl_l4_propane_h_atoms", "[SH3]CCC", "1-$l%4&-Sulfanyl-propane",
     "1-$l%4&-Sulfanyl-propane"},
    {"selanyl_l6_benzene_h_atoms", "[SeH5]c1ccccc1", "$l%6&-Selanyl-benzene",
     "$l%6&-Selanyl-benzene"},
    {"tellanyl_l4_benzoic_h_atoms", "[TeH3]c1ccc(C(=O)O)cc1", "4-$l%4&-Tellanyl-benzoic acid",
     "4-$l%4&-Tellanyl-benzoic acid"},
    {"methyl_l6_sulfanyl_benzene_h_atoms", "C[SH4]c1ccccc1", "(Methyl-$l%6&-sulfanyl)-benzene",
     "(Methyl-$l%6&-sulfanyl)-benzene"},
    {"sulfanyl_l4_benzene_valence", "[SH3]c1ccccc1", "$l%4&-Sulfanyl-benzene",
     "$l%4&-Sulfanyl-benzene"},
    {"sulfanyl_l6_benzoic_valence", "[SH5]c1ccc(C(=O)O)cc1", "4-$l%6&-Sulfanyl-benzoic acid",
     "4-$l%6&-Sulfanyl-benzoic acid"},
    {"selanyl_l4_acetic_valence", "[SeH3]CC(=O)O", "$l%4&-Selanyl-acetic acid",
     "$l%4&-Selanyl-acetic acid"},
    {"tellanyl_l6_propane_valence", "[TeH5]CCC", "1-$l%6&-Tellanyl-propane",
     "1-$l%6&-Tellanyl-propane"},
    {"methyl_l4_sulfanyl_methane_valence", "C[SH2]C", "(Methyl-$l%4&-sulfanyl)-methane",
     "(Methyl-$l%4&-sulfanyl)-methane"},
    {"sulfanyl_valence5_benzene_refused", "[SH4]c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    // Ring systems that no name can hold are refused before the ring search:
    // acenes and phenacenes of 23 to 30 rings and circumcoronene have more
    // atoms in one ring system than a name holds.  Chains of rings linked by
    // bonds are searched system by system, so thirty cyclopropanes in a row
    // and twenty-four linked by CH2 reach the refusal of their shorter kin.
    {"tricosacene",
     "c1ccc2cc3cc4cc5cc6cc7cc8cc9cc%10cc%11cc%12cc%13cc%14cc%15cc%16cc%17cc%18cc%19cc%20cc%21cc%22cc%23ccccc%23cc%22cc%21cc%20cc%19cc%18cc%17cc%16cc%15cc%14cc%13cc%12cc%11cc%10cc9cc8cc7cc6cc5cc4cc3cc2c1",
     "ERR-224 = Too many atoms in a ring system: currently up to 44 allowed",
     "ERR-224 = Too many atoms in a ring system: currently up to 44 allowed"},
    {"triacontacene",
     "c1ccc2cc3cc4cc5cc6cc7cc8cc9cc%10cc%11cc%12cc%13cc%14cc%15cc%16cc%17cc%18cc%19cc%20cc%21cc%22cc%23cc%24cc%25cc%26cc%27cc%28cc%29cc%30ccccc%30cc%29cc%28cc%27cc%26cc%25cc%24cc%23cc%22cc%21cc%20cc%19cc%18cc%17cc%16cc%15cc%14cc%13cc%12cc%11cc%10cc9cc8cc7cc6cc5cc4cc3cc2c1",
     "ERR-224 = Too many atoms in a ring system: currently up to 44 allowed",
     "ERR-224 = Too many atoms in a ring system: currently up to 44 allowed"},
    {"pentacosaphenacene",
     "c1ccc2c(c1)ccc1c2ccc2c1ccc1c2ccc2c1ccc1c2ccc2c1ccc1c2ccc2c1ccc1c2ccc2c1ccc1c2ccc2c3ccc4c5ccc6c7ccc8c9ccc%10c%11ccc%12c%13ccccc%13ccc%12c%11ccc%10c9ccc8c7ccc6c5ccc4c3ccc21",
     "ERR-224 = Too many atoms in a ring system: currently up to 44 allowed",
     "ERR-224 = Too many atoms in a ring system: currently up to 44 allowed"},
    {"circumcoronene",
     "c1cc2cc3ccc4cc5ccc6cc7ccc8cc9ccc%10cc%11ccc%12cc1c1c2c2c3c4c3c5c6c4c7c8c5c9c%10c6c%11c%12c1c1c2c3c4c5c61",
     "ERR-224 = Too many atoms in a ring system: currently up to 44 allowed",
     "ERR-224 = Too many atoms in a ring system: currently up to 44 allowed"},
    {"triacontacyclopropane",
     "C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1C1CC1",
     "ERR-261 = Ring assembly contains too many rings: currently up to 8 allowed",
     "ERR-261 = Ring assembly contains too many rings: currently up to 8 allowed"},
    {"cyclopropylmethyl_chain_24",
     "C1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1CC1",
     "ERR-265 = Senior ring system cannot be selected (implemented only up to IUPAC C.14.11.k1)",
     "ERR-265 = Senior ring system cannot be selected (implemented only up to IUPAC C.14.11.k1)"},
    // A hydrazine with an acyl group on each nitrogen below a senior group: named from the ester
    // atom that joins it to the parent, whichever end is drawn first (the _rev rows).
    {"carboxy_hydrazinocarbonyloxy_propionic", "O=C(O)CCOC(=O)NNC(=O)O",
     "3-(#N!'-Carboxy-hydrazinocarbonyloxy)-propionic acid",
     "3-(#N!'-Carboxy-hydrazinocarbonyloxy)-propionic acid"},
    {"carboxy_hydrazinocarbonyloxy_propionic_rev", "OC(=O)NNC(=O)OCCC(=O)O",
     "3-(#N!'-Carboxy-hydrazinocarbonyloxy)-propionic acid",
     "3-(#N!'-Carboxy-hydrazinocarbonyloxy)-propionic acid"},
    {"semicarbazidocarbonyloxy_propionic", "NC(=O)NNC(=O)OCCC(=O)O", "3-Semicarbazidocarbonyloxy-propionic acid",
     "3-Semicarbazidocarbonyloxy-propionic acid"},
    {"semicarbazidocarbonyloxy_propionic_rev", "O=C(O)CCOC(=O)NNC(N)=O",
     "3-Semicarbazidocarbonyloxy-propionic acid",
     "3-Semicarbazidocarbonyloxy-propionic acid"},
    {"methoxycarbonyl_hydrazinocarbonyloxy_acetic_ester", "COC(=O)COC(=O)NNC(=O)OC",
     "(#N!'-Methoxycarbonyl-hydrazinocarbonyloxy)-acetic acid methyl ester",
     "(#N!'-Methoxycarbonyl-hydrazinocarbonyloxy)-acetic acid methyl ester"},
    {"methoxycarbonyl_hydrazinocarbonyloxy_acetic_ester_rev", "COC(=O)NNC(=O)OCC(=O)OC",
     "(#N!'-Methoxycarbonyl-hydrazinocarbonyloxy)-acetic acid methyl ester",
     "(#N!'-Methoxycarbonyl-hydrazinocarbonyloxy)-acetic acid methyl ester"},
    {"methyl_semicarbazidocarbonyloxy_benzenesulfonic", "CNC(=O)NNC(=O)Oc1ccc(S(=O)(=O)O)cc1",
     "4-(4-Methyl-semicarbazidocarbonyloxy)-benzenesulfonic acid",
     "4-(4-Methyl-semicarbazidocarbonyloxy)-benzenesulfonic acid"},
    {"acetoxycarbonyl_hydrazinocarbonyloxy_benzoate", "COC(=O)c1ccc(OC(=O)NNC(=O)OC(C)=O)cc1",
     "4-(#N!'-Acetoxycarbonyl-hydrazinocarbonyloxy)-benzoic acid methyl ester",
     "4-(#N!'-Acetoxycarbonyl-hydrazinocarbonyloxy)-benzoic acid methyl ester"},
    {"benzyloxycarbonyl_hydrazinocarbonyloxy_serine", "O=C(O)C(N)COC(=O)NNC(=O)OCc1ccccc1",
     "2-Amino-3-(#N!'-benzyloxycarbonyl-hydrazinocarbonyloxy)-propionic acid",
     "2-Amino-3-(#N!'-benzyloxycarbonyl-hydrazinocarbonyloxy)-propionic acid"},
    {"ureidocarbonyloxy_propionic", "O=C(O)CCOC(=O)NC(N)=O", "3-Ureidocarbonyloxy-propionic acid",
     "3-Ureidocarbonyloxy-propionic acid"},
    {"methoxycarbonyl_carbazic_acid", "OC(=O)NNC(=O)OC", "#N!'-Methoxycarbonyl-carbazic acid",
     "#N!'-Methoxycarbonyl-carbazic acid"},
    {"methoxycarbonyl_carbazic_acid_rev", "COC(=O)NNC(=O)O", "#N!'-Methoxycarbonyl-carbazic acid",
     "#N!'-Methoxycarbonyl-carbazic acid"},
    // Drawn valences that a group must name: arsenic(V) hydride halides and oxides (hydrogen atoms
    // drawn, or the valence field) are no dichloroarsanyl or arsoroso groups and are refused; the
    // arsenic(III) groups and the lambda5 arsane keep their names.  Halogens drawn with an even
    // valence (the valence field 4 or 6; three hydrogen atoms on iodine, the molfile without a
    // radical line) and a dichloroiodanyl iodine drawn with two more hydrogen atoms are refused.
    {"dichloroarsanyl_benzene_h_atoms_refused", "Cl[AsH2](Cl)c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"arsoroso_benzene_h_atoms_refused", "O=[AsH2]c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"dichloroarsanyl_benzoic_valence_refused", "O=C(O)c1ccccc1[AsH2](Cl)Cl",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"arsoroso_propane_valence_refused", "O=[AsH2]CCC",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"dichloroarsanyl_benzene", "Cl[As](Cl)c1ccccc1", "Dichloroarsanyl-benzene",
     "Dichloroarsanyl-benzene"},
    {"dichloroarsanyl_benzoic", "O=C(O)c1ccccc1[As](Cl)Cl", "2-Dichloroarsanyl-benzoic acid",
     "2-Dichloroarsanyl-benzoic acid"},
    {"arsane_l5_methyl_phenyl_h_atoms", "C[AsH3]c1ccccc1", "Methyl-phenyl-$l%5&-arsane",
     "Methyl-phenyl-$l%5&-arsane"},
    {"dichloro_iodanyl_benzene", "Cl[I](Cl)c1ccccc1", "(Dichloro-$l%3&-iodanyl)-benzene",
     "(Dichloro-$l%3&-iodanyl)-benzene"},
    {"dichloro_iodanyl_benzene_h_atoms_refused", "Cl[IH2](Cl)c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"iodane_valence4_refused", "[IH3]c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"iodanyl_benzoic_valence6_refused", "[IH5]c1ccc(C(=O)O)cc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"bromane_valence4_refused", "[BrH3]c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"chlorane_valence6_refused", "[ClH5]c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"iodane_h3_atoms_refused", "[IH3]c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    // The same for the other records: a thiourea, sulfinic acid or sulfinyl group, an
    // arsenic(III) halide drawn with two more hydrogen atoms (or the valence field) is refused.
    {"thiourea_l4_valence_refused", "NC(N)=[SH2]",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"sulfinic_l6_benzene_h_atoms_refused", "O=[SH2](O)c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"methylsulfinyl_l6_benzene_valence_refused", "C[SH2](=O)c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    {"dichloroarsanyl_benzene_valence_refused", "Cl[AsH2](Cl)c1ccccc1",
     "ERR-270 = Structure contains unidentified functional group",
     "ERR-270 = Structure contains unidentified functional group"},
    // A semicarbazone (thiosemicarbazone, guanylhydrazone) whose carbon carries only hydride groups
    // or halogen atoms: that carbon is the parent, never the carbon of the hydrazone prefix itself.
    {"semicarbazone_bis_silanyl", "NC(=O)NN=C([SiH3])[SiH3]", "Semicarbazono-bis-silanyl-methane",
     "Semicarbazono-bis-silanyl-methane"},
    {"thiosemicarbazone_bis_germyl", "NC(=S)NN=C([GeH3])[GeH3]", "Bis-germyl-thiosemicarbazono-methane",
     "Bis-germyl-thiosemicarbazono-methane"},
    {"guanylhydrazone_bis_stannyl", "NC(=N)NN=C([SnH3])[SnH3]", "Guanidinoimino-bis-stannyl-methane",
     "Guanidinoimino-bis-stannyl-methane"},
    {"semicarbazone_bis_phosphanyl", "NC(=O)NN=C([PH2])[PH2]", "Bis-phosphanyl-semicarbazono-methane",
     "Bis-phosphanyl-semicarbazono-methane"},
    {"thiosemicarbazone_bis_boranyl", "NC(=S)NN=C([BH2])[BH2]", "Bis-boranyl-thiosemicarbazono-methane",
     "Bis-boranyl-thiosemicarbazono-methane"},
    {"semicarbazone_bis_trimethylsilanyl", "NC(=O)NN=C([Si](C)(C)C)[Si](C)(C)C",
     "Semicarbazono-bis-trimethylsilanyl-methane",
     "Semicarbazono-bis-trimethylsilanyl-methane"},
    {"semicarbazone_dichloro", "NC(=O)NN=C(Cl)Cl", "Dichloro-semicarbazono-methane",
     "Dichloro-semicarbazono-methane"},
    {"semicarbazone_germyl_silane", "NC(=O)NN=C([SiH3])[GeH3]", "(Germyl-semicarbazono-methyl)-silane",
     "(Germyl-semicarbazono-methyl)-silane"},
    {"oxime_bis_silanyl", "ON=C([SiH3])[SiH3]", "Bis-silanyl-methanone oxime",
     "Bis-silanyl-methanone oxime"},
    {"semicarbazone_silanyl_propylsilanyl", "NC(=O)NN=C([SiH3])[SiH2]CCC",
     "1-[(Semicarbazono-silanyl-methyl)-silanyl]-propane",
     "1-[(Semicarbazono-silanyl-methyl)-silanyl]-propane"},
    // The molfile reader on valence fields, charge lines, blank coordinates
    // and drawn hydrogen atoms.  A valence field of the element's standard
    // valence (written with --keep-valence, or by hand on the O of acetone and
    // the P of trimethylphosphine) changes nothing; the betaine carries a
    // second charge line that keeps the charges of the first; the ethanol
    // molfile has a blank x field on its first atom.  The _h_atoms molfiles
    // are drawn with all hydrogen atoms (--explicit-h) and are named as the
    // same structures without them: salts, two organic parts, and molfiles
    // of more than 125 drawn atoms (with a wedge to a hydrogen atom in the
    // chlorotetratetracontanol).
    {"dimethylselane_valence", "C[Se]C", "Methylselanylmethane",
     "Methylselanylmethane"},
    {"selenophene_valence", "c1cc[se]c1", "Selenophene",
     "Selenophene"},
    {"tellurane_valence", "C1CC[Te]CC1", "Tetrahydro-telluropyran",
     "Tellurane"},
    {"acetone_valence", "CC(=O)C", "Propan-2-one",
     "Propan-2-one"},
    {"dimethylsilinane_valence", "C[Si]1(C)CCCCC1", "1,1-Dimethyl-silinane",
     "1,1-Dimethyl-silacyclohexane"},
    {"trimethylphosphine_valence", "CP(C)C", "Trimethyl-phosphane",
     "Trimethyl-phosphane"},
    {"betaine_two_charge_lines", "CC(=O)OC(CC(=O)[O-])C[N+](C)(C)C", "ERR-214 = Charge(s) too complex",
     "ERR-214 = Charge(s) too complex"},
    {"ethanol_blank_x", "CCO", "Ethanol",
     "Ethanol"},
    {"methylamine_sulfuric_h_atoms", "CN.OS(=O)(=O)O", "Methylamine; compound with sulfuric acid",
     "Methylamine; compound with sulfuric acid"},
    {"methylamine_phosphoric_h_atoms", "CN.OP(=O)(O)O", "Methylamine; compound with phosphoric acid",
     "Methylamine; compound with phosphoric acid"},
    {"methylammonium_hso4_h_atoms", "C[NH3+].OS(=O)(=O)[O-]", "Methyl-ammonium; hydrogen sulfate",
     "Methyl-ammonium; hydrogen sulfate"},
    {"methylamine_nitric_h_atoms", "CN.O[N+](=O)[O-]", "Methylamine; compound with nitric acid",
     "Methylamine; compound with nitric acid"},
    {"acetamide_oxalic_h_atoms", "CC(N)=O.OC(=O)C(=O)O", "Oxalic acid; compound with acetamide",
     "Oxalic acid; compound with acetamide"},
    {"stereo_both_components_h_atoms", "C[C@@H](O)C(=O)O.CC[C@H](C)N", "(R)-2-Hydroxy-propionic acid; compound with (S)-#sec!-butylamine",
     "(R)-2-Hydroxy-propionic acid; compound with (S)-#sec!-butylamine"},
    {"tripalmitin_h_atoms", "CCCCCCCCCCCCCCCC(=O)OCC(COC(=O)CCCCCCCCCCCCCCC)OC(=O)CCCCCCCCCCCCCCC", "Hexadecanoic acid 2,3-bis-hexadecanoyloxy-propyl ester",
     "Hexadecanoic acid 2,3-bis-hexadecanoyloxy-propyl ester"},
    {"glyceride_s_h_atoms", "CCCCCCCCCCCCCCCC(=O)OC[C@H](OC(=O)CCCCCCCCCCCCCCC)COC(=O)CCCCCCCCCCCCCCCCC", "Octadecanoic acid (S)-2,3-bis-hexadecanoyloxy-propyl ester",
     "Octadecanoic acid (S)-2,3-bis-hexadecanoyloxy-propyl ester"},
    {"chloro_tetratetracontanol_h_atoms", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC[C@H](O)[C@@H](Cl)CC", "(3S,4S)-3-Chloro-tetratetracontan-4-ol",
     "(3S,4S)-3-Chloro-tetratetracontan-4-ol"},
    {"tetracontene_pair_h_atoms", "CCCCCCCCCCCCCCCCCCCC/C=C/CCCCCCCCCCCCCCCCCC.CCCCCCCCCCCCCCCCCCCCC(=O)O", "(E)-Tetracont-19-ene; compound with henicosanoic acid",
     "(E)-Tetracont-19-ene; compound with henicosanoic acid"},
    // Ring assemblies of three or more identical rings joined by double bonds
    // cite those bonds as enes with compound locants (two rings keep
    // "ylidene"); rings of alternating double bonds other than benzene cite
    // their ene locants inside an assembly.  OPSIN reads no ene locants after
    // a two-member "bicyclo...yl" name: those rows were read back through the
    // equivalent "1,1'-bicyclo...ane" form.
    {"tercyclohexane_link_dienes", "C1CCC(=C2CCC(=C3CCCCC3)CC2)CC1", "[1,1';4',1'']Tercyclohexane-1(1'),4'(1'')-diene",
     "1,1';4',1''-Tercyclohexane-1(1'),4'(1'')-diene"},
    {"quatercyclohexane_link_enone", "O=C1CCCCC1=C1CCCC(C1)C1CCC(CC1)C1CCCCC1", "[1,1';3',1'';4'',1''']Quatercyclohexan-1(1')-en-2-one",
     "1,1';3',1'';4'',1'''-Quatercyclohexan-1(1')-en-2-one"},
    {"tercyclohexane_hexaene_dione", "O=C1C=CC(=C2CCC(=C3C=CC(=O)C=C3)CC2)C=C1", "[1,1';4',1'']Tercyclohexane-1(1'),2,5,4'(1''),2'',5''-hexaene-4,4''-dione",
     "1,1';4',1''-Tercyclohexane-1(1'),2,5,4'(1''),2'',5''-hexaene-4,4''-dione"},
    {"bicyclobutyl_triene", "C1=CC(C1)C1=CC=C1", "Bicyclobutyl-1,3,2'-triene",
     "Bicyclobutyl-1,3,2'-triene"},
    {"bicyclobutyl_cyclobutadiene", "C1CCC1C1=CC=C1", "Bicyclobutyl-1,3-diene",
     "Bicyclobutyl-1,3-diene"},
    {"bicyclobutyl_diene", "C1=CC(C1)C1=CCC1", "Bicyclobutyl-1,2'-diene",
     "Bicyclobutyl-1,2'-diene"},
    {"tercyclopentane_link_dienes", "C1CCCC1=C1CCC(=C2CCCC2)C1", "[1,1';3',1'']Tercyclopentane-1(1'),3'(1'')-diene",
     "1,1';3',1''-Tercyclopentane-1(1'),3'(1'')-diene"},
    {"tercyclobutane_link_dienes", "C1CCC1=C1CC(=C2CCC2)C1", "[1,1';3',1'']Tercyclobutane-1(1'),3'(1'')-diene",
     "1,1';3',1''-Tercyclobutane-1(1'),3'(1'')-diene"},
    {"tercycloheptane_link_ene", "C1CCCCCC1=C1CCCCCC1C1CCCCCC1", "[1,1';2',1'']Tercycloheptan-1(1')-ene",
     "1,1';2',1''-Tercycloheptan-1(1')-ene"},
    {"tercycloheptane_link_dienone", "O=C1CCCCCC1=C1CCCC(=C2CCCCCC2)CC1", "[1,1';4',1'']Tercycloheptane-1(1'),4'(1'')-dien-2-one",
     "1,1';4',1''-Tercycloheptane-1(1'),4'(1'')-dien-2-one"},
    {"quatercyclohexane_link_trienes", "C1CCC(=C2CCC(=C3CCC(=C4CCCCC4)CC3)CC2)CC1", "[1,1';4',1'';4'',1''']Quatercyclohexane-1(1'),4'(1''),4''(1''')-triene",
     "1,1';4',1'';4'',1'''-Quatercyclohexane-1(1'),4'(1''),4''(1''')-triene"},
    {"tercyclohexane_propylidene", "CC(C)=C1CCC(=C2CCC(=C3CCCCC3)CC2)CC1", "4-Isopropylidene-[1,1';4',1'']tercyclohexane-1(1'),4'(1'')-diene",
     "4-Isopropylidene-1,1';4',1''-tercyclohexane-1(1'),4'(1'')-diene"},
    {"tercyclohexane_methyl_link_ene", "CC1CCC(=C2CCC(CC2)C2CCCCC2)CC1", "4-Methyl-[1,1';4',1'']tercyclohexan-1(1')-ene",
     "4-Methyl-1,1';4',1''-tercyclohexan-1(1')-ene"},
    {"tercyclohexane_ring_ene_link", "C1=CC(=C2CCC(=C3CCCCC3)CC2)CCC1", "[1,1';4',1'']Tercyclohexane-1(1'),2,4'(1'')-triene",
     "1,1';4',1''-Tercyclohexane-1(1'),2,4'(1'')-triene"},
    {"bicyclohexylidene_unchanged", "C1CCC(=C2CCCCC2)CC1", "Bicyclohexylidene",
     "Bicyclohexylidene"},
    {"tercyclohexane_cyclopentylidene", "C1CCC(=C2CCC(=C3CCCCC3)CC2)CC1=C1CCCC1", "3-Cyclopentylidene-[1,1';4',1'']tercyclohexane-1(1'),4'(1'')-diene",
     "3-Cyclopentylidene-1,1';4',1''-tercyclohexane-1(1'),4'(1'')-diene"},
    {"bicyclooctyl_octaene", "C1=CC=CC=CC=C1C1=CC=CC=CC=C1", "Bicyclooctyl-1,3,5,7,1',3',5',7'-octaene",
     "Bicyclooctyl-1,3,5,7,1',3',5',7'-octaene"},
    {"bicyclopentyl_cyclopentadienes", "C1=CC(C=C1)C1C=CC=C1", "Bicyclopentyl-2,4,2',4'-tetraene",
     "Bicyclopentyl-2,4,2',4'-tetraene"},
    {"bicycloheptyl_hexaene", "C1=CC=CC(C=C1)C1C=CC=CC=C1", "Bicycloheptyl-2,4,6,2',4',6'-hexaene",
     "Bicycloheptyl-2,4,6,2',4',6'-hexaene"},
    {"tercyclobutane_mancude_ends", "C1=CC(=C1)C1=CC(C1)C1=CC=C1", "[1,1';3',1'']Tercyclobutane-1,3,1',1'',3''-pentaene",
     "1,1';3',1''-Tercyclobutane-1,3,1',1'',3''-pentaene"},
    {"tercyclobutane_mancude_middle", "C1CCC1C1=CC=C1C1CCC1", "[1,1';2',1'']Tercyclobutane-1'(4'),2'-diene",
     "1,1';2',1''-Tercyclobutane-1'(4'),2'-diene"},
    // OPSIN reads no ene locants after a bracketed von Baeyer assembly; the name
    // was checked by hand (the double bonds 7=2' and 5'=7'').
    {"ter_norbornane_link_dienes", "C1CC2CCC1C2=C1CC2CC1CC2=C1C2CCC1CC2",
     "[7,2';5',7'']Ter[bicyclo[2.2.1]heptane]-7(2'),5'(7'')-diene",
     "7,2';5',7''-Ter[bicyclo[2.2.1]heptane]-7(2'),5'(7'')-diene"},
    // Saturated hetero-monocycle members: their names have no place for a
    // double bond between three or more members (they read as another compound).
    {"terpiperidine_link_dienes_refused", "C1CNCCC1=C1CNCC(=C2CCNCC2)C1",
     "ERR-357 = Ring assembly of three or more saturated hetero rings with a double bond between two of them: currently not supported",
     "ERR-357 = Ring assembly of three or more saturated hetero rings with a double bond between two of them: currently not supported"},
    // With ring double bonds the hetero-monocycle stem is the unsaturated name,
    // and its indicated hydrogen leaves the double bonds between the members.
    {"terpyridine_link_dienes_kept", "C1=CNC=CC1=C1C=CC(=C2C=CNC=C2)C=N1",
     "1#H!,1''#H!-[4,2';5',4'']Terpyridine", "1#H!,1''#H!-4,2';5',4''-Terpyridine"},
    // Saturated members whose name is that of the unsaturated ring (pyran,
    // thiopyran, furan) take hydro prefixes and indicated hydrogen on that
    // stem, which leave the double bonds between the members: every saturated
    // ring atom is cited.
    {"saturated_terpyran_link_dienes", "C1COCCC1=C1CCOCC1=C1CCOCC1",
     "2,3,5,6,5',6',2'',3'',5'',6''-Decahydro-2'#H!-[4,3';4',4'']terpyran",
     "2,3,5,6,5',6',2'',3'',5'',6''-Decahydro-2'#H!-4,3';4',4''-terpyran"},
    {"terthiopyran_link_dienes", "C1CSCCC1=C1CCSCC1=C1CCSCC1",
     "2,3,5,6,5',6',2'',3'',5'',6''-Decahydro-2'#H!-[4,3';4',4'']terthiopyran",
     "2,3,5,6,5',6',2'',3'',5'',6''-Decahydro-2'#H!-4,3';4',4''-terthiopyran"},
    {"terfuran_link_dienes", "C1CCOC1=C1CCOC1=C1CCCO1",
     "4,5,4',5',4'',5''-Hexahydro-3#H!,3''#H!-[2,2';3',2'']terfuran",
     "4,5,4',5',4'',5''-Hexahydro-3#H!,3''#H!-2,2';3',2''-terfuran"},
    // A saturated name of its own (1,4-dioxane) still has no place for them.
    {"terdioxane_link_dienes_refused", "O1CCOCC1=C1OCCOC1=C1COCCO1", "ERR-357 = Ring assembly of three or more saturated hetero rings with a double bond between two of them: currently not supported", "ERR-357 = Ring assembly of three or more saturated hetero rings with a double bond between two of them: currently not supported"},
    // A wholly saturated assembly takes the locant-free perhydro form only
    // when its count says which atoms are saturated: not for members that
    // need indicated hydrogen (pyran), nor beside an ylidene or oxo atom,
    // which takes no part in the ring's double bonds (the count read as the
    // unsaturation of the other member, four H atoms short).
    {"bipyranyl_ylidene_piperidine", "C1COCCC1C1OCCCC1=C1CNCCC1",
     "3-(5,6,3',4',5',6'-Hexahydro-4#H!,2'#H!-[2,4']bipyranyl-3-ylidene)-piperidine",
     "3-(5,6,3',4',5',6'-Hexahydro-4#H!,2'#H!-2,4'-bipyranyl-3-ylidene)-piperidine"},
    {"bipyranyl_yl_acetic", "OC(=O)CC1COCCC1C1CCOCC1",
     "(3,4,5,6,3',4',5',6'-Octahydro-2#H!,2'#H!-[4,4']bipyranyl-3-yl)-acetic acid",
     "(3,4,5,6,3',4',5',6'-Octahydro-2#H!,2'#H!-4,4'-bipyranyl-3-yl)-acetic acid"},
    {"octahydro_bipyranyl", "C1COCCC1C1CCOCC1", "3,4,5,6,3',4',5',6'-Octahydro-2#H!,2'#H!-[4,4']bipyranyl",
     "3,4,5,6,3',4',5',6'-Octahydro-2#H!,2'#H!-4,4'-bipyranyl"},
    {"bipyranyl_one", "O=C1COCCC1C1CCOCC1", "5,6,3',4',5',6'-Hexahydro-4#H!,2'#H!-[4,4']bipyranyl-3-one",
     "5,6,3',4',5',6'-Hexahydro-4#H!,2'#H!-4,4'-bipyranyl-3-one"},
    {"bitetralinyl_ylidene_acetic", "OC(=O)C=C1CCCc2c1cccc2C1CCCc2ccccc21",
     "(7,8,1',2',3',4'-Hexahydro-6#H!-[1,1']binaphthalenyl-5-ylidene)-acetic acid",
     "(7,8,1',2',3',4'-Hexahydro-6#H!-[1,1']binaphthalenyl-5-ylidene)-acetic acid"},
    // Members whose saturated atoms pair off (furan) and a double junction
    // keep the perhydro form.
    {"bifuranyl_yl_perhydro", "OC(=O)CC1CCC(O1)C1CCCO1", "(Octahydro-[2,2']bifuranyl-5-yl)-acetic acid",
     "(Octahydro-2,2'-bifuranyl-5-yl)-acetic acid"},
    {"bipyranylidene_perhydro", "C1COCCC1=C1CCOCC1", "Octahydro-[4,4']bipyranylidene",
     "Octahydro-4,4'-bipyranylidene"},
    // Drawn from the other end: a middle ring numbers its link to the previous
    // ring first in either direction, so the principal group, not the drawing,
    // chooses the direction of the assembly.
    {"quatercyclohexane_link_enone_reversed", "C1C(C2CCC(C3CCCCC3)CC2)CCCC1=C1CCCCC1=O",
     "[1,1';3',1'';4'',1''']Quatercyclohexan-1(1')-en-2-one",
     "1,1';3',1'';4'',1'''-Quatercyclohexan-1(1')-en-2-one"},
    {"tercyclohexanone_reversed", "C1CCCCC1C1CCCCC1C1CCCCC1=O", "[1,1';2',1'']Tercyclohexan-2-one",
     "1,1';2',1''-Tercyclohexan-2-one"},
    // Larger rings of alternating double bonds cite their ene locants (and their
    // Z/E descriptors at them) inside an assembly too.
    {"bicyclodecyl_decaene", "C1=CC=CC=C(C=CC=C1)C1=CC=CC=CC=CC=C1",
     "(1E,3Z,5Z,7Z,9Z,1'E,3'Z,5'Z,7'Z,9'Z)-Bicyclodecyl-1,3,5,7,9,1',3',5',7',9'-decaene",
     "(1E,3Z,5Z,7Z,9Z,1'E,3'Z,5'Z,7'Z,9'Z)-Bicyclodecyl-1,3,5,7,9,1',3',5',7',9'-decaene"},
    {"tercyclooctane_dodecaene", "C1=CC=CC=CC(=C1)C1=CC=CC=CC=C1C1=CC=CC=CC=C1",
     "[1,1';2',1'']Tercyclooctane-1,3,5,7,1'(8'),2',4',6',1'',3'',5'',7''-dodecaene",
     "1,1';2',1''-Tercyclooctane-1,3,5,7,1'(8'),2',4',6',1'',3'',5'',7''-dodecaene"},
    // Three or more dictionary members joined by double bonds: every saturated
    // ring atom is cited (a middle member's 2'H, a ketone member's 2H), so the
    // link double bonds are the only way to pair the rest.
    {"terindene_link_dienes", "C1CC(=C2CC(=C3CCc4ccccc43)c3ccccc32)c2ccccc21",
     "2,3,2'',3''-Tetrahydro-2'#H!-[1,1';3',1'']terindene",
     "2,3,2'',3''-Tetrahydro-2'#H!-[1,1';3',1'']terindene"},
    {"terindene_trione_link_dienes", "O=C1C(=C2CC(=O)c3ccccc32)c2ccccc2C1=C1CC(=O)c2ccccc21",
     "2#H!,2''#H!-[1,1';3',1'']Terindene-3,2',3''-trione",
     "2#H!,2''#H!-[1,1';3',1'']Terindene-3,2',3''-trione"},
    {"quaternaphthalene_link_trienes", "C1=CC(=C2CC(=C3CC(=C4CCCc5ccccc54)c4ccccc4C3)c3ccccc3C2)c2ccccc2C1",
     "3,4-Dihydro-2#H!,2'#H!,4'#H!,2''#H!,4''#H!,4'''#H!-[1,1';3',1'';3'',1''']quaternaphthalene",
     "3,4-Dihydro-2#H!,2'#H!,4'#H!,2''#H!,4''#H!,4'''#H!-[1,1';3',1'';3'',1''']quaternaphthalene"},
    {"terchromene_link_dienes", "c1ccc2c(c1)OCCC2=C1CC(=C2CCOc3ccccc32)c2ccccc2O1",
     "2,3,2'',3''-Tetrahydro-3'#H!-[4,2';4',4'']terchromene",
     "2,3,2'',3''-Tetrahydro-3'#H!-[4,2';4',4'']ter[1-benzopyran]"},
    // Hetero monocycles with ring double bonds the same way: the middle
    // member's 3'H.
    {"pyranylidene_terpyran_link_dienes", "C1=COC=CC1=C1CC(=C2C=COC=C2)C=CO1",
     "3'#H!-[4,2';4',4'']Terpyran",
     "3'#H!-4,2';4',4''-Terpyran"},
    {"terpyridine_link_dienes_3h", "C1=CNC=CC1=C1CC(=C2C=CNC=C2)C=CN1",
     "1#H!,1'#H!,3'#H!,1''#H!-[4,2';4',4'']Terpyridine",
     "1#H!,1'#H!,3'#H!,1''#H!-4,2';4',4''-Terpyridine"},
    // Members whose own unsaturation leaves the link double bonds keep their
    // names: a quinoid middle member, and CID2861's ter[benzo[f]chromene].
    {"ternaphthalene_quinoid_link_dienes", "O=C1C=CC(=C2C=CC(=C3C=CC(=O)c4ccccc43)c3ccccc32)c2ccccc21",
     "[1,1';4',1'']Ternaphthalene-4,4''-dione",
     "[1,1';4',1'']Ternaphthalene-4,4''-dione"},
    {"ter_benzochromene_hexaone",
     "CC(=CCCC1(C=CC2=C(O1)C=CC3=C2C(=O)C(=O)C(=C4C(=C5C(=O)C6=C(C7=C(C=C6)OC(C=C7)(C)CCC=C(C)C)"
     "C(=O)C5=O)C(=C8C(=C4O)C=CC9=C8C=CC(O9)(C)CCC=C(C)C)O)C3=O)C)C",
     "7',10'-Dihydroxy-3,3',3''-trimethyl-3,3',3''-tris-(4-methyl-pent-3-enyl)-3#H!,3'#H!,3''#H!-"
     "[8,8';9',8'']ter[benzo[f]chromene]-7,9,10,7'',9'',10''-hexaone",
     "7',10'-Dihydroxy-3,3',3''-trimethyl-3,3',3''-tris-(4-methyl-pent-3-enyl)-3#H!,3'#H!,3''#H!-"
     "[8,8';9',8'']ter[benzo[f][1]benzopyran]-7,9,10,7'',9'',10''-hexaone"},
    // Structures that only a tie decides, each drawn in two atom orders (_f,
    // _r): numberings that only the stereo descriptors tell apart (Z, then R,
    // at the lowest locants) and equal parent chains (the one that leaves the
    // longest chain to the ester or N-substituent).
    {"cis_dimethylcyclohexane_f", "C[C@@H]1CCC[C@H](C)C1", "(1R,3S)-1,3-Dimethyl-cyclohexane",
     "(1R,3S)-1,3-Dimethyl-cyclohexane"},
    {"cis_dimethylcyclohexane_r", "C1[C@@H](C)CCC[C@H]1C", "(1R,3S)-1,3-Dimethyl-cyclohexane",
     "(1R,3S)-1,3-Dimethyl-cyclohexane"},
    {"cis_dimethylpiperidine_f", "C[C@@H]1CCC[C@H](C)N1", "(2R,6S)-2,6-Dimethyl-piperidine",
     "(2R,6S)-2,6-Dimethyl-piperidine"},
    {"cis_dimethylpiperidine_r", "N1[C@@H](C)CCC[C@H]1C", "(2R,6S)-2,6-Dimethyl-piperidine",
     "(2R,6S)-2,6-Dimethyl-piperidine"},
    {"cyclododecadiene_ze_f", "C1CC/C=C/CC/C=C\\CCC1", "(1Z,5E)-Cyclododeca-1,5-diene",
     "(1Z,5E)-Cyclododeca-1,5-diene"},
    {"cyclododecadiene_ze_r", "C1CC/C=C\\CC/C=C/CCC1", "(1Z,5E)-Cyclododeca-1,5-diene",
     "(1Z,5E)-Cyclododeca-1,5-diene"},
    {"diethylidenecyclopentane_f", "C/C=C1\\CC/C(=C/C)C1", "1-Eth-(Z)-ylidene-3-eth-(E)-ylidene-cyclopentane",
     "1-Eth-(Z)-ylidene-3-eth-(E)-ylidene-cyclopentane"},
    {"diethylidenecyclopentane_r", "C1/C(=C\\C)CC/C1=C\\C", "1-Eth-(Z)-ylidene-3-eth-(E)-ylidene-cyclopentane",
     "1-Eth-(Z)-ylidene-3-eth-(E)-ylidene-cyclopentane"},
    {"hexadiene_ze_f", "C/C=C/C=C\\C", "(2Z,4E)-Hexa-2,4-diene", "(2Z,4E)-Hexa-2,4-diene"},
    {"hexadiene_ze_r", "C/C=C\\C=C\\C", "(2Z,4E)-Hexa-2,4-diene", "(2Z,4E)-Hexa-2,4-diene"},
    {"isovaleryl_diamide_f", "CC(C)CC(=O)NCC(C)NC(=O)CC(C)C", "3-Methyl-#N!-[2-(3-methyl-butyrylamino)-propyl]-butyramide",
     "3-Methyl-#N!-[2-(3-methyl-butyrylamino)-propyl]-butyramide"},
    {"isovaleryl_diamide_r", "CC(C)CC(=O)NC(C)CNC(=O)CC(C)C", "3-Methyl-#N!-[2-(3-methyl-butyrylamino)-propyl]-butyramide",
     "3-Methyl-#N!-[2-(3-methyl-butyrylamino)-propyl]-butyramide"},
    {"meso_butanediol_f", "C[C@@H](O)[C@H](C)O", "(2R,3S)-Butane-2,3-diol", "(2R,3S)-Butane-2,3-diol"},
    {"meso_butanediol_r", "O[C@@H](C)[C@H](O)C", "(2R,3S)-Butane-2,3-diol", "(2R,3S)-Butane-2,3-diol"},
    {"meso_cyclohexanediamine_f", "N[C@@H]1CCCC[C@@H]1N", "(1R,2S)-Cyclohexane-1,2-diamine",
     "(1R,2S)-Cyclohexane-1,2-diamine"},
    {"meso_cyclohexanediamine_r", "N[C@H]1CCCC[C@H]1N", "(1R,2S)-Cyclohexane-1,2-diamine",
     "(1R,2S)-Cyclohexane-1,2-diamine"},
    {"meso_tartaric_acid_f", "O[C@@H](C(=O)O)[C@H](O)C(=O)O", "(2R,3S)-2,3-Dihydroxy-succinic acid",
     "(2R,3S)-2,3-Dihydroxy-succinic acid"},
    {"meso_tartaric_acid_r", "OC(=O)[C@@H](O)[C@H](C(O)=O)O", "(2R,3S)-2,3-Dihydroxy-succinic acid",
     "(2R,3S)-2,3-Dihydroxy-succinic acid"},
    {"propanediol_diacetate_f", "CC(=O)OCC(C)OC(C)=O", "Acetic acid 2-acetoxy-propyl ester",
     "Acetic acid 2-acetoxy-propyl ester"},
    {"propanediol_diacetate_r", "O=C(C)OC(C)COC(=O)C", "Acetic acid 2-acetoxy-propyl ester",
     "Acetic acid 2-acetoxy-propyl ester"},
    {"tributyrin_f", "CCCC(=O)OCC(OC(=O)CCC)COC(=O)CCC", "Butyric acid 2,3-bis-butyryloxy-propyl ester",
     "Butyric acid 2,3-bis-butyryloxy-propyl ester"},
    {"tributyrin_r", "CCCC(=O)OCC(OC(CCC)=O)COC(=O)CCC", "Butyric acid 2,3-bis-butyryloxy-propyl ester",
     "Butyric acid 2,3-bis-butyryloxy-propyl ester"},
    {"propylene_dimethanesulfonamide_f", "CS(=O)(=O)NCC(C)NS(C)(=O)=O",
     "#N!-(2-Methanesulfonylamino-propyl)-methanesulfonamide",
     "#N!-(2-Methanesulfonylamino-propyl)-methanesulfonamide"},
    {"propylene_dimethanesulfonamide_r", "O=S(=O)(C)NC(C)CNS(=O)(=O)C",
     "#N!-(2-Methanesulfonylamino-propyl)-methanesulfonamide",
     "#N!-(2-Methanesulfonylamino-propyl)-methanesulfonamide"},
    {"trimethylethylene_diacetamide_f", "CC(=O)NC(C)C(C)(C)NC(C)=O",
     "#N!-(2-Acetylamino-1,1-dimethyl-propyl)-acetamide",
     "#N!-(2-Acetylamino-1,1-dimethyl-propyl)-acetamide"},
    {"trimethylethylene_diacetamide_r", "O=C(C)NC(C)(C)C(C)NC(=O)C",
     "#N!-(2-Acetylamino-1,1-dimethyl-propyl)-acetamide",
     "#N!-(2-Acetylamino-1,1-dimethyl-propyl)-acetamide"},
    // Equal groups of which the name cites one (the alcohol part of an ester,
    // the 1- and 3-esters of diphosphoric acid) and prefixes of the same words,
    // each drawn in two atom orders: one name.
    {"diphosphate_diester_f", "NCCOP(=O)(O)OP(=O)(O)OCC", "Diphosphoric acid 1-(2-amino-ethyl) ester 3-ethyl ester",
     "Diphosphoric acid 1-(2-amino-ethyl) ester 3-ethyl ester"},
    {"diphosphate_diester_r", "CCOP(O)(=O)OP(O)(=O)OCCN", "Diphosphoric acid 1-(2-amino-ethyl) ester 3-ethyl ester",
     "Diphosphoric acid 1-(2-amino-ethyl) ester 3-ethyl ester"},
    {"estradiol_diacetate_f", "CC(=O)OC1CCC2C1(C)CCC1C2CCc2c1ccc(OC(=O)C)c2", "Acetic acid 17-acetoxy-13-methyl-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthren-3-yl ester",
     "Acetic acid 17-acetoxy-13-methyl-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthren-3-yl ester"},
    {"estradiol_diacetate_r", "CC12CCC3c4ccc(OC(C)=O)cc4CCC3C1CCC2OC(=O)C", "Acetic acid 17-acetoxy-13-methyl-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthren-3-yl ester",
     "Acetic acid 17-acetoxy-13-methyl-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthren-3-yl ester"},
    {"fluorophenyl_trityl_imidazole_f", "c1ccc(C(c2ccc(F)cc2)(c2ccccc2F)n2ccnc2)cc1", "1-[(2-Fluoro-phenyl)-(4-fluoro-phenyl)-phenyl-methyl]-1#H!-imidazole",
     "1-[(2-Fluoro-phenyl)-(4-fluoro-phenyl)-phenyl-methyl]-1#H!-imidazole"},
    {"fluorophenyl_trityl_imidazole_r", "c1nccn1C(c1c(F)cccc1)(c1ccc(F)cc1)c1ccccc1", "1-[(2-Fluoro-phenyl)-(4-fluoro-phenyl)-phenyl-methyl]-1#H!-imidazole",
     "1-[(2-Fluoro-phenyl)-(4-fluoro-phenyl)-phenyl-methyl]-1#H!-imidazole"},
    {"dipivefrin_f", "CC(C)(C)C(=O)Oc1c(OC(=O)C(C)(C)C)cc(C(CNC)O)cc1", "2,2-Dimethyl-propionic acid 2-(2,2-dimethyl-propionyloxy)-4-(1-hydroxy-2-methylamino-ethyl)-phenyl ester",
     "2,2-Dimethyl-propionic acid 2-(2,2-dimethyl-propionyloxy)-4-(1-hydroxy-2-methylamino-ethyl)-phenyl ester"},
    {"dipivefrin_r", "CC(C)(C)C(=O)Oc1cc(C(O)CNC)ccc1OC(=O)C(C)(C)C", "2,2-Dimethyl-propionic acid 2-(2,2-dimethyl-propionyloxy)-4-(1-hydroxy-2-methylamino-ethyl)-phenyl ester",
     "2,2-Dimethyl-propionic acid 2-(2,2-dimethyl-propionyloxy)-4-(1-hydroxy-2-methylamino-ethyl)-phenyl ester"},
    {"menadiol_diphosphate_f", "Cc1c(OP(=O)(O)O)c2ccccc2c(OP(=O)(O)O)c1", "Phosphoric acid mono-(2-methyl-4-phosphonooxy-naphthalen-1-yl) ester",
     "Phosphoric acid mono-(2-methyl-4-phosphonooxy-naphthalen-1-yl) ester"},
    {"menadiol_diphosphate_r", "OP(O)(=O)Oc1c2c(c(OP(O)(O)=O)cc1C)cccc2", "Phosphoric acid mono-(2-methyl-4-phosphonooxy-naphthalen-1-yl) ester",
     "Phosphoric acid mono-(2-methyl-4-phosphonooxy-naphthalen-1-yl) ester"},
    {"chlorodihydropyran_diacetate_f", "C(C)(=O)O[C@H]1C=C(Cl)OC[C@H]1OC(C)=O", "Acetic acid (3R,4S)-4-acetoxy-6-chloro-3,4-dihydro-2#H!-pyran-3-yl ester",
     "Acetic acid (3R,4S)-4-acetoxy-6-chloro-3,4-dihydro-2#H!-pyran-3-yl ester"},
    {"chlorodihydropyran_diacetate_r", "ClC1=C[C@H](OC(=O)C)[C@H](OC(=O)C)CO1", "Acetic acid (3R,4S)-4-acetoxy-6-chloro-3,4-dihydro-2#H!-pyran-3-yl ester",
     "Acetic acid (3R,4S)-4-acetoxy-6-chloro-3,4-dihydro-2#H!-pyran-3-yl ester"},
    {"inositol_tetrakisphosphate_f", "C1(O)C(OP(=O)(O)O)C(O)C(OP(=O)(O)O)C(OP(=O)(O)O)C1OP(=O)(O)O", "Phosphoric acid mono-(2,4-dihydroxy-3,5,6-tris-phosphonooxy-cyclohexyl) ester",
     "Phosphoric acid mono-(2,4-dihydroxy-3,5,6-tris-phosphonooxy-cyclohexyl) ester"},
    {"inositol_tetrakisphosphate_r", "OC1C(OP(O)(O)=O)C(OP(O)(O)=O)C(OP(O)(O)=O)C(O)C1OP(O)(O)=O", "Phosphoric acid mono-(2,4-dihydroxy-3,5,6-tris-phosphonooxy-cyclohexyl) ester",
     "Phosphoric acid mono-(2,4-dihydroxy-3,5,6-tris-phosphonooxy-cyclohexyl) ester"},
    // Ties that every naming rule leaves, each drawn as given and reversed
    // (the two drawings got different names before the last criteria
    // decided): the chain of an ester's alcohol part, of an amide's
    // N-substituent and of a prefix, the principal chain, which acyloxy group
    // of a phenol is the ester parent, the order of two components of one
    // size, and a structure refused in one atom order.  The lowest locants
    // decide first (the free valence of a ring before the other locants:
    // estradiol dipropionate and the cholestane trisulfate stay the -3-yl
    // and -2-yl esters), then the locants of the prefix cited first in
    // alphanumerical order (1-hexadecyloxymethyl before 2-hexadecyloxy), then
    // R before S at the first point of difference, then the name first in
    // alphanumerical order (2-benzyl-3-iodo before 2-iodomethyl-3-phenyl,
    // carbonic acid before guanidine).  OPSIN does not read the two
    // descriptor groups of the chloropentene; the others parse back.
    {"glycerol_hexadecyl_ether_2_acetate_f", "CCCCCCCCCCCCCCCCOCC(CO)OC(=O)C", "Acetic acid 1-hexadecyloxymethyl-2-hydroxy-ethyl ester",
     "Acetic acid 1-hexadecyloxymethyl-2-hydroxy-ethyl ester"},
    {"glycerol_hexadecyl_ether_2_acetate_r", "CC(=O)OC(CO)COCCCCCCCCCCCCCCCC", "Acetic acid 1-hexadecyloxymethyl-2-hydroxy-ethyl ester",
     "Acetic acid 1-hexadecyloxymethyl-2-hydroxy-ethyl ester"},
    {"iodomethyl_phenylpropionic_acid_f", "c1ccc(CC(CI)C(=O)O)cc1", "2-Benzyl-3-iodo-propionic acid",
     "2-Benzyl-3-iodo-propionic acid"},
    {"iodomethyl_phenylpropionic_acid_r", "OC(=O)C(CI)Cc1ccccc1", "2-Benzyl-3-iodo-propionic acid",
     "2-Benzyl-3-iodo-propionic acid"},
    {"benzyl_sulfanylpropionyl_glycine_f", "c1ccc(CC(CS)C(=O)NCC(=O)O)cc1", "(2-Benzyl-3-sulfanyl-propionylamino)-acetic acid",
     "(2-Benzyl-3-sulfanyl-propionylamino)-acetic acid"},
    {"benzyl_sulfanylpropionyl_glycine_r", "OC(=O)CNC(=O)C(CS)Cc1ccccc1", "(2-Benzyl-3-sulfanyl-propionylamino)-acetic acid",
     "(2-Benzyl-3-sulfanyl-propionylamino)-acetic acid"},
    {"phenylalaninal_acetylleucine_amide_f", "CC(C)CC(C(=O)NC(Cc1ccccc1)C=O)NC(=O)C", "2-Acetylamino-4-methyl-pentanoic acid (1-benzyl-2-oxo-ethyl)-amide",
     "2-Acetylamino-4-methyl-pentanoic acid (1-benzyl-2-oxo-ethyl)-amide"},
    {"phenylalaninal_acetylleucine_amide_r", "CC(=O)NC(C(NC(C=O)Cc1ccccc1)=O)CC(C)C", "2-Acetylamino-4-methyl-pentanoic acid (1-benzyl-2-oxo-ethyl)-amide",
     "2-Acetylamino-4-methyl-pentanoic acid (1-benzyl-2-oxo-ethyl)-amide"},
    {"chromanone_diacetate_f", "CC(=O)Oc1ccc([C@@H]2CC(=O)c3ccc(OC(C)=O)cc3O2)cc1", "Acetic acid 4-((S)-7-acetoxy-4-oxo-chroman-2-yl)-phenyl ester",
     "Acetic acid 4-((S)-7-acetoxy-4-oxo-3,4-dihydro-2#H!-1-benzopyran-2-yl)-phenyl ester"},
    {"chromanone_diacetate_r", "c1cc([C@H]2Oc3cc(OC(=O)C)ccc3C(=O)C2)ccc1OC(=O)C", "Acetic acid 4-((S)-7-acetoxy-4-oxo-chroman-2-yl)-phenyl ester",
     "Acetic acid 4-((S)-7-acetoxy-4-oxo-3,4-dihydro-2#H!-1-benzopyran-2-yl)-phenyl ester"},
    {"acetoxyphenyl_acetophenone_acetate_f", "CC(=O)Oc1ccc(CC(=O)c2ccc(OC(C)=O)cc2)cc1", "Acetic acid 4-[2-(4-acetoxy-phenyl)-acetyl]-phenyl ester",
     "Acetic acid 4-[2-(4-acetoxy-phenyl)-acetyl]-phenyl ester"},
    {"acetoxyphenyl_acetophenone_acetate_r", "c1cc(CC(c2ccc(OC(=O)C)cc2)=O)ccc1OC(=O)C", "Acetic acid 4-[2-(4-acetoxy-phenyl)-acetyl]-phenyl ester",
     "Acetic acid 4-[2-(4-acetoxy-phenyl)-acetyl]-phenyl ester"},
    {"estradiol_dipropionate_f", "CCC(=O)OC1CCC2C1(C)CCC1C2CCc2c1ccc(OC(=O)CC)c2", "Propionic acid 13-methyl-17-propionyloxy-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthren-3-yl ester",
     "Propionic acid 13-methyl-17-propionyloxy-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthren-3-yl ester"},
    {"estradiol_dipropionate_r", "CC12CCC3c4ccc(OC(CC)=O)cc4CCC3C1CCC2OC(=O)CC", "Propionic acid 13-methyl-17-propionyloxy-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthren-3-yl ester",
     "Propionic acid 13-methyl-17-propionyloxy-7,8,9,11,12,13,14,15,16,17-decahydro-6#H!-cyclopenta[a]phenanthren-3-yl ester"},
    {"cholestane_trisulfate_f", "CC(C)C(C)CCC(C)C1CCC2C1(C)CCC1C2CC(OS(=O)(=O)O)C2C1(C)CC(OS(=O)(=O)O)C(OS(=O)(=O)O)C2", "Sulfuric acid mono-[10,13-dimethyl-3,6-disulfooxy-17-(1,4,5-trimethyl-hexyl)-hexadecahydro-cyclopenta[a]phenanthren-2-yl] ester",
     "Sulfuric acid mono-[10,13-dimethyl-3,6-disulfooxy-17-(1,4,5-trimethyl-hexyl)-hexadecahydro-cyclopenta[a]phenanthren-2-yl] ester"},
    {"cholestane_trisulfate_r", "CC12CCC3C4(C)CC(OS(O)(=O)=O)C(OS(O)(=O)=O)CC4C(OS(O)(=O)=O)CC3C1CCC2C(C)CCC(C)C(C)C", "Sulfuric acid mono-[10,13-dimethyl-3,6-disulfooxy-17-(1,4,5-trimethyl-hexyl)-hexadecahydro-cyclopenta[a]phenanthren-2-yl] ester",
     "Sulfuric acid mono-[10,13-dimethyl-3,6-disulfooxy-17-(1,4,5-trimethyl-hexyl)-hexadecahydro-cyclopenta[a]phenanthren-2-yl] ester"},
    {"chloro_chloroethyl_pentene_f", "C/C=C(/[C@H](Cl)C)[C@H](C)Cl", "(E)-(R)-4-Chloro-3-((S)-1-chloro-ethyl)-pent-2-ene",
     "(E)-(R)-4-Chloro-3-((S)-1-chloro-ethyl)-pent-2-ene"},
    {"chloro_chloroethyl_pentene_r", "Cl[C@@H](C)/C([C@@H](C)Cl)=C\\C", "(E)-(R)-4-Chloro-3-((S)-1-chloro-ethyl)-pent-2-ene",
     "(E)-(R)-4-Chloro-3-((S)-1-chloro-ethyl)-pent-2-ene"},
    {"guanidine_carbonic_acid_f", "NC(N)=N.OC(O)=O", "Carbonic acid; compound with guanidine",
     "Carbonic acid; compound with guanidine"},
    {"guanidine_carbonic_acid_r", "O=C(O)O.N=C(N)N", "Carbonic acid; compound with guanidine",
     "Carbonic acid; compound with guanidine"},
    {"glycerol_phosphate_oxo_phosphonooxy_f", "C(C(C(=O)OP(=O)(O)O)O)OP(=O)(O)O", "Phosphoric acid mono-(2-hydroxy-3-oxo-3-phosphonooxy-propyl) ester",
     "Phosphoric acid mono-(2-hydroxy-3-oxo-3-phosphonooxy-propyl) ester"},
    {"glycerol_phosphate_oxo_phosphonooxy_r", "OP(O)(=O)OCC(O)C(OP(O)(O)=O)=O", "Phosphoric acid mono-(2-hydroxy-3-oxo-3-phosphonooxy-propyl) ester",
     "Phosphoric acid mono-(2-hydroxy-3-oxo-3-phosphonooxy-propyl) ester"},
    // Charged atoms as RDKit's default writer (Chem.MolToMolBlock) draws them:
    // the charge only in "M  CHG", the charged atom's valence in the valence
    // field (1 on O- and S-, 4 on N+, 15 on a free ion).  Each gets the name
    // of its drawing with the charge in the atom block.  ("Ethanethiol anion"
    // is the house form of a thiolate without partner; OPSIN does not read
    // the word "anion".)
    {"acetate_rdkit", "CC(=O)[O-]", "Acetic acid anion", "Acetic acid anion"},
    {"nitrobenzene_rdkit", "[O-][N+](=O)c1ccccc1", "Nitro-benzene", "Nitro-benzene"},
    {"nitromethane_rdkit", "C[N+](=O)[O-]", "Nitromethane", "Nitromethane"},
    {"pyridine_oxide_rdkit", "[O-][n+]1ccccc1", "Pyridine 1-oxide", "Pyridine 1-oxide"},
    {"ethanethiolate_rdkit", "CC[S-]", "Ethanethiol anion", "Ethanethiol anion"},
    {"sodium_ethanethiolate_rdkit", "CC[S-].[Na+]", "Sodium; ethanethiolate", "Sodium; ethanethiolate"},
    {"sodium_phenolate_rdkit", "[Na+].[O-]c1ccccc1", "Sodium; phenolate", "Sodium; phenolate"},
    {"tetramethylammonium_chloride_rdkit", "C[N+](C)(C)C.[Cl-]", "Tetramethyl-ammonium; chloride",
     "Tetramethyl-ammonium; chloride"},
    // Drawings that no compound fits are refused, as a carbon of five bonds
    // is: an uncharged nitrogen of four single bonds; a valence field that
    // takes away the hydrogen atom it states (4 on an uncharged nitrogen of
    // three bonds, 3 on an oxygen of two); a silicon of six bonds whose field
    // states them, beside another component; a charged hydrogen atom on a
    // carbon (ethane with every H drawn, "M  CHG" +1 on one of them); a
    // sulfonium S whose field states two hydrogen atoms beyond the
    // trimethylsulfonium ion (valence 5 on three bonds).
    {"uncharged_tetramethyl_nitrogen", "CN(C)(C)C",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again"},
    {"trimethylamine_valence4", "C[NH](C)C",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again"},
    {"methoxymethane_valence3", "C[OH]C",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again"},
    {"dibutylamine_sif6_rdkit", "CCCCNCCCC.F[Si](F)(F)(F)(F)F",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again"},
    {"ethane_charged_hydrogen", "[H]C([H])([H])C([H])([H])[H+]",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again"},
    {"sulfonium_dihydride_rdkit", "C[SH2+](C)C",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again",
     "ERR-263 = Valency rules have been broken while entering structure. Please reconsider and enter again"},
    // A cationic N or P stereocentre keeps its descriptor when its hydrogen
    // atom is drawn (--explicit-h), as drawn without it (RDKit's CIP labels:
    // 3S; OPSIN reads no ammonium or phosphonium names of this form).  Past
    // 125 drawn atoms, a charge entry of 0 on one hydrogen atom of C4 and a
    // hash on one hydrogen atom of C4 (molfiles edited by hand) change
    // nothing.
    {"ethyl_methyl_propyl_ammonium", "CC[N@H+](C)CCC", "(S)-Ethyl-methyl-propyl-ammonium",
     "(S)-Ethyl-methyl-propyl-ammonium"},
    {"ethyl_methyl_propyl_ammonium_h_atoms", "CC[N@H+](C)CCC", "(S)-Ethyl-methyl-propyl-ammonium",
     "(S)-Ethyl-methyl-propyl-ammonium"},
    {"ethyl_methyl_propyl_phosphonium_h_atoms", "CC[P@H+](C)CCC", "(S)-Ethyl-methyl-propyl-phosphonium",
     "(S)-Ethyl-methyl-propyl-phosphonium"},
    {"dotetracontanol_h_atoms_charge_zero", "C[C@H](O)CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
     "(S)-Dotetracontan-2-ol", "(S)-Dotetracontan-2-ol"},
    {"dotetracontanol_h_atoms_hash_ch2", "C[C@H](O)CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
     "(S)-Dotetracontan-2-ol", "(S)-Dotetracontan-2-ol"},
    // 3D molfiles as Open Babel writes them (every hydrogen atom drawn,
    // wedges and hashes chosen for the model in space), each turned at
    // random: the configurations come from the positions, not from the
    // marks read on the x,y projection, which gave "(S)-" in the first three
    // turns of bromochlorofluoromethane, the (R) acid for D-cysteine, the
    // meso acid for L-tartaric acid and (S) for R-adrenaline.  The fourth
    // turn is one the projection read right; the _rdkit file is RDKit's
    // default writer's.  The butene lies in the xz plane: its projection is a
    // line, which ended in error 333.
    {"3d_bcfm_1", "F[C@H](Cl)Br", "(R)-Bromo-chloro-fluoro-methane", "(R)-Bromo-chloro-fluoro-methane"},
    {"3d_bcfm_2", "F[C@H](Cl)Br", "(R)-Bromo-chloro-fluoro-methane", "(R)-Bromo-chloro-fluoro-methane"},
    {"3d_bcfm_3", "F[C@H](Cl)Br", "(R)-Bromo-chloro-fluoro-methane", "(R)-Bromo-chloro-fluoro-methane"},
    {"3d_bcfm_4", "F[C@H](Cl)Br", "(R)-Bromo-chloro-fluoro-methane", "(R)-Bromo-chloro-fluoro-methane"},
    {"3d_bcfm_rdkit", "F[C@H](Cl)Br", "(R)-Bromo-chloro-fluoro-methane", "(R)-Bromo-chloro-fluoro-methane"},
    {"3d_d_cysteine", "N[C@H](CS)C(=O)O", "(S)-2-Amino-3-sulfanyl-propionic acid",
     "(S)-2-Amino-3-sulfanyl-propionic acid"},
    {"3d_l_tartaric", "O=C(O)[C@H](O)[C@@H](O)C(=O)O", "(2R,3R)-2,3-Dihydroxy-succinic acid",
     "(2R,3R)-2,3-Dihydroxy-succinic acid"},
    {"3d_r_adrenaline", "CNC[C@H](O)c1ccc(O)c(O)c1", "4-((R)-1-Hydroxy-2-methylamino-ethyl)-benzene-1,2-diol",
     "4-((R)-1-Hydroxy-2-methylamino-ethyl)-benzene-1,2-diol"},
    {"3d_z_butene_xz_plane", "C/C=C\\C", "(Z)-But-2-ene", "(Z)-But-2-ene"},
    // RDKit's conformers without hydrogen atoms and without marks: the P-H
    // centre of a phosphinate lost its descriptor, as its hydrogen was not
    // counted; the 2D drawing and the file with its hydrogen drawn had it.
    {"3d_methylphosphinate_s_without_h", "CCO[P@@H](C)=O", "(S)-Methyl-phosphinic acid ethyl ester",
     "(S)-Methyl-phosphinic acid ethyl ester"},
    {"3d_methylphosphinate_r_without_h", "CCO[P@H](C)=O", "(R)-Methyl-phosphinic acid ethyl ester",
     "(R)-Methyl-phosphinic acid ethyl ester"},
    // A hand-made 3D file whose carbon lies in one plane with its four
    // ligands, the plane tilted out of the x,y plane: no configuration, and
    // note 1 (see StereoLeftOpenIn3D).
    {"3d_bcfm_flat_centre", "FC(Cl)Br", "Bromo-chloro-fluoro-methane", "Bromo-chloro-fluoro-methane"},
    // A substituent's R/S descriptor stands inside the substituent's marks,
    // after its locant, where the structure holds another stereocentre,
    // specified or not; in front of the name it reads as the parent's.  A
    // lone centre of the whole structure keeps the leading descriptor.  Each
    // drawn in two atom orders.
    {"piperidinyl_ethanol_ring_centre_f", "CC(O)[C@@H]1CCCCN1", "1-((S)-Piperidin-2-yl)-ethanol",
     "1-((S)-Piperidin-2-yl)-ethanol"},
    {"piperidinyl_ethanol_ring_centre_r", "N1CCCC[C@H]1C(O)C", "1-((S)-Piperidin-2-yl)-ethanol",
     "1-((S)-Piperidin-2-yl)-ethanol"},
    {"piperidinyl_ethanol_chain_centre_f", "C[C@H](O)C1CCCCN1", "(S)-1-Piperidin-2-yl-ethanol",
     "(S)-1-Piperidin-2-yl-ethanol"},
    {"piperidinyl_ethanol_chain_centre_r", "N1CCCCC1[C@@H](O)C", "(S)-1-Piperidin-2-yl-ethanol",
     "(S)-1-Piperidin-2-yl-ethanol"},
    {"piperidinyl_ethanol_both_centres_f", "C[C@H](O)[C@@H]1CCCCN1", "(S)-1-((S)-Piperidin-2-yl)-ethanol",
     "(S)-1-((S)-Piperidin-2-yl)-ethanol"},
    {"piperidinyl_ethanol_both_centres_r", "N1CCCC[C@H]1[C@@H](O)C", "(S)-1-((S)-Piperidin-2-yl)-ethanol",
     "(S)-1-((S)-Piperidin-2-yl)-ethanol"},
    {"tetrahydrofuranyl_ethanediol_ring_centre_f", "OCC(O)[C@@H]1OCCC1", "1-((R)-Tetrahydro-furan-2-yl)-ethane-1,2-diol",
     "1-((R)-Tetrahydro-furan-2-yl)-ethane-1,2-diol"},
    {"tetrahydrofuranyl_ethanediol_ring_centre_r", "C1CCO[C@H]1C(O)CO", "1-((R)-Tetrahydro-furan-2-yl)-ethane-1,2-diol",
     "1-((R)-Tetrahydro-furan-2-yl)-ethane-1,2-diol"},
    // Epimers at the CHCl centre, whose two nitrogen ligands differ only in
    // like and unlike pairs of their own centres' descriptors: the branch
    // with the like pair ranks first, so the two get R and S.
    {"vs203_chloro_centre_r", "C[C@H]([C@H](ON([C@@H](N(C[C@@H]([C@H](C)O)O)O[C@H]([C@H](C)O)O)Cl)C[C@H]([C@H](C)O)O)O)O",
     "(2R,3S)-1-[{(R)-Chloro-[((2S,3S)-2,3-dihydroxy-butyl)-((1R,2S)-1,2-dihydroxy-propoxy)-amino]-methyl}-((1S,2R)-1,2-dihydroxy-propoxy)-amino]-butane-2,3-diol",
     "(2R,3S)-1-[{(R)-Chloro-[((2S,3S)-2,3-dihydroxy-butyl)-((1R,2S)-1,2-dihydroxy-propoxy)-amino]-methyl}-((1S,2R)-1,2-dihydroxy-propoxy)-amino]-butane-2,3-diol"},
    {"vs204_chloro_centre_s", "C[C@@H]([C@@H](ON([C@@H](N(O[C@@H]([C@@H](C)O)O)C[C@H]([C@H](C)O)O)Cl)C[C@@H]([C@H](C)O)O)O)O",
     "(2R,3S)-1-[{(S)-Chloro-[((2S,3S)-2,3-dihydroxy-butyl)-((1R,2S)-1,2-dihydroxy-propoxy)-amino]-methyl}-((1S,2R)-1,2-dihydroxy-propoxy)-amino]-butane-2,3-diol",
     "(2R,3S)-1-[{(S)-Chloro-[((2S,3S)-2,3-dihydroxy-butyl)-((1R,2S)-1,2-dihydroxy-propoxy)-amino]-methyl}-((1S,2R)-1,2-dihydroxy-propoxy)-amino]-butane-2,3-diol"},
    {"piperidinyl_ethanone_lone_centre_f", "CC(=O)[C@@H]1CCCCN1", "(S)-1-Piperidin-2-yl-ethanone",
     "(S)-1-Piperidin-2-yl-ethanone"},
    {"piperidinyl_ethanone_lone_centre_r", "N1CCCC[C@H]1C(=O)C", "(S)-1-Piperidin-2-yl-ethanone",
     "(S)-1-Piperidin-2-yl-ethanone"},
    // The monoester of a meso diacid: the locant-free "monomethyl ester" sets
    // C1 at the ester end, so the two mirror images are named apart.
    {"meso_tartaric_monomethyl_ester_f", "COC(=O)[C@@H](O)[C@@H](O)C(=O)O", "(2S,3R)-2,3-Dihydroxy-succinic acid monomethyl ester",
     "(2S,3R)-2,3-Dihydroxy-succinic acid monomethyl ester"},
    {"meso_tartaric_monomethyl_ester_r", "OC(=O)[C@H](O)[C@H](O)C(=O)OC", "(2S,3R)-2,3-Dihydroxy-succinic acid monomethyl ester",
     "(2S,3R)-2,3-Dihydroxy-succinic acid monomethyl ester"},
    {"meso_tartaric_monomethyl_ester_mirror_f", "COC(=O)[C@H](O)[C@H](O)C(=O)O", "(2R,3S)-2,3-Dihydroxy-succinic acid monomethyl ester",
     "(2R,3S)-2,3-Dihydroxy-succinic acid monomethyl ester"},
    {"meso_tartaric_monomethyl_ester_mirror_r", "OC(=O)[C@@H](O)[C@@H](O)C(=O)OC", "(2R,3S)-2,3-Dihydroxy-succinic acid monomethyl ester",
     "(2R,3S)-2,3-Dihydroxy-succinic acid monomethyl ester"},
    // The two mirror-image alcohol parts of a diester whose chain reads
    // alike from both ends: R before S in the order the name cites them,
    // from either atom order.
    {"adipic_mirror_sec_butyl_esters_f", "C[C@@H](CC)OC(=O)CCCCC(=O)O[C@H](C)CC",
     "Hexanedioic acid (R)-#sec!-butyl ester (S)-#sec!-butyl ester",
     "Hexanedioic acid (R)-#sec!-butyl ester (S)-#sec!-butyl ester"},
    {"adipic_mirror_sec_butyl_esters_r", "CC[C@@H](C)OC(=O)CCCCC(=O)O[C@H](CC)C",
     "Hexanedioic acid (R)-#sec!-butyl ester (S)-#sec!-butyl ester",
     "Hexanedioic acid (R)-#sec!-butyl ester (S)-#sec!-butyl ester"},
    {"malonic_mirror_sec_butyl_esters_f", "C[C@@H](CC)OC(=O)CC(=O)O[C@H](C)CC",
     "Malonic acid (R)-#sec!-butyl ester (S)-#sec!-butyl ester", "Malonic acid (R)-#sec!-butyl ester (S)-#sec!-butyl ester"},
    {"malonic_mirror_sec_butyl_esters_r", "CC[C@@H](C)OC(=O)CC(=O)O[C@H](CC)C",
     "Malonic acid (R)-#sec!-butyl ester (S)-#sec!-butyl ester", "Malonic acid (R)-#sec!-butyl ester (S)-#sec!-butyl ester"},
    // Equal propionic acid parents: the one whose porphyrin takes 21H,23H
    // (the retained "porphyrin") and the lower locants, from either order.
    {"protoporphyrin_f", "CC1=C(CCC(=O)O)c2cc3nc(cc4[nH]c(cc5nc(cc1[nH]2)C(C)=C5C=C)c(C)c4C=C)C(C)=C3CCC(=O)O", "3-[18-(2-Carboxy-ethyl)-3,7,12,17-tetramethyl-8,13-divinyl-porphyrin-2-yl]-propionic acid",
     "3-[18-(2-Carboxy-ethyl)-3,7,12,17-tetramethyl-8,13-divinyl-21#H!,23#H!-porphin-2-yl]-propionic acid"},
    {"protoporphyrin_r", "OC(=O)CCC1=C(C)c2cc3c(C=C)c(C)c(cc4nc(cc5[nH]c(cc1n2)c(CCC(O)=O)c5C)C(C)=C4C=C)[nH]3", "3-[18-(2-Carboxy-ethyl)-3,7,12,17-tetramethyl-8,13-divinyl-porphyrin-2-yl]-propionic acid",
     "3-[18-(2-Carboxy-ethyl)-3,7,12,17-tetramethyl-8,13-divinyl-21#H!,23#H!-porphin-2-yl]-propionic acid"},
    // A three-carbon ene alcohol parent keeps its locants whichever hydroxy
    // group comes first in the drawing.
    {"bis_oxiranyl_propenol_f", "CC(C1C(O1)C=CC2C(O2)C(C=C)O)O", "1-(3-{2-[3-(1-Hydroxy-ethyl)-oxiranyl]-vinyl}-oxiranyl)-prop-2-en-1-ol",
     "1-(3-{2-[3-(1-Hydroxy-ethyl)-oxiranyl]-vinyl}-oxiranyl)-prop-2-en-1-ol"},
    {"bis_oxiranyl_propenol_r", "OC(C1OC1C=CC1OC1C(O)C=C)C", "1-(3-{2-[3-(1-Hydroxy-ethyl)-oxiranyl]-vinyl}-oxiranyl)-prop-2-en-1-ol",
     "1-(3-{2-[3-(1-Hydroxy-ethyl)-oxiranyl]-vinyl}-oxiranyl)-prop-2-en-1-ol"},
    // Models in space that stand in their principal axes (as RDKit turns
    // them): three of the four atoms of bromochlorofluoromethane lie within
    // a few hundredths of an angstrom of one height, and the ring of
    // 1-phenylethanol lies in the x,y plane; both are models all the same.
    // (E)-But-2-ene lies flat at height 0 and reads as its drawing.
    {"3d_bcfm_principal_axes", "F[C@H](Cl)Br", "(R)-Bromo-chloro-fluoro-methane", "(R)-Bromo-chloro-fluoro-methane"},
    {"3d_phenylethanol_principal_axes", "C[C@H](O)c1ccccc1", "(S)-1-Phenyl-ethanol", "(S)-1-Phenyl-ethanol"},
    {"3d_e_but_2_ene_flat", "C/C=C/C", "(E)-But-2-ene", "(E)-But-2-ene"},
    // Drawings with one stray height: a model in space needs two atoms off
    // the plane of the others, so their wedges and hashes stand.  Taken as
    // models, the first (z = 0.0001 on one atom) lost both descriptors with
    // note 1, the second (z = 1.5 on one atom) was named as its mirror
    // image, "(2S,3R)-", and the hashed bromochlorofluoromethane (z = 0.04
    // on its fluorine) lost its descriptor.
    {"bromochlorobutane_stray_height_small", "C[C@H](Cl)[C@@H](C)Br", "(2R,3S)-2-Bromo-3-chloro-butane",
     "(2R,3S)-2-Bromo-3-chloro-butane"},
    {"bromochlorobutane_stray_height_large", "C[C@H](Cl)[C@@H](C)Br", "(2R,3S)-2-Bromo-3-chloro-butane",
     "(2R,3S)-2-Bromo-3-chloro-butane"},
    {"bcfm_hash_stray_height", "F[C@H](Cl)Br", "(R)-Bromo-chloro-fluoro-methane", "(R)-Bromo-chloro-fluoro-methane"},
    // Files in the layout of the PDB's ligand files: each symbol
    // right-aligned in its three columns ("  C", " Cl"), an alias line pair
    // per atom naming it (N, CA, HB1, ...) and SD data items after "M  END"
    // (the whole text reaches the library).  Both ended in ERR-210, and
    // with the symbols moved left the aliases ended in ERR-244.  An alias
    // of an R group stays refused by its symbol.
    {"alanine_pdb_ligand", "N[C@@H](C)C(=O)O", "(S)-2-Amino-propionic acid", "(S)-2-Amino-propionic acid"},
    {"bromochloronaphthalene_right_aligned", "Clc1cccc2c(Br)cccc12", "1-Bromo-5-chloro-naphthalene",
     "1-Bromo-5-chloro-naphthalene"},
    {"acetate_r_group_alias", "CC(=O)O*", "ERR-210 = Atom(s) out of organic component range",
     "ERR-210 = Atom(s) out of organic component range"},
    // Descriptors only at real stereocentres.  A wedge at an uncharged
    // nitrogen on three ligands (a pyrrole N, an amine N) named it R or S in
    // a drawing, though it is no centre; a P carrying both P=O and OH was
    // named although a proton moved makes the two equal (Open Babel's 3D
    // file marks it too).  A P=O with three different ligands stays a centre.
    {"isopropyl_pyrrole_carboxylic_acid_wedge_at_n", "CC(C)n1cccc1C(=O)O", "1-Isopropyl-1#H!-pyrrole-2-carboxylic acid",
     "1-Isopropyl-1#H!-pyrrole-2-carboxylic acid"},
    {"3d_isopropyl_pyrrole_carboxylic_acid_wedge_at_n", "CC(C)n1cccc1C(=O)O",
     "1-Isopropyl-1#H!-pyrrole-2-carboxylic acid",
     "1-Isopropyl-1#H!-pyrrole-2-carboxylic acid"},
    {"ethyl_methyl_amino_propanol_wedge_at_n", "OCCCN(C)CC", "3-(Ethyl-methyl-amino)-propan-1-ol",
     "3-(Ethyl-methyl-amino)-propan-1-ol"},
    {"ethyl_methyl_phosphate_wedge_at_p", "CCO[P@](=O)(O)OC", "Phosphoric acid ethyl ester methyl ester",
     "Phosphoric acid ethyl ester methyl ester"},
    {"3d_ethyl_methyl_phosphate", "CCO[P@](=O)(O)OC", "Phosphoric acid ethyl ester methyl ester",
     "Phosphoric acid ethyl ester methyl ester"},
    {"3d_ethyl_methyl_phosphate_open_babel", "CCO[P@](=O)(O)OC", "Phosphoric acid ethyl ester methyl ester",
     "Phosphoric acid ethyl ester methyl ester"},
    {"ethyl_phenyl_phosphinate_wedge_at_p", "CC[P@](=O)(OC)c1ccccc1", "(S)-Ethyl-phenyl-phosphinic acid methyl ester",
     "(S)-Ethyl-phenyl-phosphinic acid methyl ester"},
    // 3D molfiles without marks (RDKit conformers, bond stereo cleared): the
    // S of a sulfoxide, sulfinyl or sulfonimidoyl group and the P of a P=O or
    // P=S group take their configuration from the positions (they had none).
    {"3d_methyl_phenyl_sulfoxide", "C[S@](=O)c1ccccc1", "((S)-Methanesulfinyl)-benzene",
     "((S)-Methanesulfinyl)-benzene"},
    {"3d_methanesulfinyl_acetic_acid", "C[S@](=O)CC(=O)O", "((S)-Methanesulfinyl)-acetic acid",
     "((S)-Methanesulfinyl)-acetic acid"},
    {"3d_methanesulfonimidoyl_benzene", "C[S@@](=N)(=O)c1ccccc1", "((R)-Methanesulfonimidoyl)-benzene",
     "((R)-Methanesulfonimidoyl)-benzene"},
    {"3d_ethyl_phenyl_phosphinate", "CC[P@](=O)(OC)c1ccccc1", "(S)-Ethyl-phenyl-phosphinic acid methyl ester",
     "(S)-Ethyl-phenyl-phosphinic acid methyl ester"},
    {"3d_phenyl_phosphonothioate", "CO[P@](=S)(OCC)c1ccccc1",
     "(S)-Phenyl-phosphonothioic acid #O!-ethyl ester #O!-methyl ester",
     "(S)-Phenyl-phosphonothioic acid #O!-ethyl ester #O!-methyl ester"},
    // An S that carries both =O and OH (a sulfino prefix) is no centre: a
    // proton moved makes the two ligands equal.  It was (S) as a prefix, in
    // the drawing, with its hydrogen atoms drawn and in space (RDKit's file
    // without hydrogen atoms or marks, Open Babel's with both), while the
    // sulfinic acid suffix had none.  The sulfinic ester stays a centre.
    {"sulfino_butyric_acid_wedge_at_s", "O[S@](=O)CCCC(=O)O", "4-Sulfino-butyric acid", "4-Sulfino-butyric acid"},
    {"sulfino_butyric_acid_wedge_at_s_h_atoms", "O[S@](=O)CCCC(=O)O", "4-Sulfino-butyric acid",
     "4-Sulfino-butyric acid"},
    {"3d_sulfino_butyric_acid", "O[S@](=O)CCCC(=O)O", "4-Sulfino-butyric acid", "4-Sulfino-butyric acid"},
    {"3d_sulfino_butyric_acid_open_babel", "O[S@](=O)CCCC(=O)O", "4-Sulfino-butyric acid", "4-Sulfino-butyric acid"},
    {"cysteinesulfinic_acid_wedge_at_s", "O[S@](=O)C[C@H](N)C(=O)O", "(R)-2-Amino-3-sulfino-propionic acid",
     "(R)-2-Amino-3-sulfino-propionic acid"},
    {"methoxysulfinyl_butyric_acid", "CO[S@](=O)CCCC(=O)O", "4-((S)-Methoxysulfinyl)-butyric acid",
     "4-((S)-Methoxysulfinyl)-butyric acid"},
    // A ligand with N-H+ outranks the neutral amine it was read as (the
    // request now draws the cation's hydrogen): (S), which was (R), in the
    // drawing and in space, with and without hydrogen atoms.  A phosphonium
    // P-H+ centre in space takes its configuration from the positions (OPSIN
    // does not read the phosphonium name with its descriptor); an ammonium
    // N-H+ centre in space stays without one.
    {"hydroxy_anilino_propyl_dimethylammonium", "C[NH+](C)C[C@@H](O)CN(C)c1ccccc1",
     "[(S)-2-Hydroxy-3-(methyl-phenyl-amino)-propyl]-dimethyl-ammonium",
     "[(S)-2-Hydroxy-3-(methyl-phenyl-amino)-propyl]-dimethyl-ammonium"},
    {"3d_hydroxy_anilino_propyl_dimethylammonium", "C[NH+](C)C[C@@H](O)CN(C)c1ccccc1",
     "[(S)-2-Hydroxy-3-(methyl-phenyl-amino)-propyl]-dimethyl-ammonium",
     "[(S)-2-Hydroxy-3-(methyl-phenyl-amino)-propyl]-dimethyl-ammonium"},
    {"3d_hydroxy_anilino_propyl_dimethylammonium_no_h", "C[NH+](C)C[C@@H](O)CN(C)c1ccccc1",
     "[(S)-2-Hydroxy-3-(methyl-phenyl-amino)-propyl]-dimethyl-ammonium",
     "[(S)-2-Hydroxy-3-(methyl-phenyl-amino)-propyl]-dimethyl-ammonium"},
    {"3d_ethyl_methyl_phenyl_phosphonium", "CC[P@H+](C)c1ccccc1", "(S)-Ethyl-methyl-phenyl-phosphonium",
     "(S)-Ethyl-methyl-phenyl-phosphonium"},
    {"3d_ethyl_methyl_propyl_ammonium", "CC[N@H+](C)CCC", "Ethyl-methyl-propyl-ammonium",
     "Ethyl-methyl-propyl-ammonium"},
    // The double bond of an iminium ion is cited as the imine's: it had no
    // Z/E, drawn without its hydrogen atom (which the stereo request adds on
    // the nitrogen) or with it, and in space.
    {"iminium_ethylidene_methyl_e", "C/C=[NH+]/C", "Eth-(E)-ylidene-methyl-ammonium", "Eth-(E)-ylidene-methyl-ammonium"},
    {"iminium_ethylidene_methyl_z", "C/C=[NH+]\\C", "Eth-(Z)-ylidene-methyl-ammonium", "Eth-(Z)-ylidene-methyl-ammonium"},
    {"iminium_ethylidene_methyl_e_h_atoms", "C/C=[NH+]/C", "Eth-(E)-ylidene-methyl-ammonium",
     "Eth-(E)-ylidene-methyl-ammonium"},
    {"3d_iminium_ethylidene_methyl_e", "C/C=[NH+]/C", "Eth-(E)-ylidene-methyl-ammonium",
     "Eth-(E)-ylidene-methyl-ammonium"},
    {"3d_iminium_ethylidene_methyl_e_open_babel", "C/C=[NH+]/C", "Eth-(E)-ylidene-methyl-ammonium",
     "Eth-(E)-ylidene-methyl-ammonium"},
    {"iminium_benzylidene_methyl_e", "c1ccccc1/C=[NH+]/C", "Methyl-(1-phenyl-meth-(E)-ylidene)-ammonium",
     "Methyl-(1-phenyl-meth-(E)-ylidene)-ammonium"},
    // A nitrogen at a bridgehead of two small rings cannot invert: its wedge
    // is read (it was left out: "(R)-").  OPSIN reads no descriptor at a
    // nitrogen, so it cannot parse this name.
    {"azabicyclooctane_wedges_at_both_bridgeheads", "C1C[C@@H]2CC[N@](C1)C2", "(1S,5R)-1-Aza-bicyclo[3.2.1]octane",
     "(1S,5R)-1-Aza-bicyclo[3.2.1]octane"},
    // Centres in space that the positions leave open, no descriptor and note
    // 1 (see StereoLeftOpenIn3D): cis-1,3-dimethylcyclopentane as Open
    // Babel lays it out with one ring bond stretched to 2.2 A (the centre's
    // ligands disagree; it was named (1S,3S); the name reads back as the
    // one centre it cites), and a phosphonium P moved into one plane with
    // its ligands (named without the note).
    {"3d_dimethylcyclopentane_stretched_ring_bond", "C[C@@H]1CC[C@H](C)C1", "(3S)-1,3-Dimethyl-cyclopentane",
     "(3S)-1,3-Dimethyl-cyclopentane"},
    {"3d_ethyl_methyl_phenyl_phosphonium_flat", "CC[P@H+](C)c1ccccc1", "Ethyl-methyl-phenyl-phosphonium",
     "Ethyl-methyl-phenyl-phosphonium"},
    // An aldoxime ether on the principal chain's side is an ylideneaminooxy
    // prefix, as a ketoxime ether is: its carbon keeps what it carries (the
    // first three were all "3-Hydroxyiminomethyl-propionic acid", the name
    // of ON=CCCC(=O)O).  On the other side the oxime stays an alkoxyimino.
    {"ethylideneaminooxy_propionic_acid", "OC(=O)CCON=CC", "3-Ethylideneaminooxy-propionic acid",
     "3-Ethylideneaminooxy-propionic acid"},
    {"benzylideneaminooxy_propionic_acid", "OC(=O)CCON=Cc1ccccc1", "3-Benzylideneaminooxy-propionic acid",
     "3-Benzylideneaminooxy-propionic acid"},
    {"benzylideneaminooxy_propionic_acid_r", "c1ccccc1C=NOCCC(=O)O", "3-Benzylideneaminooxy-propionic acid",
     "3-Benzylideneaminooxy-propionic acid"},
    {"methyleneaminooxy_propionic_acid", "OC(=O)CCON=C", "3-Methyleneaminooxy-propionic acid",
     "3-Methyleneaminooxy-propionic acid"},
    {"ethylideneaminooxy_benzoic_acid", "OC(=O)c1ccc(ON=CC)cc1", "4-Ethylideneaminooxy-benzoic acid",
     "4-Ethylideneaminooxy-benzoic acid"},
    {"methoxyiminomethyl_benzoic_acid", "OC(=O)c1ccc(C=NOC)cc1", "4-(Methoxyimino-methyl)-benzoic acid",
     "4-(Methoxyimino-methyl)-benzoic acid"},
    // A compound prefix that lists unlocated substituents of an inner group
    // is enclosed before the next group or an onium takes it: unenclosed,
    // "ethyl-methyl-sulfamoylamino" reads as ethyl on one nitrogen and methyl
    // on the other, "(4-chloro-phenylcarbamoyl)-methyl-ammonium" as two
    // substituents of the nitrogen.  One substituent without hyphen, or a
    // prefix that opens with its locant, stays as it was.
    {"ethyl_methyl_sulfamoylamino_benzene", "CCN(C)S(=O)(=O)Nc1ccccc1", "[(Ethyl-methyl-sulfamoyl)-amino]-benzene",
     "[(Ethyl-methyl-sulfamoyl)-amino]-benzene"},
    {"ethyl_methyl_sulfamoylamino_benzene_r", "c1ccccc1NS(=O)(=O)N(C)CC", "[(Ethyl-methyl-sulfamoyl)-amino]-benzene",
     "[(Ethyl-methyl-sulfamoyl)-amino]-benzene"},
    {"dimethylsulfamoylamino_acetic_acid", "CN(C)S(=O)(=O)NCC(=O)O", "[(Dimethyl-sulfamoyl)-amino]-acetic acid",
     "[(Dimethyl-sulfamoyl)-amino]-acetic acid"},
    {"ethylsulfamoylamino_benzene", "CCNS(=O)(=O)Nc1ccccc1", "Ethylsulfamoylamino-benzene",
     "Ethylsulfamoylamino-benzene"},
    {"ethyl_methyl_carbamoylsulfamoyl_propionic_acid", "CCN(C)C(=O)NS(=O)(=O)CCC(=O)O",
     "3-[(Ethyl-methyl-carbamoyl)-sulfamoyl]-propionic acid",
     "3-[(Ethyl-methyl-carbamoyl)-sulfamoyl]-propionic acid"},
    {"chlorophenylcarbamoylmethyl_ammonium", "[NH3+]CC(=O)Nc1ccc(Cl)cc1",
     "[(4-Chloro-phenylcarbamoyl)-methyl]-ammonium",
     "[(4-Chloro-phenylcarbamoyl)-methyl]-ammonium"},
    {"chlorophenylcarbamoylmethyl_ammonium_r", "c1cc(Cl)ccc1NC(=O)C[NH3+]",
     "[(4-Chloro-phenylcarbamoyl)-methyl]-ammonium",
     "[(4-Chloro-phenylcarbamoyl)-methyl]-ammonium"},
    {"isopropylcarbamoylmethyl_ammonium", "[NH3+]CC(=O)NC(C)C", "(Isopropylcarbamoyl-methyl)-ammonium",
     "(Isopropylcarbamoyl-methyl)-ammonium"},
    {"phenylcarbamoylmethyl_ammonium", "[NH3+]CC(=O)Nc1ccccc1", "Phenylcarbamoylmethyl-ammonium",
     "Phenylcarbamoylmethyl-ammonium"},
    {"chlorophenylcarbamoyl_ethyl_ammonium", "[NH3+]C(C)C(=O)Nc1ccc(Cl)cc1",
     "1-(4-Chloro-phenylcarbamoyl)-ethyl-ammonium",
     "1-(4-Chloro-phenylcarbamoyl)-ethyl-ammonium"},
    // Perhydro names of dictionary rings with ring ketones cite every pair of
    // hydro atoms that can hold a double bond: with the carbonyl carbons
    // opposite each other (glycoluril) the rest pair up to fewer double bonds
    // than there are hydro atoms, and the names were two H short
    // ("Tetrahydro-").  Ring oxygens carry none ("Dihydro-" stays).
    {"glycoluril", "O=C1NC2NC(=O)NC2N1", "Hexahydro-1,3,4,6-tetraaza-pentalene-2,5-dione",
     "Hexahydro-1,3,4,6-tetraaza-pentalene-2,5-dione"},
    {"glycoluril_r", "N1C2NC(=O)NC2NC1=O", "Hexahydro-1,3,4,6-tetraaza-pentalene-2,5-dione",
     "Hexahydro-1,3,4,6-tetraaza-pentalene-2,5-dione"},
    {"tetramethylglycoluril", "CN1C(=O)N(C)C2C1N(C)C(=O)N2C",
     "1,3,4,6-Tetramethyl-hexahydro-1,3,4,6-tetraaza-pentalene-2,5-dione",
     "1,3,4,6-Tetramethyl-hexahydro-1,3,4,6-tetraaza-pentalene-2,5-dione"},
    {"hexahydropentalene_2_5_dione", "O=C1CC2CC(=O)CC2C1", "Hexahydro-pentalene-2,5-dione",
     "Hexahydro-pentalene-2,5-dione"},
    {"hexahydropyrrolopyrrole_2_5_dione", "O=C1CC2NC(=O)CC2N1", "Hexahydro-pyrrolo[3,2-b]pyrrole-2,5-dione",
     "Hexahydro-pyrrolo[3,2-b]pyrrole-2,5-dione"},
    {"tetraoxapentalene_2_5_dione", "O=C1OC2OC(=O)OC2O1", "Dihydro-1,3,4,6-tetraoxa-pentalene-2,5-dione",
     "Dihydro-1,3,4,6-tetraoxa-pentalene-2,5-dione"},
    // A diacid whose parent only its R/S descriptors number, with two
    // different ester or amide parts: each part stands at its locant, or the
    // name does not say which end carries which descriptor (both mirror
    // images were "... ethyl ester methyl ester").  Where the descriptors
    // read the same from either end the parts stay without locants.  OPSIN
    // reads no locanted amide parts ("5-ethylamide"): the amide rows were
    // checked in the substitutive form it reads ("N5-ethyl-N3-methyl-
    // piperidine-3,5-dicarboxamide").
    {"piperidine_dicarboxylate_ethyl_methyl", "CCOC(=O)[C@@H]1CNC[C@H](C(=O)OC)C1",
     "(3R,5S)-Piperidine-3,5-dicarboxylic acid 5-ethyl ester 3-methyl ester",
     "(3R,5S)-Piperidine-3,5-dicarboxylic acid 5-ethyl ester 3-methyl ester"},
    {"piperidine_dicarboxylate_ethyl_methyl_mirror", "CCOC(=O)[C@H]1CNC[C@@H](C(=O)OC)C1",
     "(3R,5S)-Piperidine-3,5-dicarboxylic acid 3-ethyl ester 5-methyl ester",
     "(3R,5S)-Piperidine-3,5-dicarboxylic acid 3-ethyl ester 5-methyl ester"},
    {"piperidine_dicarboxylate_ethyl_methyl_trans", "CCOC(=O)[C@@H]1CNC[C@@H](C(=O)OC)C1",
     "(3S,5S)-Piperidine-3,5-dicarboxylic acid ethyl ester methyl ester",
     "(3S,5S)-Piperidine-3,5-dicarboxylic acid ethyl ester methyl ester"},
    {"hydroxypiperidine_dicarboxamide_two_amides",
     "CCOC[C@@H](CC(C)C)NC(=O)[C@@H]1CNC[C@H](C(=O)N(c2ccc(C(C)C)cn2)C2CC2)[C@@H]1O",
     "(3R,4R,5S)-4-Hydroxy-piperidine-3,5-dicarboxylic acid 5-[cyclopropyl-(5-isopropyl-pyridin-2-yl)-amide] "
     "3-[((R)-1-ethoxymethyl-3-methyl-butyl)-amide]",
     "(3R,4R,5S)-4-Hydroxy-piperidine-3,5-dicarboxylic acid 5-[cyclopropyl-(5-isopropyl-pyridin-2-yl)-amide] "
     "3-[((R)-1-ethoxymethyl-3-methyl-butyl)-amide]"},
    {"hydroxypiperidine_dicarboxamide_two_amides_r",
     "O[C@H]1[C@@H](C(N(C2CC2)c2ncc(C(C)C)cc2)=O)CNC[C@H]1C(=O)N[C@H](CC(C)C)COCC",
     "(3R,4R,5S)-4-Hydroxy-piperidine-3,5-dicarboxylic acid 5-[cyclopropyl-(5-isopropyl-pyridin-2-yl)-amide] "
     "3-[((R)-1-ethoxymethyl-3-methyl-butyl)-amide]",
     "(3R,4R,5S)-4-Hydroxy-piperidine-3,5-dicarboxylic acid 5-[cyclopropyl-(5-isopropyl-pyridin-2-yl)-amide] "
     "3-[((R)-1-ethoxymethyl-3-methyl-butyl)-amide]"},
    {"piperidine_dicarboxamide_ethyl_methyl", "CCNC(=O)[C@@H]1CNC[C@H](C(=O)NC)C1",
     "(3R,5S)-Piperidine-3,5-dicarboxylic acid 5-ethylamide 3-methylamide",
     "(3R,5S)-Piperidine-3,5-dicarboxylic acid 5-ethylamide 3-methylamide"},
    {"dimethylglutarate_ethyl_methyl", "CCOC(=O)[C@@H](C)C[C@@H](C)C(=O)OC",
     "(2R,4S)-2,4-Dimethyl-pentanedioic acid 5-ethyl ester 1-methyl ester",
     "(2R,4S)-2,4-Dimethyl-pentanedioic acid 5-ethyl ester 1-methyl ester"},
    // ligands: no configuration, and note 1 (see StereoLeftOpenIn3D).
    {"3d_bcfm_flat_centre", "FC(Cl)Br", "Bromo-chloro-fluoro-methane", "Bromo-chloro-fluoro-methane"},    // Sulfoxides, sulfones and phosphoryl groups drawn charge-separated (S+
    // or P+ with a terminal O-, S+2 with two) are named as the neutral
    // drawing, also with the hydrogen atoms drawn: the groups outside rings
    // ended in error 270, the S+2 sulfone in 214 (the ring sulfoxide was
    // named already).  A sulfonium without O- stays an onium.
    {"methanesulfinyl_benzene_charge_separated", "C[S+]([O-])c1ccccc1", "Methanesulfinyl-benzene",
     "Methanesulfinyl-benzene"},
    {"triethylphosphine_oxide_charge_separated", "CC[P+](CC)(CC)[O-]", "(Diethyl-phosphoryl)-ethane",
     "(Diethyl-phosphoryl)-ethane"},
    {"triethylphosphine_oxide_charge_separated_h_atoms", "CC[P+](CC)(CC)[O-]", "(Diethyl-phosphoryl)-ethane",
     "(Diethyl-phosphoryl)-ethane"},
    {"phosphinic_dimethylamide_charge_separated", "C[P+]([O-])(c1ccccc1)N(C)C",
     "Dimethyl-(methyl-phenyl-phosphoryl)-amine",
     "Dimethyl-(methyl-phenyl-phosphoryl)-amine"},
    {"thiane_oxide_charge_separated", "C1CC[S+]([O-])CC1", "Tetrahydro-thiopyran 1-oxide",
     "Tetrahydro-thiopyran 1-oxide"},
    {"dimethyl_sulfone_doubly_charged", "C[S+2]([O-])([O-])C", "Methanesulfonylmethane", "Methanesulfonylmethane"},
    {"methyl_tolyl_sulfoxide_r_charge_separated", "C[S@@+]([O-])c1ccc(C)cc1",
     "1-((R)-Methanesulfinyl)-4-methyl-benzene",
     "1-((R)-Methanesulfinyl)-4-methyl-benzene"},
    {"methyl_tolyl_sulfoxide_r_charge_separated_h_atoms", "C[S@@+]([O-])c1ccc(C)cc1",
     "1-((R)-Methanesulfinyl)-4-methyl-benzene",
     "1-((R)-Methanesulfinyl)-4-methyl-benzene"},
    {"diethyl_methylphosphonate_charge_separated", "CCO[P+]([O-])(OCC)C", "Methyl-phosphonic acid diethyl ester",
     "Methyl-phosphonic acid diethyl ester"},
    {"methanesulfinyl_propionic_acid_charge_separated", "OC(=O)CC[S+]([O-])C", "3-Methanesulfinyl-propionic acid",
     "3-Methanesulfinyl-propionic acid"},
    {"trimethylsulfonium", "C[S+](C)C", "Trimethyl-sulfonium", "Trimethyl-sulfonium"},
    // An amide or oxime class name whose ring substituent carries a lone R/S
    // descriptor: the descriptor stays inside the substituent's marks, as a
    // chain substituent's does (error 290, or an unclosed mark, before).
    // The oxime's own C=N configuration is not cited in these class names.
    {"cyclohexanecarboxamide_tetrahydronaphthyl_r", "O=C(N[C@@H]1CCCc2ccccc21)C1CCCCC1",
     "Cyclohexanecarboxylic acid ((R)-1,2,3,4-tetrahydro-naphthalen-1-yl)-amide",
     "Cyclohexanecarboxylic acid ((R)-1,2,3,4-tetrahydro-naphthalen-1-yl)-amide"},
    {"cyclohexanecarboxamide_tetrahydronaphthyl_s", "C1CCC(CC1)C(=O)N[C@H]1CCCc2ccccc12",
     "Cyclohexanecarboxylic acid ((S)-1,2,3,4-tetrahydro-naphthalen-1-yl)-amide",
     "Cyclohexanecarboxylic acid ((S)-1,2,3,4-tetrahydro-naphthalen-1-yl)-amide"},
    {"cyclopentanecarboxamide_tetrahydrofuranyl_r", "O=C(N[C@@H]1CCOC1)C1CCCC1",
     "Cyclopentanecarboxylic acid ((R)-tetrahydro-furan-3-yl)-amide",
     "Cyclopentanecarboxylic acid ((R)-tetrahydro-furan-3-yl)-amide"},
    {"acetaldoxime_quinuclidinyl_r", "C/C=N/O[C@H]1CN2CCC1CC2",
     "Acetaldehyde #O!-((R)-1-aza-bicyclo[2.2.2]oct-3-yl)-oxime",
     "Acetaldehyde #O!-((R)-1-aza-bicyclo[2.2.2]oct-3-yl)-oxime"},
    {"acetaldoxime_quinuclidinyl_s", "C1CN2CCC1[C@@H](C2)O/N=C/C",
     "Acetaldehyde #O!-((S)-1-aza-bicyclo[2.2.2]oct-3-yl)-oxime",
     "Acetaldehyde #O!-((S)-1-aza-bicyclo[2.2.2]oct-3-yl)-oxime"},
    {"acetone_oxime_quinuclidinyl_r", "CC(C)=NO[C@H]1CN2CCC1CC2",
     "Propan-2-one #O!-((R)-1-aza-bicyclo[2.2.2]oct-3-yl)-oxime",
     "Propan-2-one #O!-((R)-1-aza-bicyclo[2.2.2]oct-3-yl)-oxime"},
    {"acetaldoxime_piperidinyl_r", "CC=NO[C@@H]1CCCNC1", "Acetaldehyde #O!-((R)-piperidin-3-yl)-oxime",
     "Acetaldehyde #O!-((R)-piperidin-3-yl)-oxime"},
    {"acetaldoxime_indanyl_r", "CC=NO[C@@H]1CCc2ccccc21", "Acetaldehyde #O!-((R)-indan-1-yl)-oxime",
     "Acetaldehyde #O!-((R)-indan-1-yl)-oxime"},
    // Monoesters of inorganic acids whose only ester link is a nitrogen
    // outside the rings (oxime and hydroxylamine O-esters): error 347
    // before.
    {"thiohydroximate_sulfate_dimethylaminoethyl", "CN(C)CCSC(Cc1ccccc1)=NOS(=O)(=O)O",
     "Sulfuric acid mono-[1-(2-dimethylamino-ethylsulfanyl)-2-phenyl-ethylideneamino] ester",
     "Sulfuric acid mono-[1-(2-dimethylamino-ethylsulfanyl)-2-phenyl-ethylideneamino] ester"},
    {"sinigrin", "OS(=O)(=O)ON=C(CC=C)S[C@@H]1O[C@H](CO)[C@@H](O)[C@H](O)[C@H]1O",
     "Sulfuric acid mono-[1-((2S,3R,4S,5S,6R)-3,4,5-trihydroxy-6-hydroxymethyl-tetrahydro-pyran-2-ylsulfanyl)-but-3-enylideneamino] ester",
     "Sulfuric acid mono-[1-((2S,3R,4S,5S,6R)-3,4,5-trihydroxy-6-hydroxymethyl-tetrahydro-pyran-2-ylsulfanyl)-but-3-enylideneamino] ester"},
    {"acetone_oxime_sulfate", "OS(=O)(=O)ON=C(C)C", "Sulfuric acid monoisopropylideneamino ester",
     "Sulfuric acid monoisopropylideneamino ester"},
    {"acetone_oxime_phosphate", "CC(C)=NOP(=O)(O)O", "Phosphoric acid monoisopropylideneamino ester",
     "Phosphoric acid monoisopropylideneamino ester"},
    {"isopropylhydroxylamine_sulfate", "CC(C)NOS(=O)(=O)O", "Sulfuric acid monoisopropylamino ester",
     "Sulfuric acid monoisopropylamino ester"},
    // Open Babel's 2D layouts (obabel --gen2d) with the double bonds drawn
    // as "either": one puts the ring carbon's hydroxy-allylidene neighbour
    // on the axis of the exocyclic C=C, which ended the call in error 333.
    {"hydroxyallylidene_oxa_aza_tricycle_obabel", "CN(C)c1ccc(C=CC(O)=C2C(=O)N(C)C3(C)CC2c2ccccc2O3)cc1",
     "12-[3-(4-Dimethylamino-phenyl)-1-hydroxy-allylidene]-9,10-dimethyl-8-oxa-10-aza-tricyclo[7.3.1.0%2,7&]trideca-2(7),3,5-trien-11-one",
     "12-[3-(4-Dimethylamino-phenyl)-1-hydroxy-allylidene]-9,10-dimethyl-8-oxa-10-aza-tricyclo[7.3.1.0%2,7&]trideca-2(7),3,5-trien-11-one"},
    {"hydroxyallylidene_oxa_aza_tricycle_nh_obabel", "CN(C)c1ccc(C=CC(O)=C2C(=O)NC3(C)CC2c2ccccc2O3)cc1",
     "12-[3-(4-Dimethylamino-phenyl)-1-hydroxy-allylidene]-9-methyl-8-oxa-10-aza-tricyclo[7.3.1.0%2,7&]trideca-2(7),3,5-trien-11-one",
     "12-[3-(4-Dimethylamino-phenyl)-1-hydroxy-allylidene]-9-methyl-8-oxa-10-aza-tricyclo[7.3.1.0%2,7&]trideca-2(7),3,5-trien-11-one"},
    // Ring systems named from the dictionary whose numberings only the
    // descriptors of the ring's own centres tell apart (the two rings of
    // furo[3,2-b]furan, the ends and faces of anthracene and acridine): R
    // takes the lowest locants at the first point of difference, whichever
    // atom the drawing lists first (the _r rows: the reversed atom order).
    {"isosorbide_dinitrate", "C1[C@H]([C@@H]2[C@H](O1)[C@H](CO2)O[N+](=O)[O-])O[N+](=O)[O-]",
     "(3R,3aS,6S,6aS)-3,6-Bis-nitrooxy-hexahydro-furo[3,2-b]furan",
     "(3R,3aS,6S,6aS)-3,6-Bis-nitrooxy-hexahydro-furo[3,2-b]furan"},
    {"isosorbide_dinitrate_r", "[O-][N+](=O)O[C@H]1[C@H]2OC[C@H](O[N+]([O-])=O)[C@H]2OC1",
     "(3R,3aS,6S,6aS)-3,6-Bis-nitrooxy-hexahydro-furo[3,2-b]furan",
     "(3R,3aS,6S,6aS)-3,6-Bis-nitrooxy-hexahydro-furo[3,2-b]furan"},
    {"isosorbide", "C1[C@H]([C@@H]2[C@H](O1)[C@H](CO2)O)O", "(3R,3aR,6S,6aR)-Hexahydro-furo[3,2-b]furan-3,6-diol",
     "(3R,3aR,6S,6aR)-Hexahydro-furo[3,2-b]furan-3,6-diol"},
    {"isosorbide_r", "O[C@H]1[C@H]2OC[C@H](O)[C@H]2OC1", "(3R,3aR,6S,6aR)-Hexahydro-furo[3,2-b]furan-3,6-diol",
     "(3R,3aR,6S,6aR)-Hexahydro-furo[3,2-b]furan-3,6-diol"},
    {"tetradecahydro_anthracene_stereo", "C1[C@H]2[C@@H](C[C@H]3[C@@H]1CCCC3)CCCC2",
     "(4aR,8aR,9aS,10aS)-Tetradecahydro-anthracene", "(4aR,8aR,9aS,10aS)-Tetradecahydro-anthracene"},
    {"tetradecahydro_anthracene_stereo_r", "C1CCC[C@@H]2C[C@@H]3CCCC[C@@H]3C[C@H]12",
     "(4aR,8aR,9aS,10aS)-Tetradecahydro-anthracene", "(4aR,8aR,9aS,10aS)-Tetradecahydro-anthracene"},
    {"tetradecahydro_acridine_stereo", "C1[C@@H]2[C@@H](N[C@H]3[C@@H]1CCCC3)CCCC2",
     "(4aR,8aR,9aR,10aS)-Tetradecahydro-acridine", "(4aR,8aR,9aR,10aS)-Tetradecahydro-acridine"},
    {"tetradecahydro_acridine_stereo_r", "C1CCC[C@@H]2N[C@@H]3CCCC[C@@H]3C[C@@H]12",
     "(4aR,8aR,9aR,10aS)-Tetradecahydro-acridine", "(4aR,8aR,9aR,10aS)-Tetradecahydro-acridine"},
    // A macrolide on a benzene ring whose two ring oxygens leave an odd
    // chain of three carbons: the mancude ring holds eight double bonds from
    // every atom order, so six hydro atoms and one indicated hydrogen (the
    // given order of the second once counted seven).
    {"dioxa_benzocyclopentadecene_dione_dimethyl",
     "CC1C=CC(O)C(C)=CCc2c(c(O)ccc2)C(=O)OC(CC=CNC(=O)C=CC=NOC)CC(=O)O1",
     "4-Methoxyimino-but-2-enoic acid [3-(4,14-dihydroxy-11,15-dimethyl-5,9-dioxo-5,8,9,11,14,17-hexahydro-7#H!-6,10-dioxa-benzocyclopentadecen-7-yl)-propenyl]-amide",
     "4-Methoxyimino-but-2-enoic acid [3-(4,14-dihydroxy-11,15-dimethyl-5,9-dioxo-5,8,9,11,14,17-hexahydro-7#H!-6,10-dioxa-benzocyclopentadecen-7-yl)-propenyl]-amide"},
    {"dioxa_benzocyclopentadecene_dione_dimethyl_r",
     "OC1C(C)=CCc2cccc(O)c2C(=O)OC(CC=CNC(C=CC=NOC)=O)CC(=O)OC(C)C=C1",
     "4-Methoxyimino-but-2-enoic acid [3-(4,14-dihydroxy-11,15-dimethyl-5,9-dioxo-5,8,9,11,14,17-hexahydro-7#H!-6,10-dioxa-benzocyclopentadecen-7-yl)-propenyl]-amide",
     "4-Methoxyimino-but-2-enoic acid [3-(4,14-dihydroxy-11,15-dimethyl-5,9-dioxo-5,8,9,11,14,17-hexahydro-7#H!-6,10-dioxa-benzocyclopentadecen-7-yl)-propenyl]-amide"},
    {"dioxa_benzocyclopentadecene_dione_hydroxymethyl",
     "CC1=CCc2c(c(O)ccc2)C(=O)OC(CC=CNC(=O)C=CC=NOC)CC(=O)OC(CO)C=CC1O",
     "4-Methoxyimino-but-2-enoic acid [3-(4,14-dihydroxy-11-hydroxymethyl-15-methyl-5,9-dioxo-5,8,9,11,14,17-hexahydro-7#H!-6,10-dioxa-benzocyclopentadecen-7-yl)-propenyl]-amide",
     "4-Methoxyimino-but-2-enoic acid [3-(4,14-dihydroxy-11-hydroxymethyl-15-methyl-5,9-dioxo-5,8,9,11,14,17-hexahydro-7#H!-6,10-dioxa-benzocyclopentadecen-7-yl)-propenyl]-amide"},
    {"dioxa_benzocyclopentadecene_dione_hydroxymethyl_r",
     "CON=CC=CC(=O)NC=CCC1CC(=O)OC(CO)C=CC(O)C(C)=CCc2cccc(O)c2C(=O)O1",
     "4-Methoxyimino-but-2-enoic acid [3-(4,14-dihydroxy-11-hydroxymethyl-15-methyl-5,9-dioxo-5,8,9,11,14,17-hexahydro-7#H!-6,10-dioxa-benzocyclopentadecen-7-yl)-propenyl]-amide",
     "4-Methoxyimino-but-2-enoic acid [3-(4,14-dihydroxy-11-hydroxymethyl-15-methyl-5,9-dioxo-5,8,9,11,14,17-hexahydro-7#H!-6,10-dioxa-benzocyclopentadecen-7-yl)-propenyl]-amide"},
    // Von Baeyer numberings whose double bonds take the same locants: the
    // compound locants with the lower second parts, from either atom order.
    {"aza_bicycloheptatriene", "C1=2CC=C(C=C1)N2", "7-Aza-bicyclo[2.2.1]hepta-1(6),2,4(7)-triene",
     "7-Aza-bicyclo[2.2.1]hepta-1(6),2,4(7)-triene"},
    {"aza_bicycloheptatriene_r", "N1=C2C=CC1=CC2", "7-Aza-bicyclo[2.2.1]hepta-1(6),2,4(7)-triene",
     "7-Aza-bicyclo[2.2.1]hepta-1(6),2,4(7)-triene"},
    {"bicyclooctadiene_bridgehead", "C1=2CC=C(CC1)CC2", "Bicyclo[2.2.2]octa-1(6),3-diene",
     "Bicyclo[2.2.2]octa-1(6),3-diene"},
    {"bicyclooctadiene_bridgehead_r", "C1=C2CCC(=CC2)C1", "Bicyclo[2.2.2]octa-1(6),3-diene",
     "Bicyclo[2.2.2]octa-1(6),3-diene"},
    // Nine nonane chains tie (three arms on C4 and C6 each): past the number
    // of candidates a tie names in turn, those whose own descriptors read
    // R first are kept, so the chain does not depend on the atom order.
    {"chloromethylpropyl_nonanol", "C[C@@H]([C@H](C([C@@H](C([C@@H]([C@@H](C)Cl)C)([C@H](C)[C@@H](C)Cl)[C@@H](C)[C@@H](C)Cl)O)([C@H](C)[C@H](C)Cl)[C@@H](C)[C@@H](C)Cl)C)Cl",
     "(2R,3R,7R,8R)-2,8-Dichloro-4,4-bis-((1S,2R)-2-chloro-1-methyl-propyl)-6,6-bis-((1S,2S)-2-chloro-1-methyl-propyl)-3,7-dimethyl-nonan-5-ol",
     "(2R,3R,7R,8R)-2,8-Dichloro-4,4-bis-((1S,2R)-2-chloro-1-methyl-propyl)-6,6-bis-((1S,2S)-2-chloro-1-methyl-propyl)-3,7-dimethyl-nonan-5-ol"},
    // Sixteen equal pentadecane chains, the substituent chains tied by
    // their stereo only (OPSIN does not read the name; the read-back of the
    // earlier answer failed alike).
    {"chloroethyl_dichlorobutyl_pentadecanol", "Cl[C@@H]([C@H]([C@H](Cl)[C@@H]([C@H](Cl)[C@@H]([C@@H](Cl)C)[C@@H](Cl)C)[C@H](Br)C[C@@H](O)C[C@H](Br)[C@@H]([C@@H](Cl)[C@@H]([C@H](Cl)C)[C@H](Cl)C)[C@H](Cl)[C@H]([C@@H](Cl)C)[C@H](Cl)C)[C@@H](Cl)C)C",
     "(2R,3R,4R,6S,10R,12R,14S)-6,10-Dibromo-2,4,12,14-tetrachloro-3,13-bis-((S)-1-chloro-ethyl)-5-[(1S,3R)-1,3-dichloro-2-((R)-1-chloro-ethyl)-butyl]-11-[(1S,2R,3R)-1,3-dichloro-2-((S)-1-chloro-ethyl)-butyl]-pentadecan-8-ol",
     "(2R,3R,4R,6S,10R,12R,14S)-6,10-Dibromo-2,4,12,14-tetrachloro-3,13-bis-((S)-1-chloro-ethyl)-5-[(1S,3R)-1,3-dichloro-2-((R)-1-chloro-ethyl)-butyl]-11-[(1S,2R,3R)-1,3-dichloro-2-((S)-1-chloro-ethyl)-butyl]-pentadecan-8-ol"},
    // The propyl of each 2-chloro-1-(1-chloro-ethyl)-propyl takes the arm
    // whose centre reads R from the free valence, so the two alike
    // substituents are one bis group from every atom order (OPSIN does not
    // read the name; the earlier answer alike).
    {"chloroethyl_chloropropyl_nonanol", "C[C@H]([C@H]([C@@]([C@@H]([C@@]([C@@H]([C@H](C)Cl)[C@@H](C)Cl)([C@H]([C@@H](C)Cl)[C@@H](C)Cl)[C@@H]([C@@H](C)Cl)[C@H](C)Cl)O)([C@H]([C@@H](C)Cl)[C@H](C)Cl)[C@@H]([C@H](C)Cl)[C@H](C)Cl)[C@@H](Cl)C)Cl",
     "(2R,7R,8R)-2,8-Dichloro-4-[(1R,2R)-2-chloro-1-((S)-1-chloro-ethyl)-propyl]-4,6-bis-[(1S,2R)-2-chloro-1-((S)-1-chloro-ethyl)-propyl]-6-[(S)-2-chloro-1-((S)-1-chloro-ethyl)-propyl]-3-((R)-1-chloro-ethyl)-7-((S)-1-chloro-ethyl)-nonan-5-ol",
     "(2R,7R,8R)-2,8-Dichloro-4-[(1R,2R)-2-chloro-1-((S)-1-chloro-ethyl)-propyl]-4,6-bis-[(1S,2R)-2-chloro-1-((S)-1-chloro-ethyl)-propyl]-6-[(S)-2-chloro-1-((S)-1-chloro-ethyl)-propyl]-3-((R)-1-chloro-ethyl)-7-((S)-1-chloro-ethyl)-nonan-5-ol"},
    // Three N-methyl amines on equal ethyl chains: the chains tie whichever
    // carbon the amine's perception took as its attachment, and the last
    // criteria choose.
    {"methoxybenzyl_trimer_methylamine", "CNCCC1=CC(=C(C=C1)OC)CC2=CC(=CC(=C2OC)CC3=C(C=CC(=C3)CCNC)OC)CCNC",
     "(2-{4-Methoxy-3-[2-methoxy-3-[2-methoxy-5-(2-methylamino-ethyl)-benzyl]-5-(2-methylamino-ethyl)-benzyl]-phenyl}-ethyl)-methyl-amine",
     "(2-{4-Methoxy-3-[2-methoxy-3-[2-methoxy-5-(2-methylamino-ethyl)-benzyl]-5-(2-methylamino-ethyl)-benzyl]-phenyl}-ethyl)-methyl-amine"},
    // Atom names of the PDB's ligand files with its other characters: the
    // comma prime of its cofactors (the thiamine pyrimidine, C7,), with the
    // hydrogen atoms a rewrite adds and leaves unnamed; the asterisk prime
    // of its older files (a sugar ring, C1*); an underscore (C_1, O_A).
    // All four were refused with ERR-244.  A shortcut in mixed case on an
    // atom among the names (OMe, OPh) was passed over as a name, and the
    // file named as its skeleton, "Ethanol".
    {"pyrimidinylmethanol_rcsb_comma_primes", "Cc1ncc(CO)c(N)n1", "(4-Amino-2-methyl-pyrimidin-5-yl)-methanol",
     "(4-Amino-2-methyl-pyrimidin-5-yl)-methanol"},
    {"pyrimidinylmethanol_rcsb_comma_primes_h", "Cc1ncc(CO)c(N)n1", "(4-Amino-2-methyl-pyrimidin-5-yl)-methanol",
     "(4-Amino-2-methyl-pyrimidin-5-yl)-methanol"},
    {"furanylmethanol_rcsb_asterisk_primes", "OCC1CCCO1", "(Tetrahydro-furan-2-yl)-methanol",
     "(Tetrahydro-furan-2-yl)-methanol"},
    {"acetic_acid_rcsb_underscores", "CC(=O)O", "Acetic acid", "Acetic acid"},
    {"ethanol_rcsb_methoxy_shortcut", "CCOC",
     "ERR-244 = Shortcuts (atom aliases) in structure. Please change them to explicit atom connections.",
     "ERR-244 = Shortcuts (atom aliases) in structure. Please change them to explicit atom connections."},
    {"ethanol_rcsb_phenoxy_shortcut", "CCOc1ccccc1",
     "ERR-244 = Shortcuts (atom aliases) in structure. Please change them to explicit atom connections.",
     "ERR-244 = Shortcuts (atom aliases) in structure. Please change them to explicit atom connections."},
    // Bridged tricycles that no ring record holds, named by von Baeyer
    // rules (each also gets the note that suggests the name): bicyclo[2.2.2]
    // octane fused to a four-, five- or six-membered ring, with a methyl, an
    // ene and a ketone, a ring oxygen, a benzene ring; a propellane; an
    // aza cage with a bridgehead nitrogen.
    {"tri_bicyclooctane_cyclobutane", "C1C2C3CCC(CC3)C2C1", "Tricyclo[4.2.2.0%2,5&]decane", "Tricyclo[4.2.2.0%2,5&]decane"},
    {"tri_methyl_bicyclooctane_cyclobutane", "CC1CC2C3CCC(CC3)C12", "3-Methyl-tricyclo[4.2.2.0%2,5&]decane",
     "3-Methyl-tricyclo[4.2.2.0%2,5&]decane"},
    {"tri_bicyclooctene_cyclopentanone", "O=C1CC2C3C=CC(CC3)C2C1", "Tricyclo[5.2.2.0%2,6&]undec-8-en-4-one",
     "Tricyclo[5.2.2.0%2,6&]undec-8-en-4-one"},
    {"tri_oxa_bicyclooctane_cyclopentane", "C1OC2C3CCC(CC3)C2C1", "3-Oxa-tricyclo[5.2.2.0%2,6&]undecane",
     "3-Oxa-tricyclo[5.2.2.0%2,6&]undecane"},
    {"tri_ethano_tetralin", "C1CC2CCC1c1ccccc12", "Tricyclo[6.2.2.0%2,7&]dodeca-2(7),3,5-triene",
     "Tricyclo[6.2.2.0%2,7&]dodeca-2(7),3,5-triene"},
    {"tri_propellane_433", "C1CCC23CCCC2(C1)CCC3", "Tricyclo[4.3.3.0%1,6&]dodecane", "Tricyclo[4.3.3.0%1,6&]dodecane"},
    {"tri_aza_hydroxy_undecanone", "O=C1CN2C3CC1CC2CC(O)C3", "5-Hydroxy-8-aza-tricyclo[5.3.1.0%3,8&]undecan-10-one",
     "5-Hydroxy-8-aza-tricyclo[5.3.1.0%3,8&]undecan-10-one"},
    // Hydrazino prefixes on a hydrazine parent: a hydrazino prefix's N is
    // the nitrogen it is attached by and N' its far one, whichever end of
    // the parent it sits on and whichever atom order; of several equal
    // hydrazines, any one may be the parent and the last criteria choose.
    {"bromo_methylhydrazinoethyl_hydrazine", "BrNNCCNNC", "#N!-Bromo-#N!'-[2-(#N!'-methyl-hydrazino)-ethyl]-hydrazine",
     "#N!-Bromo-#N!'-[2-(#N!'-methyl-hydrazino)-ethyl]-hydrazine"},
    {"bromo_ethylhydrazinobutyl_hydrazine", "BrNNCCCCNNCC", "#N!-Bromo-#N!'-[4-(#N!'-ethyl-hydrazino)-butyl]-hydrazine",
     "#N!-Bromo-#N!'-[4-(#N!'-ethyl-hydrazino)-butyl]-hydrazine"},
    {"methyl_phenylhydrazinoethyl_hydrazine", "c1ccccc1NNCCNNC", "#N!-Methyl-#N!'-[2-(#N!'-phenyl-hydrazino)-ethyl]-hydrazine",
     "#N!-Methyl-#N!'-[2-(#N!'-phenyl-hydrazino)-ethyl]-hydrazine"},
    {"bromo_methylhydrazinopropyl_hydrazine", "C[C@H](NNC)CNNBr", "#N!-[(S)-2-(#N!'-Bromo-hydrazino)-1-methyl-ethyl]-#N!'-methyl-hydrazine",
     "#N!-[(S)-2-(#N!'-Bromo-hydrazino)-1-methyl-ethyl]-#N!'-methyl-hydrazine"},
    {"bromohydrazinobutyl_tetrahydrazine", "BrNNCCCCNNCCNNCCCCNNBr", "#N!-Bromo-#N!'-{4-[#N!'-(2-{#N!'-[4-(#N!'-bromo-hydrazino)-butyl]-hydrazino}-ethyl)-hydrazino]-butyl}-hydrazine",
     "#N!-Bromo-#N!'-{4-[#N!'-(2-{#N!'-[4-(#N!'-bromo-hydrazino)-butyl]-hydrazino}-ethyl)-hydrazino]-butyl}-hydrazine"},
    {"methylhydrazinobutyl_tetrahydrazine", "CNNCCCCNNCCNNCCCCNNC", "#N!-Methyl-#N!'-{4-[#N!'-(2-{#N!'-[4-(#N!'-methyl-hydrazino)-butyl]-hydrazino}-ethyl)-hydrazino]-butyl}-hydrazine",
     "#N!-Methyl-#N!'-{4-[#N!'-(2-{#N!'-[4-(#N!'-methyl-hydrazino)-butyl]-hydrazino}-ethyl)-hydrazino]-butyl}-hydrazine"},
    {"bromohydrazinopropyl_tetrahydrazine", "BrNNCCCNNCCNNCCCNNBr", "#N!-Bromo-#N!'-{3-[#N!'-(2-{#N!'-[3-(#N!'-bromo-hydrazino)-propyl]-hydrazino}-ethyl)-hydrazino]-propyl}-hydrazine",
     "#N!-Bromo-#N!'-{3-[#N!'-(2-{#N!'-[3-(#N!'-bromo-hydrazino)-propyl]-hydrazino}-ethyl)-hydrazino]-propyl}-hydrazine"},
    {"chloro_methyl_trihydrazine", "CNNCCNNCCNNCl", "#N!-(2-{#N!'-[2-(#N!'-Chloro-hydrazino)-ethyl]-hydrazino}-ethyl)-#N!'-methyl-hydrazine",
     "#N!-(2-{#N!'-[2-(#N!'-Chloro-hydrazino)-ethyl]-hydrazino}-ethyl)-#N!'-methyl-hydrazine"},
    // Lowest locants at a chain end with two principal groups on one
    // carbon: each group counts, so 1,1,2,3 goes before 1,2,3,3 (and
    // 1,1,3,4 before 1,2,4,4), from either end of the drawing.
    {"propane_tetraol_gem", "OC[C@@H](O)C(O)O", "(R)-Propane-1,1,2,3-tetraol",
     "(R)-Propane-1,1,2,3-tetraol"},
    {"propane_tetraol_gem_r", "OC(O)[C@H](O)CO", "(R)-Propane-1,1,2,3-tetraol",
     "(R)-Propane-1,1,2,3-tetraol"},
    {"methylpropane_tetraamine_gem", "C[C@@](N)(CN)C(N)N", "(R)-2-Methyl-propane-1,1,2,3-tetraamine",
     "(R)-2-Methyl-propane-1,1,2,3-tetraamine"},
    {"methylpropane_tetraamine_gem_r", "NC(N)[C@](C)(N)CN", "(R)-2-Methyl-propane-1,1,2,3-tetraamine",
     "(R)-2-Methyl-propane-1,1,2,3-tetraamine"},
    {"butane_tetraol_gem", "OCC(O)CC(O)O", "Butane-1,1,3,4-tetraol",
     "Butane-1,1,3,4-tetraol"},
    {"propane_tetrathiol_gem", "SCC(S)C(S)S", "Propane-1,1,2,3-tetrathiol",
     "Propane-1,1,2,3-tetrathiol"},
    // Ring assemblies whose numberings differ only in the substituents on
    // the nitrogens of their principal groups: those substituents take the
    // lowest locants (N4, not N4'), and where two groups carry different
    // ones, the prefix or part cited first; the N-prefixes keep their
    // superscript locants.  (OPSIN does not read the amide class names;
    // the earlier answers alike.)
    {"ethyl_biphenyl_diamine", "CCNc1ccc(-c2ccc(N)cc2)cc1", "#N!%4&-Ethyl-biphenyl-4,4'-diamine",
     "#N!%4&-Ethyl-biphenyl-4,4'-diamine"},
    {"ethyl_biphenyl_diamine_r", "Nc1ccc(-c2ccc(NCC)cc2)cc1", "#N!%4&-Ethyl-biphenyl-4,4'-diamine",
     "#N!%4&-Ethyl-biphenyl-4,4'-diamine"},
    {"ethyl_methyl_biphenyl_diamine", "CCNc1ccc(-c2ccc(NC)cc2)cc1", "#N!%4&-Ethyl-#N!%4'&-methyl-biphenyl-4,4'-diamine",
     "#N!%4&-Ethyl-#N!%4'&-methyl-biphenyl-4,4'-diamine"},
    {"trimethyl_biphenyl_diamine", "CNc1ccc(-c2ccc(N(C)C)cc2)cc1", "#N!%4&,#N!%4&,#N!%4'&-Trimethyl-biphenyl-4,4'-diamine",
     "#N!%4&,#N!%4&,#N!%4'&-Trimethyl-biphenyl-4,4'-diamine"},
    {"biphenyl_dicarboxamide_ethyl", "CCNC(=O)c1ccc(-c2ccc(C(N)=O)cc2)cc1", "Biphenyl-4,4'-dicarboxylic acid 4'-amide 4-ethylamide",
     "Biphenyl-4,4'-dicarboxylic acid 4'-amide 4-ethylamide"},
    {"biphenyl_dicarboxamide_ethyl_r", "NC(=O)c1ccc(-c2ccc(C(=O)NCC)cc2)cc1", "Biphenyl-4,4'-dicarboxylic acid 4'-amide 4-ethylamide",
     "Biphenyl-4,4'-dicarboxylic acid 4'-amide 4-ethylamide"},
    {"biphenyl_dicarboxamide_ethyl_methyl", "CCNC(=O)c1ccc(-c2ccc(C(=O)NC)cc2)cc1", "Biphenyl-4,4'-dicarboxylic acid 4-ethylamide 4'-methylamide",
     "Biphenyl-4,4'-dicarboxylic acid 4-ethylamide 4'-methylamide"},
    {"biphenyl_disulfonamide_methyl", "CNS(=O)(=O)c1ccc(-c2ccc(S(N)(=O)=O)cc2)cc1", "Biphenyl-4,4'-disulfonic acid 4'-amide 4-methylamide",
     "Biphenyl-4,4'-disulfonic acid 4'-amide 4-methylamide"},
    // Two principal groups of an assembly with different amide, ester or
    // sulfonamide parts: the part cited first takes the lowest locant, and
    // the CAS name and the atom locants follow the numbering the house name
    // chose (the test reads each part's locant in both names and at the
    // atom that carries it).  OPSIN reads the ester names back; it does not
    // read the amide class names.
    {"assembly_parts_bipyridinyl_ethyl_methyl_amide", "c1(-c2ccc(C(NCC)=O)cn2)ncc(C(NC)=O)cc1",
     "[2,2']Bipyridinyl-5,5'-dicarboxylic acid 5-ethylamide 5'-methylamide",
     "2,2'-Bipyridinyl-5,5'-dicarboxylic acid 5-ethylamide 5'-methylamide"},
    {"assembly_parts_biphenyl_ethyl_methyl_amide", "CCNC(=O)c1ccc(-c2ccc(C(=O)NC)cc2)cc1",
     "Biphenyl-4,4'-dicarboxylic acid 4-ethylamide 4'-methylamide",
     "Biphenyl-4,4'-dicarboxylic acid 4-ethylamide 4'-methylamide"},
    {"assembly_parts_binaphthalenyl_ethyl_methyl_amide", "CCNC(=O)c1ccc2cc(-c3ccc4cc(C(=O)NC)ccc4c3)ccc2c1",
     "[2,2']Binaphthalenyl-6,6'-dicarboxylic acid 6-ethylamide 6'-methylamide",
     "[2,2']Binaphthalenyl-6,6'-dicarboxylic acid 6-ethylamide 6'-methylamide"},
    {"assembly_parts_biphenyl_ethyl_methyl_ester", "CCOC(=O)c1ccc(-c2ccc(C(=O)OC)cc2)cc1",
     "Biphenyl-4,4'-dicarboxylic acid 4-ethyl ester 4'-methyl ester",
     "Biphenyl-4,4'-dicarboxylic acid 4-ethyl ester 4'-methyl ester"},
    {"assembly_parts_bipyridinyl33_isopropyl_ethyl_sulfonamide", "CC(C)NS(=O)(=O)c1ccc(-c2ccc(S(=O)(=O)NCC)nc2)cn1",
     "[3,3']Bipyridinyl-6,6'-disulfonic acid 6-ethylamide 6'-isopropylamide",
     "3,3'-Bipyridinyl-6,6'-disulfonic acid 6-ethylamide 6'-isopropylamide"},
    {"assembly_parts_bithiophenyl_propyl_methyl_ester", "CCCOC(=O)c1ccc(-c2ccc(C(=O)OC)s2)s1",
     "[2,2']Bithiophenyl-5,5'-dicarboxylic acid 5-methyl ester 5'-propyl ester",
     "2,2'-Bithiophenyl-5,5'-dicarboxylic acid 5-methyl ester 5'-propyl ester"},
    {"assembly_parts_terphenyl_ethyl_methyl_amide", "CCNC(=O)c1ccc(-c2ccc(-c3ccc(C(=O)NC)cc3)cc2)cc1",
     "[1,1';4',1'']Terphenyl-4,4''-dicarboxylic acid 4-ethylamide 4''-methylamide",
     "1,1';4',1''-Terphenyl-4,4''-dicarboxylic acid 4-ethylamide 4''-methylamide"},
    {"assembly_parts_chloro_biphenyl_ethyl_methyl_amide", "CCNC(=O)c1ccc(-c2ccc(C(=O)NC)cc2Cl)c(Cl)c1",
     "2,2'-Dichloro-biphenyl-4,4'-dicarboxylic acid 4-ethylamide 4'-methylamide",
     "2,2'-Dichloro-biphenyl-4,4'-dicarboxylic acid 4-ethylamide 4'-methylamide"},
    {"ethyl_binaphthalenyl_diamine", "CCNc1ccc2ccccc2c1-c1c(N)ccc2ccccc12", "#N!%2&-Ethyl-[1,1']binaphthalenyl-2,2'-diamine",
     "#N!%2&-Ethyl-[1,1']binaphthalenyl-2,2'-diamine"},
    {"ethyl_terphenyl_diamine", "CCNc1ccc(-c2ccc(-c3ccc(N)cc3)cc2)cc1", "#N!%4&-Ethyl-[1,1';4',1'']terphenyl-4,4''-diamine",
     "#N!%4&-Ethyl-1,1';4',1''-terphenyl-4,4''-diamine"},
    {"ethyl_bipyridinyl_diamine", "CCNc1ccc(-c2ccc(N)cn2)nc1", "#N!%5&-Ethyl-[2,2']bipyridinyl-5,5'-diamine",
     "#N!%5&-Ethyl-2,2'-bipyridinyl-5,5'-diamine"},
    // A multiplied prefix that holds an ester part on a further stem is
    // enclosed where no locant is cited, so the multiplier does not read as
    // one on the ester part (simple acylamino prefixes and cited locants keep
    // the plain form); a hydrazine whose two ylidene prefixes differ only in
    // Z/E gives the Z one N, from every atom order.
    {"bis_boc_amino_acetic_acid", "CC(C)(C)OC(=O)NC(NC(=O)OC(C)(C)C)C(=O)O",
     "Bis-(#tert!-butoxycarbonylamino)-acetic acid",
     "Bis-(#tert!-butoxycarbonylamino)-acetic acid"},
    {"tris_boc_amino_methanol", "CC(C)(C)OC(=O)NC(O)(NC(=O)OC(C)(C)C)NC(=O)OC(C)(C)C",
     "[Bis-(#tert!-butoxycarbonylamino)-hydroxy-methyl]-carbamic acid #tert!-butyl ester",
     "[Bis-(#tert!-butoxycarbonylamino)-hydroxy-methyl]-carbamic acid #tert!-butyl ester"},
    {"bis_cbz_amino_acetic_acid", "O=C(OCc1ccccc1)NC(NC(=O)OCc1ccccc1)C(=O)O",
     "Bis-(benzyloxycarbonylamino)-acetic acid",
     "Bis-(benzyloxycarbonylamino)-acetic acid"},
    {"tris_moc_amino_methanol", "COC(=O)NC(O)(NC(=O)OC)NC(=O)OC",
     "[Hydroxy-bis-(methoxycarbonylamino)-methyl]-carbamic acid methyl ester",
     "[Hydroxy-bis-(methoxycarbonylamino)-methyl]-carbamic acid methyl ester"},
    {"bis_ethoxycarbonylmethyl_aminobenzoic", "CCOC(=O)CN(CC(=O)OCC)c1ccc(C(=O)O)cc1",
     "4-[Bis-(ethoxycarbonylmethyl)-amino]-benzoic acid",
     "4-[Bis-(ethoxycarbonylmethyl)-amino]-benzoic acid"},
    {"bis_acetylamino_acetic_acid", "OC(=O)C(NC(=O)C)NC(=O)C",
     "Bis-acetylamino-acetic acid",
     "Bis-acetylamino-acetic acid"},
    {"tris_boc_amino_benzene", "c1c(NC(=O)OC(C)(C)C)cc(NC(=O)OC(C)(C)C)cc1NC(=O)OC(C)(C)C",
     "(3,5-Bis-#tert!-butoxycarbonylamino-phenyl)-carbamic acid #tert!-butyl ester",
     "(3,5-Bis-#tert!-butoxycarbonylamino-phenyl)-carbamic acid #tert!-butyl ester"},
    {"acetaldehyde_azine_ez", "C/C=N/N=C\\C",
     "#N!-Eth-(Z)-ylidene-#N!'-eth-(E)-ylidene-hydrazine",
     "#N!-Eth-(Z)-ylidene-#N!'-eth-(E)-ylidene-hydrazine"},
    {"benzaldehyde_azine_ez", "c1ccccc1/C=N/N=C\\c1ccccc1",
     "#N!-(1-Phenyl-meth-(Z)-ylidene)-#N!'-(1-phenyl-meth-(E)-ylidene)-hydrazine",
     "#N!-(1-Phenyl-meth-(Z)-ylidene)-#N!'-(1-phenyl-meth-(E)-ylidene)-hydrazine"},
    {"acetophenone_azine_ez", "C/C(c1ccccc1)=N/N=C(\\C)c1ccccc1",
     "#N!-(1-Phenyl-eth-(Z)-ylidene)-#N!'-(1-phenyl-eth-(E)-ylidene)-hydrazine",
     "#N!-(1-Phenyl-eth-(Z)-ylidene)-#N!'-(1-phenyl-eth-(E)-ylidene)-hydrazine"},
    {"acetaldehyde_propanal_azine_ez", "C/C=N/N=C\\CC",
     "#N!-Eth-(E)-ylidene-#N!'-prop-(Z)-ylidene-hydrazine",
     "#N!-Eth-(E)-ylidene-#N!'-prop-(Z)-ylidene-hydrazine"},
    // Tie candidates that end otherwise: one candidate's name runs over 255
    // characters or its name tree over 24 levels where another's does not
    // (the butyl in the middle of the polyether as the parent), and seven
    // equal acetic acid chains, all named, so the free valence takes
    // locant 2 from every drawing.
    {"tie_long_pentaerythrityl_peroxide",
     "CCCNCOOCC(CO)(COOCNCC(CC)C(Cl)COC(CC(=O)C(C)(C)C)SC)COOCNCC(CC)C(Cl)COC(CC(=O)C(C)(C)C)SC",
     "1-[2-Chloro-3-({[2-({[3-chloro-4-(4,4-dimethyl-1-methylsulfanyl-3-oxo-pentyloxy)-2-ethyl-butylamino]-methylperoxy}-methyl)-3-hydroxy-2-propylaminomethylperoxymethyl-propylperoxymethyl]-amino}-methyl)-pentyloxy]-4,4-dimethyl-1-methylsulfanyl-pentan-3-one",
     "1-[2-Chloro-3-({[2-({[3-chloro-4-(4,4-dimethyl-1-methylsulfanyl-3-oxo-pentyloxy)-2-ethyl-butylamino]-methylperoxy}-methyl)-3-hydroxy-2-propylaminomethylperoxymethyl-propylperoxymethyl]-amino}-methyl)-pentyloxy]-4,4-dimethyl-1-methylsulfanyl-pentan-3-one"},
    {"tie_deep_butoxymethoxy_acetal", "CCCCOCOCOCOCOC(OCCCC)OCOCOCOCOCOCOCCCC",
     "1-(Butoxymethoxymethoxymethoxymethoxy-butoxymethoxymethoxymethoxymethoxymethoxymethoxy-methoxy)-butane",
     "1-(Butoxymethoxymethoxymethoxymethoxy-butoxymethoxymethoxymethoxymethoxymethoxymethoxy-methoxy)-butane"},
    {"tie_pentosyl_hexose_heptaacetate",
     "CC(=O)OC1OC(COC2OCC(OC(C)=O)C(OC(C)=O)C2OC(C)=O)C(OC(C)=O)C(OC(C)=O)C1OC(C)=O",
     "Acetic acid 3,4,5-triacetoxy-6-(3,4,5-triacetoxy-tetrahydro-pyran-2-yloxymethyl)-tetrahydro-pyran-2-yl ester",
     "Acetic acid 3,4,5-triacetoxy-6-(3,4,5-triacetoxy-tetrahydro-pyran-2-yloxymethyl)-tetrahydro-pyran-2-yl ester"},
    {"tie_pentosyl_hexose_heptaacetate_rs",
     "CC(=O)O[C@@H]1O[C@H](CO[C@@H]2OC[C@@H](OC(C)=O)[C@H](OC(C)=O)[C@H]2OC(C)=O)[C@@H](OC(C)=O)[C@H](OC(C)=O)[C@H]1OC(C)=O",
     "Acetic acid (2S,3R,4S,5R,6R)-3,4,5-triacetoxy-6-[((2R,3R,4S,5R)-3,4,5-triacetoxy-tetrahydro-pyran-2-yloxy)-methyl]-tetrahydro-pyran-2-yl ester",
     "Acetic acid (2S,3R,4S,5R,6R)-3,4,5-triacetoxy-6-[((2R,3R,4S,5R)-3,4,5-triacetoxy-tetrahydro-pyran-2-yloxy)-methyl]-tetrahydro-pyran-2-yl ester"},
    // Eleven equal acetic acid chains on three rings.
    {"tie_hexosyl_trihexose_undecaacetate",
     "CC(=O)OCC1OC(OC2C(COC(C)=O)OC(OC3C(COC(C)=O)OC(OC(C)=O)C(OC(C)=O)C3OC(C)=O)C(OC(C)=O)C2OC(C)=O)C(OC(C)=O)C(OC(C)=O)C1OC(C)=O",
     "Acetic acid 3,4-diacetoxy-6-acetoxymethyl-5-[3,4-diacetoxy-6-acetoxymethyl-5-(3,4,5-triacetoxy-6-acetoxymethyl-tetrahydro-pyran-2-yloxy)-tetrahydro-pyran-2-yloxy]-tetrahydro-pyran-2-yl ester",
     "Acetic acid 3,4-diacetoxy-6-acetoxymethyl-5-[3,4-diacetoxy-6-acetoxymethyl-5-(3,4,5-triacetoxy-6-acetoxymethyl-tetrahydro-pyran-2-yloxy)-tetrahydro-pyran-2-yloxy]-tetrahydro-pyran-2-yl ester"},
    // Every candidate's name runs over 255 characters: the error stays.
    {"tie_amine_arms_over_length",
     "CSC(C(=O)C(O)C(C)C)C(C)(C)NC(O)C(Cl)OCOCOOCN(CO)COOCOCOC(Cl)C(O)NC(C)(C)C(SC)C(=O)C(O)C(C)C",
     "ERR-229 = Length of the name (or one of its components) exceeds the current limit of 255 characters",
     "ERR-229 = Length of the name (or one of its components) exceeds the current limit of 255 characters"},
    // Equal substituents whose own chain is a tie of two chains of one
    // length take the same chain, so they are one multiplied group (or, where
    // they differ in their descriptors alone, numbered alike), and the last
    // criteria choose that chain for all of them: the prefix cited first in
    // alphanumerical order at the lower locant ("2-(2-chloro-ethyl)-", not
    // "4-chloro-").  The three arms of the pentaerythritol ether are written
    // alike whichever of them the parent chain holds.
    {"arms_carbonic_chloroethyl_phenylbutyl", "O=C(OCC(CCCl)CCc1ccccc1)OCC(CCCl)CCc1ccccc1",
     "Carbonic acid bis-[2-(2-chloro-ethyl)-4-phenyl-butyl] ester",
     "Carbonic acid bis-[2-(2-chloro-ethyl)-4-phenyl-butyl] ester"},
    {"arms_pentaerythritol_bromochloropropyl", "OCC(COCC(CCl)CBr)(COCC(CCl)CBr)COCC(CCl)CBr",
     "3-(2-Bromomethyl-3-chloro-propoxy)-2,2-bis-(2-bromomethyl-3-chloro-propoxymethyl)-propan-1-ol",
     "3-(2-Bromomethyl-3-chloro-propoxy)-2,2-bis-(2-bromomethyl-3-chloro-propoxymethyl)-propan-1-ol"},
    {"arms_phthalate_bromochloropropyl", "O=C(OCC(CCl)CBr)c1ccccc1C(=O)OCC(CCl)CBr",
     "Phthalic acid bis-(2-bromomethyl-3-chloro-propyl) ester",
     "Phthalic acid bis-(2-bromomethyl-3-chloro-propyl) ester"},
    {"arms_triamine_bromochloropropyl", "N(CC(CCl)CBr)(CC(CCl)CBr)CC(CCl)CBr",
     "Tris-(2-bromomethyl-3-chloro-propyl)-amine",
     "Tris-(2-bromomethyl-3-chloro-propyl)-amine"},
    {"arms_acetamide_aminoethyl_hydroxybutyl", "CC(=O)N(CC(CCO)CCN)CC(CCO)CCN",
     "#N!,#N!-Bis-[2-(2-amino-ethyl)-4-hydroxy-butyl]-acetamide",
     "#N!,#N!-Bis-[2-(2-amino-ethyl)-4-hydroxy-butyl]-acetamide"},
    {"arms_silane_bromochloropropyl", "C[Si](C)(CC(CCl)CBr)CC(CCl)CBr",
     "Bis-(2-bromomethyl-3-chloro-propyl)-dimethyl-silane",
     "Bis-(2-bromomethyl-3-chloro-propyl)-dimethyl-silane"},
    {"arms_benzene_tris_bromochloropropyl", "c1c(CC(CCl)CBr)cc(CC(CCl)CBr)cc1CC(CCl)CBr",
     "1,3,5-Tris-(2-bromomethyl-3-chloro-propyl)-benzene",
     "1,3,5-Tris-(2-bromomethyl-3-chloro-propyl)-benzene"},
    {"arms_urea_bromopropyl_chlorobutyl", "O=C(NCC(CCCCl)CCCBr)NCC(CCCCl)CCCBr",
     "1,3-Bis-[2-(3-bromo-propyl)-5-chloro-pentyl]-urea",
     "1,3-Bis-[2-(3-bromo-propyl)-5-chloro-pentyl]-urea"},
    {"arms_carbonate_r_s_bromochloropropyl", "O=C(OC[C@H](CCl)CBr)OC[C@@H](CCl)CBr",
     "Carbonic acid (R)-2-bromomethyl-3-chloro-propyl ester (S)-2-bromomethyl-3-chloro-propyl ester",
     "Carbonic acid (R)-2-bromomethyl-3-chloro-propyl ester (S)-2-bromomethyl-3-chloro-propyl ester"},
    {"arms_phosphate_r_r_s_bromochloropropyl", "O=P(OC[C@H](CCl)CBr)(OC[C@H](CCl)CBr)OC[C@@H](CCl)CBr",
     "Phosphoric acid bis-((R)-2-bromomethyl-3-chloro-propyl) ester (S)-2-bromomethyl-3-chloro-propyl ester",
     "Phosphoric acid bis-((R)-2-bromomethyl-3-chloro-propyl) ester (S)-2-bromomethyl-3-chloro-propyl ester"},
    {"arms_succinate_r_r_bromochloropropyl", "O=C(OC[C@H](CCl)CBr)CCC(=O)OC[C@H](CCl)CBr",
     "Succinic acid bis-((R)-2-bromomethyl-3-chloro-propyl) ester",
     "Succinic acid bis-((R)-2-bromomethyl-3-chloro-propyl) ester"},
    {"deep_bis_butoxymethoxymethoxy_methoxy_butane", "CCCCOCOCOC(OCOCOCCCC)OCCCC",
     "1-[Bis-(butoxymethoxymethoxy)-methoxy]-butane",
     "1-[Bis-(butoxymethoxymethoxy)-methoxy]-butane"},
    {"deep_bis_butoxymethoxymethoxymethoxy_methoxy_butane", "CCCCOCOCOCOC(OCCCC)OCOCOCOCCCC",
     "1-[Bis-(butoxymethoxymethoxymethoxy)-methoxy]-butane",
     "1-[Bis-(butoxymethoxymethoxymethoxy)-methoxy]-butane"},
    {"deep_tris_methoxymethoxymethoxy_methane", "COCOCOC(OCOCOC)OCOCOC",
     "Tris-(methoxymethoxymethoxy)-methane",
     "Tris-(methoxymethoxymethoxy)-methane"},
    {"deep_bis_methoxymethoxymethoxy_acetic_acid", "OC(=O)C(OCOCOC)OCOCOC",
     "Bis-(methoxymethoxymethoxy)-acetic acid",
     "Bis-(methoxymethoxymethoxy)-acetic acid"},
    {"deep_bis_methoxymethoxymethoxy_methanol", "OC(OCOCOC)OCOCOC",
     "Bis-(methoxymethoxymethoxy)-methanol",
     "Bis-(methoxymethoxymethoxy)-methanol"},
    {"deep_bis_methoxymethoxymethoxy_methyl_cyclohexane", "C1CCCCC1C(OCOCOC)OCOCOC",
     "[Bis-(methoxymethoxymethoxy)-methyl]-cyclohexane",
     "[Bis-(methoxymethoxymethoxy)-methyl]-cyclohexane"},
    {"deep_bis_dimethylaminomethoxy_acetic_acid", "OC(=O)C(OCN(C)C)OCN(C)C",
     "Bis-(dimethylaminomethoxy)-acetic acid",
     "Bis-(dimethylaminomethoxy)-acetic acid"},
    {"deep_bis_butoxymethoxy_methoxy_butane", "CCCCOCOC(OCOCCCC)OCCCC",
     "1-(Bis-butoxymethoxy-methoxy)-butane",
     "1-(Bis-butoxymethoxy-methoxy)-butane"},
    {"deep_c_c_bis_methoxymethoxymethoxy_methylamine", "NC(OCOCOC)OCOCOC",
     "#C!,#C!-Bis-methoxymethoxymethoxy-methylamine",
     "#C!,#C!-Bis-methoxymethoxymethoxy-methylamine"},
    {"deep_bis_methoxymethoxy_ethane", "COCOC(OCOC)C",
     "1,1-Bis-methoxymethoxy-ethane",
     "1,1-Bis-methoxymethoxy-ethane"},
    {"deep_bis_methoxymethoxy_acetic_acid", "OC(=O)C(OCOC)OCOC",
     "Bis-methoxymethoxy-acetic acid",
     "Bis-methoxymethoxy-acetic acid"},
    {"deep_bis_acetylamino_acetic_acid", "CC(=O)NC(NC(C)=O)C(=O)O",
     "Bis-acetylamino-acetic acid",
     "Bis-acetylamino-acetic acid"},
    {"deep_bis_dimethylamino_acetic_acid", "CN(C)C(N(C)C)C(=O)O",
     "Bis-dimethylamino-acetic acid",
     "Bis-dimethylamino-acetic acid"},
    {"deep_bis_methylsulfanyl_acetic_acid", "CSC(SC)C(=O)O",
     "Bis-methylsulfanyl-acetic acid",
     "Bis-methylsulfanyl-acetic acid"},
    {"deep_bis_methoxycarbonylamino_acetic_acid", "COC(=O)NC(NC(=O)OC)C(=O)O",
     "Bis-(methoxycarbonylamino)-acetic acid",
     "Bis-(methoxycarbonylamino)-acetic acid"},
    // Multiplied compound prefixes cited without locants: a prefix whose
    // first part in front of its stem is itself a compound prefix
    // (chloromethyl in chloromethylsulfanyl, methylsulfanyl in
    // methylsulfanylmethoxy, chloromethoxy in chloromethoxymethyl) is
    // enclosed, or the multiplier would be read as one on that part alone
    // ("bis-chloromethylsulfanyl" as one sulfur with two chloromethyls).  A
    // simple first part (chloro, methoxy, methyl of methyldisulfanyl) and a
    // cited locant (C,C- and 2,2-) keep the plain form.
    {"mprefix_methylsulfanylmethoxy_acetic_acid", "OC(=O)C(OCSC)OCSC",
     "Bis-(methylsulfanylmethoxy)-acetic acid",
     "Bis-(methylsulfanylmethoxy)-acetic acid"},
    {"mprefix_methyldisulfanyl_acetic_acid", "OC(=O)C(SSC)SSC",
     "Bis-methyldisulfanyl-acetic acid",
     "Bis-methyldisulfanyl-acetic acid"},
    {"mprefix_methylsulfanylmethylsulfanyl_acetic_acid", "OC(=O)C(SCSC)SCSC",
     "Bis-(methylsulfanylmethylsulfanyl)-acetic acid",
     "Bis-(methylsulfanylmethylsulfanyl)-acetic acid"},
    {"mprefix_methoxyethoxy_acetic_acid", "OC(=O)C(OCCOC)OCCOC",
     "Bis-(2-methoxy-ethoxy)-acetic acid",
     "Bis-(2-methoxy-ethoxy)-acetic acid"},
    {"mprefix_methoxymethylsulfanyl_acetic_acid", "OC(=O)C(SCOC)SCOC",
     "Bis-(methoxymethylsulfanyl)-acetic acid",
     "Bis-(methoxymethylsulfanyl)-acetic acid"},
    {"mprefix_methoxyethylsulfanyl_acetic_acid", "OC(=O)C(SCCOC)SCCOC",
     "Bis-(2-methoxy-ethylsulfanyl)-acetic acid",
     "Bis-(2-methoxy-ethylsulfanyl)-acetic acid"},
    {"mprefix_methoxymethylamino_acetic_acid", "OC(=O)C(NCOC)NCOC",
     "Bis-(methoxymethyl-amino)-acetic acid",
     "Bis-(methoxymethyl-amino)-acetic acid"},
    {"mprefix_chloroethoxy_acetic_acid", "OC(=O)C(OCCCl)OCCCl",
     "Bis-(2-chloro-ethoxy)-acetic acid",
     "Bis-(2-chloro-ethoxy)-acetic acid"},
    {"mprefix_chloromethylsulfanyl_acetic_acid", "OC(=O)C(SCCl)SCCl",
     "Bis-(chloromethylsulfanyl)-acetic acid",
     "Bis-(chloromethylsulfanyl)-acetic acid"},
    {"mprefix_chloroethylsulfanyl_acetic_acid", "OC(=O)C(SCCCl)SCCCl",
     "Bis-(2-chloro-ethylsulfanyl)-acetic acid",
     "Bis-(2-chloro-ethylsulfanyl)-acetic acid"},
    {"mprefix_chloromethylamino_acetic_acid", "OC(=O)C(NCCl)NCCl",
     "Bis-(chloromethyl-amino)-acetic acid",
     "Bis-(chloromethyl-amino)-acetic acid"},
    {"mprefix_hydroxyethoxy_acetic_acid", "OC(=O)C(OCCO)OCCO",
     "Bis-(2-hydroxy-ethoxy)-acetic acid",
     "Bis-(2-hydroxy-ethoxy)-acetic acid"},
    {"mprefix_hydroxymethylsulfanyl_acetic_acid", "OC(=O)C(SCO)SCO",
     "Bis-(hydroxymethylsulfanyl)-acetic acid",
     "Bis-(hydroxymethylsulfanyl)-acetic acid"},
    {"mprefix_hydroxyethylsulfanyl_acetic_acid", "OC(=O)C(SCCO)SCCO",
     "Bis-(2-hydroxy-ethylsulfanyl)-acetic acid",
     "Bis-(2-hydroxy-ethylsulfanyl)-acetic acid"},
    {"mprefix_hydroxymethylamino_acetic_acid", "OC(=O)C(NCO)NCO",
     "Bis-(hydroxymethyl-amino)-acetic acid",
     "Bis-(hydroxymethyl-amino)-acetic acid"},
    {"mprefix_tris_methylsulfanylmethoxy_acetic_acid", "OC(=O)C(OCSC)(OCSC)OCSC",
     "Tris-(methylsulfanylmethoxy)-acetic acid",
     "Tris-(methylsulfanylmethoxy)-acetic acid"},
    {"mprefix_tris_methylsulfanylmethylsulfanyl_methane", "C(SCSC)(SCSC)SCSC",
     "Tris-(methylsulfanylmethylsulfanyl)-methane",
     "Tris-(methylsulfanylmethylsulfanyl)-methane"},
    {"mprefix_methylsulfanylmethoxy_acetaldehyde", "O=CC(OCSC)OCSC",
     "Bis-(methylsulfanylmethoxy)-acetaldehyde",
     "Bis-(methylsulfanylmethoxy)-acetaldehyde"},
    {"mprefix_hydroxymethylsulfanyl_acetaldehyde", "O=CC(SCO)SCO",
     "Bis-(hydroxymethylsulfanyl)-acetaldehyde",
     "Bis-(hydroxymethylsulfanyl)-acetaldehyde"},
    {"mprefix_methylsulfanylmethylsulfanyl_methyl_benzene", "c1ccccc1C(SCSC)SCSC",
     "[Bis-(methylsulfanylmethylsulfanyl)-methyl]-benzene",
     "[Bis-(methylsulfanylmethylsulfanyl)-methyl]-benzene"},
    {"mprefix_chloromethylsulfanyl_methyl_benzene", "c1ccccc1C(SCCl)SCCl",
     "[Bis-(chloromethylsulfanyl)-methyl]-benzene",
     "[Bis-(chloromethylsulfanyl)-methyl]-benzene"},
    {"mprefix_chloromethoxymethyl_amine", "N(COCCl)COCCl",
     "Bis-(chloromethoxymethyl)-amine",
     "Bis-(chloromethoxymethyl)-amine"},
    {"mprefix_methylsulfanylmethylsulfanylmethyl_amine", "N(CSCSC)CSCSC",
     "Bis-(methylsulfanylmethylsulfanylmethyl)-amine",
     "Bis-(methylsulfanylmethylsulfanylmethyl)-amine"},
    {"mprefix_c_c_chloromethylsulfanyl_methylamine", "NC(SCCl)SCCl",
     "#C!,#C!-Bis-chloromethylsulfanyl-methylamine",
     "#C!,#C!-Bis-chloromethylsulfanyl-methylamine"},
    {"mprefix_chloromethoxy_acetic_acid", "OC(=O)C(OCCl)OCCl",
     "Bis-chloromethoxy-acetic acid",
     "Bis-chloromethoxy-acetic acid"},
    {"mprefix_2_2_methylsulfanylmethoxy_ethanol", "OCC(OCSC)OCSC",
     "2,2-Bis-methylsulfanylmethoxy-ethanol",
     "2,2-Bis-methylsulfanylmethoxy-ethanol"},
    // Equal arms of one configuration, drawn in 2D with wedges and as a 3D
    // file with its hydrogen atoms: the codes that order the arms' chain tie
    // leave out the hydrogen counts the file states, so both drawings take
    // the same arm as the parent chain.
    {"arms_ether_bromochloropropyl_ss", "ClC[C@@H](CBr)COC[C@@H](CCl)CBr",
     "(S)-1-((S)-3-Bromo-2-chloromethyl-propoxy)-2-bromomethyl-3-chloro-propane",
     "(S)-1-((S)-3-Bromo-2-chloromethyl-propoxy)-2-bromomethyl-3-chloro-propane"},
    {"arms_ether_bromochloropropyl_ss_3d_h", "ClC[C@@H](CBr)COC[C@@H](CCl)CBr",
     "(S)-1-((S)-3-Bromo-2-chloromethyl-propoxy)-2-bromomethyl-3-chloro-propane",
     "(S)-1-((S)-3-Bromo-2-chloromethyl-propoxy)-2-bromomethyl-3-chloro-propane"},
    // One substituent on the nitrogen of one of two equal groups: that
    // group takes the lower locant, before the stereo descriptors and
    // whatever the atom order ("(1S,2R)-N-Methyl-...": the methylated
    // nitrogen sits on the S carbon, C1); methanediamines with a prefix on
    // their carbon cite the prefix cited first at N; where the prefixes on
    // the parent's carbons alone number it, the N locants are N1 and N4;
    // two different class-name parts cited without locants (the part cited
    // first at the lower locant, so the atom locants follow the name).
    {"nsub_cyclohexane_12_diamine_cis_methyl", "N[C@@H]1CCCC[C@@H]1NC",
     "(1S,2R)-#N!-Methyl-cyclohexane-1,2-diamine",
     "(1S,2R)-#N!-Methyl-cyclohexane-1,2-diamine"},
    {"nsub_cyclohexane_12_diamine_cis_benzyl", "N[C@@H]1CCCC[C@@H]1NCc1ccccc1",
     "(1S,2R)-#N!-Benzyl-cyclohexane-1,2-diamine",
     "(1S,2R)-#N!-Benzyl-cyclohexane-1,2-diamine"},
    {"nsub_cyclohexane_12_diamine_trans_methyl", "N[C@@H]1CCCC[C@H]1NC",
     "(1R,2R)-#N!-Methyl-cyclohexane-1,2-diamine",
     "(1R,2R)-#N!-Methyl-cyclohexane-1,2-diamine"},
    {"nsub_cyclohexane_13_diamine_methyl", "N[C@@H]1CCC[C@H](NC)C1",
     "(1S,3R)-#N!-Methyl-cyclohexane-1,3-diamine",
     "(1S,3R)-#N!-Methyl-cyclohexane-1,3-diamine"},
    {"nsub_cyclopentane_12_diamine_cis_ethyl", "N[C@@H]1CCC[C@@H]1NCC",
     "(1S,2R)-#N!-Ethyl-cyclopentane-1,2-diamine",
     "(1S,2R)-#N!-Ethyl-cyclopentane-1,2-diamine"},
    {"nsub_benzene_14_diamine_methyl", "Nc1ccc(NC)cc1",
     "#N!-Methyl-benzene-1,4-diamine",
     "#N!-Methyl-benzene-1,4-diamine"},
    {"nsub_benzene_13_diamine_isopropyl", "Nc1cccc(NC(C)C)c1",
     "#N!-Isopropyl-benzene-1,3-diamine",
     "#N!-Isopropyl-benzene-1,3-diamine"},
    {"nsub_terephthalamide_methyl", "NC(=O)c1ccc(C(=O)NC)cc1",
     "#N!-Methyl-terephthalamide",
     "#N!-Methyl-terephthalamide"},
    {"nsub_isophthalamide_ethyl", "NC(=O)c1cccc(C(=O)NCC)c1",
     "#N!-Ethyl-isophthalamide",
     "#N!-Ethyl-isophthalamide"},
    {"nsub_pyridine_26_diamine_methyl", "Nc1cccc(NC)n1",
     "#N!-Methyl-pyridine-2,6-diamine",
     "#N!-Methyl-pyridine-2,6-diamine"},
    {"nsub_triazine_24_diamine_methyl", "Nc1ncnc(NC)n1",
     "#N!-Methyl-[1,3,5]triazine-2,4-diamine",
     "#N!-Methyl-1,3,5-triazine-2,4-diamine"},
    {"nsub_naphthalene_26_diamine_methyl", "Nc1ccc2cc(NC)ccc2c1",
     "#N!%2&-Methyl-naphthalene-2,6-diamine",
     "#N!%2&-Methyl-naphthalene-2,6-diamine"},
    // The same with an N-substituent that has a substituent of its own
    // (isopropyl, benzyl, sec-butyl, phenethyl): the substituted nitrogen
    // still takes the lower locant, and its carbon carries it.
    {"nsub_naphthalene_26_diamine_isopropyl", "CC(C)Nc1ccc2cc(N)ccc2c1",
     "#N!%2&-Isopropyl-naphthalene-2,6-diamine",
     "#N!%2&-Isopropyl-naphthalene-2,6-diamine"},
    {"nsub_naphthalene_15_diamine_benzyl", "Nc1cccc2c(NCc3ccccc3)cccc12",
     "#N!%1&-Benzyl-naphthalene-1,5-diamine",
     "#N!%1&-Benzyl-naphthalene-1,5-diamine"},
    {"nsub_naphthalene_23_diamine_isopropyl", "CC(C)Nc1cc2ccccc2cc1N",
     "#N!%2&-Isopropyl-naphthalene-2,3-diamine",
     "#N!%2&-Isopropyl-naphthalene-2,3-diamine"},
    {"nsub_naphthalene_18_diamine_sec_butyl", "Nc1cccc2cccc(NC(C)CC)c12",
     "#N!%1&-#sec!-Butyl-naphthalene-1,8-diamine",
     "#N!%1&-#sec!-Butyl-naphthalene-1,8-diamine"},
    {"nsub_anthracene_910_diamine_phenethyl", "Nc1c2ccccc2c(NCCc3ccccc3)c2ccccc12",
     "#N!%9&-Phenethyl-anthracene-9,10-diamine",
     "#N!%9&-Phenethyl-anthracene-9,10-diamine"},
    {"nsub_phenanthrene_36_diamine_benzyl", "Nc1ccc2ccc3ccc(NCc4ccccc4)cc3c2c1",
     "#N!%3&-Benzyl-phenanthrene-3,6-diamine",
     "#N!%3&-Benzyl-phenanthrene-3,6-diamine"},
    {"nsub_two_prefixes_cyclohexane_12_diamine", "CN[C@@H]1CCCC[C@@H]1NCC",
     "(1S,2R)-#N!-Ethyl-#N!'-methyl-cyclohexane-1,2-diamine",
     "(1S,2R)-#N!-Ethyl-#N!'-methyl-cyclohexane-1,2-diamine"},
    {"nsub_dimethyl_cyclohexane_12_diamine", "N[C@@H]1CCCC[C@@H]1N(C)C",
     "(1S,2R)-#N!,#N!-Dimethyl-cyclohexane-1,2-diamine",
     "(1S,2R)-#N!,#N!-Dimethyl-cyclohexane-1,2-diamine"},
    {"mda_c_chloro_ethyl_methyl", "CCNC(NC)Cl",
     "#C!-Chloro-#N!-ethyl-#N!'-methyl-methanediamine",
     "#C!-Chloro-#N!-ethyl-#N!'-methyl-methanediamine"},
    {"mda_c_phenyl_ethyl_methyl", "CCNC(NC)c1ccccc1",
     "#N!-Ethyl-#N!'-methyl-#C!-phenyl-methanediamine",
     "#N!-Ethyl-#N!'-methyl-#C!-phenyl-methanediamine"},
    {"mda_c_phenyl_ethyl_methyl_r", "CCN[C@@H](NC)c1ccccc1",
     "(R)-#N!-Ethyl-#N!'-methyl-#C!-phenyl-methanediamine",
     "(R)-#N!-Ethyl-#N!'-methyl-#C!-phenyl-methanediamine"},
    {"mda_c_cyclohexyl_ethyl_methyl", "CCNC(NC)C1CCCCC1",
     "#C!-Cyclohexyl-#N!-ethyl-#N!'-methyl-methanediamine",
     "#C!-Cyclohexyl-#N!-ethyl-#N!'-methyl-methanediamine"},
    {"mda_c_phenyl_ethyl_methyl_r", "CCN[C@@H](NC)c1ccccc1",
     "(R)-#N!-Ethyl-#N!'-methyl-#C!-phenyl-methanediamine",
     "(R)-#N!-Ethyl-#N!'-methyl-#C!-phenyl-methanediamine"},
    {"mda_c_phenyl_two_on_each_nitrogen", "CCN(C)C(N(C)C(C)C)c1ccccc1",
     "#N!-Ethyl-#N!'-isopropyl-#N!,#N!'-dimethyl-#C!-phenyl-methanediamine",
     "#N!-Ethyl-#N!'-isopropyl-#N!,#N!'-dimethyl-#C!-phenyl-methanediamine"},
    {"nloc_bromo_chloro_butane_diamine", "CCNCC(Cl)C(Br)CN(C)C",
     "2-Bromo-3-chloro-#N!%4&-ethyl-#N!%1&,#N!%1&-dimethyl-butane-1,4-diamine",
     "2-Bromo-3-chloro-#N!%4&-ethyl-#N!%1&,#N!%1&-dimethyl-butane-1,4-diamine"},
    {"nloc_bromo_chloro_benzene_diamine", "CCNc1cc(Br)c(Cl)cc1N(C)C",
     "4-Bromo-5-chloro-#N!%2&-ethyl-#N!%1&,#N!%1&-dimethyl-benzene-1,2-diamine",
     "4-Bromo-5-chloro-#N!%2&-ethyl-#N!%1&,#N!%1&-dimethyl-benzene-1,2-diamine"},
    // The prefixes bonded to the parent first, on chains as on rings: a
    // C-prefix and an N-prefix that point opposite ways leave the C-prefix
    // the lower locant, and the N locant is numbered; a chain whose own
    // atoms leave it open cites its one N-prefix as N, as a ring does.
    {"nloc_chloro_methyl_butane_diamine", "CNCCC(Cl)CN",
     "2-Chloro-#N!%4&-methyl-butane-1,4-diamine",
     "2-Chloro-#N!%4&-methyl-butane-1,4-diamine"},
    {"nloc_chloro_methyl_hexane_diamine", "CNCCCCC(Cl)CN",
     "2-Chloro-#N!%6&-methyl-hexane-1,6-diamine",
     "2-Chloro-#N!%6&-methyl-hexane-1,6-diamine"},
    {"nloc_chloro_dimethyl_butane_diamine", "CN(C)CCC(Cl)CN",
     "2-Chloro-#N!%4&,#N!%4&-dimethyl-butane-1,4-diamine",
     "2-Chloro-#N!%4&,#N!%4&-dimethyl-butane-1,4-diamine"},
    {"nloc_benzyl_chloro_butane_diamine", "ClC(CN)CCNCc1ccccc1",
     "#N!%4&-Benzyl-2-chloro-butane-1,4-diamine",
     "#N!%4&-Benzyl-2-chloro-butane-1,4-diamine"},
    {"nloc_bromo_cyclohexyl_pentane_diamine", "NCC(Br)CCCNC1CCCCC1",
     "2-Bromo-#N!%5&-cyclohexyl-pentane-1,5-diamine",
     "2-Bromo-#N!%5&-cyclohexyl-pentane-1,5-diamine"},
    {"nloc_ethyl_methyl_heptane_diamine", "CCNCCCCCC(C)CN",
     "#N!%7&-Ethyl-2-methyl-heptane-1,7-diamine",
     "#N!%7&-Ethyl-2-methyl-heptane-1,7-diamine"},
    {"nloc_chloro_ethyl_benzene_diamine", "CCNc1ccc(N)c(Cl)c1",
     "2-Chloro-#N!%4&-ethyl-benzene-1,4-diamine",
     "2-Chloro-#N!%4&-ethyl-benzene-1,4-diamine"},
    {"nloc_hydroxy_methyl_succinamide", "CNC(=O)CC(O)C(N)=O",
     "2-Hydroxy-#N!%4&-methyl-succinamide",
     "2-Hydroxy-#N!%4&-methyl-succinamide"},
    {"nsub_butane_14_diamine_methyl", "CNCCCCN",
     "#N!-Methyl-butane-1,4-diamine",
     "#N!-Methyl-butane-1,4-diamine"},
    {"nsub_butane_14_diamine_dimethyl", "CN(C)CCCCN",
     "#N!,#N!-Dimethyl-butane-1,4-diamine",
     "#N!,#N!-Dimethyl-butane-1,4-diamine"},
    {"cpart_succinic_ethyl_methyl_ester", "CCOC(=O)CCC(=O)OC",
     "Succinic acid ethyl ester methyl ester",
     "Succinic acid ethyl ester methyl ester"},
    {"cpart_succinic_ethyl_methyl_ester_r", "COC(=O)CCC(=O)OCC",
     "Succinic acid ethyl ester methyl ester",
     "Succinic acid ethyl ester methyl ester"},
    {"cpart_pentanedioic_ethylamide_methylamide", "CCNC(=O)CCCC(=O)NC",
     "Pentanedioic acid ethylamide methylamide",
     "Pentanedioic acid ethylamide methylamide"},
    {"cpart_pentanedioic_ethylamide_methylamide_r", "CNC(=O)CCCC(=O)NCC",
     "Pentanedioic acid ethylamide methylamide",
     "Pentanedioic acid ethylamide methylamide"},
    {"cpart_furan_dicarboxylic_ethylamide_methylamide", "CCNC(=O)c1ccc(o1)C(=O)NC",
     "Furan-2,5-dicarboxylic acid ethylamide methylamide",
     "Furan-2,5-dicarboxylic acid ethylamide methylamide"},
    {"cpart_furan_dicarboxylic_ethylamide_methylamide_r", "CNC(=O)c1oc(C(=O)NCC)cc1",
     "Furan-2,5-dicarboxylic acid ethylamide methylamide",
     "Furan-2,5-dicarboxylic acid ethylamide methylamide"},
    {"cpart_benzene_disulfonic_dimethylamide_ethylamide", "CCNS(=O)(=O)c1ccc(cc1)S(=O)(=O)N(C)C",
     "Benzene-1,4-disulfonic acid dimethylamide ethylamide",
     "Benzene-1,4-disulfonic acid dimethylamide ethylamide"},
    {"cpart_benzene_disulfonic_dimethylamide_ethylamide_r", "CN(C)S(=O)(=O)c1ccc(S(=O)(=O)NCC)cc1",
     "Benzene-1,4-disulfonic acid dimethylamide ethylamide",
     "Benzene-1,4-disulfonic acid dimethylamide ethylamide"},
    {"cpart_terephthalic_ethyl_methyl_ester", "CCOC(=O)c1ccc(C(=O)OC)cc1",
     "Terephthalic acid ethyl ester methyl ester",
     "Terephthalic acid ethyl ester methyl ester"},
    {"cpart_terephthalic_ethyl_methyl_ester_r", "c1cc(C(OC)=O)ccc1C(=O)OCC",
     "Terephthalic acid ethyl ester methyl ester",
     "Terephthalic acid ethyl ester methyl ester"},
    {"cpart_dimethyl_succinic_rs_ethyl_methyl_ester", "CCOC(=O)[C@@H](C)[C@@H](C)C(=O)OC",
     "(2R,3S)-2,3-Dimethyl-succinic acid 4-ethyl ester 1-methyl ester",
     "(2R,3S)-2,3-Dimethyl-succinic acid 4-ethyl ester 1-methyl ester"},
    {"cpart_hexadienedioic_ze_ethyl_methyl_ester", "CCOC(=O)/C=C/C=C\\C(=O)OC",
     "(2Z,4E)-Hexa-2,4-dienedioic acid 6-ethyl ester 1-methyl ester",
     "(2Z,4E)-Hexa-2,4-dienedioic acid 6-ethyl ester 1-methyl ester"},
    {"cpart_hexadienedioic_ze_ethylamide_methylamide", "CCNC(=O)/C=C/C=C\\C(=O)NC",
     "(2Z,4E)-Hexa-2,4-dienedioic acid 6-ethylamide 1-methylamide",
     "(2Z,4E)-Hexa-2,4-dienedioic acid 6-ethylamide 1-methylamide"},
    {"cpart_octadienedioic_ze_ethyl_methyl_ester", "CCOC(=O)/C=C/CC/C=C\\C(=O)OC",
     "(2Z,6E)-Octa-2,6-dienedioic acid 8-ethyl ester 1-methyl ester",
     "(2Z,6E)-Octa-2,6-dienedioic acid 8-ethyl ester 1-methyl ester"},
    {"cpart_hexadienedioic_ee_ethyl_methyl_ester", "CCOC(=O)/C=C/C=C/C(=O)OC",
     "(2E,4E)-Hexa-2,4-dienedioic acid ethyl ester methyl ester",
     "(2E,4E)-Hexa-2,4-dienedioic acid ethyl ester methyl ester"},
    {"cpart_pentanedioic_methylamide_thiadiazolylamide", "CNC(=O)CCCC(=O)Nc1nncs1",
     "Pentanedioic acid methylamide [1,3,4]thiadiazol-2-ylamide",
     "Pentanedioic acid methylamide (1,3,4-thiadiazol-2-yl)-amide"},
    {"cpart_pentanedioic_methylamide_oxadiazolylamide", "CNC(=O)CCCC(=O)Nc1nnco1",
     "Pentanedioic acid methylamide [1,3,4]oxadiazol-2-ylamide",
     "Pentanedioic acid methylamide (1,3,4-oxadiazol-2-yl)-amide"},
    {"cpart_hexanedioic_adamantylamide_amide", "NC(=O)CCCCC(=O)NC12CC3CC(CC(C3)C1)C2",
     "Hexanedioic acid adamantan-1-ylamide amide",
     "Hexanedioic acid amide tricyclo[3.3.1.1%3,7&]decan-1-ylamide"},
    // Equal acid groups at mirror positions of a fused ring, the mirror
    // holding the fusion atom whose locant shares the number of one group's
    // (8a beside 8): the parts choose the numbering and are cited without
    // locants, the part cited first at the lower locant, whichever group the
    // atom order meets first.
    {"cpart_naphthalene_18_amide_methylamide", "NC(=O)c1cccc2cccc(C(=O)NC)c12",
     "Naphthalene-1,8-dicarboxylic acid amide methylamide",
     "Naphthalene-1,8-dicarboxylic acid amide methylamide"},
    {"cpart_naphthalene_18_ethylamide_methylamide", "CNC(c1c2c(cccc2C(NCC)=O)ccc1)=O",
     "Naphthalene-1,8-dicarboxylic acid ethylamide methylamide",
     "Naphthalene-1,8-dicarboxylic acid ethylamide methylamide"},
    {"cpart_naphthalene_18_ethyl_methyl_ester", "COC(c1c2c(cccc2C(OCC)=O)ccc1)=O",
     "Naphthalene-1,8-dicarboxylic acid ethyl ester methyl ester",
     "Naphthalene-1,8-dicarboxylic acid ethyl ester methyl ester"},
    {"cpart_phenanthrene_45_amide_methylamide", "CNC(=O)c1cccc2ccc3cccc(C(N)=O)c3c12",
     "Phenanthrene-4,5-dicarboxylic acid amide methylamide",
     "Phenanthrene-4,5-dicarboxylic acid amide methylamide"},
};

const char* const kStageMissing = "ERR-349 = This naming stage is not available in this version";

using lexorin_test::ReadFile;

// The text of tests/data/end_to_end/<id>.mol (empty when it is missing).
std::string EndToEndMolfile(const std::string& id) {
    return ReadFile(std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/" + id + ".mol");
}

struct LocantCase {
    const char* id;
    const char* locants;
};

// Names each case's molfile (from tests/data/end_to_end/, or from folder
// under tests/data/ where given) and compares the atom locants returned.
void ExpectAtomLocants(std::initializer_list<LocantCase> cases, const char* folder = nullptr) {
    for (const LocantCase& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string mol =
            folder ? ReadFile(std::string(LEXORIN_TEST_DATA_DIR) + "/" + folder + "/" + c.id + ".mol")
                   : EndToEndMolfile(c.id);
        ASSERT_FALSE(mol.empty());
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        EXPECT_EQ(r.locants, c.locants);
    }
}

TEST(NamesEndToEnd, HouseAndCasNames) {
    int skipped = 0;
    lexorin_test::NameGuardTally nameGuards("end-to-end table");
    std::vector<std::string> waiting;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        const std::string mol = EndToEndMolfile(row.id);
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
        // The parts, descriptors, nitrogen prefixes and bonds stand where
        // the locants put them.
        for (const std::string& fault : nameGuards.Faults(mol, r.name, r.cas, r.locants)) ADD_FAILURE() << fault;
        if (r.result == 0) {
            EXPECT_TRUE(lexorin_test::BracketsPair(r.name)) << r.name;
            EXPECT_TRUE(lexorin_test::BracketsPair(r.cas)) << r.cas;
        }
        // The expected names themselves elide the stem's "e" before a
        // vowel-initial suffix.
        EXPECT_EQ(lexorin_test::UnelidedSuffixWord(row.house), "") << row.house;
        EXPECT_EQ(lexorin_test::UnelidedSuffixWord(row.cas), "") << row.cas;
    }
    nameGuards.Print();
    EXPECT_GE(nameGuards.assembly, 10);
    EXPECT_GE(nameGuards.stereo, 50);
    EXPECT_GE(nameGuards.nitrogen, 15);
    EXPECT_GE(nameGuards.apart, 5);
    EXPECT_GE(nameGuards.bonds.checked, 1000);
    if (skipped > 0) {
        std::string list;
        for (const std::string& id : waiting) list += " " + id;
        std::printf("end-to-end table: %d of %zu rows wait for naming stages not available yet:%s\n", skipped,
                    sizeof(kRows) / sizeof(kRows[0]), list.c_str());
    }
}

// A toluene name numbers its ring as toluene: the methyl's ring carbon 1
// and the group's carbon at the cited locant (the methyl's own carbon keeps
// its 1); a tolyl or methyl-benzoyl name keeps the benzene numbering, and a
// bare ring drawn out of ring order is numbered along its bonds.
TEST(NamesEndToEnd, AtomLocantsOfTolueneParentsAndBareRings) {
    ExpectAtomLocants({
        {"tol_sulfonic_acid_4", "1_1_6_5_4_ _ _ _ _3_2"},                            // Cc1ccc(S(=O)(=O)O)cc1
        {"tol_sulfonic_acid_2", "1_1_6_5_4_3_2_ _ _ _ "},                            // Cc1ccccc1S(=O)(=O)O
        {"tol_sulfonamide_3", "1_1_6_5_4_3_2_ _ _ _ "},                              // Cc1cccc(c1)S(=O)(=O)N
        {"tol_sulfonylamino_acetic", "1_1_6_5_4_3_2_ _ _ _ _2_ _ _ "},               // Cc1ccc(cc1)S(=O)(=O)NCC(=O)O
        {"tol_sulfonate_sodium", "1_1_6_5_4_3_2_ _ _ _ _ "},                         // ...S(=O)(=O)[O-].[Na+]
        {"tol_sulfonate_methyl_ester", "1_1_6_5_4_3_2_ _ _ _ _1"},                   // ...S(=O)(=O)OC
        {"tol_sulfonyl_piperidine", "1_1_6_5_4_3_2_ _ _ _1_6_5_4_3_2"},              // ...S(=O)(=O)N1CCCCC1
        {"tol_p_tolylamine", "1_4_5_6_1_ _2_3"},                                     // Cc1ccc(N)cc1
        {"tol_methyl_benzoyl_chloride", "1_4_5_6_1_2_3_ _ _ "},                      // Cc1ccc(cc1)C(=O)Cl
        {"cyclohexane_shuffled", "1_5_4_2_3_6"},                                     // bonds 1-6-2-3-5-4-1
        {"cycloheptane_shuffled", "1_4_6_3_2_5_7"},                                  // bonds 1-5-4-2-6-3-7-1
    });
}

// The returned atom locants of a chain whose numbering the alphabetical order
// of its prefixes decided are those of the name, from whichever end the
// chain was drawn: the bromo carbon of "2-Bromo-3-chloro-butane" is 2, the
// chloro carbon of "2-Chloro-3-methyl-succinic acid 4-methyl ester" is 2.
TEST(NamesEndToEnd, AtomLocantsOfAnAlphabeticallyNumberedChain) {
    ExpectAtomLocants({
        {"tie_butane_rs_f", "4_3_ _2_1_ "},                            // C[C@H](Cl)[C@@H](C)Br
        {"tie_butane_rs_r", " _2_1_3_ _4"},                            // Br[C@H](C)[C@@H](Cl)C
        {"tie_succinic_methyl_ester_f", "1_ _ _ _3_1_2_ _ _ _ "},      // COC(=O)C(C)C(Cl)C(=O)O
        {"tie_succinic_methyl_ester_r", " _ _ _2_ _3_1_ _ _ _1"},      // OC(=O)C(Cl)C(C)C(=O)OC
        {"tie_butadiene_ez_f", "1_ _4_3_2_1_ "},                       // CS/C=C/C=C\Br
        {"tie_butadiene_ez_r", " _1_2_3_4_ _1"},                       // Br/C=C\C=C\SC
    });
}

// Every carbon of a parent chain keeps its locant where an amine that its
// perception attached to another carbon is held by the parent at the
// nitrogen's other carbon: the second carbon of "N,N'-Dimethyl-ethane-1,2-
// diamine" is 2, and each aminoethyl group of the triamine reads 1, 2.
TEST(NamesEndToEnd, AtomLocantsOfAParentAtomAnAmineReachedThroughItsNitrogen) {
    ExpectAtomLocants({
        {"diamine_dimethyl_ethane", "1_ _1_2_ _1"},            // CNCCNC
        {"diamine_tetramethyl_ethane", "1_ _1_1_2_ _1_1"},     // CN(C)CCN(C)C
        {"polyamine_trien_f", " _2_1_ _1_2_ _1_2_ "},          // NCCNCCNCCN
        {"polyamine_trien_r", "1_2_ _1_2_ _ _1_2_ "},          // C(CNCCN)NCCN
        {"polyamine_tetraen_f", " _2_1_ _1_2_ _1_2_ _1_2_ "},  // NCCNCCNCCNCCN
    });
}

// The carbon of a methanediamine is 1 whichever amino group takes N, and
// the chains of the prefixes on its nitrogens and on those of a dimethyl
// polyamine read from the nitrogen they hang on; a chain whose prefixes on
// nitrogens chose its direction counts from the carbon of the N they cite.
TEST(NamesEndToEnd, AtomLocantsOfAMethanediamineAndItsPrefixes) {
    ExpectAtomLocants({
        {"methanediamine2", "2_1_ _1_ _1"},                          // CCNCNC
        {"methanediamine4", "1_ _1_ _1_ _1_ _1"},                    // CNCNCNCNC
        {"methanediamine6", "2_1_ _1_ _1_1_6_5_4_3_2"},              // CCNCNCc1ccccc1
        {"polyamine_nmethyl_trien_f", "1_ _2_1_ _1_2_ _1_2_ _1"},  // CNCCNCCNCCNC
        {"polyamine_diethyl_aminoethyl", "2_1_ _1_2_1_2_ _1_2_ "},  // CCN(CC)CCNCCN
        {"diamide_ethyl_dimethyl_succinamide", "2_1_ _4_ _3_2_1_ _ _1_1"},  // CCNC(=O)CCC(=O)N(C)C
        {"ring_diamine_ethyl_dimethyl_benzene", "2_1_ _4_5_6_1_2_3_ _1_1"},  // CCNc1ccc(cc1)N(C)C
    });
}

// Two different class-name parts that the name cites without locants: the
// part cited first stands at the lower locant, from either atom order (the
// ethyl ester's carbon of succinic acid ethyl ester methyl ester is 1, the
// dimethylamide's ring carbon of the benzene-1,4-disulfonic acid 1), also
// where a part's text holds brackets, and by the house name's order where
// the CAS name cites the parts the other way round.
TEST(NamesEndToEnd, AtomLocantsOfClassPartsCitedWithoutLocants) {
    ExpectAtomLocants({
        {"cpart_succinic_ethyl_methyl_ester", "2_1_ _ _ _2_3_ _ _ _1"},  // CCOC(=O)CCC(=O)OC
        {"cpart_succinic_ethyl_methyl_ester_r", "1_ _ _ _3_2_ _ _ _1_2"},  // COC(=O)CCC(=O)OCC
        {"cpart_pentanedioic_ethylamide_methylamide", "2_1_ _ _ _2_3_4_ _ _ _1"},  // CCNC(=O)CCCC(=O)NC
        {"cpart_pentanedioic_ethylamide_methylamide_r", "1_ _ _ _4_3_2_ _ _ _1_2"},  // CNC(=O)CCCC(=O)NCC
        {"cpart_furan_dicarboxylic_ethylamide_methylamide", "2_1_ _ _ _2_3_4_5_1_ _ _ _1"},  // CCNC(=O)c1ccc(o1)C(=O)NC
        {"cpart_furan_dicarboxylic_ethylamide_methylamide_r", "1_ _ _ _5_1_2_ _ _ _1_2_3_4"},  // CNC(=O)c1oc(C(=O)NCC)cc1
        {"cpart_benzene_disulfonic_dimethylamide_ethylamide", "2_1_ _ _ _ _4_5_6_1_2_3_ _ _ _ _1_1"},  // CCNS(=O)(=O)c1ccc(cc1)S(=O)(=O)N(C)C
        {"cpart_benzene_disulfonic_dimethylamide_ethylamide_r", "1_ _1_ _ _ _1_6_5_4_ _ _ _ _1_2_3_2"},  // CN(C)S(=O)(=O)c1ccc(S(=O)(=O)NCC)cc1
        {"cpart_terephthalic_ethyl_methyl_ester", "2_1_ _ _ _1_6_5_4_ _ _ _1_3_2"},  // CCOC(=O)c1ccc(C(=O)OC)cc1
        {"cpart_terephthalic_ethyl_methyl_ester_r", "6_5_4_ _ _1_ _3_2_1_ _ _ _1_2"},  // c1cc(C(OC)=O)ccc1C(=O)OCC
        // CNC(=O)CCCC(=O)Nc1nncs1: a part whose text holds brackets
        {"cpart_pentanedioic_methylamide_thiadiazolylamide", "1_ _ _ _2_3_4_ _ _ _2_3_4_5_1"},
        // CNC(=O)CCCC(=O)Nc1nnco1
        {"cpart_pentanedioic_methylamide_oxadiazolylamide", "1_ _ _ _2_3_4_ _ _ _2_3_4_5_1"},
        // NC(=O)CCCCC(=O)NC12CC3CC(CC(C3)C1)C2: the house name's order
        // ("adamantan-1-ylamide amide"), not the CAS name's ("amide
        // tricyclo[...]decan-1-ylamide"), puts the adamantylamide's carbon at 2
        {"cpart_hexanedioic_adamantylamide_amide", " _ _ _5_4_3_2_ _ _ _1_2_3_10_7_6_5_4_9_8"},
        // The mirror positions 1 and 8 of naphthalene, 4 and 5 of
        // phenanthrene: the amide's ring carbon takes the lower locant, as
        // the ethylamide's and the ethyl ester's do.
        {"cpart_naphthalene_18_amide_methylamide", " _ _ _1_2_3_4_4a_5_6_7_8_ _ _ _1_8a"},
        {"cpart_naphthalene_18_ethylamide_methylamide", "1_ _ _8_8a_4a_4_3_2_1_ _ _1_2_ _5_6_7_ "},
        {"cpart_naphthalene_18_ethyl_methyl_ester", "1_ _ _8_8a_4a_4_3_2_1_ _ _1_2_ _5_6_7_ "},
        {"cpart_phenanthrene_45_amide_methylamide", "1_ _ _ _5_6_7_8_8a_9_10_10a_1_2_3_4_ _ _ _4a_4b"},
    });
    // The same structures in other atom orders.
    ExpectAtomLocants(
        {
            {"class_parts_pentanedioic_methylamide_thiadiazolylamide_1", "1_5_4_3_2_ _ _ _4_3_2_ _ _ _1"},
            {"class_parts_pentanedioic_methylamide_thiadiazolylamide_4", " _ _2_3_4_5_1_4_3_2_ _ _1_ _ "},
            {"class_parts_pentanedioic_methylamide_oxadiazolylamide_2", " _2_3_4_5_1_ _4_3_2_ _ _ _1_ "},
            {"class_parts_hexanedioic_adamantylamide_amide_1", "2_3_10_7_8_1_ _ _ _2_3_4_5_ _ _ _9_5_6_4"},
            {"class_parts_hexanedioic_adamantylamide_amide_4", "6_7_10_3_2_1_ _ _2_3_4_5_ _ _ _ _8_9_5_4"},
            {"class_parts_naphthalene_18_amide_methylamide_1", "8a_8_ _ _1_ _7_6_5_4a_4_3_2_1_ _ _ "},
            {"class_parts_naphthalene_18_amide_methylamide_4", "5_6_7_8_ _ _1_ _8a_1_ _ _ _2_3_4_4a"},
            {"class_parts_naphthalene_18_ethylamide_methylamide_1", "8a_1_ _ _1_2_ _2_3_4_4a_5_6_7_8_ _ _ _1"},
            {"class_parts_naphthalene_18_ethylamide_methylamide_4", "8a_8_ _ _ _1_7_6_5_4a_4_3_2_1_ _ _1_2_ "},
            {"class_parts_naphthalene_18_ethyl_methyl_ester_1", "8a_1_ _ _1_2_ _2_3_4_4a_5_6_7_8_ _ _ _1"},
            {"class_parts_naphthalene_18_ethyl_methyl_ester_4", "2_1_ _ _ _1_2_8a_4a_5_6_7_8_ _ _ _1_4_3"},
        },
        "order/atom_orders");
}

// Chains that a swap of equal branches maps onto one another (the methyls
// of a tert-butyl group, the arms of a pentaerythrityl centre) are compared
// two of each kind: the parent chain taken, the locant of every atom and
// the note on the alphabetic order stay those of comparing them all, in
// every atom order.
TEST(NamesEndToEnd, ChainsEqualBySymmetryKeepTheirChoiceAndNote) {
    struct Case {
        const char* id;
        const char* name;  // house and CAS alike
        const char* locants;
        bool alphabeticNote;
    };
    const std::string note3 = "#3: Please note: Alphabetic order of prefixes ignored while selecting parent chain";
    const Case cases[] = {
        // CC(C)(C)C(=O)C(C)(C)C
        {"symmetric_di_tert_butyl_ketone_a", "2,2,4,4-Tetramethyl-pentan-3-one", "1_2_1_1_3_ _4_5_1_1", true},
        // O=C(C(C)(C)C)C(C)(C)C
        {"symmetric_di_tert_butyl_ketone_b", "2,2,4,4-Tetramethyl-pentan-3-one", " _3_2_1_1_1_4_5_1_1", true},
        {"symmetric_diethylpentane_a", "3,3-Diethyl-pentane", "1_2_3_4_5_1_2_1_2", true},  // CCC(CC)(CC)CC
        {"symmetric_diethylpentane_b", "3,3-Diethyl-pentane", "2_1_3_4_5_1_2_1_2", true},  // C(C)C(CC)(CC)CC
        // OCC(CO)(CO)CO
        {"symmetric_pentaerythritol_a", "2,2-Bis-hydroxymethyl-propane-1,3-diol", " _1_2_3_ _1_ _1_ ", false},
        // C(O)C(CO)(CO)CO
        {"symmetric_pentaerythritol_b", "2,2-Bis-hydroxymethyl-propane-1,3-diol", "1_ _2_3_ _1_ _1_ ", false},
        // C(C(CO)(CO)CO)O
        {"symmetric_pentaerythritol_c", "2,2-Bis-hydroxymethyl-propane-1,3-diol", "1_2_3_ _1_ _1_ _ ", false},
        // CC(=O)OCC(COC(C)=O)(COC(C)=O)COC(C)=O
        {"symmetric_pentaerythritol_tetraacetate_a",
         "Acetic acid 3-acetoxy-2,2-bis-acetoxymethyl-propyl ester",
         "2_ _ _ _1_2_3_ _1_2_ _1_ _1_2_ _1_ _1_2_ ", false},
        // O=C(C)OCC(COC(=O)C)(COC(=O)C)COC(=O)C
        {"symmetric_pentaerythritol_tetraacetate_b",
         "Acetic acid 3-acetoxy-2,2-bis-acetoxymethyl-propyl ester",
         " _ _2_ _1_2_3_ _1_ _2_1_ _1_ _2_1_ _1_ _2", false},
        {"symmetric_pivalic_acid_a", "2,2-Dimethyl-propionic acid", "3_2_1_1_ _ _ ", false},  // CC(C)(C)C(=O)O
        {"symmetric_pivalic_acid_b", "2,2-Dimethyl-propionic acid", " _ _ _2_3_1_1", false},  // OC(=O)C(C)(C)C
        // CC(C)(C)CC(C)(C)C
        {"symmetric_tetramethylpentane_a", "2,2,4,4-Tetramethyl-pentane", "1_2_1_1_3_4_5_1_1", true},
        // C(C(C)(C)C)C(C)(C)C
        {"symmetric_tetramethylpentane_b", "2,2,4,4-Tetramethyl-pentane", "3_2_1_1_1_4_5_1_1", true},
        // CC(C)(CC(C)(C)C)C
        {"symmetric_tetramethylpentane_c", "2,2,4,4-Tetramethyl-pentane", "1_2_1_3_4_5_1_1_1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string mol = EndToEndMolfile(c.id);
        ASSERT_FALSE(mol.empty());
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.cas, c.name);
        EXPECT_EQ(r.locants, c.locants);
        EXPECT_EQ(r.notes.find(note3) != std::string::npos, c.alphabeticNote) << r.notes;
    }
}

// A charge-separated drawing (S+ or P+ with terminal O-, S+2 with two) and
// the neutral drawing of the same structure, written by RDKit's own writer
// with the same atoms in the same order (the charges only in "M  CHG", the
// valence fields filled), give one answer: the names, the locant of every
// atom and the notes.
TEST(NamesEndToEnd, ChargeSeparatedDrawingsAnswerAsNeutralOnes) {
    const std::string dir = std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/";
    for (const char* base : {"methanesulfinyl_benzene", "phosphinic_dimethylamide", "dimethyl_sulfone", "ethyl_phosphate",
                             "methyl_tolyl_sulfoxide_r_h_atoms"}) {
        SCOPED_TRACE(base);
        const std::string charged = ReadFile(dir + base + "_charge_separated_rdkit.mol");
        const std::string neutral = ReadFile(dir + base + "_neutral_rdkit.mol");
        ASSERT_FALSE(charged.empty());
        ASSERT_FALSE(neutral.empty());
        const lexorin_test::NamingResult c = lexorin_test::Name(charged.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        const lexorin_test::NamingResult n = lexorin_test::Name(neutral.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        EXPECT_EQ(c.result, 0) << c.name;
        EXPECT_EQ(c.result, n.result);
        EXPECT_EQ(c.name, n.name);
        EXPECT_EQ(c.cas, n.cas);
        EXPECT_EQ(c.locants, n.locants);
        EXPECT_EQ(c.notes, n.notes);
    }
}

// Calls check(result) for every molfile the tests keep that is named as a
// success; returns how many were.
template <class Check>
int ForEachNamedTestMolfile(Check check) {
    int named = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LEXORIN_TEST_DATA_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".mol") continue;
        SCOPED_TRACE(entry.path().string());
        const std::string mol = ReadFile(entry.path().string());
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
        if (r.result != 0) continue;
        ++named;
        check(r);
    }
    return named;
}

// Every name returned as a success, for every molfile the tests keep,
// has brackets that pair: a lost or extra bracket is a wrong name, never
// a result of 0.
TEST(NamesEndToEnd, BracketsPairInEveryNamedTestMolfile) {
    const int named = ForEachNamedTestMolfile([](const lexorin_test::NamingResult& r) {
        EXPECT_TRUE(lexorin_test::BracketsPair(r.name)) << r.name;
        EXPECT_TRUE(lexorin_test::BracketsPair(r.cas)) << r.cas;
    });
    EXPECT_GT(named, 300);
}

// The note on alphabetic order left out of a ring numbering says something
// true of the name: never with a spiro template or an assembly that has no
// prefixes at all, nor on an assembly whose members' equal numberings its
// prefixes choose (2-chloro-6-methyl by the alphabet).
TEST(NamesEndToEnd, RingNumberingNoteOnlyWithPrefixesToOrder) {
    const std::string note5 = "#5: Please note: Alphabetic order of prefixes ignored while numbering a ring";
    const struct {
        const char* id;
        bool note;
    } cases[] = {
        {"ring_spiro_piperidine_indene", false},
        {"ring_bisilinyl", false},
        {"ring_chloro_methyl_bipyridinyl", false},
    };
    const std::string dir = std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string mol = ReadFile(dir + c.id + ".mol");
        ASSERT_FALSE(mol.empty());
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.notes.find(note5) != std::string::npos, c.note) << r.notes;
    }
}

// A 3D molfile whose positions leave a stereocentre open gets note 1 and no
// descriptor; one whose positions settle every centre gets no note.  A 2D
// drawing whose drawn centre gets no descriptor gets the note too.
TEST(NamesEndToEnd, StereoLeftOpenIn3D) {
    const std::string note1 = "#1: Please note: Ambigious stereochemical information at chiral center(s)";
    const struct {
        const char* id;
        bool note;
    } cases[] = {
        {"3d_bcfm_flat_centre", true},
        {"3d_dimethylcyclopentane_stretched_ring_bond", true},
        {"3d_ethyl_methyl_phenyl_phosphonium_flat", true},
        {"3d_ethyl_methyl_phenyl_phosphonium", false},
        {"3d_methyl_phenyl_sulfoxide", false},
        {"3d_ethyl_methyl_propyl_ammonium", false},
        {"3d_bcfm_1", false},
        {"3d_bcfm_principal_axes", false},
        {"bcfm_hash_stray_height", false},
        {"3d_z_butene_xz_plane", false},
        // Drawn in 2D: a drawing with a centre the stereo library gives no
        // R/S gets the note; drawings whose centres it all labels, among
        // them one whose two nitrogen ligands only the like and unlike pairs
        // of their descriptors tell apart, none.
        {"nonanetetraol_centre_left_unlabelled", true},
        {"vs203_chloro_centre_r", false},
        {"vs204_chloro_centre_s", false},
        {"piperidinyl_ethanol_both_centres_f", false},
        {"adipic_mirror_sec_butyl_esters_r", false},
    };
    const std::string dir = std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string mol = ReadFile(dir + c.id + ".mol");
        ASSERT_FALSE(mol.empty());
        lexorin_test::NamingResult r = lexorin_test::Name(mol.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.notes.find(note1) != std::string::npos, c.note) << r.notes;
    }
}

// Every name returned as a success for every molfile the tests keep elides
// the final "e" of an ane, ene or yne stem before a vowel-initial suffix
// ("diphenyl-methanone oxime", never "methaneone").
TEST(NamesEndToEnd, StemVowelElidedInEveryNamedTestMolfile) {
    ForEachNamedTestMolfile([](const lexorin_test::NamingResult& r) {
        EXPECT_EQ(lexorin_test::UnelidedSuffixWord(r.name), "") << r.name;
        EXPECT_EQ(lexorin_test::UnelidedSuffixWord(r.cas), "") << r.cas;
    });
}

// The same over a snapshot of names (scripts/snapshot.sh) when the
// environment names one in LEXORIN_SNAPSHOT: every row named with result 0
// (columns id, result, house name, CAS name, ...).
TEST(NamesEndToEnd, StemVowelElidedInTheSnapshot) {
    const char* path = std::getenv("LEXORIN_SNAPSHOT");
    if (!path || !*path) GTEST_SKIP() << "LEXORIN_SNAPSHOT names no snapshot file";
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << path;
    int named = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cols;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            cols.push_back(line.substr(from, tab - from));
        cols.push_back(line.substr(from));
        if (cols.size() < 4 || cols[1] != "0") continue;
        ++named;
        EXPECT_EQ(lexorin_test::UnelidedSuffixWord(cols[2]), "") << cols[0] << ": " << cols[2];
        EXPECT_EQ(lexorin_test::UnelidedSuffixWord(cols[3]), "") << cols[0] << ": " << cols[3];
    }
    EXPECT_GT(named, 0) << path;
}

// The elision check itself: what it finds and what it lets pass.
TEST(NamesEndToEnd, ElisionCheckFindsUnelidedStems) {
    const struct { const char* name; const char* word; } cases[] = {
        {"Diphenyl-methaneone oxime", "methaneone"},
        {"Propaneol", "Propaneol"},
        {"But-2-eneal", "eneal"},
        {"Ethyneamine", "Ethyneamine"},
        {"Diphenyl-methanone oxime", ""},
        {"Benzhydrylideneamine", ""},
        {"4-(Ethylideneamino)-benzoic acid", ""},
        {"Cyclohexanone", ""},
        {"Methanesulfonamide", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(lexorin_test::UnelidedSuffixWord(c.name), c.word) << c.name;
}

// The ester parts of a functional-parent root (formic or sulfuric acid
// esters) belong to that call only: the next ester on the same thread still
// gets its alcohol part.
TEST(NamesEndToEnd, EsterPartsDoNotCarryOverToTheNextCall) {
    const std::string dir = std::string(LEXORIN_TEST_DATA_DIR) + "/end_to_end/";
    const std::string thionoEster = ReadFile(dir + "o_methyl_thioacetate.mol");
    for (const char* before : {"methyl_formate", "ethyl_sulfate"}) {
        SCOPED_TRACE(before);
        const std::string first = ReadFile(dir + before + ".mol");
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(thionoEster.empty());
        lexorin_test::Name(first.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        lexorin_test::NamingResult r = lexorin_test::Name(thionoEster.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, nullptr);
        EXPECT_EQ(r.name, "Thioacetic acid methyl ester");
    }
}

}  // namespace
