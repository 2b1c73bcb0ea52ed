#include "datasources/universe_sizes.h"

#include "platform/files/text_file.h"

#include "datasources/access_field_reader.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/field_number.h"
#include "datasources/number_records.h"
#include "datasources/numeric_text.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/format/number_picture.h"
#include "stats/round_half_even.h"

#include <cmath>
#include <functional>
#include <optional>

namespace tolvane::datasources {

namespace {

using platform::workbook::CellAddress;
using platform::workbook::CellValue;

std::string groupText(const UniverseRules& rules, long group) {
    return rules.groupWord + " " + std::to_string(group);
}

// A whole number within [min, max], or nothing.
std::optional<std::int64_t> wholeNumber(double value, double min, double max) {
    if (!std::isfinite(value) || value != std::floor(value) || value < min || value > max) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

// A size taken from a number by rounding (halves to even), or nothing when it is out of range.
std::optional<std::int64_t> roundedSize(double value, std::int64_t max) {
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(max)) {
        return std::nullopt;
    }
    return stats::roundHalfEven(value);
}

Status checkSizesInRange(const GroupSizes& sizes, std::string_view prefix, long group,
                         const UniverseRules& rules) {
    if (sizes.universeSize > rules.maxUniverseSize || sizes.sampleSize > rules.maxSampleSize) {
        return Error{std::string(prefix) + std::to_string(group) +
                     ". A size is larger than the program can take."};
    }
    return {};
}

// "... The sample size 40,000 for stratum 2 is larger than 32,767, the largest the program can
// take." for field f (0 identifier, 1 universe size, 2 sample size) of a universe file record.
std::string outOfRangeMessage(int f, double value, double limit, const UniverseRules& rules,
                              long group) {
    static const char* const kFieldWords[3] = {"identifier", "universe size", "sample size"};
    const auto grouped = [](double v) { return platform::formatNumber(v, "#,##0"); };
    const bool above = value > limit;
    return std::string(kTroubleReadingUniverseFile) + "  The " + kFieldWords[f] + " " +
           grouped(value) + " for " + groupText(rules, group) + " is " +
           (above ? "larger than " + grouped(limit) + ", the largest"
                  : "smaller than " + grouped(-limit - 1.0) + ", the smallest") +
           " the program can take.";
}

} // namespace

UniverseRules UniverseRules::poststrata() {
    UniverseRules rules;
    rules.spreadsheetNotNumericMessage = [](long row) {
        return "A data value in the universe sizes spreadsheet, line " + std::to_string(row) +
               " is not a valid numeric value.";
    };
    return rules;
}

UniverseRules UniverseRules::primaryUnits() {
    UniverseRules rules;
    rules.groupWord = "primary unit";
    rules.filePrefix = "There is a problem with primary unit ";
    rules.tablePrefix = "There is a problem with primary unit ";
    rules.spreadsheetPrefix = "There is a problem with primary unit ";
    rules.maxSampleSize = 2147483647;
    return rules;
}

Status checkGroupSizes(const GroupSizes& sizes, std::string_view prefix, long group) {
    const std::string start = std::string(prefix) + std::to_string(group);
    if (sizes.universeSize < sizes.sampleSize) {
        return Error{start + ". The universe size must not be less than the sample size."};
    }
    if (sizes.universeSize < 1) {
        return Error{start + ". The universe size must be positive."};
    }
    if (sizes.sampleSize < 1) {
        return Error{start + ". The sample size must be positive."};
    }
    return {};
}

namespace {

// `countSentence` names a size that is not whole or is negative as written: "  Line 2 holds
// \"1.250\", which is not a whole number." (record and column from 0).
using CountSentence = std::function<std::string(std::size_t record, std::size_t column)>;

Result<std::vector<GroupSizes>> readUniverseRecords(NumberRecordReader& records, long count,
                                                    const UniverseRules& rules,
                                                    const CountSentence& countSentence) {
    std::vector<GroupSizes> sizes;
    const double limits[3] = {2147483647.0, static_cast<double>(rules.maxUniverseSize),
                              static_cast<double>(rules.maxSampleSize)};
    for (long group = 1; group <= count; ++group) {
        const std::string trouble = std::string(kTroubleReadingUniverseFile) + "  The record for " +
                                    groupText(rules, group) +
                                    " is missing or does not hold three whole numbers.";
        switch (records.next()) {
        case NumberRecordReader::Outcome::Record:
            break;
        case NumberRecordReader::Outcome::Bad:
            return Error{trouble + records.refusalSentence()};
        case NumberRecordReader::Outcome::End:
        case NumberRecordReader::Outcome::Short:
            return Error{trouble + "  The file ends before them."};
        }
        std::int64_t fields[3] = {};
        for (std::size_t f = 0; f < 3; ++f) {
            const double value = records.values()[f];
            const std::optional<std::int64_t> whole =
                wholeNumber(value, -limits[f] - 1.0, limits[f]);
            if (!whole) {
                // A whole number out of range is named with its bound, not as a missing one.
                const bool isWhole = std::isfinite(value) && value == std::floor(value);
                return Error{
                    isWhole ? outOfRangeMessage(static_cast<int>(f), value, limits[f], rules, group)
                            : trouble + countSentence(static_cast<std::size_t>(group - 1), f)};
            }
            fields[f] = *whole;
        }
        GroupSizes group_sizes{fields[1], fields[2]};
        if (auto checked = checkGroupSizes(group_sizes, rules.filePrefix, group); !checked) {
            // The check's sentence, then the line of a size written negative.
            const std::size_t negative = fields[1] < 0 ? 1 : fields[2] < 0 ? 2 : 0;
            return Error{checked.error() +
                         (negative == 0
                              ? std::string()
                              : countSentence(static_cast<std::size_t>(group - 1), negative))};
        }
        sizes.push_back(group_sizes);
    }
    // The reading stops at the last record needed: the verdict on the file's points is reached
    // over what it read ("150.000" among whole numbers groups thousands).
    if (records.finish() == NumberRecordReader::Outcome::Bad) {
        return Error{std::string(kTroubleReadingUniverseFile) + records.refusalSentence()};
    }
    return sizes;
}

} // namespace

Result<std::vector<GroupSizes>> readUniverseFile(std::string_view text, long count,
                                                 const UniverseRules& rules) {
    NumberRecordReader records(text, 3);
    return readUniverseRecords(records, count, rules, [&](std::size_t record, std::size_t column) {
        return countFaultSentence(text, records, record, column);
    });
}

Result<std::vector<GroupSizes>> readUniverseFileAt(const std::string& path, long count,
                                                   const UniverseRules& rules,
                                                   const char* cannotOpen) {
    auto opened = platform::files::openTextStream(path, cannotOpen);
    if (!opened) {
        return Error{opened.error()};
    }
    NumberRecordReader records(std::move(*opened), 3);
    // A size named in a message is read again, as written, from the file opened anew.
    return readUniverseRecords(records, count, rules, [&](std::size_t record, std::size_t column) {
        auto again = platform::files::openTextStream(path, cannotOpen);
        if (!again) {
            return "  " + notWholeSentence(records.lineOf(column), records.values()[column]);
        }
        NumberStreamReader numbers(std::move(*again));
        return countFaultSentence(numbers, records, record, column);
    });
}

Result<std::vector<GroupSizes>> readUniverseTable(platform::database::Database& database,
                                                  const std::string& table,
                                                  const std::string& universeField,
                                                  const std::string& sampleField, long count,
                                                  const UniverseRules& rules) {
    auto cursor = database.openFields(table, {universeField, sampleField});
    if (!cursor) {
        return Error{"The program cannot open the universe table " +
                     platform::database::quotedName(table) + " of your database." +
                     platform::database::messages::fitsManyAfterOwnSentence(cursor.error())};
    }
    const auto universeIndex = (*cursor)->fieldIndex(universeField);
    const auto sampleIndex = (*cursor)->fieldIndex(sampleField);
    if (!universeIndex || !sampleIndex) {
        const auto& missing = !universeIndex ? universeIndex : sampleIndex;
        return Error{"The universe table " + platform::database::quotedName(table) +
                     " has no field " +
                     platform::database::quotedName(!universeIndex ? universeField : sampleField) +
                     "." + platform::database::messages::fitsManyAfterOwnSentence(missing.error())};
    }
    std::vector<GroupSizes> sizes;
    CurrencyMarks marks[2]; // of the universe and the sample sizes' fields
    for (long group = 1; group <= count; ++group) {
        auto more = (*cursor)->next();
        if (!more) {
            return Error{accessTroubleMessage(0) + "  " + more.error()};
        }
        if (!*more) {
            return Error{"The universe table \"" + table + "\" holds " + std::to_string(group - 1) +
                         " records, but one is needed for every " + rules.groupWord + " (" +
                         std::to_string(count) + ")."};
        }
        std::optional<std::int64_t> values[2];
        const std::size_t indexes[2] = {*universeIndex, *sampleIndex};
        for (int f = 0; f < 2; ++f) {
            const std::string notNumeric = rules.tablePrefix + std::to_string(group) + ". The " +
                                           (f == 0 ? "universe" : "sample") +
                                           " size is not a number.";
            const auto number = judgedFieldNumber((*cursor)->value(indexes[f]),
                                                  (*cursor)->fields().at(indexes[f]).name, group,
                                                  marks[f], notNumeric);
            if (!number) {
                return Error{number.error()};
            }
            values[f] = roundedSize(*number, rules.maxUniverseSize);
            if (!values[f]) {
                return Error{notNumeric};
            }
        }
        GroupSizes group_sizes{*values[0], *values[1]};
        if (auto checked = checkGroupSizes(group_sizes, rules.tablePrefix, group); !checked) {
            return Error{checked.error()};
        }
        if (auto fits = checkSizesInRange(group_sizes, rules.tablePrefix, group, rules); !fits) {
            return Error{fits.error()};
        }
        sizes.push_back(group_sizes);
    }
    return sizes;
}

Result<std::vector<GroupSizes>> readUniverseRanges(const platform::workbook::Sheet& sheet,
                                                   CellAddress universeStart,
                                                   CellAddress sampleStart, long count,
                                                   const UniverseRules& rules) {
    std::vector<GroupSizes> sizes;
    CurrencyMarks marks[2]; // of the universe and the sample sizes' columns
    for (long group = 1; group <= count; ++group) {
        const CellAddress cells[2] = {
            {universeStart.row + static_cast<int>(group - 1), universeStart.column},
            {sampleStart.row + static_cast<int>(group - 1), sampleStart.column}};
        std::int64_t values[2] = {0, 0};
        for (int f = 0; f < 2; ++f) {
            const CellValue cell = sheet.cell(cells[f].row, cells[f].column);
            if (cell.isEmpty()) {
                continue;
            }
            // A cell that gives no number is named, with what it holds and why, after the
            // layout's own sentence.
            const auto number =
                judgedCellNumber(cell, cells[f].row, cells[f].column, marks[f],
                                 rules.spreadsheetNotNumericMessage
                                     ? rules.spreadsheetNotNumericMessage(cells[f].row)
                                     : rules.spreadsheetPrefix + std::to_string(group) + ".");
            if (!number) {
                return Error{number.error()};
            }
            const auto size = roundedSize(*number, rules.maxUniverseSize);
            if (!size) {
                return Error{rules.spreadsheetPrefix + std::to_string(group) + ". The cell " +
                             platform::workbook::columnLetters(cells[f].column) +
                             std::to_string(cells[f].row) + " does not hold a number."};
            }
            values[f] = *size;
        }
        GroupSizes group_sizes{values[0], values[1]};
        if (auto checked = checkGroupSizes(group_sizes, rules.spreadsheetPrefix, group); !checked) {
            return Error{checked.error()};
        }
        if (auto fits = checkSizesInRange(group_sizes, rules.spreadsheetPrefix, group, rules);
            !fits) {
            return Error{fits.error()};
        }
        sizes.push_back(group_sizes);
    }
    return sizes;
}

} // namespace tolvane::datasources
