// Fuzz target: any bytes as a text in the linear notation, read into a
// connection table; what reads is written back as text and as a record, and
// a table that passes the valence check goes through the stereo driver (its
// Fischer centres and descriptors included).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarvel/ct/ct.h"
#include "tarvel/ct/linear_to_ct.h"
#include "tarvel/formats/linear_reader.h"
#include "tarvel/formats/linear_writer.h"
#include "tarvel/formats/record_reader.h"
#include "tarvel/formats/record_writer.h"
#include "tarvel/log/log.h"
#include "tarvel/stereo/stereo.h"

using namespace tarvel;

namespace {
constexpr int kStereoAtomLimit = 250;

// A connection table and the reader's state that fills it; the work area
// hands the state to the callbacks.
struct TableReading {
    CT ct;
    LinearToCtState state;
    alignas(void*) unsigned char work[kLinearWorkSize];
    TableReading() { Reset(); }
    void Reset() {
        ct.ct_Construct(4, 4, 20, 20, 0);
        state = LinearToCtState{};
        state.ct = &ct;
        void* user = &state;
        __builtin_memcpy(work, &user, sizeof user);
    }
    int Parse(const std::vector<char>& text, std::size_t size, int workSize) {
        int r = ParseLinearCode(text.empty() ? "" : text.data(), static_cast<long>(size), work, workSize,
                                &kLinearToCtCallbacks);
        LinearToCtFreePending(state);
        return r;
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LogOpen();
    {
        // The text in a buffer of its own size, without a terminator.
        std::vector<char> text(data, data + size);
        TableReading reading;
        CT& ct = reading.ct;
        unsigned char* work = reading.work;
        // Several work-area sizes: no text buffer, a small one, the usual one.
        static const int sizes[] = {kLinearMinWork, kLinearTextStart + 9, kLinearWorkSize};
        int r = 0;
        for (int workSize : sizes) {
            reading.Reset();
            r = reading.Parse(text, size, workSize);
        }
        if (r == 0 && ct.ct_Pack() == 0) {
            {
                // Only tables of the size the stereo driver is asked about:
                // an alternating chain of thousands of implied atoms keeps
                // its ring tests busy for seconds.
                TableReading perceived;
                int atoms = 0;
                if (perceived.Parse(text, size, kLinearWorkSize) == 0 && perceived.ct.ct_Pack() == 0) {
                    for (int f = 0; f < perceived.ct.FragCount(); ++f) atoms += perceived.ct.AtomCount(f);
                    if (atoms <= kStereoAtomLimit && perceived.ct.ct_CheckValences(1) >= 0)
                        AssignStereo(perceived.ct, 0, 0);
                }
            }
            std::vector<char> out(4096);
            WriteLinearCode(ct, 0, out.data(), static_cast<int>(out.size()));
            WriteLinearCode(ct, kLinWriteValencies | kLinWriteAtomXyz, out.data(), 64);
            std::vector<unsigned char> rec(70000);
            if (MakeRecord(ct, 0, rec.data(), static_cast<int>(rec.size())) == 0) {
                CT back;
                back.ct_Construct(4, 4, 20, 20, 0);
                LinearToCtState s2;
                s2.ct = &back;
                unsigned char scanWork[360] = {};
                std::size_t length = (static_cast<std::size_t>(rec[0]) << 8) | rec[1];
                ScanRecord(rec.data(), length, &s2, scanWork, sizeof scanWork, &kLinearToCtCallbacks);
                LinearToCtFreePending(s2);
            }
        }
        // No callbacks at all.
        LinearReaderCallbacks none;
        ParseLinearCode(text.empty() ? "" : text.data(), static_cast<long>(size), work, kLinearWorkSize, &none);
    }
    LogClose();
    return 0;
}
