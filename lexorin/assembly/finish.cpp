// Final text of a name: flag bytes dropped, italic runs closed, marker codes
// resolved into letters and presentation markup, enclosing marks by nesting
// depth, retained whole names and the anion forms of salt components.
#include <string>

#include "common/thread_kept.h"
#include "lexorin/assembly/assembly.h"

namespace lexorin {

namespace {

using namespace marker;

bool IsGeneric(std::string_view n) {
    return n == "GENERIC INORGANIC CATION; " || n == "; GENERIC INORGANIC ANION" ||
           n == "GENERIC INORGANIC NEUTRAL COMPONENT";
}

// The working texts of FinishName, kept by the thread so that their room
// is reused from call to call: the text and the one a step rebuilds it into.
struct FinishTexts {
    std::string Text;
    std::string Out;
};

// Flags dropped, capitals lowered, the second italic N becomes the silicon
// locant in salt names.
void DropAndLower(std::string_view in, std::string& out) {
    const bool salt = St().SaltNameFlag != 0;
    out.resize(in.size());
    std::size_t n = 0;
    for (char ch : in) {
        byte c = static_cast<byte>(ch);
        if (IsDroppedFlag(c)) continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<byte>(c - 'A' + 'a');
        if (c == kItalicN2 && salt) c = kSilicon;
        out[n++] = static_cast<char>(c);
    }
    out.resize(n);
}

// Every italic run after '#' is closed by '!' after its last letter.
bool CloseItalicRuns(std::string& t) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != '#') continue;
        std::size_t j = i + 1;
        while (j < t.size() && t[j] >= 'a' && t[j] <= 'z') ++j;
        if (j == i + 1) continue;  // nothing to close
        if (t.size() + 1 > static_cast<std::size_t>(kMaxName)) return false;
        t.insert(j, 1, '!');
        i = j;
    }
    return true;
}

int Reserve(byte c) {
    if (c >= kPrimeMark && c <= kPrimedD) return 2;
    switch (c) {
        case kItalicN: case kItalicH: case kItalicH2: case kItalicO: case kItalicN2: case kPlaceholderN:
        case kItalicC: case kItalicS: case kItalicP:
            return 3;
        case kItalicOO: return 6;
        case kItalicSe: case kItalicTe: return 5;
        case kLambda: case kBeta: return 2;
        case kAzoxyNNO: case kAzoxyONN: return 4;
        default: return 1;
    }
}

// Prime codes become primes, italic element codes the "#" symbol "!" text.
// Every code that is written longer reserves more than one character; a
// text without such codes stands as it is.
bool ExpandCodes(std::string& t, std::string& out) {
    bool plain = true;
    for (char ch : t)
        if (Reserve(static_cast<byte>(ch)) != 1) plain = false;
    if (plain) return t.size() <= static_cast<std::size_t>(kMaxName);
    out.clear();
    for (char ch : t) {
        byte c = static_cast<byte>(ch);
        if (out.size() + static_cast<std::size_t>(Reserve(c)) > static_cast<std::size_t>(kMaxName)) return false;
        switch (c) {
            case kPrimeMark: case kPrime: out += "'"; break;
            case kPrimedA: out += "'a"; break;
            case kPrimedB: out += "'b"; break;
            case kPrimedC: out += "'c"; break;
            case kPrimedD: out += "'d"; break;
            case kItalicN: case kItalicH: case kItalicO: case kItalicN2: case kPlaceholderN: case kItalicC:
            case kItalicS: case kItalicH2: case kItalicOO: case kItalicSe: case kItalicTe: case kItalicP:
                out += '#';
                out += ch;
                out += '!';
                break;
            case kAzoxyNNO: out += "#NNO!"; break;
            case kAzoxyONN: out += "#ONN!"; break;
            default: out += ch; break;
        }
    }
    t.swap(out);
    return true;
}

// Primes move in front of a letter code.
void PrimesBeforeLetters(std::string& t, std::string& out) {
    bool moves = false;
    for (std::size_t i = 0; i + 1 < t.size() && !moves; ++i)
        moves = static_cast<byte>(t[i]) >= kLetterA && static_cast<byte>(t[i]) <= kLetterJ && t[i + 1] == '\'';
    if (!moves) return;
    out.clear();
    for (std::size_t i = 0; i < t.size(); ++i) {
        byte c = static_cast<byte>(t[i]);
        if (c >= kLetterA && c <= kLetterJ && i + 1 < t.size() && t[i + 1] == '\'') {
            std::size_t j = i + 1;
            while (j < t.size() && t[j] == '\'') ++j;
            out.append(t, i + 1, j - i - 1);
            out += t[i];
            i = j - 1;
        } else {
            out += t[i];
        }
    }
    t.swap(out);
}

// Letter and symbol codes become characters; returns the '(' count.
int LettersAndSymbols(std::string& t) {
    int opens = 0;
    for (char& ch : t) {
        byte c = static_cast<byte>(ch);
        if (c >= kLetterA && c <= kLetterJ) { ch = static_cast<char>('a' + (c - kLetterA)); continue; }
        switch (c) {
            case kSuperCodeOpen: ch = '%'; break;
            case kSuperCodeClose: ch = '&'; break;
            case kItalicH: case kItalicH2: ch = 'H'; break;
            case kItalicN: case kItalicN2: case kPlaceholderN: ch = 'N'; break;
            case kProtectedHyphen: case kProtectedHyphen2: ch = '-'; break;
            case kItalicO: ch = 'O'; break;
            case kItalicC: ch = 'C'; break;
            case kItalicS: ch = 'S'; break;
            case kItalicP: ch = 'P'; break;
            case '(': ++opens; break;
            default: break;
        }
    }
    return opens;
}

// Rebuilds t with the texts of the given codes; false past 255 characters.
bool Spell(std::string& t, std::string& out, std::initializer_list<std::pair<byte, const char*>> codes) {
    bool coded = false;
    for (char ch : t)
        for (const auto& entry : codes)
            if (static_cast<byte>(ch) == entry.first) coded = true;
    if (!coded) return t.size() <= static_cast<std::size_t>(kMaxName);
    out.clear();
    for (char ch : t) {
        const char* text = nullptr;
        for (const auto& [code, word] : codes)
            if (static_cast<byte>(ch) == code) text = word;
        if (text) out += text;
        else out += ch;
    }
    if (out.size() > static_cast<std::size_t>(kMaxName)) return false;
    t.swap(out);
    return true;
}

// Enclosing marks by nesting depth.  False (kErrComplexProblem) for an opener
// without a closer or more pairs than the pair table holds.
bool EnclosingMarks(std::string& t) {
    constexpr int kPairTable = 32;
    struct Pair { std::size_t open, close; int depth; };
    Pair pairs[kPairTable];
    int count = 0;
    for (;;) {
        std::size_t open = t.rfind('(');
        if (open == std::string::npos) break;
        std::size_t close = t.find(')', open + 1);
        if (close == std::string::npos) return false;
        if (count == kPairTable) return false;
        t[open] = static_cast<char>(kPairedOpen);
        t[close] = static_cast<char>(kPairedClose);
        int depth = 0;
        for (std::size_t k = close; k-- > 0;) {
            byte c = static_cast<byte>(t[k]);
            if (c == kPairedOpen) break;
            if (c == kPairedClose) ++depth;
        }
        pairs[count++] = {open, close, depth};
    }
    static const char kOpen[3] = {'(', '[', '{'}, kClose[3] = {')', ']', '}'};
    for (int i = 0; i < count; ++i) {
        t[pairs[i].open] = kOpen[pairs[i].depth % 3];
        t[pairs[i].close] = kClose[pairs[i].depth % 3];
    }
    return true;
}

// Fixed parentheses and stereo placeholders.
void FixedMarks(std::string& t) {
    for (char& ch : t) {
        switch (static_cast<byte>(ch)) {
            case kFixedOpen1: case kFixedOpen2: case kFixedOpen3: ch = '('; break;
            case kFixedClose1: case kFixedClose2: case kFixedClose3: ch = ')'; break;
            case kPlaceholderS: ch = 'S'; break;
            case kPlaceholderR: ch = 'R'; break;
            case kPlaceholderE: ch = 'E'; break;
            case kPlaceholderZ: ch = 'Z'; break;
            default: break;
        }
    }
}

// Retained whole names.
void RetainedWholeNames(std::string& t) {
    NamingState& s = St();
    static const struct { const char* from; const char* to; bool clearsNote3; } kNames[] = {
        {"isopropyl-benzene", "cumene", false},
        {"1-isopropyl-4-methyl-benzene", "#p!-cymene", false},
        {"1-isopropyl-3-methyl-benzene", "#m!-cymene", false},
        {"1-isopropyl-2-methyl-benzene", "#o!-cymene", false},
        {"1,3,5-trimethyl-benzene", "mesitylene", false},
        {"vinyl-benzene", "styrene", false},
        {"methyl-benzene", "toluene", false},
        {"1,2-dimethyl-benzene", "#o!-xylene", false},
        {"1,3-dimethyl-benzene", "#m!-xylene", false},
        {"1,4-dimethyl-benzene", "#p!-xylene", false},
        {"2-methyl-propane", "isobutane", true},
        {"2-methyl-propene", "isobutene", true},
        {"2,4,6-trinitro-phenol", "picric acid", false},
        {"2,4,6-trinitro-phenolate", "picrate", false},
    };
    for (const auto& n : kNames) {
        if (t == n.from) {
            t = n.to;
            if (n.clearsNote3) s.StageFlags[kStageAlphabeticOrderIgnored] = 0;
            return;
        }
    }
    if (t == "carboxy-methanoic acid") {
        if (s.TwoComponents == 0) t = "zoxalic acid";  // the 'z' is removed with the anion ending
        else if (s.TwoComponents == 1) t = "hydrogen oxalate";
    }
}

// Anion forms.  False (kErrTextTooLong) when an ending would take the name
// past 255 characters.
bool AnionForms(std::string& t) {
    NamingState& s = St();
    if (s.ComponentFlagA && s.TwoComponents && t.size() > 7) {
        bool anion = true;
        if (EndsWith(t, "ic acid")) t.replace(t.size() - 7, 7, "ate");
        else if (EndsWith(t, "#S!acid")) t.replace(t.size() - 9, 9, "ate");
        else if (EndsWith(t, "Se!acid") || EndsWith(t, "Te!acid")) t.replace(t.size() - 10, 10, "ate");
        else anion = false;
        // A dibasic acid with one OH ionised: "hydrogen ...phosphonate"
        // (the bare "...phosphonate" would be the dianion).
        if (anion && s.HydrogenAnionFlag) t.insert(0, "hydrogen ");
        if (t == "benzenecarbothioate") t = "thiobenzoate";
        else if (t == "benzenecarboselenoate") t = "selenobenzoate";
        else if (t == "benzenecarbotelluroate") t = "tellurobenzoate";
    }
    if (s.ComponentFlagA && s.TwoComponents == 0) {
        t += (t == "carbonic acid" || t == "oxalic acid") ? " dianion" : " anion";
        if (!t.empty() && t[0] == 'z') t.erase(0, 1);
    } else if (t == "zoxalic acid") {
        t = "oxalic acid";  // the one-use mark never leaves the library
    }
    return t.size() <= static_cast<std::size_t>(kMaxName);
}

}  // namespace

void FinishName(Name255& name) {
    if (IsGeneric(name.view())) return;
    common::ThreadKept<FinishTexts> kept;
    FinishTexts& texts = kept.get();
    std::string& t = texts.Text;
    std::string& out = texts.Out;
    DropAndLower(name.view(), t);
    auto fail = [&](ErrorCode number) {
        name.assign(t);
        Fail(number);
    };
    if (!CloseItalicRuns(t)) return fail(kErrTextTooLong);
    if (!ExpandCodes(t, out)) return fail(kErrTextTooLong);
    PrimesBeforeLetters(t, out);
    int opens = LettersAndSymbols(t);
    if (!Spell(t, out, {{kItalicOO, "O-O"}, {kItalicSe, "Se"}, {kItalicTe, "Te"}})) return fail(kErrTextTooLong);
    if (opens > 1 && !EnclosingMarks(t)) return fail(kErrComplexProblem);
    FixedMarks(t);
    if (!Spell(t, out, {{kLambda, "$l"}, {kBeta, "$b"}})) return fail(kErrTextTooLong);
    RetainedWholeNames(t);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (!AnionForms(t)) {
        t.resize(kMaxName);
        return fail(kErrTextTooLong);
    }
    name.assign(t);
}

}  // namespace lexorin
