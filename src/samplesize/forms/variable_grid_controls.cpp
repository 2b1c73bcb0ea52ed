/*
 * Builds the precision and confidence frames, ties each "All" box to its members, and turns the
 * ticks into the choice for a run. createGridFrames must come first, because the other box
 * functions work on the GridBoxes it returns. Around a run, gridChoiceOf gathers the input
 * beforehand, while takeGridDefaults and showReportMessage bring the outcome back to the screen.
 */
#include "samplesize/forms/variable_grid_controls.h"

#include "platform/ui/message_box.h"
#include "samplesize/forms/sample_size_controls.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QGroupBox>

namespace tolvane::samplesize::forms {

GridBoxes createGridFrames(QWidget& parent, double precisionLeft, double precisionTop,
                           double confidenceLeft, double confidenceTop, bool membersUntickAll) {
    GridBoxes boxes;
    auto* frame3 =
        ui::placeControl<QGroupBox>(&parent, "Frame3", precisionLeft, precisionTop, 2400, 2040);
    frame3->setTitle(QStringLiteral("Precision"));
    frame3->setToolTip(QStringLiteral("Sampling precision"));
    static const char* const kRowNames[] = {"chk1", "chk2", "chk5", "chk10", "chk15", "chkOther"};
    static const char* const kRowCaptions[] = {"1%", "2%", "5%", "10%", "15%", "Other"};
    // The first four boxes fill the left column and the last two start the right one. Index 3
    // stands at left 120, top 300 + 1080 = 1380; index 4 at left 1200, top 300; index 5 at top
    // 660. The "All" box follows one step lower, at 1020.
    for (std::size_t i = 0; i < 6; ++i) {
        const double left = i < 4 ? 120 : 1200;
        const double top =
            i < 4 ? 300 + 360 * static_cast<double>(i) : 300 + 360 * static_cast<double>(i - 4);
        boxes.rows[i] = ui::placeControl<QCheckBox>(
            frame3, kRowNames[i], QString::fromLatin1(kRowCaptions[i]), left, top, 1080, 285);
    }
    boxes.allRows = ui::placeControl<QCheckBox>(frame3, "chkAll2", QStringLiteral("All"), 1200,
                                                1020, 1080, 285);

    auto* frame2 =
        ui::placeControl<QGroupBox>(&parent, "Frame2", confidenceLeft, confidenceTop, 1680, 2040);
    frame2->setTitle(QStringLiteral("Confidence Level"));
    frame2->setToolTip(QStringLiteral("Confidence level for intervals"));
    static const char* const kColumnNames[] = {"chk80", "chk90", "chk95", "chk99"};
    static const char* const kColumnCaptions[] = {"80%", "90%", "95%", "99%"};
    // The last box stands at 300 + 990 = 1290, and the "All" box one step of 330 lower, at 1620. A
    // fifth level would need that box moved.
    for (std::size_t i = 0; i < 4; ++i) {
        boxes.columns[i] = ui::placeControl<QCheckBox>(
            frame2, kColumnNames[i], QString::fromLatin1(kColumnCaptions[i]), 120,
            300 + 330 * static_cast<double>(i), 1400, 285);
    }
    boxes.allColumns =
        ui::placeControl<QCheckBox>(frame2, "chkAll1", QStringLiteral("All"), 120, 1620, 1400, 285);

    // Row 5, "Other", is left out of the members, so this connection does not tick it along with
    // the fixed percentages; connectOtherPrecision wires it separately below.
    connectAllBox({boxes.rows[0], boxes.rows[1], boxes.rows[2], boxes.rows[3], boxes.rows[4]},
                  *boxes.allRows, membersUntickAll);
    connectAllBox({boxes.columns[0], boxes.columns[1], boxes.columns[2], boxes.columns[3]},
                  *boxes.allColumns, membersUntickAll);
    connectOtherPrecision(*boxes.rows[5], *boxes.allRows);
    return boxes;
}

void untickGridBoxes(const GridBoxes& boxes) {
    for (QCheckBox* box : boxes.columns) {
        box->setChecked(false);
    }
    boxes.allColumns->setChecked(false);
    for (QCheckBox* box : boxes.rows) {
        box->setChecked(false);
    }
    boxes.allRows->setChecked(false);
}

GridChoice gridChoiceOf(const GridBoxes& boxes) {
    const state::SampleSizeState& sizes = state::programState().sampleSize;
    GridChoice choice;
    for (std::size_t i = 0; i < 6; ++i) {
        choice.rows[i] = boxes.rows[i]->isChecked();
    }
    for (std::size_t i = 0; i < 4; ++i) {
        choice.columns[i] = boxes.columns[i]->isChecked();
    }
    // The "Other" values come from the program state and are filled in even when rows[5] is false,
    // so that flag has to decide whether they count.
    choice.otherPercent = sizes.OtherPrecision;
    choice.otherText = sizes.OtherPrecisionText;
    return choice;
}

// Only ever adds ticks: a frame whose flag is false keeps the user's own selection, and the two
// frames are treated independently.
void takeGridDefaults(const GridBoxes& boxes, const VariableRunOutcome& outcome) {
    // Ticking an "All" box ticks its members through its handler.
    if (outcome.allColumnsTaken && !boxes.allColumns->isChecked()) {
        boxes.allColumns->setChecked(true);
    }
    if (outcome.allRowsTaken && !boxes.allRows->isChecked()) {
        boxes.allRows->setChecked(true);
    }
}

void showReportMessage(const VariableRunOutcome& outcome) {
    if (!outcome.reportMessage.empty()) {
        ui::msgBox(QString::fromStdString(outcome.reportMessage));
    }
}

} // namespace tolvane::samplesize::forms
