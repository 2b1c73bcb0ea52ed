// "Input for Unknown Universe Size": the figures of the two samples that the appraisal with an
// unknown universe size combines.  The boxes hold the data; the appraisal form and its results
// form read them by name.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::appraisal::variable::forms {

class frmInputUnknownUniv : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputUnknownUniv();

    // Closing the window goes back to the appraisal form, as "Previous Screen" does.
    void Form_QueryUnload(bool& cancel) override;

    // Empties the seven boxes (the resets of the appraisal and of its results form).
    void clearFigures();

    QLineEdit* txtpopuniv = nullptr;
    QLineEdit* txtpopsmpl = nullptr;
    QLineEdit* txtpopmean = nullptr;
    QLineEdit* txtpopstddev = nullptr;
    QLineEdit* txtvarsmpl = nullptr;
    QLineEdit* txtvarmean = nullptr;
    QLineEdit* txtvarstddev = nullptr;
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "EXIT"
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command4 = nullptr; // "Previous Screen"

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void cmdHELP_Click();

private:
    void wholeNumberBox(QLineEdit& box, int limit, const QString& message);
    void decimalBox(QLineEdit& box);
    void leftBox(QLineEdit& box, bool wholeNumber, bool sampleSize);
    bool refuse(const QString& message, QLineEdit& box);
};

} // namespace tolvane::appraisal::variable::forms
