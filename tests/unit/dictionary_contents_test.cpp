// The built dictionary on real molecules: the group fragments that common
// compounds are perceived through, ring records and their numberings, and
// the component records of salts.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dict_fixture.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/markers.h"

namespace {

using namespace dict_test;
using lexorin::AtomSet;
using lexorin::Dict;
using lexorin::St;
using lexorin::marker::kCompoundText;

// Element shorthands for the molecule and pattern tables.
constexpr int H = lexorin::element::kHydrogen, C = lexorin::element::kCarbon, N = lexorin::element::kNitrogen,
              O = lexorin::element::kOxygen, F = lexorin::element::kFluorine, Na = lexorin::element::kSodium,
              P = lexorin::element::kPhosphorus, S = lexorin::element::kSulfur, Cl = lexorin::element::kChlorine;

struct BuiltDict {
    // Opens the dictionary built for the tests. A failed open leaves DictFile null, which each
    // test checks with ASSERT_NE before reading.
    BuiltDict() { St().DictFile = std::fopen(LEXORIN_TEST_DICT_DIR "/RQDIX41.VKT", "rb"); }
    ~BuiltDict() {
        // Frees the model first, then closes the file. MatchedAtoms is cleared so the next scan
        // does not start with atoms already excluded.
        lexorin::FreeNamingData();
        if (St().DictFile) std::fclose(St().DictFile);
        St().DictFile = nullptr;
        Dict().MatchedAtoms.clear();
    }
};

// Benzene ring on atoms 1..6 (Kekule), the rest given; ring atoms marked.
void WithBenzene(std::initializer_list<int> rest, std::vector<BondSpec> bonds) {
    std::vector<int> elements{6, 6, 6, 6, 6, 6};
    elements.insert(elements.end(), rest.begin(), rest.end());
    // Ring bond i joins atom i+1 to (i+1) % 6 + 1 with order 1 + i % 2. i=0 gives a single 1-2,
    // i=1 a double 2-3, and i=5 closes 6-1 as a double.
    for (int i = 0; i < 6; ++i) bonds.push_back({i + 1, (i + 1) % 6 + 1, 1 + i % 2});
    lexorin::FreeNamingData();
    lexorin::AllocateBondMatrix();
    // Substituent atoms from rest are numbered from 7 on, after the six ring carbons.
    St().AtomCount = static_cast<byte>(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        St().AtomElement[i + 1] = static_cast<byte>(elements[i]);
        St().AtomCharge[i + 1] = 0;
    }
    for (auto b : bonds) lexorin::Bond(b.a, b.b) = lexorin::Bond(b.b, b.a) = static_cast<byte>(b.order);
    // Only atoms 1 to 6 are marked as ring atoms; substituents stay outside RingAtomSet.
    St().RingAtomSet = AtomSet::of({1, 2, 3, 4, 5, 6});
}

// The group-fragment scan as group perception runs it: every record in file
// order, a ring-attached pass and a free pass, matched atoms closed to the
// records after.  Returns (code, text) of every match.
std::vector<std::pair<int, std::string>> ScanGroups() {
    auto& d = Dict();
    lexorin::NamingState& s = St();
    std::vector<std::pair<int, std::string>> found;
    std::set<int> present;
    // The query is rebuilt over every atom with query charges zeroed. Every atom already matched
    // then gets kExcludedElement as its query element, so no later record can use it.
    auto rebuild = [&]() {
        lexorin::BuildQuery(AllAtoms());
        for (int q = 1; q <= lexorin::kMaxAtoms; ++q) d.QueryCharge[q] = 0;
        for (int a = 1; a <= s.AtomCount; ++a)
            if (d.MatchedAtoms.has(static_cast<unsigned>(a))) d.QueryElement[a] = lexorin::kExcludedElement;
    };
    // The elements of non-ring atoms are collected so that a record is tried only when each of its
    // opcode 0 or 1 pattern atoms names one of them.
    for (int a = 1; a <= s.AtomCount; ++a)
        if (!s.RingAtomSet.has(static_cast<unsigned>(a))) present.insert(s.AtomElement[a]);
    // Ring atoms count as matched from the start, so rebuild hides them from every query.
    d.MatchedAtoms = s.RingAtomSet;
    d.IgnoreCharges = 0;
    rebuild();
    for (auto& p : d.Pattern) p.Charge = 0;
    // The group section must open, and the loop reads until DictPos reaches DictSectionEnd.
    EXPECT_TRUE(lexorin::DictOpenGroupSection());
    lexorin::PString<68> text;
    do {
        if (!lexorin::ReadDictRecord(text, d.DictPos)) break;
        bool elements = true;
        for (int k = 1; k <= d.PatternAtomCount; ++k)
            if (d.Pattern[k].Opcode <= 1 && !present.count(d.Pattern[k].Element)) elements = false;
        if (!elements) continue;
        int matches = 0;
        // Pass 0 runs with RingFlag 0 and pass 1 with RingFlag 1; with no ring atoms only pass 1
        // runs. MatchNext is called until it fails, and each success records one match.
        for (int pass = s.RingAtomSet.empty() ? 1 : 0; pass <= 1; ++pass) {
            d.RingFlag = static_cast<byte>(pass);
            while (lexorin::MatchNext(s.AtomCount)) {
                ++matches;
                // PString counts from 1, so text[2] is the code byte, and substr(2) drops the kind
                // and code bytes from the stored text.
                found.push_back({text[2], text.str().substr(2)});
            }
        }
        // The query is rebuilt only after a record matched, so the atoms it took are hidden from
        // the records that follow.
        if (matches) rebuild();
    } while (d.DictPos != s.DictSectionEnd);
    return found;
}

TEST(BuiltDictionary, CommonGroupsArePerceived) {
    BuiltDict dict;
    ASSERT_NE(St().DictFile, nullptr);
    using Found = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* label;
        std::function<void()> molecule;
        Found expected;
    };
    // An acid and its methyl ester both come back as the single carboxylic acid record with code
    // 1.
    const Found acid{{1, "carboxylic acid%carboxy"}};
    const Case cases[] = {
        {"ethanol", [] { SetMolecule({C, C, O}, {{1, 2, 1}, {2, 3, 1}}); }, {{183, "ol%hydroxy"}}},
        {"acetic acid", [] { SetMolecule({C, C, O, O}, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}}); }, acid},
        {"methyl acetate", [] { SetMolecule({C, C, O, O, C}, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}, {4, 5, 1}}); }, acid},
        {"lactic acid",
         [] { SetMolecule({C, C, O, C, O, O}, {{1, 2, 1}, {2, 3, 1}, {2, 4, 1}, {4, 5, 2}, {4, 6, 1}}); },
         {{1, "carboxylic acid%carboxy"}, {183, "ol%hydroxy"}}},
        {"acetamide", [] { SetMolecule({C, C, O, N}, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}}); },
         {{144, "carboxylic acid?carbamoyl"}}},
        {"formamide", [] { SetMolecule({C, O, N}, {{1, 2, 2}, {1, 3, 1}}); }, {{154, "formamide%formylamino"}}},
        {"acetaldehyde", [] { SetMolecule({C, C, O}, {{1, 2, 1}, {2, 3, 2}}); }, {{175, "carbaldehyde%formyl"}}},
        {"acetone", [] { SetMolecule({C, C, O, C}, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}}); }, {{179, "one%oxo"}}},
        {"acetonitrile", [] { SetMolecule({C, C, N}, {{1, 2, 1}, {2, 3, 3}}); }, {{172, "carbonitrile%cyano"}}},
        {"diethyl ether", [] { SetMolecule({C, C, O, C, C}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}}); },
         {{0, "%oxy"}}},
        {"urea", [] { SetMolecule({O, C, N, N}, {{1, 2, 2}, {2, 3, 1}, {2, 4, 1}}); }, {{161, "urea%ureido"}}},
        {"aniline", [] { WithBenzene({N}, {{1, 7, 1}}); }, {{193, "amine!amino"}}},
        {"N-methylaniline", [] { WithBenzene({N, C}, {{1, 7, 1}, {7, 8, 1}}); }, {{193, "amine!amino"}}},
        {"chlorobenzene", [] { WithBenzene({Cl}, {{1, 7, 1}}); }, {{0, "%chloro"}}},
        {"phenol", [] { WithBenzene({O}, {{1, 7, 1}}); }, {{183, "ol%hydroxy"}}},
        {"nitrobenzene", [] { WithBenzene({N, O, O}, {{1, 7, 1}, {7, 8, 2}, {7, 9, 2}}); }, {{0, "%nitro"}}},
        {"benzenesulfonamide", [] { WithBenzene({S, O, O, N}, {{1, 7, 1}, {7, 8, 2}, {7, 9, 2}, {7, 10, 1}}); },
         {{149, "sulfonic acid?sulfamoyl"}}},
        {"benzoyl chloride", [] { WithBenzene({C, O, Cl}, {{1, 7, 1}, {7, 8, 2}, {7, 9, 1}}); },
         {{123, "carbonyl" + lexorin::marker::Text(lexorin::marker::kAcylOyl) + "chloride#" + kCompoundText +
                    "chlorocarbonyl"}}},
        {"azobenzene fragment", [] { WithBenzene({N, N, C}, {{1, 7, 1}, {7, 8, 2}, {8, 9, 1}}); },
         {{197, "diazene!" + kCompoundText + "azo"}}},
    };
    // Each case expects exactly these (code, text) pairs in the order the scan finds them, so any
    // extra or missing match fails. Lactic acid is the only case with two records.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.molecule();
        EXPECT_EQ(ScanGroups(), c.expected);
    }
}

// The nitrogen-oxygen and oxygen-oxygen groups: each is perceived whole, so
// that no oxygen or nitrogen is left hanging on an acyclic heteroatom.
TEST(BuiltDictionary, NitrogenAndPeroxyGroupsArePerceivedWhole) {
    BuiltDict dict;
    ASSERT_NE(St().DictFile, nullptr);
    using Found = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* label;
        std::function<void()> molecule;
        Found expected;
    };
    const Case cases[] = {
        {"acetohydroxamic acid", [] { SetMolecule({C, C, O, N, O}, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}, {4, 5, 1}}); },
         {{144, "carboxylic acid=carbamoyl"}}},
        {"S-methylisothiourea", [] { SetMolecule({C, S, C, N, N}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 2}, {3, 5, 1}}); },
         {{158, "isothiourea%" + kCompoundText + "isothioureido"}}},
        {"O-methylisourea", [] { SetMolecule({C, O, C, N, N}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 2}, {3, 5, 1}}); },
         {{157, "isourea%isoureido"}}},
        {"ethyl hydroperoxide", [] { SetMolecule({C, C, O, O}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}}); },
         {{191, "hydroperoxide!hydroperoxy"}}},
        {"diethyl peroxide",
         [] { SetMolecule({C, C, O, O, C, C}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 6, 1}}); },
         {{0, "%peroxy"}}},
        {"ethyl nitrate",
         [] { SetMolecule({C, C, O, N, O, O}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 2}, {4, 6, 2}}); },
         {{0, "%" + kCompoundText + "nitrooxy"}}},
        {"ethyl nitrite", [] { SetMolecule({C, C, O, N, O}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 2}}); },
         {{0, "%" + kCompoundText + "nitrosooxy"}}},
        {"ethyl thionitrite", [] { SetMolecule({C, C, S, N, O}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 2}}); },
         {{0, "%" + kCompoundText + "nitrososulfanyl"}}},
        {"N,N-dihydroxyaniline", [] { WithBenzene({N, O, O}, {{1, 7, 1}, {7, 8, 1}, {7, 9, 1}}); },
         {{0, "%" + kCompoundText + "dihydroxyamino"}}},
        {"N-nitrosodimethylamine", [] { SetMolecule({C, N, C, N, O}, {{1, 2, 1}, {2, 3, 1}, {2, 4, 1}, {4, 5, 2}}); },
         {{0, "%nitroso"}, {193, "amine!amino"}}},
    };
    // Each case expects a single record covering the whole group, except N-nitrosodimethylamine,
    // where nitroso and amine are found as two records.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.molecule();
        EXPECT_EQ(ScanGroups(), c.expected);
    }
}

TEST(BuiltDictionary, RingRecordsNameTheirSystems) {
    BuiltDict dict;
    ASSERT_NE(St().DictFile, nullptr);
    // Naphthalene drawn in an order of its own: 4 numberings; quinoline: 1.
    struct Case {
        const char* label;
        std::vector<int> elements;
        std::vector<BondSpec> bonds;
        std::string name;
        int numberings;
    };
    const std::vector<BondSpec> bicycle{{1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 6, 1}, {6, 1, 2},
                                        {5, 7, 1}, {7, 8, 2}, {8, 9, 1}, {9, 10, 2}, {10, 6, 1}};
    const Case cases[] = {
        {"naphthalene", {C, C, C, C, C, C, C, C, C, C}, bicycle, std::string("\x01\x01") + "naphthalene", 4},
        {"quinoline", {C, C, C, C, C, C, C, C, C, N}, bicycle, std::string("\x01\x01") + "quinoline", 1},
        {"isoquinoline", {C, C, C, C, C, C, C, C, N, C}, bicycle, std::string("\x01\x01") + "isoquinoline", 1},
        {"quinoxaline", {C, C, C, C, C, C, N, C, C, N}, bicycle, std::string("\x01\x01") + "quinoxaline", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        lexorin::NamingState& s = St();
        lexorin::FreeNamingData();
        lexorin::AllocateBondMatrix();
        s.AtomCount = static_cast<byte>(c.elements.size());
        // The key starts 2, 10, 0. Each carbon adds one to byte 2 and each nitrogen one to byte 7,
        // so naphthalene looks up byte 2 = 10 with byte 7 = 0, and quinoxaline byte 2 = 8 with
        // byte 7 = 2.
        Key key = MakeKey({2, 10, 0});
        for (std::size_t i = 0; i < c.elements.size(); ++i) {
            s.AtomElement[i + 1] = static_cast<byte>(c.elements[i]);
            if (c.elements[i] == C) ++key[2];
            if (c.elements[i] == N) ++key[7];
        }
        for (auto b : c.bonds) lexorin::Bond(b.a, b.b) = lexorin::Bond(b.b, b.a) = static_cast<byte>(b.order);
        s.RingAtomSet = AllAtoms();
        // Ring system 1 is built by hand: its first set covers every atom, and the system list
        // holds one record numbered 1.
        s.RingSystemSets[1] = lexorin::NewZeroBlock64();
        s.RingSystemSets[1]->First = s.RingAtomSet;
        s.RingSystemList = s.RingSystemListHead = new lexorin::RingSystemRec;
        s.RingSystemList->SystemNumber = 1;
        // DictFindKey writes the section end into DictSectionEnd. Records are then read until one
        // matches or the section runs out.
        ASSERT_TRUE(lexorin::DictFindKey(key.data(), s.DictSectionEnd));
        lexorin::PString<200> name;
        bool named = false;
        while (!named && Dict().DictPos != s.DictSectionEnd) {
            ASSERT_TRUE(lexorin::ReadDictRecord(name, Dict().DictPos));
            lexorin::BuildQuery(AllAtoms());
            byte start = s.AtomCount;
            // A call with 1 and an empty set looks for a first fit of the record; a miss moves on
            // to the next record with a freshly built query.
            if (!lexorin::MatchRingRecord(start, 1, AtomSet{})) continue;
            named = true;
            EXPECT_EQ(name.str(), c.name);
            int count = 1;
            while (start > 0 && lexorin::MatchRingRecord(start, 0, s.RingAtomSet)) ++count;
            EXPECT_EQ(count, c.numberings);
        }
        EXPECT_TRUE(named);
    }
}

TEST(BuiltDictionary, SaltPartners) {
    BuiltDict dict;
    ASSERT_NE(St().DictFile, nullptr);
    struct Case {
        const char* label;
        std::vector<int> elements;
        std::vector<BondSpec> bonds;
        std::vector<std::pair<int, int>> charges;
        std::string text;  // without the kind and code bytes; empty: no record
    };
    // Neutral sodium matches no record. A chlorine with no charge code is named hydrochloride, and
    // with charge code 2 chloride.
    const Case cases[] = {
        {"Na+", {Na}, {}, {{1, 1}}, "Sodium"},
        {"neutral Na", {Na}, {}, {}, ""},
        {"Cl-", {Cl}, {}, {{1, 2}}, "chloride"},
        {"HCl without H", {Cl}, {}, {}, "hydrochloride"},
        {"water with H", {O, H, H}, {{1, 2, 1}, {1, 3, 1}}, {}, "hydrate"},
        {"ammonium", {N, H, H, H, H}, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}}, {{1, 1}}, "Ammonium"},
        {"nitric acid, charge-separated", {N, O, O, O}, {{1, 2, 2}, {1, 3, 1}, {1, 4, 1}}, {{1, 1}, {4, 2}},
         "nitric acid"},
        {"nitric acid, five bonds at N", {N, O, O, O}, {{1, 2, 2}, {1, 3, 2}, {1, 4, 1}}, {}, "nitric acid"},
        {"nitrate", {N, O, O, O}, {{1, 2, 2}, {1, 3, 1}, {1, 4, 1}}, {{1, 1}, {3, 2}, {4, 2}}, "nitrate"},
        {"hexafluorophosphate", {15, 9, 9, 9, 9, 9, 9},
         {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {1, 6, 1}, {1, 7, 1}}, {{1, 2}}, "hexafluorophosphate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        lexorin::NamingState& s = St();
        lexorin::FreeNamingData();
        lexorin::AllocateBondMatrix();
        s.AtomCount = static_cast<byte>(c.elements.size());
        std::set<int> present;
        for (std::size_t i = 0; i < c.elements.size(); ++i) {
            s.AtomElement[i + 1] = static_cast<byte>(c.elements[i]);
            s.AtomCharge[i + 1] = 0;
            present.insert(c.elements[i]);
        }
        for (auto b : c.bonds) lexorin::Bond(b.a, b.b) = lexorin::Bond(b.b, b.a) = static_cast<byte>(b.order);
        for (auto [a, code] : c.charges) s.AtomCharge[a] = static_cast<byte>(code);
        Key component;
        // The component records are looked up under a key of eighteen 9s.
        component.fill(9);
        ASSERT_TRUE(lexorin::DictFindKey(component.data(), s.DictSectionEnd));
        lexorin::BuildQuery(AllAtoms());
        auto& d = Dict();
        // Nothing is pre-matched, charges are compared, and RingFlag is 1 for every record tried.
        d.MatchedAtoms.clear();
        d.IgnoreCharges = 0;
        d.RingFlag = 1;
        lexorin::PString<200> name;
        std::string matched;
        while (matched.empty() && d.DictPos != s.DictSectionEnd) {
            ASSERT_TRUE(lexorin::ReadDictRecord(name, d.DictPos));
            // A record is skipped when its pattern needs more opcode 0 or 1 atoms than the
            // molecule has, or names an element absent from it. The first match ends the loop, and
            // no match leaves matched empty.
            int required = 0;
            bool elements = true;
            for (int k = 1; k <= d.PatternAtomCount; ++k)
                if (d.Pattern[k].Opcode <= 1) {
                    ++required;
                    if (!present.count(d.Pattern[k].Element)) elements = false;
                }
            if (required > s.AtomCount || !elements) continue;
            // MatchNext runs over the query's atom count. Only the text after the kind and code
            // bytes is kept for the comparison.
            if (lexorin::MatchNext(d.QueryAtomCount)) matched = name.str().substr(2);
        }
        EXPECT_EQ(matched, c.text);
    }
}

}  // namespace
