// The name tree builder: the parent at the root, the suffix groups beside it,
// the substituents (rings, groups, chains) below, and the naming order on
// NameTreeStack.  The inner steps are exposed for tests.
#pragma once

#include "lexorin/model/records.h"
#include "lexorin/model/state.h"

namespace lexorin {

// Chain-eligible carbons and group atoms the chain chooser reads, and the
// atom the substituent being built hangs on.
struct NameTreeSets {
    AtomSet X;    // atoms already placed in the tree
    AtomSet F1;   // atoms of every group, link atoms excluded
    AtomSet F2;   // atoms of the suffix groups
    AtomSet F3;   // atoms from which a substituent's own groups are perceived (0: carbons too)
    AtomSet F4;   // atoms bonded to a group whose text begins with '#' in its first two bytes
    AtomSet F6;   // atoms of cyano-like groups
    AtomSet C;    // chain-eligible carbons
    bool f4Flag = false;
    bool found = false;
    int nodeCount = 0;
    byte currentAtom = 0;
};
NameTreeSets& TreeSets();

// The node's path is its parent's path followed by 'A', 'B', ... : P is cut to
// 24 characters and each node gets P with its last character raised by one.
void SetNodePaths(PString<kMaxTreePath> p, NameTreeNode* list);
// Releases one sibling list (and, for chain nodes, their chains) and its subtrees.
void FreeNameTreeNodes(NameTreeNode*& list);
SkeletonRecord* FindSkeletonOfAtom(int atom, SkeletonRecord* list);
GroupRecord* FindGroupOfAtom(int atom, GroupRecord* list);
// Some atom outside the set has the temporary bond code 5 or 6 to the atom.
bool HasTemporaryBondNeighbour(const AtomSet& set, int atom);
// Reorders the stack so that the run of nodes whose path begins with 'A' is on
// top; letter := the first path character of the bottom node.
void SortNameTreeStack(PointerStack& stack, byte& letter);
// The acyclic chain entered at the atom, oriented from it (owned by the caller);
// nil when the abort flag is set or no chain exists.
PathRecord* ChooseSubstituentChain(int entry, bool middleEntry);
// Reshapes the group entered at `entry` from `previous` (the split of the
// characteristic groups entered from the parent side).
void PerceiveSubstituentGroups(int entry, int previous, GroupRecord*& groups, AtomSet& f1, AtomSet& c);
// Settles the text of group g entered at j from the parent atom a (bond
// order b, parent node kind k).
void GroupTextsOnNode(GroupRecord& g, int j, int a, int b, int k);
// Codes 157-165: the nitrogen atoms first, ordered by their bonded atoms, and
// the class letter of their substitution pattern.
void OrderNitrogenGroupAtoms(GroupRecord& g);
// Bubble sort of keys[1..n], largest first, moving values with their keys.
void SortPairedBytesDescending(byte* keys, byte* values, int n);
// Splits silanol, silanediamine and cyanamide groups that are not suffix
// groups (first atom outside f2) into their stem and heteroatom prefixes.
void NameSiliconGroups(const AtomSet& f2);
// Undoes the temporary bond codes 5 and 6, restoring the saved bonds as 7 and 8.
void RestoreTemporaryBonds();

}  // namespace lexorin
