// Binary registry record writer: the section list, the group headers, the
// atom, bond, hydrogen and coordinate lists of fragments with atoms, the
// coefficient lists of components, and the modification lists.
#include "tarvel/formats/record_writer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/elements.h"
#include "tarvel/ct/ct.h"
#include "tarvel/formats/bytes.h"
#include "tarvel/formats/formula.h"
#include "tarvel/formats/record_format.h"
#include "tarvel/log/log.h"
#include "tarvel/stereo/descriptors.h"

namespace tarvel {

namespace {

// Upper bound on the modification list text that ModText asks ModificationListText for; its local
// buffer has one byte more for the terminator.
constexpr int kModListLimit = 1024;
// Upper bound on the comma-joined coefficient and formula texts that MultiFrag builds; passing it
// refuses the component with kRecWEMemory.
constexpr int kTextListLimit = 8192;
// Size limit handed to every ct_Get call for its text fields; each buffer is declared one byte
// larger so that the terminator always fits.
constexpr int kDescLimit = 512;
// In the HC, PI and VA fields the value 128 is read as zero. For VA it differs from 0: a VA of 0
// means no valence is given, while 128 writes an explicit valence of 0.
constexpr std::uint8_t kStoredZero = 128;
// Implicit hydrogen counts are packed four bits per atom, so a heavy atom with more than 15 is
// refused with kRecWEField.
constexpr int kMaxNibble = 15;
// The only bond orders that TreeLists accepts; any other TYPE on a bond between heavy atoms
// refuses the fragment.
constexpr int kSingleBond = 1, kTripleBond = 3;

// One section before serialization: its type, its payload without the type and length head, and
// the component and fragment it belongs to (-1 at system or component level). SumHeaders uses comp
// and frag to find the sections that each group head covers.
struct Section {
    int type = 0;
    std::vector<byte> data;
    int comp = -1, frag = -1;
};

bool IsGroup(int type) { return IsGroupType(type); }

// Copies the text's bytes and converts them to EBCDIC in place; no terminator is added, so the
// section length is exactly the text length.
std::vector<byte> Ebcdic(const std::string& text) {
    std::vector<byte> out(text.begin(), text.end());
    AsciiToEbcdic(out.data(), static_cast<std::ptrdiff_t>(out.size()));
    return out;
}

// A field failure: the value does not fit one byte.
struct FieldError {};

// Appends one byte. A value outside 0..kRecordByteMax is logged and throws FieldError, which
// ListsOf, StereoLists, DescriptorLists and GroupLists catch and turn into a failure code, so no
// callers check ranges byte by byte.
void PutByte(std::vector<byte>& out, long value) {
    if (value < 0 || value > kRecordByteMax) {
        LogPrintf("sgSetByte: value out of range %d\n", static_cast<int>(value));
        throw FieldError{};
    }
    out.push_back(static_cast<byte>(value));
}

// Overwrites the byte at index at, usually the leading count byte that each list reserves by
// starting as a vector of size 1. It throws FieldError without a log line when the count does not
// fit.
void PutCount(std::vector<byte>& out, std::size_t at, long value) {
    if (value < 0 || value > kRecordByteMax) throw FieldError{};
    out[at] = static_cast<byte>(value);
}

// Appends the low 16 bits in big-endian order through PutBE16; callers that write counts or masses
// check the range before they call.
void PutWord(std::vector<byte>& out, std::uint32_t value) {
    byte b[2];
    PutBE16(value, b);
    out.insert(out.end(), b, b + 2);
}

// A signed coordinate in 16 bits; values outside do not fit their field.
// Such a table is refused (-1403) rather than written with the coordinate
// cut to its low bits, which would move the atom without a word.
void PutSigned16(std::vector<byte>& out, long value) {
    if (value < INT16_MIN || value > INT16_MAX) throw FieldError{};
    // Narrowing through int16_t to uint16_t writes the two's-complement pattern, so -1 is stored
    // as 0xFFFF and 300 as 0x012C.
    PutWord(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
}

// An atom as ct_GetAtom reports it, plus the values the record needs. ReadFragBonds folds each
// bonded explicit hydrogen into its heavy atom: its charge is added, and it counts as a hydrogen,
// deuterium or tritium according to its mass.
struct RecAtom {
    CtAtom a;
    char desc[kDescLimit + 1] = {};
    int atomicNumber = 0;
    int charge = 0;
    int hydrogens = 0, deuterium = 0, tritium = 0;
    bool explicitH = false;
};

// A bond with its end atoms; ReadFragBonds refuses any bond whose from is not below to, so later
// steps can rely on from < to.
struct RecBond {
    int from = 0, to = 0;
    CtBond b;
    char desc[kDescLimit + 1] = {};
};

struct FragLists;
struct AlloyWork;

// Collects the record as a flat list of sections in the order the Add calls make. Build then calls
// SumHeaders to fill group lengths and member counts and to sort some runs by type, and finally
// writes each section with its head.
class RecordBuilder {
public:
    // Keeps a reference to the table; the table must outlive the builder.
    explicit RecordBuilder(CT& ct) : ct_(ct) {}
    int Build(std::vector<byte>* record);

private:
    // Sections keep call order; only the runs that SumHeaders sorts are reordered, so the order of
    // Add calls defines the record's layout.
    void Add(int type, std::vector<byte> data, int comp, int frag) {
        sections_.push_back(Section{type, std::move(data), comp, frag});
    }
    // A group head of kGroupBlock zero bytes with only its kind set. Its length and member counts
    // are filled by SumHeaders, and ListsOf writes a fragment's heavy atom count into the head
    // that Frag has just added.
    void AddGroup(int type, int kind, int comp, int frag) {
        std::vector<byte> block(kGroupBlock, 0);
        block[kGroupKind] = static_cast<byte>(kind);
        Add(type, std::move(block), comp, frag);
    }
    int ModText(int status, const char* type, const char* mod, int comp, int frag);
    int MultiComp(const CtGlobal& g, const std::vector<int>& comps);
    int MultiFrag(int comp, const std::vector<int>& frags);
    int Frag(int comp, int frag);
    int Lists(int comp, int frag, const CtFrag& view);
    int ListsOf(int comp, int frag, const CtFrag& view);
    // The steps of ListsOf.
    int ReadFragAtoms(FragLists& fl);
    int ReadFragBonds(FragLists& fl);
    int TreeLists(FragLists& fl);
    int AtomLists(FragLists& fl);
    int ExplicitHydrogenLists(FragLists& fl);
    void AddCounted(int comp, int frag, int type, std::vector<byte>& data, int count, bool when);
    int DescriptorLists(int comp, int frag, const std::vector<RecAtom>& atoms, const std::vector<RecBond>& bonds,
                        int atomsInUse);
    int GroupLists(int comp, int frag, const std::vector<RecAtom>& atoms, int heavy);
    int StereoLists(int comp, int frag, const std::vector<RecAtom>& atoms,
                    std::vector<RecBond>& bonds, int heavy, const std::vector<int>& parentOf,
                    const std::vector<std::pair<int, int>>& closures);
    int FormulaLists(const char* formula, int comp, int frag);
    int Alloy(const CtGlobal& g);
    void ReadAlloyComps(const CtGlobal& g, AlloyWork& a);
    int SumHeaders();
    static int BondPosition(int* a, int* b, const char* desc);

    CT& ct_;
    std::vector<Section> sections_;
    // Set by each step of ListsOf before it writes, so that Lists can log which list a failure
    // came from; 0 means no list was being written.
    int list_ = 0;  // the list being written, for the failure message
};

// Only two-character items ending in '+' or '-' count. A '+' swaps the ends, and the letter A, B
// or U gives code 1, 2 or 3; any other letter returns 0 at once. The last item wins, and two '+'
// items swap the ends back. Example: "B-" gives 2 with the ends kept; "A+" gives 1 with a and b
// exchanged.
int RecordBuilder::BondPosition(int* a, int* b, const char* desc) {
    int code = 0;
    for (const std::string& item : Items(desc)) {
        if (item.size() != 2 || (item[1] != '+' && item[1] != '-')) continue;
        if (item[1] == '+') std::swap(*a, *b);
        if (item[0] == 'A') code = 1;
        else if (item[0] == 'B') code = 2;
        else if (item[0] == 'U') code = 3;
        else return 0;
    }
    return code;
}

// The text comes from ModificationListText. A text of ";" alone carries no status, type or
// modification, so no section is added for it; a text that does not fit returns kRecWEMemory.
int RecordBuilder::ModText(int status, const char* type, const char* mod, int comp, int frag) {
    char text[kModListLimit + 1];
    if (ModificationListText(status, type, mod, text, kModListLimit) != 0) {
        LogPrintf("ERROR zu wenig Speicher fuer Modifikationsliste\n");
        return kRecWEMemory;
    }
    if (std::strcmp(text, ";") != 0) Add(kSecModification, Ebcdic(text), comp, frag);
    return 0;
}

// Several components share one system group head. The dopant text has one '0' or '1' per
// component, in the order of comps, and is added only when at least one component is a dopant; the
// system's own modification list follows it.
int RecordBuilder::MultiComp(const CtGlobal& g, const std::vector<int>& comps) {
    AddGroup(kSecAlloy, kKindSystem, -1, -1);
    std::string dopants;
    bool any = false;
    for (int c : comps) {
        CtComp cv;
        ct_InitComp(cv, nullptr, nullptr, nullptr);
        int r = ct_.ct_GetComp(c, &cv, 0);
        if (r) {
            LogPrintf("ERROR ct_GetComp %d in sgMakeMultiComp, Komponente %d\n", r, c);
            return kRecWEHeader;
        }
        // A component that cannot be read stops the whole record with kRecWEHeader rather than
        // being skipped.
        dopants += cv.dopant ? '1' : '0';
        any = any || cv.dopant;
    }
    if (any) Add(kSecDopants, Ebcdic(dopants), -1, -1);
    int r = ModText(g.STAT, g.TYPE, g.MODT, -1, -1);
    if (r) LogPrintf("ERROR in sgMakeModText %d, Modifikationsliste eines Systems\n", r);
    return r;
}

// A component with several fragments: its group head, the component formula lists when it has a
// formula, then the coefficient text, the coefficient numbers and the formula text, one entry per
// fragment in the order of frags.
int RecordBuilder::MultiFrag(int comp, const std::vector<int>& frags) {
    AddGroup(kSecComponent, kKindComponent, comp, -1);
    char cf[kDescLimit + 1];
    CtComp cv;
    ct_InitComp(cv, cf, nullptr, nullptr);
    int rc = ct_.ct_GetComp(comp, &cv, kDescLimit);
    if (rc) return rc;
    // An empty component formula writes no formula lists; a formula that cannot be written refuses
    // the component.
    if (cf[0] && FormulaLists(cf, comp, -1) != 0) {
        LogPrintf("ERROR sgSufoListen %d in sgMakeMultiFrag, Komponente %d\n", kRecWEFormula, comp);
        return kRecWEFormula;
    }
    std::string coefficients, formulas;
    std::vector<byte> numbers;
    bool integral = true;
    for (std::size_t i = 0; i < frags.size(); ++i) {
        char coefficient[kDescLimit + 1], formula[kDescLimit + 1];
        CtFrag fv;
        ct_InitFrag(fv, coefficient, formula, nullptr);
        int r = ct_.ct_GetFrag(frags[i], &fv, kDescLimit);
        if (r) return r;
        std::string c = coefficient;
        // A coefficient with any character other than digits and '.' becomes "a", and an empty one
        // becomes "1". Example: "2" stays "2"; "0.5" stays as text but strtol reads 0; "n" becomes
        // "a".
        if (!c.empty() && c.find_first_not_of(".0123456789") != std::string::npos) c = "a";
        if (c.empty()) c = "1";
        if (i) coefficients += ',', formulas += ',';
        coefficients += c;
        formulas += formula;
        long value = c == "a" ? 0 : std::strtol(c.c_str(), nullptr, 10);
        // The numeric section is written only when every coefficient is a positive whole number up
        // to 0xFFFF; one "a", one decimal or one zero drops it, while the text list is always
        // kept.
        if (value <= 0 || c.find('.') != std::string::npos || value > 0xFFFF) integral = false;
        PutWord(numbers, static_cast<std::uint32_t>(value > 0 ? value : 0));
        // The limits are checked after each fragment is appended, so a component is refused as
        // soon as any of the three lists passes its bound.
        if (coefficients.size() > static_cast<std::size_t>(kTextListLimit) ||
            formulas.size() > static_cast<std::size_t>(kTextListLimit) || numbers.size() >= 8190)
            return kRecWEMemory;
    }
    Add(kSecCoefficients, Ebcdic(coefficients), comp, -1);
    if (integral) Add(kSecCoefficientNumbers, numbers, comp, -1);
    Add(kSecFormulaList, Ebcdic(formulas), comp, -1);
    return 0;
}

// A first read with size 0 asks only for counts. A fragment without atoms gets a no-atoms group
// and its formula lists, for which a second read fetches the formula text; a fragment with atoms
// gets a fragment group and its structure lists.
int RecordBuilder::Frag(int comp, int frag) {
    CtFrag fv;
    ct_InitFrag(fv, nullptr, nullptr, nullptr);
    int r = ct_.ct_GetFrag(frag, &fv, 0);
    if (r) return r;
    if (fv.atomsInUse == 0) {
        char formula[kDescLimit + 1];
        CtFrag withFormula;
        ct_InitFrag(withFormula, nullptr, formula, nullptr);
        r = ct_.ct_GetFrag(frag, &withFormula, kDescLimit);
        if (r) return r;
        AddGroup(kSecNoAtoms, kKindNoAtoms, comp, frag);
        r = FormulaLists(formula, comp, frag);
        if (r) LogPrintf("ERROR sgSufoListen %d in sgMakeIST, Fragment %d\n", kRecWEFormula, frag);
        // Any formula failure is reported as kRecWEFormula, whatever FormulaLists returned.
        return r ? kRecWEFormula : 0;
    }
    AddGroup(kSecFragment, kKindFragment, comp, frag);
    return Lists(comp, frag, fv);
}

// The lists of a fragment with atoms; a list that fails is named in the log.
int RecordBuilder::Lists(int comp, int frag, const CtFrag& view) {
    // list_ is reset so that a failure before the first list, such as a layout check, is not
    // logged under the previous fragment's list.
    list_ = 0;
    int r = ListsOf(comp, frag, view);
    if (r && list_) LogPrintf("ERROR making SDF list %d = %d\n", list_, r);
    return r;
}

// The state that the steps of ListsOf share: the fragment, its atoms and
// bonds as the record counts them, and the spanning tree's parents and ring
// closures that the stereo lists read.
struct FragLists {
    // The fields up to n are set by aggregate initialization in ListsOf; atoms is indexed from 1
    // with index 0 unused, heavy is the count of atoms before the explicit hydrogens, and parentOf
    // holds the tree parent of each heavy atom.
    int comp;
    int frag;
    const CtFrag& view;
    int n;
    std::vector<RecAtom> atoms{};
    std::vector<RecBond> bonds{};
    int explicitCount = 0, heavy = 0, heavyBonds = 0;
    std::vector<int> parentOf{};
    std::vector<std::pair<int, int>> closurePairs{};
};

// Adds section type of component comp, fragment frag with its count in front,
// when when holds.
void RecordBuilder::AddCounted(int comp, int frag, int type, std::vector<byte>& data, int count, bool when) {
    // The data must have its count byte reserved at index 0; Add receives a copy. When when is
    // false nothing is added. A count above one byte throws FieldError, so callers run this inside
    // a try.
    if (!when) return;
    PutCount(data, 0, count);
    Add(type, data, comp, frag);
}

// The fragment's atoms, their hydrogens and charges; the explicit hydrogens
// must come last.  0, or the failure code.
int RecordBuilder::ReadFragAtoms(FragLists& fl) {
    const int frag = fl.frag;
    const int n = fl.n;
    std::vector<RecAtom>& atoms = fl.atoms;
    int& explicitCount = fl.explicitCount;
    int& heavy = fl.heavy;
    // Atoms are read by their numbers 1..n; ListsOf has already checked that the fragment's atoms
    // are packed into exactly this range.
    for (int j = 1; j <= n; ++j) {
        RecAtom& ra = atoms[j];
        ct_InitAtom(ra.a, ra.desc);
        int r = ct_.ct_GetAtom(frag, j, &ra.a, kDescLimit);
        if (r) return r;
        // A stored atomic number in 1..32766 is used as it is; anything else is looked up from the
        // symbol.
        ra.atomicNumber = ra.a.atomicNumber > 0 && ra.a.atomicNumber < 32767 ? ra.a.atomicNumber : AtomicNumber(ra.a.SYM);
        ra.explicitH = ra.a.N != 0;
        ra.charge = ra.a.CHG;
        // An HC of 128 reads as 0, the same as 0; bonded explicit hydrogens are added to this
        // count later.
        ra.hydrogens = ra.a.HC == kStoredZero ? 0 : ra.a.HC;
        if (ra.explicitH) ++explicitCount;
    }
    // Every atom after the first heavy ones must be an explicit hydrogen. Example: n = 5 with
    // atoms 4 and 5 explicit gives heavy = 3 and passes; if atom 2 is explicit and atom 5 is not,
    // heavy = 4 and atom 5 fails the check.
    heavy = n - explicitCount;
    for (int j = heavy + 1; j <= n; ++j)
        if (!atoms[j].explicitH) return kRecWELayout;  // explicit hydrogens come last
    return 0;
}

// The fragment's bonds, each explicit hydrogen counted on its atom.  0, or
// the failure code.
int RecordBuilder::ReadFragBonds(FragLists& fl) {
    const int frag = fl.frag;
    const CtFrag& view = fl.view;
    const int n = fl.n;
    std::vector<RecAtom>& atoms = fl.atoms;
    int& heavyBonds = fl.heavyBonds;
    std::vector<RecBond>& bonds = fl.bonds;
    // Bond indices run from 0 to bondsInUse - 1, unlike atoms, which start at 1.
    bonds.resize(static_cast<std::size_t>(view.bondsInUse));
    for (int k = 0; k < view.bondsInUse; ++k) {
        RecBond& rb = bonds[k];
        ct_InitBond(rb.b, rb.desc);
        int r = ct_.ct_GetBondAt(frag, k, &rb.from, &rb.to, &rb.b, kDescLimit);
        if (r) return r;
        // Ends must lie in 1..n with from below to; this ordering is what lets the tree step treat
        // to as the atom that a bond reaches.
        if (rb.from < 1 || rb.to > n || rb.from >= rb.to) return kRecWELayout;
        bool hFrom = atoms[rb.from].explicitH, hTo = atoms[rb.to].explicitH;
        // heavyBonds counts only bonds between two heavy atoms, which are the bonds the tree and
        // bond type lists describe.
        if (!hFrom && !hTo) ++heavyBonds;
        // Because explicit hydrogens are numbered last and from < to, a hydrogen bonded to a heavy
        // atom is always the to end. A bond between two explicit hydrogens is counted nowhere.
        if (hTo && !hFrom) {
            RecAtom& h = atoms[rb.to];
            RecAtom& a = atoms[rb.from];
            a.charge += h.a.CHG;
            if (h.a.MASS == 2) ++a.deuterium;
            else if (h.a.MASS == 3) ++a.tritium;
            else ++a.hydrogens;
        }
    }
    return 0;
}

// Spanning tree, ring closures, bond types and bond positions.  0, or the
// failure code.
int RecordBuilder::TreeLists(FragLists& fl) {
    const int comp = fl.comp;
    const int frag = fl.frag;
    std::vector<RecAtom>& atoms = fl.atoms;
    int& heavy = fl.heavy;
    int& heavyBonds = fl.heavyBonds;
    std::vector<RecBond>& bonds = fl.bonds;
    std::vector<int>& parentOf = fl.parentOf;
    std::vector<std::pair<int, int>>& closurePairs = fl.closurePairs;
    // A FieldError thrown while writing the tree is caught by ListsOf; list_ makes Lists name the
    // tree list in its log line.
    list_ = kSecTree;
    // Heavy atoms must be numbered in spanning-tree order: a bond whose to equals the next
    // expected atom is that atom's tree bond, and any other bond is a ring closure. Example: bonds
    // (1,2), (2,3), (1,3) give two tree bonds and one closure (1,3).
    if (heavy >= 2) {
        // Each list starts with one reserved count byte; the bond type list has none because its
        // count is written as a 16-bit word.
        std::vector<byte> tree(1), closures(1), types, positions(1);
        std::vector<byte> treeTypes, closureTypes;
        int expected = 2, closureCount = 0;
        std::vector<std::array<int, 3>> marks;
        for (const RecBond& rb : bonds) {
            if (atoms[rb.to].explicitH || atoms[rb.from].explicitH) continue;
            // The record knows single, double and triple bonds only; a
            // bond without one of these orders cannot be written.
            if (rb.b.TYPE < kSingleBond || rb.b.TYPE > kTripleBond) return kRecWEField;
            if (rb.to == expected) {
                parentOf[static_cast<std::size_t>(rb.to)] = rb.from;
                PutByte(tree, rb.from);
                PutByte(treeTypes, rb.b.TYPE);
                ++expected;
            } else {
                // A closure can only join two heavy atoms; bonds to explicit hydrogens have
                // already been skipped.
                if (rb.to > heavy) return kRecWEField;
                PutByte(closures, rb.from);
                PutByte(closures, rb.to);
                closurePairs.emplace_back(rb.from, rb.to);
                PutByte(closureTypes, rb.b.TYPE);
                ++closureCount;
            }
            // Positions are recorded with the ends in the order BondPosition leaves them, after
            // any '+' swap.
            int a = rb.from, b = rb.to;
            int code = BondPosition(&a, &b, rb.desc);
            if (code) marks.push_back({a, b, code});
        }
        // Every heavy atom from 2 to heavy must have received a tree bond, so the fragment's heavy
        // atoms must be connected, and the closures must number heavyBonds - (heavy - 1). Example:
        // a six-ring with heavy = 6 and heavyBonds = 6 has 5 tree bonds and 1 closure.
        if (expected != heavy + 1 || closureCount != heavyBonds - heavy + 1 ||
            static_cast<int>(treeTypes.size() + closureTypes.size()) != heavyBonds)
            return kRecWELayout;
        // A tree of heavy atoms has heavy - 1 bonds; each tree byte is the parent of atoms 2, 3,
        // ... in turn.
        PutCount(tree, 0, heavy - 1);
        Add(kSecTree, tree, comp, frag);
        if (closureCount) {
            PutCount(closures, 0, closureCount);
            Add(kSecRingClosures, closures, comp, frag);
        }
        // Bond types follow the record's bond numbering: the tree bonds to atoms 2..heavy first,
        // then the closures in the order found, matching BondNumber.
        PutWord(types, static_cast<std::uint32_t>(heavyBonds));
        types.insert(types.end(), treeTypes.begin(), treeTypes.end());
        types.insert(types.end(), closureTypes.begin(), closureTypes.end());
        Add(kSecBondTypes, types, comp, frag);
        if (!marks.empty()) {
            // Marks are ordered by first atom, then second; the stable sort keeps the table's
            // order for equal pairs.
            std::stable_sort(marks.begin(), marks.end(), [](const auto& x, const auto& y) {
                return x[0] != y[0] ? x[0] < y[0] : x[1] < y[1];
            });
            // The position count is one byte, so more than 255 marks throws FieldError.
            PutCount(positions, 0, static_cast<long>(marks.size()));
            for (const auto& m : marks) PutByte(positions, m[0]), PutByte(positions, m[1]), PutByte(positions, m[2]);
            Add(kSecBondPositions, positions, comp, frag);
        }
    } else if (heavyBonds > 0) {
        return kRecWELayout;
    }
    return 0;
}

// Atom lists of the heavy atoms.  0, or the failure code.
int RecordBuilder::AtomLists(FragLists& fl) {
    const int comp = fl.comp;
    const int frag = fl.frag;
    const CtFrag& view = fl.view;
    std::vector<RecAtom>& atoms = fl.atoms;
    int& heavy = fl.heavy;
    list_ = kSecHydrogens;
    // Hydrogen counts are packed two heavy atoms to a byte, odd atoms in the high half. Example:
    // atom 1 with 2 hydrogens and atom 2 with 3 give the byte 0x23; with three heavy atoms the
    // list is 2 bytes long.
    std::vector<byte> hydrogens(static_cast<std::size_t>((heavy + 1) / 2), 0);
    std::vector<byte> elements(1), pi(1), valences(1), charges(1), radicals(1), masses(1), isotopes(1),
        coords(1), zs(1);
    bool anyPi = false, anyZ = false;
    int elementCount = 0, valenceCount = 0, chargeCount = 0, radicalCount = 0, massCount = 0, isotopeCount = 0;
    // A fragment charge is written as an item on atom 0 with 128 added, so a fragment charge of -1
    // is stored as 127.
    if (view.FC) {
        PutByte(charges, 0);
        PutByte(charges, (view.FC + 128) & 0xFF);
        ++chargeCount;
    }
    // Each fragment radical is one item on atom 0, written before the atoms' own radicals.
    for (int f = 0; f < view.FR; ++f) PutByte(radicals, 0), ++radicalCount;
    for (int j = 1; j <= heavy; ++j) {
        const RecAtom& ra = atoms[j];
        if (ra.hydrogens > kMaxNibble) return kRecWEField;
        byte& cell = hydrogens[(j - 1) / 2];
        cell = static_cast<byte>(j % 2 ? cell | (ra.hydrogens << 4) : cell | ra.hydrogens);
        // Only atoms other than carbon (atomic number 6) get an element item of atom number and
        // atomic number.
        if (ra.atomicNumber != 6) PutByte(elements, j), PutByte(elements, ra.atomicNumber), ++elementCount;
        // The pi list has one byte per heavy atom and is always built; it is added only when some
        // atom has a nonzero value.
        int piValue = ra.a.PI == kStoredZero ? 0 : ra.a.PI;
        PutByte(pi, piValue);
        anyPi = anyPi || piValue;
        // A valence is written only when VA is set and differs from the element's standard
        // valence, or when the element is not in the table; 128 writes an explicit 0.
        if (ra.a.VA) {
            int va = ra.a.VA == kStoredZero ? 0 : ra.a.VA;
            if (!common::elements::InTable(ra.atomicNumber) || va != common::elements::StandardValence(ra.atomicNumber))
                PutByte(valences, j), PutByte(valences, va), ++valenceCount;
        }
        // The charge here includes the charges of the explicit hydrogens folded into the atom.
        if (ra.charge) PutByte(charges, j), PutByte(charges, (ra.charge + 128) & 0xFF), ++chargeCount;
        for (int k = 0; k < ra.a.RA; ++k) PutByte(radicals, j), ++radicalCount;
        if (ra.a.MASS) {
            if (ra.a.MASS < 0 || ra.a.MASS > 0xFFFF) return kRecWEField;
            PutByte(masses, j);
            PutWord(masses, static_cast<std::uint32_t>(ra.a.MASS));
            ++massCount;
        }
        // Each bonded deuterium or tritium is its own item, so an atom with two deuterium atoms
        // has two items with mass 2.
        for (int k = 0; k < ra.deuterium; ++k) PutByte(isotopes, j), PutByte(isotopes, 2), ++isotopeCount;
        for (int k = 0; k < ra.tritium; ++k) PutByte(isotopes, j), PutByte(isotopes, 3), ++isotopeCount;
        // Y is stored negated, so X = 100 and Y = 50 are written as 100 and -50; Z goes to its own
        // list, which is added only when some heavy atom has a nonzero Z.
        PutSigned16(coords, ra.a.X);
        PutSigned16(coords, -static_cast<long>(ra.a.Y));
        PutSigned16(zs, ra.a.Z);
        anyZ = anyZ || ra.a.Z;
    }
    // The radical and isotope lists are bounded by multiples of heavy + 4.
    if (radicalCount > 2 * (heavy + 4) || isotopeCount > 4 * (heavy + 4)) return kRecWEField;
    // The hydrogen list has no count byte and is always added, even when every count is zero.
    Add(kSecHydrogens, hydrogens, comp, frag);
    AddCounted(fl.comp, fl.frag, kSecElements, elements, elementCount, elementCount > 0);
    AddCounted(fl.comp, fl.frag, kSecPi, pi, heavy, anyPi);
    AddCounted(fl.comp, fl.frag, kSecValencies, valences, valenceCount, valenceCount > 0);
    AddCounted(fl.comp, fl.frag, kSecCharges, charges, chargeCount, chargeCount > 0);
    AddCounted(fl.comp, fl.frag, kSecRadicals, radicals, radicalCount, radicalCount > 0);
    AddCounted(fl.comp, fl.frag, kSecMasses, masses, massCount, massCount > 0);
    AddCounted(fl.comp, fl.frag, kSecIsotopicHydrogens, isotopes, isotopeCount, isotopeCount > 0);
    // Coordinates are always written; heavy already fits a byte, since ListsOf refused larger
    // fragments.
    AddCounted(fl.comp, fl.frag, kSecCoordinates, coords, heavy, true);
    AddCounted(fl.comp, fl.frag, kSecZ, zs, heavy, anyZ);
    return 0;
}

// Explicit hydrogens, each run on one atom reversed.  0, or the failure code.
int RecordBuilder::ExplicitHydrogenLists(FragLists& fl) {
    std::vector<RecAtom>& atoms = fl.atoms;
    int& explicitCount = fl.explicitCount;
    std::vector<RecBond>& bonds = fl.bonds;
    list_ = kSecExplicitHydrogens;
    // Each explicit hydrogen becomes one item on the heavy atom it is bonded to, in the table's
    // bond order.
    if (explicitCount > 0) {
        struct HItem {
            int attached;
            std::vector<byte> item, z;
            bool zNonZero;
        };
        std::vector<HItem> items;
        for (const RecBond& rb : bonds) {
            // Only bonds from a heavy atom to an explicit hydrogen are taken; by the numbering
            // rule the hydrogen is always the to end.
            if (!atoms[rb.to].explicitH || atoms[rb.from].explicitH) continue;
            const RecAtom& h = atoms[rb.to];
            HItem it;
            it.attached = rb.from;
            // The item kind follows the hydrogen's mass: 2 for deuterium, 3 for tritium, and any
            // other mass for ordinary hydrogen.
            int kind = h.a.MASS == 2 ? kDeuteriumKind : h.a.MASS == 3 ? kTritiumKind : kHydrogenKind;
            int a = rb.from, b = rb.to;
            int code = BondPosition(&a, &b, rb.desc);
            // An item holds kind, attached atom, X, negated Y and the bond position code; its Z
            // item holds the attached atom and Z.
            PutByte(it.item, kind);
            PutByte(it.item, rb.from);
            PutSigned16(it.item, h.a.X);
            PutSigned16(it.item, -static_cast<long>(h.a.Y));
            PutByte(it.item, code);
            PutByte(it.z, rb.from);
            PutSigned16(it.z, h.a.Z);
            it.zNonZero = h.a.Z != 0;
            items.push_back(std::move(it));
        }
        // The number of items must equal the number of explicit hydrogens; a hydrogen bonded to no
        // heavy atom, or to two, changes the count and refuses the fragment.
        if (static_cast<int>(items.size()) != explicitCount) return kRecWEField;
        // Runs of consecutive items on the same atom are reversed in place. Example: bonds (1,7),
        // (1,8), (2,9) give the order 8, 7, 9; only adjacent items form a run.
        for (std::size_t s = 0; s < items.size();) {
            std::size_t e = s;
            while (e < items.size() && items[e].attached == items[s].attached) ++e;
            std::reverse(items.begin() + static_cast<long>(s), items.begin() + static_cast<long>(e));
            s = e;
        }
        std::vector<byte> h(1), hz(1);
        bool anyHz = false;
        for (const HItem& it : items) {
            h.insert(h.end(), it.item.begin(), it.item.end());
            hz.insert(hz.end(), it.z.begin(), it.z.end());
            anyHz = anyHz || it.zNonZero;
        }
        // The count byte throws FieldError when there are more than 255 explicit hydrogens, which
        // ListsOf reports as kRecWEField.
        AddCounted(fl.comp, fl.frag, kSecExplicitHydrogens, h, explicitCount, true);
        AddCounted(fl.comp, fl.frag, kSecHydrogenZ, hz, explicitCount, anyHz);
    }
    return 0;
}

// Runs the steps in a fixed order: atoms, bonds, then tree, atom and hydrogen lists, and after
// them stereo, descriptor and group lists. The later steps read the parents, closures and folded
// counts that the earlier ones leave in FragLists.
int RecordBuilder::ListsOf(int comp, int frag, const CtFrag& view) {
    int n = view.atomsInUse;
    // The atoms in use must be numbered 1..n without gaps, since every list refers to atoms by
    // these numbers.
    if (view.firstAtom != 1 || view.lastAtom != n) return kRecWELayout;  // not packed
    FragLists fl{comp, frag, view, n};
    // One extra entry so atoms can be indexed by their numbers from 1.
    fl.atoms.resize(static_cast<std::size_t>(n) + 1);
    int r = ReadFragAtoms(fl);
    if (!r) r = ReadFragBonds(fl);
    if (r) return r;
    const int heavy = fl.heavy;
    if (heavy > kRecordByteMax) return kRecWEField;
    // The last section is the fragment group head that Frag added just before calling Lists, since
    // no section is added in between.
    sections_.back().data[kGroupHeavyAtoms] = static_cast<byte>(heavy);
    // Two more than heavy so that an atom number up to heavy + 1 can be used as an index;
    // BondNumber reads entries up to heavy.
    fl.parentOf.assign(static_cast<std::size_t>(heavy) + 2, 0);
    // A FieldError from any byte or count in these three steps refuses the fragment with
    // kRecWEField; the later steps catch their own.
    try {
        r = TreeLists(fl);
        if (!r) r = AtomLists(fl);
        if (!r) r = ExplicitHydrogenLists(fl);
        if (r) return r;
    } catch (const FieldError&) {
        return kRecWEField;
    }
    std::vector<RecAtom>& atoms = fl.atoms;
    std::vector<RecBond>& bonds = fl.bonds;
    list_ = kSecParities;
    r = StereoLists(comp, frag, atoms, bonds, heavy, fl.parentOf, fl.closurePairs);
    if (r) return r;
    list_ = kSecFragmentKeys;
    r = DescriptorLists(comp, frag, atoms, bonds, n);
    if (r) return r;
    list_ = kSecDisplayGroups;
    r = GroupLists(comp, frag, atoms, heavy);
    if (r) return r;
    list_ = 0;
    return 0;
}

}  // namespace

// ---- stereo sections ----------------------------------------------------------------

namespace {
// A ligand site of 99 at both ends of a bond marks a link of a chain whose two end atoms form one
// stereo element.
constexpr int kChainSite = 99;
// No element may hold more than ten sites, the most that a polyhedron in PolyhedronSites needs.
constexpr int kMaxSites = 10;
constexpr int kStTetrahedral = 2;
constexpr int kStDoubleBond = 15;
constexpr int kStAxis = 16;

// One stereo element: a single atom (partner 0) or a pair with atom below partner. For codes 15
// and 16, slots 0 and 1 hold the sites of atom and slots 2 and 3 those of partner.
struct StereoElement {
    int atom = 0, partner = 0, code = 0;
    std::vector<int> sites, ranks;  // codes 15, 16: four slots, 0 = empty
    bool used = false;
};

// The number of sites that code's polyhedron needs; 0 for other codes, which GatherStereoElements
// then leaves without added sites.
int PolyhedronSites(int code) {
    if (code == 17 || code == 18) return 5;
    if (code >= 19 && code <= 22) return 6;
    if (code == 23 || code == 24) return 7;
    if (code == 25 || code == 26) return 8;
    if (code == 27 || code == 28) return 9;
    if (code == 29 || code == 30) return 10;
    return 0;
}

// Formats up to three integers into a 48-byte buffer for the trace lines.
std::string Hex(const char* format, int a, int b = 0, int c = 0) {
    char text[48];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Sites two to a byte, the first in the high half; L counts itself.
void PackSites(std::vector<byte>& out, const std::vector<int>& sites) {
    // Example: sites {1, 2, 3} take two bytes, so the length byte is 3, followed by 0x12 and 0x30;
    // every site must lie in 0..15.
    if (sites.empty()) throw FieldError{};  // an item without sites cannot be read
    std::size_t bytes = (sites.size() + 1) / 2;
    PutByte(out, static_cast<long>(bytes) + 1);
    for (std::size_t i = 0; i < sites.size(); i += 2) {
        int hi = sites[i], lo = i + 1 < sites.size() ? sites[i + 1] : 0;
        if (hi < 0 || hi > 15 || lo < 0 || lo > 15) throw FieldError{};
        out.push_back(static_cast<byte>((hi << 4) | lo));
    }
}

// Per bond: the sites, ranks, stereo-code copies and partners of its ends.
struct StereoEnds {
    // Index 0 is the bond's from end and index 1 its to end; site and rank 0 mean none.
    int site[2], rank[2], st[2], partner[2];
};

// The state that the steps of StereoLists share: the fragment's atoms and
// bonds, its spanning tree and closures, the count of stereo atoms left to
// place, each bond's ends, the elements and the relative or racemic mark
// still to write.
struct StereoWork {
    // The references are the lists ListsOf built, so a StereoWork must not outlive that call. n
    // starts as the count of heavy atoms with a stereo code.
    const std::vector<RecAtom>& atoms;
    std::vector<RecBond>& bonds;
    int heavy;
    const std::vector<int>& parentOf;
    const std::vector<std::pair<int, int>>& closures;
    int n = 0;
    std::vector<StereoEnds> ends{};
    std::vector<StereoElement> elements{};
    int mark = 0;
};

// The stereo sections being written and their item counts.
struct StereoSections {
    // Each list starts with one reserved count byte, and each c field counts its list's items;
    // StereoLists adds every nonempty list once all elements are written.
    std::vector<byte> s6 = std::vector<byte>(1), s7 = std::vector<byte>(1), s8 = std::vector<byte>(1),
                      s20 = std::vector<byte>(1), s21 = std::vector<byte>(1), s22 = std::vector<byte>(1),
                      s36 = std::vector<byte>(1), s37 = std::vector<byte>(1), s38 = std::vector<byte>(1);
    int c6 = 0, c7 = 0, c8 = 0, c20 = 0, c21 = 0, c22 = 0, c36 = 0, c37 = 0, c38 = 0;
};

// A chain, an element or an item the record cannot express: the failing
// step is named on the log.
int AxesFailed() {
    // Reported as a layout failure, like every other stereo failure.
    LogPrintf("ERROR sgLocateAxes\n");
    return static_cast<int>(kRecWELayout);
}

int ElementsFailed() {
    // The second number in the log line tells the step: 1 for gathering the elements, 2 for an
    // item or a descriptor.
    LogPrintf("ERROR sgMakeAS at %d = %d\n", 1, kRecWELayout);
    return static_cast<int>(kRecWELayout);
}

int DescFailed(const StereoElement& e, int bond) {
    LogPrintf("ERROR sgMakeDesc: %d, %d - %d (%d)\n", e.code, e.atom, e.partner, bond);
    LogPrintf("ERROR sgMakeAS at %d = %d\n", 2, kRecWELayout);
    return static_cast<int>(kRecWELayout);
}

// The ends of every bond as the bond's ligand sites, ranks and stereo codes
// give them.
void TakeStereoEnds(StereoWork& w) {
    // A site or rank of 255 reads as 0 (none); the stereo code of each end is taken from its
    // atom's ST as an unsigned byte.
    const std::vector<RecAtom>& atoms = w.atoms;
    std::vector<RecBond>& bonds = w.bonds;
    w.ends.resize(bonds.size());
    for (std::size_t k = 0; k < bonds.size(); ++k) {
        const RecBond& rb = bonds[k];
        w.ends[k] = {{rb.b.LGm == 255 ? 0 : rb.b.LGm, rb.b.LGp == 255 ? 0 : rb.b.LGp},
                     {rb.b.RKm == 255 ? 0 : rb.b.RKm, rb.b.RKp == 255 ? 0 : rb.b.RKp},
                     {static_cast<std::uint8_t>(atoms[rb.from].a.ST), static_cast<std::uint8_t>(atoms[rb.to].a.ST)},
                     {0, 0}};
    }
}

// Chains of bonds marked 99 at both ends: their end atoms are partners.  0,
// or the failure code.
int PairChainEnds(StereoWork& w) {
    // Each bond with site 99 at both ends starts a walk in both directions along bonds marked 99
    // at the current atom, until an atom has no further such bond. The two atoms reached become
    // partners for every end with a real site on them. The chain's marks are cleared afterwards,
    // so its other bonds do not start a walk again.
    const std::vector<RecAtom>& atoms = w.atoms;
    std::vector<RecBond>& bonds = w.bonds;
    std::vector<StereoEnds>& ends = w.ends;
    int& n = w.n;
    // The site that bond k has at atom, chosen by which end of the bond the atom is.
    auto siteAt = [&](std::size_t k, int atom) { return bonds[k].from == atom ? ends[k].site[0] : ends[k].site[1]; };
    for (std::size_t k = 0; k < bonds.size(); ++k) {
        if (ends[k].site[0] != kChainSite || ends[k].site[1] != kChainSite) continue;
        std::vector<std::size_t> chain{k};
        auto walk = [&](int from, int away) -> int {
            int current = from;
            std::size_t back = k;
            for (std::size_t steps = 0;; ++steps) {
                // More steps than there are bonds can only come from a cycle, which fails.
                if (steps > bonds.size()) return -1;
                std::size_t next = bonds.size();
                int count = 0;
                for (std::size_t b = 0; b < bonds.size(); ++b) {
                    // The bond just walked along is skipped, and only bonds that touch the current
                    // atom count.
                    if (b == back || (bonds[b].from != current && bonds[b].to != current)) continue;
                    if (siteAt(b, current) == kChainSite) next = b, ++count;
                }
                if (count == 0) return current;
                // A branch, two bonds marked 99 leaving one atom, cannot be followed and fails.
                if (count > 1) return -1;
                int other = bonds[next].from == current ? bonds[next].to : bonds[next].from;
                if (other == away) return -1;  // the chain closes on itself
                chain.push_back(next);
                back = next;
                current = other;
            }
        };
        // Example: bonds (1,2) and (2,3) marked 99 at all ends: walking from atom 2 away from 1
        // reaches 3, walking from 1 finds nothing more, so atoms 3 and 1 become partners.
        int e1 = walk(bonds[k].to, bonds[k].from);
        int e2 = e1 < 0 ? -1 : walk(bonds[k].from, bonds[k].to);
        if (e1 < 0 || e2 < 0) return AxesFailed();
        for (std::size_t b = 0; b < bonds.size(); ++b)
            for (int end = 0; end < 2; ++end) {
                int atom = end == 0 ? bonds[b].from : bonds[b].to;
                int site = ends[b].site[end];
                if (site == 0 || site == kChainSite) continue;
                if (atom == e1) ends[b].partner[end] = e2;
                if (atom == e2) ends[b].partner[end] = e1;
            }
        // When either end carries a stereo code, both must carry the same one; the two atoms then
        // form one element, so n drops by one.
        int st1 = static_cast<std::uint8_t>(atoms[e1].a.ST), st2 = static_cast<std::uint8_t>(atoms[e2].a.ST);
        if (st1 || st2) {
            if (st1 != st2) return AxesFailed();
            --n;
        }
        for (std::size_t b : chain) ends[b].site[0] = ends[b].site[1] = ends[b].st[0] = ends[b].st[1] = 0;
    }
    return 0;
}

// The stereo elements of the ends that carry a stereo code, each with its
// sites and ranks filled up to its polyhedron.  0, or the failure code.
int GatherStereoElements(StereoWork& w) {
    // Elements are gathered only from ends with a stereo code on heavy atoms. A pair is keyed by
    // its lower and higher atom, so both ends of a pair reach the same element, and a single atom
    // is keyed with partner 0.
    std::vector<RecBond>& bonds = w.bonds;
    std::vector<StereoEnds>& ends = w.ends;
    std::vector<StereoElement>& elements = w.elements;
    const int heavy = w.heavy;
    int& n = w.n;
    // There is one slot per expected element; more distinct elements than n fail below.
    elements.assign(static_cast<std::size_t>(n), StereoElement{});
    for (std::size_t k = 0; k < bonds.size(); ++k)
        for (int end = 0; end < 2; ++end) {
            if (!ends[k].st[end]) continue;
            int atom = end == 0 ? bonds[k].from : bonds[k].to;
            if (atom > heavy) continue;
            int partner = ends[k].partner[end];
            int keyAtom = partner ? std::min(atom, partner) : atom, keyPartner = partner ? std::max(atom, partner) : 0;
            StereoElement* e = nullptr;
            for (StereoElement& x : elements)
                if (x.used && x.atom == keyAtom && x.partner == keyPartner) e = &x;
            if (!e)
                for (StereoElement& x : elements)
                    if (!x.used) {
                        e = &x;
                        e->used = true;
                        e->atom = keyAtom;
                        e->partner = keyPartner;
                        // The code comes from the first end that creates the element; later ends
                        // only add sites.
                        e->code = ends[k].st[end];
                        if (e->code == kStDoubleBond || e->code == kStAxis) e->sites.assign(4, 0), e->ranks.assign(4, 0);
                        break;
                    }
            if (!e) return ElementsFailed();
            int site = ends[k].site[end], rank = ends[k].rank[end];
            // For codes 15 and 16 the element's atom fills slot 0 and then 1, and its partner slot
            // 2 and then 3; a third site at one atom fails, and a missing rank counts as 1.
            if (e->code == kStDoubleBond || e->code == kStAxis) {
                if (rank == 0) rank = 1;
                int slot = atom == e->atom ? 0 : 2;
                if (e->sites[slot]) ++slot;
                if (e->sites[slot]) return ElementsFailed();
                e->sites[slot] = site;
                e->ranks[slot] = rank;
            } else {
                // Other codes skip a site of 0 or one already present; ranks are kept only for
                // tetrahedral elements.
                if (site == 0 || std::find(e->sites.begin(), e->sites.end(), site) != e->sites.end()) continue;
                if (static_cast<int>(e->sites.size()) >= kMaxSites) return ElementsFailed();
                e->sites.push_back(site);
                if (e->code == kStTetrahedral) e->ranks.push_back(rank);
            }
        }
    for (StereoElement& e : elements) {
        if (!e.used) continue;
        // A pair element with one site at its atom gets site 2 with rank 4 in slot 1.
        if ((e.code == kStDoubleBond || e.code == kStAxis) && e.sites[1] == 0) e.sites[1] = 2, e.ranks[1] = 4;
        int want = PolyhedronSites(e.code);
        // A polyhedron's missing site numbers are appended in increasing order. Example: code 17
        // with sites {3, 1} becomes {3, 1, 2, 4, 5}.
        for (int s = 1; s <= want; ++s)
            if (std::find(e.sites.begin(), e.sites.end(), s) == e.sites.end()) {
                if (static_cast<int>(e.sites.size()) >= kMaxSites) return ElementsFailed();
                e.sites.push_back(s);
            }
    }
    return 0;
}

// The record's number of the bond between a and b (0: none).
int BondNumber(const StereoWork& w, int a, int b) {
    // Tree bond to atom b has number b - 1, and closure i (from 0) has number heavy + i. Example
    // with heavy = 6: the tree bond to atom 4 is bond 3, and the first closure is bond 6.
    if (a > b) std::swap(a, b);
    if (b <= w.heavy && w.parentOf[static_cast<std::size_t>(b)] == a) return b - 1;
    for (std::size_t i = 0; i < w.closures.size(); ++i)
        if (w.closures[i].first == a && w.closures[i].second == b) return w.heavy + static_cast<int>(i);
    return 0;
}

// Whether atoms a and b are bonded.
bool Bonded(const StereoWork& w, int a, int b) {
    // A linear search over all bonds, including those to explicit hydrogens.
    for (const RecBond& rb : w.bonds)
        if ((rb.from == a && rb.to == b) || (rb.from == b && rb.to == a)) return true;
    return false;
}

// The item of element e in its section; descSection := the section of its
// descriptor (0: none) and bond := its bond number.  0, or the failure code.
int PutStereoItem(StereoWork& w, StereoSections& o, const StereoElement& e, int& descSection, int& bond) {
    // The section is chosen by code and by whether the element is a single atom, a bonded pair or
    // an unbonded pair. Only tetrahedral single atoms, bonded double-bond pairs and unbonded axis
    // pairs set descSection, so only they get a descriptor.
    bool pair = e.partner != 0;
    bool joined = pair && Bonded(w, e.atom, e.partner);
    bond = pair ? BondNumber(w, e.atom, e.partner) : 0;
    // v: 0 when the third site (slot 3) is 3 or 1 as the item asks.
    auto markItem = [&](std::vector<byte>& out, int& count, bool wide) {
        // The relative or racemic mark is written once, as an extra item ahead of the first item
        // in whichever section receives one first; the wide form serves sections whose items begin
        // with more bytes.
        if (!w.mark) return;
        if (wide) PutByte(out, 0), PutByte(out, 0), PutByte(out, 2), PutByte(out, w.mark);
        else PutByte(out, 0), PutByte(out, w.mark);
        ++count;
        w.mark = 0;
    };
    // 0 when slot 2 holds site 1, otherwise 1; the double-bond and axis items carry it as their
    // last byte.
    int slotV = (e.sites.size() >= 3 && e.sites[2] == 1) ? 0 : 1;
    if (e.code == kStTetrahedral && !pair) {
        markItem(o.s6, o.c6, false);
        // A single tetrahedral centre stores 0 when its third site is 3, otherwise 1.
        PutByte(o.s6, e.atom), PutByte(o.s6, e.sites.size() >= 3 && e.sites[2] == 3 ? 0 : 1), ++o.c6;
        descSection = 36;
    } else if ((e.code == kParityCodeEven || e.code == kParityCodeOdd) && !pair) {
        // A parity the reader took without ligand sites goes back as
        // the same parity item.
        markItem(o.s6, o.c6, false);
        PutByte(o.s6, e.atom), PutByte(o.s6, kParityCodeEven - e.code), ++o.c6;
    } else if (e.code == kStDoubleBond && joined) {
        // A bonded pair whose bond is neither a tree bond nor a closure has bond number 0 and
        // cannot be written.
        if (bond == 0) return DescFailed(e, bond);
        PutByte(o.s7, bond), PutByte(o.s7, slotV), ++o.c7;
        descSection = 37;
    } else if (e.code == kStDoubleBond && pair) {
        // An unbonded double-bond pair is written in the chain polyhedra list with the fixed bytes
        // shown around its atoms and v.
        markItem(o.s22, o.c22, true);
        PutByte(o.s22, 2), PutByte(o.s22, e.atom), PutByte(o.s22, e.partner), PutByte(o.s22, 15), PutByte(o.s22, 2),
            PutByte(o.s22, slotV), ++o.c22;
    } else if (e.code == kStAxis && joined) {
        markItem(o.s21, o.c21, true);
        PutByte(o.s21, bond), PutByte(o.s21, 16), PutByte(o.s21, 2), PutByte(o.s21, slotV), ++o.c21;
    } else if (e.code == kStAxis && pair) {
        markItem(o.s8, o.c8, false);
        PutByte(o.s8, 2), PutByte(o.s8, e.atom), PutByte(o.s8, e.partner), PutByte(o.s8, slotV), ++o.c8;
        descSection = 38;
    } else if (!pair) {
        markItem(o.s20, o.c20, true);
        // A single atom with any other code is written as atom, code and its packed sites.
        PutByte(o.s20, e.atom), PutByte(o.s20, e.code), PackSites(o.s20, e.sites), ++o.c20;
    } else if (joined) {
        markItem(o.s21, o.c21, true);
        PutByte(o.s21, bond), PutByte(o.s21, e.code), PackSites(o.s21, e.sites), ++o.c21;
    } else {
        markItem(o.s22, o.c22, true);
        PutByte(o.s22, 2), PutByte(o.s22, e.atom), PutByte(o.s22, e.partner), PutByte(o.s22, e.code),
            PackSites(o.s22, e.sites), ++o.c22;
    }
    return 0;
}

// The descriptor of element e in section descSection, from its sites and
// ranks.  0, or the failure code.
int PutStereoDescriptor(StereoSections& o, const StereoElement& e, int descSection, int bond, bool trace) {
    // A descriptor needs three or four nonzero sites. Tetrahedral descriptors come from the parity
    // of the rank order once sites are sorted; double bond and axis descriptors come from
    // comparing the rank order at the two ends.
    std::vector<int> sites = e.sites, ranks = e.ranks;
    int filled = 0;
    for (int x : sites) filled += x != 0;
    if (filled < 3 || filled > 4) return DescFailed(e, bond);
    int d = 0;
    if (e.code == kStTetrahedral) {
        bool anyRank = false;
        for (int r : ranks) anyRank = anyRank || r;
        // A tetrahedral element without any rank gets no descriptor, which is not a failure.
        if (!anyRank) return 0;
        // Missing values 1..4 are appended to both sites and ranks, so each becomes a permutation
        // that can be sorted.
        for (int v = 1; v <= 4; ++v) {
            if (std::find(sites.begin(), sites.end(), v) == sites.end()) sites.push_back(v);
            if (std::find(ranks.begin(), ranks.end(), v) == ranks.end()) ranks.push_back(v);
        }
        ranks.resize(sites.size(), 0);
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t i = 0; i + 1 < sites.size(); ++i)
                if (sites[i] > sites[i + 1]) std::swap(sites[i], sites[i + 1]), std::swap(ranks[i], ranks[i + 1]), swapped = true;
        }
        // Example: sites {2, 1, 3} with ranks {1, 2, 3} become {2, 1, 3, 4} and {1, 2, 3, 4};
        // sorting by site gives ranks {2, 1, 3, 4}, one exchange sorts them, so d = 2.
        int exchanges = 0;
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t i = 0; i + 1 < ranks.size(); ++i)
                if (ranks[i] > ranks[i + 1]) std::swap(ranks[i], ranks[i + 1]), ++exchanges, swapped = true;
        }
        d = exchanges % 2 == 0 ? 1 : 2;
    } else {
        // An empty slot 3 gets whichever of sites 1 and 2 slot 2 lacks, with rank 4.
        if (sites[3] == 0) {
            sites[3] = sites[2] == 1 ? 2 : 1;
            ranks[3] = 4;
        }
        // At each end only the ranks are swapped when the two sites are out of order, so the ranks
        // read in site order.
        for (int endSlot = 0; endSlot < 4; endSlot += 2)
            if (sites[endSlot] > sites[endSlot + 1]) std::swap(ranks[endSlot], ranks[endSlot + 1]);
        // Equal ranks at either end leave the element without a descriptor.
        if (ranks[0] == ranks[1] || ranks[2] == ranks[3]) return 0;
        // Example: ranks {1, 4} at one end and {2, 4} at the other both rise, so d = 1; if one end
        // falls, d = 2.
        d = ((ranks[0] < ranks[1]) == (ranks[2] < ranks[3])) ? 1 : 2;
    }
    if (trace)
        LogPrintf("%d - %d: %02X%02X%02X%02X %02X%02X%02X%02X\n", e.atom, e.partner, sites[0], sites[1],
                  sites[2], sites[3], ranks[0], ranks[1], ranks[2], ranks[3]);
    // The descriptor goes to the section its item chose, addressed like the item: by atom, by bond
    // number or by the atom pair.
    if (descSection == 36) PutByte(o.s36, e.atom), PutByte(o.s36, d), ++o.c36;
    if (descSection == 37) PutByte(o.s37, bond), PutByte(o.s37, d), ++o.c37;
    if (descSection == 38) PutByte(o.s38, 2), PutByte(o.s38, e.atom), PutByte(o.s38, e.partner), PutByte(o.s38, d), ++o.c38;
    return 0;
}
}  // namespace

int RecordBuilder::StereoLists(int comp, int frag, const std::vector<RecAtom>& atoms,
                               std::vector<RecBond>& bonds, int heavy, const std::vector<int>& parentOf,
                               const std::vector<std::pair<int, int>>& closures) {
    StereoWork w{atoms, bonds, heavy, parentOf, closures};
    // Only heavy atoms count; a fragment with no stereo code writes no stereo list.
    for (int j = 1; j <= heavy; ++j) w.n += atoms[j].a.ST != 0;
    if (w.n == 0) return 0;
    TakeStereoEnds(w);
    int r = PairChainEnds(w);
    if (r) return r;
    // n falls below zero only when more chain pairs were merged than heavy atoms carried codes.
    if (w.n < 0) return kRecWELayout;
    r = GatherStereoElements(w);
    if (r) return r;
    if (ct_.Trace()) {
        // One line per element: its atoms and code, ten sites and ten ranks.
        for (const StereoElement& e : w.elements) {
            if (!e.used) continue;
            std::string line = Hex("%d - %d %d: ", e.atom, e.partner, e.code);
            for (int i = 0; i < kMaxSites; ++i) line += Hex("%02X", i < static_cast<int>(e.sites.size()) ? e.sites[i] : 0);
            line += " ";
            for (int i = 0; i < kMaxSites; ++i) line += Hex("%02X", i < static_cast<int>(e.ranks.size()) ? e.ranks[i] : 0);
            LogPrintf("%s\n", line.c_str());
        }
    }
    char desc[kDescLimit + 1];
    CtFrag fv;
    ct_InitFrag(fv, nullptr, nullptr, desc);
    // A fragment whose descriptor cannot be read gets no mark.
    if (ct_.ct_GetFrag(frag, &fv, kDescLimit) != 0) desc[0] = '\0';
    // "RAC" is looked for first, so a text holding both writes the racemic mark; the mark is
    // stored as the character code of '2' or '3'.
    w.mark = std::strstr(desc, "RAC") ? '2' : std::strstr(desc, "rel") ? '3' : 0;
    StereoSections o;
    // Here a FieldError, such as a site above 15 or a count above 255, refuses the fragment with
    // kRecWELayout rather than kRecWEField.
    try {
        for (StereoElement& e : w.elements) {
            if (!e.used) continue;
            int descSection = 0, bond = 0;
            r = PutStereoItem(w, o, e, descSection, bond);
            if (!r && descSection) r = PutStereoDescriptor(o, e, descSection, bond, ct_.Trace());
            if (r) return r;
        }
        // The lists are added in this fixed order whatever the order of the elements, each only
        // when it has items.
        AddCounted(comp, frag, kSecParities, o.s6, o.c6, o.c6 != 0);
        AddCounted(comp, frag, kSecBondSteric, o.s7, o.c7, o.c7 != 0);
        AddCounted(comp, frag, kSecChainStereo, o.s8, o.c8, o.c8 != 0);
        AddCounted(comp, frag, kSecPolyhedra, o.s20, o.c20, o.c20 != 0);
        AddCounted(comp, frag, kSecChainPolyhedraBond, o.s21, o.c21, o.c21 != 0);
        AddCounted(comp, frag, kSecChainPolyhedra, o.s22, o.c22, o.c22 != 0);
        AddCounted(comp, frag, kSecAtomDescriptors, o.s36, o.c36, o.c36 != 0);
        AddCounted(comp, frag, kSecBondDescriptors, o.s37, o.c37, o.c37 != 0);
        AddCounted(comp, frag, kSecChainDescriptors, o.s38, o.c38, o.c38 != 0);
    } catch (const FieldError&) {
        return kRecWELayout;
    }
    return 0;
}

// ---- descriptor lists and atom groups -----------------------------------------------

namespace {
// The descriptor names a record can carry, with their codes.
struct RecordDesc {
    int code;
    const char* name;
};
// The names the record accepts; RecordDescCode searches it from the end and an unlisted name has
// no code.
const RecordDesc kRecordDescTable[] = {
    {1, "R"},          {2, "S"},         {3, "RS"},       {4, "SR"},      {5, "ambo"},    {6, "erythro"},
    {7, "threo"},      {8, "alpha(F)"},  {9, "beta(F)"},  {20, "cis"},    {21, "trans"},  {22, "Z"},
    {23, "E"},         {24, "c"},        {25, "t"},       {26, "ref"},    {27, "endo"},   {28, "exo"},
    {29, "syn"},       {30, "anti"},     {31, "alpha"},   {32, "beta"},   {40, "R(a)"},   {41, "S(a)"},
    {42, "R(p)"},      {43, "S(p)"},     {44, "P"},       {45, "M"},      {46, "rel"},    {47, "meso"},
    {49, "RAC"},       {50, "PLUS"},     {51, "MINUS"},   {60, "D"},      {61, "L"},      {62, "D(s)"},
    {63, "D(g)"},      {64, "L(s)"},     {65, "L(g)"},    {66, "xi"},
};
constexpr int kDescMarkStructure = 3;   // the element describes the structure
constexpr int kGroupNumberDigits = 20;
constexpr int kKeyListBytes = 32512;
// Explicit hydrogens are referred to by these numbers according to their mass instead of their
// atom numbers.
constexpr int kRefHydrogen = 999, kRefDeuterium = 998, kRefTritium = 997;

// The record code of a descriptor name, 0 when the record has none.  The
// table's own form "ST" and a number stands for the name of that code.
int RecordDescCode(const std::string& name) {
    // A name of the form "ST" and a digit is first replaced by its vocabulary name through
    // DescNameIndex and DescName; a row that has no name gives 0.
    std::string plain = name;
    if (plain.size() > 2 && plain[0] == 'S' && plain[1] == 'T' && plain[2] >= '0' && plain[2] <= '9') {
        int row = DescNameIndex(plain.c_str());
        const char* vocabulary = row >= 0 ? DescName(row) : nullptr;
        if (!vocabulary) return 0;
        plain = vocabulary;
    }
    for (int i = static_cast<int>(std::size(kRecordDescTable)) - 1; i >= 0; --i)
        if (plain == kRecordDescTable[i].name) return kRecordDescTable[i].code;
    return 0;
}

// Byte order of two reference lists written as BE16: a list that begins
// the other comes first.
bool RefsBefore(const std::vector<int>& x, const std::vector<int>& y) {
    // Lexicographic order, with a list that is a prefix of the other first. Example: {3, 5} comes
    // before {3, 5, 7}, and {2, 9} before {3}.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (x[i] != y[i]) return x[i] < y[i];
    return x.size() < y.size();
}
}  // namespace

// Section 25: the fragment's own descriptor codes; section 92: the codes of
// atoms and bonds with the atoms that carry them, merged by code and group.
int RecordBuilder::DescriptorLists(int comp, int frag, const std::vector<RecAtom>& atoms,
                                   const std::vector<RecBond>& bonds, int atomsInUse) {
    char desc[kDescLimit + 1];
    CtFrag fv;
    ct_InitFrag(fv, nullptr, nullptr, desc);
    // A fragment whose descriptor cannot be read has no fragment codes; the atom and bond lists
    // are still written.
    if (ct_.ct_GetFrag(frag, &fv, kDescLimit) != 0) desc[0] = '\0';
    std::vector<int> fragmentCodes;
    // Fragment codes are kept once each and sorted by code.
    for (const std::string& item : Items(desc)) {
        int code = RecordDescCode(item);
        if (code && std::find(fragmentCodes.begin(), fragmentCodes.end(), code) == fragmentCodes.end())
            fragmentCodes.push_back(code);
    }
    std::sort(fragmentCodes.begin(), fragmentCodes.end());
    struct Element {
        int code, group;
        std::vector<int> refs;
    };
    std::vector<Element> elements;
    // A heavy atom is referred to by its number and an explicit hydrogen by its mass code, so
    // several hydrogens share one reference value.
    auto ref = [&](int j) {
        const RecAtom& a = atoms[static_cast<std::size_t>(j)];
        if (!a.explicitH) return j;
        return a.a.MASS == 2 ? kRefDeuterium : a.a.MASS == 3 ? kRefTritium : kRefHydrogen;
    };
    long largestGroup = 0;
    // Atom items have the form name or name:group; a group number of more than 20 digits or
    // outside 0..INT32_MAX/2 refuses the fragment.
    for (int j = 1; j <= atomsInUse; ++j) {
        for (const std::string& item : Items(atoms[static_cast<std::size_t>(j)].desc)) {
            std::size_t colon = item.find(':');
            std::string name = item.substr(0, colon);
            long group = 0;
            if (colon != std::string::npos) {
                std::string number = item.substr(colon + 1);
                if (number.size() > static_cast<std::size_t>(kGroupNumberDigits)) return kRecWEField;
                group = std::strtol(number.c_str(), nullptr, 10);
                if (group < 0 || group > INT32_MAX / 2) return kRecWEField;
            }
            // The largest group number among all atom items, kept so that bond descriptors get
            // group numbers above every atom group.
            largestGroup = std::max(largestGroup, group);
            int code = RecordDescCode(name);
            // Atoms with the same code and group merge into one element later; an item without a
            // group has group 0, so all ungrouped atoms with one code become a single element.
            if (code) elements.push_back({code, static_cast<int>(group), {ref(j)}});
        }
    }
    // Each bond descriptor gets a fresh group, so its two end atoms merge into one element with
    // two references.
    for (const RecBond& rb : bonds)
        for (const std::string& item : Items(rb.desc)) {
            int code = RecordDescCode(item);
            if (!code) continue;
            int g = static_cast<int>(++largestGroup);
            elements.push_back({code, g, {ref(rb.from)}});
            elements.push_back({code, g, {ref(rb.to)}});
        }
    // More than four elements per atom in use refuses the fragment.
    if (elements.size() > 4u * static_cast<std::size_t>(atomsInUse)) return kRecWEField;
    // Sorting by code and group makes the members of one element adjacent, so a single pass can
    // merge them.
    std::stable_sort(elements.begin(), elements.end(), [](const Element& x, const Element& y) {
        return x.code != y.code ? x.code < y.code : x.group < y.group;
    });
    std::vector<Element> merged;
    for (const Element& e : elements) {
        if (!merged.empty() && merged.back().code == e.code && merged.back().group == e.group)
            merged.back().refs.push_back(e.refs.front());
        else
            merged.push_back(e);
    }
    // After merging, elements are ordered by code and then by their reference lists as RefsBefore
    // compares them.
    std::stable_sort(merged.begin(), merged.end(), [](const Element& x, const Element& y) {
        return x.code != y.code ? x.code < y.code : RefsBefore(x.refs, y.refs);
    });
    try {
        if (!fragmentCodes.empty()) {
            std::vector<byte> keys(1);
            PutCount(keys, 0, static_cast<long>(fragmentCodes.size()));
            // Each fragment code is followed by a zero byte.
            for (int code : fragmentCodes) PutByte(keys, code), PutByte(keys, 0);
            Add(kSecFragmentKeys, keys, comp, frag);
        }
        if (!merged.empty()) {
            std::vector<byte> lists(1);
            PutCount(lists, 0, static_cast<long>(merged.size()));
            long bytes = 0;
            for (const Element& e : merged) {
                // An element takes three bytes plus two per reference, and the running total must
                // stay within kKeyListBytes.
                bytes += 2 * static_cast<long>(e.refs.size()) + 3;
                if (bytes > kKeyListBytes) return kRecWEField;
                PutByte(lists, e.code);
                PutByte(lists, kDescMarkStructure);
                PutByte(lists, static_cast<long>(e.refs.size()));
                for (int r : e.refs) PutWord(lists, static_cast<std::uint32_t>(r));
            }
            Add(kSecKeyLists, lists, comp, frag);
        }
    } catch (const FieldError&) {
        return kRecWEField;
    }
    return 0;
}

// Sections 18 and 19: atoms that share a group code, with the sums of their
// hydrogens, isotopic hydrogens, charges and radicals, and each member's own.
int RecordBuilder::GroupLists(int comp, int frag, const std::vector<RecAtom>& atoms, int heavy) {
    // The sums in their written order; their indices are the codes putSums writes before each
    // value.
    constexpr int kSums = 6;  // hydrogens, deuterium, tritium, positive, negative, radical
    auto own = [&](int j) {
        const RecAtom& a = atoms[static_cast<std::size_t>(j)];
        std::array<int, kSums> v{a.hydrogens, a.deuterium, a.tritium, a.charge > 0 ? a.charge : 0,
                                 a.charge < 0 ? -a.charge : 0, a.a.RA};
        return v;
    };
    // The low 16 bits of TA are the group code; 0 means the atom is in no group.
    auto groupCode = [&](int j) { return atoms[static_cast<std::size_t>(j)].a.TA & 0xFFFF; };
    struct Group {
        int code;
        std::vector<int> members;
        std::array<int, kSums> sums{};
    };
    std::vector<Group> groups;
    for (int j = 1; j <= heavy; ++j) {
        int code = groupCode(j);
        if (!code) continue;
        Group* g = nullptr;
        // Groups are created in the order of their first member, and every heavy atom with a code
        // joins the group with that code.
        for (Group& x : groups)
            if (x.code == code) g = &x;
        if (!g) {
            groups.push_back(Group{code, {}, {}});
            g = &groups.back();
        }
        g->members.push_back(j);
        std::array<int, kSums> v = own(j);
        for (int k = 0; k < kSums; ++k) g->sums[static_cast<std::size_t>(k)] += v[static_cast<std::size_t>(k)];
    }
    if (groups.empty()) return 0;
    // The pattern of the sums present, the radical most significant.
    auto pattern = [](const Group& g) {
        int bits = 0;
        for (int k = 0; k < kSums; ++k)
            if (g.sums[static_cast<std::size_t>(k)]) bits |= 1 << k;
        return bits;
    };
    // Groups are ordered by pattern and then by first member; the stable sort keeps equal keys in
    // order.
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& x, const Group& y) {
        int px = pattern(x), py = pattern(y);
        return px != py ? px < py : x.members.front() < y.members.front();
    });
    // Writes the number of nonzero sums and then each as its index and value; a value above one
    // byte throws FieldError.
    auto putSums = [](std::vector<byte>& out, const std::array<int, kSums>& v) {
        int f = 0;
        for (int x : v) f += x != 0;
        PutByte(out, f);
        for (int k = 0; k < kSums; ++k)
            if (v[static_cast<std::size_t>(k)]) PutByte(out, k), PutByte(out, v[static_cast<std::size_t>(k)]);
    };
    try {
        std::vector<byte> list(1), perAtom(1);
        PutCount(list, 0, static_cast<long>(groups.size()));
        for (const Group& g : groups) {
            putSums(list, g.sums);
            PutByte(list, static_cast<long>(g.members.size()));
            for (int m : g.members) PutByte(list, m);
        }
        PutCount(perAtom, 0, static_cast<long>(groups.size()));
        // Each grouped heavy atom follows in atom order, with its own sums.
        for (int j = 1; j <= heavy; ++j) {
            if (!groupCode(j)) continue;
            PutByte(perAtom, j);
            putSums(perAtom, own(j));
        }
        Add(kSecDisplayGroups, list, comp, frag);
        Add(kSecGroupAtoms, perAtom, comp, frag);
    } catch (const FieldError&) {
        return kRecWEField;
    }
    return 0;
}

namespace {

// Group lengths and member counts; the members of each fragment group and
// the leading members of component and system groups sorted by type.
int RecordBuilder::SumHeaders() {
    // The total of all sections with their heads is checked first, before any group length is
    // summed.
    long total = 0;
    for (const Section& s : sections_) total += static_cast<long>(s.data.size()) + kSectionHead;
    if (total > kRecordMaxLength) return kRecWEMemory;
    // Only sections inside the range move; the stable sort keeps equal types in the order they
    // were added.
    auto sortRun = [&](std::size_t from, std::size_t to) {
        std::stable_sort(sections_.begin() + static_cast<long>(from), sections_.begin() + static_cast<long>(to),
                         [](const Section& x, const Section& y) { return x.type < y.type; });
    };
    // The end of the run after section i whose sections all satisfy member; the run stops at the
    // first section that does not.
    auto span = [&](std::size_t i, auto&& member) {
        std::size_t e = i + 1;
        while (e < sections_.size() && member(sections_[e])) ++e;
        return e;
    };
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        Section& h = sections_[i];
        if (h.type != kSecFragment && h.type != kSecNoAtoms) continue;
        int frag = h.frag;
        // A fragment group's members are the following sections of the same fragment, up to the
        // next group head; they are sorted by type.
        std::size_t e = span(i, [&](const Section& s) { return s.frag == frag && !IsGroup(s.type); });
        sortRun(i + 1, e);
    }
    // A group's length is its own block plus each member with its head, written big-endian at
    // kGroupLength; a length above the record limit fails.
    auto setLength = [&](Section& h, std::size_t from, std::size_t to) {
        long length = kGroupBlock;
        for (std::size_t k = from; k < to; ++k) length += static_cast<long>(sections_[k].data.size()) + kSectionHead;
        if (length > kRecordMaxLength) return false;
        PutBE16(static_cast<std::uint32_t>(length), h.data.data() + kGroupLength);
        return true;
    };
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        Section& h = sections_[i];
        if (h.type == kSecFragment || h.type == kSecNoAtoms) {
            int frag = h.frag;
            std::size_t e = span(i, [&](const Section& s) { return s.frag == frag && !IsGroup(s.type); });
            if (!setLength(h, i + 1, e)) return kRecWEMemory;
            long members = static_cast<long>(e - i - 1);
            if (members > kRecordByteMax) return kRecWEField;
            sections_[i].data[kGroupMembers] = static_cast<byte>(members);
        } else if (h.type == kSecComponent) {
            int comp = h.comp;
            // A component's span runs to the next component head and includes its fragment groups
            // with their members.
            std::size_t e = span(i, [&](const Section& s) { return s.comp == comp && s.type != kSecComponent; });
            std::size_t lastOwn = i;
            long direct = 0, groups = 0;
            for (std::size_t k = i + 1; k < e; ++k) {
                // Own sections have no fragment; each fragment head also counts as a direct member
                // and as a subgroup.
                if (sections_[k].frag < 0) lastOwn = k, ++direct;
                if (sections_[k].type == kSecFragment || sections_[k].type == kSecNoAtoms) ++direct, ++groups;
            }
            // Sorted up to the last own section only. Build adds a component's own sections before
            // its fragments, so these lead the span.
            sortRun(i + 1, lastOwn + 1);
            if (!setLength(sections_[i], i + 1, e)) return kRecWEMemory;
            if (direct > kRecordByteMax || groups > kRecordByteMax) return kRecWEField;
            sections_[i].data[kGroupMembers] = static_cast<byte>(direct);
            sections_[i].data[kGroupSubGroups] = static_cast<byte>(groups);
        } else if (h.type == kSecAlloy) {
            // A system group spans every later section. Own sections are those with no component,
            // and each component head counts as a direct member and a subgroup.
            std::size_t e = sections_.size();
            std::size_t lastOwn = i;
            long direct = 0, groups = 0;
            int lastComp = -2;
            for (std::size_t k = i + 1; k < e; ++k) {
                const Section& s = sections_[k];
                if (s.comp < 0) lastOwn = k, ++direct;
                if (s.type == kSecComponent) lastComp = s.comp, ++direct, ++groups;
                // A fragment head outside the last component seen counts at system level; lastComp
                // starts at -2 so the first such head counts.
                if ((s.type == kSecFragment || s.type == kSecNoAtoms) && s.comp != lastComp) ++direct, ++groups;
            }
            sortRun(i + 1, lastOwn + 1);
            if (!setLength(sections_[i], i + 1, e)) return kRecWEMemory;
            if (direct > kRecordByteMax || groups > kRecordByteMax) return kRecWEField;
            sections_[i].data[kGroupMembers] = static_cast<byte>(direct);
            sections_[i].data[kGroupSubGroups] = static_cast<byte>(groups);
        }
    }
    return 0;
}


// ---- formula lists ----------------------------------------------------------------

}  // namespace
namespace {
// Bit 23 set marks a count stored exactly, and kExactLimit is the largest value that fits below
// that bit.
constexpr std::uint32_t kExactBit = 1u << 23;
constexpr double kExactLimit = 8388607.0;
constexpr int kListTextLimit = 512;
constexpr int kAlloyListLimit = 8192;

// One formula entry; charge entries use the symbols "Zzp" and "Zzn", and a group entry has its
// group number set before its element fills the symbol.
struct FormulaEntry {
    std::string symbol;  // padded with blanks to 3 characters
    int group = 0;
    double count = 1.0;  // -1: indefinite
    std::string countText = "1";
};

// What the formula contained: a closing charge, an indefinite count, group numbers, or one element
// directly after the same element.
struct FormulaFlags {
    bool charge = false, indefinite = false, group = false, repeated = false;
};

// Cut or padded to three characters, so "C" becomes "C" followed by two blanks.
std::string Padded(const std::string& symbol) {
    std::string s = symbol.substr(0, 3);
    s.resize(3, ' ');
    return s;
}

// Reads a formula text: elements with counts, "(n)" groups, "(x)" counts and
// a closing charge.  0, or the syntax code 1 to 8.
int ParseFormulaText(const std::string& t, std::vector<FormulaEntry>* entries, FormulaFlags* flags) {
    // The state is what the last token was. The codes: 1 "(x)" not after an element, 2 a group
    // number out of place, 3 a charge out of place, 4 unknown bracket content, 5 digits not after
    // an element, 6 an element after the charge, 7 an unclosed bracket or another character, 8 a
    // group number at the end.
    enum State { kAfterCount, kAfterElement, kAfterGroup, kAfterCharge } state = kAfterCount;
    std::string previous;
    for (std::size_t i = 0; i < t.size();) {
        char c = t[i];
        if (c == '(') {
            std::size_t close = t.find(')', i);
            if (close == std::string::npos) return 7;  // a bracket never closed
            std::string inner = t.substr(i + 1, close - i - 1);
            i = close + 1;
            // "(x)" makes the count of the last element indefinite.
            if (inner == "x") {
                if (state != kAfterElement) return 1;
                entries->back().count = -1.0;
                entries->back().countText = "(x)";
                flags->indefinite = true;
                state = kAfterCount;
            } else if (!inner.empty() && inner.find_first_not_of("0123456789") == std::string::npos) {
                if (state != kAfterElement && state != kAfterCount) return 2;
                FormulaEntry e;
                e.group = std::atoi(inner.c_str());
                entries->push_back(e);
                flags->group = true;
                state = kAfterGroup;
            } else if (!inner.empty() && (inner.back() == '+' || inner.back() == '-')) {
                std::string magnitude = inner.substr(0, inner.size() - 1);
                bool indefinite = !magnitude.empty() && magnitude.back() == 'x';
                bool number = !magnitude.empty() && magnitude.find_first_not_of("0123456789.") == std::string::npos;
                if (!indefinite && !number) return 4;
                if (state != kAfterElement && state != kAfterCount) return 3;
                FormulaEntry e;
                bool positive = inner.back() == '+';
                if (indefinite) {
                    e.count = -1.0;
                    e.countText = "(x)";
                    flags->indefinite = true;
                } else {
                    // The sign comes from the value, so "(2-)" gives "Zzn" with count 2, and
                    // "(0+)" also gives "Zzn" since its value is not above 0.
                    double v = std::strtod(magnitude.c_str(), nullptr) * (positive ? 1 : -1);
                    positive = v > 0;
                    e.count = std::fabs(v);
                    char text[64];
                    std::snprintf(text, sizeof text, "%.15f", e.count);
                    TrimTrailingZeros(text);
                    e.countText = text;
                }
                e.symbol = positive ? "Zzp" : "Zzn";
                entries->push_back(e);
                flags->charge = true;
                state = kAfterCharge;
            } else {
                return 4;
            }
        } else if (c >= '0' && c <= '9') {
            // Digits and dots after an element are its count. Example: "C6H12O6" gives three
            // entries with counts 6, 12 and 6.
            if (state != kAfterElement) return 5;
            std::size_t j = i;
            while (j < t.size() && ((t[j] >= '0' && t[j] <= '9') || t[j] == '.')) ++j;
            entries->back().countText = t.substr(i, j - i);
            entries->back().count = std::strtod(entries->back().countText.c_str(), nullptr);
            i = j;
            state = kAfterCount;
        } else if (c >= 'A' && c <= 'Z') {
            if (state == kAfterCharge) return 6;
            std::size_t j = i + 1;
            while (j < t.size() && j < i + 3 && t[j] >= 'a' && t[j] <= 'z') ++j;
            std::string symbol = Padded(t.substr(i, j - i));
            i = j;
            // After a group number the element fills the group's entry instead of starting a new
            // one.
            if (state != kAfterGroup) entries->push_back(FormulaEntry{});
            entries->back().symbol = symbol;
            // Only an element directly after the same symbol counts as repeated; "CHC" does not.
            if (symbol == previous) flags->repeated = true;
            previous = symbol;
            state = kAfterElement;
        } else {
            return 7;
        }
    }
    if (state == kAfterGroup) return 8;
    return 0;
}

// The text count list: "a" for indefinite counts.
bool TextCounts(std::vector<FormulaEntry>& entries, std::string* out) {
    // Runs only for formulas with an indefinite count. A single definite count among indefinite
    // ones is written as "a" too, and the entries keep that change; e.g. counts (x) and 2 give
    // "a,a".
    int definite = 0;
    for (const FormulaEntry& e : entries) definite += e.count > -1.0;
    if (definite == 1)
        for (FormulaEntry& e : entries)
            if (e.count > -1.0) e.count = -1.0;
    out->clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) *out += ',';
        *out += entries[i].count < 0 ? std::string("a") : entries[i].countText;
    }
    return out->size() <= static_cast<std::size_t>(kListTextLimit);
}

// The numeric count list: exact with bit 23 set, or parts of 100000.
void NumericCounts(const std::vector<FormulaEntry>& entries, bool charge, std::vector<byte>* values,
                   std::string* scale) {
    // Counts are scaled by 10 to the largest number of decimals. When the largest scaled count
    // stays below the limit, each is stored exactly with bit 23 set; otherwise counts are written
    // as parts of 100000 of their sum.
    int digits = 0;
    double largest = 0;
    for (const FormulaEntry& e : entries) {
        std::size_t dot = e.countText.find('.');
        if (dot != std::string::npos) digits = std::max(digits, static_cast<int>(e.countText.size() - dot - 1));
        largest = std::max(largest, e.count);
    }
    double f = std::pow(10.0, digits);
    values->clear();
    char text[64];
    // Example: counts 0.5 and 1.25 have two decimals, so f = 100 and the values are 50 and 125
    // with bit 23 set, with the scale text "100".
    if (f * largest < kExactLimit) {
        for (const FormulaEntry& e : entries) {
            byte b[3];
            PutBE24(static_cast<std::uint32_t>(f * e.count + 0.5) | kExactBit, b);
            values->insert(values->end(), b, b + 3);
        }
        std::snprintf(text, sizeof text, "%G", f);
        *scale = text;
        return;
    }
    // A charge entry is always last, since ParseFormulaText allows nothing after it, so it is left
    // out of the sum.
    std::size_t counted = charge ? entries.size() - 1 : entries.size();
    double sum = 0;
    digits = 0;
    for (std::size_t i = 0; i < counted; ++i) {
        sum += entries[i].count;
        std::size_t dot = entries[i].countText.find('.');
        if (dot != std::string::npos)
            digits = std::max(digits, static_cast<int>(entries[i].countText.size() - dot - 1));
    }
    std::snprintf(text, sizeof text, "%.*f", digits, sum);
    *scale = text;
    long total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        long v = 0;
        if (sum > 0) {
            std::snprintf(text, sizeof text, "%.0f", entries[i].count * 100000.0 / sum);
            v = std::atol(text);
        }
        // The last counted entry takes what remains of 100000, so the counted parts always total
        // exactly 100000; with a sum of 0 every part is 0 except that last one, which gets 100000.
        if (i + 1 == counted) v = 100000 - total;
        if (i < counted) total += v;
        byte b[3];
        PutBE24(static_cast<std::uint32_t>(v < 0 ? 0 : v), b);
        values->insert(values->end(), b, b + 3);
    }
}
}  // namespace

int RecordBuilder::FormulaLists(const char* formula, int comp, int frag) {
    std::vector<FormulaEntry> entries;
    FormulaFlags flags;
    // A null formula is read as an empty text, which has no entries and so fails below.
    int code = ParseFormulaText(formula ? formula : "", &entries, &flags);
    if (code) {
        LogPrintf("ERROR Sufo Syntaxfehler %d fuer %s\n", code, formula ? formula : "");
        return -1;
    }
    // A formula that parses to no entries cannot be written.
    if (entries.empty()) return -1;  // a fragment without atoms needs its formula
    std::vector<byte> scaleless;
    // Indefinite formulas get a text count list; all others get the numeric list followed by its
    // scale text section.
    auto counts = [&](int textType, int numericType, bool withScale) -> int {
        if (flags.indefinite) {
            std::string list;
            if (!TextCounts(entries, &list)) return kRecWEMemory;
            Add(textType, Ebcdic(list), comp, frag);
        } else {
            std::vector<byte> values;
            std::string scale;
            NumericCounts(entries, flags.charge, &values, &scale);
            Add(numericType, values, comp, frag);
            if (withScale) Add(238, Ebcdic(scale), comp, frag);
        }
        return 0;
    };
    // Group entries keep equal symbols apart, so one list pairs each entry's 16-bit group number
    // with its three-character symbol, and no merging is done.
    if (flags.group) {
        // Group numbers keep equal symbols apart: the group lists alone, so
        // that the record holds one element list.
        std::vector<byte> list;
        for (const FormulaEntry& e : entries) {
            byte b[2];
            PutBE16(static_cast<std::uint32_t>(e.group), b);
            list.insert(list.end(), b, b + 2);
            std::vector<byte> sym = Ebcdic(e.symbol);
            list.insert(list.end(), sym.begin(), sym.end());
        }
        Add(206, list, comp, frag);
        return counts(208, 207, true);
    }
    // Adjacent equal symbols are merged through mf_MakeMofo on the text "W" count "*W" count. The
    // merged count is the result after its first character, with an empty result meaning 1 and
    // "(x)" indefinite. Since i does not advance after a merge, a run of three becomes one entry.
    if (flags.repeated) {
        for (std::size_t i = 0; i + 1 < entries.size();) {
            if (entries[i].symbol != entries[i + 1].symbol) {
                ++i;
                continue;
            }
            std::string sum = "W" + entries[i].countText + "*W" + entries[i + 1].countText;
            char merged[513];
            int r = mf_MakeMofo(sum.c_str(), merged, sizeof merged - 1);
            if (r != 0 || merged[0] == '\0') {
                LogPrintf("ERROR mf_MakeMofo %d in sgMakeIST, neuer Index %d von %s\n", r, static_cast<int>(i),
                          entries[i].symbol.c_str());
                return -1;
            }
            entries[i].countText = merged + 1;
            if (entries[i].countText.empty()) entries[i].countText = "1";
            entries[i].count = entries[i].countText == "(x)" ? -1.0 : std::strtod(entries[i].countText.c_str(), nullptr);
            entries.erase(entries.begin() + static_cast<long>(i) + 1);
        }
    }
    // The symbol list has three EBCDIC characters per entry, in entry order, charge entries
    // included.
    std::vector<byte> symbols;
    for (const FormulaEntry& e : entries) {
        std::vector<byte> sym = Ebcdic(e.symbol);
        symbols.insert(symbols.end(), sym.begin(), sym.end());
    }
    Add(203, symbols, comp, frag);
    return counts(205, 204, true);
}

// ---- alloys --------------------------------------------------------------------------

namespace {

// One component of an alloy: its formula, its percentage text, the low and
// high percentages and its moles per hundred grams.
struct AlloyComp {
    // The percentage text is "b", a single value, or a low-high range; weight is the weight
    // percentage divided by the molar mass.
    std::string cf, pc;
    double low = 0, high = 0;
    double weight = 0;
};

// The state that the steps of Alloy share: the components, the list flags
// (1 mass numbers, 2 numeric percentages, 4 one element each), the sums of
// the percentages and the lists written (element, low and high percentage,
// moles).
struct AlloyWork {
    // E holds the element list and L, H and M the low, high and mole lists; each ends up either as
    // binary items or as EBCDIC text, according to the flags.
    std::vector<AlloyComp> comps{};
    int flags = 0;
    bool weights = false;
    int ranges = 0;
    double lowSum = 0, highSum = 0, moleSum = 0;
    std::vector<std::string> moles{};
    std::vector<byte> E{}, L{}, H{}, M{};
};

// The flags and percentages of the components.  0, or the failure code.
int ScanAlloyComps(AlloyWork& a) {
    // Any formula with two capital letters, a bracket with other than digits, or a digit run not
    // enclosed in brackets clears bit 4. Example: "(56)Fe" keeps bit 4 and sets bit 1, while "Fe2"
    // clears bit 4.
    std::vector<AlloyComp>& comps = a.comps;
    int& flags = a.flags;
    bool& weights = a.weights;
    int& ranges = a.ranges;
    double& lowSum = a.lowSum;
    double& highSum = a.highSum;
    double& moleSum = a.moleSum;
    for (AlloyComp& c : comps) {
        if (CountUpper(c.cf.c_str()) >= 2) flags &= ~4;
        for (std::size_t open = c.cf.find('('); open != std::string::npos; open = c.cf.find('(', open + 1)) {
            std::size_t close = c.cf.find(')', open);
            // A bracket that never closes refuses the alloy.
            if (close == std::string::npos) return kRecWEAlloy;
            std::string inner = c.cf.substr(open + 1, close - open - 1);
            if (!inner.empty() && inner.find_first_not_of("0123456789") == std::string::npos) flags |= 1;
            else flags &= ~4;
        }
        for (std::size_t i = 0; i < c.cf.size(); ++i) {
            if (c.cf[i] < '0' || c.cf[i] > '9') continue;
            std::size_t j = i;
            while (j < c.cf.size() && c.cf[j] >= '0' && c.cf[j] <= '9') ++j;
            bool enclosed = i > 0 && c.cf[i - 1] == '(' && j < c.cf.size() && c.cf[j] == ')';
            if (i == 0 || !enclosed) flags &= ~4;
            i = j;
        }
        std::size_t dash = c.pc.find('-');
        // A percentage of "b" turns off numeric percentages and mole weights for the whole alloy.
        if (c.pc == "b") {
            flags &= ~2;
            weights = false;
        } else if (dash != std::string::npos && dash > 0) {
            ++ranges;
            c.low = std::strtod(c.pc.substr(0, dash).c_str(), nullptr);
            c.high = std::strtod(c.pc.substr(dash + 1).c_str(), nullptr);
            lowSum += c.low;
            highSum += c.high;
            weights = false;
        } else {
            c.low = c.high = std::strtod(c.pc.c_str(), nullptr);
            lowSum += c.low;
            highSum += c.high;
            // Weights stop for the whole alloy as soon as one component's molar mass is not
            // positive.
            if (weights) {
                double m = mf_Molmass(c.cf.c_str());
                if (m > 0) {
                    c.weight = c.low / m;
                    moleSum += c.weight;
                } else {
                    weights = false;
                }
            }
        }
    }
    return 0;
}

// The mole percentages, where every component's weight percentage and
// molar mass are known.
void AlloyMoles(AlloyWork& a) {
    std::vector<AlloyComp>& comps = a.comps;
    bool& weights = a.weights;
    double& moleSum = a.moleSum;
    std::vector<std::string>& moles = a.moles;
    // Mole percentages are truncated to three decimals. Example: weights 0.5 and 1.5 give moleSum
    // 2, so the texts are "25.000" and "75.000".
    if (weights && moleSum > 0)
        for (const AlloyComp& c : comps) {
            long n = static_cast<long>(100.0 / moleSum * c.weight * 1000);
            char text[32];
            std::snprintf(text, sizeof text, "%ld.%03ld", n / 1000, n % 1000);
            moles.push_back(text);
        }
}

// The element, low, high and mole lists, as binary items or as texts by
// the flags.  0, or the failure code.
int AlloyLists(AlloyWork& a) {
    std::vector<AlloyComp>& comps = a.comps;
    int& flags = a.flags;
    std::vector<std::string>& moles = a.moles;
    std::vector<byte>& E = a.E;
    std::vector<byte>& L = a.L;
    std::vector<byte>& H = a.H;
    std::vector<byte>& M = a.M;
    // The texts of the lists, turned into the record's bytes at the end.
    std::string ET, LT, HT, MT;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        const AlloyComp& c = comps[i];
        // With one element per component, an optional 16-bit mass number read after the opening
        // bracket is followed by the padded three-character symbol.
        if (flags & 4) {
            std::size_t upper = c.cf.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            if (upper == std::string::npos) return kRecWEMemory;
            if (flags & 1) {
                byte b[2];
                PutBE16(static_cast<std::uint32_t>(std::atoi(c.cf.c_str() + 1)), b);
                E.insert(E.end(), b, b + 2);
            }
            std::string sym = c.cf.substr(upper);
            std::size_t end = 1;
            while (end < sym.size() && end < 3 && sym[end] >= 'a' && sym[end] <= 'z') ++end;
            std::vector<byte> s3 = Ebcdic(Padded(sym.substr(0, end)));
            E.insert(E.end(), s3.begin(), s3.end());
        } else {
            if (i) ET += ',';
            ET += c.cf;
        }
        // Numeric percentages are 24-bit thousandths, so 12.5 is written as 12500; moles are added
        // only when AlloyMoles produced them.
        if (flags & 2) {
            byte b[3];
            PutBE24(static_cast<std::uint32_t>(c.low * 1000), b);
            L.insert(L.end(), b, b + 3);
            PutBE24(static_cast<std::uint32_t>(c.high * 1000), b);
            H.insert(H.end(), b, b + 3);
            if (i < moles.size()) {
                PutBE24(static_cast<std::uint32_t>(std::strtod(moles[i].c_str(), nullptr) * 1000), b);
                M.insert(M.end(), b, b + 3);
            }
        } else {
            // Text percentages are split at the dash, and a single value goes to both the low and
            // the high list.
            std::size_t dash = c.pc.find('-');
            if (i) LT += ',', HT += ',';
            LT += dash == std::string::npos ? c.pc : c.pc.substr(0, dash);
            HT += dash == std::string::npos ? c.pc : c.pc.substr(dash + 1);
            if (i < moles.size()) {
                if (i) MT += ',';
                MT += moles[i];
            }
        }
        // The limits are checked after each component, counting both the binary and the text form
        // of each list.
        if (E.size() + ET.size() + 10 > static_cast<std::size_t>(kAlloyListLimit) ||
            L.size() + LT.size() + 10 > static_cast<std::size_t>(kAlloyListLimit) ||
            H.size() + HT.size() + 10 > static_cast<std::size_t>(kAlloyListLimit))
            return kRecWEMemory;
    }
    if (!(flags & 4)) E = Ebcdic(ET);
    if (!(flags & 2)) L = Ebcdic(LT), H = Ebcdic(HT), M = Ebcdic(MT);
    return 0;
}

}  // namespace

// The components of the alloy.
void RecordBuilder::ReadAlloyComps(const CtGlobal& g, AlloyWork& a) {
    // Components whose read fails are skipped; Alloy compares the count taken with compsInUse.
    std::vector<AlloyComp>& comps = a.comps;
    for (int c = g.firstComp; c >= 0 && c <= g.lastComp; ++c) {
        char cf[kDescLimit + 1], pc[kDescLimit + 1];
        CtComp cv;
        ct_InitComp(cv, cf, pc, nullptr);
        if (ct_.ct_GetComp(c, &cv, kDescLimit) != 0) continue;
        comps.push_back(AlloyComp{cf, pc});
    }
}

int RecordBuilder::Alloy(const CtGlobal& g) {
    // Rows are chosen by the final flags value. Column 0 gives the element list's type, column 1 +
    // typeIndex the percentage list's type, and column 1 the mole list's type; a 0 entry means the
    // combination cannot be written.
    static const int kTypes[8][5] = {{224, 227, 228, 229, 230}, {231, 234, 235, 236, 237}, {224, 226, 225, 0, 0},
                                     {231, 233, 232, 0, 0},     {203, 214, 215, 216, 217}, {206, 220, 221, 222, 223},
                                     {203, 213, 212, 0, 0},     {206, 219, 218, 0, 0}};
    // percentType 1, 2, 3 and 255 select columns 0 to 3; 0 refuses the alloy and any other value
    // returns kRecWEMemory.
    int typeIndex = g.percentType == 1 ? 0 : g.percentType == 2 ? 1 : g.percentType == 3 ? 2 : g.percentType == 255 ? 3 : -1;
    if (g.percentType == 0) return kRecWEAlloy;
    if (typeIndex < 0) return kRecWEMemory;
    AlloyWork a;
    ReadAlloyComps(g, a);
    if (static_cast<int>(a.comps.size()) != g.compsInUse || a.comps.empty()) return kRecWEAlloy;
    // Percentage types 1 and 2 start with numeric percentages and one element per component (flags
    // 6), the others with one element only (flags 4); weights apply to type 2 alone.
    a.flags = typeIndex <= 1 ? 6 : 4;
    a.weights = typeIndex == 1;
    if (int r = ScanAlloyComps(a)) return r;
    const int ranges = a.ranges;
    const double lowSum = a.lowSum, highSum = a.highSum;
    // Any range gives mode 2, which writes the low percentages in one no-atoms group and the high
    // ones in a second.
    int mode = ranges ? 2 : 1;
    // Numeric percentages stay only when there are zero or exactly two ranges and both sums lie
    // within 100 plus or minus 0.02.
    if (!((ranges == 0 || ranges == 2) && lowSum >= 99.98 && lowSum <= 100.02 && highSum >= 99.98 && highSum <= 100.02))
        a.flags &= ~2;
    AlloyMoles(a);
    char formatted[1025];
    FormatComponents(ct_, formatted, 1024);
    // The formatted components are added at system level, before any group head.
    if (formatted[0]) Add(kSecLifo, Ebcdic(formatted), -1, -1);
    if (mode == 2) {
        AddGroup(kSecAlloy, kKindSystem, -1, -1);
        int r = ModText(g.STAT, g.TYPE, g.MODT, -1, -1);
        if (r) {
            LogPrintf("ERROR in sgMakeModText %d, Modifikationsliste einer Legierung\n", r);
            return r;
        }
    }
    if (int r = AlloyLists(a)) return r;
    const int* row = kTypes[a.flags];
    if (row[1 + typeIndex] == 0) return kRecWEMemory;
    // The first no-atoms group, under component 0 and fragment 0, holds the element, low
    // percentage and mole lists.
    AddGroup(kSecNoAtoms, kKindNoAtoms, 0, 0);
    Add(row[0], a.E, 0, 0);
    Add(row[1 + typeIndex], a.L, 0, 0);
    if (!a.M.empty()) Add(row[1], a.M, 0, 0);
    // In mode 1 the modification list is attached to this group; in mode 2 it belongs to the
    // system group added above.
    if (mode == 1) {
        int r = ModText(g.STAT, g.TYPE, g.MODT, 0, 0);
        if (r) {
            LogPrintf("ERROR in sgMakeModText %d, Modifikationsliste einer Legierung\n", r);
            return r;
        }
    } else {
        AddGroup(kSecNoAtoms, kKindNoAtoms, 1, 1);
        Add(row[0], a.E, 1, 1);
        Add(row[1 + typeIndex], a.H, 1, 1);
    }
    return 0;
}

namespace {
int RecordBuilder::Build(std::vector<byte>* record) {
    char type[kDescLimit + 1], modt[kDescLimit + 1];
    CtGlobal g;
    ct_InitGlobal(g, nullptr, nullptr, type, modt);
    int r = ct_.ct_GetGlobal(&g, kDescLimit);
    if (r) return r;
    // The record head is zeroed and the registry number is stored big-endian at offset 2, with
    // INT32_MAX written as 0.
    record->assign(kRecordHead, 0);
    PutBE32(static_cast<std::uint32_t>(g.regNo == INT32_MAX ? 0 : g.regNo), record->data() + 2);
    // A table with fragments is written as a structure; one without fragments is written as an
    // alloy.
    if (g.fragsInUse > 0) {
        std::vector<int> comps;
        // Components are taken in number order; those whose read fails are left out.
        for (int c = g.firstComp; c >= 0 && c <= g.lastComp; ++c) {
            CtComp cv;
            ct_InitComp(cv, nullptr, nullptr, nullptr);
            if (ct_.ct_GetComp(c, &cv, 0) == 0) comps.push_back(c);
        }
        bool several = comps.size() > 1;
        if (several) {
            r = MultiComp(g, comps);
            if (r) return r;
        }
        for (int c : comps) {
            char desc[kDescLimit + 1];
            CtComp cv;
            ct_InitComp(cv, nullptr, nullptr, desc);
            r = ct_.ct_GetComp(c, &cv, kDescLimit);
            if (r) return r;
            std::vector<int> frags;
            // The fragments of component c, in number order, found by reading each fragment's
            // comp.
            for (int f = g.firstFrag; f >= 0 && f <= g.lastFrag; ++f) {
                CtFrag fv;
                ct_InitFrag(fv, nullptr, nullptr, nullptr);
                if (ct_.ct_GetFrag(f, &fv, 0) == 0 && fv.comp == c) frags.push_back(f);
            }
            auto modList = [&](int frag) {
                // With several components each component's own descriptor text is its
                // modification, with status 0 and no type; otherwise the table's global status,
                // type and modification are used.
                int m = several ? ModText(0, "", desc, c, frag) : ModText(g.STAT, g.TYPE, g.MODT, c, frag);
                if (m) {
                    if (several)
                        LogPrintf("ERROR in sgMakeModText %d, Modifikationsliste der Komponente %d\n", m, c);
                    else
                        LogPrintf("ERROR in sgMakeModText %d, Modifikationsliste eines Stoffes\n", m);
                }
                return m;
            };
            // For several fragments the component group and its modification list come before the
            // fragments, where SumHeaders sorts them as the component's leading members.
            if (frags.size() > 1) {
                r = MultiFrag(c, frags);
                if (r) return r;
                r = modList(-1);
                if (r) return r;
            }
            for (int f : frags) {
                r = Frag(c, f);
                if (r) return r;
                if (frags.size() == 1) {
                    r = modList(f);
                    if (r) return r;
                }
            }
            // A single fragment of a single component gets its coefficient, left out when it is
            // "1", followed by its formula as a system-level text.
            if (comps.size() == 1 && frags.size() == 1) {
                char coefficient[kDescLimit + 1], formula[kDescLimit + 1];
                CtFrag fv;
                ct_InitFrag(fv, coefficient, formula, nullptr);
                r = ct_.ct_GetFrag(frags[0], &fv, kDescLimit);
                if (r) return r;
                std::string text = std::strcmp(coefficient, "1") == 0 ? std::string() : std::string(coefficient);
                text += formula;
                if (!text.empty()) Add(kSecLifo, Ebcdic(text), -1, -1);
            }
        }
    } else {
        r = Alloy(g);
        if (r) {
            LogPrintf("ERROR in sgMakeAlloy %d\n", r);
            return r;
        }
    }
    r = SumHeaders();
    if (r) {
        LogPrintf("ERROR in sgSumHeaders %d\n", r);
        return r;
    }
    long length = kRecordHead;
    for (const Section& s : sections_) length += static_cast<long>(s.data.size()) + kSectionHead;
    // A record holds at least one section: a table whose fragments belong
    // to no component in use lays out nothing, and the head alone is no
    // record the reader takes, so it is refused like a record too long.
    if (length <= kRecordHead || length > kRecordMaxLength) {
        LogPrintf("ERROR code = %d\n", 1);
        return kRecWELayout;
    }
    // Each top-level group covers the sections its length counts, so a component counts once even
    // though fragment groups lie inside it; the covered sections must add up to exactly the
    // group's length.
    int topLevel = 0, topGroups = 0;
    for (std::size_t i = 0; i < sections_.size();) {
        const Section& s = sections_[i];
        ++topLevel;
        if (IsGroup(s.type)) {
            ++topGroups;
            long spanBytes = GetBE16(s.data.data() + kGroupLength) - kGroupBlock;
            ++i;
            while (spanBytes > 0 && i < sections_.size()) {
                spanBytes -= static_cast<long>(sections_[i].data.size()) + kSectionHead;
                ++i;
            }
            if (spanBytes != 0) return kRecWELayout;
        } else {
            ++i;
        }
    }
    for (const Section& s : sections_) {
        record->push_back(static_cast<byte>(s.type));
        // A group's length field covers its members, while only its own block follows the head; an
        // ordinary section's length is its payload plus two.
        long n = IsGroup(s.type) ? GetBE16(s.data.data() + kGroupLength) + 2 : static_cast<long>(s.data.size()) + 2;
        byte head[2];
        PutBE16(static_cast<std::uint32_t>(n), head);
        record->insert(record->end(), head, head + 2);
        record->insert(record->end(), s.data.begin(), s.data.end());
    }
    // The total record length is stored big-endian at offset 0.
    PutBE16(static_cast<std::uint32_t>(record->size()), record->data());
    // When either count does not fit one byte it is only logged, and bytes 7 and 9 keep 0.
    if (topLevel > kRecordByteMax || topGroups > kRecordByteMax) {
        LogPrintf("ERROR code = %d\n", 3);
    } else {
        (*record)[7] = static_cast<byte>(topLevel);
        (*record)[9] = static_cast<byte>(topGroups);
    }
    (*record)[8] = 4;
    return 0;
}

}  // namespace

int ModificationListText(int status, const char* type, const char* modification, char* out, int size) {
    std::string text;
    // Only statuses 1, 4, 8, 14 and 15 appear, as "F" and the number.
    if (status == 1 || status == 4 || status == 8 || status == 14 || status == 15) text = "F" + std::to_string(status);
    std::vector<std::string> items = Items(type);
    std::string typeText;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        bool number = !item.empty() && item.size() <= 3 && item.find_first_not_of("0123456789") == std::string::npos;
        int v = number ? std::atoi(item.c_str()) : -1;
        // Only type items 7, 8, 11, 19, 20 and 22 appear, each as "T" and the item. Example:
        // status 4, type "7,9,11" and modification m give "F4,T7,T11;m".
        if (v == 7 || v == 8 || v == 11 || v == 19 || v == 20 || v == 22) {
            typeText += "T" + item;
            if (i + 1 < items.size()) typeText += ",";
        }
    }
    if (!text.empty() && !typeText.empty()) text += ",";
    text += typeText;
    text += ";";
    text += modification ? modification : "";
    // The text must fit in size characters; the terminator is copied as well, so out must hold
    // size + 1 bytes.
    if (!out || size < 0 || text.size() > static_cast<std::size_t>(size)) return kRecWEMemory;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 0;
}

// The second argument is not used. The record is built in memory first, so output is written only
// when the whole record fits, with a negative size taken as 0.
int MakeRecord(CT& ct, int, unsigned char* output, int outputSize) {
    std::vector<byte> record;
    RecordBuilder builder(ct);
    int r = builder.Build(&record);
    if (r) return r;
    if (!output || record.size() > static_cast<std::size_t>(outputSize < 0 ? 0 : outputSize)) return kRecWEMemory;
    std::memcpy(output, record.data(), record.size());
    return 0;
}

}  // namespace tarvel
