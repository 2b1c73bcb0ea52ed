// The input form of the two-stage attribute appraisal: the audit name and the three counts,
// then per sampled primary unit its universe size, sample size and items with the
// characteristic of interest, typed into the grid and stored by DONE or read from a data file;
// saving and printing them, the "OUTPUT TO" choice, and CONTINUE, which runs the appraisal.
#pragma once

#include "appraisal/attribute/forms/staged_attribute_form.h"
#include "appraisal/attribute/unit_counts.h"
#include "platform/ui/form_controls.h"

#include <optional>
#include <vector>

namespace tolvane::appraisal::attribute::forms {

class frmAttrTwoStage : public StagedAttributeForm {
    Q_OBJECT

public:
    frmAttrTwoStage();
    ~frmAttrTwoStage() override;

    void Form_Load() override;
    void Form_Activate() override;

    // The units as last stored by DONE or a file read (entry order; -1 where none was entered).
    std::vector<UnitCounts> storedUnits() const;

    // "Previous Screen" of the results form: the grid shows the stored units in plain digits;
    // "Save Input Data" and "Print Input Data" are hidden.
    void refillGridFromStore();
    // The reset of "Main Menu" (of this form and of its results form), without the return.
    void resetForMainMenu();

    // Controls, named as the design names them.
    QLineEdit* txtpu = nullptr;
    QLineEdit* txtPUuniv = nullptr;
    QLineEdit* txtsu = nullptr;
    QPushButton* cmdcontinue = nullptr;
    // CommonDialog1 opens the data file, CommonDialog2 is the report file's, CommonDialog3 saves
    // the data file and CommonDialog4 is the printer's.

public slots:
    void txtpu_LostFocus();
    void txtPUuniv_LostFocus();
    void txtsu_LostFocus();
    void cmdcontinue_Click(); // the first "CONTINUE"
    void optno_Click();
    void optyes_Click();
    void MSFlexGrid1_Click();
    void cmdDONE_Click();
    void cmdPrintData_Click();
    void Command7_Click() override; // the second "CONTINUE": the appraisal
    void Command6_Click() override; // "Main Menu"

private:
    Status writeDataFile(const std::string& path) const override;
    // Starts new data for a sample of `count` units: every unit not entered.
    void recreateData(int count);
    void sizeGrid(int count);
    void writeRowFromStore(int row, const char* picture);
    void showCommitted();

    std::vector<UnitCounts> units_; // units 1 .. 250 at indices 0 .. 249
    int unitsCount_ = 0;            // the sample count the stored units belong to (0: none)
};

} // namespace tolvane::appraisal::attribute::forms
