// The last criteria among the candidates of a tie, on records built by hand:
// each row sets two candidates apart by one criterion while a later one
// points the other way, so the order of the table is pinned apart from the
// stages that fill the records.  The README's list is the same table.
#include "lexorin/model/tie_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lexorin/model/markers.h"

namespace {

using namespace lexorin;

// Packs the number into the high 16 bits and the primes into the low ones, so a plain integer
// comparison orders by number first and then by primes: Loc(2) is 131072, Loc(2, 1) is 131073 and
// Loc(3) is 196608.
constexpr TieLocant Loc(int number, int primes = 0) { return (static_cast<TieLocant>(number) << 16) | primes; }

// A descriptor as written in a row: an attachment or locant of 0 means none, and depth 1 is the
// default level.
struct Descriptor {
    byte code;
    int attachment;
    int depth = 1;
    int locant = 0;
};

// One candidate as written by hand.
struct Hand {
    bool named = true;
    std::vector<TieLocant> freeValences, locants;
    // The prefix cited first, level by level: the depth of the level's
    // node, its locants.
    std::vector<std::pair<int, std::vector<TieLocant>>> firstLevels;
    std::vector<Descriptor> descriptors;
    std::string name = "Name", casName = "Name";
};

// Copies each hand list into the record's fixed arrays and advances the matching count. Each
// first-cited level is closed by kTieLevelEnd, and the level's depth is stamped on every slot of
// that level, the end mark included. For example, {{1, {Loc(2)}}, {2, {Loc(1)}}} gives firstCited
// [Loc(2), end, Loc(1), end], firstDepths [1, 1, 2, 2] and firstCount 4.
TieRecord RecordOf(const Hand& h) {
    TieRecord r;
    for (TieLocant l : h.freeValences) r.freeValences[r.freeValenceCount++] = l;
    for (TieLocant l : h.locants) r.locants[r.locantCount++] = l;
    for (const auto& [depth, level] : h.firstLevels) {
        const int from = r.firstCount;
        for (TieLocant l : level) r.firstCited[r.firstCount++] = l;
        r.firstCited[r.firstCount++] = kTieLevelEnd;
        for (int i = from; i < r.firstCount; ++i) r.firstDepths[i] = static_cast<byte>(depth);
    }
    for (const Descriptor& d : h.descriptors) {
        TieDescriptor& t = r.descriptors[r.descriptorCount++];
        t.code = d.code;
        // Only nonzero numbers are packed; zero stays zero, meaning no attachment.
        t.attachment = d.attachment ? Loc(d.attachment) : 0;
        t.depth = static_cast<byte>(d.depth);
        t.locant = d.locant ? Loc(d.locant) : 0;
    }
    return r;
}

// Both records live on this frame, and each TieEntry points at one, so the records must outlive
// the comparison call.
int Compare(const Hand& a, const Hand& b) {
    const TieRecord ra = RecordOf(a), rb = RecordOf(b);
    return CompareTieEntries(TieEntry{a.named, &ra, a.name, a.casName},
                             TieEntry{b.named, &rb, b.name, b.casName});
}

constexpr byte kZ = marker::kPlaceholderZ, kE = marker::kPlaceholderE;
constexpr byte kR = marker::kPlaceholderR, kS = marker::kPlaceholderS;

struct Row {
    const char* what;
    Hand a, b;
    int expected;  // the sign: -1 a is chosen, 1 b is, 0 neither
};

// A named candidate with the given names and every list empty, so only the names can set it apart.
Hand Named(std::string name, std::string cas = "Name") {
    Hand h;
    h.name = std::move(name);
    h.casName = std::move(cas);
    return h;
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    {
        // b's locant 1 would beat a's 9, but a refused candidate loses before locants are looked
        // at.
        Hand a = Named("Z"), b;
        b.named = false;
        b.name = b.casName = "ERR-229";
        b.locants = {Loc(1)};
        a.locants = {Loc(9)};
        rows.push_back({"a named candidate before a refused one, whatever the refused one cites", a, b, -1});
    }
    {
        Hand a, b;
        a.named = b.named = false;
        a.name = a.casName = "ERR-270";
        b.name = b.casName = "ERR-229";
        b.locants = {Loc(1)};
        a.locants = {Loc(2)};
        rows.push_back({"of two refused candidates neither is chosen", a, b, 0});
    }
    {
        Hand a, b;
        // Free valence 3 beats 4 even though b's ordinary locant 1 is lower than a's 5.
        a.freeValences = {Loc(3)};
        a.locants = {Loc(5)};
        b.freeValences = {Loc(4)};
        b.locants = {Loc(1)};
        rows.push_back({"the free valences before every other locant", a, b, -1});
    }
    {
        Hand a, b;
        // Sorted, a reads 1,5 and b reads 2,3; the first term decides because 1 < 2.
        a.locants = {Loc(5), Loc(1)};
        b.locants = {Loc(2), Loc(3)};
        rows.push_back({"the locants compared in ascending order (1,5 before 2,3)", a, b, -1});
    }
    {
        Hand a, b;
        a.locants = {Loc(2), Loc(3)};
        b.locants = {Loc(2), Loc(3), Loc(4)};
        rows.push_back({"of lists alike as far as the shorter goes, the shorter", a, b, -1});
    }
    {
        Hand a, b;
        a.locants = {Loc(2, 1)};
        b.locants = {Loc(2)};
        rows.push_back({"an unprimed locant before the primed one", a, b, 1});
    }
    {
        Hand a, b;
        // a's locants 1,4 beat 2,3, although its first-cited 4 would lose to b's 2.
        a.locants = {Loc(1), Loc(4)};
        a.firstLevels = {{1, {Loc(4)}}};
        b.locants = {Loc(2), Loc(3)};
        b.firstLevels = {{1, {Loc(2)}}};
        rows.push_back({"all cited locants before the prefix cited first", a, b, -1});
    }
    {
        Hand a, b;
        a.locants = b.locants = {Loc(2), Loc(3)};
        a.firstLevels = {{1, {Loc(2)}}};
        a.descriptors = {{kE, 0}};
        b.firstLevels = {{1, {Loc(3)}}};
        b.descriptors = {{kZ, 0}};
        rows.push_back({"the prefix cited first before the descriptors", a, b, -1});
    }
    {
        Hand a, b;
        // Unlike the plain locant lists above, a shorter first-cited list ties here.
        a.firstLevels = {{1, {Loc(2)}}};
        b.firstLevels = {{1, {Loc(2)}}, {2, {Loc(1)}}};
        rows.push_back({"a first-cited list that ends sooner is not lower", a, b, 0});
    }
    {
        Hand a, b;
        // The depth-1 levels meet first: a's Loc(3) against b's Loc(2), so b wins even though a
        // lists its depth-2 level first.
        a.firstLevels = {{2, {Loc(1)}}, {1, {Loc(3)}}};
        b.firstLevels = {{1, {Loc(2)}}, {2, {Loc(1)}}};
        rows.push_back({"the levels of the prefix cited first compared depth by depth from the parent", a, b, 1});
    }
    {
        Hand a = Named("A"), b = Named("B");
        // Both candidates hold the same two depth-2 levels, so the first-cited lists tie; R then
        // beats S and decides for b, although name A would favour a.
        a.firstLevels = {{2, {Loc(1)}}, {2, {Loc(2)}}};
        a.descriptors = {{kS, 0}};
        b.firstLevels = {{2, {Loc(2)}}, {2, {Loc(1)}}};
        b.descriptors = {{kR, 0}};
        rows.push_back({"levels of one depth met in another order are alike: the descriptors decide", a, b, 1});
    }
    {
        Hand a = Named("A"), b = Named("B");
        // The first pair decides: b's Z beats a's E, although a's R would beat b's S in the next
        // pair.
        a.descriptors = {{kE, 0}, {kR, 0}};
        b.descriptors = {{kZ, 0}, {kS, 0}};
        rows.push_back({"Z before E before R before S", a, b, 1});
    }
    {
        Hand a = Named("A"), b = Named("B");
        // The names would choose a (A before B), but R before S chooses b first.
        a.descriptors = {{kS, 0}};
        b.descriptors = {{kR, 0}};
        rows.push_back({"R before S before the name", a, b, 1});
    }
    {
        Hand a, b;
        // Read by attachment locant, a gives S,R and b gives R,R; at locant 1, R beats S, so b
        // wins.
        a.descriptors = {{kS, 1}, {kR, 2}};
        b.descriptors = {{kR, 2}, {kR, 1}};
        rows.push_back({"the descriptors read in the order of the locants their prefixes sit at", a, b, 1});
    }
    {
        Hand a, b;
        // The depth-1 descriptors are R and R, which tie; at depth 2, b's R beats a's S.
        a.descriptors = {{kS, 0, 2}, {kR, 0, 1}};
        b.descriptors = {{kR, 0, 1}, {kR, 0, 2}};
        rows.push_back({"the parent's descriptors before those further out", a, b, 1});
    }
    // Name A beats Z, although the CAS names point the other way (Z against A).
    rows.push_back({"the house name before the CAS name", Named("A", "Z"), Named("B", "A"), -1});
    rows.push_back({"the CAS name last", Named("A", "B"), Named("A", "A"), 1});
    rows.push_back({"candidates alike in every criterion", Named("A"), Named("A"), 0});
    return rows;
}

// Comparisons may return any magnitude, so only the sign is tested.
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

TEST(TieCriteria, EachCriterionDecidesBeforeTheNext) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        // Each row is checked both ways, so a comparison that is not antisymmetric fails.
        EXPECT_EQ(Sign(Compare(row.a, row.b)), row.expected);
        EXPECT_EQ(Sign(Compare(row.b, row.a)), -row.expected);
    }
}

TEST(TieCriteria, EveryRuleComparesByItself) {
    // Each rule of the table, on the pair that only it tells apart, decides
    // alone; all the others leave the pair equal.
    Hand refused;
    refused.named = false;
    Hand free, cited, first, doubleBond, centre;
    free.freeValences = {Loc(1)};
    cited.locants = {Loc(1)};
    first.firstLevels = {{1, {Loc(1)}}};
    doubleBond.descriptors = {{kZ, 0}};
    centre.descriptors = {{kR, 0}};
    Hand plain, freeOther, citedOther, firstOther, eBond, sCentre;
    freeOther.freeValences = {Loc(2)};
    citedOther.locants = {Loc(2)};
    firstOther.firstLevels = {{1, {Loc(2)}}};
    eBond.descriptors = {{kE, 0}};
    sCentre.descriptors = {{kS, 0}};
    // Pair i must line up with table rule i; the size assertion below keeps them aligned. Each
    // pair's first member is the one expected to win.
    const std::vector<std::pair<Hand, Hand>> pairs = {
        {plain, refused},       {free, freeOther}, {cited, citedOther},     {first, firstOther},
        {doubleBond, eBond},    {centre, sCentre}, {Named("A"), Named("B")}, {Named("A", "A"), Named("A", "B")},
    };
    const auto criteria = TieCriteria();
    ASSERT_EQ(criteria.size(), pairs.size());
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        SCOPED_TRACE(std::string(criteria[i].rule));
        const TieRecord ra = RecordOf(pairs[i].first), rb = RecordOf(pairs[i].second);
        const TieEntry a{pairs[i].first.named, &ra, pairs[i].first.name, pairs[i].first.casName};
        const TieEntry b{pairs[i].second.named, &rb, pairs[i].second.name, pairs[i].second.casName};
        for (std::size_t j = 0; j < criteria.size(); ++j)
            EXPECT_EQ(Sign(criteria[j].compare(a, b)), j == i ? -1 : 0) << "rule " << j + 1;
        EXPECT_LT(CompareTieEntries(a, b), 0);
    }
}

TEST(TieCriteria, TheReadmeListsTheTableInItsOrder) {
    // README.md is found two levels above the test data directory.
    std::ifstream in(std::string(LEXORIN_TEST_DATA_DIR) + "/../../README.md");
    ASSERT_TRUE(in) << "README.md beside tests/";
    std::stringstream all;
    all << in.rdbuf();
    // The list's lines joined, so that a rule may wrap.
    std::string text;
    bool space = false;
    // Every run of spaces and newlines collapses to one space, so "1. a\n   b" becomes "1. a b"
    // and a rule wrapped across lines still matches. Tabs are kept as they are.
    for (char c : all.str()) {
        const bool blank = c == ' ' || c == '\n';
        if (blank && !space) text += ' ';
        if (!blank) text += c;
        space = blank;
    }
    std::size_t at = 0;
    int n = 0;
    for (const TieCriterion& c : TieCriteria()) {
        const std::string item = std::to_string(++n) + ". " + std::string(c.rule);
        // Searching only past the previous match requires the rules in table order, while any
        // other text may lie between them.
        const std::size_t found = text.find(item, at);
        ASSERT_NE(found, std::string::npos) << item;
        at = found + item.size();
    }
}

TEST(TieCriteria, ATieReportsItsKindAndCount) {
    ResetNamingState();
    NamingState& s = St();
    s.Tie = TieChoice{};
    // forced is indexed by the tie's position among the ties reported: the second real tie takes
    // its candidate 2.
    s.Tie.forced[1] = 2;
    // A single candidate returns 1 without taking a tie slot, so the call with 3 candidates
    // becomes tie 0 and, with forced[0] still 0, takes candidate 1.
    EXPECT_EQ(TakeTieCandidate(TieKind::kParentChains, 1), 1);  // one candidate is no tie
    EXPECT_EQ(TakeTieCandidate(TieKind::kSubstituentChains, 3), 1);
    EXPECT_EQ(TakeTieCandidate(TieKind::kComponents, 2), 2);
    EXPECT_EQ(s.Tie.seen, 2);
    EXPECT_EQ(s.Tie.kind[0], TieKind::kSubstituentChains);
    EXPECT_EQ(s.Tie.count[0], 3);
    EXPECT_EQ(s.Tie.kind[1], TieKind::kComponents);
    // The tie state is shared naming state, so it is cleared for the tests that follow.
    s.Tie = TieChoice{};
}

// A hydrazine parent numbered from its other nitrogen after its prefixes
// were ordered: the level that composition cited trades N and N' and is in
// ascending order again; the levels cited before it (those of its
// prefixes' own nitrogens) stay as they were.
TEST(TieCriteria, AHydrazineParentsSwapTurnsOnlyItsOwnLevel) {
    ResetNamingState();
    NamingState& s = St();
    s.NameStyleQuilvaran = 1;
    s.TieCited = TieRecord{};
    const std::string n = marker::Text(marker::kItalicN);
    // One N' plus its level end fills slots 0 and 1, so the mark taken next falls at 2.
    CiteFirstTieLocants(n + "',");  // a hydrazino prefix's far nitrogen
    const int mark = TieFirstCitedMark();
    // Slots 2 to 4 hold N', N' and the end mark, which brings firstCount to 5.
    CiteFirstTieLocants(n + "'," + n + "',");  // the parent's level: N', N'
    // Only slots from the mark onward trade primes: 2 and 3 become plain N, while slot 0 keeps its
    // prime.
    SwapTieNPrimesSince(mark);
    const TieLocant plain = TieLocantOf(n), primed = TieLocantOf(n + "'");
    ASSERT_EQ(s.TieCited.firstCount, 5);
    EXPECT_EQ(s.TieCited.firstCited[0], primed);
    EXPECT_EQ(s.TieCited.firstCited[2], plain);
    EXPECT_EQ(s.TieCited.firstCited[3], plain);
    // Nothing cited since the mark: nothing turns.
    SwapTieNPrimesSince(TieFirstCitedMark());
    EXPECT_EQ(s.TieCited.firstCited[0], primed);
    EXPECT_EQ(s.TieCited.firstCited[2], plain);
    s.TieCited = TieRecord{};
    // The style flag is shared state, so it is put back for later tests.
    s.NameStyleQuilvaran = 0;
}

}  // namespace
