// "Access Table and Field Names (RHC Sample Selection)": the table that lists the units of an
// RHC selection and its fields for the unit description, the number of sub-units and the size.
#pragma once

#include "datasources/forms/picker_layout.h"
#include "platform/database/database.h"
#include "platform/ui/form.h"

#include <memory>

namespace tolvane::datasources::forms {

class frmAccessRHC : public ui::TolvaneForm, public OneTablePickerControls {
    Q_OBJECT

public:
    frmAccessRHC();

    void Form_Load() override;
    void Form_Activate() override;

public slots:
    void cboTblNames_Click();
    void cboTblNames_LostFocus();
    void Command1_Click();
    void cmdOK_Click();
    void cmdExit_Click();

private:
    std::unique_ptr<platform::database::Database> database_;
};

} // namespace tolvane::datasources::forms
