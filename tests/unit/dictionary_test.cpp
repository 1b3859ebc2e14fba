// The dictionary readers and the pattern matcher, on hand-built files and
// small molecules.
#include <gtest/gtest.h>

#include <random>

#include "dict_fixture.h"
#include "lexorin/model/elements.h"

namespace {

using namespace dict_test;
using lexorin::AtomSet;
using lexorin::Dict;
using lexorin::PString;
using lexorin::St;

// Element shorthands for the molecule and pattern tables.
constexpr int H = lexorin::element::kHydrogen, C = lexorin::element::kCarbon, N = lexorin::element::kNitrogen,
              O = lexorin::element::kOxygen, F = lexorin::element::kFluorine, Na = lexorin::element::kSodium,
              P = lexorin::element::kPhosphorus, S = lexorin::element::kSulfur, Cl = lexorin::element::kChlorine;
constexpr byte kAttach = lexorin::kElementAttachment;
// The record kinds of group fragments without and with charges.
constexpr int kGroupKind = lexorin::kKindGroupNoCharges, kChargedKind = lexorin::kKindWithCharges;

struct DictTest : ::testing::Test {
    void TearDown() override {
        lexorin::FreeNamingData();
        Dict().IgnoreCharges = 0;
        Dict().RingFlag = 0;
        Dict().MatchedAtoms.clear();
    }
};

std::string Text(const PString<200>& p) { return p.str(); }

// The kind and code bytes of a record name.
std::string K(int kind, int code) { return std::string{static_cast<char>(kind), static_cast<char>(code)}; }

Record Named(const std::string& name, std::vector<Step> steps = {Step{0, 0, 0, C}}) {
    return Record{std::move(steps), name};
}

// Reads every record of the section in front of the reader.
std::vector<std::string> ReadSection() {
    std::vector<std::string> names;
    PString<200> name;
    int guard = 0;
    while (Dict().DictPos != St().DictSectionEnd && ++guard < 10000) {
        if (!lexorin::ReadDictRecord(name, Dict().DictPos)) break;
        names.push_back(Text(name));
    }
    EXPECT_LT(guard, 10000);
    return names;
}

TEST_F(DictTest, FindKeyPositionsAtEverySection) {
    const std::string fd(1, static_cast<char>(kGroupKind));
    Bytes file = BuildFile({Named(fd + "\x01g1%a"), Named(fd + "\x02g2%b")},
                           {Section{MakeKey({2, 10, 10}), {Named("\x01\x01naphthalene")}},
                            Section{MakeKey({2, 9, 8, 0, 0, 0, 0, 1}), {Named("\x01\x01indole"), Named("\x01\x01isoindole")}},
                            Section{MakeKey({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}),
                                    {Named(K(kChargedKind, 30) + "Sodium")}}});
    OpenDict dict(file);
    const std::int32_t indexEnd = 4 + 22 * 3;

    ASSERT_TRUE(lexorin::DictOpenGroupSection());
    EXPECT_EQ(Dict().DictPos, indexEnd);
    EXPECT_EQ(ReadSection(), (std::vector<std::string>{fd + "\x01g1%a", fd + "\x02g2%b"}));

    std::int32_t& end = St().DictSectionEnd;
    ASSERT_TRUE(lexorin::DictFindKey(MakeKey({2, 9, 8, 0, 0, 0, 0, 1}).data(), end));
    EXPECT_EQ(ReadSection(), (std::vector<std::string>{"\x01\x01indole", "\x01\x01isoindole"}));

    // The last entry's section runs to the end of the file.
    Key component;
    component.fill(9);
    ASSERT_TRUE(lexorin::DictFindKey(component.data(), end));
    EXPECT_EQ(end, static_cast<std::int32_t>(file.size()));
    EXPECT_EQ(ReadSection(), (std::vector<std::string>{K(kChargedKind, 30) + "Sodium"}));

    // Absent: false after all entries, section end and position at the index end.
    EXPECT_FALSE(lexorin::DictFindKey(MakeKey({2, 10, 9}).data(), end));
    EXPECT_EQ(end, indexEnd);
    EXPECT_EQ(Dict().DictPos, indexEnd);

    // Look-ups interleave: each restarts from the index.
    ASSERT_TRUE(lexorin::DictFindKey(MakeKey({2, 10, 10}).data(), end));
    EXPECT_EQ(ReadSection(), (std::vector<std::string>{"\x01\x01naphthalene"}));
}

TEST_F(DictTest, RecordFieldsLocantsAndStaleCharges) {
    Step a{0, 0, 0, O, {}, 1, 1, 0, 6};
    Step b{8, 1, 1, kAttach};
    Step c{1, 2, 2, C, {1}, 2, 3, 1, 14};
    a.locantNumber = 4;
    a.locantLetter = 'a';
    a.charge = 2;
    b.charge = 11;
    Record ring{{a, b, c}, K(1, 1) + "chromene_1-benzopyran"};
    Record plain{{a, b, c}, K(kGroupKind, 1) + "x%y"};
    Record charged{{a, b, c}, K(kChargedKind, 1) + "x%y"};
    Bytes file = BuildFile({ring, plain, charged, plain}, {Section{MakeKey({1}), {Named("\x01\x01z")}}});
    OpenDict dict(file);
    ASSERT_TRUE(lexorin::DictOpenGroupSection());
    PString<200> name;
    auto& d = Dict();

    ASSERT_TRUE(lexorin::ReadDictRecord(name, d.DictPos));
    EXPECT_EQ(Text(name), K(1, 1) + "chromene_1-benzopyran");  // split later by the ring namer
    ASSERT_EQ(d.PatternAtomCount, 3);
    const lexorin::PatternAtom& s3 = d.Pattern[3];
    EXPECT_EQ(s3.Opcode, 1);
    EXPECT_EQ(s3.Link, 2);
    EXPECT_EQ(s3.Back, 2);
    EXPECT_EQ(s3.Element, C);
    ASSERT_EQ(s3.ClosureCount, 1);
    EXPECT_EQ(s3.Closures[1], 1);
    EXPECT_EQ(s3.MinConnections, 2);
    EXPECT_EQ(s3.MaxConnections, 3);
    EXPECT_EQ(s3.Unsaturation, 1);
    EXPECT_EQ(s3.NeighbourSum, 14);
    EXPECT_EQ(d.Pattern[1].LocantNumber, 4);
    EXPECT_EQ(d.Pattern[1].LocantLetter, 'a');
    EXPECT_EQ(d.Pattern[4].Opcode, lexorin::kOpcodeEnd);
    EXPECT_EQ(d.Pattern[1].Charge, 0);

    ASSERT_TRUE(lexorin::ReadDictRecord(name, d.DictPos));  // 0xFD: no locants, no charges read
    EXPECT_EQ(d.Pattern[1].LocantNumber, 4);
    EXPECT_EQ(d.Pattern[1].Charge, 0);
    ASSERT_TRUE(lexorin::ReadDictRecord(name, d.DictPos));  // 0xFE: charges
    EXPECT_EQ(d.Pattern[1].Charge, 2);
    EXPECT_EQ(d.Pattern[2].Charge, 11);
    ASSERT_TRUE(lexorin::ReadDictRecord(name, d.DictPos));  // 0xFD again: the charges stay
    EXPECT_EQ(d.Pattern[1].Charge, 2);
    EXPECT_EQ(d.Pattern[2].Charge, 11);
    EXPECT_EQ(d.DictPos, St().DictSectionEnd);
}

TEST_F(DictTest, PaddedBodiesAndLongNames) {
    Record padded = Named(K(kGroupKind, 5) + "p%q");
    padded.padding = 17;
    std::string longName = "\x01\x01" + std::string(250, 'n');
    Bytes file = BuildFile({padded, Named(longName), Named(K(kGroupKind, 6) + "last%")},
                           {Section{MakeKey({1}), {Named("\x01\x01z")}}});
    OpenDict dict(file);
    ASSERT_TRUE(lexorin::DictOpenGroupSection());
    std::vector<std::string> names = ReadSection();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], K(kGroupKind, 5) + "p%q");
    EXPECT_EQ(names[1], longName.substr(0, 200));  // the rest is dropped, the next record still found
    EXPECT_EQ(names[2], K(kGroupKind, 6) + "last%");
}

// Every malformed record ends the scan at the section end without touching
// the tables; nothing reads past the file.
TEST_F(DictTest, MalformedRecordsEndTheScan) {
    Record good{{Step{0, 0, 0, O, {}, 1, 1}, Step{8, 1, 1, kAttach}}, K(kGroupKind, 183) + "ol%hydroxy"};
    Bytes goodBytes = Encode(good);
    struct Case {
        const char* label;
        Bytes record;
        bool last = false;  // nothing follows it in the file
    };
    Bytes tooManySteps{0, 3, 0, 126, 0};
    Bytes tooLong{0x05, 0x79};  // N = 1401
    tooLong.resize(2 + 1401, 0);
    Bytes tooManyPartners{0, 20, 0, 1, 0, 0, 0, 0, 8, 12};
    tooManyPartners.resize(22, 1);
    Bytes nameOverrun = goodBytes;
    nameOverrun[2 + 2 + 20] = 60;  // the name length byte claims more than the body holds
    Bytes noLocants = Encode(Record{{Step{0, 0, 0, C}}, "\x01\x01x"});
    noLocants[1] -= 2;              // N without the locant pair
    noLocants.resize(noLocants.size() - 2);
    Bytes emptyName{0, 3, 0, 0, 0};
    const Case cases[] = {
        {"n over 125", tooManySteps},
        {"N over 1400", tooLong},
        {"m over 11", tooManyPartners},
        {"name past the body", nameOverrun},
        {"locants missing", noLocants},
        {"empty name", emptyName},
        {"body cut by the file end", Bytes(goodBytes.begin(), goodBytes.end() - 3), true},
        {"length cut by the file end", Bytes{0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Bytes file(26, 0);
        PutLE(file, 0, 26);
        file.insert(file.end(), goodBytes.begin(), goodBytes.end());
        file.insert(file.end(), c.record.begin(), c.record.end());
        if (!c.last) file.insert(file.end(), goodBytes.begin(), goodBytes.end());
        PutLE(file, 4, static_cast<std::uint32_t>(file.size()));  // entry 0: an empty last section
        OpenDict dict(file);
        ASSERT_TRUE(lexorin::DictOpenGroupSection());
        PString<200> name;
        ASSERT_TRUE(lexorin::ReadDictRecord(name, Dict().DictPos));
        lexorin::PatternAtom before = Dict().Pattern[1];
        EXPECT_FALSE(lexorin::ReadDictRecord(name, Dict().DictPos));
        EXPECT_EQ(Dict().DictPos, St().DictSectionEnd);
        EXPECT_EQ(Text(name), K(kGroupKind, 183) + "ol%hydroxy");
        EXPECT_EQ(Dict().PatternAtomCount, 2);
        EXPECT_EQ(Dict().Pattern[1].Element, before.Element);
        EXPECT_EQ(Dict().Pattern[3].Opcode, lexorin::kOpcodeEnd);
    }
}

TEST_F(DictTest, MalformedIndexes) {
    Key key = MakeKey({2, 10, 10});
    Bytes good = BuildFile({Named(K(kGroupKind, 1) + "g%")}, {Section{key, {Named("\x01\x01n")}}});
    struct Case {
        const char* label;
        Bytes file;
        bool found;
    };
    Bytes beyond = good;
    PutLE(beyond, 0, 5000);                 // index end past the file
    Bytes entryOutside = good;
    PutLE(entryOutside, 4, 99999);          // section offset past the file
    Bytes entryInIndex = good;
    PutLE(entryInIndex, 4, 2);              // section offset inside the index
    Bytes partial = good;
    PutLE(partial, 0, 4 + 21);              // no whole entry
    const Case cases[] = {
        {"empty file", Bytes{}, false},
        {"three bytes", Bytes{1, 2, 3}, false},
        {"index end past the file", beyond, false},
        {"entry outside the file", entryOutside, false},
        {"entry inside the index", entryInIndex, false},
        {"partial entry", partial, false},
        {"good", good, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenDict dict(c.file);
        std::int32_t end = -1;
        EXPECT_EQ(lexorin::DictFindKey(key.data(), end), c.found);
        EXPECT_EQ(Dict().DictPos, c.found ? Dict().DictEntryOffset : end);
        St().DictSectionEnd = end;
        ReadSection();  // terminates whatever the index said
    }
}

// Random damage to a valid file: the readers always end and stay in bounds
// (the sanitizer build checks the latter).
TEST_F(DictTest, DamagedFilesAreReadSafely) {
    Record group{{Step{0, 0, 0, O, {}, 1, 1}, Step{8, 1, 1, kAttach}}, K(kGroupKind, 183) + "ol%hydroxy"};
    Record ring{{Step{0, 0, 0, C, {}, 2, 4}, Step{0, 1, 1, C, {}, 2, 4}, Step{0, 2, 2, C, {1}, 2, 4}},
                "\x01\x01tri"};
    Key component;
    component.fill(9);
    Bytes good = BuildFile({group, group}, {Section{MakeKey({2, 3, 3}), {ring, ring}}, Section{component, {group}}});
    std::mt19937 rng(12345);
    for (int round = 0; round < 400; ++round) {
        Bytes file = good;
        int hits = 1 + static_cast<int>(rng() % 4);
        for (int h = 0; h < hits; ++h) file[rng() % file.size()] = static_cast<byte>(rng());
        if (round % 5 == 0) file.resize(rng() % file.size());
        OpenDict dict(file);
        if (lexorin::DictOpenGroupSection()) ReadSection();
        std::int32_t end = 0;
        if (lexorin::DictFindKey(MakeKey({2, 3, 3}).data(), end)) {
            St().DictSectionEnd = end;
            ReadSection();
        }
        if (lexorin::DictFindKey(component.data(), end)) {
            St().DictSectionEnd = end;
            ReadSection();
        }
    }
}

// ---- the matcher on group and component fragments

Record Hydroxy() {
    return Record{{Step{0, 0, 0, O, {}, 1, 1}, Step{8, 1, 1, kAttach}}, K(kGroupKind, 183) + "ol%hydroxy"};
}

// O=C(-O-link?)-attach? with the carbon's maximum as given.
Record CarboxylicAcid(byte carbonMax) {
    return Record{{Step{0, 0, 0, O, {}, 1, 1, 1},
                   Step{0, 1, 1, C, {}, 2, carbonMax, 1},
                   Step{0, 2, 2, O, {}, 1, 2, 0},
                   Step{9, 2, 3, kAttach},
                   Step{9, 3, 4, 0}},
                  K(kGroupKind, 1) + "carboxylic acid%carboxy"};
}

std::vector<int> Mapping() {
    std::vector<int> m;
    for (int s = 1; s <= Dict().PatternAtomCount; ++s) m.push_back(Dict().MatchedQueryAtom[s]);
    return m;
}

TEST_F(DictTest, GroupMatchesDisjointAndShared) {
    ASSERT_TRUE(LoadRecord(Hydroxy()));
    Dict().RingFlag = 1;

    SetMolecule({O, C, C, O}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}});  // ethane-1,2-diol
    lexorin::BuildQuery(AllAtoms());
    ASSERT_TRUE(lexorin::MatchNext(4));
    EXPECT_EQ(Mapping(), (std::vector<int>{4, 3}));
    ASSERT_TRUE(lexorin::MatchNext(4));
    EXPECT_EQ(Mapping(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(lexorin::MatchNext(4));
    EXPECT_EQ(Dict().MatchedAtoms, AtomSet::of({1, 4}));  // attachment atoms stay free
    EXPECT_EQ(Dict().QueryElement[1], lexorin::kExcludedElement);
    EXPECT_EQ(Dict().QueryElement[2], C);

    // O-C-O pattern on methanediol: the two occurrences share the carbon.
    Record oc{{Step{0, 0, 0, O, {}, 1, 1}, Step{0, 1, 1, C, {}, 1, 4}}, K(kGroupKind, 0) + "x%y"};
    ASSERT_TRUE(LoadRecord(oc));
    SetMolecule({O, C, O}, {{1, 2, 1}, {2, 3, 1}});
    Dict().MatchedAtoms.clear();
    lexorin::BuildQuery(AllAtoms());
    ASSERT_TRUE(lexorin::MatchNext(3));
    EXPECT_EQ(Mapping(), (std::vector<int>{3, 2}));
    EXPECT_FALSE(lexorin::MatchNext(3));
    EXPECT_EQ(Dict().QueryElement[2], lexorin::kExcludedElement);
}

TEST_F(DictTest, OptionalSteps) {
    struct Case {
        const char* label;
        byte carbonMax;
        std::initializer_list<int> elements;
        std::initializer_list<BondSpec> bonds;
        bool matches;
        std::vector<int> mapping;
    };
    const Case cases[] = {
        {"acetic acid: link absent", 3, {C, C, O, O}, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}}, true, {3, 2, 4, 1, 0}},
        {"methyl acetate: all present", 3, {C, C, O, O, C}, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}, {4, 5, 1}}, true,
         {3, 2, 4, 1, 5}},
        {"formic acid: attachment absent", 3, {C, O, O}, {{1, 2, 2}, {1, 3, 1}}, true, {2, 1, 3, 0, 0}},
        {"formic acid, no room to skip", 2, {C, O, O}, {{1, 2, 2}, {1, 3, 1}}, false, {}},
        {"acetaldehyde: required O absent", 3, {C, C, O}, {{1, 2, 1}, {2, 3, 2}}, false, {}},
    };
    Dict().RingFlag = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(LoadRecord(CarboxylicAcid(c.carbonMax)));
        SetMolecule(c.elements, c.bonds);
        lexorin::BuildQuery(AllAtoms());
        EXPECT_EQ(lexorin::MatchNext(St().AtomCount), c.matches);
        if (c.matches) {
            EXPECT_EQ(Mapping(), c.mapping);
        }
        EXPECT_EQ(Dict().CurrentMax[2], c.carbonMax);  // lowered maxima are restored
        EXPECT_EQ(Dict().CurrentMax[3], 2);
    }
}

TEST_F(DictTest, ChargesHydrogenAndRingFlag) {
    Dict().RingFlag = 1;
    Record oxide = Hydroxy();
    oxide.name = K(kChargedKind, 0) + "%oxido";
    oxide.steps[0].charge = 2;  // -1
    ASSERT_TRUE(LoadRecord(oxide));
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {"neutral O, charges compared", {0, 0}}, {"neutral O, charges ignored", {0, 1}},
        {"O-, charges compared", {2, 0}}};
    const bool expected[] = {false, true, true};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].first);
        SetMolecule({C, O}, {{1, 2, 1}}, {{2, cases[i].second.first}});
        Dict().IgnoreCharges = static_cast<byte>(cases[i].second.second);
        lexorin::BuildQuery(AllAtoms());
        EXPECT_EQ(lexorin::MatchNext(2), expected[i]);
    }
    Dict().IgnoreCharges = 0;

    // Water with optional hydrogen steps (opcode 7): explicit H or none.
    Record water{{Step{0, 0, 0, O, {}, 0, 2}, Step{7, 1, 1, H, {}, 1, 1}, Step{7, 1, 2, H, {}, 1, 1}},
                 K(kChargedKind, 0) + "hydrate"};
    ASSERT_TRUE(LoadRecord(water));
    SetMolecule({O, H, H}, {{1, 2, 1}, {1, 3, 1}});
    lexorin::BuildQuery(AllAtoms());
    Dict().MatchedAtoms.clear();
    ASSERT_TRUE(lexorin::MatchNext(3));
    EXPECT_EQ(Mapping(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Dict().MatchedAtoms, AtomSet::of({1}));  // hydrogen steps are link steps
    SetMolecule({O}, {});
    lexorin::BuildQuery(AllAtoms());
    ASSERT_TRUE(lexorin::MatchNext(1));
    EXPECT_EQ(Mapping(), (std::vector<int>{1, 0, 0}));
    // A carbon neighbour is no hydrogen: the step finds nothing and is skipped.
    SetMolecule({C, O}, {{1, 2, 1}});
    lexorin::BuildQuery(AllAtoms());
    EXPECT_FALSE(lexorin::MatchNext(2));  // the maximum counts only the two optional hydrogens

    // The attachment on a ring atom only, on an atom no earlier group took
    // (or a ring atom), or anywhere; other values find nothing.
    ASSERT_TRUE(LoadRecord(Hydroxy()));
    SetMolecule({C, C, O}, {{1, 2, 1}, {2, 3, 1}});
    Dict().RingFlag = lexorin::kAttachmentOnRing;
    lexorin::BuildQuery(AllAtoms());
    EXPECT_FALSE(lexorin::MatchNext(3));
    St().RingAtomSet = AtomSet::of({2});
    EXPECT_TRUE(lexorin::MatchNext(3));
    St().RingAtomSet.clear();
    const struct {
        byte pass;
        bool taken;
        bool found;
    } passes[] = {{lexorin::kAttachmentUntaken, false, true},
                  {lexorin::kAttachmentUntaken, true, false},
                  {lexorin::kAttachmentAnywhere, true, true},
                  {3, false, false}};
    for (const auto& p : passes) {
        SCOPED_TRACE(static_cast<int>(p.pass));
        Dict().RingFlag = p.pass;
        lexorin::BuildQuery(AllAtoms());
        Dict().MatchedAtoms = p.taken ? AtomSet::of({2}) : AtomSet{};
        EXPECT_EQ(lexorin::MatchNext(3), p.found);
    }

    // A match undone opens its atoms as they were, and is found again; a
    // search that finds nothing leaves nothing to undo.
    Dict().RingFlag = lexorin::kAttachmentAnywhere;
    lexorin::BuildQuery(AllAtoms());
    Dict().MatchedAtoms.clear();
    ASSERT_TRUE(lexorin::MatchNext(3));
    EXPECT_EQ(lexorin::LastMatchClosed(), AtomSet::of({3}));
    lexorin::ReopenLastMatch();
    EXPECT_EQ(Dict().MatchedAtoms, AtomSet{});
    EXPECT_EQ(Dict().QueryElement[3], O);
    ASSERT_TRUE(lexorin::MatchNext(3));
    EXPECT_FALSE(lexorin::MatchNext(3));
    lexorin::ReopenLastMatch();
    EXPECT_EQ(Dict().MatchedAtoms, AtomSet::of({3}));
    Dict().MatchedAtoms.clear();
}

TEST_F(DictTest, QueryOverSubsetsAndBadPrograms) {
    SetMolecule({C, C, O}, {{1, 2, 1}, {2, 3, 2}});
    lexorin::BuildQuery(AtomSet::of({3}));
    auto& d = Dict();
    EXPECT_EQ(d.QueryAtomCount, 1);
    EXPECT_EQ(d.QueryAtom[1], 3);
    EXPECT_EQ(d.QueryConnections[1], 0);
    EXPECT_EQ(d.QueryUnsaturation[1], 0);
    lexorin::BuildQuery(AtomSet::of({2, 3, 200}));
    EXPECT_EQ(d.QueryAtomCount, 2);
    EXPECT_EQ(d.QueryUnsaturation[1], 1);
    EXPECT_EQ(d.QueryNeighbourSum[1], O);
    EXPECT_EQ(d.QueryNeighbourSum[2], C);

    // Programs that cannot run do not match (and do not loop).
    Dict().RingFlag = 1;
    SetMolecule({C, O}, {{1, 2, 1}});
    struct Case {
        const char* label;
        Step second;
    };
    const Case cases[] = {{"opcode 18", Step{18, 1, 1, kAttach}}, {"opcode 19", Step{19, 1, 1, kAttach}},
                          {"opcode 21", Step{21, 1, 1, kAttach}}, {"back = step", Step{8, 1, 2, kAttach}},
                          {"back past step", Step{8, 1, 9, kAttach}}, {"link = step", Step{8, 2, 1, kAttach}},
                          {"link 0", Step{8, 0, 1, kAttach}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(LoadRecord(Record{{Step{0, 0, 0, O, {}, 1, 1}, c.second}, K(kGroupKind, 0) + "x%"}));
        lexorin::BuildQuery(AllAtoms());
        EXPECT_FALSE(lexorin::MatchNext(2));
    }
    ASSERT_TRUE(LoadRecord(Record{{Step{0, 0, 0, O, {}, 1, 1}, Step{0, 1, 1, C, {2}, 0, 4}}, K(kGroupKind, 0) + "x%"}));
    lexorin::BuildQuery(AllAtoms());
    EXPECT_FALSE(lexorin::MatchNext(2));  // a closure partner that is not earlier
    ASSERT_TRUE(LoadRecord(Record{{}, K(kGroupKind, 0) + "x%"}));
    lexorin::BuildQuery(AllAtoms());
    EXPECT_FALSE(lexorin::MatchNext(2));  // no steps
    // A start beyond the query is clamped.
    ASSERT_TRUE(LoadRecord(Hydroxy()));
    lexorin::BuildQuery(AllAtoms());
    EXPECT_TRUE(lexorin::MatchNext(250));
}

// ---- the ring variant

// Naphthalene pattern C1 .. C8a along the periphery, C8a closing to C1 and C4a.
Record Naphthalene(byte kind = 1) {
    Record r;
    const char* letters = "    a    a";
    const int numbers[] = {1, 2, 3, 4, 4, 5, 6, 7, 8, 8};
    for (int s = 1; s <= 10; ++s) {
        Step st{0, static_cast<byte>(s - 1), static_cast<byte>(s - 1), C};
        st.minConn = (s == 5 || s == 10) ? 3 : 2;
        if (s == 10) {
            st.link = 9;
            st.partners = {1, 5};
        }
        st.locantNumber = static_cast<byte>(numbers[s - 1]);
        st.locantLetter = static_cast<byte>(letters[s - 1]);
        r.steps.push_back(st);
    }
    r.name = std::string(1, static_cast<char>(kind)) + "\x01naphthalene";
    return r;
}

// Two naphthalenes joined 1-1' (atoms 1..10 and 11..20), drawn with the
// fusion atoms 9 and 10 (19, 20), as two ring systems.
void Binaphthyl() {
    std::vector<BondSpec> bonds;
    for (int base : {0, 10}) {
        int ring[] = {1, 2, 3, 4, 9, 5, 6, 7, 8, 10};
        for (int i = 0; i < 10; ++i) bonds.push_back({base + ring[i], base + ring[(i + 1) % 10], 1 + (i % 2)});
        bonds.push_back({base + 9, base + 10, 1});
    }
    bonds.push_back({1, 11, 1});
    lexorin::NamingState& s = St();
    lexorin::FreeNamingData();
    lexorin::AllocateBondMatrix();
    s.AtomCount = 20;
    for (int a = 1; a <= 20; ++a) s.AtomElement[a] = C, s.AtomCharge[a] = 0;
    for (auto b : bonds) lexorin::Bond(b.a, b.b) = lexorin::Bond(b.b, b.a) = static_cast<byte>(b.order);
    s.RingAtomSet.clear();
    for (int sys = 1; sys <= 2; ++sys) {
        s.RingSystemSets[sys] = lexorin::NewZeroBlock64();
        for (int a = 1; a <= 10; ++a) s.RingSystemSets[sys]->First.add(static_cast<unsigned>(a + 10 * (sys - 1)));
        s.RingAtomSet |= s.RingSystemSets[sys]->First;
    }
    s.RingSystemCount = 2;
    auto* first = new lexorin::RingSystemRec;
    first->SystemNumber = 1;
    auto* second = new lexorin::RingSystemRec;
    second->SystemNumber = 2;
    first->next = second;
    s.RingSystemListHead = first;
}

TEST_F(DictTest, RingRecordMappingsAndModes) {
    ASSERT_TRUE(LoadRecord(Naphthalene()));
    Binaphthyl();
    lexorin::NamingState& s = St();
    for (int sys = 1; sys <= 2; ++sys) {
        SCOPED_TRACE(sys);
        s.RingSystemList = sys == 1 ? s.RingSystemListHead : s.RingSystemListHead->next;
        const AtomSet system = s.RingSystemSets[sys]->First;
        lexorin::BuildQuery(AllAtoms());
        byte start = s.AtomCount;
        ASSERT_TRUE(lexorin::MatchRingRecord(start, 1, AtomSet{}));
        std::vector<int> first = Mapping();
        AtomSet mapped;
        for (int q : first) mapped.add(static_cast<unsigned>(q));
        EXPECT_EQ(mapped, system);  // never strays into the other system
        EXPECT_EQ(start, first[0] - 1);
        // The other ring system is adjacent (bonded 1-11).
        EXPECT_TRUE(Dict().AdjacentOtherRing.has(sys == 1 ? 11 : 1));
        // Alternative mappings in mode 0: one per alpha carbon, four in all.
        int count = 1;
        AtomSet starts = AtomSet::of({static_cast<unsigned>(first[0])});
        while (start > 0 && lexorin::MatchRingRecord(start, 0, system)) {
            ++count;
            starts.add(Dict().MatchedQueryAtom[1]);
        }
        EXPECT_EQ(count, 4);
        EXPECT_EQ(starts.count(), 4);
        const unsigned base = sys == 1 ? 0u : 10u;
        EXPECT_EQ(starts, AtomSet::of({base + 1, base + 4, base + 5, base + 8}));
        // Other modes admit nothing.
        start = s.AtomCount;
        EXPECT_FALSE(lexorin::MatchRingRecord(start, 5, system));
    }
    s.RingSystemList = nullptr;
}

TEST_F(DictTest, RingVariantNeverReusesAnAtomAndSkipsMarkers) {
    // Element-0 steps must not map an atom twice: ethane has no three-atom path.
    Record chain{{Step{0, 0, 0, C, {}, 1, 4}, Step{0, 1, 1, 0, {}, 1, 4}, Step{0, 2, 2, 0, {}, 1, 4}},
                 "\x01\x01x"};
    ASSERT_TRUE(LoadRecord(chain));
    SetMolecule({C, C}, {{1, 2, 1}});
    lexorin::BuildQuery(AllAtoms());
    byte start = 2;
    AtomSet all = AllAtoms();
    EXPECT_FALSE(lexorin::MatchRingRecord(start, 0, all));

    // A marker (odd opcode 7, element 2) never finds an atom; it is skipped
    // while its link atom's maximum has room.
    Record marked = Naphthalene();
    Step marker{7, 2, 10, 2};
    marked.steps.push_back(marker);
    for (byte max : {4, 3}) {
        SCOPED_TRACE(static_cast<int>(max));
        marked.steps[1].maxConn = max;
        ASSERT_TRUE(LoadRecord(marked));
        Binaphthyl();
        St().RingSystemList = St().RingSystemListHead;
        lexorin::BuildQuery(AllAtoms());
        start = St().AtomCount;
        bool ok = lexorin::MatchRingRecord(start, 1, AtomSet{});
        EXPECT_TRUE(ok);
        if (ok) {
            EXPECT_EQ(Dict().MatchedQueryAtom[11], 0);
        }
        St().RingSystemList = nullptr;
    }
    marked.steps[1].maxConn = 2;  // no room: the marker step fails, and so the record
    ASSERT_TRUE(LoadRecord(marked));
    Binaphthyl();
    St().RingSystemList = St().RingSystemListHead;
    lexorin::BuildQuery(AllAtoms());
    start = St().AtomCount;
    EXPECT_FALSE(lexorin::MatchRingRecord(start, 1, AtomSet{}));
    St().RingSystemList = nullptr;
}

}  // namespace
