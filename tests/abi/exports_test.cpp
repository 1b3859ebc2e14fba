// The exported interface, loaded from the shared libraries as a host does.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../unit/naming_call.h"
#include "lexorin/interface/lexorin.h"
#include "tarvel/tarvel.h"

using lexorin_test::Name;
using lexorin_test::TempDictDir;

namespace {

TEST(Exports, VersionTexts) {
    char buffer[15];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(LexorinVersion(buffer), buffer);
    EXPECT_STREQ(buffer, "Lexorin 4.0SP1");
    EXPECT_EQ(LexorinVersion(nullptr), nullptr);
    EXPECT_STREQ(GetLexorinVersionStr(), "4.01.309");
}

std::string Page(const char* n1, const char* n2, int* result) {
    TempDictDir dir;
    std::string file = dir.str() + "/page.html";
    *result = ConvertNameToHTML(n1, n2, file.c_str());
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const std::string kHead = "<html>\r\n<head>\r\n<title>Quilvaran Lexorin Name(s):</title>\r\n<body><p>\r\n";

TEST(Exports, HtmlPage) {
    int r = -1;
    EXPECT_EQ(Page("#N!-methyl%2&ethan$a$x-ol$", "Ethanol", &r),
              kHead + "<I>N</I>-methyl<SUP>2</SUP>ethan&#945;\r\n-ol<p>\r\nEthanol</body></html>");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Page("$b$l", nullptr, &r), kHead + "&#946;\r\n&#955;\r\n<p>\r\n</body></html>");
    EXPECT_EQ(Page(nullptr, "x", &r), kHead + "x</body></html>");
    EXPECT_EQ(Page("", "x", &r), kHead + "<p>\r\nx</body></html>");
    EXPECT_EQ(Page(nullptr, nullptr, &r),
              kHead + "ERR-332: Lexorin cannot convert NIL string(s) to HTML .\r\n</body></html>");
    EXPECT_EQ(r, 332);
}

TEST(Exports, HtmlPageFailures) {
    EXPECT_EQ(ConvertNameToHTML("a", "b", nullptr), 330);
    EXPECT_EQ(ConvertNameToHTML("a", "b", ""), 331);
    EXPECT_EQ(ConvertNameToHTML("a", "b", "/nonexistent-dir/x/page.html"), 331);
}

// The stereo ranking is not part of this version: a valid request gets an
// answer without descriptors, a malformed one is refused.
TEST(Exports, StereoLibraryAnswers) {
    std::vector<char> text(62000, '\0');
    std::strcpy(text.data(), "1\r\n0 0 0 6 0 0 0\r\n0\r\n");
    EXPECT_EQ(AssignCip(text.data(), 62000, nullptr), 0);
    EXPECT_STREQ(text.data(), "1\n6 0 0\n0\n");
    const char* butene =
        "4\r\n-15000 8660 0 6 0 0 0\r\n-7500 0 0 6 0 0 0\r\n7500 0 0 6 0 0 0\r\n15000 8660 0 6 0 0 0\r\n"
        "0 1 0 0\r\n1 0 2 0\r\n0 2 0 1\r\n0 0 1 0\r\n";
    std::strcpy(text.data(), butene);
    EXPECT_EQ(AssignCip(text.data(), 62000, nullptr), 0);
    // Both methyl groups drawn above the double bond: (Z)-but-2-ene; the
    // third numbers of the two middle carbons mark the ends of a double bond
    // that can carry Z/E.
    EXPECT_STREQ(text.data(), "4\n6 0 0\n6 0 2\n6 0 2\n6 0 0\n0 0 0 0\n0 0 10 0\n0 0 0 0\n0 0 0 0\n");
    std::strcpy(text.data(), "1\r\n0 0 0 6 0 0\r\n0\r\n");
    EXPECT_EQ(AssignCip(text.data(), 62000, nullptr), -1);
}

const char* const kEthanol =
    "ethanol\n\n\n  3  2  0  0  0  0  0  0  0  0999 V2000\n"
    "   -1.2990   -0.2500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    0.0000    0.5000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.2990   -0.2500    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "  1  2  1  0\n  2  3  1  0\nM  END\n";

// Threads naming at once each get the answer to their own call; the molfile
// threads go through the stereo round trip every time, one of them to the
// name, one to the error of its empty dictionary.
TEST(Exports, ConcurrentCallsDoNotMeet) {
    TempDictDir dict;
    const std::string empty = dict.str();
    auto worker = [&](const char* format, const char* dir, int result, std::string expected, bool* ok) {
        *ok = true;
        for (int i = 0; i < 300 && *ok; ++i) {
            bool guards = false;
            auto r = Name(kEthanol, format, dir, &guards);
            bool answer = result == 0 ? r.name == expected : r.name.rfind(expected, 0) == 0;
            *ok = guards && r.result == result && answer && r.cas == r.name;
        }
    };
    // The empty dictionary's answer to ethanol, from a call of its own.
    auto alone = Name(kEthanol, "MOLFILE", empty.c_str());
    ASSERT_EQ(alone.result, 1);
    ASSERT_EQ(alone.name.rfind("ERR-", 0), 0u) << alone.name;
    bool ok1 = false, ok2 = false, ok3 = false, ok4 = false;
    std::thread t1(worker, nullptr, empty.c_str(), 1, "ERR-316", &ok1);
    std::thread t2(worker, "SDF", empty.c_str(), 1, "ERR-311", &ok2);
    std::thread t3(worker, "MOLFILE", LEXORIN_TEST_DICT_DIR, 0, "Ethanol", &ok3);
    std::thread t4(worker, "MOLFILE", empty.c_str(), 1, alone.name, &ok4);
    t1.join();
    t2.join();
    t3.join();
    t4.join();
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
    EXPECT_TRUE(ok3);
    EXPECT_TRUE(ok4);
}

}  // namespace
