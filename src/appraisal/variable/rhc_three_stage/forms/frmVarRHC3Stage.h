// "Variable - RHC Three-Stage": the computing form of the RHC three-stage variable appraisal.
#pragma once

#include "appraisal/variable/forms/data_format_caller.h"
#include "appraisal/variable/forms/variable_computing_form.h"
#include "state/codes.h"

#include <optional>

namespace tolvane::appraisal::variable::forms {

class frmVarRHC3Stage : public VariableComputingForm, public DataFormatCaller {
    Q_OBJECT

public:
    frmVarRHC3Stage();

    void Form_Load() override;

    // What the File Information form asks of this form besides the data-format frame.
    void showContinueStep() override;
    // The input step again after a read the user cancelled.
    void offerInputAgain() override;

    // The column a one-column data format names, or none for a two-column format (the results
    // form titles its pages by it).
    std::optional<state::ValueKind> singleColumnKind() const;
    // "Previous Screen" of the results form: this form again, without "Specify Input
    // Information".
    void showContinueOnly();
    // "Main Menu" of this form and of the results form (and the results form's close box
    // answered No): the form reset, both forms hidden, the main menu shown.  `clearPicker`: the
    // Access choice of the File Information form and the picker's value boxes are reset too.
    void returnToMainMenu(bool clearPicker);

    QLabel* Label5;
    QLineEdit* txtPrimary;
    QLabel* Label2;
    QPushButton* cmdspecify;

public slots:
    void cmdspecify_Click();
    void Command7_Click() override;
    void Command6_Click() override;
};

} // namespace tolvane::appraisal::variable::forms
