// The lines of everyday exports, each added to ten "item amount" lines and read as the
// unrestricted appraisal reads a text file: the items and their mean, or the message that
// refuses the file naming the line, the token and the reason.
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"

#include "datasources/free_form_text_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::FreeFormTextReader;
using tolvane::state::DataFormatCode;
using tolvane::state::ValueKind;

// The ten lines: 1,500.00 + 2,500.00 + 1,750.50 + 2,249.50 + 3,000.00 + 1,000.00 + 2,049.90 +
// 1,950.10 + 2,200.00 + 1,849.90 = 20,049.90, mean 2,004.99.
std::string tenItemAmounts() {
    std::ifstream file(std::string(TOLVANE_FIXTURES_DIR) +
                       "/datasources/free_form/ten-item-amounts.txt");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct ExportLineCase {
    const char* line;
    bool first = false;   // the line comes before the ten (a header), else after them
    long items = 0;       // n, 0 when refused
    double mean = 0.0;    // by hand from the sum of the items
    long lines = 0;       // the lines that gave items
    long crowdedLine = 0; // the first line that gave more than one item (0: none)
    const char* refusal = nullptr;
};

// With one more item of 45.00: 20,094.90 / 11 = 1,826.8090909...
constexpr double kWith45 = 20094.90 / 11;

const std::string kTrouble = "The program had trouble reading your input file.  ";
const std::string kJoined = "\", digits joined to letters or signs, which the program would read "
                            "as a number only by dropping part of what is written; put a blank "
                            "between the number and the text, or leave the text out.";

TEST(EverydayExportLines, EachLineGivesItsItemsOrItsReason) {
    const std::string dateRefusal =
        kTrouble + "Line 11 holds \"1,\", a number followed by a comma that separates nothing "
                   "(as in the date \"Dec 1, 2024\"); leave dates out of the amounts and "
                   "separate numbers with blanks.";
    const std::string invoiceRefusal = kTrouble + "Line 11 holds \"INV-0001" + kJoined;
    const ExportLineCase cases[] = {
        // Numbers that the old reading took as items without a word.
        {"1 Dec 1, 2024 1,234.56", false, 0, 0, 0, 0, dateRefusal.c_str()},
        {"1 INV-0001 1,234.56", false, 0, 0, 0, 0, invoiceRefusal.c_str()},
        // A number in the words after the amount is the description's: (20,049.90 + 7.25) / 11.
        {"5 7.25 see note 3", false, 11, 20057.15 / 11, 11, 0},
        {"5 7.25 dept 4410", false, 11, 20057.15 / 11, 11, 0},
        {"5 7.25 discount 2%", false, 11, 20057.15 / 11, 11, 0},
        // Words are passed over.
        {"11 45.00 Paid in full.", false, 11, kWith45, 11, 0},
        {"Paid in full.", false, 10, 2004.99, 10, 0},
        {"11 45.00 write-off approved", false, 11, kWith45, 11, 0},
        {"11 45.00 paid \xE2\x80\x93 see file", false, 11, kWith45, 11, 0},
        {"11 45.00 pending...", false, 11, kWith45, 11, 0},
        {"11 45.00 j.smith@example.com", false, 11, kWith45, 11, 0},
        // The cheque number is the description's too.
        {"11 45.00 paid by chq. 100234", false, 11, kWith45, 11, 0},
        {"Item No. Amount ($)", true, 10, 2004.99, 10, 0},
        {"1 45.00 gift from Nan", false, 11, kWith45, 11, 0},
        {"1 45.00 INF dept", false, 11, kWith45, 11, 0},
        // Labels in the first field are set aside whole.
        {"PO-2024-001 45.00", false, 11, kWith45, 11, 0},
        {"2024-001 45.00", false, 11, kWith45, 11, 0},
        {"INV/2024/0001 45.00", false, 11, kWith45, 11, 0},
        {"1.2.1 45.00", false, 11, kWith45, 11, 0},
        {"12/01/2024 45.00", false, 11, kWith45, 11, 0},
        // Groupings that leave the value plain: (20,049.90 + 123,456) / 11 = 13,045.990909...
        {"1 1,23,456.00", false, 11, 143505.90 / 11, 11, 0},
        // A no-break space between groups of three: (20,049.90 + 1,234.50) / 11 = 1,934.94545...
        {"1 1\xC2\xA0"
         "234.50",
         false, 11, 21284.40 / 11, 11, 0},
    };
    const std::string ten = tenItemAmounts();
    ASSERT_FALSE(ten.empty());
    for (const ExportLineCase& c : cases) {
        const std::string text = c.first ? std::string(c.line) + "\n" + ten : ten + c.line + "\n";
        FreeFormTextReader reader(text, false);
        const auto sample = readSample(reader, DataFormatCode::Examined);
        if (c.refusal != nullptr) {
            ASSERT_FALSE(sample.ok()) << c.line;
            EXPECT_EQ(sample.error(), c.refusal) << c.line;
            continue;
        }
        ASSERT_TRUE(sample.ok()) << c.line << ": " << sample.error();
        EXPECT_EQ(sample->itemCount(), c.items) << c.line;
        const double sum = sample->groups.front().kind(ValueKind::Examined).sum();
        EXPECT_NEAR(sum / static_cast<double>(sample->itemCount()), c.mean, 1e-9) << c.line;
        EXPECT_EQ(sample->lines, c.lines) << c.line;
        EXPECT_EQ(sample->firstCrowdedLine, c.crowdedLine) << c.line;
    }
}

} // namespace
