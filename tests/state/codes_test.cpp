/*
 * Checks the small code tables of the program state: the letters that stand for output devices,
 * and the number of value columns each data format has. The device cases run from code to letter
 * and back, so the two directions cannot drift apart unnoticed.
 */
#include "state/codes.h"

#include <gtest/gtest.h>

using namespace tolvane::state;

TEST(OutputDeviceLetter, LettersRoundTripAndNameTheirDestinations) {
    struct Case {
        OutputDeviceLetter device;
        char letter;
        bool file;
        bool printer;
    };
    const Case cases[] = {
        {OutputDeviceLetter::Screen, 'S', false, false},
        {OutputDeviceLetter::Printer, 'P', false, true},
        {OutputDeviceLetter::TextFile, 'D', true, false},
        {OutputDeviceLetter::All, 'A', true, true},
    };
    // All writes both the text file and the printer, while Screen writes neither.
    for (const Case& c : cases) {
        EXPECT_EQ(letterOf(c.device), c.letter);
        EXPECT_EQ(outputDeviceFromLetter(c.letter), c.device);
        EXPECT_EQ(writesTextFile(c.device), c.file);
        EXPECT_EQ(writesPrinter(c.device), c.printer);
    }
    // An unknown letter gives an empty optional and not some default device.
    EXPECT_FALSE(outputDeviceFromLetter('X').has_value());
}

TEST(DataFormatCode, OneAndTwoColumnFormats) {
    EXPECT_EQ(valueColumnCount(DataFormatCode::None), 0);
    EXPECT_EQ(valueColumnCount(DataFormatCode::Examined), 1);
    EXPECT_EQ(valueColumnCount(DataFormatCode::Difference), 1);
    EXPECT_EQ(valueColumnCount(DataFormatCode::ExaminedAudited), 2);
    EXPECT_EQ(valueColumnCount(DataFormatCode::AuditedDifference), 2);
}
