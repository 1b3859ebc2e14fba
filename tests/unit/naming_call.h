// Helpers for tests that run whole naming calls.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lexorin/interface/lexorin.h"

namespace lexorin_test {

struct NamingResult {
    int result = -1;
    std::string name, cas, locants, notes;
};

// Output buffers of exactly the documented sizes, each followed by guard
// bytes that must survive the call.
struct GuardedBuffers {
    static constexpr std::size_t kGuard = 64;
    std::vector<char> name = Make(LEXORIN_NAME_SIZE), cas = Make(LEXORIN_NAME_SIZE),
                      locants = Make(LEXORIN_LOCANTS_SIZE), notes = Make(LEXORIN_NOTES_SIZE);
    static std::vector<char> Make(std::size_t n) {
        std::vector<char> v(n + kGuard, '\x5a');
        return v;
    }
    static bool Intact(const std::vector<char>& v) {
        for (std::size_t i = v.size() - kGuard; i < v.size(); ++i)
            if (v[i] != '\x5a') return false;
        return true;
    }
    bool AllIntact() const { return Intact(name) && Intact(cas) && Intact(locants) && Intact(notes); }
};

// The molfiles stored with the tests (stereo, end-to-end, reader and bridged
// cases), in path order.
inline std::vector<std::filesystem::path> StoredMolfiles() {
    namespace fs = std::filesystem;
    std::vector<fs::path> out;
    for (const char* dir : {"stereo", "end_to_end", "molfiles", "bridged"}) {
        const fs::path root = fs::path(LEXORIN_TEST_DATA_DIR) / dir;
        if (!fs::is_directory(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().extension() == ".mol") out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

inline NamingResult Name(const char* structure, const char* format, const char* dir, bool* guardsOk = nullptr) {
    GuardedBuffers b;
    NamingResult r;
    r.result = LexorinName(structure, format, dir, b.name.data(), b.cas.data(), b.locants.data(), b.notes.data());
    r.name = b.name.data();
    r.cas = b.cas.data();
    r.locants = b.locants.data();
    r.notes = b.notes.data();
    if (guardsOk) *guardsOk = b.AllIntact();
    return r;
}

// The entries of a returned locants text, one per input atom, in atom order
// (an atom without a locant has a blank).
inline std::vector<std::string> LocantEntries(const std::string& locants) {
    std::vector<std::string> out(1);
    for (char c : locants) {
        if (c == '_') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// True when the round, square and curly brackets of a name pair up, each
// closer matching the latest opener still open.
inline bool BracketsPair(const std::string& name) {
    std::string open;
    for (char c : name) {
        if (c == '(' || c == '[' || c == '{') {
            open.push_back(c);
        } else if (c == ')' || c == ']' || c == '}') {
            const char want = c == ')' ? '(' : c == ']' ? '[' : '{';
            if (open.empty() || open.back() != want) return false;
            open.pop_back();
        }
    }
    return open.empty();
}

// The first word of a name in which a stem ending in "ane", "ene" or "yne"
// runs straight into a vowel-initial suffix ("methaneone", "propaneol"):
// the stem's final "e" should have been elided.  Empty when there is none.
// Not counted: the class word "amine" or "imine" after an ylidene, ylidyne
// or methylene substituent ("benzhydrylideneamine"), which joins a
// substituent prefix and a class word, not a stem and its suffix.
inline std::string UnelidedSuffixWord(const std::string& name) {
    static const char* const kStems[] = {"ane", "ene", "yne"};
    static const char* const kSuffixes[] = {"one", "ol",  "al",  "oic", "oate", "oyl", "amine", "imine",
                                            "amide", "imide", "ium", "ide", "ate", "yl", "ine"};
    std::string t;
    for (char c : name) t.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    for (std::size_t i = 0; i + 3 < t.size(); ++i) {
        bool stem = false;
        for (const char* st : kStems) stem = stem || t.compare(i, 3, st) == 0;
        if (!stem) continue;
        for (const char* sx : kSuffixes) {
            const std::string suffix(sx);
            if (t.compare(i + 3, suffix.size(), suffix) != 0) continue;
            const bool classWord = (suffix == "amine" || suffix == "imine") && i >= 4 &&
                                   (t.compare(i - 4, 4, "ylid") == 0 || (i >= 6 && t.compare(i - 6, 6, "methyl") == 0));
            if (classWord) continue;
            std::size_t b = i, e = i;
            auto letter = [&](char c) { return c >= 'a' && c <= 'z'; };
            while (b > 0 && letter(t[b - 1])) --b;
            while (e < t.size() && letter(t[e])) ++e;
            return name.substr(b, e - b);
        }
    }
    return {};
}

// A directory holding an (empty) dictionary file, removed at the end.
struct TempDictDir {
    std::filesystem::path dir;
    TempDictDir() {
        char tmpl[] = "/tmp/lexorin-test-XXXXXX";
        dir = mkdtemp(tmpl);
        std::FILE* f = std::fopen((dir / "RQDIX41.VKT").c_str(), "wb");
        if (f) std::fclose(f);
    }
    ~TempDictDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string str() const { return dir.string(); }
};

}  // namespace lexorin_test
