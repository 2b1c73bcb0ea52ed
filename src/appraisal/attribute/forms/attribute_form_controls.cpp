#include "appraisal/attribute/forms/attribute_form_controls.h"

#include "appraisal/forms/results_form_controls.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace tolvane::appraisal::attribute::forms {

reports::forms::OutputDeviceChoice* createOutputChoice(QWidget& form, ui::CommonDialog& saveDialog,
                                                       ui::CommonDialog& printerDialog, double left,
                                                       double top, double width, double height,
                                                       std::function<void()> afterChoice,
                                                       const QString& frameName) {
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
    auto* choice =
        new reports::forms::OutputDeviceChoice(frame, saveDialog, printerDialog, behaviour);
    choice->setParent(&form);
    return choice;
}

void showMessage(const QString& text) {
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::msgBox(text);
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
    const double lefts[4] = {240, 2040, 3840, 5640};
    std::copy(std::begin(lefts), std::end(lefts), std::begin(design.lefts));
    design.width = 1455;
    design.height = 375;
    const appraisal::forms::ResultsButtons made =
        appraisal::forms::createResultsButtons(*parent, design);
    return {made.cmdHELP, made.exit, made.previous, made.Command2};
}

ConfidenceLimitBoxes createConfidenceLimitBoxes(QWidget* parent, double levelTop,
                                                const std::array<double, 4>& rowTop) {
    const double columnLeft[3] = {2880, 5040, 7200};
    const QString levelCaptions[3] = {QStringLiteral("80% Confidence Level"),
                                      QStringLiteral("90% Confidence Level"),
                                      QStringLiteral("95% Confidence Level")};
    const QString levelNames[3] = {QStringLiteral("Label19"), QStringLiteral("Label13"),
                                   QStringLiteral("Label14")};
    for (int i = 0; i < 3; ++i) {
        ui::placeControl<QLabel>(parent, levelNames[i], levelCaptions[i], columnLeft[i], levelTop,
                                 2040, 285);
    }
    ConfidenceLimitBoxes boxes;
    const QString rowCaptions[4] = {
        QStringLiteral("Lower Limit - Quantity"), QString(21, ' ') + QStringLiteral("Percent"),
        QStringLiteral("Upper Limit - Quantity"), QString(21, ' ') + QStringLiteral("Percent")};
    for (int r = 0; r < 4; ++r) {
        boxes.rowLabels[r] = ui::placeControl<QLabel>(parent, QStringLiteral("Label%1").arg(15 + r),
                                                      rowCaptions[r], 240, rowTop[r], 2520, 285);
    }
    const QString levels[3] = {QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("95")};
    const QString percent = QStringLiteral("Percen");
    for (int i = 0; i < 3; ++i) {
        const QString lower = QStringLiteral("txtLL") + levels[i];
        const QString upper = QStringLiteral("txtUL") + levels[i];
        boxes.lowerQuantity[i] =
            resultBox(parent, lower, Qt::AlignCenter, columnLeft[i], rowTop[0], 1695);
        boxes.lowerPercent[i] =
            resultBox(parent, lower + percent, Qt::AlignCenter, columnLeft[i], rowTop[1], 1695);
        boxes.upperQuantity[i] =
            resultBox(parent, upper, Qt::AlignCenter, columnLeft[i], rowTop[2], 1695);
        boxes.upperPercent[i] =
            resultBox(parent, upper + percent, Qt::AlignCenter, columnLeft[i], rowTop[3], 1695);
    }
    return boxes;
}

} // namespace tolvane::appraisal::attribute::forms
