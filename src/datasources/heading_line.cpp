#include "datasources/heading_line.h"

#include "datasources/grouping_space.h"
#include "datasources/written_number.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace tolvane::datasources {

namespace {

// The digits after the point of `number` as written ("450.00": 2), or 0; -1 where it is no
// plain number ("2023/24", "FY2024").  A sign before it, and no-break spaces or apostrophes that
// group its thousands ("-1<no-break space>234.50", "1'234.50"), write an amount as its digits do;
// a number grouped in thousands by commas ("5,000") is an amount.
int writtenDecimals(std::string_view number) {
    const auto digitAt = [&](std::size_t at) {
        return at < number.size() && number[at] >= '0' && number[at] <= '9';
    };
    std::string plain;
    for (std::size_t at = number.starts_with('-') || number.starts_with('+') ? 1 : 0;
         at < number.size();) {
        if (stream_fields::groupingSpaceAt(number, at)) {
            at += stream_fields::noBreakSpaceAt(number, at);
        } else if (number[at] == '\'' && at > 0 && digitAt(at - 1) && digitAt(at + 1)) {
            ++at;
        } else {
            plain += number[at++];
        }
    }
    if (plain.empty() || plain.find_first_not_of("0123456789.") != std::string::npos) {
        return -1;
    }
    const std::size_t point = plain.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The number of `label` without the letters joined to its ends ("FY2024": "2024", "3210.11CR":
// "3210.11"), as the amount it would be is written.
std::string_view withoutLetterEnds(std::string_view label) {
    while (!label.empty() && isAsciiLetter(label.front())) {
        label.remove_prefix(1);
    }
    while (!label.empty() && isAsciiLetter(label.back())) {
        label.remove_suffix(1);
    }
    return label;
}

} // namespace

bool isLineOfWords(std::string_view text) {
    // A word that stands for a missing value ("None" alone, "N/A" among words) is no heading.
    return !holdsDigit(text) && text.find_first_not_of(" \t\r\f\v,") != std::string_view::npos &&
           missingValueOfLine(text, false).empty();
}

bool isBlankLine(std::string_view text) {
    return text.find_first_not_of(" \t\r\f\v") == std::string_view::npos;
}

namespace {

constexpr std::string_view kBlanks = " \t\r\f\v";

// `word` without the brackets and the marks of a note around it ("(NULL", "n/a)", "[N/A]:").
std::string_view withoutNoteMarks(std::string_view word) {
    constexpr std::string_view kMarks = "()[]{}<>:;\"'";
    const std::size_t first = word.find_first_not_of(kMarks);
    if (first == std::string_view::npos) {
        return {};
    }
    return word.substr(first, word.find_last_not_of(kMarks) - first + 1);
}

} // namespace

std::string_view missingValueOfLine(std::string_view text, bool itemsAbove) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos || holdsDigit(text)) {
        return {};
    }
    const std::string_view written = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (standsForNoValue(written)) {
        return written;
    }
    // A mark among the words ("Hotel NULL", "Hotel $NULL", "Amount N/A"): no heading holds one
    // bare, wherever it stands; a dash between words is their punctuation ("Paid - see note").
    // The last word that is no currency fills the value's place ("Hotel NULL USD", "- EUR"),
    // unless the words open with such a word too ("-- continued --" frames them).
    std::string_view opening;
    std::string_view last;
    std::string_view noted;
    std::string_view word;
    for (Words words(written); words.next(word);) {
        if (spellsNoValue(word) && wordMeaning(word) != WordMeaning::Dash) {
            return word;
        }
        if (!namesACurrency(word)) {
            opening = opening.empty() ? word : opening;
            last = word;
        }
        if (const std::string_view inside = withoutNoteMarks(word);
            noted.empty() && inside.size() < word.size() && spellsNoValue(inside)) {
            noted = inside;
        }
    }
    const bool alone = last.data() == opening.data();
    const bool framed = !alone && standsForNoValue(opening);
    if (!last.empty() && !framed && (spellsNoValue(last) || (alone && standsForNoValue(last)))) {
        return last;
    }
    // Among the items a word of prose there ("Hotel nil", "Taxi \u20AC--") leaves the value out
    // too, and so does a mark in a note ("Value (NULL if none)"); above the first item they are
    // a heading's ("Notes: none", "Amount (n/a = none)").
    if (!itemsAbove) {
        return {};
    }
    if (!framed && standsForNoValue(last)) {
        return last;
    }
    return noted;
}

namespace {

bool headingAtTop(std::string_view line) {
    return isBlankLine(line) || isLineOfWords(line);
}

// The heading's lines taken one at a time, from the file's first.
class HeadingRun {
public:
    // Whether line `number`, `line`, belongs to the heading; false at the first that does not,
    // and at one that names one side (side() then holds it).
    bool take(std::string_view line, std::size_t number) {
        if (!headingAtTop(line)) {
            return false;
        }
        if (const std::string_view word = oneSideWord(line); !word.empty()) {
            side_ = SideHeading{number,
                                numberRefusalReason({NumberFault::DebitCredit, std::string(word)},
                                                    SourceHolds::Units)};
            return false;
        }
        words_ = words_ || isLineOfWords(line);
        return true;
    }
    // Whether the lines taken make a heading: blank lines alone make none.
    bool heading() const { return words_; }
    std::optional<SideHeading>& side() { return side_; }

private:
    bool words_ = false;
    std::optional<SideHeading> side_;
};

} // namespace

std::optional<SideHeading> passHeadingLines(platform::files::TextLineCursor& lines) {
    // The heading ends where its run of lines ends.
    HeadingRun run;
    platform::files::TextLineCursor past = lines;
    for (platform::files::TextLineCursor ahead = lines;;) {
        const std::optional<std::string_view> line = ahead.next();
        if (!line || !run.take(*line, ahead.number())) {
            break;
        }
        past = ahead;
    }
    if (run.side()) {
        return std::move(run.side());
    }
    if (run.heading()) {
        lines = past;
    }
    return std::nullopt;
}

HeadingLines headingLines(const std::vector<std::string_view>& lines) {
    HeadingRun run;
    std::size_t count = 0;
    while (count < lines.size() && run.take(lines[count], count + 1)) {
        ++count;
    }
    if (run.side()) {
        return {0, std::move(run.side())};
    }
    return {run.heading() ? count : 0, std::nullopt};
}

bool isWordWithDigit(std::string_view token) {
    std::size_t letters = 0;
    while (letters < token.size() && isAsciiLetter(token[letters])) {
        ++letters;
    }
    const std::string_view digits = token.substr(letters);
    return letters > 0 && !digits.empty() && digits.size() < 4 &&
           digits.find_first_not_of("0123456789") == std::string_view::npos &&
           !isCurrencyMark(token.substr(0, letters)) && !isCreditWord(token.substr(0, letters));
}

bool readHeadingLine(std::string_view text, const FreeFormRules& rules, TokenizeResult& out) {
    tokenizeFreeFormLine(text, rules, out);
    if (out.ok) {
        return true;
    }
    // The words before the first that holds a digit, which must be a word with a digit.
    std::string_view firstWord;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = text.find_first_not_of(" \t\r\f\v", at);
        if (start == std::string_view::npos) {
            return false;
        }
        const std::size_t end = std::min(text.find_first_of(" \t\r\f\v", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        firstWord = firstWord.empty() ? word : firstWord;
        if (holdsDigit(word)) {
            if (!isWordWithDigit(word)) {
                return false;
            }
            tokenizeFreeFormLine(text.substr(end), rules, out);
            if (!out.ok) {
                return false;
            }
            out.line.text = text;
            out.line.layout.firstWord = firstWord;
            return true;
        }
        at = end;
    }
    return false;
}

bool holdsLetter(std::string_view label) {
    return std::any_of(label.begin(), label.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               static_cast<unsigned char>(c) >= 0x80;
    });
}

bool isWordLabel(std::string_view label) {
    // A reference joined by signs ("PO-2024-001", "INV/2024/0001") is an item number.
    return !label.empty() &&
           (isWordWithDigit(label) || std::all_of(label.begin(), label.end(), isAsciiLetter));
}

std::string wordAmongItemsSentence(std::size_t number, std::string_view label) {
    return "Line " + std::to_string(number) + " holds " + platform::quotedExcerpt(label) +
           " where the data lines begin with item numbers: a line that begins with a word is a "
           "heading or a summary line, not an item, and is not read as one; leave it out of the "
           "data file, or begin it with its item number as the data lines do.";
}

namespace {

// The rule every reader shares, given `line` read with its first number as a label: a line of
// words and one number, no amount after it, no word of a balance or a totals line, a word before
// the number (or letters in it where the data lines' first numbers have none), and the number
// written as a year or a period is, not as the data lines' amounts (`decimals`: their rule, -1
// none) nor as a page number or a count.
bool headingWithOwnNumber(const TokenizedLine& read, bool labelsHoldLetters, int decimals) {
    // A word with a digit before the number is a word ("Q3 2024"), as "FY" is in "FY 2024": the
    // number after it is the heading's.
    TokenizedLine worded;
    if (isWordWithDigit(read.label) && read.amountTokens.size() == 1 && !read.hasGroupMarker) {
        worded.text = read.text;
        worded.label = read.amountTokens.front();
        worded.layout = read.layout;
        worded.layout.firstWord = read.label;
    }
    const TokenizedLine& line = worded.label.empty() ? read : worded;
    const LineLayout& layout = line.layout;
    if (line.hasGroupMarker || line.label.empty() || !line.amounts.empty() ||
        line.label.find(',') != std::string_view::npos || !layout.balanceWord.empty() ||
        !layout.totalsWord.empty()) {
        return false;
    }
    // Words where the data lines hold their first number: a word before it, or letters in it
    // where the data lines' first numbers have none.
    // Without a word before it, the number begins with its letters ("FY2024", not "1234CR").
    if (layout.firstWord.empty() &&
        (labelsHoldLetters || !holdsLetter(line.label) || !isAsciiLetter(line.label.front()))) {
        return false;
    }
    // A currency sign in the number or before it writes an amount ("Payments $2024").
    const auto labelAt = static_cast<std::size_t>(line.label.data() - line.text.data());
    if (!currencySignIn(line.label).empty() ||
        (labelAt <= line.text.size() && !currencySignIn(line.text.substr(0, labelAt)).empty())) {
        return false;
    }
    // Its number is not written as an amount of the data lines is: with their decimals, or with
    // any where they have no rule of decimals.
    const std::string_view number = withoutLetterEnds(line.label);
    const int written = writtenDecimals(number);
    // A whole number of fewer than four digits numbers a page or counts ("Page 9", "Items 12"):
    // the page headings' own rule judges it, and a page other than the first at the top tells
    // pages missing.  A year or a period is written with four digits or more.
    if (written == 0 && number.size() < 4) {
        return false;
    }
    return written < 0 || (decimals > 0 ? written != decimals : written == 0);
}

} // namespace

bool isHeadingAboveItems(const LineShape& shape, const TokenizedLine& line,
                         bool labelsHoldLetters) {
    // Data lines that begin with an item number and hold an amount after it.
    return shape.learned && shape.labelled && !shape.wordFirst && shape.amounts() != 0 &&
           headingWithOwnNumber(line, labelsHoldLetters, shape.decimals);
}

bool isHeadingAboveValues(const LineShape& shape, const TokenizedLine& asLabelled) {
    // Data lines of one amount each, which begins them; an amount holds no letter.
    return shape.learned && !shape.labelled && !shape.wordFirst && shape.amounts() == 1 &&
           headingWithOwnNumber(asLabelled, false, shape.decimals);
}

bool headingNumberIsWhole(const TokenizedLine& asLabelled) {
    return writtenDecimals(withoutLetterEnds(asLabelled.label)) == 0;
}

std::string headingAmongItemsSentence(std::string_view text, std::size_t number,
                                      const LineShape& shape) {
    const std::size_t first = text.find_first_not_of(" \t\f\v");
    const std::size_t last = text.find_last_not_of(" \t\f\v\r");
    const std::string_view written =
        first == std::string_view::npos ? text : text.substr(first, last - first + 1);
    return "Line " + std::to_string(number) + ", " + platform::quotedExcerpt(written) +
           ", is written as a heading is (words and a number not written as the amounts are), "
           "but stands among the items, where the data lines hold " +
           (shape.labelled ? "an item number and amounts" : "an amount each") +
           "; it is not read as an item: put headings above the first item, or leave them out of "
           "the data file.";
}

} // namespace tolvane::datasources
