// The input form of the three-stage attribute appraisal: the audit name and the universe
// counts, the sample read from a data file into a grid of secondary units and a panel of one
// primary unit, grid edits stored by DONE, saving and printing the data, the "OUTPUT TO" choice,
// and CONTINUE, which runs the appraisal.
#pragma once

#include "appraisal/attribute/forms/staged_attribute_form.h"
#include "appraisal/attribute/three_stage/three_stage_sample.h"
#include "platform/ui/form_controls.h"

#include <optional>

namespace tolvane::appraisal::attribute::forms {

class frmAttrThreeStage : public StagedAttributeForm {
    Q_OBJECT

public:
    frmAttrThreeStage();
    ~frmAttrThreeStage() override;

    void Form_Load() override;
    void Form_Activate() override;

    // The sample as last read, stored by DONE and corrected in the unit panel.
    const ThreeStageAttributeSample& sample() const { return sample_; }

    // "Previous Screen" of the results form: primary unit 1 in the panel; "Save Input Data"
    // and "Print Input Data" hidden.
    void showFirstUnitAgain();
    // The reset of "Main Menu" (of this form and of its results form), without the return.
    void resetForMainMenu();

    // Controls, named as the design names them.
    QLineEdit* txtPUuniv = nullptr;
    QLineEdit* txt3rd = nullptr;
    QPushButton* cmdReadFile = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblpunumber = nullptr;
    QLineEdit* txtpunumber = nullptr;
    QLabel* lblid = nullptr;
    QLineEdit* txtid = nullptr;
    QLabel* lbluniverse = nullptr;
    QLineEdit* txtuniverse = nullptr;
    QLabel* lblsample = nullptr;
    QLineEdit* txtsample = nullptr;
    QPushButton* cmdinfo = nullptr;
    // CommonDialog1 opens the data file, CommonDialog2 is the report file's, CommonDialog3 the
    // report's printer's and saves the data file, CommonDialog4 is the printer of "Print Input
    // Data".

public slots:
    void cmdReadFile_Click();
    void cmdPrintData_Click();
    void MSFlexGrid1_Click();
    void cmdDONE_Click();
    void txtid_LostFocus();
    void txtuniverse_LostFocus();
    void txtsample_LostFocus();
    void txtuniverse_Change();
    void txtPUuniv_LostFocus();
    void txt3rd_LostFocus();
    void Frame1_Click();
    void cmdinfo_Click();
    void Command7_Click() override; // "CONTINUE": the appraisal
    void Command6_Click() override; // "Main Menu"

private:
    Status writeDataFile(const std::string& path) const override;
    void writeGridHeadings();
    void fillGrid();
    void showUnitInPanel(int unit);
    void revealForEditing();
    // The primary unit (1-based) whose secondary units fill grid row `row`, or nothing.
    std::optional<int> unitOfRow(int row) const;
    void setPanelVisible(bool visible);

    ThreeStageAttributeSample sample_;
    int panelUnit_ = 0;       // the primary unit the panel shows (1-based; 0: none)
    bool continueRun_ = true; // CONTINUE ran since the last read (output options then leave
                              // CONTINUE as it is)
};

} // namespace tolvane::appraisal::attribute::forms
