// The scan of the group section follows the dictionary image's plan of it:
// only the records whose elements all occur in the structure are made
// current, and the reader's tables are put right at the end.  Reading every
// record in turn must give the same names and leave the same tables: every
// stored molfile is named both ways here, each from the same starting
// tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dict_fixture.h"
#include "group_molecules.h"
#include "lexorin/analysis/dictionary.h"
#include "lexorin/analysis/groups.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/elements.h"
#include "naming_call.h"

namespace {

namespace fs = std::filesystem;
using lexorin::DictionaryState;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The reader's and matcher's tables that a later record or call may read.
void ExpectSameTables(const DictionaryState& a, const DictionaryState& b, const std::string& what) {
    EXPECT_EQ(0, std::memcmp(a.Pattern, b.Pattern, sizeof a.Pattern)) << what;
    EXPECT_EQ(a.PatternAtomCount, b.PatternAtomCount) << what;
    EXPECT_EQ(a.DictPos, b.DictPos) << what;
    EXPECT_EQ(a.DictEntryOffset, b.DictEntryOffset) << what;
    EXPECT_EQ(a.NextRecordIndex, b.NextRecordIndex) << what;
    EXPECT_EQ(a.QueryAtomCount, b.QueryAtomCount) << what;
    EXPECT_EQ(0, std::memcmp(a.QueryElement, b.QueryElement, sizeof a.QueryElement)) << what;
    EXPECT_EQ(0, std::memcmp(a.MatchedQueryAtom, b.MatchedQueryAtom, sizeof a.MatchedQueryAtom)) << what;
    EXPECT_EQ(0, std::memcmp(a.CurrentMax, b.CurrentMax, sizeof a.CurrentMax)) << what;
    EXPECT_TRUE(a.MatchedAtoms == b.MatchedAtoms) << what;
    EXPECT_EQ(a.RingFlag, b.RingFlag) << what;
}

TEST(GroupSectionScan, PlannedScanNamesAndLeavesTablesAsReadingEveryRecord) {
    const std::vector<fs::path> files = lexorin_test::StoredMolfiles();
    ASSERT_GT(files.size(), 100u);
    lexorin::GroupWorkState& w = lexorin::GroupWork();
    auto start = std::make_unique<DictionaryState>();
    auto planned = std::make_unique<DictionaryState>();
    int named = 0, failed = 0;
    for (const fs::path& f : files) {
        const std::string text = Read(f);
        *start = lexorin::Dict();
        w.ReadEveryGroupRecord = false;
        const lexorin_test::NamingResult a = lexorin_test::Name(text.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
        *planned = lexorin::Dict();
        lexorin::Dict() = *start;
        w.ReadEveryGroupRecord = true;
        const lexorin_test::NamingResult b = lexorin_test::Name(text.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
        w.ReadEveryGroupRecord = false;
        const std::string what = f.filename().string();
        EXPECT_EQ(a.result, b.result) << what;
        EXPECT_EQ(a.name, b.name) << what;
        EXPECT_EQ(a.cas, b.cas) << what;
        EXPECT_EQ(a.locants, b.locants) << what;
        EXPECT_EQ(a.notes, b.notes) << what;
        ExpectSameTables(*planned, lexorin::Dict(), what);
        (a.result == 0 ? named : failed)++;
    }
    EXPECT_GT(named, 100);
    EXPECT_GT(failed, 0);
}

// Hand-built group sections with what the built dictionary lacks: records
// with charges and with locants that are passed over, and a record whose
// match cannot be recorded, so that the scan stops part-way.
struct ScanCase {
    const char* what;
    std::vector<dict_test::Record> groups;
    const char* smiles;
    int error;    // ErrorNumber after the perception
    int groupsFound;
};

std::vector<ScanCase> ScanCases() {
    using dict_test::Record;
    using dict_test::Step;
    namespace element = lexorin::element;
    const std::string fd = "\xFD", fe = "\xFE";
    // Two selenium atoms with charge codes: passed over on a molecule without
    // selenium, but their charges stay in the tables for the records after.
    Record charged{{Step{0, 0, 0, element::kSelenium, {}, 0, 4, 0, 0, 0, ' ', 1},
                    Step{0, 1, 1, element::kSelenium, {}, 0, 4, 0, 0, 0, ' ', 1}},
                   fe + std::string(1, '\0') + "%selanyl"};
    // A ring-kind record with locants, passed over.
    Record withLocants{{Step{0, 0, 0, element::kTellurium, {}, 0, 4, 0, 0, 3, 'a'}},
                       std::string(1, '\0') + std::string(1, '\1') + "tellurium"};
    // A lone hydroxy oxygen, charge as the tables hold it.
    Record hydroxy{{Step{0, 0, 0, element::kOxygen, {}, 1, 1, 0, 0}}, fd + std::string(1, '\0') + "%hydroxy"};
    // N=N-O as a diazene: three atoms that are no link atoms, an uncharged
    // N-O: the match cannot be recorded.
    Record diazene{{Step{0, 0, 0, element::kNitrogen, {}, 0, 4, 1, 0}, Step{0, 1, 1, element::kNitrogen, {}, 0, 4, 1, 0},
                    Step{0, 2, 2, element::kOxygen, {}, 0, 4, 0, 0}},
                   fd + "\xC5" + "diazene!azo"};
    // Lone oxygens of a record with charges: charged, which no atom of the
    // neutral query passes, and uncharged.
    Record chargedOxygen{{Step{0, 0, 0, element::kOxygen, {}, 1, 1, 0, 0, 0, ' ', 1}},
                         fe + std::string(1, '\0') + "%oxido"};
    Record unchargedOxygen{{Step{0, 0, 0, element::kOxygen, {}, 1, 1, 0, 0, 0, ' ', 0}},
                           fe + std::string(1, '\0') + "%hydroxy"};
    return {
        {"charges of a passed record reach the next", {charged, hydroxy}, "CO", lexorin::kErrNone, 0},
        {"a charge no atom has, of an element present, reaches the next", {chargedOxygen, hydroxy}, "CO",
         lexorin::kErrNone, 0},
        {"a record's own charges count, not those before it", {chargedOxygen, unchargedOxygen}, "CO",
         lexorin::kErrNone, 1},
        {"without them the hydroxy matches", {hydroxy, charged}, "CO", lexorin::kErrNone, 1},
        {"locants of a passed record", {withLocants, hydroxy, charged}, "CO", lexorin::kErrNone, 1},
        {"a match that cannot be recorded stops the scan",
         {withLocants, diazene, charged, hydroxy}, "CN=NO", lexorin::kErrUnknownGroup, 0},
    };
}

// Loads the molecule and runs ring and group perception with the dictionary
// at path, reading every group record in turn or following the plan.
int PerceiveGroupsOf(const char* smiles, const std::string& path, bool everyRecord) {
    group_test::LoadSmiles(smiles);
    lexorin::St().DictFile = std::fopen(path.c_str(), "rb");
    lexorin::GroupWork().ReadEveryGroupRecord = everyRecord;
    bool ok = lexorin::PerceiveRings() && lexorin::PerceiveGroups();
    lexorin::GroupWork().ReadEveryGroupRecord = false;
    (void)ok;
    int n = 0;
    for (lexorin::GroupRecord* g = lexorin::St().GroupList; g; g = g->next) ++n;
    return n;
}

TEST(GroupSectionScan, PassedRecordsOfEveryKindAndAStoppedScanLeaveTheSameTables) {
    for (const ScanCase& c : ScanCases()) {
        SCOPED_TRACE(c.what);
        // One keyed section after the group section, which the index needs.
        const dict_test::Bytes file = dict_test::BuildFile(c.groups, {dict_test::Section{dict_test::MakeKey({1}), {}}});
        dict_test::OpenDict dict(file);
        const std::string path = dict.path.string();
        std::fclose(lexorin::St().DictFile);
        lexorin::St().DictFile = nullptr;
        for (auto& p : lexorin::Dict().Pattern) p = lexorin::PatternAtom{};
        for (int k = 1; k <= lexorin::kMaxPatternAtoms + 1; ++k) {
            lexorin::Dict().Pattern[k].LocantNumber = static_cast<lexorin::byte>(k);
            lexorin::Dict().Pattern[k].MaxConnections = 9;
        }
        auto start = std::make_unique<DictionaryState>(lexorin::Dict());

        const int planned = PerceiveGroupsOf(c.smiles, path, false);
        const int plannedError = lexorin::St().ErrorNumber;
        auto plannedTables = std::make_unique<DictionaryState>(lexorin::Dict());
        group_test::CloseStagedRun();

        lexorin::Dict() = *start;
        const int every = PerceiveGroupsOf(c.smiles, path, true);
        const int everyError = lexorin::St().ErrorNumber;
        group_test::CloseStagedRun();

        EXPECT_EQ(planned, c.groupsFound);
        EXPECT_EQ(every, c.groupsFound);
        EXPECT_EQ(plannedError, c.error);
        EXPECT_EQ(everyError, c.error);
        ExpectSameTables(*plannedTables, lexorin::Dict(), c.what);
    }
}

}  // namespace
