// The shortcuts of the naming road change no answer: every structure named
// with all of them on gets the same result, house name, CAS name, atom
// locants and notes with all of them off, with each one off alone and
// with each one on alone.
//
// The structures: every molfile of the end-to-end table
// (tests/data/end_to_end/), every drawing of the atom-order table
// (tests/data/order/atom_orders/), and a family of symmetric structures
// (tests/data/shortcuts/: hydrazine and polyamine chains, tert-butyl, Boc,
// silyl and isopropyl groups, pentaerythrityl centres, peracetylated rings,
// equal arms of esters; some in several atom orders, some with their
// hydrogen atoms drawn), where a swap of equal branches is what the
// shortcuts exploit.  All ways are named on one thread, one structure after
// the other.  Each test prints its figures on a line of its own:
//
//   shortcut paths, <part>: F files, A answers compared, D differences (K of them known)
//
// (an answer compared: one structure named one way, with all shortcuts
// off, one off alone or one on alone, against its answer with all on).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "lexorin/model/shortcuts.h"
#include "naming_call.h"
#include "tarvel/cip/shortcuts.h"

namespace {

namespace fs = std::filesystem;

// Every shortcut switch of both libraries, one line each; a new switch
// needs one more line here and nothing else.
struct Switch {
    const char* name;
    bool& (*of)();
};
const Switch kSwitches[] = {
    {"tree walk", []() -> bool& { return lexorin::Shortcuts().treeWalk; }},
    {"chain classes", []() -> bool& { return lexorin::Shortcuts().chainClasses; }},
    {"tie classes", []() -> bool& { return lexorin::Shortcuts().tieClasses; }},
    {"twin leaves", []() -> bool& { return tarvel::CipShortcuts().twinLeaves; }},
    {"twin branches", []() -> bool& { return tarvel::CipShortcuts().twinBranches; }},
    {"inescapable stop", []() -> bool& { return lexorin::Shortcuts().inescapableStop; }},
};
constexpr int kSwitchCount = static_cast<int>(sizeof kSwitches / sizeof kSwitches[0]);
static_assert(kSwitchCount < 31, "a way is a mask of the switches it turns off");

// A way to name: the mask of the switches it turns off.  The ways compared
// with all shortcuts on: all off, each one off alone, and each one on alone
// (the others off), so a difference that needs two shortcuts off together
// is seen and each difference points at its switches.
std::vector<unsigned> Ways() {
    const unsigned all = (1u << kSwitchCount) - 1;
    std::vector<unsigned> ways{all};
    for (int i = 0; i < kSwitchCount; ++i)
        for (unsigned w : {1u << i, all & ~(1u << i)})
            if (std::find(ways.begin(), ways.end(), w) == ways.end()) ways.push_back(w);
    return ways;
}

std::string WayName(unsigned off) {
    const unsigned all = (1u << kSwitchCount) - 1;
    if (off == all) return "all shortcuts off";
    std::string on, offNames;
    for (int i = 0; i < kSwitchCount; ++i) {
        std::string& to = off & (1u << i) ? offNames : on;
        to += (to.empty() ? "" : ", ") + std::string(kSwitches[i].name);
    }
    return __builtin_popcount(off) == 1 ? offNames + " off" : "all off but " + on;
}

// The switches of this thread with the shortcuts of a way off, the others
// on; every shortcut back on when the scope ends.
class SwitchesOff {
public:
    explicit SwitchesOff(unsigned off) {
        for (int i = 0; i < kSwitchCount; ++i) kSwitches[i].of() = !(off & (1u << i));
    }
    ~SwitchesOff() {
        for (const Switch& s : kSwitches) s.of() = true;
    }
    SwitchesOff(const SwitchesOff&) = delete;
    SwitchesOff& operator=(const SwitchesOff&) = delete;
};

// Answers that differ today, each with the switch whose shortcut makes it
// differ and the fault: a listed file is named and its difference printed,
// but not failed, in the ways that turn that switch off; any other way, or
// any other file, that differs fails.  A listed file that agrees again in
// every way fails too, so the list only shrinks.
struct KnownDifference {
    const char* file;    // under tests/data/
    const char* switch_; // the switch the difference needs off
};
// None today.
const std::array<KnownDifference, 0> kKnownDifferences{};

// True when the difference of file in the way that turns off the switches
// of mask off is listed.
bool Known(const std::string& file, unsigned off) {
    for (const KnownDifference& k : kKnownDifferences) {
        if (file != k.file) continue;
        for (int i = 0; i < kSwitchCount; ++i)
            if (std::string(kSwitches[i].name) == k.switch_ && (off & (1u << i))) return true;
    }
    return false;
}

bool Listed(const std::string& file) {
    return std::any_of(std::begin(kKnownDifferences), std::end(kKnownDifferences),
                       [&](const KnownDifference& k) { return file == k.file; });
}

using lexorin_test::ReadFile;

std::string Answer(const std::string& molfile) {
    const lexorin_test::NamingResult r = lexorin_test::Name(molfile.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
    return std::to_string(r.result) + "\t" + r.name + "\t" + r.cas + "\t" + r.locants + "\t" + r.notes;
}

// Names every molfile of tests/data/<dir> all ways and compares each
// answer with the one of all shortcuts on.
void CompareAllWays(const char* part, const char* dir) {
    const fs::path root = fs::path(LEXORIN_TEST_DATA_DIR) / dir;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".mol") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << root;

    const std::vector<unsigned> ways = Ways();
    long compared = 0, differences = 0, known = 0;
    std::vector<std::string> knownAgreeing;
    for (const fs::path& f : files) {
        const std::string label = std::string(dir) + "/" + f.filename().string();
        const std::string mol = ReadFile(f);
        const std::string on = Answer(mol);
        bool differs = false;
        for (unsigned way : ways) {
            std::string off;
            {
                SwitchesOff switches(way);
                off = Answer(mol);
            }
            ++compared;
            if (off == on) continue;
            differs = true;
            ++differences;
            const std::string report =
                label + ", " + WayName(way) + "\n  all on: " + on + "\n  off:    " + off;
            if (Known(label, way)) {
                ++known;
                std::printf("known difference: %s\n", report.c_str());
            } else {
                ADD_FAILURE() << report;
            }
        }
        if (Listed(label) && !differs) knownAgreeing.push_back(label);
    }
    for (const std::string& k : knownAgreeing)
        ADD_FAILURE() << k << " now agrees with every shortcut off: take it off the list of known differences";

    std::printf("shortcut paths, %s: %zu files, %ld answers compared, %ld differences (%ld of them known)\n", part,
                files.size(), compared, differences, known);
    ::testing::Test::RecordProperty("files", static_cast<int>(files.size()));
    ::testing::Test::RecordProperty("answers_compared", static_cast<int>(compared));
    ::testing::Test::RecordProperty("differences", static_cast<int>(differences));
    ::testing::Test::RecordProperty("known_differences", static_cast<int>(known));
}

TEST(ShortcutPaths, SwitchesTurnEveryShortcutOffAndBackOn) {
    const std::vector<unsigned> ways = Ways();
    for (unsigned way : ways) {
        SCOPED_TRACE(WayName(way));
        SwitchesOff switches(way);
        for (int i = 0; i < kSwitchCount; ++i) EXPECT_EQ(kSwitches[i].of(), !(way & (1u << i))) << kSwitches[i].name;
    }
    for (const Switch& s : kSwitches) EXPECT_TRUE(s.of()) << s.name;
    // Every listed difference names a stored file and a switch.
    for (const KnownDifference& k : kKnownDifferences) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(LEXORIN_TEST_DATA_DIR) / k.file)) << k.file;
        EXPECT_TRUE(std::any_of(std::begin(kSwitches), std::end(kSwitches),
                                [&](const Switch& s) { return std::string(s.name) == k.switch_; }))
            << k.switch_;
    }
    // All off, and each switch off alone and on alone.
    EXPECT_EQ(ways.size(), 1u + 2u * kSwitchCount);
}

TEST(ShortcutPaths, EndToEndTableAnswersAlike) { CompareAllWays("end-to-end table", "end_to_end"); }

TEST(ShortcutPaths, AtomOrderTableAnswersAlike) { CompareAllWays("atom-order table", "order/atom_orders"); }

TEST(ShortcutPaths, SymmetricStructuresAnswerAlike) { CompareAllWays("symmetric structures", "shortcuts"); }

}  // namespace
