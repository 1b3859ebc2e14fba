// Characteristic-group perception: the group records made from the
// dictionary's group fragments, the built-in rules, charged centres,
// whole-compound names and element-hydride parents.
//
// PerceiveGroups (analysis.h) is the entry routine; the helpers below are the
// steps it runs, declared here so that they can be tested one by one.  The
// working state of one run lives in GroupWork(), a thread_local struct.
#pragma once

#include <bitset>
#include <initializer_list>
#include <string>
#include <string_view>

#include "lexorin/model/common.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/state.h"

namespace lexorin {

// An element code outside the periodic table that a rule writes into
// AtomElement to mark an atom: the middle silicon of a trisilane while its
// ends are ordered, the carbon of a charge-separated isocyano group.
constexpr byte kMarkerElement = 150;

// Working data of one run of PerceiveGroups.
struct GroupWorkState {
    GroupRecord* Working = nullptr;  // every group found by the scan, in order
    GroupRecord* Sorted = nullptr;   // the onium record, the groups ordered by code, the anion records
    GroupRecord Buffer;              // one record, filled per match
    AtomSet AmideNitrogens;
    AtomSet HydroxyAtoms;
    AtomSet LinkSet;                 // link atoms of the record of CollectLinkAtoms
    std::bitset<256> ElementsPresent;
    bool RuleFired = false;
    // Set by the anion rule, read by the whole-compound test and at the end
    // of the run: which acid group carries the anion of a salt.
    bool WholeAcidAnion = false;     // an acid named as a whole compound (kFirstWholeAcid..kLastWholeAcid)
    bool CarbonicAcidAnion = false;  // a carbonic acid group (kCarbonicAcid, kCarbonothioicOSAcid, kCarbonodithioicSSAcid..)
    byte AnionAcidCode = 0;          // the phosphinic acid code of such a group with link atoms
    int Anions = 0;                  // anions counted by the charge scan of this run
    // Not a run value: set by a caller to read every record of the group
    // section in turn rather than only those the plan of the section says may
    // match (both must leave the same results and tables).
    bool ReadEveryGroupRecord = false;
};

GroupWorkState& GroupWork();
// Frees both working lists and clears the run values.
void ResetGroupWork();

// Small predicates on the model.
bool AtomBonded(int a, int b);                    // any bond code between two atoms in range
byte BondCode(int a, int b);                      // the cell, 0 out of range
bool IsLinkAtom(const GroupRecord& record, int atom);
bool HasAtom(const GroupRecord& record, int atom);
int ListLength(const GroupRecord* list);

// Group records from dictionary fragments.
void FillGroupRecord(GroupRecord& record);
void CollectLinkAtoms(const GroupRecord& record);
void OrderNitrogenPair(GroupRecord& record);
void CountSameCodeGroups(GroupRecord* list);
void CopyGroupsByCode(const GroupRecord* source, GroupRecord*& target, int low, int high);
void SetPrincipalClass(GroupRecord& record, byte letter);
bool AddGroupAtom(GroupRecord& record, int atom);  // false (and AbortFlag) when full
bool AddLinkAtom(GroupRecord& record, int atom);
// The prefix text of a lone halogen atom left of a group ("%chloro"), or
// nullptr for another element.
const char* HaloPrefixText(byte element);
// The prefix that stands for what a carbonimidoyl halide or pseudohalide
// holds beside its C=N once that is cited as an imino prefix: the atoms left
// in target are either one halogen atom ("%chloro") or a pseudohalogen,
// whose prefix ("%azido", "%isocyanato" ...) is read off the group's word
// (group's text after its marker).  Any other word leaves target's text.
void SetCarbonimidoylEndPrefix(GroupRecord& target, const GroupRecord& group);
// The prefix of the pseudohalogen ("%azido", "%isocyanato" and its chalcogen
// kin, "%isocyano") whose stem leads word, followed by one of the carbonyl
// words ("carbonimidoyl"); nullptr when word is no such pair.
const char* PseudohalogenPrefix(std::string_view word, std::initializer_list<std::string_view> carbonyls);

// Built-in rules.
void CarbodiimideRule();
void CyanamideRule();
void SilanediolRule(byte element);
void SilanolRule(byte element);
void SilanediamineRule();
void MarkSiliconBonds();
void CollectHydroxyAtoms();
bool CheckGroupAttachment(const GroupRecord& record);
// A carboxylic acid ester on a nitrogen of a urea-family group or a carbazic
// acid of the working list (an N-methoxycarbonyl isothiourea, a
// hydrazine-1,2-dicarboxylic diester) gives up its seniority: that group
// names it as its nitrogen's "methoxycarbonyl" prefix.  Before that, a free
// carboxy group on a nitrogen of a carbazic acid ester takes the carbazic
// acid's place, so that its ester end is the one named on the nitrogen.
void EstersOnUreaNitrogens(GroupRecord* working);
// Such an ester after it gave up its seniority.
bool IsEsterOnGroupNitrogen(const GroupRecord& record);
// A sulfonylurea whose urea is not the principal group becomes a sulfamoyl
// group with a carbamoyl prefix on its nitrogen.
void SulfonylUreasBelowSeniorGroup();

// Whether a group is a semicarbazono (thiosemicarbazono, guanidinoimino)
// prefix, held whole without the carbon it hangs on.
bool IsWholeHydrazonePrefix(const GroupRecord& record);

// Charged centres.
void NeutraliseChargePairs(GroupRecord* list);
bool ChargeScan();           // false: kErrChargesTooComplex set
void AnionGroupRule();       // may set AbortFlag
bool OniumStep();            // false: kErrChargesTooComplex set
void ReduceToHeteroAtom(GroupRecord& record);

// Whole-compound names and element-hydride parents.
void WholeCompoundTest();
void HydrideParents();
void InsertLambdaLocants(GroupRecord& record, byte element, int position);
// A silane substituent (not the parent) keeps its silicon; its oxygen and
// sulfur atoms that carry a substituent become oxy and sulfanyl prefixes on
// that silicon, as on a silane parent, so that what hangs on them is named.
// False (unidentified group set) for a silicon that carries only such atoms.
bool SplitSubstituentSilanes();
void LambdaLocantPass();
// Whether a group text is a hydride prefix that the lambda pass gives the
// valence of its atom of this element (lambda5-arsanyl, lambda4-sulfanyl).
bool CitesLambdaValence(const PString<kMaxGroupText>& text, byte element);
void ChalcogenSplitPass();
void SecondLinkAtomPass();

// Texts.
bool IsKetoneText(const PString<kMaxGroupText>& text);
bool IsOxideText(const PString<kMaxGroupText>& text);
// The oxide text of an element; false (text unchanged) for other elements.
bool SetOxideText(GroupRecord& record);
// The lambda text: the lambda mark, the valence digits as a superscript code
// and a hyphen.
std::string LambdaText(int valence);
// The text of a prefix-only group that names a compound substituent: the
// prefix separator, the compound flag and the word ("%", 0xFC, "sulfanyl").
std::string CompoundPrefix(std::string_view word);

}  // namespace lexorin
