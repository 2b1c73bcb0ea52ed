// The shared key filter on real text boxes: digits, decimals and the 40-character audit name,
// with keys typed as the user types them.
#include "support/forms/form_test.h"

#include "platform/ui/key_filter.h"

#include <QLineEdit>

namespace {

using namespace tolvane::ui;
using tolvane::testsupport::FormTest;

// Each test gets a fresh window with one empty text box. No filter is installed here, so a test
// must call installKeyFilter with its own mode before it types.
class KeyFilterTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        window.setObjectName(QStringLiteral("frmKeys"));
        box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("txtsize"));
        window.show();
    }

    QWidget window;
    // Owned by window as its Qt parent, which deletes it, so the fixture must not.
    QLineEdit* box = nullptr;
};

TEST_F(KeyFilterTest, DigitBoxTakesDigitsAndBackspaceOnly) {
    installKeyFilter(*box, KeyFilterMode::Digits);
    type(*box, QStringLiteral("12a.3-4, 5"));
    EXPECT_EQ(box->text(), QStringLiteral("12345"));
    pressKey(*box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("1234"));
    pressKey(*box, Qt::Key_Return);
    pressKey(*box, Qt::Key_V, Qt::ControlModifier); // paste is a refused control character
    EXPECT_EQ(box->text(), QStringLiteral("1234"));
    pressKey(*box, Qt::Key_Home);
    // Home puts the cursor before the 1, so Delete turns 1234 into 234.
    pressKey(*box, Qt::Key_Delete); // keys that make no character pass
    EXPECT_EQ(box->text(), QStringLiteral("234"));
}

TEST_F(KeyFilterTest, DecimalBoxAlsoTakesPoints) {
    installKeyFilter(*box, KeyFilterMode::Decimal);
    // Only x and the minus are dropped. Points are not counted, so the second one stays although
    // 3.14.1 is no number.
    type(*box, QStringLiteral("3.1x4.1-"));
    EXPECT_EQ(box->text(), QStringLiteral("3.14.1"));
}

TEST_F(KeyFilterTest, AuditNameStopsAtFortyAndThenRefusesBackspace) {
    installKeyFilter(*box, KeyFilterMode::AuditName);
    type(*box, QString(39, QLatin1Char('a')));
    // With 39 characters in the box, b is the fortieth, and c and d are refused.
    type(*box, QStringLiteral("bcd"));
    EXPECT_EQ(box->text(), QString(39, QLatin1Char('a')) + QLatin1Char('b'));
    pressKey(*box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().size(), 40) << "a full box refuses Backspace";
    // The cursor is still at the end, where Delete has nothing to remove. End and Left then put it
    // before the b, so the next Delete takes the length to 39, and below 40 Backspace works again.
    pressKey(*box, Qt::Key_Delete);
    pressKey(*box, Qt::Key_End);
    pressKey(*box, Qt::Key_Left);
    pressKey(*box, Qt::Key_Delete);
    EXPECT_EQ(box->text().size(), 39) << "Delete still removes a character";
    pressKey(*box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().size(), 38);
}

TEST_F(KeyFilterTest, TheBoxHookRunsAfterTheFilterWithItsVerdict) {
    std::vector<int> seen;
    installKeyFilter(*box, KeyFilterMode::Digits, [&](int& key) {
        // Recorded before the hook changes the key: the x arrives as 0, already refused by the
        // filter, while the 4 is seen as typed.
        seen.push_back(key);
        // At the 3 the box holds two characters, so it passes. At the 4 it holds three, and
        // setting the key to 0 refuses it. Code 8 is Backspace.
        if (box->text().size() > 2 && key != 8) {
            key = 0;
        }
    });
    type(*box, QStringLiteral("1x234"));
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    EXPECT_EQ(seen, (std::vector<int>{'1', 0, '2', '3', '4'}));
}

TEST(KeyAscii, CodesOfKeyEvents) {
    const auto code = [](int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        return keyAsciiOf(event);
    };
    EXPECT_EQ(code(Qt::Key_5, Qt::NoModifier, QStringLiteral("5")), 53);
    EXPECT_EQ(code(Qt::Key_Backspace, Qt::NoModifier, QString()), 8);
    EXPECT_EQ(code(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), 13);
    // Control with a letter gives the letter's place in the alphabet, 22 for V and 3 for C, even
    // though the event carries no text.
    EXPECT_EQ(code(Qt::Key_V, Qt::ControlModifier, QString()), 22);
    EXPECT_EQ(code(Qt::Key_C, Qt::ControlModifier, QString()), 3);
    // No value means the key makes no character, which differs from 0, a refused one.
    EXPECT_EQ(code(Qt::Key_Delete, Qt::NoModifier, QString()), std::nullopt);
    EXPECT_EQ(code(Qt::Key_Left, Qt::NoModifier, QString()), std::nullopt);
    EXPECT_EQ(code(Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-")), 45);
}

} // namespace
