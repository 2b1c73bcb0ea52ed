/*
 * Collects the six field names of a unit table into the shared PUFieldName array, without looking
 * at the database. One option fills in generic names and offers OK at once; the other walks
 * through the fields with a single text box, storing each name when the box loses focus.
 * CurrentFieldNumber ties the box to its array entry, so a name has to be stored before the number
 * changes. Loading or activating the dialog discards the names and both choices.
 */
#include "datasources/forms/frmPU3Access.h"

#include "datasources/forms/return_to_rhc_two_stage.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string>

namespace tolvane::datasources::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmPU3Access)

namespace {

constexpr double kWidth = 5025;
constexpr int kFields = 6;

const std::array<const char*, kFields> kFieldCaptions = {
    "Field name for first field",  "Field name for second field", "Field name for third field",
    "Field name for fourth field", "Field name for fifth field",  "Field name for sixth field"};

// Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is lifted
// for the moment of the change. This is how the dialog gets back to having neither option chosen.
void unchoose(QRadioButton& option) {
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

} // namespace

frmPU3Access::frmPU3Access() {
    setObjectName(QStringLiteral("frmPU3Access"));
    setWindowTitle(QStringLiteral("Primary Unit / Secondary Unit Access File"));
    // This first height shows little more than the frame, which ends at 120 + 1335 = 1455. The
    // controls below it appear, and the form grows, once an option is chosen.
    ui::resizeTwips(*this, kWidth, 1935);

    Frame1 = placeControl<QGroupBox>(this, "Frame1", 840, 120, 3375, 1335);
    Frame1->setTitle(QStringLiteral("Field Names"));
    optfirst = placeControl<QRadioButton>(Frame1, "optfirst",
                                          QStringLiteral("Field names are Field1, ..., Field6."),
                                          240, 360, 2895, 375);
    optsecond = placeControl<QRadioButton>(
        Frame1, "optsecond", QStringLiteral("Specify the field names."), 240, 840, 2775, 255);
    lblname = placeControl<QLabel>(
        this, "lblname", QStringLiteral("Field name for the first field"), 720, 1680, 2055, 255);
    txtName = placeControl<QLineEdit>(this, "txtName", 2880, 1680, 1815, 315);
    cmdprevious = placeControl<QPushButton>(this, "cmdprevious", QStringLiteral("Previous Field"),
                                            360, 2280, 1215, 375);
    cmdnext = placeControl<QPushButton>(this, "cmdnext", QStringLiteral("Next Field"), 1920, 2280,
                                        1215, 375);
    lblOK = placeControl<QLabel>(this, "lblOK", 1920, 1680, 1095, 615);
    ui::setBackColor(*lblOK, QColor(128, 255, 128));
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 2160, 1800, 615, 375);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{lblname, txtName, cmdprevious, cmdnext, lblOK, cmdOK}) {
        hidden->setVisible(false);
    }

    // Choosing an option, by a click or from code, runs its Click handler.
    connect(optfirst, &QRadioButton::toggled, this, [this](bool on) {
        // The signal also fires when a button is turned off, by the other option or by startAgain;
        // that must not run the handler, which would rewrite the names and the layout.
        if (on) {
            optfirst_Click();
        }
    });
    connect(optsecond, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optsecond_Click();
        }
    });
    connect(cmdnext, &QPushButton::clicked, this, &frmPU3Access::cmdnext_Click);
    connect(cmdprevious, &QPushButton::clicked, this, &frmPU3Access::cmdprevious_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPU3Access::cmdOK_Click);
    // Leaving the box is the only moment at which typed text reaches the state.
    ui::onLostFocus(*txtName, [this] { txtName_LostFocus(); });
    // txtName_KeyPress: on the sixth field any key offers OK; the key itself goes through.
    ui::installKeyFilter(*txtName, ui::KeyFilterMode::None, [this](int&) {
        if (CurrentFieldNumber == kFields) {
            lblOK->setVisible(true);
            cmdOK->setVisible(true);
        }
    });
}

void frmPU3Access::startAgain() {
    CurrentFieldNumber = 1;
    auto& names = state::programState().PUFieldName;
    // PUFieldName is used from index 1 to 6, matching the field numbers; entry 0 is not touched
    // here.
    for (int i = 1; i <= kFields; ++i) {
        names[static_cast<std::size_t>(i)].clear();
    }
    unchoose(*optfirst);
    unchoose(*optsecond);
}

void frmPU3Access::Form_Load() {
    startAgain();
}

void frmPU3Access::Form_Activate() {
    startAgain();
}

// Moves the OK button and its backing together and sets the form's height to suit. The button sits
// 240 in and 120 down, which centres it: 1095 - 240 - 615 leaves 240 on the right, and 615 - 120 -
// 375 leaves 120 below.
void frmPU3Access::placeOK(double labelLeft, double labelTop, double height) {
    ui::setGeometryTwips(*lblOK, labelLeft, labelTop, 1095, 615);
    ui::setGeometryTwips(*cmdOK, labelLeft + 240, labelTop + 120, 615, 375);
    ui::resizeTwips(*this, kWidth, height);
}

void frmPU3Access::optfirst_Click() {
    lblOK->setVisible(true);
    cmdOK->setVisible(true);
    // The typing controls are hidden in this mode, so OK takes their place and the form can stay
    // shorter.
    placeOK(1920, 1680, 2745);
    for (QWidget* typing :
         std::initializer_list<QWidget*>{lblname, txtName, cmdnext, cmdprevious}) {
        typing->setVisible(false);
    }
    auto& names = state::programState().PUFieldName;
    for (int i = 1; i <= kFields; ++i) {
        names[static_cast<std::size_t>(i)] = "Field" + std::to_string(i);
    }
}

void frmPU3Access::optsecond_Click() {
    // OK waits until a key is pressed in the sixth field. Its new place puts the button at 2160 +
    // 120 = 2280, level with the Previous and Next buttons.
    lblOK->setVisible(false);
    cmdOK->setVisible(false);
    placeOK(3600, 2160, 3405);
    for (QWidget* typing :
         std::initializer_list<QWidget*>{lblname, txtName, cmdnext, cmdprevious}) {
        typing->setVisible(true);
    }
    txtName->setFocus();
    // Drops the generic names that the first option may have stored.
    auto& names = state::programState().PUFieldName;
    for (int i = 1; i <= kFields; ++i) {
        names[static_cast<std::size_t>(i)].clear();
    }
}

void frmPU3Access::txtName_LostFocus() {
    // Stores under the number still current, so this has to run before showField moves on.
    state::programState().PUFieldName[static_cast<std::size_t>(CurrentFieldNumber)] =
        txtName->text().toStdString();
}

void frmPU3Access::showField(int number) {
    CurrentFieldNumber = number;
    txtName->clear();
    // Captions count from 0 and names from 1: field 2 takes kFieldCaptions[1] and PUFieldName[2].
    lblname->setText(QString::fromLatin1(kFieldCaptions[static_cast<std::size_t>(number - 1)]));
    txtName->setText(QString::fromStdString(
        state::programState().PUFieldName[static_cast<std::size_t>(number)]));
    txtName->setFocus();
}

void frmPU3Access::cmdnext_Click() {
    // With the matching test in cmdprevious_Click this keeps the number within 1 to 6, and so both
    // array lookups in range.
    if (CurrentFieldNumber < kFields) {
        showField(CurrentFieldNumber + 1);
    }
}

void frmPU3Access::cmdprevious_Click() {
    if (CurrentFieldNumber > 1) {
        showField(CurrentFieldNumber - 1);
    }
}

void frmPU3Access::cmdOK_Click() {
    if (optsecond->isChecked() && CurrentFieldNumber < 5) {
        ui::msgBox(QStringLiteral("Enter the field names for all five fields."));
        return;
    }
    ui::forms::hide(*this);
    returnToRhcTwoStage();
}

} // namespace tolvane::datasources::forms
