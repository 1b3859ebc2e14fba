// The numbered errors of a naming call.  Every failure names its number
// here; the message texts stand beside them in messages.cpp, in the same
// order.  The numbers are what callers and stored results see: never
// renumber one.
#pragma once

#include <cstdint>

namespace lexorin {

enum ErrorCode : std::int32_t {
    kErrNone = 0,

    // The structure itself.
    kErrNotOrganic = 210,               // an atom outside the organic range
    kErrNoAtoms = 211,
    kErrTooManyAtoms = 212,             // over 125 atoms
    kErrIsotope = 213,
    kErrChargesTooComplex = 214,
    kErrRadical = 215,
    kErrRingAnalysis = 216,             // not every ring and sub-ring found
    kErrTooManyComponents = 217,
    kErrInvalidAtom = 218,              // atom lists, shortcuts, pseudo atoms
    kErrQueryFeature = 219,
    kErrTripleBondHydroRing = 220,      // triple bond in a partly hydrogenated ring system
    kErrSubstructure = 221,
    kErrTooManyRingSubstituents = 223,
    kErrRingSystemTooLarge = 224,       // over 44 atoms in a ring system
    kErrAssemblyTooLarge = 225,         // over 44 atoms in a ring assembly
    kErrChainTooLong = 226,             // over 44 atoms in a chain
    kErrAssemblyDescriptorTooLong = 227,
    kErrMultipleSuffixUnsupported = 228,
    kErrTextTooLong = 229,              // a name or name component over 255 characters
    kErrFusedSpiroMix = 240,
    kErrAtomAlias = 244,
    kErrRingNotInDictionary = 250,
    kErrBranchedAssembly = 260,
    kErrAssemblyTooManyRings = 261,
    kErrAssemblyMixedSystems = 262,
    kErrValency = 263,
    kErrCumulatedRingBonds = 264,
    kErrSeniorRingUndecided = 265,
    kErrInorganic = 266,
    kErrTwoComponentsTooComplex = 267,
    kErrUnknownGroup = 270,
    kErrUnassignableAtoms = 274,
    kErrTooManyStemCandidates = 285,
    kErrTooManySubstituents = 287,
    kErrComplexProblem = 290,           // text built with the support contact
    kErrNameTreeTooDeep = 291,
    kErrChargesUnbalanced = 292,

    // The call and its input.
    kErrDictionary = 310,               // dictionary file not found or not readable
    kErrUnknownFormat = 311,
    kErrInvalidRosdal = 312,
    kErrInvalidMolfile = 314,
    kErrNullStructure = 315,
    kErrNullFormat = 316,
    kErrNullHtmlFile = 330,
    kErrHtmlWrite = 331,
    kErrNullHtmlNames = 332,
    kErrStereoUnrecognised = 333,
    kErrStereoAnswer = 334,             // the stereo library's answer did not fit the request
    kErrMolfileHeader = 335,
    kErrGroupWithoutDescriptor = 336,
    kErrInputTooLong = 337,             // over 32692 characters

    // The naming stages.
    kErrHydroDictionaryRing = 338,
    kErrHydroHeteroMonocycle = 339,
    kErrHydroAssembly = 340,
    kErrLocantTranslation = 341,
    kErrVonBaeyerLocants = 342,
    kErrSpiroLocants = 343,
    kErrTooManySubRings = 344,
    kErrTooManyPrincipalGroups = 345,
    kErrMasterRingEmpty = 346,
    kErrMasterChainEmpty = 347,
    kErrStereoTextTooLong = 348,
    kErrStageMissing = 349,             // a stage this build does not carry
    kErrTooManyRingCandidates = 350,    // over 36 senior-ring candidates
    kErrRingRecordMalformed = 351,      // a ring record's name, marks or numbering do not fit its system
    kErrInputStructure = 999,

    // Internal results of the ROSDAL parser, turned into kErrInvalidRosdal
    // before they reach a caller.
    kErrRosdalGroupNumber = 375,        // group number above 99
    kErrRosdalReservedAtoms = 376,      // reserved atom numbers beyond 125
    kErrRosdalOpenList = 377,           // ST text or component list not closed
    kErrRosdalCoordinateCount = 798,    // coordinate block count outside 0..125
    kErrRosdalAtomZero = 799,           // atom number 0
};

}  // namespace lexorin
