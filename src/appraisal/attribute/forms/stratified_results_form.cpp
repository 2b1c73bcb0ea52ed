#include "appraisal/attribute/forms/stratified_results_form.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/frmAttrStrat.h"
#include "platform/basic/clock.h"
#include "platform/format/date_picture.h"
#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"
#include "stats/round_half_even.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute {

TOLVANE_REGISTER_FORM(frmOutStratAppr)
TOLVANE_REGISTER_FORM(frmOutAttrStrat)

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& caption, double left, double top,
              double width, double height) {
    auto* widget = new QLabel(caption, parent);
    widget->setObjectName(name);
    ui::setGeometryTwips(*widget, left, top, width, height);
    return widget;
}

QLineEdit* box(QWidget* parent, const QString& name, Qt::Alignment alignment, double left,
               double top, double width) {
    auto* widget = new QLineEdit(parent);
    widget->setObjectName(name);
    widget->setAlignment(alignment);
    ui::setGeometryTwips(*widget, left, top, width, 285);
    return widget;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, double left,
                    const QColor& color) {
    auto* widget = new QPushButton(caption, parent);
    widget->setObjectName(name);
    ui::setGeometryTwips(*widget, left, 6600, 1455, 375);
    ui::setBackColor(*widget, color);
    return widget;
}

QString count(double value) {
    return QString::fromStdString(ThousandsSeparatorFormat(stats::roundHalfEven(value)));
}

QString percent(double fraction, const char* picture) {
    return QString::fromStdString(platform::formatNumber(fraction, picture));
}

} // namespace

StratifiedResultsForm::StratifiedResultsForm(const QString& headingCaption) {
    setWindowTitle(QStringLiteral("Stratified Attribute Appraisal Output"));
    setProperty("HelpContextID", 210);
    ui::resizeTwips(*this, 9600, 7560);

    label(this, QStringLiteral("Label2"), QStringLiteral("Date"), 240, 120, 1335, 255);
    txtdate_ = box(this, QStringLiteral("txtdate"), Qt::AlignCenter, 240, 360, 1335);
    auto* heading = label(this, QStringLiteral("Label1"), headingCaption, 2400, 120, 4800, 735);
    heading->setAlignment(Qt::AlignCenter);
    label(this, QStringLiteral("Label3"), QStringLiteral("Time"), 7920, 120, 1335, 255);
    txttime_ = box(this, QStringLiteral("txttime"), Qt::AlignCenter, 7920, 360, 1335);

    label(this, QStringLiteral("Label4"), QStringLiteral("Audit:"), 240, 1020, 720, 285);
    txtauditname_ = box(this, QStringLiteral("txtauditname"), Qt::AlignLeft, 960, 1020, 6000);
    lblFileName_ = label(this, QStringLiteral("lblFileName"), QStringLiteral("Name of Input File:"),
                         240, 1380, 1800, 285);
    txtFileName_ = box(this, QStringLiteral("txtFileName"), Qt::AlignLeft, 2040, 1380, 6000);
    const QString leader = QStringLiteral(" - - - - - - - - - - - - - - - -");
    label(this, QStringLiteral("Label5"), QStringLiteral("Number of Strata") + leader, 240, 1800,
          4800, 285);
    txtstrata_ = box(this, QStringLiteral("txtstrata"), Qt::AlignRight, 5160, 1800, 1935);
    label(this, QStringLiteral("Label6"), QStringLiteral("Universe Size") + leader, 240, 2160, 4800,
          285);
    txtUnivSize_ = box(this, QStringLiteral("txtUnivSize"), Qt::AlignRight, 5160, 2160, 1935);
    label(this, QStringLiteral("Label7"), QStringLiteral("Sample Size") + leader, 240, 2520, 4800,
          285);
    txtSampSize_ = box(this, QStringLiteral("txtSampSize"), Qt::AlignRight, 5160, 2520, 1935);
    label(this, QStringLiteral("Label8"), QStringLiteral("Characteristic of Interest"), 240, 2940,
          4800, 285);
    label(this, QStringLiteral("Label10"),
          QStringLiteral("   Projected Quantity in Universe") + leader, 240, 3300, 4800, 285);
    txtNumberProjected_ =
        box(this, QStringLiteral("txtNumberProjected"), Qt::AlignRight, 5160, 3300, 1935);
    label(this, QStringLiteral("Label11"), QStringLiteral("   Percent") + leader, 240, 3660, 4800,
          285);
    txtPercent_ = box(this, QStringLiteral("txtPercent"), Qt::AlignRight, 5160, 3660, 1935);

    auto* limitsHeading = label(this, QStringLiteral("Label12"),
                                QStringLiteral("Confidence Limits"), 240, 4080, 4800, 330);
    QFont bold = limitsHeading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    limitsHeading->setFont(bold);
    const double columnLeft[3] = {2880, 5040, 7200};
    const QString levelCaptions[3] = {QStringLiteral("80% Confidence Level"),
                                      QStringLiteral("90% Confidence Level"),
                                      QStringLiteral("95% Confidence Level")};
    const QString levelNames[3] = {QStringLiteral("Label19"), QStringLiteral("Label13"),
                                   QStringLiteral("Label14")};
    for (int i = 0; i < 3; ++i) {
        label(this, levelNames[i], levelCaptions[i], columnLeft[i], 4440, 2040, 285);
    }
    const QString rowCaptions[4] = {
        QStringLiteral("Lower Limit - Quantity"), QString(21, ' ') + QStringLiteral("Percent"),
        QStringLiteral("Upper Limit - Quantity"), QString(21, ' ') + QStringLiteral("Percent")};
    const double rowTop[4] = {4800, 5160, 5640, 6000};
    for (int r = 0; r < 4; ++r) {
        label(this, QStringLiteral("Label%1").arg(15 + r), rowCaptions[r], 240, rowTop[r], 2520,
              285);
    }
    const QString levels[3] = {QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("95")};
    for (int i = 0; i < 3; ++i) {
        lowerQuantity_[i] = box(this, QStringLiteral("txtLL") + levels[i], Qt::AlignCenter,
                                columnLeft[i], rowTop[0], 1695);
        lowerPercent_[i] = box(this, QStringLiteral("txtLL") + levels[i] + QStringLiteral("Percen"),
                               Qt::AlignCenter, columnLeft[i], rowTop[1], 1695);
        upperQuantity_[i] = box(this, QStringLiteral("txtUL") + levels[i], Qt::AlignCenter,
                                columnLeft[i], rowTop[2], 1695);
        upperPercent_[i] = box(this, QStringLiteral("txtUL") + levels[i] + QStringLiteral("Percen"),
                               Qt::AlignCenter, columnLeft[i], rowTop[3], 1695);
    }

    auto* help =
        button(this, QStringLiteral("cmdHELP"), QStringLiteral("HELP"), 240, ui::HelpButtonColor);
    auto* exit =
        button(this, QStringLiteral("Command1"), QStringLiteral("EXIT"), 2040, ui::ExitButtonColor);
    auto* previous = button(this, QStringLiteral("Command4"), QStringLiteral("Previous Screen"),
                            3840, ui::PreviousButtonColor);
    auto* mainMenu = button(this, QStringLiteral("Command2"), QStringLiteral("Main Menu"), 5640,
                            ui::MainMenuButtonColor);
    connect(help, &QPushButton::clicked, this, &StratifiedResultsForm::cmdHELP_Click);
    connect(exit, &QPushButton::clicked, this, &StratifiedResultsForm::Command1_Click);
    connect(previous, &QPushButton::clicked, this, &StratifiedResultsForm::Command4_Click);
    connect(mainMenu, &QPushButton::clicked, this, &StratifiedResultsForm::Command2_Click);

    ui::guardReadOnlyBoxes(
        {txtdate_,          txttime_,          txtauditname_,     txtFileName_,
         txtstrata_,        txtUnivSize_,      txtSampSize_,      txtNumberProjected_,
         txtPercent_,       lowerQuantity_[0], lowerQuantity_[1], lowerQuantity_[2],
         lowerPercent_[0],  lowerPercent_[1],  lowerPercent_[2],  upperQuantity_[0],
         upperQuantity_[1], upperQuantity_[2], upperPercent_[0],  upperPercent_[1],
         upperPercent_[2]},
        *mainMenu);
}

void StratifiedResultsForm::Form_Activate() {
    // The labels are those stored with the figures, so they always belong to the same run.
    const state::AttributeResultsState& r = state::programState().attribute;
    lblFileName_->hide();
    txtFileName_->hide();
    for (const std::string* file : {&r.StratifiedDataFileRead, &r.StratifiedDataFileSaved}) {
        if (!file->empty()) {
            lblFileName_->show();
            txtFileName_->show();
            txtFileName_->setText(QString::fromStdString(*file));
        }
    }
    txtdate_->setText(
        QString::fromStdString(platform::formatDateTime(platform::clockNow(), "m/d/yyyy")));
    txttime_->setText(
        QString::fromStdString(platform::formatDateTime(platform::clockNow(), "h:mm am/pm")));
    txtauditname_->setText(QString::fromStdString(r.StratifiedAuditName));
    txtstrata_->setText(QString::fromStdString(r.StratifiedStrataText) + QStringLiteral("  "));
    txtUnivSize_->setText(count(r.FrameSize) + QStringLiteral("  "));
    txtSampSize_->setText(count(static_cast<double>(r.SampleSize)) + QStringLiteral("  "));
    txtNumberProjected_->setText(count(static_cast<double>(r.ProjectedQuantity)) +
                                 QStringLiteral("  "));
    txtPercent_->setText(percent(r.OverallRate, "##0.000%"));
    for (int i = 0; i < 3; ++i) {
        lowerQuantity_[i]->setText(count(r.FrameSize * r.LowerRateLimit[i]));
        lowerPercent_[i]->setText(percent(r.LowerRateLimit[i], i < 2 ? "##0.000%" : "###.000%"));
    }
    for (int i = 0; i < 3; ++i) {
        upperQuantity_[i]->setText(count(r.FrameSize * r.UpperRateLimit[i]));
        upperPercent_[i]->setText(percent(r.UpperRateLimit[i], "###.000%"));
    }
}

void StratifiedResultsForm::returnToMainMenu() {
    auto& input = ui::forms::get<frmAttrStrat>();
    input.resetForMainMenu();
    ui::forms::hide(input);
    ui::forms::hide(*this);
    if (ui::TolvaneForm* menu = ui::forms::find(QStringLiteral("frmTOLVANE"))) {
        ui::forms::show(*menu);
    }
}

void StratifiedResultsForm::Command2_Click() {
    returnToMainMenu();
}

void StratifiedResultsForm::Form_QueryUnload(bool& cancel) {
    if (shell::ExitConfirmation(cancel)) {
        returnToMainMenu();
    }
}

void StratifiedResultsForm::Command1_Click() {
    shell::EndProgram();
}

void StratifiedResultsForm::cmdHELP_Click() {
    shell::UserGuideHelp();
}

frmOutStratAppr::frmOutStratAppr()
    : StratifiedResultsForm(QStringLiteral(
          "Windows TOLVANE\nStatistical Software\nStratified Attribute  Appraisal")) {}

void frmOutStratAppr::Command4_Click() {
    ui::forms::show<frmAttrStrat>();
}

frmOutAttrStrat::frmOutAttrStrat()
    : StratifiedResultsForm(
          QStringLiteral("Windows TOLVANE\nStatistical Software\nStratified Attribute Appraisal")) {
}

void frmOutAttrStrat::Command4_Click() {
    auto& input = ui::forms::get<frmAttrStrat>();
    if (auto* label = input.findChild<QWidget*>(QStringLiteral("Label4"))) {
        label->hide();
    }
    if (auto* button = input.findChild<QWidget*>(QStringLiteral("Command7"))) {
        button->hide();
    }
    ui::forms::show(input);
}

} // namespace tolvane::appraisal::attribute
