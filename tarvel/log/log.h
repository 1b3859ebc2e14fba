// The log of the stereo library, its message list and the record store that
// holds the list.
//
// Every stage writes its diagnostics through LogPrintf.  In list mode (on for
// the length of one AssignCip call) each line is filed in the message list,
// from which AssignCip hands the lines to the caller's sink; otherwise the
// lines go to the standard output.  The log mode and the list belong to the
// calling thread, so calls on separate threads never see each other's lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tarvel {

// Segmented store of variable-length records: index tables of 1024 entries
// chained one after another, data segments of 30000 bytes.
class RecordStore {
public:
    static constexpr int kTableEntries = 1024;
    static constexpr int kSegmentBytes = 30000;
    static constexpr int kMaxRecords = 32767;

    explicit RecordStore(int trace = 0);  // RecordStore_Init
    ~RecordStore();                       // RecordStore_Free
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    int Count() const { return count_; }
    int TableCount() const { return static_cast<int>(tables_.size()); }
    // index < 0 appends and returns the new index in index; otherwise replaces.
    int Put(int* index, const char* data, std::int32_t length);
    // buffer null: only the length.  length in: buffer size; out: record length.
    int Get(int index, char* buffer, std::int32_t* length) const;

private:
    struct Table {
        const char* address[kTableEntries] = {};
        std::int32_t length[kTableEntries] = {};
    };
    struct Segment {
        std::int32_t used = 0;
        char data[kSegmentBytes];
    };
    char* Room(std::int32_t length);

    int trace_ = 0;
    int count_ = 0;
    std::vector<std::unique_ptr<Table>> tables_;
    std::vector<std::unique_ptr<Segment>> segments_;
};

void LogOpen();
void LogClose();
bool LogListMode();
int LogPrintf(const char* format, ...);
// Formats into buffer of size bytes (always NUL-terminated when size > 0).
int StrPrintf(char* buffer, std::size_t size, const char* format, ...);
// Replaces every from by to, left to right, while text stays within limit
// characters; stops at the first replacement that would pass it.
char* StrReplace(char* text, const char* from, const char* to, std::size_t limit);
void* MemAlloc(std::size_t size);
int MemFree(void* block);

void MessageList_Add(const char* text);
// index < 0: returns the message count.  0 on success, -102 for a missing
// list, null arguments or a bad index, -103 for a buffer too small.
int MessageList_Get(int index, char* buffer, std::int32_t* length);
void MessageList_Free();
const RecordStore* MessageList();

const char* MessageText(int code);

}  // namespace tarvel
