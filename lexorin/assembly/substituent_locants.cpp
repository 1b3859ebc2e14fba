// Substituent locants: the choice among the numberings a parent still allows
// by the alphabetical order of its substituents, the locant texts of ring,
// chain and characteristic-group parents, the locant list of a sibling list
// and the N-locant form of a substituent that sits on a nitrogen of a
// characteristic group.
#include <algorithm>
#include <string>

#include "common/thread_kept.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/skeleton_types.h"
#include "lexorin/model/tie_record.h"

namespace lexorin {

namespace {

using marker::kUnbondedEntry;  // leads an entry left out of the first selection pass
constexpr int kMaxCoded = kMaxCitedCodedNumberings;

using group::kLocantsFirstAtomOrTwo;
using group::kLocantsMarkAtoms;
using group::kLocantsOneThree;

using CodedNumbering = LocantPair[kMaxRingAtoms + 1];

void Decimal(int value, LocantText& text) {
    text.clear();
    Services().Locant(value, 2, St().SkeletonList, text);
}

// Position (1-based) of atom in the candidate; 0 when it does not hold it.
int PositionOf(const PositionList& c, byte atom) {
    if (atom == 0) return 0;
    for (std::size_t i = 1; i <= c.size(); ++i)
        if (c[i] == atom) return static_cast<int>(i);
    return 0;
}

int IndexInAtomList(const SkeletonRecord& r, byte atom) {
    if (atom == 0) return 0;
    for (int j = 1; j <= r.AtomCount && j <= kMaxRingAtoms; ++j)
        if (r.AtomList[j] == atom) return j;
    return 0;
}

void ClearNumbering(SkeletonRecord& record, int numbering) {
    for (auto& p : record.Numberings[numbering]) p = LocantPair{};
}

// The selection state shared by the two kinds of candidates.
// The room of a selection's copy of the work list, kept by the thread from
// call to call: Fill writes every entry before one is read.
struct SelectionCopy {
    PartText Items[kMaxParts + 1];
};

struct Selection {
    PartText* entries;
    int count;
    const byte* atoms;
    common::ThreadKept<SelectionCopy> room;
    PartText* x;  // the copy X of the work list
    bool hadUnbonded = false;
    // The entries bonded to the parent place alike in every candidate (a
    // methanediamine's carbon, split in two, holds them on both halves):
    // only the entries on its nitrogens choose.
    bool bondedAlike = false;

    Selection(PartText* workList, int entryCount, const byte* entryAtoms)
        : entries(workList), count(entryCount), atoms(entryAtoms), x(room.get().Items) {}

    // X := the entries with (unbonded) or without their unbonded-entry mark.
    void Fill(bool unbonded) {
        for (int k = 1; k <= kMaxParts; ++k) x[k].clear();
        for (int k = 1; k <= count; ++k) {
            bool mark = entries[k][1] == kUnbondedEntry;
            if (mark) hadUnbonded = true;
            if (mark == unbonded) x[k] = entries[k];
        }
    }
    void DropMarks() {
        for (int k = 1; k <= count; ++k)
            if (entries[k][1] == kUnbondedEntry) entries[k].erase(1, 1);
    }
    // The attachment atoms of entry k of X and of every later entry of X with
    // the same text; those entries of X are emptied.
    int TakeGroup(int k, byte* group) {
        int n = 0;
        PartText text = x[k];
        for (int f = k; f <= count; ++f) {
            if (f != k && !(x[f] == text)) continue;
            if (n < kMaxParts) group[++n] = atoms[f];
            x[f].clear();
        }
        return n;
    }
};

// The prefix cited first, then the next: for each entry of X in its order,
// with every later entry of the same text, the candidates that give their
// atoms the lowest locants stay, until one is left.
template <class Candidates>
void SelectByEntries(Selection& sel, Candidates& cands) {
    for (int k = 1; k <= sel.count && cands.Live() > 1; ++k) {
        if (sel.x[k].empty()) continue;
        byte group[kMaxParts + 1];
        const int n = sel.TakeGroup(k, group);
        cands.KeepLowest(group, n);
        if (Aborted()) return;
    }
}

int LiveCount(const PositionLists& c) {
    int n = 0;
    while (n < kMaxRingAtoms && !c[n + 1].empty()) ++n;
    return n;
}

// The positions that candidate numbering c gives the n atoms of a group,
// in ascending order.
void GroupPositions(const PositionList& c, const byte* group, int n, PositionList& out) {
    out.clear();
    for (int i = 1; i <= n; ++i) {
        const byte p = static_cast<byte>(PositionOf(c, group[i]));
        if (!p) continue;
        std::size_t at = out.size() + 1;  // 1-based place that keeps the list in order
        while (at > 1 && out[at - 1] > p) --at;
        out.insert(at, std::string_view(reinterpret_cast<const char*>(&p), 1));
    }
}

// The numberings a ring or chain parent still allows, as atom sequences.
struct PathCandidates {
    PositionLists& c;

    int Live() const { return LiveCount(c); }
    // Keeps the candidates that give the n atoms of group the lowest
    // positions as one set.
    void KeepLowest(const byte* group, int n) {
        const int live = Live();
        // A group that every candidate places alike decides nothing: the
        // lowest-locant choice would keep every candidate as it stands.
        PositionList first, other;
        GroupPositions(c[1], group, n, first);
        bool alike = !first.empty();
        for (int k = 2; k <= live && alike; ++k) {
            GroupPositions(c[k], group, n, other);
            alike = other == first;
        }
        if (alike) return;
        PositionLists lists;
        for (int k = 1; k <= live; ++k) GroupPositions(c[k], group, n, lists[k]);
        Services().KeepLowestCandidates(lists, 1, c);
    }
    // Whether the prefixes bonded to the parent, in their order, would leave
    // more than one candidate (tried on a copy).
    bool LeftOpenByBonded(Selection& sel) const {
        PositionLists copy;
        std::copy(std::begin(c), std::end(c), std::begin(copy));
        PathCandidates trial{copy};
        sel.Fill(false);
        SelectByEntries(sel, trial);
        return trial.Live() > 1;
    }
};

// Drops, position by position, the candidates whose code is above the lowest.
int KeepLowestCodedNumberings(CodedNumbering* cands, LocantPair (*codes)[kMaxParts + 1], int live, int m) {
    bool alive[kMaxCoded + 1] = {};
    for (int c = 1; c <= live; ++c) alive[c] = true;
    int left = live;
    for (int p = 1; p <= m && left > 1; ++p) {
        int best = -1;
        for (int c = 1; c <= live; ++c) {
            if (!alive[c]) continue;
            int v = LocantPairCode(codes[c][p]);
            if (best < 0 || v < best) best = v;
        }
        for (int c = 1; c <= live; ++c) {
            if (alive[c] && LocantPairCode(codes[c][p]) > best) {
                alive[c] = false;
                --left;
            }
        }
    }
    int kept = 0;
    for (int c = 1; c <= live; ++c) {
        if (!alive[c]) continue;
        ++kept;
        if (kept != c) std::copy(std::begin(cands[c]), std::end(cands[c]), std::begin(cands[kept]));
    }
    for (int c = kept + 1; c <= live; ++c) cands[c][1] = LocantPair{};
    return kept;
}

// Keeps the numberings that give the n atoms of group the lowest codes as
// one set; the number kept.
int KeepLowestCodedForGroup(const SkeletonRecord& r, CodedNumbering* cands, int live, const byte* group, int n) {
    LocantPair codes[kMaxCoded + 1][kMaxParts + 1] = {};
    int m = 0;
    for (int c = 1; c <= live; ++c) {
        int got = 0;
        for (int i = 1; i <= n; ++i) {
            int j = IndexInAtomList(r, group[i]);
            if (j) codes[c][++got] = cands[c][j];
        }
        Services().SortWordCodes(codes[c], got);
        if (got > m) m = got;
    }
    return KeepLowestCodedNumberings(cands, codes, live, m);
}

// The numberings of a dictionary-named ring, each atom's coded locant.
struct CodedCandidates {
    const SkeletonRecord& r;
    CodedNumbering* c;
    int live;

    int Live() const { return live; }
    void KeepLowest(const byte* group, int n) { live = KeepLowestCodedForGroup(r, c, live, group, n); }
    bool LeftOpenByBonded(Selection& sel) const {
        CodedNumbering copy[kMaxCoded + 1] = {};
        for (int k = 1; k <= live; ++k) std::copy(std::begin(c[k]), std::end(c[k]), std::begin(copy[k]));
        CodedCandidates trial{r, copy, live};
        sel.Fill(false);
        SelectByEntries(sel, trial);
        return trial.Live() > 1;
    }
};

NameTreeNode* StackNode(byte position) {
    const PointerStack& st = St().NameTreeStack;
    if (position < 1 || position > kStackCapacity) return nullptr;
    return st.Items[position];
}

// The locant text of position p: its number, or in a ring assembly of
// `perMember` atoms per member the position within its member with one
// prime per member before it.
void PositionLocant(int p, int perMember, LocantText& text) {
    int primes = 0;
    if (perMember > 0 && p > perMember) {
        primes = (p - 1) / perMember;
        p -= primes * perMember;
    }
    Decimal(p, text);
    for (int k = 0; k < primes; ++k) text.push_back('\'');
}

// The lowest locants of every prefix together come before those of the
// prefix cited first.  The prefixes on the parent's amino or amido
// nitrogens count by the positions of the atoms their groups sit on; one
// such prefix (N-methyl on one of two amino groups) or a set of them
// (N,N-diethyl with N'-(2-aminoethyl) and the reverse: N,N,N' is the lower)
// chooses so, whatever the alphabetical order of the prefixes says.  The
// prefixes bonded to the parent itself join the set: where the chain's
// orientation or the ring's numbering counted them they place alike in
// every candidate left.  On a methanediamine's split carbon they sit on
// both halves and stay out.  True when the set chose among the candidates.
template <class Candidates>
bool KeepLowestSetOfAll(Selection& sel, Candidates& cands) {
    const int live = cands.Live();
    if (live < 2) return false;
    byte group[kMaxParts + 1];
    int n = 0, onNitrogens = 0;
    for (int k = 1; k <= sel.count && n < kMaxParts; ++k) {
        const bool unbonded = sel.entries[k][1] == kUnbondedEntry;
        if (unbonded) ++onNitrogens;
        if (unbonded || !sel.bondedAlike) group[++n] = sel.atoms[k];
    }
    if (onNitrogens == 0) return false;
    cands.KeepLowest(group, n);
    return cands.Live() < live;
}

// The order in which the entries choose among the candidates, for chains,
// algorithmic rings and dictionary rings alike: every prefix together with
// the N locants of those on the parent's nitrogens (where
// nitrogenSetFirst), then the entries
// bonded to the parent in their cited order, then those on the nitrogens
// in theirs.  True when the nitrogens' prefixes chose among numberings that
// the bonded prefixes leave open: their N locants then keep the form of an
// open numbering (N, N'); where the bonded prefixes alone number the parent
// they take its locants (N1, N4).
template <class Candidates>
bool ChooseByEntries(Selection& sel, Candidates& cands, bool nitrogenSetFirst) {
    bool nitrogensChose = false;
    bool onNitrogens = false;
    for (int k = 1; k <= sel.count && !onNitrogens; ++k) onNitrogens = sel.entries[k][1] == kUnbondedEntry;
    // The bonded prefixes are tried on a copy only where prefixes on the
    // nitrogens can choose at all.
    if (nitrogenSetFirst && onNitrogens && cands.Live() > 1) {
        const bool leftOpen = sel.bondedAlike || cands.LeftOpenByBonded(sel);
        if (Aborted()) return false;
        nitrogensChose = KeepLowestSetOfAll(sel, cands) && leftOpen;
        if (Aborted()) return false;
    }
    sel.Fill(false);
    if (!sel.bondedAlike) SelectByEntries(sel, cands);
    if (Aborted()) return false;
    if (cands.Live() > 1 && sel.hadUnbonded) {
        sel.Fill(true);
        nitrogensChose = true;
        SelectByEntries(sel, cands);
    }
    return nitrogensChose;
}

// The chosen numbering of a chain or an algorithmic ring, written back to
// the record at nodePosition, and the entries' locants.
// Where left is given, it receives the places among the candidates passed in
// of those the entries left, in their order (the first is the one chosen).
void ChoosePathCandidate(NameTreeNode* parent, Selection& sel, PositionLists& cands, byte& undecided,
                         byte nodePosition, LocantText* partLocants, int perMember, bool nitrogenSetFirst,
                         PartsNumbering* left = nullptr) {
    NamingState& s = St();
    PathCandidates chosen{cands};
    // The candidates as they came, to tell which ones are left.
    PooledArray<PositionList, kMaxRingAtoms + 1> entered;
    if (left) {
        entered = PooledArray<PositionList, kMaxRingAtoms + 1>::Make();
        for (int c = 1; c <= kMaxRingAtoms && !cands[c].empty(); ++c) entered[c] = cands[c];
    }
    const bool secondPass = ChooseByEntries(sel, chosen, nitrogenSetFirst);
    if (Aborted()) return;
    if (left) {
        // The candidates keep their order as they are dropped.
        left->Count = 0;
        for (int c = 1, e = 1; c <= kMaxRingAtoms && !cands[c].empty() && left->Count < kNumberings; ++c) {
            while (e <= kMaxRingAtoms && !entered[e].empty() && !(entered[e] == cands[c])) ++e;
            if (e > kMaxRingAtoms || entered[e].empty()) break;
            left->Numbering[++left->Count] = static_cast<byte>(e++);
        }
    }
    bool unbonded[kMaxParts + 1] = {};
    for (int k = 1; k <= sel.count; ++k) unbonded[k] = sel.entries[k][1] == kUnbondedEntry;
    sel.DropMarks();
    bool one = cands[2].empty();
    if (nodePosition > 0) {
        NameTreeNode* n = StackNode(nodePosition);
        if (SkeletonRecord* r = n ? n->skeleton() : nullptr) {
            for (int i = 1; i <= kMaxRingAtoms; ++i) r->Numberings[1][i].number = cands[1][i];
            if (one) {
                if (!secondPass) undecided = 0;
                ClearNumbering(*r, 2);
                r->UndecidedNumberingFlag = 0;
            } else {
                for (int k = 2; k <= kNumberings; ++k) ClearNumbering(*r, k);
                for (int c = 2, k = 2; c <= kMaxRingAtoms && k <= kNumberings && !cands[c].empty(); ++c, ++k)
                    for (int i = 1; i <= kMaxRingAtoms; ++i) r->Numberings[k][i].number = cands[c][i];
            }
        } else if (PathRecord* p = n ? n->chain() : nullptr) {
            if (one) {
                if (!secondPass && !s.PrincipalFlagA) undecided = 0;
                p->Score = 0;
                p->Settle = 0;
            }
        }
    }
    (void)parent;
    for (int k = 1; k <= sel.count; ++k) {
        partLocants[k].clear();
        int p = PositionOf(cands[1], sel.atoms[k]);
        if (p && sel.bondedAlike && !unbonded[k]) p = 1;
        if (p) PositionLocant(p, perMember, partLocants[k]);
        if (Aborted()) return;
    }
}

// Where left is given, it receives the record's numberings (k of
// r.Numberings[k]) that the entries left, the chosen one first; none where
// the ring kind is not chosen among here.
void RingLocants(NameTreeNode* parent, SkeletonRecord& r, Selection& sel, byte& undecided, ClassWord& contextWord,
                 byte nodePosition, LocantText* partLocants, PartsNumbering* left) {
    if (left) left->Count = 0;
    // The record's numbering that each candidate came from.
    byte origin[kNumberings + 1] = {};
    if (r.SkeletonType <= skeleton_type::kLastAlgorithmic) {
        PositionLists cands;
        for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms; ++i) cands[1].push_back(r.Numberings[1][i].number);
        origin[1] = 1;
        int c = 1;
        for (int k = 2; k <= kNumberings && c < kMaxRingAtoms; ++k) {
            if (r.Numberings[k][1].number == 0) continue;
            ++c;
            if (c <= kNumberings) origin[c] = static_cast<byte>(k);
            for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms; ++i) cands[c].push_back(r.Numberings[k][i].number);
        }
        // An assembly's positions run member after member; its parts choose
        // its numbering before any prefix does.
        const int perMember = r.AssemblyRole != 0 && r.ComponentCount > 0 ? r.AtomCount / r.ComponentCount : 0;
        ChoosePathCandidate(parent, sel, cands, undecided, nodePosition, partLocants, perMember, r.AssemblyRole == 0,
                            left);
        // Places among the candidates become the record's numberings.
        if (left)
            for (int c = 1; c <= left->Count; ++c)
                left->Numbering[c] = left->Numbering[c] <= kNumberings ? origin[left->Numbering[c]] : 0;
        if (nodePosition == 0 && cands[2].empty()) r.AltNumberingsFlag = 0;
        return;
    }
    if (r.SkeletonType > skeleton_type::kLastType) return;
    CodedNumbering cands[kMaxCoded + 1] = {};
    int live = 0;
    for (int k = 1; k <= kNumberings && live < kMaxCoded; ++k) {
        if (k > 1 && r.Numberings[k][1].number == 0) continue;
        ++live;
        origin[live] = static_cast<byte>(k);
        std::copy(std::begin(r.Numberings[k]), std::end(r.Numberings[k]), std::begin(cands[live]));
    }
    CodedCandidates chosen{r, cands, live};
    const bool secondPass = ChooseByEntries(sel, chosen, r.AssemblyRole == 0);
    if (Aborted()) return;
    live = chosen.Live();
    // The candidates left keep their order: each is the copy of the next of
    // the record's numberings that reads alike.
    if (left) {
        const auto same = [](const LocantPair& a, const LocantPair& b) {
            return a.number == b.number && a.letter == b.letter && a.primes == b.primes;
        };
        for (int c = 1, e = 1; c <= live && left->Count < kNumberings; ++c) {
            while (e <= kNumberings && origin[e] != 0 &&
                   !std::equal(std::begin(cands[c]), std::end(cands[c]), std::begin(r.Numberings[origin[e]]), same))
                ++e;
            if (e > kNumberings || origin[e] == 0) break;
            left->Numbering[++left->Count] = origin[e++];
        }
    }
    sel.DropMarks();
    bool one = live < 2;
    if (nodePosition > 0 && !(contextWord == kContextFurtherParts)) {
        std::copy(std::begin(cands[1]), std::end(cands[1]), std::begin(r.Numberings[1]));
        NameTreeNode* n = StackNode(nodePosition);
        if (SkeletonRecord* target = n ? n->skeleton() : nullptr) {
            if (one) {
                ClearNumbering(*target, 2);
                target->UndecidedNumberingFlag = 0;
                if (!secondPass) undecided = 0;
            } else {
                for (int k = 2; k <= kMaxCoded + 1; ++k) ClearNumbering(*target, k);
                for (int c = 2; c <= live; ++c)
                    std::copy(std::begin(cands[c]), std::end(cands[c]), std::begin(target->Numberings[c]));
            }
        }
    } else if (one) {
        r.AltNumberingsFlag = 0;
    }
    for (int k = 1; k <= sel.count; ++k) {
        partLocants[k].clear();
        int j = IndexInAtomList(r, sel.atoms[k]);
        if (!j) continue;
        if (r.AssemblyRole != 0) {
            // A member's locant with its primes.
            CodedLocantText(r, cands[1][j], partLocants[k]);
            continue;
        }
        Decimal(cands[1][j].number, partLocants[k]);
        if (Aborted()) return;
        byte letter = cands[1][j].letter;
        partLocants[k].push_back(Services().LocantLetterCode(letter));
    }
    // The chosen numbering may put another member of an assembly first.
    SettleAssemblyMemberOrder(r);
    const NameTreeNode* node = nodePosition > 0 ? StackNode(nodePosition) : nullptr;
    if (SkeletonRecord* target = node ? node->skeleton() : nullptr; target && target != &r)
        SettleAssemblyMemberOrder(*target);
}

// Group locant schemes; atoms[k] := 0 marks entry k as done.  In the locant
// texts '/' is the italic N (marker::kItalicN, "/'" is N') and '`' the
// silicon locant (marker::kSilicon).
struct GroupScheme {
    int count;
    byte* atoms;
    LocantText* loc;

    void Set(int k, const char* text, bool done) {
        loc[k].assign(text);
        if (done) atoms[k] = 0;
    }
    void NPrime() {
        int first = 0;
        for (int k = 1; k <= count; ++k)
            if (atoms[k]) { first = k; break; }
        if (first) {
            byte a = atoms[first];
            for (int k = first; k <= count; ++k)
                if (atoms[k] == a && a) Set(k, "/'", true);
        }
        for (int k = 1; k <= count; ++k)
            if (atoms[k]) Set(k, "/''", false);
    }
    void OneThree() {
        byte a = atoms[1];
        for (int k = 1; k <= count; ++k) Set(k, atoms[k] == a ? "1" : "3", false);
    }
    void MarkAtoms(byte m1, byte m2) {
        for (int k = 1; k <= count; ++k)
            if (atoms[k] != m1 && atoms[k] != m2) Set(k, "2", true);
        int first = 0;
        for (int k = 1; k <= count; ++k)
            if (atoms[k]) { first = k; break; }
        if (!first) return;
        byte a = atoms[first];
        for (int k = first; k <= count; ++k)
            if (atoms[k]) Set(k, atoms[k] == a ? "1" : "3", false);
    }
};

void GroupLocants(const GroupRecord& g, PartText* entries, int count, ClassWord& contextWord, LocantText* loc,
                  byte* atoms) {
    if (count < 1) return;
    int same = 0;
    for (int k = 2; k <= count; ++k)
        if (entries[k] == entries[1] && atoms[k] != atoms[1]) ++same;
    if (same >= 2 && count >= 3) {
        byte a1 = atoms[1];
        atoms[1] = atoms[2];
        atoms[2] = atoms[3];
        atoms[3] = a1;
    }
    GroupScheme gs{count, atoms, loc};
    byte g1 = g.Atoms[1], g2 = g.Atoms[2], g3 = g.Atoms[3];
    byte c = g.Code;
    if (c >= 161 && c <= 164) {
        byte a = atoms[1];
        gs.Set(1, "1", false);
        for (int k = 2; k <= count; ++k) {
            if (atoms[k] == a) gs.Set(k, "1", true);
            else if (atoms[k]) gs.Set(k, "3", false);
        }
        bool allSame = true;
        for (int k = 2; k <= count; ++k)
            if (!(entries[k] == entries[1])) allSame = false;
        if (allSame && count > 2) contextWord.assign(kContextGroupParent);
    } else if (c >= 157 && c <= 160) {
        if (atoms[1] == g2 && g2) {
            gs.Set(1, "2", false);
            if (count >= 2) {
                byte a = atoms[2];
                gs.Set(2, "1", false);
                for (int k = 3; k <= count; ++k) gs.Set(k, atoms[k] == a ? "1" : "3", atoms[k] == a);
            }
        } else {
            byte a = atoms[1];
            gs.Set(1, "1", false);
            for (int k = 2; k <= count; ++k) {
                if (atoms[k] == a) gs.Set(k, "1", true);
                else gs.Set(k, atoms[k] == g2 && g2 ? "2" : "3", false);
            }
        }
    } else if (c == group::kGuanidine && g.ClassLetter == group::kClassOneHigh) {
        for (int k = 1; k <= count; ++k)
            if (atoms[k] == g1 && g1) gs.Set(k, "/", true);
        gs.NPrime();
    } else if (c == group::kGuanidine && g.ClassLetter == group::kClassEqualEnds) {
        byte a = atoms[1];
        for (int k = 1; k <= count; ++k)
            if (k == 1 || atoms[k] == a) gs.Set(k, "/", true);
        gs.NPrime();
    } else if (c == group::kGuanidine && g.ClassLetter == group::kClassTwoHigh) {
        if (atoms[1] == g3 && g3) {
            gs.Set(1, "/''", false);
            if (count >= 2) {
                byte a = atoms[2];
                gs.Set(2, "/", false);
                for (int k = 3; k <= count; ++k) gs.Set(k, atoms[k] == a ? "/" : "/'", false);
            }
        } else {
            byte a = atoms[1];
            gs.Set(1, "/", false);
            for (int k = 2; k <= count; ++k) {
                if (atoms[k] == a) gs.Set(k, "/", false);
                else gs.Set(k, atoms[k] == g3 && g3 ? "/''" : "/'", false);
            }
        }
    } else if (c == group::kPrefixOnly && g.ClassLetter == group::kClassEqualEnds) {
        gs.Set(1, "/", false);
        if (count >= 2) gs.Set(2, "/'", false);
    } else if (c == group::kMultiCentreHydride) {
        if (g.ClassLetter == group::kClassEqualTrisilane) gs.MarkAtoms(g.AuxAtom1, g.AuxAtom2);
        else if (g.ClassLetter == group::kClassEqualHydride) gs.OneThree();
        if (g.LocantKind == kLocantsFirstAtomOrTwo) {
            byte a = atoms[1];
            for (int k = 1; k <= count; ++k) gs.Set(k, atoms[k] == a ? "1" : "2", false);
        } else if (g.LocantKind == kLocantsOneThree) {
            gs.OneThree();
        } else if (g.LocantKind == kLocantsMarkAtoms) {
            gs.MarkAtoms(g.AuxAtom1, g.AuxAtom2);
        }
    } else if (c == group::kAlcohol) {
        for (int k = 1; k <= count; ++k)
            if (atoms[k] != g.AuxAtom1 && atoms[k] != g.AuxAtom2) gs.Set(k, "`", true);
        int first = 0;
        for (int k = 1; k <= count; ++k)
            if (atoms[k]) { first = k; break; }
        if (first) {
            byte a = atoms[first];
            for (int k = first; k <= count; ++k) {
                if (!atoms[k]) continue;
                if (atoms[k] == a) gs.Set(k, "/", true);
                else gs.Set(k, "/'", false);
            }
        }
    }
}

}  // namespace

namespace {

// The entries' locants on their parent, the numbering they choose among
// those it still allows; left as RingLocants gives it.
void AssignLocantsChoosing(NameTreeNode* parent, byte& numberingUndecided, PartText* entries, ClassWord& contextWord,
                           byte countByte, byte nodePosition, LocantText* partLocants, byte* partAtoms,
                           PartsNumbering* left) {
    if (!parent) return;
    NamingState& s = St();
    int count = countByte > kMaxParts ? kMaxParts : countByte;
    Selection sel(entries, count, partAtoms);
    if (SkeletonRecord* r = parent->skeleton()) {
        RingLocants(parent, *r, sel, numberingUndecided, contextWord, nodePosition, partLocants, left);
    } else if (PathRecord* chain = parent->chain()) {
        if (parent->Path.size() > 1) {
            // A substituent chain is numbered from its own attachment, and
            // its substituents' locant atoms are already its positions (the
            // name tree gives them so): the one candidate is 1..n.  ParentPath
            // (the parent chain's numbering) is neither read nor rewritten.
            PositionLists cands;
            for (std::size_t i = 1; i <= chain->Atoms.size(); ++i) cands[1].push_back(static_cast<byte>(i));
            ChoosePathCandidate(parent, sel, cands, numberingUndecided, nodePosition, partLocants, 0, false);
            return;
        }
        // The parent chain in its numbering order (a chain without one is
        // taken in the order of its own atom list), and its reverse while
        // the chain's orientation left the direction open.
        const PositionList& forward = s.ParentPath.empty() ? chain->Atoms : s.ParentPath;
        PositionLists cands;
        cands[1] = forward;
        if (chain->LocantsOpen())
            for (std::size_t i = forward.size(); i >= 1; --i) cands[2].push_back(forward[i]);
        sel.bondedAlike = s.PrincipalFlagA != 0;
        ChoosePathCandidate(parent, sel, cands, numberingUndecided, nodePosition, partLocants, 0, true);
        s.ParentPath = cands[1];
    } else if (GroupRecord* g = parent->group()) {
        for (int k = 1; k <= count; ++k) partLocants[k].clear();
        GroupLocants(*g, entries, count, contextWord, partLocants, partAtoms);
    }
}

}  // namespace

void AssignSubstituentLocants(NameTreeNode* parent, byte& numberingUndecided, PartText* entries,
                              ClassWord& contextWord, byte countByte, byte nodePosition, byte*,
                              LocantText* partLocants, byte* partAtoms) {
    AssignLocantsChoosing(parent, numberingUndecided, entries, contextWord, countByte, nodePosition, partLocants,
                          partAtoms, nullptr);
}

void ChooseRingNumberingByParts(NameTreeNode& parent, PartText* entries, ClassWord& contextWord, byte count,
                                LocantText* partLocants, byte* partAtoms, PartsNumbering& left) {
    byte undecided = 1;
    left.Count = 0;
    AssignLocantsChoosing(&parent, undecided, entries, contextWord, count, 0, partLocants, partAtoms, &left);
    if (Aborted()) left.Count = 0;
}

void KeepRingNumbering(SkeletonRecord& r, const PartsNumbering& left) {
    const int n = left.Count < kNumberings ? left.Count : kNumberings;
    if (n < 1) return;
    // The numberings left stand in the record's order, each at its place
    // or after it: each moves into place once the ones before it have.
    for (int c = 1; c <= n; ++c)
        if (left.Numbering[c] > kNumberings || left.Numbering[c] < c ||
            (c > 1 && left.Numbering[c] <= left.Numbering[c - 1]))
            return;
    for (int c = 1; c <= n; ++c)
        if (left.Numbering[c] != c)
            std::copy(std::begin(r.Numberings[left.Numbering[c]]), std::end(r.Numberings[left.Numbering[c]]),
                      std::begin(r.Numberings[c]));
    for (int j = n + 1; j <= kNumberings; ++j) ClearNumbering(r, j);
    SettleAssemblyMemberOrder(r);
}

// When the prefixes' locants turned the parent chain round (ParentPath
// before and now differ), the nodes beside the root (the principal groups,
// which carry the suffix, the ester, amide and oxime parts and the N
// locants of the amides) take their positions in the new direction, so that
// every locant of the name comes from the one numbering.
void RenumberRootGroups(NameTreeNode& root, const PString<kMaxChainAtoms>& before) {
    const PString<kMaxChainAtoms>& now = St().ParentPath;
    if (now == before || now.size() != before.size()) return;
    for (NameTreeNode* m = root.NextSibling; m; m = m->NextSibling) {
        if (m->ParentKind != kChainNode) continue;
        for (std::size_t j = 1; j <= before.size(); ++j) {
            if (before[j] != m->Position) continue;
            m->Position = now[j];
            break;
        }
    }
}

void ChooseNumberingKeepingForm(NameTreeNode& parent, PartText* entries, const byte* entryAtoms, int count,
                                byte nodePosition, bool root) {
    NamingState& s = St();
    if (count > kMaxParts) count = kMaxParts;
    SkeletonRecord* ring = parent.skeleton();
    PathRecord* chain = parent.chain();
    byte atoms[kMaxParts + 1] = {}, flags[kMaxParts + 1] = {};
    LocantText locants[kLocantLists + 1];
    std::copy(entryAtoms + 1, entryAtoms + count + 1, atoms + 1);
    const byte ringFlag = ring ? ring->UndecidedNumberingFlag : 0;
    const byte chainScore = chain ? chain->Score : 0, chainSettle = chain ? chain->Settle : 0;
    const PString<kMaxChainAtoms> pathBefore = s.ParentPath;
    byte undecided = 1;
    ClassWord context;
    AssignSubstituentLocants(&parent, undecided, entries, context, static_cast<byte>(count), nodePosition, flags,
                             locants, atoms);
    if (Aborted()) return;
    if (ring) ring->UndecidedNumberingFlag = ringFlag;
    if (chain) {
        chain->Score = chainScore;
        chain->Settle = chainSettle;
        if (root && parent.Path.size() == 1) RenumberRootGroups(parent, pathBefore);
    }
}

void SettleNumberingByParts(NameTreeNode* root, PartText* parts, const byte* partAtoms, int count) {
    NamingState& s = St();
    if (!root || count < 2) return;
    if (count > kMaxParts) count = kMaxParts;
    const SkeletonRecord* ring = root->skeleton();
    const PathRecord* chain = root->chain();
    if (ring) {
        if (ring->AssemblyRole != 0 || ring->UndecidedNumberingFlag == 0 || ring->Numberings[2][1].number == 0)
            return;
    } else if (!chain || chain->Settle != 1 || root->Path.size() != 1) {
        return;
    }
    // A chain's candidates are its direction as it stands and the reverse,
    // each the locant of every chain atom in the order of the chain's atom
    // list; a part's atom is looked up by its place in that list (the locant
    // it has now would read the reverse twice once the chain was turned).
    byte atoms[kMaxParts + 1] = {};
    for (int k = 1; k <= count; ++k) {
        atoms[k] = partAtoms[k];
        if (!chain) continue;
        atoms[k] = 0;
        for (std::size_t j = 1; j <= chain->Atoms.size() && j <= s.ParentPath.size(); ++j)
            if (chain->Atoms[j] == partAtoms[k] && partAtoms[k] != 0) atoms[k] = static_cast<byte>(j);
    }
    byte position = 0;
    for (int i = 1; i <= kStackCapacity && position == 0 && ring; ++i)
        if (s.NameTreeStack.Items[i] == root) position = static_cast<byte>(i);
    // The name still cites the parts without locants.
    ChooseNumberingKeepingForm(*root, parts, atoms, count, position, true);
}

byte CompareNodeLocantSets(SkeletonRecord& r, const byte* partAtoms) {
    if (r.Numberings[2][1].number == 0 || r.AssemblyRole != 0 || St().NonAlgoResultCode != kDictionaryNameStands) return 0;
    if (r.SkeletonType >= skeleton_type::kFirstDictionaryNamed && r.SkeletonType <= skeleton_type::kLastDictionaryNamed) {
        r.AltNumberingsFlag = 1;
    } else if (r.SkeletonType <= skeleton_type::kLastAlgorithmic) {
        PositionList list1[kNumberings + 1], list2[kNumberings + 1];
        int n = 0;
        for (int k = 1; k <= kNumberings; ++k) {
            if (k > 1 && r.Numberings[k][1].number == 0) continue;
            PositionList cand;
            for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms; ++i) cand.push_back(r.Numberings[k][i].number);
            ++n;
            byte p1 = static_cast<byte>(PositionOf(cand, partAtoms[1]));
            byte p2 = static_cast<byte>(PositionOf(cand, partAtoms[2]));
            list1[n].push_back(p1);
            list1[n].push_back(p2);
            list2[n].push_back(p2);
            list2[n].push_back(p1);
        }
        Services().SortLocantLists(list1, n);
        Services().SortLocantLists(list2, n);
        if (n >= 1 && list1[1] == list2[1]) r.AltNumberingsFlag = 1;
    }
    return r.AltNumberingsFlag ? 1 : 0;
}

void BuildLocantList(NameTreeNode* first, LocantText* texts) {
    int n = 0;
    for (NameTreeNode* m = first; m && n < kMaxParts; m = m->NextSibling) {
        ++n;
        texts[n].clear();
        Services().Locant(m->Position, m->ParentKind, St().SkeletonList, texts[n]);
        if (Aborted()) return;
        CiteTieLocant(texts[n].view());
    }
    if (n >= 2) Services().SortLocantsByPrimes(texts, n);
}

void FormatPrimedLocant(const NameTreeNode& node, const LocantText* suffixLocants, LocantText& locant, byte flag,
                        byte mode) {
    NamingState& s = St();
    if (Bond(node.ParentAtom, node.OwnAtom) != 0) return;
    if (suffixLocants[2].empty()) {
        if (s.LocantStyleFlagB == 0) {
            locant.assign(">");
            return;
        }
        std::string t = "?";
        const GroupRecord* g = s.ParentGroups[1];
        if (g) {
            int n = g->LinkAtomCount > kMaxLinkAtoms ? kMaxLinkAtoms : g->LinkAtomCount;
            for (int i = 1; i <= n; ++i)
                if (g->LinkAtoms[i] == node.OwnAtom && node.OwnAtom && Bond(g->LinkAtoms[i], g->AuxAtom2) != 0)
                    t += '\'';
        }
        locant.assign(t);
        return;
    }
    for (int i = 1; i <= kLocantLists && !suffixLocants[i].empty(); ++i) {
        if (!(suffixLocants[i] == locant)) continue;
        std::string t = ">";
        // The two amino groups of a methanediamine sit on the one carbon the
        // split gave two positions: their N locants are N and N', never N1, N2.
        if (s.PrincipalFlagA) {
            flag = 1;
            mode = 1;
        }
        if (flag == 0 || s.LocantStyleFlagA == 0) {
            t += '%';
            t += suffixLocants[i].view();
            t += '&';
        } else if (mode != 0) {
            t.append(static_cast<std::size_t>(i - 1), '\'');
        }
        locant.assign(t);  // cut at 16
        return;
    }
}

}  // namespace lexorin
