// Acyl prefixes: a chain whose first carbon carries =O, =S, =Se, =Te or =NH
// named as an acyl group (pentanoyl, prop-2-enethioyl), and one-carbon acyl
// groups named from the substituent on the acyl carbon (benzoyl,
// cyclohexanecarbonyl, naphthalene-1-carbonyl, toluene-4-sulfonyl,
// methoxyoxalyl).
#include "lexorin/assembly/prefixes/prefixes.h"

namespace lexorin::prefixes {

namespace {

// True when the opener at the start of text pairs with its last character.
bool PairsWithLast(const std::string& text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')' && --depth == 0) return i + 1 == text.size();
    }
    return false;
}

const std::string& kFc = marker::kCompoundText;  // the compound flag as a text

void Drop(std::string& s, std::size_t n) { s.resize(s.size() >= n ? s.size() - n : 0); }

bool IsChalcogenAcylWord(std::string_view a) {
    return IsIn(a, {"carbonyl", "carbothioyl", "carboselenoyl", "carbotelluroyl"});
}

std::string PlainOxoWord(std::string_view a) {
    if (a == "carbonyl") return "oxo";
    if (a == "carbothioyl") return "thioxo";
    if (a == "carboselenoyl") return "selenoxo";
    return "telluroxo";
}

// The acyl name of a benzene ring: retained (mode 1, "benzoyl") or the
// benzene name + acyl word (mode 0, "benzenecarbonyl"); text loses its
// "phenyl" in mode 0.
void BenzeneAcylName(std::string_view acylWord, std::string& text, byte mode) {
    if (mode == 1) {
        if (acylWord == "carbonyl") text += "benzoyl";
        else if (acylWord == "carbothioyl") text += "thiobenzoyl";
        else if (acylWord == "carboselenoyl") text += "selenobenzoyl";
        else if (acylWord == "carbotelluroyl") text += "tellurobenzoyl";
        else if (acylWord == "carboximidoyl") text += "benzimidoyl";
    } else if (mode == 0) {
        if (!text.empty()) Drop(text, 6);
        text += "benzene";
        text += acylWord;
    }
    text = Cut(text, kMaxName);
}

// Replaces a chalcogen carbonyl tail of s by the oxo word and its acetyl or
// oxalyl word; true when s was replaced.
bool AcetylFromCarbonylTail(std::string& s, const std::string& oxoWord) {
    struct Tail {
        std::size_t length;
        std::initializer_list<std::string_view> tails;
        const char* word;
    };
    const std::string tel = kFc + "tellurocarboxy", sel = kFc + "selenocarboxy", thi = kFc + "thiocarboxy";
    const Tail tails[] = {
        {15, {"tellurocarbonyl", "ellurocarbamoyl", tel}, "telluroacetyl"},
        {14, {"selenocarbonyl", "elenocarbamoyl", sel}, "selenoacetyl"},
        {12, {"thiocarbonyl", "hiocarbamoyl", thi}, "thioacetyl"},
    };
    for (const Tail& t : tails) {
        if (s.size() < t.length) continue;
        std::string_view end = std::string_view(s).substr(s.size() - t.length);
        for (std::string_view k : t.tails) {
            if (end != k) continue;
            bool carbamoyl = EndsWith(k, "carbamoyl");
            Drop(s, t.length + (carbamoyl ? 1 : 0));
            s = Cut(s + oxoWord + t.word, kMaxName);
            return true;
        }
    }
    bool done = false;
    if (s.size() >= 8 && (EndsWith(s, "carbonyl") || EndsWith(s, "arbamoyl"))) {
        bool carbamoyl = EndsWith(s, "arbamoyl");
        if (oxoWord == "oxo") {
            Drop(s, 8);
            s += "oxalyl";
        } else if (oxoWord == "aminooxo") {
            Drop(s, 9);
            s += "aminooxalyl";
        } else {
            Drop(s, 8 + (carbamoyl ? 1 : 0));
            s += oxoWord + "acetyl";
        }
        done = true;
    }
    // A carboxy group on the oxo carbon makes the one-valent HOOC-CO- group,
    // oxalo; oxalyl is the two-valent -CO-CO-.
    if (s == "carboxy") {
        s = oxoWord == "oxo" ? "oxalo" : oxoWord + "acetyl";
        done = true;
    }
    s = Cut(s, kMaxName);
    return done;
}

// A ring word that ends in the numeral stem of a replacement cycloalkane
// name ("silacyclohex" of silacyclohexane, "oxacyclonon"): its ending is
// "ane", where the stems of Hantzsch-Widman and retained names take "e"
// (pyridine, cyclotrisiloxane).
bool IsCycloalkaneStem(std::string_view word) {
    std::size_t at = word.rfind("cyclo");
    if (at == std::string_view::npos || at + 5 >= word.size()) return false;
    const std::string_view tail = word.substr(at + 5);
    for (char c : tail)
        if (c < 'a' || c > 'z') return false;
    // A stem that keeps its own "an", "en" or "in" (cyclotrisiloxan) takes "e".
    return !EndsWith(tail, "an") && !EndsWith(tail, "en") && !EndsWith(tail, "in");
}

}  // namespace

std::string AcylEnding(std::string_view oxo, bool unsaturated) {
    if (oxo == "1-oxo") return unsaturated ? "oyl" : "anoyl";
    if (oxo == "1-imioxo") return unsaturated ? "imidoyl" : "animidoyl";
    if (oxo == "1-thioxo") return unsaturated ? "ethioyl" : "anethioyl";
    if (oxo == "1-selenoxo") return unsaturated ? "eselenoyl" : "aneselenoyl";
    if (oxo == "1-telluroxo") return unsaturated ? "etelluroyl" : "anetelluroyl";
    return {};
}

void SubstitutedAcylName(std::string_view acylWord, std::string& substituent, byte benzoylMode, byte ringNameMode,
                         byte* toluene) {
    if (toluene) *toluene = 0;
    if (substituent == "phenyl") {
        substituent.clear();
        BenzeneAcylName(acylWord, substituent, benzoylMode);
        return;
    }
    if (IsIn(substituent, {"carboxy", kFc + "thiocarboxy", kFc + "selenocarboxy", kFc + "tellurocarboxy"}) &&
        IsChalcogenAcylWord(acylWord)) {
        if (AcetylFromCarbonylTail(substituent, PlainOxoWord(acylWord))) return;
    }
    if (EndsWith(substituent, "tolyl") && substituent.size() >= 2) {
        const char* pos = substituent[1] == 'O'   ? "2-"
                          : substituent[1] == 'M' ? "3-"
                          : substituent[1] == 'P' ? "4-"
                                                  : "";
        std::string t;
        BenzeneAcylName(acylWord, t, 1);
        if (!t.empty()) substituent = std::string(pos) + "methyl-" + t;
        else {
            substituent = "toluene-" + std::string(pos) + std::string(acylWord);
            if (toluene && *pos) *toluene = static_cast<byte>(pos[0] - '0');
        }
        substituent = Cut(substituent, kMaxName);
        return;
    }
    if (EndsWith(substituent, "-yl")) {
        Drop(substituent, 2);
        // substituent now ends in "-": the hyphen before the locant lies before it.
        std::size_t h = substituent.size() >= 2 ? substituent.rfind('-', substituent.size() - 2) : std::string::npos;
        if (h != std::string::npos) {
            std::string word = substituent.substr(0, h);
            bool keep = EndsWith(word, "yl") || EndsWith(word, "e");
            if (word.size() >= 5)
                keep = keep || EndsWith(word, "chroman") || EndsWith(word, "furazan") || EndsWith(word, "pyran") ||
                       EndsWith(word, "furan");
            if (!keep) {
                if (ringNameMode == 0)
                    substituent.insert(h, EndsWith(word, "an") || EndsWith(word, "en") ? "e" : "ane");
                else if (ringNameMode == 1) substituent.insert(h, IsCycloalkaneStem(word) ? "ane" : "e");
            }
        }
        substituent = Cut(substituent + std::string(acylWord), kMaxName);
        return;
    }
    if (EndsWith(substituent, "nyl")) {
        if (IsChalcogenAcylWord(acylWord) && AcetylFromCarbonylTail(substituent, PlainOxoWord(acylWord))) return;
        if (EndsWith(substituent, "phenyl")) {
            if (benzoylMode != 0) Drop(substituent, 6);
            BenzeneAcylName(acylWord, substituent, benzoylMode);
        } else {
            Drop(substituent, 2);
            substituent = Cut(substituent + "e" + std::string(acylWord), kMaxName);
        }
        return;
    }
    if (EndsWith(substituent, "yl")) {
        if (IsChalcogenAcylWord(acylWord) && AcetylFromCarbonylTail(substituent, "amino" + PlainOxoWord(acylWord)))
            return;
        Drop(substituent, 2);
        substituent = Cut(substituent + "ane" + std::string(acylWord), kMaxName);
        return;
    }
    substituent = Cut(substituent + std::string(acylWord), kMaxName);
}

void AcylPrefix(PartText* list, int k, byte* listBytes, byte acylMode, byte retained, ClassWord& classWord,
                const Name255& joined, byte& count, Name255& itemText) {
    std::string s(itemText.view());
    if (retained == 0) {
        bool unsaturated = EndsWith(s, "nyl") && !EndsWith(s, "onyl");
        Drop(s, 2);
        s += AcylEnding(list[k].view(), unsaturated);
    } else if (retained == 1) {
        s = joined.str();
    }
    // The entry k leaves the list; the others move up with their bytes.
    int n = count > kMaxParts ? kMaxParts : count, kept = 0;
    for (int i = 1; i <= n; ++i) {
        if (i == k) continue;
        ++kept;
        if (kept != i) {
            list[kept] = list[i];
            listBytes[kept] = listBytes[i];
        }
    }
    if (n >= 1 && k >= 1 && k <= n) list[n].clear();
    else kept = n;  // no entry k: the list stays as it was
    if (classWord == "methyl") {
        std::string e(list[1].view());
        // The substituent of the one carbon loses its locant "1-" and the
        // enclosing marks around it: one opener and the closer that pairs
        // with it at the end, no more (a substituent that itself begins
        // with a bracket keeps it).
        if (!e.empty() && e[0] == '1') {
            e.erase(0, 1);
            while (!e.empty() && e[0] == '-') e.erase(0, 1);
        }
        if (!e.empty() && e[0] == '(' && PairsWithLast(e)) {
            e.erase(0, 1);
            e.pop_back();
        }
        SubstitutedAcylName(joined.view(), e, 1, acylMode);
        list[1].assign(e);  // cut at 240
        s = kContextOneCarbonAcyl;
        count = 0;
    } else {
        count = static_cast<byte>(kept);
    }
    itemText.assign(s);
    classWord.assign(s);  // cut at the capacity of the context word
    if (retained != 0 && classWord == "ethyl") classWord.assign(kContextRetainedAcyl);
}

}  // namespace lexorin::prefixes
