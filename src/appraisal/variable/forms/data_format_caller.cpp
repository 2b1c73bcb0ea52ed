/*
 * Holds a computing form's data format frame and passes the data-source forms' questions about it
 * on to DataFormatOptions. createDataFormatChoice must run before the frame or its options are
 * used, because fradata and options_ are null until then.
 */
#include "appraisal/variable/forms/data_format_caller.h"

#include "platform/ui/form_registry.h"

#include <QGroupBox>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

DataFormatCaller::DataFormatCaller(ui::TolvaneForm& form) : form_(form) {}

DataFormatCaller::~DataFormatCaller() = default;

void DataFormatCaller::createDataFormatChoice(double left, double top,
                                              std::function<bool()> accessSource,
                                              const DataFormatFrameDesign& design) {
    const DataFormatFrame made = createDataFormatFrame(form_, left, top, design);
    fradata = made.frame;
    // These positions must match the order in which createDataFormatFrame fills the array.
    optexam = made.options[0];
    optaud = made.options[1];
    optdiff = made.options[2];
    optexamaud = made.options[3];
    optexamdiff = made.options[4];
    optauddiff = made.options[5];
    options_ = std::make_unique<DataFormatOptions>(made.options);
    options_->installAccessLock(std::move(accessSource));
}

void DataFormatCaller::setDataFormatChoiceShown(bool shown) {
    fradata->setVisible(shown);
}

bool DataFormatCaller::dataFormatChoiceShown() const {
    // isHidden looks at the frame's own state, so after setVisible(true) it counts as shown even
    // while the form is hidden; isVisible would answer false then.
    return !fradata->isHidden();
}

void DataFormatCaller::chooseDataFormat(std::optional<state::DataFormatCode> format) {
    options_->choose(format);
}

std::optional<state::DataFormatCode> DataFormatCaller::chosenDataFormat() const {
    return options_->chosen();
}

void DataFormatCaller::showCallerForm() {
    ui::forms::show(form_);
}

} // namespace tolvane::appraisal::variable::forms
