// Retained parent and acid names: quinones, and the acids, amides, aldehydes,
// nitriles and acyl groups of benzene, pyridine, methane, ethane, propane,
// butane and prop-2-ene, which replace a systematic parent + suffix.
#include <string>
#include <vector>

#include "lexorin/assembly/assembly.h"

namespace lexorin {

namespace {

// Chain stems as the chain prefixes write them: every hyphen is the protected
// hyphen.
const std::string kHyphen = marker::Text(marker::kProtectedHyphen2);
// The stems are matched against the raw stem text, which carries protected hyphens, so the plain
// "prop-2-ene" would never match; Run tests these two before any other chain family.
const std::string kPropEne = "prop" + kHyphen + "2" + kHyphen + "ene";
const std::string kPropYne = "prop" + kHyphen + "2" + kHyphen + "yne";
// Ring suffixes as the ring namers write them: every locant is followed by the
// no-letter code.
const std::string kNoLetter = marker::Text(marker::kNoLetter);
// Compared with the suffix text exactly as the ring namers leave it; only the naphthoquinone and
// anthraquinone tests use these, while the benzoquinone test compares plain "-1,4-dione" and
// "-1,2-dione".
const std::string kDione12 = "-1" + kNoLetter + ",2" + kNoLetter + "-dione";
const std::string kDione14 = "-1" + kNoLetter + ",4" + kNoLetter + "-dione";
const std::string kDione910 = "-9" + kNoLetter + ",10" + kNoLetter + "-dione";

// The stem without its flag bytes (they are no text for whole-stem tests).
// Held on the stack and never cleared: only its first n bytes are read.
struct BareText {
    // Only the first n bytes are meaningful; view() and operator== read exactly those.
    char c[kMaxName];
    std::size_t n = 0;
    std::string_view view() const { return {c, n}; }
    bool operator==(std::string_view text) const { return view() == text; }
};

// Name255 is read 1-based, t[1] through t[size()]; bytes that marker::IsDroppedFlag accepts are
// skipped, so a stem holding flag bytes around "2-methyl-benzene" still compares equal to that
// plain text.
BareText Bare(const Name255& t) {
    BareText out;
    for (std::size_t i = 1; i <= t.size(); ++i)
        if (!marker::IsDroppedFlag(t[i])) out.c[out.n++] = static_cast<char>(t[i]);
    return out;
}

// One run of RetainedAcidNames.
struct Retainer {
    // The routines below edit the local suffix copy; only Join, Quinone, AcylTail, AcylOrPlainTail
    // and the methane branch write StemText and SuffixText back through this reference.
    NameWork& w;
    std::string suffix;      // the suffix text being rewritten
    std::string tail;        // the family word at the end of the stem
    // Benzene sets 2 to 4 from an exact bare stem; ToToluene turns it to 5, which makes Join write
    // "toluene" instead of trimming the tail.
    int methyl = 0;          // 2, 3, 4: "n-methyl-benzene"; 5 once a toluene name is formed
    int tolueneLocant = 0;   // the methyl's position that the toluene name cites for its group
    bool clearStem = false;  // the whole stem is replaced (the iso forms)

    // The suffix is copied once, so each family routine can compare its result with the text it
    // started from.
    explicit Retainer(NameWork& work) : w(work), suffix(work.SuffixText.str()) {}

    // Read from the shared naming state on every call; ByClass and the class 2, 3 and 4 branches
    // in Benzene, Propane, Ethane and Butane all key on this code.
    byte Class() const { return St().ParentClassCode; }
    // acid for classes 0 and 6, amide for 1; nullptr leaves the suffix.
    const char* ByClass(const char* acid, const char* amide) const {
        // Any class other than 0, 1 and 6 yields nullptr, which Row treats as a match that keeps
        // the suffix.
        byte c = Class();
        if (c == 0 || c == 6) return acid;
        if (c == 1) return amide;
        return nullptr;
    }
    // The suffix equals one of the keys: the value of that key (values[i] for
    // keys[i], the last value for further keys) replaces it.  True on a match.
    bool Row(std::initializer_list<const char*> keys, std::initializer_list<const char*> values) {
        // Example: in Ethane the keys "dinitrile", "dinitrile dioxide", "dinitrile /,/'-dioxide"
        // meet two values; index 0 takes "oxalonitrile", indexes 1 and 2 both take the last value
        // "oxalonitrile /,/'-dioxide".
        std::size_t i = 0;
        for (const char* k : keys) {
            if (suffix == k) {
                // Every call passes at least one value, so values.size() - 1 is a valid index.
                std::size_t j = i < values.size() ? i : values.size() - 1;
                const char* v = values.begin()[j];
                // A null value still returns true, so an || chain of rows stops here with the
                // suffix unchanged and the routine reports no rewrite.
                if (v) suffix = v;
                return true;
            }
            ++i;
        }
        return false;
    }
    // The acyl retained name of a base word ("benzoyl ").
    void AcylName(const std::string& base, const std::string& imidoylBase) {
        // The class word text follows the acyl base, e.g. "benzoyl " plus the class word; the
        // trailing space in each base separates them.
        const std::string cw = w.Lists.ClassWordText.str();
        // Suffix kinds outside these five leave the suffix as it was.
        switch (w.SuffixKind) {
            case marker::kAcylOyl: suffix = base + cw; break;
            case marker::kAcylImidoyl: suffix = imidoylBase + cw; break;
            case marker::kAcylThioyl: suffix = "thio" + base + cw; break;
            case marker::kAcylSelenoyl: suffix = "seleno" + base + cw; break;
            case marker::kAcylTelluroyl: suffix = "telluro" + base + cw; break;
            default: break;
        }
    }
    void TwoAcyls(const std::string& acyl, const std::string& diimidoyl) {
        const std::string cw = w.Lists.ClassWordText.str();
        // Only the two-acyl and two-imidoyl kinds are rewritten; every other kind passes through
        // untouched.
        if (w.SuffixKind == kSuffixTwoAcyls) suffix = acyl + cw;
        else if (w.SuffixKind == kSuffixTwoImidoyls) suffix = diimidoyl + cw;
    }

    // The tail must be the whole stem or follow a '-'.
    bool TailAlone(const std::string& word) const {
        // The bare stem keeps flag bytes from hiding the '-' in front of the word:
        // "2-methyl-naphthalene" passes, while "dihydronaphthalene" fails because 'o' precedes the
        // word.
        const BareText bareText = Bare(w.StemText);
        const std::string_view bare = bareText.view();
        if (!EndsWith(bare, word)) return false;
        return bare.size() == word.size() || bare[bare.size() - word.size() - 1] == '-';
    }

    // The suffix cites the methyl's position: the join writes "toluene".
    void ToToluene() {
        // The locant is kept before methyl is overwritten, since Join needs it for
        // TolueneGroupLocant.
        tolueneLocant = methyl;
        methyl = 5;
    }

    // Join after a family routine applied.
    void Join() {
        // Three cases: the toluene name replaces the whole stem, an iso form clears it, or
        // otherwise only the tail word is cut off before the suffix is appended.
        if (methyl == 5) {
            // Example: stem "4-methyl-benzene" with suffix "sulfonic acid" gives suffix
            // "-4-sulfonic acid" in Benzene, and here "toluene" + "-4-sulfonic acid" =
            // "toluene-4-sulfonic acid".
            w.StemText.assign("toluene");
            // The ring's atoms take toluene's locants: the methyl's carbon 1
            // and the group's at the locant the name cites.
            if (SkeletonRecord* ring = w.Root ? w.Root->skeleton() : nullptr) ring->TolueneGroupLocant = static_cast<byte>(tolueneLocant);
        } else if (clearStem) {
            w.StemText.clear();
        } else {
            // The cut is clamped to the stem length; e.g. "2-chloro-propane" with tail "propane"
            // keeps "2-chloro-", which then takes "propionic acid".
            std::size_t n = tail.size() <= w.StemText.size() ? tail.size() : w.StemText.size();
            w.StemText.resize(w.StemText.size() - n);
        }
        // On overflow Fail is raised before appending, so SuffixText is left uncleared and the
        // stem is left trimmed.
        if (w.StemText.size() + suffix.size() > kMaxName) {
            Fail(kErrTextTooLong);
            return;
        }
        w.StemText.append(suffix);
        // The suffix now lives in the stem; clearing it keeps later assembly from appending it a
        // second time.
        w.SuffixText.clear();
    }

    bool Pyridine() {
        const std::string before = suffix;
        SkeletonRecord* ring = w.Root->skeleton();
        // Only a ring with three entries in BondCounts[2] takes the nicotinic names; Root must
        // hold a node here, as it is dereferenced directly.
        if (!ring || ring->BondCounts[2] != 3) return false;
        // The first matching row ends the chain; ByClass gives nullptr for other classes, which
        // stops the chain without a rewrite.
        Row({"-3-carboxylic acid"}, {ByClass("nicotinic acid", "nicotinamide")}) ||
            Row({"-3-carbothioic acid"}, {ByClass("thionicotinic acid", "thionicotinamide")}) ||
            Row({"-4-carboxylic acid"}, {ByClass("isonicotinic acid", "isonicotinamide")}) ||
            Row({"-4-carbothioic acid"}, {ByClass("thioisonicotinic acid", "thioisonicotinamide")}) ||
            Row({"-3-carboximidic acid", "-4-carboximidic acid"}, {"nicotinimidic acid", "isonicotinimidic acid"}) ||
            Row({"-3-carboximidothioic acid", "-4-carboximidothioic acid"},
                {"thionicotinimidic acid", "thioisonicotinimidic acid"}) ||
            Row({"-3-carboxamidine", "-4-carboxamidine"}, {"nicotinamidine", "isonicotinamidine"}) ||
            Row({"-3-carbonitrile", "-3-carbonitrile /-oxide"}, {"nicotinonitrile", "nicotinonitrile /-oxide"}) ||
            Row({"-4-carbonitrile", "-4-carbonitrile /-oxide"}, {"isonicotinonitrile", "isonicotinonitrile /-oxide"}) ||
            Row({"-3-carbodithioic acid", "-4-carbodithioic acid"},
                {"dithionicotinic acid", "dithioisonicotinic acid"});
        // The first suffix locant picks the name: a locant starting with '3' gives nicotinoyl,
        // with '4' isonicotinoyl; any other position keeps the systematic acyl suffix.
        if (IsAcylKind(w.SuffixKind)) {
            std::string_view loc = w.Lists.SuffixLocants[1].view();
            if (!loc.empty() && loc[0] == '3') AcylName("nicotinoyl ", "nicotinimidoyl ");
            else if (!loc.empty() && loc[0] == '4') AcylName("isonicotinoyl ", "isonicotinimidoyl ");
        }
        // Join runs only when the text actually changed, so a null ByClass value or a non-3/4 acyl
        // locant leaves the systematic name intact.
        return suffix != before;
    }

    bool Benzene() {
        const std::string before = suffix;
        byte cls = Class();
        // Both forms keep the stem's prefixes: "benzene" is cut by Join and "phenol" or
        // "phenolate" appended.
        if (suffix == "ol" || suffix == "olate") {
            suffix = suffix == "ol" ? "phenol" : "phenolate";
        } else if (suffix == "carboxylic acid") {
            const char* v = ByClass("benzoic acid", "benzamide");
            // Classes 2, 3 and 4 override ByClass here; class 3, for example, yields
            // "isophthalamic acid" for any "carboxylic acid" suffix.
            if (cls == 2) v = "phthalamic acid";
            else if (cls == 3) v = "isophthalamic acid";
            else if (cls == 4) v = "terephthalamic acid";
            if (v) suffix = v;
        } else if (suffix == "sulfonic acid") {
            // For amides the plain stem gets "benzenesulfonamide" after Join cuts "benzene"; with
            // a ring methyl the suffix becomes "-n-sulfonamide" for the toluene name.
            if (cls == 1) {
                if (methyl == 0) suffix = "benzenesulfonamide";
                else if (methyl <= 4) suffix = "-" + std::to_string(methyl) + "-sulfonamide";
            } else if ((cls == 0 || cls == 6) && methyl >= 2 && methyl <= 4) {
                suffix = "-" + std::to_string(methyl) + "-" + suffix;
            }
            // The toluene name is used only when the suffix was rewritten with the methyl's locant
            // above.
            if (methyl >= 2 && methyl <= 4 && suffix != before) ToToluene();
        } else if (suffix == "sulfinic acid" || suffix == "selenonic acid" || suffix == "telluronic acid" ||
                   suffix == "thiosulfonic acid" || suffix == "thiosulfonic^acid") {
            // These acids have no benzene retained name; only the toluene form with the methyl's
            // locant applies.
            if (methyl >= 2 && methyl <= 4) {
                suffix = "-" + std::to_string(methyl) + "-" + suffix;
                ToToluene();
            }
        } else {
            // Each row maps the locant-carrying ring suffix to the retained word, and the first
            // match ends the chain.
            Row({"-1,2-dicarboxylic acid"}, {ByClass("phthalic acid", "phthalamide")}) ||
                Row({"-1,3-dicarboxylic acid"}, {ByClass("isophthalic acid", "isophthalamide")}) ||
                Row({"-1,4-dicarboxylic acid"}, {ByClass("terephthalic acid", "terephthalamide")}) ||
                Row({"-1,2-dicarbonitrile", "-1,3-dicarbonitrile", "-1,4-dicarbonitrile"},
                    {"phthalonitrile", "isophthalonitrile", "terephthalonitrile"}) ||
                // One nitrile oxide of two keeps the mono-oxide form.
                Row({"-1,2-dicarbonitrile 1-oxide", "-1,2-dicarbonitrile 2-oxide"}, {"phthalonitrile /-oxide"}) ||
                Row({"-1,3-dicarbonitrile 1-oxide", "-1,3-dicarbonitrile 3-oxide"}, {"isophthalonitrile /-oxide"}) ||
                Row({"-1,4-dicarbonitrile 1-oxide", "-1,4-dicarbonitrile 4-oxide"}, {"terephthalonitrile /-oxide"}) ||
                Row({"-1,2-dicarbonitrile dioxide", "-1,2-dicarbonitrile /,/'-dioxide"}, {"phthalonitrile /,/'-dioxide"}) ||
                Row({"-1,3-dicarbonitrile dioxide", "-1,3-dicarbonitrile /,/'-dioxide"},
                    {"isophthalonitrile /,/'-dioxide"}) ||
                Row({"-1,4-dicarbonitrile dioxide", "-1,4-dicarbonitrile /,/'-dioxide"},
                    {"terephthalonitrile /,/'-dioxide"}) ||
                Row({"carbaldehyde"}, {"benzaldehyde"}) ||
                Row({"carbothioic acid"}, {ByClass("thiobenzoic acid", "thiobenzamide")}) ||
                Row({"carboselenoic acid"}, {ByClass("selenobenzoic acid", "selenobenzamide")}) ||
                Row({"carbotelluroic acid"}, {ByClass("tellurobenzoic acid", "tellurobenzamide")}) ||
                Row({"-1,2-dicarboximidic acid", "-1,3-dicarboximidic acid", "-1,4-dicarboximidic acid"},
                    {"phthalodiimidic acid", "isophthalodiimidic acid", "terephthalodiimidic acid"}) ||
                Row({"carboximidic acid", "carboximidothioic acid", "carboximidoselenoic acid",
                     "carboximidotelluroic acid"},
                    {"benzimidic acid", "thiobenzimidic acid", "selenobenzimidic acid", "tellurobenzimidic acid"}) ||
                Row({"carboxamidine", "carbodithioic acid", "carbonitrile", "carbonitrile /-oxide"},
                    {"benzamidine", "dithiobenzoic acid", "benzonitrile", "benzonitrile /-oxide"});
        }
        // With AcylJoinFlag set the acyl name overrides whatever the rows wrote.
        if (w.AcylJoinFlag) AcylName("benzoyl ", "benzimidoyl ");
        // The suffix is expected to start "-1,n": suffix[1] is '1' and suffix[3] the second
        // locant, so "-1,4-…" gives head "tere" and "terephthaloyl di" plus the class word.
        if ((w.SuffixKind == kSuffixTwoAcyls || w.SuffixKind == kSuffixTwoImidoyls) && suffix.size() >= 4 &&
            suffix[1] == '1' &&
            (suffix[3] == '2' || suffix[3] == '3' || suffix[3] == '4')) {
            std::string head = suffix[3] == '2' ? "" : suffix[3] == '3' ? "iso" : "tere";
            TwoAcyls(head + "phthaloyl di", head + "phthalodiimidoyl di");
        }
        // Only a functional class name with a single suffix gets "phenyl" in front; Join then
        // replaces "benzene" with that text.
        if (w.FunctionalClassFlag && w.SuffixCount == 1) suffix = "phenyl" + suffix;
        return suffix != before;
    }

    bool Propane() {
        const std::string before = suffix;
        // Compared on the bare stem, so flag bytes do not keep the iso stem from being recognised.
        const bool isoStem = Bare(w.StemText) == "2-methyl-propane";
        const bool detached = St().TerminalCarbonDetached == 1;
        byte cls = Class();
        // The iso form replaces the whole stem only when that stem is the
        // "2-methyl-propane" it stands for; after a detached terminal carbon
        // the stem is "...propane" and its prefixes (N-substituents) stay.
        auto iso = [&](const char* plain, const char* isoForm, bool useIso) -> const char* {
            // clearStem is set only when the iso word is chosen and the stem is exactly
            // "2-methyl-propane"; otherwise only the "propane" tail is cut and its prefixes stay
            // before the iso word.
            if (useIso && isoStem) clearStem = true;
            return useIso ? isoForm : plain;
        };
        if (suffix == "oic acid") {
            // Acids choose the iso form by the stem, amides by the detached terminal carbon.
            if (cls == 0 || cls == 6) suffix = iso("propionic acid", "isobutyric acid", isoStem);
            else if (cls == 1) suffix = iso("propionamide", "isobutyramide", detached);
            else if (cls == 2) suffix = "malonamic acid";
        } else if (isoStem && Row({"dithioic acid", "nitrile", "nitrile /-oxide"},
                                  {"dithioisobutyric acid", "isobutyronitrile", "isobutyronitrile /-oxide"})) {
            // These iso rows only run on the bare iso stem; any other stem falls to the plain rows
            // below.
            clearStem = true;
        } else if (Row({"al", "dial", "dinitrile"}, {"propionaldehyde", "malonaldehyde", "malononitrile"}) ||
                   Row({"dinitrile dioxide", "dinitrile /,/'-dioxide"}, {"malononitrile /,/'-dioxide"}) ||
                   Row({"dioic acid"}, {ByClass("malonic acid", "malonamide")}) ||
                   Row({"-bis-thioic acid"}, {ByClass("dithiomalonic acid", "dithiomalonamide")}) ||
                   Row({"-bis-selenoic acid"}, {ByClass(nullptr, "diselenomalonamide")}) ||
                   Row({"-bis-telluroic acid"}, {ByClass(nullptr, "ditelluromalonamide")}) ||
                   Row({"diimidic acid", "diimidothioic acid"}, {"malonodiimidic acid", "dithiomalonodiimidic acid"}) ||
                   Row({"dithioic acid", "nitrile", "nitrile /-oxide"},
                       {"dithiopropionic acid", "propionitrile", "propionitrile /-oxide"})) {
        } else if (suffix == "thioic acid" || suffix == "selenoic acid" || suffix == "telluroic acid") {
            // Cutting the last 7 bytes leaves the element word: "thioic acid" (11) gives "thio",
            // "selenoic acid" (13) "seleno", "telluroic acid" (14) "telluro".
            std::string word = suffix.substr(0, suffix.size() - 7);  // "thio", "seleno", "telluro"
            if (cls == 0 || cls == 6) {
                if (isoStem) clearStem = true;
                suffix = word + (isoStem ? "isobutyric acid" : "propionic acid");
            } else if (cls == 1) {
                if (detached && isoStem) clearStem = true;
                suffix = word + (detached ? "isobutyramide" : "propionamide");
            }
        } else if (suffix == "imidic acid" || suffix == "imidothioic acid" || suffix == "imidoselenoic acid" ||
                   suffix == "imidotelluroic acid") {
            // substr(5, size - 12) takes the word between "imido" and "ic acid": "imidothioic
            // acid" (16) gives substr(5, 4) = "thio".
            std::string word = suffix == "imidic acid" ? "" : suffix.substr(5, suffix.size() - 12);  // "thio" ...
            if (isoStem) clearStem = true;
            suffix = word + (isoStem ? "isobutyrimidic acid" : "propionimidic acid");
        } else if (suffix == "amidine") {
            suffix = iso("propionamidine", "isobutyramidine", detached);
        }
        // The acyl word overrides the suffix; on the iso stem the whole stem is cleared for
        // "isobutyryl ".
        if (w.AcylJoinFlag) {
            if (isoStem) clearStem = true;
            AcylName(isoStem ? "isobutyryl " : "propionyl ", isoStem ? "isobutyrimidoyl " : "propionimidoyl ");
        }
        // Applied on every run; suffix kinds other than the two-acyl ones are untouched.
        TwoAcyls("malonyl di", "malonodiimidoyl di");
        // clearStem is dropped when nothing was rewritten, so it never outlives a run that made no
        // change.
        if (suffix == before) clearStem = false;
        return suffix != before;
    }

    bool Ethane() {
        const std::string before = suffix;
        byte cls = Class();
        // An acyl suffix ("-1-carbonyl chloride") already counts the carbon
        // of the group in the chain: it takes the acetyl form below instead.
        if (St().TreeFlagB && !w.AcylJoinFlag && suffix.size() >= 3 && suffix.compare(0, 3, "-1-") == 0) {
            suffix.erase(0, 3);
            std::string word = tail;
            if (!suffix.empty() && IsVowel(suffix[0]) && !word.empty()) word.pop_back();
            suffix = word + suffix;
            return suffix != before;
        }
        // The empty branch only ends the search; the match has already rewritten the suffix.
        if (Row({"al", "nitrile", "nitrile /-oxide"}, {"acetaldehyde", "acetonitrile", "acetonitrile /-oxide"})) {
        } else if (suffix == "oic acid") {
            // Class 2 takes the amic acid ahead of ByClass, which would return nullptr for it.
            const char* v = cls == 2 ? "oxalamic acid" : ByClass("acetic acid", "acetamide");
            if (v) suffix = v;
        } else {
            Row({"dithioic acid"}, {"dithioacetic acid"}) ||
                Row({"thioic acid"}, {ByClass("thioacetic acid", "thioacetamide")}) ||
                Row({"selenoic acid"}, {ByClass("selenoacetic acid", "selenoacetamide")}) ||
                Row({"telluroic acid"}, {ByClass("telluroacetic acid", "telluroacetamide")}) ||
                Row({"imidic acid", "imidothioic acid", "imidoselenoic acid", "imidotelluroic acid"},
                    {"acetimidic acid", "thioacetimidic acid", "selenoacetimidic acid", "telluroacetimidic acid"}) ||
                Row({"amidine"}, {"acetamidine"}) ||
                Row({"dioic acid"}, {ByClass("oxalic acid", "oxalamide")}) ||
                Row({"-bis-thioic acid"}, {ByClass("dithiooxalic acid", "dithiooxalamide")}) ||
                Row({"-bis-selenoic acid"}, {ByClass(nullptr, "diselenooxalamide")}) ||
                Row({"-bis-telluroic acid"}, {ByClass(nullptr, "ditellurooxalamide")}) ||
                Row({"diimidic acid", "diimidothioic acid"}, {"oxalodiimidic acid", "dithiooxalodiimidic acid"}) ||
                Row({"dinitrile", "dinitrile dioxide", "dinitrile /,/'-dioxide"},
                    {"oxalonitrile", "oxalonitrile /,/'-dioxide"});
        }
        if (w.AcylJoinFlag) AcylName("acetyl ", "acetimidoyl ");
        TwoAcyls("oxalyl di", "oxalodiimidoyl di");
        return suffix != before;
    }

    bool Butane() {
        const std::string before = suffix;
        byte cls = Class();
        // The empty branch ends the search once a nitrile, aldehyde or dinitrile row has matched.
        if (Row({"al", "nitrile", "nitrile /-oxide"}, {"butyraldehyde", "butyronitrile", "butyronitrile /-oxide"}) ||
            Row({"dinitrile"}, {"succinonitrile"}) ||
            // One nitrile oxide of two keeps the mono-oxide form.
            Row({"dinitrile 1-oxide", "dinitrile 4-oxide"}, {"succinonitrile /-oxide"}) ||
            Row({"dinitrile dioxide", "dinitrile /,/'-dioxide"}, {"succinonitrile /,/'-dioxide"}) ||
            Row({"dial"}, {"succinaldehyde"})) {
        } else if (suffix == "oic acid") {
            // As in Ethane, class 2 is handled before ByClass.
            const char* v = cls == 2 ? "succinamic acid" : ByClass("butyric acid", "butyramide");
            if (v) suffix = v;
        } else {
            Row({"dithioic acid"}, {"dithiobutyric acid"}) ||
                Row({"thioic acid"}, {ByClass("thiobutyric acid", "thiobutyramide")}) ||
                Row({"selenoic acid"}, {ByClass("selenobutyric acid", "selenobutyramide")}) ||
                Row({"telluroic acid"}, {ByClass("tellurobutyric acid", "tellurobutyramide")}) ||
                Row({"imidic acid", "imidothioic acid", "imidoselenoic acid", "imidotelluroic acid"},
                    {"butyrimidic acid", "thiobutyrimidic acid", "selenobutyrimidic acid", "tellurobutyrimidic acid"}) ||
                Row({"amidine"}, {"butyramidine"}) ||
                Row({"dioic acid"}, {ByClass("succinic acid", "succinamide")}) ||
                Row({"-bis-thioic acid"}, {ByClass("dithiosuccinic acid", "dithiosuccinamide")}) ||
                Row({"-bis-selenoic acid"}, {ByClass(nullptr, "diselenosuccinamide")}) ||
                Row({"-bis-telluroic acid"}, {ByClass(nullptr, "ditellurosuccinamide")}) ||
                Row({"diimidic acid", "diimidothioic acid"}, {"succinodiimidic acid", "dithiosuccinodiimidic acid"});
        }
        if (w.AcylJoinFlag) AcylName("butyryl ", "butyrimidoyl ");
        TwoAcyls("succinyl di", "succinodiimidoyl di");
        return suffix != before;
    }

    bool Acrylic() {
        const std::string before = suffix;
        // Only prop-2-ene stems reach here; the prop-2-yne stem has no retained acid name.
        Row({"oic acid"}, {ByClass("acrylic acid", "acrylamide")}) ||
            Row({"dithioic acid", "nitrile", "nitrile /-oxide"},
                {"dithioacrylic acid", "acrylonitrile", "acrylonitrile /-oxide"}) ||
            Row({"thioic acid"}, {ByClass("thioacrylic acid", "thioacrylamide")}) ||
            Row({"selenoic acid"}, {ByClass("selenoacrylic acid", "selenoacrylamide")}) ||
            Row({"telluroic acid"}, {ByClass("telluroacrylic acid", "telluroacrylamide")}) ||
            Row({"imidic acid", "imidothioic acid", "imidoselenoic acid", "imidotelluroic acid"},
                {"acrylimidic acid", "thioacrylimidic acid", "selenoacrylimidic acid", "telluroacrylimidic acid"}) ||
            Row({"amidine"}, {"acrylamidine"});
        if (w.AcylJoinFlag) AcylName("acryloyl ", "acrylimidoyl ");
        return suffix != before;
    }

    // Replaces the tail and appends a quinone word; the suffix is consumed.
    void Quinone(std::size_t tailLength, const std::string& word) {
        // Callers pass the length of the ring word being replaced: 19 for "cyclohexa-2,5-diene",
        // 11 for "naphthalene", 10 for "anthracene"; the cut is clamped to the stem.
        std::size_t n = tailLength <= w.StemText.size() ? tailLength : w.StemText.size();
        w.StemText.resize(w.StemText.size() - n);
        w.StemText.append(word);  // cut at 255
        w.SuffixText.clear();
    }

    // Matches the raw stem, not the bare one, and sets the tail that Join later cuts.
    bool StemEnds(const char* word) {
        if (!EndsWith(w.StemText.view(), word)) return false;
        tail = word;
        return true;
    }

    void Run() {
        NamingState& s = St();
        const std::string stem = w.StemText.str();
        const std::string& pe = kPropEne;
        const std::string& py = kPropYne;
        // Benzoquinones.
        if (stem.size() >= 19 && (EndsWith(stem, "cyclohexa-2,5-diene") || EndsWith(stem, "cyclohexa-3,5-diene")) &&
            (suffix == "-1,4-dione" || suffix == "-1,2-dione")) {
            Quinone(19, suffix == "-1,4-dione" ? "[1,4]benzoquinone" : "[1,2]benzoquinone");
            return;
        }
        // Naphthoquinones (carbocyclic naphthalene only).
        const std::string& n12 = kDione12;
        const std::string& n14 = kDione14;
        // A naphthalene with any ring heteroatom keeps its systematic dione name.
        if (TailAlone("naphthalene") && (suffix == n12 || suffix == n14) && AllCarbonParent()) {
            Quinone(11, suffix == n12 ? "[1,2]naphthoquinone" : "[1,4]naphthoquinone");
            return;
        }
        // Prop-2-ene and prop-2-yne.
        if (EndsWith(stem, pe) || EndsWith(stem, py)) {
            tail = EndsWith(stem, pe) ? pe : py;
            // Only prop-2-ene has acrylic names; if they do not apply, TreeFlagC turns the tail
            // into "propene" or "propyne" and writes the suffix directly, and otherwise the name
            // is left as it is.
            if (tail == pe && Acrylic()) { Join(); return; }
            if (s.TreeFlagC) {
                // tail.size() counts the protected hyphen bytes, so the whole "prop-2-ene" or
                // "prop-2-yne" run is removed.
                w.StemText.resize(w.StemText.size() - tail.size());
                w.StemText.append(tail == pe ? "propene" : "propyne");
                AcylOrPlainTail();
            }
            return;
        }
        // Anthraquinone.
        if (TailAlone("anthracene") && suffix == kDione910) {
            Quinone(10, "anthraquinone");
            return;
        }
        // Acyl forms of but-2/3-ene and but-2/3-yne.
        for (const std::string& b :
             {"but" + kHyphen + "2" + kHyphen + "ene", "but" + kHyphen + "3" + kHyphen + "ene",
              "but" + kHyphen + "2" + kHyphen + "yne", "but" + kHyphen + "3" + kHyphen + "yne"}) {
            // These stems end the search here: only chalcogen acyl kinds are rewritten, and every
            // other suffix keeps the systematic name.
            if (EndsWith(stem, b)) {
                if (IsChalcogenAcylKind(w.SuffixKind)) AcylTail();
                return;
            }
        }
        // Pyridine.
        if (TailAlone("pyridine")) {
            tail = "pyridine";
            if (Pyridine()) Join();
            return;
        }
        // Benzene.
        if (StemEnds("benzene")) {
            const BareText bareText = Bare(w.StemText);
            const std::string_view bare = bareText.view();
            // Only an exact bare stem counts, so "4-methyl-benzene" sets the toluene case while
            // "2-chloro-4-methyl-benzene" does not.
            if (bare == "2-methyl-benzene") methyl = 2;
            else if (bare == "3-methyl-benzene") methyl = 3;
            else if (bare == "4-methyl-benzene") methyl = 4;
            if (Benzene()) Join();
            return;
        }
        // Propane.
        if (!EndsWith(stem, "cyclopropane") && StemEnds("propane")) {
            if (Propane()) Join();
            return;
        }
        // Methane.
        if (EndsWith(stem, "methane")) {
            // Digits, hyphens and commas are stripped, so "-1-one" becomes "one"; methane's one
            // carbon needs no locants.
            std::string cleaned;
            for (char c : suffix)
                if (!(c >= '0' && c <= '9') && c != '-' && c != ',') cleaned += c;
            suffix = cleaned;
            // Only the bare parent is formaldehyde: with prefixes the ketone
            // keeps its parent name (diphenyl-methanone).
            if (w.SuffixCount == 1 && suffix == "one" && Bare(w.StemText) == "methane") {
                w.StemText.assign("formaldehyde");
                w.SuffixText.clear();
                return;
            }
            // The stem's final "e" goes before a vowel in every class of
            // name: "diphenyl-methanone oxime", methane + one as in the ketone.
            if (!suffix.empty() && IsVowel(suffix[0]) && !w.StemText.empty())
                w.StemText.resize(w.StemText.size() - 1);
            // Class 1 turns the acid into its amide word, giving "methanesulfonamide".
            if (Class() == 1 && suffix == "sulfonic acid") suffix = "sulfonamide";
            w.StemText.append(suffix);  // cut at 255
            w.SuffixText.clear();
            return;
        }
        // Ethane, ethene, ethyne; butane.
        if (StemEnds("ethane") || StemEnds("ethene") || StemEnds("ethyne")) {
            if (Ethane()) Join();
            return;
        }
        // As with propane, the cycloalkane is excluded because its name ends in the chain word.
        if (!EndsWith(stem, "cyclobutane") && StemEnds("butane")) {
            if (Butane()) Join();
        }
    }

    bool AllCarbonParent() const {
        const SkeletonRecord* r = w.Root->skeleton();
        if (!r) return false;
        for (int i = 1; i <= r->AtomCount && i <= kMaxRingAtoms; ++i) {
            byte a = r->AtomList[i];
            // An atom number outside 1..kMaxAtoms counts as a non-carbon, so the ring fails the
            // test.
            if (a < 1 || a > kMaxAtoms || St().AtomElement[a] != element::kCarbon) return false;
        }
        return true;
    }

    // The acyl word of an unsaturated C3/C4 tail: "oyl " ... + class word.
    void AcylTail() {
        // The word is picked by w.SuffixKind - kAcylOyl; both callers first check
        // IsChalcogenAcylKind.
        static const char* const words[] = {"oyl ", "thioyl ", "selenoyl ", "telluroyl "};
        // Only "oyl" elides the stem's final 'e': "propyne" gives "propynoyl ", while thioyl keeps
        // it as "propynethioyl ".
        if (w.SuffixKind == marker::kAcylOyl && !w.StemText.empty()) w.StemText.resize(w.StemText.size() - 1);
        suffix = std::string(words[w.SuffixKind - marker::kAcylOyl]) + w.Lists.ClassWordText.str();
        w.StemText.append(suffix);
        w.SuffixText.clear();
    }

    void AcylOrPlainTail() {
        if (IsChalcogenAcylKind(w.SuffixKind)) {
            AcylTail();
            return;
        }
        // The locant "-1-" is dropped only when more suffix follows it.
        if (suffix.size() > 3 && suffix.compare(0, 3, "-1-") == 0) suffix.erase(0, 3);
        // Elision before a vowel: "propene" + "ol" gives "propenol".
        if (!suffix.empty() && IsVowel(suffix[0]) && !w.StemText.empty()) w.StemText.resize(w.StemText.size() - 1);
        w.StemText.append(suffix);
        w.SuffixText.clear();
    }
};

}  // namespace

void RetainedAcidNames(NameWork& w) {
    Retainer r(w);
    r.Run();
}

}  // namespace lexorin
