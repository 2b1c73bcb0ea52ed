// The "Excel Input" dialogs that say only how a workbook's sheet is laid out: the file name, a
// preview of its rows, whether column A holds line numbers (and, for some, whether row 1 holds
// labels), "OK" and "EXIT".  The stratified and the three-stage members are reached through the
// form registry.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

class ExcelLayoutDialog : public ui::TolvaneForm {
    Q_OBJECT

public:
    QLineEdit* txtFileName = nullptr;
    QListWidget* lstRows = nullptr;
    QRadioButton* optNoLineNumbers = nullptr;
    QRadioButton* optLineNumbers = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void Command1_Click(); // "OK": hides the dialog
    void Command2_Click(); // "EXIT": ends the program

protected:
    // The preview's label and frame title; the column-A frame and the buttons at the places
    // given in twips.
    struct Design {
        const char* objectName;
        double width;
        double height;
        const char* previewLabelName;
        const char* previewTitle;
        double columnALeft;
        double columnATop;
        double buttonsTop; // OK at the left, EXIT beside it
    };
    explicit ExcelLayoutDialog(const Design& design);
};

// "Excel Input" of the stratified appraisals: row 1 and column A, without a sample size.
class frmExcelStrat : public ExcelLayoutDialog {
    Q_OBJECT

public:
    frmExcelStrat();

    void Form_Load() override;
    void Form_Activate() override;

    QRadioButton* optNoLabels = nullptr;
    QRadioButton* optLabels = nullptr;

private:
    void showLayoutDefaults();
};

// "Excel Input" of the three-stage appraisal: column A only, with notes on the sheet's layout.
class frmExcel3Stage : public ExcelLayoutDialog {
    Q_OBJECT

public:
    frmExcel3Stage();

    void Form_Activate() override;
};

} // namespace tolvane::datasources::forms
