/*
 * Makes the two superseded frames forms out of FrameGeneratorForm: each constructor picks a
 * design, a run variant and a seed rule, then adjusts the finished controls. The base constructor
 * has to have created Label5, Label6 and txtauditname by then, as they are looked up by name and
 * used at once.
 */
#include "randomnumbers/superseded/forms/superseded_frame_forms.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "randomnumbers/forms/frmFrameOne.h"
#include "randomnumbers/forms/frmFrameTwo.h"
#include "randomnumbers/forms/frmOutFrameOne.h"
#include "randomnumbers/forms/frmOutFrameTwo.h"
#include "randomnumbers/superseded/forms/superseded_form_labels.h"
#include "randomnumbers/superseded/superseded_runs.h"

#include <QLabel>
#include <QLineEdit>

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmFrameOneOld)
TOLVANE_REGISTER_FORM(frmFrameTwoOld)

namespace {
// The single-stage form counts an item back from its frame's high number.
const FrameGeneratorDesign& earlierFrameOneDesign() {
    // Copied from the current design on first use and kept until the program ends, so the
    // reference returned stays valid for the forms built on it.
    static const FrameGeneratorDesign design = [] {
        FrameGeneratorDesign earlier = frameOneDesign();
        earlier.rule = FrameItemRule::ItemFromHigh;
        return earlier;
    }();
    return design;
}
} // namespace

// The column heads of the earlier frames forms, and their audit name box that takes a name of
// any length (no key filter).
static void useEarlierFramesDesign(FrameGeneratorForm& form) {
    form.findChild<QLabel*>(QStringLiteral("Label5"))->setText(QStringLiteral("Sequential order"));
    // The run of blanks makes the line break, so it must not be shortened to a single space.
    setTwoLineSparesHead(form, QStringLiteral("Spares in random        order"));
    ui::installKeyFilter(*form.findChild<QLineEdit*>(QStringLiteral("txtauditname")),
                         ui::KeyFilterMode::None);
}

frmFrameOneOld::frmFrameOneOld()
    : FrameGeneratorForm(earlierFrameOneDesign(), supersededFramesVariant(false),
                         SeedRule::FullPrecision) {
    useEarlierFramesDesign(*this);
    askTextExtension();
}

void frmFrameOneOld::showSummary() {
    ui::forms::show(ui::forms::get<frmOutFrameOne>());
}

// Keeps the current two-number design unaltered, unlike the single-stage form, and rounds its
// seed: 12.347 is used as 12.35.
frmFrameTwoOld::frmFrameTwoOld()
    : FrameGeneratorForm(frameTwoDesign(), supersededFramesVariant(true),
                         SeedRule::RoundedToTwoDecimals) {
    useEarlierFramesDesign(*this);
    askTextExtension();
}

void frmFrameTwoOld::showSummary() {
    ui::forms::show(ui::forms::get<frmOutFrameTwo>());
}

} // namespace tolvane::randomnumbers::forms
