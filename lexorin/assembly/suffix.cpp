// Suffixes of the principal characteristic groups: the suffix form of the
// first group, its chain form, the locants and multiplier of all groups, the
// acyl forms and the nitrile oxides.  Every join is cut at the capacity of its
// text; this stage reports no errors of its own.
#include <string>

#include "lexorin/assembly/assembly.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

// True only for the listed thio-, seleno- and telluro-acid and thiophosphorus group codes. For
// these, ReadSuffixForm skips the acyl-marker scan, and ReadSuffixLocants puts each group's O, S,
// Se or Te place designator in front of its locant.
bool IsEsterLike(byte code) {
    using namespace group;
    return code == kCarbothioicAcid || code == kCarboselenoicAcid || code == kCarbotelluroicAcid ||
           code == kThiosulfonicAcid || code == kPhosphonothioicAcid || code == kPhosphonodithioicAcid ||
           code == kPhosphinothioicAcid;
}

// Exact match against a fixed list. A match makes MultiplySuffix use bis-, tris- or a kis- form
// instead of the plain multiplying prefix.
bool IsElementHydrideSuffix(std::string_view s) {
    for (std::string_view k : {"hydroperoxide", "disulfane", "silanol", "silanethiol", "silanedithiol",
                               "thiosulfonic acid", "silanediol"})
        if (s == k) return true;
    return false;
}

// Chain-form thio-acid suffixes that BuildSuffix multiplies with bis, tris or kis between hyphens;
// for example, two groups give "-bis-thioic acid".
bool IsThioAcidChainSuffix(std::string_view s) {
    return s == "dithioic acid" || s == "thioic acid" || s == "selenoic acid" || s == "telluroic acid";
}

// Truncates to capacity characters, which is the only bound the joins in this file enforce;
// shorter text comes back unchanged.
std::string Cut(std::string s, std::size_t capacity) {
    if (s.size() > capacity) s.resize(capacity);
    return s;
}

// Maps an acyl marker byte to its chain acyl word. Any other byte gives nullptr, which
// MultiplySuffix tests before using the word.
const char* AcylWord(byte kind) {
    switch (kind) {
        case marker::kAcylOyl: return "oyl";
        case marker::kAcylThioyl: return "thioyl";
        case marker::kAcylSelenoyl: return "selenoyl";
        case marker::kAcylTelluroyl: return "telluroyl";
        case marker::kAcylImidoyl: return "imidoyl";
        default: return nullptr;
    }
}

}  // namespace

// Copies the group text up to its first separator mark, cut to capacity, into text, and lets that
// mark choose a side effect. For a class-word mark under a non-functional parent, "X" becomes
// "!X"; ReadSuffixForm strips the "!" and sets the functional-class flag instead. Hydrazide and
// oxime marks overwrite ParentClassCode, while the amide mark sets it only when it is still 0.
void GroupSuffixForm(NameWork& w, const GroupRecord& group, std::string& text, std::size_t capacity) {
    NamingState& s = St();
    std::string_view name = group.Text.view();
    std::size_t mark = 0;
    while (mark < name.size() && !marker::IsGroupNameSeparator(static_cast<byte>(name[mark]))) ++mark;
    text = Cut(std::string(name.substr(0, mark)), capacity);
    if (mark == name.size()) return;  // no mark: the whole text is the suffix form
    switch (static_cast<byte>(name[mark])) {
        case marker::kSepClassWord:
            if (s.ParentKind != parent_kind::kFunctionalParent) text = Cut("!" + text, capacity);
            break;
        case marker::kSepHydrazide:
            s.ParentClassCode = 6;
            break;
        case marker::kSepAmide:
            if (s.ParentClassCode == 0) s.ParentClassCode = 5;
            break;
        case marker::kSepOxime:
            s.ParentClassCode = 7;
            break;
        default:  // '%' and '#'
            // Variant2Seen is only ever set here, never cleared, so it accumulates across every
            // call made during one build.
            if (s.ParentClassCode >= 2 && s.ParentClassCode <= 4 && group.Variant == 2) w.Variant2Seen = 1;
            break;
    }
}

// Rewrites a ring suffix to its chain form on an exact match, e.g. "carbaldehyde" to "al". It
// reports whether the text changed; BuildSuffix keeps that result as chainForm.
bool SuffixPairs(Name255& suffix) {
    static const struct {
        std::string ring;
        const char* chain;
    } kPairs[] = {
        {"carboxylic acid", "oic acid"},
        {"carboperoxoic acid", "peroxoic acid"},
        {"carboperoxothioic acid", "peroxothioic acid"},
        {"carbothioic acid", "thioic acid"},
        {"carbothioic" + marker::Text(marker::kItalicS) + "acid", "thioic acid"},
        {"thiosulfonic" + marker::Text(marker::kItalicS) + "acid", "thiosulfonic acid"},
        {"carbodithioic acid", "dithioic acid"},
        {"carboselenoic acid", "selenoic acid"},
        {"carboselenoic" + marker::Text(marker::kItalicSe) + "acid", "selenoic acid"},
        {"carbotelluroic acid", "telluroic acid"},
        {"carbotelluroic" + marker::Text(marker::kItalicTe) + "acid", "telluroic acid"},
        {"carbaldehyde", "al"},
        {"carbothioaldehyde", "thial"},
        {"carboselenoaldehyde", "selenal"},
        {"carbotelluroaldehyde", "tellural"},
        {"carbonitrile", "nitrile"},
        {"carbonitrile oxide", "nitrile oxide"},
        {"carboximidic acid", "imidic acid"},
        {"carboximidothioic acid", "imidothioic acid"},
        {"carboximidoselenoic acid", "imidoselenoic acid"},
        {"carboximidotelluroic acid", "imidotelluroic acid"},
        {"carboxamidine", "amidine"},
    };
    // before keeps the original text for the return value. The loop does not stop at a match, so
    // each later entry is compared with the already replaced text.
    std::string before = suffix.str(), text = before;
    for (const auto& p : kPairs)
        if (text == p.ring) text = p.chain;
    suffix.assign(text);
    return text != before;
}

namespace {

// The state that the steps of BuildSuffix share: the first suffix group,
// where its acyl word starts, the kind of parent, each group's locant and
// the locant text that multiplies the suffix.
struct SuffixBuild {
    NameWork& w;
    const GroupRecord& g1;
    bool esterLike = false;
    std::size_t acylPos = 0;  // 1-based; 0 = none
    bool chainParent = false;
    bool ringParent = false;
    // Set when SuffixPairs rewrote the suffix to chain form. BuildSuffix then prepends only a
    // multiplying form and never multLoc.
    bool chainForm = false;
    bool acyl = false;
    // Locant text of each suffix group by 1-based index; element 0 stays unused.
    LocantText local[kLocantLists + 1] = {};
    // The locants and multiplying prefix that BuildSuffix puts before the suffix, such as "-1,4-"
    // followed by the prefix for two groups.
    std::string multLoc{};
    // Number of suffix groups read, capped at kLocantLists.
    int count = 0;
};

// The suffix form of the first group (the others' forms read too after an
// aldehyde or ketone), its functional-class mark and its acyl kind.
void ReadSuffixForm(SuffixBuild& sb, NameTreeNode* first) {
    NameWork& w = sb.w;
    const GroupRecord* g1 = &sb.g1;
    bool& esterLike = sb.esterLike;
    std::size_t& acylPos = sb.acylPos;
    std::string suffix;
    GroupSuffixForm(w, *g1, suffix, kMaxName - 1);
    // The other groups' forms go into scratch and are discarded. They are read only for their side
    // effects on ParentClassCode and Variant2Seen.
    if ((g1->Code == group::kCarbaldehyde || g1->Code == group::kKetone) && first->NextSibling) {
        std::string scratch;
        for (NameTreeNode* m = first->NextSibling; m; m = m->NextSibling)
            if (const GroupRecord* g = m->group()) GroupSuffixForm(w, *g, scratch, kMaxGroupText);
    }
    // Both flags are reset here so that values from an earlier build cannot carry over.
    w.FunctionalClassFlag = 0;
    w.SuffixKind = 0;
    if (!suffix.empty() && suffix[0] == '!') {
        suffix.erase(0, 1);
        w.FunctionalClassFlag = 1;
    }
    esterLike = IsEsterLike(g1->Code);
    if (!esterLike) {
        // Only the first acyl marker counts. Its byte is blanked to a space so the text keeps its
        // length; a marker at index 4 gives acylPos 5.
        for (std::size_t i = 0; i < suffix.size(); ++i) {
            byte c = static_cast<byte>(suffix[i]);
            if (IsAcylKind(c)) {
                acylPos = i + 1;
                w.SuffixKind = c;
                suffix[i] = ' ';
                break;
            }
        }
    }
    w.SuffixText.assign(suffix);
}

// Each suffix group's locant, with an ester's place designator or an acyl
// group's part text.  False when the call aborted.
bool ReadSuffixLocants(SuffixBuild& sb, NameTreeNode* first) {
    NamingState& s = St();
    PrefixLists& L = sb.w.Lists;
    NameWork& w = sb.w;
    bool& esterLike = sb.esterLike;
    std::size_t& acylPos = sb.acylPos;
    const bool ringParent = sb.ringParent;
    LocantText (&local)[kLocantLists + 1] = sb.local;
    int& count = sb.count;
    const bool acyl = sb.acyl;
    for (NameTreeNode* m = first; m; m = m->NextSibling) {
        if (m->ParentKind == kGroupNode) continue;  // a locant inside a group is no suffix group
        // Siblings after the kLocantLists-th suffix group are ignored.
        if (count >= kLocantLists) break;
        int k = ++count;
        // For a chain group, finds the group's own atom on the root chain and takes the atom at
        // the same index of ParentPath. An own atom of 0 is never matched.
        if (m->ParentKind == kChainNode) {
            if (PathRecord* chain = w.Root->chain()) {
                for (std::size_t p = 1; p <= chain->Atoms.size(); ++p) {
                    if (chain->Atoms[p] == m->OwnAtom && m->OwnAtom != 0) {
                        if (p <= s.ParentPath.size()) m->ParentAtom = s.ParentPath[p];
                        break;
                    }
                }
            }
        }
        Services().Locant(m->Position, m->ParentKind, s.SkeletonList, local[k]);
        // When locant formatting aborts, BuildSuffix stops before SuffixCount or the suffix text
        // is written.
        if (Aborted()) return false;
        L.SuffixLocants[k] = local[k];
        if (k <= kMaxParts) L.PartAtoms[k] = m->ParentAtom;
        const GroupRecord* g = m->group();
        if (esterLike) {
            if (!g) continue;
            std::string own;
            GroupSuffixForm(w, *g, own, 20);
            // The place of the ester's substituent: a blank (O) or an italic
            // S, Se or Te designator.
            const std::string places =
                " " + marker::Text(marker::kItalicS) + marker::Text(marker::kItalicSe) + marker::Text(marker::kItalicTe);
            // The first designator found decides the result: a blank becomes an italic O and any
            // other designator is used as it is. It goes in front of the locant, so locant "2"
            // with a blank becomes O followed by "2".
            std::size_t at = own.find_first_of(places);
            if (at == std::string::npos) continue;
            LocantText t;
            t.push_back(own[at] == ' ' ? marker::kItalicO : static_cast<byte>(own[at]));
            t.append(L.SuffixLocants[k]);
            L.SuffixLocants[k] = t;
            if (own[at] != ' ' && k == 1 && ringParent) w.SuffixText[at + 1] = ' ';
        } else if (acyl && g && k <= kMaxParts) {
            std::string_view name = g->Text.view();
            std::string word;
            for (std::size_t i = acylPos; i < name.size() && name[i] != '#'; ++i) word += name[i];
            PartText& part = w.NameParts[k];
            part.append(word);
            L.ClassWordText.assign(part.view().substr(0, 17));
            PartText joined;
            joined.assign(L.SuffixLocants[k].view());
            joined.append("-");
            joined.append(part);
            part = joined;
        }
    }
    return true;
}

// The locants and multiplying prefix before the suffix, and the acyl word
// that replaces it on a chain.
void MultiplySuffix(SuffixBuild& sb) {
    NamingState& s = St();
    PrefixLists& L = sb.w.Lists;
    NameWork& w = sb.w;
    std::size_t& acylPos = sb.acylPos;
    const bool chainParent = sb.chainParent;
    const bool ringParent = sb.ringParent;
    LocantText (&local)[kLocantLists + 1] = sb.local;
    std::string& multLoc = sb.multLoc;
    int& count = sb.count;
    const bool acyl = sb.acyl;
    const std::string base = w.SuffixText.str();
    // Suffix text before the blanked acyl marker, or all of it when no marker was found.
    auto beforeMarker = [&] { return acylPos ? base.substr(0, acylPos - 1) : base; };
    // For several groups, up to kMaxParts, the sorted locants are joined with commas. The last
    // comma is overwritten by the closing hyphen, so locants 1 and 4 give "-1,4-", and the prefix
    // follows. A count of 0 or above kMaxParts leaves multLoc empty.
    if (count >= 2 && count <= kMaxParts) {
        Services().SortLocantsByPrimes(local, count);
        multLoc = "-";
        for (int k = 1; k <= count; ++k) {
            multLoc += local[k].view();
            multLoc += ',';
        }
        multLoc.back() = '-';
        if (IsElementHydrideSuffix(base))
            multLoc += count == 2 ? "bis-" : count == 3 ? "tris-" : s.MultiplyingPrefixes[count].str() + "kis-";
        else
            multLoc += s.MultiplyingPrefixes[count].view();
        // With an acyl suffix on a ring, the suffix is cut before the marker and the ring's
        // numbering flag is refreshed. On a chain, a known acyl word becomes multiplied and drops
        // the locants; otherwise the suffix is only cut.
        if (acyl) {
            if (ringParent) {
                w.SuffixText.assign(beforeMarker());
                if (SkeletonRecord* ring = w.Root->skeleton()) ring->UndecidedNumberingFlag = HasSecondNumbering(*ring);
            } else if (chainParent) {
                if (const char* word = AcylWord(w.SuffixKind)) {
                    w.SuffixText.assign(s.MultiplyingPrefixes[count].str() + word);
                    multLoc.clear();  // terminal acyl groups carry no locants
                } else {
                    w.SuffixText.assign(beforeMarker());
                }
            }
        }
    } else if (count == 1) {
        if (ringParent) {
            SkeletonRecord* ring = w.Root->skeleton();
            if (ring && (ring->AssemblyRole != 0 || ring->SkeletonType != skeleton_type::kCarboMonocycle))
                multLoc = "-" + local[1].str() + "-";
        } else if (chainParent) {
            multLoc = "-" + local[1].str() + "-";
            PathRecord* chain = w.Root->chain();
            if (acyl && chain && chain->Atoms.size() > 4) {
                multLoc.clear();
                if (const char* word = AcylWord(w.SuffixKind))
                    w.SuffixText.assign(std::string(word) + " " + L.ClassWordText.str());
            }
        }
    }
    multLoc = Cut(multLoc, 80);
    // With the hetero-group flag set, the leading hyphen becomes a space.
    if (s.HeteroGroupFlag == 1 && !multLoc.empty()) multLoc[0] = ' ';
}

// The suffix text, a nitrile oxide's primed oxide locants added.
std::string NitrileOxideText(SuffixBuild& sb) {
    NamingState& s = St();
    NameWork& w = sb.w;
    int& count = sb.count;
    std::string text = w.SuffixText.str();
    bool nitrileOxide = false;
    // "oxide" is moved after the primed oxide locants. Two groups give "nitrile /,/'," and the
    // last comma becomes '-', producing "nitrile /,/'-" plus the prefix for 2 and "oxide". One
    // group gives "nitrile /-oxide".
    if (text == "carbonitrile oxide") { text = "carbonitrile "; nitrileOxide = true; }
    else if (text == "nitrile oxide") { text = "nitrile "; nitrileOxide = true; }
    if (nitrileOxide) {
        text += "/,";
        for (int k = 2; k <= count && k <= kMaxParts; ++k) {
            text += '/';
            text.append(static_cast<std::size_t>(k - 1), '\'');
            text += ',';
        }
        text.back() = '-';
        if (count > 1 && count <= kMaxParts) text += s.MultiplyingPrefixes[count].view();
        text += "oxide";
    }
    return text;
}

}  // namespace

void BuildSuffix(NameWork& w, NameTreeNode* first) {
    PrefixLists& L = w.Lists;
    const GroupRecord* g1 = first->group();
    // Without a group on the first node, nothing is written.
    if (!g1) return;
    SuffixBuild sb{w, *g1};
    // Must run first, because SuffixPairs, the acyl test and every later step read the SuffixText
    // and SuffixKind that it sets.
    ReadSuffixForm(sb, first);
    sb.chainParent = w.RootKind == kChainNode;
    sb.ringParent = w.RootKind == kRingNode;
    // The chain form is tried only under a chain root.
    sb.chainForm = sb.chainParent ? SuffixPairs(w.SuffixText) : false;
    // Cleared before reading, so slots beyond this build's count stay empty.
    for (auto& t : L.SuffixLocants) t.clear();
    sb.acyl = IsAcylKind(w.SuffixKind);
    if (!ReadSuffixLocants(sb, first)) return;
    w.SuffixCount = static_cast<byte>(sb.count);
    MultiplySuffix(sb);
    std::string text = NitrileOxideText(sb);
    NamingState& s = St();
    const int count = sb.count;
    // The ring form, or a chain form left unchanged, gets multLoc in front. A rewritten chain form
    // with 2 to kMaxParts groups gets only a multiplying form, and with one group it gets nothing.
    if (!sb.chainForm) {
        text = sb.multLoc + text;
    } else if (count > 1 && count <= kMaxParts) {
        if (IsThioAcidChainSuffix(text))
            text = (count == 2 ? std::string("-bis-")
                    : count == 3 ? std::string("-tris-")
                                 : "-" + s.MultiplyingPrefixes[count].str() + "kis-") + text;
        else
            text = s.MultiplyingPrefixes[count].str() + text;
    }
    // Final cut to the name capacity; no error is reported when text is lost.
    w.SuffixText.assign(Cut(text, kMaxName - 1));
}

}  // namespace lexorin
