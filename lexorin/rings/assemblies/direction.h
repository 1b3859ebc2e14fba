// The numbering direction of a ring assembly: each direction gives the whole
// assembly one candidate numbering (the members in that direction's order,
// member c with c-1 primes); a fixed series of criteria picks one, and
// direction 1 stands when every criterion ties.
#pragma once

#include <array>
#include <vector>

#include "lexorin/model/state.h"

namespace lexorin {

// The working data of one assembly namer call.
struct AssemblyWork {
    SkeletonRecord* record = nullptr;
    int n = 0;                 // members
    int m = 0;                 // atoms per member
    byte type = 0;             // SkeletonType of the assembly
    bool dictionary = false;   // members named from the ring dictionary
    AtomSet atoms;             // every atom of the assembly
    AtomSet groupRing;         // ring atoms bearing principal groups
    AtomSet groupAtoms;        // the atoms of those groups
    int groupCount = 0;
    byte attachment = 0;       // free-valence atom of a substituent assembly
    byte outer = 0;            // the atom outside the assembly it is bonded to
    byte direction = 1;
    bool alike = false;        // every criterion left the two directions alike
};

// Criterion modes of the entry lists.
enum AssemblyLocantMode : int {
    kAssemblyAtoms = 0,        // positions of the atoms of a set
    kAssemblyMultiple = 1,     // ene and yne locants merged
    kAssemblyDoubles = 2,      // ene locants of the members' names
    kAssemblyTriples = 3,      // yne locants
    kAssemblySubstituents = 4, // bonds from assembly atoms to outside atoms
};

// Fills the sets of the namer; RingSubstAtoms/RingSubstAtomCount as the
// principal groups give them (the count is left 0 until criterion 4).
void PrepareAssemblyWork(AssemblyWork& w, SkeletonRecord& record, byte parentFlag, byte attachment, byte outer,
                         GroupRecord* const* groups);

// Runs the series of criteria; w.direction holds the result, and w.alike
// says that none of them told the directions apart (direction 1 stands).
void ChooseAssemblyDirection(AssemblyWork& w);

// The opening of both assembly namers: the sets of the namer, the member
// count checked (error 223 beyond the tables), the direction chosen and
// published in AssemblyDirection.  False when the call ends.
bool StartAssemblyNaming(AssemblyWork& w, SkeletonRecord& record, byte parentFlag, byte attachment, byte outer,
                         GroupRecord* const* groups);

// One criterion; true when the two directions tie (w.direction untouched).
// More than 44 entries in a direction ends the call with error 223.
bool CompareAssemblyNumberings(AssemblyWork& w, int mode, const AtomSet& set);
bool CompareJunctionPositions(AssemblyWork& w);

// The locant numbers of the first delimited group ('%' ene, '!' yne) of a
// member name, at most 20; '(' ... ')' and ',' separate.
void ParseLocantString(const PString<kMaxRingName>& name, byte delimiter, std::vector<int>& numbers);

// Writes a direction into the record: atom list and numbering 1 from the
// position tables, for positions 1 to the atom count.
void TakeAssemblyDirection(SkeletonRecord& record, int direction);

// Position (1-based) of atom in the locant table of a direction; 0 if absent.
int AssemblyPosition(int direction, int atom, int atomCount);

// Whether member c and member c+1 of a direction are joined by a double bond
// that the name cites as an ene: an assembly of three or more members has no
// ylidene form for it.  Two members keep "ylidene".
bool CitedLinkDouble(const AssemblyWork& w, int direction, int c);

// The number of such double bonds (the same in both directions).
int CitedLinkDoubles(const AssemblyWork& w);

// The locant of an atom within its member in a direction (1 to m); 0 if the
// atom is not in the locant table.
int MemberLocant(const AssemblyWork& w, int direction, int atom);

}  // namespace lexorin
