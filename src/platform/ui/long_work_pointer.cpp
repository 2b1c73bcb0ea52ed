/*
 * Shows a wait cursor and a progress dialog for work that lasts, driven by the work's own calls.
 * started() notes the time, stillGoing() shows the signs once a second has passed and lets events
 * through, and finished() leaves them up until a timer calls settle(). Work started before that
 * timer fires keeps the earlier start time.
 */
#include "platform/ui/long_work_pointer.h"

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>
#include <QTimer>

#include <utility>

namespace tolvane::ui {

namespace {
constexpr std::chrono::milliseconds kBusyAfter{1000};
constexpr std::chrono::milliseconds kPaintEvery{40};
using platform::progress::LongWork;
} // namespace

LongWorkPointer::LongWorkPointer(Clock clock) : clock_(std::move(clock)) {}

LongWorkPointer::~LongWorkPointer() {
    // The static object in showLongWork() can outlive the application, and settle() needs one for
    // its cursor and dialog.
    if (QCoreApplication::instance() != nullptr)
        settle();
}

void LongWorkPointer::started() {
    // Ten pieces of 150 ms run back to back thus count as 1.5 seconds, and the signs appear during
    // the seventh.
    if (std::exchange(lingering_, false))
        return; // the work shown goes on
    start_ = clock_();
    lastPaint_ = start_;
    busyShown_ = false;
}

void LongWorkPointer::showDialog() {
    if (dialog_ == nullptr) {
        dialog_ = new QProgressDialog(QApplication::activeWindow());
        dialog_->setObjectName(QStringLiteral("longWorkProgress"));
        dialog_->setWindowTitle(QApplication::applicationDisplayName());
        dialog_->setMinimumWidth(320);
        dialog_->setRange(0, 0); // busy: how long the work takes is not known beforehand
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(0);
        dialog_->setWindowModality(Qt::ApplicationModal);
        QObject::connect(dialog_, &QProgressDialog::canceled, [] {
            // Closing the dialog window also emits canceled, even when no Cancel button is shown.
            if (LongWork::cancelOffered())
                LongWork::cancel();
        });
    }
    // Cancelling hides the dialog, so it is shown again if the work still goes on.
    if (const bool offer = LongWork::cancelOffered(); !dialog_->isVisible() || offer != offered_) {
        offered_ = offer;
        dialog_->setLabelText(offer ? QStringLiteral("Reading, please wait...")
                                    : QStringLiteral("Working, please wait..."));
        dialog_->setCancelButtonText(offer ? QStringLiteral("Cancel") : QString());
        dialog_->show();
    }
}

void LongWorkPointer::stillGoing() {
    const auto now = clock_();
    // The flag lets the cursor be set once only, to match the single restore in settle().
    if (!busyShown_ && now - start_ >= kBusyAfter) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busyShown_ = true;
    }
    if (busyShown_)
        showDialog(); // Cancel follows what the work is now
    if (now - lastPaint_ >= kPaintEvery) {
        // Set before the events run, so that a nested call within 40 ms does not process them
        // again.
        lastPaint_ = now;
        // Once the modal dialog shows, the user's input reaches its Cancel alone.
        QCoreApplication::processEvents(busyShown_ ? QEventLoop::AllEvents
                                                   : QEventLoop::ExcludeUserInputEvents);
    }
}

void LongWorkPointer::finished() {
    lingering_ = true;
    QTimer::singleShot(0, &pending_, [this] {
        // Work started meanwhile has cleared the flag, and its signs must stay.
        if (lingering_)
            settle();
    });
}

void LongWorkPointer::settle() {
    lingering_ = false;
    delete dialog_.data();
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
