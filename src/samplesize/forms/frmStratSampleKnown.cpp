/*
 * Shows the results of a stratified run held in the shared program state, one page per stratum
 * plus a total page, and computes no sizes itself. The constructor places the controls and hands
 * the base class three callbacks that refill the boxes for a page. Form_Activate goes back to
 * stratum 1 and shows just the precision levels ticked on frmVarSampleSizeStrat, so that form's
 * controls are read here as well as the state. The run must have filled the state before this form
 * is shown.
 */
#include "samplesize/forms/frmStratSampleKnown.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "samplesize/forms/frmVarSampleSizeStrat.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmStratSampleKnown)

namespace {

// Const on purpose for the display code: the two handlers that set CurrentSizeStratum go through
// programState() instead.
const state::StratifiedSizeState& sizes() {
    return state::programState().stratifiedSize;
}

StratifiedResultsForm::Design knownTotalDesign() {
    StratifiedResultsForm::Design design;
    design.valueLeft = 2160;
    design.summaryTop = 1560;
    design.ratioTop = 3360;
    design.universeToolTip = QStringLiteral("Size of the universe");
    design.ratioToolTip = QStringLiteral("Proportion of sample in this stratum");
    design.pageButtonsLeft = 4200;
    design.pageButtonsTop = 1800;
    design.notesLeft = 5160;
    design.notesTop = 480;
    design.bottomTop = 4440;
    design.emptiesTotal = true;
    design.hidesInputOk = false;
    return design;
}

} // namespace

frmStratSampleKnown::frmStratSampleKnown() : StratifiedResultsForm(knownTotalDesign()) {
    setWindowTitle(QStringLiteral("Stratified Variable Sample Sizes"));
    ui::resizeTwips(*this, 6375, 5160);

    ui::placeControl<QLabel>(this, "Label1", QStringLiteral("Confidence Level"), 2280, 360, 1935,
                             255);
    // These arrays run in parallel, and their order also has to match precisionBoxes() and
    // AchievedPrecision. Index 2, for example, joins Label4, "95%" and txt13.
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
    ui::placeControl<QLabel>(this, "Label6", QStringLiteral("Sample Size"), 1200, 3000, 975, 255);
    txtSampleSize = ui::placeControl<QLineEdit>(this, "txtSampleSize", 2160, 3000, 1695, 285);
    txtSampleSize->setToolTip(QStringLiteral("Size of the sample"));
    // No read-only message here, but the allocation shown cannot be typed over either.
    txtSampleSize->setReadOnly(true);
    ui::guardReadOnlyBoxes({txt11, txt12, txt13, txt14}, *Command1);

    ui::ResultNavigation::Pages pages;
    pages.beforeMove = [this] {
        showNotesButton();
        lblSummary->setText(QStringLiteral("Stratum Summary"));
        showPrecisions();
    };
    pages.showGroup = [this](long h) { showStratum(h); };
    pages.showOverall = [this] {
        showNotesButton();
        showOverallValues();
        // The total is taken from the text of the input form's own box rather than from the state,
        // so it reads as it stands there. With the TotalDiffers flag set, "250" is shown as "250
        // (!)".
        txtSampleSize->setText(
            ui::forms::get<frmVarSampleSizeStrat>().txtSampleSize->text() +
            (sizes().note(state::StratNote::TotalDiffers) ? QStringLiteral(" (!)") : QString()));
        showPrecisions();
    };
    startPages(std::move(pages));
}

// The stratum number is used unchanged as the index, so stratum 1 is element 1 of each table.
// There is no range check here; h must be a stratum the run has filled.
void frmStratSampleKnown::showStratum(long h) {
    const auto i = static_cast<std::size_t>(h);
    showStratumValues(h);
    txtratio->setText(ui::pictured(sizes().StratumAllocationRatio[i], "##0.00%"));
    // The allocated size is stored as text and shown as it is, with no number picture applied. The
    // first two indices are fixed at 1 for this form; only the stratum varies.
    txtSampleSize->setText(QString::fromStdString(sizes().AllocatedSampleSizeText[1][1][i]));
}

// Boxes count from 0 and levels from 1: txt11 reads element 1 and txt14 element 4. Hidden boxes
// are written too, since visibility is decided in Form_Activate alone.
void frmStratSampleKnown::showPrecisions() {
    const auto boxes = precisionBoxes();
    for (std::size_t c = 0; c < boxes.size(); ++c) {
        boxes[c]->setText(ui::pictured(sizes().AchievedPrecision[c + 1], "###.00%"));
    }
}

// One flag of the three is enough to offer the notes; with all of them clear the button is hidden.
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

// Restarts at stratum 1 whatever page was open before, then brings the heading, the notes button
// and the precision columns into line with the present flags and ticks.
void frmStratSampleKnown::Form_Activate() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    state::programState().stratifiedSize.CurrentSizeStratum = 1;
    showStratum(1);
    lblSummary->setText(QStringLiteral("Stratum Summary"));
    showNotesButton();
    const auto levels = ui::forms::get<frmVarSampleSizeStrat>().levelBoxes();
    const auto boxes = precisionBoxes();
    // Level box c governs label c and precision box c. If only the third is ticked, Label4 and
    // txt13 stay visible and the other three pairs disappear.
    for (std::size_t c = 0; c < boxes.size(); ++c) {
        const bool asked = levels[c]->isChecked();
        levelLabels[c]->setVisible(asked);
        boxes[c]->setVisible(asked);
        if (asked) {
            boxes[c]->setText(ui::pictured(sizes().AchievedPrecision[c + 1], "###.00%"));
        }
    }
}

// Clears the widgets only; the results stay in the program state, from which showStratum and
// showPrecisions can fill the boxes again.
void frmStratSampleKnown::emptyResultBoxes() {
    for (QLineEdit* box :
         {txt11, txt12, txt13, txt14, txtMean, txtStdDev, txtUnivSize, txtSampleSize, txtratio}) {
        box->clear();
    }
}

} // namespace tolvane::samplesize::forms
