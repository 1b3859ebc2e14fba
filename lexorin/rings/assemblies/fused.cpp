// Names of ring assemblies whose members are dictionary ring systems
// ([2,2']binaphthalenyl, [2,2']biquinolinyl): the name that member 1 got from
// the dictionary namer with the assembly prefix, "yl" and "idene", the
// junction locants and the primed lambda locants of every member.
//
// CAS style: the CAS name carries the same lambda text as the house name, and
// the lambda group of member 1 leaves it as it leaves the house name.
#include <string>

#include "lexorin/model/errors.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/common.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/rings/assemblies/assemblies.h"
#include "lexorin/rings/assemblies/direction.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

constexpr std::size_t kMaxWorkText = 100;
constexpr std::size_t kLambdaTail = 4;   // 0x1F, the digit, '"' and the separator

bool IsLocantChar(char c) {
    const byte b = static_cast<byte>(c);
    return (c >= '0' && c <= '9') || (b >= marker::kNoLetter && b <= marker::kPrimeMark);
}

bool IsLambdaMark(char c) {
    const byte b = static_cast<byte>(c);
    return b == marker::kLambda || b == marker::kAzoxyNNO;
}

std::size_t FindLambda(const std::string& t) {
    for (std::size_t i = 0; i < t.size(); ++i)
        if (IsLambdaMark(t[i])) return i;
    return std::string::npos;
}

bool Fits(const std::string& t, std::size_t cap) {
    if (t.size() <= cap) return true;
    Fail(kErrTextTooLong);
    return false;
}

// Removes the first assembly lambda group (0xE2 and the three bytes after
// it) from a name; its locant stays.
bool RemoveAssemblyLambda(std::string& name) {
    const std::size_t k = name.find(static_cast<char>(marker::kAzoxyNNO));
    if (k == std::string::npos) return false;
    name.erase(k, 4);
    return true;
}

// The lambda locants of every member, member c's with c-1 primes; the groups
// leave the member names.  assemblyLambda := a 0xE2 group left the names.
bool CollectLambdaLocants(int n, std::string* memberNames, std::string& house, std::string& cas,
                          std::string& lambda, bool& assemblyLambda) {
    for (int c = 1; c <= n; ++c) {
        std::string& name = memberNames[c];
        for (std::size_t k = FindLambda(name); k != std::string::npos; k = FindLambda(name)) {
            std::size_t start = k;
            while (start > 0 && IsLocantChar(name[start - 1])) --start;
            std::string item = name.substr(start, k - start) + std::string(c - 1, '\'');
            item += static_cast<char>(marker::kLambda);
            item += name.substr(k + 1, kLambdaTail);
            const std::size_t p = start > 0 ? start - 1 : 0;
            if (name[p] == ',' || (name[p] >= '0' && name[p] <= '9')) name.erase(p, k + 5 - p);
            else name.erase(p + 1, k + 3 - p);
            if (c == 1) {
                const bool a = RemoveAssemblyLambda(house);
                const bool b = RemoveAssemblyLambda(cas);
                if (a || b) assemblyLambda = true;
            }
            lambda += item;
            if (c < n && !lambda.empty() && lambda.back() == '-') lambda.back() = ',';
            if (!Fits(lambda, kMaxWorkText)) return false;
        }
    }
    return true;
}

void AppendAssemblyYl(std::string& name, bool junctionDouble) {
    const bool bracket = !name.empty() && name.back() == ']';
    if (bracket) name.pop_back();
    if (!name.empty() && name.back() == 'e') name.pop_back();
    name += "yl";
    if (junctionDouble) name += "idene";
    if (bracket) name += ']';
}

void AddAssemblyPrefix(int n, std::string& name) {
    const NamingState& s = St();
    const bool enclose = name.find('[') != std::string::npos ||
                         name.find(static_cast<char>(marker::kBeta)) != std::string::npos ||
                         (!name.empty() && name[0] >= '0' && name[0] <= '9') || name.rfind("di", 0) == 0;
    const std::string prefix(s.AssemblyPrefixes[n].view());
    name = enclose ? prefix + "[" + name + "]" : prefix + name;
}

}  // namespace

void NameFusedRingAssembly(SkeletonRecord& r, byte& isParentNode, byte& bondOrder, byte& ownAtom, byte& parentAtom,
                           GroupRecord* const* parentGroups) {
    NamingState& s = St();
    AssemblyWork w;
    if (!StartAssemblyNaming(w, r, isParentNode, ownAtom, parentAtom, parentGroups)) return;
    const int n = w.n;
    const int dir = w.direction;
    TakeAssemblyDirection(r, dir);

    std::string members[kMaxAssemblyRings + 1];
    for (int c = 1; c <= n; ++c) members[c] = s.AssemblyMemberName1[dir][c].str();
    std::string house = members[1];
    std::string cas = s.AssemblyMemberName2[dir][1].str();

    std::string lambda;
    bool assemblyLambda = false;
    if (!CollectLambdaLocants(n, members, house, cas, lambda, assemblyLambda)) return;
    if (!lambda.empty()) {
        if (!assemblyLambda) {
            house = members[1];
            if (!cas.empty()) cas = members[1];
        }
        lambda.back() = '-';
    }
    const bool junctionDouble =
        BondValue(s.AssemblyNextLinkAtom[dir][1], s.AssemblyPrevLinkAtom[dir][2]) == Cell(BondCell::kDouble);
    if (n == 2) {
        AppendAssemblyYl(house, junctionDouble);
        if (!cas.empty()) AppendAssemblyYl(cas, junctionDouble);
    }
    AddAssemblyPrefix(n, house);
    if (!cas.empty()) AddAssemblyPrefix(n, cas);

    // Junction locants, each with the primes of its member.
    auto locant = [&](byte atom) {
        LocantText t;
        itoch(atom, kRingLocant, s.SkeletonList, t);
        return t.str();
    };
    std::string junction = "[" + locant(s.AssemblyNextLinkAtom[dir][1]) + "," + locant(s.AssemblyPrevLinkAtom[dir][2]);
    if (n > 2) {
        junction += ";";
        for (int c = 2; c <= n - 1; ++c) {
            junction += locant(s.AssemblyNextLinkAtom[dir][c]) + "," + locant(s.AssemblyPrevLinkAtom[dir][c + 1]);
            if (c != n - 1) junction += ";";
        }
    }
    if (Aborted()) return;
    if (!Fits(junction, kMaxWorkText)) return;
    house = lambda + junction + "]" + house;
    if (!cas.empty()) cas = lambda + junction + "]" + cas;
    RingName houseName, casName;
    if (!Fits(house, kMaxRingName) || !Fits(cas, kMaxRingName)) return;
    houseName.assign(house);
    casName.assign(cas);

    if (isParentNode == 0) {
        // An ylidene descriptor counts as cited once both names carry it.
        const bool inModel = ownAtom >= 1 && ownAtom <= kMaxAtoms;
        const byte before = inModel ? s.AtomDoubleBondCode[ownAtom] : 0;
        byte cited = before;
        for (RingName* t : {&houseName, &casName}) {
            if (t->empty()) continue;
            if (inModel) s.AtomDoubleBondCode[ownAtom] = before;
            AppendLocantYl(*t, bondOrder, ownAtom);
            if (Aborted()) return;
            if (inModel) cited = s.AtomDoubleBondCode[ownAtom];
            std::string led(1, static_cast<char>(marker::kFlagCompound));
            led += t->view();
            if (!Fits(led, kMaxRingName)) return;
            t->assign(led);
        }
        if (inModel) s.AtomDoubleBondCode[ownAtom] = cited;
        if ((r.SkeletonType == skeleton_type::kHeteroOrthoFused || s.NonAlgoResultCode != kDictionaryNameStands || s.StageFlags[kStageVonBaeyerSuggested] != 0) &&
            s.AssemblyHydroAtoms.empty()) {
            for (RingName* t : {&houseName, &casName}) {
                if (t->empty()) continue;
                std::string led(1, static_cast<char>(marker::kFlagRingName));
                led += t->view();
                if (!Fits(led, kMaxRingName)) return;
                t->assign(led);
            }
        }
    }
    if (s.CationCentre != 0 && w.atoms.has(s.CationCentre)) {
        AppendCationEnding(w.atoms, houseName);
        if (!casName.empty()) AppendCationEnding(w.atoms, casName);
        if (Aborted()) return;
    }
    r.Name1 = houseName;
    r.Name2 = casName;
    if (!casName.empty() && !(casName == houseName)) s.CasNameWanted = 1;
    for (int c = 1; c <= kMaxAssemblyRings; ++c) s.AssemblyComponents[1][c] = s.AssemblyComponents[dir][c];
    for (int c = 1; c <= n; ++c)
        if (s.AssemblyComponents[1][c]) s.AssemblyComponents[1][c]->Name1.assign(members[c]);
}

}  // namespace lexorin
