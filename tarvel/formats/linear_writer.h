// Writer of a connection table as one text in the linear structure notation
// that the reader of linear_reader.h reads back.
#pragma once

namespace tarvel {

class CT;

// Options of WriteLinearCode.
constexpr int kLinWriteValencies = 1;    // valencies instead of hydrogen counts
constexpr int kLinWriteAtomXyz = 2;      // X, Y, Z modifiers, no coordinate block

// The texts a writer keeps of the header and of each component descriptor.
constexpr int kLinWriteTextLimit = 512;
// A descriptor item that the writer normalises.
constexpr int kLinWriteItemLimit = 18;

enum LinearWriteCode {
    kLinWEOutput = -240,
    kLinWEComponentItems = -241,
    kLinWEStereoClose = -242,
    kLinWEStereoOpen = -243,
    kLinWEStereoRoom = -244,
    kLinWEAtomDesc = -245,
    kLinWEAtomGroups = -246,
    kLinWEBondDesc = -248,
    kLinWEBondItems = -249,
    kLinWEFragmentMods = -250,
    kLinWEAtomItem = -252,
    kLinWEAtomRoom = -253,
    kLinWEBondType = -254,
    kLinWEBondRoom = -255,
    kLinWEFragmentDesc = -256,
    kLinWEBondAtom = -258,
    kLinWECoordinates = -259,
};

// Writes ct into output (outputSize bytes, NUL-terminated).  Atoms are
// numbered per fragment (as a packed table has them); the text numbers them
// through the component.  0 or a negative code; on failure the output holds
// what fitted.
int WriteLinearCode(CT& ct, int options, char* output, int outputSize);

// Normalises one descriptor token in place to ST and its code (a ':' suffix
// kept); limit is the room of token in characters.  0 when normalised, 1 when
// the token is unknown or does not fit (then unchanged).  *listFlag: the
// row's list flag.
int ParseDescToken(char* token, int limit, int* listFlag);

}  // namespace tarvel
