// "Excel Information - RHC 2-Stage Variable Appraisal" (or 3-Stage): the sheet and the first
// cells of the six unit columns, and the sheet and first cells of the sample data, of an RHC
// workbook.  Shown modally at "CONTINUE"; "OK" hides it, "EXIT" ends the program.  Its labels
// follow the caller code (6 two-stage, 7 three-stage).
#pragma once

#include "platform/ui/form.h"

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::datasources::forms {

class frmExcelRHC23Stage : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmExcelRHC23Stage();

    void Form_Activate() override;

    // True when the last showing ended by "OK".
    bool accepted() const { return accepted_; }
    // The six first-cell addresses of the unit sheet, in record order.
    std::array<std::string, 6> unitCells() const;

    QLabel* lblFileName;
    QLineEdit* txtFileName;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* cboUnivSheet;
    QLabel* Label4;
    std::array<QLabel*, 6> lbl{};
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLabel* Label6;
    QLabel* Label7;
    QComboBox* cboDataSheet;
    QLabel* lblTOP;
    QLineEdit* txtTOP;
    QLabel* lblBOTTOM;
    QLineEdit* txtBOTTOM;
    QPushButton* cmdOK;
    QPushButton* Command2;
    QPushButton* cmdExit;

public slots:
    void cmdOK_Click();
    void Command2_Click();
    void cmdExit_Click();

private:
    std::array<QLineEdit*, 6> unitBoxes() const;
    bool accepted_ = false;
};

} // namespace tolvane::datasources::forms
