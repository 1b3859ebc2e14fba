// Facts of the chemical elements that both libraries read, by atomic
// number: the symbol, the standard valence (as an uncharged atom of the
// element has it), and, for hydrogen and the main-group elements of the
// carbon, nitrogen, oxygen and fluorine groups, the highest valence their
// atoms take.  The elements above lawrencium have no symbol here: they go by
// their systematic symbols ("Unq" for 104), made from the digits of the
// number.
#pragma once

#include <string_view>

namespace common::elements {

constexpr int kLastWithSymbol = 103;  // lawrencium
constexpr int kLast = 120;

struct ElementFacts {
    const char* symbol;  // nullptr above kLastWithSymbol
    unsigned char standardValence;
    unsigned char highestValence;  // 0: an element whose highest valence no check weighs
};

// Row z holds element z; row 0 stands for no element.
constexpr ElementFacts kElements[kLast + 1] = {
    {nullptr, 0, 0},
    {"H", 1, 1}, {"He", 0, 0}, {"Li", 1, 0}, {"Be", 2, 0}, {"B", 3, 0}, {"C", 4, 4}, {"N", 3, 5}, {"O", 2, 4},
    {"F", 1, 1}, {"Ne", 0, 0}, {"Na", 1, 0}, {"Mg", 2, 0}, {"Al", 3, 0}, {"Si", 4, 4}, {"P", 3, 5}, {"S", 2, 6},
    {"Cl", 1, 7}, {"Ar", 0, 0}, {"K", 1, 0}, {"Ca", 2, 0}, {"Sc", 3, 0}, {"Ti", 4, 0}, {"V", 5, 0}, {"Cr", 6, 0},
    {"Mn", 7, 0}, {"Fe", 2, 0}, {"Co", 2, 0}, {"Ni", 2, 0}, {"Cu", 2, 0}, {"Zn", 2, 0}, {"Ga", 3, 0}, {"Ge", 4, 4},
    {"As", 3, 5}, {"Se", 2, 6}, {"Br", 1, 7}, {"Kr", 0, 0}, {"Rb", 1, 0}, {"Sr", 2, 0}, {"Y", 3, 0}, {"Zr", 4, 0},
    {"Nb", 5, 0}, {"Mo", 6, 0}, {"Tc", 7, 0}, {"Ru", 2, 0}, {"Rh", 2, 0}, {"Pd", 2, 0}, {"Ag", 1, 0}, {"Cd", 2, 0},
    {"In", 3, 0}, {"Sn", 4, 4}, {"Sb", 3, 5}, {"Te", 2, 6}, {"I", 1, 7}, {"Xe", 0, 0}, {"Cs", 1, 0}, {"Ba", 2, 0},
    {"La", 3, 0}, {"Ce", 3, 0}, {"Pr", 3, 0}, {"Nd", 3, 0}, {"Pm", 3, 0}, {"Sm", 3, 0}, {"Eu", 3, 0}, {"Gd", 3, 0},
    {"Tb", 3, 0}, {"Dy", 3, 0}, {"Ho", 3, 0}, {"Er", 3, 0}, {"Tm", 3, 0}, {"Yb", 3, 0}, {"Lu", 3, 0}, {"Hf", 4, 0},
    {"Ta", 5, 0}, {"W", 6, 0}, {"Re", 7, 0}, {"Os", 2, 0}, {"Ir", 2, 0}, {"Pt", 2, 0}, {"Au", 1, 0}, {"Hg", 2, 0},
    {"Tl", 1, 0}, {"Pb", 4, 4}, {"Bi", 3, 5}, {"Po", 2, 6}, {"At", 1, 7}, {"Rn", 0, 0}, {"Fr", 1, 0}, {"Ra", 2, 0},
    {"Ac", 3, 0}, {"Th", 4, 0}, {"Pa", 5, 0}, {"U", 6, 0}, {"Np", 5, 0}, {"Pu", 4, 0}, {"Am", 3, 0}, {"Cm", 3, 0},
    {"Bk", 3, 0}, {"Cf", 3, 0}, {"Es", 3, 0}, {"Fm", 3, 0}, {"Md", 3, 0}, {"No", 3, 0}, {"Lr", 3, 0}, {nullptr, 4, 0},
    {nullptr, 5, 0}, {nullptr, 6, 0}, {nullptr, 7, 0}, {nullptr, 2, 0}, {nullptr, 2, 0}, {nullptr, 2, 0},
    {nullptr, 1, 0}, {nullptr, 2, 0}, {nullptr, 1, 0}, {nullptr, 4, 0}, {nullptr, 3, 0}, {nullptr, 2, 0},
    {nullptr, 1, 0}, {nullptr, 0, 0}, {nullptr, 1, 0}, {nullptr, 2, 0},
};

constexpr bool InTable(int z) { return z >= 1 && z <= kLast; }

// The symbol of element z ("H", "Cl"); nullptr above kLastWithSymbol and
// outside the table.
constexpr const char* Symbol(int z) { return InTable(z) ? kElements[z].symbol : nullptr; }

// The atomic number of a symbol written as Symbol writes it (the case
// counts); 0 when no element up to kLastWithSymbol has it.
constexpr int NumberOfSymbol(std::string_view symbol) {
    for (int z = 1; z <= kLastWithSymbol; ++z)
        if (symbol == kElements[z].symbol) return z;
    return 0;
}

// The standard valence of element z; 0 for the noble gases and outside the
// table.
constexpr int StandardValence(int z) { return InTable(z) ? kElements[z].standardValence : 0; }

// The highest valence of element z where a valence check weighs it (H and
// the elements of groups 14 to 17 from carbon to astatine); 0 otherwise.
constexpr int HighestValence(int z) { return InTable(z) ? kElements[z].highestValence : 0; }

// The noble gases: no standard valence, and no symbol the naming library's
// molfile reader accepts.
constexpr bool IsNobleGas(int z) { return z == 2 || z == 10 || z == 18 || z == 36 || z == 54 || z == 86 || z == 118; }

// The letters of the digits 0 to 9 in a systematic symbol.
constexpr char kSystematicDigits[] = "nubtqphsoe";

// The systematic symbol of the last three decimal digits of number, hundreds
// first and upper case ("Unq" for 104), into buf (room for 4).
constexpr void SystematicSymbol(unsigned number, char* buf) {
    const unsigned v = number % 1000u;
    buf[0] = static_cast<char>(kSystematicDigits[v / 100] - 'a' + 'A');
    buf[1] = kSystematicDigits[(v / 10) % 10];
    buf[2] = kSystematicDigits[v % 10];
    buf[3] = '\0';
}

}  // namespace common::elements
