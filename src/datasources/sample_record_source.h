// One interface over the places a variable appraisal reads its sample from: each record
// (text line, spreadsheet row, table record) hands over its values in order.
#pragma once

#include "platform/result.h"

#include <string>
#include <vector>

namespace tolvane::datasources {

struct SampleRecord {
    std::vector<double> values; // the record's values, without a text line's leading line number
    long position = 0;          // text line, spreadsheet row or table record, 1-based
};

class SampleRecordSource {
public:
    virtual ~SampleRecordSource() = default;
    // Reads the next record into `record`: true when one was read, false at the end of the
    // data, or the message that ends the run.
    virtual Result<bool> next(SampleRecord& record) = 0;
    // The message for values found after the sample's closing group marker.
    virtual std::string valuesAfterMarkerMessage(const SampleRecord& record) const = 0;
    // Whether a record is a line of a text file, which may give several items.
    virtual bool readsLines() const { return false; }
    // How a message names `record`: "Line 12" where it is a line, else "Record 12".
    virtual std::string recordPlace(const SampleRecord& record) const {
        return (readsLines() ? "Line " : "Record ") + std::to_string(record.position);
    }
};

} // namespace tolvane::datasources
