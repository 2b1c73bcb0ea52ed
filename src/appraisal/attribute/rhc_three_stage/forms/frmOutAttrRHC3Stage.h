// The results form of the three-stage RHC attribute appraisal.
#pragma once

#include "appraisal/attribute/forms/rhc_attribute_results_form.h"

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrRHC3Stage : public RhcAttributeResultsForm {
    Q_OBJECT

public:
    frmOutAttrRHC3Stage();

protected:
    RhcAttributeInputForm& inputForm() override;
};

} // namespace tolvane::appraisal::attribute::forms
