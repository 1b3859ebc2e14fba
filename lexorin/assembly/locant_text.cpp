// Plain text of one locant-table entry: the marker codes become characters.
#include "lexorin/assembly/assembly.h"
#include "lexorin/model/markers.h"

namespace lexorin {

// Walks the entry from position 1 up to its size, building the plain text in a separate string,
// and writes it back only at the end, so every code is read in its original form.
void LocantCodesToText(LocantText& text) {
    using namespace marker;
    static const char* const letters = "abcdefghij";  // kLetterA .. kLetterJ
    // The output can be longer than the entry, because some codes expand to two or three
    // characters ("'a", "Si", "O-O").
    std::string out;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        byte c = text[i];
        // A kNoLetter byte writes nothing.
        if (c == kNoLetter) continue;
        // Letter codes map by their offset from kLetterA, so kLetterA + 2 gives 'c'.
        if (c >= kLetterA && c <= kLetterJ) { out += letters[c - kLetterA]; continue; }
        switch (c) {
            case kPrimeMark:  // the prime mark of a substitute locant
            case kPrime: out += "'"; break;
            case kPrimedA: out += "'a"; break;
            case kPrimedB: out += "'b"; break;
            case kPrimedC: out += "'c"; break;
            case kPrimedD: out += "'d"; break;
            case kItalicN: case kItalicN2: case kPlaceholderN: out += "N"; break;
            case kItalicO: out += "O"; break;
            case kItalicC: out += "C"; break;
            case kItalicS: out += "S"; break;
            case kSilicon: out += "Si"; break;
            case kItalicH2: out += "H"; break;
            case kItalicOO: out += "O-O"; break;
            case kItalicSe: out += "Se"; break;
            case kItalicTe: out += "Te"; break;
            case kItalicP: out += "P"; break;
            case kAzoxyNNO: out += "NNO"; break;
            case kAzoxyONN: out += "ONN"; break;
            // Any byte that is not listed above is copied as it stands.
            default: out += static_cast<char>(c); break;
        }
    }
    text.assign(out);  // cut at 16 characters
}

}  // namespace lexorin
