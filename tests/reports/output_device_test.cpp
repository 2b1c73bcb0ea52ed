// The "OUTPUT TO" options turned into the output device letter, in the order they are tested.
#include "reports/output_device.h"

#include <gtest/gtest.h>

namespace {

using tolvane::reports::outputDeviceFromOptions;
using tolvane::state::OutputDeviceLetter;

TEST(OutputDeviceFromOptions, TextFileThenAllThenPrinterOtherwiseScreen) {
    EXPECT_EQ(outputDeviceFromOptions(true, false, false), OutputDeviceLetter::TextFile);
    EXPECT_EQ(outputDeviceFromOptions(false, true, false), OutputDeviceLetter::All);
    EXPECT_EQ(outputDeviceFromOptions(false, false, true), OutputDeviceLetter::Printer);
    EXPECT_EQ(outputDeviceFromOptions(false, false, false), OutputDeviceLetter::Screen);
    // were two chosen at once, the earlier test wins
    EXPECT_EQ(outputDeviceFromOptions(true, true, true), OutputDeviceLetter::TextFile);
    EXPECT_EQ(outputDeviceFromOptions(false, true, true), OutputDeviceLetter::All);
}

} // namespace
