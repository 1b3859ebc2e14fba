// The road of one ring assembly through the ring naming pass: the set-up of
// the direction tables, the naming of every member once per direction with
// the namer of the assembly's type (assembly-member mode), the position
// tables of both directions, the assembly name and its hydro prefixes.
#include "lexorin/model/errors.h"
#include "lexorin/model/state.h"
#include "lexorin/model/common.h"
#include "lexorin/rings/assemblies/assemblies.h"
#include "lexorin/rings/ring_namers.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

bool UsesDictionary(byte type) { return type >= skeleton_type::kFirstDictionaryNamed && type <= skeleton_type::kLastDictionaryNamed; }

// The members whose namers report hydro atoms: hetero monocycles named by
// Hantzsch-Widman rules and dictionary ring systems.
bool CollectsHydroAtoms(byte type) { return type == skeleton_type::kSmallHeteroMonocycle || UsesDictionary(type); }


// Names member M of the assembly R by R's type.
void NameMember(NameTreeNode& node, const SkeletonRecord& assembly, SkeletonRecord& member) {
    NamingState& s = St();
    byte& z = s.ZeroNodeByte;
    s.ComponentHydroAtoms.clear();
    s.ComponentSetB.clear();
    s.ComponentSetC.clear();
    switch (assembly.SkeletonType) {
    case skeleton_type::kCarboMonocycle:
        NameCarbocyclicMonocycle(member, s.IsParentNode, node.BondOrder, node.OwnAtom, node.ParentAtom,
                                 s.ParentGroups, 0, z, 0);
        break;
    case skeleton_type::kCarboVonBaeyerBicycle: case skeleton_type::kHeteroVonBaeyerBicycle: case skeleton_type::kCarboTricycle: case skeleton_type::kHeteroTricycle:
        NameVonBaeyerRingSystem(member, s.IsParentNode, node.BondOrder, node.OwnAtom, node.ParentAtom,
                                s.ParentGroups, 0, z, 0);
        break;
    case skeleton_type::kCarboSpiro: case skeleton_type::kHeteroSpiro: case skeleton_type::kCarboDispiro: case skeleton_type::kHeteroDispiro:
        NameSpiroSystem(member, s.IsParentNode, node.BondOrder, node.OwnAtom, node.ParentAtom, s.ParentGroups, 0);
        break;
    case skeleton_type::kSmallHeteroMonocycle: case skeleton_type::kLargeHeteroMonocycle:
        // Every naming starts from the same texts.
        member.Name1 = assembly.Name1;
        member.Name2 = assembly.Name2;
        NameHeteroMonocycle(member, s.IsParentNode, node.BondOrder, node.OwnAtom, node.ParentAtom, s.ParentGroups,
                            0, z, 0, s.LinkAtomsPrevious, s.LinkAtomsNext, assembly.BondCounts[2],
                            s.ComponentHydroAtoms, s.ComponentSetB, s.ComponentSetC);
        break;
    case skeleton_type::kDictionarySystem: case skeleton_type::kCarboOrthoFused: case skeleton_type::kHeteroOrthoFused:
        NameNonAlgorithmicRingSystem(member, s.IsParentNode, node.BondOrder, node.OwnAtom, node.ParentAtom,
                                     s.NonAlgoResultCode, s.AssemblyComponents, s.ParentGroups,
                                     s.ComponentHydroAtoms, s.ComponentSetB, s.ComponentSetC,
                                     assembly.BondCounts[2], s.LinkAtomsPrevious, s.LinkAtomsNext, z, 0);
        break;
    default:
        StageMissing();
        break;
    }
}

}  // namespace

void SetUpRingAssembly(AssemblyComponentTable& components, SkeletonRecord& assembly, AtomSet& linkAtomsPrevious,
                       AtomSet& linkAtomsNext) {
    NamingState& s = St();
    linkAtomsPrevious.clear();
    linkAtomsNext.clear();
    // Every entry of both directions is written, so that no position keeps
    // what an earlier assembly of the call left (its records may be gone).
    for (int d = 1; d <= 2; ++d)
        for (int k = 1; k <= kMaxAssemblyRings; ++k) {
            components[d][k] = nullptr;
            s.AssemblyPrevLinkAtom[d][k] = 0;
            s.AssemblyNextLinkAtom[d][k] = 0;
            s.AssemblyComponentNo[d][k] = 0;
            s.AssemblyComponentEnes[d][k] = 0;
            s.AssemblyMemberName1[d][k].clear();
            s.AssemblyMemberName2[d][k].clear();
        }
    s.AssemblyHydroAtoms.clear();
    s.RingAtomSet.clear();
    s.AssemblySetC.clear();
    s.NumberingNoteEnabled = 1;
    s.AssemblyDirectionsAlike = 0;

    const int n = assembly.ComponentCount;
    if (n < 2 || n > kMaxAssemblyRings) {
        Fail(kErrAssemblyTooManyRings);
        return;
    }
    const int k0 = assembly.SystemNumber;
    if (k0 < 1 || k0 > kRingSlots || !s.AssemblySets[k0]) {
        Fail(kErrRingAnalysis);
        return;
    }
    const AtomSet& members = s.AssemblySets[k0]->Second;
    for (int k = 1; k <= n; ++k) {
        for (SkeletonRecord* r = s.SkeletonList2; r; r = r->next) {
            if (!members.has(r->SystemNumber) || r->ComponentCount != k) continue;
            linkAtomsPrevious.add(r->PrevLinkAtom);
            linkAtomsNext.add(r->NextLinkAtom);
            s.AssemblyPrevLinkAtom[1][k] = r->PrevLinkAtom;
            s.AssemblyNextLinkAtom[1][k] = r->NextLinkAtom;
            s.AssemblyComponentNo[1][k] = r->ComponentCount;
            s.AssemblyComponentEnes[1][k] = r->BondCounts[2];
            components[1][k] = r;
            break;
        }
    }
    for (int k = 1; k <= n; ++k) {
        const int m = n + 1 - k;
        components[2][k] = components[1][m];
        s.AssemblyComponentNo[2][k] = static_cast<byte>(k);
        s.AssemblyPrevLinkAtom[2][k] = s.AssemblyNextLinkAtom[1][m];
        s.AssemblyNextLinkAtom[2][k] = s.AssemblyPrevLinkAtom[1][m];
        s.AssemblyComponentEnes[2][k] = s.AssemblyComponentEnes[1][m];
    }
    for (int d = 1; d <= 2; ++d) {
        s.AssemblyPrevLinkAtom[d][1] = 0;
        s.AssemblyNextLinkAtom[d][n] = 0;
    }
    if ((assembly.SkeletonType == skeleton_type::kSmallHeteroMonocycle || assembly.SkeletonType == skeleton_type::kLargeHeteroMonocycle) && components[1][1])
        assembly.Name1 = components[1][1]->Name1;
}

void NameRingAssemblyNode(NameTreeNode& node, SkeletonRecord& r) {
    NamingState& s = St();
    SetUpRingAssembly(s.AssemblyComponents, r, s.LinkAtomsPrevious, s.LinkAtomsNext);
    if (Aborted()) return;
    const int n = r.ComponentCount;
    AssemblyMemberNumberings kept;
    AssemblyMemberCodes keptCodes;
    const bool dictionary = UsesDictionary(r.SkeletonType);
    // Members named by rule leave their equal numberings to the assembly,
    // whose prefixes then choose: their namers' note that the alphabetic
    // order was left out does not hold for them.
    const byte noteBefore = s.StageFlags[kStageRingNumberingUndecided];
    for (int d = 1; d <= 2; ++d) {
        s.TreeFlagE = 0;
        for (int k = 1; k <= n; ++k) {
            SkeletonRecord* m = s.AssemblyComponents[d][k];
            if (!m) {
                // The assembly perception supplied no member for this place.
                Fail(kErrRingAnalysis);
                return;
            }
            m->PrevLinkAtom = s.AssemblyPrevLinkAtom[d][k];
            m->NextLinkAtom = s.AssemblyNextLinkAtom[d][k];
            m->ComponentCount = s.AssemblyComponentNo[d][k];
            m->BondCounts[2] = s.AssemblyComponentEnes[d][k];
            // Whether this naming left the member's numbering open.
            m->UndecidedNumberingFlag = 0;
            s.MemberNumberingCount = 0;
            NameMember(node, r, *m);
            if (Aborted()) return;
            if (dictionary) KeepMemberCodes(*m, d, k, keptCodes);
            else KeepMemberNumberings(*m, d, k, kept);
            s.AssemblyMemberName1[d][k] = m->Name1;
            s.AssemblyMemberName2[d][k] = m->Name2;
            const int atoms = m->AtomCount <= kMaxRingAtoms ? m->AtomCount : kMaxRingAtoms;
            for (int i = 1; i <= atoms; ++i) {
                if (s.TreeFlagE >= kMaxRingAtoms) {
                    Fail(kErrAssemblyTooLarge);
                    return;
                }
                ++s.TreeFlagE;
                s.AssemblyAtomTable[d][s.TreeFlagE] = m->AtomList[i];
                s.AssemblyLocantTable[d][s.TreeFlagE] = m->Numberings[1][i];
                // A dictionary member's locants carry the primes of its place.
                if (dictionary) s.AssemblyLocantTable[d][s.TreeFlagE].primes = static_cast<byte>(k - 1);
            }
            if (d == 2 && CollectsHydroAtoms(r.SkeletonType)) {
                s.AssemblyHydroAtoms |= s.ComponentHydroAtoms;
                s.RingAtomSet |= s.ComponentSetB;
                s.AssemblySetC |= s.ComponentSetC;
            }
        }
    }
    if (!UsesDictionary(r.SkeletonType)) s.StageFlags[kStageRingNumberingUndecided] = noteBefore;
    if (UsesDictionary(r.SkeletonType))
        NameFusedRingAssembly(r, s.IsParentNode, node.BondOrder, node.OwnAtom, node.ParentAtom, s.ParentGroups);
    else
        NameRingAssembly(r, s.IsParentNode, node.BondOrder, node.OwnAtom, node.ParentAtom, s.ParentGroups);
    if (Aborted()) return;
    if (r.HydrogenationCode == 1 && !s.AssemblyHydroAtoms.empty()) AddAssemblyHydroPrefixes(r, s.IsParentNode);
    if (Aborted()) return;
    const byte attachment = s.IsParentNode ? 0 : node.OwnAtom, outer = s.IsParentNode ? 0 : node.ParentAtom;
    if (dictionary) OfferFusedAssemblyNumberings(r, keptCodes, attachment, outer);
    else OfferAssemblyNumberings(r, kept, attachment, outer);
}

}  // namespace lexorin
