// The precision and confidence frames of the two variable sample-size forms, and the steps of
// their OK runs that they share: completing the choice, the grid request, the grid in the state
// record, the format pass of the results form and the report.
#pragma once

#include "reports/report_run.h"
#include "samplesize/sample_size_grid.h"
#include "samplesize/sample_size_reports.h"

#include <array>
#include <functional>

class QCheckBox;
class QWidget;

namespace tolvane::samplesize::forms {

struct GridBoxes {
    std::array<QCheckBox*, 6> rows{};    // chk1, chk2, chk5, chk10, chk15, chkOther
    QCheckBox* allRows = nullptr;        // chkAll2
    std::array<QCheckBox*, 4> columns{}; // chk80, chk90, chk95, chk99
    QCheckBox* allColumns = nullptr;     // chkAll1
};

// Builds Frame3 ("Precision") and Frame2 ("Confidence Level") at their places (twips); with
// `membersUntickAll` a change of a single box unticks its "All" box.
GridBoxes createGridFrames(QWidget& parent, double precisionLeft, double precisionTop,
                           double confidenceLeft, double confidenceTop, bool membersUntickAll);

// Unticks every box of both frames (the "Other" box gets its caption back).
void untickGridBoxes(const GridBoxes& boxes);

// The cells asked for, with the row 6 precision from the state record when "Other" is ticked
// and the z values of NormalZConstants (stored in ZValue as the forms do).
GridRequest gridRequestOf(const GridBoxes& boxes);

// Stores a computed grid: sizes, -99 where not requested, and the under-30 flag.
void storeGrid(const SampleSizeGrid& grid);

// The format pass of the variable results form: it is shown modally and invisibly, fills its
// boxes and copies their texts into GridSampleSizeText, then hides itself again.
void runVariableFormatPass();

// The cell texts of the last format pass, for the report.
GridTexts gridTextsFromState();

// The report of a run over the channel; a failure is shown as its message.
void writeSampleSizeReport(const reports::ReportRequest& request,
                           const std::function<void(reports::ReportWriter&)>& body);

} // namespace tolvane::samplesize::forms
