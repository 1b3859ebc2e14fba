// Stereo descriptors of substituents: the Z/E and then the R/S descriptor
// text of one name-tree node, each descriptor marked as cited so that no
// other node writes it again.  A descriptor text is the fixed opener
// marker::kFixedOpen2, the descriptors separated by ",", the fixed closer
// kFixedClose2 and "-"; a single descriptor goes without its locant when
// it is the only one of its kind that the node could hold.
#include <algorithm>

#include "lexorin/assembly/prefixes/prefixes.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/hydrogenation.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/skeleton_types.h"
#include "lexorin/model/tie_record.h"

namespace lexorin::prefixes {

namespace {

constexpr int kDescriptorEntries = kLocantLists;

byte Cite(byte& code) {
    byte was = code;
    if (code == stereo::kDoubleBondZ) code = stereo::kDoubleBondZCited;
    else if (code == stereo::kDoubleBondE) code = stereo::kDoubleBondECited;
    else if (code == stereo::kCipS) code = stereo::kCipSCited;
    else if (code == stereo::kCipR) code = stereo::kCipRCited;
    return was;
}

byte& DoubleBondCode(int atom) {
    static thread_local byte scratch;
    if (atom < 1 || atom > kMaxAtoms) {
        scratch = 0;
        return scratch;
    }
    return St().AtomDoubleBondCode[atom];
}

byte& CipCode(int atom) {
    static thread_local byte scratch;
    if (atom < 1 || atom > kMaxAtoms) {
        scratch = 0;
        return scratch;
    }
    return St().AtomCipCode[atom];
}

bool HasUnit(int atom, byte unit) {
    return atom >= 1 && atom <= kMaxAtoms && (St().AtomStereoUnits[atom] & unit) != 0;
}

// A lone descriptor goes without its locant only when the node holds no
// other atom or bond that could carry one of its kind (units): then the
// descriptor can only stand for that one.
void AppendText(LocantText* buffer, int count, int units, Name255& text) {
    if (count == 0) return;
    std::string add = marker::Text(marker::kFixedOpen2);
    if (count == 1 && units > 1) {
        add += buffer[1].view();
    } else if (count == 1) {
        const LocantText& e = buffer[1];
        if (!e.empty()) add += static_cast<char>(e[e.size()]);
    } else {
        Services().SortLocantsByPrimes(buffer, count);
        for (int i = 1; i <= count; ++i) {
            if (i > 1) add += ',';
            add += buffer[i].view();
        }
    }
    add += marker::Text(marker::kFixedClose2);
    add += '-';
    text.append(add);  // cut at 255
}

// The descriptors of a node just written, for the choice among the
// candidates of a tie: each with its node's depth and its locant.
void CiteForTies(const NameTreeNode& node, const LocantText* buffer, int count) {
    for (int i = 1; i <= count; ++i) {
        const std::string_view e = buffer[i].view();
        if (e.empty()) continue;
        CiteTieDescriptor(static_cast<int>(node.Path.size()), node.Path.view(), e.substr(0, e.size() - 1),
                          static_cast<byte>(e.back()));
    }
}

void Entry(LocantText& e, int atomOrPosition, int mode, byte placeholder) {
    e.clear();
    if (mode >= 0) Services().Locant(atomOrPosition, mode, St().SkeletonList, e);
    e.push_back(placeholder);
}

// A ring system named by its dictionary name, in its mancude form with hydro
// prefixes and indicated hydrogen for the deviations (porphyrin): the name
// places no double bond that another arrangement of the same atoms' double
// bonds could move.  (The generated ortho-fused systems and the
// Hantzsch-Widman monocycles are read with their double bonds where the
// lowest locants put them, and keep their descriptors.)
bool NamedInMancudeForm(const SkeletonRecord& ring) {
    return ring.AssemblyRole == 0 && ring.SkeletonType == skeleton_type::kDictionarySystem;
}

// A Hantzsch-Widman ring of alternating double bonds whose numbering does
// not put them at 1, 3, 5, ...: its name, which gives them no locants, is
// read with the other arrangement, and its descriptors have no place.
bool AlternatingRingOffLowestLocants(const SkeletonRecord& ring) {
    return IsAlternatingMonocycle(ring, skeleton_type::kSmallHeteroMonocycle) && !DoubleBondsAtOddLocants(ring);
}

// Atoms x and y are the first and the last atom of the numbering of a
// carbocyclic monocycle of alternating double bonds (named with its ene
// locants when they are not 1, 3, 5, ...).
bool ClosesMonocycle(const SkeletonRecord& ring, int x, int y) {
    if (!IsAlternatingMonocycle(ring, skeleton_type::kCarboMonocycle)) return false;
    const int first = ring.Numberings[1][1].number, last = ring.Numberings[1][ring.AtomCount].number;
    return (x == first && y == last) || (x == last && y == first);
}

}  // namespace

void BuildDoubleBondDescriptors(const NameTreeNode& node, LocantText* buffer, Name255& text) {
    text.clear();
    int count = 0, units = 0;
    if (const PathRecord* chain = node.chain()) {
        int n = static_cast<int>(chain->Atoms.size());
        for (int i = 1; i < n; ++i)
            if (chain->Bonds[i] == 2 && HasUnit(chain->Atoms[i], stereo::kUnitDoubleBond) &&
                HasUnit(chain->Atoms[i + 1], stereo::kUnitDoubleBond))
                ++units;
        for (int i = 1; i <= n; ++i) {
            bool doubleBond = i < n && chain->Bonds[i] == 2;
            if (doubleBond) continue;
            byte& code = DoubleBondCode(chain->Atoms[i]);
            if (stereo::IsDoubleBondDescriptor(code)) Cite(code);
        }
        for (int i = 1; i < n; ++i) {
            if (chain->Bonds[i] != 2) continue;
            byte& code = DoubleBondCode(chain->Atoms[i]);
            if (!stereo::IsDoubleBondDescriptor(code)) continue;
            if (count >= kDescriptorEntries) break;
            ++count;
            Entry(buffer[count], std::min(ChainPositionLocant(node, i), ChainPositionLocant(node, i + 1)), 2,
                  code == stereo::kDoubleBondE ? marker::kPlaceholderE : marker::kPlaceholderZ);
            Cite(code);
            if (Aborted()) return;
        }
    } else if (SkeletonRecord* ring = node.skeleton()) {
        AtomSet& a = ring->MarkedAtomsA;
        a.clear();
        for (int i = 1; i <= ring->AtomCount && i <= kMaxRingAtoms; ++i) a.add(ring->AtomList[i]);
        const AtomSet ringAtoms = a;
        // In a name of the mancude form a double bond that only the drawing's
        // Kekule structure placed has no place in the name to be cited at:
        // its descriptor is dropped (marked cited) and it counts for nothing.
        const bool mancudeName = NamedInMancudeForm(*ring);
        const bool offLowest = AlternatingRingOffLowestLocants(*ring);
        const auto citable = [&](int x, int y) {
            return !offLowest && (!mancudeName || RingDoubleBondIsFixed(ringAtoms, x, y));
        };
        int atoms = St().AtomCount;
        for (int x = 1; x <= atoms; ++x)
            for (int y = x + 1; y <= atoms; ++y)
                if (a.has(static_cast<unsigned>(x)) && a.has(static_cast<unsigned>(y)) &&
                    Bond(x, y) == Cell(BondCell::kDouble) && HasUnit(x, stereo::kUnitDoubleBond) &&
                    HasUnit(y, stereo::kUnitDoubleBond) && citable(x, y))
                    ++units;
        for (int x = 1; x <= atoms; ++x) {
            if (!a.has(static_cast<unsigned>(x))) continue;
            byte& cx = DoubleBondCode(x);
            if (!stereo::IsDoubleBondDescriptor(cx)) continue;
            for (int y = 1; y <= atoms; ++y) {
                if (y == x || !a.has(static_cast<unsigned>(y))) continue;
                byte& cy = DoubleBondCode(y);
                if (!stereo::IsDoubleBondDescriptor(cy) || Bond(x, y) != Cell(BondCell::kDouble)) continue;
                a.remove(static_cast<unsigned>(x));
                a.remove(static_cast<unsigned>(y));
                if (!citable(x, y)) {
                    Cite(cx);
                    Cite(cy);
                    break;
                }
                LocantText lx, ly;
                Services().Locant(x, 0, St().SkeletonList, lx);
                Services().Locant(y, 0, St().SkeletonList, ly);
                if (Aborted()) return;
                bool xLower = lx.size() < ly.size() || (lx.size() == ly.size() && lx.view() <= ly.view());
                // The closing bond of such a monocycle, from its last locant
                // to 1, has the last locant in the name.
                if (ClosesMonocycle(*ring, x, y)) xLower = ring->Numberings[1][ring->AtomCount].number == x;
                if (count < kDescriptorEntries) {
                    ++count;
                    byte code = xLower ? cx : cy;
                    buffer[count] = xLower ? lx : ly;
                    buffer[count].push_back(code == stereo::kDoubleBondE ? marker::kPlaceholderE : marker::kPlaceholderZ);
                }
                Cite(cx);
                Cite(cy);
                break;
            }
        }
    }
    CiteForTies(node, buffer, count);
    AppendText(buffer, count, units, text);
}

void BuildRsDescriptors(const NameTreeNode& node, LocantText* buffer, Name255& text) {
    int count = 0, units = 0;
    auto take = [&](int atom, int locantValue, int mode) {
        if (mode >= 0 && HasUnit(atom, stereo::kUnitCentre)) ++units;
        byte& code = CipCode(atom);
        if (!stereo::IsCipDescriptor(code)) return;
        if (count >= kDescriptorEntries) return;
        ++count;
        Entry(buffer[count], locantValue, mode, code == stereo::kCipS ? marker::kPlaceholderS : marker::kPlaceholderR);
        Cite(code);
    };
    if (const PathRecord* chain = node.chain()) {
        for (std::size_t i = 1; i <= chain->Atoms.size(); ++i)
            take(chain->Atoms[i], ChainPositionLocant(node, static_cast<int>(i)), 2);
    } else if (const SkeletonRecord* ring = node.skeleton()) {
        for (int i = 1; i <= ring->AtomCount && i <= kMaxRingAtoms; ++i) take(ring->AtomList[i], ring->AtomList[i], 0);
    } else if (const GroupRecord* g = node.group()) {
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) take(g->Atoms[i], 0, -1);
    }
    if (Aborted()) return;
    CiteForTies(node, buffer, count);
    AppendText(buffer, count, units, text);
}

bool SeveralStereocentres() {
    int centres = 0;
    for (int a = 1; a <= ModelAtoms() && a <= kMaxAtoms; ++a)
        if (HasUnit(a, stereo::kUnitCentre) && ++centres >= 2) return true;
    return false;
}

std::string Descriptors(const NameTreeNode* node, LocantText* buffer, std::size_t* zeLength) {
    if (zeLength) *zeLength = 0;
    if (!node) return {};
    Name255 t;
    BuildDoubleBondDescriptors(*node, buffer, t);
    if (zeLength) *zeLength = t.size();
    BuildRsDescriptors(*node, buffer, t);
    return t.str();
}

}  // namespace lexorin::prefixes
