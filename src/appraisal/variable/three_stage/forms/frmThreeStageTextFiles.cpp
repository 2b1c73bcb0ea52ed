/*
 * Builds a dialog that asks which columns of the three-stage text files hold which values, and
 * rewords itself for the data format in force. The constructor lays out the prompts with default
 * wording. Form_Activate then reads DataFormat from the shared program state and resets the data
 * file part to suit it. The two buttons hide the dialog or end the program.
 */
#include "appraisal/variable/three_stage/forms/frmThreeStageTextFiles.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/designed_caption.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmThreeStageTextFiles)

namespace {

QLabel* prompt(QWidget* parent, const char* name, const QString& caption, double top,
               double height) {
    QLabel* label =
        placeControl<ui::DesignedCaption>(parent, name, caption, 360, top, 4800, height);
    return label;
}

// The first arg() fills both %1 markers with the kind, and the next two fill %2 and %3, so
// ("audited", 3) asks about "audited" and ends with "3rd column". Only column 2 gets "nd" and any
// other number gets "rd", so pass 2 or 3.
QString columnPrompt(const char* kind, int column) {
    return QStringLiteral("What column contains the %1 values?  Enter a numeric value; e.g., %2 "
                          "if the %1 values are in the %2%3 column of your text file.")
        .arg(QString::fromLatin1(kind))
        .arg(column)
        .arg(column == 2 ? QStringLiteral("nd") : QStringLiteral("rd"));
}

} // namespace

frmThreeStageTextFiles::frmThreeStageTextFiles() {
    setObjectName(QStringLiteral("frmThreeStageTextFiles"));
    setWindowTitle(QStringLiteral("Text Files for Three-Stage Variable Unrestricted Appraisal"));
    ui::resizeTwips(*this, 6960, 7320);

    placeControl<QLabel>(this, "Label2", QStringLiteral("Primary Unit File"), 240, 240, 2400, 285);
    prompt(this, "Label4", QStringLiteral("What column contains the primary unit ID?"), 600, 285);
    txtprimID = placeControl<QLineEdit>(this, "txtprimID", 5400, 600, 1200, 315);
    placeControl<QLabel>(this, "Label5", QStringLiteral("Secondary Unit File"), 240, 1200, 2400,
                         285);
    prompt(this, "Label6", QStringLiteral("What column contains the secondary unit ID?"), 1560,
           285);
    txtseconID = placeControl<QLineEdit>(this, "txtseconID", 5400, 1560, 1200, 315);
    placeControl<QLabel>(this, "Label1", QStringLiteral("Data File"), 240, 2160, 2400, 285);
    // The "examined" and "audited" wording holds only until Form_Activate replaces it to match the
    // data format.
    lblTOP = prompt(this, "lblTOP", columnPrompt("examined", 2), 2520, 735);
    ui::setBackColor(*lblTOP, QColor(255, 255, 192));
    txtTOP = placeControl<QLineEdit>(this, "txtTOP", 5400, 2640, 1200, 315);
    lblBOTTOM = prompt(this, "lblBOTTOM", columnPrompt("audited", 3), 3480, 735);
    ui::setBackColor(*lblBOTTOM, QColor(255, 255, 192));
    txtBOTTOM = placeControl<QLineEdit>(this, "txtBOTTOM", 5400, 3600, 1200, 315);
    prompt(this, "Label3",
           QStringLiteral("How many columns are in this data file?  Be sure to include all "
                          "columns.         Maximum number of columns = 10"),
           4440, 735);
    txtcolumns = placeControl<QLineEdit>(this, "txtcolumns", 5400, 4560, 1200, 315);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("OK"), 1200, 5760, 1680, 480);
    Command5 =
        placeControl<QPushButton>(this, "Command5", QStringLiteral("EXIT"), 4080, 5760, 1680, 480);
    ui::setBackColor(*Command5, ui::ExitButtonColor);

    connect(Command1, &QPushButton::clicked, this, &frmThreeStageTextFiles::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &frmThreeStageTextFiles::Command5_Click);
}

// Empties the three data file boxes on activation, while the primary and secondary ID boxes keep
// what was typed.
void frmThreeStageTextFiles::Form_Activate() {
    txtTOP->clear();
    txtBOTTOM->clear();
    txtcolumns->clear();
    setWindowTitle(QStringLiteral("Data File for Three-Stage Variable Appraisal"));
    const int format = static_cast<int>(state::programState().DataFormat);
    // The format indexes the six-entry tables below as format - 1, so a value outside 1 to 6 must
    // leave here. The prompts and their visibility then stay as they were.
    if (format < 1 || format > 6) {
        return;
    }
    // Both tables run in format order. Format 5, for example, reads entry 4 of each: "examined"
    // for the 2nd column and "difference" for the 3rd.
    static const char* const tops[] = {"examined", "audited",  "difference",
                                       "examined", "examined", "audited"};
    static const char* const bottoms[] = {"", "", "", "audited", "difference", "difference"};
    lblTOP->setText(columnPrompt(tops[format - 1], 2));
    // Formats 1 to 3 carry a single value, so the second prompt and its box are hidden and the
    // blank entries in bottoms are never read.
    const bool two = format >= 4;
    if (two) {
        lblBOTTOM->setText(columnPrompt(bottoms[format - 1], 3));
    }
    lblBOTTOM->setVisible(two);
    txtBOTTOM->setVisible(two);
}

// Nothing is checked or stored here; the entries stay in the boxes.
void frmThreeStageTextFiles::Command1_Click() {
    ui::forms::hide(*this);
}

void frmThreeStageTextFiles::Command5_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::variable::forms
