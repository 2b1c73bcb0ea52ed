// A column file whose first data line is "1,250.00" is refused there: its comma could part an
// item number from an amount or group thousands.  The refusal says which is the doubt by every
// data line of the file, however long: where each one's part before the comma counts the lines
// as item numbers do, it says so; where one line does not, it tells the comma alone.  The files
// put what decides just below and just past 64 KB from the start, the most a look ahead of the
// first lines takes in, and are read from a text and from a file.
#include "datasources/multi_column_text_reader.h"
#include "platform/files/text_file.h"

#include "support/core/sample_records.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tolvane;

constexpr std::size_t kBorder = std::size_t{64} << 10; // 65,536 bytes

const std::string kTrouble = "The program had trouble reading your input file.  ";

// The refusal of line `line` quoting `token`, told as item numbers parted by commas.
std::string itemsRefusal(std::size_t line, const std::string& token) {
    return kTrouble + "Line " + std::to_string(line) + " holds \"" + token +
           "\", and the part before the comma of each data line counts the lines as item numbers "
           "do (1, 2, 3, ...)";
}

// The refusal of line `line` quoting `token`, told by its comma alone.
std::string commaRefusal(std::size_t line, const std::string& token) {
    return kTrouble + "Line " + std::to_string(line) + " holds \"" + token +
           "\", whose comma could separate two numbers or group thousands";
}

// `count` lines of words of 64 bytes each (no digit, no comma): notes above the data.
std::string notes(std::size_t count) {
    std::string line = "Payments ledger notes for the auditor";
    line.resize(63, ' ');
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        text += line + "\n";
    }
    return text;
}

// Lines "k,ddd.dd" (k = 1 ... count) padded with blanks to 100 bytes with their line ends, so
// that line k ends at byte 100 k; line `odd` holds "k,1250.00", an amount of four digits after
// its item number, which tells item numbers and amounts as a count alone cannot.
std::string paddedItems(std::size_t count, std::size_t odd) {
    std::string text;
    for (std::size_t k = 1; k <= count; ++k) {
        std::string line = std::to_string(k) + (k == odd ? ",1250.00" : ",250.00");
        line.resize(99, ' ');
        text += line + "\n";
    }
    return text;
}

// The error of reading `text` with `layout`, which reading the same text from a file must give.
std::string errorOf(const std::string& text, datasources::ColumnDataLayout layout) {
    datasources::MultiColumnTextReader fromText(text, layout);
    const std::string error = test_support::readAllRecords(fromText).error;
    test_support::TemporaryFolder folder;
    const std::string path = folder.file("items.txt");
    std::ofstream(path, std::ios::binary) << text;
    auto stream = platform::files::openTextStream(path, "cannot open");
    EXPECT_TRUE(stream);
    if (stream) {
        datasources::MultiColumnTextReader fromFile(std::move(*stream), layout);
        EXPECT_EQ(test_support::readAllRecords(fromFile).error, error);
    }
    return error;
}

const std::vector<datasources::ColumnDataLayout> kLayouts = {
    {1, 1, std::nullopt}, // one value a line
    {2, 2, std::nullopt}, // an item number and an amount
};

TEST(CommaItemsEveryLine, DataLinesBelowAndPastTheBorderAreJudgedAlike) {
    // 1,020 lines of notes end at byte 65,280: the three data lines (27 bytes) end below the
    // border.  1,025 end at byte 65,600: the data lines begin past it.
    for (const std::size_t noteLines : {std::size_t{1020}, std::size_t{1025}}) {
        const std::string text = notes(noteLines) + "1,250.00\n2,310.25\n3,480.10\n";
        ASSERT_EQ(text.size() < kBorder, noteLines == 1020);
        for (const auto& layout : kLayouts) {
            EXPECT_EQ(errorOf(text, layout).rfind(itemsRefusal(noteLines + 1, "1,250.00"), 0), 0U)
                << noteLines << " lines of notes, " << layout.columns << " columns\n"
                << errorOf(text, layout);
        }
    }
}

TEST(CommaItemsEveryLine, AHeadingPartedByCommasPastTheBorderIsHeard) {
    // Under "Item,Amount" one data line tells item numbers; under "Item Amount" one line tells
    // nothing (three at the least are needed), and the comma alone is told.
    for (const std::size_t noteLines : {std::size_t{1020}, std::size_t{1025}}) {
        const std::string parted = notes(noteLines) + "Item,Amount\n1,100.00\n";
        const std::string blank = notes(noteLines) + "Item Amount\n1,100.00\n";
        for (const auto& layout : kLayouts) {
            EXPECT_EQ(errorOf(parted, layout).rfind(itemsRefusal(noteLines + 2, "1,100.00"), 0), 0U)
                << noteLines << " lines of notes, " << layout.columns << " columns\n"
                << errorOf(parted, layout);
            EXPECT_EQ(errorOf(blank, layout).rfind(commaRefusal(noteLines + 2, "1,100.00"), 0), 0U)
                << noteLines << " lines of notes, " << layout.columns << " columns\n"
                << errorOf(blank, layout);
        }
    }
}

TEST(CommaItemsEveryLine, ALineThatBreaksTheCountBelowOrPastTheBorderIsHeard) {
    // 700 lines of 100 bytes: line 650 ends at byte 65,000, below the border; line 660 begins at
    // byte 65,900, past it.  Either holds an amount of four digits after its item number, so
    // not every data line is written as an item number and an amount below 1,000.
    for (const std::size_t odd : {std::size_t{650}, std::size_t{660}}) {
        ASSERT_EQ(100 * odd <= kBorder, odd == 650);
        const std::string text = paddedItems(700, odd);
        for (const auto& layout : kLayouts) {
            EXPECT_EQ(errorOf(text, layout).rfind(commaRefusal(1, "1,250.00"), 0), 0U)
                << "line " << odd << ", " << layout.columns << " columns\n"
                << errorOf(text, layout);
        }
    }
    // Every one of the 700 lines counts, the last 45 of them past the border.
    for (const auto& layout : kLayouts) {
        EXPECT_EQ(errorOf(paddedItems(700, 0), layout).rfind(itemsRefusal(1, "1,250.00"), 0), 0U)
            << layout.columns << " columns";
    }
}

TEST(CommaItemsEveryLine, OnlyTheFirstDataLineIsToldAsAnItemNumber) {
    // An amount first: the lines after it count from 1 on their own, but the first data line
    // does not, so the comma of line 2 is told alone.
    const std::string text = "100.00\n1,250.00\n2,310.25\n3,480.10\n";
    EXPECT_EQ(errorOf(text, {1, 1, std::nullopt}).rfind(commaRefusal(2, "1,250.00"), 0), 0U)
        << errorOf(text, {1, 1, std::nullopt});
}

} // namespace
