// Chain prefixes: the parent hydride name of a chain (butane, but-1-ene,
// propene) or its substituent prefix (butyl, but-2-enyl, vinyl, allyl,
// ethylidene, methylidyne).  Every hyphen of the result is the protected
// hyphen (marker::kProtectedHyphen2); a substituent chain with multiple bonds
// is led by the multiple-bonds flag.
#include "lexorin/assembly/prefixes/prefixes.h"
#include "lexorin/model/tie_record.h"

namespace lexorin::prefixes {

namespace {

// Appends the locants and the ene or yne ending for each bond of the given order, reading Bonds
// from index 1; each locant is the bond's index and is also cited for the tie criteria.
void AppendChainEneYne(const PathRecord& chain, int order, std::string& text) {
    const NamingState& s = St();
    int count = 0;
    for (std::size_t i = 1; i <= chain.Bonds.size(); ++i)
        if (chain.Bonds[i] == order) ++count;
    if (count == 0) return;
    // With one such bond the stem's last letter goes ("buta" gives "but-1-ene"); with two it stays
    // ("buta-1,3-diene"). On the second call the 'e' of "ene" goes: "but-1-en-3-yne".
    if (count == 1 && !text.empty()) text.pop_back();
    text += '-';
    for (std::size_t i = 1; i <= chain.Bonds.size(); ++i) {
        if (chain.Bonds[i] != order) continue;
        LocantText n;
        Services().Locant(static_cast<int>(i), 2, s.SkeletonList, n);
        CiteTieNumber(static_cast<int>(i));
        text += n.view();
        text += ',';
    }
    // The trailing comma becomes the hyphen before the ending.
    text.back() = '-';
    if (count > 1 && count <= kMaxParts) text += s.MultiplyingPrefixes[count].view();
    text += order == 2 ? "ene" : "yne";
}

}  // namespace

void ChainPrefix(const PathRecord& chain, int level, byte bondOrder, byte attachAtom, Name255& out,
                 byte& unsaturation) {
    NamingState& s = St();
    int n = static_cast<int>(chain.Atoms.size());
    unsaturation = 0;
    std::string text;
    // Stems of up to four atoms take an "a" that later steps may drop. Longer chains use the
    // multiplying prefix as their stem. Beyond kMaxParts the text stays empty.
    if (n >= 1 && n <= 4) text = std::string(s.AlkaneStems[n].view()) + "a";
    else if (n >= 5 && n <= kMaxParts) text = std::string(s.MultiplyingPrefixes[n].view());

    if (!chain.Bonds.empty()) {
        for (int order : {2, 3}) {
            bool has = false;
            for (std::size_t i = 1; i <= chain.Bonds.size(); ++i)
                if (chain.Bonds[i] == order) has = true;
            if (!has) continue;
            AppendChainEneYne(chain, order, text);
            // Set for either order. It later leads a substituent with the multiple-bonds flag and
            // keeps a parent from taking "ne".
            unsaturation = 1;
        }
    }

    // Level 2 or deeper names a substituent, except for Score 13. Dropping the last letter turns
    // "etha" into "ethyl" and "prop-2-ene" into "prop-2-enyl".
    if (level >= 2 && chain.Score != 13) {
        if (!text.empty()) text.pop_back();
        if (bondOrder == 2 && attachAtom >= 1 && attachAtom <= kMaxAtoms) {
            byte& code = s.AtomDoubleBondCode[attachAtom];
            // The descriptor's parentheses are fixed ones: they are no
            // enclosing marks and keep their form at any depth.
            static const std::string open = "-" + marker::Text(marker::kFixedOpen1);
            static const std::string close = marker::Text(marker::kFixedClose1) + "-";
            if (code == stereo::kDoubleBondZ) {
                text += open + marker::Text(marker::kPlaceholderZ) + close;
                // Once the atom's code is marked as cited, a later call matches neither Z nor E
                // for it and writes no descriptor.
                code = stereo::kDoubleBondZCited;
            } else if (code == stereo::kDoubleBondE) {
                text += open + marker::Text(marker::kPlaceholderE) + close;
                code = stereo::kDoubleBondECited;
            }
        }
        text += "yl";
        if (unsaturation) text = marker::Text(marker::kFlagMultipleBonds) + text;
    } else if (unsaturation == 0) {
        // A saturated parent: "etha" plus "ne" gives "ethane". Unsaturated parents already end in
        // "ene" or "yne".
        text += "ne";
    }

    struct Row {
        std::string key;
        const char* name;
        bool unlessScore13;
    };
    static const std::string b0 = marker::Text(marker::kFlagMultipleBonds);
    // The keys are matched before hyphens are protected, and substituent keys carry the leading
    // flag. Propene and propyne keep their locant when Score is 13.
    static const Row rows[] = {
        {b0 + "eth-1-enyl", "vinyl", false},   {"eth-1-ene", "ethene", false},
        {"eth-1-yne", "ethyne", false},        {"prop-1-ene", "propene", true},
        {"prop-1-yne", "propyne", true},       {b0 + "eth-1-ynyl", "ethynyl", false},
        {b0 + "prop-2-enyl", "allyl", false},  {b0 + "prop-1-enyl", "propenyl", false},
    };
    for (const Row& r : rows) {
        if (text != r.key || (r.unlessScore13 && chain.Score == 13)) continue;
        text = r.name;
        break;
    }

    // For a chain attached by a double bond, "ethyl" gives "ethylidene" and "vinyl" gives
    // "vinylidene". For a triple bond, "methyl" gives "methylidyne".
    if (bondOrder == 2) text = text == "methyl" ? "methylene" : text + "idene";
    else if (bondOrder == 3) text += "idyne";

    if (chain.Score == 10 || chain.Score == 30) {
        // The compound-text marker takes the flag's place at the front.
        if (!text.empty() && static_cast<byte>(text[0]) == marker::kFlagMultipleBonds) text.erase(0, 1);
        text = marker::kCompoundText + text;
    }
    // For a level-1 chain with this flag set, this replaces everything built above.
    if (level == 1 && s.PrincipalFlagA) text = "methane";
    for (char& c : text)
        if (c == '-') c = static_cast<char>(marker::kProtectedHyphen2);
    out.assign(text);  // cut at 255
}

}  // namespace lexorin::prefixes
