// Dictionary ring systems and generated ortho-fused bicycles: the record
// holds the name of the mancude system (from the ring dictionary, or made by
// the typing: "naphthalene", "azulene", "benzocycloheptene") and its
// candidate numberings.  This namer
//   - reads a substitute code at the end of a template name and builds the
//     substitute records that the driver names with the algorithmic namers;
//   - resolves vowel markers and chooses the numbering;
//   - writes replacement ("aza") and "onia" prefixes for generated hetero
//     bicycles and for names built on a carbon analogue, and lambda prefixes;
//   - writes hydro prefixes and indicated hydrogen;
//   - applies the retained names "chroman", "indan", "porphyrin" and
//     "acenaphthene";
//   - makes the substituent form (naphthalen-2-yl) and its leading flag;
//   - appends the cation ending of a charged ring atom.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/common.h"
#include "lexorin/model/fragments.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/fused_internal.h"
#include "lexorin/rings/ring_namers.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace fused {

namespace {

constexpr int kHeteroKinds = 19;
// Double-bond stereo codes of an atom: Z and E, and the same once cited.
constexpr unsigned kMarkedMember = 255;  // in set A: the name holds vowel markers

// Names whose substituent form is led by the flag of retained parents.
constexpr const char* kFusionParentNames[] = {
    "naphthalen", "azulen", "#as-indacen", "#s-indacen", "acenaphthylen", "phenanthren", "anthracen",
    "fluoranthen", "acephenanthrylen", "aceanthrylen", "pyren", "chrysen", "naphthacen", "pleiaden", "picen",
    "perylen", "rubicen", "coronen", "pyranthren", "ovalen", "thianthren", "isobenzofuran", "phenoxathiin",
    "indolizin", "isoquinolin", "quinolin", "phthalazin", "naphthyridin", "quinoxalin", "quinazolin",
    "cinnolin", "pteridin", "phenanthridin", "acridin", "phenanthrolin", "phenazin", "phenarsazin",
};

// The chromene family and indene: the name of the form whose double bonds
// all lie in the benzo ring, and whether it is a retained parent.
struct ChromeneRow {
    const char* name;
    const char* hydro;
    bool retained;
};
constexpr ChromeneRow kChromeneFamily[] = {
    {"chromene", "chroman", true},
    {"isothiochromene", "isothiochroman", true},
    {"isochromene", "isochroman", true},
    {"thiochromene", "thiochroman", false},
    {"selenochromene", "selenochroman", false},
    {"isoselenochromene", "isoselenochroman", true},
    {"tellurochromene", "tellurochroman", false},
    {"isotellurochromene", "isotellurochroman", true},
    {"indene", "indan", true},
};

std::string Digits(int v) {
    LocantText t;
    IntToLocant(v, t);
    return std::string(t.view());
}

std::string Lambda(byte code, byte lambdaByte) {
    std::string l;
    l += static_cast<char>(lambdaByte);
    l += static_cast<char>(marker::kSuperCodeOpen);
    l += Digits(code);
    l += static_cast<char>(marker::kSuperCodeClose);
    return l;
}

bool HoldsByte(const std::string& s, byte b) { return s.find(static_cast<char>(b)) != std::string::npos; }

// "21,23-dihydro-porphine" with the no-letter byte after each number.
std::string CodedLocants(std::initializer_list<int> numbers) {
    std::string t;
    for (int n : numbers) {
        if (!t.empty()) t += ',';
        t += Digits(n);
        t += static_cast<char>(marker::kNoLetter);
    }
    return t;
}

}  // namespace

SubstituteCode ReadSubstituteCode(byte last) {
    SubstituteCode c;
    c.ok = true;
    switch (last) {
        case marker::kSubstituteHetero: c.result = 0; c.type1 = skeleton_type::kSmallHeteroMonocycle; break;
        case marker::kSubstituteHeteroOther: c.result = 1; c.type1 = skeleton_type::kLargeHeteroMonocycle; break;
        case marker::kSubstituteCarbocycle: c.result = 2; c.type1 = skeleton_type::kCarboMonocycle; break;
        case marker::kSubstituteBicyclo: c.result = 3; c.type1 = skeleton_type::kCarboVonBaeyerBicycle; break;
        case marker::kSubstituteHeteroBicyclo: c.result = 4; c.type1 = skeleton_type::kHeteroVonBaeyerBicycle; break;
        case marker::kSubstituteBicycloHetero: c.result = 5; c.type1 = skeleton_type::kCarboVonBaeyerBicycle; c.type2 = skeleton_type::kSmallHeteroMonocycle; c.two = true; c.placeholder = true; break;
        case marker::kSubstituteBicycloCarbocycle: c.result = 8; c.type1 = skeleton_type::kCarboVonBaeyerBicycle; c.type2 = skeleton_type::kCarboMonocycle; c.two = true; break;
        case marker::kSubstituteHeteroBicycloCarbocycle: c.result = 9; c.type1 = skeleton_type::kHeteroVonBaeyerBicycle; c.type2 = skeleton_type::kCarboMonocycle; c.two = true; break;
        default: c = SubstituteCode{}; break;
    }
    return c;
}

char SubstituteMark(byte type) {
    switch (type) {
        case 0: return static_cast<char>(marker::kSubstituteCarbocycle);
        case 1: return static_cast<char>(marker::kSubstituteBicyclo);
        case 2: return static_cast<char>(marker::kSubstituteHeteroBicyclo);
        case 9: return static_cast<char>(marker::kSubstituteHetero);
        case 10: return static_cast<char>(marker::kSubstituteHeteroOther);
        default: return '\0';
    }
}

bool WriteName(PString<kMaxRingName>& out, const std::string& text) {
    if (text.size() > kMaxRingName) {
        Fail(kErrTextTooLong);
        return false;
    }
    out.assign(text);
    return true;
}

int PositionIn(const SkeletonRecord& r, int atom) {
    const int n = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
    for (int i = 1; i <= n; ++i)
        if (r.AtomList[i] == atom) return i;
    return 0;
}

std::string PairText(const LocantPair& p) {
    std::string t = Digits(p.number);
    byte letter = p.letter;  // a copy: the record keeps its dictionary letter
    t += static_cast<char>(LocantLetterCode(letter));
    return t;
}

// The locant text of a ring atom: a node of the name tree takes the record's
// own numbering; an assembly member the assembly's locant (with its primes).
bool Call::Locant(int atom, std::string& text) const {
    text.clear();
    if (mode == 0) {
        LocantText t;
        if (!itoch(atom, kRingLocant, St().SkeletonList2, t)) return false;
        if (!t.empty()) {
            text.assign(t.view());
            return true;
        }
    }
    const int i = PositionIn(r, atom);
    if (i == 0) {
        Fail(kErrLocantTranslation);
        return false;
    }
    text = PairText(r.Numberings[1][i]);
    return true;
}

bool Call::SetUpGroups() {
    if (parent != 1 || !groups) return true;
    groupCount += CollectParentGroups(groups, groupRing, groupAtoms);
    ReleaseOxideValences(groupRing, &ring, groupCount, groups);
    return true;
}

void Call::BuildSubstituteRecord(SkeletonRecord& sub, const AtomSet& X, byte prime) {
    const NamingState& s = St();
    const byte type = sub.SkeletonType;
    sub = SkeletonRecord{};
    sub.SkeletonType = type;
    sub.SystemNumber = r.SystemNumber;
    sub.AssemblyRole = r.AssemblyRole;
    sub.NextLinkAtom = r.NextLinkAtom;
    sub.PrevLinkAtom = r.PrevLinkAtom;
    sub.HydrogenationCode = r.HydrogenationCode;
    AtomSet all = X;
    all.add(start);
    excluded = all;
    sub.AtomList[++sub.AtomCount] = start;
    for (int a = X.next(0); a > 0 && a <= kMaxAtoms && sub.AtomCount < kMaxRingAtoms; a = X.next(a))
        if (a != start) sub.AtomList[++sub.AtomCount] = static_cast<byte>(a);
    AtomSet markedA = r.MarkedAtomsA;
    markedA.remove(kMarkedMember);
    sub.MarkedAtomsA = all & markedA;
    CountBondsInSet(all, sub.BondCounts);
    sub.AltNumberingsFlag = prime;  // the substitute's prime flag
    if (type == 1 || type == 2) {
        // The first two rings of the system that lie wholly in the substitute.
        const SetBlock64* system =
            (r.SystemNumber >= 1 && r.SystemNumber <= kRingSlots) ? s.RingSystemSets[r.SystemNumber] : nullptr;
        const AtomSet* rings[2] = {};
        int found = 0;
        if (system)
            for (int k = system->Second.next(0); k > 0 && k <= kRingSlots && found < 2; k = system->Second.next(k))
                if (s.RingSets[k] && s.RingSets[k]->First.subset_of(all)) rings[found++] = &s.RingSets[k]->First;
        if (found == 2) {
            byte both = 0, first = 0, second = 0;
            for (int a = all.next(0); a > 0; a = all.next(a)) {
                const bool in1 = rings[0]->has(static_cast<unsigned>(a)), in2 = rings[1]->has(static_cast<unsigned>(a));
                if (in1 && in2) ++both;
                else if (in1) ++first;
                else if (in2) ++second;
            }
            sub.Numberings[kNumberings][1].number = both;
            sub.Numberings[kNumberings][2].number = first;
            sub.Numberings[kNumberings][3].number = second;
        }
    } else if (type == 9 || type == 10) {
        sub.Name1.clear();
        for (int k = 1; k <= kHeteroKinds; ++k) {
            byte count = 0;
            for (int i = 1; i <= sub.AtomCount; ++i)
                if (s.HeteroOrder[k] != 0 && Element(sub.AtomList[i]) == s.HeteroOrder[k]) ++count;
            sub.Name1.push_back(count);
        }
    }
    r.MarkedAtomsA |= r.MarkedAtomsB;
}

// A template name: the parts named by substitute ring systems are built
// here as records for the driver.  False when the call ends.
bool Call::SubstitutePath() {
    NamingState& s = St();
    if (mode == 0) {
        Fail(kErrAssemblyMixedSystems);
        return false;
    }
    // The code character goes (a name closing with ']' keeps its bracket).
    if (!house.empty() && house.back() != ']') house.pop_back();
    if (!cas.empty() && cas.back() != ']') cas.pop_back();
    if (code.placeholder) {
        const std::string empty{'\0', static_cast<char>(marker::kHydroPlaceholderEnd),
                                static_cast<char>(marker::kHydroPlaceholderEnd)};
        house = empty + house;
        if (!cas.empty()) cas = empty + cas;
        r.BondCounts[2] = 0;
    }
    AtomSet setB = r.MarkedAtomsB;
    candidates = ring - setB;
    if (code.type1 >= 2) {
        for (int a = candidates.next(0); a > 0 && a <= kMaxAtoms; a = candidates.next(a)) {
            if (Element(a) != element::kOxygen) continue;
            for (int b = setB.next(0); b > 0 && b <= kMaxAtoms; b = setB.next(b))
                if (BondValue(a, b) != 0) {
                    candidates.remove(static_cast<unsigned>(a));
                    r.MarkedAtomsB.add(static_cast<unsigned>(a));
                    break;
                }
        }
        setB = r.MarkedAtomsB;
    }
    // The junction: the first candidate atom bonded to the substitute.
    start = 0;
    for (int a = candidates.next(0); a > 0 && a <= kMaxAtoms && !start; a = candidates.next(a))
        for (int b = setB.next(0); b > 0 && b <= kMaxAtoms; b = setB.next(b))
            if (BondValue(a, b) != 0) {
                start = static_cast<byte>(a);
                break;
            }
    if (!start || setB.empty()) {
        Fail(kErrRingRecordMalformed);
        return false;
    }
    const int jp = PositionIn(r, start);
    const byte letter = jp ? r.Numberings[1][jp].letter : 0;
    byte prime = (letter == marker::kDictPrime || (letter >= marker::kDictPrimedA && letter <= marker::kDictPrimedD)) ? 0 : 1;

    SkeletonRecord sub1, sub2;
    sub1.SkeletonType = code.type1;
    sub2.SkeletonType = code.type2;
    BuildSubstituteRecord(sub1, setB, prime);
    // The substitute records of an earlier ring node are no longer read.
    FreeList(s.SkeletonCursor);
    AppendSkeletonRecord(s.SkeletonCursor, sub1);
    slots[1][1] = s.SkeletonCursor;
    slots[1][2] = nullptr;
    result = code.result;
    if (code.two) {
        candidates.remove(start);
        prime = static_cast<byte>(1 - prime);
        BuildSubstituteRecord(sub2, candidates, prime);
        AppendSkeletonRecord(s.SkeletonCursor, sub2);
        slots[1][2] = s.SkeletonCursor->next;
    }
    return true;
}

bool Call::ReplacementPrefixes() {
    NamingState& s = St();
    const byte lambdaByte = mode == 1 ? marker::kLambda : marker::kAzoxyNNO;
    std::string text;
    for (int k = 1; k <= kHeteroKinds; ++k) {
        const byte element = s.HeteroOrder[k];
        if (element == 0) continue;
        LocantText locants[kMaxRingAtoms + 1];
        int count = 0, cation = 0;
        for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms; ++i) {
            const int a = r.AtomList[i];
            if (Element(a) != element) continue;
            if (a == s.CationCentre) {
                cation = a;
                continue;
            }
            std::string l;
            if (!Locant(a, l)) return false;
            if (s.AtomValence[a] >= charge::kFirstExplicitValence) l += Lambda(s.AtomValence[a], lambdaByte);
            locants[++count].assign(l);
        }
        const std::string entry(s.ReplacementPrefixes[k].view());
        if (count > 0) {
            if (count > 1) SortLocantStrings(locants, count);
            for (int j = 1; j <= count; ++j) {
                text += std::string(locants[j].view());
                text += j < count ? ',' : '-';
            }
            if (count > 1) text += std::string(s.MultiplyingPrefixes[count].view());
            text += entry + "-";
        }
        if (cation && !entry.empty()) {
            std::string l;
            if (!Locant(cation, l)) return false;
            if (s.AtomValence[cation] >= charge::kFirstExplicitValence) l += Lambda(s.AtomValence[cation], lambdaByte);
            text += l + "-" + entry.substr(0, entry.size() - 1) + "onia-";
        }
    }
    if (text.size() > kMaxPrefixText) {
        Fail(kErrTextTooLong);
        return false;
    }
    // The heteroatom codes and their 'T' leave the skeleton name.
    for (std::string* name : {&house, &cas}) {
        if (name->empty()) continue;
        const std::size_t t = name->find('T');
        if (t != std::string::npos && t + 1 < name->size()) name->erase(0, t + 1);
        *name = text + *name;
    }
    return true;
}

bool Call::LambdaPrefixes() {
    NamingState& s = St();
    if (mode == 0 && (HoldsByte(house, marker::kLambda) || HoldsByte(house, marker::kAzoxyNNO) ||
                      HoldsByte(cas, marker::kLambda) || HoldsByte(cas, marker::kAzoxyNNO)))
        return true;
    std::string text;
    for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms; ++i) {
        const int a = r.AtomList[i];
        if (!InModel(a) || s.AtomValence[a] < charge::kFirstExplicitValence) continue;
        std::string l;
        if (!Locant(a, l)) return false;
        text += l + Lambda(s.AtomValence[a], marker::kLambda) + ",";
    }
    if (text.empty()) return true;
    if (text.size() > kMaxLambdaText) {
        Fail(kErrTextTooLong);
        return false;
    }
    text.back() = '-';
    house = text + house;
    if (!cas.empty()) cas = text + cas;
    return true;
}

void Call::ChromeneFamily() {
    const NamingState& s = St();
    const bool indeneForm = house.size() > 6 && EndsWith(house, "-indene");
    const ChromeneRow* row = nullptr;
    for (const ChromeneRow& c : kChromeneFamily)
        if (house == c.name) row = &c;
    if ((!row && !indeneForm) || r.BondCounts[2] != 3) return;
    AtomSet hetero;
    if (!indeneForm)
        for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms; ++i)
            if (Element(r.AtomList[i]) != element::kCarbon) hetero.add(r.AtomList[i]);
    const SetBlock64* system =
        (r.SystemNumber >= 1 && r.SystemNumber <= kRingSlots) ? s.RingSystemSets[r.SystemNumber] : nullptr;
    if (!system) return;
    const AtomSet* benzo = nullptr;
    for (int k = system->Second.next(0); k > 0 && k <= kRingSlots && !benzo; k = system->Second.next(k)) {
        if (!s.RingSets[k]) continue;
        const AtomSet& atoms = s.RingSets[k]->First;
        if (!hetero.empty()) {
            if ((atoms & hetero).empty()) benzo = &atoms;
        } else if ((atoms & ring).count() == 6) {
            benzo = &atoms;
        }
    }
    if (!benzo) return;
    byte counts[4] = {};
    CountBondsInSet(*benzo, counts);
    if (counts[2] != r.BondCounts[2]) return;
    // The double bonds are all in the benzo ring: the hydro form has a name
    // of its own.  A CAS name that differs keeps the hydro prefixes.
    casPrefix = prefix;
    casPrefixKept = true;
    prefix.clear();
    if (row) {
        house = row->hydro;
        retained = retained || row->retained;
    } else {
        house.replace(house.size() - 6, 6, "indan");
    }
}

void Call::RetainedNames() {
    NamingState& s = St();
    const std::string h21 = CodedLocants({21, 23});
    const std::string H(1, static_cast<char>(marker::kItalicH));
    const std::string italicH = CodedLocants({21}) + H + "," + CodedLocants({23}) + H + "-porphine";
    if (house == h21 + "-dihydro-porphine" || house == italicH) {
        cas = house;
        s.CasNameWanted = 1;
        house = "porphyrin";
    } else if (house == CodedLocants({5, 10, 15, 20, 21, 22, 23, 24}) + "-octahydro-porphine") {
        house = "porphyrinogene";
    } else if (house == CodedLocants({1, 2}) + "-dihydro-acenaphthylene") {
        house = "acenaphthene";
    } else if (house == CodedLocants({4, 5}) + "-dihydro-acephenanthrylene") {
        house = "acephenanthrene";
    } else {
        return;
    }
    retained = true;
    prefix.clear();
}

bool Call::IsFusionParentName() const {
    for (const char* n : kFusionParentNames)
        if (house == n || (!cas.empty() && cas == n)) return true;
    return false;
}

bool Call::SubstituentForm() {
    NamingState& s = St();
    for (std::string* name : {&house, &cas})
        if (!name->empty() && name->back() == 'e') name->pop_back();
    if (!retained && prefix.empty() && r.SkeletonType != skeleton_type::kHeteroOrthoFused && !stripped && IsFusionParentName()) retained = true;
    byte* dbCode = InModel(attachment) ? &s.AtomDoubleBondCode[attachment] : nullptr;
    const bool stereo = valence == 2 && dbCode && (*dbCode == stereo::kDoubleBondZ || *dbCode == stereo::kDoubleBondE);
    const std::string placeholder(1, static_cast<char>(stereo && *dbCode == stereo::kDoubleBondZ ? marker::kPlaceholderZ
                                                                                     : marker::kPlaceholderE));
    // The attachment locant is always written, 1 included: a bare
    // "indolyl" or "decahydro-naphthalenyl" leaves a reader to guess the
    // atom (the first carbon, or the first free one), which is not always
    // the one meant.
    std::string L;
    if (!Locant(attachment, L)) return false;
    if (stereo) {
        L = "(" + L + placeholder + ")";
        *dbCode = *dbCode == stereo::kDoubleBondZ ? stereo::kDoubleBondZCited : stereo::kDoubleBondECited;
    }
    for (std::string* name : {&house, &cas})
        if (!name->empty()) *name += "-" + L + "-";
    RingName h, c;
    if (!WriteName(h, house) || !WriteName(c, cas)) return false;
    AppendYlEnding(valence, h);
    if (!c.empty()) AppendYlEnding(valence, c);
    if (Aborted()) return false;
    house.assign(h.view());
    cas.assign(c.view());
    byte lead = marker::kFlagCompound;
    if (!prefix.empty() || r.SkeletonType == skeleton_type::kHeteroOrthoFused || stripped || HoldsByte(house, marker::kLambda))
        lead = marker::kFlagRingName;
    else if (retained)
        lead = marker::kFlagMultipleBonds;
    house.insert(house.begin(), static_cast<char>(lead));
    if (!cas.empty()) cas.insert(cas.begin(), static_cast<char>(lead));
    return true;
}

void Call::Run() {
    NamingState& s = St();
    // An assembly member cannot be named through substitutes.
    if (mode == 0 && result != kDictionaryNameStands) {
        Fail(kErrAssemblyMixedSystems);
        return;
    }
    if (r.AtomCount < 3 || r.AtomCount > kMaxRingAtoms) {
        Fail(kErrRingRecordMalformed);
        return;
    }
    // Every ring atom has a locant whose letter is a locant letter.
    for (int i = 1; i <= r.AtomCount; ++i) {
        const LocantPair& p = r.Numberings[1][i];
        const byte l = p.letter;
        const bool letter = l == marker::kNoLetter || l == ' ' || (l >= 'a' && l <= 'j') || l == marker::kDictPrime ||
                            (l >= marker::kDictPrimedA && l <= marker::kDictPrimedD);
        if (p.number == 0 || !letter) {
            Fail(kErrRingRecordMalformed);
            return;
        }
    }
    house.assign(r.Name1.view());
    cas.assign(r.Name2.view());
    // A name that still needs its replacement prefixes.
    if (!house.empty() && static_cast<byte>(house[0]) == marker::kFlagRingName) {
        house.erase(0, 1);
        stripped = true;
        if (!cas.empty()) cas.erase(0, 1);
    }
    // Ring atoms and vowel markers.
    for (int i = 1; i <= r.AtomCount; ++i) ring.add(r.AtomList[i]);
    if (r.MarkedAtomsA.has(kMarkedMember)) {
        ResolveVowelMarkers();
        if (Aborted()) return;
    }
    // Groups on the parent.
    if (!SetUpGroups()) return;
    // A substitute code ends the name of a template.
    candidates = ring;
    code = SubstituteCode{};
    if (!house.empty()) {
        SubstituteCode c = ReadSubstituteCode(static_cast<byte>(house.back()));
        if (c.ok) code = c;
    }
    if (!cas.empty()) {
        // Where the two names disagree, the CAS name's code wins.
        SubstituteCode c = ReadSubstituteCode(static_cast<byte>(cas.back()));
        if (c.ok) code = c;
    }
    // The substitute path.
    if (code.ok && !SubstitutePath()) return;
    if (code.ok && code.two) {
        // Both names are completed by the substitutes.
        if (!WriteName(r.Name1, house) || !WriteName(r.Name2, cas)) return;
        return;
    }
    // Hydro analysis.
    hydro.clear();
    if (r.HydrogenationCode == 1) {
        if (r.BondCounts[3] > 0) {
            Fail(kErrTripleBondHydroRing);
            return;
        }
        if (!AnalyseHydrogens()) return;
    }
    // The numbering.
    if (r.AltNumberingsFlag) {
        if (mode == 1) r.AltNumberingsFlag = 0;
        ChooseNumbering();
        if (Aborted()) return;
    }
    // Replacement and onia prefixes.
    plain = true;
    if (r.SkeletonType == skeleton_type::kHeteroOrthoFused || stripped) {
        if (!ReplacementPrefixes()) return;
        plain = false;
    }
    if (result == kDictionaryNameStands && s.CationCentre != 0 && s.CationCentre == r.PrevLinkAtom &&
        s.CationCentre == r.NextLinkAtom)
        plain = false;
    // An assembly member keeps its working name.
    if (mode == 0) {
        if (plain && !LambdaPrefixes()) return;
        if (!WriteName(r.Name1, house) || !WriteName(r.Name2, cas)) return;
        if (!cas.empty() && cas != house) s.CasNameWanted = 1;
        return;
    }
    // Hydro prefixes and indicated hydrogen.
    prefix.clear();
    if (r.HydrogenationCode == 1 && !HydroPrefixes()) return;
    // The chromene family and indene.
    if (!vowels) ChromeneFamily();
    // Lambda prefixes.
    if (plain && !LambdaPrefixes()) return;
    // The prefixes go in front.
    house = prefix + house;
    if (!cas.empty()) cas = (casPrefixKept ? casPrefix : prefix) + cas;
    if (result == kDictionaryNameStands) {
        // Retained names, then the substituent form.
        RetainedNames();
        if (parent == 0 && !SubstituentForm()) return;
    }
    // The cation ending.
    bool cation = false;
    if (s.CationCentre != 0 && s.CationCentre == r.PrevLinkAtom) {
        if (result != kDictionaryNameStands) {
            Fail(kErrChargesTooComplex);
            return;
        }
        cation = r.SkeletonType != skeleton_type::kHeteroOrthoFused && !stripped;
    }
    if (!WriteName(r.Name1, house) || !WriteName(r.Name2, cas)) return;
    if (cation) {
        AppendCationEnding(ring, r.Name1);
        if (!r.Name2.empty()) AppendCationEnding(ring, r.Name2);
        if (Aborted()) return;
    }
    if (!r.Name2.empty() && r.Name2.view() != r.Name1.view()) s.CasNameWanted = 1;
}

}  // namespace fused

void NameNonAlgorithmicRingSystem(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                                  byte& parentAtom, byte& resultCode, SkeletonRecord* (&slots)[3][kMaxAssemblyRings + 1],
                                  GroupRecord* const* parentGroups, AtomSet& hydroAtoms, AtomSet& setB,
                                  AtomSet& setC, byte doubleBondHint, AtomSet& linkSet1, AtomSet& linkSet2,
                                  byte& startAtom, byte mode) {
    fused::Call call(record, isParentNode, bondOrder, ownAtom, parentAtom, resultCode, slots, parentGroups,
                     hydroAtoms, setB, setC, doubleBondHint, linkSet1, linkSet2, startAtom, mode);
    call.Run();
    St().RingSubstAtomCount = 0;
}

}  // namespace lexorin
