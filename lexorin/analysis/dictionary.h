// The ring dictionary RQDIX41.VKT: its two readers and the pattern matcher.
//
// The file is an index of 22-byte entries (a 32-bit little-endian section
// offset and an 18-byte key) over sections of variable-length records; the
// group-fragment section sits between the index and the first keyed section.
// Each record holds a small matching program (one step per pattern atom), a
// name whose first character is the record kind, and per-step locants (ring
// records) or charges (kind 0xFE).
//
// The readers fill the current-record tables of this module; the matcher
// builds its query tables from the molecule model and runs the current
// record's program against them.  All of it is module state of the calling
// thread (Dict()), driven in turn by ring naming, group perception and
// component separation; nothing of a match is passed as an argument.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "lexorin/model/state.h"

namespace lexorin {

constexpr int kMaxPatternAtoms = 125;   // steps of one record
constexpr int kMaxRecordBody = 1400;    // bytes of one record body
constexpr int kMaxClosures = 11;        // closure partners of one step
constexpr int kMaxRecordName = 200;     // name characters kept by the reader
constexpr byte kKindGroupNoCharges = 0xFD;
constexpr byte kKindWithCharges = 0xFE;
// The kind of a ring record whose name is the von Baeyer descriptor of its
// skeleton ("hexacyclo[...]", without the alkane stem): the von Baeyer namer
// names the system from the record's numberings, with the replacement
// prefixes, the ene endings and the substituent form.
constexpr byte kKindVonBaeyer = 2;
// The same for a cage whose every atom some symmetry keeps in place: only
// the record's own numbering is offered, as with kind 0.
constexpr byte kKindVonBaeyerSingle = 3;
// Whether a ring record of this kind asks for the further mappings of its
// pattern as alternative numberings.
constexpr bool KindOffersFurtherNumberings(int kind) { return kind != 0 && kind != kKindVonBaeyerSingle; }
constexpr bool IsVonBaeyerKind(int kind) { return kind == kKindVonBaeyer || kind == kKindVonBaeyerSingle; }
constexpr byte kOpcodeEnd = 20;
constexpr byte kElementAttachment = 10;  // Element of the step that matches a group's attachment atom
constexpr byte kExcludedElement = 170;  // QueryElement of an atom no step may match
// A larger file is refused as a dictionary (the delivered one is some tens of
// kilobytes; the readers address it with 32-bit offsets).
constexpr unsigned long long kMaxDictionaryBytes = 64ull << 20;

struct PatternAtom {
    byte Opcode = 0;
    byte Link = 0;
    byte Back = 0;
    byte Element = 0;
    byte ClosureCount = 0;
    byte Closures[kMaxClosures + 1] = {};  // [1..11]
    byte MinConnections = 0;
    byte MaxConnections = 0;
    byte Unsaturation = 0;
    byte NeighbourSum = 0;
    byte LocantNumber = 0;
    byte LocantLetter = 0;
    byte Charge = 0;
};

// One record of the file as the reader would read it.
struct DictRecordImage {
    std::int32_t Offset = 0;     // of its length field
    std::int32_t Next = 0;       // of the record after it
    bool Readable = false;       // its fields fit the current-record tables
    byte Count = 0;              // pattern atoms
    byte Kind = 0;               // first character of the name
    std::uint32_t FirstStep = 0; // where its Count pattern steps start in DictImage::Steps
    PString<kMaxRecordName> Name;
};

// What one step of a group record asks of the atom it matches, by itself
// (without its bonds to the atoms of other steps): a match needs some query
// atom that passes it.
struct GroupStepNeed {
    byte Step = 0;                // the step, whose charge is read from the tables
    byte Element = 0;
    byte Unsaturation = 0;
    byte NeighbourSum = 0;        // 0: any
    byte MinConnections = 0;
    byte MaxConnections = 0;
};

// One record that the scan of the group-fragment section reads, in the
// order it reads them.
struct GroupScanEntry {
    std::uint32_t Record = 0;     // index into DictImage::Records
    std::bitset<256> Elements;    // elements of its atom steps: a match needs them all
    std::uint64_t FirstElements = 0;  // the same, bit e for the elements e below 64
    bool LaterElements = false;       // whether some element is 64 or above
    bool Runnable = false;        // whether the matcher runs its program at all
    std::uint32_t FirstNeed = 0;  // its needs: GroupScanPlan::Needs[FirstNeed ..
    byte NeedCount = 0;           //   .. FirstNeed + NeedCount - 1]
};

// Which fields of one step of the current-record tables a write sets.
struct StepFields {
    bool Opcode = false;
    bool Program = false;          // link, back step, element, closure count, connections, unsaturation, sum
    std::uint16_t Closures = 0;    // bit c: Closures[c]
    bool Charge = false;
    bool Locants = false;
};

// One step of the current-record tables as a whole scan of the group section
// leaves it: which of its fields some record of the section writes, and the
// last value written.  Fields no record writes keep what they held before.
struct ScanFinalStep : StepFields {
    PatternAtom Value;
};

// The scan of the group-fragment section from its start to its end, worked
// out once from the image: the records it reads and what the tables hold
// after it.  A scan can then make current only the records that may match
// this structure and still leave the tables as reading every record would.
struct GroupScanPlan {
    bool Usable = false;                // false: every record is read in turn
    std::vector<GroupScanEntry> Entries;
    std::vector<GroupStepNeed> Needs;   // of the start step and of each mandatory atom step with an element
    bool LooksUpRecords = false;        // whether the scan looks up any record at all
    std::size_t FinalNextIndex = 0;     // the reader's next-record hint after the scan
    std::int32_t FinalPos = 0;          // the reading position after it
    byte FinalCount = 0;                // pattern steps of the last record read
    std::vector<ScanFinalStep> Final;   // [1..]: the tables after it
};

// The bytes of one dictionary file as they were when it was read, with every
// record that a scan from a section start reaches already parsed.  Bytes end
// where the last of those records (or the index) ends: what lies after them
// in the file is no part of any section.  Built once, never written
// afterwards, and shared by the calls of all threads.
struct DictImage {
    std::vector<byte> Bytes;
    std::vector<DictRecordImage> Records;  // by offset
    std::vector<PatternAtom> Steps;
    GroupScanPlan GroupScan;

    // `hint` is where the caller expects it (a scan reads the records in
    // order, so the one after the last found); it is checked, and set to the
    // index found.
    const DictRecordImage* RecordAt(std::int32_t offset, std::size_t& hint) const {
        if (hint < Records.size() && Records[hint].Offset == offset) return &Records[hint];
        const DictRecordImage* r = RecordAt(offset);
        if (r) hint = static_cast<std::size_t>(r - Records.data());
        return r;
    }
    const DictRecordImage* RecordAt(std::int32_t offset) const {
        std::size_t lo = 0, hi = Records.size();
        while (lo < hi) {
            std::size_t mid = (lo + hi) / 2;
            if (Records[mid].Offset < offset) lo = mid + 1;
            else hi = mid;
        }
        return lo < Records.size() && Records[lo].Offset == offset ? &Records[lo] : nullptr;
    }
};

struct DictionaryState {
    // Current record (rewritten by ReadDictRecord; fields a record does not
    // write keep what the record before it left).
    byte PatternAtomCount = 0;
    PatternAtom Pattern[kMaxPatternAtoms + 2];  // [1..126]; step n + 1 is the end

    // Reading position.
    std::int32_t DictPos = 0;
    std::int32_t DictEntryOffset = 0;
    std::size_t NextRecordIndex = 0;  // where in the image the next record read is expected

    // Query tables, per query atom 1..QueryAtomCount.
    byte QueryAtomCount = 0;
    byte QueryAtom[kMaxAtoms + 1] = {};  // the atom number of each query atom
    byte QueryElement[kMaxAtoms + 1] = {};
    byte QueryCharge[kMaxAtoms + 1] = {};
    byte QueryConnections[kMaxAtoms + 1] = {};
    byte QueryNeighbours[kMaxAtoms + 1][kMaxAtoms + 1] = {};  // ascending query numbers
    byte QueryUnsaturation[kMaxAtoms + 1] = {};
    byte QueryNeighbourSum[kMaxAtoms + 1] = {};
    // The query atoms by the element BuildQuery gave them, highest number
    // first: the last of each element, and per query atom the one before it
    // of its element (0: none).  An atom closed later stays in its list.
    byte LastOfElement[256] = {};
    byte PreviousOfElement[kMaxAtoms + 1] = {};

    // Match tables.
    byte MatchedQueryAtom[kMaxPatternAtoms + 2] = {};  // 0: optional step skipped
    byte SavedCandidate[kMaxPatternAtoms + 2] = {};
    byte InUse[kMaxAtoms + 1] = {};                    // by query number
    byte CurrentMax[kMaxPatternAtoms + 2] = {};        // maxConnections lowered by skips
    byte SkipCount = 0;                                // optional-skip stack above its bottom
    byte SkipStep[kMaxPatternAtoms + 2] = {};
    byte SkipLink[kMaxPatternAtoms + 2] = {};
    AtomSet MatchedAtoms;       // atoms taken by MatchNext; distant other-ring set of MatchRingRecord
    AtomSet AdjacentOtherRing;  // ring atoms of other systems bonded to the current one
    // The query atoms the last group match closed, with the element each had
    // before and whether MatchedAtoms held it, so that the match can be undone.
    byte ClosedCount = 0;
    byte ClosedAtom[kMaxPatternAtoms + 2] = {};
    byte ClosedElement[kMaxPatternAtoms + 2] = {};
    byte ClosedWasMatched[kMaxPatternAtoms + 2] = {};

    // Settings of a run.
    byte IgnoreCharges = 0;
    byte RingFlag = 0;  // which atoms a group's attachment step admits: a kAttachment... value below
};

// The passes of a group record (DictionaryState::RingFlag): the attachment
// atoms on rings only, then on atoms that no group found before has taken
// (ring atoms, and chain atoms that stay in the skeleton), then anywhere.
constexpr byte kAttachmentOnRing = 0;
constexpr byte kAttachmentAnywhere = 1;
constexpr byte kAttachmentUntaken = 2;

// The dictionary module state of this thread (constant-initialised, so
// reaching it needs no first-use check).
extern constinit thread_local DictionaryState g_dictionaryState;
inline DictionaryState& Dict() { return g_dictionaryState; }

// Opens the dictionary file at path and returns its image: the one read
// before when the file is unchanged (same file, size, modification and change
// times), else the file read afresh.  Null when nothing can be opened at the
// path, when it is not a regular file (a directory, a FIFO or a device is
// refused at once, never waited on), or when it cannot be read whole.  The
// caller holds the image for as long as it reads it.
std::shared_ptr<const DictImage> LoadDictImage(const char* path);

// Makes image the dictionary that the readers of this thread read (null:
// none, and the file in St().DictFile, when one is open there, is read).
void UseDictImage(std::shared_ptr<const DictImage> image);
// Empties the current record, so that the fields a call's first record does
// not write start as in a fresh process, whatever the call before read.
void ClearCurrentRecord();

// Makes the image of the file at path (as LoadDictImage finds it) the
// dictionary that the readers of this thread read, until UseDictImage(nullptr);
// false, with nothing changed, when LoadDictImage would give null.  A call
// from an unchanged file copies no pointer shared with other threads.
bool UseDictImageAt(const char* path);

// Finds the section of an 18-byte key: true
// with DictPos at the section start and sectionEnd at its end; false with
// DictPos = sectionEnd = the end of the index (0 for a file without one).
bool DictFindKey(const byte* key18, std::int32_t& sectionEnd);

// Positions the reader at the group-fragment section: DictEntryOffset and
// DictPos := its start, DictSectionEnd := its end.  False (both 0) when the
// file has no usable index.
bool DictOpenGroupSection();

// The current image when its plan of the group-section scan can be
// followed; null when there is none (the scan then reads the records one by
// one).  The scan holds it while it follows the plan (image.GroupScan).
const DictImage* GroupScanImage();

// Makes entry i of the plan the current record, as reading it in its turn
// would: its fields, its step count and the reading position after it; the
// result is its name (kind first), held by the image.  The fields it does
// not write are as the records before it left them only where a group match
// reads them (the charges); SettleGroupScan puts the rest right.
const PString<kMaxRecordName>& ReadPlannedRecord(const DictImage& image, std::size_t i);
// Entry i is passed over: only the writes that a later match may read are
// made.
void SkipPlannedRecord(const DictImage& image, std::size_t i);
// Whether no query atom passes the own test of some step of entry i that
// every group match passes (the start step, each mandatory atom step of an
// element), with the charges the tables hold now: then matching the record
// finds nothing.  When so, the matcher's tables and its ring-pass setting
// are left as its fruitless searches would leave them.
bool PassOverUnmatchedRecord(const DictImage& image, std::size_t i);
// Leaves the tables as a scan that read entries 0..read-1 one by one would
// (read = every entry after a complete scan).
void SettleGroupScan(const DictImage& image, std::size_t read);

// Reads the record at offset position into the current-record tables and
// name (kind first, at most 200 characters) and advances position past it.
// A record that is cut off, overruns its section or the file, or does not fit
// the tables is not read: position := DictSectionEnd (the scan ends there)
// and the result is false.
bool ReadDictRecord(PString<kMaxRecordName>& name, std::int32_t& position);

// The same into a shorter text (a group text of 68 characters); cut to fit.
template <std::size_t N>
bool ReadDictRecord(PString<N>& name, std::int32_t& position) {
    PString<kMaxRecordName> full;
    bool ok = ReadDictRecord(full, position);
    name.assign(full);
    return ok;
}

// Builds the query tables over the atoms of set that lie in 1..AtomCount and
// empties the optional-skip stack.
void BuildQuery(const AtomSet& atoms);

// Runs the current record as a group or component fragment from query atom
// start downwards; on a match marks its atoms (QueryElement kExcludedElement,
// MatchedAtoms) so that the next call finds a disjoint match.
bool MatchNext(byte start);

// The atoms that the last successful MatchNext closed (its attachment and
// link atoms stay open).
AtomSet LastMatchClosed();
// Opens again what the last successful MatchNext closed, as it was before,
// so that another match may take those atoms; a second call does nothing.
void ReopenLastMatch();

// Runs the current record as a ring record from query atom start downwards;
// on a match start := the matched start atom - 1.  Mode 1 admits no ring atom
// of another ring system (computed for St().RingSystemList), mode 0 only the
// atoms of allowed; the matched atoms are not marked.
bool MatchRingRecord(byte& start, byte mode, const AtomSet& allowed);

}  // namespace lexorin
