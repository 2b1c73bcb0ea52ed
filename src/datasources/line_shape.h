// The shape of a data file's lines, learned from the file's own lines: how many numbers a data
// line holds, whether a word or a number begins it, in which Tab field its label and its amount
// stand, what stands after the amount, and with how many decimals the amounts are written.  A
// line that holds digits and does not fit the shape is refused with its line, its token and how
// it differs; a word inside a line that fits decides nothing.  The shape is told by structure,
// never by a list of words: a page's header or footer, a totals line, a credit mark or a Debit
// and Credit column does not fit it, in whatever language it is written.
#pragma once

#include "datasources/free_form_tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

// The data lines a reader looks ahead at before it judges any line by their shape.
inline constexpr std::size_t kShapeLines = 16;

// No character column: the amounts are not aligned in one.
inline constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

struct LineShape {
    bool learned = false;    // some data line was seen
    bool labelled = true;    // the data lines begin with an item number (else: amounts only)
    bool wordFirst = false;  // a word stands before the first number
    bool tabbed = false;     // the data lines are Tab-separated fields
    std::size_t numbers = 0; // the numbers a data line holds, its label included
    std::size_t labelField = kNoField;  // Tab-separated: the label's field (from 0)
    std::size_t amountField = kNoField; // Tab-separated: the first amount's field (from 0)
    std::string mark;                   // the mark every data line holds after its amount ("" none)
    int decimals = -1;                  // the decimals every amount is written with (-1: no rule)
    // The data lines write their amounts with a currency sign: the decimals rule weighs them;
    // else it weighs only the amounts written plainly, since an amount in another currency
    // ("¥1,234") may have other decimals.
    bool marked = false;
    // How many numbers a line holds is part of the shape; not where a file's values run on
    // across line ends (the ratio appraisal's pairs).
    bool countsNumbers = true;
    // Blank-separated lines padded so that their amounts stand in a column of fixed width: the
    // character (from 0) after which the amounts end where they are aligned to the right, the
    // character where they begin where they are aligned to the left, or both where every amount
    // has one width, which tells neither; kNoColumn for an edge that is no rule.  An amount at
    // neither edge stands in another column (a Credit column beside the Debit column).
    std::size_t amountEnds = kNoColumn;
    std::size_t amountBegins = kNoColumn;

    // How many amounts a data line holds.
    std::size_t amounts() const { return labelled ? numbers - 1 : numbers; }
};

// The mark that stands after a line's last number: a lone sign, or one word of one to six
// letters (with a full stop after it or after each letter), a currency beside it aside ("CR",
// "Cr.", "D", "H", "-"); "" when nothing stands there but a currency ("EUR", "$") or when the
// words there are a description ("paid in full", "pending...").
std::string_view markAfter(std::string_view after);

// Learns the shape from the first data lines of a file (those that hold numbers and no group
// marker): the most of them share it; the decimals are a rule where all but one of at least
// eight such lines write their amounts with the same number of decimals.
class LineShapeLearner {
public:
    explicit LineShapeLearner(bool countsNumbers = true) : countsNumbers_(countsNumbers) {}
    void add(const TokenizedLine& line);
    std::size_t lines() const { return seen_.size(); }
    LineShape shape() const;

private:
    struct Seen {
        bool wordFirst = false;
        bool tabbed = false;
        std::size_t numbers = 0;
        std::size_t labelField = kNoField;
        std::size_t amountField = kNoField;
        std::string mark;
        std::uint32_t decimals = 0;
        std::uint32_t markedDecimals = 0;
        std::size_t amountBegins = kNoColumn; // the character where the first amount begins
        std::size_t amountEnds = kNoColumn;   // and where it ends
        bool padded = false;                  // two blanks or more stand before it
        bool sameShape(const Seen& other) const;
    };
    // Sets the edges of the amounts' column in `shape` from the lines of `chosen`'s shape.
    void learnAmountColumn(const Seen& chosen, LineShape& shape) const;
    bool countsNumbers_;
    std::vector<Seen> seen_;
};

// How a line differs from its file's shape.
enum class ShapeFault {
    None,
    WordFirst,       // a word begins it where the data lines begin with a number
    NumberFirst,     // a number begins it where the data lines begin with a word
    Numbers,         // it holds another count of numbers
    EmptyAmountCell, // its amount's Tab field is empty or holds a word ("NULL", "N/A")
    AmountField,     // its amount stands in another Tab field (a Debit and Credit column)
    AmountColumn,    // its amount stands in another column of aligned blank-separated lines
    Mark,            // another mark, or none, after its amount
    Decimals,        // an amount written with another number of decimals
};

// Judges a line read by the reader's rules for `shape` (labelFirst as shape.labelled, the label
// field as shape.labelField); a line without numbers or with a group marker is not judged.
ShapeFault checkShape(const LineShape& shape, const TokenizedLine& line);

// The sentence that refuses line `number` (`text` as written) for `fault`.  A line that holds the
// word of a totals line is named for that word, which tells the user what it is.
std::string shapeFaultSentence(ShapeFault fault, const LineShape& shape, std::string_view text,
                               const TokenizedLine& line, std::size_t number);

// The fewest data lines whose decimals make a rule.
inline constexpr std::size_t kDecimalsLines = 8;

// The decimals (1 to 14) that the amounts of all but one of `lines` are written with, each line's
// decimals given as its bits (bit d: an amount with d decimals); -1 when there are fewer than
// kDecimalsLines lines or no such decimals.  Whole amounts make no rule: a file of them may hold
// an amount with cents.
int decimalsRule(const std::vector<std::uint32_t>& lines);

// Whether decimals bits `weighed` fit the rule `decimals` (-1: every amount fits).
inline bool fitsDecimals(std::uint32_t weighed, int decimals) {
    return decimals < 0 || (weighed & ~(1U << decimals)) == 0;
}

// The sentence that refuses line `number` for `amount`, written with other decimals than the
// `decimals` of the data lines.
std::string decimalsFaultSentence(std::size_t number, std::string_view amount, int decimals);

// The sentence for a line whose amounts are the sums of the items before it.
std::string sumsLineSentence(const TokenizedLine& line, std::size_t number);

} // namespace tolvane::datasources
