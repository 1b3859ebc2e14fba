// The ROSDAL input module: the notation buffer, the parse tables and the
// readers that fill them.
//
// A ROSDAL record is read in three layers: the record text and the lexical
// pass over the notation (rosdal_record.cpp), the grammar (rosdal_grammar.cpp)
// and the passes that turn the raw parse into a clean connection table
// (rosdal_tables.cpp).  All of them work on one thread_local RosdalParse, so
// calls on separate threads never share a parse.  rosdal.cpp builds the
// request text and the molecule model from the tables.
//
// Per-atom tables are indexed by atom number 0..125; the main structure uses
// 1..124, and nothing ever indexes past 125.
#pragma once

#include <cstdint>

#include "lexorin/model/errors.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/pstring.h"

namespace lexorin::rosdal {

constexpr int kTextSize = 32004;        // notation buffer
constexpr int kMaxNotation = 32000;     // longest notation taken from a record
constexpr int kEndPos = 32000;          // the end sentinel during a parse
constexpr int kAtomSlots = 126;         // atom numbers 0..125
constexpr int kMaxAtomNumber = 125;     // highest atom number the tables hold
constexpr int kSlots = 501;             // neighbour slots 0..500
constexpr int kMaxBonds = 625;
constexpr int kRecords = 21;            // record 0 and the group definitions 1..20
constexpr int kMaxGroups = 20;
constexpr int kGroupNumbers = 100;      // group numbers 0..99
constexpr int kQueryRanges = 7;
constexpr int kNone = 99;               // "no value" in the count and value tables
constexpr char kEndMarker = '@';

// Bond type words.
constexpr std::uint16_t kSingle = 0x2, kDouble = 0x4, kTriple = 0x8, kAnyOrder = 0xE;
constexpr std::uint16_t kOrderBits = 0xE;
constexpr std::uint16_t kNoBond = 255;  // a bond removal
constexpr std::uint16_t kRingBond = 0x10, kChainBond = 0x20, kColonMark = 0x40;
constexpr std::uint16_t kSMark = 0x80, kSPlus = 0x100, kSMinus = 0x200, kSBits = 0x380;
constexpr std::uint16_t kMinusDir = 0x400, kPlusDir = 0x800;
constexpr std::uint16_t kAMark = 0x1000, kBMark = 0x2000, kUMark = 0x4000;

// RingChain of an atom: the R/C mark in the low two bits, the F mark above.
constexpr std::uint8_t kRingChainBits = 0x03;  // 1 "R", 2 "C", 0 none or both
constexpr std::uint8_t kMarkRing = 1, kMarkChain = 2;
constexpr std::uint8_t kFMarkBits = 0x1C;
constexpr std::uint8_t kMarkF = 4, kMarkFPlus = 12, kMarkFMinus = 20;  // "F" or "F0", "F+", "F-"

// Atom kinds.
constexpr std::uint8_t kKindElement = 0, kKindPseudo = 1, kKindGeneric = 130, kKindGroupRef = 140,
                       kKindRange = 150, kKindRangeH = 151;

// Codes.
constexpr std::uint16_t kCodeHydrogenAtom = 188;  // "H" kept as an atom (parse mode 1)
constexpr std::uint16_t kCodeAnyAtom = 262, kCodeAnyAtomH = 263, kCodeAox = 518;

// The parser's result codes are the kErrRosdal... names of
// lexorin/model/errors.h; some of them are this system's own choice, for
// inputs the tables cannot hold or that would scan without end.

struct StructureRecord {
    std::int16_t AtomTotal = -2;  // -2 not in use, -1 empty group definition
    std::int16_t FirstAtom = 0, LastAtom = 0;
    std::int16_t MaxAttach = 0;
    std::int16_t PlainAtoms = 0;
    std::int16_t ComponentCount = 0;
    std::int16_t RepeatCount = 0;
    std::uint8_t RepeatFlag = 0;
};

struct QueryRange {
    std::int32_t Low = -32767, High = 32767;
};

struct Header {
    std::uint8_t OptionS = 0, OptionT = 0, OptionB = 0, OptionF = 0, OptionR = 0;
    std::int32_t Verdict = 0;         // 214, 215 or 219 recorded while parsing goes on
    QueryRange Ranges[kQueryRanges];  // "#A" "#C" "#R" "#+" "#-" "#=" "#U"
};

struct BondEntry {
    std::uint8_t A = 0, B = 0;
    std::uint16_t Type = 0;
};

struct RosdalParse {
    // The notation (positions from 0) and the parse position.
    char Text[kTextSize] = {};
    std::int32_t Error = 0;  // 0, 914, or a parser result code
    std::int32_t Pos = 0;
    std::int32_t End = 0;    // the notation end after preprocessing
    int Mode = 0;            // 0 model build, 1 request text

    // Per-atom tables.  Counts and values that the notation can drive past a
    // byte are kept wider, so that they never wrap onto the "none" value.
    std::uint8_t AtomKind[kAtomSlots];
    std::uint16_t AtomCode[kAtomSlots];
    std::uint8_t Negated[kAtomSlots];
    std::uint16_t Mass[kAtomSlots];
    std::uint8_t RingChain[kAtomSlots];
    std::uint8_t StarMark[kAtomSlots];
    std::uint16_t Degree[kAtomSlots];
    std::uint16_t ListCount[kAtomSlots];
    std::uint16_t ListBits[kAtomSlots];
    std::int16_t HCount[kAtomSlots], DCount[kAtomSlots], TCount[kAtomSlots];
    std::int16_t Valence[kAtomSlots];
    std::int16_t Unpaired[kAtomSlots];
    std::int16_t Charge[kAtomSlots];
    std::int16_t FirstSlot[kAtomSlots], LastSlot[kAtomSlots];
    std::int32_t X[kAtomSlots], Y[kAtomSlots], Z[kAtomSlots];

    // Neighbour slots.
    std::uint16_t SlotAtom[kSlots];
    std::uint16_t SlotBond[kSlots];

    Header Hdr;
    StructureRecord Records[kRecords];

    // Working data of one parse.
    bool Seen[kAtomSlots];
    std::int16_t FillPointer[kAtomSlots];
    BondEntry Bonds[kMaxBonds];
    int BondCount = 0;
    std::uint8_t GroupMap[kGroupNumbers];  // 0 = unmapped, else the group index
    int GroupCount = 0;
    bool AGroup[kRecords];
    std::uint8_t RecordOrder[kRecords];
    int RecordOrderCount = 0;
    int AtomsSeen = 0;
    int Highest = 0;
    int FirstAtom = 0;
    int Offset = 0;
    int Parts = 0;
    int Reserved = 0;
    int AoxCount = 0;
    int CurrentGroup = 0;
    bool InMain = false;
};

// The parse of the running thread.
RosdalParse& Rp();

// The character at position p of the notation; the end marker at and past
// the notation end (and outside the buffer), so that no scan leaves it.
char At(int p);

// Record and notation text.
void ExtractRosdal(char* dest, const char* src);
int FindNotationStart();
void PreprocessRosdal();
std::int32_t ReadRosdalNumber16();
std::int32_t ReadRosdalNumber32();
std::int32_t ReadRosdalSigned16();
std::int32_t ReadRosdalSigned32();
std::int32_t HexDigitValue(char c);
std::int32_t ReadHexTriple();

// Parse tables and their passes.
void InitRosdalTables();
void ResetHeaderAndRecords();
void BuildNeighbourSlots();
bool RecountComponents();
void FinalizeSlots();
void FoldHydrogens();
void CompactAtoms();

// The grammar: parses Rp().Text (filled by ExtractRosdal) with the given
// parse mode; the result is in Rp().Error (0 = parsed) and the tables.
void ParseRosdal(int mode);

// The model side (rosdal.cpp).  ChargeCode gives the AtomValence code of a
// charge of the notation; false for a charge the naming cannot take (0,
// +1 on fluorine, +5 and above, -16 and below).  CheckRosdalValences checks
// the bond pattern of every model atom, its folded hydrogens included, and
// gives the P, S and halogen atoms their explicit valence codes; false with
// kErrValency.
bool ChargeCode(int element, int charge, byte& code);
bool CheckRosdalValences();

// True when parse atom i is an element atom of hydrogen (after the folding
// pass: one that stayed an atom, with no bond or two bonds and more).
inline bool IsHydrogenAtom(const RosdalParse& r, int i) {
    return r.AtomKind[i] == kKindElement && r.AtomCode[i] == element::kHydrogen;
}

}  // namespace lexorin::rosdal
