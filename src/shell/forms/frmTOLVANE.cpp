/*
 * Builds the main menu from the rows of mainMenuTable() and leads from it to the method forms. A
 * row that names a form is wired to openMethodForm or, for three rows, to a slot that first sets
 * controls on the target form. These handlers hide the main menu and show the form they find by
 * its registered name. Loading stores the current folder in the shared program state, where
 * UserGuideHelp reads it, and activation clears the caller flags held there.
 */
#include "shell/forms/frmTOLVANE.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/frmAbout.h"
#include "shell/forms/title_picture.h"
#include "shell/forms/user_guide_help.h"
#include "shell/main_menu_table.h"
#include "state/program_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace tolvane::shell::forms {

TOLVANE_REGISTER_FORM(frmTOLVANE)

namespace {

// The length is passed because a string_view need not end in a zero byte.
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// Shows or hides a control of another form by its name (nothing when the form lacks it).
void setControlVisible(ui::TolvaneForm& form, const QString& name, bool visible) {
    // findChild searches nested children too and returns null when no widget has the name.
    if (auto* control = form.findChild<QWidget*>(name)) {
        control->setVisible(visible);
    }
}

} // namespace

frmTOLVANE::frmTOLVANE() {
    setWindowTitle(QStringLiteral("TOLVANE 2007"));
    ui::setBackColor(*this, Qt::white);

    auto* bar = ui::namedControl<QMenuBar>(this, QStringLiteral("MenuBar"));
    // Each entry belongs to the nearest entry above it of the next lower level.
    std::vector<QMenu*> openMenus(5, nullptr);
    // openMenus is indexed by level: menus of levels 1 to 4 have their own slot and slot 0 stays
    // null. A submenu opened at level 5 would need a larger vector.
    const auto table = mainMenuTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MainMenuEntry& entry = table[i];
        // A row opens a submenu when the next row lies deeper: mnuvarsamplesize (2) is followed by
        // mnuVarSampleUnrestricted (3), while mnuEstErrorRate (4) is followed by a 3 and stays a
        // plain item. The bound check covers the last row.
        const bool opensSubmenu = i + 1 < table.size() && table[i + 1].level > entry.level;
        const QString name = text(entry.name);
        const QString caption = text(entry.caption);
        QAction* action = nullptr;
        if (entry.level == 1) {
            QMenu* menu = bar->addMenu(caption);
            openMenus[1] = menu;
            menu->setObjectName(name);
            action = menu->menuAction();
        } else if (isSeparator(entry)) {
            action = openMenus[entry.level - 1]->addSeparator();
        } else if (opensSubmenu) {
            QMenu* submenu = openMenus[entry.level - 1]->addMenu(caption);
            openMenus[entry.level] = submenu;
            submenu->setObjectName(name);
            action = submenu->menuAction();
        } else {
            // The parent is one level up, so mnuRepAmounts at level 4 goes into openMenus[3]. A
            // row that skipped a level would find a null pointer or an earlier menu there.
            action = openMenus[entry.level - 1]->addAction(caption);
        }
        action->setObjectName(name);
        if (entry.opens.empty()) {
            continue;
        }
        const QString target = text(entry.opens);
        // Checked once, while the menu is built, so a form has to be registered before this
        // constructor runs.
        action->setEnabled(ui::forms::isRegistered(target));
        // These three are told apart by row name; a renamed row would fall through to
        // openMethodForm and its form would be shown without the preparation.
        if (entry.name == "mnuvarsrs") {
            connect(action, &QAction::triggered, this, &frmTOLVANE::mnuvarsrs_Click);
        } else if (entry.name == "mnuRHCsample") {
            connect(action, &QAction::triggered, this, &frmTOLVANE::mnuRHCsample_Click);
        } else if (entry.name == "mnuattrrhc2") {
            connect(action, &QAction::triggered, this, &frmTOLVANE::mnuattrrhc2_Click);
        } else {
            // The target is captured by value because the loop's string is gone by the time the
            // item is clicked.
            connect(action, &QAction::triggered, this,
                    [this, target]() { openMethodForm(target); });
        }
    }
    // The Help rows name no form, so the loop left them unconnected. They are found here by object
    // name, which has to match the table.
    connect(findChild<QAction*>(QStringLiteral("HelpTopics")), &QAction::triggered, this,
            &frmTOLVANE::HelpTopics_Click);
    connect(findChild<QAction*>(QStringLiteral("About")), &QAction::triggered, this,
            &frmTOLVANE::About_Click);

    auto* picture = ui::namedControl<QLabel>(this, QStringLiteral("Picture1"));
    picture->setPixmap(titlePicture());
    picture->setAlignment(Qt::AlignCenter);

    auto* band = ui::namedControl<QLabel>(this, QStringLiteral("Label4"));
    band->setFixedHeight(12);
    ui::setBackColor(*band, QColor(30, 110, 140));

    auto* help =
        ui::namedControl<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("HELP"));
    ui::setBackColor(*help, ui::HelpButtonColor);
    auto* exit =
        ui::namedControl<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("EXIT"));
    ui::setBackColor(*exit, ui::ExitButtonColor);
    connect(help, &QPushButton::clicked, this, &frmTOLVANE::Command2_Click);
    connect(exit, &QPushButton::clicked, this, &frmTOLVANE::Command1_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addSpacing(40);
    buttons->addWidget(exit);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(picture, 1);
    layout->addWidget(band);
    layout->addLayout(buttons);
}

void frmTOLVANE::Form_Load() {
    // Taken once per load, so a later change of the current folder does not move the place where
    // the guide is looked for first.
    state::programState().AppFolder = QDir::currentPath().toStdString();
}

void frmTOLVANE::Form_Activate() {
    state::ProgramState& program = state::programState();
    program.FileNamesCallerRandom = state::FileNamesRandomCaller::None;
    program.FileNamesCallerFrames = state::FileNamesFramesCaller::None;
    program.FileNamesCallerRHC = state::FileNamesRhcCaller::None;
    // Hiding it also loads it; the unrestricted form's "Main Menu" may just have shown it.
    if (ui::TolvaneForm* inputFile = ui::forms::find(QStringLiteral("frmInputFile"))) {
        ui::forms::hide(*inputFile);
    }
}

void frmTOLVANE::Form_QueryUnload(bool& cancel) {
    ExitConfirmation(cancel);
}

void frmTOLVANE::openMethodForm(const QString& formName) {
    ui::forms::hide(*this);
    if (ui::TolvaneForm* form = ui::forms::find(formName)) {
        ui::forms::show(*form);
    }
}

void frmTOLVANE::mnuvarsrs_Click() {
    ui::forms::hide(*this);
    if (ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmVarSRS"))) {
        setControlVisible(*form, QStringLiteral("cmdOK"), true);
        ui::forms::show(*form);
    }
}

void frmTOLVANE::mnuRHCsample_Click() {
    ui::forms::hide(*this);
    if (ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmRHCsample"))) {
        setControlVisible(*form, QStringLiteral("Command5"), true);
        ui::forms::show(*form);
    }
}

void frmTOLVANE::mnuattrrhc2_Click() {
    ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmAttrRHC2Stage"));
    if (form != nullptr) {
        // The controls are set before the form is shown, so it appears with the data file button
        // in place of cmdOpenPU.
        setControlVisible(*form, QStringLiteral("cmdOpenData"), true);
        setControlVisible(*form, QStringLiteral("cmdOpenPU"), false);
        if (auto* screenOnly = form->findChild<QAbstractButton*>(QStringLiteral("optScreen"))) {
            // setChecked emits toggled but not clicked, so only handlers of toggled react.
            screenOnly->setChecked(true);
        }
    }
    ui::forms::hide(*this);
    if (form != nullptr) {
        ui::forms::show(*form);
    }
}

void frmTOLVANE::HelpTopics_Click() {
    UserGuideHelp();
}

void frmTOLVANE::About_Click() {
    ui::forms::show<frmAbout>();
}

void frmTOLVANE::Command1_Click() {
    EndProgram();
}

void frmTOLVANE::Command2_Click() {
    UserGuideHelp();
}

} // namespace tolvane::shell::forms
