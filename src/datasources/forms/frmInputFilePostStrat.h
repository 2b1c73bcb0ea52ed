// "Poststratified Appraisal File Information": the stratified File Information form as the
// poststratified appraisal uses it.  No source is chosen at first; reading the universe file
// leaves the form open with its "OK", which hands back only after a complete reading.
#pragma once

#include "datasources/forms/frmInputFileStrat.h"

namespace tolvane::datasources::forms {

class frmInputFilePostStrat : public frmInputFileStrat {
    Q_OBJECT

public:
    frmInputFilePostStrat();

    void Form_Load() override;
    void Form_Activate() override;

public slots:
    void cmdunivread_Click() override;
    void cmdOK_Click() override;
};

} // namespace tolvane::datasources::forms
