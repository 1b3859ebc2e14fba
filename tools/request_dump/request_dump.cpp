// lexorin_request_dump: prints, for each molfile given, the stereo request
// that the molfile reader writes and the stereo library's answer to it, so
// that two builds of the reader can be compared byte for byte (with diff,
// beside the names the host prints).
//
//   lexorin_request_dump FILE...
//
// Per file: a line "=== FILE", then either "=== refused E" (E: the error
// number the reader set) or the request, a line "=== answer R" (R: what
// AssignCip returned) and the answer.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lexorin/input/input.h"
#include "lexorin/model/limits.h"
#include "lexorin/model/state.h"
#include "tarvel/tarvel.h"

namespace {

// Reads one molfile through the reader from a fresh naming state and
// prints what the reader and the stereo library wrote.
void Dump(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::printf("=== %s\n", path);
    lexorin::FreeNamingData();
    lexorin::St() = lexorin::NamingState{};
    lexorin::FillWordTables();
    lexorin::ResetNamingState();
    std::vector<char> ct(lexorin::kCtTextSize, 0);
    if (!lexorin::ReadMolfile(text.str().c_str(), ct.data(), lexorin::kCtTextSize)) {
        std::printf("=== refused %d\n", static_cast<int>(lexorin::St().ErrorNumber));
        return;
    }
    std::fputs(ct.data(), stdout);
    const int32_t result = AssignCip(ct.data(), lexorin::kCtTextSize, nullptr);
    std::printf("=== answer %d\n", static_cast<int>(result));
    std::fputs(ct.data(), stdout);
    lexorin::FreeNamingData();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lexorin_request_dump FILE...\n");
        return 64;
    }
    for (int i = 1; i < argc; ++i) Dump(argv[i]);
    return 0;
}
