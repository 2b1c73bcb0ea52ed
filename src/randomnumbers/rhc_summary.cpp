/*
 * Turns a finished selection into one entry per group and carries those entries to a text file, a
 * workbook or a database table and back. The writers take the same list of entries and return a
 * status. The readers are told how many entries to expect, read that many from the start and leave
 * anything after them alone; the first bad entry ends the reading with an error and no partial
 * list. Every reader passes its five values through entryOf, so the same rules hold whichever
 * carrier they came from. The functions that take a path to read open the carrier and hand over to
 * the parsing functions.
 */
#include "randomnumbers/rhc_summary.h"

#include "datasources/field_number.h"
#include "platform/files/text_file.h"
#include "platform/format/decimal_digits.h"
#include "reports/text_report_file.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace tolvane::randomnumbers {

namespace {

namespace wb = platform::workbook;
namespace db = platform::database;

// Counted in characters, not bytes. Writing cuts identifiers to this width and parsing takes the
// same width off the front of each line, so a change here would misread text files already
// written.
constexpr std::size_t kIdColumns = 30;

// The first `count` UTF-8 characters of `text` (all of it when shorter).
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    // Bytes of the form 10xxxxxx continue a character, so the others are the ones counted. The cut
    // falls just before character count + 1 starts, which keeps the last character whole: the
    // bytes C3 A9 31 with a count of 1 give C3 A9.
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            if (points == count) {
                return text.substr(0, i);
            }
            ++points;
        }
    }
    return text;
}

// Counts by the same rule as firstCharacters, so the padding worked out from it lines up when an
// identifier holds multi-byte characters.
std::size_t characterCount(std::string_view text) {
    std::size_t points = 0;
    for (const char c : text) {
        points += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return points;
}

std::string idOf(std::string_view id) {
    std::string cut(firstCharacters(id, kIdColumns));
    return cut;
}

// The range is tested before the cast because converting a double that does not fit the integer
// type is undefined. 12.0 gives 12; 12.5, -1, 2147483648, NaN and the infinities give nothing.
std::optional<std::int32_t> wholeOf(double value) {
    if (!std::isfinite(value) || value != std::floor(value) || value < 0 ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// An entry from its five read values, or nothing when a count is no whole number.
std::optional<RhcSummaryEntry> entryOf(std::string id, double subUnits, double size,
                                       double groupSize, double unitsInGroup) {
    // The counts must be whole and not negative, while the sizes may have fractions and need only
    // be finite. The finite test also stops the words "inf" and "nan", which from_chars accepts as
    // numbers in a text file.
    const auto sub = wholeOf(subUnits);
    const auto units = wholeOf(unitsInGroup);
    if (!sub || !units || !std::isfinite(size) || !std::isfinite(groupSize)) {
        return std::nullopt;
    }
    return RhcSummaryEntry{std::move(id), *sub, size, groupSize, *units};
}

// The whole text must be used up by the number. The fixed format takes no exponent, so "1e5" stops
// at the e and is refused. A leading minus is accepted, a leading plus is not, and the locale
// plays no part.
std::optional<double> numberOf(std::string_view text) {
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string rowMessage(const char* carrier, int entry) {
    return std::string("The program cannot read entry ") + std::to_string(entry) + " of the " +
           carrier + " just written.";
}

} // namespace

// chosenUnit is used as an index into units, counted from 0 and not checked here, so units must be
// the same list, in the same order, that the selection was made from.
std::vector<RhcSummaryEntry> rhcSummaryEntries(std::span<const datasources::RhcUnit> units,
                                               const RhcSelection& selection) {
    std::vector<RhcSummaryEntry> entries;
    entries.reserve(selection.groups.size());
    for (const RhcGroup& group : selection.groups) {
        const datasources::RhcUnit& unit = units[static_cast<std::size_t>(group.chosenUnit)];
        entries.push_back(
            {idOf(unit.id), unit.subUnitCount, unit.size, group.size, group.unitCount});
    }
    return entries;
}

std::string rhcSummaryNumber(double value) {
    const platform::DecimalDigits d = platform::decimalOf(value);
    // Zero leaves before the sign is looked at, so it is written without a minus.
    if (d.isZero()) {
        return "0";
    }
    // The value is read as 0.digits times ten to the power p. With the digits 125, p = -1 gives
    // 0.0125, p = 1 gives 1.25 and p = 5 gives 12500.
    const auto k = static_cast<int>(d.digits.size());
    const int p = d.pointPosition;
    std::string text = d.negative ? "-" : "";
    if (p <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-p), '0') + d.digits;
    } else if (p >= k) {
        text += d.digits + std::string(static_cast<std::size_t>(p - k), '0');
    } else {
        text += d.digits.substr(0, static_cast<std::size_t>(p)) + "." +
                d.digits.substr(static_cast<std::size_t>(p));
    }
    return text;
}

std::string rhcSummaryLine(const RhcSummaryEntry& entry, const RhcSummaryTextLayout& layout) {
    std::string line(firstCharacters(entry.id, kIdColumns));
    // The layout's idColumns must be at least 30: the cut identifier can hold that many
    // characters, and the subtraction is unsigned, so a smaller width would wrap to a huge count.
    line.append(static_cast<std::size_t>(layout.idColumns) - characterCount(line), ' ');
    for (const double value : {static_cast<double>(entry.subUnitCount), entry.size, entry.groupSize,
                               static_cast<double>(entry.unitsInGroup)}) {
        const std::string number = rhcSummaryNumber(value);
        // A number wider than its column still stands apart from the one before it.
        const int blanks = std::max(1, layout.numberWidth - static_cast<int>(number.size()));
        line.append(static_cast<std::size_t>(blanks), ' ');
        line += number;
    }
    return line;
}

Status writeRhcSummaryText(const std::string& path, std::span<const RhcSummaryEntry> entries,
                           const RhcSummaryTextLayout& layout) {
    reports::TextFileMessages messages;
    messages.noName = "No summary text file has been named.  Choose it with \"File Name(s)\" on "
                      "the output screen.";
    messages.cannotOpen = "The program cannot open your summary text file.";
    messages.cannotWrite = "The program cannot write your summary text file.";
    auto file = reports::TextReportFile::create(path, messages);
    if (!file) {
        return Error{file.error()};
    }
    for (const RhcSummaryEntry& entry : entries) {
        (*file)->writeLine(rhcSummaryLine(entry, layout));
    }
    return (*file)->commit();
}

// The identifier is taken by position, because it may itself contain blanks, and the numbers are
// split at blanks, so the column widths of the layout need not be known. The identifier keeps the
// blanks that filled it to 30 characters. A line of 30 characters or fewer has nothing left for
// the numbers and is refused.
Result<std::vector<RhcSummaryEntry>> parseRhcSummaryText(std::string_view text, int count) {
    std::vector<RhcSummaryEntry> entries;
    platform::files::TextLineCursor lines(text);
    for (int m = 1; m <= count; ++m) {
        const std::optional<std::string_view> next = lines.next();
        if (!next) {
            return Error{"The summary text file holds fewer than " + std::to_string(count) +
                         " lines."};
        }
        const std::string_view line = *next;
        const std::string_view id = firstCharacters(line, kIdColumns);
        std::string_view rest = line.substr(id.size());
        double values[4] = {};
        int found = 0;
        while (!rest.empty()) {
            const std::size_t first = rest.find_first_not_of(' ');
            if (first == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(first);
            const std::size_t blank = std::min(rest.find(' '), rest.size());
            const auto value = numberOf(rest.substr(0, blank));
            // The count is tested before the value is stored, so a fifth number is refused and not
            // written past the end of the array. Setting found to -1 marks the line as bad for the
            // test after the loop.
            if (!value || found == 4) {
                found = -1;
                break;
            }
            values[found++] = *value;
            rest.remove_prefix(blank);
        }
        const auto entry =
            found == 4 ? entryOf(std::string(id), values[0], values[1], values[2], values[3])
                       : std::nullopt;
        if (!entry) {
            return Error{rowMessage("summary text file", m)};
        }
        entries.push_back(*entry);
    }
    return entries;
}

// The arrays are static, so the returned reference stays valid after the call.
const std::array<std::string, 5>& rhcSummaryHeadings(RhcUnitKind kind) {
    static const std::array<std::string, 5> primary{"Primary Unit ID", "Secondary Universe",
                                                    "Primary Unit Size", "Group Size",
                                                    "Units in Group"};
    static const std::array<std::string, 5> secondary{"Secondary Unit ID", "3rd Stage Universe",
                                                      "Secondary Unit Size", "Group Size",
                                                      "Units in Group"};
    return kind == RhcUnitKind::Primary ? primary : secondary;
}

// The table is both written and looked up by these names, so a changed spelling would make tables
// already written unreadable.
const std::array<std::string, 5>& rhcSummaryFieldNames(RhcUnitKind kind) {
    static const std::array<std::string, 5> primary{"Primary-Unit-ID", "Secondary-Universe",
                                                    "Primary-Unit-Size", "Group-Size",
                                                    "Units-In-Group"};
    static const std::array<std::string, 5> secondary{"Secondary-Unit-ID", "3rd Stage-Universe",
                                                      "Secondary-Unit-Size", "Group-Size",
                                                      "Units-In-Group"};
    return kind == RhcUnitKind::Primary ? primary : secondary;
}

Status writeRhcSummaryWorkbook(const std::string& path, std::span<const RhcSummaryEntry> entries,
                               RhcUnitKind kind) {
    auto writer = wb::createWorkbookWriter();
    wb::SheetWriter& sheet = writer->addSheet("Sheet1");
    wb::CellFormat heading;
    heading.bold = true;
    heading.align = wb::CellFormat::Align::Center;
    const auto& headings = rhcSummaryHeadings(kind);
    for (int c = 0; c < 5; ++c) {
        sheet.writeText(1, c + 1, headings[static_cast<std::size_t>(c)], heading);
    }
    const double widths[5] = {25, 18.71, 16, 10.3, 13.15};
    for (int c = 0; c < 5; ++c) {
        sheet.setColumnWidth(c + 1, widths[c]);
    }
    wb::CellFormat centred;
    centred.align = wb::CellFormat::Align::Center;
    // Row 1 holds the headings, so entry m stands in row m + 1; readRhcSummarySheet relies on the
    // same offset.
    int row = 2;
    for (const RhcSummaryEntry& entry : entries) {
        sheet.writeText(row, 1, entry.id);
        sheet.writeNumber(row, 2, entry.subUnitCount, centred);
        sheet.writeNumber(row, 3, entry.size, centred);
        sheet.writeNumber(row, 4, entry.groupSize, centred);
        sheet.writeNumber(row, 5, entry.unitsInGroup, centred);
        ++row;
    }
    sheet.select(1, 6);
    return writer->save(path);
}

Result<std::vector<RhcSummaryEntry>> readRhcSummarySheet(const wb::Sheet& sheet, int count) {
    std::vector<RhcSummaryEntry> entries;
    for (int m = 1; m <= count; ++m) {
        const int row = m + 1;
        double values[4] = {};
        bool numbers = true;
        // Columns 2 to 5 hold the numbers. One cell that is not a number turns the flag off for
        // the whole row, and the row is then refused. The identifier in column 1 is taken as
        // displayed, whatever its cell type.
        for (int c = 0; c < 4; ++c) {
            const wb::CellValue cell = sheet.cell(row, c + 2);
            numbers = numbers && cell.isNumber();
            values[c] = cell.number;
        }
        const auto entry = numbers ? entryOf(sheet.cell(row, 1).displayText(), values[0], values[1],
                                             values[2], values[3])
                                   : std::nullopt;
        if (!entry) {
            return Error{rowMessage("summary workbook", m)};
        }
        entries.push_back(*entry);
    }
    return entries;
}

Status writeRhcSummaryTable(const std::string& path, const std::string& table,
                            std::span<const RhcSummaryEntry> entries, RhcUnitKind kind) {
    auto database = db::createDatabase(path);
    if (!database) {
        return Error{database.error()};
    }
    const auto& names = rhcSummaryFieldNames(kind);
    // The order of the fields must match the order of the values in each row built below, since
    // the rows carry no names.
    const std::vector<db::FieldInfo> fields{{names[0], db::FieldType::Text, 50},
                                            {names[1], db::FieldType::Long, 0},
                                            {names[2], db::FieldType::Double, 0},
                                            {names[3], db::FieldType::Double, 0},
                                            {names[4], db::FieldType::Integer, 0}};
    // All rows are gathered first, so the table is handed over in a single replaceTable call. An
    // empty selection still makes that call, with no rows.
    std::vector<std::vector<db::Value>> rows;
    rows.reserve(entries.size());
    for (const RhcSummaryEntry& entry : entries) {
        rows.push_back({entry.id, std::int64_t{entry.subUnitCount}, entry.size, entry.groupSize,
                        std::int64_t{entry.unitsInGroup}});
    }
    return (*database)->replaceTable(table, fields, rows);
}

// Entries come back in the order in which the cursor delivers the rows; nothing here sorts them or
// checks that order.
Result<std::vector<RhcSummaryEntry>>
readRhcSummaryTable(db::Database& database, const std::string& table, RhcUnitKind kind, int count) {
    const auto& names = rhcSummaryFieldNames(kind);
    auto cursor = database.openFields(table, {names.begin(), names.end()});
    if (!cursor) {
        return Error{"The program cannot open the summary table \"" + table + "\"."};
    }
    // Each field's position is looked up by name once, before any row is read, so a missing field
    // is reported by name and not as a bad entry.
    std::size_t index[5] = {};
    for (int f = 0; f < 5; ++f) {
        auto found = (*cursor)->fieldIndex(names[static_cast<std::size_t>(f)]);
        if (!found) {
            return Error{"The summary table \"" + table + "\" has no field \"" +
                         names[static_cast<std::size_t>(f)] + "\"."};
        }
        index[f] = *found;
    }
    std::vector<RhcSummaryEntry> entries;
    for (int m = 1; m <= count; ++m) {
        // Two different endings are told apart: a failed read adds the database's own message,
        // while running out of rows before count reports just the entry that is missing.
        auto more = (*cursor)->next();
        if (!more) {
            return Error{rowMessage("summary table", m) + "  " + more.error()};
        }
        if (!*more) {
            return Error{rowMessage("summary table", m)};
        }
        // Each number as the number it is, exact or refused (a whole number beyond 2^53 of more
        // significant digits than the program holds), never through its text.
        double values[4] = {};
        for (int f = 1; f < 5; ++f) {
            const auto value = datasources::fieldNumber((*cursor)->value(index[f]));
            if (!value) {
                // The extra sentence appears when the number was refused for being inexact; other
                // unusable values get the plain message.
                const auto inexact = datasources::inexactNumberMessage(**cursor, index[f], m);
                return Error{rowMessage("summary table", m) + (inexact ? "  " + *inexact : "")};
            }
            // Field 0 is the identifier, so the four numbers in fields 1 to 4 land in values 0 to
            // 3, the order entryOf expects.
            values[f - 1] = *value;
        }
        const auto entry = entryOf(db::valueText((*cursor)->value(index[0])), values[0], values[1],
                                   values[2], values[3]);
        if (!entry) {
            return Error{rowMessage("summary table", m)};
        }
        entries.push_back(*entry);
    }
    return entries;
}

Result<std::vector<RhcSummaryEntry>> readRhcSummaryTextFile(const std::string& path, int count) {
    auto text = platform::files::readTextFile(path);
    // The result holds either the decoded text or something else; anything but text is reported as
    // a file that cannot be opened.
    if (const auto* decoded = std::get_if<std::string>(&text)) {
        return parseRhcSummaryText(*decoded, count);
    }
    return Error{"The program cannot open the summary text file " + path + "."};
}

Result<std::vector<RhcSummaryEntry>> readRhcSummaryWorkbookFile(const std::string& path,
                                                                int count) {
    auto workbook = wb::openWorkbook(path);
    if (!workbook) {
        return Error{"The program cannot open the summary workbook " + path + ".  " +
                     workbook.error()};
    }
    auto sheet = (*workbook)->activeSheet({1, 5});
    if (!sheet) {
        return Error{"The program cannot open the summary workbook " + path + ".  " +
                     sheet.error()};
    }
    // The entries own their strings, so they remain usable after the workbook is released on
    // return.
    return readRhcSummarySheet(**sheet, count);
}

Result<std::vector<RhcSummaryEntry>> readRhcSummaryTableFile(const std::string& path,
                                                             const std::string& table,
                                                             RhcUnitKind kind, int count) {
    auto database = db::openDatabase(path);
    if (!database) {
        return Error{database.error()};
    }
    return readRhcSummaryTable(**database, table, kind, count);
}

} // namespace tolvane::randomnumbers
