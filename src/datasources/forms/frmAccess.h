// "Form to Select Access Table and Field Names": the table of a database that holds an
// appraisal's sample and the fields of its values, put into three role boxes.
#pragma once

#include "datasources/forms/picker_dialog.h"
#include "datasources/forms/picker_layout.h"
#include "platform/database/database.h"
#include "platform/ui/form_controls.h"

#include <memory>

namespace tolvane::datasources::forms {

class frmAccess : public PickerDialog, public OneTablePickerControls {
    Q_OBJECT

public:
    frmAccess();

    void Form_Activate() override;

    // Empties the database name, the lists and the role boxes and hides the instructions, as
    // the results forms' "Main Menu" does.
    void clearChoices();

    QPushButton* Command2 = nullptr;

public slots:
    void cboTblNames_Click();
    void cboTblNames_LostFocus();
    void Command1_Click();
    void cmdOK_Click();
    void cmdExit_Click();
    void Command2_Click();

private:
    void setRolesVisible(bool visible);
    QString databasePath() const;

    std::unique_ptr<platform::database::Database> database_;
    QString fieldsExplainedFor_; // the table whose empty field list was explained last
};

} // namespace tolvane::datasources::forms
