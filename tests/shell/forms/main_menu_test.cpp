// The main menu: its menu bar as designed, each item enabled exactly when its form is built,
// the items that set controls on their forms, activation, About, HELP, EXIT and the close box.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "shell/forms/frmAbout.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/main_menu_table.h"
#include "state/program_state.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace tolvane::shell {

// Stands in for a method form of another area: a few named controls, its handlers counted.
class frmStandIn : public ui::TolvaneForm {
    Q_OBJECT

public:
    // Builds the controls in the state opposite to what the menu items should set, so that a test
    // can tell an item's work from the starting state. The parent passed to each control owns it,
    // and the object names are what the lookups go by.
    frmStandIn() {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"cmdOK", "Command5", "cmdOpenData", "cmdOpenPU"}) {
            auto* button = new QPushButton(QString::fromLatin1(name), this);
            button->setObjectName(QString::fromLatin1(name));
            layout->addWidget(button);
        }
        // These three start hidden because a menu item has to show them. The button cmdOpenPU
        // stays shown because the two-stage RHC attribute item has to hide it.
        findChild<QPushButton*>(QStringLiteral("cmdOK"))->hide();
        findChild<QPushButton*>(QStringLiteral("Command5"))->hide();
        findChild<QPushButton*>(QStringLiteral("cmdOpenData"))->hide();
        auto* disk = new QRadioButton(QStringLiteral("Text File and Screen"), this);
        disk->setObjectName(QStringLiteral("optDisk"));
        auto* screen = new QRadioButton(QStringLiteral("Screen Only"), this);
        screen->setObjectName(QStringLiteral("optScreen"));
        layout->addWidget(disk);
        layout->addWidget(screen);
        // Radio buttons with the same parent exclude each other, so checking optScreen later also
        // clears this one.
        disk->setChecked(true);
    }
    // Loading and activation are counted apart: a form is loaded once but may be activated again
    // whenever it comes back to the front.
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    int loads = 0;
    int activations = 0;
};

} // namespace tolvane::shell

namespace {

using namespace tolvane;
using namespace tolvane::shell;
using namespace tolvane::shell::forms;
using tolvane::testsupport::FormTest;

class MainMenuTest : public FormTest {
protected:
    // Showing the menu also activates it, and activation has effects of its own: it clears the
    // caller flags and loads the File Information form. The reference is to the registry's own
    // instance, so tests must not delete it.
    frmTOLVANE& showMenu() {
        frmTOLVANE& menu = ui::forms::get<frmTOLVANE>();
        ui::forms::show(menu);
        return menu;
    }

    // Replaces the form that the registry makes under this name. Call it before showMenu, as the
    // tests here do, so that the replacement is in place when the menu is built and activated.
    void standIn(const QString& formName) {
        ui::forms::overrideForTests(formName, []() { return new frmStandIn(); });
    }

    // The cast is unchecked, so the name must be one given to standIn earlier in the same test; a
    // real form under that name would be read as the wrong type.
    frmStandIn& standInForm(const QString& formName) {
        return *static_cast<frmStandIn*>(ui::forms::find(formName));
    }
};

// The menu bar as the design lists it: menu captions, then each menu's entries top to bottom
// ("-" a separator, "> caption" a submenu followed by its entries indented).
QStringList describe(const QMenu& menu, const QString& indent = {}) {
    QStringList lines;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines << indent + QStringLiteral("-");
        } else if (action->menu() != nullptr) {
            // A submenu's caption is followed by its own entries two blanks further in. "Using a
            // Probe Sample" therefore appears with four blanks, as it lies two submenus deep.
            lines << indent + QStringLiteral("> ") + action->text();
            lines << describe(*action->menu(), indent + QStringLiteral("  "));
        } else {
            lines << indent + action->text();
        }
    }
    return lines;
}

TEST_F(MainMenuTest, MenuBarHasTheFiveMenusAndTheirItemsAsDesigned) {
    frmTOLVANE& menu = showMenu();
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("TOLVANE 2007"));
    auto* bar = menu.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList menus;
    for (QAction* action : bar->actions()) {
        menus << action->text();
    }
    // The ampersands are part of the text Qt returns and mark the letter used with Alt, so a
    // changed access key fails here as well as a changed caption.
    EXPECT_EQ(menus, (QStringList{"Random &Numbers", "&Attribute Appraisals",
                                  "&Variable Appraisals", "&Sample Size Determination", "&Help"}));
    EXPECT_EQ(
        describe(control<QMenu>(menu, "mnurandom")),
        (QStringList{"Single Stage Random Numbers", "Sets of Two Numbers", "Sets of Three Numbers",
                     "Sets of Four Numbers", "-", "Frames - Single Stage",
                     "Frames - Sets of Two Numbers", "-", "RHC Sample Selection"}));
    EXPECT_EQ(describe(control<QMenu>(menu, "mnuattrappraisals")),
              (QStringList{"Unrestricted", "Stratified", "-", "Two-Stage Unrestricted",
                           "Three-Stage Unrestricted", "-", "Two-Stage RHC", "Three-Stage RHC", "-",
                           "Stratified Cluster", "Stratified Multistage"}));
    EXPECT_EQ(describe(control<QMenu>(menu, "mnuvarappraisals")),
              (QStringList{"Unrestricted", "Stratified", "-", "Two-Stage Unrestricted",
                           "Three-Stage Unrestricted", "-", "RHC Two-Stage", "RHC Three-Stage", "-",
                           "Stratified Cluster", "Stratified Multistage", "-", "Poststratification",
                           "-", "Unknown Universe Size"}));
    EXPECT_EQ(describe(control<QMenu>(menu, "mnuother")),
              (QStringList{"> Variable Sample Size Determination", "  > Unrestricted",
                           "    Using a Probe Sample", "    Using Estimated Error Rate",
                           "  Stratified", "-", "Attribute Sample Size Determination"}));
    EXPECT_EQ(describe(control<QMenu>(menu, "mnuhelp")),
              (QStringList{"Help Topics", "About TOLVANE"}));
    // The search goes through all levels of children, so entries of submenus are covered too. F1
    // therefore has to work without being a shortcut of the Help Topics item.
    for (QAction* action : menu.findChildren<QAction*>()) {
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
        EXPECT_FALSE(action->isCheckable()) << action->objectName().toStdString();
    }
}

TEST_F(MainMenuTest, ItemsCarryTheirMenuNames) {
    frmTOLVANE& menu = showMenu();
    // Separators are named as well and are found as actions like the rest. The list follows the
    // menus from left to right and top to bottom, but the order is not checked here.
    const QStringList names{"mnusingle",
                            "mnutwo",
                            "mnuthree",
                            "mnufour",
                            "sepedit1",
                            "mnuframesone",
                            "mnuframestwo",
                            "sepedit2",
                            "mnuRHCsample",
                            "mnuattrsrs",
                            "mnuattrstrat",
                            "attrsep1",
                            "mnuattr2stage",
                            "mnuattr3stage",
                            "sepedit4",
                            "mnuattrrhc2",
                            "mnuattrrhc3",
                            "attrsep2",
                            "mnuattrstrcluster",
                            "mnuattrstrmulti",
                            "mnuvarsrs",
                            "mnuvarstrat",
                            "varsep1",
                            "mnuvar2stage",
                            "mnuvar3Stage",
                            "varsep2",
                            "mnuvarRHC2stage",
                            "mnuvarRHC3stage",
                            "sepedit5",
                            "mnuvarstratcluster",
                            "mnuvarstratmulti",
                            "sepedit6",
                            "mnupoststrat",
                            "sepedit7",
                            "mnuunknownuniv",
                            "mnuvarsamplesize",
                            "mnuVarSampleUnrestricted",
                            "mnuRepAmounts",
                            "mnuEstErrorRate",
                            "mnuVarSampleStratified",
                            "sampsizesep1",
                            "mnuattrsamplesize",
                            "HelpTopics",
                            "About"};
    for (const QString& name : names) {
        EXPECT_NE(menu.findChild<QAction*>(name), nullptr) << name.toStdString();
    }
    // Ties a name to its caption, since the name alone would not tell which item it is.
    EXPECT_EQ(menuItem(menu, "mnuRepAmounts").text(), QStringLiteral("Using a Probe Sample"));
}

TEST_F(MainMenuTest, AnItemIsEnabledExactlyWhenItsFormIsBuilt) {
    frmTOLVANE& menu = showMenu();
    int methodItems = 0;
    for (const MainMenuEntry& entry : mainMenuTable()) {
        // Entries that open no form, such as Help Topics and About, have no registry name to
        // compare with.
        if (entry.opens.empty()) {
            continue;
        }
        ++methodItems;
        // Built from pointer and length, which works even if the table's text has no closing zero.
        const QString name = QString::fromUtf8(entry.name.data(), entry.name.size());
        const QString form = QString::fromUtf8(entry.opens.data(), entry.opens.size());
        // The comparison works both ways: an item enabled without a form fails, and so does a
        // built form whose item stays grey. Registering another form therefore needs no change in
        // this test.
        EXPECT_EQ(menuItem(menu, name).isEnabled(), ui::forms::isRegistered(form))
            << name.toStdString();
    }
    // The menus give 7 random number items, 8 attribute appraisals, 10 variable appraisals and 4
    // sample-size items, 29 together. The count also keeps the loop from passing on an empty
    // table.
    EXPECT_EQ(methodItems, 29);
    EXPECT_TRUE(menuItem(menu, "HelpTopics").isEnabled());
    EXPECT_TRUE(menuItem(menu, "About").isEnabled());
}

TEST_F(MainMenuTest, EveryEnabledMethodItemHidesTheMenuAndShowsItsForm) {
    frmTOLVANE& menu = showMenu();
    for (const MainMenuEntry& entry : mainMenuTable()) {
        const QString name = QString::fromUtf8(entry.name.data(), entry.name.size());
        const QString formName = QString::fromUtf8(entry.opens.data(), entry.opens.size());
        // Runs over the real registered forms, so what this test covers grows with them; disabled
        // items are passed over.
        if (entry.opens.empty() || !menuItem(menu, name).isEnabled()) {
            continue;
        }
        chooseMenu(menuItem(menu, name));
        EXPECT_FALSE(menu.isVisible()) << name.toStdString();
        // Asks for the instance already loaded, so a null here means that the menu item itself did
        // not load the form.
        ui::TolvaneForm* form = ui::forms::loadedInstance(formName);
        ASSERT_NE(form, nullptr) << name.toStdString();
        EXPECT_TRUE(form->isVisible()) << name.toStdString();
        EXPECT_EQ(ui::forms::activeForm(), form) << name.toStdString();
        // Choosing an item hides the menu, so it has to be brought back before the next item is
        // chosen. The form is hidden first so that it does not stay in front.
        ui::forms::hide(*form);
        ui::forms::show(menu);
    }
}

TEST_F(MainMenuTest, PlainItemsLoadAndShowTheirFormModeless) {
    const QStringList plain{"frmSingleStage",        "frmAttrSRS",
                            "frmVarStrat",           "frmVarSampleSize",
                            "frmVarSampleSizeStrat", "frmAttrSampleSize"};
    for (const QString& form : plain) {
        standIn(form);
    }
    frmTOLVANE& menu = showMenu();
    // Paired by position with the form names above, so both lists must keep the same order and
    // length: mnuRepAmounts, the fourth, opens frmVarSampleSize.
    const QStringList items{
        "mnusingle",        "mnuattrsrs", "mnuvarstrat", "mnuRepAmounts", "mnuVarSampleStratified",
        "mnuattrsamplesize"};
    for (qsizetype i = 0; i < items.size(); ++i) {
        ASSERT_TRUE(menuItem(menu, items[i]).isEnabled()) << items[i].toStdString();
        chooseMenu(menuItem(menu, items[i]));
        frmStandIn& form = standInForm(plain[i]);
        EXPECT_FALSE(menu.isVisible());
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.isShownModal());
        // Exactly one load and one activation, because each form is opened once in this loop. A
        // second count would mean that the menu item showed or loaded it twice.
        EXPECT_EQ(form.loads, 1);
        EXPECT_EQ(form.activations, 1);
        ui::forms::hide(form);
        ui::forms::show(menu);
    }
}

TEST_F(MainMenuTest, UnrestrictedVariableItemShowsSpecifyInputFile) {
    standIn(QStringLiteral("frmVarSRS"));
    frmTOLVANE& menu = showMenu();
    // Fetched before the item is chosen so that the button can be set beforehand; the checks after
    // the choice use this same pointer, so the menu must show this instance and not a new one.
    ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmVarSRS"));
    control<QPushButton>(*form, "cmdOK").hide(); // as a previous run leaves it
    chooseMenu(menuItem(menu, "mnuvarsrs"));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(form->isVisible());
    // Qt calls a control visible only if its form is visible too, so this needs both the form
    // shown and the button no longer hidden.
    EXPECT_TRUE(control<QPushButton>(*form, "cmdOK").isVisible());
}

TEST_F(MainMenuTest, RhcSampleSelectionItemShowsContinue) {
    standIn(QStringLiteral("frmRHCsample"));
    frmTOLVANE& menu = showMenu();
    chooseMenu(menuItem(menu, "mnuRHCsample"));
    ui::TolvaneForm* form = ui::forms::loadedInstance(QStringLiteral("frmRHCsample"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The button was hidden when the form was made, so seeing it now shows that the menu item
    // turned it on.
    EXPECT_TRUE(control<QPushButton>(*form, "Command5").isVisible());
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(MainMenuTest, TwoStageRhcAttributeItemSetsItsFormForADataFileAndTheScreen) {
    standIn(QStringLiteral("frmAttrRHC2Stage"));
    frmTOLVANE& menu = showMenu();
    chooseMenu(menuItem(menu, "mnuattrrhc2"));
    ui::TolvaneForm* form = ui::forms::loadedInstance(QStringLiteral("frmAttrRHC2Stage"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // All four control checks differ from the starting state of the form: cmdOpenData was hidden,
    // cmdOpenPU was shown, and optDisk was the checked choice.
    EXPECT_TRUE(control<QPushButton>(*form, "cmdOpenData").isVisible());
    EXPECT_FALSE(control<QPushButton>(*form, "cmdOpenPU").isVisible());
    EXPECT_TRUE(control<QRadioButton>(*form, "optScreen").isChecked());
    EXPECT_FALSE(control<QRadioButton>(*form, "optDisk").isChecked());
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(MainMenuTest, ActivationClearsTheCallerFlagsAndHidesTheFileInformationForm) {
    standIn(QStringLiteral("frmInputFile"));
    frmTOLVANE& menu = showMenu();
    ui::TolvaneForm* inputFile = ui::forms::loadedInstance(QStringLiteral("frmInputFile"));
    ASSERT_NE(inputFile, nullptr) << "activation hides the form, which loads it";
    EXPECT_FALSE(inputFile->isVisible());

    // A method form's "Main Menu" shows the File Information form and comes back.
    state::ProgramState& program = state::programState();
    // The three flags get values other than None first; otherwise the checks at the end would hold
    // even if activation cleared nothing.
    program.FileNamesCallerRandom = state::FileNamesRandomCaller::ThreeStage;
    program.FileNamesCallerFrames = state::FileNamesFramesCaller::FrameTwo;
    program.FileNamesCallerRHC = state::FileNamesRhcCaller::RhcSample;
    // The menu has to be hidden and shown again, because it is the new activation that clears the
    // flags and hides the form.
    ui::forms::hide(menu);
    ui::forms::show(*inputFile);
    ui::forms::show(menu);
    EXPECT_FALSE(inputFile->isVisible());
    EXPECT_EQ(program.FileNamesCallerRandom, state::FileNamesRandomCaller::None);
    EXPECT_EQ(program.FileNamesCallerFrames, state::FileNamesFramesCaller::None);
    EXPECT_EQ(program.FileNamesCallerRHC, state::FileNamesRhcCaller::None);
}

TEST_F(MainMenuTest, AboutLeavesTheMenuVisibleAndItsOkReactivatesTheMenu) {
    frmTOLVANE& menu = showMenu();
    chooseMenu(menuItem(menu, "About"));
    frmAbout& about = ui::forms::get<frmAbout>();
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About TOLVANE"));
    EXPECT_EQ(control<QLabel>(about, "Label1").text(), QStringLiteral(" TOLVANE 2007"));
    EXPECT_EQ(control<QLabel>(about, "Label2").text(), QStringLiteral("            Version 2"));
    // Two line breaks, so the label has three lines; their wording is left open.
    EXPECT_EQ(control<QLabel>(about, "Label3").text().count(QLatin1Char('\n')), 2);

    // Set after About has opened, so the first activation cannot be what clears them. The menu was
    // visible all along, which leaves its reactivation by the OK button as the cause.
    state::programState().FileNamesCallerRandom = state::FileNamesRandomCaller::SingleStage;
    state::programState().FileNamesCallerRHC = state::FileNamesRhcCaller::RhcSample;
    click(control<QPushButton>(about, "Command1"));
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(ui::forms::activeForm(), &menu);
    EXPECT_EQ(state::programState().FileNamesCallerRandom, state::FileNamesRandomCaller::None);
    EXPECT_EQ(state::programState().FileNamesCallerRHC, state::FileNamesRhcCaller::None);
}

TEST_F(MainMenuTest, CloseBoxAsksAndNoKeepsTheMenu) {
    frmTOLVANE& menu = showMenu();
    // The answer has to be queued before the close, since the question is asked and answered
    // inside closeByUser.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(menu);
    // Must stop the test when it fails, because front() on an empty list is undefined.
    ASSERT_EQ(messageBoxes().size(), 1u);
    const ui::MessageBoxRequest& question = messageBoxes().front();
    EXPECT_EQ(question.text, QStringLiteral("Do you want to exit TOLVANE?"));
    EXPECT_EQ(question.buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(question.icon, ui::MsgIcon::Question);
    EXPECT_EQ(question.title, QStringLiteral("TOLVANE"));
    EXPECT_EQ(programEndCount(), 0);
    EXPECT_TRUE(ui::forms::isLoaded(QStringLiteral("frmTOLVANE")));
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(MainMenuTest, CloseBoxYesEndsTheProgram) {
    frmTOLVANE& menu = showMenu();
    answerNextMessageBox(ui::MsgResult::Yes);
    closeByUser(menu);
    EXPECT_EQ(programEndCount(), 1);
    // One question in all: ending the program after Yes must not close the menu in a way that asks
    // again.
    EXPECT_EQ(messageBoxes().size(), 1u);
}

TEST_F(MainMenuTest, ExitEndsWithoutAsking) {
    frmTOLVANE& menu = showMenu();
    // No answer is queued here because EXIT goes straight to the end of the program, unlike the
    // close box, which asks first.
    click(control<QPushButton>(menu, "Command1"));
    EXPECT_EQ(programEndCount(), 1);
    EXPECT_TRUE(messageBoxes().empty());
}

// Adds a temporary program folder, empty at first, so that each test decides whether the user
// guide is there.
class UserGuideTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        frmTOLVANE& menu = showMenu();
        // Points the search for the guide at the temporary folder. It is set after the menu is
        // shown, so the menu has to read AppFolder when help is asked for and not keep an earlier
        // value.
        state::programState().AppFolder = folder.path().toStdString();
        helpButton = &control<QPushButton>(menu, "Command2");
    }

    QString guidePath() const { return folder.filePath(QStringLiteral("UserGuide2007.pdf")); }

    void writeGuide() const {
        QFile guide(guidePath());
        ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
        // The first line of a PDF is enough, since these tests look at which path is opened and
        // not at what the file holds. The QFile closes and writes out its data when it leaves this
        // function, before HELP is clicked.
        guide.write("%PDF-1.4\n");
    }

    // Deletes the folder and the guide in it when the test object goes, so no guide is left for
    // the next test.
    QTemporaryDir folder;
    QPushButton* helpButton = nullptr;
};

TEST_F(UserGuideTest, MissingGuideGivesAMessageNamingThePathsLookedIn) {
    ASSERT_EQ(helpButton->text(), QStringLiteral("HELP"));
    click(*helpButton);
    EXPECT_TRUE(openedDocuments().isEmpty());
    // Must stop the test if no message came, as the next line takes the first one. The text has to
    // name both places searched, the program folder from the state and the folder of the running
    // executable.
    ASSERT_EQ(messageTexts().size(), 1);
    const QString message = messageTexts().front();
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("The user guide UserGuide2007.pdf was not found.  It was looked for as:")));
    EXPECT_TRUE(message.contains(guidePath()));
    EXPECT_TRUE(message.contains(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/UserGuide2007.pdf")));
}

TEST_F(UserGuideTest, PresentGuideOpensInTheViewerFromHelpButtonMenuAndF1) {
    writeGuide();
    click(*helpButton);
    chooseMenu(menuItem(ui::forms::get<frmTOLVANE>(), "HelpTopics"));
    pressKey(ui::forms::get<frmTOLVANE>(), Qt::Key_F1);
    // One opening for each of the three ways, all with the same path. A list of two or four would
    // show that one way did nothing or opened the guide twice.
    EXPECT_EQ(openedDocuments(), (QStringList{guidePath(), guidePath(), guidePath()}));
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(UserGuideTest, NoViewerGivesAMessageNamingTheGuide) {
    // The guide has to exist here, or the message about a missing file would come instead of the
    // one about the viewer.
    writeGuide();
    setViewerAvailable(false);
    click(*helpButton);
    // Compares the whole list, so a second message would fail the test as well as a changed
    // wording.
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("The user guide ") + guidePath() +
                                          QStringLiteral(" could not be opened.  No program for "
                                                         "viewing PDF files was found.")});
}

} // namespace

#include "main_menu_test.moc"
