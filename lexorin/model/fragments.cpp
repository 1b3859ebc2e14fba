// Name-fragment endings of ring names: free-valence endings, substituent
// names from ring stems, ene/yne parts and replacement prefixes.
#include "lexorin/model/fragments.h"

#include <string>

#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/state.h"

namespace lexorin {

namespace {

// Appends and raises the name-length error when the text does not fit.
template <std::size_t N>
bool Put(PString<N>& s, std::string_view t) {
    if (s.append(t)) return true;
    Fail(kErrTextTooLong);
    return false;
}

std::string Decimal(int v) { return std::to_string(v); }

}  // namespace

void AppendYlEnding(int valence, RingName& name) {
    switch (valence) {
    case 1: Put(name, "yl"); break;
    case 2: Put(name, "ylidene"); break;
    case 3: Put(name, "ylidyne"); break;
    default: break;
    }
}

void AppendLocantYl(RingName& stem, int valence, int atom) {
    NamingState& s = St();
    LocantText loc;
    itoch(atom, kRingLocant, s.SkeletonList, loc);
    if (s.AbortFlag) return;
    RingName out = stem;
    if (!out.empty() && out[out.size()] == 'e') out.resize(out.size() - 1);
    if (!out.empty() && out[out.size()] == 'E') out[out.size()] = 'e';
    if (valence == 2 && atom >= 1 && atom <= kMaxAtoms) {
        byte& code = s.AtomDoubleBondCode[atom];
        if (stereo::IsDoubleBondDescriptor(code)) {
            LocantText z;
            z.push_back('(');
            z.append(loc);
            z.push_back(code == stereo::kDoubleBondZ ? marker::kPlaceholderZ : marker::kPlaceholderE);
            z.push_back(')');
            loc = z;
            // the descriptor is cited now
            code = code == stereo::kDoubleBondZ ? stereo::kDoubleBondZCited : stereo::kDoubleBondECited;
        }
    }
    if (!Put(out, "-") || !Put(out, loc.view()) || !Put(out, "-")) return;
    AppendYlEnding(valence, out);
    if (!s.AbortFlag) stem = out;
}

void AppendEneYne(const byte counts[4], RingName& name, const PString<kMaxRingAtoms>& bonds, std::string_view mark,
                  int order) {
    if (order != 2 && order != 3) return;
    const NamingState& s = St();
    const int n = counts[order];
    const char open = order == 2 ? '%' : '!';
    RingName out = name;
    if (n == 1 && !out.empty()) out.resize(out.size() - 1);
    std::string t = "-";
    t += open;
    for (std::size_t i = 1; i <= bonds.size(); ++i)
        if (bonds[i] == order) {
            t += Decimal(static_cast<int>(i));
            t += mark;
            t += ',';
        }
    t.back() = open;  // the final ',' closes the locant group
    t += '-';
    if (n > 1 && n <= kMaxSubstituents) t += s.MultiplyingPrefixes[n].view();
    t += order == 2 ? "ene" : "yne";
    if (Put(out, t)) name = out;
}

void BuildReplacementPrefixes(SkeletonRecord& record, const PString<kMaxRingAtoms>& atoms, int flag) {
    const NamingState& s = St();
    std::string w = "#";
    auto locant = [&](std::size_t i) {
        byte a = atoms[i];
        w += Decimal(static_cast<int>(i));
        w += s.PrimeMark.view();
        if (a >= 1 && a <= kMaxAtoms && s.AtomValence[a] >= charge::kFirstExplicitValence) {  // lambda superscript
            w += static_cast<char>(marker::kLambda);
            w += static_cast<char>(marker::kSuperCodeOpen);
            w += Decimal(s.AtomValence[a]);
            w += static_cast<char>(marker::kSuperCodeClose);
        }
        w += ',';
    };
    auto element = [&](std::size_t i) -> int {
        byte a = atoms[i];
        return (a >= 1 && a <= kMaxAtoms) ? s.AtomElement[a] : 0;
    };
    for (int e = 1; e <= 19; ++e) {
        const int el = s.HeteroOrder[e];
        if (el == 0) continue;
        int c = 0;
        for (std::size_t i = 1; i <= atoms.size(); ++i)
            if (element(i) == el && atoms[i] != s.CationCentre) {
                locant(i);
                ++c;
            }
        if (c > 0) {
            w.back() = '-';
            if (c > 1 && c <= kMaxSubstituents) w += s.MultiplyingPrefixes[c].view();
            w += s.ReplacementPrefixes[e].view();
            w += '-';
        }
        bool cation = false;
        for (std::size_t i = 1; i <= atoms.size(); ++i)
            if (element(i) == el && s.CationCentre != 0 && atoms[i] == s.CationCentre) {
                locant(i);
                cation = true;
            }
        if (cation) {
            w.back() = '-';
            std::string_view p = s.ReplacementPrefixes[e].view();
            w += p.substr(0, p.empty() ? 0 : p.size() - 1);
            w += "onia-";
        }
    }
    if (w.size() > kMaxReplacementText) {
        Fail(kErrTextTooLong);
        return;
    }
    RingName name;
    name.push_back(flag == 0 ? marker::kFlagRingName : '&');
    if (!Put(name, w) || !Put(name, record.Name1.view())) return;
    record.Name1 = name;
}

}  // namespace lexorin
