// Log, message list, record store and message catalogue.
#include "tarvel/log/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace tarvel {

namespace {

// List-mode lines are formatted into a buffer of this size, so vsnprintf cuts each one to 4000
// characters plus the terminator.
constexpr std::size_t kLogLine = 4001;

// Created once per thread by Log(); the message list stays null until MessageList_Add files the
// first line.
struct LogState {
    int stdoutMode = 1;  // 1: standard output, 0: list mode
    std::unique_ptr<RecordStore> list;
};

// Being thread_local, the mode and the list are per thread, so LogOpen on one thread leaves other
// threads printing to standard output.
LogState& Log() {
    thread_local LogState state;
    return state;
}

unsigned long Addr(const void* p) { return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)); }

// "%Fs" prints a text like "%s": every "Fs" of such a format loses its F.
std::string FixFormat(const char* format) {
    // A null format becomes empty. Only formats holding "%Fs" are changed, but then every "Fs"
    // loses its F, even one not after a '%': "Fs %Fs" becomes "s %s". After each erase the search
    // resumes at the kept 's'.
    std::string f(format ? format : "");
    if (f.find("%Fs") == std::string::npos) return f;
    for (std::size_t at = f.find("Fs"); at != std::string::npos; at = f.find("Fs", at)) f.erase(at, 1);
    return f;
}

// In list mode the returned count is vsnprintf's full length, which can exceed the 4000 characters
// actually filed.
int VLog(const char* format, va_list args) {
    std::string f = FixFormat(format);
    LogState& log = Log();
    if (log.stdoutMode) return std::vprintf(f.c_str(), args);
    char line[kLogLine];
    int n = std::vsnprintf(line, sizeof line, f.c_str(), args);
    MessageList_Add(line);
    return n;
}

}  // namespace

// ---- record store ---------------------------------------------------------

RecordStore::RecordStore(int trace) : trace_(trace) {
    if (trace_) LogPrintf("root = %lX\n", Addr(this));
}

// The body only traces; the unique_ptr vectors release tables and segments after it runs.
RecordStore::~RecordStore() {
    for (auto& s : segments_)
        if (trace_) LogPrintf("free seg %lX\n", Addr(s.get()));
    for (auto& t : tables_)
        if (trace_) LogPrintf("free tab %lX\n", Addr(t.get()));
    if (trace_) LogPrintf("free root %lX\n", Addr(this));
}

// Bump allocation from the last segment: when it cannot hold length bytes a fresh segment is
// opened, and the old one's leftover is never reused. Put has already checked that length is at
// most kSegmentBytes.
char* RecordStore::Room(std::int32_t length) {
    static char empty[1] = {0};
    if (length == 0) return empty;
    // Example: used 29990 and length 20 leaves 10 free bytes, so a new segment is taken.
    if (segments_.empty() || kSegmentBytes - segments_.back()->used < length) {
        Segment* seg = new (std::nothrow) Segment;
        if (!seg) return nullptr;
        segments_.emplace_back(seg);
        if (trace_) LogPrintf("get seg %lX\n", Addr(seg));
    }
    Segment& seg = *segments_.back();
    char* at = seg.data + seg.used;
    seg.used += length;
    return at;
}

// Codes: -105 bad arguments, -103 longer than a segment, -102 index not yet assigned, -101 no
// memory or kMaxRecords reached.
int RecordStore::Put(int* index, const char* data, std::int32_t length) {
    if (!index || (length != 0 && !data) || length < 0) return -105;
    if (length > kSegmentBytes) return -103;
    if (*index >= count_) return -102;
    if (*index < 0) {
        if (count_ >= kMaxRecords) return -101;
        bool chained = false;
        // A table is chained whenever count_ reaches a multiple of 1024; record 1024 opens
        // tables_[1].
        if (count_ % kTableEntries == 0) {
            Table* t = new (std::nothrow) Table;
            if (!t) return -101;
            tables_.emplace_back(t);
            chained = true;
            if (trace_) LogPrintf("get tab %lX\n", Addr(t));
        }
        char* room = Room(length);
        if (!room) {
            // Undoing the new table keeps tables_ matched to count_ when the data room cannot be
            // had.
            if (chained) {
                if (trace_) LogPrintf("remove tab %lX\n", Addr(tables_.back().get()));
                tables_.pop_back();
            }
            return -101;
        }
        if (length) std::memcpy(room, data, static_cast<std::size_t>(length));
        Table& t = *tables_[count_ / kTableEntries];
        t.address[count_ % kTableEntries] = room;
        t.length[count_ % kTableEntries] = length;
        *index = count_++;
    } else {
        Table& t = *tables_[*index / kTableEntries];
        int slot = *index % kTableEntries;
        char* room = const_cast<char*>(t.address[slot]);
        // The old room is reused when the new data fits. A zero-length record points at Room's
        // shared static byte, which must not be written, so it always gets new room. Bytes left
        // behind stay unused in their segment.
        if (length > t.length[slot] || t.length[slot] == 0) {
            room = Room(length);
            if (!room) return -101;
        }
        if (length) std::memcpy(room, data, static_cast<std::size_t>(length));
        t.address[slot] = room;
        t.length[slot] = length;
    }
    if (trace_) LogPrintf("store %d: %u bytes\n", *index, static_cast<unsigned>(length));
    return 0;
}

int RecordStore::Get(int index, char* buffer, std::int32_t* length) const {
    if (index < 0 || index >= count_) return -102;
    const Table& t = *tables_[index / kTableEntries];
    int slot = index % kTableEntries;
    if (!t.address[slot]) return -102;
    if (!length) return -103;
    std::int32_t n = t.length[slot];
    // A null buffer turns the call into a length query.
    if (!buffer) {
        *length = n;
        return 0;
    }
    // On entry *length is the buffer's capacity; on success it becomes the record length.
    if (*length < n) return -103;
    if (n) std::memcpy(buffer, t.address[slot], static_cast<std::size_t>(n));
    *length = n;
    return 0;
}

// ---- log ------------------------------------------------------------------

void LogOpen() { Log().stdoutMode = 0; }

// Leaving list mode also discards the list, so any lines wanted must be fetched before this.
void LogClose() {
    Log().stdoutMode = 1;
    MessageList_Free();
}

bool LogListMode() { return Log().stdoutMode == 0; }

int LogPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = VLog(format, args);
    va_end(args);
    return n;
}

// Returns the characters actually stored, capped at size-1. With size 5 and "abcdefg" the buffer
// holds "abcd" and 4 is returned. An encoding error leaves it empty and returns 0.
int StrPrintf(char* buffer, std::size_t size, const char* format, ...) {
    if (!buffer || size == 0) return 0;
    std::string f = FixFormat(format);
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, size, f.c_str(), args);
    va_end(args);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return static_cast<std::size_t>(n) < size ? n : static_cast<int>(size - 1);
}

// text needs room for limit+1 bytes. The search resumes after the inserted text, so a to
// containing from cannot loop. With "aXb", from "X", to "YY" and limit 3, the new length 4 exceeds
// 3 and nothing is replaced.
char* StrReplace(char* text, const char* from, const char* to, std::size_t limit) {
    if (!text || !from || !to || !*from) return text;
    std::size_t lf = std::strlen(from), lt = std::strlen(to);
    std::size_t len = std::strlen(text);
    for (char* at = std::strstr(text, from); at; at = std::strstr(at, from)) {
        if (len - lf + lt > limit) break;
        std::memmove(at + lt, at + lf, len - static_cast<std::size_t>(at - text) - lf + 1);
        std::memcpy(at, to, lt);
        len = len - lf + lt;
        at += lt;
    }
    return text;
}

void* MemAlloc(std::size_t size) { return std::malloc(size); }

int MemFree(void* block) {
    std::free(block);
    return 0;
}

// ---- message list ---------------------------------------------------------

void MessageList_Add(const char* text) {
    // The list is made on the first line, with tracing off; if that allocation fails the line is
    // dropped.
    if (!text) return;
    LogState& log = Log();
    if (!log.list) {
        log.list.reset(new (std::nothrow) RecordStore(0));
        if (!log.list) return;
    }
    std::size_t n = std::strlen(text);
    int index = -1;
    // Lines longer than one segment are skipped rather than stored.
    if (n <= static_cast<std::size_t>(RecordStore::kSegmentBytes))
        log.list->Put(&index, text, static_cast<std::int32_t>(n));  // a refused line is dropped
}

int MessageList_Get(int index, char* buffer, std::int32_t* length) {
    const RecordStore* list = Log().list.get();
    if (!list) return -102;
    // A negative index returns the count instead of a status code.
    if (index < 0) return list->Count();
    if (!buffer || !length) return -102;
    return list->Get(index, buffer, length);
}

void MessageList_Free() { Log().list.reset(); }

const RecordStore* MessageList() { return Log().list.get(); }

// ---- catalogue ------------------------------------------------------------

namespace {
struct Entry {
    int code;
    const char* text;
};
// The numbered texts of the stages that AssignCip runs, and those of the
// linear notation and record readers and writers whose wording is known.
const Entry kCatalogue[] = {
    {1, "Frag %d ==> Comp %d\n"},
    {2, "Bond %d - %d\n"},
    {3, "Frag %d not contiguous\n"},
    {4, "mismatch, old: %s, new: %s\n"},
    {7, "unexpected text: %Fs"},
    {8, "comp error: %Fs"},
    {9, "ignored (comp): %c %d"},
    {10, "frag error: %Fs"},
    {11, "ignored (frag): %c %d"},
    {12, "atom error: %Fs"},
    {13, "ignored (atom): %c %d"},
    {14, "bond error: %Fs"},
    {15, "ignored (bond): %c %d %d"},
    {20, "Make_Struct = %d"},
    {201, "inconsistent radical data\n"},
    {63, "ERROR SDF: RETC = %d, RC = %d\n"},
    {64, "ERROR DEFECT SDF RECORD, retc = %d\n"},
    {65, "FR list: %d/%d, %ld/%ld\n"},
    {66, "Bad sites: sites=%d, ligs=%d\n"},
    {67, "ERROR Stereo = %d:%d at atom %d\n"},
};
}  // namespace

// Searches from the end, so of two entries with the same code the later one wins. An unlisted code
// gives "UNKNOWN".
const char* MessageText(int code) {
    for (int i = static_cast<int>(sizeof kCatalogue / sizeof kCatalogue[0]) - 1; i >= 0; --i)
        if (kCatalogue[i].code == code) return kCatalogue[i].text;
    return "UNKNOWN";
}

}  // namespace tarvel
