// The prefix builders one by one: chain and group fragments, retained prefix
// names, stereo descriptors, acyl names, ordering and multiplication, and the
// substituent locants of ring, chain and group parents.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lexorin/assembly/prefixes/prefixes.h"
#include "lexorin/model/skeleton_types.h"

namespace {

using namespace lexorin;
using namespace lexorin::prefixes;

// Working texts are built from the named marker bytes: the multiple-bonds
// flag, the protected hyphen, the compound flag, the stereo placeholders.
const std::string B0 = marker::Text(marker::kFlagMultipleBonds), BC = marker::Text(marker::kProtectedHyphen2),
                  FC = marker::kCompoundText;
// The stereo placeholders stand for Z, E, S and R in working text. Expected strings splice them in
// through marker::Text, so no case spells a marker byte itself.
const std::string Z = marker::Text(marker::kPlaceholderZ), E = marker::Text(marker::kPlaceholderE),
                  S = marker::Text(marker::kPlaceholderS), R = marker::Text(marker::kPlaceholderR);

// A descriptor text as the stereo builders write it, and the same descriptors
// in the brackets the retained prefix names turn them into.
std::string Descriptor(const std::string& inner) {
    // Wraps the descriptors in the second pair of fixed brackets and ends with a hyphen, the form
    // Descriptors and BuildDoubleBondDescriptors are expected to return. For example,
    // Descriptor(S) is open2, S, close2, "-".
    return marker::Text(marker::kFixedOpen2) + inner + marker::Text(marker::kFixedClose2) + "-";
}
std::string Fixed(const std::string& inner) {
    // Uses the first pair of fixed brackets, with no hyphen. RetainedPrefixName is expected to
    // rewrite a leading descriptor into this form and to write the hyphen after it itself.
    return marker::Text(marker::kFixedOpen1) + inner + marker::Text(marker::kFixedClose1);
}

// The builders read and write the global naming state through St() and the services through
// Services(). Each test therefore starts from filled word tables, a reset state and a fresh bond
// matrix, and the services are put back afterwards.
struct BuilderFixture : ::testing::Test {
    AssemblyServices saved;
    void SetUp() override {
        // A copy of the services is kept so TearDown can restore them, whatever a test changed.
        saved = Services();
        FillWordTables();
        St().ComponentMode = 0;
        ResetNamingState();
        AllocateBondMatrix();
        // This is the atom count the state reports while a test runs; the per-atom codes the tests
        // set stay within it.
        St().AtomCount = 40;
    }
    // The list pointers are cleared because the records they point to live on a test's stack and
    // are gone once it returns. The stereo codes are zeroed because tests leave them raised as
    // cited, and a raised code would make later descriptors come out empty.
    void TearDown() override {
        Services() = saved;
        St().SkeletonList = nullptr;
        St().GroupList = nullptr;
        for (auto& c : St().AtomDoubleBondCode) c = 0;
        for (auto& c : St().AtomCipCode) c = 0;
        // the records belong to the test; the bond matrix goes with the call
        St().SkeletonList = nullptr;
        St().NameTreeRoot = nullptr;
        // Pairs with the AllocateBondMatrix and ResetNamingState calls in SetUp.
        FreeNamingData();
    }
};

// Builds a path of consecutive atom numbers starting at first; Bonds[i] joins Atoms[i] and
// Atoms[i+1]. With no bonds given, every bond is single, so Chain(3) holds atoms 1,2,3 and bonds
// 1,1, and Chain(1) holds one atom and no bond. Chain(3, {1, 2}) puts the double bond between the
// second and third atom, which the cases below expect to come out as allyl.
PathRecord Chain(int atoms, std::vector<int> bonds = {}, byte score = 0, int first = 1) {
    PathRecord p;
    for (int a = 0; a < atoms; ++a) p.Atoms.push_back(static_cast<byte>(first + a));
    if (bonds.empty()) bonds.assign(static_cast<std::size_t>(atoms > 0 ? atoms - 1 : 0), 1);
    for (int b : bonds) p.Bonds.push_back(static_cast<byte>(b));
    p.Flags.push_back(0);
    p.Score = score;
    return p;
}

// Returns only the text ChainPrefix writes; its unsaturation output goes into a local that is
// thrown away. The attachment byte is 1 in every case that uses this helper.
std::string ChainText(const PathRecord& p, int level, byte bondOrder = 1, byte attach = 1) {
    Name255 t;
    byte unsat = 9;
    ChainPrefix(p, level, bondOrder, attach, t, unsat);
    return t.str();
}

// Level 1 asks for the parent hydride name and level 2 for the substituent, whose ending follows
// the bond order to the parent: 1 gives -yl, 2 -ylidene and 3 -ylidyne. Retained names such as
// vinyl and allyl replace the systematic one. A substituent that needs locants carries the
// multiple-bonds flag in front, or the compound flag when the score is 10.
TEST_F(BuilderFixture, ChainPrefixes) {
    struct Case {
        const char* label;
        PathRecord chain;
        int level;
        byte bondOrder;
        std::string text;
    };
    // Only the score-13 propene spells the locant of a lone terminal double bond at level 1. The
    // enyne cases show double bonds cited before triple bonds, each with its own locant block
    // between protected hyphens and a multiplier (diene, diyne) when there are two.
    const Case cases[] = {
        {"methyl", Chain(1), 2, 1, "methyl"},
        {"methylene", Chain(1), 2, 2, "methylene"},
        {"methylidyne", Chain(1), 2, 3, "methylidyne"},
        {"methane", Chain(1), 1, 0, "methane"},
        {"pentyl", Chain(5), 2, 1, "pentyl"},
        {"pentane", Chain(5), 1, 0, "pentane"},
        {"tetratetracontyl", Chain(44), 2, 1, "tetratetracontyl"},
        {"vinyl", Chain(2, {2}), 2, 1, "vinyl"},
        {"vinylidene", Chain(2, {2}), 2, 2, "vinylidene"},
        {"ethylidene", Chain(2), 2, 2, "ethylidene"},
        {"ethynyl", Chain(2, {3}), 2, 1, "ethynyl"},
        {"ethene", Chain(2, {2}), 1, 0, "ethene"},
        {"allyl", Chain(3, {1, 2}), 2, 1, "allyl"},
        {"propenyl", Chain(3, {2, 1}), 2, 1, "propenyl"},
        {"propene", Chain(3, {2, 1}), 1, 0, "propene"},
        {"prop-1-ene with score 13", Chain(3, {2, 1}, 13), 1, 0, "prop" + BC + "1" + BC + "ene"},
        {"but-2-enyl", Chain(4, {1, 2, 1}), 2, 1, B0 + "but" + BC + "2" + BC + "enyl"},
        {"buta-1,3-diene", Chain(4, {2, 1, 2}), 1, 0, "buta" + BC + "1,3" + BC + "diene"},
        {"pent-1-en-4-yne", Chain(5, {2, 1, 1, 3}), 1, 0, "pent" + BC + "1" + BC + "en" + BC + "4" + BC + "yne"},
        {"hexa-1,3-dien-5-yne", Chain(6, {2, 1, 2, 1, 3}), 1, 0,
         "hexa" + BC + "1,3" + BC + "dien" + BC + "5" + BC + "yne"},
        {"octa-1,3-diene-5,7-diyne", Chain(8, {2, 1, 2, 1, 3, 1, 3}), 1, 0,
         "octa" + BC + "1,3" + BC + "diene" + BC + "5,7" + BC + "diyne"},
        {"score 10 takes the compound flag", Chain(4, {1, 2, 1}, 10), 2, 1, FC + "but" + BC + "2" + BC + "enyl"},
    };
    // Each case runs under its label, so a failure names the case it came from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ChainText(c.chain, c.level, c.bondOrder), c.text);
    }
}

TEST_F(BuilderFixture, ChainYlideneCitesItsDoubleBond) {
    PathRecord ethyl = Chain(2);
    // With code 18 on atom 1, the atom that bonds to the parent, the expected ylidene name carries
    // E between protected hyphens inside the fixed parentheses.
    St().AtomDoubleBondCode[1] = 18;
    // Fixed parentheses around the descriptor: they are no enclosing marks,
    // so the brackets of the prefixes around it are not shifted by them.
    const std::string open = marker::Text(marker::kFixedOpen1), close = marker::Text(marker::kFixedClose1);
    EXPECT_EQ(ChainText(ethyl, 2, 2, 1), "eth" + BC + open + E + close + BC + "ylidene");
    // Citing raises the code tenfold. This is how the next call knows the descriptor is already in
    // a name and writes the plain ethylidene.
    EXPECT_EQ(St().AtomDoubleBondCode[1], 180);
    EXPECT_EQ(ChainText(ethyl, 2, 2, 1), "ethylidene");  // cited already

    // With PrincipalFlagA set, a three-atom chain at level 1 is expected to come out as methane.
    St().PrincipalFlagA = 1;
    EXPECT_EQ(ChainText(Chain(3), 1, 0), "methane");
    byte unsat = 0;
    Name255 t;
    // The unsaturation output becomes 1 for a chain that holds a double bond, overwriting the 0 it
    // started with.
    ChainPrefix(Chain(3, {2, 1}), 2, 1, 1, t, unsat);
    EXPECT_EQ(unsat, 1);
}

// The group text holds a suffix-style form and a prefix form on either side of a separator
// character. The tree path, the bond order and the parent kind decide which form
// FunctionalGroupPrefix returns, if any. Tree A at depth one takes the suffix form, deeper paths
// take the prefix form, and an empty path gives nothing.
TEST_F(BuilderFixture, FunctionalGroupFragments) {
    struct Case {
        const char* label;
        const char* name;
        std::string path;
        byte code, variant, bondOrder, parentKind;
        std::string text;
    };
    // Worked examples: "ol%hydroxy" gives "hydroxy" on path "AA" and "ol" on path "A".
    // "amine!amino" on "B" keeps the '!' in "!amine" unless ParentKind is 18. A text with no
    // separator comes back whole only at the top of tree A, and otherwise as an empty string.
    const Case cases[] = {
        {"substituent", "ol%hydroxy", "AA", 50, 0, 1, 2, "hydroxy"},
        {"top of tree A", "ol%hydroxy", "A", 50, 0, 1, 2, "ol"},
        {"class word", "amine!amino", "B", 50, 0, 1, 2, "!amine"},
        {"functional parent", "amine!amino", "B", 50, 0, 1, 18, "amine"},
        {"hash prefix", "sulfonyl#sulfonyl", "AB", 150, 0, 1, 2,
         marker::Text(marker::kFlagFunctionalPrefix) + "sulfonyl"},
        // The variant byte (1) and the code byte (3) lead the prefix form.
        {"ester code bytes", "carboxylic acid%carboxy", "AA", 3, 1, 1, 2,
         marker::Text(1) + marker::Text(3) + "carboxy"},
        {"one designator", "carbo^ic acid%x", "AA", 3, 1, 1, 2, marker::Text(1) + marker::Text(3) + "^x"},
        {"two designators", "carbo^^ic acid%x", "AA", 3, 1, 1, 2, "x"},
        {"ester led by the bond order", "carboxylic acid%carboxy", "B", 20, 2, 1, 2, marker::Text(1) + "ester"},
        {"ester class in tree A", "carboxylic acid%carboxy", "A", 20, 2, 1, 2, "carboxylic acid"},
        {"amide", "carboxamide?carbamoyl", "B", 144, 3, 1, 2, "amide"},
        {"hydrazide", "carbohydrazide:hydrazinocarbonyl", "C", 166, 4, 1, 2, "hydrazide"},
        {"oxime", "oxime@hydroxyimino", "B", 175, 0, 1, 2, "oxime"},
        {"oxime form without its mark", "carbaldehyde oxime%hydroxyimino", "B", 175, 0, 1, 2,
         "carbaldehyde oxime"},
        {"no separator", "chloro", "AA", 50, 0, 1, 2, ""},
        {"no separator on top", "chloro", "A", 50, 0, 1, 2, "chloro"},
        {"level 0", "ol%hydroxy", "", 50, 0, 1, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GroupRecord g;
        g.Text.assign(c.name);
        g.Code = c.code;
        g.Variant = c.variant;
        // ParentKind is read from the global state, so it is set before every call rather than
        // once.
        St().ParentKind = c.parentKind;
        PString<kMaxTreePath> path;
        path.assign(c.path);
        Name255 t;
        FunctionalGroupPrefix(g, path, c.bondOrder, t);
        EXPECT_EQ(t.str(), c.text);
    }
}

// RetainedPrefixName rewrites a whole prefix text into its retained name and reports through the
// flag whether it did. The flag starts at 7 so each case proves it was written, 0 included. A text
// opened and closed by the optional marks loses them, and it is enclosed in parentheses instead
// when it holds a descriptor.
TEST_F(BuilderFixture, RetainedPrefixNames) {
    struct Case {
        std::string in, out;
        byte replaced;
    };
    // This is prop-2-ynyl as the chain builder writes it, with the multiple-bonds flag and
    // protected hyphens. A "1-selenoxo-" in front of it is expected to become the selenoyl acyl
    // name, with the flag and locant dropped.
    const std::string propynyl = B0 + "prop" + BC + "2" + BC + "ynyl";
    const Case cases[] = {
        {"1-methyl-ethyl", "isopropyl", 1},
        {"1-methylethyl", "1-methylethyl", 0},
        {"1,1-dimethyl-ethyl", "#TERT<butyl", 1},
        {"phenylmethyl", "benzyl", 1},
        {FC + "triphenylmethyl", FC + "trityl", 1},
        {"4-methyl-phenyl", "#P<tolyl", 1},
        {"1-selenoxo-" + propynyl, "propyneselenoyl", 1},
        {"3-phenyl-acryloyl", "(3-phenyl-acryloyl)", 1},
        {Descriptor(Z) + "1-methyl-vinyl", "(" + Fixed(Z) + "-isopropenyl)", 1},
        {marker::Text(marker::kOptionalOpen) + Descriptor(Z) + "2-chloro-vinyl" + marker::Text(marker::kOptionalClose),
         "(" + Fixed(Z) + "-2-chloro-vinyl)", 0},
        {marker::Text(marker::kOptionalOpen) + Descriptor(Z) + "2-chloro-vinyl", Fixed(Z) + "-2-chloro-vinyl", 0},
        {marker::Text(marker::kOptionalOpen) + "2-chloro-vinyl" + marker::Text(marker::kOptionalClose), "2-chloro-vinyl",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        Name255 t;
        t.assign(c.in);
        byte replaced = 7;
        RetainedPrefixName(t, replaced);
        EXPECT_EQ(t.str(), c.out);
        EXPECT_EQ(replaced, c.replaced);
    }
}

// Atoms 1 to 6 carry double bonds 2=3 and 4=5, and each double bond has its code on both of its
// atoms: 10 gives Z and 18 gives E. CIP code 1 on atom 6 gives S. The double-bond descriptors come
// first, with locants because there are two, and the CIP descriptor follows in a bracket of its
// own.
TEST_F(BuilderFixture, StereoDescriptorsOfAChain) {
    PathRecord hexadienyl = Chain(6, {1, 2, 1, 2, 1}, 0, 1);
    NameTreeNode n;
    n.NodeKind = kChainNode;
    n.Payload = &hexadienyl;
    auto& s = St();
    s.AtomDoubleBondCode[2] = 10;
    s.AtomDoubleBondCode[3] = 10;
    s.AtomDoubleBondCode[4] = 18;
    s.AtomDoubleBondCode[5] = 18;
    s.AtomCipCode[6] = 1;
    LocantText buf[kLocantLists + 1];
    std::size_t ze = 0;
    EXPECT_EQ(Descriptors(&n, buf, &ze), Descriptor("2" + Z + ",4" + E) + Descriptor(S));
    EXPECT_EQ(ze, 8u);
    // Every double-bond atom just cited is raised to 100 or more, 10 becoming 100 and 18 becoming
    // 180.
    for (int a = 2; a <= 5; ++a) EXPECT_GE(s.AtomDoubleBondCode[a], 100) << a;
    // A cited CIP code rises by ten, here from 1 to 11.
    EXPECT_EQ(s.AtomCipCode[6], 11);
    EXPECT_EQ(Descriptors(&n, buf, &ze), "");  // every code is cited

    // One descriptor goes without its locant; a double bond that leaves the
    // chain is cited without any text.
    s.AtomDoubleBondCode[2] = 10;
    s.AtomDoubleBondCode[3] = 10;
    s.AtomDoubleBondCode[1] = 18;
    EXPECT_EQ(Descriptors(&n, buf, &ze), Descriptor(Z));
    EXPECT_EQ(s.AtomDoubleBondCode[1], 180);
}

// A ten-atom ring with one numbering in which locant i holds atom i. BuildDoubleBondDescriptors
// writes only the double-bond part: a lone E with no locant. A following Descriptors call then
// gives only R, because the E is already cited.
TEST_F(BuilderFixture, StereoDescriptorsOfRingsAndGroups) {
    // A ring double bond between ring positions 10 and 2 is cited at "2".
    SkeletonRecord ring;
    ring.SkeletonType = skeleton_type::kCarboMonocycle;
    ring.AtomCount = 10;
    for (int i = 1; i <= 10; ++i) {
        ring.AtomList[i] = static_cast<byte>(i);
        ring.Numberings[1][i].number = static_cast<byte>(i);
    }
    St().SkeletonList = &ring;
    // The ring record holds no bonds of its own, so the double bond goes into the bond matrix, in
    // both directions.
    Bond(10, 2) = Bond(2, 10) = 2;
    St().AtomDoubleBondCode[10] = 18;
    St().AtomDoubleBondCode[2] = 18;
    St().AtomCipCode[5] = 2;
    NameTreeNode n;
    n.NodeKind = kRingNode;
    n.Payload = &ring;
    LocantText buf[kLocantLists + 1];
    Name255 t;
    BuildDoubleBondDescriptors(n, buf, t);
    EXPECT_EQ(t.str(), Descriptor(E));
    EXPECT_EQ(Descriptors(&n, buf), Descriptor(R));

    St().AtomDoubleBondCode[10] = 10;
    St().AtomDoubleBondCode[2] = 10;
    St().AtomCipCode[5] = 1;
    St().AtomCipCode[7] = 2;
    // Two CIP centres on atoms 5 and 7 take their locants, while the lone double bond's Z goes
    // without one.
    EXPECT_EQ(Descriptors(&n, buf), Descriptor(Z) + Descriptor("5" + S + ",7" + R));

    // A group whose atom 21 has CIP code 2 and whose atom 20 has a double-bond code. Only the R
    // appears, and the double-bond code is left as it was.
    GroupRecord g;
    g.Atoms.push_back(20);
    g.Atoms.push_back(21);
    St().AtomCipCode[21] = 2;
    St().AtomDoubleBondCode[20] = 10;
    NameTreeNode gn;
    gn.NodeKind = kGroupNode;
    gn.Payload = &g;
    EXPECT_EQ(Descriptors(&gn, buf), Descriptor(R));
    EXPECT_EQ(St().AtomDoubleBondCode[20], 10);  // a group never gets a Z/E text
}

// SubstitutedAcylName rewrites a substituent name joined to an acyl ending into one name, in
// place. Phenyl becomes benzoyl or benzenesulfonyl, a ring -yl name becomes the ring parent with
// the acyl ending as a suffix (cyclohexyl to cyclohexanecarbonyl), and carboxy, carbamoyl and
// thiocarbonyl lead to oxalo, oxalyl and acetyl names.
TEST_F(BuilderFixture, SubstitutedAcylNames) {
    struct Case {
        const char* acyl;
        std::string substituent;
        byte benzoyl, ringMode;
        std::string out;
    };
    const Case cases[] = {
        {"carbonyl", "phenyl", 1, 0, "benzoyl"},
        {"carbothioyl", "phenyl", 1, 0, "thiobenzoyl"},
        {"carbonyl", "carboxy", 1, 0, "oxalo"},  // HOOC-CO-: one free valence, not the two of oxalyl
        {"carbonyl", "methoxycarbonyl", 1, 0, "methoxyoxalyl"},
        {"carbonyl", "carbamoyl", 1, 0, "aminooxalyl"},
        {"carbonyl", "#P<tolyl", 1, 0, "4-methyl-benzoyl"},
        {"carbonyl", "#M<tolyl", 1, 0, "3-methyl-benzoyl"},
        {"sulfonyl", "#P<tolyl", 1, 0, "toluene-4-sulfonyl"},
        {"carbonyl", "pyridin-2-yl", 1, 1, "pyridine-2-carbonyl"},
        {"carbonyl", "cyclohex-2-en-1-yl", 1, 0, "cyclohex-2-ene-1-carbonyl"},
        {"carbonyl", "naphthalen-1-yl", 1, 0, "naphthalene-1-carbonyl"},
        {"carbonyl", "furan-2-yl", 1, 0, "furan-2-carbonyl"},
        {"carbonyl", "adamantan-1-yl", 1, 0, "adamantane-1-carbonyl"},
        {"carbonyl", "4-chlorophenyl", 1, 0, "4-chlorobenzoyl"},
        {"sulfonyl", "4-chlorophenyl", 0, 0, "4-chlorobenzenesulfonyl"},
        {"carbonyl", "cyclohexyl", 1, 0, "cyclohexanecarbonyl"},
        {"carbonyl", "thiocarbonyl", 1, 0, "oxothioacetyl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.substituent + " + " + c.acyl);
        std::string s = c.substituent;
        SubstitutedAcylName(c.acyl, s, c.benzoyl, c.ringMode);
        EXPECT_EQ(s, c.out);
    }
}

// AcylPrefix folds an oxo-type part on locant 1 into the chain substituent named by item. With
// index 2 pointing at that part, the -yl ending becomes -oyl, -thioyl, -selenoyl or -imidoyl (with
// -ane or -ene kept before a consonant ending). The part is emptied and count drops by one, while
// the 2-chloro part stays where it was.
TEST_F(BuilderFixture, AcylPrefixOfAChain) {
    struct Case {
        std::string oxo, item, out;
    };
    const Case cases[] = {
        {"1-oxo", "pentyl", "pentanoyl"},
        {"1-oxo", B0 + "pent" + BC + "2" + BC + "enyl", B0 + "pent" + BC + "2" + BC + "enoyl"},
        {"1-thioxo", "nonyl", "nonanethioyl"},
        {"1-selenoxo", B0 + "pent" + BC + "2" + BC + "enyl", B0 + "pent" + BC + "2" + BC + "eneselenoyl"},
        {"1-imioxo", "hexyl", "hexanimidoyl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        PartText list[kMaxParts + 1];
        list[1].assign("2-chloro");
        list[2].assign(c.oxo);
        // These are the atom bytes of the parts; index 0 is unused, so the parts sit on atoms 5
        // and 6.
        byte bytes[kMaxParts + 1] = {0, 5, 6};
        byte count = 2;
        ClassWord cw;
        cw.assign(c.item);
        Name255 item, joined;
        item.assign(c.item);
        AcylPrefix(list, 2, bytes, 0, 0, cw, joined, count, item);
        EXPECT_EQ(item.str(), c.out);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(list[1], "2-chloro");
        EXPECT_TRUE(list[2].empty());
    }

    // A one-carbon acyl group is named from its other substituent.
    PartText list[kMaxParts + 1];
    list[1].assign("1-oxo");
    list[2].assign("1-phenyl");
    byte bytes[kMaxParts + 1] = {0, 5, 6};
    byte count = 2;
    ClassWord cw;
    cw.assign("methyl");
    Name255 item, joined;
    item.assign("methyl");
    joined.assign("carbonyl");
    AcylPrefix(list, 1, bytes, 0, 1, cw, joined, count, item);
    EXPECT_EQ(list[1], "benzoyl");
    EXPECT_EQ(item, kContextOneCarbonAcyl);
    EXPECT_EQ(cw, kContextOneCarbonAcyl);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(bytes[1], 6);

    // A retained acyl name: the item text and the class word become the
    // retained name.
    PartText l2[kMaxParts + 1];
    l2[1].assign("1-oxo");
    count = 1;
    cw.assign("ethyl");
    item.assign("ethyl");
    joined.assign("acetyl");
    AcylPrefix(l2, 1, bytes, 0, 1, cw, joined, count, item);
    EXPECT_EQ(item, "acetyl");
    EXPECT_EQ(cw, "acetyl");
    EXPECT_EQ(count, 0);

    // An index beyond the list leaves it as it was.
    PartText l3[kMaxParts + 1];
    l3[1].assign("2-chloro");
    count = 1;
    cw.assign("pentyl");
    item.assign("pentyl");
    AcylPrefix(l3, 3, bytes, 0, 0, cw, joined, count, item);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(l3[1], "2-chloro");
}

// ---------------------------------------------------------------------------
// Ordering and multiplication.

struct OrderResult {
    // Holds the entries as they stand after the call, in their new order, and the class word the
    // call may rewrite.
    std::vector<std::string> entries;
    std::string context;
};

// Loads the texts into 1-based parts and gives part i the atom byte i, leaving the second byte
// array zero. The call rewrites n when entries merge, so only the first n parts are read back. The
// context text goes in as the class word.
OrderResult Order(const std::vector<std::string>& in, byte mode, const char* context = "") {
    PartText e[kMaxParts + 1];
    byte a[kMaxParts + 1] = {}, b[kMaxParts + 1] = {};
    for (std::size_t i = 0; i < in.size(); ++i) {
        e[i + 1].assign(in[i]);
        a[i + 1] = static_cast<byte>(i + 1);
    }
    byte n = static_cast<byte>(in.size());
    ClassWord cw;
    cw.assign(context);
    LocantText locs[kLocantLists + 1];
    OrderAndMultiplyPrefixes(e, a, b, n, cw, locs, mode);
    OrderResult r;
    for (int i = 1; i <= n; ++i) r.entries.push_back(e[i].str());
    r.context = cw.str();
    return r;
}

using Texts = std::vector<std::string>;

// OrderAndMultiplyPrefixes sorts entries by the name after the locant and merges equal names into
// one entry with joined locants and a multiplier. A parenthesised compound takes bis or tetrakis,
// and it keeps its parentheses only when a hyphen is inside. Mode 1 drops the locant digits, and a
// one-carbon parent (methyl, methylene, methane) drops locant 1.
TEST_F(BuilderFixture, OrderingAndMultiplication) {
    struct Case {
        const char* label;
        Texts in;
        byte mode;
        const char* context;
        Texts out;
    };
    // In the italic-heads case, the plain butyl comes before the #SEC< and #TERT< forms. A ">"
    // entry makes the carbon locant beside it the italic C, and the ring-name flag turns into
    // parentheses after the locant.
    const Case cases[] = {
        {"three chloro", {"4-chloro", "2-chloro", "6-chloro"}, 0, "", {"2,4,6-trichloro"}},
        {"sorts under c", {"2-methyl", "4-chloro", "2-chloro", "6-chloro"}, 0, "", {"2,4,6-trichloro", "2-methyl"}},
        {"italic heads", {"1-#TERT<butyl", "2-#SEC<butyl", "3-butyl"}, 0, "", {"3-butyl", "2-#SEC<butyl", "1-#TERT<butyl"}},
        {"two sec-butyl", {"2-#SEC<butyl", "3-#SEC<butyl"}, 0, "", {"2,3-di<#SEC<butyl"}},
        {"compound", {"4-(2-chloro-ethyl)", "2-(2-chloro-ethyl)"}, 0, "", {"2,4-bis-(2-chloro-ethyl)"}},
        {"compound without an inner hyphen", {"1-(chloromethyl)", "3-(chloromethyl)"}, 0, "", {"1,3-bis-chloromethyl"}},
        {"tetrakis", {"1-(chloromethyl)", "2-(chloromethyl)", "3-(chloromethyl)", "4-(chloromethyl)"}, 0, "",
         {"1,2,3,4-tetrakis-chloromethyl"}},
        {"mode 1", {"3-bromo", "1-chloro"}, 1, "", {"-bromo", "-chloro"}},
        {"methyl parent", {"1-chloro", "1-bromo"}, 0, "methyl", {"bromo", "chloro"}},
        {"methyl parent, merged", {"1-chloro", "1-chloro"}, 0, "methyl", {"dichloro"}},
        {"C locants beside an N locant", {"1-chloro", ">-methyl"}, 0, "methyl",
         {marker::Text(marker::kItalicC) + "-chloro", ">-methyl"}},
        {"flagged ring", {"2-" + marker::Text(marker::kFlagRingName) + "pyridyl"}, 0, "", {"2-(pyridyl)"}},
        // Without locants "disulfanyl" would read as HS-S-: a multiplied
        // hydride-stem prefix on a one-carbon parent takes "bis", "tris".
        {"two sulfanyl on methylene", {"1-sulfanyl", "1-sulfanyl"}, 0, "methylene", {"bis-sulfanyl"}},
        {"three sulfanyl on methyl", {"1-sulfanyl", "1-sulfanyl", "1-sulfanyl"}, 0, "methyl", {"tris-sulfanyl"}},
        {"two phosphanyl on methyl", {"1-phosphanyl", "1-phosphanyl"}, 0, "methyl", {"bis-phosphanyl"}},
        {"two sulfanyl with their locants", {"2-sulfanyl", "3-sulfanyl"}, 0, "", {"2,3-disulfanyl"}},
        {"two chloro on methylene", {"1-chloro", "1-chloro"}, 0, "methylene", {"dichloro"}},
        // A chalcogen prefix is enclosed only for the locant in front of it:
        // where the parent leaves the locants out, the marks go before the
        // multiplier is chosen.
        {"two chalcogen prefixes with their locants", {"1-(methyl" + FC + "disulfanyl)", "2-(methyl" + FC + "disulfanyl)"},
         0, "", {"1,2-bis-(methyl" + FC + "disulfanyl)"}},
        {"two chalcogen prefixes on methane", {"1-(methyl" + FC + "disulfanyl)", "1-(methyl" + FC + "disulfanyl)"}, 0,
         "methane", {"bis-methyl" + FC + "disulfanyl"}},
        {"a chalcogen prefix beside chloro on methyl", {"1-(isopropyl" + FC + "disulfanyl)", "1-chloro"}, 0, "methyl",
         {"chloro", "isopropyl" + FC + "disulfanyl"}},
    };
    // The cases are compared on the entries only; the class word the call may write is not checked
    // here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Order(c.in, c.mode, c.context).entries, c.out);
    }
}

// Which compound prefixes are enclosed behind their locant because the
// locant would read onto an inner stem.
TEST(EnclosedCompoundPrefixes, ChalcogenChainsAndAcylStems) {
    struct Case {
        const char* text;
        bool enclosed;
    };
    const Case cases[] = {
        {"methyldisulfanyl", true},      {"ethyldisulfanyl", true},        {"isopropyldisulfanyl", true},
        {"#TERT<butyldisulfanyl", true}, {"phenyldisulfanyl", true},       {"propyldisulfanyl", true},
        {"methylsulfanyloxy", true},     {"methyloxysulfanyl", true},      {"disulfanyl", false},
        {"disulfanylmethyl", false},     {"methylperoxy", false},          {"methylsulfanyl", false},
        {"phenylacetylamino", true},     {"isobutyrylamino", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadsAsLocantOfInnerStem(c.text), c.enclosed);
    }
    // Where the locant goes, the marks go; other enclosed texts keep theirs.
    std::string t = "(methyldisulfanyl)";
    // Only the chalcogen chain loses its outer parentheses; the acyl-amino text keeps them,
    // although it also reads as enclosed above.
    DropChalcogenPrefixMarks(t);
    EXPECT_EQ(t, "methyldisulfanyl");
    t = "(2-chloro-ethyl)";
    DropChalcogenPrefixMarks(t);
    EXPECT_EQ(t, "(2-chloro-ethyl)");
    t = "(phenylacetylamino)";
    DropChalcogenPrefixMarks(t);
    EXPECT_EQ(t, "(phenylacetylamino)");
}

// Five component positions and five methyls fill the parent, so the class word becomes
// kContextFullySubstituted and the locants are left out. With six positions the same five entries
// keep 1,2,3,4,5.
TEST_F(BuilderFixture, FullySubstitutedParentLeavesLocantsOut) {
    St().ComponentCountA = 5;
    St().ComponentCountB = 1;
    OrderResult r = Order({"1-methyl", "2-methyl", "3-methyl", "4-methyl", "5-methyl"}, 0);
    EXPECT_EQ(r.context, kContextFullySubstituted);
    EXPECT_EQ(r.entries, Texts{"pentamethyl"});
    St().ComponentCountA = 6;
    EXPECT_EQ(Order({"1-methyl", "2-methyl", "3-methyl", "4-methyl", "5-methyl"}, 0).entries,
              Texts{"1,2,3,4,5-pentamethyl"});
}

// With GroupFlag2 set, entries on the '?' locant are sorted and only the second is primed. A prime
// in the input does not travel with its entry: ?'-ethyl still comes out as ?-ethyl.
TEST_F(BuilderFixture, PlaceholderNLocants) {
    St().GroupFlag2 = 1;
    EXPECT_EQ(Order({"?-methyl", "?-ethyl"}, 0).entries, (Texts{"?-ethyl", "?'-methyl"}));
    EXPECT_EQ(Order({"?'-ethyl", "?-methyl"}, 0).entries, (Texts{"?-ethyl", "?'-methyl"}));
}

// A methane parent with PrincipalFlagA set turns the class word into kContextMethanediamine. The
// entries are sorted, bromo first, and only the carbon locant 1 becomes the italic C.
TEST_F(BuilderFixture, MethadiamineLocants) {
    St().PrincipalFlagA = 1;
    OrderResult r = Order({"1-chloro", "2-bromo"}, 0, "methane");
    EXPECT_EQ(r.context, kContextMethanediamine);
    EXPECT_EQ(r.entries, (Texts{"2-bromo", marker::Text(marker::kItalicC) + "-chloro"}));
}

TEST_F(BuilderFixture, FortyFourEntriesAreCountedForTheCarbonLocants) {
    // Entries beyond the fifteenth keep their counts as well.
    Texts in, out;
    for (int i = 0; i < 20; ++i) {
        // The names "ax" to "tx" are already in alphabetical order, so the order stays. Each "1"
        // becomes the italic C because a ">" entry sits on the methyl parent, the twentieth
        // included.
        std::string w = std::string(1, static_cast<char>('a' + i)) + "x";
        in.push_back("1-" + w);
        out.push_back(marker::Text(marker::kItalicC) + "-" + w);
    }
    in.push_back(">-zz");
    out.push_back(">-zz");
    EXPECT_EQ(Order(in, 0, "methyl").entries, out);
}

// ---------------------------------------------------------------------------
// Substituent locants.

struct LocantFixture : BuilderFixture {
    SkeletonRecord ring;
    NameTreeNode parent;
    PartText entries[kMaxParts + 1];
    byte atoms[kMaxParts + 1] = {};
    byte flags[kMaxParts + 1] = {};
    LocantText locs[kLocantLists + 1];
    ClassWord cw;
    byte undecided = 1;

    // Locant i of numbering k holds an atom number. An odd k runs up from its start atom and an
    // even k runs down from it, and adding 12 keeps the sum positive before the modulo. For
    // example, k=2 gives 1,6,5,4,3,2 and k=6 gives 3,2,1,6,5,4.
    void Benzene() {
        ring.SkeletonType = skeleton_type::kCarboMonocycle;
        ring.AtomCount = 6;
        for (int i = 1; i <= 6; ++i) ring.AtomList[i] = static_cast<byte>(i);
        // the twelve numberings of benzene (six starting atoms, two directions)
        int k = 0;
        for (int start = 0; start < 6; ++start)
            for (int dir : {1, -1}) {
                ++k;
                for (int i = 0; i < 6; ++i)
                    ring.Numberings[k][i + 1].number = static_cast<byte>((start + dir * i + 12) % 6 + 1);
            }
        parent.NodeKind = kRingNode;
        parent.Payload = &ring;
    }
    // Fills parts 1 to n and their atoms; parts above n keep whatever an earlier call left. The
    // locants are read back from locs[1..n].
    std::vector<std::string> Run(const std::vector<std::pair<std::string, int>>& in) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            entries[i + 1].assign(in[i].first);
            atoms[i + 1] = static_cast<byte>(in[i].second);
        }
        AssignSubstituentLocants(&parent, undecided, entries, cw, static_cast<byte>(in.size()), 0, flags, locs,
                                 atoms);
        std::vector<std::string> out;
        for (std::size_t i = 1; i <= in.size(); ++i) out.push_back(locs[i].str());
        return out;
    }
};

TEST_F(LocantFixture, BenzeneNumberingFollowsTheFirstEntry) {
    Benzene();
    // bromo on atom 3, chloro on atoms 5 and 6 (entries in alphabetical order)
    EXPECT_EQ(Run({{"-bromo", 3}, {"-chloro", 5}, {"-chloro", 6}}), (Texts{"1", "3", "4"}));
}

// Class-name parts on a ring choose among its numberings where their
// locants are set, without writing the record: the choice is handed back
// as the record's numberings they left (those that place them alike, in the
// record's order), and keeping it makes the first the ring's numbering.
TEST_F(LocantFixture, RingPartsHandBackTheNumberingsTheyLeft) {
    struct Case {
        const char* what;
        int firstAtom, secondAtom;  // of "-ethyl ester", "-methyl ester"
        int lastGap;                // numberings 2..lastGap left empty
        Texts locants;
        std::vector<int> left;  // k of ring.Numberings[k]
    };
    const Case cases[] = {
        // atom 3 takes 1 and atom 1 then 3: the one numbering from 3 to 2
        {"meta", 3, 1, 0, {"1", "3"}, {6}},
        // atom 4 takes 1: both directions from it place atom 1 at 4
        {"para", 4, 1, 0, {"1", "4"}, {7, 8}},
        // the record's empty numberings are skipped, not counted
        {"para, numberings 2 to 6 empty", 4, 1, 6, {"1", "4"}, {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ring = SkeletonRecord{};
        Benzene();
        // Empties numberings 2 to lastGap; with lastGap 0 the loop does not run. In the para case
        // the numberings left are still reported as 7 and 8, that is, by their positions in the
        // record.
        for (int k = 2; k <= c.lastGap; ++k)
            for (auto& p : ring.Numberings[k]) p = LocantPair{};
        entries[1].assign("-ethyl ester");
        entries[2].assign("-methyl ester");
        atoms[1] = static_cast<byte>(c.firstAtom);
        atoms[2] = static_cast<byte>(c.secondAtom);
        PartsNumbering left;
        ChooseRingNumberingByParts(parent, entries, cw, 2, locs, atoms, left);
        EXPECT_EQ((Texts{locs[1].str(), locs[2].str()}), c.locants);
        ASSERT_EQ(left.Count, static_cast<int>(c.left.size()));
        for (int i = 1; i <= left.Count; ++i) EXPECT_EQ(left.Numbering[i], c.left[i - 1]);
        // The record still holds all twelve until the choice is kept.
        EXPECT_NE(ring.Numberings[12][1].number, 0);
        // Records the atoms at locants 1 and 2 of the first numbering left, to check that
        // KeepRingNumbering moves it to position 1.
        const byte chosenStart = ring.Numberings[c.left[0]][1].number;
        const byte chosenSecond = ring.Numberings[c.left[0]][2].number;
        KeepRingNumbering(ring, left);
        EXPECT_EQ(ring.Numberings[1][1].number, chosenStart);
        EXPECT_EQ(ring.Numberings[1][2].number, chosenSecond);
        // The positions after the numberings kept are cleared. For example, the para case keeps
        // two, so position 3 starts with 0.
        EXPECT_EQ(ring.Numberings[static_cast<int>(c.left.size()) + 1][1].number, 0);
        EXPECT_EQ(ring.Numberings[12][1].number, 0);
    }
}

TEST_F(LocantFixture, UnbondedEntriesOnlyBreakTies) {
    Benzene();
    // the unbonded entry alone would take atom 4 as 1; bromo decides first.
    EXPECT_EQ(Run({{"-bromo", 2}, {marker::Text(marker::kUnbondedEntry) + "-methyl", 4}}), (Texts{"1", "3"}));
    EXPECT_EQ(entries[2], "-methyl");
}

TEST_F(LocantFixture, ChainDirection) {
    PathRecord c = Chain(5);
    c.Settle = 1;  // the orientation left the direction open
    parent.NodeKind = kChainNode;
    parent.Payload = &c;
    // The parent path in the state is the chain's atoms 1 to 5. With Settle at 1, a chloro on atom
    // 4 is numbered 2 from the far end, and the path is turned round so that its first atom is 5.
    St().ParentPath = c.Atoms;
    EXPECT_EQ(Run({{"-chloro", 4}}), Texts{"2"});
    EXPECT_EQ(St().ParentPath[1], 5);
    St().ParentPath = c.Atoms;
    EXPECT_EQ(Run({{"-chloro", 3}}), Texts{"3"});  // equal sets keep the forward direction
    EXPECT_EQ(St().ParentPath[1], 1);
}

TEST_F(LocantFixture, SettledChainKeepsItsDirection) {
    // The principal group (or a multiple bond) fixed the direction: a
    // substituent near the far end must not turn the chain round.
    PathRecord c = Chain(5);
    // With Settle and Score both 0, chloro on atom 4 keeps locant 4 and the path keeps atom 1
    // first.
    c.Settle = 0;
    c.Score = 0;
    parent.NodeKind = kChainNode;
    parent.Payload = &c;
    St().ParentPath = c.Atoms;
    EXPECT_EQ(Run({{"-chloro", 4}}), Texts{"4"});
    EXPECT_EQ(St().ParentPath[1], 1);
}

TEST_F(LocantFixture, GroupSchemes) {
    GroupRecord g;
    parent.NodeKind = kGroupNode;
    parent.Payload = &g;
    for (byte a : {11, 12, 13}) g.Atoms.push_back(a);

    // In guanidine of the two-high class, the entries get '/' locants with primes. In the second
    // run, atom 12, which carries two entries, takes the bare '/' and atom 13 takes two primes, so
    // primes do not follow atom order alone.
    g.Code = group::kGuanidine;
    g.ClassLetter = group::kClassTwoHigh;
    EXPECT_EQ(Run({{"-methyl", 11}, {"-ethyl", 12}, {"-propyl", 13}}), (Texts{"/", "/'", "/''"}));
    EXPECT_EQ(Run({{"-methyl", 13}, {"-ethyl", 12}, {"-propyl", 12}}), (Texts{"/''", "/", "/"}));

    g.Code = group::kAlcohol;
    g.AuxAtom1 = 11;
    g.AuxAtom2 = 12;
    // Atom 11, the first aux atom, is read as '/', while atom 14, outside the group's atoms, gets
    // '`'.
    EXPECT_EQ(Run({{"-methyl", 11}, {"-ethyl", 14}}), (Texts{"/", "`"}));

    g.Code = group::kUrea;
    EXPECT_EQ(Run({{"-methyl", 11}, {"-methyl", 11}, {"-ethyl", 13}}), (Texts{"1", "1", "3"}));
    EXPECT_TRUE(cw.empty());
    // one entry on the first atom and two on another: the two share "1"
    EXPECT_EQ(Run({{"-methyl", 11}, {"-methyl", 13}, {"-methyl", 13}}), (Texts{"1", "1", "3"}));
    // Only this second set, with two entries on atom 13, sets the class word to
    // kContextGroupParent.
    EXPECT_EQ(cw, kContextGroupParent);
}

TEST_F(BuilderFixture, PrimedLocantOfAnAmideNitrogen) {
    NameTreeNode n;
    n.ParentAtom = 7;
    n.OwnAtom = 9;  // not bonded: the substituent sits on a group nitrogen
    LocantText suffix[kLocantLists + 1];
    suffix[1].assign("2");
    suffix[2].assign("4");
    auto& s = St();
    // Atoms 7 and 9 are not bonded, and the suffix locants are "2" and "4". Under
    // LocantStyleFlagA, a flag of 0 gives ">%4&". Flag 1 in mode 1 gives ">'" for the second
    // suffix locant and ">" for the first, mode 0 gives ">", and a locant outside the suffix list
    // stays as it is.
    auto run = [&](const char* in, byte flag, byte mode) {
        LocantText l;
        l.assign(in);
        FormatPrimedLocant(n, suffix, l, flag, mode);
        return l.str();
    };
    s.LocantStyleFlagA = 1;
    EXPECT_EQ(run("4", 0, 1), ">%4&");
    EXPECT_EQ(run("4", 1, 1), ">'");
    EXPECT_EQ(run("2", 1, 1), ">");
    EXPECT_EQ(run("4", 1, 0), ">");
    EXPECT_EQ(run("3", 1, 1), "3");
    suffix[2].clear();
    s.LocantStyleFlagB = 0;
    EXPECT_EQ(run("4", 1, 1), ">");
    // Once atoms 7 and 9 are bonded, the locant "4" is no longer turned into a group nitrogen.
    Bond(7, 9) = Bond(9, 7) = 1;
    EXPECT_EQ(run("4", 1, 1), "4");
}

TEST(ItalicNLocants, RemovedOrExchanged) {
    // RemoveItalicN drops each '/' locant, primes and comma lists included, together with the
    // hyphen after it.
    EXPECT_EQ(RemoveItalicN("/-methyl-/'-ethyl"), "methyl-ethyl");
    EXPECT_EQ(RemoveItalicN("2-chloro-/,/'-dimethyl"), "2-chloro-dimethyl");
    // a '/' without a hyphen behind its locant stays, and the scan ends
    EXPECT_EQ(RemoveItalicN("methyl/"), "methyl/");
    EXPECT_EQ(RemoveItalicN("/'x-methyl"), "/'x-methyl");
    // SwapNPrimes exchanges '/' and "/'" on the parent's own locants.
    EXPECT_EQ(SwapNPrimes("/'-methyl-/-ethyl"), "/-methyl-/'-ethyl");
    // only the parent's own locants turn: those inside the marks of a prefix
    // are the prefix's own nitrogens (a hydrazino prefix's N' is its far one)
    const std::pair<const char*, const char*> nested[] = {
        {"/'-bromo-/-(2-(/'-methyl-hydrazino)-ethyl)", "/-bromo-/'-(2-(/'-methyl-hydrazino)-ethyl)"},
        {"/'-(4-(/-(2-(/'-bromo-hydrazino)-ethyl)-hydrazino)-butyl)-/-bromo",
         "/-(4-(/-(2-(/'-bromo-hydrazino)-ethyl)-hydrazino)-butyl)-/'-bromo"},
        {"/'-[2-(/-methyl)]-/,/'-dimethyl", "/-[2-(/-methyl)]-/',/-dimethyl"},
        {"/'-\x05/-methyl\x06-ethyl", "/-\x05/-methyl\x06-ethyl"},
    };
    // Only locants outside any enclosing mark turn. A comma list turns item by item in place, so
    // "/,/'" becomes "/',/".
    for (const auto& [in, out] : nested) EXPECT_EQ(SwapNPrimes(in), out) << in;
}

}  // namespace
