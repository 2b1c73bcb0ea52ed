/*
 * Asks which columns of a text file hold the values and how many columns a record has.
 * Form_Activate words the title by the caller code and the questions by the data format, so both
 * must be set in the program state before the form is shown. Typing is limited by a key filter,
 * and OK checks the numbers again before it marks the showing as accepted and hides the form. The
 * caller then reads accepted() and layout(), which takes its numbers straight from the boxes.
 */
#include "datasources/forms/frmDataTextFile.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::datasources::forms {

using state::DataFormatCode;
using state::InputCallerCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmDataTextFile)

namespace {

// Fills one sentence for each kind of value. %1 occurs twice and both places get the kind:
// "audited", "3", "3rd" asks for the audited values and gives 3 for the 3rd column as its example.
QString columnQuestion(const char* kind, const char* example, const char* ordinal) {
    return QStringLiteral("What column contains the %1 values?  Enter a numeric value; e.g., %2 "
                          "if the %1 values are in the %3 column of your text file.")
        .arg(QString::fromLatin1(kind), QString::fromLatin1(example), QString::fromLatin1(ordinal));
}

// Leading digits of a box; an empty box is 0.
int boxValue(const QLineEdit& box) {
    // Builds the number digit by digit: "10" goes 0, 1, 10. Reading stops at the first other
    // character, so "4x2" gives 4 and "x4" gives 0.
    int value = 0;
    for (const QChar ch : box.text()) {
        if (!ch.isDigit()) {
            break;
        }
        value = value * 10 + ch.digitValue();
    }
    return value;
}

} // namespace

frmDataTextFile::frmDataTextFile() {
    setObjectName(QStringLiteral("frmDataTextFile"));
    setWindowTitle(QStringLiteral("Data File for Two-Stage Variable RHC Appraisal"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 7680, 4440);

    lblTOP = placeControl<QLabel>(this, "lblTOP", 240, 240, 5880, 720);
    lblTOP->setWordWrap(true);
    txtTOP = placeControl<QLineEdit>(this, "txtTOP", 6360, 360, 960, 315);
    lblBOTTOM = placeControl<QLabel>(this, "lblBOTTOM", 240, 1200, 5880, 720);
    lblBOTTOM->setWordWrap(true);
    txtBOTTOM = placeControl<QLineEdit>(this, "txtBOTTOM", 6360, 1320, 960, 315);
    Label3 = placeControl<QLabel>(
        this, "Label3",
        QStringLiteral("How many columns are in this data file?  Be sure to include all columns. "
                       "        Maximum number of columns = 10"),
        240, 2160, 5880, 720);
    Label3->setWordWrap(true);
    txtcolumns = placeControl<QLineEdit>(this, "txtcolumns", 6360, 2280, 960, 315);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("OK"), 1800, 3360, 1680, 480);
    ui::setBackColor(*Command1, QColor(192, 255, 192));
    Command5 =
        placeControl<QPushButton>(this, "Command5", QStringLiteral("EXIT"), 4200, 3360, 1680, 480);
    ui::setBackColor(*Command5, ui::ExitButtonColor);

    // Refuses a third character: with two in the box, a key other than 8 (backspace) brings the
    // message and is set to 0. Two digits are enough for 10 but also let 99 through, which
    // Command1_Click catches. The lambda copies the pointer, so it outlives the loop variable.
    for (QLineEdit* box : {txtTOP, txtBOTTOM, txtcolumns}) {
        ui::installKeyFilter(*box, ui::KeyFilterMode::Digits, [box](int& key) {
            if (box->text().size() > 1 && key != 8) {
                ui::msgBox(QStringLiteral("The maximum column value is 10."));
                key = 0;
            }
        });
    }
    connect(Command1, &QPushButton::clicked, this, &frmDataTextFile::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &frmDataTextFile::Command5_Click);
}

// Starts a new showing. accepted_ goes back to false first, so an earlier OK cannot be taken for
// this one.
void frmDataTextFile::Form_Activate() {
    accepted_ = false;
    txtTOP->clear();
    txtBOTTOM->clear();
    txtcolumns->clear();
    const auto& state = state::programState();
    switch (state.InputCaller) {
    case InputCallerCode::TwoStage:
        setWindowTitle(QStringLiteral("Data File for Two-Stage Variable Appraisal"));
        break;
    case InputCallerCode::ThreeStage:
        setWindowTitle(QStringLiteral("Data File for Three-Stage Variable Appraisal"));
        break;
    case InputCallerCode::Stratified:
        setWindowTitle(QStringLiteral("Data File for Stratified Variable Appraisal"));
        break;
    case InputCallerCode::RhcTwoStage:
        setWindowTitle(QStringLiteral("Data File for Two-Stage Variable RHC Appraisal"));
        break;
    case InputCallerCode::RhcThreeStage:
        setWindowTitle(QStringLiteral("Data File for Three-Stage Variable RHC Appraisal"));
        break;
    case InputCallerCode::Poststratified:
        setWindowTitle(QStringLiteral("Data File for Poststratified Variable Appraisal"));
        break;
    default:
        break;
    }
    // The lower question uses column 3 as its example, so that the two questions do not suggest
    // the same column.
    const QString examined = columnQuestion("examined", "2", "2nd");
    const QString audited = columnQuestion("audited", "2", "2nd");
    const QString difference = columnQuestion("difference", "2", "2nd");
    const QString secondAudited = columnQuestion("audited", "3", "3rd");
    const QString secondDifference = columnQuestion("difference", "3", "3rd");
    const int format = static_cast<int>(state.DataFormat);
    // Both arrays are indexed by format - 1. Format 5 takes index 4: examined values above,
    // difference values below. The first three lower entries are empty because those formats have
    // one value column.
    const QString tops[] = {examined, audited, difference, examined, examined, audited};
    const QString bottoms[] = {{}, {}, {}, secondAudited, secondDifference, secondDifference};
    // Keeps the index inside the six entries; with another format the labels and the lower box
    // stay as they were.
    if (format >= 1 && format <= 6) {
        lblTOP->setText(tops[format - 1]);
        if (format >= 4) {
            lblBOTTOM->setText(bottoms[format - 1]);
        }
        lblBOTTOM->setVisible(format >= 4);
        txtBOTTOM->setVisible(format >= 4);
    }
}

// Reads the boxes at the time of the call, so it must run before the next Form_Activate empties
// them. With twoValues false the second column keeps what ColumnDataLayout gives it.
ColumnDataLayout frmDataTextFile::layout(bool twoValues) const {
    ColumnDataLayout layout;
    layout.columns = boxValue(*txtcolumns);
    layout.firstValueColumn = boxValue(*txtTOP);
    if (twoValues) {
        layout.secondValueColumn = boxValue(*txtBOTTOM);
    }
    return layout;
}

void frmDataTextFile::Command1_Click() {
    // 10 itself passes and 11 is refused. A hidden txtBOTTOM does no harm, since Form_Activate
    // emptied it and it counts as 0. The limit also stands as text in this message, in Label3 and
    // in the key filter, so they must change together.
    if (boxValue(*txtTOP) > kMaxDataColumns || boxValue(*txtBOTTOM) > kMaxDataColumns ||
        boxValue(*txtcolumns) > kMaxDataColumns) {
        ui::msgBox(QStringLiteral("The maximum number of columns allowed is 10."));
        txtTOP->setFocus();
        return;
    }
    // Set before the hide, because hiding ends the showing and the caller then asks accepted().
    accepted_ = true;
    ui::forms::hide(*this);
}

void frmDataTextFile::Command5_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::datasources::forms
