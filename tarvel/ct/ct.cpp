// Connection table: views, set/get/drop, sorted bonds, ligand index, pack,
// consistency check and dump.
#include "tarvel/ct/ct.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#include "tarvel/log/log.h"

namespace tarvel {

namespace {

// The value of a 32-bit atom field that ct_SetAtom reads as not given, so the stored value is
// kept.
constexpr std::int32_t kUnset32 = kCtUnset32;


// Empties a caller's text buffer so it reads as an empty string; a null buffer is left alone.
void Clear(char* buffer) {
    if (buffer) buffer[0] = '\0';
}

// Stores a descriptor text; most are empty, which needs no copy.
void StoreText(std::string& to, const char* text) {
    // text must not be null, since its first character is read; an empty text clears the stored
    // string instead of assigning it.
    if (text[0] == '\0') to.clear();
    else to = text;
}

// A bond's fields from a caller's values: 255 (or no descriptor) leaves a
// field as it is.
template <class StoredBond>
void CopyGivenBondFields(const CtBond& v, StoredBond& bond) {
    if (v.TYPE != 255) bond.TYPE = v.TYPE;
    if (v.PRTY != 255) bond.PRTY = v.PRTY;
    if (v.LGm != 255) bond.LGm = v.LGm;
    if (v.LGp != 255) bond.LGp = v.LGp;
    if (v.RKm != 255) bond.RKm = v.RKm;
    if (v.RKp != 255) bond.RKp = v.RKp;
    // desc is a pointer: null keeps the stored descriptor, while an empty text clears it.
    if (v.desc) StoreText(bond.desc, v.desc);
}

}  // namespace

// Resets the header to its defaults, then points the text fields at the caller's buffers and
// empties them; the buffers stay the caller's, and ct_GetGlobal copies texts into them.
void ct_InitGlobal(CtGlobal& g, char* comm, char* lifo, char* type, char* modt) {
    g = CtGlobal{};
    g.COMM = comm;
    g.LIFO = lifo;
    g.TYPE = type;
    g.MODT = modt;
    Clear(comm), Clear(lifo), Clear(type), Clear(modt);
}

// Works like ct_InitGlobal for a component's three text buffers.
void ct_InitComp(CtComp& c, char* cf, char* pc, char* desc) {
    c = CtComp{};
    c.CF = cf, c.PC = pc, c.DESC = desc;
    Clear(cf), Clear(pc), Clear(desc);
}

// Works like ct_InitGlobal for a fragment's three text buffers.
void ct_InitFrag(CtFrag& f, char* coefficient, char* formula, char* desc) {
    f = CtFrag{};
    f.coefficient = coefficient, f.formula = formula, f.DESC = desc;
    Clear(coefficient), Clear(formula), Clear(desc);
}



// Receives the dump of ct_DumpCT: kind 0 for the opening and closing lines, kind 1 for each dump
// line with the heading as its second argument; here every call is dropped.
void MessageHook(int, const char*, const char*) {}

// ---- construction ----------------------------------------------------------

void CT::ct_Construct(int compCapacity, int fragCapacity, int atomsPerFrag, int bondsPerFrag, int trace) {
    // Destructing first lets a table be constructed again; its fragment records go to spare_ and
    // keep their room for ct_SetFrag.
    ct_Destruct();
    trace_ = trace;
    if (trace_) LogPrintf("constructor in: %lu\n", 65536ul);
    // Room for the given numbers of components and fragments; a record is
    // made when a set reaches its slot.
    try {
        comps_.clear();
        frags_.clear();
        // A negative capacity reserves nothing; reserve only makes room, so comps_ and frags_ stay
        // empty until a set grows them.
        comps_.reserve(static_cast<std::size_t>(std::max(compCapacity, 0)));
        frags_.reserve(static_cast<std::size_t>(std::max(fragCapacity, 0)));
        constructed_ = true;
    } catch (const std::bad_alloc&) {
        // Without room the table stays unconstructed, and every call that checks constructed_
        // fails from then on.
        comps_.clear();
        frags_.clear();
        constructed_ = false;
    }
    // At least one atom slot and room for one bond per fragment, so ct_SetFrag always allocates
    // something; for example 0 or -3 becomes 1.
    atomsPerFrag_ = std::max(atomsPerFrag, 1);
    bondsPerFrag_ = std::max(bondsPerFrag, 1);
    // The header's STAT starts at 16 and changes only when ct_SetGlobal gives a nonzero value.
    STAT_ = 16;
    if (trace_) LogPrintf("constructor out: %lu\n", 65536ul);
}

void CT::ct_Destruct() {
    if (trace_ && constructed_) LogPrintf("destructor in: %lu\n", 65536ul);
    // Taken before trace_ and constructed_ are reset below, so the out message is written exactly
    // when the in message was.
    bool traced = trace_ && constructed_;
    comps_.clear();
    // At most 40 records are kept in spare_ in all, counting those already there; the rest are
    // freed with frags_.
    constexpr std::size_t kSpareLimit = 40;
    for (FragRec& r : frags_) {
        if (spare_.size() >= kSpareLimit) break;
        ClearKeepingRoom(r);
        spare_.push_back(std::move(r));
    }
    frags_.clear();
    COMM_.clear(), LIFO_.clear(), TYPE_.clear(), MODT_.clear();
    compCount_ = fragCount_ = 0;
    regNo_ = 0;
    code_ = 0;
    STAT_ = percentType_ = 0;
    constructed_ = false;
    if (traced) LogPrintf("destructor out: %lu\n", 65536ul);
    // Reset only after the last log line, which reads traced and not trace_.
    trace_ = 0;
}

// ---- header ----------------------------------------------------------------

int CT::ct_SetGlobal(const CtGlobal* g) {
    if (!g || !constructed_) return kCtEHeader;
    // Each field has its own not-given marker: INT32_MAX for regNo, 255 for code, null for a text,
    // zero for STAT and percentType. A zero STAT or percentType therefore cannot be stored through
    // this call, while an empty text does clear the stored one.
    if (g->regNo != INT32_MAX) regNo_ = g->regNo;
    if (g->code != 255) code_ = g->code;
    if (g->COMM) COMM_ = g->COMM;
    if (g->LIFO) LIFO_ = g->LIFO;
    if (g->TYPE) TYPE_ = g->TYPE;
    if (g->MODT) MODT_ = g->MODT;
    if (g->STAT) STAT_ = g->STAT;
    if (g->percentType) percentType_ = g->percentType;
    return 0;
}

int CT::ct_GetGlobal(CtGlobal* g, int size) const {
    if (!g || !constructed_) return kCtEHeader;
    g->regNo = regNo_;
    g->code = code_;
    // If any text fails to copy out, the call returns kCtEHeader with regNo and code already
    // written.
    if (!CT::CopyOut(COMM_, g->COMM, size) || !CT::CopyOut(LIFO_, g->LIFO, size) || !CT::CopyOut(TYPE_, g->TYPE, size) ||
        !CT::CopyOut(MODT_, g->MODT, size))
        return kCtEHeader;
    g->STAT = STAT_;
    g->percentType = percentType_;
    // With no component in use, first is -1 and last is -2, so a loop from first to last runs no
    // times; only the first compCount_ slots are counted.
    g->compsInUse = 0, g->firstComp = -1, g->lastComp = -2;
    for (int i = 0; i < compCount_; ++i)
        if (comps_[i].inUse) {
            if (g->compsInUse++ == 0) g->firstComp = i;
            g->lastComp = i;
        }
    g->fragsInUse = 0, g->firstFrag = -1, g->lastFrag = -2;
    for (int i = 0; i < fragCount_; ++i)
        if (frags_[i].inUse) {
            if (g->fragsInUse++ == 0) g->firstFrag = i;
            g->lastFrag = i;
        }
    return 0;
}

// ---- components ------------------------------------------------------------

int CT::ct_SetComp(int i, const CtComp* c) {
    // Setting slot i grows comps_ to i + 1 default records; slots skipped over stay not in use.
    // For example, setting 5 on an empty table makes six records and a count of 6, with only slot
    // 5 in use.
    if (!c || !constructed_ || i < 0) return kCtEComp;
    if (static_cast<std::size_t>(i) + 1 > comps_.size()) {
        try {
            comps_.resize(static_cast<std::size_t>(i) + 1);
        } catch (const std::bad_alloc&) {
            return kCtENoMemory;
        }
    }
    CompRec& r = comps_[i];
    // 255 means not given; any other nonzero value marks a dopant.
    if (c->dopant != 255) r.dopant = c->dopant != 0;
    // A null text keeps the stored one.
    if (c->CF) r.CF = c->CF;
    if (c->PC) r.PC = c->PC;
    if (c->DESC) r.DESC = c->DESC;
    r.inUse = true;
    if (i + 1 > compCount_) compCount_ = i + 1;
    return 0;
}

int CT::ct_GetComp(int i, CtComp* c, int size) const {
    // An index past compCount_ or a slot not in use fails before any field is written.
    if (!c || !constructed_ || i < 0 || i >= compCount_ || !comps_[i].inUse) return kCtEComp;
    const CompRec& r = comps_[i];
    c->dopant = r.dopant ? 1 : 0;
    if (!CT::CopyOut(r.CF, c->CF, size) || !CT::CopyOut(r.PC, c->PC, size) || !CT::CopyOut(r.DESC, c->DESC, size))
        return kCtEComp;
    return 0;
}

int CT::ct_DropComp(int i) {
    if (!constructed_ || i < 0 || i >= compCount_) return kCtEComp;
    // The count is not lowered, so the emptied slot stays until ct_Pack removes it; every fragment
    // in use that belongs to the component is dropped with it.
    comps_[i] = CompRec{};
    for (int f = 0; f < fragCount_; ++f)
        if (frags_[f].inUse && frags_[f].comp == i) ct_DropFrag(f);
    return 0;
}

// ---- fragments -------------------------------------------------------------

void CT::ClearKeepingRoom(FragRec& r) {
    // The four vectors are moved out and back around the reset, so their allocated room survives
    // while every other field returns to its default.
    std::vector<AtomRec> atoms = std::move(r.atoms);
    std::vector<BondRec> bonds = std::move(r.bonds);
    std::vector<std::int32_t> ligandStart = std::move(r.ligandStart);
    std::vector<std::pair<std::int32_t, std::int32_t>> ligands = std::move(r.ligands);
    atoms.clear(), bonds.clear(), ligandStart.clear(), ligands.clear();
    r = FragRec{};
    r.atoms = std::move(atoms);
    r.bonds = std::move(bonds);
    r.ligandStart = std::move(ligandStart);
    r.ligands = std::move(ligands);
}



bool CT::FragInUse(int f) const {
    const FragRec* fr = Frag(f);
    return fr && fr->inUse;
}

int CT::AtomCount(int f) const {
    const FragRec* fr = Frag(f);
    return fr ? fr->atomCount : 0;
}

// The number of allocated atom slots, which can exceed AtomCount, the highest slot set; an f for
// which Frag gives no record yields 0.
int CT::AtomCapacity(int f) const {
    const FragRec* fr = Frag(f);
    return fr ? static_cast<int>(fr->atoms.size()) : 0;
}

int CT::BondCount(int f) const {
    const FragRec* fr = Frag(f);
    return fr ? static_cast<int>(fr->bonds.size()) : 0;
}

int CT::ct_SetFrag(int i, const CtFrag* v) {
    if (!v || !constructed_ || i < 0) return kCtEFrag;
    try {
        // Records taken from spare_ are used before new ones are made.
        while (frags_.size() < static_cast<std::size_t>(i) + 1) {
            if (spare_.empty()) {
                frags_.emplace_back();
            } else {
                frags_.push_back(std::move(spare_.back()));
                spare_.pop_back();
            }
        }
    } catch (const std::bad_alloc&) {
        return kCtENoMemory;
    }
    FragRec& r = frags_[i];
    // A slot at or past fragCount_ has not been set under the current count, so it starts from a
    // cleared record and keeps only its room.
    if (i >= fragCount_) ClearKeepingRoom(r);
    // 32767, 127 and 255 mark comp, FC and FR as not given; a null text keeps the stored one.
    if (v->comp != 32767) r.comp = v->comp;
    if (v->FC != 127) r.FC = v->FC;
    if (v->FR != 255) r.FR = v->FR;
    if (v->coefficient) r.coefficient = v->coefficient;
    if (v->formula) r.formula = v->formula;
    if (v->DESC) r.DESC = v->DESC;
    if (i + 1 > fragCount_) fragCount_ = i + 1;
    // Only the first set of a slot allocates its arrays: atomsPerFrag_ empty atom slots and room
    // for bondsPerFrag_ bonds, with no bonds. Later sets change the header fields only. If
    // allocation fails, the call returns kCtENoMemory and the slot stays not in use.
    if (!r.inUse) {
        try {
            r.atoms.assign(static_cast<std::size_t>(atomsPerFrag_), AtomRec{});
            r.bonds.clear();
            r.bonds.reserve(static_cast<std::size_t>(bondsPerFrag_));
        } catch (const std::bad_alloc&) {
            return kCtENoMemory;
        }
        r.hasAtomArray = r.hasBondArray = true;
        r.bondCapacity = bondsPerFrag_;
        r.atomCount = 0;
        r.ligandsBuilt = false;
        r.inUse = true;
    }
    return 0;
}

int CT::ct_GetFrag(int i, CtFrag* v, int size) const {
    const FragRec* r = Frag(i);
    if (!v || !r || !r->inUse) return kCtEFrag;
    v->comp = r->comp;
    v->FC = r->FC;
    v->FR = r->FR;
    if (!CT::CopyOut(r->coefficient, v->coefficient, size) || !CT::CopyOut(r->formula, v->formula, size) ||
        !CT::CopyOut(r->DESC, v->DESC, size))
        return kCtEFrag;
    v->atomsInUse = 0, v->firstAtom = -1, v->lastAtom = -2;
    // Atoms are numbered from 1, so atom j lives at atoms[j - 1]; first and last follow the same
    // -1 and -2 convention as the header.
    for (int j = 1; j <= r->atomCount; ++j)
        if (r->atoms[j - 1].used()) {
            if (v->atomsInUse++ == 0) v->firstAtom = j;
            v->lastAtom = j;
        }
    // Every stored bond counts as in use.
    v->bondsInUse = static_cast<std::int32_t>(r->bonds.size());
    return 0;
}

int CT::ct_DropFrag(int i) {
    FragRec* r = Frag(i);
    if (!r) return kCtEFrag;
    *r = FragRec{};
    return 0;
}

// ---- atoms -----------------------------------------------------------------

int CT::ct_SetAtom(int f, int j, const CtAtom* a) {
    FragRec* r = Frag(f);
    if (!a || !r || j < 1 || !r->hasAtomArray) return kCtEAtom;
    if (strnlen(a->SYM, sizeof a->SYM) >= sizeof a->SYM) return kCtEAtom;  // more than 3 characters
    // Growth adds at least 50 slots, or exactly enough for j. For example, size 10 and j = 12
    // grows to 60, and j = 100 grows to 100.
    if (static_cast<std::size_t>(j) > r->atoms.size()) {
        std::size_t grown = std::max(r->atoms.size() + 50, static_cast<std::size_t>(j));
        try {
            r->atoms.resize(grown);
        } catch (const std::bad_alloc&) {
            return kCtENoMemory;
        }
    }
    AtomRec& at = r->atoms[j - 1];
    // Only a new atom marks the ligand index stale, because the index is sized by the atom array;
    // updating an existing atom leaves it valid.
    bool fresh = !at.used();
    if (fresh) r->ligandsBuilt = false;
    if (a->desc) StoreText(at.desc, a->desc);
    // An empty symbol keeps the stored one, except that a new atom defaults to "C". The copy takes
    // two bytes so the terminator comes along.
    if (a->SYM[0]) std::memcpy(at.SYM, a->SYM, sizeof at.SYM);
    else if (fresh) std::memcpy(at.SYM, "C", 2);
    // Each numeric field has its own not-given marker (kUnset32, 127, 255 or INT32_MAX), which
    // keeps the stored value.
    if (a->atomicNumber != kUnset32) at.atomicNumber = a->atomicNumber;
    if (a->CHG != 127) at.CHG = a->CHG;
    if (a->MASS != kUnset32) at.MASS = a->MASS;
    if (a->PI != 255) at.PI = a->PI;
    if (a->HC != 255) at.HC = a->HC;
    if (a->VA != 255) at.VA = a->VA;
    if (a->RA != 255) at.RA = a->RA;
    if (a->ST != 127) at.ST = a->ST;
    if (a->group1 != kUnset32) at.group1 = a->group1;
    if (a->TA != kUnset32) at.TA = a->TA;
    if (a->ORG != kUnset32) at.ORG = a->ORG;
    if (a->X != INT32_MAX) at.X = a->X;
    if (a->Y != INT32_MAX) at.Y = a->Y;
    if (a->Z != INT32_MAX) at.Z = a->Z;
    if (a->N != 255) at.N = a->N;
    // atomCount is the highest slot set, not the number of atoms in use.
    if (j > r->atomCount) r->atomCount = j;
    return 0;
}


int CT::ct_DropAtom(int f, int j) {
    FragRec* r = Frag(f);
    // The atom must lie within the allocated slots; atomCount is left as it is, so ct_Pack is what
    // closes the gap.
    if (!r || !r->hasAtomArray || j < 1 || static_cast<std::size_t>(j) > r->atoms.size()) return kCtEAtom;
    r->ligandsBuilt = false;
    r->atoms[j - 1] = AtomRec{};
    // Every bond to the atom goes with it, which ct_Pack needs before it can renumber the atoms.
    r->bonds.erase(std::remove_if(r->bonds.begin(), r->bonds.end(),
                                  [j](const BondRec& b) { return b.FROM == j || b.TO == j; }),
                   r->bonds.end());
    return 0;
}

// ---- bonds -----------------------------------------------------------------

int CT::FindBond(const FragRec& fr, int a, int b) const {
    // Bonds are kept sorted by (FROM, TO) with FROM < TO; the result is where the pair is or would
    // be inserted, and callers check whether it is there.
    auto it = std::lower_bound(fr.bonds.begin(), fr.bonds.end(), std::make_pair(a, b),
                               [](const BondRec& x, const std::pair<int, int>& key) {
                                   return x.FROM < key.first || (x.FROM == key.first && x.TO < key.second);
                               });
    return static_cast<int>(it - fr.bonds.begin());
}

int CT::ct_SetBond(int f, int a, int b, const CtBond* v) {
    // The pair is stored with the lower number first; for example, (7, 3) becomes 3–7.
    if (a > b) std::swap(a, b);
    FragRec* r = Frag(f);
    // Atom numbers are not checked against the atom array here; ct_CheckConsistency reports bonds
    // to atoms not in use.
    if (!r || !v || a < 1 || b < 1 || a == b) {
        LogPrintf("CT_E_BOND 1\n");
        return kCtEBond;
    }
    if (!r->hasBondArray) {
        LogPrintf("CT_E_BOND 2\n");
        return kCtEBond;
    }
    int k = FindBond(*r, a, b);
    bool found = k < static_cast<int>(r->bonds.size()) && r->bonds[k].FROM == a && r->bonds[k].TO == b;
    if (!found) {
        try {
            // Room grows by at least 50 bonds; for example, a capacity of 8 holding 8 bonds grows
            // to 58.
            if (static_cast<std::int32_t>(r->bonds.size()) >= r->bondCapacity) {
                r->bondCapacity = std::max(r->bondCapacity + 50, static_cast<std::int32_t>(r->bonds.size()) + 1);
                r->bonds.reserve(static_cast<std::size_t>(r->bondCapacity));
            }
            // Inserting at k keeps the bonds in (FROM, TO) order.
            r->bonds.insert(r->bonds.begin() + k, BondRec{});
        } catch (const std::bad_alloc&) {
            return kCtENoMemory;
        }
        // A new bond marks the ligand index stale; changing an existing bond's fields does not,
        // since the index holds only neighbours and bond positions.
        r->ligandsBuilt = false;
    }
    BondRec& bond = r->bonds[k];
    bond.FROM = a;
    bond.TO = b;
    CopyGivenBondFields(*v, bond);
    return 0;
}

int CT::ct_Reserve(int f, int atoms, int bonds) {
    FragRec* r = Frag(f);
    // A negative count or a fragment without arrays is refused.
    if (!r || !r->hasAtomArray || !r->hasBondArray || atoms < 0 || bonds < 0) return kCtEFrag;
    try {
        // This makes room only: atoms.size() is unchanged, so ct_SetAtom still grows the slots
        // itself.
        r->atoms.reserve(static_cast<std::size_t>(atoms));
        if (bonds > r->bondCapacity) {
            r->bondCapacity = bonds;
            r->bonds.reserve(static_cast<std::size_t>(bonds));
        }
    } catch (const std::bad_alloc&) {
        return kCtENoMemory;
    }
    return 0;
}

int CT::ct_AppendBond(int f, int a, int b, const CtBond* v) {
    if (a > b) std::swap(a, b);
    FragRec* r = Frag(f);
    // Any invalid case is passed to ct_SetBond, which logs and reports it; once a ≥ 1 after the
    // swap, b is too.
    if (!r || !v || a < 1 || a == b || !r->hasBondArray) return ct_SetBond(f, a, b, v);
    if (!r->bonds.empty()) {
        const BondRec& last = r->bonds.back();
        // The fast path applies only when the pair sorts after the last bond. For example, with a
        // last bond of 3–7, appending 3–8 goes on the end, while 3–7 or 2–9 goes through
        // ct_SetBond.
        if (last.FROM > a || (last.FROM == a && last.TO >= b)) return ct_SetBond(f, a, b, v);
    }
    try {
        if (static_cast<std::int32_t>(r->bonds.size()) >= r->bondCapacity) {
            r->bondCapacity = std::max(r->bondCapacity + 50, static_cast<std::int32_t>(r->bonds.size()) + 1);
            r->bonds.reserve(static_cast<std::size_t>(r->bondCapacity));
        }
        r->bonds.emplace_back();
    } catch (const std::bad_alloc&) {
        return kCtENoMemory;
    }
    r->ligandsBuilt = false;
    BondRec& bond = r->bonds.back();
    bond.FROM = a;
    bond.TO = b;
    CopyGivenBondFields(*v, bond);
    return 0;
}

int CT::ct_GetBond(int f, int a, int b, CtBond* v, int size) const {
    if (a > b) std::swap(a, b);
    const FragRec* r = Frag(f);
    if (!r || !v || !r->hasBondArray || a < 1 || a == b) return kCtEBond;
    // The bond is found by search, then read by its position; the pair written to x and y is not
    // used.
    int k = FindBond(*r, a, b);
    if (k >= static_cast<int>(r->bonds.size()) || r->bonds[k].FROM != a || r->bonds[k].TO != b) return kCtEBond;
    int x, y;
    return ct_GetBondAt(f, k, &x, &y, v, size);
}

// Only the bond's fields change; FROM and TO stay as they are, so the bond order and the ligand
// index stay valid.
int CT::ct_SetBondAt(int f, int k, const CtBond* v) {
    FragRec* r = Frag(f);
    if (!r || !v || k < 0) {
        LogPrintf("CT_E_BOND 12\n");
        return kCtEBond;
    }
    if (!r->hasBondArray) {
        LogPrintf("CT_E_BOND 13\n");
        return kCtEBond;
    }
    if (k >= static_cast<int>(r->bonds.size())) {
        LogPrintf("CT_E_BOND 14\n");
        return kCtEBond;
    }
    BondRec& bond = r->bonds[k];
    CopyGivenBondFields(*v, bond);
    return 0;
}


// ---- ligand index ----------------------------------------------------------

bool CT::BuildLigands(FragRec& fr) {
    // The index is rebuilt only after an atom or bond was added, or after ct_Pack dropped it.
    if (fr.ligandsBuilt) return true;
    const std::int32_t cap = static_cast<std::int32_t>(fr.atoms.size());
    std::vector<std::int32_t>& degree = degreeWork_;
    // degree is indexed by atom number 1..cap, so it needs cap + 2 entries; it is scratch shared
    // with later builds.
    degree.assign(static_cast<std::size_t>(cap) + 2, 0);
    for (const BondRec& b : fr.bonds) {
        // A bond to an atom outside the array leaves the index unbuilt and returns false.
        if (b.FROM < 1 || b.FROM > cap || b.TO < 1 || b.TO > cap) return false;
        ++degree[b.FROM];
        ++degree[b.TO];
    }
    fr.ligandStart.assign(static_cast<std::size_t>(cap) + 2, 0);
    // Prefix sums: atom j's ligands occupy entries ligandStart[j] up to ligandStart[j + 1]. For
    // example, with cap 3 and bonds 1–2 and 2–3, the degrees are 1, 2, 1, ligandStart is 0, 0, 1,
    // 3, 4, and atom 2 owns entries 1 and 2.
    for (std::int32_t j = 1; j <= cap; ++j) fr.ligandStart[j + 1] = fr.ligandStart[j] + degree[j];
    fr.ligands.assign(static_cast<std::size_t>(fr.ligandStart[cap + 1]), {0, 0});
    std::vector<std::int32_t>& fill = fillWork_;
    // Copies of the start positions serve as write cursors, one per atom.
    fill.assign(fr.ligandStart.begin(), fr.ligandStart.end());
    for (std::size_t k = 0; k < fr.bonds.size(); ++k) {
        const BondRec& b = fr.bonds[k];
        // Each bond is entered at both of its ends with its position k; since the bonds are
        // sorted, each atom's ligands come in bond order.
        fr.ligands[fill[b.FROM]++] = {b.TO, static_cast<std::int32_t>(k)};
        fr.ligands[fill[b.TO]++] = {b.FROM, static_cast<std::int32_t>(k)};
    }
    fr.ligandsBuilt = true;
    return true;
}


// ---- pack ------------------------------------------------------------------

int CT::ct_Pack() {
    if (!constructed_) return kCtEPack;
    // Components: unused slots go, fragments follow their component.
    for (int i = compCount_ - 1; i >= 0; --i) {
        if (comps_[i].inUse) continue;
        for (int f = 0; f < fragCount_; ++f)
            if (frags_[f].inUse && frags_[f].comp == i) return kCtEPack;
        comps_.erase(comps_.begin() + i);
        // An empty record is appended for each one erased, so comps_ keeps its size.
        comps_.emplace_back();
        --compCount_;
        // Fragments of later components follow the shift; for example, when component 1 goes, a
        // fragment of component 2 becomes one of component 1.
        for (int f = 0; f < fragCount_; ++f)
            if (frags_[f].comp > i) --frags_[f].comp;
    }
    // Fragments.
    for (int i = fragCount_ - 1; i >= 0; --i) {
        if (frags_[i].inUse) continue;
        // Unused fragments are removed the same way, with an empty record appended so frags_ keeps
        // its size.
        frags_.erase(frags_.begin() + i);
        frags_.emplace_back();
        --fragCount_;
    }
    // Atoms and bonds of each fragment; the ligand index stays while no
    // atom or bond moves.
    auto dropLigands = [](FragRec& r) {
        r.ligandsBuilt = false;
        r.ligandStart.clear();
        r.ligands.clear();
    };
    for (int f = 0; f < fragCount_; ++f) {
        FragRec& r = frags_[f];
        for (int j = r.atomCount; j >= 1; --j) {
            if (r.atoms[j - 1].used()) continue;
            dropLigands(r);
            for (BondRec& b : r.bonds) {
                // A bond to an empty atom slot stops the pack with kCtEPack.
                if (b.FROM == j || b.TO == j) return kCtEPack;
                // Numbers above j fall by one. This map is strictly increasing on the remaining
                // atoms, so the (FROM, TO) order of the bonds still holds.
                if (b.FROM > j) --b.FROM;
                if (b.TO > j) --b.TO;
            }
            r.atoms.erase(r.atoms.begin() + (j - 1));
            r.atoms.emplace_back();
            --r.atomCount;
        }
        // The slots past the count stay empty: every set raises the count to
        // its slot, a drop empties its slot, and a removed slot is replaced
        // by an empty one at the end.
        const std::size_t bonds = r.bonds.size();
        // Bonds whose FROM is 0 are removed; if any go, the bond positions change and the ligand
        // index is dropped.
        r.bonds.erase(std::remove_if(r.bonds.begin(), r.bonds.end(), [](const BondRec& b) { return b.FROM == 0; }),
                      r.bonds.end());
        if (r.bonds.size() != bonds) dropLigands(r);
    }
    return 0;
}

// ---- consistency -----------------------------------------------------------

int CT::ct_CheckConsistency() {
    if (!constructed_) return kCtEMissing;
    // A fragment in use without its arrays fails at once, before anything is checked.
    for (int f = 0; f < fragCount_; ++f)
        if (frags_[f].inUse && (!frags_[f].hasAtomArray || !frags_[f].hasBondArray)) return kCtEMissing;
    // Checks go on after a problem is found, so that every problem gets logged; result ends as
    // kCtECheck if any was found.
    int result = 0;
    for (int f = 0; f < fragCount_; ++f) {
        FragRec& r = frags_[f];
        if (!r.inUse) continue;
        // A fragment must belong to a component that exists and is in use.
        if (r.comp < 0 || r.comp >= compCount_ || !comps_[r.comp].inUse) {
            LogPrintf(MessageText(1), f, r.comp);
            result = kCtECheck;
        }
        for (int j = 1; j <= r.atomCount; ++j) {
            const AtomRec& a = r.atoms[j - 1];
            // A descriptor containing a space is logged but does not change the result.
            if (a.used() && a.desc.find(' ') != std::string::npos) {
                unsigned first = a.desc.empty() ? 0u : static_cast<unsigned char>(a.desc[0]);
                LogPrintf("invalid atom descriptor at %d of %d: %08X'%s'\n", j, f, first, a.desc.c_str());
            }
        }
        bool bondsOk = true;
        for (std::size_t k = 0; k < r.bonds.size(); ++k) {
            const BondRec& b = r.bonds[k];
            // The range is tested before the atoms are indexed, so an out-of-range bond cannot
            // read past the array.
            bool bad = b.FROM < 1 || b.FROM > r.atomCount || b.TO < 1 || b.TO > r.atomCount ||
                       !r.atoms[b.FROM - 1].used() || !r.atoms[b.TO - 1].used();
            if (bad) {
                LogPrintf(MessageText(2), b.FROM, b.TO);
                result = kCtECheck;
                bondsOk = false;
            }
            if (b.desc.find(' ') != std::string::npos)
                LogPrintf("invalid bond descriptor at %d of %d\n", static_cast<int>(k), f);
        }
        // The walk needs bonds between atoms in use, so a fragment with a bad bond gets no
        // connectivity check.
        if (!bondsOk) continue;
        // Connectivity: a walk from the first atom in use over the ligand index.
        int first = 0, inUse = 0;
        for (int j = 1; j <= r.atomCount; ++j)
            if (r.atoms[j - 1].used()) {
                if (!first) first = j;
                ++inUse;
            }
        if (!first) continue;
        if (!BuildLigands(r)) continue;
        std::vector<char>& seen = seenWork_;
        // Bonds that passed the check point only at atoms 1..atomCount, so atomCount + 1 entries
        // suffice.
        seen.assign(static_cast<std::size_t>(r.atomCount) + 1, 0);
        std::vector<int>& queue = walkWork_;
        // The walk uses a stack (pop from the back), which is depth-first; every atom is entered
        // once.
        queue.assign(1, first);
        seen[first] = 1;
        int reached = 1;
        while (!queue.empty()) {
            const int x = queue.back();
            queue.pop_back();
            for (int e = r.ligandStart[x]; e < r.ligandStart[x + 1]; ++e) {
                const int y = r.ligands[e].first;
                if (!seen[y]) {
                    seen[y] = 1;
                    ++reached;
                    queue.push_back(y);
                }
            }
        }
        // Fewer atoms reached than are in use means the fragment falls apart. For example, with
        // atoms 1, 2 and 3 in use and only the bond 1–2, reached is 2 while 3 are in use.
        if (reached != inUse) {
            LogPrintf(MessageText(3), f);
            result = kCtECheck;
        }
    }
    return result;
}

// ---- dump ------------------------------------------------------------------

namespace {
std::string Format(const char* format, ...) {
    char line[4001];
    va_list args;
    va_start(args, format);
    // A line longer than 4000 characters is cut off.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return line;
}
}  // namespace

// Emits the dump line by line through emit, in this order: header, components, then for each
// fragment in use its atoms, its bonds and, when tracing, each atom's ligands.
void CT::DumpLines(void (*emit)(const char* line, void* ctx), void* ctx) {
    auto out = [&](const std::string& s) { emit(s.c_str(), ctx); };
    if (!constructed_) {
        out("ERROR global\n");
        return;
    }
    // Optional parts appear only when they are set; a nonzero percentType is shown as its
    // character followed by "%".
    std::string head = Format("COMM %s%s%s%s%s, STAT %2d %c%s%s%s\n", COMM_.c_str(), LIFO_.empty() ? "" : ": LIFO ",
                              LIFO_.c_str(), TYPE_.empty() ? "" : ", TYPE ", TYPE_.c_str(), STAT_,
                              percentType_ ? static_cast<char>(percentType_) : ' ', percentType_ ? "%" : "",
                              MODT_.empty() ? "" : ", MODT ", MODT_.c_str());
    out(head);
    for (int i = 0; i < compCount_; ++i) {
        const CompRec& c = comps_[i];
        // A slot is shown if it is in use or has any text.
        if (!c.inUse && c.CF.empty() && c.PC.empty() && c.DESC.empty()) continue;
        out(Format("COMP %2d: CF %s, PC %s%s%s%s\n", i, c.CF.c_str(), c.PC.c_str(), c.dopant ? " dopant" : "",
                   c.DESC.empty() ? "" : ", DESC ", c.DESC.c_str()));
    }
    for (int f = 0; f < fragCount_; ++f) {
        const FragRec& r = frags_[f];
        if (!r.inUse) continue;
        std::string line = Format("FRAG %2d(%2d): %s%s%s%s%s", f, r.comp, r.coefficient.c_str(),
                                  r.coefficient.empty() ? "" : " * ", r.formula.c_str(),
                                  r.DESC.empty() ? "" : ", DESC ", r.DESC.c_str());
        // FC and FR are shown only when nonzero.
        if (r.FC) line += Format(", FC %d", r.FC);
        if (r.FR) line += Format(", FR %d", r.FR);
        out(line + "\n");
        bool any = false;
        // The atom table header is printed only if some atom is in use.
        for (int j = 1; j <= r.atomCount; ++j) any = any || r.atoms[j - 1].used();
        if (any) {
            out("#   /ORG: SYM  CHG MASS HC PI VA RA  ST N TA      X      Y      Z\n");
            for (int j = 1; j <= r.atomCount; ++j) {
                const AtomRec& a = r.atoms[j - 1];
                if (!a.used()) continue;
                out(Format("%4d/%3d: %-3s %4d %4d %2d %2d %2d %2d %3d %d %d %2d %6ld %6ld %6ld %s\n", j, a.ORG, a.SYM,
                           a.CHG, a.MASS, a.HC, a.PI, a.VA, a.RA, a.ST, a.N, a.TA, a.group1,
                           static_cast<long>(a.X), static_cast<long>(a.Y), static_cast<long>(a.Z), a.desc.c_str()));
            }
        }
        if (!r.bonds.empty()) {
            out("FROM   TO TYPE PRTY LG- LG+ RK- RK+\n");
            for (const BondRec& b : r.bonds)
                out(Format("%4d %4d %4d %4d %2d- %2d+ %2d- %2d+ %s\n", b.FROM, b.TO, b.TYPE, b.PRTY, b.LGm, b.LGp,
                           b.RKm, b.RKp, b.desc.c_str()));
        }
        if (trace_) {
            for (int j = 1; j <= r.atomCount; ++j) {
                if (!r.atoms[j - 1].used()) continue;
                int n = 0;
                int nb[100];
                // Each atom gets room for 100 ligands. A failing call ends this fragment's ligand
                // lists with an error line, and the dump goes on with the next fragment.
                if (ct_GetLigands(f, j, &n, 100, nb, nullptr) != 0) {
                    out("ERROR ligands\n");
                    break;
                }
                std::string l = Format("%4d: ", j);
                for (int i = 0; i < n; ++i) l += Format(" %4d", nb[i]);
                out(l + "\n");
            }
        }
    }
}

void CT::ct_Dump() {
    // Each line goes to the log as it is.
    DumpLines([](const char* line, void*) { LogPrintf("%s", line); }, nullptr);
}

void CT::ct_DumpCT(const char* heading) {
    // The dump is framed by two kind-0 calls. A null heading becomes an empty text, and each line
    // is passed with the heading as context, cast only to fit the void* parameter and read back as
    // const char*.
    MessageHook(0, heading ? heading : "", "Dump CT");
    DumpLines([](const char* line, void* h) { MessageHook(1, static_cast<const char*>(h), line); },
              const_cast<char*>(heading ? heading : ""));
    MessageHook(0, heading ? heading : "", "End Dump CT");
}

}  // namespace tarvel
