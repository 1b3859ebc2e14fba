// Ring assemblies: the road that names an assembly node of the name tree (its
// members once per numbering direction, then the assembly), the set-up of the
// direction tables, the assembly names of algorithmically named members
// (biphenyl, [2,2']bipyridinyl, bicyclohexyl-1,1'-diene, bi[bicyclo[2.2.2]octyl])
// and of dictionary members ([2,2']binaphthalenyl), and the primed hydro
// prefixes of partly hydrogenated assemblies.
//
// The direction tables, the position tables and the assembly atom sets are
// shared naming state (state.h); they are valid from the set-up of one
// assembly until the next one is set up.
#pragma once

#include <string>

#include "lexorin/model/fragments.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/state.h"

namespace lexorin {

using AssemblyComponentTable = SkeletonRecord* [3][kMaxAssemblyRings + 1];

// Names the ring assembly of one name-tree node: set-up, every member once per
// direction with the namer of the assembly's type (mode 0), the assembly name,
// and the hydro prefixes when the assembly needs them.  Stops at AbortFlag.
void NameRingAssemblyNode(NameTreeNode& node, SkeletonRecord& assembly);

// Fills both rows of the direction tables (row 2 is row 1 reversed, link atoms
// exchanged), the two link sets, and empties AssemblyHydroAtoms, RingAtomSet
// and AssemblySetC; NumberingNoteEnabled := 1.  For hetero monocycles the
// assembly's house name becomes that of member 1.  Every entry of positions 1
// to 8 is written, so nothing of an earlier assembly stays; an assembly whose
// component count is outside 2..8 ends with error 261, a position that no
// member fills with error 216.
void SetUpRingAssembly(AssemblyComponentTable& components, SkeletonRecord& assembly, AtomSet& linkAtomsPrevious,
                       AtomSet& linkAtomsNext);

// The name of an assembly of algorithmically named members (types 0 to 10):
// chooses the numbering direction, writes numbering 1 and both names (working
// form, led by 0xFC; 0xFB before for types with replacement prefixes) and
// row 1 of AssemblyComponents := the chosen row.  A replacement-prefix
// member name without its two '#' marks ends with error 262.
void NameRingAssembly(SkeletonRecord& assembly, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                      byte& parentAtom, GroupRecord* const* parentGroups);

// The same for an assembly of dictionary members (types 11 to 13): the name of
// member 1 with the assembly prefix, "yl"/"idene", the junction locants and
// the primed lambda locants; also writes the assembly's atom list.
void NameFusedRingAssembly(SkeletonRecord& assembly, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                           byte& parentAtom, GroupRecord* const* parentGroups);

// The numberings each member got in each direction: numbering 1, then the
// further ones its namer left as good (at most kMaxMemberNumberings).
struct AssemblyMemberNumberings {
    int count[3][kMaxAssemblyRings + 1] = {};
    Numbering list[3][kMaxAssemblyRings + 1][kMaxMemberNumberings + 1];
};

// Keeps the numberings a member's namer left in its record, for the member
// at `position` of `direction`.
void KeepMemberNumberings(const SkeletonRecord& member, int direction, int position, AssemblyMemberNumberings& kept);

// After the assembly namer (members named algorithmically): the numberings
// of the assembly that every ring rule leaves as good as numbering 1 (the
// members' further numberings, and the other direction when the direction
// criteria all tied) and that place a prefix or a descriptor elsewhere
// become the record's further numberings, ordered by their descriptors, and
// the record's numbering is left undecided for the prefixes to choose.
// `attachment` is the assembly's free-valence atom and `outer` the atom it
// hangs from (both 0 for a parent).  A principal group's own substituents
// are not among what chooses.
void OfferAssemblyNumberings(SkeletonRecord& assembly, const AssemblyMemberNumberings& kept, byte attachment,
                             byte outer);

// The numberings each dictionary member got in each direction: the coded
// locants of its atoms in its atom-list order, numbering 1 first, then those
// its namer left alike (at most kMaxMemberNumberings).
struct AssemblyMemberCodes {
    int count[3][kMaxAssemblyRings + 1] = {};
    LocantPair list[3][kMaxAssemblyRings + 1][kMaxMemberNumberings + 1][kMaxRingAtoms + 1];
};

// Keeps the numberings of a dictionary member named at `position` of
// `direction`: its numbering 1 and the further ones its namer left in
// MemberNumberings.
void KeepMemberCodes(const SkeletonRecord& member, int direction, int position, AssemblyMemberCodes& kept);

// The same offer for an assembly of dictionary members (types 11 to 13): the
// members' further numberings and, when the direction criteria all tied,
// those of the other direction, where they give every locant the name
// already cites (junctions, free valence, cationic centre, principal groups,
// hydro atoms, heteroatoms and lambda atoms) as numbering 1 gives it.  Each
// is the coded locants of the record's atoms with their primes; the record's
// atoms are then put in the order of the first one's members.
void OfferFusedAssemblyNumberings(SkeletonRecord& assembly, const AssemblyMemberCodes& kept, byte attachment,
                                  byte outer);

// Puts the primed hydro prefixes and indicated hydrogen of a partly
// hydrogenated assembly in front of its names.  Errors 340 and 227.
void AddAssemblyHydroPrefixes(SkeletonRecord& assembly, byte& isParentNode);

// Appends "-" and the unsaturation locants of the members' names (the text
// between the first two delimiters '%' or '!' of each), those of member c
// with c-1 primes, joined by ','.  `linkItems` (indexed by member, may be
// null) adds an already primed locant item to a member's group, in the order
// of its first number: the double bond to the next member.
void AddPrimesToComponentName(RingName& name, int componentCount, byte delimiter,
                              const PString<kMaxRingName>* memberNames, const std::string* linkItems = nullptr);

}  // namespace lexorin
