// The report "VARIABLE APPRAISAL WITH UNKNOWN UNIVERSE SIZE": the figures of the two samples and
// the estimation at 80, 90 and 95 percent.  One page, not filled and not numbered; the text file
// ends with one empty line more than the printed page.
#pragma once

#include "appraisal/variable/unknown_universe/unknown_universe_appraisal.h"
#include "platform/printer_sink.h"
#include "platform/result.h"
#include "reports/report_run.h"
#include "state/codes.h"

#include <string>

namespace tolvane::appraisal::variable {

struct UnknownUniverseReportRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string auditName;
    std::string reportFileName;
    platform::PrinterSink* printer = nullptr;
};

reports::ReportRequest unknownUniverseReportRequest(const UnknownUniverseReportRequest& request);

void writeUnknownUniverseReportBody(reports::ReportWriter& writer,
                                    const UnknownUniverseInputs& inputs,
                                    const UnknownUniverseAppraisal& appraisal);

Status writeUnknownUniverseReport(const UnknownUniverseReportRequest& request,
                                  const UnknownUniverseInputs& inputs,
                                  const UnknownUniverseAppraisal& appraisal);

} // namespace tolvane::appraisal::variable
