// Substitute ring systems of dictionary ring systems.  A template name of
// the ring dictionary holds, between two substitute marks, the section that
// the algorithmic name of part of the system replaces ("...$...$..." for a
// bicyclo part).  The driver names that part with its own namer; this step
// carries the part's locants into the dictionary record's numbering, puts
// its name between the marks, merges the hydro placeholders of a hetero
// monocycle part with the record's, and on the last part makes the
// substituent form.
#include <string>

#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/common.h"
#include "lexorin/model/fragments.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/rings/fused_internal.h"
#include "lexorin/rings/ring_namers.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

constexpr char kPlaceholderEnd = static_cast<char>(marker::kHydroPlaceholderEnd);
// Double-bond stereo codes of an atom: Z and E, and the same once cited.
constexpr std::size_t kMaxHydroLocants = 80;
constexpr std::size_t kMaxIndicated = 20;

// The parts of a name led by a hydro placeholder: the count byte, the hydro
// locants, the indicated hydrogens and what follows.  ok false when the name
// holds fewer than two placeholder ends (then nothing is taken from it).
struct Placeholder {
    bool ok = false;
    int count = 0;
    std::string hydro, indicated, rest;
};

Placeholder Split(const std::string& name) {
    Placeholder p;
    const std::size_t first = name.find(kPlaceholderEnd);
    if (first == std::string::npos || name.empty()) return p;
    const std::size_t second = name.find(kPlaceholderEnd, first + 1);
    if (second == std::string::npos) return p;
    p.ok = true;
    p.count = static_cast<unsigned char>(name[0]);
    p.hydro = first > 1 ? name.substr(1, first - 1) : std::string();
    p.indicated = name.substr(first + 1, second - first - 1);
    p.rest = name.substr(second + 1);
    return p;
}

struct Transfer {
    SkeletonRecord& S;
    SkeletonRecord& R;
    byte& valence;
    byte& attachment;
    byte last;
    byte parent;

    // One hydro prefix and the indicated hydrogens of both placeholders, in
    // front of the rest of the record's name.
    bool MergeHydro(std::string& name, std::string& subHouse) {
        const NamingState& s = St();
        const Placeholder mine = Split(name);
        const Placeholder theirs = Split(subHouse);
        if (!mine.ok) return true;
        const bool subFirst = S.AltNumberingsFlag == 0;  // T2 is the substitute unless it is primed
        const Placeholder empty;
        const Placeholder& t1 = subFirst ? mine : (theirs.ok ? theirs : empty);
        const Placeholder& t2 = subFirst ? (theirs.ok ? theirs : empty) : mine;
        std::string ih = t1.indicated;
        if (!t2.indicated.empty()) ih = ih.empty() ? t2.indicated : t2.indicated + "," + ih;
        int total = 0;
        std::string h;
        for (const Placeholder* t : {&t1, &t2}) {
            if (t->count == 0) continue;
            total += t->count;
            if (t == &t2 && !h.empty() && !t->hydro.empty()) h = "," + h;
            h = t->hydro + h;
        }
        if (total > kMaxSubstituents) total = kMaxSubstituents;
        if (!h.empty()) {
            const std::string hydro = std::string(s.MultiplyingPrefixes[total >= 1 ? total : 1].view()) + "hydro-";
            if (R.BondCounts[2] != 0) {
                h += "-" + hydro;
                if (!ih.empty()) ih += "-";
            } else {
                ih.clear();
                h = hydro;
            }
        } else if (!ih.empty()) {
            ih += "-";
        }
        if (h.size() > kMaxHydroLocants || ih.size() > kMaxIndicated) {
            Fail(kErrTextTooLong);
            return false;
        }
        h += ih;
        name = h + mine.rest;
        if (parent == 0 && !h.empty()) name.insert(name.begin(), static_cast<char>(marker::kFlagRingName));
        if (theirs.ok) {
            const std::size_t second = subHouse.find(kPlaceholderEnd, subHouse.find(kPlaceholderEnd) + 1);
            subHouse.erase(0, second + 1);
        }
        return true;
    }

    bool YlEnding(std::string& name) {
        NamingState& s = St();
        if (!name.empty() && name.back() == 'e') name.pop_back();
        const int i = fused::PositionIn(R, attachment);
        if (i == 0) {
            Fail(kErrLocantTranslation);
            return false;
        }
        std::string L = fused::PairText(R.Numberings[1][i]);
        if (valence == 2 && InModel(attachment)) {
            byte& code = s.AtomDoubleBondCode[attachment];
            if (code == stereo::kDoubleBondZ || code == stereo::kDoubleBondE) {
                L = "(" + L + static_cast<char>(code == stereo::kDoubleBondZ ? marker::kPlaceholderZ : marker::kPlaceholderE) + ")";
                code = code == stereo::kDoubleBondZ ? stereo::kDoubleBondZCited : stereo::kDoubleBondECited;
            }
        }
        name += "-" + L + "-";
        RingName out;
        if (!fused::WriteName(out, name)) return false;
        AppendYlEnding(valence, out);
        if (Aborted()) return false;
        name.assign(out.view());
        return true;
    }

    // The substitute's name between the two marks of the template.
    bool Insert(std::string& name, char mark, const std::string& subName) {
        const std::size_t k = name.find(mark);
        if (k == std::string::npos) return true;
        const std::size_t next = name.find(mark, k + 1);
        // A name holding the mark once ends after the substitute's name.
        name = name.substr(0, k) + subName + (next == std::string::npos ? std::string() : name.substr(next + 1));
        if (last == 1 && parent == 0 && !YlEnding(name)) return false;
        if (last == 1 && (name.empty() || static_cast<byte>(name[0]) != marker::kFlagRingName))
            name.insert(name.begin(), static_cast<char>(marker::kFlagCompound));
        return true;
    }

    void Run() {
        // The substitute's locants into the record's numbering.
        const int n = S.AtomCount <= kMaxRingAtoms ? S.AtomCount : kMaxRingAtoms;
        for (int k = 1; k <= n; ++k) {
            const int a = S.AtomList[k];
            const int i = fused::PositionIn(R, a);
            int j = 0;
            for (int p = 1; p <= n && !j; ++p)
                if (S.Numberings[1][p].number == a) j = p;
            if (i == 0 || j == 0) {
                Fail(kErrLocantTranslation);
                return;
            }
            R.Numberings[1][i] = {static_cast<byte>(j), S.Numberings[1][j].letter};
        }
        R.UndecidedNumberingFlag = 0;
        R.AltNumberingsFlag = 0;
        const char mark = fused::SubstituteMark(S.SkeletonType);
        std::string house(R.Name1.view()), cas(R.Name2.view()), subHouse(S.Name1.view());
        if (S.SkeletonType == skeleton_type::kSmallHeteroMonocycle) {
            if (!MergeHydro(house, subHouse)) return;
            if (!cas.empty()) {
                std::string subAgain(S.Name1.view());
                if (!MergeHydro(cas, subAgain)) return;
            }
        }
        if (mark == '\0') return;
        if (!Insert(house, mark, subHouse)) return;
        if (!cas.empty() && !Insert(cas, mark, subHouse)) return;
        if (!fused::WriteName(R.Name1, house) || !fused::WriteName(R.Name2, cas)) return;
        if (!fused::WriteName(S.Name1, subHouse)) return;
        if (!R.Name2.empty() && R.Name2.view() != R.Name1.view()) St().CasNameWanted = 1;
    }
};

}  // namespace

void TransferSubstituteRingLocants(SkeletonRecord& substitute, SkeletonRecord& record, byte& bondOrder,
                                   byte& ownAtom, byte lastFlag, byte isParentNode) {
    Transfer t{substitute, record, bondOrder, ownAtom, lastFlag, isParentNode};
    t.Run();
}

}  // namespace lexorin
