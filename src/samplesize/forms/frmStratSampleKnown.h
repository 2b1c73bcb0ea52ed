// "Stratified Variable Sample Sizes": the results of a stratified sample size with a known
// total, one page per stratum (its estimates, its allocated size and share) and a total page,
// with the precision the allocation achieves at each level asked for, read-only.
#pragma once

#include "samplesize/forms/stratified_results_form.h"

#include <array>

namespace tolvane::samplesize::forms {

class frmStratSampleKnown : public StratifiedResultsForm {
    Q_OBJECT

public:
    frmStratSampleKnown();

    void Form_Load() override;
    void Form_Activate() override;

    std::array<QLabel*, 4> levelLabels{}; // Label2 .. Label5
    QLineEdit* txt11 = nullptr;
    QLineEdit* txt12 = nullptr;
    QLineEdit* txt13 = nullptr;
    QLineEdit* txt14 = nullptr;
    QLineEdit* txtSampleSize = nullptr;

private:
    void emptyResultBoxes() override;
    std::array<QLineEdit*, 4> precisionBoxes() const { return {txt11, txt12, txt13, txt14}; }
    void showStratum(long h);
    void showPrecisions();
    void showNotesButton();
};

} // namespace tolvane::samplesize::forms
