// The kinds of ring system a skeleton record holds (SkeletonRecord::SkeletonType).
// The kind selects the ring namer: a carbocyclic or heterocyclic monocycle,
// a von Baeyer bicycle or bridged tricycle, a spiro or dispiro system, a
// system named from the ring dictionary, or a generated ortho-fused bicycle.
// Each carbocyclic kind is followed by its heterocyclic twin.
#pragma once

#include "lexorin/model/pstring.h"

namespace lexorin::skeleton_type {

constexpr byte kCarboMonocycle = 0;        // carbocyclic monocycle
constexpr byte kCarboVonBaeyerBicycle = 1; // carbocyclic bicycle named by von Baeyer rules
constexpr byte kHeteroVonBaeyerBicycle = 2;  // heterocyclic bicycle named by von Baeyer rules
constexpr byte kCarboTricycle = 3;         // carbocyclic bridged tricycle
constexpr byte kHeteroTricycle = 4;        // heterocyclic bridged tricycle
constexpr byte kCarboSpiro = 5;            // carbocyclic spiro bicycle (two rings sharing one atom)
constexpr byte kHeteroSpiro = 6;           // heterocyclic spiro bicycle
constexpr byte kCarboDispiro = 7;          // carbocyclic dispiro tricycle
constexpr byte kHeteroDispiro = 8;         // heterocyclic dispiro tricycle
constexpr byte kSmallHeteroMonocycle = 9;  // heterocyclic monocycle of at most 10 atoms
constexpr byte kLargeHeteroMonocycle = 10; // heterocyclic monocycle of more than 10 atoms
constexpr byte kDictionarySystem = 11;     // ring system named from the ring dictionary
constexpr byte kCarboOrthoFused = 12;      // generated carbocyclic ortho-fused bicycle
constexpr byte kHeteroOrthoFused = 13;     // generated heterocyclic ortho-fused bicycle

// Ranges of kinds that share a ring namer.
constexpr byte kFirstVonBaeyer = kCarboVonBaeyerBicycle;  // von Baeyer bicycles and tricycles
constexpr byte kLastVonBaeyer = kHeteroTricycle;
constexpr byte kFirstSpiro = kCarboSpiro;                 // spiro and dispiro systems
constexpr byte kLastSpiro = kHeteroDispiro;
constexpr byte kFirstDictionaryNamed = kDictionarySystem;  // dictionary and generated fused systems
constexpr byte kLastDictionaryNamed = kHeteroOrthoFused;
constexpr byte kLastAlgorithmic = kLargeHeteroMonocycle;   // every kind below the dictionary-named ones
constexpr byte kLastType = kHeteroOrthoFused;

}  // namespace lexorin::skeleton_type

namespace lexorin {

// What the namer of dictionary-named systems reports in
// NamingState::NonAlgoResultCode when the dictionary name stands; the lower
// codes ask for the system to be named through substitute ring systems.
constexpr byte kDictionaryNameStands = 11;

}  // namespace lexorin
