// The shared naming state: the word tables, the per-call and per-component
// reset, the charge sign of a component and the release of a run's data.
#include "common/thread_kept.h"
#include "lexorin/model/state.h"

#include <cstring>
#include <vector>

#include "lexorin/model/atom_codes.h"
#include "lexorin/model/elements.h"

namespace lexorin {

constinit thread_local NamingState g_namingState;

byte& BondScratch() {
    static constinit thread_local byte scratch = 0;
    scratch = 0;
    return scratch;
}

byte* BondScratchRow() {
    static constinit thread_local byte scratch[kMaxAtoms] = {};
    std::memset(scratch, 0, sizeof scratch);
    return scratch;
}

// The bond matrix of this thread: one block kept for the thread's life and
// cleared whenever a call takes it, so no call allocates it.
namespace {
constinit thread_local byte t_bondMatrix[kMaxAtoms * kMaxAtoms] = {};
}  // namespace

void AllocateBondMatrix() {
    std::memset(t_bondMatrix, 0, sizeof t_bondMatrix);
    St().BondMatrix = t_bondMatrix;
}

void ReleaseBondMatrix() { St().BondMatrix = nullptr; }

bool StageMissing() {
    Fail(kErrStageMissing);
    return false;
}

void FillWordTables() {
    NamingState& s = St();
    using namespace element;
    static const byte hetero[19] = {kFluorine, kChlorine, kBromine,  kIodine, kOxygen,    kSulfur, kSelenium,
                                    kTellurium, kNitrogen, kPhosphorus, kArsenic, kAntimony, kBismuth, kSilicon,
                                    kGermanium, kTin,     kLead,     kBoron,   kMercury};
    static const char* const replacement[19] = {"fluora", "chlora", "broma",  "ioda",   "oxa",    "thia", "selena",
                                                "tellura", "aza",   "phospha", "arsa",  "stiba",  "bisma", "sila",
                                                "germa",  "stanna", "plumba", "bora",  "mercura"};
    static const char* const assembly[8] = {" ", "bi", "ter", "quater", "quinque", "sexi", "septi", "octi"};
    static const char* const multiplying[44] = {
        "o",           "di",           "tri",           "tetra",          "penta",          "hexa",
        "hepta",       "octa",         "nona",          "deca",           "undeca",         "dodeca",
        "trideca",     "tetradeca",    "pentadeca",     "hexadeca",       "heptadeca",      "octadeca",
        "nonadeca",    "icosa",        "henicosa",      "docosa",         "tricosa",        "tetracosa",
        "pentacosa",   "hexacosa",     "heptacosa",     "octacosa",       "nonacosa",       "triaconta",
        "hentriaconta", "dotriaconta", "tritriaconta",  "tetratriaconta", "pentatriaconta", "hexatriaconta",
        "heptatriaconta", "octatriaconta", "nonatriaconta", "tetraconta", "hentetraconta", "dotetraconta",
        "tritetraconta", "tetratetraconta"};
    static const char* const stems[4] = {"meth", "eth", "prop", "but"};
    for (int i = 1; i <= 19; ++i) {
        s.HeteroOrder[i] = hetero[i - 1];
        s.ReplacementPrefixes[i].assign(replacement[i - 1]);
    }
    for (int i = 1; i <= 8; ++i) s.AssemblyPrefixes[i].assign(assembly[i - 1]);
    for (int i = 1; i <= 44; ++i) s.MultiplyingPrefixes[i].assign(multiplying[i - 1]);
    for (int i = 1; i <= 4; ++i) s.AlkaneStems[i].assign(stems[i - 1]);
    for (byte& f : s.NoteFlags) f = 0;
    s.StageFlags[kStageStereoLeftOpen] = 0;
    s.StereoAtomBlock1 = nullptr;
    s.StereoAtomBlock2 = nullptr;
    ClearEitherDoubleBonds();
}

void ClearEitherDoubleBonds() {
    for (AtomSet& partners : St().Reader.EitherDoubleBonds) partners.clear();
}

void MarkEitherDoubleBond(int a, int b) {
    NamingState& s = St();
    if (a < 1 || a > kMaxAtoms || b < 1 || b > kMaxAtoms) return;
    s.Reader.EitherDoubleBonds[a].add(static_cast<unsigned>(b));
    s.Reader.EitherDoubleBonds[b].add(static_cast<unsigned>(a));
}

void ResetNamingState() {
    NamingState& s = St();
    s.IsParentNode = 0;
    for (int i = kStageFirst + 1; i <= kStageLast; ++i) s.StageFlags[i] = 0;  // slot 1 survives

    s.QuilvaranName.clear();
    s.CasName.clear();
    s.QuilvaranComponentText.clear();
    s.CasComponentText.clear();
    s.NameTreeNodeCount = 0;
    s.CasNameWanted = 0;
    s.PrincipalFlagC = 0;
    s.ComponentCountA = 0;
    s.ComponentCountB = 0;
    s.RosdalCNumber = 0;
    s.NameComplete = 0;

    if (s.ComponentMode == 0) {
        s.ComponentFlagA = 0;
        s.ComponentFlagB = 0;
        s.CationCentre = 0;
        s.ComponentChargeSign2 = 255;
        s.LinkAtomsPrevious.clear();
    }

    s.AbortFlag = 0;
    s.LocantStyleFlagB = 0;
    s.LinkAtomsNext.clear();
    // Every entry, not only those of the atom count of the moment: at the start
    // of a call that count is still the previous call's.
    for (byte& h : s.AtomHCount) h = 0;

    s.RingSystemCount = 0;
    s.RingCount = 0;
    s.AssemblyCount = 0;
    s.NameTreeStack.Count = 0;

    // The data behind these was released by FreeNamingData.
    s.BondMatrix = nullptr;
    s.RingSystemList = nullptr;
    s.RingSystemListHead = nullptr;
    s.GroupList = nullptr;
    s.SkeletonList2 = nullptr;
    s.SkeletonList = nullptr;
    s.SkeletonCursor = nullptr;
    s.MasterChain = nullptr;
    s.NameTreeRoot = nullptr;

    s.ParentClassCode = 0;
    s.LocantStyleFlagA = 1;
    s.TerminalCarbonDetached = 0;
    s.NumberingNoteEnabled = 0;
    s.PrincipalFlagA = 0;
    s.SaltNameFlag = 0;
    s.HydrogenAnionFlag = 0;
    s.FunctionalParentZ = 0;
    s.ErrorNumber = 0;
}

void ClearAtomModel() {
    NamingState& s = St();
    s.AtomCount = 0;
    s.LocantOrderCount = 0;
    s.Reader = ReaderFacts{};
    for (byte* a : {s.AtomElement, s.AtomValence, s.AtomCharge, s.AtomHCount, s.AtomLocantIndex, s.AtomCipCode,
                    s.AtomDoubleBondCode, s.AtomStereoUnits, s.StereoUnitBlock, s.FullAtomElement,
                    s.FullAtomValence, s.FullAtomLocantIndex, s.RetrySavedElements})
        std::memset(a, 0, sizeof(AtomBytes));
    std::memset(s.LocantOrder, 0, sizeof s.LocantOrder);
    std::memset(s.FullNeighbours, 0, sizeof s.FullNeighbours);
}

void FindComponentChargeSign(byte& sign) {
    const NamingState& s = St();
    sign = 0;
    for (int a = 1; a <= s.AtomCount && a <= kMaxAtoms; ++a) {
        byte v = s.AtomValence[a];
        if (charge::IsPositive(v)) { sign = 1; return; }
        if (charge::IsNegative(v)) { sign = 2; return; }
    }
}

namespace {

// The work list of the name-tree release, kept by the thread.
struct NodeWorkList {
    std::vector<NameTreeNode*> Nodes;
};

}  // namespace

void FreeNamingData() {
    NamingState& s = St();
    ReleaseBondMatrix();

    auto free_blocks = [](SetBlock64** blocks, byte& count) {
        for (int i = 1; i <= kRingSlots; ++i) {  // every slot: a stage may have left more than it counted
            delete blocks[i];
            blocks[i] = nullptr;
        }
        count = 0;
    };
    free_blocks(s.RingSystemSets, s.RingSystemCount);
    free_blocks(s.RingSets, s.RingCount);
    free_blocks(s.AssemblySets, s.AssemblyCount);

    if (!s.RingSystemListHead) s.RingSystemListHead = s.RingSystemList;
    FreeList(s.RingSystemListHead);
    s.RingSystemList = nullptr;

    FreeList(s.SkeletonList2);
    FreeList(s.SkeletonList);
    FreeList(s.SkeletonCursor);
    FreeList(s.GroupList);

    if (s.NameTreeRoot) {
        // Walk the tree with a work list of its own: the node count is bounded
        // by the tree builder, but release must not depend on it.
        // The list is the thread's, so its room is reused from call to call.
        common::ThreadKept<NodeWorkList> kept;
        std::vector<NameTreeNode*>& work = kept.get().Nodes;
        work.clear();
        work.push_back(s.NameTreeRoot);
        while (!work.empty()) {
            NameTreeNode* n = work.back();
            work.pop_back();
            if (n->FirstChild) work.push_back(n->FirstChild);
            if (n->NextSibling) work.push_back(n->NextSibling);
            if (n->NodeKind == kChainNode && n->Payload) {
                auto* path = static_cast<PathRecord*>(n->Payload);
                if (path == s.MasterChain)
                    FreeList(s.MasterChain);  // the chosen chain heads the candidate list
                else
                    delete path;
            }
            delete n;
        }
        s.NameTreeRoot = nullptr;
        s.NameTreeStack.Count = 0;
    }
    FreeList(s.MasterChain);
    s.MasterRing = nullptr;
    s.CurrentNode = nullptr;
    for (auto& g : s.ParentGroups) g = nullptr;
}

}  // namespace lexorin
