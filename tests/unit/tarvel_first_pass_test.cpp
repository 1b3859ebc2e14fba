// The stereo library's first ranking pass ranks only the atoms whose ranks a
// later step reads, and stops at a tie that no further sphere can break; the
// second pass keeps the ranks that the first one told apart.  A traced
// request ranks every centre in full in both passes.  Both must give the
// same answer: every stored molfile's request is answered both ways here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lexorin/input/input.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/state.h"
#include "molfile_builder.h"
#include "naming_call.h"
#include "tarvel/tarvel.h"

namespace {

namespace fs = std::filesystem;

std::string Answer(const std::string& request) {
    std::vector<char> buf(lexorin::kCtTextSize, '\0');
    std::memcpy(buf.data(), request.c_str(), request.size() + 1);
    const int rc = AssignCip(buf.data(), lexorin::kCtTextSize, nullptr);
    return std::to_string(rc) + "|" + std::string(buf.data());
}

TEST(TarvelFirstPass, AnswersEqualTheFullRankingOfATracedRequest) {
    const std::vector<fs::path> files = lexorin_test::StoredMolfiles();
    ASSERT_GT(files.size(), 100u);
    int compared = 0, withDescriptor = 0;
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        lexorin_test::CleanState();
        std::vector<char> ct(lexorin::kCtTextSize);
        if (!lexorin::ReadMolfile(ss.str().c_str(), ct.data(), lexorin::kCtTextSize)) continue;
        const std::string request(ct.data());
        // A letter D on the count line asks for a trace; the count is read
        // from the line's leading number.
        const std::size_t eol = request.find('\n');
        ASSERT_NE(eol, std::string::npos) << p;
        std::string traced = request;
        traced.insert(request[eol - 1] == '\r' ? eol - 1 : eol, " D");
        const std::string plain = Answer(request);
        EXPECT_EQ(plain, Answer(traced)) << p;
        ++compared;
        // Some answers name a descriptor (an R/S on an atom line, or a Z/E
        // cell), so the comparison covers ranked centres and bonds.
        if (plain.find(" -1 ") != std::string::npos || plain.find(" 1 ") != std::string::npos ||
            plain.find(" 10") != std::string::npos || plain.find(" 18") != std::string::npos)
            ++withDescriptor;
    }
    lexorin_test::CleanState();
    EXPECT_GT(compared, 100);
    EXPECT_GT(withDescriptor, 10);
}

// Each thread keeps its connection table from call to call: a request
// answered after any other gets the answer it gets after a different one.
TEST(TarvelKeptTable, AnswersDoNotDependOnTheRequestBefore) {
    const std::vector<fs::path> files = lexorin_test::StoredMolfiles();
    std::vector<std::string> requests;
    for (const fs::path& p : files) {
        if (requests.size() >= 1500) break;
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        lexorin_test::CleanState();
        std::vector<char> ct(lexorin::kCtTextSize);
        if (lexorin::ReadMolfile(ss.str().c_str(), ct.data(), lexorin::kCtTextSize)) requests.emplace_back(ct.data());
    }
    lexorin_test::CleanState();
    ASSERT_GT(requests.size(), 100u);
    std::vector<std::string> forward;
    for (const std::string& r : requests) forward.push_back(Answer(r));
    // Backwards, with the largest request before each one.
    const auto largest = std::max_element(requests.begin(), requests.end(),
                                          [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    for (std::size_t k = requests.size(); k-- > 0;) {
        Answer(*largest);
        EXPECT_EQ(forward[k], Answer(requests[k])) << k;
    }
}

}  // namespace
