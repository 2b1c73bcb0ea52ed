#include "samplesize/forms/frmStratSampleKnown.h"

#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/read_only_box_guard.h"
#include "samplesize/forms/frmVarSampleSizeStrat.h"
#include "samplesize/forms/sample_size_controls.h"
#include "samplesize/forms/stratified_results_controls.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmStratSampleKnown)

namespace {

const state::StratifiedSizeState& sizes() {
    return state::programState().stratifiedSize;
}

QString pictured(double value, const char* picture) {
    return QString::fromStdString(platform::formatNumber(value, picture));
}

QLineEdit* placeValueBox(QWidget* form, const char* name, double top, const char* toolTip) {
    auto* box = ui::placeControl<QLineEdit>(form, name, 2160, top, 1695, 285);
    box->setToolTip(QString::fromLatin1(toolTip));
    return box;
}

} // namespace

frmStratSampleKnown::frmStratSampleKnown() {
    setWindowTitle(QStringLiteral("Stratified Variable Sample Sizes"));
    ui::resizeTwips(*this, 6375, 5160);

    lblStratum = ui::placeCaption(this, "lblStratum", stratumPageHeading(1), 240, 120, 1215, 495);
    ui::setBackColor(*lblStratum, QColor(255, 255, 128));
    ui::placeControl<QLabel>(this, "Label1", QStringLiteral("Confidence Level"), 2280, 360, 1935,
                             255);
    static const char* const kLabels[] = {"Label2", "Label3", "Label4", "Label5"};
    static const char* const kCaptions[] = {"80%", "90%", "95%", "99%"};
    static const double kLabelLefts[] = {1920, 2640, 3480, 4320};
    static const char* const kBoxes[] = {"txt11", "txt12", "txt13", "txt14"};
    static const double kBoxLefts[] = {1560, 2400, 3240, 4080};
    std::array<QLineEdit*, 4> boxes{};
    for (std::size_t c = 0; c < 4; ++c) {
        levelLabels[c] = ui::placeControl<QLabel>(
            this, kLabels[c], QString::fromLatin1(kCaptions[c]), kLabelLefts[c], 720, 495, 255);
        boxes[c] = ui::placeControl<QLineEdit>(this, kBoxes[c], kBoxLefts[c], 960, 855, 375);
    }
    txt11 = boxes[0];
    txt12 = boxes[1];
    txt13 = boxes[2];
    txt14 = boxes[3];
    ui::placeCaption(this, "Label12", QStringLiteral(" Sample Precision"), 600, 960, 855, 495);
    cmdNOTE = placeNotesButton(this, 5160, 480);

    lblSummary = ui::placeControl<QLabel>(this, "lblSummary", QStringLiteral("Stratum Summary"),
                                          2280, 1560, 1575, 255);
    ui::setBackColor(*lblSummary, QColor(192, 192, 255));
    ui::placeControl<QLabel>(this, "lblMean", QStringLiteral("Estimated Mean"), 480, 1920, 1575,
                             255);
    txtMean = placeValueBox(this, "txtMean", 1920, "Estimated mean");
    ui::placeControl<QLabel>(this, "lblStdDev", QStringLiteral("Estimated Std. Deviation"), 240,
                             2280, 1815, 255);
    txtStdDev = placeValueBox(this, "txtStdDev", 2280, "Estimated standard deviation");
    ui::placeControl<QLabel>(this, "lblUnivSize", QStringLiteral("Universe Size"), 1080, 2640, 1095,
                             255);
    txtUnivSize = placeValueBox(this, "txtUnivSize", 2640, "Size of the universe");
    ui::placeControl<QLabel>(this, "Label6", QStringLiteral("Sample Size"), 1200, 3000, 975, 255);
    txtSampleSize = placeValueBox(this, "txtSampleSize", 3000, "Size of the sample");
    txtSampleSize->setReadOnly(true);
    lblratio = ui::placeControl<QLabel>(this, "lblratio", QStringLiteral("  Sample Size Ratio"),
                                        720, 3360, 1455, 255);
    txtratio = placeValueBox(this, "txtratio", 3360, "Proportion of sample in this stratum");

    const StratumPageButtons pages = placeStratumPageButtons(this, 4200, 1800);
    Frame1 = pages.Frame1;
    Command2 = pages.Command2;
    Command3 = pages.Command3;
    Command4 = pages.Command4;
    const OutputFormButtons bottom = placeOutputFormButtons(this, 4440, {240, 1560, 2880, 4800});
    cmdHELP = bottom.cmdHELP;
    cmdExit = bottom.cmdExit;
    cmdBack = bottom.cmdBack;
    Command1 = bottom.Command1;

    ui::guardReadOnlyBoxes({txt11, txt12, txt13, txt14, txtMean, txtStdDev, txtUnivSize, txtratio},
                           *Command1);

    ui::ResultNavigation::Pages navigation;
    navigation.beforeMove = [this] {
        showNotesButton();
        lblSummary->setText(QStringLiteral("Stratum Summary"));
        showPrecisions();
    };
    navigation.showGroup = [this](long h) { showStratum(h); };
    navigation.showOverall = [this] {
        const state::StratifiedSizeState& s = sizes();
        showNotesButton();
        lblStratum->setText(kOverallPageHeading);
        lblSummary->setText(QStringLiteral(" Overall Summary"));
        txtMean->setText(pictured(s.EstimatedMean, "###,###,###,###.00"));
        txtStdDev->setText(pictured(s.EstimatedStdDev, "###,###,###,###.00"));
        txtUnivSize->setText(
            pictured(static_cast<double>(s.SampleSizeUniverse), "###,###,###,###"));
        txtSampleSize->setText(
            ui::forms::get<frmVarSampleSizeStrat>().txtSampleSize->text() +
            (s.note(state::StratNote::TotalDiffers) ? QStringLiteral(" (!)") : QString()));
        lblratio->setVisible(false);
        txtratio->setVisible(false);
        showPrecisions();
    };
    navigation_ = stratumNavigation(std::move(navigation));

    connect(Command2, &QPushButton::clicked, this, &frmStratSampleKnown::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmStratSampleKnown::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmStratSampleKnown::Command4_Click);
    connect(cmdNOTE, &QPushButton::clicked, this, &frmStratSampleKnown::cmdNOTE_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmStratSampleKnown::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frmStratSampleKnown::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmStratSampleKnown::cmdHELP_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmStratSampleKnown::cmdExit_Click);
}

void frmStratSampleKnown::showStratum(long h) {
    const state::StratifiedSizeState& s = sizes();
    const auto i = static_cast<std::size_t>(h);
    lblratio->setVisible(true);
    txtratio->setVisible(true);
    lblStratum->setText(stratumPageHeading(h));
    txtMean->setText(pictured(s.StratumMean[i], "###,###,###,###.00"));
    txtStdDev->setText(pictured(s.StratumStdDev[i], "###,###,###,###.00"));
    txtUnivSize->setText(pictured(s.StratumUniverseSize[i], "###,###,###,###"));
    txtratio->setText(pictured(s.StratumAllocationRatio[i], "##0.00%"));
    txtSampleSize->setText(QString::fromStdString(s.AllocatedSampleSizeText[1][1][i]));
}

void frmStratSampleKnown::showPrecisions() {
    const auto boxes = precisionBoxes();
    for (std::size_t c = 0; c < boxes.size(); ++c) {
        boxes[c]->setText(pictured(sizes().AchievedPrecision[c + 1], "###.00%"));
    }
}

void frmStratSampleKnown::showNotesButton() {
    const state::StratifiedSizeState& s = sizes();
    cmdNOTE->setVisible(s.note(state::StratNote::UnderThirty) ||
                        s.note(state::StratNote::Reduced) ||
                        s.note(state::StratNote::TotalDiffers));
}

void frmStratSampleKnown::Form_Load() {
    state::programState().stratifiedSize.CurrentSizeStratum = 1;
    showStratum(1);
    showPrecisions();
}

void frmStratSampleKnown::Form_Activate() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    state::programState().stratifiedSize.CurrentSizeStratum = 1;
    showStratum(1);
    lblSummary->setText(QStringLiteral("Stratum Summary"));
    showNotesButton();
    const auto levels = ui::forms::get<frmVarSampleSizeStrat>().levelBoxes();
    const auto boxes = precisionBoxes();
    for (std::size_t c = 0; c < boxes.size(); ++c) {
        const bool asked = levels[c]->isChecked();
        levelLabels[c]->setVisible(asked);
        boxes[c]->setVisible(asked);
        if (asked) {
            boxes[c]->setText(pictured(sizes().AchievedPrecision[c + 1], "###.00%"));
        }
    }
}

void frmStratSampleKnown::Command2_Click() {
    navigation_->next();
}

void frmStratSampleKnown::Command3_Click() {
    navigation_->previous();
}

void frmStratSampleKnown::Command4_Click() {
    navigation_->overall();
}

void frmStratSampleKnown::cmdNOTE_Click() {
    showNotes();
    Form_Activate();
}

void frmStratSampleKnown::cmdBack_Click() {
    showInputFormAgain(false);
}

void frmStratSampleKnown::Command1_Click() {
    for (QLineEdit* box :
         {txt11, txt12, txt13, txt14, txtMean, txtStdDev, txtUnivSize, txtSampleSize, txtratio}) {
        box->clear();
    }
    returnToMainMenu(*this, true);
}

void frmStratSampleKnown::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        Command1_Click();
    }
}

void frmStratSampleKnown::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmStratSampleKnown::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::samplesize::forms
