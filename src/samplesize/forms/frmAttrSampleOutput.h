// "Attribute Sample Size Output": the read-only results of an attribute sample-size run, shown
// with the same size texts the run's report prints.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <array>

namespace tolvane::samplesize::forms {

class frmAttrSampleOutput : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmAttrSampleOutput();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    std::array<QLineEdit*, 4> sizeBoxes() const { return {txt11, txt12, txt13, txt14}; }
    std::array<QLabel*, 4> levelLabels() const { return {Label2, Label3, Label4, Label5}; }

    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txt11 = nullptr;
    QLineEdit* txt12 = nullptr;
    QLineEdit* txt13 = nullptr;
    QLineEdit* txt14 = nullptr;
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QLineEdit* txtRange = nullptr;
    QLabel* lblNOTE = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* Command1 = nullptr;

public slots:
    void cmdBack_Click();
    void Command1_Click();
    void cmdHELP_Click();
    void cmdExit_Click();
};

} // namespace tolvane::samplesize::forms
