// Clean exports of sample items, each with one perturbation drawn from a family of everyday
// faults, read by the free-form reader: every draw is read as the auditor means it, or refused
// naming the line the perturbation put in.  The families, and what each must give:
//
//  - totals lines: the sum of the three or more items before them, written with a word of some
//  language or
//    none, a count of the items glued to the word, standing apart or left out: refused;
//  - page headers and footers: page numbers, dates, company codes and years, with words before
//    the numbers or a page number first: refused, except a page's heading or footer with its
//    page's word in its place (the first numbering page 1 or 2, a footer with items after it):
//    passed over;
//  - credit marks: a word or a letter of some spelling after the amount, apart or joined, a
//    trailing minus, parentheses, a mark in its own column, an amount moved to a Credit column
//    (a Tab field, or the column of a fixed-width export): refused;
//  - empty cells: an amount cell left empty, NULL or N/A, or a line without its amount:
//    refused; a Tab export's empty first cell: read, the line being an item without a number;
//  - stray numbers: an amount in a note, a quantity, a date, a blank between thousands: refused;
//    a reference number in a note after the amount ("see note 5"): the note's, read (after a
//    currency code too, where every line holds that code);
//  - digits of other scripts: an amount or an item number written in the digits of another
//    script: read; digits of two scripts in one number: refused;
//  - separators: a form feed, a vertical tab or a no-break space between the item number and
//    what follows it, or before the item number of a Tab export: read.
//
// The clean exports vary: blank- or Tab-separated or in columns of fixed width (amounts aligned to
// the right), with or without descriptions (some beginning
// with a totals word or a mark), amounts plain or with "$" and thousands commas, a currency after
// every amount or none.  The draws come from a fixed seed, so that a failure repeats.
#include "datasources/free_form_text_reader.h"

#include "support/core/draws.h"
#include "support/core/fixed_width.h"
#include "support/core/perturbed_files.h"
#include "support/core/sample_records.h"
#include "support/core/written_amounts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using tolvane::datasources::FreeFormTextReader;

using tolvane::test_support::Draws;
using tolvane::test_support::inScript;
using tolvane::test_support::PerturbedFile;

struct Style {
    bool tabs = false;
    bool aligned = false; // fields padded to fixed widths, amounts aligned to the right
    bool descriptions = false;
    bool dollars = false;
    bool currencyAfter = false;
};

// An amount in cents as the style writes it: "1234.56" or "$1,234.56".
std::string written(long long cents, const Style& style) {
    return tolvane::test_support::writtenCents(cents, style.dollars);
}

const char* const kDescriptions[] = {
    "Office supplies", "Total care kit", "Sum-up service", "CR cable", "DR note",
    "Toner",           "Subtotal pads",  "Freight",        "Repairs",  "Credit check fee"};

struct Item {
    std::string label;
    std::string description;
    std::string amount;
    std::string after; // what stands after the amount
};

// The width of a fixed-width export's label, description and amount columns.
constexpr std::size_t kLabelWidth = 8;
constexpr std::size_t kDescriptionWidth = 20;
constexpr std::size_t kAmountWidth = 14;

std::string lineOf(const Item& item, const Style& style) {
    if (style.aligned) {
        using tolvane::test_support::padded;
        return padded(item.label, kLabelWidth, false) +
               (style.descriptions ? padded(item.description, kDescriptionWidth, false) : "") +
               padded(item.amount, kAmountWidth, true) + item.after;
    }
    const char* const separator = style.tabs ? "\t" : " ";
    std::string line = item.label;
    if (style.descriptions) {
        line += separator + item.description;
    }
    line += separator + item.amount + item.after;
    return line;
}

PerturbedFile draw(Draws& draws) {
    Style style;
    style.tabs = draws.coin();
    style.aligned = !style.tabs && draws.below(3) == 0;
    style.descriptions = draws.coin();
    style.dollars = draws.below(3) == 0;
    // A file holds one currency: a code after the amounts where no "$" stands before them.
    style.currencyAfter = !style.tabs && draws.below(4) == 0 && !style.dollars;
    const std::size_t count = 12 + draws.below(19);
    std::vector<Item> items;
    std::vector<long long> cents;
    for (std::size_t k = 0; k < count; ++k) {
        const long long amount = 100 + static_cast<long long>(draws.below(999900));
        cents.push_back(amount);
        items.push_back({std::to_string(k + 1), draws.pick(kDescriptions), written(amount, style),
                         style.currencyAfter ? " EUR" : ""});
    }
    std::vector<std::string> lines;
    for (const Item& item : items) {
        lines.push_back(lineOf(item, style));
    }
    PerturbedFile d;
    for (const long long c : cents) {
        d.values.push_back(static_cast<double>(c) / 100.0);
    }
    const char* const separator = style.tabs ? "\t" : " ";
    const std::size_t at = draws.below(count); // the item changed, or before which a line goes
    const auto insert = [&](std::size_t before, std::string line) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(before), std::move(line));
        d.refusedLine = before + 1;
    };
    const auto change = [&](std::string line, bool refused) {
        lines[at] = std::move(line);
        d.refusedLine = refused ? at + 1 : 0;
        d.orLine = refused && at == 0 ? 2 : 0;
    };
    switch (draws.below(7)) {
    case 0: { // a totals line after at least three items
        d.family = "totals";
        const std::size_t before = 3 + draws.below(count - 2);
        long long sum = 0;
        for (std::size_t k = 0; k < before; ++k) {
            sum += cents[k];
        }
        const char* const words[] = {"Total",
                                     "TOTAL",
                                     "Grand-Total",
                                     "Summe",
                                     "Gesamt",
                                     "Totale",
                                     "\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3\xD0\xBE",
                                     ""};
        const std::string word = draws.pick(words);
        const std::string number = std::to_string(before);
        std::string line;
        switch (draws.below(3)) {
        case 0:
            line = word;
            break;
        case 1:
            line = word.empty() ? number + "items" : word + " " + number + "Stk";
            break;
        default:
            line = word.empty() ? number + " items" : word + " " + number + " items";
            break;
        }
        line += std::string(style.tabs ? "\t" : " ") +
                (style.tabs && style.descriptions ? "\t" : "") + written(sum, style);
        insert(before, line);
        break;
    }
    case 1: { // a page header or footer
        d.family = "page";
        const std::string page = std::to_string(1 + draws.below(9));
        const std::string pages[] = {"Page " + page + " of 3",
                                     "Seite " + page + " von 3",
                                     "- " + page + " -",
                                     "Page " + page,
                                     "Printed 2024-12-01 Page " + page,
                                     "ACME Ltd 4410 Audit 2024",
                                     page + " of 3",
                                     page + "/3"};
        const std::string& heading = draws.pick(pages);
        const std::size_t before = draws.below(count + 1);
        insert(before, heading);
        // "Page 2" heads the next page: passed over, where it is the first such heading
        // (of page 1 or 2); so is a footer with its page's word, with items after it (the pages
        // it promises).
        const bool footer =
            heading == "Page " + page + " of 3" || heading == "Seite " + page + " von 3";
        // A report's header of words and a date that ends in its page's number is a page's line.
        const bool headed =
            heading == "Page " + page || heading == "Printed 2024-12-01 Page " + page;
        if ((headed || (footer && before < count)) && (page == "1" || page == "2")) {
            d.refusedLine = 0;
        }
        break;
    }
    case 2: { // a credit mark
        d.family = "credit";
        const char* const marks[] = {"CR", "Cr.",   "cr", "C",  "Credit",
                                     "H",  "Haben", "-",  "DR", "D"};
        Item item = items[at];
        switch (draws.below(style.tabs || style.aligned ? 5 : 4)) {
        case 0:
            item.after = std::string(separator) + draws.pick(marks) + item.after;
            break;
        case 1:
            item.amount += "CR";
            break;
        case 2:
            item.amount = "(" + item.amount + ")";
            break;
        case 3:
            item.amount += "-";
            break;
        default: // the amount moved to a Credit column: the next Tab field or fixed-width column
            item.amount = style.tabs
                              ? "\t" + item.amount
                              : tolvane::test_support::padded(item.amount, 2 * kAmountWidth, true);
            break;
        }
        change(lineOf(item, style), true);
        break;
    }
    case 3: { // an empty cell
        d.family = "empty cell";
        Item item = items[at];
        if (style.tabs && draws.coin()) {
            item.label = ""; // an item without its number: read
            change(lineOf(item, style), false);
            break;
        }
        const char* const empties[] = {"", "NULL", "N/A", "n/a", "null", "#N/A", "-"};
        item.amount = draws.pick(empties);
        item.after = "";
        change(lineOf(item, style), true);
        break;
    }
    case 4: { // a stray number
        d.family = "stray number";
        Item item = items[at];
        bool refused = true;
        switch (draws.below(4)) {
        case 0:
            // A reference number in a note is the note's; an amount there is a second amount.
            if (draws.coin()) {
                item.after += " see note " + std::to_string(1 + draws.below(20));
                refused = false; // after the file's own currency code too
            } else {
                item.after += " fee " + std::to_string(1 + draws.below(20)) + ".50";
            }
            break;
        case 1:
            item.description = std::to_string(2 + draws.below(9)) + " Widgets";
            style.descriptions = true;
            break;
        case 2:
            item.label += " 12 Mar 2024";
            break;
        default:
            item.amount = "1 " + written(100000 + cents[at], Style{});
            break;
        }
        change(lineOf(item, style), refused);
        break;
    }
    case 5: { // digits of another script
        d.family = "other script";
        const char32_t zeros[] = {0x660, 0x6F0, 0x966, 0x9E6, 0xE50, 0xFF10};
        const char32_t zero = draws.pick(zeros);
        Item item = items[at];
        if (draws.below(4) == 0) {
            // One digit of the amount in another script: refused.
            const std::size_t digit = item.amount.find_first_of("0123456789");
            item.amount = item.amount.substr(0, digit) +
                          inScript(item.amount.substr(digit, 1), zero) +
                          item.amount.substr(digit + 1);
            change(lineOf(item, style), true);
            break;
        }
        item.amount = inScript(item.amount, zero);
        if (draws.coin()) {
            item.label = inScript(item.label, zero);
        }
        change(lineOf(item, style), false);
        break;
    }
    default: { // another separator between the item number and what follows
        d.family = "separator";
        const char* const separators[] = {"\f", "\v", "\xC2\xA0"};
        const Item& item = items[at];
        std::string line = lineOf(item, style);
        if (style.tabs) {
            line.insert(0, draws.pick(separators)); // a Tab export keeps its fields
        } else {
            line.replace(item.label.size(), 1, draws.pick(separators));
        }
        change(line, false);
        break;
    }
    }
    for (const std::string& line : lines) {
        d.text += line + "\n";
    }
    return d;
}

TEST(PerturbedExports, EachIsReadAsMeantOrRefusedNamingTheLinePutIn) {
    tolvane::test_support::expectEachReadAsMeant(
        20260913, 4000, "The program had trouble reading your input file.  Line ", draw,
        [](const std::string& text) {
            FreeFormTextReader reader(text, false);
            const auto all = tolvane::test_support::readAllRecords(reader);
            tolvane::test_support::ReadOutcome got{{}, all.error};
            for (const auto& record : all.records) {
                got.values.insert(got.values.end(), record.begin(), record.end());
            }
            return got;
        });
}

} // namespace
