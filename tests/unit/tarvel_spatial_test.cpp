// Stereo requests of structures in space (atoms at different heights): the
// configurations come from the positions, whatever the marks and the
// orientation; positions that do not settle one leave it open without
// failing the call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tarvel/tarvel.h"

namespace {

struct Atom {
    int element;
    double x, y, z;  // in units of the request (1e-4 of the molfile's)
};

struct Bond {
    int a, b, order;
    int mark;  // added to the cell of row a: 8 wedge, 16 hash
};

constexpr int kWedge = 8;
constexpr int kHash = 16;

// The request text of atoms and bonds, the coordinates rounded.
std::string Request(const std::vector<Atom>& atoms, const std::vector<Bond>& bonds) {
    const std::size_t n = atoms.size();
    std::vector<int> cells(n * n, 0);
    for (const Bond& b : bonds) {
        cells[(b.a - 1) * n + (b.b - 1)] = b.order + b.mark;
        cells[(b.b - 1) * n + (b.a - 1)] = b.order;
    }
    std::string text = std::to_string(n) + "\r\n";
    for (const Atom& a : atoms) {
        char line[96];
        std::snprintf(line, sizeof line, "%ld %ld %ld %d 0 0 0\r\n", std::lround(a.x), std::lround(a.y),
                      std::lround(a.z), a.element);
        text += line;
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) text += "  " + std::to_string(cells[i * n + j]);
        text += "\r\n";
    }
    return text;
}

struct Answer {
    int result = -1;
    std::vector<int> rs;                // per atom from 1
    std::vector<int> units;             // per atom from 1: 1 a centre of the ranking
    std::vector<std::vector<int>> zE;  // the matrix, from [1][1]
};

Answer Ask(const std::vector<Atom>& atoms, const std::vector<Bond>& bonds) {
    std::vector<char> buf(62000, '\0');
    const std::string request = Request(atoms, bonds);
    std::memcpy(buf.data(), request.c_str(), request.size() + 1);
    Answer out;
    out.result = AssignCip(buf.data(), static_cast<int>(buf.size()), nullptr);
    if (out.result != 0) return out;
    const char* p = buf.data();
    int n = std::atoi(p);
    p = std::strchr(p, '\n') + 1;
    out.rs.assign(static_cast<std::size_t>(n) + 1, 0);
    out.units.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        int e = 0, rs = 0, units = 0;
        std::sscanf(p, "%d %d %d", &e, &rs, &units);
        out.rs[static_cast<std::size_t>(i)] = rs;
        out.units[static_cast<std::size_t>(i)] = units;
        p = std::strchr(p, '\n') + 1;
    }
    out.zE.assign(static_cast<std::size_t>(n) + 1, std::vector<int>(static_cast<std::size_t>(n) + 1, 0));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            char* end = nullptr;
            out.zE[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = static_cast<int>(std::strtol(p, &end, 10));
            p = end;
        }
    return out;
}

// Turned by angles a about x, b about y, c about z (radians).
std::vector<Atom> Turned(std::vector<Atom> atoms, double a, double b, double c) {
    for (Atom& t : atoms) {
        double x = t.x, y = t.y * std::cos(a) - t.z * std::sin(a), z = t.y * std::sin(a) + t.z * std::cos(a);
        double x2 = x * std::cos(b) + z * std::sin(b), z2 = -x * std::sin(b) + z * std::cos(b);
        t.x = x2 * std::cos(c) - y * std::sin(c);
        t.y = x2 * std::sin(c) + y * std::cos(c);
        t.z = z2;
    }
    return atoms;
}

std::vector<Atom> Mirrored(std::vector<Atom> atoms) {
    for (Atom& t : atoms) t.z = -t.z;
    return atoms;
}

// Bromochlorofluoromethane at a tetrahedral carbon: F up, Cl, Br and H below.
constexpr double kBond = 15000;
std::vector<Atom> Halomethane(bool withHydrogen = true) {
    std::vector<Atom> atoms = {{6, 0, 0, 0},
                               {9, 0, 0, kBond},
                               {17, 0.943 * kBond, 0, -0.333 * kBond},
                               {35, -0.471 * kBond, 0.816 * kBond, -0.333 * kBond}};
    if (withHydrogen) atoms.push_back({1, -0.471 * kBond, -0.816 * kBond, -0.333 * kBond});
    return atoms;
}
std::vector<Bond> HalomethaneBonds(bool withHydrogen = true, int markF = 0, int markH = 0) {
    std::vector<Bond> bonds = {{1, 2, 1, markF}, {1, 3, 1, 0}, {1, 4, 1, 0}};
    if (withHydrogen) bonds.push_back({1, 5, 1, markH});
    return bonds;
}

TEST(SpatialStereo, CentreFromPositionsInEveryOrientation) {
    const Answer first = Ask(Halomethane(), HalomethaneBonds(true, 0, kHash));
    ASSERT_EQ(first.result, 0);
    ASSERT_NE(first.rs[1], 0);
    const struct {
        double a, b, c;
    } turns[] = {{0.3, 0.1, 0.2}, {1.6, 0, 0}, {0, 1.6, 0}, {3.1, 0.4, 2.0}, {2.2, 2.9, 5.1}, {0, 3.14159, 0}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.a + t.b + t.c);
        const std::vector<Atom> turned = Turned(Halomethane(), t.a, t.b, t.c);
        // The marks as a writer chose them for the structure, or contrary to
        // it: the positions decide.
        for (int markH : {0, kWedge, kHash}) {
            const Answer r = Ask(turned, HalomethaneBonds(true, 0, markH));
            ASSERT_EQ(r.result, 0);
            EXPECT_EQ(r.rs[1], first.rs[1]);
        }
        const Answer mirror = Ask(Mirrored(turned), HalomethaneBonds(true, 0, kHash));
        ASSERT_EQ(mirror.result, 0);
        EXPECT_EQ(mirror.rs[1], -first.rs[1]);
        // The hydrogen not drawn: the centre is the fourth point.
        const Answer implicit = Ask(Turned(Halomethane(false), t.a, t.b, t.c), HalomethaneBonds(false));
        ASSERT_EQ(implicit.result, 0);
        EXPECT_EQ(implicit.rs[1], first.rs[1]);
    }
}

TEST(SpatialStereo, SameSenseAsTheDrawing) {
    // Tilted so that no ligand stands over the centre; the drawing is the
    // projection with a wedge to the fluorine, which points to the viewer.
    const std::vector<Atom> model = Turned(Halomethane(), 0.35, 0.2, 0);
    std::vector<Atom> drawing = model;
    for (Atom& a : drawing) a.z = 0;
    const Answer inSpace = Ask(model, HalomethaneBonds());
    const Answer drawn = Ask(drawing, HalomethaneBonds(true, kWedge, 0));
    ASSERT_EQ(inSpace.result, 0);
    ASSERT_EQ(drawn.result, 0);
    EXPECT_NE(drawn.rs[1], 0);
    EXPECT_EQ(inSpace.rs[1], drawn.rs[1]);
}

TEST(SpatialStereo, DistortedCentreIsLeftOpen) {
    // The hydrogen laid out on the fluorine's side (about 36 degrees from
    // it): the four ligands' volume reads the mirror image, the volumes of
    // the ligands three at a time disagree.  No descriptor, and the answer
    // says that a centre is left open.
    std::vector<Atom> atoms = Halomethane();
    atoms[4] = {1, 0.3 * kBond, 0.5 * kBond, 0.8 * kBond};
    for (const std::vector<Atom>& turned : {atoms, Turned(atoms, 0.4, 1.1, 2.5)}) {
        const Answer r = Ask(turned, HalomethaneBonds());
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.rs[1], 0);
        EXPECT_EQ(r.units[1] & 1, 1);
    }
}

TEST(SpatialStereo, FlatCentreIsLeftOpen) {
    // The four ligands in one plane with the carbon; the request is in
    // space by the fluorine's height, so no drawing rule applies.
    std::vector<Atom> atoms = {{6, 0, 0, 0},
                               {9, kBond, 0, 500},
                               {17, 0, kBond, 0},
                               {35, -kBond, 0, 0},
                               {1, 0, -kBond, 0}};
    const Answer r = Ask(atoms, HalomethaneBonds(true, 0, kHash));
    EXPECT_EQ(r.result, 0);
    ASSERT_EQ(r.rs.size(), 6u);
    EXPECT_EQ(r.rs[1], 0);
}

// 1,2-Dichloroethene with its atoms in the xz plane: atoms 1, 2 the carbons
// (along x), 3, 4 the chlorines, 5, 6 the hydrogens.  Seen from the z axis
// down every atom stands on one line.
std::vector<Atom> Dichloroethene(bool cis, double twist = 0) {
    const double c = 6700, s = 11600, side = cis ? 1 : -1;
    std::vector<Atom> atoms = {{6, -c, 0, 0},
                               {6, c, 0, 0},
                               {17, -c - 9000, 0, s * 1.2},
                               {17, c + 9000, 0, side * s * 1.2},
                               {1, -c - 5000, 0, -s * 0.8},
                               {1, c + 5000, 0, -side * s * 0.8}};
    // The far end turned about the bond axis.
    for (int k : {3, 5}) {
        Atom& a = atoms[static_cast<std::size_t>(k)];
        const double y = a.y * std::cos(twist) - a.z * std::sin(twist), z = a.y * std::sin(twist) + a.z * std::cos(twist);
        a.y = y, a.z = z;
    }
    return atoms;
}
const std::vector<Bond> kDichloroetheneBonds = {{1, 2, 2, 0}, {1, 3, 1, 0}, {2, 4, 1, 0}, {1, 5, 1, 0}, {2, 6, 1, 0}};

TEST(SpatialStereo, DoubleBondFromPositionsWhateverItsProjection) {
    const struct {
        bool cis;
        int code;  // 10 Z, 18 E
    } cases[] = {{true, 10}, {false, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cis);
        // Lying in the xz plane (the projection a line) and turned at random.
        for (const std::vector<Atom>& atoms : {Dichloroethene(c.cis), Turned(Dichloroethene(c.cis), 0.7, 1.9, 2.8)}) {
            const Answer r = Ask(atoms, kDichloroetheneBonds);
            ASSERT_EQ(r.result, 0);
            EXPECT_EQ(r.zE[1][2], c.code);
        }
    }
    // Turned half way about its axis: neither Z nor E, and no failure.
    const Answer twisted = Ask(Dichloroethene(true, 1.5708), kDichloroetheneBonds);
    ASSERT_EQ(twisted.result, 0);
    EXPECT_EQ(twisted.zE[1][2], 0);
}

TEST(SpatialStereo, AmineNitrogenTakesNoConfiguration) {
    // Ethyl-methyl-propyl-amine's nitrogen, pyramidal, marked by its writer;
    // the same marked atom as a carbon with a hydrogen not drawn is a centre.
    std::vector<Atom> atoms = {{7, 0, 0, 3000},
                               {6, 0.943 * kBond, 0, -0.333 * kBond},
                               {6, -0.471 * kBond, 0.816 * kBond, -0.333 * kBond},
                               {6, -0.471 * kBond, -0.816 * kBond, -0.333 * kBond},
                               {6, 1.9 * kBond, 0.5 * kBond, 0},
                               {6, -0.9 * kBond, 1.8 * kBond, 0},
                               {6, -1.5 * kBond, 2.6 * kBond, 0.5 * kBond}};
    const std::vector<Bond> bonds = {{1, 2, 1, kWedge}, {1, 3, 1, 0}, {1, 4, 1, 0},
                                     {2, 5, 1, 0},      {3, 6, 1, 0}, {6, 7, 1, 0}};
    const Answer amine = Ask(atoms, bonds);
    ASSERT_EQ(amine.result, 0);
    EXPECT_EQ(amine.rs[1], 0);
    atoms[0].element = 6;
    const Answer carbon = Ask(atoms, bonds);
    ASSERT_EQ(carbon.result, 0);
    EXPECT_NE(carbon.rs[1], 0);
}

// Ethyl methyl sulfoxide (S 1, O 2, methyl 3, the ethyl's carbons 4 and 5)
// and ethyl methyl methylphosphonate (P 1, O 2 doubly bonded, methyl 3, the
// ester oxygens 4 and 6, the methyl 5 and the ethyl 7, 8), pyramidal or
// tetrahedral at S and P, unmarked.
std::vector<Atom> Sulfoxide() {
    return {{16, 0, 0, 0},
            {8, 0, 0, kBond},
            {6, 0.943 * kBond, 0, -0.333 * kBond},
            {6, -0.471 * kBond, 0.816 * kBond, -0.333 * kBond},
            {6, -0.9 * kBond, 1.8 * kBond, 0}};
}
const std::vector<Bond> kSulfoxideBonds = {{1, 2, 2, 0}, {1, 3, 1, 0}, {1, 4, 1, 0}, {4, 5, 1, 0}};

std::vector<Atom> Phosphonate() {
    return {{15, 0, 0, 0},
            {8, 0, 0, kBond},
            {6, 0.943 * kBond, 0, -0.333 * kBond},
            {8, -0.471 * kBond, 0.816 * kBond, -0.333 * kBond},
            {6, -0.9 * kBond, 1.8 * kBond, 0},
            {8, -0.471 * kBond, -0.816 * kBond, -0.333 * kBond},
            {6, -0.9 * kBond, -1.8 * kBond, 0},
            {6, -0.5 * kBond, -2.7 * kBond, 0.3 * kBond}};
}
// Without the ester the ethyl stands apart (an ethane) and 6 is an OH.
std::vector<Bond> PhosphonateBonds(bool withEster, int mark = 0) {
    std::vector<Bond> bonds = {{1, 2, 2, 0}, {1, 3, 1, mark}, {1, 4, 1, 0}, {4, 5, 1, 0}, {1, 6, 1, 0}, {7, 8, 1, 0}};
    if (withEster) bonds.push_back({6, 7, 1, 0});
    return bonds;
}

TEST(SpatialStereo, OxideCentresFromPositionsUnmarked) {
    const Answer sulfoxide = Ask(Sulfoxide(), kSulfoxideBonds);
    ASSERT_EQ(sulfoxide.result, 0);
    EXPECT_NE(sulfoxide.rs[1], 0);
    const Answer mirror = Ask(Mirrored(Turned(Sulfoxide(), 0.5, 2.0, 1.0)), kSulfoxideBonds);
    ASSERT_EQ(mirror.result, 0);
    EXPECT_EQ(mirror.rs[1], -sulfoxide.rs[1]);
    // The ethyl methyl ester is a centre; without the ethyl, the OH at 6
    // (the request carries no charges: also an O-) is the twin of the P=O
    // that a proton moved makes: no centre, marked or not.
    const Answer phosphonate = Ask(Phosphonate(), PhosphonateBonds(true));
    ASSERT_EQ(phosphonate.result, 0);
    EXPECT_NE(phosphonate.rs[1], 0);
    for (int mark : {0, kWedge}) {
        const Answer acid = Ask(Phosphonate(), PhosphonateBonds(false, mark));
        ASSERT_EQ(acid.result, 0);
        EXPECT_EQ(acid.rs[1], 0);
        EXPECT_EQ(acid.units[1], 0);
    }
}

// The S of ethyl methyl sulfoxide (Sulfoxide()) with other chalcogens at
// its =O (atom 2) and its methyl (atom 3), an ester carbon on atom 3 or
// not, unmarked in space, marked in space and marked in a drawing: an S
// with an =O and an OH, or an =S and an SH, is no centre (a proton moved
// makes the two equal); a sulfinic ester and an S=O beside an SH (whose
// ligands differ whichever atom holds the proton) stay centres.
TEST(SpatialStereo, SulfinicAcidSIsNoCentre) {
    const struct Case {
        const char* label;
        int doubly, single;  // the elements of atoms 2 and 3
        bool ester;
        bool centre;
        bool unmarkedInSpace;  // taken in space without a mark
    } cases[] = {
        {"sulfoxide", 8, 6, false, true, true},
        {"sulfinic acid", 8, 8, false, false, true},
        {"sulfinic ester", 8, 8, true, true, true},
        {"S=O beside SH", 8, 16, false, true, true},
        {"S=S beside SH", 16, 16, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<Atom> atoms = Sulfoxide();
        atoms[1].element = c.doubly;
        atoms[2].element = c.single;
        std::vector<Bond> bonds = kSulfoxideBonds;
        if (c.ester) {
            atoms.push_back({6, 1.9 * kBond, 0.5 * kBond, 0});
            bonds.push_back({3, 6, 1, 0});
        }
        for (int mark : {0, kWedge}) {
            SCOPED_TRACE(mark);
            std::vector<Bond> marked = bonds;
            marked[2].mark = mark;  // the S-ethyl bond, narrow end at S
            const Answer spatial = Ask(Turned(atoms, 0.4, 1.1, 2.3), marked);
            ASSERT_EQ(spatial.result, 0);
            EXPECT_EQ(spatial.rs[1] != 0, c.centre && (mark != 0 || c.unmarkedInSpace));
        }
        std::vector<Atom> drawn = atoms;
        for (Atom& a : drawn) a.z = 0;
        drawn[1].x = 0.3 * kBond;  // the =O off the centre in the drawing
        drawn[1].y = 0.9 * kBond;
        std::vector<Bond> marked = bonds;
        marked[2].mark = kWedge;
        const Answer r = Ask(drawn, marked);
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.rs[1] != 0, c.centre);
        marked[2].mark = kHash;
        const Answer mirror = Ask(drawn, marked);
        ASSERT_EQ(mirror.result, 0);
        EXPECT_EQ(mirror.rs[1], -r.rs[1]);
    }
}

TEST(SpatialStereo, NoCentreInADrawingEither) {
    // The drawings (every atom at height 0) of the amine and of the acid
    // phosphonate, marked at the nitrogen or the P: no descriptor, no
    // failure.  The same drawing with a carbon in place of the nitrogen is
    // a centre.
    std::vector<Atom> amine = {{7, 0, 0, 0},          {6, kBond, 0, 0},       {6, -0.5 * kBond, 0.866 * kBond, 0},
                               {6, -0.5 * kBond, -0.866 * kBond, 0}, {6, 1.5 * kBond, 0.866 * kBond, 0},
                               {6, -1.5 * kBond, 0.866 * kBond, 0},  {6, -2 * kBond, 1.732 * kBond, 0}};
    const std::vector<Bond> bonds = {{1, 2, 1, kWedge}, {1, 3, 1, 0}, {1, 4, 1, 0},
                                     {2, 5, 1, 0},      {3, 6, 1, 0}, {6, 7, 1, 0}};
    const Answer drawn = Ask(amine, bonds);
    ASSERT_EQ(drawn.result, 0);
    EXPECT_EQ(drawn.rs[1], 0);
    amine[0].element = 6;
    const Answer carbon = Ask(amine, bonds);
    ASSERT_EQ(carbon.result, 0);
    EXPECT_NE(carbon.rs[1], 0);
    std::vector<Atom> acid = Phosphonate();
    for (Atom& a : acid) a.z = 0;
    acid[1].x = 0.3 * kBond;  // the P=O off the centre in the drawing
    acid[1].y = 0.9 * kBond;
    for (bool withEster : {false, true}) {
        SCOPED_TRACE(withEster);
        const Answer r = Ask(acid, PhosphonateBonds(withEster, kWedge));
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.rs[1] != 0, withEster);
    }
}

}  // namespace
