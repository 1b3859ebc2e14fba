// The naming driver: one call of LexorinName from the argument checks to the
// single exit.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/thread_kept.h"
#include "lexorin/interface/lexorin.h"
#include "lexorin/interface/messages.h"
#include "lexorin/interface/driver.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/input/input.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/analysis/components.h"
#include "lexorin/analysis/dictionary.h"
#include "lexorin/analysis/parent.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/common.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/parent_kinds.h"
#include "lexorin/model/tie_record.h"
#include "tarvel/tarvel.h"

namespace lexorin {

bool ChargesBalanced() {
    const NamingState& s = St();
    if (s.ComponentChargeSign2 == 255) return true;
    switch (s.ComponentChargeSign1) {
        case 0: return s.ComponentChargeSign2 == 0;
        case 1: return s.ComponentChargeSign2 == 2;
        case 2: return s.ComponentChargeSign2 == 1;
        default: return true;
    }
}

std::string FormatLocants(const LocantText* table) {
    std::string loc;
    FormatLocants(table, loc);
    return loc;
}

void FormatLocants(const LocantText* table, std::string& loc) {
    const NamingState& s = St();
    loc.clear();
    int count = s.LocantOrderCount <= kMaxAtoms ? s.LocantOrderCount : kMaxAtoms;
    auto entry = [&](byte v) {
        LocantText e;
        if (v == 0 || v > kMaxAtoms) e.assign(" ");
        else e = table[v];
        if (e == "+") e.assign(" ");
        else LocantCodesToText(e);
        loc += e.view();
        loc += '_';
    };
    if (s.Reader.DrawnAtomCount > 0) {
        // One entry per drawn atom: a blank for each atom the stereo request
        // left out, the answer's entries in turn for the others.
        int k = 0;
        for (int i = 1; i <= s.Reader.DrawnAtomCount && i <= kMaxDrawnAtoms; ++i) {
            if (s.Reader.DrawnAtomLeftOut.test(static_cast<std::size_t>(i))) entry(0);
            else entry(++k <= count ? s.LocantOrder[k] : 0);
        }
    } else {
        for (int i = 1; i <= count; ++i) entry(s.LocantOrder[i]);
    }
    if (!loc.empty()) loc.pop_back();
}

namespace {
const char* const kErr990 = "ERR-990 = fatal: Quilvaran empty name delivered by Lexorin";
const char* const kErr991 = "ERR-991 = fatal: Quilvaran name delivered by Lexorin contains invalid character(s)";
const char* const kErr992 = "ERR-992 = fatal: Quilvaran name delivered by Lexorin contains an empty prefix";
const char* const kErr993 = "ERR-993 = fatal: CAS empty name delivered by Lexorin";
const char* const kErr994 = "ERR-994 = fatal: CAS name delivered by Lexorin contains invalid character(s)";
const char* const kErr995 = "ERR-995 = fatal: CAS name delivered by Lexorin contains an empty prefix";
const char* const kErr996 =
    "ERR-996 = fatal: CAS name not delivered by Lexorin due to problems with Quilvaran name";

// Printable ASCII from the blank to ']' and from 'a' to '}': no '^', '_',
// '`' and no '~'.
bool Acceptable(byte c) { return (c >= ' ' && c <= ']') || (c >= 'a' && c <= '}'); }

bool AllAcceptable(const char* text) {
    for (const char* p = text; *p; ++p)
        if (!Acceptable(static_cast<byte>(*p))) return false;
    return true;
}

// A hyphen that joins nothing: "--", a hyphen at the start or the end of
// the name, before a blank, a separator or a closing mark, or after an
// opening mark ("3--tetrahydro-thiophenium" has lost the prefix of its
// locant 3, "-Methyl-benzene" the locant before its first hyphen).
bool HoldsEmptyPrefix(const char* text) {
    auto closes = [](char c) { return c == ' ' || c == ';' || c == ',' || c == ')' || c == ']' || c == '}'; };
    auto opens = [](char c) { return c == '(' || c == '[' || c == '{'; };
    for (const char* p = text; *p; ++p) {
        if (*p != '-') continue;
        if (p == text || p[1] == '\0' || p[1] == '-' || closes(p[1])) return true;
        if (opens(p[-1])) return true;
    }
    return false;
}

void Put(char* dst, const char* text) { std::memcpy(dst, text, std::strlen(text) + 1); }
}  // namespace

std::int32_t FinalCheck(char* name, char* casName, std::int32_t result) {
    if (name[0] == '\0' || !AllAcceptable(name)) {
        Put(name, name[0] == '\0' ? kErr990 : kErr991);
        Put(casName, kErr996);
        return 2;
    }
    // Only a name given as success is read for empty prefixes; error texts
    // are the system's own.
    if (result == 0 && HoldsEmptyPrefix(name)) {
        Put(name, kErr992);
        Put(casName, kErr996);
        return 2;
    }
    if (casName[0] == '\0' || !AllAcceptable(casName)) {
        Put(casName, casName[0] == '\0' ? kErr993 : kErr994);
        return 3;
    }
    if (result == 0 && HoldsEmptyPrefix(casName)) {
        Put(casName, kErr995);
        return 3;
    }
    return result;
}

namespace {

constexpr const char* kDictFileName = "RQDIX41.VKT";
constexpr std::size_t kMaxPath = 4095;

// Copies text NUL-terminated into dst, never more than cap bytes.
// Writes first and then second into dst, cut at cap - 1 characters and
// NUL-terminated.
void WriteOut(char* dst, std::size_t cap, std::string_view first, std::string_view second = {}) {
    std::size_t n = first.size() < cap - 1 ? first.size() : cap - 1;
    std::memcpy(dst, first.data(), n);
    std::size_t m = second.size() < cap - 1 - n ? second.size() : cap - 1 - n;
    if (m) std::memcpy(dst + n, second.data(), m);
    dst[n + m] = '\0';
}

// Opens the dictionary and hands its image to the readers for this call;
// false when the path is unusable or the file cannot be opened and read.
bool OpenDictionary(const char* dictionaryDir) {
    char path[kMaxPath + 1];
    std::size_t n = 0;
    if (dictionaryDir && dictionaryDir[0]) {
        n = std::strlen(dictionaryDir);
        if (n > kMaxPath) return false;
        std::memcpy(path, dictionaryDir, n);
        if (path[n - 1] != '/') {
            if (n + 1 > kMaxPath) return false;
            path[n++] = '/';
        }
    }
    const std::size_t nameLength = std::strlen(kDictFileName);
    if (n + nameLength > kMaxPath) return false;
    std::memcpy(path + n, kDictFileName, nameLength + 1);
    if (!UseDictImageAt(path)) return false;
    ClearCurrentRecord();
    return true;
}

// Upper-cases the letters a-z of the format word.
std::string UpperFormat(const char* format) {
    std::string f(format);
    for (char& c : f)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return f;
}

// Runs the stereo round trip on the request in ctText.
void StereoRoundTrip(char* ctText, bool rosdal) {
    if (AssignCip(ctText, kCtTextSize, nullptr) != 0) {
        Fail(kErrStereoUnrecognised);
    } else if (!ReadStereoDescriptors(ctText, rosdal)) {
        Fail(kErrStereoAnswer);
    }
}

// The stereo exchange buffer, kept by the thread: allocated by its first
// use, reused by every later one and released when the thread ends.
struct ExchangeText {
    std::unique_ptr<char[]> Buffer;
    // The buffer, empty; the readers write their request NUL-terminated.
    char* Start() {
        if (!Buffer) Buffer = std::make_unique<char[]>(kCtTextSize);
        Buffer[0] = '\0';
        return Buffer.get();
    }
};

// The locant text of a call, built in a string the thread keeps.
struct LocantTextWork {
    std::string Text;
};

// Reads the structure by its format; false when the call is to end.
bool ReadStructure(const char* structure, const char* format) {
    if (!format) {
        Fail(kErrNullFormat);
        return false;
    }
    std::string word = UpperFormat(format);
    common::ThreadKept<ExchangeText> exchange;
    if (word == "ROSDAL") {
        char* ctText = exchange.get().Start();
        if (!WriteRosdalCtText(structure, ctText, kCtTextSize)) {
            St().AbortFlag = 1;
            return false;
        }
        StereoRoundTrip(ctText, true);
        if (Aborted()) return false;
        return BuildModelFromRosdal(structure) && !Aborted();
    }
    if (word == "MOLFILE") {
        char* ctText = exchange.get().Start();
        if (!ReadMolfile(structure, ctText, kCtTextSize)) St().AbortFlag = 1;
        else if (RingSystemsMayBeNamed()) StereoRoundTrip(ctText, false);
        return !Aborted();
    }
    Fail(kErrUnknownFormat);
    return false;
}

// Fills the driver's locant table from the name tree.
void FillLocantTable(LocantText* table) {
    NamingState& s = St();
    // Rings named as toluene carry toluene's numbering from here on.
    for (SkeletonRecord* r = s.SkeletonList; r; r = r->next) TolueneNumbering(*r);
    while (s.NameTreeStack.Count > 0 && !Aborted()) {
        NameTreeNode* node = PopPtr(s.NameTreeStack);
        s.CurrentNode = node;
        if (!node) continue;
        if (SkeletonRecord* ring = node->skeleton()) {
            for (int i = 1; i <= ring->AtomCount && i <= kMaxRingAtoms; ++i) {
                byte a = ring->AtomList[i];
                byte idx = (a >= 1 && a <= kMaxAtoms) ? s.AtomLocantIndex[a] : 0;
                if (idx > 0 && idx <= kMaxAtoms) itoch(a, 0, s.SkeletonList, table[idx]);
            }
        } else if (GroupRecord* group = node->group()) {
            for (std::size_t i = 1; i <= group->Atoms.size(); ++i) {
                byte a = group->Atoms[i];
                byte idx = (a >= 1 && a <= kMaxAtoms) ? s.AtomLocantIndex[a] : 0;
                if (idx > 0 && idx <= kMaxAtoms) table[idx].assign("+");
            }
        } else if (PathRecord* chain = node->chain()) {
            for (std::size_t i = 1; i <= chain->Atoms.size(); ++i) {
                byte a = chain->Atoms[i];
                byte idx = (a >= 1 && a <= kMaxAtoms) ? s.AtomLocantIndex[a] : 0;
                if (idx > 0 && idx <= kMaxAtoms)
                    itoch(ChainPositionLocant(*node, static_cast<int>(i)), 2, s.SkeletonList, table[idx]);
            }
        }
    }
}

// Names one component: rings and groups perceived, the ring systems, the
// parent, the principal groups, the name tree, the ring names and both
// styles of the name assembled and finished, the locants taken from the tree
// and the component's notes collected; false when the call is to end.
bool NameComponent(LocantText* table) {
    NamingState& s = St();
    if (!PerceiveRings() || Aborted()) { s.AbortFlag = 1; return false; }
    if (!PerceiveGroups() || Aborted()) { s.AbortFlag = 1; return false; }

    if (s.CationCentre == kCationCentreUnchosen) {
        int positives = 0;
        for (int a = 1; a <= s.AtomCount && a <= kMaxAtoms && !Aborted(); ++a) {
            if (s.AtomValence[a] == charge::kPlus1) {
                ++positives;
                s.CationCentre = static_cast<byte>(a);
                if (!s.RingAtomSet.has(a) || s.AtomElement[a] == element::kCarbon) s.AbortFlag = 1;
            } else if (s.AtomValence[a] == charge::kMinus1) {
                s.AbortFlag = 1;
            }
        }
        if (positives > 1 || Aborted()) { Fail(kErrChargesTooComplex); return false; }
    }
    FindComponentChargeSign(s.ComponentMode == 0 ? s.ComponentChargeSign1 : s.ComponentChargeSign2);

    if (s.NameComplete == 0) {
        RunRingSystemPass();
        if (Aborted()) return false;
        if (s.SkeletonList) {
            int r = PerceiveRingAssemblies();
            if (r == 0) s.AbortFlag = 1;
            else if (r == 1 && s.AssemblyCount > 0) BuildAssemblySkeletons();
            if (Aborted()) return false;
        }
        SelectParentSkeleton();
        if (Aborted()) return false;
        if (s.ParentKind != parent_kind::kFunctionalParent) {
            AttachPrincipalGroups();
            if (Aborted()) return false;
        }
        BuildNameTree();
        if (Aborted()) return false;
        RunRingNamingPass();
        if (Aborted()) return false;
        BeginNameStyle(1);
        if (Aborted()) return false;
        AssembleName(s.QuilvaranName);
        if (Aborted()) return false;
        if (s.CasNameWanted) {
            BeginNameStyle(0);
            if (Aborted()) return false;
            AssembleName(s.CasName);
            if (Aborted()) return false;
        } else {
            s.CasName = s.QuilvaranName;
        }
    }
    FinishName(s.QuilvaranName);
    if (Aborted()) return false;
    if (s.CasNameWanted) FinishName(s.CasName);
    else s.CasName = s.QuilvaranName;
    if (Aborted()) return false;

    FillLocantTable(table);
    if (Aborted()) return false;

    // The notes of the component: a von Baeyer suggestion is reported in the
    // slot of note 7, a replacement name in that of note 8.
    if (s.StageFlags[kStageVonBaeyerSuggested]) s.StageFlags[kStageOrthoFusedCandidate] = 1;
    s.StageFlags[kStageVonBaeyerSuggested] = s.StageFlags[kStageReplacementName];
    s.StageFlags[kStageReplacementName] = 0;
    for (int i = kStageFirst; i <= kStageLast; ++i)
        if (s.StageFlags[i]) s.NoteFlags[i] = 1;
    return true;
}

// Names the structure read: the two components separated when the
// dictionary holds a component section, the input checks, each component
// named in turn, the charge balance checked, and the component names joined
// and capitalised in both styles; false when the call is to end.
bool NameStructure(LocantText* table) {
    NamingState& s = St();
    NeutraliseOxideChargePairs();
    if (s.TwoComponents) {
        for (int i = 1; i <= kDictKeyLength; ++i) s.DictKey[i] = 9;
        s.TwoComponents = DictFindKey(&s.DictKey[1], s.DictSectionEnd) ? 1 : 0;
        if (Aborted()) return false;
        SeparateComponents(s.QuilvaranComponentText, kMaxName);
        if (Aborted()) return false;
    }
    CheckAtomsAndCharges();
    if (Aborted()) return false;

    for (;;) {
        if (!NameComponent(table)) return false;
        if (s.ComponentMode == 0) break;
        FreeNamingData();
        if (Aborted()) return false;
        PrepareSecondComponent();
        if (Aborted()) return false;
        s.ComponentMode = 0;  // the second pass is the last, whatever the stage left
    }

    if (s.TwoComponents == 0 && s.ComponentChargeSign2 == 255) {
        s.ComponentFlagA = 0;
        s.ComponentFlagB = 0;
    }
    KeepAmmoniumCation();
    if (!ChargesBalanced()) { Fail(kErrChargesUnbalanced); return false; }
    // Each join hands the component flags over to the other component; both
    // styles join with the flags as the second pass left them.
    const byte flagA = s.ComponentFlagA, flagB = s.ComponentFlagB;
    if (!s.SavedQuilvaranName.empty()) {
        JoinComponentNames(s.QuilvaranName, s.QuilvaranComponentText, s.SavedQuilvaranName);
        if (Aborted()) return false;
    }
    if (!s.SavedCasName.empty()) {
        s.ComponentFlagA = flagA;
        s.ComponentFlagB = flagB;
        JoinComponentNames(s.CasName, s.CasComponentText, s.SavedCasName);
        if (Aborted()) return false;
    }
    CapitalizeName(s.QuilvaranName, s.QuilvaranComponentText, s.SavedQuilvaranName);
    if (Aborted()) return false;
    if (!s.CasName.empty()) CapitalizeName(s.CasName, s.CasComponentText, s.SavedCasName);
    return !Aborted();
}

// One naming call: the structure, and which candidate the call takes at
// each tie that no naming rule decides, in the order the stages meet them
// (1 or 0: the first found).
struct RunInput {
    const char* structure = nullptr;
    const char* format = nullptr;
    const char* dictionaryDir = nullptr;
    int tieCandidates[kMaxTies] = {};
};

// What a call reports for the choice among tie candidates: the ties it met
// and the candidates of each, and what its name cites.
struct RunTies {
    int seen = 0;
    int count[kMaxTies] = {};
    TieKind kind[kMaxTies] = {};
    TieRecord cited;
};

std::int32_t Run(const RunInput& input, char* name, char* casName, char* locants, char* notes, RunTies& ties) {
    const char* structure = input.structure;
    const char* format = input.format;
    const char* dictionaryDir = input.dictionaryDir;
    NamingState& s = St();
    name[0] = '\0';
    casName[0] = '\0';
    locants[0] = '\0';
    notes[0] = '\0';
    std::int32_t result = 1;

    // The run state starts clean even before the checks below can fail.
    s.Tie = TieChoice{};
    std::copy(std::begin(input.tieCandidates), std::end(input.tieCandidates), std::begin(s.Tie.forced));
    s.TieCited = TieRecord{};
    ties = RunTies{};
    s.ComponentMode = 0;
    s.TwoComponents = 0;
    ResetNamingState();
    ClearAtomModel();
    LocantText table[kMaxAtoms + 1];
    for (int i = 1; i <= kMaxAtoms; ++i) table[i].assign(" ");

    bool ok = false;
    if (!structure) {
        Fail(kErrNullStructure);
    } else if (std::strlen(structure) > static_cast<std::size_t>(kMaxInputLength)) {
        Fail(kErrInputTooLong);
    } else if (!OpenDictionary(dictionaryDir)) {
        Fail(kErrDictionary);
    } else {
        FillWordTables();
        s.ComponentMode = 0;
        s.SavedQuilvaranName.clear();
        s.SavedCasName.clear();
        ResetNamingState();
        ok = ReadStructure(structure, format) && NameStructure(table);
    }
    if (!ok) s.AbortFlag = 1;

    if (!s.AbortFlag) {
        WriteOut(name, kNameBufferSize, s.QuilvaranName.view(), s.QuilvaranComponentText.view());
        WriteOut(casName, kNameBufferSize, s.CasName.view(), s.CasComponentText.view());

        common::ThreadKept<LocantTextWork> kept;
        std::string& loc = kept.get().Text;
        FormatLocants(table, loc);
        WriteOut(locants, kLocantsBufferSize, loc);
        MakeNotes(notes);
        ties.cited = s.TieCited;
        result = 0;
    } else {
        MakeErrorMessage(name);
        std::memcpy(casName, name, std::strlen(name) + 1);
        notes[0] = '\0';
        locants[0] = '\0';
        result = 1;
    }

    // A call that ends in an error reports its ties too: another candidate
    // may be named.
    ties.seen = s.Tie.seen;
    std::copy(std::begin(s.Tie.count), std::end(s.Tie.count), std::begin(ties.count));
    std::copy(std::begin(s.Tie.kind), std::end(s.Tie.kind), std::begin(ties.kind));
    FreeNamingData();
    delete[] s.StereoAtomBlock1;
    delete[] s.StereoAtomBlock2;
    s.StereoAtomBlock1 = nullptr;
    s.StereoAtomBlock2 = nullptr;
    UseDictImage(nullptr);

    return FinalCheck(name, casName, result);
}

// One candidate of a tie as the last criteria see it: the choices of its
// call, what its name cites, and its answer.
struct TieCandidate {
    RunInput input;
    RunTies ties;
    std::int32_t result = 1;
    std::string name, casName, locants, notes;
};

// The last criteria (TieCriteria) put a before b.
bool TieCandidateBefore(const TieCandidate& a, const TieCandidate& b) {
    auto entry = [](const TieCandidate& c) {
        return TieEntry{c.result == 0, &c.ties.cited, c.name, c.casName};
    };
    return CompareTieEntries(entry(a), entry(b)) < 0;
}

TieCandidate NameCandidate(const RunInput& input, char* name, char* casName, char* locants, char* notes) {
    TieCandidate c;
    c.input = input;
    c.result = Run(input, name, casName, locants, notes, c.ties);
    c.name = name;
    c.casName = casName;
    c.locants = locants;
    c.notes = notes;
    return c;
}

// Names the structure; at each tie that no naming rule decides, in the
// order the stages meet them, once for each candidate (up to a bound), the
// choices of the ties before kept, and keeps the candidate that the last
// criteria put first, so that the drawing's atom order does not choose
// between them.
std::int32_t RunChoosingTies(const char* structure, const char* format, const char* dictionaryDir, char* name,
                             char* casName, char* locants, char* notes) {
    RunInput input{structure, format, dictionaryDir, {}};
    auto best = std::make_unique<TieCandidate>(NameCandidate(input, name, casName, locants, notes));
    int runs = 1;
    // A call refused while its arguments or its structure are read has met
    // no tie (the stages that take tie candidates come after the reading),
    // so it names no other candidate; a stage's error ends one candidate
    // only (one candidate's name runs over its length, or its name tree
    // over its depth, where another's does not).
    for (int i = 0; i < kMaxTies && i < best->ties.seen && runs < kMaxTieRuns; ++i) {
        const int count = std::min(best->ties.count[i], kMaxTieCandidatesNamed);
        if (count < 2) continue;
        const RunInput base = best->input;
        for (int k = 1; k <= count && runs < kMaxTieRuns; ++k) {
            const int taken = base.tieCandidates[i] < 1 ? 1 : base.tieCandidates[i];
            if (k == taken) continue;
            RunInput other = base;
            other.tieCandidates[i] = k;
            ++runs;
            auto c = std::make_unique<TieCandidate>(NameCandidate(other, name, casName, locants, notes));
            if (TieCandidateBefore(*c, *best)) best = std::move(c);
        }
    }
    // Each text came out of the same buffer it goes back to.
    std::memcpy(name, best->name.c_str(), best->name.size() + 1);
    std::memcpy(casName, best->casName.c_str(), best->casName.size() + 1);
    std::memcpy(locants, best->locants.c_str(), best->locants.size() + 1);
    std::memcpy(notes, best->notes.c_str(), best->notes.size() + 1);
    return best->result;
}

}  // namespace
}  // namespace lexorin

extern "C" LEXORIN_EXPORT int32_t LEXORIN_CALL LexorinName(const char* structure, const char* format,
                                                           const char* dictionaryDir, char* name, char* casName,
                                                           char* locants, char* notes) {
    return lexorin::RunChoosingTies(structure, format, dictionaryDir, name, casName, locants, notes);
}
