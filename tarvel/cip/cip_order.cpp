// The level-by-level CIP ranking of a molecule block (see cip_order.h).
#include "tarvel/cip/cip_order.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "tarvel/ct/ct.h"
#include "tarvel/log/log.h"

namespace tarvel {

namespace {

constexpr int kMassOffset = 110;  // a mass value enters a code offset by this
constexpr int kByteMax = 255;
constexpr int kFirstGroup = 21;   // group numbers count down from here
constexpr int kGroupFactor = 21;  // a tie split inside a group: old x 21 + new

// Code bytes as a 0-terminated string: its length.
int CodeLength(const SecondCipRanking::Code& c) {
    int n = 0;
    while (n < static_cast<int>(c.size()) && c[n] != 0) ++n;
    return n;
}

// Byte-by-byte comparison of two codes; a code that begins another is the
// smaller one.
int CompareCodes(const SecondCipRanking::Code& a, const SecondCipRanking::Code& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        if (a[i] == 0) return 0;
    }
    return 0;
}

int MassByte(int sum) { return std::min(sum + kMassOffset, kByteMax); }

}  // namespace

// Builds the 1-based block from plain tables: atoms[i-1] is {atomic number, hydrogen count, pi
// value, mass value} of atom i, and each bond is {atom, atom, order}. Index 0 of every per-atom
// table is unused. Each atom's neighbour entries are gathered by scanning all bonds, so a bond
// appears once at each of its two atoms, with its order, in the order of the bonds.
MoleculeBlock BuildMoleculeBlock(const std::vector<std::array<int, 4>>& atoms,
                                 const std::vector<std::array<int, 3>>& bonds) {
    MoleculeBlock m;
    const int n = static_cast<int>(atoms.size());
    m.atomCount = n;
    m.atomicNumber.assign(n + 1, 0);
    m.hydrogenCount.assign(n + 1, 0);
    m.piValue.assign(n + 1, 0);
    m.massValue.assign(n + 1, 0);
    // Atom 0 keeps first 1 and last 0, an empty ligand range.
    m.firstLigand.assign(n + 1, 1);
    m.lastLigand.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        m.atomicNumber[i] = atoms[i - 1][0];
        m.hydrogenCount[i] = atoms[i - 1][1];
        m.piValue[i] = atoms[i - 1][2];
        m.massValue[i] = atoms[i - 1][3];
    }
    for (int i = 1; i <= n; ++i) {
        m.firstLigand[i] = static_cast<int>(m.neighbour.size());
        for (const auto& b : bonds) {
            // other is 0 when the bond does not touch atom i. A bond from i to itself yields i,
            // which CheckMoleculeBlock rejects.
            int other = b[0] == i ? b[1] : b[1] == i ? b[0] : 0;
            if (other == 0) continue;
            m.neighbour.push_back(other);
            m.bondOrder.push_back(b[2]);
        }
        // An atom with no bonds gets last = first - 1, the empty range that CheckMoleculeBlock
        // skips.
        m.lastLigand[i] = static_cast<int>(m.neighbour.size()) - 1;
    }
    return m;
}

// Validates a block before any ranking reads it. It returns kCipOrderEBlock at the first
// violation, and 0 when every table is long enough and every value lies in its range.
int CheckMoleculeBlock(const MoleculeBlock& m) {
    const int n = m.atomCount;
    if (n < 0 || n > MoleculeBlock::kMaxAtoms) return kCipOrderEBlock;
    const std::size_t need = static_cast<std::size_t>(n) + 1;
    for (const auto* v : {&m.atomicNumber, &m.piValue, &m.massValue, &m.hydrogenCount, &m.firstLigand, &m.lastLigand})
        if (v->size() < need) return kCipOrderEBlock;
    if (m.neighbour.size() != m.bondOrder.size()) return kCipOrderEBlock;
    const int entries = static_cast<int>(m.neighbour.size()) - 1;  // entries 1..entries
    for (int i = 1; i <= n; ++i) {
        if (m.atomicNumber[i] < 0) return kCipOrderEBlock;
        if (m.piValue[i] < 0 || m.piValue[i] > MoleculeBlock::kMaxByteValue) return kCipOrderEBlock;
        if (m.hydrogenCount[i] < 0 || m.hydrogenCount[i] > MoleculeBlock::kMaxByteValue) return kCipOrderEBlock;
        if (m.massValue[i] < 0 || m.massValue[i] > MoleculeBlock::kMaxMassValue) return kCipOrderEBlock;
        const int first = m.firstLigand[i], last = m.lastLigand[i];
        // last < first is an atom without ligands; it needs no further check.
        if (last < first) continue;
        if (first < 1 || last > entries) return kCipOrderEBlock;
        for (int e = first; e <= last; ++e) {
            const int b = m.neighbour[e];
            if (b < 1 || b > n || b == i) return kCipOrderEBlock;
            if (m.bondOrder[e] < 0) return kCipOrderEBlock;
            // One entry per neighbour: a ligand is found again by its atom.
            for (int f = first; f < e; ++f)
                if (m.neighbour[f] == b) return kCipOrderEBlock;
        }
    }
    return 0;
}

// Reads fragment frag of ct into *m through BuildMoleculeBlock and returns what CheckMoleculeBlock
// says. It returns the code of a failed bond read as it comes back. It returns kCipOrderEBlock for
// a null m, an unused fragment, an atom count outside the block limit or a bond end outside 1..n.
int FillMoleculeBlock(CT& ct, int frag, MoleculeBlock* m) {
    if (!m || !ct.FragInUse(frag)) return kCipOrderEBlock;
    const int n = ct.AtomCount(frag);
    if (n < 0 || n > MoleculeBlock::kMaxAtoms) return kCipOrderEBlock;
    std::vector<std::array<int, 4>> atoms(static_cast<std::size_t>(n), {0, 0, 0, 0});
    for (int j = 1; j <= n; ++j) {
        CtAtom a;
        ct_InitAtom(a, nullptr);
        if (ct.ct_GetAtom(frag, j, &a, 0) != 0) continue;  // an empty slot stays a bare atom
        // A stored 128 marks a value set to zero.
        atoms[j - 1] = {a.atomicNumber, a.HC % 128, a.PI == 128 ? 0 : a.PI, a.MASS};
    }
    std::vector<std::array<int, 3>> bonds;
    for (int k = 0; k < ct.BondCount(frag); ++k) {
        CtBond b;
        ct_InitBond(b, nullptr);
        int x = 0, y = 0;
        if (int rc = ct.ct_GetBondAt(frag, k, &x, &y, &b, 0)) return rc;
        if (x < 1 || x > n || y < 1 || y > n) return kCipOrderEBlock;
        bonds.push_back({x, y, b.TYPE});
    }
    *m = BuildMoleculeBlock(atoms, bonds);
    return CheckMoleculeBlock(*m);
}

// rows_ is 1-based, with row 0 unused. branchCounts_ gives each branch a row of kElementLimit + 1
// counters indexed by atomic number. nodes_ starts with the unused node 0 and reserves room for
// kNodeLimit nodes. CIP_LIMITS reads the block only after it passed the check.
SecondCipRanking::SecondCipRanking(const MoleculeBlock& m) : m_(m), rows_(kRows + 1) {
    blockOk_ = CheckMoleculeBlock(m) == 0;
    branchCounts_.assign(static_cast<std::size_t>(kBranchLimit) * (kElementLimit + 1), 0);
    nodes_.reserve(kNodeLimit);
    nodes_.assign(1, Node{});
    if (blockOk_) CIP_LIMITS();
}

// Appends the formatted text to out_ and echoes it to the log when trace_ is positive. The text of
// one call is cut to at most 1023 characters.
void SecondCipRanking::Print(const char* format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    out_ += buf;
    if (trace_ > 0) LogPrintf("%s", buf);
}

// Prints text, then spends time on kPauseRoots square roots. The volatile store keeps that loop
// from being removed, and the last root is returned.
double SecondCipRanking::Pause(const char* text) {
    Print("\n %s", text ? text : "");
    volatile double root = 0;
    for (int i = 1; i <= kPauseRoots; ++i) root = std::sqrt(static_cast<double>(i) + root);
    return root;
}

// Ranking needs a valid block and atomic numbers below kElementLimit, because the codes and the
// count tables are indexed by atomic number.
bool SecondCipRanking::Ready() const { return blockOk_ && maxelm_ < kElementLimit; }

// nliga_ is the largest ligand count of any atom, capped at kMaxLigands; it sets how many order
// positions CIP_ORDER copies into a row. maxelm_ is the highest atomic number in the block.
void SecondCipRanking::CIP_LIMITS() {
    nliga_ = 0;
    maxelm_ = 0;
    for (int i = 1; i <= m_.atomCount; ++i) {
        nliga_ = std::max(nliga_, std::min(m_.LigandCount(i), kMaxLigands));
        maxelm_ = std::max(maxelm_, m_.atomicNumber[i]);
    }
}

// Resets rows from..to, with the bounds clamped to 1..kRows.
void SecondCipRanking::ClearRows(int from, int to) {
    for (int r = std::max(from, 1); r <= std::min(to, kRows); ++r) rows_[r] = Row{};
}

// Empties the element totals, every branch's counters, the mass sum and the highest atomic number
// of the level being built.
void SecondCipRanking::ClearCounts() {
    std::fill(std::begin(total_), std::end(total_), 0);
    std::fill(branchCounts_.begin(), branchCounts_.end(), 0);
    massSum_ = 0;
    zmax_ = 0;
}

// Prints the message for error number, filled with a and b. A number that has no message prints a
// notice instead.
void SecondCipRanking::CIP_ERROR(int number, int a, int b) {
    static const char* const kGen = "\n*** ERROR: CIPGEN ***";
    static const char* const kTree = "\n*** ERROR: CIPTREE ***";
    static const char* const kOrder = "\n*** ERROR: CIP_ORDER ***";
    static const char* const kComp = "\n*** ERROR: LIG_COMP ***";
    switch (number) {
        case 10: Print("\n%s MORE THAN %d TREE NODES at NIV: %d\n", kGen, a, b); break;
        case 11: Print("\n%s MORE THAN %d TREE LEVELs  !!\n", kTree, a); break;
        case 12:
            Print("\n%s EQUIVALENT LIGANDS AT CENTER: %d\n", kTree, a);
            Print("\n   CIPTREE: reval from CIPGEN= %d\n", b);
            break;
        case 13:
            Print("\n%s Ueberlauf: maxelm= ", kOrder);
            Print(" %d > MAXELE (= %d) !!\n", a, b);
            break;
        case 14:
            Print("\n%s Ueberlauf: Zahl der ", kOrder);
            Print("Liganden von Atom: %d >= %d !!\n", a, b);
            break;
        case 33: Print("\n%s #H's AT LIGAND: %d > 225 ON CENTER: %d\n", kGen, a, b); break;
        case 35: Print("\n%s #AT'S (ORDNZ: %d) > 255 on ligand: %d\n", kGen, a, b); break;
        case 36: Print("\n%s INSIDE= %d, PO2 -> MAXIND\n", kComp, a); break;
        case 37: Print("\n%s INSIDE= %d, PRILIG (PO2)= %d\n", kComp, a, b); break;
        default: Print("\n***ERROR MESSAGE NO.: %d DOES NOT EXIST !\n", number); break;
    }
}

// Ranks centre, or every atom with at least three ligands when centre is 0. It writes one row per
// ranked atom after *row and advances *row. Each atom runs pass 1; a nonzero result below 10 runs
// pass 2, whose result is kept. It returns 0 when done, kCipOrderEFull when the rows run out and
// kCipOrderEBlock for invalid input.
int SecondCipRanking::CIP_ORDER(int centre, int* row, int trace) {
    trace_ = trace;
    if (!blockOk_ || !row || *row < 0 || *row > kRows || centre < 0 || centre > m_.atomCount) return kCipOrderEBlock;
    CIP_LIMITS();
    if (trace > 1) Print("BEGIN NLIGA, MAXELM = %d, %d\n", nliga_, maxelm_);
    if (maxelm_ >= kElementLimit) {
        CIP_ERROR(13, maxelm_, kElementLimit);
        // An atomic number at or above kElementLimit is reported and 0 is returned before any row
        // is cleared or written.
        return 0;
    }
    // Clears the rows this call may write: at most one per atom.
    ClearRows(*row + 1, *row + m_.atomCount);
    for (int atom = 1; atom <= m_.atomCount; ++atom) {
        if (centre != 0 && atom != centre) continue;
        const int n = m_.LigandCount(atom);
        if (n > kMaxLigands) {
            CIP_ERROR(14, atom, kMaxLigands + 1);
            continue;
        }
        if (n < 3) continue;
        // The table has no row for another centre: refuse rather than write past it.
        if (*row >= kRows) return kCipOrderEFull;
        Row& out = rows_[++*row];
        int r = CIPTREE(atom, 1, trace);
        int pass = 1;
        if (r != 0) {
            if (r < 10) {
                pass = 2;
                r = CIPTREE(atom, 2, trace);
                // A limit reached in either pass empties the counts of the tree that was cut off.
                if (r > 9) ClearCounts();
            } else {
                ClearCounts();
            }
        }
        // A limit reached in the second pass leaves the order of the first
        // pass in PRIOR while FRSTLI has moved on: take the current order so
        // that both describe the same positions.
        if (r >= 10 && prior_[1] != 0 && norder_ == n) SettleOrder();
        // When no order was found, the ligands are listed in their neighbour order, all in group
        // 1, so the row still names every ligand.
        if (prior_[1] == 0) {
            for (int k = 1; k <= n; ++k) {
                prior_[k] = m_.neighbour[m_.firstLigand[atom] + k - 1];
                frstli_[k] = 1;
            }
        }
        out.centre = atom;
        out.result = r;
        out.pass = pass;
        // nliga_ positions are copied. That is the block's largest ligand count, which can exceed
        // this atom's own n.
        for (int k = 1; k <= nliga_; ++k) {
            out.PRIOR[k] = prior_[k];
            out.FRSTLI[k] = frstli_[k];
        }
        if (trace > 0) {
            Print("\nAtom:%4d   Reval=%3d   PRIOR= ", atom, r);
            for (int k = 1; k <= nliga_; ++k) Print("%4d", prior_[k]);
            Print("\nAtom:%4d               AEQUIV=", atom);
            for (int k = 1; k <= nliga_; ++k) Print("%4d", frstli_[k]);
            Print("\n");
        }
    }
    return 0;
}

// Builds the tree of centre level by level, calling CIPGEN until one of these happens: a level
// decides every ligand (0), nothing grows any more (6), a limit is reached (10 or more, 19 for the
// level limit) or a negative code comes back. Results 4 and 8, ties left after a level, go on to
// the next level.
int SecondCipRanking::CIPTREE(int centre, int pass, int trace) {
    trace_ = trace;
    if (!Ready() || centre < 1 || centre > m_.atomCount || (pass != 1 && pass != 2)) return kCipOrderEBlock;
    const int n = m_.LigandCount(centre);
    if (n < 1 || n > kMaxLigands) return kCipOrderEBlock;
    int nodeCount = 0;
    int r = 0;
    bool success = false;
    for (int level = 1;; ++level) {
        if (level > kLevelLimit) {
            CIP_ERROR(11, kLevelLimit, 0);
            r = 19;
            break;
        }
        r = CIPGEN(centre, &nodeCount, level, pass, trace);
        if (r == 0) {
            success = true;
            break;
        }
        if (r == 6 || r > 9 || r < 0) break;
    }
    if (trace == 2) {
        CIPTREE_PRINT(r);
        if (success) Print("\nPriority FOUND at center %d, maxpos %d", centre, nodeCount);
        else CIP_ERROR(12, centre, r);
    }
    return r;
}

// Called with the node being expanded; its own atom and its predecessor's are already excluded as
// neighbours, so the search starts two steps up. For a ligand root the search is empty, which is
// why ExpandTreeNode also tests the centre's atom.
bool SecondCipRanking::OnPathAbove(int node, int atom) const {
    // The ancestors of node above its predecessor, the centre included.
    int p = nodes_[node].pred;
    p = p >= 1 ? nodes_[p].pred : 0;
    while (p >= 1) {
        if (nodes_[p].atom == atom) return true;
        p = nodes_[p].pred;
    }
    return false;
}

// Returns 1 when the total was held at kTotalLimit, else 0. A held hydrogen count is reported only
// at trace 3; other elements are reported from trace 2.
int SecondCipRanking::AddCount(int* total, int add, int element, int k, int trace, bool hydrogen) {
    // A total is a byte of the code: it is held at the limit instead of
    // restarting from 1, so a larger count never ranks below a smaller one.
    if (*total + add > kTotalLimit) {
        if (hydrogen) {
            if (trace == 3) CIP_ERROR(33, root_[k], centre_);
        } else if (trace > 1) {
            CIP_ERROR(35, element, root_[k]);
        }
        *total = kTotalLimit;
        return 1;
    }
    *total += add;
    return 0;
}

// Writes a code: byte 1, then, for each element from zmax down to 1 with a nonzero count, its
// atomic number and its count, then the mass byte when withMass is set and the sum is nonzero.
// Example: counts of 2 for carbon and 3 for hydrogen, zmax 6 and no mass give {1, 6, 2, 1, 3}. It
// returns false, leaving *code untouched, when the bytes would pass kCodeLimit.
bool SecondCipRanking::BuildCode(const int* counts, int zmax, int massSum, bool withMass, Code* code) const {
    Code c{};
    int len = 0;
    c[len++] = 1;
    for (int z = std::min(zmax, kElementLimit); z >= 1; --z) {
        if (counts[z] == 0) continue;
        if (len + 2 > kCodeLimit) return false;
        c[len++] = static_cast<std::uint8_t>(z);
        c[len++] = static_cast<std::uint8_t>(std::min(counts[z], kTotalLimit));
    }
    if (withMass && massSum != 0) {
        if (len + 1 > kCodeLimit) return false;
        c[len++] = static_cast<std::uint8_t>(MassByte(massSum));
    }
    *code = c;
    return true;
}

// Works on the codes of one ligand's sibling branches or singles, where ranges[i] is the first and
// last node of codes[i]. Every entry whose code is below the best has all its nodes closed with
// STOP 2, so later levels expand only the best. Entries equal to the best stay open, and nothing
// changes when all the codes are equal.
void SecondCipRanking::BRANCH_PRUNE(const std::vector<std::pair<int, int>>& ranges,
                                    const std::vector<const Code*>& codes) {
    if (codes.empty()) return;
    const Code* best = codes[0];
    for (const Code* c : codes)
        if (CompareCodes(*c, *best) > 0) best = c;
    bool allEqual = true;
    for (const Code* c : codes) allEqual = allEqual && CompareCodes(*c, *best) == 0;
    if (allEqual) return;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (CompareCodes(*codes[i], *best) >= 0) continue;
        for (int nd = ranges[i].first; nd <= ranges[i].second; ++nd) nodes_[nd].STOP = 2;
    }
}

// Prints the code in hex up to its first 0 byte.
void SecondCipRanking::CODE_DUMP(const char* label, const Code& code) {
    Print("%s: ", label);
    for (int i = 0, n = CodeLength(code); i < n; ++i) Print("%02X", code[i]);
    Print("\n");
}

void SecondCipRanking::CIPGEN_COUNTS(int k, int pass) {
    Print("\nTOTAL ELEMENT COUNT FOR LIGAND: %d ", k);
    Print("\n---------------------------------------------\n");
    for (int z = 1; z <= maxelm_; ++z) Print(z % 25 == 0 ? "%3d\n" : "%3d", total_[z]);
    if (pass == 1) {
        const int nb = static_cast<int>(branches_.size()) - 1 - ligBranchStart_;
        Print("\nELEMENT COUNT FOR %d BRANCHES", nb);
        for (int b = ligBranchStart_ + 1; b < static_cast<int>(branches_.size()); ++b) {
            Print("\nBranch: %3d, Ligand: %3d \n", b, k);
            const int* c = &branchCounts_[static_cast<std::size_t>(b) * (kElementLimit + 1)];
            for (int z = 1; z <= maxelm_; ++z) Print(z % 25 == 0 ? "%3d\n" : "%3d", c[z]);
        }
    }
}

// Ends ligand k at this level. With no child added, its byte 1 drops to at most 1, and a decided
// ligand's 0 stays 0. Otherwise the code becomes the level's element counts with the mass. In pass
// 1 each branch gets a code without mass, its counters are cleared, and BRANCH_PRUNE closes the
// weaker entries. It returns 10 when a code is too long.
int SecondCipRanking::FinishLigand(int k, int pass, int trace) {
    int r = 0;
    Code& code = code_[k];
    if (zmax_ == 0) {
        if (code[1] > 1) code[1] = 1;
    } else {
        if (trace == 3) CIPGEN_COUNTS(k, pass);
        Code built{};
        if (!BuildCode(total_, zmax_, massSum_, true, &built)) r = 10;
        else code = built;
        if (trace == 3 && r == 0) CODE_DUMP("LD", code);
        if (pass == 1 && r == 0) {
            std::vector<std::pair<int, int>> ranges;
            std::vector<const Code*> codes;
            for (int b = ligBranchStart_ + 1; b < static_cast<int>(branches_.size()); ++b) {
                int* c = &branchCounts_[static_cast<std::size_t>(b) * (kElementLimit + 1)];
                if (!BuildCode(c, zmax_, 0, false, &branches_[b].code)) r = 10;
                std::fill(c, c + kElementLimit + 1, 0);
                if (trace == 3 && r == 0) CODE_DUMP("BR", branches_[b].code);
            }
            if (r == 0) {
                // With a single node expanded, its children are compared one by one by element;
                // with more, whole branches are compared.
                if (expanded_ == 1) {
                    for (int s = ligSingleStart_ + 1; s < static_cast<int>(singles_.size()); ++s) {
                        ranges.push_back({singles_[s].node, singles_[s].node});
                        codes.push_back(&singles_[s].code);
                    }
                } else if (expanded_ > 1) {
                    for (int b = ligBranchStart_ + 1; b < static_cast<int>(branches_.size()); ++b) {
                        ranges.push_back({branches_[b].first, branches_[b].last});
                        codes.push_back(&branches_[b].code);
                    }
                }
                BRANCH_PRUNE(ranges, codes);
            }
        }
    }
    std::fill(std::begin(total_), std::end(total_), 0);
    massSum_ = 0;
    zmax_ = 0;
    return r;
}

// Level 1 of centre: the tree's root and one node per ligand, each ligand's
// code from its atom; in the second pass the ligands decided in the first
// are closed.  Then the ligands are compared.
int SecondCipRanking::StartTree(int centre, int n, int* nodeCount, int pass, int trace) {
    centre_ = centre;
    nlig_ = n;
    if (pass == 1) {
        std::fill(std::begin(prior_), std::end(prior_), 0);
        std::fill(std::begin(frstli_), std::end(frstli_), 0);
    }
    for (int k = 0; k <= kMaxLigands; ++k) {
        code_[k] = Code{};
        code_[k][0] = 1;
        root_[k] = 0;
    }
    ClearCounts();
    nodes_.assign(1, Node{});
    // Node 0 is unused, and node 1 is the centre with predecessor 0. The ligand roots follow as
    // nodes 2..n+1, each naming its own atom as its ligand.
    nodes_.push_back(Node{centre, 0, 0, 0});
    std::fill(std::begin(levelEnd_), std::end(levelEnd_), 0);
    levelEnd_[0] = 1;
    if (trace > 1) {
        Print("\n\n**********************************************");
        Print("\n*********  STEREOZENTRUM = %4d *************", centre);
        Print("\n\n**********************************************");
    }
    for (int k = 1; k <= n; ++k) {
        const int e = m_.firstLigand[centre] + k - 1;
        const int a = m_.neighbour[e];
        if (static_cast<int>(nodes_.size()) >= kNodeLimit) return 10;
        nodes_.push_back(Node{a, 1, a, 0});
        root_[k] = a;
        Code& c = code_[k];
        c = Code{};
        c[0] = 1;
        c[1] = static_cast<std::uint8_t>(m_.atomicNumber[a]);
        // A bond counts as multiple only between two atoms that both have pi values. Byte 2 is
        // then the ligand's pi value + 1, otherwise 1. Example: a double bond to a ligand with pi
        // value 1 gives 2.
        const bool multiple = m_.piValue[centre] != 0 && m_.piValue[a] != 0 && m_.bondOrder[e] >= 2;
        c[2] = static_cast<std::uint8_t>(multiple ? m_.piValue[a] + 1 : 1);
        if (multiple && trace > 1) Print("\nPI(%d): %d %d %d", k, c[2], centre, a);
        // The mass byte is set only for an atom with a mass value. A code without it ends after
        // byte 2, so it ranks below an otherwise equal code that has it.
        if (m_.massValue[a] != 0) c[3] = static_cast<std::uint8_t>(MassByte(m_.massValue[a]));
    }
    levelEnd_[1] = static_cast<int>(nodes_.size()) - 1;
    *nodeCount = levelEnd_[1];
    if (pass == 2) {
        // A ligand decided in the first pass is closed and takes no part
        // in the comparisons of the second: its whole code is emptied
        // (zeroing only its atomic-number byte would leave the leading
        // byte, and it would be decided, and listed, a second time).
        for (int nd = 2; nd <= levelEnd_[1]; ++nd) {
            for (int p = 1; p <= kMaxLigands; ++p) {
                if (prior_[p] == 0 || prior_[p] != nodes_[nd].atom || frstli_[p] >= 0) continue;
                nodes_[nd].STOP = 1;
                for (int k = 1; k <= n; ++k)
                    if (root_[k] == nodes_[nd].atom) code_[k][0] = code_[k][1] = 0;
            }
        }
    }
    // 4 means ties remain after the first level.
    return LIG_COMP(n, 1, pass, trace) == 1 ? 0 : 4;
}

// Node nd of ligand k expanded: a child per neighbour beyond its
// predecessor (hydrogens aside), the branch and element counts, the first
// expanded node's singles, and a child closed where it meets the path or
// the centre.  10 when a table is full, otherwise 0.
int SecondCipRanking::ExpandTreeNode(int nd, int k, int level, int pass, int trace) {
    const Node node = nodes_[nd];
    const int a = node.atom;
    const int pa = nodes_[node.pred].atom;
    if (trace == 3) Print("\nCIPGEN_0: LIPOS-OPA-VATER: %d:  %d  %d", k, pa, a);
    ++expanded_;
    const bool firstExpanded = expanded_ == 1;
    bool firstChild = true;
    for (int e = m_.firstLigand[a]; e <= m_.lastLigand[a]; ++e) {
        const int b = m_.neighbour[e];
        // Neither the atom just left nor any hydrogen becomes a node; hydrogens enter only as a
        // count at their atom.
        if (b == pa || m_.atomicNumber[b] <= 1) continue;
        if (static_cast<int>(nodes_.size()) >= kNodeLimit) {
            if (trace > 1) CIP_ERROR(10, kNodeLimit, level);
            return 10;
        }
        nodes_.push_back(Node{b, nd, node.ligand, 0});
        const int child = static_cast<int>(nodes_.size()) - 1;
        // The first heavy child opens this node's branch and adds the node's hydrogen count to
        // total_[1]. A node with no heavy neighbour beyond its predecessor therefore adds no
        // hydrogen count at this level.
        if (firstChild) {
            firstChild = false;
            if (static_cast<int>(branches_.size()) >= kBranchLimit) return 10;
            branches_.push_back(Branch{k, child, child, {}});
            AddCount(&total_[1], m_.hydrogenCount[a], 1, k, trace, true);
            if (pass == 1) {
                int* c = &branchCounts_[(branches_.size() - 1) * (kElementLimit + 1)];
                c[1] = std::min(c[1] + m_.hydrogenCount[a], kTotalLimit);
                if (trace == 3) Print("nog[1]=%d from %d", total_[1], a);
            }
        }
        branches_.back().last = child;
        massSum_ += m_.massValue[b];
        const int z = m_.atomicNumber[b];
        zmax_ = std::max(zmax_, z);
        // A neighbour counts once, plus its pi value when both atoms have one, for the duplicated
        // atoms of a multiple bond. Example: pi values of 1 at both ends add 2.
        const int add = 1 + (m_.piValue[a] != 0 && m_.piValue[b] != 0 ? m_.piValue[b] : 0);
        int* bc = pass == 1 ? &branchCounts_[(branches_.size() - 1) * (kElementLimit + 1)] : nullptr;
        if (trace == 3) Print("\nCIPGEN_1: ATIORD-GES-BRA: %d %d %d", z, total_[z], bc ? bc[z] : 0);
        const int held = AddCount(&total_[z], add, z, k, trace, false);
        // A branch counter follows its total only while the total is not held.
        if (bc && !held) bc[z] = std::min(bc[z] + add, kTotalLimit);
        if (trace == 3) Print("nog[%d]=%d", z, total_[z]);
        // Only the ligand's first expanded node records singles, each child coded by its atomic
        // number alone; BRANCH_PRUNE uses them when no second node is expanded.
        if (firstExpanded) {
            if (static_cast<int>(singles_.size()) >= kSingleLimit) return 10;
            Single s;
            s.node = child;
            s.code[0] = 1;
            s.code[1] = static_cast<std::uint8_t>(z);
            singles_.push_back(s);
        }
        // A child that reaches an atom of its own path, or the centre, is closed: it is counted at
        // this level but never expanded.
        if (OnPathAbove(nd, b) || b == nodes_[1].atom) nodes_[child].STOP = 1;
    }
    return 0;
}

// One further level: every open node of the level before expanded, ligand
// by ligand (each ligand's codes finished when its nodes end), then the
// ligands compared (as the last level when nothing grew).
int SecondCipRanking::GrowTree(int n, int* nodeCount, int level, int pass, int trace) {
    if (trace == 3) Print("\n\n********  T R E E - L E V E L = %d  ********\n", level);
    branches_.assign(1, Branch{});
    singles_.assign(1, Single{});
    // The previous level's nodes lie between the ends of the two levels before. A ligand's nodes
    // follow one another, so a change of ligand finishes the one before.
    const int start = levelEnd_[level - 2] + 1, end = levelEnd_[level - 1];
    int k = 0;  // current ligand
    int r = 0;
    for (int nd = start; nd <= end && r == 0; ++nd) {
        const Node node = nodes_[nd];
        if (k == 0 || node.ligand != root_[k]) {
            if (k != 0 && (r = FinishLigand(k, pass, trace)) != 0) break;
            k = 0;
            for (int j = 1; j <= n; ++j)
                if (root_[j] == node.ligand) k = j;
            // 16 means a node belongs to no ligand root.
            if (k == 0) return 16;
            expanded_ = 0;
            ligBranchStart_ = static_cast<int>(branches_.size()) - 1;
            ligSingleStart_ = static_cast<int>(singles_.size()) - 1;
        }
        if (node.STOP != 0) continue;
        if (trace == 3) {
            Print("\n TSUM_V= ");
            CODE_DUMP("", code_[k]);
            Print(", Lipos= %d", k);
        }
        // A decided ligand, whose byte 1 was emptied, grows no further.
        if (code_[k][1] == 0) continue;
        r = ExpandTreeNode(nd, k, level, pass, trace);
    }
    if (r == 0 && k != 0) r = FinishLigand(k, pass, trace);
    levelEnd_[level] = static_cast<int>(nodes_.size()) - 1;
    *nodeCount = levelEnd_[level];
    if (r != 0) return r;
    // When nothing grew, this is the final comparison (level 99): 0 when it decides every ligand,
    // else 6. Otherwise 8 means ties are left.
    if (levelEnd_[level] == end) return LIG_COMP(n, 99, pass, trace) == 1 ? 0 : 6;
    return LIG_COMP(n, level, pass, trace) == 1 ? 0 : 8;
}

// Builds one level of centre's tree and compares the ligands. Level 1 starts a new tree. A later
// level needs the same centre as the start and the level before it already built.
int SecondCipRanking::CIPGEN(int centre, int* nodeCount, int level, int pass, int trace) {
    trace_ = trace;
    if (!Ready() || !nodeCount || centre < 1 || centre > m_.atomCount || level < 1 || level > kLevelLimit ||
        (pass != 1 && pass != 2))
        return kCipOrderEBlock;
    const int n = m_.LigandCount(centre);
    if (n < 1 || n > kMaxLigands) return kCipOrderEBlock;
    if (level > 1 && (centre != centre_ || levelEnd_[level - 1] == 0)) return kCipOrderEBlock;
    if (level == 1) return StartTree(centre, n, nodeCount, pass, trace);
    return GrowTree(n, nodeCount, level, pass, trace);
}

// Orders the tie groups among positions 1..norder_ by group value, largest first. Only positions
// that hold a group (a positive value) move; decided positions (negative) and unplaced ones (0)
// keep their places.
void SecondCipRanking::SortGroups() {
    for (int p = 1; p < norder_; ++p) {
        if (frstli_[p] <= 0) continue;
        int best = p;
        for (int q = p + 1; q <= norder_; ++q)
            if (frstli_[q] > frstli_[best]) best = q;
        if (best != p) {
            std::swap(frstli_[p], frstli_[best]);
            std::swap(priorl_[p], priorl_[best]);
        }
    }
}

// Renames every group value of kFirstGroup or more, largest first, as 20, 19 and so on, so that
// values combined by SplitTieGroup fit below kFirstGroup again. Example: 440 (20 x 21 + 20) and
// 439 (20 x 21 + 19) become 20 and 19.
void SecondCipRanking::RenumberGroups() {
    int next = kFirstGroup;
    for (;;) {
        int largest = 0;
        for (int p = 1; p <= kMaxLigands; ++p) largest = std::max(largest, frstli_[p]);
        if (largest < kFirstGroup) break;
        --next;
        for (int p = 1; p <= kMaxLigands; ++p)
            if (frstli_[p] == largest) frstli_[p] = next;
    }
}

// The order as a result: tie groups split at the last comparison are put
// in their order (as a further level would do first), then PRIOR is taken.
void SecondCipRanking::SettleOrder() {
    SortGroups();
    for (int p = 1; p <= kMaxLigands; ++p) prior_[p] = priorl_[p];
}

// The start of a comparison: at level 1 the order tables (emptied in the
// first pass) and the position maps; at later levels the tie groups sorted.
void SecondCipRanking::StartComparison(int n, int level, int pass, int trace) {
    if (level == 1) {
        if (pass == 1) {
            std::fill(std::begin(priorl_), std::end(priorl_), 0);
            nprior_ = 0;
            norder_ = 0;
        }
        // The position maps start as the identity: ligand k at position k.
        for (int p = 0; p <= kMaxLigands; ++p) toTsu_[p] = toFli_[p] = p;
    }
    if (trace > 1) {
        Print("\n\n***  RESULTS FROM COMPARE - RUN: Niv= %d  ***\n", level);
        for (int k = 1; k <= n; ++k) {
            Print("Lig=%4d: ", root_[k]);
            for (int i = 0; i < 16; ++i) Print("%4d", code_[k][i]);
            Print("\n");
        }
    }
    if (level > 1) {
        SortGroups();
        if (trace == 4) {
            Print("\nPRIORL_Ordered: ");
            for (int p = 1; p <= n; ++p) Print("%4d", priorl_[p]);
            Print("\nFRSTLI_Ordered: ");
            for (int p = 1; p <= n; ++p) Print("%4d", frstli_[p]);
        }
    }
}

// The ligands' codes copied into work; in a later comparison each ligand is
// mapped to its order position (a new one for a ligand not yet placed), and
// a ligand already decided takes no part.
void SecondCipRanking::TakeWorkCodes(int n, bool later, Code* work, int trace) {
    int nextFree = norder_;
    // PRILIG keeps the groups as they stood at the start of this run, while the rounds below
    // change FRSTLI.
    for (int p = 1; p <= kMaxLigands; ++p) prilig_[p] = frstli_[p];
    for (int k = 1; k <= n; ++k) {
        if (later) {
            int p = 0;
            for (int q = 1; q <= norder_; ++q)
                if (priorl_[q] == root_[k]) p = q;
            if (p != 0) {
                if (code_[k][0] != 0) {
                    // A ligand already decided is not ranked again.
                    if (frstli_[p] <= 0) code_[k][0] = code_[k][1] = 0;
                    else code_[k][0] = static_cast<std::uint8_t>(frstli_[p]);
                }
                toFli_[k] = p;
                toTsu_[p] = k;
            } else if (nextFree < n) {
                ++nextFree;
                toFli_[k] = nextFree;
                toTsu_[nextFree] = k;
            }
        }
        work[k] = code_[k];
        skipli_[k] = 0;
        if (trace == 4) {
            Print("\nCOMPARE_1: Hsum(%d)= ", k);
            CODE_DUMP("", code_[k]);
            Print(" To_fli(%d)= %d ", k, toFli_[k]);
        }
    }
}

// Ligand k alone has the best code: it is decided, at the next position of
// the order or at the next free position of its tie group.  False when the
// order table is full.
bool SecondCipRanking::PlaceDecidedLigand(int k, int n, int trace) {
    ++nprior_;
    code_[k][0] = code_[k][1] = 0;
    const int q = toFli_[k];
    // v is the ligand's group at the start of the run; 0 or less means it was in no group.
    const int v = prilig_[q];
    if (v <= 0) {
        if (norder_ >= kMaxLigands) return false;
        ++norder_;
        priorl_[norder_] = root_[k];
        // A negative value marks a decided position and its turn: -1 for the first ligand decided.
        frstli_[norder_] = -nprior_;
        toFli_[k] = norder_;
        toTsu_[norder_] = k;
        if (trace == 4) Print("\nCOMPAR_2: postsum:%3d, posfli:%3d, stlig:%5d", norder_, frstli_[norder_], root_[k]);
        return true;
    }
    // The ligand leaves tie group v: it takes the group's next free
    // position, counted from the group's first position (PRILIG keeps the
    // groups of the start of the run, and SKIPLI counts the members of each
    // group already placed).
    int po1 = 1;
    while (po1 < n && prilig_[po1] != v) ++po1;
    if (trace == 4) Print("\nSkipli(%d)= %d, po1= %d", q, skipli_[q], po1);
    // Example: in a group whose first position is 2 and which already has one member placed, the
    // ligand goes to position 3.
    int target = po1 + skipli_[q];
    if (target > n) {
        CIP_ERROR(36, v, 0);
        target = n;
    }
    if (prilig_[target] != v) {
        CIP_ERROR(37, v, prilig_[target]);
        while (target > 1 && prilig_[target] != v) --target;
    }
    // The ligand and the one at the target position swap places, and both maps are updated to
    // match.
    if (priorl_[q] != priorl_[target]) {
        const int j = toTsu_[target];
        std::swap(priorl_[q], priorl_[target]);
        std::swap(frstli_[q], frstli_[target]);
        toFli_[k] = target;
        if (j >= 1 && j <= n) toFli_[j] = q;
        toTsu_[target] = k;
        toTsu_[q] = j;
    }
    // Every position of the group counts one more member placed.
    for (int p = 1; p <= n; ++p)
        if (prilig_[p] == v) ++skipli_[p];
    frstli_[target] = -nprior_;
    return true;
}

// The taken ligands (tied for the best code, not all of them) form tie
// group `group`, within the group each held before.  False when the order
// table is full.
bool SecondCipRanking::SplitTieGroup(const bool* taken, int n, int group) {
    const int norderAtStart = norder_;
    for (int k = 1; k <= n; ++k) {
        if (!taken[k]) continue;
        const int v = prilig_[toFli_[k]];
        if (v <= 0) {
            if (norder_ >= kMaxLigands) return false;
            ++norder_;
            priorl_[norder_] = root_[k];
            frstli_[norder_] = group;
            toFli_[k] = norder_;
            toTsu_[norder_] = k;
        } else {
            const int p = toFli_[k];
            // Example: a tie inside old group 20 that forms new group 19 gives 20 x 21 + 19 = 439.
            // SortGroups then puts it ahead of the members still holding 20, and RenumberGroups
            // reduces it later.
            frstli_[p] = frstli_[p] * kGroupFactor + group;
            // Each taken member counts as placed in its old group, so a ligand decided later in
            // that group lands behind the split ones.
            for (int x = 1; x <= norderAtStart; ++x)
                if (prilig_[x] == v) ++skipli_[x];
        }
    }
    return true;
}

void SecondCipRanking::TraceOrderTables(int n) {
    Print("\nPriorL: ");
    for (int p = 1; p <= n; ++p) Print("%4d", priorl_[p]);
    Print("     Nprior: %3d, Norder: %3d\nFrstli: ", nprior_, norder_);
    for (int p = 1; p <= n; ++p) Print("%4d", frstli_[p]);
    Print("\nSkipli: ");
    for (int p = 1; p <= n; ++p) Print("%4d", skipli_[p]);
    Print("\nTo_fli: ");
    for (int p = 1; p <= n; ++p) Print("%4d", toFli_[p]);
    Print("\nTo_tsu: ");
    for (int p = 1; p <= n; ++p) Print("%4d", toTsu_[p]);
}

// Compares the current codes of the n ligands and updates the order. It returns 1 when every
// ligand is decided, and 0 when ties remain, the input is invalid or a table is full. Level 1 of
// pass 1 starts the order afresh, and later runs work within the groups already formed. Level 99
// settles the order with its ties.
int SecondCipRanking::LIG_COMP(int n, int level, int pass, int trace) {
    trace_ = trace;
    if (n < 1 || n > kMaxLigands || n != nlig_ || (pass != 1 && pass != 2) || level < 1) return 0;
    const bool later = level > 1 || pass > 1;
    StartComparison(n, level, pass, trace);
    Code work[kMaxLigands + 1];
    TakeWorkCodes(n, later, work, trace);

    // Round by round the best code left: alone it decides its ligand,
    // shared it forms a tie group; when none is left the order is settled.
    int group = kFirstGroup;
    // Each round removes at least the best code, so after n rounds no code is left and the next
    // round finds none.
    for (int round = 0; round <= n; ++round) {
        int maxi = 0;
        for (int k = 1; k <= n; ++k)
            if (work[k][0] != 0 && (maxi == 0 || CompareCodes(work[k], work[maxi]) > 0)) maxi = k;
        if (maxi == 0) {
            if (nprior_ < n) {
                if (later) RenumberGroups();
                if (level == 99) SettleOrder();
                return 0;
            }
            SettleOrder();
            return 1;
        }
        const Code best = work[maxi];
        bool taken[kMaxLigands + 1] = {};
        int count = 0;
        for (int k = 1; k <= n; ++k) {
            if (work[k][0] != 0 && CompareCodes(work[k], best) == 0) {
                taken[k] = true;
                work[k] = Code{};
                ++count;
            }
        }
        if (trace == 4) Print("\nCOMPAR_1: posmax:%3d, stlig:%4d, nomax:%3d", toFli_[maxi], root_[maxi], count);
        // Alone, the best ligand is decided. Tied with some others, it forms the next lower group.
        // Tied with all n, nothing changes at this level.
        if (count == 1) {
            if (!PlaceDecidedLigand(maxi, n, trace)) return 0;
        } else if (count < n) {
            --group;
            if (!SplitTieGroup(taken, n, group)) return 0;
        }
        if (trace == 4) TraceOrderTables(n);
    }
    Print("\nCOMPARE: Fehler --> Programmende erreicht !!\n");
    return 0;
}

// Prints every node with its atom, atomic number, predecessor, ligand and stop mark, with a rule
// before the first node of each level.
void SecondCipRanking::CIPTREE_PRINT(int r) {
    Print("\n\n*** CIP - TREE *** REVAL: %d  MAXPOS: %d", r, NodeCount());
    Print("\n\n  POS ----- AT.NR-ORDNZ-POS.VORG-LIGAND-STOP");
    Print("\n=============================================");
    int level = 0;
    for (int i = 1; i <= NodeCount(); ++i) {
        while (level <= kLevelLimit && i > levelEnd_[level] && levelEnd_[level] != 0) ++level;
        if (i == 1 || (level >= 1 && i == levelEnd_[level - 1] + 1))
            Print("\n---------------------------------------------");
        const Node& nd = nodes_[i];
        Print("\n %4d %10d %5d %5d %6d %7d", i, nd.atom, m_.atomicNumber[nd.atom], nd.pred, nd.ligand, nd.STOP);
    }
}

}  // namespace tarvel
