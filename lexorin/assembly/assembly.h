// Name assembly: the working state of one AssembleName call, the routines that
// work on it (suffixes, retained names, further parts), the texts its routines
// pass to each other as flags, and the table of services that the assembly
// calls in neighbouring stages.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lexorin/model/errors.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/state.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/block_pool.h"
#include "lexorin/model/common.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/parent_kinds.h"
#include "lexorin/model/markers.h"

namespace lexorin {

// The stage entries the driver runs.
// Before each AssembleName: sets the stack count and the stereo codes back for
// the run and selects the style (1 house, 0 CAS).
void BeginNameStyle(byte quilvaranStyle);
void AssembleName(Name255& name);
void FinishName(Name255& name);
void PrepareSecondComponent();
void JoinComponentNames(Name255& name, Name255& componentText, Name255& savedName);
void CapitalizeName(Name255& name, Name255& componentText, Name255& savedName);
void LocantCodesToText(LocantText& text);

// Context words: the prefix builders, the ordering and the locant routines
// pass some of their decisions to each other by setting the context word
// (ClassWordText) to one of these texts.  They sort as nothing and never
// reach a returned name.
// A characteristic-group parent whose substituents join it as one compound
// prefix, without locants.
constexpr std::string_view kContextGroupParent = "GROUP";
// The locants of the further parts of a name are decided afresh: the chosen
// numbering is not written back to the parent.
constexpr std::string_view kContextFurtherParts = "POST";
// Set by the acyl names when a retained acyl name leaves "ethyl" as the
// class word: the substituents take no locants and join as on a one-carbon
// parent.
constexpr std::string_view kContextRetainedAcyl = "EXPERT";
// Every free position of the parent carries the same substituent: the
// substituents take no locants.
constexpr std::string_view kContextFullySubstituted = "ExPERT";
// A one-carbon acyl group named from the substituent on its carbon (benzoyl):
// the acyl name stands alone.
constexpr std::string_view kContextOneCarbonAcyl = "CARBONYL";
// The two amino groups of a methanediamine parent.
constexpr std::string_view kContextMethanediamine = "METHADIAMINE";
// A one-carbon parent ("methyl", "methylene") of a functional parent of
// class Z: its context word is its text behind this capital, and its
// substituents take italic C locants.
constexpr char kContextCarbonLocantsMark = 'A';
// The last character of an "ethane", "ethene" or "ethyne" context word
// outside tree A becomes this capital, so that the one-carbon locant rule
// that TreeFlagA extends to those words holds in tree A only.
constexpr char kContextOutsideTreeAMark = 'Z';

// Locant texts that say that no locant is written for a substituent: on the
// parent of an acetic-acid name, and on a parent that takes none (cyclohexyl,
// phenyl, ethyl at the top of a one-tree name).
constexpr std::string_view kLocantAcetic = "ACETIC";
constexpr std::string_view kLocantNone = "null";

// The text of an empty class part of a multi-part name: it sorts last and is
// never written.
constexpr std::string_view kEmptyClassPart = "zzz";

constexpr int kPartCapacity = 240;    // one further part of a name
constexpr int kMaxParts = 44;
constexpr int kLocantLists = 64;      // SuffixLocants, PartLocantList
constexpr int kPrefixItems = 64;

using PartText = PString<kPartCapacity>;
using ClassWord = PString<17>;

// The JoinMode of a prefix item: how its text, once it is a child, joins the
// text of a one-carbon parent (and how the fold into a characteristic-group
// parent treats it).  0 until a fold decides otherwise.
constexpr byte kJoinPlain = 0;             // child text + parent text
constexpr byte kJoinPlainMarked = 1;       // the same, with the one-carbon mark in front (no fold sets it)
constexpr byte kJoinHyphen = 2;            // child text + "-" + parent text
constexpr byte kJoinBracketed = 3;         // "(" + child text + ")-" + parent text
constexpr byte kJoinAlone = 4;             // the child text alone (an item built on imino-oxo or formimidoyl)
constexpr byte kJoinAloneGroupLocant = 5;  // the child text alone, for an item whose locant is a group's

// One collected name-tree node of the prefix builder.  An empty Path marks a
// free item or one already folded into its parent.
struct PrefixItem {
    PString<kMaxTreePath> Path;
    byte LocantAtom = 0;
    byte LocantMode = 0;
    byte StackIndex = 0;
    byte Compound = 0;
    byte JoinMode = kJoinPlain;
    // The text opens with a substituent prefix written in front of the
    // item's own stem ("chloro" in "chloromethyl", "methyl" in
    // "methylsulfanyl"); 0 where the two are one word ("methoxy", "acetyl",
    // "benzyl", "isopropyl").
    byte FrontPart = 0;
    // That first part in front is itself a compound prefix with a part in
    // front of its own ("chloromethyl" in "chloromethylsulfanyl",
    // "methylsulfanyl" in "methylsulfanylmethoxy"): a multiplying prefix
    // written straight in front of the item would be read as one on that
    // part alone.
    byte FrontPartCompound = 0;
    Name255 Text;
};

// The lists AssembleName hands to the prefix builder, the ordering and the
// locant routines.  Lists counted from 1 have entry 0 unused.
struct PrefixLists {
    LocantText SuffixLocants[kLocantLists + 1];
    LocantText PartLocantList[kLocantLists + 1];
    byte NumberingUndecided = 0;
    ClassWord ClassWordText;
    byte PartAtoms[kMaxParts + 1] = {};
    byte PartFlags[kMaxParts + 1] = {};
    PrefixItem PrefixItems[kPrefixItems + 1];
};

// A candidate numbering (position i holds the atom with locant i) or a locant
// list of positions; arrays of them are counted from 1.
using PositionList = PString<kMaxRingAtoms>;
using PositionLists = PositionList[kMaxRingAtoms + 1];

// Services of neighbouring modules, reached through one table so that each has
// one place where it is wired (DefaultAssemblyServices, seams.cpp).  Tests
// install their own entries to run the assembly on hand-made trees.
struct AssemblyServices {
    // Locant text of an atom (itoch).
    bool (*Locant)(int atom, int mode, SkeletonRecord* list, LocantText& text);
    // Sorts texts[1..count]: unprimed before primed, numbers ascending.
    void (*SortLocantsByPrimes)(LocantText* texts, int count);
    // Deletes the atoms of the set and every hydrogen atom from the model.
    void (*RemoveAtoms)(const AtomSet& atoms);
    // Turns cited stereo codes back (11 -> 1, 22 -> 2, 100 -> 10, 180 -> 18).
    void (*RestoreStereoCodes)();
    // Prefix names of one level of the name tree.
    void (*BuildPrefixNames)(PointerStack stack, char level, NameTreeNode* root, PrefixLists& lists);
    // Orders entries[1..count], merges and multiplies (mode 0), strips locant
    // heads (mode 1).
    void (*OrderAndMultiplyPrefixes)(PartText* entries, byte* firstBytes, byte* secondBytes, byte& count,
                                     ClassWord& contextWord, LocantText* locantList, byte mode);
    // Chooses the numbering of the parent for the entries and writes their
    // locant texts into partLocants.
    void (*AssignSubstituentLocants)(NameTreeNode* parent, byte& numberingUndecided, PartText* entries,
                                     ClassWord& contextWord, byte count, byte nodePosition, byte* secondBytes,
                                     LocantText* partLocants, byte* partAtoms);
    // Locants of a sibling list (at most 44 nodes) into texts[1..44], sorted.
    void (*BuildLocantList)(NameTreeNode* first, LocantText* texts);
    // Keeps the candidates whose locant list is lowest, moved to the front;
    // 0 when exactly one is left.
    byte (*KeepLowestCandidates)(PositionLists& lists, byte applicable, PositionLists& candidates);
    // Bubble sorts of lists[1..count] (byte order) and of two-byte codes.
    void (*SortLocantLists)(PositionList* lists, int count);
    void (*SortWordCodes)(LocantPair* codes, int count);
    // The code of a dictionary locant letter, replaced in place and returned.
    byte (*LocantLetterCode)(byte& letter);
};

AssemblyServices DefaultAssemblyServices();
AssemblyServices& Services();  // this thread's table

// SuffixKind of a NameWork: 0, the acyl marker byte of the first principal
// group's suffix form (marker::kAcylFirst to kAcylLast), or, once the suffixes
// of two acyl groups of one parent are joined, one of these.
constexpr byte kSuffixTwoAcyls = 5;     // two oyl groups ("phthaloyl di...")
constexpr byte kSuffixTwoImidoyls = 6;  // two imidoyl groups ("phthalodiimidoyl di...")
inline bool IsAcylKind(byte kind) { return kind >= marker::kAcylFirst && kind <= marker::kAcylLast; }
// The oyl, thioyl, selenoyl and telluroyl forms.
inline bool IsChalcogenAcylKind(byte kind) { return kind >= marker::kAcylOyl && kind <= marker::kAcylTelluroyl; }

// Working state of one AssembleName call; the suffix, retained-name and
// further-part routines read and write it.
struct NameWork {
    NameTreeNode* Root = nullptr;
    byte RootKind = 0;
    Name255 StemText;
    Name255 SuffixText;
    byte SuffixCount = 0;
    byte SuffixKind = 0;
    byte FunctionalClassFlag = 0;
    byte AcylJoinFlag = 0;
    byte Variant2Seen = 0;      // a variant-2 principal group was met (lets further parts run)
    bool Found = false;         // RunPrefixBuilder found an item
    PString<15> LocantWord;
    PooledArray<PartText, kMaxParts + 1> NameParts;  // [1..44]
    PrefixLists Lists;

    static void* operator new(std::size_t size) { return TakePooled<NameWork>(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GivePooled<NameWork>(block, size); }
};

// The skeleton record of a ring parent that is no assembly, or nil.
SkeletonRecord* PlainRingParent(const NameWork& w);
// True when numbering 2 (the first alternative) of the record exists.
bool HasSecondNumbering(const SkeletonRecord& r);

// Joins the pieces into out; a result of 255 characters or more is
// kErrTextTooLong (false, out unchanged).
bool JoinChecked(Name255& out, std::initializer_list<std::string_view> pieces);
inline std::string_view View(const byte* p, std::size_t n) { return {reinterpret_cast<const char*>(p), n}; }

// Suffixes.
void GroupSuffixForm(NameWork& w, const GroupRecord& group, std::string& text, std::size_t capacity);
bool SuffixPairs(Name255& suffix);  // true when the chain form differs
void BuildSuffix(NameWork& w, NameTreeNode* first);

// Retained parent and acid names.
void RetainedAcidNames(NameWork& w);

// Alphanumerical ordering and multiplication of prefixes (order.cpp).
void OrderAndMultiplyPrefixes(PartText* entries, byte* firstBytes, byte* secondBytes, byte& count,
                              ClassWord& contextWord, LocantText* locantList, byte mode);
// The same for the substituents of a composition, whose second bytes are the
// indices of the prefix items (items[1..kPrefixItems]) the entries were made
// from: the multiplication reads what stands in front of each item's stem.
void OrderAndMultiplyPrefixes(PartText* entries, byte* firstBytes, byte* secondBytes, byte& count,
                              ClassWord& contextWord, LocantText* locantList, byte mode, const PrefixItem* items);
// Of parts alike but for their stereo descriptors, the one whose
// descriptors read first (Z before E, then R before S) goes first, whatever
// their locants: for parts that are cited without them.  The two byte
// lists move with the parts.
void OrderPartsByDescriptors(PartText* entries, byte* firstBytes, byte* secondBytes, int count);
// Of two parts whose texts after their locant heads differ only in their
// stereo descriptors (Z against E, R against S), negative when a's read
// first (Z before E, then R before S), positive when b's do; 0 for parts
// that differ in anything else, or not at all.
int CompareLikePartsByDescriptors(const PartText& a, const PartText& b);
// The locant head of a prefix text: its longest leading run of locant bytes.
std::size_t LocantHeadLength(std::string_view text);
// A compound chalcogen prefix ("methyldisulfanyl") is enclosed only for the
// locant in front of it: where that locant goes (a parent that cites none),
// the text, from position at on, loses the marks again.
void DropChalcogenPrefixMarks(std::string& text, std::size_t at = 0);
// The key a prefix or part sorts by: its lower-case letters only.
std::string PrefixSortKey(const PartText& t);

// Substituent locants (substituent_locants.cpp).
void AssignSubstituentLocants(NameTreeNode* parent, byte& numberingUndecided, PartText* entries,
                              ClassWord& contextWord, byte count, byte nodePosition, byte* secondBytes,
                              LocantText* partLocants, byte* partAtoms);
// The numberings of a ring record that class-name parts left, in the
// record's order: Numbering[1..Count] are k of record.Numberings[k], the
// first the one the parts' locants read.  Count 0: the parts chose none.
struct PartsNumbering {
    byte Numbering[kNumberings + 1] = {};
    int Count = 0;
};
// The parts' locants on a ring parent (entries[1..count] on partAtoms), as
// AssignSubstituentLocants gives them without writing the record, and the
// record's numberings that the parts left.
void ChooseRingNumberingByParts(NameTreeNode& parent, PartText* entries, ClassWord& contextWord, byte count,
                                LocantText* partLocants, byte* partAtoms, PartsNumbering& left);
// Keeps the numberings the parts left as the record's numberings, the
// chosen one first (a ring assembly's members take the order it gives
// them); a choice the record does not hold leaves it as it is.
void KeepRingNumbering(SkeletonRecord& record, const PartsNumbering& left);
// When the prefixes' locants turned the parent chain round (ParentPath
// before and now differ), the root's groups take their positions in the
// new direction.
void RenumberRootGroups(NameTreeNode& root, const PString<kMaxChainAtoms>& before);
// Lets entries[1..count] (on entryAtoms) choose among the numberings the
// parent still allows, written back to the record at nodePosition, without
// changing the form of the name: the parent's open-numbering flags stay as
// they were (N locants keep N and N', parts stay without locants); a root
// chain's groups follow the chosen direction.
void ChooseNumberingKeepingForm(NameTreeNode& parent, PartText* entries, const byte* entryAtoms, int count,
                                byte nodePosition, bool root);
// Class-name parts that differ (an ethyl ester and a methyl ester) on a
// parent whose numbering every other criterion leaves open, cited without
// locants: the part cited first (parts[1], its locant stripped) takes the
// lower locant, so the atom locants follow the name and not the drawing.
// The numbering they keep stands in the root's record or ParentPath from
// now on.
void SettleNumberingByParts(NameTreeNode* root, PartText* parts, const byte* partAtoms, int count);
byte CompareNodeLocantSets(SkeletonRecord& record, const byte* partAtoms);
void BuildLocantList(NameTreeNode* first, LocantText* texts);
void FormatPrimedLocant(const NameTreeNode& node, const LocantText* suffixLocants, LocantText& locant, byte flag,
                        byte mode);

// Prefix names of one level of the name tree (prefixes/build.cpp).
void BuildPrefixNames(PointerStack stack, char level, NameTreeNode* root, PrefixLists& lists);


}  // namespace lexorin
