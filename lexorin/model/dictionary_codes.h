// The codes of a dictionary pattern program by name: the opcode of a
// pattern step and, for the marker steps of ring records, the element byte
// that says which set of marked atoms the step's link atom joins.  The
// dictionary compiler writes these values; the matcher and the ring
// dictionary namer read them.
#pragma once

#include "lexorin/model/pstring.h"

namespace lexorin::pattern {

// ---- opcodes of a pattern step.  Odd opcodes below 18 are optional steps.
constexpr byte kAtomStep = 0;           // a neighbour of the link step's atom that passes the full atom test
constexpr byte kOptionalAtomStep = 1;
constexpr byte kLastAtomStep = kOptionalAtomStep;
constexpr byte kAnyElementStep = 6;     // a neighbour tested without element and charge
constexpr byte kOptionalHydrogenStep = 7;  // the same, and the atom found must be hydrogen
constexpr byte kAnyNeighbourStep = 8;   // any neighbour not in use
constexpr byte kOptionalAnyNeighbourStep = 9;
// In a ring record the steps of opcodes 6..15 are marker steps: they mark
// the atom of their link step (see the mark codes below).
constexpr byte kFirstMarkerStep = 6;
constexpr byte kLastMarkerStep = 15;
constexpr byte kEndOfProgram = 20;
// Opcodes from here on are no step of the program (its end among them).
constexpr byte kFirstNonStepOpcode = 18;

constexpr bool IsAtomStep(int opcode) { return opcode <= kLastAtomStep; }
constexpr bool IsMarkerStep(int opcode) { return opcode >= kFirstMarkerStep && opcode <= kLastMarkerStep; }

// ---- mark codes: the element byte of a marker step of a ring record.
constexpr byte kMarkSetA = 2;          // the link atom joins marked atoms A
constexpr byte kMarkSetB = 3;          // the link atom joins marked atoms B
// The link atom joins marked atoms A, and the mark follows the orientation
// of the fused rings (the orientation rule may move it).
constexpr byte kMarkOrientedSetA = 5;

}  // namespace lexorin::pattern
