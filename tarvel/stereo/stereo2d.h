// The 2D stereo perception driver: stereo codes (ST) and ligand sites
// (LG-, LG+) from the drawing of every fragment, and the fragment
// descriptors.
#pragma once

#include "tarvel/ct/ct.h"
#include "tarvel/stereo/work.h"

namespace tarvel {

// ST values.
enum StereoType {
    kStNone = 0,
    kStTetrahedral = 2,
    kStDoubleBond = 15,
    kStAxial = 16,
};

constexpr int kSiteDoubleBond = 99;

// Option bits of Stereo2D.
enum Stereo2DOption {
    kKeepConflictingAtoms = 1,
    kKeepConflictingBonds = 2,
    kResetFaulty = 4,
};

enum Stereo2DCode {
    kS2DInput = -1000,
    kS2DSites = -1050,
    kS2DWrite = -1051,
};

// The combined status of all fragments: 0, a warning value, or an error.
int Stereo2D(CT& ct, int options, int trace);

// Atom numbers below are those of the table (from 1).
int SetAtomStereo(CT& ct, int f, int atom, int value, int trace);
// siteA belongs to atom a, siteB to b; 255 leaves a site unchanged.
int SetBondSites(CT& ct, int f, int a, int b, int siteA, int siteB, int trace);
// mark: "A-", "B+", "U-", ...: 0 placed, 1 a wavy mark of the other sign is
// there, -1 when the list cannot take it or the bond cannot be read.
int SetBondDescriptor(CT& ct, int f, int a, int b, const char* mark);
// The CIP ranks at atom index j (zero-based) of up to four ligands; 1, or 0
// when a bond cannot be read.
int GetCip(CT& ct, int f, int j, int ranks[4], const WorkFrag& wf, int trace);

// What the fragment descriptor stage found: an atom of the fragment with a
// parity; an axial or planar fragment descriptor, a relative descriptor at
// an atom or bond, an atom descriptor no mark could express, or an unmarked
// carbon centre with three or four distinct ranks (looked for only when the
// flags are asked for or the trace is on).
struct FragmentDescriptorFlags {
    bool anyParity = false;
    bool relative = false;
};

// Brings the fragment's descriptor list into a consistent state and turns
// atom descriptors the drawing does not show into marks; 0 or a negative
// code.  flags, when given, receives what the stage found.
int AssignFragmentDescriptors(CT& ct, int f, WorkFrag& wf, int trace, FragmentDescriptorFlags* flags = nullptr);

}  // namespace tarvel
