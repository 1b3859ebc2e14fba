// Records of the linear notation reader into the connection table: pending
// texts, header, components, fragments, atoms and bonds.
#include "tarvel/ct/linear_to_ct.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tarvel/formats/bytes.h"
#include "tarvel/log/log.h"

namespace tarvel {

namespace {

// Message numbers passed to MessageText for the log lines below. The "Ignored" ones are logged for
// an attribute letter that a handler does not know.
constexpr int kMsgUnexpectedText = 7;
constexpr int kMsgCompError = 8;
constexpr int kMsgIgnoredComp = 9;
constexpr int kMsgFragError = 10;
constexpr int kMsgIgnoredFrag = 11;
constexpr int kMsgAtomError = 12;
constexpr int kMsgIgnoredAtom = 13;
constexpr int kMsgBondError = 14;
constexpr int kMsgIgnoredBond = 15;

// The value stored for a hydrogen count, pi electron count or valency of 0.
constexpr std::uint8_t kStoredZero = 128;

// The callbacks receive the LinearToCtState whose address ReadLinearIntoCt writes at the start of
// the parser's work buffer.
LinearToCtState& Of(void* user) { return *static_cast<LinearToCtState*>(user); }

// A letter of '\0' gives false. Without that check, strchr would match the terminator of any
// string.
bool Has(const char* attributes, char letter) { return attributes && letter && std::strchr(attributes, letter); }

// Appends item to a comma-separated list of room for limit characters unless
// it stands there already as a whole item.  false when it does not fit.
bool AppendItem(char* list, const char* item, std::size_t limit) {
    // An item counts as present only as a whole item: it must start the list or follow a comma,
    // and end the list or precede one. For "ST1,ST12", "ST1" is found at the start, followed by a
    // comma, so nothing is appended. "T1" never starts an item, so it is appended. The list buffer
    // needs room for limit + 1 characters.
    std::size_t n = std::strlen(list), m = std::strlen(item);
    for (const char* at = std::strstr(list, item); at; at = std::strstr(at + 1, item)) {
        bool starts = at == list || at[-1] == ',';
        bool ends = at[m] == '\0' || at[m] == ',';
        if (starts && ends) return true;
    }
    // The comma counts only when the list is not empty. With list "A", item "B+" and limit 3, need
    // = 1 + 1 + 2 = 4 > 3, so the function returns false and leaves the list unchanged.
    std::size_t need = n + (n ? 1 : 0) + m;
    if (need > limit) return false;
    // The comma overwrites the old terminator. The memcpy then copies m + 1 bytes, so the new end
    // is terminated too.
    if (n) list[n++] = ',';
    std::memcpy(list + n, item, m + 1);
    return true;
}

// Bit fields back into number lists.
struct BitNumber {
    int bit, number;
};
// Each pair maps a bit of a record field to the number written for it. The table order is the
// order of the output list. Bits not in a table are ignored.
const BitNumber kModificationBits[] = {{1, 1}, {2, 4}, {4, 8}, {8, 14}, {16, 15}};
const BitNumber kTypeBits[] = {{2, 7}, {4, 8}, {8, 11}, {16, 19}, {32, 20}, {64, 22}};

template <std::size_t N>
bool BitList(int bits, const BitNumber (&table)[N], char* out, int* first) {
    out[0] = '\0';
    if (first) *first = 0;
    std::size_t n = 0;
    for (const BitNumber& b : table) {
        if (!(bits & b.bit)) continue;
        char item[16];
        int len = std::snprintf(item, sizeof item, "%s%d", n ? "," : "", b.number);
        // On overflow, the items already written stay in out, still terminated, and the caller
        // gets false.
        if (n + static_cast<std::size_t>(len) > static_cast<std::size_t>(kLinearCtListLimit)) return false;
        std::memcpy(out + n, item, static_cast<std::size_t>(len) + 1);
        n += static_cast<std::size_t>(len);
        if (first && *first == 0) *first = b.number;
    }
    return true;
}

// The views a record callback fills, each with its own text buffers.
struct HeaderView {
    CtGlobal g;
    char comm[kLinearCtTextLimit + 1], lifo[kLinearCtTextLimit + 1];
    char type[kLinearCtListLimit + 1], modt[kLinearCtTextLimit + 1];
    bool comm_ = false, lifo_ = false, type_ = false, modt_ = false;
    // The view starts with every header field holding the unset value from ct_InitGlobal and with
    // no texts bound.
    HeaderView() { ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr); }
    // Only the texts that were given are handed to the table.
    void Bind() {
        g.COMM = comm_ ? comm : nullptr;
        g.LIFO = lifo_ ? lifo : nullptr;
        g.TYPE = type_ ? type : nullptr;
        g.MODT = modt_ ? modt : nullptr;
    }
};
struct CompView {
    CtComp c;
    // The PC text is written only by OnComponent's 'v' case, from %G numbers, so it has its own
    // smaller buffer.
    char cf[kLinearCtTextLimit + 1], pc[64], desc[kLinearCtTextLimit + 1];
    bool cf_ = false, pc_ = false, desc_ = false;
    CompView() { ct_InitComp(c, nullptr, nullptr, nullptr); }
    void Bind() {
        c.CF = cf_ ? cf : nullptr;
        c.PC = pc_ ? pc : nullptr;
        c.DESC = desc_ ? desc : nullptr;
    }
};
struct FragView {
    CtFrag f;
    // The coefficient has two more characters of room for the parentheses that StoreOne puts
    // around a non-numeric text of up to kLinearCtTextLimit characters.
    char coefficient[kLinearCtTextLimit + 3], formula[kLinearCtTextLimit + 1], desc[kLinearCtTextLimit + 1];
    bool coefficient_ = false, formula_ = false, desc_ = false;
    FragView() { ct_InitFrag(f, nullptr, nullptr, nullptr); }
    void Bind() {
        f.coefficient = coefficient_ ? coefficient : nullptr;
        f.formula = formula_ ? formula : nullptr;
        f.DESC = desc_ ? desc : nullptr;
    }
};
struct AtomView {
    CtAtom a;
    char desc[kLinearCtTextLimit + 1];
    bool desc_ = false;
    AtomView() { ct_InitAtom(a, nullptr); }
    void Bind() { a.desc = desc_ ? desc : nullptr; }
};
struct BondView {
    CtBond b;
    char desc[kLinearCtTextLimit + 1];
    bool desc_ = false;
    BondView() { ct_InitBond(b, nullptr); }
    void Bind() { b.desc = desc_ ? desc : nullptr; }
};

// StoreOne tries the views in a fixed order and skips null ones. Each record callback binds only
// the views its record may fill; OnComponent binds both a header and a component view.
struct Views {
    HeaderView* header = nullptr;
    CompView* comp = nullptr;
    FragView* frag = nullptr;
    AtomView* atom = nullptr;
    BondView* bond = nullptr;
};

// snprintf truncates to size - 1 characters and always terminates.
void Copy(char* out, std::size_t size, const char* text) { std::snprintf(out, size, "%s", text); }

// An empty text passes, since it holds no character outside allowed.
bool OnlyOf(const char* text, const char* allowed) { return text[std::strspn(text, allowed)] == '\0'; }

// The descriptor already stored for an atom or bond, into out.
void StoredAtomDesc(const LinearToCtState& s, int frag, int atom, char* out) {
    out[0] = '\0';
    CtAtom a;
    ct_InitAtom(a, out);
    if (s.ct->ct_GetAtom(frag, atom, &a, kLinearCtTextLimit) != 0) out[0] = '\0';
}
void StoredBondDesc(const LinearToCtState& s, int frag, int x, int y, char* out) {
    out[0] = '\0';
    CtBond b;
    ct_InitBond(b, out);
    if (s.ct->ct_GetBond(frag, x, y, &b, kLinearCtTextLimit) != 0) out[0] = '\0';
}

// Stores one pending text into the first view that takes its kind.
int StoreOne(LinearToCtState& s, const LinearToCtState::Pending& p, Views& v) {
    const char* t = p.text;
    switch (p.kind) {
    case kLinTextComment:
        if (v.header) return Copy(v.header->comm, sizeof v.header->comm, t), v.header->comm_ = true, 0;
        break;
    case kLinTextLifo:
        if (v.header) {
            // Once s.lifoTaken is set, later LIFO texts are dropped without a log line. The shown
            // code never clears that flag.
            if (!s.lifoTaken) {
                Copy(v.header->lifo, sizeof v.header->lifo, t);
                v.header->lifo_ = true;
                s.lifoTaken = true;
            }
            return 0;
        }
        break;
    case kLinTextFormula:
        // A formula fills a component's CF when a component view is bound, and otherwise a
        // fragment's formula.
        if (v.comp) return Copy(v.comp->cf, sizeof v.comp->cf, t), v.comp->cf_ = true, 0;
        if (v.frag) return Copy(v.frag->formula, sizeof v.frag->formula, t), v.frag->formula_ = true, 0;
        break;
    case kLinTextModification:
        if (v.comp) return Copy(v.comp->desc, sizeof v.comp->desc, t), v.comp->desc_ = true, 0;
        if (v.header) return Copy(v.header->modt, sizeof v.header->modt, t), v.header->modt_ = true, 0;
        if (v.atom) {
            // The first modification for this atom loads its stored descriptor. Items then join
            // the stored list instead of replacing it. OnAtom sets s.firstAtom before storing
            // pending texts, so this reads the atom being recorded.
            if (!v.atom->desc_) StoredAtomDesc(s, s.frag, s.firstAtom, v.atom->desc);
            v.atom->desc_ = true;
            return AppendItem(v.atom->desc, t, kLinearCtTextLimit) ? 0 : kCtENoMemory;
        }
        if (v.bond) {
            if (!v.bond->desc_) StoredBondDesc(s, s.frag, s.firstAtom, s.secondAtom, v.bond->desc);
            v.bond->desc_ = true;
            return AppendItem(v.bond->desc, t, kLinearCtTextLimit) ? 0 : kCtENoMemory;
        }
        break;
    case kLinTextCoefficient:
        if (v.frag) {
            // "2.5" is kept as it is, while "n" becomes "(n)".
            if (OnlyOf(t, ".0123456789"))
                Copy(v.frag->coefficient, sizeof v.frag->coefficient, t);
            else
                std::snprintf(v.frag->coefficient, sizeof v.frag->coefficient, "(%s)", t);
            v.frag->coefficient_ = true;
            return 0;
        }
        break;
    case kLinTextQrn:
    case kLinTextZrn:
    case kLinTextCrn:
        if (v.header) {
            char digits[21];
            std::size_t n = 0;
            // Hyphens are dropped from the first 20 characters: "123-45-6" becomes "123456" and
            // regNo 123456. An empty or non-numeric text gives 0 from strtol.
            for (std::size_t i = 0; i < 20 && t[i]; ++i)
                if (t[i] != '-') digits[n++] = t[i];
            digits[n] = '\0';
            v.header->g.regNo = static_cast<std::int32_t>(std::strtol(digits, nullptr, 10));
            // The kind is recorded as code 1, 2 or 3.
            v.header->g.code = static_cast<std::uint8_t>(p.kind == kLinTextQrn ? 1 : p.kind == kLinTextZrn ? 2 : 3);
            return 0;
        }
        break;
    // Atom and bond descriptors are replaced. Component items accumulate in s.compDesc, together
    // with the 'e' items of OnComponent, and the whole list is copied into the view.
    case kLinTextDescriptor:
        if (v.atom) return Copy(v.atom->desc, sizeof v.atom->desc, t), v.atom->desc_ = true, 0;
        if (v.bond) return Copy(v.bond->desc, sizeof v.bond->desc, t), v.bond->desc_ = true, 0;
        if (v.comp) {
            if (!AppendItem(s.compDesc, t, kLinearCtTextLimit)) return kLinCtEText;
            Copy(v.comp->desc, sizeof v.comp->desc, s.compDesc);
            v.comp->desc_ = true;
            return 0;
        }
        break;
    default:
        break;
    }
    LogPrintf(MessageText(kMsgUnexpectedText), t);
    return 0;
}

// The pending texts, newest first, into the views; then the list is empty.
int StorePending(LinearToCtState& s, Views& v) {
    int result = 0;
    // The loop runs from the last queued text to the first. After the first nonzero result, the
    // remaining texts are skipped but still freed.
    for (int i = s.pendingCount - 1; i >= 0; --i) {
        if (s.pending[i].text && result == 0) result = StoreOne(s, s.pending[i], v);
    }
    // The list is emptied even on error. Texts are never carried over to the next record.
    LinearToCtFreePending(s);
    return result;
}

// A text waits in the pending list until the next record callback. It is rejected when null,
// incomplete, longer than kLinearCtTextLimit, or when the list is full. Because of that limit, no
// view buffer truncates it.
int OnText(void* user, int kind, int level, int, int, int complete, const char* text) {
    LinearToCtState& s = Of(user);
    if (!text || !complete || std::strlen(text) > static_cast<std::size_t>(kLinearCtTextLimit) ||
        s.pendingCount >= kLinearPendingTexts)
        return kLinCtEText;
    // The copy is owned by the pending list and released with MemFree in LinearToCtFreePending.
    char* copy = StrNDup(text, std::strlen(text));
    if (!copy) return kCtENoMemory;
    s.pending[s.pendingCount++] = {copy, kind, level};
    return 0;
}

// The key becomes a descriptor text, queued like any other. At component and fragment levels, code
// 3 with list {1,2} gives ST3(1,2). Above kLinKeyFragment the same key gives D"1,2", and with an
// empty list it gives D"ST3".
int OnStereoKey(void* user, int code, int level, int, int, int complete, int count, const std::uint16_t* list) {
    if (!complete || level < kLinKeyComponent || level > kLinKeyBond || count < 0 || (count > 0 && !list))
        return kLinCtEStereoKey;
    char text[kLinearCtListLimit + 1];
    std::size_t n = 0;
    bool ok = true;
    auto add = [&](const char* piece) {
        std::size_t m = std::strlen(piece);
        if (n + m > static_cast<std::size_t>(kLinearCtListLimit)) return ok = false;
        std::memcpy(text + n, piece, m + 1);
        n += m;
        return true;
    };
    text[0] = '\0';
    auto items = [&]() {
        for (int i = 0; i < count && ok; ++i) {
            char item[16];
            std::snprintf(item, sizeof item, "%s%d", i ? "," : "", list[i]);
            add(item);
        }
    };
    char head[16];
    if (level <= kLinKeyFragment) {
        std::snprintf(head, sizeof head, "ST%d", code);
        add(head);
        if (count > 0) {
            add("(");
            items();
            add(")");
        }
    } else if (count > 0) {
        add("D\"");
        items();
        add("\"");
    } else {
        std::snprintf(head, sizeof head, "D\"ST%d\"", code);
        add(head);
    }
    if (!ok) return kLinCtEStereoKey;
    return OnText(user, kLinTextDescriptor, 0, 0, 0, 1, text);
}

// Pending texts go only to the header view. For 'm', only the number of the first set modification
// bit is kept, as STAT, and the list itself is discarded. With no mapped bit set, STAT keeps the
// view's initial value.
int OnSubstance(void* user, int, const LinearSubstanceRec* rec, const char* attributes) {
    LinearToCtState& s = Of(user);
    auto header = std::make_unique<HeaderView>();
    Views v;
    v.header = header.get();
    int r = StorePending(s, v);
    if (r) return r;
    if (Has(attributes, 'c')) header->g.percentType = rec->percentType;
    if (Has(attributes, 'm')) {
        char list[kLinearCtListLimit + 1];
        int first = 0;
        if (!BitList(rec->modBits, kModificationBits, list, &first)) return kCtEHeader;
        if (first) header->g.STAT = first;
    }
    if (Has(attributes, 't')) {
        if (!BitList(rec->typeBits, kTypeBits, header->type, nullptr)) return kCtEHeader;
        header->type_ = true;
    }
    header->Bind();
    return s.ct->ct_SetGlobal(&header->g);
}

// Pending texts may fill either the header or the component view. The header is stored before the
// index is checked, so an index below 1 still updates the header. Component slots are zero-based,
// so index 1 is slot 0. s.comp moves only when the set succeeds.
int OnComponent(void* user, int index, const LinearComponentRec* rec, const char* attributes) {
    LinearToCtState& s = Of(user);
    auto header = std::make_unique<HeaderView>();
    auto comp = std::make_unique<CompView>();
    Views v;
    v.header = header.get();
    v.comp = comp.get();
    int r = StorePending(s, v);
    if (r) return r;
    for (const char* a = attributes; a && *a; ++a) {
        switch (*a) {
        case 'A': {
            char list[kLinearCtListLimit + 1];
            int first = 0;
            if (!BitList(rec->modBits, kModificationBits, list, &first)) return kCtEHeader;
            if (first) header->g.STAT = first;
            break;
        }
        case 'y':
            if (!BitList(rec->typeBits, kTypeBits, header->type, nullptr)) return kCtEHeader;
            header->type_ = true;
            break;
        case 'v':
            // A low bound of 9999.0 is written as "b". Equal bounds give one number, and other
            // bounds give a range, so 1.5 and 2 give "1.5-2".
            if (rec->pcLow == 9999.0)
                Copy(comp->pc, sizeof comp->pc, "b");
            else if (rec->pcLow == rec->pcHigh)
                std::snprintf(comp->pc, sizeof comp->pc, "%G", rec->pcLow);
            else
                std::snprintf(comp->pc, sizeof comp->pc, "%G-%G", rec->pcLow, rec->pcHigh);
            comp->pc_ = true;
            break;
        case 'd': comp->c.dopant = 1; break;
        // This flag changes how every later OnAtom picks its fragment.
        case 'x': s.coordinates = rec->coordinates != 0; break;
        case 'e':
            // The text is accepted only if it is made of the characters S, T, comma and digits, as
            // in "ST1,ST2". Any other text is logged and sets s.error.
            if (OnlyOf(rec->unknown, "ST,0123456789")) {
                if (!AppendItem(s.compDesc, rec->unknown, kLinearCtTextLimit)) return kLinCtEText;
                Copy(comp->desc, sizeof comp->desc, s.compDesc);
                comp->desc_ = true;
            } else {
                LogPrintf(MessageText(kMsgCompError), rec->unknown);
                s.error = true;
            }
            break;
        // These letters are accepted and have no effect.
        case 'g':
        case 'o':
            break;
        default:
            LogPrintf(MessageText(kMsgIgnoredComp), *a, index);
            s.error = true;
        }
    }
    header->Bind();
    comp->Bind();
    r = s.ct->ct_SetGlobal(&header->g);
    if (r) return r;
    if (index < 1) return kCtEComp;
    r = s.ct->ct_SetComp(index - 1, &comp->c);
    if (r == 0) s.comp = index - 1;
    return r;
}

// Every fragment is tied to s.comp, the last component stored without error.
int OnFragment(void* user, int index, const LinearFragmentRec* rec, const char* attributes) {
    LinearToCtState& s = Of(user);
    auto frag = std::make_unique<FragView>();
    Views v;
    v.frag = frag.get();
    int r = StorePending(s, v);
    if (r) return r;
    if (index < 1) return kCtEFrag;
    frag->f.comp = s.comp;
    for (const char* a = attributes; a && *a; ++a) {
        switch (*a) {
        case 'c':
            // A low bound of 10000.0 is written as "(x)". Equal bounds give "2", while 1 and 2
            // give "(1-2)".
            if (rec->coefLow == 10000.0)
                Copy(frag->coefficient, sizeof frag->coefficient, "(x)");
            else if (rec->coefLow == rec->coefHigh)
                std::snprintf(frag->coefficient, sizeof frag->coefficient, "%G", rec->coefLow);
            else
                std::snprintf(frag->coefficient, sizeof frag->coefficient, "(%G-%G)", rec->coefLow, rec->coefHigh);
            frag->coefficient_ = true;
            break;
        case 'v': frag->f.FC = static_cast<std::int8_t>(rec->charge); break;
        case 'q': frag->f.FR = static_cast<std::uint8_t>(rec->radical); break;
        // The stored descriptor is read with room for kLinearCtListLimit characters, and "ST<key>"
        // is appended unless it is already there. For example, stored "ST1" with key 2 gives
        // "ST1,ST2".
        case 's': {
            // Appended to the descriptor already stored for this fragment.
            char stored[kLinearCtListLimit + 1] = {};
            CtFrag old;
            ct_InitFrag(old, nullptr, nullptr, stored);
            if (s.ct->ct_GetFrag(index - 1, &old, kLinearCtListLimit) != 0) stored[0] = '\0';
            char item[16];
            std::snprintf(item, sizeof item, "ST%d", rec->stereoKey);
            if (!AppendItem(stored, item, kLinearCtListLimit)) return kCtEFrag;
            Copy(frag->desc, sizeof frag->desc, stored);
            frag->desc_ = true;
            break;
        }
        case 'e':
            LogPrintf(MessageText(kMsgFragError), rec->unknown);
            s.error = true;
            break;
        default:
            LogPrintf(MessageText(kMsgIgnoredFrag), *a, index);
            s.error = true;
        }
    }
    frag->Bind();
    r = s.ct->ct_SetFrag(index - 1, &frag->f);
    if (r == 0) s.frag = index - 1;
    return r;
}

int OnAtom(void* user, int number, const LinearAtomRec* rec, const char* attributes) {
    LinearToCtState& s = Of(user);
    // This is set before the pending texts are stored, so modification texts append to this atom's
    // stored descriptor.
    s.firstAtom = number;
    auto atom = std::make_unique<AtomView>();
    Views v;
    v.atom = atom.get();
    int r = StorePending(s, v);
    if (r) return r;
    CtAtom& a = atom->a;
    for (const char* at = attributes; at && *at; ++at) {
        switch (*at) {
        case 'b': {
            // XX, in any case, returns 0 before anything is set. The pending texts already taken
            // into the view are discarded with it.
            if ((rec->symbol[0] == 'X' || rec->symbol[0] == 'x') && (rec->symbol[1] == 'X' || rec->symbol[1] == 'x') &&
                rec->symbol[2] == '\0')
                return 0;  // a placeholder atom is not stored
            std::memset(a.SYM, 0, sizeof a.SYM);
            // At most three characters are kept. Capitals after the first are lowered, so "CL"
            // becomes "Cl". The zeroed SYM keeps the result terminated.
            for (int k = 0; k < 3 && rec->symbol[k]; ++k) {
                char c = rec->symbol[k];
                a.SYM[k] = k > 0 && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            }
            break;
        }
        case 'c': a.CHG = rec->charge; break;
        case 'm': a.MASS = rec->mass; break;
        case 'r': a.RA = rec->radical; break;
        case 's': a.ST = static_cast<std::int8_t>(rec->polyhedron); break;
        case 'x': a.X = rec->x; break;
        case 'y': a.Y = rec->y; break;
        case 'z': a.Z = rec->z; break;
        // A count of 0 is stored as kStoredZero, so hMin 0 gives 128 and hMin 2 gives 2.
        case 'h': a.HC = rec->hMin ? rec->hMin : kStoredZero; break;
        // Counts above 254 are clamped to 254, for example 300 becomes 254. This keeps the value
        // off 255, which ct_InitAtom uses as unset.
        case 'p': a.PI = rec->pi ? static_cast<std::uint8_t>(rec->pi > 254 ? 254 : rec->pi) : kStoredZero; break;
        case 'v': a.VA = rec->valency ? rec->valency : kStoredZero; break;
        case 'd': break;
        case 'e':
            LogPrintf(MessageText(kMsgAtomError), rec->unknown);
            s.error = true;
            break;
        default:
            LogPrintf(MessageText(kMsgIgnoredAtom), *at, number);
            s.error = true;
        }
    }
    int frag = s.frag;
    // Coordinate records only update atoms already stored. The search covers fragments 0 to s.frag
    // that belong to s.comp and takes the first one holding this atom number. If none does, the
    // result is kCtEFrag.
    if (s.coordinates) {
        // A coordinate item goes to the fragment of this component that holds
        // an atom with this number.
        frag = -1;
        for (int f = 0; f <= s.frag && frag < 0; ++f) {
            CtFrag fv;
            ct_InitFrag(fv, nullptr, nullptr, nullptr);
            if (s.ct->ct_GetFrag(f, &fv, 0) != 0 || fv.comp != s.comp) continue;
            CtAtom probe;
            ct_InitAtom(probe, nullptr);
            // A null descriptor buffer with size 0 makes ct_GetAtom copy no text. The probe
            // therefore only tests whether the atom is present.
            if (s.ct->ct_GetAtom(f, number, &probe, 0) == 0) frag = f;
        }
        if (frag < 0) return kCtEFrag;
    }
    atom->Bind();
    return s.ct->ct_SetAtom(frag, number, &a);
}

int OnBond(void* user, int first, int second, const LinearBondRec* rec, const char* attributes) {
    LinearToCtState& s = Of(user);
    // Both numbers are set before the pending texts are stored, so a modification appends to this
    // bond's stored descriptor.
    s.firstAtom = first;
    s.secondAtom = second;
    auto bond = std::make_unique<BondView>();
    Views v;
    v.bond = bond.get();
    int r = StorePending(s, v);
    if (r) return r;
    CtBond& b = bond->b;
    for (const char* at = attributes; at && *at; ++at) {
        switch (*at) {
        case 't':
            // The lowest of the bits 1, 2 and 4 decides, so type 6 gives TYPE 2. With none of
            // these bits set, TYPE keeps the view's unset 255.
            if (rec->type & 1) b.TYPE = 1;
            else if (rec->type & 2) b.TYPE = 2;
            else if (rec->type & 4) b.TYPE = 3;
            break;
        case 's': b.PRTY = rec->steric; break;
        case '1':
        case '2': {
            // s.ligand is set even when the sign is neither 1 nor 2 and the digit is only logged.
            s.ligand = true;
            std::uint8_t digit = *at == '1' ? rec->ligand1 : rec->ligand2;
            std::uint8_t sign = *at == '1' ? rec->ligand1Sign : rec->ligand2Sign;
            if (sign == 1) b.LGm = digit;
            else if (sign == 2) b.LGp = digit;
            else LogPrintf(MessageText(kMsgIgnoredBond), *at, first, second);
            break;
        }
        case 'p': {
            // Position 2 with sign 1 gives "B+". Any sign other than 1 or 2 gives the bare letter.
            const char letter = rec->position == 1 ? 'A' : rec->position == 2 ? 'B' : 'U';
            char item[3] = {letter, rec->positionSign == 1 ? '+' : rec->positionSign == 2 ? '-' : '\0', '\0'};
            if (!bond->desc_) StoredBondDesc(s, s.frag, first, second, bond->desc);
            bond->desc_ = true;
            if (!AppendItem(bond->desc, item, kLinearCtTextLimit)) return kCtENoMemory;
            break;
        }
        case 'e':
            LogPrintf(MessageText(kMsgBondError), rec->unknown);
            s.error = true;
            break;
        // Unlike the other record handlers, an unknown bond letter is logged without setting
        // s.error.
        default:
            LogPrintf(MessageText(kMsgIgnoredBond), *at, first, second);
        }
    }
    bond->Bind();
    // The bond goes to s.frag, the fragment of the last OnFragment call that succeeded.
    return s.ct->ct_SetBond(s.frag, first, second, &b);
}

// Root and residue records are accepted and ignored.
int NoOpRoot(void*, const LinearRootRec*, const char*) { return 0; }
int NoOpResidue(void*, const char*, const LinearResidueRec*, const char*) { return 0; }

}  // namespace

// The entries are positional, so their order must follow the member order of
// LinearReaderCallbacks.
const LinearReaderCallbacks kLinearToCtCallbacks = {NoOpRoot,   OnSubstance, OnComponent, NoOpResidue, OnFragment,
                                                    OnAtom,     OnBond,      OnText,      OnStereoKey};

void LinearToCtFreePending(LinearToCtState& state) {
    // Each text is freed and its entry zeroed. The bound on kLinearPendingTexts keeps a bad count
    // from reading past the array.
    for (int i = 0; i < state.pendingCount && i < kLinearPendingTexts; ++i) {
        MemFree(state.pending[i].text);
        state.pending[i] = {};
    }
    state.pendingCount = 0;
}

int ReadLinearIntoCt(const char* text, CT& ct, LinearToCtState* out) {
    auto own = std::make_unique<LinearToCtState>();
    // When out is given, the caller's state holds the flags after the call, such as error,
    // coordinates and ligand. Otherwise a temporary state is used and discarded.
    LinearToCtState& state = out ? *out : *own;
    state.ct = &ct;
    alignas(void*) unsigned char work[kLinearWorkSize];
    void* user = &state;
    // The state's address goes into the first bytes of the parser's work buffer.
    std::memcpy(work, &user, sizeof user);
    int r = ParseLinearCode(text, -1, work, kLinearWorkSize, &kLinearToCtCallbacks);
    // Texts left pending after the last record, or after an error, are freed here.
    LinearToCtFreePending(state);
    return r;
}

}  // namespace tarvel
