// The input form of the stratified attribute appraisal: the number of strata, the per-stratum
// values in the grid (typed, or read from a data file), saving and printing them, the "OUTPUT
// TO" choice, and CONTINUE, which runs the appraisal.
#pragma once

#include "appraisal/attribute/attribute_stratum.h"
#include "appraisal/attribute/forms/attribute_grid_form.h"
#include "platform/ui/form_controls.h"

#include <optional>
#include <vector>

namespace tolvane::appraisal::attribute::forms {

class frmAttrStrat : public AttributeGridForm {
    Q_OBJECT

public:
    frmAttrStrat();
    ~frmAttrStrat() override;

    void Form_Load() override;
    void Form_Activate() override;

    // The values stored by the last complete DONE or file read (stratum order).
    const std::vector<AttributeStratum>& strata() const { return strata_; }

    // The reset of "Main Menu" (of this form and of its results forms), without the return.
    void resetForMainMenu();

    // Controls, named as the design names them.
    QLineEdit* txtstrata = nullptr;
    QPushButton* cmdcontinue = nullptr;
    // CommonDialog1 opens the data file, CommonDialog2 is the report file's, CommonDialog3 saves
    // the data file and CommonDialog4 is the printer's.

public slots:
    void cmdcontinue_Click(); // "OK"
    void txtstrata_LostFocus();
    void txtstrata_Click();
    void optno_Click();
    void optyes_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_Scroll();
    void cmdDONE_Click();
    void cmdSaveData_Click();
    void cmdPrintData_Click();
    void Command7_Click() override; // "CONTINUE": the appraisal
    void Command6_Click() override; // "Main Menu"

private:
    // The strata count in the box when it can size the data (2 .. 125); otherwise shows the
    // message of "OK" and answers nothing.
    std::optional<int> checkedStrataCount(bool emptyBadBox);
    // A count that agrees with the stored data, or a message and nothing.
    std::optional<int> countOfStoredData();
    void recreateData(int count);
    void sizeGrid(int count);
    void showDataComplete(bool fromFile);
    void hideDataComplete();
    void writeRowFromStore(int h);

    std::vector<AttributeStratum> strata_; // entries 1 .. N at indices 0 .. N - 1
    int strataCount_ = 0;                  // the N the stored data belong to (0: none)
};

} // namespace tolvane::appraisal::attribute::forms
