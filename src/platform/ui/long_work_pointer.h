// Long reading seen on the screen: once the work has lasted a second the busy pointer shows,
// and the windows keep painting throughout.  Input is held back until the work ends, so no
// handler runs in the middle of another.
#pragma once

#include "platform/progress/long_work.h"

#include <chrono>
#include <functional>

namespace tolvane::ui {

class LongWorkPointer final : public platform::progress::LongWorkObserver {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // `clock` tells the time; tests give one they move by hand.
    explicit LongWorkPointer(Clock clock = [] { return std::chrono::steady_clock::now(); });

    void started() override;
    void stillGoing() override;
    void finished() override;

private:
    Clock clock_;
    std::chrono::steady_clock::time_point start_{};
    std::chrono::steady_clock::time_point lastPaint_{};
    bool busyShown_ = false;
};

// Makes the program's long work show itself for the rest of the process (main, form tests).
void showLongWork();

} // namespace tolvane::ui
