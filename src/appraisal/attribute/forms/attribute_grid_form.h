// What the attribute grid forms (stratified, two-stage, three-stage, stratified cluster and
// stratified multistage) have alike: the grid with its floating editor and DONE, "Save Input
// Data" and "Print Input Data", CONTINUE with the label that frames it, and the handlers that
// are the same on every one of them.
#pragma once

#include "platform/ui/form.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::ui {
class EditableGrid;
class GridCellEditor;
} // namespace tolvane::ui

namespace tolvane::appraisal::attribute::forms {

class AttributeGridForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    ~AttributeGridForm() override;

    // Controls, named as the designs name them; each form creates and places them.
    ui::EditableGrid* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr; // the floating cell editor
    QPushButton* cmdDONE = nullptr;
    QPushButton* cmdSaveData = nullptr;
    QPushButton* cmdPrintData = nullptr;
    QLabel* Label4 = nullptr; // frames CONTINUE
    QPushButton* Command7 = nullptr;

public slots:
    void MSFlexGrid1_LeaveCell(int row, int col);
    void Command5_Click(); // "EXIT"
    void cmdHELP_Click();

protected:
    AttributeGridForm();

    // The data entry over MSFlexGrid1 through Text1; the form makes it once both exist.
    std::unique_ptr<ui::GridCellEditor> editor_;
};

} // namespace tolvane::appraisal::attribute::forms
