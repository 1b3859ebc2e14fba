// The naming driver's own checks, its exit texts and the final check.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lexorin/analysis/components.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/interface/driver.h"
#include "lexorin/interface/messages.h"
#include "lexorin/model/markers.h"
#include "naming_call.h"

using lexorin_test::Name;
using lexorin_test::TempDictDir;

namespace {

// The molfile reader's answer to a text that is no molfile: the call got past
// the entry checks.
const std::string kNotMolfile =
    "ERR-314 = You have specified MOLFILE as input format, but it is not a valid MOLFILE structure";
// The ROSDAL reader's answer to a text that is no ROSDAL record.
const std::string kNotRosdal = "ERR-312 = You have specified ROSDAL as input format, but it is not a valid ROSDAL structure";
// A three-atom V2000 molfile of ethanol (C, C, O joined by two single bonds, hydrogens left
// implicit), so the test that checks for leftover state can run both a call that stops early and
// one that reaches a name.
const char* const kEthanol =
    "ethanol\n\n\n  3  2  0  0  0  0  0  0  0  0999 V2000\n"
    "   -1.2990   -0.2500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    0.0000    0.5000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.2990   -0.2500    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "  1  2  1  0\n  2  3  1  0\nM  END\n";

// One entry-check case: result and name are the expected code and text, and every case also
// expects the CAS text to equal the name, with empty locants and notes.
struct DriverCase {
    const char* label;
    const char* structure;  // nullptr: NIL
    const char* format;     // nullptr: NIL
    bool useDict;           // false: a directory without the dictionary
    int result;
    std::string name;
};

// The cases fix the order of the checks: a NIL structure is reported even when the dictionary is
// missing, and a missing dictionary is reported before the format word is read, even when that
// word is NIL or unknown. The word is matched regardless of case ("molfile", "Rosdal" reach their
// readers) but otherwise exactly, so "", "SDF" and "MOLFILE " all give ERR-311.
TEST(Driver, EntryChecksInTheirOrder) {
    TempDictDir dict;
    const std::string err311 =
        "ERR-311 = You have specified unknown input structure format. Currently only MOLFILE and ROSDAL supported";
    const DriverCase cases[] = {
        {"NIL structure", nullptr, "MOLFILE", true, 1, "ERR-315 = Pointer to the input structure is NIL"},
        {"NIL structure before missing dictionary", nullptr, "MOLFILE", false, 1,
         "ERR-315 = Pointer to the input structure is NIL"},
        {"missing dictionary before the format word", "x", nullptr, false, 1,
         "ERR-310 = I cannot find/open your dictionary file RQDIX**.VKT."},
        {"missing dictionary, unknown format", "x", "SDF", false, 1,
         "ERR-310 = I cannot find/open your dictionary file RQDIX**.VKT."},
        {"NIL format", "x", nullptr, true, 1, "ERR-316 = Pointer to the structure format string is NIL"},
        {"empty format", "x", "", true, 1, err311},
        {"SDF", "x", "SDF", true, 1, err311},
        {"format with trailing blank", "x", "MOLFILE ", true, 1, err311},
        {"lower-case molfile reaches the reader", "x", "molfile", true, 1, kNotMolfile},
        {"mixed-case Rosdal reaches the reader", "x", "Rosdal", true, 1, kNotRosdal},
    };
    for (const DriverCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The missing dictionary is made by pointing at a subdirectory inside the temporary
        // dictionary directory.
        std::string dir = c.useDict ? dict.str() : dict.str() + "/nothing-here";
        bool guards = false;
        // Name reports through the fourth argument, and every case expects it to come back true.
        auto r = Name(c.structure, c.format, dir.c_str(), &guards);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.cas, r.name);
        EXPECT_EQ(r.locants, "");
        EXPECT_EQ(r.notes, "");
        EXPECT_TRUE(guards);
    }
}

// 32692 bytes are still handed to the molfile reader, which rejects the run of 'x' with ERR-314,
// while 32693 bytes are refused with ERR-337 before any reading, so the limit falls between those
// two lengths.
TEST(Driver, InputLengthLimit) {
    TempDictDir dict;
    std::string longest(32692, 'x'), tooLong(32693, 'x');
    EXPECT_EQ(Name(longest.c_str(), "MOLFILE", dict.str().c_str()).name, kNotMolfile);
    EXPECT_EQ(Name(tooLong.c_str(), "MOLFILE", dict.str().c_str()).name,
              "ERR-337 = The input structure for Lexorin conversion is too long (over 32.7kB)");
}

TEST(Driver, DictionaryDirectoryForms) {
    TempDictDir dict;
    // A trailing slash on the directory still finds the dictionary.
    EXPECT_EQ(Name("x", "MOLFILE", (dict.str() + "/").c_str()).name, kNotMolfile);
    // A directory name longer than any path is refused, not cut to another path.
    std::string huge(5000, 'd');
    EXPECT_EQ(Name("x", "MOLFILE", huge.c_str()).name.substr(0, 7), "ERR-310");

    // NIL and "" mean the current directory.
    auto here = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is switched back right after the
    // three calls and the results are checked only then.
    std::filesystem::current_path(dict.dir);
    auto nil = Name("x", "MOLFILE", nullptr);
    auto empty = Name("x", "MOLFILE", "");
    // From the parent directory a NIL argument finds no dictionary, which shows that NIL is
    // resolved against the current directory and not a fixed place.
    std::filesystem::current_path(dict.dir.parent_path());
    auto elsewhere = Name("x", "MOLFILE", nullptr);
    std::filesystem::current_path(here);
    EXPECT_EQ(nil.name, kNotMolfile);
    EXPECT_EQ(empty.name, kNotMolfile);
    EXPECT_EQ(elsewhere.name.substr(0, 7), "ERR-310");
}

// The texts handed to FinalCheck, the incoming result code, and what each buffer must hold after
// the check.
struct FinalCase {
    const char* name;
    const char* cas;
    int result;
    const char* outName;
    const char* outCas;
};

// Shown rules: an empty name gives ERR-990, and the CAS text is then replaced by ERR-996;
// underscore, tilde, caret, backquote, DEL, bytes above 127 and tab make a text invalid, while #,
// !, %, &, $, braces and bars pass. A lost prefix shows as a hyphen at the start, at the end,
// before another hyphen, a blank, ")" or ";", or after "(".
TEST(Driver, FinalCheckOfReturnedTexts) {
    const char* e990 = "ERR-990 = fatal: Quilvaran empty name delivered by Lexorin";
    const char* e991 = "ERR-991 = fatal: Quilvaran name delivered by Lexorin contains invalid character(s)";
    const char* e993 = "ERR-993 = fatal: CAS empty name delivered by Lexorin";
    const char* e994 = "ERR-994 = fatal: CAS name delivered by Lexorin contains invalid character(s)";
    const char* e996 = "ERR-996 = fatal: CAS name not delivered by Lexorin due to problems with Quilvaran name";
    const char* e992 = "ERR-992 = fatal: Quilvaran name delivered by Lexorin contains an empty prefix";
    const char* e995 = "ERR-995 = fatal: CAS name delivered by Lexorin contains an empty prefix";
    const FinalCase cases[] = {
        {"ethanol", "Ethanol", 0, "ethanol", "Ethanol"},
        {"#N!,#N!-dimethyl%2&$a", "x{y}|z", 0, "#N!,#N!-dimethyl%2&$a", "x{y}|z"},
        {"", "ethanol", 0, e990, e996},
        {"a_b", "ethanol", 0, e991, e996},
        {"a~b", "ethanol", 0, e991, e996},
        {"a^b", "ethanol", 0, e991, e996},
        {"a`b", "ethanol", 0, e991, e996},
        {"a\x7f", "ethanol", 0, e991, e996},
        {"a\xfc", "ethanol", 0, e991, e996},
        {"a\tb", "ethanol", 0, e991, e996},
        {"ethanol", "", 0, "ethanol", e993},
        {"ethanol", "eth~anol", 0, "ethanol", e994},
        // A hyphen that joins nothing is a lost prefix: the name is refused.
        {"3--Tetrahydro-thiophenium", "3--Tetrahydro-thiophenium", 0, e992, e996},
        {"Ethyl-", "Ethane", 0, e992, e996},
        {"Ethyl- ester", "Ethane", 0, e992, e996},
        {"4-(-methyl)-benzoic acid", "Ethane", 0, e992, e996},
        {"4-(3-)-benzoic acid", "Ethane", 0, e992, e996},
        {"-Methyl-benzene", "Toluene", 0, e992, e996},
        {"Toluene", "-Methyl-benzene", 0, "Toluene", e995},
        {"Pyridine; hydrochloride", "3-; hydrochloride", 0, "Pyridine; hydrochloride", e995},
        {"Ethanol", "2,3--Dimethyl-butane", 0, "Ethanol", e995},
        {"4-(1-Chloro-ethyl)-benzoic acid", "(E)-But-2-ene", 0, "4-(1-Chloro-ethyl)-benzoic acid", "(E)-But-2-ene"},
        // An error text is not read for prefixes.
        {"ERR-229 = x--y", "ERR-229 = x--y", 1, "ERR-229 = x--y", "ERR-229 = x--y"},
        {"ERR-315 = Pointer to the input structure is NIL", "ERR-315 = Pointer to the input structure is NIL", 1,
         "ERR-315 = Pointer to the input structure is NIL", "ERR-315 = Pointer to the input structure is NIL"},
    };
    for (const FinalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // FinalCheck writes its replacement texts into these buffers in place.
        char name[511], cas[511];
        std::strcpy(name, c.name);
        std::strcpy(cas, c.cas);
        int expected = c.result;
        // The expected code is 2 when the name was replaced, otherwise 3 when only the CAS text
        // was replaced, otherwise the incoming code; e.g. {"", "ethanol"} gives 2 and {"ethanol",
        // ""} gives 3.
        if (std::string(c.outName) != c.name) expected = 2;
        else if (std::string(c.outCas) != c.cas) expected = 3;
        EXPECT_EQ(lexorin::FinalCheck(name, cas, c.result), expected);
        EXPECT_STREQ(name, c.outName);
        EXPECT_STREQ(cas, c.outCas);
    }
}

// For each error number from 0 to 1000, the text MakeErrorMessage builds from a reset state, used
// as both name and CAS, must leave FinalCheck with code 1 and no change.
TEST(Driver, EveryErrorTextPassesTheFinalCheck) {
    for (int n = 0; n <= 1000; ++n) {
        lexorin::ResetNamingState();
        lexorin::St().ErrorNumber = n;
        char name[511], cas[511];
        lexorin::MakeErrorMessage(name);
        std::strcpy(cas, name);
        EXPECT_EQ(lexorin::FinalCheck(name, cas, 1), 1) << n;
    }
}

TEST(Driver, LocantsText) {
    using lexorin::LocantText;
    lexorin::NamingState& s = lexorin::St();
    // Entries are indexed from 1, and a single blank means no locant.
    LocantText table[lexorin::kMaxAtoms + 1];
    for (auto& e : table) e.assign(" ");
    table[1].assign("1");
    table[2].assign("+");                   // atom of a characteristic group
    using namespace lexorin::marker;
    table[3].assign("4" + Text(kLetterA));     // 4a
    table[4].assign("2" + Text(kPrime));       // 2'
    table[5].assign("/" + Text(kNoLetter));    // italic N

    s.LocantOrderCount = 0;
    // With a count of zero the text is empty, not a lone blank.
    EXPECT_EQ(lexorin::FormatLocants(table), "");

    // sizeof order is 7 because the elements are bytes. Traced: 1→"1", 2→"+" written blank,
    // 0→blank, 3→"4a", 4→"2'", 5→"N", 9→blank, with the fields joined by "_".
    const lexorin::byte order[] = {1, 2, 0, 3, 4, 5, 9};
    s.LocantOrderCount = sizeof order;
    for (std::size_t i = 0; i < sizeof order; ++i) s.LocantOrder[i + 1] = order[i];
    EXPECT_EQ(lexorin::FormatLocants(table), "1_ _ _4a_2'_N_ ");

    // Three atoms without locants in a row read blank, "_", blank, "_", blank.
    s.LocantOrderCount = 3;
    s.LocantOrder[1] = 0;
    s.LocantOrder[2] = 2;
    s.LocantOrder[3] = 9;
    EXPECT_EQ(lexorin::FormatLocants(table), " _ _ ");

    // The longest text: 125 entries of 16 characters fit the 2125-byte buffer.
    for (int i = 1; i <= 125; ++i) {
        table[i].assign("1234567890123456");
        s.LocantOrder[i] = static_cast<lexorin::byte>(i);
    }
    s.LocantOrderCount = 125;
    EXPECT_EQ(lexorin::FormatLocants(table).size() + 1, 2125u);
}

TEST(Driver, ChargeBalanceOfTwoComponents) {
    lexorin::NamingState& s = lexorin::St();
    // The cases show that a second sign of 255 balances any first sign, that 0/0, 1/2 and 2/1
    // balance, and that equal nonzero signs or one zero beside a nonzero sign do not; 7 beside 1
    // also counts as balanced.
    struct { int sign1, sign2; bool ok; } cases[] = {
        {0, 255, true}, {1, 255, true}, {0, 0, true}, {1, 2, true}, {2, 1, true},
        {1, 1, false},  {2, 2, false},  {0, 1, false}, {1, 0, false}, {7, 1, true},
    };
    for (auto c : cases) {
        s.ComponentChargeSign1 = static_cast<lexorin::byte>(c.sign1);
        s.ComponentChargeSign2 = static_cast<lexorin::byte>(c.sign2);
        EXPECT_EQ(lexorin::ChargesBalanced(), c.ok) << c.sign1 << "/" << c.sign2;
    }
}

// An ammonium partner taken as ammonia becomes the cation again only beside
// an anionic main part; the texts of other partners are left alone.
TEST(Driver, AmmoniumPartnerOfAnAnion) {
    lexorin::NamingState& s = lexorin::St();
    struct {
        int sign1;
        const char* text;
        const char* after;
        int sign2;
        bool balanced;
    } cases[] = {
        {2, "; compound with ammonia", "Ammonium; ", 1, true},
        {0, "; compound with ammonia", "; compound with ammonia", 0, true},
        {1, "; compound with ammonia", "; compound with ammonia", 0, false},
        {2, "; compound with nitric acid", "; compound with nitric acid", 0, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.text);
        s.ComponentChargeSign1 = static_cast<lexorin::byte>(c.sign1);
        // The second sign and the flag are reset on each pass because the naming state is shared
        // and KeepAmmoniumCation may set both.
        s.ComponentChargeSign2 = 0;
        s.ComponentFlagA = 0;
        s.QuilvaranComponentText.assign(c.text);
        s.CasComponentText.assign(c.text);
        lexorin::KeepAmmoniumCation();
        EXPECT_EQ(s.QuilvaranComponentText.str(), c.after);
        EXPECT_EQ(s.CasComponentText.str(), c.after);
        EXPECT_EQ(s.ComponentChargeSign2, c.sign2);
        // Only the rewrite to "Ammonium; " sets the second sign to 1 and the flag to 1, which
        // turns sign1 = 2 into a balanced pair.
        EXPECT_EQ(s.ComponentFlagA, c.sign2 == 1 ? 1 : 0);
        EXPECT_EQ(lexorin::ChargesBalanced(), c.balanced);
    }
}

// After a call, whether it failed in the name tree or ran to a name, every pointer in the naming
// state must be null and the ring, ring-system and assembly counts must sum to zero.
TEST(Driver, NothingSurvivesACall) {
    auto nothingLeft = [] {
        const lexorin::NamingState& s = lexorin::St();
        EXPECT_EQ(s.BondMatrix, nullptr);
        EXPECT_EQ(s.GroupList, nullptr);
        EXPECT_EQ(s.SkeletonList, nullptr);
        EXPECT_EQ(s.SkeletonList2, nullptr);
        EXPECT_EQ(s.SkeletonCursor, nullptr);
        EXPECT_EQ(s.RingSystemList, nullptr);
        EXPECT_EQ(s.MasterChain, nullptr);
        EXPECT_EQ(s.NameTreeRoot, nullptr);
        EXPECT_EQ(s.DictFile, nullptr);
        EXPECT_EQ(s.RingCount + s.RingSystemCount + s.AssemblyCount, 0);
    };
    // A call that stops in the name tree (the empty dictionary has no terms)
    // and one that runs the whole road to the name.
    TempDictDir dict;
    auto stopped = Name(kEthanol, "MOLFILE", dict.str().c_str());
    EXPECT_EQ(stopped.result, 1);
    EXPECT_EQ(stopped.name.rfind("ERR-", 0), 0u) << stopped.name;
    nothingLeft();
    auto named = Name(kEthanol, "MOLFILE", LEXORIN_TEST_DICT_DIR);
    EXPECT_EQ(named.result, 0);
    EXPECT_EQ(named.name, "Ethanol");
    nothingLeft();
}

}  // namespace

namespace {

// LocantCodesToText rewrites marker codes in place: digits stay, letter codes become lower-case
// letters, prime codes become apostrophes, and single symbol codes become element symbols, while
// characters such as "+" and "*" pass through unchanged.
TEST(Driver, LocantCodesBecomePlainText) {
    using namespace lexorin::marker;
    const std::string nno = Text(kAzoxyNNO) + Text(kAzoxyONN);
    const struct { std::string codes; const char* text; } cases[] = {
        {"12" + Text(kNoLetter), "12"},
        {"4" + Text(kLetterA), "4a"},
        {"8" + Text(kLetterJ), "8j"},
        {"1" + Text(kPrimeMark), "1'"},
        {"3" + Text(kPrime), "3'"},
        {"3" + Text(kPrimedA) + Text(kPrimedA + 1) + Text(kPrimedA + 2) + Text(kPrimedD), "3'a'b'c'd"},
        {"/" + Text(kNoLetter), "N"},
        {">", "N"},
        {"?", "N"},
        {"=", "O"},
        {"@", "C"},
        {"^", "S"},
        {"`", "Si"},
        {"~", "H"},
        {Text(kItalicOO), "O-O"},
        {Text(kItalicSe) + Text(kItalicTe) + Text(kItalicP), "SeTeP"},
        {nno, "NNOONN"},
        {"2+*", "2+*"},
        {nno + nno + nno, "NNOONNNNOONNNNOO"},  // cut at 16 characters
    };
    for (const auto& c : cases) {
        lexorin::LocantText t;
        t.assign(c.codes);
        lexorin::LocantCodesToText(t);
        EXPECT_EQ(t, c.text) << c.text;
    }
}

}  // namespace
