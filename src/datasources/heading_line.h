// A heading above a file's data lines that holds a number of its own: a year or a period
// ("Payments 2024", "Fiscal year 2023/24", "FY2024 disbursements", "Zahlungen März 2024").  It
// is told by its place and its structure against the data lines, never by its words: it stands
// before the first item, where the data lines begin with their item number it begins with a
// word (or with an item number of letters where theirs hold none), it holds no amount after
// that number, and the number is not written as the data lines write their amounts, nor with a
// currency sign, nor as a page number or a count is (a whole number of fewer than four digits:
// "Page 9").  A line that holds an amount, or the word of a balance or a totals line, is no
// heading: a data line is never passed over without a word.
#pragma once

#include "datasources/free_form_tokenizer.h"
#include "datasources/line_shape.h"
#include "platform/files/text_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

// Whether `text` is a line of words only: a heading or a comment ("Item  Examined  Audited",
// "Unit<Tab>Universe<Tab>Sample"), which every reader passes over where it stands above the data
// lines.  It holds something, no digit, and no word that stands for a missing value ("N/A",
// "NULL", a dash): such a line is a value left out, not a heading.
bool isLineOfWords(std::string_view text);

// Whether `text` holds nothing but blanks.
bool isBlankLine(std::string_view text);

// The word of `text`, a line of words with no digit, that stands for a missing value, or empty:
// the line alone ("NULL", "None", "$--"); a mark among its words, wherever it stands ("Hotel
// NULL", "Hotel $NULL", "Hotel USD N/A", "Amount N/A"); and, where `itemsAbove` (an item stands
// above it), the word of prose that fills the value's place after a description ("Hotel nil",
// "Taxi --", a currency beside it or not) or a mark in a note ("Value (NULL if none)").  Above the
// first item those are a heading's words ("Notes: none", "Amount (n/a = none)").
std::string_view missingValueOfLine(std::string_view text, bool itemsAbove);

// A line of a file's heading that names one side of the ledger (oneSideWord: "Credit", "Credit
// Amount", "Amt (Cr)"): the amounts below it are that side's, and read without a sign a credit
// would count as a debit.  It is refused at its line, quoting its credit or debit word.
struct SideHeading {
    std::size_t line = 0; // from 1
    std::string reason;   // "holds \"Credit\", a credit or debit mark, ..." with its full stop
    // "Line 1 holds ...".
    std::string sentence() const { return "Line " + std::to_string(line) + " " + reason; }
};

// Moves `lines` past the heading at the top of a file of unit or group lines: the lines of words
// and blank lines before its first line that is neither, where one of them is a line of words
// (blank lines alone are no heading: the format refuses them).  Where a line of it names one
// side, `lines` stays where it was and that line is returned.
[[nodiscard]] std::optional<SideHeading> passHeadingLines(platform::files::TextLineCursor& lines);

// How many of a file's `lines` that heading holds, or its line that names one side.
struct HeadingLines {
    std::size_t count = 0;
    std::optional<SideHeading> side;
};
[[nodiscard]] HeadingLines headingLines(const std::vector<std::string_view>& lines);

// Whether `token` is a word that holds a digit, as headings name periods and parts ("Q3", "H1",
// "P12"): letters, then one to three digits, and no currency or credit mark among its letters.
// Such a word is a word of a heading, as "FY" is.
bool isWordWithDigit(std::string_view token);

// Reads `text` as a heading is read (`rules` with its first number as a label) into `out`; where
// that refuses it and its first word that holds a digit is a word with a digit ("Q3 2023/24",
// "Payments H1 2023/24"), reads it from the token after that word, the line's words before it its
// first word, as after "FY": a period after a word with a digit is the heading's number, not an
// amount.  Whether the line was read.
bool readHeadingLine(std::string_view text, const FreeFormRules& rules, TokenizeResult& out);

// Whether a letter stands in `label` ("FY2024", "INV-0001"): an item number of words too.
bool holdsLetter(std::string_view label);

// Whether `label`, a line's first number, is a word where an item number stands ("Q3", "FY24",
// "Wk12"): letters, then up to three digits (isWordWithDigit).  An item number begins with its
// digits ("17", "103A"), or joins its parts by signs ("PO-2024-001").
bool isWordLabel(std::string_view label);

// "Line 1 holds "Q3" where the data lines begin with item numbers; ...": the sentence that
// refuses line `number`, whose first number `label` is such a word.
std::string wordAmongItemsSentence(std::size_t number, std::string_view label);

// Whether `line`, read with a label as the data lines of `shape` are and standing before the
// first item, is a heading above them.  `labelsHoldLetters`: some data line's item number holds
// a letter, so that one of letters tells nothing.
bool isHeadingAboveItems(const LineShape& shape, const TokenizedLine& line, bool labelsHoldLetters);

// The same rule above data lines that each begin with their one amount (a probe sample's): a
// line before the first value, read as `asLabelled` with its first number as a label, is a
// heading above them.  Where its number is a whole one ("Ledger 2024"), the reader still weighs
// it against the values that follow: among whole amounts it may be a value with a word.
bool isHeadingAboveValues(const LineShape& shape, const TokenizedLine& asLabelled);

// Whether the number of such a heading is written as a whole number ("2024", not "2023/24").
bool headingNumberIsWhole(const TokenizedLine& asLabelled);

// The sentence that refuses line `number` (`text` as written), written as such a heading is but
// standing among the items of `shape`, where no heading is passed over.
std::string headingAmongItemsSentence(std::string_view text, std::size_t number,
                                      const LineShape& shape);

} // namespace tolvane::datasources
