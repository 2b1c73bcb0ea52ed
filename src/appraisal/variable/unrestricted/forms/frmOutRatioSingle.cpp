/*
 * Shows the results of one ratio run and lets the user step through its three value kinds. The
 * caller hands over a run or clears it; the form keeps its own copy and refills its boxes when it
 * is loaded or activated. The current kind, a number from 1 to 3, selects both the title and the
 * set of estimates, so those two must be refreshed together. With no run stored, the run's figures
 * are emptied and the button for stepping is hidden.
 */
#include "appraisal/variable/unrestricted/forms/frmOutRatioSingle.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/unrestricted/forms/frmRatioSingle.h"
#include "appraisal/variable/unrestricted/forms/unrestricted_results_layout.h"
#include "platform/format/thousands_separator.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "platform/ui/run_date_time.h"
#include "shell/forms/end_program.h"
#include "stats/normal_limits.h"
#include "stats/round_half_even.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutRatioSingle)

namespace {

const QString kExaminedTitle = QStringLiteral("    Summary for      Examined Values");
const QString kAdjustedTitle = QStringLiteral("    Summary for      Adjusted Values");
const QString kDifferenceTitle = QStringLiteral("    Summary for Difference Values");

// The grouped text of a figure: rounded to a whole number, halves to the even neighbour, then
// written with thousands commas (" 500", "-345", "-12,345", "2,502").
QString groupedText(double value) {
    // Beyond the 64-bit range no whole number can hold the figure: it is pictured instead.
    if (!std::isfinite(value) || std::abs(value) >= 9.2e18) {
        return ui::pictured(value, "###,###,###,###,###,###,##0");
    }
    // Past the guard the figure is finite and within the 64-bit limit of about 9.223e18, so it can
    // be rounded to a whole number. Rounding gives 2 for 2.5, 4 for 3.5 and 2,502 for 2501.5.
    return QString::fromStdString(platform::ThousandsSeparatorFormat(stats::roundHalfEven(value)));
}

} // namespace

frmOutRatioSingle::frmOutRatioSingle() {
    setObjectName(QStringLiteral("frmOutRatioSingle"));
    setWindowTitle(QStringLiteral("Variable - Unrestricted (SRS)"));
    ui::resizeTwips(*this, 11400, 7200);

    const UnrestrictedPlacer place{*this};

    const UnrestrictedHeading heading = createUnrestrictedHeading(
        *this, {QString(19, QLatin1Char(' ')) + QStringLiteral("Windows TOLVANE") +
                    QString(46, QLatin1Char(' ')) + QStringLiteral("Statistical Software") +
                    QString(39, QLatin1Char(' ')) + QStringLiteral("Unrestricted Ratio Appraisal "),
                "txtAuditName", 1560, QColor(192, 255, 255)});
    // The header gives these pointers no starting value, so they have to be set in the
    // constructor, before the first fill() writes through them.
    txtdate = heading.txtdate;
    txttime = heading.txttime;
    txtAuditName = heading.auditName;
    txtuniv = heading.txtuniv;
    txtsample = heading.txtsample;
    lbltitle = heading.lbltitle;
    // A starting text only: fill() replaces it with the title of kind 1.
    lbltitle->setText(kDifferenceTitle);

    place.label("Label6", "Mean", 240, 2400, 1440);
    txtmean = place.box("txtmean", 1680, 2400, 1800);
    place.label("Label17", "Standard Deviation", 3720, 2400, 1800);
    txtstddev = place.box("txtstddev", 5520, 2400, 1800);
    place.label("Label10", "Sample Total", 7560, 2400, 1440);
    txtTotal = place.box("txtTotal", 9120, 2400, 1920);
    place.label("Label11", "Nonzero Values", 240, 2880, 1440);
    txtNonzero = place.box("txtNonzero", 1680, 2880, 1800);
    place.label("Label7", "Estimated Bias", 3720, 2880, 1800);
    txtBias = place.box("txtBias", 5520, 2880, 1800);
    place.label("Label15", "Point Estimate", 7560, 2880, 1440);
    txtestimate = place.box("txtestimate", 9120, 2880, 1920);

    auto* intervals = place.label("Label12", "CONFIDENCE INTERVALS", 240, 3420, 3600, 360);
    QFont big = intervals->font();
    big.setBold(true);
    big.setPointSize(12);
    intervals->setFont(big);
    // Per level a column: its caption; "Lower" and "Upper" over the two limits; the precision
    // amount and percent under them.
    struct LevelColumn {
        double left;
        const char *level, *levelCaption, *lowerHead, *upperHead, *amountLabel, *percentLabel;
        const char *lower, *upper, *amount, *percent;
    };
    // The order of the rows matters: row 0 is the 90 percent column and row 1 the 95 percent
    // column, and the member pointers are taken from the boxes by that index.
    const LevelColumn columns[] = {
        {600, "Label13", "90% Confidence Level", "Label18", "Label21", "Label16", "Label19",
         "txtlwr90", "txtupr90", "txt90amount", "txt90percent"},
        {6000, "Label14", "95% Confidence Level", "Label22", "Label23", "Label20", "Label24",
         "txtlwr95", "txtupr95", "txt95amount", "txt95percent"},
    };
    // First index the level column, second the box: 0 lower limit, 1 upper limit, 2 precision
    // amount, 3 precision percent.
    QLineEdit* boxes[2][4] = {};
    for (int c = 0; c < 2; ++c) {
        const LevelColumn& col = columns[c];
        place.label(col.level, col.levelCaption, col.left, 3840, 4200);
        place.label(col.lowerHead, "Lower", col.left, 4200, 2040);
        // The second box of a pair starts 2160 twips to the right: 2040 for the first box and a
        // gap of 120. The 90 percent column thus runs from 600 to 4800, clear of the other one at
        // 6000.
        place.label(col.upperHead, "Upper", col.left + 2160, 4200, 2040);
        boxes[c][0] = place.box(col.lower, col.left, 4500, 2040);
        boxes[c][1] = place.box(col.upper, col.left + 2160, 4500, 2040);
        place.label(col.amountLabel, "Precision Amount", col.left, 4980, 2040);
        boxes[c][2] = place.box(col.amount, col.left + 2160, 4980, 2040);
        place.label(col.percentLabel, "Precision Percent", col.left, 5400, 2040);
        boxes[c][3] = place.box(col.percent, col.left + 2160, 5400, 2040);
    }
    // From here on the methods reach the boxes by their member names; the array lives only in the
    // constructor.
    txtlwr90 = boxes[0][0];
    txtupr90 = boxes[0][1];
    txt90amount = boxes[0][2];
    txt90percent = boxes[0][3];
    txtlwr95 = boxes[1][0];
    txtupr95 = boxes[1][1];
    txt95amount = boxes[1][2];
    txt95percent = boxes[1][3];

    // The label is the coloured border behind cmdmore, 120 twips larger on each side. It is
    // created first so that it lies underneath, and the two are always shown and hidden together.
    lblmore = place.label("lblmore", "", 240, 6000, 3120, 720);
    ui::setBackColor(*lblmore, QColor(192, 255, 255));
    cmdmore = placeControl<QPushButton>(this, "cmdmore", QStringLiteral("Additional Summary Info"),
                                        360, 6120, 2880, 480);
    // Both stay hidden until fill() finds a run, since without one there are no kinds to step
    // through.
    lblmore->setVisible(false);
    cmdmore->setVisible(false);
    Command3 = placeControl<QPushButton>(this, "Command3", QStringLiteral("PRINT THIS OUTPUT"),
                                         3720, 6120, 2280, 480);
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("BACK"), 6360, 6120, 1800, 480);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("EXIT"), 8520, 6120, 1800, 480);
    ui::setBackColor(*Command1, ui::ExitButtonColor);
    // A speck of 15 by 135 twips: too small for any caption to show.
    placeControl<QLabel>(this, "Label9", 11160, 6960, 15, 135);

    connect(cmdmore, &QPushButton::clicked, this, &frmOutRatioSingle::cmdmore_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOutRatioSingle::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOutRatioSingle::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmOutRatioSingle::Command3_Click);
}

// Stores a copy but leaves the boxes alone. The new figures appear at the next Form_Load or
// Form_Activate, so the run should be handed over before the form is shown.
void frmOutRatioSingle::setRun(const RatioRun& run) {
    run_ = run;
}

// As with setRun, boxes already filled keep their text until the next fill().
void frmOutRatioSingle::clearRun() {
    run_.reset();
}

void frmOutRatioSingle::Form_Load() {
    fill();
}

// Loading alone would not be enough, as the run can be replaced while the form stays loaded. Each
// activation also goes back to kind 1 and renews the date and time, so a kind chosen with cmdmore
// is not kept.
void frmOutRatioSingle::Form_Activate() {
    fill();
}

// Brings the whole form in line with the stored run. The kind is reset first because
// fillKindBoxes() picks its estimates by it, and the title set here is the one for kind 1.
void frmOutRatioSingle::fill() {
    ShownValueKind = 1;
    ui::showDateAndTime(*txtdate, *txttime);
    txtAuditName->setText(run_ ? QString::fromStdString(run_->auditName) : QString());
    // Every ratio run reads two value columns: the cycle through the kinds is offered.
    lbltitle->setText(kExaminedTitle);
    lblmore->setVisible(run_.has_value());
    cmdmore->setVisible(run_.has_value());
    fillKindBoxes();
}

// Any value other than 2 or 3 gives the examined title.
void frmOutRatioSingle::setTitleForKind() {
    lbltitle->setText(ShownValueKind == 2   ? kAdjustedTitle
                      : ShownValueKind == 3 ? kDifferenceTitle
                                            : kExaminedTitle);
}

// Writes the run's figures for the current kind, or empties the boxes when there is no run. It
// does not touch the title, so a caller that changes the kind must also call setTitleForKind().
void frmOutRatioSingle::fillKindBoxes() {
    // Lists the boxes written further down, so that no figure of an earlier run survives
    // clearRun(). A box added below belongs here too, and the array size must match: a size too
    // large would leave null pointers for the loop to call.
    const std::array<QLineEdit*, 13> figures{
        txtsample, txtuniv,  txtmean,     txtstddev,    txtestimate, txtlwr90,    txtupr90,
        txtlwr95,  txtupr95, txt90amount, txt90percent, txt95amount, txt95percent};
    if (!run_) {
        for (QLineEdit* b : figures) {
            b->clear();
        }
        return;
    }
    const RatioResults& r = run_->results;
    // Kinds count from 1 and the array from 0, so kind 3 reads element 2. ShownValueKind is public
    // and not checked here: a value outside 1 to 3 would read outside the three kinds.
    const RatioKindEstimate& k = r.kinds[static_cast<std::size_t>(ShownValueKind - 1)];
    const QString twoBlanks = QStringLiteral("  ");
    txtsample->setText(twoBlanks + QString::number(r.sampleSize));
    // Sample and universe size belong to the run as a whole and stay the same for every kind; the
    // figures after them change with it.
    txtuniv->setText(twoBlanks + groupedText(static_cast<double>(r.universeSize)));
    txtmean->setText(ui::pictured(k.mean, "###,###,##0.00"));
    txtstddev->setText(ui::pictured(k.stdDev, "###,###,##0.00"));
    txtestimate->setText(twoBlanks + groupedText(k.pointEstimate));
    // Index 1 holds the 90 percent limits and index 2 the 95 percent ones. Index 0 has no box on
    // this form.
    txtlwr90->setText(groupedText(k.limits[1].lower));
    txtupr90->setText(groupedText(k.limits[1].upper));
    txtlwr95->setText(groupedText(k.limits[2].lower));
    txtupr95->setText(groupedText(k.limits[2].upper));
    const std::pair<QLineEdit*, QLineEdit*> levels[] = {{txt90amount, txt90percent},
                                                        {txt95amount, txt95percent}};
    // The loop runs over the limit indices 1 and 2, while the box pairs start at 0: level 1 fills
    // the 90 percent pair, level 2 the 95 percent pair.
    for (std::size_t level = 1; level <= 2; ++level) {
        const double amount = k.limits[level].precision;
        levels[level - 1].first->setText(ui::pictured(amount, "###,###,###,###"));
        // The percent can be missing for a point estimate. Its box is then emptied, which also
        // removes the percent of the kind shown before.
        const std::optional<double> percent = stats::PrecisionPercent(amount, k.pointEstimate);
        levels[level - 1].second->setText(percent ? ui::pictured(*percent, "###,###,##0.00%")
                                                  : QString());
    }
}

void frmOutRatioSingle::cmdmore_Click() {
    // Steps 1 to 2, 2 to 3 and 3 back to 1 (3 % 3 + 1 = 1). The step comes first because both
    // calls below read the new kind.
    ShownValueKind = ShownValueKind % 3 + 1;
    setTitleForKind();
    fillKindBoxes();
}

void frmOutRatioSingle::Command2_Click() {
    returnToMainMenu(ui::forms::get<frmRatioSingle>(), *this);
}

void frmOutRatioSingle::Command3_Click() {
    // What is printed is the window as it stands, so the paper carries only the value kind on
    // display. The other kinds need a step with cmdmore and another print.
    if (!ui::printWindowPicture(*this)) {
        ui::msgBox(QStringLiteral("The program was unable to print this form to your printer."));
    }
}

void frmOutRatioSingle::Command1_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::variable::forms
