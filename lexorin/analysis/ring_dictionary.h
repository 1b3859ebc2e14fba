// Ring systems named from the ring dictionary, directly or by
// replacement nomenclature from the record of their carbon skeleton.
#pragma once

#include "lexorin/model/state.h"

namespace lexorin {

// Names the current ring system (RingSystemList) from the dictionary section
// that DictFindKey has just found: the first record that fits is appended to
// SkeletonList as a SkeletonType 11 record.  False when none fits.
bool BuildSkeletonFromDictionary();

// Names a heteropolycycle by replacement nomenclature from the dictionary
// record of its carbon skeleton (note 8).  Mode 1: the typing made no record;
// mode 0: the typing appended one, which the dictionary record replaces.
bool NameDictionaryRing(const RingSystemRec& system, byte mode);

// After the driver's all-carbon retry: turns the carbon skeleton's record at
// the end of SkeletonList into the replacement name of the heteropolycycle.
void RenumberDictionaryRing(byte noPendingBeforeRetry);

// The prefix text of replacement nomenclature ("2-oxa-1,3-diaza-").
void BuildLocantString(const SkeletonRecord& record, PString<80>& text);

// The template record of the dictionary naming (kept between calls).
SkeletonRecord& DictionaryTemplate();

}  // namespace lexorin
