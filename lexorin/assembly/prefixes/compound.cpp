// Compound prefixes: one substituent item (the child) folded into the item of
// its parent node.  The child part (locant, stereo descriptors, enclosing
// marks, text) is joined to the parent's text by the rules of the parent: the
// tops of later name trees (methyl ester, amide brackets), substituent chains
// (acyl names), one-carbon parents (chloromethyl, benzyl), characteristic
// groups (methoxycarbonyl, methylamino, benzenesulfonyl) or the plain "-".
#include <cctype>

#include "lexorin/assembly/prefixes/prefixes.h"
#include "lexorin/model/tie_record.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin::prefixes {

namespace {

using marker::kIminoOxo;
using marker::kIminoOxoMarked;
using marker::kOptionalClose;
using marker::kOptionalOpen;

const std::string& kFc = marker::kCompoundText;  // the compound flag as a text
const std::string kSortedHydroperoxide = marker::Text(marker::kSortWord) + "hydroperoxide";
const std::string kLocantedIminoOxo = "1-" + std::string(kIminoOxo);
const std::string kLocantedIminoOxoMarked = "1-" + std::string(kIminoOxoMarked);

// State of one CompoundPrefix call.
struct Fold {
    BuildState& b;
    int child = 0, parent = 0;
    PrefixItem* c = nullptr;
    PrefixItem* p = nullptr;
    NameTreeNode* cn = nullptr;  // the child's node
    NameTreeNode* pn = nullptr;  // the parent's node
    std::string joined;
    std::string locant;
    byte primeFlag = 0;
    bool oneCarbon = false, groupFlag = false, enclosure = false;
    // The child's stem and the parent's became one word ("chloromethyl" and
    // "oxy" give "chloromethoxy", "phenyl" and "methyl" "benzyl", "1-oxo"
    // and "pentyl" "pentanoyl"): what stood in front of the child's stem
    // now stands in front of the parent's.
    bool stemsMerged = false;

    explicit Fold(BuildState& state) : b(state) {}

    std::string ParentText() const { return p->Text.str(); }
    void SetParentText(const std::string& t) { p->Text.assign(t); }
    int ParentLevel() const { return static_cast<int>(p->Path.size()); }
    bool JoinedHasHyphen() const { return Holds(joined, '-'); }
    bool ChildIsOneCarbonChain() const {
        const PathRecord* ch = cn ? cn->chain() : nullptr;
        return ch && ch->Atoms.size() == 1;
    }
    bool ChildCompound() const { return c->Compound != 0; }
    bool ChildCitedAtNoLocant() const { return locant == kLocantAcetic || locant == kLocantNone; }
    byte ParentGroupCode() const {
        const GroupRecord* g = pn ? pn->group() : nullptr;
        return g ? g->Code : 0;
    }

    // Deletes the first pair first+one-of(second) of the joined text.
    void DeleteMarkerPair(char first, char s1, char s2) {
        for (std::size_t i = 0; i + 1 < joined.size(); ++i) {
            if (joined[i] == first && (joined[i + 1] == s1 || joined[i + 1] == s2)) {
                joined.erase(i, 2);
                return;
            }
        }
    }
    // The byte before the last n characters of the joined text becomes a "-"
    // (inserted when it is not one); with the enclosure flag a ")" goes before it.
    void CloseSubstituentPart(std::size_t n) {
        if (joined.size() < n) return;
        std::size_t at = joined.size() - n;  // index of the first of the last n
        if (at == 0 || joined[at - 1] != '-') {
            joined.insert(at, "-");
        } else {
            --at;
        }
        if (enclosure) joined.insert(at, ")");
    }
};

// A ring parent whose substituent at the top of a one-tree name takes no
// locant: a carbocyclic monocycle, no assembly member, saturated or mancude.
bool RingTakesNoLocant(const SkeletonRecord& r) {
    if (r.SkeletonType != skeleton_type::kCarboMonocycle || r.AssemblyRole != 0 || St().TreeFlagD != 'A') return false;
    int d = r.BondCounts[2], t = r.BondCounts[3];
    return (d == 0 && t == 0) || (t == 0 && 2 * d == r.AtomCount);
}

// Whether a joined text lists substituents of its own inner stem, without
// locants, before that stem ("ethyl-methyl-carbamoyl", "(2-chloro-phenyl-
// carbamoyl)-methyl"): outside brackets a hyphen stands before a word.  A
// text that opens with a locant ("2-hydroxy-ethyl", "N-methyl") or a name
// whose hyphens stand before locants ("toluene-4-sulfonyl") does not;
// stereo descriptors in front count for nothing.
bool ListsUnlocatedSubstituents(std::string_view j) {
    j.remove_prefix(std::min(j.size(), DescriptorHeadLength(j)));  // "(S)-2-carbamoyl-ethyl" opens with 2
    if (j.empty()) return false;
    const unsigned char first = static_cast<unsigned char>(j[0]);
    if (std::isdigit(first) || j[0] == '@' || j[0] == '/') return false;
    if (j[0] == '#' && j.size() >= 3 && std::isupper(static_cast<unsigned char>(j[1])) && j[2] == '!') return false;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < j.size(); ++i) {
        if (j[i] == '(' || j[i] == '[' || j[i] == '{') ++depth;
        else if (j[i] == ')' || j[i] == ']' || j[i] == '}') --depth;
        else if (j[i] == '-' && depth == 0 && i > 0 && std::isalpha(static_cast<unsigned char>(j[i + 1])) &&
                 (std::isalpha(static_cast<unsigned char>(j[i - 1])) || j[i - 1] == ')' || j[i - 1] == ']'))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Later name trees.

// The descriptors in the first n bytes of j keep their place: their movable
// marks become fixed ones, which no later step takes out of the text.
void SettleDescriptors(std::string& j, std::size_t n) {
    for (std::size_t i = 0; i < n && i < j.size(); ++i) {
        if (static_cast<byte>(j[i]) == marker::kFixedOpen2) j[i] = static_cast<char>(marker::kFixedOpen1);
        else if (static_cast<byte>(j[i]) == marker::kFixedClose2) j[i] = static_cast<char>(marker::kFixedClose1);
    }
}

void LaterTreeJoin(Fold& f) {
    f.DeleteMarkerPair('+', '-', static_cast<char>(marker::kNoLocantDash));
    std::string t = f.ParentText();
    std::string& j = f.joined;
    if (!IsIn(t, {"amide", "hydrazide", "oxime"})) {
        // An ester led by its italic designator names the chalcogen in front
        // of the alcohol part ("O-methyl ester"), where the parser reads it.
        if (t.size() == 6 && marker::IsItalicDesignator(static_cast<byte>(t[0])) && t.compare(1, 5, "ester") == 0) {
            j = std::string(1, t[0]) + "-" + j + " ester";
            return;
        }
        j += " " + t;
        return;
    }
    const bool childRing = !f.c->Text.empty() && f.c->Text[1] == marker::kFlagRingName;
    if (t == "amide" || (t == "hydrazide" && !f.ChildCompound() && !childRing)) {
        // The child's own marks go; its stereo descriptors stand before
        // them ("(R)-(...-yl)"), and the opener after them goes with the
        // closer, or the class word would leave one unclosed.
        const std::size_t at = DescriptorHeadLength(j);
        if (!j.empty() && j.back() == ')' && (at == 0 || (at < j.size() && j[at] == '('))) {
            j.pop_back();
            if (at < j.size() && j[at] == '(') j.erase(at, 1);
        }
        // Inside the amide's marks the descriptors are the child's and stay
        // there: "((R)-tetrahydro-furan-3-yl)-amide".
        SettleDescriptors(j, at);
    }
    if (t == "amide") {
        if (IsIn(j, {"#SEC<butyl", "#SEC<butylidene", "#TERT<butyl", "#O<tolyl", "#M<tolyl", "#P<tolyl", "isopropyl"}))
            f.c->Compound = 0;
        if (!f.ChildCompound()) {
            j = childRing ? "((" + j + ")-" + t + ")" : kFc + j + t;
        } else if (f.ChildIsOneCarbonChain()) {
            std::string tail = j.size() >= 6 ? j.substr(j.size() - 6) : std::string();
            if (f.cn->BondOrder == 2 || tail == "benzyl" || tail == "enzoyl")
                j = f.JoinedHasHyphen() ? "(" + j + t + ")" : kFc + j + t;
            else
                j = f.JoinedHasHyphen() ? "((" + j + ")-" + t + ")" : j + "-" + t;
        } else {
            j = f.JoinedHasHyphen() ? "((" + j + ")-" + t + ")" : "(" + kFc + j + "-" + t + ")";
        }
    } else if (t == "hydrazide") {
        j += "-" + t;
    } else {
        // A ring child's descriptors stand before its italic locant
        // ("(R)-O-..."); in the oxime they go inside the child's marks, as a
        // chain child's do: "O-((R)-tetrahydro-furan-3-yl)-oxime",
        // "O-((R)-piperidin-3-yl)-oxime".
        const std::size_t at = DescriptorHeadLength(j);
        if (at > 0 && at + 1 < j.size() && marker::IsItalicDesignator(static_cast<byte>(j[at])) && j[at + 1] == '-') {
            std::string head = j.substr(0, at);
            SettleDescriptors(head, at);
            const std::string locant = j.substr(at, 2);
            const std::string child = j.substr(at + 2);
            if (!child.empty() && child[0] == '(') j = locant + "(" + head + child.substr(1);
            else j = locant + "(" + head + child + ")";
        }
        j = "(" + kFc + j + "-" + t + ")";
    }
}

// ---------------------------------------------------------------------------
// Chains below the top and one-carbon parents.

bool IsOxoText(std::string_view j) {
    return IsIn(j, {"1-oxo", "1-thioxo", kLocantedIminoOxo, "1-selenoxo", "1-telluroxo"});
}

void ChainPartA(Fold& f) {
    const PathRecord& ch = *f.pn->chain();
    std::string npart;
    if (f.joined != kLocantedIminoOxo && f.joined != kLocantedIminoOxoMarked && f.joined.size() > 8) {
        npart = f.joined;
        if (!npart.empty() && npart.back() == ')') npart.pop_back();
        bool capital = EndsWith(npart, kIminoOxoMarked);
        if (capital || EndsWith(npart, kIminoOxo)) {
            f.joined = kLocantedIminoOxo;
            if (capital) f.p->JoinMode = kJoinAlone;
            npart.resize(npart.size() - 6);
            if (npart.empty() || npart.back() != '-') npart += '-';
            npart.erase(0, std::min<std::size_t>(2, npart.size()));
            if (!npart.empty() && npart[0] == '(') npart.erase(0, 1);
        } else {
            npart.clear();
        }
    }
    if (f.joined == kLocantedIminoOxoMarked) f.joined = kLocantedIminoOxo;
    std::size_t n = ch.Atoms.size();
    bool longChain = n > 4 || (n == 4 && (ch.Bonds[2] == 2 || ch.Bonds[3] == 2));
    if (longChain && IsOxoText(f.joined)) {
        f.b.AcylMergeFlag = 1;
        f.stemsMerged = true;
        std::string t = f.ParentText();
        if (t == "nonyl") t = "noNyl";
        bool unsaturated = EndsWith(t, "nyl");
        t.resize(t.size() >= 2 ? t.size() - 2 : 0);
        t += AcylEnding(f.joined, unsaturated);
        for (char& ch2 : t)
            if (ch2 == 'N') ch2 = 'n';
        if (unsaturated && t.size() >= 6)
            for (std::size_t i = 0; i + 6 <= t.size(); ++i)
                if (t[i] == '-') t[i] = '<';
        f.SetParentText(t);
        f.joined = npart + t;
    } else if (!npart.empty()) {
        f.b.AcylMergeFlag = 1;
        f.stemsMerged = true;
        Name255 j;
        j.assign(f.joined + "-" + f.ParentText());
        byte replaced = 0;
        RetainedPrefixName(j, replaced);
        if (replaced) f.SetParentText("");
        f.joined = npart + j.str();
    }
}

void OneCarbonPartB(Fold& f) {
    std::string t = f.ParentText();
    std::string& j = f.joined;
    if (f.ParentLevel() == 1) {
        if (f.JoinedHasHyphen() || St().TreeFlagD != 'A') j += "-" + t;
        else j += t;
        return;
    }
    if (j.size() >= 2 && j[0] == '(' && j.back() == ')') j = j.substr(1, j.size() - 2);
    char second = j.size() >= 2 ? j[1] : 0;
    if (f.JoinedHasHyphen() || second == 'O' || second == 'M' || second == 'P') {
        if (j.size() > 6 && (EndsWith(j, "phenyl") || EndsWith(j, "<tolyl")) && (t == "methyl" || t == "methylene")) {
            j.resize(j.size() - 6);
            t = t == "methyl" ? "benzyl" : "benzylidene";
            f.SetParentText(t);
            f.stemsMerged = true;
            if (j.size() >= 2) {
                if (j[1] == 'M') j = "3-methyl-";
                else if (j[1] == 'O') j = "2-methyl-";
                else if (j[1] == 'P') j = "4-methyl-";
            }
        }
    } else if (!j.empty() && static_cast<byte>(j[0]) == marker::kFlagCompound) {
        j.erase(0, 1);
    }
    // A child with several unlocated substituents of its own ("ethyl-hydroxy-
    // phosphinoyl") is enclosed: unmarked, its substituents read as
    // substituents of the one-carbon parent.
    byte mode = f.c->JoinMode;
    if (mode == kJoinPlain && f.cn->NodeKind == kGroupNode && f.JoinedHasHyphen() && !j.empty() &&
        !std::isdigit(static_cast<unsigned char>(j[0])) && j[0] != '@' && j[0] != '#' && j[0] != '/' &&
        (t == "methyl" || t == "methylene"))
        mode = kJoinBracketed;
    switch (mode) {
        case kJoinHyphen: j += "-" + t; break;
        case kJoinBracketed: j = "(" + j + ")-" + t; break;
        case kJoinAlone:
        case kJoinAloneGroupLocant: break;
        default: j += t; break;
    }
    bool childRing = !f.c->Text.empty() && f.c->Text[1] == marker::kFlagRingName;
    // A child bracketed here ("(...)-methyl") always leaves a compound
    // prefix that the outer level must enclose: the mark would keep it open,
    // and the methyl would read as a substituent of the parent.
    if ((f.c->Compound == 0 || f.c->JoinMode == kJoinPlainMarked) && !childRing && mode != kJoinBracketed)
        j = marker::Text(marker::kSlotCompound) + j;
}

// ---------------------------------------------------------------------------
// Characteristic-group parents.

void EsterPartA(Fold& f) {
    std::string t = f.ParentText();
    t.erase(0, 1);  // the variant byte
    byte code = t.empty() ? 0 : static_cast<byte>(t[0]);
    bool caret = t.size() >= 2 && t[1] == '^';
    // The code byte and the designator mark are dropped with every word.
    std::string rest = t.substr(std::min<std::size_t>(t.size(), caret ? 2 : 1));
    std::string out;
    // The code byte is the ester's group code.
    switch (code) {
        case group::kCarboxylicAcid: out = "oxycarbonyl"; break;
        case group::kCarboperoxoicAcid: out = "peroxycarbonyl"; break;
        case group::kCarbothioicAcid: out = caret ? "sulfanylcarbonyl" : "oxythiocarbonyl"; break;
        case group::kCarbodithioicAcid: out = "sulfanylthiocarbonyl"; break;
        case group::kCarboperoxothioicAcid: out = "peroxythiocarbonyl"; break;
        case group::kCarboselenoicAcid: out = caret ? "selanylcarbonyl" : "oxyselenocarbonyl"; break;
        case group::kCarbotelluroicAcid: out = caret ? "tellanylcarbonyl" : "oxytellurocarbonyl"; break;
        case group::kSulfonicAcid: out = "oxysulfonyl"; break;
        case group::kSulfonoperoxoicAcid: out = "peroxysulfonyl"; break;
        case group::kThiosulfonicAcid: out = caret ? "sulfanylthiosulfonyl" : "oxythiosulfonyl"; break;
        case group::kSulfinicAcid: out = "oxysulfinyl"; break;
        case group::kSelenonicAcid: out = "oxyselenonyl"; break;
        case group::kTelluronicAcid: out = "oxytelluronyl"; break;
        default: out = rest; break;
    }
    f.SetParentText(out);
}

bool InAminoFamily(std::string_view t) {
    static const std::vector<std::string> family = [] {
        std::vector<std::string> v = {"amino", "imino", "amine", "imine", "sulfamoyl", "carbamoyl", "sulfinamoyl",
                                      "stibanyl", "arsinoyl"};
        for (const char* w : {"thiocarbamoyl", "selenocarbamoyl", "tellurocarbamoyl", "thiosulfamoyl",
                              "aminoselenonyl", "aminotelluronyl", "silanyl", "germanyl", "arsanyl", "phosphanyl",
                              "bismuthanyl", "stannanyl", "plumbanyl", "iodanyl", "bromanyl", "chloranyl", "azo",
                              "boranyl"})
            v.push_back(kFc + w);
        return v;
    }();
    for (const std::string& w : family)
        if (t == w) return true;
    return false;
}

// The state that the steps of GroupPartB share: the fold, its joined text,
// the parent's text (rewritten by some steps), the parent's group, whether
// the parent is at the top, and the parent text's first nine characters.
struct GroupPart {
    Fold& f;
    std::string& j;
    std::string t;
    const GroupRecord* g;
    bool atTop;
    std::string h{};
};

// Diazene oxides: the N' form unless the child sits on the nitrogen that
// carries the oxygen.
void UseDiazeneOxideForm(GroupPart& gp) {
    NamingState& s = St();
    Fold& f = gp.f;
    std::string& t = gp.t;
    const GroupRecord* g = gp.g;
    if (t == "diazene >-oxide") {
        bool onOxideN = false;
        for (std::size_t i = 1; g && i <= g->Atoms.size(); ++i) {
            byte a = g->Atoms[i];
            if (a >= 1 && a <= kMaxAtoms && s.AtomElement[a] == element::kOxygen && Bond(f.cn->OwnAtom, a) != 0)
                onOxideN = true;
        }
        if (!onOxideN) {
            t = "diazene >'-oxide";
            f.SetParentText(t);
        }
    }
}

// Alkoxy: "methyl" + "oxy" -> "methoxy".
void ContractAlkoxy(GroupPart& gp) {
    std::string& j = gp.j;
    std::string& t = gp.t;
    if (StartsWith(t, "oxy") || StartsWith(t, kFc + "ox")) {
        if (IsIn(j, {"methyl", "phenyl", "ethyl", "butyl", "propyl", "acetyl", "isopropyl", "isobutyl", "cyclopropyl",
                     "cyclobutyl", "#SEC<butyl", "#TERT<butyl"})) {
            j.resize(j.size() - 2);
            gp.f.stemsMerged = true;
        } else if (j.size() >= 7) {
            if (j.back() == ')') {
                std::string_view v(j);
                std::string_view t7 = v.substr(v.size() - 7), t6 = v.substr(v.size() - 6);
                if (IsIn(t7, {"propyl)", "phenyl)", "methyl)", "acetyl)"}) || IsIn(t6, {"ethyl)", "butyl)"})) {
                    j.resize(j.size() - 3);
                    j.erase(0, 1);
                    gp.f.stemsMerged = true;
                }
            } else if (EndsWith(j, "methyl") || EndsWith(j, "acetyl")) {
                j.resize(j.size() - 2);
                gp.f.stemsMerged = true;
            }
        }
    }
}

// The child's brackets go, except where the parent's group keeps them.
void DropChildBrackets(GroupPart& gp) {
    Fold& f = gp.f;
    std::string& j = gp.j;
    std::string& t = gp.t;
    const bool atTop = gp.atTop;
    const std::string& h = gp.h;
    bool keepForHydrazine = h == "hydrazine" || ((h == "hydrazino" || h == "hydrazono") && f.ChildCompound());
    if (!keepForHydrazine) {
        byte code = f.ParentGroupCode();
        using namespace group;
        bool keep = CodeIn(code, {{kFirstPhosphorusAcid, kLastPhosphorusAcid},
                                  {kSulfamicAcid, kSulfamicAcid},
                                  {kThiosulfamicAcid, kThiosulfamicAcid},
                                  {kSulfinamicAcid, kSulfinamicAcid},
                                  {kThiosulfinamicAcid, kThiosulfinamicAcid},
                                  {kPhosphoramidicAcid, kPhosphoramidicAcid},
                                  {kPhosphoramidothioicAcid, kPhosphoramidothioicAcid},
                                  {kPhosphoramidodithioicAcid, kPhosphoramidodithioicAcid},
                                  {kPhosphoramidousAcid, kPhosphoramidousAcid},
                                  {kFirstUrea, kLastUrea}});
        if (atTop)
            keep = keep || CodeIn(code, {{kCarbamicAcid, kCarbamicAcid},
                                         {kThiocarbamicAcid, kThiocarbamicAcid},
                                         {kSelenocarbamicAcid, kSelenocarbamicAcid},
                                         {kTellurocarbamicAcid, kTellurocarbamicAcid},
                                         {kDithiocarbamicAcid, kDithiocarbamicAcid}});
        // An element-hydride parent (silane, germane, phosphane ...) at the
        // top keeps the brackets of a substituted child that holds several
        // prefixes: "(phenyl-semicarbazono-methyl)-silane"; unenclosed they
        // would read as prefixes of the hydride.
        const bool bracketed = j.size() >= 2 && j[0] == '(' && j.back() == ')';
        if (atTop && code == kHydrideParent && f.ChildCompound() && bracketed &&
            Holds(std::string_view(j).substr(1, j.size() - 2), '-'))
            keep = true;
        if (!keep && j.size() >= 2 && j[0] == '(' && j.back() == ')') {
            j = j.substr(1, j.size() - 2);
            if (t == "amine" && f.ChildIsOneCarbonChain() && (j.empty() || j[0] != '@')) f.enclosure = true;
        }
    }
}

// The amino family: the child's text before the parent's, the join mode,
// and an imino parent's double-bond descriptors in front.
void JoinAminoPrefix(GroupPart& gp) {
    NamingState& s = St();
    Fold& f = gp.f;
    std::string& j = gp.j;
    std::string& t = gp.t;
    const GroupRecord* g = gp.g;
    if (f.ChildCompound()) {
        f.p->JoinMode = f.p->LocantMode == kGroupNode ? kJoinAloneGroupLocant : kJoinBracketed;
        bool special =
            f.ChildIsOneCarbonChain() || f.c->JoinMode == kJoinAlone || f.c->JoinMode == kJoinAloneGroupLocant;
        // A group child that lists substituents of its own ("ethyl-methyl-
        // carbamoyl") is enclosed: joined straight on, they would read as
        // shared out over the child and this group ("ethyl-methyl-
        // carbamoylsulfamoyl").
        if (!special && f.cn->NodeKind == kGroupNode && ListsUnlocatedSubstituents(j)) {
            j = "(" + j + ")-" + t;
        } else if (!special) {
            j += t;
        } else {
            std::string tail = j.size() >= 6 ? j.substr(j.size() - 6) : std::string();
            bool benzylLike = tail == "benzyl" || tail == "enzoyl";
            if ((f.ChildIsOneCarbonChain() || f.c->JoinMode == kJoinAlone) &&
                (t == "imino" || t == "amine" || benzylLike)) {
                std::string t11 = j.size() >= 11 ? j.substr(j.size() - 11) : std::string();
                if (t == "amine" && f.ChildIsOneCarbonChain() && !benzylLike && t11 != "benzylidene" &&
                    t11 != "hydrylidene") {
                    byte bo = f.cn->BondOrder;
                    f.CloseSubstituentPart(bo == 3 ? 11 : bo == 2 ? 9 : 6);
                    if (f.enclosure) j = "@-(" + j;
                    else if (j.empty() || j[0] != '@') j = "@-" + j;
                }
                j += t;
            } else {
                j = f.JoinedHasHyphen() ? "(" + j + ")-" + t : j + "-" + t;
            }
        }
        if (f.p->LocantMode != kGroupNode) f.p->JoinMode = f.JoinedHasHyphen() ? kJoinBracketed : kJoinHyphen;
    } else {
        if (f.cn->NodeKind == kRingNode && !f.c->Text.empty() && f.c->Text[1] == marker::kFlagRingName)
            f.p->JoinMode = kJoinBracketed;
        if (f.p->LocantMode == kGroupNode) f.p->JoinMode = kJoinAloneGroupLocant;
        j += t;
    }
    if (t == "imino" && g) {
        std::string add;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            byte a = g->Atoms[i];
            if (a < 1 || a > kMaxAtoms || s.AtomElement[a] != element::kNitrogen) continue;
            byte& code = s.AtomDoubleBondCode[a];
            // Fixed parentheses: the descriptor takes no part in the
            // enclosing marks around it.
            const std::string open = marker::Text(marker::kFixedOpen1);
            const std::string close = marker::Text(marker::kFixedClose1) + "-";
            if (code == stereo::kDoubleBondE) {
                add += open + marker::Text(marker::kPlaceholderE) + close;
                code = stereo::kDoubleBondECited;
            } else if (code == stereo::kDoubleBondZ) {
                add += open + marker::Text(marker::kPlaceholderZ) + close;
                code = stereo::kDoubleBondZCited;
            }
        }
        j = add + j;
    }
}

// A functional prefix: the flag goes and the child's acyl or chain text
// comes before it.
void JoinFunctionalPrefix(GroupPart& gp) {
    NamingState& s = St();
    Fold& f = gp.f;
    std::string& j = gp.j;
    std::string& t = gp.t;
    t.erase(0, 1);
    f.SetParentText(t);
    if (SkeletonRecord* r = f.cn->skeleton()) {
        byte ty = r->SkeletonType;
        byte toluene = 0;
        SubstitutedAcylName(t, j, 0, (ty == skeleton_type::kSmallHeteroMonocycle || ty == skeleton_type::kDictionarySystem || ty == skeleton_type::kCarboOrthoFused || ty == skeleton_type::kHeteroOrthoFused) ? 1 : 0, &toluene);
        // The tolyl ring's atoms take toluene's locants.
        if (toluene) r->TolueneGroupLocant = toluene;
    } else if (const PathRecord* ch = f.cn->chain()) {
        if (ch->Atoms.size() > 2) {
            int pos = 0;
            for (std::size_t i = 1; i <= ch->Atoms.size(); ++i)
                if (ch->Atoms[i] == f.cn->OwnAtom) pos = static_cast<int>(i);
            LocantText l;
            Services().Locant(pos, 2, s.SkeletonList, l);
            j += "-" + l.str() + "-";
        }
        j += t;
    }
}

// The hydrazine family.
void JoinHydrazinePrefix(GroupPart& gp) {
    Fold& f = gp.f;
    std::string& j = gp.j;
    std::string& t = gp.t;
    if (!f.ChildCompound() && (j.empty() || j[0] != '/')) {
        j += t;
    } else {
        if (StartsWith(t, "hydrazono") && !j.empty() && j[0] == '/') {
            std::size_t dash = j.find('-');
            j.erase(0, dash == std::string::npos ? j.size() : dash + 1);
        }
        j += "-" + t;
    }
}

// Every other group: the child's text before the parent's, with a hyphen
// (a space before hydroperoxide) where the parent takes one.
void JoinGroupPrefix(GroupPart& gp) {
    Fold& f = gp.f;
    std::string& j = gp.j;
    std::string& t = gp.t;
    const bool atTop = gp.atTop;
    const bool hydroperoxide = t == "hydroperoxide" || t == kSortedHydroperoxide;
    // A semicarbazide prefix's locants run past 3 ("4-phenyl-semicarbazido").
    const GroupRecord* pg = f.pn ? f.pn->group() : nullptr;
    const bool locantOrderUrea = pg && UreaInLocantOrder(*pg);
    const bool lambda = (t.size() >= 1 && static_cast<byte>(t[0]) == marker::kLambda) ||
                        (t.size() >= 2 && static_cast<byte>(t[1]) == marker::kLambda);
    if (!f.ChildCompound()) {
        if (atTop || t == kFc + marker::Text(marker::kAzoxyNNO) + "-azoxy" ||
            t == kFc + marker::Text(marker::kAzoxyONN) + "-azoxy" ||
            lambda) {
            j += (hydroperoxide ? " " : "-") + t;
        } else if (!j.empty() && (j[0] == '/' || j[0] == '1' || j[0] == '2' || j[0] == '3' ||
                                  (j[0] >= '4' && j[0] <= '9' && locantOrderUrea))) {
            j += "-" + t;
            f.p->JoinMode = t == "formimidoyl" ? kJoinAlone : kJoinBracketed;
        } else {
            j += t;
        }
        return;
    }
    if (atTop && f.ParentGroupCode() == group::kOnium && ListsUnlocatedSubstituents(j)) {
        // The one substituent of an onium is enclosed where it lists
        // substituents of its own: "(phenylcarbamoyl)-methyl-ammonium"
        // would read as two substituents of the nitrogen.
        j = "(" + j + ")-" + t;
    } else if (atTop) {
        j += (hydroperoxide ? " " : "-") + t;
    } else if (CodeIn(f.ParentGroupCode(), {{group::kFirstWholeNitrogenAcid, group::kLastWholeNitrogenAcid},
                                            {group::kCarboxamidine, group::kCarboxamidine},
                                            {group::kFormamidine, group::kGuanidine},
                                            {group::kDiazene, group::kDiazene}}) ||
               lambda) {
        j += "-" + t;
    } else {
        j += t;
    }
}

void GroupPartB(Fold& f) {
    f.DeleteMarkerPair('+', '-', static_cast<char>(marker::kNoLocantDash));
    GroupPart gp{f, f.joined, f.ParentText(), f.pn->group(), f.ParentLevel() == 1};
    UseDiazeneOxideForm(gp);
    ContractAlkoxy(gp);
    const std::string& t = gp.t;
    gp.h = t.size() >= 9 ? t.substr(0, 9) : std::string();
    DropChildBrackets(gp);
    if (InAminoFamily(t)) return JoinAminoPrefix(gp);
    if (!t.empty() && static_cast<byte>(t[0]) == marker::kFlagFunctionalPrefix) return JoinFunctionalPrefix(gp);
    if (gp.h == "hydrazino" || gp.h == "hydrazono" || StartsWith(t, kFc + "hydrazin")) return JoinHydrazinePrefix(gp);
    if (t == "methyl" || t == "methyleneamino") {
        gp.j = f.JoinedHasHyphen() ? "(" + gp.j + ")-" + t : gp.j + "-" + t;
        return;
    }
    JoinGroupPrefix(gp);
}

// A parent prefix whose substituents are cited without locants.
bool OneCarbonParentText(const std::string& pt) {
    return IsIn(pt, {"methyl", "methylene", "methylidyne", "methane", "ethynyl", "vinylidene"});
}

// ---------------------------------------------------------------------------
// The steps of one fold.

// How the child part opens, and so in which marks its text goes.
struct ChildHead {
    bool optional = false;             // the child part opens with the optional mark
    bool enclosedDescriptors = false;  // the child part opens with its locant, a mark and its descriptors
    bool ownLocants = false;           // the child's name opens with its own locants, after a cited locant
};

// The child and parent items and nodes of the fold; false when the tree
// gives the child no parent item or an item no node.
bool FindFoldItems(Fold& f, int child) {
    BuildState& b = f.b;
    f.child = child;
    f.c = &b.Item(child);
    b.AcylMergeFlag = 0;
    b.Lists->ClassWordText.clear();
    std::string parentPath(f.c->Path.view());
    if (parentPath.empty()) return false;
    parentPath.pop_back();
    f.parent = b.FindItem(parentPath);
    if (f.parent == 0) return false;  // no parent item: the tree is not consistent
    f.p = &b.Item(f.parent);
    f.cn = b.NodeOf(*f.c);
    f.pn = b.NodeOf(*f.p);
    return f.cn && f.pn;
}

// The locant at which the child is cited on its parent (kLocantNone or
// kLocantAcetic where it is cited at none), into f.locant; a cited locant
// enters the tie record.  False when the naming was aborted.
bool ChildLocant(Fold& f) {
    NamingState& s = St();
    BuildState& b = f.b;
    const byte treeLetter = f.c->Path[1];
    LocantText l;
    Services().Locant(f.c->LocantAtom, f.c->LocantMode, s.SkeletonList, l);
    if (Aborted()) return false;
    if (f.c->Path.size() == 2) {
        if (s.TreeFlagA && treeLetter == 'A') {
            l.assign(kLocantAcetic);
        } else {
            if (SkeletonRecord* r = f.pn->skeleton()) {
                f.primeFlag = r->UndecidedNumberingFlag;
                if (RingTakesNoLocant(*r)) l.assign(kLocantNone);
            } else if (PathRecord* ch = f.pn->chain()) {
                f.primeFlag = ch->LocantsOpen() ? 1 : 0;
                if (ch->Atoms.size() == 2 && s.TreeFlagD == 'A') l.assign(kLocantNone);
            }
            if (!(l == kLocantNone)) FormatPrimedLocant(*f.cn, b.Lists->SuffixLocants, l, f.primeFlag, 0);
            if (s.PrincipalFlagA && l == "1") l.assign("@");
        }
    }
    if (!IsIn(l.view(), {kLocantNone, kLocantAcetic, ">", "?", "/", "@"}))
        FormatPrimedLocant(*f.cn, b.Lists->SuffixLocants, l, f.primeFlag, 0);
    f.locant = l.str();
    if (!f.ChildCitedAtNoLocant()) {
        CiteTiePrefixLocant(f.cn->Path.view(), l.view());
    }
    return true;
}

// The enclosure test: whether the child's name, which opens with locants
// of its own, goes in parentheses after the locant it is cited at.  Only a
// ring or a longer chain keeps that locant: a one-carbon chain or a group
// parent drops it later, and the name then needs no marks
// ("2,2'-bipyridinyl-6-yl-methanol").
bool EnclosesOwnLocants(const Fold& f) {
    if (f.ChildCitedAtNoLocant()) return false;
    const PathRecord* parentChain = f.pn->chain();
    const bool locantKept = f.pn->NodeKind == kRingNode || (parentChain && parentChain->Atoms.size() > 1);
    return locantKept && marker::OpensWithOwnLocants(f.c->Text.view());
}

// The descriptor placement: the child part opens with the child's locant
// and stereo descriptors, in the order that keeps each descriptor with its
// own centre.  False when the naming was aborted.
bool PlaceDescriptors(Fold& f, ChildHead& head) {
    const bool noLocant = f.ChildCitedAtNoLocant();
    if (!f.c->Text.empty() && f.c->Text[1] == marker::kFlagRingName) f.joined = noLocant ? "(" : f.locant + "-(";
    else if (!noLocant) f.joined = f.locant + "-";
    std::size_t ze = 0;
    std::string d = Descriptors(f.cn, f.b.DescriptorLocants, &ze);
    if (Aborted()) return false;
    // Before the locant an R/S descriptor reads as one of the parent's;
    // where the structure holds another stereocentre (specified or not)
    // it goes inside the substituent's own marks, after its locant:
    // "1-((S)-piperidin-2-yl)-ethanol".  A one-carbon parent drops the
    // locant (as the no-locant mark does), and then nothing stands
    // between the descriptor and its substituent.
    const bool oneCarbonParent = OneCarbonParentText(f.ParentText());
    const bool rs = !d.empty() && d.size() > ze;
    const bool locantShown = !noLocant && !(f.locant.size() == 1 && static_cast<byte>(f.locant[0]) == marker::kNoLocant);
    if (rs && locantShown && !oneCarbonParent && SeveralStereocentres()) {
        f.joined = f.locant + "-" + marker::Text(kOptionalOpen) + d;
        head.enclosedDescriptors = true;
    } else if (ze > 0 && d.size() == ze) {
        // A Z/E descriptor of a plain substituent goes with the
        // substituent's name, inside the marks and after its locant:
        // "4-((E)-pent-2-enyl)", not "((E)-4-pent-2-enyl)", which reads
        // as a locant of the pentenyl itself.
        const bool ringName = !f.c->Text.empty() && f.c->Text[1] == marker::kFlagRingName;
        if (!ringName && !noLocant) f.joined += marker::Text(kOptionalOpen) + d;
        else f.joined = marker::Text(kOptionalOpen) + d + f.joined;
        head.optional = true;
    } else {
        f.joined = d + f.joined;
    }
    return true;
}

// The child's text after the head of the child part, in the marks the head
// asks for.
void AppendChildText(Fold& f, const ChildHead& head) {
    const std::string ct = f.c->Text.str();
    if (head.enclosedDescriptors) {
        // The marks are the substituent's own: a ring name loses its flag,
        // which would let them go.
        const bool ringName = !ct.empty() && static_cast<byte>(ct[0]) == marker::kFlagRingName;
        f.joined += ct.substr(ringName ? 1 : 0) + marker::Text(kOptionalClose);
    } else if (!ct.empty() && static_cast<byte>(ct[0]) == marker::kFlagRingName) f.joined += ct + ")";
    else if (head.optional) f.joined += ct + marker::Text(kOptionalClose);
    else if (head.ownLocants) f.joined += "(" + ct + ")";
    else f.joined += ct;
}

// At the top of the first name tree, a parent whose substituent takes no
// locant (a plain carbocyclic monocycle, a two-carbon chain, a urea whose
// locants are not in order) drops the child's locant.
void DropLocantAtTop(Fold& f) {
    if (f.ParentLevel() != 1 || St().TreeFlagD != 'A') return;
    if (SkeletonRecord* r = f.pn->skeleton()) {
        if (RingTakesNoLocant(*r)) f.locant = kLocantNone;
    } else if (PathRecord* ch = f.pn->chain()) {
        if (ch->Atoms.size() == 2) f.locant = kLocantNone;
    } else if (GroupRecord* g = f.pn->group()) {
        if (g->Code >= group::kFirstUrea && g->Code <= group::kLastUrea && !UreaInLocantOrder(*g))
            f.locant = kLocantNone;
    }
}

// On a one-carbon parent (or one that takes no locant) the child's locant
// goes; stereo descriptors in front of it stay ("(R)-1-piperidin-3-yl" on
// methyl is "(R)-piperidin-3-yl").  Sets f.oneCarbon for a one-carbon parent.
void DropOneCarbonLocant(Fold& f) {
    f.oneCarbon = OneCarbonParentText(f.ParentText()) || f.locant == kLocantNone;
    if (!f.oneCarbon) return;
    std::size_t at = DescriptorHeadLength(f.joined);
    if (at < f.joined.size() && (f.joined[at] == '1' || f.joined[at] == '2' || f.joined[at] == '3')) {
        f.joined.erase(at, 1);
        while (at < f.joined.size() && (f.joined[at] == '-' || f.joined[at] == '\'')) f.joined.erase(at, 1);
        DropChalcogenPrefixMarks(f.joined, at);
    }
    if (f.locant == kLocantNone) f.oneCarbon = false;
}

// The join of the child part to the parent's text within the first name
// tree (or below the top of a later one): by the rules of a group parent, a
// one-carbon parent, a substituent chain or an ester, else with a "-".
// False when the joined text would pass the name's bound.
bool JoinToParent(Fold& f) {
    DropLocantAtTop(f);
    DropOneCarbonLocant(f);
    if (f.pn->NodeKind == kGroupNode) {
        f.groupFlag = true;
        const std::string pt = f.ParentText();
        if (StartsWith(pt, "$-")) f.SetParentText(pt.substr(2));
    }
    if (f.ParentLevel() >= 2 && f.pn->NodeKind == kChainNode) ChainPartA(f);
    const std::string pt = f.ParentText();
    if (!pt.empty() && (pt[0] == 1 || pt[0] == 2)) EsterPartA(f);

    if (f.groupFlag) {
        GroupPartB(f);
    } else if (f.oneCarbon) {
        OneCarbonPartB(f);
    } else {
        if (f.p->Text.size() + f.joined.size() + 1 >= kMaxName) {
            Fail(kErrTextTooLong);
            return false;
        }
        if (!f.b.AcylMergeFlag) f.joined += "-" + f.ParentText();
    }
    return true;
}

// The parent's own stereo descriptors lead the joined text (inside its
// opening parenthesis).  False when the naming was aborted.
bool PrefixParentDescriptors(Fold& f) {
    std::string d = Descriptors(f.pn, f.b.DescriptorLocants);
    if (Aborted()) return false;
    if (!d.empty()) {
        if (!f.joined.empty() && f.joined[0] == '(') f.joined.insert(1, d);
        else f.joined = d + f.joined;
    }
    return true;
}

}  // namespace

// The length of the stereo descriptor texts that lead a prefix text: the
// optional mark and every descriptor in fixed parentheses with its hyphen.
std::size_t DescriptorHeadLength(std::string_view j) {
    std::size_t at = 0;
    if (at < j.size() && static_cast<byte>(j[at]) == kOptionalOpen) ++at;
    for (;;) {
        if (at >= j.size()) break;
        const byte open = static_cast<byte>(j[at]);
        if (open != marker::kFixedOpen1 && open != marker::kFixedOpen2) break;
        const byte closer = open == marker::kFixedOpen1 ? marker::kFixedClose1 : marker::kFixedClose2;
        std::size_t close = j.find(static_cast<char>(closer), at);
        if (close == std::string_view::npos || close + 1 >= j.size() || j[close + 1] != '-') break;
        at = close + 2;
    }
    return at;
}

void CompoundPrefix(BuildState& b, int child, byte& result) {
    Fold f(b);
    result = 0;
    if (child < 1 || child > kPrefixItems) return;
    if (!FindFoldItems(f, child)) return;
    ChildHead head;
    if (!f.c->Compound) {
        if (!ChildLocant(f)) return;
        head.ownLocants = EnclosesOwnLocants(f);
        if (!PlaceDescriptors(f, head)) return;
    }
    AppendChildText(f, head);
    f.c->Path.clear();
    if (f.ParentLevel() == 1 && f.p->Path[1] > 'A') LaterTreeJoin(f);
    else if (!JoinToParent(f)) return;
    if (!PrefixParentDescriptors(f)) return;
    f.p->Text.assign(f.joined);  // cut at 255
    f.p->Compound = 1;
    if (f.stemsMerged) {
        f.p->FrontPart = f.c->FrontPart;
        f.p->FrontPartCompound = f.c->FrontPartCompound;
    } else {
        f.p->FrontPart = 1;
        f.p->FrontPartCompound = f.c->FrontPart;
    }
    result = static_cast<byte>(f.parent);
}

}  // namespace lexorin::prefixes
