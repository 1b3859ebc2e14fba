// Names of two components and capitalisation: the set-up of the molecule
// model for the second component, the join of the two names, and the upper
// case of the first letter that may take it.
#include <cstring>
#include <string>

#include "lexorin/assembly/assembly.h"
#include "lexorin/model/checks.h"

namespace lexorin {

namespace {

bool IsGenericCationOrAnion(const Name255& n) {
    return n == "GENERIC INORGANIC CATION; " || n == "; GENERIC INORGANIC ANION";
}

void SwapComponentFlags() {
    NamingState& s = St();
    if (s.ComponentFlagB) {
        s.ComponentFlagB = 0;
        s.ComponentFlagA = 1;
    } else if (s.ComponentFlagA) {
        s.ComponentFlagA = 0;
        s.ComponentFlagB = 1;
    }
}

bool IsLetter(byte c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Every '`' becomes "Si" (cut at 255).
void SpellSilicon(Name255& t) {
    byte out[2 * kMaxName];
    std::size_t n = 0;
    bool any = false;
    for (std::size_t i = 1; i <= t.size(); ++i) {
        if (t[i] == marker::kSilicon) {
            out[n++] = 'S';
            out[n++] = 'i';
            any = true;
        } else {
            out[n++] = t[i];
        }
    }
    if (any) t.assign(out, n);
}

}  // namespace

void PrepareSecondComponent() {
    NamingState& s = St();
    for (int a = 1; a <= kMaxAtoms; ++a) {
        s.AtomElement[a] = s.FullAtomElement[a];
        s.AtomValence[a] = s.FullAtomValence[a];
    }
    s.SavedQuilvaranName = s.QuilvaranName;
    // The blocks hold the codes of the whole structure by atom number, as the
    // stereo answer filled them.
    if (s.StereoAtomBlock1 && s.StereoAtomBlock2) {
        for (int a = 1; a <= kMaxAtoms; ++a) {
            s.AtomDoubleBondCode[a] = s.StereoAtomBlock2[a];
            s.AtomCipCode[a] = s.StereoAtomBlock1[a];
        }
    }
    for (int a = 1; a <= kMaxAtoms; ++a) s.AtomStereoUnits[a] = s.StereoUnitBlock[a];
    if (!s.CasName.empty()) s.SavedCasName = s.CasName;

    // The component text holds bytes here: the atom count of the whole
    // structure, then the atoms of the first component.
    const Name255 layout = s.QuilvaranComponentText;
    s.LinkAtomsPrevious.clear();
    for (std::size_t i = 2; i <= layout.size(); ++i)
        if (layout[i] >= 1 && layout[i] <= kMaxAtoms) s.LinkAtomsPrevious.add(layout[i]);
    byte count = layout[1];
    s.AtomCount = count <= kMaxAtoms ? count : static_cast<byte>(kMaxAtoms);

    ResetNamingState();

    AllocateBondMatrix();
    for (int a = 1; a <= s.AtomCount; ++a)
        for (int k = 1; k <= kMaxNeighbours; ++k) {
            byte n = s.FullNeighbours[a][k];
            if (n >= 1 && n <= kMaxAtoms) ++Bond(a, n);
        }

    // The atoms of the other component keep the input numbers they had in
    // the whole structure.
    std::memcpy(s.AtomLocantIndex, s.FullAtomLocantIndex, sizeof s.AtomLocantIndex);
    Services().RemoveAtoms(s.LinkAtomsPrevious);
    CarryInputNumbers(s.FullAtomLocantIndex);

    s.ComponentMode = 0;
    for (int a = 1; a <= s.AtomCount && a <= kMaxAtoms; ++a) {
        byte v = s.AtomValence[a];
        if (charge::IsCharge(v)) {
            s.CationCentre = kCationCentreUnchosen;
            break;
        }
    }
    SwapComponentFlags();
}

void JoinComponentNames(Name255& name, Name255& componentText, Name255& savedName) {
    NamingState& s = St();
    componentText = name;
    if (!s.ComponentFlagA && !s.ComponentFlagB) {
        if (componentText.size() > 239) {
            Fail(kErrTextTooLong);
            return;
        }
        if (savedName == "GENERIC INORGANIC NEUTRAL COMPONENT") {
            componentText = savedName;
            savedName = name;
        }
        Name255 joined("; compound with ");
        joined.append(componentText);
        joined.resize(joined.size() > 254 ? 254 : joined.size());
        componentText = joined;
    }
    name = savedName;
    if (name.size() > 253) {
        Fail(kErrTextTooLong);
        return;
    }
    if (!IsGenericCationOrAnion(name)) {
        if (s.ComponentFlagA) name.append("; ");
        if (s.ComponentFlagB) componentText.append("; ");  // cut at 255
    }
    SwapComponentFlags();
}

void CapitalizeName(Name255& name, Name255& componentText, Name255& savedName) {
    if (St().ComponentFlagA) {
        savedName = componentText;
        componentText = name;
        name = savedName;
    }
    // A name that already begins with a capital (the cation texts of the
    // component records, "Sodium; ") keeps its case: its first lower-case
    // letter is inside the word ("SOdium").
    const bool capitalised = !name.empty() && name[1] >= 'A' && name[1] <= 'Z';
    if (!(name == "GENERIC INORGANIC CATION; ") && !capitalised) {
        // Letters of a run right after '#', '$', "'" or a digit keep their case.
        AtomSet protectedAt;
        for (std::size_t i = 2; i <= name.size(); ++i) {
            byte before = name[i - 1];
            if (before == '#' || before == '$' || before == '\'' || (before >= '0' && before <= '9')) {
                for (std::size_t j = i; j <= name.size() && IsLetter(name[j]); ++j) protectedAt.add(j);
            }
        }
        for (std::size_t i = 1; i <= name.size(); ++i) {
            if (name[i] >= 'a' && name[i] <= 'z' && !protectedAt.has(i)) {
                name[i] = static_cast<byte>(name[i] - 'a' + 'A');
                break;
            }
        }
    }
    SpellSilicon(name);
    if (!componentText.empty()) SpellSilicon(componentText);
}

}  // namespace lexorin
