// The services table of the name assembly and the stand-ins it holds until
// the modules behind them land.
//
// STAND-INS (to be replaced when the modules arrive; each is wired in
// DefaultAssemblyServices only):
//  - SortLocantsByPrimes, RemoveAtoms, KeepLowestCandidates, SortLocantLists,
//    SortWordCodes and LocantLetterCode belong to the shared naming helpers
//    (lexorin/model); the sort below keeps their order rule in its simplest
//    form, the others end the call with error 349.
// itoch and RestoreStereoCodes are called directly: their modules supply them.
#include <algorithm>
#include <string>
#include <vector>

#include "lexorin/assembly/assembly.h"

namespace lexorin {

namespace {

int PrimeCount(const LocantText& t) {
    int n = 0;
    for (std::size_t i = 1; i <= t.size(); ++i) {
        byte c = t[i];
        if ((c >= marker::kPrime && c <= marker::kPrimedD) || c == '%' || c == '&' || c == '\'') ++n;
    }
    return n;
}

// Unprimed locants first, then by the number of primes; italic N locants
// after all others; inside a group numbers ascending (texts padded on the left).
void SortLocantsStandIn(LocantText* texts, int count) {
    if (count < 2) return;
    if (count > kLocantLists) count = kLocantLists;
    struct Key {
        int group;
        std::string padded;
        LocantText text;
    };
    std::vector<Key> keys;
    for (int i = 1; i <= count; ++i) {
        const LocantText& t = texts[i];
        byte first = t[1];
        bool italicN = first == marker::kItalicN || first == marker::kItalicN2 || first == marker::kPlaceholderN;
        std::string padded(kLocantEntry - t.size(), '\0');
        padded += t.view();
        keys.push_back({italicN ? 1000 : PrimeCount(t), padded, t});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.padded < b.padded;
    });
    for (int i = 1; i <= count; ++i) texts[i] = keys[static_cast<std::size_t>(i - 1)].text;
}

void RemoveAtomsStandIn(const AtomSet&) { StageMissing(); }

// The shared lowest-locant helpers have not landed yet: the stand-ins end the
// call with error 349 (tests install their own).
byte KeepLowestCandidatesStandIn(PositionLists&, byte, PositionLists&) { return StageMissing() ? 0 : 1; }
void SortLocantListsStandIn(PositionList*, int) { StageMissing(); }
void SortWordCodesStandIn(LocantPair*, int) { StageMissing(); }
byte LocantLetterCodeStandIn(byte& letter) {
    StageMissing();
    return letter;
}

}  // namespace

AssemblyServices DefaultAssemblyServices() {
    AssemblyServices s{};
    s.Locant = &itoch;
    s.SortLocantsByPrimes = &SortLocantsStandIn;
    s.RemoveAtoms = &RemoveAtomsStandIn;
    s.RestoreStereoCodes = &RestoreStereoCodes;
    s.BuildPrefixNames = &BuildPrefixNames;
    s.OrderAndMultiplyPrefixes = &OrderAndMultiplyPrefixes;
    s.AssignSubstituentLocants = &AssignSubstituentLocants;
    s.BuildLocantList = &BuildLocantList;
    s.KeepLowestCandidates = &KeepLowestCandidatesStandIn;
    s.SortLocantLists = &SortLocantListsStandIn;
    s.SortWordCodes = &SortWordCodesStandIn;
    s.LocantLetterCode = &LocantLetterCodeStandIn;
    return s;
}

AssemblyServices& Services() {
    static thread_local AssemblyServices services = DefaultAssemblyServices();
    return services;
}

}  // namespace lexorin
