// Ring assemblies: chains of identical ring systems bonded directly to each
// other become one skeleton record; the member records move to SkeletonList2
// with their place in the chain and the atoms through which they are linked.
#include "lexorin/analysis/assemblies.h"

#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

// An assembly with more atoms than this fails with kErrAssemblyTooLarge, after its block is
// already stored in AssemblySets.
constexpr int kMaxAssemblyAtoms = 44;

// Returns a shared empty set for numbers outside 1..kRingSlots and for systems without a block, so
// callers need no check.
const AtomSet& SystemAtoms(int s) {
    static const AtomSet kEmpty;
    const NamingState& st = St();
    if (s < 1 || s > kRingSlots || !st.RingSystemSets[s]) return kEmpty;
    return st.RingSystemSets[s]->First;
}

// True when some atom of a is bonded to an atom of b that is not itself in a; every pair of model
// atoms is tried.
bool AnyBondBetween(const AtomSet& a, const AtomSet& b) {
    const int n = ModelAtoms();
    for (int i = 1; i <= n; ++i) {
        if (!a.has(i)) continue;
        for (int j = 1; j <= n; ++j)
            if (b.has(j) && !a.has(j) && BondValue(i, j) != 0) return true;
    }
    return false;
}

// Record q may join p's assembly only with the same Name1, atom count and skeleton type; a
// six-membered carbocycle without triple bonds also needs both or neither to have three double
// bonds, and when both, the same largest in-ring bond sum. Differing link atoms are allowed only
// for small heteromonocycles and for dictionary systems whose Name1 lacks the flag-ring-name
// marker at position 1.
bool PairsWith(const SkeletonRecord& p, const SkeletonRecord& q) {
    if (!(p.Name1 == q.Name1)) return false;
    if (p.AtomCount != q.AtomCount || p.SkeletonType != q.SkeletonType) return false;
    if (p.SkeletonType == skeleton_type::kCarboMonocycle && p.AtomCount == 6 && p.BondCounts[3] == 0) {
        if (p.BondCounts[2] == 3) {
            if (q.BondCounts[2] != 3 || q.BondCounts[3] != 0) return false;
            if (MaxInRingBondSum(p) != MaxInRingBondSum(q)) return false;
        } else if (q.BondCounts[2] == 3) {
            return false;
        }
    }
    if (p.PrevLinkAtom != q.PrevLinkAtom) {
        bool hetero = p.SkeletonType == skeleton_type::kSmallHeteroMonocycle;
        bool dict = p.SkeletonType == skeleton_type::kDictionarySystem && !(p.Name1.size() > 0 && p.Name1[1] == marker::kFlagRingName);
        if (!hetero && !dict) return false;
    }
    return true;
}

}  // namespace

// Only the first kMaxRingAtoms atoms of the record count, and the sum is clamped to 255 to fit the
// byte.
byte MaxInRingBondSum(const SkeletonRecord& r) {
    int best = 0;
    const int n = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
    for (int i = 1; i <= n; ++i) {
        int sum = 0;
        for (int j = 1; j <= n; ++j) sum += BondValue(r.AtomList[i], r.AtomList[j]);
        if (sum > best) best = sum;
    }
    return static_cast<byte>(best > 255 ? 255 : best);
}

// members holds ring-system numbers, not atoms. Each member's bonds to the atoms of the other
// members are counted; in a linear chain an end has one and a middle member two, so a third means
// a branch.
byte IsBranchingAssembly(const AtomSet& members) {
    const NamingState& st = St();
    const int n = ModelAtoms();
    for (int i = 1; i <= st.RingSystemCount && i <= kRingSlots; ++i) {
        if (!members.has(i)) continue;
        const AtomSet& own = SystemAtoms(i);
        AtomSet others;
        for (int j = 1; j <= st.RingSystemCount && j <= kRingSlots; ++j)
            if (j != i && members.has(j)) others |= SystemAtoms(j);
        int count = 0;
        for (int a = 1; a <= n; ++a) {
            if (!own.has(a)) continue;
            for (int b = 1; b <= n; ++b)
                if (others.has(b) && BondValue(a, b) != 0) ++count;
        }
        if (count > 2) return 1;
    }
    return 0;
}

void MoveSkeletonsToList2(SkeletonRecord*& list, int system, SkeletonRecord*& list2) {
    // Walking the address of each next pointer unlinks a match at the head or mid-list without
    // skipping the record after it.
    SkeletonRecord** link = &list;
    while (*link) {
        SkeletonRecord* r = *link;
        if (r->SystemNumber == system) {
            *link = r->next;
            r->next = nullptr;
            AppendSkeletonRecord(list2, *r);
            delete r;
        } else {
            link = &r->next;
        }
    }
}

int PerceiveRingAssemblies() {
    NamingState& st = St();
    st.AssemblyCount = 0;
    if (!st.SkeletonList || !st.SkeletonList->next) return 1;
    SkeletonRecord* p = st.SkeletonList;
    while (p) {
        AtomSet members;
        members.add(p->SystemNumber);
        AtomSet atoms = SystemAtoms(p->SystemNumber);
        int count = 1;
        byte candidates[kRingSlots + 1] = {};
        int candidateCount = 0;
        // Only records after p are tried, each must pair with p itself, and at most kRingSlots are
        // kept.
        for (SkeletonRecord* q = p->next; q; q = q->next)
            if (PairsWith(*p, *q) && candidateCount < kRingSlots) candidates[++candidateCount] = q->SystemNumber;
        // Repeated passes let a candidate bonded only to one added later still join: for a chain
        // p-B-C with C listed before B, C is passed over in pass one and joins in pass two.
        // Candidates already inside are skipped, so none is counted twice.
        for (int round = 1; round <= candidateCount; ++round) {
            for (int k = 1; k <= candidateCount; ++k) {
                const AtomSet& c = SystemAtoms(candidates[k]);
                if (c.subset_of(atoms)) continue;
                if (AnyBondBetween(atoms, c)) {
                    ++count;
                    atoms |= c;
                    members.add(candidates[k]);
                }
            }
        }
        // p is bonded to no record it pairs with: it stays in SkeletonList and the next record is
        // tried.
        if (count < 2) {
            p = p->next;
            continue;
        }
        if (count > kMaxAssemblyRings) {
            Fail(kErrAssemblyTooManyRings);
            return 0;
        }
        if (IsBranchingAssembly(members)) {
            Fail(kErrBranchedAssembly);
            return 0;
        }
        if (st.AssemblyCount >= kRingSlots) {
            Fail(kErrAssemblyTooManyRings);
            return 0;
        }
        ++st.AssemblyCount;
        SetBlock64* block = NewZeroBlock64();
        st.AssemblySets[st.AssemblyCount] = block;
        block->First = atoms;
        if (atoms.count() > kMaxAssemblyAtoms) {
            Fail(kErrAssemblyTooLarge);
            return 0;
        }
        block->Second = members;
        // The members' records, p among them, leave SkeletonList, so the walk restarts at its
        // head; each assembly removes at least two records, so the loop ends.
        for (int s = 1; s <= st.RingSystemCount && s <= kRingSlots; ++s)
            if (members.has(s)) MoveSkeletonsToList2(st.SkeletonList, s, st.SkeletonList2);
        p = st.SkeletonList;
    }
    return 1;
}

void BuildAssemblySkeletons() {
    NamingState& st = St();
    const int atomsInModel = ModelAtoms();
    for (int k = 1; k <= st.AssemblyCount && k <= kRingSlots; ++k) {
        const SetBlock64* block = st.AssemblySets[k];
        if (!block) continue;
        const AtomSet& members = block->Second;
        const AtomSet& assemblyAtoms = block->First;
        const int n = members.count();
        SkeletonRecord a;
        a.SystemNumber = static_cast<byte>(k);
        a.AssemblyRole = 1;
        // The assembly record takes type, names and hydrogenation code from the last member record
        // met, unites the marked atoms, sums the bond counts and joins the atom lists, capped at
        // kMaxRingAtoms.
        for (int j = 1; j <= st.RingSystemCount && j <= kRingSlots; ++j) {
            if (!members.has(j)) continue;
            ++a.ComponentCount;
            for (SkeletonRecord* r = st.SkeletonList2; r; r = r->next) {
                if (r->SystemNumber != j) continue;
                a.SkeletonType = r->SkeletonType;
                a.Name1 = r->Name1;
                a.Name2 = r->Name2;
                a.HydrogenationCode = r->HydrogenationCode;
                a.MarkedAtomsA |= r->MarkedAtomsA;
                a.MarkedAtomsB |= r->MarkedAtomsB;
                for (int b = 1; b <= 3; ++b) a.BondCounts[b] = static_cast<byte>(a.BondCounts[b] + r->BondCounts[b]);
                for (int i = 1; i <= r->AtomCount && i <= kMaxRingAtoms; ++i)
                    if (a.AtomCount < kMaxRingAtoms) a.AtomList[++a.AtomCount] = r->AtomList[i];
            }
        }
        AppendSkeletonRecord(st.SkeletonList, a);

        int first = 0, last = 0;
        for (int j = 1; j <= st.RingSystemCount && j <= kRingSlots; ++j) {
            if (!members.has(j)) continue;
            const AtomSet& own = SystemAtoms(j);
            for (SkeletonRecord* r = st.SkeletonList2; r; r = r->next) {
                if (r->SystemNumber != j) continue;
                r->AssemblyRole = 1;
                r->ComponentCount = static_cast<byte>(n);
                // links counts bonds from this member's atoms to the rest of the assembly; both
                // link atoms are left at the last own atom met with such a bond, which for an end
                // is its one linking atom.
                int links = 0;
                for (int x = 1; x <= atomsInModel; ++x) {
                    if (!own.has(x)) continue;
                    for (int y = 1; y <= atomsInModel; ++y) {
                        if (assemblyAtoms.has(y) && !own.has(y) && BondValue(x, y) != 0) {
                            ++links;
                            r->PrevLinkAtom = static_cast<byte>(x);
                            r->NextLinkAtom = static_cast<byte>(x);
                        }
                    }
                }
                // A member with one link is an end: the first end met, the lower system number,
                // takes position 1 and the other position n, and both drop to AssemblyRole 0;
                // middle members keep role 1.
                if (links == 1) {
                    if (first == 0 || first == j) {
                        first = j;
                        r->ComponentCount = 1;
                    } else {
                        last = j;
                        r->ComponentCount = static_cast<byte>(n);
                    }
                    r->AssemblyRole = 0;
                }
            }
        }
        if (n <= 2) continue;
        // Walks inward from each end: from the first end each middle member, in the order reached,
        // gets positions 2, 3 and so on and PrevLinkAtom set to its atom bonded to what was
        // reached; from the last end it gets NextLinkAtom likewise. Example: for the chain
        // 1-2-3-4, system 2 gets position 2 and system 3 position 3.
        for (int side = 0; side < 2; ++side) {
            AtomSet rest = members;
            rest.remove(first);
            rest.remove(last);
            AtomSet reached = SystemAtoms(side == 0 ? first : last);
            int position = 1;
            while (!rest.empty()) {
                bool found = false;
                for (SkeletonRecord* r = st.SkeletonList2; r && !found; r = r->next) {
                    if (!rest.has(r->SystemNumber)) continue;
                    const AtomSet& own = SystemAtoms(r->SystemNumber);
                    for (int x = 1; x <= atomsInModel && !found; ++x) {
                        if (!reached.has(x)) continue;
                        for (int b = 1; b <= atomsInModel && !found; ++b) {
                            if (!own.has(b) || BondValue(x, b) == 0) continue;
                            found = true;
                            if (side == 0) {
                                r->PrevLinkAtom = static_cast<byte>(b);
                                r->ComponentCount = static_cast<byte>(++position);
                            } else {
                                r->NextLinkAtom = static_cast<byte>(b);
                            }
                            reached |= own;
                            rest.remove(r->SystemNumber);
                        }
                    }
                }
                if (!found) break;  // a member not reached from this end: leave the rest as it is
            }
        }
    }
}

}  // namespace lexorin
