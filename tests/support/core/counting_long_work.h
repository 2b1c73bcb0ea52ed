// Counts what the window layer would be told of long work, for tests that install it as the
// observer (platform::progress::setLongWorkObserver) and check how often it was told.
#pragma once

#include "platform/progress/long_work.h"

namespace tolvane::test_support {

struct CountingLongWork final : platform::progress::LongWorkObserver {
    int startedCalls = 0;
    int stillGoingCalls = 0;
    int finishedCalls = 0;
    void started() override { ++startedCalls; }
    void stillGoing() override { ++stillGoingCalls; }
    void finished() override { ++finishedCalls; }
};

} // namespace tolvane::test_support
