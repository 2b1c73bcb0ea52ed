// The frames forms driven headless: from their menu items through the frame entry pages,
// File Name(s), the review dialog, the run and the summary, and back; the checks of the count
// box and of the pages.  The numbers are those of tests/randomnumbers/reference/
// reference_frames.py.
#include "support/forms/random_number_form_test.h"
#include "support/forms/text_lines.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmFileNames.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;

using testsupport::ending;

// One form's road: its menu item, its frames, and the run of the reference script.
struct Road {
    const char* menuItem;
    const char* formName;
    // Name of the entry pages' form; the whole-road test also reads its eleventh character, O or
    // T, to pick the expected caller.
    const char* pagesName;
    const char* summaryName;
    std::vector<std::vector<const char*>> frames; // low, high[, low2, high2]
    const char* seed;
    const char* sequential;
    const char* spares;
    // Size of the population as the summary prints it, spaces included. The single stage adds up
    // its ranges, 100 + 50 + 1 = 151; the sets of two add up products, 3 * 3 + 2 * 2 + 2 * 6 = 25.
    const char* universe;
    QString firstTextLine; // the first number line of the text report
    // Zero-padded fields without separators, holding the same numbers as firstTextLine: 0004
    // 0000000005 0001 0000000005 is 4, 5, 1, 5. The sets of two have one more field of ten digits
    // at the end.
    const char* firstRecord;
    // Serves as the zero-based index of the first number line, so it has to change with any line
    // added to the report's heading.
    int headingLines;
};

// reference_frames.py 345 5 3 1-100 201-250 5-5 and
// reference_frames.py 12.5 6 2 1-3/10-12 5-6/1-2 100-101/40000-40005.
const Road roads[] = {
    {"mnuframesone",
     "frmFrameOne",
     "frmLowHighOne",
     "frmOutFrameOne",
     {{"1", "100"}, {"201", "250"}, {"5", "5"}},
     "345",
     "5",
     "3",
     "151",
     ending({{6, "4"}, {20, "5"}, {29, "1"}, {42, "5"}}),
     "0004000000000500010000000005",
     22},
    {"mnuframestwo",
     "frmFrameTwo",
     "frmLowHighTwo",
     "frmOutFrameTwo",
     {{"1", "3", "10", "12"}, {"5", "6", "1", "2"}, {"100", "101", "40000", "40005"}},
     "12.5",
     "6",
     "2",
     " 25  ",
     ending({{6, "1"}, {20, "1"}, {29, "1"}, {42, "1"}, {55, "10"}}),
     "00010000000001000100000000010000000010",
     23},
};

// Fixture of the frames forms: the base class drives the controls, and this one adds the step from
// the count box to the entry pages and direct access to the stored frames.
class FramesFormsTest : public testsupport::RandomNumberFormTest {
protected:
    // Types the number of frames, presses the button that opens the entry pages and looks the
    // pages up by name. The ASSERT macros compile only in functions returning void, so the check
    // here is an EXPECT. Tests go on using the returned reference after the pages are hidden.
    ui::TolvaneForm& openPages(ui::TolvaneForm& form, const Road& road, const char* count) {
        enter(form, QStringLiteral("txtframes"), QString::fromLatin1(count));
        click(control<QPushButton>(form, QStringLiteral("Command4")));
        ui::TolvaneForm* pages = ui::forms::find(QString::fromLatin1(road.pagesName));
        EXPECT_TRUE(pages != nullptr && pages->isVisible());
        return *pages;
    }

    // Hands out a reference into the global program state, so a test can read what the pages
    // stored and also plant values for them to load.
    state::FrameState& frames() { return state::programState().randomNumbers.frames; }
};

TEST_F(FramesFormsTest, MenuItemsAreEnabledAndOpenTheirForms) {
    const char* captions[] = {"Frames - Single Stage", "Frames - Sets of Two Numbers"};
    for (std::size_t i = 0; i < 2; ++i) {
        // Opening a form hides the menu, as checked below, so each pass shows it afresh.
        auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
        ui::forms::show(menu);
        EXPECT_TRUE(menuItem(menu, QString::fromLatin1(roads[i].menuItem)).isEnabled());
        ui::TolvaneForm& form = openFromMenu(roads[i].menuItem, roads[i].formName);
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(captions[i]));
        EXPECT_FALSE(menu.isVisible());
        EXPECT_TRUE(control<QRadioButton>(form, QStringLiteral("optno")).isChecked());
        // The close box must leave the form standing, since the menu is hidden at this point;
        // Command2 is the way out.
        closeByUser(form);
        EXPECT_TRUE(form.isVisible());
        click(control<QPushButton>(form, QStringLiteral("Command2")));
        EXPECT_FALSE(form.isVisible());
    }
}

// Each form from its menu item through the pages, File Name(s), the review dialog, the run
// and the summary, and back.
TEST_F(FramesFormsTest, WholeRoadOfEachForm) {
    for (const Road& road : roads) {
        SCOPED_TRACE(road.formName);
        ui::TolvaneForm& form = openFromMenu(road.menuItem, road.formName);
        enterRequest(form, QStringLiteral("TEST AUDIT"), road.sequential, road.spares);
        // Both roads list three frames, so the count can be fixed here; a road with another number
        // of frames would need its own.
        ui::TolvaneForm& pages = openPages(form, road, "3");
        // The pages of the sets of two start with one second range shared by all frames. These
        // frames have different ones, so sharing is switched off first; left on, 10-12 would apply
        // throughout and the universe would be 3 * 3 + 2 * 3 + 2 * 3 = 21, not 25.
        if (QString::fromLatin1(road.pagesName) == QStringLiteral("frmLowHighTwo")) {
            click(control<QRadioButton>(pages, QStringLiteral("optno")));
        }
        enterFrames(pages, road.frames);
        click(control<QPushButton>(pages, QStringLiteral("Command3")));
        EXPECT_FALSE(pages.isVisible());
        // After OK the state must name the form in progress. Index 10 of the page name is the
        // first letter behind frmLowHigh.
        EXPECT_EQ(state::programState().FileNamesCallerFrames,
                  road.pagesName[10] == 'O' ? state::FileNamesFramesCaller::FrameOne
                                            : state::FileNamesFramesCaller::FrameTwo);

        typeSeed(form, road.seed);
        tick(form, {"chkDisk", "chkAccess", "chkFlat"});
        ASSERT_TRUE(control<QPushButton>(form, QStringLiteral("cmdFileNames")).isVisible());
        // The names go in the order text report, database, flat file.
        nameFiles(form, {"frames.txt", "frames.sqlite", "frames"});
        auto& check = control<QPushButton>(form, QStringLiteral("Command3"));
        ASSERT_TRUE(check.isVisible());
        expectReview({{"Text1", file("frames.txt")}, {"Text3", file("frames")}});
        click(check);

        // A fatal failure inside a helper ends just that helper; the wrapper ends the test too, so
        // nothing below reads the files of a run that did not finish.
        ASSERT_NO_FATAL_FAILURE(
            continueRun(form, QStringLiteral("OUTFRAME"), 1,
                        "Array has been transferred to output tables in Access database " +
                            file("frames.sqlite") + "."));
        EXPECT_TRUE(inputBoxes().back().prompt.contains(QStringLiteral("OUTFRAME-Values")));
        EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Arrow);
        const QStringList text = fileLines(file("frames.txt"));
        // Guards the index on the next line: a report cut short stops the test instead of reading
        // past the end of the list.
        ASSERT_GT(text.size(), road.headingLines);
        EXPECT_EQ(text[road.headingLines], road.firstTextLine);
        // The first record is the thirteenth line of the flat file for both forms, unlike the text
        // report, whose heading length differs between them.
        EXPECT_EQ(fileLines(file("frames"))[12], QString::fromLatin1(road.firstRecord));

        ui::TolvaneForm* summary =
            shownSummary(road.summaryName, form, QStringLiteral("TEST AUDIT"));
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(box(*summary, QStringLiteral("txtuniverse")).text(),
                  QString::fromLatin1(road.universe));
        EXPECT_EQ(box(*summary, QStringLiteral("txtFile")).text(), file("frames.txt"));
        EXPECT_TRUE(control<QLabel>(*summary, QStringLiteral("lblLocation")).isVisible());

        click(control<QPushButton>(*summary, QStringLiteral("cmdBack")));
        EXPECT_FALSE(summary->isVisible());
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
        EXPECT_TRUE(box(form, QStringLiteral("txtframes")).text().isEmpty());
        // The pages have been hidden since OK but their boxes still exist, so going back has to
        // clear them as well as the form's own.
        EXPECT_TRUE(box(pages, QStringLiteral("txtlow1")).text().isEmpty());
        EXPECT_FALSE(check.isVisible());
        EXPECT_TRUE(control<QRadioButton>(form, QStringLiteral("optno")).isChecked());
        // The count lives in the program state, which both passes share, so it is set back by hand
        // before the next road.
        state::programState().randomNumbers.OutputFileCount = 0;
    }
}

// The count box: the single stage's pages hold 50 frames, the sets of two 51.
TEST_F(FramesFormsTest, FrameCountBox) {
    const struct {
        const char* menuItem;
        const char* formName;
        const char* typed;
        // Text of the box once it is left: a refused count is blanked, and an accepted one loses
        // its leading zeros, 007 becoming 7.
        const char* shown;
        // Null means that leaving the box must raise no message; the loop then compares the number
        // of messages instead of a text.
        const char* message;
        int count;
    } cases[] = {
        {"mnuframesone", "frmFrameOne", "50", "50", nullptr, 50},
        {"mnuframesone", "frmFrameOne", "51", "", "The maximum number of frames is 50.", 0},
        {"mnuframesone", "frmFrameOne", "007", "7", nullptr, 7},
        {"mnuframestwo", "frmFrameTwo", "51", "51", nullptr, 51},
        {"mnuframestwo", "frmFrameTwo", "52", "",
         "Number of frames must be less than or equal to 51 -- Renter", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the 50 stored by the first case could still be there in the second, which
        // expects 0.
        frames().FrameCount = 0;
        ui::TolvaneForm& form = openFromMenu(c.menuItem, c.formName);
        const auto before = messageTexts().size();
        enter(form, QStringLiteral("txtframes"), QString::fromLatin1(c.typed));
        EXPECT_EQ(box(form, QStringLiteral("txtframes")).text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(frames().FrameCount, c.count);
        if (c.message != nullptr) {
            ASSERT_EQ(messageTexts().size(), before + 1);
            EXPECT_EQ(messageTexts().last(), QString::fromLatin1(c.message));
        } else {
            EXPECT_EQ(messageTexts().size(), before);
        }
        click(control<QPushButton>(form, QStringLiteral("Command2")));
    }
    ui::TolvaneForm& form = openFromMenu("mnuframesone", "frmFrameOne");
    // Emptied in code rather than by typing, so the missing count has to be noticed when the
    // button is pressed.
    box(form, QStringLiteral("txtframes")).clear();
    click(control<QPushButton>(form, QStringLiteral("Command4")));
    EXPECT_EQ(messageTexts().last(), QStringLiteral("You need to enter the number of frames."));
}

// Paging stores the page shown first, so a low typed and followed by a paging button is kept;
// OK refuses frames never entered and reversed ranges and stays open.
TEST_F(FramesFormsTest, PagesKeepWhatIsTypedAndOkChecksEveryFrame) {
    ui::TolvaneForm& form = openFromMenu("mnuframesone", "frmFrameOne");
    // Twelve frames at five to a page make three pages: 1 to 5, 6 to 10, and 11 with 12.
    ui::TolvaneForm& pages = openPages(form, roads[0], "12");
    auto& next = control<QPushButton>(pages, QStringLiteral("cmdnext"));
    auto& previous = control<QPushButton>(pages, QStringLiteral("cmdprevious"));
    for (int row = 1; row <= 5; ++row) {
        enter(pages, QStringLiteral("txtlow%1").arg(row), QString::number(100 * row));
        enter(pages, QStringLiteral("txthigh%1").arg(row), QString::number(100 * row + 9));
    }
    click(next);
    EXPECT_EQ(box(pages, QStringLiteral("Text1")).text(), QStringLiteral("6"));
    // A low typed with no high box left afterwards.
    QLineEdit& low = box(pages, QStringLiteral("txtlow1"));
    focus(low);
    type(low, QStringLiteral("600"));
    click(next);
    EXPECT_EQ(box(pages, QStringLiteral("Text2")).text(), QStringLiteral("12"));
    // The last page needs just two rows, so its third row is hidden.
    EXPECT_FALSE(box(pages, QStringLiteral("txtlow3")).isVisible());
    click(previous);
    EXPECT_EQ(box(pages, QStringLiteral("txtlow1")).text(), QStringLiteral("600"));
    // Frames are indexed from 1, so the first row of page two is element 6. Element 5 must still
    // hold 500 from page one, which shows that paging back stored nothing over it.
    EXPECT_EQ(frames().FrameLow[6], 600);
    EXPECT_EQ(frames().FrameLow[5], 500);

    // A high box entered before its low box.
    const auto before = messageTexts().size();
    // Row 2 of this page is frame 7, whose low box is empty. Moving the focus to its high box is
    // enough to raise the message, and the focus is sent back to the low box.
    focus(box(pages, QStringLiteral("txthigh2")));
    ASSERT_EQ(messageTexts().size(), before + 1);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("Enter the low value first."));
    EXPECT_EQ(pages.focusWidget(), &box(pages, QStringLiteral("txtlow2")));

    // Frame 6 runs from 600 to a high never entered; frames 7 to 12 were never entered.
    auto& ok = control<QPushButton>(pages, QStringLiteral("Command3"));
    const QString reversed = QStringLiteral(
        "One of your High Number values is less than the corresponding Low Number value.");
    // The reversed range is reported although frames 7 to 12 are missing too: the high never typed
    // counts as 0, and 0 is below 600.
    click(ok);
    EXPECT_EQ(messageTexts().last(), reversed);
    EXPECT_TRUE(pages.isVisible());
    EXPECT_EQ(box(pages, QStringLiteral("txthigh1")).text(), QStringLiteral("0"));
    enter(pages, QStringLiteral("txthigh1"), QStringLiteral("609"));
    click(ok);
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("One or more of your low/high values are missing."));
    EXPECT_TRUE(pages.isVisible());
    for (int frame = 7; frame <= 12; ++frame) {
        // Written straight into the state, ten items to a frame, instead of being typed over two
        // pages.
        frames().FrameLow[static_cast<std::size_t>(frame)] = 1;
        frames().FrameHigh[static_cast<std::size_t>(frame)] = 10;
    }
    // Frame 3 starts at 300, so a high of 299 reverses it by one. It lies on page one, while the
    // page on show is still the second.
    frames().FrameHigh[3] = 299;
    switchTo(form);
    switchTo(pages); // the pages start again on the first page, from the frames stored
    EXPECT_EQ(box(pages, QStringLiteral("txthigh3")).text(), QStringLiteral("299"));
    click(ok);
    EXPECT_EQ(messageTexts().last(), reversed);
    enter(pages, QStringLiteral("txthigh3"), QStringLiteral("309"));
    click(ok);
    EXPECT_FALSE(pages.isVisible());
    // The size accumulates over the frames, so the last element is the total: twelve frames of ten
    // items, such as 100 to 109 or 1 to 10, make 120.
    EXPECT_EQ(frames().FrameCumSize[12], 12 * 10.0);
}

// One range for every frame's sub-frames: row 1's second range goes to every row and, by OK,
// to every frame.
TEST_F(FramesFormsTest, SameSecondRangeWithinEachFrame) {
    ui::TolvaneForm& form = openFromMenu("mnuframestwo", "frmFrameTwo");
    ui::TolvaneForm& pages = openPages(form, roads[1], "7");
    EXPECT_TRUE(control<QRadioButton>(pages, QStringLiteral("optyes")).isChecked());
    for (int row = 1; row <= 5; ++row) {
        // Rows 1 to 5 run from n to n + 1, so each of these frames has two sub-frames.
        enter(pages, QStringLiteral("txtlow%1").arg(row), QString::number(row));
        enter(pages, QStringLiteral("txthigh%1").arg(row), QString::number(row + 1));
    }
    // Boxes 11 to 15 hold the second range of rows 1 to 5. Leaving the box of row 1 copies its
    // value down, seen here in row 4 for the low and row 5 for the high.
    enter(pages, QStringLiteral("txtlow11"), QStringLiteral("10"));
    EXPECT_EQ(box(pages, QStringLiteral("txtlow14")).text(), QStringLiteral("10"));
    enter(pages, QStringLiteral("txthigh11"), QStringLiteral("20"));
    EXPECT_EQ(box(pages, QStringLiteral("txthigh15")).text(), QStringLiteral("20"));
    click(control<QPushButton>(pages, QStringLiteral("cmdnext")));
    // Page two shows frames 6 and 7 without second-range boxes, as the range typed on page one
    // serves them too.
    EXPECT_FALSE(box(pages, QStringLiteral("txtlow11")).isVisible());
    enter(pages, QStringLiteral("txtlow1"), QStringLiteral("1"));
    enter(pages, QStringLiteral("txthigh1"), QStringLiteral("1"));
    enter(pages, QStringLiteral("txtlow2"), QStringLiteral("7"));
    enter(pages, QStringLiteral("txthigh2"), QStringLiteral("9"));
    click(control<QPushButton>(pages, QStringLiteral("Command3")));
    ASSERT_FALSE(pages.isVisible());
    // Frames 1..5 of 2 sub-frames, frame 6 of 1, frame 7 of 3, each sub-frame of 11 items.
    EXPECT_EQ(frames().FrameLow2[7], 10);
    // No second range was typed for frame 7, so 10 and 20 can only have come from the shared one.
    EXPECT_EQ(frames().FrameHigh2[7], 20);
    // 14 sub-frames of 11 items make 154.
    EXPECT_EQ(frames().FrameCumSize[7], (5 * 2 + 1 + 3) * 11.0);
}

} // namespace
