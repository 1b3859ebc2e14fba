// Retained prefix names: a composite substituent prefix ("1-methyl-ethyl",
// "1-oxo-propyl") replaced by its retained or shortened name (isopropyl,
// propionyl).  A stereo descriptor in front is taken off for the look-up and
// put back; the optional marks around a substituent with Z/E descriptors
// (marker::kOptionalOpen, kOptionalClose) only become brackets when the
// descriptor stays in front of a prefix that no retained name replaced.
#include "common/thread_kept.h"
#include "lexorin/model/codes.h"
#include "lexorin/assembly/prefixes/prefixes.h"

namespace lexorin::prefixes {

namespace {

using marker::kOptionalClose;
using marker::kOptionalOpen;

struct RetainedRow {
    std::string key;
    std::string name;
};

const std::vector<RetainedRow>& RetainedPrefixTable() {
    static const std::vector<RetainedRow> rows = [] {
        const std::string& fc = marker::kCompoundText;
        const std::string propynyl = marker::Text(marker::kFlagMultipleBonds) + "prop" +
                                     marker::Text(marker::kProtectedHyphen2) +
                                     "2" + marker::Text(marker::kProtectedHyphen2) + "ynyl";
        return std::vector<RetainedRow>{
            {"1-methyl-ethyl", "isopropyl"},
            {"2-methyl-propyl", "isobutyl"},
            {"1-methyl-propyl", "#SEC<butyl"},
            {"1-methyl-propylidene", "#SEC<butylidene"},
            {"1,1-dimethyl-ethyl", "#TERT<butyl"},
            {"1-methyl-vinyl", "isopropenyl"},
            {"1-methyl-ethylidene", "isopropylidene"},
            {"1-oxo-methyl", "carbonyl"},
            {"1-thioxo-methyl", "carbothioyl"},
            {"1-selenoxo-methyl", "carboselenoyl"},
            {"1-telluroxo-methyl", "carbotelluroyl"},
            {"1-imioxo-methyl", "carboximidoyl"},
            {"1-oxo-butyl", "butyryl"},
            {"1-oxo-ethyl", "acetyl"},
            {"1-oxo-allyl", "acryloyl"},
            {"1-oxo-propyl", "propionyl"},
            {"1-thioxo-butyl", fc + "thiobutyryl"},
            {"1-thioxo-ethyl", fc + "thioacetyl"},
            {"1-thioxo-allyl", fc + "thioacryloyl"},
            {"1-thioxo-propyl", fc + "thiopropionyl"},
            {"2-methyl-propylidene", "isobutylidene"},
            {"2-methyl-propionyl", "isobutyryl"},
            {"2-methyl-thiopropionyl", fc + "thioisobutyryl"},
            {"2-phenyl-ethyl", "phenethyl"},
            {fc + "diphenylmethyl", "benzhydryl"},
            {fc + "diphenylmethylene", "benzhydrylidene"},
            {"phenylmethyl", "benzyl"},
            {"phenylmethylene", "benzylidene"},
            {fc + "triphenylmethyl", fc + "trityl"},
            {"3-phenyl-acryloyl", "(3-phenyl-acryloyl)"},
            {"2-phenyl-vinyl", "styryl"},
            {"2-phenyl-ethylidene", "phenethylidene"},
            {"2-phenyl-acetyl", fc + "phenylacetyl"},
            {"2,2-diphenyl-acetyl", fc + "diphenylacetyl"},
            {"3-amino-3-oxo-propionyl", "carbamoylacetyl"},
            {"1-selenoxo-ethyl", fc + "selenoacetyl"},
            {"1-telluroxo-ethyl", fc + "telluroacetyl"},
            {"1-selenoxo-propyl", fc + "selenopropionyl"},
            {"1-telluroxo-propyl", fc + "telluropropionyl"},
            {"1-selenoxo-butyl", fc + "selenobutyryl"},
            {"1-telluroxo-butyl", fc + "tellurobutyryl"},
            {"1-selenoxo-allyl", fc + "selenoacryloyl"},
            {"1-telluroxo-allyl", fc + "telluroacryloyl"},
            {"1-imioxo-butyl", "butyrimidoyl"},
            {"1-imioxo-ethyl", "acetimidoyl"},
            {"1-imioxo-allyl", "acrylimidoyl"},
            {"1-imioxo-propyl", "propionimidoyl"},
            {"2-methyl-phenyl", "#O<tolyl"},
            {"3-methyl-phenyl", "#M<tolyl"},
            {"4-methyl-phenyl", "#P<tolyl"},
            {"1-oxo-" + propynyl, "propynoyl"},
            {"1-thioxo-" + propynyl, "propynethioyl"},
            {"1-selenoxo-" + propynyl, "propyneselenoyl"},
            {"1-telluroxo-" + propynyl, "propynetelluroyl"},
        };
    }();
    return rows;
}

}  // namespace

bool IsIn(std::string_view s, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (s == w) return true;
    return false;
}

bool HasNoHyphen(std::string_view s) { return !Holds(s, '-'); }

namespace {

// The working texts of RetainedPrefixName, kept by the thread so that their
// room is reused from call to call.
struct RetainedTexts {
    std::string Text;
    std::string Descriptor;
};

}  // namespace

void RetainedPrefixName(Name255& io, byte& replaced) {
    common::ThreadKept<RetainedTexts> kept;
    RetainedTexts& texts = kept.get();
    const std::string_view in = io.view();
    std::string& text = texts.Text;
    text.clear();
    std::size_t p1 = 0, p2 = 0;  // 1-based positions of the last marks
    for (std::size_t i = 0; i < in.size(); ++i) {
        byte c = static_cast<byte>(in[i]);
        if (c == kOptionalOpen) p1 = i + 1;
        else if (c == kOptionalClose) p2 = i + 1;
        else text += in[i];
    }
    std::size_t e1 = text.find(static_cast<char>(marker::kFixedOpen2));
    std::size_t e2 = text.rfind(static_cast<char>(marker::kFixedClose2));
    for (char& c : text) {
        if (static_cast<byte>(c) == marker::kFixedOpen2) c = static_cast<char>(marker::kFixedOpen1);
        else if (static_cast<byte>(c) == marker::kFixedClose2) c = static_cast<char>(marker::kFixedClose1);
    }
    std::string& d = texts.Descriptor;
    d.clear();
    bool taken = false;
    if (e1 != std::string::npos && e2 != std::string::npos && e1 <= e2) {
        std::size_t len = e2 + 2 - e1;  // through the closing bracket and the byte after it
        d.assign(text, e1, len);
        text.erase(e1, len);
        taken = true;
    }
    replaced = 0;
    for (const RetainedRow& r : RetainedPrefixTable()) {
        if (text == r.key) {
            text.assign(r.name);
            replaced = 1;
            break;
        }
    }
    if (taken) {
        if (replaced) {
            text.insert(0, d);
            text.insert(text.begin(), '(');
            text.push_back(')');
        } else {
            // The descriptor goes back in front, unless it stood right after
            // the optional opener behind a locant: then it goes back there.
            if (p1 && p2 && e1 == p1 - 1) text.insert(e1, d);
            else text.insert(0, d);
            if (p1 && p2) {
                // The positions are those of the text as it came in: the '('
                // takes the place of the removed optional opener, so the
                // closer's position holds once the '(' is in.
                text.insert(std::min(p1 - 1, text.size()), "(");
                text.insert(std::min(p2 - 1, text.size()), ")");
            }
        }
    }
    io.assign(text);  // cut at 255
}

}  // namespace lexorin::prefixes
