// How a number written in a text file is judged, whatever reader meets it (sample data, universe,
// unit and attribute files): the writings whose reading would give another value than the one
// meant are refused with their reason, never read as some other number.  Thousands separators in
// groups of three and a leading "$" stay what they have always been.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::datasources {

// Why a written number is refused.
enum class NumberFault {
    None,
    Parentheses,      // "(45.00)": an accounting negative, which would read as +45
    SignCharacter,    // "−4.5": a minus or plus sign other than "-" and "+" (U+2212, dashes ...)
    CommaNotGrouping, // "12,5", "10,20": a comma that does not separate thousands
    SpaceInside,      // "1 234" with a no-break or other non-ASCII space between digits
    NotFinite,        // "NaN", "inf", "infinity", "∞"
    TooLarge,         // "1e400": beyond the largest number the program holds
    TooSmall,         // "1e-400": nearer zero than the smallest number the program holds
    TrailingMinus,    // "45.00-": a minus sign after the number
    NotANumber,       // "1.2.3", "1-2", a lone "-" or ".": no number at all
    JoinedDigits,     // "12/31/2024", "10:30", "11;450", "1+2": digits joined by a character
                      // that is skipped, which would read as one other number
    SpreadsheetError, // "#N/A", "#DIV/0!": a spreadsheet's error value where a number stood
};

// A refused number: its fault and its text as written (cut to a few dozen characters).
struct NumberRefusal {
    NumberFault fault = NumberFault::None;
    std::string written;
};

// Whether a comma inside a number separates thousands or separates numbers (and so never stands
// inside one).
enum class CommaUse { Thousands, Separator };

// Judges `token`, the characters that stand between two separators, as a reader that skips the
// characters it does not need ("$", letters, thousands commas) would take it: refuses it when
// that reading would change its value (parentheses before its digits, a sign character other
// than "-" and "+", a comma inside it that does not separate thousands, a non-ASCII space
// between its digits, other punctuation between its digits as in a date or a time, NaN,
// infinity or a spreadsheet's error value).  None for anything else, which the reader then
// scans.
NumberFault checkWrittenNumber(std::string_view token, CommaUse commas);

// The number a whole field spells: an optional sign, digits with an optional point and an
// optional exponent ("-12.5", "+3", "1E3"), converted exactly ("." whatever the locale).  None
// with `value` set, or the reason it is refused.
NumberFault readWrittenNumber(std::string_view field, double& value);

// Why the characters a scanner kept for one number ("45.00-", "1e400", "1.2.3") do not convert:
// TooLarge, TooSmall, TrailingMinus or NotANumber.
NumberFault conversionFault(std::string_view kept);

// Whether the grouping character at `at` of `text` separates thousands: a group of exactly three
// digits follows it (up to the next grouping character, the point or the end of the number), and
// the group before it is three digits after another grouping character, or the number's first
// group of one to three digits, not led by a zero, with no point before it.  "12,5" or "1.234,5"
// is written with a decimal comma: dropping its comma would read another number.
bool separatesThousands(std::string_view text, std::size_t at, std::string_view grouping);

// `token` as a refusal quotes it: at most 40 bytes, cut between characters.
std::string quotedForRefusal(std::string_view token);

// The reason of a refusal, as the end of a sentence that names the line: "holds \"(45.00)\", a
// number in parentheses, which ..."; ends with a full stop.
std::string numberRefusalReason(const NumberRefusal& refusal);

// The whole sentence: "Line 11 holds ...", or "The file holds ..." when `line` is 0.
std::string numberRefusalSentence(const NumberRefusal& refusal, std::size_t line);

} // namespace tolvane::datasources
