#include "platform/ui/long_work_pointer.h"

#include <QApplication>
#include <QCursor>

namespace tolvane::ui {

namespace {
constexpr std::chrono::milliseconds kBusyAfter{1000};
constexpr std::chrono::milliseconds kPaintEvery{40};
} // namespace

LongWorkPointer::LongWorkPointer(Clock clock) : clock_(std::move(clock)) {}

void LongWorkPointer::started() {
    start_ = clock_();
    lastPaint_ = start_;
    busyShown_ = false;
}

void LongWorkPointer::stillGoing() {
    const auto now = clock_();
    if (!busyShown_ && now - start_ >= kBusyAfter) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busyShown_ = true;
    }
    if (now - lastPaint_ >= kPaintEvery) {
        lastPaint_ = now;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void LongWorkPointer::finished() {
    if (busyShown_) {
        QApplication::restoreOverrideCursor();
        busyShown_ = false;
    }
}

void showLongWork() {
    static LongWorkPointer pointer;
    platform::progress::setLongWorkObserver(&pointer);
}

} // namespace tolvane::ui
