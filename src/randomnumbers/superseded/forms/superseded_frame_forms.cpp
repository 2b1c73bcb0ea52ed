#include "randomnumbers/superseded/forms/superseded_frame_forms.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmFrameOne.h"
#include "randomnumbers/forms/frmFrameTwo.h"
#include "randomnumbers/forms/frmOutFrameOne.h"
#include "randomnumbers/forms/frmOutFrameTwo.h"
#include "randomnumbers/superseded/forms/superseded_form_labels.h"
#include "randomnumbers/superseded/superseded_runs.h"

#include <QLabel>

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmFrameOneOld)
TOLVANE_REGISTER_FORM(frmFrameTwoOld)

namespace {
// The single-stage form counts an item back from its frame's high number.
const FrameGeneratorDesign& earlierFrameOneDesign() {
    static const FrameGeneratorDesign design = [] {
        FrameGeneratorDesign earlier = frameOneDesign();
        earlier.rule = FrameItemRule::ItemFromHigh;
        return earlier;
    }();
    return design;
}
} // namespace

// The column heads of the earlier frames forms, and their question before the text report's
// Save dialog.
static void useEarlierFramesWords(FrameGeneratorForm& form) {
    form.findChild<QLabel*>(QStringLiteral("Label5"))->setText(QStringLiteral("Sequential order"));
    setTwoLineSparesHead(form, QStringLiteral("Spares in random        order"));
}

frmFrameOneOld::frmFrameOneOld()
    : FrameGeneratorForm(earlierFrameOneDesign(), supersededFramesVariant(false),
                         SeedRule::FullPrecision) {
    useEarlierFramesWords(*this);
    askTextExtension();
}

void frmFrameOneOld::showSummary() {
    ui::forms::show(ui::forms::get<frmOutFrameOne>());
}

frmFrameTwoOld::frmFrameTwoOld()
    : FrameGeneratorForm(frameTwoDesign(), supersededFramesVariant(true),
                         SeedRule::RoundedToTwoDecimals) {
    useEarlierFramesWords(*this);
    askTextExtension();
}

void frmFrameTwoOld::showSummary() {
    ui::forms::show(ui::forms::get<frmOutFrameTwo>());
}

} // namespace tolvane::randomnumbers::forms
