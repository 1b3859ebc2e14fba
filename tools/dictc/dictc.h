// dictc: the compiler of the readable ring dictionary sources into the binary
// dictionary file RQDIX41.VKT.
//
// Source format (line oriented; a word starting with '#' starts a comment):
//
//   group code=183 name=Alcohol text="ol%hydroxy"   one group fragment (kind 0xFD);
//                                           name= is the code's constant in
//                                           lexorin/model/group_codes.h (no k)
//     atom  o O                               a required atom (opcode 0)
//     atom  c C optional open=1 unsat=1       optional atom (opcode 1), extras
//     attach a [optional]                     the attachment atom (element 10)
//     link  r [optional] [test unsat=0 conn=1..4]   a link atom (opcode 8/9 or 6/7)
//     hydrogen h                              an optional hydrogen (opcode 7)
//     bond  o-a  c=o  c#n                     bonds: '-' single, '=' double, '#' triple
//   end
//
//   component code=30 text="Sodium"           one component fragment (kind 0xFE)
//     atom na Na charge=+1                    the same lines; charges allowed
//   end
//
//   ring kind=1 hydro=1 name="chromene" cas="1-benzopyran" [template]
//     atoms O1 C2 C3 C4 C4a C5 C6 C7 C8 C8a   element symbol + locant (4a, 1', 4'a)
//     cycle O1 C2 C3 C4 C4a C8a               bonds around a ring
//     bond  C4a-C8a                           single bonds
//     start C2                                the start atom (chosen when absent)
//     mark  code=2 on C4                      a marker step (opcode 7)
//   end
//
// Atom options: optional, open=K (unlisted neighbours), conn=A..B, unsat=K,
// nsum=K, charge=+K/-K (components only).
//
// Texts are Latin-1 byte strings.  Bytes that are not plain text are written
// by name, as marks in braces:
//   {compound}, {acyl-oyl}, {lambda}, {italic-Se} ...  a marker byte, by its
//       name in lexorin::marker::kNamedMarkers (lexorin/model/markers.h);
//       e.g. "%{compound}thiocyanato": the prefix form is a compound prefix;
//   {hydride:Silane}, {hydride:Disiloxane} ...  an element-hydride code that
//       leads a group text (lexorin::group::hydride::kNamedHydrideCodes);
//       the record's required atoms must be that hydride's skeleton, bonded
//       in its order (lexorin::group::hydride::kHydrideParents; a silane may
//       add O and S atoms on its silicon), and it may hold no other atom;
//   {lead:Diazonium} ...  the lead byte of a charged-group text
//       (lexorin::group::lead::kNamedLeadCodes, lexorin/model/group_codes.h).
// An unknown mark is refused with its file and line, and so is a character
// that no returned name may hold (in group and component texts: a Latin-1
// character that is not a marker, '_', DEL and control characters; marker
// bytes are written by name).  Escapes:
// \\, \", \{ (a literal brace) and \xNN (any byte; the sources use names).
//
// Step programs are derived from the graphs: group and component steps keep
// the listed order (rules read the atom order), ring steps follow a
// breadth-first order from a start atom that no symmetry of the ring system
// fixes, so that every equivalent numbering is found.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace dictc {

using Bytes = std::vector<unsigned char>;

struct Error : std::runtime_error {
    Error(const std::string& where, const std::string& what) : std::runtime_error(where + ": error: " + what) {}
};

// Step opcodes of a record program, as the library's matcher reads them.
constexpr unsigned char kOpRequired = 0;        // a required atom
constexpr unsigned char kOpOptional = 1;        // an optional atom
constexpr unsigned char kOpLinkTest = 6;        // a link atom that is only tested
constexpr unsigned char kOpMarkOrHydrogen = 7;  // an optional hydrogen; in ring records a marker step
constexpr unsigned char kOpLink = 8;            // a link or attachment atom
constexpr unsigned char kOpLinkOptional = 9;    // an optional link or attachment atom
constexpr unsigned char kOpLastLink = 15;       // opcodes 6..15 are link atoms

struct Step {
    unsigned char op = 0, link = 0, back = 0, element = 0;
    std::vector<unsigned char> partners;
    unsigned char minConn = 0, maxConn = 0, unsat = 0, nsum = 0;
    unsigned char locantNumber = 0, locantLetter = ' ', charge = 0;
};

enum class Section { Group, Ring, Component };

// One record after compilation, with what the checks need of its source.
struct Record {
    Section section = Section::Group;
    std::string where;  // file:line of the record's first line
    std::vector<Step> steps;
    Bytes name;  // kind byte first
    Bytes key;   // 18 bytes; ring records only
    // The source graph (prototype molecule for the checks): per listed
    // atom its element (attachment and link atoms carbon, markers none) and
    // whether it is part of the pattern's molecule.
    std::vector<int> protoElement;                 // [0..k-1]
    std::vector<std::vector<int>> protoBonds;      // {i, j, order}
    std::vector<int> stepOfProto;                  // step number of each proto atom (0: none)
    std::vector<std::string> labels;               // proto atom labels
    int symmetry = 1;                              // ring records: automorphisms of the system
};

struct Dictionary {
    std::vector<Record> records;  // in source order
};

// Parses and compiles the sources (file name, text); throws Error with
// file:line on any fault of a source.
Dictionary Compile(const std::vector<std::pair<std::string, std::string>>& sources);

// The binary file: index, group section, ring sections by key, component section.
Bytes Layout(const Dictionary& dict);

// Reads the written file back with the library's readers and runs every
// record on its own prototype with the library's matcher; throws Error
// naming the record on any difference.  Leaves the naming state clean.
void Verify(const Dictionary& dict, const std::string& path);

// One line per ring record: its name, key, symmetry and start atom.
std::string Listing(const Dictionary& dict);

}  // namespace dictc
