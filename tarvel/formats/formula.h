// Molecular formulas: the parser (counts per element, brackets, factors,
// isotopes, charges), the molar mass, the normalised formula text and the
// component list of a connection table.
#pragma once

#include <cstddef>

namespace tarvel {

class CT;

// Result codes of the parser.
enum FormulaCode {
    kMfOk = 0,
    kMfBadNumber = 101,
    kMfBadText = 102,
    kMfTooManyEntries = 103,
    kMfUnknownSymbol = 104,
    kMfTooDeep = 105,
    kMfNoRoom = 106,
    kMfBadIsotope = 107,
    kMfNoMemory = 1000,
    kMfNormNoRoom = 107,  // mf_NormFormula: the mass does not fit
};

struct FormulaParseState {
    int width = 8;  // entry width: 8 normal, 3 charge-dropping
    int error = 0;  // set by the number reader (101)
};

constexpr int kFormulaMaxEntries = 20;
constexpr int kFormulaMaxDepth = 20;

// Parses text (rewritten in place where it holds charge brackets).  out
// selects the mode on entry ("DROP..." drops charges and isotopes) and
// receives the mass ("%12G") or the normalised formula text.
int mf_ParseFormula(FormulaParseState& state, char* text, char* out, int outSize, int* errPos, int massMode);

// The value in the general form with six significant digits, without
// exponent, trailing zeros or blanks; 1 (out "0") when it needs more than
// 20 characters.  out must hold 32 characters.
int mf_FormatNumber(char* out, double value);

// Molar mass of a formula text; 0 when none can be found.
double mf_Molmass(const char* text);
// Appends "@M=<mass>;" to text (size: characters it may reach).
int mf_NormFormula(FormulaParseState& state, char* text, int size);
// The normalised formula text of text into out.
int mf_MakeMofo(const char* text, char* out, int outSize);
int mf_MakeMofoText(FormulaParseState& state, char* text, char* out, int outSize);
// "CF(PC),CF(PC) (T%)" of the components of ct.
void FormatComponents(const CT& ct, char* out, int outSize);

// The molar mass of a two-character element symbol; false when the mass
// table has no row for it.
bool ElementMolarMass(const char* symbol, double* mass);
// True when the (up to three character) symbol is a valid formula symbol.
bool FormulaSymbolValid(const char* symbol);

}  // namespace tarvel
