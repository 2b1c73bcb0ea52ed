// "Variable Sample Size Output (Stratified)": the results of a stratified sample size whose
// total was unknown, one page per stratum (its sizes for every precision and level, its
// estimates and share) and a total page, read-only.
#pragma once

#include "samplesize/forms/sample_size_controls.h"
#include "samplesize/forms/stratified_results_form.h"

namespace tolvane::samplesize::forms {

class frmVarSampleStratOutput : public StratifiedResultsForm {
    Q_OBJECT

public:
    frmVarSampleStratOutput();

    void Form_Load() override;
    void Form_Activate() override;

    // The box of precision row r (1..6) and confidence column c (1..4): txt11 .. txt64.
    QLineEdit* cell(int row, int column) const;

    QLabel* Label11 = nullptr; // the "Other" row's heading

private:
    void emptyResultBoxes() override;
    void showStratum(long h);
    void showOtherRowHeading();

    SizeGrid grid_;
};

} // namespace tolvane::samplesize::forms
