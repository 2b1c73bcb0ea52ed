/*
 * Shows, read-only, the output file names chosen on a generator form and leads the user back to
 * that form. On each activation it works out the caller from the codes in the program state, reads
 * the names out of that form's own file dialogs and fits its height to the number of rows. It
 * keeps no record of the caller: the return button works it out again, so the codes and the opener
 * property must be set before the dialog is shown and stay unchanged while it is open.
 */
#include "randomnumbers/forms/frmFileNames.h"

#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"
#include "randomnumbers/forms/generator_controls.h"
#include "randomnumbers/output_file_names.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmFileNames)

namespace {
constexpr double clientWidth = 7080;
// The height at construction only; placeButtons sets another as soon as there are rows to list.
constexpr double designClientHeight = 4545;
// The window's title bar and borders, which the listing's outer heights include.
constexpr double frameHeight = 405;

// The random-number form of a caller code, with its backing label and "Check File Names".
struct RandomCaller {
    const char* form;
    const char* backdrop;
    const char* checkButton;
};

// The table follows the numeric values of the caller codes, so both must keep the same order: code
// 3 gives callers[2], which is frmThreeStage with Label13 and Command4. A code outside 1 to 4
// gives null. The table is static, so the returned pointer stays valid.
const RandomCaller* randomCaller(state::FileNamesRandomCaller code) {
    static const RandomCaller callers[] = {{"frmSingleStage", "Label2", "Command3"},
                                           {"frmTwoStage", "label12", "Command3"},
                                           {"frmThreeStage", "Label13", "Command4"},
                                           {"frmFourStage", "Label14", "Command4"}};
    const int index = static_cast<int>(code);
    return index >= 1 && index <= 4 ? &callers[index - 1] : nullptr;
}

// Gives null for a code that is neither of the two frames forms, which callers take as "no frames
// form asked".
const char* framesCaller(state::FileNamesFramesCaller code) {
    switch (code) {
    case state::FileNamesFramesCaller::FrameOne:
        return "frmFrameOne";
    case state::FileNamesFramesCaller::FrameTwo:
        return "frmFrameTwo";
    default:
        return nullptr;
    }
}

// The generator form the dialog serves: the one that opened it when it said so, else the form
// of the caller code.
QString callerForm(const QWidget& dialog, const char* callerName) {
    // A property that was never set reads as an empty string, which selects the name from the
    // caller code.
    const QString opener = dialog.property(generator_controls::openedByProperty).toString();
    return opener.isEmpty() ? QString::fromLatin1(callerName) : opener;
}

// A name the form does not have is passed over silently, so a misspelt control name shows no
// error.
void setVisibleChild(QWidget& form, const char* name, bool visible) {
    if (auto* child = form.findChild<QWidget*>(QString::fromLatin1(name))) {
        child->setVisible(visible);
    }
}

void focusChild(QWidget& form, const char* name) {
    if (auto* child = form.findChild<QWidget*>(QString::fromLatin1(name))) {
        child->setFocus();
    }
}
} // namespace

frmFileNames::frmFileNames() {
    setWindowTitle(QStringLiteral("File Name(s)"));
    setProperty("HelpContextID", 30); // kept as data; F1 opens the user guide
    ui::resizeTwips(*this, clientWidth, designClientHeight);

    auto* specify =
        ui::placeControl<QLabel>(this, QStringLiteral("lblspecify"),
                                 QStringLiteral("The file names are:"), 120, 240, 2295, 255);
    QFont bold = specify->font();
    bold.setBold(true);
    specify->setFont(bold);

    // Rows stand 480 twips apart, from 720 for the first to 3120 for the sixth. Objects are named
    // from 1, so the labels end at Label6 and the band below takes Label7.
    for (int row = 0; row < 6; ++row) {
        const double top = 720 + 480 * row;
        labels_[row] = ui::placeControl<QLabel>(this, QStringLiteral("Label%1").arg(row + 1),
                                                QStringLiteral("Name"), 240, top, 1815, 255);
        texts_[row] = ui::placeControl<QLineEdit>(this, QStringLiteral("Text%1").arg(row + 1), 2160,
                                                  top, 4695, 285);
        texts_[row]->setReadOnly(true);
        ui::onMouseDown(*texts_[row], [this]() {
            Text_MouseDown();
            return true;
        });
        labels_[row]->hide();
        texts_[row]->hide();
    }

    Label7 = ui::placeControl<QLabel>(this, QStringLiteral("Label7"), 2280, 3720, 3135, 615);
    ui::setBackColor(*Label7, QColor(255, 128, 255));
    Command1 = ui::placeControl<QPushButton>(this, QStringLiteral("Command1"),
                                             QStringLiteral("EXIT"), 720, 3840, 975, 375);
    ui::setBackColor(*Command1, QColor(255, 192, 192));
    Command2 = ui::placeControl<QPushButton>(this, QStringLiteral("Command2"),
                                             QStringLiteral("Return to Previous Screen"), 2640,
                                             3840, 2415, 375);
    ui::setBackColor(*Command2, QColor(192, 192, 255));
    for (QPushButton* button : {Command1, Command2}) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    // The band Label7 covers the whole area of this button, so the button has to lie above it to
    // be seen and clicked.
    Command2->raise();

    connect(Command1, &QPushButton::clicked, this, &frmFileNames::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmFileNames::Command2_Click);
}

void frmFileNames::hideRows() {
    for (int row = 0; row < 6; ++row) {
        labels_[row]->hide();
        texts_[row]->hide();
    }
}

void frmFileNames::Form_Load() {
    hideRows();
}

// Needs rows from 1 to 6, as rows - 1 indexes both tables; Form_Activate ensures this. For 3 rows
// the client height is 3100 - 405 = 2695 and the buttons stand at 2150, with the band at 2030,
// just below the third box, which ends at 1680 + 285 = 1965.
void frmFileNames::placeButtons(int rows) {
    // Outer height and top of the buttons for 1 to 6 rows; the band sits 120 twips higher.
    static constexpr double heights[] = {2700, 2900, 3100, 3700, 4300, 4900};
    static constexpr double buttonTops[] = {1600, 1800, 2150, 2700, 3250, 3800};
    const double top = buttonTops[rows - 1];
    ui::resizeTwips(*this, clientWidth, heights[rows - 1] - frameHeight);
    ui::setGeometryTwips(*Command1, 720, top, 975, 375);
    ui::setGeometryTwips(*Command2, 2640, top, 2415, 375);
    ui::setGeometryTwips(*Label7, 2280, top - 120, 3135, 615);
}

void frmFileNames::Form_Activate() {
    // Comes before the early returns, so that they leave no rows from an earlier caller on view.
    hideRows();
    const state::ProgramState& program = state::programState();
    const state::RandomNumberState& files = program.randomNumbers;
    // There are six rows of controls, so files beyond the sixth are not listed.
    const int count = std::min(files.OutputFileCount, 6);
    if (count <= 0) {
        return;
    }
    // A random-number caller takes precedence; the frames code is read only when the random code
    // names no form.
    const RandomCaller* random = randomCaller(program.FileNamesCallerRandom);
    const char* callerName =
        random != nullptr ? random->form : framesCaller(program.FileNamesCallerFrames);
    ui::TolvaneForm* caller =
        callerName != nullptr ? ui::forms::loadedInstance(callerForm(*this, callerName)) : nullptr;
    if (caller == nullptr) {
        // No generator form asked: the counts of other output dialogs name no generator's
        // files, so nothing is listed.
        return;
    }
    // These two are hidden on the random-number forms only; Command2_Click later shows the
    // backdrop and check button there instead.
    if (random != nullptr) {
        setVisibleChild(*caller, "lblFileNames", false);
        setVisibleChild(*caller, "cmdFileNames", false);
    }
    for (int row = 0; row < count; ++row) {
        // Rows count from 0, but the file kinds are stored from index 1.
        const state::OutputFileKindCode kind =
            files.OutputFileKind[static_cast<std::size_t>(row + 1)];
        // Kinds 1 to 3 have a dialog of their own number and any other kind uses the fourth: kind
        // 2 reads CommonDialog2, kind 5 reads CommonDialog4.
        const int dialogNumber =
            static_cast<int>(kind) >= 1 && static_cast<int>(kind) <= 3 ? static_cast<int>(kind) : 4;
        labels_[row]->setText(QString::fromStdString(outputFileKindCaption(kind)));
        const auto* dialog = caller->findChild<ui::CommonDialog*>(
            QStringLiteral("CommonDialog%1").arg(dialogNumber));
        // Without a matching dialog the row still appears, with its caption and an empty box.
        texts_[row]->setText(dialog != nullptr ? dialog->FileName : QString());
        labels_[row]->show();
        texts_[row]->show();
    }
    placeButtons(count);
}

// Empties the texts but leaves the rows as visible as they were; the next activation refills the
// rows it lists.
void frmFileNames::clearFileNameBoxes() {
    for (QLineEdit* text : texts_) {
        text->clear();
    }
}

void frmFileNames::Command1_Click() {
    shell::forms::EndProgram();
}

void frmFileNames::Command2_Click() {
    ui::forms::hide(*this);
    const state::ProgramState& program = state::programState();
    if (const RandomCaller* random = randomCaller(program.FileNamesCallerRandom)) {
        // Resolved through callerForm just as in Form_Activate, so the user returns to the form
        // whose files were listed.
        if (ui::TolvaneForm* form = ui::forms::find(callerForm(*this, random->form))) {
            setVisibleChild(*form, "lblFileNames", false);
            setVisibleChild(*form, "cmdFileNames", false);
            setVisibleChild(*form, random->backdrop, true);
            setVisibleChild(*form, random->checkButton, true);
            ui::forms::show(*form);
            focusChild(*form, "cmdcontinue");
        }
    }
    if (const char* frames = framesCaller(program.FileNamesCallerFrames)) {
        if (ui::TolvaneForm* form = ui::forms::find(callerForm(*this, frames))) {
            ui::forms::show(*form);
            // Comes after show because the frames form puts the focus on the audit name when
            // activated; here CONTINUE should have it.
            focusChild(*form, "cmdcontinue");
        }
    }
    ui::forms::hide(*this);
}

// Moves the focus to the return button, so the cursor does not stay in a box that takes no typing.
void frmFileNames::Text_MouseDown() {
    ui::msgBox(QStringLiteral("This form is Read Only. No changes can be made."));
    Command2->setFocus();
}

} // namespace tolvane::randomnumbers::forms
