// Dictionary ring systems: hydro prefixes and indicated hydrogen.  A
// dictionary name describes the mancude system; a structure with fewer ring
// double bonds gets hydro prefixes (1,2,3,4-tetrahydro-) and, for a
// saturated atom that no pair of hydro prefixes covers, indicated hydrogen
// (1H-, the H as the italic-H byte '*').  For a template completed by a
// hetero-monocycle substitute the same facts are written in coded form (the
// hydro placeholder: count byte, hydro locants, 0xF8, indicated-hydrogen
// locants, 0xF8), which the substitute step merges with the substitute's.
#include <algorithm>
#include <vector>

#include "lexorin/model/errors.h"
#include "lexorin/model/common.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/hydrogenation.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/tie_record.h"
#include "lexorin/rings/fused_internal.h"
#include "lexorin/rings/ring_steps.h"

namespace lexorin::fused {

namespace {

constexpr char kPlaceholderEnd = static_cast<char>(marker::kHydroPlaceholderEnd);
constexpr char kItalicH = static_cast<char>(marker::kItalicH);
constexpr unsigned kMarkedMember = 255;  // in set A: the name holds vowel markers

// One hydro atom: its locant text and its dictionary pair.
struct HydroLocant {
    int atom = 0;
    std::string text;
    LocantPair pair;
    bool used = false;   // tried by the indicated-hydrogen search
    bool taken = false;  // carries indicated hydrogen, not a hydro prefix
};

// Locant order of dictionary pairs: by number, then no letter, prime,
// primed letters, letters (the raw dictionary bytes are in that order).
bool PairLess(const LocantPair& a, const LocantPair& b) {
    return a.number != b.number ? a.number < b.number : a.letter < b.letter;
}

}  // namespace

bool Call::AnalyseHydrogens() {
    FindSaturatedRingAtoms(r, ring, groupAtoms, groupRing, link1 | link2, outer, start, hydro);
    if (Aborted()) return false;
    AnalyseRingHydrogens({.record = r,
                          .bondOrder = valence,
                          .ownAtom = attachment,
                          .excludedAtom = start,
                          .mode = mode,
                          .isParentNode = parent,
                          .ringAtoms = ring,
                          .linkAtomsB = link2,
                          .linkAtomsA = link1,
                          .groupAttachments = groupRing,
                          .groupAtoms = groupAtoms},
                         excluded, uncited);
    if (Aborted()) return false;
    AtomSet setA = r.MarkedAtomsA;
    setA.remove(kMarkedMember);
    if (!setA.empty()) {
        byte counts[4] = {};
        CountBondsInSet(setA, counts);
        const int d = counts[2] + markerDoubles;
        r.BondCounts[2] = d > r.BondCounts[2] ? 0 : static_cast<byte>(r.BondCounts[2] - d);
    }
    return true;
}

// A structure without hydro atoms may still name a parent that needs
// indicated hydrogen of its own, at a ring ketone's carbon (2H-chromen-2-one);
// a saturated atom, cited or not, would hold it itself.
bool Call::ParentIndicatedHydrogen(byte pairs, std::string& text) {
    text.clear();
    std::vector<std::pair<LocantPair, int>> order;
    for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms; ++i) order.push_back({r.Numberings[1][i], r.AtomList[i]});
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return PairLess(x.first, y.first); });
    std::vector<int> atoms;
    for (const auto& [pair, a] : order) atoms.push_back(a);
    const int a = rings::ParentIndicatedHydrogen(r, ring, excluded, groupAtoms, atoms, pairs, r.BondCounts[2]);
    return a == 0 || Locant(a, text);
}

void Call::KeepIndicatedHydrogen(const std::string& locant) {
    if (r.IndicatedHydrogenCount < kMaxIndicatedHydrogen)
        r.IndicatedHydrogen[r.IndicatedHydrogenCount++] = TieLocantOf(locant);
}

bool Call::HydroPrefixes() {
    const NamingState& s = St();
    const bool coded = result == 0;  // the hydro placeholder of a template
    const std::string emptyCount(1, '\0');
    prefix.clear();
    r.IndicatedHydrogenCount = 0;
    std::string ih;
    byte M = 0;
    CanPairAll(r, excluded, ring, M);
    if (hydro.empty()) {
        std::string parentH;
        if (!ParentIndicatedHydrogen(M, parentH)) return false;
        if (coded) prefix = emptyCount + kPlaceholderEnd;
        if (!parentH.empty()) {
            prefix += parentH + kItalicH + (coded ? kPlaceholderEnd : '-');
            KeepIndicatedHydrogen(parentH);
        }
        else if (coded) prefix += kPlaceholderEnd;
        return true;
    }
    // The hydro atoms in locant order.
    std::vector<HydroLocant> T;
    for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms; ++i) {
        const int a = r.AtomList[i];
        if (!hydro.has(static_cast<unsigned>(a))) continue;
        HydroLocant h;
        h.atom = a;
        h.pair = r.Numberings[1][i];
        if (!Locant(a, h.text)) return false;
        T.push_back(h);
    }
    std::stable_sort(T.begin(), T.end(), [](const HydroLocant& x, const HydroLocant& y) { return PairLess(x.pair, y.pair); });
    const int H = static_cast<int>(T.size());
    const int D = r.BondCounts[2];
    auto multiplier = [&](int k) { return std::string(s.MultiplyingPrefixes[k >= 1 && k <= kMaxSubstituents ? k : 1].view()); };
    // An indicated hydrogen is a locant of the name, weighed with the others
    // where a tie leaves two numberings of the ring.
    auto citeIH = [&](const std::string& text) {
        ih += text + kItalicH + ",";
        KeepIndicatedHydrogen(text);
    };
    auto closeIH = [&]() {
        if (!ih.empty()) ih.back() = coded ? kPlaceholderEnd : '-';
        else if (coded) ih = std::string(1, kPlaceholderEnd);
    };

    if (D == 0 && !coded) {
        // Fully saturated: the multiplied "hydro-" without locants.  Ring
        // ketones can leave more hydro atoms than the mancude pairs of the
        // rest cover (the NH and CH atoms of glycoluril, whose carbonyl
        // carbons sit opposite each other): every pair of the hydro atoms
        // that can hold a double bond is cited, and only an odd one left
        // over stays unwritten, as indicated hydrogen does in a perhydro
        // name.  A hydro atom that takes no part in the mancude system (a
        // lambda-5 phosphorus between ring oxygens) adds nothing.
        int pairable = 0;
        for (const HydroLocant& h : T)
            if (!excluded.has(static_cast<unsigned>(h.atom))) ++pairable;
        const int pairs = std::max<int>(M, pairable / 2);
        if (M > 0) prefix = multiplier(2 * pairs) + "hydro-";
    } else if (D >= M) {
        // Every hydro atom is an indicated hydrogen.
        for (const HydroLocant& h : T)
            if (!uncited.has(static_cast<unsigned>(h.atom))) citeIH(h.text);
        if (coded) prefix = emptyCount + kPlaceholderEnd;
        closeIH();
    } else {
        const int n = H - 2 * (M - D);
        if (n < 0) {
            Fail(kErrHydroDictionaryRing);
            return false;
        }
        if (n > 0) {
            AtomSet C = ring - r.MarkedAtomsA - excluded;
            int prev = 0;
            for (int m = 1; m <= n; ++m) {
                if (prev) C.remove(static_cast<unsigned>(prev));
                bool placed = false;
                for (HydroLocant& h : T) {
                    if (h.used) continue;
                    h.used = true;
                    prev = h.atom;
                    AtomSet rest = C;
                    rest.remove(static_cast<unsigned>(h.atom));
                    byte pairs = 0;
                    CanPairAll(r, excluded, rest, pairs);
                    if (pairs >= M) {
                        if (!uncited.has(static_cast<unsigned>(h.atom))) citeIH(h.text);
                        h.taken = true;
                        placed = true;
                        break;
                    }
                }
                if (!placed) {
                    Fail(kErrHydroDictionaryRing);
                    return false;
                }
            }
        }
        closeIH();
        std::string locants;
        int k = 0;
        for (const HydroLocant& h : T) {
            if (h.taken) continue;
            if (k > 0) locants += ',';
            locants += h.text;
            ++k;
        }
        if (coded) prefix = std::string(1, static_cast<char>(k)) + locants + kPlaceholderEnd;
        else if (k > 0) prefix = locants + "-" + multiplier(k) + "hydro-";
    }
    prefix += ih;
    if (prefix.size() > kMaxPrefixText) {
        Fail(kErrTextTooLong);
        return false;
    }
    return true;
}

}  // namespace lexorin::fused
