// The busy pointer, twips, the document viewer responder and the program end recorder.
#include "support/forms/form_test.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/document_viewer.h"
#include "platform/ui/program_end.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

namespace {

using namespace tolvane::ui;
using tolvane::testsupport::FormTest;

// The scale is a plain division by 15: 1440 / 15 = 96 and 9915 / 15 = 661.
TEST(Twips, FifteenTwipsToThePixel) {
    EXPECT_EQ(twipsToPixels(1440), 96);  // one inch at 96 dots per inch
    EXPECT_EQ(twipsToPixels(6885), 459); // the title form's height after its growth
    EXPECT_EQ(twipsToPixels(9915), 661);
    // 34.425 / 15 is 2.295, which comes back as the whole pixel 2.
    EXPECT_EQ(twipsToPixels(34.425), 2);
    EXPECT_DOUBLE_EQ(pixelsToTwips(96), 1440.0);
    // Position and size are scaled alike: 120, 240, 1455 and 375 become 8, 16, 97 and 25.
    EXPECT_EQ(twipsRect(120, 240, 1455, 375), QRect(8, 16, 97, 25));
}

class SmallSeamsTest : public FormTest {};

TEST_F(SmallSeamsTest, BusyCursorShowsTheHourglassAndRestoresTheArrow) {
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // The inner block ends the object's life, so its destructor has run before the checks that
        // follow.
        BusyCursor busy;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_EQ(mousePointer(), MousePointer::Hourglass);
        // Qt keeps override cursors on a stack. A second push here would outlast the one restore
        // at the end of the block, and the null check below would fail.
        setMousePointer(MousePointer::Hourglass); // not stacked
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(mousePointer(), MousePointer::Arrow);
}

TEST_F(SmallSeamsTest, ViewerAndProgramEndAreRecorded) {
    EXPECT_TRUE(openDocument(QStringLiteral("/opt/guide.pdf")));
    setViewerAvailable(false);
    // A refused document is still recorded, so the list holds both paths in the order they were
    // asked for.
    EXPECT_FALSE(openDocument(QStringLiteral("/opt/other.pdf")));
    EXPECT_EQ(openedDocuments(),
              (QStringList{QStringLiteral("/opt/guide.pdf"), QStringLiteral("/opt/other.pdf")}));
    endProgram();
    EXPECT_EQ(programEndCount(), 1);
}

} // namespace

namespace {

using tolvane::ui::namedCaption;

TEST(NamedCaption, KeepsBlanksAndWrapsAtItsWidth) {
    QWidget form;
    const QString caption = QStringLiteral("Enter the sizes          of each stratum");
    QLabel* label = namedCaption(&form, QStringLiteral("Label7"), caption);
    EXPECT_EQ(label->objectName(), QStringLiteral("Label7"));
    EXPECT_EQ(label->text(), caption);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    const QFontMetrics metrics(label->font());
    // This width is narrower than the caption, so a label that wraps needs at least two lines,
    // while one that does not would report the height of one.
    const int width = metrics.horizontalAdvance(QStringLiteral("Enter the sizes   "));
    EXPECT_GE(label->heightForWidth(width), 2 * metrics.lineSpacing());
}

} // namespace
