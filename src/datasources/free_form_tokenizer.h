// The one reading of a data line that every text reader of amounts shares.  Tokens are separated
// by blanks, Tabs, form feeds or vertical tabs (and commas, where a file's commas separate
// numbers); before the label a no-break or thin space separates too, where after it such a space
// may group thousands.  A token without a
// digit is a word and is passed over.  The first token that holds a digit is the item's label,
// set aside whole and never judged ("PO-2024-001", "12/01/2024", "1.2.1").  Every later token
// that holds a digit is an amount, read as written or refused with its reason (readToken).  A
// token wholly in double quotes is read as what the quotes hold.  An amount is never lost or
// changed without a word: a dash where an amount stands ("5 -"), the word of a totals line
// ("TOTAL 10 ITEMS 20,049.88") and a credit or debit mark after a number ("450.00 CR") refuse
// the line; a line of words and dashes only (a heading, a rule) is passed over.  Where the
// reader judges a line by the shape of its file's lines instead (FreeFormRules::wordsDecide off),
// the words are noted in the line's layout and decide nothing themselves.
#pragma once

#include "datasources/written_number.h"
#include "platform/result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

// A value above this ends a group; "3E33" is how users write it.
inline constexpr double kGroupMarkerThreshold = 3e32;

// At most this many numbers on one line, the label counted.
inline constexpr std::size_t kMaxNumbersPerLine = 26;

// No Tab field: the line holds no such number.
inline constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

// Where a line's numbers and words stand, as the shape of a file's lines is told by them.
struct LineLayout {
    std::size_t numbers = 0;            // the label and the amounts
    bool tabbed = false;                // the line holds a Tab
    bool leadingTabsOnly = false;       // its Tabs all stand before its first token
    std::size_t labelField = kNoField;  // the Tab field of the label (from 0)
    std::size_t amountField = kNoField; // the Tab field of the first amount (from 0)
    std::uint32_t decimals = 0;         // bit d set: a plain amount with d decimals (15: more)
    std::uint32_t markedDecimals = 0;   // the same of amounts with a currency sign or others marks
    // The label is written as an amount with decimals ("120.50"): bit d, its d decimals (0: a
    // whole number, a word or no label).  Set only with words noted, whose reading clears it.
    std::uint32_t labelDecimals = 0;
    std::string_view firstWord;   // a word before the first number (a currency sign aside)
    std::string_view before;      // the words just before the first amount, first to last
    std::string_view after;       // the words after the last number, first to last
    std::string_view totalsWord;  // the first word of a totals line ("Total", "sum")
    std::string_view balanceWord; // the word of a balance brought or carried forward
    // An amount's decimals end in a written zero ("500.00", "12.50"): the writer keeps the
    // zeros a spreadsheet's "General" format drops.
    bool zeroWritten = false;
    // A description began after the values taken, whose digits are its own
    // (FreeFormRules::descriptionHoldsDigits).
    bool described = false;
    // A whole number stands in that description ("Invoice 2231"): where the amounts are written
    // whole too, it may be one of them.
    bool wholeInDescription = false;
    // The amounts (group markers aside) with a currency sign joined to them ("$310.25", "450€"),
    // the first one's sign, and whether another of them holds another sign.
    std::uint32_t signedAmounts = 0;
    std::string_view sign;
    bool signsDiffer = false;
};

// Whether two currency signs are the same.  A sign is a few bytes, compared here in place:
// asked for each signed amount of a line, a library call would cost more than the rest.
inline bool sameSign(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

struct TokenizedLine {
    std::string_view text;       // the line as read, which the views below look into
    std::string_view label;      // the item's label, as written; empty when the line has none
    std::vector<double> amounts; // the amounts after the label, in line order
    std::vector<std::string_view> amountTokens; // the amounts as written
    bool hasGroupMarker = false; // the label or an amount is above kGroupMarkerThreshold
    LineLayout layout;
};

// Why a line was refused.
enum class TokenizeFault {
    NotANumber,     // an amount refused as written (TokenizeResult::number says which and why)
    TooManyNumbers, // more numbers than a line may hold
    NulCharacter,   // a NUL byte, which no text file holds: the file is not what it seems
};

struct TokenizeResult {
    TokenizedLine line;
    bool ok = true;
    // The label begins with a letter ("A1", "Q3"), which a reader whose item numbers are numbers
    // judges; false for most lines, whose label is a number, so that one test passes them.
    bool labelBeginsWithLetter = false;
    TokenizeFault fault = TokenizeFault::NotANumber;
    NumberRefusal number; // with NotANumber: why, and the token as written
    // The layout holds words or Tabs of the line read last, which the next reading clears.
    bool wordsNoted = false;
};

// What a reader's lines hold.
struct FreeFormRules {
    // A comma separates numbers as a blank does (the attribute count files), instead of grouping
    // thousands.
    bool commaSeparates = false;
    // The most numbers a line may hold, the label counted.
    std::size_t maxNumbers = kMaxNumbersPerLine;
    // How many values the reader takes from a line: until the line has given them, a word that
    // spells a missing number ("NaN", "#N/A") stands where a value is read and refuses the line;
    // after them it is passed over as any word ("gift from Nan").
    std::size_t valuesTaken = 1;
    // The first token that holds a digit is the item's label (sample data lines); without it,
    // every such token is an amount (a probe sample's line).
    bool labelFirst = true;
    // Notes every amount read, for the file's verdict on its points (nothing when not set).
    PointGroupingWatch* points = nullptr;
    // A totals word or a credit or debit mark apart from its amount refuses the line.  Off, they
    // are noted in the line's layout, and the reader judges the line by the shape of its file.
    bool wordsDecide = true;
    // In a line with Tabs, the field (from 0) whose number is the item's label: a line whose
    // field holds none has no label, and its numbers are amounts.  kNoField: the first token
    // that holds a digit, wherever it stands.
    std::size_t labelField = kNoField;
    // Notes whether an amount's decimals end in a written zero (LineLayout::zeroWritten); off
    // where the reader knows it already.
    bool notesZeros = true;
    // A description after the values taken may hold digits: once a word of two letters or more
    // follows them (no credit, totals or balance word, no currency), a token with digits there is
    // a word of it ("Invoice 2231", "Suite 300", "PO 77-12", "due 12/31/2024", "7.5% off").  A
    // token written as an amount (decimals, a sign, a currency, grouped thousands, parentheses)
    // stays an amount, so that a second amount is still refused.
    bool descriptionHoldsDigits = false;
    // A no-break space that may group thousands ("12<no-break space>345.00") groups them before
    // the label too, where the file's lines show that it parts no item number from its amount.
    bool spacesGroupBeforeLabel = false;
};

// Reads one line by `rules`.  The group marker ("3E33", a value above kGroupMarkerThreshold, a
// sign before it dropped) is taken wherever it stands, the label's place included.  The label
// stays a view into `text`.
TokenizeResult tokenizeFreeFormLine(std::string_view text, const FreeFormRules& rules = {});
// The same into `result`, whose buffers a reader keeps from line to line.
void tokenizeFreeFormLine(std::string_view text, const FreeFormRules& rules,
                          TokenizeResult& result);

// The decimals of a first line that holds one number where a label stands (`line`, as `labelled`
// rules read `text`), the number read as an amount alone into `alone`: its plain decimals and
// those a currency sign marks, as every reader of amounts weighs the first lines' decimals.
// False where the line holds another count of numbers or a group marker, or where its number is
// no amount (a date, refused at its turn), which weighs in no decimals.
bool loneAmountDecimals(std::string_view text, const TokenizedLine& line,
                        const FreeFormRules& labelled, TokenizeResult& alone, std::uint32_t& plain,
                        std::uint32_t& marked);

// Why line `line` was refused, as the sentence a reader adds to its message: "Line 11 holds
// \"(45.00)\", a number in parentheses, ...", "Line 3 holds more than 26 numbers." ...
std::string tokenizeFaultSentence(const TokenizeResult& result, const FreeFormRules& rules,
                                  std::size_t line);

} // namespace tolvane::datasources
