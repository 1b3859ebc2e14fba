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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LogOpen();
    {
        // The text in a buffer of its own size, without a terminator.
        std::vector<char> text(data, data + size);
        CT ct;
        ct.ct_Construct(4, 4, 20, 20, 0);
        LinearToCtState state;
        state.ct = &ct;
        alignas(void*) unsigned char work[kLinearWorkSize];
        void* user = &state;
        __builtin_memcpy(work, &user, sizeof user);
        // Several work-area sizes: no text buffer, a small one, the usual one.
        static const int sizes[] = {kLinearMinWork, kLinearTextStart + 9, kLinearWorkSize};
        int r = 0;
        for (int workSize : sizes) {
            ct.ct_Construct(4, 4, 20, 20, 0);
            state = LinearToCtState{};
            state.ct = &ct;
            r = ParseLinearCode(text.empty() ? "" : text.data(), static_cast<long>(size), work, workSize,
                                &kLinearToCtCallbacks);
            LinearToCtFreePending(state);
        }
        if (r == 0 && ct.ct_Pack() == 0) {
            {
                CT perceived;
                perceived.ct_Construct(4, 4, 20, 20, 0);
                LinearToCtState s3;
                s3.ct = &perceived;
                alignas(void*) unsigned char work3[kLinearWorkSize];
                void* u3 = &s3;
                __builtin_memcpy(work3, &u3, sizeof u3);
                if (ParseLinearCode(text.empty() ? "" : text.data(), static_cast<long>(size), work3, kLinearWorkSize,
                                    &kLinearToCtCallbacks) == 0 &&
                    perceived.ct_Pack() == 0 && perceived.ct_CheckValences(1) >= 0)
                    AssignStereo(perceived, 0, 0);
                LinearToCtFreePending(s3);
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
