// The generator form of random sets of two, three or four numbers: the audit name, the two
// quantities, one low and one high box per number of a set, the seed and the output channels;
// CONTINUE runs the draw, "File Name(s)" chooses the output files and "Check File Names" lists
// them.  frmTwoStage, frmThreeStage and frmFourStage are this form with their set size.
#pragma once

#include "randomnumbers/forms/random_generator_form.h"
#include "randomnumbers/random_set_run.h"

#include <array>

namespace tolvane::randomnumbers::forms {

class RandomSetForm : public RandomGeneratorForm {
    Q_OBJECT

public:
    // A form of `setSize` numbers a set; `variant` and `seedRule` say how an earlier version of
    // the form runs.
    explicit RandomSetForm(int setSize, const SetRunVariant& variant = {},
                           SeedRule seedRule = SeedRule::TwoDecimals);

    void Form_Activate() override;

    // What the form holds, as the run reads it.
    RandomSetInputs gatherInputs() const;
    int setSize() const { return setSize_; }

public slots:
    void txtlow_LostFocus(int range); // txtlow, txtlow2, …
    void txthigh_LostFocus(int range);
    void txtseqorder_LostFocus();
    void txtspares_LostFocus();
    void txtspares_Change();
    void txtseed_LostFocus();
    void Frame2_DragDrop();
    void cmdcontinue_Click();

protected:
    void clearRange(int range) override;
    void clearRanges() override;

private:
    void build();
    void rewriteSeparated(QLineEdit& box);

    const int setSize_;
    const SetRunVariant variant_;
    const SeedRule seedRule_;
    std::array<QLineEdit*, 4> txtlow{};
    std::array<QLineEdit*, 4> txthigh{};
};

} // namespace tolvane::randomnumbers::forms
