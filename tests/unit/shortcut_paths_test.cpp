// The shortcuts of the naming road and of the stereo ranking change no
// answer: every stored molfile under tests/data, named with all of them
// on, gets the same result, house name, CAS name, atom locants and notes
// with all of them off, with each one off alone and with each one on alone.
// The switches are those of the two libraries' lists (kShortcutSwitches,
// kCipShortcutSwitches), so a switch on a list is tested without a line
// here.  Two answers that differ in their locants alone are one answer
// only when a symmetry of the drawn structure (its elements, charges,
// bond orders and stereo) maps the one locant column onto the other: the
// test finds such a symmetry itself.
//
// The structures: every molfile under tests/data, one test per folder;
// tests/data/shortcuts/ holds symmetric structures, where a swap of equal
// branches is what the shortcuts exploit (hydrazine and polyamine chains,
// tert-butyl, Boc, silyl and isopropyl groups, pentaerythrityl centres,
// peracetylated rings, equal arms of esters; some in several atom orders,
// some with their hydrogen atoms drawn), and those that take the stereo
// ranking's rarer shortcuts (terminal alkenes drawn with their hydrogen
// atoms, whose =CH2 twins rank behind the third ligand; butanes with one
// of two centres drawn, whose ranks the second pass keeps; 1,4-substituted
// cubanes, whose meeting tables are long); in atom_orders/ methanediamine
// and polyamine chains each in ten atom orders (the drawing as written,
// reversed and eight permutations from a fixed seed).  All ways are named
// on one thread, one structure after the other.  Under the address
// sanitizer the ways that turn a switch off alone or leave one on alone
// run on every third file of a folder only (all off runs on every file).
// Each test prints its figures on a line of its own, and on the next the
// number of files whose naming with all shortcuts on took each shortcut
// (the libraries count where a shortcut skips its slow path):
//
//   shortcut paths, <folder>: F files, A answers compared, D differences, S alike by symmetry
//   shortcuts taken, <folder>: tree walk T, chain classes C, ...
//
// (an answer compared: one structure named one way, with all shortcuts
// off, one off alone or one on alone, against its answer with all on).
// tests/data/shortcuts/ holds, for every switch, a structure that takes
// its shortcut: its test fails for a switch whose shortcut none takes, so
// that no shortcut goes untested.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "lexorin/model/shortcuts.h"
#include "naming_call.h"
#include "tarvel/cip/shortcuts.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kEveryWayStride = 3;
#else
constexpr std::size_t kEveryWayStride = 1;
#endif

// Every shortcut switch of both libraries, read from their lists.
// A switch's count: how often the thread took its shortcut.
struct Switch {
    std::string name;
    std::function<bool&()> of;
    std::function<long()> taken;
};
std::vector<Switch> AllSwitches() {
    std::vector<Switch> out;
    for (const lexorin::ShortcutSwitch& s : lexorin::kShortcutSwitches)
        out.push_back({s.name, [f = s.field]() -> bool& { return lexorin::Shortcuts().*f; },
                       [c = s.taken] { return lexorin::g_shortcutsTaken.*c; }});
    for (const tarvel::CipShortcutSwitch& s : tarvel::kCipShortcutSwitches)
        out.push_back({s.name, [f = s.field]() -> bool& { return tarvel::CipShortcuts().*f; },
                       [c = s.taken] { return tarvel::g_cipShortcutsTaken.*c; }});
    return out;
}
const std::vector<Switch>& Switches() {
    static const std::vector<Switch> all = AllSwitches();
    return all;
}
int SwitchCount() { return static_cast<int>(Switches().size()); }
static_assert(std::size(lexorin::kShortcutSwitches) + std::size(tarvel::kCipShortcutSwitches) < 31,
              "a way is a mask of the switches it turns off");

// A way to name: the mask of the switches it turns off.  The ways compared
// with all shortcuts on: all off, each one off alone, and each one on alone
// (the others off), so a difference that needs two shortcuts off together
// is seen and each difference points at its switches.
unsigned AllOff() { return (1u << SwitchCount()) - 1; }
std::vector<unsigned> Ways() {
    std::vector<unsigned> ways{AllOff()};
    for (int i = 0; i < SwitchCount(); ++i)
        for (unsigned w : {1u << i, AllOff() & ~(1u << i)})
            if (std::find(ways.begin(), ways.end(), w) == ways.end()) ways.push_back(w);
    return ways;
}

std::string WayName(unsigned off) {
    if (off == AllOff()) return "all shortcuts off";
    std::string on, offNames;
    for (int i = 0; i < SwitchCount(); ++i) {
        std::string& to = off & (1u << i) ? offNames : on;
        to += (to.empty() ? "" : ", ") + Switches()[i].name;
    }
    return __builtin_popcount(off) == 1 ? offNames + " off" : "all off but " + on;
}

// The switches of this thread with the shortcuts of a way off, the others
// on; every shortcut back on when the scope ends.
class SwitchesOff {
public:
    explicit SwitchesOff(unsigned off) {
        for (int i = 0; i < SwitchCount(); ++i) Switches()[i].of() = !(off & (1u << i));
    }
    ~SwitchesOff() {
        lexorin::SetAllShortcuts(true);
        tarvel::SetAllCipShortcuts(true);
    }
    SwitchesOff(const SwitchesOff&) = delete;
    SwitchesOff& operator=(const SwitchesOff&) = delete;
};

// ---------------------------------------------------------------------------
// The symmetry of a drawn structure: its graph as the molfile draws it, and
// a search for a permutation of its atoms that keeps every atom's
// description, every bond and the stereo of the drawing and carries one
// locant column onto another.

struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
int Sign(double v) { return v > 1e-6 ? 1 : v < -1e-6 ? -1 : 0; }

struct Graph {
    int atoms = 0;
    std::vector<std::string> label;                // all an atom line and its property lines say but its place
    std::vector<Vec> at;                           // its place
    std::vector<std::map<int, int>> bond;          // neighbour -> bond label
    std::vector<std::map<int, double>> lift;       // neighbour -> +1 wedge, -1 hash from this atom
    bool flat = true;                              // no atom off the plane z = 0
    std::vector<int> cls;                          // classes of the refined atom labels
};

std::string Field(const std::string& line, std::size_t from, std::size_t width) {
    return line.size() > from ? line.substr(from, width) : std::string();
}
int IntField(const std::string& line, std::size_t from, std::size_t width) {
    try {
        return std::stoi(Field(line, from, width));
    } catch (...) {
        return 0;
    }
}

// False for a molfile this reader does not take whole (not V2000, or lines
// that give atoms something it does not read: aliases, atom lists, groups).
bool ReadGraph(const std::string& text, Graph& g) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    if (lines.size() < 4 || lines[3].find("V2000") == std::string::npos) return false;
    const int n = IntField(lines[3], 0, 3), m = IntField(lines[3], 3, 3);
    if (n < 1 || lines.size() < static_cast<std::size_t>(4 + n + m)) return false;
    g.atoms = n;
    g.label.assign(n + 1, "");
    g.at.assign(n + 1, Vec{});
    g.bond.assign(n + 1, {});
    g.lift.assign(n + 1, {});
    for (int i = 1; i <= n; ++i) {
        const std::string& l = lines[3 + i];
        g.at[i] = {std::atof(Field(l, 0, 10).c_str()), std::atof(Field(l, 10, 10).c_str()),
                   std::atof(Field(l, 20, 10).c_str())};
        if (Sign(g.at[i].z) != 0) g.flat = false;
        g.label[i] = Field(l, 30, std::string::npos);
    }
    for (int k = 0; k < m; ++k) {
        const std::string& l = lines[4 + n + k];
        const int a = IntField(l, 0, 3), b = IntField(l, 3, 3), type = IntField(l, 6, 3), stereo = IntField(l, 9, 3);
        if (a < 1 || a > n || b < 1 || b > n || a == b) return false;
        // The bond's order, with an "either" double bond apart; a wavy
        // single bond marks its first atom.
        g.bond[a][b] = g.bond[b][a] = type * 10 + (type == 2 && stereo == 3 ? 3 : 0);
        if (type == 1 && (stereo == 1 || stereo == 6)) g.lift[a][b] = stereo == 1 ? 1.0 : -1.0;
        if (type == 1 && stereo == 4) g.label[a] += "~";
    }
    for (std::size_t k = 4 + n + m; k < lines.size(); ++k) {
        const std::string& l = lines[k];
        if (l.rfind("M  END", 0) == 0) break;
        const std::string key = Field(l, 0, 6);
        if (key != "M  CHG" && key != "M  ISO" && key != "M  RAD") return false;
        std::istringstream f(l.substr(6));
        int count = 0;
        f >> count;
        for (int e = 0, atom = 0, value = 0; e < count && f >> atom >> value; ++e)
            if (atom >= 1 && atom <= n) g.label[atom] += key.substr(3) + std::to_string(value);
    }
    // A ring's alternating single and double bonds are one drawing of many:
    // a bond between two atoms that both carry a double bond in a ring is a
    // conjugated ring bond, whichever of the two it is drawn.
    auto inRing = [&](int a, int b) {  // another path from a to b
        std::vector<char> seen(n + 1, 0);
        std::vector<int> todo{a};
        seen[a] = 1;
        while (!todo.empty()) {
            const int x = todo.back();
            todo.pop_back();
            for (const auto& [y, lab] : g.bond[x]) {
                if ((x == a && y == b) || seen[y]) continue;
                if (y == b) return true;
                seen[y] = 1;
                todo.push_back(y);
            }
        }
        return false;
    };
    std::vector<char> ringDouble(n + 1, 0);
    std::vector<std::pair<int, int>> ringBonds;
    for (int a = 1; a <= n; ++a)
        for (const auto& [b, lab] : g.bond[a])
            if (a < b && (lab == 10 || lab == 20) && inRing(a, b)) {
                ringBonds.push_back({a, b});
                if (lab == 20) ringDouble[a] = ringDouble[b] = 1;
            }
    for (const auto& [a, b] : ringBonds)
        if (ringDouble[a] && ringDouble[b]) g.bond[a][b] = g.bond[b][a] = 45;
    // Classes: the labels refined by the neighbours' classes until stable.
    std::vector<std::string> key(n + 1);
    for (int i = 1; i <= n; ++i) key[i] = g.label[i];
    g.cls.assign(n + 1, 0);
    for (int classes = 0;;) {
        std::map<std::string, int> number;
        for (int i = 1; i <= n; ++i) number.emplace(key[i], 0);
        int c = 0;
        for (auto& e : number) e.second = c++;
        for (int i = 1; i <= n; ++i) g.cls[i] = number[key[i]];
        if (c == classes) break;
        classes = c;
        for (int i = 1; i <= n; ++i) {
            std::vector<std::pair<int, int>> around;
            for (const auto& [y, lab] : g.bond[i]) around.push_back({lab, g.cls[y]});
            std::sort(around.begin(), around.end());
            key[i] = std::to_string(g.cls[i]);
            for (const auto& [lab, c2] : around) key[i] += " " + std::to_string(lab) + ":" + std::to_string(c2);
        }
    }
    return true;
}

// The handedness at centre of its ligands in the order given: the sign of
// their volume, each ligand lifted off the plane by a wedge or hash that
// starts at the centre.
int Handedness(const Graph& g, int centre, const std::vector<int>& ligands) {
    std::vector<Vec> p;
    for (int y : ligands) {
        Vec v = g.at[y];
        auto w = g.lift[centre].find(y);
        if (w != g.lift[centre].end()) v.z += w->second;
        p.push_back(v);
    }
    if (p.size() == 3) p.insert(p.begin(), g.at[centre]);
    if (p.size() != 4) return 0;
    return Sign(Dot(p[1] - p[0], Cross(p[2] - p[0], p[3] - p[0])));
}

// Whether the ligands b and d of the bond a-c lie on one side of it (1),
// on the two sides (-1) or neither (0).
int Side(const Graph& g, int b, int a, int c, int d) {
    const Vec axis = g.at[c] - g.at[a];
    return Sign(Dot(Cross(axis, g.at[b] - g.at[a]), Cross(axis, g.at[d] - g.at[c])));
}

// True when the atoms around x are of pairwise different classes, but.
bool LigandsApart(const Graph& g, int x, int but) {
    std::set<int> seen;
    for (const auto& [y, lab] : g.bond[x])
        if (y != but && !seen.insert(g.cls[y]).second) return false;
    return true;
}

// True when the permutation p (an automorphism of the graph) keeps the
// stereo of the drawing: the handedness of every centre drawn with a wedge
// or hash (in space, of every atom of three or four ligands of different
// classes) and the side of every pair of ligands across a double bond
// whose ends each hold ligands of different classes.
bool KeepsStereo(const Graph& g, const std::vector<int>& p) {
    for (int c = 1; c <= g.atoms; ++c) {
        const std::size_t degree = g.bond[c].size();
        if (degree < 3 || degree > 4) continue;
        if (g.lift[c].empty() && g.lift[p[c]].empty() && (g.flat || !LigandsApart(g, c, 0))) continue;
        std::vector<int> ligands, images;
        for (const auto& [y, lab] : g.bond[c]) ligands.push_back(y), images.push_back(p[y]);
        if (Handedness(g, c, ligands) != Handedness(g, p[c], images)) return false;
    }
    for (int a = 1; a <= g.atoms; ++a)
        for (const auto& [c, lab] : g.bond[a]) {
            if (a > c || lab != 20 || !LigandsApart(g, a, c) || !LigandsApart(g, c, a)) continue;
            for (const auto& [b, l1] : g.bond[a])
                for (const auto& [d, l2] : g.bond[c])
                    if (b != c && d != a && Side(g, b, a, c, d) != Side(g, p[b], p[a], p[c], p[d])) return false;
        }
    return true;
}

// True when an automorphism p of the structure keeps its stereo and gives
// every atom i the locant of p[i] in the column from: the locants of the
// column to are the same locants given to atoms that the structure's
// symmetry makes alike.
bool SymmetryMaps(const Graph& g, const std::vector<std::string>& from, const std::vector<std::string>& to) {
    const int n = g.atoms;
    if (static_cast<int>(from.size()) != n || static_cast<int>(to.size()) != n) return false;
    // The atoms in breadth-first order, so that each one after the first of
    // its part has a neighbour placed before it.
    std::vector<int> order;
    std::vector<char> seen(n + 1, 0);
    for (int s = 1; s <= n; ++s) {
        if (seen[s]) continue;
        seen[s] = 1;
        order.push_back(s);
        for (std::size_t h = order.size() - 1; h < order.size(); ++h)
            for (const auto& [y, lab] : g.bond[order[h]])
                if (!seen[y]) seen[y] = 1, order.push_back(y);
    }
    std::vector<int> p(n + 1, 0);
    std::vector<char> used(n + 1, 0);
    long steps = 0;
    std::function<bool(std::size_t)> place = [&](std::size_t k) {
        if (++steps > 2000000) return false;
        if (k == order.size()) return KeepsStereo(g, p);
        const int i = order[k];
        for (int j = 1; j <= n; ++j) {
            if (used[j] || g.cls[j] != g.cls[i] || from[j - 1] != to[i - 1]) continue;
            bool fits = true;
            for (const auto& [y, lab] : g.bond[i]) {
                if (!p[y]) continue;
                auto e = g.bond[j].find(p[y]);
                if (e == g.bond[j].end() || e->second != lab) fits = false;
            }
            if (!fits) continue;
            p[i] = j, used[j] = 1;
            if (place(k + 1)) return true;
            p[i] = 0, used[j] = 0;
        }
        return false;
    };
    return place(0);
}

// ---------------------------------------------------------------------------

using lexorin_test::NamingResult;
using lexorin_test::ReadFile;

NamingResult Answer(const std::string& molfile) {
    return lexorin_test::Name(molfile.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
}
std::string Text(const NamingResult& r) {
    return std::to_string(r.result) + "\t" + r.name + "\t" + r.cas + "\t" + r.locants + "\t" + r.notes;
}

// The folders of tests/data that hold molfiles, each a test of its own;
// the folder of structures that take every shortcut.
const char* const kFolders[] = {"end_to_end", "order",  "shortcuts", "stereo",
                                "drawings",   "molfiles", "quoted_names", "bridged"};
constexpr const char* kShortcutFolder = "shortcuts";

std::vector<fs::path> MolfilesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    if (!fs::is_directory(root)) return files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".mol") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Names every molfile under tests/data/<folder> all ways and compares each
// answer with the one of all shortcuts on.
void CompareAllWays(const char* folder) {
    const fs::path data(LEXORIN_TEST_DATA_DIR);
    const std::vector<fs::path> files = MolfilesUnder(data / folder);
    ASSERT_FALSE(files.empty()) << folder;

    const std::vector<unsigned> ways = Ways();
    long compared = 0, differences = 0, symmetric = 0;
    std::vector<long> filesTaking(Switches().size(), 0);
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::string label = fs::relative(files[f], data).string();
        const std::string mol = ReadFile(files[f]);
        std::vector<long> before;
        for (const Switch& s : Switches()) before.push_back(s.taken());
        const NamingResult on = Answer(mol);
        for (std::size_t i = 0; i < Switches().size(); ++i)
            if (Switches()[i].taken() != before[i]) ++filesTaking[i];
        Graph graph;
        bool graphRead = false, graphTried = false;
        for (unsigned way : ways) {
            if (way != AllOff() && f % kEveryWayStride != 0) continue;
            NamingResult off;
            {
                SwitchesOff switches(way);
                off = Answer(mol);
            }
            ++compared;
            if (Text(off) == Text(on)) continue;
            if (off.result == on.result && off.name == on.name && off.cas == on.cas && off.notes == on.notes) {
                if (!graphTried) graphRead = ReadGraph(mol, graph), graphTried = true;
                if (graphRead && SymmetryMaps(graph, lexorin_test::LocantEntries(on.locants), lexorin_test::LocantEntries(off.locants))) {
                    ++symmetric;
                    continue;
                }
            }
            ++differences;
            ADD_FAILURE() << label << ", " << WayName(way) << "\n  all on: " << Text(on) << "\n  off:    " << Text(off);
        }
    }
    std::printf("shortcut paths, %s: %zu files, %ld answers compared, %ld differences, %ld alike by symmetry\n", folder,
                files.size(), compared, differences, symmetric);
    std::string taken;
    for (std::size_t i = 0; i < Switches().size(); ++i)
        taken += (i ? ", " : "") + Switches()[i].name + " " + std::to_string(filesTaking[i]);
    std::printf("shortcuts taken, %s: %s\n", folder, taken.c_str());
    if (std::string(folder) == kShortcutFolder)
        for (std::size_t i = 0; i < Switches().size(); ++i)
            EXPECT_GT(filesTaking[i], 0) << "no structure of " << folder << " takes the shortcut of " << Switches()[i].name;
    ::testing::Test::RecordProperty("files", static_cast<int>(files.size()));
    ::testing::Test::RecordProperty("answers_compared", static_cast<int>(compared));
    ::testing::Test::RecordProperty("differences", static_cast<int>(differences));
    ::testing::Test::RecordProperty("alike_by_symmetry", static_cast<int>(symmetric));
}

TEST(ShortcutPaths, SwitchesTurnEveryShortcutOffAndBackOn) {
    const std::vector<unsigned> ways = Ways();
    for (unsigned way : ways) {
        SCOPED_TRACE(WayName(way));
        SwitchesOff switches(way);
        for (int i = 0; i < SwitchCount(); ++i)
            EXPECT_EQ(Switches()[i].of(), !(way & (1u << i))) << Switches()[i].name;
    }
    for (const Switch& s : Switches()) EXPECT_TRUE(s.of()) << s.name;
    // All off, and each switch off alone and on alone.
    EXPECT_EQ(ways.size(), 1u + 2u * SwitchCount());
}

// Each switch of a list turns off a field of its own and counts in a count
// of its own, the one declared in its place (the structs name them alike,
// in one order): with the lists as long as the structs hold fields (the
// headers' size checks), every field is on a list.
template <class Struct, class Counts, class Entry, std::size_t N>
void EachEntryOwnField(const Entry (&list)[N]) {
    std::set<std::size_t> fields, counts;
    for (const Entry& e : list) {
        Struct s;
        s.*e.field = false;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&s);
        int off = 0;
        std::size_t at = 0;
        for (std::size_t b = 0; b < sizeof s; ++b)
            if (bytes[b] == 0) ++off, at = b;
        EXPECT_EQ(off, 1) << e.name;
        EXPECT_TRUE(fields.insert(at).second) << e.name << " turns off a field another switch turns off";
        Counts c;
        c.*e.taken = 1;
        const long* values = reinterpret_cast<const long*>(&c);
        int set = 0;
        std::size_t countAt = 0;
        for (std::size_t k = 0; k < sizeof c / sizeof(long); ++k)
            if (values[k] != 0) ++set, countAt = k;
        EXPECT_EQ(set, 1) << e.name;
        EXPECT_TRUE(counts.insert(countAt).second) << e.name << " counts in a field another switch counts in";
        EXPECT_EQ(countAt, at / sizeof(bool)) << e.name << " counts in the field of another switch";
    }
    EXPECT_EQ(fields.size() * sizeof(bool), sizeof(Struct));
    EXPECT_EQ(counts.size() * sizeof(long), sizeof(Counts));
}

TEST(ShortcutPaths, EverySwitchFieldIsListedOnce) {
    EachEntryOwnField<lexorin::ShortcutSwitches, lexorin::ShortcutCounts>(lexorin::kShortcutSwitches);
    EachEntryOwnField<tarvel::CipShortcutSwitches, tarvel::CipShortcutCounts>(tarvel::kCipShortcutSwitches);
    std::set<std::string> names;
    for (const Switch& s : Switches()) EXPECT_TRUE(names.insert(s.name).second) << s.name;
}

// Every stored molfile lies in a folder of the list.
TEST(ShortcutPaths, EveryStoredMolfileIsCompared) {
    const fs::path data(LEXORIN_TEST_DATA_DIR);
    std::size_t listed = 0;
    for (const char* f : kFolders) listed += MolfilesUnder(data / f).size();
    EXPECT_EQ(listed, MolfilesUnder(data).size());
}

// A symmetry that carries one locant column onto another is found, and one
// that the drawing's stereo or bond orders break is not.
TEST(ShortcutPaths, SymmetryOfLocantColumns) {
    auto mol = [](const char* smilesLike, std::vector<std::string> atoms, std::vector<std::string> bonds) {
        std::string t = std::string(smilesLike) + "\n  test\n\n";
        char line[96];
        std::snprintf(line, sizeof line, "%3zu%3zu  0  0  0  0  0  0  0  0999 V2000\n", atoms.size(), bonds.size());
        t += line;
        for (const std::string& a : atoms) t += a + "\n";
        for (const std::string& b : bonds) t += b + "\n";
        return t + "M  END\n";
    };
    auto atom = [](double x, double y, const char* el) {
        char line[96];
        std::snprintf(line, sizeof line, "%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0", x, y, 0.0, el);
        return std::string(line);
    };
    auto bond = [](int a, int b, int type, int stereo) {
        char line[32];
        std::snprintf(line, sizeof line, "%3d%3d%3d%3d", a, b, type, stereo);
        return std::string(line);
    };
    Graph g;
    // Propane: the two ends swap.
    ASSERT_TRUE(ReadGraph(mol("propane", {atom(0, 0, "C"), atom(1, 0.5, "C"), atom(2, 0, "C")},
                              {bond(1, 2, 1, 0), bond(2, 3, 1, 0)}),
                          g));
    EXPECT_TRUE(SymmetryMaps(g, {"1", "2", "3"}, {"3", "2", "1"}));
    EXPECT_FALSE(SymmetryMaps(g, {"1", "2", "3"}, {"2", "1", "3"}));
    // Propene: the double bond breaks the swap.
    ASSERT_TRUE(ReadGraph(mol("propene", {atom(0, 0, "C"), atom(1, 0.5, "C"), atom(2, 0, "C")},
                              {bond(1, 2, 2, 0), bond(2, 3, 1, 0)}),
                          g));
    EXPECT_FALSE(SymmetryMaps(g, {"1", "2", "3"}, {"3", "2", "1"}));
    // Hexa-2,4-diene drawn (2Z,4Z): the end-to-end swap keeps both bonds;
    // drawn (2Z,4E) it maps the Z bond on the E bond.
    for (bool bothZ : {true, false}) {
        ASSERT_TRUE(ReadGraph(mol("hexadiene",
                                  {atom(0, 1, "C"), atom(0.5, 0, "C"), atom(1.5, 0, "C"), atom(2, 1, "C"),
                                   atom(3, 1, "C"), atom(3.5, bothZ ? 0.0 : 2.0, "C")},
                                  {bond(1, 2, 1, 0), bond(2, 3, 2, 0), bond(3, 4, 1, 0), bond(4, 5, 2, 0),
                                   bond(5, 6, 1, 0)}),
                              g));
        const std::vector<std::string> from{"1", "2", "3", "4", "5", "6"}, to{"6", "5", "4", "3", "2", "1"};
        EXPECT_EQ(SymmetryMaps(g, from, to), bothZ) << (bothZ ? "2Z,4Z" : "2Z,4E");
    }
    // meso-Butane-2,3-diol drawn with both hydroxy groups wedged on a zigzag
    // (2R,3S): no rotation swaps the ends; with one wedged and one hashed
    // (2R,3R) the turn of the molecule does.
    for (bool meso : {true, false}) {
        ASSERT_TRUE(ReadGraph(mol("butanediol",
                                  {atom(0, 0, "C"), atom(1, 0.5, "C"), atom(2, 0, "C"), atom(3, 0.5, "C"),
                                   atom(1, 1.5, "O"), atom(2, -1, "O")},
                                  {bond(1, 2, 1, 0), bond(2, 3, 1, 0), bond(3, 4, 1, 0), bond(2, 5, 1, 1),
                                   bond(3, 6, 1, meso ? 6 : 1)}),
                              g));
        const std::vector<std::string> from{"1", "2", "3", "4", "a", "b"}, to{"4", "3", "2", "1", "b", "a"};
        EXPECT_EQ(SymmetryMaps(g, from, to), !meso) << (meso ? "meso" : "2R,3R");
    }
    // Benzene drawn with alternating bonds: a turn by one atom is a symmetry.
    std::vector<std::string> ring, ringBonds;
    for (int i = 0; i < 6; ++i) {
        ring.push_back(atom(std::cos(i * M_PI / 3), std::sin(i * M_PI / 3), "C"));
        ringBonds.push_back(bond(i + 1, (i + 1) % 6 + 1, i % 2 ? 1 : 2, 0));
    }
    ASSERT_TRUE(ReadGraph(mol("benzene", ring, ringBonds), g));
    EXPECT_TRUE(SymmetryMaps(g, {"1", "2", "3", "4", "5", "6"}, {"2", "3", "4", "5", "6", "1"}));
}

class ShortcutPathsOfFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(ShortcutPathsOfFolder, AnswersAlike) { CompareAllWays(GetParam()); }

INSTANTIATE_TEST_SUITE_P(StoredMolfiles, ShortcutPathsOfFolder, ::testing::ValuesIn(kFolders),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
