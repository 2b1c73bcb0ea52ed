// The pickers of an RHC unit table: the user picks the table that holds the units and says
// which names its fields have, either names the option gives (generic "Field1", ..., or the
// names the RHC sample selection writes) or fields picked from the table.  The names go to
// PUFieldName(1..n), the table stays in cboTblNames.  The two members differ in the number of
// fields, the options offered, their places and what an accepted OK returns to.
#pragma once

#include "datasources/forms/picker_dialog.h"
#include "platform/database/database.h"
#include "platform/ui/form_controls.h"

#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::datasources::forms {

struct UnitTablePickerLayout {
    // One option of the frame: its control name, caption and place inside the frame, and the
    // names it gives the fields (none: the fields are picked from the table).
    struct Option {
        const char* name;
        const char* caption;
        std::array<double, 4> place;
        std::vector<std::string> names;
    };

    const char* objectName;
    const char* caption;
    int fieldCount;
    double dbNameWidth;
    std::array<double, 4> frame;
    std::vector<Option> options;
    double headingTop;   // " FIELD NAMES"
    double firstBoxTop;  // field 1's label and box; the next ones 360 lower
    double pickedHeight; // the dialog's height with the fields picked from the table
    double pickedOkTop;  // the top of the OK frame with the fields picked from the table
    const char* missingNamesMessage;
    QString (*databasePath)(); // the database the caller's file dialog named
    void (*afterAccept)();     // what an accepted OK does after hiding the dialog
};

class UnitTablePicker : public PickerDialog {
    Q_OBJECT

public:
    explicit UnitTablePicker(UnitTablePickerLayout layout);

    void Form_Load() override;
    void Form_Activate() override;

    // What the results form's "Main Menu" empties: the database name, the table list and its
    // field list and the boxes; the instruction is hidden.
    void resetChoices();

    QLabel* Label3;
    QLineEdit* txtDBName;
    QLabel* lblTblNames;
    QComboBox* cboTblNames;
    QGroupBox* Frame1;
    std::vector<QRadioButton*> options; // optfirst, optsecond (, optthird)
    QListWidget* List1;
    QLabel* lblInstruct;
    QLabel* Label1;
    std::vector<QLabel*> fieldLabels; // "Field 1", ...
    std::vector<QLineEdit*> boxes;    // Text1, ...
    QLabel* lblOK;
    QPushButton* cmdOK;

public slots:
    void cboTblNames_LostFocus();
    void option_Click(std::size_t index);
    void cmdOK_Click();

private:
    void setPickedColumnVisible(bool visible);
    void placeOK(double width, double height, double labelLeft, double labelTop);
    void setNames(const std::vector<std::string>& names);
    bool pickingFields() const;

    UnitTablePickerLayout layout_;
    std::unique_ptr<platform::database::Database> database_;
    QString fieldsExplainedFor_;
};

} // namespace tolvane::datasources::forms
