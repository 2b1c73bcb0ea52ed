/*
 * Lays out a results form in its constructor, once, and fills it on each activation from the
 * multistage results in the program state. No figure is computed here: values are only turned into
 * text, so whatever produced the results must have stored them before the form becomes active. Two
 * ways lead to the input form: the previous-screen button shows it again with its entries
 * untouched, while the way to the main menu resets it first.
 */
#include "appraisal/attribute/stratified_multistage/forms/frmOutAttrStratMulti.h"

#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/stratified_multistage/forms/frmAttrStratMulti.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_run.h"
#include "appraisal/forms/results_form_controls.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

using appraisal::forms::resultBox;
using appraisal::forms::resultLabel;

TOLVANE_REGISTER_FORM(frmOutAttrStratMulti)

namespace {

constexpr const char* kPercentPicture = "##0.00% ";
constexpr const char* kQuantityPicture = "###,###,###,###";

// The results hold percentages as such, while the picture's percent sign multiplies by 100, so the
// value is divided first: 5 is passed on as 0.05 and shows as 5.00%.
QString percentText(double percent) {
    return ui::pictured(percent / 100, kPercentPicture);
}

QString quantityText(double items) {
    return QStringLiteral("  ") + ui::pictured(items, kQuantityPicture);
}

// The row labels draw a dashed leader from their words towards their box: the leader ends
// where the label does.
void fitLeader(QLabel& label) {
    // Works on the label as it stands, so its width, margin and font must be final before the
    // call.
    QString text = label.text();
    const QFontMetrics metrics(label.font());
    // The margin counts on both sides, and 4 more pixels are kept free so that the leader does not
    // touch the label's edge.
    const int room = label.contentsRect().width() - 2 * label.margin() - 4;
    // One character goes per pass until the measured text fits. The last character is kept even
    // when there is no room for it, so cutting never empties a label and the loop always ends.
    while (text.size() > 1 && metrics.horizontalAdvance(text) > room) {
        text.chop(1);
    }
    label.setText(text);
}

} // namespace

frmOutAttrStratMulti::frmOutAttrStratMulti() {
    setObjectName(QStringLiteral("frmOutAttrStratMulti"));
    setWindowTitle(QStringLiteral("Summary for Attribute - Stratified Multistage Appraisal"));
    ui::resizeTwips(*this, 11400, 9480);

    appraisal::forms::ResultsHeadingDesign headingDesign;
    headingDesign.title = QStringLiteral(
        "Windows TOLVANE\nStatistical Software\nStratified Multistage Attribute Appraisal");
    const appraisal::forms::ResultsHeading heading =
        appraisal::forms::createResultsHeading(*this, headingDesign);
    txtdate = heading.txtdate;
    txttime = heading.txttime;
    txtauditname = heading.txtauditname;
    lblFileName =
        resultLabel(*this, "lblFileName", QStringLiteral("Name of Input File:"), 240, 1560, 1800);
    txtFileName = resultBox(*this, "txtFileName", 2160, 1560, 8880);
    txtFileName->setAlignment(Qt::AlignLeft);

    const QString percentLeader =
        QStringLiteral("         Percent  - - - - - - - - - - - - - - - - - -  - - - - - - - - - "
                       "- - - - - - - - - - - - - - - - - - - - - -");
    const QString quantityLeader =
        QStringLiteral("         Projected Quantity in Universe  - - - - - - - - - - - - - -  - - "
                       "- - - - - - - - - - - - - - - ");
    // Places one line of the form, a label with its leader and the box it leads to, at the same
    // height. The label ends at 240 + 6720 = 6960 twips and the box starts at 7080, which leaves a
    // gap of 120. Only the box is returned, because the label is not changed again.
    const auto row = [&](const char* label, const QString& caption, const char* box, double top) {
        fitLeader(*resultLabel(*this, label, caption, 240, top, 6720));
        return resultBox(*this, box, 7080, top, 2160);
    };
    resultLabel(*this, "Label6", QStringLiteral("Characteristic of Interest"), 240, 2040, 4800);
    txtPercent = row("Label5", percentLeader, "txtPercent", 2400);
    txtNumberProjected = row("Label18", quantityLeader, "txtNumberProjected", 2760);
    resultLabel(*this, "Label7", QStringLiteral("Standard Error"), 240, 3180, 4800);
    txtstderror = row("Label19", percentLeader, "txtstderror", 3540);
    txtstderrorQTY = row("Label20", quantityLeader, "txtstderrorQTY", 3900);

    resultLabel(*this, "Label8", QStringLiteral("Confidence Limits"), 240, 4380, 2520);
    // The columns stand for 80, 90 and 95 percent in that order, which is also the order of the
    // three limits in the results. They are 2640 twips apart, so a box of 2160 leaves 480 free
    // before the next.
    const double columns[3] = {2880, 5520, 8160};
    const char* levelNames[3] = {"Label15", "Label16", "Label17"};
    const char* levelCaptions[3] = {"80% Confidence Level", "90% Confidence Level",
                                    "95% Confidence Level"};
    for (int i = 0; i < 3; ++i) {
        resultLabel(*this, levelNames[i], QString::fromLatin1(levelCaptions[i]), columns[i], 4380,
                    2400);
    }
    const double rows[4] = {4740, 5100, 5460, 5820};
    resultLabel(*this, "Label10", QStringLiteral("Lower Limit - Percent"), 240, rows[0], 2520);
    resultLabel(*this, "Label11", QString(12, QLatin1Char(' ')) + QStringLiteral("Quantity"), 240,
                rows[1], 2520);
    resultLabel(*this, "Label12", QStringLiteral("Upper Limit - Percent"), 240, rows[2], 2520);
    resultLabel(*this, "Label13", QString(14, QLatin1Char(' ')) + QStringLiteral("Quantity"), 240,
                rows[3], 2520);
    // The rows of names, the rows of member arrays below and the heights above share one order,
    // since a single index picks from all three. For example r = 1 and i = 2 creates txtlwrqty95
    // at 8160, 5100 and stores it in lowerQuantity[2].
    const char* boxNames[4][3] = {{"txtlwrratio80", "txtlwrratio90", "txtlwrratio95"},
                                  {"txtlwrqty80", "txtlwrqty90", "txtlwrqty95"},
                                  {"txtuprratio80", "txtuprratio90", "txtuprratio95"},
                                  {"txtuprqty80", "txtuprqty90", "txtuprqty95"}};
    // Pointers to the members themselves, so that the loop fills the form's own arrays and not
    // copies.
    std::array<QLineEdit*, 3>* boxRows[4] = {&lowerRatio, &lowerQuantity, &upperRatio,
                                             &upperQuantity};
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 3; ++i) {
            (*boxRows[r])[static_cast<std::size_t>(i)] =
                resultBox(*this, boxNames[r][i], columns[i], rows[r], 2160);
        }
    }

    resultLabel(*this, "Label9", QStringLiteral("Input Data"), 240, 6300, 2400);
    // The heading is created ahead of the list, but its columns can be set only once the list
    // exists.
    Label14 = ui::placeListColumnHeading(this, "Label14", 240, 6600, 6000, 285);
    Label14->setText(QStringLiteral("Stratum  Estimate  Standard Error     Universe Size"));
    lstInput = appraisal::forms::createInputList(*this, 240, 6900, 5400, 1500);
    // The columns of the list's lines: the stratum in 4, the estimate in 10, the standard error
    // in 8, five blanks, then the universe size as long as it is.
    Label14->setColumns(*lstInput, {{0, 4, true}, {4, 10, true}, {14, 8, true}, {27, 15, false}});

    appraisal::forms::ResultsButtonsDesign buttonsDesign;
    buttonsDesign.top = 8760;
    const appraisal::forms::ResultsButtons buttons = placeResultsButtons(buttonsDesign);
    cmdExit = buttons.exit;
    Command1 = buttons.previous;
    connect(cmdExit, &QPushButton::clicked, this, &frmOutAttrStratMulti::cmdExit_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOutAttrStratMulti::Command1_Click);

    // The call takes the pointers as they are now, so it has to follow the creation of every box
    // named in it, and Command2 must be set as well because it is dereferenced.
    ui::guardReadOnlyBoxes(
        {lstInput,        txtauditname,       txtdate,          txttime,          txtFileName,
         txtPercent,      txtNumberProjected, txtstderror,      txtstderrorQTY,   lowerRatio[0],
         lowerRatio[1],   lowerRatio[2],      lowerQuantity[0], lowerQuantity[1], lowerQuantity[2],
         upperRatio[0],   upperRatio[1],      upperRatio[2],    upperQuantity[0], upperQuantity[1],
         upperQuantity[2]},
        *Command2);
}

void frmOutAttrStratMulti::Form_Activate() {
    const state::MultistageResultsState& m = state::programState().multistage;
    const state::MultistageAttributeResults& r = m.attribute;
    // The names are those of the run whose figures are shown; a saved file's name wins.
    lblFileName->hide();
    // Both start hidden on each activation, because the form is reused and could still show the
    // file name of an earlier run.
    txtFileName->hide();
    // The order decides which name stays: the saved name comes second and overwrites the one that
    // was read. When both are empty, the label and the box remain hidden.
    for (const std::string* name : {&r.DataFileRead, &r.DataFileSaved}) {
        if (!name->empty()) {
            lblFileName->show();
            txtFileName->show();
            txtFileName->setText(QString::fromStdString(*name));
        }
    }
    // Without this, each return to the form would add the strata below those already listed.
    lstInput->clear();
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(QString::fromStdString(r.AuditName));
    txtPercent->setText(percentText(r.RateEstimate));
    txtNumberProjected->setText(quantityText(static_cast<double>(r.ProjectedQuantity)));
    txtstderror->setText(percentText(r.OverallStdError));
    txtstderrorQTY->setText(quantityText(r.StdErrorTotal));
    // Rates and quantities of one confidence level share the index: 0 is 80 percent, 1 is 90 and 2
    // is 95.
    for (std::size_t i = 0; i < 3; ++i) {
        lowerRatio[i]->setText(percentText(r.LowerRateLimit[i]));
        upperRatio[i]->setText(percentText(r.UpperRateLimit[i]));
        lowerQuantity[i]->setText(quantityText(static_cast<double>(r.LowerQuantity[i])));
        upperQuantity[i]->setText(quantityText(static_cast<double>(r.UpperQuantity[i])));
    }
    // Strata are stored from index 1, so slot 0 is skipped: a StrataCount of 4 needs a size of at
    // least 5. The size checked is that of the universe sizes, and the estimates and standard
    // errors must reach as far.
    for (int h = 1; h <= r.StrataCount && h < static_cast<int>(m.MultiStratumUniverse.size());
         ++h) {
        const auto i = static_cast<std::size_t>(h);
        lstInput->addItem(QString::fromStdString(multistageAttributeListLine(
            h, m.MultiStratumEstimate[i], m.MultiStratumStdError[i], m.MultiStratumUniverse[i])));
    }
    // The default mark and the focus both go to cmdExit, so pressing Enter right after the form
    // appears triggers it.
    cmdExit->setDefault(true);
    cmdExit->setFocus();
}

// Changes only which controls of the input form are visible, before showing it; the figures typed
// there are not reset, so the user can correct them and run again.
void frmOutAttrStratMulti::Command1_Click() {
    auto& input = ui::forms::get<frmAttrStratMulti>();
    input.Label4->show();
    input.Command7->show();
    input.cmdSaveData->hide();
    input.cmdPrintData->hide();
    ui::forms::show(input);
}

void frmOutAttrStratMulti::backToMainMenu(bool fromCloseBox) {
    auto& input = ui::forms::get<frmAttrStratMulti>();
    // The flag is turned round: the menu button passes true for a full reset, the close box passes
    // false. The reset comes before the main menu is shown from the input form.
    input.resetForMainMenu(!fromCloseBox);
    showMainMenuFrom(input, *this);
}

void frmOutAttrStratMulti::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::attribute::forms
