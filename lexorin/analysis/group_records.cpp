// Group records from the dictionary matcher's matches, and the list helpers
// of group perception (counting, copying in code order, principal class).
#include <algorithm>
#include <string>
#include <vector>

#include "common/thread_kept.h"
#include "lexorin/model/codes.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/markers.h"
#include "lexorin/analysis/dictionary.h"
#include "lexorin/analysis/groups.h"

namespace lexorin {

using marker::kCompoundText;

GroupWorkState& GroupWork() {
    static thread_local GroupWorkState state;
    return state;
}

void ResetGroupWork() {
    GroupWorkState& w = GroupWork();
    FreeList(w.Working);
    FreeList(w.Sorted);
    w.Buffer = GroupRecord{};
    w.AmideNitrogens.clear();
    w.HydroxyAtoms.clear();
    w.LinkSet.clear();
    w.ElementsPresent.reset();
    w.RuleFired = false;
    w.WholeAcidAnion = w.CarbonicAcidAnion = false;
    w.AnionAcidCode = 0;
    w.Anions = 0;
}

byte BondCode(int a, int b) { return InModel(a) && InModel(b) ? Bond(a, b) : byte{0}; }
bool AtomBonded(int a, int b) { return BondCode(a, b) != 0; }

bool IsLinkAtom(const GroupRecord& record, int atom) {
    int n = record.LinkAtomCount <= kMaxLinkAtoms ? record.LinkAtomCount : kMaxLinkAtoms;
    for (int i = 1; i <= n; ++i)
        if (record.LinkAtoms[i] == atom) return true;
    return false;
}

bool HasAtom(const GroupRecord& record, int atom) {
    for (std::size_t i = 1; i <= record.Atoms.size(); ++i)
        if (record.Atoms[i] == atom) return true;
    return false;
}

int ListLength(const GroupRecord* list) {
    int n = 0;
    for (; list; list = list->next) ++n;
    return n;
}

bool AddGroupAtom(GroupRecord& r, int atom) {
    if (!r.Atoms.push_back(static_cast<byte>(atom))) {
        St().AbortFlag = 1;  // more atoms than a group record holds
        return false;
    }
    return true;
}

bool AddLinkAtom(GroupRecord& r, int atom) {
    if (r.LinkAtomCount >= kMaxLinkAtoms) {
        St().AbortFlag = 1;
        return false;
    }
    r.LinkAtoms[++r.LinkAtomCount] = static_cast<byte>(atom);
    return true;
}

const char* HaloPrefixText(byte e) {
    switch (e) {
        case element::kFluorine: return "%fluoro";
        case element::kChlorine: return "%chloro";
        case element::kBromine: return "%bromo";
        case element::kIodine: return "%iodo";
        default: return nullptr;
    }
}

void SetCarbonimidoylEndPrefix(GroupRecord& target, const GroupRecord& group) {
    if (target.Atoms.size() == 1) {
        if (const char* halo = HaloPrefixText(static_cast<byte>(Element(target.Atoms[1])))) target.Text.assign(halo);
        return;
    }
    const std::string_view text = group.Text.view();
    const std::size_t hash = text.find('#');
    if (hash == std::string_view::npos || hash + 2 > text.size()) return;
    const std::string_view word = text.substr(hash + 2, 30);
    if (const char* prefix = PseudohalogenPrefix(word, {"carbonimidoyl"})) target.Text.assign(prefix);
}

const char* PseudohalogenPrefix(std::string_view word, std::initializer_list<std::string_view> carbonyls) {
    static const char* const kPseudohalogens[][2] = {{"azido", "%azido"},
                                                     {"isocyanato", "%isocyanato"},
                                                     {"isothiocyanato", "%isothiocyanato"},
                                                     {"isoselenocyanato", "%isoselenocyanato"},
                                                     {"isotellurocyanato", "%isotellurocyanato"},
                                                     {"isocyano", "%isocyano"}};
    for (const auto& row : kPseudohalogens) {
        const std::string_view stem = row[0];
        if (word.substr(0, stem.size()) != stem) continue;
        for (std::string_view carbonyl : carbonyls)
            if (word.substr(stem.size()) == carbonyl) return row[1];
    }
    return nullptr;
}

namespace {

// The non-link atoms of the record of one element, in atom order.
template <class F>
void ForNonLink(const GroupRecord& r, F f) {
    for (std::size_t i = 1; i <= r.Atoms.size(); ++i) {
        int a = r.Atoms[i];
        if (!IsLinkAtom(r, a)) f(a);
    }
}

int LastNonLinkOf(const GroupRecord& r, byte element) {
    int last = 0;
    ForNonLink(r, [&](int a) {
        if (Element(a) == element) last = a;
    });
    return last;
}

// Ester- and amide-type groups: chalcogen atoms bonded to link atoms become
// the auxiliary atoms, the link atom on the nitrogen the attachment atom.
void EsterAmideCorrection(GroupRecord& r) {
    r.AuxAtom1 = r.AuxAtom2 = 0;
    for (int l = 1; l <= r.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
        for (std::size_t i = 1; i <= r.Atoms.size(); ++i) {
            int a = r.Atoms[i];
            if (!element::IsChalcogen(Element(a)) || !AtomBonded(a, r.LinkAtoms[l])) continue;
            if (a == r.AuxAtom1 || a == r.AuxAtom2) continue;
            if (!r.AuxAtom1) r.AuxAtom1 = static_cast<byte>(a);
            else if (!r.AuxAtom2) r.AuxAtom2 = static_cast<byte>(a);
        }
    if (r.AuxAtom1) r.Variant = 2;
    int n = LastNonLinkOf(r, element::kNitrogen);
    if (n) {
        int att = 0;
        for (int l = 1; l <= r.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
            if (AtomBonded(r.LinkAtoms[l], n)) att = r.LinkAtoms[l];
        if (att) r.AttachmentAtom = static_cast<byte>(att);
    }
    GroupRecord old = r;
    r.Atoms.clear();
    r.LinkAtomCount = 0;
    for (int i = 1; i <= kMaxLinkAtoms; ++i) r.LinkAtoms[i] = 0;
    for (std::size_t i = 1; i <= old.Atoms.size(); ++i) {
        int a = old.Atoms[i];
        if (a == old.AttachmentAtom || a == old.AuxAtom1 || a == old.AuxAtom2) continue;
        AddGroupAtom(r, a);
        if (IsLinkAtom(old, a)) AddLinkAtom(r, a);
    }
    if (old.AuxAtom1) AddGroupAtom(r, old.AuxAtom1);
    if (old.AuxAtom2) AddGroupAtom(r, old.AuxAtom2);
}

// The ester- and amide-type groups with two nitrogen atoms (a hydrazine part):
// their nitrogen on the pivot atom comes first.
constexpr int kNitrogenPairCodes[] = {
    group::kCarbazicAcid,
    group::kThiocarbazicAcid,
    group::kSelenocarbazicAcid,
    group::kTellurocarbazicAcid,
    group::kDithiocarbazicAcid,
    group::kHydrazinesulfonicAcid,
    group::kHydrazinethiosulfonicAcid,
    group::kHydrazinesulfinicAcid,
    group::kHydrazinethiosulfinicAcid,
    group::kPhosphorohydrazidicAcid,
    group::kPhosphorohydrazidothioicAcid,
    group::kPhosphorohydrazidodithioicAcid,
};

bool HasNitrogenPair(int code) {
    for (int c : kNitrogenPairCodes)
        if (code == c) return true;
    return false;
}

// Codes with two nitrogen atoms: the nitrogen on the pivot atom first.  The
// pivot is the carbon or phosphorus atom of the carbazic and phosphorus acids,
// else the sulfur atom bonded to a nitrogen.
void NitrogensToFront(GroupRecord& r) {
    const int c = r.Code;
    int pivot = 0;
    if (CodeIn(c, {{group::kFirstCarbamicAcid, group::kDithiocarbazicAcid},
                   {group::kPhosphorohydrazidicAcid, group::kPhosphorohydrazidodithioicAcid}})) {
        ForNonLink(r, [&](int a) {
            if (Element(a) == element::kCarbon || Element(a) == element::kPhosphorus) pivot = a;
        });
    } else {
        ForNonLink(r, [&](int a) {
            if (Element(a) != element::kSulfur) return;
            bool onN = false;
            ForNonLink(r, [&](int b) {
                if (Element(b) == element::kNitrogen && BondCode(a, b) == 1) onN = true;
            });
            if (onN) pivot = a;
        });
    }
    int first = 0, second = 0;
    ForNonLink(r, [&](int a) {
        if (Element(a) == element::kNitrogen && BondCode(a, pivot) == 1 && !first) first = a;
    });
    ForNonLink(r, [&](int a) {
        if (Element(a) == element::kNitrogen && a != first && !second) second = a;
    });
    if (!first || !second) return;  // not the two-nitrogen shape
    PString<kMaxGroupAtoms> atoms;
    atoms.push_back(static_cast<byte>(first));
    atoms.push_back(static_cast<byte>(second));
    for (std::size_t i = 1; i <= r.Atoms.size(); ++i)
        if (r.Atoms[i] != first && r.Atoms[i] != second) atoms.push_back(r.Atoms[i]);
    r.Atoms = atoms;
}

void GeneralCase(GroupRecord& r) {
    GroupWorkState& w = GroupWork();
    const int c = r.Code;
    if (CodeIn(c, {group::kFirstImidicAcid, group::kLastImidicAcid})) ForNonLink(r, [&](int a) {
            if (Element(a) == element::kNitrogen) w.AmideNitrogens.add(static_cast<unsigned>(a));
        });
    if (CodeIn(c, {group::kFirstPhosphinicAcid, group::kLastPhosphinicAcid})) {
        for (std::size_t i = 1; i <= r.Atoms.size(); ++i) {
            int a = r.Atoms[i];
            byte e = Element(a);
            if (e != element::kOxygen && e != element::kSulfur) continue;
            for (int l = 1; l <= r.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                if (AtomBonded(a, r.LinkAtoms[l])) r.AuxAtom1 = static_cast<byte>(a);
        }
        if (r.LinkAtomCount > 1 || r.AuxAtom1) r.Variant = 2;
        return;
    }
    const bool esterAmide = group::IsAmidoAcid(c);
    if (esterAmide) {
        EsterAmideCorrection(r);
        if (HasNitrogenPair(c)) NitrogensToFront(r);
        return;
    }
    r.Variant = 2;
    if (CodeIn(c, {group::kFirstWholeNitrogenAcid, group::kLastWholeNitrogenAcid}))
        r.AuxAtom1 = static_cast<byte>(LastNonLinkOf(r, element::kNitrogen));
}

}  // namespace

void FillGroupRecord(GroupRecord& r) {
    DictionaryState& d = Dict();
    NamingState& s = St();
    r.Atoms.clear();
    r.AttachmentAtom = 0;
    r.LinkAtomCount = 0;
    for (int i = 0; i <= kMaxLinkAtoms; ++i) r.LinkAtoms[i] = 0;
    for (int k = 1; k <= d.PatternAtomCount && k <= kMaxPatternAtoms; ++k) {
        const PatternAtom& p = d.Pattern[k];
        if (p.Opcode == kOpcodeEnd) break;
        int q = d.MatchedQueryAtom[k];
        int atom = (q >= 1 && q <= kMaxAtoms) ? d.QueryAtom[q] : 0;
        if (p.Opcode <= 1) {
            if (atom && !AddGroupAtom(r, atom)) return;
        } else if (p.Opcode >= 6 && p.Opcode <= 15) {
            if (p.Element == kElementAttachment) {
                r.AttachmentAtom = static_cast<byte>(atom);
            } else if (atom) {
                if (!AddGroupAtom(r, atom) || !AddLinkAtom(r, atom)) return;
            }
        }
    }
    r.AuxAtom1 = r.AuxAtom2 = 0;
    r.Variant = 0;
    r.ClassLetter = group::kClassNone;
    r.LocantKind = 1;
    r.FirstAttachmentAtom = r.AttachmentAtom;
    const int c = r.Code;
    if (c == group::kAttachmentAsLink && r.AttachmentAtom) {
        if (!AddGroupAtom(r, r.AttachmentAtom)) return;
        r.LinkAtomCount = 0;
        AddLinkAtom(r, r.AttachmentAtom);
        r.AttachmentAtom = 0;
    }
    if (r.LinkAtomCount == 0 && c != group::kHydroxylamine && c != group::kThiohydroxylamine &&
        c != group::kSelenohydroxylamine && c != group::kTellurohydroxylamine && c != group::kDiazene)
        return;

    if (CodeIn(c, {{group::kFirstAcid, group::kLastAcid}, {group::kAttachmentAsLink, group::kAttachmentAsLink}})) {
        GeneralCase(r);
    } else if (CodeIn(c, {group::kFirstWholeNitrogenCompound, group::kLastWholeNitrogenCompound})) {
        int l1 = r.LinkAtoms[1];
        for (std::size_t i = 1; i <= r.Atoms.size(); ++i)
            if (r.Atoms[i] != l1 && AtomBonded(r.Atoms[i], l1)) r.AuxAtom1 = r.Atoms[i];
    } else if (CodeIn(c, {{group::kFirstAmide, group::kLastAmide},
                          {group::kFirstNitrogenAmide, group::kLastNitrogenAmide}})) {
        r.Variant = 3;
    } else if (c == group::kCarboxamidine || c == group::kFormamidine || c == group::kHydrazine ||
               c == group::kHydrazineOther) {
        OrderNitrogenPair(r);
        if (r.AuxAtom1 && r.AuxAtom2 && BondCode(r.AuxAtom1, r.AuxAtom2) == 2) {
            r.AuxAtom1 = r.AuxAtom2 = 0;
            r.Code = group::kDiazene;
            r.Text.assign("diazene!" + kCompoundText + (r.LinkAtomCount == 0 ? "diazenyl" : "azo"));
        }
    } else if (CodeIn(c, {group::kFirstHydrazide, group::kLastHydrazide})) {
        r.Variant = 4;
        int aux = 0;
        ForNonLink(r, [&](int a) {
            if (Element(a) != element::kNitrogen) return;
            ForNonLink(r, [&](int b) {
                if (Element(b) == element::kCarbon && BondCode(a, b) == 1) aux = a;
            });
        });
        r.AuxAtom1 = static_cast<byte>(aux);
        int last = 0;
        ForNonLink(r, [&](int a) {
            if (Element(a) == element::kNitrogen && a != aux) last = a;
        });
        r.AuxAtom2 = static_cast<byte>(last);
    } else if (c == group::kCarbaldehyde || c == group::kKetone || c == group::kHydroxylamine ||
               c == group::kThiohydroxylamine || c == group::kSelenohydroxylamine ||
               c == group::kTellurohydroxylamine) {
        if (r.AttachmentAtom == 0) r.AttachmentAtom = kVirtualAttachment;
        r.AuxAtom1 = static_cast<byte>(LastNonLinkOf(r, element::kNitrogen));
        int ch = 0;
        ForNonLink(r, [&](int a) {
            if (element::IsChalcogen(Element(a))) ch = a;
        });
        r.AuxAtom2 = static_cast<byte>(ch);
        if (c == group::kCarbaldehyde || c == group::kKetone) {
            r.Variant = 5;
            r.AuxAtom1 = 0;
        }
    } else if (c == group::kDiazene) {
        int nonLink = 0;
        bool uncharged = false;
        ForNonLink(r, [&](int a) {
            ++nonLink;
            if (Element(a) != element::kNitrogen || s.AtomValence[a] != 0) return;
            ForNonLink(r, [&](int b) {
                if (Element(b) == element::kOxygen && BondCode(a, b) == 1 && s.AtomValence[b] == 0) uncharged = true;
            });
        });
        if (nonLink > 2 && uncharged) {
            s.AbortFlag = 1;
            return;
        }
        if (nonLink == 3) OrderNitrogenPair(r);
    }
}

void CollectLinkAtoms(const GroupRecord& r) {
    GroupWorkState& w = GroupWork();
    w.LinkSet.clear();
    for (int i = 1; i <= r.LinkAtomCount && i <= kMaxLinkAtoms; ++i) w.LinkSet.add(r.LinkAtoms[i]);
}

void OrderNitrogenPair(GroupRecord& r) {
    GroupWorkState& w = GroupWork();
    NamingState& s = St();
    CollectLinkAtoms(r);
    r.AuxAtom1 = r.AuxAtom2 = 0;
    for (std::size_t i = 1; i <= r.Atoms.size(); ++i) {
        int a = r.Atoms[i];
        if (w.LinkSet.has(static_cast<unsigned>(a)) || Element(a) != element::kNitrogen) continue;
        if (!r.AuxAtom1) r.AuxAtom1 = static_cast<byte>(a);
        else if (!r.AuxAtom2) r.AuxAtom2 = static_cast<byte>(a);
        if (r.Code == group::kCarboxamidine || r.Code == group::kFormamidine)
            w.AmideNitrogens.add(static_cast<unsigned>(a));
    }
    auto substitution = [&](int n) {
        int k = AtomBonded(r.AttachmentAtom, n) ? 1 : 0;
        for (int l = 1; l <= r.LinkAtomCount && l <= kMaxLinkAtoms; ++l)
            if (AtomBonded(r.LinkAtoms[l], n)) ++k;
        return k;
    };
    int a = substitution(r.AuxAtom1), b = substitution(r.AuxAtom2);
    if (a < b) {
        std::swap(r.AuxAtom1, r.AuxAtom2);
    } else if (a == b) {
        if (r.Code == group::kCarboxamidine) {
            if (a + b > 0) s.GroupFlag2 = 1;
        } else if (r.Code == group::kFormamidine) {
            s.GroupFlag3 = 1;
        } else if (r.Code == group::kAlcohol) {
            if (a + b > 0) s.GroupFlag4 = 1;
        } else {
            s.GroupFlag1 = 1;
        }
    }
}

void CountSameCodeGroups(GroupRecord* list) {
    if (!list || !list->next) return;
    for (GroupRecord* r = list; r; r = r->next) {
        if (r->ClassLetter != group::kClassNone) continue;
        int n = 1;
        for (GroupRecord* t = r->next; t; t = t->next)
            if (t->ClassLetter == group::kClassNone && t->Code == r->Code) {
                ++n;
                t->ClassLetter = group::kClassCountMark;
            }
        r->LocantKind = static_cast<byte>(n > 255 ? 255 : n);
    }
    for (GroupRecord* r = list; r; r = r->next)
        if (r->ClassLetter == group::kClassCountMark) r->ClassLetter = group::kClassNone;
}

namespace {

// The records CopyGroupsByCode picks, kept by the thread.
struct PickedGroups {
    std::vector<const GroupRecord*> Records;
};

}  // namespace

void CopyGroupsByCode(const GroupRecord* source, GroupRecord*& target, int low, int high) {
    if (low >= group::kOxide) {
        for (const GroupRecord* r = source; r; r = r->next)
            if (r->Code == group::kPrefixOnly || r->Code == group::kOxide) AppendGroupRecord(target, *r);
        return;
    }
    // By code, within a code by variant 0..5, within both in list order.
    common::ThreadKept<PickedGroups> kept;
    std::vector<const GroupRecord*>& picked = kept.get().Records;
    picked.clear();
    for (const GroupRecord* r = source; r; r = r->next)
        if (r->Code >= low && r->Code <= high && r->Variant <= 5) picked.push_back(r);
    if (picked.empty()) return;
    std::stable_sort(picked.begin(), picked.end(), [](const GroupRecord* a, const GroupRecord* b) {
        return a->Code != b->Code ? a->Code < b->Code : a->Variant < b->Variant;
    });
    GroupRecord** tail = &target;
    while (*tail) tail = &(*tail)->next;
    for (const GroupRecord* r : picked) {
        *tail = new GroupRecord(*r);
        (*tail)->next = nullptr;
        tail = &(*tail)->next;
    }
}

void SetPrincipalClass(GroupRecord& record, byte letter) {
    NamingState& s = St();
    const int count = record.LocantKind;
    if (count == 1) {
        record.ClassLetter = group::kClassSinglePrincipal;
        if (record.Text == "imine!imino" && s.CationCentre == 0) record.Text.assign("amine!amino");
        if (record.Code == group::kOnium) record.ClassLetter = group::kClassOniumPrincipal;
        return;
    }
    if (count < 2) return;
    int k = 0;
    for (GroupRecord* g = s.GroupList; g && k < count; g = g->next, ++k) g->ClassLetter = letter;
    if (record.Text == "imine!imino") {
        bool found = false;
        k = 0;
        for (GroupRecord* g = s.GroupList; g && k < count && !found; g = g->next, ++k)
            if (g->LinkAtomCount > 0 || BondCode(g->AttachmentAtom, g->Atoms[1]) == 1) found = true;
        if (!found) {
            k = 0;
            for (GroupRecord* g = s.GroupList; g && k < count; g = g->next, ++k) g->Code = group::kYlideneImine;
        }
    }
}

// ---- texts

bool IsKetoneText(const PString<kMaxGroupText>& t) {
    return t == "one%oxo" || t == "thione%thioxo" || t == "selone%selenoxo" || t == "tellone%telluroxo" ||
           t == "one@" + kCompoundText + "aminooxy";
}

bool IsOxideText(const PString<kMaxGroupText>& t) {
    return t == "oxide%oxo" || t == "sulfide%thioxo" || t == "selenide%selenoxo" || t == "telluride%telluroxo";
}

bool SetOxideText(GroupRecord& r) {
    switch (Element(r.Atoms[1])) {
        case element::kOxygen: r.Text.assign("oxide%oxo"); return true;
        case element::kSulfur: r.Text.assign("sulfide%thioxo"); return true;
        case element::kSelenium: r.Text.assign("selenide%selenoxo"); return true;
        case element::kTellurium: r.Text.assign("telluride%telluroxo"); return true;
        default: return false;
    }
}

std::string LambdaText(int valence) {
    return marker::Text(marker::kLambda) + marker::Text(marker::kSuperCodeOpen) + std::to_string(valence) +
           marker::Text(marker::kSuperCodeClose) + "-";
}

std::string CompoundPrefix(std::string_view word) {
    std::string t = "%" + kCompoundText;
    t += word;
    return t;
}

}  // namespace lexorin
