/*
 * Builds the parts that results forms share, at positions in twips. resultBox and resultLabel are
 * the building blocks, which createResultsHeading arranges at the top of the form;
 * createResultsButtons lays out the row of buttons. Both hand back the pointers a form needs to
 * fill or connect its controls. Names and measures that vary between forms come in through the
 * design structs.
 */
#include "appraisal/forms/results_form_controls.h"

#include "platform/ui/caption_lines.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/twips.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tolvane::appraisal::forms {

QLineEdit* resultBox(QWidget& parent, const char* name, double left, double top, double width) {
    auto* box = ui::placeControl<QLineEdit>(&parent, name, left, top, width, 315);
    // Stops typing only; the form can still fill the box with setText.
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QLabel* resultLabel(QWidget& parent, const char* name, const QString& caption, double left,
                    double top, double width, double height) {
    return ui::placeCaption(&parent, QString::fromLatin1(name), caption, left, top, width, height);
}

ResultsHeading createResultsHeading(QWidget& parent, const ResultsHeadingDesign& design) {
    ResultsHeading heading;
    resultLabel(parent, design.dateLabel, QStringLiteral("Date"), 240, 120, 1440);
    heading.txtdate = resultBox(parent, "txtdate", 240, 420, 1440);
    // With the default design the title spans 2520 to 8880, between the date box ending at 1680
    // and the time box starting at 9600. It ends at 1020, above the audit row at 1140.
    ui::placeTitle(&parent, QString::fromLatin1(design.titleLabel), design.title, design.titleLeft,
                   120, design.titleWidth, 900, design.boldTitle);
    resultLabel(parent, design.timeLabel, QStringLiteral("Time"), 9600, 120, 1440);
    heading.txttime = resultBox(parent, "txttime", 9600, 420, 1440);
    resultLabel(parent, design.auditLabel, QStringLiteral("Audit:"), 240, 1140, 1200);
    // 1560 + 9480 = 11040, the right edge of the time box as well (9600 + 1440).
    heading.txtauditname = resultBox(parent, design.auditBox, 1560, 1140, 9480);
    // Replaces the right alignment that resultBox gives, which suits figures rather than a name.
    heading.txtauditname->setAlignment(Qt::AlignLeft);
    return heading;
}

ResultsButtons createResultsButtons(QWidget& parent, const ResultsButtonsDesign& design) {
    // The place is an index into design.lefts, so the numbers 0 to 3 below must follow that
    // array's order.
    const auto button = [&parent, &design](const char* name, const QString& caption, int place,
                                           const QColor& color) {
        auto* widget = ui::placeControl<QPushButton>(&parent, name, caption, design.lefts[place],
                                                     design.top, design.width, design.height);
        ui::setBackColor(*widget, color);
        return widget;
    };
    ResultsButtons buttons;
    buttons.cmdHELP = button("cmdHELP", QStringLiteral("HELP"), 0, ui::HelpButtonColor);
    buttons.exit = button(design.exitName, QStringLiteral("EXIT"), 1, ui::ExitButtonColor);
    buttons.previous =
        button(design.previousName, QStringLiteral("Previous Screen"), 2, ui::PreviousButtonColor);
    buttons.Command2 = button("Command2", QStringLiteral("Main Menu"), 3, ui::MainMenuButtonColor);
    return buttons;
}

QListWidget* createInputList(QWidget& parent, double left, double top, double width,
                             double height) {
    auto* list = new QListWidget(&parent);
    list->setObjectName(QStringLiteral("lstInput"));
    QFont courier(QStringLiteral("Courier"));
    // If Courier is not installed, the hint steers Qt to another fixed-pitch font, so columns
    // padded with blanks still line up.
    courier.setStyleHint(QFont::Monospace);
    list->setFont(courier);
    ui::setGeometryTwips(*list, left, top, width, height);
    return list;
}

} // namespace tolvane::appraisal::forms
