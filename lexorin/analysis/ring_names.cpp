// Module ALGOASS: names and numberings of hetero monocycles (types 9, 10) and
// ortho-fused bicycles (types 12, 13), written by the typing before its record
// is appended.
//
// A hetero monocycle gets a composition code in Name1 (one count byte per
// heteroatom element, then the heteroatom positions along the ring path of
// lowest locants), from which the ring namer builds its name.  A fused
// bicycle gets the name of its carbon skeleton and its candidate numberings.
#include <string>

#include "lexorin/analysis/ring_typing.h"

namespace lexorin {

namespace {

// 19 count bytes: F, Cl, Br, I over the atom list, then the key's counts.
void WriteCompositionBytes(SkeletonRecord& t, const byte* key18) {
    static const byte halogens[4] = {9, 17, 35, 53};
    t.Name1.clear();
    for (byte h : halogens) {
        byte count = 0;
        for (int i = 1; i <= t.AtomCount && i <= kMaxRingAtoms; ++i)
            if (St().AtomElement[t.AtomList[i]] == h) ++count;
        t.Name1.push_back(count);
    }
    for (int k = 3; k < kDictKeyLength; ++k) t.Name1.push_back(key18[k]);
}

// "naphthalene", "azulene", "indene", "benzo...", "cyclo...", "...lene".
void WriteFusedSkeletonName(SkeletonRecord& t, int e1, int e2) {
    const NamingState& s = St();
    auto prefix = [&](int size) {
        return (size >= 1 && size <= 44) ? s.MultiplyingPrefixes[size].str() : std::string();
    };
    std::string name;
    if (e1 < e2) {
        name = "cyclo" + prefix(e1 + 2);
        if (name == "cyclohexa") name = "benzo";
        std::string larger = prefix(e2 + 2);
        if (!larger.empty()) larger.pop_back();
        name += "cyclo" + larger + "ene";
        if (name == "cyclopentacycloheptene") name = "azulene";
        else if (name == "cyclopentacyclohexene") name = "indene";
    } else {
        name = prefix(e1 + 2) + "lene";
        if (name == "hexalene") name = "naphthalene";
    }
    t.Name1.assign(name);
}

}  // namespace

void NameMonocycleOrFusedBicycle(SkeletonRecord& t, const byte* key18, int e1, int e2) {
    if (t.SkeletonType == 9 || t.SkeletonType == 10) {
        WriteCompositionBytes(t, key18);
        return;
    }
    if (t.SkeletonType == 12 || t.SkeletonType == 13) {
        t.AltNumberingsFlag = 1;
        WriteFusedSkeletonName(t, e1, e2);
    }
}

}  // namespace lexorin
