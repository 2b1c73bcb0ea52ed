// The results form of the two-stage RHC attribute appraisal.
#pragma once

#include "appraisal/attribute/forms/rhc_attribute_results_form.h"

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrRHC2Stage : public RhcAttributeResultsForm {
    Q_OBJECT

public:
    frmOutAttrRHC2Stage();

protected:
    RhcAttributeInputForm& inputForm() override;
};

} // namespace tolvane::appraisal::attribute::forms
