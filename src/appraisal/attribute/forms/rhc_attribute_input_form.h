// The input form of the RHC attribute appraisals (two and three stages): the audit name, "Open
// Data File", then the unit file, the grid that shows the sample read, "Print Input Data", the
// "OUTPUT TO" choice and CONTINUE.  The two forms differ in their files, grid, estimator and
// report, which they supply through the hooks below.
#pragma once

#include "appraisal/attribute/forms/attribute_input_form.h"
#include "appraisal/attribute/rhc_attribute_handover.h"
#include "appraisal/attribute/rhc_report_parts.h"
#include "platform/result.h"
#include "platform/ui/form_controls.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace tolvane::appraisal::attribute::forms {

struct RhcInputDesign {
    QString caption;
    QString fileNote;         // Label2
    QString unitFileCaption;  // cmdOpenPU
    QString gridFormat;       // row 0 and the column widths
    QStringList gridHeadings; // row 1
    double wideGridWidth = 0; // the grid at its full height
    double wideGridLeft = 0;
    bool unitReadHidesOpenButtons = false;
    QString resultsForm; // hidden by "Main Menu"
};

class RhcAttributeInputForm : public AttributeInputForm {
    Q_OBJECT

public:
    explicit RhcAttributeInputForm(const RhcInputDesign& design);
    ~RhcAttributeInputForm() override;

    void Form_Load() override;
    void Form_Activate() override;

    // "Main Menu" (of this form and of its results form) without the return: the inputs, the
    // options, the grid and the sample cleared, the form back at its first stage.
    void resetForMainMenu();
    // "Previous Screen" of the results form: CONTINUE is offered again after a new unit file.
    void hideContinue();

    // Controls, named as the design names them.
    QPushButton* cmdOpenData = nullptr;
    QPushButton* cmdOpenPU = nullptr;
    QLabel* Label2 = nullptr;
    // CommonDialog1 opens the data file, CommonDialog2 the unit file; CommonDialog3 is the
    // report file's and CommonDialog4 the printer's.

public slots:
    void cmdOpenData_Click();
    void cmdOpenPU_Click();
    void Command7_Click() override; // "CONTINUE"
    void cmdPrintData_Click();
    void Command6_Click() override; // "Main Menu"

protected:
    // Reads the data file into the form's sample (cleared first), or the message.
    virtual Status readDataFile(const std::string& path) = 0;
    // Reads the unit file against the data read (cleared first), or the message.
    virtual Status readUnitFile(const std::string& path) = 0;
    // The grid's data rows (from row 2) after a successful unit read.
    virtual std::vector<QStringList> gridRows() const = 0;
    // The lines of "Print Input Data".
    virtual std::vector<std::string> inputListing() const = 0;
    // Empties the sample.
    virtual void clearSample() = 0;
    // Checks and estimates, then reportAndStore; the message of the first failure.
    virtual Status appraise(const RhcAttributeReportRequest& request) = 0;
    virtual void showResultsForm() = 0;

    // The report check, the report and the hand-over of a run that passed its checks.
    Status reportAndStore(const RhcAttributeHandOver& handOver,
                          const std::function<Status()>& writeReport);

private:
    void writeGridHeadings();
    void clearGrid();
    void showSampleStage(bool shown);

    RhcInputDesign design_;
    QString dataFileRead_;
    QString unitFileRead_;
};

} // namespace tolvane::appraisal::attribute::forms
