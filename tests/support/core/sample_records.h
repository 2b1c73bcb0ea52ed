// Reads every record of a sample reader, for the reader tests.
#pragma once

#include "datasources/sample_record_source.h"

#include <string>
#include <vector>

namespace tolvane::test_support {

struct ReadAll {
    std::vector<std::vector<double>> records; // the values of each record read
    std::string error;                        // the message that stopped the reading, or ""
};

// Calls next() until the reader ends or fails, keeping each record's values.
inline ReadAll readAllRecords(datasources::SampleRecordSource& reader) {
    ReadAll out;
    datasources::SampleRecord record;
    for (;;) {
        auto more = reader.next(record);
        if (!more) {
            out.error = more.error();
            return out;
        }
        if (!*more) {
            return out;
        }
        out.records.push_back(record.values);
    }
}

} // namespace tolvane::test_support
