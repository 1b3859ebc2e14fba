// Characteristic-group perception on the built dictionary: every group
// fragment on a methyl and on a ring, charged centres, whole-compound names,
// hydride parents, and components.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "group_molecules.h"
#include "lexorin/analysis/components.h"
#include "lexorin/analysis/dictionary.h"
#include "lexorin/analysis/groups.h"
#include "lexorin/interface/messages.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/group_codes.h"
#include "naming_call.h"

namespace {

using lexorin::GroupRecord;
using lexorin::St;
namespace group = lexorin::group;

std::string Show(const std::string& t) {
    std::string out;
    for (unsigned char c : t) {
        if (c < 0x20 || c >= 0x7F) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            out += b;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// "code text" of a record as Groups() shows it.
std::string G(int code, const std::string& text) { return std::to_string(code) + " " + text; }

// "code text" of every record of GroupList, in order.
std::vector<std::string> Groups() {
    std::vector<std::string> v;
    for (GroupRecord* g = St().GroupList; g; g = g->next)
        v.push_back(std::to_string(g->Code) + " " + Show(g->Text.str()));
    return v;
}

struct GroupFixture : ::testing::Test {
    void TearDown() override { Close(); }
    void Close() { group_test::CloseStagedRun(); }
    // Loads the molecule and runs ring and group perception on it.
    bool Perceive(const std::string& smiles) {
        Close();
        group_test::LoadSmiles(smiles);
        St().DictFile = std::fopen(LEXORIN_TEST_DICT_DIR "/RQDIX41.VKT", "rb");
        EXPECT_NE(St().DictFile, nullptr);
        if (!lexorin::PerceiveRings()) return false;
        return lexorin::PerceiveGroups() && !St().AbortFlag;
    }
    // The acyclic heteroatoms that lie in no group record.
    static std::vector<int> LeftOver() {
        lexorin::NamingState& s = St();
        std::vector<int> left;
        for (int a = 1; a <= s.AtomCount; ++a) {
            if (s.RingAtomSet.has(a) || s.AtomElement[a] == lexorin::element::kCarbon) continue;
            bool in = false;
            for (GroupRecord* g = s.GroupList; g; g = g->next)
                if (lexorin::HasAtom(*g, a) && !lexorin::IsLinkAtom(*g, a)) in = true;
            if (!in) left.push_back(a);
        }
        return left;
    }
};

// Every fragment of the dictionary, written with R where the methyl or the
// ring goes; the expected principal (first) record.
struct FragmentCase {
    const char* fragment;
    std::string expected;       // "code text" of the first record
    const char* ring = nullptr; // the ring in place of benzene (double-bonded attachments)
};

TEST_F(GroupFixture, EveryFragmentOnMethylAndRing) {
    const FragmentCase cases[] = {
        {"RN=C=O", G(group::kPrefixOnly, "%isocyanato")},
        {"RN=C=S", G(group::kPrefixOnly, "%isothiocyanato")},
        {"ROC#N", G(group::kPrefixOnly, "%cyanato")},
        {"RSC#N", G(group::kPrefixOnly, "%\\xFCthiocyanato")},
        {"R[N+]#[C-]", G(group::kPrefixOnly, "%isocyano")},
        {"RN(=O)=O", G(group::kPrefixOnly, "%nitro")},
        {"R[N+](=O)[O-]", G(group::kPrefixOnly, "%nitro")},
        {"RN=O", G(group::kPrefixOnly, "%nitroso")},
        {"RN=N=N", G(group::kPrefixOnly, "%azido")},
        {"R[N-][N+]#N", G(group::kPrefixOnly, "%azido")},
        {"R=[N+]=[N-]", G(group::kPrefixOnly, "%\\xFC" "diazo"), "C1CCCCC1"},
        {"RN=C=NC", G(group::kIsourea, "carbodiimide%\\xFCiminomethyleneamino")},
        {"RNC#N", G(group::kGuanidine, "cyanamide%\\xFC" "cyanoamino")},
        {"RNC(=N)N", G(group::kGuanidine, "guanidine%guanidino")},
        {"RNC(=O)N", G(group::kUrea, "urea%ureido")},
        {"RNC(=S)N", G(group::kThiourea, "thiourea%\\xFCthioureido")},
        {"RNC(=O)O", G(group::kCarbamicAcid, "carbamic acid%carboxyamino")},
        {"ROC(=O)O", G(group::kCarbonicAcid, "carbonic acid%carboxyoxy")},
        {"RC(=O)F", G(group::kCarbonylHalide, "carbonyl\\x09" "fluoride#\\xFC" "fluorocarbonyl")},
        {"RC(=O)Cl", G(group::kCarbonylHalide, "carbonyl\\x09" "chloride#\\xFC" "chlorocarbonyl")},
        {"RC(=O)Br", G(group::kCarbonylHalide, "carbonyl\\x09" "bromide#\\xFC" "bromocarbonyl")},
        {"RC(=O)I", G(group::kCarbonylHalide, "carbonyl\\x09iodide#\\xFCiodocarbonyl")},
        {"RS(=O)(=O)N", G(group::kSulfonamide, "sulfonic acid?sulfamoyl")},
        {"RS(=O)(=O)O", G(group::kSulfonicAcid, "sulfonic acid%sulfo")},
        {"RS(=O)(=O)C", G(group::kPrefixOnly, "#\\xFCsulfonyl")},
        {"RS(=O)C", G(group::kPrefixOnly, "#\\xFCsulfinyl")},
        {"RC(=O)NN", G(group::kCarbohydrazide, "carboxylic acid:hydrazinocarbonyl")},
        {"RC(=O)N", G(group::kCarboxamide, "carboxylic acid?carbamoyl")},
        {"RC(=S)N", G(group::kCarbothioamide, "carbothioic acid?\\xFCthiocarbamoyl")},
        {"RNC=O", G(group::kFormamide, "formamide%formylamino")},
        {"RC(=N)N", G(group::kCarboxamidine, "carboxamidine%carbamimidoyl")},
        {"RC(=O)OO", G(group::kCarboperoxoicAcid, "carboperoxoic acid%hydroperoxycarbonyl")},
        {"RC(=O)O", G(group::kCarboxylicAcid, "carboxylic acid%carboxy")},
        {"RC(=S)S", G(group::kCarbodithioicAcid, "carbodithioic acid%dithiocarboxy")},
        {"RC(=O)S", G(group::kCarbothioicAcid, "carbothioic^acid%sulfanylcarbonyl")},
        {"RC(=S)O", G(group::kCarbothioicAcid, "carbothioic acid%hydroxycarbonothioyl")},
        {"RC#N", G(group::kCarbonitrile, "carbonitrile%cyano")},
        {"RC=NO", G(group::kCarbaldehyde, "carbaldehyde@hydroxyiminomethyl")},
        {"RC=O", G(group::kCarbaldehyde, "carbaldehyde%formyl")},
        {"RC(=NO)C", G(group::kKetone, "one@\\xFC" "aminooxy")},
        {"RC(=O)C", G(group::kKetone, "one%oxo")},
        {"RC(=S)C", G(group::kThione, "thione%thioxo")},
        {"RNO", G(group::kHydroxylamine, "hydroxylamine%hydroxyamino")},
        {"RN=NC", G(group::kDiazene, "diazene!\\xFC" "azo")},
        {"RNN", G(group::kHydrazine, "hydrazine!hydrazino")},
        {"RO", G(group::kAlcohol, "ol%hydroxy")},
        {"RS", G(group::kThiol, "thiol%sulfanyl")},
        {"RN", G(group::kAmine, "amine!amino")},
        // A single imine takes the amine text as principal group (no cation).
        {"RC(=N)C", G(group::kAmine, "amine!amino")},
        {"ROC", G(group::kPrefixOnly, "%oxy")},
        {"RSC", G(group::kPrefixOnly, "\\x01%$-\\xFCsulfanyl")},
        {"RF", G(group::kPrefixOnly, "%fluoro")},
        {"RCl", G(group::kPrefixOnly, "%chloro")},
        {"RBr", G(group::kPrefixOnly, "%bromo")},
        {"RI", G(group::kPrefixOnly, "%iodo")},
        {"R[SiH3]", G(group::kHydrideParent, "silane%")},
        {"RP", G(group::kHydrideParent, "phosphane%")},
    };
    for (const FragmentCase& c : cases) {
        for (int variant = 0; variant < 2; ++variant) {
            std::string smiles = c.fragment;
            std::string r = variant == 0 ? "C" : c.ring ? c.ring : "C1=CC=CC=C1";
            smiles.replace(smiles.find('R'), 1, r);
            SCOPED_TRACE(smiles);
            ASSERT_TRUE(Perceive(smiles)) << St().ErrorNumber;
            std::vector<std::string> g = Groups();
            ASSERT_FALSE(g.empty());
            EXPECT_EQ(g[0], c.expected);
            EXPECT_TRUE(LeftOver().empty());
        }
    }
}

}  // namespace

namespace {

struct PerceptionCase {
    const char* smiles;
    std::vector<std::string> groups;  // "code text" in list order
    int error = 0;                    // 0: perception succeeds
};

TEST_F(GroupFixture, ChargesOxidesAndOrdering) {
    const PerceptionCase cases[] = {
        // Ammonium centre: the amine group becomes the onium record.
        {"C[N+](C)(C)C", {G(group::kOnium, "ammonium\\xFC!")}},
        {"CC[S+](C)C", {G(group::kOnium, "\\xFCsulfonium\\xFC!")}},
        // Diazenium: the hydrazinium code with the cationic atom as AuxAtom1;
        // as the principal group it takes the hydrazine code.
        {"C[NH+]=NC", {G(group::kHydrazine, "diazenium%")}},
        // An anionic acid group carries the charge ("-ate" form, the anion code).
        {"CC(=O)[O-]", {G(group::kAnion, "carboxylic acid%carboxy")}},
        // Charge errors before any ordering.
        {"OC[CH2+]", {}, lexorin::kErrChargesTooComplex},
        {"C[NH3+].C[NH3+]", {}, lexorin::kErrChargesTooComplex},
        {"[O-]CC[NH3+]", {}, lexorin::kErrChargesTooComplex},
        // A second anion on a group that carries none (a sulfooxy prefix):
        // named, it would read as the neutral sulfate.
        {"[O-]S(=O)(=O)C1=CC=C(OS(=O)(=O)[O-])C=C1", {}, lexorin::kErrChargesTooComplex},
        {"[O-]C(=O)CCOS(=O)(=O)[O-]", {}, lexorin::kErrChargesTooComplex},
        {"CC[N+](=O)[O-]", {G(group::kPrefixOnly, "%nitro")}},
        // Ring S-oxide: a ketone-like group on a heteroatom is an oxide.
        {"O=S1C=CC=C1", {G(group::kOxide, "oxide%oxo")}},
        // Principal group first, then the prefixes; two equal groups counted once.
        {"OCC(=O)O", {G(group::kCarboxylicAcid, "carboxylic acid%carboxy"), G(group::kAlcohol, "ol%hydroxy")}},
        {"ClCC(O)CO",
         {G(group::kAlcohol, "ol%hydroxy"), G(group::kAlcohol, "ol%hydroxy"), G(group::kPrefixOnly, "%chloro")}},
        // A group on an acyclic heteroatom that nothing covers.
        {"CO[Se]C", {}, lexorin::kErrUnknownGroup},
    };
    for (const PerceptionCase& c : cases) {
        SCOPED_TRACE(c.smiles);
        bool ok = Perceive(c.smiles);
        if (c.error) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(St().ErrorNumber, c.error);
            EXPECT_EQ(St().GroupList, nullptr);
            continue;
        }
        ASSERT_TRUE(ok) << St().ErrorNumber;
        EXPECT_EQ(Groups(), c.groups);
    }
    ASSERT_TRUE(Perceive("C[NH+]=NC"));
    EXPECT_EQ(St().GroupList->AuxAtom1, 2);
    // The count of two equal principal groups.
    ASSERT_TRUE(Perceive("OCC(O)C"));
    EXPECT_EQ(St().GroupList->LocantKind, 2);
    // Only ring atoms or only acyclic carbon: an empty list, no dictionary read.
    for (const char* s : {"C1CCCCC1", "CCC", "C1=CC=CN=C1"}) {
        ASSERT_TRUE(Perceive(s));
        EXPECT_EQ(St().GroupList, nullptr);
    }
}

// Semicarbazones and thiosemicarbazones whose N4 carries a substituent, of
// aldehydes and ketones, on chains and rings, both atom orders: the
// semicarbazide record holds the whole group in locant order (N1, the
// hydrazone nitrogen, N2, C3, N4, then the chalcogen), and no heteroatom is
// left over for the attachment check.  With a free N4 the semicarbazono
// prefix takes it; a substituent on N2, or an N4 in a ring, has no record.
TEST_F(GroupFixture, SemicarbazonesWithASubstitutedN4) {
    const char* carbonyls[][2] = {
        {"CC=X", "X=CC"}, {"CC(C)=X", "X=C(C)C"}, {"C1CCCCC1=X", "X=C1CCCCC1"}, {"C1=CC=CC=C1C=X", "X=CC1=CC=CC=C1"}};
    // The N4 end, written after N4 and before it.
    const char* ends[][2] = {{"NC", "CN"}, {"N(C)C", "CN(C)"}, {"NC1=CC=CC=C1", "C1=CC=CC=C1N"}};
    for (const char* chalcogen : {"O", "S"}) {
        const bool thio = chalcogen[0] == 'S';
        for (const auto& carbonyl : carbonyls) {
            for (const auto& end : ends) {
                for (int order = 0; order < 2; ++order) {
                    std::string smiles = carbonyl[order];
                    const std::string group = order == 0 ? std::string("NNC(=") + chalcogen + ")" + end[0]
                                                         : std::string(end[1]) + "C(=" + chalcogen + ")NN";
                    smiles.replace(smiles.find('X'), 1, order == 0 ? group : "");
                    if (order == 1) smiles = group + smiles;
                    SCOPED_TRACE(smiles);
                    ASSERT_TRUE(Perceive(smiles)) << St().ErrorNumber;
                    const GroupRecord* g = St().GroupList;
                    ASSERT_NE(g, nullptr);
                    EXPECT_EQ(g->Code, thio ? group::kThiourea : group::kUrea);
                    EXPECT_EQ(Show(g->Text.str()),
                              thio ? "thiosemicarbazide%\\xFCthiosemicarbazido" : "semicarbazide%semicarbazido");
                    ASSERT_GE(g->Atoms.size(), 5u);  // the group's own atoms, then its link atoms
                    const int expected[] = {lexorin::element::kNitrogen, lexorin::element::kNitrogen,
                                            lexorin::element::kCarbon, lexorin::element::kNitrogen,
                                            thio ? lexorin::element::kSulfur : lexorin::element::kOxygen};
                    for (int k = 0; k < 5; ++k) EXPECT_EQ(St().AtomElement[g->Atoms[k + 1]], expected[k]) << k;
                    // N1 is the hydrazone nitrogen, doubly bonded to a link atom.
                    int outside = 0;
                    for (int a = 1; a <= St().AtomCount; ++a)
                        if (lexorin::IsLinkAtom(*g, a) && lexorin::BondValue(g->Atoms[1], a) == 2) outside = a;
                    EXPECT_NE(outside, 0);
                    EXPECT_TRUE(LeftOver().empty());
                }
            }
        }
    }
    const struct {
        const char* smiles;
        std::string first;
    } others[] = {
        {"CC=NNC(=S)N", G(group::kPrefixOnly, "%\\xFCthiosemicarbazono")},
        {"CC(C)=NNC(=O)N", G(group::kPrefixOnly, "%\\xFCsemicarbazono")},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.smiles);
        ASSERT_TRUE(Perceive(c.smiles)) << St().ErrorNumber;
        ASSERT_FALSE(Groups().empty());
        EXPECT_EQ(Groups()[0], c.first);
    }
    for (const char* refused : {"CC=NN(C)C(=S)NC", "CC=NN(C)C(=O)N", "CC=NNC(=S)N1CCOCC1"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Perceive(refused));
        EXPECT_EQ(St().ErrorNumber, lexorin::kErrUnknownGroup);
    }
}

// Small groups on a nitrogen of another group pass the attachment check,
// and that group names them: halogens on any group nitrogen, hydroxy and
// alkoxy on a urea, a sulfonyl group on the principal urea, an ester on an
// isothiourea nitrogen (it gives up its seniority).  A sulfonylurea
// below a senior group is a sulfamoyl group with a carbamoyl prefix on its
// nitrogen (the next test).
TEST_F(GroupFixture, SmallGroupsOnGroupNitrogens) {
    const struct {
        const char* smiles;
        int error;
    } cases[] = {
        {"CC(=O)NBr", 0},
        {"OC(=O)C1=CC=C(C=C1)S(=O)(=O)N(Cl)Cl", 0},
        {"NC(=O)NO", 0},
        {"CON(C)C(=O)NC1=CC=CC=C1", 0},
        {"CN(C(=O)NC1=CC=CC=C1)OC", 0},
        {"CCCCNC(=O)NS(=O)(=O)C1=CC=C(C)C=C1", 0},
        {"NC(=NS(=O)(=O)C1=CC=C(N)C=C1)N", 0},
        {"COC(=O)N=C(N)S", 0},
        {"OC(=O)C1=CC=C(C=C1)S(=O)(=O)NC(=O)NC", 0},
        // A sulfonimidic acid prefix with a substituent on its imino
        // nitrogen has no form that places it; without one it is named.
        {"OC(=O)C1=CC=C(C=C1)S(=NC)(=O)O", lexorin::kErrUnknownGroup},
        {"OC(=O)C1=CC=C(C=C1)S(=N)(=O)O", 0},
        // A semicarbazone of formaldehyde: a prefix hanging by a double bond
        // on methane, which no name spells.
        {"C=NNC(=O)N", lexorin::kErrUnknownGroup},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.smiles);
        bool ok = Perceive(c.smiles);
        EXPECT_EQ(ok, c.error == 0);
        if (c.error) {
            EXPECT_EQ(St().ErrorNumber, c.error);
        }
    }
    // The ester on the isothiourea nitrogen is a prefix; the isothiourea is
    // the principal group.
    ASSERT_TRUE(Perceive("COC(=O)N=C(N)S"));
    EXPECT_EQ(St().GroupList->Code, group::kIsothiourea);
    ASSERT_NE(St().GroupList->next, nullptr);
    EXPECT_EQ(St().GroupList->next->Code, group::kPrefixOnly);
}

// Below a senior group the sulfonyl prefix takes the urea nitrogen it is
// bonded to (a sulfamoyl group whose link is the carbonyl carbon); the rest
// of the urea is a carbamoyl prefix on that nitrogen with the far nitrogen's
// substituents as its links.  Where the urea is principal nothing changes,
// and a second substituent on the nitrogen at the sulfur, which the
// sulfamoyl prefix would not place, keeps the unidentified-group error.
TEST_F(GroupFixture, SulfonylUreaBelowSeniorGroup) {
    ASSERT_TRUE(Perceive("OC(=O)C1=CC=C(C=C1)S(=O)(=O)NC(=O)NC")) << St().ErrorNumber;
    EXPECT_EQ(Groups(), (std::vector<std::string>{G(group::kCarboxylicAcid, "carboxylic acid%carboxy"),
                                                  G(group::kSulfonamide, "sulfonic acid?sulfamoyl"),
                                                  G(group::kPrefixOnly, "%carbamoyl")}));
    const GroupRecord* sulfamoyl = St().GroupList->next;
    const GroupRecord* carbamoyl = sulfamoyl->next;
    // Atoms (SMILES order): 10 S, 13 N at the sulfur, 14 C, 16 N far, 17 methyl.
    EXPECT_EQ(sulfamoyl->AttachmentAtom, 7);
    ASSERT_EQ(sulfamoyl->LinkAtomCount, 1);
    EXPECT_EQ(sulfamoyl->LinkAtoms[1], 14);
    EXPECT_TRUE(lexorin::HasAtom(*sulfamoyl, 13));
    EXPECT_EQ(carbamoyl->AttachmentAtom, 13);
    ASSERT_EQ(carbamoyl->LinkAtomCount, 1);
    EXPECT_EQ(carbamoyl->LinkAtoms[1], 17);
    EXPECT_TRUE(lexorin::HasAtom(*carbamoyl, 16));
    EXPECT_FALSE(lexorin::HasAtom(*carbamoyl, 13));

    ASSERT_TRUE(Perceive("CCCCNC(=O)NS(=O)(=O)C1=CC=C(C)C=C1"));
    EXPECT_EQ(St().GroupList->Code, group::kUrea);

    EXPECT_FALSE(Perceive("OC(=O)C1=CC=C(C=C1)S(=O)(=O)N(C)C(=O)NC"));
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrUnknownGroup);
}

// A hydrazine with a free carboxy group on one nitrogen and a carboxylic
// ester on the other: whichever end the scan meets first, the carbazic acid
// holds the free acid and the ester is the far nitrogen's prefix, its
// alcohol part as its link.  With two free ends or two ester ends nothing
// is turned.
TEST_F(GroupFixture, CarbazicAcidHoldsTheFreeEnd) {
    const struct {
        const char* smiles;
        int acidCarbon, esterCarbon, esterNitrogen, alcohol;
    } cases[] = {
        {"OC(=O)NNC(=O)OC", 2, 6, 5, 9},
        {"COC(=O)NNC(=O)O", 7, 3, 5, 1},
        {"OC(=O)NNC(=O)OCCC(=O)O", 2, 6, 5, 9},
        {"O=C(O)CCOC(=O)NNC(=O)O", 11, 7, 9, 5},
        {"OC(=O)N(C)NC(=O)OC", 2, 7, 6, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.smiles);
        ASSERT_TRUE(Perceive(c.smiles)) << St().ErrorNumber;
        const GroupRecord* carbazic = nullptr;
        const GroupRecord* ester = nullptr;
        for (const GroupRecord* g = St().GroupList; g; g = g->next) {
            if (g->Code == group::kCarbazicAcid) carbazic = g;
            if (g->Code == group::kPrefixOnly && lexorin::HasAtom(*g, c.esterCarbon)) ester = g;
        }
        ASSERT_NE(carbazic, nullptr);
        ASSERT_NE(ester, nullptr);
        EXPECT_TRUE(lexorin::HasAtom(*carbazic, c.acidCarbon));
        EXPECT_FALSE(lexorin::HasAtom(*carbazic, c.esterCarbon) && !lexorin::IsLinkAtom(*carbazic, c.esterCarbon));
        EXPECT_EQ(carbazic->Variant, 0);
        EXPECT_EQ(ester->AttachmentAtom, c.esterNitrogen);
        ASSERT_EQ(ester->LinkAtomCount, 1);
        EXPECT_EQ(ester->LinkAtoms[1], c.alcohol);
    }
    // Two ester ends: the scan's carbazic acid ester stays as it is.
    ASSERT_TRUE(Perceive("CCOC(=O)NNC(=O)OC"));
    ASSERT_EQ(St().GroupList->Code, group::kCarbazicAcid);
    EXPECT_EQ(St().GroupList->Variant, 2);
    // Two free ends: no parent carries the second carboxy group.
    EXPECT_FALSE(Perceive("OC(=O)NNC(=O)O"));
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrUnknownGroup);
}

// Two groups that name each other across one bond pass the attachment
// check: sulfanyl groups on an arsanyl group, a phosphoryl group on an amino
// nitrogen, an amino group on an ester chalcogen.  The same sulfanyl groups on a phosphanyl group, or a sulfanyl
// group on an amino nitrogen, still hang on a heteroatom that nothing names.
TEST_F(GroupFixture, PrefixPairsOnOneBond) {
    const struct {
        const char* smiles;
        bool ok;
    } cases[] = {
        {"CS[As](SC)CCC(=O)O", true},
        {"OC(=O)CN(C)P(=O)(C)C", true},
        {"CC(=O)ON", true},
        {"CC(=O)SN(C)C", true},
        {"OC(=O)CCP(SC)SC", false},
        {"OC(=O)CN(C)SC", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.smiles);
        EXPECT_EQ(Perceive(c.smiles), c.ok);
        if (!c.ok) {
            EXPECT_EQ(St().ErrorNumber, lexorin::kErrUnknownGroup);
        }
    }
}

// A silane substituent gives its substituted oxygen atoms to oxy prefixes on
// its silicon and keeps a free hydroxy group; a silicon that carries only
// oxygen atoms, one of them leading to the parent, is refused, since no
// record would say which of its oxy groups leads there.
TEST_F(GroupFixture, SilaneSubstituentsSplitTheirOxygens) {
    ASSERT_TRUE(Perceive("C[Si](C)(OC)CCC(=O)O")) << St().ErrorNumber;
    int oxy = 0;
    for (GroupRecord* g = St().GroupList; g; g = g->next)
        if (g->Text == "%oxy") {
            ++oxy;
            EXPECT_EQ(g->AttachmentAtom, 2);  // the silicon
            ASSERT_EQ(g->LinkAtomCount, 1);
            EXPECT_EQ(g->LinkAtoms[1], 5);  // the methyl on the oxygen
        }
    EXPECT_EQ(oxy, 1);
    ASSERT_TRUE(Perceive("O[Si](C)(C)CCC(=O)O")) << St().ErrorNumber;
    for (GroupRecord* g = St().GroupList; g; g = g->next) EXPECT_FALSE(g->Text == "%oxy");
    EXPECT_FALSE(Perceive("CO[Si](OC)(OC)OCCC(=O)O"));
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrUnknownGroup);
    EXPECT_EQ(St().GroupList, nullptr);
}

TEST_F(GroupFixture, WholeNamesAndHydrideParents) {
    struct Case {
        const char* smiles;
        const char* name;  // QuilvaranName with NameComplete
    } cases[] = {
        {"NC=O", "formamide"},
        {"O=CCl", "formyl chloride"},
        {"O=C([O-])C(=O)[O-]", "oxalic acid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smiles);
        ASSERT_TRUE(Perceive(c.smiles)) << St().ErrorNumber;
        EXPECT_EQ(St().NameComplete, 1);
        EXPECT_EQ(St().QuilvaranName.str(), c.name);
    }
    // Hydride parents: phosphane, and none with a ring nitrogen.
    ASSERT_TRUE(Perceive("CP(C)C"));
    EXPECT_EQ(Groups(), std::vector<std::string>{G(group::kHydrideParent, "phosphane%")});
    EXPECT_EQ(St().GroupList->ClassLetter, group::kClassSinglePrincipal);
    EXPECT_EQ(St().GroupsFoundFlag, 1);
    ASSERT_TRUE(Perceive("C1=CC=NC=C1P"));
    EXPECT_EQ(Groups(), std::vector<std::string>{G(group::kPrefixOnly, "\\x0C%\\xFCphosphanyl")});
    // Two phosphorus groups: no parent, both substituents.
    ASSERT_TRUE(Perceive("PC1=CC=CC=C1P"));
    EXPECT_EQ(Groups(), (std::vector<std::string>{G(group::kPrefixOnly, "\\x0C%\\xFCphosphanyl"),
                                                  G(group::kPrefixOnly, "\\x0C%\\xFCphosphanyl")}));
    // Silanol: the silane group with a free OH takes the alcohol code.
    ASSERT_TRUE(Perceive("C[Si](C)(C)O")) << St().ErrorNumber;
    EXPECT_EQ(Groups(), std::vector<std::string>{G(group::kAlcohol, "silanol%hydroxysilanyl")});
    // Silanediol with one O-R: a silanol and an oxy group on the silicon.
    ASSERT_TRUE(Perceive("C[Si](C)(O)OC")) << St().ErrorNumber;
    EXPECT_EQ(Groups(),
              (std::vector<std::string>{G(group::kAlcohol, "silanol%hydroxysilanyl"), G(group::kPrefixOnly, "%oxy")}));
    // Disiloxane with equally substituted silicon atoms.
    ASSERT_TRUE(Perceive("C[Si](C)(C)O[Si](C)(C)C")) << St().ErrorNumber;
    ASSERT_EQ(Groups(), std::vector<std::string>{G(group::kMultiCentreHydride, "disiloxane%")});
    EXPECT_EQ(St().GroupList->LocantKind, 0xFE);
    ASSERT_TRUE(Perceive("C[Si](C)(C)O[Si](C)C")) << St().ErrorNumber;
    EXPECT_EQ(St().GroupList->LocantKind, 1);
    EXPECT_EQ(St().AtomElement[St().GroupList->AuxAtom1], lexorin::element::kSilicon);
}

// Element hydrides of two and three centres and the heavier single-centre
// ones: the parent's text and the locant scheme of equal ends, and the ring
// elements that forbid each (a tin ring forbids distannane's parent only
// through its own list, a germanium ring both).
TEST_F(GroupFixture, HydrideParentsAndTheRingElementsThatForbidThem) {
    const std::string lambda3 = "\\xE0\\x1F" "3\"-";
    struct Case {
        const char* smiles;
        std::string first;       // the first group
        int locantKind = 1;      // its LocantKind (0xFD..0xFF: equal ends)
    } cases[] = {
        {"CP(C)P(C)C", G(group::kMultiCentreHydride, "diphosphane%"), 0xFF},
        {"CP(C)P(C)C1=CC=CC=C1", G(group::kMultiCentreHydride, "diphosphane%"), 0xFF},
        {"CP(C)P(C)C1=CC=NC=C1", G(group::kPrefixOnly, "\\x0B%\\xFC" "diphosphanyl")},
        {"C[Sb](C)[Sb](C)C", G(group::kMultiCentreHydride, "distibane%"), 0xFF},
        {"C[Sb](C)C1=CC=CC=C1", G(group::kHydrideParent, "stibane%")},
        {"C[Bi](C)C1=CC=CC=C1", G(group::kHydrideParent, "bismuthane%")},
        {"C[Si](C)(C)N[Si](C)(C)C", G(group::kMultiCentreHydride, "disilazane%"), 0xFD},
        {"C[Si](C)(C)S[Si](C)(C)C", G(group::kMultiCentreHydride, "disilathiane%"), 0xFE},
        {"C[Si](C)(C)[Si](C)(C)C", G(group::kMultiCentreHydride, "disilane%"), 0xFF},
        {"C[Si](C)(C)[Si](C)(C)[Si](C)(C)C", G(group::kMultiCentreHydride, "trisilane%"), 0xFD},
        {"C[Ge](C)(C)[Ge](C)(C)C1CC[SnH2]C1", G(group::kMultiCentreHydride, "digermane%"), 0xFF},
        {"C[Ge](C)(C)[Ge](C)C1CC[SnH2]C1", G(group::kMultiCentreHydride, "digermane%")},
        {"C[Ge](C)(C)[Ge](C)(C)C1CC[GeH2]C1", G(group::kPrefixOnly, " %\\xFC" "digermanyl")},
        {"C[Sn](C)(C)[Sn](C)(C)C1CC[GeH2]C1", G(group::kPrefixOnly, "+%\\xFC" "distannanyl")},
        {"CI(C)C", G(group::kHydrideParent, lambda3 + "iodane%")},
        {"CI(C)C1=CC=C[SiH2]1", G(group::kPrefixOnly, "1%\\xFC" "iodanyl")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smiles);
        ASSERT_TRUE(Perceive(c.smiles)) << St().ErrorNumber;
        std::vector<std::string> g = Groups();
        ASSERT_FALSE(g.empty());
        EXPECT_EQ(g[0], c.first);
        EXPECT_EQ(St().GroupList->LocantKind, c.locantKind);
    }
    // A trisilane with unequal ends keeps the marker on its middle silicon;
    // with equal ends the middle silicon is silicon again.
    auto marked = [] {
        int n = 0;
        for (int a = 1; a <= St().AtomCount; ++a) n += St().AtomElement[a] == lexorin::kMarkerElement;
        return n;
    };
    ASSERT_TRUE(Perceive("C[Si](C)(C)[Si](C)(C)[Si](C)C")) << St().ErrorNumber;
    EXPECT_EQ(marked(), 1);
    ASSERT_TRUE(Perceive("C[Si](C)(C)[Si](C)(C)[Si](C)(C)C")) << St().ErrorNumber;
    EXPECT_EQ(marked(), 0);
    // Formohydrazides without substituents are named whole.
    for (auto [smiles, name] : {std::pair{"NNC=O", "formic acid hydrazide"}, {"NNC=S", "thioformic acid hydrazide"}}) {
        ASSERT_TRUE(Perceive(smiles)) << St().ErrorNumber;
        EXPECT_EQ(St().NameComplete, 1);
        EXPECT_EQ(St().QuilvaranName.str(), name);
    }
}

// The component section: the partner named and removed, flags and texts.
struct ComponentCase {
    const char* smiles;
    const char* text;     // the component text
    int sign2;            // ComponentChargeSign2
    int flagA, flagB;
    int atomsLeft;
    std::vector<std::string> groups;  // of the part that stays, after perception
};

TEST_F(GroupFixture, ComponentsAndSalts) {
    const ComponentCase cases[] = {
        {"CC(=O)[O-].[Na+]", "Sodium; ", 1, 1, 0, 4, {G(group::kAnion, "carboxylic acid%carboxy")}},
        {"CN.Cl", "; hydrochloride", 0, 0, 0, 2, {G(group::kAmine, "amine!amino")}},
        {"C[NH3+].[Cl-]", "; chloride", 2, 0, 1, 2, {G(group::kOnium, "ammonium\\xFC!")}},
        {"C[N+](C)(C)C.[Br-]", "; bromide", 2, 0, 1, 5, {G(group::kOnium, "ammonium\\xFC!")}},
        {"CC(=O)O.O", "; hydrate", 0, 0, 0, 4, {G(group::kCarboxylicAcid, "carboxylic acid%carboxy")}},
        {"CC(=O)[O-].[NH4+]", "; compound with ammonia", 0, 0, 0, 4, {G(group::kAnion, "carboxylic acid%carboxy")}},
        {"CC(=O)O.[Ca]", "; compound with GENERIC INORGANIC NEUTRAL COMPONENT", 0, 0, 0, 4, {}},
        {"CC(=O)[O-].[Ba+2]", "GENERIC INORGANIC CATION; ", 1, 1, 0, 4, {}},
        {"CC(=O)O.[Ba-2]", "; GENERIC INORGANIC ANION", 2, 0, 1, 4, {}},
    };
    for (const ComponentCase& c : cases) {
        SCOPED_TRACE(c.smiles);
        Close();
        group_test::LoadSmiles(c.smiles);
        lexorin::NamingState& s = St();
        s.DictFile = std::fopen(LEXORIN_TEST_DICT_DIR "/RQDIX41.VKT", "rb");
        for (int i = 1; i <= lexorin::kDictKeyLength; ++i) s.DictKey[i] = 9;
        s.TwoComponents = lexorin::DictFindKey(&s.DictKey[1], s.DictSectionEnd) ? 1 : 0;
        ASSERT_EQ(s.TwoComponents, 1);
        s.ComponentChargeSign2 = 255;
        lexorin::SeparateComponents(s.QuilvaranComponentText, lexorin::kMaxName);
        ASSERT_EQ(s.AbortFlag, 0);
        EXPECT_EQ(s.QuilvaranComponentText.str(), c.text);
        EXPECT_EQ(s.CasComponentText.str(), c.text);
        EXPECT_EQ(s.ComponentChargeSign2, c.sign2);
        EXPECT_EQ(s.ComponentFlagA, c.flagA);
        EXPECT_EQ(s.ComponentFlagB, c.flagB);
        EXPECT_EQ(s.AtomCount, c.atomsLeft);
        if (c.groups.empty()) continue;
        ASSERT_TRUE(lexorin::PerceiveRings());
        ASSERT_TRUE(lexorin::PerceiveGroups()) << s.ErrorNumber;
        EXPECT_EQ(Groups(), c.groups);
    }
}

TEST_F(GroupFixture, TwoOrganicComponentsWaitForTheSecondPass) {
    group_test::LoadSmiles("CC(=O)[O-].CC[NH3+]");
    lexorin::NamingState& s = St();
    s.DictFile = std::fopen(LEXORIN_TEST_DICT_DIR "/RQDIX41.VKT", "rb");
    for (int i = 1; i <= lexorin::kDictKeyLength; ++i) s.DictKey[i] = 9;
    s.TwoComponents = lexorin::DictFindKey(&s.DictKey[1], s.DictSectionEnd) ? 1 : 0;
    lexorin::SeparateComponents(s.QuilvaranComponentText, lexorin::kMaxName);
    ASSERT_EQ(s.AbortFlag, 0);
    // The anion (atoms 1..4) is named second; the ammonium (5..7) first.
    EXPECT_EQ(s.ComponentMode, 1);
    EXPECT_EQ(s.ComponentFlagB, 1);
    EXPECT_EQ(s.QuilvaranComponentText.str(), std::string("\x07\x05\x06\x07"));
    EXPECT_EQ(s.AtomCount, 3);
    EXPECT_EQ(s.FullAtomElement[4], lexorin::element::kOxygen);
    EXPECT_EQ(s.FullNeighbours[2][1], 1);
    EXPECT_EQ(s.FullNeighbours[2][2], 3);
    EXPECT_EQ(s.FullNeighbours[2][3], 3);  // the double bond listed twice
}

// The text of error n, as a call returns it.
using lexorin_test::Err;

// Whole calls: molfiles get past group perception. Where the whole road is
// known to give the right name, the name is checked; otherwise the call must
// not stop with one of group perception's errors.
TEST(GroupPerceptionEndToEnd, CommonMoleculesPassGroupPerception) {
    using lexorin_test::Molfile;
    const std::string next;  // past group perception, name not checked here
    const std::vector<lexorin_test::MolAtom> acetate{{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 2.6, 0}, {"O", 1.3, 2.25}};
    const std::vector<lexorin_test::MolBond> acetateBonds{{1, 2, 1}, {2, 3, 1}, {2, 4, 2}};
    auto with = [&](lexorin_test::MolAtom extra) {
        auto atoms = acetate;
        atoms.push_back(extra);
        return atoms;
    };
    const struct {
        const char* label;
        std::string molfile;
        std::string name;
    } cases[] = {
        {"ethanol", Molfile({{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 2.6, 0}}, {{1, 2, 1}, {2, 3, 1}}), "Ethanol"},
        {"acetic acid", Molfile(acetate, acetateBonds), "Acetic acid"},
        {"methylamine hydrochloride", Molfile({{"C", 0, 0}, {"N", 1.3, 0.75}, {"Cl", 4, 0}}, {{1, 2, 1}}), next},
        {"methylammonium chloride",
         Molfile({{"C", 0, 0}, {"N", 1.3, 0.75}, {"Cl", 4, 0}}, {{1, 2, 1}}, {"M  CHG  2   2   1   3  -1"}), next},
        {"acetic acid hydrate", Molfile(with({"O", 5, 0}), acetateBonds), "Acetic acid; hydrate"},
        {"ammonium acetate", Molfile(with({"N", 5, 0}), acetateBonds, {"M  CHG  2   3  -1   5   1"}), next},
        // The stereo request carries no charges: the sodium's odd electron
        // count does not stop the stereo library.
        {"sodium acetate", Molfile(with({"Na", 5, 0}), acetateBonds, {"M  CHG  2   3  -1   5   1"}),
         "Sodium; acetate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        bool guards = false;
        auto r = lexorin_test::Name(c.molfile.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR, &guards);
        EXPECT_TRUE(guards);
        if (!c.name.empty()) {
            EXPECT_EQ(r.result, 0);
            EXPECT_EQ(r.name, c.name);
            continue;
        }
        EXPECT_EQ(r.result, r.name.rfind("ERR-", 0) == 0 ? 1 : 0) << r.name;
        for (int perception : {lexorin::kErrChargesTooComplex, lexorin::kErrValency, lexorin::kErrUnknownGroup})
            EXPECT_NE(r.name, Err(perception));
    }
}

}  // namespace
