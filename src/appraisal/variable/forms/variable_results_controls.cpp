/*
 * Builds and runs the shared parts of the variable appraisal results forms: labels and boxes, the
 * confidence table, the paging buttons and the way back to the main menu. createConfidenceTable
 * makes the boxes and hands them over as rows indexed by confidence level; takeConfidenceBoxes
 * spreads them over named members, and showLimits writes a group's figures into boxes of the same
 * names, which have to be set before it runs. PagedResultsForm passes its paging clicks to its
 * navigation and kind cycle, which must exist before the first click.
 */
#include "appraisal/variable/forms/variable_results_controls.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "stats/normal_limits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

QLabel* resultLabel(QWidget& parent, const char* name, const QString& caption, double left,
                    double top, double width, double height, bool bold) {
    auto* l = resultLabel(parent, name, caption, left, top, width, height);
    if (bold) {
        // Works on a copy of the label's font, so family and size stay as they were and only the
        // weight changes.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLineEdit* ResultPlacer::box(const char* name, double left, double top, double width) const {
    return resultBox(form, name, left, top, width);
}

QLabel* ResultPlacer::label(const char* name, const QString& caption, double left, double top,
                            double width, double height) const {
    return resultLabel(form, name, caption, left, top, width, height);
}

QPushButton* colouredButton(QWidget& parent, const char* name, const char* caption, double left,
                            double top, double width, double height, const QColor& color) {
    auto* b = ui::placeControl<QPushButton>(&parent, name, QString::fromLatin1(caption), left, top,
                                            width, height);
    ui::setBackColor(*b, color);
    return b;
}

ConfidenceBoxes createConfidenceTable(QWidget& parent, const ConfidenceTableDesign& design) {
    const char* levelCaptions[] = {"80% Confidence Level", "90% Confidence Level",
                                   "95% Confidence Level"};
    const char* rowCaptions[] = {"Lower Limit", "Upper Limit", "Precision Amount",
                                 "Precision Percent", "Z-Value Used"};
    // Spelled out because the names follow two patterns, with the level last (txtlwr80, txtz80) or
    // in the middle (txt80amount).
    const char* boxNames[5][3] = {{"txtlwr80", "txtlwr90", "txtlwr95"},
                                  {"txtupr80", "txtupr90", "txtupr95"},
                                  {"txt80amount", "txt90amount", "txt95amount"},
                                  {"txt80percent", "txt90percent", "txt95percent"},
                                  {"txtz80", "txtz90", "txtz95"}};
    ConfidenceBoxes boxes;
    // Same order as rowCaptions and boxNames, and as the design's rows and rowLabelNames: one
    // index r picks from all of them, so a row moved in one has to move in the others. For r = 2
    // and level = 1, txt90amount stands beside "Precision Amount" under "90% Confidence Level" and
    // lands in boxes.amount[1].
    std::array<QLineEdit*, 3>* rows[] = {&boxes.lower, &boxes.upper, &boxes.amount, &boxes.percent,
                                         &boxes.z};
    for (std::size_t level = 0; level < 3; ++level) {
        resultLabel(parent, design.levelLabelNames[level],
                    QString::fromLatin1(levelCaptions[level]), design.columns[level],
                    design.levelTop, design.boxWidth);
    }
    // The boxes of a row are made from 80% to 95% before the next row begins, which is also Qt's
    // default tab order.
    for (std::size_t r = 0; r < 5; ++r) {
        resultLabel(parent, design.rowLabelNames[r], QString::fromLatin1(rowCaptions[r]), 240,
                    design.rows[r], 2400);
        for (std::size_t level = 0; level < 3; ++level) {
            (*rows[r])[level] = resultBox(parent, boxNames[r][level], design.columns[level],
                                          design.rows[r], design.boxWidth);
        }
    }
    return boxes;
}

// Writes the limits, amounts and percents of one group and kind. Each limit gets `limitPrefix` in
// front of its pictured number; amounts and percents get none. The Z-value boxes are not written
// here and keep what they hold.
void ConfidenceLimitMembers::showLimits(const state::VariableResultsState& results,
                                        std::size_t group, std::size_t kind,
                                        const char* limitPicture, const char* amountPicture,
                                        const QString& limitPrefix) {
    const auto& r = results;
    const auto limit = [&](const state::GroupKindTable& table) {
        return limitPrefix + ui::pictured(table.get(group, kind), limitPicture);
    };
    txtlwr80->setText(limit(r.LowerLimit80));
    txtupr80->setText(limit(r.UpperLimit80));
    txtlwr90->setText(limit(r.LowerLimit90));
    txtupr90->setText(limit(r.UpperLimit90));
    txtlwr95->setText(limit(r.LowerLimit95));
    txtupr95->setText(limit(r.UpperLimit95));
    const double estimate = r.PointEstimate.get(group, kind);
    // Index 0, 1 and 2 stand for 80, 90 and 95 percent here and in both box arrays below; a swap
    // in one would put a figure under the wrong level.
    const double amounts[3] = {r.PrecisionAmount80.get(group, kind),
                               r.PrecisionAmount90.get(group, kind),
                               r.PrecisionAmount95.get(group, kind)};
    QLineEdit* amountBoxes[3] = {txt80amount, txt90amount, txt95amount};
    QLineEdit* percentBoxes[3] = {txt80percent, txt90percent, txt95percent};
    for (int l = 0; l < 3; ++l) {
        amountBoxes[l]->setText(ui::pictured(amounts[l], amountPicture));
        // The same quotient as the report's; no division by a point estimate of 0 or less.
        const auto percent = stats::PrecisionPercent(amounts[l], estimate);
        // With no percent the box is emptied, so that a figure from the page shown before does not
        // stay. An estimate of 0 thus gives a blank, not 0.00%.
        percentBoxes[l]->setText(percent ? ui::pictured(*percent, "###,###,##0.00%") : QString());
    }
}

// Index 0, 1 and 2 follow the level order of createConfidenceTable: 80, 90, 95. Only pointers are
// copied; no box is made or moved.
void ConfidenceBoxMembers::takeConfidenceBoxes(const ConfidenceBoxes& boxes) {
    txtlwr80 = boxes.lower[0];
    txtlwr90 = boxes.lower[1];
    txtlwr95 = boxes.lower[2];
    txtupr80 = boxes.upper[0];
    txtupr90 = boxes.upper[1];
    txtupr95 = boxes.upper[2];
    txt80amount = boxes.amount[0];
    txt90amount = boxes.amount[1];
    txt95amount = boxes.amount[2];
    txt80percent = boxes.percent[0];
    txt90percent = boxes.percent[1];
    txt95percent = boxes.percent[2];
    txtz80 = boxes.z[0];
    txtz90 = boxes.z[1];
    txtz95 = boxes.z[2];
}

void PagedResultsForm::cmdnextstratum_Click() {
    navigation_->next();
}

void PagedResultsForm::cmdpreviousstratum_Click() {
    navigation_->previous();
}

void PagedResultsForm::cmdoverall_Click() {
    navigation_->overall();
}

void PagedResultsForm::cmdmore_Click() {
    kindCycle_->step();
}

void PagedResultsForm::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void PagedResultsForm::Command1_Click() {
    shell::forms::EndProgram();
}

// To be called once, after the buttons exist: connect needs real senders, and a second call would
// add a second set of connections, so that one click ran its handler twice.
void PagedResultsForm::connectCommonButtons() {
    connect(cmdnextstratum, &QPushButton::clicked, this, &PagedResultsForm::cmdnextstratum_Click);
    connect(cmdpreviousstratum, &QPushButton::clicked, this,
            &PagedResultsForm::cmdpreviousstratum_Click);
    connect(cmdoverall, &QPushButton::clicked, this, &PagedResultsForm::cmdoverall_Click);
    connect(cmdmore, &QPushButton::clicked, this, &PagedResultsForm::cmdmore_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &PagedResultsForm::cmdHELP_Click);
    connect(Command1, &QPushButton::clicked, this, &PagedResultsForm::Command1_Click);
}

// Codes 2 and 3 select audited and difference values; any other code, 1 included, reads as
// examined values. The closing bracket travels with the number: kind 2 and stratum 4 end in
// "(Stratum 4)".
QString stratumTitle(int kind, long stratum) {
    const QString number = QString::number(stratum) + QStringLiteral(")");
    switch (kind) {
    case 2:
        return QStringLiteral("    Summary for       Audited Values        (Stratum ") + number;
    case 3:
        return QStringLiteral("    Summary for Difference Values      (Stratum ") + number;
    default:
        return QStringLiteral("    Summary for      Examined Values      (Stratum ") + number;
    }
}

void returnToMainMenu(ui::TolvaneForm& computing, ui::TolvaneForm& results) {
    ui::forms::hide(computing);
    ui::forms::hide(results);
    shell::forms::ShowMainMenu();
}

// Differs from screenFirstOutputDesign in naming its frame and in setting the order of the
// options, with the screen at the bottom; the tool tips are the same.
reports::forms::OutputToFrameDesign screenLastOutputDesign(const QString& frameName) {
    using reports::forms::OutputOption;
    reports::forms::OutputToFrameDesign design;
    design.frameName = frameName;
    design.textFileToolTip = QStringLiteral("Output to a text file and screen");
    design.printerToolTip = QStringLiteral("Output to a printer and screen");
    design.allToolTip = QStringLiteral("Output to a text file, printer, and screen");
    design.topToBottom = {OutputOption::TextFile, OutputOption::Printer, OutputOption::All,
                          OutputOption::Screen};
    return design;
}

} // namespace tolvane::appraisal::variable::forms
