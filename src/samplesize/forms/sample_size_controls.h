// Controls and behaviours that the sample-size forms share: the "All" check boxes, the "Other"
// precision box, the "OUTPUT TO" frame and the rows of buttons.
#pragma once

#include "platform/ui/control_placement.h"
#include "reports/forms/output_device_choice.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class QCheckBox;
class QPushButton;

namespace tolvane::samplesize::forms {

// The "All" box of a group: ticking it ticks every member and then itself again; unticking it
// changes nothing.  With `membersUntickAll` any change of a member unticks "All".  Setting a
// box from code runs these handlers as a click would.
void connectAllBox(const std::vector<QCheckBox*>& members, QCheckBox& all, bool membersUntickAll);

// The "Other" precision box of the variable forms: ticked, it asks for the percentage and
// keeps it in the state record (a refused answer unticks it again); unticked, it reads "Other"
// again and unticks `allPrecisions`.  With `positiveBelowHundred` only a rounded value above 0
// and below 100 is accepted.
void connectOtherPrecision(QCheckBox& chkOther, QCheckBox& allPrecisions,
                           bool positiveBelowHundred = false);

// The "OUTPUT TO" frame of the sample-size forms: Frame4 with optOutScreen, optOutPrinter,
// optOutDisk and optOutAll.
reports::forms::OutputToFrame createSampleSizeOutputFrame(QWidget& parent,
                                                          const QString& frameToolTip,
                                                          const QString& diskToolTip,
                                                          const QString& allToolTip);

// The bold "OK" button (cmdOK) at its place in twips, its font `enlargedBy` points larger.
QPushButton* placeOkButton(QWidget* parent, double left, double top, double width, int enlargedBy);

// The bottom row of the sample-size input forms: "Main Menu" (Command6), "HELP" (cmdHELP) and
// "EXIT" (named `exitName`), each in its colour.
struct MenuHelpExitButtons {
    QPushButton* mainMenu = nullptr;
    QPushButton* help = nullptr;
    QPushButton* exit = nullptr;
};
MenuHelpExitButtons placeMenuHelpExitButtons(QWidget* parent, const char* exitName);

// The bottom row of the sample-size output forms at `top` twips: "HELP" (cmdHELP), "EXIT"
// (cmdExit), "Previous Screen" (cmdBack) and "Main Menu" (Command1), at the lefts given in
// that order, each in its colour.
struct OutputFormButtons {
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* Command1 = nullptr;
};
OutputFormButtons placeOutputFormButtons(QWidget* parent, double top,
                                         const std::array<double, 4>& lefts);

} // namespace tolvane::samplesize::forms
