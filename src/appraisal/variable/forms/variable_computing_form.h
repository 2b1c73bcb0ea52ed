// What the computing forms of the variable appraisals have alike: the audit name row, "HELP",
// "Main Menu" and "EXIT", the "OUTPUT TO" frame with its Save and printer dialogs, the CONTINUE
// step (Label4 behind Command7), and a close box that does nothing (the form is left through
// its buttons).  A form derives from it, builds its pieces in its own order with the create
// functions below, and adds its own controls and its Main Menu and CONTINUE handlers:
//
//   frmVarX::frmVarX() : VariableComputingForm(name, title, 9840, 7440) {
//       createAuditNameRow(6600, AuditNameKeys::Limited);
//       ...                                                   // the form's own controls
//       createLeaveButtons(LeaveButtonsPlace::column(240, 4200, 840));
//       createOutputTo({}, {2400, 4200, 4320, 2160});
//       createContinueStep({7080, 4440, 2400, 1200}, {7320, 4800});
//       createOutputChoice();
//   }
//   void frmVarX::Command7_Click() { ... auto run = runX(...); showRunOutcome<frmOutVarX>(run); }
#pragma once

#include "appraisal/variable/forms/computing_form_base.h"
#include "platform/isolation/watched_file.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

namespace tolvane::appraisal::variable::forms {

// Whether the audit name box takes at most 40 characters (AuditNameKeyLimit) or any keys.
enum class AuditNameKeys { Limited, Unlimited };

// The top left corners, in twips, of "HELP", "Main Menu" and "EXIT" (each 1,800 x 480).
struct LeaveButtonsPlace {
    QPointF help;
    QPointF mainMenu;
    QPointF exit;

    // One above the other at `left`, "HELP" at `top`, `step` twips apart.
    static LeaveButtonsPlace column(double left, double top, double step);
};

// The "Output" frame that chooses a complete or a summary report: its name and tool tip, its
// place in twips, and whether its two options carry tool tips of their own.
struct ReportExtentDesign {
    const char* frameName = "fraoutform";
    const char* frameToolTip = "Complete or summary output";
    double left = 0;
    double top = 0;
    double height = 2280;
    bool optionToolTips = true;
};

struct ReportExtentFrame {
    QGroupBox* frame = nullptr;
    QRadioButton* optcomplete = nullptr;
    QRadioButton* optsummary = nullptr;
};

// The frame ("Output", 2,640 twips wide) with "Complete" (optcomplete) and "Summary"
// (optsummary), neither chosen.
ReportExtentFrame createReportExtentFrame(QWidget& parent, const ReportExtentDesign& design);

// The "OUTPUT TO" design of the forms that list "Screen Only" first and whose tool tips name
// the screen beside the other devices.
reports::forms::OutputToFrameDesign screenFirstOutputDesign();

class VariableComputingForm : public ComputingFormBase {
    Q_OBJECT

public:
    QLabel* Label1 = nullptr;    // "Name of Audit/Review"
    QGroupBox* Frame1 = nullptr; // "OUTPUT TO"
    QLabel* Label4 = nullptr;
    QPushButton* Command7 = nullptr;           // "CONTINUE"
    QPushButton* Command6 = nullptr;           // "Main Menu"
    QPushButton* Command5 = nullptr;           // "EXIT"
    ui::CommonDialog* CommonDialog1 = nullptr; // the report's Save dialog
    ui::CommonDialog* CommonDialog2 = nullptr; // the printer dialog

public slots:
    virtual void Command7_Click() = 0;
    virtual void Command6_Click() = 0;
    void Command5_Click(); // "EXIT": ends the program

protected:
    // The form's object name, window title and size in twips.
    VariableComputingForm(const QString& name, const QString& title, double width, double height);

    // "Name of Audit/Review" (Label1, 2,400 x `labelHeight`) at 240, 240 and txtauditname
    // (`boxWidth` x 315) beside it at 2,760.
    void createAuditNameRow(double boxWidth, AuditNameKeys keys, double labelHeight = 285);
    // "HELP", "Main Menu" and "EXIT" in their colours, made in reading order (top to bottom,
    // then left to right), which is their tab order; their Click handlers connected.
    void createLeaveButtons(const LeaveButtonsPlace& place);
    // The "OUTPUT TO" frame of `design` at `place` (twips).
    void createOutputTo(const reports::forms::OutputToFrameDesign& design, const QRectF& place);
    // Label4 in its colour at `label` and CONTINUE (1,920 x 480) at `button`, its Click handler
    // connected.
    void createContinueStep(const QRectF& label, const QPointF& button,
                            const QString& toolTip = QStringLiteral("Continue processing"));
    // CommonDialog1 and CommonDialog2 and the behaviour of the "OUTPUT TO" frame.
    void createOutputChoice();
    // The input step offered again: CONTINUE (Label4 behind Command7) hidden, `specify` (the
    // button that names the input, and its label) shown.
    void showInputStepAgain(std::initializer_list<QWidget*> specify);

    // After a read the user cancelled: the input named is forgotten and the step that names it
    // offered again ("Specify Input ..." shown, CONTINUE hidden until a file is chosen), so that
    // another file can be chosen on this form with the audit name and the counts typed kept.
    virtual void offerInputAgain() = 0;

    // The end of CONTINUE once the run is over: a failed run's message (none for an empty one,
    // a run the user ended in a dialog) and false; after a read the user cancelled, the input
    // offered again first; after a run that succeeded, this form hidden and the results form
    // `Results` shown, and true.
    template <class Results, class Run> bool showRunOutcome(const Run& run) {
        if (!run) {
            if (platform::isolation::cancelledReadNote(run.error())) {
                offerInputAgain();
            }
            if (!run.error().empty()) {
                ui::msgBox(QString::fromStdString(run.error()));
            }
            return false;
        }
        ui::forms::hide(*this);
        ui::forms::show(ui::forms::get<Results>());
        return true;
    }
};

} // namespace tolvane::appraisal::variable::forms
