/*
 * Gives the shared results form its three-stage texts and the input form it belongs to. The two
 * forms reach each other through the form registry, so neither stores a pointer to the other.
 */
#include "appraisal/attribute/rhc_three_stage/forms/frmOutAttrRHC3Stage.h"

#include "appraisal/attribute/rhc_three_stage/forms/frmAttrRHC3Stage.h"
#include "platform/ui/form_registry.h"

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmOutAttrRHC3Stage)

namespace {

RhcResultsDesign design() {
    RhcResultsDesign d;
    d.caption = QStringLiteral("Attribute - RHC Three Stage Appraisal Output");
    d.title = QStringLiteral("Three Stage RHC Attribute  Appraisal");
    d.secondarySampleCaption =
        QStringLiteral("Secondary Units in Sample for Sampled Primary Units");
    d.activationHidesInput = false;
    return d;
}

} // namespace

frmOutAttrRHC3Stage::frmOutAttrRHC3Stage() : RhcAttributeResultsForm(design()) {}

RhcAttributeInputForm& frmOutAttrRHC3Stage::inputForm() {
    return ui::forms::get<frmAttrRHC3Stage>();
}

} // namespace tolvane::appraisal::attribute::forms
