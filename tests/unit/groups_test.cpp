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
#include "lexorin/interface/stages.h"
#include "naming_call.h"

namespace {

using lexorin::GroupRecord;
using lexorin::St;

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

// "code text" of every record of GroupList, in order.
std::vector<std::string> Groups() {
    std::vector<std::string> v;
    for (GroupRecord* g = St().GroupList; g; g = g->next) v.push_back(std::to_string(g->Code) + " " + Show(g->Text.str()));
    return v;
}

struct GroupFixture : ::testing::Test {
    void TearDown() override { Close(); }
    void Close() {
        lexorin::FreeNamingData();
        if (St().DictFile) std::fclose(St().DictFile);
        St().DictFile = nullptr;
        St().ErrorNumber = 0;
        St().AbortFlag = 0;
    }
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
            if (s.RingAtomSet.has(a) || s.AtomElement[a] == 6) continue;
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
    const char* expected;       // "code text" of the first record
    const char* ring = nullptr; // the ring in place of benzene (double-bonded attachments)
};

TEST_F(GroupFixture, EveryFragmentOnMethylAndRing) {
    const FragmentCase cases[] = {
        {"RN=C=O", "0 %isocyanato"},
        {"RN=C=S", "0 %isothiocyanato"},
        {"ROC#N", "0 %cyanato"},
        {"RSC#N", "0 %\\xFCthiocyanato"},
        {"R[N+]#[C-]", "0 %isocyano"},
        {"RN(=O)=O", "0 %nitro"},
        {"R[N+](=O)[O-]", "0 %nitro"},
        {"RN=O", "0 %nitroso"},
        {"RN=N=N", "0 %azido"},
        {"R[N-][N+]#N", "0 %azido"},
        {"R=[N+]=[N-]", "0 %\\xFC" "diazo", "C1CCCCC1"},
        {"RN=C=NC", "157 carbodiimide%\\xFCiminomethyleneamino"},
        {"RNC#N", "165 cyanamide%\\xFC" "cyanoamino"},
        {"RNC(=N)N", "165 guanidine%guanidino"},
        {"RNC(=O)N", "161 urea%ureido"},
        {"RNC(=S)N", "162 thiourea%\\xFCthioureido"},
        {"RNC(=O)O", "56 carbamic acid%carboxyamino"},
        {"ROC(=O)O", "42 carbonic acid%carboxyoxy"},
        {"RC(=O)F", "123 carbonyl\\x09" "fluoride#\\xFC" "fluorocarbonyl"},
        {"RC(=O)Cl", "123 carbonyl\\x09" "chloride#\\xFC" "chlorocarbonyl"},
        {"RC(=O)Br", "123 carbonyl\\x09" "bromide#\\xFC" "bromocarbonyl"},
        {"RC(=O)I", "123 carbonyl\\x09iodide#\\xFCiodocarbonyl"},
        {"RS(=O)(=O)N", "149 sulfonic acid?sulfamoyl"},
        {"RS(=O)(=O)O", "12 sulfonic acid%sulfo"},
        {"RS(=O)(=O)C", "0 #\\xFCsulfonyl"},
        {"RS(=O)C", "0 #\\xFCsulfinyl"},
        {"RC(=O)NN", "166 carboxylic acid:hydrazinocarbonyl"},
        {"RC(=O)N", "144 carboxylic acid?carbamoyl"},
        {"RC(=S)N", "145 carbothioic acid?\\xFCthiocarbamoyl"},
        {"RNC=O", "154 formamide%formylamino"},
        {"RC(=N)N", "148 carboxamidine%carbamimidoyl"},
        {"RC(=O)OO", "2 carboperoxoic acid%hydroperoxycarbonyl"},
        {"RC(=O)O", "1 carboxylic acid%carboxy"},
        {"RC(=S)S", "4 carbodithioic acid%dithiocarboxy"},
        {"RC(=O)S", "3 carbothioic^acid%sulfanylcarbonyl"},
        {"RC(=S)O", "3 carbothioic acid%hydroxycarbonothioyl"},
        {"RC#N", "172 carbonitrile%cyano"},
        {"RC=NO", "175 carbaldehyde@hydroxyiminomethyl"},
        {"RC=O", "175 carbaldehyde%formyl"},
        {"RC(=NO)C", "179 one@\\xFC" "aminooxy"},
        {"RC(=O)C", "179 one%oxo"},
        {"RC(=S)C", "180 thione%thioxo"},
        {"RNO", "184 hydroxylamine%hydroxyamino"},
        {"RN=NC", "197 diazene!\\xFC" "azo"},
        {"RNN", "195 hydrazine!hydrazino"},
        {"RO", "183 ol%hydroxy"},
        {"RS", "185 thiol%sulfanyl"},
        {"RN", "193 amine!amino"},
        // A single imine takes the amine text as principal group (no cation).
        {"RC(=N)C", "193 amine!amino"},
        {"ROC", "0 %oxy"},
        {"RSC", "0 \\x01%$-\\xFCsulfanyl"},
        {"RF", "0 %fluoro"},
        {"RCl", "0 %chloro"},
        {"RBr", "0 %bromo"},
        {"RI", "0 %iodo"},
        {"R[SiH3]", "199 silane%"},
        {"RP", "199 phosphane%"},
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
