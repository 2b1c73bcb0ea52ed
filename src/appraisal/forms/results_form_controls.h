// What the results forms of the appraisals that combine earlier results build alike: read-only
// result boxes and labels placed in twips, the heading block (date, the three title lines, time
// and the audit name) and the row of buttons along the bottom.
#pragma once

#include "platform/ui/form_controls.h"

#include <QString>

namespace tolvane::appraisal::forms {

// A read-only, right-aligned result box (315 twips high) at its place in twips.
QLineEdit* resultBox(QWidget& parent, const char* name, double left, double top, double width);

// A label at its place in twips, its caption's runs of blanks kept.
QLabel* resultLabel(QWidget& parent, const char* name, const QString& caption, double left,
                    double top, double width, double height = 285);

// The names of the heading block's labels and its title ("Windows TOLVANE", "Statistical
// Software" and the method, one a line).
struct ResultsHeadingDesign {
    const char* dateLabel = "Label2";
    const char* titleLabel = "Label1";
    const char* timeLabel = "Label3";
    const char* auditLabel = "Label4";
    const char* auditBox = "txtauditname";
    QString title;
    double titleLeft = 2520; // the title's place and width in twips
    double titleWidth = 6360;
    bool boldTitle = false;
};

struct ResultsHeading {
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
};

// "Date" with its box on the left, the centred title, "Time" with its box on the right and
// "Audit:" with the audit name's box below, on a form 11,400 twips wide.
ResultsHeading createResultsHeading(QWidget& parent, const ResultsHeadingDesign& design);

// The row of "HELP", "EXIT", "Previous Screen" and "Main Menu" along the bottom of a results
// form, each in its colour: their names, and their places and size in twips.
struct ResultsButtonsDesign {
    const char* exitName = "cmdExit";
    const char* previousName = "Command1";
    double top = 0;
    double lefts[4] = {240, 2400, 4560, 6720}; // HELP, EXIT, Previous Screen, Main Menu
    double width = 1800;
    double height = 480;
};

struct ResultsButtons {
    QPushButton* cmdHELP = nullptr;
    QPushButton* exit = nullptr;     // "EXIT"
    QPushButton* previous = nullptr; // "Previous Screen"
    QPushButton* Command2 = nullptr; // "Main Menu"
};
ResultsButtons createResultsButtons(QWidget& parent, const ResultsButtonsDesign& design);

// The "Input Data" list (lstInput) in the fixed-pitch font Courier, at its place in twips.
QListWidget* createInputList(QWidget& parent, double left, double top, double width, double height);

} // namespace tolvane::appraisal::forms
