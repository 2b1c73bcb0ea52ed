#include "samplesize/forms/frmVarSampleStratOutput.h"

#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"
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

TOLVANE_REGISTER_FORM(frmVarSampleStratOutput)

namespace {

constexpr double kColumnLefts[] = {1560, 2400, 3240, 4080};
constexpr double kRowTops[] = {720, 1080, 1440, 1800, 2160, 2520};

const state::StratifiedSizeState& sizes() {
    return state::programState().stratifiedSize;
}

QString pictured(double value, const char* picture) {
    return QString::fromStdString(platform::formatNumber(value, picture));
}

bool otherRowAsked() {
    return ui::forms::get<frmVarSampleSizeStrat>().chkOther->isChecked();
}

} // namespace

frmVarSampleStratOutput::frmVarSampleStratOutput() {
    setWindowTitle(QStringLiteral("Variable Sample Size Output (Stratified)"));
    ui::resizeTwips(*this, 6390, 5820);

    lblStratum = ui::placeCaption(this, "lblStratum", stratumPageHeading(1), 240, 120, 1215, 495);
    ui::setBackColor(*lblStratum, QColor(255, 255, 128));
    ui::placeControl<QLabel>(this, "Label1", QStringLiteral("Confidence Level"), 2280, 120, 1935,
                             255);
    static const char* const kColumnLabels[] = {"Label2", "Label3", "Label4", "Label5"};
    static const char* const kColumnCaptions[] = {"80%", "90%", "95%", "99%"};
    static const double kLabelLefts[] = {1920, 2640, 3480, 4320};
    for (std::size_t c = 0; c < 4; ++c) {
        ui::placeControl<QLabel>(this, kColumnLabels[c], QString::fromLatin1(kColumnCaptions[c]),
                                 kLabelLefts[c], 480, 495, 255);
    }
    ui::placeCaption(this, "Label12", QStringLiteral(" Sample Precision"), 120, 1560, 855, 495);
    static const char* const kRowLabels[] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
    static const char* const kRowCaptions[] = {"1%", "2%", "5%", "10%", "15%"};
    static const double kRowLabelLefts[] = {1200, 1200, 1200, 1080, 1080};
    for (std::size_t r = 0; r < 5; ++r) {
        ui::placeControl<QLabel>(this, kRowLabels[r], QString::fromLatin1(kRowCaptions[r]),
                                 kRowLabelLefts[r], kRowTops[r] + 120, 375, 255);
    }
    Label11 =
        ui::placeControl<QLabel>(this, "Label11", QStringLiteral("30%"), 1080, 2640, 615, 255);
    for (std::size_t r = 0; r < 6; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            const QByteArray name = QStringLiteral("txt%1%2").arg(r + 1).arg(c + 1).toLatin1();
            grid_[r][c] =
                ui::placeControl<QLineEdit>(this, name.constData(), kColumnLefts[c], kRowTops[r],
                                            855, r == 1 && c == 3 ? 495 : 375);
        }
    }

    lblSummary = ui::placeControl<QLabel>(this, "lblSummary", QStringLiteral("Stratum Summary"),
                                          2160, 3120, 1575, 255);
    ui::setBackColor(*lblSummary, QColor(192, 192, 255));
    ui::placeControl<QLabel>(this, "lblMean", QStringLiteral("Estimated Mean"), 360, 3480, 1575,
                             255);
    txtMean = ui::placeControl<QLineEdit>(this, "txtMean", 2040, 3480, 1695, 285);
    txtMean->setToolTip(QStringLiteral("Estimated mean"));
    ui::placeControl<QLabel>(this, "lblStdDev", QStringLiteral("Estimated Std. Deviation"), 120,
                             3840, 1815, 255);
    txtStdDev = ui::placeControl<QLineEdit>(this, "txtStdDev", 2040, 3840, 1695, 285);
    txtStdDev->setToolTip(QStringLiteral("Estimated standard deviation"));
    ui::placeControl<QLabel>(this, "lblUnivSize", QStringLiteral("Universe Size"), 960, 4200, 1095,
                             255);
    txtUnivSize = ui::placeControl<QLineEdit>(this, "txtUnivSize", 2040, 4200, 1695, 285);
    txtUnivSize->setToolTip(QStringLiteral("Number in the universe"));
    lblratio = ui::placeControl<QLabel>(this, "lblratio", QStringLiteral("  Sample Size Ratio"),
                                        600, 4560, 1455, 255);
    txtratio = ui::placeControl<QLineEdit>(this, "txtratio", 2040, 4560, 1695, 285);
    txtratio->setToolTip(QStringLiteral("Proportion of total sample in this stratum"));

    const StratumPageButtons pages = placeStratumPageButtons(this, 4080, 3000);
    Frame1 = pages.Frame1;
    Command2 = pages.Command2;
    Command3 = pages.Command3;
    Command4 = pages.Command4;
    cmdNOTE = placeNotesButton(this, 5160, 1200);
    const OutputFormButtons bottom = placeOutputFormButtons(this, 5160, {240, 1560, 2880, 4800});
    cmdHELP = bottom.cmdHELP;
    cmdExit = bottom.cmdExit;
    cmdBack = bottom.cmdBack;
    Command1 = bottom.Command1;

    for (const auto& row : grid_) {
        for (QLineEdit* box : row) {
            ui::guardReadOnlyBox(*box, *Command1);
        }
    }
    ui::guardReadOnlyBoxes({txtMean, txtStdDev, txtUnivSize, txtratio}, *Command1);

    ui::ResultNavigation::Pages navigation;
    navigation.beforeMove = [this] { lblSummary->setText(QStringLiteral("Stratum Summary")); };
    navigation.showGroup = [this](long h) {
        showOtherRowHeading();
        showStratum(h);
    };
    navigation.showOverall = [this] {
        const state::StratifiedSizeState& s = sizes();
        lblStratum->setText(kOverallPageHeading);
        lblSummary->setText(QStringLiteral(" Overall Summary"));
        txtMean->setText(pictured(s.EstimatedMean, "###,###,###,###.00"));
        txtStdDev->setText(pictured(s.EstimatedStdDev, "###,###,###,###.00"));
        txtUnivSize->setText(
            pictured(static_cast<double>(s.SampleSizeUniverse), "###,###,###,###"));
        lblratio->setVisible(false);
        txtratio->setVisible(false);
        for (std::size_t r = 0; r < 6; ++r) {
            for (std::size_t c = 0; c < 4; ++c) {
                grid_[r][c]->setText(QString::fromStdString(s.GridSampleSizeText[r + 1][c + 1]));
            }
        }
    };
    navigation_ = stratumNavigation(std::move(navigation));

    connect(Command2, &QPushButton::clicked, this, &frmVarSampleStratOutput::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmVarSampleStratOutput::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmVarSampleStratOutput::Command4_Click);
    connect(cmdNOTE, &QPushButton::clicked, this, &frmVarSampleStratOutput::cmdNOTE_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmVarSampleStratOutput::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frmVarSampleStratOutput::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarSampleStratOutput::cmdHELP_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVarSampleStratOutput::cmdExit_Click);
}

QLineEdit* frmVarSampleStratOutput::cell(int row, int column) const {
    return grid_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void frmVarSampleStratOutput::showStratum(long h) {
    const state::StratifiedSizeState& s = sizes();
    const auto i = static_cast<std::size_t>(h);
    lblratio->setVisible(true);
    txtratio->setVisible(true);
    lblStratum->setText(stratumPageHeading(h));
    txtMean->setText(pictured(s.StratumMean[i], "###,###,###,###.00"));
    txtStdDev->setText(pictured(s.StratumStdDev[i], "###,###,###,###.00"));
    txtUnivSize->setText(pictured(s.StratumUniverseSize[i], "###,###,###,###"));
    txtratio->setText(pictured(s.StratumSampleShare[i], "##0.00%"));
    for (std::size_t r = 0; r < 6; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            grid_[r][c]->setText(
                QString::fromStdString(s.AllocatedSampleSizeText[r + 1][c + 1][i]));
        }
    }
}

void frmVarSampleStratOutput::showOtherRowHeading() {
    if (otherRowAsked()) {
        Label11->setText(
            QString::fromStdString(state::programState().sampleSize.OtherPrecisionText) +
            QStringLiteral("%"));
        return;
    }
    Label11->setVisible(false);
    for (QLineEdit* box : grid_[5]) {
        box->setVisible(false);
    }
}

void frmVarSampleStratOutput::Form_Load() {
    state::programState().stratifiedSize.CurrentSizeStratum = 1;
}

void frmVarSampleStratOutput::Form_Activate() {
    const state::StratifiedSizeState& s = sizes();
    state::programState().stratifiedSize.CurrentSizeStratum = 1;
    cmdNOTE->setVisible(s.note(state::StratNote::UnderThirty) || s.note(state::StratNote::Reduced));
    if (otherRowAsked()) {
        Label11->setVisible(true);
        for (QLineEdit* box : grid_[5]) {
            box->setVisible(true);
        }
        const std::string& text = state::programState().sampleSize.OtherPrecisionText;
        if (text.size() > 2) {
            const double value = datasources::parseNumericText(text).value_or(0.0);
            Label11->move(ui::twipsToPixels(1080 - (value - 3) * 5), Label11->y());
        }
        Label11->setText(QString::fromStdString(text) + QStringLiteral("%"));
    } else {
        showOtherRowHeading();
    }
    lblSummary->setText(QStringLiteral("Stratum Summary"));
    showStratum(1);
}

void frmVarSampleStratOutput::Command2_Click() {
    navigation_->next();
}

void frmVarSampleStratOutput::Command3_Click() {
    navigation_->previous();
}

void frmVarSampleStratOutput::Command4_Click() {
    navigation_->overall();
}

void frmVarSampleStratOutput::cmdNOTE_Click() {
    showNotes();
    Form_Activate();
}

void frmVarSampleStratOutput::cmdBack_Click() {
    showInputFormAgain(true);
}

void frmVarSampleStratOutput::emptyBoxes() {
    for (const auto& row : grid_) {
        for (QLineEdit* box : row) {
            box->clear();
        }
    }
    txtMean->clear();
    txtStdDev->clear();
    txtUnivSize->clear();
}

void frmVarSampleStratOutput::Command1_Click() {
    emptyBoxes();
    returnToMainMenu(*this, false);
}

void frmVarSampleStratOutput::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        Command1_Click();
    }
}

void frmVarSampleStratOutput::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarSampleStratOutput::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::samplesize::forms
