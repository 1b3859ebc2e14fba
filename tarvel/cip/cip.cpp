// CIP ranking: duplicate atoms for multiple bonds and ring closures,
// implicit hydrogens, ranking masses, averaged duplicates in six-membered
// rings of multiply bonded atoms, and in the second pass the R/S and Z/E
// descriptors of the first pass.
#include "tarvel/cip/cip.h"
#include "tarvel/cip/shortcuts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>

#include "common/elements.h"
#include "common/thread_kept.h"
#include "tarvel/formats/formula.h"
#include "tarvel/log/log.h"
#include "tarvel/stereo/descriptors.h"
#include "tarvel/stereo/stereo2d.h"

namespace tarvel {

namespace {

namespace elements = common::elements;

constexpr int kLigandLimit = 40;
constexpr int kNodesPerAtom = 100;
// All centres of one fragment together explore at most this many nodes, so
// that a very large request ends in reasonable time; centres reached after
// it keep the ties that their first spheres leave.
constexpr std::size_t kFragmentNodeBudget = 2000000;
constexpr std::size_t kFragmentCompareBudget = 100000000;  // ancestor steps of node comparisons
constexpr std::uint32_t kImplicitH = (2u << 16) | 6u;

std::uint32_t Triple(int z, int mass) {
    return (static_cast<std::uint32_t>(z) << 16) | (static_cast<std::uint32_t>(mass) & 0xFFFFu);
}

// The elements that a trace writes by their symbol; it writes every other
// element by its atomic number in brackets.
constexpr int kTracedBySymbol[] = {
    elements::NumberOfSymbol("H"),  elements::NumberOfSymbol("C"),  elements::NumberOfSymbol("N"),
    elements::NumberOfSymbol("O"),  elements::NumberOfSymbol("F"),  elements::NumberOfSymbol("Si"),
    elements::NumberOfSymbol("P"),  elements::NumberOfSymbol("S"),  elements::NumberOfSymbol("Cl"),
    elements::NumberOfSymbol("Br"), elements::NumberOfSymbol("I"),
};

// The trace text of a doubled atomic number (odd for an averaged duplicate).
std::string ElementText(int doubled) {
    if (doubled % 2 == 0 && std::find(std::begin(kTracedBySymbol), std::end(kTracedBySymbol), doubled / 2) !=
                                std::end(kTracedBySymbol))
        return elements::Symbol(doubled / 2);
    char buf[32];
    if (doubled % 2) std::snprintf(buf, sizeof buf, "[%G]", doubled / 2.0);
    else std::snprintf(buf, sizeof buf, "[%d]", doubled / 2);
    return buf;
}

std::string MassText(int doubledMass) {
    char buf[32];
    if (doubledMass % 2) std::snprintf(buf, sizeof buf, "%G", doubledMass / 4.0);
    else if ((doubledMass / 2) % 2) buf[0] = '\0';
    else std::snprintf(buf, sizeof buf, "%d", doubledMass / 4);
    return buf;
}

// The elements whose higher valences are written with formal double bonds:
// P, As, Sb; S, Se, Te; Cl, Br, I.
constexpr int kHypervalent[] = {
    elements::NumberOfSymbol("P"),  elements::NumberOfSymbol("As"), elements::NumberOfSymbol("Sb"),
    elements::NumberOfSymbol("S"),  elements::NumberOfSymbol("Se"), elements::NumberOfSymbol("Te"),
    elements::NumberOfSymbol("Cl"), elements::NumberOfSymbol("Br"), elements::NumberOfSymbol("I"),
};

// The standard valence of an element of kHypervalent; 0 for the others.
int HypervalentStandard(int z) {
    return std::find(std::begin(kHypervalent), std::end(kHypervalent), z) != std::end(kHypervalent)
               ? elements::StandardValence(z)
               : 0;
}

// A stable sort of v by less that keeps its merge buffer between calls:
// insertion-sorted runs, then merged pairwise.
template <class T, class Less>
void StableSort(std::vector<T>& v, std::vector<T>& buffer, Less less) {
    constexpr std::size_t kRun = 16;
    const std::size_t n = v.size();
    if (n < 2) return;
    for (std::size_t lo = 0; lo < n; lo += kRun) {
        const std::size_t hi = std::min(n, lo + kRun);
        for (std::size_t i = lo + 1; i < hi; ++i) {
            T x = v[i];
            std::size_t j = i;
            for (; j > lo && less(x, v[j - 1]); --j) v[j] = v[j - 1];
            v[j] = x;
        }
    }
    if (n <= kRun) return;
    buffer.resize(n);
    for (std::size_t width = kRun; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(n, lo + width), hi = std::min(n, lo + 2 * width);
            std::size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) buffer[k++] = less(v[j], v[i]) ? v[j++] : v[i++];
            while (i < mid) buffer[k++] = v[i++];
            while (j < hi) buffer[k++] = v[j++];
        }
        v.swap(buffer);
    }
}

}  // namespace

int AtomMass(const char* symbol, int mass) {
    if (mass != 0) return 2 * mass;
    // The molar mass of a symbol never changes: the last few symbols of the
    // thread are remembered with their ranking mass.
    struct Remembered {
        char symbol[8];
        int mass;
    };
    constexpr std::size_t kRemembered = 16;
    static thread_local Remembered remembered[kRemembered];
    static thread_local std::size_t count = 0, next = 0;
    const std::size_t len = symbol ? std::strlen(symbol) : 0;
    if (symbol && len < sizeof remembered[0].symbol) {
        for (std::size_t i = 0; i < count; ++i)
            if (std::strcmp(remembered[i].symbol, symbol) == 0) return remembered[i].mass;
    }
    const int value = 2 * static_cast<int>(mf_Molmass(symbol) + 0.005) + 1;
    if (symbol && len < sizeof remembered[0].symbol) {
        Remembered& r = remembered[next];
        std::memcpy(r.symbol, symbol, len + 1);
        r.mass = value;
        next = (next + 1) % kRemembered;
        if (count < kRemembered) ++count;
    }
    return value;
}

CipRanker::CipRanker(CT& ct, int frag, int trace, bool secondPass)
    : ct_(&ct), frag_(frag), trace_(trace), second_(secondPass), on_(CipShortcutsFor(trace)) {}

void CipRanker::Rebind(CT& ct, int frag, int trace, bool secondPass) {
    ct_ = &ct;
    frag_ = frag;
    trace_ = trace;
    second_ = secondPass;
    on_ = CipShortcutsFor(trace);
    n_ = 0;
    prepared_ = false;
    hc_.clear();  // read as 0 until a centre is ranked
    six_.clear();
    hasRingMultiple_ = false;
    blind_ = false;
    useDesc_ = true;
    withheld_ = false;
    stopAtSettledTie_ = false;
    centre_ = 0;
    order_.clear();
    nodes_.clear();
    groupRank_.clear();
    limitReached_ = false;
    created_ = 0;
    compared_ = 0;
    // The ring search's stamps go on counting, so an older fragment's stamp
    // never reads as reached.
}

int CipRanker::Load() {
    n_ = ct_->AtomCount(frag_);
    prepared_ = false;
    nb_.Reset(n_);
    for (int j = 1; j <= n_; ++j) {
        int count = 0;
        int neighbours[kLigandLimit], slots[kLigandLimit];
        if (int rc = ct_->ct_GetLigands(frag_, j, &count, kLigandLimit, neighbours, slots)) return rc;
        nb_.Close(j);
        for (int k = 0; k < count; ++k) {
            CtBond b;
            ct_InitBond(b, nullptr);
            int x, y;
            if (int rc = ct_->ct_GetBondAt(frag_, slots[k], &x, &y, &b, 0)) return rc;
            nb_.Add(j, neighbours[k], b.TYPE);
        }
    }
    // Without the shortcut (and so in a trace, which shows the six-membered
    // rings here) the atoms and rings are read with the fragment.
    return on_.lazyPrepare ? 0 : Prepare();
}

int CipRanker::Prepare() {
    if (prepared_) return 0;
    const std::size_t size = static_cast<std::size_t>(n_) + 1;
    z_.assign(size, 0), hc_.assign(size, 0), mass_.assign(size, 0), desc_.assign(size, 0), dup_.assign(size, 0);
    six_.assign(size, 0);
    st_.assign(size, 0), rs_.assign(size, 0), ze_.assign(size, 0), unresolved_.assign(size, 0);
    char desc[kDescTextLimit + 1];
    for (int j = 1; j <= n_; ++j) {
        CtAtom a;
        ct_InitAtom(a, desc);
        if (int rc = ct_->ct_GetAtom(frag_, j, &a, kDescTextLimit)) return rc;
        z_[j] = a.atomicNumber;
        hc_[j] = a.HC;
        mass_[j] = AtomMass(a.SYM, a.MASS);
        st_[j] = a.ST;
        if (second_) {
            if (HasListItem(desc, "R")) desc_[j] = 2;
            if (HasListItem(desc, "S")) desc_[j] = 1;
            rs_[j] = desc_[j] != 0;
        }
    }
    // A double bond at an atom of the third period or below that exceeds
    // its standard valence (the S=O of a sulfoxide or sulfone, the P=O of a
    // phosphine oxide or phosphate) stands for a charge-separated single
    // bond: it gets no duplicate atoms.  A triple bond keeps its duplicates
    // (its two duplicates stand for real pi bonds even at such an atom).
    std::vector<char>& hyper = scratchHyper_;
    hyper.assign(size, 0);
    for (int j = 1; j <= n_; ++j) {
        int standard = HypervalentStandard(z_[j]);
        if (!standard) continue;
        int sum = hc_[j];
        for (const auto& e : nb_[j]) sum += e.second;
        hyper[j] = sum > standard;
    }
    for (int j = 1; j <= n_; ++j)
        for (auto& e : nb_[j]) {
            if (e.second == 2 && (hyper[j] || hyper[e.first])) e.second = 1;
            dup_[j] += e.second > 1 ? e.second - 1 : 0;
        }
    if (second_) {
        for (int k = 0; k < ct_->BondCount(frag_); ++k) {
            CtBond b;
            ct_InitBond(b, desc);
            int x, y;
            if (int rc = ct_->ct_GetBondAt(frag_, k, &x, &y, &b, kDescTextLimit)) return rc;
            int v = HasListItem(desc, "Z") ? 2 : HasListItem(desc, "E") ? 1 : 0;
            if (v && x >= 1 && x <= n_ && y >= 1 && y <= n_) desc_[x] = desc_[y] = v, ze_[x] = ze_[y] = 1;
        }
        for (int j = 1; j <= n_; ++j)
            unresolved_[j] = (st_[j] == 2 && !rs_[j]) || (st_[j] == 15 && !ze_[j]) || st_[j] == 16;
    }
    FlagSixRings();
    FindRingMultipleBonds();
    prepared_ = true;
    if (trace_)
        for (int j = 1; j <= n_; ++j) LogPrintf("%3d: %d\n", j, six_[j]);
    return 0;
}

// Flags the atoms of every cycle of exactly six atoms that all carry a
// duplicate (an aromatic or otherwise fully unsaturated six-membered ring).
void CipRanker::FlagSixRings() {
    std::vector<int>& path = scratchPath_;
    std::vector<std::size_t>& next = scratchNext_;
    std::vector<char>& onPath = scratchOnPath_;
    onPath.assign(static_cast<std::size_t>(n_) + 1, 0);
    for (int start = 1; start <= n_; ++start) {
        if (dup_[start] == 0 || six_[start]) continue;
        path.assign(1, start);
        onPath[start] = 1;
        // Depth-first over paths of up to six distinct atoms.
        next.assign(1, 0);
        while (!path.empty()) {
            int at = path.back();
            std::size_t& i = next.back();
            if (path.size() == 6) {
                for (const auto& e : nb_[at])
                    if (e.first == start) {
                        for (int p : path) six_[p] = 1;
                        break;
                    }
                onPath[at] = 0;
                path.pop_back();
                next.pop_back();
                continue;
            }
            if (i >= nb_[at].size()) {
                onPath[at] = 0;
                path.pop_back();
                next.pop_back();
                continue;
            }
            int b = nb_[at][i++].first;
            if (onPath[b] || dup_[b] == 0) continue;
            onPath[b] = 1;
            path.push_back(b);
            next.push_back(0);
        }
    }
}

// The multiple bonds that lie on a ring (bonds that are no bridge of the
// fragment), outside the flagged six-membered rings.
void CipRanker::FindRingMultipleBonds() {
    ringMultiple_.assign(nb_.Count(), 0);
    hasRingMultiple_ = false;
    std::vector<int>& order = scratchOrder_;
    std::vector<int>& low = scratchLow_;
    order.assign(static_cast<std::size_t>(n_) + 1, 0);
    low.assign(static_cast<std::size_t>(n_) + 1, 0);
    int clock = 0;
    std::vector<Frame>& stack = scratchFrames_;
    for (int root = 1; root <= n_; ++root) {
        if (order[root]) continue;
        stack.assign(1, Frame{root, 0, 0});
        order[root] = low[root] = ++clock;
        while (!stack.empty()) {
            Frame& fr = stack.back();
            if (fr.next < nb_[fr.atom].size()) {
                int b = nb_[fr.atom][fr.next++].first;
                if (b == fr.parent) continue;
                if (order[b]) {
                    low[fr.atom] = std::min(low[fr.atom], order[b]);
                } else {
                    order[b] = low[b] = ++clock;
                    stack.push_back({b, fr.atom, 0});
                }
                continue;
            }
            const int atom = fr.atom, parent = fr.parent;
            stack.pop_back();
            if (parent) low[parent] = std::min(low[parent], low[atom]);
        }
    }
    // A tree edge parent-child is a bridge when low[child] > order[parent].
    for (int j = 1; j <= n_; ++j)
        for (const auto& e : nb_[j]) {
            const int b = e.first, bondOrder = e.second;
            if (bondOrder < 2 || (six_[j] && six_[b])) continue;
            int child = order[j] > order[b] ? j : b, parent = child == j ? b : j;
            bool bridge = low[child] > order[parent];
            if (!bridge) {
                ringMultiple_[nb_.Index(e)] = 1;
                hasRingMultiple_ = true;
            }
        }
}

int CipRanker::NewNode(int parent, int atom) {
    Node node;
    node.parent = parent;
    node.atom = atom;
    node.z = z_[atom];
    node.mass = mass_[atom];
    node.desc = useDesc_ ? desc_[atom] : 0;
    // Its path from the root of the ligand: the parent's path and itself,
    // written past the used part of the pool (which only grows, so the
    // room stays from ranking to ranking).
    const int id = static_cast<int>(nodes_.size());
    const std::size_t length = parent >= 0 ? nodes_[parent].pathLength : 0;
    const std::size_t begin = pathUsed_;
    if (pathPool_.size() < begin + length + 1) pathPool_.resize(std::max(2 * pathPool_.size(), begin + length + 1));
    int* pool = pathPool_.data();
    if (length) {
        const int* from = pool + nodes_[parent].pathBegin;
        for (std::size_t k = 0; k < length; ++k) pool[begin + k] = from[k];
    }
    pool[begin + length] = id;
    node.pathBegin = static_cast<std::uint32_t>(begin);
    node.pathLength = static_cast<std::uint32_t>(length + 1);
    pathUsed_ = begin + length + 1;
    nodes_.push_back(std::move(node));
    ++created_;
    groupRank_.push_back(0);
    return static_cast<int>(nodes_.size()) - 1;
}

bool CipRanker::OnPath(int node, int atom) const {
    const int* path = pathPool_.data() + nodes_[node].pathBegin;
    for (std::uint32_t k = 0; k < nodes_[node].pathLength; ++k)
        if (nodes_[path[k]].atom == atom) return true;
    return false;
}

// One level of two paths: the atoms (number, mass, descriptor) unless they
// are one atom, then their substituent keys; 0 when the level is equal.
inline int CipRanker::CompareLevel(const Node& x, const Node& y) const {
    if (x.atom != y.atom) {
        if (x.z != y.z) return x.z < y.z ? -1 : 1;
        if (x.mass != y.mass) return x.mass < y.mass ? -1 : 1;
        if (x.desc != y.desc) return x.desc < y.desc ? -1 : 1;
    }
    const std::uint32_t* xs = subsPool_.data() + x.subsBegin;
    const std::uint32_t* ys = subsPool_.data() + y.subsBegin;
    const std::size_t m = std::min(x.subsCount, y.subsCount);
    for (std::size_t i = 0; i < m; ++i)
        if (xs[i] != ys[i]) return xs[i] < ys[i] ? -1 : 1;
    if (x.subsCount != y.subsCount) return x.subsCount < y.subsCount ? -1 : 1;
    return 0;
}

int CipRanker::CompareNodes(int a, int b) const {
    if (a == b) return 0;
    // The two paths from the root down to a and to b, compared from below
    // their common ancestors downwards.
    const int* pa = pathPool_.data() + nodes_[a].pathBegin;
    const int* pb = pathPool_.data() + nodes_[b].pathBegin;
    const std::size_t la = nodes_[a].pathLength, lb = nodes_[b].pathLength;
    compared_ += la + lb;
    if (static_cast<int>(la) > n_ + 1 || static_cast<int>(lb) > n_ + 1) return 0;
    // A node's path is its parent's and itself, so two paths that share a
    // node share everything above it: the common part is found by halving.
    std::size_t common = 0;
    if (pa[0] == pb[0]) {
        std::size_t hi = std::min(la, lb);
        common = 1;
        while (common < hi) {
            const std::size_t mid = common + (hi - common + 1) / 2;
            if (pa[mid - 1] == pb[mid - 1]) common = mid;
            else hi = mid - 1;
        }
    }
    std::size_t ia = la - common, ib = lb - common;
    for (std::size_t t = common; ia > 0 && ib > 0; ++t) {
        --ia, --ib;
        if (int c = CompareLevel(nodes_[pa[t]], nodes_[pb[t]])) return c;
    }
    if (ia != ib) return ia > ib ? 1 : -1;
    return 0;
}

int CipRanker::CompareInSphere(int a, int b) const {
    const Node& x = nodes_[a];
    const Node& y = nodes_[b];
    // Without the shortcut (a traced request too) every pair is compared in
    // full, so that the stored requests' test compares the two ways.
    if (!on_.levelCompare || a == b || x.parent < 0 || y.parent < 0 || x.pathLength != y.pathLength) return CompareNodes(a, b);
    // Every level above compares equal: only the nodes' own level is left.
    ++g_cipShortcutsTaken.levelCompare;
    compared_ += x.pathLength + y.pathLength;
    if (static_cast<int>(x.pathLength) > n_ + 1) return 0;
    return CompareLevel(x, y);
}

int CipRanker::CompareLigands(const Ligand& a, const Ligand& b) const {
    int m = std::min(a.sphere, b.sphere);
    for (int i = 0; i < m; ++i)
        if (int c = CompareNodes(a.entries[i], b.entries[i])) return c;
    if (a.sphere != b.sphere) return a.sphere > b.sphere ? 1 : -1;
    return 0;
}

int CipRanker::SortLigands(bool final) {
    const int count = static_cast<int>(order_.size());
    for (int pass = 0; pass < count; ++pass) {
        bool swapped = false;
        for (int k = 0; k + 1 < count - pass; ++k) {
            int c = CompareLigands(lig_[order_[k]], lig_[order_[k + 1]]);
            if (c == 0 && !final) {
                if (trace_) TraceSort(true);
                return 1;
            }
            if (c < 0) {
                std::swap(order_[k], order_[k + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    bool tie = false;
    if (final) {
        for (int k = 0; k < count; ++k) {
            if (k > 0 && CompareLigands(lig_[order_[k - 1]], lig_[order_[k]]) == 0) {
                lig_[order_[k]].rank = lig_[order_[k - 1]].rank;
                tie = true;
            } else {
                lig_[order_[k]].rank = k + 1;
            }
        }
    } else {
        for (int k = 0; k + 1 < count; ++k)
            if (CompareLigands(lig_[order_[k]], lig_[order_[k + 1]]) == 0) tie = true;
    }
    if (trace_) {
        TraceSort(tie);
        if (final) {
            std::string line;
            char piece[32];
            std::snprintf(piece, sizeof piece, "Orders at %d:", centre_);
            line = piece;
            for (const Ligand& l : lig_) {
                std::snprintf(piece, sizeof piece, " %d:%d", l.atom, l.rank);
                line += piece;
            }
            LogPrintf("%s\n", line.c_str());
        }
    }
    return tie ? 1 : 0;
}

void CipRanker::TraceSort(bool tied) const {
    LogPrintf("Center %d %ssorted\n", centre_, tied ? "un" : "");
    for (std::size_t li = 0; li < lig_.size(); ++li) {
        const Ligand& l = lig_[li];
        LogPrintf("Ligand %d:\n", l.atom);
        for (int i = 0; i < l.sphere && i < static_cast<int>(l.entries.size()); ++i) {
            std::vector<int> chain;
            for (int k = l.entries[i]; k >= 0; k = nodes_[k].parent) chain.push_back(k);
            std::string line;
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                const Node& x = nodes_[*it];
                char head[80];
                std::snprintf(head, sizeof head, "%s%s%s(%d):", x.desc == 2 ? "[R]" : x.desc == 1 ? "[S]" : "",
                              MassText(2 * x.mass).c_str(), ElementText(2 * x.z).c_str(), x.atom);
                line += head;
            }
            const Node& last = nodes_[l.entries[i]];
            for (std::uint32_t k = 0; k < last.subsCount; ++k) {
                const std::uint32_t t = subsPool_[last.subsBegin + k];
                int z = static_cast<int>(t >> 16), m = static_cast<int>(t & 0xFFFF);
                line += MassText(m) + ElementText(z) + ";";
            }
            LogPrintf("%s%s(R%d)\n", line.c_str(), nodes_[l.entries[0]].closed ? "closed" : "", l.rank);
        }
    }
}

// Drops the entries expanded in the previous sphere and counts what this
// sphere may create; false (the limit marked, every entry its ligand's
// sphere) when the node limit would stop inside the sphere.
bool CipRanker::NextSphereFits() {
    std::size_t needed = 0;
    for (Ligand& l : lig_) {
        std::vector<int>& entries = scratchEntries_;
        std::vector<int>& keys = scratchKeys_;
        entries.clear();
        keys.clear();
        for (std::size_t i = 0; i < l.entries.size(); ++i) {
            const Node& x = nodes_[l.entries[i]];
            if (x.expanded) continue;
            entries.push_back(l.entries[i]);
            keys.push_back(l.keys[i]);
            if (x.atom != centre_ && !x.closed) needed += nb_[x.atom].size();
        }
        l.entries.swap(entries);
        l.keys.swap(keys);
    }
    const std::size_t limit = static_cast<std::size_t>(kNodesPerAtom) * static_cast<std::size_t>(std::max(n_, 1));
    if (nodes_.size() + needed > limit || created_ + needed > kFragmentNodeBudget || compared_ > kFragmentCompareBudget) {
        limitReached_ = true;
        for (Ligand& l : lig_) l.sphere = static_cast<int>(l.entries.size());
        return false;
    }
    return true;
}

// Entry i of ligand l: its substituent triples (duplicates and implicit
// hydrogens included, sorted) into the shared pool, and a child node for
// each neighbour beyond it.  True when it got a child (it is expanded);
// otherwise it is closed.
bool CipRanker::ExpandEntry(Ligand& l, std::size_t i) {
    const int id = l.entries[i];
    if (nodes_[id].atom == centre_ || nodes_[id].closed) return false;
    const int atom = nodes_[id].atom;
    const int parentAtom = nodes_[id].parent >= 0 ? nodes_[nodes_[id].parent].atom : centre_;
    int avgZ = 0, avgMass = 0, avgCount = 0, exoDup = 0;
    std::vector<std::uint32_t>& subs = scratchSubs_;
    subs.clear();
    bool gotChild = false;
    for (const auto& e : nb_[atom]) {
        const int b = e.first, order = e.second;
        const bool flaggedPair = six_[atom] && six_[b];
        if (flaggedPair) {
            avgZ += z_[b], avgMass += mass_[b], ++avgCount;
        } else if (order > 1) {
            exoDup += order - 1;
        }
        if (b != parentAtom) {
            subs.push_back(Triple(2 * z_[b], 2 * mass_[b]));
            // A ring closure back onto the path gives only its
            // triple; the centre, reached through a ring, a closed node.
            if (z_[b] != 1 && !OnPath(id, b)) {
                int child = NewNode(id, b);
                if (b == centre_) nodes_[child].closed = true;
                l.entries.push_back(child);
                l.keys.push_back(l.keys[i]);
                gotChild = true;
            }
        }
        if (!flaggedPair && !(blind_ && ringMultiple_[nb_.Index(e)]))
            for (int t = 1; t < order; ++t) subs.push_back(Triple(2 * z_[b], 2 * mass_[b]));
    }
    // Averaged duplicates: an atom of a flagged ring carries as many
    // duplicates as its multiple bonds inside the ring give, each the
    // mean of its flagged neighbours (the parent included).
    int averaged = dup_[atom] - exoDup;
    if (avgCount > 0)
        for (int t = 0; t < averaged; ++t)
            subs.push_back(Triple((2 * avgZ + avgCount / 2) / avgCount, (2 * avgMass + avgCount / 2) / avgCount));
    for (int h = 0; h < hc_[atom]; ++h) subs.push_back(kImplicitH);
    std::sort(subs.begin(), subs.end(), std::greater<std::uint32_t>());
    Node& x = nodes_[id];  // NewNode may have moved the table
    // The node's substituents go to the end of the shared pool.
    x.subsBegin = static_cast<std::uint32_t>(subsPool_.size());
    x.subsCount = static_cast<std::uint32_t>(subs.size());
    subsPool_.insert(subsPool_.end(), subs.begin(), subs.end());
    if (gotChild) x.expanded = true;
    else x.closed = true;
    return gotChild;
}

// Orders the current sphere (the first `previous` entries) of ligand l and
// gives its entries group ranks; the new entries take their parents' ranks
// as keys.
void CipRanker::RankSphere(Ligand& l, std::size_t previous) {
    std::vector<std::size_t>& idx = scratchIndex_;
    idx.resize(previous);
    for (std::size_t i = 0; i < previous; ++i) idx[i] = i;
    StableSort(idx, scratchIndexMerge_, [&](std::size_t p, std::size_t q) {
        if (l.keys[p] != l.keys[q]) return l.keys[p] < l.keys[q];
        return CompareInSphere(l.entries[p], l.entries[q]) > 0;
    });
    std::vector<int>& entries = scratchEntries_;
    std::vector<int>& keys = scratchKeys_;
    entries.resize(l.entries.size());
    keys.resize(l.keys.size());
    for (std::size_t i = 0; i < previous; ++i) entries[i] = l.entries[idx[i]], keys[i] = l.keys[idx[i]];
    for (std::size_t i = previous; i < l.entries.size(); ++i) entries[i] = l.entries[i], keys[i] = l.keys[i];
    int group = 1;
    for (std::size_t i = 0; i < previous; ++i) {
        if (i > 0 && (keys[i] != keys[i - 1] || CompareInSphere(entries[i], entries[i - 1]) != 0)) ++group;
        groupRank_[entries[i]] = group;
    }
    for (std::size_t i = previous; i < entries.size(); ++i) keys[i] = groupRank_[nodes_[entries[i]].parent];
    l.entries.swap(entries);
    l.keys.swap(keys);
}

// The meeting table (every entry with a parent, by ligand) ordered by the
// atom and then the parent atom, stably.  A long table is ordered by two
// stable counting passes, by the parent atom and then by the atom, which is
// the order of the stable sort by the atom and then the parent atom (that a
// traced request takes, for the stored requests' test).
void CipRanker::SortMeetTable() {
    std::vector<MeetEntry>& meet = scratchMeet_;
    meet.clear();
    for (std::size_t li = 0; li < lig_.size(); ++li)
        for (int id : lig_[li].entries) {
            if (nodes_[id].parent < 0) continue;
            meet.push_back(MeetEntry{nodes_[id].atom, nodes_[nodes_[id].parent].atom, static_cast<int>(li), id});
        }
    constexpr std::size_t kCountingFrom = 64;
    if (meet.size() < kCountingFrom || !on_.countingSort) {
        StableSort(meet, scratchMeetMerge_, [](const MeetEntry& x, const MeetEntry& y) {
            return x.atom != y.atom ? x.atom < y.atom : x.parentAtom < y.parentAtom;
        });
        return;
    }
    ++g_cipShortcutsTaken.countingSort;
    const std::size_t width = static_cast<std::size_t>(n_) + 2;
    std::vector<MeetEntry>& other = scratchMeetMerge_;
    other.resize(meet.size());
    std::vector<int>& start = scratchMeetCount_;
    for (int pass = 0; pass < 2; ++pass) {
        auto digit = [&](const MeetEntry& e) {
            return static_cast<std::size_t>(pass == 0 ? e.parentAtom : e.atom);
        };
        start.assign(width + 1, 0);
        for (const MeetEntry& e : meet) ++start[digit(e) + 1];
        for (std::size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
        for (const MeetEntry& e : meet) other[static_cast<std::size_t>(start[digit(e)]++)] = e;
        meet.swap(other);
    }
}

// Branches of two ligands that reach the same atom from the same atom and
// compare equal meet in a ring: they cannot separate the ligands further.
// (The entries are grouped by the pair of atoms; the closing marks do not
// depend on the order in which the groups are visited.)
void CipRanker::CloseMeetingBranches() {
    SortMeetTable();
    const std::vector<MeetEntry>& meet = scratchMeet_;
    for (std::size_t first = 0; first < meet.size();) {
        std::size_t last = first + 1;
        while (last < meet.size() && meet[last].atom == meet[first].atom &&
               meet[last].parentAtom == meet[first].parentAtom)
            ++last;
        // A group keeps the ligand order of the table (the sort is stable),
        // so each ligand's entries stand together: every entry is compared
        // with those of the ligands after its own.
        for (std::size_t run = first; run < last;) {
            std::size_t next = run + 1;
            while (next < last && meet[next].ligand == meet[run].ligand) ++next;
            for (std::size_t p = run; p < next; ++p)
                for (std::size_t q = next; q < last; ++q)
                    if (CompareNodes(meet[p].node, meet[q].node) == 0)
                        nodes_[meet[p].node].closed = nodes_[meet[q].node].closed = true;
            run = next;
        }
        first = last;
    }
}

int CipRanker::Explore() {
    if (!NextSphereFits()) return 2;
    bool anyExpanded = false;
    for (Ligand& l : lig_) {
        const std::size_t previous = l.entries.size();
        for (std::size_t i = 0; i < previous; ++i)
            if (ExpandEntry(l, i)) anyExpanded = true;
        l.sphere = static_cast<int>(previous);
        RankSphere(l, previous);
    }
    CloseMeetingBranches();
    return anyExpanded ? 0 : 1;
}

int CipRanker::CipRankCenter(int centre, int count, const int* ligands) {
    if (int rc = Prepare()) return rc;
    withheld_ = false;
    // The constitution is ranked first on purpose: that order gives no
    // wrong R/S or E/Z label on the structures the labels are checked
    // against, and it is kept for that reason.
    // The first pass writes no rank at a centre with an implicit hydrogen
    // or four ligands whose ligands tie, so it ranks the constitution
    // first and stops there at a tie that no further sphere can break; the
    // ranking that ignores the places of ring multiple bonds follows only
    // when the constitution separates the ligands.
    if (!second_ && on_.constitutionFirst && centre >= 1 && centre <= n_ && count >= 3 && count <= 4 && hc_[centre] + count == 4) {
        ++g_cipShortcutsTaken.constitutionFirst;
        useDesc_ = false;
        stopAtSettledTie_ = true;
        const int r0 = RankOnce(centre, count, ligands);
        stopAtSettledTie_ = false;
        if (r0 != 0 || !hasRingMultiple_) return r0;
        int constitution[4], rank[4], order[4];
        for (int k = 0; k < count; ++k)
            constitution[k] = CipLigandRank(ligands[k]), rank[k] = lig_[k].rank, order[k] = order_[k];
        blind_ = true;
        const int rb = RankOnce(centre, count, ligands);
        blind_ = false;
        if (rb < 0) return rb;
        int blind[4];
        for (int k = 0; k < count; ++k) blind[k] = CipLigandRank(ligands[k]);
        for (int k = 0; k < count; ++k) lig_[k].rank = rank[k], order_[k] = order[k];
        for (int p = 0; p < count; ++p)
            for (int q = p + 1; q < count; ++q)
                if (blind[p] == blind[q] && constitution[p] != constitution[q]) {
                    withheld_ = true;
                    return 1;
                }
        return r0;
    }
    // Ligands that only the places of the double bonds in a ring separate
    // (the Kekule structures of one conjugated ring system drawn in two
    // ways) are not told apart by duplicates of one drawing: such a ranking
    // is withheld.
    std::vector<int> blind;
    if (hasRingMultiple_) {
        blind_ = true;
        useDesc_ = false;
        int rb = RankOnce(centre, count, ligands);
        blind_ = false;
        if (rb < 0) return rb;
        for (int k = 0; k < count; ++k) blind.push_back(CipLigandRank(ligands[k]));
    }
    useDesc_ = false;
    int r0 = RankOnce(centre, count, ligands);
    if (r0 < 0) return r0;
    std::vector<int> constitution(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) constitution[k] = CipLigandRank(ligands[k]);
    if (!blind.empty())
        for (int p = 0; p < count; ++p)
            for (int q = p + 1; q < count; ++q)
                if (blind[p] == blind[q] && constitution[p] != constitution[q]) {
                    withheld_ = true;
                    if (trace_) LogPrintf("ranks at %d withheld\n", centre);
                    return 1;
                }
    if (!second_) return r0;
    // The second pass: where the descriptors alone separate two ligands,
    // the ranking stands only when the sequence rules built here decide it
    // as the full rules would (see DescriptorsDecideSafely).
    useDesc_ = true;
    int r = RankOnce(centre, count, ligands);
    if (r < 0) return r;
    std::vector<int> described(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) described[k] = CipLigandRank(ligands[k]);
    for (int p = 0; p < count; ++p)
        for (int q = p + 1; q < count; ++q) {
            if (constitution[p] != constitution[q] || described[p] == described[q]) continue;
            if (DescriptorsDecideSafely(p, q)) continue;
            const int tree = TreeBranchesOrder(p, q);
            const bool pFirst = described[p] < described[q];
            if (tree != 0 && (tree > 0) == pFirst) continue;
            // The pairs order the two the other way: that stands when no
            // other ligand shares their constitution, so the two only swap.
            bool alone = tree != 0;
            for (int k = 0; k < count; ++k)
                if (k != p && k != q && constitution[k] == constitution[p]) alone = false;
            if (alone) {
                std::swap(described[p], described[q]);
                continue;
            }
            withheld_ = true;
            if (trace_) LogPrintf("ranks at %d withheld\n", centre);
            return 1;
        }
    // The constitution decides first; the descriptors only order ligands
    // that it leaves tied.
    std::vector<int> idx(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) idx[k] = k;
    auto key = [&](int k) { return std::make_pair(constitution[k], described[k]); };
    std::stable_sort(idx.begin(), idx.end(), [&](int p, int q) { return key(p) < key(q); });
    bool tie = false;
    for (int i = 0; i < count; ++i) {
        Ligand& l = lig_[idx[i]];
        if (i > 0 && key(idx[i]) == key(idx[i - 1])) {
            l.rank = lig_[idx[i - 1]].rank;
            tie = true;
        } else {
            l.rank = i + 1;
        }
    }
    for (int i = 0; i < count; ++i) order_[i] = idx[i];
    if (trace_) {
        std::string line;
        for (int k = 0; k < count; ++k) line += " " + std::to_string(lig_[k].atom) + ":" + std::to_string(lig_[k].rank);
        LogPrintf("Orders at %d:%s\n", centre, line.c_str());
    }
    return tie ? 1 : 0;
}

bool CipRanker::HydrogenLeafOf(int atom, int centre) const {
    if (atom < 1 || atom > n_ || z_[atom] != 1 || hc_[atom] != 0 || nb_[atom].size() != 1) return false;
    const auto& e = nb_[atom][0];
    return e.first == centre && e.second == 1;
}

int CipRanker::TwinHydrogens(int centre, int count, const int* ligands, int* ranks) {
    if (centre < 1 || centre > n_ || count < 3 || count > 4 || !ligands) return kNoTwins;
    // Twins need two ligands of one bond each, to the centre: without them
    // the atoms are not read.
    int leaves = 0;
    for (int k = 0; k < count; ++k)
        if (ligands[k] >= 1 && ligands[k] <= n_ && nb_[ligands[k]].size() == 1 && nb_[ligands[k]][0].first == centre)
            ++leaves;
    if (leaves < 2) return kNoTwins;
    if (int rc = Prepare()) return rc;
    const bool fourth = hc_[centre] + count == 4;
    const bool bare = count == 3 && hc_[centre] == 0 && ranks;
    if (!fourth && !bare) return kNoTwins;
    for (int p = 0; p < count; ++p) {
        if (!HydrogenLeafOf(ligands[p], centre)) continue;
        for (int q = p + 1; q < count; ++q) {
            if (!HydrogenLeafOf(ligands[q], centre) || !TwinLeaves(ligands[p], ligands[q])) continue;
            if (fourth) return kTwinsTie;
            // The third ligand: its atom alone puts it before the twins.
            const int third = 3 - p - q;
            if (ligands[third] < 1 || ligands[third] > n_ || z_[ligands[third]] <= 1) return kNoTwins;
            for (int k = 0; k < count; ++k) ranks[k] = k == third ? 1 : 2;
            return kTwinsRanked;
        }
    }
    return kNoTwins;
}

bool CipRanker::TwinLeavesTie(int centre, int count, const int* ligands, const int* slots, bool secondPass) const {
    if (!ct_ || centre < 1 || centre > n_ || count < 3 || count > 4 || !ligands || !slots) return false;
    int leafAt[4];
    int found = 0;
    for (int k = 0; k < count; ++k) {
        const int x = ligands[k];
        if (x >= 1 && x <= n_ && nb_[x].size() == 1 && nb_[x][0].first == centre) leafAt[found++] = k;
    }
    if (found < 2) return false;
    CtAtom c;
    ct_InitAtom(c, nullptr);
    if (ct_->ct_GetAtom(frag_, centre, &c, 0) != 0 || c.HC + count != 4) return false;
    if (secondPass && c.ST == kStTetrahedral) return false;
    // The leaves, with what the ranking reads of them and of their bonds.
    struct Leaf {
        CtAtom atom;
        CtBond bond;
        char atomDesc[kDescTextLimit + 1];
        char bondDesc[kDescTextLimit + 1];
    };
    // Most texts are empty.
    auto same = [](const char* a, const char* b) { return a[0] == b[0] && (a[0] == '\0' || std::strcmp(a, b) == 0); };
    auto twins = [&](const Leaf& a, const Leaf& b) {
        return a.atom.atomicNumber == b.atom.atomicNumber && a.atom.MASS == b.atom.MASS && a.atom.HC == b.atom.HC &&
               a.atom.ST == b.atom.ST && a.bond.TYPE == b.bond.TYPE && same(a.atom.SYM, b.atom.SYM) &&
               same(a.atomDesc, b.atomDesc) && same(a.bondDesc, b.bondDesc);
    };
    // Each leaf read is compared with those read before it.
    Leaf leaves[4];
    for (int i = 0; i < found; ++i) {
        Leaf& l = leaves[i];
        ct_InitAtom(l.atom, l.atomDesc);
        ct_InitBond(l.bond, l.bondDesc);
        int x = 0, y = 0;
        if (ct_->ct_GetAtom(frag_, ligands[leafAt[i]], &l.atom, kDescTextLimit) != 0 ||
            ct_->ct_GetBondAt(frag_, slots[leafAt[i]], &x, &y, &l.bond, kDescTextLimit) != 0)
            return false;
        for (int p = 0; p < i; ++p)
            if (twins(leaves[p], l)) return true;
    }
    return false;
}

bool CipRanker::ReadBranch(int centre, int root, std::vector<BranchAtom>& out) {
    out.clear();
    const std::size_t size = static_cast<std::size_t>(n_) + 1;
    if (branchStamp_.size() != size) branchStamp_.assign(size, 0);
    if (++branchSearch_ == 0) {  // the stamps wrapped round
        std::fill(branchStamp_.begin(), branchStamp_.end(), 0u);
        branchSearch_ = 1;
    }
    int rootOrder = 0;
    for (const auto& e : nb_[root])
        if (e.first == centre) rootOrder = e.second;
    out.push_back({root, centre, rootOrder, 0});
    branchStamp_[root] = branchSearch_;
    for (std::size_t head = 0; head < out.size(); ++head) {
        const int x = out[head].atom, parent = out[head].parent;
        for (const auto& [y, order] : nb_[x]) {
            if (y == parent) continue;
            // Back at the centre or at an atom reached before: a ring.
            if (y == centre || branchStamp_[y] == branchSearch_) return false;
            if (out.size() >= static_cast<std::size_t>(kTwinBranchLimit)) return false;
            branchStamp_[y] = branchSearch_;
            out.push_back({y, x, order, 0});
        }
    }
    return true;
}

bool CipRanker::TwinBranchesTie(int centre, int count, const int* ligands, bool secondPass) {
    if (secondPass || !ct_ || centre < 1 || centre > n_ || count < 3 || count > 4 || !ligands) return false;
    for (int k = 0; k < count; ++k)
        if (ligands[k] < 1 || ligands[k] > n_ || ligands[k] == centre) return false;
    CtAtom c;
    ct_InitAtom(c, nullptr);
    if (ct_->ct_GetAtom(frag_, centre, &c, 0) != 0 || c.HC + count != 4) return false;
    // Two ligand atoms alike in the ligand counts and bond orders of their
    // neighbours, first.
    constexpr std::size_t kNear = 8;
    int near[4][kNear];
    std::size_t nearCount[4] = {};
    for (int k = 0; k < count; ++k) {
        if (nb_[ligands[k]].size() > kNear) return false;
        for (const auto& [y, order] : nb_[ligands[k]])
            near[k][nearCount[k]++] = static_cast<int>(nb_[y].size()) * 8 + order;
        std::sort(near[k], near[k] + nearCount[k]);
    }
    auto alike = [&](int p, int q) {
        return nearCount[p] == nearCount[q] && std::equal(near[p], near[p] + nearCount[p], near[q]);
    };
    bool pair = false;
    for (int p = 0; p < count && !pair; ++p)
        for (int q = p + 1; q < count && !pair; ++q) pair = alike(p, q);
    if (!pair) return false;
    bool read[4] = {}, tree[4] = {};
    // The classes of subtrees, numbered in the order they are met: a
    // subtree's key is its atom (element, ranking mass, hydrogen count),
    // the order of its bond to its parent, and its children's classes in
    // ascending order.
    std::map<std::vector<int>, int> classes;
    std::vector<int> key;
    auto classify = [&](std::vector<BranchAtom>& b) {
        // Children follow their parents in breadth-first order: from the
        // last atom back, every child is classified before its parent.
        for (std::size_t i = b.size(); i-- > 0;) {
            CtAtom a;
            ct_InitAtom(a, nullptr);
            if (ct_->ct_GetAtom(frag_, b[i].atom, &a, 0) != 0) return false;
            key.assign({a.atomicNumber, AtomMass(a.SYM, a.MASS), a.HC, b[i].order});
            const std::size_t fixed = key.size();
            for (std::size_t j = i + 1; j < b.size(); ++j)
                if (b[j].parent == b[i].atom) key.push_back(b[j].cls);
            std::sort(key.begin() + static_cast<std::ptrdiff_t>(fixed), key.end());
            auto it = classes.emplace(key, static_cast<int>(classes.size())).first;
            b[i].cls = it->second;
        }
        return true;
    };
    // A shape of each branch that twins share (its atoms' ligand counts and
    // bond orders), so that only branches of one shape are classified.
    std::uint64_t shape[4] = {};
    bool classified[4] = {};
    for (int p = 0; p < count; ++p)
        for (int q = p + 1; q < count; ++q) {
            if (!alike(p, q)) continue;
            for (int k : {p, q})
                if (!read[k]) {
                    read[k] = true;
                    tree[k] = ReadBranch(centre, ligands[k], branch_[k]);
                    for (const BranchAtom& a : branch_[k]) {
                        const std::uint64_t v = nb_[a.atom].size() * 8u + static_cast<std::uint64_t>(a.order);
                        shape[k] += v * v * v + 1;
                    }
                }
            if (!tree[p] || !tree[q] || branch_[p].size() != branch_[q].size() || shape[p] != shape[q]) continue;
            for (int k : {p, q})
                if (!classified[k]) {
                    classified[k] = true;
                    tree[k] = classify(branch_[k]);
                }
            if (tree[p] && tree[q] && branch_[p][0].cls == branch_[q][0].cls) return true;
        }
    return false;
}

// The atoms reachable from ligand without passing the centre.
std::vector<char> CipRanker::Reachable(int ligand) const {
    std::vector<char> seen(static_cast<std::size_t>(n_) + 1, 0);
    std::vector<int> stack{ligand};
    seen[ligand] = 1;
    seen[centre_] = 1;
    while (!stack.empty()) {
        int x = stack.back();
        stack.pop_back();
        for (const auto& e : nb_[x])
            if (!seen[e.first]) {
                seen[e.first] = 1;
                stack.push_back(e.first);
            }
    }
    seen[centre_] = 0;
    return seen;
}

// Two ligands (by index) that only their descriptors separate.  The merged
// value (R and Z over S and E) compared sphere by sphere agrees with the
// sequence rules when, down to the sphere where the two digraphs differ,
// each branch carries at most one descriptor (no like/unlike pairs), no
// branch mixes double-bond and centre descriptors (Z/E rank first), and no
// branch holds a stereo element still without a descriptor (it may be a
// pseudoasymmetric one).  That sphere is the first in which the descriptor
// values of the two digraphs differ as sets; the hierarchical comparison
// cannot differ later, so no node it looked at is left out.
//
// Beyond that sphere the rules that precede the descriptor rule (more
// stereogenic units, like over unlike pairs) could still decide otherwise,
// so everything else reachable from either ligand must carry no descriptor
// and no undecided stereo element except the descriptor atoms already met,
// and each ligand must reach the same ones of them.  In a ring both ligands
// reach every ring atom: the descriptor atoms met are then the two that
// separate the ligands, each branch pairs its own with the other's, and the
// pairs are alike in both branches.
bool CipRanker::DescriptorsDecideSafely(int p, int q) const {
    // Root ligand and depth (1 for the ligand atom) of every node; parents
    // are made before their children, and the roots of the ligands are the
    // first nodes, in ligand order.
    const std::size_t count = nodes_.size();
    std::vector<int> root(count, -1), depth(count, 0);
    int maxDepth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int parent = nodes_[i].parent;
        root[i] = parent < 0 ? static_cast<int>(i) : root[static_cast<std::size_t>(parent)];
        depth[i] = parent < 0 ? 1 : depth[static_cast<std::size_t>(parent)] + 1;
        maxDepth = std::max(maxDepth, depth[i]);
    }
    int limit = maxDepth;
    for (int d = 1; d <= maxDepth; ++d) {
        std::vector<int> dp, dq;
        for (std::size_t i = 0; i < count; ++i) {
            if (depth[i] != d) continue;
            if (root[i] == p) dp.push_back(nodes_[i].desc);
            else if (root[i] == q) dq.push_back(nodes_[i].desc);
        }
        std::sort(dp.begin(), dp.end());
        std::sort(dq.begin(), dq.end());
        if (dp != dq) {
            limit = d;
            break;
        }
    }
    // The descriptor atoms met by each ligand's nodes down to that sphere.
    std::vector<char> met[2] = {std::vector<char>(static_cast<std::size_t>(n_) + 1, 0),
                                std::vector<char>(static_cast<std::size_t>(n_) + 1, 0)};
    for (int side = 0; side < 2; ++side) {
        const int ligand = side == 0 ? p : q;
        int descriptors = 0;
        bool centres = false, bonds = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (root[i] != ligand || depth[i] > limit) continue;
            const int atom = nodes_[i].atom;
            if (atom == centre_) continue;
            if (unresolved_[atom]) return false;
            if (rs_[atom]) ++descriptors, centres = true, met[side][atom] = 1;
            if (ze_[atom]) {
                // A double bond is met as a whole: both its atoms.
                bonds = true;
                met[side][atom] = 1;
                for (const auto& [b, order] : nb_[atom])
                    if (order == 2 && ze_[b]) met[side][b] = 1;
            }
        }
        if (centres && bonds) return false;
        if (descriptors > 1) return false;
    }
    const std::vector<char> reach[2] = {Reachable(lig_[p].atom), Reachable(lig_[q].atom)};
    // Either each ligand reaches the other's descriptor atoms (a ring) or
    // neither does (two separate branches).
    bool crossAll = true, crossNone = true;
    for (int side = 0; side < 2; ++side)
        for (int atom = 1; atom <= n_; ++atom) {
            if (!met[1 - side][atom] || met[side][atom]) continue;
            if (reach[side][atom]) crossNone = false;
            else crossAll = false;
        }
    if (!crossAll && !crossNone) return false;
    for (int atom = 1; atom <= n_; ++atom) {
        if (!reach[0][atom] && !reach[1][atom]) continue;
        if (unresolved_[atom]) return false;
        if ((rs_[atom] || ze_[atom]) && !met[0][atom] && !met[1][atom]) return false;
    }
    return true;
}

// Two ligands that only their descriptors separate, each the root of a
// tree of its own (no ring in it, none through the centre).  Their R/S
// centres are listed in hierarchical order: sphere by sphere, and within a
// sphere by the order of the branches that lead to them, which here must
// follow from the atomic numbers where their paths part.  Then no stereo
// unit is left undecided, no Z/E takes part, no branch atom can be
// pseudoasymmetric, and the rules before the descriptor rule compare alike
// except for like and unlike pairs: each centre is paired with the first
// one of its own ligand, and the first pair that differs puts the ligand
// with the like pair first; equal pairs leave it to the first centre that
// differs, R first.  1: ligand p ranks above q; -1: q above p; 0: these
// rules cannot say.
int CipRanker::TreeBranchesOrder(int p, int q) const {
    std::vector<int> seq[2];  // descriptor value per centre, in hierarchical order
    std::vector<std::vector<int>> at[2];  // the place of each: depth, then the path's atomic numbers
    std::vector<char> taken(static_cast<std::size_t>(n_) + 1, 0);
    for (int side = 0; side < 2; ++side) {
        const int root = lig_[side == 0 ? p : q].atom;
        if (taken[root]) return 0;
        // Breadth first from the ligand atom; a second way into an atom, or
        // a bond back to the centre from any other atom, is a ring.
        std::vector<int> depth(static_cast<std::size_t>(n_) + 1, 0), parent(static_cast<std::size_t>(n_) + 1, 0);
        std::vector<int> queue{root};
        depth[root] = 1;
        parent[root] = centre_;
        taken[root] = 1;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int x = queue[head];
            if (unresolved_[x] || ze_[x]) return 0;
            for (const auto& [y, order] : nb_[x]) {
                if (y == parent[x]) continue;
                if (y == centre_ || depth[y] != 0 || taken[y]) return 0;
                depth[y] = depth[x] + 1;
                parent[y] = x;
                taken[y] = 1;
                queue.push_back(y);
            }
        }
        // The centres with the atoms of their paths from the ligand atom.
        // Two centres of one sphere are ordered by the branches where
        // their paths part, which must differ in atomic number: then their
        // order is known at those atoms, and no atom above can be
        // pseudoasymmetric (its branches differ in constitution).
        std::vector<std::vector<int>> paths;
        for (const int x : queue) {
            if (!rs_[x]) continue;
            std::vector<int> path;
            for (int a = x; a != centre_; a = parent[a]) path.push_back(a);
            std::reverse(path.begin(), path.end());
            paths.push_back(std::move(path));
        }
        for (std::size_t i = 0; i < paths.size(); ++i)
            for (std::size_t j = i + 1; j < paths.size(); ++j) {
                if (paths[i].size() != paths[j].size()) continue;
                std::size_t k = 0;
                while (paths[i][k] == paths[j][k]) ++k;
                if (z_[paths[i][k]] == z_[paths[j][k]]) return 0;
            }
        std::vector<std::pair<std::vector<int>, int>> centres;
        for (const auto& path : paths) {
            std::vector<int> place{static_cast<int>(path.size())};
            for (const int a : path) place.push_back(-z_[a]);  // higher atomic number first
            centres.emplace_back(std::move(place), desc_[path.back()]);
        }
        std::sort(centres.begin(), centres.end());
        for (auto& [place, value] : centres) at[side].push_back(place), seq[side].push_back(value);
    }
    if (at[0] != at[1] || seq[0].empty()) return 0;
    // Like and unlike pairs with the first centre, in hierarchical order.
    for (std::size_t k = 1; k < seq[0].size(); ++k) {
        const bool likeP = seq[0][k] == seq[0][0], likeQ = seq[1][k] == seq[1][0];
        if (likeP != likeQ) return likeP ? 1 : -1;
    }
    for (std::size_t k = 0; k < seq[0].size(); ++k)
        if (seq[0][k] != seq[1][k]) return seq[0][k] > seq[1][k] ? 1 : -1;  // R (2) over S (1)
    return 0;
}

int CipRanker::RankOnce(int centre, int count, const int* ligands) {
    if (centre < 1 || centre > n_ || count < 3 || count > 4 || !ligands) return kCipEArgs;
    centre_ = centre;
    limitReached_ = false;
    nodes_.clear();
    subsPool_.clear();
    pathUsed_ = 0;
    groupRank_.clear();
    // The ligands keep the room of their sphere tables from centre to centre.
    lig_.resize(static_cast<std::size_t>(count));
    for (Ligand& l : lig_) l.atom = 0, l.entries.clear(), l.keys.clear(), l.sphere = 1, l.rank = 0;
    order_.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        if (ligands[k] < 1 || ligands[k] > n_) return kCipEArgs;
        lig_[k].atom = ligands[k];
        lig_[k].entries.assign(1, NewNode(-1, ligands[k]));
        lig_[k].keys.assign(1, 0);
        lig_[k].sphere = 1;
        order_[k] = k;
    }
    if (SortLigands(false) == 0) return 0;
    for (;;) {
        int r = Explore();
        if (r != 0) return SortLigands(true);
        if (SortLigands(false) == 0) return SortLigands(true);
        if (stopAtSettledTie_ && SettledTie()) return 1;
    }
}

// Two ligands that compare equal and whose last sphere made no node: no
// further sphere can separate them.
bool CipRanker::SettledTie() const {
    const std::size_t count = lig_.size();
    for (std::size_t p = 0; p < count; ++p) {
        if (lig_[p].entries.size() != static_cast<std::size_t>(lig_[p].sphere)) continue;
        for (std::size_t q = p + 1; q < count; ++q)
            if (lig_[q].entries.size() == static_cast<std::size_t>(lig_[q].sphere) &&
                CompareLigands(lig_[p], lig_[q]) == 0)
                return true;
    }
    return false;
}

bool CipRanker::OnRingOfAtMost(int a, int b, int limit) const {
    if (a < 1 || a > n_ || b < 1 || b > n_) return false;
    // The distances of the atoms reached by this search; the others hold an
    // older search's stamp.
    const std::size_t size = static_cast<std::size_t>(n_) + 1;
    if (ringStamp_.size() != size) {
        ringStamp_.assign(size, 0);
        ringDist_.resize(size);
    }
    if (++ringSearch_ == 0) {  // the stamps wrapped round
        std::fill(ringStamp_.begin(), ringStamp_.end(), 0u);
        ringSearch_ = 1;
    }
    auto reached = [&](int x) { return ringStamp_[x] == ringSearch_; };
    std::vector<int>& queue = ringQueue_;
    queue.assign(1, a);
    ringStamp_[a] = ringSearch_, ringDist_[a] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int x = queue[head];
        if (ringDist_[x] + 1 >= limit) continue;
        for (const auto& [y, order] : nb_[x]) {
            if ((x == a && y == b) || reached(y)) continue;  // not the bond itself
            ringStamp_[y] = ringSearch_, ringDist_[y] = ringDist_[x] + 1;
            if (y == b) return true;
            queue.push_back(y);
        }
    }
    return false;
}

int CipRanker::CipLigandRank(int atom) const {
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const Ligand& l = lig_[order_[k]];
        if (l.atom == atom) return withheld_ ? 0 : l.rank ? l.rank : static_cast<int>(k) + 1;
    }
    return 0;
}

namespace {

// True when the ranks at atom j of its count ligand bonds are all set and
// no two are equal.
bool RanksToldApart(CT& ct, int f, int j, int count, const int* slots) {
    int ranks[4];
    for (int k = 0; k < count; ++k) {
        CtBond b;
        ct_InitBond(b, nullptr);
        int x = 0, y = 0;
        if (ct.ct_GetBondAt(f, slots[k], &x, &y, &b, 0) != 0) return false;
        ranks[k] = x == j ? b.RKm : b.RKp;
        if (ranks[k] == 0) return false;
        for (int p = 0; p < k; ++p)
            if (ranks[p] == ranks[k]) return false;
    }
    return true;
}

// Ranks the centres of every fragment: all of them (lists and read null),
// the atoms read says a later step reads (the first pass), or the listed
// atoms (the second pass).
// Ranks atom j of fragment f when it has three or four ligands (and read,
// when given, says its ranks are read) and writes the ranks at j's end of
// its ligand bonds.
int RankCentre(CT& ct, int f, int j, bool second, RankReadTest read, CipRanker& ranker) {
    int count = 0;
    int neighbours[kLigandLimit], slots[kLigandLimit];
    if (ct.ct_GetLigands(f, j, &count, kLigandLimit, neighbours, slots) != 0) return 0;
    if (count < 3 || count > 4) return 0;
    // Twin leaves of any element (the methyl groups of a tert-butyl or
    // isopropyl group) tie whatever lies beyond the other ligands, and the
    // tie writes no rank at an atom of four ligands, an implicit hydrogen
    // counted: the ranking, which would explore the ligands sphere by
    // sphere to find the tie, is not run, and neither the atoms nor the
    // question whether a later step reads the ranks need be prepared for
    // it (a traced request runs it and shows it).
    const CipShortcutSwitches& on = ranker.Shortcuts();
    if (on.twinLeaves && ranker.TwinLeavesTie(j, count, neighbours, slots, second)) {
        ++g_cipShortcutsTaken.twinLeaves;
        return 0;
    }
    // Twin branches (the CH2OH groups of pentaerythritol) tie in the same
    // way in the ranking of the constitution, the first pass's.
    if (on.twinBranches && ranker.TwinBranchesTie(j, count, neighbours, second)) {
        ++g_cipShortcutsTaken.twinBranches;
        return 0;
    }
    if (read && !read(ct, f, j, ranker)) {
        ++g_cipShortcutsTaken.readRanksOnly;
        return 0;
    }
    // Ligands that the first pass told apart keep their ranks: the
    // constitution separates them, so the descriptors change nothing
    // (a traced request ranks them again and shows it).
    if (second && on.keptRanks && RanksToldApart(ct, f, j, count, slots)) {
        ++g_cipShortcutsTaken.keptRanks;
        return 0;
    }
    // Two hydrogen atoms that only this atom holds tie whatever the other
    // ligands are, and the tie writes no rank: the ranking is not run (a
    // traced request runs it and shows it).  An atom drawn with its
    // hydrogen atoms (CH2, CH3, NH2 of an ammonium) costs no more than the
    // same atom drawn without them.  The same twins on an atom of three
    // ligands and no hydrogen atom of its own (an NH2 or =CH2 drawn with its
    // hydrogen atoms) tie behind the third ligand, which its atom alone puts
    // first: the ranks are written without the ranking, which would walk the
    // whole fragment for a tie that no sphere breaks.
    int ranks[kLigandLimit] = {};
    int twins = CipRanker::kNoTwins;
    if (on.twinHydrogens) {
        twins = ranker.TwinHydrogens(j, count, neighbours, ranks);
        if (twins < 0) return twins;
        if (twins != CipRanker::kNoTwins) ++g_cipShortcutsTaken.twinHydrogens;
        if (twins == CipRanker::kTwinsTie) return 0;
    }
    if (twins != CipRanker::kTwinsRanked) {
        int r = ranker.CipRankCenter(j, count, neighbours);
        if (r < 0) return r;
        if (ranker.RanksWithheld()) {
            CtAtom a;
            ct_InitAtom(a, nullptr);
            auto& withheld = WithheldDrawnCentres();
            if (ct.ct_GetAtom(f, j, &a, 0) == 0 && a.ST == kStTetrahedral &&
                std::find(withheld.begin(), withheld.end(), std::make_pair(f, j)) == withheld.end())
                withheld.push_back({f, j});
        }
        if (r == 1 && ranker.HydrogenCount(j) + count == 4) return 0;
        for (int k = 0; k < count; ++k) ranks[k] = ranker.CipLigandRank(neighbours[k]);
    }
    for (int k = 0; k < count; ++k) {
        CtBond b;
        ct_InitBond(b, nullptr);
        int x = 0, y = 0;
        if (int rc = ct.ct_GetBondAt(f, slots[k], &x, &y, &b, 0)) return rc;
        ct_InitBond(b, nullptr);
        std::uint8_t rank = static_cast<std::uint8_t>(ranks[k]);
        if (x == j) b.RKm = rank;
        else b.RKp = rank;
        if (int rc = ct.ct_SetBondAt(f, slots[k], &b)) return rc;
    }
    return 0;
}

// Ranks the centres of every fragment: all of them (lists and read null),
// the atoms read says a later step reads (the first pass), or the listed
// atoms (the second pass).
int RankCentres(CT& ct, int trace, const StereoLists* lists, RankReadTest read) {
    if (int rc = ct.ct_Pack()) return rc;
    CtGlobal g;
    ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
    if (int rc = ct.ct_GetGlobal(&g, 0)) return rc;
    // The thread's ranker keeps the room of its tables from fragment to
    // fragment and call to call; a ranking begun while it is in use takes
    // one of its own.
    common::ThreadKept<CipRanker> held;
    CipRanker& ranker = held.get();
    const bool second = lists != nullptr;
    for (int f = g.firstFrag; f >= 0 && f <= g.lastFrag; ++f) {
        if (!ct.FragInUse(f)) continue;
        if (lists && (f >= static_cast<int>(lists->size()) || (*lists)[f].empty())) continue;
        ranker.Rebind(ct, f, trace, second);
        if (int rc = ranker.Load()) return rc;
        if (lists) {
            for (int j : (*lists)[f])
                if (int rc = RankCentre(ct, f, j, second, read, ranker)) return rc;
        } else {
            const int n = ct.AtomCount(f);
            for (int j = 1; j <= n; ++j)
                if (int rc = RankCentre(ct, f, j, second, read, ranker)) return rc;
        }
        // A fragment none of whose centres needed its atoms and rings.
        if (!ranker.Prepared() && ranker.Shortcuts().lazyPrepare) ++g_cipShortcutsTaken.lazyPrepare;
    }
    return 0;
}

}  // namespace

int AssignCipDescriptors(CT& ct, int trace, const StereoLists* lists) { return RankCentres(ct, trace, lists, nullptr); }

std::vector<std::pair<int, int>>& WithheldDrawnCentres() {
    thread_local std::vector<std::pair<int, int>> withheld;
    return withheld;
}

int AssignFirstPassRanks(CT& ct, int trace, RankReadTest read) { return RankCentres(ct, trace, nullptr, read); }

}  // namespace tarvel
