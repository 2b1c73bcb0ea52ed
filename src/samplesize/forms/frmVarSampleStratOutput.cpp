/*
 * Fills the results form of a stratified sample size whose total was unknown, reading finished
 * texts and estimates from the shared program state. The constructor places the grid and hands
 * page callbacks to the base form's navigation; these refill the same boxes for one stratum or for
 * the total. Each activation starts again at stratum 1. The "Other" check box of the input form
 * decides whether the sixth grid row is seen.
 */
#include "samplesize/forms/frmVarSampleStratOutput.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "samplesize/forms/frmVarSampleSizeStrat.h"
#include "samplesize/forms/sample_size_controls.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmVarSampleStratOutput)

namespace {

const state::StratifiedSizeState& sizes() {
    return state::programState().stratifiedSize;
}

bool otherRowAsked() {
    return ui::forms::get<frmVarSampleSizeStrat>().chkOther->isChecked();
}

// Evaluated to build the base class's argument, before any member of this form exists, so it must
// not depend on the form.
StratifiedResultsForm::Design unknownTotalDesign() {
    StratifiedResultsForm::Design design;
    design.valueLeft = 2040;
    design.summaryTop = 3120;
    design.ratioTop = 4560;
    design.universeToolTip = QStringLiteral("Number in the universe");
    design.ratioToolTip = QStringLiteral("Proportion of total sample in this stratum");
    design.pageButtonsLeft = 4080;
    design.pageButtonsTop = 3000;
    design.notesLeft = 5160;
    design.notesTop = 1200;
    design.bottomTop = 5160;
    design.emptiesTotal = false;
    design.hidesInputOk = true;
    return design;
}

} // namespace

frmVarSampleStratOutput::frmVarSampleStratOutput() : StratifiedResultsForm(unknownTotalDesign()) {
    setWindowTitle(QStringLiteral("Variable Sample Size Output (Stratified)"));
    ui::resizeTwips(*this, 6390, 5820);

    SizeGridDesign design;
    design.labelHeight = 255;
    design.rowLabelWidths = {375, 255, 255, 375, 375};
    design.otherCaption = QStringLiteral("30%");
    grid_ = placeSizeGrid(this, design);
    Label11 = grid_.Label11;
    // Command1 is dereferenced here, so the base constructor must already have created it.
    for (const auto& row : grid_.cells) {
        for (QLineEdit* box : row) {
            ui::guardReadOnlyBox(*box, *Command1);
        }
    }

    ui::ResultNavigation::Pages pages;
    pages.beforeMove = [this] { lblSummary->setText(QStringLiteral("Stratum Summary")); };
    pages.showGroup = [this](long h) {
        showOtherRowHeading();
        showStratum(h);
    };
    pages.showOverall = [this] {
        showOverallValues();
        // The state arrays count precision and level from 1 while the boxes count from 0:
        // cells[5][3] takes GridSampleSizeText[6][4].
        for (std::size_t r = 0; r < 6; ++r) {
            for (std::size_t c = 0; c < 4; ++c) {
                grid_.cells[r][c]->setText(
                    QString::fromStdString(sizes().GridSampleSizeText[r + 1][c + 1]));
            }
        }
    };
    // Comes last because the callbacks write to grid_, which must be filled by then. They capture
    // this form, so they must not be run after it is gone.
    startPages(std::move(pages));
}

// Both numbers count from 1, so cell(6, 4) is cells[5][3]. Nothing checks the range: a 0 would
// wrap to a huge index.
QLineEdit* frmVarSampleStratOutput::cell(int row, int column) const {
    return grid_.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

// The stratum number indexes the state arrays directly, without the shift that rows and columns
// need.
void frmVarSampleStratOutput::showStratum(long h) {
    const auto i = static_cast<std::size_t>(h);
    showStratumValues(h);
    txtratio->setText(ui::pictured(sizes().StratumSampleShare[i], "##0.00%"));
    for (std::size_t r = 0; r < 6; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            grid_.cells[r][c]->setText(
                QString::fromStdString(sizes().AllocatedSampleSizeText[r + 1][c + 1][i]));
        }
    }
}

// Can hide the "Other" row but never shows it again; that is left to Form_Activate.
void frmVarSampleStratOutput::showOtherRowHeading() {
    if (otherRowAsked()) {
        Label11->setText(
            QString::fromStdString(state::programState().sampleSize.OtherPrecisionText) +
            QStringLiteral("%"));
        return;
    }
    setOtherRowVisible(grid_, false);
}

void frmVarSampleStratOutput::Form_Load() {
    state::programState().stratifiedSize.CurrentSizeStratum = 1;
}

void frmVarSampleStratOutput::Form_Activate() {
    const state::StratifiedSizeState& s = sizes();
    state::programState().stratifiedSize.CurrentSizeStratum = 1;
    cmdNOTE->setVisible(s.note(state::StratNote::UnderThirty) || s.note(state::StratNote::Reduced));
    // The row is made visible first because an earlier activation without "Other" may have hidden
    // it.
    if (otherRowAsked()) {
        setOtherRowVisible(grid_, true);
        showOtherPrecision(grid_, state::programState().sampleSize.OtherPrecisionText);
    } else {
        showOtherRowHeading();
    }
    lblSummary->setText(QStringLiteral("Stratum Summary"));
    showStratum(1);
}

void frmVarSampleStratOutput::emptyResultBoxes() {
    clearSizeGrid(grid_);
    txtMean->clear();
    txtStdDev->clear();
    txtUnivSize->clear();
}

} // namespace tolvane::samplesize::forms
