// Names of ring assemblies whose members are named algorithmically: the
// assembly prefix (bi ... octi), the member stem or descriptor, the primed
// junction locants, the primed ene and yne locants of the members, lambda
// locants moved to the front, the substituent ending and the leading flags.
#include <algorithm>
#include <string>
#include <string_view>

#include "common/characters.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/common.h"
#include "lexorin/model/markers.h"
#include "lexorin/rings/assemblies/assemblies.h"
#include "lexorin/rings/assemblies/direction.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

constexpr std::size_t kMaxWorkText = 100;   // descriptor, lambda text, stems, locant texts
constexpr std::size_t kMaxBondGroup = 80;   // one member's unsaturation group
constexpr std::size_t kLambdaGroup = 5;     // 0xE0, 0x1F, the digit, '"' and the separator

std::string Primes(int count) { return std::string(count > 0 ? count : 0, '\''); }

using common::IsDigit;

void DropFinal(std::string& t, char c) {
    if (!t.empty() && t.back() == c) t.pop_back();
}

// A working text over its limit would give a cut, wrong name: error 229.
bool Fits(const std::string& t, std::size_t cap) {
    if (t.size() <= cap) return true;
    Fail(kErrTextTooLong);
    return false;
}

bool Store(PString<kMaxRingName>& out, const std::string& t) {
    if (!Fits(t, kMaxRingName)) return false;
    out.assign(t);
    return true;
}

// The text between the first two delimiters, when the second is not the
// last character of the name; empty otherwise.
bool BondGroup(std::string_view name, char delimiter, std::string& group) {
    group.clear();
    const std::size_t first = name.find(delimiter);
    if (first == std::string_view::npos) return false;
    const std::size_t second = name.find(delimiter, first + 1);
    if (second == std::string_view::npos || second + 1 == name.size()) return false;
    group = std::string(name.substr(first + 1, second - first - 1));
    if (group.size() > kMaxBondGroup) group.resize(kMaxBondGroup);
    return true;
}

// The member namer cites the ring-closing bond of a monocycle (from locant m
// to 1) as locant m; in a name that locant would stand for no bond.  It
// becomes the compound locant 1(m), cited first.
void CompoundClosingLocant(std::string& name, int m) {
    if (m < 3) return;
    for (char delimiter : {static_cast<char>(marker::kEneGroup), static_cast<char>(marker::kYneGroup)}) {
        const std::size_t first = name.find(delimiter);
        if (first == std::string::npos) continue;
        const std::size_t second = name.find(delimiter, first + 1);
        if (second == std::string::npos) continue;
        const std::string group = name.substr(first + 1, second - first - 1);
        const std::string closing = std::to_string(m);
        std::string kept;
        bool found = false;
        std::size_t start = 0;
        while (start <= group.size()) {
            std::size_t comma = group.find(',', start);
            if (comma == std::string::npos) comma = group.size();
            const std::string item = group.substr(start, comma - start);
            if (item == closing) found = true;
            else if (!item.empty()) kept += (kept.empty() ? "" : ",") + item;
            start = comma + 1;
        }
        if (!found) continue;
        std::string compound = "1";
        compound += static_cast<char>(marker::kFixedOpen3);
        compound += closing;
        compound += static_cast<char>(marker::kFixedClose3);
        if (!kept.empty()) compound += "," + kept;
        name.replace(first + 1, second - first - 1, compound);
    }
}

// Takes the lambda group whose mark is at k out of a member's name: its
// locant, the mark and its separator; a locant that follows another
// character keeps that character.
void TakeOutLambdaGroup(std::string& name, std::size_t k) {
    std::size_t start = k;
    while (start > 0 && IsDigit(name[start - 1])) --start;
    const std::size_t p = start > 0 ? start - 1 : 0;
    const std::size_t end = std::min(name.size(), k + kLambdaGroup);
    if (name[p] == ',' || IsDigit(name[p])) name.erase(p, end - p);
    else if (end >= p + 3) name.erase(p + 1, end - 2 - p);
}

}  // namespace

namespace {

// The leading number of a locant item; 0 when it has none.
int LeadingNumber(std::string_view item) {
    int v = 0;
    for (char c : item) {
        if (!IsDigit(c)) break;
        v = v * 10 + (c - '0');
        if (v > kMaxAtoms) break;
    }
    return v;
}

// Puts a locant item into a member's comma-separated group, before the
// first item with a higher number (a compound locant counts by its first).
void MergeLocantItem(std::string& group, const std::string& item) {
    if (item.empty()) return;
    if (group.empty()) {
        group = item;
        return;
    }
    const int v = LeadingNumber(item);
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= group.size(); ++i) {
        const byte ch = i < group.size() ? static_cast<byte>(group[i]) : ',';
        if (ch == marker::kFixedOpen3 || ch == '(') ++depth;
        if ((ch == marker::kFixedClose3 || ch == ')') && depth > 0) --depth;
        if (ch != ',' || depth > 0) continue;
        if (LeadingNumber(std::string_view(group).substr(start, i - start)) > v) {
            group.insert(start, item + ",");
            return;
        }
        start = i + 1;
    }
    group += "," + item;
}

}  // namespace

void AddPrimesToComponentName(RingName& name, int componentCount, byte delimiter,
                              const PString<kMaxRingName>* memberNames, const std::string* linkItems) {
    std::string out(name.view());
    out += '-';
    for (int c = 1; c <= componentCount && c <= kMaxAssemblyRings; ++c) {
        std::string group;
        const bool own = BondGroup(memberNames[c].view(), static_cast<char>(delimiter), group);
        const bool link = linkItems && !linkItems[c].empty();
        if (!own && !link) continue;
        if (own && c > 1) {
            const std::string P = Primes(c - 1);
            std::string primed;
            for (std::size_t i = 0; i < group.size(); ++i) {
                const byte ch = static_cast<byte>(group[i]);
                if ((ch == marker::kFixedOpen3 || ch == marker::kFixedClose3) && !(!primed.empty() && primed.back() == '\''))
                    primed += P;
                primed += group[i];
                if (IsDigit(group[i]) && i + 1 < group.size() && group[i + 1] == ',') primed += P;
            }
            if (!(!group.empty() && static_cast<byte>(group.back()) == marker::kFixedClose3)) primed += P;
            group = primed;
        }
        if (link) MergeLocantItem(group, linkItems[c]);
        out += group;
        if (c < componentCount) out += ',';
    }
    DropFinal(out, ',');
    if (!Fits(out, kMaxRingName)) return;
    name.assign(out);
}

namespace {

// The state that the steps of NameRingAssembly share: the assembly's
// record and members in the chosen direction, the members' names, its kind
// and bond counts, the stem and locant texts in both styles and the names.
struct AssemblyNaming {
    SkeletonRecord& r;
    AssemblyWork& w;
    byte isParentNode;
    byte& bondOrder;
    byte& ownAtom;
    int n = 0, m = 0, dir = 1, atoms = 0;
    byte type = 0;
    int x = 0, y = 0;             // double and triple bonds
    bool junctionDouble = false;  // the members are joined by a double bond
    bool whole = false, bracket = false, bracketSeen = false;
    std::string lambda{}, house{}, cas{}, houseLoc{}, casLoc{};
    std::string ch[kMaxAssemblyRings + 1] = {}, cc[kMaxAssemblyRings + 1] = {};
    PString<kMaxRingName> memberHouse[kMaxAssemblyRings + 1] = {};
    RingName houseName{}, casName{};
};

// Numbering 1 and the members' names of the chosen direction.
void TakeChosenDirection(AssemblyNaming& an) {
    NamingState& s = St();
    SkeletonRecord& r = an.r;
    const int n = an.n;
    const int m = an.m;
    const int dir = an.dir;
    const int atoms = an.atoms;
    std::string (&ch)[kMaxAssemblyRings + 1] = an.ch;
    std::string (&cc)[kMaxAssemblyRings + 1] = an.cc;
    // Numbering 1: the positions of the chosen direction.
    for (int p = 1; p <= kMaxRingAtoms; ++p) {
        r.Numberings[1][p] = s.AssemblyLocantTable[dir][p];
        if (p <= atoms) r.Numberings[1][p].letter = ' ';
    }

    // The members' names of the chosen direction.
    for (int c = 1; c <= n; ++c) {
        ch[c] = s.AssemblyMemberName1[dir][c].str();
        if (r.SkeletonType == skeleton_type::kCarboMonocycle) CompoundClosingLocant(ch[c], m);
        cc[c] = s.AssemblyMemberName2[dir][c].empty() ? ch[c] : s.AssemblyMemberName2[dir][c].str();
    }
}

// The ending of a carbocyclic stem: "yl" for two members ("ylidene" with
// its final e marked over a double junction), else other.
void AddTwoMemberEnding(std::string& house, int n, bool junctionDouble, const char* other) {
    if (n == 2) {
        house += "yl";
        if (junctionDouble) house += "idenE";
    } else {
        house += other;
    }
}

// The carbocyclic stem after the prefix.  False when a text does not fit.
bool CarbocyclicStem(AssemblyNaming& an) {
    NamingState& s = St();
    const int n = an.n;
    const int m = an.m;
    std::string (&ch)[kMaxAssemblyRings + 1] = an.ch;
    const byte type = an.type;
    const int x = an.x;
    const bool junctionDouble = an.junctionDouble;
    bool& whole = an.whole;
    bool& bracket = an.bracket;
    std::string& house = an.house;
    std::string& cas = an.cas;
    // Carbocyclic stems.
    std::string first = ch[1];
    if (!first.empty() && static_cast<byte>(first[0]) == marker::kFlagMultipleBonds) first.erase(0, 1);
    switch (type) {
    case skeleton_type::kCarboMonocycle:
        if (x / n == 3 && m == 6) {
            house += "phenyl";
            whole = true;
        } else {
            house += "cyclo";
        }
        break;
    case skeleton_type::kCarboVonBaeyerBicycle: house += "[bicyclo["; break;
    case skeleton_type::kCarboSpiro: house += "[spiro["; break;
    case skeleton_type::kCarboDispiro: house += "[dispiro["; break;
    case skeleton_type::kCarboTricycle:
        // The member name may be led by its multiple-bond flag byte.
        if (first == "adamantane" || first == "adamantan") {
            house += "adamantan";
            AddTwoMemberEnding(house, n, junctionDouble, "e");
            whole = true;
        } else {
            house += "[tricyclo[";
        }
        break;
    default: break;
    }
    std::string descriptor;
    if (type == skeleton_type::kCarboVonBaeyerBicycle || type == skeleton_type::kCarboTricycle || type == skeleton_type::kCarboSpiro || type == skeleton_type::kCarboDispiro) {
        bracket = true;
        const std::size_t open = first.find('['), close = first.find(']');
        if (open != std::string::npos && close != std::string::npos && close > open)
            descriptor = first.substr(open + 1, close - open);
        if (!Fits(descriptor, kMaxWorkText)) return false;
    }
    if (!whole) {
        house += descriptor;
        if (m <= 4) {
            house += s.AlkaneStems[m].view();
        } else {
            std::string stem(s.MultiplyingPrefixes[m <= kMaxSubstituents ? m : kMaxSubstituents].view());
            if (!stem.empty()) stem.pop_back();
            house += stem;
        }
        AddTwoMemberEnding(house, n, junctionDouble, "ane");
    }
    cas = house;
    return true;
}

// The hetero stem after the prefix, the members' lambda groups taken out
// into the lambda locants.  False when the name cannot be made.
bool HeteroStem(AssemblyNaming& an) {
    NamingState& s = St();
    const int n = an.n;
    const int dir = an.dir;
    std::string (&ch)[kMaxAssemblyRings + 1] = an.ch;
    std::string (&cc)[kMaxAssemblyRings + 1] = an.cc;
    const byte type = an.type;
    const bool junctionDouble = an.junctionDouble;
    bool& bracket = an.bracket;
    bool& bracketSeen = an.bracketSeen;
    std::string& lambda = an.lambda;
    std::string& house = an.house;
    std::string& cas = an.cas;
    // Hetero stems.
    cas = house;
    const byte lead = ch[1].empty() ? 0 : static_cast<byte>(ch[1][0]);
    if (lead == marker::kFlagRingName || lead == marker::kReplacementLead || lead == '[' || type == skeleton_type::kLargeHeteroMonocycle) {
        bracket = true;
        house += '[';
        cas += '[';
    }
    std::string savedHouse = ch[1], savedCas = cc[1];
    for (int c = 1; c <= n; ++c) {
        std::string& name = ch[c];
        for (std::size_t k = name.find(static_cast<char>(marker::kLambda)); k != std::string::npos;
             k = name.find(static_cast<char>(marker::kLambda))) {
            if (!bracketSeen && name.find('[') != std::string::npos) bracketSeen = true;
            std::size_t start = k;
            while (start > 0 && IsDigit(name[start - 1])) --start;
            std::string item = name.substr(start, k - start) + Primes(c - 1) + name.substr(k, kLambdaGroup);
            TakeOutLambdaGroup(name, k);
            // The CAS name of the member, the CAS stem of a hetero
            // monocycle, loses the same group.
            const std::size_t e = cc[c].find(static_cast<char>(marker::kLambda));
            if (e != std::string::npos) TakeOutLambdaGroup(cc[c], e);
            if (c == 1 && type != skeleton_type::kSmallHeteroMonocycle) {
                for (std::string* saved : {&savedHouse, &savedCas}) {
                    const std::size_t e = saved->find(static_cast<char>(marker::kLambda));
                    if (e != std::string::npos) saved->erase(e, 4);
                }
            }
            lambda += item;
            if (c < n && !lambda.empty() && lambda.back() == '-') lambda.back() = ',';
            if (!Fits(lambda, kMaxWorkText)) return false;
        }
    }
    if (!bracket && bracketSeen) {
        bracket = true;
        house += '[';
        cas += '[';
    }
    if (!lambda.empty()) {
        if (type != skeleton_type::kSmallHeteroMonocycle) {
            ch[1] = savedHouse;
            cc[1] = savedCas;
        }
        lambda.back() = '-';
    }
    std::string houseStem, casStem;
    if (type == skeleton_type::kSmallHeteroMonocycle) {
        int c = 1;
        for (int k = 1; k <= n; ++k)
            if (s.AssemblyComponents[dir][k] && s.AssemblyComponents[dir][k]->BondCounts[2] != 0) {
                c = k;
                break;
            }
        houseStem = ch[c];
        casStem = cc[c];
    } else {
        const std::size_t a = ch[1].find(static_cast<char>(marker::kReplacementSlot));
        const std::size_t b = a == std::string::npos ? a : ch[1].find(static_cast<char>(marker::kReplacementSlot), a + 1);
        if (b == std::string::npos) {
            // A replacement-prefix name without its slot marks: no stem.
            Fail(kErrAssemblyMixedSystems);
            return false;
        }
        houseStem = casStem = ch[1].substr(a + 1, b - a - 1);
    }
    if (!Fits(houseStem, kMaxWorkText) || !Fits(casStem, kMaxWorkText)) return false;
    house += houseStem;
    cas += casStem;
    if (n == 2) {
        for (std::string* t : {&house, &cas}) {
            DropFinal(*t, 'e');
            *t += "yl";
            if (junctionDouble) *t += "idenE";
        }
    } else if (type != skeleton_type::kSmallHeteroMonocycle) {
        house += "ane";
        cas += "ane";
    }
    return true;
}

// The junction locants, member c's with c-1 primes, after the lambda
// locants.  False when a text does not fit.
bool JunctionLocants(AssemblyNaming& an) {
    NamingState& s = St();
    SkeletonRecord& r = an.r;
    const int n = an.n;
    const int m = an.m;
    const int dir = an.dir;
    const int atoms = an.atoms;
    const byte type = an.type;
    std::string& lambda = an.lambda;
    std::string& houseLoc = an.houseLoc;
    std::string& casLoc = an.casLoc;
    // Junction locants, member c's with c-1 primes.
    auto local = [&](byte atom) {
        int p = 0;
        for (int i = 1; i <= atoms; ++i)
            if (r.Numberings[1][i].number == atom) {
                p = i;
                break;
            }
        const int before = p > 0 ? (p - 1) / m : 0;
        return std::to_string(p - m * before);
    };
    houseLoc = "[" + local(s.AssemblyNextLinkAtom[dir][1]) + "," + local(s.AssemblyPrevLinkAtom[dir][2]) + "'";
    if (n > 2) {
        houseLoc += ";";
        for (int c = 2; c <= n - 1; ++c) {
            houseLoc += local(s.AssemblyNextLinkAtom[dir][c]) + Primes(c - 1) + "," +
                        local(s.AssemblyPrevLinkAtom[dir][c + 1]) + Primes(c);
            if (c != n - 1) houseLoc += ";";
        }
    }
    casLoc = houseLoc.substr(1) + "-";
    houseLoc += "]";
    if (type == skeleton_type::kCarboMonocycle && houseLoc == "[1,1']") houseLoc.clear();
    if (houseLoc.empty()) casLoc.clear();
    if (!Fits(houseLoc, kMaxWorkText) || !Fits(casLoc, kMaxWorkText)) return false;
    houseLoc = lambda + houseLoc;
    casLoc = lambda + casLoc;
    return true;
}

// The unsaturation of the members, read from the names of the chosen
// direction.  False when the name cannot be made.
bool MemberUnsaturation(AssemblyNaming& an) {
    NamingState& s = St();
    const int n = an.n;
    std::string (&ch)[kMaxAssemblyRings + 1] = an.ch;
    PString<kMaxRingName> (&memberHouse)[kMaxAssemblyRings + 1] = an.memberHouse;
    const byte type = an.type;
    const int y = an.y;
    bool& whole = an.whole;
    bool& bracket = an.bracket;
    std::string& house = an.house;
    std::string& cas = an.cas;
    const byte isParentNode = an.isParentNode;
    // Unsaturation of the members, read from the names of the chosen
    // direction.
    for (int c = 1; c <= n; ++c)
        if (!Store(memberHouse[c], ch[c])) return false;
    // A double bond between member c and c+1 of three or more members is an
    // ene of member c: the compound locant of its two link atoms, 1(1').
    std::string links[kMaxAssemblyRings + 1] = {};
    int linkCount = 0;
    for (int c = 1; c < n && c < kMaxAssemblyRings; ++c) {
        if (!CitedLinkDouble(an.w, an.dir, c)) continue;
        links[c] = std::to_string(MemberLocant(an.w, an.dir, s.AssemblyNextLinkAtom[an.dir][c])) + Primes(c - 1) +
                   static_cast<char>(marker::kFixedOpen3) +
                   std::to_string(MemberLocant(an.w, an.dir, s.AssemblyPrevLinkAtom[an.dir][c + 1])) + Primes(c) +
                   static_cast<char>(marker::kFixedClose3);
        ++linkCount;
    }
    if (linkCount > 0 && type == skeleton_type::kSmallHeteroMonocycle && an.x == 0) {
        // Without ring double bonds the stem is the members' name as the
        // namer gave it.  The unsaturated name ("pyran"), which the hydro
        // prefixes saturate, leaves the bonds between the members to its
        // hydro prefixes and indicated hydrogen, as with ring double bonds.
        // A saturated name of its own ("piperidine", "[1,4]dioxane") has no
        // place for them.
        const SkeletonRecord* first = s.AssemblyComponents[an.dir][1];
        if (!first || first->AltNumberingsFlag == 0) {
            Fail(kErrAssemblyLinkDoubleBond);
            return false;
        }
    }
    const int x = an.x + linkCount;
    for (std::string* t : {&house, &cas}) {
        if (type == skeleton_type::kSmallHeteroMonocycle || (whole && linkCount == 0)) {
            if (type == skeleton_type::kSmallHeteroMonocycle && bracket) *t += "]";
            continue;
        }
        if (x > 0) {
            if (x == 1) {
                DropFinal(*t, 'E');
                DropFinal(*t, 'e');
            }
            if (bracket) *t += "]";
            RingName work;
            if (!Store(work, *t)) return false;
            AddPrimesToComponentName(work, n, marker::kEneGroup, memberHouse, links);
            if (Aborted()) return false;
            *t = work.str();
            *t += x == 1 ? "-ene" : "-" + std::string(s.MultiplyingPrefixes[x <= kMaxSubstituents ? x : 1].view()) + "ene";
        }
        if (y > 0) {
            if (x == 0) {
                if (y == 1) {
                    DropFinal(*t, 'E');
                    DropFinal(*t, 'e');
                }
                if (bracket) *t += "]";
            } else if (y == 1 && !t->empty()) {
                t->pop_back();
            }
            RingName work;
            if (!Store(work, *t)) return false;
            AddPrimesToComponentName(work, n, marker::kYneGroup, memberHouse);
            if (Aborted()) return false;
            *t = work.str();
            *t += y == 1 ? "-yne" : "-" + std::string(s.MultiplyingPrefixes[y <= kMaxSubstituents ? y : 1].view()) + "yne";
        }
        if (x == 0 && y == 0 && bracket) *t += "]";
        if (isParentNode == 0) DropFinal(*t, 'e');
    }
    return true;
}

// The names with their locants in front, the substituent ending, the
// leading flags and a cationic centre's ending.  False when the name cannot
// be made.
bool FinishAssemblyNames(AssemblyNaming& an) {
    NamingState& s = St();
    AssemblyWork& w = an.w;
    const byte type = an.type;
    std::string& house = an.house;
    std::string& cas = an.cas;
    std::string& houseLoc = an.houseLoc;
    std::string& casLoc = an.casLoc;
    RingName& houseName = an.houseName;
    RingName& casName = an.casName;
    const byte isParentNode = an.isParentNode;
    byte& bondOrder = an.bondOrder;
    byte& ownAtom = an.ownAtom;
    // Lower-case 'E', locants in front.
    for (std::string* t : {&house, &cas})
        for (char& c : *t)
            if (c == 'E') c = 'e';
    house = houseLoc + house;
    cas = casLoc + cas;
    if (!Store(houseName, house) || !Store(casName, cas)) return false;

    // The substituent ending.
    // An ylidene descriptor counts as cited once both names carry it.
    if (isParentNode == 0) {
        const bool inModel = ownAtom >= 1 && ownAtom <= kMaxAtoms;
        const byte before = inModel ? s.AtomDoubleBondCode[ownAtom] : 0;
        AppendLocantYl(houseName, bondOrder, ownAtom);
        if (Aborted()) return false;
        const byte cited = inModel ? s.AtomDoubleBondCode[ownAtom] : 0;
        if (inModel) s.AtomDoubleBondCode[ownAtom] = before;
        AppendLocantYl(casName, bondOrder, ownAtom);
        if (Aborted()) return false;
        if (inModel) s.AtomDoubleBondCode[ownAtom] = cited;
    }

    // Leading flags.
    for (RingName* t : {&houseName, &casName}) {
        std::string led(1, static_cast<char>(marker::kFlagCompound));
        if (type == skeleton_type::kHeteroVonBaeyerBicycle || type == skeleton_type::kHeteroTricycle || type == skeleton_type::kHeteroSpiro || type == skeleton_type::kHeteroDispiro || type == skeleton_type::kLargeHeteroMonocycle)
            led.insert(led.begin(), static_cast<char>(marker::kFlagRingName));
        led += t->view();
        if (!Store(*t, led)) return false;
    }

    // A cationic centre in the assembly.
    if (s.CationCentre != 0 && w.atoms.has(s.CationCentre)) {
        AppendCationEnding(w.atoms, houseName);
        AppendCationEnding(w.atoms, casName);
        if (Aborted()) return false;
    }
    return true;
}

}  // namespace

void NameRingAssembly(SkeletonRecord& r, byte& isParentNode, byte& bondOrder, byte& ownAtom, byte& parentAtom,
                      GroupRecord* const* parentGroups) {
    NamingState& s = St();
    // The numbering direction of the assembly.
    AssemblyWork w;
    if (!StartAssemblyNaming(w, r, isParentNode, ownAtom, parentAtom, parentGroups)) return;
    AssemblyNaming an{r, w, isParentNode, bondOrder, ownAtom};
    an.n = w.n;
    an.m = w.m;
    an.dir = w.direction;
    an.atoms = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
    TakeChosenDirection(an);
    const int n = an.n, dir = an.dir;
    const byte type = an.type = r.SkeletonType;
    const bool hetero = type == skeleton_type::kHeteroVonBaeyerBicycle || type == skeleton_type::kHeteroTricycle || type == skeleton_type::kHeteroSpiro || type == skeleton_type::kHeteroDispiro || type == skeleton_type::kSmallHeteroMonocycle || type == skeleton_type::kLargeHeteroMonocycle;
    an.x = r.BondCounts[2];
    an.y = r.BondCounts[3];
    an.junctionDouble =
        BondValue(s.AssemblyNextLinkAtom[dir][1], s.AssemblyPrevLinkAtom[dir][2]) == Cell(BondCell::kDouble);
    an.house = std::string(s.AssemblyPrefixes[n].view());  // the prefix
    if (!(hetero ? HeteroStem(an) : CarbocyclicStem(an))) return;
    if (!JunctionLocants(an) || !MemberUnsaturation(an) || !FinishAssemblyNames(an)) return;
    RingName& houseName = an.houseName;
    RingName& casName = an.casName;
    PString<kMaxRingName> (&memberHouse)[kMaxAssemblyRings + 1] = an.memberHouse;
    r.Name1 = houseName;
    r.Name2 = casName;
    if (!(houseName == casName)) s.CasNameWanted = 1;

    // The chosen row becomes row 1; the members keep the names of that
    // direction.
    for (int c = 1; c <= kMaxAssemblyRings; ++c) s.AssemblyComponents[1][c] = s.AssemblyComponents[dir][c];
    for (int c = 1; c <= n; ++c)
        if (s.AssemblyComponents[1][c]) s.AssemblyComponents[1][c]->Name1 = memberHouse[c];
}

}  // namespace lexorin
