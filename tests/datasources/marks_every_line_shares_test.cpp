// A mark before the amounts ("INV 450.00") is the file's where every data line holds it; where the
// data lines differ, no share of them decides: the first line that differs from the line before
// it is refused, naming its line, its token and what the other lines hold, and the first line is
// the one refused where the two lines after it agree without it.  Each row is one file read by
// every reader that takes its shape; the line refused is worked out by hand from the rule above.
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tolvane;

struct Outcome {
    std::size_t values = 0;
    std::string error;
};

Outcome fromSource(datasources::SampleRecordSource& reader) {
    const test_support::ReadAll all = test_support::readAllRecords(reader);
    Outcome out{0, all.error};
    for (const auto& record : all.records) {
        out.values += record.size();
    }
    return out;
}

// The readers of a file of amounts alone, and of an item number and an amount.
std::vector<std::pair<const char*, Outcome>> readAll(const std::string& text, bool labelled) {
    std::vector<std::pair<const char*, Outcome>> outcomes;
    datasources::FreeFormTextReader free(text, false);
    outcomes.emplace_back("free-form", fromSource(free));
    datasources::MultiColumnTextReader columns(
        text, labelled ? datasources::ColumnDataLayout{2, 2, std::nullopt}
                       : datasources::ColumnDataLayout{1, 1, std::nullopt});
    outcomes.emplace_back("column file", fromSource(columns));
    if (!labelled) {
        Outcome probe;
        if (const auto failure =
                datasources::readProbeText(text, [&](double) { ++probe.values; })) {
            probe.error = failure->message;
        }
        outcomes.emplace_back("probe", probe);
    }
    return outcomes;
}

struct Row {
    const char* name;
    std::size_t lines;
    std::vector<const char*> cycle; // each line's mark, the codes in turn (empty: `marked`)
    std::set<std::size_t> marked;   // lines (from 1) that hold marks[0]; else none
    std::size_t refusedLine;        // 0: read
    const char* token;              // the token the refusal quotes
};

// The mark of line k (from 1): where `cycle` is given, the codes in turn; else "INV" on the
// lines of `marked`.
std::string markOf(const Row& row, std::size_t k) {
    if (!row.cycle.empty()) {
        return row.cycle[(k - 1) % row.cycle.size()];
    }
    return row.marked.count(k) != 0 ? "INV" : "";
}

std::string fileOf(const Row& row, bool labelled) {
    std::string text;
    for (std::size_t k = 1; k <= row.lines; ++k) {
        const std::string mark = markOf(row, k);
        text += (labelled ? std::to_string(k) + " " : std::string()) +
                (mark.empty() ? "" : mark + " ") + std::to_string(100 + k) + ".25\n";
    }
    return text;
}

std::set<std::size_t> upTo(std::size_t last) {
    std::set<std::size_t> lines;
    for (std::size_t k = 1; k <= last; ++k) {
        lines.insert(k);
    }
    return lines;
}

const std::vector<Row> kRows = {
    {"every line", 6, {}, upTo(6), 0, ""},
    {"none", 6, {}, {}, 0, ""},
    {"a file of one line", 1, {}, {1}, 0, ""},
    // Lines 1 to 4 hold the mark, 5 to 8 not: line 5 is the first that differs.
    {"exactly half, the first half", 8, {}, upTo(4), 5, ""},
    // Line 2 differs from line 1, and line 3 from line 2: line 2.
    {"exactly half, every other line", 8, {}, {2, 4, 6, 8}, 2, "INV"},
    // Lines 2 and 3 agree without line 1: line 1.
    {"the first line alone", 6, {}, {1}, 1, "INV"},
    {"the first line alone lacks it", 6, {}, {2, 3, 4, 5, 6}, 1, ""},
    {"the last line alone", 6, {}, {6}, 6, "INV"},
    {"the last line alone lacks it", 6, {}, upTo(5), 6, ""},
    {"one line in sixteen", 16, {}, {8}, 8, "INV"},
    // Two lines: no third tells which differs; the second is judged against the first.
    {"two lines, the first marked", 2, {}, {1}, 2, ""},
    // Three codes in turn, none a majority: line 2.
    {"three codes in turn", 6, {"INV", "CRN", "DBN"}, {}, 2, "CRN"},
};

TEST(MarksEveryLineShares, TheFirstLineThatDiffersIsRefusedWhateverShareHoldsTheMark) {
    const std::string trouble = "The program had trouble reading your input file.  ";
    for (const Row& row : kRows) {
        for (const bool labelled : {true, false}) {
            const std::string text = fileOf(row, labelled);
            for (const auto& [reader, out] : readAll(text, labelled)) {
                const std::string where = std::string(row.name) + (labelled ? ", items" : "") +
                                          ", " + reader + ":\n" + text;
                if (row.refusedLine == 0) {
                    EXPECT_EQ(out.error, "") << where;
                    EXPECT_EQ(out.values, row.lines) << where;
                    continue;
                }
                const std::string line = "Line " + std::to_string(row.refusedLine) + " holds ";
                EXPECT_NE(out.error.find(line), std::string::npos) << where << out.error;
                if (*row.token != '\0') {
                    EXPECT_NE(out.error.find(std::string("\"") + row.token + "\""),
                              std::string::npos)
                        << where << out.error;
                }
            }
        }
    }
}

} // namespace
