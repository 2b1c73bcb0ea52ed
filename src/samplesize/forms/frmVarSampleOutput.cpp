#include "samplesize/forms/frmVarSampleOutput.h"

#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"
#include "platform/ui/colors.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/read_only_box_guard.h"
#include "samplesize/forms/frmVarErrorRate.h"
#include "samplesize/forms/frmVarSampleSize.h"
#include "samplesize/forms/sample_size_controls.h"
#include "samplesize/size_texts.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmVarSampleOutput)

namespace {

const QString kNote = QStringLiteral(
    " NOTE (*): One or more sample       sizes were under 30.  The              sample sizes "
    "generated in this        table were the result of                   mathematical "
    "formulas and did       not incorporate management         decisions concerning the      "
    "         purpose of the sample or current    organizational sampling policies.    You may "
    "need to increase the       sample sizes in order to be in         compliance with "
    "organizational      objectives.");

// Empties the Excel layout dialog's item count, as the probe form's resets do.
void emptyExcelSampleSize() {
    if (auto* excel = ui::forms::find(QStringLiteral("frmExcel"))) {
        if (auto* box = excel->findChild<QLineEdit*>(QStringLiteral("txtSampleSize"))) {
            box->clear();
        }
    }
}

} // namespace

frmVarSampleOutput::frmVarSampleOutput() {
    setWindowTitle(QStringLiteral("Variable Sample Size Output"));
    ui::resizeTwips(*this, 6330, 5400);

    SizeGridDesign design;
    design.precisionLabelName = "label12";
    const SizeGrid grid = placeSizeGrid(this, design);
    Label11 = grid.Label11;
    grid_ = grid.cells;

    ui::placeControl<QLabel>(this, "Label15", QStringLiteral("Universe Size"), 840, 3120, 1215,
                             285);
    txtUnivSize = ui::placeControl<QLineEdit>(this, "txtUnivSize", 2160, 3120, 1935, 375);
    txtUnivSize->setToolTip(QStringLiteral("Size of the universe"));
    lblErrorRate = ui::placeControl<QLabel>(
        this, "lblErrorRate", QStringLiteral("Estimated Error Rate"), 4440, 3120, 1800, 285);
    txtErrorRate = ui::placeControl<QLineEdit>(this, "txtErrorRate", 6240, 3120, 975, 375);
    txtErrorRate->setToolTip(QStringLiteral("Estimated error rate"));
    txtErrorRate->setReadOnly(true);
    lblSummary =
        ui::placeCaption(this, "lblSummary", QStringLiteral("Sample Summary"), 240, 3600, 975, 495);
    lblMean =
        ui::placeControl<QLabel>(this, "lblMean", QStringLiteral("Mean"), 1920, 3600, 1080, 285);
    // The designed 375 twips would reach a pixel into the box below.
    txtMean = ui::placeControl<QLineEdit>(this, "txtMean", 2400, 3600, 1695, 360);
    txtMean->setToolTip(QStringLiteral("Sample mean"));
    lblStdDev = ui::placeControl<QLabel>(this, "lblStdDev", QStringLiteral("Std. Deviation"), 1320,
                                         3960, 1800, 285);
    txtStdDev = ui::placeControl<QLineEdit>(this, "txtStdDev", 2400, 3960, 1695, 375);
    txtStdDev->setToolTip(QStringLiteral("Sample standard deviation"));

    lblNOTE = ui::placeCaption(this, "lblNOTE", kNote, 5115, 360, 2415, 2535);
    ui::setBackColor(*lblNOTE, QColor(192, 255, 192));
    lblNOTE->setVisible(false);

    const OutputFormButtons bottom = placeOutputFormButtons(this, 4560, {240, 1560, 2880, 4800});
    cmdHELP = bottom.cmdHELP;
    cmdExit = bottom.cmdExit;
    cmdBack = bottom.cmdBack;
    Command1 = bottom.Command1;

    for (const auto& row : grid_) {
        for (QLineEdit* box : row) {
            ui::guardReadOnlyBox(*box, *Command1);
        }
    }
    ui::guardReadOnlyBoxes({txtMean, txtStdDev, txtUnivSize}, *Command1);
    connect(cmdBack, &QPushButton::clicked, this, &frmVarSampleOutput::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frmVarSampleOutput::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarSampleOutput::cmdHELP_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVarSampleOutput::cmdExit_Click);
}

QLineEdit* frmVarSampleOutput::cell(int row, int column) const {
    return grid_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void frmVarSampleOutput::Form_Activate() {
    state::SampleSizeState& sizes = state::programState().sampleSize;
    const bool errorRateMode = sizes.VarOutputMode == state::VarOutputModeCode::ErrorRate;

    // 1. Mode captions and positions.
    lblErrorRate->setVisible(errorRateMode);
    txtErrorRate->setVisible(errorRateMode);
    QCheckBox* chkOther = nullptr;
    if (errorRateMode) {
        auto& errorRate = ui::forms::get<frmVarErrorRate>();
        txtErrorRate->setText(errorRate.txtErrorRate->text() + QStringLiteral("%"));
        chkOther = errorRate.boxes().rows[5];
        lblMean->move(ui::twipsToPixels(1800), lblMean->y());
        lblStdDev->move(ui::twipsToPixels(1200), lblStdDev->y());
        txtMean->move(ui::twipsToPixels(3000), txtMean->y());
        txtStdDev->move(ui::twipsToPixels(3000), txtStdDev->y());
        lblMean->setText(QStringLiteral("Estimated Mean"));
        lblStdDev->setText(QStringLiteral("Estimated Std. Deviation"));
        setWindowTitle(QStringLiteral("Variable Sample Size Output Using Estimated Error Rate"));
    } else {
        chkOther = ui::forms::get<frmVarSampleSize>().boxes().rows[5];
        lblMean->move(ui::twipsToPixels(1920), lblMean->y());
        lblStdDev->move(ui::twipsToPixels(1320), lblStdDev->y());
        txtMean->move(ui::twipsToPixels(2400), txtMean->y());
        txtStdDev->move(ui::twipsToPixels(2400), txtStdDev->y());
        lblMean->setText(QStringLiteral("Mean"));
        lblStdDev->setText(QStringLiteral("Std. Deviation"));
        setWindowTitle(QStringLiteral("Variable Sample Size Output"));
    }

    // 2. Width, position and note.
    const bool note = sizes.UnderThirtyFlag;
    const double width = note ? (errorRateMode ? 7665 : 7725) : (errorRateMode ? 7485 : 6330);
    ui::resizeTwips(*this, width, 5400);
    move(ui::twipsToPixels(note ? 2000 : 3100), y());
    lblNOTE->setVisible(note);

    // 3. The Other row.
    const bool otherRow = chkOther->isChecked();
    if (!otherRow) {
        Label11->setVisible(false);
        for (QLineEdit* box : grid_[5]) {
            box->setVisible(false);
        }
    } else {
        const QString otherText = QString::fromStdString(sizes.OtherPrecisionText);
        if (otherText.size() > 2) {
            const double value =
                datasources::parseNumericText(sizes.OtherPrecisionText).value_or(0.0);
            Label11->move(ui::twipsToPixels(1080 - (value - 3) * 5), Label11->y());
        }
        Label11->setText(otherText + QStringLiteral("%"));
    }

    // 4. and 5. The summary.
    if (errorRateMode) {
        lblSummary->setText(QStringLiteral("Difference Values"));
    } else {
        lblSummary->setText(ui::forms::get<frmVarSampleSize>().optNoFile->isChecked()
                                ? QStringLiteral("Parameter Estimates")
                                : QStringLiteral("Sample Summary"));
    }
    txtMean->setText(
        QString::fromStdString(platform::formatNumber(sizes.EstimatedMean, "###,###,###,###.00")));
    txtStdDev->setText(QString::fromStdString(
        platform::formatNumber(sizes.EstimatedStdDev, "###,###,###,###.00")));
    txtUnivSize->setText(QString::fromStdString(
        platform::formatNumber(sizes.SampleSizeUniverse, "###,###,###,###")));

    // 6. and 7. The grid and the copy for the report.
    const std::size_t rows = otherRow ? 6 : 5;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            grid_[r][c]->setText(
                QString::fromStdString(gridCellText(sizes.GridSampleSize[r + 1][c + 1])));
            sizes.GridSampleSizeText[r + 1][c + 1] = grid_[r][c]->text().toStdString();
        }
    }
    if (otherRow) {
        Label11->setVisible(true);
        for (QLineEdit* box : grid_[5]) {
            box->setVisible(true);
        }
    }
}

void frmVarSampleOutput::emptyBoxes() {
    for (const auto& row : grid_) {
        for (QLineEdit* box : row) {
            box->clear();
        }
    }
    txtMean->clear();
    txtStdDev->clear();
    txtUnivSize->clear();
}

void frmVarSampleOutput::cmdBack_Click() {
    if (state::programState().sampleSize.VarOutputMode == state::VarOutputModeCode::ErrorRate) {
        ui::forms::show<frmVarErrorRate>();
        return;
    }
    auto& probe = ui::forms::get<frmVarSampleSize>();
    probe.cmdOpen->setVisible(false);
    ui::forms::show(probe);
}

void frmVarSampleOutput::Command1_Click() {
    emptyBoxes();
    if (state::programState().sampleSize.VarOutputMode == state::VarOutputModeCode::ErrorRate) {
        auto& errorRate = ui::forms::get<frmVarErrorRate>();
        errorRate.resetFromResults();
        ui::forms::hide(errorRate);
    } else {
        emptyExcelSampleSize();
        auto& probe = ui::forms::get<frmVarSampleSize>();
        probe.resetFromResults();
        ui::forms::hide(probe);
    }
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

void frmVarSampleOutput::Form_QueryUnload(bool& cancel) {
    if (!shell::forms::ExitConfirmation(cancel)) {
        return;
    }
    // Whatever the mode, No resets the probe-sample form (the error-rate form keeps its inputs).
    emptyBoxes();
    emptyExcelSampleSize();
    auto& probe = ui::forms::get<frmVarSampleSize>();
    probe.resetFromResults();
    ui::forms::hide(probe);
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

void frmVarSampleOutput::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarSampleOutput::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::samplesize::forms
