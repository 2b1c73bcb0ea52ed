// Long reading on the screen: the busy pointer after a second, painting meanwhile, the arrow
// again at the end.
#include "platform/progress/long_work.h"
#include "platform/ui/long_work_pointer.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace tolvane::ui {
namespace {

using namespace std::chrono_literals;
using platform::progress::LongWork;

bool busyPointerShown() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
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
    EXPECT_FALSE(busyPointerShown()) << "after the work";
    {
        const LongWork quick; // a short piece of work never shows the busy pointer
        now += 100ms;
        LongWork::stillGoing();
        EXPECT_FALSE(busyPointerShown());
    }
    platform::progress::setLongWorkObserver(nullptr);
}

} // namespace
} // namespace tolvane::ui
