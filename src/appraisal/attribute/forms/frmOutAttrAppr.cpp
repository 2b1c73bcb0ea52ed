#include "appraisal/attribute/forms/frmOutAttrAppr.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/frmAttrSRS.h"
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

#include <cmath>

namespace tolvane::appraisal::attribute {

TOLVANE_REGISTER_FORM(frmOutAttrAppr)

namespace {

constexpr double kNoteTopOverLower = 4440;
constexpr double kNoteTopOverUpper = 5280;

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
    ui::setGeometryTwips(*widget, left, 6240, 1455, 375);
    ui::setBackColor(*widget, color);
    return widget;
}

// A percentage rounded half up to three decimals, shown with "###.000".
QString roundedPercent(double fraction) {
    const double thousandths = std::floor(fraction * 100 * 1000 + 0.5) / 1000;
    return QString::fromStdString(platform::formatNumber(thousandths, "###.000"));
}

QString count(std::int64_t value) {
    return QString::fromStdString(ThousandsSeparatorFormat(value));
}

const char* const kNoneFoundNote =
    " Since no items having the characteristic(s) of interest were found in the sample, the    "
    "      program has calculated only the maximum number of items having the "
    "characteristic(s)     of interest in the universe for each confidence level.";
const char* const kAllFoundNote =
    " Since all sample items had the characteristic(s) of interest, the program has calculated "
    "     only the minimum number of items having the characteristic(s) of interest in the "
    "universe    for each confidence level.";

} // namespace

frmOutAttrAppr::frmOutAttrAppr() {
    setWindowTitle(QStringLiteral("Unrestricted Attribute Appraisal Output"));
    setProperty("HelpContextID", 190);
    ui::resizeTwips(*this, 9600, 7200);

    label(this, QStringLiteral("Label2"), QStringLiteral("Date"), 240, 120, 1335, 255);
    txtdate_ = box(this, QStringLiteral("txtdate"), Qt::AlignCenter, 240, 360, 1335);
    auto* heading = label(this, QStringLiteral("Label1"),
                          QStringLiteral("Windows TOLVANE\nStatistical Software\nSingle Stage "
                                         "Attribute  Appraisal"),
                          2400, 120, 4800, 735);
    heading->setAlignment(Qt::AlignCenter);
    label(this, QStringLiteral("Label3"), QStringLiteral("Time"), 7920, 120, 1335, 255);
    txttime_ = box(this, QStringLiteral("txttime"), Qt::AlignCenter, 7920, 360, 1335);

    label(this, QStringLiteral("Label4"), QStringLiteral("Audit:"), 240, 1020, 720, 285);
    txtauditname_ = box(this, QStringLiteral("txtauditname"), Qt::AlignLeft, 960, 1020, 6000);
    const QString leader = QStringLiteral(" - - - - - - - - - - - - - - - -");
    label(this, QStringLiteral("Label5"), QStringLiteral("Universe Size") + leader, 240, 1440, 4800,
          285);
    txtUnivSize_ = box(this, QStringLiteral("txtUnivSize"), Qt::AlignRight, 5160, 1440, 1935);
    label(this, QStringLiteral("Label6"), QStringLiteral("Sample Size") + leader, 240, 1800, 4800,
          285);
    txtSampSize_ = box(this, QStringLiteral("txtSampSize"), Qt::AlignRight, 5160, 1800, 1935);
    label(this, QStringLiteral("Label7"), QStringLiteral("Characteristic of Interest"), 240, 2220,
          4800, 285);
    label(this, QStringLiteral("Label8"),
          QStringLiteral("   Quantity Identified in Sample") + leader, 240, 2580, 4800, 285);
    txtNumberSample_ =
        box(this, QStringLiteral("txtNumberSample"), Qt::AlignRight, 5160, 2580, 1935);
    label(this, QStringLiteral("Label10"),
          QStringLiteral("   Projected Quantity in Universe") + leader, 240, 2940, 4800, 285);
    txtNumberProjected_ =
        box(this, QStringLiteral("txtNumberProjected"), Qt::AlignRight, 5160, 2940, 1935);
    label(this, QStringLiteral("Label11"), QStringLiteral("   Percent") + leader, 240, 3300, 4800,
          285);
    txtPercent_ = box(this, QStringLiteral("txtPercent"), Qt::AlignRight, 5160, 3300, 1935);

    auto* limitsHeading = label(this, QStringLiteral("Label12"),
                                QStringLiteral("Confidence Limits"), 240, 3720, 4800, 285);
    QFont bold = limitsHeading->font();
    bold.setBold(true);
    limitsHeading->setFont(bold);
    const double columnLeft[3] = {2880, 5040, 7200};
    const QString levelCaptions[3] = {QStringLiteral("80% Confidence Level"),
                                      QStringLiteral("90% Confidence Level"),
                                      QStringLiteral("95% Confidence Level")};
    const QString levelNames[3] = {QStringLiteral("Label19"), QStringLiteral("Label13"),
                                   QStringLiteral("Label14")};
    for (int i = 0; i < 3; ++i) {
        label(this, levelNames[i], levelCaptions[i], columnLeft[i], 4080, 2040, 285);
    }
    const QString rowCaptions[4] = {
        QStringLiteral("Lower Limit - Quantity"), QString(21, ' ') + QStringLiteral("Percent"),
        QStringLiteral("Upper Limit - Quantity"), QString(21, ' ') + QStringLiteral("Percent")};
    const double rowTop[4] = {4440, 4800, 5280, 5640};
    for (int r = 0; r < 4; ++r) {
        limitRowLabels_[r] = label(this, QStringLiteral("Label%1").arg(15 + r), rowCaptions[r], 240,
                                   rowTop[r], 2520, 285);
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
    Label20_ = label(this, QStringLiteral("Label20"), QString(), 240, kNoteTopOverLower, 6255, 735);
    Label20_->setWordWrap(true);
    Label20_->setAutoFillBackground(true);
    ui::setBackColor(*Label20_, QColor(255, 255, 128));
    Label20_->hide();

    auto* help =
        button(this, QStringLiteral("cmdHELP"), QStringLiteral("HELP"), 240, ui::HelpButtonColor);
    auto* exit =
        button(this, QStringLiteral("Command1"), QStringLiteral("EXIT"), 2040, ui::ExitButtonColor);
    auto* previous = button(this, QStringLiteral("Command4"), QStringLiteral("Previous Screen"),
                            3840, ui::PreviousButtonColor);
    auto* mainMenu = button(this, QStringLiteral("Command2"), QStringLiteral("Main Menu"), 5640,
                            ui::MainMenuButtonColor);
    connect(help, &QPushButton::clicked, this, &frmOutAttrAppr::cmdHELP_Click);
    connect(exit, &QPushButton::clicked, this, &frmOutAttrAppr::Command1_Click);
    connect(previous, &QPushButton::clicked, this, &frmOutAttrAppr::Command4_Click);
    connect(mainMenu, &QPushButton::clicked, this, &frmOutAttrAppr::Command2_Click);

    ui::guardReadOnlyBoxes({txtauditname_,       txtdate_,          txttime_,
                            txtUnivSize_,        txtSampSize_,      txtNumberSample_,
                            txtNumberProjected_, txtPercent_,       lowerQuantity_[0],
                            lowerQuantity_[1],   lowerQuantity_[2], lowerPercent_[0],
                            lowerPercent_[1],    lowerPercent_[2],  upperQuantity_[0],
                            upperQuantity_[1],   upperQuantity_[2], upperPercent_[0],
                            upperPercent_[1],    upperPercent_[2]},
                           *mainMenu);
}

void frmOutAttrAppr::restoreFullLimitsLayout() {
    Label20_->hide();
    Label20_->move(Label20_->x(), ui::twipsToPixels(kNoteTopOverLower));
    for (int i = 0; i < 3; ++i) {
        for (QLineEdit* box :
             {lowerQuantity_[i], lowerPercent_[i], upperQuantity_[i], upperPercent_[i]}) {
            box->show();
        }
    }
    for (QLabel* row : limitRowLabels_) {
        row->show();
    }
}

void frmOutAttrAppr::Form_Activate() {
    const state::AttributeResultsState& r = state::programState().attribute;
    ui::setMousePointer(ui::MousePointer::Arrow);
    txtdate_->setText(
        QString::fromStdString(platform::formatDateTime(platform::clockNow(), "m/d/yyyy")));
    txttime_->setText(
        QString::fromStdString(platform::formatDateTime(platform::clockNow(), "h:mm am/pm")));
    txtauditname_->setText(QString::fromStdString(r.AttrAuditName));
    txtUnivSize_->setText(count(r.UniverseSize) + QStringLiteral("  "));
    txtSampSize_->setText(count(r.SampleSize) + QStringLiteral("  "));
    txtNumberSample_->setText(count(r.ItemsWithCharacteristic) + QStringLiteral("  "));

    restoreFullLimitsLayout();
    const bool oneSided = r.OneSidedAnswer == state::OneSidedAnswerCode::Yes;
    if (oneSided && r.ItemsWithCharacteristic == 0) {
        Label20_->move(Label20_->x(), ui::twipsToPixels(kNoteTopOverLower));
        Label20_->setText(QString::fromLatin1(kNoneFoundNote));
        Label20_->show();
        Label20_->raise();
        for (int i = 0; i < 3; ++i) {
            lowerQuantity_[i]->hide();
            lowerPercent_[i]->hide();
        }
        limitRowLabels_[0]->hide();
        limitRowLabels_[1]->hide();
    }
    if (oneSided && r.ItemsWithCharacteristic == r.SampleSize) {
        Label20_->move(Label20_->x(), ui::twipsToPixels(kNoteTopOverUpper));
        Label20_->setText(QString::fromLatin1(kAllFoundNote));
        Label20_->show();
        Label20_->raise();
        for (int i = 0; i < 3; ++i) {
            upperQuantity_[i]->hide();
            upperPercent_[i]->hide();
        }
        limitRowLabels_[2]->hide();
        limitRowLabels_[3]->hide();
    }

    const std::int64_t projected = stats::roundHalfEven(r.RateEstimate * r.UniverseSize);
    txtNumberProjected_->setText(count(projected) + QStringLiteral("  "));
    txtPercent_->setText(roundedPercent(r.RateEstimate) + QStringLiteral("%  "));
    for (int i = 0; i < 3; ++i) {
        lowerQuantity_[i]->setText(count(r.LowerQuantity[i]));
        lowerPercent_[i]->setText(
            roundedPercent(static_cast<double>(r.LowerQuantity[i]) / r.UniverseSize) +
            QStringLiteral("%"));
    }
    for (int i = 0; i < 3; ++i) {
        upperQuantity_[i]->setText(count(r.UpperQuantity[i]));
        upperPercent_[i]->setText(
            roundedPercent(static_cast<double>(r.UpperQuantity[i]) / r.UniverseSize) +
            QStringLiteral("%"));
    }
}

void frmOutAttrAppr::Command4_Click() {
    // The input form keeps its texts, options and dialogs; it is shown again over this form.
    ui::forms::show<frmAttrSRS>();
}

void frmOutAttrAppr::returnToMainMenu(bool hideThisFormFirst) {
    restoreFullLimitsLayout();
    auto& input = ui::forms::get<frmAttrSRS>();
    input.resetInputs();
    if (hideThisFormFirst) {
        ui::forms::hide(*this);
        ui::forms::hide(input);
    } else {
        ui::forms::hide(input);
        ui::forms::hide(*this);
    }
    if (ui::TolvaneForm* menu = ui::forms::find(QStringLiteral("frmTOLVANE"))) {
        ui::forms::show(*menu);
    }
}

void frmOutAttrAppr::Command2_Click() {
    returnToMainMenu(false);
}

void frmOutAttrAppr::Form_QueryUnload(bool& cancel) {
    if (shell::ExitConfirmation(cancel)) {
        returnToMainMenu(true);
    }
}

void frmOutAttrAppr::Command1_Click() {
    shell::EndProgram();
}

void frmOutAttrAppr::cmdHELP_Click() {
    shell::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute
