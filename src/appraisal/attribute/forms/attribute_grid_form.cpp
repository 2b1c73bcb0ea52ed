/*
 * Builds the controls shared by the attribute input forms that take data entry in the grid, and
 * passes the grid's events to the cell editor. A derived form calls the protected create functions
 * with its own positions in twips, and each fills the public control pointers. MSFlexGrid1 must
 * exist before createCellEditor runs, and the editor must exist before the grid's leave and focus
 * events reach the slots, because both slots go straight to editor_.
 */
#include "appraisal/attribute/forms/attribute_grid_form.h"

#include "platform/ui/control_placement.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::attribute::forms {

AttributeGridForm::AttributeGridForm() = default;

// Defined here, where editable_grid.h completes GridCellEditor: the header only declares that
// class, and the unique_ptr editor_ needs the full type to delete it.
AttributeGridForm::~AttributeGridForm() = default;

void AttributeGridForm::createDataFileQuestion(const TwipsBox& label, const TwipsBox& frame,
                                               const QString& yesTip) {
    lblcreate = ui::placeCaption(this, QStringLiteral("lblcreate"),
                                 QStringLiteral("Have you created a data file for this appraisal?"),
                                 label.left, label.top, label.width, label.height);
    fradatafile = ui::placeControl<QGroupBox>(this, QStringLiteral("fradatafile"), frame.left,
                                              frame.top, frame.width, frame.height);
    fradatafile->setToolTip(QStringLiteral("Data may be entered from a disk file or the screen"));
    optyes = ui::namedControl<QRadioButton>(fradatafile, QStringLiteral("optyes"),
                                            QStringLiteral("Yes"));
    optyes->setToolTip(yesTip);
    optno =
        ui::namedControl<QRadioButton>(fradatafile, QStringLiteral("optno"), QStringLiteral("No"));
    optno->setToolTip(QStringLiteral("Data will be entered from the screen"));
    // Both options are children of the frame, so Qt treats them as one exclusive group, apart from
    // radio buttons under another parent.
    auto* yesNo = new QHBoxLayout(fradatafile);
    yesNo->addWidget(optyes);
    yesNo->addWidget(optno);
}

void AttributeGridForm::createEditNote(const TwipsBox& box) {
    Label5 = ui::placeCaption(
        this, QStringLiteral("Label5"),
        QString(12, QLatin1Char(' ')) +
            QStringLiteral("The data file can be edited on the screen.") +
            QString(18, QLatin1Char(' ')) +
            QStringLiteral("NOTE: Do not highlight a cell unless all grid lines are visible."),
        box.left, box.top, box.width, box.height);
}

void AttributeGridForm::createCellEditor(const TwipsBox& text1, QPointF parking,
                                         ui::KeyFilterMode keys) {
    Text1 = ui::placeControl<QLineEdit>(this, QStringLiteral("Text1"), text1.left, text1.top,
                                        text1.width, text1.height);
    ui::installKeyFilter(*Text1, keys);
    // The parking place arrives in twips, as form positions do, but the editor takes a QPoint in
    // pixels.
    editor_ = std::make_unique<ui::GridCellEditor>(
        MSFlexGrid1, Text1, QPoint(ui::twipsToPixels(parking.x()), ui::twipsToPixels(parking.y())));
}

// Neither button is connected here; the form that calls this has to connect the clicks to its own
// handlers.
void AttributeGridForm::createSaveAndPrintButtons(const TwipsBox& save, const TwipsBox& print) {
    cmdSaveData = ui::placeControl<QPushButton>(this, QStringLiteral("cmdSaveData"),
                                                QStringLiteral("Save Input Data"), save.left,
                                                save.top, save.width, save.height);
    cmdPrintData = ui::placeControl<QPushButton>(this, QStringLiteral("cmdPrintData"),
                                                 QStringLiteral("Print Input Data"), print.left,
                                                 print.top, print.width, print.height);
}

void AttributeGridForm::MSFlexGrid1_LeaveCell(int row, int col) {
    editor_->leaveCell(row, col);
}

void AttributeGridForm::MSFlexGrid1_LostFocus() {
    editor_->gridLostFocus();
}

void deselect(QRadioButton* option) {
    // Qt keeps the checked button of an exclusive group checked, so setChecked(false) alone would
    // do nothing. Exclusivity is lifted for that one call and then restored, so that the next
    // click again unchecks the others.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

} // namespace tolvane::appraisal::attribute::forms
