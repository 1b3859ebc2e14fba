// Functional-group prefixes: the fragment of a characteristic-group node, its
// prefix form as a substituent (with the functional-prefix flag or the
// variant and code bytes of ester-like groups), its suffix form at the top of
// a name tree, or the class word ("ester", "amide", "hydrazide", "oxime") at
// the top of a later tree of a multi-part name.
#include "lexorin/assembly/prefixes/prefixes.h"

namespace lexorin::prefixes {

void FunctionalGroupPrefix(const GroupRecord& group, const PString<kMaxTreePath>& path, byte bondOrder,
                           Name255& out) {
    out.clear();
    std::string_view name = group.Text.view();
    // A name without a separator is taken as all suffix form (the scan stops
    // at the end of the name).
    std::size_t sep = 0;
    while (sep < name.size() && !marker::IsGroupNameSeparator(static_cast<byte>(name[sep]))) ++sep;
    byte mark = sep < name.size() ? static_cast<byte>(name[sep]) : 0;
    int designators = 0;
    for (std::size_t i = 0; i < sep; ++i) {
        byte c = static_cast<byte>(name[i]);
        if (c == marker::kItalicS || c == marker::kItalicSe || c == marker::kItalicTe) ++designators;
    }
    std::size_t level = path.size();
    std::string text;
    if (level == 0) {
        return;
    } else if (level >= 2) {
        text = sep < name.size() ? std::string(name.substr(sep + 1)) : std::string();
        if (mark == marker::kSepHash) text = marker::Text(marker::kFlagFunctionalPrefix) + text;
        if (group.Code >= group::kFirstAcid && group.Code <= group::kLastPhosphorusAcid && group.Variant != 0) {
            if (designators == 0) text = marker::Text(group.Variant) + marker::Text(group.Code) + text;
            else if (designators == 1)
                text = marker::Text(group.Variant) + marker::Text(group.Code) + marker::Text(marker::kItalicS) + text;
        }
    } else {
        text = std::string(name.substr(0, sep));
        if (mark == marker::kSepClassWord && St().ParentKind != parent_kind::kFunctionalParent) text = "!" + text;
        if (path[1] > 'A') {
            int c = group.Code;
            using namespace group;
            if (CodeIn(c, {{kFirstAcid, kLastAcid}, {kAttachmentAsLink, kAttachmentAsLink}})) {
                if (group.Variant == 2) {
                    text = "ester";
                    // The acids whose ester word leads with the designator
                    // of the chalcogen that bears the alcohol part.
                    if (CodeIn(c, {{kPhosphonothioicAcid, kPhosphonodithioicAcid},
                                   {kPhosphinothioicAcid, kPhosphinothioicAcid},
                                   {kOneCarbonCompound, kThioformicSAcid},
                                   {kWholeAcid33, kWholeAcid33},
                                   {kWholeAcid35, kWholeAcid36},
                                   {kWholeAcid38, kWholeAcid38},
                                   {kCarbonoperoxoicAcid, kCarbonoperoxoicAcid},
                                   {kCarbonothioicOSAcid, kCarbonodithioicOSAcid},
                                   {kCarbonoselenoicOOAcid, kCarbonotelluroicOOAcid},
                                   {kThiocarbazicAcid, kTellurocarbamicAcid},
                                   {kThiosulfuricAcid, kThiosulfuricAcid},
                                   {kPhosphorothioicAcid, kPhosphorotelluroicAcid},
                                   {kPhosphorodithioicAcid, kPhosphorotrithioicAcid},
                                   {kPhosphorofluoridothioicAcid, kPhosphoramidothioicAcid},
                                   {kPhosphorothiousAcid, kPhosphorothiousAcid}}))
                        text = marker::Text(bondOrder) + text;
                }
            } else if (CodeIn(c, {{kFirstAmide, kLastAmide}, {kFirstNitrogenAmide, kFormamide}})) {
                if (group.Variant == 3) text = "amide";
            } else if (CodeIn(c, {{kFirstHydrazide, kLastHydrazide}})) {
                if (group.Variant == 4) text = "hydrazide";
            } else if (c == kCarbaldehyde || c == kKetone) {
                if (mark == marker::kSepOxime) text = "oxime";
            }
        }
    }
    out.assign(text);  // cut at 255
}

}  // namespace lexorin::prefixes
