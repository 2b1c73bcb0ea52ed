// The input form of the three-stage RHC attribute appraisal: the data file of sample sizes and
// counts per secondary unit, then the P.U./S.U. file of primary units each followed by its
// secondary units.
#pragma once

#include "appraisal/attribute/forms/rhc_attribute_input_form.h"
#include "appraisal/attribute/rhc_attribute_files.h"

namespace tolvane::appraisal::attribute::forms {

class frmAttrRHC3Stage : public RhcAttributeInputForm {
    Q_OBJECT

public:
    frmAttrRHC3Stage();

    const RhcThreeStageUnits& units() const { return units_; }
    const std::vector<RhcCountRecord>& records() const { return records_; }

protected:
    Status readDataFile(const std::string& path) override;
    Status readUnitFile(const std::string& path) override;
    std::vector<QStringList> gridRows() const override;
    std::vector<std::string> inputListing() const override;
    void clearSample() override;
    Status appraise(const RhcAttributeReportRequest& request) override;
    void showResultsForm() override;

private:
    std::vector<RhcCountRecord> records_;
    RhcThreeStageUnits units_; // set once the P.U./S.U. file is read
};

} // namespace tolvane::appraisal::attribute::forms
