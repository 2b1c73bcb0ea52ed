// "Two-Stage Appraisal File Information": the stratified File Information form as the two-stage
// appraisal uses it.  The universe file holds the primary units in the sample; "Open Data File"
// reveals the data-format and secondary-units frames at once, and "OK" hands back unchecked.
#pragma once

#include "datasources/forms/frmInputFileStrat.h"

namespace tolvane::datasources::forms {

class frmInputFile2Stage : public frmInputFileStrat {
    Q_OBJECT

public:
    frmInputFile2Stage();

    void Form_Load() override;
    void Form_Activate() override;

public slots:
    void Command1_Click() override;
    void cmdunivread_Click() override;
    void cmdOK_Click() override;
};

} // namespace tolvane::datasources::forms
