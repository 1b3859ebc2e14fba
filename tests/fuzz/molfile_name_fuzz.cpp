// Fuzz target: any bytes as molfile text, named through the exported entry
// with the ring dictionary of the build.  Each output buffer has exactly the
// documented size and guard bytes behind it, which must survive every call;
// the names that come back must end inside their buffers.
//
// The dictionary directory is LEXORIN_FUZZ_DICT, or else the folder "dict"
// beside the fuzz binary (scripts/fuzz.sh compiles it there).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lexorin/interface/lexorin.h"

namespace {

constexpr std::size_t kGuardBytes = 64;
constexpr unsigned char kGuardByte = 0xA5;

std::string& DictionaryDir() {
    static std::string dir;
    return dir;
}

// One output buffer of the documented size followed by its guard bytes.
struct Guarded {
    std::vector<char> bytes;
    std::size_t size;
    explicit Guarded(std::size_t n) : bytes(n + kGuardBytes, static_cast<char>(kGuardByte)), size(n) {}
    char* data() { return bytes.data(); }
    void Check(const char* which) const {
        for (std::size_t i = size; i < bytes.size(); ++i) {
            if (static_cast<unsigned char>(bytes[i]) != kGuardByte) {
                std::fprintf(stderr, "molfile_name_fuzz: guard byte %zu past the %s buffer overwritten\n", i - size,
                             which);
                std::abort();
            }
        }
        if (std::memchr(bytes.data(), '\0', size) == nullptr) {
            std::fprintf(stderr, "molfile_name_fuzz: the %s buffer holds no terminator\n", which);
            std::abort();
        }
    }
};

// The result and both names of one call.
std::string NameOnce(const std::string& text, const char* format) {
    Guarded name(LEXORIN_NAME_SIZE), cas(LEXORIN_NAME_SIZE), locants(LEXORIN_LOCANTS_SIZE),
        notes(LEXORIN_NOTES_SIZE);
    const int r = LexorinName(text.c_str(), format, DictionaryDir().c_str(), name.data(), cas.data(), locants.data(),
                              notes.data());
    name.Check("name");
    cas.Check("CAS name");
    locants.Check("locants");
    notes.Check("notes");
    if (r < 0 || r > 3) {
        std::fprintf(stderr, "molfile_name_fuzz: result %d outside 0..3\n", r);
        std::abort();
    }
    return std::to_string(r) + "\t" + name.data() + "\t" + cas.data() + "\t" + locants.data() + "\t" + notes.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (const char* env = std::getenv("LEXORIN_FUZZ_DICT")) {
        DictionaryDir() = env;
    } else {
        std::string self = (*argc > 0 && (*argv)[0]) ? (*argv)[0] : "";
        const std::size_t slash = self.find_last_of('/');
        DictionaryDir() = (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/dict";
    }
    const std::string file = DictionaryDir() + "/RQDIX41.VKT";
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        std::fclose(f);
    } else {
        std::fprintf(stderr, "molfile_name_fuzz: no ring dictionary at %s\n", file.c_str());
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The text up to its first NUL, as a caller's C string would end there.
    const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    const std::string first = NameOnce(text, "MOLFILE");
    // The format word in another case reads the same text once more: the
    // answer must not depend on what the call before left behind.
    const std::string second = NameOnce(text, "molfile");
    if (first != second) {
        std::fprintf(stderr, "molfile_name_fuzz: two answers for one text:\n%s\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}
