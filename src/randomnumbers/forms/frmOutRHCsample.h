// The results screen of an RHC selection: date and time, the seeds, the numbers of units read
// and selected, and one line per group read back from the summary output just written.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/list_column_heading.h"

namespace tolvane::randomnumbers::forms {

class frmRHCsample;

class frmOutRHCsample : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutRHCsample();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    void clearList();
    // The selection form whose run the screen shows (the current one unless an earlier version
    // of it ran).
    void setSelectionForm(const QString& name) { selectionForm_ = name; }

    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtseed1 = nullptr;
    QLineEdit* txtseed2 = nullptr;
    QLineEdit* txtpop = nullptr;
    QLineEdit* txtsample = nullptr;
    ui::ListColumnHeading* lblTOP = nullptr;
    ui::ListColumnHeading* lblBOTTOM = nullptr;
    QListWidget* lstOutput = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr;

public slots:
    void Command1_Click(); // "Main Menu"
    void Command2_Click(); // "HELP"
    void cmdExit_Click();

private:
    void mainMenuReset();
    frmRHCsample& selectionForm() const;

    QString selectionForm_ = QStringLiteral("frmRHCsample");
};

} // namespace tolvane::randomnumbers::forms
