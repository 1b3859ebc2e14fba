// Writer of a connection table as one binary registry record: sections in
// memory, group headers summed, then laid out big-endian with EBCDIC texts.
#pragma once

namespace tarvel {

class CT;

enum RecordWriteCode {
    kRecWEAlloy = -1401,
    kRecWEMemory = -1402,    // no memory, too long, output too small
    kRecWEField = -1403,     // a value does not fit its byte field or count
    kRecWELayout = -1404,    // the record does not close; bonds form no spanning tree
    kRecWEHeader = -1407,
    kRecWEFormula = -1106,   // formula lists cannot be made
};

// Writes ct into output (outputSize bytes) from offset 0; options are not
// read.  The table must be packed, its explicit hydrogens (N set) numbered
// last in their fragment, and every heavy atom above 1 bonded to a lower one
// in the order of the sorted bonds (a spanning tree).  0 or a negative code.
int MakeRecord(CT& ct, int options, unsigned char* output, int outputSize);

// The modification list text of a status, a TYPE text and a modification
// text ("F4,T7,T11;" and the like) into out (room for size characters and
// the terminator); 0, or kRecWEMemory when it does not fit.
int ModificationListText(int status, const char* type, const char* modification, char* out, int size);

}  // namespace tarvel
