// The dictionary compiler: sources to records, records to the file, and the
// checks of the written file with the library's own readers and matcher.
#include "tools/dictc/dictc.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "lexorin/analysis/dictionary.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/state.h"

namespace dictc {

namespace {

// The atomic number of an element symbol of a dictionary source, up to
// uranium; 0 for any other text.
constexpr int kLastSourceElement = 92;
// Looks the symbol up in the shared element table and keeps only numbers up to 92, so a symbol
// such as Pu (94) comes back as 0 and every caller reports it as an unknown element.
int ElementNumber(const std::string& symbol) {
    const int z = common::elements::NumberOfSymbol(symbol);
    return z <= kLastSourceElement ? z : 0;
}

namespace element = lexorin::element;

// Counted elements of a ring key after ring count, atom count and carbon count.
const int kKeyElements[15] = {element::kOxygen,  element::kSulfur,    element::kSelenium, element::kTellurium,
                              element::kNitrogen, element::kPhosphorus, element::kArsenic,  element::kAntimony,
                              element::kBismuth,  element::kSilicon,    element::kGermanium, element::kTin,
                              element::kLead,     element::kBoron,      element::kMercury};

// Marker steps of ring records (the step's element field): positions of set
// A, of set B, and a position that depends on the orientation of the system.
constexpr int kMarkSetA = 2, kMarkSetB = 3, kMarkOrientation = 5;

// The highest code a group record may carry: records of codes above it are
// dropped when the groups are ordered.
constexpr int kHighestGroupRecordCode = lexorin::group::kOxide;

// One source line: where is "file:number" for error messages, and tokens are its words as Tokenize
// split them.
struct Line {
    std::string where;
    std::vector<std::string> tokens;
};

// Splits a line at spaces, tabs and carriage returns. A double quote opens quoted text even in the
// middle of a word, so text="a b" stays one token. The quotes are kept in the token, so DecodeText
// can check and strip them. A '#' that starts a word ends the line.
std::vector<std::string> Tokenize(const std::string& text, const std::string& where) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            cur += c;
            if (c == '\\' && i + 1 < text.size()) cur += text[++i];
            else if (c == '"') quoted = false;
            continue;
        }
        if (c == '#' && !any) break;  // a comment starts a word; A#B is a triple bond
        if (c == ' ' || c == '\t' || c == '\r') {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
            continue;
        }
        // The opening quote goes into the current word, and the word counts as begun, so a token
        // that is only "" is still pushed.
        if (c == '"') quoted = true;
        cur += c;
        any = true;
    }
    // An open quote at the end of the line is an error rather than a token that runs on to the
    // next line.
    if (quoted) throw Error(where, "unterminated quoted text");
    if (any) out.push_back(cur);
    return out;
}

// The byte of a named mark "{name}" of a text: a marker of
// lexorin/model/markers.h, "{hydride:Name}" an element-hydride code and
// "{lead:Name}" a charged-group lead byte of lexorin/model/group_codes.h
// (names without their leading k); -1 when the name is unknown.
int NamedMark(std::string_view name) {
    // Linear search of a table whose entries carry name and code; -1 when no entry has that name.
    auto code = [](std::string_view n, const auto& table) {
        for (const auto& entry : table)
            if (entry.name == n) return static_cast<int>(entry.code);
        return -1;
    };
    // substr on a shorter name returns the whole name, so a short name simply fails the prefix
    // test and never reads out of range.
    if (name.substr(0, 8) == "hydride:") return code(name.substr(8), lexorin::group::hydride::kNamedHydrideCodes);
    if (name.substr(0, 5) == "lead:") return code(name.substr(5), lexorin::group::lead::kNamedLeadCodes);
    // A name with neither prefix is looked up among the plain markers; the first entry with that
    // name wins.
    for (const lexorin::marker::NamedMarker& m : lexorin::marker::kNamedMarkers)
        if (m.name == name) return m.value;
    return -1;
}

// The name of a marker byte, when it has one.
const char* MarkerName(unsigned char byte) {
    // Reverse lookup: the first named marker whose byte equals the given one. DecodeText uses it
    // to refuse marker bytes written as characters, and CompileRing uses it to let marker bytes
    // stand in ring names.
    for (const lexorin::marker::NamedMarker& m : lexorin::marker::kNamedMarkers)
        if (m.value == byte) return m.name.data();
    return nullptr;
}

// Decodes a quoted text: escapes, named marks and Latin-1 characters written
// in UTF-8.  A Latin-1 character whose byte is a marker is refused: markers
// are written by name.  In group and component texts (returnedText) any
// other character that would stay in a returned name and that the final
// check refuses is refused too: a byte above 0x7E, '_', DEL and control
// characters (ring names are checked after decoding).
Bytes DecodeText(const std::string& quoted, const std::string& where, bool returnedText = true) {
    // The token has to begin and end with a quote. A lone quote fails the size test, because its
    // first and last character would be the same one.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        throw Error(where, "text must be quoted: " + quoted);
    Bytes out;
    // Every index below stays before end, so the closing quote is never decoded as content.
    const std::size_t end = quoted.size() - 1;  // the closing quote
    for (std::size_t i = 1; i < end; ++i) {
        unsigned char c = static_cast<unsigned char>(quoted[i]);
        if (c == '\\') {
            // A backslash just before the closing quote sees '\0' here and falls through to the
            // bad-escape error.
            char n = i + 1 < end ? quoted[i + 1] : '\0';
            // The three plain escapes yield the character itself. \{ lets a literal brace stand in
            // a text without opening a named mark.
            if (n == '\\' || n == '"' || n == '{') {
                out.push_back(static_cast<unsigned char>(n));
                ++i;
            } else if (n == 'x' && i + 3 < end && std::isxdigit(static_cast<unsigned char>(quoted[i + 2])) &&
                       std::isxdigit(static_cast<unsigned char>(quoted[i + 3]))) {
                // \xHH needs both hex digits before the closing quote, so "\x41" yields the byte
                // 0x41. The byte goes straight into the output, outside the branches below.
                out.push_back(static_cast<unsigned char>(std::stoi(quoted.substr(i + 2, 2), nullptr, 16)));
                i += 3;
            } else {
                throw Error(where, "bad escape in text " + quoted);
            }
        } else if (c == '{') {
            const std::size_t close = quoted.find('}', i + 1);
            // The closing brace has to lie before the closing quote. A '}' found after it would
            // belong to no mark inside this text.
            if (close == std::string::npos || close >= end) throw Error(where, "unterminated mark in text " + quoted);
            const std::string name = quoted.substr(i + 1, close - i - 1);
            const int value = NamedMark(name);
            if (value < 0) throw Error(where, "unknown mark '{" + name + "}' in text " + quoted);
            out.push_back(static_cast<unsigned char>(value));
            // i moves to the closing brace, and the loop's ++i then steps past it.
            i = close;
        } else if (c == 0xC2 || c == 0xC3) {
            unsigned char d = i + 1 < end ? static_cast<unsigned char>(quoted[i + 1]) : 0;
            // The second byte has to be a continuation byte (10xxxxxx). When the lead byte stands
            // last, d is 0 and fails the test.
            if ((d & 0xC0) != 0x80) throw Error(where, "bad UTF-8 in text " + quoted);
            const unsigned char byte = static_cast<unsigned char>(((c & 0x03) << 6) | (d & 0x3F));
            if (const char* name = MarkerName(byte))
                throw Error(where, "a marker byte written as a character: write {" + std::string(name) + "} in text " +
                                       quoted);
            // Any character at or above 0x80 survives only in ring texts. In group and component
            // texts it is refused, after the marker check has been given the chance to point at
            // the right {name}.
            if (returnedText) throw Error(where, "a character that no returned name may hold in text " + quoted);
            out.push_back(byte);
            // Skips the continuation byte that has just been consumed.
            ++i;
        } else if (c >= 0x80) {
            // Other bytes from 0x80 up are refused: lead bytes of longer UTF-8 sequences and stray
            // continuation bytes.
            throw Error(where, "only Latin-1 characters may appear in texts: " + quoted);
        } else if (returnedText && (c < 0x20 || c == '_' || c == 0x7F)) {
            // The final check of a returned name refuses these, and no pass
            // of the name's final text turns them into anything else.
            throw Error(where, "a character that no returned name may hold in text " + quoted);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Parses a whole token as a base-10 integer within lo..hi. An empty string, which is what
// Options::get returns for a missing key, and out-of-int text make stoi throw, and trailing text
// such as "12a" leaves used short of the size. All of these end in the same "not a number" error.
int ParseInt(const std::string& s, const std::string& where, int lo, int hi) {
    std::size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(s, &used, 10);
    } catch (...) {
        throw Error(where, "not a number: " + s);
    }
    if (used != s.size()) throw Error(where, "not a number: " + s);
    if (v < lo || v > hi)
        throw Error(where, "value " + s + " out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

// Options of the form key=value; plain words go to flags.
struct Options {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::string where;
    bool has(const std::string& k) const { return values.count(k) != 0; }
    // A missing key yields an empty string. integer() on a missing key therefore throws "not a
    // number", which is why callers test has() first.
    std::string get(const std::string& k) const {
        auto it = values.find(k);
        return it == values.end() ? std::string() : it->second;
    }
    int integer(const std::string& k, int lo, int hi) const { return ParseInt(get(k), where, lo, hi); }
};

// Reads the tokens from index from on. A token without '=' is a flag and has to be an allowed one.
// A token that starts with a quote is also treated as a flag even when it holds '=', and so is
// refused unless listed. A key=value token splits at its first '=', so text="a=b" gives key text
// and the value "\"a=b\"". Unknown keys and a key given twice are errors.
Options ParseOptions(const std::vector<std::string>& tokens, std::size_t from, const std::string& where,
                     const std::set<std::string>& allowedKeys, const std::set<std::string>& allowedFlags) {
    Options o;
    o.where = where;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        std::size_t eq = t.find('=');
        if (eq == std::string::npos || t[0] == '"') {
            if (!allowedFlags.count(t)) throw Error(where, "unknown word '" + t + "'");
            o.flags.insert(t);
            continue;
        }
        std::string k = t.substr(0, eq);
        if (!allowedKeys.count(k)) throw Error(where, "unknown option '" + k + "'");
        if (o.values.count(k)) throw Error(where, "option '" + k + "' given twice");
        o.values[k] = t.substr(eq + 1);
    }
    return o;
}

// Reads "A..B" with both ends in 0..255 and A <= B. "2..2" is allowed, while "3..1" is refused as
// empty.
void ParseRange(const std::string& s, const std::string& where, int& lo, int& hi) {
    std::size_t dots = s.find("..");
    if (dots == std::string::npos) throw Error(where, "a range is written A..B: " + s);
    lo = ParseInt(s.substr(0, dots), where, 0, 255);
    hi = ParseInt(s.substr(dots + 2), where, 0, 255);
    if (lo > hi) throw Error(where, "empty range " + s);
}

// Maps a formal charge to its one-byte code, after a leading '+' is dropped: 0, 1 and -1 map to 0,
// 1 and 2, then +2..+4 to 8..10 and -2..-4 to 11..13. For example, -2 gives 11. Every charge from
// -5 down to -20 shares code 14. +5..+20 pass the range test and are then refused. A bare "+"
// becomes "" and fails as not a number.
int ChargeCode(const std::string& s, const std::string& where) {
    int v = ParseInt(s[0] == '+' ? s.substr(1) : s, where, -20, 20);
    switch (v) {
        case 0: return 0;
        case 1: return 1;
        case -1: return 2;
        case 2: return 8;
        case 3: return 9;
        case 4: return 10;
        case -2: return 11;
        case -3: return 12;
        case -4: return 13;
        default:
            if (v <= -5) return 14;
            throw Error(where, "charge " + s + " has no charge code");
    }
}

// Labels are letters, digits, '_' and apostrophes. None of the bond signs - = # can appear in a
// label, which lets ParseBonds split a bond at the first of them.
bool ValidLabel(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '\'') return false;
    return true;
}

// ---- group and component records

enum class AtomKind { Atom, Attach, Link, Hydrogen };

// One atom line of a fragment. open is the number of connections allowed beyond the drawn bonds.
// The has* flags record that conn=, unsat= or nsum= were given; without them CompileFragment
// derives those bounds from the bonds.
struct GAtom {
    std::string label, where;
    AtomKind kind = AtomKind::Atom;
    int element = 0;
    bool optional = false, test = false;
    int open = 0;
    bool hasConn = false, hasUnsat = false, hasNsum = false;
    int cmin = 0, cmax = 0, unsat = 0, nsum = 0, charge = 0;
};

// a and b are indexes into the atom list in the order the atoms were declared, and order is 1, 2
// or 3.
struct Bond {
    int a, b, order;
};

// Each token is one bond A-B, A=B or A#B, split at the first bond sign. Labels are looked up in
// index as it stands at this line, so a bond may only name atoms declared above it. A bond in
// either direction that is already present is refused with "given twice", and CompileRing's cycle
// lines depend on that exact wording.
void ParseBonds(const Line& line, std::size_t from, const std::map<std::string, int>& index,
                std::vector<Bond>& bonds, bool ringOnly) {
    for (std::size_t i = from; i < line.tokens.size(); ++i) {
        const std::string& t = line.tokens[i];
        std::size_t p = t.find_first_of("-=#");
        // A sign at the first or last position leaves one side without a label.
        if (p == std::string::npos || p == 0 || p + 1 >= t.size())
            throw Error(line.where, "a bond is written A-B, A=B or A#B: " + t);
        int order = t[p] == '-' ? 1 : t[p] == '=' ? 2 : 3;
        // Ring bonds are always single, so '=' and '#' are refused in ring records.
        if (ringOnly && order != 1) throw Error(line.where, "ring bonds carry no order: " + t);
        std::string a = t.substr(0, p), b = t.substr(p + 1);
        auto ia = index.find(a), ib = index.find(b);
        if (ia == index.end()) throw Error(line.where, "unknown atom '" + a + "' in bond " + t);
        if (ib == index.end()) throw Error(line.where, "unknown atom '" + b + "' in bond " + t);
        if (ia->second == ib->second) throw Error(line.where, "bond of an atom to itself: " + t);
        for (const Bond& o : bonds)
            if ((o.a == ia->second && o.b == ib->second) || (o.b == ia->second && o.a == ib->second))
                throw Error(line.where, "bond given twice: " + t);
        bonds.push_back({ia->second, ib->second, order});
    }
}

// Treats the low bit of the opcode as the optional flag.
bool StepOptional(const Step& s) { return s.op & 1; }

// A group record names its code: name= must be a constant of
// lexorin/model/group_codes.h (without its leading k) whose value is the
// record's code.
void CheckGroupName(const Options& o, int code, const std::string& where) {
    // name= has to resolve through NamedCode to exactly the code= of the same head line, so the
    // two cannot drift apart.
    if (!o.has("name")) throw Error(where, "a group needs name= (a constant of lexorin/model/group_codes.h)");
    const std::string name = o.get("name");
    const int named = lexorin::group::NamedCode(name);
    if (named < 0) throw Error(where, "unknown group code name '" + name + "'");
    if (named != code)
        throw Error(where, "group code name '" + name + "' is code " + std::to_string(named) + ", not " +
                               std::to_string(code));
}

// A record that an element-hydride code leads names that hydride when it
// becomes the parent, and the parent's text takes the place of the record's:
// so its required atoms must be the hydride's skeleton, each bonded to the
// next in the skeleton's order, and it may hold no other atom, which that
// text would leave unnamed.  A silane record may hold O and S atoms on its
// silicon besides (the silane split names them as oxy and sulfanyl groups).
// A code that keeps the record's text (13, 26) asks for no skeleton.
void CheckHydrideRecord(unsigned char lead, const std::vector<GAtom>& atoms, const std::vector<Bond>& bonds,
                        const std::string& where) {
    namespace hydride = lexorin::group::hydride;
    // Leads without a hydride parent, or whose skeleton list starts with 0, ask for no check.
    const hydride::HydrideParent* parent = hydride::HydrideParentOf(lead);
    if (!parent || parent->skeleton[0] == 0) return;
    // The name used in error messages falls back to the lead's number when no named hydride code
    // carries it.
    std::string name = std::to_string(lead);
    for (const hydride::NamedHydrideCode& c : hydride::kNamedHydrideCodes)
        if (c.code == lead) name = std::string(c.name);
    auto bonded = [&](int i, int j) {
        for (const Bond& b : bonds)
            if ((b.a == i && b.b == j) || (b.a == j && b.b == i)) return true;
        return false;
    };
    // The skeleton list ends at its first 0. For error messages it is also spelled as symbols
    // joined by '-', so two entries X and Y read "X-Y".
    std::vector<int> want;
    std::string skeleton;
    for (int e : parent->skeleton) {
        if (e == 0) break;
        want.push_back(e);
        skeleton += (skeleton.empty() ? "" : "-") + std::string(common::elements::Symbol(e));
    }
    const bool silane = lead == hydride::kSilane;
    std::vector<int> centres;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const GAtom& a = atoms[i];
        if (a.kind != AtomKind::Atom) continue;
        // Under a silane lead, an O or S atom bonded to any silicon atom of the record is let
        // through without being counted as a skeleton atom.
        if (silane && (a.element == element::kOxygen || a.element == element::kSulfur)) {
            bool onSilicon = false;
            for (std::size_t j = 0; j < atoms.size(); ++j)
                if (atoms[j].kind == AtomKind::Atom && atoms[j].element == element::kSilicon &&
                    bonded(static_cast<int>(i), static_cast<int>(j)))
                    onSilicon = true;
            if (onSilicon) continue;
        }
        // An optional atom in such a record is refused before the skeleton comparison, whatever
        // its element.
        if (a.optional)
            throw Error(a.where, "optional atom '" + a.label + "' in a record led by {hydride:" + name + "}, whose skeleton is " +
                                     skeleton + " (the parent's name would leave it out)");
        // centres collects every required atom of kind Atom that was not exempted. Attachments,
        // links and hydrogens never enter it.
        centres.push_back(static_cast<int>(i));
    }
    // The required atoms in some order that spells the skeleton, each bonded
    // to the next.
    std::vector<int> order = centres;
    // Sorting first lets next_permutation go through every order of the centres exactly once. For
    // centres {3, 5} it tries (3, 5) and then (5, 3), and it stops at the first order whose
    // elements spell the skeleton with each atom bonded to the next.
    std::sort(order.begin(), order.end());
    bool fits = false;
    // With a different count of atoms no order can fit, so the search is skipped and fits stays
    // false.
    if (order.size() == want.size()) {
        do {
            bool ok = true;
            for (std::size_t k = 0; k < order.size() && ok; ++k) {
                ok = atoms[static_cast<std::size_t>(order[k])].element == want[k];
                if (ok && k > 0) ok = bonded(order[k - 1], order[k]);
            }
            fits = ok;
        } while (!fits && std::next_permutation(order.begin(), order.end()));
    }
    if (!fits) {
        std::string found;
        // Lists the elements of the centres in declaration order, so the error shows what was
        // found against what the skeleton wants.
        for (int i : centres) found += (found.empty() ? "" : " ") + std::string(common::elements::Symbol(atoms[static_cast<std::size_t>(i)].element));
        throw Error(where, "a record led by {hydride:" + name + "} needs the skeleton " + skeleton + " as its required atoms; it has " +
                               (found.empty() ? std::string("none") : found));
    }
}

// Turns one group or component record into match steps, a name and a prototype molecule. Group
// heads take code=, name= and text=, with the code kept between kPrefixOnly and
// kHighestGroupRecordCode. Component heads take code= (0..255) and text=.
Record CompileFragment(Section section, const Line& head, const std::vector<Line>& body) {
    const bool group = section == Section::Group;
    Options ho = group ? ParseOptions(head.tokens, 1, head.where, {"code", "name", "text"}, {})
                       : ParseOptions(head.tokens, 1, head.where, {"code", "text"}, {});
    if (!ho.has("code") || !ho.has("text")) throw Error(head.where, "a fragment needs code= and text=");
    int code = group ? ho.integer("code", lexorin::group::kPrefixOnly, kHighestGroupRecordCode)
                     : ho.integer("code", 0, 255);
    if (group) CheckGroupName(ho, code, head.where);
    // Decoded as a returned text, so characters that the final name check refuses are stopped
    // here.
    Bytes text = DecodeText(ho.get("text"), head.where);

    std::vector<GAtom> atoms;
    std::map<std::string, int> index;
    std::vector<Bond> bonds;
    // Body lines are either bond lines or atom lines. index grows as atoms are read, so bonds have
    // to follow the atoms they join.
    for (const Line& l : body) {
        const std::string& w = l.tokens[0];
        if (w == "bond") {
            ParseBonds(l, 1, index, bonds, false);
            continue;
        }
        GAtom a;
        a.where = l.where;
        // After a label, attach, link and hydrogen lines read their options from token 2. An atom
        // line moves this to 3 because of its element.
        std::size_t next = 2;
        if (l.tokens.size() < 2) throw Error(l.where, "'" + w + "' needs a label");
        a.label = l.tokens[1];
        if (!ValidLabel(a.label)) throw Error(l.where, "bad label '" + a.label + "'");
        if (index.count(a.label)) throw Error(l.where, "label '" + a.label + "' used twice");
        if (w == "atom") {
            if (l.tokens.size() < 3) throw Error(l.where, "'atom' needs a label and an element");
            a.element = ElementNumber(l.tokens[2]);
            if (a.element == 0) throw Error(l.where, "unknown element '" + l.tokens[2] + "'");
            next = 3;
            Options o = ParseOptions(l.tokens, next, l.where, {"open", "conn", "unsat", "nsum", "charge"}, {"optional"});
            a.optional = o.flags.count("optional") != 0;
            if (o.has("open")) a.open = o.integer("open", 0, 12);
            // The comma operator sets the flag and parses the range in one statement.
            if (o.has("conn")) a.hasConn = true, ParseRange(o.get("conn"), l.where, a.cmin, a.cmax);
            if (o.has("unsat")) a.hasUnsat = true, a.unsat = o.integer("unsat", 0, 255);
            if (o.has("nsum")) a.hasNsum = true, a.nsum = o.integer("nsum", 0, 255);
            if (o.has("charge")) a.charge = ChargeCode(o.get("charge"), l.where);
            // Component atoms may carry charges, but group atoms may not.
            if (a.charge != 0 && group)
                throw Error(l.where, "group fragments carry no charges (a charge would stay for every later record)");
        } else if (w == "attach") {
            a.kind = AtomKind::Attach;
            Options o = ParseOptions(l.tokens, next, l.where, {}, {"optional"});
            a.optional = o.flags.count("optional") != 0;
        } else if (w == "link") {
            a.kind = AtomKind::Link;
            Options o = ParseOptions(l.tokens, next, l.where, {"conn", "unsat", "nsum"}, {"optional", "test"});
            a.optional = o.flags.count("optional") != 0;
            a.test = o.flags.count("test") != 0;
            // A link without 'test' accepts every atom, so bounds on it are refused instead of
            // being ignored.
            if (!a.test && (o.has("conn") || o.has("unsat") || o.has("nsum")))
                throw Error(l.where, "conn=, unsat= and nsum= of a link need 'test'");
            if (a.test && a.optional)
                throw Error(l.where, "a tested link cannot be optional (the optional test step accepts hydrogen only)");
            // A tested link with no conn= allows 1..4 connections.
            a.cmin = 1, a.cmax = 4;
            if (o.has("conn")) ParseRange(o.get("conn"), l.where, a.cmin, a.cmax);
            if (o.has("unsat")) a.unsat = o.integer("unsat", 0, 255);
            if (o.has("nsum")) a.nsum = o.integer("nsum", 0, 255);
        } else if (w == "hydrogen") {
            a.kind = AtomKind::Hydrogen;
            a.element = element::kHydrogen;
            // A hydrogen step is always optional. The 'optional' word is accepted but changes
            // nothing.
            a.optional = true;
            ParseOptions(l.tokens, next, l.where, {}, {"optional"});
        } else {
            throw Error(l.where, "unknown line '" + w + "' in a fragment");
        }
        // The label's index is its position in atoms, which is also its step number minus one.
        index[a.label] = static_cast<int>(atoms.size());
        atoms.push_back(a);
    }
    const int n = static_cast<int>(atoms.size());
    if (n == 0) throw Error(head.where, "a fragment needs atoms");
    if (n > lexorin::kMaxPatternAtoms) throw Error(head.where, "more than 125 steps");
    // Step 1 is where matching starts, so it has to be a required atom and cannot be a link,
    // attachment, hydrogen or optional atom.
    if (atoms[0].kind != AtomKind::Atom || atoms[0].optional)
        throw Error(atoms[0].where, "the first atom (the start step) must be a required 'atom'");

    // Adjacency with bond orders, built once and used for links, closures and the derived bounds
    // below.
    std::vector<std::vector<std::pair<int, int>>> nb(n);  // (neighbour, order)
    for (const Bond& b : bonds) {
        nb[b.a].push_back({b.b, b.order});
        nb[b.b].push_back({b.a, b.order});
    }
    Record r;
    r.section = section;
    r.where = head.where;
    r.steps.resize(n);
    auto isRequiredAtom = [&](int i) { return atoms[i].kind == AtomKind::Atom && !atoms[i].optional; };
    for (int i = 0; i < n; ++i) {
        const GAtom& a = atoms[i];
        Step& s = r.steps[i];
        switch (a.kind) {
            case AtomKind::Atom:
                // The opcode comes from the kind and flags. Attachments also get the special
                // attachment element, and hydrogen steps get hydrogen.
                s.op = a.optional ? kOpOptional : kOpRequired;
                s.element = static_cast<unsigned char>(a.element);
                break;
            case AtomKind::Attach:
                s.op = a.optional ? kOpLinkOptional : kOpLink;
                s.element = lexorin::kElementAttachment;
                break;
            case AtomKind::Link: s.op = a.test ? kOpLinkTest : (a.optional ? kOpLinkOptional : kOpLink); break;
            case AtomKind::Hydrogen: s.op = kOpMarkOrHydrogen; s.element = element::kHydrogen; break;
        }
        // Each later step hangs on its lowest-numbered earlier neighbour (link, 1-based), and back
        // is the previous step number. Every other earlier neighbour becomes a ring-closure
        // partner. For example, atom index 3 bonded to indexes 0 and 2 gets link 1 and partner 3.
        // An atom with no earlier neighbour is refused, so the declaration order has to be
        // connected.
        if (i > 0) {
            std::vector<int> earlier;
            for (auto [j, order] : nb[i])
                if (j < i) earlier.push_back(j);
            std::sort(earlier.begin(), earlier.end());
            if (earlier.empty()) throw Error(a.where, "'" + a.label + "' has no bond to an atom listed before it");
            s.link = static_cast<unsigned char>(earlier[0] + 1);
            s.back = static_cast<unsigned char>(i);
            for (std::size_t k = 1; k < earlier.size(); ++k) {
                // Closure partners have to be required atoms of kind Atom.
                if (!isRequiredAtom(earlier[k]))
                    throw Error(a.where, "'" + a.label + "' closes a ring to '" + atoms[earlier[k]].label +
                                             "', which is not a required atom");
                s.partners.push_back(static_cast<unsigned char>(earlier[k] + 1));
            }
            if (s.partners.size() > static_cast<std::size_t>(lexorin::kMaxClosures))
                throw Error(a.where, "more than 11 closure partners");
            // A required step may not hang on an optional one. When the optional step is absent,
            // the required one would have nothing to hang on.
            if (StepOptional(r.steps[earlier[0]]) && !StepOptional(s))
                throw Error(a.where, "'" + a.label + "' hangs on optional '" + atoms[earlier[0]].label +
                                         "' and must be optional too");
        }
        // Derived bounds. required counts the neighbours that are required atoms, attachments or
        // links. unsat sums order - 1, so one double and one triple bond give 3. nsum sums
        // neighbour element numbers modulo 256, and it is used only when the atom has no open= and
        // no conn= and all its neighbours are required atoms. For example, a carbon bonded to a
        // required O (8) and N (7) gets nsum 15, and otherwise 0.
        int required = 0, unsat = 0, sum = 0;
        bool fixedNeighbours = a.open == 0 && !a.hasConn;
        for (auto [j, order] : nb[i]) {
            const GAtom& o = atoms[j];
            bool req = (o.kind == AtomKind::Atom || o.kind == AtomKind::Attach || o.kind == AtomKind::Link) &&
                       !o.optional;
            required += req ? 1 : 0;
            unsat += order - 1;
            sum += o.element;
            if (!isRequiredAtom(j)) fixedNeighbours = false;
        }
        switch (a.kind) {
            case AtomKind::Atom:
                s.minConn = static_cast<unsigned char>(a.hasConn ? a.cmin : required);
                // Without conn=, the atom may have all its drawn neighbours, optional ones
                // included, plus open more. The minimum is its required neighbours.
                s.maxConn = static_cast<unsigned char>(a.hasConn ? a.cmax : static_cast<int>(nb[i].size()) + a.open);
                s.unsat = static_cast<unsigned char>(a.hasUnsat ? a.unsat : unsat);
                s.nsum = static_cast<unsigned char>(a.hasNsum ? a.nsum : (fixedNeighbours ? sum % 256 : 0));
                s.charge = static_cast<unsigned char>(a.charge);
                break;
            case AtomKind::Link:
                if (a.test) {
                    s.minConn = static_cast<unsigned char>(a.cmin);
                    s.maxConn = static_cast<unsigned char>(a.cmax);
                    s.unsat = static_cast<unsigned char>(a.unsat);
                    s.nsum = static_cast<unsigned char>(a.nsum);
                    break;
                }
                // An untested link shares the attachment's wide bounds of 0..15 connections.
                [[fallthrough]];
            case AtomKind::Attach:
                s.minConn = 0;
                s.maxConn = 15;
                break;
            case AtomKind::Hydrogen:
                s.minConn = s.maxConn = 1;
                break;
        }
    }
    if (group) {
        int groupAtoms = 0, links = 0, attachments = 0;
        for (const Step& s : r.steps) {
            // Atom steps (opcodes up to kOpOptional) count as group atoms. Link steps other than
            // the attachment count both as group atoms and as links. Attachments are counted on
            // their own, and at most one is allowed.
            if (s.op <= kOpOptional) ++groupAtoms;
            else if (s.op >= kOpLinkTest && s.op <= kOpLastLink && s.element != lexorin::kElementAttachment)
                ++groupAtoms, ++links;
            else if (s.element == lexorin::kElementAttachment) ++attachments;
        }
        if (groupAtoms > lexorin::kMaxGroupAtoms) throw Error(head.where, "more than 11 group atoms");
        if (links > lexorin::kMaxLinkAtoms) throw Error(head.where, "more than 7 link atoms");
        if (attachments > 1) throw Error(head.where, "more than one attachment atom");
        // The two lead bytes, kind and code, count toward the limit along with the text.
        if (text.size() + 2 > static_cast<std::size_t>(lexorin::kMaxGroupText))
            throw Error(head.where, "group text over 66 characters");
        // The designators = ^ \xB2 \xB3 stand in the place of the amide mark
        // '?' in the texts of N-chalcogen amides (the chalcogen split turns
        // them into '?').
        static const std::string marks = "%!#?:@=^\xB2\xB3";
        // A group text has to hold at least one of the separator marks listed above. Without one
        // it is refused.
        if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return marks.find(static_cast<char>(c)) != std::string::npos; }))
            throw Error(head.where, "group text without a separator mark (% ! # ? : @ = ^)");
        // The first text byte is read as a possible hydride lead. CheckHydrideRecord returns at
        // once for bytes that lead no hydride parent.
        if (!text.empty()) CheckHydrideRecord(text[0], atoms, bonds, head.where);
    } else if (text.size() + 2 > static_cast<std::size_t>(lexorin::kMaxRecordName)) {
        throw Error(head.where, "component text over 198 characters");
    }
    // The name is the kind byte, which says whether charges follow the steps, then the code byte,
    // then the decoded text.
    r.name.push_back(group ? lexorin::kKindGroupNoCharges : lexorin::kKindWithCharges);
    r.name.push_back(static_cast<unsigned char>(code));
    r.name.insert(r.name.end(), text.begin(), text.end());
    // The prototype molecule: every atom but the hydrogens, attachment and
    // link atoms as carbon.
    r.stepOfProto.clear();
    // protoOf maps an atom index to its place in the prototype, or -1 for hydrogens, which are
    // left out. stepOfProto gives the 1-based step of each required atom and 0 for any other.
    // LoadPrototype uses it to build the set of atoms that must be claimed and to copy charges.
    std::vector<int> protoOf(n, -1);
    for (int i = 0; i < n; ++i) {
        if (atoms[i].kind == AtomKind::Hydrogen) continue;
        protoOf[i] = static_cast<int>(r.protoElement.size());
        r.protoElement.push_back(atoms[i].kind == AtomKind::Atom ? atoms[i].element : element::kCarbon);
        r.labels.push_back(atoms[i].label);
        r.stepOfProto.push_back(isRequiredAtom(i) ? i + 1 : 0);
    }
    // Bonds to hydrogen atoms have no prototype atom at one end and are dropped.
    for (const Bond& b : bonds)
        if (protoOf[b.a] >= 0 && protoOf[b.b] >= 0) r.protoBonds.push_back({protoOf[b.a], protoOf[b.b], b.order});
    // The attachment carbon carries two more carbons, as a branched chain
    // would: a bare attachment would let the prototype read as a smaller
    // group (an oxime of a ketone as the oxime of formaldehyde).
    for (int i = 0; i < n; ++i) {
        if (atoms[i].kind != AtomKind::Attach) continue;
        for (int k = 0; k < 2; ++k) {
            // Two new carbons are bonded to each attachment carbon, labelled with the attachment's
            // label plus "+", and neither has to be claimed by the record.
            r.protoBonds.push_back({protoOf[i], static_cast<int>(r.protoElement.size()), 1});
            r.protoElement.push_back(element::kCarbon);
            r.labels.push_back(atoms[i].label + "+");
            r.stepOfProto.push_back(0);
        }
    }
    return r;
}

// ---- ring records

struct RAtom {
    std::string label, where;
    int element = 0, number = 0;
    unsigned char letter = ' ';
};

// Reads a label as an element symbol, a locant number, an optional prime and an optional letter.
// All leading letters count as the symbol, so "C4a" gives C, 4 and 'a', and "Cl1" gives Cl. A
// prime with no letter is coded '"', so "N1'" gives 1 and '"'. Primed letters a..d become upper
// case, so "C2'b" gives 'B'. Unprimed letters run a..j.
void ParseRingLabel(RAtom& a) {
    std::size_t p = 0;
    while (p < a.label.size() && std::isalpha(static_cast<unsigned char>(a.label[p]))) ++p;
    a.element = ElementNumber(a.label.substr(0, p));
    if (p == 0 || a.element == 0) throw Error(a.where, "'" + a.label + "' does not start with an element symbol");
    std::size_t q = p;
    while (q < a.label.size() && std::isdigit(static_cast<unsigned char>(a.label[q]))) ++q;
    if (q == p) throw Error(a.where, "'" + a.label + "' has no locant number");
    a.number = ParseInt(a.label.substr(p, q - p), a.where, 1, 255);
    bool prime = q < a.label.size() && a.label[q] == '\'';
    if (prime) ++q;
    // At most one character may follow the number and prime, and anything after it makes the
    // locant bad.
    char letter = q < a.label.size() ? a.label[q++] : ' ';
    if (q != a.label.size()) throw Error(a.where, "bad locant in '" + a.label + "'");
    if (letter == ' ') {
        a.letter = prime ? '"' : ' ';
    } else if (prime) {
        if (letter < 'a' || letter > 'd') throw Error(a.where, "primed locant letters are a..d: " + a.label);
        a.letter = static_cast<unsigned char>(letter - 'a' + 'A');
    } else {
        if (letter < 'a' || letter > 'j') throw Error(a.where, "locant letters are a..j: " + a.label);
        a.letter = static_cast<unsigned char>(letter);
    }
}

bool EndsInSubstituteCode(const Bytes& s) {
    if (s.empty()) return false;
    static const std::string codes = "+\\|$_\"^";
    return s.back() == lexorin::marker::kHydroPlaceholder || codes.find(static_cast<char>(s.back())) != std::string::npos;
}

// Enumerates the automorphisms of a labelled graph; fixes[v] counts those
// that keep v in place, holding those that keep every atom of `held` in
// place.  Returns the group order (counting stops at limit).
long Automorphisms(const std::vector<int>& element, const std::vector<std::vector<int>>& adj,
                   std::vector<long>& fixes, long limit, const std::vector<char>& held, long& holding) {
    // Walks the vertices in breadth-first order from vertex 0. This order reaches every vertex
    // only when the graph is connected, which CompileRing checks before calling. For example, a
    // six-ring of one element gives 12 automorphisms, with fixes[v] = 2 for each v: the identity
    // and the reflection through v.
    const int n = static_cast<int>(element.size());
    // An adjacency matrix makes each edge test inside the backtracking a single lookup.
    std::vector<std::vector<char>> m(n, std::vector<char>(n, 0));
    for (int v = 0; v < n; ++v)
        for (int w : adj[v]) m[v][w] = 1;
    // Map vertices in breadth-first order, so each has a mapped neighbour.
    std::vector<int> order{0};
    std::vector<char> seen(n, 0);
    seen[0] = 1;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (int w : adj[order[i]])
            if (!seen[w]) seen[w] = 1, order.push_back(w);
    std::vector<int> img(n, -1);
    std::vector<char> used(n, 0);
    fixes.assign(n, 0);
    holding = 0;
    long count = 0;
    // cand[depth] is the next image to try for the vertex at that depth, so a return to a depth
    // resumes where it stopped.
    std::vector<int> cand(n, 0);
    int depth = 0;
    // Iterative backtracking over the candidates of each vertex in order.
    while (depth >= 0 && count < limit) {
        // A complete mapping is one automorphism. It adds to fixes for every vertex it keeps in
        // place, and to holding when no held vertex moves.
        if (depth == n) {
            ++count;
            bool holds = true;
            for (int v = 0; v < n; ++v) {
                if (img[v] == v) ++fixes[v];
                else if (held[v]) holds = false;
            }
            if (holds) ++holding;
            --depth;
            continue;
        }
        int v = order[depth];
        // Coming back to this depth first releases the image tried before, so it can be used
        // elsewhere.
        if (img[v] >= 0) {
            used[img[v]] = 0;
            img[v] = -1;
        }
        bool placed = false;
        while (cand[depth] < n) {
            int w = cand[depth]++;
            // A candidate image has to be unused and have the same element and the same degree.
            if (used[w] || element[w] != element[v] || adj[w].size() != adj[v].size()) continue;
            bool ok = true;
            // The candidate has to keep both adjacency and non-adjacency towards every vertex
            // mapped so far. Once every vertex is mapped, this has checked every pair.
            for (int k = 0; k < depth && ok; ++k) {
                int u = order[k];
                if (m[v][u] != m[w][img[u]]) ok = false;
            }
            if (!ok) continue;
            img[v] = w;
            used[w] = 1;
            placed = true;
            break;
        }
        // Moves on with the next vertex's candidates reset, or backtracks after resetting this
        // depth's candidates so that a later visit starts from 0.
        if (placed) {
            ++depth;
            if (depth < n) cand[depth] = 0;
        } else {
            cand[depth] = 0;
            --depth;
        }
    }
    return count;
}

// Compiles a ring record: kind=, hydro= and name= are required, cas= is optional, and the word
// template is allowed.
Record CompileRing(const Line& head, const std::vector<Line>& body) {
    Options ho = ParseOptions(head.tokens, 1, head.where, {"kind", "hydro", "name", "cas"}, {"template"});
    if (!ho.has("kind") || !ho.has("hydro") || !ho.has("name"))
        throw Error(head.where, "a ring needs kind=, hydro= and name=");
    int kind = ho.integer("kind", 0, 255);
    if (kind == lexorin::kKindGroupNoCharges || kind == lexorin::kKindWithCharges)
        throw Error(head.where, "ring kind 253 and 254 belong to fragments");
    int hydro = ho.integer("hydro", 0, 255);
    // Ring names have checks of their own ('_' is refused with its place).
    Bytes house = DecodeText(ho.get("name"), head.where, false);
    Bytes cas = ho.has("cas") ? DecodeText(ho.get("cas"), head.where, false) : Bytes{};
    bool tmpl = ho.flags.count("template") != 0;
    if (house.empty()) throw Error(head.where, "empty ring name");
    if (ho.has("cas") && cas.empty()) throw Error(head.where, "empty CAS name");
    for (const Bytes* t : {&house, &cas}) {
        // '_' is refused in both names because the record uses it to separate the ring name from
        // the CAS name.
        if (std::find(t->begin(), t->end(), '_') != t->end()) throw Error(head.where, "'_' inside a ring name");
        if (!tmpl && EndsInSubstituteCode(*t))
            throw Error(head.where, "a ring name ending in a substitute code needs 'template'");
    }

    // Every character of a name must pass the final check of returned names
    // (0x20..0x5D and 0x61..0x7D) or be a marker byte that the final text
    // resolves; '^' stands only as a template's substitute code.
    for (const Bytes* t : {&house, &cas}) {
        for (unsigned char c : *t) {
            const bool plain = (c >= 0x20 && c <= 0x5D) || (c >= 0x61 && c <= 0x7D);
            if (plain || MarkerName(c) || (tmpl && c == '^')) continue;
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", c);
            throw Error(head.where, std::string("character ") + code +
                                        " in a ring name: the final check of names refuses it");
        }
    }

    // Two bytes for kind and hydro, the ring name, and, when there is a CAS name, its '_'
    // separator and the name itself.
    if (2 + house.size() + (cas.empty() ? 0 : 1 + cas.size()) > static_cast<std::size_t>(lexorin::kMaxRecordName))
        throw Error(head.where, "ring name over 200 characters (kind, hydrogenation code and both names)");

    std::vector<RAtom> atoms;
    std::map<std::string, int> index;
    std::vector<Bond> bonds;
    std::vector<std::pair<int, int>> marks;  // (atom, code)
    std::string startLabel, startWhere;
    for (const Line& l : body) {
        const std::string& w = l.tokens[0];
        if (w == "atoms") {
            for (std::size_t i = 1; i < l.tokens.size(); ++i) {
                RAtom a;
                a.label = l.tokens[i];
                a.where = l.where;
                // Labels have to be unique, and so does each locant, meaning the pair of number
                // and letter code, so "C4a" and "N4a" cannot both stand.
                if (index.count(a.label)) throw Error(l.where, "atom '" + a.label + "' listed twice");
                ParseRingLabel(a);
                for (const RAtom& o : atoms)
                    if (o.number == a.number && o.letter == a.letter)
                        throw Error(l.where, "locant of '" + a.label + "' already used by '" + o.label + "'");
                index[a.label] = static_cast<int>(atoms.size());
                atoms.push_back(a);
            }
        } else if (w == "cycle") {
            // A cycle line lists at least three atoms.
            if (l.tokens.size() < 4) throw Error(l.where, "a cycle has at least three atoms");
            std::vector<std::string> pairs;
            for (std::size_t i = 1; i < l.tokens.size(); ++i)
                pairs.push_back(l.tokens[i] + "-" + l.tokens[i + 1 < l.tokens.size() ? i + 1 : 1]);
            Line bl{l.where, {"bond"}};
            bl.tokens.insert(bl.tokens.end(), pairs.begin(), pairs.end());
            // Bonds shared by two cycles are given once.
            for (std::size_t i = 1; i < bl.tokens.size(); ++i) {
                Line one{l.where, {"bond", bl.tokens[i]}};
                std::vector<Bond> trial = bonds;
                try {
                    ParseBonds(one, 1, index, trial, true);
                    bonds = trial;
                } catch (const Error& e) {
                    if (std::string(e.what()).find("given twice") == std::string::npos) throw;
                }
            }
        } else if (w == "bond") {
            ParseBonds(l, 1, index, bonds, true);
        } else if (w == "start") {
            if (l.tokens.size() != 2) throw Error(l.where, "'start' names one atom");
            // When several start lines are given, only the last one counts.
            startLabel = l.tokens[1];
            startWhere = l.where;
        } else if (w == "mark") {
            Options o = ParseOptions(l.tokens, 1, l.where, {"code", "on"}, {});
            if (!o.has("code") || !o.has("on")) throw Error(l.where, "a mark is written: mark code=N on=ATOM");
            int code = o.integer("code", 0, 255);
            // The codes allowed are those of set A, set B and orientation. One atom may carry
            // several marks.
            if (code != kMarkSetA && code != kMarkSetB && code != kMarkOrientation)
                throw Error(l.where, "marker codes are 2, 3 and 5");
            auto it = index.find(o.get("on"));
            if (it == index.end()) throw Error(l.where, "unknown atom '" + o.get("on") + "'");
            marks.push_back({it->second, code});
        } else {
            throw Error(l.where, "unknown line '" + w + "' in a ring");
        }
    }
    // What the ring namer reads of a name: vowel markers need the atoms
    // they depend on (a mark of code 2 or 5) and a vowel slot 'A' after
    // them; a template needs its substitute atoms (a mark of code 3) and
    // the two marks around each section a substitute name replaces.
    bool variable = false, substitutes = false;
    // Codes 2 and 5 are kMarkSetA and kMarkOrientation, and code 3 is kMarkSetB.
    for (auto [a, c] : marks) {
        if (c == 2 || c == 5) variable = true;
        if (c == 3) substitutes = true;
    }
    for (const Bytes* t : {&house, &cas}) {
        const std::string name(t->begin(), t->end());
        // Both names are checked. An 'A' slot needs a mark of code 2 or 5, and each of M, E and P
        // needs an 'A' somewhere after its first occurrence.
        const std::size_t slot = name.find('A');
        if (slot != std::string::npos && !variable)
            throw Error(head.where, "vowel markers without a mark of code 2 or 5");
        for (char m : {'M', 'E', 'P'}) {
            const std::size_t at = name.find(m);
            if (at != std::string::npos && name.find('A', at + 1) == std::string::npos)
                throw Error(head.where, std::string("vowel marker '") + m + "' without its 'A' slot");
        }
        // The checks that follow apply only to names ending in a substitute code.
        if (!EndsInSubstituteCode(*t)) continue;
        if (!substitutes) throw Error(head.where, "a template without a mark of code 3 (its substitute atoms)");
        const unsigned char code = t->back();
        std::string sections;  // the marks of the substitute types the code asks for
        // The substitute code picks the section marks the name body must contain. For example, '"'
        // asks for both '$' and '+'. A code with no case here asks for none.
        switch (code) {
            case '+': sections = "+"; break;
            case '\\': sections = "\\"; break;
            case '|': sections = "|"; break;
            case '$': sections = "$"; break;
            case '_': sections = "_"; break;
            case '"': sections = "$+"; break;
            case 0xF8: sections = "$|"; break;
            case '^': sections = "_|"; break;
            default: break;
        }
        // The body is the name without its final code byte, and each required mark must appear in
        // it at least twice, opening and closing its section.
        const std::string body = name.substr(0, name.size() - 1);
        for (char m : sections) {
            const std::size_t first = body.find(m);
            if (first == std::string::npos || body.find(m, first + 1) == std::string::npos)
                throw Error(head.where, std::string("a template needs the substitute mark '") + m + "' twice");
        }
    }
    const int n = static_cast<int>(atoms.size());
    if (n < 3) throw Error(head.where, "a ring needs atoms");
    if (n > lexorin::kMaxRingAtoms) throw Error(head.where, "more than 44 ring atoms");
    // A von Baeyer record's name is a descriptor that the von Baeyer namer
    // completes: its atoms carry the plain locants 1..n, and it has no CAS
    // name, no hydro analysis, no marks and no substitutes of its own.
    if (lexorin::IsVonBaeyerKind(kind)) {
        if (hydro != 0 || ho.has("cas") || tmpl || !marks.empty())
            throw Error(head.where, "a von Baeyer record (kind 2 or 3) has hydro=0, no cas=, no marks, no template");
        std::vector<char> used(n + 1, 0);
        for (const RAtom& a : atoms) {
            if (a.letter != ' ' || a.number < 1 || a.number > n || used[a.number])
                throw Error(a.where, "the atoms of a von Baeyer record carry the locants 1.." + std::to_string(n) +
                                         " without letters or primes ('" + a.label + "')");
            used[a.number] = 1;
        }
        const std::string text(house.begin(), house.end());
        if (text.find("cyclo[") == std::string::npos || text.back() != ']')
            throw Error(head.where, "a von Baeyer record's name is its descriptor, \"...cyclo[...]\"");
    }
    std::vector<std::vector<int>> adj(n);
    for (const Bond& b : bonds) adj[b.a].push_back(b.b), adj[b.b].push_back(b.a);
    // Sorted adjacency makes the breadth-first step order below follow atom declaration order
    // among equals.
    for (auto& a : adj) std::sort(a.begin(), a.end());
    // A depth-first search from atom 0 that ignores the one edge ea-eb, where (-1, -1) ignores
    // none. A bond lies on a ring exactly when removing it leaves every atom reachable, so a
    // bridge or a dangling atom is refused.
    auto connectedWithout = [&](int ea, int eb) {
        std::vector<char> seen(n, 0);
        std::vector<int> work{0};
        seen[0] = 1;
        int reached = 1;
        while (!work.empty()) {
            int v = work.back();
            work.pop_back();
            for (int w : adj[v]) {
                if ((v == ea && w == eb) || (v == eb && w == ea) || seen[w]) continue;
                seen[w] = 1;
                ++reached;
                work.push_back(w);
            }
        }
        return reached == n;
    };
    if (!connectedWithout(-1, -1)) throw Error(head.where, "the ring atoms do not form one system");
    for (const Bond& b : bonds)
        if (!connectedWithout(b.a, b.b))
            throw Error(head.where, "bond " + atoms[b.a].label + "-" + atoms[b.b].label + " lies on no ring");
    std::vector<int> element(n);
    for (int i = 0; i < n; ++i) element[i] = atoms[i].element;
    // The atoms whose numbering the record gives: all of them, or in a
    // template all but its substitute atoms (their own namer numbers them).
    // Symmetries that move substitute atoms only give no numbering of
    // their own, so the start atom may be one of those symmetries keep.
    std::vector<char> numbered(n, 1);
    if (tmpl)
        for (auto [a, c] : marks)
            if (c == kMarkSetB) numbered[a] = 0;
    std::vector<long> fixes;
    long holding = 1;
    // holding counts the automorphisms that keep every numbered atom in place. It is raised to at
    // least 1 because the symmetry below divides by it.
    long order = Automorphisms(element, adj, fixes, 1000000, numbered, holding);
    if (holding < 1) holding = 1;

    int start = -1;
    if (!startLabel.empty()) {
        auto it = index.find(startLabel);
        if (it == index.end()) throw Error(startWhere, "unknown atom '" + startLabel + "'");
        start = it->second;
        // For kinds that offer further numberings, an explicit start has to be numbered and must
        // be moved by every symmetry beyond those in holding. Otherwise the numberings that the
        // symmetries would give would collapse into one.
        if (lexorin::KindOffersFurtherNumberings(kind) && (fixes[start] > holding || !numbered[start]))
            throw Error(startWhere, "a symmetry of the system keeps '" + startLabel +
                                        "' in place: equivalent numberings would be lost");
    } else {
        // Without a start line, the candidates are numbered atoms that only the holding
        // automorphisms keep in place. Among them, the element with the fewest atoms in the system
        // wins, and ties keep the lowest index. For example, in a six-ring of one N and five C,
        // the reflection keeps N and the opposite carbon, so fixes is 2 for those two, and the
        // start is the first of the other four carbons.
        std::map<int, int> elementCount;
        for (int e : element) ++elementCount[e];
        for (int i = 0; i < n; ++i) {
            if (fixes[i] != holding || !numbered[i]) continue;
            if (start < 0 || elementCount[element[i]] < elementCount[element[start]]) start = i;
        }
        if (start < 0) {
            // When every atom is kept by some symmetry, kinds with further numberings are refused,
            // and any other kind starts at atom 0.
            if (lexorin::KindOffersFurtherNumberings(kind))
                throw Error(head.where, "every atom is kept in place by a symmetry; give kind=0 (kind=3 for a von Baeyer record)");
            start = 0;
        }
    }
    // Breadth-first step order from the start atom.
    std::vector<int> stepOrder{start}, stepOf(n, -1), parent(n, -1);
    stepOf[start] = 0;
    for (std::size_t i = 0; i < stepOrder.size(); ++i)
        for (int w : adj[stepOrder[i]])
            if (stepOf[w] < 0) {
                stepOf[w] = static_cast<int>(stepOrder.size());
                parent[w] = stepOrder[i];
                stepOrder.push_back(w);
            }
    Record r;
    r.section = Section::Ring;
    r.where = head.where;
    // The number of distinct numberings: all automorphisms divided by those that keep the numbered
    // atoms in place. For example, a plain six-ring of one element gives 12 / 1 = 12.
    r.symmetry = static_cast<int>(order / holding);
    for (int s = 0; s < n; ++s) {
        int v = stepOrder[s];
        Step st;
        st.element = static_cast<unsigned char>(element[v]);
        if (s > 0) {
            st.link = static_cast<unsigned char>(stepOf[parent[v]] + 1);
            st.back = static_cast<unsigned char>(s);
            std::vector<int> partners;
            // Every earlier neighbour other than the parent becomes a closure partner, by 1-based
            // step number, in sorted order.
            for (int w : adj[v])
                if (stepOf[w] < s && w != parent[v]) partners.push_back(stepOf[w] + 1);
            std::sort(partners.begin(), partners.end());
            if (partners.size() > static_cast<std::size_t>(lexorin::kMaxClosures))
                throw Error(head.where, "more than 11 closure partners on " + atoms[v].label);
            for (int p : partners) st.partners.push_back(static_cast<unsigned char>(p));
        }
        // The base connection ceiling is 3 for O, 5 for P, As, Sb and Bi, 6 for S, Se and Te, and
        // 4 for anything else. For example, a ring S of degree 2 with no marks gets minConn 2 and
        // maxConn 6, and each mark on an atom adds one more.
        int base = 4;
        switch (element[v]) {
            case element::kOxygen: base = 3; break;
            case element::kPhosphorus: case element::kArsenic: case element::kAntimony: case element::kBismuth:
                base = 5;
                break;
            case element::kSulfur: case element::kSelenium: case element::kTellurium: base = 6; break;
            default: break;
        }
        int marked = 0;
        for (auto [a, code] : marks) marked += a == v ? 1 : 0;
        st.minConn = static_cast<unsigned char>(adj[v].size());
        st.maxConn = static_cast<unsigned char>(std::max<int>(base, static_cast<int>(adj[v].size())) + marked);
        st.locantNumber = static_cast<unsigned char>(atoms[v].number);
        st.locantLetter = atoms[v].letter;
        r.steps.push_back(st);
    }
    // Each mark becomes a step after all ring steps: its element field holds the mark code, and
    // its link points to the marked atom's step.
    for (auto [a, code] : marks) {
        Step st;
        st.op = kOpMarkOrHydrogen;
        st.element = static_cast<unsigned char>(code);
        st.link = static_cast<unsigned char>(stepOf[a] + 1);
        st.back = static_cast<unsigned char>(r.steps.size());
        r.steps.push_back(st);
    }
    r.name.push_back(static_cast<unsigned char>(kind));
    r.name.push_back(static_cast<unsigned char>(hydro));
    r.name.insert(r.name.end(), house.begin(), house.end());
    if (!cas.empty()) {
        r.name.push_back('_');
        r.name.insert(r.name.end(), cas.begin(), cas.end());
    }
    // The key: rings, atoms, carbons, then the counted heteroatoms.
    r.key.assign(18, 0);
    r.key[0] = static_cast<unsigned char>(bonds.size() - n + 1);
    r.key[1] = static_cast<unsigned char>(n);
    for (int e : element) {
        if (e == element::kCarbon) ++r.key[2];
        for (int k = 0; k < 15; ++k)
            if (kKeyElements[k] == e) ++r.key[3 + k];
    }
    // The ring prototype is the ring itself with single bonds. Every atom has a nonzero
    // stepOfProto, so LoadPrototype marks all of them as atoms to be claimed.
    r.protoElement = element;
    for (const Bond& b : bonds) r.protoBonds.push_back({b.a, b.b, 1});
    for (int i = 0; i < n; ++i) {
        r.stepOfProto.push_back(stepOf[i] + 1);
        r.labels.push_back(atoms[i].label);
    }
    return r;
}

// Serialises a record. The body is 0, the step count, and then for each step 0, opcode, link,
// back, element, the partner count, the partners, minConn, maxConn, unsat and nsum. The name
// length byte and the name follow. After them comes one charge byte per step for records with
// charges, nothing for groups, or locant number and letter per step for rings. The whole body is
// prefixed by its length in two big-endian bytes, so a body of 300 bytes gets 0x01 0x2C.
Bytes EncodeRecord(const Record& r) {
    Bytes body{0, static_cast<unsigned char>(r.steps.size())};
    for (const Step& s : r.steps) {
        body.insert(body.end(), {0, s.op, s.link, s.back, s.element, static_cast<unsigned char>(s.partners.size())});
        body.insert(body.end(), s.partners.begin(), s.partners.end());
        body.insert(body.end(), {s.minConn, s.maxConn, s.unsat, s.nsum});
    }
    body.push_back(static_cast<unsigned char>(r.name.size()));
    body.insert(body.end(), r.name.begin(), r.name.end());
    const unsigned char kind = r.name[0];
    for (const Step& s : r.steps) {
        if (kind == lexorin::kKindWithCharges) body.push_back(s.charge);
        else if (kind != lexorin::kKindGroupNoCharges) body.insert(body.end(), {s.locantNumber, s.locantLetter});
    }
    if (body.size() > static_cast<std::size_t>(lexorin::kMaxRecordBody))
        throw Error(r.where, "record body over 1400 bytes");
    Bytes out{static_cast<unsigned char>(body.size() >> 8), static_cast<unsigned char>(body.size() & 0xFF)};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The key of the component section: eighteen bytes of value 9.
const Bytes kComponentKey(18, 9);

}  // namespace

// Reads each source file line by line into records: a group, component or ring head, body lines,
// and a lone 'end'. Records keep source order, which the file layout and the verification scans
// follow. An earlier record is matched first and may not take a later record's prototype.
Dictionary Compile(const std::vector<std::pair<std::string, std::string>>& sources) {
    Dictionary dict;
    for (const auto& [file, text] : sources) {
        std::istringstream in(text);
        std::string raw;
        int number = 0;
        const Line* head = nullptr;
        Line headLine;
        std::vector<Line> body;
        while (std::getline(in, raw)) {
            ++number;
            // where is the file name and line number, and every error from this line's record
            // names it.
            Line line{file + ":" + std::to_string(number), {}};
            line.tokens = Tokenize(raw, line.where);
            if (line.tokens.empty()) continue;
            const std::string& w = line.tokens[0];
            if (!head) {
                if (w != "group" && w != "component" && w != "ring")
                    throw Error(line.where, "expected 'group', 'component' or 'ring', found '" + w + "'");
                // The head line is copied, since line goes out of scope each turn. head points at
                // the copy only while a record is open.
                headLine = line;
                head = &headLine;
                body.clear();
                continue;
            }
            if (w == "group" || w == "component" || w == "ring")
                throw Error(line.where, "'" + w + "' inside a record: 'end' missing for " + head->where);
            if (w != "end") {
                body.push_back(line);
                continue;
            }
            if (line.tokens.size() != 1) throw Error(line.where, "'end' stands alone");
            const std::string& kindWord = head->tokens[0];
            if (kindWord == "ring") dict.records.push_back(CompileRing(*head, body));
            else dict.records.push_back(
                CompileFragment(kindWord == "group" ? Section::Group : Section::Component, *head, body));
            // Encodes the record only for the size check it performs, and the bytes are discarded.
            EncodeRecord(dict.records.back());  // the size check
            head = nullptr;
        }
        if (head) throw Error(head->where, "record without 'end'");
    }
    auto count = [&](Section s) {
        return std::count_if(dict.records.begin(), dict.records.end(), [s](const Record& r) { return r.section == s; });
    };
    // A dictionary needs at least one group record and at least one component record.
    if (count(Section::Group) == 0) throw Error("dictionary", "no group fragments");
    if (count(Section::Component) == 0) throw Error("dictionary", "no component fragments");
    return dict;
}

namespace {

// The section keys in file order: each distinct ring key in order of first appearance, then the
// component key last. Ring records with equal keys share one section.
std::vector<Bytes> SectionKeys(const Dictionary& dict) {
    std::vector<Bytes> keys;
    for (const Record& r : dict.records)
        if (r.section == Section::Ring && std::find(keys.begin(), keys.end(), r.key) == keys.end())
            keys.push_back(r.key);
    keys.push_back(kComponentKey);
    return keys;
}

// A section's records in dictionary order, which is the order Layout writes them and the checks
// read them back.
std::vector<const Record*> SectionRecords(const Dictionary& dict, const Bytes& key) {
    std::vector<const Record*> out;
    for (const Record& r : dict.records) {
        bool in = key == kComponentKey ? r.section == Section::Component
                                       : (r.section == Section::Ring && r.key == key);
        if (in) out.push_back(&r);
    }
    return out;
}

// Writes v as four little-endian bytes at offset at, which has to lie inside b.
void PutLE(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Skips the kind and code or hydro bytes and writes bytes outside 0x20..0x7E as \xHH.
std::string Printable(const Bytes& name) {
    std::string s;
    for (std::size_t i = 2; i < name.size(); ++i) {
        unsigned char c = name[i];
        if (c >= 0x20 && c < 0x7F) s += static_cast<char>(c);
        else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            s += buf;
        }
    }
    return s;
}

}  // namespace

// The file starts with a 4-byte offset, then one 22-byte entry per section: a 4-byte offset and
// its 18-byte key. Group records follow directly, and then each section's records in key order.
// The first offset equals the header size, which is where group records begin, so three sections
// give a header of 4 + 66 = 70 bytes.
Bytes Layout(const Dictionary& dict) {
    std::vector<Bytes> keys = SectionKeys(dict);
    Bytes file(4 + 22 * keys.size(), 0);
    PutLE(file, 0, static_cast<std::uint32_t>(file.size()));
    for (const Record& r : dict.records)
        if (r.section == Section::Group) {
            Bytes e = EncodeRecord(r);
            file.insert(file.end(), e.begin(), e.end());
        }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // A section's offset is the file size at the moment its first record is appended.
        PutLE(file, 4 + 22 * k, static_cast<std::uint32_t>(file.size()));
        std::copy(keys[k].begin(), keys[k].end(), file.begin() + 8 + 22 * k);
        for (const Record* r : SectionRecords(dict, keys[k])) {
            Bytes e = EncodeRecord(*r);
            file.insert(file.end(), e.begin(), e.end());
        }
    }
    return file;
}

namespace {

using lexorin::Dict;
using lexorin::St;

// Compares the current-record tables and name with the compiled record.
void CheckRead(const Record& r, const lexorin::PString<200>& name) {
    // The library keeps steps 1-based: step i of the record is Pattern[i + 1], and closure k is
    // Closures[k + 1].
    auto fail = [&](const std::string& what) { throw Error(r.where, "read back differs: " + what); };
    if (name.view() != std::string_view(reinterpret_cast<const char*>(r.name.data()), r.name.size())) fail("name");
    const auto& d = Dict();
    if (d.PatternAtomCount != r.steps.size()) fail("step count");
    for (std::size_t i = 0; i < r.steps.size(); ++i) {
        const Step& s = r.steps[i];
        const lexorin::PatternAtom& p = d.Pattern[i + 1];
        std::string at = " of step " + std::to_string(i + 1);
        if (p.Opcode != s.op || p.Link != s.link || p.Back != s.back || p.Element != s.element) fail("head" + at);
        if (p.ClosureCount != s.partners.size()) fail("closures" + at);
        for (std::size_t k = 0; k < s.partners.size(); ++k)
            if (p.Closures[k + 1] != s.partners[k]) fail("closures" + at);
        if (p.MinConnections != s.minConn || p.MaxConnections != s.maxConn || p.Unsaturation != s.unsat ||
            p.NeighbourSum != s.nsum)
            fail("bounds" + at);
        // Charges are compared only in records with charges, and locants only in ring records,
        // matching the trailer EncodeRecord writes for each kind.
        if (r.name[0] == lexorin::kKindWithCharges && p.Charge != s.charge) fail("charge" + at);
        if (r.name[0] != lexorin::kKindWithCharges && r.name[0] != lexorin::kKindGroupNoCharges &&
            (p.LocantNumber != s.locantNumber || p.LocantLetter != s.locantLetter))
            fail("locant" + at);
    }
    // The read-back program has to end right after the last step.
    if (d.Pattern[r.steps.size() + 1].Opcode != lexorin::kOpcodeEnd) fail("end of program");
}

// Sets up the record's prototype as the molecule; returns the atoms that the
// record's required steps must claim.
lexorin::AtomSet LoadPrototype(const Record& r) {
    // Clears the naming state and loads the prototype as the molecule, with atoms numbered from 1.
    // Each atom a required step must claim gets that step's charge, and every other atom gets 0.
    // Bonds are set in both directions.
    lexorin::NamingState& s = St();
    lexorin::FreeNamingData();
    lexorin::AllocateBondMatrix();
    s.AtomCount = static_cast<unsigned char>(r.protoElement.size());
    lexorin::AtomSet required;
    for (std::size_t i = 0; i < r.protoElement.size(); ++i) {
        s.AtomElement[i + 1] = static_cast<unsigned char>(r.protoElement[i]);
        s.AtomCharge[i + 1] = 0;
        if (r.stepOfProto[i]) {
            required.add(static_cast<unsigned>(i + 1));
            s.AtomCharge[i + 1] = r.steps[r.stepOfProto[i] - 1].charge;
        }
    }
    for (const auto& b : r.protoBonds)
        lexorin::Bond(b[0] + 1, b[1] + 1) = lexorin::Bond(b[1] + 1, b[0] + 1) = static_cast<unsigned char>(b[2]);
    s.RingAtomSet.clear();
    return required;
}

// Atoms 1..AtomCount of the loaded molecule.
lexorin::AtomSet AllAtoms() {
    lexorin::AtomSet all;
    for (int a = 1; a <= St().AtomCount; ++a) all.add(static_cast<unsigned>(a));
    return all;
}

// True when the element of every atom step of the current record (opcodes up to kOpOptional)
// occurs in the prototype. A record that fails cannot match, so its scan is skipped.
bool ElementsPresent(const std::set<int>& present) {
    const auto& d = Dict();
    for (int s = 1; s <= d.PatternAtomCount; ++s)
        if (d.Pattern[s].Opcode <= kOpOptional && !present.count(d.Pattern[s].Element)) return false;
    return true;
}

// Counts the same atom steps, so CheckComponent can skip records needing more atoms than the
// prototype has.
int RequiredSteps() {
    const auto& d = Dict();
    int n = 0;
    for (int s = 1; s <= d.PatternAtomCount; ++s) n += d.Pattern[s].Opcode <= kOpOptional ? 1 : 0;
    return n;
}

// Runs the group scan over the records up to and including the one under
// test on its prototype: no earlier record may take its atoms, and it must
// take them all itself.
void CheckGroup(const Dictionary& dict, std::size_t index) {
    // Every group record up to the one tested is read in file order, so DictPos follows the
    // section even for records that are skipped.
    const Record& r = dict.records[index];
    lexorin::AtomSet required = LoadPrototype(r);
    std::set<int> present(r.protoElement.begin(), r.protoElement.end());
    auto& d = Dict();
    // Builds the query over all atoms with charges cleared and marks atoms already matched as
    // excluded elements. This keeps a later record from claiming atoms an earlier one took.
    auto rebuild = [&]() {
        lexorin::BuildQuery(AllAtoms());
        for (int q = 1; q <= lexorin::kMaxAtoms; ++q) d.QueryCharge[q] = 0;
        for (int a = d.MatchedAtoms.next(0); a > 0; a = d.MatchedAtoms.next(a)) d.QueryElement[a] = lexorin::kExcludedElement;
    };
    d.MatchedAtoms.clear();
    d.IgnoreCharges = 0;
    d.RingFlag = 1;
    rebuild();
    for (auto& p : d.Pattern) p.Charge = 0;
    if (!lexorin::DictOpenGroupSection()) throw Error(r.where, "group section not found");
    lexorin::PString<200> name;
    for (std::size_t k = 0; k < dict.records.size(); ++k) {
        const Record& other = dict.records[k];
        if (other.section != Section::Group) continue;
        if (!lexorin::ReadDictRecord(name, d.DictPos)) throw Error(other.where, "record not readable");
        if (!ElementsPresent(present)) {
            if (k == index) throw Error(r.where, "does not match its own prototype (elements)");
            continue;
        }
        lexorin::AtomSet before = d.MatchedAtoms;
        int matches = 0;
        while (lexorin::MatchNext(St().AtomCount)) ++matches;
        lexorin::AtomSet taken = d.MatchedAtoms - before;
        if (k == index) {
            // The record under test must match at least once and take every atom its required
            // steps stand for.
            if (matches == 0 || !required.subset_of(taken))
                throw Error(r.where, "does not match its own prototype");
            return;
        }
        if (!(taken & required).empty())
            throw Error(r.where, "its prototype is taken by the earlier record at " + other.where);
        // After an earlier record matched atoms outside the required set, the query is rebuilt so
        // that those atoms are excluded for the next record.
        if (matches) rebuild();
    }
}

// The component scan on the record's prototype: the first record that
// matches must be this one.
void CheckComponent(const Dictionary& dict, std::size_t index) {
    const Record& r = dict.records[index];
    LoadPrototype(r);
    std::set<int> present(r.protoElement.begin(), r.protoElement.end());
    auto& d = Dict();
    std::int32_t& end = St().DictSectionEnd;
    if (!lexorin::DictFindKey(kComponentKey.data(), end)) throw Error(r.where, "component section not found");
    lexorin::PString<200> name;
    for (std::size_t k = 0; k < dict.records.size(); ++k) {
        const Record& other = dict.records[k];
        if (other.section != Section::Component) continue;
        if (!lexorin::ReadDictRecord(name, d.DictPos)) throw Error(other.where, "record not readable");
        if (RequiredSteps() > St().AtomCount || !ElementsPresent(present)) {
            if (k == index) throw Error(r.where, "does not match its own prototype (elements)");
            continue;
        }
        // Each component record gets a fresh query with nothing matched, so the only question is
        // whether it matches first, and no exclusion carries over.
        lexorin::BuildQuery(AllAtoms());
        d.MatchedAtoms.clear();
        d.IgnoreCharges = 0;
        d.RingFlag = 1;
        bool matched = lexorin::MatchNext(d.QueryAtomCount);
        if (k == index) {
            if (!matched) throw Error(r.where, "does not match its own prototype");
            return;
        }
        if (matched) throw Error(r.where, "its prototype is taken by the earlier record at " + other.where);
    }
}

// The ring scan on the record's prototype ring system: this record is the
// first of its section to fit, and it yields one numbering per symmetry.
int CheckRing(const Dictionary& dict, std::size_t index) {
    // Sets up the prototype as one ring system with the record's key, then reads that key's
    // section in order. An earlier record that matches is an error. For the record itself, its
    // numberings are counted: one from the first match, then more while MatchRingRecord finds
    // them, up to 26. For kinds offering further numberings the count has to equal the symmetry,
    // capped at 26. The count is returned.
    const Record& r = dict.records[index];
    LoadPrototype(r);
    lexorin::NamingState& s = St();
    lexorin::AtomSet ring = AllAtoms();
    s.RingAtomSet = ring;
    s.RingSystemSets[1] = lexorin::NewZeroBlock64();
    s.RingSystemSets[1]->First = ring;
    s.RingSystemCount = 1;
    s.RingSystemList = s.RingSystemListHead = new lexorin::RingSystemRec;
    s.RingSystemList->SystemNumber = 1;
    std::copy(r.key.begin(), r.key.end(), s.RingSystemList->Key);
    if (!lexorin::DictFindKey(r.key.data(), s.DictSectionEnd)) throw Error(r.where, "ring section not found");
    lexorin::PString<200> name;
    auto& d = Dict();
    for (const Record* other : SectionRecords(dict, r.key)) {
        if (!lexorin::ReadDictRecord(name, d.DictPos)) throw Error(other->where, "record not readable");
        lexorin::BuildQuery(ring);
        unsigned char start = s.AtomCount;
        bool matched = lexorin::MatchRingRecord(start, 1, lexorin::AtomSet{});
        if (other != &r) {
            if (matched) throw Error(r.where, "its ring system is taken by the earlier record at " + other->where);
            continue;
        }
        if (!matched) throw Error(r.where, "does not match its own ring system");
        int count = 1;
        while (start > 0 && count < 26 && lexorin::MatchRingRecord(start, 0, ring)) ++count;
        int expected = r.symmetry < 26 ? r.symmetry : 26;
        if (lexorin::KindOffersFurtherNumberings(r.name[0]) && count != expected)
            throw Error(r.where, "yields " + std::to_string(count) + " numberings for " + std::to_string(r.symmetry) +
                                     " symmetries");
        return count;
    }
    throw Error(r.where, "record not in its section");
}

}  // namespace

void Verify(const Dictionary& dict, const std::string& path) {
    lexorin::NamingState& s = St();
    // The written file is opened into the naming state, where the dictionary readers expect it.
    s.DictFile = std::fopen(path.c_str(), "rb");
    if (!s.DictFile) throw Error(path, "cannot open the written file");
    // Frees the naming data and closes the file on every way out of Verify, thrown errors
    // included.
    struct Closer {
        ~Closer() {
            lexorin::FreeNamingData();
            if (St().DictFile) std::fclose(St().DictFile);
            St().DictFile = nullptr;
        }
    } closer;
    auto& d = Dict();
    lexorin::PString<200> name;
    // Round trip, section by section.
    if (!lexorin::DictOpenGroupSection()) throw Error(path, "no group section");
    for (const Record& r : dict.records) {
        if (r.section != Section::Group) continue;
        if (!lexorin::ReadDictRecord(name, d.DictPos)) throw Error(r.where, "not readable");
        CheckRead(r, name);
    }
    if (d.DictPos != s.DictSectionEnd) throw Error(path, "group section longer than its records");
    for (const Bytes& key : SectionKeys(dict)) {
        if (!lexorin::DictFindKey(key.data(), s.DictSectionEnd)) throw Error(path, "a section key is not found");
        for (const Record* r : SectionRecords(dict, key)) {
            if (!lexorin::ReadDictRecord(name, d.DictPos)) throw Error(r->where, "not readable");
            CheckRead(*r, name);
        }
        if (d.DictPos != s.DictSectionEnd) throw Error(path, "a section is longer than its records");
    }
    // Every record on its own prototype.
    for (std::size_t i = 0; i < dict.records.size(); ++i) {
        switch (dict.records[i].section) {
            case Section::Group: CheckGroup(dict, i); break;
            case Section::Component: CheckComponent(dict, i); break;
            case Section::Ring: CheckRing(dict, i); break;
        }
    }
}

// One line per ring record: its name, key bytes, symmetry count and the label of its start atom,
// which is the atom whose stepOfProto is 1.
std::string Listing(const Dictionary& dict) {
    std::ostringstream out;
    for (const Record& r : dict.records) {
        if (r.section != Section::Ring) continue;
        out << Printable(r.name) << "  key";
        for (unsigned char k : r.key) out << ' ' << int(k);
        std::string start;
        for (std::size_t i = 0; i < r.stepOfProto.size(); ++i)
            if (r.stepOfProto[i] == 1) start = r.labels[i];
        out << "  symmetries " << r.symmetry << "  start " << start << '\n';
    }
    return out.str();
}

}  // namespace dictc
