// What the attribute input forms with a grid (stratified, two-stage, three-stage, stratified
// cluster, stratified multistage and RHC) have alike: the audit name, the grid and its cell
// editor box, the four common dialogs with the "OUTPUT TO" choice, "Print Input Data", CONTINUE
// with the label that frames it, HELP, "Main Menu" and EXIT, and a close box that is refused.
#pragma once

#include "platform/result.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "state/codes.h"

#include <QLineEdit>

namespace tolvane::ui {
class CommonDialog;
class EditableGrid;
} // namespace tolvane::ui

namespace tolvane::appraisal::attribute::forms {

// A control's place and size in twips.
struct TwipsBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class AttributeInputForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    ~AttributeInputForm() override;

    void Form_QueryUnload(bool& cancel) override; // refused, without a message

    // Controls, named as the designs name them; each form creates and places them.
    QLineEdit* txtauditname = nullptr;
    ui::EditableGrid* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr; // the cell editor box
    QLabel* Label5 = nullptr;   // the note over the grid
    QPushButton* cmdPrintData = nullptr;
    QLabel* Label4 = nullptr; // frames CONTINUE
    QPushButton* Command7 = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command6 = nullptr; // "Main Menu"
    QPushButton* Command5 = nullptr; // "EXIT"
    // The files and the printer; which dialog serves what is each form's own.
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;
    ui::CommonDialog* CommonDialog3 = nullptr;
    ui::CommonDialog* CommonDialog4 = nullptr;

public slots:
    virtual void Command7_Click() = 0; // "CONTINUE": the appraisal
    virtual void Command6_Click() = 0; // "Main Menu"
    void Command5_Click();             // "EXIT"
    void cmdHELP_Click();

protected:
    AttributeInputForm();

    // "Name of Audit/Review" (Label1) and txtauditname with its tool tip, taking the keys of an
    // audit name (hook, when given, runs on each key).
    void createAuditName(const TwipsBox& label, const TwipsBox& box, ui::KeyPressHook hook = {});

    // CommonDialog1 .. CommonDialog4.
    void createDialogs();

    // "HELP" (cmdHELP), with its tool tip where helpTip, connected to cmdHELP_Click.
    void createHelpButton(const TwipsBox& box, bool helpTip);

    // "Main Menu" (Command6) and "EXIT" (Command5), each in its colour and connected to its
    // handler.
    void createMenuButtons(const TwipsBox& mainMenu, const TwipsBox& exit);

    // HELP with its tool tip, "Main Menu" and EXIT, in that order.
    void createNavigationButtons(const TwipsBox& help, const TwipsBox& mainMenu,
                                 const TwipsBox& exit);

    // Label4 in the colour of the step and CONTINUE (Command7) on it, connected to
    // Command7_Click.
    void createContinueStep(const TwipsBox& label, const TwipsBox& button);

    // The "OUTPUT TO" choice can take the report (its file chosen where it goes to a file);
    // otherwise its message is shown.
    bool reportReady();

    // The fields every report request of these forms has: the device chosen, the audit name,
    // the report's file name and the printer.
    template <class Request> void fillReportRequest(Request& request) const {
        request.device = outputChoice_->device();
        request.auditName = txtauditname->text().toStdString();
        request.reportFileName = outputChoice_->reportFileName().toStdString();
        request.printer = &ui::currentPrinter();
    }

    // The report of an appraisal that passed its checks: the request's common fields filled
    // (fillReportRequest), the report written by write (its message on failure) and the output
    // device kept for the program.  False after a message.
    template <class Request, class Write> bool writeReport(Request& request, Write write) {
        fillReportRequest(request);
        return keepOutputDevice(write(), request.device);
    }
    bool keepOutputDevice(const Status& written, state::OutputDeviceLetter device);

    // After a run: this form hidden, the arrow pointer back, the results form shown.
    template <class Results> void showResults() {
        hideForResults();
        ui::forms::show<Results>();
    }
    void hideForResults();

    // "Main Menu" after the form's reset: hides the results form where it is loaded, then this
    // form, and shows the main menu.
    void leaveForMainMenu(const QString& resultsForm);

    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::attribute::forms
