// The molfile reader: reads a V2000 fixed-column molfile into the molecule
// model, checks its elements, charges and bond patterns, and writes the
// request text of the stereo round trip.  One step each: the lines are read
// into a record of atoms, bonds and property lines (ReadRecord); past the
// model's atoms the plain hydrogen atoms leave the record
// (LeaveOutHydrogenAtomsPastTheLimit); the checks read the record into the
// model (ReadRecordIntoModel); and the request is written once, from the
// record and what the checks settled (WriteRequest), with the map of its
// atoms.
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
// The marks of the PDB's atom names after the element symbol: the prime and
// double prime, and the older forms of the prime, the asterisk of its files
// before the remediation (C1*) and the comma of some of its cofactors (C7,).
constexpr char kPrime = '\'';
constexpr char kDoublePrime = '"';
constexpr char kAsteriskPrime = '*';
constexpr char kCommaPrime = ',';
// The separator inside some of its atom names (C_1, N_A).
constexpr char kNameSeparator = '_';

constexpr bool IsUpperCaseLetter(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsPrimeMark(char c) {
    return c == kPrime || c == kDoublePrime || c == kAsteriskPrime || c == kCommaPrime;
}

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
// element symbol in either case, then upper-case letters, digits, primes
// and underscores, at most four characters in all (C1, O2', PG, O1G, CAA,
// CL1, C1*, C7,, C_1, N_A).  The PDB writes its atom names in upper case,
// so a mixed-case shortcut (OMe, OTs, NMe2) is none; one in upper case on
// its own atom (CF3 on a carbon atom, NO2 on a nitrogen atom) cannot be told
// from a name.  A name that begins with the symbol of another element (an
// N named CAJ) is none of its atom either.
bool PdbAtomName(byte e, std::string_view text) {
    text = AliasText(text);
    const std::size_t n = SymbolAtStart(text, e);
    if (n == 0 || text.size() > kLongestAtomName) return false;
    for (char c : text.substr(n))
        if (!IsUpperCaseLetter(c) && !IsDigit(c) && !IsPrimeMark(c) && c != kNameSeparator) return false;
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
// own symbol followed only by digits and primes, the old forms of the prime
// included (O1, C5', C1*, C7,).  Any other alias stands for a group or an R
// group that the drawing leaves out.  An alias without its text, or of a
// blank one, says nothing.
bool AliasNamesItsAtom(byte e, std::string_view text, bool namedLayout) {
    text = AliasText(text);
    if (text.empty()) return true;
    if (namedLayout) return PdbAtomName(e, text);
    const std::size_t n = SymbolAtStart(text, e);
    if (n == 0) return false;
    for (char c : text.substr(n))
        if (!IsDigit(c) && !IsPrimeMark(c)) return false;
    return true;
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

// The request text of one coordinate field: at most its ten columns.
struct CoordinateText {
    char text[12];
    std::size_t size = 0;
    std::string_view view() const { return {text, size}; }
};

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
bool ReadFixedCoordinate(const char* f, bool zeroAsDigit, CoordinateText& req, long long& number, double& value) {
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
bool ReadCoordinate(std::string_view line, std::size_t col, bool zeroAsDigit, CoordinateText& req, long long& number,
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

// ---------------------------------------------------------------------------
// The record: the molfile's lines as they stand, read once, before any of
// them is judged.

// One atom line: its coordinates (their request texts, what the stereo
// library reads from those, and their values), its symbol and mass fields,
// and its mass, charge and valence numbers.
struct DrawnAtom {
    CoordinateText xText, yText, zText;
    long long x = 0, y = 0, z = 0;
    double px = 0, py = 0, pz = 0;
    char symbol[4] = {};
    char mass[2] = {};
    long massNumber = 0, charge = 0, valence = 0;
};

// One bond line: its atoms, bond type and stereo field, and whether its
// topology field makes it a query bond.
struct DrawnBond {
    long a = 0, b = 0, type = 0, stereo = 0;
    bool topology = false;
};

// One entry of an "M  CHG" line: the atom and its charge value.
struct ChargeEntry {
    long atom = 0, value = 0;
};

// The property lines that say something about the structure.
enum class PropertyKind : unsigned char {
    kAlias,         // "A  aaa" and its text
    kCharge,        // "M  CHG"
    kRadical,       // "M  RAD"
    kIsotope,       // "M  ISO"
    kAtomList,      // "M  ALS"
    kQueryValue,    // "M  RBC", "M  SUB", "M  UNS" that set a value
    kBadSkipCount,  // "S  SKP" whose count is no number: the lines end here
};

struct PropertyLine {
    PropertyKind kind;
    // Of an alias: its atom (0 when the line names none) and its text (empty
    // when the alias line is the last before the end).
    long atom = 0;
    std::string_view text;
    // Of a charge line: its entries in the record's list, and whether one of
    // them is no number.
    std::size_t firstEntry = 0, entries = 0;
    bool malformed = false;
};

// The molfile as its lines draw it.
struct MolfileRecord {
    char countsField[3] = {};  // columns 1-3 of the counts line, as they stand
    long atoms = 0, bonds = 0, lists = 0, texts = 0;
    std::vector<DrawnAtom> atom;  // 1..atoms
    std::vector<DrawnBond> bond;
    std::vector<PropertyLine> properties;
    std::vector<ChargeEntry> charges;
};

// The counts line into the record; false with the error of a counts line
// that draws no atoms or no V2000 table.  A count past the model's atoms is
// read as far as a molfile may draw atoms (its hydrogen atoms may be left
// out).
bool ReadCountsLine(Lines& lines, MolfileRecord& rec) {
    lines.Skip(3);
    const std::string_view counts = lines.Next();
    // An extended (V3000) connection table is not read: its counts line
    // holds no atoms, its atoms stand in blocks of their own.
    if (Field(counts, kVersionColumn, kVersionWidth) == kExtendedVersion) return Fails(kErrInvalidMolfile);
    if (!NumberField(counts, 1, 3, false, &rec.atoms) || !NumberField(counts, 4, 3, false, &rec.bonds) ||
        !NumberField(counts, 7, 3, false, &rec.lists) || !NumberField(counts, 16, 3, false, &rec.texts))
        return Fails(kErrInvalidMolfile);
    if (rec.atoms <= 0) {
        // An extended body under a counts line that says another version or
        // none is refused as the extended version word is, not read as no
        // atoms.
        Lines body = lines;
        while (!body.AtEnd()) {
            const std::string_view line = body.Next();
            if (StartsWith(line, kEndLine)) break;
            if (StartsWith(line, kExtendedLine)) return Fails(kErrInvalidMolfile);
        }
        return Fails(kErrNoAtoms);
    }
    if (rec.atoms > kMaxDrawnAtoms || (rec.atoms > kMaxAtoms && rec.bonds < 0)) return Fails(kErrTooManyAtoms);
    FieldInto(counts, 1, 3, rec.countsField);
    return true;
}

// One atom line into the record; false when a field it reads is no number.
bool ReadAtomLine(std::string_view line, DrawnAtom& a) {
    if (!NumberField(line, 35, 2, false, &a.massNumber) || !NumberField(line, 37, 3, false, &a.charge) ||
        !NumberField(line, 49, 3, false, &a.valence))
        return false;
    a.xText.size = a.yText.size = a.zText.size = 0;
    if (!ReadCoordinate(line, 1, false, a.xText, a.x, a.px) || !ReadCoordinate(line, 11, false, a.yText, a.y, a.py))
        return false;
    // A height of no digit but 0 reads "0", so that a drawing's atoms all
    // read " 0 ".
    if (!ReadCoordinate(line, 21, true, a.zText, a.z, a.pz)) return false;
    FieldInto(line, 32, 3, a.symbol);
    FieldInto(line, 35, 2, a.mass);
    return true;
}

// One bond line into the record; false when a field is no number or names
// no atom of the record.
bool ReadBondLine(std::string_view line, long atoms, DrawnBond& b) {
    if (!NumberField(line, 1, 3, false, &b.a) || !NumberField(line, 4, 3, false, &b.b) ||
        !NumberField(line, 7, 3, false, &b.type) || !NumberField(line, 10, 3, false, &b.stereo))
        return false;
    if (b.a < 1 || b.a > atoms || b.b < 1 || b.b > atoms) return false;
    // A bond that must lie in a ring or in a chain belongs to a query.
    b.topology = NumberAt(line, kBondTopologyColumn, 3) != 0;
    return true;
}

// The entries of an "M  CHG" line into the record: the count in columns
// 7-9, then atom and value in 8 columns each.  An entry that the line holds
// whole must be two numbers; one cut by the end of the line (or by its 80
// characters) reads as the digits it keeps; every later entry reads blank.
void ReadChargeLine(std::string_view line, MolfileRecord& rec, PropertyLine& p) {
    p.firstEntry = rec.charges.size();
    long entries = 0;
    if (!NumberField(line, 7, 3, false, &entries)) {
        p.malformed = true;
        return;
    }
    for (long k = 1; k <= entries; ++k) {
        const std::size_t col = 10 + 8 * static_cast<std::size_t>(k - 1);
        if (col > line.size()) break;
        ChargeEntry e;
        if (col + 7 <= line.size()) {
            if (!NumberField(line, col + 1, 3, false, &e.atom) || !NumberField(line, col + 5, 3, false, &e.value)) {
                p.malformed = true;
                break;
            }
        } else {
            e.atom = NumberAt(line, col + 1, 3);
            e.value = NumberAt(line, col + 5, 3);
        }
        rec.charges.push_back(e);
    }
    p.entries = rec.charges.size() - p.firstEntry;
}

// The property lines after the atom lists and texts, up to the line that
// ends the molfile (what follows it, the data items of an SD record, is no
// property line): aliases with their texts, charge lines, and the lines of
// radicals, isotopes, atom lists and query values.  Group lines and skip
// lines pass over the lines they name.
void ReadPropertyLines(Lines& lines, MolfileRecord& rec) {
    lines.Skip(rec.lists > 0 ? rec.lists : 0);
    lines.Skip(rec.texts > 0 ? rec.texts : 0);
    while (!lines.AtEnd()) {
        std::string_view line = lines.Next();
        if (line.size() > kPropertyLine) line = line.substr(0, kPropertyLine);
        auto starts = [&](const char* p) { return line.substr(0, std::strlen(p)) == p; };
        if (StartsWith(line, kEndLine)) break;
        PropertyLine p{};
        if (starts("A")) {
            p.kind = PropertyKind::kAlias;
            if (!NumberField(line, 4, 3, false, &p.atom)) p.atom = 0;
            // The alias text, unless the alias line is the last before the
            // end.
            Lines text = lines;
            const std::string_view t = text.Next();
            if (!StartsWith(t, kEndLine)) p.text = t, lines = text;
        } else if (starts("G")) {
            lines.Next();
            continue;
        } else if (starts("S  SKP") && line.size() > 6) {
            long skipped = 0;
            if (!NumberField(line, 7, 3, false, &skipped)) {
                PropertyLine bad{};
                bad.kind = PropertyKind::kBadSkipCount;
                rec.properties.push_back(bad);
                return;
            }
            lines.Skip(skipped);
            continue;
        } else if (starts("M  CHG")) {
            p.kind = PropertyKind::kCharge;
            ReadChargeLine(line, rec, p);
        } else if (starts("M  RAD")) {
            p.kind = PropertyKind::kRadical;
        } else if (starts("M  ISO")) {
            p.kind = PropertyKind::kIsotope;
        } else if (starts("M  ALS")) {
            p.kind = PropertyKind::kAtomList;
        } else if ((starts("M  RBC") || starts("M  SUB") || starts("M  UNS")) && QueryValueSet(line)) {
            p.kind = PropertyKind::kQueryValue;
        } else {
            continue;
        }
        rec.properties.push_back(p);
    }
}

// The molfile text into the record.  False where a line is not read: a
// counts line that draws no V2000 table (its error), or an atom or bond
// line whose fields are no numbers (a molfile beyond the model's atoms is
// then refused for its size, as it could not be cut down to them).
bool ReadRecord(const char* text, MolfileRecord& rec) {
    Lines lines(text);
    rec.properties.clear();
    rec.charges.clear();
    if (!ReadCountsLine(lines, rec)) return false;
    const ErrorCode unread = rec.atoms > kMaxAtoms ? kErrTooManyAtoms : kErrInvalidMolfile;
    rec.atom.resize(static_cast<std::size_t>(rec.atoms) + 1);
    for (long i = 1; i <= rec.atoms; ++i)
        if (!ReadAtomLine(lines.Next(), rec.atom[static_cast<std::size_t>(i)])) return Fails(unread);
    rec.bond.resize(static_cast<std::size_t>(rec.bonds > 0 ? rec.bonds : 0));
    for (DrawnBond& b : rec.bond)
        if (!ReadBondLine(lines.Next(), rec.atoms, b)) return Fails(unread);
    ReadPropertyLines(lines, rec);
    return true;
}
// What the reader knows of a hydrogen atom when it asks whether the atom
// is a plain one.
struct HydrogenFacts {
    bool isotope = false;     // its mass field or an "M  ISO" line names one
    bool charged = false;     // a charge, from its atom line or an "M  CHG" entry
    long valenceField = 0;    // its valence field, 0 when it states nothing
    int bonds = 0;            // its bonds
    bool single = true;       // every one of them single
    bool onHydrogen = false;  // one of them to a hydrogen atom
    bool groupAlias = false;  // an alias that stands for more than the atom
};

// A plain hydrogen atom: no isotope, no charge, no valence but its own, one
// single bond, to an atom that is no hydrogen, and no alias that stands for
// a group.  It tells the naming nothing that the atom holding it does not:
// the model counts it on that atom, and the stereo request may leave it
// out where the stereo library counts it back.
bool PlainHydrogen(const HydrogenFacts& h) {
    return !h.isotope && !h.charged && (h.valenceField == 0 || h.valenceField == StandardValence(kHydrogen)) &&
           h.bonds == 1 && h.single && !h.onHydrogen && !h.groupAlias;
}

// A molfile that draws more atoms than the model holds may owe them to its
// hydrogen atoms, which never enter the model.  The reduction of the
// record: per drawn atom its atom in the reduced record (0: left out), per
// atom of the reduced record the hydrogen atoms left out on it, and the
// count of drawn atoms.
struct Reduction {
    long drawn = 0;
    std::vector<int> number;
    std::vector<byte> hydrogens;
};

// Past the atom limit the plain hydrogen atoms leave the record before the
// model is built from it, where the atom that holds one may lose it: an
// atom of an element whose valence does not rest on its hydrogen atoms (no
// P, As, Sb, Bi, S, Se, Te, Cl, Br or I), with no charge, stated valence or
// "M  CHG" entry of a charge, on bonds of plain orders that its element
// allows with the hydrogen atoms counted, that keeps no other hydrogen
// atom drawn and whose bond to a hydrogen atom carries no stereo mark.  The
// hydrogen atoms on a stereo mark stay drawn for the stereo request, and
// with them the other hydrogen atoms of their host, so that the request
// draws the host as a small molfile would; the others stay for the
// reader's own checks and removal.  The record keeps the other atoms in
// their order, their bonds, their aliases and the charge entries, each
// renumbered.  False (the molfile refused for its size) when no atom can
// be left out or the atoms left are still too many.
bool LeaveOutHydrogenAtomsPastTheLimit(MolfileRecord& rec, Reduction& red) {
    const std::size_t n = static_cast<std::size_t>(rec.atoms);
    std::vector<byte> element(n + 1, 0);
    std::vector<HydrogenFacts> facts(n + 1);
    std::vector<int> partner(n + 1, 0);
    std::vector<char> host(n + 1, 0);
    std::vector<int> orders(3 * (n + 1), 0);  // singles, doubles, triples per atom
    for (std::size_t u = 1; u <= n; ++u) {
        const DrawnAtom& a = rec.atom[u];
        element[u] = LookUpSymbol(a.symbol);
        facts[u].isotope = a.massNumber != 0;
        facts[u].charged = a.charge != charge_field::kNone;
        facts[u].valenceField = a.valence;
        // An element whose explicit valence the bond sum gives keeps its
        // hydrogen atoms drawn.
        host[u] = element[u] != 0 && element[u] != kHydrogen && a.charge == charge_field::kNone && a.valence == 0 &&
                  !IsLambdaElement(element[u]);
    }
    for (const DrawnBond& b : rec.bond) {
        const std::size_t a = static_cast<std::size_t>(b.a), c = static_cast<std::size_t>(b.b);
        if (b.type < Cell(BondCell::kSingle) || b.type > Cell(BondCell::kTriple)) {
            // A bond of no plain order leaves both atoms as drawn.
            host[a] = host[c] = 0;
        } else {
            ++orders[3 * a + static_cast<std::size_t>(b.type - 1)];
            ++orders[3 * c + static_cast<std::size_t>(b.type - 1)];
        }
        for (std::size_t x : {a, c}) {
            const std::size_t y = x == a ? c : a;
            ++facts[x].bonds;
            partner[x] = static_cast<int>(y);
            facts[x].single = facts[x].single && b.type == Cell(BondCell::kSingle);
            facts[x].onHydrogen = facts[x].onHydrogen || element[y] == kHydrogen;
        }
    }
    // An "M  CHG" entry of a charge names a charged atom, which keeps its
    // hydrogen atoms (an entry of charge 0 changes nothing).
    for (const PropertyLine& p : rec.properties) {
        if (p.kind != PropertyKind::kCharge) continue;
        if (p.malformed) return false;
        for (std::size_t e = p.firstEntry; e < p.firstEntry + p.entries; ++e) {
            const ChargeEntry& c = rec.charges[e];
            if (c.atom < 1 || c.atom > rec.atoms || c.value == 0) continue;
            facts[static_cast<std::size_t>(c.atom)].charged = true;
            host[static_cast<std::size_t>(c.atom)] = 0;
        }
    }
    // A hydrogen atom whose alias does more than name it stays drawn, so
    // that the reader meets its alias and refuses it.
    std::vector<AtomAlias> aliases;
    for (const PropertyLine& p : rec.properties)
        if (p.kind == PropertyKind::kAlias) aliases.push_back({p.atom, p.text});
    if (!aliases.empty()) {
        const auto elementOf = [&](long a) { return element[static_cast<std::size_t>(a)]; };
        const bool layout = AliasesNameEveryAtom(aliases, rec.atoms, elementOf);
        for (const AtomAlias& a : aliases)
            if (a.Atom >= 1 && a.Atom <= rec.atoms && element[static_cast<std::size_t>(a.Atom)] == kHydrogen &&
                !AliasNamesItsAtom(kHydrogen, a.Text, layout))
                facts[static_cast<std::size_t>(a.Atom)].groupAlias = true;
    }
    std::vector<char> plain(n + 1, 0);
    for (std::size_t u = 1; u <= n; ++u) plain[u] = element[u] == kHydrogen && PlainHydrogen(facts[u]);
    for (std::size_t u = 1; u <= n; ++u)
        if (host[u] && !BondPatternAllowed(element[u], charge::kNone, orders[3 * u], orders[3 * u + 1], orders[3 * u + 2]))
            host[u] = 0;
    for (const DrawnBond& b : rec.bond)
        for (long x : {b.a, b.b}) {
            const std::size_t h = static_cast<std::size_t>(x);
            const std::size_t y = static_cast<std::size_t>(x == b.a ? b.b : b.a);
            if (element[h] != kHydrogen || element[y] == kHydrogen) continue;
            if (!plain[h] || b.stereo != 0) host[y] = 0;
        }

    red.drawn = rec.atoms;
    red.number.assign(n + 1, 0);
    long kept = 0;
    for (std::size_t u = 1; u <= n; ++u) {
        if (plain[u] && host[static_cast<std::size_t>(partner[u])]) continue;
        red.number[u] = static_cast<int>(++kept);
    }
    if (kept > kMaxAtoms || kept == rec.atoms) return false;
    red.hydrogens.assign(static_cast<std::size_t>(kept) + 1, 0);
    for (std::size_t u = 1; u <= n; ++u)
        if (red.number[u] == 0) {
            byte& h = red.hydrogens[static_cast<std::size_t>(red.number[static_cast<std::size_t>(partner[u])])];
            if (h < kMaxAtoms) ++h;
        }

    // The record of the atoms that stay.
    auto number = [&](long atom) { return red.number[static_cast<std::size_t>(atom)]; };
    for (std::size_t u = 1; u <= n; ++u)
        if (red.number[u]) rec.atom[static_cast<std::size_t>(red.number[u])] = rec.atom[u];
    rec.atom.resize(static_cast<std::size_t>(kept) + 1);
    std::size_t bonds = 0;
    for (const DrawnBond& b : rec.bond) {
        if (!number(b.a) || !number(b.b)) continue;
        DrawnBond& to = rec.bond[bonds++];
        to = b;
        to.a = number(b.a);
        to.b = number(b.b);
    }
    rec.bond.resize(bonds);
    std::size_t properties = 0;
    for (const PropertyLine& p : rec.properties) {
        // An alias goes with its atom: renumbered, or left out with a
        // hydrogen atom that is left out.
        if (p.kind == PropertyKind::kAlias && p.atom >= 1 && p.atom <= rec.atoms && !number(p.atom)) continue;
        PropertyLine& to = rec.properties[properties++];
        to = p;
        if (to.kind == PropertyKind::kAlias && to.atom >= 1 && to.atom <= rec.atoms) to.atom = number(to.atom);
    }
    rec.properties.resize(properties);
    for (ChargeEntry& c : rec.charges)
        if (c.atom >= 1 && c.atom <= rec.atoms) c.atom = number(c.atom);
    rec.atoms = kept;
    rec.bonds = static_cast<long>(bonds);
    char count[8];
    std::snprintf(count, sizeof count, "%3ld", kept);
    std::memcpy(rec.countsField, count, sizeof rec.countsField);
    return true;
}

// A cell of the request that carries a stereo mark: row, column (atom
// numbers) and the cell with its mark.
struct MarkedCell {
    int Row, Column;
    byte Value;
};

// What the checks of one molfile read find in its record and hand on to the
// writing of the stereo request: per atom its coordinates, what its line
// states, its bonds by order, the marked cells of the request and which
// hydrogen atoms the request leaves out or adds.
struct MolfileRead {
    explicit MolfileRead(std::vector<MarkedCell>& marks) : marks(marks) { marks.clear(); }
    long atoms = 0;
    std::vector<MarkedCell>& marks;  // the marked cells of the request, in row order
    // The coordinates of each atom as the request states them (the fields
    // without their points) and as numbers, 1..atoms.
    std::vector<long long> x, y, z;
    std::vector<double> px, py, pz;
    bool element[kMaxAtoms + 1] = {};  // per atom: its symbol is an element
    // The bonds to hydrogen atoms that the request leaves out (pairs of atom
    // numbers), and the atom that each hydrogen atom added at the end of the
    // request is bonded to.
    std::vector<std::pair<int, int>> cut;
    std::vector<int> addedHydrogenHosts;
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
    long long firstHeight = 0;  // the z of atom 1 as the request holds it
    bool inSpace = false;       // an atom's z differs from it
    bool flatHeights = false;   // the request states every height as 0
    // The stereo library reads the configurations from the positions in
    // space (a model, not a drawing with stray heights).
    bool spaceModel = false;
    // The double bonds drawn as "either", by atom: entry a holds the
    // partners of atom a, both ways.
    AtomSet eitherDouble[kMaxAtoms + 1];
};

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

// The atoms of the record into the model: each atom's element (a query
// symbol or a symbol of no element refused), its mass (an isotope
// refused) and its charge and valence fields; a structure without carbon
// refused.
void CheckAtoms(const MolfileRecord& rec, MolfileRead& r) {
    NamingState& s = St();
    const std::size_t n = static_cast<std::size_t>(rec.atoms);
    r.x.assign(n + 1, 0);
    r.y.assign(n + 1, 0);
    r.z.assign(n + 1, 0);
    r.px.assign(n + 1, 0);
    r.py.assign(n + 1, 0);
    r.pz.assign(n + 1, 0);
    for (int i = 1; i <= rec.atoms; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        const DrawnAtom& a = rec.atom[u];
        r.x[u] = a.x, r.y[u] = a.y, r.z[u] = a.z;
        r.px[u] = a.px, r.py[u] = a.py, r.pz[u] = a.pz;
        if (i == 1) r.firstHeight = a.z;
        else if (a.z != r.firstHeight) r.inSpace = true;
        if (QuerySymbol(a.symbol)) {
            SetFirst(kErrInvalidAtom);
            s.AtomElement[i] = 0;
        } else {
            byte element = 0;
            if (ElementNumberOfSymbol(a.symbol, element)) r.element[i] = true;
            else SetOver(kErrNotOrganic);
            s.AtomElement[i] = element;
            if (element == kHydrogen) r.hydrogens = true;
            if (element == kCarbon) ++r.carbons;
        }
        r.massStated[i] = a.massNumber != 0;
        if (r.massStated[i]) SetFirst(kErrIsotope);
        ReadChargeFields(r, i, a.charge, a.valence);
    }
    if (r.carbons == 0) SetFirst(kErrInorganic);
}

// The bonds of the record into the bond matrix: the order in both cells of
// the pair, a wedge, hash or either mark added to the first; a bond type or
// topology of a query refused.
void PlaceBonds(const MolfileRecord& rec, MolfileRead& r) {
    for (const DrawnBond& bond : rec.bond) {
        const long a = bond.a, b = bond.b, t = bond.type, st = bond.stereo;
        if (t < 0 || t > kLastPlainBondType) {
            SetOver(kErrQueryFeature);
            continue;
        }
        if (bond.topology) SetOver(kErrQueryFeature);
        Bond(a, b) = static_cast<byte>(t);
        Bond(b, a) = static_cast<byte>(t);
        const bool eitherDouble = t == Cell(BondCell::kDouble) &&
                                  (st == bond_stereo_field::kEither || st == bond_stereo_field::kCisTransEither);
        if (eitherDouble) {
            // A double bond drawn as "either" (code 3, or code 4 on a double
            // bond) has no configuration: the request shows it plain, and
            // the round trip drops the Z/E that the coordinates would give.
            if (a >= 1 && a <= kMaxAtoms && b >= 1 && b <= kMaxAtoms) {
                r.eitherDouble[a].add(static_cast<unsigned>(b));
                r.eitherDouble[b].add(static_cast<unsigned>(a));
            }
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
    r.spaceModel = model;
    r.flatHeights = r.inSpace && !model;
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
    if (r.spaceModel) return;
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
        if (r.eitherDouble[a].empty()) continue;  // most atoms end no such bond
        for (int b = a + 1; b <= n; ++b)
            if (r.eitherDouble[a].has(static_cast<unsigned>(b)) && Bond(a, b) == Cell(BondCell::kDouble) &&
                !wavyAt(a, b))
                wavyAt(b, a);
    }
}

// The marked cells of the bond matrix into r.marks, in row order, each
// cell left with its bond order, and each atom's bonds counted by their
// order.  The rows of the request are written once, by WriteBondRows, when
// its atoms are settled.
void TakeMarks(MolfileRead& r) {
    const int n = static_cast<int>(r.atoms);
    for (int i = 1; i <= n; ++i) {
        byte* row = BondRow(i);
        for (int j = NextBondColumn(row, 1, n); j <= n; j = NextBondColumn(row, j + 1, n)) {
            const byte v = row[j - 1];
            row[j - 1] = kUnmarked.value[v];
            if (row[j - 1] != v) r.marks.push_back({i, j, v});
            if (row[j - 1] >= Cell(BondCell::kSingle) && row[j - 1] <= Cell(BondCell::kTriple))
                ++r.orders[i][row[j - 1] - Cell(BondCell::kSingle)];
        }
    }
}

// The rows of the request, written once from the bond matrix and the marked
// cells: without the bonds that r.cut names (pairs of atom numbers), without
// the rows and columns of the atoms that r.leftOut names, and with a column
// and a row for each hydrogen atom added at the end of the request.  Each
// row at once, eight empty cells at a time.
void WriteBondRows(const MolfileRead& r, std::string& request) {
    const int n = static_cast<int>(r.atoms);
    const int added = static_cast<int>(r.addedHydrogenHosts.size());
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
        request.append(rowText, len);
        request += "\r\n";
    }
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
// centre, where the implicit one is taken to stand.  The atoms are written
// by WriteRequest.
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
// as a centre of four ligands.  A hydrogen atom is left out when it is
// plain (PlainHydrogen) and so is the atom that holds it: carbon, nitrogen or oxygen,
// uncharged, of no stated valence, on bonds that its valence allows with
// the hydrogen atoms counted (so the library counts them back as implicit),
// the end of no marked bond (a drawn centre keeps its ligands as drawn).  An
// atom that keeps one hydrogen atom drawn (a wedge or hash on it, an
// isotope, a charge) keeps them all, as does the atom of a cationic centre;
// a hydrogen atom on another hydrogen atom stays.  In a structure in space
// the one hydrogen atom of an atom of four ligands on single bonds stays,
// as its position gives that centre's configuration; and nothing is left
// out when the atoms left would all stand at one height.  The atoms of the
// request keep their order (WriteRequest writes them).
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
        HydrogenFacts facts;
        facts.isotope = r.massStated[h];
        facts.charged = s.AtomCharge[h] != charge::kNone;
        facts.valenceField = r.valenceField[h];
        facts.bonds = bonds;
        facts.single = single;
        // A mark on its bond makes its holder keep it drawn.
        const bool plain = PlainHydrogen(facts);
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
        if (r.spaceModel && held[a] == 1) {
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
    if (kept == n || (r.spaceModel && !heights)) {
        // Every atom stays in the request.
        std::fill(out, out + n + 1, 0);
        return true;
    }

    return true;
}

// The stereo request, written once from the record and what the checks
// settled: the counts line (the atom count as the molfile states it, or the
// count of the request's atoms where it leaves hydrogen atoms out or adds
// them), the line of every atom that the request keeps (its coordinates
// without their points, every height of a drawing as 0, its atomic number
// and mass field), a line for each hydrogen atom added on a cationic atom,
// then the rows of bond codes.  requestAtoms receives the map of the
// request's atoms: per request atom 1.., the molfile atom it stands for, 0
// for an added hydrogen atom.  False when the request does not fit in
// limit characters.
bool WriteRequest(const MolfileRecord& rec, const MolfileRead& r, std::size_t limit, std::string& request,
                  std::vector<int>& requestAtoms) {
    NamingState& s = St();
    const int n = static_cast<int>(rec.atoms);
    const std::size_t added = r.addedHydrogenHosts.size();
    int kept = 0;
    for (int i = 1; i <= n; ++i) kept += r.leftOut[i] == 0;
    request.clear();
    request.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * 5 + static_cast<std::size_t>(n) * 48);
    if (kept < n || added > 0) {
        char count[16];
        std::snprintf(count, sizeof count, "%3d", kept + static_cast<int>(added));
        request += count;
    } else {
        request.append(rec.countsField, sizeof rec.countsField);
    }
    request += "\r\n";
    requestAtoms.assign(1, 0);
    for (int i = 1; i <= n; ++i) {
        if (r.leftOut[i]) continue;
        requestAtoms.push_back(i);
        const DrawnAtom& a = rec.atom[static_cast<std::size_t>(i)];
        LineText line;
        line.Add(a.xText.view());
        line.Add(' ');
        line.Add(a.yText.view());
        line.Add(' ');
        line.Add(r.flatHeights ? std::string_view("0") : a.zText.view());
        line.Add(' ');
        line.AddSigned(s.AtomElement[i]);
        line.Add(' ');
        // A blank mass field goes out as " 0", so the request line keeps
        // its seven numbers.
        const bool massDigit = IsDigit(a.mass[0]) || IsDigit(a.mass[1]);
        line.Add(massDigit ? std::string_view(a.mass, 2) : std::string_view(" 0"));
        line.Add(' ');
        line.Add("0 0\r\n");
        request.append(line.text, line.size);
    }
    // A drawing's heights all read 0 in the request; its added atoms too.
    for (int host : r.addedHydrogenHosts) {
        const std::size_t u = static_cast<std::size_t>(host);
        requestAtoms.push_back(0);
        request += std::to_string(r.x[u]) + " " + std::to_string(r.y[u]) + " " +
                   std::to_string(r.spaceModel ? r.z[u] : 0LL) + " " + std::to_string(kHydrogen) + " 0 0 0\r\n";
    }
    WriteBondRows(r, request);
    if (request.size() > limit) return Fails(kErrStereoTextTooLong);
    return true;
}

// What the read learnt for the round trip and the driver, into the state
// in one step once the request is written: whether the molfile is a model
// in space, its double bonds drawn as "either", the hydrogen atoms added at
// the request's end, and, where it leaves hydrogen atoms out, the molfile
// atom of each request atom; for a molfile past the atom limit, its drawn
// atoms and which of them the reduction left out.
void KeepReaderFacts(const MolfileRead& r, const std::vector<int>& requestAtoms, long atoms,
                     const Reduction* reduced) {
    ReaderFacts& f = St().Reader;
    f.RequestInSpace = r.spaceModel ? 1 : 0;
    for (int a = 1; a <= kMaxAtoms; ++a) f.EitherDoubleBonds[a] = r.eitherDouble[a];
    int added = 0, kept = 0;
    for (std::size_t k = 1; k < requestAtoms.size(); ++k) {
        if (requestAtoms[k] == 0) ++added;
        else ++kept;
    }
    f.RequestAddedHydrogens = added;
    if (kept != atoms) {
        f.RequestSourceCount = static_cast<byte>(atoms);
        for (int k = 1; k <= kept; ++k) f.RequestSourceAtom[k] = static_cast<byte>(requestAtoms[static_cast<std::size_t>(k)]);
    }
    if (reduced) {
        f.DrawnAtomCount = static_cast<std::int32_t>(reduced->drawn);
        for (std::size_t i = 1; i < reduced->number.size(); ++i)
            if (reduced->number[i] == 0) f.DrawnAtomLeftOut.set(i);
    }
}

// The charge entries of an "M  CHG" line into the atoms' codes; false (the
// molfile refused) when an entry is no number or names no atom.  The first
// such line sets the charges of the atom lines aside; a later line adds its
// entries to those of the lines before it.
bool ApplyChargeLine(const MolfileRecord& rec, const PropertyLine& p, MolfileRead& r) {
    NamingState& s = St();
    if (!r.chargeLineRead) {
        r.chargeProblem = false;
        s.CationCentre = 0;
        r.chargeLineRead = true;
    }
    for (std::size_t e = p.firstEntry; e < p.firstEntry + p.entries; ++e) {
        const long atom = rec.charges[e].atom, value = rec.charges[e].value;
        if (atom == 0) continue;
        if (atom < 0 || atom > rec.atoms) return Fails(kErrInvalidMolfile);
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
    if (p.malformed) return Fails(kErrInvalidMolfile);
    return true;
}

// The property lines of the record in their order, up to the first error:
// aliases that only name their atom passed over, other aliases refused,
// charges read, radicals, isotopes, atom lists and the query counts of ring
// bonds, substituents and unsaturation refused.
bool CheckPropertyLines(const MolfileRecord& rec, MolfileRead& r) {
    NamingState& s = St();
    // Whether an alias only names its atom depends on the aliases of the
    // other atoms.
    std::vector<AtomAlias> aliases;
    for (const PropertyLine& p : rec.properties)
        if (p.kind == PropertyKind::kAlias) aliases.push_back({p.atom, p.text});
    const bool namedLayout = !aliases.empty() && AliasesNameEveryAtom(aliases, rec.atoms, [&](long a) {
        return r.element[a] ? s.AtomElement[a] : byte{0};
    });
    for (const PropertyLine& p : rec.properties) {
        if (s.ErrorNumber != 0) break;
        switch (p.kind) {
            case PropertyKind::kAlias:
                // An alias of an atom whose symbol is an element; one of any
                // other atom stands for what the drawing leaves out.
                if (p.atom < 1 || p.atom > rec.atoms || !r.element[p.atom] ||
                    !AliasNamesItsAtom(s.AtomElement[p.atom], p.text, namedLayout))
                    return Fails(kErrAtomAlias);
                break;
            case PropertyKind::kCharge:
                if (!ApplyChargeLine(rec, p, r)) return false;
                break;
            case PropertyKind::kRadical: SetOver(kErrRadical); break;
            case PropertyKind::kIsotope: SetOver(kErrIsotope); break;
            case PropertyKind::kAtomList: SetOver(kErrSubstructure); break;
            case PropertyKind::kQueryValue: SetOver(kErrQueryFeature); break;
            case PropertyKind::kBadSkipCount: return Fails(kErrInvalidMolfile);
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

// Every hydrogen atom of the model is a plain one.  A structure of two
// components loses such hydrogen atoms only, as no part of it owes its
// place to them.
bool OnlyPlainHydrogens(const MolfileRead& r) {
    NamingState& s = St();
    const int n = static_cast<int>(r.atoms);
    for (int i = 1; i <= n; ++i) {
        if (s.AtomElement[i] != kHydrogen) continue;
        HydrogenFacts facts;
        facts.isotope = r.massStated[i];
        facts.charged = s.AtomCharge[i] != charge::kNone;
        facts.valenceField = r.valenceField[i];
        const byte* row = BondRow(i);
        for (int j = NextBondColumn(row, 1, n); j <= n; j = NextBondColumn(row, j + 1, n)) {
            ++facts.bonds;
            facts.single = facts.single && row[j - 1] == Cell(BondCell::kSingle);
            facts.onHydrogen = facts.onHydrogen || s.AtomElement[j] == kHydrogen;
        }
        if (!PlainHydrogen(facts)) return false;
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

    if (r.hydrogens && (components == 1 || OnlyPlainHydrogens(r))) {
        RemoveAtoms(AtomSet{});
    } else {
        for (int i = 1; i <= n; ++i) s.AtomLocantIndex[i] = static_cast<byte>(i);
    }
    return true;
}

// What the thread keeps from one molfile read to the next: the record, the
// reduction past the atom limit, the stereo request, its marked cells and
// the map of its atoms.
struct KeptRead {
    MolfileRecord Record;
    Reduction Reduced;
    std::string Text;
    std::vector<MarkedCell> Marks;
    std::vector<int> RequestAtoms;
};

// The record into the model, checked, and the stereo request written.
bool ReadRecordIntoModel(const MolfileRecord& rec, KeptRead& k, std::size_t limit, const Reduction* reduced) {
    NamingState& s = St();
    MolfileRead r(k.Marks);
    r.atoms = rec.atoms;
    s.AtomCount = static_cast<byte>(rec.atoms);
    if (rec.lists > 0) SetFirst(kErrSubstructure);
    AllocateBondMatrix();
    CheckAtoms(rec, r);
    PlaceBonds(rec, r);
    SettleHeights(r);
    MarkEitherDoubleBondsWavy(r);
    TakeMarks(r);
    if (!CheckPropertyLines(rec, r) || !SettleReadErrors(r)) return false;
    if (!ImplicitOniumHydrogens(r) || !LeaveOutPlainHydrogens(r) || !DrawnOniumHydrogens(r) ||
        !WriteRequest(rec, r, limit, k.Text, k.RequestAtoms))
        return false;
    SetExplicitValences(r);
    if (!SettleComponents(r)) return false;
    KeepReaderFacts(r, k.RequestAtoms, rec.atoms, reduced);
    return true;
}

}  // namespace

bool ReadMolfile(const char* text, char* ctText, int capacity) {
    St().Reader = ReaderFacts{};
    if (!text || !std::strstr(text, kEndLine.data())) return Fails(kErrInvalidMolfile);
    if (!ctText || capacity < 16) return Fails(kErrStereoTextTooLong);
    common::ThreadKept<KeptRead> kept;
    KeptRead& k = kept.get();
    const std::size_t limit = static_cast<std::size_t>(capacity) - 8;
    MolfileRecord& rec = k.Record;
    if (!ReadRecord(text, rec)) return false;
    const bool reduced = rec.atoms > kMaxAtoms;
    if (reduced && !LeaveOutHydrogenAtomsPastTheLimit(rec, k.Reduced)) return Fails(kErrTooManyAtoms);
    if (!ReadRecordIntoModel(rec, k, limit, reduced ? &k.Reduced : nullptr)) return false;
    if (reduced) {
        // The hydrogen atoms left out count on their atoms, as the removed
        // ones do.
        NamingState& s = St();
        const Reduction& red = k.Reduced;
        for (int m = 1; m <= s.AtomCount; ++m) {
            const byte atom = s.AtomLocantIndex[m];
            if (atom >= 1 && atom < red.hydrogens.size())
                s.AtomHCount[m] = static_cast<byte>(s.AtomHCount[m] + red.hydrogens[atom]);
        }
    }
    std::memcpy(ctText, k.Text.c_str(), k.Text.size() + 1);
    return true;
}

}  // namespace lexorin
