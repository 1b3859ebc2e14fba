// Fuzz target: any bytes as a binary registry record, read into a
// connection table; what reads is written back as a record, which is read
// again, and as text.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarvel/ct/ct.h"
#include "tarvel/ct/linear_to_ct.h"
#include "tarvel/formats/linear_writer.h"
#include "tarvel/formats/record_reader.h"
#include "tarvel/formats/record_writer.h"
#include "tarvel/log/log.h"

using namespace tarvel;

namespace {
int Read(const std::vector<unsigned char>& record, CT& ct) {
    ct.ct_Construct(4, 4, 20, 20, 0);
    LinearToCtState state;
    state.ct = &ct;
    unsigned char work[360] = {};
    int r = ScanRecord(record.data(), record.size(), &state, work, sizeof work, &kLinearToCtCallbacks);
    LinearToCtFreePending(state);
    return r;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LogOpen();
    {
        std::vector<unsigned char> record(data, data + size);
        CT ct;
        int r = Read(record, ct);
        if (r == 0 && ct.ct_Pack() == 0) {
            std::vector<unsigned char> rec(70000);
            if (MakeRecord(ct, 0, rec.data(), static_cast<int>(rec.size())) == 0) {
                // What the writer writes is a well-formed record: its
                // envelope and sections always read.  (A table the reader
                // filled from odd stereo data may still be refused by a
                // stereo decoder, for example ligand digits given twice.)
                rec.resize(static_cast<std::size_t>(rec[0]) << 8 | rec[1]);
                CT back;
                if (Read(rec, back) < 0) __builtin_trap();
            }
            std::vector<char> out(4096);
            WriteLinearCode(ct, 0, out.data(), static_cast<int>(out.size()));
        }
    }
    LogClose();
    return 0;
}
