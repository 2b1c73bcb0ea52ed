/*
 * Supplies the pieces from which the variable appraisals' computing forms are assembled in their
 * own constructors. Controls are placed in twips, kept in the form's members, and their buttons
 * connected as they are made. The order of the calls matters twice: controls made earlier come
 * earlier in the tab order, and createOutputChoice needs the frame and options that createOutputTo
 * sets up. Once built, the form reacts through its click handlers, and showInputStepAgain takes it
 * back to choosing its input.
 */
#include "appraisal/variable/forms/variable_computing_form.h"

#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/key_filter.h"
#include "shell/forms/end_program.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

// With 240, 4080 and 840 the tops are 4,080, 4,920 and 5,760; as the buttons are 480 high, that
// leaves 360 between them.
LeaveButtonsPlace LeaveButtonsPlace::column(double left, double top, double step) {
    return {{left, top}, {left, top + step}, {left, top + 2 * step}};
}

ReportExtentFrame createReportExtentFrame(QWidget& parent, const ReportExtentDesign& design) {
    ReportExtentFrame made;
    made.frame = placeControl<QGroupBox>(&parent, QString::fromLatin1(design.frameName),
                                         design.left, design.top, 2640, design.height);
    made.frame->setTitle(QStringLiteral("Output"));
    made.frame->setToolTip(QString::fromLatin1(design.frameToolTip));
    // Placed relative to the frame, not the form. As children of the same frame the two options
    // exclude each other and leave the options of other frames alone; a caller that needs a choice
    // at the start has to check one.
    made.optcomplete = placeControl<QRadioButton>(made.frame, QStringLiteral("optcomplete"),
                                                  QStringLiteral("Complete"), 240, 600, 2160, 300);
    made.optsummary = placeControl<QRadioButton>(made.frame, QStringLiteral("optsummary"),
                                                 QStringLiteral("Summary"), 240, 1320, 2160, 300);
    if (design.optionToolTips) {
        made.optcomplete->setToolTip(QStringLiteral("Complete output"));
        made.optsummary->setToolTip(QStringLiteral("Summary output only"));
    }
    return made;
}

reports::forms::OutputToFrameDesign screenFirstOutputDesign() {
    reports::forms::OutputToFrameDesign design;
    design.printerToolTip = QStringLiteral("Output to a printer and screen");
    design.textFileToolTip = QStringLiteral("Output to a text file and screen");
    design.allToolTip = QStringLiteral("Output to a text file, printer, and screen");
    return design;
}

VariableComputingForm::VariableComputingForm(const QString& name, const QString& title,
                                             double width, double height) {
    setObjectName(name);
    setWindowTitle(title);
    ui::resizeTwips(*this, width, height);
}

void VariableComputingForm::createAuditNameRow(double boxWidth, AuditNameKeys keys,
                                               double labelHeight) {
    Label1 =
        placeControl<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Name of Audit/Review"),
                             240, 240, 2400, labelHeight);
    txtauditname =
        placeControl<QLineEdit>(this, QStringLiteral("txtauditname"), 2760, 240, boxWidth, 315);
    txtauditname->setToolTip(QStringLiteral("Enter the title of this audit/review"));
    if (keys == AuditNameKeys::Limited) {
        ui::installKeyFilter(*txtauditname, ui::KeyFilterMode::AuditName);
    }
}

void VariableComputingForm::createLeaveButtons(const LeaveButtonsPlace& place) {
    // Holds the address of the form's member, so that the loop can fill cmdHELP, Command6 and
    // Command5 in whichever order the sort gives.
    struct Button {
        QPointF at;
        QPushButton** member;
        const char* name;
        const char* caption;
        const QColor* color;
    };
    std::array<Button, 3> buttons{{
        {place.help, &cmdHELP, "cmdHELP", "HELP", &ui::HelpButtonColor},
        {place.mainMenu, &Command6, "Command6", "Main Menu", &ui::MainMenuButtonColor},
        {place.exit, &Command5, "Command5", "EXIT", &ui::ExitButtonColor},
    }};
    // Qt's default tab order follows creation, so the table is sorted before any button is made.
    // Tops are compared exactly: a button one twip lower counts as a later row, however far left
    // it stands. Buttons at the same corner keep the table's order.
    std::ranges::stable_sort(buttons, [](const Button& a, const Button& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    for (const Button& b : buttons) {
        *b.member = placeControl<QPushButton>(this, QString::fromLatin1(b.name),
                                              QString::fromLatin1(b.caption), b.at.x(), b.at.y(),
                                              1800, 480);
        ui::setBackColor(**b.member, *b.color);
    }
    connect(cmdHELP, &QPushButton::clicked, this, &VariableComputingForm::cmdHELP_Click);
    connect(Command6, &QPushButton::clicked, this, &VariableComputingForm::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &VariableComputingForm::Command5_Click);
}

void VariableComputingForm::createOutputTo(const reports::forms::OutputToFrameDesign& design,
                                           const QRectF& place) {
    const reports::forms::OutputToFrame made = reports::forms::createOutputToFrame(*this, design);
    Frame1 = takeOutputOptions(made);
    // Overrides whatever place the frame was created at.
    ui::setGeometryTwips(*Frame1, place.x(), place.y(), place.width(), place.height());
}

void VariableComputingForm::createContinueStep(const QRectF& label, const QPointF& button,
                                               const QString& toolTip) {
    // Label4 is made first so that CONTINUE, a later sibling, lies on top of it. With a label at
    // 7080, 4320 of 2400 x 1200 and a button at 7320, 4680, the label's colour shows 240 at each
    // side and 360 above and below.
    Label4 = placeControl<QLabel>(this, QStringLiteral("Label4"), label.x(), label.y(),
                                  label.width(), label.height());
    ui::setBackColor(*Label4, ui::ContinueStepLabelColor);
    Command7 =
        placeControl<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("CONTINUE"),
                                  button.x(), button.y(), 1920, 480);
    Command7->setToolTip(toolTip);
    connect(Command7, &QPushButton::clicked, this, &VariableComputingForm::Command7_Click);
}

// Touches no text box or option, so what the user typed stays.
void VariableComputingForm::showInputStepAgain(std::initializer_list<QWidget*> specify) {
    Label4->setVisible(false);
    Command7->setVisible(false);
    for (QWidget* w : specify) {
        w->setVisible(true);
    }
}

void VariableComputingForm::createOutputChoice() {
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    outputChoice_ = new reports::forms::OutputDeviceChoice(
        {Frame1, optScreen, optPrinter, optDisk, optAll}, *CommonDialog1, *CommonDialog2);
    // The box is read each time the name is asked for, so a title typed later counts; capturing
    // the text here would fix it at its value during construction.
    outputChoice_->setReportName([this] { return txtauditname->text(); });
}

void VariableComputingForm::Command5_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::variable::forms
