// Enter and Return press the focused command button on every form, as on a desktop: checked
// on every registered form (so a form is covered as soon as it registers), and end to end on
// forms of each family, whose HELP button then opens the user guide.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

namespace tolvane::testsupport {
namespace {

std::vector<std::string> formNames() {
    std::vector<std::string> names;
    for (const QString& name : ui::forms::registeredNames()) {
        names.push_back(name.toStdString());
    }
    return names;
}

class EveryFormEnterTest : public FormTest, public ::testing::WithParamInterface<std::string> {};

// Each button that shows is pressed by Return and by the keypad's Enter, once per key.  The
// form's own handlers are taken off the buttons first, so that nothing but the press counts.
TEST_P(EveryFormEnterTest, ReturnAndEnterPressTheFocusedButton) {
    const QString name = QString::fromStdString(GetParam());
    ui::TolvaneForm* form = ui::forms::find(name);
    ASSERT_NE(form, nullptr);
    ui::forms::show(*form);
    QCoreApplication::processEvents();
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (button->isVisibleTo(form) && button->isEnabled() && button->window() == form) {
            buttons.push_back(button);
        }
    }
    for (QPushButton* button : buttons) {
        QObject::disconnect(button, nullptr, nullptr, nullptr);
        int presses = 0;
        QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
        focus(*button);
        ASSERT_EQ(form->focusWidget(), button) << button->objectName().toStdString();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(presses, 2) << name.toStdString() << '.' << button->objectName().toStdString();
        QObject::disconnect(button, nullptr, nullptr, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredForm, EveryFormEnterTest, ::testing::ValuesIn(formNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

class EnterKeyTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        showMainMenu(); // the program's folder is known once the main menu has loaded
        state::programState().AppFolder = folder.path().toStdString();
        QFile guide(folder.filePath(QStringLiteral("UserGuide2007.pdf")));
        ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
        guide.write("%PDF-1.4\n");
    }

    QTemporaryDir folder;
};

// The HELP button of the main menu and of forms of each family (variable and attribute
// appraisals, results, sample sizes, random numbers, data sources) opens the user guide on
// Return, as a click does.
TEST_F(EnterKeyTest, ReturnOnHelpOpensTheGuideOnFormsOfEachFamily) {
    struct Case {
        QString form;
        QString button;
    };
    const Case cases[] = {
        {QStringLiteral("frmTOLVANE"), QStringLiteral("Command2")},
        {QStringLiteral("frmVarSRS"), QStringLiteral("cmdHELP")},
        {QStringLiteral("frmAttrSRS"), QStringLiteral("cmdHELP")},
        {QStringLiteral("frmOutVarSRS"), QStringLiteral("cmdHELP")},
        {QStringLiteral("frmVarSampleSize"), QStringLiteral("cmdHELP")},
        {QStringLiteral("frmSingleStage"), QStringLiteral("cmdHELP")},
        {QStringLiteral("frmInputFile"), QStringLiteral("cmdHELP")},
    };
    qsizetype opened = 0;
    for (const Case& c : cases) {
        ui::TolvaneForm* form = ui::forms::find(c.form);
        ASSERT_NE(form, nullptr) << c.form.toStdString();
        ui::forms::show(*form);
        auto& help = control<QPushButton>(*form, c.button);
        focus(help);
        pressKey(help, Qt::Key_Return);
        EXPECT_EQ(openedDocuments().size(), ++opened) << c.form.toStdString();
        EXPECT_TRUE(messageBoxes().empty()) << messageTexts().join(QLatin1Char('|')).toStdString();
        ui::forms::hide(*form);
    }
}

// Return in a text box presses no button (the boxes' key filters drop it), and a button without
// the focus is not pressed.
TEST_F(EnterKeyTest, ReturnElsewherePressesNothing) {
    ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmVarSRS"));
    ASSERT_NE(form, nullptr);
    ui::forms::show(*form);
    auto& name = control<QLineEdit>(*form, "txtauditname");
    focus(name);
    pressKey(name, Qt::Key_Return);
    pressKey(name, Qt::Key_Enter, Qt::KeypadModifier);
    pressKey(*form, Qt::Key_Return);
    EXPECT_TRUE(openedDocuments().isEmpty());
    EXPECT_TRUE(messageBoxes().empty());
    EXPECT_TRUE(form->isVisible());
}

} // namespace
} // namespace tolvane::testsupport
