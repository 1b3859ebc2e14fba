// The error and note texts of a naming call and their formatting into the
// returned message and notes texts.
#include "lexorin/interface/messages.h"

#include <cstdio>
#include <string>

#include "lexorin/model/state.h"

#ifndef LEXORIN_SUPPORT_CONTACT
#define LEXORIN_SUPPORT_CONTACT "support at lexorin.example.org"
#endif

namespace lexorin {

const char* SupportContact() { return LEXORIN_SUPPORT_CONTACT; }

namespace {

struct Message {
    std::int32_t number;
    const char* text;
};

// The texts stand as users have always seen them, spelling included.  One
// entry per ErrorCode of lexorin/model/errors.h, in the enum's order.
const Message kMessages[] = {
    {kErrNotOrganic, "Atom(s) out of organic component range"},
    {kErrNoAtoms, "Molecule contains no atoms"},
    {kErrTooManyAtoms, "Too many atoms: currently up to 125 atoms allowed"},
    {kErrIsotope, "Isotope(s) in structure"},
    {kErrChargesTooComplex, "Charge(s) too complex"},
    {kErrRadical, "Radical(s) in structure"},
    {kErrRingAnalysis, "Ring analysis error (not all rings and sub-rings located)."},
    {kErrTooManyComponents, "More than two components within a structure. Not supported at present"},
    {kErrInvalidAtom, "Only valid periodic table atoms allowed. Please avoid shortcuts, atom lists, etc. when inputting"},
    {kErrQueryFeature, "Only full structures can be named. Avoid sub-structure/query characteristics when inputting"},
    {kErrTripleBondHydroRing, "Triple bond(s) in a ring system with partial hydrogenation are too complex for this current version"},
    {kErrSubstructure, "Only full structures can be named. No sub-structures can be submitted"},
    {kErrTooManyRingSubstituents, "Too many substituents on a single ring: currently up to 44 allowed"},
    {kErrRingSystemTooLarge, "Too many atoms in a ring system: currently up to 44 allowed"},
    {kErrAssemblyTooLarge, "Too many atoms in a ring assembly: currently up to 44 allowed"},
    {kErrChainTooLong, "Too many atoms in a chain: currently up to 44 allowed"},
    {kErrAssemblyDescriptorTooLong, "Descriptor for a partially hydrogenated ring assembly too long (due to multiple primes)"},
    {kErrMultipleSuffixUnsupported, "Certain functional suffix groups on parent skeletons are not supported when multiple (e.g. hydrazines)"},
    {kErrTextTooLong, "Length of the name (or one of its components) exceeds the current limit of 255 characters"},
    {kErrFusedSpiroMix, "Combinations of fused and spiro elements in a single ring system are sometimes complex for current version"},
    {kErrAtomAlias, "Shortcuts (atom aliases) in structure. Please change them to explicit atom connections."},
    {kErrRingNotInDictionary, "Ring system is a good candidate for our next ring dictionary update. Please advise us."},
    {kErrBranchedAssembly, "Branching ring assembly: currently only linear assemblies allowed"},
    {kErrAssemblyTooManyRings, "Ring assembly contains too many rings: currently up to 8 allowed"},
    {kErrAssemblyMixedSystems, "Ring assembly of complex combination of fused and spiro systems. Current version limitation"},
    {kErrValency, "Valency rules have been broken while entering structure. Please reconsider and enter again"},
    {kErrCumulatedRingBonds, "Cumulative double bonds in a ring system. Too complex for this current version"},
    {kErrSeniorRingUndecided, "Senior ring system cannot be selected (implemented only up to IUPAC C.14.11.k1)"},
    {kErrInorganic, "This current version is limited to organic structures"},
    {kErrTwoComponentsTooComplex, "This two component structure is too complex for this version"},
    {kErrUnknownGroup, "Structure contains unidentified functional group"},
    {kErrUnassignableAtoms, "Atom(s) not fully assignable to nomenclature terms"},
    {kErrTooManyStemCandidates, "Too many candidates for stem name: currently up to 32 allowed"},
    {kErrTooManySubstituents, "Too many substituents on a ring or a chain: currently up to 44 allowed"},
    {kErrComplexProblem, nullptr},  // built with the support contact
    {kErrNameTreeTooDeep, "Too many levels on \"name tree\" (substituents on substituents on substituents, etc): currently up to 24 allowed"},
    {kErrChargesUnbalanced, "Charges not balanced in this two component structure"},
    {kErrDictionary, "I cannot find/open your dictionary file RQDIX**.VKT."},
    {kErrUnknownFormat, "You have specified unknown input structure format. Currently only MOLFILE and ROSDAL supported"},
    {kErrInvalidRosdal, "You have specified ROSDAL as input format, but it is not a valid ROSDAL structure"},
    {kErrInvalidMolfile, "You have specified MOLFILE as input format, but it is not a valid MOLFILE structure"},
    {kErrNullStructure, "Pointer to the input structure is NIL"},
    {kErrNullFormat, "Pointer to the structure format string is NIL"},
    {kErrNullHtmlFile, "Pointer to the HTML file name is NIL"},
    {kErrHtmlWrite, "Lexorin cannot write name(s) into your HTML file"},
    {kErrNullHtmlNames, "Both chemical name pointers for the HTML conversion are NIL"},
    {kErrStereoUnrecognised, "Lexorin cannot recognise current stereo chemistry: please re-check the topology of your bonds"},
    {kErrStereoAnswer, "The stereo handling routine delivered incorrect data"},
    {kErrMolfileHeader, "Error in Header Block of your MOLFILE structure"},
    {kErrGroupWithoutDescriptor, "Functional group(s) without descriptors in structure (or one of its component) encountered"},
    {kErrInputTooLong, "The input structure for Lexorin conversion is too long (over 32.7kB)"},
    {kErrHydroDictionaryRing, "Error while indicating hydrogens (hydro routine) for a non-algorithmic ring system"},
    {kErrHydroHeteroMonocycle, "Error while indicating hydrogens (hydro routine) for a monocyclic hetero ring system"},
    {kErrHydroAssembly, "Error while indicating hydrogens (hydro routine) for an assemly ring system"},
    {kErrLocantTranslation, "Error while translating atom number(s) into nomenclature locant(s) [in itoch() function)]"},
    {kErrVonBaeyerLocants, "Error while generating locants for algorithmic bicyclo/tricyclo ring systems"},
    {kErrSpiroLocants, "Error while generating locants for algorithmic spiro ring systems"},
    {kErrTooManySubRings, "Error while percepting ring sytems: number of sub-ringgs exceeds the limit"},
    {kErrTooManyPrincipalGroups, "Error while identifying principal functional groups on a parent skeleton (too many groups)"},
    {kErrMasterRingEmpty, "Senior ring system cannot be selected: so called master ring is without data"},
    {kErrMasterChainEmpty, "Senior chain cannot be selected: so called master chain is without data"},
    {kErrStereoTextTooLong, "Structure - including stereochemical descriptors - exceeds the set length limit (currently 62Kb)"},
    {kErrStageMissing, "This naming stage is not available in this version"},
    {kErrTooManyRingCandidates, "Senior ring system cannot be selected: currently up to 36 ring candidates allowed"},
    {kErrRingRecordMalformed, "Ring dictionary record does not fit its ring system (name, marks or numbering)"},
    {kErrAssemblyLinkDoubleBond, "Ring assembly of three or more saturated hetero rings with a double bond between two of them: currently not supported"},
    {kErrInputStructure, "Error in your input ROSDAL/MOLFILE structure"},
};

const char* const kNotes[10] = {
    nullptr,
    "1: Please note: Ambigious stereochemical information at chiral center(s)\r\n",
    "2: Please note: Parent chain selected from the first 36 candidates only\r\n",
    "3: Please note: Alphabetic order of prefixes ignored while selecting parent chain\r\n",
    "4: Please note: Alphabetic order of prefixes ignored while selecting substituent chain\r\n",
    "5: Please note: Alphabetic order of prefixes ignored while numbering a ring\r\n",
    "6: Please note: Alphabetic order of prefixes ignored while priming ring assembly\r\n",
    "7: Please note: Von Baeyer name suggested for a ring which is not yet in dictionary\r\n",
    "8: Please note: Replacement nomenclature used: fusion ring name maybe better;\r\n"
    "Note for CAS rings: this class is not yet supported, Quilvaran ring name(s) generated\r\n",
    "9:  Generic second component substitute: replace with real name\r\n",
};

}  // namespace

const char* ErrorText(std::int32_t number) {
    if (number == kErrComplexProblem) {
        static const std::string text =
            std::string("A complex problem has arisen with this structure. (Please inform ") + SupportContact() + ")";
        return text.c_str();
    }
    for (const Message& m : kMessages)
        if (m.number == number) return m.text;
    return nullptr;
}

void MakeErrorMessage(char* buffer) {
    NamingState& s = St();
    const char* text = ErrorText(s.ErrorNumber);
    char number[16];
    std::snprintf(number, sizeof number, "%3ld", static_cast<long>(s.ErrorNumber));
    number[3] = '\0';  // a longer number keeps its first three characters
    Name255& m = s.QuilvaranName;
    m.assign("ERR-");
    m.append(number);
    if (text) {
        m.append(" = ");
        m.append(text);
    } else {
        m.append(" = No information available. Please inform ");
        m.append(SupportContact());
    }
    m.copy_to(buffer, kNameBufferSize);
}

void MakeNotes(char* buffer) {
    NamingState& s = St();
    std::string out;
    int count = 0;
    const Name255& comp = s.QuilvaranComponentText;
    if (comp.size() > 19 && (comp.starts_with("; GENERIC INORGANIC") || comp.starts_with("; compound with GEN")))
        s.NoteFlags[9] = 1;
    if (!s.NoteFlags[9] && s.QuilvaranName.size() > 19 && s.QuilvaranName.starts_with("GENERIC INORGANIC C"))
        s.NoteFlags[9] = 1;
    if (s.NoteFlags[9]) {
        out = std::string("#") + kNotes[9];
        count = 1;
    } else {
        for (int i = 1; i <= 8; ++i)
            if (s.NoteFlags[i]) { out = "#"; break; }
    }
    for (int i = 1; i <= 8 && count < 3; ++i) {
        if (!s.NoteFlags[i]) continue;
        ++count;
        if (count > 1) out += "#";
        out += kNotes[i];
    }
    if (out.size() >= 2) out.resize(out.size() - 2);
    if (!buffer) return;
    std::size_t n = out.size() < kNotesBufferSize - 1 ? out.size() : kNotesBufferSize - 1;
    out.copy(buffer, n);
    buffer[n] = '\0';
}

}  // namespace lexorin
