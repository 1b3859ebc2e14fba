// The ROSDAL record, its notation text, the parse tables and the grammar.
#include <gtest/gtest.h>

#include <string>

#include "lexorin/input/rosdal_parse.h"
#include "lexorin/model/state.h"

namespace {

using namespace lexorin::rosdal;
using lexorin::element::kBoron;
using lexorin::element::kBromine;
using lexorin::element::kCarbon;
using lexorin::element::kChlorine;
using lexorin::element::kFluorine;
using lexorin::element::kHydrogen;
using lexorin::element::kNitrogen;
using lexorin::element::kOxygen;
using lexorin::element::kSulfur;
using lexorin::St;
using lexorin::kErrChargesTooComplex;
using lexorin::kErrInvalidRosdal;
using lexorin::kErrQueryFeature;
using lexorin::kErrRadical;
using lexorin::kErrRosdalAtomMark;
using lexorin::kErrRosdalAtomNumber;
using lexorin::kErrRosdalAtomSymbol;
using lexorin::kErrRosdalAtomZero;
using lexorin::kErrRosdalBondAttribute;
using lexorin::kErrRosdalBondMissing;
using lexorin::kErrRosdalBondWithoutAtom;
using lexorin::kErrRosdalChainAttribute;
using lexorin::kErrRosdalChainStart;
using lexorin::kErrRosdalCoordinateCount;
using lexorin::kErrRosdalDigit16;
using lexorin::kErrRosdalDigit32;
using lexorin::kErrRosdalDirectionOption;
using lexorin::kErrRosdalEmptyNotation;
using lexorin::kErrRosdalEmptyRepeatedGroup;
using lexorin::kErrRosdalGenericOutsideMain;
using lexorin::kErrRosdalGroupNumber;
using lexorin::kErrRosdalGroupNumberClash;
using lexorin::kErrRosdalHydrogenBond;
using lexorin::kErrRosdalNotationTooLong;
using lexorin::kErrRosdalNumberTooLarge;
using lexorin::kErrRosdalOpenAfterRemoval;
using lexorin::kErrRosdalOpenComment;
using lexorin::kErrRosdalOpenEmptyGroup;
using lexorin::kErrRosdalOpenList;
using lexorin::kErrRosdalOpenSection;
using lexorin::kErrRosdalPlusBlockEnd;
using lexorin::kErrRosdalPlusBlockMark;
using lexorin::kErrRosdalRepeatNoStar;
using lexorin::kErrRosdalReservedAtoms;
using lexorin::kErrRosdalSectionNoEquals;
using lexorin::kErrRosdalSectionNoParen;
using lexorin::kErrRosdalSelfBond;
using lexorin::kErrRosdalSemicolonInSection;
using lexorin::kErrRosdalSlashBlockEnd;
using lexorin::kErrRosdalSlashBlockMark;
using lexorin::kErrRosdalStructureAttribute;
using lexorin::kErrRosdalTooManyBonds;
using lexorin::kErrRosdalTooManyGroups;
using lexorin::kErrRosdalTooManySlots;
using lexorin::kErrRosdalTrailingText;
using lexorin::kErrRosdalUnknownOption;
using lexorin::kErrRosdalUnusedGroup;
using lexorin::kErrRosdalValueOption;

// Extracts and parses a record holding notation; returns the result code
// (the extraction's kErrInvalidRosdal as well).
int Parse(const std::string& notation, int mode = 0, const char* prefix = "<QVD@ROSDAL=") {
    // Parse() clears the global error number and the formal-charge number before every case,
    // because St() is shared by all tests. Without this, a code or charge from an earlier notation
    // would show up as the result of the next one.
    St().ErrorNumber = 0;
    St().RosdalCNumber = 0;
    // Rp() hands back one parse object that every call reuses. Clearing Error here keeps a failure
    // from a previous case from being returned for this one.
    RosdalParse& r = Rp();
    r.Error = 0;
    std::string record = prefix + notation;
    // ExtractRosdal copies the notation out of the record into r.Text. A record it refuses shows
    // up in one of two places: in St().ErrorNumber (kErrInvalidRosdal in the Extraction test) or
    // in r.Error (kErrRosdalNotationTooLong). That is why both are checked before parsing.
    ExtractRosdal(r.Text, record.c_str());
    if (St().ErrorNumber) return St().ErrorNumber;
    if (r.Error) return r.Error;
    // Header and records are reset before ParseRosdal, so options, verdicts and records from the
    // previous notation do not mix into this parse.
    ResetHeaderAndRecords();
    // In mode 0 hydrogen atoms are folded into their neighbour's hydrogen count. In mode 1 they
    // stay as atoms with code kCodeHydrogenAtom.
    ParseRosdal(mode);
    return r.Error;
}

// Symbol gives the short labels used in summary strings. Any code not listed prints as "#" plus
// its number, so an unexpected code still shows up readably in a failing comparison.
std::string Symbol(int code) {
    switch (code) {
        case kHydrogen: return "H";
        case kBoron: return "B";
        case kCarbon: return "C";
        case kNitrogen: return "N";
        case kOxygen: return "O";
        case kFluorine: return "F";
        case kSulfur: return "S";
        case kChlorine: return "Cl";
        case kBromine: return "Br";
        case kCodeHydrogenAtom: return "H*";
        default: return "#" + std::to_string(code);
    }
}

// The tables after a parse: atoms of record 0 with their hydrogen counts and
// charges, the bonds (each once, from the lower-numbered atom), the parts.
std::string Summary() {
    // Summary reads record 0 only. Atoms of group-definition records are not part of the string.
    const RosdalParse& r = Rp();
    const StructureRecord& main = r.Records[0];
    std::string atoms, bonds;
    // Atoms are numbered from 1 to AtomTotal; index 0 of the atom tables is not read here.
    for (int i = 1; i <= main.AtomTotal; ++i) {
        if (!atoms.empty()) atoms += ' ';
        atoms += Symbol(r.AtomCode[i]);
        // kNone marks an unset hydrogen count or charge, and only set values are appended. For
        // example, "1-2H(+1)." in mode 0 prints "C(H1)(1)".
        if (r.HCount[i] != kNone) atoms += "(H" + std::to_string(r.HCount[i]) + ")";
        if (r.Charge[i] != kNone) atoms += "(" + std::to_string(r.Charge[i]) + ")";
        // Slots FirstSlot[i] through LastSlot[i] list the neighbours of atom i. Each bond sits in
        // both atoms' slots, so skipping j <= i prints it once, from the lower atom. For "1-2-3",
        // atom 2 holds slots for 1 and 3, and only "2-3" is printed there.
        for (int s = r.FirstSlot[i]; s <= r.LastSlot[i]; ++s) {
            int j = r.SlotAtom[s];
            if (j <= i) continue;
            // Only the order bits are compared; other bond flags are masked off. Any other order
            // prints "?", as for "1?2.".
            int t = r.SlotBond[s] & kOrderBits;
            const char* sym = t == kSingle ? "-" : t == kDouble ? "=" : t == kTriple ? "#" : "?";
            if (!bonds.empty()) bonds += ' ';
            bonds += std::to_string(i) + sym + std::to_string(j);
        }
    }
    // With no bonds the middle field is empty, which gives the double blank in expected strings
    // such as "C(H1) |  | parts 1".
    return atoms + " | " + bonds + " | parts " + std::to_string(main.ComponentCount);
}

// Each case has a notation, a parse mode, the expected result code, and an optional expected
// summary.
struct ParseCase {
    const char* notation;
    int mode;
    int code;
    const char* summary;  // nullptr: only the code is checked
};

TEST(RosdalGrammar, NotationsAndTheirTables) {
    const ParseCase cases[] = {
        {"1-2-3O.", 0, 0, "C C O | 1-2 2-3 | parts 1"},
        {"1-2-3-4-5-6-1.", 0, 0, "C C C C C C | 1-2 1-6 2-3 3-4 4-5 5-6 | parts 1"},
        {"1-2-3-4-5-6-1,1-7O.", 0, 0, "C C C C C C O | 1-2 1-6 1-7 2-3 3-4 4-5 5-6 | parts 1"},
        {"1-=6.", 0, 0, "C C C C C C | 1-2 2=3 3-4 4=5 5-6 | parts 1"},
        {"6-=1.", 0, 0, "C C C C C C | 1-2 2=3 3-4 4=5 5-6 | parts 1"},
        {"1-=4.", 0, 0, "C C C C | 1-2 2=3 3-4 | parts 1"},
        {"4-=1.", 0, 0, "C C C C | 1-2 2=3 3-4 | parts 1"},
        {"5-=1.", 0, 0, "C C C C C | 1=2 2-3 3=4 4-5 | parts 1"},
        {"1-2;3-4.", 0, 0, "C C C C | 1-2 3-4 | parts 2"},
        {"1-2,3-4.", 0, 0, "C C C C | 1-2 3-4 | parts 2"},
        {"1-2,3.", 0, 0, "C C C | 1-2 | parts 2"},
        {"1CL-2BR.", 0, 0, "Cl Br | 1-2 | parts 1"},
        {"1-2-3o.", 0, 0, "C C O | 1-2 2-3 | parts 1"},
        {"1-2 - 3.", 0, 0, "C C C | 1-2 2-3 | parts 1"},
        {"x}1-2.", 0, 0, "C C | 1-2 | parts 1"},
        {"1-2%x-3.", 0, 0, "C C C | 1-2 2-3 | parts 1"},
        {"1-2%%a comment%%-3.", 0, 0, "C C C | 1-2 2-3 | parts 1"},
        {"1-2$skipped$-3.", 0, 0, "C C C | 1-2 2-3 | parts 1"},
        {"1-2\"quoted\"-3.", 0, 0, "C C C | 1-2 2-3 | parts 1"},
        {"1-2/E+.", 0, 0, "C C | 1-2 | parts 1"},
        {"1-2(+1).", 0, 0, "C C(1) | 1-2 | parts 1"},
        {"1-2N(-1).", 0, 0, "C N(-1) | 1-2 | parts 1"},
        {"1-2-3,1-3.", 0, 0, "C C C | 1-2 1-3 2-3 | parts 1"},
        {"1#2.", 0, 0, "C C | 1#2 | parts 1"},
        {"1-2;;3-4.", 0, 0, "C C C C | 1-2 3-4 | parts 2"},
        {"(CO,NA\"\",HA3,UC-1,UR2,/G1,/F+)1-2.", 0, 0, "C C | 1-2 | parts 1"},
        {"(ST\"\"(anything here))1-2.", 0, 0, "C C | 1-2 | parts 1"},
        {"(#A<1,5>,#C<,3>,#U<2,>)1-2.", 0, 0, "C C | 1-2 | parts 1"},
        {"(ST1)1-2.", 0, 0, "C C | 1-2 | parts 1"},
        {"1-(C)2-(RC)3-(S+)4.", 0, 0, "C C C C | 1-2 2-3 3-4 | parts 1"},
        {"1(C)-2(R,C)-3(F+)-4(X10,Y-20,Z3).", 0, 0, "C C C C | 1-2 2-3 3-4 | parts 1"},
        // A bond written twice: one neighbour each, the later type wins.
        {"1-2-1.", 0, 0, "C C | 1-2 | parts 1"},
        {"1-2=1.", 0, 0, "C C | 1=2 | parts 1"},
        // A removal.
        {"1-2-3,1!2.", 0, 0, "C C C | 2-3 | parts 2"},
        // A hole at 2: atom 3 becomes atom 2.
        {"1-3.", 0, 0, "C C | 1-2 | parts 1"},
        {"1-3-5O.", 0, 0, "C C O | 1-2 2-3 | parts 1"},
        // Hydrogen folding in parse mode 0, atoms in mode 1.
        {"1-2H.", 0, 0, "C(H1) |  | parts 1"},
        {"1-2H.", 1, 0, "C H* | 1-2 | parts 1"},
        {"2H-1-3H.", 0, 0, "C(H2) |  | parts 1"},
        {"1-2H-3.", 0, 0, "C(H1) H C(H1) | 1-2 2-3 | parts 1"},
        {"1-2H(+1).", 0, 0, "C(H1)(1) |  | parts 1"},
        {"1-2D.", 0, 0, "C |  | parts 1"},
        {"(/T2)1-2H(+1).", 0, 0, "C |  | parts 1"},
        {"1H.", 0, 0, "H |  | parts 1"},
        // Parser codes.
        {"1=2H.", 0, kErrRosdalHydrogenBond, nullptr},
        {"1-2H&.", 0, kErrRosdalHydrogenBond, nullptr},
        {"1-2(+).", 0, kErrRosdalDigit16, nullptr},
        {"1-?2.", 0, 0, "C C | 1-2 | parts 1"},
        {"1?2.", 0, 0, "C C | 1?2 | parts 1"},
        {"1-(=)2.", 0, kErrRosdalBondAttribute, nullptr},
        {"1-(#)2.", 0, kErrRosdalBondAttribute, nullptr},
        {"1-(X)2.", 0, kErrRosdalBondAttribute, nullptr},
        {"1-(-=)2.", 0, kErrRosdalBondAttribute, nullptr},
        {"1-2", 0, kErrRosdalBondMissing, nullptr},
        {"1-2 ", 0, kErrRosdalBondMissing, nullptr},
        {"1-2%.", 0, kErrRosdalBondMissing, nullptr},
        {"1C2-3.", 0, kErrRosdalAtomSymbol, nullptr},
        {"1E-2.", 0, kErrRosdalAtomSymbol, nullptr},
        {"1XY-2.", 0, kErrRosdalAtomSymbol, nullptr},
        {"1ABQ-2.", 0, kErrRosdalAtomSymbol, nullptr},
        {"125-1.", 0, kErrRosdalAtomNumber, nullptr},
        {"124-1.", 0, 0, nullptr},
        {"99999-1.", 0, kErrRosdalNumberTooLarge, nullptr},
        {".", 0, kErrRosdalEmptyNotation, nullptr},
        {"", 0, kErrRosdalEmptyNotation, nullptr},
        {"   ", 0, kErrRosdalEmptyNotation, nullptr},
        {"1-2,G5=(1-2).", 0, kErrRosdalUnusedGroup, nullptr},
        {"(XX)1-2.", 0, kErrRosdalStructureAttribute, nullptr},
        {"(/B1)1-2.", 0, kErrRosdalStructureAttribute, nullptr},
        {"(/S3)1-2.", 0, kErrRosdalStructureAttribute, nullptr},
        {"(#X<1,2>)1-2.", 0, kErrRosdalStructureAttribute, nullptr},
        {"(#A1)1-2.", 0, kErrRosdalStructureAttribute, nullptr},
        {"1-2,(XY)3-4.", 0, kErrRosdalChainAttribute, nullptr},
        {"1-2,(ST1,ST\"\")3-4.", 0, 0, nullptr},
        {"1&15-2.", 0, kErrRosdalAtomMark, nullptr},
        {"1-2(Q1).", 0, kErrRosdalAtomMark, nullptr},
        {"1-2(+1.", 0, kErrRosdalAtomMark, nullptr},
        {"1-2(+1)", 0, kErrRosdalAtomMark, nullptr},
        {"1-2$3.", 0, kErrRosdalOpenSection, nullptr},
        {"1-2\"3.", 0, kErrRosdalOpenSection, nullptr},
        {"1-2%%3.", 0, kErrRosdalOpenComment, nullptr},
        {"1-2/Q.", 0, kErrRosdalUnknownOption, nullptr},
        {"1-2/EX.", 0, kErrRosdalDirectionOption, nullptr},
        {"(/BX)1-2.", 0, kErrRosdalValueOption, nullptr},
        {"1-2.X", 0, 0, "C C | 1-2 | parts 1"},
        {"1-2X.", 0, 0, nullptr},
        {"1-2;X.", 0, kErrRosdalChainStart, nullptr},
        {"1-!(A)2.", 0, kErrRosdalOpenAfterRemoval, nullptr},
        {"1-1.", 0, kErrRosdalSelfBond, nullptr},
        {"1-.", 0, kErrRosdalBondWithoutAtom, nullptr},
        {"1-2Q3.", 0, kErrRosdalAtomSymbol, nullptr},
        {"1G5-2,G5=(*),X.", 0, kErrRosdalTrailingText, nullptr},
        {"1G5-2,G5(1-2).", 0, kErrRosdalSectionNoEquals, nullptr},
        {"1G5-2,G5=2(1-2).", 0, kErrRosdalRepeatNoStar, nullptr},
        {"1G5-2,G5=[1-2].", 0, kErrRosdalSectionNoParen, nullptr},
        {"1G5-2,G5=(;1-2).", 0, kErrRosdalSemicolonInSection, nullptr},
        {"1G5-2,G5=2*(*).", 0, kErrRosdalEmptyRepeatedGroup, nullptr},
        {"1G5-2,G5=(*X.", 0, kErrRosdalOpenEmptyGroup, nullptr},
        {"1G5-2,G5=(1G-2).", 0, kErrRosdalGenericOutsideMain, nullptr},
        {"1G5-2,G5=(1GH*-2).", 0, kErrRosdalGenericOutsideMain, nullptr},
        {"1G5-2A5.", 0, kErrRosdalGroupNumberClash, nullptr},
        {"1A5-2G5.", 0, kErrRosdalGroupNumberClash, nullptr},
        {"1G5-2,G5=(1-2).", 0, 0, nullptr},
        {"1A7-2,A7=(*).", 0, 0, nullptr},
        {"1G5-2,G5=(1-2O),G5=(1-2N).", 0, 0, nullptr},
        // Limits of this system's own choice.
        {"0-1.", 0, kErrRosdalAtomZero, nullptr},
        {"1-0.", 0, kErrRosdalAtomZero, nullptr},
        {"1A123-2.", 0, kErrRosdalGroupNumber, nullptr},
        {"1G5-2,G100=(1-2).", 0, kErrRosdalGroupNumber, nullptr},
        {"(ST1(open", 0, kErrRosdalOpenList, nullptr},
        {"1-2;(FC-1 3-4.", 0, kErrRosdalOpenList, nullptr},
    };
    // SCOPED_TRACE names the notation and mode, so a failure inside the table points at its row.
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string(c.notation) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(Parse(c.notation, c.mode), c.code);
        // The summary is compared only for successful parses. After a failed parse the tables may
        // hold partial data.
        if (c.summary && c.code == 0) {
            EXPECT_EQ(Summary(), c.summary);
        }
    }
}

TEST(RosdalGrammar, VerdictsAndFormalCharge) {
    // A "?" or "!" bond parses with code 0 but sets Hdr.Verdict. The verdict is kept apart from
    // the returned code.
    ASSERT_EQ(Parse("1-?2."), 0);
    EXPECT_EQ(Rp().Hdr.Verdict, kErrQueryFeature);
    ASSERT_EQ(Parse("1-!2."), 0);
    EXPECT_EQ(Rp().Hdr.Verdict, kErrQueryFeature);
    ASSERT_EQ(Parse("(FR1)1-2."), 0);
    EXPECT_EQ(Rp().Hdr.Verdict, kErrRadical);
    // FC-1 stores -1 in RosdalCNumber with no verdict. FC2 leaves the number at 0, as the next
    // assertion shows.
    ASSERT_EQ(Parse("(FC-1)1-2."), 0);
    EXPECT_EQ(St().RosdalCNumber, -1);
    EXPECT_EQ(Rp().Hdr.Verdict, 0);
    ASSERT_EQ(Parse("(FC2)1-2."), 0);
    EXPECT_EQ(St().RosdalCNumber, 0);
    // A positive FC in a later chain, after ";", sets the verdict kErrChargesTooComplex.
    ASSERT_EQ(Parse("1-2;(FC1)3-4."), 0);
    EXPECT_EQ(Rp().Hdr.Verdict, kErrChargesTooComplex);
    // After ";" an attribute list holding the unknown item XX still parses, and its FC-2 is
    // stored. By contrast, "(XX)1-2." at the start and "(XY)" after "," are refused.
    ASSERT_EQ(Parse("1-2;(XX,FC-2)3-4."), 0);
    EXPECT_EQ(St().RosdalCNumber, -2);
    EXPECT_EQ(Rp().Hdr.Verdict, 0);
    // Once a negative charge is set, later FC items are not read.
    ASSERT_EQ(Parse("(FC-1)1-2;(FC1)3-4."), 0);
    EXPECT_EQ(Rp().Hdr.Verdict, 0);
    // /B+ and /R+ store 1, /S2 and /T1 store their digits, and "#-<-3,4>" writes its bounds into
    // Ranges[4]. Ranges[0], not set by this notation, keeps the low bound -32767.
    ASSERT_EQ(Parse("(/B+,/R+,/S2,/T1,#-<-3,4>)1-2."), 0);
    const Header& h = Rp().Hdr;
    EXPECT_EQ(h.OptionB, 1);
    EXPECT_EQ(h.OptionR, 1);
    EXPECT_EQ(h.OptionS, 2);
    EXPECT_EQ(h.OptionT, 1);
    EXPECT_EQ(h.Ranges[4].Low, -3);
    EXPECT_EQ(h.Ranges[4].High, 4);
    EXPECT_EQ(h.Ranges[0].Low, -32767);
}

TEST(RosdalGrammar, AtomSymbolsAndMarks) {
    // Multi-letter symbols are matched whole: HE gets its own code rather than being read as H
    // followed by an error at E. The codes are those the symbol tables give.
    ASSERT_EQ(Parse("1-2HE-3UUO-4KU-5HA-6J."), 0);
    const RosdalParse& r = Rp();
    EXPECT_EQ(r.AtomCode[2], 2);
    EXPECT_EQ(r.AtomCode[3], 118);
    EXPECT_EQ(r.AtomCode[4], 104);
    EXPECT_EQ(r.AtomCode[5], 105);
    EXPECT_EQ(r.AtomCode[6], 53);
    // r is a reference to the shared parse object, so after this second parse it shows the new
    // tables.
    ASSERT_EQ(Parse("1-2LR-3UBN-4MD."), 0);
    EXPECT_EQ(r.AtomCode[2], 103);
    EXPECT_EQ(r.AtomCode[3], 120);
    EXPECT_EQ(r.AtomCode[4], 101);

    // One notation covers pseudo, generic, range and negated atoms, star marks and "&" lists.
    // ListBits keeps one bit per "&" number: "&2&3" gives count 2 and bits 4|8 = 12.
    ASSERT_EQ(Parse("1X-2M-3ALK-4A<5,8>-5AH<1,>-6G*-7GH*-8~N-9*3-10&2&3."), 0);
    EXPECT_EQ(r.AtomKind[1], kKindPseudo);
    EXPECT_EQ(r.AtomCode[1], 256);
    EXPECT_EQ(r.AtomCode[2], 258);
    EXPECT_EQ(r.AtomKind[3], kKindGeneric);
    EXPECT_EQ(r.AtomCode[3], 512);
    EXPECT_EQ(r.AtomKind[4], kKindRange);
    // A range A<5,8> packs its low bound times 256 plus its high bound: 5*256+8 = 1288.
    EXPECT_EQ(r.AtomCode[4], 5 * 256 + 8);
    EXPECT_EQ(r.AtomKind[5], kKindRangeH);
    EXPECT_EQ(r.AtomCode[5], 2 * 256 + 104);
    EXPECT_EQ(r.AtomCode[6], 542);
    EXPECT_EQ(r.AtomCode[7], 543);
    EXPECT_EQ(r.Negated[8], 1);
    EXPECT_EQ(r.AtomCode[8], 7);
    EXPECT_EQ(r.StarMark[9], 3);
    EXPECT_EQ(r.ListCount[10], 2);
    EXPECT_EQ(r.ListBits[10], (1 << 2) | (1 << 3));

    // Option R turns G* and GH* into G and GH.
    ASSERT_EQ(Parse("(/R+)1G*-2GH*."), 0);
    EXPECT_EQ(r.AtomCode[1], 540);
    EXPECT_EQ(r.AtomCode[2], 541);

    // A negated hydrogen becomes "any atom".
    ASSERT_EQ(Parse("1-2~H."), 0);
    EXPECT_EQ(r.AtomCode[2], kCodeAnyAtom);

    // Mass, U and V values; a D counts as deuterium on its neighbour.
    ASSERT_EQ(Parse("1(W13,U1,V4)-2D,1-3."), 0);
    EXPECT_EQ(r.Mass[1], 13);
    EXPECT_EQ(r.Unpaired[1], 1);
    EXPECT_EQ(r.Valence[1], 4);
    EXPECT_EQ(r.DCount[1], 1);
    EXPECT_EQ(r.Records[0].AtomTotal, 2);

    // Group references: the group number maps to an index.
    ASSERT_EQ(Parse("1G7-2A12-3G7."), 0);
    EXPECT_EQ(r.AtomKind[1], kKindGroupRef);
    EXPECT_EQ(r.AtomCode[1], 1);
    EXPECT_EQ(r.AtomCode[2], 2);
    EXPECT_EQ(r.AtomCode[3], 1);
    EXPECT_EQ(r.GroupCount, 2);
}

// GroupLimit builds "1G11-2G12-…-20G30" with 20 distinct groups, which parses. Appending G40 as a
// twenty-first group must give kErrRosdalTooManyGroups.
TEST(RosdalGrammar, GroupLimit) {
    std::string twenty, twentyOne;
    for (int g = 1; g <= 21; ++g) {
        std::string atom = std::to_string(g) + "G" + std::to_string(g + 10);
        // On the twenty-first pass the guard below skips the body. twentyOne is built afterwards
        // from twenty.
        std::string& t = g <= 20 ? twenty : twentyOne;
        if (g <= 20) {
            if (!t.empty()) t += "-";
            t += atom;
        }
    }
    twentyOne = twenty + "-21G40";
    EXPECT_EQ(Parse(twenty + "."), 0);
    EXPECT_EQ(Parse(twentyOne + "."), kErrRosdalTooManyGroups);
}

TEST(RosdalGrammar, GroupSectionRecords) {
    // The definition "1-2O;3" of G5 becomes record 1. Its atoms follow the three main atoms as 4
    // to 6, and the ";" makes two parts. MaxAttach is 2 because main atoms 1 and 3 both bond to
    // the G5 atom.
    ASSERT_EQ(Parse("1-2G5-3,G5=(1-2O;3).", 0), 0);
    const RosdalParse& r = Rp();
    EXPECT_EQ(r.Records[0].AtomTotal, 3);
    EXPECT_EQ(r.Records[1].AtomTotal, 3);
    EXPECT_EQ(r.Records[1].FirstAtom, 4);
    EXPECT_EQ(r.Records[1].LastAtom, 6);
    EXPECT_EQ(r.Records[1].ComponentCount, 2);
    EXPECT_EQ(r.Records[1].MaxAttach, 2);
    // The lone atom of the definition takes as many "&" marks as the
    // group's largest attachment.
    EXPECT_EQ(r.ListCount[6], 2);
    // Atom 5 is the definition's "2O", numbered after the main chain's three atoms.
    EXPECT_EQ(r.AtomCode[5], 8);
}

TEST(RosdalGrammar, ReservedAtomNumbersStayInTheTables) {
    // Every "AOX" atom reserves one more atom number.
    std::string aox;
    // Limit worked through: 62 AOX atoms plus 62 reserved numbers make 124, which fits, just as
    // "124-1." parses. 63 plus 63 make 126, which is refused.
    for (int i = 1; i <= 62; ++i) aox += (i > 1 ? "-" : "") + std::to_string(i) + "AOX";
    EXPECT_EQ(Parse(aox + "."), 0);
    EXPECT_EQ(Parse(aox + "-63AOX."), kErrRosdalReservedAtoms);
    // Under option S every S+ or S- bond reserves two.
    std::string s = "(/S1)1";
    // Under option S, 42 atoms plus 41 S+ bonds times 2 reserved make 124 and fit. 43 atoms plus
    // 42 times 2 make 127 and are refused.
    for (int i = 2; i <= 42; ++i) s += "-(S+)" + std::to_string(i);
    EXPECT_EQ(Parse(s + "."), 0);
    EXPECT_EQ(Parse(s + "-(S+)43."), kErrRosdalReservedAtoms);
}

TEST(RosdalTables, SlotLimits) {
    // Every bond mention reserves a slot.  A bond written 240 times fits;
    // written 256 times its atoms' mention counts pass a byte, and the
    // reservation is refused instead of wrapping to nothing.
    auto repeated = [](int n) {
        // The chain alternates "-2" and "-1", so every step mentions the same bond 1-2 again. The
        // repeats merge into one bond, and Degree[1] stays 1.
        std::string t = "1";
        for (int i = 0; i < n; ++i) t += (i % 2 == 0) ? "-2" : "-1";
        return t + ".";
    };
    ASSERT_EQ(Parse(repeated(240)), 0);
    EXPECT_EQ(Summary(), "C C | 1-2 | parts 1");
    EXPECT_EQ(Rp().Degree[1], 1);
    EXPECT_EQ(Parse(repeated(256)), kErrRosdalTooManySlots);

    // 120 atoms and 140 bonds need more than 500 slots.
    std::string big = "1";
    // 120 atoms with 119 chain bonds plus 21 cross bonds make 140 bonds. Only the slot table
    // overflows here.
    for (int i = 2; i <= 120; ++i) big += "-" + std::to_string(i);
    for (int i = 1; i <= 21; ++i) big += "," + std::to_string(i) + "-" + std::to_string(i + 50);
    EXPECT_EQ(Parse(big + "."), kErrRosdalTooManySlots);

    // At most 625 bonds (removals take no slot but count as bonds).
    std::string many = "1-2";
    // "1-2" plus 624 removals count as 625 bonds. One more removal exceeds the bond limit.
    for (int i = 1; i < 625; ++i) many += ",1!2";
    EXPECT_EQ(Parse(many + "."), 0);
    EXPECT_EQ(Parse(many + ",1!2."), kErrRosdalTooManyBonds);
}

TEST(RosdalRecord, Extraction) {
    RosdalParse& r = Rp();
    // The record prefix is case-sensitive in both "<QVD@" and "ROSDAL=", and it needs its leading
    // "<". Another item before "ROSDAL=", ended by ";", is accepted.
    EXPECT_EQ(Parse("1-2.", 0, "<qvd@ROSDAL="), kErrInvalidRosdal);
    EXPECT_EQ(Parse("1-2.", 0, "<QVD@rosdal="), kErrInvalidRosdal);
    EXPECT_EQ(Parse("1-2.", 0, "<QVD@"), kErrInvalidRosdal);
    EXPECT_EQ(Parse("", 0, "<QVD@"), kErrInvalidRosdal);
    EXPECT_EQ(Parse("1-2.", 0, "QVD@ROSDAL="), kErrInvalidRosdal);
    EXPECT_EQ(Parse("1-2.", 0, "<QVD@anything;ROSDAL="), 0);
    // The notation runs to the first "@"; line breaks are dropped.
    EXPECT_EQ(Parse("1-\r\n2-3O.@ROSDAL=junk"), 0);
    EXPECT_EQ(Summary(), "C C O | 1-2 2-3 | parts 1");
    // A short notation without "." fails right after a successful parse, which shows no state
    // carries over.
    EXPECT_EQ(Parse("1-2"), kErrRosdalBondMissing);

    // 32000 characters are taken (the last becomes "."), 32001 are refused;
    // line breaks do not count.
    std::string body = "1-2";
    // exact is 32000 characters: "1-2" followed by 31997 blanks.
    std::string exact = body + std::string(32000 - body.size(), ' ');
    EXPECT_EQ(Parse(exact), 0);
    EXPECT_EQ(Parse(exact + " "), kErrRosdalNotationTooLong);
    EXPECT_EQ(Parse(exact + "\r\n\n"), 0);
    // kEndPos holds the "@" end marker placed after the longest accepted text.
    EXPECT_EQ(r.Text[kEndPos], '@');
}

TEST(RosdalRecord, Preprocessing) {
    RosdalParse& r = Rp();
    // text runs extraction, table setup and preprocessing without the grammar, and returns r.Text
    // up to r.End.
    auto text = [&](const std::string& notation) {
        St().ErrorNumber = 0;
        r.Error = 0;
        std::string record = "<QVD@ROSDAL=" + notation;
        ExtractRosdal(r.Text, record.c_str());
        InitRosdalTables();
        PreprocessRosdal();
        return std::string(r.Text, r.End);
    };
    // Preprocessing drops blanks and uppercases letters. It also drops everything up to "}", one
    // character after a lone "%", text between "%%" pairs, and "$…$" sections. Quoted text is
    // emptied but keeps its quotes.
    EXPECT_EQ(text("1-2 - 3."), "1-2-3.");
    EXPECT_EQ(r.Error, 0);
    EXPECT_EQ(text("1-2-3o."), "1-2-3O.");
    EXPECT_EQ(text("x}y}1-2."), "1-2.");
    EXPECT_EQ(text("%x1-2."), "1-2.");
    EXPECT_EQ(text("%%abc%%1."), "1.");
    EXPECT_EQ(text("1\"a b\"."), "1\"\".");
    // "/e1" is removed by preprocessing while "/b+" stays as "/B+".
    EXPECT_EQ(text("(/b+/e1)1."), "(/B+)1.");
    EXPECT_EQ(text("1.%"), "1.");
    EXPECT_EQ(text("ab$cd$."), "AB.");
    EXPECT_EQ(text("ab$cd"), "AB");
    EXPECT_EQ(r.Error, kErrRosdalOpenSection);
    EXPECT_EQ(text("%%abc"), "");
    EXPECT_EQ(r.Error, kErrRosdalOpenComment);
    // Blanks fill the rest up to the end marker.
    text("1 - 2.");
    // After "1-2." blanks pad the text to the "@" marker at index 6.
    EXPECT_EQ(std::string(r.Text, 7), "1-2.  @");

    // Coordinate blocks: hex triples into the coordinate tables.
    EXPECT_EQ(text("1-2./+2+00A0FF010002X"), "1-2.X");
    EXPECT_EQ(r.Error, 0);
    EXPECT_EQ(r.X[1], 10);
    EXPECT_EQ(r.Y[1], 255);
    EXPECT_EQ(r.X[2], 16);
    EXPECT_EQ(r.Y[2], 2);
    text("1-2./+2+00A0FF010002");
    EXPECT_EQ(r.Error, kErrRosdalPlusBlockEnd);
    // The "//1/" block reads three triples per atom: 001, 002, 00F give 1, 2 and 15.
    EXPECT_EQ(text("1.//1/00100200FX"), "1.X");
    EXPECT_EQ(r.Error, 0);
    EXPECT_EQ(r.X[1], 1);
    EXPECT_EQ(r.Y[1], 2);
    EXPECT_EQ(r.Z[1], 15);
    text("1.//1/00100200F");
    EXPECT_EQ(r.Error, kErrRosdalSlashBlockEnd);
    text("1.//1+00100200FX");
    EXPECT_EQ(r.Error, kErrRosdalSlashBlockMark);
    text("1./+1/001002X");
    EXPECT_EQ(r.Error, kErrRosdalPlusBlockMark);
    text("1./+X");
    EXPECT_EQ(r.Error, kErrRosdalDigit16);
    // A block for more atoms than the tables hold is refused before any
    // coordinate is written.
    std::string big = "1./+126+" + std::string(126 * 6, '1') + "X";
    // A count of 126 exceeds the tables, and so does -1. 125 fits, and each triple "111" reads as
    // 0x111.
    text(big);
    EXPECT_EQ(r.Error, kErrRosdalCoordinateCount);
    text("1./+-1+X");
    EXPECT_EQ(r.Error, kErrRosdalCoordinateCount);
    std::string full = "1./+125+" + std::string(125 * 6, '1') + "X";
    EXPECT_EQ(text(full), "1.X");
    EXPECT_EQ(r.Error, 0);
    EXPECT_EQ(r.X[125], 0x111);
}

TEST(RosdalRecord, NumberReaders) {
    RosdalParse& r = Rp();
    // load writes raw text straight into r.Text, bypassing extraction, so the readers can be
    // tested alone.
    auto load = [&](const char* s) {
        std::strcpy(r.Text, s);
        r.End = static_cast<int>(std::strlen(s));
        r.Pos = 0;
        r.Error = 0;
    };
    // The 16-bit reader stops before the digit that would pass 32767: "99999" reads 9999, leaves
    // Pos at 4 and sets kErrRosdalNumberTooLarge.
    load("99999");
    EXPECT_EQ(ReadRosdalNumber16(), 9999);
    EXPECT_EQ(r.Error, kErrRosdalNumberTooLarge);
    EXPECT_EQ(r.Pos, 4);
    load("32767");
    EXPECT_EQ(ReadRosdalNumber16(), 32767);
    EXPECT_EQ(r.Error, 0);
    // With no digit it returns 0, leaves Pos unmoved and sets kErrRosdalDigit16.
    load("x");
    EXPECT_EQ(ReadRosdalNumber16(), 0);
    EXPECT_EQ(r.Error, kErrRosdalDigit16);
    EXPECT_EQ(r.Pos, 0);
    load("x");
    ReadRosdalNumber32();
    EXPECT_EQ(r.Error, kErrRosdalDigit32);
    load("2147483647");
    EXPECT_EQ(ReadRosdalNumber32(), 2147483647);
    EXPECT_EQ(r.Error, 0);
    // The 32-bit reader stops the same way: "2147483648" reads 214748364.
    load("2147483648");
    EXPECT_EQ(ReadRosdalNumber32(), 214748364);
    EXPECT_EQ(r.Error, kErrRosdalNumberTooLarge);
    // The signed reader takes "-12", then fails at "+" with no digit after it.
    load("-12+");
    EXPECT_EQ(ReadRosdalSigned16(), -12);
    EXPECT_EQ(ReadRosdalSigned16(), 0);
    EXPECT_EQ(r.Error, kErrRosdalDigit16);
    load("+7");
    EXPECT_EQ(ReadRosdalSigned32(), 7);
    load("-");
    ReadRosdalSigned32();
    EXPECT_EQ(r.Error, kErrRosdalDigit32);
    // Hex digits are read without regard to case, and a non-hex character counts as 0: "fFg" gives
    // 15*256+15*16+0 = 4080, and "0a9" gives 169.
    load("fFg0a9");
    EXPECT_EQ(ReadHexTriple(), 15 * 256 + 15 * 16 + 0);
    EXPECT_EQ(ReadHexTriple(), 0 + 10 * 16 + 9);
    EXPECT_EQ(r.Pos, 6);
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('F'), 15);
    EXPECT_EQ(HexDigitValue('G'), 0);
}

}  // namespace
