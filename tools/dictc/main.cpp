// dictc: compiles the readable dictionary sources into RQDIX41.VKT.
//
//   dictc -o OUTPUT [--list] SOURCE...
//
// The file is written next to OUTPUT first, read back and checked with the
// naming library's own readers and matcher, and renamed to OUTPUT only when
// every check passes.  A fault is reported as FILE:LINE: error: TEXT.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dictc/dictc.h"

int main(int argc, char** argv) {
    std::string output;
    bool list = false;
    std::vector<std::pair<std::string, std::string>> sources;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (a == "--list") {
            list = true;
        } else {
            std::ifstream in(a, std::ios::binary);
            if (!in) {
                std::cerr << a << ": error: cannot read the source\n";
                return 1;
            }
            std::ostringstream ss;
            ss << in.rdbuf();
            sources.emplace_back(a, ss.str());
        }
    }
    if (output.empty() || sources.empty()) {
        std::cerr << "usage: dictc -o OUTPUT [--list] SOURCE...\n";
        return 64;
    }
    const std::string temp = output + ".tmp";
    try {
        dictc::Dictionary dict = dictc::Compile(sources);
        dictc::Bytes file = dictc::Layout(dict);
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
            if (!out) throw dictc::Error(temp, "cannot write the dictionary");
        }
        dictc::Verify(dict, temp);
        if (std::rename(temp.c_str(), output.c_str()) != 0) throw dictc::Error(output, "cannot rename the dictionary");
        if (list) std::cout << dictc::Listing(dict);
    } catch (const std::exception& e) {
        std::remove(temp.c_str());
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
