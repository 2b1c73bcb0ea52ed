/*
 * Collects where a stratified-family run finds its sample: the file path from the File Information
 * form in each case, and the tables and field names only for a database, so for a workbook or a
 * text file those members keep the request's defaults.
 */
#include "appraisal/variable/forms/group_source_request.h"

#include "datasources/forms/frmAccessStrat.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QLineEdit>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

GroupSourceRequest groupSourceRequest(const datasources::forms::frmInputFileStrat& info,
                                      state::DataFormatCode format) {
    const auto& state = state::programState();
    GroupSourceRequest source;
    source.format = format;
    source.dataPath = info.CommonDialog1->FileName.toStdString();
    if (info.optAccess->isChecked()) {
        source.source = SampleSourceKind::Database;
        const auto& picker = ui::forms::get<datasources::forms::frmAccessStrat>();
        // The tables were recorded in the state, but the field names are read from the picker's
        // boxes as they stand now, so their text has to survive until this call.
        source.dataTable = state.stratified.DataTableName;
        source.universeTable = state.stratified.UniverseTableName;
        source.roles = {picker.Text1->text().toStdString(), picker.Text2->text().toStdString(),
                        picker.Text3->text().toStdString()};
        source.universeField = picker.Text4->text().toStdString();
        source.sampleField = picker.Text5->text().toStdString();
    } else if (info.optExcel->isChecked()) {
        source.source = SampleSourceKind::Workbook;
    } else {
        source.source = SampleSourceKind::TextFile;
    }
    return source;
}

} // namespace tolvane::appraisal::variable::forms
