/*
 * Fills the format tables: each reader paired with the work size it needs, the shared callback
 * table that stores either format into a connection table, and both writers.
 */
#include "tarvel/formats/format_table.h"

#include "tarvel/ct/linear_to_ct.h"
#include "tarvel/formats/linear_writer.h"
#include "tarvel/formats/record_format.h"
#include "tarvel/formats/record_reader.h"
#include "tarvel/formats/record_writer.h"

namespace tarvel {

const StructureReaderFormats kStructureReaders = {
    {kLinearWorkSize, &ParseLinearCode},
    {kRecordScanWork, &ScanRecord},
    &kLinearToCtCallbacks,
};

const StructureWriterFormats kStructureWriters = {&WriteLinearCode, &MakeRecord};

}  // namespace tarvel
