// Where the sample of an RHC appraisal (two or three stages) lies, read off the RHC File
// Information form and, for a database, off the RHC field picker, into the run's request: the
// two-stage and the three-stage request share these fields.
#pragma once

#include "appraisal/variable/rhc_sample_source.h"
#include "appraisal/variable/sample_source_kind.h"
#include "datasources/forms/frmAccessRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QLineEdit>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

// Sets the request's file flags and paths from the state and `info`, its source from the
// option chosen on `info` (a text file unless a workbook or a database is), and for a database
// the two tables the state recorded, the picker's six unit fields and its three value fields.
inline void fillRhcSourceRequest(RhcSourceRequest& request,
                                 const datasources::forms::frmInputFileRHC23Stage& info,
                                 const state::ProgramState& state) {
    request.dataFileChosen = state.rhc.DataFileChosen;
    request.unitFileChosen = state.rhc.UniverseFileChosen;
    request.dataPath = info.CommonDialog1->FileName.toStdString();
    request.unitPath = info.CommonDialog2->FileName.toStdString();
    if (info.optExcel->isChecked()) {
        request.source = SampleSourceKind::Workbook;
    } else if (info.optAccess->isChecked()) {
        request.source = SampleSourceKind::Database;
        const auto& p = ui::forms::get<datasources::forms::frmAccessRHC23Stage>();
        request.dataTable = state.rhc.DataTableName;
        request.unitTable = state.rhc.UniverseTableName;
        request.unitFields = p.unitFieldNames();
        request.roles = {p.txtexam->text().toStdString(), p.txtaud->text().toStdString(),
                         p.txtdiff->text().toStdString()};
    } else {
        request.source = SampleSourceKind::TextFile;
    }
}

} // namespace tolvane::appraisal::variable::forms
