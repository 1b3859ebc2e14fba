// Characteristic groups entered from the parent side: the dispatcher that
// picks the group record holding the entry atom, the double-bond move of the
// amidine-like groups, the routing to the family handlers and the names of the
// ester-like groups.
//
// Each family handler rewrites the group record at the entry atom and appends
// the records of the parts that split off.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "lexorin/model/bond_cells.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/analysis/groups.h"
#include "lexorin/analysis/nametree.h"
#include "lexorin/model/errors.h"

namespace lexorin {

using marker::kCompoundText;

namespace {

// Adds x to the record's link atoms unless it is one already; a full list
// leaves it out.
void AddLinkOnce(GroupRecord& g, int x) {
    // Link atoms are numbered from 1. The scan also stops at kMaxLinkAtoms, so a count larger than
    // the array is never read past its end. Example: with count 2 and link atoms {7, 9}, adding 9
    // returns here and changes nothing.
    for (int k = 1; k <= g.LinkAtomCount && k <= kMaxLinkAtoms; ++k)
        if (g.LinkAtoms[k] == x) return;
    // The count is raised first, so the new atom goes into the slot just after the last used one.
    // When the list is already full, the call changes nothing and gives no sign of it.
    if (g.LinkAtomCount < kMaxLinkAtoms) g.LinkAtoms[++g.LinkAtomCount] = static_cast<byte>(x);
}

// Decides which records the dispatcher handles at all; every record that fails this test is
// skipped. The codes in this first list qualify only in variants 2 to 4.
bool Qualifies(const GroupRecord& g) {
    const int c = g.Code;
    // Groups with ester, amide or hydrazide parts (variants 2 to 4).
    if (CodeIn(c, {{group::kFirstAcid, group::kSulfonylHalide},
                   {group::kFirstCarbonicAcid, group::kLastAcid},
                   {group::kFirstAmide, group::kLastAmide},
                   {group::kFirstNitrogenAmide, group::kLastNitrogenAmide},
                   {group::kFirstUreaFamily, group::kLastHydrazide}}) &&
        g.Variant >= 2 && g.Variant <= 4)
        return true;
    // The amido acids and the codes in this second list qualify in any variant.
    if (group::IsAmidoAcid(c) ||
        CodeIn(c, {{group::kFirstPhosphinicAcid, group::kLastPhosphinicAcid},
                   {group::kCarbonimidoylHalide, group::kCarbonimidoylHalide},
                   {group::kCarboxamidine, group::kCarboxamidine},
                   {group::kFormamidine, group::kGuanidine},
                   {group::kHydroxylamine, group::kHydroxylamine},
                   {group::kThiohydroxylamine, group::kThiohydroxylamine},
                   {group::kSelenohydroxylamine, group::kSelenohydroxylamine},
                   {group::kTellurohydroxylamine, group::kTellurohydroxylamine},
                   {group::kDiazene, group::kDiazene}}))
        return true;
    // Aldehydes and ketones qualify only by size. A ketone needs at least two atoms and a
    // carbaldehyde at least three. Example: a three-atom carbaldehyde record qualifies, a two-atom
    // one does not.
    return (c == group::kCarbaldehyde && g.Atoms.size() > 2) || (c == group::kKetone && g.Atoms.size() > 1);
}

// Compares the record's whole text with t. A text that carries any extra marker or prefix does not
// match.
bool Is(const GroupRecord& g, std::string_view t) { return g.Text.view() == t; }

// Linear search over the 1-based atom list; an empty list gives false.
bool Contains(const GroupRecord& g, int a) {
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (g.Atoms[k] == a) return true;
    return false;
}

// Some atom of the group other than `except` has bond value 2 to `atom`.
bool DoubleBondFromGroup(const GroupRecord& g, int atom, int except) {
    // `except` lets the caller ignore one atom, such as the carbon whose double bond is about to
    // move.
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (g.Atoms[k] != except && BondValue(g.Atoms[k], atom) == 2) return true;
    return false;
}

// A carboxamidine or formamidine: a double bond from the group carbon to the entry atom moves
// to the group nitrogen.  Returns the doubly-bonded flag.
bool MoveAmidineDoubleBond(const GroupRecord& g, int entry) {
    // When several atoms match, carbon and nitrogen end up as the last matching atoms in list
    // order.
    int carbon = 0, nitrogen = 0;
    bool doubly = false;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        int a = g.Atoms[k];
        // The flag is set only when some carbon of the group has a double bond to the entry atom.
        if (Element(a) == element::kCarbon && BondValue(a, entry) == 2) { carbon = a; doubly = true; }
        // Any nitrogen other than the entry atom counts; of several, the last one in the list is
        // used.
        if (Element(a) == element::kNitrogen && a != entry) nitrogen = a;
    }
    // The move needs a nitrogen and fewer than three link atoms. With exactly two link atoms it
    // also needs that no group atom other than the carbon already has a double bond to that
    // nitrogen. If any test fails the bonds stay as they are and the flag stays true.
    if (doubly && nitrogen && g.LinkAtomCount < 3 &&
        (g.LinkAtomCount != 2 || !DoubleBondFromGroup(g, nitrogen, carbon))) {
        // Both directions of each bond cell are written, so the matrix stays symmetric. The
        // carbon–entry bond drops to single and the carbon–nitrogen bond rises to double.
        Bond(carbon, entry) = Bond(entry, carbon) = 1;
        Bond(nitrogen, carbon) = Bond(carbon, nitrogen) = 2;
        // After a completed move the flag is cleared, so callers see true only while the double
        // bond is still at the entry atom.
        doubly = false;
    }
    return doubly;
}

// The ester-like groups: only the name changes.  Returns true when the walk
// goes on after this record (a carbonoperoxoic acid whose oxygens have no
// single bond to the entry atom).
bool EsterLikeName(GroupRecord& g, int entry) {
    // With more than one link atom the first spelling of each pair is used (e.g.
    // "oxycarbonyloxy"). Otherwise the second is used; it is null for the symmetric acids.
    const bool many = g.LinkAtomCount > 1;
    // The entry atom's element chooses among the spellings of the mixed-chalcogen acids.
    const int e = Element(entry);
    // Every name here is a compound prefix: the words are written without
    // their "%" and compound flag.
    const char* name = nullptr;
    // pick only stores the choice; the text is written only when assign runs.
    auto pick = [&](const char* manyLinks, const char* fewLinks) { name = many ? manyLinks : fewLinks; };
    auto assign = [&]() {
        // A null choice leaves the text unchanged. So a symmetric acid with a single link atom
        // keeps the name it already had.
        if (name) g.Text.assign(CompoundPrefix(name));
    };
    // Only the text changes here; the atoms, code and link atoms of the record are left as they
    // are.
    switch (g.Code) {
        case group::kCarbonicAcid: pick("oxycarbonyloxy", nullptr); break;
        // For the peroxoic acid, the choice depends on whether any oxygen of the group is singly
        // bonded to the entry atom.
        case group::kCarbonoperoxoicAcid: {
            bool toOxygen = false;
            for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
                if (Element(g.Atoms[k]) == element::kOxygen && BondValue(g.Atoms[k], entry) == 1) toOxygen = true;
            // Oxygen singly bonded to the entry atom: "oxycarbonylperoxy" or "carboxyperoxy".
            // Otherwise, "peroxycarbonyloxy" with several link atoms and the old text with one.
            if (toOxygen) pick("oxycarbonylperoxy", "carboxyperoxy");
            else pick("peroxycarbonyloxy", nullptr);
            // This case assigns and returns on its own, because its walk result differs from that
            // of every other case.
            assign();
            // The walk goes on only when no oxygen of the group is singly bonded to the entry
            // atom.
            return !toOxygen;
        }
        case group::kCarbonodiperoxoicAcid: pick("peroxycarbonylperoxy", nullptr); break;
        // For each mixed acid, an entry atom of any element not listed picks nothing and keeps the
        // text.
        case group::kCarbonothioicOSAcid:
            if (e == element::kOxygen) pick("sulfanylcarbonyloxy", nullptr);
            else if (e == element::kSulfur) pick("oxycarbonylsulfanyl", "carboxysulfanyl");
            break;
        case group::kCarbonoperoxothioicAcid:
            if (e == element::kOxygen) pick("sulfanylcarbonylperoxy", nullptr);
            else if (e == element::kSulfur) pick("peroxycarbonylsulfanyl", "hydroperoxycarbonylsulfanyl");
            break;
        case group::kCarbonodithioicSSAcid: pick("sulfanylcarbonylsulfanyl", nullptr); break;
        case group::kCarbonoselenoicOSeAcid:
            if (e == element::kOxygen) pick("selanylcarbonyloxy", nullptr);
            else if (e == element::kSelenium) pick("oxycarbonylselanyl", "carboxyselanyl");
            break;
        case group::kCarbonotelluroicOTeAcid:
            if (e == element::kOxygen) pick("tellanylcarbonyloxy", nullptr);
            else if (e == element::kTellurium) pick("oxycarbonyltellanyl", "carboxytellanyl");
            break;
        case group::kCarbonothioicOOAcid: pick("oxythiocarbonyloxy", nullptr); break;
        case group::kCarbonodithioicOSAcid:
            if (e == element::kOxygen) pick("sulfanylthiocarboxyoxy", nullptr);
            else if (e == element::kSulfur) pick("oxythiocarbonylsulfanyl", "thiocarboxysulfanyl");
            break;
        case group::kCarbonotrithioicAcid: pick("sulfanylthiocarbonylsulfanyl", nullptr); break;
        case group::kCarbonoselenoicOOAcid: pick("oxyselenocarbonyloxy", nullptr); break;
        case group::kCarbonotelluroicOOAcid: pick("oxytellurocarbonyloxy", nullptr); break;
        case group::kSulfuricAcid: pick("oxysulfonyloxy", nullptr); break;
        case group::kThiosulfuricAcid:
            if (e == element::kOxygen) pick("sulfanylsulfonyloxy", nullptr);
            else if (e == element::kSulfur) pick("oxysulfonylsulfanyl", "sulfosulfanyl");
            break;
        case group::kSulfurousAcid: pick("oxysulfinyloxy", nullptr); break;
        // Codes with no case keep their text and end the walk.
        default: break;
    }
    assign();
    // Every case except the peroxoic acid ends the walk after this record.
    return false;
}

// The state of one call: the entry and previous atoms, the tree's group-atom
// and chain-atom sets and the doubly-bonded flag left by the amidine
// double-bond move.
struct CallState {
    // The atom at which the walk entered the group.
    int entry = 0;
    // The parent-side atom bonded to the entry atom; its bond order chooses between amino-type and
    // imino-type names.
    int previous = 0;
    // Address of the caller's list head; it is passed to AppendGroupRecord for each record that
    // splits off.
    GroupRecord** groups = nullptr;
    AtomSet* groupAtoms = nullptr;    // atoms of every group, link atoms excluded
    AtomSet* chainCarbons = nullptr;  // chain-eligible carbons
    // Set anew by HandleGroup for each record, before the family handler runs.
    bool doubly = false;
};

// The carbon leaves the group set and joins the chain set in one step, so it can be counted as a
// chain atom from then on.
void ReleaseCarbon(CallState& cs, int a) {
    cs.groupAtoms->remove(a);
    cs.chainCarbons->add(a);
}

// Fresh record for each part that splits off. Only LocantKind is set here (to 1); every other
// field keeps its default.
GroupRecord WorkRecord() {
    GroupRecord r;
    r.LocantKind = 1;
    return r;
}

// Whether the attachment atom has a bonded atom other than the partner; the
// partner becomes that atom when it is a chalcogen, else 0.
bool FindNeighbourOfKind(int& partner, int attachment) {
    // Scans all model atoms in index order and stops at the first atom bonded to the attachment
    // atom that is not the partner.
    const int n = ModelAtoms();
    for (int j = 1; j <= n; ++j) {
        if (j == partner || BondValue(attachment, j) == 0) continue;
        // The partner is overwritten even when the neighbour is not a chalcogen (it becomes 0). So
        // after a true result the old value is gone.
        partner = element::IsChalcogen(Element(j)) ? j : 0;
        return true;
    }
    // False only when the attachment atom has no bonded atom besides the partner; the partner is
    // then unchanged.
    return false;
}

// The word given for the chalcogen element (O, S, Se, Te); empty for any
// other element.
std::string ChalcogenWord(int element, std::string_view o, std::string_view s, std::string_view se,
                          std::string_view te) {
    // An empty result for any other element lets callers test with empty() and keep the text they
    // had.
    switch (element) {
        case element::kOxygen: return std::string(o);
        case element::kSulfur: return std::string(s);
        case element::kSelenium: return std::string(se);
        case element::kTellurium: return std::string(te);
        default: return {};
    }
}

// Groups entered at a chalcogen or at a non-carbon atom of a chain-like group:
// the part at the entry atom keeps the record, the rest goes to new records.
// Returns true when the walk goes on (ring case without a partner).
bool ChalcogenChainPrefix(CallState& cs, GroupRecord& g) {
    // The entry atom keeps its non-carbon neighbours in this record. The other parts are collected
    // in first and, in one branch, second.
    const int entry = cs.entry;
    const int att = g.AttachmentAtom;
    // The attachment atom being a chalcogen picks the ester-like route. On that route, carbons
    // bonded to the entry atom stay in the split record; on the other route they are released to
    // the chain.
    const bool viaChalcogen = element::IsChalcogen(Element(att));
    // 1 gives the amino or hydrazino names below, 2 the imino or hydrazono names; other orders
    // keep the old text.
    const int linkBond = BondValue(entry, cs.previous);
    GroupRecord first = WorkRecord(), second = WorkRecord();
    int partner = 0, far = 0;
    // Collects the non-carbon atoms bonded to the entry atom; the entry atom is added last.
    PString<kMaxGroupAtoms> kept;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        const int b = BondValue(a, entry);
        // Bond orders 1 to 3 count as bonded; order 0 is handled in the branch below.
        if (b >= 1 && b <= 3) {
            if (Element(a) == element::kCarbon) {
                first.Atoms.push_back(static_cast<byte>(a));
                // With several carbons bonded to the entry atom, partner ends up as the last of
                // them.
                if (viaChalcogen) partner = a;
                else ReleaseCarbon(cs, a);
            } else {
                // Non-carbon neighbours of the entry atom stay with the group record.
                kept.push_back(static_cast<byte>(a));
            }
        } else if (b == 0 && a != entry) {
            if (viaChalcogen) {
                first.Atoms.push_back(static_cast<byte>(a));
                // `far` holds an element, not an atom: that of the last non-carbon atom away from
                // the entry. It later chooses between the carboxy and thiocarboxy names.
                if (Element(a) != element::kCarbon) far = Element(a);
            } else if (Element(a) == element::kCarbon) {
                ReleaseCarbon(cs, a);
            } else {
                // On this route only one distant non-carbon atom is kept. Each later one
                // overwrites slot 1, so the last one in list order remains.
                if (first.Atoms.empty()) first.Atoms.push_back(static_cast<byte>(a));
                else first.Atoms[1] = static_cast<byte>(a);
            }
        }
    }
    // The entry atom goes last: the record lists its neighbours, then the entry.
    kept.push_back(static_cast<byte>(entry));
    // Snapshot of the full atom list. The carbohydrazide link search below needs it, because
    // g.Atoms is replaced on the next line.
    const PString<kMaxGroupAtoms> before = g.Atoms;
    g.Atoms = kept;

    const int c = g.Code;
    // Peroxy acids are renamed "%peroxy" whatever the entry element.
    if (c == group::kCarboperoxoicAcid || c == group::kCarboperoxothioicAcid) {
        g.Text.assign("%peroxy");
    } else if (CodeIn(c, {{group::kCarboxylicAcid, group::kCarboxylicAcid},
                          {group::kCarbothioicAcid, group::kCarbodithioicAcid},
                          {group::kCarboselenoicAcid, group::kLastImidicAcid}})) {
        // For these acid codes the entry atom's element gives oxy, sulfanyl, selanyl or tellanyl;
        // any other element keeps the text.
        if (const std::string w = ChalcogenWord(Element(entry), "%oxy", CompoundPrefix("sulfanyl"),
                                                CompoundPrefix("selanyl"), CompoundPrefix("tellanyl"));
            !w.empty())
            g.Text.assign(w);
    } else if (CodeIn(c, {group::kFirstAmide, group::kCarboxamidine})) {
        // Amides drop their key atoms; the bond order from the parent then picks the amine or
        // imine name.
        g.AuxAtom1 = g.AuxAtom2 = 0;
        if (linkBond == 1) g.Text.assign("amine!amino");
        else if (linkBond == 2) g.Text.assign("imine!imino");
    } else if (CodeIn(c, {group::kFirstCarbohydrazide, group::kLastCarbohydrazide})) {
        // Carbohydrazides keep their code. Only the name follows the bond order to the parent.
        if (linkBond == 1) g.Text.assign(":hydrazino");
        else if (linkBond == 2) g.Text.assign(":hydrazono");
        // Makes AuxAtom1 the entry atom when the walk came in at AuxAtom2.
        if (entry == g.AuxAtom2) std::swap(g.AuxAtom1, g.AuxAtom2);
        // Entered at the far nitrogen: the acyl carbon released to the chain
        // hangs on the other nitrogen, and becomes a link atom there, so that
        // the tree walks on from that nitrogen to the acyl part.
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            // Each nitrogen left in the record other than the entry atom is checked for carbons it
            // bonds to.
            const int n = g.Atoms[k];
            if (n == entry || Element(n) != element::kNitrogen) continue;
            for (std::size_t m = 1; m <= before.size(); ++m) {
                const int x = before[m];
                // Any carbon of the original group bonded to that nitrogen becomes a link atom
                // once. AddLinkOnce skips duplicates and ignores a full list.
                if (Element(x) == element::kCarbon && BondValue(n, x) != 0) AddLinkOnce(g, x);
            }
        }
    }

    // Becomes true only in the ring case below, when no single bond could be moved.
    bool walkOn = false;
    if (!viaChalcogen) {
        // On the non-chalcogen route, first becomes a one-atom prefix record with no attachment
        // (255).
        first.Code = group::kPrefixOnly;
        first.Variant = 0;
        first.AuxAtom1 = first.AuxAtom2 = 0;
        first.AttachmentAtom = 255;
        first.LocantKind = 1;
        // Only the first collected atom is kept.
        if (!first.Atoms.empty()) first.Atoms.resize(1);
        const int x = first.Atoms[1];
        // A chalcogen atom there gives oxo, thioxo, selenoxo or telluroxo.
        if (const std::string w = ChalcogenWord(Element(x), "%oxo", "%thioxo", "%selenoxo", "%telluroxo"); !w.empty()) {
            first.Text.assign(w);
        } else if (Element(x) == element::kNitrogen) {
            // A nitrogen there keeps the group's code on the new record.
            first.Code = static_cast<byte>(c);
            // The imino-oxo prefix: plain for a carboxamidine, else with the
            // capital X that name assembly reads as a flag (see kIminoOxoMarked).
            first.Text.assign("%" +
                              std::string(c == group::kCarboxamidine ? marker::kIminoOxo : marker::kIminoOxoMarked));
            // The nitrogen becomes a key atom only with more than one link atom and when the
            // double bond did not stay at the entry atom.
            if (g.LinkAtomCount > 1 && !cs.doubly) {
                first.AuxAtom1 = static_cast<byte>(x);
                // When the attachment atom is in a ring, the first atom j singly bonded to x is
                // rebonded to the attachment atom. That bond is marked as rerouted, and the x–j
                // bond is removed in both directions.
                if (St().RingAtomSet.has(att)) {
                    bool handled = false;
                    for (int j = 1; j <= ModelAtoms() && !handled; ++j) {
                        if (BondValue(x, j) != 1) continue;
                        handled = true;
                        Bond(att, j) = Bond(j, att) = Cell(BondCell::kReroutedSingle);
                        Bond(x, j) = Bond(j, x) = 0;
                    }
                    // The walk goes on only when x had no singly bonded atom to reroute.
                    walkOn = !handled;
                }
            }
        }
    } else {
        // Looks for a neighbour of the attachment atom other than partner, which on this route is
        // the last carbon bonded to the entry atom.
        const bool r = FindNeighbourOfKind(partner, att);
        const int ae = Element(att);
        // With no such neighbour, the attachment atom joins first. The name comes from `far` and
        // the attachment atom: O/O gives carboxy, a mixed O/S pair thiocarboxy, S/S dithiocarboxy.
        // Any other pair keeps first's text as WorkRecord made it.
        if (!r) {
            first.Atoms.push_back(static_cast<byte>(att));
            if (far == element::kOxygen && ae == element::kOxygen) first.Text.assign("%carboxy");
            else if ((far == element::kOxygen && ae == element::kSulfur) ||
                     (far == element::kSulfur && ae == element::kOxygen))
                first.Text.assign(CompoundPrefix("thiocarboxy"));
            else if (far == element::kSulfur && ae == element::kSulfur)
                first.Text.assign(CompoundPrefix("dithiocarboxy"));
        } else {
            // With a neighbour, first is only the carbonyl or thiocarbonyl part, and the
            // attachment atom starts a second record.
            if (far == element::kOxygen) first.Text.assign("%carbonyl");
            else if (far == element::kSulfur) first.Text.assign(CompoundPrefix("thiocarbonyl"));
            second.Atoms.push_back(static_cast<byte>(att));
            // A neighbour that is not a chalcogen set partner to 0; the second record is then
            // named by the attachment atom's element alone.
            if (partner == 0) {
                if (const std::string w = ChalcogenWord(ae, "%oxy", CompoundPrefix("sulfanyl"),
                                                        CompoundPrefix("selanyl"), CompoundPrefix("tellanyl"));
                    !w.empty())
                    second.Text.assign(w);
            } else {
                // A chalcogen neighbour joins the second record, and the pair of elements names
                // it. Example: an oxygen attachment atom bonded to sulfur gives "sulfanyloxy".
                second.Atoms.push_back(static_cast<byte>(partner));
                const int pe = Element(partner);
                if (ae == element::kOxygen && pe == element::kOxygen) second.Text.assign("%peroxy");
                else if (ae == element::kOxygen && pe == element::kSulfur)
                    second.Text.assign(CompoundPrefix("sulfanyloxy"));
                else if (ae == element::kSulfur && pe == element::kOxygen)
                    second.Text.assign(CompoundPrefix("oxysulfanyl"));
                else if (ae == element::kSulfur && pe == element::kSulfur)
                    second.Text.assign(CompoundPrefix("disulfanyl"));
            }
            // The second record is appended only on this branch, before first.
            AppendGroupRecord(*cs.groups, second);
        }
    }
    // Every code except the carbohydrazides becomes prefix-only here. Carbohydrazides keep the
    // code set earlier.
    if (!CodeIn(c, {group::kFirstCarbohydrazide, group::kLastCarbohydrazide})) g.Code = group::kPrefixOnly;
    // A work record that the split left without atoms names nothing and is
    // not added to the list.
    if (!first.Atoms.empty()) AppendGroupRecord(*cs.groups, first);
    // True only from the ring reroute case that found no bond to move.
    return walkOn;
}


// ---- Prefix helpers shared by the handlers ----

void ClearGroupSlot(GroupRecord& r) {
    // Resets code, variant, key atoms and attachment (255). Atoms, text and link atoms are left
    // untouched.
    r.Code = group::kPrefixOnly;
    r.Variant = 0;
    r.AuxAtom1 = r.AuxAtom2 = 0;
    r.AttachmentAtom = 255;
}

// Overwrites slot 1, or appends when the list is empty; this call never makes the list longer than
// one.
void SetFirstAtom(GroupRecord& r, int a) {
    if (r.Atoms.empty()) r.Atoms.push_back(static_cast<byte>(a));
    else r.Atoms[1] = static_cast<byte>(a);
}

// Names a one-atom record by its element and bonding.
void SimpleElementPrefix(GroupRecord& r, int previous) {
    // Cuts the record to one atom and reads slot 1, so the caller must supply at least one atom.
    if (r.Atoms.size() > 1) r.Atoms.resize(1);
    const int a = r.Atoms[1];
    // The neighbour count separates a terminal O or S (1: hydroxy, mercapto) from a bridging one
    // (2: oxy, sulfanyl). Any other count keeps the text.
    const int n = NeighbourCount(a);
    switch (Element(a)) {
        case element::kFluorine: r.Text.assign("%fluoro"); break;
        case element::kChlorine: r.Text.assign("%chloro"); break;
        case element::kBromine: r.Text.assign("%bromo"); break;
        case element::kIodine: r.Text.assign("%iodo"); break;
        // Nitrogen is imino when double-bonded to the previous atom and amino otherwise.
        case element::kNitrogen: r.Text.assign(BondValue(a, previous) == 2 ? "%imino" : "%amino"); break;
        case element::kOxygen:
            if (n == 1) r.Text.assign("%hydroxy");
            else if (n == 2) r.Text.assign("%oxy");
            break;
        case element::kSulfur:
            if (n == 1) r.Text.assign("%mercapto");
            else if (n == 2) r.Text.assign("%sulfanyl");
            break;
        case element::kSelenium: r.Text.assign("%selanyl"); break;
        case element::kTellurium: r.Text.assign("%tellanyl"); break;
        // Carbon and other unlisted elements keep whatever text the record had.
        default: break;
    }
}

void PhosphorylPrefix(int doubly, int entry, PString<kMaxGroupText>& name) {
    // The first word comes from the doubly bonded atom, the ending from the entry atom. Example:
    // O= with an S entry gives "%phosphorylsulfanyl". When the doubly bonded atom is not a
    // chalcogen, the ending is appended to the existing text.
    if (const std::string w = ChalcogenWord(Element(doubly), "%phosphoryl", "%thiophosphoryl", "%selenophosphoryl",
                                      "%tellurophosphoryl"); !w.empty())
        name.assign(w);
    if (const std::string w = ChalcogenWord(Element(entry), "oxy", "sulfanyl", "selanyl", "tellanyl"); !w.empty())
        name.append(w);
}

void GroupCodePrefix(const GroupRecord& g, GroupRecord& target) {
    // Maps each halide or pseudohalide phosphorus acid code to the prefix of its substituent.
    // Codes not listed leave the target unchanged.
    switch (g.Code) {
        case group::kPhosphorofluoridicAcid:
        case group::kPhosphorofluoridothioicAcid:
        case group::kPhosphorofluoridodithioicAcid: target.Text.assign("%fluoro"); break;
        case group::kPhosphorochloridicAcid:
        case group::kPhosphorochloridothioicAcid:
        case group::kPhosphorochloridodithioicAcid: target.Text.assign("%chloro"); break;
        case group::kPhosphorobromidicAcid:
        case group::kPhosphorobromidothioicAcid:
        case group::kPhosphorobromidodithioicAcid: target.Text.assign("%bromo"); break;
        case group::kPhosphoroiodidicAcid:
        case group::kPhosphoroiodidothioicAcid:
        case group::kPhosphoroiodidodithioicAcid: target.Text.assign("%iodo"); break;
        case group::kPhosphorocyanatidicAcid: target.Text.assign("%cyanato"); break;
        case group::kPhosphorothiocyanatidicAcid: target.Text.assign("%thiocyanato"); break;
        case group::kPhosphorazidicAcid: target.Text.assign("%azido"); break;
        case group::kPhosphoroisocyanatidicAcid: target.Text.assign("%isocyanato"); break;
        case group::kPhosphoroisothiocyanatidicAcid: target.Text.assign("%isothiocyanato"); break;
        case group::kPhosphorohydrazidicAcid:
        case group::kPhosphorohydrazidothioicAcid:
        case group::kPhosphorohydrazidodithioicAcid:
            target.Text.assign("%hydrazino");
            // Only the hydrazide codes also give the target the group's code.
            target.Code = g.Code;
            break;
        case group::kPhosphoramidicAcid:
        case group::kPhosphoramidothioicAcid:
        case group::kPhosphoramidodithioicAcid: target.Text.assign("%amino"); break;
        default: break;
    }
}

// The amino (or hydrazino) part at the entry nitrogen.
void NitrogenPrefix(CallState& cs, GroupRecord& g) {
    // Counts the nitrogens of the group. `last` is the last nitrogen other than the entry atom.
    int count = 0, last = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element::kNitrogen) {
            ++count;
            if (g.Atoms[k] != cs.entry) last = g.Atoms[k];
        }
    // The bond order from the parent picks amine or imine, or hydrazino or hydrazono.
    const int linkBond = BondValue(cs.entry, cs.previous);
    // One nitrogen: the record becomes the entry atom alone, a prefix-only record with no key
    // atoms.
    if (count == 1) {
        g.Atoms.clear();
        g.Atoms.push_back(static_cast<byte>(cs.entry));
        g.Code = group::kPrefixOnly;
        g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
        if (linkBond == 1) g.Text.assign("amine!amino");
        else if (linkBond == 2) g.Text.assign("imine!imino");
    } else if (count == 2) {
        // Two nitrogens: entry atom, then the other nitrogen; code and key atoms are kept. With
        // three or more, or none, the record is left unchanged.
        g.Atoms.clear();
        g.Atoms.push_back(static_cast<byte>(cs.entry));
        g.Atoms.push_back(static_cast<byte>(last));
        if (linkBond == 1) g.Text.assign(":hydrazino");
        else if (linkBond == 2) g.Text.assign(":hydrazono");
    }
}

int LastOfElement(const GroupRecord& g, int element) {
    // Returns the last atom of the element in list order, or 0 when there is none; callers test
    // for 0.
    int a = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element) a = g.Atoms[k];
    return a;
}

int LastDoublyBondedTo(const GroupRecord& g, int p) {
    // Returns the last group atom with bond value 2 to p, or 0 when none has one.
    int a = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (BondValue(g.Atoms[k], p) == 2) a = g.Atoms[k];
    return a;
}

void SetAtoms(GroupRecord& g, std::initializer_list<int> atoms) {
    // Replaces the whole list in the given order.
    g.Atoms.clear();
    for (int a : atoms) g.Atoms.push_back(static_cast<byte>(a));
}

// The group's outer atoms (its attachment atom and link atoms) that bond to an
// atom of a split-off record become that record's link atoms: the name tree
// hangs what sits there (the R of an R-sulfonyl part) on the record's node,
// which would otherwise drop it ("sulfonylamino" for a sulfonamide).
void CarryOuterAtoms(const GroupRecord& g, GroupRecord& work) {
    // True when any atom already in the work record has a non-zero bond to x.
    auto bondsToWork = [&](int x) {
        for (std::size_t k = 1; k <= work.Atoms.size(); ++k)
            if (BondValue(work.Atoms[k], x) != 0) return true;
        return false;
    };
    auto add = [&](int x) {
        // Only non-zero model atoms that are not yet in the work record and are bonded to it are
        // added; AddLinkOnce also skips duplicates.
        if (x != 0 && InModel(x) && !Contains(work, x) && bondsToWork(x)) AddLinkOnce(work, x);
    };
    // The attachment atom is tried before the link atoms, so it gets the lower link slot when both
    // qualify.
    add(g.AttachmentAtom);
    for (int k = 1; k <= g.LinkAtomCount && k <= kMaxLinkAtoms; ++k) add(g.LinkAtoms[k]);
}

// ---- Sulfur and phosphorus acid groups ----

void SulfonylFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    // A group atom double-bonded to the entry atom leaves the whole record unchanged.
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (BondValue(g.Atoms[k], entry) == 2) return;
    // first will hold the sulfonyl-type part; it starts with an empty atom list and no code.
    GroupRecord first = WorkRecord();
    first.Atoms.clear();
    ClearGroupSlot(first);
    // Peroxoic acid: partner is the last atom singly bonded to the entry atom. Those two stay in
    // the record as "%peroxy", and every other atom moves to first.
    if (g.Code == group::kSulfonoperoxoicAcid) {
        int partner = 0;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (BondValue(g.Atoms[k], entry) == 1) partner = g.Atoms[k];
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (g.Atoms[k] != entry && g.Atoms[k] != partner) first.Atoms.push_back(g.Atoms[k]);
        g.Text.assign("%peroxy");
        SetAtoms(g, {entry, partner});
    } else {
        // Otherwise only the entry atom stays, named oxy or sulfanyl by its element; any other
        // element keeps the text.
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (g.Atoms[k] != entry) first.Atoms.push_back(g.Atoms[k]);
        SetAtoms(g, {entry});
        if (Element(entry) == element::kOxygen) g.Text.assign("%oxy");
        else if (Element(entry) == element::kSulfur) g.Text.assign(CompoundPrefix("sulfanyl"));
    }
    // The code is still the group's own here; it is reset only after this switch.
    switch (g.Code) {
        case group::kSulfonicAcid:
        case group::kNitrogenLocantGroup:
        case group::kSulfonoperoxoicAcid: first.Text.assign("#" + kCompoundText + "sulfonyl"); break;
        // With an oxygen entry the thio sulfur stays in the sulfonyl part (thiosulfonyl); with a
        // sulfur entry the remainder is plain sulfonyl.
        case group::kThiosulfonicAcid:
            if (Element(entry) == element::kOxygen) first.Text.assign("#" + kCompoundText + "thiosulfonyl");
            else if (Element(entry) == element::kSulfur) first.Text.assign("#" + kCompoundText + "sulfonyl");
            break;
        case group::kSulfinicAcid: first.Text.assign("#" + kCompoundText + "sulfinyl"); break;
        case group::kSelenonicAcid: first.Text.assign("#" + kCompoundText + "seleninyl"); break;
        case group::kTelluronicAcid: first.Text.assign("#" + kCompoundText + "tellurinyl"); break;
        default: break;
    }
    // Cleared only after the switch above has read the code.
    g.Code = group::kPrefixOnly;
    g.Variant = 0;
    // The attachment and link atoms were not changed by the cut. So the R on the sulfur becomes a
    // link atom of the sulfonyl record.
    CarryOuterAtoms(g, first);
    // The sulfonyl record is appended after the record itself has been cut to its chalcogen part.
    AppendGroupRecord(*cs.groups, first);
}

// One atom of a phosphorus acid group named as a prefix of its own (hydroxy,
// oxy, sulfanyl ...); an oxy or sulfanyl atom keeps the outer atom it bonds
// to, so that the ester's alcohol part is named on it (R-oxy).
// The nitrogen atom of the group triple-bonded to atom a (a cyano group on
// the phosphorus), 0 when there is none.
int CyanoNitrogen(const GroupRecord& g, int a) {
    // Only a carbon can carry a cyano nitrogen; the first nitrogen triple-bonded to it is
    // returned.
    if (Element(a) != element::kCarbon) return 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element::kNitrogen && BondValue(a, g.Atoms[k]) == 3) return g.Atoms[k];
    return 0;
}

// The group's atom a is the nitrogen of a cyano group of the group.
bool IsCyanoNitrogen(const GroupRecord& g, int a) {
    // Tries every group atom as the cyano carbon, so the cost grows with the square of the group
    // size.
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (CyanoNitrogen(g, g.Atoms[k]) == a) return true;
    return false;
}

// One work record is reset and reused for each call. The link count is cleared and slot 1
// replaced, but the text is set anew only for elements SimpleElementPrefix names.
void PrefixPhosphorusAtom(CallState& cs, const GroupRecord& g, GroupRecord& work, int a) {
    work.LinkAtomCount = 0;
    SetFirstAtom(work, a);
    SimpleElementPrefix(work, cs.previous);
    // A carbon bearing a triple-bonded nitrogen becomes a two-atom cyano record.
    if (const int n = CyanoNitrogen(g, a)) {
        work.Atoms.push_back(static_cast<byte>(n));
        work.Text.assign("%cyano");
    }
    // Runs after the atoms are final, so the bond test sees the cyano nitrogen too.
    CarryOuterAtoms(g, work);
    AppendGroupRecord(*cs.groups, work);
}

void PhosphorylFamily(CallState& cs, GroupRecord& g) {
    // A group with no link atoms is left unchanged.
    if (g.LinkAtomCount == 0) return;
    const int entry = cs.entry;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    // p is the last phosphorus; x is the last atom doubly bonded to it.
    const int p = LastOfElement(g, element::kPhosphorus);
    const int x = LastDoublyBondedTo(g, p);
    // Snapshot of the original atom list, since g.Atoms is replaced after the loop.
    const PString<kMaxGroupAtoms> atoms = g.Atoms;
    for (std::size_t k = 1; k <= atoms.size(); ++k)
        if (atoms[k] != x && atoms[k] != p && atoms[k] != entry) PrefixPhosphorusAtom(cs, g, first, atoms[k]);
    if (element::IsChalcogen(Element(entry))) {
        // Chalcogen entry: the record keeps x, p and the entry atom. Example: O=P entered at O
        // gives "%phosphinoyloxy".
        SetAtoms(g, {x, p, entry});
        if (Element(x) == element::kOxygen) g.Text.assign("%phosphinoyl");
        else if (Element(x) == element::kSulfur) g.Text.assign("%phosphinothioyl");
        if (Element(entry) == element::kOxygen) g.Text.append("oxy");
        else if (Element(entry) == element::kSulfur) g.Text.append("sulfanyl");
    } else {
        SetAtoms(g, {x, p});
        // Phosphonic acid codes take the phosphoryl names, every other code the phosphinoyl names.
        const bool phosphoryl = CodeIn(g.Code, {group::kFirstPhosphonicAcid, group::kLastPhosphonicAcid});
        if (Element(x) == element::kOxygen) g.Text.assign(phosphoryl ? "%phosphoryl" : "%phosphinoyl");
        else if (Element(x) == element::kSulfur) g.Text.assign(phosphoryl ? "%thiophosphoryl" : "%phosphinothioyl");
    }
    g.AuxAtom1 = g.AuxAtom2 = 0;
    g.Code = group::kPrefixOnly;
    g.Variant = 0;
}

// The hydrazine analogues of the carbamic acids (carbazic acids and their
// chalcogen analogues).
bool IsCarbazicCode(int c) {
    // Used both to admit these codes and to choose the hydrazinocarbonyl names below.
    return CodeIn(c, {{group::kCarbazicAcid, group::kCarbazicAcid},
                      {group::kThiocarbazicAcid, group::kThiocarbazicAcid},
                      {group::kSelenocarbazicAcid, group::kSelenocarbazicAcid},
                      {group::kTellurocarbazicAcid, group::kTellurocarbazicAcid},
                      {group::kDithiocarbazicAcid, group::kDithiocarbazicAcid}});
}

// A carbamic acid ester (or one of its chalcogen analogues) entered at its
// esterified chalcogen: the group is named from that atom as "carbamoyloxy",
// "carbamoylsulfanyl", "thiocarbamoylsulfanyl" ... by the doubly bonded
// chalcogen and the entry atom; a sulfamic acid ester entered at its ester
// oxygen likewise as "sulfamoyloxy".  The substituents of the nitrogen hang
// below it (the builder enters the nitrogen of the group).
bool CarbamoylAtChalcogen(CallState& cs, GroupRecord& g) {
    const int c = g.Code;
    // Sulfamic ester: needs a sulfur singly bonded to the ester oxygen. Only the text changes;
    // atoms and code stay.
    if (c == group::kSulfamicAcid && Element(cs.entry) == element::kOxygen) {
        // A sulfamic acid ester entered at its ester oxygen: "sulfamoyloxy",
        // the substituents of its nitrogen below it.
        const int sulfur = LastOfElement(g, element::kSulfur);
        if (!sulfur || BondValue(cs.entry, sulfur) != 1) return false;
        g.Text.assign(CompoundPrefix("sulfamoyloxy"));
        return true;
    }
    // Any code that is neither a carbamic nor a carbazic acid falls through to the split in
    // CarbamicFamily.
    if (!CodeIn(c, {{group::kCarbamicAcid, group::kCarbamicAcid},
                    {group::kThiocarbamicAcid, group::kThiocarbamicAcid},
                    {group::kSelenocarbamicAcid, group::kSelenocarbamicAcid},
                    {group::kTellurocarbamicAcid, group::kTellurocarbamicAcid},
                    {group::kDithiocarbamicAcid, group::kDithiocarbamicAcid}}) &&
        !IsCarbazicCode(c))
        return false;
    // The entry atom must be a chalcogen singly bonded to the group's last carbon.
    if (!element::IsChalcogen(Element(cs.entry))) return false;
    const int centre = LastOfElement(g, element::kCarbon);
    if (!centre || BondValue(cs.entry, centre) != 1) return false;
    // The doubly bonded chalcogen picks the head and the entry atom the tail. Example: carbamic S=
    // entered at O gives "thiocarbamoyloxy".
    const int doubly = LastDoublyBondedTo(g, centre);
    // A carbazic acid ester entered at its alcohol side keeps both nitrogens
    // on the carbonyl carbon: "hydrazinocarbonyloxy", its N and N' substituents
    // below it.
    const std::string head =
        IsCarbazicCode(c) ? ChalcogenWord(Element(doubly), "hydrazinocarbonyl", "hydrazinothiocarbonyl",
                                          "hydrazinoselenocarbonyl", "hydrazinotellurocarbonyl")
                          : ChalcogenWord(Element(doubly), "carbamoyl", "thiocarbamoyl", "selenocarbamoyl",
                                          "tellurocarbamoyl");
    const std::string tail = ChalcogenWord(Element(cs.entry), "oxy", "sulfanyl", "selanyl", "tellanyl");
    // A doubly bonded atom or entry atom that is not a chalcogen gives false. CarbamicFamily then
    // returns at its nitrogen test, since the entry atom is a chalcogen.
    if (head.empty() || tail.empty()) return false;
    g.Text.assign(CompoundPrefix(head + tail));
    return true;
}

// Used to admit only O and S esters to the carbamate ester branch.
bool OxygenOrSulfur(int a) { return Element(a) == element::kOxygen || Element(a) == element::kSulfur; }

// The link atom of the group bonded to the chalcogen a (its alcohol part), 0
// when there is none.
int LinkOn(const GroupRecord& g, int a) {
    // Zero slots and the attachment atom are skipped; the first match in slot order is returned.
    for (int k = 1; k <= g.LinkAtomCount && k <= kMaxLinkAtoms; ++k)
        if (g.LinkAtoms[k] != 0 && BondValue(a, g.LinkAtoms[k]) != 0 && g.LinkAtoms[k] != g.AttachmentAtom)
            return g.LinkAtoms[k];
    return 0;
}

void CarbamicFamily(CallState& cs, GroupRecord& g) {
    // A chalcogen-entry ester is fully handled by renaming.
    if (CarbamoylAtChalcogen(cs, g)) return;
    // Only an entry at a nitrogen is split here.
    if (Element(cs.entry) != element::kNitrogen) return;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    const int c = g.Code;
    int centre = 0;
    // Carbamic codes: the centre is the last carbon.
    if (CodeIn(c, {group::kFirstCarbamicAcid, group::kLastCarbamicAcid})) {
        centre = LastOfElement(g, element::kCarbon);
    } else {
        // Sulfamic and sulfinamic codes: the centre is the last sulfur with a nitrogen singly
        // bonded to it.
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int a = g.Atoms[k];
            if (Element(a) != element::kSulfur) continue;
            for (std::size_t m = 1; m <= g.Atoms.size(); ++m)
                if (Element(g.Atoms[m]) == element::kNitrogen && BondValue(a, g.Atoms[m]) == 1) { centre = a; break; }
        }
    }
    // single is the last chalcogen singly bonded to the centre. double1 is the first doubly bonded
    // one, double2 the last of any later ones.
    int single = 0, double1 = 0, double2 = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (!element::IsChalcogen(Element(a))) continue;
        const int b = BondValue(a, centre);
        if (b == 1) single = a;
        else if (b == 2) {
            if (!double1) double1 = a;
            else double2 = a;
        }
    }
    int halogen = 0;
    // The last halogen singly bonded to the centre, if any.
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (element::IsHalogen(Element(g.Atoms[k])) && BondValue(g.Atoms[k], centre) == 1) halogen = g.Atoms[k];
    // Example: Cl–C(=O)–N entered at N gives a "chlorocarbonyl" record over the centre, oxygen and
    // chlorine.
    if (c == group::kCarbamicAcid && halogen && double1 && !single) {
        // A carbamoyl halide entered at its nitrogen: the rest is one
        // halocarbonyl group on the nitrogen ("chlorocarbonylamino").
        SetAtoms(first, {centre, double1, halogen});
        const byte x = Element(halogen);
        // Any halogen other than F, Cl or Br gets the iodo name.
        first.Text.assign(CompoundPrefix(x == element::kFluorine  ? "fluorocarbonyl"
                                         : x == element::kChlorine ? "chlorocarbonyl"
                                         : x == element::kBromine  ? "bromocarbonyl"
                                                                   : "iodocarbonyl"));
        AppendGroupRecord(*cs.groups, first);
    } else if (g.Variant == 0) {
        // Free acid (variant 0): one record over the centre and its chalcogens, named carboxy,
        // sulfo and so on by code.
        SetAtoms(first, {centre, single, double1});
        if (double2) first.Atoms.push_back(static_cast<byte>(double2));
        const char* name = nullptr;
        switch (c) {
            case group::kCarbazicAcid: case group::kCarbamicAcid: name = "%carboxy"; break;
            case group::kThiocarbazicAcid: case group::kThiocarbamicAcid: name = "%thiocarboxy"; break;
            case group::kSelenocarbazicAcid: case group::kSelenocarbamicAcid: name = "%selenocarboxy"; break;
            case group::kTellurocarbazicAcid: case group::kTellurocarbamicAcid: name = "%tellurocarboxy"; break;
            case group::kDithiocarbazicAcid: case group::kDithiocarbamicAcid: name = "%dithiocarboxy"; break;
            case group::kHydrazinesulfonicAcid: case group::kSulfamicAcid: name = "%sulfo"; break;
            case group::kHydrazinethiosulfonicAcid: case group::kThiosulfamicAcid: name = "%thiosulfo"; break;
            case group::kHydrazinesulfinicAcid: case group::kSulfinamicAcid: name = "%sulfino"; break;
            case group::kHydrazinethiosulfinicAcid: case group::kThiosulfinamicAcid: name = "%thiosulfino"; break;
            default: break;
        }
        if (name) first.Text.assign(name);
        AppendGroupRecord(*cs.groups, first);
    } else if (CodeIn(c, {group::kFirstCarbamicAcid, group::kLastCarbamicAcid}) && single && double1 &&
               OxygenOrSulfur(single) && OxygenOrSulfur(double1) && LinkOn(g, single)) {
        // A carbamic or carbazic acid ester (or a thio or dithio one) entered
        // at its nitrogen: the rest is one ester group on the nitrogen, named
        // with its alcohol part ("ethoxycarbonylamino",
        // "methylsulfanylthiocarbonylamino").
        GroupRecord ester = first;
        const bool doubleS = Element(double1) == element::kSulfur, singleS = Element(single) == element::kSulfur;
        // The number of sulfurs picks the code. Both S gives dithioic, one gives thioic, none
        // carboxylic. Example: O= with an S ester gives carbothioic acid, "sulfanylcarbonyl".
        ester.Code = doubleS && singleS    ? group::kCarbodithioicAcid
                     : doubleS || singleS ? group::kCarbothioicAcid
                                          : group::kCarboxylicAcid;
        ester.Variant = 2;
        SetAtoms(ester, {double1, centre, single});
        // The entry nitrogen is the attachment and the alcohol-side atom the only link, so the
        // tree hangs the alcohol part on this record.
        ester.AttachmentAtom = static_cast<byte>(cs.entry);
        ester.LinkAtomCount = 1;
        ester.LinkAtoms[1] = static_cast<byte>(LinkOn(g, single));
        ester.Text.assign(doubleS && singleS ? "carbodithioic acid%dithiocarboxy"
                          : doubleS          ? "carbothioic acid%hydroxycarbonothioyl"
                          : singleS          ? "carbothioic^acid%sulfanylcarbonyl"
                                             : "carboxylic acid%carboxy");
        AppendGroupRecord(*cs.groups, ester);
    } else if (c == group::kSulfamicAcid && single && double1 && double2 && Element(single) == element::kOxygen &&
               LinkOn(g, single)) {
        // A sulfamic acid ester entered at its nitrogen, the same way: one
        // sulfonic acid ester group on the nitrogen ("ethoxysulfonylamino");
        // split into oxy and sulfonyl, the alcohol part was lost.
        GroupRecord ester = first;
        ester.Code = group::kSulfonicAcid;
        ester.Variant = 2;
        SetAtoms(ester, {double1, centre, single, double2});
        ester.AttachmentAtom = static_cast<byte>(cs.entry);
        ester.LinkAtomCount = 1;
        ester.LinkAtoms[1] = static_cast<byte>(LinkOn(g, single));
        ester.Text.assign("sulfonic acid%sulfo");
        AppendGroupRecord(*cs.groups, ester);
    } else {
        // Fallback: the single chalcogen becomes a prefix of its own, and the centre with its
        // doubly bonded chalcogen a carbonyl-type record.
        GroupRecord second = first;
        SetFirstAtom(first, single);
        SimpleElementPrefix(first, cs.previous);
        if (const std::string w = ChalcogenWord(Element(double1), "%carbonyl", "%thiocarbonyl", "%selenocarbonyl",
                                          "%tellurocarbonyl"); !w.empty())
            second.Text.assign(w);
        SetAtoms(second, {centre, double1});
        // Sulfamic codes add the second oxo and become sulfonyl; sulfinamic codes become sulfinyl.
        if (CodeIn(c, {group::kFirstSulfamicAcid, group::kLastSulfamicAcid})) {
            second.Atoms.push_back(static_cast<byte>(double2));
            second.Text.assign("%sulfonyl");
        } else if (CodeIn(c, {group::kFirstSulfinamicAcid, group::kLastSulfinamicAcid})) {
            second.Text.assign("%sulfinyl");
        }
        // The carbonyl-type record is appended before the chalcogen prefix.
        AppendGroupRecord(*cs.groups, second);
        AppendGroupRecord(*cs.groups, first);
    }
    // Every path that gets past the nitrogen test ends by cutting the record to its nitrogen part.
    NitrogenPrefix(cs, g);
}

int CountOfElement(const GroupRecord& g, int element) {
    int n = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element) ++n;
    return n;
}

// The phosphorus atom of the group bonded to atom a (0 when none is).
int PhosphorusOn(const GroupRecord& g, int a) {
    // Returns the first phosphorus of the group with any bond to a, or 0.
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element::kPhosphorus && BondValue(g.Atoms[k], a) != 0) return g.Atoms[k];
    return 0;
}

// A diphosphate ester that bonds to the rest of the molecule on both
// phosphorus atoms, entered at an oxygen of one of them: the near half is a
// "phosphoryloxy" with its other oxygen as a prefix of its own, the far half
// a second "phosphoryloxy" on the bridging oxygen, whose own oxygens carry
// hydroxy or the far ester's alcohol part (R-oxy).  Returns false when the
// group does not have that shape.
bool DiphosphateBridge(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    // near is the phosphorus bonded to the entry atom, which must be oxygen.
    const int near = PhosphorusOn(g, entry);
    if (near == 0 || Element(entry) != element::kOxygen) return false;
    int far = 0, bridge = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        // far is the last phosphorus other than near.
        if (Element(a) == element::kPhosphorus && a != near) far = a;
    }
    for (std::size_t k = 1; k <= g.Atoms.size() && far; ++k) {
        const int a = g.Atoms[k];
        // The bridge is an atom other than the entry atom singly bonded to both phosphorus atoms.
        if (a != entry && BondValue(a, near) == 1 && BondValue(a, far) == 1) bridge = a;
    }
    const int nearOxo = LastDoublyBondedTo(g, near), farOxo = LastDoublyBondedTo(g, far);
    // All three are needed; otherwise the record is left untouched for the general handling.
    if (bridge == 0 || nearOxo == 0 || farOxo == 0) return false;
    const PString<kMaxGroupAtoms> atoms = g.Atoms;
    GroupRecord work = WorkRecord();
    ClearGroupSlot(work);
    for (std::size_t k = 1; k <= atoms.size(); ++k) {
        const int a = atoms[k];
        // Every remaining oxygen singly bonded to either phosphorus becomes its own prefix. Atoms
        // of other elements get no record here.
        if (a == entry || a == bridge || a == nearOxo || a == farOxo || Element(a) != element::kOxygen) continue;
        if (BondValue(a, near) == 1 || BondValue(a, far) == 1) PrefixPhosphorusAtom(cs, g, work, a);
    }
    GroupRecord farHalf = WorkRecord();
    ClearGroupSlot(farHalf);
    // Far half: far phosphorus, its oxo and the bridge, named "phosphoryl…oxy" by
    // PhosphorylPrefix.
    SetAtoms(farHalf, {far, farOxo, bridge});
    PhosphorylPrefix(farOxo, bridge, farHalf.Text);
    AppendGroupRecord(*cs.groups, farHalf);
    // Near half stays in the record: near phosphorus, its oxo and the entry atom.
    SetAtoms(g, {near, nearOxo, entry});
    PhosphorylPrefix(nearOxo, entry, g.Text);
    g.AuxAtom1 = g.AuxAtom2 = 0;
    g.Code = group::kPrefixOnly;
    g.Variant = 0;
    return true;
}

void PhosphonoEsterFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int e = Element(entry);
    // The diphosphate bridge is tried first, and only with at least two link atoms.
    if (g.Code == group::kPhosphoricAcid && CountOfElement(g, element::kPhosphorus) == 2 && g.LinkAtomCount >= 2 &&
        DiphosphateBridge(cs, g))
        return;
    if (g.Code == group::kPhosphoricAcid && CountOfElement(g, element::kPhosphorus) == 1 &&
        CountOfElement(g, element::kOxygen) == 3) {
        // An H-phosphonate: phosphorus with hydrogen, its doubly bonded
        // oxygen and two singly bonded ones.  With its second oxygen free
        // it keeps the prefix of its record ("hydroxyphosphinoyloxy"); with
        // an ester there, that oxygen is a prefix of its own on
        // "phosphinoyloxy".
        if (g.LinkAtomCount == 1) return;
        // Reached only with several link atoms.
        const int p = LastOfElement(g, element::kPhosphorus);
        const int x = LastDoublyBondedTo(g, p);
        int other = 0;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int a = g.Atoms[k];
            if (a != x && a != p && a != entry && Element(a) == element::kOxygen) other = a;
        }
        // If any of the three atoms is missing, the record is left unchanged.
        if (!p || !x || !other) return;
        GroupRecord first = WorkRecord();
        ClearGroupSlot(first);
        // The free oxygen becomes its own prefix. The record keeps p, x and the entry atom, with
        // its code unchanged.
        PrefixPhosphorusAtom(cs, g, first, other);
        SetAtoms(g, {p, x, entry});
        g.Text.assign("%phosphinoyloxy");
        return;
    }
    // A single link atom only renames by code and entry element. Example: phosphorothioic entered
    // at S gives "phosphonosulfanyl". An unmatched element gives an empty name and keeps the text.
    if (g.LinkAtomCount == 1) {
        std::string name;
        switch (g.Code) {
            case group::kPhosphoricAcid:  // diphosphoric acid keeps the prefix of its record
                if (CountOfElement(g, element::kPhosphorus) == 1) name = CompoundPrefix("phosphonooxy");
                break;
            case group::kPhosphorothioicAcid:
                name = e == element::kOxygen   ? CompoundPrefix("thiophosphonooxy")
                       : e == element::kSulfur ? CompoundPrefix("phosphonosulfanyl")
                                               : "";
                break;
            case group::kPhosphoroselenoicAcid:
                name = e == element::kOxygen     ? CompoundPrefix("selenophosphonooxy")
                       : e == element::kSelenium ? CompoundPrefix("phosphonoselanyl")
                                                 : "";
                break;
            case group::kPhosphorotelluroicAcid:
                name = e == element::kOxygen      ? CompoundPrefix("tellurophosphonooxy")
                       : e == element::kTellurium ? CompoundPrefix("phosphonotellanyl")
                                                  : "";
                break;
            case group::kPhosphorodithioicAcid:
                name = e == element::kOxygen   ? CompoundPrefix("dithiophosphonooxy")
                       : e == element::kSulfur ? CompoundPrefix("thiophosphonosulfanyl")
                                               : "";
                break;
            case group::kPhosphorotrithioicAcid:
                name = e == element::kOxygen   ? CompoundPrefix("trithiophosphonooxy")
                       : e == element::kSulfur ? "%dithiophosphonosulfanyl"
                                               : "";
                break;
            case group::kPhosphorotetrathioicAcid: name = CompoundPrefix("trithiophosphonosulfanyl"); break;
            default: break;
        }
        if (!name.empty()) g.Text.assign(name);
        return;
    }
    // Several link atoms: the two other atoms on the phosphorus become prefixes, and the record
    // keeps p, x and the entry atom.
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    GroupRecord second = first;
    const int p = LastOfElement(g, element::kPhosphorus);
    const int x = LastDoublyBondedTo(g, p);
    int a1 = 0, a2 = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        // a1 is the last atom outside x, p and the entry atom. a2 is the last one outside those
        // and a1, so with more than two such atoms only the last two get records.
        if (a != x && a != p && a != entry) a1 = a;
    }
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (a != x && a != p && a != entry && a != a1) a2 = a;
    }
    PrefixPhosphorusAtom(cs, g, first, a1);
    PrefixPhosphorusAtom(cs, g, second, a2);
    SetAtoms(g, {p, x, entry});
    PhosphorylPrefix(x, entry, g.Text);
}

void PhosphorimidoylFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    const int p = LastOfElement(g, element::kPhosphorus);
    const PString<kMaxGroupAtoms> atoms = g.Atoms;
    // Chalcogen entry: n is the last nitrogen, and every other atom becomes a prefix.
    if (element::IsChalcogen(Element(entry))) {
        const int n = LastOfElement(g, element::kNitrogen);
        for (std::size_t k = 1; k <= atoms.size(); ++k)
            if (atoms[k] != n && atoms[k] != p && atoms[k] != entry) PrefixPhosphorusAtom(cs, g, first, atoms[k]);
        SetAtoms(g, {p, n, entry});
        // The key atoms hold the nitrogen and the phosphorus; the code is kept.
        g.AuxAtom1 = static_cast<byte>(n);
        g.AuxAtom2 = static_cast<byte>(p);
        if (Element(entry) == element::kOxygen) g.Text.assign("%phosphorimidoyloxy");
        else if (Element(entry) == element::kSulfur) g.Text.assign("%phosphorimidoylsulfanyl");
    } else {
        // Nitrogen or other entry: every atom except p and the entry atom becomes a prefix, and
        // the record is renamed with a λ5 phosphanylidene prefix.
        for (std::size_t k = 1; k <= atoms.size(); ++k)
            if (atoms[k] != p && atoms[k] != entry) PrefixPhosphorusAtom(cs, g, first, atoms[k]);
        SetAtoms(g, {p, entry});
        g.Text.assign("%" + LambdaText(5) + "phosphanylideneamino");
        g.Code = group::kPrefixOnly;
        g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
    }
}

void PhosphoricHalideFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    const int p = LastOfElement(g, element::kPhosphorus);
    const int x = LastDoublyBondedTo(g, p);
    // Phosphoric amides entered at a chalcogen are split in full and return early.
    if (element::IsChalcogen(Element(entry)) &&
        CodeIn(g.Code, {{group::kPhosphoramidicAcid, group::kPhosphoramidicAcid},
                        {group::kPhosphoramidothioicAcid, group::kPhosphoramidothioicAcid},
                        {group::kPhosphoramidodithioicAcid, group::kPhosphoramidodithioicAcid}})) {
        // An amide of a phosphoric acid entered at an ester chalcogen: every
        // other atom on the phosphorus is a prefix of its own (hydroxy,
        // R-oxy, R-amino) on the phosphoryl-oxy part.
        const PString<kMaxGroupAtoms> atoms = g.Atoms;
        // Only atoms singly bonded to the phosphorus become prefixes.
        for (std::size_t k = 1; k <= atoms.size(); ++k)
            if (atoms[k] != x && atoms[k] != entry && BondValue(atoms[k], p) == 1)
                PrefixPhosphorusAtom(cs, g, first, atoms[k]);
        SetAtoms(g, {p, x, entry});
        PhosphorylPrefix(x, entry, g.Text);
        g.Code = group::kPrefixOnly;
        g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
        return;
    }
    // Other codes entered at a chalcogen: hydroxy is the last chalcogen singly bonded to the
    // phosphorus whose only bond inside the group is to the phosphorus.
    if (element::IsChalcogen(Element(entry))) {
        GroupRecord second = first;
        int hydroxy = 0;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int a = g.Atoms[k];
            if (a == x || a == p || a == entry || !element::IsChalcogen(Element(a)) || BondValue(a, p) != 1) continue;
            // Counts group atoms bonded to a. A count of 1 means only the phosphorus, a free OH.
            int inGroup = 0;
            for (std::size_t m = 1; m <= g.Atoms.size(); ++m)
                if (BondValue(a, g.Atoms[m]) != 0) ++inGroup;
            if (inGroup == 1) hydroxy = a;
        }
        if (hydroxy) SetFirstAtom(first, hydroxy);
        SimpleElementPrefix(first, cs.previous);
        AppendGroupRecord(*cs.groups, first);
        second.Atoms.clear();
        // The remaining atoms (halogen, pseudohalogen, nitrogen) form the second record, named by
        // GroupCodePrefix.
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int a = g.Atoms[k];
            if (a != x && a != p && a != entry && a != hydroxy) second.Atoms.push_back(static_cast<byte>(a));
        }
        GroupCodePrefix(g, second);
        AppendGroupRecord(*cs.groups, second);
        SetAtoms(g, {p, x, entry});
        PhosphorylPrefix(x, entry, g.Text);
        g.Code = group::kPrefixOnly;
        g.AuxAtom1 = 0;
        return;
    }
    // A second amino group on the phosphorus (a diamide), not bonded to the
    // entry nitrogen, is a prefix of its own like a halogen or ester
    // oxygen there; so is every atom of a diamide or amide halide entered
    // at a nitrogen without substituents.
    auto otherAmino = [&](int a) {
        // A nitrogen on the phosphorus not bonded to the entry atom: a second amide nitrogen, not
        // part of the entry's hydrazine.
        return Element(a) == element::kNitrogen && a != entry && BondValue(a, entry) == 0 && BondValue(a, p) == 1;
    };
    // Any halogen, second amino or cyano carbon makes the group mixed.
    bool mixed = false;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (element::IsHalogen(Element(g.Atoms[k])) || otherAmino(g.Atoms[k]) || CyanoNitrogen(g, g.Atoms[k]))
            mixed = true;
    // Free acid and not mixed: all non-nitrogen atoms form one phosphono-type record.
    if (g.Variant == 0 && !mixed) {
        first.Atoms.clear();
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (Element(g.Atoms[k]) != element::kNitrogen) first.Atoms.push_back(g.Atoms[k]);
        switch (g.Code) {
            case group::kPhosphorohydrazidicAcid:
            case group::kPhosphoramidicAcid: first.Text.assign("%phosphono"); break;
            case group::kPhosphorohydrazidothioicAcid:
            case group::kPhosphoramidothioicAcid: first.Text.assign(CompoundPrefix("thiophosphono")); break;
            case group::kPhosphorohydrazidodithioicAcid:
            case group::kPhosphoramidodithioicAcid: first.Text.assign(CompoundPrefix("dithiophosphono")); break;
            default: break;
        }
        AppendGroupRecord(*cs.groups, first);
    } else {
        // Otherwise a phosphoryl record is appended, then one prefix record for each other
        // substituent.
        GroupRecord second = first;
        SetAtoms(second, {p, x});
        if (Element(x) == element::kOxygen) second.Text.assign("%phosphoryl");
        else if (Element(x) == element::kSulfur) second.Text.assign("%thiophosphoryl");
        AppendGroupRecord(*cs.groups, second);
        const PString<kMaxGroupAtoms> atoms = g.Atoms;
        for (std::size_t k = 1; k <= atoms.size(); ++k)
            if (atoms[k] != x && atoms[k] != p && (Element(atoms[k]) != element::kNitrogen || otherAmino(atoms[k])) &&
                !IsCyanoNitrogen(g, atoms[k]))
                PrefixPhosphorusAtom(cs, g, first, atoms[k]);
        // The record keeps every atom except the second aminos and cyano nitrogens, which now have
        // records of their own.
        PString<kMaxGroupAtoms> kept;
        for (std::size_t k = 1; k <= atoms.size(); ++k)
            if (!otherAmino(atoms[k]) && !IsCyanoNitrogen(g, atoms[k])) kept.push_back(atoms[k]);
        g.Atoms = kept;
    }
    // NitrogenPrefix then cuts the record to the entry atom, or to the entry atom plus its
    // hydrazine partner.
    NitrogenPrefix(cs, g);
}

void PhosphanylFamily(CallState& cs, GroupRecord& g) {
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    // Every atom other than the last phosphorus becomes a prefix; the record becomes
    // "%phosphanyl".
    const int p = LastOfElement(g, element::kPhosphorus);
    const PString<kMaxGroupAtoms> atoms = g.Atoms;
    for (std::size_t k = 1; k <= atoms.size(); ++k)
        if (atoms[k] != p) PrefixPhosphorusAtom(cs, g, first, atoms[k]);
    SetAtoms(g, {p});
    g.Text.assign("%phosphanyl");
    g.AuxAtom1 = 0;
    g.Code = group::kPrefixOnly;
    g.Variant = 0;
}

// ---- Nitrogen and chalcogen-H groups ----

int LinkBond(const CallState& cs) { return BondValue(cs.entry, cs.previous); }

// The target holds the group's last atom and the name of its last chalcogen.
void ChalcogenPrefix(const GroupRecord& g, GroupRecord& target) {
    // More than one link atom gives oxy or sulfanyl; otherwise hydroxy or mercapto.
    const bool many = g.LinkAtomCount > 1;
    // The text follows the last chalcogen, but slot 1 is rewritten on every pass, so it ends up as
    // the group's last atom of any element.
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        switch (Element(a)) {
            case element::kOxygen: target.Text.assign(many ? "%oxy" : "%hydroxy"); break;
            case element::kSulfur: target.Text.assign(many ? CompoundPrefix("sulfanyl") : "%mercapto"); break;
            case element::kSelenium: target.Text.assign(CompoundPrefix("selanyl")); break;
            case element::kTellurium: target.Text.assign(CompoundPrefix("tellanyl")); break;
            default: break;
        }
        SetFirstAtom(target, a);
    }
    if (target.Atoms.size() > 1) target.Atoms.resize(1);
}

void HalogenPseudohalogenPrefix(const GroupRecord& g, GroupRecord& target, int entry) {
    int carbon = 0, nitrogen = 0;
    // The C=N pair is found from the side the walk entered at.
    if (Element(entry) == element::kNitrogen) {
        nitrogen = entry;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (BondValue(g.Atoms[k], entry) == 2) carbon = g.Atoms[k];
    } else if (Element(entry) == element::kCarbon) {
        carbon = entry;
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
            if (BondValue(g.Atoms[k], entry) == 2) nitrogen = g.Atoms[k];
    }
    int firstAtom = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        // firstAtom is the last atom outside the pair singly bonded to the carbon.
        if (a != carbon && a != nitrogen && BondValue(a, carbon) == 1) firstAtom = a;
    }
    if (target.Atoms.size() > 1) target.Atoms.resize(1);
    SetFirstAtom(target, firstAtom);
    // The target holds firstAtom first, then every other atom outside the pair.
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (a != carbon && a != nitrogen && a != firstAtom) target.Atoms.push_back(static_cast<byte>(a));
    }
    SetCarbonimidoylEndPrefix(target, g);
}

void ChalcogenHFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int ee = Element(entry);
    int imineN = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element::kNitrogen && BondValue(g.Atoms[k], entry) == 2) imineN = g.Atoms[k];
    // A carbon entry whose imine nitrogen has only one neighbour leaves the record unchanged.
    if (ee == element::kCarbon && imineN && NeighbourCount(imineN) == 1) return;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    GroupRecord second = first;
    // The carbonimidoyl halide takes the halogen route; every other code here takes the chalcogen
    // route.
    if (g.Code == group::kCarbonimidoylHalide) HalogenPseudohalogenPrefix(g, first, entry);
    else ChalcogenPrefix(g, first);
    // Carbon entry: the imine splits off as "imine!imino" and the record becomes methyl.
    if (ee == element::kCarbon) {
        SetAtoms(second, {imineN});
        second.Text.assign("imine!imino");
        AppendGroupRecord(*cs.groups, second);
        g.Text.assign("%methyl");
    } else if (ee == element::kNitrogen) {
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            const int a = g.Atoms[k];
            // Nitrogen entry: carbons doubly bonded to it, other than first's atom, are released
            // to the chain.
            if (a != entry && a != first.Atoms[1] && BondValue(a, entry) == 2 && Element(a) == element::kCarbon)
                ReleaseCarbon(cs, a);
        }
        g.Text.assign("amine!amino");
    }
    AppendGroupRecord(*cs.groups, first);
    // In every case the record is cut to the entry atom and made prefix-only.
    SetAtoms(g, {entry});
    g.Code = group::kPrefixOnly;
    g.Variant = 0;
    g.AuxAtom1 = g.AuxAtom2 = 0;
}

void AmideAtNitrogen(CallState& cs, GroupRecord& g) {
    if (Element(cs.entry) != element::kNitrogen) return;
    GroupRecord first = WorkRecord();
    // The code names the acyl part; any other code keeps WorkRecord's text.
    switch (g.Code) {
        case group::kSulfonamide: first.Text.assign("#" + kCompoundText + "sulfonyl"); break;
        case group::kSulfonothioamide: first.Text.assign("#" + kCompoundText + "sulfonothioyl"); break;
        case group::kSulfinamide: first.Text.assign("#" + kCompoundText + "sulfinyl"); break;
        case group::kSelenonamide: first.Text.assign("#" + kCompoundText + "selenonyl"); break;
        case group::kTelluronamide: first.Text.assign("#" + kCompoundText + "telluronyl"); break;
        case group::kFormamide: first.Text.assign("%formyl"); break;
        case group::kThioformamide: first.Text.assign(CompoundPrefix("thioformyl")); break;
        default: break;
    }
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (g.Atoms[k] != cs.entry) first.Atoms.push_back(g.Atoms[k]);
    // Runs after the text is set; ClearGroupSlot does not touch the text.
    ClearGroupSlot(first);
    if (LinkBond(cs) == 1) g.Text.assign("amine!amino");
    else if (LinkBond(cs) == 2) g.Text.assign("imine!imino");
    SetAtoms(g, {cs.entry});
    g.Code = group::kPrefixOnly;
    g.Variant = 0;
    // The outer atoms on the acyl part become its link atoms, as in CarryOuterAtoms' own example
    // of a sulfonamide.
    CarryOuterAtoms(g, first);
    AppendGroupRecord(*cs.groups, first);
}

void AmidinePrefix(GroupRecord& amino, GroupRecord& formimidoyl, int aminoN, int iminoN, int carbon, bool doubly,
                   int code) {
    // The amino nitrogen becomes a prefix-only amino record.
    SetAtoms(amino, {aminoN});
    amino.Code = group::kPrefixOnly;
    amino.Variant = 0;
    amino.AuxAtom1 = amino.AuxAtom2 = 0;
    amino.Text.assign("amine!amino");
    SetAtoms(formimidoyl, {iminoN, carbon});
    // With the double bond moved (doubly false), the other record keeps the code as formimidoyl,
    // with the imino nitrogen as key. Otherwise it is a prefix-only methyleneamino.
    if (!doubly) {
        formimidoyl.Code = static_cast<byte>(code);
        formimidoyl.Text.assign("%formimidoyl");
        formimidoyl.AuxAtom1 = static_cast<byte>(iminoN);
        formimidoyl.AuxAtom2 = 0;
    } else {
        formimidoyl.Text.assign("%methyleneamino");
        formimidoyl.Code = group::kPrefixOnly;
        formimidoyl.Variant = 0;
        formimidoyl.AuxAtom1 = formimidoyl.AuxAtom2 = 0;
    }
}

bool Formamidine(CallState& cs, GroupRecord& g) {
    // An already named formimidoylimino not entered by a single bond only swaps its key atoms, so
    // the entry atom ends up as AuxAtom2. The walk then goes on.
    if (Is(g, "formamidine%formimidoylimino") && LinkBond(cs) != 1) {
        if (cs.entry == g.AuxAtom1) std::swap(g.AuxAtom1, g.AuxAtom2);
        return true;
    }
    const int carbon = LastOfElement(g, element::kCarbon);
    int aminoN = 0, iminoN = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        // aminoN is the last atom singly bonded to the carbon, iminoN the last doubly bonded one.
        if (BondValue(a, carbon) == 1) aminoN = a;
        else if (BondValue(a, carbon) == 2) iminoN = a;
    }
    GroupRecord first = WorkRecord();
    const int code = g.Code;
    // If the entry atom is the amino nitrogen, the record becomes the amino part and first the
    // formimidoyl part; otherwise the roles swap.
    if (aminoN == cs.entry) AmidinePrefix(g, first, aminoN, iminoN, carbon, cs.doubly, code);
    else AmidinePrefix(first, g, aminoN, iminoN, carbon, cs.doubly, code);
    AppendGroupRecord(*cs.groups, first);
    // The walk ends after a split.
    return false;
}

// First nitrogen other than the entry atom -> first key atom (d1), later ones
// -> second key atom (adding to d2).
void NitrogenKeyAtoms(GroupRecord& g, int entry, int& d1, int& d2) {
    // With entry 0 every nitrogen counts. Example: nitrogens with 2, 1 and 3 neighbours give d1 =
    // 2 and d2 = 4, with AuxAtom2 being the third.
    d1 = d2 = 0;
    bool firstSeen = false;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        const int a = g.Atoms[k];
        if (Element(a) != element::kNitrogen || a == entry) continue;
        if (!firstSeen) {
            firstSeen = true;
            g.AuxAtom1 = static_cast<byte>(a);
            d1 = NeighbourCount(a);
        } else {
            g.AuxAtom2 = static_cast<byte>(a);
            d2 += NeighbourCount(a);
        }
    }
}

void FirstFourAtoms(GroupRecord& g, int a1, int a2, int a3, int a4) {
    // Rewrites in place without resizing. Slots past the fourth are zeroed; with fewer than four
    // atoms only the first n values are written.
    const std::size_t n = g.Atoms.size();
    const int v[4] = {a1, a2, a3, a4};
    for (std::size_t i = 1; i <= n; ++i) g.Atoms[i] = i <= 4 ? static_cast<byte>(v[i - 1]) : byte{0};
}

int LastChalcogen(const GroupRecord& g) {
    int a = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (element::IsChalcogen(Element(g.Atoms[k]))) a = g.Atoms[k];
    return a;
}

int LastNitrogenOtherThan(const GroupRecord& g, int entry) {
    int a = 0;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element::kNitrogen && g.Atoms[k] != entry) a = g.Atoms[k];
    return a;
}

bool Isoureido(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int c = g.Code;
    // The class is cleared before any branch sets it.
    g.ClassLetter = group::kClassNone;
    if (Element(entry) == element::kNitrogen) {
        const int lb = LinkBond(cs);
        // Entered at a nitrogen by a single bond: isoureido, with atoms reordered as entry atom,
        // chalcogen, other nitrogen, carbon.
        if (lb == 1) {
            static const std::string kNames[] = {"%isoureido", CompoundPrefix("isothioureido"),
                                                 CompoundPrefix("isoselenoureido"), CompoundPrefix("isotelluroureido")};
            g.Text.assign(kNames[c - group::kFirstIsourea]);
            FirstFourAtoms(g, entry, LastChalcogen(g), LastNitrogenOtherThan(g, entry),
                           LastOfElement(g, element::kCarbon));
            return false;
        }
        // Bond orders other than 1 and 2 leave the record and end the walk.
        if (lb != 2) return false;
        bool handled = false;
        int release = 0;
        const PString<kMaxGroupAtoms> atoms = g.Atoms;
        for (std::size_t k = 1; k <= atoms.size(); ++k) {
            const int n = atoms[k];
            if (Element(n) != element::kNitrogen || n == entry) continue;
            bool bonded = false;
            for (int m = 1; m <= g.LinkAtomCount && m <= kMaxLinkAtoms; ++m)
                if (BondValue(g.LinkAtoms[m], n) != 0) bonded = true;
            // A non-entry nitrogen bonded to a link atom splits off as its own imino record. The
            // chalcogen becomes a second record, and a non-link carbon is marked for release.
            if (bonded) {
                handled = true;
                GroupRecord first = WorkRecord();
                first.Text.assign("%imino");
                SetAtoms(first, {n});
                ClearGroupSlot(first);
                AppendGroupRecord(*cs.groups, first);
                GroupRecord second = WorkRecord();
                // Here the threshold is more than two link atoms, one more than in the branch
                // below.
                const bool many = g.LinkAtomCount > 2;
                for (std::size_t m = 1; m <= atoms.size(); ++m) {
                    const int a = atoms[m];
                    if (element::IsChalcogen(Element(a))) {
                        SetFirstAtom(second, a);
                        switch (Element(a)) {
                            case element::kOxygen: second.Text.assign(many ? "%oxy" : "%hydroxy"); break;
                            case element::kSulfur:
                                second.Text.assign(many ? CompoundPrefix("sulfanyl") : "%mercapto");
                                break;
                            case element::kSelenium: second.Text.assign(CompoundPrefix("selanyl")); break;
                            default: second.Text.assign(CompoundPrefix("tellanyl")); break;
                        }
                    } else if (Element(a) == element::kCarbon && !IsLinkAtom(g, a)) {
                        release = a;
                    }
                }
                if (second.Atoms.size() > 1) second.Atoms.resize(1);
                second.Code = group::kPrefixOnly;
                second.Variant = 0;
                second.AuxAtom1 = second.AuxAtom2 = 0;
                AppendGroupRecord(*cs.groups, second);
            } else {
                // A non-entry nitrogen not bonded to any link atom renames the whole record as a
                // carbonimidoylimino prefix.
                const bool many = g.LinkAtomCount > 1;
                switch (c) {
                    case group::kIsourea:
                        g.Text.assign(many ? CompoundPrefix("oxycarbonimidoylimino")
                                           : CompoundPrefix("hydroxycarbonimidoylimino"));
                        break;
                    case group::kIsothiourea:
                        g.Text.assign(many ? CompoundPrefix("sulfanylcarbonimidoylimino")
                                           : CompoundPrefix("mercaptocarbonimidoylimino"));
                        break;
                    case group::kIsoselenourea: g.Text.assign(CompoundPrefix("selanylcarbonimidoylimino")); break;
                    default: g.Text.assign(CompoundPrefix("tellanylcarbonimidoylimino")); break;
                }
                g.Code = group::kPrefixOnly;
            }
        }
        // After a split the record is an imino on the entry atom, and the marked carbon moves to
        // the chain.
        if (handled) {
            g.Text.assign("%imino");
            SetAtoms(g, {entry});
            g.Code = group::kPrefixOnly;
            if (release) ReleaseCarbon(cs, release);
            return false;
        }
        // No split: the walk goes on.
        return true;
    }
    // Entered at a chalcogen: carbamimidoyl-oxy, -sulfanyl and so on.
    if (const std::string w =
            ChalcogenWord(Element(entry), CompoundPrefix("carbamimidoyloxy"), CompoundPrefix("carbamimidoylsulfanyl"),
                          CompoundPrefix("carbamimidoylselanyl"), CompoundPrefix("carbamimidoyltellanyl"));
        !w.empty())
        g.Text.assign(w);
    // More than two link atoms: the ends are ordered by neighbour count. d1 < d2 swaps so AuxAtom1
    // has more neighbours. Equal counts above 1 mark equal ends and make the record prefix-only.
    // Equal counts of 0 or 1 leave the class unset.
    if (g.LinkAtomCount > 2) {
        int d1 = 0, d2 = 0;
        NitrogenKeyAtoms(g, 0, d1, d2);
        if (d1 < d2) {
            std::swap(g.AuxAtom1, g.AuxAtom2);
            g.ClassLetter = group::kClassOrderedEnds;
        } else if (d1 == d2 && d1 > 1) {
            g.ClassLetter = group::kClassEqualEnds;
            g.Code = group::kPrefixOnly;
        } else if (d1 > d2) {
            g.ClassLetter = group::kClassOrderedEnds;
        }
    } else {
        g.Code = group::kPrefixOnly;
    }
    return false;
}

// A semicarbazide or carbonohydrazide entered at a hydrazine end by a
// single bond keeps its prefix, numbered from that end (N1), and its atoms
// in locant order ("4-phenyl-semicarbazido"); a semicarbazone, entered at N1
// by its double bond, is the semicarbazono prefix of the same numbering
// ("4-methyl-thiosemicarbazono").  Entered at another nitrogen it has no
// prefix of its own here.
bool SemicarbazideAtEnd(CallState& cs, GroupRecord& g) {
    // Groups not in locant order go on to the plain ureido handling.
    if (!UreaInLocantOrder(g)) return false;
    TurnCarbonohydrazide(g, cs.entry);
    static constexpr std::string_view kSingle = "semicarbazido", kDouble = "semicarbazono";
    const int lb = LinkBond(cs);
    // A hydrazone is a double-bond entry whose text ends in "semicarbazido".
    const bool hydrazone = lb == 2 && EndsWith(g.Text.view(), kSingle);
    bool end = Element(cs.entry) == element::kNitrogen && (lb == 1 || hydrazone);
    int groupNeighbours = 0;
    // The entry atom must be a nitrogen bonded to exactly one group atom, and that atom a
    // nitrogen.
    for (std::size_t k = 1; k <= g.Atoms.size() && end; ++k) {
        const byte x = g.Atoms[k];
        if (x == cs.entry || BondValue(cs.entry, x) == 0) continue;
        ++groupNeighbours;
        if (Element(x) != element::kNitrogen) end = false;
    }
    // Any other entry fails the perception and returns true, so Ureido does nothing more.
    if (!end || groupNeighbours != 1) {
        Fail(kErrUnknownGroup);
        return true;
    }
    if (hydrazone) {
        std::string t(g.Text.view());
        // Swaps the suffix. Example: "4-methyl-thiosemicarbazido" becomes
        // "4-methyl-thiosemicarbazono".
        t.replace(t.size() - kSingle.size(), kSingle.size(), kDouble);
        g.Text.assign(t);
    }
    return true;
}

void Ureido(CallState& cs, GroupRecord& g) {
    if (SemicarbazideAtEnd(cs, g)) {
        g.ClassLetter = group::kClassNone;
        return;
    }
    const int lb = LinkBond(cs);
    // Single bond: the atoms are reordered as entry atom, chalcogen, other nitrogen, carbon, and
    // the chalcogen's element picks ureido or a chalcogen variant.
    if (lb == 1) {
        g.ClassLetter = group::kClassNone;
        const int o = LastChalcogen(g);
        FirstFourAtoms(g, cs.entry, o, LastNitrogenOtherThan(g, cs.entry), LastOfElement(g, element::kCarbon));
        if (const std::string w = ChalcogenWord(Element(o), "%ureido", CompoundPrefix("thioureido"),
                                                CompoundPrefix("selenoureido"), CompoundPrefix("telluroureido"));
            !w.empty())
            g.Text.assign(w);
    } else if (lb == 2) {
        // Double bond: the name is indexed by code offset from kFirstUrea, and the record becomes
        // prefix-only.
        static const std::string kNames[] = {CompoundPrefix("carbamoylimino"), CompoundPrefix("thiocarbamoylimino"),
                                             CompoundPrefix("selenocarbamoylimino"),
                                             CompoundPrefix("tellurocarbamoylimino")};
        g.Text.assign(kNames[g.Code - group::kFirstUrea]);
        g.Code = group::kPrefixOnly;
    }
}

void Guanidino(CallState& cs, GroupRecord& g) {
    // A biguanide has no substituent prefix of its own here.
    if (g.Atoms.size() == 7) {
        // Seven atoms fail the perception with no renaming.
        Fail(kErrUnknownGroup);
        return;
    }
    const int lb = LinkBond(cs);
    g.ClassLetter = group::kClassNone;
    if (lb == 1) g.Text.assign("%guanidino");
    else if (lb == 2) g.Text.assign(CompoundPrefix("carbamimidoylimino"));
    int d1 = 0, d2 = 0;
    // The entry atom is excluded, so the key atoms are the two other ends.
    NitrogenKeyAtoms(g, cs.entry, d1, d2);
    const bool equal = d1 == d2 && d1 > 1;
    // A swap makes AuxAtom1 the nitrogen with more neighbours; equal counts above 1 mark one end
    // as higher.
    if (d1 < d2) std::swap(g.AuxAtom1, g.AuxAtom2);
    else if (equal) g.ClassLetter = group::kClassOneHigh;
    const int carbon = LastOfElement(g, element::kCarbon);
    if (g.Atoms.size() >= 4) {
        // Single bond: the atoms are ordered as entry atom, the two key nitrogens, carbon. Double
        // bond: the key nitrogens come first and the entry atom third.
        if (lb == 1) {
            g.Atoms[1] = static_cast<byte>(cs.entry);
            g.Atoms[2] = g.AuxAtom1;
            g.Atoms[3] = g.AuxAtom2;
        } else if (lb == 2) {
            const byte a1 = g.AuxAtom1, a2 = g.AuxAtom2;
            g.Atoms[1] = a1;
            g.Atoms[2] = a2;
            g.Atoms[3] = static_cast<byte>(cs.entry);
        }
        g.Atoms[4] = static_cast<byte>(carbon);
    }
    // For a double bond, equal ends override the one-high class, and two or fewer link atoms make
    // the record prefix-only.
    if (lb == 2) {
        if (equal) g.ClassLetter = group::kClassEqualEnds;
        if (g.LinkAtomCount <= 2) g.Code = group::kPrefixOnly;
    }
    // The key atoms are cleared only after they have been written into the atom list.
    g.AuxAtom1 = g.AuxAtom2 = 0;
}

void Formohydrazide(CallState& cs, GroupRecord& g) {
    GroupRecord first = WorkRecord();
    // Only the two formohydrazide codes reach here; the non-formo one takes the thioformyl name.
    first.Text.assign(g.Code == group::kFormohydrazide ? "%formyl" : CompoundPrefix("thioformyl"));
    PString<kMaxGroupAtoms> nitrogens;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        if (Element(g.Atoms[k]) != element::kNitrogen) first.Atoms.push_back(g.Atoms[k]);
        else nitrogens.push_back(g.Atoms[k]);
    }
    if (LinkBond(cs) == 1) g.Text.assign(":hydrazino");
    else if (LinkBond(cs) == 2) g.Text.assign(":hydrazono");
    // Makes AuxAtom1 the entry atom when the walk came in at AuxAtom2.
    if (cs.entry == g.AuxAtom2) std::swap(g.AuxAtom1, g.AuxAtom2);
    // The formyl carbon becomes a link atom of the hydrazine part, so that
    // the tree walks on from its nitrogen to the formyl record.
    for (std::size_t k = 1; k <= first.Atoms.size(); ++k)
        if (Element(first.Atoms[k]) == element::kCarbon) AddLinkOnce(g, first.Atoms[k]);
    // The record keeps only its nitrogens, in their original order.
    g.Atoms = nitrogens;
    AppendGroupRecord(*cs.groups, first);
}

// The attachment of a group that hangs on no real atom: the perception
// marker, or the temporary atom of principal-group attachment.
bool HangsOnNothing(const GroupRecord& g) {
    // AtomCount + 1 is one past the last real atom.
    return g.AttachmentAtom == kVirtualAttachment || g.AttachmentAtom == St().AtomCount + 1;
}

void OximeFamily(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int ee = Element(entry);
    // Entered at carbon or nitrogen: the non-entry end splits off and the record is cut to the
    // entry atom.
    if (ee == element::kCarbon || ee == element::kNitrogen) {
        GroupRecord first = WorkRecord();
        ClearGroupSlot(first);
        if (ee == element::kNitrogen) {
            // The last group atom other than the entry atom.
            int last = 0;
            for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
                if (g.Atoms[k] != entry) last = g.Atoms[k];
            SetAtoms(first, {last});
            switch (Element(last)) {
                case element::kOxygen:
                    // Ketones are hydroxy only without link atoms; other codes are hydroxy only
                    // when the group hangs on nothing.
                    if (g.Code == group::kKetone) first.Text.assign(g.LinkAtomCount == 0 ? "%hydroxy" : "%oxy");
                    else first.Text.assign(HangsOnNothing(g) ? "%hydroxy" : "%oxy");
                    break;
                case element::kSulfur:
                    first.Text.assign(HangsOnNothing(g) ? "%mercapto" : CompoundPrefix("sulfanyl"));
                    break;
                case element::kSelenium: first.Text.assign(CompoundPrefix("selanyl")); break;
                case element::kTellurium: first.Text.assign(CompoundPrefix("tellanyl")); break;
                default: break;
            }
            g.Text.assign(g.Code == group::kKetone ? "imine!imino" : "amine!amino");
        } else {
            // Carbon entry: the nitrogen and oxygen atoms split off as hydroxyimino or oxyimino,
            // and the record becomes methyl.
            first.Atoms.clear();
            for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
                if (Element(g.Atoms[k]) == element::kNitrogen || Element(g.Atoms[k]) == element::kOxygen)
                    first.Atoms.push_back(g.Atoms[k]);
            first.Text.assign(g.LinkAtomCount == 0 ? "%hydroxyimino" : "%oxyimino");
            g.Text.assign("%methyl");
        }
        // What sits on the oxime's chalcogen (the methyl of a methoxyimino)
        // hangs on the split-off record, else the name drops it.
        CarryOuterAtoms(g, first);
        // The carbon branch already picked oxyimino by link count, so only the nitrogen branch is
        // checked again.
        if (ee == element::kNitrogen && first.LinkAtomCount > 0) {
            // A chalcogen that carries it is a linking prefix: "oxy", not "hydroxy".
            if (first.Text.view() == "%hydroxy") first.Text.assign("%oxy");
            else if (first.Text.view() == "%mercapto") first.Text.assign(CompoundPrefix("sulfanyl"));
        }
        SetAtoms(g, {entry});
        g.Code = group::kPrefixOnly;
        g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
        AppendGroupRecord(*cs.groups, first);
    } else if (g.Code >= group::kHydroxylamine && element::IsChalcogen(Element(entry))) {
        // Entered at the chalcogen (an O-substituted hydroxylamine and its S,
        // Se, Te analogues): the nitrogen is the far end of the prefix,
        // "aminooxy"; "hydroxyamino" would put the nitrogen at the entry.
        switch (ee) {
            case element::kOxygen: g.Text.assign(CompoundPrefix("aminooxy")); break;
            case element::kSulfur: g.Text.assign(CompoundPrefix("aminosulfanyl")); break;
            case element::kSelenium: g.Text.assign(CompoundPrefix("aminoselanyl")); break;
            default: g.Text.assign(CompoundPrefix("aminotellanyl")); break;
        }
        g.Code = group::kPrefixOnly;
        g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
    } else if (g.Code == group::kCarbaldehyde || g.Code == group::kKetone) {
        PString<kMaxGroupAtoms> rest;
        bool oxime = false;
        int carbon = 0;
        // Carbons go to the chain; every other atom stays, and any nitrogen marks an oxime.
        for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
            if (Element(g.Atoms[k]) == element::kCarbon) {
                ReleaseCarbon(cs, g.Atoms[k]);
                carbon = g.Atoms[k];
            }
            else rest.push_back(g.Atoms[k]);
            if (Element(g.Atoms[k]) == element::kNitrogen) oxime = true;
        }
        // An aldoxime entered at its oxygen is an aminooxy prefix, as a
        // ketoxime is: its carbon, released above, is the ylidene chain on
        // the nitrogen ("ethylideneaminooxy").  "Hydroxyiminomethyl" would
        // turn the group round and drop what the carbon carries.
        if (g.Code == group::kCarbaldehyde && oxime && carbon != 0) {
            // The attachment moves to the released carbon, the last one in the list.
            g.Text.assign("one@" + kCompoundText + "aminooxy");
            g.AttachmentAtom = static_cast<byte>(carbon);
        }
        g.Atoms = rest;
        g.Code = group::kPrefixOnly;
        g.Variant = 0;
        g.AuxAtom1 = g.AuxAtom2 = 0;
    }
}

void DiazeneOxide(CallState& cs, GroupRecord& g) {
    // A carbon parent with link atoms leaves the record unchanged unless it has four atoms.
    if (Element(cs.previous) == element::kCarbon && g.LinkAtomCount > 0 && g.Atoms.size() != 4) return;
    GroupRecord first = WorkRecord();
    ClearGroupSlot(first);
    first.Text.assign("%oxy");
    GroupRecord second = first;
    bool seen = false;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k) {
        if (Element(g.Atoms[k]) != element::kOxygen) continue;
        // The first oxygen goes to first, the last later one to second.
        if (!seen) { SetAtoms(first, {g.Atoms[k]}); seen = true; }
        else SetAtoms(second, {g.Atoms[k]});
    }
    AppendGroupRecord(*cs.groups, first);
    // Three atoms give one oxy record, and the code becomes kNitrogenLocantGroup, which keeps the
    // key atoms below. Otherwise the second oxy record is appended too.
    if (g.Atoms.size() == 3) g.Code = group::kNitrogenLocantGroup;
    else AppendGroupRecord(*cs.groups, second);
    g.Text.assign("%diazenyl");
    PString<kMaxGroupAtoms> nitrogens;
    for (std::size_t k = 1; k <= g.Atoms.size(); ++k)
        if (Element(g.Atoms[k]) == element::kNitrogen) {
            nitrogens.push_back(g.Atoms[k]);
            // The nitrogen bonded to the previous atom becomes AuxAtom1, the other AuxAtom2.
            if (BondValue(g.Atoms[k], cs.previous) != 0) g.AuxAtom1 = g.Atoms[k];
            else g.AuxAtom2 = g.Atoms[k];
        }
    g.Atoms = nitrogens;
    if (g.Code != group::kNitrogenLocantGroup) g.AuxAtom1 = g.AuxAtom2 = 0;
}

// Handles one record; true when the walk goes on to the next record.
bool HandleGroup(CallState& cs, GroupRecord& g) {
    const int entry = cs.entry;
    const int c = g.Code;
    // Reset for each record, so a flag left by an earlier record never reaches this one.
    cs.doubly = false;
    if (c == group::kCarboxamidine || c == group::kFormamidine) cs.doubly = MoveAmidineDoubleBond(g, entry);
    // The carbon acids, amides and carbohydrazides entered off-carbon, and the imidic acids
    // entered at a chalcogen, go to the chain prefix split.
    const bool chainRoute = (CodeIn(c, {{group::kFirstCarbonAcid, group::kLastCarbonAcid},
                                        {group::kFirstAmide, group::kCarboxamidine},
                                        {group::kFirstCarbohydrazide, group::kLastCarbohydrazide}}) &&
                             Element(entry) != element::kCarbon) ||
                            (CodeIn(c, {group::kFirstImidicAcid, group::kLastImidicAcid}) &&
                             element::IsChalcogen(Element(entry)));
    if (chainRoute) return ChalcogenChainPrefix(cs, g);
    // The carbonic, sulfuric and sulfurous acids only change their name.
    if (CodeIn(c, {{group::kFirstCarbonicAcid, group::kLastCarbonicAcid},
                   {group::kSulfuricAcid, group::kThiosulfuricAcid},
                   {group::kSulfurousAcid, group::kSulfurousAcid}}))
        return EsterLikeName(g, entry);
    // Each remaining family has its own handler. Only the formamidine and isourea handlers can
    // return true.
    if (CodeIn(c, {group::kFirstSulfurAcid, group::kLastSulfurAcid})) SulfonylFamily(cs, g);
    else if (CodeIn(c, {group::kFirstPhosphorusAcid, group::kLastPhosphorusAcid})) PhosphorylFamily(cs, g);
    else if (CodeIn(c, {{group::kFirstCarbamicAcid, group::kLastCarbamicAcid},
                        {group::kFirstSulfamicAcid, group::kLastSulfamicAcid},
                        {group::kFirstSulfinamicAcid, group::kLastSulfinamicAcid}}))
        CarbamicFamily(cs, g);
    else if (CodeIn(c, {{group::kFirstPhosphoricAcid, group::kPhosphorotelluroicAcid},
                        {group::kPhosphorodithioicAcid, group::kPhosphorodithioicAcid},
                        {group::kPhosphorotrithioicAcid, group::kLastPhosphoricAcid}}))
        PhosphonoEsterFamily(cs, g);
    else if (c == group::kPhosphorimidicAcid || c == group::kPhosphorimidothioicAcid) PhosphorimidoylFamily(cs, g);
    else if (CodeIn(c, {group::kFirstPhosphoricHalide, group::kLastPhosphoricHalide})) PhosphoricHalideFamily(cs, g);
    else if (CodeIn(c, {group::kFirstPhosphorousAcid, group::kLastPhosphorousAcid})) PhosphanylFamily(cs, g);
    else if (CodeIn(c, {{group::kFirstImidicAcid, group::kLastImidicAcid},
                        {group::kCarbonimidoylHalide, group::kCarbonimidoylHalide}}))
        ChalcogenHFamily(cs, g);
    else if (CodeIn(c, {group::kFirstNitrogenAmide, group::kLastNitrogenAmide})) AmideAtNitrogen(cs, g);
    else if (c == group::kFormamidine) return Formamidine(cs, g);
    else if (CodeIn(c, {group::kFirstIsourea, group::kLastIsourea})) return Isoureido(cs, g);
    else if (CodeIn(c, {group::kFirstUrea, group::kLastUrea})) Ureido(cs, g);
    else if (c == group::kGuanidine) Guanidino(cs, g);
    else if (c == group::kFormohydrazide || c == group::kThioformohydrazide) Formohydrazide(cs, g);
    else if (c == group::kCarbaldehyde || c == group::kKetone || c == group::kHydroxylamine ||
             c == group::kThiohydroxylamine || c == group::kSelenohydroxylamine || c == group::kTellurohydroxylamine)
        OximeFamily(cs, g);
    else if (c == group::kDiazene) DiazeneOxide(cs, g);
    // Every handler without its own return ends the walk.
    return false;
}

}  // namespace

void PerceiveSubstituentGroups(int entry, int previous, GroupRecord*& groups, AtomSet& groupAtoms,
                               AtomSet& chainCarbons) {
    // Bundles the arguments so the handlers share one state.
    CallState cs;
    cs.entry = entry;
    cs.previous = previous;
    cs.groups = &groups;
    cs.groupAtoms = &groupAtoms;
    cs.chainCarbons = &chainCarbons;
    // Records are visited in list order from the head.
    for (GroupRecord* g = groups; g; g = g->next) {
        // Only qualifying records that contain the entry atom are handled.
        if (!Qualifies(*g) || !Contains(*g, entry)) continue;
        // The first handled record that does not ask to go on ends the call.
        if (!HandleGroup(cs, *g)) return;
    }
}

}  // namespace lexorin
