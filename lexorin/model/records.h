// The heap records that the stages hand on to each other, their lists and the
// counted pointer stack of the name tree.  The records take their blocks from
// the thread's block lists (block_pool.h).
//
// Index convention: every array that the naming rules count from 1 is counted
// from 1 here too, and is declared one entry longer with entry 0 unused.  That
// holds for the 27 numberings of a skeleton: Numberings[1] is the chosen
// numbering and Numberings[2..27] are the alternatives (rules that count the
// same slots 0..26 must add one).  Numberings[27] also carries the bridge sizes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lexorin/model/block_pool.h"
#include "lexorin/model/limits.h"
#include "lexorin/model/pstring.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

struct LocantPair {
    byte number = 0;
    byte letter = 0;
    // The primes of the locant: the member's place before it in a ring
    // assembly of dictionary members (0 on the first member and on every
    // other ring), so that a numbering may put another member first.
    byte primes = 0;
};

struct SkeletonRecord {
    byte SystemNumber = 0;
    byte AltNumberingsFlag = 0;      // "record flag": more numberings to choose from
    byte UndecidedNumberingFlag = 0;
    byte HydrogenationCode = 0;
    AtomSet MarkedAtomsA;
    AtomSet MarkedAtomsB;
    byte AssemblyRole = 0;
    byte ComponentCount = 0;
    byte NextLinkAtom = 0;
    byte PrevLinkAtom = 0;
    byte BondCounts[4] = {};         // [1..3] by bond order
    byte SkeletonType = skeleton_type::kCarboMonocycle;
    byte AtomCount = 0;
    byte AtomList[kMaxRingAtoms + 1] = {};                       // [1..44]
    LocantPair Numberings[kNumberings + 1][kMaxRingAtoms + 1] = {};  // [1..27][1..44]
    PString<kMaxRingName> Name1;
    PString<kMaxRingName> Name2;
    // The locants of the ring's indicated hydrogen in the comparable form of
    // the tie choice (the retained porphyrin keeps its 21H,23H), which the
    // house style cites with the ring's name.
    std::uint32_t IndicatedHydrogen[kMaxIndicatedHydrogen] = {};
    byte IndicatedHydrogenCount = 0;
    // The von Baeyer descriptor a ring record gave ("pentacyclo[...]"); empty
    // when the von Baeyer namer works the descriptor out itself.  With it the
    // numberings hold, per slot, the atom of each locant, as the namer keeps them.
    PString<kMaxRingName> VonBaeyerDescriptor;
    // 1 when those numberings are every numbering the skeleton's symmetries
    // give (not a cage's single one, not cut at the record's limit).
    byte VonBaeyerNumberingsComplete = 0;
    // The locant (2, 3 or 4) at which a toluene name cites the group of this
    // benzene ring ("toluene-4-sulfonic acid", "toluene-4-sulfonyl"), set
    // where the name takes the toluene form; 0 for every other ring.  The
    // name is built on the methyl-benzene numbering (the group's carbon 1,
    // the methyl's at this locant); TolueneNumbering turns the numbering into
    // toluene's once the names are made.
    byte TolueneGroupLocant = 0;
    SkeletonRecord* next = nullptr;
    static void* operator new(std::size_t size) { return TakePooled<SkeletonRecord>(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GivePooled<SkeletonRecord>(block, size); }
};

// Attachment atom of an oxime or hydroxylamine group that hangs on nothing
// (no atom of the model carries it).  Kept apart from AtomCount + 1, which is
// the temporary atom of principal-group attachment and becomes a real atom
// when a carbon is split off.
constexpr byte kVirtualAttachment = 254;

// The BondOrder of a functional-parent root node whose group is still to be
// expanded into its parts (in place of a bond order; after the expansion the
// byte holds the italic designator of the atom that bears the substituent).
constexpr byte kUnexpandedRootMark = 13;
// The LinkAtomCount that marks a split key-atom root: the ester parts beside
// it took its alcohol parts, and its attachment atom carries no suffix.
constexpr byte kSplitRootLinkCount = 13;

struct GroupRecord {
    byte Code = 0;
    byte Variant = 0;
    byte LocantKind = 0;             // the like-count
    PString<kMaxGroupAtoms> Atoms;
    byte AttachmentAtom = 0;
    byte FirstAttachmentAtom = 0;
    byte LinkAtomCount = 0;
    byte AuxAtom1 = 0;
    byte AuxAtom2 = 0;
    byte LinkAtoms[kMaxLinkAtoms + 1] = {};  // [1..7]
    byte ClassLetter = 0;
    PString<kMaxGroupText> Text;
    GroupRecord* next = nullptr;
    static void* operator new(std::size_t size) { return TakePooled<GroupRecord>(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GivePooled<GroupRecord>(block, size); }
};

struct PathRecord {
    PString<kMaxChainAtoms> Atoms;
    PString<kMaxChainAtoms> Bonds;
    PString<kMaxChainAtoms> Flags;
    byte Score = 0;
    // 1 while the direction of a parent chain is still open after its
    // orientation (principal groups, multiple bonds and substituent locants
    // all tie); name assembly then lets the prefixes' order decide.
    byte Settle = 0;
    PathRecord* next = nullptr;
    static void* operator new(std::size_t size) { return TakePooled<PathRecord>(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GivePooled<PathRecord>(block, size); }

    // Name assembly may still choose the chain's direction.
    bool LocantsOpen() const { return Settle != 0 || Score == 1; }
};

struct AtomSetNode {
    AtomSet Atoms;
    AtomSetNode* next = nullptr;
    static void* operator new(std::size_t size) { return TakePooled<AtomSetNode>(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GivePooled<AtomSetNode>(block, size); }
};

// Ring system as perceived; its first 18 bytes are the dictionary key.
struct RingSystemRec {
    byte Key[kDictKeyLength] = {};   // ringCount, atomCount, carbonCount, 15 element counts
    byte SystemNumber = 0;
    RingSystemRec* next = nullptr;

    byte RingCount() const { return Key[0]; }
    byte AtomCount() const { return Key[1]; }
    byte CarbonCount() const { return Key[2]; }
};

enum NodeKind : byte { kRingNode = 0, kGroupNode = 1, kChainNode = 2 };

struct NameTreeNode {
    byte Position = 0;
    byte ParentAtom = 0;
    byte ParentKind = 0;
    byte BondOrder = 0;
    byte OwnAtom = 0;
    byte NodeKind = 0;
    // Ring nodes point at a SkeletonRecord of a skeleton list and group nodes at
    // a GroupRecord of the group list (both owned by their lists); a chain node
    // owns its PathRecord.
    void* Payload = nullptr;
    PString<kMaxTreePath> Path;
    NameTreeNode* FirstChild = nullptr;
    NameTreeNode* NextSibling = nullptr;
    static void* operator new(std::size_t size) { return TakePooled<NameTreeNode>(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GivePooled<NameTreeNode>(block, size); }

    SkeletonRecord* skeleton() const { return NodeKind == kRingNode ? static_cast<SkeletonRecord*>(Payload) : nullptr; }
    GroupRecord* group() const { return NodeKind == kGroupNode ? static_cast<GroupRecord*>(Payload) : nullptr; }
    PathRecord* chain() const { return NodeKind == kChainNode ? static_cast<PathRecord*>(Payload) : nullptr; }
};

// Counted stack of up to 64 pointers; Items[Count] is the top.
struct PointerStack {
    byte Count = 0;
    NameTreeNode* Items[kStackCapacity + 1] = {};
};

// List appenders: each stores a heap copy of the record at the tail.
void AppendSkeletonRecord(SkeletonRecord*& head, const SkeletonRecord& record);
void AppendGroupRecord(GroupRecord*& head, const GroupRecord& record);
void AppendPathRecord(PathRecord*& head, const PathRecord& record);
void AppendAtomSet(AtomSetNode*& head, const AtomSet& atoms);

template <class R>
void FreeList(R*& head) {
    while (head) {
        R* n = head->next;
        delete head;
        head = n;
    }
}

// Push fails (returns false) on a full stack; pop of an empty stack gives nil.
bool PushPtr(PointerStack& stack, NameTreeNode* item);
NameTreeNode* PopPtr(PointerStack& stack);
// Pushes every tree of the sibling list from first: a node before its
// descendants, later siblings before earlier ones.  False when the stack is full.
bool PushTreeList(NameTreeNode* first, PointerStack& stack);

// A zero-filled block of two atom sets ({atoms; rings or ring systems}).
struct SetBlock64 {
    AtomSet First;
    AtomSet Second;

    static void* operator new(std::size_t size) { return TakePooled<SetBlock64>(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GivePooled<SetBlock64>(block, size); }
};
static_assert(sizeof(SetBlock64) == 64);
SetBlock64* NewZeroBlock64();

}  // namespace lexorin
