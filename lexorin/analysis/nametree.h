// The name tree builder: the parent at the root, the suffix groups beside it,
// the substituents (rings, groups, chains) below, and the naming order on
// NameTreeStack.  The inner steps are exposed for tests.
#pragma once

#include "lexorin/model/records.h"
#include "lexorin/model/state.h"

namespace lexorin {

// The atom sets of one tree build: what is placed, what belongs to groups,
// the chain-eligible carbons the chain chooser reads, and the atom the
// substituent being built hangs on.  BuildNameTree starts each build with
// empty sets; the inner steps below read and write them.
struct NameTreeSets {
    AtomSet Placed;               // atoms already placed in the tree
    AtomSet GroupAtoms;           // atoms of every group, link atoms excluded
    AtomSet SuffixGroupAtoms;     // atoms of the suffix groups (ring or chain root only)
    AtomSet OwnGroupEntries;      // atoms from which a substituent's own groups are perceived
                                  // (member 0: from carbon atoms too)
    AtomSet HashGroupNeighbours;  // atoms bonded to a group whose text has '#' in its first two bytes
    AtomSet CyanoLikeAtoms;       // atoms of cyano-like groups
    AtomSet ChainCarbons;         // chain-eligible carbons
    bool expandingHashGroup = false;  // the group node being expanded has such a '#' text
    bool found = false;               // BuildTreeFromAtom met an atom not yet placed
    int nodeCount = 0;
    byte currentAtom = 0;             // the atom the substituent being built hangs on
};
NameTreeSets& TreeSets();

// The node's path is its parent's path followed by 'A', 'B', ... : P is cut to
// 24 characters and each node gets P with its last character raised by one.
void SetNodePaths(PString<kMaxTreePath> p, NameTreeNode* list);
// Releases one sibling list (and, for chain nodes, their chains) and its subtrees.
void FreeNameTreeNodes(NameTreeNode*& list);
SkeletonRecord* FindSkeletonOfAtom(int atom, SkeletonRecord* list);
GroupRecord* FindGroupOfAtom(int atom, GroupRecord* list);
// Some atom outside the set is bonded to the atom by a rerouted bond cell.
bool HasTemporaryBondNeighbour(const AtomSet& set, int atom);
// Reorders the stack so that the run of nodes whose path begins with 'A' is on
// top; letter := the first path character of the bottom node.
void SortNameTreeStack(PointerStack& stack, byte& letter);
// The acyclic chain entered at the atom, oriented from it (owned by the caller);
// nil when the abort flag is set or no chain exists.
PathRecord* ChooseSubstituentChain(int entry, bool middleEntry);
// Reshapes the group entered at `entry` from `previous` (the split of the
// characteristic groups entered from the parent side); carbons leave
// groupAtoms for chainCarbons.
void PerceiveSubstituentGroups(int entry, int previous, GroupRecord*& groups, AtomSet& groupAtoms,
                               AtomSet& chainCarbons);
// Settles the text of the group entered at entryAtom from parentAtom (by a
// bond of order bondOrder, from a parent node of kind parentKind).
void GroupTextsOnNode(GroupRecord& group, int entryAtom, int parentAtom, int bondOrder, int parentKind);
// Isoureas, ureas and guanidine: the nitrogen atoms first, ordered by their bonded atoms, and
// the class letter of their substitution pattern.
void OrderNitrogenGroupAtoms(GroupRecord& g);
// A carbonohydrazide numbered from its other end: from the entry atom when
// one is given (a prefix is entered at N1), else from the end that gives
// its substituents the lowest locants.  True when it was turned.
bool TurnCarbonohydrazide(GroupRecord& g, int entry);
// Bubble sort of keys[1..n], largest first, moving values with their keys.
void SortPairedBytesDescending(byte* keys, byte* values, int n);
// Splits silanol, silanediamine and cyanamide groups that are not suffix
// groups (first atom outside f2) into their stem and heteroatom prefixes.
void NameSiliconGroups(const AtomSet& f2);
// Clears the rerouted bond cells; for each one the next saved bond (in the
// order saved) is written back as a restored bond.
void RestoreTemporaryBonds();

}  // namespace lexorin
