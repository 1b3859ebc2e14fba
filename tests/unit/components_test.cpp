// Names of two components, capitalisation and the locant output text.
#include <gtest/gtest.h>

#include <string>

#include "lexorin/assembly/assembly.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/markers.h"

namespace {

using namespace lexorin;

struct ComponentFixture : ::testing::Test {
    // Resets the shared St() fields these tests read, so each starts with no error, no abort and
    // both component flags clear. JoinLimits calls SetUp again between its checks for the same
    // reason.
    void SetUp() override {
        auto& s = St();
        s.ErrorNumber = kErrNone;
        s.AbortFlag = 0;
        s.ComponentFlagA = 0;
        s.ComponentFlagB = 0;
    }
    static std::string Capitalized(const std::string& text) {
        // comp and saved stay empty here, so only the name text itself is capitalised.
        Name255 name, comp, saved;
        name.assign(text);
        CapitalizeName(name, comp, saved);
        return name.str();
    }
};

TEST_F(ComponentFixture, CapitalizeFirstUnprotectedLetter) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"#o!-xylene", "#o!-Xylene"},
        {"1#H!-indole", "1#H!-Indole"},
        {"1Hindole", "1Hindole"},
        {"4-chlorophenol", "4-Chlorophenol"},
        {"$b-carboline", "$b-Carboline"},
        {"2'a-methyl", "2'a-Methyl"},
        {"GENERIC INORGANIC CATION; ", "GENERIC INORGANIC CATION; "},
        {"1-`-ethanol", "1-Si-Ethanol"},
        {"", ""},
    };
    // Letters between "#" and "!", a letter after "$" and a letter after a locant prime stay lower
    // case, so the capital falls on the following word. A backtick is spelt out as "Si", and text
    // whose first letter is already a capital, as in 1Hindole or the generic cation text, is left
    // alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Capitalized(c.in), c.out);
    }
}

TEST_F(ComponentFixture, CapitalizeSpellsSiliconInTheComponentText) {
    Name255 name("ethanol"), comp("; compound with `-methyl"), saved;
    // The backtick shorthand is spelt out in the component text as well, while only the name gets
    // a capital.
    CapitalizeName(name, comp, saved);
    EXPECT_EQ(name, "Ethanol");
    EXPECT_EQ(comp, "; compound with Si-methyl");
}

TEST_F(ComponentFixture, CapitalizeWithFlagAPutsTheComponentFirst) {
    St().ComponentFlagA = 1;
    Name255 name("acetate"), comp("sodium; "), saved;
    // With ComponentFlagA set the component text comes first. Name and comp trade places, the new
    // name is capitalised, and saved keeps the component text as it was before capitalising.
    CapitalizeName(name, comp, saved);
    EXPECT_EQ(name, "Sodium; ");
    EXPECT_EQ(comp, "acetate");
    EXPECT_EQ(saved, "sodium; ");
    // The cation texts of the component records begin with their capital.
    St().ComponentFlagA = 1;
    // The flag is set again ahead of the second call. A component text that already begins with a
    // capital is swapped in the same way.
    Name255 acetate("acetate"), sodium("Sodium; "), before;
    CapitalizeName(acetate, sodium, before);
    EXPECT_EQ(acetate, "Sodium; ");
    EXPECT_EQ(sodium, "acetate");
}

TEST_F(ComponentFixture, JoinWithoutFlagsIsACompound) {
    Name255 name("acetic acid"), comp, saved("ethyl-amine");
    // With neither flag set, the saved name becomes the name, and the old name goes into comp
    // behind "; compound with ". Capitalising afterwards touches only the first letter of the
    // joined text.
    JoinComponentNames(name, comp, saved);
    EXPECT_EQ(name, "ethyl-amine");
    EXPECT_EQ(comp, "; compound with acetic acid");
    CapitalizeName(name, comp, saved);
    EXPECT_EQ(name.str() + comp.str(), "Ethyl-amine; compound with acetic acid");
}

TEST_F(ComponentFixture, JoinPutsTheGenericNeutralComponentLast) {
    Name255 name("ethanol"), comp, saved("GENERIC INORGANIC NEUTRAL COMPONENT");
    // The generic neutral component is kept behind the separator, and the organic name stays in
    // front.
    JoinComponentNames(name, comp, saved);
    EXPECT_EQ(name, "ethanol");
    EXPECT_EQ(comp, "; compound with GENERIC INORGANIC NEUTRAL COMPONENT");
}

TEST_F(ComponentFixture, JoinOfASaltAndTheFlagSwap) {
    St().ComponentFlagA = 1;
    Name255 name("acetate"), comp, saved("ethylammonium");
    // Under ComponentFlagA the saved cation text leads with "; " appended, and the old name
    // becomes the component. The flag then passes to ComponentFlagB.
    JoinComponentNames(name, comp, saved);
    EXPECT_EQ(name, "ethylammonium; ");
    EXPECT_EQ(comp, "acetate");
    EXPECT_EQ(St().ComponentFlagA, 0);
    EXPECT_EQ(St().ComponentFlagB, 1);

    Name255 n2("acetate"), c2, s2("ethylammonium");
    JoinComponentNames(n2, c2, s2);  // flag B now: the separator goes behind the component
    EXPECT_EQ(n2, "ethylammonium");
    EXPECT_EQ(c2, "acetate; ");
    // The second join under ComponentFlagB sets ComponentFlagA again, so successive joins
    // alternate between the two forms.
    EXPECT_EQ(St().ComponentFlagA, 1);
}

TEST_F(ComponentFixture, JoinKeepsGenericSeparatorsAsTheyAre) {
    St().ComponentFlagA = 1;
    Name255 name("acetate"), comp, saved("GENERIC INORGANIC CATION; ");
    // A generic text that already ends in "; " is used as it stands, with no second separator
    // added.
    JoinComponentNames(name, comp, saved);
    EXPECT_EQ(name, "GENERIC INORGANIC CATION; ");
}

TEST_F(ComponentFixture, JoinLimits) {
    Name255 name, comp, saved("x");
    name.assign(std::string(240, 'a'));
    // A 240-character name joined behind "; compound with " raises ErrorNumber 229.
    JoinComponentNames(name, comp, saved);
    EXPECT_EQ(St().ErrorNumber, 229);

    SetUp();
    Name255 n2("ok"), c2, s2;
    s2.assign(std::string(254, 'b'));
    // A 254-character saved name moved into the name also raises 229, even though the old name is
    // only two characters.
    JoinComponentNames(n2, c2, s2);
    EXPECT_EQ(St().ErrorNumber, 229);

    SetUp();
    Name255 n3, c3, s3("x");
    n3.assign(std::string(239, 'a'));
    JoinComponentNames(n3, c3, s3);
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(c3.size(), 254u);  // "; compound with " + 239 characters, cut at 254
}

void FakeRemove(const AtomSet& atoms) {
    // Keeps atoms outside the set, renumbered from 1 (hydrogens are not used here).
    auto& s = St();
    // Only AtomValence is copied down for the kept atoms, and AtomCount shrinks; elements, bonds
    // and the other arrays are left untouched.
    int next = 0;
    for (int a = 1; a <= s.AtomCount; ++a)
        if (!atoms.has(a)) s.AtomValence[++next] = s.AtomValence[a];
    s.AtomCount = static_cast<byte>(next);
}

TEST_F(ComponentFixture, PrepareSecondComponentRestoresTheModel) {
    // The services table is copied so that the RemoveAtoms hook can point at FakeRemove. The
    // assignment at the end puts the saved hooks back.
    AssemblyServices saved = Services();
    Services().RemoveAtoms = &FakeRemove;
    auto& s = St();
    s.ComponentMode = 1;
    s.ComponentFlagB = 1;
    s.QuilvaranName.assign("sodium");
    s.CasName.assign("sodium cas");
    // Atoms 1-2 (C=O) are the first component; 3 is a charged atom.
    for (int a = 1; a <= 3; ++a) {
        s.FullAtomElement[a] = static_cast<byte>(a == 2 ? element::kOxygen : element::kCarbon);
        s.FullAtomValence[a] = static_cast<byte>(a == 3 ? 2 : 0);
    }
    for (auto& row : s.FullNeighbours)
        for (byte& n : row) n = 0;
    s.FullNeighbours[1][1] = 2;
    // Listing atom 2 twice among atom 1's neighbours stands for the double bond that the rebuilt
    // matrix must show as order 2.
    s.FullNeighbours[1][2] = 2;  // a double bond is listed twice
    s.FullNeighbours[2][1] = 1;
    s.FullNeighbours[2][2] = 1;
    s.QuilvaranComponentText.clear();
    for (byte b : {byte{3}, byte{1}, byte{2}}) s.QuilvaranComponentText.push_back(b);

    // The model is rebuilt from the Full tables with the first component, atoms 1 and 2, passed to
    // the RemoveAtoms hook. The names are saved, the cation centre is reset, and the component
    // mode and flags move on.
    PrepareSecondComponent();
    EXPECT_EQ(s.SavedQuilvaranName, "sodium");
    EXPECT_EQ(s.SavedCasName, "sodium cas");
    EXPECT_TRUE(s.LinkAtomsPrevious == AtomSet::of({1, 2}));
    EXPECT_EQ(Bond(1, 2), 2);
    // FakeRemove drops atoms 1 and 2 from three, leaving one atom. It does not clear bonds, so
    // Bond(1, 2) above still reads the rebuilt double bond.
    EXPECT_EQ(s.AtomCount, 1);
    EXPECT_EQ(s.CationCentre, lexorin::kCationCentreUnchosen);
    EXPECT_EQ(s.ComponentMode, 0);
    EXPECT_EQ(s.ComponentFlagA, 1);
    EXPECT_EQ(s.ComponentFlagB, 0);
    // AtomElement[2] still holds the oxygen loaded from FullAtomElement, because FakeRemove moves
    // only valences.
    EXPECT_EQ(s.AtomElement[2], 8);
    Services() = saved;
    FreeNamingData();
}

TEST(LocantText, CodesBecomePlainCharacters) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"2" + marker::Text(marker::kLetterA), "2a"},
        {"4" + marker::Text(marker::kPrimedA), "4'a"},
        {marker::Text(marker::kItalicN) + marker::Text(marker::kPrime), "N'"},
        {"3" + marker::Text(marker::kPrimeMark), "3'"},  // the prime mark of a substitute locant
        {"1" + marker::Text(marker::kNoLetter), "1"},
        {"=,^,@,`,~,*", "O,S,C,Si,H,*"},
        {marker::Text(marker::kItalicOO) + marker::Text(marker::kItalicSe) + marker::Text(marker::kItalicTe) + marker::Text(marker::kItalicP) + marker::Text(marker::kAzoxyNNO) + marker::Text(marker::kAzoxyONN),
         "O-OSeTePNNOONN"},
        {"", ""},
        {std::string(15, '1') + marker::Text(marker::kItalicOO), std::string(15, '1') + "O"},
    };
    // Letter, prime and italic element markers become plain text. The shorthands "=", "^", "@",
    // "`" and "~" become O, S, C, Si and H, "*" is kept, and kNoLetter vanishes. The last case
    // checks that a marker after fifteen digits still converts.
    for (const auto& c : cases) {
        LocantText t;
        t.assign(c.in);
        LocantCodesToText(t);
        EXPECT_EQ(t.str(), c.out);
    }
}

}  // namespace
