// The layout of the binary registry record shared by its writer and its
// reader: the envelope, the section head and the section types.
#pragma once

namespace tarvel {

constexpr int kRecordHead = 12;          // length, registry number, head bytes
constexpr int kSectionHead = 3;          // type byte and BE16 length field
constexpr int kGroupBlock = 12;          // data of a group header section
constexpr int kGroupHeader = kSectionHead + kGroupBlock;
constexpr int kRecordMaxLength = 65280;
constexpr int kRecordFragments = 60;     // fragments one record may hold
constexpr int kRecordScanWork = 360;     // the reader's work area
constexpr int kRecordByteMax = 255;      // a one-byte field

// Bytes of a group header block (after the section head).
constexpr int kGroupLength = 0;          // BE16 length of the group
constexpr int kGroupHeavyAtoms = 6;      // atoms without explicit hydrogens
constexpr int kGroupMembers = 7;
constexpr int kGroupKind = 8;            // 0 fragment, 1 no atoms, 2 component, 3 system
constexpr int kGroupSubGroups = 9;
// Counted from the group header's type byte, the reader's view.
constexpr int kHeaderAtomCount = 9;
constexpr int kHeaderNoAtoms = 13;

enum RecordSectionType {
    kSecPi = 1,
    kSecTree = 2,
    kSecRingClosures = 3,
    kSecElements = 4,
    kSecHydrogens = 5,
    kSecBondSteric = 7,
    kSecValencies = 9,
    kSecCharges = 10,
    kSecSkipped11 = 11,
    kSecRadicals = 12,
    kSecMasses = 14,
    kSecIsotopicHydrogens = 16,
    kSecDisplayGroups = 18,
    kSecGroupAtoms = 19,
    kSecCoordinates = 30,
    kSecBondPositions = 31,
    kSecExplicitHydrogens = 32,
    kSecBondTypes = 34,
    kSecZ = 40,
    kSecHydrogenZ = 41,
    kSecFormula = 45,
    kSecParities = 6,
    kSecChainStereo = 8,
    kSecPolyhedra = 20,
    kSecChainPolyhedraBond = 21,
    kSecChainPolyhedra = 22,
    kSecFragmentKeys = 25,
    kSecAtomDescriptors = 36,
    kSecBondDescriptors = 37,
    kSecChainDescriptors = 38,
    kSecKeyLists = 92,
    kSecLifo = 101,
    kSecAlloy = 190,
    kSecComponent = 195,
    kSecFragment = 199,
    kSecNoAtoms = 200,
    kSecDopants = 201,
    kSecModification = 202,
    kSecFormulaList = 209,
    kSecCoefficientsA = 211,
    kSecCoefficientNumbers = 240,
    kSecCoefficients = 249,
    kSecCompositionFirst = 212,
    kSecCompositionLast = 237,
};

// The types 190, 195, 199 and 200 head groups.
bool IsGroupType(int type);

enum RecordGroupKind { kKindFragment = 0, kKindNoAtoms = 1, kKindComponent = 2, kKindSystem = 3 };

// The atom code of a parity item read without ligand sites: 252 less the
// parity value.
constexpr int kParityCodeEven = 252;
constexpr int kParityCodeOdd = 251;

// Explicit hydrogen kinds of section 32.
constexpr int kHydrogenKind = 1;
constexpr int kDeuteriumKind = 2;
constexpr int kTritiumKind = 3;

}  // namespace tarvel
