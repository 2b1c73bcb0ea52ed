/*
 * Supplies the captions of the two-stage results form and links it to its input form. The link is
 * a lookup in the form registry at the time of the call, so no pointer is kept here.
 */
#include "appraisal/attribute/rhc_two_stage/forms/frmOutAttrRHC2Stage.h"

#include "appraisal/attribute/rhc_two_stage/forms/frmAttrRHC2Stage.h"
#include "platform/ui/form_registry.h"

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmOutAttrRHC2Stage)

namespace {

RhcResultsDesign design() {
    RhcResultsDesign d;
    d.caption = QStringLiteral("Attribute - RHC Two Stage Appraisal Output");
    d.title = QStringLiteral("Two Stage RHC Attribute  Appraisal");
    d.secondarySampleCaption = QStringLiteral("Secondary Units in Sample");
    d.activationHidesInput = true;
    return d;
}

} // namespace

frmOutAttrRHC2Stage::frmOutAttrRHC2Stage() : RhcAttributeResultsForm(design()) {}

// The returned form is the one holding the sample.
RhcAttributeInputForm& frmOutAttrRHC2Stage::inputForm() {
    return ui::forms::get<frmAttrRHC2Stage>();
}

} // namespace tolvane::appraisal::attribute::forms
