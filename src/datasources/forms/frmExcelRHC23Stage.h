// "Excel Information - RHC 2-Stage Variable Appraisal" (or 3-Stage): the sheet and the first
// cells of the six unit columns, and the sheet and first cells of the sample data, of an RHC
// workbook.  Shown modally at "CONTINUE"; "OK" hides it, "EXIT" ends the program.  Its labels
// follow the caller code (6 two-stage, 7 three-stage).
#pragma once

#include "datasources/forms/workbook_info_dialog.h"

#include <array>
#include <string>

namespace tolvane::datasources::forms {

class frmExcelRHC23Stage : public WorkbookInfoDialog, public UnitRowControls {
    Q_OBJECT

public:
    frmExcelRHC23Stage();

    void Form_Activate() override;

    // The six first-cell addresses of the unit sheet, in record order.
    std::array<std::string, 6> unitCells() const;

    QLabel* Label2;
    QLabel* Label3;
    QComboBox* cboUnivSheet;
    QLabel* Label4;
};

} // namespace tolvane::datasources::forms
