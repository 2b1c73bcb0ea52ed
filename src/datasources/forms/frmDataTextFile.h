// The text-layout dialog of the multi-column data files: how many numbers a record holds and
// which columns hold the values.  Shown modally; "OK" hides it, "EXIT" ends the program.
#pragma once

#include "datasources/multi_column_text_reader.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

class frmDataTextFile : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmDataTextFile();

    void Form_Activate() override;

    // True when the last showing ended by "OK".
    bool accepted() const { return accepted_; }
    // The layout the boxes give (an empty box counts as 0); the second column for two-value
    // formats only.
    ColumnDataLayout layout(bool twoValues) const;

    QLabel* lblTOP;
    QLineEdit* txtTOP;
    QLabel* lblBOTTOM;
    QLineEdit* txtBOTTOM;
    QLabel* Label3;
    QLineEdit* txtcolumns;
    QPushButton* Command1;
    QPushButton* Command5;

public slots:
    void Command1_Click();
    void Command5_Click();

private:
    bool accepted_ = false;
};

} // namespace tolvane::datasources::forms
