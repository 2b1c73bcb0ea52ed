// What the two- and three-stage attribute input forms have alike besides the grid form: the data
// file the entries came from or were last saved to, "Save Input Data", the grid's scroll, and
// the end of a CONTINUE that passed its checks.
#pragma once

#include "appraisal/attribute/forms/attribute_grid_form.h"
#include "platform/result.h"
#include "state/attribute_results_state.h"

#include <QString>

#include <string>

namespace tolvane::appraisal::attribute::forms {

class StagedAttributeForm : public AttributeGridForm {
    Q_OBJECT

public:
    ~StagedAttributeForm() override;

public slots:
    void MSFlexGrid1_Scroll();
    void cmdSaveData_Click(); // into the file chosen in CommonDialog3

protected:
    StagedAttributeForm();

    // Writes the entries as a data file at `path`.
    virtual Status writeDataFile(const std::string& path) const = 0;

    // The report of a run that passed its checks, naming the data file read, then the run's
    // labels kept with its figures: the audit name and the data file read or last saved.
    // False after a message.
    template <class Request, class Write>
    bool reportRun(Request& request, Write write, state::MultistageAttributeRun& run) {
        if (!reportReady()) {
            return false;
        }
        request.dataFileName = dataFileRead_.toStdString();
        if (!writeReport(request, write)) {
            return false;
        }
        run.auditName = request.auditName;
        run.inputFileName =
            (dataFileSaved_.isEmpty() ? dataFileRead_ : dataFileSaved_).toStdString();
        return true;
    }

    QString dataFileRead_;  // the data file of the entries, or empty
    QString dataFileSaved_; // the file the entries were last saved to, or empty
};

} // namespace tolvane::appraisal::attribute::forms
