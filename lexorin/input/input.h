// The input stage: the molfile and ROSDAL readers that build the molecule
// model and write the stereo request, and the reading back of the stereo
// library's answer.  Below the entries stand the helpers the readers share:
// the request numbers, element symbols and the bond patterns that the molfile
// reader checks (also used by the ROSDAL model builder).
#pragma once

#include <cstdint>

#include "lexorin/model/pstring.h"
#include "lexorin/model/state.h"

namespace lexorin {

// Reads a V2000 molfile into the model and writes the stereo request into
// ctText (capacity bytes); false with ErrorNumber set when it cannot.
bool ReadMolfile(const char* text, char* ctText, int capacity);
// Writes the stereo request of a ROSDAL structure into ctText.
bool WriteRosdalCtText(const char* structure, char* ctText, int capacity);
// Builds the model from a ROSDAL structure.
bool BuildModelFromRosdal(const char* structure);
// Reads the stereo library's answer in text back into the model's stereo codes.
bool ReadStereoDescriptors(char* text, bool rosdalMode);
// Turns cited stereo codes back (11 -> 1, 22 -> 2, 100 -> 10, 180 -> 18).
void RestoreStereoCodes();

// A blank, "-" for a negative value, then the decimal digits.
void IntToStrSigned(std::int32_t value, PString<12>& text);

// Looks up the symbol of a three-column symbol field (any case, blanks on
// either side of it ignored); false with element 1 and ErrorNumber 210 when
// it names no accepted element.
bool ElementNumberOfSymbol(const char* field3, byte& element);

}  // namespace lexorin
