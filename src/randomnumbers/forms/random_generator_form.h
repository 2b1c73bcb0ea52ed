// What the random-number generator forms (single stage, sets of two to four numbers) share:
// the seed options, the audit name and quantity boxes, the "OUTPUT TO" boxes with File Name(s)
// and Check File Names, the save and printer dialogs, Main Menu, EXIT and HELP, and the end of
// a run.  Each form creates and places these controls after its design, then connects them.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "randomnumbers/forms/random_run_controls.h"
#include "randomnumbers/random_run.h"
#include "state/codes.h"

namespace tolvane::randomnumbers::forms {

class RandomGeneratorForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    void Form_Load() override;                    // hides the main menu, chooses "no" seed
    void Form_QueryUnload(bool& cancel) override; // the close box never closes the form

public slots:
    void chkFile_Click(); // the four file boxes: show or hide "File Name(s)"
    void chkPrinter_Click();
    void optyes_Click();
    void optno_Click();
    void cmdFileNames_Click();
    void CheckFileNames_Click(); // "Check File Names"
    void Command2_Click();       // "Main Menu"
    void Command1_Click();       // "EXIT"
    void cmdHELP_Click();

protected:
    explicit RandomGeneratorForm(state::FileNamesRandomCaller caller);

    // Connects the shared controls to their handlers, once the form has made them.
    void connectSharedControls(QPushButton& mainMenu, QPushButton& exitButton, QPushButton& help);
    // Makes the four Save dialogs and the printer dialog.
    void makeDialogs();

    static void hideMainMenu();
    // Activation's part for the file names: the review button hides while no names are chosen;
    // "File Name(s)" shows while a file box is ticked, unless names are chosen and
    // `evenWithNamesChosen` is false.
    void showFileNameControlsOnActivate(bool evenWithNamesChosen);
    bool anyFileBoxChecked() const;
    void showFileNameButton(bool shown);
    // The sets and frames forms: the seed question, its options and the seed box at their
    // designed places, the seed box hidden.
    void placeSeedControls();
    // The sets and frames forms: the file-name hint, "File Name(s)", the band and "Check File
    // Names" start hidden, the button above its band.
    void hideFileNameControls();
    // The sets and frames forms' sequential box on leaving: the check of its quantity, then the
    // number with separators.
    void leaveSetSequential();
    // Writes "0" into the empty quantity boxes.
    void fillEmptyQuantities();
    // The audit name, seed and output choices as the run reads them.
    void fillChoices(RandomRunChoices& choices) const;
    // Shows a refusal's message and clears what it names.
    void applyRefusal(const FormRefusal& refusal);
    // The end of CONTINUE: the refusal, or the messages, the summary and the review dialog's
    // boxes emptied.
    void finishRun(const RandomRunOutcome& outcome);

    // The earlier forms ask whether the text report is saved with a .txt extension.
    void askTextExtension() { fileNameAsking_.askTextExtension = true; }
    // An earlier form whose "File Name(s)" proposes no names.
    void proposeNoFileNames() { fileNameAsking_.proposeNames = false; }

    virtual void clearRange(int range) = 0; // empty a range's boxes, focus its low box
    virtual void clearRanges() = 0;         // Main Menu: empty every range box
    virtual void showSummary() = 0;

    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtseqorder = nullptr;
    QLineEdit* txtspares = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optyes = nullptr;
    QRadioButton* optno = nullptr;
    QLabel* lblseed = nullptr;
    QLineEdit* txtseed = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkDisk = nullptr;
    QCheckBox* chkPrinter = nullptr;
    QCheckBox* chkAccess = nullptr;
    QCheckBox* chkExcel = nullptr;
    QCheckBox* chkFlat = nullptr;
    QLabel* lblFileNames = nullptr;
    QPushButton* cmdFileNames = nullptr;
    QLabel* checkBand = nullptr;           // the coloured band behind "Check File Names"
    QPushButton* checkFileNames = nullptr; // "Check File Names"
    QPushButton* cmdcontinue = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;
    ui::CommonDialog* CommonDialog3 = nullptr;
    ui::CommonDialog* CommonDialog4 = nullptr;
    ui::CommonDialog* CommonDialog5 = nullptr;

private:
    const state::FileNamesRandomCaller caller_;
    OutputFileNameAsking fileNameAsking_;
};

} // namespace tolvane::randomnumbers::forms
