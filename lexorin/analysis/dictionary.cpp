// The ring dictionary readers and the pattern matcher.
//
// The file comes from outside the library, so every offset and length read
// from it is checked against the file size, the current section and the
// record body before it is used; a record that does not fit is never half
// read into the tables.
//
// The readers work on an in-memory image of the file: each file is read once
// per process and then shared, read-only, by every thread.  A call still
// opens the file by its path and checks what it finds there, so a file that
// has gone gives the open failure, and a file that was rewritten, truncated
// or replaced is read again before a call uses it.  Each call holds its image
// through a shared pointer, so an image that another thread drops from the
// store stays alive until the calls reading it are done.
#include "common/thread_kept.h"
#include "lexorin/analysis/dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "lexorin/model/dictionary_codes.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/paths.h"

namespace lexorin {

constinit thread_local DictionaryState g_dictionaryState;

namespace {

// What tells one version of a file from another: the file itself (device and
// inode), its size and the times of its last data and status changes.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = -1;
    long ModifiedSeconds = 0, ModifiedNanoseconds = 0;
    long ChangedSeconds = 0, ChangedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
    bool SameFile(const FileIdentity& o) const { return Device == o.Device && Inode == o.Inode; }
    // The same bytes: only a write changes the size or the modification time
    // (a rename or an unlink of the file changes its status time alone).
    bool SameContents(const FileIdentity& o) const {
        return SameFile(o) && Size == o.Size && ModifiedSeconds == o.ModifiedSeconds &&
               ModifiedNanoseconds == o.ModifiedNanoseconds;
    }
};

FileIdentity IdentityOf(const struct stat& st) {
    FileIdentity id;
    id.Device = st.st_dev;
    id.Inode = st.st_ino;
    id.Size = st.st_size;
    id.ModifiedSeconds = static_cast<long>(st.st_mtim.tv_sec);
    id.ModifiedNanoseconds = static_cast<long>(st.st_mtim.tv_nsec);
    id.ChangedSeconds = static_cast<long>(st.st_ctim.tv_sec);
    id.ChangedNanoseconds = static_cast<long>(st.st_ctim.tv_nsec);
    return id;
}

// The images of the process: a few recently used files.  Entries are added
// and dropped under the lock; the images themselves are never written after
// they are built.
constexpr std::size_t kStoredImages = 8;

struct StoredImage {
    FileIdentity Identity;
    std::shared_ptr<const DictImage> Image;
    unsigned long long LastUse = 0;
};

struct ImageStore {
    std::mutex Lock;
    std::vector<StoredImage> Entries;
    unsigned long long Clock = 0;
};

ImageStore& Store() {
    static ImageStore store;
    return store;
}

// Whether a record of kind carries (and writes) the charges of its steps;
// the other kinds but the chargeless group kind carry locants instead.
bool RecordWritesCharges(byte kind) { return kind == kKindWithCharges; }

// Parses the record body of n bytes at body (its bytes 1..n are body[0..n-1])
// into steps[1..count] and text: per step the program fields, the charges of
// a kind-0xFE record, the locants of a ring or component record; step
// count + 1 becomes the end.  No other field of steps is written.  False
// when the body does not hold its fields or they do not fit the tables.
bool ParseRecordBody(const byte* body, int n, PatternAtom* steps, byte& count, PString<kMaxRecordName>& text) {
    int at = 2;  // the read index stands at body byte 2
    auto take = [&](byte& out) {
        if (at > n) return false;
        out = body[at - 1];
        ++at;
        return true;
    };
    count = 0;
    if (!take(count) || count > kMaxPatternAtoms) return false;
    for (int s = 1; s <= count; ++s) {
        PatternAtom& p = steps[s];
        byte reserved = 0;
        if (!take(reserved) || !take(p.Opcode) || !take(p.Link) || !take(p.Back) || !take(p.Element) ||
            !take(p.ClosureCount))
            return false;
        if (p.ClosureCount > kMaxClosures) return false;
        for (int k = 1; k <= p.ClosureCount; ++k)
            if (!take(p.Closures[k])) return false;
        if (!take(p.MinConnections) || !take(p.MaxConnections) || !take(p.Unsaturation) || !take(p.NeighbourSum))
            return false;
    }
    byte nameLength = 0;
    if (!take(nameLength) || nameLength == 0 || at + nameLength - 1 > n) return false;
    text.assign(body + at - 1, nameLength);  // characters beyond 200 are dropped
    at += nameLength;
    const byte kind = text[1];
    if (RecordWritesCharges(kind)) {
        for (int s = 1; s <= count; ++s)
            if (!take(steps[s].Charge)) return false;
    } else if (kind != kKindGroupNoCharges) {
        for (int s = 1; s <= count; ++s)
            if (!take(steps[s].LocantNumber) || !take(steps[s].LocantLetter)) return false;
    }
    steps[count + 1].Opcode = kOpcodeEnd;
    return true;
}

std::int32_t Int32At(const std::vector<byte>& b, std::size_t at) {
    return static_cast<std::int32_t>(std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) |
                                     (std::uint32_t(b[at + 2]) << 16) | (std::uint32_t(b[at + 3]) << 24));
}

// The bytes of an open dictionary file as far as its image needs them: read
// on demand into the image, in reads that at least double what is held, so
// that bytes no scan reaches (padding after the last section) are never read.
class FileBytes {
public:
    FileBytes(int fd, long size, std::vector<byte>& held) : fd_(fd), size_(size), held_(held) {}
    long Size() const { return size_; }
    bool Failed() const { return failed_; }
    // Holds bytes [0, end) (end at most the file size); false when they cannot be read.
    bool Hold(long end) {
        if (end <= static_cast<long>(held_.size())) return true;
        if (failed_ || end > size_) return false;
        const long doubled = std::max<long>(kFirstRead, 2 * static_cast<long>(held_.size()));
        const long want = std::max(end, std::min(size_, doubled));
        std::size_t done = held_.size();
        held_.resize(static_cast<std::size_t>(want));
        while (done < held_.size()) {
            ssize_t got = pread(fd_, held_.data() + done, held_.size() - done, static_cast<off_t>(done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {  // an error, or the file is shorter than it was
                failed_ = true;
                return false;
            }
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    static constexpr long kFirstRead = 1L << 20;
    int fd_;
    long size_;
    std::vector<byte>& held_;
    bool failed_ = false;
};

// Parses every record that a scan from a section start reaches: the group
// section and each section of the index, record after record as far as
// whole records lie inside the section.  A scan stops at the first record the
// readers refuse (a zero length among them), so that record is the last one
// of its section: bytes after it, such as padding at the end of the file,
// are never taken for records, and the image keeps only the bytes up to the
// farthest record or index entry (the readers stop at its end as they stop
// at that record).  False when the file cannot be read.
bool ParseRecords(DictImage& image, FileBytes& file) {
    const std::vector<byte>& b = image.Bytes;
    const long size = file.Size();
    long used = 0;  // bytes the image keeps
    auto finish = [&]() {
        image.Bytes.resize(static_cast<std::size_t>(std::min<long>(used, static_cast<long>(b.size()))));
        image.Bytes.shrink_to_fit();
        return !file.Failed();
    };
    if (size < 4 || !file.Hold(4)) return finish();
    used = 4;
    const std::int32_t indexEnd = Int32At(b, 0);
    if (indexEnd < 4 || indexEnd > size || !file.Hold(indexEnd)) return finish();
    used = indexEnd;
    std::vector<std::pair<long, long>> sections;  // start, end
    const long entries = (indexEnd - 4) / 22;
    for (long k = 0; k < entries; ++k) {
        const long offset = Int32At(b, static_cast<std::size_t>(4 + 22 * k));
        long end = k + 1 < entries ? Int32At(b, static_cast<std::size_t>(4 + 22 * (k + 1))) : size;
        if (offset < indexEnd || offset > size) continue;
        if (end > size) end = size;
        if (k == 0) sections.emplace_back(indexEnd, offset);  // the group section
        sections.emplace_back(offset, end);
        used = std::max(used, offset);  // a section start the index names is inside the image
    }
    if (!file.Hold(used)) return finish();
    // Sections with the farthest end first: a scan that meets a record an
    // earlier scan parsed would only read again what that scan read, so it
    // stops there, and every record is parsed once however the index
    // entries overlap.
    std::sort(sections.begin(), sections.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
    std::unordered_set<long> parsed;  // starts of the records parsed
    parsed.reserve(static_cast<std::size_t>(entries) + 1);
    auto seen = [&](long at) { return parsed.count(at) != 0; };
    PatternAtom steps[kMaxPatternAtoms + 2];
    for (auto [at, end] : sections) {
        while (at + 2 <= end && file.Hold(at + 2) && !seen(at)) {
            const int n = b[static_cast<std::size_t>(at)] * 256 + b[static_cast<std::size_t>(at) + 1];
            if (at + 2 + n > end || !file.Hold(at + 2 + n)) break;
            DictRecordImage r;
            r.Offset = static_cast<std::int32_t>(at);
            r.Next = static_cast<std::int32_t>(at + 2 + n);
            r.FirstStep = static_cast<std::uint32_t>(image.Steps.size());
            byte count = 0;
            for (PatternAtom& p : steps) p = PatternAtom{};
            r.Readable = n <= kMaxRecordBody && ParseRecordBody(b.data() + at + 2, n, steps, count, r.Name);
            if (r.Readable) {
                r.Count = count;
                r.Kind = r.Name[1];
                image.Steps.insert(image.Steps.end(), steps + 1, steps + 1 + count);
            }
            image.Records.push_back(r);
            parsed.insert(at);
            used = std::max<long>(used, r.Next);
            if (!r.Readable) break;
            at = r.Next;
        }
        if (file.Failed()) return finish();
    }
    std::sort(image.Records.begin(), image.Records.end(),
              [](const DictRecordImage& x, const DictRecordImage& y) { return x.Offset < y.Offset; });
    return finish();
}

// A program the matcher can run (pattern[1..n + 1], n steps): every step up
// to the end names earlier steps as its link, back step and closure
// partners, and uses no undefined opcode.
bool ProgramRunnable(const PatternAtom* pattern, int n) {
    if (n < 1 || n > kMaxPatternAtoms) return false;
    for (int s = 2; s <= n + 1; ++s) {
        const PatternAtom& p = pattern[s];
        if (p.Opcode == kOpcodeEnd) return true;
        if (p.Opcode >= pattern::kFirstNonStepOpcode) return false;
        if (p.Link < 1 || p.Link >= s || p.Back >= s) return false;
        if (p.ClosureCount > kMaxClosures) return false;
        for (int k = 1; k <= p.ClosureCount; ++k)
            if (p.Closures[k] < 1 || p.Closures[k] >= s) return false;
    }
    return true;
}

// The needs of the record whose steps are pattern[1..n] (see GroupStepNeed):
// its start step, and each mandatory atom step of an element before the
// end.  The steps of other elements than carbon come first, as the ones
// that most often find no atom.
void AppendStepNeeds(const PatternAtom* pattern, int n, std::vector<GroupStepNeed>& needs) {
    const std::size_t first = needs.size();
    for (int k = 1; k <= n; ++k) {
        const PatternAtom& p = pattern[k];
        if (k > 1 && p.Opcode == kOpcodeEnd) break;
        if (k > 1 && (p.Opcode != pattern::kAtomStep || p.Element == 0)) continue;
        needs.push_back(GroupStepNeed{static_cast<byte>(k), p.Element, p.Unsaturation, p.NeighbourSum,
                                      p.MinConnections, p.MaxConnections});
    }
    std::stable_partition(needs.begin() + static_cast<std::ptrdiff_t>(first), needs.end(),
                          [](const GroupStepNeed& need) { return need.Element != element::kCarbon; });
}

// Every write of a parsed record of the image into the current-record
// tables is decided by RecordStepFields and made by WriteStepFields,
// whichever scan makes the record current.  Both run for every step of every
// record the group scan takes, so they are made inline at each use.

// The fields that reading a record of kind writes into the step it reads
// as q.
[[gnu::always_inline]] inline StepFields RecordStepFields(const PatternAtom& q, byte kind) {
    StepFields f;
    f.Opcode = f.Program = true;
    for (int c = 1; c <= q.ClosureCount; ++c) f.Closures = static_cast<std::uint16_t>(f.Closures | (1u << c));
    if (RecordWritesCharges(kind)) f.Charge = true;
    else if (kind != kKindGroupNoCharges) f.Locants = true;
    return f;
}

// Adds the fields of g to those of f.
void AddStepFields(StepFields& f, const StepFields& g) {
    f.Opcode = f.Opcode || g.Opcode;
    f.Program = f.Program || g.Program;
    f.Closures = static_cast<std::uint16_t>(f.Closures | g.Closures);
    f.Charge = f.Charge || g.Charge;
    f.Locants = f.Locants || g.Locants;
}

// Writes the fields f names from v into p.
[[gnu::always_inline]] inline void WriteStepFields(PatternAtom& p, const PatternAtom& v, const StepFields& f) {
    if (f.Opcode) p.Opcode = v.Opcode;
    if (f.Program) {
        p.Link = v.Link;
        p.Back = v.Back;
        p.Element = v.Element;
        p.ClosureCount = v.ClosureCount;
        p.MinConnections = v.MinConnections;
        p.MaxConnections = v.MaxConnections;
        p.Unsaturation = v.Unsaturation;
        p.NeighbourSum = v.NeighbourSum;
    }
    for (unsigned bits = f.Closures & ((2u << kMaxClosures) - 2); bits != 0; bits &= bits - 1) {
        const int c = __builtin_ctz(bits);
        p.Closures[c] = v.Closures[c];
    }
    if (f.Charge) p.Charge = v.Charge;
    if (f.Locants) {
        p.LocantNumber = v.LocantNumber;
        p.LocantLetter = v.LocantLetter;
    }
}

// Writes the fields that reading record r writes into the current-record
// tables pattern[1..]: the program of each step, its charges or locants as
// its kind has them, and the end mark after the last step.
void CopyRecordFields(const DictImage& image, const DictRecordImage& r, PatternAtom* pattern) {
    const PatternAtom* src = image.Steps.data() + r.FirstStep;
    for (int k = 1; k <= r.Count; ++k) WriteStepFields(pattern[k], src[k - 1], RecordStepFields(src[k - 1], r.Kind));
    pattern[r.Count + 1].Opcode = kOpcodeEnd;
}

// Makes the parsed record r of image current, as reading it from the
// section does: its fields, its step count and the index of the record after
// it.  The result is the reading position after it.
std::int32_t TakeImageRecord(const DictImage& image, const DictRecordImage& r) {
    DictionaryState& d = Dict();
    CopyRecordFields(image, r, d.Pattern);
    d.PatternAtomCount = r.Count;
    d.NextRecordIndex = static_cast<std::size_t>(&r - image.Records.data()) + 1;
    return r.Next;
}

// Works out the scan of the group section as DictOpenGroupSection positions
// it and ReadDictRecord reads it, record after record to the section end or
// the first record it refuses.  A record the image did not parse leaves the
// plan unusable.
void BuildGroupScanPlan(DictImage& image) {
    GroupScanPlan& plan = image.GroupScan;
    const std::vector<byte>& b = image.Bytes;
    const long size = static_cast<long>(b.size());
    plan.Final.assign(kMaxPatternAtoms + 2, ScanFinalStep{});
    if (size < 8) {
        plan.Usable = true;  // no usable index: the scan reads nothing
        return;
    }
    const std::int32_t start = Int32At(b, 0), end = Int32At(b, 4);
    if (start < 26 || start > size || end < start || end > size) {
        plan.Usable = true;
        return;
    }
    const long limit = end < size ? end : size;
    std::int32_t pos = start;
    while (pos < end) {
        if (long(pos) + 2 > limit) {
            pos = end;
            break;
        }
        const DictRecordImage* r = image.RecordAt(pos);
        if (!r) return;  // read from the bytes: not planned
        plan.LooksUpRecords = true;
        plan.FinalNextIndex = static_cast<std::size_t>(r - image.Records.data()) + 1;
        if (long(r->Next) > limit || !r->Readable) {
            pos = end;
            break;
        }
        GroupScanEntry e;
        e.Record = static_cast<std::uint32_t>(r - image.Records.data());
        const PatternAtom* steps = image.Steps.data() + r->FirstStep;
        for (int k = 1; k <= r->Count; ++k) {
            const PatternAtom& q = steps[k - 1];
            if (pattern::IsAtomStep(q.Opcode)) {
                e.Elements.set(q.Element);
                if (q.Element < 64) e.FirstElements |= std::uint64_t{1} << q.Element;
                else e.LaterElements = true;
            }
            AddStepFields(plan.Final[static_cast<std::size_t>(k)], RecordStepFields(q, r->Kind));
        }
        plan.Final[static_cast<std::size_t>(r->Count) + 1].Opcode = true;
        PatternAtom values[kMaxPatternAtoms + 2];
        for (int k = 1; k <= kMaxPatternAtoms + 1; ++k) values[k] = plan.Final[static_cast<std::size_t>(k)].Value;
        CopyRecordFields(image, *r, values);
        for (int k = 1; k <= kMaxPatternAtoms + 1; ++k) plan.Final[static_cast<std::size_t>(k)].Value = values[k];
        plan.FinalCount = r->Count;
        e.Runnable = ProgramRunnable(values, r->Count);
        e.FirstNeed = static_cast<std::uint32_t>(plan.Needs.size());
        AppendStepNeeds(values, r->Count, plan.Needs);
        e.NeedCount = static_cast<byte>(plan.Needs.size() - e.FirstNeed);
        plan.Entries.push_back(e);
        pos = r->Next;
    }
    plan.FinalPos = pos;
    // Only the steps some record writes are kept.
    std::size_t last = 0;
    for (std::size_t k = 1; k < plan.Final.size(); ++k) {
        const ScanFinalStep& f = plan.Final[k];
        if (f.Opcode || f.Program || f.Closures || f.Charge || f.Locants) last = k;
    }
    plan.Final.resize(last + 1);
    plan.Usable = true;
}

// Reads the open file fd, whose identity is id, into a new image (as far as
// its scans reach, see ParseRecords); null when it cannot be read or changed
// while it was read.
std::shared_ptr<const DictImage> ReadImage(int fd, const FileIdentity& id) {
    if (id.Size < 0 || static_cast<unsigned long long>(id.Size) > kMaxDictionaryBytes) return nullptr;
    auto image = std::make_shared<DictImage>();
    FileBytes file(fd, static_cast<long>(id.Size), image->Bytes);
    if (!ParseRecords(*image, file)) return nullptr;
    struct stat after {};
    if (fstat(fd, &after) != 0 || !IdentityOf(after).SameContents(id)) return nullptr;  // written meanwhile
    if (static_cast<long>(image->Bytes.size()) == file.Size()) {
        // Read to its end: a file that grew meanwhile has more bytes.
        byte extra = 0;
        if (pread(fd, &extra, 1, static_cast<off_t>(image->Bytes.size())) != 0) return nullptr;
    }
    BuildGroupScanPlan(*image);
    return image;
}

// The image last used by this thread; most calls of a thread read the same
// file as its call before.
thread_local FileIdentity t_lastIdentity;
thread_local std::shared_ptr<const DictImage> t_lastImage;

// The stored image of the file version id, made this thread's last image;
// null when there is none.  The pointer is held by t_lastImage: a thread that
// names from an unchanged file touches no count shared with other threads.
const DictImage* StoredImageOf(const FileIdentity& id) {
    if (t_lastImage && t_lastIdentity == id) return t_lastImage.get();
    ImageStore& store = Store();
    std::lock_guard<std::mutex> guard(store.Lock);
    for (StoredImage& e : store.Entries) {
        if (e.Identity == id) {
            e.LastUse = ++store.Clock;
            t_lastIdentity = id;
            t_lastImage = e.Image;
            return t_lastImage.get();
        }
    }
    return nullptr;
}

// The image of the open regular file fd, whose status is st, made this
// thread's last image: the stored one when the file is unchanged, else a
// fresh one, which replaces any older image of the same file.
const DictImage* ImageOfOpenFile(int fd, const struct stat& st) {
    const FileIdentity id = IdentityOf(st);
    if (const DictImage* stored = StoredImageOf(id)) return stored;
    // Read outside the lock; two threads that meet an unread file at once
    // may both read it, and the image stored last is the one kept.
    std::shared_ptr<const DictImage> image = ReadImage(fd, id);
    if (!image) return nullptr;
    ImageStore& store = Store();
    std::lock_guard<std::mutex> guard(store.Lock);
    std::erase_if(store.Entries, [&](const StoredImage& e) { return e.Identity.SameFile(id); });
    if (store.Entries.size() >= kStoredImages) {
        auto oldest = store.Entries.begin();
        for (auto it = store.Entries.begin(); it != store.Entries.end(); ++it)
            if (it->LastUse < oldest->LastUse) oldest = it;
        store.Entries.erase(oldest);
    }
    store.Entries.push_back(StoredImage{id, image, ++store.Clock});
    t_lastIdentity = id;
    t_lastImage = std::move(image);
    return t_lastImage.get();
}

// The image the readers of this thread work on: the one the naming call
// holds, or else that of a file opened into St().DictFile by a caller that
// reads the dictionary on its own (looked up again at every read, so that a
// file closed and another opened in its place is never read from the old
// image).
// The call's image stays held between calls while it is also the thread's
// last image (so the next call from the same file copies no shared pointer);
// t_callActive says whether the readers read it.
thread_local std::shared_ptr<const DictImage> t_callImage;
thread_local bool t_callActive = false;
thread_local std::shared_ptr<const DictImage> t_fileImage;

const DictImage* CurrentImage() {
    if (t_callActive) return t_callImage.get();
    std::FILE* f = St().DictFile;
    if (!f) {
        t_fileImage.reset();
        return nullptr;
    }
    struct stat st {};
    const int fd = fileno(f);
    const bool regular = fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && ImageOfOpenFile(fd, st)) {
        if (t_fileImage != t_lastImage) t_fileImage = t_lastImage;
    } else {
        t_fileImage.reset();
    }
    return t_fileImage.get();
}

// Size of the dictionary image; -1 when there is none.
long DictFileSize(const DictImage* image) {
    return image ? static_cast<long>(image->Bytes.size()) : -1;
}

// Copies n bytes at offset into out; false when the image does not hold them.
bool ReadAt(const DictImage* image, long offset, byte* out, std::size_t n) {
    if (!image || offset < 0) return false;
    const std::size_t size = image->Bytes.size();
    const std::size_t at = static_cast<std::size_t>(offset);
    if (at > size || n > size - at) return false;
    if (n > 0) std::memcpy(out, image->Bytes.data() + at, n);
    return true;
}

bool ReadInt32(const DictImage* image, long offset, std::int32_t& value) {
    byte b[4];
    if (!ReadAt(image, offset, b, 4)) return false;
    std::uint32_t u = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
                      (std::uint32_t(b[3]) << 24);
    value = static_cast<std::int32_t>(u);
    return true;
}

// Makes the image of the file at path this thread's last image and returns
// it; null when there is none (see LoadDictImage).
const DictImage* LoadIntoLastImage(const char* path) {
    if (!path || !path[0]) return nullptr;
    // A file that is being written while it is read is tried again a few
    // times before the call gives up on it.
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The status of the path tells an unchanged file without opening it;
        // anything but a regular file is refused here, never waited on.
        struct stat st {};
        if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
        if (const DictImage* stored = StoredImageOf(IdentityOf(st))) return stored;
        int fd;
        do {
            fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return nullptr;
        // The path may name another file by now: the one opened counts.
        const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        const DictImage* image = regular ? ImageOfOpenFile(fd, st) : nullptr;
        close(fd);
        if (image || !regular) return image;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const DictImage> LoadDictImage(const char* path) {
    return LoadIntoLastImage(path) ? t_lastImage : nullptr;
}

void UseDictImage(std::shared_ptr<const DictImage> image) {
    t_callActive = image != nullptr;
    if (image) {
        t_callImage = std::move(image);
    } else if (t_callImage != t_lastImage) {
        t_callImage.reset();  // an image nothing else of this thread holds is let go
    }
}

bool UseDictImageAt(const char* path) {
    if (!LoadIntoLastImage(path)) return false;
    if (t_callImage != t_lastImage) t_callImage = t_lastImage;  // only when the file changed
    t_callActive = true;
    return true;
}

void ClearCurrentRecord() {
    DictionaryState& d = Dict();
    d.PatternAtomCount = 0;
    for (PatternAtom& step : d.Pattern) step = PatternAtom{};
}

bool DictFindKey(const byte* key18, std::int32_t& sectionEnd) {
    DictionaryState& d = Dict();
    const DictImage* image = CurrentImage();
    d.DictPos = 0;
    sectionEnd = 0;
    long size = DictFileSize(image);
    std::int32_t indexEnd = 0;
    if (!key18 || size < 4 || !ReadInt32(image, 0, indexEnd)) return false;
    if (indexEnd < 4 || indexEnd > size) return false;  // no usable index
    sectionEnd = indexEnd;
    d.DictPos = 4;
    bool found = false;
    // Only whole entries are read.
    while (d.DictPos + 22 <= indexEnd) {
        byte entry[22];
        if (!ReadAt(image, d.DictPos, entry, sizeof entry)) break;
        d.DictEntryOffset = static_cast<std::int32_t>(std::uint32_t(entry[0]) | (std::uint32_t(entry[1]) << 8) |
                                                      (std::uint32_t(entry[2]) << 16) |
                                                      (std::uint32_t(entry[3]) << 24));
        d.DictPos += 22;
        if (std::memcmp(entry + 4, key18, kDictKeyLength) == 0) {
            found = true;
            break;
        }
    }
    if (!found || d.DictEntryOffset < indexEnd || d.DictEntryOffset > size) {
        // Absent, or an entry pointing outside the file: no section.
        d.DictPos = indexEnd;
        sectionEnd = indexEnd;
        return false;
    }
    std::int32_t end = static_cast<std::int32_t>(size);
    if (d.DictPos + 22 <= indexEnd && !ReadInt32(image, d.DictPos, end)) end = static_cast<std::int32_t>(size);
    if (end > size) end = static_cast<std::int32_t>(size);
    if (end < d.DictEntryOffset) end = d.DictEntryOffset;  // out of order: an empty section
    sectionEnd = end;
    d.DictPos = d.DictEntryOffset;
    return true;
}

bool DictOpenGroupSection() {
    DictionaryState& d = Dict();
    NamingState& s = St();
    const DictImage* image = CurrentImage();
    d.DictPos = d.DictEntryOffset = 0;
    s.DictSectionEnd = 0;
    long size = DictFileSize(image);
    std::int32_t start = 0, end = 0;
    if (size < 8 || !ReadInt32(image, 0, start) || !ReadInt32(image, 4, end)) return false;
    if (start < 26 || start > size || end < start || end > size) return false;
    d.DictEntryOffset = start;
    d.DictPos = start;
    s.DictSectionEnd = end;
    return true;
}

namespace {

// The steps of a record parsed from the bytes, kept by the thread.
struct ParsedSteps {
    PatternAtom Steps[kMaxPatternAtoms + 2];
};

}  // namespace

bool ReadDictRecord(PString<kMaxRecordName>& name, std::int32_t& position) {
    DictionaryState& d = Dict();
    const DictImage* image = CurrentImage();
    const std::int32_t sectionEnd = St().DictSectionEnd;
    auto stop = [&]() {
        position = sectionEnd;
        return false;
    };
    long size = DictFileSize(image);
    long limit = sectionEnd < size ? sectionEnd : size;
    if (size < 0 || position < 0 || long(position) + 2 > limit) return stop();

    // A record that a scan from a section start reaches was parsed when the
    // image was built: only the fields it writes are copied.
    if (const DictRecordImage* r = image->RecordAt(position, d.NextRecordIndex)) {
        ++d.NextRecordIndex;
        if (long(r->Next) > limit || !r->Readable) return stop();
        position = TakeImageRecord(*image, *r);
        name = r->Name;
        return true;
    }

    byte head[2];
    if (!ReadAt(image, position, head, 2)) return stop();
    const int n = head[0] * 256 + head[1];
    if (n > kMaxRecordBody || long(position) + 2 + n > limit) return stop();
    // Parse into a copy first, so a faulty record leaves the tables as they were.
    common::ThreadKept<ParsedSteps> kept;
    PatternAtom (&steps)[kMaxPatternAtoms + 2] = kept.get().Steps;
    std::memcpy(steps, d.Pattern, sizeof steps);
    byte count = 0;
    PString<kMaxRecordName> text;
    if (!ParseRecordBody(image->Bytes.data() + position + 2, n, steps, count, text)) return stop();
    std::memcpy(d.Pattern, steps, sizeof steps);
    d.PatternAtomCount = count;
    name = text;
    position += 2 + n;
    return true;
}

const DictImage* GroupScanImage() {
    const DictImage* image = CurrentImage();
    return image && image->GroupScan.Usable ? image : nullptr;
}

const PString<kMaxRecordName>& ReadPlannedRecord(const DictImage& image, std::size_t i) {
    const DictRecordImage& r = image.Records[image.GroupScan.Entries[i].Record];
    Dict().DictPos = TakeImageRecord(image, r);
    return r.Name;
}

void SkipPlannedRecord(const DictImage& image, std::size_t i) {
    const DictRecordImage& r = image.Records[image.GroupScan.Entries[i].Record];
    if (!RecordWritesCharges(r.Kind)) return;  // it writes nothing a later match reads
    DictionaryState& d = Dict();
    const PatternAtom* src = image.Steps.data() + r.FirstStep;
    StepFields charges;
    charges.Charge = true;
    for (int k = 1; k <= r.Count; ++k) WriteStepFields(d.Pattern[k], src[k - 1], charges);
}

namespace {

// Whether some query atom passes the test of the step need asks for, the
// step's charge being charge.
bool NeedMet(const DictionaryState& d, const GroupStepNeed& need, byte charge) {
    auto passes = [&](int q) {
        return d.QueryElement[q] == need.Element && d.QueryUnsaturation[q] == need.Unsaturation &&
               (d.IgnoreCharges == 1 || d.QueryCharge[q] == charge) &&
               (need.NeighbourSum == 0 || d.QueryNeighbourSum[q] == need.NeighbourSum) &&
               need.MinConnections <= d.QueryConnections[q] && d.QueryConnections[q] <= need.MaxConnections;
    };
    if (need.Element == kExcludedElement) {
        // Closed atoms stay in the lists of the elements they had.
        for (int q = 1; q <= d.QueryAtomCount; ++q)
            if (passes(q)) return true;
        return false;
    }
    for (int q = d.LastOfElement[need.Element]; q > 0; q = d.PreviousOfElement[q])
        if (passes(q)) return true;
    return false;
}

}  // namespace

bool PassOverUnmatchedRecord(const DictImage& image, std::size_t i) {
    const GroupScanPlan& plan = image.GroupScan;
    const GroupScanEntry& e = plan.Entries[i];
    DictionaryState& d = Dict();
    if (!e.Runnable) {
        d.RingFlag = 1;  // the matcher's last pass sets it and writes nothing else
        return true;
    }
    const DictRecordImage& r = image.Records[e.Record];
    const PatternAtom* src = image.Steps.data() + r.FirstStep;
    const bool ownCharges = RecordWritesCharges(r.Kind);
    bool unmatched = false;
    for (std::uint32_t k = e.FirstNeed; k < e.FirstNeed + e.NeedCount && !unmatched; ++k) {
        const GroupStepNeed& need = plan.Needs[k];
        const byte charge = ownCharges ? src[need.Step - 1].Charge : d.Pattern[need.Step].Charge;
        unmatched = !NeedMet(d, need, charge);
    }
    if (!unmatched) return false;
    // As the searches of the record leave the tables when they find nothing.
    for (int k = 1; k <= r.Count; ++k) d.CurrentMax[k] = src[k - 1].MaxConnections;
    d.SkipCount = 0;
    std::memset(d.MatchedQueryAtom, 0, sizeof d.MatchedQueryAtom);
    d.RingFlag = 1;
    return true;
}

void SettleGroupScan(const DictImage& image, std::size_t read) {
    DictionaryState& d = Dict();
    const GroupScanPlan& plan = image.GroupScan;
    if (read < plan.Entries.size()) {
        // Stopped part-way: every record up to there written again in turn.
        for (std::size_t i = 0; i < read; ++i) CopyRecordFields(image, image.Records[plan.Entries[i].Record], d.Pattern);
        return;
    }
    for (std::size_t k = 1; k < plan.Final.size(); ++k) WriteStepFields(d.Pattern[k], plan.Final[k].Value, plan.Final[k]);
    if (!plan.Entries.empty()) d.PatternAtomCount = plan.FinalCount;
    if (plan.LooksUpRecords) d.NextRecordIndex = plan.FinalNextIndex;
    d.DictPos = plan.FinalPos;
}

void BuildQuery(const AtomSet& atoms) {
    DictionaryState& d = Dict();
    const NamingState& s = St();
    byte number[kMaxAtoms + 1] = {};  // query number of each atom, 0 outside the set
    d.QueryAtomCount = 0;
    int last = s.AtomCount <= kMaxAtoms ? s.AtomCount : kMaxAtoms;
    for (int a = 1; a <= last; ++a) {
        if (!atoms.has(static_cast<unsigned>(a))) continue;
        byte q = ++d.QueryAtomCount;
        number[a] = q;
        d.QueryAtom[q] = static_cast<byte>(a);
        d.QueryElement[q] = s.AtomElement[a];
        d.QueryCharge[q] = s.AtomCharge[a];
    }
    for (int q = d.QueryAtomCount + 1; q <= kMaxAtoms; ++q) {
        d.QueryAtom[q] = d.QueryElement[q] = d.QueryCharge[q] = 0;
        d.QueryConnections[q] = d.QueryUnsaturation[q] = d.QueryNeighbourSum[q] = 0;
    }
    d.QueryConnections[0] = 0;
    // Without a bond matrix BondRow gives a zero row: no neighbours.
    for (int q = 1; q <= d.QueryAtomCount; ++q) {
        int a = d.QueryAtom[q];
        int connections = 0, sum = 0;
        ForEachBondInRow(BondRow(a), last, [&](int b, byte cell) {  // cell = Bond(a, b)
            if (!number[b]) return;
            d.QueryNeighbours[q][++connections] = number[b];
            sum += cell;
        });
        d.QueryConnections[q] = static_cast<byte>(connections);
        d.QueryUnsaturation[q] = static_cast<byte>(sum - connections);
        d.QueryNeighbourSum[q] = 0;
    }
    std::memset(d.LastOfElement, 0, sizeof d.LastOfElement);
    std::memset(d.PreviousOfElement, 0, sizeof d.PreviousOfElement);
    for (int q = 1; q <= d.QueryAtomCount; ++q) {
        d.PreviousOfElement[q] = d.LastOfElement[d.QueryElement[q]];
        d.LastOfElement[d.QueryElement[q]] = static_cast<byte>(q);
    }
    for (int q = 1; q <= d.QueryAtomCount; ++q)
        for (int k = 1; k <= d.QueryConnections[q]; ++k) {
            byte r = d.QueryNeighbours[q][k];
            d.QueryNeighbourSum[r] = static_cast<byte>(d.QueryNeighbourSum[r] + d.QueryElement[q]);
        }
    std::memset(d.InUse, 0, sizeof d.InUse);
    d.SkipCount = 0;
}

namespace {

enum class Variant { Group, Ring };

struct Run {
    Variant variant;
    byte mode;
    const AtomSet* allowed;
};

bool Bonded(const DictionaryState& d, int q, int r) {
    if (r == 0) return false;
    for (int k = 1; k <= d.QueryConnections[q]; ++k)
        if (d.QueryNeighbours[q][k] == r) return true;
    return false;
}

bool ClosuresBonded(const DictionaryState& d, const PatternAtom& p, int q) {
    for (int k = 1; k <= p.ClosureCount; ++k)
        if (!Bonded(d, q, d.MatchedQueryAtom[p.Closures[k]])) return false;
    return true;
}

bool Admitted(const DictionaryState& d, const Run& run, int q) {
    unsigned atom = d.QueryAtom[q];
    if (run.mode == 0) return run.allowed && run.allowed->has(atom);
    if (run.mode == 1) return !d.AdjacentOtherRing.has(atom) && !d.MatchedAtoms.has(atom);
    return false;
}

bool ConnectionsFit(const DictionaryState& d, int s, int q) {
    return d.Pattern[s].MinConnections <= d.QueryConnections[q] && d.QueryConnections[q] <= d.CurrentMax[s];
}

bool SumFits(const DictionaryState& d, const PatternAtom& p, int q) {
    return p.NeighbourSum == 0 || p.NeighbourSum == d.QueryNeighbourSum[q];
}

bool StartPasses(const DictionaryState& d, const Run& run, int q) {
    const PatternAtom& p = d.Pattern[1];
    if (p.Element != d.QueryElement[q] || !SumFits(d, p, q) || !ConnectionsFit(d, 1, q)) return false;
    if (run.variant == Variant::Ring) return Admitted(d, run, q);
    if (p.Unsaturation != d.QueryUnsaturation[q]) return false;
    return d.IgnoreCharges == 1 || p.Charge == d.QueryCharge[q];
}

// The test of step s (opcode below 18) for candidate q.
bool StepPasses(const DictionaryState& d, const Run& run, int s, int q) {
    const PatternAtom& p = d.Pattern[s];
    if (d.InUse[q]) return false;
    const byte op = p.Opcode;
    if (op == 0 || op == 1) {
        if (run.variant == Variant::Ring && !Admitted(d, run, q)) return false;
        if (run.variant == Variant::Group) {
            if (p.Unsaturation != d.QueryUnsaturation[q]) return false;
            if (d.IgnoreCharges != 1 && p.Charge != d.QueryCharge[q]) return false;
        }
        if (p.Element != 0 && p.Element != d.QueryElement[q]) return false;
        return SumFits(d, p, q) && ConnectionsFit(d, s, q) && ClosuresBonded(d, p, q);
    }
    if (op == 6 || op == 7) {
        if (run.variant == Variant::Ring) return false;
        return p.Unsaturation == d.QueryUnsaturation[q] && SumFits(d, p, q) && ConnectionsFit(d, s, q) &&
               ClosuresBonded(d, p, q);
    }
    if (op == 8 || op == 9) {
        if (run.variant == Variant::Ring) return !d.MatchedAtoms.has(d.QueryAtom[q]);
        if (d.RingFlag == kAttachmentAnywhere || p.Element != kElementAttachment) return true;
        const unsigned atom = d.QueryAtom[q];
        if (d.RingFlag == kAttachmentOnRing) return St().RingAtomSet.has(atom);
        if (d.RingFlag == kAttachmentUntaken) return St().RingAtomSet.has(atom) || !d.MatchedAtoms.has(atom);
        return false;
    }
    return false;  // opcodes 2..5 and 10..17 never find an atom
}

int CandidateStart(const DictionaryState& d, int s) {
    if (d.Pattern[s].Opcode >= pattern::kFirstNonStepOpcode) return 0;
    return d.QueryConnections[d.MatchedQueryAtom[d.Pattern[s].Link]];
}

void Release(DictionaryState& d, int from, int to) {
    for (int k = from; k <= to; ++k) {
        if (d.MatchedQueryAtom[k]) d.InUse[d.MatchedQueryAtom[k]] = 0;
    }
}

void PopSkipsAbove(DictionaryState& d, int s) {
    while (d.SkipCount > 0 && d.SkipStep[d.SkipCount] > s) {
        ++d.CurrentMax[d.SkipLink[d.SkipCount]];
        --d.SkipCount;
    }
}

// The depth-first search of both variants; the matched start atom, or 0.
int Search(const Run& run, int start) {
    DictionaryState& d = Dict();
    if (!ProgramRunnable(d.Pattern, d.PatternAtomCount)) return 0;
    const int n = d.PatternAtomCount;
    if (start > d.QueryAtomCount) start = d.QueryAtomCount;
    // Only the steps of the program: the end step (which the record writes
    // no bound for) has no connections to test.
    for (int s = 1; s <= n; ++s) d.CurrentMax[s] = d.Pattern[s].MaxConnections;
    d.SkipCount = 0;
    // Only an atom of the first step's element can start a match: the
    // starts are taken from that element's list, in the same descending
    // order (all of them for the element of closed atoms, which the lists do
    // not keep).
    const byte first = d.Pattern[1].Element;
    const bool byElement = first != kExcludedElement;
    int q0 = start;
    if (byElement) {
        q0 = d.LastOfElement[first];
        while (q0 > start) q0 = d.PreviousOfElement[q0];
    }
    for (; q0 >= 1; q0 = byElement ? d.PreviousOfElement[q0] : q0 - 1) {
        // (Neither test reads the match table, so it is cleared only for a
        // start that passes them.)
        if (d.InUse[q0] || !StartPasses(d, run, q0)) continue;
        std::memset(d.MatchedQueryAtom, 0, sizeof d.MatchedQueryAtom);
        d.MatchedQueryAtom[1] = static_cast<byte>(q0);
        d.InUse[q0] = 1;
        int s = 2;
        int index = CandidateStart(d, 2);
        while (s > 1) {
            const PatternAtom& p = d.Pattern[s];
            if (p.Opcode == kOpcodeEnd) {
                Release(d, 1, s - 1);
                PopSkipsAbove(d, 0);
                for (int k = s; k <= n + 1; ++k) d.MatchedQueryAtom[k] = 0;
                return q0;
            }
            const int linkAtom = d.MatchedQueryAtom[p.Link];
            int found = 0;
            while (index > 0) {
                int candidate = d.QueryNeighbours[linkAtom][index];
                --index;
                if (!StepPasses(d, run, s, candidate)) continue;
                if (p.Opcode == 7 && d.QueryElement[candidate] != element::kHydrogen) index = 0;  // must be hydrogen
                else found = candidate;
                break;
            }
            if (!found && (p.Opcode & 1) && (d.SkipCount == 0 || d.SkipStep[d.SkipCount] != s) &&
                d.CurrentMax[p.Link] > d.QueryConnections[linkAtom]) {
                // An optional step whose atom is absent.
                --d.CurrentMax[p.Link];
                ++d.SkipCount;
                d.SkipStep[d.SkipCount] = static_cast<byte>(s);
                d.SkipLink[d.SkipCount] = p.Link;
                d.SavedCandidate[s] = 0;
                d.MatchedQueryAtom[s] = 0;
                ++s;
                index = CandidateStart(d, s);
                continue;
            }
            if (!found) {
                int b = p.Back < 1 ? 1 : p.Back;
                Release(d, b, s - 1);
                index = d.SavedCandidate[b];
                for (int k = b > 1 ? b : 2; k < s; ++k) d.MatchedQueryAtom[k] = 0;
                s = b;
                PopSkipsAbove(d, s);
                continue;
            }
            d.SavedCandidate[s] = static_cast<byte>(index);
            d.MatchedQueryAtom[s] = static_cast<byte>(found);
            d.InUse[found] = 1;
            ++s;
            index = CandidateStart(d, s);
        }
        d.InUse[q0] = 0;
        PopSkipsAbove(d, 0);
    }
    std::memset(d.MatchedQueryAtom, 0, sizeof d.MatchedQueryAtom);
    return 0;
}

}  // namespace

bool MatchNext(byte start) {
    DictionaryState& d = Dict();
    Run run{Variant::Group, 0, nullptr};
    d.ClosedCount = 0;
    if (Search(run, start) == 0) return false;
    for (int s = 1; s <= d.PatternAtomCount && s <= kMaxPatternAtoms + 1; ++s) {
        const PatternAtom& p = d.Pattern[s];
        if (p.Opcode == kOpcodeEnd) break;
        int q = d.MatchedQueryAtom[s];
        if (q == 0 || p.Element == kElementAttachment || (p.Opcode >= 6 && p.Opcode <= 15)) continue;
        const byte k = ++d.ClosedCount;
        d.ClosedAtom[k] = static_cast<byte>(q);
        d.ClosedElement[k] = d.QueryElement[q];
        d.ClosedWasMatched[k] = d.MatchedAtoms.has(d.QueryAtom[q]) ? 1 : 0;
        d.QueryElement[q] = kExcludedElement;
        d.MatchedAtoms.add(d.QueryAtom[q]);
    }
    return true;
}

AtomSet LastMatchClosed() {
    const DictionaryState& d = Dict();
    AtomSet closed;
    for (int k = 1; k <= d.ClosedCount; ++k) closed.add(d.QueryAtom[d.ClosedAtom[k]]);
    return closed;
}

void ReopenLastMatch() {
    DictionaryState& d = Dict();
    for (int k = d.ClosedCount; k >= 1; --k) {
        const byte q = d.ClosedAtom[k];
        d.QueryElement[q] = d.ClosedElement[k];
        if (!d.ClosedWasMatched[k]) d.MatchedAtoms.remove(d.QueryAtom[q]);
    }
    d.ClosedCount = 0;
}

bool MatchRingRecord(byte& start, byte mode, const AtomSet& allowed) {
    DictionaryState& d = Dict();
    const NamingState& st = St();
    if (mode != 0) {
        // The other-ring sets of the ring system under the driver's cursor.
        AtomSet system;
        const RingSystemRec* rs = st.RingSystemList;
        if (rs && rs->SystemNumber >= 1 && rs->SystemNumber <= kRingSlots && st.RingSystemSets[rs->SystemNumber])
            system = st.RingSystemSets[rs->SystemNumber]->First;
        AtomSet others = rs ? st.RingAtomSet - system : AtomSet{};
        d.AdjacentOtherRing.clear();
        int last = st.AtomCount <= kMaxAtoms ? st.AtomCount : kMaxAtoms;
        for (int a = others.next(0); a > 0 && a <= last; a = others.next(a)) {
            for (int b = system.next(0); b > 0 && b <= last; b = system.next(b))
                if (Bond(a, b) != 0) {
                    d.AdjacentOtherRing.add(static_cast<unsigned>(a));
                    break;
                }
        }
        d.MatchedAtoms = others - d.AdjacentOtherRing;
    }
    Run run{Variant::Ring, mode, &allowed};
    int q = Search(run, start);
    if (q == 0) return false;
    start = static_cast<byte>(q - 1);
    return true;
}

}  // namespace lexorin
