// lexorin_bench: times naming calls on a fixed list of molfiles; driven by
// scripts/bench.sh, which also times RDKit on the same files and prints the
// report.
//
//   lexorin_bench DICTDIR LIST timing OUT.tsv REPEATS
//       names every molfile once to warm up, then REPEATS rounds over the
//       list; writes per file: id, heavy atoms, result, median wall and
//       median thread processor microseconds.
//   lexorin_bench DICTDIR PAIRS pairs OUT.tsv ROUNDS
//       PAIRS holds two molfile paths per line, tab-separated: two drawings
//       of one structure (say, without and with its hydrogen atoms).  Names
//       each once to warm up, then ROUNDS rounds in which each structure's
//       two drawings are named one right after the other (the first one
//       first in even rounds, the second one first in odd rounds); writes
//       per line: id, heavy atoms, the result of each drawing, the fastest
//       thread processor and wall microseconds of each, and 1 when the two
//       answers agree (result, both names, notes), else 0.
//   lexorin_bench DICTDIR LIST threads N...
//       for each N, N threads make 2 x N x list-size calls between them,
//       each taking the next structure; prints "threads N calls C seconds S
//       calls_per_second R cpu_us_per_call P fewest F most M" (P: processor
//       time of the process per call; F, M: the fewest and most calls one
//       thread made).
//   lexorin_bench DICTDIR LIST cpus
//       names the list once on each processor in turn; prints "cpu K
//       cpu_us_per_call P".
//   lexorin_bench DICTDIR LIST memory COUNT...
//       names the list round and round and, after each COUNT calls, prints
//       "memory COUNT peak_kb P current_kb C" (resident set size).
//
// LIST holds one molfile path per line.
#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lexorin/interface/lexorin.h"

namespace {

struct Structure {
    std::string id;
    std::string text;
    int heavyAtoms = 0;
};

struct Buffers {
    char name[LEXORIN_NAME_SIZE];
    char cas[LEXORIN_NAME_SIZE];
    char locants[LEXORIN_LOCANTS_SIZE];
    char notes[LEXORIN_NOTES_SIZE];
};

// Heavy atoms of a V2000 molfile: the atom lines whose symbol is not H.
int HeavyAtoms(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < 4 && std::getline(in, line); ++i) {
    }
    if (line.size() < 3) return 0;
    int atoms = std::atoi(line.substr(0, 3).c_str());
    int heavy = 0;
    for (int i = 0; i < atoms && std::getline(in, line); ++i) {
        std::string symbol = line.size() >= 34 ? line.substr(31, 3) : "";
        symbol.erase(std::remove(symbol.begin(), symbol.end(), ' '), symbol.end());
        if (symbol != "H" && symbol != "D" && symbol != "T") ++heavy;
    }
    return heavy;
}

// One molfile, its id the file name without ".mol".
Structure ReadOne(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    Structure s;
    std::size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".mol") == 0) base.resize(base.size() - 4);
    s.id = base;
    s.text = ss.str();
    s.heavyAtoms = HeavyAtoms(s.text);
    return s;
}

std::vector<Structure> Load(const char* list) {
    std::vector<Structure> out;
    std::ifstream in(list);
    std::string path;
    while (std::getline(in, path)) {
        if (path.empty()) continue;
        out.push_back(ReadOne(path));
    }
    return out;
}

int NameOne(const Structure& s, const char* dict, Buffers& b) {
    return LexorinName(s.text.c_str(), "MOLFILE", dict, b.name, b.cas, b.locants, b.notes);
}

// The lines of a PAIRS list: two molfile paths, tab-separated; false when
// a line holds no tab or a file cannot be opened.
bool LoadPairs(const char* list, std::vector<Structure>& first, std::vector<Structure>& second) {
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) return false;
        const std::string a = line.substr(0, tab), b = line.substr(tab + 1);
        if (!std::ifstream(a) || !std::ifstream(b)) return false;
        first.push_back(ReadOne(a));
        second.push_back(ReadOne(b));
    }
    return !first.empty();
}

bool SameAnswer(int ra, const Buffers& a, int rb, const Buffers& b) {
    return ra == rb && std::strcmp(a.name, b.name) == 0 && std::strcmp(a.cas, b.cas) == 0 &&
           std::strcmp(a.notes, b.notes) == 0;
}

// Two drawings of each structure, timed one right after the other in every
// round, so that a change of the machine's load weighs on both alike.
int Pairs(const char* list, const char* dict, const char* outPath, int rounds) {
    std::vector<Structure> first, second;
    if (!LoadPairs(list, first, second)) {
        std::cerr << "lexorin_bench: cannot read the pairs of " << list << "\n";
        return 1;
    }
    const std::size_t n = first.size();
    Buffers ba, bb;
    std::vector<int> ra(n), rb(n);
    std::vector<char> same(n);
    for (std::size_t i = 0; i < n; ++i) {
        ra[i] = NameOne(first[i], dict, ba);
        rb[i] = NameOne(second[i], dict, bb);
        same[i] = SameAnswer(ra[i], ba, rb[i], bb);
    }
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
    };
    const double kUntimed = 1e300;
    std::vector<double> cpuA(n, kUntimed), cpuB(n, kUntimed), wallA(n, kUntimed), wallB(n, kUntimed);
    auto timeOne = [&](const Structure& s, Buffers& b, double& cpu, double& wall) {
        const double c0 = cpuNow();
        auto t0 = std::chrono::steady_clock::now();
        NameOne(s, dict, b);
        auto t1 = std::chrono::steady_clock::now();
        const double c1 = cpuNow();
        cpu = std::min(cpu, c1 - c0);
        wall = std::min(wall, std::chrono::duration<double, std::micro>(t1 - t0).count());
    };
    for (int r = 0; r < rounds; ++r)
        for (std::size_t i = 0; i < n; ++i) {
            if (r % 2 == 0) {
                timeOne(first[i], ba, cpuA[i], wallA[i]);
                timeOne(second[i], bb, cpuB[i], wallB[i]);
            } else {
                timeOne(second[i], bb, cpuB[i], wallB[i]);
                timeOne(first[i], ba, cpuA[i], wallA[i]);
            }
        }
    std::ofstream out(outPath);
    for (std::size_t i = 0; i < n; ++i)
        out << first[i].id << '\t' << first[i].heavyAtoms << '\t' << ra[i] << '\t' << rb[i] << '\t' << cpuA[i] << '\t'
            << cpuB[i] << '\t' << wallA[i] << '\t' << wallB[i] << '\t' << int(same[i]) << '\n';
    return out ? 0 : 1;
}

int Timing(const std::vector<Structure>& set, const char* dict, const char* outPath, int repeats) {
    Buffers b;
    std::vector<int> result(set.size());
    for (std::size_t i = 0; i < set.size(); ++i) result[i] = NameOne(set[i], dict, b);
    // Wall time, and the processor time of this thread (which other work on
    // the machine does not inflate).
    std::vector<std::vector<double>> us(set.size()), cpu(set.size());
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
    };
    for (int r = 0; r < repeats; ++r) {
        for (std::size_t i = 0; i < set.size(); ++i) {
            const double c0 = cpuNow();
            auto t0 = std::chrono::steady_clock::now();
            NameOne(set[i], dict, b);
            auto t1 = std::chrono::steady_clock::now();
            const double c1 = cpuNow();
            us[i].push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            cpu[i].push_back(c1 - c0);
        }
    }
    std::ofstream out(outPath);
    for (std::size_t i = 0; i < set.size(); ++i) {
        std::sort(us[i].begin(), us[i].end());
        std::sort(cpu[i].begin(), cpu[i].end());
        out << set[i].id << '\t' << set[i].heavyAtoms << '\t' << result[i] << '\t' << us[i][us[i].size() / 2] << '\t'
            << cpu[i][cpu[i].size() / 2] << '\n';
    }
    return out ? 0 : 1;
}

// The threads share one count of calls: each takes the next structure of the
// list until 2 x N x list-size calls are made, as the workers of a server
// take the next request. Fixed shares would time the slowest processor of
// the moment instead of the process (the processors of a virtual machine
// can differ by half while alone, see "cpus").
int Threads(const std::vector<Structure>& set, const char* dict, const std::vector<int>& counts) {
    constexpr long kRounds = 2;
    for (int n : counts) {
        const long total = kRounds * n * static_cast<long>(set.size());
        std::atomic<long> next{0};
        std::latch ready(n + 1);
        std::vector<std::thread> threads;
        std::vector<long> done(static_cast<std::size_t>(n), 0);
        for (int t = 0; t < n; ++t) {
            threads.emplace_back([&, t] {
                Buffers b;
                ready.arrive_and_wait();
                long mine = 0;
                for (long k = next.fetch_add(1, std::memory_order_relaxed); k < total;
                     k = next.fetch_add(1, std::memory_order_relaxed), ++mine)
                    NameOne(set[static_cast<std::size_t>(k) % set.size()], dict, b);
                done[static_cast<std::size_t>(t)] = mine;
            });
        }
        auto processSeconds = [] {
            timespec t{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
        };
        ready.arrive_and_wait();
        const double c0 = processSeconds();
        auto t0 = std::chrono::steady_clock::now();
        for (std::thread& t : threads) t.join();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = processSeconds() - c0;
        const auto [fewest, most] = std::minmax_element(done.begin(), done.end());
        std::printf("threads %d calls %ld seconds %.3f calls_per_second %.1f cpu_us_per_call %.1f fewest %ld most %ld\n",
                    n, total, seconds, double(total) / seconds, cpu * 1e6 / double(total), *fewest, *most);
        std::fflush(stdout);
    }
    return 0;
}

// One thread on each processor in turn names the list once: the processor
// microseconds per call of each, which show how far the processors of the
// machine differ while nothing else of the benchmark runs.
int Cpus(const std::vector<Structure>& set, const char* dict) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 1;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (!CPU_ISSET(c, &allowed)) continue;
        double us = 0;
        std::thread worker([&] {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(c, &one);
            pthread_setaffinity_np(pthread_self(), sizeof one, &one);
            Buffers b;
            timespec c0{}, c1{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
            for (const Structure& s : set) NameOne(s, dict, b);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
            us = (double(c1.tv_sec - c0.tv_sec) * 1e6 + double(c1.tv_nsec - c0.tv_nsec) / 1e3) / double(set.size());
        });
        worker.join();
        std::printf("cpu %d cpu_us_per_call %.1f\n", c, us);
        std::fflush(stdout);
    }
    return 0;
}

// A field of /proc/self/status in kilobytes (VmHWM: peak resident set,
// VmRSS: resident set now); -1 when it cannot be read.
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0) return std::atol(line.c_str() + key.size());
    return -1;
}

int Memory(const std::vector<Structure>& set, const char* dict, const std::vector<int>& counts) {
    Buffers b;
    long done = 0;
    for (int target : counts) {
        while (done < target) NameOne(set[static_cast<std::size_t>(done++) % set.size()], dict, b);
        std::printf("memory %ld peak_kb %ld current_kb %ld\n", done, StatusKb("VmHWM"), StatusKb("VmRSS"));
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: lexorin_bench DICTDIR LIST timing OUT.tsv REPEATS | pairs OUT.tsv ROUNDS | threads N... | cpus | memory COUNT...\n";
        return 64;
    }
    const char* dict = argv[1];
    if (std::string(argv[3]) == "pairs") {
        if (argc != 6) {
            std::cerr << "lexorin_bench: pairs OUT.tsv ROUNDS\n";
            return 64;
        }
        return Pairs(argv[2], dict, argv[4], std::max(1, std::atoi(argv[5])));
    }
    std::vector<Structure> set = Load(argv[2]);
    if (set.empty()) {
        std::cerr << "lexorin_bench: no molfiles in " << argv[2] << "\n";
        return 1;
    }
    std::string mode = argv[3];
    std::vector<int> numbers;
    for (int i = 4; i < argc; ++i) numbers.push_back(std::atoi(argv[i]));
    if (mode == "timing" && argc == 6) return Timing(set, dict, argv[4], std::max(1, std::atoi(argv[5])));
    if (mode == "threads" && !numbers.empty()) return Threads(set, dict, numbers);
    if (mode == "cpus" && argc == 4) return Cpus(set, dict);
    if (mode == "memory" && !numbers.empty()) return Memory(set, dict, numbers);
    std::cerr << "lexorin_bench: unknown mode or arguments\n";
    return 64;
}
