// The input form of the two-stage RHC attribute appraisal: the data file of sample sizes and
// counts per primary unit, then the primary-unit file (the summary of the RHC selection).
#pragma once

#include "appraisal/attribute/forms/rhc_attribute_input_form.h"
#include "appraisal/attribute/rhc_attribute_files.h"
#include "appraisal/attribute/rhc_two_stage/rhc_two_stage_attribute.h"

namespace tolvane::appraisal::attribute::forms {

class frmAttrRHC2Stage : public RhcAttributeInputForm {
    Q_OBJECT

public:
    frmAttrRHC2Stage();

    // The sampled units as read (both files), in file order.
    const std::vector<RhcTwoStageAttributeUnit>& units() const { return units_; }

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
    std::vector<RhcTwoStageAttributeUnit> units_; // set once the primary-unit file is read
};

} // namespace tolvane::appraisal::attribute::forms
