/*
 * Shows the stored results of an unrestricted appraisal in read-only boxes. The constructor lays
 * out the boxes once; each activation then reads the program-wide record, which the input form
 * must have filled beforehand, and sets the texts again. The limit area has three layouts: both
 * sides, upper limits only and lower limits only. Activation first restores the full layout and
 * then, for a one-sided interval, covers the unused side with a note. Nothing here changes the
 * record, and leaving for the main menu also resets the input form.
 */
#include "appraisal/attribute/unrestricted/forms/frmOutAttrAppr.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/unrestricted/forms/frmAttrSRS.h"
#include "appraisal/attribute/unrestricted/unrestricted_figures.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmOutAttrAppr)

namespace {

// These tops equal those of the first lower and first upper limit row. The note is 735 high, so
// over the lower rows it ends at 4440 + 735 = 5175, before the upper rows at 5280; over the upper
// rows it ends at 6015, before the buttons at 6240.
constexpr double kNoteTopOverLower = 4440;
constexpr double kNoteTopOverUpper = 5280;

// The percentages are pictured as the report prints them.
QString percent(const std::string& text) {
    return QString::fromStdString(text);
}

QString count(std::int64_t value) {
    return QString::fromStdString(ThousandsSeparatorFormat(value));
}

const char* const kNoneFoundNote =
    " Since no items having the characteristic(s) of interest were found in the sample, the    "
    "      program has calculated only the maximum number of items having the "
    "characteristic(s)     of interest in the universe for each confidence level.";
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
    // Only the height on the form changes; the left edge stays as placed. The text is set on every
    // call because the one label serves both notes, and raising it keeps other controls from
    // covering it.
    note.move(note.x(), ui::twipsToPixels(top));
    note.setText(QString::fromLatin1(text));
    note.show();
    note.raise();
    for (int i = 0; i < 3; ++i) {
        quantities[i]->hide();
        percents[i]->hide();
    }
    quantityRow.hide();
    percentRow.hide();
}

} // namespace

frmOutAttrAppr::frmOutAttrAppr()
    : AttributeResultsForm(QStringLiteral("Unrestricted Attribute Appraisal Output"), 9600, 7200) {
    setProperty("HelpContextID", 190);
    createHeading(QStringLiteral("Single Stage Attribute  Appraisal"));

    const ResultRows rows(this, QStringLiteral(" - - - - - - - - - - - - - - - -"));
    txtUnivSize = rows.add("Label5", QStringLiteral("Universe Size"), "txtUnivSize", 1440).box;
    txtSampSize = rows.add("Label6", QStringLiteral("Sample Size"), "txtSampSize", 1800).box;
    ui::placeControl<QLabel>(this, QStringLiteral("Label7"),
                             QStringLiteral("Characteristic of Interest"), 240, 2220, 4800, 285);
    txtNumberSample = rows.add("Label8", QStringLiteral("   Quantity Identified in Sample"),
                               "txtNumberSample", 2580)
                          .box;
    txtNumberProjected = rows.add("Label10", QStringLiteral("   Projected Quantity in Universe"),
                                  "txtNumberProjected", 2940)
                             .box;
    txtPercent = rows.add("Label11", QStringLiteral("   Percent"), "txtPercent", 3300).box;

    createLimitsHeading(this, QStringLiteral("Label12"), QStringLiteral("Confidence Limits"), 3720,
                        285, 0);
    // The four tops run downwards: lower quantity, lower percent, upper quantity, upper percent.
    // The row labels come back in the same order, and Form_Activate relies on it: labels 0 and 1
    // belong to the lower side, 2 and 3 to the upper side.
    const ConfidenceLimitBoxes limits =
        createConfidenceLimitBoxes(this, 4080, {4440, 4800, 5280, 5640});
    lowerQuantity_ = limits.lowerQuantity;
    lowerPercent_ = limits.lowerPercent;
    upperQuantity_ = limits.upperQuantity;
    upperPercent_ = limits.upperPercent;
    limitRowLabels_ = limits.rowLabels;
    Label20 = ui::placeControl<QLabel>(this, QStringLiteral("Label20"), QString(), 240,
                                       kNoteTopOverLower, 6255, 735);
    Label20->setWordWrap(true);
    Label20->setAutoFillBackground(true);
    ui::setBackColor(*Label20, QColor(255, 255, 128));
    Label20->hide();

    const ResultButtons buttons = createButtons(6240, false);

    // The boxes are named one by one, so a result box added above has to be added to this list
    // too.
    ui::guardReadOnlyBoxes({txtauditname,       txtdate,           txttime,
                            txtUnivSize,        txtSampSize,       txtNumberSample,
                            txtNumberProjected, txtPercent,        lowerQuantity_[0],
                            lowerQuantity_[1],  lowerQuantity_[2], lowerPercent_[0],
                            lowerPercent_[1],   lowerPercent_[2],  upperQuantity_[0],
                            upperQuantity_[1],  upperQuantity_[2], upperPercent_[0],
                            upperPercent_[1],   upperPercent_[2]},
                           *buttons.Command2);
}

// Undoes showOneSidedNote for either side without knowing which one was hidden, so it can be
// called at any time; on a layout that is already full it changes nothing visible.
void frmOutAttrAppr::restoreFullLimitsLayout() {
    Label20->hide();
    Label20->move(Label20->x(), ui::twipsToPixels(kNoteTopOverLower));
    for (int i = 0; i < 3; ++i) {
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

    // The layout left by the previous appraisal has to go first. After 0 of 50 the lower rows are
    // hidden; if 50 of 50 follows, only the upper rows may be hidden, and without this call both
    // sides would be gone.
    restoreFullLimitsLayout();
    const bool oneSided = r.OneSidedAnswer == state::OneSidedAnswerCode::Yes;
    // At most one of the two notes applies to an appraised sample: checkUnrestrictedInputs demands
    // a sample of at least 2, so the items cannot be zero and equal to the sample size at once.
    // The stored answer decides as well; with a two-sided interval both sides stay visible even
    // for zero items.
    if (oneSided && r.ItemsWithCharacteristic == 0) {
        showOneSidedNote(*Label20, kNoteTopOverLower, kNoneFoundNote, lowerQuantity_, lowerPercent_,
                         *limitRowLabels_[0], *limitRowLabels_[1]);
    }
    if (oneSided && r.ItemsWithCharacteristic == r.SampleSize) {
        showOneSidedNote(*Label20, kNoteTopOverUpper, kAllFoundNote, upperQuantity_, upperPercent_,
                         *limitRowLabels_[2], *limitRowLabels_[3]);
    }

    // The projected quantity and the percentages come from the routines the report prints.
    const std::int64_t projected =
        r.SampleSize > 0
            ? projectedQuantity(r.ItemsWithCharacteristic, r.SampleSize, r.UniverseSize)
            : 0;
    txtNumberProjected->setText(count(projected) + QStringLiteral("  "));
    txtPercent->setText(percent(percentText(r.RateEstimate)) + QStringLiteral("  "));
    // Index 0, 1 and 2 stand for the 80, 90 and 95 percent levels, the order in which
    // appraiseUnrestricted appends them. Boxes hidden by a note are filled too, which does no harm
    // since they stay hidden. A percentage needs a universe size to relate to, so without one its
    // box is left blank.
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

void frmOutAttrAppr::Command4_Click() {
    // The input form keeps its texts, options and dialogs; it is shown again over this form.
    ui::forms::show<frmAttrSRS>();
}

// The input form is reset before it is hidden, so the next appraisal starts with empty boxes. Both
// branches hide the same two forms and differ only in the order; the menu is shown last, once
// neither is on screen.
void frmOutAttrAppr::returnToMainMenu(bool afterExitQuestion) {
    restoreFullLimitsLayout();
    auto& input = ui::forms::get<frmAttrSRS>();
    input.resetInputs();
    if (afterExitQuestion) {
        ui::forms::hide(*this);
        ui::forms::hide(input);
    } else {
        ui::forms::hide(input);
        ui::forms::hide(*this);
    }
    shell::forms::ShowMainMenu();
}

} // namespace tolvane::appraisal::attribute::forms
