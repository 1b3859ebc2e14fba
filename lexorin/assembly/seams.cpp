// The services table of the name assembly: where each routine of a
// neighbouring stage that the assembly calls is wired.  Tests replace
// entries to run the assembly on hand-made trees.
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/lowest_locants.h"

namespace lexorin {

AssemblyServices DefaultAssemblyServices() {
    AssemblyServices s{};
    s.Locant = &itoch;
    s.SortLocantsByPrimes = &SortLocantsByPrimes;
    s.RemoveAtoms = &RemoveAtoms;
    s.RestoreStereoCodes = &RestoreStereoCodes;
    s.BuildPrefixNames = &BuildPrefixNames;
    s.OrderAndMultiplyPrefixes = &OrderAndMultiplyPrefixes;
    s.AssignSubstituentLocants = &AssignSubstituentLocants;
    s.BuildLocantList = &BuildLocantList;
    s.KeepLowestCandidates = &KeepLowestCandidates;
    s.SortLocantLists = &SortLocantLists;
    s.SortWordCodes = &SortWordCodes;
    s.LocantLetterCode = &LocantLetterCode;
    return s;
}

AssemblyServices& Services() {
    static thread_local AssemblyServices services = DefaultAssemblyServices();
    return services;
}

}  // namespace lexorin
