// Clean exports of the files read record by record (sample data in columns, universe files,
// stratified attribute count files), each with one perturbation drawn from a family of everyday
// faults, over thousands of draws with a fixed seed.  Each file must be read as meant or refused
// naming the line that was changed; never read to another sample.
//
// The clean exports: one record a line, numbers separated by blanks, runs of blanks, Tabs or a
// comma and a blank; sample data with item numbers and amounts with cents in 1 to 4 columns
// (one or two of them values), sometimes a heading of words and a currency code on every line;
// universe and count files with a group number, a universe size and a sample size or count.
//
// The families of perturbations, one per file:
//  - totals lines: a word of a totals line in one of several languages and scripts, with a count
//    beside it, glued to it or none, and the sums of the value columns; or no word at all, the
//    count in the item column and the sums in the value columns (where there is no item column,
//    a sum that data lines follow is an item equal to it by chance, and reads);
//  - page headers and footers that hold numbers (page numbers, a year, a date, a report code),
//    and headings of words only, which are passed over;
//  - credit marks in many spellings and places (a mark after the amount, a D/C column whose
//    mark varies, parentheses, a minus after the amount);
//  - empty, NULL and N/A cells where a value stands (Tab exports and blank-separated lines);
//  - stray and missing numbers, alone or a stray one followed by a lost one on a later line;
//  - digits of another script in place of a value's ASCII digits;
//  - plain forms that read: a form feed, a vertical tab or a no-break space between fields (a
//    no-break space between digit groups groups thousands, one amount, refused where the line
//    then holds a number too few; between other digits it is a space inside a number, refused
//    but after an item number), and a whole amount written the Swiss way ("450.-").
#include "appraisal/attribute/stratified/stratified_attribute_file.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/universe_sizes.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace tolvane;

// The engine's sequence is fixed by the standard (its distributions are not): draws are taken
// from its raw outputs, so that every platform draws the same files.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
    bool chance(unsigned percent) { return engine_() % 100 < percent; }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) {
        return items[below(N)];
    }

private:
    std::mt19937 engine_;
};

// What a reader must make of a file: the values of its records, or a refusal naming a line;
// `either` allows both (digits of another script may be read or refused).
struct Expected {
    std::vector<std::vector<double>> records;
    std::size_t refusedLine = 0; // from 1; 0 when the file must be read
    bool either = false;
};

struct Outcome {
    std::vector<std::vector<double>> records;
    std::string error;
};

// A file of numbered lines, the fields of each data line kept apart until it is written.
struct Export {
    std::vector<std::string> heading;             // lines of words before the data
    std::vector<std::vector<std::string>> fields; // per data line, its fields as written
    std::vector<std::vector<std::int64_t>> cents; // per data line, its values in cents
    std::vector<std::string> tails;               // per data line, what follows its fields
    std::string separator;
    // Lines inserted before data line i (index i), written as they stand.
    std::vector<std::pair<std::size_t, std::string>> inserted;

    std::size_t lineOfData(std::size_t i) const {
        std::size_t line = heading.size() + i + 1;
        for (const auto& [before, text] : inserted) {
            line += before <= i ? 1 : 0;
        }
        return line;
    }
    std::size_t lineOfInsert(std::size_t before) const {
        return heading.size() + before + 1; // one insert per file
    }
    std::string text() const {
        std::string out;
        for (const std::string& line : heading) {
            out += line + "\n";
        }
        for (std::size_t i = 0; i <= fields.size(); ++i) {
            for (const auto& [before, line] : inserted) {
                if (before == i) {
                    out += line + "\n";
                }
            }
            if (i == fields.size()) {
                break;
            }
            for (std::size_t f = 0; f < fields[i].size(); ++f) {
                out += (f == 0 ? "" : separator) + fields[i][f];
            }
            out += tails[i] + "\n";
        }
        return out;
    }
};

std::string amountText(std::int64_t cents) {
    return std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") +
           std::to_string(cents % 100);
}

// Whether a record's values equal the sums of the records before it (two at least): such a file
// is no clean export.
bool holdsSums(const std::vector<std::vector<std::int64_t>>& cents) {
    std::vector<std::int64_t> sums;
    for (std::size_t i = 0; i < cents.size(); ++i) {
        if (i >= 2 && cents[i] == sums) {
            return true;
        }
        sums.resize(cents[i].size());
        for (std::size_t c = 0; c < cents[i].size(); ++c) {
            sums[c] += cents[i][c];
        }
    }
    return false;
}

// The digits of a field written in another script (Arabic-Indic, Devanagari, Bengali or
// full-width), its other characters as they stand.
std::string inOtherScript(const std::string& field, Draw& draw) {
    static const char32_t kZeros[] = {0x0660, 0x0966, 0x09E6, 0xFF10};
    const char32_t zero = draw.pick(kZeros);
    std::string out;
    for (const char ch : field) {
        if (ch < '0' || ch > '9') {
            out += ch;
            continue;
        }
        const char32_t cp = zero + static_cast<char32_t>(ch - '0');
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// The shape of the files of one reader.
struct FileKind {
    std::size_t width = 3;
    std::vector<std::size_t> valueColumns; // from 0
    bool amounts = true;                   // values with cents, else whole counts
    bool readsEveryLine = true;            // false: only as many records as the file holds
    // A heading with a number of its own above the first record is passed over where the data
    // lines tell it for one, as every reader of sample data passes it.
    bool passesHeadings = false;
};

Export cleanExport(const FileKind& kind, Draw& draw) {
    static const char* const kSeparators[] = {" ", "   ", "\t", ", "};
    Export out;
    out.separator = draw.pick(kSeparators);
    const std::size_t lines = 4 + draw.below(8);
    if (draw.chance(30)) {
        out.heading.push_back(out.separator == "\t" ? "Nr\tBetrag\tGeprueft" : "Item Examined");
    }
    const bool currency = kind.amounts && out.separator != ", " && draw.chance(20);
    do {
        out.fields.assign(lines, {});
        out.cents.assign(lines, {});
        out.tails.assign(lines, currency ? out.separator + "EUR" : "");
        for (std::size_t i = 0; i < lines; ++i) {
            const std::int64_t universe = 50 + static_cast<std::int64_t>(draw.below(5000));
            for (std::size_t c = 0; c < kind.width; ++c) {
                const bool value = std::find(kind.valueColumns.begin(), kind.valueColumns.end(),
                                             c) != kind.valueColumns.end();
                std::string field;
                if (!kind.amounts) {
                    // A group number, its universe size and its sample size.
                    const std::int64_t n =
                        c == 0   ? static_cast<std::int64_t>(i + 1)
                        : c == 1 ? universe
                                 : 1 + static_cast<std::int64_t>(
                                           draw.below(static_cast<std::size_t>(universe / 2)));
                    field = std::to_string(n);
                    out.cents[i].push_back(n * 100);
                } else if (value) {
                    const std::int64_t cents = 100 + static_cast<std::int64_t>(draw.below(9999900));
                    field = amountText(cents);
                    out.cents[i].push_back(cents);
                } else {
                    field = std::to_string(i + 1);
                }
                out.fields[i].push_back(field);
            }
        }
    } while (kind.amounts && holdsSums(out.cents));
    return out;
}

std::vector<std::vector<double>> valuesOf(const Export& file) {
    std::vector<std::vector<double>> records;
    for (const auto& cents : file.cents) {
        std::vector<double> values;
        for (const std::int64_t c : cents) {
            values.push_back(static_cast<double>(c) / 100.0);
        }
        records.push_back(values);
    }
    return records;
}

// One perturbation drawn from its families, applied to `file`; what the reader must make of it.
Expected perturb(Export& file, const FileKind& kind, Draw& draw) {
    const std::size_t lines = file.fields.size();
    Expected read{valuesOf(file), 0, false};
    const auto refusedAt = [](std::size_t line) { return Expected{{}, line, false}; };
    const std::size_t at = draw.below(lines);
    const std::size_t first = kind.amounts ? 0 : 1; // a count file's group number stays
    switch (draw.below(7)) {
    case 0: { // a totals line, with words in several languages or none
        static const char* const kWords[] = {"Total",
                                             "TOTAL:",
                                             "Grand-Total",
                                             "Summe",
                                             "Gesamtsumme",
                                             "Totale",
                                             "Totaal",
                                             "Sum",
                                             "Subtotal",
                                             "Sous-total",
                                             "Totalt",
                                             "Razem",
                                             "\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3\xD0\xBE",
                                             "\xE5\x90\x88\xE8\xA8\x88"};
        const std::size_t before = 3 + draw.below(lines - 2); // three items or more
        std::vector<std::int64_t> sums(file.cents[0].size());
        for (std::size_t i = 0; i < before; ++i) {
            for (std::size_t c = 0; c < sums.size(); ++c) {
                sums[c] += file.cents[i][c];
            }
        }
        std::string line;
        const std::size_t count = before;
        const bool words = !kind.amounts || draw.chance(60);
        if (words) {
            const std::string word = draw.pick(kWords);
            switch (draw.below(3)) {
            case 0:
                line = word;
                break;
            case 1:
                line = word + file.separator + std::to_string(count) + " items";
                break;
            default:
                line = word + std::to_string(count);
                break;
            }
            for (const std::int64_t s : sums) {
                line += file.separator + (kind.amounts ? amountText(s) : std::to_string(s / 100));
            }
        } else {
            // No word: the count in the item columns, the sums in the value columns.
            std::size_t v = 0;
            for (std::size_t c = 0; c < kind.width; ++c) {
                const bool value = std::find(kind.valueColumns.begin(), kind.valueColumns.end(),
                                             c) != kind.valueColumns.end();
                line += (c == 0 ? "" : file.separator) +
                        (value ? amountText(sums[v++]) : std::to_string(count));
            }
        }
        file.inserted.push_back({before, line});
        if (!kind.readsEveryLine && before >= lines) {
            return read;
        }
        // Sums alone in a file of values only, the data lines right after them: nothing but their
        // place could tell a totals line, and it does not (an item equal to the sum by chance).
        // The file's currency, which the other lines hold and it lacks, is its currency too.
        if (!words && kind.valueColumns.size() == kind.width && before < lines) {
            std::vector<double> sum;
            for (const std::int64_t c : sums) {
                sum.push_back(static_cast<double>(c) / 100.0);
            }
            read.records.insert(read.records.begin() + static_cast<std::ptrdiff_t>(before), sum);
            return read;
        }
        return refusedAt(file.lineOfInsert(before));
    }
    case 1: { // a page header or footer
        static const char* const kWithNumbers[] = {
            "Page 3 of 7", "Seite 2 von 5", "ACME Corp. Ledger 2024", "Printed 12/31/2024 10:30",
            "- 4 -",       "Page 2",        "Report no. 4410-001",    "p. 12"};
        static const char* const kWordsOnly[] = {"Continued on next page", "ACME Corp. Ledger",
                                                 "--------", "Carried forward"};
        const std::size_t before = draw.below(lines + 1);
        if (draw.chance(25)) {
            file.inserted.push_back({before, draw.pick(kWordsOnly)});
            return read;
        }
        file.inserted.push_back({before, draw.pick(kWithNumbers)});
        if (!kind.readsEveryLine && before >= lines) {
            return read;
        }
        if (kind.passesHeadings && before == 0) {
            Expected either = read;
            either.refusedLine = file.lineOfInsert(before);
            either.either = true;
            return either;
        }
        return refusedAt(file.lineOfInsert(before));
    }
    case 2: { // a credit mark
        static const char* const kMarks[] = {"CR", "Cr.",    "cr",    "DR",  "C",
                                             "H",  "Credit", "Haben", "(Cr)"};
        const std::size_t place = kind.valueColumns.empty() ? 1 : kind.valueColumns.front();
        switch (draw.below(3)) {
        case 0:
            file.tails[at] += file.separator + draw.pick(kMarks);
            break;
        case 1:
            file.fields[at][place] = "(" + file.fields[at][place] + ")";
            break;
        default:
            file.fields[at][place] += "-";
            break;
        }
        return refusedAt(file.lineOfData(at));
    }
    case 3: { // an empty, NULL or N/A cell
        static const char* const kNoValue[] = {"NULL", "N/A", "n/a",  "#N/A",
                                               "NaN",  "-",   "null", "NA"};
        const std::size_t place =
            kind.valueColumns.empty() ? 1 + draw.below(2) : kind.valueColumns.back();
        const bool empty = file.separator == "\t" && kind.width > 1 && draw.chance(40);
        file.fields[at][place] = empty ? "" : draw.pick(kNoValue);
        return refusedAt(file.lineOfData(at));
    }
    case 4: { // stray and missing numbers
        const bool canLose = kind.width > 1;
        const std::size_t which = canLose ? draw.below(3) : 0;
        if (which == 0 || which == 2) {
            auto& fields = file.fields[at];
            fields.insert(fields.begin() +
                              static_cast<std::ptrdiff_t>(draw.below(fields.size() + 1)),
                          std::to_string(1 + draw.below(99)));
        }
        if (which == 1) {
            auto& fields = file.fields[at];
            fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(draw.below(fields.size())));
        }
        if (which == 2 && at + 1 < lines) {
            // A lost number on a later line cancels the stray one for the lines after it.
            auto& later = file.fields[at + 1 + draw.below(lines - at - 1)];
            later.erase(later.begin() + static_cast<std::ptrdiff_t>(draw.below(later.size())));
        }
        return refusedAt(file.lineOfData(at));
    }
    case 5: { // digits of another script
        const std::size_t place = first + draw.below(kind.width - first);
        file.fields[at][place] = inOtherScript(file.fields[at][place], draw);
        Expected either = read;
        either.refusedLine = file.lineOfData(at);
        either.either = true;
        return either;
    }
    default: { // plain forms that read
        static const char* const kSeparators[] = {"\f", "\v", "\xC2\xA0", "\xE2\x80\xAF"};
        if (kind.amounts && !kind.valueColumns.empty() && draw.chance(40)) {
            const std::size_t v = draw.below(kind.valueColumns.size());
            const std::int64_t whole = 1 + static_cast<std::int64_t>(draw.below(99999));
            file.fields[at][kind.valueColumns[v]] = std::to_string(whole) + ".-";
            file.cents[at][v] = whole * 100;
            if (holdsSums(file.cents)) {
                file.fields[at][kind.valueColumns[v]] += "5"; // "450.-5" is no amount
                return refusedAt(file.lineOfData(at));
            }
            return Expected{valuesOf(file), 0, false};
        }
        if (kind.width > 1) {
            auto& fields = file.fields[at];
            const std::size_t f = draw.below(fields.size() - 1);
            const std::string separator = draw.pick(kSeparators);
            // A no-break space between one to three digits and a group of three groups
            // thousands, as in a free-form file: one amount, where the other lines part their
            // fields otherwise ("12<no-break space>450.00" is 12,450.00).
            const auto digits = [](std::string_view text) {
                return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
            };
            const std::string_view before = fields[f];
            const std::string_view after = fields[f + 1];
            const bool groups = separator.size() > 1 &&
                                digits(before.substr(before.starts_with('-') ? 1 : 0)) &&
                                before.size() <= 3 && digits(after.substr(0, 3)) &&
                                after.size() >= 3 && (after.size() == 3 || after[3] == '.');
            // Between digits that make no such group it stands inside a number, refused as a
            // free-form file refuses it, except after an item number that begins the line (a
            // sample data file's label).
            const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
            const bool itemFirst = !kind.valueColumns.empty() && kind.valueColumns.front() != 0;
            const bool inside = separator.size() > 1 && !before.empty() && isDigit(before.back()) &&
                                !after.empty() && isDigit(after.front()) && !(f == 0 && itemFirst);
            fields[f] += separator + fields[f + 1];
            fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(f + 1));
            if (groups || inside) {
                return refusedAt(file.lineOfData(at));
            }
        }
        return read;
    }
    }
}

void expectMeant(const Outcome& got, const Expected& expected, const std::string& text) {
    const bool read = got.error.empty() && got.records == expected.records;
    const bool refused =
        expected.refusedLine != 0 &&
        got.error.find("Line " + std::to_string(expected.refusedLine) + " ") != std::string::npos;
    if (expected.either) {
        EXPECT_TRUE(read || refused) << text << "\n  got: " << got.error;
    } else if (expected.refusedLine != 0) {
        EXPECT_TRUE(refused) << text << "\n  expected line " << expected.refusedLine
                             << "\n  got: " << got.error;
    } else {
        EXPECT_TRUE(read) << text << "\n  got: " << got.error;
    }
}

constexpr int kDraws = 3000;

TEST(ColumnFilePerturbations, SampleDataInColumnsAreReadAsMeantOrRefusedAtTheChangedLine) {
    Draw draw(20261213);
    for (int n = 0; n < kDraws; ++n) {
        FileKind kind;
        kind.passesHeadings = true;
        kind.width = 1 + draw.below(4);
        kind.valueColumns = {draw.below(kind.width)};
        if (kind.width > 1 && draw.chance(50)) {
            const std::size_t second = draw.below(kind.width);
            if (second != kind.valueColumns[0]) {
                kind.valueColumns.push_back(second);
                std::sort(kind.valueColumns.begin(), kind.valueColumns.end()); // values in order
            }
        }
        Export file = cleanExport(kind, draw);
        const Expected expected = perturb(file, kind, draw);
        const std::string text = file.text();
        datasources::ColumnDataLayout layout{
            static_cast<int>(kind.width), static_cast<int>(kind.valueColumns[0] + 1), std::nullopt};
        if (kind.valueColumns.size() > 1) {
            layout.secondValueColumn = static_cast<int>(kind.valueColumns[1] + 1);
        }
        datasources::MultiColumnTextReader reader(text, layout);
        const auto all = test_support::readAllRecords(reader);
        expectMeant({all.records, all.error}, expected, text);
        if (HasFailure()) {
            return; // one file shows the fault; thousands would bury it
        }
    }
}

TEST(ColumnFilePerturbations, UniverseFilesAreReadAsMeantOrRefusedAtTheChangedLine) {
    Draw draw(1213);
    const FileKind kind{3, {}, false, false};
    for (int n = 0; n < kDraws; ++n) {
        Export file = cleanExport(kind, draw);
        Expected expected = perturb(file, kind, draw);
        for (auto& record : expected.records) {
            record.erase(record.begin()); // the group number is not kept
        }
        const std::string text = file.text();
        const auto sizes =
            datasources::readUniverseFile(text, static_cast<long>(file.fields.size()),
                                          datasources::UniverseRules::primaryUnits());
        Outcome got;
        if (sizes) {
            for (const auto& s : *sizes) {
                got.records.push_back(
                    {static_cast<double>(s.universeSize), static_cast<double>(s.sampleSize)});
            }
        } else {
            got.error = sizes.error();
        }
        expectMeant(got, expected, text);
        if (HasFailure()) {
            return;
        }
    }
}

TEST(ColumnFilePerturbations, AttributeCountFilesAreReadAsMeantOrRefusedAtTheChangedLine) {
    Draw draw(59);
    const FileKind kind{3, {}, false, true};
    for (int n = 0; n < kDraws; ++n) {
        Export file = cleanExport(kind, draw);
        // The universe size, the sample size and the items with the characteristic.
        for (auto& fields : file.fields) {
            fields[0] = fields[1];
            fields[1] = fields[2];
            fields[2] = std::to_string(std::stoll(fields[1]) / 3);
        }
        for (std::size_t i = 0; i < file.cents.size(); ++i) {
            file.cents[i] = {std::stoll(file.fields[i][0]) * 100,
                             std::stoll(file.fields[i][1]) * 100,
                             std::stoll(file.fields[i][2]) * 100};
        }
        const Expected expected = perturb(file, kind, draw);
        const std::string text = file.text();
        const auto read = appraisal::attribute::parseStratifiedAttributeData(
            text, static_cast<int>(file.fields.size()));
        Outcome got;
        if (const auto* strata =
                std::get_if<std::vector<appraisal::attribute::AttributeStratum>>(&read)) {
            for (const auto& s : *strata) {
                got.records.push_back({static_cast<double>(s.universe),
                                       static_cast<double>(s.sample),
                                       static_cast<double>(s.items)});
            }
        } else {
            got.error = std::get<appraisal::attribute::StratifiedFileError>(read).message;
        }
        expectMeant(got, expected, text);
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
