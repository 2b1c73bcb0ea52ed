// "Three-Stage RHC Appraisal File Information", the earlier File Information form of the RHC
// three-stage appraisal: the data and the P.U./S.U. description may lie in different kinds of
// source, each chosen in its own format group.  A database's data table is chosen on the
// general table picker, its unit table on the P.U./S.U. table picker.  Nothing in the program
// opens it; it is reached through the form registry.
#pragma once

#include "datasources/forms/frmInputFileRHC23Stage.h"

namespace tolvane::datasources::forms {

class frmInputFileRHC3Stage : public frmInputFileRHC23Stage {
    Q_OBJECT

public:
    frmInputFileRHC3Stage();

    void Form_Load() override;
    void Form_Activate() override;

    QGroupBox* Frame2;
    QRadioButton* optpusudisk;
    QRadioButton* optpusuAccess;
    QRadioButton* optpusuExcel;

public slots:
    void Command1_Click() override;
    void cmdpuread_Click() override;

protected:
    DataSourceCaller* caller() const override;

private:
    bool dataTableStep(); // false when the database did not open or the picker was closed
    bool unitTableStep(); // the same for the P.U./S.U. database
};

} // namespace tolvane::datasources::forms
