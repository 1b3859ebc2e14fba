// Acyl prefixes: a chain whose first carbon carries =O, =S, =Se, =Te or =NH
// named as an acyl group (pentanoyl, prop-2-enethioyl), and one-carbon acyl
// groups named from the substituent on the acyl carbon (benzoyl,
// cyclohexanecarbonyl, naphthalene-1-carbonyl, toluene-4-sulfonyl,
// methoxyoxalyl).
#include "lexorin/assembly/prefixes/prefixes.h"

namespace lexorin::prefixes {

namespace {

const std::string kFc = Byte(marker::kFlagCompound);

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

void BenzeneAcylName(std::string_view a, std::string& s, byte mode) {
    if (mode == 1) {
        if (a == "carbonyl") s += "benzoyl";
        else if (a == "carbothioyl") s += "thiobenzoyl";
        else if (a == "carboselenoyl") s += "selenobenzoyl";
        else if (a == "carbotelluroyl") s += "tellurobenzoyl";
        else if (a == "carboximidoyl") s += "benzimidoyl";
    } else if (mode == 0) {
        if (!s.empty()) Drop(s, 6);
        s += "benzene";
        s += a;
    }
    s = Cut(s, kMaxName);
}

// Replaces a chalcogen carbonyl tail of s by the oxo word and its acetyl or
// oxalyl word; true when s was replaced.
bool AcetylFromCarbonylTail(std::string& s, const std::string& x) {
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
            s = Cut(s + x + t.word, kMaxName);
            return true;
        }
    }
    bool done = false;
    if (s.size() >= 8 && (EndsWith(s, "carbonyl") || EndsWith(s, "arbamoyl"))) {
        bool carbamoyl = EndsWith(s, "arbamoyl");
        if (x == "oxo") {
            Drop(s, 8);
            s += "oxalyl";
        } else if (x == "aminooxo") {
            Drop(s, 9);
            s += "aminooxalyl";
        } else {
            Drop(s, 8 + (carbamoyl ? 1 : 0));
            s += x + "acetyl";
        }
        done = true;
    }
    // A carboxy group on the oxo carbon makes the one-valent HOOC-CO- group,
    // oxalo; oxalyl is the two-valent -CO-CO-.
    if (s == "carboxy") {
        s = x == "oxo" ? "oxalo" : x + "acetyl";
        done = true;
    }
    s = Cut(s, kMaxName);
    return done;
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

void SubstitutedAcylName(std::string_view a, std::string& s, byte b, byte r) {
    if (s == "phenyl") {
        s.clear();
        BenzeneAcylName(a, s, b);
        return;
    }
    if (IsIn(s, {"carboxy", kFc + "thiocarboxy", kFc + "selenocarboxy", kFc + "tellurocarboxy"}) &&
        IsChalcogenAcylWord(a)) {
        if (AcetylFromCarbonylTail(s, PlainOxoWord(a))) return;
    }
    if (EndsWith(s, "tolyl") && s.size() >= 2) {
        const char* pos = s[1] == 'O' ? "2-" : s[1] == 'M' ? "3-" : s[1] == 'P' ? "4-" : "";
        std::string t;
        BenzeneAcylName(a, t, 1);
        if (!t.empty()) s = std::string(pos) + "methyl-" + t;
        else s = "toluene-" + std::string(pos) + std::string(a);
        s = Cut(s, kMaxName);
        return;
    }
    if (EndsWith(s, "-yl")) {
        Drop(s, 2);
        // s now ends in "-": the hyphen before the locant lies before it.
        std::size_t h = s.size() >= 2 ? s.rfind('-', s.size() - 2) : std::string::npos;
        if (h != std::string::npos) {
            std::string word = s.substr(0, h);
            bool keep = EndsWith(word, "yl") || EndsWith(word, "e");
            if (word.size() >= 5)
                keep = keep || EndsWith(word, "chroman") || EndsWith(word, "furazan") || EndsWith(word, "pyran") ||
                       EndsWith(word, "furan");
            if (!keep) {
                if (r == 0) s.insert(h, EndsWith(word, "antan") || EndsWith(word, "en") ? "e" : "ane");
                else if (r == 1) s.insert(h, "e");
            }
        }
        s = Cut(s + std::string(a), kMaxName);
        return;
    }
    if (EndsWith(s, "nyl")) {
        if (IsChalcogenAcylWord(a) && AcetylFromCarbonylTail(s, PlainOxoWord(a))) return;
        if (EndsWith(s, "phenyl")) {
            if (b != 0) Drop(s, 6);
            BenzeneAcylName(a, s, b);
        } else {
            Drop(s, 2);
            s = Cut(s + "e" + std::string(a), kMaxName);
        }
        return;
    }
    if (EndsWith(s, "yl")) {
        if (IsChalcogenAcylWord(a) && AcetylFromCarbonylTail(s, "amino" + PlainOxoWord(a))) return;
        Drop(s, 2);
        s = Cut(s + "ane" + std::string(a), kMaxName);
        return;
    }
    s = Cut(s + std::string(a), kMaxName);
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
        if (!e.empty() && e[0] == '1') {
            e.erase(0, 1);
            while (!e.empty() && (e[0] == '-' || e[0] == '(')) e.erase(0, 1);
        }
        if (!e.empty() && e.back() == ')') e.pop_back();
        SubstitutedAcylName(joined.view(), e, 1, acylMode);
        list[1].assign(e);  // cut at 240
        s = "CARBONYL";
        count = 0;
    } else {
        count = static_cast<byte>(kept);
    }
    itemText.assign(s);
    classWord.assign(s);  // cut at the capacity of the context word
    if (retained != 0 && classWord == "ethyl") classWord.assign("EXPERT");
}

}  // namespace lexorin::prefixes
