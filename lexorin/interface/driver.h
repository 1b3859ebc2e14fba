// Pieces of the naming driver's exit path.
#pragma once

#include <cstdint>
#include <string>

#include "lexorin/model/locants.h"

namespace lexorin {

// The final check of the two returned texts: a name that is empty or holds a
// byte outside ' '...']' and 'a'...'}', or a name given as success (result 0)
// that holds an empty prefix (a hyphen joining nothing, as in "3--"), is
// replaced by its fixed error text.
// Returns 2 or 3 for a replaced name, otherwise result.
std::int32_t FinalCheck(char* name, char* casName, std::int32_t result);

// The locants text: one entry per input atom in LocantOrder, "_" between them.
std::string FormatLocants(const LocantText* table);
// The same text written into loc (emptied first).
void FormatLocants(const LocantText* table, std::string& loc);

// The charges of the two components balance (or there is no second sign).
bool ChargesBalanced();

}  // namespace lexorin
