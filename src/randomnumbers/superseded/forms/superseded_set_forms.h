// The superseded sets forms: earlier versions of the sets-of-two, -three and -four generator
// forms, opened by no menu item, that run with their variant (superseded_runs.h) and end on the
// current forms' summaries.
#pragma once

#include "randomnumbers/forms/random_set_form.h"

namespace tolvane::randomnumbers::forms {

class SupersededSetForm : public RandomSetForm {
    Q_OBJECT

public:
    explicit SupersededSetForm(int setSize);
};

class frmTwoStageOld : public SupersededSetForm {
    Q_OBJECT

public:
    frmTwoStageOld() : SupersededSetForm(2) {}

protected:
    void showSummary() override;
};

class frmThreeStageOld : public SupersededSetForm {
    Q_OBJECT

public:
    frmThreeStageOld() : SupersededSetForm(3) {}

protected:
    void showSummary() override;
};

class frmFourStageOld : public SupersededSetForm {
    Q_OBJECT

public:
    frmFourStageOld() : SupersededSetForm(4) {}

protected:
    void showSummary() override;
};

} // namespace tolvane::randomnumbers::forms
