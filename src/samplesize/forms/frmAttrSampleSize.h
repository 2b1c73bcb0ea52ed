// "Attribute Sample Size Determination": the anticipated rate of occurrence, the desired
// precision range, the universe size, the confidence levels and the report's destination; OK
// searches one sample size per level, writes the report and shows the results form.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "reports/forms/output_device_choice.h"

#include <QStringList>

#include <array>

namespace tolvane::samplesize::forms {

class frmAttrSampleSize : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmAttrSampleSize();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override; // the close box does nothing

    // The "Main Menu" steps that put the inputs back (also run by the results form).
    void resetInputs();

    // The lines that stopped width evaluations wrote on the face of the form.
    const QStringList& faceLines() const { return faceLines_; }

    QLineEdit* txtRate = nullptr;
    QLineEdit* txtRange = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QCheckBox* chk80 = nullptr;
    QCheckBox* chk90 = nullptr;
    QCheckBox* chk95 = nullptr;
    QCheckBox* chk99 = nullptr;
    QCheckBox* chkAll1 = nullptr;
    QRadioButton* optOutScreen = nullptr;
    QRadioButton* optOutDisk = nullptr;
    QRadioButton* optOutPrinter = nullptr;
    QRadioButton* optOutAll = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr; // Save dialog of the text report
    ui::CommonDialog* CommonDialog2 = nullptr; // printer dialog

    std::array<QCheckBox*, 4> levelBoxes() const { return {chk80, chk90, chk95, chk99}; }

public slots:
    void txtUnivSize_LostFocus();
    void Command6_Click();
    void cmdHELP_Click();
    void cmdExit_Click();
    void cmdOK_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
    QStringList faceLines_;
};

} // namespace tolvane::samplesize::forms
