// The connection table of the stereo library: a header, components, and
// fragments with their atoms, bonds and ligand index.
//
// Callers never hold pointers into the table.  They pass small views whose
// text fields point at their own buffers: a set stores only the view fields
// that do not hold their unset marker, a get copies the stored fields and
// texts into the view.  Every operation returns 0 or a negative code.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tarvel {

enum CtCode {
    kCtEHeader = -201,
    kCtEComp = -202,
    kCtEFrag = -203,
    kCtEAtom = -204,
    kCtEBond = -205,
    kCtENoMemory = -206,
    kCtEPack = -221,
    kCtECheck = -222,
    kCtEMissing = -223,
    kCtEValence = -224,
    kCtESplit = -262,
};

struct CtGlobal {
    std::int32_t regNo = INT32_MAX;
    std::uint8_t code = 255;
    char* COMM = nullptr;
    char* LIFO = nullptr;
    char* TYPE = nullptr;
    char* MODT = nullptr;
    std::int32_t STAT = 0;
    std::int32_t percentType = 0;
    // Filled by get only.
    std::int32_t compsInUse = 0, firstComp = -1, lastComp = -2;
    std::int32_t fragsInUse = 0, firstFrag = -1, lastFrag = -2;
};

struct CtComp {
    char* CF = nullptr;
    char* PC = nullptr;
    char* DESC = nullptr;
    std::uint8_t dopant = 255;
};

struct CtFrag {
    char* coefficient = nullptr;
    char* formula = nullptr;
    char* DESC = nullptr;
    std::int32_t comp = 32767;
    std::int8_t FC = 127;
    std::uint8_t FR = 255;
    // Filled by get only.
    std::int32_t atomsInUse = 0, firstAtom = -1, lastAtom = -2, bondsInUse = 0;
};

// The fields of an atom, shared by the stored record and the view.
struct AtomFields {
    char SYM[4] = {};
    std::int32_t atomicNumber = 0;
    std::int8_t CHG = 0;
    std::int32_t MASS = 0;
    std::uint8_t PI = 0, HC = 0, VA = 0, RA = 0;
    std::int8_t ST = 0;
    std::int32_t group1 = 0, TA = 0;
    std::int32_t ORG = 0;
    std::int32_t X = 0, Y = 0, Z = 0;
    std::uint8_t N = 0;
};

struct CtAtom : AtomFields {
    char* desc = nullptr;
};

struct CtBond {
    std::uint8_t TYPE = 255;
    char* desc = nullptr;
    std::uint8_t PRTY = 255, LGm = 255, LGp = 255, RKm = 255, RKp = 255;
};

// The value of an unset 32-bit field of a view.
constexpr std::int32_t kCtUnset32 = 32767;

void ct_InitGlobal(CtGlobal& g, char* comm, char* lifo, char* type, char* modt);
void ct_InitComp(CtComp& c, char* cf, char* pc, char* desc);
void ct_InitFrag(CtFrag& f, char* coefficient, char* formula, char* desc);

// The atom and bond views are made and read around every table access, so
// they and the reads below are inline: a caller that reads one field of a
// view does not pay for the others.
inline void ct_InitAtom(CtAtom& a, char* desc) {
    a = CtAtom{};
    a.atomicNumber = kCtUnset32;
    a.CHG = 127;
    a.MASS = kCtUnset32;
    a.PI = a.HC = a.VA = a.RA = 255;
    a.ST = 127;
    a.group1 = a.TA = kCtUnset32;
    a.ORG = kCtUnset32;
    a.X = a.Y = a.Z = INT32_MAX;
    a.N = 255;
    a.desc = desc;
    if (desc) desc[0] = '\0';
}

inline void ct_InitBond(CtBond& b, char* desc) {
    b = CtBond{};
    b.desc = desc;
    if (desc) desc[0] = '\0';
}

// The empty function that the trace printers hand every dumped line to.
void MessageHook(int flag, const char* prefix, const char* line);

class CT {
public:
    CT() = default;
    ~CT() { ct_Destruct(); }
    CT(const CT&) = delete;
    CT& operator=(const CT&) = delete;

    void ct_Construct(int compCapacity, int fragCapacity, int atomsPerFrag, int bondsPerFrag, int trace);
    void ct_Destruct();

    int ct_SetGlobal(const CtGlobal* g);
    int ct_GetGlobal(CtGlobal* g, int size) const;
    int ct_SetComp(int i, const CtComp* c);
    int ct_GetComp(int i, CtComp* c, int size) const;
    int ct_DropComp(int i);
    int ct_SetFrag(int i, const CtFrag* f);
    int ct_GetFrag(int i, CtFrag* f, int size) const;
    int ct_DropFrag(int i);
    int ct_SetAtom(int f, int j, const CtAtom* a);
    int ct_GetAtom(int f, int j, CtAtom* a, int size) const;
    int ct_DropAtom(int f, int j);
    int ct_SetBond(int f, int a, int b, const CtBond* v);
    int ct_GetBond(int f, int a, int b, CtBond* v, int size) const;
    // ct_SetBond for a bond that sorts after every bond of the fragment: it
    // goes to the end without a search (any other bond is set as usual).
    int ct_AppendBond(int f, int a, int b, const CtBond* v);
    int ct_SetBondAt(int f, int k, const CtBond* v);
    int ct_GetBondAt(int f, int k, int* a, int* b, CtBond* v, int size) const;
    int ct_GetLigands(int f, int j, int* count, int limit, int* neighbours, int* slots);
    // Makes room in fragment f for atoms 1..atoms and for bonds bonds, so
    // that filling it moves no record; 0 or a table code.
    int ct_Reserve(int f, int atoms, int bonds);
    int ct_Pack();
    int ct_CheckConsistency();
    void ct_Dump();
    void ct_DumpCT(const char* heading);

    // Split, valence check and fragment formula (split.cpp).
    int ct_Split(int f, int start, int* parts, int capacity, int* firstAtoms, int* fragIndices);
    int ct_CheckValences(int mode);

    // Sizes, for callers that walk the table.
    int FragCount() const { return static_cast<int>(fragCount_); }
    int AtomCount(int f) const;
    int AtomCapacity(int f) const;
    int BondCount(int f) const;
    bool FragInUse(int f) const;
    bool Trace() const { return trace_ != 0; }

private:
    struct CompRec {
        bool inUse = false;
        bool dopant = false;
        std::string CF, PC, DESC;
    };
    struct AtomRec : AtomFields {
        std::string desc;
        bool used() const { return SYM[0] != '\0'; }
    };
    struct BondRec {
        std::int32_t FROM = 0, TO = 0;
        std::uint8_t TYPE = 0;
        std::string desc;
        std::uint8_t PRTY = 0, LGm = 0, LGp = 0, RKm = 0, RKp = 0;
    };
    struct FragRec {
        bool inUse = false;
        std::int32_t comp = 0;
        std::string coefficient, formula, DESC;
        std::int8_t FC = 0;
        std::uint8_t FR = 0;
        bool hasAtomArray = false, hasBondArray = false;
        std::int32_t atomCount = 0;
        std::vector<AtomRec> atoms;   // atom j at atoms[j - 1]; size = capacity
        std::vector<BondRec> bonds;   // dense, sorted by (FROM, TO)
        std::int32_t bondCapacity = 0;
        bool ligandsBuilt = false;
        std::vector<std::int32_t> ligandStart;              // [atom] -> first entry, size capacity + 2
        std::vector<std::pair<std::int32_t, std::int32_t>> ligands;  // (neighbour, bond slot)
    };

    // Empties a fragment record but keeps the room of its arrays.
    static void ClearKeepingRoom(FragRec& r);
    FragRec* Frag(int f) {
        if (!constructed_ || f < 0 || f >= fragCount_) return nullptr;
        return &frags_[f];
    }
    const FragRec* Frag(int f) const {
        if (!constructed_ || f < 0 || f >= fragCount_) return nullptr;
        return &frags_[f];
    }
    // Copies a stored text into a caller buffer of room for size characters.
    static bool CopyOut(const std::string& text, char* buffer, int size) {
        if (!buffer) return true;
        if (size < 0 || text.size() > static_cast<std::size_t>(size)) return false;
        // Most descriptors are empty.
        if (text.empty()) buffer[0] = '\0';
        else std::memcpy(buffer, text.c_str(), text.size() + 1);
        return true;
    }
    int FindBond(const FragRec& fr, int a, int b) const;
    bool BuildLigands(FragRec& fr);
    int ValenceCheck(FragRec& fr, int mode);
    int MakeFragFormula(int f, FragRec& fr);
    void DumpLines(void (*emit)(const char* line, void* ctx), void* ctx);

    bool constructed_ = false;
    std::int32_t regNo_ = 0;
    std::uint8_t code_ = 0;
    std::string COMM_, LIFO_, TYPE_, MODT_;
    std::int32_t STAT_ = 0, percentType_ = 0;
    std::int32_t compCount_ = 0;
    std::vector<CompRec> comps_;
    std::int32_t fragCount_ = 0;
    std::vector<FragRec> frags_;
    // Emptied records of earlier tables, whose arrays keep their room for
    // the fragments of the next one.
    std::vector<FragRec> spare_;
    std::int32_t atomsPerFrag_ = 0, bondsPerFrag_ = 0;
    int trace_ = 0;
    // Working tables of the ligand index, the checks, the split and the
    // formula, kept with the table so that their room outlives a call; each
    // step sizes and fills its own before reading it.
    struct FormulaItem {
        char key[8];
        int count;
    };
    std::vector<std::int32_t> degreeWork_, fillWork_;
    std::vector<char> seenWork_;
    std::vector<int> walkWork_, partWork_, stackWork_, sumWork_, bondsWork_;
    std::vector<FormulaItem> itemsWork_;
};

[[gnu::always_inline]] inline int CT::ct_GetAtom(int f, int j, CtAtom* a, int size) const {
    const FragRec* r = Frag(f);
    if (!a || !r || !r->hasAtomArray || j < 1 || static_cast<std::size_t>(j) > r->atoms.size()) return kCtEAtom;
    const AtomRec& at = r->atoms[j - 1];
    if (!at.used()) return kCtEAtom;
    char* desc = a->desc;
    static_cast<AtomFields&>(*a) = at;
    a->desc = desc;
    if (!CopyOut(at.desc, desc, size)) return kCtEAtom;
    return 0;
}

inline int CT::ct_GetBondAt(int f, int k, int* a, int* b, CtBond* v, int size) const {
    const FragRec* r = Frag(f);
    if (!r || !v || !r->hasBondArray || k < 0 || k >= static_cast<int>(r->bonds.size())) return kCtEBond;
    const BondRec& bond = r->bonds[k];
    if (a) *a = bond.FROM;
    if (b) *b = bond.TO;
    v->TYPE = bond.TYPE;
    v->PRTY = bond.PRTY;
    v->LGm = bond.LGm, v->LGp = bond.LGp;
    v->RKm = bond.RKm, v->RKp = bond.RKp;
    if (!CopyOut(bond.desc, v->desc, size)) return kCtEBond;
    return 0;
}

inline int CT::ct_GetLigands(int f, int j, int* count, int limit, int* neighbours, int* slots) {
    if (count) *count = 0;
    FragRec* r = Frag(f);
    if (!r || !count || !r->hasAtomArray || j < 1 || static_cast<std::size_t>(j) > r->atoms.size() ||
        !r->atoms[j - 1].used())
        return kCtEAtom;
    if (!r->ligandsBuilt && !BuildLigands(*r)) return kCtEAtom;
    int n = r->ligandStart[j + 1] - r->ligandStart[j];
    if (n > limit) return kCtEAtom;
    for (int i = 0; i < n; ++i) {
        const auto& e = r->ligands[r->ligandStart[j] + i];
        if (neighbours) neighbours[i] = e.first;
        if (slots) slots[i] = e.second;
    }
    *count = n;
    return 0;
}

// The atomic numbers that the stereo perception names.
constexpr int kHydrogenNumber = 1;
constexpr int kNitrogenNumber = 7;
constexpr int kOxygenNumber = 8;
constexpr int kPhosphorusNumber = 15;
constexpr int kSulfurNumber = 16;

// The atomic number of an element symbol; 0 when it names no element.
int AtomicNumber(const char* symbol);
// The symbol of an atomic number into buf (at least 4 characters).
void ElementSymbol(int number, char* buf);

}  // namespace tarvel
