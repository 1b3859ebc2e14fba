// The AssignCip exchange text: the request as read, the answer as written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tarvel/ct/ct.h"
#include "tarvel/exchange.h"
#include "tarvel/log/log.h"
#include "tarvel/tarvel.h"

using namespace tarvel;

namespace {

struct Reply {
    int result;
    std::string text;
};

Reply Ask(const std::string& request, int size = 62000) {
    std::vector<char> buf(static_cast<std::size_t>(size) + 64, '#');
    std::memcpy(buf.data(), request.c_str(), std::min<std::size_t>(request.size() + 1, buf.size()));
    int r = AssignCip(buf.data(), size, nullptr);
    for (std::size_t i = static_cast<std::size_t>(size); i < buf.size(); ++i)
        EXPECT_EQ(buf[i], '#') << "written past the buffer at " << i;
    return {r, std::string(buf.data(), strnlen(buf.data(), static_cast<std::size_t>(size)))};
}

// The descriptor list of bond a-b after reading the request.
std::string Marks(const std::string& request, int a, int b) {
    CT ct;
    ct.ct_Construct(40, 40, 50, 100, 0);
    int n = 0;
    EXPECT_EQ(ReadRequest(ct, request.c_str(), request.size(), &n), 0);
    char desc[513];
    CtBond v;
    ct_InitBond(v, desc);
    if (ct.ct_GetBond(0, a, b, &v, 512) != 0) return "no bond";
    return std::to_string(v.TYPE) + ":" + desc;
}

// The bonds of fragment 0 in table order, as "from-to order:marks".
std::vector<std::string> Bonds(const CT& ct) {
    std::vector<std::string> bonds;
    for (int k = 0; k < ct.BondCount(0); ++k) {
        char desc[513];
        CtBond v;
        ct_InitBond(v, desc);
        int a = 0, b = 0;
        EXPECT_EQ(ct.ct_GetBondAt(0, k, &a, &b, &v, 512), 0);
        bonds.push_back(std::to_string(a) + "-" + std::to_string(b) + " " + std::to_string(v.TYPE) + ":" + desc);
    }
    return bonds;
}

const std::string kTwoAtoms = "2\n0 0 0 6 0 0 0\n0 0 0 8 0 0 0\n";

TEST(AssignCipAnswer, ExamplesOfTheNamingSide) {
    EXPECT_EQ(Ask("1\r\n0 0 0 6 0 0 0\r\n0\r\n").text, "1\n6 0 0\n0\n");
    // The molfile request of C and O joined by a single bond.
    Reply mol = Ask(
        "  2\r\n    00000     00000 0  6  0 0 0\r\n    12990     07500 0  8  0 0 0\r\n  0  1\r\n  1  0\r\n");
    EXPECT_EQ(mol.result, 0);
    EXPECT_EQ(mol.text, "2\n6 0 0\n8 0 0\n0 0\n0 0\n");
    // The ROSDAL request of 1-2-3O.
    Reply ros = Ask("3\r\n 0  0 0  6 0 0 0\r\n 0  0 0  6 0 0 0\r\n 0  0 0  8 0 0 0\r\n 0 1 0\r\n 1 0 1\r\n 0 1 0\r\n");
    EXPECT_EQ(ros.result, 0);
    EXPECT_EQ(ros.text, "3\n6 0 0\n6 0 0\n8 0 0\n0 0 0\n0 0 0\n0 0 0\n");
}

TEST(AssignCipAnswer, TwoComponentsInInputNumbering) {
    Reply r = Ask("4\n0 0 0 8 0 0 0\n0 0 0 6 0 0 0\n0 0 0 7 0 0 0\n0 0 0 6 0 0 0\n0 0 0 1\n0 0 1 0\n0 1 0 0\n1 0 0 0\n");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.text, "4\n8 0 0\n6 0 0\n7 0 0\n6 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n");
}

TEST(AssignCipAnswer, SystematicSymbolsRoundTrip) {
    EXPECT_EQ(Ask("1\n0 0 0 104 0 0 0\n0\n").text, "1\n104 0 0\n0\n");
    EXPECT_EQ(Ask("1\n0 0 0 0 0 0 0\n0\n").result, kCtEValence);  // Nnn names no element
}

TEST(AssignCipRequest, Failures) {
    struct Case {
        const char* label;
        std::string request;
    } cases[] = {
        {"no LF on the count line", "1"},
        {"count 0", "0\n"},
        {"count 46340", "46340\n"},
        {"count not a number", "x\n0 0 0 6 0 0 0\n0\n"},
        {"six tokens (blank mass field)", "1\n0 0 0 6 0 0\n0\n"},
        {"eight tokens", "1\n0 0 0 6 0 0 0 0\n0\n"},
        {"twelve tokens", "1\n0 0 0 6 0 0 0 0 0 0 0 0\n0\n"},
        {"atom line without LF", "1\n0 0 0 6 0 0 0"},
        {"row with N-1 tokens", kTwoAtoms + "0 1\n1\n"},
        {"last row without LF", kTwoAtoms + "0 1\n1 0"},
        {"either mark on a double bond", kTwoAtoms + "0 34\n2 0\n"},
        {"code 8", kTwoAtoms + "0 8\n1 0\n"},
        {"negative code", kTwoAtoms + "0 -1\n1 0\n"},
        {"nonzero diagonal", "1\n0 0 0 6 0 0 0\n1\n"},
        {"negative atomic number", "1\n0 0 0 -6 0 0 0\n0\n"},
        {"null text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Reply r = Ask(c.request);
        EXPECT_EQ(r.result, -1);
        EXPECT_EQ(r.text, c.request) << "the request stays in the buffer";
    }
    EXPECT_EQ(AssignCip(nullptr, 62000, nullptr), -1);
    char one[] = "1\n0 0 0 6 0 0 0\n0\n";
    EXPECT_EQ(AssignCip(one, 0, nullptr), -1);
}

TEST(AssignCipRequest, TokensAndRows) {
    // Extra row tokens are ignored; CR, letters and blanks separate tokens.
    EXPECT_EQ(Ask(kTwoAtoms + "0 1 7 7\n1 0 x\n").result, 0);
    EXPECT_EQ(Ask("2\r\n1.5.3x-2.9,z0 6a0;0|0\r\n0 0 0 8 0 0 0\r\n0,1\r\n1 0\r\n").result, 0);
    // A bond given in the lower triangle only takes its order from there.
    EXPECT_EQ(Marks(kTwoAtoms + "0 0\n2 0\n", 1, 2), "2:");
    // The first nonzero cell gives the order, a later one only its mark.
    EXPECT_EQ(Marks(kTwoAtoms + "0 1\n10 0\n", 1, 2), "1:A+");
    EXPECT_EQ(Marks(kTwoAtoms + "0 9\n1 0\n", 1, 2), "1:A-");
    EXPECT_EQ(Marks(kTwoAtoms + "0 17\n1 0\n", 1, 2), "1:B-");
    EXPECT_EQ(Marks(kTwoAtoms + "0 33\n33 0\n", 1, 2), "1:U-,U+");
    EXPECT_EQ(Marks(kTwoAtoms + "0 0\n19 0\n", 1, 2), "3:B+");
    // A one-digit cell ends at a blank, at the line's end or at any other
    // separator; a digit before a sign or a digit starts a longer token.
    EXPECT_EQ(Marks(kTwoAtoms + "0\t2\n0 0\n", 1, 2), "2:");
    EXPECT_EQ(Marks(kTwoAtoms + "0 2x\n0 0\n", 1, 2), "2:");
    EXPECT_EQ(Marks(kTwoAtoms + "0 2\r\n0 0\r\n", 1, 2), "2:");
    EXPECT_EQ(Marks(kTwoAtoms + "0 10\n0 0\n", 1, 2), "2:A-");
    EXPECT_EQ(Marks(kTwoAtoms + "0 1+\n0 0\n", 1, 2), "1:");
}

TEST(AssignCipRequest, RowsOfZerosAndBothHalvesGiveBondsInTableOrder) {
    // Runs of zero cells of every length, broken by "00", a tab, "0x0", a
    // CR and extra tokens; bonds drawn in the upper half, the lower half or
    // both, met by the rows out of table order.
    std::string req = "12\n";
    for (int j = 1; j <= 12; ++j) req += "0 0 0 6 0 0 0\n";
    req += "0 0 0 0 0 0 0 0 0 0 0 1\n"
           "0 0 0 0 0 0 0 0 0 0 0 0 7 7\n"
           "0 2 0 9 0 0 0 0 0 0 0 0\n"
           "0 0 1 0 0 0 0 0 0 0 0 0\n"
           "00 0 0 0 0 0 0 0 0 0 0 0\n"
           "0 0 0 0 0 0 2 0 0 0 0 0\n"
           "0\t0 0 0 0 0 0 0 0 0 0 0\n"
           "0 0 0 0 0 0 0 0 0 0 0 0\n"
           "0 0 0 0 0 0 0 0 0x0 0 0\n"
           "0 0 0 0 0 0 0 0 0 0 0 0\r\n"
           "0 0 0 0 17 0 0 0 0 0 0 0\n"
           "0 0 0 0 0 0 0 0 0 0 0 0\n";
    CT ct;
    ct.ct_Construct(40, 40, 50, 100, 0);
    int n = 0;
    ASSERT_EQ(ReadRequest(ct, req.c_str(), req.size(), &n), 0);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(Bonds(ct), (std::vector<std::string>{"1-12 1:", "2-3 2:", "3-4 1:A-", "5-11 1:B+", "6-7 2:"}));
    // Cells of three characters, as a molfile gives them.
    std::string wide = "10\n";
    for (int j = 1; j <= 10; ++j) wide += "    00000     00000 0  6  0 0 0\n";
    const char* rows[] = {"  0  0  0  0  0  0  0  0  0  1", "  0  0  2  0  0  0  0  0  0  0",
                          "  0  2  0  0  0  0  0  0  0  0", "  0  0  0  0  0  0  0  0  0  0",
                          "  0  0  0  0  0  0  0  0  0  0", "  0  0  0  0  0  0  0  0  0  0",
                          "  0  0  0  0  0  0  0  0  0  0", "  0  0  0  0  0  0  0  0  0 10",
                          "  0  0  0  0  0  0  0  0  0  0", "  1  0  0  0  0  0  0  0  0  0"};
    for (const char* r : rows) wide += std::string(r) + "\r\n";
    ct.ct_Construct(40, 40, 50, 100, 0);
    ASSERT_EQ(ReadRequest(ct, wide.c_str(), wide.size(), &n), 0);
    EXPECT_EQ(Bonds(ct), (std::vector<std::string>{"1-10 1:", "2-3 2:", "8-10 2:A-"}));
    // A row one token short still fails when its zeros come in runs.
    std::string shortRow = req;
    shortRow.replace(shortRow.find("0 0 0 0 0 0 0 0 0 0 0 0\r\n"), 25, "0 0 0 0 0 0 0 0 0 0 0\r\n");
    ct.ct_Construct(40, 40, 50, 100, 0);
    EXPECT_NE(ReadRequest(ct, shortRow.c_str(), shortRow.size(), &n), 0);
}

TEST(AssignCipRequest, CoordinatesAreTruncatedAndHeld) {
    CT ct;
    ct.ct_Construct(40, 40, 50, 100, 0);
    std::string req = "2\n-12.9 1.5.3 99999999999 6 0 0 0\n- + . 8 0 0 0\n0 1\n1 0\n";
    int n = 0;
    ASSERT_EQ(ReadRequest(ct, req.c_str(), req.size(), &n), 0);
    CtAtom a;
    ct_InitAtom(a, nullptr);
    ASSERT_EQ(ct.ct_GetAtom(0, 1, &a, 0), 0);
    EXPECT_EQ(a.X, -12);
    EXPECT_EQ(a.Y, 1);
    EXPECT_EQ(a.Z, 2147483646);
    EXPECT_STREQ(a.SYM, "C");
    ASSERT_EQ(ct.ct_GetAtom(0, 2, &a, 0), 0);
    EXPECT_EQ(a.X, 0);
    EXPECT_EQ(a.ORG, 2);
}

TEST(AssignCipAnswer, SmallBufferKeepsTheBeginningOfTheAnswer) {
    const std::string req = "3\n0 0 0 6 0 0 0\n0 0 0 6 0 0 0\n0 0 0 8 0 0 0\n0 1 0\n1 0 1\n0 1 0\n";
    Reply r = Ask(req, 90);
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.text, "3\n6 0 0\n6 0 0\n");  // 80 bytes must stay free before each piece
    // Too small even for the count line: nothing is written past the size.
    char tiny[3] = {'9', '\0', '#'};
    EXPECT_EQ(AssignCip(tiny, 2, nullptr), -1);
    EXPECT_EQ(tiny[2], '#');
}

TEST(AssignCipAnswer, SaltOfSeparateIonsIsAccepted) {
    // Charges are not sent, so a lone sodium atom has an odd electron count;
    // the drawing is an ordinary salt and is answered all the same.
    Reply a = Ask("2\n0 0 0 11 0 0 0\n0 0 0 17 0 0 0\n0 0\n0 0\n");
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(a.text, "2\n11 0 0\n17 0 0\n0 0\n0 0\n");
}

std::vector<std::string> g_lines;
void Collect(const char* line) { g_lines.emplace_back(line); }

TEST(AssignCipAnswer, SaltWarningReachesTheSinkAndDoesNotFailTheCall) {
    // The valence check warns about the radical parity of the lone sodium
    // (and the chlorine); the warning is handed to the sink and the call is
    // answered, as for the molecule the naming library sent.
    g_lines.clear();
    char buf[200] = "2\n0 0 0 11 0 0 0\n0 0 0 17 0 0 0\n0 0\n0 0\n";
    EXPECT_EQ(AssignCip(buf, sizeof buf, Collect), 0);
    EXPECT_STREQ(buf, "2\n11 0 0\n17 0 0\n0 0\n0 0\n");
    bool warned = false;
    for (const std::string& l : g_lines) warned = warned || l == "inconsistent radical data\n";
    EXPECT_TRUE(warned);
}

TEST(AssignCipMessages, TraceLinesReachTheSink) {
    g_lines.clear();
    std::string req = "1\nD 0 0 0 6 0 0 0\n0\n";
    std::vector<char> buf(req.begin(), req.end());
    buf.resize(1000, '\0');
    EXPECT_EQ(AssignCip(buf.data(), 1000, Collect), 0);
    ASSERT_FALSE(g_lines.empty());
    EXPECT_EQ(g_lines[0].rfind("COMM ", 0), 0u);
    bool atomLine = false;
    for (const std::string& l : g_lines) atomLine = atomLine || l.find("   1/  1: C ") == 0;
    EXPECT_TRUE(atomLine);
    EXPECT_EQ(MessageList(), nullptr) << "the list is emptied after the delivery";

    g_lines.clear();
    char quiet[200] = "1\n0 0 0 6 0 0 0\n0\n";
    EXPECT_EQ(AssignCip(quiet, sizeof quiet, Collect), 0);
    EXPECT_TRUE(g_lines.empty());
}

// The trace a letter D asks for runs only for a sink: without one its lines
// would be formatted and dropped, so none is collected, and the answer is
// the one the request without the letter gets.
TEST(AssignCipMessages, TraceRunsOnlyForASink) {
    const std::string plain = "2\n0 0 0 6 0 0 0\n10 0 0 8 0 0 0\n0 1\n1 0\n";
    const std::string asking = "2\nD 0 0 0 6 0 0 0\n10 0 0 8 0 0 0\n0 1\n1 0\n";
    auto collected = [](const std::string& req, bool sink, std::string& answer) {
        std::vector<char> buf(req.begin(), req.end());
        buf.resize(1000, '\0');
        LogOpen();
        EXPECT_EQ(AssignCipWork(buf.data(), 1000, sink), 0);
        const RecordStore* list = MessageList();
        const int lines = list ? list->Count() : 0;
        LogClose();
        answer = buf.data();
        return lines;
    };
    std::string a, b, c;
    EXPECT_EQ(collected(asking, false, a), 0);
    EXPECT_GT(collected(asking, true, b), 0);
    EXPECT_EQ(collected(plain, false, c), 0);
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, c);
    // Through the entry with no sink: the same answer.
    EXPECT_EQ(Ask(asking).text, c);
}

TEST(AssignCipMessages, LongMessageIsCutAndDeliveryGoesOn) {
    g_lines.clear();
    LogOpen();
    LogPrintf("%s\n", std::string(600, 'x').c_str());
    LogPrintf("after\n");
    std::int32_t len = 1000;
    char buf[1000];
    ASSERT_EQ(MessageList_Get(0, buf, &len), 0);
    EXPECT_EQ(len, 601) << "stored whole";
    DeliverMessages(Collect);
    LogClose();
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_EQ(g_lines[0], std::string(511, 'x'));
    EXPECT_EQ(g_lines[1], "after\n");
}

TEST(AssignCipMessages, SplitFailureIsLoggedAndReturned) {
    g_lines.clear();
    std::string req = "201\n";
    for (int i = 0; i < 201; ++i) req += "0 0 0 6 0 0 0\n";
    std::string row;
    for (int j = 0; j < 201; ++j) row += j ? " 0" : "0";
    for (int i = 0; i < 201; ++i) req += row + "\n";
    std::vector<char> buf(req.begin(), req.end());
    buf.push_back('\0');
    EXPECT_EQ(AssignCip(buf.data(), static_cast<int>(buf.size()), Collect), kCtESplit);
    EXPECT_EQ(g_lines, std::vector<std::string>{"ERROR Split=-262\n"});
}

}  // namespace
