// The graph of a V2000 molfile as the test guards read it: element
// symbols, neighbours and bond orders, 0-based.  An unreadable counts
// line or bond block gives an empty graph.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace lexorin_test {

// A V2000 molfile's graph with its bond orders, 0-based.
struct BondGraph {
    std::vector<std::string> elements;
    std::vector<std::vector<std::pair<int, int>>> next;  // (atom, bond order)
    bool Heavy(int a) const {
        const std::string& e = elements[static_cast<std::size_t>(a)];
        return e != "H" && e != "D" && e != "T";
    }
};

inline BondGraph ReadBondGraph(const std::string& molfile) {
    BondGraph g;
    std::vector<std::string> lines;
    std::istringstream in(molfile);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    if (lines.size() < 4 || lines[3].size() < 6) return g;
    const long atoms = std::strtol(lines[3].substr(0, 3).c_str(), nullptr, 10);
    const long bonds = std::strtol(lines[3].substr(3, 3).c_str(), nullptr, 10);
    if (atoms < 1 || bonds < 0 || lines.size() < static_cast<std::size_t>(4 + atoms + bonds)) return g;
    g.next.resize(static_cast<std::size_t>(atoms));
    for (long i = 0; i < atoms; ++i) {
        const std::string& l = lines[static_cast<std::size_t>(4 + i)];
        std::string sym = l.size() >= 34 ? l.substr(31, 3) : "";
        sym.erase(std::remove(sym.begin(), sym.end(), ' '), sym.end());
        g.elements.push_back(sym);
    }
    for (long b = 0; b < bonds; ++b) {
        const std::string& l = lines[static_cast<std::size_t>(4 + atoms + b)];
        if (l.size() < 9) return BondGraph{};
        const long x = std::strtol(l.substr(0, 3).c_str(), nullptr, 10) - 1;
        const long y = std::strtol(l.substr(3, 3).c_str(), nullptr, 10) - 1;
        const int order = static_cast<int>(std::strtol(l.substr(6, 3).c_str(), nullptr, 10));
        if (x < 0 || y < 0 || x >= atoms || y >= atoms) return BondGraph{};
        g.next[static_cast<std::size_t>(x)].push_back({static_cast<int>(y), order});
        g.next[static_cast<std::size_t>(y)].push_back({static_cast<int>(x), order});
    }
    return g;
}

}  // namespace lexorin_test
