// The dictionary compiler: the real sources, the derived step programs and
// the faults it must reject with their source lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "lexorin/analysis/dictionary.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"
#include "tools/dictc/dictc.h"

namespace {

using dictc::Bytes;

// Reads the whole file into a string. Binary mode keeps every byte as stored, which matters
// because the sources hold Latin-1 texts. A file that cannot be opened gives an empty string, not
// an exception.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gathers the real dictionary sources in a fixed order. The order matters because records keep
// their source order, and Verify reports a record whose prototype an earlier record already takes.
std::vector<std::pair<std::string, std::string>> RealSources() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* f : {"groups.dict", "rings.dict", "rings_retained.dict", "rings_fused.dict", "components.dict"}) {
        // The full path becomes the source's name, so a compile error in a real source names that
        // file and line.
        std::string path = std::string(DICT_SOURCE_DIR) + "/" + f;
        out.emplace_back(path, ReadFile(path));
    }
    return out;
}

const std::string kMinimal =
    "group code=183 name=Alcohol text=\"ol%hydroxy\"\n  atom o O\n  attach a\n  bond o-a\nend\n"
    "component code=30 text=\"Sodium\"\n  atom m Na charge=+1\nend\n";

// Writes the laid-out file to a new temporary file and returns its path; the caller removes it.
// mkstemp fills the X's of tmpl in place, so the returned string is the created file's name.
// EXPECT rather than ASSERT lets the function run on after a failed write.
std::string WriteTemp(const Bytes& file) {
    char tmpl[] = "/tmp/dictc-test-XXXXXX";
    int fd = mkstemp(tmpl);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, file.data(), file.size()), static_cast<ssize_t>(file.size()));
    close(fd);
    return tmpl;
}

// Every record of the real sources survives the round trip through the
// library's readers and matches its own prototype first.
TEST(Dictc, RealSourcesCompileAndVerify) {
    // The full pipeline on the shipped sources: compile, lay out, write, read back and match each
    // record against its own prototype.
    dictc::Dictionary dict = dictc::Compile(RealSources());
    Bytes file = dictc::Layout(dict);
    std::string path = WriteTemp(file);
    EXPECT_NO_THROW(dictc::Verify(dict, path));
    std::remove(path.c_str());

    // Symmetry counts of a few systems (numberings offered by the records).
    std::map<std::string, int> symmetry;
    // Collects each ring record's symmetry under its house name. Systems with several records keep
    // the value of the last one read.
    for (const dictc::Record& r : dict.records)
        if (r.section == dictc::Section::Ring) {
            // The first two name bytes are skipped; only the text after them is used as the name.
            const std::string name(r.name.begin() + 2, r.name.end());
            // Cuts the name at the first '_', so a name without '_' is kept whole. A system that
            // is absent reads as 0 through operator[], so its expectation fails instead of
            // crashing.
            symmetry[name.substr(0, name.find('_'))] = r.symmetry;  // the house name
        }
    EXPECT_EQ(symmetry["naphthalene"], 4);
    EXPECT_EQ(symmetry["anthracene"], 4);
    EXPECT_EQ(symmetry["phenanthrene"], 2);
    EXPECT_EQ(symmetry["quinoline"], 1);
    EXPECT_EQ(symmetry["purine"], 1);
    EXPECT_EQ(symmetry["pyrene"], 4);
    EXPECT_EQ(symmetry["triphenylene"], 6);
    EXPECT_EQ(symmetry["coronene"], 12);
    EXPECT_EQ(symmetry["pentalene"], 4);
    EXPECT_EQ(symmetry["benzo[a]anthracene"], 1);
    EXPECT_EQ(symmetry["thianthrene"], 4);
    EXPECT_EQ(symmetry["[1,2,4]triazolo[4,3-a]pyridine"], 1);
}

// Checks fields the compiler derives itself: the exact bytes of a group record body and the ring
// key, start atom, connectivity bounds and closures of naphthalene.
TEST(Dictc, DerivedFieldsOfWorkedRecords) {
    dictc::Dictionary dict = dictc::Compile(
        {{"t", kMinimal + "ring kind=1 hydro=1 name=\"naphthalene\"\n"
                          "  atoms C1 C2 C3 C4 C4a C5 C6 C7 C8 C8a\n"
                          "  cycle C1 C2 C3 C4 C4a C8a\n  cycle C4a C5 C6 C7 C8 C8a\nend\n"}});
    // Records stay in source order: alcohol group, sodium component, then the naphthalene ring.
    ASSERT_EQ(dict.records.size(), 3u);
    // "ol%hydroxy": the bytes of the record body.
    const dictc::Record& oh = dict.records[0];
    Bytes file = dictc::Layout(dict);
    using namespace lexorin;
    // Worked size fields: the array holds 2 + 2 + 10 + 10 + 1 + 1 + 1 + 10 = 37 bytes. The body
    // size 0x23 = 35 counts everything after its own two bytes. The 0x0C = 12 before the name
    // counts the kind byte, the code byte and the ten text bytes of "ol%hydroxy".
    const Bytes expected{
        0x00, 0x23,  // body size
        0x00, 0x02,  // two steps
        // the required oxygen: opcode, link, back, element, no closures; conn 1..1, unsat, nsum
        0, dictc::kOpRequired, 0, 0, element::kOxygen, 0, 1, 1, 0, 0,
        // the attachment atom on step 1
        0, dictc::kOpLink, 1, 1, kElementAttachment, 0, 0, 15, 0, 0,
        0x0C, kKindGroupNoCharges, group::kAlcohol, 'o', 'l', '%', 'h', 'y', 'd', 'r', 'o', 'x', 'y'};
    // The test expects the first group record body 4 + 22 * 2 = 48 bytes into the file, after the
    // index.
    const std::size_t groupStart = 4 + 22 * 2;
    ASSERT_GE(file.size(), groupStart + expected.size());
    EXPECT_EQ(Bytes(file.begin() + groupStart, file.begin() + groupStart + expected.size()), expected);
    // An attachment atom that is not optional gets the link opcode 8, not the optional 9.
    EXPECT_EQ(oh.steps[1].op, dictc::kOpLink);

    // Naphthalene: key, start on an alpha carbon, ring degrees as minima.
    const dictc::Record& n = dict.records[2];
    // Ring records carry an 18-byte key; group and component records carry none.
    EXPECT_EQ(n.key, (Bytes{2, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(n.symmetry, 4);
    ASSERT_EQ(n.steps.size(), 10u);
    // A start on a fusion atom (4a or 8a) would carry the letter 'a'; naphthalene's symmetry fixes
    // neither of them in place, so the start must be an unlettered atom.
    EXPECT_EQ(n.steps[0].locantLetter, ' ');
    // Taking the locant mod 4 rules out 2 and 6 (remainder 2) and 3 and 7 (remainder 3). That
    // leaves 1, 4, 5 and 8, the positions next to a fusion atom.
    EXPECT_NE(n.steps[0].locantNumber % 4, 2);  // 1, 4, 5 or 8
    EXPECT_NE(n.steps[0].locantNumber % 4, 3);
    int closures = 0;
    // Every ring step is required; minConn is the atom's ring degree (3 for the fusion atoms 4a
    // and 8a, 2 otherwise), and maxConn is 4 throughout.
    for (const dictc::Step& s : n.steps) {
        closures += static_cast<int>(s.partners.size());
        EXPECT_EQ(s.minConn, s.locantLetter == 'a' ? 3 : 2);
        EXPECT_EQ(s.maxConn, 4);
        EXPECT_EQ(s.op, dictc::kOpRequired);
    }
    // Naphthalene has 6 + 6 - 1 = 11 ring bonds. A breadth-first tree over 10 atoms uses 9 of
    // them, so the two left over appear as closure partners.
    EXPECT_EQ(closures, 2);  // 11 bonds, 9 tree bonds
    std::string path = WriteTemp(file);
    EXPECT_NO_THROW(dictc::Verify(dict, path));
    std::remove(path.c_str());
}

// A von Baeyer record of a cage in which a symmetry keeps every atom in
// place (cubane) cannot list its other numberings: kind 2 is refused, and
// kind 3 offers the record's numbering alone and passes the checks.
TEST(Dictc, VonBaeyerCageOffersOneNumbering) {
    // Cubane: eight carbons, the four bonds of a ring of eight, and four cross bonds. Its graph
    // has 48 automorphisms, and every atom is kept in place by one of them, so no start atom can
    // reach all numberings.
    const std::string body =
        " hydro=0 name=\"pentacyclo[4.2.0.0{super-code-open}2,5{super-code-close}.0{super-code-open}3,8"
        "{super-code-close}.0{super-code-open}4,7{super-code-close}]\"\n"
        "  atoms C1 C2 C3 C4 C5 C6 C7 C8\n"
        "  bond C1-C2 C2-C3 C3-C4 C4-C5 C5-C6 C6-C7 C7-C8 C1-C8\n"
        "  bond C1-C6 C2-C5 C3-C8 C4-C7\nend\n";
    // Kind 2 must be refused, and the message must point to kind=3.
    try {
        dictc::Compile({{"t", kMinimal + "ring kind=2" + body}});
        ADD_FAILURE() << "kind 2 accepted for a cage";
    } catch (const dictc::Error& e) {
        EXPECT_NE(std::string(e.what()).find("kind=3 for a von Baeyer record"), std::string::npos) << e.what();
    }
    // With kind=3 the same body compiles into a single-numbering von Baeyer record. It still
    // counts 48 symmetries, and the round trip passes.
    dictc::Dictionary dict = dictc::Compile({{"t", kMinimal + "ring kind=3" + body}});
    const dictc::Record& cage = dict.records.back();
    EXPECT_EQ(cage.name[0], lexorin::kKindVonBaeyerSingle);
    EXPECT_EQ(cage.symmetry, 48);
    std::string path = WriteTemp(dictc::Layout(dict));
    EXPECT_NO_THROW(dictc::Verify(dict, path));
    std::remove(path.c_str());
}

// A spiro template whose two parts are each symmetric (cyclohexane on the
// middle atom of a three-ring chain): a symmetry that moves the substitute
// atoms alone gives no numbering of its own, since the substitute's namer
// numbers them.  The record starts on an atom of the numbered part, offers
// one numbering per symmetry of that part, and passes the checks; a start
// on a substitute atom is refused.
TEST(Dictc, TemplateNumberingsComeFromItsNumberedPart) {
    // The '|' characters in the name split it into parts around the substitute's section; the
    // template flag makes the record a template.
    const std::string head = "ring kind=1 hydro=1 name=\"spiro[|cyclohexane|-1,9'-fluorene]|\" template\n";
    const std::string body =
        "  atoms C1' C2' C3' C4' C4'a C4'b C5' C6' C7' C8' C8'a C9' C9'a C2 C3 C4 C5 C6\n"
        "  cycle C1' C2' C3' C4' C4'a C9'a\n  cycle C4'b C5' C6' C7' C8' C8'a\n  cycle C4'a C4'b C8'a C9' C9'a\n"
        "  cycle C9' C2 C3 C4 C5 C6\n"
        "  mark code=3 on=C2\n  mark code=3 on=C3\n  mark code=3 on=C4\n  mark code=3 on=C5\n  mark code=3 on=C6\n";
    // The cyclohexane carbons C2..C6 carry marks of code 3, which makes them substitute atoms that
    // another namer numbers.
    dictc::Dictionary dict = dictc::Compile({{"t", kMinimal + head + body + "end\n"}});
    const dictc::Record& spiro = dict.records.back();
    // The fluorene part has a flip, giving 2; the cyclohexane's flip moves only substitute atoms,
    // so it adds no numbering.
    EXPECT_EQ(spiro.symmetry, 2);  // the fluorene's flip; the cyclohexane's flip gives none
    std::string path = WriteTemp(dictc::Layout(dict));
    EXPECT_NO_THROW(dictc::Verify(dict, path));
    std::remove(path.c_str());
    // The same record with an explicit start on substitute atom C3 must be refused, because
    // numberings of the numbered part would be lost.
    try {
        dictc::Compile({{"t", kMinimal + head + body + "  start C3\nend\n"}});
        ADD_FAILURE() << "a start on a substitute atom accepted";
    } catch (const dictc::Error& e) {
        EXPECT_NE(std::string(e.what()).find("equivalent numberings would be lost"), std::string::npos) << e.what();
    }
}

// Named marks become their bytes: the marker table of the model and the
// hydride and lead codes of the group-code header.
TEST(Dictc, NamedMarksInTexts) {
    using namespace lexorin;
    // Both group texts use only named marks and escapes; kMinimal follows them, so these two
    // records are records 0 and 1.
    dictc::Dictionary dict = dictc::Compile(
        {{"t", "group code=0 name=PrefixOnly text=\"{hydride:Silane}%{compound}silanyl\"\n  atom s Si\nend\n"
               "group code=0 name=PrefixOnly text=\"{lead:Diazonium}x{acyl-oyl}y\\{z%{lambda}\"\n  atom n N\nend\n" +
                   kMinimal}});
    ASSERT_EQ(dict.records.size(), 4u);
    // A group record's name is its kind byte, its code byte, then the text bytes, so the text
    // starts at offset 2.
    const Bytes silanyl(dict.records[0].name.begin() + 2, dict.records[0].name.end());
    EXPECT_EQ(silanyl, (Bytes{group::hydride::kSilane, '%', marker::kFlagCompound, 's', 'i', 'l', 'a', 'n', 'y', 'l'}));
    const Bytes other(dict.records[1].name.begin() + 2, dict.records[1].name.end());
    // "\\{" in C++ is \{ in the source, a literal brace; each named mark turns into a single byte
    // in place.
    EXPECT_EQ(other, (Bytes{group::lead::kDiazonium, 'x', marker::kAcylOyl, 'y', '{', 'z', '%', marker::kLambda}));
    EXPECT_EQ(dict.records[0].name[1], group::kPrefixOnly);
}

// Each case is a source that Compile must refuse, with the expected file:line and message as a
// substring of the error.
TEST(Dictc, FaultsNameTheirLine) {
    struct Case {
        const char* label;
        std::string source;
        std::string message;
    };
    const std::string ringHead = "ring kind=1 hydro=1 name=\"x\"\n";
    std::string bigGroup = "group code=0 name=PrefixOnly text=\"%x\"\n  atom c C\n";
    // One base atom plus eleven bonded atoms is twelve group atoms, one over the limit of eleven.
    for (int i = 1; i <= 11; ++i) bigGroup += "  atom c" + std::to_string(i) + " C\n  bond c-c" + std::to_string(i) + "\n";
    bigGroup += "end\n";
    std::string manyLinks = "group code=0 name=PrefixOnly text=\"%x\"\n  atom c C\n";
    // Eight optional link atoms, one over the limit of seven.
    for (int i = 1; i <= 8; ++i) manyLinks += "  link l" + std::to_string(i) + " optional\n  bond c-l" + std::to_string(i) + "\n";
    manyLinks += "end\n";
    const Case cases[] = {
        {"unknown line", "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o O\n  atomm c C\nend\n", "t:3: error: unknown line 'atomm'"},
        {"no separator", "group code=1 name=CarboxylicAcid text=\"ab\"\n  atom o O\nend\n", "t:1: error: group text without a separator"},
        {"charged group", "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o O charge=-1\nend\n", "t:2: error: group fragments carry no charges"},
        {"code dropped", "group code=199 name=HydrideParent text=\"a%b\"\n  atom o O\nend\n", "t:1: error: value 199 out of range"},
        {"no code name", "group code=1 text=\"a%b\"\n  atom o O\nend\n", "t:1: error: a group needs name="},
        {"unknown code name", "group code=1 name=CarboxyAcid text=\"a%b\"\n  atom o O\nend\n",
         "t:1: error: unknown group code name 'CarboxyAcid'"},
        {"wrong code name", "group code=1 name=Alcohol text=\"a%b\"\n  atom o O\nend\n",
         "t:1: error: group code name 'Alcohol' is code 183, not 1"},
        {"range bound as name", "group code=1 name=FirstAcid text=\"a%b\"\n  atom o O\nend\n",
         "t:1: error: unknown group code name 'FirstAcid'"},
        {"unknown mark", "group code=1 name=CarboxylicAcid text=\"a%{compund}b\"\n  atom o O\nend\n",
         "t:1: error: unknown mark '{compund}'"},
        {"unknown hydride mark", "group code=0 name=PrefixOnly text=\"{hydride:Silicane}%b\"\n  atom o O\nend\n",
         "t:1: error: unknown mark '{hydride:Silicane}'"},
        // a record that a hydride code leads holds that hydride's skeleton and
        // nothing the parent's name would leave out
        {"hydride skeleton short", "group code=0 name=PrefixOnly text=\"{hydride:Diphosphane}%x\"\n  atom p P\nend\n",
         "t:1: error: a record led by {hydride:Diphosphane} needs the skeleton P-P as its required atoms; it has P"},
        {"hydride skeleton order",
         "group code=0 name=PrefixOnly text=\"{hydride:Disilazane}%x\"\n  atom s1 Si\n  atom s2 Si\n  atom n N\n"
         "  bond s1-s2 s2-n\nend\n",
         "t:1: error: a record led by {hydride:Disilazane} needs the skeleton Si-N-Si as its required atoms; it has Si Si N"},
        {"hydride with an atom its name drops",
         "group code=0 name=PrefixOnly text=\"{hydride:Iodane}%x\"\n  atom i I\n  atom x Cl\n  attach a\n  bond i-x i-a\nend\n",
         "t:1: error: a record led by {hydride:Iodane} needs the skeleton I as its required atoms; it has I Cl"},
        {"hydride with an optional atom",
         "group code=0 name=PrefixOnly text=\"{hydride:Phosphane}%x\"\n  atom p P\n  atom o O optional\n  bond p-o\nend\n",
         "t:3: error: optional atom 'o' in a record led by {hydride:Phosphane}, whose skeleton is P"},
        {"hydride code written as a byte", "group code=0 name=PrefixOnly text=\"\\x20%x\"\n  atom o O\nend\n",
         "t:1: error: a record led by {hydride:Digermane} needs the skeleton Ge-Ge as its required atoms; it has O"},
        {"unterminated mark", "group code=1 name=CarboxylicAcid text=\"a%{compound\"\n  atom o O\nend\n",
         "t:1: error: unterminated mark"},
        {"marker as a glyph", "group code=0 name=PrefixOnly text=\"%\xC3\xBCthiocyanato\"\n  atom o O\nend\n",
         "t:1: error: a marker byte written as a character: write {compound}"},
        // characters that the final check of a returned name refuses
        {"underscore in group text", "group code=0 name=PrefixOnly text=\"%a_b\"\n  atom o O\nend\n",
         "t:1: error: a character that no returned name may hold"},
        {"control byte in group text", "group code=0 name=PrefixOnly text=\"%a\tb\"\n  atom o O\nend\n",
         "t:1: error: a character that no returned name may hold"},
        {"Latin-1 letter in group text", "group code=0 name=PrefixOnly text=\"%\xC3\xA9thyl\"\n  atom o O\nend\n",
         "t:1: error: a character that no returned name may hold"},
        {"underscore in component text", "component code=30 text=\"So_dium\"\n  atom na Na charge=+1\nend\n",
         "t:1: error: a character that no returned name may hold"},
        {"unbonded atom", "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o O\n  atom c C\nend\n", "t:3: error: 'c' has no bond"},
        {"optional start", "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o O optional\nend\n", "t:2: error: the first atom"},
        {"start not an atom", "group code=1 name=CarboxylicAcid text=\"a%b\"\n  attach a\nend\n", "t:2: error: the first atom"},
        {"required below optional",
         "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o O\n  atom c C optional\n  atom n N\n  bond o-c c-n\nend\n",
         "t:4: error: 'n' hangs on optional 'c'"},
        {"closure to a link",
         "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o O\n  link r\n  atom c C\n  bond o-r o-c c-r\nend\n",
         "t:4: error: 'c' closes a ring to 'r'"},
        {"unknown element", "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o Xx\nend\n", "t:2: error: unknown element 'Xx'"},
        {"unknown bond atom", "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o O\n  bond o-q\nend\n", "t:3: error: unknown atom 'q'"},
        {"too many group atoms", bigGroup, "t:1: error: more than 11 group atoms"},
        {"too many links", manyLinks, "t:1: error: more than 7 link atoms"},
        {"long group text", "group code=1 name=CarboxylicAcid text=\"" + std::string(60, 'a') + "%" + std::string(6, 'b') + "\"\n  atom o O\nend\n",
         "t:1: error: group text over 66 characters"},
        {"missing end", "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o O\ngroup code=1 text=\"a%b\"\n", "t:3: error: 'group' inside a record"},
        {"end of file", "group code=1 name=CarboxylicAcid text=\"a%b\"\n  atom o O\n", "t:1: error: record without 'end'"},
        {"bad escape", "group code=1 name=CarboxylicAcid text=\"a%\\q\"\n  atom o O\nend\n", "t:1: error: bad escape"},
        {"ring kind FE", "ring kind=254 hydro=1 name=\"x\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n",
         "t:1: error: ring kind 253 and 254"},
        {"ring name too long", "ring kind=1 hydro=1 name=\"" + std::string(150, 'a') + "\" cas=\"" + std::string(50, 'b') + "\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n",
         "t:1: error: ring name over 200 characters"},
        {"substitute code ending", "ring kind=1 hydro=1 name=\"x+\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n",
         "t:1: error: a ring name ending in a substitute code"},
        {"underscore in name", "ring kind=1 hydro=1 name=\"a_b\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n", "t:1: error: '_' inside"},
        {"bad locant", ringHead + "  atoms C1 C2x C3\nend\n", "t:2: error: locant letters are a..j"},
        {"duplicate locant", ringHead + "  atoms C1 N1 C3\nend\n", "t:2: error: locant of 'N1' already used"},
        {"chain bond", ringHead + "  atoms C1 C2 C3 C4\n  cycle C1 C2 C3\n  bond C3-C4\nend\n", "t:1: error: bond C3-C4 lies on no ring"},
        {"two systems", ringHead + "  atoms C1 C2 C3 C4 C5 C6\n  cycle C1 C2 C3\n  cycle C4 C5 C6\nend\n", "t:1: error: the ring atoms do not form one system"},
        {"fixed start",
         ringHead + "  atoms C1 C2 C3 C4 C4a C5 C6 C7 C8 C8a\n  cycle C1 C2 C3 C4 C4a C8a\n  cycle C4a C5 C6 C7 C8 C8a\n  start C4a\nend\n",
         "t:5: error: a symmetry of the system keeps 'C4a' in place"},
        {"symmetric everywhere", ringHead + "  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n",
         "t:1: error: every atom is kept in place by a symmetry; give kind=0"},
        {"vowel slot without marks", "ring kind=1 hydro=1 name=\"1,4-MethAnox\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n",
         "t:1: error: vowel markers without a mark of code 2 or 5"},
        {"vowel marker without slot", "ring kind=1 hydro=1 name=\"1,4-Methanox\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n",
         "t:1: error: vowel marker 'M' without its 'A' slot"},
        {"template without substitute atoms", "ring kind=1 hydro=1 name=\"x$y$z$\" template\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n",
         "t:1: error: a template without a mark of code 3"},
        {"template with one mark", "ring kind=1 hydro=1 name=\"x$y$\" template\n  atoms C1 C2 C3\n  cycle C1 C2 C3\n  mark code=3 on=C1\nend\n",
         "t:1: error: a template needs the substitute mark '$' twice"},
        {"two substitutes, one section", "ring kind=1 hydro=1 name=\"x$y$z\\\"\" template\n  atoms C1 C2 C3\n  cycle C1 C2 C3\n  mark code=3 on=C1\nend\n",
         "t:1: error: a template needs the substitute mark '+' twice"},
        {"refused character", "ring kind=1 hydro=1 name=\"x~y\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n",
         "t:1: error: character 0x7E in a ring name: the final check of names refuses it"},
        {"refused Latin-1 character", "ring kind=1 hydro=1 name=\"x\" cas=\"\xC3\xA9\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n",
         "t:1: error: character 0xE9 in a ring name"},
        {"bad marker", ringHead + "  atoms C1 C2 C3\n  cycle C1 C2 C3\n  mark code=4 on=C1\nend\n", "t:4: error: marker codes are 2, 3 and 5"},
        // von Baeyer records: plain locants 1..n, a descriptor, nothing the namer adds itself
        {"von Baeyer record with a lettered locant",
         "ring kind=2 hydro=0 name=\"bicyclo[2.2.0]\"\n  atoms C1 C2 C3 C4 C4a C6\n  cycle C1 C2 C3 C4\n  cycle C1 C4 C4a C6\nend\n",
         "t:2: error: the atoms of a von Baeyer record carry the locants 1..6 without letters or primes ('C4a')"},
        {"von Baeyer record with a gap in its locants",
         "ring kind=2 hydro=0 name=\"bicyclo[2.2.0]\"\n  atoms C1 C2 C3 C4 C5 C7\n  cycle C1 C2 C3 C4\n  cycle C1 C4 C5 C7\nend\n",
         "t:2: error: the atoms of a von Baeyer record carry the locants 1..6"},
        {"von Baeyer record with hydro analysis",
         "ring kind=2 hydro=1 name=\"bicyclo[2.2.0]\"\n  atoms C1 C2 C3 C4 C5 C6\n  cycle C1 C2 C3 C4\n  cycle C1 C4 C5 C6\nend\n",
         "t:1: error: a von Baeyer record (kind 2 or 3) has hydro=0"},
        {"von Baeyer record with a whole name",
         "ring kind=2 hydro=0 name=\"bicyclo[2.2.0]hexane\"\n  atoms C1 C2 C3 C4 C5 C6\n  cycle C1 C2 C3 C4\n  cycle C1 C4 C5 C6\nend\n",
         "t:1: error: a von Baeyer record's name is its descriptor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // rfind with position 0 tests for a prefix. Group and ring cases get kMinimal as a second
        // source "m", while component cases get an empty one. Because kMinimal is its own file, it
        // does not shift the "t" line numbers.
        bool minimal = c.source.rfind("ring", 0) == 0 || c.source.rfind("group", 0) == 0;
        std::string text = c.source;
        try {
            // Reaching the next line means the faulty source compiled, which fails the case.
            dictc::Compile({{"t", text}, {"m", minimal ? kMinimal : ""}});
            ADD_FAILURE() << "accepted";
        } catch (const dictc::Error& e) {
            // Only a substring is compared, so longer messages (for instance the von Baeyer ones
            // that go on after their prefix) still match.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Lays the dictionary out and verifies it: the error text, or "" when the
// dictionary is accepted.
std::string VerifyError(const dictc::Dictionary& dict) {
    // Verify needs a written file, so the dictionary goes through Layout and a temporary file,
    // which is removed whether or not Verify throws.
    const std::string path = WriteTemp(dictc::Layout(dict));
    std::string what;
    try {
        dictc::Verify(dict, path);
    } catch (const dictc::Error& e) {
        what = e.what();
    }
    std::remove(path.c_str());
    return what;
}

// Shadowing is found only by Verify, not by Compile: both sources compile, and the fault is an
// earlier record matching a later record's prototype.
TEST(Dictc, ShadowedRecordsAreReported) {
    // Hydroxy before the carboxylic acid takes the acid's OH.
    std::string source = kMinimal +
                         "group code=1 name=CarboxylicAcid text=\"carboxylic acid%carboxy\"\n  atom o1 O\n  atom c C\n  atom o2 O\n"
                         "  attach a optional\n  bond o1=c c-o2 c-a\nend\n";
    std::string what = VerifyError(dictc::Compile({{"t", source}}));
    EXPECT_NE(what.find("t:9: error: its prototype is taken by the earlier record at t:1"), std::string::npos)
        << what;
    // Two ring records of one system: the second can never be reached.
    std::string rings = kMinimal + "ring kind=0 hydro=1 name=\"a\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n" +
                        "ring kind=0 hydro=1 name=\"b\"\n  atoms C1 C2 C3\n  cycle C1 C2 C3\nend\n";
    what = VerifyError(dictc::Compile({{"r", rings}}));
    EXPECT_NE(what.find("r:13: error: its ring system is taken by the earlier record at r:9"), std::string::npos)
        << what;
}

// A record that matches a larger group only in part must not ship: a
// thiourea record before the thiosemicarbazide record would take the
// thiocarbonyl carbon and two nitrogens and leave the hydrazine nitrogen
// without a group.
TEST(Dictc, RecordThatTakesAGroupInPartIsReported) {
    const std::string thiourea =
        "group code=162 name=Thiourea text=\"thiourea%{compound}thioureido\"\n  atom s S\n  atom c C\n  atom n1 N\n"
        "  atom n2 N\n  link l1 optional\n  link l2 optional\n  bond s=c c-n1 c-n2 n1-l1 n2-l2\nend\n";
    const std::string thiosemicarbazide =
        "group code=162 name=Thiourea text=\"thiosemicarbazide%{compound}thiosemicarbazido\"\n  atom n1 N\n"
        "  atom n2 N\n  atom c C\n  atom n4 N\n  atom s S\n  link l1 optional\n  bond n1-n2 n2-c c=s c-n4 n1-l1\nend\n";
    const std::string what = VerifyError(dictc::Compile({{"t", kMinimal + thiourea + thiosemicarbazide}}));
    EXPECT_NE(what.find("t:18: error: its prototype is taken by the earlier record at t:9"), std::string::npos)
        << what;
    // In the order of the real sources (the larger group first) both ship.
    EXPECT_EQ(VerifyError(dictc::Compile({{"t", kMinimal + thiosemicarbazide + thiourea}})), "");
}

}  // namespace
