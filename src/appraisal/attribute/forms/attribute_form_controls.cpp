/*
 * Builds the controls that the attribute forms have in common and returns pointers to them, so
 * that a form can fill or connect them later. Positions and sizes are in twips, and the controls
 * get fixed object names under the given parent. The limit boxes are made in two layers: one
 * function fills a design with names, captions and tops, a general one turns it into a grid, and
 * the first then hands out the grid's rows by meaning. Single boxes all come from one helper,
 * which keeps their height the same.
 */
#include "appraisal/attribute/forms/attribute_form_controls.h"

#include "appraisal/forms/results_form_controls.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"
#include "shell/forms/show_main_menu.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <utility>

namespace tolvane::appraisal::attribute::forms {

reports::forms::OutputDeviceChoice*
createOutputChoice(QWidget& form, ui::CommonDialog& saveDialog, ui::CommonDialog& printerDialog,
                   const QLineEdit& auditName, double left, double top, double width, double height,
                   std::function<void()> afterChoice, const QString& frameName) {
    reports::forms::OutputToFrameDesign design;
    design.frameName = frameName;
    design.topToBottom = {reports::forms::OutputOption::TextFile,
                          reports::forms::OutputOption::Printer, reports::forms::OutputOption::All,
                          reports::forms::OutputOption::Screen};
    const reports::forms::OutputToFrame frame = reports::forms::createOutputToFrame(form, design);
    ui::setGeometryTwips(*frame.frame, left, top, width, height);
    reports::forms::OutputDeviceChoiceBehaviour behaviour;
    behaviour.emptyFileNameBeforeSave = false; // the Save dialog proposes the name chosen last
    behaviour.afterChoice = std::move(afterChoice);
    // The box is captured by reference and read only when a name is asked for, so later edits of
    // the audit name count. The box must therefore outlive the choice.
    behaviour.reportName = [&auditName] { return auditName.text(); };
    auto* choice =
        new reports::forms::OutputDeviceChoice(frame, saveDialog, printerDialog, behaviour);
    // The form becomes the owner and deletes the choice with itself; callers must not delete the
    // pointer they get.
    choice->setParent(&form);
    return choice;
}

void showMessage(const QString& text) {
    // The pointer is reset first because the message box waits for the user, who would otherwise
    // face a busy pointer if one was set.
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::msgBox(text);
}

bool askDataFileToSave(ui::CommonDialog& dialog) {
    // The filter alternates captions and patterns between bars, so a new file type needs both
    // parts.
    dialog.Filter =
        QStringLiteral("Data Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|All files (*.*)|*.*");
    dialog.Flags = ui::CommonDialog::OverwritePrompt;
    return dialog.ShowSave();
}

void showDataFileSaved(const QString& fileName) {
    showMessage(QStringLiteral("Data file ") + fileName + QStringLiteral(" was saved."));
}

QLineEdit* resultBox(QWidget* parent, const QString& name, Qt::Alignment alignment, double left,
                     double top, double width) {
    auto* widget = ui::placeControl<QLineEdit>(parent, name, left, top, width, 285);
    widget->setAlignment(alignment);
    return widget;
}

ResultButtons createResultButtons(QWidget* parent, double top) {
    appraisal::forms::ResultsButtonsDesign design;
    design.exitName = "Command1";
    design.previousName = "Command4";
    design.top = top;
    // The lefts are 1800 twips apart; with buttons 1455 wide that leaves gaps of 345, so a wider
    // button needs new lefts as well.
    const double lefts[4] = {240, 2040, 3840, 5640};
    std::copy(std::begin(lefts), std::end(lefts), std::begin(design.lefts));
    design.width = 1455;
    design.height = 375;
    const appraisal::forms::ResultsButtons made =
        appraisal::forms::createResultsButtons(*parent, design);
    // The values fill ResultButtons by position: the exit button becomes Command1 and the previous
    // button Command4. Reordering the struct's fields would swap buttons without a compile error,
    // as all four are QPushButton pointers.
    return {made.cmdHELP, made.exit, made.previous, made.Command2};
}

ResultsHeading createResultsHeading(QWidget* parent, const QString& method, double fileNameWidth,
                                    bool fileNameShown) {
    ResultsHeading made;
    ui::placeControl<QLabel>(parent, QStringLiteral("Label2"), QStringLiteral("Date"), 240, 120,
                             1335, 255);
    made.txtdate = resultBox(parent, QStringLiteral("txtdate"), Qt::AlignCenter, 240, 360, 1335);
    // From 2400 to 7200 twips, the title is centred at 4800, the middle of a form 9,600 wide.
    ui::placeTitle(parent, QStringLiteral("Label1"),
                   QStringLiteral("Windows TOLVANE\nStatistical Software\n") + method, 2400, 120,
                   4800, 735);
    ui::placeControl<QLabel>(parent, QStringLiteral("Label3"), QStringLiteral("Time"), 7920, 120,
                             1335, 255);
    made.txttime = resultBox(parent, QStringLiteral("txttime"), Qt::AlignCenter, 7920, 360, 1335);
    ui::placeControl<QLabel>(parent, QStringLiteral("Label4"), QStringLiteral("Audit:"), 240, 1020,
                             720, 285);
    made.txtauditname =
        resultBox(parent, QStringLiteral("txtauditname"), Qt::AlignLeft, 960, 1020, 6000);
    // With a width of 0 the file name's label and box are not created and both pointers stay null,
    // so a caller must not use them then.
    if (fileNameWidth > 0) {
        made.lblFileName =
            ui::placeControl<QLabel>(parent, QStringLiteral("lblFileName"),
                                     QStringLiteral("Name of Input File:"), 240, 1380, 1800, 285);
        made.txtFileName = resultBox(parent, QStringLiteral("txtFileName"), Qt::AlignLeft, 2040,
                                     1380, fileNameWidth);
        // Hidden controls still exist, so a form can set the file name and show the row later.
        if (!fileNameShown) {
            made.lblFileName->hide();
            made.txtFileName->hide();
        }
    }
    return made;
}

ResultRows::ResultRows(QWidget* parent, QString leader, double labelWidth, double boxLeft)
    : parent_(parent), leader_(std::move(leader)), labelWidth_(labelWidth), boxLeft_(boxLeft) {}

ResultRows::Row ResultRows::add(const char* label, const QString& caption, const char* box,
                                double top) const {
    Row row;
    // With the default widths the label ends at 240 + 4800 = 5040 and the box starts at 5160, a
    // gap of 120 twips. A wider label needs a larger boxLeft.
    row.label = ui::placeControl<QLabel>(parent_, QString::fromLatin1(label), caption + leader_,
                                         240, top, labelWidth_, 285);
    row.box = resultBox(parent_, QString::fromLatin1(box), Qt::AlignRight, boxLeft_, top, 1935);
    return row;
}

QLabel* createLimitsHeading(QWidget* parent, const QString& name, const QString& caption,
                            double top, double height, int pointsLarger) {
    auto* heading = ui::placeControl<QLabel>(parent, name, caption, 240, top, 4800, height);
    QFont bold = heading->font();
    bold.setBold(true);
    // The increase is added to the heading's present point size, so it follows the form's font; 0
    // leaves the size untouched.
    if (pointsLarger != 0) {
        bold.setPointSize(bold.pointSize() + pointsLarger);
    }
    heading->setFont(bold);
    return heading;
}

ConfidenceLimitGrid createConfidenceLimitGrid(QWidget* parent,
                                              const ConfidenceLimitDesign& design) {
    const double columnLeft[3] = {2880, 5040, 7200};
    const QString levelCaptions[3] = {QStringLiteral("80% Confidence Level"),
                                      QStringLiteral("90% Confidence Level"),
                                      QStringLiteral("95% Confidence Level")};
    for (std::size_t i = 0; i < 3; ++i) {
        ui::placeControl<QLabel>(parent, design.levelNames[i], levelCaptions[i], columnLeft[i],
                                 design.levelTop, 2040, 285);
    }
    ConfidenceLimitGrid grid;
    for (std::size_t r = 0; r < 4; ++r) {
        grid.rowLabels[r] = ui::placeControl<QLabel>(
            parent, design.rowNames[r], design.rowCaptions[r], 240, design.rowTop[r], 2520, 285);
    }
    const QString levels[3] = {QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("95")};
    // The boxes are made level by level, down the four rows of each column. Qt's default tab order
    // follows creation, so swapping the loops would change how focus moves through the grid.
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t r = 0; r < 4; ++r) {
            // The array is indexed by row first, then level. With stem "txtLL" and suffix
            // "Percen", the box at 80 percent is named "txtLL80Percen".
            grid.rows[r][i] =
                resultBox(parent, design.boxStems[r] + levels[i] + design.boxSuffixes[r],
                          Qt::AlignCenter, columnLeft[i], design.rowTop[r], 1695);
        }
    }
    return grid;
}

std::array<QString, 4> limitRowCaptions(const QString& first, const QString& second, int indent) {
    // An indent of 2 turns "Percent" into two blanks and "Percent". The same text serves the lower
    // and the upper limit, so the row above tells which one is meant.
    const QString indented = QString(indent, ' ') + second;
    return {QStringLiteral("Lower Limit - ") + first, indented,
            QStringLiteral("Upper Limit - ") + first, indented};
}

ConfidenceLimitBoxes createConfidenceLimitBoxes(QWidget* parent, double levelTop,
                                                const std::array<double, 4>& rowTop) {
    ConfidenceLimitDesign design;
    design.levelNames = {QStringLiteral("Label19"), QStringLiteral("Label13"),
                         QStringLiteral("Label14")};
    design.levelTop = levelTop;
    // Index r means the same row in all the row arrays: 0 lower quantity, 1 lower percent, 2 upper
    // quantity, 3 upper percent. A change of order must be made in each of them, in the caller's
    // tops and in the assignments from grid.rows below.
    design.rowNames = {QStringLiteral("Label15"), QStringLiteral("Label16"),
                       QStringLiteral("Label17"), QStringLiteral("Label18")};
    design.rowCaptions =
        limitRowCaptions(QStringLiteral("Quantity"), QStringLiteral("Percent"), 21);
    design.rowTop = rowTop;
    design.boxStems = {QStringLiteral("txtLL"), QStringLiteral("txtLL"), QStringLiteral("txtUL"),
                       QStringLiteral("txtUL")};
    // The suffix keeps names apart where two rows share a stem: txtLL90 is the lower quantity,
    // txtLL90Percen the lower percent.
    design.boxSuffixes = {QString(), QStringLiteral("Percen"), QString(), QStringLiteral("Percen")};
    const ConfidenceLimitGrid grid = createConfidenceLimitGrid(parent, design);
    ConfidenceLimitBoxes boxes;
    boxes.lowerQuantity = grid.rows[0];
    boxes.lowerPercent = grid.rows[1];
    boxes.upperQuantity = grid.rows[2];
    boxes.upperPercent = grid.rows[3];
    boxes.rowLabels = grid.rowLabels;
    return boxes;
}

void showMainMenuFrom(ui::TolvaneForm& input, ui::TolvaneForm& results) {
    // Both forms are hidden before the menu is shown, so it does not appear beside them.
    ui::forms::hide(input);
    ui::forms::hide(results);
    shell::forms::ShowMainMenu();
}

} // namespace tolvane::appraisal::attribute::forms
