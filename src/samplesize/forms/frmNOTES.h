// "Comments Regarding Sample Sizes": the notes on the marks of the stratified sample sizes —
// (*) a size under 30, (#) a size reduced to its universe size, (!) a rounded total that
// differs from the total requested — exactly those whose flags the last run set, stacked from
// the top.  Modal; it changes nothing.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <QString>

namespace tolvane::samplesize::forms {

class frmNOTES : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmNOTES();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // no close box: a close request is refused

    QLabel* Label1 = nullptr; // (*)
    QLabel* Label2 = nullptr; // (#)
    QLabel* Label3 = nullptr; // (!)
    QPushButton* cmdprevious = nullptr;

public slots:
    void cmdprevious_Click();
};

// The text of the (!) note for the calculated and the requested totals.
QString totalDiffersNote(double calculated, double requested);

} // namespace tolvane::samplesize::forms
