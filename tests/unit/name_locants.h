// Whether a name and its own locants column agree on where the name puts
// two things on the structure:
//
// - the R/S and E/Z descriptors that the name gives its parent ("(1R,2S)-",
//   "(2Z,4E)-" at the head of the name): the atoms that the locants column
//   gives the cited locant must include one that the stereo library labels
//   so, and an E/Z at locant k must stand on a double bond from an atom of
//   locant k (to one of k+1) that it labels so;
// - the prefixes cited at the nitrogens of the parent's principal groups
//   ("N,N-dimethyl", "N'-ethyl", "N4'-methyl", "N-(2-amino-ethyl)"): the
//   prefix must hang on the nitrogen of the group whose parent atom carries
//   the locant that the citation points at (N the group at the lowest
//   suffix locant, N' the next; Nx the group at locant x).
//
// Both checks read the house name and the CAS name against the one locants
// column.  Each says through *checked whether it decided anything; where it
// cannot tell, it returns no fault, and the nitrogen check says through
// *declined which citations it could not decide, so that a caller fails on
// them rather than passing in silence.  The stereo check asks the stereo
// library for its labels (through the naming library's molfile reader, from
// a clean naming state), so it is run between naming calls, not within one.
//
// These are the guards that hold: the end-to-end and atom-order tests fail
// on them.  scripts/part_locants.py checks the same two things on generated
// families of diamines, diamides and diesters in ten atom orders, with
// RDKit's CIP labels instead of the stereo library's, as a measurement;
// where the two disagree, the fault is looked for here first.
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


// ---- the R/S and E/Z descriptors of the parent ----------------------------

struct CitedDescriptor {
    std::string locant;
    char label = 0;  // 'R', 'S', 'E' or 'Z'
};

// The descriptors with locants of the groups that open a name ("(1R,2S)-..."
// gives 1R and 2S; "(2Z,4E)-(2R,3S)-..." gives 2Z, 4E, 2R and 3S; a lone
// "(R)" or "(E)" gives none).  Only the groups at the head count, each
// followed by a hyphen: a bracket whose entries are not all descriptors
// ("(2-Amino-ethyl)-...") is a prefix and ends the head.
inline std::vector<CitedDescriptor> ParentDescriptors(const std::string& name) {
    std::vector<CitedDescriptor> found;
    static const std::regex kEntry(R"(([0-9]+[a-z]?'*)?([RSEZrs]))");
    std::size_t at = 0;
    while (at < name.size() && name[at] == '(') {
        const std::size_t close = name.find(')', at);
        if (close == std::string::npos || close + 1 >= name.size() || name[close + 1] != '-') break;
        std::istringstream entries(name.substr(at + 1, close - at - 1));
        std::vector<CitedDescriptor> group;
        bool all = true;
        for (std::string e; std::getline(entries, e, ',');) {
            std::smatch m;
            if (!std::regex_match(e, m, kEntry)) {
                all = false;
                break;
            }
            const char label = m[2].str()[0];
            if (m[1].length() > 0 && label != 'r' && label != 's') group.push_back({m[1], label});
        }
        if (!all) break;
        found.insert(found.end(), group.begin(), group.end());
        at = close + 2;
    }
    return found;
}

// The labels that the stereo library gives a molfile: R/S per atom ('R',
// 'S' or 0, one entry per molfile atom in atom order) and E/Z per double
// bond (0-based molfile atoms, lower first, with 'E' or 'Z').
struct StereoAnswer {
    std::vector<char> atoms;
    struct Bond {
        int a = -1, b = -1;
        char label = 0;
    };
    std::vector<Bond> bonds;
};

// The stereo library's answer for a molfile, read through the naming
// library's own stereo request.  Empty when the molfile is not read, the
// stereo library refuses it, or the request does not stand atom for atom
// for the molfile (a molfile of more atoms than the model holds).
inline StereoAnswer StereoLibraryAnswer(const std::string& molfile, std::size_t atoms) {
    constexpr int kCapacity = 62000;
    constexpr long kAnswerR = -1, kAnswerS = 1;   // the R/S number of an answer's atom line
    constexpr long kAnswerZ = 10, kAnswerE = 18;  // the E/Z number of an answer's bond cell
    StereoAnswer answer;
    CleanState();
    std::vector<char> ct(kCapacity, '\0');
    const bool read = lexorin::ReadMolfile(molfile.c_str(), ct.data(), kCapacity);
    const lexorin::ReaderFacts facts = lexorin::St().Reader;
    lexorin::FreeNamingData();
    if (!read || facts.DrawnAtomCount != 0) return answer;
    if (AssignCip(ct.data(), kCapacity, nullptr) != 0) return answer;
    std::istringstream in(std::string(ct.data()));
    long n = 0;
    // The request's atoms: the model's, and hydrogen atoms the reader adds.
    if (!(in >> n) || n < 1 || n > 2 * lexorin::kMaxAtoms) return answer;
    // The molfile atom (1-based) of request atom k: the same number unless
    // the request left plain hydrogen atoms out; 0 for an added hydrogen.
    const auto source = [&](long k) -> long {
        long atom = k;
        if (facts.RequestSourceCount != 0) atom = k <= lexorin::kMaxAtoms ? facts.RequestSourceAtom[k] : 0;
        return atom >= 1 && atom <= static_cast<long>(atoms) ? atom : 0;
    };
    std::vector<char> labels(atoms, 0);
    for (long k = 1; k <= n; ++k) {
        long z = 0, rs = 0, units = 0;
        if (!(in >> z >> rs >> units)) return {};
        const long atom = source(k);
        if (atom == 0 || (rs != kAnswerR && rs != kAnswerS)) continue;
        labels[static_cast<std::size_t>(atom - 1)] = rs == kAnswerR ? 'R' : 'S';
    }
    // A row of bond cells per request atom; the cell of atoms i < j holds
    // the E/Z of their bond.
    std::vector<StereoAnswer::Bond> bonds;
    for (long i = 1; i <= n; ++i)
        for (long j = 1; j <= n; ++j) {
            long cell = 0;
            if (!(in >> cell)) return {};
            if (cell != kAnswerZ && cell != kAnswerE) continue;
            const long a = source(std::min(i, j)), b = source(std::max(i, j));
            if (a == 0 || b == 0) continue;
            bonds.push_back({static_cast<int>(std::min(a, b) - 1), static_cast<int>(std::max(a, b) - 1),
                             cell == kAnswerZ ? 'Z' : 'E'});
        }
    answer.atoms = std::move(labels);
    answer.bonds = std::move(bonds);
    return answer;
}

// The locant after a chain or ring locant: "3" after "2", "3'" after "2'";
// "" after a locant with a letter ("4a").
inline std::string NextLocant(const std::string& locant) {
    std::size_t digits = 0;
    while (digits < locant.size() && std::isdigit(static_cast<unsigned char>(locant[digits]))) ++digits;
    if (digits == 0 || digits > 6 || locant.find_first_not_of('\'', digits) != std::string::npos) return "";
    return std::to_string(std::stol(locant.substr(0, digits)) + 1) + locant.substr(digits);
}

// What disagrees between the parent's descriptors of a name and the atoms
// of its locants.  An R/S descriptor at a locant: the atoms of that locant
// that the stereo library labels R or S must include one labelled so.  An
// E/Z descriptor at locant k: it belongs to the double bond between the
// atoms of locants k and k+1 (a chain's bond k, a ring's bond from k to the
// next atom), or, where the stereo library labels no such bond, to a
// labelled double bond from an atom of locant k to an atom of another
// locant (the ring bond that closes at k, as 10-1 in a ring of ten); one of
// those bonds must be labelled so.  Several atoms may carry one locant (a
// prefix's own carbons are numbered 1, 2, ... too): each labelled atom or
// bond of the locants is a candidate, and one carrying the descriptor
// suffices, so a parent atom and a prefix atom of the same locant and
// opposite labels pass either way.  A descriptor at a locant none of whose
// atoms or bonds the stereo library labels is a fault.  Empty with
// *checked false when neither name gives its parent a descriptor with a
// locant, or when the stereo library gives no labels for the molfile or the
// locants do not stand one per atom.
inline std::vector<std::string> ParentStereoFaults(const std::string& molfile, const std::string& house,
                                                   const std::string& cas, const std::string& locants,
                                                   bool* checked = nullptr) {
    std::vector<std::string> faults;
    if (checked) *checked = false;
    const std::vector<CitedDescriptor> h = ParentDescriptors(house), c = ParentDescriptors(cas);
    if (h.empty() && c.empty()) return faults;
    const std::vector<std::string> column = LocantEntries(locants);
    if (ReadBondGraph(molfile).elements.size() != column.size()) return faults;
    const StereoAnswer answer = StereoLibraryAnswer(molfile, column.size());
    if (answer.atoms.empty()) return faults;
    if (checked) *checked = true;
    const auto at = [&](int a) -> const std::string& { return column[static_cast<std::size_t>(a)]; };
    for (const auto& [which, cited] : {std::pair{"house", &h}, std::pair{"CAS", &c}})
        for (const CitedDescriptor& d : *cited) {
            std::string seen, where = "the atoms of locant " + d.locant;
            if (d.label == 'R' || d.label == 'S') {
                for (std::size_t a = 0; a < column.size(); ++a)
                    if (column[a] == d.locant && answer.atoms[a] != 0) seen += answer.atoms[a];
            } else {
                const std::string next = NextLocant(d.locant);
                for (const StereoAnswer::Bond& b : answer.bonds)
                    if ((at(b.a) == d.locant && at(b.b) == next) || (at(b.b) == d.locant && at(b.a) == next))
                        seen += b.label;
                where = "the bonds " + d.locant + "-" + next;
                if (seen.empty()) {
                    const auto numbered = [&](int a) { return at(a).find_first_not_of(' ') != std::string::npos; };
                    for (const StereoAnswer::Bond& b : answer.bonds)
                        if (at(b.a) != at(b.b) && numbered(b.a) && numbered(b.b) &&
                            (at(b.a) == d.locant || at(b.b) == d.locant))
                            seen += b.label;
                    where = "the double bonds at locant " + d.locant;
                }
            }
            if (seen.empty())
                faults.push_back(std::string(which) + " name: " + d.locant + d.label +
                                 ", but the stereo library labels no " +
                                 (d.label == 'R' || d.label == 'S' ? "atom" : "double bond") + " at locant " +
                                 d.locant);
            else if (seen.find(d.label) == std::string::npos)
                faults.push_back(std::string(which) + " name: " + d.locant + d.label + ", but " + where + " are " +
                                 seen);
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
        {"#sec!-butyl", "C(C()C(C()))"},
        {"#tert!-butyl", "C(C()C()C())"},
        {"pentyl", "C(C(C(C(C()))))"},
        {"hexyl", "C(C(C(C(C(C())))))"},
        {"cyclohexyl", "ring:6:r:s"},
        {"phenyl", "ring:6:r:u"},
        {"benzyl", "ring:7:c:u"},
    };
    const auto it = kShapes.find(word);
    return it == kShapes.end() ? "" : it->second;
}

// The shape of a substituted alkyl, cycloalkyl or phenyl word ("(2-amino-
// ethyl)", "[2-(2-amino-ethylamino)-ethyl]", "methylaminomethyl",
// "(4-chloro-phenyl)"): "sub:<carbons of the stem>:<c for a chain stem, r
// for a ring stem>".  Its stem, the word's last part, is the branch that
// hangs on the nitrogen; what it carries is not read.  "" for any other
// word.
inline std::string SubstitutedWordShape(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const char* const kOpen = "([{";
    static const char* const kClose = ")]}";
    const std::size_t o = word.empty() ? std::string::npos : std::string(kOpen).find(word.front());
    if (o != std::string::npos) {
        if (word.size() < 2 || word.back() != kClose[o]) return "";
        word = word.substr(1, word.size() - 2);
    }
    // "methyl" before "ethyl": the longer stem that ends the word.
    static const std::pair<const char*, const char*> kStems[] = {
        {"cyclohexyl", "6:r"}, {"phenyl", "6:r"}, {"methyl", "1:c"}, {"ethyl", "2:c"},
        {"propyl", "3:c"},     {"butyl", "4:c"},  {"pentyl", "5:c"}, {"hexyl", "6:c"},
    };
    for (const auto& [stem, shape] : kStems) {
        const std::string s = stem;
        if (word.size() <= s.size() || word.compare(word.size() - s.size(), s.size(), s) != 0) continue;
        // Something must stand before the stem ("2-amino-", "methylamino").
        return "sub:" + std::string(shape);
    }
    return "";
}

// What a branch on a group nitrogen shows: its shape (BranchShape), whether
// its first atom is a carbon and lies in a ring of the branch, its carbons
// and whether it holds another element.
struct NitrogenBranch {
    std::string shape;
    bool carbonRoot = false, rootInRing = false, hetero = false;
    int carbons = 0;
};

inline NitrogenBranch ReadNitrogenBranch(const BondGraph& g, int from, int b) {
    NitrogenBranch out;
    out.shape = BranchShape(g, from, b);
    out.carbonRoot = g.elements[static_cast<std::size_t>(b)] == "C";
    bool loops = false;
    for (int a : BranchAtoms(g, from, b, &loops)) {
        if (g.elements[static_cast<std::size_t>(a)] == "C") ++out.carbons;
        else out.hetero = true;
    }
    for (const auto& [c, order] : g.next[static_cast<std::size_t>(b)]) {
        if (c == from || !g.Heavy(c)) continue;
        bool back = false;
        BranchAtoms(g, b, c, &back);
        out.rootInRing = out.rootInRing || back;
    }
    return out;
}

// Whether a branch is what a cited word's shape asks for: the same plain
// shape, or for a substituted word a carbon first atom (in a ring for a
// ring stem, outside one for a chain stem) on a branch of at least the
// stem's carbons that is not the bare stem.
inline bool BranchFits(const std::string& wanted, const NitrogenBranch& b) {
    if (wanted.rfind("sub:", 0) != 0) return b.shape == wanted;
    const int stem = std::atoi(wanted.c_str() + 4);
    const bool ring = wanted.back() == 'r';
    if (!b.carbonRoot || b.rootInRing != ring || b.carbons < stem) return false;
    return b.hetero || b.carbons > stem;
}

// A nitrogen of a principal group as the structure shows it: the parent
// atom that the group hangs on (the atom an amine nitrogen is bonded to;
// for an amide or sulfonamide the atom that carries its C(=O) or S(=O)(=O),
// or the amide carbon itself where the locants number it, as in a chain
// diamide) and the other branches on the nitrogen.
struct GroupNitrogen {
    int atom = -1;
    int groupAtom = -1;
    std::vector<NitrogenBranch> branches;
};

// Whether atom a is a carbon or sulfur with a double bond to an oxygen.
inline bool Acyl(const BondGraph& g, int a) {
    const std::string& e = g.elements[static_cast<std::size_t>(a)];
    if (e != "C" && e != "S") return false;
    for (const auto& [c, order] : g.next[static_cast<std::size_t>(a)])
        if (order == 2 && g.elements[static_cast<std::size_t>(c)] == "O") return true;
    return false;
}

// The nitrogens outside rings whose group atom can be told: an amide
// nitrogen on one acyl atom, or an amine nitrogen of one branch that holds
// another element than carbon (the way to the parent's other groups), all
// its other branches being of carbon alone.  An amine nitrogen of two or
// more such branches (an aminoalkyl prefix on it) is read once for each of
// them that can be the way to the parent: a branch that holds an atom of
// each of the other group locants (groups) of the name.  A prefix's own
// atoms are numbered from 1 too, so where the column cannot tell the
// prefix from the parent both readings stand, as the group atom with the
// other branches as its prefixes; the search that places the citations
// takes at most one of a nitrogen's readings.  An amide nitrogen whose acyl
// atom hangs on no one atom, and an amine nitrogen of no such branch, are
// left out and counted in *unplaced.
inline std::vector<GroupNitrogen> GroupNitrogens(const BondGraph& g, const std::vector<std::string>& column,
                                                 const std::vector<std::string>& groups, int* unplaced) {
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
        std::vector<int> parents;
        if (acyl.size() == 1) parents = acyl;
        else if (acyl.size() == 0 && other.size() == 1) parents = other;
        else if (acyl.empty())
            for (int c : other) {
                bool loops = false;
                const std::vector<int> branch = BranchAtoms(g, atom, c, &loops);
                bool all = true;
                for (const std::string& l : groups) {
                    if (l == column[static_cast<std::size_t>(c)]) continue;
                    bool here = false;
                    for (int a : branch) here = here || column[static_cast<std::size_t>(a)] == l;
                    all = all && here;
                }
                if (all) parents.push_back(c);
            }
        if (parents.empty()) {
            ++*unplaced;
            continue;
        }
        for (int parent : parents) {
            GroupNitrogen gn;
            gn.atom = atom;
            gn.groupAtom = parent;
            const std::string& own = column[static_cast<std::size_t>(parent)];
            if (Acyl(g, parent) && own.find_first_not_of(' ') == std::string::npos) {
                // The group atom is the one atom besides the nitrogen and the
                // oxygen atoms that the acyl atom is bonded to.
                std::vector<int> carriers;
                for (const auto& [c, order] : g.next[static_cast<std::size_t>(parent)])
                    if (c != atom && g.Heavy(c) && g.elements[static_cast<std::size_t>(c)] != "O")
                        carriers.push_back(c);
                if (carriers.size() != 1) {
                    ++*unplaced;
                    continue;
                }
                gn.groupAtom = carriers[0];
            }
            for (int c : heavy)
                if (c != parent) gn.branches.push_back(ReadNitrogenBranch(g, atom, c));
            out.push_back(gn);
        }
    }
    return out;
}

// One nitrogen as a name cites it: "N" with its primes, or "N" with a
// superscript locant, the shapes of the prefixes cited there (plain alkyls
// as WordShape writes them, substituted ones as SubstitutedWordShape), and
// the prefixes there whose word is neither (a hydroxy, an acyl, a
// heteroaryl, an ylidene: not read).
struct NitrogenCitation {
    int primes = 0;
    std::string superscript;
    std::vector<std::string> shapes;
    std::vector<std::string> unread;
};

// The pieces of a name between the hyphens outside brackets.
inline std::vector<std::string> TopLevelPieces(const std::string& name) {
    std::vector<std::string> pieces(1);
    int depth = 0;
    for (char c : name) {
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        // An italic designator stays with its word ("#sec!-butyl",
        // "#tert!-butyl" are one piece).
        const std::string& last = pieces.back();
        const bool designator = last.size() > 2 && last.front() == '#' && last.back() == '!' &&
                                last.find_first_not_of("abcdefghijklmnopqrstuvwxyz", 1) == last.size() - 1;
        if (c == '-' && depth == 0 && !designator) pieces.emplace_back();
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
// citation ("N", "N'", "N%4'&").  A word cited at k nitrogens carries the
// multiplier of k: "di", "tri", "tetra" joined to it, or "bis", "tris",
// "tetrakis" as a piece of its own before it ("Bis-(2-amino-ethyl)").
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
        static const char* const kMultipliers[] = {"", "", "di", "tri", "tetra"};
        static const char* const kBracketMultipliers[] = {"", "", "bis", "tris", "tetrakis"};
        constexpr std::size_t kKnown = sizeof kMultipliers / sizeof kMultipliers[0];
        std::string word = pieces[i + 1], lower = word;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string shape;
        if (entries.size() < kKnown) {
            if (entries.size() >= 2 && lower == kBracketMultipliers[entries.size()] && i + 2 < pieces.size()) {
                word = pieces[i + 2];
                shape = SubstitutedWordShape(word);
                if (shape.empty()) shape = WordShape(word);
            } else {
                const std::string mult = kMultipliers[entries.size()];
                if (lower.rfind(mult, 0) == 0) {
                    const std::string rest = word.substr(mult.size());
                    shape = WordShape(rest);
                    if (shape.empty()) shape = SubstitutedWordShape(rest);
                }
            }
        }
        for (const std::string& e : entries) {
            std::smatch m;
            std::regex_match(e, m, kNitrogen);
            NitrogenCitation& c = out[e];
            c.primes = static_cast<int>(m[1].length());
            c.superscript = m[2];
            if (!shape.empty()) c.shapes.push_back(shape);
            else c.unread.push_back(word);
        }
    }
    return out;
}

// What disagrees between the prefixes a name cites at the nitrogens of its
// parent's principal groups and the nitrogens that the locants column
// places at those groups.  A citation is decided when the structure shows
// a group nitrogen on an atom of the cited locant and one on an atom of
// another locant; then its prefixes must hang on a nitrogen of the cited
// locant (a plain alkyl by its whole shape, a substituted one by the first
// atom of its stem: a carbon on the nitrogen).  Where every group nitrogen
// stands on atoms of one locant (a methanediamine: both on carbon 1) the
// citations can only be told apart by their nitrogens: N's prefixes and
// N''s must hang on two different nitrogens (*apart set).  Both come from
// one search that gives every citation its own nitrogen; it also fails,
// with neither flag set, where no nitrogen of the cited locant carries the
// prefixes at all.  A citation whose locant no group nitrogen shows is
// decided, and wrong, where every other nitrogen's group is known.  Not
// decided, and never a fault: a name whose parent does not end in two or
// more amine or amide groups.  Declined: a name whose parent does, with a
// citation this guard cannot decide (a prefix of another word, a citation
// of a group the name does not have, a locant no group nitrogen shows
// while a nitrogen's group is not known); *declined then says which, so
// that the callers can fail on it rather than pass in silence.
inline std::vector<std::string> NitrogenPrefixFaults(const std::string& molfile, const std::string& house,
                                                     const std::string& cas, const std::string& locants,
                                                     bool* checked = nullptr, bool* apart = nullptr,
                                                     std::string* declined = nullptr) {
    std::vector<std::string> faults;
    if (checked) *checked = false;
    if (apart) *apart = false;
    if (declined) declined->clear();
    const auto decline = [&](const char* which, const std::string& why) {
        if (declined) *declined += std::string(declined->empty() ? "" : "; ") + which + " name: " + why;
    };
    const BondGraph g = ReadBondGraph(molfile);
    const std::vector<std::string> column = LocantEntries(locants);
    const bool drawn = !g.elements.empty() && column.size() == g.elements.size();
    std::vector<GroupNitrogen> nitrogens;
    int unplaced = 0;
    for (const auto& [which, name] : {std::pair{"house", &house}, std::pair{"CAS", &cas}}) {
        const std::vector<std::string> pieces = TopLevelPieces(*name);
        const std::vector<std::string> groups = SuffixLocants(pieces);
        if (groups.empty()) continue;
        const std::map<std::string, NitrogenCitation> cited = CitedNitrogens(pieces);
        if (cited.empty()) continue;
        if (!drawn) {
            decline(which, "the molfile's atoms and the locants do not stand one for one");
            continue;
        }
        nitrogens = GroupNitrogens(g, column, groups, &unplaced);
        // Each citation with its prefixes and the nitrogens it may stand on.
        struct Need {
            std::string key, locant;
            std::vector<std::string> shapes;
            std::vector<std::size_t> on;  // indexes into nitrogens
        };
        std::vector<Need> needs;
        for (const auto& [key, c] : cited) {
            for (const std::string& w : c.unread) decline(which, key + "-" + w + ": a prefix of no shape read");
            if (c.shapes.empty()) continue;
            std::string locant = c.superscript;
            if (locant.empty()) {
                if (c.primes >= static_cast<int>(groups.size())) {
                    decline(which, key + ": the parent has no such group");
                    continue;
                }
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
                if (unplaced != 0 || !elsewhere) {
                    decline(which, key + ": no group nitrogen stands on locant " + locant +
                                       (unplaced != 0 ? ", and a nitrogen's group is not known" : ""));
                    continue;
                }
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
        // Which nitrogens carry a citation's prefixes: each on a branch of
        // its own.
        const auto carries = [&](const Need& n, std::size_t i) {
            const std::vector<NitrogenBranch>& have = nitrogens[i].branches;
            std::vector<bool> used(have.size(), false);
            const std::function<bool(std::size_t)> fit = [&](std::size_t k) {
                if (k == n.shapes.size()) return true;
                for (std::size_t b = 0; b < have.size(); ++b) {
                    if (used[b] || !BranchFits(n.shapes[k], have[b])) continue;
                    used[b] = true;
                    if (fit(k + 1)) return true;
                    used[b] = false;
                }
                return false;
            };
            return fit(0);
        };
        // A nitrogen read in several ways serves one citation at most.
        std::vector<int> taken;
        const std::function<bool(std::size_t)> place = [&](std::size_t k) {
            if (k == needs.size()) return true;
            for (std::size_t i : needs[k].on) {
                const int atom = nitrogens[i].atom;
                if (std::find(taken.begin(), taken.end(), atom) != taken.end() || !carries(needs[k], i)) continue;
                taken.push_back(atom);
                if (place(k + 1)) return true;
                taken.pop_back();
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

// Whether a house name cites prefixes at the nitrogens of a parent that
// ends in two or more amine or amide groups: the names the nitrogen prefix
// guard must decide.
inline bool CitesGroupNitrogens(const std::string& name) {
    const std::vector<std::string> pieces = TopLevelPieces(name);
    return !SuffixLocants(pieces).empty() && !CitedNitrogens(pieces).empty();
}

// The names, as the naming library returns them, whose nitrogen prefixes
// the guard may leave undecided, each with the reason; nullptr for any
// other name.  Empty while the guard decides every such name of the
// end-to-end and atom-order tables: a name it declines fails those tests
// until it is decided or listed here.
inline const char* NitrogenGuardAllowance(const std::string& name) {
    static const std::map<std::string, const char*> kAllowance = {};
    const auto it = kAllowance.find(name);
    return it == kAllowance.end() ? nullptr : it->second;
}

}  // namespace lexorin_test
