// Controls and behaviours that the sample-size forms share: the "All" check boxes, the "Other"
// precision box, the "OUTPUT TO" frame and the rows of buttons.
#pragma once

#include "platform/ui/control_placement.h"
#include "platform/ui/form_controls.h"
#include "reports/forms/output_device_choice.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <utility>
#include <vector>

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

// The grid of the variable results forms: "Confidence Level" (Label1) over the column headings
// Label2 .. Label5 (80, 90, 95, 99 percent), " Sample Precision", the row headings Label6 ..
// Label10 (1 .. 15 percent) and Label11 (the "Other" row), and the boxes txt11 .. txt64 of
// precision row r and confidence column c, each 855 x 375 twips from left 1560 and top 720.
struct SizeGridDesign {
    double labelHeight = 285;
    const char* precisionLabelName = "Label12";
    std::array<double, 5> rowLabelWidths{495, 495, 495, 495, 495};
    QString otherCaption; // Label11's design caption
};
struct SizeGrid {
    QLabel* Label11 = nullptr;
    std::array<std::array<QLineEdit*, 4>, 6> cells{};
};
SizeGrid placeSizeGrid(QWidget* form, const SizeGridDesign& design);
// Shows or hides the grid's "Other" row: its heading and its four boxes.
void setOtherRowVisible(const SizeGrid& grid, bool visible);
// The "Other" row's heading: the precision as typed, with "%"; a longer one starts further left
// so that the "%" keeps its place.
void showOtherPrecision(const SizeGrid& grid, const std::string& text);
// Empties the grid's boxes.
void clearSizeGrid(const SizeGrid& grid);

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
