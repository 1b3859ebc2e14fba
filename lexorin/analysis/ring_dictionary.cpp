// Stand-in: naming ring systems from the dictionary is not part of this
// version yet.
#include "lexorin/analysis/ring_dictionary.h"

#include "lexorin/interface/stages.h"

namespace lexorin {

namespace {
thread_local SkeletonRecord t_template;
}

SkeletonRecord& DictionaryTemplate() { return t_template; }

bool BuildSkeletonFromDictionary() { return StageMissing(); }
bool NameDictionaryRing(const RingSystemRec&, byte) { return StageMissing(); }
void RenumberDictionaryRing(byte) { StageMissing(); }
void BuildLocantString(const SkeletonRecord&, PString<80>& text) { text.clear(); }

}  // namespace lexorin
