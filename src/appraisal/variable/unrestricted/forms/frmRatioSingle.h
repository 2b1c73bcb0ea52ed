// "Variable - Unrestricted Ratio Estimation": the computing form of the unrestricted ratio
// appraisal, reached through the form registry.  Its data file dialog is
// frmInputFileRatioSingle; its results form frmOutRatioSingle.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::appraisal::variable::forms {

class frmRatioSingle : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmRatioSingle();

    void Form_Load() override;

    // What "OK" of the data file dialog reveals: "OUTPUT TO" and "CONTINUE".
    void showContinueStep();

    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtsize = nullptr;
    QLineEdit* txtTotExam = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdspecify = nullptr;
    QGroupBox* fradata = nullptr;
    QRadioButton* optexamaud = nullptr;
    QRadioButton* optexamdiff = nullptr;
    QRadioButton* optauddiff = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optsummary = nullptr;
    QRadioButton* optcomplete = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optScreen = nullptr;
    QLabel* lbloutputfile = nullptr;
    QLineEdit* txtoutputfile = nullptr;
    QGroupBox* fraport = nullptr;
    QRadioButton* optport1 = nullptr;
    QRadioButton* optport2 = nullptr;
    QRadioButton* optport3 = nullptr;
    QRadioButton* optport4 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* cmdread = nullptr;

public slots:
    void cmdspecify_Click();
    void Command7_Click();
    void Command6_Click();
    void Command5_Click();
    void optDisk_Click();
    void optPrinter_Click();
    void optScreen_Click();
    void txtsize_LostFocus();
};

} // namespace tolvane::appraisal::variable::forms
