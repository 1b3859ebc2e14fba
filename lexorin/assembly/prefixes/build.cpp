// Prefix names of the name-tree nodes: for one tree letter, every node of the
// tree gets its fragment, then the fragments fold together from the deepest
// nodes upward until the top node of the tree carries the text of its whole
// subtree.  A parent with one substituent at a depth takes
// it by CompoundPrefix; a parent with several is composed (ComposeParent):
// work list of entries, locants chosen afresh where the numbering is open,
// ordering and multiplication, join, parent text and the parent's own locant.
#include <algorithm>
#include <memory>

#include "lexorin/assembly/prefixes/prefixes.h"
#include "lexorin/model/tie_record.h"

namespace lexorin::prefixes {

namespace {

void NodeFragment(BuildState& b, PrefixItem& item, NameTreeNode& node) {
    NamingState& s = St();
    item.Text.clear();
    switch (node.NodeKind) {
        case kRingNode:
            if (const SkeletonRecord* r = node.skeleton()) {
                if (s.NameStyleQuilvaran == 1) {
                    item.Text.assign(r->Name1);
                    CiteTieIndicatedHydrogen(r->IndicatedHydrogen,
                                             std::min<int>(r->IndicatedHydrogenCount, kMaxIndicatedHydrogen));
                }
                else if (s.NameStyleQuilvaran == 0) item.Text.assign(r->Name2.empty() ? r->Name1 : r->Name2);
            }
            break;
        case kGroupNode: {
            const GroupRecord* g = node.group();
            if (!g || g->Text.empty()) {
                Fail(kErrGroupWithoutDescriptor);
                return;
            }
            FunctionalGroupPrefix(*g, node.Path, node.BondOrder, item.Text);
            break;
        }
        case kChainNode:
            if (const PathRecord* ch = node.chain())
                ChainPrefix(*ch, static_cast<int>(node.Path.size()), node.BondOrder, node.OwnAtom, item.Text,
                            b.UnsaturationFlag);
            break;
        default:
            break;
    }
}

void SingleFold(BuildState& b, int item) {
    b.MarkedResult = 0;
    CompoundPrefix(b, item, b.CurrentItem);
    if (Aborted() || b.CurrentItem == 0) return;
    PrefixItem& parent = b.Item(b.CurrentItem);
    if (!parent.Text.empty() && parent.Text[1] == marker::kSlotCompound) {
        parent.Text.erase(1, 1);
        b.MarkedResult = 1;
    }
    RetainedPrefixName(parent.Text, b.UnsaturationFlag);
    // A retained name is one word: nothing stands in front of its stem.
    if (b.UnsaturationFlag == 1) {
        parent.FrontPart = 0;
        parent.FrontPartCompound = 0;
    }
    if (parent.Path.size() > 1) AttachParentLocant(b, b.MarkedResult);
}

bool IsAlkoxy(std::string_view t) {
    return IsIn(t, {"methoxy", "acetoxy", "ethoxy", "propoxy", "isopropoxy", "butoxy", "isobutoxy", "#TERT<butoxy",
                    "phenoxy", "#SEC<butoxy", "cyclopropoxy", "cyclobutoxy"});
}

}  // namespace

// A compound prefix written without marks whose leading locant would be read
// as a locant of its own inner stem: "1-propyldisulfanyl" reads as
// propan-1-yl..., "2-methyldisulfanyl" as a methyl at 2 and a disulfanyl
// beside it, "2-phenylacetylamino" after "2-borono-" as a substituted
// acetyl.  Such a prefix is enclosed after its locant.
// A chalcogen chain with a first part of its own in front, whatever that part
// is (methyl, isopropyl, tert-butyl, phenyl, propyl ...).
bool ChalcogenChainAfterFirstPart(std::string_view t) {
    for (std::string_view chalcogens : {"disulfanyl", "sulfanyloxy", "oxysulfanyl"}) {
        const std::size_t at = t.find(chalcogens);
        if (at != std::string_view::npos && at > 0) return true;
    }
    return false;
}

bool ReadsAsLocantOfInnerStem(std::string_view t) {
    if (ChalcogenChainAfterFirstPart(t)) return true;
    // A substituted acyl stem of two or more carbons inside the prefix.
    for (std::string_view acyl : {"acetyl", "propionyl", "butyryl"}) {
        std::size_t at = t.find(acyl);
        if (at != std::string_view::npos && at > 0 && at + acyl.size() < t.size() &&
            !(at >= 3 && t.substr(at - 3, 3) == "iso"))
            return true;
    }
    return false;
}

void ParentLocantText(BuildState& b, int itemIndex, LocantText& locant) {
    NamingState& s = St();
    PrefixItem& item = b.Item(itemIndex);
    std::string parentPath(item.Path.view());
    if (!parentPath.empty()) parentPath.pop_back();
    const byte savedTreeFlagA = s.TreeFlagA;
    if (item.Path[1] > 'A') s.TreeFlagA = 0;
    if (parentPath.size() == 1 && s.TreeFlagA) {
        locant.assign(kLocantAcetic);
    } else {
        locant.clear();
        Services().Locant(item.LocantAtom, item.LocantMode, s.SkeletonList, locant);
        byte flag = 0;  // also for a group parent, whose numbering is its own
        if (int p = b.FindItem(parentPath)) {
            if (const NameTreeNode* pn = b.NodeOf(b.Item(p))) {
                if (const SkeletonRecord* r = pn->skeleton()) flag = r->UndecidedNumberingFlag;
                else if (const PathRecord* ch = pn->chain()) flag = ch->LocantsOpen() ? 1 : 0;
            }
        }
        if (const NameTreeNode* n = b.NodeOf(item); n && !Aborted())
            FormatPrimedLocant(*n, b.Lists->SuffixLocants, locant, flag, 0);
        CiteTieLocant(locant.view());
    }
    s.TreeFlagA = savedTreeFlagA;
}

void AttachParentLocant(BuildState& b, byte marked) {
    NamingState& s = St();
    PrefixItem& m = b.Item(b.CurrentItem);
    ParentLocantText(b, b.CurrentItem, b.Locant);
    if (Aborted()) return;
    std::string t(m.Text.view());
    if (t.size() + b.Locant.size() + 3 > kMaxName) {
        Fail(kErrTextTooLong);
        return;
    }
    if (s.PrincipalFlagA && m.Path.size() == 2 && b.Locant == "1") b.Locant.assign(marker::Text(marker::kItalicC));
    const std::string l(b.Locant.view());
    const bool acetic = l == kLocantAcetic;
    const std::string& fc = marker::kCompoundText;
    if (b.UnsaturationFlag == 1) {
        if (!acetic) t = l + "-" + t;
    } else if (Holds(t, '-')) {
        // A one-carbon prefix led by stereo descriptors is enclosed like any
        // compound prefix: unenclosed, the descriptor would read as one of
        // the parent ("4-(S)-piperidin-3-ylmethyl-benzoic acid").
        if (marked == 0 || DescriptorHeadLength(t) > 0) {
            t = acetic ? "(" + t + ")" : l + "-(" + t + ")";
        } else if (!acetic) {
            t = l + "-" + (m.Compound ? fc : std::string()) + t;
        } else if (m.Compound) {
            t = fc + t;
        }
    } else if (IsAlkoxy(t) || b.AcylMergeFlag) {
        if (!acetic) t = l + "-" + t;
    } else if (!acetic && ReadsAsLocantOfInnerStem(t)) {
        t = l + "-(" + t + ")";
    } else {
        t = acetic ? fc + t : l + "-" + fc + t;
    }
    m.Text.assign(t);  // cut at 255
}

void BuildLevel(PointerStack stack, char level, NameTreeNode* root, PrefixLists& lists) {
    NamingState& s = St();
    auto state = std::make_unique<BuildState>();
    BuildState& b = *state;
    b.Stack = stack;
    b.Root = root;
    b.Lists = &lists;
    b.Level = level;
    for (int i = 1; i <= kPrefixItems; ++i) lists.PrefixItems[i].Path.clear();

    // Collect the nodes of the tree letter; item i is the i-th node taken off
    // the copy.  The whole copy is read, so the letter's nodes are found
    // wherever they lie on the stack.
    int maxDepth = 0, collected = 0, lastItem = 0;
    for (int i = 1; i <= kPrefixItems && b.Stack.Count > 0; ++i) {
        PrefixItem& item = lists.PrefixItems[i];
        item.StackIndex = b.Stack.Count;
        NameTreeNode* node = PopPtr(b.Stack);
        if (Aborted()) return;
        if (!node || node->Path.empty() || node->Path[1] != static_cast<byte>(level)) continue;
        ++collected;
        lastItem = i;
        item.LocantAtom = node->Position;
        item.LocantMode = node->ParentKind;
        item.Compound = 0;
        item.JoinMode = kJoinPlain;
        item.FrontPart = 0;
        item.FrontPartCompound = 0;
        NodeFragment(b, item, *node);
        if (Aborted()) return;
        item.Path = node->Path;
        if (static_cast<int>(node->Path.size()) > maxDepth) maxDepth = static_cast<int>(node->Path.size());
    }

    b.ItemCount = lastItem;
    if (collected == 0) return;
    if (collected == 1) {
        if (level > 'A') {
            for (int i = 1; i <= kPrefixItems; ++i) lists.PrefixItems[i].Path.clear();
            return;
        }
        PrefixItem& item = lists.PrefixItems[lastItem];
        std::string d = Descriptors(b.NodeOf(item), b.DescriptorLocants);
        if (Aborted()) return;
        item.Text.assign(d + item.Text.str());
        return;
    }

    // The one prefix on the parent chooses the parent's numbering before any
    // substituent of its own folds into it: that fold writes the prefix's
    // locant on the parent (an isopropyl, a benzyl, a phenethyl on one of
    // two equal amino groups), so the numbering the name cites and the one
    // its locants follow must already be the chosen one.
    int soleOnParent = 0;
    for (int i = 1; i <= lastItem; ++i) {
        if (lists.PrefixItems[i].Path.size() != 2) continue;
        soleOnParent = soleOnParent == 0 ? i : -1;
        if (soleOnParent < 0) break;
    }
    if (soleOnParent > 0) {
        SettleNumberingByOnePrefix(b, soleOnParent);
        if (Aborted()) return;
    }

    for (int d = maxDepth; d >= 2; --d) {
        lists.NumberingUndecided = 0;
        s.ComponentCountA = 0;
        s.ComponentCountB = 0;
        lists.ClassWordText.clear();
        byte levelList[kLevelList + 1] = {};
        int n = 0;
        for (int i = 1; i <= lastItem; ++i) {
            if (static_cast<int>(lists.PrefixItems[i].Path.size()) != d) continue;
            if (n == kLevelList) {
                Fail(kErrTooManySubstituents);
                return;
            }
            levelList[++n] = static_cast<byte>(i);
        }
        if (n == 0) continue;
        if (n == 1) {
            if (d > 2) SettleNumberingByOnePrefix(b, levelList[1]);
            if (Aborted()) return;
            SingleFold(b, levelList[1]);
            if (Aborted()) return;
            continue;
        }
        for (int k = 1; k <= n; ++k) {
            if (levelList[k] == 0) continue;
            byte siblings[kLevelList + 1];
            int count = 0;
            siblings[++count] = levelList[k];
            std::string parentPath(lists.PrefixItems[levelList[k]].Path.view());
            parentPath.pop_back();
            for (int f = k + 1; f <= n; ++f) {
                if (levelList[f] == 0) continue;
                std::string_view pf = lists.PrefixItems[levelList[f]].Path.view();
                if (pf.substr(0, pf.size() - 1) != parentPath) continue;
                siblings[++count] = levelList[f];
                levelList[f] = 0;
            }
            levelList[k] = 0;
            if (count == 1) {
                SettleNumberingByOnePrefix(b, siblings[1]);
                if (Aborted()) return;
                SingleFold(b, siblings[1]);
            } else ComposeParent(b, parentPath, siblings, count);
            if (Aborted()) return;
        }
    }
}

}  // namespace lexorin::prefixes

namespace lexorin {

void DropChalcogenPrefixMarks(std::string& text, std::size_t at) {
    if (at >= text.size() || text[at] != '(' || text.back() != ')') return;
    const std::string_view inner = std::string_view(text).substr(at + 1, text.size() - at - 2);
    if (inner.find_first_of("()-") != std::string_view::npos || !prefixes::ChalcogenChainAfterFirstPart(inner)) return;
    text.pop_back();
    text.erase(at, 1);
}

void BuildPrefixNames(PointerStack stack, char level, NameTreeNode* root, PrefixLists& lists) {
    prefixes::BuildLevel(stack, level, root, lists);
}

}  // namespace lexorin
