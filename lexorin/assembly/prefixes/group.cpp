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
        if (group.Code >= 1 && group.Code <= 25 && group.Variant != 0) {
            if (designators == 0) text = marker::Text(group.Variant) + marker::Text(group.Code) + text;
            else if (designators == 1)
                text = marker::Text(group.Variant) + marker::Text(group.Code) + marker::Text(marker::kItalicS) + text;
        }
    } else {
        text = std::string(name.substr(0, sep));
        if (mark == marker::kSepClassWord && St().ParentKind != 18) text = "!" + text;
        if (path[1] > 'A') {
            int c = group.Code;
            if (CodeIn(c, {{1, 122}, {174, 174}})) {
                if (group.Variant == 2) {
                    text = "ester";
                    if (CodeIn(c, {{20, 21}, {24, 24}, {29, 30}, {33, 33}, {35, 36}, {38, 38}, {43, 43},
                                     {45, 51}, {53, 54}, {57, 62}, {66, 66}, {85, 87}, {89, 91}, {104, 109},
                                     {117, 117}}))
                        text = marker::Text(bondOrder) + text;
                }
            } else if (CodeIn(c, {{144, 147}, {149, 154}})) {
                if (group.Variant == 3) text = "amide";
            } else if (CodeIn(c, {{166, 171}})) {
                if (group.Variant == 4) text = "hydrazide";
            } else if (c == 175 || c == 179) {
                if (mark == marker::kSepOxime) text = "oxime";
            }
        }
    }
    out.assign(text);  // cut at 255
}

}  // namespace lexorin::prefixes
