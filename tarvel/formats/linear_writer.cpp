// Writer of the linear structure notation: header, components, fragments,
// atoms and bonds with their modifiers, stereo texts and coordinate blocks.
#include "tarvel/formats/linear_writer.h"
#include "tarvel/formats/bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/elements.h"
#include "tarvel/ct/ct.h"
#include "tarvel/log/log.h"
#include "tarvel/stereo/descriptors.h"

namespace tarvel {

namespace {

// The message number Fail looks up; its text is printed with the failing stage as its one
// argument.
constexpr int kMsgMakeStruct = 20;
// After each axis is shifted to start at 0, coordinates are scaled so that the largest one becomes
// 3500, which is DAC in hex and so fits the three hex digits that each coordinate gets in the
// block.
constexpr int kCoordinateScale = 3500;
// The most neighbours asked of ct_GetLigands; it also sizes the neighbour and slot arrays in
// AtomModifiers.
constexpr int kLigandLimit = 64;
// Stereo codes of the atom record.
constexpr int kStTetrahedral = 2;
// A double bond whose two atoms both carry this code is written with S, and ligand numbers at an
// end with this code are left out unless the fragment has a Z.
constexpr int kStDoubleBond = 15;
constexpr std::uint8_t kStoredZero = 128;

// Stages reported with the output-room failure.
enum Stage { kStageCompDesc = 1, kStageHeader, kStageHeaderBlock, kStageComponent, kStageCoordinates, kStageClosing };

// The standard valence of an element symbol where the valence check weighs
// the element's valence (H and groups 14 to 17); -1 for any other symbol.
int StandardValenceOf(const char* symbol) {
    // Symbols whose element has no positive highest valence give -1, and AtomModifiers never
    // counts such an atom as usual, so it always writes its V.
    const int z = common::elements::NumberOfSymbol(symbol);
    return common::elements::HighestValence(z) > 0 ? common::elements::StandardValence(z) : -1;
}

// Descriptor codes flagged as list descriptors; StereoText drops an item with such a code when its
// atom or bond holds more than one item.
bool ListFlagOfCode(int code) {
    return code == 33 || code == 34 || code == 35 || (code >= 100 && code <= 123) || code == 0;
}

// Every '"' of a quoted text doubled.
std::string Quoted(const char* text) {
    // For example, ab"c becomes "ab""c", with the outer quotes added.
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        out += *c;
        if (*c == '"') out += '"';
    }
    return out + "\"";
}

// Items are comma-separated with no leading comma; an empty item still adds a comma once the list
// is non-empty.
void Join(std::string& list, const std::string& item) {
    if (!list.empty()) list += ',';
    list += item;
}

// Compares whole items as Items splits them, so "A" does not match "A-".
bool HasItem(const char* list, const char* item) {
    for (const std::string& s : Items(list))
        if (s == item) return true;
    return false;
}

// The items of a descriptor that are stereo keys: ST, digits and an optional
// atom list in round brackets (whose commas do not separate items).
std::vector<std::string> KeyItems(const char* list) {
    // Example: "ST12(1,2),R,ST5" gives ST12(1,2) and ST5. The comma inside the brackets does not
    // end the first item, and R is dropped because it does not start with ST and digits.
    std::vector<std::string> out;
    const char* c = list;
    while (c && *c) {
        const char* start = c;
        int depth = 0;
        // Runs to the next comma outside brackets or to the end of the text.
        while (*c && !(*c == ',' && depth == 0)) {
            if (*c == '(') ++depth;
            // The depth check keeps a stray ')' from driving the depth below 0, which would stop
            // later commas from separating items.
            if (*c == ')' && depth > 0) --depth;
            ++c;
        }
        std::string item(start, static_cast<std::size_t>(c - start));
        // Steps over the separating comma, so the next item starts after it.
        if (*c) ++c;
        // Items of two characters or fewer get 0 digits and so are never keys; "ST" alone is
        // rejected.
        std::size_t digits = item.size() > 2 ? std::strspn(item.c_str() + 2, "0123456789") : 0;
        bool key = item.rfind("ST", 0) == 0 && digits > 0 &&
                   (item.size() == 2 + digits || (item[2 + digits] == '(' && item.back() == ')'));
        if (key) out.push_back(item);
    }
    return out;
}

// One atom of a fragment, with its descriptor text held in its own buffer and its number inside
// the fragment, before any component offset.
struct AtomInfo {
    int number = 0;  // in the fragment
    CtAtom a;
    char desc[kLinWriteTextLimit + 1] = {};
};

// Builds the whole text in out_; only WriteLinearCode copies it to the caller. size_ is the
// caller's buffer size, including the terminating NUL.
class Writer {
public:
    Writer(CT& ct, int options, int size) : ct_(ct), options_(options), size_(size) {}
    int Run();
    const std::string& Text() const { return out_; }

private:
    // True while out_ plus its terminating NUL still fits the caller's buffer.
    bool Room() const { return static_cast<long>(out_.size()) + 1 <= size_; }
    // Logs the stage and returns the output-room code; the text built so far stays in out_.
    int Fail(int stage) {
        LogPrintf(MessageText(kMsgMakeStruct), stage);
        return kLinWEOutput;
    }
    int Header(const CtGlobal& g, int compsInUse, std::string* items);
    int Component(int c, bool single, std::string headerItems);
    int StereoText(int c, const std::vector<int>& frags, std::string* text);
    int Fragment(int f, int offset, std::string* text);
    int AtomModifiers(int f, const AtomInfo& info, std::string* mods);
    int BondModifiers(int f, int a, int b, const CtBond& bond, const char* desc, std::string* mods);
    int Coordinates(const std::vector<int>& frags, std::string* block);
    int LoadAtoms(int f, std::vector<AtomInfo>* atoms);

    CT& ct_;
    int options_;
    long size_;
    std::string out_;
    std::vector<int> fragsOf_;
    bool fragmentHasZ_ = false;  // some atom of the fragment being written has a Z
};

// Walks the slots firstAtom to lastAtom. A firstAtom below 1 yields no atoms at all, and a failing
// fragment read returns its code as it is.
int Writer::LoadAtoms(int f, std::vector<AtomInfo>* atoms) {
    CtFrag fv;
    ct_InitFrag(fv, nullptr, nullptr, nullptr);
    int r = ct_.ct_GetFrag(f, &fv, 0);
    if (r) return r;
    atoms->clear();
    for (int j = fv.firstAtom; j >= 1 && j <= fv.lastAtom; ++j) {
        AtomInfo info;
        info.number = j;
        ct_InitAtom(info.a, info.desc);
        // On a failed read, a second read with no text room tells an unused slot (it fails again
        // and is skipped) from a descriptor too long for the buffer (it succeeds, and the
        // descriptor error is returned).
        if (ct_.ct_GetAtom(f, j, &info.a, kLinWriteTextLimit) != 0) {
            // An unused slot, or a descriptor longer than the writer keeps.
            CtAtom probe;
            ct_InitAtom(probe, nullptr);
            if (ct_.ct_GetAtom(f, j, &probe, 0) != 0) continue;
            return kLinWEAtomDesc;
        }
        // The text lives in info.desc; clearing the pointer keeps each copy pushed into the vector
        // from pointing into this loop's local AtomInfo.
        info.a.desc = nullptr;
        atoms->push_back(info);
    }
    return 0;
}

int Writer::Run() {
    char comm[kLinWriteTextLimit + 1], lifo[kLinWriteTextLimit + 1], type[kLinWriteTextLimit + 1],
        modt[kLinWriteTextLimit + 1];
    CtGlobal g;
    ct_InitGlobal(g, comm, lifo, type, modt);
    int r = ct_.ct_GetGlobal(&g, kLinWriteTextLimit);
    if (r) return r;
    std::string modText = modt;
    // Only when more than one component is in use, and only if some component has a descriptor, do
    // the descriptors replace the stored modification text. Component 0 with descriptor R gives
    // "COMP 1: R;".
    if (g.compsInUse > 1) {
        // The component descriptors become the modification text.
        std::string items;
        for (int c = g.firstComp; c <= g.lastComp; ++c) {
            char desc[kLinWriteTextLimit + 1];
            CtComp cv;
            ct_InitComp(cv, nullptr, nullptr, desc);
            if (ct_.ct_GetComp(c, &cv, kLinWriteTextLimit) != 0 || !desc[0]) continue;
            items += "COMP " + std::to_string(c + 1) + ": " + desc + ";";
            // The limit is checked after each append, so the text that exceeds it is never used.
            if (items.size() > static_cast<std::size_t>(kLinWriteTextLimit)) return Fail(kStageCompDesc);
        }
        if (!items.empty()) modText = items;
    }
    std::string headerItems;
    if (g.COMM[0]) Join(headerItems, "CO" + Quoted(g.COMM));
    if (g.LIFO[0]) Join(headerItems, "LF" + Quoted(g.LIFO));
    if (g.TYPE[0]) Join(headerItems, "TY" + Quoted(g.TYPE));
    // 16 is the table's own "nothing set" value; the reader accepts it and
    // sets nothing, so it is left out like 0.
    if ((g.STAT != 0 && g.STAT != 16) || !modText.empty()) {
        // The MO text is the status number and then the modification text after a comma; for
        // example, status 0 with text x gives MO"0,x".
        std::string mo = std::to_string(g.STAT);
        if (!modText.empty()) mo += "," + modText;
        Join(headerItems, "MO" + Quoted(mo.c_str()));
    }
    if (g.percentType) {
        // Percent types 1, 2 and 3 map to A, W and V; any other nonzero type becomes X.
        const char letter = g.percentType == 1 ? 'A' : g.percentType == 2 ? 'W' : g.percentType == 3 ? 'V' : 'X';
        Join(headerItems, std::string("P") + letter);
    }
    // A registry number of 0 or INT32_MAX writes nothing, and codes 1 to 3 index the keys; the
    // empty key at index 0 is never used.
    if (g.regNo != 0 && g.regNo != INT32_MAX && g.code >= 1 && g.code <= 3) {
        static const char* const keys[] = {"", "QRN", "ZRN", "CRN"};
        Join(headerItems, keys[g.code] + Quoted(std::to_string(g.regNo).c_str()));
    }
    // With one component, the header items go into that component's own structure block and no
    // outer braces are written.
    bool single = g.compsInUse <= 1;
    std::size_t listStart = 0;
    if (!single) {
        // With several components, the header stands alone in braces; if there are no header
        // items, out_ stays empty.
        if (!headerItems.empty()) out_ = "{" + headerItems + "}";
        if (!Room()) return Fail(kStageHeaderBlock);
        // The position where the opening brace of the component list is inserted once all
        // components are written.
        listStart = out_.size();
    }
    // A negative firstComp writes no component, and components whose read fails are skipped.
    for (int c = g.firstComp; c >= 0 && c <= g.lastComp; ++c) {
        CtComp cv;
        ct_InitComp(cv, nullptr, nullptr, nullptr);
        if (ct_.ct_GetComp(c, &cv, 0) != 0) continue;
        r = Component(c, single, single ? headerItems : std::string());
        if (r) return r;
    }
    if (!single) {
        // The result has the shape {header}{{block}body.{block}body.}. where each component ends
        // with its own '.'.
        out_.insert(listStart, "{");
        out_ += "}.";
        if (!Room()) return Fail(kStageClosing);
    }
    return 0;
}

// Collects the component's fragments, builds its structure block and writes the fragment bodies,
// with atom numbers running on through the whole component.
int Writer::Component(int c, bool single, std::string headerItems) {
    char cf[kLinWriteTextLimit + 1], pc[kLinWriteTextLimit + 1], desc[kLinWriteTextLimit + 1];
    CtComp cv;
    ct_InitComp(cv, cf, pc, desc);
    int r = ct_.ct_GetComp(c, &cv, kLinWriteTextLimit);
    if (r) return r;
    std::vector<int> frags;
    // Every fragment index is scanned, so the fragments are written in index order.
    for (int f = 0; f < ct_.FragCount(); ++f) {
        CtFrag fv;
        ct_InitFrag(fv, nullptr, nullptr, nullptr);
        if (ct_.ct_GetFrag(f, &fv, 0) == 0 && fv.comp == c) frags.push_back(f);
    }
    std::string items;
    if (cf[0]) Join(items, "CF" + Quoted(cf));
    if (pc[0]) Join(items, "PC" + Quoted(pc));
    if (cv.dopant) Join(items, "DOT");
    std::string stereo;
    r = StereoText(c, frags, &stereo);
    if (r) return r;
    if (!stereo.empty()) Join(items, stereo);
    // The component's own stereo keys (ST and a number, with or without an
    // atom list), so that the reader gives them back to the component.
    for (const std::string& key : KeyItems(desc))
        if (!HasItem(stereo.c_str(), key.c_str())) Join(items, key);
    std::string block = headerItems;
    if (!items.empty()) Join(block, items);
    std::string body;
    // Atom numbers run through the component. If fragment 0 has lastAtom 5, atom 2 of the next
    // fragment is written as 7.
    int offset = 0;
    bool firstWritten = true;
    for (int f : frags) {
        std::string text;
        r = Fragment(f, offset, &text);
        if (r) return r;
        CtFrag fv;
        ct_InitFrag(fv, nullptr, nullptr, nullptr);
        // The offset grows even for a fragment whose text is empty, so the numbers stay aligned
        // with the coordinate block and the stereo text.
        ct_.ct_GetFrag(f, &fv, 0);
        offset += fv.lastAtom > 0 ? fv.lastAtom : 0;
        if (text.empty()) continue;
        // Semicolons go only between fragments that were actually written.
        if (!firstWritten) body += ';';
        body += text;
        firstWritten = false;
    }
    // The coordinate block is written only when coordinates are not already written as X, Y and Z
    // atom modifiers.
    if (!(options_ & kLinWriteAtomXyz)) {
        std::string coords;
        r = Coordinates(frags, &coords);
        if (r) return r;
        body += coords;
    }
    body += '.';
    std::string text;
    if (!block.empty()) {
        text = "{" + block + "}";
    } else if (single && !body.empty() && body[0] == '(') {
        // An empty structure block, so that the reader takes the fragment
        // block as the fragment's.
        text = "{}";
    }
    out_ += text;
    // Room is checked after the block and again after the body, so a failure reports which part of
    // the component broke the limit.
    if (!Room()) return Fail(kStageComponent);
    out_ += body;
    if (!Room()) return Fail(kStageComponent);
    return 0;
}

// The descriptors of a component's atoms and bonds: one item per normalised
// descriptor with the atoms (or the bond's two atoms) that hold it.
int Writer::StereoText(int, const std::vector<int>& frags, std::string* text) {
    // Groups keep first-seen order, and atoms with the same normalised token merge: ST5 on atoms 2
    // and 4 gives ST5(2,4).
    std::vector<std::pair<std::string, std::string>> groups;  // item, atom numbers
    std::string bonds;
    int offset = 0;
    for (int f : frags) {
        std::vector<AtomInfo> atoms;
        int r = LoadAtoms(f, &atoms);
        if (r) return r;
        for (const AtomInfo& info : atoms) {
            std::vector<std::string> items = Items(info.desc);
            for (const std::string& item : items) {
                if (item.size() > static_cast<std::size_t>(kLinWriteItemLimit)) return kLinWEAtomDesc;
                char token[kLinWriteItemLimit + 8];
                std::snprintf(token, sizeof token, "%s", item.c_str());
                int listFlag = 0;
                // ParseDescToken rewrites the token in place into its ST code form; items it
                // rejects are not descriptors and are skipped.
                if (ParseDescToken(token, kLinWriteItemLimit, &listFlag) != 0) continue;  // not a descriptor
                // An item with a list code is kept only when it is its atom's only item.
                if (listFlag && items.size() > 1) continue;
                std::string number = std::to_string(info.number + offset);
                auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == token; });
                if (it == groups.end())
                    groups.emplace_back(token, number);
                else
                    it->second += "," + number;
            }
        }
        CtFrag fv;
        ct_InitFrag(fv, nullptr, nullptr, nullptr);
        ct_.ct_GetFrag(f, &fv, 0);
        for (int k = 0; k < fv.bondsInUse; ++k) {
            char desc[kLinWriteTextLimit + 1];
            CtBond b;
            ct_InitBond(b, desc);
            int x = 0, y = 0;
            // A failed bond read ends the whole component with the bond-atom code.
            if (ct_.ct_GetBondAt(f, k, &x, &y, &b, kLinWriteTextLimit) != 0) return kLinWEBondAtom;
            std::vector<std::string> items = Items(desc);
            for (const std::string& item : items) {
                if (item.size() > static_cast<std::size_t>(kLinWriteItemLimit)) return kLinWEBondDesc;
                char token[kLinWriteItemLimit + 8];
                std::snprintf(token, sizeof token, "%s", item.c_str());
                int listFlag = 0;
                if (ParseDescToken(token, kLinWriteItemLimit, &listFlag) != 0) continue;
                if (listFlag && items.size() > 1) continue;
                // Each bond item stays separate and names its two atoms, offset like the atom
                // numbers.
                Join(bonds, std::string(token) + "(" + std::to_string(x + offset) + "," + std::to_string(y + offset) + ")");
            }
        }
        offset += fv.lastAtom > 0 ? fv.lastAtom : 0;
    }
    std::string all;
    for (const auto& g : groups) Join(all, g.first + "(" + g.second + ")");
    if (!bonds.empty()) Join(all, bonds);
    // The ':' suffixes of the items go; the item names keep their codes.
    std::string cleaned;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == ':') {
            std::size_t open = all.find('(', i);
            if (open == std::string::npos) return kLinWEStereoOpen;
            // Set just before the '(' so that the loop's increment lands on it and the bracket is
            // kept.
            i = open - 1;
            continue;
        }
        cleaned += all[i];
    }
    // The limit applies to the cleaned text, not to the text before the suffixes were removed.
    if (cleaned.size() > static_cast<std::size_t>(kLinWriteTextLimit)) return kLinWEStereoRoom;
    *text = cleaned;
    return 0;
}

int Writer::Fragment(int f, int offset, std::string* text) {
    char coefficient[kLinWriteTextLimit + 1], formula[kLinWriteTextLimit + 1], desc[kLinWriteTextLimit + 1];
    CtFrag fv;
    ct_InitFrag(fv, coefficient, formula, desc);
    int r = ct_.ct_GetFrag(f, &fv, kLinWriteTextLimit);
    if (r) return r;
    std::string mods;
    // The coefficient is enclosed in '$' signs, for example $2$.
    if (coefficient[0]) Join(mods, std::string("$") + coefficient + "$");
    if (formula[0]) Join(mods, "SF" + Quoted(formula));
    if (fv.FC) Join(mods, "FC" + std::to_string(fv.FC));
    if (fv.FR) Join(mods, "FR" + std::to_string(fv.FR));
    for (const std::string& item : Items(desc)) {
        if (item.size() > static_cast<std::size_t>(kLinWriteItemLimit)) return kLinWEFragmentDesc;
        char token[kLinWriteItemLimit + 8];
        std::snprintf(token, sizeof token, "%s", item.c_str());
        int listFlag = 0;
        // The result is ignored: known names become ST codes, and a token that fails is left
        // unchanged, because every failing path returns before the copy.
        ParseDescToken(token, kLinWriteItemLimit, &listFlag);  // an unknown item stays as it is
        Join(mods, token);
    }
    std::string items;
    if (!mods.empty()) items = "(" + mods + ")";
    std::string list;
    std::vector<AtomInfo> atoms;
    r = LoadAtoms(f, &atoms);
    if (r) return r;
    // BondModifiers reads fragmentHasZ_, so it must be set for this fragment before any bond is
    // written.
    fragmentHasZ_ = false;
    for (const AtomInfo& info : atoms) fragmentHasZ_ = fragmentHasZ_ || info.a.Z != 0;
    for (const AtomInfo& info : atoms) {
        std::string am;
        r = AtomModifiers(f, info, &am);
        if (r) return r;
        bool carbon = std::strcmp(info.a.SYM, "C") == 0;
        // A plain carbon stands only in its bonds; one without a bond is
        // written, or the reader would never see it.
        int degree = 0;
        // A failed ligand query counts as degree 1, so a plain carbon is still left out.
        if (ct_.ct_GetLigands(f, info.number, &degree, kLigandLimit, nullptr, nullptr) != 0) degree = 1;
        // A carbon with no modifiers and at least one bond is omitted when the fragment has more
        // than one atom, so a lone carbon fragment is still written as its number.
        if (carbon && am.empty() && atoms.size() > 1 && degree > 0) continue;
        // Other atoms append their symbol, for example "4O"; carbon shows only its number, for
        // example "3(+1)".
        std::string item = std::to_string(info.number + offset) + (carbon ? "" : info.a.SYM);
        if (!am.empty()) item += "(" + am + ")";
        if (item.size() > static_cast<std::size_t>(kLinWriteTextLimit)) return kLinWEAtomItem;
        Join(list, item);
    }
    for (int k = 0; k < fv.bondsInUse; ++k) {
        char bdesc[kLinWriteTextLimit + 1];
        CtBond b;
        ct_InitBond(b, bdesc);
        int x = 0, y = 0;
        if (ct_.ct_GetBondAt(f, k, &x, &y, &b, kLinWriteTextLimit) != 0) return kLinWEBondAtom;
        // Only types 1 to 3 can be written; they map to '-', '=' and '#'.
        if (b.TYPE < 1 || b.TYPE > 3) return kLinWEBondType;
        static const char symbols[] = "-=#";
        std::string bm;
        r = BondModifiers(f, x, y, b, bdesc, &bm);
        if (r) return r;
        // Modifiers sit between the symbol and the second atom: atoms 1 and 2 with type 2 and
        // modifier S give "1=(S)2".
        std::string item = std::to_string(x + offset) + symbols[b.TYPE - 1];
        if (!bm.empty()) item += "(" + bm + ")";
        item += std::to_string(y + offset);
        Join(list, item);
    }
    *text = items + list;
    // Only this fragment's text is checked here; the whole output is checked later in Component.
    if (static_cast<long>(text->size()) + 1 > size_) return kLinWEAtomRoom;
    return 0;
}

int Writer::AtomModifiers(int f, const AtomInfo& info, std::string* mods) {
    const CtAtom& a = info.a;
    std::string m;
    // Positive charges get an explicit '+', as in +2, while to_string already supplies the '-'.
    if (a.CHG) Join(m, std::string(a.CHG > 0 ? "+" : "") + std::to_string(a.CHG));
    if (a.MASS) Join(m, "W" + std::to_string(a.MASS));
    if (a.RA) Join(m, "U" + std::to_string(a.RA));
    // The table keeps a count of 0 that was given as 128.
    int hc = a.HC == kStoredZero ? 0 : a.HC;
    int va = a.VA == kStoredZero ? 0 : a.VA;
    // Uses the raw HC, so a stored 128 still counts as given and is written as H0.
    bool hcGiven = a.HC != 0;
    int neighbours[kLigandLimit], slots[kLigandLimit], count = 0;
    if (ct_.ct_GetLigands(f, info.number, &count, kLigandLimit, neighbours, slots) != 0) count = 0;
    if (!(options_ & kLinWriteValencies)) {
        if (hcGiven) Join(m, "H" + std::to_string(hc));
    } else {
        // An atom is usual when it has a standard valence and either nothing is given and the
        // excess over the standard is even, or it has no radical and v equals the standard. With
        // standard 4 and no H count, v 6 writes nothing, while v 5 writes V5.
        int standard = StandardValenceOf(a.SYM);
        int v = va + a.RA;
        bool hNeighbour = false;
        for (int i = 0; i < count; ++i) {
            CtAtom n;
            ct_InitAtom(n, nullptr);
            if (ct_.ct_GetAtom(f, neighbours[i], &n, 0) == 0 && std::strcmp(n.SYM, "H") == 0) hNeighbour = true;
        }
        bool usual = standard > 0 && ((!hcGiven && !hNeighbour && a.RA == 0 && a.CHG == 0 && v >= standard &&
                                       (v - standard) % 2 == 0) ||
                                      (a.RA == 0 && v == standard));
        if (!usual) Join(m, "V" + std::to_string(v));
    }
    // Codes 251 to 253 are folded into the tetrahedral code, and a "-PI" anywhere in the
    // descriptor lifts codes 1 to 14 by 30, which takes a lifted 2 out of the tetrahedral branch.
    int st = static_cast<std::uint8_t>(a.ST);
    if (st == 251 || st == 252 || st == 253) st = kStTetrahedral;
    if (st >= 1 && st <= 14 && std::strstr(info.desc, "-PI")) st += 30;
    // A tetrahedral centre is written F2 when some ligand lies off the
    // plane, F0 when a wedge or hash marks it at this atom; the codes 31 to
    // 36 (a stored one, or one that a "-PI" descriptor raised) stand as
    // they are.
    if (st == kStTetrahedral) {
        // The first neighbour whose Z differs from this atom's gives F2. Otherwise, a wedge or
        // hash on the bond, signed towards this atom, gives F0. Only one F is ever written.
        for (int i = 0; i < count; ++i) {
            CtAtom n;
            ct_InitAtom(n, nullptr);
            if (ct_.ct_GetAtom(f, neighbours[i], &n, 0) == 0 && n.Z != a.Z) {
                Join(m, "F" + std::to_string(st));
                break;
            }
            char bdesc[kLinWriteTextLimit + 1];
            CtBond b;
            ct_InitBond(b, bdesc);
            // A neighbour whose bond cannot be read is skipped rather than failing the atom.
            if (ct_.ct_GetBond(f, info.number, neighbours[i], &b, kLinWriteTextLimit) != 0) continue;
            // The sign is read relative to this atom: from the lower-numbered end a '-' mark
            // counts, and from the higher end a '+' mark counts.
            bool lower = info.number < neighbours[i];
            if ((lower && (HasItem(bdesc, "A-") || HasItem(bdesc, "B-"))) ||
                (!lower && (HasItem(bdesc, "A+") || HasItem(bdesc, "B+")))) {
                Join(m, "F0");
                break;
            }
        }
    } else if (st >= 31 && st <= 36) {
        Join(m, "F" + std::to_string(st));
    }
    if (HasItem(info.desc, "A4")) Join(m, "A4");
    if (options_ & kLinWriteAtomXyz) {
        if (a.X) Join(m, "X" + std::to_string(a.X));
        if (a.Y) Join(m, "Y" + std::to_string(a.Y));
        if (a.Z) Join(m, "Z" + std::to_string(a.Z));
    }
    *mods = m;
    return 0;
}

int Writer::BondModifiers(int f, int x, int y, const CtBond& b, const char* desc, std::string* mods) {
    CtAtom ax, ay;
    ct_InitAtom(ax, nullptr);
    ct_InitAtom(ay, nullptr);
    if (ct_.ct_GetAtom(f, x, &ax, 0) != 0 || ct_.ct_GetAtom(f, y, &ay, 0) != 0) return kLinWEBondAtom;
    // Records whether each end carries any stereo code; this decides the sign of unsigned marks
    // and drops signed marks that point to an end with none.
    bool firstSt = ax.ST != 0, secondSt = ay.ST != 0;
    std::string m;
    // Parity 252 gives S-, 253 gives S+, and 254 or a double bond between two double-bond centres
    // gives a plain S.
    if (b.PRTY == 252) Join(m, "S-");
    else if (b.PRTY == 253) Join(m, "S+");
    else if (b.PRTY == 254 || (b.TYPE == 2 && ax.ST == kStDoubleBond && ay.ST == kStDoubleBond)) Join(m, "S");
    for (const std::string& item : Items(desc)) {
        // Only A, B and U items are kept, either bare or with a '+' or '-' suffix.
        if (item.empty() || item.size() > 2 || (item[0] != 'A' && item[0] != 'B' && item[0] != 'U')) continue;
        if (item.size() == 2 && item[1] != '+' && item[1] != '-') continue;
        std::string w = item;
        // A bare A or B gets '-' when the first end has a stereo code and '+' when only the second
        // does. U gets the opposite signs.
        if (w == "A" || w == "B") {
            if (firstSt) w += '-';
            else if (secondSt) w += '+';
        } else if (w == "U") {
            if (firstSt) w = "U+";
            else if (secondSt) w = "U-";
        }
        // A signed A or B is dropped when the end it points to has no stereo code; U items are
        // never dropped here.
        if (w[0] != 'U' && w.size() == 2) {
            if (w[1] == '+' && !secondSt) continue;
            if (w[1] == '-' && !firstSt) continue;
        }
        Join(m, w);
    }
    // LG- is the bond's ligand site at its first atom, LG+ at its second:
    // each is judged on the stereo code of its own end.  At a flat double
    // bond or tetrahedral centre the numbers are left out (the centre is
    // given by its marks) unless some atom of the fragment has a Z; they
    // are written as the table holds them, the
    // numbers the reader stores, so that a text read and written again
    // keeps its centres.
    auto ligand = [&](int value, char sign, const CtAtom& end) {
        // The values 0, the character code of 'c' and 255 write nothing.
        if (value == 0 || value == 'c' || value == 255) return;
        int endSt = static_cast<std::uint8_t>(end.ST);
        if ((endSt == kStDoubleBond || endSt == kStTetrahedral) && !fragmentHasZ_) return;
        Join(m, "L" + std::to_string(value) + sign);
    };
    // LGm belongs to the first atom and LGp to the second, each judged on its own end's stereo
    // code.
    ligand(b.LGm, '-', ax);
    ligand(b.LGp, '+', ay);
    *mods = m;
    return 0;
}

int Writer::Coordinates(const std::vector<int>& frags, std::string* block) {
    std::vector<std::int64_t> xs, ys, zs;
    int expected = 0;
    for (int f : frags) {
        std::vector<AtomInfo> atoms;
        int r = LoadAtoms(f, &atoms);
        if (r) return r;
        CtFrag fv;
        ct_InitFrag(fv, nullptr, nullptr, nullptr);
        ct_.ct_GetFrag(f, &fv, 0);
        // The items are numbered through the component: the fragment's atoms
        // must be 1 to its last atom without gaps.
        if (static_cast<int>(atoms.size()) != (fv.lastAtom > 0 ? fv.lastAtom : 0)) return kLinWECoordinates;
        // Counts the atoms of every fragment; the number is written in the block head.
        expected += static_cast<int>(atoms.size());
        for (const AtomInfo& info : atoms) {
            xs.push_back(info.a.X);
            ys.push_back(info.a.Y);
            zs.push_back(info.a.Z);
        }
    }
    if (static_cast<int>(xs.size()) != expected) return kLinWECoordinates;
    bool any = false, anyZ = false;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        any = any || xs[i] || ys[i] || zs[i];
        anyZ = anyZ || zs[i];
    }
    block->clear();
    // When every coordinate is 0, no block is written and the text stays without coordinates.
    if (!any) return 0;  // no drawing: no block
    // Each axis is shifted so that its minimum is 0, and the largest shifted value is taken over
    // all three axes.
    std::int64_t largest = 0;
    for (std::vector<std::int64_t>* axis : {&xs, &ys, &zs}) {
        std::int64_t lo = *std::min_element(axis->begin(), axis->end());
        for (std::int64_t& v : *axis) {
            v -= lo;
            largest = std::max(largest, v);
        }
    }
    // One factor is used for all axes, so the shape is kept, and integer division truncates: with
    // largest 7000, 1750 becomes 875. If all atoms share one point, largest is 0 and nothing is
    // scaled.
    if (largest >= 1 && largest != kCoordinateScale)
        for (std::vector<std::int64_t>* axis : {&xs, &ys, &zs})
            for (std::int64_t& v : *axis) v = v * kCoordinateScale / largest;
    char head[32];
    // With 3 atoms and no Z the head is /+3+; with a Z it is //3/.
    std::snprintf(head, sizeof head, anyZ ? "//%d/" : "/+%d+", expected);
    *block = head;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        char item[16];
        // Each value is three zero-padded upper-case hex digits, so 3500 is DAC and 10 is 00A; the
        // block is 6 or 9 digits per atom.
        if (anyZ)
            std::snprintf(item, sizeof item, "%03lX%03lX%03lX", static_cast<unsigned long>(xs[i]),
                          static_cast<unsigned long>(ys[i]), static_cast<unsigned long>(zs[i]));
        else
            std::snprintf(item, sizeof item, "%03lX%03lX", static_cast<unsigned long>(xs[i]),
                          static_cast<unsigned long>(ys[i]));
        *block += item;
    }
    // A block too large for the caller's buffer fails with the coordinate stage.
    if (static_cast<long>(block->size()) + 1 > size_) return Fail(kStageCoordinates);
    return 0;
}

}  // namespace

int ParseDescToken(char* token, int limit, int* listFlag) {
    // Clears the flag first, so a caller's flag is 0 on every failure.
    if (listFlag) *listFlag = 0;
    if (!token || limit < 1) return 1;
    // The bound of limit+1 finds an overlong token without reading past limit+1 bytes.
    std::size_t n = strnlen(token, static_cast<std::size_t>(limit) + 1);
    if (n > static_cast<std::size_t>(limit)) return 1;
    // A token already written as ST and digits only is checked against the table; codes above 1000
    // or unknown codes fail.
    if (token[0] == 'S' && token[1] == 'T' && token[2] >= '0' && token[2] <= '9' &&
        std::strspn(token + 2, "0123456789") == n - 2) {
        long code = std::strtol(token + 2, nullptr, 10);
        if (code > 1000 || DescCodeIndex(static_cast<int>(code)) < 0) return 1;
        if (listFlag) *listFlag = ListFlagOfCode(static_cast<int>(code)) ? 1 : 0;
        return 0;
    }
    // A name may carry a ':' suffix of at most 14 characters, which is kept after the code.
    const char* colon = std::strchr(token, ':');
    std::string name = colon ? std::string(token, static_cast<std::size_t>(colon - token)) : std::string(token);
    std::string suffix = colon ? std::string(colon + 1) : std::string();
    if (suffix.size() > 14) return 1;
    int row = -1;
    // The rows are searched from the last one down, so when a name occurs in several rows the
    // highest row wins.
    for (int i = kDescRows - 1; i >= 0 && row < 0; --i)
        if (name == DescName(i)) row = i;
    if (row < 0) return 1;
    char out[64];
    // A name whose row has code 7 with suffix R becomes ST7:R.
    int len = std::snprintf(out, sizeof out, "ST%d%s%s", DescCode(row), suffix.empty() ? "" : ":", suffix.c_str());
    // A rewritten token longer than limit fails and leaves the token unchanged.
    if (len < 0 || len > limit) return 1;
    std::memcpy(token, out, static_cast<std::size_t>(len) + 1);
    if (listFlag) *listFlag = ListFlagOfCode(DescCode(row)) ? 1 : 0;
    return 0;
}

int WriteLinearCode(CT& ct, int options, char* output, int outputSize) {
    // An empty or absent buffer fails before anything is built or logged.
    if (!output || outputSize < 1) return kLinWEOutput;
    output[0] = '\0';
    Writer w(ct, options, outputSize);
    int r = w.Run();
    // Whatever was built is copied even on failure, cut to outputSize-1 bytes, so the output
    // always ends with a NUL; the code from Run is returned as it is.
    std::size_t n = std::min(w.Text().size(), static_cast<std::size_t>(outputSize - 1));
    std::memcpy(output, w.Text().data(), n);
    output[n] = '\0';
    return r;
}

}  // namespace tarvel
