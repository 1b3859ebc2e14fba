// The working state of one call of the namer of dictionary ring systems and
// generated ortho-fused bicycles, shared by its three source files:
// fused.cpp (the road of the call, substitute records, replacement, lambda
// and retained-name rules, substituent form), fused_numbering.cpp (vowel
// markers and the choice among the dictionary's candidate numberings) and
// fused_hydro.cpp (hydro prefixes and indicated hydrogen).
#pragma once

#include <string>

#include "lexorin/model/locants.h"
#include "lexorin/model/state.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin::fused {

// Capacities of the working texts.
constexpr std::size_t kMaxPrefixText = 180;
constexpr std::size_t kMaxLambdaText = 44;
constexpr std::size_t kMaxIndicatedText = 44;
constexpr int kMaxCandidates = 16;  // candidate numberings the choice compares

// The substitute code that ends a template name: its result code and the
// types of the one or two substitute records.  ok false: no code.
struct SubstituteCode {
    bool ok = false;
    byte result = kDictionaryNameStands;
    byte type1 = 0, type2 = 0;
    bool two = false;
    bool placeholder = false;  // the name gets an empty hydro placeholder
};
SubstituteCode ReadSubstituteCode(byte last);

// The substitute mark that brackets the section a substitute of this type
// replaces ('\0' for a type that is never a substitute).
char SubstituteMark(byte type);

// A ring name: a std::string of bytes that the call writes back into a
// record with WriteName (error 229 when it would not fit).
bool WriteName(PString<kMaxRingName>& out, const std::string& text);

// The position of atom in the record's atom list (0: not there).
int PositionIn(const SkeletonRecord& r, int atom);

// The coded locant text of an atom's pair in numbering 1 of the record, the
// letter coded without changing the record.
std::string PairText(const LocantPair& p);

struct NumberingChoice;

struct Call {
    Call(SkeletonRecord& record, byte& parent, byte& valence, byte& attachment, byte& outer, byte& result,
         SkeletonRecord* (&slots)[3][kMaxAssemblyRings + 1], GroupRecord* const* groups, AtomSet& hydro,
         AtomSet& excluded, AtomSet& uncited, byte hint, AtomSet& link1, AtomSet& link2, byte& start, byte mode)
        : r(record), parent(parent), valence(valence), attachment(attachment), outer(outer), result(result),
          slots(slots), groups(groups), hydro(hydro), excluded(excluded), uncited(uncited), hint(hint),
          link1(link1), link2(link2), start(start), mode(mode) {}

    SkeletonRecord& r;
    byte &parent, &valence, &attachment, &outer, &result;
    SkeletonRecord* (&slots)[3][kMaxAssemblyRings + 1];
    GroupRecord* const* groups;
    AtomSet &hydro, &excluded, &uncited;
    byte hint;
    AtomSet &link1, &link2;
    byte& start;
    byte mode;

    // Working data, cleared per call.
    AtomSet ring, candidates, groupRing, groupAtoms;
    int groupCount = 0;
    std::string house, cas;  // the record's names while the call works on them
    std::string prefix;      // hydro and indicated-hydrogen prefixes
    std::string casPrefix;   // those of a CAS name that keeps them (chroman)
    bool casPrefixKept = false;
    bool retained = false, stripped = false, plain = true, vowels = false;
    byte markerDoubles = 0, markerNeighbour = 0, markerAtom = 0;
    SubstituteCode code;

    void Run();

    // fused_numbering.cpp
    void ResolveVowelMarkers();
    void ChooseNumbering();

    // fused_hydro.cpp
    bool AnalyseHydrogens();  // step A; false when the call is to end
    void KeepIndicatedHydrogen(const std::string& locant);  // one indicated hydrogen, for the tie choice
    bool HydroPrefixes();     // step B into `prefix`

private:
    bool SetUpGroups();
    bool SubstitutePath();
    void BuildSubstituteRecord(SkeletonRecord& sub, const AtomSet& X, byte prime);
    bool ReplacementPrefixes();
    bool LambdaPrefixes();
    void ChromeneFamily();
    void RetainedNames();
    bool SubstituentForm();
    bool IsFusionParentName() const;
    bool Locant(int atom, std::string& text) const;
    bool ParentIndicatedHydrogen(byte pairs, std::string& text);

    // fused_numbering.cpp: the steps of ChooseNumbering.
    bool CriterionCodes(NumberingChoice& c, AtomSet set, int& m);
    bool Criterion(NumberingChoice& c, const AtomSet& set);
    void GroupsIntoList();
    void MarkNumberingTie();
    bool DecideBySeniorAtoms(NumberingChoice& c);
    void DecideBySubstituents(NumberingChoice& c, bool decided);
    void StoreNumberings(const NumberingChoice& c);
    void LeaveMemberNumberings(const NumberingChoice& c) const;
};

}  // namespace lexorin::fused
