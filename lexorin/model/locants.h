// Locant texts: an atom's locant in the numbered ring system or ring assembly
// that holds it, inside a characteristic group, or as a plain number; letter
// codes; the citation order of locant texts; storing candidate numberings.
//
// Locant texts carry marker bytes (lexorin/model/markers.h) that name
// assembly resolves later: kNoLetter, the letters kLetterA..kLetterJ (a..j),
// kPrime and the primed letters kPrimedA..kPrimedD, '/' and '?' italic N, '='
// italic O, '^' italic S, kItalicSe, kItalicTe, kItalicP, '`' the Si locant
// and '+' no locant.
#pragma once

#include "lexorin/model/limits.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/pstring.h"
#include "lexorin/model/records.h"

namespace lexorin {

using LocantText = PString<kLocantEntry>;

enum ItochMode : int {
    kRingLocant = 0,   // locant in the first record of `list` holding the atom
    kGroupLocant = 1,  // locant inside a group of GroupList (`list` unused)
    kNumberLocant = 2, // the number itself
};

// The locant text of `atom`.  Mode 0 codes the letter byte of a dictionary
// numbering in the text; the record keeps its raw letter.  False, with
// kErrLocantTranslation and an empty text,
// when the record holding the atom has an algorithmic type whose first
// numbering lacks the atom; an atom in no record gives an empty text.
bool itoch(int atom, int mode, SkeletonRecord* list, LocantText& text);

// The text of a dictionary ring's coded locant: its number, its letter code
// and its primes (one more where the record marks atoms of its own).
void CodedLocantText(const SkeletonRecord& record, const LocantPair& p, LocantText& text);

// A ring assembly of dictionary members whose numbering 1 puts another
// member first (its locants' primes do not follow their places): the atom
// list and every numbering are put member after member in the order of
// those primes, so that an atom's place in the list again says its primes.
// Any other record, or one whose members are not whole blocks of the list,
// is left as it is.
void SettleAssemblyMemberOrder(SkeletonRecord& record);

// The locant of position i of a chain node.  A substituent chain is numbered
// from its attachment, so position i is locant i; the parent chain is
// numbered as ParentPath says (the direction its prefixes' locants chose),
// so that its descriptors and its atoms' locants follow its prefixes.
int ChainPositionLocant(const NameTreeNode& node, int i);

// The marker byte of a numbering letter: ' ' -> kNoLetter, 'a'..'j' ->
// kLetterA..kLetterJ, kNumberingPrime ('"') -> kPrime, 'A'..'D' ->
// kPrimedA..kPrimedD; any other byte stays.  Replaces the letter in place and
// returns it.
byte LocantLetterCode(byte& letter);

// A urea record with a third nitrogen (semicarbazide, carbonohydrazide): its
// atoms stand in locant order, each nitrogen's position being its locant,
// and every substituent keeps its locant.
bool UreaInLocantOrder(const GroupRecord& g);

// The decimal digits of value.
void IntToLocant(int value, LocantText& text);

// Citation order of locants[1..count] (see the .cpp for the exact order).
void SortLocantStrings(LocantText* locants, int count);
// Unprimed locants first, then primed ones, each group in citation order.
void SortLocantsByPrimes(LocantText* locants, int count);

// A benzene ring named as toluene (TolueneGroupLocant p set): numbering 1,
// which has the group's carbon at 1 and the methyl's at p, becomes the
// toluene numbering, the methyl's carbon 1 and the group's carbon p, round
// the ring from the methyl's carbon in the direction that gives the group's
// carbon p; where both directions give it (p = 4) the first direction
// stands, as for any ring whose directions tie.  The mark is cleared, so a
// second call changes nothing.  Other records are left as they are.
void TolueneNumbering(SkeletonRecord& record);

// Numbering 1 := candidate 1, then numberings 2.. := candidates 2.. while they
// are not empty (at most 26 more), every entry with the given letter.
void StoreNumberings(SkeletonRecord& record, const CandidateArray& candidates, byte letter);

}  // namespace lexorin
