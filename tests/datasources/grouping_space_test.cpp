// A no-break space groups thousands only as a blank-free grouping would: one to three digits at
// a field's start (or after a sign or a currency sign) before it, or exactly three after another
// such space, and three after it, then the field's end, its point or another such space.
#include "datasources/free_form_text_reader.h"
#include "datasources/grouping_space.h"
#include "datasources/multi_column_text_reader.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tolvane::datasources {
namespace {

const std::string kNoBreak = "\xC2\xA0";

// `text` with every "~" made a no-break space; `at` set where the `nth` of them (from 1) stands.
std::string spaced(const std::string& text, int nth, std::size_t& at) {
    std::string out;
    int seen = 0;
    for (const char ch : text) {
        if (ch == '~') {
            if (++seen == nth) {
                at = out.size();
            }
            out += kNoBreak;
        } else {
            out += ch;
        }
    }
    return out;
}

TEST(GroupingSpace, OneToThreeDigitsAtTheFieldsStartOrThreeAfterAnotherSpaceThenThree) {
    const struct {
        const char* text; // "~" a no-break space
        int nth;          // the space asked about
        bool groups;
    } cases[] = {
        {"1~234.56", 1, true},
        {"12~345.00", 1, true},
        {"123~456.00", 1, true},
        {"1234~567.00", 1, false}, // four digits before it
        {"$12~345.00", 1, true},
        {"-12~345.00", 1, true},
        {"x12~345.00", 1, false}, // digits joined to a word
        {"1~000~000.75", 2, true},
        {"12~345~67~890.00", 3, false}, // two digits after a first group
        {"1~2345~678.00", 2, false},    // four digits after a first group
        {"12~34.00", 1, false},         // two digits after it
        {"12~3456.00", 1, false},       // four digits after it
        {"12~345", 1, true},
        {"12~345 7", 1, true},
    };
    for (const auto& c : cases) {
        std::size_t at = 0;
        const std::string text = spaced(c.text, c.nth, at);
        EXPECT_EQ(stream_fields::groupingSpaceAt(text, at), c.groups) << c.text << " #" << c.nth;
    }
}

// In a free-form file of one amount a line, a space after four digits cannot group: it parts an
// item number from its amount, as a blank would.
TEST(GroupingSpace, AfterFourDigitsItPartsAnItemNumberInAFreeFormFile) {
    std::size_t at = 0;
    FreeFormTextReader reader(spaced("1234~567.00\n7~500.00\n", 0, at), false);
    const auto all = test_support::readAllRecords(reader);
    EXPECT_EQ(all.error, "");
    EXPECT_EQ(all.records, (std::vector<std::vector<double>>{{567.00}, {500.00}}));
}

// In a column file of records of two numbers, the space after the two digits of "67" cannot
// group: the field "67<no-break space>890.00" of line 1 is the one the refusal names.
TEST(GroupingSpace, AfterTwoDigitsOfAChainItPartsAColumnFilesFields) {
    std::size_t at = 0;
    const std::string text = spaced("12~345~67~890.00\n450.25\n", 0, at);
    MultiColumnTextReader reader(text, {2, 1, std::nullopt});
    const auto all = test_support::readAllRecords(reader);
    EXPECT_NE(all.error.find("Line 1 holds \"67" + kNoBreak + "890.00\""), std::string::npos)
        << all.error;
}

} // namespace
} // namespace tolvane::datasources
