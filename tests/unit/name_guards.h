// The guards that every named row of the end-to-end and atom-order tables
// passes: a ring assembly's parts, the parent's descriptors, the prefixes at
// its nitrogens and the numbering along the bonds stand where the locants
// column puts them.  One tally runs them all on each row and counts what
// each checked, so both tables apply the same guards and report alike.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "bond_locants.h"
#include "name_locants.h"
#include "part_locants.h"

namespace lexorin_test {

struct NameGuardTally {
    const char* table;
    int rows = 0, assembly = 0, stereo = 0, nitrogen = 0, apart = 0, declined = 0, inScope = 0;
    BondLocantTally bonds;

    explicit NameGuardTally(const char* name) : table(name), bonds(name) {}
    NameGuardTally(const NameGuardTally&) = delete;
    NameGuardTally& operator=(const NameGuardTally&) = delete;

    // Every fault that any guard finds in one answer, each with the text
    // that shows it.
    std::vector<std::string> Faults(const std::string& molfile, const std::string& house, const std::string& cas,
                                    const std::string& locants) {
        std::vector<std::string> out;
        const auto take = [&](const std::vector<std::string>& faults, const std::string& shown) {
            for (const std::string& f : faults) out.push_back(f + ": " + shown);
        };
        ++rows;
        bool checked = false;
        take(PartLocantFaults(molfile, house, cas, locants, &checked), house + " | " + cas + " | " + locants);
        assembly += checked ? 1 : 0;
        take(ParentStereoFaults(molfile, house, cas, locants, &checked), house + " | " + locants);
        stereo += checked ? 1 : 0;
        bool told = false;
        std::string undecided;
        take(NitrogenPrefixFaults(molfile, house, cas, locants, &checked, &told, &undecided), house + " | " + locants);
        nitrogen += checked ? 1 : 0;
        apart += told ? 1 : 0;
        // A name that cites prefixes at the nitrogens of a parent's groups
        // is decided by the guard, or stands in its allowance with a reason.
        if (!undecided.empty()) {
            ++declined;
            if (NitrogenGuardAllowance(house) == nullptr)
                out.push_back("the nitrogen prefix guard cannot decide " + house + ": " + undecided);
        }
        inScope += CitesGroupNitrogens(house) ? 1 : 0;
        take(bonds.Faults(molfile, house, cas, locants), locants);
        return out;
    }

    void Print() const {
        std::printf("%s: %d rows; descriptors checked on %d; nitrogen prefixes cited on %d, checked on %d, "
                    "told apart on %d, declined on %d\n",
                    table, rows, stereo, inScope, nitrogen, apart, declined);
    }
};

}  // namespace lexorin_test
