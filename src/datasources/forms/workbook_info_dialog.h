// What the workbook-layout dialogs of the multi-sheet appraisals share: the file name, groups of
// a sheet list with labelled first-cell boxes, the sample-data group with its value cells, and
// "OK" (accepts and hides), "HELP" and "EXIT" (ends the program).  Shown modally, without a
// close box.
#pragma once

#include "datasources/forms/picker_layout.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace tolvane::datasources::forms {

// A sheet group: heading, "Select the spreadsheet", the sheet list, an optional note, then each
// cell's label (painted in `cellLabelColor` when one is given) and box, made in that order.
struct SheetGroupDesign {
    LabelDesign heading;
    QColor headingColor;
    ControlDesign<QLabel> prompt;
    ControlDesign<QComboBox> sheets;
    std::optional<LabelDesign> note;
    QColor noteColor;
    QColor cellLabelColor;
    std::vector<RoleBoxDesign> cells;
};

// The sample-data group: its heading "Label6", "Label7" over the sheet list "cboDataSheet", and
// the value cells "lblTOP"/"txtTOP" and "lblBOTTOM"/"txtBOTTOM" (their labels pale yellow).
struct DataSheetDesign {
    QString heading;
    TwipsPlace headingPlace;
    QColor headingColor;
    TwipsPlace prompt;
    TwipsPlace sheets;
    bool prompted; // the value labels ask for the examined and audited values, or nothing
    TwipsPlace topPlace;
    TwipsPlace topBox;
    TwipsPlace bottomPlace;
    TwipsPlace bottomBox;
};

class WorkbookInfoDialog : public ui::TolvaneForm {
    Q_OBJECT

public:
    // True when the last showing ended by "OK".
    bool accepted() const { return accepted_; }

    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* cboDataSheet = nullptr;
    QLabel* lblTOP = nullptr;
    QLineEdit* txtTOP = nullptr;
    QLabel* lblBOTTOM = nullptr;
    QLineEdit* txtBOTTOM = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdExit = nullptr;

public slots:
    void cmdOK_Click();
    void Command2_Click();
    void cmdExit_Click();

protected:
    WorkbookInfoDialog();

    // "File Name" and its box.
    void placeFileName(const TwipsPlace& label, const TwipsPlace& box);
    void placeSheetGroup(const SheetGroupDesign& design);
    void placeDataSheet(const DataSheetDesign& design);
    // "OK", "HELP" and "EXIT", 1680 by 480 twips, in that order from the left.
    void placeButtons(double top, double okLeft, double helpLeft, double exitLeft);

    // The start of each showing: not accepted yet, the arrow pointer.
    void beginShowing();
    // Empties the sheet lists and the boxes, offers the sheets of the workbook in txtFileName
    // in every list (none chosen; nothing when it cannot be opened) and asks for the value
    // cells of the state's data format.
    void offerSheets(std::initializer_list<QComboBox*> lists,
                     std::initializer_list<QLineEdit*> boxes);

private:
    bool accepted_ = false;
};

} // namespace tolvane::datasources::forms
