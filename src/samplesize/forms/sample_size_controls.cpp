#include "samplesize/forms/sample_size_controls.h"

#include "platform/ui/colors.h"
#include "platform/ui/input_box.h"
#include "platform/ui/message_box.h"
#include "samplesize/other_precision.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QPushButton>

namespace tolvane::samplesize::forms {

void connectAllBox(const std::vector<QCheckBox*>& members, QCheckBox& all, bool membersUntickAll) {
    QObject::connect(&all, &QCheckBox::toggled, &all, [members, &all](bool ticked) {
        if (!ticked) {
            return;
        }
        for (QCheckBox* member : members) {
            member->setChecked(true);
        }
        all.setChecked(true);
    });
    if (!membersUntickAll) {
        return;
    }
    for (QCheckBox* member : members) {
        QObject::connect(member, &QCheckBox::toggled, &all, [&all] { all.setChecked(false); });
    }
}

void connectOtherPrecision(QCheckBox& chkOther, QCheckBox& allPrecisions,
                           bool positiveBelowHundred) {
    QObject::connect(&chkOther, &QCheckBox::toggled, &chkOther,
                     [&chkOther, &allPrecisions, positiveBelowHundred](bool ticked) {
                         if (!ticked) {
                             allPrecisions.setChecked(false);
                             chkOther.setText(QStringLiteral("Other"));
                             return;
                         }
                         const std::optional<QString> answer =
                             ui::inputBox(QString::fromLatin1(kOtherPrecisionPrompt),
                                          QString::fromLatin1(kOtherPrecisionTitle));
                         const OtherPrecisionAnswer judged = judgeOtherPrecision(
                             answer.value_or(QString()).toStdString(), positiveBelowHundred);
                         state::SampleSizeState& sizes = state::programState().sampleSize;
                         sizes.OtherPrecisionText = judged.text;
                         if (judged.message) {
                             ui::msgBox(QString::fromStdString(*judged.message));
                         }
                         if (!judged.value) {
                             chkOther.setChecked(false);
                             return;
                         }
                         sizes.OtherPrecision = *judged.value;
                         chkOther.setText(QString::fromStdString(sizes.OtherPrecisionText) +
                                          QStringLiteral("%"));
                     });
}

reports::forms::OutputToFrame createSampleSizeOutputFrame(QWidget& parent,
                                                          const QString& frameToolTip,
                                                          const QString& diskToolTip,
                                                          const QString& allToolTip) {
    reports::forms::OutputToFrameDesign design;
    design.frameName = QStringLiteral("Frame4");
    design.frameToolTip = frameToolTip;
    design.screenName = QStringLiteral("optOutScreen");
    design.printerName = QStringLiteral("optOutPrinter");
    design.textFileName = QStringLiteral("optOutDisk");
    design.allName = QStringLiteral("optOutAll");
    design.screenToolTip = QStringLiteral("Output to screen only");
    design.printerToolTip = QStringLiteral("Output to a printer");
    design.textFileToolTip = diskToolTip;
    design.allToolTip = allToolTip;
    design.topToBottom = {reports::forms::OutputOption::Screen,
                          reports::forms::OutputOption::TextFile,
                          reports::forms::OutputOption::Printer, reports::forms::OutputOption::All};
    return reports::forms::createOutputToFrame(parent, design);
}

QPushButton* placeOkButton(QWidget* parent, double left, double top, double width, int enlargedBy) {
    auto* cmdOK =
        ui::placeControl<QPushButton>(parent, "cmdOK", QStringLiteral("OK"), left, top, width, 600);
    QFont bold = cmdOK->font();
    bold.setBold(true);
    if (enlargedBy != 0) {
        bold.setPointSize(bold.pointSize() + enlargedBy);
    }
    cmdOK->setFont(bold);
    return cmdOK;
}

MenuHelpExitButtons placeMenuHelpExitButtons(QWidget* parent, const char* exitName) {
    MenuHelpExitButtons buttons;
    buttons.mainMenu = ui::placeControl<QPushButton>(
        parent, "Command6", QStringLiteral("Main Menu"), 1200, 6240, 1800, 480);
    ui::setBackColor(*buttons.mainMenu, ui::MainMenuButtonColor);
    buttons.help = ui::placeControl<QPushButton>(parent, "cmdHELP", QStringLiteral("HELP"), 3600,
                                                 6240, 1800, 480);
    ui::setBackColor(*buttons.help, ui::HelpButtonColor);
    buttons.exit = ui::placeControl<QPushButton>(parent, exitName, QStringLiteral("EXIT"), 6000,
                                                 6240, 1800, 480);
    ui::setBackColor(*buttons.exit, ui::ExitButtonColor);
    return buttons;
}

OutputFormButtons placeOutputFormButtons(QWidget* parent, double top,
                                         const std::array<double, 4>& lefts) {
    OutputFormButtons buttons;
    buttons.cmdHELP = ui::placeControl<QPushButton>(parent, "cmdHELP", QStringLiteral("HELP"),
                                                    lefts[0], top, 975, 375);
    ui::setBackColor(*buttons.cmdHELP, ui::HelpButtonColor);
    buttons.cmdExit = ui::placeControl<QPushButton>(parent, "cmdExit", QStringLiteral("EXIT"),
                                                    lefts[1], top, 975, 375);
    ui::setBackColor(*buttons.cmdExit, ui::ExitButtonColor);
    buttons.cmdBack = ui::placeControl<QPushButton>(
        parent, "cmdBack", QStringLiteral("Previous Screen"), lefts[2], top, 1575, 375);
    ui::setBackColor(*buttons.cmdBack, ui::PreviousButtonColor);
    buttons.Command1 = ui::placeControl<QPushButton>(
        parent, "Command1", QStringLiteral("Main Menu"), lefts[3], top, 1215, 375);
    ui::setBackColor(*buttons.Command1, ui::MainMenuButtonColor);
    return buttons;
}

} // namespace tolvane::samplesize::forms
