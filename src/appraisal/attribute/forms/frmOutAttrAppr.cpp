/*
 * Builds the results window once in the constructor and refills it from
 * `state::programState().attribute` on each activation, so the calculation has to have stored its
 * results there before the form is shown. Activation first puts back the full layout of limits,
 * then may cover one side with a note, then writes the texts. Both ways back to the main menu go
 * through one routine that restores the layout, resets the input form and hides the two forms,
 * while going back to the input form resets nothing.
 */
#include "appraisal/attribute/forms/frmOutAttrAppr.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/forms/frmAttrSRS.h"
#include "appraisal/attribute/unrestricted_figures.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmOutAttrAppr)

namespace {

// These tops equal the first and third row tops given to `createConfidenceLimitBoxes` (4440 and
// 5280), so the note lands on the quantity row of the side it replaces. The note is 735 twips
// high: from 4440 it ends at 5175, clear of the upper rows at 5280, and from 5280 it ends at 6015,
// above the buttons placed with 6240. Change these values together with the row tops.
constexpr double kNoteTopOverLower = 4440;
constexpr double kNoteTopOverUpper = 5280;

// The percentages are pictured as the report prints them.
QString percent(const std::string& text) {
    // Only the string type changes here; the figures arrive already formatted from `percentText`
    // and `limitPercentText`.
    return QString::fromStdString(text);
}

// Takes the full 64-bit quantity, so large universes are not narrowed on the way to the screen.
QString count(std::int64_t value) {
    return QString::fromStdString(ThousandsSeparatorFormat(value));
}

// Goes with zero items found, where the lower limits are hidden and the upper ones stay.
const char* const kNoneFoundNote =
    " Since no items having the characteristic(s) of interest were found in the sample, the    "
    "      program has calculated only the maximum number of items having the "
    "characteristic(s)     of interest in the universe for each confidence level.";
// Goes with every sampled item having the characteristic, where the upper limits are hidden and
// the lower ones stay.
const char* const kAllFoundNote =
    " Since all sample items had the characteristic(s) of interest, the program has calculated "
    "     only the minimum number of items having the characteristic(s) of interest in the "
    "universe    for each confidence level.";

// A one-sided interval has limits on one side only: the note stands at `top` in place of the
// other side's boxes and row labels, which are hidden.
void showOneSidedNote(QLabel& note, double top, const char* text,
                      const std::array<QLineEdit*, 3>& quantities,
                      const std::array<QLineEdit*, 3>& percents, QLabel& quantityRow,
                      QLabel& percentRow) {
    // Only the vertical position changes, and it is converted from twips because Qt moves widgets
    // in pixels.
    note.move(note.x(), ui::twipsToPixels(top));
    note.setText(QString::fromLatin1(text));
    note.show();
    // Brings the label to the front of its sibling widgets, so none of them is drawn over the
    // text.
    note.raise();
    for (int i = 0; i < 3; ++i) {
        quantities[i]->hide();
        percents[i]->hide();
    }
    quantityRow.hide();
    percentRow.hide();
}

} // namespace

frmOutAttrAppr::frmOutAttrAppr() {
    setWindowTitle(QStringLiteral("Unrestricted Attribute Appraisal Output"));
    setProperty("HelpContextID", 190);
    // Positions and sizes in this constructor are in twips, given as left, top, width and height;
    // `resultBox` takes no height.
    ui::resizeTwips(*this, 9600, 7200);

    ui::placeControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Date"), 240, 120, 1335,
                             255);
    txtdate = resultBox(this, QStringLiteral("txtdate"), Qt::AlignCenter, 240, 360, 1335);
    auto* heading = ui::placeControl<QLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral("Windows TOLVANE\nStatistical Software\nSingle Stage "
                       "Attribute  Appraisal"),
        2400, 120, 4800, 735);
    heading->setAlignment(Qt::AlignCenter);
    ui::placeControl<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("Time"), 7920, 120,
                             1335, 255);
    txttime = resultBox(this, QStringLiteral("txttime"), Qt::AlignCenter, 7920, 360, 1335);

    ui::placeControl<QLabel>(this, QStringLiteral("Label4"), QStringLiteral("Audit:"), 240, 1020,
                             720, 285);
    txtauditname = resultBox(this, QStringLiteral("txtauditname"), Qt::AlignLeft, 960, 1020, 6000);
    const QString leader = QStringLiteral(" - - - - - - - - - - - - - - - -");
    ui::placeControl<QLabel>(this, QStringLiteral("Label5"),
                             QStringLiteral("Universe Size") + leader, 240, 1440, 4800, 285);
    txtUnivSize = resultBox(this, QStringLiteral("txtUnivSize"), Qt::AlignRight, 5160, 1440, 1935);
    ui::placeControl<QLabel>(this, QStringLiteral("Label6"), QStringLiteral("Sample Size") + leader,
                             240, 1800, 4800, 285);
    txtSampSize = resultBox(this, QStringLiteral("txtSampSize"), Qt::AlignRight, 5160, 1800, 1935);
    ui::placeControl<QLabel>(this, QStringLiteral("Label7"),
                             QStringLiteral("Characteristic of Interest"), 240, 2220, 4800, 285);
    ui::placeControl<QLabel>(this, QStringLiteral("Label8"),
                             QStringLiteral("   Quantity Identified in Sample") + leader, 240, 2580,
                             4800, 285);
    txtNumberSample =
        resultBox(this, QStringLiteral("txtNumberSample"), Qt::AlignRight, 5160, 2580, 1935);
    ui::placeControl<QLabel>(this, QStringLiteral("Label10"),
                             QStringLiteral("   Projected Quantity in Universe") + leader, 240,
                             2940, 4800, 285);
    txtNumberProjected =
        resultBox(this, QStringLiteral("txtNumberProjected"), Qt::AlignRight, 5160, 2940, 1935);
    ui::placeControl<QLabel>(this, QStringLiteral("Label11"), QStringLiteral("   Percent") + leader,
                             240, 3300, 4800, 285);
    txtPercent = resultBox(this, QStringLiteral("txtPercent"), Qt::AlignRight, 5160, 3300, 1935);

    auto* limitsHeading = ui::placeControl<QLabel>(
        this, QStringLiteral("Label12"), QStringLiteral("Confidence Limits"), 240, 3720, 4800, 285);
    QFont bold = limitsHeading->font();
    bold.setBold(true);
    limitsHeading->setFont(bold);
    // The four numbers are the tops of the lower quantity, lower percent, upper quantity and upper
    // percent rows. The returned struct is local, so its pointers are copied into members for the
    // later hiding, showing and filling. `limitRowLabels_` keeps the same row order, which
    // `Form_Activate` relies on when it passes labels 0 and 1 for the lower side and 2 and 3 for
    // the upper.
    const ConfidenceLimitBoxes limits =
        createConfidenceLimitBoxes(this, 4080, {4440, 4800, 5280, 5640});
    lowerQuantity_ = limits.lowerQuantity;
    lowerPercent_ = limits.lowerPercent;
    upperQuantity_ = limits.upperQuantity;
    upperPercent_ = limits.upperPercent;
    limitRowLabels_ = limits.rowLabels;
    // Starts empty and hidden, since its text and position depend on the results and are set by
    // `showOneSidedNote`.
    Label20 = ui::placeControl<QLabel>(this, QStringLiteral("Label20"), QString(), 240,
                                       kNoteTopOverLower, 6255, 735);
    Label20->setWordWrap(true);
    Label20->setAutoFillBackground(true);
    ui::setBackColor(*Label20, QColor(255, 255, 128));
    Label20->hide();

    const ResultButtons buttons = createResultButtons(this, 6240);
    connect(buttons.cmdHELP, &QPushButton::clicked, this, &frmOutAttrAppr::cmdHELP_Click);
    connect(buttons.Command1, &QPushButton::clicked, this, &frmOutAttrAppr::Command1_Click);
    connect(buttons.Command4, &QPushButton::clicked, this, &frmOutAttrAppr::Command4_Click);
    connect(buttons.Command2, &QPushButton::clicked, this, &frmOutAttrAppr::Command2_Click);

    // Has to come after the limit arrays are filled, because the pointers are copied into the list
    // at this point and would still be null earlier. The list is kept by hand: 8 single boxes and
    // 12 limit boxes. A new result box must be added here as well.
    ui::guardReadOnlyBoxes({txtauditname,       txtdate,           txttime,
                            txtUnivSize,        txtSampSize,       txtNumberSample,
                            txtNumberProjected, txtPercent,        lowerQuantity_[0],
                            lowerQuantity_[1],  lowerQuantity_[2], lowerPercent_[0],
                            lowerPercent_[1],   lowerPercent_[2],  upperQuantity_[0],
                            upperQuantity_[1],  upperQuantity_[2], upperPercent_[0],
                            upperPercent_[1],   upperPercent_[2]},
                           *buttons.Command2);
}

// Undoes whatever `showOneSidedNote` did, whichever side it covered, so it needs no record of the
// previous state. Calling it on a layout that is already complete changes nothing.
void frmOutAttrAppr::restoreFullLimitsLayout() {
    Label20->hide();
    Label20->move(Label20->x(), ui::twipsToPixels(kNoteTopOverLower));
    for (int i = 0; i < 3; ++i) {
        // Three confidence levels with four boxes each give the twelve limit boxes.
        for (QLineEdit* box :
             {lowerQuantity_[i], lowerPercent_[i], upperQuantity_[i], upperPercent_[i]}) {
            box->show();
        }
    }
    for (QLabel* row : limitRowLabels_) {
        row->show();
    }
}

void frmOutAttrAppr::Form_Activate() {
    const state::AttributeResultsState& r = state::programState().attribute;
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(QString::fromStdString(r.AttrAuditName));
    txtUnivSize->setText(count(r.UniverseSize) + QStringLiteral("  "));
    txtSampSize->setText(count(r.SampleSize) + QStringLiteral("  "));
    txtNumberSample->setText(count(r.ItemsWithCharacteristic) + QStringLiteral("  "));

    // The same form object serves one appraisal after another, so boxes hidden for an earlier
    // one-sided result must come back before this result is judged. Run after the notes below, it
    // would wipe them out.
    restoreFullLimitsLayout();
    const bool oneSided = r.OneSidedAnswer == state::OneSidedAnswerCode::Yes;
    // Being one-sided is not enough to drop a side. With 0 of 100 items found the lower rows give
    // way to the note; with 40 of 100 found, neither condition holds and both sides stay visible,
    // even for a one-sided answer.
    if (oneSided && r.ItemsWithCharacteristic == 0) {
        showOneSidedNote(*Label20, kNoteTopOverLower, kNoneFoundNote, lowerQuantity_, lowerPercent_,
                         *limitRowLabels_[0], *limitRowLabels_[1]);
    }
    // With 100 of 100 items found, the note moves down to the upper rows instead.
    if (oneSided && r.ItemsWithCharacteristic == r.SampleSize) {
        showOneSidedNote(*Label20, kNoteTopOverUpper, kAllFoundNote, upperQuantity_, upperPercent_,
                         *limitRowLabels_[2], *limitRowLabels_[3]);
    }

    // The projected quantity and the percentages come from the routines the report prints.
    const std::int64_t projected =
        r.SampleSize > 0
            ? projectedQuantity(r.ItemsWithCharacteristic, r.SampleSize, r.UniverseSize)
            : 0;
    // A sample size of zero gives 0 here without calling `projectedQuantity`, so that routine
    // never receives an empty sample from this form. The two trailing spaces keep right-aligned
    // figures off the edge of the box.
    txtNumberProjected->setText(count(projected) + QStringLiteral("  "));
    txtPercent->setText(percent(percentText(r.RateEstimate)) + QStringLiteral("  "));
    // Hidden boxes are filled too: the note affects visibility only, and the stored limits are
    // written in every case. Index i means the same confidence level in the record and in the box
    // arrays. With a universe of zero the percent is left blank, because a share of an empty
    // universe has no value.
    for (int i = 0; i < 3; ++i) {
        lowerQuantity_[i]->setText(count(r.LowerQuantity[i]));
        lowerPercent_[i]->setText(
            r.UniverseSize > 0 ? percent(limitPercentText(r.LowerQuantity[i], r.UniverseSize))
                               : QString());
    }
    for (int i = 0; i < 3; ++i) {
        upperQuantity_[i]->setText(count(r.UpperQuantity[i]));
        upperPercent_[i]->setText(
            r.UniverseSize > 0 ? percent(limitPercentText(r.UpperQuantity[i], r.UniverseSize))
                               : QString());
    }
}

// Neither this form nor the input is reset, so the user can change an entry and calculate again.
void frmOutAttrAppr::Command4_Click() {
    // The input form keeps its texts, options and dialogs; it is shown again over this form.
    ui::forms::show<frmAttrSRS>();
}

// The input form is cleared while both forms still exist on screen or behind it, and the menu is
// shown only after both are hidden. The flag decides nothing but which form is hidden first: the
// menu button passes false and hides the input form first, closing the window passes true and
// hides this one first.
void frmOutAttrAppr::returnToMainMenu(bool hideThisFormFirst) {
    restoreFullLimitsLayout();
    auto& input = ui::forms::get<frmAttrSRS>();
    input.resetInputs();
    if (hideThisFormFirst) {
        ui::forms::hide(*this);
        ui::forms::hide(input);
    } else {
        ui::forms::hide(input);
        ui::forms::hide(*this);
    }
    shell::forms::ShowMainMenu();
}

void frmOutAttrAppr::Command2_Click() {
    returnToMainMenu(false);
}

// `cancel` is handed on by reference and not set here. Only a true result leads to the menu;
// otherwise both forms keep their contents and layout.
void frmOutAttrAppr::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        returnToMainMenu(true);
    }
}

// Skips `returnToMainMenu`, so nothing is reset and no menu is requested from here.
void frmOutAttrAppr::Command1_Click() {
    shell::forms::EndProgram();
}

void frmOutAttrAppr::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute::forms
