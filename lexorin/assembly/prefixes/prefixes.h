// The prefix builders of the name assembly: the fragments of chain, group and
// ring nodes, retained prefix names, stereo descriptors of substituents, the
// fold of one substituent into its parent (compound prefixes) and of several
// (composition), acyl names, and the locant of a completed prefix.
//
// They all work on the state of one BuildPrefixNames call (BuildState), which
// is handed to them explicitly.
#pragma once

#include <algorithm>
#include <string>
#include <vector>
#include <string_view>

#include "lexorin/model/codes.h"
#include "lexorin/assembly/assembly.h"

namespace lexorin::prefixes {

constexpr int kLevelList = 44;  // items of one depth

struct BuildState {
    PointerStack Stack;           // working copy; entries stay readable by position
    NameTreeNode* Root = nullptr;
    PrefixLists* Lists = nullptr;
    char Level = 'A';
    byte UnsaturationFlag = 0;
    byte CurrentItem = 0;
    byte MarkedResult = 0;
    byte AcylMergeFlag = 0;
    int ItemCount = 0;            // items 1..ItemCount hold the level's nodes; the others are free
    LocantText Locant;            // LocantText of an item on its parent
    LocantText DescriptorLocants[kLocantLists + 1];  // scratch of the descriptor builders

    PrefixItem& Item(int i) { return Lists->PrefixItems[i]; }
    // The name-tree node of an item (nil for a bad index).
    NameTreeNode* NodeOf(const PrefixItem& item) const {
        if (item.StackIndex < 1 || item.StackIndex > kStackCapacity) return nullptr;
        return Stack.Items[item.StackIndex];
    }
    // The first item whose path is the given one; 0 when there is none.
    int FindItem(std::string_view path) const {
        for (int i = 1; i <= ItemCount; ++i)
            if (!Lists->PrefixItems[i].Path.empty() && Lists->PrefixItems[i].Path.view() == path) return i;
        return 0;
    }

    static void* operator new(std::size_t size) { return TakePooled<BuildState>(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GivePooled<BuildState>(block, size); }
};

// Text helpers on std::string working copies (EndsWith, StartsWith and
// marker::Text come from the model).
inline bool Holds(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }
inline std::string Cut(std::string text, std::size_t capacity) {
    if (text.size() > capacity) text.resize(capacity);
    return text;
}
bool IsIn(std::string_view s, std::initializer_list<std::string_view> words);
bool HasNoHyphen(std::string_view s);

// Chain prefixes.
void ChainPrefix(const PathRecord& chain, int level, byte bondOrder, byte attachAtom, Name255& text,
                 byte& unsaturation);
// Functional-group prefixes.
void FunctionalGroupPrefix(const GroupRecord& group, const PString<kMaxTreePath>& path, byte bondOrder,
                           Name255& text);
// Retained prefix names; replaced := 1 when a table row matched.
void RetainedPrefixName(Name255& text, byte& replaced);
// Stereo descriptors of one node: Z/E (the text is emptied first), then R/S
// (appended).
void BuildDoubleBondDescriptors(const NameTreeNode& node, LocantText* buffer, Name255& text);
void BuildRsDescriptors(const NameTreeNode& node, LocantText* buffer, Name255& text);
std::string Descriptors(const NameTreeNode* node, LocantText* buffer, std::size_t* zeLength = nullptr);
// The structure holds two or more stereocentres, specified or not: a
// descriptor in front of a prefix's locant could then be read as one of
// another centre.
bool SeveralStereocentres();

// Acyl names.
std::string AcylEnding(std::string_view oxo, bool unsaturated);
void AcylPrefix(PartText* list, int k, byte* listBytes, byte acylMode, byte retained, ClassWord& classWord,
                const Name255& joined, byte& count, Name255& itemText);
// *toluene (when given) is the methyl's position 2, 3 or 4 when the name
// written is a toluene one ("toluene-4-sulfonyl"), else 0.
void SubstitutedAcylName(std::string_view acylWord, std::string& substituent, byte benzoylMode, byte ringNameMode,
                         byte* toluene = nullptr);

// The prefix names of one tree letter (the body of BuildPrefixNames).
void BuildLevel(PointerStack stack, char level, NameTreeNode* root, PrefixLists& lists);

// The length of the stereo descriptor texts that lead a prefix text (0 when
// none does).
std::size_t DescriptorHeadLength(std::string_view text);
// Compound prefixes: folds the child item into its parent item.
void CompoundPrefix(BuildState& b, int child, byte& result);
// The locant of an item on its parent, and its attachment in front of the
// text of CurrentItem.
void ParentLocantText(BuildState& b, int item, LocantText& locant);
void AttachParentLocant(BuildState& b, byte marked);
// Whether a compound prefix without marks would have its leading locant
// read as a locant of its own inner stem (it is enclosed behind one).
bool ReadsAsLocantOfInnerStem(std::string_view t);
bool ChalcogenChainAfterFirstPart(std::string_view t);
// Italic N locants of a joined prefix text: removed (the locant run at a '/'
// and its hyphen), or N and N' exchanged.
std::string RemoveItalicN(std::string s);
std::string SwapNPrimes(const std::string& s);
// One prefix on the nitrogen of one of its parent's equal groups, the
// parent's numbering still open: the numbering that gives that group the
// lower locant stands (before the stereo criteria and the atom order).
void SettleNumberingByOnePrefix(BuildState& b, int item);
// The composition of a parent with several substituents (siblings[1..n]).
void ComposeParent(BuildState& b, std::string_view parentPath, const byte* siblings, int siblingCount);

}  // namespace lexorin::prefixes
