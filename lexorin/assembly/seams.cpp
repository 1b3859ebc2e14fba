// The services table of the name assembly and the stand-ins it holds until
// the modules behind them land.
//
// STAND-INS (to be replaced when the modules arrive; each is wired in
// DefaultAssemblyServices only):
//  - BuildPrefixNames, OrderAndMultiplyPrefixes, AssignSubstituentLocants and
//    BuildLocantList belong to the prefix module (lexorin/assembly/prefixes).
//    The stand-ins name a lone parent ring, order entries without merging, and
//    write node locants; everything else ends the call with error 349.
//  - SortLocantsByPrimes and RemoveAtoms belong to the shared naming helpers
//    (lexorin/model); the sort below keeps their order rule in its simplest
//    form, RemoveAtoms ends the call with error 349.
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

void BuildPrefixNamesStandIn(PointerStack stack, char level, NameTreeNode* root, PrefixLists& lists) {
    for (int i = 1; i <= kPrefixItems; ++i) lists.PrefixItems[i].Path.clear();
    if (!root) return;
    if (level == 'A') {
        SkeletonRecord* ring = root->skeleton();
        if (!ring || root->FirstChild) { StageMissing(); return; }
        PrefixItem& item = lists.PrefixItems[1];
        item.Path.assign("A");
        if (St().NameStyleQuilvaran == 0 && !ring->Name2.empty()) item.Text.assign(ring->Name2);
        else item.Text.assign(ring->Name1);
        return;
    }
    for (int i = stack.Count; i >= 1; --i) {
        NameTreeNode* n = stack.Items[i];
        if (n && n->Path.size() == 1 && n->Path[1] == static_cast<byte>(level)) {
            if (n->FirstChild) StageMissing();  // a top node with substituents
            return;                             // a lone top node gives no item
        }
    }
}

std::string LetterKey(const PartText& t) {
    std::string k;
    for (std::size_t i = 1; i <= t.size(); ++i)
        if (t[i] >= 'a' && t[i] <= 'z') k += static_cast<char>(t[i]);
    return k;
}

bool IsLocantHeadChar(byte c) {
    return (c >= marker::kNoLetter && c <= marker::kPrimedD) || c == '%' || c == '&' || c == '\'' || c == '+' ||
           c == ',' || c == '/' || (c >= '0' && c <= '9') || c == '=' || c == '>' || c == '?' || c == '^' ||
           c == '`' || (c >= marker::kItalicOO && c <= marker::kItalicP);
}

void OrderAndMultiplyStandIn(PartText* entries, byte* firstBytes, byte* secondBytes, byte& count, ClassWord&,
                             LocantText*, byte mode) {
    int n = count > kMaxParts ? kMaxParts : count;
    for (int pass = 1; pass < n; ++pass) {
        bool swapped = false;
        for (int k = 1; k <= n - pass; ++k) {
            if (LetterKey(entries[k]) > LetterKey(entries[k + 1])) {
                std::swap(entries[k], entries[k + 1]);
                std::swap(firstBytes[k], firstBytes[k + 1]);
                std::swap(secondBytes[k], secondBytes[k + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    if (mode == 1) {
        for (int k = 1; k <= n; ++k) {
            std::size_t h = 0;
            while (h < entries[k].size() && IsLocantHeadChar(entries[k][h + 1])) ++h;
            entries[k].erase(1, h);
        }
    }
}

void AssignSubstituentLocantsStandIn(NameTreeNode*, byte&, PartText*, ClassWord&, byte, byte, byte*, LocantText*,
                                     byte*) {
    StageMissing();
}

void BuildLocantListStandIn(NameTreeNode* first, LocantText* texts) {
    int n = 0;
    for (NameTreeNode* m = first; m && n < kMaxParts; m = m->NextSibling) {
        ++n;
        texts[n].clear();
        Services().Locant(m->Position, m->ParentKind, St().SkeletonList, texts[n]);
        if (St().AbortFlag) return;
    }
    if (n >= 2) Services().SortLocantsByPrimes(texts, n);
}

}  // namespace

AssemblyServices DefaultAssemblyServices() {
    AssemblyServices s{};
    s.Locant = &itoch;
    s.SortLocantsByPrimes = &SortLocantsStandIn;
    s.RemoveAtoms = &RemoveAtomsStandIn;
    s.RestoreStereoCodes = &RestoreStereoCodes;
    s.BuildPrefixNames = &BuildPrefixNamesStandIn;
    s.OrderAndMultiplyPrefixes = &OrderAndMultiplyStandIn;
    s.AssignSubstituentLocants = &AssignSubstituentLocantsStandIn;
    s.BuildLocantList = &BuildLocantListStandIn;
    return s;
}

AssemblyServices& Services() {
    static thread_local AssemblyServices services = DefaultAssemblyServices();
    return services;
}

}  // namespace lexorin
