// "Access Table and Field Names (Probe Sample)": the table of a database and the one field that
// hold a probe sample, chosen from lists.  The variable sample-size form shows it modally and
// reads cboTblNames and Text1 when it has hidden itself.
#pragma once

#include "datasources/forms/picker_dialog.h"
#include "platform/database/database.h"
#include "platform/ui/form_controls.h"

#include <memory>

namespace tolvane::samplesize::forms {

class frmAccessSample : public datasources::forms::PickerDialog {
    Q_OBJECT

public:
    frmAccessSample();

    void Form_Load() override;
    void Form_Activate() override;

    QLabel* lblDBName = nullptr;
    QLineEdit* txtDBName = nullptr;
    QLabel* lblTblNames = nullptr;
    QComboBox* cboTblNames = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* lblInstruct = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;

public slots:
    void cboTblNames_Click();
    void cboTblNames_LostFocus();
    void Command1_Click();
    void Text1_DragDrop();
    void cmdOK_Click();
    void cmdExit_Click();

private:
    std::unique_ptr<platform::database::Database> database_;
    // OK is offered only once a field was put into Text1 after a table was chosen in this
    // showing, so that the caller never receives an empty table or field.
    bool tableChosen_ = false;
    QString fieldsExplainedFor_; // the table whose empty field list was explained last
};

} // namespace tolvane::samplesize::forms
