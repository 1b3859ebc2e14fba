// Whether a locants column numbers its rings and chains along their bonds,
// read against the molfile's bonds alone:
//
// - a ring (a ring system of one ring) whose atoms carry exactly the
//   locants 1..n, all with the same primes, has k and k + 1, and n and 1,
//   on bonded atoms;
// - an atom outside every ring whose locant is a number k > 1 is bonded to
//   one of locant k - 1 outside every ring, or to an atom of no locant (the
//   carbon of an acid group stands at 1 of its chain); two bonded atoms
//   outside the rings whose locants are numbers differ by one, or one of
//   them is 1 (where a substituent chain begins);
// - each "toluene-N-" of the house or CAS name has a ring of six carbons
//   numbered 1..6 with the methyl's carbon at 1 and a further group's at N.
//
// Each check says through *checks whether it read anything; a column that
// does not stand one entry per molfile atom (an error answer) is declined
// and gives no fault.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "molfile_graph.h"
#include "naming_call.h"

namespace lexorin_test {

struct BondLocantChecks {
    bool declined = false;  // the column does not stand one per atom
    int rings = 0;          // rings numbered 1..n that were read
    bool chains = false;    // atoms outside the rings with number locants were read
    int toluenes = 0;       // "toluene-N-" citations read
    bool Checked() const { return rings > 0 || chains || toluenes > 0; }
};

// A locant that is a plain number with primes ("4", "2'"): its number and
// prime count; false for anything else (letters, N locants, blanks).
inline bool PlainLocant(const std::string& text, int& number, int& primes) {
    std::size_t i = 0;
    number = 0;
    primes = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number = number * 10 + (text[i] - '0');
        if (number > 1000) return false;
        ++i;
    }
    if (i == 0) return false;
    while (i < text.size() && text[i] == '\'') {
        ++primes;
        ++i;
    }
    return i == text.size();
}

// The ring systems of a graph: every part that its ring bonds (the bonds
// that are no bridge) join, with its count of ring bonds.
inline std::vector<std::pair<std::vector<int>, int>> RingSystems(const BondGraph& g) {
    const int n = static_cast<int>(g.next.size());
    std::vector<int> order(n, 0), low(n, 0);
    std::set<std::pair<int, int>> bridges;
    int counter = 0;
    for (int root = 0; root < n; ++root) {
        if (order[root]) continue;
        struct Frame {
            int v, parent;
            std::size_t next;
        };
        std::vector<Frame> stack{{root, -1, 0}};
        order[root] = low[root] = ++counter;
        while (!stack.empty()) {
            Frame& f = stack.back();
            const auto& adj = g.next[static_cast<std::size_t>(f.v)];
            if (f.next >= adj.size()) {
                const int v = f.v, parent = f.parent;
                stack.pop_back();
                if (parent >= 0) {
                    low[parent] = std::min(low[parent], low[v]);
                    if (low[v] > order[parent]) bridges.insert({std::min(v, parent), std::max(v, parent)});
                }
                continue;
            }
            const int w = adj[f.next++].first;
            if (w == f.parent) continue;
            if (order[w]) {
                low[f.v] = std::min(low[f.v], order[w]);
            } else {
                order[w] = low[w] = ++counter;
                stack.push_back({w, f.v, 0});
            }
        }
    }
    auto ringBond = [&](int a, int b) { return !bridges.count({std::min(a, b), std::max(a, b)}); };
    std::vector<int> part(n, -1);
    std::vector<std::pair<std::vector<int>, int>> systems;
    for (int a = 0; a < n; ++a) {
        if (part[a] >= 0) continue;
        bool inRing = false;
        for (const auto& [b, order_] : g.next[static_cast<std::size_t>(a)]) inRing = inRing || (b != a && ringBond(a, b));
        if (!inRing) continue;
        const int id = static_cast<int>(systems.size());
        systems.push_back({{}, 0});
        std::vector<int> todo{a};
        part[a] = id;
        int ends = 0;
        while (!todo.empty()) {
            const int v = todo.back();
            todo.pop_back();
            systems.back().first.push_back(v);
            for (const auto& [w, order_] : g.next[static_cast<std::size_t>(v)]) {
                if (!ringBond(v, w)) continue;
                ++ends;
                if (part[w] < 0) {
                    part[w] = id;
                    todo.push_back(w);
                }
            }
        }
        systems.back().second = ends / 2;
    }
    return systems;
}

inline bool Bonded(const BondGraph& g, int a, int b) {
    for (const auto& [w, order] : g.next[static_cast<std::size_t>(a)])
        if (w == b) return true;
    return false;
}

// The "N" of every "toluene-N-" in a name (any case).
inline std::vector<int> CitedTolueneLocants(const std::string& name) {
    std::string low;
    for (char c : name) low.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    std::vector<int> out;
    for (std::size_t at = low.find("toluene-"); at != std::string::npos; at = low.find("toluene-", at + 1)) {
        const std::size_t d = at + 8;
        if (d + 1 < low.size() && std::isdigit(static_cast<unsigned char>(low[d])) && low[d + 1] == '-')
            out.push_back(low[d] - '0');
    }
    return out;
}

inline std::vector<std::string> BondLocantFaults(const std::string& molfile, const std::string& house,
                                                 const std::string& cas, const std::string& locants,
                                                 BondLocantChecks* checks = nullptr) {
    std::vector<std::string> faults;
    BondLocantChecks seen;
    const BondGraph g = ReadBondGraph(molfile);
    const std::vector<std::string> column = LocantEntries(locants);
    const int n = static_cast<int>(g.elements.size());
    if (n == 0 || static_cast<int>(column.size()) != n) {
        seen.declined = true;
        if (checks) *checks = seen;
        return faults;
    }
    std::vector<int> number(n, 0), primes(n, 0);
    std::vector<bool> plain(n, false), inRing(n, false);
    for (int a = 0; a < n; ++a) plain[a] = PlainLocant(column[a], number[a], primes[a]);
    const auto systems = RingSystems(g);
    for (const auto& [atoms, bonds] : systems)
        for (int a : atoms) inRing[a] = true;
    auto methylCarbon = [&](int b) {
        if (inRing[b] || g.elements[b] != "C") return false;
        int heavy = 0;
        for (const auto& [c, order] : g.next[b]) heavy += g.Heavy(c) ? 1 : 0;
        return heavy == 1;
    };

    // Rings numbered 1..n round their bonds; the six-carbon ones kept for
    // the toluene check as (locant -> atom).
    std::vector<std::vector<int>> sixCarbonRings;
    for (const auto& [atoms, bonds] : systems) {
        const int size = static_cast<int>(atoms.size());
        if (bonds != size) continue;  // more than one ring
        std::vector<int> at(size + 1, -1);
        bool numbered = true;
        for (int a : atoms) {
            if (!plain[a] || primes[a] != primes[atoms.front()] || number[a] < 1 || number[a] > size ||
                at[number[a]] >= 0) {
                numbered = false;
                break;
            }
            at[number[a]] = a;
        }
        if (!numbered) continue;
        ++seen.rings;
        for (int k = 1; k <= size; ++k) {
            const int next = k % size + 1;
            if (!Bonded(g, at[k], at[next])) {
                faults.push_back("ring: locants " + std::to_string(k) + " and " + std::to_string(next) +
                                 " on atoms " + std::to_string(at[k] + 1) + " and " + std::to_string(at[next] + 1) +
                                 ", which are not bonded");
                break;
            }
        }
        bool carbon = size == 6;
        for (int a : atoms) carbon = carbon && g.elements[a] == "C";
        if (carbon) sixCarbonRings.push_back(at);
    }

    // Chains.
    for (int a = 0; a < n; ++a) {
        if (inRing[a] || !plain[a] || !g.Heavy(a)) continue;
        seen.chains = true;
        const int k = number[a];
        bool before = false, groupAtom = false;
        for (const auto& [b, order] : g.next[a]) {
            if (!g.Heavy(b)) continue;
            if (column[b].find_first_not_of(' ') == std::string::npos) groupAtom = true;
            if (inRing[b] || !plain[b]) continue;
            if (number[b] == k - 1) before = true;
            if (b > a && std::abs(number[b] - k) != 1 && std::min(number[b], k) != 1)
                faults.push_back("chain: locants " + std::to_string(k) + " and " + std::to_string(number[b]) +
                                 " on bonded atoms " + std::to_string(a + 1) + " and " + std::to_string(b + 1));
        }
        if (k > 1 && !before && !groupAtom)
            faults.push_back("chain: atom " + std::to_string(a + 1) + " of locant " + std::to_string(k) +
                             " is bonded to no chain atom of locant " + std::to_string(k - 1));
    }

    // Toluene names.
    for (const std::string* name : {&house, &cas}) {
        for (int cited : CitedTolueneLocants(*name)) {
            ++seen.toluenes;
            bool found = false;
            for (const std::vector<int>& at : sixCarbonRings) {
                if (cited < 2 || cited > 6) continue;
                bool methyl = false, group = false;
                for (const auto& [b, order] : g.next[at[1]]) methyl = methyl || methylCarbon(b);
                for (const auto& [b, order] : g.next[at[cited]])
                    group = group || (g.Heavy(b) && !inRing[b] && !methylCarbon(b));
                found = found || (methyl && group);
            }
            if (!found)
                faults.push_back((name == &house ? std::string("house") : std::string("CAS")) + " name: toluene-" +
                                 std::to_string(cited) +
                                 "-, but no ring has 1 at the methyl's carbon and " + std::to_string(cited) +
                                 " at the group's");
        }
    }
    if (checks) *checks = seen;
    return faults;
}

// The rows of one table that the guard read: Faults runs it on one answer
// and counts; the counts are printed when the tally goes.
struct BondLocantTally {
    const char* table;
    // declined: the column does not stand one per atom (unread) or holds
    // no ring numbered 1..n, no chain locant and no toluene (nothing).
    int rows = 0, checked = 0, declined = 0, unread = 0, ringRows = 0, chainRows = 0, tolueneRows = 0;
    explicit BondLocantTally(const char* name) : table(name) {}
    BondLocantTally(const BondLocantTally&) = delete;
    BondLocantTally& operator=(const BondLocantTally&) = delete;
    std::vector<std::string> Faults(const std::string& molfile, const std::string& house, const std::string& cas,
                                    const std::string& locants) {
        BondLocantChecks c;
        std::vector<std::string> faults = BondLocantFaults(molfile, house, cas, locants, &c);
        ++rows;
        checked += c.Checked() ? 1 : 0;
        declined += c.declined || !c.Checked() ? 1 : 0;
        unread += c.declined ? 1 : 0;
        ringRows += c.rings > 0 ? 1 : 0;
        chainRows += c.chains ? 1 : 0;
        tolueneRows += c.toluenes > 0 ? 1 : 0;
        return faults;
    }
    ~BondLocantTally() {
        std::printf("bond locants, %s: %d rows, %d checked (rings %d, chains %d, toluene %d), %d declined (%d columns "
                    "not one per atom, %d with nothing to read)\n",
                    table, rows, checked, ringRows, chainRows, tolueneRows, declined, unread, declined - unread);
    }
};

}  // namespace lexorin_test
