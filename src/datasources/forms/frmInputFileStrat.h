// "Stratified Appraisal File Information": where the sample of a stratified appraisal lies - a
// text file with its universe file, a workbook, or a database with a data table and a universe
// table.  The poststratified and two-stage File Information forms are its variants: they pass
// their own name, caption, caller and universe rules.
#pragma once

#include "datasources/universe_sizes.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "state/codes.h"
#include "state/stratified_state.h"

#include <vector>

namespace tolvane::datasources::forms {

class frmInputFileStrat : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputFileStrat();

    void Form_Load() override;
    void Form_Activate() override;

    QRadioButton* optDisk;
    QRadioButton* optAccess;
    QRadioButton* optExcel;
    QPushButton* Command1;
    QLabel* Label1;
    QPushButton* cmdunivread;
    QLabel* lblunivread;
    QPushButton* cmdOK;
    QLabel* lblOK;
    QPushButton* cmdHELP;
    ui::CommonDialog* CommonDialog1;
    ui::CommonDialog* CommonDialog2;

public slots:
    // A variant may reveal its caller's steps in its own way.
    virtual void Command1_Click();
    // A variant may read the universe file and hand back in its own way.
    virtual void cmdunivread_Click();
    virtual void cmdOK_Click();
    void cmdHELP_Click();

protected:
    // What a variant changes: its caller code and its universe rules.
    frmInputFileStrat(state::InputCallerCode caller, UniverseRules rules);

    bool accessStep(); // false when the database could not be opened
    void handBack();   // reveals the caller's next step and shows it again
    void setUniverseStepVisible(bool visible);
    void setOkStepVisible(bool visible);
    const UniverseRules& universeRules() const { return rules_; }
    // The data file dialog with the chosen kind's filter and no name; whether a file was named
    // is kept as the variable appraisal's DataFileChosen.
    void openDataFile();
    // Reads the universe file named in CommonDialog2 for `count` groups into `sizes`, emptied
    // first so that a failed reading keeps nothing; a failure shows its message and gives false.
    bool readUniverseSizes(long count, std::vector<state::StratumSizes>& sizes);

private:
    state::InputCallerCode caller_;
    UniverseRules rules_;
};

} // namespace tolvane::datasources::forms
