// The list of numbering criteria in lexorin/README.md and the steps that
// orient a parent chain: the README's numbered list cites every step, each
// in its own item and in the order OrientAndStoreChain takes them, so a
// step added, dropped or moved in the code shows in the list.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lexorin/analysis/principal.h"

namespace {

// The numbered items of the list that follows `opening`, each item's lines
// joined by single blanks; item k at index k - 1.
std::vector<std::string> NumberedItems(const std::string& text, const std::string& opening) {
    std::vector<std::string> items;
    std::size_t at = text.find(opening);
    if (at == std::string::npos) return items;
    std::istringstream lines(text.substr(at));
    std::string line;
    bool started = false;
    while (std::getline(lines, line)) {
        const std::string next = std::to_string(items.size() + 1) + ". ";
        if (line.rfind(next, 0) == 0) {
            items.push_back(line.substr(next.size()));
            started = true;
        } else if (started && line.rfind("   ", 0) == 0) {
            items.back() += " " + line.substr(line.find_first_not_of(' '));
        } else if (started) {
            break;
        }
    }
    return items;
}

TEST(NumberingCriteria, TheReadmeListsTheChainStepsInTheirOrder) {
    std::ifstream in(std::string(LEXORIN_TEST_DATA_DIR) + "/../../lexorin/README.md");
    ASSERT_TRUE(in) << "lexorin/README.md beside tests/";
    std::stringstream all;
    all << in.rdbuf();
    const std::vector<std::string> items =
        NumberedItems(all.str(), "A parent's numbering is chosen criterion by criterion");
    ASSERT_GE(items.size(), 6u) << "the numbered list of criteria";
    const std::vector<std::string_view> steps = lexorin::ChainOrientationSteps();
    ASSERT_GE(steps.size(), 6u);
    std::size_t last = 0;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const std::string cited = "`" + std::string(steps[s]) + "`";
        std::size_t item = 0;
        for (std::size_t k = 0; k < items.size() && !item; ++k)
            if (items[k].find(cited) != std::string::npos) item = k + 1;
        ASSERT_NE(item, 0u) << cited << " is in no item of the list";
        // Each step after the first stands in a later item than the one
        // before it: two steps in one item would say they are one criterion.
        EXPECT_GT(item, last) << cited << " in item " << item << ", before or beside the step ahead of it";
        last = item;
    }
}

// The reader itself: items run on over their indented lines and stop at
// the first line that is neither.
TEST(NumberingCriteria, TheListReaderJoinsWrappedItems) {
    const std::string text =
        "intro\nA list:\n\n1. first `A`\n   wraps `B`;\n2. second `C`.\n\nafter `D`\n3. not an item\n";
    const std::vector<std::string> items = NumberedItems(text, "A list:");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], "first `A` wraps `B`;");
    EXPECT_EQ(items[1], "second `C`.");
}

}  // namespace
