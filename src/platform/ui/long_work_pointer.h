// Long work seen on the screen: once the work has lasted a second the busy pointer shows with a
// progress dialog that says the program is working (with Cancel while the work is a read, which
// can stop with nothing read), and the windows keep painting throughout.  Until the dialog
// shows, input is held back so that no handler runs in the middle of another; once it shows,
// it is modal, so that the user's input reaches only its Cancel.
#pragma once

#include "platform/progress/long_work.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

class QProgressDialog;

namespace tolvane::ui {

class LongWorkPointer final : public platform::progress::LongWorkObserver {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // `clock` tells the time; tests give one they move by hand.
    explicit LongWorkPointer(Clock clock = [] { return std::chrono::steady_clock::now(); });
    ~LongWorkPointer() override;
    LongWorkPointer(const LongWorkPointer&) = delete;
    LongWorkPointer& operator=(const LongWorkPointer&) = delete;

    void started() override;
    void stillGoing() override;
    // The pointer and the dialog stay until the program is back in its event loop: pieces of
    // work that follow one another without it (a read that waits for each of its records) are
    // one piece to the user.
    void finished() override;

private:
    void showDialog();
    void settle();

    Clock clock_;
    std::chrono::steady_clock::time_point start_{};
    std::chrono::steady_clock::time_point lastPaint_{};
    bool busyShown_ = false;
    bool lingering_ = false; // finished, and the event loop has not run since
    bool offered_ = false;   // whether the dialog shows Cancel
    QPointer<QProgressDialog> dialog_;
    QObject pending_; // what the settling after the work waits on, gone with this object
};

// Makes the program's long work show itself for the rest of the process (main, form tests).
void showLongWork();

} // namespace tolvane::ui
