// Reader of the linear structure notation (ROSDAL with the library's
// extensions).  The reader builds nothing: it reports every construct it
// reads through a table of callbacks, each given a record and the letters of
// the record fields that were set.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvel {

// Work area of a parse: the reader's state, the record under construction
// and, from kLinearTextStart on, the text buffer for texts and number lists.
// The first pointer-sized bytes of the work area hold the caller's user data,
// handed to every callback.
constexpr int kLinearStateBytes = 512;
constexpr int kLinearRecordBytes = 216;
constexpr int kLinearMinWork = 528;
constexpr int kLinearTextStart = 728;
constexpr int kLinearWorkSize = 1752;
// Characters of a record's unknown-modifier text and of an identifier.
constexpr int kLinearUnknownText = 128;
constexpr int kLinearIdentifier = 16;
// Letters of an attribute list.
constexpr int kLinearAttributes = 128;
// Distinct stereo key codes given without an atom list in one fragment block.
constexpr int kLinearFragmentKeys = 50;
// Values of one stereo vector (D"..." on an atom or bond) that are kept.
constexpr int kLinearVectorValues = 128;

enum LinearCode {
    kLinEAttr = -501,
    kLinEEnd = -502,
    kLinEWork = -503,
    kLinESyntax = -504,
    kLinENumber = -505,
    kLinEBondSymbol = -506,
    kLinEAtom = -507,
    kLinEList = -508,
    kLinEBond = -509,
    kLinERestriction = -510,
    kLinEComment = -511,
    kLinEResidue = -512,
    kLinEFrequency = -513,
    kLinEBigNumber = -514,  // an unsigned number above 9999
    kLinECoordinates = -515,
    kLinEIdentifier = -516,
    kLinELigand = -517,
    kLinEEmptyText = -518,  // a modifier that needs a text has none
    kLinEModList = -520,
    kLinECoefficient = -522,
    kLinEVector = -524,
    kLinEHeldVector = -526,
};

// Unset ends of restriction ranges.
constexpr std::uint16_t kLinearUnsetUnsigned = 65535;
constexpr std::int16_t kLinearUnsetSigned = -32767;  // the bit pattern of 32769

struct LinearRange {
    std::uint16_t min = kLinearUnsetUnsigned, max = kLinearUnsetUnsigned;
};
struct LinearSignedRange {
    std::int16_t min = kLinearUnsetSigned, max = kLinearUnsetSigned;
};

// Text kinds of the text callback.
enum LinearTextKind {
    kLinTextName = 1,
    kLinTextComment = 2,
    kLinTextLifo = 4,
    kLinTextFormula = 5,  // CF of a component, SF of a fragment
    kLinTextModification = 6,
    kLinTextCoefficient = 7,
    kLinTextRoot = 8,
    kLinTextQrn = 9,
    kLinTextZrn = 10,
    kLinTextCrn = 11,
    kLinTextEnr = 12,
    kLinTextLn = 13,
    kLinTextDescriptor = 16384,  // descriptor texts built by the table filler
};

// Text levels and stereo key levels.
enum LinearLevel {
    kLinLevelRoot = 1,
    kLinLevelSubstance = 2,
    kLinLevelComponent = 3,
    kLinLevelFragment = 5,
    kLinLevelComment = 6,
};
enum LinearKeyLevel {
    kLinKeyComponent = 1,
    kLinKeyFragment = 2,
    kLinKeyAtom = 3,
    kLinKeyBond = 4,
};

// Notation kinds found by the first scan.
enum LinearNotationKind {
    kLinKindSubstance = 0,   // a substance block and a braced component list
    kLinKindList = 1,        // a braced component list
    kLinKindBlock = 2,       // a structure block and one structure list
    kLinKindPlain = 3,       // one structure list
};

struct LinearRootRec {
    std::uint8_t kind = 0;                      // "f"
    int (*textOffset)(const void* state) = nullptr;  // "p": ReaderTextOffset
    const void* state = nullptr;
};

struct LinearSubstanceRec {
    std::uint8_t typeBits = 0;      // "t"
    std::uint8_t percentType = 0;   // "c"
    std::uint8_t modBits = 0;       // "m"
    char unknown[kLinearUnknownText + 1] = {};  // "e"
};

struct LinearComponentRec {
    LinearRange a, c, r, plus, u;   // "a" "f" "i" "p" "r"
    LinearSignedRange minus, equal; // "n" "t"
    double pcLow = 0, pcHigh = 0;   // "v"
    double ratio = 0;               // "o"
    double angle = 0;               // "g"
    std::uint16_t hook = 0;         // "h"
    std::uint16_t hook2 = 0;        // "H"
    std::uint8_t switchB = 0, switchF = 0, switchR = 0;  // "B" "F" "N"
    std::uint8_t switchS = 0, switchT = 0, switchG = 0;  // "T" "U" "G"
    std::uint8_t switchM = 0, switchI = 0, switchY = 0;  // "R" "I" "S"
    std::uint8_t modBits = 0;       // "A"
    std::uint8_t typeBits = 0;      // "y"
    std::uint8_t dot = 0;           // "d"
    std::uint8_t coordinates = 0;   // "x"
    char unknown[kLinearUnknownText + 1] = {};  // "e"
};

struct LinearFragmentRec {
    LinearRange a, r, plus;         // "a" "i" "p"
    LinearSignedRange minus, equal, u;  // "n" "t" "r"
    double coefLow = 0, coefHigh = 0;   // "c"
    std::int16_t charge = 0;        // "v"
    std::uint16_t radical = 0;      // "q"
    std::uint8_t stereoKey = 0;     // "s"
    char unknown[kLinearUnknownText + 1] = {};  // "e"
};

struct LinearAtomRec {
    std::int32_t x = 0, y = 0, z = 0;   // "x" "y" "z"
    std::uint32_t attachment = 0;       // "a"
    std::uint16_t bondMin = kLinearUnsetUnsigned, bondMax = kLinearUnsetUnsigned;  // "o"
    std::uint8_t hMin = 0, hMax = 0;    // "h" (255: open)
    std::uint16_t mass = 0;             // "m"
    std::uint8_t display = 0;           // "d"
    std::uint16_t pi = 0;               // "p"
    std::int8_t charge = 0;             // "c"
    std::uint8_t radical = 0;           // "r"
    std::uint8_t valency = 0;           // "v"
    std::uint8_t freeSites = 0;         // "f"
    std::uint8_t topology = 0;          // "t"
    std::uint8_t polyhedron = 0;        // "s"
    std::uint8_t stereoKey = 0;         // "i"
    char symbol[kLinearIdentifier + 1] = {};    // "b"
    char unknown[kLinearUnknownText + 1] = {};  // "e"
};

struct LinearBondRec {
    std::uint8_t type = 0;          // "t": 1 single, 2 double, 4 triple, 7 any
    std::uint8_t colon = 0;         // with "t"
    std::uint8_t position = 0;      // "p": 1 above, 2 below, 3 unknown
    std::uint8_t positionSign = 3;  // with "p": 1 '+', 2 '-', 3 none
    std::uint8_t steric = 0;        // "s"
    std::uint8_t ligand1 = 0, ligand1Sign = 255;  // "1": sign 2 '+', 1 '-'
    std::uint8_t ligand2 = 0, ligand2Sign = 255;  // "2"
    std::uint16_t wedge = 0;        // "d"
    std::uint8_t ringChain = 0;     // "o": 1 ring, 2 chain, 3 both
    std::uint8_t unknownChar = 0;   // "u"
    char unknown[kLinearUnknownText + 1] = {};  // "e"
};

struct LinearResidueRec {
    std::uint8_t frequency = 0;     // "f"
};

static_assert(sizeof(LinearSubstanceRec) <= kLinearRecordBytes);
static_assert(sizeof(LinearComponentRec) <= kLinearRecordBytes);
static_assert(sizeof(LinearFragmentRec) <= kLinearRecordBytes);
static_assert(sizeof(LinearAtomRec) <= kLinearRecordBytes);
static_assert(sizeof(LinearBondRec) <= kLinearRecordBytes);

// Every callback may be absent; a nonzero result ends the parse with it.
// attributes: the NUL-terminated letters of the fields that were set.
struct LinearReaderCallbacks {
    int (*root)(void* user, const LinearRootRec* rec, const char* attributes) = nullptr;
    int (*substance)(void* user, int index, const LinearSubstanceRec* rec, const char* attributes) = nullptr;
    int (*component)(void* user, int index, const LinearComponentRec* rec, const char* attributes) = nullptr;
    int (*residue)(void* user, const char* name, const LinearResidueRec* rec, const char* attributes) = nullptr;
    int (*fragment)(void* user, int index, const LinearFragmentRec* rec, const char* attributes) = nullptr;
    int (*atom)(void* user, int atom, const LinearAtomRec* rec, const char* attributes) = nullptr;
    int (*bond)(void* user, int first, int second, const LinearBondRec* rec, const char* attributes) = nullptr;
    int (*text)(void* user, int kind, int level, int index, int zero, int complete, const char* text) = nullptr;
    int (*stereoKey)(void* user, int code, int level, int index, int second, int complete, int count,
                     const std::uint16_t* list) = nullptr;
};

// Parses text (NUL-terminated; at most length bytes are read when length is
// not negative).  0, a negative reader code, or the nonzero result of a
// callback.
int ParseLinearCode(const char* text, long length, void* work, int workSize, const LinearReaderCallbacks* callbacks);

// The offset of the cursor from the start of the text, or -1 when state is
// not the state of a parse under way on this thread (nothing is read through
// any other pointer).  Callbacks reach it through the root record.
int ReaderTextOffset(const void* state);

// The polyhedron code of a name such as "T-4" or "OC-6-PI"; 255 for others.
int PolyhedronCode(const char* name);
// The code of the stereo key ST n; 255 for an n without one.
int StereoKeyCode(int n);

}  // namespace tarvel
