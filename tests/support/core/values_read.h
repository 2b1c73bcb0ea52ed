// The values a text reader gives, one after another, or the message that stopped it: the
// free-form reader and the probe sample reader over a text, for the tests that hold them to the
// values as written.
#pragma once

#include "datasources/free_form_text_reader.h"
#include "datasources/probe_sample_readers.h"
#include "support/core/sample_records.h"

#include <string>
#include <vector>

namespace tolvane::test_support {

struct ValuesRead {
    std::vector<double> values;
    std::string error; // "" where the reader read to the end
};

inline ValuesRead valuesOf(datasources::SampleRecordSource& reader) {
    const ReadAll all = readAllRecords(reader);
    ValuesRead out{{}, all.error};
    for (const auto& record : all.records) {
        out.values.insert(out.values.end(), record.begin(), record.end());
    }
    return out;
}

inline ValuesRead freeFormValues(const std::string& text, bool twoValues = false) {
    datasources::FreeFormTextReader reader(text, twoValues);
    return valuesOf(reader);
}

inline ValuesRead probeValues(const std::string& text) {
    ValuesRead out;
    if (const auto failure =
            datasources::readProbeText(text, [&](double v) { out.values.push_back(v); })) {
        out.error = failure->message;
    }
    return out;
}

} // namespace tolvane::test_support
