// Binary registry record reader: envelope, pre-scan of components and
// fragments, group headers, and the decoders of the atom, bond, hydrogen,
// coordinate, text and modification sections.
#include "tarvel/formats/record_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tarvel/ct/ct.h"
#include "tarvel/formats/formula.h"
#include "tarvel/formats/bytes.h"
#include "tarvel/formats/record_format.h"
#include "tarvel/log/log.h"

namespace tarvel {

namespace {

constexpr int kMsgScanResult = 63;
constexpr int kMsgDefect = 64;
constexpr int kMsgTreeList = 65;
constexpr int kTextLimit = 256;
constexpr int kCodeStart = -1002;
constexpr int kMalformed = 1;

// Codes of the sections in the messages.
int SectionCode(int type) {
    switch (type) {
    case kSecTree: return -1008;
    case kSecRingClosures: return -1009;
    case kSecElements: return -1010;
    case kSecHydrogens: return -1028;
    case kSecBondSteric: return -1012;
    case kSecValencies: return -1013;
    case kSecCharges: return -1014;
    case kSecSkipped11: return -1015;
    case kSecRadicals: return -1016;
    case kSecMasses: return -1017;
    case kSecDisplayGroups: return -1026;
    case kSecCoordinates: return -1019;
    case kSecBondPositions: return -1020;
    case kSecExplicitHydrogens: return -1021;
    case kSecBondTypes: return -1022;
    case kSecZ: return -1023;
    case kSecHydrogenZ: return -1024;
    case kSecFormula: return -1038;
    case kSecLifo: return -1002;
    case kSecAlloy: return -1003;
    case kSecComponent: return -1004;
    case kSecNoAtoms: return -1005;
    case kSecFragment: return -1006;
    case kSecModification: return -1025;
    case kSecParities: return -1011;
    case kSecChainStereo: return -1029;
    case kSecPolyhedra: return -1018;
    case kSecChainPolyhedraBond: return -1030;
    case kSecChainPolyhedra: return -1030;
    case kSecFragmentKeys: return -1032;
    case kSecKeyLists: return -1034;
    case kSecAtomDescriptors: return -1035;
    case kSecBondDescriptors: return -1036;
    case kSecChainDescriptors: return -1037;
    default: return kCodeStart;
    }
}

namespace stereo {
struct ChainItem;
}  // namespace stereo

struct HItem {
    int kind, attached, x, y, position;
};

class Scanner {
public:
    Scanner(const byte* rec, std::size_t length, void* user, const LinearReaderCallbacks* cb)
        : rec_(rec), length_(length), user_(user), cb_(cb) {}
    int Run(void* work, int workSize);

private:
    struct Stop {
        int code;
    };
    void Check(int r) {
        if (r) throw Stop{r};
    }
    void Text(int kind, int level, int index, const std::string& t) {
        Check(cb_->text(user_, kind, level, index, 0, 1, t.c_str()));
    }
    void Substance(const LinearSubstanceRec& rec, const char* attrs) { Check(cb_->substance(user_, 0, &rec, attrs)); }
    void Component(int index, const LinearComponentRec& rec, const char* attrs) {
        Check(cb_->component(user_, index, &rec, attrs));
    }
    void Fragment(int index, const LinearFragmentRec& rec, const char* attrs) {
        Check(cb_->fragment(user_, index, &rec, attrs));
    }
    void Atom(int j, const LinearAtomRec& rec, const char* attrs) { Check(cb_->atom(user_, j + offset_, &rec, attrs)); }
    void Bond(int a, int b, const LinearBondRec& rec, const char* attrs) {
        Check(cb_->bond(user_, a + offset_, b + offset_, &rec, attrs));
    }

    bool Prescan();
    int Section(std::size_t at, int type, std::size_t dataStart, std::size_t end);
    int Decode(int type, const byte* d, std::size_t n);
    static int Counted(const byte* d, std::size_t n, std::size_t item);
    // The sections Decode reads itself, one routine each.
    int DecodeTree(const byte* d, std::size_t n);
    int DecodeRingClosures(const byte* d, std::size_t n);
    int DecodeElements(const byte* d, std::size_t n);
    int DecodeHydrogens(const byte* d, std::size_t n);
    int DecodeBondSteric(const byte* d, std::size_t n);
    int DecodeValencies(const byte* d, std::size_t n);
    int DecodeCharges(const byte* d, std::size_t n);
    int DecodeRadicals(const byte* d, std::size_t n);
    int DecodeMasses(const byte* d, std::size_t n);
    int DecodeDisplayGroups(const byte* d, std::size_t n);
    int DecodeCoordinates(const byte* d, std::size_t n);
    int DecodeBondPositions(const byte* d, std::size_t n);
    int DecodeExplicitHydrogens(const byte* d, std::size_t n);
    int DecodeBondTypes(const byte* d, std::size_t n);
    int DecodeZ(const byte* d, std::size_t n);
    int DecodeHydrogenZ(const byte* d, std::size_t n);
    int DecodeFormula(const byte* d, std::size_t n);
    int DecodeLifo(const byte* d, std::size_t n);
    int FragmentHeader(std::size_t at, std::size_t groupEnd, bool noAtoms);
    int ComponentHeader(std::size_t at, std::size_t groupEnd);
    int AlloyHeader(std::size_t at, std::size_t groupEnd);
    int Modification(const byte* d, std::size_t n);
    int FormulaFragment(std::size_t from, std::size_t end);
    int Composition(const std::string& text);
    std::string keptComposition_;
    bool hasKept_ = false;
    bool BondEnds(int b, int* x, int* y) const;
    int HydrogenAtom(std::size_t item) const { return atomCount_ + static_cast<int>(hydrogens_.size() - item); }
    // Stereo sections.
    int Parities(int kind, const byte* d, std::size_t n);
    int ParityItem(int kind, int atom, int code, const std::vector<int>& digits);
    int ChainStereo(const byte* d, std::size_t n);
    int ChainPolyhedra(int kind, const byte* d, std::size_t n);
    int ChainPolyhedraItem(const std::vector<int>& listed, int code, const byte* tail, int tailLength,
                           std::size_t available);
    int CollectChainEntries(stereo::ChainItem& c);
    int PairChainEntries(stereo::ChainItem& c);
    int WriteEndTexts(stereo::ChainItem& c);
    int WriteChainItem(stereo::ChainItem& c);
    int HydrogenBondKind(int b) const;
    // Two or more explicit hydrogens of one kind at one stereo element lose
    // their ligand digits, and the scan notes the excess.
    template <typename Entries>
    void ClearEqualHydrogens(Entries& entries) {
        for (int hk = kHydrogenKind; hk <= kTritiumKind; ++hk) {
            int held = 0;
            for (const auto& e : entries) held += e.kind == hk;
            if (held < 2) continue;
            for (auto& e : entries)
                if (e.kind == hk) e.digit = 0;
            excessHydrogen_ = true;
        }
    }
    int FragmentKeys(const byte* d, std::size_t n);
    int KeyLists(const byte* d, std::size_t n);
    int DescriptorTexts(int type, const byte* d, std::size_t n);
    bool FindChain(int first, int last, std::vector<int>* chain) const;
    void FragmentKey(int value) {
        LinearFragmentRec rec;
        rec.stereoKey = static_cast<std::uint8_t>(value == 51 ? 46 : 49);
        Fragment(fragment_, rec, "s");
    }
    void LigandBond(int atom, int neighbour, int digit) {
        LinearBondRec rec;
        rec.ligand1 = static_cast<std::uint8_t>(digit);
        rec.ligand1Sign = atom < neighbour ? 1 : 2;
        Bond(atom, neighbour, rec, "1");
    }
    bool HeavyAtom(int j) const { return j >= 1 && j <= atomCount_; }
    bool AnyAtom(int j) const { return j >= 1 && j <= atomCount_ + static_cast<int>(hydrogens_.size()); }
    std::string Ebcdic(const byte* d, std::size_t n) const {
        std::string s(reinterpret_cast<const char*>(d), n);
        EbcdicToAscii(reinterpret_cast<byte*>(s.data()), static_cast<std::ptrdiff_t>(s.size()));
        return s;
    }

    const byte* rec_;
    std::size_t length_;
    void* user_;
    const LinearReaderCallbacks* cb_;
    int code_ = kCodeStart;
    int fragment_ = 0;
    int fragmentCount_ = 0;
    int compOf_[kRecordFragments + 1] = {};
    int componentCount_ = 0;
    bool composition_ = false;
    int offset_ = 0;
    int atomCount_ = 0;
    std::vector<HItem> hydrogens_;
    std::vector<int> parents_;                    // parent of atom k + 2
    std::vector<std::pair<int, int>> closures_;
    bool inComponent_ = false, noAtoms_ = false;
    std::size_t noAtomsEnd_ = 0;

public:
    std::uint32_t options_ = 0;
    bool excessHydrogen_ = false;

private:
    int keyGroups_ = 0;
};

// Every section is stepped over once; components and fragments are counted
// and each fragment learns its component.
bool Scanner::Prescan() {
    std::size_t at = kRecordHead;
    std::size_t compEnd = 0;
    int comp = -1;
    while (at < length_) {
        if (length_ - at < 4) return false;
        int type = rec_[at];
        std::size_t n = GetBE16(rec_ + at + 1);
        if (n < 3) return false;
        if (type >= kSecCompositionFirst && type <= kSecCompositionLast) composition_ = true;
        if (IsGroupType(type)) {
            if (type == kSecComponent) {
                ++comp;
                compEnd = at + n + 1;
            }
            if (type == kSecFragment || type == kSecNoAtoms) {
                if (at >= compEnd) ++comp;
                if (fragmentCount_ >= kRecordFragments) return false;
                compOf_[++fragmentCount_] = comp < 0 ? 0 : comp;
            }
            at += kGroupHeader;
            if (at >= length_) return false;
        } else {
            at += n + 1;
        }
    }
    componentCount_ = comp + 1;
    return true;
}

bool Scanner::BondEnds(int b, int* x, int* y) const {
    *x = *y = 0;
    if (b < 1) return false;
    if (b <= static_cast<int>(parents_.size())) {
        *x = parents_[b - 1];
        *y = b + 1;
        return true;
    }
    int k = b - static_cast<int>(parents_.size());
    if (k <= static_cast<int>(closures_.size())) {
        *x = closures_[k - 1].first;
        *y = closures_[k - 1].second;
        return true;
    }
    // Then one bond per explicit hydrogen: A + j and the atom its item names.
    int j = k - static_cast<int>(closures_.size());
    int c = static_cast<int>(hydrogens_.size());
    if (j >= 1 && j <= c) {
        *x = atomCount_ + j;
        *y = hydrogens_[static_cast<std::size_t>(c - j)].attached;
        return true;
    }
    *x = *y = 0;
    return false;
}

int Scanner::Run(void* work, int workSize) {
    if (!cb_ || !cb_->substance || !cb_->component || !cb_->residue || !cb_->fragment || !cb_->atom || !cb_->bond ||
        !cb_->text)
        return kRecEMissingCallback;
    if (!rec_ || length_ <= kRecordHead || GetBE16(rec_) <= kRecordHead) {
        LogPrintf(MessageText(kMsgDefect), 1);
        return kRecEDefect;
    }
    // The record ends at its length field, which must lie within the buffer.
    std::size_t declared = GetBE16(rec_);
    if (declared > length_) {
        LogPrintf(MessageText(kMsgDefect), 1);
        return kRecEDefect;
    }
    length_ = declared;
    if (!Prescan()) {
        LogPrintf(MessageText(kMsgScanResult), kRecEPrescan, 0);
        return kRecEPrescan;
    }
    std::uint32_t regNo = (GetBE16(rec_ + 2) << 16) | GetBE16(rec_ + 4);
    try {
        Text(kLinTextQrn, kLinLevelSubstance, 1, std::to_string(static_cast<long>(static_cast<std::int32_t>(regNo))));
        LinearSubstanceRec none;
        Substance(none, "");
        LinearResidueRec residue;
        Check(cb_->residue(user_, "", &residue, ""));
    } catch (const Stop& s) {
        LogPrintf(MessageText(kMsgScanResult), code_, s.code);
        return s.code;
    }
    if (work && workSize >= 4) std::memcpy(&options_, work, sizeof options_);
    if (!work || workSize < kRecordScanWork) {
        LogPrintf("scan worksize: is %u max %u\n", static_cast<unsigned>(workSize < 0 ? 0 : workSize),
                  static_cast<unsigned>(kRecordScanWork));
        return kRecWorkTooSmall;
    }
    std::size_t at = kRecordHead;
    while (at < length_) {
        if (length_ - at < 4) {
            LogPrintf(MessageText(kMsgDefect), code_);
            return kRecEDefect;
        }
        int type = rec_[at];
        std::size_t n = GetBE16(rec_ + at + 1);
        if (n < 3) {
            LogPrintf(MessageText(kMsgDefect), code_);
            return kRecEDefect;
        }
        if (type == kSecFragment && at + kHeaderNoAtoms < length_ && rec_[at + kHeaderNoAtoms] == 1) type = kSecNoAtoms;
        bool group = IsGroupType(type);
        std::size_t end = at + n + 1;
        if (end > length_) {
            LogPrintf(MessageText(kMsgDefect), code_);
            return kRecEDefect;
        }
        int r = Section(at, type, at + kSectionHead, end);
        if (r == kRecEDefect) {
            LogPrintf(MessageText(kMsgDefect), code_);
            return r;
        }
        if (r) {
            LogPrintf(MessageText(kMsgScanResult), code_, r);
            return r;
        }
        if (group) {
            at += kGroupHeader;
            if (at >= length_) {
                LogPrintf(MessageText(kMsgDefect), code_);
                return kRecEDefect;
            }
        } else {
            at = end;
        }
    }
    if (at != length_) {
        LogPrintf(MessageText(kMsgDefect), code_);
        return kRecEDefect;
    }
    std::memcpy(work, &regNo, sizeof regNo);
    static_cast<byte*>(work)[4] = excessHydrogen_ ? 1 : 0;
    return 0;
}

int Scanner::Section(std::size_t at, int type, std::size_t dataStart, std::size_t end) {
    code_ = SectionCode(type);
    try {
        switch (type) {
        case kSecAlloy: return AlloyHeader(at, end);
        case kSecComponent: return ComponentHeader(at, end);
        case kSecFragment: return FragmentHeader(at, end, false);
        case kSecNoAtoms: return FragmentHeader(at, end, true);
        default:
            if (noAtoms_ && at >= noAtomsEnd_) noAtoms_ = false;
            if (noAtoms_ && (type == kSecElements || type == kSecMasses || type > kSecModification)) return 0;
            return Decode(type, rec_ + dataStart, end - dataStart);
        }
    } catch (const Stop& s) {
        return s.code;
    }
}

int Scanner::FragmentHeader(std::size_t at, std::size_t groupEnd, bool noAtoms) {
    ++fragment_;
    if (fragment_ > fragmentCount_) return kMalformed;
    int comp = compOf_[fragment_];
    bool newComp = fragment_ == 1 || comp != compOf_[fragment_ - 1];
    LinearComponentRec none;
    LinearFragmentRec empty;
    inComponent_ = false;
    if (noAtoms) {
        noAtoms_ = true;
        noAtomsEnd_ = groupEnd;
        if (!composition_) {
            if (newComp) Component(comp + 1, none, "");
            Fragment(fragment_, empty, "");
        }
        code_ = SectionCode(kSecNoAtoms);
        return FormulaFragment(at + kGroupHeader, groupEnd);
    }
    noAtoms_ = false;
    if (newComp) Component(comp + 1, none, "");
    Fragment(fragment_, empty, "");
    offset_ += atomCount_ + static_cast<int>(hydrogens_.size());
    atomCount_ = rec_[at + kHeaderAtomCount];
    parents_.clear();
    closures_.clear();
    hydrogens_.clear();
    // The explicit hydrogens: the group's first section 32.
    code_ = -1007;
    std::size_t k = at + kGroupHeader;
    if (k >= groupEnd) throw Stop{kRecEDefect};
    while (k < groupEnd) {
        if (groupEnd - k < kSectionHead) throw Stop{kRecEDefect};
        int type = rec_[k];
        std::size_t n = GetBE16(rec_ + k + 1);
        if (n < 3 || k + n + 1 > groupEnd) throw Stop{kRecEDefect};
        if (type == kSecExplicitHydrogens) {
            const byte* d = rec_ + k + kSectionHead;
            std::size_t len = n - 2;
            if (len < 1 || len != 1 + 7u * d[0]) return kMalformed;
            for (int i = 0; i < d[0]; ++i) {
                const byte* item = d + 1 + 7 * i;
                HItem h{item[0], item[1], static_cast<std::int16_t>(GetBE16(item + 2)),
                        static_cast<std::int16_t>(GetBE16(item + 4)), item[6]};
                if (!HeavyAtom(h.attached)) return kMalformed;
                hydrogens_.push_back(h);
            }
            break;
        }
        k += IsGroupType(type) ? kGroupHeader : n + 1;
    }
    code_ = SectionCode(kSecFragment);
    return 0;
}

int Scanner::ComponentHeader(std::size_t at, std::size_t groupEnd) {
    inComponent_ = true;
    std::size_t k = at + kGroupHeader;
    int f = fragment_ + 1;
    while (k < groupEnd) {
        if (groupEnd - k < kSectionHead) return kMalformed;
        int type = rec_[k];
        std::size_t n = GetBE16(rec_ + k + 1);
        if (n < 3 || k + n + 1 > groupEnd) return kMalformed;
        if (type == kSecFragment || type == kSecNoAtoms || type == kSecComponent || type == kSecAlloy) break;
        const byte* d = rec_ + k + kSectionHead;
        std::size_t len = n - 2;
        std::vector<std::string> items;
        if (type == kSecCoefficients || type == kSecCoefficientsA) {
            if (len > static_cast<std::size_t>(kTextLimit)) return kMalformed;
            std::string list = Ebcdic(d, len);
            std::string item;
            for (char c : list + ",") {
                if (c == ',') {
                    items.push_back(item == "a" ? "x" : item);
                    item.clear();
                } else {
                    item += c;
                }
            }
        } else if (type == kSecCoefficientNumbers) {
            if (len % 2) return 10;
            for (std::size_t i = 0; i < len; i += 2) items.push_back(std::to_string(GetBE16(d + i)));
        }
        if (!items.empty()) {
            if (f > fragmentCount_) return kMalformed;
            LinearComponentRec none;
            LinearFragmentRec empty;
            Component(compOf_[f] + 1, none, "");
            for (std::size_t i = 0; i < items.size(); ++i) {
                int index = f + static_cast<int>(i);
                if (index > fragmentCount_) return kMalformed;
                Text(kLinTextCoefficient, kLinLevelFragment, index, items[i]);
                Fragment(index, empty, "");
            }
        }
        k += n + 1;
    }
    return 0;
}

int Scanner::AlloyHeader(std::size_t at, std::size_t groupEnd) {
    std::size_t k = at + kGroupHeader;
    while (k < groupEnd) {
        if (groupEnd - k < kSectionHead) return kMalformed;
        int type = rec_[k];
        std::size_t n = GetBE16(rec_ + k + 1);
        if (n < 3 || k + n + 1 > groupEnd) return kMalformed;
        if (type == kSecFragment || type == kSecNoAtoms || type == kSecComponent) break;
        if (type == kSecDopants) {
            const byte* d = rec_ + k + kSectionHead;
            std::size_t len = n - 2;
            std::size_t used = 0;
            for (int f = 1; f <= fragmentCount_; ++f) {
                if (f > 1 && compOf_[f] == compOf_[f - 1]) continue;
                if (used >= len) return 2;
                byte flag = EbcdicToAsciiByte(d[used++]);
                if (flag & 1) {
                    LinearComponentRec rec;
                    rec.dot = 1;
                    Component(compOf_[f] + 1, rec, "d");
                }
            }
            if (used < len) return 3;
        }
        k += n + 1;
    }
    return 0;
}

// Section 202: F and T numbers before a ';', a modification text after it.
int Scanner::Modification(const byte* d, std::size_t n) {
    std::string text = Ebcdic(d, n);
    std::size_t semi = text.find(';');
    if (semi == std::string::npos) return 2;
    int mod = 0, typeBits = 0;
    static const int modValues[] = {1, 4, 8, 14, 15};
    static const int typeValues[] = {7, 8, 11, 19, 20, 22};
    char letter = 0;
    for (std::size_t i = 0; i < semi;) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            if (!letter) return 3;
            std::size_t j = i;
            while (j < semi && text[j] >= '0' && text[j] <= '9') ++j;
            if (j - i > 10) return 3;
            long v = std::strtol(text.substr(i, j - i).c_str(), nullptr, 10);
            bool known = false;
            const int* values = letter == 'F' ? modValues : typeValues;
            int count = letter == 'F' ? 5 : 6;
            for (int k = 0; k < count; ++k)
                if (values[k] == v) {
                    if (letter == 'F') mod |= 1 << k;
                    else typeBits |= 2 << k;
                    known = true;
                }
            if (!known) return letter == 'F' ? 4 : 5;
            letter = 0;
            i = j;
        } else if (c == 'F' || c == 'T') {
            if (letter) return 3;
            letter = c;
            ++i;
        } else if (c == ',') {
            ++i;
        } else {
            return 3;
        }
    }
    if (mod) {
        LinearSubstanceRec rec;
        rec.modBits = static_cast<std::uint8_t>(mod);
        Substance(rec, "m");
    }
    if (typeBits) {
        LinearSubstanceRec rec;
        rec.typeBits = static_cast<std::uint8_t>(typeBits);
        Substance(rec, "t");
    }
    std::string rest = text.substr(semi + 1);
    if (!rest.empty()) {
        // A 195 header names the fragment it opens; otherwise the last one.
        int f = inComponent_ ? fragment_ + 1 : fragment_;
        if (f >= 1 && f <= fragmentCount_ && componentCount_ > 1) {
            int comp = compOf_[f] + 1;
            Text(kLinTextModification, kLinLevelComponent, comp, rest);
            LinearComponentRec none;
            Component(comp, none, "");
        } else {
            Text(kLinTextModification, kLinLevelSubstance, 1, rest);
            LinearSubstanceRec none;
            Substance(none, "");
        }
    }
    return 0;
}

// A counted section: the count byte, then items of item bytes that fill the
// data exactly; the count.  Anything else stops the scan as malformed.
int Scanner::Counted(const byte* d, std::size_t n, std::size_t item) {
    if (n < 1) throw Stop{kMalformed};
    if (n != 1 + item * d[0]) throw Stop{kMalformed};
    return d[0];
}

// The tree section: each atom's parent, a bond to it.
int Scanner::DecodeTree(const byte* d, std::size_t n) {
    if (n < 1 || d[0] != atomCount_ - 1 || n != 1u + d[0]) {
        LogPrintf(MessageText(kMsgTreeList), n ? d[0] : -1, atomCount_, 0L, static_cast<long>(n));
        return kMalformed;
    }
    parents_.clear();
    for (int k = 2; k <= atomCount_; ++k) {
        int p = d[k - 1];
        if (!HeavyAtom(p) || p == k) return kMalformed;
        parents_.push_back(p);
    }
    LinearBondRec none;
    for (int k = 2; k <= atomCount_; ++k) Bond(parents_[k - 2], k, none, "");
    return 0;
}

// The ring closures: a bond for each pair.
int Scanner::DecodeRingClosures(const byte* d, std::size_t n) {
    int c = Counted(d, n, 2);
    closures_.clear();
    for (int i = 0; i < c; ++i) {
        int a = d[1 + 2 * i], b = d[2 + 2 * i];
        if (!HeavyAtom(a) || !HeavyAtom(b) || a == b) return kMalformed;
        closures_.emplace_back(a, b);
    }
    LinearBondRec none;
    for (const auto& p : closures_) Bond(p.first, p.second, none, "");
    return 0;
}

// The elements of the atoms that are not carbon.
int Scanner::DecodeElements(const byte* d, std::size_t n) {
    int c = Counted(d, n, 2);
    for (int i = 0; i < c; ++i) {
        int a = d[1 + 2 * i], z = d[2 + 2 * i];
        if (!AnyAtom(a) || z < 1) return kMalformed;
        LinearAtomRec rec;
        char sym[8] = {};
        ElementSymbol(z, sym);
        std::snprintf(rec.symbol, sizeof rec.symbol, "%s", sym);
        for (char* s = rec.symbol; *s; ++s)
            if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 'a' + 'A');
        Atom(a, rec, "b");
    }
    return 0;
}

// The hydrogen counts, two atoms to a byte; an atom's explicit hydrogens
// (other than deuterium and tritium) are taken off its count.
int Scanner::DecodeHydrogens(const byte* d, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        for (int half = 0; half < 2; ++half) {
            int atom = static_cast<int>(2 * i) + 1 + half;
            if (atom > atomCount_) {
                if (half == 0) return kMalformed;
                continue;
            }
            int h = half == 0 ? d[i] >> 4 : d[i] & 0x0F;
            for (const HItem& item : hydrogens_)
                if (item.attached == atom && item.kind != kDeuteriumKind && item.kind != kTritiumKind) --h;
            if (h < 0) return kMalformed;
            LinearAtomRec rec;
            rec.hMin = rec.hMax = static_cast<std::uint8_t>(h);
            Atom(atom, rec, "h");
        }
    }
    return 0;
}

// The steric marks of bonds.
int Scanner::DecodeBondSteric(const byte* d, std::size_t n) {
    int c = Counted(d, n, 2);
    for (int i = 0; i < c; ++i) {
        int x, y;
        if (!BondEnds(d[1 + 2 * i], &x, &y)) return kMalformed;
        LinearBondRec rec;
        rec.steric = static_cast<std::uint8_t>(253 - d[2 + 2 * i]);
        Bond(x, y, rec, "s");
    }
    return 0;
}

// The stated valencies.
int Scanner::DecodeValencies(const byte* d, std::size_t n) {
    int c = Counted(d, n, 2);
    for (int i = 0; i < c; ++i) {
        if (!AnyAtom(d[1 + 2 * i])) return kMalformed;
        LinearAtomRec rec;
        rec.valency = d[2 + 2 * i];
        Atom(d[1 + 2 * i], rec, "v");
    }
    return 0;
}

// The atom charges and the fragment's own charge (atom 0).
int Scanner::DecodeCharges(const byte* d, std::size_t n) {
    int c = Counted(d, n, 2);
    int fragmentCharge = 0;
    for (int i = 0; i < c; ++i) {
        int a = d[1 + 2 * i];
        byte v = static_cast<byte>(d[2 + 2 * i] + 128);
        if (a == 0) {
            fragmentCharge += static_cast<std::int8_t>(v);
            continue;
        }
        if (!AnyAtom(a)) return kMalformed;
        LinearAtomRec rec;
        rec.charge = static_cast<std::int8_t>(v);
        Atom(a, rec, "c");
    }
    if (fragmentCharge) {
        LinearFragmentRec rec;
        rec.charge = static_cast<std::int16_t>(fragmentCharge);
        Fragment(fragment_, rec, "v");
    }
    return 0;
}

// The radicals: an atom listed once per radical, atom 0 for the fragment's
// own.
int Scanner::DecodeRadicals(const byte* d, std::size_t n) {
    int c = Counted(d, n, 1);
    int fragmentRadical = 0;
    for (int i = 0; i < c;) {
        int a = d[1 + i], run = 0;
        while (i < c && d[1 + i] == a) ++run, ++i;
        if (a == 0) {
            fragmentRadical += run;
            continue;
        }
        if (!AnyAtom(a)) return kMalformed;
        LinearAtomRec rec;
        rec.radical = static_cast<std::uint8_t>(run);
        Atom(a, rec, "r");
    }
    if (fragmentRadical) {
        LinearFragmentRec rec;
        rec.radical = static_cast<std::uint16_t>(fragmentRadical);
        Fragment(fragment_, rec, "q");
    }
    return 0;
}

// The isotope masses.
int Scanner::DecodeMasses(const byte* d, std::size_t n) {
    int c = Counted(d, n, 3);
    for (int i = 0; i < c; ++i) {
        const byte* item = d + 1 + 3 * i;
        if (!AnyAtom(item[0])) return kMalformed;
        LinearAtomRec rec;
        rec.mass = static_cast<std::uint16_t>(GetBE16(item + 1));
        Atom(item[0], rec, "m");
    }
    return 0;
}

// The display groups.
int Scanner::DecodeDisplayGroups(const byte* d, std::size_t n) {
    // Each group: its sums ({index, value} pairs after their count, as
    // the writer puts them), then its member count and member atoms.
    // The layout is the writer's, so that every record it writes reads
    // back; a bare list of members would misread the sums as atoms.
    constexpr int kGroupSums = 6;
    if (n < 1) return kMalformed;
    std::size_t p = 1;
    for (int g = 0; g < d[0]; ++g) {
        if (p >= n) return kMalformed;
        int sums = d[p++];
        if (sums > kGroupSums || p + 2 * static_cast<std::size_t>(sums) >= n) return kMalformed;
        for (int k = 0; k < sums; ++k)
            if (d[p + 2 * static_cast<std::size_t>(k)] >= kGroupSums) return kMalformed;
        p += 2 * static_cast<std::size_t>(sums);
        int members = d[p++];
        if (p + static_cast<std::size_t>(members) > n) return kMalformed;
        for (int m = 0; m < members; ++m) {
            if (!AnyAtom(d[p + m])) return kMalformed;
            LinearAtomRec rec;
            rec.display = 2;
            Atom(d[p + m], rec, "d");
        }
        p += static_cast<std::size_t>(members);
    }
    return p == n ? 0 : kMalformed;
}

// The 2D coordinates of every heavy atom.
int Scanner::DecodeCoordinates(const byte* d, std::size_t n) {
    int c = Counted(d, n, 4);
    if (c != atomCount_) return kMalformed;
    for (int i = 0; i < c; ++i) {
        LinearAtomRec rec;
        rec.x = static_cast<std::int16_t>(GetBE16(d + 1 + 4 * i));
        rec.y = -static_cast<std::int16_t>(GetBE16(d + 3 + 4 * i));
        Atom(i + 1, rec, "xy");
    }
    return 0;
}

// The bond positions (1 to 3) of atom pairs.
int Scanner::DecodeBondPositions(const byte* d, std::size_t n) {
    int c = Counted(d, n, 3);
    for (int i = 0; i < c; ++i) {
        const byte* item = d + 1 + 3 * i;
        if (!AnyAtom(item[0]) || !AnyAtom(item[1]) || item[0] == item[1] || item[2] < 1 || item[2] > 3)
            return kMalformed;
        LinearBondRec rec;
        rec.position = item[2];
        rec.positionSign = item[0] < item[1] ? 2 : 1;
        Bond(item[0], item[1], rec, "p");
    }
    return 0;
}

// The explicit hydrogens: each one an atom and its bond, numbered after the
// heavy atoms in reverse order.
int Scanner::DecodeExplicitHydrogens(const byte* d, std::size_t n) {
    const int hCount = static_cast<int>(hydrogens_.size());
    int c = Counted(d, n, 7);
    if (c != hCount) return kMalformed;
    for (int k = 1; k <= c; ++k) {
        const HItem& h = hydrogens_[static_cast<std::size_t>(k - 1)];
        int atom = atomCount_ + c - k + 1;
        LinearAtomRec bare;
        Atom(atom, bare, "");
        LinearBondRec bond;
        bond.type = 1;
        std::string letters = "t";
        if (h.position >= 1 && h.position <= 3) {
            bond.position = static_cast<std::uint8_t>(h.position);
            bond.positionSign = 2;
            letters += "p";
        }
        Bond(h.attached, atom, bond, letters.c_str());
        LinearAtomRec rec;
        std::snprintf(rec.symbol, sizeof rec.symbol, "H");
        rec.x = h.x;
        rec.y = -h.y;
        std::string atomLetters = "bxy";
        if (h.kind == kDeuteriumKind || h.kind == kTritiumKind) {
            rec.mass = static_cast<std::uint16_t>(h.kind);
            atomLetters += "m";
        }
        Atom(atom, rec, atomLetters.c_str());
    }
    return 0;
}

// The bond types of every tree and closure bond.
int Scanner::DecodeBondTypes(const byte* d, std::size_t n) {
    if (n < 2) return kMalformed;
    std::size_t count = GetBE16(d);
    if (n != 2 + count) return kMalformed;
    for (std::size_t k = 1; k <= count; ++k) {
        int x, y;
        if (!BondEnds(static_cast<int>(k), &x, &y)) return kMalformed;
        int v = d[1 + k];
        if (v < 1 || v > 3) return kMalformed;
        LinearBondRec rec;
        rec.type = static_cast<std::uint8_t>(1 << (v - 1));
        Bond(x, y, rec, "t");
    }
    return 0;
}

// The z coordinates of every heavy atom.
int Scanner::DecodeZ(const byte* d, std::size_t n) {
    int c = Counted(d, n, 2);
    if (c != atomCount_) return kMalformed;
    for (int i = 0; i < c; ++i) {
        LinearAtomRec rec;
        rec.z = static_cast<std::int16_t>(GetBE16(d + 1 + 2 * i));
        Atom(i + 1, rec, "z");
    }
    return 0;
}

// The z coordinates of the explicit hydrogens.
int Scanner::DecodeHydrogenZ(const byte* d, std::size_t n) {
    const int hCount = static_cast<int>(hydrogens_.size());
    int c = Counted(d, n, 3);
    if (c != hCount) return kMalformed;
    for (int k = 1; k <= c; ++k) {
        LinearAtomRec rec;
        rec.z = static_cast<std::int16_t>(GetBE16(d + 1 + 3 * (k - 1) + 1));
        Atom(atomCount_ + c - k + 1, rec, "z");
    }
    return 0;
}

// The fragment's formula text.
int Scanner::DecodeFormula(const byte* d, std::size_t n) {
    if (n > static_cast<std::size_t>(kTextLimit)) return kMalformed;
    Text(kLinTextFormula, kLinLevelFragment, fragment_, Ebcdic(d, n));
    LinearFragmentRec empty;
    Fragment(fragment_, empty, "");
    return 0;
}

// The substance's text; one the callbacks cannot take reads as a defect
// record.
int Scanner::DecodeLifo(const byte* d, std::size_t n) {
    // The scan ends whatever the callback returned.
    try {
        Text(kLinTextLifo, kLinLevelSubstance, 1, Ebcdic(d, n));
        LinearSubstanceRec none;
        Substance(none, "");
    } catch (const Stop&) {
        return kRecEDefect;
    }
    return 0;
}

int Scanner::Decode(int type, const byte* d, std::size_t n) {
    switch (type) {
    case kSecTree:
        return DecodeTree(d, n);
    case kSecRingClosures:
        return DecodeRingClosures(d, n);
    case kSecElements:
        return DecodeElements(d, n);
    case kSecHydrogens:
        return DecodeHydrogens(d, n);
    case kSecBondSteric:
        return DecodeBondSteric(d, n);
    case kSecValencies:
        return DecodeValencies(d, n);
    case kSecCharges:
        return DecodeCharges(d, n);
    case kSecRadicals:
        return DecodeRadicals(d, n);
    case kSecMasses:
        return DecodeMasses(d, n);
    case kSecDisplayGroups:
        return DecodeDisplayGroups(d, n);
    case kSecCoordinates:
        return DecodeCoordinates(d, n);
    case kSecBondPositions:
        return DecodeBondPositions(d, n);
    case kSecExplicitHydrogens:
        return DecodeExplicitHydrogens(d, n);
    case kSecBondTypes:
        return DecodeBondTypes(d, n);
    case kSecZ:
        return DecodeZ(d, n);
    case kSecHydrogenZ:
        return DecodeHydrogenZ(d, n);
    case kSecFormula:
        return DecodeFormula(d, n);
    case kSecLifo:
        return DecodeLifo(d, n);
    case kSecModification:
        return Modification(d, n);
    case kSecParities:
        return Parities(6, d, n);
    case kSecPolyhedra:
        return Parities(20, d, n);
    case kSecChainStereo:
        return ChainStereo(d, n);
    case kSecChainPolyhedraBond:
        return ChainPolyhedra(kSecChainPolyhedraBond, d, n);
    case kSecChainPolyhedra:
        return ChainPolyhedra(kSecChainPolyhedra, d, n);
    case kSecFragmentKeys:
        return FragmentKeys(d, n);
    case kSecKeyLists:
        return KeyLists(d, n);
    case kSecAtomDescriptors:
    case kSecBondDescriptors:
    case kSecChainDescriptors:
        return DescriptorTexts(type, d, n);
    default:
        return 0;  // stepped over
    }
}


// ---- stereo sections ------------------------------------------------------------

namespace stereo {
constexpr int kMaxNeighbours = 20;
constexpr int kMaxPairs = 40;
constexpr int kMaxChain = 40;
constexpr int kPlaceholder = 9999;
constexpr int kMsgBadSites = 66;
constexpr int kMsgStereo = 67;
constexpr int kChainSteric = 4;
constexpr int kChainLigand = 99;
constexpr int kChainCode = 16;
constexpr int kTetrahedralPi = 32;
constexpr int kRefAtomLimit = 996;   // section 92: numbers above refer to hydrogens
constexpr long kSearchBudget = 1000000;

struct Entry {
    int atom = 0, kind = 0, digit = 0;
    bool assigned = false;
};

const int kPatternEven[4] = {1, 2, 3, 4};
const int kPatternOdd[4] = {1, 2, 4, 3};

// The class of a descriptor code in section 92; 0 for codes without a row.
int DescClass(int code) {
    if (code >= 1 && code <= 9) return 1;
    if (code == 20 || code == 21 || code == 29 || code == 30) return 6;
    if ((code >= 22 && code <= 26) || code == 31 || code == 32) return 2;
    if (code == 27 || code == 28) return 4;
    if (code >= 40 && code <= 51) return 3;
    if (code >= 60 && code <= 66) return 7;
    return 0;
}

int HydrogenKind(int kindByte) { return kindByte == 2 || kindByte == 3 ? kindByte : 1; }

// Hands a ligand digit from entry start to every entry joined to it through
// the pair lists, and on through those, that holds none yet.
template <typename Taken, typename Give>
void SpreadThroughPairs(const std::vector<std::pair<int, int>>& pairs, int start, Taken taken, Give give) {
    std::vector<int> stack{start};
    while (!stack.empty()) {
        int e = stack.back();
        stack.pop_back();
        for (const auto& pr : pairs) {
            int other = pr.first == e ? pr.second : pr.second == e ? pr.first : -1;
            if (other < 0 || taken(other)) continue;
            give(other);
            stack.push_back(other);
        }
    }
}
}  // namespace stereo

int Scanner::Parities(int kind, const byte* d, std::size_t n) {
    using namespace stereo;
    if (n < 1) return kMalformed;
    int count = d[0];
    std::size_t p = 1;
    for (int item = 0; item < count; ++item) {
        int atom = 0, code = 0;
        std::vector<int> digits;
        if (kind == 6) {
            if (p + 2 > n) return kMalformed;
            atom = d[p];
            code = d[p + 1];
            p += 2;
        } else {
            if (p + 3 > n) return kMalformed;
            atom = d[p];
            code = d[p + 1];
            int m = d[p + 2];
            if (m < 2 || m > 11 || p + 3 + static_cast<std::size_t>(m - 1) > n) return kMalformed;
            for (int b = 0; b < m - 1; ++b) {
                digits.push_back(d[p + 3 + b] >> 4);
                digits.push_back(d[p + 3 + b] & 0x0F);
            }
            if (digits.size() >= 4 && digits.back() == 0) digits.pop_back();
            p += 3 + static_cast<std::size_t>(m - 1);
        }
        if (atom == 0) {
            try {
                FragmentKey(kind == 6 ? code : (digits.empty() ? 0 : (digits[0] << 4) | digits[1]));
            } catch (const Stop& s) {
                LogPrintf(MessageText(kMsgStereo), 40, s.code, 0);
                return s.code;
            }
            continue;
        }
        int r = ParityItem(kind, atom, code, digits);
        if (r) return r;
    }
    if (p != n) {
        LogPrintf(MessageText(kMsgStereo), 10, 0, 0);
        return 10;
    }
    return 0;
}

int Scanner::ParityItem(int kind, int atom, int code, const std::vector<int>& givenDigits) {
    using namespace stereo;
    auto fail = [&](int stage, int result) {
        LogPrintf(MessageText(kMsgStereo), stage, result, atom);
        return result ? result : stage;
    };
    if (!HeavyAtom(atom)) return fail(1, 0);
    // Neighbours from the tree and the ring closures, sorted; then hydrogens.
    std::vector<Entry> entries;
    auto add = [&](int a, int hkind) {
        if (static_cast<int>(entries.size()) >= kMaxNeighbours) return false;
        Entry e;
        e.atom = a;
        e.kind = hkind;
        entries.push_back(e);
        return true;
    };
    // An item's atom must be an atom of the tree read so far: its parent is
    // looked up there.
    if (atom < 1 || (atom >= 2 && static_cast<std::size_t>(atom - 2) >= parents_.size())) return fail(1, 0);
    if (atom >= 2 && !add(parents_[static_cast<std::size_t>(atom - 2)], 0)) return fail(1, 0);
    for (std::size_t k = 0; k < parents_.size(); ++k)
        if (parents_[k] == atom && !add(static_cast<int>(k) + 2, 0)) return fail(1, 0);
    for (const auto& c : closures_) {
        if (c.first == atom && !add(c.second, 0)) return fail(2, 0);
        if (c.second == atom && !add(c.first, 0)) return fail(2, 0);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) { return x.atom < y.atom; });
    std::vector<Entry> hs;
    for (std::size_t i = 0; i < hydrogens_.size(); ++i)
        if (hydrogens_[i].attached == atom) {
            Entry e;
            e.atom = HydrogenAtom(i);
            e.kind = HydrogenKind(hydrogens_[i].kind);
            hs.push_back(e);
        }
    std::sort(hs.begin(), hs.end(), [](const Entry& x, const Entry& y) { return x.atom < y.atom; });
    for (const Entry& e : hs)
        if (!add(e.atom, e.kind)) return fail(3, 0);
    int nbrs = static_cast<int>(entries.size());
    try {
        if (kind == 6 && nbrs <= 4) {
            LinearAtomRec rec;
            rec.polyhedron = static_cast<std::uint8_t>(kParityCodeEven - code);
            Atom(atom, rec, "s");
            return 0;
        }
    } catch (const Stop& s) {
        return fail(4, s.code);
    }
    // Bonds that join two neighbours.
    auto index = [&](int a) {
        for (int i = 0; i < nbrs; ++i)
            if (entries[static_cast<std::size_t>(i)].atom == a) return i;
        return -1;
    };
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t k = 0; k < parents_.size(); ++k) {
        int a = parents_[k], b = static_cast<int>(k) + 2;
        if (index(a) >= 0 && index(b) >= 0) {
            if (static_cast<int>(pairs.size()) >= kMaxPairs) return fail(4, 0);
            pairs.emplace_back(index(a), index(b));
        }
    }
    for (const auto& c : closures_)
        if (index(c.first) >= 0 && index(c.second) >= 0) {
            if (static_cast<int>(pairs.size()) >= kMaxPairs) return fail(5, 0);
            pairs.emplace_back(index(c.first), index(c.second));
        }
    std::vector<int> digits = givenDigits;
    int polyhedron = code;
    if (kind == 6) {
        const int* pattern = code ? kPatternOdd : kPatternEven;
        digits.assign(pattern, pattern + 4);
        polyhedron = kTetrahedralPi;
    } else {
        int sites = static_cast<int>(digits.size());
        if (nbrs < sites) polyhedron = 0;
        else if (code >= 1 && code <= 6 && nbrs > sites) polyhedron = 30 + code;
        else if (nbrs != sites) polyhedron = 0;
        if (polyhedron == 0) {
            LogPrintf(MessageText(kMsgBadSites), sites, nbrs);
            return fail(6, 0);
        }
    }
    // Digits in table order; with more neighbours than digits a digit also
    // reaches the unassigned neighbours bonded to its entry.
    bool spread = nbrs > static_cast<int>(digits.size());
    std::size_t next = 0;
    for (int digit : digits) {
        while (next < entries.size() && entries[next].assigned) ++next;
        if (next >= entries.size()) return fail(7, 0);
        entries[next].digit = digit;
        entries[next].assigned = true;
        if (spread)
            SpreadThroughPairs(
                pairs, static_cast<int>(next), [&](int e) { return entries[static_cast<std::size_t>(e)].assigned; },
                [&](int e) {
                    entries[static_cast<std::size_t>(e)].digit = digit;
                    entries[static_cast<std::size_t>(e)].assigned = true;
                });
    }
    for (const Entry& e : entries)
        if (!e.assigned) return fail(7, 0);
    if (!(options_ & 1u)) ClearEqualHydrogens(entries);
    try {
        LinearAtomRec rec;
        rec.polyhedron = static_cast<std::uint8_t>(polyhedron);
        Atom(atom, rec, "s");
    } catch (const Stop& s) {
        return fail(8, s.code);
    }
    try {
        for (const Entry& e : entries)
            if (e.digit) LigandBond(atom, e.atom, e.digit);
    } catch (const Stop& s) {
        return fail(9, s.code);
    }
    return 0;
}

// A shortest path from first to last over the tree bonds and ring closures,
// the first found in bond order among equally short ones.
bool Scanner::FindChain(int first, int last, std::vector<int>* chain) const {
    using namespace stereo;
    int atoms = atomCount_;
    std::vector<std::vector<int>> adjacent(static_cast<std::size_t>(atoms) + 1);
    int bonds = static_cast<int>(parents_.size() + closures_.size());
    for (int b = 1; b <= bonds; ++b) {
        int x, y;
        if (!BondEnds(b, &x, &y) || !HeavyAtom(x) || !HeavyAtom(y)) continue;
        adjacent[static_cast<std::size_t>(x)].push_back(y);
        adjacent[static_cast<std::size_t>(y)].push_back(x);
    }
    std::vector<int> path{first}, best;
    std::vector<char> onPath(static_cast<std::size_t>(atoms) + 1, 0);
    onPath[static_cast<std::size_t>(first)] = 1;
    // The search for the shortest chain between two atoms stops after a
    // fixed number of steps, so that a record of many rings cannot keep the
    // reader busy without end; the chain found so far, or none, stands.
    long budget = kSearchBudget;
    auto search = [&](auto&& self, int at) -> void {
        if (--budget < 0) return;
        if (at == last) {
            if (best.empty() || path.size() < best.size()) best = path;
            return;
        }
        if (!best.empty() && path.size() + 1 >= best.size()) return;
        for (int next : adjacent[static_cast<std::size_t>(at)]) {
            if (onPath[static_cast<std::size_t>(next)]) continue;
            onPath[static_cast<std::size_t>(next)] = 1;
            path.push_back(next);
            self(self, next);
            path.pop_back();
            onPath[static_cast<std::size_t>(next)] = 0;
        }
    };
    search(search, first);
    if (best.empty()) return false;
    *chain = best;
    return true;
}

int Scanner::ChainStereo(const byte* d, std::size_t n) {
    using namespace stereo;
    if (n < 1) return 9;
    int count = d[0];
    std::size_t p = 1;
    int hBonds = static_cast<int>(parents_.size() + closures_.size() + hydrogens_.size());
    for (int item = 0; item < count; ++item) {
        if (p >= n) return 9;
        int m = d[p];
        if (m > kMaxChain) return 2;
        if (p + 1 + static_cast<std::size_t>(m) + 1 > n) return 9;
        std::vector<int> listed(d + p + 1, d + p + 1 + m);
        int value = d[p + 1 + static_cast<std::size_t>(m)];
        p += 2 + static_cast<std::size_t>(m);
        if (m < 2) {
            try {
                FragmentKey(value);
            } catch (const Stop&) {
                return 4;
            }
            continue;
        }
        for (int a : listed)
            if (!HeavyAtom(a)) return 3;
        std::vector<int> chain;
        if (!FindChain(listed.front(), listed.back(), &chain)) return 3;
        if (chain.size() < 2) return 3;
        int slots[4] = {kPlaceholder, kPlaceholder, kPlaceholder, kPlaceholder};
        int firstAtom = chain.front(), lastAtom = chain.back();
        int second = chain[1], beforeLast = chain[chain.size() - 2];
        int filledFirst = 0, filledLast = 0;
        for (int b = 1; b <= hBonds; ++b) {
            int x, y;
            if (!BondEnds(b, &x, &y)) continue;
            for (int end = 0; end < 2; ++end) {
                int self = end == 0 ? x : y, other = end == 0 ? y : x;
                if (self == firstAtom && other != second) {
                    if (filledFirst >= 2) return 5;
                    slots[filledFirst++] = other;
                }
                if (self == lastAtom && other != beforeLast) {
                    if (filledLast >= 2) return 5;
                    slots[2 + filledLast++] = other;
                }
            }
        }
        if (slots[0] > slots[1]) std::swap(slots[0], slots[1]);
        if (filledLast == 2 && slots[2] > slots[3]) std::swap(slots[2], slots[3]);
        try {
            LinearAtomRec rec;
            rec.polyhedron = kChainCode;
            Atom(firstAtom, rec, "s");
            Atom(lastAtom, rec, "s");
        } catch (const Stop&) {
            return 6;
        }
        const int* pattern = value ? kPatternOdd : kPatternEven;
        try {
            for (int k = 0; k < 4; ++k)
                if (slots[k] != kPlaceholder) LigandBond(k < 2 ? firstAtom : lastAtom, slots[k], pattern[k]);
        } catch (const Stop&) {
            return 7;
        }
        try {
            for (std::size_t i = 0; i + 1 < chain.size(); ++i)
                for (int sign = 1; sign <= 2; ++sign) {
                    LinearBondRec rec;
                    rec.steric = kChainSteric;
                    rec.ligand1 = kChainLigand;
                    rec.ligand1Sign = static_cast<std::uint8_t>(sign);
                    Bond(chain[i], chain[i + 1], rec, "1s");
                }
        } catch (const Stop&) {
            return 8;
        }
    }
    return p == n ? 0 : 9;
}

// The polyhedra at the two ends of a stereo chain, by the code of a chain
// item: the polyhedron of the first end (none for a planar end) and of the
// second end, and the number of sites of each.
namespace stereo {
struct EndPolyhedra {
    int codeLow, codeHigh;
    const char* first;
    const char* second;
    int firstSites, secondSites;
};
const EndPolyhedra kEndPolyhedraTable[] = {
    {17, 18, nullptr, "T-4", 2, 3},   {19, 20, "T-4", "T-4", 3, 3},   {21, 22, nullptr, "SP-5", 2, 4},
    {23, 24, nullptr, "OC-6", 2, 5},  {25, 26, "SP-5", "SP-5", 4, 4}, {27, 28, "SP-5", "OC-6", 4, 5},
    {29, 30, "OC-6", "OC-6", 5, 5},
};
const EndPolyhedra* EndPolyhedraRow(int code) {
    for (const EndPolyhedra& row : kEndPolyhedraTable)
        if (code == row.codeLow || code == row.codeHigh) return &row;
    return nullptr;
}
constexpr int kPlanarChainCode = 15;
constexpr int kMaxChainDigits = 10;
constexpr int kChainStericOdd = 3;
}  // namespace stereo

// The kind byte of the explicit hydrogen that bond b joins (1 to 3), else 0.
int Scanner::HydrogenBondKind(int b) const {
    int j = b - static_cast<int>(parents_.size() + closures_.size());
    int c = static_cast<int>(hydrogens_.size());
    if (j < 1 || j > c) return 0;
    int kind = hydrogens_[static_cast<std::size_t>(c - j)].kind;
    return kind >= kHydrogenKind && kind <= kTritiumKind ? kind : 0;
}

// Sections 21 and 22: chains whose end atoms carry polyhedra.  Section 21
// names the chain by one bond, section 22 by its atoms; a chain stretches
// over the shortest path between the first and the last atom.
int Scanner::ChainPolyhedra(int kind, const byte* d, std::size_t n) {
    using namespace stereo;
    if (n < 1) return 12;
    int count = d[0];
    std::size_t p = 1;
    for (int item = 0; item < count; ++item) {
        std::vector<int> listed;
        if (kind == kSecChainPolyhedraBond) {
            if (p >= n) return 12;
            int bond = d[p++];
            if (bond != 0) {
                int x, y;
                if (!BondEnds(bond, &x, &y)) return 2;
                listed = {x, y};
            }
        } else {
            if (p >= n) return 12;
            int m = d[p++];
            if (m > kMaxChain) return 1;
            if (p + static_cast<std::size_t>(m) > n) return 12;
            listed.assign(d + p, d + p + m);
            p += static_cast<std::size_t>(m);
        }
        // The code, then a tail that counts its own length byte.
        if (p + 2 > n) return 12;
        int code = d[p++];
        int tailLength = d[p];
        int r = ChainPolyhedraItem(listed, code, d + p, tailLength, n - p);
        if (r) return r;
        p += static_cast<std::size_t>(tailLength);
    }
    return p == n ? 0 : 12;
}

namespace stereo {

// One outer neighbour of a chain end: its atom, its hydrogen kind, the digit
// it takes and the end it stands at.
struct ChainEntry {
    int atom = 0, kind = 0, digit = 0, end = 0;
};

// The state that the steps of ChainPolyhedraItem share: the item's code and
// chain, its digits, the outer neighbours of both ends and the bonds that
// join them, and the end polyhedra row of the code.
struct ChainItem {
    int code = 0;
    bool planar = false;
    std::vector<int> chain, digits;
    std::vector<ChainEntry> entries;
    int ends[2] = {0, 0}, inner[2] = {0, 0}, perEnd[2] = {0, 0};
    std::vector<std::pair<int, int>> pairs;
    const EndPolyhedra* row = nullptr;
    int EndNeighbours(int endAtom) const { return endAtom == ends[0] ? perEnd[0] : perEnd[1]; }
};

// The item's digits: a planar chain's fixed pattern, else two to a byte.
// 0, or the failure code.
int ReadChainDigits(ChainItem& c, const byte* tail, int tailLength) {
    std::vector<int>& digits = c.digits;
    const bool planar = c.planar;
    if (planar) {
        if (tailLength != 2) return 5;
        const int* pattern = tail[1] ? kPatternOdd : kPatternEven;
        digits.assign(pattern, pattern + 4);
    } else {
        for (int b = 1; b < tailLength; ++b) {
            digits.push_back(tail[b] >> 4);
            digits.push_back(tail[b] & 0x0F);
        }
        if (digits.back() == 0) digits.pop_back();  // the low half of an odd count
        if (static_cast<int>(digits.size()) > kMaxChainDigits) return 6;
    }
    return 0;
}

// The entries in their digit order: a planar chain's by end, a placeholder
// for a lone first entry, else by neighbour.
void OrderChainEntries(ChainItem& c) {
    std::vector<ChainEntry>& entries = c.entries;
    const bool planar = c.planar;
    if (planar) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const ChainEntry& x, const ChainEntry& y) { return x.end < y.end; });
        if (entries.size() >= 2 && entries[0].end != entries[1].end) {
            ChainEntry placeholder;
            placeholder.atom = kPlaceholder;
            placeholder.end = entries[0].end;
            entries.insert(entries.begin() + 1, placeholder);
        }
        if (entries.size() >= 2 && entries[0].atom > entries[1].atom) std::swap(entries[0], entries[1]);
        if (entries.size() == 4 && entries[2].atom > entries[3].atom) std::swap(entries[2], entries[3]);
    } else {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const ChainEntry& x, const ChainEntry& y) { return x.atom < y.atom; });
    }
}

// Digits in entry order.  0, or the failure code.
int GiveChainDigits(ChainItem& c) {
    std::vector<int>& digits = c.digits;
    std::vector<ChainEntry>& entries = c.entries;
    std::vector<std::pair<int, int>>& pairs = c.pairs;
    const EndPolyhedra* row = c.row;
    // Digits in entry order; at an end with more neighbours than its sites a
    // digit also reaches the entries bonded to the one it is given to.
    std::size_t next = 0;
    int taken = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].digit) continue;
        if (++taken > kMaxChainDigits) return 21;
        if (next >= digits.size() || digits[next] == 0) return 22;
        int digit = digits[next++];
        entries[i].digit = digit;
        if (!row) continue;
        int sites = digit <= row->firstSites ? row->firstSites : row->secondSites;
        if (c.EndNeighbours(entries[i].end) <= sites) continue;
        SpreadThroughPairs(
            pairs, static_cast<int>(i), [&](int e) { return entries[static_cast<std::size_t>(e)].digit != 0; },
            [&](int e) { entries[static_cast<std::size_t>(e)].digit = digit; });
    }
    return 0;
}

}  // namespace stereo

// The outer neighbours of both ends, hydrogens included.  0, or the
// failure code.
int Scanner::CollectChainEntries(stereo::ChainItem& c) {
    using namespace stereo;
    std::vector<ChainEntry>& entries = c.entries;
    const int (&ends)[2] = c.ends;
    const int (&inner)[2] = c.inner;
    int (&perEnd)[2] = c.perEnd;
    int allBonds = static_cast<int>(parents_.size() + closures_.size() + hydrogens_.size());
    for (int b = 1; b <= allBonds; ++b) {
        int x, y;
        if (!BondEnds(b, &x, &y)) continue;
        for (int side = 0; side < 2; ++side) {
            int self = side == 0 ? x : y, other = side == 0 ? y : x;
            for (int e = 0; e < 2; ++e) {
                if (self != ends[e] || other == inner[e]) continue;
                if (static_cast<int>(entries.size()) >= kMaxNeighbours) return 8;
                ChainEntry entry;
                entry.atom = other;
                entry.kind = HydrogenBondKind(b);
                entry.end = ends[e];
                entries.push_back(entry);
                ++perEnd[e];
            }
        }
    }
    return 0;
}

// Bonds that join the neighbours of two entries, as pairs of entries.  0, or
// the failure code.
int Scanner::PairChainEntries(stereo::ChainItem& c) {
    using namespace stereo;
    std::vector<ChainEntry>& entries = c.entries;
    std::vector<std::pair<int, int>>& pairs = c.pairs;
    auto entryOf = [&](int atom) {
        int found = -1;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].atom == atom) found = static_cast<int>(i);
        return found;
    };
    int heavyBonds = static_cast<int>(parents_.size() + closures_.size());
    for (int b = 1; b <= heavyBonds; ++b) {
        int x, y;
        if (!BondEnds(b, &x, &y)) continue;
        int ex = entryOf(x), ey = entryOf(y);
        if (ex < 0 || ey < 0) continue;
        if (static_cast<int>(pairs.size()) >= kMaxPairs) return 20;
        pairs.emplace_back(ex, ey);
    }
    return 0;
}

// The end polyhedra texts of the code.  0, or the failure code.
int Scanner::WriteEndTexts(stereo::ChainItem& c) {
    using namespace stereo;
    std::vector<ChainEntry>& entries = c.entries;
    const EndPolyhedra* row = c.row;
    if (row) {
        if (entries.empty()) return 6;
        int endA = 0, endB = 0;
        for (const ChainEntry& e : entries) (e.digit <= row->firstSites ? endA : endB) = e.end;
        if (!endA || !endB) return 22;
        struct EndText {
            const char* name;
            int end, sites, failure;
        } texts[] = {{row->first, endA, row->firstSites, 31}, {row->second, endB, row->secondSites, 32}};
        for (const EndText& t : texts) {
            if (!t.name) continue;
            std::string text = t.name;
            if (c.EndNeighbours(t.end) > t.sites) text += "-PI";
            try {
                Text(kLinTextModification, kLinLevelFragment, 0, text);
                LinearAtomRec none;
                Atom(t.end, none, "");
            } catch (const Stop&) {
                return t.failure;
            }
        }
    }
    return 0;
}

// The polyhedron of both ends, the ligand bonds of their neighbours and the
// steric marks of the chain bonds.  0, or the failure code.
int Scanner::WriteChainItem(stereo::ChainItem& c) {
    using namespace stereo;
    const std::vector<int>& chain = c.chain;
    std::vector<ChainEntry>& entries = c.entries;
    const int (&ends)[2] = c.ends;
    const int code = c.code;
    try {
        LinearAtomRec rec;
        rec.polyhedron = static_cast<std::uint8_t>(code);
        Atom(ends[0], rec, "s");
        Atom(ends[1], rec, "s");
    } catch (const Stop&) {
        return 7;
    }
    ClearEqualHydrogens(entries);
    try {
        for (const ChainEntry& e : entries)
            if (e.atom != kPlaceholder) LigandBond(e.end, e.atom, e.digit);
    } catch (const Stop&) {
        return 9;
    }
    int steric = code % 2 == 0 ? kChainSteric : kChainStericOdd;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        for (int sign = 1; sign <= 2; ++sign) {
            try {
                LinearBondRec rec;
                rec.steric = static_cast<std::uint8_t>(steric);
                rec.ligand1 = kChainLigand;
                rec.ligand1Sign = static_cast<std::uint8_t>(sign);
                Bond(chain[i], chain[i + 1], rec, "1s");
            } catch (const Stop&) {
                return sign == 1 ? 10 : 11;
            }
        }
    return 0;
}

int Scanner::ChainPolyhedraItem(const std::vector<int>& listed, int code, const byte* tail, int tailLength,
                                std::size_t available) {
    using namespace stereo;
    if (listed.size() < 2) {
        // A fragment-level item: its value is the fragment's stereo key.
        if (tailLength != 2) return 3;
        if (available < 2) return 12;
        try {
            FragmentKey(tail[1]);
        } catch (const Stop&) {
            return 3;
        }
        return 0;
    }
    for (int a : listed)
        if (!HeavyAtom(a)) return 2;
    ChainItem c;
    c.code = code;
    if (!FindChain(listed.front(), listed.back(), &c.chain) || c.chain.size() < 2) return 2;
    if (tailLength < 2) return 5;
    if (static_cast<std::size_t>(tailLength) > available) return 12;
    c.planar = code == kPlanarChainCode || code == kChainCode;
    c.ends[0] = c.chain.front();
    c.ends[1] = c.chain.back();
    c.inner[0] = c.chain[1];
    c.inner[1] = c.chain[c.chain.size() - 2];
    int failure = ReadChainDigits(c, tail, tailLength);
    if (!failure) failure = CollectChainEntries(c);
    if (!failure) {
        OrderChainEntries(c);
        failure = PairChainEntries(c);
    }
    if (!failure) {
        c.row = EndPolyhedraRow(code);
        failure = GiveChainDigits(c);
    }
    if (!failure) failure = WriteEndTexts(c);
    return failure ? failure : WriteChainItem(c);
}

int Scanner::FragmentKeys(const byte* d, std::size_t n) {
    if (n < 1) return kMalformed;
    int count = d[0];
    std::size_t p = 1;
    for (int item = 0; item < count; ++item) {
        if (p + 2 > n) return kMalformed;
        int code = d[p], m = d[p + 1];
        p += 2 + 2 * static_cast<std::size_t>(m);
        if (p > n) return kMalformed;
        LinearFragmentRec rec;
        rec.stereoKey = static_cast<std::uint8_t>(code);
        Fragment(fragment_, rec, "s");
    }
    return p == n ? 0 : kMalformed;
}

int Scanner::KeyLists(const byte* d, std::size_t n) {
    using namespace stereo;
    if (n < 1) return kMalformed;
    int count = d[0];
    // First pass: the shape of every item, and rel and RAC items without atoms.
    struct Item {
        int code, mark;
        std::vector<int> atoms;
    };
    std::vector<Item> items;
    std::size_t p = 1;
    bool rel = false, rac = false;
    for (int i = 0; i < count; ++i) {
        if (p + 3 > n) return kMalformed;
        Item it{d[p], d[p + 1], {}};
        int m = d[p + 2];
        p += 3;
        if (p + 2 * static_cast<std::size_t>(m) > n) return kMalformed;
        for (int k = 0; k < m; ++k) it.atoms.push_back(static_cast<int>(GetBE16(d + p + 2 * k)));
        p += 2 * static_cast<std::size_t>(m);
        if (it.atoms.empty() && it.code == 46) rel = true;
        if (it.atoms.empty() && (it.code == 49 || it.code == 121)) rac = true;
        items.push_back(std::move(it));
    }
    if (p != n) return kMalformed;
    bool racFirst = rel && rac;
    if (racFirst) {
        LinearFragmentRec rec;
        rec.stereoKey = 49;
        Fragment(fragment_, rec, "s");
    }
    for (const Item& it : items) {
        bool input = it.mark == 0 || it.mark == 1;
        if (input && it.code != 1 && it.code != 2) continue;
        if (it.atoms.empty()) {
            if (racFirst && it.code == 46) continue;
            LinearFragmentRec rec;
            rec.stereoKey = static_cast<std::uint8_t>(it.code);
            Fragment(fragment_, rec, "s");
            continue;
        }
        int cls = DescClass(it.code);
        if (cls == 0) continue;
        char text[32];
        if (input) {
            std::snprintf(text, sizeof text, "inp");
        } else if (cls == 2 || cls == 4 || cls == 6) {
            std::snprintf(text, sizeof text, "ST%d:%d", it.code, ++keyGroups_);
        } else {
            std::snprintf(text, sizeof text, "ST%d", it.code);
        }
        for (int a : it.atoms) {
            if (a == 0 || a > kRefAtomLimit) continue;
            if (!AnyAtom(a)) return kMalformed;
            Text(kLinTextModification, kLinLevelFragment, fragment_, text);
            LinearAtomRec none;
            Atom(a, none, "");
        }
    }
    return 0;
}

int Scanner::DescriptorTexts(int type, const byte* d, std::size_t n) {
    if (n < 1) return kMalformed;
    int count = d[0];
    std::size_t p = 1;
    for (int i = 0; i < count; ++i) {
        if (type == kSecChainDescriptors) {
            if (p >= n) return kMalformed;
            int m = d[p];
            if (m < 2 || p + 1 + static_cast<std::size_t>(m) + 1 > n) return kMalformed;
            int first = d[p + 1], last = d[p + static_cast<std::size_t>(m)];
            int value = d[p + 1 + static_cast<std::size_t>(m)];
            p += 2 + static_cast<std::size_t>(m);
            if (value != 1 && value != 2) continue;
            if (!AnyAtom(first) || !AnyAtom(last)) return kMalformed;
            std::string text = value == 1 ? "ST40" : "ST41";
            LinearAtomRec none;
            Text(kLinTextModification, kLinLevelFragment, 0, text);
            Atom(first, none, "");
            Text(kLinTextModification, kLinLevelFragment, 0, text);
            Atom(last, none, "");
            continue;
        }
        if (p + 2 > n) return kMalformed;
        int target = d[p], value = d[p + 1];
        p += 2;
        if (value != 1 && value != 2) continue;
        if (type == kSecAtomDescriptors) {
            if (!AnyAtom(target)) return kMalformed;
            Text(kLinTextModification, kLinLevelFragment, 0, value == 1 ? "ST1" : "ST2");
            LinearAtomRec none;
            Atom(target, none, "");
        } else {
            int x, y;
            if (target == 0 || !BondEnds(target, &x, &y)) continue;
            Text(kLinTextModification, kLinLevelFragment, 0, value == 1 ? "ST22" : "ST23");
            LinearBondRec none;
            Bond(x, y, none, "");
        }
    }
    return p == n ? 0 : kMalformed;
}


// ---- fragments without atoms --------------------------------------------------------

namespace formula {
constexpr int kBit23 = 1 << 23;
constexpr double kDefaultScale = 100.0;
constexpr double kSnap = 0.0002;
constexpr std::size_t kTextMax = 256;
constexpr std::size_t kElementTextMax = 241;

// Composition types counted as numeric (204, 207) or text (205, 208) counts,
// each with the percentage type it sets.
int MapCompositionType(int type, int* percentType) {
    struct Row {
        int a, b, as, percent;
    } rows[] = {{212, 225, 204, 2}, {213, 226, 204, 1}, {214, 227, 205, 1}, {215, 228, 205, 2},
                {216, 229, 205, 3}, {217, 230, 205, 255}, {218, 232, 207, 2}, {219, 233, 207, 1},
                {220, 234, 208, 1}, {221, 235, 208, 2}, {222, 236, 208, 3}, {223, 237, 208, 255}};
    for (const Row& r : rows)
        if (type == r.a || type == r.b) {
            if (*percentType == 0) *percentType = r.percent;
            return r.as;
        }
    return type;
}

bool NormaliseCounts(std::vector<double>& values, double scale, bool composition) {
    if (values.empty()) return true;
    if (static_cast<long>(values[0]) & kBit23) {
        for (double& v : values) v = static_cast<double>(static_cast<long>(v) & ~static_cast<long>(kBit23)) / scale;
        return true;
    }
    double largest = 0;
    for (double& v : values) {
        v = v * scale / 100000.0;
        largest = std::max(largest, v);
    }
    std::vector<double> snapped(values);
    double sum = 0, snappedSum = 0;
    bool zero = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        double whole = std::floor(values[i]), fraction = values[i] - whole;
        if (fraction <= kSnap) snapped[i] = whole;
        else if (fraction >= 1 - kSnap) snapped[i] = whole + 1;
        zero = zero || snapped[i] == 0;
        sum += values[i];
        snappedSum += snapped[i];
    }
    if (!zero && std::fabs(sum - snappedSum) < 1e-9) values = snapped;
    double unit = 1e-5;
    if (largest <= 1e-6) unit = 1e-6;
    else
        while (unit < largest) unit *= 10;
    double factor = (composition ? 100000.0 : 10000.0) / unit;
    for (double& v : values) {
        double r = std::floor(factor * v + 0.5);
        if (r <= 0 && v != 0) r = 1;
        v = r / factor;
    }
    return true;
}

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::string item;
    for (char c : text) {
        if (c == ',') out.push_back(item), item.clear();
        else item += c;
    }
    out.push_back(item);
    return out;
}

// The charge pseudo-elements Zzp and Zzn of a formula text.
std::string Charges(std::string t) {
    for (const char* form : {"Zzp(x)", "Zzn(x)"}) {
        std::size_t at = t.find(form);
        if (at != std::string::npos) return t.substr(0, at) + (form[2] == 'p' ? "(x+)" : "(x-)");
    }
    std::size_t cut = t.find("Zzp0.0");
    if (cut == std::string::npos) cut = t.find("Zzn0.0");
    if (cut != std::string::npos) t.erase(cut);
    std::size_t at = t.find("Zzp");
    char sign = '+';
    if (at == std::string::npos) {
        at = t.find("Zzn");
        sign = '-';
    }
    if (at != std::string::npos) t = t.substr(0, at) + "(" + t.substr(at + 3) + sign + ")";
    for (std::size_t p = t.find("(+)"); p != std::string::npos; p = t.find("(+)", p + 4)) t.replace(p, 3, "(1+)");
    for (std::size_t p = t.find("(-)"); p != std::string::npos; p = t.find("(-)", p + 4)) t.replace(p, 3, "(1-)");
    return t;
}
}  // namespace formula

// The formula text, or in a composition record the composition, of a
// fragment without atoms, from the sub-sections of its group.
int Scanner::FormulaFragment(std::size_t from, std::size_t end) {
    using namespace formula;
    int percentType = 0;
    int elementKind = 0;  // 203, 206, or 0
    std::vector<std::pair<int, std::string>> elements;
    std::vector<std::string> names;
    bool haveNames = false, seen206 = false, countTaken = false, numeric = false;
    std::vector<byte> numericData;
    std::string textCounts, scaleText;
    bool haveScale = false;
    for (std::size_t k = from; k < end;) {
        if (end - k < kSectionHead) return kMalformed;
        int type = rec_[k];
        std::size_t n = GetBE16(rec_ + k + 1);
        if (n < 3 || k + n + 1 > end) return kMalformed;
        if (IsGroupType(type)) break;
        const byte* d = rec_ + k + kSectionHead;
        std::size_t len = n - 2;
        k += n + 1;
        if (type == kSecFormula) return 0;  // the formula section itself says it
        int mapped = MapCompositionType(type, &percentType);
        bool countList = mapped == 204 || mapped == 205 || mapped == 207 || mapped == 208;
        if (countList) {
            bool take = !composition_ || (!countTaken && !((mapped == 204 || mapped == 205) && seen206));
            if (!take) continue;
            countTaken = true;
            numeric = mapped == 204 || mapped == 207;
            if (numeric) numericData.assign(d, d + len);
            else textCounts = Ebcdic(d, len);
            continue;
        }
        switch (mapped) {
        case 203:
            if (elementKind) return 101;
            elementKind = 203;
            elements.clear();
            for (std::size_t i = 0; i + 3 <= len; i += 3) elements.emplace_back(0, Ebcdic(d + i, 3));
            if (len % 3) return 401;
            break;
        case 206:
            elementKind = 206;
            seen206 = true;
            elements.clear();
            for (std::size_t i = 0; i + 5 <= len; i += 5)
                elements.emplace_back(static_cast<int>(GetBE16(d + i)), Ebcdic(d + i + 2, 3));
            if (len % 5) return 400;
            break;
        case 224:
        case 231:
            if (len > kTextMax) return 107;
            names = SplitCommas(Ebcdic(d, len));
            haveNames = true;
            elements.clear();
            elementKind = 0;
            countTaken = false;
            numericData.clear();
            textCounts.clear();
            percentType = 0;
            break;
        case 238:
            if (len > kTextMax) return 3;
            scaleText = Ebcdic(d, len);
            haveScale = true;
            break;
        default:
            break;
        }
    }
    if ((!elementKind && !haveNames) || !countTaken) return 2;
    double scale = kDefaultScale;
    if (haveScale) {
        scale = std::strtod(scaleText.c_str(), nullptr);
        if (!(scale > 0)) return 12;
    }
    std::vector<double> values;
    std::vector<std::string> textItems;
    if (numeric) {
        if (!haveScale && !composition_) return 2;
        if (numericData.size() % 3) return 30;
        for (std::size_t i = 0; i < numericData.size(); i += 3) values.push_back(GetBE24(numericData.data() + i));
        if (!NormaliseCounts(values, scale, composition_)) return 1;
    } else {
        if (textCounts.size() > kTextMax) return 3;
        textItems = SplitCommas(textCounts);
    }
    std::string text;
    std::size_t nextCount = 0;
    auto count = [&]() -> int {
        std::string c;
        if (numeric) {
            if (nextCount >= values.size() || text.size() + 20 > kTextMax) return 402;
            char buf[32];
            if (mf_FormatNumber(buf, values[nextCount++]) != 0) return 402;
            c = buf;
        } else {
            if (nextCount >= textItems.size()) return 6;
            c = textItems[nextCount++];
            if (!c.empty() && c[0] == 'a') c = "(x)";
            if (text.size() + c.size() + 2 > kTextMax) return 6;
        }
        if (c != "1" || composition_) text += c;
        return 0;
    };
    std::size_t items = haveNames ? names.size() : elements.size();
    for (std::size_t i = 0; i < items; ++i) {
        if (haveNames) {
            if (text.size() + names[i].size() + 2 > kTextMax) return 40;
            text += "$" + names[i] + "$";
        } else {
            if (text.size() > kElementTextMax) return 10;
            if (composition_) text += "$";
            if (elementKind == 206 && elements[i].first) text += "(" + std::to_string(elements[i].first) + ")";
            std::string symbol = elements[i].second;
            symbol.erase(std::remove(symbol.begin(), symbol.end(), ' '), symbol.end());
            text += symbol;
            if (composition_) text += "$";
        }
        int r = count();
        if (r) return r;
    }
    text = Charges(text);
    if (text.size() > kTextMax) return 15;
    if (percentType) {
        LinearSubstanceRec rec;
        rec.percentType = static_cast<std::uint8_t>(percentType);
        Substance(rec, "c");
    }
    if (!composition_) {
        Text(kLinTextFormula, kLinLevelFragment, fragment_, text);
        LinearFragmentRec empty;
        Fragment(fragment_, empty, "");
        return 0;
    }
    if (fragmentCount_ > 1 && !hasKept_) {
        keptComposition_ = text;
        hasKept_ = true;
        return 0;
    }
    return Composition(text);
}

// "$name$value" items of a composition, the kept text giving the low ends.
int Scanner::Composition(const std::string& text) {
    using namespace formula;
    auto parse = [](const std::string& t, std::vector<std::pair<std::string, std::string>>* out) {
        std::size_t p = 0;
        while (p < t.size()) {
            if (t[p] != '$') return 210;
            std::size_t close = t.find('$', p + 1);
            if (close == std::string::npos) return 210;
            std::string name = t.substr(p + 1, close - p - 1);
            if (name.empty() || name.size() > kTextMax) return 210;
            std::size_t next = t.find('$', close + 1);
            std::string value = t.substr(close + 1, next == std::string::npos ? std::string::npos : next - close - 1);
            if (value.empty() || value.size() > kTextMax) return 211;
            out->emplace_back(name, value);
            p = next == std::string::npos ? t.size() : next;
        }
        return 0;
    };
    std::vector<std::pair<std::string, std::string>> items, kept;
    int r = parse(text, &items);
    if (r) return r;
    if (hasKept_) {
        r = parse(keptComposition_, &kept);
        if (r) return r;
    }
    auto number = [](const std::string& v) { return v == "b" ? 9999.0 : std::strtod(v.c_str(), nullptr); };
    for (std::size_t i = 0; i < items.size(); ++i) {
        LinearComponentRec rec;
        if (hasKept_) {
            if (i >= kept.size() || kept[i].first != items[i].first) return 212;
            rec.pcLow = number(kept[i].second);
            rec.pcHigh = number(items[i].second);
        } else {
            rec.pcLow = rec.pcHigh = number(items[i].second);
        }
        if (items[i].second == "b") rec.pcLow = rec.pcHigh = 9999.0;
        int index = static_cast<int>(i) + 1;
        Text(kLinTextFormula, kLinLevelComponent, index, items[i].first);
        Component(index, rec, "v");
    }
    if (hasKept_ && kept.size() > items.size()) return 215;
    return 0;
}

}  // namespace

bool IsGroupType(int type) {
    return type == kSecAlloy || type == kSecComponent || type == kSecFragment || type == kSecNoAtoms;
}

int ScanRecord(const unsigned char* record, std::size_t recordSize, void* user, void* work, int workSize,
               const LinearReaderCallbacks* callbacks) {
    Scanner scanner(record, recordSize, user, callbacks);
    return scanner.Run(work, workSize);
}

}  // namespace tarvel
