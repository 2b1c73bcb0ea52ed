// The summary text file of the earlier RHC selection form (a 30-column identifier, then four
// numbers right-justified in 13 columns each) as the results screen reads it back: split at
// blanks, so a group size of nine or more digits keeps its leading digits.
#include "randomnumbers/superseded/superseded_runs.h"

#include <gtest/gtest.h>

using namespace tolvane::randomnumbers;

TEST(SupersededRhcSummary, EarlierLinesReadBackWhole) {
    const RhcRunVariant variant = supersededRhcVariant();
    const RhcSummaryEntry entries[] = {
        {std::string("West Hospital") + std::string(17, ' '), 20, 12000, 18100, 3},
        {std::string(30, 'X'), 1, 987654321, 1234567890, 400},
    };
    // Written by hand from the layout: columns 1-30, 31-43, 44-56, 57-69, 70-82.
    const std::string lines[] = {
        "West Hospital" + std::string(17, ' ') + std::string(11, ' ') + "20" + std::string(8, ' ') +
            "12000" + std::string(8, ' ') + "18100" + std::string(12, ' ') + "3",
        std::string(30, 'X') + std::string(12, ' ') + "1" + std::string(4, ' ') + "987654321" +
            std::string(3, ' ') + "1234567890" + std::string(10, ' ') + "400",
    };
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::string line = rhcSummaryLine(entries[i], variant.summaryText);
        EXPECT_EQ(line, lines[i]);
        EXPECT_EQ(line.size(), 82u);
        const auto read = parseRhcSummaryText(line + "\r\n", 1);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read->front(), entries[i]);
    }
}
