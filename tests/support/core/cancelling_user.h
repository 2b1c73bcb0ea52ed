// Stands for the user pressing Cancel on "Reading, please wait..." as soon as a read offers it:
// installed as the observer of long work (platform::progress::setLongWorkObserver), it cancels
// every read that offers Cancel while it is armed, and counts the cancels.
#pragma once

#include "platform/progress/long_work.h"

namespace tolvane::test_support {

class CancellingUser final : public platform::progress::LongWorkObserver {
public:
    void started() override {}
    void stillGoing() override {
        if (armed && platform::progress::LongWork::cancelOffered()) {
            platform::progress::LongWork::cancel();
            ++cancels;
        }
    }
    void finished() override {}

    bool armed = true;
    int cancels = 0;
};

} // namespace tolvane::test_support
