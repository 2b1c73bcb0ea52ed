// The scanner of free-form data lines: numbers separated by blanks or Tabs, everything else
// that users type around numbers (thousands commas, currency signs, text) skipped, unless
// skipping it would change a number's value (see written_number.h).
#pragma once

#include "datasources/written_number.h"
#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

// A value above this ends a group; "3E33" is how users write it.
inline constexpr double kGroupMarkerThreshold = 3e32;

// At most this many numbers on one line.
inline constexpr std::size_t kMaxNumbersPerLine = 26;

struct TokenizedLine {
    std::vector<double> numbers; // in line order; the first is the item's line number
    bool hasGroupMarker = false; // one of the numbers is above kGroupMarkerThreshold
};

// Why a line was refused.
enum class TokenizeFault {
    NotANumber,      // a number refused as written: "1.2.3", "1-2", a lone "-" or ".", "1e400",
                     // "45.00-", "(45.00)", "12,5", "NaN" ... (TokenizeResult::number says which)
    TooManyNumbers,  // a 27th number
    LettersInNumber, // letters between the digits of a number ("12A5")
    NulCharacter,    // a NUL byte, which no text file holds: the file is not what it seems
};

// Splits one line (either letter case) into its numbers.  Digits, "." and "-" build a number;
// a blank or a Tab ends it; "3E33" at the start of a number is the group marker (a sign before
// it is dropped); a number in exponent form ("1.5E3", "2E-2") reads as its value; any other
// character is skipped, except that letters standing between digits of one number refuse the
// line rather than silently joining the digits, a NUL character refuses the line, and so does
// every writing that checkWrittenNumber refuses (parentheses, a sign other than "-", a comma
// that does not separate thousands, a space inside a number, NaN, infinity).  Returns the
// numbers, or the fault.
struct TokenizeResult {
    TokenizedLine line;
    bool ok = true;
    TokenizeFault fault = TokenizeFault::NotANumber;
    NumberRefusal number; // with NotANumber: why, and the number as written
};
TokenizeResult tokenizeFreeFormLine(std::string_view text);

// What the readers of the attribute data files change: a comma separates numbers as a blank does
// (instead of being skipped as a thousands separator), and a line may hold more numbers.
struct FreeFormRules {
    bool commaSeparates = false;
    std::size_t maxNumbers = kMaxNumbersPerLine;
};
TokenizeResult tokenizeFreeFormLine(std::string_view text, const FreeFormRules& rules);
// The same into `result`, whose buffers a reader keeps from line to line.
void tokenizeFreeFormLine(std::string_view text, const FreeFormRules& rules,
                          TokenizeResult& result);

// Why line `line` was refused, as the sentence a reader adds to its message: "Line 11 holds
// \"(45.00)\", a number in parentheses, ...", "Line 3 holds more than 26 numbers." ...
std::string tokenizeFaultSentence(const TokenizeResult& result, const FreeFormRules& rules,
                                  std::size_t line);

} // namespace tolvane::datasources
