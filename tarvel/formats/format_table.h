// The structure formats the stereo library reads and writes, as one table:
// the linear notation and the binary registry record, each reader with the
// work area it needs, the callback table that fills a connection table from
// either, and the two writers.  Nothing in the library picks an entry; a
// caller that handles both formats can.
#pragma once

#include <cstddef>

#include "tarvel/ct/ct.h"
#include "tarvel/formats/linear_reader.h"

namespace tarvel {

using LinearReaderEntry = int (*)(const char* text, long length, void* work, int workSize,
                                  const LinearReaderCallbacks* callbacks);
using RecordReaderEntry = int (*)(const unsigned char* record, std::size_t recordSize, void* user, void* work,
                                  int workSize, const LinearReaderCallbacks* callbacks);

struct StructureReaderFormats {
    struct {
        int workSize;
        LinearReaderEntry entry;
    } linear;
    struct {
        int workSize;
        RecordReaderEntry entry;
    } record;
    const LinearReaderCallbacks* callbacks;  // into a connection table
};

struct StructureWriterFormats {
    int (*linear)(CT& ct, int options, char* output, int outputSize);
    int (*record)(CT& ct, int options, unsigned char* output, int outputSize);
};

extern const StructureReaderFormats kStructureReaders;
extern const StructureWriterFormats kStructureWriters;

}  // namespace tarvel
