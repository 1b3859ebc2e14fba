// The molfile reader: reads a V2000 fixed-column molfile into the molecule
// model, checks its elements, charges and bond patterns, and writes the
// request text of the stereo round trip.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/characters.h"
#include "common/thread_kept.h"
#include "lexorin/input/input.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/elements.h"

namespace lexorin {

using namespace element;
using common::IsDigit;

namespace {

constexpr std::size_t kPropertyLine = 80;

// The version word of the counts line (columns 35-39).
constexpr std::size_t kVersionColumn = 35;
constexpr std::size_t kVersionWidth = 5;
constexpr std::string_view kExtendedVersion = "V3000";

// The line prefix of an extended (V3000) connection table's lines, and the
// line that ends the connection table and its property block.
constexpr std::string_view kExtendedLine = "M  V30";
constexpr std::string_view kEndLine = "M  END";

bool StartsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

// The charge field of a V2000 atom line (columns 37-39).
namespace charge_field {
constexpr long kNone = 0;
constexpr long kPlus3 = 1;
constexpr long kPlus2 = 2;
constexpr long kPlus1 = 3;
constexpr long kRadical = 4;  // doublet radical: not accepted
constexpr long kMinus1 = 5;
constexpr long kMinus2 = 6;
constexpr long kMinus3 = 7;
}  // namespace charge_field

// The valence field of an atom line (columns 49-51): 1..14 state the
// atom's valence (its bonds, the hydrogen atoms counted), 15 states a
// valence of 0 (a free ion); 0 and any other value state nothing.
constexpr long kFirstValenceField = 1;
constexpr long kZeroValenceField = 15;

// The topology field of a bond line (columns 16-18): 0 leaves the bond
// free; 1 (in a ring) and 2 (in a chain) make it a query bond.
constexpr std::size_t kBondTopologyColumn = 16;

// A molfile is a model in space, not a drawing, when at least this many of
// its atoms stand off the plane of its median height (by more than the first
// share of its median bond length, measured in space: more than the
// rounding of the coordinate fields) and one of them by more than the
// second share.  One atom away from a plane that all the others share,
// whatever its height, is a stray value of a drawing.
constexpr int kLeastAtomsOffThePlane = 2;
constexpr double kOffThePlaneShare = 0.001;
constexpr double kModelDepthShare = 0.1;

// The bond type field of a bond line (columns 7-9): 0 none, then the bond
// orders single, double and triple; the query types above them are not
// accepted.
constexpr long kLastPlainBondType = 3;
// The bonds of an ammonium or phosphonium atom, its hydrogen atoms counted.
constexpr int kOniumBonds = 4;
// The most hydrogen atoms that the request adds to cationic atoms.
constexpr std::size_t kMostAddedHydrogens = 3 * kMaxAtoms;

// The stereo field of a bond line (columns 10-12).
namespace bond_stereo_field {
constexpr long kWedge = 1;
constexpr long kCisTransEither = 3;  // "cis or trans, either", for double bonds
constexpr long kEither = 4;
constexpr long kHash = 6;
}  // namespace bond_stereo_field

// The charge values of an "M  CHG" entry that have an AtomValence code.
constexpr long kLowestChargeValue = -15;
// The reduction's reading of a charge value that is no number: one that
// leaves the atom as drawn.
constexpr long kNoChargeValue = kLowestChargeValue - 1;

// The lines of the text: each line is the characters before its LF, without
// a CR right before the LF.  Past the end of the text every line is empty.
class Lines {
public:
    explicit Lines(const char* text) : text_(text), size_(std::strlen(text)) {}
    bool AtEnd() const { return pos_ >= size_; }
    std::string_view Next() {
        if (AtEnd()) return {};
        const char* start = text_ + pos_;
        const void* lf = std::memchr(start, '\n', size_ - pos_);
        std::size_t n = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : size_ - pos_;
        pos_ += n + (lf ? 1 : 0);
        if (n > 0 && start[n - 1] == '\r') --n;
        return {start, n};
    }
    void Skip(long count) {
        for (long i = 0; i < count && !AtEnd(); ++i) Next();
    }

private:
    const char* text_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The character at position pos (0-based) of a fixed-column line; past the
// end of the line, a blank.
char ColumnChar(std::string_view line, std::size_t pos) { return pos < line.size() ? line[pos] : ' '; }

// The field of width characters from column col (1-based) into
// out[0..width-1]; the part of it that lies past the end of the line reads
// as blanks.
void FieldInto(std::string_view line, std::size_t col, std::size_t width, char* out) {
    for (std::size_t i = 0; i < width; ++i) out[i] = ColumnChar(line, col - 1 + i);
}

// The same field as a string.
std::string Field(std::string_view line, std::size_t col, std::size_t width) {
    std::string f(width, ' ');
    FieldInto(line, col, width, f.data());
    return f;
}

// Number of the field of width characters from column col (1-based), read
// in place: the part past the end of the line reads as blanks, which end a
// number as they would in the padded field.
long NumberAt(std::string_view line, std::size_t col, std::size_t width) {
    const std::size_t from = col - 1;
    if (from >= line.size()) return 0;
    const std::string_view f = line.substr(from, width);
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    bool negative = false;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) negative = f[i++] == '-';
    long v = 0;
    for (; i < f.size() && IsDigit(f[i]); ++i)
        if (v < 100000000) v = v * 10 + (f[i] - '0');
    return negative ? -v : v;
}

// The field of width characters from column col (1-based) holds a number
// as a molfile writes one: blanks, an optional sign, digits (and, where
// point is allowed, one decimal point among them), blanks; a blank field
// reads 0.  Anything else in its columns (a letter, a second sign or point,
// a sign without digits) makes the field no number: the molfile is refused,
// and no byte of such a field reaches the stereo request.  A field without
// point reads in the same pass into value, when one is given.
bool NumberField(std::string_view line, std::size_t col, std::size_t width, bool point = false,
                 long* value = nullptr) {
    constexpr std::size_t kWidest = 10;  // the coordinate fields
    char padded[kWidest];
    const char* f = padded;
    if (col - 1 + width <= line.size()) {
        f = line.data() + (col - 1);
    } else {  // the part past the line reads blank
        if (width > kWidest) return false;
        FieldInto(line, col, width, padded);
    }
    std::size_t i = 0;
    if (value) *value = 0;
    while (i < width && f[i] == ' ') ++i;
    if (i == width) return true;
    bool negative = false;
    if (f[i] == '+' || f[i] == '-') negative = f[i++] == '-';
    bool digits = false, pointSeen = false;
    long v = 0;
    for (; i < width; ++i) {
        if (IsDigit(f[i])) {
            digits = true;
            if (!pointSeen && v < 100000000) v = v * 10 + (f[i] - '0');
        } else if (f[i] == '.' && point && !pointSeen) {
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!digits) return false;
    while (i < width && f[i] == ' ') ++i;
    if (i != width) return false;
    if (value) *value = negative ? -v : v;
    return true;
}

// A request line being built in place; callers size it for the longest line.
struct LineText {
    char text[96];
    std::size_t size = 0;
    void Add(char c) { text[size++] = c; }
    void Add(std::string_view t) {
        std::memcpy(text + size, t.data(), t.size());
        size += t.size();
    }
    // A blank and the decimal digits of v.
    void AddSigned(unsigned v) {
        char digits[4];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v);
        text[size++] = ' ';
        while (n) text[size++] = digits[--n];
    }
};

// Errors that only the first failure may set, and errors that overwrite.
void SetFirst(ErrorCode e) {
    if (St().ErrorNumber == 0) St().ErrorNumber = e;
}
void SetOver(ErrorCode e) { St().ErrorNumber = e; }

bool Fails(ErrorCode e) {
    NamingState& s = St();
    if (e) s.ErrorNumber = e;
    s.AbortFlag = 1;
    ReleaseBondMatrix();
    return false;
}

// The cell holds a bond order 1 to 3 plus the stereo mark.
constexpr bool Marked(byte cell, BondCell mark) {
    return cell >= Cell(mark) + Cell(BondCell::kSingle) && cell <= Cell(mark) + Cell(BondCell::kTriple);
}

// Per cell value: the cell without its stereo mark (the first of the wedge,
// hash and either marks that it holds).
struct UnmarkedCells {
    byte value[256];
    constexpr UnmarkedCells() : value() {
        for (int v = 0; v < 256; ++v) {
            byte c = static_cast<byte>(v);
            for (BondCell mark : {BondCell::kStereoWedgeMark, BondCell::kStereoHashMark, BondCell::kStereoEitherMark})
                if (Marked(c, mark)) {
                    c = static_cast<byte>(c - Cell(mark));
                    break;
                }
            value[v] = c;
        }
    }
};
constexpr UnmarkedCells kUnmarked;

// The text of eight empty cells of a request row.
constexpr char kEightEmptyCells[] = "  0  0  0  0  0  0  0  0";

// Per cell value: its text in a request row, two blanks and the number
// ("  0", "  12", "  110"), padded to a fixed room so that a row is written
// with one fixed-size copy per cell.
constexpr std::size_t kCellTextRoom = 8;
struct CellTexts {
    char Text[256][kCellTextRoom];
    byte Length[256];
    constexpr CellTexts() : Text(), Length() {
        for (int v = 0; v < 256; ++v) {
            std::size_t len = 0;
            Text[v][len++] = ' ';
            Text[v][len++] = ' ';
            if (v >= 100) Text[v][len++] = static_cast<char>('0' + v / 100);
            if (v >= 10) Text[v][len++] = static_cast<char>('0' + v / 10 % 10);
            Text[v][len++] = static_cast<char>('0' + v % 10);
            Length[v] = static_cast<byte>(len);
        }
    }
};
constexpr CellTexts kCellTexts;

// Flood fill over nonzero cells from atom, adding every atom reached to seen.
void MarkComponent(int atom, AtomSet& seen) {
    const int n = St().AtomCount;
    int stack[kMaxAtoms + 1];
    int top = 0;
    stack[top++] = atom;
    seen.add(static_cast<unsigned>(atom));
    while (top > 0) {
        const int x = stack[--top];
        const byte* row = BondRow(x);
        for (int y = NextBondColumn(row, 1, n); y <= n; y = NextBondColumn(row, y + 1, n))
            if (!seen.has(static_cast<unsigned>(y))) {
                seen.add(static_cast<unsigned>(y));
                stack[top++] = y;
            }
    }
}

// The symbol of a three-column symbol field: the characters between the
// blanks on either side, whether the writer puts the symbol at the left of
// the field ("C  ", "Cl ") or at its right ("  C", " Cl").  A field that
// ends early (a NUL) reads blank from there.
std::string_view SymbolOfField(const char* field3) {
    std::size_t end = 0;
    while (end < 3 && field3[end]) ++end;
    std::size_t from = 0;
    while (from < end && field3[from] == ' ') ++from;
    while (end > from && field3[end - 1] == ' ') --end;
    return {field3 + from, end - from};
}

constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Per symbol in capitals (a letter, then a letter or a blank for a symbol
// of one letter): the atomic number of the element up to plutonium that has
// it, 0 for none and for the noble gases.
constexpr int kSymbolSeconds = 27;  // A..Z, then the blank
struct SymbolNumbers {
    byte number[26][kSymbolSeconds];
    constexpr SymbolNumbers() : number() {
        for (int z = kPlutonium; z >= 1; --z) {
            if (common::elements::IsNobleGas(z)) continue;
            const char* known = common::elements::Symbol(z);
            const char second = known[1] ? UpperCase(known[1]) : ' ';
            number[known[0] - 'A'][second == ' ' ? kSymbolSeconds - 1 : second - 'A'] = static_cast<byte>(z);
        }
    }
};
constexpr SymbolNumbers kSymbolNumbers;

// The atomic number of a symbol field, read in either case; 0 when no
// element up to plutonium has the symbol, and for the noble gases.
byte LookUpSymbol(const char* field3) {
    const std::string_view symbol = SymbolOfField(field3);
    if (symbol.empty() || symbol.size() > 2) return 0;
    const char first = UpperCase(symbol[0]), second = symbol.size() == 2 ? UpperCase(symbol[1]) : ' ';
    if (first < 'A' || first > 'Z') return 0;
    if (second == ' ') return kSymbolNumbers.number[first - 'A'][kSymbolSeconds - 1];
    if (second < 'A' || second > 'Z') return 0;
    return kSymbolNumbers.number[first - 'A'][second - 'A'];
}

// The query symbols of an atom line: an atom list (L), any atom (A), any
// heteroatom (Q), any atom of a bond (*).
bool QuerySymbol(const char* field3) {
    const std::string_view symbol = SymbolOfField(field3);
    if (symbol.size() != 1) return false;
    const char c = symbol[0];
    return c == 'L' || c == 'A' || c == 'Q' || c == '*';
}

}  // namespace

bool ElementNumberOfSymbol(const char* field3, byte& element) {
    element = LookUpSymbol(field3);
    if (element != 0) return true;
    element = kHydrogen;
    St().ErrorNumber = kErrNotOrganic;
    return false;
}

namespace {

// An alias line of the property block: the atom it names and its text.
struct AtomAlias {
    long Atom;
    std::string_view Text;
};

// The most characters of an atom name in the PDB's ligand files.
constexpr std::size_t kLongestAtomName = 4;
constexpr char kPrime = '\'';
constexpr char kDoublePrime = '"';

constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The alias text without the blanks on either side.
std::string_view AliasText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The length of the symbol of element e that text begins with, in either
// case; 0 when it does not begin with it.
std::size_t SymbolAtStart(std::string_view text, byte e) {
    const char* symbol = e ? common::elements::Symbol(e) : nullptr;
    if (!symbol) return 0;
    const std::size_t n = std::strlen(symbol);
    if (text.size() < n) return 0;
    for (std::size_t i = 0; i < n; ++i)
        if (UpperCase(text[i]) != UpperCase(symbol[i])) return 0;
    return n;
}

// An alias that names an atom as the PDB's ligand files name them: its
// element symbol in either case, then letters, digits and primes, at most
// four characters in all (C1, O2', PG, O1G, CAA, CL1).
bool PdbAtomName(byte e, std::string_view text) {
    text = AliasText(text);
    const std::size_t n = SymbolAtStart(text, e);
    if (n == 0 || text.size() > kLongestAtomName) return false;
    for (char c : text.substr(n))
        if (!IsLetter(c) && !IsDigit(c) && c != kPrime && c != kDoublePrime) return false;
    return true;
}

// Whether the aliases are the atom names of the PDB's ligand files and of
// the files other programs write from them: every atom of an element other
// than hydrogen carries one, and each alias is a name of its atom.
// elementOf(a) gives the element of atom a, 0 for an atom of no element.
template <typename ElementOf>
bool AliasesNameEveryAtom(const std::vector<AtomAlias>& aliases, long atoms, ElementOf&& elementOf) {
    if (aliases.empty()) return false;
    std::vector<char> named(static_cast<std::size_t>(atoms) + 1, 0);
    for (const AtomAlias& a : aliases) {
        if (AliasText(a.Text).empty()) continue;  // says nothing
        if (a.Atom < 1 || a.Atom > atoms || !PdbAtomName(elementOf(a.Atom), a.Text)) return false;
        named[static_cast<std::size_t>(a.Atom)] = 1;
    }
    for (long a = 1; a <= atoms; ++a)
        if (!named[static_cast<std::size_t>(a)] && elementOf(a) != kHydrogen) return false;
    return true;
}

// Whether an alias only names its atom (of element e), which then stays as
// its atom line draws it: in a molfile whose aliases name every atom
// (namedLayout), as AliasesNameEveryAtom judges them; otherwise the atom's
// own symbol followed only by digits and primes (O1, C5').  Any other
// alias stands for a group or an R group that the drawing leaves out.  An
// alias without its text, or of a blank one, says nothing.
bool AliasNamesItsAtom(byte e, std::string_view text, bool namedLayout) {
    text = AliasText(text);
    if (text.empty()) return true;
    if (namedLayout) return PdbAtomName(e, text);
    const std::size_t n = SymbolAtStart(text, e);
    if (n == 0) return false;
    for (char c : text.substr(n))
        if (!IsDigit(c) && c != kPrime && c != kDoublePrime) return false;
    return true;
}

// The state of one molfile read that its steps share: the lines still to
// read, the numbers of the counts line, the stereo request being written and
// what the atom lines found.
// A cell of the request that carries a stereo mark: row, column (atom
// numbers) and the cell with its mark.
struct MarkedCell {
    int Row, Column;
    byte Value;
};

struct MolfileRead {
    MolfileRead(const char* text, std::string& request, std::vector<MarkedCell>& marks, std::size_t limit)
        : lines(text), request(request), marks(marks), limit(limit) {
        marks.clear();
    }
    Lines lines;
    long atoms = 0, bonds = 0, lists = 0, texts = 0;  // the counts line
    std::string& request;  // storage the thread keeps from call to call
    std::vector<MarkedCell>& marks;  // the marked cells of the request, in row order
    std::size_t limit;     // the room of the request text
    std::size_t matrixStart = 0;  // where the rows of the request begin
    // The coordinates of each atom as the request states them (the fields
    // without their points), 1..atoms.
    std::vector<long long> x, y, z;
    // The coordinates of each atom as numbers, 1..atoms, and where its
    // height stands in the request (offset and length).
    std::vector<double> px, py, pz;
    std::vector<std::pair<std::size_t, std::size_t>> heightText;
    bool element[kMaxAtoms + 1] = {};  // per atom: its symbol is an element
    // The bonds to hydrogen atoms that the request leaves out (pairs of atom
    // numbers), and the atom that each hydrogen atom added at the end of the
    // request is bonded to.
    std::vector<std::pair<int, int>> cut;
    std::vector<int> addedHydrogenHosts;
    // Where each atom's line begins in the request, 1..atoms, and where the
    // line after the last one begins.
    std::vector<std::size_t> atomLineStart;
    bool massStated[kMaxAtoms + 1] = {};  // per atom: its mass field names an isotope
    // Per atom: a plain hydrogen atom that the request leaves out.
    char leftOut[kMaxAtoms + 1] = {};
    bool hydrogens = false;      // an atom line names hydrogen
    bool chargeProblem = false;  // a charge the naming does not take
    bool chargeLineRead = false;  // an "M  CHG" line has been read
    int carbons = 0;
    byte valenceField[kMaxAtoms + 1] = {};  // per atom: its valence field, 0 when it states nothing
    // Per atom: its single, double and triple bonds, counted when the marks
    // are taken (the bond matrix keeps them to the end of the read).
    int orders[kMaxAtoms + 1][3] = {};
    int BondSum(int a) const { return orders[a][0] + 2 * orders[a][1] + 3 * orders[a][2]; }
    std::vector<AtomAlias> aliases;  // the alias lines of the property block
    bool namedLayout = false;        // the aliases name every atom
    long long firstHeight = 0;  // the z of atom 1 as the request holds it
    bool inSpace = false;       // an atom's z differs from it

    // Appends piece to the request; false when it would not fit.
    bool Add(std::string_view piece) {
        if (request.size() + piece.size() > limit) return false;
        request += piece;
        return true;
    }
};

// The counts line: the atom count checked and set, the other counts kept,
// and the request begun with the atom count.
bool ReadCountsLine(MolfileRead& r) {
    NamingState& s = St();
    r.lines.Skip(3);
    const std::string_view counts = r.lines.Next();
    // An extended (V3000) connection table is not read: its counts line
    // holds no atoms, its atoms stand in blocks of their own.
    if (Field(counts, kVersionColumn, kVersionWidth) == kExtendedVersion) return Fails(kErrInvalidMolfile);
    if (!NumberField(counts, 1, 3, false, &r.atoms) || !NumberField(counts, 4, 3, false, &r.bonds) ||
        !NumberField(counts, 7, 3, false, &r.lists) || !NumberField(counts, 16, 3, false, &r.texts))
        return Fails(kErrInvalidMolfile);
    if (r.atoms <= 0) {
        // An extended body under a counts line that says another version or
        // none is refused as the extended version word is, not read as no
        // atoms.
        Lines body = r.lines;
        while (!body.AtEnd()) {
            const std::string_view line = body.Next();
            if (StartsWith(line, kEndLine)) break;
            if (StartsWith(line, kExtendedLine)) return Fails(kErrInvalidMolfile);
        }
        return Fails(kErrNoAtoms);
    }
    if (r.atoms > kMaxAtoms) return Fails(kErrTooManyAtoms);
    s.AtomCount = static_cast<byte>(r.atoms);
    if (r.lists > 0) SetFirst(kErrSubstructure);
    const std::size_t n = static_cast<std::size_t>(r.atoms);
    r.request = Field(counts, 1, 3);
    r.request += "\r\n";
    r.x.assign(n + 1, 0);
    r.y.assign(n + 1, 0);
    r.px.assign(n + 1, 0);
    r.py.assign(n + 1, 0);
    r.pz.assign(n + 1, 0);
    r.heightText.assign(n + 1, {0, 0});
    r.z.assign(n + 1, 0);
    r.atomLineStart.assign(n + 2, 0);
    r.request.reserve(n * n * 5 + n * 48);
    return true;
}

// The charge field of atom i's line (its value) into its AtomValence and
// AtomCharge codes; its valence field kept, to be judged once the property
// lines have given the atom its charge.
void ReadChargeFields(MolfileRead& r, int i, long charge, long valence) {
    NamingState& s = St();
    if (valence >= kFirstValenceField && valence <= kZeroValenceField)
        r.valenceField[i] = static_cast<byte>(valence);
    byte code = charge::kNone;
    switch (charge) {
        case charge_field::kNone: break;
        case charge_field::kPlus3: code = charge::kPlus3; break;
        case charge_field::kPlus2: code = charge::kPlus2; break;
        case charge_field::kPlus1:
            if (s.AtomElement[i] == kFluorine) r.chargeProblem = true;
            else code = charge::kPlus1, s.CationCentre = kCationCentreUnchosen;
            break;
        case charge_field::kMinus1: code = charge::kMinus1, s.CationCentre = kCationCentreUnchosen; break;
        case charge_field::kMinus2: code = charge::kMinus2; break;
        case charge_field::kMinus3: code = charge::kMinus3; break;
        case charge_field::kRadical:
        default: r.chargeProblem = true; break;  // also any value above 7 or below 0
    }
    s.AtomValence[i] = code;
    s.AtomCharge[i] = code;
}

// The layout in which molfile writers put a coordinate (ten columns, four
// decimals): blanks, an optional minus sign and at least one digit in the
// first five columns, the point in the sixth and a digit in each of the
// last four.  Such a field f is read as ReadCoordinate reads any field
// (the same text, number and value, the value's sums and quotients taken in
// the same order); false, with nothing written, for any other field.
constexpr std::size_t kFixedPoint = 5;
constexpr std::size_t kFixedWidth = 10;
constexpr double kFixedScale1 = 1.0 / 10, kFixedScale2 = kFixedScale1 / 10, kFixedScale3 = kFixedScale2 / 10,
                 kFixedScale4 = kFixedScale3 / 10;
bool ReadFixedCoordinate(const char* f, bool zeroAsDigit, LineText& req, long long& number, double& value) {
    if (f[kFixedPoint] != '.') return false;
    for (std::size_t i = kFixedPoint + 1; i < kFixedWidth; ++i)
        if (!IsDigit(f[i])) return false;
    std::size_t i = 0;
    while (i < kFixedPoint && f[i] == ' ') ++i;
    const bool negative = i < kFixedPoint && f[i] == '-';
    if (negative) ++i;
    if (i == kFixedPoint) return false;
    double v = 0;
    long long digits = 0;
    bool nonZero = false;
    for (; i < kFixedPoint; ++i) {
        if (!IsDigit(f[i])) return false;
        v = v * 10 + (f[i] - '0');
        digits = digits * 10 + (f[i] - '0');
        nonZero = nonZero || f[i] != '0';
    }
    const double scales[] = {kFixedScale1, kFixedScale2, kFixedScale3, kFixedScale4};
    for (std::size_t k = 0; k < 4; ++k) {
        const char c = f[kFixedPoint + 1 + k];
        v += (c - '0') * scales[k];
        digits = digits * 10 + (c - '0');
        nonZero = nonZero || c != '0';
    }
    value = negative ? -v : v;
    if (zeroAsDigit && !nonZero) {
        req.text[req.size++] = '0';
        number = 0;
        return true;
    }
    std::memcpy(req.text + req.size, f, kFixedPoint);
    std::memcpy(req.text + req.size + kFixedPoint, f + kFixedPoint + 1, kFixedWidth - kFixedPoint - 1);
    req.size += kFixedWidth - 1;
    number = negative ? -digits : digits;
    return true;
}

// A coordinate field (10 columns from col), read in one pass; false when it
// is no number as NumberField reads one (blanks, an optional sign, digits
// with at most one point among them, blanks; a blank field reads 0).  Its
// text in the request (the field without its points, a blank field as "0",
// and with zeroAsDigit a field of no digit but 0 as "0" too) is appended to
// req; number is what the stereo library reads from that text (the sign
// and the digits), value the value of the field.
bool ReadCoordinate(std::string_view line, std::size_t col, bool zeroAsDigit, LineText& req, long long& number,
                    double& value) {
    constexpr std::size_t kWidth = 10;
    char padded[kWidth];
    const char* f = padded;
    if (col - 1 + kWidth <= line.size()) f = line.data() + (col - 1);
    else FieldInto(line, col, kWidth, padded);  // the part past the line reads blank
    if (ReadFixedCoordinate(f, zeroAsDigit, req, number, value)) return true;
    // Where the field stands: before its number, right after its sign, in
    // its digits and point, in the blanks after them.
    enum { kBefore, kSign, kDigits, kAfter } at = kBefore;
    const std::size_t start = req.size;
    double v = 0, scale = 0;
    long long digits = 0;
    bool negative = false, anyDigit = false, nonZero = false, pointSeen = false;
    for (std::size_t i = 0; i < kWidth; ++i) {
        const char c = f[i];
        if (c == ' ') {
            if (at == kSign) return false;
            if (at == kDigits) at = kAfter;
            req.text[req.size++] = c;
        } else if (at == kAfter) {
            return false;
        } else if (IsDigit(c)) {
            at = kDigits;
            anyDigit = true;
            if (c != '0') nonZero = true;
            if (digits < 1000000000000LL) digits = digits * 10 + (c - '0');
            if (scale > 0) v += (c - '0') * (scale /= 10);
            else v = v * 10 + (c - '0');
            req.text[req.size++] = c;
        } else if (c == '.') {
            if (pointSeen) return false;
            pointSeen = true;
            at = kDigits;
            scale = 1;
        } else if ((c == '+' || c == '-') && at == kBefore) {
            at = kSign;
            negative = c == '-';
            req.text[req.size++] = c;
        } else {
            return false;
        }
    }
    if (at == kSign || (at != kBefore && !anyDigit)) return false;
    value = negative ? -v : v;
    if (at == kBefore || (zeroAsDigit && !nonZero)) {
        req.size = start;
        req.text[req.size++] = '0';
        number = 0;
        return true;
    }
    number = negative ? -digits : digits;
    return true;
}

// Atom i's line: its element, mass and charge into the model, and its
// request line (coordinates, element, mass) appended.
bool ReadAtomLine(MolfileRead& r, int i) {
    NamingState& s = St();
    const std::string_view line = r.lines.Next();
    long massNumber = 0, charge = 0, valence = 0;
    if (!NumberField(line, 35, 2, false, &massNumber) || !NumberField(line, 37, 3, false, &charge) ||
        !NumberField(line, 49, 3, false, &valence))
        return Fails(kErrInvalidMolfile);
    const std::size_t u = static_cast<std::size_t>(i);
    LineText req;
    if (!ReadCoordinate(line, 1, false, req, r.x[u], r.px[u])) return Fails(kErrInvalidMolfile);
    req.Add(' ');
    if (!ReadCoordinate(line, 11, false, req, r.y[u], r.py[u])) return Fails(kErrInvalidMolfile);
    req.Add(' ');
    // The height goes out as the other coordinates do when it is not 0, so
    // that the stereo of a structure in space comes from its positions; a
    // drawing's atoms all read " 0 ".
    const std::size_t zStart = req.size;
    long long height = 0;
    if (!ReadCoordinate(line, 21, true, req, height, r.pz[u])) return Fails(kErrInvalidMolfile);
    r.heightText[u] = {r.request.size() + zStart, req.size - zStart};
    req.Add(' ');
    r.z[static_cast<std::size_t>(i)] = height;
    if (i == 1) r.firstHeight = height;
    else if (height != r.firstHeight) r.inSpace = true;
    char symbol[4] = {};
    FieldInto(line, 32, 3, symbol);
    if (QuerySymbol(symbol)) {
        SetFirst(kErrInvalidAtom);
        s.AtomElement[i] = 0;
    } else {
        byte element = 0;
        if (ElementNumberOfSymbol(symbol, element)) r.element[i] = true;
        else SetOver(kErrNotOrganic);
        s.AtomElement[i] = element;
        req.AddSigned(element);
        req.Add(' ');
        if (element == kHydrogen) r.hydrogens = true;
        if (element == kCarbon) ++r.carbons;
    }
    // A blank mass field goes out as " 0", so the request line keeps its
    // seven numbers.
    char mass[2];
    FieldInto(line, 35, 2, mass);
    const bool massDigit = IsDigit(mass[0]) || IsDigit(mass[1]);
    req.Add(massDigit ? std::string_view(mass, 2) : std::string_view(" 0"));
    req.Add(' ');
    r.massStated[i] = massNumber != 0;
    if (r.massStated[i]) SetFirst(kErrIsotope);

    ReadChargeFields(r, i, charge, valence);
    req.Add("0 0\r\n");
    r.atomLineStart[static_cast<std::size_t>(i)] = r.request.size();
    if (!r.Add(std::string_view(req.text, req.size))) return Fails(kErrStereoTextTooLong);
    r.atomLineStart[static_cast<std::size_t>(i) + 1] = r.request.size();
    return true;
}

bool ReadAtomLines(MolfileRead& r) {
    for (int i = 1; i <= r.atoms; ++i)
        if (!ReadAtomLine(r, i)) return false;
    if (r.carbons == 0) SetFirst(kErrInorganic);
    return true;
}

// The middle value of values (the mean of the two middle ones for an even
// count); the order of values is changed.
double Median(std::vector<double>& values) {
    const std::size_t half = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half), values.end());
    const double upper = values[half];
    if (values.size() % 2) return upper;
    return (*std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half)) + upper) / 2;
}

// Whether the atoms' heights spread as a model's do: at least two atoms off
// the plane of the median height, and the model at least a tenth of its
// median bond length deep.  A drawing may carry a stray height on one atom
// (0.0001, or 1.5 where every other atom stands at 0); that never makes it
// a model.  A model that lies flat (benzene in space) reads as its
// drawing, which has the same configurations.
bool SpreadAsAModel(const MolfileRead& r) {
    const int n = static_cast<int>(r.atoms);
    std::vector<double> lengths;
    for (int i = 1; i <= n; ++i) {
        const byte* row = BondRow(i);
        for (int j = i + 1; j <= n; ++j) {
            if (row[j - 1] == Cell(BondCell::kNone)) continue;
            const std::size_t a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
            const double dx = r.px[a] - r.px[b], dy = r.py[a] - r.py[b], dz = r.pz[a] - r.pz[b];
            lengths.push_back(std::sqrt(dx * dx + dy * dy + dz * dz));
        }
    }
    if (lengths.empty()) return false;
    const double bond = Median(lengths);
    if (!(bond > 0)) return false;
    std::vector<double> heights(r.pz.begin() + 1, r.pz.end());
    const double plane = Median(heights);
    int off = 0;
    double depth = 0;
    for (std::size_t a = 1; a < r.pz.size(); ++a) {
        const double h = std::fabs(r.pz[a] - plane);
        if (h > kOffThePlaneShare * bond) ++off;
        depth = std::max(depth, h);
    }
    return off >= kLeastAtomsOffThePlane && depth > kModelDepthShare * bond;
}

// Whether the molfile is a model in space, into the state.  A drawing whose
// atoms stand at different heights goes to the stereo library as a
// drawing: every height of its request reads 0, so its configurations come
// from its wedges and hashes.
void SettleHeights(MolfileRead& r) {
    const bool model = r.inSpace && SpreadAsAModel(r);
    St().RequestInSpace = model ? 1 : 0;
    if (!r.inSpace || model) return;
    // Each height text becomes "0", in place: the request only shrinks.
    std::string& q = r.request;
    std::size_t to = r.heightText[1].first, from = to;
    for (std::size_t a = 1; a < r.heightText.size(); ++a) {
        // The line of atom a begins after the heights of the atoms before it.
        r.atomLineStart[a] -= from - to;
        const auto [at, length] = r.heightText[a];
        while (from < at) q[to++] = q[from++];
        q[to++] = '0';
        from = at + length;
    }
    r.atomLineStart[r.heightText.size()] -= from - to;
    while (from < q.size()) q[to++] = q[from++];
    q.resize(to);
}

// The bond lines into the bond matrix: the order in both cells of the pair,
// a wedge, hash or either mark added to the first.
bool ReadBondLines(MolfileRead& r) {
    const long n = r.atoms;
    for (long k = 0; k < r.bonds; ++k) {
        const std::string_view line = r.lines.Next();
        long a = 0, b = 0, t = 0, st = 0;
        if (!NumberField(line, 1, 3, false, &a) || !NumberField(line, 4, 3, false, &b) ||
            !NumberField(line, 7, 3, false, &t) || !NumberField(line, 10, 3, false, &st))
            return Fails(kErrInvalidMolfile);
        if (a < 1 || a > n || b < 1 || b > n) return Fails(kErrInvalidMolfile);
        if (t < 0 || t > kLastPlainBondType) {
            SetOver(kErrQueryFeature);
            continue;
        }
        // A bond that must lie in a ring or in a chain belongs to a query.
        if (NumberAt(line, kBondTopologyColumn, 3) != 0) SetOver(kErrQueryFeature);
        Bond(a, b) = static_cast<byte>(t);
        Bond(b, a) = static_cast<byte>(t);
        const bool eitherDouble = t == Cell(BondCell::kDouble) &&
                                  (st == bond_stereo_field::kEither || st == bond_stereo_field::kCisTransEither);
        if (eitherDouble) {
            // A double bond drawn as "either" (code 3, or code 4 on a double
            // bond) has no configuration: the request shows it plain, and
            // the round trip drops the Z/E that the coordinates would give.
            MarkEitherDoubleBond(static_cast<int>(a), static_cast<int>(b));
        } else if (st == bond_stereo_field::kWedge) {
            Bond(a, b) = static_cast<byte>(Bond(a, b) + Cell(BondCell::kStereoWedgeMark));
        } else if (st == bond_stereo_field::kHash) {
            Bond(a, b) = static_cast<byte>(Bond(a, b) + Cell(BondCell::kStereoHashMark));
        } else if (st == bond_stereo_field::kEither) {
            Bond(a, b) = static_cast<byte>(Bond(a, b) + Cell(BondCell::kStereoEitherMark));
        }
        // The stereo value 3 on any other bond than a double bond is
        // ignored, so that both cells of the pair keep the same order.
    }
    return true;
}

// A double bond drawn as "either" has no configuration; in a drawing the
// stereo library would still read one from the coordinates, and a layout
// that puts a ligand on the bond's axis, which it cannot read, would fail
// the whole request.  The request says "no configuration" in its own terms:
// one single bond at one end of the bond goes out as a wavy bond.  It goes
// to a ligand with only single bonds and no wedge or hash at it, where it
// takes nothing from another double bond or centre; without such a ligand
// the bond goes out plain.  A model in space reads its configurations from
// the positions and keeps its bonds as drawn.
void MarkEitherDoubleBondsWavy(const MolfileRead& r) {
    NamingState& s = St();
    // A model in space states its configurations by its positions; a
    // drawing with a stray height is still a drawing.
    if (s.RequestInSpace) return;
    const int n = r.atoms < kMaxAtoms ? static_cast<int>(r.atoms) : kMaxAtoms;
    auto plainSingles = [&](int x) {
        for (int y = 1; y <= n; ++y)
            if (Bond(x, y) != Cell(BondCell::kNone) && Bond(x, y) != Cell(BondCell::kSingle)) return false;
        return true;
    };
    auto wavyAt = [&](int end, int partner) {
        if (s.AtomElement[end] != kCarbon && s.AtomElement[end] != kNitrogen) return false;
        for (int x = 1; x <= n; ++x) {
            if (x == end || x == partner || Bond(end, x) != Cell(BondCell::kSingle) || !plainSingles(x)) continue;
            Bond(end, x) = static_cast<byte>(Cell(BondCell::kSingle) + Cell(BondCell::kStereoEitherMark));
            return true;
        }
        return false;
    };
    for (int a = 1; a <= n; ++a) {
        if (s.EitherDoubleBonds[a].empty()) continue;  // most atoms end no such bond
        for (int b = a + 1; b <= n; ++b)
            if (s.EitherDoubleBonds[a].has(static_cast<unsigned>(b)) && Bond(a, b) == Cell(BondCell::kDouble) &&
                !wavyAt(a, b))
                wavyAt(b, a);
    }
}

// The marked cells of the bond matrix into r.marks, in row order, each
// cell left with its bond order; each atom's bonds counted by their order;
// and the room of the rows that the request would take as the matrix
// stands (a blank and the signed number of each cell, then the line end)
// checked: false when they would not fit.  The rows themselves are written
// once, by WriteBondRows, when the request's atoms are settled.
bool TakeMarks(MolfileRead& r) {
    const int n = static_cast<int>(r.atoms);
    r.matrixStart = r.request.size();
    // Each row takes the text of n empty cells and its line end, and each
    // bond the length of its number past that of an empty cell.
    const std::size_t emptyRow = static_cast<std::size_t>(n) * kCellTexts.Length[Cell(BondCell::kNone)] + 2;
    std::size_t room = r.request.size();
    for (int i = 1; i <= n; ++i) {
        byte* row = BondRow(i);
        room += emptyRow;
        for (int j = NextBondColumn(row, 1, n); j <= n; j = NextBondColumn(row, j + 1, n)) {
            const byte v = row[j - 1];
            room += kCellTexts.Length[v] - kCellTexts.Length[Cell(BondCell::kNone)];
            row[j - 1] = kUnmarked.value[v];
            if (row[j - 1] != v) r.marks.push_back({i, j, v});
            if (row[j - 1] >= Cell(BondCell::kSingle) && row[j - 1] <= Cell(BondCell::kTriple))
                ++r.orders[i][row[j - 1] - Cell(BondCell::kSingle)];
        }
        if (room > r.limit) return Fails(kErrStereoTextTooLong);
    }
    return true;
}

// The rows of the request, written once from the bond matrix and the marked
// cells: without the bonds that r.cut names (pairs of atom numbers), without
// the rows and columns of the atoms that r.leftOut names, and with a column
// and a row for each hydrogen atom added at the end of the request.  Each
// row at once, eight empty cells at a time.
bool WriteBondRows(MolfileRead& r) {
    const int n = static_cast<int>(r.atoms);
    const int added = static_cast<int>(r.addedHydrogenHosts.size());
    r.request.resize(r.matrixStart);
    // The columns of the request, by their atoms (0 for an added hydrogen
    // atom), in order.
    int columns[kMaxAtoms + kMostAddedHydrogens];
    int width = 0;
    for (int j = 1; j <= n; ++j)
        if (!r.leftOut[j]) columns[width++] = j;
    const int kept = width;
    for (int k = 0; k < added; ++k) columns[width++] = 0;
    std::size_t m = 0;
    byte cells[kMaxAtoms + kMostAddedHydrogens + 8];
    char rowText[(kMaxAtoms + kMostAddedHydrogens) * kCellTextRoom];
    for (int i = 1; i <= n + added; ++i) {
        if (i <= n && r.leftOut[i]) {
            while (m < r.marks.size() && r.marks[m].Row == i) ++m;
            continue;
        }
        if (i > n) {
            // An added hydrogen atom: its one bond, to its host.
            const int host = r.addedHydrogenHosts[static_cast<std::size_t>(i - n - 1)];
            for (int c = 0; c < width; ++c)
                cells[c] = columns[c] == host && host != 0 ? Cell(BondCell::kSingle) : Cell(BondCell::kNone);
        } else {
            const byte* row = BondRow(i);
            // The atoms that stay usually come first (hydrogen atoms drawn
            // last): their cells are the start of the row.
            if (kept == 0 || columns[kept - 1] == kept) std::memcpy(cells, row, static_cast<std::size_t>(kept));
            else
                for (int c = 0; c < kept; ++c) cells[c] = row[columns[c] - 1];
            // The marked cells of the row, on the columns that stay.
            for (int c = 0; m < r.marks.size() && r.marks[m].Row == i; ++m) {
                const int j = r.marks[m].Column;
                while (c < kept && columns[c] < j) ++c;
                if (c < kept && columns[c] == j) cells[c] = r.marks[m].Value;
            }
            for (const auto& [a, b] : r.cut) {
                const int other = a == i ? b : b == i ? a : 0;
                if (other == 0 || r.leftOut[other]) continue;
                const int* at = std::lower_bound(columns, columns + kept, other);
                if (at != columns + kept && *at == other) cells[at - columns] = Cell(BondCell::kNone);
            }
            for (int k = 0; k < added; ++k)
                cells[kept + k] = r.addedHydrogenHosts[static_cast<std::size_t>(k)] == i ? Cell(BondCell::kSingle)
                                                                                       : Cell(BondCell::kNone);
        }
        std::size_t len = 0;
        for (int c = 0; c < width; ++c) {
            std::uint64_t eight;
            if (c + 8 <= width && (std::memcpy(&eight, cells + c, sizeof eight), eight == 0)) {
                std::memcpy(rowText + len, kEightEmptyCells, sizeof kEightEmptyCells - 1);
                len += sizeof kEightEmptyCells - 1;
                c += 7;
                continue;
            }
            const byte v = cells[c];
            std::memcpy(rowText + len, kCellTexts.Text[v], kCellTextRoom);
            len += kCellTexts.Length[v];
        }
        if (!r.Add(std::string_view(rowText, len)) || !r.Add("\r\n")) return Fails(kErrStereoTextTooLong);
    }
    return true;
}

// The determinant of the four ligand directions lifted out of the plane by
// their marks (rows x, y, mark, 1): its sign is the configuration that the
// drawing gives the ligands in their order.
double LiftedDeterminant(const double (&px)[4], const double (&py)[4], const int (&z)[4]) {
    double m[4][4];
    for (int k = 0; k < 4; ++k) {
        m[k][0] = px[k];
        m[k][1] = py[k];
        m[k][2] = z[k];
        m[k][3] = 1;
    }
    double det = 1;
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int k = c + 1; k < 4; ++k)
            if (std::fabs(m[k][c]) > std::fabs(m[pivot][c])) pivot = k;
        if (m[pivot][c] == 0) return 0;
        if (pivot != c) {
            for (int j = 0; j < 4; ++j) std::swap(m[c][j], m[pivot][j]);
            det = -det;
        }
        det *= m[c][c];
        for (int k = c + 1; k < 4; ++k) {
            const double f = m[k][c] / m[c][c];
            for (int j = c; j < 4; ++j) m[k][j] -= f * m[c][j];
        }
    }
    return det;
}

// Below this size a lifted determinant of directions of length 100 reads
// as no configuration: the stereo library's own bound for three ligands on
// one line is 400, this one keeps well clear of it.
constexpr double kLeastDrawnConfiguration = 2000;
constexpr double kDirectionLength = 100;

// A cationic nitrogen or phosphorus atom with one hydrogen atom drawn on it
// (three more single bonds) has its hydrogen implicit in the stereo request,
// as the drawing without hydrogen atoms gives it: the stereo library, which
// reads no charges, would count a further hydrogen on an atom of four bonds
// and take the drawn one for its twin.  The request loses the bond to the
// hydrogen atom; the configuration that the marks at the centre give (the
// hydrogen's own mark included) moves to one mark on the bond of one of
// the other three ligands, the one that draws it most clearly.  Marks that
// contradict one another, or a wavy one, leave the centre without marks.
bool ImplicitOniumHydrogens(MolfileRead& r) {
    NamingState& s = St();
    const int n = static_cast<int>(r.atoms);
    std::vector<std::pair<int, int>>& cut = r.cut;
    cut.clear();
    for (int c = 1; c <= n; ++c) {
        if ((s.AtomElement[c] != kNitrogen && s.AtomElement[c] != kPhosphorus) || s.AtomCharge[c] != charge::kPlus1)
            continue;
        int ligand[4], count = 0, hydrogen = -1;
        bool plain = true;
        const byte* row = BondRow(c);
        for (int j = 1; j <= n && plain; ++j) {
            if (row[j - 1] == Cell(BondCell::kNone)) continue;
            if (row[j - 1] != Cell(BondCell::kSingle) || count == 4) {
                plain = false;
                break;
            }
            if (s.AtomElement[j] == kHydrogen) {
                int bonds = 0;
                for (int k = 1; k <= n; ++k) bonds += BondRow(j)[k - 1] != Cell(BondCell::kNone);
                if (hydrogen >= 0 || bonds != 1) plain = false;
                hydrogen = count;
            }
            ligand[count++] = j;
        }
        if (!plain || count != 4 || hydrogen < 0) continue;

        // The directions of the ligands and the marks at the centre.
        double px[4], py[4];
        int z[4] = {0, 0, 0, 0};
        bool wavy = false;
        for (int k = 0; k < 4; ++k) {
            const double dx = static_cast<double>(r.x[static_cast<std::size_t>(ligand[k])] - r.x[static_cast<std::size_t>(c)]);
            const double dy = static_cast<double>(r.y[static_cast<std::size_t>(ligand[k])] - r.y[static_cast<std::size_t>(c)]);
            const double len = std::sqrt(dx * dx + dy * dy);
            px[k] = len > 0 ? kDirectionLength * dx / len : 0;
            py[k] = len > 0 ? kDirectionLength * dy / len : 0;
        }
        for (MarkedCell& m : r.marks) {
            if (m.Row != c) continue;
            for (int k = 0; k < 4; ++k) {
                if (m.Column != ligand[k]) continue;
                const byte order = kUnmarked.value[m.Value];
                if (m.Value == order + Cell(BondCell::kStereoWedgeMark)) z[k] = 1;
                else if (m.Value == order + Cell(BondCell::kStereoHashMark)) z[k] = -1;
                else wavy = true;
            }
        }
        // The configuration, each mark taken alone; all must agree.
        int sign = 0;
        bool conflict = wavy;
        for (int k = 0; k < 4; ++k) {
            if (z[k] == 0) continue;
            int alone[4] = {0, 0, 0, 0};
            alone[k] = z[k];
            const double d = LiftedDeterminant(px, py, alone);
            if (std::fabs(d) < kLeastDrawnConfiguration) continue;
            const int v = d > 0 ? 1 : -1;
            if (sign != 0 && v != sign) conflict = true;
            sign = v;
        }
        // The marks at the centre leave the request; the bond to the
        // hydrogen atom too.
        for (MarkedCell& m : r.marks)
            if (m.Row == c) m.Value = kUnmarked.value[m.Value];
        cut.push_back({c, ligand[hydrogen]});
        if (sign == 0 || conflict) continue;

        // The same configuration with the hydrogen last, as the implicit
        // one stands at the centre: one transposition per ligand after it.
        for (int k = hydrogen + 1; k < 4; ++k) sign = -sign;
        double qx[4], qy[4];
        int other[3], m = 0;
        for (int k = 0; k < 4; ++k)
            if (k != hydrogen) {
                qx[m] = px[k];
                qy[m] = py[k];
                other[m++] = k;
            }
        qx[3] = qy[3] = 0;
        int best = -1, wedge = 0;
        double bestSize = kLeastDrawnConfiguration;
        for (int k = 0; k < 3; ++k) {
            int alone[4] = {0, 0, 0, 0};
            alone[k] = 1;
            const double d = LiftedDeterminant(qx, qy, alone);
            if (std::fabs(d) >= bestSize) {
                bestSize = std::fabs(d);
                best = k;
                wedge = (d > 0) == (sign > 0);  // a wedge gives the sign, else a hash
            }
        }
        if (best < 0) continue;
        const int target = ligand[other[best]];
        const byte value = static_cast<byte>(Cell(BondCell::kSingle) +
                                             Cell(wedge ? BondCell::kStereoWedgeMark : BondCell::kStereoHashMark));
        bool placed = false;
        for (MarkedCell& mc : r.marks)
            if (mc.Row == c && mc.Column == target) mc.Value = value, placed = true;
        if (!placed) {
            std::size_t at = 0;
            while (at < r.marks.size() &&
                   (r.marks[at].Row < c || (r.marks[at].Row == c && r.marks[at].Column < target)))
                ++at;
            r.marks.insert(r.marks.begin() + static_cast<std::ptrdiff_t>(at), {c, target, value});
        }
    }
    return true;
}

// A cationic nitrogen or phosphorus atom that carries hydrogen atoms reaches
// the request with its hydrogen atoms drawn, each an atom line at the end of
// the atom block (at the position of its host) with its single bond, so
// that the stereo library, which reads no charges, sees four bonds where an
// ammonium or phosphonium ion has them: the ranking of a centre beside it
// then counts the hydrogen of the cation (an N-H+ ligand outranks the
// neutral amine it would read otherwise), and such an atom as a centre
// comes with its hydrogen as the fourth ligand.  The answer's lines of the
// added atoms are read past.  The bonds ImplicitOniumHydrogens left out
// count as none: the hydrogen atom added in their place stands on the
// centre, where the implicit one is taken to stand.
bool DrawnOniumHydrogens(MolfileRead& r) {
    NamingState& s = St();
    const int n = static_cast<int>(r.atoms);
    r.addedHydrogenHosts.clear();
    for (int c = 1; c <= n; ++c) {
        if ((s.AtomElement[c] != kNitrogen && s.AtomElement[c] != kPhosphorus) || s.AtomCharge[c] != charge::kPlus1)
            continue;
        int bonds = 0;
        const byte* row = BondRow(c);
        for (int j = 1; j <= n; ++j) {
            const byte order = row[j - 1];
            if (order < Cell(BondCell::kSingle) || order > Cell(BondCell::kTriple)) continue;
            bool left = false;
            for (const auto& [a, b] : r.cut) left = left || (a == c && b == j) || (a == j && b == c);
            if (!left) bonds += order;
        }
        for (int h = bonds; h < kOniumBonds; ++h) {
            if (r.addedHydrogenHosts.size() >= kMostAddedHydrogens) return Fails(kErrStereoTextTooLong);
            r.addedHydrogenHosts.push_back(c);
        }
    }
    s.RequestAddedHydrogens = static_cast<byte>(r.addedHydrogenHosts.size());
    if (r.addedHydrogenHosts.empty()) return true;
    // The count line and the atom lines of the added atoms, then the rows.
    const std::size_t countEnd = r.request.find("\r\n");
    if (countEnd == std::string::npos || countEnd > r.matrixStart) return Fails(kErrStereoTextTooLong);
    int kept = 0;
    for (int i = 1; i <= n; ++i) kept += r.leftOut[i] == 0;
    std::string head = std::to_string(kept + static_cast<int>(r.addedHydrogenHosts.size()));
    while (head.size() < 3) head.insert(head.begin(), ' ');
    std::string atoms = r.request.substr(countEnd, r.matrixStart - countEnd);
    // A drawing's heights all read 0 in the request; its added atoms too.
    const auto height = [&](std::size_t u) { return s.RequestInSpace ? r.z[u] : 0LL; };
    for (int host : r.addedHydrogenHosts) {
        const std::size_t u = static_cast<std::size_t>(host);
        atoms += std::to_string(r.x[u]) + " " + std::to_string(r.y[u]) + " " + std::to_string(height(u)) + " " +
                 std::to_string(kHydrogen) + " 0 0 0\r\n";
    }
    if (head.size() + atoms.size() > r.limit) return Fails(kErrStereoTextTooLong);
    r.request = head + atoms;
    r.matrixStart = r.request.size();
    return true;
}

// Whether the stereo library counts the hydrogen atoms of an atom of element
// e as the drawing gives them when they are left out of the request: an
// element of one valence that the library takes as its own (C 4, N 3, O 2)
// and whose bonds, the hydrogen atoms counted, do not pass it.
bool CountsItsOwnHydrogens(int e, int bondSum) {
    return (e == kCarbon || e == kNitrogen || e == kOxygen) && bondSum <= StandardValence(e);
}

// The stereo request without the plain hydrogen atoms, which tell the
// stereo library nothing that the atoms holding them do not: each one it
// would walk at every sphere of its rankings, and a CH2 or CH3 it would rank
// as a centre of four ligands.  A hydrogen atom is left out when it is plain
// (no isotope, no charge, no valence but its own, one single bond without a
// mark) and so is the atom that holds it: carbon, nitrogen or oxygen,
// uncharged, of no stated valence, on bonds that its valence allows with
// the hydrogen atoms counted (so the library counts them back as implicit),
// the end of no marked bond (a drawn centre keeps its ligands as drawn).  An
// atom that keeps one hydrogen atom drawn (a wedge or hash on it, an
// isotope, a charge) keeps them all, as does the atom of a cationic centre;
// a hydrogen atom on another hydrogen atom stays.  In a structure in space
// the one hydrogen atom of an atom of four ligands on single bonds stays,
// as its position gives that centre's configuration; and nothing is left
// out when the atoms left would all stand at one height.  The atoms of the
// request keep their order; St().RequestSourceAtom names the molfile atom
// of each, so that the answer and the locants keep every drawn atom.
bool LeaveOutPlainHydrogens(MolfileRead& r) {
    NamingState& s = St();
    const int n = static_cast<int>(r.atoms);
    if (!r.hydrogens) return true;
    char marked[kMaxAtoms + 1] = {};  // an end of a marked bond
    for (const MarkedCell& m : r.marks)
        if (kUnmarked.value[m.Value] != m.Value) marked[m.Row] = marked[m.Column] = 1;
    char* out = r.leftOut;  // a hydrogen atom that leaves the request
    char keeps[kMaxAtoms + 1] = {};  // an atom that keeps its hydrogen atoms drawn
    int holder[kMaxAtoms + 1] = {}, held[kMaxAtoms + 1] = {};  // of a hydrogen atom; hydrogen atoms of an atom
    for (int h = 1; h <= n; ++h) {
        if (s.AtomElement[h] != kHydrogen) continue;
        int partner = 0, bonds = 0;
        bool single = true;
        const byte* row = BondRow(h);
        for (int j = NextBondColumn(row, 1, n); j <= n; j = NextBondColumn(row, j + 1, n)) {
            ++bonds;
            partner = j;
            single = single && row[j - 1] == Cell(BondCell::kSingle);
        }
        if (bonds != 1 || s.AtomElement[partner] == kHydrogen) continue;
        const bool plain = single && !marked[h] && !r.massStated[h] && s.AtomCharge[h] == charge::kNone &&
                           (r.valenceField[h] == 0 || r.valenceField[h] == StandardValence(kHydrogen));
        holder[h] = partner;
        ++held[partner];
        if (plain) out[h] = 1;
        else keeps[partner] = 1;
    }
    for (int a = 1; a <= n; ++a) {
        if (!held[a] || keeps[a]) continue;
        if (s.AtomCharge[a] != charge::kNone || r.valenceField[a] != 0 || marked[a] ||
            !CountsItsOwnHydrogens(s.AtomElement[a], r.BondSum(a)))
            keeps[a] = 1;
        if (s.RequestInSpace && held[a] == 1) {
            int singles = 0, ligands = 0;
            const byte* row = BondRow(a);
            for (int j = NextBondColumn(row, 1, n); j <= n; j = NextBondColumn(row, j + 1, n)) {
                ++ligands;
                singles += row[j - 1] == Cell(BondCell::kSingle);
            }
            if (ligands == 4 && singles == 4) keeps[a] = 1;
        }
    }
    int kept = 0;
    bool heights = false;
    long long firstHeight = 0;
    for (int i = 1; i <= n; ++i) {
        if (out[i] && keeps[holder[i]]) out[i] = 0;
        if (out[i]) continue;
        if (++kept == 1) firstHeight = r.z[static_cast<std::size_t>(i)];
        else if (r.z[static_cast<std::size_t>(i)] != firstHeight) heights = true;
    }
    if (kept == n || (s.RequestInSpace && !heights)) {
        // Every atom stays in the request.
        std::fill(out, out + n + 1, 0);
        return true;
    }

    // In place: the counts line of the kept atoms, then their lines moved
    // up in order, then the rows.
    std::string& t = r.request;
    char count[16];
    const int written = std::snprintf(count, sizeof count, "%3d\r\n", kept);
    const std::size_t head = r.atomLineStart[1];
    t.replace(0, head, count, static_cast<std::size_t>(written));
    std::size_t to = static_cast<std::size_t>(written);
    s.RequestSourceCount = static_cast<byte>(n);
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        if (out[i]) continue;
        s.RequestSourceAtom[++k] = static_cast<byte>(i);
        // Every line stands where it stood, shifted by the new counts line.
        const std::size_t start = r.atomLineStart[static_cast<std::size_t>(i)];
        const std::size_t from = start - head + static_cast<std::size_t>(written);
        const std::size_t length = r.atomLineStart[static_cast<std::size_t>(i) + 1] - start;
        std::memmove(&t[to], &t[from], length);
        to += length;
    }
    t.resize(to);
    r.matrixStart = to;
    return true;
}

// The entries of an "M  CHG" line into the atoms' codes.  The first such
// line sets the charges of the atom lines aside; a later line adds its
// entries to those of the lines before it.
bool ReadChargeLine(MolfileRead& r, std::string_view line) {
    NamingState& s = St();
    if (!r.chargeLineRead) {
        r.chargeProblem = false;
        s.CationCentre = 0;
        r.chargeLineRead = true;
    }
    long entries = 0;
    if (!NumberField(line, 7, 3, false, &entries)) return Fails(kErrInvalidMolfile);
    for (long k = 1; k <= entries; ++k) {
        const std::size_t col = 10 + 8 * static_cast<std::size_t>(k - 1);
        if (col > line.size()) break;  // every later entry reads blank
        // An entry that the line holds whole must be two numbers; one cut by
        // the end of the line (or by its 80 characters) reads as the digits
        // it keeps.
        long atom = 0, value = 0;
        if (col + 7 <= line.size()) {
            if (!NumberField(line, col + 1, 3, false, &atom) || !NumberField(line, col + 5, 3, false, &value))
                return Fails(kErrInvalidMolfile);
        } else {
            atom = NumberAt(line, col + 1, 3);
            value = NumberAt(line, col + 5, 3);
        }
        if (atom == 0) continue;
        if (atom < 0 || atom > r.atoms) return Fails(kErrInvalidMolfile);
        byte& v = s.AtomValence[atom];
        if (value == -1) {
            v = charge::kMinus1, s.CationCentre = kCationCentreUnchosen;
        } else if (value == 0) {
            v = charge::kNone;
        } else if (value == 1) {
            if (s.AtomElement[atom] == kFluorine) r.chargeProblem = true;
            else v = charge::kPlus1, s.CationCentre = kCationCentreUnchosen;
        } else if (!r.chargeProblem) {
            s.CationCentre = kCationCentreUnchosen;
            if (value >= 2 && value <= 4) v = static_cast<byte>(charge::kPlus2 + (value - 2));
            else if (value <= -2 && value >= -4) v = static_cast<byte>(charge::kMinus2 + (-value - 2));
            else if (value <= -5 && value >= kLowestChargeValue) v = charge::kMinus5OrLower;
            else r.chargeProblem = true;
        }
        if (!r.chargeProblem) s.AtomCharge[atom] = v;
    }
    return true;
}

// An atom alias line ("A  aaa", its text on the next line) of an atom
// whose symbol is an element; an alias of any other atom stands for what
// the drawing leaves out.
bool AliasOfAnElement(const MolfileRead& r, std::string_view line) {
    long atom = 0;
    if (!NumberField(line, 4, 3, false, &atom)) return false;
    return atom >= 1 && atom <= r.atoms && r.element[atom];
}

// The alias lines of the property block (atom number, text), read ahead of
// the block's checks: whether an alias only names its atom depends on the
// aliases of the other atoms.  The lines are walked as the checks walk
// them; a skip count that is no number ends the walk (the checks refuse
// the molfile there).
void ReadAliasesAhead(MolfileRead& r) {
    r.aliases.clear();
    Lines lines = r.lines;
    while (!lines.AtEnd()) {
        std::string_view line = lines.Next();
        if (line.size() > kPropertyLine) line = line.substr(0, kPropertyLine);
        if (StartsWith(line, kEndLine)) break;
        if (StartsWith(line, "A")) {
            long atom = 0;
            if (!NumberField(line, 4, 3, false, &atom)) atom = 0;
            Lines text = lines;
            const std::string_view t = text.Next();
            if (StartsWith(t, kEndLine)) r.aliases.push_back({atom, {}});
            else r.aliases.push_back({atom, t}), lines = text;
        } else if (StartsWith(line, "G")) {
            lines.Next();
        } else if (StartsWith(line, "S  SKP") && line.size() > 6) {
            long skipped = 0;
            if (!NumberField(line, 7, 3, false, &skipped)) break;
            lines.Skip(skipped);
        }
    }
    r.namedLayout = AliasesNameEveryAtom(r.aliases, r.atoms, [&](long a) {
        return r.element[a] ? St().AtomElement[a] : byte{0};
    });
}

// A property line of query features whose entries (as in "M  CHG": a count
// in columns 7-9, then atom and value in 8 columns each) give some atom a
// value other than 0, which leaves the feature off.
bool QueryValueSet(std::string_view line) {
    const long entries = NumberAt(line, 7, 3);
    for (long k = 1; k <= entries; ++k) {
        const std::size_t col = 10 + 8 * static_cast<std::size_t>(k - 1);
        if (col > line.size()) break;
        if (NumberAt(line, col + 5, 3) != 0) return true;
    }
    return false;
}

// The atom lists and texts skipped, then the property lines up to the first
// error: aliases of elements passed over, other aliases refused, group and
// skip lines passed over, charges read, radicals, isotopes, atom lists and
// the query counts of ring bonds, substituents and unsaturation refused.
bool ReadPropertyLines(MolfileRead& r) {
    NamingState& s = St();
    r.lines.Skip(r.lists > 0 ? r.lists : 0);
    r.lines.Skip(r.texts > 0 ? r.texts : 0);
    if (s.ErrorNumber == 0) ReadAliasesAhead(r);
    while (s.ErrorNumber == 0 && !r.lines.AtEnd()) {
        std::string_view line = r.lines.Next();
        if (line.size() > kPropertyLine) line = line.substr(0, kPropertyLine);
        auto starts = [&](const char* p) { return line.substr(0, std::strlen(p)) == p; };
        // The molfile ends here: what follows (the data items of an SD
        // record) is no property line.
        if (StartsWith(line, kEndLine)) break;
        if (starts("A")) {
            if (!AliasOfAnElement(r, line)) return Fails(kErrAtomAlias);
            // The alias text, unless the alias line is the last before the
            // end.
            Lines text = r.lines;
            const std::string_view t = text.Next();
            const bool last = StartsWith(t, kEndLine);
            if (!last) r.lines = text;
            const long atom = NumberAt(line, 4, 3);
            if (!AliasNamesItsAtom(St().AtomElement[atom], last ? std::string_view() : t, r.namedLayout))
                return Fails(kErrAtomAlias);
        } else if (starts("G")) {
            r.lines.Next();
        } else if (starts("S  SKP") && line.size() > 6) {
            long skipped = 0;
            if (!NumberField(line, 7, 3, false, &skipped)) return Fails(kErrInvalidMolfile);
            r.lines.Skip(skipped);
        } else if (starts("M  CHG")) {
            if (!ReadChargeLine(r, line)) return false;
        } else if (starts("M  RAD")) {
            SetOver(kErrRadical);
        } else if (starts("M  ISO")) {
            SetOver(kErrIsotope);
        } else if (starts("M  ALS")) {
            SetOver(kErrSubstructure);
        } else if ((starts("M  RBC") || starts("M  SUB") || starts("M  UNS")) && QueryValueSet(line)) {
            SetOver(kErrQueryFeature);
        }
    }
    return true;
}

// Whether atom i's valence field fits the atom as its charge and bonds
// leave it; an uncharged atom of a lambda element whose field states a
// lambda valence gets it as its explicit valence code.  The field may state
// the valence that the atom's charge gives its element (1 on O- and S-, 2 on
// N-, 4 on N+, 0 on Na+, the standard valence on an uncharged atom), its
// bonds at most that many; or exactly the atom's bonds where they are more
// than that valence (6 on the P of PF6-, 5 on a nitrogen of one single and
// two double bonds); on an uncharged P, As, Sb, Bi, S, Se, Te, Cl, Br or I
// atom also a lambda valence of 3 to 7 no lower than its bonds, which
// leaves it hydrogen atoms of its own ("lambda4-sulfane").  Any other field
// fits nothing: it states fewer bonds than drawn, or hydrogen atoms that the
// atom's standard valence does not give it and the name would lose (N with
// a valence of 4 and three bonds, O with 3, S+ with 5 and three bonds).  An
// element of no standard valence (a metal of several) is not judged here.
bool ValenceFieldFits(const MolfileRead& r, int i) {
    NamingState& s = St();
    const int field = r.valenceField[i];
    if (field == 0) return true;
    const int e = s.AtomElement[i];
    if (!element::ValencesOf(e)) return true;
    const int code = s.AtomValence[i];
    const int q = charge::ChargeOfCode(code);
    if (q == charge::kUnknownCharge) return true;  // refused as a charge
    const int stated = field == kZeroValenceField ? 0 : field;
    const int bonds = BondOrderSum(i);
    const int valence = element::ChargedValence(e, q);
    if (stated == valence && bonds <= stated) return true;
    if (q == 0 && element::IsLambdaElement(e)) {
        if (stated < charge::kFirstExplicitValence || stated > charge::kLastExplicitValence || stated < bonds)
            return false;
        s.AtomValence[i] = static_cast<byte>(stated);
        return true;
    }
    return stated == bonds && bonds > valence;
}

// The errors the reading noted end the call; so do a valence field that
// fits no valence of its atom and a bond pattern that an atom does not
// allow.
bool SettleReadErrors(const MolfileRead& r) {
    NamingState& s = St();
    if (r.chargeProblem && s.ErrorNumber == 0) s.ErrorNumber = kErrChargesTooComplex;
    if (s.ErrorNumber != 0) return Fails(kErrNone);
    for (int i = 1; i <= r.atoms; ++i)
        if (!ValenceFieldFits(r, i)) return Fails(kErrValency);
    for (int i = 1; i <= r.atoms; ++i)
        if (!BondPatternAllowed(s.AtomElement[i], s.AtomValence[i], r.orders[i][0], r.orders[i][1], r.orders[i][2])) {
            Fail(kErrValency);
            return Fails(kErrNone);
        }
    return true;
}

// The explicit valence code of every uncharged atom, from its bond sum.
void SetExplicitValences(const MolfileRead& r) {
    NamingState& s = St();
    for (int i = 1; i <= r.atoms; ++i) {
        if (s.AtomValence[i] != charge::kNone) continue;
        s.AtomValence[i] = static_cast<byte>(element::ExplicitValence(s.AtomElement[i], r.BondSum(i)));
    }
}

// Every hydrogen atom is a plain one: uncharged, of no stated valence but
// its own, on one single bond to an atom that is no hydrogen.  A structure
// of two components loses such hydrogen atoms only, as no part of it owes
// its place to them.
bool OnlyPlainHydrogens(int n) {
    NamingState& s = St();
    for (int i = 1; i <= n; ++i) {
        if (s.AtomElement[i] != kHydrogen) continue;
        if (s.AtomValence[i] != charge::kNone) return false;
        int bonds = 0;
        const byte* row = BondRow(i);
        for (int j = 1; j <= n; ++j) {
            if (row[j - 1] == 0) continue;
            if (row[j - 1] != Cell(BondCell::kSingle) || s.AtomElement[j] == kHydrogen) return false;
            ++bonds;
        }
        if (bonds != 1) return false;
    }
    return true;
}

// The drawn components: at most two, TwoComponents set.  The model loses
// the drawn hydrogen atoms (the rest renumbered): a single component all of
// them, two components when every one is plain; otherwise every atom keeps
// its number.
bool SettleComponents(const MolfileRead& r) {
    NamingState& s = St();
    const int n = static_cast<int>(r.atoms);
    AtomSet seen;
    int components = 0;
    for (int i = 1; i <= n; ++i)
        if (!seen.has(static_cast<unsigned>(i))) {
            ++components;
            MarkComponent(i, seen);
        }
    if (components >= 3) return Fails(kErrTooManyComponents);
    s.TwoComponents = components == 2 ? 1 : 0;

    if (r.hydrogens && (components == 1 || OnlyPlainHydrogens(n))) {
        RemoveAtoms(AtomSet{});
    } else {
        for (int i = 1; i <= n; ++i) s.AtomLocantIndex[i] = static_cast<byte>(i);
    }
    return true;
}

// The stereo request that the reader writes, kept by the thread, and the
// molfile without its plain hydrogen atoms when the reader needs one.
struct KeptRequest {
    std::string Text;
    std::string Reduced;
    std::vector<int> Number;     // per drawn atom: its number in the reduced molfile, 0 left out
    std::vector<byte> Hydrogens; // per atom of the reduced molfile: the hydrogen atoms left out on it
    std::vector<MarkedCell> Marks;
};

// The three-column text of an atom number.
void AddNumber3(std::string& out, long v) {
    char t[8];
    std::snprintf(t, sizeof t, "%3ld", v);
    out += t;
}

// What the reduction reads of a molfile's atoms and bonds, per drawn atom
// 1..atoms and per bond line.
struct DrawnStructure {
    long atoms = 0;
    std::vector<std::string_view> atomLines;
    std::vector<char> hydrogen;  // 1: a hydrogen atom, 2: also a plain one so far
    std::vector<int> bondCount, partner;
    std::vector<byte> element;
    std::vector<char> host;      // 1: may lose its plain hydrogen atoms
    std::vector<int> orders;     // singles, doubles, triples per atom
    std::vector<std::string_view> bondLines;
    std::vector<long> bondA, bondB;
    std::vector<std::string_view> rest;  // the lines after the bond block

    explicit DrawnStructure(long n)
        : atoms(n), atomLines(static_cast<std::size_t>(n) + 1), hydrogen(atomLines.size(), 0),
          bondCount(atomLines.size(), 0), partner(atomLines.size(), 0), element(atomLines.size(), 0),
          host(atomLines.size(), 0), orders(3 * atomLines.size(), 0) {}
};

// The atom lines: which atoms are plain hydrogen atoms, which may be hosts;
// false when a field the reduction reads is no number.
bool ReadDrawnAtoms(Lines& lines, DrawnStructure& d) {
    for (long i = 1; i <= d.atoms; ++i) {
        const std::string_view line = lines.Next();
        const std::size_t u = static_cast<std::size_t>(i);
        d.atomLines[u] = line;
        long mass = 0, chargeCode = 0, valence = 0;
        if (!NumberField(line, 1, 10, true) || !NumberField(line, 11, 10, true) || !NumberField(line, 21, 10, true) ||
            !NumberField(line, 35, 2, false, &mass) || !NumberField(line, 37, 3, false, &chargeCode) ||
            !NumberField(line, 49, 3, false, &valence))
            return false;
        char symbol[3];
        FieldInto(line, 32, 3, symbol);
        d.element[u] = LookUpSymbol(symbol);
        if (d.element[u] == kHydrogen) {
            const bool plain = mass == 0 && chargeCode == charge_field::kNone &&
                               (valence == 0 || valence == StandardValence(kHydrogen));
            d.hydrogen[u] = plain ? 2 : 1;
        } else if (d.element[u] != 0 && chargeCode == charge_field::kNone && valence == 0 &&
                   !IsLambdaElement(d.element[u])) {
            // An element whose explicit valence the bond sum gives keeps
            // its hydrogen atoms drawn.
            d.host[u] = 1;
        }
    }
    return true;
}

// The bond lines: the bond orders of each atom, and the hydrogen atoms that
// a bond of another order, a stereo mark or a hydrogen partner keeps drawn;
// false when a field is no number or names no drawn atom.
bool ReadDrawnBonds(Lines& lines, long bonds, DrawnStructure& d) {
    d.bondLines.resize(static_cast<std::size_t>(bonds));
    d.bondA.resize(d.bondLines.size());
    d.bondB.resize(d.bondLines.size());
    for (std::size_t b = 0; b < d.bondLines.size(); ++b) {
        const std::string_view line = lines.Next();
        d.bondLines[b] = line;
        long a = 0, c = 0, t = 0, st = 0;
        if (!NumberField(line, 1, 3, false, &a) || !NumberField(line, 4, 3, false, &c) ||
            !NumberField(line, 7, 3, false, &t) || !NumberField(line, 10, 3, false, &st))
            return false;
        if (a < 1 || a > d.atoms || c < 1 || c > d.atoms) return false;
        d.bondA[b] = a;
        d.bondB[b] = c;
        if (t < Cell(BondCell::kSingle) || t > Cell(BondCell::kTriple)) {
            // A bond of no plain order leaves both atoms as drawn.
            d.host[static_cast<std::size_t>(a)] = d.host[static_cast<std::size_t>(c)] = 0;
        } else {
            ++d.orders[3 * static_cast<std::size_t>(a) + static_cast<std::size_t>(t - 1)];
            ++d.orders[3 * static_cast<std::size_t>(c) + static_cast<std::size_t>(t - 1)];
        }
        for (long x : {a, c}) {
            const long y = x == a ? c : a;
            char& h = d.hydrogen[static_cast<std::size_t>(x)];
            ++d.bondCount[static_cast<std::size_t>(x)];
            d.partner[static_cast<std::size_t>(x)] = static_cast<int>(y);
            if (h == 2 && (t != Cell(BondCell::kSingle) || st != 0 || d.hydrogen[static_cast<std::size_t>(y)] != 0))
                h = 1;
        }
    }
    return true;
}

// The atom field and the charge value of each entry of a charge line, to
// each(column of the atom field, atom, value); false when an atom field is
// not a whole number, which the reduction could not renumber.  The value
// reads as the reader reads it: the digits that an entry cut by the end of
// the line keeps (a value that is no number leaves the entry charged, and
// the reader refuses the molfile).
template <typename Each>
bool ForEachChargeEntry(std::string_view line, Each&& each) {
    if (line.size() > kPropertyLine) line = line.substr(0, kPropertyLine);
    if (line.substr(0, 6) != "M  CHG") return true;
    long entries = 0;
    if (!NumberField(line, 7, 3, false, &entries)) return false;
    for (long e = 1; e <= entries; ++e) {
        const std::size_t col = 10 + 8 * static_cast<std::size_t>(e - 1);
        if (col > line.size()) break;  // the reader reads the later entries blank
        long atom = 0, value = 0;
        if (col + 3 > line.size() || !NumberField(line, col + 1, 3, false, &atom)) return false;
        if (col + 7 <= line.size()) {
            if (!NumberField(line, col + 5, 3, false, &value)) value = kNoChargeValue;
        } else {
            value = NumberAt(line, col + 5, 3);
        }
        each(col + 1, atom, value);
    }
    return true;
}

// The hosts that keep their hydrogen atoms whatever they are: an atom that
// an "M  CHG" entry of a charge names (a hydrogen atom named there is no
// plain one; an entry of charge 0 changes nothing), one whose bonds, the
// hydrogen atoms counted, its element refuses, and one that keeps a
// hydrogen atom drawn (a mark, a charge, a bond of another order): it
// keeps them all, as a small molfile draws them.  False when a charge
// entry is no number.
bool SettleHosts(DrawnStructure& d) {
    for (std::string_view line : d.rest)
        if (!ForEachChargeEntry(line, [&](std::size_t, long atom, long value) {
                if (atom < 1 || atom > d.atoms || value == 0) return;
                const std::size_t u = static_cast<std::size_t>(atom);
                if (d.hydrogen[u]) d.hydrogen[u] = 1;
                d.host[u] = 0;
            }))
            return false;
    for (std::size_t u = 1; u < d.atomLines.size(); ++u)
        if (d.host[u] && !BondPatternAllowed(d.element[u], charge::kNone, d.orders[3 * u], d.orders[3 * u + 1],
                                             d.orders[3 * u + 2]))
            d.host[u] = 0;
    for (std::size_t b = 0; b < d.bondLines.size(); ++b)
        for (long x : {d.bondA[b], d.bondB[b]}) {
            const std::size_t h = static_cast<std::size_t>(x);
            const std::size_t y = static_cast<std::size_t>(x == d.bondA[b] ? d.bondB[b] : d.bondA[b]);
            const bool stays = d.hydrogen[h] != 2 || d.bondCount[h] != 1;
            if (d.element[h] == kHydrogen && stays && d.element[y] != kHydrogen) d.host[y] = 0;
        }
    return true;
}

// The number of each drawn atom in the reduced molfile (0: left out) and the
// hydrogen atoms left out on each kept one; false when nothing is left out
// or the kept atoms are still too many.
bool NumberKeptAtoms(const DrawnStructure& d, KeptRequest& k, long& kept) {
    k.Number.assign(d.atomLines.size(), 0);
    k.Hydrogens.assign(d.atomLines.size(), 0);
    kept = 0;
    for (std::size_t u = 1; u < d.atomLines.size(); ++u) {
        if (d.hydrogen[u] == 2 && d.bondCount[u] == 1 && d.host[static_cast<std::size_t>(d.partner[u])]) continue;
        k.Number[u] = static_cast<int>(++kept);
    }
    if (kept > kMaxAtoms || kept == d.atoms) return false;
    for (std::size_t u = 1; u < d.atomLines.size(); ++u) {
        if (k.Number[u] == 0) {
            byte& h = k.Hydrogens[static_cast<std::size_t>(k.Number[static_cast<std::size_t>(d.partner[u])])];
            if (h < kMaxAtoms) ++h;
        }
    }
    return true;
}

// A hydrogen atom whose alias does more than name it (as the reader judges
// aliases) is no plain one: it stays drawn, so that the reader meets its
// alias and refuses it.
void KeepAliasedHydrogenAtoms(DrawnStructure& d) {
    std::vector<AtomAlias> aliases;
    for (std::size_t i = 0; i < d.rest.size(); ++i) {
        long atom = 0;
        if (!StartsWith(d.rest[i], "A") || !NumberField(d.rest[i], 4, 3, false, &atom)) continue;
        std::string_view text;
        if (i + 1 < d.rest.size() && !StartsWith(d.rest[i + 1], kEndLine)) text = d.rest[++i];
        aliases.push_back({atom, text});
    }
    if (aliases.empty()) return;
    const auto elementOf = [&](long a) { return d.element[static_cast<std::size_t>(a)]; };
    const bool layout = AliasesNameEveryAtom(aliases, d.atoms, elementOf);
    for (const AtomAlias& a : aliases) {
        if (a.Atom < 1 || a.Atom > d.atoms) continue;
        const std::size_t u = static_cast<std::size_t>(a.Atom);
        if (d.hydrogen[u] && !AliasNamesItsAtom(kHydrogen, a.Text, layout)) d.hydrogen[u] = 1;
    }
}

// The reduced molfile: the header, a counts line of the kept atoms and
// bonds, their lines renumbered and the property lines with the atom
// numbers of "M  CHG" entries renumbered.
void WriteReducedMolfile(const std::string_view (&header)[3], std::string_view counts, const DrawnStructure& d,
                         long kept, KeptRequest& k) {
    std::string& out = k.Reduced;
    out.clear();
    for (std::string_view h : header) (out += h) += '\n';
    auto number = [&](long atom) { return k.Number[static_cast<std::size_t>(atom)]; };
    long keptBonds = 0;
    for (std::size_t b = 0; b < d.bondLines.size(); ++b)
        if (number(d.bondA[b]) && number(d.bondB[b])) ++keptBonds;
    AddNumber3(out, kept);
    AddNumber3(out, keptBonds);
    if (counts.size() > 6) out += counts.substr(6);
    out += '\n';
    for (long i = 1; i <= d.atoms; ++i)
        if (number(i)) (out += d.atomLines[static_cast<std::size_t>(i)]) += '\n';
    for (std::size_t b = 0; b < d.bondLines.size(); ++b) {
        const int a = number(d.bondA[b]), c = number(d.bondB[b]);
        if (!a || !c) continue;
        AddNumber3(out, a);
        AddNumber3(out, c);
        if (d.bondLines[b].size() > 6) out += d.bondLines[b].substr(6);
        out += '\n';
    }
    for (std::size_t i = 0; i < d.rest.size(); ++i) {
        const std::string_view line = d.rest[i];
        long aliased = 0;
        if (StartsWith(line, "A") && NumberField(line, 4, 3, false, &aliased) && aliased >= 1 && aliased <= d.atoms) {
            // An alias line and its text go with their atom: renumbered, or
            // left out with a hydrogen atom that is left out.
            std::string_view text;
            if (i + 1 < d.rest.size() && !StartsWith(d.rest[i + 1], kEndLine)) text = d.rest[++i];
            if (!number(aliased)) continue;
            out += "A  ";
            AddNumber3(out, number(aliased));
            if (line.size() > 6) out += line.substr(6);
            ((out += '\n') += text) += '\n';
            continue;
        }
        std::string renumbered(line);
        ForEachChargeEntry(line, [&](std::size_t col, long atom, long) {
            if (atom < 1 || atom > d.atoms) return;
            char t[8];
            std::snprintf(t, sizeof t, "%3d", number(atom));
            renumbered.replace(col - 1, 3, t);
        });
        (out += renumbered) += '\n';
    }
}

// A molfile that draws more atoms than the model holds may owe them to its
// hydrogen atoms, which never enter the model.  The plain ones among them
// are taken out of the text before it is read: symbol H, no mass, charge or
// valence but its own, named by no "M  CHG" entry, on one single bond
// without stereo mark to an atom that is no hydrogen, whose valence does
// not rest on its hydrogen atoms (no P, As, Sb, Bi, S, Se, Te, Cl, Br or I),
// that carries no charge, stated valence or "M  CHG" entry of a charge,
// whose bonds, the hydrogen atoms counted, are ones its element allows and
// that keeps no other hydrogen atom drawn.  The hydrogen atoms on a stereo
// mark stay drawn for the stereo request, and with them the other hydrogen
// atoms of their host, so that the request draws the host as a small
// molfile would; the others stay for the reader's own checks and removal.  The reduced molfile draws the
// other atoms in their order, their bonds and the property lines with the
// atom numbers of "M  CHG" entries renumbered.  False (and the molfile read
// as it stands) when the text has no more atoms than the model holds, when
// a field the reduction reads is no number, or when the atoms left are
// still too many.
bool WithoutPlainHydrogens(const char* text, KeptRequest& k) {
    Lines lines(text);
    std::string_view header[3];
    for (std::string_view& h : header) h = lines.Next();
    const std::string_view counts = lines.Next();
    long atoms = 0, bonds = 0;
    if (!NumberField(counts, 1, 3, false, &atoms) || !NumberField(counts, 4, 3, false, &bonds)) return false;
    if (atoms <= kMaxAtoms || atoms > kMaxDrawnAtoms || bonds < 0) return false;

    DrawnStructure d(atoms);
    if (!ReadDrawnAtoms(lines, d) || !ReadDrawnBonds(lines, bonds, d)) return false;
    // The property lines up to and with the line that ends the molfile.
    while (!lines.AtEnd()) {
        d.rest.push_back(lines.Next());
        if (StartsWith(d.rest.back(), kEndLine)) break;
    }
    long kept = 0;
    KeepAliasedHydrogenAtoms(d);
    if (!SettleHosts(d) || !NumberKeptAtoms(d, k, kept)) return false;
    WriteReducedMolfile(header, counts, d, kept, k);
    return true;
}

// The molfile text into the model and the stereo request.
bool ReadMolfileText(const char* text, std::string& request, std::vector<MarkedCell>& marks, std::size_t limit) {
    MolfileRead r(text, request, marks, limit);
    if (!ReadCountsLine(r)) return false;
    AllocateBondMatrix();
    if (!ReadAtomLines(r) || !ReadBondLines(r)) return false;
    SettleHeights(r);
    MarkEitherDoubleBondsWavy(r);
    if (!TakeMarks(r) || !ReadPropertyLines(r)) return false;
    if (!SettleReadErrors(r)) return false;
    if (!ImplicitOniumHydrogens(r) || !LeaveOutPlainHydrogens(r) || !DrawnOniumHydrogens(r) || !WriteBondRows(r))
        return false;
    SetExplicitValences(r);
    return SettleComponents(r);
}

}  // namespace

bool ReadMolfile(const char* text, char* ctText, int capacity) {
    ClearEitherDoubleBonds();
    St().RequestInSpace = 0;
    St().RequestAddedHydrogens = 0;
    if (!text || !std::strstr(text, kEndLine.data())) return Fails(kErrInvalidMolfile);
    if (!ctText || capacity < 16) return Fails(kErrStereoTextTooLong);
    common::ThreadKept<KeptRequest> kept;
    KeptRequest& k = kept.get();
    const std::size_t limit = static_cast<std::size_t>(capacity) - 8;
    if (WithoutPlainHydrogens(text, k)) {
        if (!ReadMolfileText(k.Reduced.c_str(), k.Text, k.Marks, limit)) return false;
        // The hydrogen atoms left out count on their atoms, as the removed
        // ones do; the locants keep an entry for every drawn atom.
        NamingState& s = St();
        for (int m = 1; m <= s.AtomCount; ++m) {
            const byte reduced = s.AtomLocantIndex[m];
            if (reduced >= 1 && reduced < k.Hydrogens.size())
                s.AtomHCount[m] = static_cast<byte>(s.AtomHCount[m] + k.Hydrogens[reduced]);
        }
        s.DrawnAtomCount = static_cast<std::int32_t>(k.Number.size() - 1);
        for (std::size_t i = 1; i < k.Number.size(); ++i)
            if (k.Number[i] == 0) s.DrawnAtomLeftOut.set(i);
    } else if (!ReadMolfileText(text, k.Text, k.Marks, limit)) {
        return false;
    }
    std::memcpy(ctText, k.Text.c_str(), k.Text.size() + 1);

    return true;
}

}  // namespace lexorin
