// Stereo perception from 2D coordinates.
//
// Parities are relative to ascending ligand numbers.  A tetrahedral parity
// of +1 means: with the first ligand toward the viewer, the other three turn
// the positive (counter-clockwise, y up) way.  A double-bond parity of -1
// means the lowest-numbered substituents of its two ends lie on the same side
// (cis), +1 on opposite sides.
//
// A structure whose atoms stand at different heights (z) is no drawing but
// a model in space: its parities come from the positions in space, in the
// same sense (the viewer on the side of positive z), and a mark only says
// that the centre at its narrow end keeps its configuration where that is
// not plain (three ligands and a lone pair: a phosphine, a bridgehead
// nitrogen of two small rings; an amine nitrogen never).  The S of a
// sulfoxide, a sulfinyl or a sulfonimidoyl group and the P of a P=O or P=S
// group take their configuration from the positions, marked or not, as a
// carbon centre does.  An element whose positions do
// not settle it (ligands in one plane with the centre, a centre whose
// ligands do not stand on the sides of one tetrahedron, a substituent on
// the axis of its double bond, a double bond turned half way) keeps no
// parity and no status code: it is left open, not failed.
//
// In a drawing and in space alike, an uncharged nitrogen on three ligands
// (an amine; a cationic one comes with its hydrogen drawn), unless it stands
// at a bridgehead of two small rings and cannot invert, and a P or S that
// carries both an =O and an OH or both an =S and an SH (a proton moved
// between them makes the two ligands equal) are no centres: a mark at them
// changes nothing.
#include "tarvel/stereo/perceive.h"

#include <algorithm>
#include <cmath>

#include "common/thread_kept.h"
#include "tarvel/log/log.h"

namespace tarvel {

namespace {

constexpr int kColinear = 400;
constexpr int kScale = 100;
constexpr int kSystemLimit = 40;
// The longest bridge, in bonds, of a bicycle whose bridgehead nitrogen
// cannot invert: with the shortest bridge of two bonds it closes a ring of
// kSmallRingLimit atoms.
constexpr std::size_t kBridgeLongest = kSmallRingLimit - 2;
// The most bridges collected from one neighbour of such a nitrogen (a cage
// of many rings has more paths than any bicycle needs looked at).
constexpr std::size_t kBridgePathLimit = 2048;
// A double bond whose atoms stand on one another (a notation without
// coordinates) is not drawn at all: it has no configuration and no fault.
constexpr int kUndrawn = -1;
// A double bond whose positions in space do not settle its configuration.
constexpr int kLeftOpen = -2;
// Six times the volume of the tetrahedron of the ligands' unit directions
// below which a centre in space counts as flat (a regular tetrahedron gives
// about 3.1, three ligands of a tetrahedral centre with the centre itself
// about 0.8).
constexpr double kFlatVolume = 0.1;
// The least size of a signed volume of three ligand directions that counts
// against the sign of the whole (a regular tetrahedron gives about 0.77
// for each three).
constexpr double kDisagreeingPart = 0.02;
// The least share of a substituent's unit direction off the axis of its
// double bond, and the least |cos| of the angle about the axis between the
// substituents that decide the configuration (the two of one end stand at
// about -1, cis 1, trans -1).
constexpr double kOffAxis = 0.1;
constexpr double kTwisted = 0.25;

struct Vec {
    long long x = 0, y = 0;
};

// The direction from a to b as a point at distance 100 (truncated toward
// zero); a point on the centre stays there.
Vec Scaled(const WorkAtom& a, const WorkAtom& b) {
    double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return {};
    return {static_cast<long long>(std::trunc(kScale * dx / len)), static_cast<long long>(std::trunc(kScale * dy / len))};
}

// A direction in space.
struct Vec3 {
    double x = 0, y = 0, z = 0;
};

Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }

// The unit direction of a; 0 stays 0.
Vec3 Unit(Vec3 a) {
    const double len = Length(a);
    return len == 0 ? Vec3{} : (1 / len) * a;
}

// The unit direction from a to b in space; 0 when they stand on one another.
Vec3 Toward(const WorkAtom& a, const WorkAtom& b) {
    return Unit({static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y, static_cast<double>(b.z) - a.z});
}

double Triple(Vec3 a, Vec3 b, Vec3 c) {
    return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
}

// The parity of four ligand directions in space (in neighbour order; the
// centre itself, 0, in place of a missing fourth ligand), in the sense of
// the drawn parity: +1 when, the first toward the viewer, the other three
// turn counter-clockwise.  0 when they lie (nearly) in one plane, or when
// the ligands taken three at a time disagree: the volume of the four
// directions is the sum of the signed volumes of each three (the one left
// out at an odd place counted negative), and at a tetrahedral centre they
// all have its sign; one of the other sign means that a ligand stands on
// the wrong side of the others' plane (a distorted layout), which names no
// configuration.
int SpatialParity(const Vec3 p[4]) {
    double volume = 0;
    double part[4];
    for (int k = 0; k < 4; ++k) {
        Vec3 o[3];
        int m = 0;
        for (int i = 0; i < 4; ++i)
            if (i != k) o[m++] = p[i];
        part[k] = (k % 2 ? -1 : 1) * Triple(o[0], o[1], o[2]);
        volume += part[k];
    }
    if (volume > -kFlatVolume && volume < kFlatVolume) return 0;
    for (double v : part)
        if ((v < -kDisagreeingPart && volume > 0) || (v > kDisagreeingPart && volume < 0)) return 0;
    return volume < 0 ? 1 : -1;
}

int Orientation(Vec p0, Vec p1, Vec p2) {
    long long d = (p0.x - p2.x) * (p1.y - p2.y) - (p1.x - p2.x) * (p0.y - p2.y);
    if (d > -kColinear && d < kColinear) return 0;
    return d > 0 ? 1 : -1;
}

int Attempt(const Vec p[4], const int z[4], int* parity) {
    bool marked = false, conflict = false;
    int agreed = 0;
    for (int k = 0; k < 4; ++k) {
        if (z[k] == 0) continue;
        marked = true;
        Vec o[3];
        int m = 0;
        for (int i = 0; i < 4; ++i)
            if (i != k) o[m++] = p[i];
        int side = Orientation(o[0], o[1], o[2]);
        if (side == 0) continue;
        int v = side * z[k] * ((k % 2) ? -1 : 1);
        if (agreed == 0) agreed = v;
        else if (agreed != v) conflict = true;
    }
    if (!marked) return 1;
    if (conflict) return 3;
    if (agreed == 0) return 2;
    *parity = agreed;
    return 0;
}

int FourLigands(const Vec p[4], const int z[4], int* parity) {
    int r = Attempt(p, z, parity);
    if (r != 3) return r;
    int wedges = 0, hashes = 0;
    for (int k = 0; k < 4; ++k) wedges += z[k] > 0, hashes += z[k] < 0;
    Vec q[4] = {p[0], p[1], p[2], p[3]};
    int w[4] = {z[0], z[1], z[2], z[3]};
    if (wedges == 1 && hashes == 1) {
        for (int k = 0; k < 4; ++k)
            if (z[k]) q[k] = {};
        return Attempt(q, z, parity);
    }
    if ((wedges == 3 && hashes == 0) || (hashes == 3 && wedges == 0)) {
        int kind = wedges ? 1 : -1;
        for (int k = 0; k < 4; ++k) w[k] = z[k] ? 0 : -kind;
        int again = Attempt(q, w, parity);
        return again ? again : 5;
    }
    if ((wedges == 3 && hashes == 1) || (hashes == 3 && wedges == 1)) {
        int single = wedges == 1 ? 1 : -1;
        for (int k = 0; k < 4; ++k) w[k] = z[k] == single ? single : 0;
        int again = Attempt(q, w, parity);
        return again ? again : 6;
    }
    return 3;
}

bool WavyAt(const WorkFrag& wf, int atom) {
    for (const WorkNeighbour& n : wf.atoms[atom].nb)
        if (IsWavy(wf.bonds[n.bond])) return true;
    return false;
}

bool MarkAt(const WorkFrag& wf, int atom) {
    for (const WorkNeighbour& n : wf.atoms[atom].nb)
        if (DirectionAt(wf.bonds[n.bond], atom) != 0) return true;
    return false;
}

int Other(const WorkBond& b, int atom) { return b.from == atom ? b.to : b.from; }

// The distances and the queue of the small-ring search.
struct SearchRoom {
    std::vector<int> Cells;
};

// True when bond k lies on a ring of at most limit atoms.
bool InSmallRing(const WorkFrag& wf, int k, int limit) {
    const WorkBond& b = wf.bonds[k];
    // The distances, then the breadth-first queue (every atom enters it at
    // most once), in one block.
    const std::size_t n = static_cast<std::size_t>(wf.nAtom);
    common::ThreadKept<SearchRoom> kept;  // its room serves the thread's next search
    std::vector<int>& room = kept.get().Cells;
    room.assign(2 * n, -1);
    int* dist = room.data();
    int* queue = room.data() + n;
    std::size_t head = 0, tail = 0;
    queue[tail++] = b.from;
    dist[b.from] = 0;
    while (head < tail) {
        int x = queue[head++];
        if (dist[x] + 1 >= limit) continue;
        for (const WorkNeighbour& nb : wf.atoms[x].nb) {
            if (nb.bond == k || dist[nb.atom] >= 0) continue;
            dist[nb.atom] = dist[x] + 1;
            if (nb.atom == b.to) return dist[nb.atom] + 1 <= limit;
            queue[tail++] = nb.atom;
        }
    }
    return false;
}

// Follows a chain of system bonds from atom through bond; returns the last
// atom and collects the bonds.
int Walk(const WorkFrag& wf, int atom, int bond, std::vector<int>* bonds) {
    int at = Other(wf.bonds[bond], atom);
    if (bonds) bonds->push_back(bond);
    for (int guard = 0; guard < kSystemLimit; ++guard) {
        const WorkAtom& a = wf.atoms[at];
        if (a.nb.size() != 2) break;
        int next = a.nb[0].bond == bond ? a.nb[1].bond : a.nb[0].bond;
        if (!wf.bonds[next].DBS || !wf.bonds[bond].DBS) break;
        bond = next;
        at = Other(wf.bonds[bond], at);
        if (bonds) bonds->push_back(bond);
    }
    return at;
}

// The substituents of an end atom other than the atom it is bonded to in
// the double bond or chain, in neighbour order.
class SubstituentList {
public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    int operator[](std::size_t i) const { return atoms_[i]; }
    const int* begin() const { return atoms_; }
    const int* end() const { return atoms_ + count_; }
    void push_back(int atom) { atoms_[count_++] = atom; }

private:
    int atoms_[kWorkLigandLimit];  // a work atom holds at most this many neighbours
    std::size_t count_ = 0;
};

SubstituentList Substituents(const WorkFrag& wf, int end, int partner) {
    SubstituentList s;
    for (const WorkNeighbour& n : wf.atoms[end].nb)
        if (n.atom != partner) s.push_back(n.atom);
    return s;
}

// Which substituent of an end atom stands on the end atom itself, into on:
// -1 for none; the index of the one that does where the end has two and
// the other is drawn away from it (a hydrogen that the request adds to a
// cation at its host's position, taken to stand where an implicit one
// would).  False when a lone substituent or both stand there: the end is
// not drawn.
bool SubstituentOnEnd(const WorkFrag& wf, const WorkAtom& end, const SubstituentList& subs, int* on) {
    int count = 0;
    *on = -1;
    for (std::size_t i = 0; i < subs.size(); ++i) {
        const WorkAtom& s = wf.atoms[subs[i]];
        if (s.x == end.x && s.y == end.y && s.z == end.z) *on = static_cast<int>(i), ++count;
    }
    return count == 0 || (count == 1 && subs.size() == 2);
}

// The parity of a double bond or odd cumulene in space, from the angle about
// the axis of its end atoms between the first substituents of both ends:
// 0 and the parity, kUndrawn for atoms that stand on one another, or
// kLeftOpen when the positions do not settle it (a substituent on the axis,
// the two of one end not on opposite sides, the bond turned half way).
int SpatialEndsParity(const WorkFrag& wf, const WorkAtom& a1, const SubstituentList& s1, const WorkAtom& a2,
                      const SubstituentList& s2, int* parity) {
    const Vec3 axis = Toward(a1, a2);
    if (Length(axis) == 0) return kUndrawn;
    // The unit direction of each substituent across the axis, in its order;
    // first[e] is that of the first substituent of end e, or the opposite
    // of the second's where the first stands on the end atom.
    Vec3 across[2][2], first[2];
    const std::pair<const WorkAtom*, const SubstituentList*> ends[2] = {{&a1, &s1}, {&a2, &s2}};
    for (int e = 0; e < 2; ++e) {
        const SubstituentList& subs = *ends[e].second;
        int onEnd = -1;
        if (!SubstituentOnEnd(wf, *ends[e].first, subs, &onEnd)) return kUndrawn;
        for (std::size_t i = 0; i < subs.size(); ++i) {
            if (static_cast<int>(i) == onEnd) continue;
            const Vec3 v = Toward(*ends[e].first, wf.atoms[subs[i]]);
            const Vec3 w = v - Dot(v, axis) * axis;
            if (Length(w) < kOffAxis) return kLeftOpen;
            across[e][i] = Unit(w);
        }
        if (onEnd < 0 && subs.size() == 2 && Dot(across[e][0], across[e][1]) > -kTwisted) return kLeftOpen;
        first[e] = onEnd == 0 ? -1.0 * across[e][1] : across[e][0];
    }
    const double turn = Dot(first[0], first[1]);
    if (turn > -kTwisted && turn < kTwisted) return kLeftOpen;
    *parity = turn > 0 ? -1 : 1;
    return 0;
}

// The parity of a drawn double bond or odd cumulene, from the side of each
// substituent against the axis from its own end toward the other end: 0 and
// the parity, kUndrawn for atoms drawn on one another, 2 for a substituent
// on the axis, 3 for the two of one end on one side.
int PlanarEndsParity(const WorkFrag& wf, const WorkAtom& a1, const SubstituentList& s1, const WorkAtom& a2,
                     const SubstituentList& s2, int* parity) {
    auto sides = [&](const WorkAtom& end, const WorkAtom& far, const SubstituentList& subs, int* t) -> int {
        Vec axis = Scaled(end, far);
        if (axis.x == 0 && axis.y == 0) return kUndrawn;
        int onEnd = -1;
        if (!SubstituentOnEnd(wf, end, subs, &onEnd)) return kUndrawn;
        int first = 0;
        for (std::size_t i = 0; i < subs.size(); ++i) {
            if (static_cast<int>(i) == onEnd) continue;
            Vec sub = Scaled(end, wf.atoms[subs[i]]);
            int side = Orientation(axis, sub, Vec{});
            if (side == 0) return 2;
            if (first == 0) first = i == 0 ? side : -side;
            else if (side == first) return 3;
        }
        *t = first;
        return 0;
    };
    int t1 = 0, t2 = 0;
    if (int rc = sides(a1, a2, s1, &t1)) return rc;
    if (int rc = sides(a2, a1, s2, &t2)) return rc;
    *parity = t1 * t2;
    return 0;
}

// SpatialEndsParity or PlanarEndsParity, as the fragment is read.
using EndsParityRoutine = int (*)(const WorkFrag&, const WorkAtom&, const SubstituentList&, const WorkAtom&,
                                  const SubstituentList&, int*);

// The parity of the double bond or odd cumulene between end atoms e1 and e2
// (p1 and p2 their neighbours along it), by the routine of the fragment: 0
// and the parity, or a code.
int EndsParity(const WorkFrag& wf, EndsParityRoutine ends, int e1, int p1, int e2, int p2, int* parity) {
    const SubstituentList s1 = Substituents(wf, e1, p1), s2 = Substituents(wf, e2, p2);
    if (s1.empty() || s2.empty() || s1.size() > 2 || s2.size() > 2) return 1;
    return ends(wf, wf.atoms[e1], s1, wf.atoms[e2], s2, parity);
}

void TakeBondParity(WorkBond& b, int drawn) {
    if (b.parity == 0) b.parity = drawn;
    else if (b.parity != drawn) b.code = 5;
}

void FischerCentres(WorkFrag& wf) {
    for (int j = 0; j < wf.nAtom; ++j) {
        WorkAtom& a = wf.atoms[j];
        if (!a.fisher) continue;
        if (a.nb.size() != 4) {
            a.code = 13;
            continue;
        }
        Vec p[4];
        int z[4], horizontal = 0, vertical = 0, mask = 0;
        bool trunkHorizontal = false;
        for (int k = 0; k < 4; ++k) {
            p[k] = Scaled(a, wf.atoms[a.nb[k].atom]);
            if (std::llabs(p[k].y) <= 10) {
                z[k] = 1, ++horizontal, mask |= 1 << k;
                trunkHorizontal = trunkHorizontal || wf.atoms[a.nb[k].atom].fisher;
            } else if (std::llabs(p[k].x) <= 10) {
                z[k] = -1, ++vertical;
            } else {
                z[k] = 0;
            }
        }
        if (horizontal != 2 || vertical != 2) {
            a.code = 13;
            continue;
        }
        // The arrangement is kept for the descriptor stage, which marks a
        // centre with a horizontal trunk by its vertical pair.
        a.fisherBits = mask;
        if (trunkHorizontal) {
            a.code = 14;
            continue;
        }
        int parity = 0;
        if (int rc = FourLigands(p, z, &parity)) {
            a.code = rc;
            if (rc < 5) continue;
        }
        if (a.parity == 0) a.parity = parity;
        else if (a.parity != parity) a.code = 19;
    }
}

// The parity of an axial system in space: the unit directions of both end
// atoms' ligands, each from its own end, taken about one centre (a lone
// hydrogen mirrored across the axis in the plane of its end); 0 when they
// do not settle it.
int SpatialAxialParity(const WorkFrag& wf, const std::pair<int, int> (&ends)[2], const SubstituentList& s1,
                       const SubstituentList& s2) {
    Vec3 p[4];
    int m = 0;
    for (int e = 0; e < 2; ++e) {
        const WorkAtom& end = wf.atoms[ends[e].first];
        const SubstituentList& subs = e == 0 ? s1 : s2;
        for (int sub : subs) p[m++] = Toward(end, wf.atoms[sub]);
        if (subs.size() == 1) {
            const Vec3 u = Toward(end, wf.atoms[ends[e].second]);
            const Vec3 v = p[m - 1];
            p[m++] = 2 * Dot(v, u) * u - v;
        }
    }
    return SpatialParity(p);
}

// The parity of a drawn axial system: the ligands of both end atoms, each
// from its own end, with their wedges, taken about one centre (a lone
// hydrogen mirrored across the axis in the plane of its end): 0 and the
// parity, or the code of FourLigands.
int PlanarAxialParity(const WorkFrag& wf, const std::pair<int, int> (&ends)[2], const SubstituentList& s1,
                      const SubstituentList& s2, int* parity) {
    Vec p[4];
    int z[4] = {0, 0, 0, 0};
    int m = 0;
    for (int e = 0; e < 2; ++e) {
        const int end = ends[e].first;
        const SubstituentList& subs = e == 0 ? s1 : s2;
        for (int s : subs) {
            p[m] = Scaled(wf.atoms[end], wf.atoms[s]);
            for (const WorkNeighbour& n : wf.atoms[end].nb)
                if (n.atom == s) z[m] = DirectionAt(wf.bonds[n.bond], end);
            ++m;
        }
        if (subs.size() == 1) {
            // The hydrogen lies in the plane of the substituent, mirrored
            // across the axis of the system.
            Vec u = Scaled(wf.atoms[end], wf.atoms[ends[e].second]);
            Vec v = p[m - 1];
            double dot = static_cast<double>(v.x * u.x + v.y * u.y) / (kScale * kScale);
            p[m++] = {static_cast<long long>(2 * dot * u.x) - v.x, static_cast<long long>(2 * dot * u.y) - v.y};
        }
    }
    return FourLigands(p, z, parity);
}

// Axial systems: the ligands of both end atoms projected onto one centre.
// Returns false when a failure stops the checks of the fragment.
bool AxialSystems(WorkFrag& wf) {
    for (int j = 0; j < wf.nAtom; ++j) {
        WorkAtom& a = wf.atoms[j];
        if (a.stereo < kClassAxialMin || a.stereo > kClassAxial || a.parity || a.code) continue;
        int chainBond = -1;
        for (const WorkNeighbour& n : a.nb)
            if (wf.bonds[n.bond].DBS) chainBond = n.bond;
        if (chainBond < 0) continue;
        std::vector<int> bonds;
        int last = Walk(wf, j, chainBond, &bonds);
        if (last < j) continue;  // handled from the lower-numbered end
        int beforeLast = Other(wf.bonds[bonds.back()], last);
        int first = j, afterFirst = Other(wf.bonds[chainBond], j);
        const SubstituentList s1 = Substituents(wf, first, afterFirst), s2 = Substituents(wf, last, beforeLast);
        if (s1.empty() || s2.empty() || s1.size() > 2 || s2.size() > 2) {
            a.code = 10;
            return false;
        }
        const std::pair<int, int> ends[2] = {{first, afterFirst}, {last, beforeLast}};
        if (wf.spatial) {
            // Open when the positions do not settle it.
            a.parity = SpatialAxialParity(wf, ends, s1, s2);
            continue;
        }
        int parity = 0;
        const int rc = PlanarAxialParity(wf, ends, s1, s2, &parity);
        if (rc && rc < 5) {
            a.code = rc;
            return false;
        }
        if (rc) a.code = rc;
        a.parity = parity;
    }
    return true;
}

}  // namespace

std::vector<std::pair<int, int>>& SpatialOpenCentres() {
    thread_local std::vector<std::pair<int, int>> open;
    return open;
}

bool IsWavy(const WorkBond& b) { return b.stereo == kWavyFrom || b.stereo == kWavyTo; }

int DirectionAt(const WorkBond& b, int atom) {
    if (b.from == atom) return b.stereo == kWedgeFrom ? 1 : b.stereo == kHashFrom ? -1 : 0;
    if (b.to == atom) return b.stereo == kWedgeTo ? 1 : b.stereo == kHashTo ? -1 : 0;
    return 0;
}

int FourLigandParity(const long long px[4], const long long py[4], const int z[4], int* parity) {
    Vec p[4];
    for (int k = 0; k < 4; ++k) p[k] = {px[k], py[k]};
    return FourLigands(p, z, parity);
}

namespace {

// The bonds of one double-bond chain, extended at both ends; it holds at
// most kSystemLimit bonds.
class BondChain {
public:
    explicit BondChain(int first) { bonds_[begin_] = first; }
    int size() const { return end_ - begin_; }
    void push_front(int bond) { bonds_[--begin_] = bond; }
    void push_back(int bond) { bonds_[end_++] = bond; }
    int front() const { return bonds_[begin_]; }
    const int* begin() const { return bonds_ + begin_; }
    const int* end() const { return bonds_ + end_; }

private:
    int bonds_[2 * kSystemLimit + 1];
    int begin_ = kSystemLimit, end_ = kSystemLimit + 1;
};

}  // namespace

void FindDoubleBondSystems(WorkFrag& wf, int trace) {
    // inChain[bond] is k + 1 while bond k's chain is built.
    std::vector<int> inChain;
    for (int k = 0; k < wf.nBonds; ++k) {
        WorkBond& b = wf.bonds[k];
        if (b.typ != 2 || b.DBS || wf.atoms[b.from].element != 0 || wf.atoms[b.to].element != 0) continue;
        // Extend through carbons with two neighbours and two double bonds.
        BondChain chain(k);
        if (inChain.empty()) inChain.assign(static_cast<std::size_t>(wf.nBonds), 0);
        const int stamp = k + 1;
        inChain[k] = stamp;
        int ends[2] = {b.from, b.to};
        for (int side = 0; side < 2; ++side) {
            int at = ends[side], bond = k;
            while (chain.size() < kSystemLimit) {
                const WorkAtom& a = wf.atoms[at];
                if (a.element != 0 || a.nb.size() != 2) break;
                int next = a.nb[0].bond == bond ? a.nb[1].bond : a.nb[0].bond;
                if (wf.bonds[next].typ != 2 || wf.bonds[bond].typ != 2 || inChain[next] == stamp) break;
                inChain[next] = stamp;
                if (side == 0) chain.push_front(next);
                else chain.push_back(next);
                if (trace) LogPrintf("bond in DBS: %d\n", next);
                bond = next;
                at = Other(wf.bonds[bond], at);
            }
            ends[side] = at;
        }
        if (chain.size() < 2) continue;
        for (int c : chain) wf.bonds[c].DBS = 1;
        const int e1 = ends[0], e2 = ends[1];
        const std::size_t n1 = wf.atoms[e1].nb.size(), n2 = wf.atoms[e2].nb.size();
        if (n1 < 2 || n1 > 3 || n2 < 2 || n2 > 3) {
            if (trace) LogPrintf("skip DBS %d...%d\n", e1 + 1, e2 + 1);
            continue;
        }
        wf.bonds[chain.front()].DBS = 2;
        if (trace) LogPrintf("cumulene %d, %d ... %d\n", chain.size(), e1 + 1, e2 + 1);
        bool wavy = WavyAt(wf, e1) || WavyAt(wf, e2);
        if (chain.size() % 2 == 0) {
            // In space an axial system has its configuration marked or not.
            if (wf.spatial || MarkAt(wf, e1) || MarkAt(wf, e2)) {
                for (int e : {e1, e2})
                    if (wf.atoms[e].stereo != 5 && wf.atoms[e].stereo != 6) wf.atoms[e].stereo = kClassAxial;
                if (wavy) wf.atoms[e1].code = wf.atoms[e2].code = 11;
            }
        } else if (!wavy) {
            for (int c : chain) {
                const WorkBond& cb = wf.bonds[c];
                if (cb.from != e1 && cb.from != e2 && cb.to != e1 && cb.to != e2) wf.bonds[c].stereo = kClassOddCumulene;
            }
        }
    }
}

void CheckCumuleneEnds(WorkFrag& wf, int trace) {
    for (int k = 0; k < wf.nBonds; ++k) {
        WorkBond& b = wf.bonds[k];
        if (b.typ != 2 || b.DBS) continue;
        bool ok = true;
        for (int end : {b.from, b.to}) {
            const int partner = Other(b, end);
            const WorkAtom& a = wf.atoms[end];
            const char* why = nullptr;
            if (a.nb.size() < 2 || a.nb.size() > 3) {
                why = "wrong # of neighbours";
            } else {
                bool single = false, wavy = false, chainBond = false;
                for (const WorkNeighbour& n : a.nb) {
                    if (n.atom == partner) continue;
                    const WorkBond& lb = wf.bonds[n.bond];
                    wavy = wavy || IsWavy(lb);
                    single = single || lb.typ == 1;
                    chainBond = chainBond || (lb.typ > 1 && wf.atoms[n.atom].nb.size() > 1);
                }
                if (wavy) why = "wavy bond";
                else if (!single) why = "no outgoing single bond";
                else if (chainBond) why = "outgoing chain bond";
            }
            if (why) {
                if (trace) LogPrintf("%d...%d: %s\n", end + 1, partner + 1, why);
                ok = false;
                break;
            }
        }
        if (ok) b.stereo = kClassDoubleBond;
    }
}

namespace {

// An O or S ligand of centre c whose other neighbours are all hydrogen
// atoms; hydrogens: its hydrogen atoms, drawn and not.
bool EndChalcogen(const WorkFrag& wf, int ligand, int c, int* hydrogens) {
    const WorkAtom& l = wf.atoms[ligand];
    if (l.atomicNumber != kOxygenNumber && l.atomicNumber != kSulfurNumber) return false;
    int drawn = 0;
    for (const WorkNeighbour& nb : l.nb) {
        if (nb.atom == c) continue;
        if (wf.atoms[nb.atom].atomicNumber != kHydrogenNumber) return false;
        ++drawn;
    }
    *hydrogens = drawn + l.hydrog;
    return true;
}

// A P or S carrying both an =O and an OH, or both an =S and an SH (an O- of
// the drawing reads as OH in the request, which carries no charges): a
// proton moved from the one to the other makes them equal, so the atom is no
// centre (a phosphoric or phosphonic acid, a sulfinic acid).  A P=S or S=S
// beside an OH, or a P=O or S=O beside an SH, stays one: its ligands differ
// whichever atom holds the proton, and rank alike in either form.
bool ProtonShiftTwins(const WorkFrag& wf, int j) {
    const WorkAtom& a = wf.atoms[j];
    if (a.atomicNumber != kPhosphorusNumber && a.atomicNumber != kSulfurNumber) return false;
    bool doubly[2] = {false, false}, protonated[2] = {false, false};  // O, S
    for (const WorkNeighbour& nb : a.nb) {
        int hydrogens = 0;
        if (!EndChalcogen(wf, nb.atom, j, &hydrogens)) continue;
        const int typ = wf.bonds[nb.bond].typ;
        const int e = wf.atoms[nb.atom].atomicNumber == kSulfurNumber ? 1 : 0;
        doubly[e] = doubly[e] || (typ == 2 && hydrogens == 0);
        protonated[e] = protonated[e] || (typ == 1 && hydrogens > 0);
    }
    return (doubly[0] && protonated[0]) || (doubly[1] && protonated[1]);
}

// Whether two bridges (each its atoms after the nitrogen, the last one the
// common end) share an atom before that end.
bool PathsMeet(const std::vector<int>& path, const std::vector<int>& other) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        for (std::size_t k = 0; k + 1 < other.size(); ++k)
            if (path[i] == other[k]) return true;
    return false;
}

// The paths from the nitrogen through one neighbour, of 2 to kBridgeLongest
// bonds, that touch the nitrogen only at their start: each its atoms after
// the nitrogen, the last one its end; at most kBridgePathLimit of them.
void BridgePaths(const WorkFrag& wf, int start, std::vector<int>& path, std::vector<std::vector<int>>* out) {
    const int at = path.back();
    if (out->size() >= kBridgePathLimit) return;
    if (path.size() >= 2) out->push_back(path);
    if (path.size() >= kBridgeLongest) return;
    for (const WorkNeighbour& nb : wf.atoms[at].nb) {
        if (nb.atom == start || std::find(path.begin(), path.end(), nb.atom) != path.end()) continue;
        path.push_back(nb.atom);
        BridgePaths(wf, start, path, out);
        path.pop_back();
    }
}

// A nitrogen at a bridgehead of two small rings: its three ligands begin
// three bridges to one other atom, none of them a bare bond (a bridged
// bicycle, not a fused one, whose bridgeheads are bonded), and two of the
// rings the bridges make hold at most kSmallRingLimit atoms (Troger's base,
// a quinuclidine).  Such a nitrogen cannot turn inside out: its
// configuration stands as a carbon centre's does.
bool SmallBicycleBridgehead(const WorkFrag& wf, int j) {
    const WorkAtom& a = wf.atoms[j];
    if (a.nb.size() != 3) return false;
    for (const WorkNeighbour& nb : a.nb)
        if (!InSmallRing(wf, nb.bond, kSmallRingLimit)) return false;
    std::vector<std::vector<int>> paths[3];
    for (int k = 0; k < 3; ++k) {
        std::vector<int> path{a.nb[k].atom};
        BridgePaths(wf, j, path, &paths[k]);
    }
    for (const std::vector<int>& p0 : paths[0])
        for (const std::vector<int>& p1 : paths[1]) {
            if (p1.back() != p0.back() || PathsMeet(p0, p1)) continue;
            for (const std::vector<int>& p2 : paths[2]) {
                if (p2.back() != p0.back() || PathsMeet(p0, p2) || PathsMeet(p1, p2)) continue;
                std::size_t lengths[3] = {p0.size(), p1.size(), p2.size()};
                std::sort(lengths, lengths + 3);
                // The two smaller rings: the shortest bridge with each other.
                if (lengths[0] + lengths[2] <= static_cast<std::size_t>(kSmallRingLimit)) return true;
            }
        }
    return false;
}

// An uncharged nitrogen on three ligands, a drawn hydrogen among them or
// not: an amine, whose configuration is not cited, as it turns inside out
// at room temperature; a nitrogen at a bridgehead of two small rings
// cannot and is none.  A cationic one reaches the perception with its
// hydrogen drawn, on four ligands.
bool AmineNitrogen(const WorkFrag& wf, int j) {
    const WorkAtom& a = wf.atoms[j];
    return a.atomicNumber == kNitrogenNumber && a.nb.size() == 3 && a.hydrog == 0 && !SmallBicycleBridgehead(wf, j);
}

// A nitrogen on four single bonds one of which goes to a hydrogen atom: the
// cationic N-H centre, which a model in space does not describe (such
// centres invert in solution and are seldom cited).
bool CationicNitrogenWithHydrogen(const WorkFrag& wf, const WorkAtom& a) {
    if (a.atomicNumber != kNitrogenNumber || a.nb.size() != 4) return false;
    for (const WorkNeighbour& nb : a.nb)
        if (wf.atoms[nb.atom].atomicNumber == kHydrogenNumber) return true;
    return false;
}

// Four ligands on single bonds (an ammonium or phosphonium centre among
// them, which the request, carrying no charges, counts one hydrogen more),
// or three and one hydrogen that is not drawn: in space such an atom has its
// configuration whether the molfile marks it or not, as a model in space is
// read.  An atom of three ligands and a lone pair (an amine, a phosphine)
// is taken only where a mark says that its configuration stands.
bool FourCoordinate(const WorkFrag& wf, const WorkAtom& a) {
    const std::size_t n = a.nb.size();
    if (!(n == 4 || (n == 3 && a.hydrog == 1))) return false;
    for (const WorkNeighbour& nb : a.nb)
        if (wf.bonds[nb.bond].typ != 1) return false;
    return true;
}

// The S of a sulfoxide or sulfinyl group (three ligands, one of them =O), of
// a sulfonimidoyl group (four, one =O and one =N) and the P of a P=O or P=S
// group (four, one of them doubly bonded, or three and one hydrogen that is
// not drawn, as in a P-H phosphinate): in space its configuration stands as
// a carbon centre's does, marked or not.
bool OxideCentre(const WorkFrag& wf, const WorkAtom& a) {
    const std::size_t n = a.nb.size();
    const bool phosphorusHydride = a.atomicNumber == kPhosphorusNumber && n == 3 && a.hydrog == 1;
    if (a.hydrog != 0 && !phosphorusHydride) return false;
    int toO = 0, toN = 0, toS = 0, doubles = 0;
    for (const WorkNeighbour& nb : a.nb) {
        const int typ = wf.bonds[nb.bond].typ;
        if (typ == 1) continue;
        if (typ != 2) return false;
        ++doubles;
        const int e = wf.atoms[nb.atom].atomicNumber;
        toO += e == kOxygenNumber, toN += e == kNitrogenNumber, toS += e == kSulfurNumber;
    }
    if (a.atomicNumber == kSulfurNumber)
        return (n == 3 && doubles == 1 && toO == 1) || (n == 4 && doubles == 2 && toO == 1 && toN == 1);
    if (a.atomicNumber == kPhosphorusNumber) return (n == 4 || phosphorusHydride) && doubles == 1 && toO + toS == 1;
    return false;
}

// The parity of atom j of a structure in space, from the directions
// of its ligands.  An atom that cannot be a centre (not three or four
// ligands, a multiple bond to a carbon centre) or whose ligands lie in one
// plane with it or disagree gets none and no status code; a parity present
// that differs gives code 19, as on a drawing.  A nitrogen on three ligands
// gets none, marked or not: every amine nitrogen of a model is pyramidal,
// and its configuration is not cited; nor does a cationic N-H centre.  A
// nitrogen at a bridgehead of two small rings, which cannot invert, is read
// where a mark selects it, as a phosphine is.
void SpatialAtomParity(WorkFrag& wf, int j, int trace) {
    WorkAtom& a = wf.atoms[j];
    const int n = static_cast<int>(a.nb.size());
    if (n != 3 && n != 4) return;
    if (CationicNitrogenWithHydrogen(wf, a)) return;
    Vec3 p[4];
    for (int k = 0; k < n; ++k) {
        const WorkBond& lb = wf.bonds[a.nb[k].bond];
        if (!(lb.typ == 1 || (lb.typ == 2 && a.element != 0))) return;
        p[k] = Toward(a, wf.atoms[a.nb[k].atom]);
    }
    const int placed = SpatialParity(p);
    if (trace) LogPrintf("atom %d par1 %d par2 %d\n", j + 1, a.parity, placed);
    if (placed == 0) {
        SpatialOpenCentres().push_back({wf.frag, j + 1});
        return;
    }
    if (a.parity == 0) a.parity = placed;
    else if (a.parity != placed) a.code = 19;
}

}  // namespace

namespace {

// The parity of atom j of a drawing, from the 2D positions of its ligands
// and the wedge and hash marks at it: a status code where the drawing
// cannot give one, a parity present that differs gives code 19.
void PlanarAtomParity(WorkFrag& wf, int j, int trace) {
    WorkAtom& a = wf.atoms[j];
    const int n = static_cast<int>(a.nb.size());
    int code = 0, drawn = 0;
    if (n != 3 && n != 4) {
        code = 1;
    } else {
        Vec p[4];
        int z[4] = {0, 0, 0, 0};
        int marked = 0;
        for (int k = 0; k < n; ++k) {
            const WorkBond& lb = wf.bonds[a.nb[k].bond];
            if (!(lb.typ == 1 || (lb.typ == 2 && a.element != 0))) code = 8;
            z[k] = DirectionAt(lb, j);
            marked += z[k] != 0;
            p[k] = Scaled(a, wf.atoms[a.nb[k].atom]);
        }
        if (code == 0 && n == 3 && marked > 2) code = 7;
        if (code == 0) code = FourLigands(p, z, &drawn);
        if (code != 0 && code != 5 && code != 6) drawn = 0;
    }
    if (trace) LogPrintf("atom %d par1 %d par2 %d\n", j + 1, a.parity, drawn);
    if (code) a.code = code;
    if (drawn) {
        if (a.parity == 0) a.parity = drawn;
        else if (a.parity != drawn) a.code = 19;
    }
}

}  // namespace

void AtomParities(WorkFrag& wf, int trace) {
    // A fragment is read one way throughout: as a model in space or as a
    // drawing.  In space the centres that stand unmarked are taken too.
    const bool spatial = wf.spatial;
    void (*const parity)(WorkFrag&, int, int) = spatial ? SpatialAtomParity : PlanarAtomParity;
    for (int j = 0; j < wf.nAtom; ++j) {
        WorkAtom& a = wf.atoms[j];
        if (a.fisher) continue;
        const bool marked = a.stereo >= 1 && a.stereo <= 3;
        if (!marked && !(spatial && a.stereo == 0 && (FourCoordinate(wf, a) || OxideCentre(wf, a)))) continue;
        if (WavyAt(wf, j)) continue;
        if (AmineNitrogen(wf, j) || ProtonShiftTwins(wf, j)) continue;
        parity(wf, j, trace);
    }
}

void BondParities(WorkFrag& wf, int trace) {
    // A fragment is read one way throughout: as a model in space or as a
    // drawing.
    const EndsParityRoutine ends = wf.spatial ? SpatialEndsParity : PlanarEndsParity;
    for (int k = 0; k < wf.nBonds; ++k) {
        WorkBond& b = wf.bonds[k];
        if (b.stereo == kClassDoubleBond) {
            if (b.toplogy == 2 && InSmallRing(wf, k, kSmallRingLimit)) {
                if (trace) LogPrintf("DB in small ring: %d - %d\n", b.from + 1, b.to + 1);
                b.code = 4;
                continue;
            }
            int drawn = 0;
            int rc = EndsParity(wf, ends, b.from, b.to, b.to, b.from, &drawn);
            if (trace) LogPrintf("bond %d par1 %d par2 %d\n", k, b.parity, drawn);
            if (rc == kUndrawn || rc == kLeftOpen) continue;
            if (rc) {
                b.code = rc;
                continue;
            }
            TakeBondParity(b, drawn);
        } else if (b.stereo == kClassOddCumulene) {
            if (b.toplogy == 2 && InSmallRing(wf, k, kSmallRingLimit)) {
                if (trace) LogPrintf("cumulene in small ring\n");
                b.code = 4;
                continue;
            }
            std::vector<int> left, right;
            int e1 = Walk(wf, b.to, k, &left);
            int e2 = Walk(wf, b.from, k, &right);
            int p1 = Other(wf.bonds[left.back()], e1);
            int p2 = Other(wf.bonds[right.back()], e2);
            if (e1 > e2) std::swap(e1, e2), std::swap(p1, p2);
            int drawn = 0;
            int rc = EndsParity(wf, ends, e1, p1, e2, p2, &drawn);
            if (rc == kUndrawn || rc == kLeftOpen) continue;
            if (rc) {
                b.code = rc == 2 || rc == 3 ? rc : 1;
                continue;
            }
            TakeBondParity(b, drawn);
        }
    }
}

void PerceiveFragment(WorkFrag& wf, int trace) {
    FindDoubleBondSystems(wf, trace);
    CheckCumuleneEnds(wf, trace);
    FischerCentres(wf);
    AtomParities(wf, trace);
    if (!AxialSystems(wf)) return;
    BondParities(wf, trace);
}

}  // namespace tarvel
