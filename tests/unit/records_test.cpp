// Record lists, the pointer stack, length-prefixed strings and atom sets.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "lexorin/model/records.h"

namespace {

using namespace lexorin;

TEST(Lists, AppendStoresCopiesAtTheTail) {
    GroupRecord* head = nullptr;
    GroupRecord g;
    for (int i = 1; i <= 4; ++i) {
        g.Code = static_cast<byte>(i);
        g.next = reinterpret_cast<GroupRecord*>(0x1);  // must not be copied
        AppendGroupRecord(head, g);
    }
    g.Code = 99;  // the caller's record stays the caller's
    int expected = 1;
    for (GroupRecord* r = head; r; r = r->next) EXPECT_EQ(r->Code, expected++);
    EXPECT_EQ(expected, 5);
    FreeList(head);
    EXPECT_EQ(head, nullptr);
}

// Records are made again from blocks their thread freed: a record made from
// a used block starts as a fresh one, past the free list's bound as well, on
// threads that end with blocks still on their lists.
TEST(Lists, RecordsMadeFromFreedBlocksStartFresh) {
    auto work = [] {
        for (int round = 0; round < 2; ++round) {
            std::vector<GroupRecord*> groups;
            std::vector<NameTreeNode*> nodes;
            for (int i = 0; i < PoolBound<GroupRecord> + 10; ++i) {
                auto* g = new GroupRecord();
                if (g->Code != 0 || !g->Text.empty() || !g->Atoms.empty() || g->next || g->LinkAtoms[7] != 0) {
                    ADD_FAILURE() << "a group record made from a used block is not fresh";
                }
                g->Code = 7;
                g->Text.assign("stale");
                g->Atoms.push_back(3);
                g->LinkAtoms[7] = 9;
                groups.push_back(g);
                auto* n = new NameTreeNode();
                if (n->Payload || n->FirstChild || !n->Path.empty()) ADD_FAILURE() << "a tree node is not fresh";
                n->Path.assign("x");
                n->FirstChild = n;
                nodes.push_back(n);
            }
            for (GroupRecord* g : groups) delete g;
            for (NameTreeNode* n : nodes) delete n;
        }
        GroupRecord* head = nullptr;
        GroupRecord g;
        g.Code = 5;
        AppendGroupRecord(head, g);
        EXPECT_EQ(head->Code, 5);
        FreeList(head);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    work();
}

TEST(Stack, TreePushOrder) {
    NameTreeNode root, c1, c2, g;
    root.Path.assign("root");
    c1.Path.assign("c1");
    c2.Path.assign("c2");
    g.Path.assign("g");
    root.FirstChild = &c1;
    c1.NextSibling = &c2;
    c1.FirstChild = &g;
    PointerStack stack;
    ASSERT_TRUE(PushTreeList(&root, stack));
    ASSERT_EQ(stack.Count, 4);
    EXPECT_EQ(stack.Items[1], &root);
    EXPECT_EQ(stack.Items[2], &c2);
    EXPECT_EQ(stack.Items[3], &c1);
    EXPECT_EQ(stack.Items[4], &g);
    EXPECT_EQ(PopPtr(stack), &g);
    EXPECT_EQ(PopPtr(stack), &c1);
    EXPECT_EQ(PopPtr(stack), &c2);
    EXPECT_EQ(PopPtr(stack), &root);
    EXPECT_EQ(PopPtr(stack), nullptr);  // empty stack
}

TEST(Stack, CapacityIsSixtyFour) {
    PointerStack stack;
    NameTreeNode n;
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(PushPtr(stack, &n));
    EXPECT_FALSE(PushPtr(stack, &n));
    EXPECT_EQ(stack.Count, 64);
}

TEST(Blocks, ZeroBlockHoldsTwoEmptySets) {
    SetBlock64* b = NewZeroBlock64();
    EXPECT_TRUE(b->First.empty());
    EXPECT_TRUE(b->Second.empty());
    delete b;
}

TEST(PString, TruncationIsReported) {
    PString<5> s;
    EXPECT_TRUE(s.assign("abc"));
    EXPECT_FALSE(s.append("defg"));
    EXPECT_EQ(s, "abcde");
    EXPECT_FALSE(s.push_back('x'));
    EXPECT_EQ(s.size(), 5u);
    EXPECT_EQ(s[1], 'a');
    EXPECT_EQ(s[6], 0);  // past the length
    s.erase(2, 2);
    EXPECT_EQ(s, "ade");
    EXPECT_TRUE(s.insert(2, "X"));
    EXPECT_EQ(s, "aXde");
    char out[3];
    EXPECT_EQ(s.copy_to(out, sizeof out), 2u);
    EXPECT_STREQ(out, "aX");
    PString<255> big;
    EXPECT_FALSE(big.assign(std::string(256, 'x')));
    EXPECT_EQ(big.size(), 255u);
}

// Insertion works in place: every position, text length and fill of a small
// string against the same insertion on a std::string cut at the capacity,
// including the bytes past the length, which no insertion writes, and a text
// taken from the string itself.
TEST(PString, InsertMatchesCutStringInsertion) {
    const std::string texts[] = {"", "Q", "QR", "QRSTU", "QRSTUVWXYZ"};
    for (std::size_t fill = 0; fill <= 8; ++fill) {
        for (std::size_t pos = 0; pos <= fill + 2; ++pos) {
            for (const std::string& text : texts) {
                PString<8> s;
                for (std::size_t i = 1; i <= 8; ++i) s.d[i] = static_cast<byte>('0' + i);  // earlier contents
                s.d[0] = static_cast<byte>(fill);
                std::string before(s.view());
                std::size_t at = pos < 1 ? 0 : (pos > fill + 1 ? fill : pos - 1);
                std::string want = before;
                want.insert(at, text);
                const bool fits = want.size() <= 8;
                if (!fits) want.resize(8);
                PString<8> expected = s;  // the bytes past the result keep what they held
                for (std::size_t i = 0; i < want.size(); ++i) expected.d[i + 1] = static_cast<byte>(want[i]);
                expected.d[0] = static_cast<byte>(want.size());
                EXPECT_EQ(s.insert(pos, text), fits) << fill << " " << pos << " " << text;
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.d), 9),
                          std::string(reinterpret_cast<const char*>(expected.d), 9))
                    << fill << " " << pos << " " << text;
            }
        }
    }
    PString<8> self;
    self.assign("abcd");
    EXPECT_TRUE(self.insert(2, self.view()));
    EXPECT_EQ(self, "aabcdbcd");
}

TEST(AtomSet, Members) {
    AtomSet a = AtomSet::of({1, 64, 125, 255});
    EXPECT_TRUE(a.has(64));
    EXPECT_FALSE(a.has(63));
    EXPECT_EQ(a.count(), 4);
    a.add(300);  // outside the set's range: ignored
    EXPECT_EQ(a.count(), 4);
    AtomSet b = AtomSet::of({64, 2});
    EXPECT_EQ((a & b).count(), 1);
    EXPECT_EQ((a - b).count(), 3);
    EXPECT_EQ((a | b).count(), 5);
    EXPECT_EQ(a.next(1), 64);
    EXPECT_EQ(a.next(255), -1);
}

}  // namespace
