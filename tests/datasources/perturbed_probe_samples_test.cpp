// Clean probe samples, each with one perturbation drawn from a family of everyday faults, read by
// the probe sample reader: every draw is read as the auditor means it, or refused naming the line
// the perturbation put in or changed.  The families, and what each must give:
//
//  - totals lines: the sum of the three or more values before them, alone or after a word of some
//    language, with a count of the values beside the word, glued to it or none: refused;
//  - page headers and footers: page numbers (alone, with words, between dashes, as "1 of 3"),
//    dates, company codes and years: refused, except a footer with its page's word in its place
//    (the first numbering page 1 or 2, values after it): passed over;
//  - credit marks: a word or a letter of some spelling after the amount (before a currency code
//    where the sample writes one), joined to it or before it, a trailing minus, parentheses:
//    refused;
//  - missing values: an empty line where a value stood, passed over as every blank line is (the
//    other values are read); NULL or N/A, a spreadsheet's error value, NaN or a dash, which stand
//    where a value is read: refused;
//  - stray numbers: an amount in a note, a quantity before the amount, a bank date, a blank
//    between thousands: refused; a reference number in a note after the value ("see note 5"):
//    the note's, read (after the sample's own currency code too); refused among whole values,
//    where no other line shows which number is the value;
//  - digits of other scripts: an amount written in the digits of another script: read; digits
//    of two scripts in one number: refused;
//  - decimal commas: an amount written with a decimal comma: refused;
//  - plain forms that read: a form feed, a vertical tab or a Tab before or after the amount, a
//    whole amount written the Swiss way ("450.-").
//
// The clean samples vary: amounts with cents written plainly, with "$" and thousands commas, or
// with a currency code after them, or whole amounts; a heading line or none; a blank line here and
// there.
#include "datasources/probe_sample_readers.h"

#include "support/core/draws.h"
#include "support/core/perturbed_files.h"
#include "support/core/written_amounts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using tolvane::test_support::Draws;
using tolvane::test_support::inScript;
using tolvane::test_support::PerturbedFile;

struct Style {
    bool dollars = false;       // "$1,234.56"
    bool currencyAfter = false; // "1234.56 EUR"
    bool whole = false;         // "1234"
};

// An amount in cents as the style writes it.
std::string written(long long cents, const Style& style) {
    return tolvane::test_support::writtenCents(cents, style.dollars, style.whole);
}

PerturbedFile draw(Draws& draws) {
    Style style;
    style.dollars = draws.below(3) == 0;
    style.currencyAfter = !style.dollars && draws.below(4) == 0;
    style.whole = draws.below(6) == 0;
    const std::string after = style.currencyAfter ? " EUR" : "";
    const std::size_t count = 12 + draws.below(29);
    std::vector<long long> cents;
    std::vector<std::string> amounts; // each value's line, as written
    for (std::size_t k = 0; k < count; ++k) {
        const long long amount = 100 * (1 + static_cast<long long>(draws.below(9999))) +
                                 (style.whole ? 0 : static_cast<long long>(draws.below(100)));
        cents.push_back(amount);
        amounts.push_back(written(amount, style) + after);
    }
    PerturbedFile d;
    for (const long long c : cents) {
        d.values.push_back(static_cast<double>(c) / 100.0);
    }
    // The lines: a heading or none, the values, a blank line here and there.
    std::vector<std::string> lines;
    std::vector<std::size_t> lineOfValue; // the index in `lines` of each value's line
    if (draws.coin()) {
        lines.push_back(draws.coin() ? "Amount" : "Probe sample, accounts payable");
    }
    for (const std::string& amount : amounts) {
        if (draws.below(10) == 0) {
            lines.push_back("");
        }
        lineOfValue.push_back(lines.size());
        lines.push_back(amount);
    }
    const std::size_t at = draws.below(count); // the value changed, or before which a line goes
    const auto insert = [&](std::size_t beforeValue, std::string line) {
        const std::size_t index = beforeValue < count ? lineOfValue[beforeValue] : lines.size();
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
        d.refusedLine = index + 1;
    };
    const auto change = [&](std::string line, bool refused) {
        lines[lineOfValue[at]] = std::move(line);
        d.refusedLine = refused ? lineOfValue[at] + 1 : 0;
        d.orLine = refused && at == 0 && count > 1 ? lineOfValue[1] + 1 : 0;
    };
    switch (draws.below(8)) {
    case 0: { // a totals line after at least three values
        d.family = "totals";
        const std::size_t before = 3 + draws.below(count - 2);
        long long sum = 0;
        for (std::size_t k = 0; k < before; ++k) {
            sum += cents[k];
        }
        const char* const words[] = {"Total", "TOTAL",  "Grand-Total",
                                     "Summe", "Totale", "\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3\xD0\xBE",
                                     "Sum:",  ""};
        const std::string word = draws.pick(words);
        const std::string number = std::to_string(before);
        std::string line;
        switch (draws.below(3)) {
        case 0:
            line = word.empty() ? "" : word + " ";
            break;
        case 1:
            line = (word.empty() ? number + "items" : word + " " + number + "Stk") + " ";
            break;
        default:
            line = (word.empty() ? number + " items" : word + " " + number + " items") + " ";
            break;
        }
        insert(before, line + written(sum, style) + after);
        // A sum alone with a value after it is an item that equals the sum by chance: nothing
        // but its place could tell a total, and its place does not.
        if (line.empty() && before < count) {
            d.refusedLine = 0;
            d.values.insert(d.values.begin() + static_cast<std::ptrdiff_t>(before),
                            static_cast<double>(sum) / 100.0);
        }
        break;
    }
    case 1: { // a page header or footer
        d.family = "page";
        const std::string page = std::to_string(1 + draws.below(9));
        std::vector<std::string> pages = {"Page " + page + " of 3",
                                          "Seite " + page + " von 3",
                                          "- " + page + " -",
                                          page + " of 3",
                                          "Printed 2024-12-01 Page " + page,
                                          "ACME Ltd 4410 Audit 2024"};
        // A page number alone: told by its decimals where the file shows that its writer keeps
        // the zeros of the decimals ("7664.00"); else it may be an amount a spreadsheet's
        // "General" format wrote without them.
        if (!style.whole &&
            std::any_of(cents.begin(), cents.end(), [](long long c) { return c % 10 == 0; })) {
            pages.push_back(page);
        }
        const std::string& line = pages[draws.below(pages.size())];
        const std::size_t before = draws.below(count + 1);
        insert(before, line);
        // A footer with its page's word, the first one numbering page 1 or 2, with values after
        // it (the pages it promises), is passed over in its place; so is a report's header of
        // words and a date that ends in the page's number.
        if ((((line == "Page " + page + " of 3" || line == "Seite " + page + " von 3") &&
              before < count) ||
             line == "Printed 2024-12-01 Page " + page) &&
            (page == "1" || page == "2")) {
            d.refusedLine = 0;
        }
        break;
    }
    case 2: { // a credit mark
        d.family = "credit";
        const char* const marks[] = {"CR", "Cr.",   "cr", "C",  "Credit",
                                     "H",  "Haben", "-",  "DR", "D"};
        const std::string amount = written(cents[at], style);
        switch (draws.below(5)) {
        case 0:
            change(amount + " " + draws.pick(marks) + after, true);
            break;
        case 1:
            change(amount + "CR" + after, true);
            break;
        case 2:
            change("(" + amount + ")" + after, true);
            break;
        case 3:
            change(amount + "-" + after, true);
            break;
        default:
            change(std::string(draws.pick(marks)) + " " + amount + after, true);
            break;
        }
        break;
    }
    case 3: { // a missing value
        d.family = "missing value";
        // A blank line is passed over; a word that spells a missing value, a spreadsheet's error
        // value or a dash stands where a value is read and is refused.
        const char* const passedOver[] = {""};
        const char* const refused[] = {"#N/A", "#VALUE!", "-", "NaN", "NULL", "N/A", "n/a", "null"};
        if (draws.coin()) {
            change(draws.pick(passedOver), false);
            d.values.erase(d.values.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            change(draws.pick(refused), true);
        }
        break;
    }
    case 4: { // a stray number
        d.family = "stray number";
        const std::string amount = written(cents[at], style);
        switch (draws.below(4)) {
        case 0:
            if (draws.coin()) {
                change(amount + after + " see note " + std::to_string(1 + draws.below(20)),
                       style.whole);
            } else {
                change(amount + after + " fee " + std::to_string(1 + draws.below(20)) + ".50",
                       true);
            }
            break;
        case 1:
            change(std::to_string(2 + draws.below(9)) + " " + amount + after, true);
            break;
        case 2:
            change("12 Mar 2024 " + amount + after, true);
            break;
        default:
            change("1 " + written(100000 + cents[at], Style{}), true);
            break;
        }
        break;
    }
    case 5: { // digits of another script
        d.family = "other script";
        const char32_t zeros[] = {0x660, 0x6F0, 0x966, 0x9E6, 0xE50, 0xFF10};
        const char32_t zero = draws.pick(zeros);
        std::string amount = written(cents[at], style);
        if (draws.below(4) == 0) {
            const std::size_t digit = amount.find_first_of("0123456789");
            amount = amount.substr(0, digit) + inScript(amount.substr(digit, 1), zero) +
                     amount.substr(digit + 1);
            change(amount + after, true);
            break;
        }
        change(inScript(amount, zero) + after, false);
        break;
    }
    case 6: { // a decimal comma
        d.family = "decimal comma";
        const long long whole = cents[at] / 100;
        const long long fraction = cents[at] % 100;
        change(std::to_string(whole) + "," + (fraction < 10 ? "0" : "") + std::to_string(fraction),
               true);
        break;
    }
    default: { // plain forms that read
        d.family = "plain form";
        const char* const separators[] = {"\f", "\v", "\t"};
        const std::string amount = written(cents[at], style);
        switch (draws.below(3)) {
        case 0:
            change(draws.pick(separators) + amount + after, false);
            break;
        case 1:
            change(amount + after + draws.pick(separators), false);
            break;
        default:
            if (!style.dollars) {
                const long long whole = cents[at] / 100;
                change(std::to_string(whole) + ".-" + after, false);
                d.values[at] = static_cast<double>(whole);
            }
            break;
        }
        break;
    }
    }
    for (const std::string& line : lines) {
        d.text += line + "\n";
    }
    return d;
}

TEST(PerturbedProbeSamples, EachIsReadAsMeantOrRefusedNamingTheLinePutIn) {
    tolvane::test_support::expectEachReadAsMeant(
        20261214, 4000, "There is an invalid numeric value in your probe sample in row ", draw,
        [](const std::string& text) {
            tolvane::test_support::ReadOutcome got;
            const auto failure = tolvane::datasources::readProbeText(
                text, [&](double value) { got.values.push_back(value); });
            got.refusal = failure ? failure->message : std::string();
            return got;
        });
}

} // namespace
