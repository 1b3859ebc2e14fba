// Error messages and notes.
#include <gtest/gtest.h>

#include <string>

#include "lexorin/interface/messages.h"
#include "lexorin/model/state.h"

namespace {

// Starts from a reset state so that only ErrorNumber differs, and returns the text
// MakeErrorMessage writes into a 511-byte buffer.
std::string Message(int number) {
    lexorin::ResetNamingState();
    lexorin::St().ErrorNumber = number;
    char buffer[511];
    lexorin::MakeErrorMessage(buffer);
    return buffer;
}

// The number fills three columns: 0 and 7 are padded with blanks, and 1234 keeps only its first
// three digits. Numbers with no text of their own, here 0, 7, 222 and 1234, get the generic text
// that ends with the contact.
TEST(Messages, NumberInThreeColumnsAndText) {
    // Taken from the library, so the expected texts follow whatever contact it returns.
    const std::string contact = lexorin::SupportContact();
    struct { int number; std::string text; } cases[] = {
        {210, "ERR-210 = Atom(s) out of organic component range"},
        {291, "ERR-291 = Too many levels on \"name tree\" (substituents on substituents on substituents, etc): "
              "currently up to 24 allowed"},
        {340, "ERR-340 = Error while indicating hydrogens (hydro routine) for an assemly ring system"},
        {344, "ERR-344 = Error while percepting ring sytems: number of sub-ringgs exceeds the limit"},
        {999, "ERR-999 = Error in your input ROSDAL/MOLFILE structure"},
        {223, "ERR-223 = Too many substituents on a single ring: currently up to 44 allowed"},
        {267, "ERR-267 = This two component structure is too complex for this version"},
        {335, "ERR-335 = Error in Header Block of your MOLFILE structure"},
        {290, "ERR-290 = A complex problem has arisen with this structure. (Please inform " + contact + ")"},
        {0, "ERR-  0 = No information available. Please inform " + contact},
        {7, "ERR-  7 = No information available. Please inform " + contact},
        {222, "ERR-222 = No information available. Please inform " + contact},
        {1234, "ERR-123 = No information available. Please inform " + contact},
    };
    for (const auto& c : cases) EXPECT_EQ(Message(c.number), c.text);
}

// Every byte must lie in ' '..']' or 'a'..'}', which rules out control bytes, '^', '_', '`', '~'
// and any byte above 127.
TEST(Messages, SupportContactPassesTheFinalCheck) {
    for (const char* p = lexorin::SupportContact(); *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        EXPECT_TRUE((c >= ' ' && c <= ']') || (c >= 'a' && c <= '}')) << *p;
    }
}

// Builds the notes from a reset state, with only the listed flags set and the given component text
// and name, into a 341-byte buffer, the size the last test bounds.
std::string Notes(std::initializer_list<int> flags, const char* componentText = "", const char* name = "") {
    lexorin::NamingState& s = lexorin::St();
    lexorin::ResetNamingState();
    // All flags are cleared before the listed ones are set, so no flag from earlier state can add
    // a note.
    for (auto& f : s.NoteFlags) f = 0;
    for (int f : flags) s.NoteFlags[f] = 1;
    s.QuilvaranComponentText.assign(componentText);
    s.QuilvaranName.assign(name);
    char buffer[341];
    lexorin::MakeNotes(buffer);
    return buffer;
}

const std::string n2 = "2: Please note: Parent chain selected from the first 36 candidates only";
const std::string n3 = "3: Please note: Alphabetic order of prefixes ignored while selecting parent chain";
const std::string n5 = "5: Please note: Alphabetic order of prefixes ignored while numbering a ring";
const std::string n9 = "9:  Generic second component substitute: replace with real name";

TEST(Messages, NotesAtMostThreeInOrder) {
    EXPECT_EQ(Notes({}), "");
    EXPECT_EQ(Notes({5}), "#" + n5);
    // Notes appear in ascending number order whatever order the flags are given in, each led by
    // '#' and joined by \r\n; with 2, 3 and 5 taken, note 7 is dropped as the fourth.
    EXPECT_EQ(Notes({7, 5, 3, 2}), "#" + n2 + "\r\n#" + n3 + "\r\n#" + n5);
    EXPECT_EQ(Notes({10}), "");  // note 10 has no text
    EXPECT_EQ(Notes({1}), "#1: Please note: Ambigious stereochemical information at chiral center(s)");
    // Note 8 carries its own \r\n inside a single note.
    EXPECT_EQ(Notes({8}),
              "#8: Please note: Replacement nomenclature used: fusion ring name maybe better;\r\n"
              "Note for CAS rings: this class is not yet supported, Quilvaran ring name(s) generated");
}

TEST(Messages, GenericComponentNoteComesFirst) {
    // The generic-component note 9 comes first and takes one of the three places, so of 2, 3 and 5
    // only 2 and 3 follow.
    EXPECT_EQ(Notes({2, 3, 5}, "; GENERIC INORGANIC ANION"), "#" + n9 + "\r\n#" + n2 + "\r\n#" + n3);
    EXPECT_EQ(Notes({}, "; compound with GENERIC INORGANIC NEUTRAL COMPONENT"), "#" + n9);
    // The name triggers note 9 as well, not only the component text.
    EXPECT_EQ(Notes({}, "", "GENERIC INORGANIC CATION; "), "#" + n9);
    EXPECT_EQ(Notes({}, "; GENERIC INORGANIC"), "");  // 19 characters: not longer than 19
}

TEST(Messages, LongestNotesFitTheBuffer) {
    std::size_t longest = 0;
    // All 512 combinations of notes 1 to 9 are tried, in a 400-byte buffer larger than the 341
    // that Notes uses, so an overlong text would show as a length rather than an overrun.
    for (int mask = 0; mask < (1 << 9); ++mask) {
        lexorin::NamingState& s = lexorin::St();
        lexorin::ResetNamingState();
        for (int i = 1; i <= 9; ++i) s.NoteFlags[i] = (mask >> (i - 1)) & 1;
        char buffer[400];
        lexorin::MakeNotes(buffer);
        longest = std::max(longest, std::string(buffer).size());
    }
    // The +1 counts the terminating zero byte.
    EXPECT_LE(longest + 1, 341u);
}

}  // namespace
