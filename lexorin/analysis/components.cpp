// Components, salts and inorganic parts: a structure of two components is
// split, the partner is named from the dictionary's component section (or by
// a generic text) and removed, or, when both parts are organic, the whole
// structure is saved and one part is left for the driver's second pass.
#include <bitset>
#include <cstring>
#include <string>

#include "lexorin/analysis/components.h"
#include "lexorin/analysis/dictionary.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/common.h"
#include "lexorin/model/dictionary_codes.h"
#include "lexorin/model/tie_record.h"

namespace lexorin {

namespace {

struct ComponentWork {
    AtomSet MatchSearchSet;
};

ComponentWork& Work() {
    static thread_local ComponentWork w;
    return w;
}

int SetSize(const AtomSet& set) {
    int n = 0;
    for (int a = set.next(0); a > 0; a = set.next(a)) ++n;
    return n;
}

bool HasCarbon(const AtomSet& set) {
    for (int a = set.next(0); a > 0 && a <= St().AtomCount; a = set.next(a))
        if (St().AtomElement[a] == element::kCarbon) return true;
    return false;
}

// Searches the component section for a record matching part of x; the
// record's text (kind and code first) in text.
bool SearchComponentSection(const AtomSet& x, PString<kMaxRecordName>& text) {
    NamingState& s = St();
    DictionaryState& d = Dict();
    Work().MatchSearchSet = x;
    if (!s.TwoComponents) return false;  // the driver's look-up found no component section
    BuildQuery(x);
    std::bitset<256> present;
    int size = 0;
    for (int a = x.next(0); a > 0 && a <= s.AtomCount; a = x.next(a)) {
        present.set(s.AtomElement[a]);
        ++size;
    }
    d.MatchedAtoms.clear();
    d.RingFlag = 1;
    d.DictPos = d.DictEntryOffset;
    bool matched = false;
    while (!matched && d.DictPos < s.DictSectionEnd) {
        if (!ReadDictRecord(text, d.DictPos)) break;
        int required = 0;
        bool elements = true;
        for (int k = 1; k <= d.PatternAtomCount; ++k)
            if (pattern::IsAtomStep(d.Pattern[k].Opcode)) {
                ++required;
                if (!present.test(d.Pattern[k].Element)) elements = false;
            }
        if (required > size || !elements) continue;
        d.IgnoreCharges = 0;
        if (s.RosdalCNumber < 0) {
            const byte c = text[2];
            if (c < 60 || c > 177) continue;
            d.IgnoreCharges = 1;
        }
        BuildQuery(x);
        matched = MatchNext(d.QueryAtomCount);
    }
    // The switch belongs to this search only; group perception compares charges.
    d.IgnoreCharges = 0;
    return matched;
}

// The component text of a matched record, and the partner flags.
void NameFromRecord(const PString<kMaxRecordName>& record, Name255& text) {
    NamingState& s = St();
    const byte c = record[2];
    std::string name(record.view().substr(record.size() >= 2 ? 2 : record.size()));
    std::string out;
    if (c <= 4) {
        out = name == "hydrate" ? "; hydrate" : "; " + name;
        s.ComponentChargeSign2 = 0;
    } else if (c <= 27) {
        out = "; compound with " + name;
        s.ComponentChargeSign2 = 0;
    } else if (c <= 52) {
        if (c == 52) name += "(IV)";
        out = name + "; ";
        if (out == "Ammonium; " && s.RosdalCNumber != -1) {
            out = kAmmoniaText;
            s.ComponentFlagA = 0;
            s.ComponentChargeSign2 = 0;
        } else {
            s.ComponentFlagA = 1;
            s.ComponentChargeSign2 = 1;
        }
    } else if (c >= 60 && c <= 177) {
        out = "; " + name;
        s.ComponentFlagB = 1;
        s.ComponentChargeSign2 = 2;
    } else {
        out = std::string(record.view());
    }
    text.assign(out);
}

}  // namespace

void FloodComponent(int atom, AtomSet& component) {
    NamingState& s = St();
    // An explicit stack in place of recursion: at most 125 atoms.
    byte stack[kMaxAtoms + 1];
    int top = 0;
    if (atom < 1 || atom > s.AtomCount || component.has(static_cast<unsigned>(atom))) return;
    component.add(static_cast<unsigned>(atom));
    stack[++top] = static_cast<byte>(atom);
    while (top > 0) {
        int a = stack[top--];
        for (int b = 1; b <= s.AtomCount && b <= kMaxAtoms; ++b)
            if (Bond(a, b) != 0 && !component.has(static_cast<unsigned>(b)) && top < kMaxAtoms) {
                component.add(static_cast<unsigned>(b));
                stack[++top] = static_cast<byte>(b);
            }
    }
}

bool ComponentHasCharge(int kind) {
    NamingState& s = St();
    const AtomSet& set = Work().MatchSearchSet;
    bool any = false;
    for (int a = set.next(0); a > 0 && a <= s.AtomCount; a = set.next(a)) {
        byte v = s.AtomValence[a];
        // The multiple negative charges are read up to the code after the
        // last one, as the test has always read them.
        const bool multipleNegative = v >= charge::kMinus2 && v <= charge::kMinus5OrLower + 1;
        const bool positive = v == charge::kPlus1 || (v >= charge::kPlus2 && v <= charge::kPlus4);
        const bool negative = v == charge::kMinus1 || multipleNegative;
        if (kind == kNoChargedAtom && (positive || negative)) return false;
        if (kind == kSomePositiveAtom && positive) any = true;
        if (kind == kSomeNegativeAtom && negative) any = true;
    }
    return kind == kNoChargedAtom ? true : any;
}

void SaveWholeStructure(Name255& text) {
    NamingState& s = St();
    const AtomSet& x = Work().MatchSearchSet;
    s.ComponentMode = 1;
    text.clear();
    text.push_back(s.AtomCount);
    for (int a = 1; a <= s.AtomCount && a <= kMaxAtoms; ++a)
        if (!x.has(static_cast<unsigned>(a))) text.push_back(static_cast<byte>(a));
    for (int i = 1; i <= s.AtomCount && i <= kMaxAtoms; ++i) {
        s.FullAtomElement[i] = s.AtomElement[i];
        s.FullAtomValence[i] = s.AtomValence[i];
        s.FullAtomLocantIndex[i] = s.AtomLocantIndex[i];
        int k = 0;
        for (int j = 1; j <= kMaxNeighbours; ++j) s.FullNeighbours[i][j] = 0;
        for (int j = 1; j <= s.AtomCount && j <= kMaxAtoms; ++j) {
            const byte order = Bond(i, j);
            for (int r = 0; r < order && r < 3; ++r) {
                if (k >= kMaxNeighbours) {
                    Fail(kErrValency);  // more bonds than the saved structure holds
                    return;
                }
                s.FullNeighbours[i][++k] = static_cast<byte>(j);
            }
        }
    }
    for (int a = x.next(0); a > 0 && a <= s.AtomCount; a = x.next(a)) {
        if (!element::IsOrganicRangeElement(s.AtomElement[a])) Fail(kErrNotOrganic);
        else if (!s.AbortFlag && s.AtomCharge[a] > charge::kMinus1) Fail(kErrChargesTooComplex);
    }
}

namespace {

// Removes the atoms of x; the atoms that stay keep their input numbers.
void RemovePart(const AtomSet& x) {
    AtomBytes before;
    std::memcpy(before, St().AtomLocantIndex, sizeof before);
    RemoveAtoms(x);
    CarryInputNumbers(before);
}

}  // namespace

void SeparateComponents(Name255& text, int maxLength) {
    NamingState& s = St();
    (void)maxLength;  // text is a Name255 and never grows past its capacity
    AtomSet a;
    FloodComponent(1, a);
    AtomSet rest;
    for (int i = 1; i <= s.AtomCount && i <= kMaxAtoms; ++i)
        if (!a.has(static_cast<unsigned>(i))) rest.add(static_cast<unsigned>(i));
    const int sizeA = SetSize(a);
    bool aSmaller = s.AtomCount - sizeA > sizeA;
    // Two parts of one size are a tie that no rule here decides: the part
    // searched first and named in the second pass is the one the call
    // takes, so the choice between the two names does not follow the atom
    // order.
    if (s.AtomCount - sizeA == sizeA && TakeTieCandidate(TieKind::kComponents, 2) == 2) aSmaller = true;
    const AtomSet small = aSmaller ? a : rest;
    const AtomSet big = aSmaller ? rest : a;

    PString<kMaxRecordName> record;
    const AtomSet* x = nullptr;
    if (SearchComponentSection(small, record)) x = &small;
    else if (SearchComponentSection(big, record)) x = &big;
    if (x) {
        NameFromRecord(record, text);
        s.CasComponentText = text;
        RemovePart(*x);
        return;
    }

    const AtomSet* y = !HasCarbon(small) ? &small : !HasCarbon(big) ? &big : nullptr;
    if (y) {
        Work().MatchSearchSet = *y;
        if (ComponentHasCharge(kSomeNegativeAtom) || s.RosdalCNumber < 0) {
            s.ComponentFlagB = 1;
            text.assign("; GENERIC INORGANIC ANION");
            s.ComponentChargeSign2 = 2;
        } else if (ComponentHasCharge(kSomePositiveAtom)) {
            s.ComponentFlagA = 1;
            text.assign("GENERIC INORGANIC CATION; ");
            s.ComponentChargeSign2 = 1;
        } else {
            text.assign("; compound with GENERIC INORGANIC NEUTRAL COMPONENT");
            s.ComponentChargeSign2 = 0;
        }
        s.CasComponentText = text;
        RemovePart(*y);
        return;
    }

    // Both parts organic: the anionic (else cationic, else first) part is
    // named in the second pass.
    const AtomSet* parts[2] = {&small, &big};
    const AtomSet* chosen = nullptr;
    for (const AtomSet* p : parts) {
        Work().MatchSearchSet = *p;
        if (!chosen && ComponentHasCharge(kSomeNegativeAtom)) {
            chosen = p;
            s.ComponentFlagB = 1;
        }
    }
    for (const AtomSet* p : parts) {
        Work().MatchSearchSet = *p;
        if (!chosen && ComponentHasCharge(kSomePositiveAtom)) {
            chosen = p;
            s.ComponentFlagA = 1;
        }
    }
    for (const AtomSet* p : parts) {
        Work().MatchSearchSet = *p;
        if (!chosen && ComponentHasCharge(kNoChargedAtom)) chosen = p;
    }
    if (!chosen) chosen = &small;
    Work().MatchSearchSet = *chosen;
    SaveWholeStructure(text);
    if (s.AbortFlag) return;
    RemovePart(*chosen);
}

// An ammonium partner is first taken as ammonia beside a neutral main part
// (the common drawing of an acid next to NH4+).  When the main part turned out
// to be an anion, the partner is the ammonium cation of a salt after all.
void KeepAmmoniumCation() {
    NamingState& s = St();
    if (s.ComponentChargeSign1 != 2 || s.ComponentChargeSign2 != 0) return;
    if (!(s.QuilvaranComponentText == kAmmoniaText) || !(s.CasComponentText == kAmmoniaText)) return;
    s.QuilvaranComponentText.assign("Ammonium; ");
    s.CasComponentText.assign("Ammonium; ");
    s.ComponentFlagA = 1;
    s.ComponentChargeSign2 = 1;
}

}  // namespace lexorin
