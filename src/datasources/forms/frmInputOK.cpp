/*
 * Shows the figures of the sample just read and records whether the user accepted them. Each
 * activation clears the acceptance and refills the boxes from the shared variable-appraisal state,
 * while the calling form's data format chooses the captions and whether the second row appears. OK
 * sets the acceptance and hides the form, after which the code that showed it can ask accepted();
 * EXIT ends the program instead. Derived summary forms reuse all of this and change captions or
 * closing behaviour.
 */
#include "datasources/forms/frmInputOK.h"

#include "datasources/data_summary_lines.h"
#include "datasources/forms/data_source_caller.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

namespace {

// Asks for thousands separators and two decimals, with places for twelve digits before the point.
constexpr const char* kSumPicture = "###,###,###,###.00";

QString sumText(double value) {
    return ui::pictured(value, kSumPicture);
}

} // namespace

TOLVANE_REGISTER_FORM(frmInputOK)

frmInputOK::frmInputOK() {
    setObjectName(QStringLiteral("frmInputOK"));
    setWindowTitle(QStringLiteral("Data File Summary"));
    ui::resizeTwips(*this, 7200, 3600);

    Label1 =
        placeControl<QLabel>(this, "Label1", QStringLiteral("Sample    Size"), 240, 240, 2040, 285);
    txtsize = placeControl<QLineEdit>(this, "txtsize", 240, 600, 2040, 315);
    Label3 = placeControl<QLabel>(this, "Label3", QStringLiteral("  Nonzero Differences"), 2520,
                                  240, 2040, 285);
    txtNonzero = placeControl<QLineEdit>(this, "txtNonzero", 2520, 600, 2040, 315);
    Label2 = placeControl<QLabel>(this, "Label2", QStringLiteral("Sum of Examined Values"), 4800,
                                  240, 2160, 285);
    txtexam = placeControl<QLineEdit>(this, "txtexam", 4800, 600, 2160, 315);
    lblaud = placeControl<QLabel>(this, "lblaud", QStringLiteral("Sum of  Audited Values"), 240,
                                  1200, 2040, 285);
    txtaud = placeControl<QLineEdit>(this, "txtaud", 240, 1560, 2040, 315);
    lbldiff = placeControl<QLabel>(this, "lbldiff", QStringLiteral("Sum of Difference Values"),
                                   2520, 1200, 2160, 285);
    txtdiff = placeControl<QLineEdit>(this, "txtdiff", 2520, 1560, 2160, 315);
    lblLines = placeControl<QLabel>(this, "lblLines", QString(), 240, 1980, 6720, 285);
    // Must follow the creation of the four widgets, which the helper dereferences. The row starts
    // hidden because one column of values has no audited or difference sums.
    setSecondRowVisible(false);

    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("OK"), 1680, 2400, 1560, 480);
    ui::setBackColor(*Command1, QColor(192, 255, 192));
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("EXIT"), 3960, 2400, 1560, 480);
    ui::setBackColor(*Command2, ui::ExitButtonColor);
    connect(Command1, &QPushButton::clicked, this, &frmInputOK::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInputOK::Command2_Click);

    ui::guardReadOnlyBoxes({txtsize, txtexam, txtNonzero, txtaud, txtdiff}, *Command2);
}

// Form_Activate turns this row on but does not turn it off, so whoever shows the form for a
// one-column format has to hide the row first if an earlier showing left it visible.
void frmInputOK::setSecondRowVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblaud, txtaud, lbldiff, txtdiff}) {
        w->setVisible(visible);
    }
}

void frmInputOK::Form_Load() {
    ui::setMousePointer(ui::MousePointer::Arrow);
}

void frmInputOK::Form_Activate() {
    // Cleared on each activation, so that an OK from an earlier showing is not taken for this one.
    accepted_ = false;
    ui::setMousePointer(ui::MousePointer::Arrow);
    const auto& figures = state::programState().variable;
    txtexam->setText(sumText(figures.SumExamined));
    txtNonzero->setText(QString::number(figures.NonzeroCount));
    txtsize->setText(QString::number(figures.SampleSize));
    // A two-column format chosen on the computing form shows the second row of sums.
    const DataSourceCaller* caller = dataSourceCaller(state::programState().InputCaller);
    // Without a caller, or with a caller that has no format chosen yet, this is empty and the
    // one-column captions are used.
    const auto format = caller != nullptr ? caller->chosenDataFormat() : std::nullopt;
    // The nonzero count is of the differences when there are two columns, otherwise of the
    // one column's values, whatever they are: the caption says which.
    if (format && state::valueColumnCount(*format) == 2) {
        setSecondRowVisible(true);
        // The form is reused between samples, so both branches set both captions; otherwise those
        // of the previous format would remain.
        Label2->setText(QStringLiteral("Sum of Examined Values"));
        Label3->setText(QStringLiteral("  Nonzero Differences"));
    } else {
        Label2->setText(QStringLiteral("         Sum of Values"));
        Label3->setText(QStringLiteral("     Nonzero Values"));
    }
    lblLines->setText(QString::fromStdString(dataSummaryLinesText(figures)));
    // These are filled even when the row is hidden, which keeps them in step with the state if the
    // row is shown later.
    txtdiff->setText(sumText(figures.SumDifference));
    txtaud->setText(sumText(figures.SumAudited));
}

void frmInputOK::Command1_Click() {
    // Set before hiding, because hiding ends the modal showing and the waiting code may then read
    // accepted(). The hourglass stays on for the computing that follows; the next load or
    // activation restores the arrow.
    accepted_ = true;
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ui::forms::hide(*this);
}

void frmInputOK::Command2_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::datasources::forms
