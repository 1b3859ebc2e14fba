// A measuring tool, not a host: names molfiles as the command-line host
// does and prints its lines (id, result, house name, CAS name, locants,
// notes), with every shortcut switch of both libraries off, so the slow
// paths can be compared with the host's answers on any table of drawings.
//
//   lexorin_shortcuts_off -d DICTDIR FILE...
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/one_line.h"
#include "lexorin/interface/lexorin.h"
#include "lexorin/model/shortcuts.h"
#include "tarvel/cip/shortcuts.h"

using lexorin_host::OneLine;

int main(int argc, char** argv) {
    std::string dictDir = ".";
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "-d" || a == "--dict") && i + 1 < argc) dictDir = argv[++i];
        else files.push_back(a);
    }
    if (files.empty()) {
        std::cerr << "usage: lexorin_shortcuts_off -d DICTDIR FILE...\n";
        return 64;
    }
    lexorin::SetAllShortcuts(false);
    tarvel::SetAllCipShortcuts(false);
    std::vector<char> name(LEXORIN_NAME_SIZE), cas(LEXORIN_NAME_SIZE), locants(LEXORIN_LOCANTS_SIZE),
        notes(LEXORIN_NOTES_SIZE);
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            std::cerr << "lexorin_shortcuts_off: cannot read " << f << "\n";
            return 66;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        std::string id = text.substr(0, text.find('\n'));
        if (!id.empty() && id.back() == '\r') id.pop_back();
        if (id.empty()) id = f;
        const int result = LexorinName(text.c_str(), "MOLFILE", dictDir.c_str(), name.data(), cas.data(),
                                       locants.data(), notes.data());
        std::cout << OneLine(id.c_str()) << '\t' << result << '\t' << name.data() << '\t' << cas.data() << '\t'
                  << locants.data() << '\t' << OneLine(notes.data()) << '\n';
    }
    return 0;
}
