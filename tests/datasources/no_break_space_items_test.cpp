// A no-break space after a free-form line's first number parts an item number from its amount, or
// groups the thousands of one amount: the file's data lines tell which.  Where some line parts
// its item number by a blank or a Tab, or such a space cannot group, it parts; where every such
// space can group and no line parts by a blank, it groups; where nothing tells and the first
// groups run on by one as item numbers do, the file is refused at the first such line.  The
// readers of amounts alone a line (the probe, the column file of one value) hold no item numbers:
// the same lines refuse them where the spaces part item numbers or may.
#include "datasources/multi_column_text_reader.h"
#include "support/core/values_read.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tolvane::datasources {
namespace {

const std::string kNoBreak = "\xC2\xA0";
const std::string kNarrow = "\xE2\x80\xAF";
const char kLatin1NoBreak = '\xA0'; // the no-break space in Latin-1 and Windows-1252

// `text` with every "~" made `space`.
std::string spaced(std::string text, const std::string& space) {
    for (std::size_t at = text.find('~'); at != std::string::npos;
         at = text.find('~', at + space.size())) {
        text.replace(at, 1, space);
    }
    return text;
}

TEST(NoBreakSpaceItems, TheFileTellsWhetherTheSpacePartsAnItemNumberOrGroupsThousands) {
    const struct {
        const char* what;
        const char* text;                          // "~" stands for the no-break space
        std::optional<std::vector<double>> values; // nothing: refused at line 1
    } cases[] = {
        // 12,345.00 + 7,500.00 + 345,100.25, one amount a line: nothing parts by a blank.
        {"amounts alone, grouped", "12~345.00\n7~500.00\n345~100.25\n",
         std::vector<double>{12345.00, 7500.00, 345100.25}},
        {"a chained group", "1~000~000.75\n7~500.00\n", std::vector<double>{1000000.75, 7500.00}},
        {"a chained group alone", "1~234~567.89\n", std::vector<double>{1234567.89}},
        {"an amount alone among them tells", "1~250.00\n2~310.25\n450.25\n",
         std::vector<double>{1250.00, 2310.25, 450.25}},
        {"the first groups do not run on", "1~250.00\n2~310.25\n5~480.10\n",
         std::vector<double>{1250.00, 2310.25, 5480.10}},
        {"a group beginning with a zero is no item's amount", "1~050.00\n2~310.25\n",
         std::vector<double>{1050.00, 2310.25}},
        {"a currency sign before the first group", "$1~250.00\n$2~310.25\n",
         std::vector<double>{1250.00, 2310.25}},
        // Item numbers parted by blanks: the space parts item 7 from 626.61.
        {"among lines parted by blanks", "1 100.00\n7~626.61\n3 300.00\n",
         std::vector<double>{100.00, 626.61, 300.00}},
        {"on the last line after lines parted by blanks", "1 100.00\n2 200.00\n7~626.61\n",
         std::vector<double>{100.00, 200.00, 626.61}},
        {"after lines parted by Tabs", "1\t100.00\n7~626.61\n",
         std::vector<double>{100.00, 626.61}},
        // 45.00 has two digits before its point: the space cannot group it.
        {"a space that cannot group", "1~45.00\n2~310.25\n", std::vector<double>{45.00, 310.25}},
        {"the first groups run 1, 2, 3", "1~250.00\n2~310.25\n3~480.10\n4~125.00\n", std::nullopt},
        {"the first groups run on from 12", "12~345.00\n13~500.00\n", std::nullopt},
        {"one line alone", "12~345.00\n", std::nullopt},
        {"a heading above a run", "Amount\n1~250.00\n2~310.25\n", std::nullopt},
    };
    for (const auto& c : cases) {
        for (const std::string& space : {kNoBreak, kNarrow, std::string(1, kLatin1NoBreak)}) {
            const std::string text = spaced(c.text, space);
            const test_support::ValuesRead out = test_support::freeFormValues(text);
            if (c.values) {
                EXPECT_EQ(out.error, "") << c.what;
                EXPECT_EQ(out.values, *c.values) << c.what;
                continue;
            }
            const std::size_t line = text.starts_with("Amount") ? 2 : 1;
            // The number quoted as written: the no-break space in UTF-8, as the file is read.
            const std::string first =
                spaced(c.text, space == kNarrow ? kNarrow : kNoBreak).substr(line == 2 ? 7 : 0);
            EXPECT_EQ(out.error, "The program had trouble reading your input file.  Line " +
                                     std::to_string(line) + " holds \"" +
                                     first.substr(0, first.find('\n')) +
                                     "\", in which a no-break space may part an item number "
                                     "from its amount or group the thousands of one amount, and "
                                     "no line of the file tells which; separate item numbers "
                                     "from amounts with blanks or Tabs, or write the amounts "
                                     "without spaces.")
                << c.what;
            EXPECT_TRUE(out.values.empty()) << c.what;
        }
    }
}

// The same text to the readers of amounts alone: the amounts the spaces group, or a refusal at
// the line of the first such space, where every data line holds one after its first number and
// the lines part item numbers by them (a later line's space groups no thousands) or leave it
// untold.
TEST(NoBreakSpaceItems, ReadersOfAmountsAloneAreToldByTheSameLines) {
    const std::string untold = "in which a no-break space may part an item number from its amount "
                               "or group the thousands of one amount, and no line of the file "
                               "tells which";
    const std::string parts = "in which a no-break space parts an item number from its amount, as "
                              "line ";
    const struct {
        const char* what;
        const char* text; // "~" stands for the no-break space
        std::vector<double> values;
        std::size_t line = 0;    // the line refused (0: read)
        std::string reason = {}; // what its sentence says after the line as written ("": any)
    } cases[] = {
        {"amounts alone, grouped",
         "12~345.00\n7~500.00\n345~100.25\n",
         {12345.00, 7500.00, 345100.25}},
        {"an amount alone among them tells",
         "1~250.00\n2~310.25\n450.25\n",
         {1250.00, 2310.25, 450.25}},
        {"the first groups do not run on",
         "1~250.00\n2~310.25\n5~480.10\n",
         {1250.00, 2310.25, 5480.10}},
        {"the first groups run 1, 2, 3", "1~250.00\n2~310.25\n3~480.10\n4~125.00\n", {}, 1, untold},
        {"one line alone", "12~345.00\n", {}, 1, untold},
        {"a heading above a run", "Amount\n1~250.00\n2~310.25\n", {}, 2, untold},
        {"a heading with a year above a run", "Payments 2024\n1~250.00\n2~310.25\n", {}, 2, untold},
        // The free-form reader reads items 1, 2, 3 of 120.50, 310.25 and 45.95.
        {"the last line's space groups no thousands",
         "1~120.50\n2~310.25\n3~45.95\n",
         {},
         1,
         parts + "3 shows"},
        {"exactly half of the lines' spaces group none",
         "1~120.50\n2~310.25\n3~45.95\n4~12.00\n",
         {},
         1,
         parts + "3 shows"},
        {"the sixteenth line's space groups none",
         "1~100.00\n2~200.00\n3~300.00\n4~400.00\n5~500.00\n6~600.00\n7~700.00\n8~800.00\n"
         "9~900.00\n10~100.00\n11~110.00\n12~120.00\n13~130.00\n14~140.00\n15~150.00\n"
         "16~16.00\n",
         {},
         1,
         parts + "16 shows"},
        // The first line's own space groups none: refused there, each reader telling it in its
        // own words (a number with a space inside it, two numbers on a line of one).
        {"the first line's space groups none", "1~45.00\n2~310.25\n", {}, 1, ""},
        // A line of an amount alone among them: each line is judged at its turn.
        {"an amount alone among lines that part",
         "1~120.50\n310.25\n3~45.95\n",
         {},
         3,
         "a number with a space between its digits"},
    };
    const auto columnOfOne = [](const std::string& text) {
        MultiColumnTextReader reader(text, {1, 1, std::nullopt});
        return test_support::valuesOf(reader);
    };
    const std::string kThin = "\xE2\x80\x89";
    for (const auto& c : cases) {
        for (const std::string& space : {kNoBreak, kNarrow, kThin}) {
            const std::string text = spaced(c.text, space);
            // The probe's row: 1 where the first lines' spaces are refused (at the first data
            // line, the lines above it headings); the line's own where a number is refused at its
            // turn, no heading standing above it.
            const bool firstValue = !c.reason.starts_with("a number");
            const std::string probeRow = "in row " + std::to_string(firstValue ? 1 : c.line) + ".";
            for (const auto& [name, out] : {std::pair{"probe", test_support::probeValues(text)},
                                            std::pair{"column of one value", columnOfOne(text)}}) {
                if (c.line == 0) {
                    EXPECT_EQ(out.error, "") << c.what << " (" << name << ")";
                    EXPECT_EQ(out.values, c.values) << c.what << " (" << name << ")";
                    continue;
                }
                std::string lineText = text; // the refused line, as written
                for (std::size_t k = 1; k < c.line; ++k) {
                    lineText = lineText.substr(lineText.find('\n') + 1);
                }
                lineText = lineText.substr(0, lineText.find('\n'));
                const std::string told = "Line " + std::to_string(c.line) + " holds ";
                EXPECT_NE(out.error.find(
                              c.reason.empty() ? told : told + "\"" + lineText + "\", " + c.reason),
                          std::string::npos)
                    << c.what << " (" << name << "): " << out.error;
                if (std::string(name) == "probe" && !c.reason.empty()) {
                    EXPECT_NE(out.error.find(probeRow), std::string::npos)
                        << c.what << ": " << out.error;
                }
            }
        }
    }
}

} // namespace
} // namespace tolvane::datasources
