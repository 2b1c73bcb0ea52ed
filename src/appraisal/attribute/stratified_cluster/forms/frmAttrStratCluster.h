// "Attribute - Stratified Cluster": the input form of the stratified cluster attribute
// appraisal.  It reads the data file of strata and sampled clusters, shows the clusters' counts
// in a grid for correction and a stratum's universe figures in four boxes, saves and prints the
// data, and runs the appraisal.
#pragma once

#include "appraisal/attribute/forms/attribute_grid_form.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_file.h"
#include "platform/ui/form_controls.h"

#include <vector>

namespace tolvane::appraisal::attribute::forms {

class frmAttrStratCluster : public AttributeGridForm {
    Q_OBJECT

public:
    frmAttrStratCluster();
    ~frmAttrStratCluster() override;

    void Form_Load() override;
    void Form_Activate() override;

    // The data held by the form (the last read, with the corrections stored by DONE and the
    // stratum boxes).
    const std::vector<AttributeClusterStratum>& strata() const { return strata_; }

    // The reset of the results form's "Main Menu" and of its close box answered No (which keeps
    // the note, the save and print buttons and the file names).
    void resetFromResults(bool keepFilesAndButtons);

    QLabel* Label2 = nullptr;
    QPushButton* cmdReadFile = nullptr;
    QPushButton* cmdread = nullptr;
    QLabel* lblstratumnumber = nullptr;
    QLineEdit* txtstratumnumber = nullptr;
    QLabel* lblid = nullptr;
    QLineEdit* txtid = nullptr;
    QLabel* lblone = nullptr;
    QLineEdit* txtone = nullptr;
    QLabel* lbltwo = nullptr;
    QLineEdit* txttwo = nullptr;
    QPushButton* cmdinfo = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optAll = nullptr;
    // CommonDialog1 is the data file read, CommonDialog2 the report file, CommonDialog3 the
    // printer and CommonDialog4 the data file saved.

public slots:
    void cmdReadFile_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_Scroll();
    void cmdDONE_Click();
    void cmdSaveData_Click();
    void cmdPrintData_Click();
    void cmdinfo_Click();
    void txtid_LostFocus();
    void txtone_LostFocus();
    void txttwo_LostFocus();
    void Command7_Click() override;
    void Command6_Click() override;

private:
    void resetGrid();
    void fillGrid();
    // The columns narrowed to the grid's width, so that no heading runs under the scroll bar.
    void fitGridColumns();
    void showStratumBoxes(int h);
    void showData(bool complete);
    void setContinueShown(bool shown);

    std::vector<AttributeClusterStratum> strata_;
    bool readComplete_ = false; // the data came from a complete read: CONTINUE may run
    int boxStratum_ = 1;
};

} // namespace tolvane::appraisal::attribute::forms
