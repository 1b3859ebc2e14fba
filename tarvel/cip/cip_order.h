// A second CIP ranking, level by level: for every centre of a molecule block
// it grows a tree of the atoms reached from each ligand, compares one code
// per ligand and level (element counts of the atoms newly reached, a mass
// byte and the ligand's tie group of the levels before), and records the
// ligand atoms in priority order with one group value per position.
//
// The exported operation does not use this ranking.  Everything the ranking
// prints is kept in its own output text; it reaches the log (standard output
// outside list mode) only when a trace level above 0 is asked for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

class CT;

enum CipOrderCode {
    kCipOrderEBlock = -227,  // malformed molecule block or argument
    kCipOrderEFull = -228,   // a centre would need a row past the result table
};

// The input molecule: atoms numbered from 1; the per-atom vectors and the
// ligand-entry vectors are indexed from 1 (element 0 unused).
struct MoleculeBlock {
    static constexpr int kMaxAtoms = 400;
    static constexpr int kMaxByteValue = 250;  // PI value and hydrogen count
    static constexpr int kMaxMassValue = 1000;

    int atomCount = 0;
    std::vector<int> atomicNumber{0}, piValue{0}, massValue{0}, hydrogenCount{0};
    std::vector<int> firstLigand{0}, lastLigand{0};  // range in the entries; empty when last < first
    std::vector<int> neighbour{0}, bondOrder{0};     // ligand entries

    int LigandCount(int atom) const { return lastLigand[atom] - firstLigand[atom] + 1; }
};

// Builds a block from atoms (z, hydrogens, pi, mass) and bonds (a, b, order),
// listing every atom's ligands in the order of the bonds.
MoleculeBlock BuildMoleculeBlock(const std::vector<std::array<int, 4>>& atoms,
                                 const std::vector<std::array<int, 3>>& bonds);

// 0 when every count, range and atom number of the block is in bounds,
// otherwise kCipOrderEBlock.
int CheckMoleculeBlock(const MoleculeBlock& m);

// Fills a block from fragment frag of a connection table whose valences were
// checked (hydrogen counts and PI values set): atom j becomes block atom j.
int FillMoleculeBlock(CT& ct, int frag, MoleculeBlock* m);

class SecondCipRanking {
public:
    static constexpr int kMaxLigands = 20;
    static constexpr int kElementLimit = 110;  // atomic numbers must stay below
    static constexpr int kNodeLimit = 12000;   // nodes stay below
    static constexpr int kBranchLimit = 1000;  // branches per level stay below
    static constexpr int kSingleLimit = 999;   // single entries per level stay below
    static constexpr int kLevelLimit = 30;
    static constexpr int kCodeLimit = 39;      // bytes of a ligand code before its 0 byte
    static constexpr int kRows = 399;
    static constexpr int kTotalLimit = 250;
    static constexpr int kPauseRoots = 2001;

    using Code = std::array<std::uint8_t, kCodeLimit + 2>;

    struct Row {
        int centre = 0;
        int result = 0;
        int pass = 0;
        int PRIOR[kMaxLigands + 1] = {};
        int FRSTLI[kMaxLigands + 1] = {};
    };
    struct Node {
        int atom = 0;
        int pred = 0;    // POS.VORG
        int ligand = 0;  // root ligand atom
        int STOP = 0;    // 0 open, 1 closed, 2 pruned
    };

    // The block must outlive the ranking.
    explicit SecondCipRanking(const MoleculeBlock& m);

    // Ranks every centre (centre 0) or the given one into the result rows
    // after *row; *row becomes the last row used.  0, or kCipOrderEBlock for
    // a malformed block or argument, or kCipOrderEFull when a centre finds
    // the result table full (the rows before stay).
    int CIP_ORDER(int centre, int* row, int trace);
    int CIPTREE(int centre, int pass, int trace);
    int CIPGEN(int centre, int* nodeCount, int level, int pass, int trace);
    int LIG_COMP(int n, int level, int pass, int trace);
    void CIP_ERROR(int number, int a, int b);
    // Prints the text on a line of its own, then idles a moment by computing
    // square roots; the last root is returned.  No step of the ranking waits.
    double Pause(const char* text);

    const Row* ResultRow(int row) const { return row >= 1 && row <= kRows ? &rows_[row] : nullptr; }
    const std::string& Output() const { return out_; }
    void ClearOutput() { out_.clear(); }
    int NLIGA() const { return nliga_; }
    int MAXELM() const { return maxelm_; }
    // The state of the centre ranked last.
    int NPRIOR() const { return nprior_; }
    int PRIOR(int p) const { return p >= 1 && p <= kMaxLigands ? prior_[p] : 0; }
    int FRSTLI(int p) const { return p >= 1 && p <= kMaxLigands ? frstli_[p] : 0; }
    int NodeCount() const { return static_cast<int>(nodes_.size()) - 1; }
    const Node* TreeNode(int i) const { return i >= 1 && i <= NodeCount() ? &nodes_[i] : nullptr; }
    int LevelEnd(int level) const { return level >= 0 && level <= kLevelLimit ? levelEnd_[level] : 0; }

private:
    struct Branch {
        int ligand = 0, first = 0, last = 0;
        Code code{};
    };
    struct Single {
        int node = 0;
        Code code{};
    };

    void Print(const char* format, ...);
    bool Ready() const;
    void CIP_LIMITS();
    void ClearRows(int from, int to);
    void ClearCounts();
    int FinishLigand(int k, int pass, int trace);
    int AddCount(int* total, int add, int element, int k, int trace, bool hydrogen);
    bool BuildCode(const int* counts, int zmax, int massSum, bool withMass, Code* code) const;
    void BRANCH_PRUNE(const std::vector<std::pair<int, int>>& ranges, const std::vector<const Code*>& codes);
    void SortGroups();
    void RenumberGroups();
    void SettleOrder();
    bool OnPathAbove(int node, int atom) const;
    void CIPTREE_PRINT(int r);
    void CODE_DUMP(const char* label, const Code& code);
    void CIPGEN_COUNTS(int k, int pass);
    // The steps of CIPGEN and LIG_COMP.
    int StartTree(int centre, int n, int* nodeCount, int pass, int trace);
    int GrowTree(int n, int* nodeCount, int level, int pass, int trace);
    int ExpandTreeNode(int nd, int k, int level, int pass, int trace);
    void StartComparison(int n, int level, int pass, int trace);
    void TakeWorkCodes(int n, bool later, Code* work, int trace);
    bool PlaceDecidedLigand(int k, int n, int trace);
    bool SplitTieGroup(const bool* taken, int n, int group);
    void TraceOrderTables(int n);

    const MoleculeBlock& m_;
    bool blockOk_ = false;
    int nliga_ = 0, maxelm_ = 0;
    std::string out_;
    int trace_ = 0;

    // The tree of the current centre.
    std::vector<Node> nodes_;  // node i at [i]; [0] unused
    int levelEnd_[kLevelLimit + 1] = {};

    // The ligands of the current centre.
    int centre_ = 0;
    int nlig_ = 0;
    int root_[kMaxLigands + 1] = {};
    Code code_[kMaxLigands + 1] = {};
    int nprior_ = 0;
    int prior_[kMaxLigands + 1] = {};
    int frstli_[kMaxLigands + 1] = {};

    // Lists of the comparison, kept from one level to the next.
    int priorl_[kMaxLigands + 1] = {};
    int norder_ = 0;
    int toFli_[kMaxLigands + 1] = {};
    int toTsu_[kMaxLigands + 1] = {};
    int prilig_[kMaxLigands + 1] = {};
    int skipli_[kMaxLigands + 1] = {};

    // Counts of the level being built.
    int total_[kElementLimit + 1] = {};
    int massSum_ = 0;
    int zmax_ = 0;
    int expanded_ = 0;
    std::vector<int> branchCounts_;  // (branch, element) -> count, branches from 1
    std::vector<Branch> branches_;   // of the level; [0] unused
    std::vector<Single> singles_;    // of the level; [0] unused
    int ligBranchStart_ = 0, ligSingleStart_ = 0;

    std::vector<Row> rows_;  // [1..kRows]
};

}  // namespace tarvel
