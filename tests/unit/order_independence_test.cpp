// Every answer depends on its structure alone: naming a structure after any
// other on the same thread, or while other threads name, gives the answer it
// gets on a thread that has named nothing before.
//
// A thread that has named nothing holds every kept object of both libraries
// in its first state, so a structure named on a thread of its own is the
// fresh answer (what a new process gives; scripts/order_check.sh compares
// with one process per structure on a larger set).  The structures: every
// molfile the tests keep (rings of every kind, assemblies, stereo, salts,
// explicit hydrogens, reader cases), the example SD records and ROSDAL
// records, and mutants of the stored molfiles (elements, bond orders, marks,
// charges and bonds changed, hydrogens bonded to one to three atoms) and of
// the ROSDAL records (characters of the notation replaced), most of which
// are malformed.
//
// And one compound, one answer whatever its atom order: the drawings of
// tests/data/order/atom_orders/ are compounds whose name only a tie decides,
// or whose groups an atom order once matched otherwise, each drawn in five
// or ten atom orders (NAME_0 as given, NAME_1 reversed, the others
// shuffled); every drawing of a compound gets the same answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "file_text.h"
#include "name_guards.h"
#include "name_locants.h"
#include "naming_call.h"
#include "part_locants.h"

namespace {

namespace fs = std::filesystem;

struct Input {
    std::string label;
    std::string text;
    const char* format;
};

using lexorin_test::ReadFile;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t lf; (lf = text.find('\n', from)) != std::string::npos; from = lf + 1)
        lines.push_back(text.substr(from, lf - from));
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += l + "\n";
    return t;
}

// Writes text over the columns from col (1-based) of line, padding it.
void Put(std::string& line, std::size_t col, const std::string& text) {
    if (line.size() < col - 1 + text.size()) line.resize(col - 1 + text.size(), ' ');
    line.replace(col - 1, text.size(), text);
}

std::string Field3(long v) {
    char b[8];
    std::snprintf(b, sizeof b, "%3ld", v);
    return b;
}

// One mutant of a V2000 molfile: one to three edits chosen by rng; empty
// when the text has no readable counts line.
std::string Mutant(const std::string& text, std::mt19937& rng) {
    std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 5) return {};
    long atoms = std::strtol(lines[3].substr(0, 3).c_str(), nullptr, 10);
    long bonds = std::strtol(lines[3].substr(3, 3).c_str(), nullptr, 10);
    if (atoms < 1 || atoms > 120 || lines.size() < static_cast<std::size_t>(4 + atoms + bonds)) return {};
    auto pick = [&](long n) { return static_cast<long>(rng() % static_cast<std::uint32_t>(n)); };
    static const char* const symbols[] = {"C", "N", "O", "S", "H", "Cl", "P", "F", "Br", "B", "Si", "Se", "I"};
    const int edits = 1 + pick(3);
    for (int e = 0; e < edits; ++e) {
        switch (pick(7)) {
        case 0: {  // another element
            std::string s = symbols[pick(13)];
            s.resize(3, ' ');
            Put(lines[4 + pick(atoms)], 32, s);
            break;
        }
        case 1:  // another bond order
            if (bonds) Put(lines[4 + atoms + pick(bonds)], 7, Field3(1 + pick(3)));
            break;
        case 2: {  // another stereo mark
            static const long marks[] = {0, 1, 3, 4, 6};
            if (bonds) Put(lines[4 + atoms + pick(bonds)], 10, Field3(marks[pick(5)]));
            break;
        }
        case 3: {  // a charge code
            static const long codes[] = {0, 2, 3, 5, 6};
            Put(lines[4 + pick(atoms)], 37, Field3(codes[pick(5)]));
            break;
        }
        case 4: {  // a bond moved to another pair
            const long a = 1 + pick(atoms), b = 1 + pick(atoms);
            if (bonds && a != b) Put(lines[4 + atoms + pick(bonds)], 1, Field3(a) + Field3(b));
            break;
        }
        case 5:  // a bond dropped
            if (bonds > 1) {
                lines.erase(lines.begin() + 4 + atoms + pick(bonds));
                --bonds;
            }
            break;
        default: {  // a hydrogen bonded to one to three atoms
            if (atoms >= 120) break;
            ++atoms;
            lines.insert(lines.begin() + 3 + atoms,
                         "    0.0000    0.0000    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0");
            const long links = std::min<long>(atoms - 1, 1 + pick(3));
            std::vector<long> partners;
            for (long k = 0; k < links; ++k) {
                const long p = 1 + pick(atoms - 1);
                if (std::find(partners.begin(), partners.end(), p) == partners.end()) partners.push_back(p);
            }
            for (long p : partners)
                lines.insert(lines.begin() + 4 + atoms + bonds++, Field3(atoms) + Field3(p) + "  1  0");
            break;
        }
        }
    }
    Put(lines[3], 1, Field3(atoms) + Field3(bonds));
    lines[0] = "mutant";
    return JoinLines(lines);
}

std::vector<Input> Corpus() {
    std::vector<Input> in;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(LEXORIN_TEST_DATA_DIR))
        if (e.is_regular_file() && e.path().extension() == ".mol") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::mt19937 rng(42);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string label = fs::relative(files[i], LEXORIN_TEST_DATA_DIR).string();
        const std::string text = ReadFile(files[i]);
        in.push_back({label, text, "MOLFILE"});
        if (i % 2 == 0)
            for (int m = 1; m <= 2; ++m) {
                std::string mutant = Mutant(text, rng);
                if (!mutant.empty()) in.push_back({label + " mutant " + std::to_string(m), mutant, "MOLFILE"});
            }
    }
    const fs::path examples = fs::path(LEXORIN_TEST_DATA_DIR) / ".." / ".." / "examples";
    const std::string sdf = ReadFile(examples / "examples.sdf");
    std::size_t from = 0, record = 0;
    for (std::size_t end; (end = sdf.find("$$$$", from)) != std::string::npos; from = sdf.find('\n', end) + 1) {
        in.push_back({"examples.sdf record " + std::to_string(++record), sdf.substr(from, end - from), "MOLFILE"});
        if (sdf.find('\n', end) == std::string::npos) break;
    }
    // The ROSDAL records, and mutants of each with one to three characters
    // of the notation replaced.
    static const char kNotation[] = "123456789-=,()+/.;NOSCLFP";
    std::size_t line = 0;
    for (const std::string& l : SplitLines(ReadFile(examples / "examples.ros"))) {
        if (l.empty()) continue;
        const std::string label = "examples.ros line " + std::to_string(++line);
        in.push_back({label, l, "ROSDAL"});
        const std::size_t from = l.find('=') + 1, end = l.rfind('.');
        if (from == 0 || end == std::string::npos || end <= from) continue;
        for (int m = 1; m <= 10; ++m) {
            std::string mutant = l;
            for (std::uint32_t e = 0, edits = 1 + rng() % 3; e < edits; ++e)
                mutant[from + rng() % (end - from)] = kNotation[rng() % (sizeof kNotation - 1)];
            in.push_back({label + " mutant " + std::to_string(m), mutant, "ROSDAL"});
        }
    }
    return in;
}

std::string Answer(const Input& x) {
    lexorin_test::NamingResult r = lexorin_test::Name(x.text.c_str(), x.format, LEXORIN_TEST_DICT_DIR);
    return std::to_string(r.result) + "\t" + r.name + "\t" + r.cas + "\t" + r.locants + "\t" + r.notes;
}

// Each structure named on a thread that has named nothing before (eight
// such threads at a time).
std::vector<std::string> FreshAnswers(const std::vector<Input>& in) {
    constexpr std::size_t kAtOnce = 8;
    std::vector<std::string> fresh(in.size());
    for (std::size_t from = 0; from < in.size(); from += kAtOnce) {
        std::vector<std::thread> threads;
        for (std::size_t i = from; i < in.size() && i < from + kAtOnce; ++i)
            threads.emplace_back([&, i] { fresh[i] = Answer(in[i]); });
        for (std::thread& t : threads) t.join();
    }
    return fresh;
}

// The corpus in the order seed gives, named on the calling thread; every
// answer that differs from the fresh one is reported with the structure
// named before it.
std::vector<std::string> Differences(const std::vector<Input>& in, const std::vector<std::string>& fresh,
                                     unsigned seed) {
    std::vector<std::size_t> order(in.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::mt19937 rng(seed);
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<std::string> found;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        const std::string a = Answer(in[i]);
        if (a != fresh[i])
            found.push_back(in[i].label + " after " + (k ? in[order[k - 1]].label : std::string("nothing")) +
                            "\n  fresh: " + fresh[i] + "\n  now:   " + a);
    }
    return found;
}

class OrderIndependence : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        corpus_ = new std::vector<Input>(Corpus());
        fresh_ = new std::vector<std::string>(FreshAnswers(*corpus_));
        std::printf("order test: %zu structures\n", corpus_->size());
    }
    static void TearDownTestSuite() {
        delete corpus_;
        delete fresh_;
        corpus_ = nullptr;
        fresh_ = nullptr;
    }
    static std::vector<Input>* corpus_;
    static std::vector<std::string>* fresh_;
};
std::vector<Input>* OrderIndependence::corpus_ = nullptr;
std::vector<std::string>* OrderIndependence::fresh_ = nullptr;

void ExpectNone(const std::vector<std::string>& found) {
    EXPECT_TRUE(found.empty()) << found.size() << " answers depend on what was named before; the first:\n"
                               << found.front();
}

TEST_F(OrderIndependence, ShuffledOrdersOnOneThread) {
    ASSERT_GT(corpus_->size(), 1000u);
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ExpectNone(Differences(*corpus_, *fresh_, seed));
    }
}

TEST_F(OrderIndependence, ShuffledOrdersOnSeveralThreads) {
    constexpr unsigned kThreads = 4;
    std::vector<std::vector<std::string>> found(kThreads);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] { found[t] = Differences(*corpus_, *fresh_, 100 + t); });
    for (std::thread& t : threads) t.join();
    for (unsigned t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        ExpectNone(found[t]);
    }
}

// The two structures of the fault report, each after the structure that
// changed its answer, on this thread and on eight at once.
TEST_F(OrderIndependence, StructuresNamedAfterTheirTriggers) {
    const std::string dir = std::string(LEXORIN_TEST_DATA_DIR) + "/";
    const Input fused{"", ReadFile(dir + "end_to_end/dioxolo_benzodiazepine.mol"), "MOLFILE"};
    const Input ring{"", ReadFile(dir + "end_to_end/diazacycloundecapentaene.mol"), "MOLFILE"};
    const Input naphthalene{"", ReadFile(dir + "end_to_end/naphthalene.mol"), "MOLFILE"};
    const Input biphenyl{"", ReadFile(dir + "end_to_end/assembly_biphenyl.mol"), "MOLFILE"};
    const Input hexamine{"", ReadFile(dir + "order/hexamine_h3.mol"), "MOLFILE"};
    const std::string ringName =
        "[(1Z,2E,4E,6E,8E)-3-(4-Amino-phenyl)-11-methyl-1,2-diazacycloundeca-2,4,6,8,11-pentaen-7-yloxy]-methanol";
    const std::string ringAnswer = "0\t" + ringName + "\t" + ringName +
                                   "\t1_11_1_2_3_1_6_5_4_ _3_2_4_5_6_7_ _1_ _8_9_10\t";
    // An added carbon of the malformed hexamine (an H with three bonds) has
    // no input atom; the last input atom keeps its locant, and every carbon
    // of the name has its locant.
    const std::string hexName = "#N!,#N!,#N!'-Trimethyl-#N!'-methylaminomethyl-methanediamine";
    const std::string hexAnswer = "0\t" + hexName + "\t" + hexName + "\t1_ _1_ _1_ _1_ _1_1\t";
    const struct {
        const Input* before;
        const Input* named;
        const std::string* answer;
    } cases[] = {{nullptr, &ring, &ringAnswer}, {&fused, &ring, &ringAnswer}, {nullptr, &hexamine, &hexAnswer},
                 {&naphthalene, &hexamine, &hexAnswer}, {&biphenyl, &hexamine, &hexAnswer}};
    for (const auto& c : cases) {
        std::vector<std::string> got(8);
        std::vector<std::thread> threads;
        for (std::string& g : got)
            threads.emplace_back([&] {
                if (c.before) Answer(*c.before);
                g = Answer(*c.named);
            });
        for (std::thread& t : threads) t.join();
        for (const std::string& g : got) EXPECT_EQ(g, *c.answer);
        if (c.before) Answer(*c.before);
        EXPECT_EQ(Answer(*c.named), *c.answer);
    }
}

// Each compound of the table gets one result, one house name and one CAS
// name from all its atom orders (the locants follow the atoms and differ);
// a ring assembly whose parts tell its groups apart cites each part at one
// place in both names and at the atom that carries it, in every order; and
// the parent's R/S descriptors and the prefixes at the nitrogens of its
// groups stand on the atoms that the locants give their locants.
TEST(OneCompoundOneAnswer, WhateverTheAtomOrder) {
    const fs::path dir = fs::path(LEXORIN_TEST_DATA_DIR) / "order" / "atom_orders";
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".mol") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 10u);
    std::string compound, first;
    int compounds = 0;
    lexorin_test::NameGuardTally guards("atom-order drawings");
    for (const fs::path& f : files) {
        const std::string stem = f.stem().string();
        const std::string name = stem.substr(0, stem.rfind('_'));
        SCOPED_TRACE(stem);
        const std::string text = ReadFile(f);
        const lexorin_test::NamingResult r = lexorin_test::Name(text.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
        for (const std::string& fault : guards.Faults(text, r.name, r.cas, r.locants)) ADD_FAILURE() << fault;
        const std::string answer = std::to_string(r.result) + "\t" + r.name + "\t" + r.cas;
        if (name != compound) {
            compound = name;
            first = answer;
            ++compounds;
            EXPECT_EQ(r.result, 0) << r.name;
            continue;
        }
        EXPECT_EQ(answer, first);
    }
    guards.Print();
    EXPECT_GE(compounds, 10);
    EXPECT_GE(guards.assembly, 20);
    EXPECT_GE(guards.stereo, 50);
    EXPECT_GE(guards.nitrogen, 25);
    EXPECT_GE(guards.apart, 25);
    EXPECT_GE(guards.bonds.checked, 600);
}

// Bridged tricycles that no ring record holds, each drawn in five atom
// orders: the note that suggests a von Baeyer name for a system that looks
// ortho-fused belongs to the ring system, not to the rings the search lists
// for one drawing, so every drawing gets the same notes with its names.
TEST(OneCompoundOneAnswer, VonBaeyerSuggestionWhateverTheAtomOrder) {
    const std::string note7 = "#7: Please note: Von Baeyer name suggested for a ring which is not yet in dictionary";
    const struct {
        const char* compound;
        const char* name;  // house and CAS name alike
        bool suggested;
    } cases[] = {
        // Bicyclo[2.2.2]octane fused to a four-, a five- and a six-membered
        // ring, with an ene, a ketone and a ring oxygen.
        {"tricyclo422_decane", "Tricyclo[4.2.2.0%2,5&]decane", true},
        {"tricyclo522_undecenone", "Tricyclo[5.2.2.0%2,6&]undec-8-en-4-one", true},
        {"oxa_tricyclo522_undecane", "3-Oxa-tricyclo[5.2.2.0%2,6&]undecane", true},
        {"tricyclo622_benzo_triene", "Tricyclo[6.2.2.0%2,7&]dodeca-2(7),3,5-triene", true},
        // One set of smallest rings, all three of which meet both others:
        // taken as the centre, the ring of atoms 1 to 5 shares only the bond
        // 1-5 with each of the others.
        {"trimethyl_methylene_tricyclo432_undecanone",
         "9,11,11-Trimethyl-2-methylene-tricyclo[4.3.2.0%1,5&]undecan-3-one", true},
        // Norbornane with a fused cyclopentane: no ring shares two atoms
        // alone with the others' centre.
        {"tricyclo521_decane_fused", "Tricyclo[5.2.1.0%2,6&]decane", false},
    };
    const fs::path dir = fs::path(LEXORIN_TEST_DATA_DIR) / "order" / "atom_orders";
    for (const auto& c : cases) {
        for (int k = 0; k < 5; ++k) {
            const std::string stem = std::string(c.compound) + "_" + std::to_string(k);
            SCOPED_TRACE(stem);
            const std::string text = ReadFile(dir / (stem + ".mol"));
            ASSERT_FALSE(text.empty());
            const lexorin_test::NamingResult r = lexorin_test::Name(text.c_str(), "MOLFILE", LEXORIN_TEST_DICT_DIR);
            EXPECT_EQ(r.result, 0);
            EXPECT_EQ(r.name, c.name);
            EXPECT_EQ(r.cas, c.name);
            EXPECT_EQ(r.notes.find(note7) != std::string::npos, c.suggested) << r.notes;
        }
    }
}

}  // namespace
