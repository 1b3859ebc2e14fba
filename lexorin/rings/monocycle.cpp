// Carbocyclic monocycles: the numbering and the name of a ring system that is
// one all-carbon ring (cyclopropane, cyclohexa-1,3-diene, cyclooctatetraene,
// benzene) and its substituent forms (cyclohexyl, phenyl, cyclohex-2-enyl).
// A carbocyclic monocycle has one name in both styles: only Name1 is written.
#include <string_view>

#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/hydrogenation.h"
#include "lexorin/model/common.h"
#include "lexorin/model/fragments.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/ring_namers.h"
#include "lexorin/rings/ring_steps.h"

namespace lexorin {

namespace {

constexpr int kCandidateCap = 36;  // the generation stops past this many candidates

// One comparison criterion: a locant mode and the set it reads.
struct Criterion {
    int mode = kByAtoms;
    AtomSet set;
    bool groupCount = false;  // RingSubstAtomCount := group count for this criterion
};

class CarbocyclicNamer {
public:
    CarbocyclicNamer(SkeletonRecord& record, byte parentFlag, byte valence, byte attachment, byte outer,
                     GroupRecord* const* groups, byte substituteFlag, byte startAtom, byte mode)
        : r_(record), parent_(parentFlag), valence_(valence), attachment_(attachment), outer_(outer),
          substitute_(substituteFlag), substituteStart_(startAtom), mode_(mode) {
        SetUp(groups);
    }

    void Run() {
        ChooseNumbering();
        if (Aborted()) return;
        WriteName();
    }

private:
    SkeletonRecord& r_;
    byte parent_, valence_, attachment_, outer_, substitute_, substituteStart_, mode_;
    AtomSet ring_, groupRing_, groupAtoms_;
    int groupCount_ = 0;
    byte singleGroupAtom_ = 0;
    bool mancude_ = false;
    bool stereoNumbered_ = false;  // a mancude ring numbered by its Z/E double bonds
    byte letter_ = marker::kNoLetter;
    AtomSet multiple_, doubles_, triples_;
    CandidateArray candidates_;
    int count_ = 0;
    bool capped_ = false;

    int Size() const { return r_.AtomCount <= kMaxRingAtoms ? r_.AtomCount : kMaxRingAtoms; }

    void SetUp(GroupRecord* const* groups) {
        NamingState& s = St();
        const int n = rings::StartRingNaming(r_, ring_);
        if (substitute_ == 1 && r_.AltNumberingsFlag) {
            s.PrimeMark.assign(&marker::kPrimeMark, 1);
            letter_ = marker::kNumberingPrime;
        }
        if (parent_ == 1 && groups) {
            groupCount_ += CollectParentGroups(groups, groupRing_, groupAtoms_);
            if (groupCount_ == 1) singleGroupAtom_ = groups[1]->AttachmentAtom;
        }
        // A ring of alternating double bonds.
        const int dbl = r_.BondCounts[2], tpl = r_.BondCounts[3];
        mancude_ = dbl > 0 && tpl == 0 && 2 * dbl == n;
        for (int i = 1; i <= n && mancude_; ++i) {
            int sum = 0;
            for (int j = 1; j <= n; ++j)
                if (i != j) {
                    byte b = Bond(r_.AtomList[i], r_.AtomList[j]);
                    if (b <= 3) sum += b;
                }
            if (sum > 3) mancude_ = false;
        }
        // A ring-assembly component cites its ring double bonds: the assembly
        // name gives every component's ene locants, primed, and a group left
        // out would lose them (bicyclobutyl-1,3,2'-triene).  A benzene ring
        // stays mancude: its assembly is named as phenyls without locants.
        if (mode_ == 0 && n != 6) mancude_ = false;
        // A mancude ring's double bonds decide its numbering only when they
        // carry Z/E descriptors: the name gives them no locants, so the
        // descriptors must stand at the lowest ones (1, 3, 5, ...), where a
        // reader of the name places the double bonds.
        stereoNumbered_ = mancude_ && rings::RingCarriesDoubleBondStereo(r_);
        if (mancude_ && !stereoNumbered_) {
            // The ring's double bonds never decide its numbering.
            multiple_.add(7);
            doubles_.add(7);
            triples_.add(7);
        } else {
            multiple_.add(2);
            multiple_.add(3);
            doubles_.add(2);
            triples_.add(3);
        }
    }

    Criterion Atoms(const AtomSet& set, bool groupCount = false) const {
        Criterion c;
        c.mode = kByAtoms;
        c.set = set;
        c.groupCount = groupCount;
        return c;
    }
    Criterion Bonds(const AtomSet& kinds) const {
        Criterion c;
        c.mode = kByBonds;
        c.set = kinds;
        return c;
    }
    Criterion Substituents() const {
        Criterion c;
        c.mode = kBySubstituents;
        return c;
    }
    AtomSet Single(byte atom) const {
        AtomSet a;
        a.add(atom);
        return a;
    }

    // 0 decided (best written), 1 tie.
    byte Compare(const Numbering& a, const Numbering& b, const Criterion& c, Numbering& best) {
        NamingState& s = St();
        byte ref = outer_;
        if (c.groupCount) s.RingSubstAtomCount = static_cast<byte>(groupCount_);
        byte tie = CompareTwoNumberings(a, b, c.mode, ring_, groupAtoms_, c.set, ref, best);
        if (c.groupCount) s.RingSubstAtomCount = 0;
        return tie;
    }

    // Compares the two directions from the start atom; 0 when a criterion
    // decided (best written), 1 when every criterion tied.
    byte CompareDirections(byte start, const Criterion* criteria, int n, Numbering& p1, Numbering& p2,
                           Numbering& best) {
        AtomPath a, b;
        RingPathsAtAtom(start, AtomListView::Of(r_), a, b);
        p1.assign(a);
        p2.assign(b);
        if (p1.empty()) return 1;
        if (p2.empty()) {
            best = p1;
            return 0;
        }
        for (int k = 0; k < n; ++k)
            if (Compare(p1, p2, criteria[k], best) == 0) return 0;
        return 1;
    }

    void Add(const Numbering& c) {
        if (count_ >= kMaxRingAtoms) return;
        candidates_[++count_] = c;
    }

    // The winner of every start atom joins the candidate list (both directions,
    // second first, when they tie); then the passes keep the lowest.
    void FromStarts(const byte* starts, int startCount, const Criterion* perStart, int perStartCount,
                    const Criterion* passes, int passCount) {
        NamingState& s = St();
        for (int k = 1; k <= startCount; ++k) {
            if (count_ > kCandidateCap) {
                capped_ = true;
                s.StageFlags[kStageRingCandidatesCapped] = 1;
                break;
            }
            Numbering p1, p2, best;
            if (CompareDirections(starts[k], perStart, perStartCount, p1, p2, best) == 0) {
                Add(best);
            } else if (!p1.empty()) {
                Add(p2);
                Add(p1);
            }
        }
        if (count_ <= 1) return;
        LocantListArray lists;
        for (int k = 0; k < passCount; ++k) {
            const Criterion& c = passes[k];
            byte ok = 0;
            rings::CriterionLocantLists(ring_, groupAtoms_, c.set, outer_, candidates_, c.mode, c.groupCount, groupCount_, ok,
                                        lists);
            if (!KeepLowestCandidates(lists, ok, candidates_)) {
                for (int i = 2; i <= kMaxRingAtoms; ++i) candidates_[i].clear();
                count_ = 1;
                return;
            }
        }
        r_.UndecidedNumberingFlag = 1;
    }

    // Ends of ring double and triple bonds and substituted ring atoms.
    void CollectStartAtomSets(AtomSet& dbl, AtomSet& tpl, AtomSet& subst) const {
        const NamingState& s = St();
        const int n = Size();
        for (int i = 1; i <= n; ++i) {
            byte a = r_.AtomList[i];
            for (int j = 1; j <= n; ++j) {
                byte b = Bond(a, r_.AtomList[j]);
                if (b == 2) dbl.add(a);
                if (b == 3) tpl.add(a);
            }
            for (int j = 1; j <= s.AtomCount && j <= kMaxAtoms; ++j)
                if (!ring_.has(j) && j != outer_ && Bond(a, j) != 0 && Bond(a, j) <= 3) subst.add(a);
        }
    }

    static int Ascending(const AtomSet& set, byte* starts) {
        int n = 0;
        for (int a = set.next(0); a > 0 && a <= kMaxAtoms && n < kMaxRingAtoms; a = set.next(a))
            starts[++n] = static_cast<byte>(a);
        return n;
    }

    void ChooseNumbering() {
        const Criterion unsat[4] = {Bonds(multiple_), Bonds(doubles_), Bonds(triples_), Substituents()};
        byte starts[kMaxRingAtoms + 1] = {};
        if (mode_ == 0) {
            // A ring-assembly component: the link atoms first.
            AtomSet links;
            if (r_.PrevLinkAtom) links.add(r_.PrevLinkAtom);
            if (r_.NextLinkAtom) links.add(r_.NextLinkAtom);
            const int n = Ascending(links, starts);
            // A middle member: of its two link atoms the one to the previous
            // member comes first, so that the two directions of the assembly
            // give the same junction locants and its groups, multiple bonds
            // and substituents choose between them (not the drawing).
            const Criterion per[8] = {Atoms(links), Atoms(Single(r_.PrevLinkAtom)), Atoms(Single(attachment_)),
                                      Atoms(groupRing_), unsat[0], unsat[1], unsat[2], unsat[3]};
            const Criterion pass[8] = {Atoms(links), Atoms(Single(r_.PrevLinkAtom)), Atoms(Single(attachment_)),
                                       Atoms(groupRing_, true), unsat[0], unsat[1], unsat[2], unsat[3]};
            FromStarts(starts, n, per, 8, pass, 8);
        } else {
            byte start = 0;
            if (substitute_ == 1 && substituteStart_) start = substituteStart_;
            else if (parent_ == 0 && attachment_) start = attachment_;
            else if (parent_ == 1 && groupCount_ == 1) start = singleGroupAtom_;
            if (start) {
                OneStart(start);
            } else if (parent_ == 1 && groupCount_ >= 2) {
                const int n = Ascending(groupRing_, starts);
                const Criterion per[5] = {Atoms(groupRing_, true), unsat[0], unsat[1], unsat[2], unsat[3]};
                FromStarts(starts, n, per, 5, per, 5);
            } else {
                AtomSet dbl, tpl, subst;
                CollectStartAtomSets(dbl, tpl, subst);
                if (dbl.empty() && tpl.empty() && subst.empty()) {
                    Add(AlongTheBonds());
                } else {
                    AtomSet from = subst;
                    if (!dbl.empty() || !tpl.empty()) {
                        from = dbl;
                        for (int a = tpl.next(0); a > 0; a = tpl.next(a)) from.add(static_cast<unsigned>(a));
                    }
                    const int n = Ascending(from, starts);
                    FromStarts(starts, n, unsat, 4, unsat, 4);
                }
            }
        }
        if (count_ == 0) {
            Numbering order;
            for (int i = 1; i <= Size(); ++i) order.push_back(r_.AtomList[i]);
            Add(order);
        }
        StoreNumberings(r_, candidates_, letter_);
    }

    // A bare ring: every atom and both directions alike, so any ring path
    // numbers it, and locants k and k + 1 then stand on bonded atoms
    // whatever order the record lists them in.  The path from the record's
    // first atom towards the lower-numbered of its two ring neighbours (a
    // ring drawn round in order keeps its drawing's numbering); the record's
    // order where no path is found.
    Numbering AlongTheBonds() const {
        AtomPath a, b;
        if (Size() >= 1) RingPathsAtAtom(r_.AtomList[1], AtomListView::Of(r_), a, b);
        const std::size_t n = static_cast<std::size_t>(Size());
        const AtomPath* path = a.size() == n ? &a : nullptr;
        if (path && b.size() == n && b[2] < a[2]) path = &b;
        Numbering order;
        if (path) {
            order.assign(*path);
            return order;
        }
        for (int i = 1; i <= Size(); ++i) order.push_back(r_.AtomList[i]);
        return order;
    }

    // Case of one start atom: the hint atom of the principal-group stage, or
    // criteria 1 to 6 in order.
    void OneStart(byte start) {
        NamingState& s = St();
        Numbering p1, p2, best;
        if ((s.ParentClassCode == 2 || s.ParentClassCode == 3) && r_.Name1.size() == 1) {
            const Criterion hint[1] = {Atoms(Single(r_.Name1[1]))};
            if (CompareDirections(start, hint, 1, p1, p2, best) == 0) {
                Add(best);
            } else {
                // The hint atom is the start atom: the first direction stands.
                r_.UndecidedNumberingFlag = 0;
                if (!p1.empty()) Add(p1);
            }
            return;
        }
        const Criterion per[6] = {Atoms(Single(attachment_)), Atoms(groupRing_, true), Bonds(multiple_),
                                  Bonds(doubles_), Bonds(triples_), Substituents()};
        if (CompareDirections(start, per, 6, p1, p2, best) == 0) {
            Add(best);
        } else if (!p1.empty()) {
            Add(p1);
            Add(p2);
            r_.UndecidedNumberingFlag = 1;
        }
    }

    void WriteName() {
        NamingState& s = St();
        const int n = Size();
        const int dbl = r_.BondCounts[2], tpl = r_.BondCounts[3];
        const bool saturated = dbl == 0 && tpl == 0;
        const bool whole = mode_ == 1 || substitute_ == 1;
        // A mancude ring with Z/E double bonds whose numbering is decided
        // before its double bonds (two principal groups on a single bond)
        // cites its ene locants: the plain name would place them elsewhere.
        const bool mancudeName = mancude_ && !(stereoNumbered_ && !DoubleBondsAtOddLocants(r_));
        RingName name;
        if (whole) {
            if (!rings::AppendRingText(name, "cyclo")) return;
            if (n <= 4) {
                if (n >= 1 && !rings::AppendRingText(name, s.AlkaneStems[n].view())) return;
                if (!rings::AppendRingText(name, "a")) return;
            } else if (!rings::AppendRingText(name, s.MultiplyingPrefixes[n].view())) {
                return;
            }
            if (mancudeName) {
                if (dbl <= kMaxSubstituents && !rings::AppendRingText(name, s.MultiplyingPrefixes[dbl].view())) return;
                if (!rings::AppendRingText(name, "ene")) return;
            }
            if (saturated) {
                if (parent_ == 1 || substitute_ == 1) {
                    if (!rings::AppendRingText(name, "ne")) return;
                } else {
                    name.resize(name.size() - 1);
                }
            }
        }
        if (!saturated && !mancudeName) {
            // Ring bonds in locant order.
            AtomPath path;
            for (int i = 1; i <= n; ++i) path.push_back(r_.Numberings[1][i].number);
            PString<kMaxChainAtoms> orders;
            BondOrdersOfPath(0, path, orders);
            PString<kMaxRingAtoms> bonds;
            for (std::size_t i = 1; i <= orders.size() && i <= kMaxRingAtoms; ++i) bonds.push_back(orders[i]);
            if (dbl > 0) AppendEneYne(r_.BondCounts, name, bonds, s.PrimeMark.view(), 2);
            if (Aborted()) return;
            if (tpl > 0) AppendEneYne(r_.BondCounts, name, bonds, s.PrimeMark.view(), 3);
            if (Aborted()) return;
        }
        if (mode_ == 1 && substitute_ == 0) {
            if (mancude_ && n == 6) {
                name.assign(parent_ == 1 ? "benzene" : "phenyl");
            } else {
                StripMarkup(name);
                if (parent_ == 0) {
                    if (!name.empty() && name[name.size()] == 'e') name.resize(name.size() - 1);
                    if (valence_ == 2 && attachment_ >= 1 && attachment_ <= kMaxAtoms) {
                        byte& code = s.AtomDoubleBondCode[attachment_];
                        if (stereo::IsDoubleBondDescriptor(code)) {
                            const byte placeholder =
                                code == stereo::kDoubleBondZ ? marker::kPlaceholderZ : marker::kPlaceholderE;
                            if (!rings::AppendRingText(name, "-(") || !rings::AppendRingText(name, marker::Text(placeholder)) || !rings::AppendRingText(name, ")-")) return;
                            code = code == stereo::kDoubleBondZ ? stereo::kDoubleBondZCited : stereo::kDoubleBondECited;
                        }
                    }
                    AppendYlEnding(valence_, name);
                    if (Aborted()) return;
                    if (!saturated) {
                        RingName led;
                        led.push_back(marker::kFlagMultipleBonds);
                        if (!led.append(name)) {
                            Fail(kErrTextTooLong);
                            return;
                        }
                        name = led;
                    }
                }
            }
        } else if (substitute_ == 1) {
            StripMarkup(name);
        }
        r_.Name1 = name;
    }
};

}  // namespace

void NameCarbocyclicMonocycle(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                              byte& parentAtom, GroupRecord* const* parentGroups, byte substituteFlag,
                              byte& nodeByte, byte mode) {
    if (record.AtomCount < 3 || record.AtomCount > kMaxRingAtoms) {
        record.Name1.clear();
        return;
    }
    CarbocyclicNamer namer(record, isParentNode, bondOrder, ownAtom, parentAtom, parentGroups, substituteFlag,
                           nodeByte, mode);
    namer.Run();
}

}  // namespace lexorin
