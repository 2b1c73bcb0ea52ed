// The input form of the three-stage attribute appraisal: the audit name and the universe
// counts, the sample read from a data file into a grid of secondary units and a panel of one
// primary unit, grid edits stored by DONE, saving and printing the data, the "OUTPUT TO" choice,
// and CONTINUE, which runs the appraisal.
#pragma once

#include "appraisal/attribute/three_stage_sample.h"
#include "platform/ui/form.h"

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::ui {
class CommonDialog;
class EditableGrid;
class GridCellEditor;
} // namespace tolvane::ui
namespace tolvane::reports::forms {
class OutputDeviceChoice;
}

namespace tolvane::appraisal::attribute {

class frmAttrThreeStage : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmAttrThreeStage();
    ~frmAttrThreeStage() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // refused, without a message

    // The sample as last read, stored by DONE and corrected in the unit panel.
    const ThreeStageAttributeSample& sample() const { return sample_; }

    // "Previous Screen" of the results form: primary unit 1 in the panel; "Save Input Data"
    // and "Print Input Data" hidden.
    void showFirstUnitAgain();
    // The reset of "Main Menu" (of this form and of its results form), without the return.
    void resetForMainMenu();

public slots:
    void cmdReadFile_Click();
    void cmdSaveData_Click();
    void cmdPrintData_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_LeaveCell(int row, int col);
    void MSFlexGrid1_LostFocus();
    void MSFlexGrid1_Scroll();
    void cmdDONE_Click();
    void txtid_LostFocus();
    void txtuniverse_LostFocus();
    void txtsample_LostFocus();
    void txtuniverse_Change();
    void txtPUuniv_LostFocus();
    void txt3rd_LostFocus();
    void Frame1_Click();
    void cmdinfo_Click();
    void Command7_Click(); // "CONTINUE": the appraisal
    void Command6_Click(); // "Main Menu"
    void Command5_Click(); // "EXIT"
    void cmdHELP_Click();

private:
    void writeGridHeadings();
    void fillGrid();
    void showUnitInPanel(int unit);
    void revealForEditing();
    // The primary unit (1-based) whose secondary units fill grid row `row`, or nothing.
    std::optional<int> unitOfRow(int row) const;
    void setPanelVisible(bool visible);

    QLineEdit* txtauditname_ = nullptr;
    QLineEdit* txtPUuniv_ = nullptr;
    QLineEdit* txt3rd_ = nullptr;
    QPushButton* cmdReadFile_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* lblpunumber_ = nullptr;
    QLineEdit* txtpunumber_ = nullptr;
    QLabel* lblid_ = nullptr;
    QLineEdit* txtid_ = nullptr;
    QLabel* lbluniverse_ = nullptr;
    QLineEdit* txtuniverse_ = nullptr;
    QLabel* lblsample_ = nullptr;
    QLineEdit* txtsample_ = nullptr;
    QPushButton* cmdinfo_ = nullptr;
    QLabel* Label5_ = nullptr;
    ui::EditableGrid* grid_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QPushButton* cmdDONE_ = nullptr;
    QPushButton* cmdSaveData_ = nullptr;
    QPushButton* cmdPrintData_ = nullptr;
    QLabel* Label4_ = nullptr;
    QPushButton* Command7_ = nullptr;
    ui::CommonDialog* CommonDialog1_ = nullptr; // opens the data file
    ui::CommonDialog* CommonDialog2_ = nullptr; // the report file
    ui::CommonDialog* CommonDialog3_ = nullptr; // the report's printer; saves the data file
    ui::CommonDialog* CommonDialog4_ = nullptr; // the printer of "Print Input Data"
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
    std::unique_ptr<ui::GridCellEditor> editor_;

    ThreeStageAttributeSample sample_;
    int panelUnit_ = 0;       // the primary unit the panel shows (1-based; 0: none)
    bool continueRun_ = true; // CONTINUE ran since the last read (output options then leave
                              // CONTINUE as it is)
    QString dataFileRead_;    // the data file of the sample, or empty
    QString dataFileSaved_;   // the file the sample was last saved to, or empty
};

} // namespace tolvane::appraisal::attribute
