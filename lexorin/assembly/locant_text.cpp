// Plain text of one locant-table entry: the marker codes become characters.
#include "lexorin/interface/stages.h"

namespace lexorin {

void LocantCodesToText(LocantText& text) {
    static const char* const letters = "abcdefghij";  // 0x0F .. 0x18
    std::string out;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        byte c = text[i];
        if (c == 0x0E) continue;
        if (c >= 0x0F && c <= 0x18) { out += letters[c - 0x0F]; continue; }
        switch (c) {
            case 0x19:  // the prime mark of a substitute locant
            case 0x1A: out += "'"; break;
            case 0x1B: out += "'a"; break;
            case 0x1C: out += "'b"; break;
            case 0x1D: out += "'c"; break;
            case 0x1E: out += "'d"; break;
            case '/': case '>': case '?': out += "N"; break;
            case '=': out += "O"; break;
            case '@': out += "C"; break;
            case '^': out += "S"; break;
            case '`': out += "Si"; break;
            case '~': out += "H"; break;
            case 0xB1: out += "O-O"; break;
            case 0xB2: out += "Se"; break;
            case 0xB3: out += "Te"; break;
            case 0xB4: out += "P"; break;
            case 0xE2: out += "NNO"; break;
            case 0xE3: out += "ONN"; break;
            default: out += static_cast<char>(c); break;
        }
    }
    text.assign(out);  // cut at 16 characters
}

}  // namespace lexorin
