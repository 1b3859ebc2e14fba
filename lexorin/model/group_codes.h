// Group codes by name.
//
// Every characteristic group found in a structure carries a code byte (the
// GroupRecord's Code).  The code is the group's seniority: group perception
// orders the groups by it, the principal group is the one with the lowest
// code, and every later stage chooses its rule by code or by a family range of
// codes.  Most codes come from the group records of the ring dictionary (each
// `group` record of dict/groups.dict names its code with `name=`; the
// dictionary compiler refuses a record whose name is not listed in
// kNamedGroupCodes below with the record's code); the rules give the codes
// 157, 165, 179, 183, 193 to 203 themselves.
//
// Families are closed ranges: test them with CodeIn (lexorin/model/codes.h),
// e.g. CodeIn(code, {group::kFirstSulfurAcid, group::kLastSulfurAcid}).  The
// kFirst.../kLast... constants are the bounds of a family; a family's first or
// last member may be named twice (as a member and as a bound).
//
// Some codes exist only because the rules test them: no dictionary record
// carries them at present, but a record that did would be treated by the
// family rules.  They are named here by their family and role.
//
// Two other code spaces share the byte values and live in their own
// namespaces below: the element-hydride codes (group::hydride), which lead a
// group text and become the code of an element-hydride parent, and the
// charged-group lead bytes (group::lead) of onium texts.  A third small
// vocabulary, the class letters of a record, follows at the end.
#pragma once

#include <array>
#include <string_view>

#include "lexorin/model/codes.h"
#include "lexorin/model/elements.h"

namespace lexorin::group {

// ---- no group behaviour
constexpr int kPrefixOnly = 0;  // a plain prefix ("%nitro", "%oxy"); also a group demoted to a prefix

// ---- acids and related groups ranked by code and counted by variant (1..122)
constexpr int kFirstAcid = 1;
constexpr int kLastAcid = 122;

// Carbon acids with the acid carbon in the suffix (1..7).
constexpr int kFirstCarbonAcid = 1;
constexpr int kCarboxylicAcid = 1;           // "carboxylic acid%carboxy"
constexpr int kCarboperoxoicAcid = 2;        // "carboperoxoic acid%hydroperoxycarbonyl"
constexpr int kCarbothioicAcid = 3;          // "carbothioic acid" (O- or S-acid)
constexpr int kCarbodithioicAcid = 4;        // "carbodithioic acid%dithiocarboxy"
constexpr int kCarboperoxothioicAcid = 5;    // peroxy acid with C=S (ester form "peroxythiocarbonyl")
constexpr int kCarboselenoicAcid = 6;        // ester form "selanylcarbonyl" / "oxyselenocarbonyl"
constexpr int kCarbotelluroicAcid = 7;       // ester form "tellanylcarbonyl" / "oxytellurocarbonyl"
constexpr int kLastCarbonAcid = 7;

// Imidic acids C(=N)XH, X = O, S, Se, Te (8..11); their nitrogen counts as an
// amide nitrogen.  Codes 1..11 together are the carbon acids.
constexpr int kFirstImidicAcid = 8;
constexpr int kCarboximidicAcid = 8;
constexpr int kCarboximidothioicAcid = 9;
constexpr int kCarboximidoselenoicAcid = 10;
constexpr int kCarboximidotelluroicAcid = 11;
constexpr int kLastImidicAcid = 11;

// Sulfur, selenium and tellurium acids named by sulfonyl-type prefixes (12..18).
constexpr int kFirstSulfurAcid = 12;
constexpr int kSulfonicAcid = 12;            // "sulfonic acid%sulfo"
// Code 13 is a sulfonyl-family slot that no dictionary record carries; the
// ester split of codes 39 and 40 and the diazene-oxide prefix give it to a
// record whose atoms take italic N locants, and the further-part pass of name
// assembly turns it into code 1 again.
constexpr int kNitrogenLocantGroup = 13;
constexpr int kSulfonoperoxoicAcid = 14;     // ester form "peroxysulfonyl"
constexpr int kThiosulfonicAcid = 15;        // ester form "sulfanylthiosulfonyl" / "oxythiosulfonyl"
constexpr int kSulfinicAcid = 16;            // "sulfinic acid%sulfino"
constexpr int kSelenonicAcid = 17;           // ester form "oxyselenonyl", prefix "seleninyl"
constexpr int kTelluronicAcid = 18;          // ester form "oxytelluronyl", prefix "tellurinyl"
constexpr int kLastSulfurAcid = 18;

// Phosphorus-type acids named by phosphoryl or phosphinoyl prefixes (19..25);
// the arsenic and boron analogues share the codes.
constexpr int kFirstPhosphorusAcid = 19;
constexpr int kFirstPhosphonicAcid = 19;
constexpr int kPhosphonicAcid = 19;          // "phosphonic acid%phosphono" (also arsonic, boronic acid)
constexpr int kPhosphonothioicAcid = 20;     // O/S mixed: esters take a designator
constexpr int kPhosphonodithioicAcid = 21;   // O/S mixed: esters take a designator
constexpr int kPhosphonotrithioicAcid = 22;
constexpr int kLastPhosphonicAcid = 22;
constexpr int kFirstPhosphinicAcid = 23;
constexpr int kPhosphinicAcid = 23;          // "phosphinic acid%hydroxyphosphinoyl" (also arsinic, borinic acid)
constexpr int kPhosphinothioicAcid = 24;     // O/S mixed: esters take a designator
constexpr int kPhosphinodithioicAcid = 25;
constexpr int kLastPhosphinicAcid = 25;
constexpr int kLastPhosphorusAcid = 25;

constexpr int kSulfonylHalide = 26;          // "sulfonyl chloride%üchlorosulfonyl" ...
// Code 26 is also the code that an applied element-hydride parent with two or
// three centres takes (disiloxane, trisilane, diphosphane ...).
constexpr int kMultiCentreHydride = 26;

// One-carbon compounds and acids named as a whole when they have no link
// atoms (27..54); the carbonic acids (42..54) are the end of this range.
constexpr int kFirstWholeCompound = 27;
constexpr int kFirstWholeAcid = 27;          // 27..38: an anion on them sets the first salt flag
constexpr int kFormicAcid = 27;              // "formic acid%formyloxy", "chloroformic acid" ...
constexpr int kFormaldehyde = 28;            // "formaldehyde%"
constexpr int kOneCarbonCompound = 29;       // "carbonyl dichloride%", "hydrogen cyanide%", "cyanic acid%" ...
// Thioformic S-acid HC(=O)SH, named whole: "thioformic acid%formylsulfanyl";
// its esters take the S designator.
constexpr int kThioformicSAcid = 30;
// Whole-compound acids known to the rules only by number: all of them may
// carry an anion; 33, 35, 36 and 38 also take an ester designator.
constexpr int kWholeAcid31 = 31;
constexpr int kWholeAcid33 = 33;
constexpr int kWholeAcid35 = 35;
constexpr int kWholeAcid36 = 36;
constexpr int kWholeAcid38 = 38;
constexpr int kLastWholeAcid = 38;
// Whole compounds with one nitrogen that the rules keep as a key atom (39, 40).
constexpr int kFirstWholeNitrogenAcid = 39;
constexpr int kLastWholeNitrogenAcid = 40;

// Carbonic acids and their chalcogen and peroxy analogues (42..54):
// X-C(=Y)-Z named as ester-like groups.
constexpr int kFirstCarbonicAcid = 42;
constexpr int kCarbonicAcid = 42;                 // O-C(=O)-O: "carbonic acid%carboxyoxy"
constexpr int kCarbonoperoxoicAcid = 43;          // O-C(=O)-OO
constexpr int kCarbonodiperoxoicAcid = 44;        // OO-C(=O)-OO
constexpr int kCarbonothioicOSAcid = 45;          // O-C(=O)-S
constexpr int kCarbonoperoxothioicAcid = 46;      // OO-C(=O)-S
constexpr int kCarbonodithioicSSAcid = 47;        // S-C(=O)-S
constexpr int kCarbonoselenoicOSeAcid = 48;       // O-C(=O)-Se
constexpr int kCarbonotelluroicOTeAcid = 49;      // O-C(=O)-Te
constexpr int kCarbonothioicOOAcid = 50;          // O-C(=S)-O
constexpr int kCarbonodithioicOSAcid = 51;        // O-C(=S)-S
constexpr int kCarbonotrithioicAcid = 52;         // S-C(=S)-S
constexpr int kCarbonoselenoicOOAcid = 53;        // O-C(=Se)-O
constexpr int kCarbonotelluroicOOAcid = 54;       // O-C(=Te)-O
constexpr int kLastCarbonicAcid = 54;
constexpr int kLastWholeCompound = 54;

// Carbamic acids (even codes) and the hydrazine analogues with two nitrogens
// (odd codes: carbazic acids) (55..64); ester- and amide-type.
constexpr int kFirstCarbamicAcid = 55;
constexpr int kCarbazicAcid = 55;
constexpr int kCarbamicAcid = 56;            // "carbamic acid%carboxyamino"
constexpr int kThiocarbazicAcid = 57;
constexpr int kThiocarbamicAcid = 58;
constexpr int kSelenocarbazicAcid = 59;
constexpr int kSelenocarbamicAcid = 60;
constexpr int kTellurocarbazicAcid = 61;
constexpr int kTellurocarbamicAcid = 62;
constexpr int kDithiocarbazicAcid = 63;
constexpr int kDithiocarbamicAcid = 64;      // "dithiocarbamic acid%dithiocarboxyamino"
constexpr int kLastCarbamicAcid = 64;

// Sulfuric and sulfurous acids, ester-like (65, 66, 75).
constexpr int kSulfuricAcid = 65;            // O-SO2-O: "sulfuric acid%sulfooxy"
constexpr int kThiosulfuricAcid = 66;        // O-SO2-S

// Sulfamic acids (even) and their hydrazine analogues (odd) (71..74).
constexpr int kFirstSulfamicAcid = 71;
constexpr int kHydrazinesulfonicAcid = 71;
constexpr int kSulfamicAcid = 72;            // "sulfamic acid%sulfoamino"
constexpr int kHydrazinethiosulfonicAcid = 73;
constexpr int kThiosulfamicAcid = 74;
constexpr int kLastSulfamicAcid = 74;

constexpr int kSulfurousAcid = 75;           // O-S(=O)-O, ester form "oxysulfinyloxy"

// Sulfinamic acids (odd: amino form) and their hydrazine analogues (even:
// hydrazine form) (80..83), prefix "sulfino" / "thiosulfino".
constexpr int kFirstSulfinamicAcid = 80;
constexpr int kHydrazinesulfinicAcid = 80;
constexpr int kSulfinamicAcid = 81;
constexpr int kHydrazinethiosulfinicAcid = 82;
constexpr int kThiosulfinamicAcid = 83;
constexpr int kLastSulfinamicAcid = 83;

// Phosphoric acids and their chalcogen and imido analogues (84..92).
constexpr int kFirstPhosphoricAcid = 84;
constexpr int kPhosphoricAcid = 84;              // "phosphoric acid%üphosphonooxy" (also boric, diphosphoric acid)
constexpr int kPhosphorothioicAcid = 85;         // "phosphorothioic acid"
constexpr int kPhosphoroselenoicAcid = 86;
constexpr int kPhosphorotelluroicAcid = 87;
constexpr int kPhosphorimidicAcid = 88;          // prefix "phosphorimidoyloxy"; italic P locant
constexpr int kPhosphorodithioicAcid = 89;       // "phosphorodithioic acid"
constexpr int kPhosphorimidothioicAcid = 90;     // prefix "phosphorimidoylsulfanyl"; italic P locant
constexpr int kPhosphorotrithioicAcid = 91;      // "phosphorotrithioic acid"
constexpr int kPhosphorotetrathioicAcid = 92;    // "phosphorotetrathioic acid"
constexpr int kLastPhosphoricAcid = 92;

// Phosphoric halides, pseudohalides, hydrazides and amides (93..115), with
// O (93..103), one S (104..109) and two S (110..115).
constexpr int kFirstPhosphoricHalide = 93;
constexpr int kPhosphorofluoridicAcid = 93;          // "phosphorofluoridic acid" (also phosphonofluoridic)
constexpr int kPhosphorochloridicAcid = 94;
constexpr int kPhosphorobromidicAcid = 95;
constexpr int kPhosphoroiodidicAcid = 96;
constexpr int kPhosphorocyanatidicAcid = 97;         // the split-off part: "%cyanato"
constexpr int kPhosphorothiocyanatidicAcid = 98;     // "%thiocyanato"
constexpr int kPhosphorazidicAcid = 99;              // "%azido"; its charge pair is neutralised
constexpr int kPhosphoroisocyanatidicAcid = 100;     // "%isocyanato"
constexpr int kPhosphoroisothiocyanatidicAcid = 101; // "%isothiocyanato"
constexpr int kPhosphorohydrazidicAcid = 102;        // two nitrogens; prefix "phosphono"
constexpr int kPhosphoramidicAcid = 103;             // "%amino"; prefix "phosphono"
constexpr int kPhosphorofluoridothioicAcid = 104;
constexpr int kPhosphorochloridothioicAcid = 105;
constexpr int kPhosphorobromidothioicAcid = 106;
constexpr int kPhosphoroiodidothioicAcid = 107;
constexpr int kPhosphorohydrazidothioicAcid = 108;   // prefix "thiophosphono"
constexpr int kPhosphoramidothioicAcid = 109;        // prefix "thiophosphono"
constexpr int kPhosphorofluoridodithioicAcid = 110;
constexpr int kPhosphorochloridodithioicAcid = 111;
constexpr int kPhosphorobromidodithioicAcid = 112;
constexpr int kPhosphoroiodidodithioicAcid = 113;
constexpr int kPhosphorohydrazidodithioicAcid = 114; // prefix "dithiophosphono"
constexpr int kPhosphoramidodithioicAcid = 115;      // prefix "dithiophosphono"
constexpr int kLastPhosphoricHalide = 115;

// Phosphorous acids, named by the prefix "phosphanyl" (116..122).
constexpr int kFirstPhosphorousAcid = 116;
constexpr int kPhosphorousAcid = 116;        // "phosphorous acid%üphosphanyloxy"
constexpr int kPhosphorothiousAcid = 117;    // O/S mixed: esters take a designator
constexpr int kPhosphorofluoridousAcid = 118;
constexpr int kPhosphorochloridousAcid = 119;
constexpr int kPhosphorobromidousAcid = 120;
constexpr int kPhosphoroiodidousAcid = 121;
constexpr int kPhosphoramidousAcid = 122;    // ester- and amide-type
constexpr int kLastPhosphorousAcid = 122;

// ---- groups ranked after the acids (123..197)
// Carbonyl halides (formyl halides) (123..126), the carbonimidoyl halides and
// pseudohalides (127) and the codes up to 133 whose charge pairs are
// neutralised like theirs.
constexpr int kFirstCarbonylHalide = 123;
constexpr int kCarbonylHalide = 123;         // "carbonyl\x09fluoride#üfluorocarbonyl" ...
constexpr int kCarbonothioylHalide = 124;
constexpr int kCarbonoselenoylHalide = 125;
constexpr int kCarbonotelluroylHalide = 126;
constexpr int kLastCarbonylHalide = 126;
constexpr int kCarbonimidoylHalide = 127;    // C(=N)X, X a halogen or pseudohalogen ("azidocarbonimidoyl" ...)
constexpr int kLastHalideFamily = 133;

// Nitrogen compounds named as a whole when they have no link atoms; their key
// atom is the group atom on the first link atom (134..143).
constexpr int kFirstWholeNitrogenCompound = 134;
constexpr int kChargePairNitrogenCompound = 138;  // its charge pair is neutralised
constexpr int kLastWholeNitrogenCompound = 143;

// Amides C(=X)N, X = O, S, Se, Te (144..147) and the amidine (148).
constexpr int kFirstAmide = 144;
constexpr int kCarboxamide = 144;            // "carboxylic acid=carbamoyl", "carboxylic acid?carbamoyl"
constexpr int kCarbothioamide = 145;         // "carbothioic acid?üthiocarbamoyl"
constexpr int kCarboselenoamide = 146;
constexpr int kCarbotelluroamide = 147;
constexpr int kLastAmide = 147;
constexpr int kCarboxamidine = 148;          // "carboxamidine%carbamimidoyl"

// Amides split at their nitrogen, with a chalcogen designator (149..155).
constexpr int kFirstNitrogenAmide = 149;
constexpr int kSulfonamide = 149;            // "sulfonic acid?sulfamoyl"
constexpr int kSulfonothioamide = 150;
constexpr int kSulfinamide = 151;
constexpr int kSelenonamide = 152;
constexpr int kTelluronamide = 153;
constexpr int kFormamide = 154;              // "formamide%formylamino"
constexpr int kThioformamide = 155;
constexpr int kLastNitrogenAmide = 155;
constexpr int kFormamidine = 156;

// Isoureas (157..160), ureas (161..164) and guanidine (165).
constexpr int kFirstUreaFamily = 157;
constexpr int kFirstIsourea = 157;
constexpr int kIsourea = 157;                // "isourea%isoureido"; also the carbodiimide rule
constexpr int kIsothiourea = 158;            // "isothiourea%üisothioureido"
constexpr int kIsoselenourea = 159;
constexpr int kIsotellurourea = 160;
constexpr int kLastIsourea = 160;
constexpr int kFirstUrea = 161;
constexpr int kUrea = 161;                   // "urea%ureido", "semicarbazide%semicarbazido"
constexpr int kThiourea = 162;               // "thiourea%üthioureido"
constexpr int kSelenourea = 163;
constexpr int kTellurourea = 164;
constexpr int kLastUrea = 164;
constexpr int kGuanidine = 165;              // "guanidine%guanidino", "biguanide%biguanido"; also the cyanamide rule
constexpr int kLastUreaFamily = 165;

// Hydrazides (166..171): carbohydrazides C(=X)NN (166..169) and
// formohydrazides (170, 171).
constexpr int kFirstHydrazide = 166;
constexpr int kFirstCarbohydrazide = 166;
constexpr int kCarbohydrazide = 166;         // "carboxylic acid:hydrazinocarbonyl"
constexpr int kCarbothiohydrazide = 167;
constexpr int kCarboselenohydrazide = 168;
constexpr int kCarbotellurohydrazide = 169;
constexpr int kLastCarbohydrazide = 169;
constexpr int kFormohydrazide = 170;
constexpr int kThioformohydrazide = 171;
constexpr int kLastHydrazide = 171;

constexpr int kCarbonitrile = 172;           // "carbonitrile%cyano"
constexpr int kNitrileOxide = 173;           // prefix "oxynitrilo"
constexpr int kAttachmentAsLink = 174;       // matched with an attachment atom that becomes its only link atom

// Aldehydes C(=X)H, X = O, S, Se, Te (175..178).
constexpr int kFirstAldehyde = 175;
constexpr int kCarbaldehyde = 175;           // "carbaldehyde%formyl", "carbaldehyde@hydroxyiminomethyl"
constexpr int kCarbothialdehyde = 176;
constexpr int kCarboselenaldehyde = 177;
constexpr int kCarbotelluraldehyde = 178;
constexpr int kLastAldehyde = 178;

// Ketone-like groups, a chalcogen double-bonded to the attachment atom (179..182).
constexpr int kFirstKetone = 179;
constexpr int kKetone = 179;                 // "one%oxo", "one@üaminooxy"
constexpr int kThione = 180;                 // "thione%thioxo"
constexpr int kSelone = 181;
constexpr int kTellone = 182;
constexpr int kLastKetone = 182;

// Chalcogen-H groups (183, 185, 187, 189) and the hydroxylamine-like groups
// N-XH (184, 186, 188, 190).
constexpr int kAlcohol = 183;                // "ol%hydroxy"; also silanol
constexpr int kHydroxylamine = 184;          // "hydroxylamine%hydroxyamino"
constexpr int kThiol = 185;                  // "thiol%sulfanyl"
constexpr int kThiohydroxylamine = 186;
constexpr int kSelenol = 187;                // "selenol%selanyl"
constexpr int kSelenohydroxylamine = 188;
constexpr int kTellurol = 189;               // "tellurol%tellanyl"
constexpr int kTellurohydroxylamine = 190;
constexpr int kHydroperoxide = 191;          // "hydroperoxide!hydroperoxy"
// A hydroxy-like code known to the rules only by number: its atoms count as
// hydroxy atoms in the attachment check.
constexpr int kHydroxyGroup192 = 192;

// Nitrogen hydrides named as functional classes (193..197).
constexpr int kAmine = 193;                  // "amine!amino", "imine!imino"
constexpr int kYlideneImine = 194;           // several imines joined as "ylidene...imine"
constexpr int kHydrazine = 195;              // "hydrazine!hydrazino"
constexpr int kHydrazineOther = 196;         // a second hydrazine code, read like 195
constexpr int kDiazene = 197;                // "diazene!üazo"
constexpr int kLastGroup = 197;              // the last code of an ordinary group

// ---- codes given by the rules after perception
constexpr int kOxide = 198;                  // a ketone-like group on a heteroatom: "oxide%oxo"
constexpr int kHydrideParent = 199;          // an applied element-hydride parent with one centre
constexpr int kOnium = 200;                  // the cationic group
constexpr int kHydrazinium = 201;            // "hydrazinium%", "diazenium%"
constexpr int kOniumWholeName = 202;         // the cationic group of a text led by byte 171
constexpr int kAnion = 203;                  // an acid group carrying the anion ("-ate")

// One named code: the table the dictionary compiler checks `name=` against.
struct NamedGroupCode {
    std::string_view name;  // the constant's name without its leading k
    int code;
};

#define LEXORIN_GROUP_CODE(n) NamedGroupCode{#n, k##n}
inline constexpr NamedGroupCode kNamedGroupCodes[] = {
    LEXORIN_GROUP_CODE(PrefixOnly),
    LEXORIN_GROUP_CODE(CarboxylicAcid), LEXORIN_GROUP_CODE(CarboperoxoicAcid),
    LEXORIN_GROUP_CODE(CarbothioicAcid), LEXORIN_GROUP_CODE(CarbodithioicAcid),
    LEXORIN_GROUP_CODE(CarboperoxothioicAcid), LEXORIN_GROUP_CODE(CarboselenoicAcid),
    LEXORIN_GROUP_CODE(CarbotelluroicAcid), LEXORIN_GROUP_CODE(CarboximidicAcid),
    LEXORIN_GROUP_CODE(CarboximidothioicAcid), LEXORIN_GROUP_CODE(CarboximidoselenoicAcid),
    LEXORIN_GROUP_CODE(CarboximidotelluroicAcid),
    LEXORIN_GROUP_CODE(SulfonicAcid), LEXORIN_GROUP_CODE(NitrogenLocantGroup),
    LEXORIN_GROUP_CODE(SulfonoperoxoicAcid), LEXORIN_GROUP_CODE(ThiosulfonicAcid),
    LEXORIN_GROUP_CODE(SulfinicAcid), LEXORIN_GROUP_CODE(SelenonicAcid), LEXORIN_GROUP_CODE(TelluronicAcid),
    LEXORIN_GROUP_CODE(PhosphonicAcid), LEXORIN_GROUP_CODE(PhosphonothioicAcid),
    LEXORIN_GROUP_CODE(PhosphonodithioicAcid), LEXORIN_GROUP_CODE(PhosphonotrithioicAcid),
    LEXORIN_GROUP_CODE(PhosphinicAcid), LEXORIN_GROUP_CODE(PhosphinothioicAcid),
    LEXORIN_GROUP_CODE(PhosphinodithioicAcid),
    LEXORIN_GROUP_CODE(SulfonylHalide),
    LEXORIN_GROUP_CODE(FormicAcid), LEXORIN_GROUP_CODE(Formaldehyde), LEXORIN_GROUP_CODE(OneCarbonCompound),
    LEXORIN_GROUP_CODE(ThioformicSAcid), LEXORIN_GROUP_CODE(WholeAcid31), LEXORIN_GROUP_CODE(WholeAcid33),
    LEXORIN_GROUP_CODE(WholeAcid35), LEXORIN_GROUP_CODE(WholeAcid36), LEXORIN_GROUP_CODE(WholeAcid38),
    LEXORIN_GROUP_CODE(CarbonicAcid), LEXORIN_GROUP_CODE(CarbonoperoxoicAcid),
    LEXORIN_GROUP_CODE(CarbonodiperoxoicAcid), LEXORIN_GROUP_CODE(CarbonothioicOSAcid),
    LEXORIN_GROUP_CODE(CarbonoperoxothioicAcid), LEXORIN_GROUP_CODE(CarbonodithioicSSAcid),
    LEXORIN_GROUP_CODE(CarbonoselenoicOSeAcid), LEXORIN_GROUP_CODE(CarbonotelluroicOTeAcid),
    LEXORIN_GROUP_CODE(CarbonothioicOOAcid), LEXORIN_GROUP_CODE(CarbonodithioicOSAcid),
    LEXORIN_GROUP_CODE(CarbonotrithioicAcid), LEXORIN_GROUP_CODE(CarbonoselenoicOOAcid),
    LEXORIN_GROUP_CODE(CarbonotelluroicOOAcid),
    LEXORIN_GROUP_CODE(CarbazicAcid), LEXORIN_GROUP_CODE(CarbamicAcid), LEXORIN_GROUP_CODE(ThiocarbazicAcid),
    LEXORIN_GROUP_CODE(ThiocarbamicAcid), LEXORIN_GROUP_CODE(SelenocarbazicAcid),
    LEXORIN_GROUP_CODE(SelenocarbamicAcid), LEXORIN_GROUP_CODE(TellurocarbazicAcid),
    LEXORIN_GROUP_CODE(TellurocarbamicAcid), LEXORIN_GROUP_CODE(DithiocarbazicAcid),
    LEXORIN_GROUP_CODE(DithiocarbamicAcid),
    LEXORIN_GROUP_CODE(SulfuricAcid), LEXORIN_GROUP_CODE(ThiosulfuricAcid),
    LEXORIN_GROUP_CODE(HydrazinesulfonicAcid), LEXORIN_GROUP_CODE(SulfamicAcid),
    LEXORIN_GROUP_CODE(HydrazinethiosulfonicAcid), LEXORIN_GROUP_CODE(ThiosulfamicAcid),
    LEXORIN_GROUP_CODE(SulfurousAcid),
    LEXORIN_GROUP_CODE(HydrazinesulfinicAcid), LEXORIN_GROUP_CODE(SulfinamicAcid),
    LEXORIN_GROUP_CODE(HydrazinethiosulfinicAcid), LEXORIN_GROUP_CODE(ThiosulfinamicAcid),
    LEXORIN_GROUP_CODE(PhosphoricAcid), LEXORIN_GROUP_CODE(PhosphorothioicAcid),
    LEXORIN_GROUP_CODE(PhosphoroselenoicAcid), LEXORIN_GROUP_CODE(PhosphorotelluroicAcid),
    LEXORIN_GROUP_CODE(PhosphorimidicAcid), LEXORIN_GROUP_CODE(PhosphorodithioicAcid),
    LEXORIN_GROUP_CODE(PhosphorimidothioicAcid), LEXORIN_GROUP_CODE(PhosphorotrithioicAcid),
    LEXORIN_GROUP_CODE(PhosphorotetrathioicAcid),
    LEXORIN_GROUP_CODE(PhosphorofluoridicAcid), LEXORIN_GROUP_CODE(PhosphorochloridicAcid),
    LEXORIN_GROUP_CODE(PhosphorobromidicAcid), LEXORIN_GROUP_CODE(PhosphoroiodidicAcid),
    LEXORIN_GROUP_CODE(PhosphorocyanatidicAcid), LEXORIN_GROUP_CODE(PhosphorothiocyanatidicAcid),
    LEXORIN_GROUP_CODE(PhosphorazidicAcid), LEXORIN_GROUP_CODE(PhosphoroisocyanatidicAcid),
    LEXORIN_GROUP_CODE(PhosphoroisothiocyanatidicAcid), LEXORIN_GROUP_CODE(PhosphorohydrazidicAcid),
    LEXORIN_GROUP_CODE(PhosphoramidicAcid), LEXORIN_GROUP_CODE(PhosphorofluoridothioicAcid),
    LEXORIN_GROUP_CODE(PhosphorochloridothioicAcid), LEXORIN_GROUP_CODE(PhosphorobromidothioicAcid),
    LEXORIN_GROUP_CODE(PhosphoroiodidothioicAcid), LEXORIN_GROUP_CODE(PhosphorohydrazidothioicAcid),
    LEXORIN_GROUP_CODE(PhosphoramidothioicAcid), LEXORIN_GROUP_CODE(PhosphorofluoridodithioicAcid),
    LEXORIN_GROUP_CODE(PhosphorochloridodithioicAcid), LEXORIN_GROUP_CODE(PhosphorobromidodithioicAcid),
    LEXORIN_GROUP_CODE(PhosphoroiodidodithioicAcid), LEXORIN_GROUP_CODE(PhosphorohydrazidodithioicAcid),
    LEXORIN_GROUP_CODE(PhosphoramidodithioicAcid),
    LEXORIN_GROUP_CODE(PhosphorousAcid), LEXORIN_GROUP_CODE(PhosphorothiousAcid),
    LEXORIN_GROUP_CODE(PhosphorofluoridousAcid), LEXORIN_GROUP_CODE(PhosphorochloridousAcid),
    LEXORIN_GROUP_CODE(PhosphorobromidousAcid), LEXORIN_GROUP_CODE(PhosphoroiodidousAcid),
    LEXORIN_GROUP_CODE(PhosphoramidousAcid),
    LEXORIN_GROUP_CODE(CarbonylHalide), LEXORIN_GROUP_CODE(CarbonothioylHalide),
    LEXORIN_GROUP_CODE(CarbonoselenoylHalide), LEXORIN_GROUP_CODE(CarbonotelluroylHalide),
    LEXORIN_GROUP_CODE(CarbonimidoylHalide), LEXORIN_GROUP_CODE(ChargePairNitrogenCompound),
    LEXORIN_GROUP_CODE(Carboxamide), LEXORIN_GROUP_CODE(Carbothioamide), LEXORIN_GROUP_CODE(Carboselenoamide),
    LEXORIN_GROUP_CODE(Carbotelluroamide), LEXORIN_GROUP_CODE(Carboxamidine),
    LEXORIN_GROUP_CODE(Sulfonamide), LEXORIN_GROUP_CODE(Sulfonothioamide), LEXORIN_GROUP_CODE(Sulfinamide),
    LEXORIN_GROUP_CODE(Selenonamide), LEXORIN_GROUP_CODE(Telluronamide), LEXORIN_GROUP_CODE(Formamide),
    LEXORIN_GROUP_CODE(Thioformamide), LEXORIN_GROUP_CODE(Formamidine),
    LEXORIN_GROUP_CODE(Isourea), LEXORIN_GROUP_CODE(Isothiourea), LEXORIN_GROUP_CODE(Isoselenourea),
    LEXORIN_GROUP_CODE(Isotellurourea), LEXORIN_GROUP_CODE(Urea), LEXORIN_GROUP_CODE(Thiourea),
    LEXORIN_GROUP_CODE(Selenourea), LEXORIN_GROUP_CODE(Tellurourea), LEXORIN_GROUP_CODE(Guanidine),
    LEXORIN_GROUP_CODE(Carbohydrazide), LEXORIN_GROUP_CODE(Carbothiohydrazide),
    LEXORIN_GROUP_CODE(Carboselenohydrazide), LEXORIN_GROUP_CODE(Carbotellurohydrazide),
    LEXORIN_GROUP_CODE(Formohydrazide), LEXORIN_GROUP_CODE(Thioformohydrazide),
    LEXORIN_GROUP_CODE(Carbonitrile), LEXORIN_GROUP_CODE(NitrileOxide), LEXORIN_GROUP_CODE(AttachmentAsLink),
    LEXORIN_GROUP_CODE(Carbaldehyde), LEXORIN_GROUP_CODE(Carbothialdehyde),
    LEXORIN_GROUP_CODE(Carboselenaldehyde), LEXORIN_GROUP_CODE(Carbotelluraldehyde),
    LEXORIN_GROUP_CODE(Ketone), LEXORIN_GROUP_CODE(Thione), LEXORIN_GROUP_CODE(Selone), LEXORIN_GROUP_CODE(Tellone),
    LEXORIN_GROUP_CODE(Alcohol), LEXORIN_GROUP_CODE(Hydroxylamine), LEXORIN_GROUP_CODE(Thiol),
    LEXORIN_GROUP_CODE(Thiohydroxylamine), LEXORIN_GROUP_CODE(Selenol), LEXORIN_GROUP_CODE(Selenohydroxylamine),
    LEXORIN_GROUP_CODE(Tellurol), LEXORIN_GROUP_CODE(Tellurohydroxylamine), LEXORIN_GROUP_CODE(Hydroperoxide),
    LEXORIN_GROUP_CODE(HydroxyGroup192),
    LEXORIN_GROUP_CODE(Amine), LEXORIN_GROUP_CODE(YlideneImine), LEXORIN_GROUP_CODE(Hydrazine),
    LEXORIN_GROUP_CODE(HydrazineOther), LEXORIN_GROUP_CODE(Diazene),
};
#undef LEXORIN_GROUP_CODE

// Every name stands once in the table.
constexpr bool NamesUnique() {
    for (const NamedGroupCode& a : kNamedGroupCodes) {
        int seen = 0;
        for (const NamedGroupCode& b : kNamedGroupCodes) seen += a.name == b.name ? 1 : 0;
        if (seen != 1) return false;
    }
    return true;
}
static_assert(NamesUnique(), "a group code name is listed twice");

// The code of a named group code; -1 when the name is not in the table.
constexpr int NamedCode(std::string_view name) {
    for (const NamedGroupCode& n : kNamedGroupCodes)
        if (n.name == name) return n.code;
    return -1;
}

// ---- element-hydride codes
// A group text may begin with one of these bytes: the element hydride whose
// substituent prefix the text holds ("\x15%üdisiloxanyl").  When such a group
// is the only one of its code, the hydride becomes the parent and the group
// takes the byte as its code (11..49).  The bytes 1..3 lead the substituent
// texts of chalcogens that may carry a lambda locant.
namespace hydride {
constexpr int kSulfane = 1;                  // "\x01%$-üsulfanyl"
constexpr int kSelane = 2;                   // "\x02%$-üselanyl"
constexpr int kTellane = 3;                  // "\x03%$-ütellanyl"
// Lead bytes known to the rules only by number: like 1..3 they make a group
// hydroxy-like in the attachment check (no dictionary text begins with them).
constexpr int kHydroxyLikeLead9 = 9;
constexpr int kHydroxyLikeLead10 = 10;
constexpr int kFirst = 11;
constexpr int kDiphosphane = 11;
constexpr int kPhosphane = 12;               // "\x0C%üphosphanyl"
constexpr int kKeptText = 13;                // a hydride parent whose text stays as it is
constexpr int kDiarsane = 14;
constexpr int kArsane = 15;                  // "\x0F%üarsanyl"
constexpr int kDistibane = 16;
constexpr int kStibane = 17;
constexpr int kDibismuthane = 18;
constexpr int kBismuthane = 19;
constexpr int kBorane = 20;                  // "\x14%üboranyl"
constexpr int kFirstSilicon = 21;            // 21..31: silicon hydrides
constexpr int kDisiloxane = 21;              // "\x15%üdisiloxanyl"
constexpr int kDisilathiane = 22;
constexpr int kDisilazane = 23;
constexpr int kDisilaphosphane = 24;
constexpr int kDisilarsane = 25;
constexpr int kMultiCentre = 26;             // the code of an applied two- or three-centre parent
constexpr int kDisilastibane = 27;
constexpr int kDisilabismuthane = 28;
constexpr int kTrisilane = 29;
constexpr int kDisilane = 30;
constexpr int kSilane = 31;                  // "\x1F%üsilanyl"
constexpr int kLastSilicon = 31;
constexpr int kDigermane = 32;               // the last of the first block 11..32
constexpr int kGermane = 42;                 // "\x2A%ügermyl"; the first of the second block 42..49
constexpr int kDistannane = 43;
constexpr int kStannane = 44;                // "\x2C%üstannyl"
constexpr int kDiplumbane = 45;
constexpr int kPlumbane = 46;                // "\x2E%üplumbyl"
constexpr int kChlorane = 47;                // lambda-3 chlorane; text lead "/"
constexpr int kBromane = 48;                 // text lead "0"
constexpr int kIodane = 49;                  // text lead "1"
constexpr int kLast = 49;

struct NamedHydrideCode {
    std::string_view name;
    int code;
};
// The hydride codes a dictionary text may begin with, by name (for the
// compiler's named text marks).
#define LEXORIN_HYDRIDE_CODE(n) NamedHydrideCode{#n, k##n}
inline constexpr NamedHydrideCode kNamedHydrideCodes[] = {
    LEXORIN_HYDRIDE_CODE(Sulfane), LEXORIN_HYDRIDE_CODE(Selane), LEXORIN_HYDRIDE_CODE(Tellane),
    LEXORIN_HYDRIDE_CODE(Diphosphane), LEXORIN_HYDRIDE_CODE(Phosphane), LEXORIN_HYDRIDE_CODE(KeptText),
    LEXORIN_HYDRIDE_CODE(Diarsane), LEXORIN_HYDRIDE_CODE(Arsane), LEXORIN_HYDRIDE_CODE(Distibane),
    LEXORIN_HYDRIDE_CODE(Stibane), LEXORIN_HYDRIDE_CODE(Dibismuthane), LEXORIN_HYDRIDE_CODE(Bismuthane),
    LEXORIN_HYDRIDE_CODE(Borane), LEXORIN_HYDRIDE_CODE(Disiloxane), LEXORIN_HYDRIDE_CODE(Disilathiane),
    LEXORIN_HYDRIDE_CODE(Disilazane), LEXORIN_HYDRIDE_CODE(Disilaphosphane), LEXORIN_HYDRIDE_CODE(Disilarsane),
    LEXORIN_HYDRIDE_CODE(Disilastibane), LEXORIN_HYDRIDE_CODE(Disilabismuthane), LEXORIN_HYDRIDE_CODE(Trisilane),
    LEXORIN_HYDRIDE_CODE(Disilane), LEXORIN_HYDRIDE_CODE(Silane), LEXORIN_HYDRIDE_CODE(Digermane),
    LEXORIN_HYDRIDE_CODE(Germane), LEXORIN_HYDRIDE_CODE(Distannane), LEXORIN_HYDRIDE_CODE(Stannane),
    LEXORIN_HYDRIDE_CODE(Diplumbane), LEXORIN_HYDRIDE_CODE(Plumbane), LEXORIN_HYDRIDE_CODE(Chlorane),
    LEXORIN_HYDRIDE_CODE(Bromane), LEXORIN_HYDRIDE_CODE(Iodane),
};
#undef LEXORIN_HYDRIDE_CODE

// The element-hydride parents: what each code names and which ring elements
// forbid it.  The group stage reads the text and the ring elements; the
// dictionary compiler checks every record that a hydride code leads against
// the skeleton: its required atoms are the skeleton's atoms, joined in this
// order (a silane record may add O and S atoms on the silicon, which the
// silane split names as oxy and sulfanyl groups).
constexpr std::size_t kMaxHydrideSkeleton = 3;
constexpr std::size_t kMaxExcludedRingElements = 13;
struct HydrideParent {
    int code;
    std::string_view text;      // the parent's group text; empty: the text stays as it is
    bool lambda3;               // the text takes the lambda-3 locant in front
    int lambdaElement;          // the element whose lambda valence the text cites (0: none)
    std::array<int, kMaxHydrideSkeleton> skeleton;          // chain order; 0 ends it
    std::array<int, kMaxExcludedRingElements> excluded;     // ring elements that forbid it; 0 ends the list
};

namespace detail {
using namespace element;
inline constexpr std::array<int, kMaxExcludedRingElements> kExNP{kNitrogen, kPhosphorus},
    kExAs{kNitrogen, kPhosphorus, kArsenic},
    kExSb{kNitrogen, kPhosphorus, kArsenic, kAntimony},
    kExBi{kNitrogen, kPhosphorus, kArsenic, kAntimony, kBismuth},
    kExB{kBoron, kNitrogen, kPhosphorus, kArsenic, kAntimony, kBismuth},
    kExSi{kBoron, kNitrogen, kSilicon, kPhosphorus, kArsenic, kAntimony, kBismuth},
    kExGe{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kAntimony, kBismuth},
    kExSn{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth},
    kExPb{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth, kLead},
    kExCl{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth, kLead,
          kChlorine},
    kExBr{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth, kLead,
          kChlorine, kBromine},
    kExI{kBoron, kNitrogen, kSilicon, kPhosphorus, kGermanium, kArsenic, kTin, kAntimony, kBismuth, kLead,
         kChlorine, kBromine, kIodine},
    kExNone{};
}  // namespace detail

inline constexpr HydrideParent kHydrideParents[] = {
    {kDiphosphane, "diphosphane%", false, 0, {element::kPhosphorus, element::kPhosphorus}, detail::kExNP},
    {kPhosphane, "phosphane%", false, element::kPhosphorus, {element::kPhosphorus}, detail::kExNP},
    {kKeptText, "", false, 0, {}, detail::kExNone},
    {kDiarsane, "diarsane%", false, 0, {element::kArsenic, element::kArsenic}, detail::kExAs},
    {kArsane, "arsane%", false, element::kArsenic, {element::kArsenic}, detail::kExAs},
    {kDistibane, "distibane%", false, 0, {element::kAntimony, element::kAntimony}, detail::kExSb},
    {kStibane, "stibane%", false, element::kAntimony, {element::kAntimony}, detail::kExSb},
    {kDibismuthane, "dibismuthane%", false, 0, {element::kBismuth, element::kBismuth}, detail::kExBi},
    {kBismuthane, "bismuthane%", false, element::kBismuth, {element::kBismuth}, detail::kExBi},
    {kBorane, "borane%", false, 0, {element::kBoron}, detail::kExB},
    {kDisiloxane, "disiloxane%", false, 0, {element::kSilicon, element::kOxygen, element::kSilicon}, detail::kExSi},
    {kDisilathiane, "disilathiane%", false, 0, {element::kSilicon, element::kSulfur, element::kSilicon},
     detail::kExSi},
    {kDisilazane, "disilazane%", false, 0, {element::kSilicon, element::kNitrogen, element::kSilicon},
     detail::kExSi},
    {kDisilaphosphane, "disilaphosphane%", false, 0, {element::kSilicon, element::kPhosphorus, element::kSilicon},
     detail::kExSi},
    {kDisilarsane, "disilarsane%", false, 0, {element::kSilicon, element::kArsenic, element::kSilicon},
     detail::kExSi},
    {kMultiCentre, "", false, 0, {}, detail::kExSi},
    {kDisilastibane, "disilastibane%", false, 0, {element::kSilicon, element::kAntimony, element::kSilicon},
     detail::kExSi},
    {kDisilabismuthane, "disilabismuthane%", false, 0, {element::kSilicon, element::kBismuth, element::kSilicon},
     detail::kExSi},
    {kTrisilane, "trisilane%", false, 0, {element::kSilicon, element::kSilicon, element::kSilicon}, detail::kExSi},
    {kDisilane, "disilane%", false, 0, {element::kSilicon, element::kSilicon}, detail::kExSi},
    {kSilane, "silane%", false, 0, {element::kSilicon}, detail::kExSi},
    {kDigermane, "digermane%", false, 0, {element::kGermanium, element::kGermanium}, detail::kExGe},
    {kGermane, "germane%", false, 0, {element::kGermanium}, detail::kExGe},
    {kDistannane, "distannane%", false, 0, {element::kTin, element::kTin}, detail::kExSn},
    {kStannane, "stannane%", false, 0, {element::kTin}, detail::kExSn},
    {kDiplumbane, "diplumbane%", false, 0, {element::kLead, element::kLead}, detail::kExPb},
    {kPlumbane, "plumbane%", false, 0, {element::kLead}, detail::kExPb},
    {kChlorane, "chlorane%", true, 0, {element::kChlorine}, detail::kExCl},
    {kBromane, "bromane%", true, 0, {element::kBromine}, detail::kExBr},
    {kIodane, "iodane%", true, 0, {element::kIodine}, detail::kExI},
};

// The parent of hydride code c; null for a byte that is no hydride code.
constexpr const HydrideParent* HydrideParentOf(int c) {
    for (const HydrideParent& h : kHydrideParents)
        if (h.code == c) return &h;
    return nullptr;
}
}  // namespace hydride

// ---- lead bytes of charged-group texts
// A group text may begin with a byte 149..179 that says how the group is
// named when it holds the cationic centre.
namespace lead {
constexpr int kFirstCharged = 149;
constexpr int kDiazonium = 149;              // "\x95diazonium%diazonio"
constexpr int kSulfoniumylidyne = 159;       // the text becomes "sulfoniumü!sulfoniumylidyne"
constexpr int kLastPlain = 161;              // 149..161: the byte is only dropped
constexpr int kOniumWholeName = 171;         // the group takes code 202
constexpr int kDiazene = 172;                // the group takes code 197
constexpr int kFirstHydrazine = 173;         // 173..179: the group takes code 195
constexpr int kLastCharged = 179;

struct NamedLeadCode {
    std::string_view name;
    int code;
};
// The lead bytes a dictionary text may begin with, by name.
inline constexpr NamedLeadCode kNamedLeadCodes[] = {
    {"Diazonium", kDiazonium},
    {"Sulfoniumylidyne", kSulfoniumylidyne},
    {"OniumWholeName", kOniumWholeName},
    {"Diazene", kDiazene},
};
}  // namespace lead

// ---- class letters of a group record (GroupRecord::ClassLetter)
constexpr unsigned char kClassNone = 0;
constexpr unsigned char kClassCountMark = 1;          // temporary mark while same-code groups are counted
constexpr unsigned char kClassSinglePrincipal = 'Y';  // the one principal group (count 1), or a hydride parent
constexpr unsigned char kClassOniumPrincipal = 'Z';   // the one principal group when it is the onium group
constexpr unsigned char kClassEsterAcid = 'F';        // several principal acid groups named with ester or amide parts
constexpr unsigned char kClassParentCompound = 'M';   // several principal groups of an N- or chalcogen-named parent compound
// Symmetry marks for the locants of nitrogen and hydride groups.
constexpr unsigned char kClassEqualEnds = 'S';        // the two (or three) nitrogens are equally substituted
constexpr unsigned char kClassOrderedEnds = 's';      // isoureido prefix: its key nitrogens are ordered, the first more substituted
constexpr unsigned char kClassOneHigh = 'P';          // guanidine: one nitrogen above two equal ones
constexpr unsigned char kClassTwoHigh = '3';          // guanidine: two equal nitrogens above the third
constexpr unsigned char kClassEqualTrisilane = '6';   // equal ends of a hydride chain with a marked middle atom
constexpr unsigned char kClassEqualHydride = '7';     // equal ends of another hydride chain

// ---- locant schemes a group record's LocantKind may select (any other
// value is a count)
constexpr unsigned char kLocantsMarkAtoms = 0xFD;       // by the group's two mark atoms
constexpr unsigned char kLocantsOneThree = 0xFE;        // entries on entry 1's atom "1", the others "3"
constexpr unsigned char kLocantsFirstAtomOrTwo = 0xFF;  // entries on entry 1's atom "1", the others "2"
constexpr unsigned char kFirstLocantScheme = kLocantsMarkAtoms;

// The acids whose nitrogen or second chalcogen carries parts of its own, so
// that they are named with ester or amide parts: carbamic, sulfamic and
// sulfinamic acids and the phosphorus amide, hydrazide and imide acids.
inline bool IsAmidoAcid(int code) {
    return CodeIn(code, {{kFirstCarbamicAcid, kLastCarbamicAcid},
                         {kFirstSulfamicAcid, kLastSulfamicAcid},
                         {kFirstSulfinamicAcid, kLastSulfinamicAcid},
                         {kPhosphorimidicAcid, kPhosphorimidicAcid},
                         {kPhosphorimidothioicAcid, kPhosphorimidothioicAcid},
                         {kPhosphorohydrazidicAcid, kPhosphoramidicAcid},
                         {kPhosphorohydrazidothioicAcid, kPhosphoramidothioicAcid},
                         {kPhosphorohydrazidodithioicAcid, kPhosphoramidodithioicAcid},
                         {kPhosphoramidousAcid, kPhosphoramidousAcid}});
}

}  // namespace lexorin::group
