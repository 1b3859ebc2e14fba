// The binary registry record: the writer byte for byte against hand-built
// records, the reader on hand-built records and on damaged ones, and round
// trips of tables through the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tarvel/ct/ct.h"
#include "tarvel/ct/linear_to_ct.h"
#include "tarvel/formats/bytes.h"
#include "tarvel/formats/format_table.h"
#include "tarvel/formats/record_reader.h"
#include "tarvel/formats/record_writer.h"
#include "tarvel/log/log.h"
#include "list_log.h"

using namespace tarvel;

namespace {

using Bytes = std::vector<unsigned char>;

struct Table {
    CT ct;
    explicit Table(int trace = 0) { ct.ct_Construct(4, 4, 20, 20, trace); }
    void Comp(int c, int dopant = 255) {
        CtComp v;
        ct_InitComp(v, nullptr, nullptr, nullptr);
        v.dopant = static_cast<std::uint8_t>(dopant);
        ASSERT_EQ(ct.ct_SetComp(c, &v), 0);
    }
    void Frag(int f, int c, const char* coefficient = nullptr, const char* formula = nullptr) {
        CtFrag v;
        ct_InitFrag(v, nullptr, nullptr, nullptr);
        v.comp = c;
        v.coefficient = const_cast<char*>(coefficient);
        v.formula = const_cast<char*>(formula);
        ASSERT_EQ(ct.ct_SetFrag(f, &v), 0);
    }
    CtAtom& Atom(int f, int j, const char* sym) {
        static CtAtom a;
        ct_InitAtom(a, nullptr);
        std::strncpy(a.SYM, sym, 3);
        last_ = {f, j};
        return a;
    }
    void Put(const CtAtom& a) { ASSERT_EQ(ct.ct_SetAtom(last_.first, last_.second, &a), 0); }
    void Add(int f, int j, const char* sym, int hc = 255, int chg = 127, int n = 255, int mass = 32767) {
        CtAtom& a = Atom(f, j, sym);
        a.HC = static_cast<std::uint8_t>(hc);
        a.CHG = static_cast<std::int8_t>(chg);
        a.N = static_cast<std::uint8_t>(n);
        a.MASS = mass;
        Put(a);
    }
    void Bond(int f, int a, int b, int type, const char* desc = nullptr) {
        CtBond v;
        ct_InitBond(v, nullptr);
        v.TYPE = static_cast<std::uint8_t>(type);
        v.desc = const_cast<char*>(desc);
        ASSERT_EQ(ct.ct_SetBond(f, a, b, &v), 0);
    }
    void Header(int stat, const char* type) {
        CtGlobal g;
        ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
        g.STAT = stat;
        g.TYPE = const_cast<char*>(type);
        ASSERT_EQ(ct.ct_SetGlobal(&g), 0);
    }
    Bytes Record(int expect = 0) {
        Bytes out(70000);
        int r = MakeRecord(ct, 0, out.data(), static_cast<int>(out.size()));
        EXPECT_EQ(r, expect);
        if (r) return {};
        out.resize(GetBE16(out.data()));
        return out;
    }

private:
    std::pair<int, int> last_;
};

// The data of every section of a type, groups entered.
std::vector<Bytes> Sections(const Bytes& rec, int type) {
    std::vector<Bytes> out;
    std::size_t at = 12;
    while (at + 3 <= rec.size()) {
        int t = rec[at];
        std::size_t n = GetBE16(&rec[at + 1]);
        bool group = t == 190 || t == 195 || t == 199 || t == 200;
        std::size_t dataLength = group ? 12 : n - 2;
        if (t == type && at + 3 + dataLength <= rec.size())
            out.emplace_back(rec.begin() + static_cast<long>(at + 3), rec.begin() + static_cast<long>(at + 3 + dataLength));
        at += group ? 15 : n + 1;
    }
    return out;
}

Bytes Ethanol() {
    return {
        0x00, 0x4B, 0x00, 0x00, 0x00, 0x07, 0x00, 0x02, 0x04, 0x01, 0x00, 0x00,  // length 75, regNo 7
        0xC7, 0x00, 0x36, 0x00, 0x34, 0x00, 0x00, 0x00, 0x00, 0x03, 0x05, 0x00, 0x00, 0x00, 0x00,  // 199
        0x02, 0x00, 0x05, 0x02, 0x01, 0x02,                                           // tree: parents 1, 2
        0x04, 0x00, 0x05, 0x01, 0x03, 0x08,                                           // atom 3 is oxygen
        0x05, 0x00, 0x04, 0x00, 0x00,                                                 // no hydrogens
        0x1E, 0x00, 0x0F, 0x03, 0x00, 0x05, 0xFF, 0xF6, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 2D
        0x22, 0x00, 0x06, 0x00, 0x02, 0x01, 0x01,                                     // two single bonds
        0x65, 0x00, 0x07, 0xC3, 0xF2, 0xC8, 0xF6, 0xD6,                               // "C2H6O"
    };
}

void EthanolTable(Table& t) {
    CtGlobal g;
    ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
    g.regNo = 7;
    ASSERT_EQ(t.ct.ct_SetGlobal(&g), 0);
    t.Comp(0);
    t.Frag(0, 0, nullptr, "C2H6O");
    CtAtom& a = t.Atom(0, 1, "C");
    a.X = 5;
    a.Y = 10;  // written as -10
    t.Put(a);
    t.Add(0, 2, "C");
    t.Add(0, 3, "O");
    t.Bond(0, 1, 2, 1);
    t.Bond(0, 2, 3, 1);
}

TEST(TarvelRecordWriter, EthanolByteForByte) {
    Table t;
    EthanolTable(t);
    EXPECT_EQ(t.Record(), Ethanol());
}

TEST(TarvelRecordWriter, ModificationListText) {
    char text[64];
    ASSERT_EQ(ModificationListText(4, "7,11", "", text, 63), 0);
    EXPECT_STREQ(text, "F4,T7,T11;");
    ASSERT_EQ(ModificationListText(2, "", "", text, 63), 0);
    EXPECT_STREQ(text, ";");
    ASSERT_EQ(ModificationListText(0, "5,8", "mix", text, 63), 0);
    EXPECT_STREQ(text, "T8;mix");
    EXPECT_EQ(ModificationListText(15, "7", "", text, 3), kRecWEMemory);
    // STAT 4 and TYPE 7,11 reach the record as section 202; STAT 2 writes none.
    Table t;
    EthanolTable(t);
    t.Header(4, "7,11");
    std::vector<Bytes> mod = Sections(t.Record(), 202);
    ASSERT_EQ(mod.size(), 1u);
    Bytes text202(mod[0]);
    EbcdicToAscii(text202.data(), static_cast<std::ptrdiff_t>(text202.size()));
    EXPECT_EQ(std::string(text202.begin(), text202.end()), "F4,T7,T11;");
    Table u;
    EthanolTable(u);
    u.Header(2, "");
    EXPECT_TRUE(Sections(u.Record(), 202).empty());
}

TEST(TarvelRecordWriter, AtomListsHydrogensChargesAndMarks) {
    Table t;
    t.Comp(0);
    t.Frag(0, 0);
    t.Add(0, 1, "C", 4);
    t.Add(0, 2, "N", 2, -1);
    t.Add(0, 3, "C");
    t.Add(0, 4, "C");
    t.Add(0, 5, "C");
    t.Add(0, 6, "O", 255, 1);
    t.Add(0, 7, "H", 255, 127, 1);
    t.Add(0, 8, "H", 255, 127, 1, 2);  // deuterium
    t.Bond(0, 1, 2, 1);
    t.Bond(0, 2, 3, 1);
    t.Bond(0, 3, 4, 1);
    t.Bond(0, 3, 5, 1, "A+");
    t.Bond(0, 4, 6, 2);
    t.Bond(0, 2, 7, 1);
    t.Bond(0, 2, 8, 1);
    Bytes rec = t.Record();
    ASSERT_FALSE(rec.empty());
    std::vector<Bytes> s5 = Sections(rec, 5);
    ASSERT_EQ(s5.size(), 1u);
    EXPECT_EQ(s5[0][0], 0x43);  // 4 and 2 + one explicit hydrogen
    std::vector<Bytes> s10 = Sections(rec, 10);
    ASSERT_EQ(s10.size(), 1u);
    EXPECT_EQ(s10[0], (Bytes{2, 2, 127, 6, 129}));
    std::vector<Bytes> s31 = Sections(rec, 31);
    ASSERT_EQ(s31.size(), 1u);
    EXPECT_EQ(s31[0], (Bytes{1, 5, 3, 1}));
    std::vector<Bytes> s32 = Sections(rec, 32);
    ASSERT_EQ(s32.size(), 1u);
    ASSERT_EQ(s32[0].size(), 15u);
    EXPECT_EQ(s32[0][1], 2);  // hydrogen 8 (deuterium) first
    EXPECT_EQ(s32[0][8], 1);  // then hydrogen 7
    EXPECT_EQ(Sections(rec, 16), (std::vector<Bytes>{Bytes{1, 2, 2}}));
    std::vector<Bytes> head = Sections(rec, 199);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0][6], 6);  // heavy atoms
}

TEST(TarvelRecordWriter, CoefficientListsOfAComponentWithSeveralFragments) {
    struct Case {
        const char *first, *second;
        const char* list;
        bool numbers;
    } cases[] = {{"2", "1.5", "2,1.5", false}, {"2", nullptr, "2,1", true}, {"(x)", "3", "a,3", false}};
    for (const Case& c : cases) {
        Table t;
        t.Comp(0);
        t.Frag(0, 0, c.first, "H2O");
        t.Frag(1, 0, c.second, "NaCl");
        t.Add(0, 1, "O");
        t.Add(1, 1, "Na");
        Bytes rec = t.Record();
        std::vector<Bytes> list = Sections(rec, 249);
        ASSERT_EQ(list.size(), 1u);
        EbcdicToAscii(list[0].data(), static_cast<std::ptrdiff_t>(list[0].size()));
        EXPECT_EQ(std::string(list[0].begin(), list[0].end()), c.list);
        EXPECT_EQ(Sections(rec, 240).size(), c.numbers ? 1u : 0u) << c.list;
        if (c.numbers) {
            EXPECT_EQ(Sections(rec, 240)[0], (Bytes{0, 2, 0, 1}));
        }
        EXPECT_EQ(rec[7], 1);  // the component group alone at the top
        EXPECT_EQ(rec[9], 1);
    }
    Table one;
    one.Comp(0);
    one.Frag(0, 0, "2", "H2O");
    one.Add(0, 1, "O");
    std::vector<Bytes> lifo = Sections(one.Record(), 101);
    ASSERT_EQ(lifo.size(), 1u);
    EbcdicToAscii(lifo[0].data(), static_cast<std::ptrdiff_t>(lifo[0].size()));
    EXPECT_EQ(std::string(lifo[0].begin(), lifo[0].end()), "2H2O");
}

TEST(TarvelRecordWriter, TwoComponentsWithADopant) {
    Table t;
    t.Comp(0, 1);
    t.Comp(1);
    t.Frag(0, 0);
    t.Frag(1, 0);
    t.Frag(2, 1);
    t.Add(0, 1, "O");
    t.Add(1, 1, "N");
    t.Add(2, 1, "S");
    t.Header(4, "");
    Bytes rec = t.Record();
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(rec[7], 1);   // the system group
    EXPECT_EQ(rec[9], 1);
    std::vector<Bytes> system = Sections(rec, 190);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0][7], 4);  // 201, 202, the component group, the second component's fragment
    EXPECT_EQ(system[0][9], 2);
    EXPECT_EQ(GetBE16(system[0].data()) + 3u, rec.size() - 12);  // the group spans the whole record
}

TEST(TarvelRecordWriter, Refusals) {
    {
        // Atoms 1-2, 1-4, 2-3: sorted bonds do not give a spanning tree.
        Table t;
        t.Comp(0);
        t.Frag(0, 0);
        for (int j = 1; j <= 4; ++j) t.Add(0, j, "C");
        t.Bond(0, 1, 2, 1);
        t.Bond(0, 1, 4, 1);
        t.Bond(0, 2, 3, 1);
        t.Record(kRecWELayout);
    }
    {
        Table t;
        t.Comp(0);
        t.Frag(0, 0);
        t.Add(0, 1, "C", 16);  // hydrogens above a half byte
        t.Record(kRecWEField);
    }
    {
        ListLog log;
        Table t;
        t.Comp(0);
        t.Frag(0, 0);
        t.Add(0, 1, "C");
        CtAtom& a = t.Atom(0, 2, "C");
        a.MASS = 13;
        t.Put(a);
        for (int j = 3; j <= 257; ++j) t.Add(0, j, "C");
        for (int j = 2; j <= 257; ++j) t.Bond(0, j - 1, j, 1);
        t.Record(kRecWEField);  // 257 heavy atoms do not fit the byte fields
    }
    {
        Table t;
        t.Comp(0);
        t.Frag(0, 0);
        CtAtom& a = t.Atom(0, 1, "C");
        a.X = 40000;  // beyond the 16-bit coordinate field
        t.Put(a);
        t.Record(kRecWEField);
    }
    {
        Table t;
        EthanolTable(t);
        unsigned char small[40];
        EXPECT_EQ(MakeRecord(t.ct, 0, small, sizeof small), kRecWEMemory);
    }
}

// ---- reader ---------------------------------------------------------------------

struct Scan {
    CT ct;
    LinearToCtState state;
    ListLog log;
    int result;
    unsigned char work[kLinearWorkSize] = {};
    explicit Scan(const Bytes& rec, int workSize = 360, std::uint32_t options = 0) {
        ct.ct_Construct(4, 4, 20, 20, 0);
        state.ct = &ct;
        std::memcpy(work, &options, sizeof options);
        result = ScanRecord(rec.data(), rec.size(), &state, work, workSize, &kLinearToCtCallbacks);
        LinearToCtFreePending(state);
    }
    CtAtom Atom(int f, int j) {
        CtAtom a;
        ct_InitAtom(a, nullptr);
        EXPECT_EQ(ct.ct_GetAtom(f, j, &a, 0), 0) << f << " " << j;
        return a;
    }
    int BondType(int f, int a, int b) {
        CtBond v;
        ct_InitBond(v, nullptr);
        if (ct.ct_GetBond(f, a, b, &v, 0) != 0) return -1;
        return v.TYPE;
    }
};

TEST(TarvelRecordReader, EthanolFromHandBuiltBytes) {
    Scan s(Ethanol());
    ASSERT_EQ(s.result, 0);
    EXPECT_STREQ(s.Atom(0, 1).SYM, "C");
    EXPECT_EQ(s.Atom(0, 1).X, 5);
    EXPECT_EQ(s.Atom(0, 1).Y, 10);
    EXPECT_STREQ(s.Atom(0, 3).SYM, "O");
    EXPECT_EQ(s.Atom(0, 3).HC, 128);  // no hydrogens, stored as 128
    EXPECT_EQ(s.BondType(0, 1, 2), 1);
    EXPECT_EQ(s.BondType(0, 2, 3), 1);
    std::uint32_t regNo = 0;
    std::memcpy(&regNo, s.work, sizeof regNo);
    EXPECT_EQ(regNo, 7u);
    char lifo[513];
    CtGlobal g;
    ct_InitGlobal(g, nullptr, lifo, nullptr, nullptr);
    ASSERT_EQ(s.ct.ct_GetGlobal(&g, 512), 0);
    EXPECT_STREQ(lifo, "C2H6O");
    EXPECT_EQ(g.regNo, 7);
}

// Ethanol with one section changed.
Bytes Patched(std::size_t at, std::vector<unsigned char> bytes) {
    Bytes r = Ethanol();
    for (std::size_t i = 0; i < bytes.size(); ++i) r[at + i] = bytes[i];
    return r;
}

TEST(TarvelRecordReader, RefusalsAndTheirMessages) {
    {
        Bytes whole = Ethanol();
        Bytes twelve(whole.begin(), whole.begin() + 12);
        twelve[1] = 12;
        Scan s(twelve);
        EXPECT_EQ(s.result, kRecEDefect);
        EXPECT_EQ(s.log.Lines(), (std::vector<std::string>{"ERROR DEFECT SDF RECORD, retc = 1\n"}));
    }
    {
        // A length field below 3 already fails the pre-scan.
        Scan s(Patched(28, {0x00, 0x02}));
        EXPECT_EQ(s.result, kRecEPrescan);
        EXPECT_EQ(s.log.Lines(), (std::vector<std::string>{"ERROR SDF: RETC = -1027, RC = 0\n"}));
    }
    {
        Scan s(Ethanol(), 359);
        EXPECT_EQ(s.result, kRecWorkTooSmall);
        std::vector<std::string> lines = s.log.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "scan worksize: is 359 max 360\n");
        CtGlobal g;
        ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(s.ct.ct_GetGlobal(&g, 0), 0);
        EXPECT_EQ(g.regNo, 7);  // the registry number came first
    }
    struct Case {
        std::size_t at;
        std::vector<unsigned char> bytes;
        int result;
        const char* what;
    } cases[] = {
        {30, {0x01}, 1, "tree count not A - 1"},
        {31, {0x07}, 1, "a parent beyond the atoms"},
        {31, {0x02}, 1, "an atom its own parent"},
        {65, {0x04}, 1, "bond type 4"},
        {63, {0x00, 0x03}, 1, "more bond types than bonds"},
        {47, {0x02}, 1, "coordinates for 2 of 3 atoms"},
        {37, {0x09}, 1, "an element for atom 9 of 3"},
        {38, {0x00}, 1, "atomic number 0"},
    };
    for (const Case& c : cases) {
        Scan s(Patched(c.at, c.bytes));
        EXPECT_EQ(s.result, c.result) << c.what;
    }
    {
        Bytes r = Ethanol();
        r[1] = 0x60;  // a length beyond the buffer
        EXPECT_EQ(Scan(r).result, kRecEDefect);
    }
    LinearReaderCallbacks missing = kLinearToCtCallbacks;
    missing.bond = nullptr;
    unsigned char work[360] = {};
    Bytes e = Ethanol();
    EXPECT_EQ(ScanRecord(e.data(), e.size(), nullptr, work, 360, &missing), kRecEMissingCallback);
}

namespace {
// The table's callbacks, with the text callback refusing the record's
// formula text (kind LF) and the substance callback refusing its second
// call (the one after that text) when asked.
int gRefuseLifoText = 0, gRefuseSubstanceAt = 0, gSubstanceCalls = 0;
int RefusingText(void* user, int kind, int level, int index, int zero, int complete, const char* text) {
    if (kind == kLinTextLifo && gRefuseLifoText) return gRefuseLifoText;
    return kLinearToCtCallbacks.text(user, kind, level, index, zero, complete, text);
}
int RefusingSubstance(void* user, int index, const LinearSubstanceRec* rec, const char* attributes) {
    if (++gSubstanceCalls == gRefuseSubstanceAt) return 55;
    return kLinearToCtCallbacks.substance(user, index, rec, attributes);
}
}  // namespace

// A formula text that the callbacks refuse ends the scan as a defect record
// of that section, whatever the callback returned.
TEST(TarvelRecordReader, ARefusedFormulaTextEndsTheScan) {
    LinearReaderCallbacks refusing = kLinearToCtCallbacks;
    refusing.text = &RefusingText;
    refusing.substance = &RefusingSubstance;
    for (int which : {0, 1}) {
        gRefuseLifoText = which == 0 ? 77 : 0;
        gRefuseSubstanceAt = which == 1 ? 2 : 0;
        gSubstanceCalls = 0;
        CT ct;
        ct.ct_Construct(4, 4, 20, 20, 0);
        LinearToCtState state;
        state.ct = &ct;
        unsigned char work[360] = {};
        ListLog log;
        Bytes e = Ethanol();
        EXPECT_EQ(ScanRecord(e.data(), e.size(), &state, work, 360, &refusing), kRecEDefect) << which;
        LinearToCtFreePending(state);
        std::vector<std::string> lines = log.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "ERROR DEFECT SDF RECORD, retc = -1002\n") << which;
    }
    gRefuseLifoText = gRefuseSubstanceAt = 0;
}

TEST(TarvelRecordReader, ChargeByteAndHydrogenNumbering) {
    Table t;
    t.Comp(0);
    t.Frag(0, 0);
    t.Frag(1, 0);
    for (int j = 1; j <= 5; ++j) t.Add(0, j, j == 2 ? "N" : "C");
    t.Add(0, 6, "H", 255, 127, 1);
    t.Add(0, 7, "H", 255, 127, 1);
    for (int j = 2; j <= 5; ++j) t.Bond(0, j - 1, j, 1);
    t.Bond(0, 2, 6, 1);
    t.Bond(0, 4, 7, 1);
    t.Add(1, 1, "O", 255, -1);
    Bytes rec = t.Record();
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(Sections(rec, 10), (std::vector<Bytes>{Bytes{1, 1, 127}}));
    Scan s(rec);
    ASSERT_EQ(s.result, 0);
    // The items list hydrogen 6 (on N 2) first, hydrogen 7 (on C 4) second;
    // the second item is atom 6, the first atom 7.
    EXPECT_EQ(s.BondType(0, 4, 6), 1);
    EXPECT_EQ(s.BondType(0, 2, 7), 1);
    EXPECT_STREQ(s.Atom(0, 6).SYM, "H");
    // The next fragment's atoms start after 5 + 2.
    EXPECT_EQ(s.Atom(1, 8).CHG, -1);
}

// ---- stereo sections ----------------------------------------------------------------

// A record of one fragment (atoms 1 to n, bonds as given, numbered so that
// they form the tree) with one more section at the end of its group.
Bytes WithSection(int atoms, const std::vector<std::pair<int, int>>& bonds, int type, const Bytes& data,
                  int hydrogensOn = 0) {
    Table t;
    t.Comp(0);
    t.Frag(0, 0);
    for (int j = 1; j <= atoms; ++j) t.Add(0, j, "C");
    for (int k = 1; k <= (hydrogensOn ? 2 : 0); ++k) t.Add(0, atoms + k, "H", 255, 127, 1);
    for (const auto& b : bonds) t.Bond(0, b.first, b.second, b.first == 1 && b.second == 2 && type == 8 ? 2 : 1);
    for (int k = 1; k <= (hydrogensOn ? 2 : 0); ++k) t.Bond(0, hydrogensOn, atoms + k, 1);
    Bytes rec = t.Record();
    EXPECT_FALSE(rec.empty());
    if (rec.empty()) return rec;
    rec.push_back(static_cast<unsigned char>(type));
    rec.resize(rec.size() + 2);
    PutBE16(static_cast<std::uint32_t>(data.size() + 2), &rec[rec.size() - 2]);
    rec.insert(rec.end(), data.begin(), data.end());
    std::size_t added = data.size() + 3;
    PutBE16(static_cast<std::uint32_t>(rec.size()), rec.data());
    PutBE16(GetBE16(&rec[13]) + static_cast<std::uint32_t>(added), &rec[13]);
    PutBE16(GetBE16(&rec[15]) + static_cast<std::uint32_t>(added), &rec[15]);
    return rec;
}

struct Ligands {
    int lgm, lgp, prty;
};
Ligands BondLigands(Scan& s, int a, int b) {
    CtBond v;
    ct_InitBond(v, nullptr);
    EXPECT_EQ(s.ct.ct_GetBond(0, a, b, &v, 0), 0) << a << "-" << b;
    return {v.LGm, v.LGp, v.PRTY};
}
int St(Scan& s, int j) { return static_cast<std::uint8_t>(s.Atom(0, j).ST); }
std::string AtomDesc(Scan& s, int j) {
    char desc[513];
    CtAtom a;
    ct_InitAtom(a, desc);
    EXPECT_EQ(s.ct.ct_GetAtom(0, j, &a, 512), 0);
    return desc;
}

const std::vector<std::pair<int, int>> kStar4 = {{1, 2}, {1, 3}, {1, 4}, {1, 5}};
const std::vector<std::pair<int, int>> kStar5 = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}};

TEST(TarvelRecordStereo, AtomParities) {
    {
        Scan s(WithSection(5, kStar4, 6, {1, 1, 1}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(St(s, 1), 251);
        EXPECT_EQ(BondLigands(s, 1, 2).lgm, 0);  // no ligand numbers
    }
    // At most four neighbours: the stereo code is 252 less the parity value.
    for (int value : {0, 1, 2, 7, 252}) {
        Scan s(WithSection(5, kStar4, 6, {1, 1, static_cast<unsigned char>(value)}));
        ASSERT_EQ(s.result, 0) << value;
        EXPECT_EQ(St(s, 1), 252 - value) << value;
        EXPECT_EQ(BondLigands(s, 1, 2).lgm, 0) << value;
    }
    {
        Scan s(WithSection(6, kStar5, 6, {1, 1, 0}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(St(s, 1), 32);
        // Pattern 1, 2, 3, 4 in table order; 3 is bonded to 2 and takes its digit.
        const int expected[] = {0, 0, 1, 1, 2, 3, 4};
        for (int j = 2; j <= 6; ++j) EXPECT_EQ(BondLigands(s, 1, j).lgm, expected[j]) << j;
    }
}

TEST(TarvelRecordStereo, Polyhedra) {
    {
        // Code 2 with four digits at an atom of five neighbours: the PI form.
        Scan s(WithSection(6, kStar5, 20, {1, 1, 2, 3, 0x12, 0x34}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(St(s, 1), 32);
    }
    {
        Scan s(WithSection(4, {{1, 2}, {1, 3}, {1, 4}}, 20, {1, 1, 2, 3, 0x12, 0x34}));
        EXPECT_EQ(s.result, 6);
        std::vector<std::string> lines = s.log.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Bad sites: sites=4, ligs=3\n"), lines.end());
    }
    {
        // Two explicit hydrogens at the stereo atom lose their digits and set
        // the excess-hydrogen flag; the option bit keeps them.
        Bytes rec = WithSection(3, {{1, 2}, {1, 3}}, 20, {1, 1, 2, 3, 0x12, 0x34}, 1);
        Scan s(rec);
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(s.work[4], 1);
        EXPECT_EQ(BondLigands(s, 1, 4).lgm, 0);
        EXPECT_EQ(BondLigands(s, 1, 2).lgm, 1);
        Scan keep(rec, 360, 1);
        ASSERT_EQ(keep.result, 0);
        EXPECT_EQ(keep.work[4], 0);
        EXPECT_NE(BondLigands(keep, 1, 4).lgm, 0);
    }
}

TEST(TarvelRecordStereo, ChainsKeysAndDescriptorTexts) {
    {
        // A double bond 1=2, one outer neighbour at 1, two at 2, value 0.
        Scan s(WithSection(5, {{1, 2}, {1, 3}, {2, 4}, {2, 5}}, 8, {1, 2, 1, 2, 0}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(St(s, 1), 16);
        EXPECT_EQ(St(s, 2), 16);
        EXPECT_EQ(BondLigands(s, 1, 3).lgm, 1);
        EXPECT_EQ(BondLigands(s, 2, 4).lgm, 3);
        EXPECT_EQ(BondLigands(s, 2, 5).lgm, 4);
        Ligands chain = BondLigands(s, 1, 2);
        EXPECT_EQ(chain.lgm, 99);
        EXPECT_EQ(chain.lgp, 99);
        EXPECT_EQ(chain.prty, 4);
    }
    {
        Scan s(WithSection(5, {{1, 2}, {1, 3}, {2, 4}, {2, 5}}, 8, {1, 2, 1, 2, 1}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(BondLigands(s, 2, 4).lgm, 4);  // value 1: 4 and 3
        EXPECT_EQ(BondLigands(s, 2, 5).lgm, 3);
    }
    EXPECT_EQ(Scan(WithSection(3, {{1, 2}, {2, 3}}, 8, {1, 2, 1, 9, 0})).result, 3);  // no such atom
    {
        // rel and RAC without atoms: the RAC key twice, no rel key.
        Scan s(WithSection(3, {{1, 2}, {2, 3}}, 92, {2, 46, 3, 0, 49, 3, 0}));
        ASSERT_EQ(s.result, 0);
        CtFrag v;
        char desc[513];
        ct_InitFrag(v, nullptr, nullptr, desc);
        ASSERT_EQ(s.ct.ct_GetFrag(0, &v, 512), 0);
        EXPECT_STREQ(desc, "ST49");
    }
    {
        Scan s(WithSection(5, kStar4, 92, {1, 20, 3, 2, 0, 3, 0, 5}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(AtomDesc(s, 3), "ST20:1");
        EXPECT_EQ(AtomDesc(s, 5), "ST20:1");
    }
    EXPECT_EQ(Scan(WithSection(5, kStar4, 92, {1, 1, 3, 1, 0, 9})).result, 1);  // atom 9 of 5
    EXPECT_EQ(Scan(WithSection(5, kStar4, 92, {2, 1, 3, 1, 0, 2})).result, 1);  // count not used up
    {
        Scan s(WithSection(5, kStar4, 36, {2, 1, 1, 2, 2}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(AtomDesc(s, 1), "ST1");
        EXPECT_EQ(AtomDesc(s, 2), "ST2");
    }
    EXPECT_EQ(Scan(WithSection(5, kStar4, 36, {1, 7, 1})).result, 1);
    {
        Scan s(WithSection(5, kStar4, 37, {1, 1, 1}));  // bond 1: atoms 1 and 2
        ASSERT_EQ(s.result, 0);
        char desc[513];
        CtBond v;
        ct_InitBond(v, desc);
        ASSERT_EQ(s.ct.ct_GetBond(0, 1, 2, &v, 512), 0);
        EXPECT_STREQ(desc, "ST22");
    }
    {
        Scan s(WithSection(5, kStar4, 25, {2, 49, 0, 46, 1, 0, 3}));
        ASSERT_EQ(s.result, 0);
        CtFrag v;
        char desc[513];
        ct_InitFrag(v, nullptr, nullptr, desc);
        ASSERT_EQ(s.ct.ct_GetFrag(0, &v, 512), 0);
        EXPECT_STREQ(desc, "ST49,ST46");
    }
}

// ---- fragments without atoms ------------------------------------------------------

using Sub = std::pair<int, Bytes>;

Bytes Text037(const char* t) {
    Bytes b(t, t + std::strlen(t));
    AsciiToEbcdic(b.data(), static_cast<std::ptrdiff_t>(b.size()));
    return b;
}
Bytes Counts24(std::initializer_list<std::uint32_t> values) {
    Bytes b;
    for (std::uint32_t v : values) {
        unsigned char x[3];
        PutBE24(v, x);
        b.insert(b.end(), x, x + 3);
    }
    return b;
}

// A record of fragments without atoms, each group with its sub-sections.
Bytes NoAtomRecord(const std::vector<std::vector<Sub>>& groups) {
    Bytes rec(12, 0);
    for (const auto& subs : groups) {
        Bytes body;
        for (const Sub& sub : subs) {
            body.push_back(static_cast<unsigned char>(sub.first));
            body.resize(body.size() + 2);
            PutBE16(static_cast<std::uint32_t>(sub.second.size() + 2), &body[body.size() - 2]);
            body.insert(body.end(), sub.second.begin(), sub.second.end());
        }
        Bytes head(15, 0);
        head[0] = 200;
        PutBE16(static_cast<std::uint32_t>(12 + body.size() + 2), &head[1]);
        PutBE16(static_cast<std::uint32_t>(12 + body.size()), &head[3]);
        head[11] = 1;
        rec.insert(rec.end(), head.begin(), head.end());
        rec.insert(rec.end(), body.begin(), body.end());
    }
    PutBE16(static_cast<std::uint32_t>(rec.size()), rec.data());
    return rec;
}

std::string FragFormula(Scan& s, int f) {
    char formula[513];
    CtFrag v;
    ct_InitFrag(v, nullptr, formula, nullptr);
    if (s.ct.ct_GetFrag(f, &v, 512) != 0) return "(none)";
    return formula;
}

TEST(TarvelRecordReader, FragmentsWithoutAtoms) {
    const Bytes ch = Text037("C  H  ");
    {
        Scan s(NoAtomRecord({{{203, ch}, {204, Counts24({6000, 12000})}, {238, Text037("100")}}}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(FragFormula(s, 0), "C6H12");
    }
    {
        Scan s(NoAtomRecord({{{203, Text037("C  H  Zzp")}, {204, Counts24({1000, 4000, 1000})}, {238, Text037("100")}}}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(FragFormula(s, 0), "CH4(1+)");
    }
    EXPECT_EQ(Scan(NoAtomRecord({{{203, ch}, {204, Counts24({6000, 12000})}}})).result, 2);  // no scale
    {
        Scan s(NoAtomRecord({{{203, ch}, {205, Text037("a,4")}}}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(FragFormula(s, 0), "C(x)H4");
    }
    {
        // Bit 23 marks counts already scaled: C2H6O with the scale 1.
        Scan s(NoAtomRecord({{{203, Text037("C  H  O  ")},
                              {204, Counts24({(1u << 23) | 2, (1u << 23) | 6, (1u << 23) | 1})},
                              {238, Text037("1")}}}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(FragFormula(s, 0), "C2H6O");
    }
    EXPECT_EQ(Scan(NoAtomRecord({{{203, ch}, {203, ch}, {205, Text037("1,4")}}})).result, 101);
    EXPECT_EQ(Scan(NoAtomRecord({{{203, ch}, {205, Text037("1")}}})).result, 6);  // a count short
    EXPECT_EQ(Scan(NoAtomRecord({{{203, ch}, {204, Counts24({1, 2})}, {238, Text037("0")}}})).result, 12);
}

TEST(TarvelRecordReader, CompositionOfAnAlloy) {
    const Bytes fecr = Text037("Fe Cr ");
    Scan s(NoAtomRecord({{{203, fecr}, {218, Counts24({70000, 30000})}},
                         {{203, fecr}, {218, Counts24({75000, 25000})}}}));
    ASSERT_EQ(s.result, 0);
    CtGlobal g;
    ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(s.ct.ct_GetGlobal(&g, 0), 0);
    EXPECT_EQ(g.percentType, 2);
    struct Want {
        const char *cf, *pc;
    } want[] = {{"Fe", "70-75"}, {"Cr", "30-25"}};
    for (int c = 0; c < 2; ++c) {
        char cf[513], pc[64];
        CtComp v;
        ct_InitComp(v, cf, pc, nullptr);
        ASSERT_EQ(s.ct.ct_GetComp(c, &v, 60), 0);
        EXPECT_STREQ(cf, want[c].cf);
        EXPECT_STREQ(pc, want[c].pc);
    }
    // The second fragment must name the same elements.
    EXPECT_EQ(Scan(NoAtomRecord({{{203, fecr}, {218, Counts24({70000, 30000})}},
                                 {{203, Text037("Fe Ni ")}, {218, Counts24({75000, 25000})}}}))
                  .result,
              212);
}

// ---- stereo sections written --------------------------------------------------------

struct StereoTable {
    Table t;
    explicit StereoTable(int atoms, const char* desc = nullptr, int trace = 0) : t(trace) {
        t.Comp(0);
        CtFrag v;
        ct_InitFrag(v, nullptr, nullptr, nullptr);
        v.comp = 0;
        v.DESC = const_cast<char*>(desc);
        EXPECT_EQ(t.ct.ct_SetFrag(0, &v), 0);
        for (int j = 1; j <= atoms; ++j) t.Add(0, j, "C");
    }
    void St(int j, int code) {
        CtAtom& a = t.Atom(0, j, "C");
        a.ST = static_cast<std::int8_t>(code);
        t.Put(a);
    }
    // A bond with the sites and ranks at its lower and higher atom.
    void Bond(int a, int b, int type, int siteA, int siteB, int rankA = 255, int rankB = 255) {
        CtBond v;
        ct_InitBond(v, nullptr);
        v.TYPE = static_cast<std::uint8_t>(type);
        v.LGm = static_cast<std::uint8_t>(siteA);
        v.LGp = static_cast<std::uint8_t>(siteB);
        v.RKm = static_cast<std::uint8_t>(rankA);
        v.RKp = static_cast<std::uint8_t>(rankB);
        EXPECT_EQ(t.ct.ct_SetBond(0, a, b, &v), 0);
    }
};

// Atom 4 with neighbours 3, 5, 6, 7; sites on its bonds in that order.
Bytes Centre(int s5, int s6, int s7, const char* desc = nullptr, int trace = 0) {
    StereoTable st(7, desc, trace);
    st.Bond(1, 2, 1, 0, 0);
    st.Bond(2, 3, 1, 0, 0);
    st.Bond(3, 4, 1, 0, 1, 0, 1);
    st.Bond(4, 5, 1, s5, 0, 2, 0);
    st.Bond(4, 6, 1, s6, 0, 3, 0);
    st.Bond(4, 7, 1, s7, 0, 4, 0);
    st.St(4, 2);
    return st.t.Record();
}

TEST(TarvelRecordWriter, StereoSections) {
    {
        Table plain;
        EthanolTable(plain);
        Bytes rec = plain.Record();
        for (int type : {6, 7, 8, 20, 21, 22, 36, 37, 38}) EXPECT_TRUE(Sections(rec, type).empty()) << type;
    }
    {
        Bytes rec = Centre(2, 3, 4);
        EXPECT_EQ(Sections(rec, 6), (std::vector<Bytes>{Bytes{1, 4, 0}}));
        EXPECT_EQ(Sections(rec, 36), (std::vector<Bytes>{Bytes{1, 4, 1}}));
        Scan s(rec);
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(AtomDesc(s, 4), "ST1");
        EXPECT_EQ(St(s, 4), 252);
    }
    {
        Bytes rec = Centre(2, 4, 3);
        EXPECT_EQ(Sections(rec, 6), (std::vector<Bytes>{Bytes{1, 4, 1}}));
        EXPECT_EQ(Sections(rec, 36), (std::vector<Bytes>{Bytes{1, 4, 2}}));
    }
    EXPECT_EQ(Sections(Centre(2, 3, 4, "RAC"), 6), (std::vector<Bytes>{Bytes{2, 0, '2', 4, 0}}));
    {
        // A double bond 2=3: sites 1, 2 at atom 2 and 3, 4 at atom 3.
        auto ez = [](int rank6) {
            StereoTable st(6);
            st.Bond(1, 2, 1, 0, 1, 0, 1);
            st.Bond(2, 3, 2, 99, 99);
            st.Bond(2, 4, 1, 2, 0, 2, 0);
            st.Bond(3, 5, 1, 3, 0, 1, 0);
            st.Bond(3, 6, 1, 4, 0, rank6, 0);
            st.St(2, 15);
            st.St(3, 15);
            return st.t.Record();
        };
        Bytes rec = ez(2);
        EXPECT_EQ(Sections(rec, 7), (std::vector<Bytes>{Bytes{1, 2, 1}}));
        EXPECT_EQ(Sections(rec, 37), (std::vector<Bytes>{Bytes{1, 2, 1}}));
        Scan s(rec);
        ASSERT_EQ(s.result, 0);
        char desc[513];
        CtBond v;
        ct_InitBond(v, desc);
        ASSERT_EQ(s.ct.ct_GetBond(0, 2, 3, &v, 512), 0);
        EXPECT_STREQ(desc, "ST22");
        EXPECT_EQ(v.PRTY, 252);
        EXPECT_TRUE(Sections(ez(1), 37).empty());  // equal ranks at one end
    }
    {
        // Site 99 on three bonds of atom 2: a branched chain.
        StereoTable st(4);
        st.Bond(1, 2, 1, 99, 99);
        st.Bond(2, 3, 1, 99, 99);
        st.Bond(2, 4, 1, 99, 99);
        st.St(2, 15);
        st.t.Record(kRecWELayout);
    }
}

// ---- formula lists and alloys ----------------------------------------------------------

std::string AsciiOf(Bytes b) {
    EbcdicToAscii(b.data(), static_cast<std::ptrdiff_t>(b.size()));
    return std::string(b.begin(), b.end());
}

Bytes FormulaRecord(const char* formula, int expect = 0) {
    Table t;
    t.Comp(0);
    t.Frag(0, 0, nullptr, formula);
    return t.Record(expect);
}

TEST(TarvelRecordWriter, FormulaListsOfFragmentsWithoutAtoms) {
    {
        Bytes rec = FormulaRecord("C2H6O");
        EXPECT_EQ(AsciiOf(Sections(rec, 203).at(0)), "C  H  O  ");
        const std::uint32_t bit = 1u << 23;
        Bytes counts = Sections(rec, 204).at(0);
        ASSERT_EQ(counts.size(), 9u);
        EXPECT_EQ(GetBE24(&counts[0]), bit | 2);
        EXPECT_EQ(GetBE24(&counts[3]), bit | 6);
        EXPECT_EQ(GetBE24(&counts[6]), bit | 1);
        EXPECT_EQ(AsciiOf(Sections(rec, 238).at(0)), "1");
    }
    {
        Bytes rec = FormulaRecord("C1.5H3");
        Bytes counts = Sections(rec, 204).at(0);
        EXPECT_EQ(GetBE24(&counts[0]) & 0x7FFFFF, 15u);
        EXPECT_EQ(GetBE24(&counts[3]) & 0x7FFFFF, 30u);
        EXPECT_EQ(AsciiOf(Sections(rec, 238).at(0)), "10");
    }
    EXPECT_EQ(AsciiOf(Sections(FormulaRecord("C(x)H4O2"), 205).at(0)), "a,4,2");
    EXPECT_EQ(AsciiOf(Sections(FormulaRecord("C(x)H4"), 205).at(0)), "a,a");
    EXPECT_EQ(AsciiOf(Sections(FormulaRecord("CH(x)"), 205).at(0)), "a,a");
    {
        Bytes groups = Sections(FormulaRecord("(2)C(3)H"), 206).at(0);
        EXPECT_EQ(groups, (Bytes{0, 2, 0xC3, 0x40, 0x40, 0, 3, 0xC8, 0x40, 0x40}));
    }
    EXPECT_EQ(AsciiOf(Sections(FormulaRecord("CCl"), 203).at(0)), "C  Cl ");
    EXPECT_EQ(AsciiOf(Sections(FormulaRecord("CH3CH3"), 203).at(0)), "C  H  C  H  ");
    EXPECT_EQ(AsciiOf(Sections(FormulaRecord("CCCl"), 203).at(0)), "C  Cl ");  // C and C merged
    struct Bad {
        const char* formula;
        const char* message;
    } bad[] = {{"H2O+", "ERROR Sufo Syntaxfehler 7 fuer H2O+\n"},
               {"(2)", "ERROR Sufo Syntaxfehler 8 fuer (2)\n"},
               {"Fe(2+)C", "ERROR Sufo Syntaxfehler 6 fuer Fe(2+)C\n"}};
    for (const Bad& b : bad) {
        ListLog log;
        FormulaRecord(b.formula, kRecWEFormula);
        std::vector<std::string> lines = log.Lines();
        ASSERT_FALSE(lines.empty()) << b.formula;
        EXPECT_EQ(lines.front(), b.message);
    }
}

TEST(TarvelRecordRoundTrip, FormulasThroughTheRecord) {
    struct Case {
        const char *formula, *back;
    } cases[] = {{"C2H6O", "C2H6O"},   {"C1.5H3", "C1.5H3"},     {"Fe(2+)", "Fe(2+)"}, {"SO4(2-)", "SO4(2-)"},
                 {"(2)C(3)H", "(2)C(3)H"}, {"C(x)H4O2", "C(x)H4O2"}, {"C(x)H4", "C(x)H(x)"}, {"CCCl", "C2Cl"}};
    for (const Case& c : cases) {
        Bytes rec = FormulaRecord(c.formula);
        ASSERT_FALSE(rec.empty()) << c.formula;
        Scan s(rec);
        ASSERT_EQ(s.result, 0) << c.formula;
        EXPECT_EQ(FragFormula(s, 0), c.back) << c.formula;
    }
}

struct Alloy {
    Table t;
    Alloy(std::initializer_list<std::pair<const char*, const char*>> comps, int percentType) {
        int c = 0;
        for (const auto& p : comps) {
            CtComp v;
            ct_InitComp(v, nullptr, nullptr, nullptr);
            v.CF = const_cast<char*>(p.first);
            v.PC = const_cast<char*>(p.second);
            EXPECT_EQ(t.ct.ct_SetComp(c++, &v), 0);
        }
        CtGlobal g;
        ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
        g.percentType = percentType;
        EXPECT_EQ(t.ct.ct_SetGlobal(&g), 0);
    }
};

TEST(TarvelRecordWriter, Alloys) {
    {
        Alloy a({{"Fe", "98"}, {"C", "2"}}, 2);
        Bytes rec = a.t.Record();
        EXPECT_EQ(AsciiOf(Sections(rec, 203).at(0)), "Fe C  ");
        Bytes pc = Sections(rec, 212).at(0);
        ASSERT_EQ(pc.size(), 6u);
        EXPECT_EQ(GetBE24(&pc[0]), 98000u);
        EXPECT_EQ(GetBE24(&pc[3]), 2000u);
        EXPECT_EQ(Sections(rec, 213).size(), 1u);  // the mole percentages
        Scan s(rec);
        ASSERT_EQ(s.result, 0);
        char cf[64], pcText[64];
        CtComp v;
        ct_InitComp(v, cf, pcText, nullptr);
        ASSERT_EQ(s.ct.ct_GetComp(1, &v, 60), 0);
        EXPECT_STREQ(cf, "C");
        EXPECT_STREQ(pcText, "2");
    }
    {
        Alloy a({{"Fe", "90-92"}, {"C", "10-8"}}, 2);
        Bytes rec = a.t.Record();
        std::vector<Bytes> lists = Sections(rec, 212);
        ASSERT_EQ(lists.size(), 2u);
        EXPECT_EQ(GetBE24(&lists[0][0]), 90000u);
        EXPECT_EQ(GetBE24(&lists[0][3]), 10000u);
        EXPECT_EQ(GetBE24(&lists[1][0]), 92000u);
        EXPECT_EQ(GetBE24(&lists[1][3]), 8000u);
        EXPECT_TRUE(Sections(rec, 213).empty());
        Scan s(rec);
        ASSERT_EQ(s.result, 0);
        char cf[64], pcText[64];
        CtComp v;
        ct_InitComp(v, cf, pcText, nullptr);
        ASSERT_EQ(s.ct.ct_GetComp(0, &v, 60), 0);
        EXPECT_STREQ(cf, "Fe");
        EXPECT_STREQ(pcText, "90-92");
    }
    {
        Alloy a({{"Fe", "90-92"}, {"C", "9"}}, 2);  // one range: text lists
        EXPECT_EQ(Sections(a.t.Record(), 215).size(), 2u);
    }
    {
        Alloy a({{"H2O", "b"}, {"NaCl", "5"}}, 1);
        Bytes rec = a.t.Record();
        EXPECT_EQ(AsciiOf(Sections(rec, 224).at(0)), "H2O,NaCl");
    }
    ListLog log;
    Alloy none({{"Fe", "98"}}, 0);
    none.t.Record(kRecWEAlloy);  // no percentage type
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR in sgMakeAlloy -1401\n"}));
}

// ---- round trips ----------------------------------------------------------------

std::string Dump(CT& ct) {
    std::string s;
    for (int f = 0; f < ct.FragCount(); ++f) {
        CtFrag v;
        ct_InitFrag(v, nullptr, nullptr, nullptr);
        if (ct.ct_GetFrag(f, &v, 0) != 0) continue;
        s += "F" + std::to_string(f) + " c" + std::to_string(v.comp) + " fc" + std::to_string(v.FC) + "\n";
        for (int j = v.firstAtom; j >= 1 && j <= v.lastAtom; ++j) {
            char desc[513];
            CtAtom a;
            ct_InitAtom(a, desc);
            if (ct.ct_GetAtom(f, j, &a, 512) != 0) continue;
            char line[200];
            std::snprintf(line, sizeof line, "  a%d %s chg%d m%d h%d r%d xyz%d,%d,%d\n", j, a.SYM, a.CHG, a.MASS,
                          a.HC == 128 ? 0 : a.HC, a.RA, a.X, a.Y, a.Z);
            s += line;
        }
        for (int k = 0; k < v.bondsInUse; ++k) {
            char desc[513];
            CtBond b;
            ct_InitBond(b, desc);
            int x = 0, y = 0;
            if (ct.ct_GetBondAt(f, k, &x, &y, &b, 512) != 0) continue;
            s += "  b" + std::to_string(x) + "-" + std::to_string(y) + " t" + std::to_string(b.TYPE) + " " + desc + "\n";
        }
    }
    return s;
}

// Tables made from texts of the linear notation, numbered so that the
// sorted bonds give the spanning tree the record needs.
const char* const kRoundTrip[] = {
    "1-2-3O.",                                    // ethanol
    "1-2,1-3,2-4,3-5,4-6,5-6.",                   // cyclohexane
    "1=2,1-3,2-4,3=5,4=6,5-6.",                   // benzene
    "1N(+1)-2O(-1).",                             // charges
    "1C(W13,H3)-2O(H1).",                         // an isotope and hydrogen counts
    "1C(U1)-2N.",                                 // a radical
    "1-(A+)2-4CL,1-3BR.",                         // a bond position mark
    "1O-2C;3N-4C.",                               // two fragments
    "1O(X10,Y20,Z5)-2C(X-30,Y40,Z0).",            // coordinates in three dimensions
    "1C-2C#3N.",                                  // a triple bond
};

TEST(TarvelRecordRoundTrip, TableRecordTable) {
    for (const char* text : kRoundTrip) {
        CT first;
        first.ct_Construct(4, 4, 20, 20, 0);
        ListLog log;
        ASSERT_EQ(ReadLinearIntoCt(text, first), 0) << text;
        ASSERT_EQ(first.ct_Pack(), 0);
        Bytes rec(4096);
        ASSERT_EQ(MakeRecord(first, 0, rec.data(), static_cast<int>(rec.size())), 0) << text;
        rec.resize(GetBE16(rec.data()));
        Scan back(rec);
        ASSERT_EQ(back.result, 0) << text;
        ASSERT_EQ(back.ct.ct_Pack(), 0);
        EXPECT_EQ(Dump(back.ct), Dump(first)) << text;
        // The record written again is the same record.
        Bytes again(4096);
        ASSERT_EQ(MakeRecord(back.ct, 0, again.data(), static_cast<int>(again.size())), 0) << text;
        again.resize(GetBE16(again.data()));
        EXPECT_EQ(again, rec) << text;
    }
}

// Damaged records: every cut, and single bytes changed at random, never read
// or write outside the record or the work area (the sanitizer build checks).
TEST(TarvelRecordReader, TruncatedAndCorruptedRecords) {
    std::vector<Bytes> records = {Ethanol()};
    for (const char* text : kRoundTrip) {
        CT ct;
        ct.ct_Construct(4, 4, 20, 20, 0);
        ListLog log;
        ASSERT_EQ(ReadLinearIntoCt(text, ct), 0);
        ASSERT_EQ(ct.ct_Pack(), 0);
        Bytes rec(4096);
        ASSERT_EQ(MakeRecord(ct, 0, rec.data(), static_cast<int>(rec.size())), 0);
        rec.resize(GetBE16(rec.data()));
        records.push_back(rec);
    }
    std::mt19937 random(12345);
    for (const Bytes& rec : records) {
        for (std::size_t cut = 0; cut < rec.size(); ++cut) {
            Bytes part(rec.begin(), rec.begin() + static_cast<long>(cut));
            Scan s(part);
            EXPECT_NE(s.result, 0) << cut;
        }
        for (int round = 0; round < 300; ++round) {
            Bytes bad = rec;
            int changes = 1 + static_cast<int>(random() % 3);
            for (int k = 0; k < changes; ++k) bad[random() % bad.size()] = static_cast<unsigned char>(random());
            Scan s(bad);
            (void)s.result;
        }
    }
}

}  // namespace

// A record the fuzzer found: a parity item names an atom past the atom tree
// that the record had read so far.  It is refused; nothing is read past the
// tree.
namespace {
// A record the fuzzer found, from the test data.
Bytes FuzzRecord(const char* name) {
    std::ifstream in(std::string(LEXORIN_TEST_DATA_DIR) + "/fuzz/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    Bytes rec((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(rec.empty()) << name;
    return rec;
}
}  // namespace

TEST(TarvelRecordReader, ParityItemOnAnAtomOutsideTheTreeIsRefused) {
    Bytes rec = FuzzRecord("record_parity_atom_outside_tree.bin");
    ASSERT_FALSE(rec.empty());
    Scan s(rec);
    EXPECT_NE(s.result, 0);
}

// ---- chains with polyhedra at their ends ------------------------------------------------

namespace {

std::string FragDesc(Scan& s) {
    CtFrag v;
    char desc[513];
    ct_InitFrag(v, nullptr, nullptr, desc);
    EXPECT_EQ(s.ct.ct_GetFrag(0, &v, 512), 0);
    return desc;
}

// Atoms 1 and 2 bonded, with the outer neighbours 3, 4, 5 at atom 1 and 6, 7,
// 8 at atom 2 (and 9 with a bond 8-9 when asked).
std::vector<std::pair<int, int>> TwoTetrahedra(bool fourAtSecond, bool ring = true) {
    std::vector<std::pair<int, int>> bonds = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {2, 7}, {2, 8}};
    if (fourAtSecond) bonds.push_back({2, 9});
    if (fourAtSecond && ring) bonds.push_back({8, 9});
    return bonds;
}

}  // namespace

TEST(TarvelRecordStereo, ChainWithTetrahedraAtBothEnds) {
    {
        // Code 19 on bond 1 (atoms 1 and 2), the digits 1 to 6 packed.
        Scan s(WithSection(8, TwoTetrahedra(false), 21, {1, 1, 19, 4, 0x12, 0x34, 0x56}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(St(s, 1), 19);
        EXPECT_EQ(St(s, 2), 19);
        EXPECT_EQ(AtomDesc(s, 1), "T-4");
        EXPECT_EQ(AtomDesc(s, 2), "T-4");
        const int digit[] = {0, 0, 0, 1, 2, 3, 4, 5, 6};
        for (int j = 3; j <= 5; ++j) EXPECT_EQ(BondLigands(s, 1, j).lgm, digit[j]) << j;
        for (int j = 6; j <= 8; ++j) EXPECT_EQ(BondLigands(s, 2, j).lgm, digit[j]) << j;
        Ligands chain = BondLigands(s, 1, 2);
        EXPECT_EQ(chain.lgm, 99);
        EXPECT_EQ(chain.lgp, 99);
        EXPECT_EQ(chain.prty, 3);  // an odd code
    }
    {
        // Four outer neighbours at atom 2, two of them (8 and 9) bonded: the
        // digit of 8 reaches 9, and atom 2's polyhedron is the PI form.
        Scan s(WithSection(9, TwoTetrahedra(true), 21, {1, 1, 19, 4, 0x12, 0x34, 0x56}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(AtomDesc(s, 1), "T-4");
        EXPECT_EQ(AtomDesc(s, 2), "T-4-PI");
        EXPECT_EQ(BondLigands(s, 2, 8).lgm, 6);
        EXPECT_EQ(BondLigands(s, 2, 9).lgm, 6);
    }
    // Without the bond 8-9 the seventh neighbour finds no digit.
    EXPECT_EQ(Scan(WithSection(9, TwoTetrahedra(true, false), 21, {1, 1, 19, 4, 0x12, 0x34, 0x56})).result, 22);
    {
        // The same chain named by its atoms in section 22, an even code:
        // steric code 4 on the chain bond.
        Scan s(WithSection(8, TwoTetrahedra(false), 22, {1, 2, 1, 2, 20, 4, 0x12, 0x34, 0x56}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(St(s, 2), 20);
        EXPECT_EQ(BondLigands(s, 1, 2).prty, 4);
    }
}

TEST(TarvelRecordStereo, CumulatedChainsAndFragmentLevelItems) {
    {
        // A chain 1-4-5 with the outer neighbours 2, 3 at atom 1 and 6 at 5.
        Scan s(WithSection(6, {{1, 2}, {1, 3}, {1, 4}, {4, 5}, {5, 6}}, 22, {1, 2, 1, 5, 15, 2, 0}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(St(s, 1), 15);
        EXPECT_EQ(St(s, 5), 15);
        EXPECT_EQ(St(s, 4), 0);
        EXPECT_EQ(BondLigands(s, 1, 2).lgm, 1);
        EXPECT_EQ(BondLigands(s, 1, 3).lgm, 2);
        EXPECT_EQ(BondLigands(s, 5, 6).lgm, 3);
        for (auto b : {std::pair<int, int>{1, 4}, {4, 5}}) {
            Ligands l = BondLigands(s, b.first, b.second);
            EXPECT_EQ(l.lgm, 99);
            EXPECT_EQ(l.lgp, 99);
        }
    }
    {
        // One outer neighbour at the first end: an empty slot takes digit 2,
        // and the value 1 gives the last end 4 and 3, the lower atom first.
        Scan s(WithSection(6, {{1, 2}, {1, 3}, {3, 4}, {4, 5}, {4, 6}}, 22, {1, 2, 1, 4, 15, 2, 1}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(BondLigands(s, 1, 2).lgm, 1);
        EXPECT_EQ(BondLigands(s, 4, 5).lgm, 4);
        EXPECT_EQ(BondLigands(s, 4, 6).lgm, 3);
    }
    {
        // Two explicit hydrogens at one end lose their digits and set the
        // excess-hydrogen flag; the option bit does not keep them here.
        Bytes rec = WithSection(3, {{1, 2}, {1, 3}}, 21, {1, 1, 15, 2, 0}, 2);
        for (std::uint32_t options : {0u, 1u}) {
            Scan s(rec, 360, options);
            ASSERT_EQ(s.result, 0);
            EXPECT_EQ(s.work[4], 1);
            EXPECT_EQ(BondLigands(s, 1, 3).lgm, 1);
            EXPECT_EQ(BondLigands(s, 2, 4).lgm, 0);
            EXPECT_EQ(BondLigands(s, 2, 5).lgm, 0);
        }
    }
    {
        Scan s(WithSection(3, {{1, 2}, {2, 3}}, 21, {1, 0, 0, 2, '2'}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(FragDesc(s), "ST49");
    }
    {
        Scan s(WithSection(3, {{1, 2}, {2, 3}}, 22, {1, 0, 0, 2, 51}));
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(FragDesc(s), "ST46");
    }
}

TEST(TarvelRecordStereo, MalformedChainItemsAreRefused) {
    Bytes many = {1, 41};
    for (int k = 0; k < 41; ++k) many.push_back(1);
    many.insert(many.end(), {19, 2, 0x12});
    struct Case {
        int type;
        Bytes data;
        int result;
        const char* what;
    } cases[] = {
        {21, {1, 9, 19, 2, 0x12}, 2, "a bond number past the bonds"},
        {22, {1, 2, 1, 9, 19, 2, 0x12}, 2, "an atom past the fragment"},
        {22, {1, 2, 1, 1, 19, 2, 0x12}, 2, "a chain of one atom"},
        {22, many, 1, "more than 40 atoms"},
        {21, {1, 1, 19, 1}, 5, "a tail without digits"},
        {21, {1, 1, 15, 3, 0, 0}, 5, "a planar code with a long tail"},
        {21, {1, 1, 19, 7, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}, 6, "twelve digits"},
        {21, {1, 0, 0, 3, 1, 2}, 3, "a fragment-level item with a long tail"},
        {21, {1, 0, 0, 2, '2', 7}, 12, "a byte after the last item"},
        {21, {2, 0, 0, 2, '2'}, 12, "a count past the items"},
        {21, {1, 1, 19, 5, 0x12}, 12, "a tail past the section"},
        {21, {1, 1}, 12, "an item cut after its bond"},
        {21, {1, 1, 19, 3, 0x10, 0x20}, 22, "a digit 0 before the last"},
    };
    for (const Case& c : cases) {
        Scan s(WithSection(5, kStar4, c.type, c.data));
        EXPECT_EQ(s.result, c.result) << c.what;
        std::vector<std::string> lines = s.log.Lines();
        ASSERT_FALSE(lines.empty()) << c.what;
        char expected[64];
        std::snprintf(expected, sizeof expected, "ERROR SDF: RETC = %d, RC = %d\n", -1030, c.result);
        EXPECT_EQ(lines.back(), expected) << c.what;
    }
}

// The writer's section 21 for a chain with tetrahedra at both ends is read
// back into the same table, which writes the same record again.
TEST(TarvelRecordRoundTrip, ChainWithTetrahedraThroughTheRecord) {
    StereoTable st(8);
    st.Bond(1, 2, 2, 99, 99);
    for (int j = 3; j <= 5; ++j) st.Bond(1, j, 1, j - 2, 0);
    for (int j = 6; j <= 8; ++j) st.Bond(2, j, 1, j - 2, 0);
    st.St(1, 19);
    st.St(2, 19);
    Bytes rec = st.t.Record();
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(Sections(rec, 21), (std::vector<Bytes>{Bytes{1, 1, 19, 4, 0x12, 0x34, 0x56}}));
    Scan s(rec);
    ASSERT_EQ(s.result, 0);
    EXPECT_EQ(AtomDesc(s, 1), "T-4");
    EXPECT_EQ(BondLigands(s, 2, 7).lgm, 5);
    ASSERT_EQ(s.ct.ct_Pack(), 0);
    Bytes again(4096);
    ASSERT_EQ(MakeRecord(s.ct, 0, again.data(), static_cast<int>(again.size())), 0);
    again.resize(GetBE16(again.data()));
    EXPECT_EQ(again, rec);
}

// ---- descriptor lists and atom groups ---------------------------------------------------

namespace {

void SetDesc(Table& t, int j, const char* sym, const char* desc, int n = 255, int mass = 32767) {
    CtAtom& a = t.Atom(0, j, sym);
    a.desc = const_cast<char*>(desc);
    a.N = static_cast<std::uint8_t>(n);
    a.MASS = mass;
    t.Put(a);
}

void SetFragDesc(Table& t, const char* desc) {
    CtFrag v;
    ct_InitFrag(v, nullptr, nullptr, nullptr);
    v.DESC = const_cast<char*>(desc);
    ASSERT_EQ(t.ct.ct_SetFrag(0, &v), 0);
}

}  // namespace

// Ethanol with the fragment descriptor RAC and the descriptor S on atom 2,
// byte for byte: section 25 {49, 0} and section 92 {2, mark 3, atom 2}.
TEST(TarvelRecordWriter, DescriptorListsByteForByte) {
    Table t;
    EthanolTable(t);
    SetFragDesc(t, "RAC");
    SetDesc(t, 2, "C", "S");
    const Bytes expected = {
        0x00, 0x5A, 0x00, 0x00, 0x00, 0x07, 0x00, 0x02, 0x04, 0x01, 0x00, 0x00,  // length 90, regNo 7
        0xC7, 0x00, 0x45, 0x00, 0x43, 0x00, 0x00, 0x00, 0x00, 0x03, 0x07, 0x00, 0x00, 0x00, 0x00,  // 199
        0x02, 0x00, 0x05, 0x02, 0x01, 0x02,                                           // tree
        0x04, 0x00, 0x05, 0x01, 0x03, 0x08,                                           // oxygen
        0x05, 0x00, 0x04, 0x00, 0x00,                                                 // hydrogens
        0x19, 0x00, 0x05, 0x01, 0x31, 0x00,                                           // 25: RAC, no atoms
        0x1E, 0x00, 0x0F, 0x03, 0x00, 0x05, 0xFF, 0xF6, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 2D
        0x22, 0x00, 0x06, 0x00, 0x02, 0x01, 0x01,                                     // bond types
        0x5C, 0x00, 0x08, 0x01, 0x02, 0x03, 0x01, 0x00, 0x02,                         // 92: S at atom 2
        0x65, 0x00, 0x07, 0xC3, 0xF2, 0xC8, 0xF6, 0xD6,                               // "C2H6O"
    };
    Bytes rec = t.Record();
    EXPECT_EQ(rec, expected);
    // Read back, the descriptors stand in the table's own form, which
    // writes the same lists again.
    Scan s(rec);
    ASSERT_EQ(s.result, 0);
    EXPECT_EQ(AtomDesc(s, 2), "ST2");
    EXPECT_EQ(FragDesc(s), "ST49");
    ASSERT_EQ(s.ct.ct_Pack(), 0);
    Bytes again(4096);
    ASSERT_EQ(MakeRecord(s.ct, 0, again.data(), static_cast<int>(again.size())), 0);
    again.resize(GetBE16(again.data()));
    for (int type : {25, 92}) EXPECT_EQ(Sections(again, type), Sections(expected, type)) << type;
}

TEST(TarvelRecordWriter, DescriptorElementsMergeByCodeAndGroup) {
    {
        // RAC on the fragment, R with group 1 on atoms 1 and 2, S on atom 3.
        Table t;
        t.Comp(0);
        t.Frag(0, 0);
        SetFragDesc(t, "RAC");
        SetDesc(t, 1, "C", "R:1");
        SetDesc(t, 2, "C", "R:1");
        SetDesc(t, 3, "C", "S");
        t.Bond(0, 1, 2, 1);
        t.Bond(0, 2, 3, 1);
        Bytes rec = t.Record();
        EXPECT_EQ(Sections(rec, 25), (std::vector<Bytes>{Bytes{1, 49, 0}}));
        EXPECT_EQ(Sections(rec, 92), (std::vector<Bytes>{Bytes{2, 1, 3, 2, 0, 1, 0, 2, 2, 3, 1, 0, 3}}));
    }
    {
        // A bond descriptor gives both atoms under a group of their own; a
        // deuterium is referred to as 998; unknown names are left out.
        Table t;
        t.Comp(0);
        t.Frag(0, 0);
        SetDesc(t, 1, "C", "cis:4,foo");
        t.Add(0, 2, "C");
        t.Add(0, 3, "C");
        SetDesc(t, 4, "H", "R", 1, 2);
        t.Bond(0, 1, 2, 1);
        t.Bond(0, 2, 3, 2, "Z");
        t.Bond(0, 3, 4, 1);
        Bytes rec = t.Record();
        EXPECT_TRUE(Sections(rec, 25).empty());
        EXPECT_EQ(Sections(rec, 92),
                  (std::vector<Bytes>{Bytes{3, 1, 3, 1, 0x03, 0xE6, 20, 3, 1, 0, 1, 22, 3, 2, 0, 2, 0, 3}}));
    }
    {
        Table t;
        t.Comp(0);
        t.Frag(0, 0);
        SetDesc(t, 1, "C", "R:123456789012345678901");  // a group number of 21 digits
        t.Record(kRecWEField);
    }
}

// Ethanol whose atoms 2 and 3 share group code 5 and whose atom 1 (three
// hydrogens) has group code 7, byte for byte: the group without sums first.
TEST(TarvelRecordWriter, AtomGroupsByteForByte) {
    Table t;
    EthanolTable(t);
    CtAtom& first = t.Atom(0, 1, "C");
    first.X = 5;
    first.Y = 10;
    first.HC = 3;
    first.TA = 7;
    t.Put(first);
    for (int j : {2, 3}) {
        CtAtom& a = t.Atom(0, j, j == 2 ? "C" : "O");
        a.TA = 0x10005;  // only the low 16 bits count
        t.Put(a);
    }
    const Bytes expected = {
        0x00, 0x64, 0x00, 0x00, 0x00, 0x07, 0x00, 0x02, 0x04, 0x01, 0x00, 0x00,  // length 100, regNo 7
        0xC7, 0x00, 0x4F, 0x00, 0x4D, 0x00, 0x00, 0x00, 0x00, 0x03, 0x07, 0x00, 0x00, 0x00, 0x00,  // 199
        0x02, 0x00, 0x05, 0x02, 0x01, 0x02,                                           // tree
        0x04, 0x00, 0x05, 0x01, 0x03, 0x08,                                           // oxygen
        0x05, 0x00, 0x04, 0x30, 0x00,                                                 // 3 hydrogens at atom 1
        0x12, 0x00, 0x0C, 0x02, 0x00, 0x02, 0x02, 0x03, 0x01, 0x00, 0x03, 0x01, 0x01,  // 18: {2, 3}, then {1}
        0x13, 0x00, 0x0B, 0x02, 0x01, 0x01, 0x00, 0x03, 0x02, 0x00, 0x03, 0x00,       // 19: per atom
        0x1E, 0x00, 0x0F, 0x03, 0x00, 0x05, 0xFF, 0xF6, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 2D
        0x22, 0x00, 0x06, 0x00, 0x02, 0x01, 0x01,                                     // bond types
        0x65, 0x00, 0x07, 0xC3, 0xF2, 0xC8, 0xF6, 0xD6,                               // "C2H6O"
    };
    Bytes rec = t.Record();
    EXPECT_EQ(rec, expected);
    // The reader takes the groups as display marks, which the table does not
    // keep; everything else reads back.
    Scan s(rec);
    ASSERT_EQ(s.result, 0);
    EXPECT_EQ(s.Atom(0, 1).HC, 3);
    EXPECT_STREQ(s.Atom(0, 3).SYM, "O");
}

TEST(TarvelRecordWriter, AtomGroupSumsAndTheirOrder) {
    // Group 1 holds a charged atom, group 2 a radical, group 3 nothing: the
    // order follows the pattern of sums present, the radical weighing most.
    Table t;
    t.Comp(0);
    t.Frag(0, 0);
    auto put = [&](int j, int ta, int chg, int ra) {
        CtAtom& a = t.Atom(0, j, "C");
        a.TA = ta;
        a.CHG = static_cast<std::int8_t>(chg);
        a.RA = static_cast<std::uint8_t>(ra);
        t.Put(a);
    };
    put(1, 1, -2, 0);
    put(2, 2, 0, 1);
    put(3, 3, 0, 0);
    put(4, 1, 1, 0);
    for (int j = 2; j <= 4; ++j) t.Bond(0, j - 1, j, 1);
    Bytes rec = t.Record();
    EXPECT_EQ(Sections(rec, 18), (std::vector<Bytes>{Bytes{3, 0, 1, 3,                   // group 3
                                                            2, 3, 1, 4, 2, 2, 1, 4,      // group 1: +1, -2
                                                            1, 5, 1, 1, 2}}));           // group 2: radical
    EXPECT_EQ(Sections(rec, 19), (std::vector<Bytes>{Bytes{3, 1, 1, 4, 2, 2, 1, 5, 1, 3, 0, 4, 1, 3, 1}}));
    Scan s(rec);
    EXPECT_EQ(s.result, 0);
    // A group sum that does not fit its byte fails the list.
    Table big;
    big.Comp(0);
    big.Frag(0, 0);
    for (int j = 1; j <= 20; ++j) {
        CtAtom& a = big.Atom(0, j, "C");
        a.TA = 1;
        a.HC = 15;
        big.Put(a);
    }
    for (int j = 2; j <= 20; ++j) big.Bond(0, j - 1, j, 1);
    ListLog log;
    big.Record(kRecWEField);
    std::vector<std::string> lines = log.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "sgSetByte: value out of range 300\n");
    EXPECT_EQ(lines.back(), "ERROR making SDF list 18 = -1403\n");
}

// The stereo list writes its trace lines only for a table with trace on.
TEST(TarvelRecordWriter, StereoTraceLinesOnlyWithTrace) {
    {
        ListLog log;
        Centre(2, 3, 4);
        EXPECT_TRUE(log.Lines().empty());
    }
    ListLog log;
    Centre(2, 3, 4, nullptr, 1);
    std::vector<std::string> lines = log.Lines();
    std::vector<std::string> stereo;
    for (const std::string& l : lines)
        if (l.rfind("4 - 0", 0) == 0) stereo.push_back(l);
    EXPECT_EQ(stereo, (std::vector<std::string>{"4 - 0 2: 01020304000000000000 01020304000000000000\n",
                                                "4 - 0: 01020304 01020304\n"}));
}

// The records the record reader's fuzz target starts from read without a
// fault, so that its runs begin inside the stereo, group and descriptor
// sections.
TEST(TarvelRecordReader, FuzzSeedsRead) {
    namespace fs = std::filesystem;
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(std::string(LEXORIN_TEST_DATA_DIR) + "/fuzz/record_seeds")) {
        std::ifstream in(entry.path(), std::ios::binary);
        Bytes rec((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Scan s(rec);
        EXPECT_EQ(s.result, 0) << entry.path();
        ++seen;
    }
    EXPECT_EQ(seen, 7);
}

// A stereo situation the record cannot hold names the failing step and the
// list on the log.
TEST(TarvelRecordWriter, StereoFailuresAreNamed) {
    {
        StereoTable st(4);
        st.Bond(1, 2, 1, 99, 99);
        st.Bond(2, 3, 1, 99, 99);
        st.Bond(2, 4, 1, 99, 99);
        st.St(2, 15);
        ListLog log;
        st.t.Record(kRecWELayout);
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR sgLocateAxes\n", "ERROR making SDF list 6 = -1404\n"}));
    }
    {
        // Two sites at a centre: no descriptor can be taken.
        StereoTable st(3);
        st.Bond(1, 2, 1, 1, 0, 1, 0);
        st.Bond(1, 3, 1, 2, 0, 2, 0);
        st.St(1, 2);
        ListLog log;
        st.t.Record(kRecWELayout);
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR sgMakeDesc: 2, 1 - 0 (0)\n", "ERROR sgMakeAS at 2 = -1404\n",
                                                         "ERROR making SDF list 6 = -1404\n"}));
    }
}

// Tables the record cannot hold are refused rather than written into a
// record that its reader refuses; a parity that the reader took without
// ligand sites is written back as the same parity item.
TEST(TarvelRecordWriter, OnlyWhatTheReaderReadsIsWritten) {
    {
        Table t;
        t.Comp(0);
        t.Frag(0, 0);
        t.Add(0, 1, "C");
        t.Add(0, 2, "O");
        t.Bond(0, 1, 2, 0);  // no bond order
        ListLog log;
        t.Record(kRecWEField);
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR making SDF list 2 = -1403\n"}));
    }
    {
        // A stereo code with no site on any of its bonds.
        StereoTable st(3);
        st.Bond(1, 2, 1, 0, 0);
        st.Bond(1, 3, 1, 0, 0);
        st.St(1, 5);
        st.t.Record(kRecWELayout);
    }
    for (int s7 : {4, 3}) {
        Bytes rec = Centre(2, 3 + (s7 == 3), s7);
        Scan s(rec);
        ASSERT_EQ(s.result, 0);
        ASSERT_EQ(s.ct.ct_Pack(), 0);
        Bytes again(4096);
        ASSERT_EQ(MakeRecord(s.ct, 0, again.data(), static_cast<int>(again.size())), 0);
        again.resize(GetBE16(again.data()));
        EXPECT_EQ(Sections(again, 6), Sections(rec, 6)) << s7;
        EXPECT_TRUE(Sections(again, 20).empty()) << s7;
        EXPECT_EQ(Scan(again).result, 0) << s7;
    }
}

// A record the fuzzer found: a composition record whose fragment without
// atoms carries a formula and no component, so the table it fills holds a
// fragment of a component not in use.  The writer lays out no section for
// it; it refuses the table rather than hand back the bare record head,
// which no reader takes.
TEST(TarvelRecordWriter, ATableThatGivesNoSectionIsRefused) {
    Bytes rec = FuzzRecord("record_fragment_of_no_component.bin");
    ASSERT_FALSE(rec.empty());
    Scan s(rec);
    ASSERT_EQ(s.result, 0);
    ASSERT_EQ(s.ct.ct_Pack(), 0);
    {
        ListLog log;
        Bytes out(4096);
        EXPECT_EQ(MakeRecord(s.ct, 0, out.data(), static_cast<int>(out.size())), kRecWELayout);
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR code = 1\n"}));
    }
    {
        // The same from a table built by hand: a fragment whose component
        // was never set.
        Table t;
        t.Frag(0, 0, nullptr, "C2H6O");
        ListLog log;
        t.Record(kRecWELayout);
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR code = 1\n"}));
    }
}

// The format table: each reader with its work-area size and the callbacks
// that fill a connection table, and the writers; a text and a record read
// and written through it come back as they were.
TEST(TarvelFormatTable, ReadersAndWritersThroughTheTable) {
    EXPECT_EQ(kStructureReaders.linear.workSize, 1752);
    EXPECT_EQ(kStructureReaders.record.workSize, 360);
    EXPECT_EQ(kStructureReaders.callbacks, &kLinearToCtCallbacks);
    {
        CT ct;
        ct.ct_Construct(4, 4, 20, 20, 0);
        LinearToCtState state;
        state.ct = &ct;
        std::vector<unsigned char> work(static_cast<std::size_t>(kStructureReaders.linear.workSize));
        void* user = &state;
        std::memcpy(work.data(), &user, sizeof user);
        ASSERT_EQ(kStructureReaders.linear.entry("1O,1-2.", -1, work.data(), static_cast<int>(work.size()),
                                                 kStructureReaders.callbacks),
                  0);
        LinearToCtFreePending(state);
        ASSERT_EQ(ct.ct_Pack(), 0);
        char out[64];
        ASSERT_EQ(kStructureWriters.linear(ct, 0, out, sizeof out), 0);
        EXPECT_STREQ(out, "1O,1-2.");
    }
    // The record's sections come back; its formula text, read into the
    // header, is not written again.
    auto throughTable = [](const Bytes& rec) {
        CT ct;
        ct.ct_Construct(4, 4, 20, 20, 0);
        LinearToCtState state;
        state.ct = &ct;
        std::vector<unsigned char> work(static_cast<std::size_t>(kStructureReaders.record.workSize));
        int r = kStructureReaders.record.entry(rec.data(), rec.size(), &state, work.data(),
                                               static_cast<int>(work.size()), kStructureReaders.callbacks);
        LinearToCtFreePending(state);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(ct.ct_Pack(), 0);
        Bytes out(4096);
        EXPECT_EQ(kStructureWriters.record(ct, 0, out.data(), static_cast<int>(out.size())), 0);
        out.resize(GetBE16(out.data()));
        return out;
    };
    Bytes rec = Ethanol();
    Bytes once = throughTable(rec);
    for (int type : {2, 4, 5, 30, 34}) EXPECT_EQ(Sections(once, type), Sections(rec, type)) << type;
    EXPECT_EQ(throughTable(once), once);
}
