// Hetero monocycles: Hantzsch-Widman names of rings of up to ten atoms
// ([1,3]oxazole, azepane, retained names such as pyridine and morpholine),
// with hydro prefixes and indicated hydrogen, and replacement names of larger
// rings (1,4,7,10-tetraoxacyclododecane) and of silicon rings in CAS style.
#include <string>
#include <string_view>
#include <vector>

#include "lexorin/model/errors.h"
#include "lexorin/input/input.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/common.h"
#include "lexorin/model/fragments.h"
#include "lexorin/model/hydrogenation.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/ring_namers.h"
#include "lexorin/rings/ring_steps.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

using marker::Text;
using rings::AppendRingText;
using rings::PrependRingText;

constexpr int kCandidateCap = 36;
constexpr std::size_t kMaxHydroText = 44;
constexpr int kElements = 19;

std::string Decimal(int v) { return std::to_string(v); }

struct FixedCasName {
    const char* house;
    const char* cas;
    bool siloxane;
};
constexpr FixedCasName kFixedCasNames[] = {
    {"[1,3,5,2,4,6]trioxatrisilinane", "cyclotrisiloxane", true},
    {"[1,3,5,2,4,6]triazatriphosphinine", "1,3,5,2,4,6-triazatriphosphorine", false},
    {"[1,3,5,7,2,4,6,8]tetroxatetrasilocane", "cyclotetrasiloxane", true},
    {"[1,3,5,7,2,4,6,8]tetrathiatetrazocane", "1,3,5,7,2,4,6,8-tetrathiatetrazocine", false},
    {"[1,3,5,7,9,2,4,6,8,10]pentoxapentasilecane", "cyclopentasiloxane", true},
    {"[1,3,2,4]diazaphosphetidine", "1,3,2,4-diazadiphosphetidine", false},
};

// The arguments of one naming call, as NameHeteroMonocycle receives them.
struct HeteroCall {
    SkeletonRecord& record;
    byte isParentNode;
    byte bondOrder;           // of the bond from ownAtom to the parent node
    byte ownAtom;             // the ring atom bonded to the parent node
    byte parentAtom;          // the parent node's atom at that bond
    GroupRecord* const* parentGroups;
    byte substituteFlag;      // the ring is a substitute record of a dictionary system
    byte startAtom;           // the node byte: start atom of a substitute ring
    byte mode;                // 1 a node of the name tree, 0 an assembly member
    AtomSet& linkSet1;
    AtomSet& linkSet2;
    byte hydroDoubleBonds;
    AtomSet& hydroAtoms;      // written: the saturated ring atoms
    AtomSet& setB;            // written: atoms without a ring double bond
    AtomSet& setC;            // written: setB and the atoms whose hydrogen is implied
};

class HeteroNamer {
public:
    explicit HeteroNamer(const HeteroCall& c)
        : r_(c.record), parent_(c.isParentNode), valence_(c.bondOrder), attachment_(c.ownAtom),
          outer_(c.parentAtom), groups_(c.parentGroups), substitute_(c.substituteFlag), start_(c.startAtom),
          mode_(c.mode), link1_(c.linkSet1), link2_(c.linkSet2), hydroD_(c.hydroDoubleBonds), hydro_(c.hydroAtoms),
          setB_(c.setB), setC_(c.setC) {}

    void Run() {
        SetUp();
        if (Aborted()) return;
        ChooseNumbering();
        if (Aborted()) return;
        if (r_.SkeletonType == skeleton_type::kSmallHeteroMonocycle && Size() <= 10) {
            if (!HantzschWidman()) return;
            if (mode_ == 0) return;
        } else {
            house_.clear();
            if (!Replacement(1)) return;
            if (mode_ == 0) {
                // An assembly component keeps its working markers.
                r_.Name1 = house_;
                r_.Name2.clear();
                return;
            }
        }
        Complete();
    }

private:
    SkeletonRecord& r_;
    byte parent_, valence_, attachment_, outer_;
    GroupRecord* const* groups_;
    byte substitute_, start_, mode_;
    AtomSet &link1_, &link2_;
    byte hydroD_;
    AtomSet &hydro_, &setB_, &setC_;

    AtomSet ring_, groupRing_, groupAtoms_, hetero_, senior_;
    int groupCount_ = 0;
    int counts_[kElements + 1] = {};
    int lastCited_ = 0;
    bool nitrogen_ = false, silicon_ = false, trivial_ = false, seTe_ = false;
    byte retained_ = 0;
    byte letter_ = marker::kNoLetter;
    CandidateArray candidates_;
    int count_ = 0;
    Numbering numbering_;
    RingName house_, cas_;

    int Size() const { return r_.AtomCount <= kMaxRingAtoms ? r_.AtomCount : kMaxRingAtoms; }
    int D() const { return r_.BondCounts[2]; }

    void SetUp() {
        NamingState& s = St();
        const int n = rings::StartRingNaming(r_, ring_);
        if (substitute_ == 1 && r_.AltNumberingsFlag) {
            s.PrimeMark.assign("'");
            letter_ = marker::kNumberingPrime;
        }
        // The hydro atoms count among the numbering criteria whenever the ring
        // is named on its own or as a dictionary system's substitute ring.
        if (mode_ == 1 && hydroD_ == 0) hydroD_ = r_.BondCounts[2];
        if (parent_ == 1 && groups_) {
            groupCount_ += CollectParentGroups(groups_, groupRing_, groupAtoms_);
            ReleaseOxideValences(groupRing_, nullptr, groupCount_, groups_);
        }
        // Composition, by element in HeteroOrder.
        for (int i = 1; i <= n; ++i) {
            const int a = r_.AtomList[i];
            for (int e = 1; e <= kElements; ++e)
                if (StoredElement(a) == s.HeteroOrder[e] && s.HeteroOrder[e] != 0) {
                    ++counts_[e];
                    hetero_.add(static_cast<unsigned>(a));
                }
        }
        for (int e = 1; e <= kElements; ++e)
            if (counts_[e] > 0) {
                lastCited_ = e;
                if (senior_.empty())
                    for (int i = 1; i <= n; ++i)
                        if (StoredElement(r_.AtomList[i]) == s.HeteroOrder[e]) senior_.add(r_.AtomList[i]);
                if (s.HeteroOrder[e] == element::kNitrogen) nitrogen_ = true;
                if (s.HeteroOrder[e] == element::kSilicon) silicon_ = true;
            }
        if (r_.SkeletonType == skeleton_type::kSmallHeteroMonocycle) {
            if (r_.BondCounts[3] > 0) {
                Fail(kErrTripleBondHydroRing);
                return;
            }
            FindSaturatedRingAtoms(r_, ring_, groupAtoms_, groupRing_, link1_ | link2_, outer_, start_, hydro_);
        }
    }

    AtomSet Single(byte a) const {
        AtomSet s;
        s.add(a);  // {0} is no criterion
        return s;
    }

    void Pass(int mode, const AtomSet& set, bool groupCount, bool& decided) {
        if (decided) return;
        LocantListArray lists;
        byte ok = 0;
        rings::CriterionLocantLists(ring_, groupAtoms_, set, outer_, candidates_, mode, groupCount, groupCount_, ok, lists);
        if (!KeepLowestCandidates(lists, ok, candidates_)) decided = true;
    }

    void ChooseNumbering() {
        NamingState& s = St();
        const AtomListView list = AtomListView::Of(r_);
        for (int a = senior_.next(0); a > 0 && a <= kMaxAtoms; a = senior_.next(a)) {
            if (count_ > kCandidateCap) {
                s.StageFlags[kStageRingCandidatesCapped] = 1;
                break;
            }
            AtomPath p1, p2;
            RingPathsAtAtom(a, list, p1, p2);
            if (p1.empty()) continue;
            Numbering n1, n2, best;
            n1.assign(p1);
            n2.assign(p2);
            AtomSet others = hetero_;
            others.remove(static_cast<unsigned>(a));
            byte ref = outer_;
            if (!n2.empty() && CompareTwoNumberings(n1, n2, kByAtoms, ring_, groupAtoms_, others, ref, best) == 0) {
                candidates_[++count_] = best;
            } else {
                candidates_[++count_] = n1;
                if (!n2.empty()) candidates_[++count_] = n2;
            }
        }
        if (count_ == 0) {
            Numbering order;
            for (int i = 1; i <= Size(); ++i) order.push_back(r_.AtomList[i]);
            candidates_[++count_] = order;
        }
        if (count_ > 1) {
            bool decided = false;
            Pass(kByAtoms, hetero_, false, decided);
            for (int e = 1; e <= kElements && !decided; ++e) {
                AtomSet of;
                for (int a = hetero_.next(0); a > 0; a = hetero_.next(a))
                    if (StoredElement(a) == s.HeteroOrder[e]) of.add(static_cast<unsigned>(a));
                if (!of.empty()) Pass(kByAtoms, of, false, decided);
            }
            Pass(kByAtoms, Single(start_), false, decided);
            Pass(kByAtoms, Single(r_.PrevLinkAtom), false, decided);
            Pass(kByAtoms, Single(r_.NextLinkAtom), false, decided);
            Pass(kByAtoms, Single(attachment_), false, decided);
            if (!s.HeteroGroupFlag) Pass(kByAtoms, groupRing_, true, decided);
            Pass(kByValence, AtomSet{}, false, decided);
            if (hydroD_ > 0) Pass(kByAtoms, hydro_, false, decided);
            if (r_.SkeletonType == skeleton_type::kLargeHeteroMonocycle) {
                Pass(kByBonds, AtomSet::of({2, 3}), false, decided);
                Pass(kByBonds, AtomSet::of({2}), false, decided);
                Pass(kByBonds, AtomSet::of({3}), false, decided);
            } else if (rings::RingCarriesDoubleBondStereo(r_)) {
                // The name gives its double bonds no locants: where Z/E
                // descriptors are cited, the double bonds take the lowest
                // locants, as a reader of the name places them.
                Pass(kByBonds, AtomSet::of({2}), false, decided);
            }
            Pass(kBySubstituents, AtomSet{}, false, decided);
            if (s.HeteroGroupFlag) Pass(kByAtoms, groupRing_, true, decided);
            AtomSet notPrefixes = groupAtoms_ | link1_ | link2_;
            notPrefixes.add(outer_);
            rings::SettleNumbering(decided, r_, candidates_, ring_, notPrefixes, start_);
        }
        StoreNumberings(r_, candidates_, letter_);
        numbering_ = candidates_[1];
    }

    int Position(int atom) const {
        for (std::size_t i = 1; i <= numbering_.size(); ++i)
            if (numbering_[i] == atom) return static_cast<int>(i);
        return 0;
    }

    // Hantzsch-Widman endings: house, CAS, and whether the CAS name is the
    // perhydro form.
    void Endings(std::string& e1, std::string& e2, bool& perhydro) const {
        const NamingState& s = St();
        const int n = Size(), d = D();
        perhydro = false;
        bool allN = nitrogen_;
        for (int e = 1; e <= kElements; ++e)
            if (counts_[e] > 0 && s.HeteroOrder[e] != element::kNitrogen) allN = false;
        struct Row {
            const char *unsat, *satN, *satNoN;
        };
        static const Row rows[11] = {{}, {}, {}, {"irene", "iridine", "irane"}, {"ete", "etidine", "etane"},
                                     {"ole", "olidine", "olane"}, {"ine", "ane", "ane"}, {"epine", "epane", "epane"},
                                     {"ocine", "ocane", "ocane"}, {"onine", "onane", "onane"},
                                     {"ecine", "ecane", "ecane"}};
        const Row& row = rows[n];
        if (d > 0) {
            e1 = e2 = row.unsat;
            if (n == 3) {
                if (allN) e1 = "irine";
                if (nitrogen_) e2 = "irine";
            }
        } else if (nitrogen_) {
            e1 = e2 = row.satN;
            if (n >= 6) {
                e2 = row.unsat;
                perhydro = true;
            }
        } else {
            e1 = e2 = row.satNoN;
        }
        if (n == 6 && lastCited_ > 0) {
            const int z = s.HeteroOrder[lastCited_];
            using namespace element;
            const bool group1 = z == kNitrogen || z == kSilicon || z == kGermanium || z == kTin || z == kLead;
            const bool group2 = z == kBoron || z == kFluorine || z == kChlorine || z == kBromine || z == kIodine ||
                                z == kPhosphorus || z == kArsenic || z == kAntimony;
            if (d == 0 && (group1 || group2)) {
                e1 = "inane";
                // The CAS name takes the same ending: with "ane" it would be
                // the name of the element's hydride ("germane", "1,2-distannane").
                if (!nitrogen_) e2 = "inane";
            }
            if (d > 0 && group2) e1 = "inine";
        }
    }

    static void ElideFor(std::string& t, const std::string& entry, bool iodine) {
        if (!t.empty() && !entry.empty() && !iodine && t.back() == entry[0]) t.pop_back();
        if (!t.empty() && !entry.empty() && t.back() == 'a' && IsVowelAeio(entry[0])) t.pop_back();
    }

    // The ring's name by the heteroatom and ring-size rules: the prefixes,
    // the endings and locants, the retained names, the ring hydrogens, the
    // lambda marks and, for a node of the name tree, the hydro prefixes and
    // lead flags.  False when a name does not fit.
    bool HantzschWidman() {
        std::string e1, e2;
        bool perhydro = false;
        Endings(e1, e2, perhydro);
        std::string t1, t2;
        PrefixTexts(t1, t2, e2);
        RingName bareName;
        if (!LocantedNames(t1, e1, t2, e2, bareName) || !RetainedAndFixedNames(bareName, perhydro)) return false;
        // Ring atoms without a ring double bond, and uncited hydrogen.
        AnalyseRingHydrogens({.record = r_,
                              .bondOrder = valence_,
                              .ownAtom = attachment_,
                              .excludedAtom = start_,
                              .mode = mode_,
                              .isParentNode = parent_,
                              .ringAtoms = ring_,
                              .linkAtomsB = link2_,
                              .linkAtomsA = link1_,
                              .groupAttachments = groupRing_,
                              .groupAtoms = groupAtoms_},
                             setB_, setC_);
        if (Aborted()) return false;
        if (!LambdaMarks()) return false;
        if (mode_ == 0) {
            NamingState& s = St();
            r_.AltNumberingsFlag = retained_;
            if (house_.view() != cas_.view()) s.CasNameWanted = 1;
            r_.Name1 = house_;
            r_.Name2 = cas_;
            return true;
        }
        return HydroAndLeadFlags();
    }

    // The replacement prefixes of the heteroatoms, in both styles (the CAS
    // style's six-membered forms and its ending for some of them).
    void PrefixTexts(std::string& t1, std::string& t2, std::string& e2) {
        NamingState& s = St();
        const int n = Size(), d = D();
        for (int e = 1; e <= kElements; ++e) {
            const int c = counts_[e];
            if (c == 0) continue;
            const int z = s.HeteroOrder[e];
            const std::string entry(s.ReplacementPrefixes[e].view());
            if (c >= 2) {
                const std::string m(s.MultiplyingPrefixes[c <= kMaxSubstituents ? c : 1].view());
                t1 += m;
                t2 += m;
                ElideFor(t1, entry, z == element::kIodine);
                ElideFor(t2, entry, z == element::kIodine);
            } else {
                for (std::string* t : {&t1, &t2})
                    if (!t->empty() && IsVowelAeio(t->back()) && !entry.empty() && IsVowelAeio(entry[0])) t->pop_back();
            }
            t1 += entry;
            std::string cas = entry;
            if (n == 6) {
                const char* special = nullptr;
                if (d > 0)
                    special = z == element::kPhosphorus ? "phosphor"
                              : z == element::kArsenic  ? "arsen"
                              : z == element::kAntimony ? "antimon"
                                                        : nullptr;
                else if (z == element::kAntimony)
                    cas = "stiba";
                if (special) {
                    if (!t2.empty() && IsVowelAeio(t2.back())) t2.pop_back();
                    cas = special;
                }
                // Oxygen keeps "ane" ("1,3-dioxane", "1,4-oxathiane").
                if (d == 0 && !nitrogen_ && (z == element::kPhosphorus || (z == element::kBoron && c == 1)))
                    e2 = "inane";
            }
            t2 += cas;
        }
        if (!t1.empty() && t1.back() == 'a') t1.pop_back();
        if (!t2.empty() && t2.back() == 'a') t2.pop_back();
    }

    // The names with the heteroatom locants in both styles and the bare name
    // without them.  False when one does not fit.
    bool LocantedNames(const std::string& t1, const std::string& e1, const std::string& t2, const std::string& e2,
                       RingName& bareName) {
        NamingState& s = St();
        const int n = Size(), d = D();
        // No locants for three-membered rings and rings of one heteroatom kind.
        bool noLocant = n == 3;
        for (int e = 1; e <= kElements; ++e)
            if (counts_[e] == n) noLocant = true;
        std::string house = t1 + e1, cas = t2 + e2;
        if (n > 5 && d > 0 && !nitrogen_ && !cas.empty() && cas.back() == 'e') cas.pop_back();
        // Locants.
        const std::string bare = house;
        if (!noLocant) {
            std::string digits;
            for (int e = 1; e <= lastCited_; ++e)
                for (std::size_t i = 1; i <= numbering_.size(); ++i)
                    if (StoredElement(numbering_[i]) == s.HeteroOrder[e] && counts_[e] > 0) digits += Decimal(int(i)) + ",";
            if (!digits.empty()) digits.pop_back();
            if (!digits.empty() && digits != "1") {
                house = "[" + digits + "]" + house;
                cas = digits + "-" + cas;
            }
        }
        if (!AppendRingText(house_, house) || !AppendRingText(cas_, cas) || !AppendRingText(bareName, bare)) return false;
        return true;
    }

    // The retained names, furazan and the fixed CAS names.  False when a
    // name does not fit.
    bool RetainedAndFixedNames(RingName& bareName, bool perhydro) {
        const int d = D();
        const std::string_view h = house_.view();
        seTe_ = h == "selenine" || h == "selenane" || h == "tellurine" || h == "tellurane";
        if (RetainedHeteroName(house_, retained_, trivialByte_)) {
            if (!seTe_) cas_ = house_;
            if (d > 0) seTe_ = false;
            if (substitute_ == 1) bareName = house_;
        }
        trivial_ = trivialByte_ != 0;
        if (substitute_ == 1) house_ = bareName;
        // Furazan.
        if (mode_ == 1 && house_.view() == "[1,2,5]oxadiazole" && r_.BondCounts[1] == 3 && r_.BondCounts[2] == 2 &&
            r_.BondCounts[3] == 0) {
            house_.assign("furazan");
            cas_.assign("furazan");
            trivial_ = true;
        }
        if (house_.view() != cas_.view() && perhydro && !PrependRingText(cas_, "perhydro-")) return false;
        for (const FixedCasName& f : kFixedCasNames)
            if (house_.view() == f.house) {
                cas_.assign(f.cas);
                if (f.siloxane) silicon_ = false;
            }
        return true;
    }

    // The lambda marks of heteroatoms of a stated valence, before the names.
    // False when a name does not fit.
    bool LambdaMarks() {
        NamingState& s = St();
        std::string lambda;
        for (int e = 1; e <= lastCited_; ++e)
            for (std::size_t i = 1; i <= numbering_.size(); ++i) {
                const int a = numbering_[i];
                if (counts_[e] > 0 && StoredElement(a) == s.HeteroOrder[e] &&
                    s.AtomValence[a] >= charge::kFirstExplicitValence) {
                    lambda += Decimal(int(i));
                    lambda += Text(marker::kLambda) + Text(marker::kSuperCodeOpen);
                    lambda += Decimal(s.AtomValence[a]);
                    lambda += Text(marker::kSuperCodeClose) + ",";
                }
            }
        if (!lambda.empty()) {
            lambda.back() = '-';
            if (!PrependRingText(house_, lambda)) return false;
            // The lambda locant stands with the ring name, after a hydro
            // prefix: "perhydro-1$l%6&-1,2-thiazine" (in front of it, the
            // hydro prefix would read as part of the locant's name).
            const std::string_view perhydro = "perhydro-";
            if (cas_.view().substr(0, perhydro.size()) == perhydro) {
                RingName rest;
                if (!rest.append(cas_.view().substr(perhydro.size())) || !PrependRingText(rest, lambda) ||
                    !PrependRingText(rest, perhydro))
                    return false;
                cas_ = rest;
            } else if (!PrependRingText(cas_, lambda)) {
                return false;
            }
        }
        return true;
    }

    // Hydro prefixes and indicated hydrogen, the lead flags of a substituent
    // name and the silicon replacement.  False when a name does not fit.
    bool HydroAndLeadFlags() {
        std::string p, ih;
        if (!Hydro(p, ih)) return false;
        if (!PrependRingText(house_, p + ih)) return false;
        if (!seTe_ && !PrependRingText(cas_, p + ih)) return false;
        if (substitute_ == 0 && parent_ == 0) {
            const byte lead = (!(p + ih).empty() || (house_.size() >= 2 && house_[2] == marker::kLambda))
                                  ? marker::kFlagRingName
                              : trivial_ ? marker::kFlagMultipleBonds
                                         : marker::kFlagCompound;
            // A CAS name led by its own locants ("1,2-dithiolan-3-yl") is
            // enclosed: glued to the substituent locant before it, it would
            // read "5-1,2-dithiolan-3-yl".
            const byte casLead = (!cas_.empty() && cas_[1] >= '0' && cas_[1] <= '9') ? marker::kFlagRingName : lead;
            if (!PrependRingText(house_, Text(lead)) || !PrependRingText(cas_, Text(casLead))) return false;
        }
        if (silicon_ && !Replacement(0)) return false;
        return true;
    }
    byte trivialByte_ = 0;

    // The position of the parent's own indicated hydrogen, at a ring
    // ketone's carbon (2H-pyran-2-one), when no ring atom is saturated (a
    // saturated atom, cited or not, holds it itself: 2H-isoxazol-3-one,
    // 5H-oxazol-4-one); 0 when the parent needs none.
    int ParentHydrogen(byte pairs, int doubles) {
        std::vector<int> atoms;
        for (std::size_t i = 1; i <= numbering_.size(); ++i) atoms.push_back(numbering_[i]);
        const int a = rings::ParentIndicatedHydrogen(r_, ring_, setB_, groupAtoms_, atoms, pairs, doubles);
        for (std::size_t i = 1; i <= numbering_.size(); ++i)
            if (a != 0 && numbering_[i] == a) return int(i);
        return 0;
    }

    // Hydro prefixes P and indicated hydrogen I.
    bool Hydro(std::string& P, std::string& I) {
        const NamingState& s = St();
        const bool sub = substitute_ == 1;
        const std::string mark(s.PrimeMark.view());
        const int d = D();
        P.clear();
        I.clear();
        byte M = 0;
        CanPairAll(r_, setB_, ring_, M);
        auto substituteEmpty = [&] {
            if (sub) {
                P = std::string(1, '\0') + Text(marker::kHydroPlaceholder);
                I = Text(marker::kHydroPlaceholder);
            }
        };
        if (d == 0 && retained_ == 0) {
            substituteEmpty();
            return true;
        }
        if (retained_ && !sub && d == 0 && M > 0) {
            const int k = 2 * M <= kMaxSubstituents ? 2 * M : kMaxSubstituents;
            P = std::string(s.MultiplyingPrefixes[k].view()) + "hydro-";
            return Fits(P, I);
        }
        if (d >= M) {
            const AtomSet cited = hydro_ - setC_;
            if (!cited.empty() && d > 0) {
                for (std::size_t i = 1; i <= numbering_.size(); ++i)
                    if (cited.has(numbering_[i])) I += Decimal(int(i)) + mark + "*,";
                if (sub) {
                    P = std::string(1, '\0') + Text(marker::kHydroPlaceholder);
                    I.back() = static_cast<char>(marker::kHydroPlaceholder);
                } else {
                    I.back() = '-';
                }
            } else if (const int at = d > 0 && hydro_.empty() ? ParentHydrogen(M, d) : 0) {
                I = Decimal(at) + mark + "*";
                if (sub) {
                    P = std::string(1, '\0') + Text(marker::kHydroPlaceholder);
                    I += static_cast<char>(marker::kHydroPlaceholder);
                } else {
                    I += '-';
                }
            } else {
                substituteEmpty();
            }
            return Fits(P, I);
        }
        // D below M: hydro positions, some of them indicated hydrogen.
        std::vector<int> positions;
        for (std::size_t i = 1; i <= numbering_.size(); ++i)
            if (hydro_.has(numbering_[i])) positions.push_back(int(i));
        const int k = static_cast<int>(positions.size());
        int need = k - 2 * (M - d);
        if (need > 0) {
            AtomSet pairing = ring_ - r_.MarkedAtomsA - setB_;
            std::vector<bool> tried(positions.size(), false);
            int chosen = 0;
            for (int placement = 0; placement < need; ++placement) {
                if (chosen) pairing.remove(static_cast<unsigned>(chosen));
                chosen = 0;
                for (std::size_t j = 0; j < positions.size() && !chosen; ++j) {
                    if (tried[j]) continue;
                    tried[j] = true;
                    const int atom = numbering_[positions[j]];
                    AtomSet trial = pairing;
                    trial.remove(static_cast<unsigned>(atom));
                    byte best = 0;
                    CanPairAll(r_, setB_, trial, best);
                    if (best >= M) {
                        chosen = atom;
                        if (!setC_.has(static_cast<unsigned>(atom))) I += Decimal(positions[j]) + mark + "*,";
                        positions[j] = 0;
                    }
                }
                if (!chosen) {
                    Fail(kErrHydroHeteroMonocycle);
                    return false;
                }
            }
            if (!I.empty()) I.back() = sub ? static_cast<char>(marker::kHydroPlaceholder) : '-';
            else if (sub) I = Text(marker::kHydroPlaceholder);
        } else if (sub) {
            I = Text(marker::kHydroPlaceholder);
        }
        std::string left;
        int kept = 0;
        for (int p : positions)
            if (p) {
                left += Decimal(p) + mark + ",";
                ++kept;
            }
        if (sub) {
            if (kept == 0) P = std::string(1, '\0') + Text(marker::kHydroPlaceholder);
            else {
                left.back() = static_cast<char>(marker::kHydroPlaceholder);
                P = std::string(1, static_cast<char>(kept)) + left;
            }
        } else if (kept > 0) {
            left.back() = '-';
            P = left + std::string(s.MultiplyingPrefixes[kept <= kMaxSubstituents ? kept : 1].view()) + "hydro-";
        }
        return Fits(P, I);
    }

    // A cut hydro text would name another structure: error 229 instead.
    static bool Fits(std::string& P, std::string& I) {
        if (P.size() <= kMaxHydroText && I.size() <= kMaxHydroText) return true;
        Fail(kErrTextTooLong);
        return false;
    }

    // The "a"-prefix name: mode 1 the house name, mode 0 the CAS name.
    bool Replacement(int mode) {
        NamingState& s = St();
        s.PrimeMark.clear();
        if (substitute_ == 1 && r_.AltNumberingsFlag) s.PrimeMark.assign(&marker::kPrimeMark, 1);
        const std::string mark(s.PrimeMark.view());
        const int n = Size();
        std::string stem = "cyclo";
        if (mode == 0 && n == 3) stem += "propa";
        else if (mode == 0 && n == 4) stem += "buta";
        else stem += std::string(s.MultiplyingPrefixes[n].view());
        stem.insert(stem.size() - 1, "#");
        RingName name;
        if (!AppendRingText(name, stem)) return false;
        const bool parentForm = parent_ == 1 || substitute_ == 1;
        if (r_.BondCounts[2] == 0 && r_.BondCounts[3] == 0) {
            if (parentForm) {
                if (!AppendRingText(name, "ne")) return false;
            } else {
                name.resize(name.size() - 1);
            }
        } else {
            AtomPath path;
            path.assign(numbering_);
            PString<kMaxChainAtoms> orders;
            BondOrdersOfPath(0, path, orders);
            PString<kMaxRingAtoms> bonds;
            bonds.assign(orders);
            if (r_.BondCounts[2] > 0) AppendEneYne(r_.BondCounts, name, bonds, mark, 2);
            if (r_.BondCounts[3] > 0) AppendEneYne(r_.BondCounts, name, bonds, mark, 3);
            if (Aborted()) return false;
        }
        // Prefix text.
        std::string t = "#";
        int kinds = 0;
        auto lambda = [&](int a) {
            std::string l;
            if (s.AtomValence[a] >= charge::kFirstExplicitValence) {
                l += Text(marker::kLambda) + Text(marker::kSuperCodeOpen);
                l += Decimal(s.AtomValence[a]);
                l += Text(marker::kSuperCodeClose);
            }
            return l;
        };
        for (int e = 1; e <= kElements; ++e) {
            if (counts_[e] == 0) continue;
            const std::string entry(s.ReplacementPrefixes[e].view());
            int added = 0, cation = 0;
            std::string part;
            for (std::size_t i = 1; i <= numbering_.size(); ++i) {
                const int a = numbering_[i];
                if (StoredElement(a) != s.HeteroOrder[e]) continue;
                if (a == s.CationCentre) {
                    cation = int(i);
                    continue;
                }
                part += Decimal(int(i)) + mark + lambda(a) + ",";
                ++added;
            }
            if (added) {
                part.back() = '-';
                if (added > 1) part += std::string(s.MultiplyingPrefixes[added].view());
                part += entry + "-";
                t += part;
                ++kinds;
            }
            if (cation) {
                t += Decimal(cation) + mark + lambda(numbering_[cation]) + "-" + entry.substr(0, entry.size() - 1) +
                     "onia-";
                ++kinds;
            }
        }
        const bool siloxane12 = n == 12 && t == "#1,3,5,7,9,11-hexaoxa-2,4,6,8,10,12-hexasila-";
        if (kinds == 1) {
            const std::string one = "#1" + mark + "-";
            if (t.compare(0, one.size(), one) == 0) t = "#" + t.substr(one.size());
            if (t.find(',') == std::string::npos && !(t.size() >= 3 && static_cast<byte>(t[2]) == marker::kLambda)) {
                std::size_t dash = t.find('-');
                if (dash != std::string::npos) t.erase(dash, 1);
            }
        }
        // The prefixes join the stem without a hyphen (tetraoxacyclododecane).
        if (!t.empty() && t.back() == '-') t.pop_back();
        if (kinds == 1) {
            if (parent_ == 0 && substitute_ == 0) t = Text(marker::kFlagRingName) + t;
        } else if (substitute_ == 0) {
            t = (parent_ == 1 ? "&" : Text(marker::kFlagRingName)) + t;
        }
        if (!PrependRingText(name, t)) return false;
        if (mode == 1) {
            house_ = name;
        } else {
            cas_ = name;
            s.CasNameWanted = 1;
        }
        if (siloxane12) {
            cas_.assign("cyclohexasiloxane");
            s.CasNameWanted = 1;
        }
        return true;
    }

    void Complete() {
        NamingState& s = St();
        StripMarkup(house_);
        if (!cas_.empty()) {
            StripMarkup(cas_);
            if (cas_.view() == "silacyclohexa-2,4,6-triene") cas_.assign("silabenzene");
            else if (cas_.view() == Text(marker::kFlagRingName) + "silacyclohexa-2,4,6-triene")
                cas_.assign(Text(marker::kFlagRingName) + "silabenzene");
        }
        if (substitute_ == 0 && parent_ == 0) {
            if (!Substituent()) return;
        }
        if (substitute_ == 0 && r_.SkeletonType == skeleton_type::kSmallHeteroMonocycle && s.CationCentre && s.CationCentre == r_.PrevLinkAtom) {
            AppendCationEnding(ring_, house_);
            if (!silicon_ && !cas_.empty()) AppendCationEnding(ring_, cas_);
            if (Aborted()) return;
        }
        r_.Name1 = house_;
        r_.Name2 = cas_;
        if (!cas_.empty() && cas_.view() != house_.view()) s.CasNameWanted = 1;
    }

    bool Substituent() {
        NamingState& s = St();
        LocantText locant;
        const int pos = Position(attachment_);
        IntToLocant(pos, locant);
        std::string L(locant.view());
        for (RingName* name : {&house_, &cas_})
            if (!name->empty() && (*name)[name->size()] == 'e') name->resize(name->size() - 1);
        byte* code = (attachment_ >= 1 && attachment_ <= kMaxAtoms) ? &s.AtomDoubleBondCode[attachment_] : nullptr;
        static const char* const threeRings[] = {"oxiran",   "oxiren",    "thiiran",    "thiiren",
                                                 "seleniran", "seleniren", "telluriran", "telluriren"};
        bool three = false;
        if (!house_.empty() && house_[1] == marker::kFlagCompound) {
            const std::string_view rest = house_.view().substr(1);
            for (const char* t : threeRings)
                if (rest == t) three = true;
        }
        if (three) {
            RestoreStereoCodes();
            if (valence_ == 2 && code && stereo::IsDoubleBondDescriptor(*code)) {
                const std::string mk =
                    "-(" + Text(*code == stereo::kDoubleBondZ ? marker::kPlaceholderZ : marker::kPlaceholderE) + ")-";
                if (!AppendRingText(house_, mk) || (!cas_.empty() && !AppendRingText(cas_, mk))) return false;
                *code = *code == stereo::kDoubleBondZ ? stereo::kDoubleBondZCited : stereo::kDoubleBondECited;
            }
        } else {
            if (valence_ == 2 && code && stereo::IsDoubleBondDescriptor(*code)) {
                L = "(" + L + Text(*code == stereo::kDoubleBondZ ? marker::kPlaceholderZ : marker::kPlaceholderE) + ")";
                *code = *code == stereo::kDoubleBondZ ? stereo::kDoubleBondZCited : stereo::kDoubleBondECited;
            }
            if (!AppendRingText(house_, "-" + L + "-") || (!cas_.empty() && !AppendRingText(cas_, "-" + L + "-"))) return false;
        }
        AppendYlEnding(valence_, house_);
        if (!cas_.empty()) AppendYlEnding(valence_, cas_);
        return !Aborted();
    }
};

}  // namespace

void NameHeteroMonocycle(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                         byte& parentAtom, GroupRecord* const* parentGroups, byte substituteFlag, byte& nodeByte,
                         byte mode, AtomSet& linkSet1, AtomSet& linkSet2, byte hydroDoubleBonds,
                         AtomSet& hydroAtoms, AtomSet& setB, AtomSet& setC) {
    if (record.AtomCount < 3 || record.AtomCount > kMaxRingAtoms) return;
    HeteroNamer namer({.record = record,
                       .isParentNode = isParentNode,
                       .bondOrder = bondOrder,
                       .ownAtom = ownAtom,
                       .parentAtom = parentAtom,
                       .parentGroups = parentGroups,
                       .substituteFlag = substituteFlag,
                       .startAtom = nodeByte,
                       .mode = mode,
                       .linkSet1 = linkSet1,
                       .linkSet2 = linkSet2,
                       .hydroDoubleBonds = hydroDoubleBonds,
                       .hydroAtoms = hydroAtoms,
                       .setB = setB,
                       .setC = setC});
    namer.Run();
}

}  // namespace lexorin
