// Reader of the binary registry record.  It reports the record through the
// callbacks of the linear notation reader, so that the same callbacks fill a
// connection table from either format.
#pragma once

#include <cstddef>

#include "tarvel/formats/linear_reader.h"

namespace tarvel {

enum RecordReadCode {
    kRecEMissingCallback = -1001,
    kRecEPrescan = -1027,
    kRecEDefect = -1099,
    kRecWorkTooSmall = 1000,
};

// Reads the record of recordSize bytes (its length field must not pass
// them).  user is handed to every callback; the work area of at least 360
// bytes holds the scan options in its first 32-bit word on entry and the
// registry number (and in its fifth byte the excess-hydrogen flag) on
// success.  0 or a code.
int ScanRecord(const unsigned char* record, std::size_t recordSize, void* user, void* work, int workSize,
               const LinearReaderCallbacks* callbacks);

}  // namespace tarvel
