// The same text given to every reader that can take it gives one outcome: the same values, or each
// reader refusing it at the same line.  The files are generated from a fixed seed, a few hundred
// of them, in families of everyday layouts: plain amounts with varied decimals, thousands groups
// (by commas or no-break spaces) and signs; a currency sign on every amount, on some or on none;
// headings, comments and blank lines; credits; letters that mark amounts ("H"); item numbers that
// do not run 1, 2, 3; each odd line placed at the cells where rules break (the first line, the last
// line, exactly half of the lines, none a majority, one line in sixteen).  Amounts alone go to the
// free-form reader, the probe sample reader and the column file reader of one column; an item
// number and an amount to the free-form reader and the column file reader of two columns; an item
// number and two values to the reader of examined and audited values and the column file reader of
// three columns.
//
// A family whose readers differ because one format's own rules say otherwise is named in
// kFormatHeld with that rule and the difference it makes: it is still generated and read, its
// differences are listed in the test's output, and any difference but the rule's fails.
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;

// ---- What a reader gives ----

struct Outcome {
    std::vector<double> values;
    std::optional<std::size_t> line; // refused at this line; nothing: read
    std::string error;
};

// The line a refusal names: the number after its first "line" ("Line 5", "in line 5 of your
// data file", "which begins on line 9").
std::optional<std::size_t> lineNamed(const std::string& error) {
    for (std::size_t at = 0; (at = error.find("ine ", at)) != std::string::npos; at += 4) {
        if (at == 0 || (error[at - 1] != 'l' && error[at - 1] != 'L')) {
            continue;
        }
        std::size_t digits = at + 4;
        std::size_t line = 0;
        while (digits < error.size() && error[digits] >= '0' && error[digits] <= '9') {
            line = line * 10 + static_cast<std::size_t>(error[digits++] - '0');
        }
        if (digits > at + 4) {
            return line;
        }
    }
    return std::size_t{0}; // refused without naming a line
}

Outcome fromSource(SampleRecordSource& reader) {
    const auto all = tolvane::test_support::readAllRecords(reader);
    Outcome out;
    for (const auto& record : all.records) {
        out.values.insert(out.values.end(), record.begin(), record.end());
    }
    if (!all.error.empty()) {
        out.error = all.error;
        out.line = lineNamed(all.error);
    }
    return out;
}

Outcome freeForm(const std::string& text, bool twoValues) {
    FreeFormTextReader reader(text, twoValues);
    return fromSource(reader);
}

Outcome columns(const std::string& text, ColumnDataLayout layout) {
    MultiColumnTextReader reader(text, layout);
    return fromSource(reader);
}

Outcome probe(const std::string& text) {
    Outcome out;
    if (const auto failure = readProbeText(text, [&](double v) { out.values.push_back(v); })) {
        out.error = failure->message;
        out.line = lineNamed(failure->message);
    }
    return out;
}

// ---- The shapes of the files and the readers that take each ----

enum class Shape { Amounts, ItemAndAmount, ItemAndTwoValues };

struct NamedReader {
    const char* name;
    std::function<Outcome(const std::string&)> read;
};

std::vector<NamedReader> readersOf(Shape shape) {
    switch (shape) {
    case Shape::Amounts:
        return {{"free-form", [](const std::string& t) { return freeForm(t, false); }},
                {"probe", probe},
                {"column file of 1", [](const std::string& t) {
                     return columns(t, {1, 1, {}});
                 }}};
    case Shape::ItemAndAmount:
        return {{"free-form", [](const std::string& t) { return freeForm(t, false); }},
                {"column file of 2", [](const std::string& t) {
                     return columns(t, {2, 2, {}});
                 }}};
    case Shape::ItemAndTwoValues:
        break;
    }
    return {{"examined and audited", [](const std::string& t) { return freeForm(t, true); }},
            {"column file of 3", [](const std::string& t) {
                 return columns(t, {3, 2, 3});
             }}};
}

const char* shapeName(Shape shape) {
    switch (shape) {
    case Shape::Amounts:
        return "amounts";
    case Shape::ItemAndAmount:
        return "item and amount";
    case Shape::ItemAndTwoValues:
        break;
    }
    return "item and two values";
}

// ---- The generator ----

// A portable source of choices: the raw outputs of the Mersenne twister, which every library
// gives alike for one seed (its distributions do not).
class Choices {
public:
    explicit Choices(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    bool oneIn(std::uint32_t n) { return below(n) == 0; }

private:
    std::mt19937 engine_;
};

// Where the lines that differ from the others stand, among `count` data lines (from 0).
enum class Place { First, Last, Half, OneInSixteen, Alternate };

const char* placeName(Place place) {
    switch (place) {
    case Place::First:
        return "the first line";
    case Place::Last:
        return "the last line";
    case Place::Half:
        return "exactly half of the lines";
    case Place::OneInSixteen:
        return "one line in sixteen";
    case Place::Alternate:
        break;
    }
    return "every other line";
}

bool placed(Place place, std::size_t k, std::size_t count) {
    switch (place) {
    case Place::First:
        return k == 0;
    case Place::Last:
        return k + 1 == count;
    case Place::Half:
        return k < count / 2; // count is even where this place is drawn
    case Place::OneInSixteen:
        return k % 16 == 7;
    case Place::Alternate:
        break;
    }
    return k % 2 == 1;
}

// How the amounts of one file are written.
struct Writing {
    int decimals = 2;    // every amount's, or -1: each its own (0 to 3)
    bool groups = false; // thousands grouped by commas, or by `groupMark`
    std::string groupMark = ",";
    bool negatives = false; // some amounts below zero, with a minus
    std::string sign;       // a currency sign before the amount ("" none)
};

// An amount as written, and its value.
struct Amount {
    std::string text;
    double value = 0.0;
};

Amount amountOf(Choices& c, const Writing& w) {
    const int decimals = w.decimals >= 0 ? w.decimals : static_cast<int>(c.below(4));
    // Mostly below a thousand, sometimes in the thousands or the millions.
    const std::uint32_t scale = c.oneIn(3) ? (c.oneIn(4) ? 5000000U : 90000U) : 1000U;
    const std::uint32_t whole = c.below(scale) + 1U;
    std::string digits = std::to_string(whole);
    std::string written;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (w.groups && at != 0 && (digits.size() - at) % 3 == 0) {
            written += w.groupMark;
        }
        written += digits[at];
    }
    std::string plain = digits; // the value, read by the library from the digits alone
    if (decimals > 0) {
        std::string fraction;
        for (int d = 0; d < decimals; ++d) {
            fraction += static_cast<char>('0' + c.below(10));
        }
        written += "." + fraction;
        plain += "." + fraction;
    }
    const double value = std::strtod(plain.c_str(), nullptr);
    const bool negative = w.negatives && c.oneIn(5);
    return {(negative ? "-" : "") + w.sign + written, negative ? -value : value};
}

// One generated file: its text and, where every reader must read it so, its values.
struct Generated {
    std::string text;
    std::vector<double> values; // empty: only agreement is asked
    std::string what;
};

// The data lines of a file of `shape`, numbered `numbers` (empty: 1, 2, 3 ...), each amount
// written by `write(k)`; with the values.
struct Lines {
    std::vector<std::string> lines;
    std::vector<double> values;
};

Lines dataLines(Shape shape, std::size_t count, const std::vector<std::size_t>& numbers,
                const std::function<Amount(std::size_t)>& write, const char* gap = " ") {
    Lines out;
    for (std::size_t k = 0; k < count; ++k) {
        std::string line;
        if (shape != Shape::Amounts) {
            line = std::to_string(numbers.empty() ? k + 1 : numbers[k]) + gap;
        }
        const Amount first = write(k);
        line += first.text;
        out.values.push_back(first.value);
        if (shape == Shape::ItemAndTwoValues) {
            const Amount second = write(k);
            line += gap + second.text;
            out.values.push_back(second.value);
        }
        out.lines.push_back(line);
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// An even count of data lines from 4 to 40, so that half of them is a whole number of lines.
std::size_t countOf(Choices& c) {
    return 4 + 2 * static_cast<std::size_t>(c.below(19));
}

const Shape kShapes[] = {Shape::Amounts, Shape::ItemAndAmount, Shape::ItemAndTwoValues};
// Each place twice, with other lines and counts.
const Place kPlaces[] = {Place::First,        Place::Last,     Place::Half, Place::OneInSixteen,
                         Place::Alternate,    Place::First,    Place::Last, Place::Half,
                         Place::OneInSixteen, Place::Alternate};

// ---- The families ----

struct Family {
    const char* name;
    std::function<std::vector<Generated>(Choices&, Shape)> generate;
};

// Plain amounts: one count of decimals for the file (0 to 3), with or without minus signs; every
// reader reads them as written.
std::vector<Generated> plainAmounts(Choices& c, Shape shape) {
    std::vector<Generated> files;
    for (int round = 0; round < 16; ++round) {
        Writing w;
        w.decimals = static_cast<int>(c.below(4));
        w.negatives = c.oneIn(2);
        const Lines lines =
            dataLines(shape, countOf(c), {}, [&](std::size_t) { return amountOf(c, w); });
        files.push_back(
            {joined(lines.lines), lines.values,
             std::to_string(w.decimals) + " decimals" + (w.negatives ? ", minus signs" : "")});
    }
    return files;
}

// Amounts whose decimals vary from line to line (0 to 3 each).
std::vector<Generated> variedDecimals(Choices& c, Shape shape) {
    std::vector<Generated> files;
    for (int round = 0; round < 10; ++round) {
        Writing w;
        w.decimals = -1;
        const Lines lines =
            dataLines(shape, countOf(c), {}, [&](std::size_t) { return amountOf(c, w); });
        files.push_back({joined(lines.lines), {}, "decimals vary"});
    }
    return files;
}

// Amounts of every size with their thousands grouped by commas, of one count of decimals or each
// its own.
std::vector<Generated> thousandsGroups(Choices& c, Shape shape) {
    std::vector<Generated> files;
    for (int round = 0; round < 8; ++round) {
        Writing w;
        w.decimals = round % 2 == 0 ? static_cast<int>(c.below(4)) : -1;
        w.groups = true;
        const Lines lines =
            dataLines(shape, countOf(c), {}, [&](std::size_t) { return amountOf(c, w); });
        files.push_back({joined(lines.lines), lines.values, "thousands grouped"});
    }
    return files;
}

// Amounts of every size with their thousands grouped by a no-break space (U+00A0, U+202F, or the
// byte 0xA0 of a Latin-1 or Windows-1252 file), where nothing else parts the item number from
// the amount.
std::vector<Generated> noBreakGroups(Choices& c, Shape shape) {
    // The no-break space, the narrow no-break and the thin space, and the no-break space as the
    // Latin-1 byte 0xA0 alone.
    const char* const marks[] = {"\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89", "\xC2\xA0"};
    const char* const names[] = {"U+00A0", "U+202F", "U+2009", "the Latin-1 byte 0xA0"};
    std::vector<Generated> files;
    for (int round = 0; round < 8; ++round) {
        Writing w;
        w.groups = true;
        w.groupMark = marks[round % 4];
        const Lines lines =
            dataLines(shape, countOf(c), {}, [&](std::size_t) { return amountOf(c, w); });
        std::string text = joined(lines.lines);
        if (round % 4 == 3) {
            for (std::size_t at = text.find("\xC2\xA0"); at != std::string::npos;
                 at = text.find("\xC2\xA0", at)) {
                text.erase(at, 1); // the Latin-1 byte alone
            }
        }
        files.push_back(
            {text, lines.values, std::string("thousands grouped by ") + names[round % 4]});
    }
    return files;
}

// A currency sign on every amount; on some of them, at each place.
std::vector<Generated> currencySigns(Choices& c, Shape shape) {
    std::vector<Generated> files;
    Writing all;
    all.sign = "$";
    const Lines every =
        dataLines(shape, countOf(c), {}, [&](std::size_t) { return amountOf(c, all); });
    files.push_back({joined(every.lines), {}, "a sign on every amount"});
    for (const Place place : kPlaces) {
        const std::size_t count = countOf(c);
        Writing some = all;
        const Lines lines = dataLines(shape, count, {}, [&](std::size_t k) {
            some.sign = placed(place, k, count) ? "$" : "";
            return amountOf(c, some);
        });
        files.push_back({joined(lines.lines), {}, std::string("a sign on ") + placeName(place)});
    }
    return files;
}

// A heading of words, a title and a blank line, comments and blank lines among the items.
std::vector<Generated> headingsAndComments(Choices& c, Shape shape) {
    std::vector<Generated> files;
    const char* const headings[] = {"Amount", "Item  Amount", "Item\tExamined\tAudited",
                                    "Payments audit\n\nItem  Examined  Audited"};
    for (const char* heading : headings) {
        Writing w;
        const Lines lines =
            dataLines(shape, countOf(c), {}, [&](std::size_t) { return amountOf(c, w); });
        files.push_back({std::string(heading) + "\n" + joined(lines.lines), lines.values,
                         std::string("heading \"") + heading + "\""});
    }
    for (const Place place : kPlaces) {
        Writing w;
        const std::size_t count = countOf(c);
        Lines lines = dataLines(shape, count, {}, [&](std::size_t) { return amountOf(c, w); });
        std::vector<std::string> withComments;
        for (std::size_t k = 0; k < count; ++k) {
            if (placed(place, k, count)) {
                withComments.push_back("checked by the auditor");
            }
            withComments.push_back(lines.lines[k]);
        }
        files.push_back(
            {joined(withComments), {}, std::string("comments before ") + placeName(place)});
    }
    return files;
}

// Blank lines among the items, at each place.
std::vector<Generated> blankLines(Choices& c, Shape shape) {
    std::vector<Generated> files;
    for (const Place place : kPlaces) {
        Writing w;
        const std::size_t count = countOf(c);
        const Lines lines =
            dataLines(shape, count, {}, [&](std::size_t) { return amountOf(c, w); });
        std::vector<std::string> withBlanks;
        for (std::size_t k = 0; k < count; ++k) {
            if (placed(place, k, count)) {
                withBlanks.push_back("");
            }
            withBlanks.push_back(lines.lines[k]);
        }
        files.push_back(
            {joined(withBlanks), {}, std::string("a blank line before ") + placeName(place)});
    }
    return files;
}

// A heading that holds a year above the items.
std::vector<Generated> headingWithAYear(Choices& c, Shape shape) {
    Writing w;
    const Lines lines =
        dataLines(shape, countOf(c), {}, [&](std::size_t) { return amountOf(c, w); });
    return {{"Payments 2024\n" + joined(lines.lines), {}, "heading \"Payments 2024\""}};
}

// At each place, a mark after the amounts of the lines placed there, drawn by `markOf` once the
// lines are.
std::vector<Generated> markedAtEachPlace(Choices& c, Shape shape,
                                         const std::function<std::string(Choices&)>& markOf) {
    std::vector<Generated> files;
    for (const Place place : kPlaces) {
        Writing w;
        const std::size_t count = countOf(c);
        std::vector<std::string> marked =
            dataLines(shape, count, {}, [&](std::size_t) { return amountOf(c, w); }).lines;
        const std::string mark = markOf(c);
        for (std::size_t k = 0; k < count; ++k) {
            if (placed(place, k, count)) {
                marked[k] += " " + mark;
            }
        }
        files.push_back({joined(marked), {}, "\"" + mark + "\" on " + placeName(place)});
    }
    return files;
}

// Credits marked "CR" after the amount, at each place.
std::vector<Generated> creditMarks(Choices& c, Shape shape) {
    return markedAtEachPlace(c, shape, [](Choices&) { return std::string("CR"); });
}

// Credits written with a minus, at each place.
std::vector<Generated> minusCredits(Choices& c, Shape shape) {
    std::vector<Generated> files;
    for (const Place place : kPlaces) {
        Writing w;
        const std::size_t count = countOf(c);
        const Lines lines = dataLines(shape, count, {}, [&](std::size_t k) {
            Amount a = amountOf(c, w);
            if (placed(place, k, count)) {
                a.text = "-" + a.text;
                a.value = -a.value;
            }
            return a;
        });
        files.push_back(
            {joined(lines.lines), lines.values, std::string("a minus on ") + placeName(place)});
    }
    return files;
}

// Item numbers that do not run 1, 2, 3: rising with gaps (the sample's own numbers).
std::vector<Generated> scatteredItemNumbers(Choices& c, Shape shape) {
    if (shape == Shape::Amounts) {
        return {};
    }
    std::vector<Generated> files;
    for (int round = 0; round < 4; ++round) {
        const std::size_t count = countOf(c);
        std::vector<std::size_t> numbers;
        std::size_t number = 1 + c.below(50);
        for (std::size_t k = 0; k < count; ++k) {
            numbers.push_back(number);
            number += 2 + c.below(60);
        }
        Writing w;
        const Lines lines =
            dataLines(shape, count, numbers, [&](std::size_t) { return amountOf(c, w); });
        files.push_back({joined(lines.lines), lines.values, "item numbers with gaps"});
    }
    return files;
}

// Two currency codes after the amounts, none of them the majority or one of them on a few.
std::vector<Generated> twoCurrencies(Choices& c, Shape shape) {
    std::vector<Generated> files;
    for (const Place place : kPlaces) {
        Writing w;
        const std::size_t count = countOf(c);
        std::vector<std::string> lines =
            dataLines(shape, count, {}, [&](std::size_t) { return amountOf(c, w); }).lines;
        for (std::size_t k = 0; k < count; ++k) {
            lines[k] += placed(place, k, count) ? " USD" : " EUR";
        }
        files.push_back({joined(lines), {}, std::string("\"USD\" on ") + placeName(place)});
    }
    return files;
}

// A letter marking the amount ("H", "S", "C.R.") after it, at each place, and on every line.
std::vector<Generated> letterMarks(Choices& c, Shape shape) {
    std::vector<Generated> files = markedAtEachPlace(c, shape, [](Choices& draw) {
        const char* const letters[] = {"H", "S", "C.R.", "(H)"};
        return std::string(letters[draw.below(4)]);
    });
    Writing w;
    std::vector<std::string> every =
        dataLines(shape, countOf(c), {}, [&](std::size_t) { return amountOf(c, w); }).lines;
    for (std::string& line : every) {
        line += " H";
    }
    files.push_back({joined(every), {}, "\"H\" on every line"});
    return files;
}

// Tab-separated fields.
std::vector<Generated> tabSeparated(Choices& c, Shape shape) {
    Writing w;
    const Lines lines = dataLines(
        shape, countOf(c), {}, [&](std::size_t) { return amountOf(c, w); }, "\t");
    return {{joined(lines.lines), lines.values, "Tab-separated"}};
}

// Amounts written with a decimal comma, their thousands grouped by points ("1.250,00") or not
// ("450,00"), on some lines at each place, or on every line.
std::vector<Generated> decimalCommas(Choices& c, Shape shape) {
    std::vector<Generated> files;
    const auto withComma = [&](bool grouped) {
        Writing w;
        w.groups = grouped;
        w.groupMark = "\x01";
        Amount amount = amountOf(c, w);
        for (char& ch : amount.text) {
            ch = ch == '.' ? ',' : ch == '\x01' ? '.' : ch;
        }
        return amount;
    };
    for (const Place place : kPlaces) {
        const std::size_t count = countOf(c);
        const bool grouped = c.oneIn(2);
        const Lines lines = dataLines(shape, count, {}, [&](std::size_t k) {
            return placed(place, k, count) ? withComma(grouped) : amountOf(c, Writing{});
        });
        files.push_back({joined(lines.lines),
                         {},
                         std::string("a decimal comma on ") + placeName(place) +
                             (grouped ? ", points grouping thousands" : "")});
    }
    // A line one value short, its amount written with a decimal comma, among lines that hold
    // their values parted by blanks ("450,00" among "1 120.50", "2 450,00" among "1 120.50
    // 118.00"): parted at its comma, it holds as many numbers as they do.
    for (const Place place : kPlaces) {
        if (shape == Shape::Amounts) {
            break; // a line of amounts alone holds one value, and none less
        }
        const std::size_t count = countOf(c);
        std::vector<std::string> lines =
            dataLines(shape, count, {}, [&](std::size_t) { return amountOf(c, Writing{}); }).lines;
        for (std::size_t k = 0; k < count; ++k) {
            if (placed(place, k, count)) {
                const std::string item =
                    shape == Shape::ItemAndTwoValues ? std::to_string(k + 1) + " " : std::string();
                lines[k] = item + withComma(false).text;
            }
        }
        files.push_back({joined(lines),
                         {},
                         std::string("a decimal comma one value short on ") + placeName(place)});
    }
    for (const bool grouped : {false, true}) {
        const Lines lines =
            dataLines(shape, countOf(c), {}, [&](std::size_t) { return withComma(grouped); });
        files.push_back({joined(lines.lines),
                         {},
                         std::string("a decimal comma on every line") +
                             (grouped ? ", points grouping thousands" : "")});
    }
    return files;
}

// Short files of amounts alone, each written one way (plain, with "$", with a currency's code
// after it, indented by two blanks as a fixed-width export pads them, with blanks or a Tab around
// it, quoted), with lines that are no items: at the top a heading, a count, a totals line, a rule
// or a balance; among the amounts a missing value, a dash, a subtotal, a totals word alone, a
// credit mark, a number in parentheses or with a trailing minus, a whole number, an amount in
// scientific notation or with other decimals, a spreadsheet's error; at the end a totals line, a
// rule or a sum.  The first lines of a short file are where a reader that learns from them and
// one that learns as it reads part ways.
std::vector<Generated> linesThatAreNoItems(Choices& c, Shape shape) {
    std::vector<Generated> files;
    if (shape != Shape::Amounts) {
        return files;
    }
    const char* const amounts[] = {"450.00", "312.50", "12.00",  "7.25",   "98.45",
                                   "125.40", "0.50",   "-45.10", "1250.00"};
    const std::function<std::string(const std::string&)> writings[] = {
        [](const std::string& a) { return a; },
        [](const std::string& a) { return a[0] == '-' ? "-$" + a.substr(1) : "$" + a; },
        [](const std::string& a) { return a + " EUR"; },
        [](const std::string& a) { return "  " + a; },
        [](const std::string& a) { return a + "  "; },
        [](const std::string& a) { return "\t" + a; },
        [](const std::string& a) { return "\"" + a + "\""; },
    };
    const char* const tops[] = {"Amount", "Invoice amounts",        "12",           "Total 500.00",
                                "-----",  "Balance forward 100.00", "Amount (USD)", "",
                                "Sum"};
    const char* const among[] = {"NULL",    "n/a",   "N/A",     "-",         "Subtotal 450.00",
                                 "Total",   "-----", "",        "450.00 DR", "(45.00)",
                                 "45.00-",  "0",     "12",      "1e3",       "450.00 USD",
                                 "450.005", "450.0", "#VALUE!", "none",      "?"};
    const char* const ends[] = {"Total 1234.00",       "-----", "Sum 1234.00", "1234.00",
                                "Grand total 1234.00", "",      "TOTAL"};
    for (int round = 0; round < 120; ++round) {
        const auto& write = c.oneIn(2) ? writings[c.below(std::size(writings))] : writings[0];
        std::vector<std::string> lines;
        const std::size_t count = 2 + c.below(13);
        for (std::size_t k = 0; k < count; ++k) {
            lines.push_back(write(amounts[c.below(std::size(amounts))]));
        }
        if (c.oneIn(4)) {
            lines.insert(lines.begin(), tops[c.below(std::size(tops))]);
        }
        if (c.oneIn(2)) {
            for (std::uint32_t odd = 1 + c.below(2); odd > 0; --odd) {
                lines[c.below(static_cast<std::uint32_t>(lines.size()))] =
                    among[c.below(std::size(among))];
            }
        }
        if (c.oneIn(4)) {
            lines.push_back(ends[c.below(std::size(ends))]);
        }
        files.push_back({joined(lines), {}, "lines that are no items"});
    }
    return files;
}

std::vector<Family> families() {
    return {{"plain amounts", plainAmounts},
            {"varied decimals", variedDecimals},
            {"thousands groups", thousandsGroups},
            {"currency signs", currencySigns},
            {"headings and comments", headingsAndComments},
            {"blank lines", blankLines},
            {"heading with a year", headingWithAYear},
            {"credit marks", creditMarks},
            {"minus credits", minusCredits},
            {"scattered item numbers", scatteredItemNumbers},
            {"two currencies", twoCurrencies},
            {"Tab-separated", tabSeparated},
            {"no-break-space groups", noBreakGroups},
            {"letter marks", letterMarks},
            {"decimal commas", decimalCommas},
            {"lines that are no items", linesThatAreNoItems}};
}

// The number of the first line of `text` (from 1) that holds `c`, or of the first empty line
// where `c` is '\n'.
std::optional<std::size_t> firstLineHolding(const std::string& text, char c) {
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (c == '\n' ? text[at] == '\n' && (at == 0 || text[at - 1] == '\n') : text[at] == c) {
            return line;
        }
        line += text[at] == '\n' ? 1 : 0;
    }
    return std::nullopt;
}

// A family whose readers differ where a format's own rules say so, each with its rule: in one
// shape or all, for one reader (its outcome against the first reader's and the values as
// written), and the difference the rule makes, given the text, the first reader's outcome and
// this one's.
struct FormatHeld {
    const char* family;
    std::optional<Shape> shape; // nothing: every shape
    const char* reader;
    const char* reason;
    bool (*makes)(const std::string& text, const Outcome& first, const Outcome& held);
};

const char* const kCommasPartColumns =
    "a column file's numbers are parted by commas, blanks or line ends, as its format says: "
    "\"1,234.56\" may be two numbers there, and is refused at its line as a comma that could "
    "separate two numbers or group thousands, with the advice to write amounts without thousands "
    "separators (1234.56), and \"1,234\" is two whole numbers there, refused at its line as a "
    "number more than its record holds, where the free-form reader and the probe read a comma "
    "between groups of three digits as grouping thousands";
// The first reader reads the values; the column file refuses the first line with a comma.
bool commasPartColumns(const std::string& text, const Outcome& first, const Outcome& held) {
    return !first.line && held.line && held.line == firstLineHolding(text, ',');
}
// The examined and audited reader refuses the first blank line as a value missing; the column
// file reads the two values of every other line.
bool blankLinePartsNothing(const std::string& text, const Outcome& first, const Outcome& held) {
    std::size_t lines = 0;
    std::size_t blank = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            ++lines;
            blank += at == 0 || text[at - 1] == '\n' ? 1 : 0;
        }
    }
    return first.line && first.line == firstLineHolding(text, '\n') &&
           first.error.find("value missing") != std::string::npos && !held.line &&
           held.values.size() == 2 * (lines - blank);
}
// The free-form reader refuses the first line as a comma-separated list; the column file reads
// the file, each of whose first sixteen lines parts its numbers by commas alone, as the
// comma-separated file they make it.
bool firstLinesCommaSeparated(const std::string& text, const Outcome& first, const Outcome& held) {
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size() && lines < 16; ++lines) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (line.find(',') == std::string::npos || line.find(' ') != std::string::npos) {
            return false;
        }
        at = end + 1;
    }
    return lines == 16 && first.line == 1U && !held.line;
}
const std::vector<FormatHeld> kFormatHeld = {
    {"thousands groups", std::nullopt, "column file of 1", kCommasPartColumns, commasPartColumns},
    {"thousands groups", std::nullopt, "column file of 2", kCommasPartColumns, commasPartColumns},
    {"thousands groups", std::nullopt, "column file of 3", kCommasPartColumns, commasPartColumns},
    {"blank lines", Shape::ItemAndTwoValues, "column file of 3",
     "a free-form file of examined and audited values must hold an item number and two values "
     "on every line without a group marker, as its format says, so a blank line among the items, "
     "or before the first item where no heading of words stands above it, is refused as a value "
     "missing (\"There is a value missing in line 3 of your data file.\"); a column file's "
     "numbers are parted by commas, blanks or line ends, as its format says, so a blank line "
     "there parts nothing and is passed over",
     blankLinePartsNothing},
    {"decimal commas", Shape::ItemAndAmount, "column file of 2",
     "a column file whose first lines each hold a record with commas alone between its numbers "
     "(\"12,50\": an item's number and its amount) is a comma-separated file, as its format "
     "says, and the first lines are all that a reader looks at before it reads on: read so, "
     "\"450,00\" is item 450 and amount 0, and a line after them that blanks part is read as its "
     "format says, where the free-form reader refuses the first line as a comma-separated list",
     firstLinesCommaSeparated},
};

const FormatHeld* formatHeldOf(const std::string& family, Shape shape, const char* reader) {
    for (const FormatHeld& e : kFormatHeld) {
        if (family == e.family && (!e.shape || *e.shape == shape) &&
            std::string(e.reader) == reader) {
            return &e;
        }
    }
    return nullptr;
}

bool sameOutcome(const Outcome& a, const Outcome& b) {
    return a.line == b.line && (a.line || a.values == b.values);
}

std::string told(const Outcome& o) {
    if (o.line) {
        return "refused at line " + std::to_string(*o.line) + ": " + o.error;
    }
    std::string values = "read " + std::to_string(o.values.size()) + " values:";
    for (std::size_t at = 0; at < o.values.size() && at < 8; ++at) {
        values += " " + std::to_string(o.values[at]);
    }
    return values;
}

TEST(CrossReaderProperty, EveryReaderGivesTheSameOutcome) {
    Choices choices(20241215);
    std::size_t files = 0;
    std::size_t toleratedFiles = 0;
    for (const Family& family : families()) {
        for (const Shape shape : kShapes) {
            for (const Generated& g : family.generate(choices, shape)) {
                ++files;
                const std::vector<NamedReader> readers = readersOf(shape);
                std::vector<Outcome> outcomes;
                for (const NamedReader& reader : readers) {
                    outcomes.push_back(reader.read(g.text));
                }
                std::string differences;
                std::string tolerated;
                for (std::size_t r = 0; r < readers.size(); ++r) {
                    std::string difference;
                    if (!g.values.empty() && (outcomes[r].line || outcomes[r].values != g.values)) {
                        difference += std::string("  ") + readers[r].name +
                                      " does not read the values as written: " + told(outcomes[r]) +
                                      "\n";
                    }
                    if (r > 0 && !sameOutcome(outcomes[0], outcomes[r])) {
                        difference += std::string("  ") + readers[0].name + " " +
                                      told(outcomes[0]) + "\n  " + readers[r].name + " " +
                                      told(outcomes[r]) + "\n";
                    }
                    if (difference.empty()) {
                        continue;
                    }
                    const FormatHeld* e = formatHeldOf(family.name, shape, readers[r].name);
                    if (e != nullptr && e->makes(g.text, outcomes[0], outcomes[r])) {
                        tolerated +=
                            "  [held by the format: " + std::string(e->reason) + "]\n" + difference;
                    } else {
                        differences += difference;
                    }
                }
                const std::string where =
                    std::string(family.name) + ", " + shapeName(shape) + ", " + g.what + ":\n";
                if (!tolerated.empty()) {
                    ++toleratedFiles;
                    std::cout << where << tolerated << "The file:\n" << g.text << "\n";
                }
                if (!differences.empty()) {
                    ADD_FAILURE() << where << differences << "The file:\n" << g.text;
                }
            }
        }
    }
    // A few hundred files, all of them read.
    EXPECT_GE(files, 200U);
    std::cout << files << " files, " << toleratedFiles << " with the differences of their format\n";
}

} // namespace
