// Tie candidates that the structure's symmetry makes equal: the three
// methyls of a tert-butyl group, the two of an isopropyl group, the four
// arms of a pentaerythrityl centre.  Naming one of them names them all, so a
// tie reports one candidate per class of equal candidates, and the driver
// names each class once.
#pragma once

#include <cstdint>

#include "lexorin/model/limits.h"
#include "lexorin/model/shortcuts.h"
#include "lexorin/model/state.h"
#include "lexorin/model/tie_record.h"

namespace lexorin {

// The class of each atom of the current model (out[1 .. ModelAtoms()]):
// two atoms share a class when swapping equal branches maps one onto the
// other and leaves every other atom in place.  A branch is what hangs by a
// single bond off the ring atoms or off the middle of an acyclic structure,
// acyclic itself; two branches on one atom are equal when they hold the
// same atoms (element, charge, hydrogen count, stereo descriptors) joined
// alike.  Ring atoms and the middle atom of an acyclic structure are each a
// class of their own.  Atoms of one class in every candidate position make
// two candidates equal: a chain, a group, an atom.
void BranchClasses(int (&out)[kMaxAtoms + 1]);

// Codes of the atoms of a substituent that do not depend on the drawing's
// atom order: the substituent is every atom reached from entry without
// passing outside (the atom it hangs on), and an atom's code sums up what it
// is (element, charge, the stereo units it could carry, its stereo
// descriptors withDescriptors; not the hydrogen count or valence field a
// file states) and, round by round, the codes of its bonded atoms with the
// orders of their bonds, the atom outside counting as one fixed mark.  Two substituents alike atom for atom
// give their corresponding atoms equal codes, wherever they hang and in
// whatever order they were drawn.  Written for the substituent's atoms
// (region) only; true when one of them carries a stereo descriptor (else
// the codes are the same with the descriptors and without).
bool SubstituentAtomCodes(int entry, int outside, bool withDescriptors, AtomSet& region,
                          std::uint64_t (&code)[kMaxAtoms + 1]);
// One value mixed into a code, as the codes above are made.
std::uint64_t MixCode(std::uint64_t code, std::uint64_t value);

// A tie of its kind among count candidates of which sameAs[k] (k = 1 .. count, at most
// kMaxTieSymmetryCandidates) is the first candidate that candidate k is
// equal to by symmetry (k itself when none before it is).  The tie is
// reported with the first candidate of each class (fewer than two classes:
// no tie), and the candidate this call takes (1 .. count) is returned: the
// first candidate when the call takes its first class.
constexpr int kMaxTieSymmetryCandidates = kMaxSeniorCandidates;
int TakeTieCandidateOfClasses(TieKind kind, int count, const int* sameAs);

// TakeTieCandidateBySymmetry (below) with the classes of BranchClasses
// already read (cls).
template <typename LengthOf, typename AtomAt>
int TakeTieCandidateOfClassesRead(const int (&cls)[kMaxAtoms + 1], TieKind kind, int count, LengthOf lengthOf,
                                  AtomAt atomAt, bool eitherDirection = false) {
    if (count < 2) return 1;
    if (count > kMaxTieSymmetryCandidates || !Shortcuts().tieClasses) return TakeTieCandidate(kind, count);
    auto classOf = [&](int a) { return a >= 1 && a <= kMaxAtoms ? cls[a] : -a - 1; };
    int sameAs[kMaxTieSymmetryCandidates + 1] = {};
    bool merged = false;
    for (int k = 1; k <= count; ++k) {
        sameAs[k] = k;
        const int n = lengthOf(k);
        for (int j = 1; j < k && sameAs[k] == k; ++j) {
            if (sameAs[j] != j || lengthOf(j) != n) continue;
            bool alike = true;
            for (int i = 1; i <= n && alike; ++i) alike = classOf(atomAt(k, i)) == classOf(atomAt(j, i));
            if (!alike && eitherDirection) {
                alike = true;
                for (int i = 1; i <= n && alike; ++i) alike = classOf(atomAt(k, i)) == classOf(atomAt(j, n + 1 - i));
            }
            if (alike) sameAs[k] = j;
        }
        if (sameAs[k] != k) merged = true;
    }
    if (merged) ++g_shortcutsTaken.tieClasses;
    return TakeTieCandidateOfClasses(kind, count, sameAs);
}

// A tie among count candidates, candidate k (1 .. count) given by its
// atoms atomAt(k, i), i = 1 .. lengthOf(k), in the order that places them
// (a chain from its first atom, a group's atoms as matched): candidates
// whose atoms are of one class position by position are one candidate.
// With eitherDirection (a chain whose direction is still to be chosen) the
// atoms of one candidate may also match another's from its last atom.
// Past kMaxTieSymmetryCandidates every candidate counts on its own.
template <typename LengthOf, typename AtomAt>
int TakeTieCandidateBySymmetry(TieKind kind, int count, LengthOf lengthOf, AtomAt atomAt, bool eitherDirection = false) {
    if (count < 2) return 1;
    if (count > kMaxTieSymmetryCandidates) return TakeTieCandidate(kind, count);
    int cls[kMaxAtoms + 1];
    BranchClasses(cls);
    return TakeTieCandidateOfClassesRead(cls, kind, count, lengthOf, atomAt, eitherDirection);
}

}  // namespace lexorin
