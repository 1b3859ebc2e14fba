// Whether a name and its own locants column agree on where the name puts
// two things on the structure:
//
// - the R/S descriptors that the name gives its parent ("(1R,2S)-" at the
//   head of the name): the atoms that the locants column gives the cited
//   locant must include one that the stereo library labels so;
// - the prefixes cited at the nitrogens of the parent's principal groups
//   ("N,N-dimethyl", "N'-ethyl", "N4'-methyl"): the alkyl must hang on the
//   nitrogen of the group whose parent atom carries the locant that the
//   citation points at (N the group at the lowest suffix locant, N' the
//   next; Nx the group at locant x).
//
// Both checks read the house name and the CAS name against the one locants
// column.  Each says through *checked whether it decided anything; where it
// cannot tell, it returns no fault.  The stereo check asks the stereo
// library for its labels (through the naming library's molfile reader, from
// a clean naming state), so it is run between naming calls, not within one.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "lexorin/input/input.h"
#include "lexorin/model/state.h"
#include "molfile_builder.h"
#include "molfile_graph.h"
#include "naming_call.h"
#include "tarvel/tarvel.h"

namespace lexorin_test {


// ---- the R/S descriptors of the parent ------------------------------------

struct CitedDescriptor {
    std::string locant;
    char label = 0;  // 'R' or 'S'
};

// The R/S descriptors with locants of the group that opens a name
// ("(1R,2S)-..." gives 1R and 2S; its E/Z entries and a lone "(R)" give
// none).  Empty when the name opens with no descriptor group: an opening
// bracket whose entries are not all descriptors ("(2-Amino-ethyl)-...") is a
// prefix.
inline std::vector<CitedDescriptor> ParentDescriptors(const std::string& name) {
    std::vector<CitedDescriptor> out;
    if (name.empty() || name[0] != '(') return out;
    const std::size_t close = name.find(')');
    if (close == std::string::npos || close + 1 >= name.size() || name[close + 1] != '-') return out;
    static const std::regex kEntry(R"(([0-9]+[a-z]?'*)?([RSEZrs]))");
    std::istringstream entries(name.substr(1, close - 1));
    std::vector<CitedDescriptor> found;
    for (std::string e; std::getline(entries, e, ',');) {
        std::smatch m;
        if (!std::regex_match(e, m, kEntry)) return out;
        const char label = m[2].str()[0];
        if (m[1].length() > 0 && (label == 'R' || label == 'S')) found.push_back({m[1], label});
    }
    return found;
}

// The R/S labels that the stereo library gives a molfile's atoms, read
// through the naming library's own stereo request: one entry per molfile
// atom in atom order, 'R', 'S' or 0.  Empty when the molfile is not read,
// the stereo library refuses it, or the request does not stand atom for
// atom for the molfile (a molfile of more atoms than the model holds).
inline std::vector<char> StereoLibraryLabels(const std::string& molfile, std::size_t atoms) {
    constexpr int kCapacity = 62000;
    constexpr long kAnswerR = -1, kAnswerS = 1;  // the R/S number of an answer's atom line
    std::vector<char> labels;
    CleanState();
    std::vector<char> ct(kCapacity, '\0');
    const bool read = lexorin::ReadMolfile(molfile.c_str(), ct.data(), kCapacity);
    const lexorin::ReaderFacts facts = lexorin::St().Reader;
    lexorin::FreeNamingData();
    if (!read || facts.DrawnAtomCount != 0) return labels;
    if (AssignCip(ct.data(), kCapacity, nullptr) != 0) return labels;
    std::istringstream in(std::string(ct.data()));
    long n = 0;
    // The request's atoms: the model's, and hydrogen atoms the reader adds.
    if (!(in >> n) || n < 1 || n > 2 * lexorin::kMaxAtoms) return labels;
    labels.assign(atoms, 0);
    for (long k = 1; k <= n; ++k) {
        long z = 0, rs = 0, units = 0;
        if (!(in >> z >> rs >> units)) return {};
        // The molfile atom of request atom k: the same number unless the
        // request left plain hydrogen atoms out; 0 for an added hydrogen.
        long atom = k;
        if (facts.RequestSourceCount != 0) atom = k <= lexorin::kMaxAtoms ? facts.RequestSourceAtom[k] : 0;
        if (atom < 1 || atom > static_cast<long>(atoms) || (rs != kAnswerR && rs != kAnswerS)) continue;
        labels[static_cast<std::size_t>(atom - 1)] = rs == kAnswerR ? 'R' : 'S';
    }
    return labels;
}

// What disagrees between the parent's descriptors of a name and the atoms
// of its locants: a cited descriptor at a locant whose atoms the stereo
// library labels, none of them with that descriptor, or at a locant none of
// whose atoms it labels.  Several atoms may carry one locant (a prefix's own
// carbons are numbered 1, 2, ... too): each of those the stereo library
// labels R or S is a candidate, and one carrying the descriptor suffices,
// so a parent atom and a prefix atom of the same locant and opposite labels
// pass either way.  Empty with *checked false when neither name gives its
// parent a descriptor with a locant, or when the stereo library gives no
// labels for the molfile or the locants do not stand one per atom.
inline std::vector<std::string> ParentStereoFaults(const std::string& molfile, const std::string& house,
                                                   const std::string& cas, const std::string& locants,
                                                   bool* checked = nullptr) {
    std::vector<std::string> faults;
    if (checked) *checked = false;
    const std::vector<CitedDescriptor> h = ParentDescriptors(house), c = ParentDescriptors(cas);
    if (h.empty() && c.empty()) return faults;
    const std::vector<std::string> column = LocantEntries(locants);
    if (ReadBondGraph(molfile).elements.size() != column.size()) return faults;
    const std::vector<char> labels = StereoLibraryLabels(molfile, column.size());
    if (labels.empty()) return faults;
    if (checked) *checked = true;
    for (const auto& [which, cited] : {std::pair{"house", &h}, std::pair{"CAS", &c}})
        for (const CitedDescriptor& d : *cited) {
            std::string seen;
            for (std::size_t a = 0; a < column.size(); ++a)
                if (column[a] == d.locant && labels[a] != 0) seen += labels[a];
            if (seen.empty())
                faults.push_back(std::string(which) + " name: " + d.locant + d.label +
                                 ", but the stereo library labels no atom of locant " + d.locant);
            else if (seen.find(d.label) == std::string::npos)
                faults.push_back(std::string(which) + " name: " + d.locant + d.label + ", but the atoms of locant " +
                                 d.locant + " are " + seen);
        }
    return faults;
}

// ---- the prefixes at the nitrogens of the principal groups ----------------

// The heavy atoms reached from b without passing through from; *loops set
// when the walk comes back to from (from lies in a ring with b).
inline std::vector<int> BranchAtoms(const BondGraph& g, int from, int b, bool* loops) {
    std::vector<bool> seen(g.elements.size(), false);
    seen[static_cast<std::size_t>(from)] = true;
    std::vector<int> todo{b}, out;
    *loops = false;
    while (!todo.empty()) {
        const int a = todo.back();
        todo.pop_back();
        if (seen[static_cast<std::size_t>(a)]) continue;
        seen[static_cast<std::size_t>(a)] = true;
        out.push_back(a);
        for (const auto& [c, order] : g.next[static_cast<std::size_t>(a)]) {
            if (c == from && a != b) *loops = true;
            if (!seen[static_cast<std::size_t>(c)] && g.Heavy(c)) todo.push_back(c);
        }
    }
    return out;
}

// A branch of carbon atoms as text that does not depend on the atom order:
// a tree of "C(...)" with its children sorted ("=" before a child on a
// multiple bond), or "ring:<carbons>:<r when the first atom is in a ring,
// else c>:<u when it holds a double or aromatic bond, else s>" for a branch
// that holds a ring; "" for one that holds another element.
inline std::string BranchShape(const BondGraph& g, int from, int b) {
    bool loops = false;
    const std::vector<int> atoms = BranchAtoms(g, from, b, &loops);
    if (loops) return "";
    int bondEnds = 0;
    bool unsaturated = false;
    for (int a : atoms) {
        if (g.elements[static_cast<std::size_t>(a)] != "C") return "";
        for (const auto& [c, order] : g.next[static_cast<std::size_t>(a)])
            if (c != from && g.Heavy(c)) {
                ++bondEnds;
                unsaturated = unsaturated || order != 1;
            }
    }
    const int bondsInside = bondEnds / 2;
    if (bondsInside >= static_cast<int>(atoms.size())) {
        // A ring: whether the first atom lies in it (phenyl) or hangs on it
        // (benzyl).
        bool inRing = false;
        for (const auto& [c, order] : g.next[static_cast<std::size_t>(b)]) {
            if (c == from || !g.Heavy(c)) continue;
            bool back = false;
            BranchAtoms(g, b, c, &back);
            inRing = inRing || back;
        }
        return "ring:" + std::to_string(atoms.size()) + ":" + (inRing ? "r" : "c") + ":" + (unsaturated ? "u" : "s");
    }
    const std::function<std::string(int, int)> tree = [&](int a, int parent) {
        std::vector<std::string> kids;
        for (const auto& [c, order] : g.next[static_cast<std::size_t>(a)])
            if (c != parent && c != from && g.Heavy(c)) kids.push_back((order == 1 ? "" : "=") + tree(c, a));
        std::sort(kids.begin(), kids.end());
        std::string s = "C(";
        for (const std::string& k : kids) s += k;
        return s + ")";
    };
    return tree(b, from);
}

// The shape of a prefix's word as BranchShape writes it; "" for a word that
// is no plain alkyl, cycloalkyl, phenyl or benzyl.
inline std::string WordShape(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::map<std::string, std::string> kShapes = {
        {"methyl", "C()"},
        {"ethyl", "C(C())"},
        {"propyl", "C(C(C()))"},
        {"isopropyl", "C(C()C())"},
        {"butyl", "C(C(C(C())))"},
        {"isobutyl", "C(C(C()C()))"},
        {"pentyl", "C(C(C(C(C()))))"},
        {"hexyl", "C(C(C(C(C(C())))))"},
        {"cyclohexyl", "ring:6:r:s"},
        {"phenyl", "ring:6:r:u"},
        {"benzyl", "ring:7:c:u"},
    };
    const auto it = kShapes.find(word);
    return it == kShapes.end() ? "" : it->second;
}

// A nitrogen of a principal group as the structure shows it: the parent
// atom that the group hangs on (the atom an amine nitrogen is bonded to;
// for an amide or sulfonamide the atom that carries its C(=O) or S(=O)(=O),
// or the amide carbon itself where the locants number it, as in a chain
// diamide) and the shapes of the other branches on the nitrogen.
struct GroupNitrogen {
    int atom = -1;
    int groupAtom = -1;
    std::vector<std::string> shapes;
};

// Whether atom a is a carbon or sulfur with a double bond to an oxygen.
inline bool Acyl(const BondGraph& g, int a) {
    const std::string& e = g.elements[static_cast<std::size_t>(a)];
    if (e != "C" && e != "S") return false;
    for (const auto& [c, order] : g.next[static_cast<std::size_t>(a)])
        if (order == 2 && g.elements[static_cast<std::size_t>(c)] == "O") return true;
    return false;
}

// The nitrogens outside rings whose group atom is plain to see: an amide
// nitrogen on one acyl atom, or an amine nitrogen of one branch that holds
// another element than carbon (the way to the parent's other groups), all
// its other branches being of carbon alone.  An amine nitrogen of two such
// branches (an aminoalkyl prefix on it) is left out and counted in
// *unplaced, as is an amide nitrogen whose acyl atom hangs on no one atom.
inline std::vector<GroupNitrogen> GroupNitrogens(const BondGraph& g, const std::vector<std::string>& column,
                                                 int* unplaced) {
    std::vector<GroupNitrogen> out;
    *unplaced = 0;
    for (std::size_t n = 0; n < g.elements.size(); ++n) {
        if (g.elements[n] != "N") continue;
        const int atom = static_cast<int>(n);
        std::vector<int> heavy, acyl, other;
        bool ring = false, single = true;
        for (const auto& [c, order] : g.next[n]) {
            if (!g.Heavy(c)) continue;
            heavy.push_back(c);
            single = single && order == 1;
            bool loops = false;
            const std::vector<int> branch = BranchAtoms(g, atom, c, &loops);
            ring = ring || loops;
            if (Acyl(g, c)) acyl.push_back(c);
            bool hetero = false;
            for (int a : branch) hetero = hetero || g.elements[static_cast<std::size_t>(a)] != "C";
            if (hetero) other.push_back(c);
        }
        if (ring || !single) continue;
        int parent = -1;
        if (acyl.size() == 1) parent = acyl[0];
        else if (acyl.empty() && other.size() == 1) parent = other[0];
        if (parent < 0) {
            ++*unplaced;
            continue;
        }
        GroupNitrogen gn;
        gn.atom = atom;
        gn.groupAtom = parent;
        const std::string& own = column[static_cast<std::size_t>(parent)];
        if (Acyl(g, parent) && own.find_first_not_of(' ') == std::string::npos) {
            // The group atom is the one atom besides the nitrogen and the
            // oxygen atoms that the acyl atom is bonded to.
            std::vector<int> carriers;
            for (const auto& [c, order] : g.next[static_cast<std::size_t>(parent)])
                if (c != atom && g.Heavy(c) && g.elements[static_cast<std::size_t>(c)] != "O") carriers.push_back(c);
            if (carriers.size() != 1) {
                ++*unplaced;
                continue;
            }
            gn.groupAtom = carriers[0];
        }
        for (int c : heavy)
            if (c != parent) gn.shapes.push_back(BranchShape(g, atom, c));
        out.push_back(gn);
    }
    return out;
}

// One nitrogen as a name cites it: "N" with its primes, or "N" with a
// superscript locant, and the shapes of the alkyls cited there (other
// prefixes there are not counted).
struct NitrogenCitation {
    int primes = 0;
    std::string superscript;
    std::vector<std::string> shapes;
};

// The pieces of a name between the hyphens outside brackets.
inline std::vector<std::string> TopLevelPieces(const std::string& name) {
    std::vector<std::string> pieces(1);
    int depth = 0;
    for (char c : name) {
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c == '-' && depth == 0) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

// The locants of the principal groups of a name's parent, in the order the
// name cites them ("-1,4-diamine": 1, 4; a trivial diamide by its name),
// for a parent of two or more amine or amide groups; empty for any other
// name.
inline std::vector<std::string> SuffixLocants(const std::vector<std::string>& pieces) {
    std::vector<std::string> out;
    if (pieces.empty()) return out;
    std::string last = pieces.back();
    for (char& c : last) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::map<std::string, std::vector<std::string>> kTrivial = {
        {"methanediamine", {"1", "1"}}, {"malonamide", {"1", "3"}},     {"succinamide", {"1", "4"}},
        {"glutaramide", {"1", "5"}},    {"adipamide", {"1", "6"}},      {"phthalamide", {"1", "2"}},
        {"isophthalamide", {"1", "3"}}, {"terephthalamide", {"1", "4"}},
    };
    const auto trivial = kTrivial.find(last);
    if (trivial != kTrivial.end()) return trivial->second;
    static const std::regex kSuffix(R"((di|tri|tetra)(amine|amide|carboxamide|sulfonamide))");
    static const std::regex kLocants(R"([0-9]+[a-z]?'*(,[0-9]+[a-z]?'*)+)");
    if (pieces.size() < 2 || !std::regex_match(last, kSuffix) || !std::regex_match(pieces[pieces.size() - 2], kLocants))
        return out;
    std::istringstream in(pieces[pieces.size() - 2]);
    for (std::string l; std::getline(in, l, ',');) out.push_back(l);
    const std::size_t want = last.rfind("tetra", 0) == 0 ? 4 : last.rfind("tri", 0) == 0 ? 3 : 2;
    if (out.size() != want) out.clear();
    return out;
}

// The nitrogens that a name's prefixes outside brackets cite, keyed by the
// citation ("N", "N'", "N%4'&").
inline std::map<std::string, NitrogenCitation> CitedNitrogens(const std::vector<std::string>& pieces) {
    std::map<std::string, NitrogenCitation> out;
    static const std::regex kNitrogen(R"(#N!('*)|#N!%([0-9]+[a-z]?'*)&)");
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        std::istringstream in(pieces[i]);
        std::vector<std::string> entries;
        for (std::string e; std::getline(in, e, ',');) entries.push_back(e);
        bool all = !entries.empty();
        for (const std::string& e : entries) all = all && std::regex_match(e, kNitrogen);
        if (!all) continue;
        // The word: its multiplier must count the locants.
        static const char* const kMultipliers[] = {"", "", "di", "tri", "tetra"};
        std::string word = pieces[i + 1];
        if (!word.empty()) word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        std::string shape;
        if (entries.size() < sizeof kMultipliers / sizeof kMultipliers[0]) {
            const std::string mult = kMultipliers[entries.size()];
            if (word.rfind(mult, 0) == 0) shape = WordShape(word.substr(mult.size()));
        }
        for (const std::string& e : entries) {
            std::smatch m;
            std::regex_match(e, m, kNitrogen);
            NitrogenCitation& c = out[e];
            c.primes = static_cast<int>(m[1].length());
            c.superscript = m[2];
            if (!shape.empty()) c.shapes.push_back(shape);
        }
    }
    return out;
}

// What disagrees between the prefixes a name cites at the nitrogens of its
// parent's principal groups and the nitrogens that the locants column
// places at those groups.  A citation is decided when the structure shows
// a group nitrogen on an atom of the cited locant and one on an atom of
// another locant; then its alkyls must hang on a nitrogen of the cited
// locant.  Where every group nitrogen stands on atoms of one locant
// (a methanediamine: both on carbon 1) the citations can only be told
// apart by their nitrogens: N's alkyls and N''s must hang on two different
// nitrogens (*apart set).  Both come from one search that gives every
// citation its own nitrogen; it also fails, with neither flag set, where no
// nitrogen of the cited locant carries the alkyls at all.  A citation whose
// locant no group nitrogen shows is decided, and wrong, where every other
// nitrogen's group is known.  Not decided, and never a fault: a name whose
// parent does not end in two or more amine or amide groups, a citation of
// no plain alkyl, and a citation whose locant no group nitrogen shows while
// a nitrogen's group is not known (an aminoalkyl prefix on it).
inline std::vector<std::string> NitrogenPrefixFaults(const std::string& molfile, const std::string& house,
                                                     const std::string& cas, const std::string& locants,
                                                     bool* checked = nullptr, bool* apart = nullptr) {
    std::vector<std::string> faults;
    if (checked) *checked = false;
    if (apart) *apart = false;
    const BondGraph g = ReadBondGraph(molfile);
    const std::vector<std::string> column = LocantEntries(locants);
    if (g.elements.empty() || column.size() != g.elements.size()) return faults;
    std::vector<GroupNitrogen> nitrogens;
    int unplaced = 0;
    bool read = false;
    for (const auto& [which, name] : {std::pair{"house", &house}, std::pair{"CAS", &cas}}) {
        const std::vector<std::string> pieces = TopLevelPieces(*name);
        const std::vector<std::string> groups = SuffixLocants(pieces);
        if (groups.empty()) continue;
        if (!read) nitrogens = GroupNitrogens(g, column, &unplaced), read = true;
        // Each citation with its alkyls and the nitrogens it may stand on.
        struct Need {
            std::string key, locant;
            std::vector<std::string> shapes;
            std::vector<std::size_t> on;  // indexes into nitrogens
        };
        std::vector<Need> needs;
        for (const auto& [key, c] : CitedNitrogens(pieces)) {
            if (c.shapes.empty()) continue;
            std::string locant = c.superscript;
            if (locant.empty()) {
                if (c.primes >= static_cast<int>(groups.size())) continue;
                locant = groups[static_cast<std::size_t>(c.primes)];
            }
            Need need{key, locant, c.shapes, {}};
            bool elsewhere = false;
            for (std::size_t i = 0; i < nitrogens.size(); ++i) {
                if (column[static_cast<std::size_t>(nitrogens[i].groupAtom)] == locant) need.on.push_back(i);
                else elsewhere = true;
            }
            if (need.on.empty()) {
                // No nitrogen stands on an atom of the cited locant: wrong
                // unless that group's nitrogen is one left unplaced.
                if (unplaced != 0 || !elsewhere) continue;
                if (checked) *checked = true;
                faults.push_back(std::string(which) + " name: " + key + " points at the group at " + locant +
                                 ", but no nitrogen stands on an atom of that locant");
                continue;
            }
            if (elsewhere && checked) *checked = true;
            needs.push_back(need);
        }
        if (needs.empty()) continue;
        if (apart && needs.size() >= 2) {
            for (const Need& a : needs)
                for (const Need& b : needs)
                    if (&a != &b && a.on == b.on) *apart = true;
        }
        // Which nitrogens carry a citation's alkyls.
        const auto carries = [&](const Need& n, std::size_t i) {
            std::vector<std::string> have = nitrogens[i].shapes;
            for (const std::string& s : n.shapes) {
                const auto it = std::find(have.begin(), have.end(), s);
                if (it == have.end()) return false;
                have.erase(it);
            }
            return true;
        };
        std::vector<bool> taken(nitrogens.size(), false);
        const std::function<bool(std::size_t)> place = [&](std::size_t k) {
            if (k == needs.size()) return true;
            for (std::size_t i : needs[k].on) {
                if (taken[i] || !carries(needs[k], i)) continue;
                taken[i] = true;
                if (place(k + 1)) return true;
                taken[i] = false;
            }
            return false;
        };
        if (place(0)) continue;
        std::string what;
        for (const Need& n : needs) {
            std::string on;
            for (std::size_t i : n.on) on += (on.empty() ? "" : " ") + std::to_string(nitrogens[i].atom + 1);
            what += " " + n.key + " (group at " + n.locant + ", nitrogen " + on + ")";
        }
        faults.push_back(std::string(which) + " name: no nitrogen of the cited group carries the prefixes of" + what);
    }
    return faults;
}

}  // namespace lexorin_test
