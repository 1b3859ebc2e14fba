// The shared naming state: the molecule model, the results the stages hand on,
// the name texts, the error protocol and the word tables.
//
// All of it lives in one thread_local object, so a call that runs on one thread
// never meets the state of a call on another, and the per-call reset is plain.
// Per-atom arrays are indexed by atom number 1..125 (entry 0 unused); the
// arrays counted from 1 by the naming rules are declared one entry longer.
#pragma once

#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "lexorin/model/errors.h"
#include "lexorin/model/limits.h"
#include "lexorin/model/pstring.h"
#include "lexorin/model/records.h"

namespace lexorin {

using Name255 = PString<kMaxName>;
using AtomBytes = byte[kMaxAtoms + 2];  // [1..125], plus room for AtomCount + 1

// Indices of NamingState::StageFlags.  The stages raise these during one
// component; at its end the driver turns them into notes: every raised flag
// i sets NoteFlags[i], after a von Baeyer suggestion has moved to slot 7 and
// a replacement name to slot 8 (the notes "Von Baeyer name suggested ..."
// and "Replacement nomenclature used ...").  Slots 4 and 6 are raised by
// no stage; slot 1 survives the per-component reset.
constexpr int kStageFirst = 1;
constexpr int kStageLast = 10;
// A structure in space left a stereo unit without its descriptor: the
// positions of a stereocentre or of a stereogenic double bond do not settle
// its configuration; or a drawn stereocentre got no descriptor from the
// stereo library (note 1).  Raised by the stereo round trip, for the
// whole call: cleared at its start, not by the per-component reset.
constexpr int kStageStereoLeftOpen = 1;
// Parent-chain selection compared only the first 35 of more equal chain
// candidates (note 2).  Written by parent-chain selection, cleared by the
// principal-group stage on the paths that need no chain.
constexpr int kStageChainCandidatesCut = 2;
// The alphabetic order of prefixes was not consulted while the parent chain
// was chosen (note 3).  Written by parent-chain selection, cleared by the
// principal-group stage and by the final text where the rule did not apply.
constexpr int kStageAlphabeticOrderIgnored = 3;
// The ring numbering stayed undecided between equivalent numberings (note 5),
// raised by the ring namers when NumberingNoteEnabled is set.
constexpr int kStageRingNumberingUndecided = 5;
// Ring typing found an ortho-fused heterocycle whose carbon skeleton may have
// a dictionary name; the ring-system pass tries that name and clears the
// flag.  At the end of a component the slot carries note 7.
constexpr int kStageOrthoFusedCandidate = 7;
// Ring typing suggests a von Baeyer name for a system that looks ortho-fused;
// the ring-system pass clears it when the dictionary names the system after
// all.  Left raised, it becomes note 7; the slot then carries note 8.
constexpr int kStageVonBaeyerSuggested = 8;
// The ring dictionary named a system by replacement nomenclature; becomes
// note 8 at the end of the component.
constexpr int kStageReplacementName = 9;
// A ring namer stopped collecting numbering candidates at its cap; no note.
constexpr int kStageRingCandidatesCapped = 10;

// Which kind of tie a stage met.
enum class TieKind : byte {
    kNone = 0,
    kParentChains,            // equal parent chain candidates
    kFunctionalParentGroups,  // equal groups, of which one is the functional parent
    kSubstituentChains,       // equal chains of an ester's alcohol part, an N-substituent, a prefix
    kAcylEnds,                // the equal acyl groups of a diacyl hydrazine or an N-acyl amide
    kComponents,              // two components of one size
};

// The code of one tie candidate of a substituent that does not depend on
// the atom order: with the stereo descriptors (full) and without (plain).
struct TieCandidateCode {
    std::uint64_t full = 0, plain = 0;
};

// The ties of a call that no naming rule decides, in the order the stages
// meet them: the call is told which candidate to take at each (forced, 1 or
// 0 the first found) and reports how many candidates each had (count) and
// which kind of tie it was (kind).  Set by the driver at the start of every
// call, so no call sees another's; past kMaxTies a tie takes its first
// candidate.
struct TieChoice {
    int seen = 0;
    int forced[kMaxTies] = {};
    int count[kMaxTies] = {};
    TieKind kind[kMaxTies] = {};
    // The ties of substituents met so far that an equal substituent met
    // later follows: per tie its kind, the substituent's code (of) and the
    // codes of the candidate it took, with the descriptors and without;
    // past kMaxTies none is kept.
    int kept = 0;
    TieKind keptKind[kMaxTies] = {};
    std::uint64_t of[kMaxTies] = {};
    TieCandidateCode taken[kMaxTies] = {};
};

// A cited locant as the last criteria compare it: its number, then its
// letter, then its primes; a locant of letters only (N, O, an italic
// designator) follows every number, by its byte.
using TieLocant = std::uint32_t;

// What the stages cite of the name of one run, for the choice among the
// candidates of a tie: the free valences of the alcohol parts of esters,
// every locant of the prefixes and suffixes, the
// locants of the prefix cited first in alphanumerical order at each level
// (kTieLevelEnd after each level) with the level's depth, and each stereo descriptor with the
// depth of its node in the name tree and its locant.  The house style only.
struct TieDescriptor {
    byte depth = 0;
    TieLocant locant = 0;
    // The locant at which the outermost prefix that holds the descriptor
    // sits on the parent of the name (0 for none), and the descriptor's node
    // in the name tree.
    TieLocant attachment = 0;
    PString<kMaxTreePath> path;
    byte code = 0;  // the descriptor's placeholder marker (Z, E, R or S)
};
constexpr TieLocant kTieLevelEnd = 0xFFFFFFFFu;
struct TieRecord {
    int freeValenceCount = 0;
    TieLocant freeValences[kMaxTieLocants] = {};
    int locantCount = 0;
    TieLocant locants[kMaxTieLocants] = {};
    int firstCount = 0;
    TieLocant firstCited[kMaxTieLocants] = {};
    // The depth in the name tree of the node whose prefixes each entry of
    // firstCited belongs to (the parent's own 1), and the depth the next
    // level is cited at (0: the parts of the whole name).
    byte firstDepths[kMaxTieLocants] = {};
    byte nextLevelDepth = 0;
    int descriptorCount = 0;
    TieDescriptor descriptors[kMaxTieDescriptors] = {};
};

// What a reader learnt of the input that the stereo round trip and the
// driver read after it: how the stereo request stands for the drawn atoms,
// the double bonds it leaves open, whether the drawing is a model in space.
// The molfile reader writes them all at once when its request is written;
// the ROSDAL reader writes only its open double bonds.  Emptied with the
// atom model at the start of every call and before every read.
struct ReaderFacts {
    // A molfile of more drawn atoms than the model holds, read without the
    // hydrogen atoms that the stereo request did not need: the number of its
    // drawn atoms, and which of them were left out (0: every drawn atom
    // reached the stereo request).  Read when the locants are written, which
    // gives each left-out atom a blank entry.
    std::int32_t DrawnAtomCount = 0;
    std::bitset<kMaxDrawnAtoms + 1> DrawnAtomLeftOut;
    // A stereo request that left out plain hydrogen atoms of the molfile it
    // was read from: the atoms of that molfile (0: the request holds every
    // one of them, in order), and per request atom the molfile atom it
    // stands for.  Read by the stereo round trip, which gives the answer's
    // atoms their molfile numbers and keeps a locant entry for every atom of
    // the molfile.
    byte RequestSourceCount = 0;
    byte RequestSourceAtom[kMaxAtoms + 1] = {};  // [1..125]
    // The double bonds whose configuration the input leaves open (a molfile
    // bond marked "either", a ROSDAL double bond with a wavy mark), by the
    // atom numbers of the stereo request: entry i holds the partners of
    // request atom i, both ways.  Read by the round trip, which gives such a
    // bond no Z/E code.
    AtomSet EitherDoubleBonds[kMaxAtoms + 1];
    // The molfile's atoms stand at different heights (z): the stereo
    // library reads its configurations from the positions in space, and the
    // round trip notes a unit they leave open.
    byte RequestInSpace = 0;
    // The hydrogen atoms that the molfile reader added at the end of the
    // stereo request (those of cationic N and P atoms); the answer's last
    // lines and columns, which belong to no input atom.
    std::int32_t RequestAddedHydrogens = 0;
};

struct NamingState {
    // Run control and name texts.
    std::int32_t ErrorNumber = 0;
    // The tie candidate this call takes and the data the stages cite for
    // the choice among candidates; reset by the driver at each call, kept
    // over the components.
    TieChoice Tie;
    TieRecord TieCited;
    byte AbortFlag = 0;
    byte StageFlags[kStageLast + 1] = {};  // [kStageFirst..kStageLast], indexed by the kStage... constants above
    byte NoteFlags[kStageLast + 1] = {};   // [1..10] the notes to report, collected over the components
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
    byte* BondMatrix = nullptr;          // 125 x 125, row-major, reached through BondRow()
    byte CationCentre = 0;
    AtomBytes AtomLocantIndex = {};

    // Stereo descriptors.
    AtomBytes AtomCipCode = {};
    AtomBytes AtomDoubleBondCode = {};
    byte LocantOrder[kMaxAtoms + 1] = {};  // [1..125]
    byte LocantOrderCount = 0;
    // What the reader learnt of the input for the round trip and the driver.
    ReaderFacts Reader;
    // The stereo descriptors of the whole input as the stereo answer gave
    // them, indexed by atom number 1..125 (kMaxAtoms + 1 bytes each): block
    // 1 the CIP codes, block 2 the double-bond codes.  Allocated and filled by the stereo round trip,
    // released by the driver; when the second component is prepared they
    // are copied back into AtomCipCode and AtomDoubleBondCode.
    byte* StereoAtomBlock1 = nullptr;
    byte* StereoAtomBlock2 = nullptr;
    // Per model atom, what the stereo answer says it could carry, drawn or
    // not: stereo::kUnitCentre (a stereocentre) and stereo::kUnitDoubleBond (an
    // end of a stereogenic double bond).  A lone descriptor of a node keeps
    // its locant when the node holds more than one unit of its kind.
    // Written by the stereo round trip (and renumbered with the atoms);
    // StereoUnitBlock keeps the whole structure's for the second component.
    AtomBytes AtomStereoUnits = {};
    AtomBytes StereoUnitBlock = {};

    // Components.
    byte TwoComponents = 0;
    // 1 while a second component is still to be named: set by component
    // separation, cleared when the second component is prepared; read by the
    // driver and by the per-component reset (which keeps the component roles
    // while it is set).
    byte ComponentMode = 0;
    // 1: the partner component is a cation and its text stands before the
    // main name.  Written by component separation, by the joining of the
    // component names (which exchanges it with ComponentFlagB when the roles
    // change) and, for an anionic acid group, by the group charge rules;
    // read by the input checks, group perception and name assembly.
    byte ComponentFlagA = 0;
    // 1: the partner component is an anion.  Written by component separation
    // and the joining of component names; read by the input checks and name
    // assembly.
    byte ComponentFlagB = 0;
    byte ComponentChargeSign1 = 0;
    byte ComponentChargeSign2 = 0;
    // The free (substitutable) positions of the substituent ring or chain
    // whose prefixes are being ordered (A) and the order of its bond to the
    // parent node (B).  Written by prefix building; read when the prefixes
    // are ordered, where prefixes that fill every free position make the
    // substituent a "per" substituent.  Reset per component.
    std::int32_t ComponentCountA = 0;
    std::int32_t ComponentCountB = 0;
    // A negative formal charge declared by the "FC" attribute of a ROSDAL
    // record (0 otherwise).  Written by the ROSDAL reader; read by component
    // separation.
    std::int32_t RosdalCNumber = 0;
    AtomBytes FullAtomElement = {};
    AtomBytes FullAtomValence = {};
    // The input number (AtomLocantIndex) of each atom of the whole structure,
    // saved with it for the second component.
    AtomBytes FullAtomLocantIndex = {};
    byte FullNeighbours[kMaxAtoms + 1][kMaxNeighbours + 1] = {};
    byte SaltNameFlag = 0;
    // 1: the anionic acid group of this component is a dibasic acid with one
    // acidic OH left (a hydrogen phosphonate or arsonate).  Written by the
    // anion rule of group perception; read by the final text, which writes
    // "hydrogen" in front of the anion name of a salt.  Reset per component.
    byte HydrogenAnionFlag = 0;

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
    // A dictionary file opened by a caller that runs the dictionary readers
    // outside a naming call; a naming call hands its readers an in-memory
    // image of the file instead (lexorin/analysis/dictionary.h).
    std::FILE* DictFile = nullptr;
    std::int32_t DictSectionEnd = 0;
    byte DictKey[kDictKeyLength + 1] = {};  // [1..18]
    AtomBytes RetrySavedElements = {};
    byte RetryNoPending = 0;

    // Skeletons and ring naming.
    SkeletonRecord* SkeletonList = nullptr;
    SkeletonRecord* SkeletonCursor = nullptr;
    SkeletonRecord* SkeletonList2 = nullptr;  // the member ring systems of ring assemblies (moved there by assembly perception)
    SkeletonRecord* MasterRing = nullptr;
    byte IsParentNode = 0;
    // A zero byte that the ring passes hand by reference to a namer as the
    // node byte, bond order, own atom or parent atom when the call has no
    // name-tree node; reset to 0 before each ring node and by ring typing.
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
    // Accumulated over the members of a ring assembly while it is named (the
    // sums of ComponentHydroAtoms and ComponentSetC).  No stage of this build
    // writes or reads them yet.
    AtomSet AssemblyHydroAtoms;
    AtomSet AssemblySetC;
    // Output sets of a ring namer for one ring (or assembly member), filled
    // through the ring hydrogenation analysis: the saturated ring atoms
    // (ComponentHydroAtoms), the ring atoms that cannot take a ring double
    // bond (ComponentSetB) and those together with the atoms whose hydrogen
    // they imply (ComponentSetC).  The ring-naming pass passes them to the
    // hetero-monocycle namer, which reads them back to place hydro prefixes
    // and indicated hydrogen.
    AtomSet ComponentHydroAtoms;
    AtomSet ComponentSetB;
    AtomSet ComponentSetC;
    // A scratch count of the name-tree builder: the bond cells rerouted from
    // the suffix groups' attachment atoms, the bond orders from a group's
    // attachment atom, and the running count of the group copies it makes
    // (the first two copies get the group's auxiliary atoms).  Read only
    // by the builder itself.
    byte TreeFlagE = 0;
    // The house and CAS names each assembly member got in each numbering
    // direction ([direction 1..2][member 1..8]); the assembly namers read the
    // unsaturation and lambda texts of the chosen direction from here.
    PString<kMaxRingName> AssemblyMemberName1[3][kMaxAssemblyRings + 1];
    PString<kMaxRingName> AssemblyMemberName2[3][kMaxAssemblyRings + 1];
    byte AssemblyDirection = 1;  // the numbering direction the assembly namer chose
    // 1 when every criterion of that choice left the two directions alike, so
    // that the numberings of the other direction are as good.
    byte AssemblyDirectionsAlike = 0;
    // The numberings that every rule of the dictionary namer left alike for
    // the assembly member it named last, each the coded locants of the
    // member's atoms in its atom-list order (numbering 1 first); the road
    // empties them before each member and reads them after it.
    byte MemberNumberingCount = 0;
    LocantPair MemberNumberings[kMaxMemberNumberings + 1][kMaxRingAtoms + 1] = {};

    // Groups, parent and name tree.
    GroupRecord* GroupList = nullptr;
    byte GroupsFoundFlag = 0;
    byte HeteroGroupFlag = 0;
    // Group perception raises one of these when it finds the two nitrogen
    // atoms of one group equally substituted (while it orders the group's
    // nitrogen pair); all four are cleared when group perception starts and
    // read by name assembly.
    //  GroupFlag1: a group of any code not named below: the prefix composer
    //   swaps the N and N' locants of a hydrazine or diazene-oxide parent and
    //   clears the flag.
    //  GroupFlag2: a code-148 (carboxamidine) group with a substituted
    //   nitrogen: when the prefixes are ordered, the first placeholder N
    //   locant reads "?" and later ones "?'".
    //  GroupFlag3: a code-156 group, substituted or not: the prefix composer
    //   swaps the N and N' locants of a formamidine parent.
    //  GroupFlag4: a code-183 group with a substituted nitrogen: a group
    //   parent's numbering counts as undecided, so its locants are chosen
    //   afresh.
    byte GroupFlag1 = 0, GroupFlag2 = 0, GroupFlag3 = 0, GroupFlag4 = 0;
    byte ParentKind = 0;
    PString<kMaxChainAtoms> ParentPath;
    GroupRecord* ParentGroups[kMaxSubstituents + 1] = {};
    PathRecord* MasterChain = nullptr;
    // Which form the N locants of substituents on suffix groups take.
    //  LocantStyleFlagA: reset to 1 per component; the principal-group stage
    //   clears it when one of several suffix groups of codes 8 to 11 takes a
    //   rerouted link atom on its chalcogen (or when one of several code-127
    //   groups carries link atoms).  While it is 0, name
    //   assembly writes N locants with the suffix locant as a superscript
    //   (N^1, N^2) instead of primes, and an "imidoyl" acyl suffix clears
    //   the parent's undecided numbering.
    //  LocantStyleFlagB: raised by the principal-group stage for a code-148
    //   (carboxamidine) parent group: the N locant of a substituent on the
    //   lone suffix group is then the placeholder N ("?", primed on the
    //   group's second nitrogen) instead of the italic N.
    byte LocantStyleFlagA = 0;
    byte LocantStyleFlagB = 0;
    byte ParentClassCode = 0;
    byte TerminalCarbonDetached = 0;
    // Parent selection chose a functional parent of class 'Z' (or a bare
    // "amine!amino" group); name assembly then makes a methyl or methylene
    // prefix on it the "Amethyl"/"Amethylene" context word and forces C
    // locants, and clears the flag when it has done so.
    byte FunctionalParentZ = 0;
    // Flags of the principal-group stage for amine parents (group code 193)
    // and the one-carbon split, read by the name-tree builder and name
    // assembly:
    //  PrincipalFlagA: the amine sits on a one-carbon chain, which the stage
    //   splits; name assembly names a level-1 chain "methane", turns a
    //   level-2 locant "1" into the italic C, and applies the one-carbon
    //   locant rules; the tree builder then skips its rerouted-bond count.
    //  PrincipalFlagC: the carbon added by the one-carbon split hangs on a
    //   chain end bonded to two atoms; name assembly then exchanges the N and
    //   N' locants of the second part.
    byte PrincipalFlagA = 0, PrincipalFlagC = 0;
    NameTreeNode* NameTreeRoot = nullptr;
    PointerStack NameTreeStack;
    byte NameTreeNodeCount = 0;
    NameTreeNode* CurrentNode = nullptr;
    // Flags of the name-tree builder (A to C cleared when it starts), read by
    // name assembly:
    //  TreeFlagA: a two- or three-atom chain parent whose single suffix group
    //   is attached away from its matched atom (or across a double or triple
    //   bond): the locant of an item on the top node of tree 'A' is dropped,
    //   and the one-carbon locant rule extends to ethane, ethene and ethyne.
    //  TreeFlagB: the parent is a chain with exactly one suffix group; read by
    //   the retained ethane and ethene names.
    //  TreeFlagC: a three-atom chain parent with a double or triple bond at
    //   its far end and a multiply bonded or multi-locant suffix group: a name
    //   ending in prop-2-ene or prop-2-yne is written without locants.
    //  TreeFlagD: a letter, the last tree letter of the name ('A' when the
    //   name is one tree); written when the builder orders the tree stack,
    //   read by name assembly to walk the trees 'B', 'C', ...
    byte TreeFlagA = 0, TreeFlagB = 0, TreeFlagC = 0, TreeFlagD = 0;

    // Word tables (filled at every call, read-only afterwards).
    byte HeteroOrder[20] = {};                  // [1..19]
    PString<7> ReplacementPrefixes[20];         // [1..19]
    PString<7> AssemblyPrefixes[9];             // [1..8]
    PString<15> MultiplyingPrefixes[45];        // [1..44]
    PString<4> AlkaneStems[5];                  // [1..4]
};

// The state of the naming call running on this thread.  It is
// constant-initialised, so reaching it needs no first-use check.
extern constinit thread_local NamingState g_namingState;
inline NamingState& St() { return g_namingState; }

// A zero cell and a zero row of this thread, cleared at every call: what the
// bond matrix accessors below give where there is no matrix or no such atom.
byte& BondScratch();
byte* BondScratchRow();

// The one way into the bond matrix: row i (atoms 1..125) of the matrix, or
// nil with no matrix present or i out of range.  Readers take the row or the
// cell below, which handle the nil row themselves.
inline byte* MatrixRowOrNil(int i) {
    NamingState& s = St();
    return (s.BondMatrix && i >= 1 && i <= kMaxAtoms) ? s.BondMatrix + (i - 1) * kMaxAtoms : nullptr;
}

// Row i of the bond matrix: row[j - 1] is the cell of atoms i and j.  With no
// matrix present, or i out of range, a zero row of this thread, so that no
// reader checks for the matrix itself.
inline byte* BondRow(int i) {
    byte* row = MatrixRowOrNil(i);
    if (row) [[likely]]
        return row;
    return BondScratchRow();
}

// The first column j >= from (1-based, at most n <= 125) whose cell in row
// is not empty, or n + 1 when none is: the walk over an atom's bonds passes
// eight empty cells at a time.
inline int NextBondColumn(const byte* row, int from, int n) {
    int j = from < 1 ? 1 : from;
    for (; j + 7 <= n; j += 8) {
        std::uint64_t cells;
        std::memcpy(&cells, row + (j - 1), sizeof cells);
        if (cells != 0) break;
    }
    for (; j <= n; ++j)
        if (row[j - 1] != 0) return j;
    return n + 1;
}

// Bond matrix cell of atoms i and j (1..125), in the row of i; any other
// pair, or no matrix, reads a zero scratch cell.
inline byte& Bond(int i, int j) {
    byte* row = MatrixRowOrNil(i);
    if (row && j >= 1 && j <= kMaxAtoms) [[likely]]
        return row[j - 1];
    return BondScratch();
}

// The atom count of the model, never more than the per-atom arrays hold.
inline int ModelAtoms() {
    int n = St().AtomCount;
    return n <= kMaxAtoms ? n : kMaxAtoms;
}
// Atom a is an atom of the current model.
inline bool InModel(int a) { return a >= 1 && a <= ModelAtoms(); }
// The bond matrix cell of two model atoms; 0 for any other pair.
inline int BondValue(int i, int j) { return (InModel(i) && InModel(j)) ? Bond(i, j) : 0; }
// The number of model atoms bonded to atom a.
inline int NeighbourCount(int a) {
    int n = 0;
    for (int j = 1; j <= ModelAtoms(); ++j)
        if (BondValue(a, j) != 0) ++n;
    return n;
}

// Sets the error number and the abort flag.  Only an ErrorCode of
// lexorin/model/errors.h is taken: a plain number does not compile.
inline void Fail(ErrorCode number) {
    St().ErrorNumber = number;
    St().AbortFlag = 1;
}
void Fail(std::int32_t) = delete;

// Ends the call with the "stage not available" error; used by stages that
// this version does not carry yet.  Returns false for the callers' results.
bool StageMissing();

// Gives the call a cleared bond matrix (the thread's own block, cleared
// again on every call).
void AllocateBondMatrix();

// Takes the bond matrix back: no bonds can be read until the next
// AllocateBondMatrix.
void ReleaseBondMatrix();

void FillWordTables();
void ResetNamingState();
// Empties the molecule model of the call before: every per-atom entry, past
// the atom count too, and both atom counts.  A call starts with it, so that
// an atom a stage adds past the atoms read (the one-carbon split), or an
// entry a reader leaves unwritten, reads as nothing and not as an atom of the
// structure named before on this thread.
void ClearAtomModel();
// The record of double bonds drawn as "either" (EitherDoubleBonds): emptied,
// and one bond between request atoms a and b added (ignored outside 1..125).
void ClearEitherDoubleBonds();
void MarkEitherDoubleBond(int a, int b);
void FindComponentChargeSign(byte& sign);
void FreeNamingData();

}  // namespace lexorin
