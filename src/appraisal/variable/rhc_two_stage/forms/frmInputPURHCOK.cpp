/*
 * Shows the sampled primary units held in the program state, one unit or the totals at a time, and
 * changes none of their figures. A move button hands over to ResultNavigation, which calls back
 * into the page lambdas set in the constructor, and both of those end in showUnit. Unit 0 stands
 * for the totals, so sampled units count from 1. The unit on screen is kept in
 * rhc.ShownPrimaryUnit, which other RHC two-stage windows share, so loading and activating both
 * put it back to 1 before drawing unit 1.
 */
#include "appraisal/variable/rhc_two_stage/forms/frmInputPURHCOK.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/result_navigation.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmInputPURHCOK)

namespace {

// Whole numbers in groups of three. The picture has no "0" place, so it forces no digit for a zero
// value.
constexpr const char* kPicture = "###,###,###,###";

// Builds a bold caption that may break over lines. The narrow captions need this: "Primary Unit
// Size" has a width of 855 twips but a height of 495.
QLabel* wrapped(QWidget* parent, const char* name, const char* caption, double left, double top,
                double width, double height) {
    auto* label =
        placeControl<QLabel>(parent, name, QString::fromLatin1(caption), left, top, width, height);
    label->setWordWrap(true);
    // font() gives a read-only reference, so a copy is changed and set back.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

frmInputPURHCOK::frmInputPURHCOK() {
    setObjectName(QStringLiteral("frmInputPURHCOK"));
    setWindowTitle(QStringLiteral("RHC P.U. File Summary"));
    // Asks for a title bar without a close button, which leaves OK and EXIT as the visible ways
    // out.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 5415, 3885);

    Label4 = wrapped(this, "Label4", "P.U. ID", 1320, 480, 735, 255);
    txtPUid = placeControl<QLineEdit>(this, "txtPUid", 600, 720, 2175, 285);
    Label3 = wrapped(this, "Label3", "Secondary   Universe", 3960, 240, 975, 495);
    txtsecuniv = placeControl<QLineEdit>(this, "txtsecuniv", 3840, 720, 1095, 285);
    Label2 = wrapped(this, "Label2", " Primary Unit Size", 600, 1440, 855, 495);
    txtpusize = placeControl<QLineEdit>(this, "txtpusize", 240, 1920, 1455, 285);
    lblaud = wrapped(this, "lblaud", "Group   Size", 2400, 1440, 615, 495);
    txtgrpsize = placeControl<QLineEdit>(this, "txtgrpsize", 2040, 1920, 1455, 285);
    lbldiff = wrapped(this, "lbldiff", "Units In     Group", 4200, 1440, 855, 495);
    txtgrpnum = placeControl<QLineEdit>(this, "txtgrpnum", 3840, 1920, 1455, 285);
    cmdprevious = placeControl<QPushButton>(this, "cmdprevious", QStringLiteral("Previous P.U."),
                                            240, 2520, 1335, 375);
    cmdnext = placeControl<QPushButton>(this, "cmdnext", QStringLiteral("Next P.U."), 1920, 2520,
                                        1215, 375);
    cmdoverall = placeControl<QPushButton>(this, "cmdoverall", QStringLiteral("OVERALL"), 3600,
                                           2520, 1455, 375);
    for (QPushButton* b : {cmdprevious, cmdnext, cmdoverall}) {
        ui::setBackColor(*b, QColor(224, 224, 224));
    }
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("EXIT"), 1080, 3120, 975, 495);
    ui::setBackColor(*Command2, QColor(255, 192, 192));
    // A captionless green panel that frames the OK button: it spans 2880 to 4335 across, the
    // button 3240 to 3855.
    Label5 = placeControl<QLabel>(this, "Label5", 2880, 3120, 1455, 495);
    ui::setBackColor(*Label5, QColor(192, 255, 192));
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("OK"), 3240, 3185, 615, 375);
    // Puts the panel beneath its siblings, so it cannot cover the OK button whatever order the two
    // are created in.
    Label5->lower();

    // The boxes are named one by one, so a box added to this window has to be added here as well
    // to come under the guard.
    ui::guardReadOnlyBoxes({txtPUid, txtsecuniv, txtpusize, txtgrpsize, txtgrpnum}, *Command2);

    ui::ResultNavigation::Pages pages;
    // The count is read when it is asked for, not when the window is built, so a description read
    // later is still paged to its right end.
    pages.lastGroup = [] { return static_cast<long>(state::programState().rhc.PUSampleCount); };
    pages.showGroup = [this](long g) { showUnit(g); };
    pages.showOverall = [this] { showUnit(0); };
    navigation_ = std::make_unique<ui::ResultNavigation>(
        std::move(pages), state::programState().rhc.ShownPrimaryUnit);

    connect(cmdnext, &QPushButton::clicked, this, &frmInputPURHCOK::cmdnext_Click);
    connect(cmdprevious, &QPushButton::clicked, this, &frmInputPURHCOK::cmdprevious_Click);
    connect(cmdoverall, &QPushButton::clicked, this, &frmInputPURHCOK::cmdoverall_Click);
    connect(Command1, &QPushButton::clicked, this, &frmInputPURHCOK::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInputPURHCOK::Command2_Click);
}

// Defined here rather than in the header because the unique_ptr needs the complete
// ResultNavigation, which the header only declares.
frmInputPURHCOK::~frmInputPURHCOK() = default;

// Element 0 of the vectors holds the totals and element n the nth unit. The universe size comes
// from the general variable-appraisal state, the other figures from the RHC state.
void frmInputPURHCOK::showUnit(long unit) {
    const auto& state = state::programState();
    const auto& rhc = state.rhc;
    const auto u = static_cast<std::size_t>(unit);
    // Gives 0 past the end of a vector instead of reading outside it. With three units and the
    // totals a vector has four elements: unit 3 reads element 3, unit 4 would show as zero.
    auto at = [u](const auto& values) {
        return u < values.size() ? static_cast<double>(values[u]) : 0.0;
    };
    // The totals have no identifier to look up, so a fixed word takes its place; a unit beyond the
    // identifiers gets an empty box.
    txtPUid->setText(unit == 0 ? QStringLiteral("OVERALL")
                               : QString::fromStdString(u < rhc.PrimaryUnitId.size()
                                                            ? rhc.PrimaryUnitId[u]
                                                            : std::string()));
    txtsecuniv->setText(
        ui::pictured(static_cast<double>(state.variable.GroupUniverseSize.get(u)), kPicture));
    txtpusize->setText(ui::pictured(at(rhc.PUSize), kPicture));
    txtgrpsize->setText(ui::pictured(at(rhc.PUGroupSize), kPicture));
    txtgrpnum->setText(ui::pictured(at(rhc.PUGroupCount), kPicture));
}

void frmInputPURHCOK::Form_Load() {
    state::programState().rhc.ShownPrimaryUnit = 1;
    showUnit(1);
}

// Starts over at unit 1 on activation, so a unit paged to earlier is not kept. The shared number
// and the drawn unit are set together; otherwise the next move would start from a unit other than
// the one on screen.
void frmInputPURHCOK::Form_Activate() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    state::programState().rhc.ShownPrimaryUnit = 1;
    showUnit(1);
    // With the focus on OK the figures can be accepted from the keyboard at once.
    Command1->setFocus();
}

void frmInputPURHCOK::cmdnext_Click() {
    navigation_->next();
}

void frmInputPURHCOK::cmdprevious_Click() {
    navigation_->previous();
}

void frmInputPURHCOK::cmdoverall_Click() {
    navigation_->overall();
}

void frmInputPURHCOK::Command1_Click() {
    ui::forms::hide(*this);
}

void frmInputPURHCOK::Command2_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::variable::forms
