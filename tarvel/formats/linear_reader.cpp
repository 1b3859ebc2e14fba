// Reader of the linear structure notation: characters, tokens, the blocks of
// substances, components and fragments, chains of atoms and bonds,
// coordinate blocks, Markush residues, stereo keys and comments.
#include "tarvel/formats/linear_reader.h"

#include <cstdlib>
#include <cstring>

#include "common/characters.h"
namespace tarvel {

namespace {

constexpr int kMaxUnsigned = 9999;
constexpr int kMaxSmall = 99;
constexpr long kMaxCoordinate = 99999999;
constexpr int kMaxAttachment = 20;
constexpr int kMaxRealChars = 64;

// Raised by the first failure; the parse returns its code.
struct Stop {
    int code;
};

using common::IsDigit;
using common::IsUpper;
bool IsLetter(char c) { return IsUpper(c) || common::IsLower(c); }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Characters that the notation reads; every other byte is skipped.
bool Significant(char c) {
    if (IsLetter(c) || IsDigit(c)) return true;
    return c != '\0' && std::strchr("~!#$%^&*()_+-=[]{}:;<>?,./|@'\"", c) != nullptr;
}

class Attributes {
public:
    void Add(char letter) {
        if (std::strchr(letters_, letter)) return;
        if (count_ >= kLinearAttributes) throw Stop{kLinEAttr};
        letters_[count_++] = letter;
        letters_[count_] = '\0';
    }
    bool Has(char letter) const { return letter && std::strchr(letters_, letter); }
    void Remove(char letter) {
        char* at = std::strchr(letters_, letter);
        if (!at) return;
        std::memmove(at, at + 1, std::strlen(at));
        --count_;
    }
    const char* Letters() const { return letters_; }

private:
    int count_ = 0;
    char letters_[kLinearAttributes + 1] = {};
};

// A stereo vector (D"..." on an atom or a bond) waiting for the end atom of
// the next bond.  It belongs to one parse: a vector that no bond delivered is
// dropped when the parse ends.
struct HeldVector {
    bool held = false;
    int code = 255, level = 0, atom = 0, complete = 1, count = 0;
    std::uint16_t list[kLinearVectorValues] = {};
};

struct KeywordRow {
    const char* word;
    int token;
};

}  // namespace

class LinearParser;

namespace {
// The parses under way on this thread, the newest first (a callback may
// start a parse of its own).  A state handed to the text offset operation
// is looked up here by its address before anything of it is read.
thread_local const LinearParser* tLiveParsers = nullptr;
}  // namespace

// The state of one parse.  It lives in the call, not in the work area, so
// that nothing of it outlives the parse.
class LinearParser {
public:
    LinearParser(const char* text, std::size_t end, void* user, char* textBuffer, std::size_t textSize,
                 const LinearReaderCallbacks* callbacks)
        : text_(text), end_(end), user_(user), textBuf_(textBuffer), textSize_(textSize), cb_(callbacks),
          outer_(tLiveParsers) {
        tLiveParsers = this;
    }
    ~LinearParser() { tLiveParsers = outer_; }
    LinearParser(const LinearParser&) = delete;
    LinearParser& operator=(const LinearParser&) = delete;

    int Run();
    int Offset() const { return text_ ? static_cast<int>(pos_) : -1; }
    // The live parse at this address, or null: only addresses are compared.
    static const LinearParser* Live(const void* state) {
        for (const LinearParser* p = tLiveParsers; p; p = p->outer_)
            if (static_cast<const void*>(p) == state) return p;
        return nullptr;
    }

private:
    // ---- characters ----
    char RawAt(std::size_t i) const { return i < end_ ? text_[i] : '\0'; }
    void SkipInsignificant();
    char Peek();
    char Get();
    void Expect(char c, int code);
    void Comment();
    std::size_t Save() { return pos_; }
    void Restore(std::size_t at) { pos_ = at; }
    bool Word(const char* word);
    int MatchKeyword(const KeywordRow* table);

    // ---- values ----
    int Unsigned(int limit, int code);
    long Signed(long limit, int code);
    double Real(int code);
    void Identifier(char* out);
    int QuotedText(bool keepQuotesDoubled, std::size_t* length);
    int ModifierText(const char** text, int* complete);
    void UnknownModifier(char* area, std::size_t start, std::size_t scanFrom);
    // A modifier this reader does not decode: its text is kept and the 'e'
    // attribute marks it.
    void KeepUnknownModifier(char* area, std::size_t start, Attributes& at) {
        UnknownModifier(area, start, start);
        at.Add('e');
    }
    // A component's or fragment's modifier block ends with ')' or '}'; an
    // unclosed block is refused as a syntax fault (-504) rather than read
    // on into the structure as if it had been closed.
    void CloseModifierBlock() {
        if (Peek() != ')' && Peek() != '}') StopAtEndOrSyntax();
        Get();
    }
    // The text ends where something else must stand, or holds the wrong
    // character there.
    [[noreturn]] void StopAtEndOrSyntax() { throw Stop{Peek() == '\0' ? kLinEEnd : kLinESyntax}; }
    void CopyToBuffer(const char* s, std::size_t n, int* complete);
    void Range(std::int32_t* lo, std::int32_t* hi, bool signedValues, int code);
    int StereoKey(int token);
    int AtomList(int* complete);

    // ---- callbacks ----
    void Check(int r) {
        if (r != 0) throw Stop{r};
    }
    void Text(int kind, int level, int index, const char* text, int complete) {
        if (cb_ && cb_->text) Check(cb_->text(user_, kind, level, index, 0, complete, text));
    }
    void ReportText(int kind, int level, int index);
    void ReportList(int code, int level, int index, int second, int complete, int count, const std::uint16_t* list) {
        if (cb_ && cb_->stereoKey) Check(cb_->stereoKey(user_, code, level, index, second, complete, count, list));
    }
    void EmptyComponent(int index);

    // ---- grammar ----
    int FindKind();
    void RootText();
    void SubstanceBlock();
    void ModificationList(std::uint8_t* bits, char* unknown, int level, int index, bool typeList);
    void StructureList();
    void StructureBlock(int index);
    void Switch(LinearComponentRec& rec, Attributes& at, std::size_t start);
    void Restriction(void* rec, Attributes& at, bool component);
    void Fragment();
    void FragmentBlock(int index);
    void Chain();
    int Atom();
    void AtomRest(int number);
    void AtomModifiers(LinearAtomRec& rec, Attributes& at, int number);
    void StereoVector(int level, int atom);
    int BondSymbol();
    bool BondSymbolNext();
    int Bond(int previous);
    void BondModifiers(LinearBondRec& rec, Attributes& at, int first);
    void DeliverVector(int second);
    void CoordinateBlock();
    void Residue();

    const char* text_;
    std::size_t end_;
    std::size_t pos_ = 0;
    std::size_t commentMark_ = 0;  // comments that start before it were reported
    bool endSeen_ = false;
    void* user_;
    char* textBuf_;
    std::size_t textSize_;
    const LinearReaderCallbacks* cb_;
    const LinearParser* outer_;  // the parse under way when this one began
    int kind_ = kLinKindPlain;
    int substances_ = 0, components_ = 0, fragments_ = 0;
    bool newStructure_ = true;
    bool componentOpen_ = false;
    char unknownBond_ = 0;
    bool afterParen_ = false;
    // The stereo vector waiting for the next bond belongs to this parse:
    // one that no bond took ends with the parse, so that parses on other
    // threads, or a later parse, never receive it.
    HeldVector vector_;
    std::uint16_t listBuf_[kLinearVectorValues] = {};
};


namespace {

const KeywordRow kSubstanceKeys[] = {{"QRN", kLinTextQrn}, {"CRN", kLinTextCrn}, {"ENR", kLinTextEnr},
                                  {"ZRN", kLinTextZrn}, {"LF", kLinTextLifo},  {"LN", kLinTextLn},
                                  {"MO", 247},           {"NA", kLinTextName}, {"CO", kLinTextComment},
                                  {"TY", 272},           {"P", 252},            {nullptr, 0}};

// Stereo keys answer 100 + their kind.
const KeywordRow kStructureKeys[] = {
    {"MINUS", 105}, {"PLUS", 104}, {"ABS", 102}, {"BND", 106}, {"STG", 107}, {"ECL", 108},
    {"RAC", 103},   {"QRN", kLinTextQrn}, {"CRN", kLinTextCrn}, {"ENR", kLinTextEnr}, {"ZRN", kLinTextZrn},
    {"DOT", 224},    {"CF", kLinTextFormula}, {"LF", kLinTextLifo}, {"LN", kLinTextLn}, {"CO", kLinTextComment},
    {"NA", kLinTextName}, {"AN", 202}, {"RA", 256}, {"PC", 214}, {"HA", 239}, {"MO", 247}, {"TY", 272},
    {"ST", 101},    {nullptr, 0}};

const KeywordRow kFragmentKeys[] = {
    {"MINUS", 105}, {"PLUS", 104}, {"ABS", 102}, {"BND", 106}, {"STG", 107}, {"ECL", 108},
    {"RAC", 103},   {"QRN", kLinTextQrn}, {"CRN", kLinTextCrn}, {"ENR", kLinTextEnr}, {"ZRN", kLinTextZrn},
    {"CO", kLinTextComment}, {"LN", kLinTextLn}, {"NA", kLinTextName}, {"SF", kLinTextFormula},
    {"FC", 230},     {"FR", 231}, {"ST", 101}, {nullptr, 0}};

const KeywordRow kAtomKeys[] = {{"ST", 101}, {"A", 23}, {"C", 7},  {"D", 9},  {"F", 29}, {"H", 36}, {"P", 50},
                             {"R", 59},   {"U", 54}, {"V", 79}, {"W", 45}, {"X", 15}, {"Y", 16}, {"Z", 17},
                             {nullptr, 0}};

const KeywordRow kBondKeys[] = {{"RC", 60}, {"ST", 101}, {"A", 1},  {"B", 4},  {"C", 7},  {"D", 9}, {"L", 42},
                             {"R", 59},  {"S", 66},   {"U", 76}, {"W", 81}, {nullptr, 0}};

// The stereo key codes of the kinds 2 to 8 (ABS, RAC, PLUS, MINUS, BND,
// STG, ECL).
int KindCode(int kind) {
    static const int codes[] = {0, 0, 120, 49, 50, 51, 33, 34, 35};
    return kind >= 2 && kind <= 8 ? codes[kind] : 255;
}

const char* const kKeyNames[] = {"", "ST", "ABS", "RAC", "PLUS", "MINUS", "BND", "STG", "ECL"};

struct Polyhedron {
    const char* name;
    int code;
};
const Polyhedron kPolyhedra[] = {
    {"P-3", 1},     {"T-4", 2},      {"SP-4", 3},     {"TB-5", 4},      {"SP-5", 5},     {"OC-6", 6},
    {"TP-6", 7},    {"PB-7", 8},     {"CU-8", 9},     {"SA-8", 10},     {"DD-8", 11},    {"HB-8", 12},
    {"TPS-9", 13},  {"HB-9", 14},    {"P-3-PI", 31},  {"T-4-PI", 32},   {"SP-4-PI", 33}, {"TB-5-PI", 34},
    {"SP-5-PI", 35}, {"OC-6-PI", 36}};

}  // namespace

int PolyhedronCode(const char* name) {
    if (!name) return 255;
    for (const Polyhedron& p : kPolyhedra)
        if (std::strcmp(p.name, name) == 0) return p.code;
    return 255;
}

int StereoKeyCode(int n) {
    if ((n >= 1 && n <= 9) || (n >= 20 && n <= 35) || (n >= 40 && n <= 51) || (n >= 60 && n <= 66) ||
        (n >= 100 && n <= 120))
        return n;
    if (n >= 121 && n <= 123) return n - 72;
    return 255;
}

// ---- characters -------------------------------------------------------------

void LinearParser::SkipInsignificant() {
    for (;;) {
        char c = RawAt(pos_);
        if (c == '\0') return;
        if (c == '%') {
            Comment();
            continue;
        }
        if (Significant(c)) return;
        ++pos_;
    }
}

// Two '%' open a comment that runs to the next two '%'; it is reported whole.
void LinearParser::Comment() {
    std::size_t start = pos_;
    if (RawAt(start + 1) != '%') throw Stop{kLinEComment};
    std::size_t i = start + 2;
    while (i < end_ && !(RawAt(i) == '%' && RawAt(i + 1) == '%')) ++i;
    if (i >= end_) throw Stop{kLinEEnd};
    pos_ = i + 2;
    if (start < commentMark_) return;  // read again after a look-ahead
    commentMark_ = start + 1;
    int complete = 1;
    CopyToBuffer(text_ + start, pos_ - start, &complete);
    Text(kLinTextComment, kLinLevelComment, 0, textSize_ ? textBuf_ : "", complete);
}

char LinearParser::Peek() {
    SkipInsignificant();
    return Upper(RawAt(pos_));
}

char LinearParser::Get() {
    char c = Peek();
    if (c == '\0') {
        if (endSeen_) throw Stop{kLinEEnd};
        endSeen_ = true;
        return c;
    }
    ++pos_;
    return c;
}

void LinearParser::Expect(char c, int code) {
    char got = Peek();
    if (got == '\0') throw Stop{kLinEEnd};
    if (got != c) throw Stop{code};
    ++pos_;
}

bool LinearParser::Word(const char* word) {
    std::size_t at = Save();
    for (const char* w = word; *w; ++w) {
        if (Peek() != *w) {
            Restore(at);
            return false;
        }
        ++pos_;
    }
    return true;
}

// The longest keyword of the table at the cursor (tables list longer words
// first); 0 when none matches.
int LinearParser::MatchKeyword(const KeywordRow* table) {
    for (const KeywordRow* k = table; k->word; ++k)
        if (Word(k->word)) return k->token;
    return 0;
}

// ---- values -------------------------------------------------------------------

int LinearParser::Unsigned(int limit, int code) {
    if (Peek() == '\0') throw Stop{kLinEEnd};
    if (!IsDigit(Peek())) throw Stop{code};
    long v = 0;
    while (IsDigit(Peek())) {
        v = v * 10 + (Get() - '0');
        // A number over 9999 has a code of its own, so that a caller learns
        // that the number, not the construct around it, was refused.
        if (v > kMaxUnsigned) throw Stop{limit == kMaxUnsigned ? kLinEBigNumber : code};
    }
    if (v > limit) throw Stop{code};
    return static_cast<int>(v);
}

long LinearParser::Signed(long limit, int code) {
    bool negative = false;
    char c = Peek();
    if (c == '+' || c == '-') {
        negative = c == '-';
        Get();
    }
    if (Peek() == '\0') throw Stop{kLinEEnd};
    if (!IsDigit(Peek())) throw Stop{code};
    long v = 0;
    while (IsDigit(Peek())) {
        v = v * 10 + (Get() - '0');
        if (v > limit) throw Stop{code};
    }
    return negative ? -v : v;
}

double LinearParser::Real(int code) {
    char buf[kMaxRealChars + 1];
    int n = 0;
    auto put = [&](char c) {
        if (n >= kMaxRealChars) throw Stop{code};
        buf[n++] = c;
    };
    int digits = 0;
    if (Peek() == '+' || Peek() == '-') put(Get());
    while (IsDigit(Peek())) put(Get()), ++digits;
    if (Peek() == '.') {
        put(Get());
        while (IsDigit(Peek())) put(Get()), ++digits;
    }
    if (digits == 0) throw Stop{Peek() == '\0' ? kLinEEnd : code};
    if (Peek() == 'E') {
        std::size_t at = Save();
        put(Get());
        if (Peek() == '+' || Peek() == '-') put(Get());
        if (!IsDigit(Peek())) {
            Restore(at);  // the E was no exponent
            --n;
        } else {
            while (IsDigit(Peek())) put(Get());
        }
    }
    buf[n] = '\0';
    return std::strtod(buf, nullptr);
}

void LinearParser::CopyToBuffer(const char* s, std::size_t n, int* complete) {
    *complete = 1;
    if (textSize_ == 0) {
        *complete = 0;
        return;
    }
    if (n > textSize_ - 1) {
        n = textSize_ - 1;
        *complete = 0;
    }
    std::memmove(textBuf_, s, n);
    textBuf_[n] = '\0';
}

// An identifier: a letter (or '~' and a letter) and letters and digits, the
// forms G*, GH*, ~G*, ~GH* over their '*'; or any text in double quotes.
void LinearParser::Identifier(char* out) {
    int n = 0;
    if (Peek() == '"') {
        ++pos_;
        for (;;) {
            char c = RawAt(pos_);
            if (c == '\0') throw Stop{kLinEEnd};
            ++pos_;
            if (c == '"') break;
            if (n >= kLinearIdentifier - 1) throw Stop{kLinEIdentifier};
            out[n++] = c;
        }
        out[n] = '\0';
        return;
    }
    auto put = [&](char c) {
        if (n >= kLinearIdentifier) throw Stop{kLinEIdentifier};
        out[n++] = c;
    };
    if (Peek() == '~') put(Get());
    if (!IsUpper(Peek())) StopAtEndOrSyntax();
    put(Get());
    while (IsUpper(Peek()) || IsDigit(Peek())) put(Get());
    out[n] = '\0';
    const char* bare = out[0] == '~' ? out + 1 : out;
    if (Peek() == '*' && (std::strcmp(bare, "G") == 0 || std::strcmp(bare, "GH") == 0)) put(Get());
    out[n] = '\0';
}

// A quoted text from the cursor (at its opening '"') into the text buffer; a
// doubled '"' inside stands for one '"' (the writer doubles them).  Returns
// the complete flag.
int LinearParser::QuotedText(bool, std::size_t* length) {
    ++pos_;  // the opening quote
    std::size_t n = 0;
    int complete = 1;
    for (;;) {
        char c = RawAt(pos_);
        if (c == '\0') throw Stop{kLinEEnd};
        ++pos_;
        if (c == '"') {
            if (RawAt(pos_) != '"') break;
            ++pos_;
        }
        if (textSize_ > 0 && n < textSize_ - 1)
            textBuf_[n++] = c;
        else
            complete = 0;
    }
    if (textSize_ > 0) textBuf_[n] = '\0';
    if (length) *length = n;
    return complete;
}

// A modifier text, quoted or a bare run of letters and digits.
int LinearParser::ModifierText(const char** text, int* complete) {
    std::size_t n = 0;
    if (Peek() == '"') {
        *complete = QuotedText(false, &n);
    } else {
        *complete = 1;
        Peek();
        // Raw characters, so that a comment cannot interrupt the run.
        for (;;) {
            char r = RawAt(pos_);
            if (r != '\0' && r != '%' && !Significant(r)) {
                ++pos_;
                continue;
            }
            if (!IsLetter(r) && !IsDigit(r)) break;
            ++pos_;
            char c = Upper(r);
            if (textSize_ > 0 && n < textSize_ - 1)
                textBuf_[n++] = c;
            else
                *complete = 0;
        }
        if (textSize_ > 0) textBuf_[n] = '\0';
        // An empty text where one must stand is refused with a code of its
        // own instead of being stored as nothing.
        if (n == 0 && *complete) throw Stop{Peek() == '\0' ? kLinEEnd : kLinEEmptyText};
    }
    *text = textSize_ ? textBuf_ : "";
    return static_cast<int>(n);
}

void LinearParser::ReportText(int kind, int level, int index) {
    const char* t = nullptr;
    int complete = 1;
    ModifierText(&t, &complete);
    Text(kind, level, index, t, complete);
}

// An unknown modifier: its raw characters from start up to the next ',', ')',
// '}' or '/' outside quotes and round brackets join the record's text area.
void LinearParser::UnknownModifier(char* area, std::size_t start, std::size_t scanFrom) {
    std::size_t i = scanFrom;
    bool quoted = false;
    int depth = 0;
    for (;; ++i) {
        char c = RawAt(i);
        if (c == '\0') throw Stop{kLinEEnd};
        if (quoted) {
            if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        } else if (depth == 0 && (c == ',' || c == ')' || c == '}' || c == '/')) {
            break;
        }
    }
    std::size_t have = std::strlen(area);
    if (have > 0 && have < static_cast<std::size_t>(kLinearUnknownText)) area[have++] = ',';
    for (std::size_t k = start; k < i && have < static_cast<std::size_t>(kLinearUnknownText); ++k)
        area[have++] = text_[k];
    area[have] = '\0';
    pos_ = i;
}

// '<', an optional number, ',', an optional number, '>'.
void LinearParser::Range(std::int32_t* lo, std::int32_t* hi, bool signedValues, int code) {
    Expect('<', code);
    auto value = [&](std::int32_t* out) {
        char c = Peek();
        if (IsDigit(c) || (signedValues && (c == '+' || c == '-')))
            *out = static_cast<std::int32_t>(signedValues ? Signed(kMaxUnsigned, code) : Unsigned(kMaxUnsigned, code));
    };
    value(lo);
    Expect(',', code);
    value(hi);
    Expect('>', code);
}

// After a stereo key token: for ST its number.  Returns the code.
int LinearParser::StereoKey(int token) {
    int kind = token - 100;
    if (kind < 1 || kind > 8) throw Stop{kLinEAttr};
    if (kind == 1) return StereoKeyCode(Unsigned(kMaxUnsigned, kLinESyntax));
    return KindCode(kind);
}

// '(' numbers separated by ',' ')' into the list buffer; returns the count.
int LinearParser::AtomList(int* complete) {
    Expect('(', kLinESyntax);
    int count = 0;
    *complete = 1;
    std::size_t room = textSize_ / sizeof(std::uint16_t);
    if (room > static_cast<std::size_t>(kLinearVectorValues)) room = kLinearVectorValues;
    for (;;) {
        int v = Unsigned(kMaxUnsigned, kLinESyntax);
        if (static_cast<std::size_t>(count) < room)
            listBuf_[count++] = static_cast<std::uint16_t>(v);
        else
            *complete = 0;
        if (Peek() != ',') break;
        Get();
    }
    Expect(')', kLinESyntax);
    return count;
}

// ---- top level ------------------------------------------------------------------

// The notation kind, from the first '(', '{' or '.' outside quoted texts and
// comments; the cursor stays where it was.
int LinearParser::FindKind() {
    std::size_t i = pos_;
    auto skipQuoted = [&](std::size_t k) {
        ++k;
        while (k < end_ && text_[k] != '"') ++k;
        if (k >= end_) throw Stop{kLinEEnd};
        return k + 1;
    };
    auto skipComment = [&](std::size_t k) {
        if (RawAt(k + 1) != '%') throw Stop{kLinEComment};
        k += 2;
        while (k < end_ && !(RawAt(k) == '%' && RawAt(k + 1) == '%')) ++k;
        if (k >= end_) throw Stop{kLinEEnd};
        return k + 2;
    };
    auto nextSignificant = [&](std::size_t k) {
        while (k < end_) {
            if (text_[k] == '%') {
                k = skipComment(k);
                continue;
            }
            if (Significant(text_[k])) return text_[k];
            ++k;
        }
        return '\0';
    };
    while (i < end_) {
        char c = text_[i];
        if (c == '"') {
            i = skipQuoted(i);
            continue;
        }
        if (c == '%') {
            i = skipComment(i);
            continue;
        }
        if (c == ')' || c == '}') throw Stop{kLinESyntax};
        if (c == '.') return kLinKindPlain;
        if (c == '(' || c == '{') {
            int depth = 0;
            for (; i < end_; ++i) {
                char d = text_[i];
                if (d == '"') {
                    i = skipQuoted(i) - 1;
                } else if (d == '%') {
                    i = skipComment(i) - 1;
                } else if (d == '(' || d == '{') {
                    ++depth;
                } else if (d == ')' || d == '}') {
                    if (--depth == 0) break;
                }
            }
            if (i >= end_) throw Stop{kLinEEnd};
            char next = nextSignificant(i + 1);
            if (c == '(') return next == '(' ? kLinKindBlock : kLinKindPlain;
            if (next == '{') return kLinKindSubstance;
            return next == '.' ? kLinKindList : kLinKindBlock;
        }
        ++i;
    }
    throw Stop{kLinEEnd};
}

// V and the characters up to the next ',' (blanks and case kept).
void LinearParser::RootText() {
    ++pos_;  // the V
    std::size_t start = pos_;
    while (pos_ < end_ && text_[pos_] != ',') ++pos_;
    if (pos_ >= end_) throw Stop{kLinEEnd};
    int complete = 1;
    CopyToBuffer(text_ + start, pos_ - start, &complete);
    ++pos_;  // the ','
    Text(kLinTextRoot, kLinLevelRoot, 1, textSize_ ? textBuf_ : "", complete);
}

int LinearParser::Run() {
    try {
        kind_ = FindKind();
        LinearRootRec root;
        root.kind = kind_ <= kLinKindList ? 2 : 1;
        root.textOffset = &ReaderTextOffset;
        root.state = this;
        if (cb_ && cb_->root) Check(cb_->root(user_, &root, "fp"));
        if (Peek() == 'V') RootText();
        if (kind_ == kLinKindSubstance) {
            SubstanceBlock();
        } else {
            LinearSubstanceRec empty;
            if (cb_ && cb_->substance) Check(cb_->substance(user_, ++substances_, &empty, ""));
        }
        if (kind_ == kLinKindBlock || kind_ == kLinKindPlain) {
            newStructure_ = true;
            StructureList();
            Expect('.', kLinESyntax);
        } else {
            Expect('{', kLinESyntax);
            for (;;) {
                newStructure_ = true;
                StructureList();
                Expect('.', kLinESyntax);
                char c = Peek();
                if (c == '\0' || c == '@' || c == '\'') throw Stop{kLinEEnd};
                if (c == '}') {
                    Get();
                    break;
                }
            }
            Expect('.', kLinESyntax);
        }
        return 0;
    } catch (const Stop& stop) {
        return stop.code;
    }
}

// ---- substance block ----------------------------------------------------------------

void LinearParser::SubstanceBlock() {
    Expect('{', kLinESyntax);
    LinearSubstanceRec rec;
    Attributes at;
    int index = substances_ + 1;
    if (Peek() != '}') {
        for (;;) {
            Peek();
            std::size_t start = Save();
            int token = MatchKeyword(kSubstanceKeys);
            switch (token) {
            case kLinTextQrn: case kLinTextCrn: case kLinTextEnr: case kLinTextZrn:
            case kLinTextLifo: case kLinTextLn: case kLinTextName: case kLinTextComment:
                ReportText(token, kLinLevelSubstance, index);
                break;
            case 247:
                ModificationList(&rec.modBits, rec.unknown, kLinLevelSubstance, index, false);
                at.Add('m');
                if (rec.unknown[0]) at.Add('e');
                break;
            case 272:
                ModificationList(&rec.typeBits, rec.unknown, kLinLevelSubstance, index, true);
                at.Add('t');
                if (rec.unknown[0]) at.Add('e');
                break;
            case 252: {
                char c = Get();
                if (c == 'A') rec.percentType = 1;
                else if (c == 'W') rec.percentType = 2;
                else if (c == 'V') rec.percentType = 3;
                else if (c == 'X') rec.percentType = 255;
                else throw Stop{c == '\0' ? kLinEEnd : kLinESyntax};
                at.Add('c');
                break;
            }
            default:
                if (!IsUpper(Peek())) StopAtEndOrSyntax();
                KeepUnknownModifier(rec.unknown, start, at);
            }
            if (Peek() != ',') break;
            Get();
        }
    }
    Expect('}', kLinESyntax);
    substances_ = index;
    if (cb_ && cb_->substance) Check(cb_->substance(user_, index, &rec, at.Letters()));
    if (Peek() != '{') StopAtEndOrSyntax();
}

// MO or TY and a quoted, comma-separated list: known values set bits, other
// numbers join the unknown text, other items are modification strings.
void LinearParser::ModificationList(std::uint8_t* bits, char* unknown, int level, int index, bool typeList) {
    if (Peek() != '"') throw Stop{Peek() == '\0' ? kLinEEnd : kLinEModList};
    std::size_t n = 0;
    int complete = QuotedText(false, &n);
    if (!complete) throw Stop{kLinEModList};
    // The items are taken from a copy: a reported item reuses the text buffer.
    char list[kLinearWorkSize - kLinearTextStart + 1];
    if (n >= sizeof list) throw Stop{kLinEModList};
    if (n > 0) std::memcpy(list, textBuf_, n);
    list[n] = '\0';
    static const int modValues[] = {1, 2, 8, 14, 15};
    static const int typeValues[] = {5, 7, 8, 11, 19, 20, 22};
    const int* values = typeList ? typeValues : modValues;
    int valueCount = typeList ? 7 : 5;
    char* item = list;
    for (;;) {
        char* comma = std::strchr(item, ',');
        if (comma) *comma = '\0';
        if (*item == '\0') throw Stop{kLinEModList};
        bool numeric = true;
        for (const char* c = item; *c; ++c)
            if (!IsDigit(*c)) numeric = false;
        if (numeric) {
            long v = std::strtol(item, nullptr, 10);
            bool known = false;
            for (int k = 0; k < valueCount; ++k)
                if (v == values[k]) {
                    *bits = static_cast<std::uint8_t>(*bits | (1 << k));
                    known = true;
                }
            if (!typeList && v == 16) known = true;  // accepted, sets nothing
            if (!known) {
                std::size_t have = std::strlen(unknown);
                std::size_t len = std::strlen(item);
                if (have > 0 && have < static_cast<std::size_t>(kLinearUnknownText)) unknown[have++] = ',';
                for (std::size_t k = 0; k < len && have < static_cast<std::size_t>(kLinearUnknownText); ++k)
                    unknown[have++] = item[k];
                unknown[have] = '\0';
            }
        } else {
            int itemComplete = 1;
            CopyToBuffer(item, std::strlen(item), &itemComplete);
            Text(kLinTextModification, level, index, textSize_ ? textBuf_ : "", itemComplete);
        }
        if (!comma) break;
        item = comma + 1;
    }
}

// ---- structures ------------------------------------------------------------------------

void LinearParser::EmptyComponent(int index) {
    LinearComponentRec empty;
    if (cb_ && cb_->component) Check(cb_->component(user_, index, &empty, ""));
}

void LinearParser::StructureList() {
    componentOpen_ = false;
    for (;;) {
        char c = Peek();
        if (c == '(' || c == '{' || IsDigit(c)) {
            if (newStructure_) {
                int index = components_ + 1;
                if (c == '{' || (c == '(' && (kind_ == kLinKindBlock || kind_ == kLinKindPlain)))
                    StructureBlock(index);
                else
                    EmptyComponent(index);
                components_ = index;
                componentOpen_ = true;
                newStructure_ = false;
                LinearResidueRec none;
                if (cb_ && cb_->residue) Check(cb_->residue(user_, "", &none, ""));
            }
            Fragment();
        } else if (c == '/') {
            CoordinateBlock();
        } else if (IsUpper(c) || c == '~' || c == '"') {
            Residue();
        } else {
            return;
        }
        c = Peek();
        if (c == '/') continue;  // a coordinate block also separates items
        if (c != ',' && c != ';') return;
        Get();
    }
}

void LinearParser::StructureBlock(int index) {
    char open = Get();
    LinearComponentRec rec;
    Attributes at;
    if (Peek() != ')' && Peek() != '}') {
        for (;;) {
            Peek();
            std::size_t start = Save();
            char c = Peek();
            if (c == '#') {
                Get();
                Restriction(&rec, at, true);
            } else if (c == '/') {
                Get();
                Switch(rec, at, start);
            } else {
                int token = MatchKeyword(kStructureKeys);
                switch (token) {
                case kLinTextQrn: case kLinTextCrn: case kLinTextEnr: case kLinTextZrn: case kLinTextFormula:
                case kLinTextLifo: case kLinTextLn: case kLinTextComment: case kLinTextName:
                    ReportText(token, kLinLevelComponent, index);
                    break;
                case 202:
                    rec.angle = Real(kLinESyntax);
                    at.Add('g');
                    break;
                case 256:
                    rec.ratio = Real(kLinESyntax);
                    at.Add('o');
                    break;
                case 224:
                    rec.dot = 1;
                    at.Add('d');
                    break;
                case 239:
                    rec.hook = static_cast<std::uint16_t>(Unsigned(kMaxUnsigned, kLinESyntax));
                    at.Add('h');
                    if (Peek() == '-') {
                        Get();
                        rec.hook2 = static_cast<std::uint16_t>(Unsigned(kMaxUnsigned, kLinESyntax));
                        at.Add('H');
                    }
                    break;
                case 214: {  // PC "b", "x", "x-y" or "x-"
                    if (Peek() != '"') StopAtEndOrSyntax();
                    std::size_t n = 0;
                    QuotedText(false, &n);
                    char pc[kMaxRealChars + 1];
                    if (textSize_ == 0 || n > kMaxRealChars) throw Stop{kLinESyntax};
                    std::memcpy(pc, textBuf_, n);
                    pc[n] = '\0';
                    if (std::strcmp(pc, "b") == 0 || std::strcmp(pc, "B") == 0) {
                        rec.pcLow = rec.pcHigh = 9999.0;
                    } else {
                        char* endp = nullptr;
                        rec.pcLow = std::strtod(pc, &endp);
                        if (endp == pc) throw Stop{kLinESyntax};
                        if (*endp == '\0') {
                            rec.pcHigh = rec.pcLow;
                        } else if (*endp == '-' && endp[1] == '\0') {
                            rec.pcHigh = 10000.0;
                        } else if (*endp == '-') {
                            char* hiEnd = nullptr;
                            rec.pcHigh = std::strtod(endp + 1, &hiEnd);
                            if (hiEnd == endp + 1 || *hiEnd != '\0') throw Stop{kLinESyntax};
                        } else {
                            throw Stop{kLinESyntax};
                        }
                    }
                    at.Add('v');
                    break;
                }
                case 247:
                    ModificationList(&rec.modBits, rec.unknown, kLinLevelComponent, index, false);
                    at.Add('A');
                    if (rec.unknown[0]) at.Add('e');
                    break;
                case 272:
                    ModificationList(&rec.typeBits, rec.unknown, kLinLevelComponent, index, true);
                    at.Add('y');
                    if (rec.unknown[0]) at.Add('e');
                    break;
                case 101: case 102: case 103: case 104: case 105: case 106: case 107: case 108: {
                    int code = StereoKey(token);
                    if (Peek() == '(') {
                        int complete = 1;
                        int count = AtomList(&complete);
                        ReportList(code, kLinKeyComponent, index, 0, complete, count, listBuf_);
                    } else {
                        KeepUnknownModifier(rec.unknown, start, at);  // the key as written
                    }
                    break;
                }
                default:
                    if (!IsUpper(Peek())) StopAtEndOrSyntax();
                    KeepUnknownModifier(rec.unknown, start, at);
                }
            }
            if (Peek() != ',') break;
            Get();
        }
    }
    (void)open;
    CloseModifierBlock();
    if (cb_ && cb_->component) Check(cb_->component(user_, index, &rec, at.Letters()));
}

// '/' and one switch letter with its value.
void LinearParser::Switch(LinearComponentRec& rec, Attributes& at, std::size_t start) {
    char letter = Peek();
    auto digit = [&](int top) {
        char c = Peek();
        if (IsDigit(c) && c - '0' <= top) {
            Get();
            return c - '0';
        }
        return 0;  // another value takes 0; its character is read again
    };
    auto sign = [&]() {
        char c = Peek();
        if (c == '+') return Get(), 1;
        if (c == '-') return Get(), 0;
        return 0;
    };
    switch (letter) {
    case 'B': Get(); rec.switchB = static_cast<std::uint8_t>(sign()); at.Add('B'); return;
    case 'F': Get(); rec.switchF = static_cast<std::uint8_t>(sign()); at.Add('F'); return;
    case 'R': Get(); rec.switchR = static_cast<std::uint8_t>(sign()); at.Add('N'); return;
    case 'S': Get(); rec.switchS = static_cast<std::uint8_t>(digit(2)); at.Add('T'); return;
    case 'T': Get(); rec.switchT = static_cast<std::uint8_t>(digit(1)); at.Add('U'); return;
    case 'G': Get(); rec.switchG = static_cast<std::uint8_t>(digit(1)); at.Add('G'); return;
    case 'M': Get(); rec.switchM = static_cast<std::uint8_t>(digit(2)); at.Add('R'); return;
    case 'I': Get(); rec.switchI = static_cast<std::uint8_t>(digit(2)); at.Add('I'); return;
    case 'Y': Get(); rec.switchY = static_cast<std::uint8_t>(digit(2)); at.Add('S'); return;
    case 'A': {
        Get();
        static const std::uint8_t values[] = {0, 1, 2, 4, 8, 16};
        rec.modBits = values[digit(5)];
        at.Add('A');
        return;
    }
    default:
        if (letter == '\0') throw Stop{kLinEEnd};
        // An unknown switch goes to the unknown text with its '/'.
        UnknownModifier(rec.unknown, start, start + 1);
        at.Add('e');
    }
}

// '#', a restriction letter and a range.
void LinearParser::Restriction(void* record, Attributes& at, bool component) {
    char which = Get();
    int code = component ? kLinERestriction : kLinESyntax;
    if (which == '\0') throw Stop{kLinEEnd};
    std::int32_t lo = INT32_MIN, hi = INT32_MIN;
    bool signedValues = which == '-' || which == '=' || (!component && which == 'U');
    switch (which) {
    case 'A': case 'R': case '+': case '-': case '=': case 'U': break;
    case 'C':
        if (component) break;
        throw Stop{code};
    default:
        throw Stop{code};
    }
    Range(&lo, &hi, signedValues, kLinERestriction);
    if (lo != INT32_MIN && hi != INT32_MIN && lo > hi) throw Stop{kLinERestriction};
    if (which == '-' && ((lo != INT32_MIN && lo > 0) || (hi != INT32_MIN && hi > 0))) throw Stop{kLinERestriction};
    auto setU = [&](LinearRange& r) {
        if (lo != INT32_MIN) r.min = static_cast<std::uint16_t>(lo);
        if (hi != INT32_MIN) r.max = static_cast<std::uint16_t>(hi);
    };
    auto setS = [&](LinearSignedRange& r) {
        if (lo != INT32_MIN) r.min = static_cast<std::int16_t>(lo);
        if (hi != INT32_MIN) r.max = static_cast<std::int16_t>(hi);
    };
    if (component) {
        auto& rec = *static_cast<LinearComponentRec*>(record);
        switch (which) {
        case 'A': setU(rec.a), at.Add('a'); break;
        case 'C': setU(rec.c), at.Add('f'); break;
        case 'R': setU(rec.r), at.Add('i'); break;
        case '+': setU(rec.plus), at.Add('p'); break;
        case '-': setS(rec.minus), at.Add('n'); break;
        case '=': setS(rec.equal), at.Add('t'); break;
        case 'U': setU(rec.u), at.Add('r'); break;
        }
    } else {
        auto& rec = *static_cast<LinearFragmentRec*>(record);
        switch (which) {
        case 'A': setU(rec.a), at.Add('a'); break;
        case 'R': setU(rec.r), at.Add('i'); break;
        case '+': setU(rec.plus), at.Add('p'); break;
        case '-': setS(rec.minus), at.Add('n'); break;
        case '=': setS(rec.equal), at.Add('t'); break;
        case 'U': setS(rec.u), at.Add('r'); break;
        }
    }
}

// ---- fragments -------------------------------------------------------------------------

void LinearParser::Fragment() {
    int index = fragments_ + 1;
    fragments_ = index;
    if (Peek() == '(' || (Peek() == '{' && !newStructure_)) {
        FragmentBlock(index);
    } else {
        LinearFragmentRec empty;
        if (cb_ && cb_->fragment) Check(cb_->fragment(user_, index, &empty, ""));
    }
    Chain();
}

void LinearParser::FragmentBlock(int index) {
    Get();  // '('
    LinearFragmentRec rec;
    Attributes at;
    int keys[kLinearFragmentKeys];
    int keyCount = 0;
    if (Peek() != ')' && Peek() != '}') {
        for (;;) {
            Peek();
            std::size_t start = Save();
            char c = Peek();
            if (c == '#') {
                Get();
                Restriction(&rec, at, false);
            } else if (c == '$') {
                Get();
                if (Peek() == '(') {
                    // A coefficient text in round brackets.
                    ++pos_;
                    std::size_t from = pos_;
                    int depth = 1;
                    while (pos_ < end_ && depth > 0) {
                        if (text_[pos_] == '(') ++depth;
                        if (text_[pos_] == ')') --depth;
                        ++pos_;
                    }
                    if (depth > 0) throw Stop{kLinEEnd};
                    int complete = 1;
                    CopyToBuffer(text_ + from, pos_ - 1 - from, &complete);
                    Expect('$', kLinECoefficient);
                    Text(kLinTextCoefficient, kLinLevelFragment, index, textSize_ ? textBuf_ : "", complete);
                } else {
                    rec.coefLow = rec.coefHigh = Real(kLinECoefficient);
                    Expect('$', kLinECoefficient);
                    at.Add('c');
                }
            } else {
                int token = MatchKeyword(kFragmentKeys);
                switch (token) {
                case kLinTextQrn: case kLinTextCrn: case kLinTextEnr: case kLinTextZrn: case kLinTextFormula:
                case kLinTextLn: case kLinTextComment: case kLinTextName:
                    ReportText(token, kLinLevelFragment, index);
                    break;
                case 230:
                    rec.charge = static_cast<std::int16_t>(Signed(kMaxUnsigned, kLinESyntax));
                    at.Add('v');
                    break;
                case 231:
                    rec.radical = static_cast<std::uint16_t>(Unsigned(kMaxUnsigned, kLinESyntax));
                    at.Add('q');
                    break;
                case 101: case 102: case 103: case 104: case 105: case 106: case 107: case 108: {
                    int code = StereoKey(token);
                    if (Peek() == '(') {
                        int complete = 1;
                        int count = AtomList(&complete);
                        ReportList(code, kLinKeyFragment, index, 0, complete, count, listBuf_);
                    } else {
                        bool seen = false;
                        for (int k = 0; k < keyCount; ++k) seen = seen || keys[k] == code;
                        if (!seen) {
                            if (keyCount >= kLinearFragmentKeys) throw Stop{kLinEAttr};
                            keys[keyCount++] = code;
                        }
                    }
                    break;
                }
                default:
                    if (!IsUpper(Peek())) StopAtEndOrSyntax();
                    KeepUnknownModifier(rec.unknown, start, at);
                }
            }
            if (Peek() != ',') break;
            Get();
        }
    }
    CloseModifierBlock();
    if (cb_ && cb_->fragment) {
        Check(cb_->fragment(user_, index, &rec, at.Letters()));
        for (int k = 0; k < keyCount; ++k) {
            LinearFragmentRec keyRec;
            keyRec.stereoKey = static_cast<std::uint8_t>(keys[k]);
            Check(cb_->fragment(user_, index, &keyRec, "s"));
        }
    }
}

// ---- chains ------------------------------------------------------------------------------

void LinearParser::Chain() {
    int previous = Atom();
    for (;;) {
        char c = Peek();
        if (c == ',') {
            std::size_t at = Save();
            Get();
            if (IsDigit(Peek())) {
                previous = Atom();  // a new start, not bonded to the previous atom
                continue;
            }
            Restore(at);
            return;
        }
        if (c == '\0' || c == ';' || c == '.' || c == '/' || c == ')' || c == '}') return;
        if (IsUpper(c) || IsDigit(c) || c == ':') throw Stop{kLinEBondSymbol};
        if (c == '(' || c == '{' || c == '<' || c == '>' || c == '&' || c == '*' || c == '"' || c == '~')
            throw Stop{kLinESyntax};
        previous = Bond(previous);
    }
}

int LinearParser::Atom() {
    char c = Peek();
    if (c == '\0') throw Stop{kLinEEnd};
    if (!IsDigit(c)) throw Stop{kLinEAtom};
    int number = Unsigned(kMaxUnsigned, kLinEAtom);
    AtomRest(number);
    return number;
}

void LinearParser::AtomRest(int number) {
    LinearAtomRec rec;
    Attributes at;
    char c = Peek();
    if (IsUpper(c) || c == '~' || c == '"') {
        Identifier(rec.symbol);
        at.Add('b');
    }
    for (;;) {
        c = Peek();
        if (c == '&') {
            Get();
            if (IsDigit(Peek())) {
                int n = Unsigned(kMaxSmall, kLinEAtom);
                if (n > kMaxAttachment) throw Stop{kLinEAtom};
                rec.attachment |= n == 0 ? (1u << 31) : (1u << (n - 1));
            } else {
                rec.attachment |= 1u;
            }
            at.Add('a');
        } else if (c == '*') {
            Get();
            if (IsDigit(Peek())) {
                int n = Unsigned(kMaxSmall, kLinEAtom);
                if (n > kMaxAttachment) throw Stop{kLinEAtom};
                rec.freeSites = static_cast<std::uint8_t>(n);
            } else {
                rec.freeSites = 254;
            }
            at.Add('f');
        } else if (c == '<') {
            std::int32_t lo = INT32_MIN, hi = INT32_MIN;
            Range(&lo, &hi, false, kLinEAtom);
            if (lo != INT32_MIN && hi != INT32_MIN && lo > hi) throw Stop{kLinEAtom};
            if (lo != INT32_MIN) rec.bondMin = static_cast<std::uint16_t>(lo);
            if (hi != INT32_MIN) rec.bondMax = static_cast<std::uint16_t>(hi);
            at.Add('o');
        } else {
            break;
        }
    }
    if (Peek() == '(') AtomModifiers(rec, at, number);
    if (cb_ && cb_->atom) Check(cb_->atom(user_, number, &rec, at.Letters()));
}

void LinearParser::AtomModifiers(LinearAtomRec& rec, Attributes& at, int number) {
    Get();  // '('
    if (Peek() != ')') {
        for (;;) {
            Peek();
            std::size_t start = Save();
            char c = Peek();
            if (c == '+' || c == '-') {
                Get();
                int n = Unsigned(kMaxSmall, kLinENumber);
                rec.charge = static_cast<std::int8_t>(c == '-' ? -n : n);
                at.Add('c');
            } else if (!IsUpper(c)) {
                throw Stop{c == '\0' ? kLinEEnd : kLinESyntax};
            } else {
                int token = MatchKeyword(kAtomKeys);
                if (token == 0 && Peek() == 'S') throw Stop{kLinESyntax};  // S without T
                switch (token) {
                case 23: {
                    int n = Unsigned(kMaxSmall, kLinENumber);
                    if (n == 3) rec.display |= 2;
                    if (n == 4) rec.display |= 1;
                    at.Add('d');
                    break;
                }
                case 7: rec.topology = 2, at.Add('t'); break;
                case 59: rec.topology = 1, at.Add('t'); break;
                case 9:
                    if (Peek() != '"') StopAtEndOrSyntax();
                    if (IsLetter(RawAt(pos_ + 1))) {
                        std::size_t n = 0;
                        std::size_t close = pos_ + 1;
                        while (close < end_ && text_[close] != '"') ++close;
                        if (close >= end_) throw Stop{kLinEVector};
                        char name[kLinearIdentifier + 1] = {};
                        n = close - pos_ - 1;
                        if (n <= static_cast<std::size_t>(kLinearIdentifier)) std::memcpy(name, text_ + pos_ + 1, n);
                        for (std::size_t k = 0; k < n && k < sizeof name; ++k) name[k] = Upper(name[k]);
                        rec.polyhedron = static_cast<std::uint8_t>(PolyhedronCode(name));
                        pos_ = close + 1;
                        at.Add('s');
                    } else {
                        StereoVector(kLinKeyAtom, number);
                    }
                    break;
                case 29: {
                    char d = Peek();
                    if (d == '+') {
                        Get();
                        rec.polyhedron = 251;
                    } else if (d == '-') {
                        Get();
                        rec.polyhedron = 252;
                    } else if (IsDigit(d)) {
                        int n = Unsigned(kMaxSmall, kLinENumber);
                        rec.polyhedron = static_cast<std::uint8_t>(n == 0 ? 253 : n <= 36 ? n : 255);
                    } else {
                        rec.polyhedron = 254;
                    }
                    at.Add('s');
                    break;
                }
                case 36:
                    if (Peek() == '<') {
                        std::int32_t lo = INT32_MIN, hi = INT32_MIN;
                        Range(&lo, &hi, false, kLinENumber);
                        if (lo > kMaxSmall || hi > kMaxSmall) throw Stop{kLinENumber};
                        rec.hMin = lo == INT32_MIN ? 255 : static_cast<std::uint8_t>(lo);
                        rec.hMax = hi == INT32_MIN ? 255 : static_cast<std::uint8_t>(hi);
                    } else {
                        rec.hMin = rec.hMax = static_cast<std::uint8_t>(Unsigned(kMaxSmall, kLinENumber));
                    }
                    at.Add('h');
                    break;
                case 50: rec.pi = static_cast<std::uint16_t>(Unsigned(kMaxUnsigned, kLinENumber)), at.Add('p'); break;
                case 54: rec.radical = static_cast<std::uint8_t>(Unsigned(kMaxSmall, kLinENumber)), at.Add('r'); break;
                case 79: rec.valency = static_cast<std::uint8_t>(Unsigned(kMaxSmall, kLinENumber)), at.Add('v'); break;
                case 45: {
                    int n = Unsigned(kMaxUnsigned, kLinENumber);
                    rec.mass = static_cast<std::uint16_t>(n == 0 ? 65534 : n);
                    at.Add('m');
                    break;
                }
                case 15: rec.x = static_cast<std::int32_t>(Signed(kMaxCoordinate, kLinENumber)), at.Add('x'); break;
                case 16: rec.y = static_cast<std::int32_t>(Signed(kMaxCoordinate, kLinENumber)), at.Add('y'); break;
                case 17: rec.z = static_cast<std::int32_t>(Signed(kMaxCoordinate, kLinENumber)), at.Add('z'); break;
                case 101: rec.stereoKey = static_cast<std::uint8_t>(StereoKey(token)), at.Add('i'); break;
                default:
                    KeepUnknownModifier(rec.unknown, start, at);
                }
            }
            if (Peek() != ',') break;
            Get();
        }
    }
    Expect(')', kLinESyntax);
}

// D"n,n,...": a stereo vector held until the end atom of the next bond.
void LinearParser::StereoVector(int level, int atom) {
    ++pos_;  // the opening quote
    int values[2] = {0, 0};
    int count = 0;
    int complete = 1;
    std::uint16_t list[kLinearVectorValues];
    for (;;) {
        char c = RawAt(pos_);
        if (c == '\0') throw Stop{kLinEVector};
        if (!IsDigit(c)) throw Stop{kLinENumber};
        long v = 0;
        while (IsDigit(RawAt(pos_))) {
            v = v * 10 + (RawAt(pos_++) - '0');
            if (v > kMaxUnsigned) throw Stop{kLinENumber};
        }
        if (count < 2) values[count] = static_cast<int>(v);
        if (count < kLinearVectorValues)
            list[count] = static_cast<std::uint16_t>(v);
        else
            complete = 0;
        ++count;
        c = RawAt(pos_);
        if (c == ',') {
            ++pos_;
            continue;
        }
        if (c == '"') {
            ++pos_;
            break;
        }
        throw Stop{c == '\0' ? kLinEVector : kLinENumber};
    }
    if (vector_.held) {
        vector_.complete = 0;  // a second vector while the first waits
        return;
    }
    vector_.held = true;
    vector_.level = level;
    vector_.atom = atom;
    vector_.code = count >= 2 ? values[1] : 255;
    vector_.complete = complete;
    vector_.count = count < kLinearVectorValues ? count : kLinearVectorValues;
    std::memcpy(vector_.list, list, sizeof(std::uint16_t) * static_cast<std::size_t>(vector_.count));
}

void LinearParser::DeliverVector(int second) {
    if (!vector_.held) return;
    vector_.held = false;
    ReportList(vector_.code, vector_.level, vector_.atom, second, vector_.complete, vector_.count, vector_.list);
}

// One bond symbol: its code, 16 added for a following ':'.
int LinearParser::BondSymbol() {
    char c = Get();
    int code;
    switch (c) {
    case '-': code = 1; break;
    case '=': code = 2; break;
    case '#': code = 4; break;
    case '?': code = 7; break;
    default:
        if (c == '\0') throw Stop{kLinEEnd};
        if (IsUpper(c) || IsDigit(c) || c == ':') throw Stop{kLinEBondSymbol};
        code = 64;
        unknownBond_ = c;
    }
    if (Peek() == ':') {
        Get();
        code += 16;
    }
    return code;
}

bool LinearParser::BondSymbolNext() {
    char c = Peek();
    return c == '-' || c == '=' || c == '#' || c == '?' || (unknownBond_ && c == unknownBond_);
}

int LinearParser::Bond(int previous) {
    unknownBond_ = 0;
    int first = BondSymbol();
    int second = -1;
    if (BondSymbolNext()) {
        second = BondSymbol();
        if (vector_.held) throw Stop{kLinEHeldVector};
        if ((first | second) & 16) throw Stop{kLinEBond};
    }
    LinearBondRec rec;
    Attributes at;
    if (Peek() == '(') BondModifiers(rec, at, previous);
    char c = Peek();
    if (c == '\0') throw Stop{kLinEEnd};
    if (!IsDigit(c)) throw Stop{kLinEAttr};
    int next = Unsigned(kMaxUnsigned, kLinEAttr);
    if (next == previous) throw Stop{kLinEBond};
    auto typed = [&](LinearBondRec r, int code, Attributes& a) {
        int bits = code & 0x0F;
        if (code & 64) {
            r.unknownChar = static_cast<std::uint8_t>(unknownBond_);
            a.Add('u');
        } else {
            r.type = static_cast<std::uint8_t>(r.type | bits);
        }
        r.colon = (code & 16) ? 1 : 0;
        a.Add('t');
        return r;
    };
    if (second < 0) {
        DeliverVector(next);
        LinearBondRec one = typed(rec, first, at);
        if (cb_ && cb_->bond) Check(cb_->bond(user_, previous, next, &one, at.Letters()));
        AtomRest(next);
        return next;
    }
    AtomRest(next);
    int lo = previous < next ? previous : next;
    int hi = previous < next ? next : previous;
    LinearAtomRec empty;
    for (int j = lo + 1; j < hi; ++j)
        if (cb_ && cb_->atom) Check(cb_->atom(user_, j, &empty, ""));
    bool exchange = next < previous && (hi - lo) % 2 == 0;
    for (int k = 0; lo + k < hi; ++k) {
        int code = (k % 2 == 0) != exchange ? first : second;
        Attributes a = at;
        LinearBondRec r = typed(rec, code, a);
        if (cb_ && cb_->bond) Check(cb_->bond(user_, lo + k, lo + k + 1, &r, a.Letters()));
    }
    return next;
}

void LinearParser::BondModifiers(LinearBondRec& rec, Attributes& at, int first) {
    Get();  // '('
    int ligands = 0;
    if (Peek() != ')') {
        for (;;) {
            Peek();
            std::size_t start = Save();
            char c = Peek();
            if (c == '-' || c == '=' || c == '#' || c == '?') {
                Get();
                static const char symbols[] = "-=#?";
                static const std::uint8_t bits[] = {1, 2, 4, 7};
                rec.type = static_cast<std::uint8_t>(rec.type | bits[std::strchr(symbols, c) - symbols]);
                if (Peek() == ':') throw Stop{kLinEBond};
                at.Add('t');
            } else if (c == '+') {
                throw Stop{kLinESyntax};
            } else if (!IsUpper(c)) {
                throw Stop{c == '\0' ? kLinEEnd : kLinESyntax};
            } else {
                int token = MatchKeyword(kBondKeys);
                auto sign = [&](std::uint8_t plus, std::uint8_t minus, std::uint8_t none) {
                    char s = Peek();
                    if (s == '+') return Get(), plus;
                    if (s == '-') return Get(), minus;
                    return none;
                };
                switch (token) {
                case 1: case 4: case 76:
                    rec.position = token == 1 ? 1 : token == 4 ? 2 : 3;
                    rec.positionSign = sign(1, 2, 3);
                    at.Add('p');
                    break;
                case 7: rec.ringChain = 2, at.Add('o'); break;
                case 59: rec.ringChain = 1, at.Add('o'); break;
                case 60: rec.ringChain = 3, at.Add('o'); break;
                case 66: rec.steric = sign(253, 252, 254), at.Add('s'); break;
                case 101: rec.steric = static_cast<std::uint8_t>(StereoKey(token)), at.Add('s'); break;
                case 81: rec.wedge = 1, at.Add('d'); break;
                case 42: {
                    if (++ligands > 2) throw Stop{kLinELigand};
                    char d = Peek();
                    if (d == '\0') throw Stop{kLinEEnd};
                    if (d < '1' || d > '9') throw Stop{kLinELigand};
                    Get();
                    std::uint8_t s = sign(2, 1, 255);
                    if (ligands == 1) {
                        rec.ligand1 = static_cast<std::uint8_t>(d - '0'), rec.ligand1Sign = s, at.Add('1');
                    } else {
                        rec.ligand2 = static_cast<std::uint8_t>(d - '0'), rec.ligand2Sign = s, at.Add('2');
                    }
                    break;
                }
                case 9:
                    if (Peek() != '"') StopAtEndOrSyntax();
                    if (IsLetter(RawAt(pos_ + 1))) {
                        KeepUnknownModifier(rec.unknown, start, at);  // a polyhedron name on a bond
                    } else {
                        StereoVector(kLinKeyBond, first);
                    }
                    break;
                default:
                    KeepUnknownModifier(rec.unknown, start, at);
                }
            }
            if (Peek() != ',') break;
            Get();
        }
    }
    Expect(')', kLinESyntax);
}

// ---- coordinate blocks and residues -----------------------------------------------------------

void LinearParser::CoordinateBlock() {
    Get();  // '/'
    char form = Get();
    if (form == '\0') throw Stop{kLinEEnd};
    if (form != '/' && form != '+') throw Stop{kLinECoordinates};
    int dims = form == '/' ? 3 : 2;
    if (Peek() == '\0') throw Stop{kLinEEnd};
    if (!IsDigit(Peek())) throw Stop{kLinECoordinates};
    int n = Unsigned(kMaxUnsigned, kLinECoordinates);
    if (Get() == '\0') throw Stop{kLinEEnd};  // the separating character
    if (!componentOpen_) throw Stop{kLinESyntax};  // coordinates of no component
    LinearComponentRec flag;
    flag.coordinates = 1;
    if (cb_ && cb_->component) Check(cb_->component(user_, components_, &flag, "x"));
    auto hexValue = [&]() {
        int v = 0;
        for (int d = 0; d < 3;) {
            char c = RawAt(pos_);
            if (c == '\0') throw Stop{kLinEEnd};
            ++pos_;
            char u = Upper(c);
            if (IsDigit(u)) v = v * 16 + (u - '0'), ++d;
            else if (u >= 'A' && u <= 'F') v = v * 16 + (u - 'A' + 10), ++d;
        }
        return v;
    };
    for (int i = 1; i <= n; ++i) {
        LinearAtomRec rec;
        rec.x = hexValue();
        rec.y = hexValue();
        if (dims == 3) rec.z = hexValue();
        if (cb_ && cb_->atom) Check(cb_->atom(user_, i, &rec, dims == 3 ? "xyz" : "xy"));
    }
    flag.coordinates = 0;
    if (cb_ && cb_->component) Check(cb_->component(user_, components_, &flag, "x"));
}

void LinearParser::Residue() {
    char name[kLinearIdentifier + 1] = {};
    Identifier(name);
    Expect('=', kLinEResidue);
    LinearResidueRec rec;
    const char* letters = "";
    if (IsDigit(Peek())) {
        rec.frequency = static_cast<std::uint8_t>(Unsigned(kMaxSmall, kLinEResidue));
        if (Peek() == '\0') throw Stop{kLinEEnd};
        if (Peek() != '*') throw Stop{kLinEFrequency};
        Get();
        letters = "f";
    }
    Expect('(', kLinEResidue);
    if (cb_ && cb_->residue) Check(cb_->residue(user_, name, &rec, letters));
    if (Peek() == '*') {
        Get();  // an unspecified group
    } else {
        for (;;) {
            Chain();
            if (Peek() != ';') break;
            Get();
        }
    }
    Expect(')', kLinEResidue);
}

// ---- entries -------------------------------------------------------------------------

int ParseLinearCode(const char* text, long length, void* work, int workSize, const LinearReaderCallbacks* callbacks) {
    if (!text) return kLinEEnd;
    std::size_t end = length >= 0 ? strnlen(text, static_cast<std::size_t>(length)) : std::strlen(text);
    std::size_t first = 0;
    while (first < end && !Significant(text[first])) ++first;
    if (first >= end || text[first] == '.') return kLinEEnd;
    if (!work || workSize < kLinearMinWork) return kLinEWork;
    void* user = nullptr;
    std::memcpy(&user, work, sizeof user);
    char* textBuffer = nullptr;
    std::size_t textSize = 0;
    if (workSize > kLinearTextStart) {
        textBuffer = static_cast<char*>(work) + kLinearTextStart;
        textSize = static_cast<std::size_t>(workSize - kLinearTextStart);
    }
    LinearParser parser(text, end, user, textBuffer, textSize, callbacks);
    return parser.Run();
}

int ReaderTextOffset(const void* state) {
    const LinearParser* p = state ? LinearParser::Live(state) : nullptr;
    return p ? p->Offset() : -1;
}

}  // namespace tarvel
