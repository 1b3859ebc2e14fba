// Whether a ring assembly's answer places its parts alike in the house
// name, in the CAS name and in the atom locants.  The parts are those that
// tell the assembly's two principal groups apart: the amide and ester parts
// of a class name ("5-ethylamide 5'-methylamide", "4-ethyl ester") and the
// N-prefixes of the groups ("N4-ethyl-N4'-methyl").  For each part the name
// cites a locant; the atom that carries the part is the ring atom that the
// locants column gives that locant, and the part's alkyl must be the one
// that hangs there: of two parts, the one with the longer alkyl sits on the
// ring atom whose outside branch holds more carbon atoms.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "molfile_graph.h"
#include "naming_call.h"

namespace lexorin_test {

struct PartCitation {
    std::string locant;
    std::string word;  // the part's alkyl ("" for a plain amide)
    int carbons = -1;  // carbon atoms of the alkyl; -1 when not a plain alkyl
};

inline int AlkylCarbons(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::map<std::string, int> kAlkyls = {
        {"", 0},       {"methyl", 1}, {"ethyl", 2},    {"propyl", 3},   {"isopropyl", 3},
        {"butyl", 4},  {"isobutyl", 4}, {"pentyl", 5}, {"hexyl", 6},
    };
    const auto it = kAlkyls.find(word);
    return it == kAlkyls.end() ? -1 : it->second;
}

// The parts a name cites with their locants.
inline std::vector<PartCitation> CitedParts(const std::string& name) {
    std::vector<PartCitation> out;
    static const std::regex kClassPart(R"((?:^| )([0-9]+[a-z]?'*)-([a-z]*?)(amide| ester)(?=$| ))");
    static const std::regex kNPrefix(R"(#N!%([0-9]+[a-z]?'*)&-([A-Za-z]+?)(?=-))");
    for (const std::regex* re : {&kClassPart, &kNPrefix})
        for (auto it = std::sregex_iterator(name.begin(), name.end(), *re); it != std::sregex_iterator(); ++it) {
            PartCitation p;
            p.locant = (*it)[1];
            p.word = (*it)[2];
            p.carbons = AlkylCarbons(p.word);
            out.push_back(p);
        }
    return out;
}

// The graph of a V2000 molfile: element symbols and neighbours, 0-based.
struct MolGraph {
    std::vector<std::string> elements;
    std::vector<std::vector<int>> next;
};

inline MolGraph ReadGraph(const std::string& molfile) {
    const BondGraph b = ReadBondGraph(molfile);
    MolGraph g;
    g.elements = b.elements;
    g.next.resize(b.next.size());
    for (std::size_t a = 0; a < b.next.size(); ++a)
        for (const auto& [to, order] : b.next[a]) g.next[a].push_back(to);
    return g;
}

// The atoms left when every atom of one neighbour is pruned, over and over:
// the rings and the links between them.
inline std::vector<bool> RingCore(const MolGraph& g) {
    const std::size_t n = g.next.size();
    std::vector<bool> core(n, true);
    std::vector<int> degree(n);
    for (std::size_t a = 0; a < n; ++a) degree[a] = static_cast<int>(g.next[a].size());
    for (bool pruned = true; pruned;) {
        pruned = false;
        for (std::size_t a = 0; a < n; ++a) {
            if (!core[a] || degree[a] > 1) continue;
            core[a] = false;
            pruned = true;
            for (int b : g.next[a]) --degree[static_cast<std::size_t>(b)];
        }
    }
    return core;
}

// The carbon atoms of the branches that hang on a core atom.
inline int BranchCarbons(const MolGraph& g, const std::vector<bool>& core, int atom) {
    std::vector<bool> seen(g.next.size(), false);
    std::vector<int> todo;
    for (int b : g.next[static_cast<std::size_t>(atom)])
        if (!core[static_cast<std::size_t>(b)]) todo.push_back(b);
    int carbons = 0;
    while (!todo.empty()) {
        const int a = todo.back();
        todo.pop_back();
        if (seen[static_cast<std::size_t>(a)]) continue;
        seen[static_cast<std::size_t>(a)] = true;
        if (g.elements[static_cast<std::size_t>(a)] == "C") ++carbons;
        for (int b : g.next[static_cast<std::size_t>(a)])
            if (!core[static_cast<std::size_t>(b)] && !seen[static_cast<std::size_t>(b)]) todo.push_back(b);
    }
    return carbons;
}

// What disagrees in an assembly's answer (empty when all agrees, or when the
// answer cites no two parts of different alkyls on a primed assembly; then
// *checked stays false).
inline std::vector<std::string> PartLocantFaults(const std::string& molfile, const std::string& house,
                                                 const std::string& cas, const std::string& locants,
                                                 bool* checked = nullptr) {
    std::vector<std::string> faults;
    if (checked) *checked = false;
    const std::vector<PartCitation> h = CitedParts(house), c = CitedParts(cas);
    bool primed = false, differ = false;
    for (const PartCitation& p : h) {
        primed = primed || p.locant.find('\'') != std::string::npos;
        differ = differ || (p.carbons >= 0 && p.carbons != h.front().carbons);
    }
    if (h.size() < 2 || !primed || !differ) return faults;
    if (checked) *checked = true;
    // The two names cite each part at one locant.
    const auto byWord = [](const std::vector<PartCitation>& parts) {
        std::map<std::string, std::vector<std::string>> m;
        for (const PartCitation& p : parts) m[p.word].push_back(p.locant);
        for (auto& [w, l] : m) std::sort(l.begin(), l.end());
        return m;
    };
    if (byWord(h) != byWord(c)) faults.push_back("house and CAS name cite the parts at other locants");
    const MolGraph g = ReadGraph(molfile);
    const std::vector<std::string> column = LocantEntries(locants);
    if (g.elements.empty() || column.size() != g.elements.size()) {
        faults.push_back("the locants column does not hold one locant per atom");
        return faults;
    }
    const std::vector<bool> core = RingCore(g);
    std::vector<int> branch;
    for (const PartCitation& p : h) {
        int at = -1, found = 0;
        for (std::size_t a = 0; a < column.size(); ++a)
            if (core[a] && column[a] == p.locant) {
                at = static_cast<int>(a);
                ++found;
            }
        if (found != 1) {
            faults.push_back("locant " + p.locant + " of the " + p.word + " part stands at " + std::to_string(found) +
                             " ring atoms");
            branch.push_back(-1);
            continue;
        }
        branch.push_back(BranchCarbons(g, core, at));
    }
    for (std::size_t i = 0; i < h.size(); ++i)
        for (std::size_t j = 0; j < h.size(); ++j)
            if (h[i].carbons >= 0 && h[j].carbons > h[i].carbons && branch[i] >= 0 && branch[j] >= 0 &&
                branch[j] <= branch[i])
                faults.push_back("the " + h[j].word + " part at " + h[j].locant + " and the " + h[i].word +
                                 " part at " + h[i].locant + " stand on each other's atoms");
    return faults;
}

}  // namespace lexorin_test
