// lexorin: names molfiles, SD files and ROSDAL records from the command line.
//
//   lexorin [-f auto|molfile|sdf|rosdal] [-d DICTDIR] [--html FILE] [FILE...]
//
// Prints one tab-separated line per structure: id, result, house name, CAS
// name, locants, notes (notes joined by a blank).  FILE "-" or no FILE reads
// standard input.  --html writes the names of the last structure as a page.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/one_line.h"
#include "lexorin/interface/lexorin.h"

#ifndef LEXORIN_DEFAULT_DICT_DIR
#define LEXORIN_DEFAULT_DICT_DIR "."
#endif

namespace {

using lexorin_host::OneLine;

struct Record {
    std::string id;
    std::string text;
    const char* format;
};

int Usage() {
    std::cerr << "usage: lexorin [-f auto|molfile|sdf|rosdal] [-d DICTDIR] [--html FILE] [FILE...]\n";
    return 64;
}

std::string ReadAll(std::istream& in) {
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string FirstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool EndsWith(const std::string& s, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Where the line that ends a molfile begins: the first line past the three
// header lines that starts with "M  END"; npos when there is none.
std::size_t EndLine(const std::string& record) {
    std::size_t start = 0;
    for (int line = 0; start < record.size(); ++line) {
        if (line >= 3 && record.compare(start, 6, "M  END") == 0) return start;
        const std::size_t eol = record.find('\n', start);
        if (eol == std::string::npos) break;
        start = eol + 1;
    }
    return std::string::npos;
}

// Splits an SD file into molfile records at the "$$$$" lines.
void SplitSd(const std::string& text, const std::string& source, std::vector<Record>& out) {
    std::istringstream in(text);
    std::string line, current;
    int index = 0;
    auto flush = [&] {
        if (current.find_first_not_of(" \t\r\n") == std::string::npos) { current.clear(); return; }
        ++index;
        std::string title = FirstLine(current);
        std::string id = title.empty() ? source + "#" + std::to_string(index) : title;
        // The data items after the "M  END" line are no part of the
        // molfile; the library stops at the same line (the first one past
        // the three header lines that begins so).
        std::size_t end = EndLine(current);
        if (end != std::string::npos) {
            std::size_t eol = current.find('\n', end);
            current.resize(eol == std::string::npos ? current.size() : eol + 1);
        }
        out.push_back({id, current, "MOLFILE"});
        current.clear();
    };
    while (std::getline(in, line)) {
        std::string bare = line;
        if (!bare.empty() && bare.back() == '\r') bare.pop_back();
        if (bare == "$$$$") { flush(); continue; }
        current += line;
        current += '\n';
    }
    flush();
}

void SplitRosdal(const std::string& text, const std::string& source, std::vector<Record>& out) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        out.push_back({source + ":" + std::to_string(n), line, "ROSDAL"});
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string format = "auto";
    std::string dictDir = LEXORIN_DEFAULT_DICT_DIR;
    std::string html;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "-f" || a == "--format") && i + 1 < argc) format = argv[++i];
        else if ((a == "-d" || a == "--dict") && i + 1 < argc) dictDir = argv[++i];
        else if (a == "--html" && i + 1 < argc) html = argv[++i];
        else if (a == "-h" || a == "--help") return Usage(), 0;
        else if (a.size() > 1 && a[0] == '-' ) return Usage();
        else files.push_back(a);
    }
    if (format != "auto" && format != "molfile" && format != "sdf" && format != "rosdal") return Usage();
    if (files.empty()) files.push_back("-");

    std::vector<Record> records;
    for (const std::string& f : files) {
        std::string text;
        if (f == "-") {
            text = ReadAll(std::cin);
        } else {
            std::ifstream in(f, std::ios::binary);
            if (!in) {
                std::cerr << "lexorin: cannot read " << f << "\n";
                return 66;
            }
            text = ReadAll(in);
        }
        std::string kind = format;
        if (kind == "auto") {
            if (EndsWith(f, ".sdf") || EndsWith(f, ".sd")) kind = "sdf";
            else if (EndsWith(f, ".ros") || EndsWith(f, ".rosdal") || text.rfind("<QVD@", 0) == 0) kind = "rosdal";
            else if (text.find("$$$$") != std::string::npos) kind = "sdf";
            else kind = "molfile";
        }
        if (kind == "sdf") SplitSd(text, f, records);
        else if (kind == "rosdal") SplitRosdal(text, f, records);
        else records.push_back({FirstLine(text).empty() ? f : FirstLine(text), text, "MOLFILE"});
    }

    const bool progress = records.size() >= 20 && isatty(STDERR_FILENO);
    std::vector<char> name(LEXORIN_NAME_SIZE), cas(LEXORIN_NAME_SIZE), locants(LEXORIN_LOCANTS_SIZE),
        notes(LEXORIN_NOTES_SIZE);
    int failures = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        int32_t result = LexorinName(r.text.c_str(), r.format, dictDir.c_str(), name.data(), cas.data(),
                                     locants.data(), notes.data());
        if (result != 0) ++failures;
        std::cout << OneLine(r.id.c_str()) << '\t' << result << '\t' << name.data() << '\t' << cas.data() << '\t'
                  << locants.data() << '\t' << OneLine(notes.data()) << '\n';
        if (progress && (i + 1) % 10 == 0)
            std::cerr << "\r" << (i + 1) << "/" << records.size() << std::flush;
        if (!html.empty() && i + 1 == records.size()) {
            int32_t h = ConvertNameToHTML(name.data(), cas.data(), html.c_str());
            if (h != 0) std::cerr << "lexorin: HTML page not written (" << h << ")\n";
        }
    }
    if (progress) std::cerr << "\r" << records.size() << "/" << records.size() << "\n";
    (void)failures;
    return 0;
}
