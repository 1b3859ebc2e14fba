// The single-byte marker codes of working names.
//
// Name fragments, working names and ring names are Latin-1 byte strings in
// which single bytes stand for what plain text cannot hold or what must not
// take part in sorting: italic locant symbols, locant letters and primes,
// superscripts, Greek letters, stereo placeholders, parentheses that are never
// re-nested, multiplier slots and flag bytes.  FinishName resolves them; only
// the presentation markup ('#'...'!' italics, '%'...'&' superscripts, "$a",
// "$b", "$l" Greek letters) stays in a returned name.
//
// Several bytes have two meanings by context ('#' separator / italic opener,
// '!' class separator / italic closer, '%' separator / superscript opener,
// '?' amide class / placeholder N, 0x40 oxime class / italic C, 0xE2 azoxy
// NNO / lambda mark of an assembly component, 0xFC compound flag / paired
// closer inside the bracket pass, 0x09 to 0x14 acyl markers of a suffix form /
// fixed closer, no-letter and letter codes a to f); the names below say which
// meaning is meant.
#pragma once

#include <string>
#include <string_view>

#include "lexorin/model/pstring.h"

namespace lexorin::marker {

// Fragment separators of group names: suffix form, separator, prefix form.
constexpr byte kSepSuffix = '%';       // ordinary group ("ol%hydroxy")
constexpr byte kSepClassWord = '!';    // hydride or functional-class word ("amine!amino")
constexpr byte kSepHash = '#';         // like '%'; also ends the class word after an acyl marker
constexpr byte kSepAmide = '?';        // amide class
constexpr byte kSepHydrazide = ':';    // hydrazide class
constexpr byte kSepOxime = 0x40;       // oxime class

// Presentation markup (left in returned names).
constexpr byte kItalicOpen = '#';
constexpr byte kItalicClose = '!';
constexpr byte kSuperOpen = '%';
constexpr byte kSuperClose = '&';
constexpr byte kGreek = '$';

// Parentheses that stay '(' and ')' at any depth.
constexpr byte kFixedOpen1 = 0x05, kFixedClose1 = 0x06;
constexpr byte kFixedOpen2 = 0x08, kFixedClose2 = 0x09;
constexpr byte kFixedOpen3 = 0xC8, kFixedClose3 = 0xC9;

// Locant letters and primes.
constexpr byte kNoLetter = 0x0E;
constexpr byte kLetterA = 0x0F;        // 0x0F..0x18 are the letters a..j
constexpr byte kLetterJ = 0x18;
// 0x19 would be the letter k, but no locant letter is coded as k: the ring
// namers write it as the prime of a substitute locant (PrimeMark), so it is
// resolved as a prime "'" (a "k" there would be a wrong locant).
constexpr byte kPrimeMark = 0x19;
constexpr byte kPrime = 0x1A;
// The letter of a stored numbering entry whose locant is primed, before
// LocantLetterCode codes it as kPrime.
constexpr byte kNumberingPrime = '"';
constexpr byte kPrimedA = 0x1B;        // 0x1B..0x1E: "'a".."'d"
constexpr byte kPrimedB = 0x1C;
constexpr byte kPrimedC = 0x1D;
constexpr byte kPrimedD = 0x1E;
constexpr byte kSuperCodeOpen = 0x1F;
constexpr byte kSuperCodeClose = 0x22;

// Italic element locants.
constexpr byte kItalicN = '/';
constexpr byte kItalicN2 = '>';
constexpr byte kPlaceholderN = '?';
constexpr byte kItalicH = '*';
constexpr byte kItalicH2 = '~';
constexpr byte kItalicO = '=';
constexpr byte kItalicC = 0x40;
constexpr byte kItalicS = '^';
constexpr byte kItalicP = 0xB4;
constexpr byte kItalicOO = 0xB1;
constexpr byte kItalicSe = 0xB2;
constexpr byte kItalicTe = 0xB3;
constexpr byte kAzoxyNNO = 0xE2;
constexpr byte kAzoxyONN = 0xE3;
constexpr byte kSilicon = '`';         // plain Si locant

// Greek letters.
constexpr byte kLambda = 0xE0;
constexpr byte kBeta = 0xE1;

// The first byte of the sort words 0xE4 "methane" and 0xE4 "hydroperoxide".
constexpr byte kSortWord = 0xE4;

// Acyl marker bytes: one byte 9 to 20 in the suffix form of a group name, in
// the place of a blank, says that the suffix takes an acyl form; the class
// word of that form follows it up to the next '#'.
constexpr byte kAcylFirst = 0x09;
constexpr byte kAcylOyl = 0x09;
constexpr byte kAcylThioyl = 0x0A;
constexpr byte kAcylSelenoyl = 0x0B;
constexpr byte kAcylTelluroyl = 0x0C;
constexpr byte kAcylImidoyl = 0x14;
constexpr byte kAcylLast = 0x14;

// Protected hyphens.
constexpr byte kProtectedHyphen = '<';
constexpr byte kProtectedHyphen2 = 0xBC;

// Stereo placeholders.
constexpr byte kPlaceholderE = 0xBF;
constexpr byte kPlaceholderZ = 0xC0;
constexpr byte kPlaceholderS = 0xC6;
constexpr byte kPlaceholderR = 0xC7;

// Leading flag bytes and slots (dropped by the final text).
constexpr byte kFlagMultipleBonds = 0xB0;
constexpr byte kFlagFunctionalPrefix = 0xFA;
constexpr byte kFlagRingName = 0xFB;
constexpr byte kFlagCompound = 0xFC;
constexpr byte kSlotCompound = 0xFE;
constexpr byte kSlotSimple = 0xFF;

// Marks of the prefix builders.
constexpr byte kNoLocant = '+';        // the no-locant mark: the item is cited without a locant
constexpr byte kNoLocantDash = 0xFD;   // may follow the no-locant mark '+' in place of its '-'
constexpr byte kUnbondedEntry = 0xEF;  // leads an entry left out of the first numbering selection
// Optional brackets around a substituent with Z/E descriptors: they become
// "(" and ")" only when the descriptor stays in front of the prefix.
constexpr byte kOptionalOpen = 0x92;
constexpr byte kOptionalClose = 0x93;

// Pass-local marks of the bracket pass.
constexpr byte kPairedOpen = '|';
constexpr byte kPairedClose = 0xFC;

// Working marks of ring names: the ene and yne locant groups ("-%1,3%-diene",
// "-!2!-yne"), the slot marks around the stem of a name with replacement
// prefixes ("#oxacyclododec#ane"), and the lead of such a name in a parent.
constexpr byte kEneGroup = '%';
constexpr byte kYneGroup = '!';
constexpr byte kReplacementSlot = '#';
constexpr byte kReplacementLead = '&';

// The imino-oxo prefix written with a capital X ("%imioXo" in a group name,
// "1-imioXo" once it has its locant) is the same C(=NH) group as "imioxo";
// the capital marks it so that the item it is folded into later joins a
// one-carbon parent alone.  The plain text replaces it before it reaches a
// name.
constexpr std::string_view kIminoOxoMarked = "imioXo";
constexpr std::string_view kIminoOxo = "imioxo";

// Texts written in code that hold marker bytes are built from these pieces:
// "%" + kCompoundText + "sulfanyl" is the prefix text "%", the compound
// flag, "sulfanyl"; Text(c) is any one marker as a text.
inline std::string Text(byte c) { return std::string(1, static_cast<char>(c)); }
inline const std::string kCompoundText = Text(kFlagCompound);

// The same texts joined once, when the program is compiled, for the routines
// that compare or assign them on every node: Joined("formimidic acid%",
// kFlagCompound, "formimidoyloxy") holds the bytes of "formimidic acid%" +
// kCompoundText + "formimidoyloxy" without building a string at run time.
// The pieces are string literals and marker bytes.
template <std::size_t N>
struct JoinedText {
    char c[N + 1] = {};
    std::size_t n = 0;
    constexpr std::string_view view() const { return {c, n}; }
    constexpr operator std::string_view() const { return view(); }  // NOLINT: used as a text
};

template <class P>
struct JoinedPiece;
template <std::size_t K>
struct JoinedPiece<char[K]> {
    static constexpr std::size_t kLength = K - 1;
    static constexpr void Put(const char (&piece)[K], char* out, std::size_t& n) {
        for (std::size_t i = 0; i + 1 < K; ++i) out[n++] = piece[i];
    }
};
template <>
struct JoinedPiece<byte> {
    static constexpr std::size_t kLength = 1;
    static constexpr void Put(byte piece, char* out, std::size_t& n) { out[n++] = static_cast<char>(piece); }
};

template <class... P>
consteval JoinedText<(JoinedPiece<P>::kLength + ... + 0)> Joined(const P&... pieces) {
    JoinedText<(JoinedPiece<P>::kLength + ... + 0)> t;
    (JoinedPiece<P>::Put(pieces, t.c, t.n), ...);
    return t;
}

// Ring-name working bytes of the dictionary ring systems.  The last byte of
// a template name asks for its substitute ring systems; the same bytes but
// 0xF8 bracket, in pairs, the section a substitute's name replaces.  0xF8
// also ends the parts of a hydro placeholder (count, hydro locants, 0xF8,
// indicated-hydrogen locants, 0xF8).
constexpr byte kSubstituteHetero = '+';          // a hetero monocycle (its mark too)
constexpr byte kSubstituteHeteroOther = '\\';    // a hetero monocycle of type 10
constexpr byte kSubstituteCarbocycle = '|';      // a carbocyclic monocycle
constexpr byte kSubstituteBicyclo = '$';         // a von Baeyer system
constexpr byte kSubstituteHeteroBicyclo = '_';   // a hetero von Baeyer system
constexpr byte kSubstituteBicycloHetero = '"';   // von Baeyer + hetero monocycle
constexpr byte kSubstituteBicycloCarbocycle = 0xF8;
constexpr byte kSubstituteHeteroBicycloCarbocycle = '^';
constexpr byte kHydroPlaceholderEnd = 0xF8;
// Letters of dictionary numberings as the records keep them.
constexpr byte kDictPrime = '"';
constexpr byte kDictPrimedA = 'A', kDictPrimedD = 'D';

// The italic designators that lead ester-like and class parts: O, S, O-O, Se, Te.
inline bool IsItalicDesignator(byte c) {
    return c == kItalicO || c == kItalicS || c == kItalicOO || c == kItalicSe || c == kItalicTe;
}

// The separators of a group name (suffix form, separator, prefix form).
inline bool IsGroupNameSeparator(byte c) {
    return c == kSepSuffix || c == kSepClassWord || c == kSepHash || c == kSepAmide || c == kSepHydrazide ||
           c == kSepOxime;
}

// The enclosing marks of a working prefix text: plain and fixed
// parentheses, brackets, braces and the optional brackets of a Z/E prefix.
inline bool IsEnclosingOpen(byte c) {
    return c == '(' || c == '[' || c == '{' || c == kFixedOpen1 || c == kFixedOpen2 || c == kFixedOpen3 ||
           c == kOptionalOpen;
}
inline bool IsEnclosingClose(byte c) {
    return c == ')' || c == ']' || c == '}' || c == kFixedClose1 || c == kFixedClose2 || c == kFixedClose3 ||
           c == kOptionalClose;
}

// Bytes that the stems drop: 0x0E, 0xB0 and 0xFA to 0xFF.
inline bool IsDroppedFlag(byte c) { return c == kNoLetter || c == kFlagMultipleBonds || c >= kFlagFunctionalPrefix; }

// A compound-flagged substituent name that opens with its own locants (the
// CAS form of a ring assembly, "2,2'-bipyridinyl-4-yl", or a dictionary ring
// name, "1,3-benzodioxol-5-yl"): after a substituent locant it is enclosed,
// or the two locant runs would read as one ("4-2,2'-bipyridinyl-4-yl").
inline bool OpensWithOwnLocants(std::string_view text) {
    return text.size() >= 2 && static_cast<byte>(text[0]) == kFlagCompound && text[1] >= '0' && text[1] <= '9';
}

// The end of a substitute ring's hydro-prefix text, where the dictionary
// ring's own hydro prefixes are merged in (the hetero-monocycle namer also
// ends its indicated-hydrogen text of a substitute ring with it).
constexpr byte kHydroPlaceholder = 0xF8;

// The marks by name, as the dictionary sources write them inside texts
// ("%{compound}thiocyanato"); the dictionary compiler reads this table.
struct NamedMarker {
    std::string_view name;
    byte value;
};
inline constexpr NamedMarker kNamedMarkers[] = {
    {"compound", kFlagCompound},
    {"functional-prefix", kFlagFunctionalPrefix},
    {"ring-name", kFlagRingName},
    {"multiple-bonds", kFlagMultipleBonds},
    {"slot-compound", kSlotCompound},
    {"slot-simple", kSlotSimple},
    {"fixed-open-1", kFixedOpen1}, {"fixed-close-1", kFixedClose1},
    {"fixed-open-2", kFixedOpen2}, {"fixed-close-2", kFixedClose2},
    {"fixed-open-3", kFixedOpen3}, {"fixed-close-3", kFixedClose3},
    {"no-letter", kNoLetter},
    {"letter-a", kLetterA}, {"letter-j", kLetterJ},
    {"prime-mark", kPrimeMark}, {"prime", kPrime},
    {"primed-a", kPrimedA}, {"primed-d", kPrimedD},
    {"super-code-open", kSuperCodeOpen}, {"super-code-close", kSuperCodeClose},
    {"italic-P", kItalicP}, {"italic-OO", kItalicOO}, {"italic-Se", kItalicSe}, {"italic-Te", kItalicTe},
    {"italic-C", kItalicC},
    {"azoxy-NNO", kAzoxyNNO}, {"azoxy-ONN", kAzoxyONN},
    {"lambda", kLambda}, {"beta", kBeta},
    {"protected-hyphen-2", kProtectedHyphen2},
    {"hydro-placeholder", kHydroPlaceholder},
    {"placeholder-E", kPlaceholderE}, {"placeholder-Z", kPlaceholderZ},
    {"placeholder-S", kPlaceholderS}, {"placeholder-R", kPlaceholderR},
    {"acyl-oyl", kAcylOyl}, {"acyl-thioyl", kAcylThioyl}, {"acyl-selenoyl", kAcylSelenoyl},
    {"acyl-telluroyl", kAcylTelluroyl}, {"acyl-imidoyl", kAcylImidoyl},
};

}  // namespace lexorin::marker

namespace lexorin::marker {

// The letter byte of a stored numbering whose locants are primed ('"'); the
// locant text turns it into kPrime.
constexpr byte kLetterPrimed = 0x22;

// Leads a retained ring name (adamantane) whose substituent form needs no
// enclosing marks of its own; the same byte as kFlagMultipleBonds.
constexpr byte kFlagRetainedName = 0xB0;

}  // namespace lexorin::marker
