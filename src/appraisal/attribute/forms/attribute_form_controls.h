// What the attribute appraisal forms build and do alike: the output choice, messages, the
// result boxes, and on the results forms the coloured buttons along the bottom and the grid of
// confidence limits.
#pragma once

#include "platform/ui/editable_grid.h"
#include "platform/ui/form_controls.h"
#include "reports/forms/output_device_choice.h"

#include <QPushButton>

#include <QString>
#include <Qt>

#include <array>
#include <functional>

namespace tolvane::ui {
class TolvaneForm;
} // namespace tolvane::ui

namespace tolvane::appraisal::attribute::forms {

// The "OUTPUT TO" frame of the attribute appraisals (text file, printer, all and screen from
// top to bottom) at its place in twips, and its device choice, owned by the form.  Its Save
// dialog proposes the name chosen last; afterChoice, when given, runs after any option's dialogs.
// The frame is named Frame1 unless the form names it otherwise.  A report printed without a text
// file is proposed under the audit name `auditName` holds when the printer dialog opens.
reports::forms::OutputDeviceChoice*
createOutputChoice(QWidget& form, ui::CommonDialog& saveDialog, ui::CommonDialog& printerDialog,
                   const QLineEdit& auditName, double left, double top, double width, double height,
                   std::function<void()> afterChoice = {},
                   const QString& frameName = QStringLiteral("Frame1"));

// Restores the arrow pointer, then shows the text in a message box (OK only).
void showMessage(const QString& text);

// The Save dialog for a data file (data, text or any files; asks before replacing a file);
// false when it was cancelled.
bool askDataFileToSave(ui::CommonDialog& dialog);

// "Data file <name> was saved."
void showDataFileSaved(const QString& fileName);

// A result box (285 twips high) with its object name and text alignment at its place in twips.
QLineEdit* resultBox(QWidget* parent, const QString& name, Qt::Alignment alignment, double left,
                     double top, double width);

// The bottom row of a results form at `top` twips: "HELP" (cmdHELP), "EXIT" (Command1),
// "Previous Screen" (Command4) and "Main Menu" (Command2), each in its colour.
struct ResultButtons {
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
};
ResultButtons createResultButtons(QWidget* parent, double top);

// The heading block of the attribute results forms 9,600 twips wide: "Date" with its box on the
// left, the centred title ("Windows TOLVANE", "Statistical Software" and the method, one a line),
// "Time" with its box on the right and "Audit:" with the audit name's box below.  Where
// fileNameWidth is not 0, the row "Name of Input File:" follows, with its box that wide, hidden
// unless fileNameShown.
struct ResultsHeading {
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
};
ResultsHeading createResultsHeading(QWidget* parent, const QString& method,
                                    double fileNameWidth = 0, bool fileNameShown = false);

// The rows of figures of a results form: the label with its caption and the dashed leader, and
// beside it the right-aligned box, each row at its top in twips.
class ResultRows {
public:
    struct Row {
        QLabel* label = nullptr;
        QLineEdit* box = nullptr;
    };

    ResultRows(QWidget* parent, QString leader, double labelWidth = 4800, double boxLeft = 5160);
    Row add(const char* label, const QString& caption, const char* box, double top) const;

private:
    QWidget* parent_;
    QString leader_;
    double labelWidth_;
    double boxLeft_;
};

// The heading over the confidence limits (bold, pointsLarger points above the form's font) at
// `top` twips.
QLabel* createLimitsHeading(QWidget* parent, const QString& name, const QString& caption,
                            double top, double height, int pointsLarger);

// The grid of confidence limits: the level captions (80, 90 and 95 percent) above three columns,
// four rows of boxes with their labels.  The box of row r at a level is named
// boxStems[r] + the level ("80") + boxSuffixes[r].
struct ConfidenceLimitDesign {
    std::array<QString, 3> levelNames;
    double levelTop = 0;
    std::array<QString, 4> rowNames;
    std::array<QString, 4> rowCaptions;
    std::array<double, 4> rowTop{};
    std::array<QString, 4> boxStems;
    std::array<QString, 4> boxSuffixes;
};
struct ConfidenceLimitGrid {
    std::array<std::array<QLineEdit*, 3>, 4> rows{}; // by row, then by level
    std::array<QLabel*, 4> rowLabels{};
};
ConfidenceLimitGrid createConfidenceLimitGrid(QWidget* parent, const ConfidenceLimitDesign& design);

// The row captions "Lower Limit - <first>", "<second>", "Upper Limit - <first>", "<second>",
// the second indented by `indent` blanks.
std::array<QString, 4> limitRowCaptions(const QString& first, const QString& second, int indent);

// The limit boxes by confidence level (80, 90, 95) and the row labels Label15 .. Label18.
struct ConfidenceLimitBoxes {
    std::array<QLineEdit*, 3> lowerQuantity{};
    std::array<QLineEdit*, 3> lowerPercent{};
    std::array<QLineEdit*, 3> upperQuantity{};
    std::array<QLineEdit*, 3> upperPercent{};
    std::array<QLabel*, 4> rowLabels{};
};

// Creates the level captions (Label19, Label13, Label14) at `levelTop`, then the row labels
// and the boxes txtLL80 .. txtUL95Percen at the tops of the four rows (lower quantity, lower
// percent, upper quantity, upper percent).
ConfidenceLimitBoxes createConfidenceLimitBoxes(QWidget* parent, double levelTop,
                                                const std::array<double, 4>& rowTop);

// Hides the input form, then the results form, and shows the main menu.
void showMainMenuFrom(ui::TolvaneForm& input, ui::TolvaneForm& results);

// Connects the grid of an attribute grid form (MSFlexGrid1: Click, LeaveCell, LostFocus,
// Scroll) and its DONE, "Save Input Data" and "Print Input Data" buttons to the form's handlers
// of the same names.
template <class Form> void connectGridDataControls(Form& form) {
    using ui::EditableGrid;
    QObject::connect(form.MSFlexGrid1, &EditableGrid::Click, &form, &Form::MSFlexGrid1_Click);
    QObject::connect(form.MSFlexGrid1, &EditableGrid::LeaveCell, &form,
                     &Form::MSFlexGrid1_LeaveCell);
    QObject::connect(form.MSFlexGrid1, &EditableGrid::LostFocus, &form,
                     &Form::MSFlexGrid1_LostFocus);
    QObject::connect(form.MSFlexGrid1, &EditableGrid::Scroll, &form, &Form::MSFlexGrid1_Scroll);
    QObject::connect(form.cmdDONE, &QPushButton::clicked, &form, &Form::cmdDONE_Click);
    QObject::connect(form.cmdSaveData, &QPushButton::clicked, &form, &Form::cmdSaveData_Click);
    QObject::connect(form.cmdPrintData, &QPushButton::clicked, &form, &Form::cmdPrintData_Click);
}

} // namespace tolvane::appraisal::attribute::forms
