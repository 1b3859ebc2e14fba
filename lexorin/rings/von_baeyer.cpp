// Von Baeyer names of bridged ring systems: bicycles (bicyclo[2.2.1]heptane,
// 7-oxabicyclo[2.2.1]heptane) and tricycles (tricyclo[5.2.1.0^2,6]decane,
// adamantane), with the saturation ending, ene and yne locants (compound
// locants such as 1(7) for a double bond to a non-adjacent locant), the
// replacement prefixes of heteroatoms and the substituent form.
//
// The working name keeps '#' before the stem's final "a" and '%' around the
// ene locants for the ring-assembly namer; a name-tree node gets them removed.
#include <string>

#include "lexorin/model/errors.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/common.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/fragments.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/ring_namers.h"
#include "lexorin/rings/ring_steps.h"
#include "lexorin/rings/von_baeyer.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace vonbaeyer {

bool AppendNumeralStem(PString<kMaxRingName>& name, int n) {
    const NamingState& s = St();
    std::string stem;
    if (n >= 1 && n <= 4) {
        stem = std::string(s.AlkaneStems[n].view()) + "#a";
    } else if (n <= kMaxRingAtoms) {
        // The marker goes before the prefix's last letter.
        const std::string_view prefix = s.MultiplyingPrefixes[n].view();
        if (prefix.empty()) return false;
        stem.assign(prefix.substr(0, prefix.size() - 1));
        stem += '#';
        stem += prefix.back();
    } else {
        return false;
    }
    return name.append(stem);
}

}  // namespace vonbaeyer

namespace {

using vonbaeyer::Work;

class VonBaeyerNamer {
public:
    VonBaeyerNamer(SkeletonRecord& r, Work& w) : r_(r), w_(w) {}

    void Run() {
        SetUp();
        if (!r_.VonBaeyerDescriptor.empty()) BuildNameFromRecord();
        else if (r_.SkeletonType == skeleton_type::kCarboVonBaeyerBicycle || r_.SkeletonType == skeleton_type::kHeteroVonBaeyerBicycle) BuildBicycloName();
        else {
            vonbaeyer::BuildTricycloName(w_, r_, numbering_);
            house_ = r_.Name1;
        }
        cas_ = r_.Name2;
        if (!FinishName()) return;
        // The enes are cited in the arrangement of the double bonds that
        // gives the chosen numbering the lowest locants.
        w_.form = vonbaeyer::LowestKekuleForm(w_, numbering_);
        if (Unsaturated()) AddEneLocants();
        if (Aborted()) return;
        const bool hetero = r_.SkeletonType == skeleton_type::kHeteroVonBaeyerBicycle || r_.SkeletonType == skeleton_type::kHeteroTricycle;
        if (hetero && w_.substitute == 0) {
            r_.Name1 = house_;
            BuildReplacementPrefixes(r_, numbering_, w_.parent);
            if (Aborted()) return;
            house_ = r_.Name1;
        }
        if (w_.mode == 0 && w_.substitute == 0) {
            Store();
            return;
        }
        StripMarkup(house_);
        if (w_.substitute == 1 || w_.parent == 1) {
            Store();
            return;
        }
        AppendLocantYl(house_, w_.valence, w_.attachment);
        if (Aborted()) return;
        if (!cas_.empty()) {
            AppendLocantYl(cas_, w_.valence, w_.attachment);
            if (Aborted()) return;
        }
        if (!house_.empty() && house_[1] != marker::kFlagRetainedName && house_[1] != marker::kFlagRingName) {
            if (!rings::PrependRingFlag(house_, marker::kFlagCompound)) return;
            if (!cas_.empty() && !rings::PrependRingFlag(cas_, marker::kFlagCompound)) return;
        }
        Store();
    }

private:
    SkeletonRecord& r_;
    Work& w_;
    Numbering numbering_;
    RingName house_, cas_;
    KekuleForms forms_;

    void Store() {
        r_.Name1 = house_;
        r_.Name2 = cas_;
        if (!cas_.empty() && !(cas_ == house_)) St().CasNameWanted = 1;
    }

    void SetUp() {
        NamingState& s = St();
        rings::StartRingNaming(r_, w_.ring);
        // The flag tells of this call's numbering (a record may be named
        // more than once: pending, then as a node; once per assembly direction).
        r_.UndecidedNumberingFlag = 0;
        // A system whose double bonds have more than one arrangement (a
        // benzene or thiazole ring) is numbered and named on the arrangement
        // that gives the lowest locants, not on the drawn one.  A ring double
        // bond with Z/E descriptors stays where it is drawn.
        if (RingKekuleForms(w_.ring, forms_) && rings::KeepFormsOfStereoDoubleBonds(r_, forms_)) w_.forms = &forms_;
        if (w_.parent == 1) {
            w_.groupCount += CollectParentGroups(w_.groups, w_.groupRing, w_.groupAtoms);
            ReleaseOxideValences(w_.groupRing, &w_.ring, w_.groupCount, w_.groups);
        }
        w_.letter = marker::kNoLetter;
        if (w_.substitute == 1 && r_.AltNumberingsFlag) {
            w_.letter = marker::kLetterPrimed;
            s.PrimeMark.clear();
            s.PrimeMark.push_back(marker::kPrimeMark);
        }
    }

    void BuildBicycloName() {
        CandidateArray candidates;
        house_.clear();
        r_.Name2.clear();
        if (!vonbaeyer::NumberBicycle(w_, r_, candidates)) return;
        std::string t = "bicyclo[";
        for (int k = 0; k < 3; ++k) {
            t += std::to_string(w_.sizes[k] - 2);
            t += k < 2 ? "." : "]";
        }
        if (!rings::AppendRingText(house_, t)) return;
        if (!vonbaeyer::AppendNumeralStem(house_, r_.AtomCount)) {
            Fail(kErrTextTooLong);
            return;
        }
        // Only the numberings of this call stand.  The last slot carried the
        // typing's bridge sizes; the sizes come from the drawn bridges here,
        // and a later stage must not read that slot as a numbering.
        for (int k = 2; k <= kNumberings; ++k)
            for (int i = 1; i <= kMaxRingAtoms; ++i) r_.Numberings[k][i] = {};
        for (int k = kNumberings + 1; k <= kMaxRingAtoms; ++k) candidates[k].clear();
        StoreNumberings(r_, candidates, w_.letter);
        numbering_ = candidates[1];
    }

    // A record that offers one numbering of a cage (every atom kept in
    // place by some symmetry, so the dictionary cannot list the others):
    // the images of that numbering under the cage's symmetries (atoms of
    // the same element and the same ring bonds) become the candidates.
    // Images that give the same locants to every atom that a criterion
    // reads (heteroatoms, ends of ring multiple bonds, atoms bonded outside
    // the ring) are one candidate; at most the candidate list's room.
    int SymmetryImages(CandidateArray& candidates) {
        const int n = r_.AtomCount;
        const Numbering first = candidates[1];
        AtomSet read;
        const int atoms = ModelAtoms();
        for (int i = 1; i <= n; ++i) {
            const int a = first[static_cast<std::size_t>(i)];
            bool counts = Element(a) != element::kCarbon;
            for (int j = 1; j <= atoms && !counts; ++j) {
                const int v = BondValue(a, j);
                if (v == 0) continue;
                counts = !w_.ring.has(static_cast<unsigned>(j)) || v == Cell(BondCell::kDouble) ||
                         v == Cell(BondCell::kTriple) || v == Cell(BondCell::kRestoredDouble);
            }
            if (counts) read.add(static_cast<unsigned>(a));
        }
        int count = 1;
        if (read.empty()) return count;
        byte image[kMaxRingAtoms + 1] = {};   // image[i]: the atom given locant i
        bool used[kMaxAtoms + 1] = {};
        int tried[kMaxRingAtoms + 2] = {};    // next atom to try at each locant
        auto linked = [](int a, int b) { return BondValue(a, b) != 0; };
        byte degree[kMaxAtoms + 1] = {};  // ring bonds of each ring atom
        for (int k = 1; k <= n; ++k)
            for (int j = 1; j <= n; ++j)
                if (linked(first[static_cast<std::size_t>(k)], first[static_cast<std::size_t>(j)]))
                    ++degree[first[static_cast<std::size_t>(k)]];
        auto fits = [&](int i, int b) {
            const int a = first[static_cast<std::size_t>(i)];
            if (used[b] || !w_.ring.has(static_cast<unsigned>(b)) || Element(b) != Element(a) ||
                degree[b] != degree[a])
                return false;
            for (int j = 1; j < i; ++j)
                if (linked(a, first[static_cast<std::size_t>(j)]) != linked(b, image[j])) return false;
            return true;
        };
        auto sameAsKept = [&]() {
            for (int k = 1; k <= count; ++k) {
                bool same = true;
                for (int i = 1; i <= n && same; ++i) {
                    const byte was = candidates[k][static_cast<std::size_t>(i)];
                    if (read.has(was) || read.has(image[i])) same = was == image[i];
                }
                if (same) return true;
            }
            return false;
        };
        int i = 1;
        tried[1] = 0;
        while (i >= 1 && count < kMaxRingAtoms) {
            if (i > n) {
                if (!sameAsKept()) {
                    Numbering c;
                    for (int k = 1; k <= n; ++k) c.push_back(image[k]);
                    candidates[++count] = c;
                }
                --i;
                continue;
            }
            if (image[i] != 0) {
                used[image[i]] = false;
                image[i] = 0;
            }
            int b = tried[i] + 1;
            while (b <= atoms && !fits(i, b)) ++b;
            if (b > atoms) {
                tried[i] = 0;
                --i;
                continue;
            }
            tried[i] = b;
            image[i] = static_cast<byte>(b);
            used[b] = true;
            ++i;
            if (i <= n) tried[i] = 0;
        }
        return count;
    }

    // A polycycle whose descriptor and numberings a ring record gave: the
    // numberings (those of the skeleton's symmetries, equal by the ring
    // criteria and the heteroatoms) are chosen among by the criteria of a
    // bicycle, and the ones left stand, the chosen one first.
    void BuildNameFromRecord() {
        house_.clear();
        r_.Name2.clear();
        const int n = r_.AtomCount;
        CandidateArray candidates;
        int count = 0;
        for (int k = 1; k <= kNumberings && count < kMaxRingAtoms; ++k) {
            Numbering c;
            for (int i = 1; i <= n; ++i) {
                const byte atom = r_.Numberings[k][i].number;
                if (atom == 0 || !w_.ring.has(atom)) break;
                c.push_back(atom);
            }
            if (static_cast<int>(c.size()) != n) break;
            candidates[++count] = c;
        }
        if (count == 0) return;  // FinishName reports the missing numbering
        if (count == 1) count = SymmetryImages(candidates);
        const byte type = r_.SkeletonType;
        r_.SkeletonType = type == skeleton_type::kHeteroTricycle ? skeleton_type::kHeteroVonBaeyerBicycle
                                                                 : skeleton_type::kCarboVonBaeyerBicycle;
        vonbaeyer::ChooseVonBaeyerNumbering(w_, r_, candidates);
        r_.SkeletonType = type;
        for (int k = 1; k <= kNumberings; ++k)
            for (int i = 1; i <= kMaxRingAtoms; ++i) r_.Numberings[k][i] = {};
        int kept = 0;
        for (int q = 1; q <= count && kept < kNumberings && !candidates[q].empty(); ++q) {
            ++kept;
            for (int i = 1; i <= n; ++i) r_.Numberings[kept][i] = {candidates[q][static_cast<std::size_t>(i)], w_.letter};
        }
        r_.UndecidedNumberingFlag = kept > 1 ? 1 : 0;
        numbering_ = candidates[1];
        if (!rings::AppendRingText(house_, r_.VonBaeyerDescriptor.view())) return;
        if (!vonbaeyer::AppendNumeralStem(house_, n)) Fail(kErrTextTooLong);
    }

    // Checks the numbering and writes the saturated ending.
    bool FinishName() {
        if (Aborted()) return false;
        if (numbering_.empty() || static_cast<int>(numbering_.size()) != r_.AtomCount) {
            Fail(kErrVonBaeyerLocants);
            return false;
        }
        if (Unsaturated()) return true;
        // A substitute goes into its template's name whole (the template
        // gives the substituent form), as the parent does.
        if (w_.parent == 1 || w_.substitute == 1) {
            if (!rings::AppendRingText(house_, "ne")) return false;
        } else if (!house_.empty()) {
            house_.resize(house_.size() - 1);
        }
        RingName retained;
        retained.push_back(marker::kFlagRetainedName);
        retained.append("adamantanene");
        if (house_ == retained) {
            house_.resize(house_.size() - 2);
        }
        return true;
    }

    bool Unsaturated() const { return r_.BondCounts[2] > 0 || r_.BondCounts[3] > 0; }

    int Bond(int i, int j) const {
        return vonbaeyer::RingBond(w_, numbering_[static_cast<std::size_t>(i)], numbering_[static_cast<std::size_t>(j)]);
    }

    static bool IsDouble(int v) { return v == Cell(BondCell::kDouble) || v == Cell(BondCell::kRestoredDouble); }

    void AddEneLocants() {
        const NamingState& s = St();
        const std::string mark(s.PrimeMark.view());
        const int n = static_cast<int>(numbering_.size());
        const int d = r_.BondCounts[2];
        if (d > 0) {
            if (d == 1 && !house_.empty()) house_.resize(house_.size() - 1);
            std::string t = "-%";
            auto compound = [&](int i, int j) {
                t += std::to_string(i) + mark;
                t += static_cast<char>(marker::kFixedOpen3);
                t += std::to_string(j) + mark;
                t += static_cast<char>(marker::kFixedClose3);
                t += ",";
            };
            int cited = 0;
            for (int i = 1; i < n; ++i) {
                if (IsDouble(Bond(i, i + 1))) {
                    t += std::to_string(i) + mark + ",";
                    ++cited;
                    for (int j = i + 2; j <= n; ++j)
                        if (IsDouble(Bond(i, j))) {
                            compound(i, j);
                            ++cited;
                        }
                } else {
                    for (int j = i + 2; j <= n; ++j)
                        if (IsDouble(Bond(i, j))) {
                            compound(i, j);
                            ++cited;
                            break;
                        }
                }
            }
            if (cited == 0) {
                Fail(kErrVonBaeyerLocants);
                return;
            }
            t.back() = '%';
            t += "-";
            if (d > 1 && d <= kMaxSubstituents) t += std::string(s.MultiplyingPrefixes[d].view());
            t += "ene";
            if (!rings::AppendRingText(house_, t)) return;
        }
        if (r_.BondCounts[3] > 0) rings::AppendYneLocants(r_, numbering_, house_);
    }
};

}  // namespace

void NameVonBaeyerRingSystem(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                             byte& parentAtom, GroupRecord* const* parentGroups, byte substituteFlag,
                             byte& nodeByte, byte mode) {
    if (record.SkeletonType < skeleton_type::kFirstVonBaeyer || record.SkeletonType > skeleton_type::kLastVonBaeyer || record.AtomCount < 4 ||
        record.AtomCount > kMaxRingAtoms) {
        Fail(kErrVonBaeyerLocants);
        return;
    }
    Work w;
    w.parent = isParentNode;
    w.valence = bondOrder;
    w.attachment = ownAtom;
    w.outer = parentAtom;
    w.substitute = substituteFlag;
    w.start = nodeByte;
    w.mode = mode;
    w.groups = parentGroups;
    VonBaeyerNamer(record, w).Run();
}

}  // namespace lexorin
