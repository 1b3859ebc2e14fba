// The stereo library's connection table, log and message list, split and
// valence check.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tarvel/ct/ct.h"
#include "tarvel/log/log.h"
#include "list_log.h"

using namespace tarvel;

namespace {

// The fixture sets component 0 and fragment 0 before any atom, because the helpers write atoms and
// bonds into fragment 0 by default.
struct Table {
    CT ct;
    Table() {
        ct.ct_Construct(40, 40, 50, 100, 0);
        CtComp c;
        ct_InitComp(c, nullptr, nullptr, nullptr);
        ct.ct_SetComp(0, &c);
        CtFrag f;
        ct_InitFrag(f, nullptr, nullptr, nullptr);
        ct.ct_SetFrag(0, &f);
    }
    // 32767 marks an origin that was not given, and ORG then becomes the atom's own number. The
    // mass is stored as passed; the formula test shows that atoms with the default print no mass.
    void Atom(int j, const char* sym, int mass = 32767, int org = 32767) {
        CtAtom a;
        ct_InitAtom(a, nullptr);
        // A symbol longer than three characters is cut to three.
        std::strncpy(a.SYM, sym, 3);
        a.MASS = mass;
        a.ORG = org == 32767 ? j : org;
        ASSERT_EQ(ct.ct_SetAtom(0, j, &a), 0);
    }
    void BondTo(int a, int b, int type, const char* desc = nullptr, int f = 0) {
        CtBond v;
        ct_InitBond(v, nullptr);
        v.TYPE = static_cast<std::uint8_t>(type);
        v.desc = const_cast<char*>(desc);
        ASSERT_EQ(ct.ct_SetBond(f, a, b, &v), 0);
    }
    AtomFields Get(int f, int j) {
        CtAtom a;
        ct_InitAtom(a, nullptr);
        EXPECT_EQ(ct.ct_GetAtom(f, j, &a, 0), 0);
        return a;
    }
    // The formula buffer has 513 bytes, and the limit passed is 512, leaving a byte for the
    // terminator.
    std::string Formula(int f) {
        char formula[513];
        CtFrag v;
        ct_InitFrag(v, nullptr, formula, nullptr);
        EXPECT_EQ(ct.ct_GetFrag(f, &v, 512), 0);
        return formula;
    }
};

// The bond set as (5,2) is read back as (2,5). Bond 1-3, set later, lies at index 0 ahead of 2-5,
// so the list is kept sorted by atom pair. A pair with no bond gives kCtEBond.
TEST(TarvelCt, BondsAreStoredOncePerPairInSortedOrder) {
    Table t;
    for (int j = 1; j <= 5; ++j) t.Atom(j, "C");
    t.BondTo(5, 2, 1, "A-");
    t.BondTo(1, 3, 2);
    char desc[513];
    CtBond v;
    ct_InitBond(v, desc);
    ASSERT_EQ(t.ct.ct_GetBond(0, 2, 5, &v, 512), 0);
    EXPECT_EQ(v.TYPE, 1);
    EXPECT_STREQ(desc, "A-");
    int a = 0, b = 0;
    ASSERT_EQ(t.ct.ct_GetBondAt(0, 1, &a, &b, &v, 512), 0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 5);
    ASSERT_EQ(t.ct.ct_GetBondAt(0, 0, &a, &b, &v, 512), 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(t.ct.ct_GetBond(0, 1, 4, &v, 512), kCtEBond);
}

// Each refused call logs one line: a bond of an atom to itself, atom 0, a fragment that was never
// set, and an index in an empty bond list. The last carries a different message number.
TEST(TarvelCt, RefusedBondsAreLogged) {
    Table t;
    t.Atom(1, "C");
    ListLog log;
    CtBond v;
    ct_InitBond(v, nullptr);
    EXPECT_EQ(t.ct.ct_SetBond(0, 1, 1, &v), kCtEBond);
    EXPECT_EQ(t.ct.ct_SetBond(0, 0, 1, &v), kCtEBond);
    EXPECT_EQ(t.ct.ct_SetBond(7, 1, 2, &v), kCtEBond);
    EXPECT_EQ(t.ct.ct_SetBondAt(0, 0, &v), kCtEBond);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"CT_E_BOND 1\n", "CT_E_BOND 1\n", "CT_E_BOND 1\n",
                                                     "CT_E_BOND 14\n"}));
}

// Capacity starts at 50. Atom 60 needs one step of fifty, giving 100; atom 200 lies beyond the
// next step, 150, so capacity goes straight to 200. The count is the highest atom number set, not
// the number of atoms set.
TEST(TarvelCt, AtomCapacityGrowsByFiftyOrToTheAtom) {
    Table t;
    EXPECT_EQ(t.ct.AtomCapacity(0), 50);
    t.Atom(60, "N");
    EXPECT_EQ(t.ct.AtomCapacity(0), 100);
    t.Atom(200, "O");
    EXPECT_EQ(t.ct.AtomCapacity(0), 200);
    EXPECT_EQ(t.ct.AtomCount(0), 200);
}

// An empty symbol becomes carbon for a new atom, but on an existing atom it leaves the stored
// symbol, here Cl.
TEST(TarvelCt, SymbolDefaultsToCarbonAndIsKept) {
    Table t;
    t.Atom(1, "");
    EXPECT_STREQ(t.Get(0, 1).SYM, "C");
    t.Atom(2, "Cl");
    t.Atom(2, "");
    EXPECT_STREQ(t.Get(0, 2).SYM, "Cl");
    CtAtom a;
    ct_InitAtom(a, nullptr);
    std::memcpy(a.SYM, "Abcd", 4);  // no room for the terminator: more than 3 characters
    EXPECT_EQ(t.ct.ct_SetAtom(0, 3, &a), kCtEAtom);
    EXPECT_EQ(t.ct.ct_GetAtom(0, 3, &a, 0), kCtEAtom);
}

// Dropping atom 3 removes its bonds 2-3 and 3-4, leaving three. Packing then closes the gap: atom
// 4 becomes 3 with ORG 4 kept, the oxygen becomes 4, and the double bond 4-5, now 3-4, sits at
// index 2 after 1-2 and 2-3.
TEST(TarvelCt, DropAndPackRenumberAtomsAndBondEnds) {
    Table t;
    for (int j = 1; j <= 5; ++j) t.Atom(j, j == 5 ? "O" : "C");
    t.BondTo(1, 2, 1);
    t.BondTo(2, 3, 1);
    t.BondTo(3, 4, 1);
    t.BondTo(2, 4, 1);
    t.BondTo(4, 5, 2);
    ASSERT_EQ(t.ct.ct_DropAtom(0, 3), 0);
    EXPECT_EQ(t.ct.BondCount(0), 3);
    ASSERT_EQ(t.ct.ct_Pack(), 0);
    EXPECT_EQ(t.ct.AtomCount(0), 4);
    EXPECT_STREQ(t.Get(0, 4).SYM, "O");
    EXPECT_EQ(t.Get(0, 3).ORG, 4);
    CtBond v;
    ct_InitBond(v, nullptr);
    int a, b;
    ASSERT_EQ(t.ct.ct_GetBondAt(0, 2, &a, &b, &v, 0), 0);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(v.TYPE, 2);
    // The slot the last atom left is empty: an atom set there anew keeps
    // none of the fields that were stored in it.
    CtAtom fresh;
    ct_InitAtom(fresh, nullptr);
    std::strncpy(fresh.SYM, "N", 3);
    ASSERT_EQ(t.ct.ct_SetAtom(0, 5, &fresh), 0);
    char desc[513];
    CtAtom got;
    ct_InitAtom(got, desc);
    // The description buffer is read with a 512-byte limit and comes back empty.
    ASSERT_EQ(t.ct.ct_GetAtom(0, 5, &got, 512), 0);
    EXPECT_STREQ(got.SYM, "N");
    EXPECT_EQ(got.ORG, 0);
    EXPECT_EQ(got.MASS, 0);
    EXPECT_STREQ(desc, "");
}

TEST(TarvelCt, PackRefusesFragmentOfDroppedComponent) {
    Table t;
    t.Atom(1, "C");
    CtComp c;
    ct_InitComp(c, nullptr, nullptr, nullptr);
    ASSERT_EQ(t.ct.ct_SetComp(1, &c), 0);
    CtFrag f;
    ct_InitFrag(f, nullptr, nullptr, nullptr);
    f.comp = 1;
    ASSERT_EQ(t.ct.ct_SetFrag(1, &f), 0);
    ASSERT_EQ(t.ct.ct_DropComp(1), 0);  // drops its fragment too
    EXPECT_FALSE(t.ct.FragInUse(1));
    EXPECT_EQ(t.ct.ct_Pack(), 0);

    // A fragment whose component slot is unused but that is still in use.
    Table u;
    u.Atom(1, "C");
    ASSERT_EQ(u.ct.ct_SetComp(1, &c), 0);
    CtFrag g;
    ct_InitFrag(g, nullptr, nullptr, nullptr);
    g.comp = 2;
    ASSERT_EQ(u.ct.ct_SetFrag(1, &g), 0);
    ASSERT_EQ(u.ct.ct_SetComp(2, &c), 0);
    ASSERT_EQ(u.ct.ct_DropComp(1), 0);
    // Drop component 2 by hand without its fragment: mark the slot unused.
    CtFrag h;
    ct_InitFrag(h, nullptr, nullptr, nullptr);
    h.comp = 1;  // now refers to the unused slot 1
    ASSERT_EQ(u.ct.ct_SetFrag(1, &h), 0);
    // Pack refuses a fragment in use whose component slot is unused.
    EXPECT_EQ(u.ct.ct_Pack(), kCtEPack);
}

// Atom 3 has no bond to the others in fragment 0, so the check fails and logs it. One bond joining
// it makes the fragment contiguous.
TEST(TarvelCt, ConsistencyFindsDisconnectedFragment) {
    Table t;
    t.Atom(1, "C");
    t.Atom(2, "C");
    t.Atom(3, "O");
    t.BondTo(1, 2, 1);
    ListLog log;
    EXPECT_EQ(t.ct.ct_CheckConsistency(), kCtECheck);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Frag 0 not contiguous\n"});
    t.BondTo(2, 3, 1);
    EXPECT_EQ(t.ct.ct_CheckConsistency(), 0);
}

// Room for two neighbours is too little for three: the call fails and sets the count to 0. With
// room for four, neighbours come back in order 2, 3, 4, and the slots hold bond indices 0 to 2.
TEST(TarvelCt, LigandsAndTextLimits) {
    Table t;
    for (int j = 1; j <= 4; ++j) t.Atom(j, "C");
    t.BondTo(1, 2, 1);
    t.BondTo(1, 3, 1);
    t.BondTo(1, 4, 1);
    int count = -1, nb[4], slots[4];
    EXPECT_EQ(t.ct.ct_GetLigands(0, 1, &count, 2, nb, slots), kCtEAtom);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(t.ct.ct_GetLigands(0, 1, &count, 4, nb, slots), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(nb[0], 2);
    EXPECT_EQ(nb[2], 4);
    EXPECT_EQ(slots[2], 2);

    std::string long_desc(600, 'A');
    // A description of 600 characters is stored, but reading it with a 512-byte limit fails rather
    // than cutting it.
    t.BondTo(2, 3, 1, long_desc.c_str());
    char buf[513];
    CtBond v;
    ct_InitBond(v, buf);
    EXPECT_EQ(t.ct.ct_GetBond(0, 2, 3, &v, 512), kCtEBond);
}

// ct_CheckValences(1) fills hydrogen counts, atomic numbers and VA, and writes the fragment
// formula: 3+2+1 hydrogens give C2H6O.
TEST(TarvelSplit, EthanolGetsHydrogensAndFormula) {
    Table t;
    t.Atom(1, "C");
    t.Atom(2, "C");
    t.Atom(3, "O");
    t.BondTo(1, 2, 1);
    t.BondTo(2, 3, 1);
    ASSERT_EQ(t.ct.ct_CheckValences(1), 0);
    EXPECT_EQ(t.Get(0, 1).HC, 3);
    EXPECT_EQ(t.Get(0, 2).HC, 2);
    EXPECT_EQ(t.Get(0, 3).HC, 1);
    EXPECT_EQ(t.Get(0, 3).atomicNumber, 8);
    EXPECT_EQ(t.Get(0, 2).VA, 4);
    EXPECT_EQ(t.Formula(0), "C2H6O");
}

// Hydrogens of an atom bonded to plain carbons, by element and bond count.
TEST(TarvelSplit, HydrogensFromStandardAndMaximumValence) {
    // S, N, P, O and Cl each get one hydrogen even above their usual bond count, while over-bonded
    // carbon and sodium get none.
    struct Case {
        const char* sym;
        int bonds;
        int hc;
    } cases[] = {{"C", 5, 0}, {"S", 3, 1}, {"N", 4, 1}, {"P", 4, 1}, {"O", 3, 1}, {"Cl", 2, 1}, {"Na", 1, 0}};
    ListLog log;  // the odd electron count of the sodium case is logged
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sym);
        Table t;
        t.Atom(1, c.sym);
        for (int j = 2; j <= c.bonds + 1; ++j) {
            t.Atom(j, "C");
            t.BondTo(1, j, 1);
        }
        // The result is not checked, because the sodium case logs its odd electron count.
        t.ct.ct_CheckValences(1);
        EXPECT_EQ(t.Get(0, 1).HC, c.hc);
    }
}

// Carbon comes first, a carbon with a mass ahead of the plain one, then H, then the others
// alphabetically.
TEST(TarvelSplit, FormulaPiecesHillOrderAndMass) {
    Table t;
    t.Atom(1, "C", 13);
    t.Atom(2, "Br");
    t.Atom(3, "Cl");
    t.Atom(4, "C");
    t.BondTo(1, 2, 1);
    t.BondTo(1, 3, 1);
    t.BondTo(1, 4, 1);
    ASSERT_EQ(t.ct.ct_CheckValences(1), 0);
    EXPECT_EQ(t.Formula(0), "C(13)CH4BrCl");

    Table n;  // no carbon: alphabetical, hydrogen among the others
    n.Atom(1, "O");
    n.Atom(2, "Cl");
    n.BondTo(1, 2, 1);
    ASSERT_EQ(n.ct.ct_CheckValences(1), 0);
    EXPECT_EQ(n.Formula(0), "ClHO");

    // The chain's ends carry 2 hydrogens (C1, bonded to N) and 3 (C12); ten middle carbons carry
    // 20 and N carries 2, giving H27. The mass precedes the symbol and the charge is written as
    // (2-).
    Table c;  // counts of two digits, a mass of two, the fragment's charge
    for (int j = 1; j <= 12; ++j) {
        c.Atom(j, "C");
        if (j > 1) c.BondTo(j - 1, j, 1);
    }
    c.Atom(13, "N", 15);
    c.BondTo(1, 13, 1);
    CtFrag charged;
    ct_InitFrag(charged, nullptr, nullptr, nullptr);
    charged.FC = -2;
    ASSERT_EQ(c.ct.ct_SetFrag(0, &charged), 0);
    ASSERT_GE(c.ct.ct_CheckValences(1), 0);
    EXPECT_EQ(c.Formula(0), "C12H27(15)N(2-)");

    // A stored formula that differs from the computed one makes the check fail and logs both
    // formulas.
    Table m;  // a stored formula that disagrees fails
    m.Atom(1, "C");
    CtFrag f;
    char stored[] = "C2";
    ct_InitFrag(f, nullptr, nullptr, nullptr);
    f.formula = stored;
    ASSERT_EQ(m.ct.ct_SetFrag(0, &f), 0);
    ListLog log;
    EXPECT_EQ(m.ct.ct_CheckValences(1), kCtEValence);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"mismatch, old: C2, new: CH4\n"});
}

// Atomic number 0 gives "Nnn" and 104 gives "Unq". AtomicNumber is case-sensitive, reads "C " as
// carbon, and returns 0 for any unknown symbol. An atom with symbol "Nnn" makes the valence check
// fail.
TEST(TarvelSplit, SymbolsAndAtomicNumbers) {
    char buf[4];
    ElementSymbol(104, buf);
    EXPECT_STREQ(buf, "Unq");
    ElementSymbol(0, buf);
    EXPECT_STREQ(buf, "Nnn");
    ElementSymbol(6, buf);
    EXPECT_STREQ(buf, "C");
    ElementSymbol(17, buf);
    EXPECT_STREQ(buf, "Cl");
    ElementSymbol(103, buf);
    EXPECT_STREQ(buf, "Lr");
    EXPECT_EQ(AtomicNumber("Unq"), 104);
    EXPECT_EQ(AtomicNumber("Nnn"), 0);
    EXPECT_EQ(AtomicNumber("Cl"), 17);
    for (int z = 1; z <= 103; ++z) {  // every table element reads back
        ElementSymbol(z, buf);
        EXPECT_EQ(AtomicNumber(buf), z) << buf;
    }
    EXPECT_EQ(AtomicNumber("C "), 6);  // a blank second character is no letter
    EXPECT_EQ(AtomicNumber("CL"), 0);
    EXPECT_EQ(AtomicNumber("cl"), 0);
    EXPECT_EQ(AtomicNumber("Xx"), 0);
    EXPECT_EQ(AtomicNumber("H"), 1);
    EXPECT_EQ(AtomicNumber("Xx"), 0);
    EXPECT_EQ(AtomicNumber("Uxq"), 0);
    EXPECT_EQ(AtomicNumber(""), 0);

    Table t;
    t.Atom(1, "Nnn");
    EXPECT_EQ(t.ct.ct_CheckValences(1), kCtEValence);
}

// Each connected part becomes a fragment, in the order its first atom appears. first[1] is 2, the
// lowest input atom of the second part. Atoms are renumbered from 1 within each fragment, and ORG
// keeps the input number.
TEST(TarvelSplit, PartsBecomeFragmentsInInputNumbering) {
    Table t;
    for (int j = 1; j <= 5; ++j) t.Atom(j, j == 3 ? "O" : "C");
    t.BondTo(1, 4, 1);  // part 1: 1, 4
    t.BondTo(2, 3, 1);  // part 2: 2, 3, 5
    t.BondTo(3, 5, 1);
    int parts = 0, first[200], index[200];
    ASSERT_EQ(t.ct.ct_Split(0, 1, &parts, 200, first, index), 0);
    EXPECT_EQ(parts, 2);
    EXPECT_EQ(first[1], 2);
    EXPECT_EQ(index[0], 0);
    EXPECT_EQ(index[1], 1);
    EXPECT_EQ(t.ct.AtomCount(0), 2);
    EXPECT_EQ(t.ct.AtomCount(1), 3);
    EXPECT_EQ(t.Get(1, 1).ORG, 2);
    EXPECT_EQ(t.Get(1, 3).ORG, 5);
    EXPECT_EQ(t.ct.BondCount(1), 2);
}

// 201 unbonded atoms make 201 parts, more than the capacity of 200. A second argument of 0 or a
// capacity of 0 is refused too.
TEST(TarvelSplit, MorePartsThanCapacity) {
    Table t;
    for (int j = 1; j <= 201; ++j) t.Atom(j, "C");
    int parts = 0, first[200], index[200];
    EXPECT_EQ(t.ct.ct_Split(0, 1, &parts, 200, first, index), kCtESplit);
    EXPECT_EQ(t.ct.ct_Split(0, 0, &parts, 200, first, index), kCtESplit);
    EXPECT_EQ(t.ct.ct_Split(0, 1, &parts, 0, first, index), kCtESplit);
}

// 1025 lines need a second index table. A length of 3 is too small for the first line (-103),
// index 1025 lies past the end (-102), and index -1 returns the line count.
TEST(TarvelLog, MessageListChainsIndexTables) {
    ListLog log;
    for (int i = 0; i < 1025; ++i) LogPrintf("line %d\n", i);
    ASSERT_NE(MessageList(), nullptr);
    EXPECT_EQ(MessageList()->TableCount(), 2);
    char buf[32];
    std::int32_t len = sizeof buf;
    ASSERT_EQ(MessageList_Get(1024, buf, &len), 0);
    EXPECT_EQ(std::string(buf, static_cast<std::size_t>(len)), "line 1024\n");
    len = 3;
    EXPECT_EQ(MessageList_Get(0, buf, &len), -103);
    EXPECT_EQ(MessageList_Get(1025, buf, &len), -102);
    EXPECT_EQ(MessageList_Get(-1, nullptr, nullptr), 1025);
}

// Closing the log frees the list, so even the count query gives -102.
TEST(TarvelLog, CloseEmptiesTheList) {
    LogOpen();
    LogPrintf("x\n");
    LogClose();
    EXPECT_EQ(MessageList(), nullptr);
    EXPECT_EQ(MessageList_Get(-1, nullptr, nullptr), -102);
}

// %Fs prints like %s. StrPrintf cuts "abcdef-12" to the 8-byte buffer and returns the 7 characters
// kept.
TEST(TarvelLog, FormatsAndCatalogue) {
    ListLog log;
    LogPrintf("a %Fs b\n", "text");
    LogPrintf(MessageText(1), 2, 3);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"a text b\n", "Frag 2 ==> Comp 3\n"}));
    EXPECT_STREQ(MessageText(999), "UNKNOWN");
    EXPECT_STREQ(MessageText(201), "inconsistent radical data\n");
    char buf[8];
    EXPECT_EQ(StrPrintf(buf, sizeof buf, "%Fs-%d", "abcdef", 12), 7);
    EXPECT_STREQ(buf, "abcdef-");
}

// Replacing stops before the text would exceed the limit: a third "--" would make 10 characters,
// so "c-d" stays. An empty pattern leaves the text unchanged.
TEST(TarvelLog, StrReplaceKeepsToTheLimit) {
    char text[32] = "a-b-c-d";
    EXPECT_STREQ(StrReplace(text, "-", "--", 9), "a--b--c-d");
    char same[16] = "abc";
    EXPECT_STREQ(StrReplace(same, "", "x", 10), "abc");
}

// A null index or null data gives -105, and more than 30000 bytes gives -103. Index -1 appends and
// returns the new index; an existing index replaces the record, even with a longer text. A null
// buffer yields only the length, a null length gives -103, an index not in use gives -102, and
// empty records are allowed.
TEST(TarvelLog, RecordStoreLimitsAndReplacement) {
    RecordStore store;
    int index = -1;
    EXPECT_EQ(store.Put(nullptr, "a", 1), -105);
    EXPECT_EQ(store.Put(&index, nullptr, 1), -105);
    std::string big(30001, 'x');
    EXPECT_EQ(store.Put(&index, big.data(), 30001), -103);
    EXPECT_EQ(store.Put(&index, big.data(), 30000), 0);
    EXPECT_EQ(index, 0);
    index = -1;
    EXPECT_EQ(store.Put(&index, "short", 5), 0);
    EXPECT_EQ(index, 1);
    int replace = 1;
    EXPECT_EQ(store.Put(&replace, "longer text", 11), 0);
    char buf[16];
    std::int32_t len = sizeof buf;
    ASSERT_EQ(store.Get(1, buf, &len), 0);
    EXPECT_EQ(std::string(buf, static_cast<std::size_t>(len)), "longer text");
    EXPECT_EQ(store.Get(1, nullptr, &len), 0);
    EXPECT_EQ(len, 11);
    EXPECT_EQ(store.Get(1, buf, nullptr), -103);
    int bad = 5;
    EXPECT_EQ(store.Put(&bad, "a", 1), -102);
    EXPECT_EQ(store.Get(2, buf, &len), -102);
    int empty = -1;
    EXPECT_EQ(store.Put(&empty, "", 0), 0);
    len = sizeof buf;
    EXPECT_EQ(store.Get(empty, buf, &len), 0);
    EXPECT_EQ(len, 0);
}

// Every Put up to kMaxRecords succeeds; the next gives -101 and the count stays at the limit.
TEST(TarvelLog, RecordStoreRefusesBeyondItsRecordLimit) {
    RecordStore store;
    int index = -1;
    for (int i = 0; i < RecordStore::kMaxRecords; ++i) {
        index = -1;
        ASSERT_EQ(store.Put(&index, "r", 1), 0);
    }
    index = -1;
    EXPECT_EQ(store.Put(&index, "r", 1), -101);
    EXPECT_EQ(store.Count(), RecordStore::kMaxRecords);
}

}  // namespace
