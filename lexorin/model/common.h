// Small helpers that every stage shares.
#pragma once

#include <string_view>

#include "lexorin/model/elements.h"
#include "lexorin/model/state.h"

namespace lexorin {

// A stage has failed in this call (the error number is set).
inline bool Aborted() { return St().AbortFlag != 0; }

// The element of atom a of the current model; 0 for any other number.
inline int Element(int a) { return InModel(a) ? St().AtomElement[a] : element::kNone; }
// The element stored for atom number a (1..125) even beyond the current
// model's atom count; 0 for any other number.  The ring namers read their
// record's atoms this way.
inline int StoredElement(int a) { return (a >= 1 && a <= kMaxAtoms) ? St().AtomElement[a] : element::kNone; }

inline bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
inline bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// A vowel of name assembly's elisions: a, e, i, o, u and y.
inline bool IsVowel(unsigned char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }
// The vowels a, e, i and o only (u and y do not count): the elisions
// between the replacement prefixes of hetero-monocycle names.
inline bool IsVowelAeio(unsigned char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o'; }

}  // namespace lexorin
