// Split into connected fragments, valence check with implicit hydrogens, and
// the fragment formula in Hill order.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/elements.h"
#include "tarvel/ct/ct.h"
#include "tarvel/log/log.h"

namespace tarvel {

namespace {

namespace elements = common::elements;

// The atomic number of a symbol of an upper-case letter and a lower-case
// letter or a blank, by table; 0 where no element has it.
constexpr int kBlankColumn = 26;
// Built at compile time: rows are the first letter A to Z, columns the second letter a to z, and
// column 26 holds the one-letter symbols; cells no symbol reaches stay 0. For example, "He" lands
// in row 7, column 4, and "C" in row 2, column 26.
constexpr struct ElementTable {
    std::uint8_t number[26][27] = {};
    constexpr ElementTable() {
        for (int z = 1; z <= elements::kLastWithSymbol; ++z) {
            const char* symbol = elements::Symbol(z);
            const char a = symbol[0], b = symbol[1];
            number[a - 'A'][b == '\0' ? kBlankColumn : b - 'a'] = static_cast<std::uint8_t>(z);
        }
    }
} kElementTable;

// The element of a symbol as the valence check reads it: its first three
// characters, blanks after them left out.
int ValenceElement(const char* sym) {
    // Reads at most three characters, stops early at a terminator, then drops trailing blanks, so
    // "Cl " and "Cl" look up the same element.
    std::size_t n = 0;
    while (n < 3 && sym[n]) ++n;
    while (n > 0 && sym[n - 1] == ' ') --n;
    return elements::NumberOfSymbol(std::string_view(sym, n));
}

// Whole-string match, so a blank-padded "N " does not equal "N".
bool IsSymbol(const char* sym, const char* s) { return std::strcmp(sym, s) == 0; }

}  // namespace

// A table symbol is copied as two characters plus a NUL; for a one-letter symbol the second
// character is already the terminator, so buf needs at least three bytes.
void ElementSymbol(int number, char* buf) {
    if (number >= 1 && number <= elements::kLastWithSymbol) {
        const char* symbol = elements::Symbol(number);
        buf[0] = symbol[0];
        buf[1] = symbol[1];
        buf[2] = '\0';
        return;
    }
    // A systematic symbol from the last three decimal digits, hundreds first.
    elements::SystematicSymbol(static_cast<unsigned>(number < 0 ? 0 : number), buf);
}

// Three or more characters are read as a systematic name: each character, lower-cased, becomes the
// digit of its position in kSystematicDigits, so positions 1, 1, 6 give 116. One or two characters
// go through the table. Null, empty or unknown gives 0.
int AtomicNumber(const char* symbol) {
    if (!symbol) return 0;
    std::size_t n = std::strlen(symbol);
    if (n == 0) return 0;
    if (n >= 3) {
        int value = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const char* at = std::strchr(elements::kSystematicDigits, std::tolower(static_cast<unsigned char>(symbol[i])));
            // Stops before value * 10 could overflow an int.
            if (!at || !*at || value > 100000000) return 0;
            value = value * 10 + static_cast<int>(at - elements::kSystematicDigits);
        }
        return value;
    }
    // A one-letter symbol is padded with a blank to reach column 26. A second character that is
    // not a lower-case letter gives 0, as for "NA".
    char pair[2] = {symbol[0], n == 2 ? symbol[1] : ' '};
    if (pair[0] >= 'A' && pair[0] <= 'Z' && (pair[1] == ' ' || (pair[1] >= 'a' && pair[1] <= 'z')))
        return kElementTable.number[pair[0] - 'A'][pair[1] == ' ' ? kBlankColumn : pair[1] - 'a'];
    return 0;
}

// ---- split -----------------------------------------------------------------

int CT::ct_Split(int f, int start, int* parts, int capacity, int* firstAtoms, int* fragIndices) {
    // Start is a 1-based atom number and must be in use in fragment f.
    if (!constructed_ || f < 0 || f >= static_cast<int>(frags_.size()) || capacity < 1 || !parts || !firstAtoms ||
        !fragIndices)
        return kCtESplit;
    {
        FragRec& r = frags_[f];
        if (!r.inUse || !r.hasAtomArray || start < 1 || static_cast<std::size_t>(start) > r.atoms.size() ||
            !r.atoms[start - 1].used())
            return kCtESplit;
    }
    // The global record supplies lastFrag, so new parts get fragment numbers after every existing
    // one.
    CtGlobal g;
    ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
    if (int rc = ct_GetGlobal(&g, 0)) return rc;
    const int lastFrag = g.lastFrag;
    FragRec& r = frags_[f];
    // Builds the ligandStart and ligands adjacency that the search below walks.
    if (!BuildLigands(r)) return kCtESplit;

    // Connected parts by depth-first search; part[j] = 1.. for atom j.
    const int cap = static_cast<int>(r.atoms.size());
    // Member scratch vectors keep their room between calls. Index 0 is unused because atoms are
    // 1-based.
    std::vector<int>& part = partWork_;
    part.assign(static_cast<std::size_t>(cap) + 1, 0);
    std::vector<int>& stack = stackWork_;
    int count = 0;
    // Part 1 is the one holding start. After each search, the lowest-numbered used atom not yet
    // reached seeds the next part, and seed 0 ends the loop.
    for (int seed = start; seed != 0;) {
        // Hitting capacity fails before the table has been touched.
        if (count == capacity) return kCtESplit;
        ++count;
        firstAtoms[count - 1] = seed;
        // Part 1 stays in f, and part k goes to lastFrag + k - 1. With lastFrag 4, parts 2 and 3
        // become fragments 5 and 6.
        fragIndices[count - 1] = count == 1 ? f : lastFrag + count - 1;
        part[seed] = count;
        stack.assign(1, seed);
        while (!stack.empty()) {
            int x = stack.back();
            stack.pop_back();
            for (int e = r.ligandStart[x]; e < r.ligandStart[x + 1]; ++e) {
                int y = r.ligands[e].first;
                if (!part[y]) {
                    // Each atom is marked before it is pushed, so it enters the stack at most
                    // once.
                    if (static_cast<int>(stack.size()) >= cap) return kCtESplit;
                    part[y] = count;
                    stack.push_back(y);
                }
            }
        }
        seed = 0;
        for (int j = 1; j <= r.atomCount; ++j)
            if (r.atoms[j - 1].used() && !part[j]) {
                seed = j;
                break;
            }
    }

    // The split fragment keeps its coefficient and loses its formula; every
    // further part becomes a fragment of the same component.
    const std::string coefficient = r.coefficient;
    const int comp = r.comp;
    // An empty formula makes MakeFragFormula store a new one instead of comparing against the old
    // whole-fragment formula, which would no longer match.
    r.formula.clear();
    for (int k = 2; k <= count; ++k) {
        CtFrag v;
        std::string coef = coefficient;
        // The new fragments also start with an empty formula so the check fills theirs. The
        // coefficient is copied each time because CtFrag takes a writable pointer.
        char empty[1] = {0};
        ct_InitFrag(v, nullptr, nullptr, nullptr);
        v.coefficient = coef.data();
        v.formula = empty;
        v.comp = comp;
        if (int rc = ct_SetFrag(fragIndices[k - 1], &v)) return rc;
    }
    FragRec& src = frags_[f];  // ct_SetFrag may have moved the array
    for (int j = 1; j <= src.atomCount; ++j) {
        if (!src.atoms[j - 1].used() || part[j] <= 1) continue;
        // Atoms keep their numbers j in the new fragment, with unused slots below them. The array
        // grows by at least 50, and the adjacency is marked stale.
        FragRec& dst = frags_[fragIndices[part[j] - 1]];
        if (static_cast<std::size_t>(j) > dst.atoms.size()) dst.atoms.resize(std::max(dst.atoms.size() + 50, static_cast<std::size_t>(j)));
        dst.atoms[j - 1] = src.atoms[j - 1];
        dst.atomCount = std::max(dst.atomCount, j);
        dst.ligandsBuilt = false;
    }
    // A bond follows the part of its FROM atom; both ends of a bond are always in the same part.
    for (const BondRec& b : src.bonds) {
        int k = part[b.FROM];
        if (k <= 1) continue;
        FragRec& dst = frags_[fragIndices[k - 1]];
        dst.bonds.push_back(b);  // source order is sorted, so the copies stay sorted
        dst.bondCapacity = std::max(dst.bondCapacity, static_cast<std::int32_t>(dst.bonds.size()));
    }
    // Atoms leave f only after their copies and bonds are in place.
    for (int j = 1; j <= src.atomCount; ++j)
        if (src.atoms[j - 1].used() && part[j] > 1) ct_DropAtom(f, j);

    // Recomputes valences and formulas for every fragment. A positive warning is ignored here and
    // only a negative result fails.
    int rc = ct_CheckValences(0);
    if (rc < 0) return rc;
    if ((rc = ct_Pack()) != 0) return rc;
    *parts = count;
    return 0;
}

// ---- valence check ---------------------------------------------------------

int CT::ValenceCheck(FragRec& fr, int mode) {
    // Sums bond orders and counts bonds per atom. A bond with an end outside 1..atomCount is
    // skipped.
    const int n = fr.atomCount;
    std::vector<int>& sum = sumWork_;
    std::vector<int>& bonds = bondsWork_;
    sum.assign(static_cast<std::size_t>(n) + 1, 0);
    bonds.assign(static_cast<std::size_t>(n) + 1, 0);
    for (const BondRec& b : fr.bonds) {
        if (b.FROM < 1 || b.FROM > n || b.TO < 1 || b.TO > n) continue;
        sum[b.FROM] += b.TYPE;
        sum[b.TO] += b.TYPE;
        ++bonds[b.FROM];
        ++bonds[b.TO];
    }
    auto absChg = [](const AtomRec& a) { return a.CHG < 0 ? -a.CHG : a.CHG; };
    // Only mode 1 fills implicit hydrogens; every mode derives PI and VA and checks parity.
    if (mode == 1) {
        for (int j = 1; j <= n; ++j) {
            AtomRec& a = fr.atoms[j - 1];
            if (!a.used()) continue;
            // A positive N or P with no valence, hydrogens or radical is given valence 5.
            if ((IsSymbol(a.SYM, "N") || IsSymbol(a.SYM, "P")) && a.VA == 0 && a.HC == 0 && a.RA == 0 && a.CHG > 0)
                a.VA = 5;
        }
        for (int j = 1; j <= n; ++j) {
            AtomRec& a = fr.atoms[j - 1];
            if (!a.used() || a.VA == 0) continue;
            // Bit 128 marks a count estimated here. With VA 4, sum 3 and no charge or radical, t
            // is 1 and HC becomes 129.
            int t = a.VA - a.RA - sum[j] - absChg(a);
            if (t >= 0 && a.HC < 128) a.HC = static_cast<std::uint8_t>((t + 128) & 0xFF);
        }
        for (int j = 1; j <= n; ++j) {
            AtomRec& a = fr.atoms[j - 1];
            if (!a.used()) continue;
            const int element = ValenceElement(a.SYM);
            const int highest = elements::HighestValence(element);
            if (highest == 0) continue;
            const int standard = elements::StandardValence(element);
            bool hyper = false;
            // Past the standard valence, the atom counts as hypervalent and only the parity of the
            // room left below the highest valence is kept. With standard 2 and highest 6, a sum of
            // 4 gives t = -2, then 2, then 0; a sum of 3 gives 1.
            int t = standard - a.RA - sum[j] - absChg(a);
            if (t < 0) {
                hyper = true;
                t += highest - standard;
                t = t < 1 ? 0 : t % 2;
            }
            if (a.HC == 0) {
                a.HC = static_cast<std::uint8_t>((t + ((a.RA || hyper) ? 128 : 0)) & 0xFF);
            } else if (!IsSymbol(a.SYM, "N") && !IsSymbol(a.SYM, "P") && a.HC == t + 128 && a.RA == 0 && !hyper) {
                a.HC = static_cast<std::uint8_t>(t);
            }
        }
    }
    for (int j = 1; j <= n; ++j) {
        AtomRec& a = fr.atoms[j - 1];
        if (!a.used()) continue;
        // Strips the mark from every atom before VA is rebuilt.
        a.HC = static_cast<std::uint8_t>(a.HC % 128);
        // The extra order from multiple bonds: one double and one single bond give sum 3, bonds 2,
        // PI 1.
        a.PI = static_cast<std::uint8_t>((sum[j] - bonds[j]) & 0xFF);
        a.VA = static_cast<std::uint8_t>((absChg(a) + sum[j] + a.HC) & 0xFF);
    }
    for (int j = 1; j <= n; ++j) {
        AtomRec& a = fr.atoms[j - 1];
        if (!a.used()) continue;
        // Uses the full symbol, unlike ValenceElement. An unknown symbol fails the whole check.
        a.atomicNumber = AtomicNumber(a.SYM);
        if (a.atomicNumber == 0) return kCtEValence;
    }
    // Radical parity: the electron count must agree with the radical count.
    unsigned p = static_cast<std::uint8_t>(fr.FC);
    bool radicalAtom = false;
    for (int j = 1; j <= n; ++j) {
        const AtomRec& a = fr.atoms[j - 1];
        if (!a.used()) continue;
        p ^= a.HC ^ static_cast<std::uint8_t>(a.CHG) ^ static_cast<std::uint8_t>(a.atomicNumber);
        radicalAtom = radicalAtom || a.RA != 0;
    }
    // Also rejects a fragment radical together with any atom radical. The result 4 is a warning
    // that ct_CheckValences passes on.
    if ((fr.FR != 0 && radicalAtom) || ((fr.FR & 1u) != (p & 1u))) {
        LogPrintf(MessageText(201));
        return 4;
    }
    return 0;
}

namespace {

// The sorting key of a formula item: the symbol cut or blank-padded to three
// characters, then the mass (0..9999) right-aligned in four.
void FormulaKey(char key[8], const char* symbol, int mass) {
    // Key layout: "Cl" with mass 35 gives "Cl   35", and an unset mass gives "H     0". Masses are
    // right-aligned, so they compare in numeric order.
    int i = 0;
    for (; i < 3 && symbol[i]; ++i) key[i] = symbol[i];
    for (; i < 3; ++i) key[i] = ' ';
    for (int k = 6; k >= 3; --k) {
        key[k] = k == 6 || mass > 0 ? static_cast<char>('0' + mass % 10) : ' ';
        mass /= 10;
    }
    key[7] = '\0';
}

}  // namespace

int CT::MakeFragFormula(int f, FragRec& fr) {
    (void)f;
    using Item = FormulaItem;
    // Item 0 is always H, so HC counts collect there, and explicit H atoms of unset mass find the
    // same key.
    std::vector<Item>& items = itemsWork_;
    items.clear();
    int charge = 0;
    bool anyAtom = false;
    Item h{};
    FormulaKey(h.key, "H", 0);
    items.push_back(h);
    int atoms = 0;
    // An atom of the same symbol and mass as the one before counts to the
    // same item.
    const AtomRec* before = nullptr;
    std::size_t beforeItem = 0;
    for (int j = 1; j <= fr.atomCount; ++j) {
        const AtomRec& a = fr.atoms[j - 1];
        if (!a.used()) continue;
        ++atoms;
        anyAtom = true;
        if (a.MASS < 0 || a.MASS > 9999) return kCtEValence;
        // Reuses the previous atom's item to skip the search.
        if (before && before->MASS == a.MASS && std::memcmp(before->SYM, a.SYM, sizeof a.SYM) == 0) {
            ++items[beforeItem].count;
        } else {
            Item it{};
            FormulaKey(it.key, a.SYM, static_cast<int>(a.MASS));
            auto found = std::find_if(items.begin(), items.end(),
                                      [&](const Item& x) { return std::memcmp(x.key, it.key, 7) == 0; });
            if (found == items.end()) {
                if (static_cast<int>(items.size()) >= atoms + 1) return kCtEValence;
                it.count = 1;
                items.push_back(it);
                beforeItem = items.size() - 1;
            } else {
                ++found->count;
                beforeItem = static_cast<std::size_t>(found - items.begin());
            }
            before = &a;
        }
        items[0].count += a.HC;
        charge += a.CHG;
    }
    // The fragment charge counts only when there is at least one atom.
    if (anyAtom) charge += fr.FC;
    // Hill order: with carbon present, C first and H second, the rest by symbol.
    bool carbon = std::any_of(items.begin(), items.end(), [](const Item& x) { return x.key[0] == 'C' && x.key[1] == ' '; });
    // The keys for C and H get bytes 1 and 2 for the sort, which puts them first. Without carbon,
    // H sorts by its symbol. Mass-labelled carbon is lifted as well.
    if (carbon)
        for (Item& x : items) {
            if (x.key[0] == 'C' && x.key[1] == ' ') x.key[0] = '\x01';
            else if (x.key[0] == 'H' && x.key[1] == ' ') x.key[0] = '\x02';
        }
    // Bubble sort on the 7-byte key: by symbol, then by mass.
    for (std::size_t pass = 0; pass + 1 < items.size(); ++pass)
        for (std::size_t i = 0; i + 1 < items.size() - pass; ++i)
            if (std::memcmp(items[i].key, items[i + 1].key, 7) > 0) std::swap(items[i], items[i + 1]);
    for (Item& x : items) {
        if (x.key[0] == '\x01') x.key[0] = 'C';
        else if (x.key[0] == '\x02') x.key[0] = 'H';
    }
    // The formula text: each item as its symbol, "(mass)" before it when
    // the mass is set, and its count when above one; then the charge.
    constexpr std::size_t kFormulaLimit = 512;
    char text[kFormulaLimit + 64];
    std::size_t len = 0;
    auto putNumber = [&](long long v) {
        char digits[24];
        std::size_t n = 0;
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v);
        while (n) text[len++] = digits[--n];
    };
    auto putUnblanked = [&](const char* from, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (from[i] != ' ') text[len++] = from[i];
    };
    for (const Item& x : items) {
        // Skips items with a zero count, such as an H item with no hydrogens.
        if (x.count == 0) continue;
        // Each item reserves 20 characters, checked before writing, so output stays within the 64
        // spare bytes.
        if (len + 20 > kFormulaLimit) return kCtEValence;
        // The mass field is "   0" for an unset mass, and sorts above it for any other.
        if (std::memcmp(x.key + 3, "   0", 4) > 0) {
            text[len++] = '(';
            putUnblanked(x.key + 3, 4);
            text[len++] = ')';
        }
        putUnblanked(x.key, 3);
        if (x.count > 1) putNumber(x.count);
    }
    // For example, C 2, H 6, O 1 with charge -2 gives "C2H6O(2-)", and a carbon of mass 13 is
    // written "(13)C".
    if (charge != 0) {
        text[len++] = '(';
        putNumber(charge > 0 ? charge : -static_cast<long long>(charge));
        text[len++] = charge > 0 ? '+' : '-';
        text[len++] = ')';
    }
    if (len > kFormulaLimit) return kCtEValence;
    const std::string_view made(text, len);
    // A formula that is already stored must match exactly; a mismatch logs message 4 with both
    // texts and fails.
    if (fr.formula.empty()) {
        if (len) fr.formula.assign(text, len);
    } else if (fr.formula != made) {
        text[len] = '\0';
        LogPrintf(MessageText(4), fr.formula.c_str(), text);
        return kCtEValence;
    }
    return 0;
}

// Consistency comes first. Per fragment, the valence check runs before the formula. A negative
// result stops at once; a positive one is remembered, and the last is returned after all
// fragments.
int CT::ct_CheckValences(int mode) {
    int rc = ct_CheckConsistency();
    if (rc < 0) return rc;
    int warning = 0;
    for (int f = 0; f < fragCount_; ++f) {
        FragRec& r = frags_[f];
        if (!r.inUse) continue;
        int v = ValenceCheck(r, mode);
        if (v < 0) return v;
        if (v > 0) warning = v;
        int m = MakeFragFormula(f, r);
        if (m < 0) return m;
    }
    return warning;
}

}  // namespace tarvel
