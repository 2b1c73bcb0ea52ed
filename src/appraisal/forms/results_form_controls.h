// What the results forms of the appraisals that combine earlier results build alike: read-only
// result boxes and labels placed in twips, the heading block (date, the three title lines, time
// and the audit name) and the row of buttons along the bottom.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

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
    QString title;
};

struct ResultsHeading {
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
};

// "Date" with its box on the left, the centred title, "Time" with its box on the right and
// "Audit:" with the audit name's box below, on a form 11,400 twips wide.
ResultsHeading createResultsHeading(QWidget& parent, const ResultsHeadingDesign& design);

// "HELP" (cmdHELP), "EXIT" (cmdExit), "Previous Screen" (Command1) and "Main Menu" (Command2),
// each in its colour, from the left at `top` twips.
struct ResultsButtons {
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
ResultsButtons createResultsButtons(QWidget& parent, double top);

// The "Input Data" list (lstInput) in the fixed-pitch font Courier, at its place in twips.
QListWidget* createInputList(QWidget& parent, double left, double top, double width, double height);

} // namespace tolvane::appraisal::forms
