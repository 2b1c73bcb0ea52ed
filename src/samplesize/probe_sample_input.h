// A probe sample's estimated mean and standard deviation from the readers of the probe sample
// (datasources/probe_sample_readers.h): the values each reader hands over are accumulated in
// one pass, and a read that fails keeps its message and the way it ends the run.
#pragma once

#include "datasources/probe_sample_readers.h"
#include "samplesize/probe_estimates.h"

#include <string>
#include <string_view>
#include <variant>

namespace tolvane::samplesize {

using datasources::openProbeWorkbook;
using datasources::ProbeEnd;
using datasources::ProbeFailure;
using datasources::ProbeWorkbook;

using ProbeOutcome = std::variant<ProbeEstimates, ProbeFailure>;

ProbeOutcome readProbeText(std::string_view contents);
ProbeOutcome readProbeTextFile(const std::string& path);
ProbeOutcome readProbeWorkbook(const platform::workbook::Sheet& sheet, bool labelsRow,
                               bool lineNumbers, long count);
ProbeOutcome readProbeTable(const std::string& databasePath, const std::string& table,
                            const std::string& field);

} // namespace tolvane::samplesize
