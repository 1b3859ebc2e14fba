// Retained names of hetero monocycles: a complete house-style
// Hantzsch-Widman name (bracketed locants included) is replaced by its
// retained name.
#include <string_view>

#include "lexorin/rings/ring_namers.h"

namespace lexorin {

namespace {

// One row of the table: the Hantzsch-Widman name, an optional second spelling, the retained name
// that replaces either of them, and the two flag values copied out.
struct RetainedRow {
    const char* unsaturated;
    const char* saturated;  // nullptr: a one-form row
    const char* retained;
    // f1 goes to retainedFlag and f2 to trivialFlag; in every row here f1 is 1 exactly when
    // saturated is set.
    byte f1, f2;
};

// Keys are matched whole, bracketed locants included, so "[1,3]thiazole" matches but a bare
// "thiazole" does not; the first matching row wins.
constexpr RetainedRow kRetainedNames[] = {
    {"thiole", "thiolane", "thiophene", 1, 1},
    {"oxole", "oxolane", "furan", 1, 1},
    {"oxine", "oxane", "pyran", 1, 1},
    {"azole", nullptr, "pyrrole", 0, 1},
    {"azolidine", nullptr, "pyrrolidine", 0, 1},
    {"[1,3]diazole", nullptr, "imidazole", 0, 1},
    {"[1,3]diazolidine", nullptr, "imidazolidine", 0, 1},
    {"[1,2]diazole", nullptr, "pyrazole", 0, 1},
    {"[1,2]diazolidine", nullptr, "pyrazolidine", 0, 1},
    {"[1,2]thiazole", nullptr, "isothiazole", 0, 1},
    {"[1,3]thiazole", nullptr, "thiazole", 0, 0},
    {"[1,2]thiazolidine", nullptr, "isothiazolidine", 0, 1},
    {"[1,3]thiazolidine", nullptr, "thiazolidine", 0, 0},
    {"[1,2]oxazole", nullptr, "isoxazole", 0, 1},
    {"[1,2]oxazolidine", nullptr, "isoxazolidine", 0, 1},
    {"[1,3]oxazole", nullptr, "oxazole", 0, 0},
    {"[1,3]oxazolidine", nullptr, "oxazolidine", 0, 0},
    {"[1,3]selenazole", nullptr, "selenazole", 0, 0},
    {"[1,3]selenazolidine", nullptr, "selenazolidine", 0, 0},
    {"[1,2]selenazole", nullptr, "isoselenazole", 0, 1},
    {"[1,2]selenazolidine", nullptr, "isoselenazolidine", 0, 1},
    {"[1,3]tellurazole", nullptr, "tellurazole", 0, 0},
    {"[1,3]tellurazolidine", nullptr, "tellurazolidine", 0, 0},
    {"[1,2]tellurazole", nullptr, "isotellurazole", 0, 1},
    {"[1,2]tellurazolidine", nullptr, "isotellurazolidine", 0, 1},
    {"azine", nullptr, "pyridine", 0, 1},
    {"azinane", nullptr, "piperidine", 0, 1},
    {"[1,4]oxazinane", nullptr, "morpholine", 0, 1},
    {"[1,4]thiazinane", nullptr, "thiomorpholine", 0, 0},
    {"[1,4]selenazinane", nullptr, "selenomorpholine", 0, 0},
    {"[1,4]tellurazinane", nullptr, "telluromorpholine", 0, 0},
    {"[1,4]diazine", nullptr, "pyrazine", 0, 1},
    {"[1,4]diazinane", nullptr, "piperazine", 0, 1},
    {"[1,3]diazine", "[1,3]diazinane", "pyrimidine", 1, 1},
    {"[1,2]diazine", "[1,2]diazinane", "pyridazine", 1, 1},
    {"[1,2,3,4]tetrazole", nullptr, "tetrazole", 0, 0},
    {"[1,2,3,4]tetrazolidine", nullptr, "tetrazolidine", 0, 0},
    {"selenole", "selenolane", "selenophene", 1, 1},
    {"tellurole", "tellurolane", "tellurophene", 1, 1},
    {"thiine", "thiane", "thiopyran", 1, 0},
    {"selenine", "selenane", "selenopyran", 1, 0},
    {"tellurine", "tellurane", "telluropyran", 1, 0},
    {"[1,3,5,2,4,6]trioxatriborinane", nullptr, "cyclotriboroxane", 0, 0},
    {"[1,3,5,2,4,6]trithiatriborinane", nullptr, "cyclotriborathiane", 0, 0},
    {"[1,3,5,2,4,6]triazatriborinine", nullptr, "cyclotriborazane", 0, 0},
};
// The row count is pinned, so adding or removing a row also needs this check changed.
static_assert(sizeof(kRetainedNames) / sizeof(kRetainedNames[0]) == 45);

// The longest key, the trithiatriborinane row, has 31 characters, so a longer name can never match
// and is rejected before any comparison.
constexpr std::size_t kMaxMatchedName = 40;

}  // namespace

// retainedFlag is cleared on every call, but trivialFlag is written only on a match and keeps the
// caller's value when false is returned.
bool RetainedHeteroName(PString<kMaxRingName>& name, byte& retainedFlag, byte& trivialFlag) {
    retainedFlag = 0;
    if (name.size() > kMaxMatchedName) return false;
    const std::string_view v = name.view();
    for (const RetainedRow& row : kRetainedNames) {
        // The null test is needed because comparing a string_view with a null const char* is
        // undefined.
        if (v == row.unsaturated || (row.saturated && v == row.saturated)) {
            // For example, "oxolane" matches the saturated key of the oxole row and becomes
            // "furan", with both flags 1.
            name.assign(row.retained);
            retainedFlag = row.f1;
            trivialFlag = row.f2;
            return true;
        }
    }
    return false;
}

}  // namespace lexorin
