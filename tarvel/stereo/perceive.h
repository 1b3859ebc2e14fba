// Stereo perception from 2D coordinates and wedge, hash and wavy marks on
// one work fragment: cumulated double-bond systems, stereogenic double
// bonds, and the parities of tetrahedral centres, Fischer centres, axial
// systems, double bonds and odd cumulenes.  A structure in space (its atoms
// at different heights) takes its parities from the positions instead.
#pragma once

#include <utility>
#include <vector>

#include "tarvel/stereo/work.h"

namespace tarvel {

// Stereo classes of work atoms and bonds.
enum StereoClass {
    kClassNarrowEnd = 3,      // narrow end of a wedge or hash
    kClassAxialMin = 5,       // end atoms of an even cumulene: 5, 6, 7
    kClassAxial = 7,
    kClassDoubleBond = 22,    // stereogenic double bond
    kClassCumuleneMin = 24,
    kClassOddCumulene = 27,   // inner bond of an odd cumulene
};

// A double bond on a ring of at most this many atoms is not stereogenic.
constexpr int kSmallRingLimit = 8;

// Work-bond stereo marks read from the descriptor lists.
enum WorkMark {
    kWedgeFrom = 10, kHashFrom = 11, kWavyFrom = 12,
    kWedgeTo = 13, kHashTo = 14, kWavyTo = 15,
};

// The atoms (fragment, table number) of a structure in space that the
// perception took as centres and whose positions left their configuration
// open (flat, or ligands that disagree), as the last perception of the
// thread found them; the driver empties the list before each perception.
std::vector<std::pair<int, int>>& SpatialOpenCentres();

// Runs every check in order; the results are in the parities, classes and
// status codes of the fragment.
void PerceiveFragment(WorkFrag& wf, int trace);

void FindDoubleBondSystems(WorkFrag& wf, int trace);
void CheckCumuleneEnds(WorkFrag& wf, int trace);
void AtomParities(WorkFrag& wf, int trace);
void BondParities(WorkFrag& wf, int trace);

// The parity of four ligands (scaled positions relative to the centre, in
// neighbour order) with directions z (+1 wedge, -1 hash, 0 none): 0 and the
// parity, or a status code (1, 2, 3, 5, 6 with a parity for 5 and 6).
int FourLigandParity(const long long px[4], const long long py[4], const int z[4], int* parity);

// Whether bond k carries a wavy mark (at either end) and whether a wedge or
// hash has its narrow end at atom.
bool IsWavy(const WorkBond& b);
int DirectionAt(const WorkBond& b, int atom);

}  // namespace tarvel
