// The shared naming state: the molecule model, the results the stages hand on,
// the name texts, the error protocol and the word tables.
//
// All of it lives in one thread_local object, so a call that runs on one thread
// never meets the state of a call on another, and the per-call reset is plain.
// Per-atom arrays are indexed by atom number 1..125 (entry 0 unused); the
// arrays counted from 1 by the naming rules are declared one entry longer.
#pragma once

#include <cstdint>
#include <cstdio>

#include "lexorin/model/limits.h"
#include "lexorin/model/pstring.h"
#include "lexorin/model/records.h"

namespace lexorin {

using Name255 = PString<kMaxName>;
using AtomBytes = byte[kMaxAtoms + 2];  // [1..125], plus room for AtomCount + 1

struct NamingState {
    // Run control and name texts.
    std::int32_t ErrorNumber = 0;
    byte AbortFlag = 0;
    byte StageFlags[11] = {};            // [1..10]
    byte NoteFlags[11] = {};             // [1..10]
    Name255 QuilvaranName;
    Name255 CasName;
    Name255 QuilvaranComponentText;
    Name255 CasComponentText;
    Name255 SavedQuilvaranName;
    Name255 SavedCasName;
    byte NameStyleQuilvaran = 0;
    byte CasNameWanted = 0;
    byte NameComplete = 0;

    // Molecule model.
    byte AtomCount = 0;
    AtomBytes AtomElement = {};
    AtomBytes AtomValence = {};
    AtomBytes AtomCharge = {};
    AtomBytes AtomHCount = {};
    byte* BondMatrix = nullptr;          // 125 x 125, row-major, see Bond()
    byte CationCentre = 0;
    AtomBytes AtomLocantIndex = {};

    // Stereo descriptors.
    AtomBytes AtomCipCode = {};
    AtomBytes AtomDoubleBondCode = {};
    byte LocantOrder[kMaxAtoms + 1] = {};  // [1..125]
    byte LocantOrderCount = 0;
    byte* StereoAtomBlock1 = nullptr;      // 125 bytes each
    byte* StereoAtomBlock2 = nullptr;

    // Components.
    byte TwoComponents = 0;
    byte ComponentMode = 0;
    byte ComponentFlagA = 0;
    byte ComponentFlagB = 0;
    byte ComponentChargeSign1 = 0;
    byte ComponentChargeSign2 = 0;
    std::int32_t ComponentCountA = 0;
    std::int32_t ComponentCountB = 0;
    std::int32_t RosdalCNumber = 0;
    AtomBytes FullAtomElement = {};
    AtomBytes FullAtomValence = {};
    byte FullNeighbours[kMaxAtoms + 1][kMaxNeighbours + 1] = {};
    byte SaltNameFlag = 0;

    // Rings and dictionary.
    AtomSet RingAtomSet;
    byte RingCount = 0;
    SetBlock64* RingSets[kRingSlots + 1] = {};
    byte RingSystemCount = 0;
    SetBlock64* RingSystemSets[kRingSlots + 1] = {};
    RingSystemRec* RingSystemList = nullptr;
    RingSystemRec* RingSystemListHead = nullptr;
    byte AssemblyCount = 0;
    SetBlock64* AssemblySets[kRingSlots + 1] = {};
    std::FILE* DictFile = nullptr;
    std::int32_t DictSectionEnd = 0;
    byte DictKey[kDictKeyLength + 1] = {};  // [1..18]
    AtomBytes RetrySavedElements = {};
    byte RetryNoPending = 0;

    // Skeletons and ring naming.
    SkeletonRecord* SkeletonList = nullptr;
    SkeletonRecord* SkeletonCursor = nullptr;
    SkeletonRecord* SkeletonList2 = nullptr;
    SkeletonRecord* MasterRing = nullptr;
    byte IsParentNode = 0;
    byte ZeroNodeByte = 0;
    byte NonAlgoResultCode = 0;
    byte NumberingNoteEnabled = 0;
    byte NumberingTieFlag = 0;
    byte RingSubstAtomCount = 0;
    byte RingSubstAtoms[kMaxSubstituents + 1] = {};
    PString<3> PrimeMark;
    SkeletonRecord* AssemblyComponents[3][kMaxAssemblyRings + 1] = {};
    byte AssemblyPrevLinkAtom[3][kMaxAssemblyRings + 1] = {};
    byte AssemblyNextLinkAtom[3][kMaxAssemblyRings + 1] = {};
    byte AssemblyComponentNo[3][kMaxAssemblyRings + 1] = {};
    byte AssemblyComponentEnes[3][kMaxAssemblyRings + 1] = {};
    byte AssemblyAtomTable[3][kMaxRingAtoms + 1] = {};
    LocantPair AssemblyLocantTable[3][kMaxRingAtoms + 1] = {};
    AtomSet LinkAtomsPrevious;
    AtomSet LinkAtomsNext;
    AtomSet AssemblyHydroAtoms;
    AtomSet AssemblySetC;
    AtomSet ComponentHydroAtoms;
    AtomSet ComponentSetB;
    AtomSet ComponentSetC;
    byte TreeFlagE = 0;
    // The house and CAS names each assembly member got in each numbering
    // direction ([direction 1..2][member 1..8]); the assembly namers read the
    // unsaturation and lambda texts of the chosen direction from here.
    PString<kMaxRingName> AssemblyMemberName1[3][kMaxAssemblyRings + 1];
    PString<kMaxRingName> AssemblyMemberName2[3][kMaxAssemblyRings + 1];
    byte AssemblyDirection = 1;  // the numbering direction the assembly namer chose

    // Groups, parent and name tree.
    GroupRecord* GroupList = nullptr;
    byte GroupsFoundFlag = 0;
    byte HeteroGroupFlag = 0;
    byte GroupFlag1 = 0, GroupFlag2 = 0, GroupFlag3 = 0, GroupFlag4 = 0;
    byte ParentKind = 0;
    PString<kMaxChainAtoms> ParentPath;
    GroupRecord* ParentGroups[kMaxSubstituents + 1] = {};
    PathRecord* MasterChain = nullptr;
    byte LocantStyleFlagA = 0;
    byte LocantStyleFlagB = 0;
    byte ParentClassCode = 0;
    byte TerminalCarbonDetached = 0;
    byte FunctionalParentZ = 0;
    byte PrincipalFlagA = 0, PrincipalFlagB = 0, PrincipalFlagC = 0;
    NameTreeNode* NameTreeRoot = nullptr;
    PointerStack NameTreeStack;
    byte NameTreeNodeCount = 0;
    NameTreeNode* CurrentNode = nullptr;
    byte TreeFlagA = 0, TreeFlagB = 0, TreeFlagC = 0, TreeFlagD = 0;

    // Word tables (filled at every call, read-only afterwards).
    byte HeteroOrder[20] = {};                  // [1..19]
    PString<7> ReplacementPrefixes[20];         // [1..19]
    PString<7> AssemblyPrefixes[9];             // [1..8]
    PString<15> MultiplyingPrefixes[45];        // [1..44]
    PString<4> AlkaneStems[5];                  // [1..4]
};

// The state of the naming call running on this thread.
NamingState& St();

// Bond matrix cell of atoms i and j (1..125).  Both indices must be in range
// and the matrix present; other calls read a zero scratch cell.
byte& Bond(int i, int j);

// The atom count of the model, never more than the per-atom arrays hold.
inline int ModelAtoms() {
    int n = St().AtomCount;
    return n <= kMaxAtoms ? n : kMaxAtoms;
}
// Atom a is an atom of the current model.
inline bool InModel(int a) { return a >= 1 && a <= ModelAtoms(); }
// The bond matrix cell of two model atoms; 0 for any other pair.
inline int BondValue(int i, int j) { return (InModel(i) && InModel(j)) ? Bond(i, j) : 0; }

// Sets the error number and the abort flag.
inline void Fail(std::int32_t number) {
    St().ErrorNumber = number;
    St().AbortFlag = 1;
}

// Allocates a cleared bond matrix (releasing any old one).
void AllocateBondMatrix();

void FillWordTables();
void ResetNamingState();
void FindComponentChargeSign(byte& sign);
void FreeNamingData();

}  // namespace lexorin
