// Long reading on the screen: the busy pointer and a progress dialog after a second, painting
// meanwhile, the arrow again at the end; Cancel on the dialog of a read ends the read at once
// with nothing read.
#include "platform/isolation/child_stream.h"
#include "platform/progress/long_work.h"
#include "platform/ui/long_work_pointer.h"

#include "support/core/library_entry_watch.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace tolvane::ui {
namespace {

using namespace std::chrono_literals;
using platform::progress::LongWork;

bool busyPointerShown() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

// What the program does once a piece of work has ended and a handler returns.
void backInTheEventLoop() {
    QCoreApplication::processEvents();
}

TEST(LongWorkPointer, BusyAfterASecondPaintingMeanwhileArrowAtTheEnd) {
    auto now = std::chrono::steady_clock::time_point{};
    LongWorkPointer pointer([&] { return now; });
    platform::progress::setLongWorkObserver(&pointer);
    bool painted = false;
    {
        const LongWork work;
        QTimer::singleShot(0, [&] { painted = true; }); // stands for a paint the window waits for
        now += 500ms;
        LongWork::stillGoing();
        EXPECT_FALSE(busyPointerShown()) << "half a second";
        EXPECT_TRUE(painted);
        {
            const LongWork inner; // nested work is part of the outer
            now += 600ms;
            LongWork::stillGoing();
        }
        EXPECT_TRUE(busyPointerShown()) << "1.1 seconds";
    }
    backInTheEventLoop();
    EXPECT_FALSE(busyPointerShown()) << "after the work";
    {
        const LongWork quick; // a short piece of work never shows the busy pointer
        now += 100ms;
        LongWork::stillGoing();
        EXPECT_FALSE(busyPointerShown());
    }
    platform::progress::setLongWorkObserver(nullptr);
}

// Pieces that follow one another before the program is back in its event loop (a read that
// waits for each of its records) are one piece of work to the user.
TEST(LongWorkPointer, PiecesWithoutTheEventLoopBetweenAreOne) {
    auto now = std::chrono::steady_clock::time_point{};
    LongWorkPointer pointer([&] { return now; });
    platform::progress::setLongWorkObserver(&pointer);
    for (int piece = 0; piece < 3; ++piece) {
        const LongWork work;
        now += 400ms;
        LongWork::stillGoing();
    }
    EXPECT_TRUE(busyPointerShown()) << "1.2 seconds in three pieces";
    backInTheEventLoop();
    EXPECT_FALSE(busyPointerShown());
    platform::progress::setLongWorkObserver(nullptr);
}

QProgressDialog* progressDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget);
            dialog != nullptr && dialog->objectName() == QStringLiteral("longWorkProgress"))
            return dialog;
    return nullptr;
}

// Work that cannot stop half done shows no Cancel; a read does.  The dialog is modal while it
// shows, and gone with the work.
TEST(LongWorkPointer, TheDialogOffersCancelOnlyToWorkThatCanStop) {
    auto now = std::chrono::steady_clock::time_point{};
    LongWorkPointer pointer([&] { return now; });
    platform::progress::setLongWorkObserver(&pointer);
    for (const auto cancel : {LongWork::Cancel::NotOffered, LongWork::Cancel::Offered}) {
        {
            const LongWork work(cancel);
            now += 1100ms;
            LongWork::stillGoing();
            QProgressDialog* dialog = progressDialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_TRUE(dialog->isModal());
            const auto* button = dialog->findChild<QPushButton*>();
            const bool offered = cancel == LongWork::Cancel::Offered;
            EXPECT_EQ(button != nullptr && button->isVisible(), offered);
            EXPECT_EQ(dialog->labelText(), offered ? QStringLiteral("Reading, please wait...")
                                                   : QStringLiteral("Working, please wait..."));
            if (offered) {
                EXPECT_EQ(button->text(), QStringLiteral("Cancel"));
            }
        }
        backInTheEventLoop();
        EXPECT_EQ(progressDialog(), nullptr) << "after the work";
        EXPECT_FALSE(busyPointerShown());
    }
    platform::progress::setLongWorkObserver(nullptr);
}

// A child that reads on without end, as slowly as a large file: Cancel, pressed on the dialog as
// the user would, stops it at once; the read has taken nothing, and the next work starts afresh.
TEST(LongWorkPointer, CancelDuringASlowReadEndsItAtOnceWithNothingRead) {
    namespace isolation = platform::isolation;
    const auto start = std::chrono::steady_clock::now();
    // The dialog shows at the first look at the clock after the read began, not a second later.
    LongWorkPointer pointer([&, first = true]() mutable {
        const auto now = std::chrono::steady_clock::now();
        return std::exchange(first, false) ? now - 2s : now;
    });
    platform::progress::setLongWorkObserver(&pointer);
    const test_support::LibraryTakeover takeover("slow-progress-without-end");
    const test_support::EnteringJob entering;
    isolation::ChildStream stream(entering.job(), isolation::defaultLimits(), {}, entering.file());
    bool pressed = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (QProgressDialog* dialog = progressDialog(); dialog != nullptr && !pressed) {
            auto* button = dialog->findChild<QPushButton*>();
            if (button != nullptr && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                pressed = true;
            }
        }
    });
    press.start(10);
    int records = 0;
    while (stream.next() != nullptr)
        ++records;
    press.stop();
    backInTheEventLoop();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(records, 0);
    EXPECT_EQ(stream.outcome().kind, isolation::ChildOutcome::Kind::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "not the read's deadline";
    EXPECT_EQ(progressDialog(), nullptr);
    EXPECT_FALSE(busyPointerShown());
    EXPECT_FALSE(LongWork::cancelled()) << "the next work starts afresh";
    platform::progress::setLongWorkObserver(nullptr);
}

} // namespace
} // namespace tolvane::ui
