/*
 * Carries one attribute sample-size run from the box texts to the report, filling the outcome on
 * the way. Refused inputs return before the program state is touched; a text file that cannot be
 * written returns with its name stored but without new inputs or sizes. After the search the
 * sizes, their texts and the under-30 flag go into the state, and the report body takes the
 * inputs, texts and flag from there, so the report agrees with what is stored.
 */
#include "samplesize/attribute_run.h"

#include "reports/report_run.h"
#include "samplesize/attribute_search.h"
#include "samplesize/sample_size_reports.h"
#include "samplesize/size_texts.h"

#include <algorithm>

namespace tolvane::samplesize {

AttributeRunOutcome runAttributeSampleSize(const AttributeRunRequest& request,
                                           SampleSizeRunWindows& windows,
                                           platform::PrinterSink* printer,
                                           state::ProgramState& state) {
    AttributeRunOutcome outcome;
    // An empty box thus meets the minimum checks: an empty rate counts as 0 and is refused as
    // below 0.5.
    const auto orZero = [](const std::string& text) { return text.empty() ? "0" : text; };
    const AttributeInputCheck check = checkAttributeInputs(
        orZero(request.rateText), orZero(request.rangeText), orZero(request.universeText));
    if (check.problem) {
        outcome.problem = check.problem;
        return outcome;
    }
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }
    // A copy, because the levels may be filled in below while the request is const.
    AttributeRunRequest asked = request;
    if (std::none_of(asked.levels.begin(), asked.levels.end(),
                     [](bool ticked) { return ticked; })) {
        asked.levels = {true, true, true, true};
        asked.allLevels = true;
        outcome.everyLevelTicked = true;
    }

    state::SampleSizeState& sizes = state.sampleSize;
    const reports::ReportRequest report = sampleSizeReportRequest(
        request.device, request.textFilePath, printer, kBlanksBeforeTimeAttributeOrProbe);
    if (state::writesTextFile(request.device)) {
        sizes.TextFileName = request.textFilePath;
        // The file is written whole at the end; a name that cannot be written stops here.
        if (Status openable = reports::checkReportRequest(report); !openable) {
            outcome.stopMessage = openable.error();
            return outcome;
        }
    }

    sizes.AnticipatedRate = check.values.ratePercent;
    sizes.SampleSizeUniverse = check.values.universe;
    sizes.PrecisionRange = check.values.rangePercent;
    sizes.UnderThirtyFlag = false;

    windows.computing();
    const AttributeSearchResult result = attributeSampleSizeSearch(
        {check.values.ratePercent, check.values.rangePercent, check.values.universe, asked.levels});
    AttributeReportInputs body;
    for (std::size_t i = 0; i < 4; ++i) {
        // The state's arrays hold the levels from element 1 on: result 0 (80 percent) goes to
        // element 1, result 3 (99 percent) to element 4.
        sizes.AttrSampleSize[i + 1] = result.sizes[i];
        // The texts the results form shows, which the report prints.
        sizes.AttrSampleSizeText[i + 1] = attributeSizeText(result.sizes[i]);
        body.tickedLevels += asked.levels[i] ? 1 : 0;
        // allLevels prints a level without having it searched: with only 95 ticked and allLevels
        // set, one level is counted, four are printed, and the other three show the text for a
        // size not computed.
        body.printed[i] = asked.levels[i] || asked.allLevels;
        body.sizeTexts[i] = sizes.AttrSampleSizeText[i + 1];
    }
    sizes.UnderThirtyFlag = result.underThirty;
    outcome.diagnostics = result.diagnostics;
    outcome.computed = true;

    body.ratePercent = sizes.AnticipatedRate;
    body.rangePercent = sizes.PrecisionRange;
    body.universe = sizes.SampleSizeUniverse;
    body.underThirty = sizes.UnderThirtyFlag;
    const Status written = reports::writeReport(
        report, [&body](reports::ReportWriter& w) { writeAttributeReportBody(w, body); });
    if (!written) {
        // computed stays true here, because the sizes are already stored and can be shown without
        // the report.
        outcome.reportMessage = written.error();
    }
    return outcome;
}

} // namespace tolvane::samplesize
