// What the attribute input forms whose grid takes data entry (stratified, two-stage,
// three-stage, stratified cluster and stratified multistage) have alike besides the common
// input form: the floating cell editor with DONE, "Save Input Data", the data-file question and
// the handlers that are the same on every one of them.
#pragma once

#include "appraisal/attribute/forms/attribute_input_form.h"
#include "platform/ui/form_controls.h"

#include <QPointF>

#include <memory>

namespace tolvane::ui {
class GridCellEditor;
} // namespace tolvane::ui

namespace tolvane::appraisal::attribute::forms {

class AttributeGridForm : public AttributeInputForm {
    Q_OBJECT

public:
    ~AttributeGridForm() override;

    // Controls, named as the designs name them; each form creates and places them.
    QPushButton* cmdDONE = nullptr;
    QPushButton* cmdSaveData = nullptr;
    // The data-file question, where the form asks it.
    QLabel* lblcreate = nullptr;
    QGroupBox* fradatafile = nullptr;
    QRadioButton* optyes = nullptr;
    QRadioButton* optno = nullptr;

public slots:
    void MSFlexGrid1_LeaveCell(int row, int col);
    virtual void MSFlexGrid1_LostFocus(); // the editor's own handling

protected:
    AttributeGridForm();

    // "Have you created a data file for this appraisal?" (lblcreate) and the frame fradatafile
    // with "Yes" (optyes, its tool tip yesTip) and "No" (optno) side by side.
    void createDataFileQuestion(const TwipsBox& label, const TwipsBox& frame,
                                const QString& yesTip);

    // Label5: the grid's data can be edited on the screen, with the note on highlighting.
    void createEditNote(const TwipsBox& box);

    // Text1 at its place, taking the keys of `keys`, and the cell editor over MSFlexGrid1 that
    // parks Text1 at `parking` (twips) between edits.
    void createCellEditor(const TwipsBox& text1, QPointF parking, ui::KeyFilterMode keys);

    // "Save Input Data" (cmdSaveData) and "Print Input Data" (cmdPrintData).
    void createSaveAndPrintButtons(const TwipsBox& save, const TwipsBox& print);

    // The data entry over MSFlexGrid1 through Text1; the form makes it once both exist.
    std::unique_ptr<ui::GridCellEditor> editor_;
};

// Unchecks an option without checking another of its group.
void deselect(QRadioButton* option);

} // namespace tolvane::appraisal::attribute::forms
