// Ring hydrogenation state of one ring system in the context of the name
// tree: which ring atoms are saturated as the structure stands, which cannot
// take part in a ring double bond, and how far the rest can be paired off
// into double bonds.  The ring namers turn these sets and scores into hydro
// prefixes and indicated hydrogen.  Nothing here changes the structure.
//
// Sets: A the record's ring atoms; G the atoms of the groups on the system; C
// the ring atoms those groups are attached to; D the link atoms to the other
// members of a ring assembly.
#pragma once

#include "lexorin/model/pstring.h"
#include "lexorin/model/records.h"

namespace lexorin {

// Atom classes by element and AtomValence code.
bool IsClassT(int atom);  // three bonds
bool IsClassQ(int atom);  // four or more bonds
bool IsClassD(int atom);  // two bonds
int QCapacity(int atom);  // bonds of a class-Q atom: 4, or the code 5..7

// result := the ring atoms (not marked A) that carry more hydrogen than the
// mancude ring allows.  Error 264 when a ring atom has double bonds to two
// ring atoms (result unchanged).  ringAtoms is A, groupAtoms G,
// groupAttachments C and linkAtoms D of the sets above; parentAtom is the
// atom of the parent node the ring hangs on.
void FindSaturatedRingAtoms(const SkeletonRecord& record, const AtomSet& ringAtoms, const AtomSet& groupAtoms,
                            const AtomSet& groupAttachments, AtomSet linkAtoms, byte parentAtom, byte excludedAtom,
                            AtomSet& result);

// The ring system and its place in the structure, as AnalyseRingHydrogens
// reads them.
struct RingHydrogenSetting {
    const SkeletonRecord& record;
    byte bondOrder;                    // order of the bond from ownAtom to the parent node
    byte ownAtom;                      // ring atom bonded to the parent node (a substituent ring)
    byte excludedAtom;                 // start atom of a substitute ring system: takes no part
    byte mode;                         // 0 a member of a ring assembly, 1 a node of the name tree
    byte isParentNode;                 // the ring is the parent of the name tree
    const AtomSet& ringAtoms;          // A
    const AtomSet& linkAtomsB;         // the two link sets of an assembly member
    const AtomSet& linkAtomsA;         // (only their union counts)
    const AtomSet& groupAttachments;   // C
    const AtomSet& groupAtoms;         // G
};

// S := the ring atoms that cannot take part in a ring double bond, I := the
// atoms whose hydrogen they imply; both end equal (S gains I).
void AnalyseRingHydrogens(const RingHydrogenSetting& setting, AtomSet& S, AtomSet& I);

// best := how many double bonds the atoms of `atoms` outside marked atoms A
// and outside `excluded` can be paired into (0 when no bonded pair exists):
// the largest pairing along their ring bonds, whatever order the record lists
// them in.  A tetrapyrrole macrocycle counts at most the double bonds of its
// parent hydride (eleven for the 24 atoms of 21H,23H-porphine).
void CanPairAll(const SkeletonRecord& record, const AtomSet& excluded, AtomSet atoms, byte& best);

// Greedy pairing of the atoms of R along bonds, in atom-list order; R is
// consumed.  Mode 1 raises best to the best score; mode 0 stops at the first
// score that reaches best.
void PairAtoms(int atomCount, const byte* atomList, AtomSet& R, int mode, byte& score, byte& best);

}  // namespace lexorin

namespace lexorin {

// Whether the ring double bond a=b stands in every arrangement of the ring's
// double bonds over the same atoms: the atoms of `ringAtoms` that carry a
// double bond to another of them, paired off along the bonds between them.
// False when another pairing leaves a and b apart (the drawing's Kekule
// structure alone put the double bond there); true for a pair that is not
// such a double bond, or when an atom carries two of them.
bool RingDoubleBondIsFixed(const AtomSet& ringAtoms, int a, int b);

// The Kekule structures of a ring system: every arrangement of its double
// bonds over the same atoms (those of ringAtoms that carry a drawn double bond
// to another of them), paired off along the single and double bonds between
// them.  The drawn structure is one of them.
struct KekuleForms {
    int atoms = 0;                       // the paired atoms
    byte atom[kMaxRingAtoms] = {};
    byte vertexOf[kMaxAtoms + 1] = {};   // 1 + the index of an atom in `atom`; 0 for the others
    int count = 0;
    byte partner[kMaxKekuleForms][kMaxRingAtoms] = {};  // the atom paired with atom[i] in a form

    // The order of the bond a-b in a form: double or single when both atoms
    // are paired atoms, 0 when either is not (the drawing decides).
    int Order(int form, int a, int b) const;
};

// Fills forms; false (no forms) when the double bonds have one arrangement
// only, when an atom carries two ring double bonds, or when there are more
// arrangements than kMaxKekuleForms (the drawn one then stands).
bool RingKekuleForms(const AtomSet& ringAtoms, KekuleForms& forms);

// A monocycle of the skeleton type, not a member of an assembly, with as many
// double bonds as half its atoms (alternating double bonds).
bool IsAlternatingMonocycle(const SkeletonRecord& record, byte skeletonType);

// Numbering 0 of a ring puts its double bonds at 1, 3, 5, ..., where a name
// without ene locants places them.
bool DoubleBondsAtOddLocants(const SkeletonRecord& record);

}  // namespace lexorin
