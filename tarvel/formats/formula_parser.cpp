// The molecular formula parser: element tables, symbols, numbers, brackets,
// counts, and the mass or normalised text of a formula.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "common/characters.h"
#include "common/elements.h"
#include "tarvel/formats/formula.h"

namespace tarvel {

namespace {

// Molar masses by atomic number, of the elements that have a symbol in the
// shared element facts; row 0 stands for no element.
constexpr double kMolarMasses[common::elements::kLastWithSymbol + 1] = {
    0,
    1.00794, 4.002602, 6.941, 9.01218, 10.811, 12.011, 14.0067, 15.9994,  // H to O
    18.998403, 20.179, 22.98977, 24.305, 26.98154, 28.0855, 30.97376, 32.066,  // F to S
    35.453, 39.948, 39.0983, 40.078, 44.95591, 47.88, 50.9415, 51.996,  // Cl to Cr
    54.938, 55.847, 58.9932, 58.69, 63.546, 65.39, 69.723, 72.59,  // Mn to Ge
    74.9216, 78.96, 79.904, 83.8, 85.4678, 87.62, 88.9059, 91.224,  // As to Zr
    92.9064, 95.94, 97.9072, 101.07, 102.9055, 106.42, 107.8682, 112.41,  // Nb to Cd
    114.82, 118.71, 121.75, 127.6, 126.9045, 131.29, 132.9054, 137.33,  // In to Ba
    138.9055, 140.12, 140.9077, 144.24, 144.9128, 150.36, 151.96, 157.25,  // La to Gd
    158.9254, 162.5, 164.9304, 167.26, 168.9342, 173.04, 174.967, 178.49,  // Tb to Hf
    180.9479, 183.85, 186.207, 190.2, 192.22, 195.08, 196.9665, 200.59,  // Ta to Hg
    204.383, 207.2, 208.9804, 208.9824, 209.9871, 222.0167, 223.0197, 226.0254,  // Tl to Ra
    227.0278, 232.0381, 231.0359, 238.0289, 237.0482, 244.0642, 243.0614, 247.0703,  // Ac to Cm
    247.0703, 251.0796, 252.0828, 257.0951, 258.0986, 259.1009, 260,  // Bk to Lr
};

struct MassRow {
    const char* symbol;
    double mass;
};

// The molar masses of the two elements past lawrencium that formulas still
// write by their old symbols (element 104 as Ku, 105 as Ha).
constexpr MassRow kOldSymbolMasses[] = {{"Ku", 261}, {"Ha", 260.1054}};

using common::IsLower;
using common::IsUpper;
using common::IsDigit;

// Product and sum of counts: a negative value stands for "undefined".
double Product(double a, double b) {
    if (a == 0 || b == 0) return 0;
    if (a < 0 || b < 0) return -1;
    return a * b;
}
double Sum(double a, double b) { return (a < 0 || b < 0) ? -1 : a + b; }

// The symbol starting at text[p] (an upper-case letter and up to two
// lower-case letters) into sym, blank-padded to three; its length.
int SymbolAt(const char* text, int p, char sym[4]) {
    std::memcpy(sym, "   ", 4);
    int n = 0;
    sym[n++] = text[p];
    while (n < 3 && IsLower(text[p + n])) {
        sym[n] = text[p + n];
        ++n;
    }
    return n;
}

// '(' and ')' form one kind; '[' and '{' open a second kind closed by ']'
// or '}'.  A closing of the second kind must find as many open '(' as there
// were at the most recent opening of that kind.
bool CheckBrackets(const char* text) {
    int round = 0, square = 0, roundAtSquare = 0;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
            case '(': ++round; break;
            case ')':
                if (round == 0) return false;
                --round;
                break;
            case '[':
            case '{':
                ++square;
                roundAtSquare = round;
                break;
            case ']':
            case '}':
                if (square == 0 || round != roundAtSquare) return false;
                --square;
                break;
            default: break;
        }
    }
    return round == 0 && square == 0;
}

// Reads a number at text[*pos]: blanks, an optional '+', an optional '-',
// then a run of digits, '.' and '/'.  No run gives 1.
double ReadNumber(FormulaParseState& state, const char* text, int* pos) {
    int p = *pos;
    while (text[p] == ' ') ++p;
    if (text[p] == '+') ++p;
    bool negative = false;
    if (text[p] == '-') negative = true, ++p;
    int start = p;
    while (IsDigit(text[p]) || text[p] == '.' || text[p] == '/') ++p;
    *pos = p;
    int n = p - start;
    if (n == 0) return 1;
    if (n >= 30) return 1;
    std::string run(text + start, static_cast<std::size_t>(n));
    // Digits with at most one decimal point; a second point is an error and
    // ends the number.
    auto decimal = [&](const std::string& s) -> double {
        std::size_t first = s.find('.');
        std::size_t stop = s.size();
        if (first != std::string::npos && s.find('.', first + 1) != std::string::npos) {
            state.error = kMfBadNumber;
            stop = s.find('.', first + 1);
        }
        if (s.find('/') != std::string::npos) {
            state.error = kMfBadNumber;
            stop = std::min(stop, s.find('/'));
        }
        std::string part = s.substr(0, stop);
        if (part.empty() || part == ".") return 0;
        double v = 0;
        std::from_chars(part.data(), part.data() + part.size(), v, std::chars_format::fixed);
        return v;
    };
    double value;
    std::size_t slash = run.find('/');
    if (slash == std::string::npos) {
        value = decimal(run);
    } else if (slash == 0 || slash + 1 == run.size()) {
        state.error = kMfBadNumber;
        value = decimal(run.substr(0, slash));
    } else {
        double num = decimal(run.substr(0, slash));
        double den = decimal(run.substr(slash + 1));
        if (den == 0) {
            state.error = kMfBadNumber;
            value = 0;
        } else {
            value = num / den;
        }
    }
    return negative ? -value : value;
}

// Reads a symbol or a charge at text[*pos] into entry (width characters).
// 0: entry read; 1: character skipped; 2: malformed isotope prefix.
int ReadSymbol(FormulaParseState& state, char* text, int* pos, bool drop, char* entry) {
    const int p = *pos;
    const char c = text[p];
    if (c == '+' || c == '-') {
        if (!drop && text[p + 1] == ')') {
            int o = p - 1;
            while (o > 0 && text[o] != '(') --o;
            if (o < 0) o = 0;
            for (int k = p; k > o + 1; --k) text[k] = text[k - 1];
            text[o] = 'Q';
            if (o + 1 <= p) text[o + 1] = c == '+' ? 'x' : 'y';
            text[p + 1] = ' ';
            std::memset(entry, ' ', static_cast<std::size_t>(state.width));
            entry[0] = 'Q';
            entry[1] = c == '+' ? 'x' : 'y';
            entry[state.width] = '\0';
            *pos = p + 2;
            return 0;
        }
        *pos = p + 1;
        return 1;
    }
    char sym[4];
    int len = SymbolAt(text, p, sym);
    *pos = p + len;
    if (drop) {
        std::memcpy(entry, sym, 3);
        if (len == 1 && (sym[0] == 'D' || sym[0] == 'T')) entry[0] = 'H';
        entry[3] = '\0';
        return 0;
    }
    std::memset(entry, ' ', 8);
    entry[8] = '\0';
    if (p > 0 && text[p - 1] == ')') {
        int q = p - 2;
        int markerEnd = q;
        while (q >= 0 && (text[q] == '\'' || text[q] == 'g' || text[q] == 'm')) --q;
        int markers = markerEnd - q;
        int digitEnd = q;
        while (q >= 0 && IsDigit(text[q])) --q;
        int digits = digitEnd - q;
        if (q < 0 || text[q] == '(') {
            if (markers > 3) return 2;
            std::string m(text + digitEnd + 1, static_cast<std::size_t>(markers));
            char code = ' ';
            if (m == "g") code = '0';
            else if (m == "m") code = '1';
            else if (m == "m'") code = '2';
            else if (m == "m''") code = '3';
            else if (!m.empty()) return 2;
            if (digits < 1 || digits > 3) return 2;
            std::memcpy(entry + 7 - digits, text + q + 1, static_cast<std::size_t>(digits));
            entry[7] = code;
        }
    }
    std::memcpy(entry, sym, 3);
    if (len == 1 && (sym[0] == 'D' || sym[0] == 'T')) {
        entry[0] = 'H';
        std::memcpy(entry + 3, sym[0] == 'D' ? "   2" : "   3", 4);
    }
    return 0;
}

// The printed form of an entry: "(mass marker)" before the symbol.
std::string EntryText(const char* entry, bool drop) {
    std::string sym;
    for (int i = 0; i < 3 && entry[i] != ' '; ++i) sym += entry[i];
    if (drop) return sym;
    std::string mass;
    for (int i = 3; i < 7; ++i)
        if (entry[i] != ' ') mass += entry[i];
    if (mass.empty()) return sym;
    static const char* kMarkers[] = {"g", "m", "m'", "m''"};
    std::string marker = entry[7] >= '0' && entry[7] <= '3' ? kMarkers[entry[7] - '0'] : "";
    return "(" + mass + marker + ")" + sym;
}

// Removes the first occurrence of key and the digits and points after it;
// the number read there, def when there is none, 0 when key is absent.
double TakeCharge(std::string& text, const char* key, bool* found) {
    std::size_t at = text.find(key);
    *found = at != std::string::npos;
    if (!*found) return 0;
    std::size_t end = at + std::strlen(key);
    while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) ++end;
    std::string number = text.substr(at + std::strlen(key), end - at - std::strlen(key));
    text.erase(at, end - at);
    if (number.empty()) return 1;
    double v = 0;
    std::from_chars(number.data(), number.data() + number.size(), v, std::chars_format::fixed);
    return v;
}

void EraseAll(std::string& text, const std::string& key) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key)) text.erase(at, key.size());
}

// The charge at the end of a formula text, from its "Qx" and "Qy" counts.
void FormatCharge(std::string& out) {
    std::size_t ux = out.find("Qx(x)"), uy = out.find("Qy(x)");
    if (ux != std::string::npos || uy != std::string::npos) {
        std::size_t first = std::min(ux, uy);
        out.erase(first, 5);
        out += "(x+)";
        EraseAll(out, "Qy(x)");
        bool found;
        TakeCharge(out, "Qx", &found);
        TakeCharge(out, "Qy", &found);
        return;
    }
    bool fx, fy;
    double p = TakeCharge(out, "Qx", &fx);
    double n = TakeCharge(out, "Qy", &fy);
    if (p < 0 || n < 0) {
        out += "(x+)";
        return;
    }
    double net = p - n;
    if (net == 0) return;
    char number[32];
    mf_FormatNumber(number, net < 0 ? -net : net);
    out += "(";
    out += number;
    out += net > 0 ? "+)" : "-)";
}

// "%G" (six significant digits) without the locale's decimal point.
std::string GeneralText(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::general, 6);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

}  // namespace

bool FormulaSymbolValid(const char* symbol) {
    // The first three characters, blank-padded, against the symbol of every
    // element 1 to 120 (systematic above lawrencium), blank-padded.
    char padded[4] = {' ', ' ', ' ', '\0'};
    for (int i = 0; i < 3 && symbol[i]; ++i) padded[i] = symbol[i];
    for (int z = 1; z <= common::elements::kLast; ++z) {
        char known[4] = {' ', ' ', ' ', '\0'};
        if (const char* s = common::elements::Symbol(z)) {
            for (int i = 0; s[i]; ++i) known[i] = s[i];
        } else {
            common::elements::SystematicSymbol(static_cast<unsigned>(z), known);
        }
        if (std::memcmp(known, padded, 3) == 0) return true;
    }
    return false;
}

bool ElementMolarMass(const char* symbol, double* mass) {
    char two[3] = {symbol[0], symbol[0] ? symbol[1] : '\0', '\0'};
    if (two[1] == ' ') two[1] = '\0';
    if (const int z = common::elements::NumberOfSymbol(two)) {
        *mass = kMolarMasses[z];
        return true;
    }
    for (const MassRow& row : kOldSymbolMasses)
        if (std::strcmp(row.symbol, two) == 0) {
            *mass = row.mass;
            return true;
        }
    return false;
}

int mf_FormatNumber(char* out, double value) {
    std::string s = GeneralText(value);
    if (s.find('E') != std::string::npos) {
        char buf[400];
        auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
        if (r.ec != std::errc{} || r.ptr - buf > 20) {
            std::strcpy(out, "0");
            return 1;
        }
        s.assign(buf, r.ptr);
        if (s.size() < 14) s.insert(0, 14 - s.size(), ' ');
    }
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    if (s.size() > 20) {
        std::strcpy(out, "0");
        return 1;
    }
    std::memcpy(out, s.c_str(), s.size() + 1);
    return 0;
}

namespace {

// The distinct entries of a formula, in their order, with their counts; w
// the width of an entry (3 when mass numbers are dropped, else 8).
struct FormulaEntries {
    char entries[kFormulaMaxEntries][9] = {};
    double counts[kFormulaMaxEntries] = {};
    int n = 0;
    int w = 8;
    bool drop = false;
    int Find(const char* e) const {
        for (int k = 0; k < n; ++k)
            if (std::memcmp(entries[k], e, static_cast<std::size_t>(w)) == 0) return k;
        return -1;
    }
};

// Characters, brackets and symbols of the text as given.  0, or the error.
int CheckFormulaText(const char* text, int* errPos) {
    if (!text[0] || !CheckBrackets(text)) return kMfBadText;
    for (int i = 0; text[i]; ++i) {
        char c = text[i];
        if (!(IsDigit(c) || IsUpper(c) || IsLower(c) || c == ' ' || std::strchr(".()[]{}+-*/'", c))) {
            *errPos = i;
            return kMfBadText;
        }
    }
    for (int i = 0; text[i]; ++i) {
        if (!IsUpper(text[i])) continue;
        char sym[4];
        int len = SymbolAt(text, i, sym);
        if (len == 1 && (sym[0] == 'D' || sym[0] == 'T')) sym[0] = 'H';
        if (!FormulaSymbolValid(sym)) {
            *errPos = i;
            return kMfUnknownSymbol;
        }
    }
    return 0;
}

// The distinct entries of the text.  0, or the error.
int ListFormulaEntries(FormulaParseState& state, char* text, FormulaEntries& fe, int* errPos) {
    for (int i = 0; text[i];) {
        char c = text[i];
        if (!(IsUpper(c) || (!fe.drop && (c == '+' || c == '-')))) {
            ++i;
            continue;
        }
        char entry[9];
        int at = i;
        int r = ReadSymbol(state, text, &i, fe.drop, entry);
        if (r == 1) continue;
        if (r == 2) {
            *errPos = at > 0 ? at - 1 : 0;
            return kMfBadIsotope;
        }
        if (fe.Find(entry) < 0) {
            if (fe.n == kFormulaMaxEntries) return kMfTooManyEntries;
            std::memcpy(fe.entries[fe.n++], entry, 9);
        }
    }
    return 0;
}

// Hill order when carbon is present, else alphabetical.
void OrderFormulaEntries(FormulaEntries& fe) {
    bool carbon = false;
    for (int k = 0; k < fe.n; ++k) carbon = carbon || std::memcmp(fe.entries[k], "C  ", 3) == 0;
    auto group = [&](const char* e) {
        if (!carbon) return 2;
        if (std::memcmp(e, "C  ", 3) == 0) return 0;
        if (std::memcmp(e, "H  ", 3) == 0) return 1;
        return 2;
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int k = 0; k + 1 < fe.n; ++k) {
            int ga = group(fe.entries[k]), gb = group(fe.entries[k + 1]);
            if (ga > gb || (ga == gb && std::memcmp(fe.entries[k], fe.entries[k + 1], static_cast<std::size_t>(fe.w)) > 0)) {
                char t[9];
                std::memcpy(t, fe.entries[k], 9);
                std::memcpy(fe.entries[k], fe.entries[k + 1], 9);
                std::memcpy(fe.entries[k + 1], t, 9);
                swapped = true;
            }
        }
    }
}

// The count of every entry, through the brackets and the multiplied parts.
// 0, or the error.
int CountFormulaEntries(FormulaParseState& state, char* text, FormulaEntries& fe, int* errPos) {
    struct Level {
        double counts[kFormulaMaxEntries];
        double factor;
    };
    Level stack[kFormulaMaxDepth + 1];
    int depth = 0;
    int pos = 0;
    double factor = ReadNumber(state, text, &pos);
    for (;;) {
        char c = text[pos];
        if (IsUpper(c)) {
            char entry[9];
            if (ReadSymbol(state, text, &pos, fe.drop, entry) != 0) continue;
            double m = ReadNumber(state, text, &pos);
            int k = fe.Find(entry);
            if (k >= 0) fe.counts[k] = Sum(fe.counts[k], Product(factor, m));
        } else if (c == '(' || c == '[' || c == '{') {
            if (depth + 1 > kFormulaMaxDepth) {
                *errPos = pos;
                return kMfTooDeep;
            }
            std::memcpy(stack[depth].counts, fe.counts, sizeof fe.counts);
            stack[depth].factor = factor;
            ++depth;
            std::fill(fe.counts, fe.counts + kFormulaMaxEntries, 0.0);
            ++pos;
            factor = ReadNumber(state, text, &pos);
        } else if (c == ')' || c == ']' || c == '}' || c == '\0') {
            if (--depth < 0) break;
            factor = stack[depth].factor;
            if (c) ++pos;
            double m = ReadNumber(state, text, &pos);
            double f = Product(factor, m);
            for (int k = 0; k < fe.n; ++k) fe.counts[k] = Sum(stack[depth].counts[k], Product(f, fe.counts[k]));
        } else if (c == '*') {
            ++pos;
            factor = ReadNumber(state, text, &pos);
        } else {
            ++pos;
        }
    }
    return 0;
}

// The molar mass of the formula as a text of twelve places.
int WriteFormulaMass(FormulaParseState& state, const FormulaEntries& fe, char* out, int outSize) {
    double mass = 0;
    for (int k = 0; k < fe.n; ++k) {
        const char* e = fe.entries[k];
        bool hasMassNumber = fe.w == 8 && std::memcmp(e + 3, "    ", 4) != 0;
        double m = 0;
        if (hasMassNumber) {
            int v = 0;
            for (int i = 3; i < 7; ++i)
                if (IsDigit(e[i])) v = v * 10 + (e[i] - '0');
            m = v;
        } else {
            char two[3] = {e[0], e[1], '\0'};
            if (!ElementMolarMass(two, &m)) m = 0;
        }
        mass += fe.counts[k] * m;
    }
    std::string s = GeneralText(mass);
    if (s.size() < 12) s.insert(0, 12 - s.size(), ' ');
    if (static_cast<int>(s.size()) + 1 > outSize) return kMfNoRoom;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return state.error;
}

// The normalised formula text and its charge.
int WriteFormulaText(FormulaParseState& state, const FormulaEntries& fe, char* out, int outSize) {
    std::string text_out;
    auto flush = [&]() {
        std::size_t len = std::min(text_out.size(), static_cast<std::size_t>(outSize - 1));
        std::memcpy(out, text_out.data(), len);
        out[len] = '\0';
    };
    for (int k = 0; k < fe.n; ++k) {
        if (fe.counts[k] == 0) continue;
        char number[32];
        if (fe.counts[k] < 0) {
            std::strcpy(number, "(x)");
        } else if (mf_FormatNumber(number, fe.counts[k]) != 0) {
            flush();
            return kMfNoRoom;
        }
        if (std::strcmp(number, "0") == 0) continue;
        if (static_cast<int>(text_out.size() + static_cast<std::size_t>(fe.w) + std::strlen(number)) + 15 > outSize) {
            flush();
            return kMfNoRoom;
        }
        text_out += EntryText(fe.entries[k], fe.drop);
        if (std::strcmp(number, "1") != 0) text_out += number;
    }
    if (static_cast<int>(text_out.size()) + 15 > outSize) {
        flush();
        return kMfNoRoom;
    }
    FormatCharge(text_out);
    flush();
    return state.error;
}

}  // namespace

int mf_ParseFormula(FormulaParseState& state, char* text, char* out, int outSize, int* errPos, int massMode) {
    state.error = 0;
    if (errPos) *errPos = 0;
    int dummy = 0;
    if (!errPos) errPos = &dummy;
    if (!text || !out || outSize < 1) return kMfBadText;
    const bool drop = std::strncmp(out, "DROP", 4) == 0;
    state.width = drop ? 3 : 8;
    out[0] = '\0';

    if (int r = CheckFormulaText(text, errPos)) return r;
    FormulaEntries fe;
    fe.w = state.width;
    fe.drop = drop;
    if (int r = ListFormulaEntries(state, text, fe, errPos)) return r;
    OrderFormulaEntries(fe);
    if (int r = CountFormulaEntries(state, text, fe, errPos)) return r;
    if (massMode) return WriteFormulaMass(state, fe, out, outSize);
    return WriteFormulaText(state, fe, out, outSize);
}

}  // namespace tarvel
