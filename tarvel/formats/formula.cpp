// Molar mass, formula text with its mass, normalised formula text and the
// component list, on top of the formula parser.
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "common/characters.h"
#include "tarvel/ct/ct.h"
#include "tarvel/formats/formula.h"

namespace tarvel {

namespace {

using common::IsLower;
using common::IsUpper;

// Copies text into out (room for outSize characters and the NUL).
void CopyText(const std::string& text, char* out, int outSize) {
    // Writes up to outSize characters and then a NUL at out[n], so out needs outSize + 1 bytes.
    if (!out || outSize < 0) return;
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(outSize));
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

// A text with #,;:@ or $99$, a '-' not followed by ')', or a lower-case letter not after an
// upper-case one returns 0 unchanged. On success, the parsed mass is appended as "@M=mass;".
int mf_NormFormula(FormulaParseState& state, char* text, int size) {
    if (!text) return 0;
    const std::size_t len = std::strlen(text);
    if (std::strpbrk(text, "#,;:@") || std::strstr(text, "$99$")) return 0;
    for (std::size_t i = 0; i < len; ++i) {
        // At the last character, text[i + 1] is the terminator.
        if (text[i] == '-' && text[i + 1] != ')') return 0;
        if (IsLower(text[i]) && (i == 0 || !IsUpper(text[i - 1]))) return 0;
    }
    std::string copy;
    // '$' is removed only from the parsed copy; the appended text keeps the original.
    for (std::size_t i = 0; i < len; ++i)
        if (text[i] != '$') copy += text[i];
    std::vector<char> work(copy.begin(), copy.end());
    work.push_back('\0');
    char mass[21] = {0};
    int rc = mf_ParseFormula(state, work.data(), mass, sizeof mass - 1, nullptr, 1);
    if (rc != 0) return rc;
    std::string m;
    for (const char* p = mass; *p; ++p)
        if (*p != ' ') m += *p;
    // Needs len + mass + 4 characters for "@M=" and ";"; "H2O" with a six-character mass needs 13.
    if (static_cast<long long>(len) + static_cast<long long>(m.size()) + 4 > size) return kMfNormNoRoom;
    std::string extended = std::string(text) + "@M=" + m + ";";
    std::memcpy(text, extended.c_str(), extended.size() + 1);
    return 0;
}

// Leaves 100 spare characters for the appended mass. A rejected text or a failed parse gives 0,
// and from_chars stops at the ';'.
double mf_Molmass(const char* text) {
    if (!text) return 0;
    const std::size_t len = std::strlen(text);
    std::vector<char> copy(len + 101, '\0');
    std::memcpy(copy.data(), text, len);
    FormulaParseState state;
    if (mf_NormFormula(state, copy.data(), static_cast<int>(len) + 100) != 0) return 0;
    const char* at = std::strstr(copy.data(), "M=");
    if (!at) return 0;
    at += 2;
    double v = 0;
    auto r = std::from_chars(at, copy.data() + std::strlen(copy.data()), v, std::chars_format::general);
    if (r.ec != std::errc{}) return 0;
    return v;
}

int mf_MakeMofoText(FormulaParseState& state, char* text, char* out, int outSize) {
    if (!text || !out || outSize < 1) return kMfBadText;
    std::string t(text);
    bool unknownCharge = false;
    // Every "(x+)" is removed and replaced by a single "(-1+)" at the end.
    for (std::size_t at = t.find("(x+)"); at != std::string::npos; at = t.find("(x+)")) {
        t.erase(at, 4);
        unknownCharge = true;
    }
    // A lower-case letter that is no part of a symbol marks a variable count:
    // its bracket becomes "-1".
    auto replaceBracket = [&](std::size_t i, std::size_t* resume) -> int {
        std::size_t open = t.rfind('(', i);
        if (open == std::string::npos) return 2;
        std::size_t close = t.find(')', open);
        if (close == std::string::npos) return 2;
        t.replace(open, close - open + 1, "-1");
        *resume = open + 1;
        return 0;
    };
    bool replaced = false;
    // A lower-case letter after an upper-case one, or second after one, belongs to a symbol. Any
    // other replaces its enclosing bracket: "C(n)H(2n+2)" becomes "C-1H-1".
    for (std::size_t i = 0; i < t.size();) {
        char c = t[i];
        bool inSymbol = IsLower(c) && i > 0 && (IsUpper(t[i - 1]) || (i > 1 && IsLower(t[i - 1]) && IsUpper(t[i - 2])));
        if (!IsLower(c) || inSymbol) {
            ++i;
            continue;
        }
        // A variable letter at the very start has no bracket before it.
        if (i == 0) return 1;
        std::size_t resume = 0;
        if (int rc = replaceBracket(i, &resume)) return rc;
        replaced = true;
        i = resume;
    }
    // Only without variable letters: a '-' not before ')' must sit inside a bracket, so "C(1-3)"
    // becomes "C-1". A bracket closing before the '-' gives 3.
    if (!replaced) {
        for (std::size_t i = 0; i < t.size();) {
            if (t[i] != '-' || (i + 1 < t.size() && t[i + 1] == ')')) {
                ++i;
                continue;
            }
            std::size_t open = t.rfind('(', i);
            std::size_t close = open == std::string::npos ? std::string::npos : t.find(')', open);
            if (open == std::string::npos || close == std::string::npos || close < i) return 3;
            t.replace(open, close - open + 1, "-1");
            i = open + 1;
        }
    }
    // Each comma gets a copy inserted before the next ')', checked against outSize.
    for (std::size_t i = t.find(','); i != std::string::npos;) {
        std::size_t close = t.find(')', i);
        if (close == std::string::npos) return 4;
        if (static_cast<int>(t.size()) >= outSize) return 4;
        t.insert(close, ",");
        i = t.find(',', close + 1);
    }
    // Then every comma becomes "-1". The search resumes two characters on, past the inserted text.
    for (std::size_t i = t.find(','); i != std::string::npos; i = t.find(',', i + 2)) {
        t.replace(i, 1, "-1");
        if (static_cast<int>(t.size()) > outSize) return 5;
    }
    if (unknownCharge) {
        if (static_cast<int>(t.size()) > outSize - 5) return 6;
        t += "(-1+)";
    }
    std::vector<char> work(t.begin(), t.end());
    work.push_back('\0');
    out[0] = '\0';  // the normal mode
    return mf_ParseFormula(state, work.data(), out, outSize, nullptr, 0);
}

// Works on a copy with room for outSize or len + 20 characters, with a fresh parse state each
// call.
int mf_MakeMofo(const char* text, char* out, int outSize) {
    if (!text || !out || outSize < 1) return kMfBadText;
    std::size_t len = std::strlen(text);
    std::size_t room = std::max(static_cast<std::size_t>(outSize), len + 20) + 1;
    std::vector<char> copy(room, '\0');
    std::memcpy(copy.data(), text, len);
    FormulaParseState state;
    return mf_MakeMofoText(state, copy.data(), out, outSize);
}

void FormatComponents(const CT& ct, char* out, int outSize) {
    // Below 20 characters, out is left as it is.
    if (!out || outSize < 20) return;
    CtGlobal g;
    ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
    if (ct.ct_GetGlobal(&g, 0) != 0) return;
    std::string text;
    char cf[241], pc[241];
    for (int i = 0; i < g.compsInUse; ++i) {
        CtComp c;
        ct_InitComp(c, cf, pc, nullptr);
        // Component texts are read up to 240 characters into 241-byte buffers; a failed read ends
        // the list.
        if (ct.ct_GetComp(i, &c, 240) != 0) break;
        // When the next component would leave under 20 characters of room, "..." ends the list.
        // Two components "A" and "B" at 50 with percent type 'w' give "A(50),B(50) (w%)".
        if (static_cast<int>(text.size() + std::strlen(cf) + std::strlen(pc)) + 20 > outSize) {
            text += "...";
            break;
        }
        if (i > 0) text += ",";
        text += cf;
        text += "(";
        text += pc;
        text += ")";
    }
    text += " (";
    if (g.percentType) {
        text += static_cast<char>(g.percentType);
        text += "%)";
    }
    // Passing outSize - 1 keeps the copy and its NUL within outSize bytes.
    CopyText(text, out, outSize - 1);
}

}  // namespace tarvel
