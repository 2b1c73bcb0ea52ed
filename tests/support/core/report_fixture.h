// The fixture of the report tests: the clock fixed at 3/7/2025 2:05:09 PM, the date and time
// every expected heading shows, and a folder of the test's own for the files the reports write.
#pragma once

#include "platform/basic/clock.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace tolvane::test_support {

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setFixedClock(platform::LocalDateTime{2025, 3, 7, 14, 5, 9, 0.0});
    }
    void TearDown() override { platform::setFixedClock(std::nullopt); }

    TemporaryFolder folder;
};

} // namespace tolvane::test_support
