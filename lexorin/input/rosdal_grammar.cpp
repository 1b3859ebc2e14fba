// ROSDAL notation grammar: the readers that take one preprocessed notation
// apart into atoms, bonds, marks and group sections, filling the parse tables.
//
// Every reader works at the parse position and leaves a nonzero result code
// in Rp().Error on a fault; every caller tests it after each call and stops.
#include <cstring>
#include <limits>

#include "common/characters.h"
#include "common/elements.h"
#include "lexorin/input/rosdal_parse.h"
#include "lexorin/model/state.h"

namespace lexorin::rosdal {

namespace {

// Turns one preprocessed ROSDAL notation into the shared RosdalParse tables reached through Rp().
// ParseRosdal calls InitRosdalTables and PreprocessRosdal, reads an optional structure attribute
// list, then the main body of chains, then each "A" or "G" group section, applies options B and R,
// and passes the tables to the slot, hydrogen and compaction steps. A chain alternates atom
// references and bond symbols, so ReadAtomReference and ReadBondSymbol do most of the table
// writes, while AddBond and AddRangeBonds record bonds and degrees. Every reader moves the one
// shared position Pos, so calls run in the order the characters appear. Section atoms are numbered
// after the highest atom so far through Offset.
RosdalParse& R() { return Rp(); }
char Cur() { return At(R().Pos); }
char Peek(int k) { return At(R().Pos + k); }
bool Failed() { return R().Error != 0; }
void Fault(std::int32_t code) { R().Error = code; }

using common::IsDigit;
// Only upper-case ASCII letters count, so a lower-case character never starts an atom symbol.
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
// The '\0' test is needed because strchr also finds the string's own terminator, which would
// otherwise make a zero character a terminator.
bool IsAtomTerminator(char c) { return c != '\0' && std::strchr("!#,-.:;=?", c) != nullptr; }
bool IsSeparator(char c) { return c == ';' || c == ':' || c == ','; }
bool IsSectionStart(char c) { return c == 'A' || c == 'G'; }

// Bond symbol values; -1 for a character that is no bond symbol.
int BondSymbolValue(char c) {
    switch (c) {
        case '-': return kSingle;
        case '=': return kDouble;
        case '#': return kTriple;
        case '?': return kAnyOrder;
        case '!': return kNoBond;
        default: return -1;
    }
}

// Pairs a symbol as written in the notation with its atom code; ReadAtomSymbol later picks the
// atom kind from code / 256.
struct NamedCode {
    const char* symbol;
    std::uint16_t code;
};

// Searched in full for a three-letter symbol; by code / 256 the entries from 512 up get the
// generic kind and those below 256 the element kind.
constexpr NamedCode kThreeLetterCodes[] = {
    {"GH*", 543}, {"ALK", 512}, {"ALH", 513}, {"AEL", 514}, {"AEH", 515}, {"AYL", 516}, {"AYH", 517},
    {"AOX", 518}, {"AOH", 519}, {"ABC", 520}, {"ABH", 521}, {"AHC", 522}, {"AHH", 523}, {"ACY", 524},
    {"ACH", 525}, {"CAL", 526}, {"CAH", 527}, {"CEL", 528}, {"CEH", 529}, {"ARY", 530}, {"ARH", 531},
    {"HAR", 532}, {"HAH", 533}, {"CBC", 534}, {"CBH", 535}, {"CHC", 536}, {"CHH", 537}, {"CYC", 538},
    {"CYH", 539}, {"UNQ", 104}, {"UNP", 105}, {"UNH", 106}, {"UNS", 107}, {"UNO", 108}, {"UNE", 109},
    {"UUN", 110}, {"UUU", 111}, {"UUB", 112}, {"UUT", 113}, {"UUQ", 114}, {"UUP", 115}, {"UUH", 116},
    {"UUS", 117}, {"UUO", 118}, {"UUE", 119}, {"UBN", 120}};

// Tried only after no element symbol matched in LookupTwoLetterSymbol, so an element with the same
// two letters takes precedence.
constexpr NamedCode kTwoLetterSpecials[] = {{"KU", 104}, {"HA", 105}, {"AH", kCodeAnyAtomH}, {"XH", 257},
                                            {"MH", 259}, {"QH", 261}, {"GH", 541},           {"G*", 542}};

// Reserves atom numbers for S and F marks under option S.
void Reserve(int count) { R().Reserved += count; }

bool HasFPlusOrMinus(int atom) {
    // Only the F bits of the atom's ring/chain byte are compared; a plain F mark or no F mark
    // gives false.
    int f = R().RingChain[atom] & kFMarkBits;
    return f == kMarkFPlus || f == kMarkFMinus;
}

// Adds the "AOX" atoms and the reserved atom numbers to the highest atom
// number; the per-atom tables end at 125, so a sum beyond it is refused.
void GrowByReservations() {
    RosdalParse& r = R();
    // Example: Highest 20 with two "AOX" atoms and three reserved numbers gives 25; both counters
    // then return to zero so a later section does not add them a second time.
    int grown = r.Highest + r.AoxCount + r.Reserved;
    if (grown > kMaxAtomNumber) {
        Fault(kErrRosdalReservedAtoms);
        return;
    }
    r.Highest = grown;
    r.AoxCount = 0;
    r.Reserved = 0;
}

void SkipQuotePair() {
    RosdalParse& r = R();
    // Steps over two characters at once; landing beyond End means the pair did not fit inside the
    // notation.
    r.Pos += 2;
    if (r.Pos > r.End) Fault(kErrRosdalOpenQuote);
}

// Skips a parenthesised text up to and including its ")"; a text left open
// at the notation end is refused instead of scanned past it.
void SkipParenthesised() {
    RosdalParse& r = R();
    // Steps over the opening "(" before scanning for the closing one.
    ++r.Pos;
    while (Cur() != ')') {
        if (Cur() == kEndMarker) {
            Fault(kErrRosdalOpenList);
            return;
        }
        ++r.Pos;
    }
    // Steps over the ")" so the caller resumes after the text.
    ++r.Pos;
}

// An ST value is either a quote pair or a number, optionally followed by a parenthesised text;
// none of it is stored.
void ReadStAttribute() {
    if (Cur() == '"') SkipQuotePair();
    else ReadRosdalNumber16();
    if (Failed()) return;
    if (Cur() == '(') SkipParenthesised();
}

// Reads "low,high>" after the opening '<' of a range; an empty bound (the
// ',' or '>' right away) keeps the default.  False when a number failed.
bool ReadRangeBounds(std::int32_t& low, std::int32_t& high, std::int32_t (*readNumber)()) {
    RosdalParse& r = R();
    // A ',' right after '<' leaves low at the caller's default.
    if (Cur() == ',') {
        ++r.Pos;
    } else {
        low = readNumber();
        if (Failed()) return false;
        // Steps over the character after the number as the ',' separator.
        ++r.Pos;
    }
    if (Cur() == '>') {
        ++r.Pos;
    } else {
        high = readNumber();
        if (Failed()) return false;
        // Steps over the closing '>' after the high number.
        ++r.Pos;
    }
    return true;
}

void ReadQueryRange(int key) {
    RosdalParse& r = R();
    if (Cur() != '<') {
        Fault(kErrRosdalStructureAttribute);
        return;
    }
    ++r.Pos;
    // Defaults span the full signed 16-bit range, so "<,>" asks for no limit on either side.
    std::int32_t low = -32767, high = 32767;
    if (!ReadRangeBounds(low, high, ReadRosdalSigned16)) return;
    // Example: "#R<2,>" reaches here with key 2, giving Low 2 and High 32767.
    r.Hdr.Ranges[key].Low = low;
    r.Hdr.Ranges[key].High = high;
}

// Reads the "(...)" list at the notation start item by item until ")"; each item must match one of
// the pairs below or the whole parse fails.
void ReadStructureAttributes() {
    RosdalParse& r = R();
    ++r.Pos;
    for (;;) {
        char c = Cur(), n = Peek(1);
        if (c == ')') {
            ++r.Pos;
            return;
        }
        if (c == ',') {
            ++r.Pos;
            continue;
        }
        if (c == 'F' && n == 'C') {
            r.Pos += 2;
            std::int32_t v = ReadRosdalSigned16();
            // Only a negative FC value is stored; zero or positive values are read and dropped.
            if (!Failed() && v < 0) St().RosdalCNumber = v;
        } else if (c == 'F' && n == 'R') {
            r.Pos += 2;
            ReadRosdalSigned16();
            // An FR item only marks the verdict; its number is not kept.
            if (!Failed()) r.Hdr.Verdict = kErrRadical;
        } else if (c == '#') {
            // The position of the key letter in this string is the range index: A is 0, C 1, R 2,
            // '+' 3, '-' 4, '=' 5, U 6.
            const char* keys = "ACR+-=U";
            // The '\0' guard keeps strchr from matching the key string's terminator.
            const char* k = (n != '\0' && n != kEndMarker) ? std::strchr(keys, n) : nullptr;
            if (!k) {
                Fault(kErrRosdalStructureAttribute);
                return;
            }
            r.Pos += 2;
            ReadQueryRange(static_cast<int>(k - keys));
        } else if (c == '/') {
            // Each option item has three characters: '/', the option letter and its value.
            char v = Peek(2);
            if (n == 'B' || n == 'F' || n == 'R') {
                if (v != '+' && v != '-') {
                    Fault(kErrRosdalStructureAttribute);
                    return;
                }
                std::uint8_t on = v == '+' ? 1 : 0;
                (n == 'B' ? r.Hdr.OptionB : n == 'F' ? r.Hdr.OptionF : r.Hdr.OptionR) = on;
            } else if (n == 'S' || n == 'T') {
                if (v < '0' || v > '2') {
                    Fault(kErrRosdalStructureAttribute);
                    return;
                }
                (n == 'S' ? r.Hdr.OptionS : r.Hdr.OptionT) = static_cast<std::uint8_t>(v - '0');
            } else if (n != 'G') {
                Fault(kErrRosdalStructureAttribute);
                return;
            }
            // All three characters of the option item are consumed here, for every option letter.
            r.Pos += 3;
        } else if ((c == 'C' && n == 'O') || (c == 'N' && n == 'A') || (c == 'S' && n == 'F')) {
            r.Pos += 2;
            // CO, NA and SF take at most one quote pair, which is skipped.
            if (Cur() == '"' && Peek(1) == '"') r.Pos += 2;
        } else if (c == 'H' && n == 'A') {
            r.Pos += 2;
            ReadRosdalNumber16();
        } else if (c == 'S' && n == 'T') {
            r.Pos += 2;
            ReadStAttribute();
        } else if (c == 'U' && (n == 'C' || n == 'R')) {
            r.Pos += 2;
            // UC and UR numbers are read only to move past them.
            ReadRosdalSigned16();
        } else {
            Fault(kErrRosdalStructureAttribute);
            return;
        }
        if (Failed()) return;
    }
}

// A chain may open with a list holding only ST items and commas; anything else fails the parse.
void ReadChainAttributes() {
    RosdalParse& r = R();
    ++r.Pos;
    for (;;) {
        if (Cur() == ')') {
            ++r.Pos;
            return;
        }
        if (Cur() == ',') {
            ++r.Pos;
        } else if (Cur() == 'S' && Peek(1) == 'T') {
            r.Pos += 2;
            ReadStAttribute();
            if (Failed()) return;
        } else {
            Fault(kErrRosdalChainAttribute);
            return;
        }
    }
}

// Reads a bond symbol into type1 (and type2 for a range); range tells
// whether a second symbol followed.
void ReadBondSymbol(std::uint16_t& type1, std::uint16_t& type2, bool& range) {
    RosdalParse& r = R();
    // Cleared first so the caller sees a range only when a second bond symbol follows.
    range = false;
    char c = Cur();
    int v = BondSymbolValue(c);
    // '!' and '?' set the query verdict even though the symbol is still accepted.
    if (c == '!' || c == '?') r.Hdr.Verdict = kErrQueryFeature;
    if (v < 0) {
        Fault(kErrRosdalBondMissing);
        return;
    }
    // '!' replaces type1 entirely with the removal value, while other symbols are ORed in, so bits
    // the caller already set survive.
    type1 = (c == '!') ? kNoBond : static_cast<std::uint16_t>(type1 | v);
    ++r.Pos;
    std::uint16_t mark = 0;
    // A ':' straight after the first symbol marks type1 and is remembered so type2 inherits it.
    if (Cur() == ':') {
        type1 |= kColonMark;
        mark = kColonMark;
        ++r.Pos;
    }
    char c2 = Cur();
    int v2 = BondSymbolValue(c2);
    // A single symbol: type2 is left untouched and range stays false.
    if (v2 < 0) return;
    // A range whose second symbol asks for any order or a removal is as much
    // a query feature as a first one.
    if (c2 == '!' || c2 == '?') r.Hdr.Verdict = kErrQueryFeature;
    range = true;
    ++r.Pos;
    if (c2 == '!') {
        // A removal as the second symbol turns the whole range into removals.
        type1 = type2 = kNoBond;
    } else {
        // Example: "-:=" gives type1 single|colon and type2 double|colon; "-=" gives single and
        // double with no colon.
        type2 = static_cast<std::uint16_t>(mark | v2);
    }
    // A ':' after the second symbol marks both ends of the range.
    if (Cur() == ':') {
        type1 |= kColonMark;
        type2 |= kColonMark;
        ++r.Pos;
    }
}

void ReadBondAttributes(std::uint16_t& type) {
    RosdalParse& r = R();
    ++r.Pos;
    for (;;) {
        char c = Cur();
        if (c == ')') {
            ++r.Pos;
            // A bond symbol inside the list is ORed into the first one, so "-(=)" ends as exactly
            // single|double and is refused; the comparison is on the whole value, so any mark bit
            // set in the same list makes it differ.
            if (type == (kSingle | kDouble) || type == (kSingle | kTriple)) Fault(kErrRosdalBondAttribute);
            return;
        }
        if (c == ',') {
            ++r.Pos;
            continue;
        }
        if (c == 'A' || c == 'B' || c == 'U') {
            // A, B and U each add their mark with an optional '+' or '-' direction.
            type |= c == 'A' ? kAMark : c == 'B' ? kBMark : kUMark;
            ++r.Pos;
            if (Cur() == '+') {
                type |= kPlusDir;
                ++r.Pos;
            } else if (Cur() == '-') {
                type |= kMinusDir;
                ++r.Pos;
            }
        } else if (c == 'C' || c == 'R') {
            ++r.Pos;
            type |= c == 'C' ? kChainBond : kRingBond;
            // "CR" or "RC" sets both the chain and ring bits.
            if (Cur() == (c == 'C' ? 'R' : 'C')) {
                type |= kChainBond | kRingBond;
                ++r.Pos;
            }
        } else if (c == 'S') {
            ++r.Pos;
            // Earlier S bits are cleared so only the last S item in the list counts.
            type &= static_cast<std::uint16_t>(~kSBits);
            if (Cur() == '+') {
                type |= kSMark | kSPlus;
                ++r.Pos;
            } else if (Cur() == '-') {
                type |= kSMark | kSMinus;
                ++r.Pos;
            } else {
                type |= kSMark;
            }
        } else if (c == '-' || c == '=' || c == '#' || c == '?') {
            std::uint16_t second = 0;
            bool range = false;
            // A second symbol here is ORed into type; a range is not allowed inside the list.
            ReadBondSymbol(type, second, range);
            if (Failed()) return;
            if (range) {
                Fault(kErrRosdalBondAttribute);
                return;
            }
        } else {
            Fault(kErrRosdalBondAttribute);
            return;
        }
    }
}

void AddBond(int a, int b, std::uint16_t type) {
    RosdalParse& r = R();
    // Checked before the write, so the bond table holds at most kMaxBonds entries.
    if (r.BondCount >= kMaxBonds) {
        Fault(kErrRosdalTooManyBonds);
        return;
    }
    r.Bonds[r.BondCount++] = BondEntry{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), type};
    // A removal bond is stored but adds no degree and no reservation.
    if (type == kNoBond) return;
    ++r.Degree[a];
    ++r.Degree[b];
    // Under option S, each S+ or S- bond reserves two atom numbers, added to Highest later by
    // GrowByReservations.
    if (r.Hdr.OptionS && (type & (kSPlus | kSMinus))) Reserve(2);
}

// Reads an optional "<low,high>" element range after an any-atom symbol and packs it into one code
// as low * 256 + high.
void ReadElementRange(int atom, bool withHydrogen) {
    RosdalParse& r = R();
    if (Cur() != '<') return;
    ++r.Pos;
    // Defaults 2 and 104: "<,>" packs to 2 * 256 + 104 = 616.
    std::int32_t low = 2, high = 104;
    if (!ReadRangeBounds(low, high, ReadRosdalNumber16)) return;
    std::uint8_t kind = withHydrogen ? kKindRangeH : kKindRange;
    // A low bound of 1 is raised to 2 and switches to the hydrogen-including kind: "<1,8>" gives
    // 520 with kKindRangeH.
    if (low == 1) {
        low = 2;
        kind = kKindRangeH;
    }
    r.AtomKind[atom] = kind;
    r.AtomCode[atom] = static_cast<std::uint16_t>(low * 256 + high);
}

// The code of a two-letter symbol, written in upper case; 0 when it is
// none.
std::uint16_t LookupTwoLetterSymbol(char a, char b) {
    // Starts at 2, so the one-letter symbol of element 1 is never matched here.
    for (int z = 2; z <= common::elements::kLastWithSymbol; ++z) {
        const char* s = common::elements::Symbol(z);
        // s[1] excludes one-letter symbols; the lower-case second letter is raised to upper case
        // to compare with the notation.
        if (s[1] && s[0] == a && s[1] - 'a' + 'A' == b) return static_cast<std::uint16_t>(z);
    }
    for (const NamedCode& n : kTwoLetterSpecials)
        if (n.symbol[0] == a && n.symbol[1] == b) return n.code;
    return 0;
}

// Reads a group number from the parse position for an "A" or "G" symbol and
// returns its code (1024 + n for "A", 768 + n for "G").
std::uint16_t ReadGroupNumberCode(char letter) {
    std::int32_t n = ReadRosdalNumber16();
    if (Failed()) return 0;
    // Example: "A5" gives 1029 and "G12" gives 780; a number at or above kGroupNumbers is refused.
    if (n > kGroupNumbers - 1) {
        Fault(kErrRosdalGroupNumber);
        return 0;
    }
    return static_cast<std::uint16_t>((letter == 'A' ? 1024 : 768) + n);
}

void ReadAtomSymbol(int atom) {
    RosdalParse& r = R();
    // Each '~' toggles negation, so "~~C" leaves the atom not negated.
    while (Cur() == '~') {
        r.Negated[atom] ^= 1;
        ++r.Pos;
    }
    char s0 = Cur();
    if (!IsLetter(s0)) {
        Fault(kErrRosdalAtomSymbol);
        return;
    }
    char s1 = Peek(1), s2 = Peek(2);
    int len = 1;
    // Symbol length is 1 to 3 characters: letters or digits extend it, and "G*" or "GH*" take the
    // '*' as part of the symbol.
    if (IsLetter(s1) || IsDigit(s1) || (s0 == 'G' && s1 == '*')) {
        len = 2;
        if (IsLetter(s2) || IsDigit(s2) || (s0 == 'G' && s1 == 'H' && s2 == '*')) len = 3;
    }
    std::uint16_t code = 0;
    std::uint16_t mass = 0;
    if (len == 1) {
        switch (s0) {
            case 'A': code = kCodeAnyAtom; break;
            case 'B': code = 5; break;
            case 'C': code = 6; break;
            case 'F': code = 9; break;
            case 'I': case 'J': code = 53; break;
            case 'K': code = 19; break;
            case 'N': code = 7; break;
            case 'O': code = 8; break;
            case 'P': code = 15; break;
            case 'S': code = 16; break;
            case 'U': code = 92; break;
            case 'V': code = 23; break;
            case 'W': code = 74; break;
            case 'Y': code = 39; break;
            // H takes a separate hydrogen code only when Mode is nonzero.
            case 'H': code = r.Mode ? kCodeHydrogenAtom : 1; break;
            // D and T are hydrogen with mass 2 and 3.
            case 'D': code = 1; mass = 2; break;
            case 'T': code = 1; mass = 3; break;
            case 'G': code = 540; break;
            case 'M': code = 258; break;
            case 'Q': code = 260; break;
            case 'X': code = 256; break;
            default: Fault(kErrRosdalAtomSymbol); return;
        }
        ++r.Pos;
    } else if ((s0 == 'A' || s0 == 'G') && IsDigit(s1) && (len == 2 || IsDigit(s2))) {
        // Steps over the letter only; ReadGroupNumberCode reads the digits.
        ++r.Pos;
        code = ReadGroupNumberCode(s0);
        if (Failed()) return;
    } else if (len == 2) {
        code = LookupTwoLetterSymbol(s0, s1);
        if (code == 0) {
            Fault(kErrRosdalAtomSymbol);
            return;
        }
        r.Pos += 2;
    } else {
        for (const NamedCode& n : kThreeLetterCodes)
            if (n.symbol[0] == s0 && n.symbol[1] == s1 && n.symbol[2] == s2) code = n.code;
        if (code == 0) {
            Fault(kErrRosdalAtomSymbol);
            return;
        }
        // Counted so GrowByReservations can add one atom number per "AOX" atom.
        if (code == kCodeAox) ++r.AoxCount;
        r.Pos += 3;
    }

    std::uint8_t kind = kKindElement;
    // The high byte selects the kind: below 256 element, 256 to 511 pseudo, 512 to 767 generic,
    // and 768 up (the G and A group codes) group reference.
    switch (code / 256) {
        case 0: kind = kKindElement; break;
        case 1: kind = kKindPseudo; break;
        case 2: kind = kKindGeneric; break;
        default: kind = kKindGroupRef; break;
    }
    // Codes 540 through 543 are accepted only while the main body is being read.
    if (!r.InMain && code >= 540 && code <= 543) {
        Fault(kErrRosdalGenericOutsideMain);
        return;
    }
    // Group numbers are mapped to dense indices from 1 in first-use order; the code stored for the
    // atom is that index, not the written number.
    if (kind == kKindGroupRef) {
        bool isA = code >= 1024;
        int number = code % 256;
        int index = r.GroupMap[number];
        if (index == 0) {
            if (r.GroupCount >= kMaxGroups) {
                Fault(kErrRosdalTooManyGroups);
                return;
            }
            index = ++r.GroupCount;
            r.GroupMap[number] = static_cast<std::uint8_t>(index);
            r.AGroup[index] = isA;
        }
        // A group first used with "A" cannot later be used with "G", and the reverse.
        if (isA != r.AGroup[index]) {
            Fault(kErrRosdalGroupNumberClash);
            return;
        }
        code = static_cast<std::uint16_t>(index);
    }
    r.AtomKind[atom] = kind;
    r.AtomCode[atom] = code;
    if (mass) r.Mass[atom] = mass;
    // Only the two any-atom codes may carry an element range.
    if (code == kCodeAnyAtom || code == kCodeAnyAtomH) ReadElementRange(atom, code == kCodeAnyAtomH);
}

void ReadAtomAttributes(int atom) {
    RosdalParse& r = R();
    ++r.Pos;
    for (;;) {
        char c = Cur();
        // The sign is left under the position so ReadRosdalSigned16 reads it with the number.
        if (c == '+' || c == '-') {
            std::int32_t v = ReadRosdalSigned16();
            if (Failed()) return;
            r.Charge[atom] = static_cast<std::int16_t>(v);
        } else if (c == 'A' || c == 'P') {
            ++r.Pos;
            // A and P values are read only to move past them.
            ReadRosdalNumber16();
        } else if (c == 'C' || c == 'R') {
            char other = c == 'C' ? 'R' : 'C';
            ++r.Pos;
            std::uint8_t mark = c == 'C' ? kMarkChain : kMarkRing;
            // "CR" or "C,R" means both, which clears the ring/chain mark to 0.
            if (Cur() == other) {
                mark = 0;
                ++r.Pos;
            } else if (Cur() == ',' && Peek(1) == other) {
                mark = 0;
                r.Pos += 2;
            }
            // Replaces only the ring/chain bits, keeping any F mark.
            r.RingChain[atom] = static_cast<std::uint8_t>((r.RingChain[atom] & ~kRingChainBits) | mark);
        } else if (c == 'F') {
            ++r.Pos;
            std::uint8_t mark = kMarkF;
            // "F0" consumes the '0' and keeps the plain F mark.
            if (Cur() == '0') {
                ++r.Pos;
            } else if (Cur() == '+') {
                mark = kMarkFPlus;
                ++r.Pos;
            } else if (Cur() == '-') {
                mark = kMarkFMinus;
                ++r.Pos;
            }
            // Keeps the ring/chain bits and replaces any earlier F mark.
            r.RingChain[atom] = static_cast<std::uint8_t>((r.RingChain[atom] & kRingChainBits) | mark);
        } else if (c == 'U' || c == 'V' || c == 'W') {
            ++r.Pos;
            std::int32_t v = ReadRosdalNumber16();
            if (Failed()) return;
            if (c == 'U') r.Unpaired[atom] = static_cast<std::int16_t>(v);
            else if (c == 'V') r.Valence[atom] = static_cast<std::int16_t>(v);
            else r.Mass[atom] = static_cast<std::uint16_t>(v);
        } else if (c == 'X' || c == 'Y' || c == 'Z') {
            ++r.Pos;
            std::int32_t v = ReadRosdalSigned32();
            if (Failed()) return;
            (c == 'X' ? r.X : c == 'Y' ? r.Y : r.Z)[atom] = v;
        } else {
            Fault(kErrRosdalAtomMark);
            return;
        }
        if (Failed()) return;
        if (Cur() == ',') {
            ++r.Pos;
            continue;
        }
        if (Cur() == ')') {
            ++r.Pos;
            // The closing ')' of the list may not be the last character before End.
            if (r.Pos >= r.End) Fault(kErrRosdalAtomMark);
            return;
        }
        Fault(kErrRosdalAtomMark);
        return;
    }
}

// Reads an atom number and the symbols and marks after it; returns the atom
// number (offset by the current record).
int ReadAtomReference() {
    RosdalParse& r = R();
    std::int32_t written = ReadRosdalNumber16();
    if (Failed()) return 0;
    // Atom 0 would index the unused row 0 of every table and never gets a
    // neighbour list.
    if (written == 0) {
        Fault(kErrRosdalAtomZero);
        return 0;
    }
    // Section atoms are shifted by Offset: with Offset 10, a written "1" is atom 11.
    int atom = written + r.Offset;
    // Atom numbers must stay below kMaxAtomNumber, which leaves room in the 8-bit atom fields of
    // BondEntry.
    if (atom >= kMaxAtomNumber) {
        Fault(kErrRosdalAtomNumber);
        return 0;
    }
    if (atom > r.Highest) r.Highest = atom;
    // Read before the marking below so a later "&" can tell a repeated reference from the first
    // one.
    bool seenBefore = r.Seen[atom];
    if (!seenBefore) {
        r.Seen[atom] = true;
        ++r.AtomsSeen;
    }
    for (;;) {
        char c = Cur();
        // The atom ends at the end marker or at a bond or separator character, leaving that
        // character for the caller.
        if (c == kEndMarker || IsAtomTerminator(c)) return atom;
        if (c == '~' || IsLetter(c)) {
            ReadAtomSymbol(atom);
        } else if (c == '&') {
            ++r.Pos;
            // A bare "&" means 1; values up to 14 are accepted, each setting bit k of the list
            // bits.
            std::int32_t k = 1;
            if (IsDigit(Cur())) {
                k = ReadRosdalNumber16();
                if (Failed()) return atom;
            }
            if (k > 14) {
                Fault(kErrRosdalAtomMark);
                return atom;
            }
            // On an atom already seen before this reference, the "&" clears its earlier list
            // before setting the new bit.
            if (seenBefore) {
                r.ListBits[atom] = 0;
                r.ListCount[atom] = 0;
            }
            r.ListBits[atom] = static_cast<std::uint16_t>(r.ListBits[atom] | (1u << k));
            // Saturates instead of wrapping to zero.
            if (r.ListCount[atom] < std::numeric_limits<std::uint16_t>::max()) ++r.ListCount[atom];
        } else if (c == '*') {
            ++r.Pos;
            std::int32_t v = 20;
            if (IsDigit(Cur())) {
                v = ReadRosdalNumber16();
                if (Failed()) return atom;
            }
            // Example: "*300" stores 44, and a bare "*" stores 20.
            r.StarMark[atom] = static_cast<std::uint8_t>(v);  // the low byte of the value
        } else if (c == '(') {
            ReadAtomAttributes(atom);
        } else if (c == ')') {
            // A ')' here is the closing parenthesis of a section and is only stepped over.
            ++r.Pos;
        } else if (c == '"') {
            SkipQuotePair();
        } else {
            Fault(kErrRosdalAtomMark);
        }
        if (Failed()) return atom;
    }
}

// Joins the atoms from a to b (a range written as a-=b) with alternating
// bond types, starting at the atom written first.
void AddRangeBonds(int a, int b, std::uint16_t type1, std::uint16_t type2) {
    RosdalParse& r = R();
    // The atoms strictly between the two ends are marked seen, since they are never written.
    int lo = a < b ? a : b, hi = a < b ? b : a;
    for (int i = lo + 1; i < hi; ++i) {
        if (!r.Seen[i]) {
            r.Seen[i] = true;
            ++r.AtomsSeen;
        }
    }
    for (int k = lo; k < hi; ++k) {
        // Counts steps from the atom written first; example a=6, b=3: bond 5-6 gets type1, 4-5
        // type2, 3-4 type1.
        int fromFirst = a < b ? k - lo : hi - (k + 1);
        AddBond(k, k + 1, fromFirst % 2 == 0 ? type1 : type2);
        if (Failed()) return;
    }
}

void ParseChain() {
    RosdalParse& r = R();
    // A ';' where a chain should start is reported with its own code so ParseMainBody can skip it.
    if (Cur() == ';') {
        Fault(kErrRosdalSemicolonInSection);
        return;
    }
    if (Cur() == '(') {
        ReadChainAttributes();
        if (Failed()) return;
    }
    if (!IsDigit(Cur())) {
        Fault(kErrRosdalChainStart);
        return;
    }
    int current = ReadAtomReference();
    if (Failed()) return;
    // Under option S, the first atom of a chain reserves a number only when it has both an F+ or
    // F- mark and a star mark, while every later atom needs only the F mark.
    if (r.Hdr.OptionS && HasFPlusOrMinus(current) && r.StarMark[current]) Reserve(1);
    while (!IsSeparator(Cur()) && Cur() != '.') {
        std::uint16_t type1 = 0, type2 = 0;
        bool range = false;
        ReadBondSymbol(type1, type2, range);
        if (Failed()) return;
        if (Cur() == '(') {
            // Removal bonds take no attribute list.
            if (type1 == kNoBond) {
                Fault(kErrRosdalOpenAfterRemoval);
                return;
            }
            ReadBondAttributes(type1);
            if (Failed()) return;
        }
        if (!IsDigit(Cur())) {
            Fault(kErrRosdalBondWithoutAtom);
            return;
        }
        int next = ReadAtomReference();
        if (Failed()) return;
        if (r.Hdr.OptionS && HasFPlusOrMinus(next)) Reserve(1);
        if (next == current) {
            Fault(kErrRosdalSelfBond);
            return;
        }
        // A range bond fills every atom between current and next, not just the two ends.
        if (range) AddRangeBonds(current, next, type1, type2);
        else AddBond(current, next, type1);
        if (Failed()) return;
        current = next;
    }
    // A ',' before another chain is consumed here so it does not count as a new part; before a
    // section letter it is left for ReadSeparator.
    if (Cur() == ',' && !IsSectionStart(Peek(1))) ++r.Pos;
}

// The component attribute list after ";": only its "FC" items are read.
void ReadComponentAttributes() {
    RosdalParse& r = R();
    ++r.Pos;
    while (Cur() != ')') {
        if (Cur() == kEndMarker) {
            Fault(kErrRosdalOpenList);
            return;
        }
        // Once a negative FC has been stored, later FC items are skipped as plain characters.
        if (Cur() == 'F' && Peek(1) == 'C' && St().RosdalCNumber >= 0) {
            r.Pos += 2;
            std::int32_t v = ReadRosdalSigned16();
            if (Failed()) return;
            if (v < 0) St().RosdalCNumber = v;
            else r.Hdr.Verdict = kErrChargesTooComplex;
            continue;
        }
        ++r.Pos;
    }
    ++r.Pos;
}

// After a chain: the separator, the part count and, in the main structure,
// a component attribute list.
void ReadSeparator(bool componentLists) {
    RosdalParse& r = R();
    char sep = Cur();
    if (!IsSeparator(sep)) return;
    ++r.Pos;
    // A separator before a section letter ends the body and does not add a part.
    if (IsSectionStart(Cur())) return;
    ++r.Parts;
    // Only a ';' in the main body may carry a component list.
    if (componentLists && sep == ';' && Cur() == '(') ReadComponentAttributes();
}

// For every seen atom from first to last that refers to a group, raises the
// group's MaxAttach to the atom's bonds plus (withMarks) its "&" marks.
void RaiseMaxAttach(int first, int last, bool withMarks) {
    RosdalParse& r = R();
    for (int i = first; i <= last && i <= kMaxAtomNumber; ++i) {
        if (!r.Seen[i] || r.AtomKind[i] != kKindGroupRef) continue;
        int g = r.AtomCode[i];
        // Group indices outside 1 to kRecords-1 are skipped, so only valid records are written.
        if (g < 1 || g >= kRecords) continue;
        int attach = r.Degree[i] + (withMarks ? r.ListCount[i] : 0);
        if (attach > r.Records[g].MaxAttach) r.Records[g].MaxAttach = static_cast<std::int16_t>(attach);
    }
}

void ParseMainBody() {
    RosdalParse& r = R();
    r.Offset = 0;
    r.FirstAtom = 1;
    r.Highest = 0;
    r.Parts = 1;
    r.InMain = true;
    while (Cur() != '.' && !IsSectionStart(Cur())) {
        ParseChain();
        // Stray semicolons in the main body are stepped over and the error cleared; elsewhere the
        // same code stops the parse.
        if (r.Error == kErrRosdalSemicolonInSection) {
            ++r.Pos;
            r.Error = 0;
            continue;
        }
        if (Failed()) break;
        ReadSeparator(true);
        if (Failed()) break;
    }
    // Cleared even on failure, since ReadAtomSymbol tests it for the 540 to 543 codes.
    r.InMain = false;
    if (Failed()) return;
    // Record 0 holds the main structure; group sections use records 1 and up.
    StructureRecord& main = r.Records[0];
    main.AtomTotal = static_cast<std::int16_t>(r.AtomsSeen);
    main.ComponentCount = static_cast<std::int16_t>(r.Parts);
    main.FirstAtom = 1;
    main.LastAtom = static_cast<std::int16_t>(r.Highest);
    GrowByReservations();
    if (Failed()) return;
    // Main body atoms count only their bonds, not "&" marks, toward a group's MaxAttach.
    RaiseMaxAttach(1, main.LastAtom, false);
}

// True for a carbon atom with no bonds and every mark, count and attribute at its empty value.
bool IsPlainAtom(const RosdalParse& r, int i) {
    return r.AtomKind[i] == kKindElement && r.AtomCode[i] == element::kCarbon && !r.Negated[i] && r.Mass[i] == 0 &&
           r.RingChain[i] == 0 && r.StarMark[i] == 0 && r.Degree[i] == 0 && r.ListCount[i] == 0 &&
           r.ListBits[i] == 0 && r.HCount[i] == kNone && r.DCount[i] == kNone && r.TCount[i] == kNone &&
           r.Valence[i] == kNone && r.Unpaired[i] == kNone && r.Charge[i] == kNone;
}

void ParseSection() {
    RosdalParse& r = R();
    // The section header: letter, group number, "=", repeat count, "(".
    r.Offset = r.Highest;
    r.Parts = 1;
    ++r.Pos;
    std::int32_t number = ReadRosdalNumber16();
    if (Failed()) return;
    if (number > kGroupNumbers - 1) {
        Fault(kErrRosdalGroupNumber);
        return;
    }
    int index = r.GroupMap[number];
    if (index == 0) {
        Fault(kErrRosdalUnusedGroup);
        return;
    }
    r.CurrentGroup = index;
    bool listed = false;
    // Records each group once, in the order its sections first appear.
    for (int k = 0; k < r.RecordOrderCount; ++k) listed = listed || r.RecordOrder[k] == index;
    if (!listed && r.RecordOrderCount < kRecords) r.RecordOrder[r.RecordOrderCount++] = static_cast<std::uint8_t>(index);
    StructureRecord& rec = r.Records[index];
    // Atoms from an earlier section for the same group are marked unseen again.
    if (rec.AtomTotal > 0)
        for (int i = rec.FirstAtom; i <= rec.LastAtom; ++i)
            if (i >= 1 && i <= kMaxAtomNumber) r.Seen[i] = false;
    if (Cur() != '=') {
        Fault(kErrRosdalSectionNoEquals);
        return;
    }
    ++r.Pos;
    std::int32_t repeat = 0;
    bool hasRepeat = false;
    if (IsDigit(Cur())) {
        repeat = ReadRosdalNumber16();
        if (Failed()) return;
        // A repeat count of 0 is read but not flagged as a repeat.
        hasRepeat = repeat >= 1;
        if (Cur() != '*') {
            Fault(kErrRosdalRepeatNoStar);
            return;
        }
        ++r.Pos;
    }
    if (Cur() != '(') {
        Fault(kErrRosdalSectionNoParen);
        return;
    }
    ++r.Pos;

    // "(*)" declares an empty group, marked by AtomTotal -1; it cannot carry a repeat count.
    if (Cur() == '*') {
        if (hasRepeat) {
            Fault(kErrRosdalEmptyRepeatedGroup);
            return;
        }
        ++r.Pos;
        if (Cur() != ')') {
            Fault(kErrRosdalOpenEmptyGroup);
            return;
        }
        ++r.Pos;
        // Steps over the separator after "(*)" unless the notation ends there.
        if (Cur() != '.' && Cur() != kEndMarker) ++r.Pos;
        rec.AtomTotal = -1;
        return;
    }

    int seenAtStart = r.AtomsSeen;
    while (Cur() != '.' && !IsSectionStart(Cur())) {
        ParseChain();
        if (Failed()) return;
        ReadSeparator(false);
        if (Failed()) return;
    }
    // Steps back one character: after ')' the position returns to the '.' or letter, and after a
    // separator it steps forward again, so "),A" and ")." both end on the next '.' or section
    // letter.
    --r.Pos;
    if (Cur() == ')') ++r.Pos;
    if (Cur() != '.') ++r.Pos;
    // Otherwise the position is left where it is and the record is not filled.
    if (Cur() != '.' && !IsSectionStart(Cur())) return;

    int first = r.Offset + 1, last = r.Highest;
    // Counts only atoms first seen within this section.
    rec.AtomTotal = static_cast<std::int16_t>(r.AtomsSeen - seenAtStart);
    rec.FirstAtom = static_cast<std::int16_t>(first);
    rec.LastAtom = static_cast<std::int16_t>(last);
    rec.ComponentCount = static_cast<std::int16_t>(r.Parts);
    rec.RepeatCount = static_cast<std::int16_t>(repeat);
    rec.RepeatFlag = hasRepeat ? 1 : 0;
    int plain = 0;
    for (int i = first; i <= last; ++i)
        if (r.Seen[i] && IsPlainAtom(r, i)) ++plain;
    rec.PlainAtoms = static_cast<std::int16_t>(plain);
    // Atoms without bonds get list marks 1 to MaxAttach, capped at 14: MaxAttach 3 sets bits 1, 2
    // and 3 and ListCount 3.
    for (int i = first; i <= last; ++i) {
        if (!r.Seen[i] || r.Degree[i] != 0) continue;
        int marks = rec.MaxAttach;
        r.ListCount[i] = static_cast<std::uint16_t>(marks);
        for (int k = 1; k <= marks && k <= 14; ++k) r.ListBits[i] = static_cast<std::uint16_t>(r.ListBits[i] | (1u << k));
    }
    // Runs after the unbonded atoms got their marks, so those marks count toward MaxAttach.
    RaiseMaxAttach(first, last, true);
    GrowByReservations();
}

}  // namespace

void ParseRosdal(int mode) {
    RosdalParse& r = Rp();
    InitRosdalTables();
    r.Mode = mode;
    PreprocessRosdal();
    if (Failed()) return;
    r.Pos = 0;
    // A notation starting with '.' or the end marker has nothing to parse.
    if (Cur() == '.' || Cur() == kEndMarker) {
        Fault(kErrRosdalEmptyNotation);
        return;
    }
    if (Cur() == '(') {
        ReadStructureAttributes();
        if (Failed()) return;
    }
    ParseMainBody();
    if (Failed()) return;
    // After the main body only group sections may follow until the closing '.'.
    while (Cur() != '.') {
        if (!IsSectionStart(Cur())) {
            Fault(kErrRosdalTrailingText);
            return;
        }
        ParseSection();
        if (Failed()) return;
    }
    // Option B adds the colon mark to every bond, including removals.
    if (r.Hdr.OptionB)
        for (int k = 0; k < r.BondCount; ++k) r.Bonds[k].Type |= kColonMark;
    if (r.Hdr.OptionR) {
        for (int i = 1; i <= r.Highest; ++i) {
            if (!r.Seen[i]) continue;
            // Option R maps code 542 to 540 and 543 to 541 on every seen atom.
            if (r.AtomCode[i] == 542) r.AtomCode[i] = 540;
            else if (r.AtomCode[i] == 543) r.AtomCode[i] = 541;
        }
    }
    BuildNeighbourSlots();
    if (Failed()) return;
    // When RecountComponents returns false, the neighbour slots are built a second time before
    // finalizing.
    if (!RecountComponents()) {
        BuildNeighbourSlots();
        if (Failed()) return;
    }
    FinalizeSlots();
    if (Failed()) return;
    FoldHydrogens();
    if (Failed()) return;
    CompactAtoms();
}

}  // namespace lexorin::rosdal
