// Record lists, the pointer stack, length-prefixed strings and atom sets.
#include <gtest/gtest.h>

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
