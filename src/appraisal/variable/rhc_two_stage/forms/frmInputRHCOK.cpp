/*
 * Shows the sample size, nonzero count and value sums of one primary unit, or of the sample as a
 * whole in row 0, as they stand in the program state. Which sum boxes appear depends on the data
 * format: a single kind of value shows one sum, two value columns show three. The move buttons go
 * through ResultNavigation, whose page callbacks return to showRow. The constructor fills no
 * figures; Form_Activate does, after setting the shared rhc.ShownPrimaryUnit to 1.
 */
#include "appraisal/variable/rhc_two_stage/forms/frmInputRHCOK.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/result_navigation.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmInputRHCOK)

namespace {

// Two decimals are forced, so 1234.5 reads 1,234.50, unlike the whole-number pictures used for
// sizes.
constexpr const char* kSumPicture = "###,###,###,###.00";

// Right alignment keeps the digits of the figures in line from one unit to the next; the height is
// the same for the whole window.
QLineEdit* box(QWidget* parent, const char* name, double left, double top, double width) {
    auto* edit = placeControl<QLineEdit>(parent, name, left, top, width, 315);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

frmInputRHCOK::frmInputRHCOK() {
    setObjectName(QStringLiteral("frmInputRHCOK"));
    setWindowTitle(QStringLiteral("RHC Data File Summary"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 8160, 4200);

    // The green background behind the figures, 120 to 8040 across and 120 to 2520 down. A box
    // placed beyond these edges would stand off the panel.
    Label5 = placeControl<QLabel>(this, "Label5", 120, 120, 7920, 2400);
    ui::setBackColor(*Label5, QColor(192, 255, 192));
    Label4 =
        placeControl<QLabel>(this, "Label4", QStringLiteral("P.U. Number"), 360, 240, 1560, 285);
    txtnumber = box(this, "txtnumber", 360, 600, 1560);
    Label1 = placeControl<QLabel>(this, "Label1", QStringLiteral("Sample    Size"), 2280, 240, 1560,
                                  285);
    txtsize = box(this, "txtsize", 2280, 600, 1560);
    Label3 = placeControl<QLabel>(this, "Label3", QStringLiteral("  Nonzero Differences"), 4200,
                                  240, 2040, 285);
    txtNonzero = box(this, "txtNonzero", 4200, 600, 1560);
    lblexam = placeControl<QLabel>(this, "lblexam", QStringLiteral("Sum of Examined Values"), 360,
                                   1320, 2400, 285);
    txtexam = box(this, "txtexam", 360, 1680, 2280);
    lblaud = placeControl<QLabel>(this, "lblaud", QStringLiteral("Sum of Audited Values"), 2880,
                                  1320, 2400, 285);
    txtaud = box(this, "txtaud", 2880, 1680, 2280);
    lbldiff = placeControl<QLabel>(this, "lbldiff", QStringLiteral("Sum of Difference Values"),
                                   5400, 1320, 2520, 285);
    txtdiff = box(this, "txtdiff", 5400, 1680, 2280);
    // Keeps the panel under the labels and boxes that share its area.
    Label5->lower();

    cmdprevious = placeControl<QPushButton>(this, "cmdprevious", QStringLiteral("Previous P.U."),
                                            360, 2760, 1680, 420);
    cmdnext = placeControl<QPushButton>(this, "cmdnext", QStringLiteral("Next P.U."), 2280, 2760,
                                        1680, 420);
    cmdoverall = placeControl<QPushButton>(this, "cmdoverall", QStringLiteral("OVERALL"), 4200,
                                           2760, 1680, 420);
    for (QPushButton* b : {cmdprevious, cmdnext, cmdoverall}) {
        ui::setBackColor(*b, QColor(224, 224, 224));
    }
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("OK"), 2280, 3480, 1680, 480);
    ui::setBackColor(*Command1, QColor(192, 255, 192));
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("EXIT"), 4200, 3480, 1680, 480);
    ui::setBackColor(*Command2, QColor(255, 192, 192));

    // Until showRow has looked at the data format, just the examined pair is up. A child hidden
    // explicitly stays hidden in Qt when its window is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{lblaud, txtaud, lbldiff, txtdiff}) {
        w->setVisible(false);
    }
    ui::guardReadOnlyBoxes({txtnumber, txtsize, txtexam, txtaud, txtdiff, txtNonzero}, *Command2);

    ui::ResultNavigation::Pages pages;
    // Asked for at the time of a move, so the count of the sample read last applies.
    pages.lastGroup = [] { return static_cast<long>(state::programState().rhc.PUSampleCount); };
    pages.beforeMove = [] {};
    pages.showGroup = [this](long g) { showRow(g); };
    pages.showOverall = [this] { showRow(0); };
    navigation_ = std::make_unique<ui::ResultNavigation>(
        std::move(pages), state::programState().rhc.ShownPrimaryUnit);

    connect(cmdnext, &QPushButton::clicked, this, &frmInputRHCOK::cmdnext_Click);
    connect(cmdprevious, &QPushButton::clicked, this, &frmInputRHCOK::cmdprevious_Click);
    connect(cmdoverall, &QPushButton::clicked, this, &frmInputRHCOK::cmdoverall_Click);
    connect(Command1, &QPushButton::clicked, this, &frmInputRHCOK::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInputRHCOK::Command2_Click);
}

frmInputRHCOK::~frmInputRHCOK() = default;

// Slot k of a row is a column position when one kind was read and a kind when two columns were:
// slot 1 then holds examined, 2 audited and 3 difference values. Row 0 holds the totals.
void frmInputRHCOK::showRow(long row) {
    const auto& state = state::programState();
    const auto& v = state.variable;
    const auto& sums = state.rhc.PUValueSum;
    const auto s = static_cast<std::size_t>(row);
    // A row past the end gives 0.0. The slot k is not tested, so a row has to reach slot 3 when
    // the data has two value columns.
    auto sum = [&](std::size_t k) {
        return ui::pictured(s < sums.size() ? sums[s][k] : 0.0, kSumPicture);
    };
    txtnumber->setText(row == 0 ? QStringLiteral("OVERALL") : QString::number(row));
    // Slot 1 goes into the examined box whatever the format. Where that slot holds audited or
    // difference values the box is hidden below, and the same sum is written to the box that is
    // shown.
    txtexam->setText(sum(1));
    txtsize->setText(QString::number(v.GroupSampleSize.get(s)));
    const auto format = state.DataFormat;
    // With one column the count belongs to that column, slot 1. With two it is the count of
    // nonzero differences, slot 3, as the caption says. The cast drops the fraction part so that
    // the box shows a plain whole number.
    const bool oneColumn = state::valueColumnCount(format) != 2;
    txtNonzero->setText(
        QString::number(static_cast<long>(v.GroupNonzeroCount.get(s, oneColumn ? 1 : 3))));
    const bool exam = format == state::DataFormatCode::Examined;
    const bool aud = format == state::DataFormatCode::Audited;
    const bool diff = format == state::DataFormatCode::Difference;
    // Visibility is set afresh for the row being drawn, since the format may differ from the one
    // the window was last used with. For Audited just the audited pair appears; with two columns
    // the three tests of !oneColumn bring up the three pairs.
    lblexam->setVisible(exam || !oneColumn);
    txtexam->setVisible(exam || !oneColumn);
    lblaud->setVisible(aud || !oneColumn);
    txtaud->setVisible(aud || !oneColumn);
    lbldiff->setVisible(diff || !oneColumn);
    txtdiff->setVisible(diff || !oneColumn);
    // The examined box was filled above, so this leaves the other two. Audited data alone puts
    // sum(1) in txtaud, while two columns put sum(2) there and sum(3) in txtdiff.
    if (aud) {
        txtaud->setText(sum(1));
    } else if (diff) {
        txtdiff->setText(sum(1));
    } else if (!oneColumn) {
        txtdiff->setText(sum(3));
        txtaud->setText(sum(2));
    }
}

// Row and shared unit number are set to 1 together, so the first move starts from the row on
// screen even if another window left the number elsewhere.
void frmInputRHCOK::Form_Activate() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    state::programState().rhc.ShownPrimaryUnit = 1;
    showRow(1);
}

void frmInputRHCOK::cmdnext_Click() {
    navigation_->next();
}

void frmInputRHCOK::cmdprevious_Click() {
    navigation_->previous();
}

void frmInputRHCOK::cmdoverall_Click() {
    navigation_->overall();
}

// Hides the window without touching the sums or counts, so the state stays as it was read.
void frmInputRHCOK::Command1_Click() {
    ui::forms::hide(*this);
}

void frmInputRHCOK::Command2_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::variable::forms
