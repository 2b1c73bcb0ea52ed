/*
 * Passes the values of a probe sample from text, a text file, a worksheet or a database table into
 * an accumulator and returns the estimates or a failure. Each public function only wraps its
 * reader in a lambda that takes a sink. The shared template owns the accumulator, so each call
 * starts from nothing.
 */
#include "samplesize/probe_sample_input.h"

#include <optional>

namespace tolvane::samplesize {

namespace {

// Runs one reader into an accumulator, then forms the estimates.
template <class Read> ProbeOutcome estimatesFrom(Read read) {
    ProbeAccumulator values;
    // The sink refers to a local accumulator and is valid only during this call. When the reader
    // fails, the values already added are dropped.
    if (std::optional<ProbeFailure> failure = read([&values](double v) { values.add(v); })) {
        return *failure;
    }
    Result<ProbeEstimates> estimates = probeEstimates(values);
    // The read succeeded but gave fewer than two values or no spread. This always ends with
    // EndRun, whereas a reader's failure keeps its own ending.
    if (!estimates) {
        return ProbeFailure{ProbeEnd::EndRun, estimates.error()};
    }
    return *estimates;
}

} // namespace

ProbeOutcome readProbeText(std::string_view contents) {
    return estimatesFrom([&](const datasources::ProbeValueSink& sink) {
        return datasources::readProbeText(contents, sink);
    });
}

ProbeOutcome readProbeTextFile(const std::string& path) {
    return estimatesFrom([&](const datasources::ProbeValueSink& sink) {
        return datasources::readProbeTextFile(path, sink);
    });
}

ProbeOutcome readProbeWorkbook(const platform::workbook::Sheet& sheet, bool labelsRow,
                               bool lineNumbers, long count) {
    return estimatesFrom([&](const datasources::ProbeValueSink& sink) {
        return datasources::readProbeWorkbook(sheet, labelsRow, lineNumbers, count, sink);
    });
}

ProbeOutcome readProbeTable(const std::string& databasePath, const std::string& table,
                            const std::string& field) {
    return estimatesFrom([&](const datasources::ProbeValueSink& sink) {
        return datasources::readProbeTable(databasePath, table, field, sink);
    });
}

} // namespace tolvane::samplesize
