// Byte fields, EBCDIC translation and text helpers of the binary registry
// record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tarvel/formats/bytes.h"
#include "tarvel/log/log.h"

using namespace tarvel;

namespace {

// Values wider than the field are written by their low bits only. PutBE24 of 0xA1B2C3D4 drops 0xA1
// and writes B2 C3 D4. The 0xFF bytes check that the getters return unsigned values (0xFFFE,
// 0xFFFEFD) and do not sign-extend.
TEST(TarvelBytes, BigEndianFieldsPutAndGetTheLowBitsHighByteFirst) {
    byte b[4] = {};
    PutBE16(0x12345, b);  // only the low 16 bits
    EXPECT_EQ(b[0], 0x23);
    EXPECT_EQ(b[1], 0x45);
    EXPECT_EQ(GetBE16(b), 0x2345u);
    PutBE24(0xA1B2C3D4, b);
    EXPECT_EQ(b[0], 0xB2);
    EXPECT_EQ(b[2], 0xD4);
    EXPECT_EQ(GetBE24(b), 0xB2C3D4u);
    PutBE32(0x80000001u, b);
    EXPECT_EQ(b[0], 0x80);
    EXPECT_EQ(b[3], 0x01);
    const byte high[3] = {0xFF, 0xFE, 0xFD};
    EXPECT_EQ(GetBE16(high), 0xFFFEu);
    EXPECT_EQ(GetBE24(high), 0xFFFEFDu);
}

// The table is checked for every byte against the system converter's code
// page 037 with the six characters the record format moves.
TEST(TarvelBytes, EbcdicTablesFollowCodePage037WithTheSixMovedCharacters) {
    byte all[256];
    for (int i = 0; i < 256; ++i) all[i] = static_cast<byte>(i);
    // Converting an empty input shows whether iconv knows IBM037. Only an "ok" read back from the
    // pipe counts as success; without it the test skips instead of failing.
    FILE* pipe = popen("printf '' | iconv -f ASCII -t IBM037 >/dev/null 2>&1 && echo ok", "r");
    char okText[8] = {};
    bool haveIconv = pipe && std::fgets(okText, sizeof okText, pipe) && std::strncmp(okText, "ok", 2) == 0;
    if (pipe) pclose(pipe);
    if (!haveIconv) GTEST_SKIP() << "iconv with IBM037 is not available";
    // mkstemp overwrites the six X characters in place, so the name has to be a writable array.
    char tmp[] = "/tmp/tarvel_ebcdicXXXXXX";
    int fd = mkstemp(tmp);
    ASSERT_GE(fd, 0);
    FILE* f = fdopen(fd, "wb");
    // Only the 127 bytes 0x00 to 0x7E go through the converter; DEL is set by hand below.
    std::fwrite(all, 1, 127, f);  // ASCII 0x00 to 0x7E
    std::fclose(f);
    std::string cmd = std::string("iconv -f ASCII -t IBM037 ") + tmp;
    pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    byte cp037[127] = {};
    ASSERT_EQ(std::fread(cp037, 1, 127, pipe), 127u);
    pclose(pipe);
    std::remove(tmp);
    struct Moved {
        char ascii;
        byte ebcdic;
    };
    // These six characters take these EBCDIC bytes in the record format, in place of their code
    // page 037 bytes, and they overwrite the converter's values.
    const Moved moved[] = {{'[', 0xC0}, {']', 0xD0}, {'^', 0x5F}, {'{', 0x4A}, {'|', 0x6A}, {'}', 0x4F}};
    byte expected[256] = {};
    for (int a = 0; a < 127; ++a) expected[a] = cp037[a];
    for (const Moved& m : moved) expected[static_cast<byte>(m.ascii)] = m.ebcdic;
    // DEL maps to the EBCDIC blank. Bytes 0x80 to 0xFF stay 0 here, so they translate to 0.
    expected[0x7F] = 0x40;
    byte back[256] = {};
    // The reverse table is built only from ASCII 0x00 to 0x7E. An EBCDIC byte that none of them
    // reaches stays 0, and 0x40 reads back as the space rather than DEL.
    for (int a = 0; a < 127; ++a) back[expected[a]] = static_cast<byte>(a);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(AsciiToEbcdicByte(static_cast<byte>(i)), expected[i]) << "ASCII byte " << i;
        EXPECT_EQ(EbcdicToAsciiByte(static_cast<byte>(i)), back[i]) << "EBCDIC byte " << i;
    }
    // Inverse on the characters 0x00 to 0x7E.
    for (int a = 0; a < 127; ++a) EXPECT_EQ(EbcdicToAsciiByte(AsciiToEbcdicByte(static_cast<byte>(a))), a);
}

// Both translations work in place. A length of zero or below, or a null buffer, changes nothing.
TEST(TarvelBytes, TranslationInPlaceAndTheQuotedExamples) {
    byte t[] = {0x4A};
    EbcdicToAscii(t, 1);
    EXPECT_EQ(t[0], '{');
    byte s[] = {'[', 'A', 0x7F, 0x90};
    AsciiToEbcdic(s, 4);
    EXPECT_EQ(s[0], 0xC0);
    EXPECT_EQ(s[1], 0xC1);
    EXPECT_EQ(s[2], 0x40);  // DEL becomes the blank
    EXPECT_EQ(s[3], 0x00);  // no ASCII image
    byte untouched[] = {'A'};
    AsciiToEbcdic(untouched, 0);
    AsciiToEbcdic(untouched, -3);
    EXPECT_EQ(untouched[0], 'A');
    AsciiToEbcdic(nullptr, 5);  // no buffer: nothing happens
}

// A limit of 0 compares to the ends of both texts, a nonzero limit caps the bytes compared, and
// start skips that many leading bytes of both. Example: "ab" against "abc" from 2 leaves nothing
// on the left and "c" on the right, and the shorter side ranks lower, giving -1. The result is
// exactly -1, 0 or 1.
TEST(TarvelBytes, ByteCompareFromStartWithAndWithoutLimit) {
    auto cmp = [](const char* a, const char* b, std::size_t start, std::size_t limit) {
        return ByteCompare(reinterpret_cast<const byte*>(a), std::strlen(a), reinterpret_cast<const byte*>(b),
                           std::strlen(b), start, limit);
    };
    struct Case {
        const char *a, *b;
        std::size_t start, limit;
        int result;
    } cases[] = {
        {"abc", "abd", 0, 2, 0},  {"abc", "abd", 0, 0, -1}, {"abd", "abc", 0, 0, 1},   {"abc", "abc", 0, 0, 0},
        {"ab", "abc", 0, 0, -1},  {"abc", "ab", 0, 0, 1},   {"abcx", "abcy", 0, 3, 0}, {"ab", "abc", 0, 2, 0},
        {"ab", "abc", 2, 0, -1},  {"ab", "ab", 2, 0, 0},    {"abc", "ab", 2, 0, 1},    {"xbc", "ybc", 1, 0, 0},
        {"", "", 0, 0, 0},        {"", "a", 0, 0, -1},      {"a", "", 0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cmp(c.a, c.b, c.start, c.limit), c.result) << c.a << " " << c.b << " " << c.start << " " << c.limit;
}

TEST(TarvelBytes, CharacterClassHelpers) {
    // The result is the zero-based index of the first non-digit, or -1 if none lies within the
    // length.
    EXPECT_EQ(FirstNonDigit("12a", 3), 2);
    EXPECT_EQ(FirstNonDigit("123", 3), -1);
    EXPECT_EQ(FirstNonDigit("123", 0), -1);
    // The returned 2 is the terminator's own position.
    EXPECT_EQ(FirstNonDigit("12", 5), 2);  // the terminator stops the search
    EXPECT_EQ(FirstNonDigit(nullptr, 3), -1);
    // The decimal point counts as a number character here, so "1.5x" first fails at 'x', index 3.
    EXPECT_EQ(FirstNonNumberChar("1.5x", 4), 3);
    EXPECT_EQ(FirstNonNumberChar("1.5", 3), -1);
    EXPECT_EQ(FirstNonLower("abC", 3), 2);
    EXPECT_EQ(FirstNonLower("abc", 2), -1);
    // F, C and H are counted; lower-case letters and digits are not.
    EXPECT_EQ(CountUpper("FeCl3H"), 3);
    EXPECT_EQ(CountUpper(nullptr), 0);
}

// Zeros after a decimal point are trimmed, then a point left bare. "300" has no point and keeps
// its zeros; "0.0" becomes "0".
TEST(TarvelBytes, TrimTrailingZerosAndStrNDup) {
    struct Case {
        const char *in, *out;
    } cases[] = {{"2.500", "2.5"}, {"3.000", "3"}, {"300", "300"}, {"0.0", "0"}, {"10.", "10"}, {"", ""}};
    for (const Case& c : cases) {
        char buf[16];
        // Trimming writes into the text, so each case is first copied into a writable buffer.
        std::snprintf(buf, sizeof buf, "%s", c.in);
        EXPECT_STREQ(TrimTrailingZeros(buf), c.out) << c.in;
    }
    // At most n characters are copied and the copy is terminated; these tests release it with
    // MemFree.
    char* d = StrNDup("abcdef", 3);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d, "abc");
    MemFree(d);
    d = StrNDup("ab", 5);  // a shorter text is copied whole, never read past its end
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d, "ab");
    MemFree(d);
    EXPECT_EQ(StrNDup(nullptr, 3), nullptr);
}

}  // namespace
