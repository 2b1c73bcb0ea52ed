// The part of a variable appraisal's computing form that the data-source forms talk to: its
// "Data File Format" frame with the six options, the Access lock on them, and the
// DataSourceCaller answers that follow from them.  A computing form derives from it beside
// VariableComputingForm and adds its own next step (showContinueStep):
//
//   class frmVarStrat : public VariableComputingForm, public DataFormatCaller { ... };
//   frmVarStrat::frmVarStrat() : ..., DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)) {
//       createDataFormatChoice(240, 1440, [] { return ...optAccess->isChecked(); });
//   }
#pragma once

#include "appraisal/variable/forms/data_format_options.h"
#include "datasources/forms/data_source_caller.h"
#include "platform/ui/form_controls.h"

#include <functional>
#include <memory>

namespace tolvane::ui {
class TolvaneForm;
}

namespace tolvane::appraisal::variable::forms {

class DataFormatCaller : public datasources::forms::DataSourceCaller {
public:
    explicit DataFormatCaller(ui::TolvaneForm& form);
    ~DataFormatCaller() override;

    void setDataFormatChoiceShown(bool shown) override; // the frame fradata
    bool dataFormatChoiceShown() const override;
    void chooseDataFormat(std::optional<state::DataFormatCode> format) override;
    std::optional<state::DataFormatCode> chosenDataFormat() const override;
    void showCallerForm() override; // shows the form modeless and makes it the active one

    QGroupBox* fradata = nullptr;
    QRadioButton* optexam = nullptr;
    QRadioButton* optaud = nullptr;
    QRadioButton* optdiff = nullptr;
    QRadioButton* optexamaud = nullptr;
    QRadioButton* optexamdiff = nullptr;
    QRadioButton* optauddiff = nullptr;

protected:
    // Builds the frame and its options at their place in twips; while `accessSource()` answers
    // true a press on an option is refused with the Access message.
    void createDataFormatChoice(double left, double top, std::function<bool()> accessSource,
                                const DataFormatFrameDesign& design = {});

private:
    ui::TolvaneForm& form_;
    std::unique_ptr<DataFormatOptions> options_;
};

} // namespace tolvane::appraisal::variable::forms
