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
    // Some data line before the one judged holds words after its last number (noteWordsAfter).
    bool wordsAfter = false;
    // The mark every data line holds just before its amount ("INV", "" none), and whether it is
    // a rule (a shape was learned); where the first data lines differ there, the mark of the
    // lines beside the first one that differs, which is refused at its turn.  A line of words
    // before its amount, where the rule is no mark, holds a description.  `wordsBefore`: some
    // data line holds words before its amount.
    std::string markBefore;
    bool markBeforeRule = false;
    bool wordsBefore = false;
    bool judgesMarkBefore = false; // a rule of a mark before the amounts: every line is judged
    // The file's one currency (its key, "EUR" of "\u20AC"; "" none yet), its sign or code as the
    // line that first named it wrote it, and that line: a sign or code on every amount, on some
    // or on none reads alike, and a line that names another currency is refused.  A reader that
    // meets the first currency after the first lines sets it (adoptCurrency).
    std::string currency;
    std::string currencyWritten;
    std::size_t currencyLine = 0;
    // Some amount's decimals end in a written zero ("500.00"): the writer keeps the zeros, and
    // an amount with fewer decimals than the rule is written otherwise.  Where none does, the
    // file may be a spreadsheet's "General" export, which drops them ("450", "89.9"): such an
    // amount is the same amount.  A reader sets it too as later lines show it.
    bool zerosKept = false;
    // The marks beside the amounts are judged here; off where the reader judges them itself
    // (MarkWatch), a credit word aside.
    bool marksJudged = true;
    // The shape is the format's own (a probe sample's: one amount a line), not learned from the
    // file's lines, so that a refusal states the format's rule rather than what data lines hold.
    bool byFormat = false;
    int decimals = -1; // the decimals every amount is written with (-1: no rule)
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

// The characters (from 0) where an amount of a blank-separated line begins and ends, and whether
// more than one blank stands before it; none where `amount` is no view into `text`.
struct AmountColumns {
    std::size_t begins = kNoColumn;
    std::size_t ends = kNoColumn;
    bool padded = false;
};
AmountColumns amountPlace(std::string_view text, std::string_view amount);

// Amounts in a column of fixed width, told by the lines in order: where some line has more than
// one blank before its amount, every line begins or ends its amount at the character where the
// first line does (right-aligned amounts share their end, left-aligned ones their beginning;
// both stay the rule until a line shares one alone).  The first line at neither edge, whose
// amount stands wholly beside the first line's, stands in another column (a Credit column beside
// the Debit column), whatever share of the lines does; one that overlaps it is indented
// otherwise, and the lines hold no column.
class AmountColumnWatch {
public:
    // Notes the amount `written` of line `line` at `place` (amountPlace).
    void noteAt(std::size_t line, const AmountColumns& place, std::string_view written);
    // As noteAt, where most lines begin their amount at their first character: told at once.
    void note(std::size_t line, std::string_view text, std::string_view written) {
        if (written.data() == text.data() && passesLineStart()) {
            return;
        }
        noteAt(line, amountPlace(text, written), written);
    }
    // Whether a line stands in another column than the lines before it, in a file of aligned
    // amounts: line() and sentence() tell it.  Where the second and third lines share a column
    // the first does not, the first line is the one refused.
    bool refuses() const { return padded_ && !ragged_ && odd_ != 0; }
    // The same while lines are still to come: where the second line stood at neither edge of the
    // first, the third tells which of the two differs.
    bool refusesBeforeTheEnd() const { return refuses() && !heldSecond_; }
    // Whether a later line may still show that a line noted stands in another column: one line
    // is noted, or the second stood at neither edge of the first and no third line has told yet
    // which of the two differs (noteColumnAhead tells it from the lines still to come).
    bool awaitsLaterLines() const { return lines_ == 1 || heldSecond_; }
    // The line noted last (0: none).
    std::size_t lastLine() const { return lastLine_; }
    // Whether no later line can change what it tells: its amounts stand in no column, so a
    // reader may stop measuring where they stand.
    bool settled() const { return ragged_; }
    // Whether an amount that begins at its line's first character changes nothing it tells:
    // the amounts stand in no column, or the lines noted begin their amounts there and share no
    // end, as that amount's line does too.  note() passes such an amount at once.
    bool passesLineStart() const {
        return ragged_ || (begins_ == 0 && ends_ == kNoColumn && lines_ > 0);
    }
    std::size_t line() const { return odd_; }
    std::string sentence() const;
    std::size_t ends() const { return ends_; }
    std::size_t begins() const { return begins_; }

private:
    std::size_t lines_ = 0;
    std::size_t lastLine_ = 0;
    bool padded_ = false;
    bool ragged_ = false; // a line overlaps the first line's amount at neither edge
    std::size_t firstEnds_ = kNoColumn;
    std::size_t firstBegins_ = kNoColumn;
    std::size_t ends_ = kNoColumn;
    std::size_t begins_ = kNoColumn;
    std::size_t firstLine_ = 0; // the first line noted and its amount
    std::string firstWritten_;
    bool heldSecond_ = false; // the second line stood at neither edge of the first, at these
    std::size_t secondEnds_ = kNoColumn;
    std::size_t secondBegins_ = kNoColumn;
    std::size_t odd_ = 0; // the first line at neither edge, its amount and the edges then
    std::string oddWritten_;
    std::size_t oddEnds_ = kNoColumn;
    std::size_t oddBegins_ = kNoColumn;
};

// "Line 5 holds its amount "45.00" in another column than the data lines' amounts, which end at
// character 14 ...": the line at neither edge (`ends`, `begins`; kNoColumn: no rule).
std::string amountColumnSentence(std::size_t number, std::string_view written, std::size_t ends,
                                 std::size_t begins);

// The mark that stands after a line's last number, a currency beside it aside: a lone sign, a
// credit or debit word, or a letter or letters with full stops (isLetterMark) ("-", "CR", "Cr.",
// "D", "H", "C.R."); "" when nothing stands there but a currency ("EUR", "$") or when the words
// there are a description, of one word or more, alike on every line or not ("rent", "OK",
// "paid in full"), unless a credit or debit word begins it: that word ("Cr" of "Cr paid", "CR-"
// of "CR- refund"), which lines judge as a mark.
std::string_view markAfter(std::string_view after);

// "Line 4 holds "H" after its amount, where the data lines hold nothing after theirs; ...": the
// sentence of every reader that refuses line `number` for the mark after its amount (`mark`, ""
// none; `words`: what the line holds there as written; `rule`: the data lines' mark; `ruleWords`:
// some data line holds a description there).
std::string markAfterSentence(std::size_t number, std::string_view mark, std::string_view words,
                              std::string_view rule, bool ruleWords);

// The mark that stands just before a line's first amount (`before`, the words between the label
// and the amount): the last word when it is a credit or debit word or a currency ("Cr", "USD",
// "$"), or when it stands alone and is a code of one to four capitals ("INV", "CN"); ""
// otherwise (a description).
std::string_view markBefore(std::string_view before);

// Learns the shape from the first data lines of a file (those that hold numbers and no group
// marker): every one of them shares it, or the first line that differs from the lines before it
// is refused at its turn; the first line is the one that differs where the two lines after it
// agree without it.  No share of the lines decides it.  The decimals are a rule where all but one
// of at least eight lines of the shape write their amounts with the same number of decimals.
class LineShapeLearner {
public:
    explicit LineShapeLearner(bool countsNumbers = true) : countsNumbers_(countsNumbers) {}
    // `number`: the line's number in its file, which a refusal of another currency names.
    void add(const TokenizedLine& line, std::size_t number = 0);
    std::size_t lines() const { return seen_.size(); }
    LineShape shape() const;

private:
    struct Seen {
        bool wordFirst = false;
        // A total or a balance by its word, or a line whose value a missing value's word fills:
        // no data line.
        bool noItem = false;
        bool tabbed = false;
        std::size_t numbers = 0;
        std::size_t labelField = kNoField;
        std::size_t amountField = kNoField;
        std::string mark;
        std::string markBefore;
        bool wordsBefore = false;
        bool wordsAfter = false;
        bool zeroWritten = false;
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
    std::string currency_; // the first currency a line named, as written, and that line
    std::string currencyWritten_;
    std::size_t currencyLine_ = 0;
    std::vector<Seen> seen_;
};

// How a line differs from its file's shape.
enum class ShapeFault {
    None,
    WordFirst,       // a word begins it where the data lines begin with a number
    NumberFirst,     // a number begins it where the data lines begin with a word
    Numbers,         // it holds another count of numbers
    EmptyAmountCell, // its amount's Tab field is empty or holds a word ("NULL", "N/A")
    NoItemNumber,    // its item number's Tab field is empty or holds a word (a reader that
                     // takes each item's values from one line with its number judges it)
    AmountField,     // its amount stands in another Tab field (a Debit and Credit column)
    Currency,        // it names another currency than the file's, or two currencies
    AmountColumn,    // its amount stands in another column of aligned blank-separated lines
    Mark,            // another mark, or none, after its amount
    Decimals,        // an amount written with another number of decimals
    MarkBefore,      // another mark, or none, just before its amount; or a credit word there
    Balance,         // a balance brought or carried forward ("Balance b/f")
    PageNumber,      // a page's footer: "6 of 12"
    AmountAsLabel,   // an amount stands where the item number does ("120.50 120.50")
    TotalsWord,      // a totals word stands beside its amounts ("Total 430.75"), on every line or
                     // on one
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

// The rules by which the first lines of a file of amounts are looked at for their shape and
// decimals: a line's first number may be its label, and a description after the amounts holds
// digits of its own.
FreeFormRules firstLinesRules();
// How the look at a file's first lines takes line `text` after a line that a reader refuses at its
// turn: a page's line tells nothing and is passed over; a line that firstLinesRules read is looked
// at (`looked`: the line as read); at one they do not read, the look ends and the lines before it
// give the rule.
enum class FirstLineLook { PassedOver, Read, Ends };
FirstLineLook lookAtFirstLine(std::string_view text, TokenizeResult& looked);

// Where `watch` awaits later lines (AmountColumnWatch::awaitsLaterLines): the lines of `text`,
// numbered from `number`, looked at as the first lines are (lookAtFirstLine), their numbers alone,
// with no word beside them, noted until they tell whether a line noted before differs.  So a
// reader that notes the amounts' column as it reads tells the line that differs as the free-form
// reader does, which learns the column from the first lines before it reads them.  False where
// the look ends at a line those rules do not read (the lines below it tell nothing).
bool noteColumnAhead(AmountColumnWatch& watch, std::string_view text, std::size_t number);

// Whether decimals bits `weighed` fit the rule `decimals` (-1: every amount fits).
inline bool fitsDecimals(std::uint32_t weighed, int decimals) {
    return decimals < 0 || (weighed & ~(1U << decimals)) == 0;
}

// Whether they fit it as amounts whose trailing zeros were dropped: none has more decimals.
inline bool fitsWithoutZeros(std::uint32_t weighed, int decimals) {
    return decimals < 0 || (weighed & ~((2U << decimals) - 1U)) == 0;
}

// Whether the currency signs joined to the amounts of `line` are the file's one currency: none,
// or the same sign on each that the file named before.
inline bool signsFit(const LineShape& shape, const TokenizedLine& line) {
    return line.layout.signedAmounts == 0 ||
           (!line.layout.signsDiffer && sameSign(line.layout.sign, shape.currency));
}

// The currency a line names: the sign joined to an amount ("$" of "$310.25"), or a sign or a
// currency's code standing just before its first amount or after its last ("USD", "EUR Office
// rent"), as written (`written`: the token that names it); `other`, a second currency the same
// line names, and its token.  Empty where the line names none.
struct LineCurrency {
    std::string_view name;    // the currency's key (currencyKey)
    std::string_view sign;    // its sign or code as the line writes it ("\u20AC", not "EUR")
    std::string_view written; // the token that holds it
    std::string_view other;
    std::string_view otherWritten;
};
LineCurrency lineCurrency(const TokenizedLine& line);

// Where `line` passed its shape: notes the words it holds after its amount, which a refusal of a
// later line's mark tells ("the data lines hold no mark").
void noteWordsAfter(LineShape& shape, const TokenizedLine& line);

// Where `line` passed its shape and the file named no currency yet: its currency, if it names
// one, becomes the file's.
void adoptCurrency(LineShape& shape, const TokenizedLine& line, std::size_t number);

// Whether every line of numbers only (no word, no Tab and nothing before its label: the
// tokenizer noted none, TokenizeResult::wordsNoted) that fitsNumbersOnly is one that checkShape
// passes: `shape` asks of such a line only its count of numbers and its decimals.  Most lines are
// such lines, and a reader passes them at once; any other line is judged by checkShape.
bool judgesNumbersOnlyByCount(const LineShape& shape);

// Whether a line of numbers only holds as many numbers as the data lines of `shape` and writes its
// amounts with their decimals (see judgesNumbersOnlyByCount).
inline bool fitsNumbersOnly(const LineShape& shape, const TokenizedLine& line) {
    return (!shape.countsNumbers || line.layout.numbers == shape.numbers) &&
           (!shape.marksJudged || signsFit(shape, line)) &&
           fitsDecimals(line.layout.decimals | (shape.marked ? line.layout.markedDecimals : 0U),
                        shape.decimals);
}

// Whether the line fits the decimals rule of `shape` only as a spreadsheet's "General" format
// writes amounts, its trailing zeros dropped ("450", "89.9" among "123.45"): read as the same
// amounts, unless the file shows later that its writer keeps the zeros.
bool droppedZeros(const LineShape& shape, const TokenizedLine& line);

// The amount of `line` written with other decimals than `decimals`, as a refusal quotes it.
std::string_view oddAmount(const TokenizedLine& line, int decimals);

// The sentence that refuses line `number` for `amount`, written with other decimals than the
// `decimals` of the data lines.
std::string decimalsFaultSentence(std::size_t number, std::string_view amount, int decimals);

// The sentence for a line whose amounts are the sums of the items before it.
std::string sumsLineSentence(const TokenizedLine& line, std::size_t number);

// The sentence for line `number`, whose amount `amount` (as written) stands right under line
// `mark`: under a totals word `word` it is that word's amount, whatever its value; under a rule
// (`word` empty) it is the sum of the items since the rule of line `sinceRule` (0: of the lines
// before it).
std::string underTotalsMarkSentence(std::string_view amount, std::size_t number,
                                    std::string_view word, std::size_t mark, std::size_t sinceRule);

// Whether a line whose amounts are the sums of the `items` before it says it is a totals line
// by its label: the label counts those items ("8 items", "8Stk", "8").  A sum without such a
// word, and followed by another item, is an item whose amount equals the sum by chance.
bool labelCountsItems(std::string_view label, std::size_t items);

// The marks beside the amounts of a file read one value at a time (a probe sample): the mark
// after the amount and the mark before it (markAfter and markBefore of the words written there).
// Every value holds the marks the others hold, or the first value that differs from the one before
// it is refused, since a mark that varies may tell a credit; the first value is the one refused
// where the two after it agree without it (told at the third value, or at the end: ended()).  A
// currency is no mark: the sample holds one, whose sign or code may stand beside every value, some
// or none, and the first value that names another currency is refused.
class MarkWatch {
public:
    // Notes a value's marks (`after` and `before`: the words after and before it, as written;
    // `sign`: the currency sign joined to it, "" none; `written`: the amount as written); false
    // when it has other marks than the first value, or another currency (refused tells which).
    bool note(std::size_t line, std::int64_t row, std::string_view after, std::string_view before,
              std::string_view sign, std::string_view written) {
        // Most values have no words beside them and no sign but the sample's currency, if any
        // ("$450.00" among "$..." amounts, "450.00" among plain ones).
        return (bare_ && after.empty() && before.empty() &&
                (sign.empty() || sameSign(sign, currency_))) ||
               noteMarks(line, row, after, before, sign, written);
    }
    // As note() for an amount with no words beside it and, if `dollar`, "$" joined to it: most
    // lines of a long sample, told by one comparison.
    bool noteBare(std::size_t line, std::int64_t row, bool dollar, std::string_view written) {
        return ((bareAmounts_ >> static_cast<unsigned>(dollar)) & 1U) != 0 ||
               noteMarks(line, row, {}, {}, dollar ? std::string_view("$") : std::string_view(),
                         written);
    }
    // At the sample's end: false where its second value, the last, differs from the first
    // (refused tells it).
    bool ended() {
        if (!heldSecond_) {
            return true;
        }
        heldSecond_ = false;
        return false;
    }
    // The refused value's line and row, and the sentence that refuses it.
    std::size_t line() const { return refused_.line; }
    std::int64_t row() const { return refused_.row; }
    std::string sentence() const;

private:
    struct Noted {
        std::size_t line = 0;
        std::int64_t row = 0;
        std::string after;  // the mark after the amount
        std::string before; // the mark before it
        std::string written;
        std::string afterWords; // the words after and before it as written, where no mark
        std::string beforeWords;
    };
    bool noteMarks(std::size_t line, std::int64_t row, std::string_view after,
                   std::string_view before, std::string_view sign, std::string_view written);
    bool first_ = true;           // no value was noted yet
    bool bare_ = false;           // the first value has no marks beside it
    bool wordsAfter_ = false;     // some value of the first one's marks has words after it
    bool wordsBefore_ = false;    // or before it
    std::string currency_;        // the sample's currency, "" none named yet, and its line
    std::string currencyWritten_; // as that line wrote it
    std::size_t currencyLine_ = 0;
    bool dollarCurrency_ = false; // it is "$"
    // Which bare amounts pass at once: bit 0 one without a sign, bit 1 one with "$" joined to it
    // (bare_, and for bit 1 dollarCurrency_, in one test).
    unsigned bareAmounts_ = 0;
    void noteBareAmounts() { bareAmounts_ = bare_ ? (dollarCurrency_ ? 3U : 1U) : 0U; }
    // The second value differs from the first (held in refused_): the third tells which of the
    // two differs from the others.
    bool heldSecond_ = false;
    bool seconds_ = false;         // the second value was noted
    bool currencyRefused_ = false; // the refused value names another currency (`refusedCurrency_`)
    std::string refusedCurrency_;
    Noted rule_;
    Noted refused_;
};

// A whole amount beside a whole number in its line's description ("450 Invoice 2231"), which may
// as well be the amount: the file's other lines tell which is.  Where some line writes its
// amounts with decimals and then a description that holds digits ("1,200.00 Invoice 2230",
// "89.9 PO 77-12"), the file shows that layout, and such a line reads as it, its amount first;
// where no line of the file shows it (the line stands alone, or every amount is whole, so that
// 2231 may be the amount), the first such line is refused at its line with both numbers.  Every
// reader of amounts with descriptions decides so, noting each line whose description began
// (LineLayout::described) and asking at the file's end.
class DescribedWholeWatch {
public:
    // Notes line `number` (`row`: its value's place among the values, where a reader counts them).
    void note(const TokenizedLine& line, std::size_t number, std::int64_t row);
    // At the file's end: whether a line is refused (row() and sentence() tell it).
    bool refuses() const { return !shown_ && number_ != 0; }
    std::int64_t row() const { return row_; }
    std::string sentence() const;

private:
    bool shown_ = false;     // a line shows an amount with decimals, then digits in its words
    std::size_t number_ = 0; // the first line of a whole amount beside a whole number (0: none)
    std::int64_t row_ = 0;
    std::string text_;
    std::string amount_; // its whole amount and the whole number of its description, as written
    std::string described_;
};

// A line that numbers a page, told by its words alone: a page's word ("Page", "PAGE", "Pg.",
// "p.", "Seite", "S.", "Página": one word of one to ten letters), then the page's number, then,
// for a footer, the count of pages joined by a short word or a slash ("Page 2 of 3", "S. 2 von
// 3", "Página 2 de 3", "Page 2/3"); or, without the word, the page and the count joined by a
// short word ("2 of 3").  No-break spaces are spaces here.  Nothing else stands on the line.
struct PageLine {
    bool worded = false;     // a page's word begins it
    std::uint32_t page = 0;  // the page's number; 0: not a page line
    std::uint32_t pages = 0; // the count of pages; 0: none written
};
PageLine pageLineOf(std::string_view text);

// A page's footer with the count of pages, its word written or not ("6 of 12", "Page 6 of 12").
bool isPageOfPages(const TokenizedLine& line);

// The page lines between items, told by their words and their place: a page's word and its
// number ("Page 2", "Seite 3"), or with the count of pages ("Page 2 of 3", "S. 2 von 3",
// "Pg. 2/3"), the first such line numbering page 1 or 2, each later one the page after the last,
// of the same count of pages, none beyond it.  Such a line is passed over; any other line is judged
// by the shape (a count of pages without a page's word, "2 of 3", may be a note of an item's, and
// is refused as a page number).  A footer that numbers a page before the last ("Page 1 of 2")
// promises more items: a file that ends after it is refused, since its last pages are missing.
class PageLineWatch {
public:
    // Whether line `line` (`text`, as written) is the next page's line.
    bool passes(std::string_view text, std::size_t line);
    // Notes that an item was read: the pages promised go on.
    void itemRead() { promised_ = 0; }
    // At the end: whether the last page line promised items that never came, and the sentence
    // that refuses it.
    bool endsEarly() const { return promised_ != 0; }
    std::string endsEarlySentence() const;

private:
    std::uint32_t page_ = 0;   // the last page whose line was passed over
    std::uint32_t pages_ = 0;  // the count of pages its lines wrote (0: none)
    std::size_t promised_ = 0; // the line of a page before the last, with no item after it yet
    std::string promisedText_;
    PageLine promisedPage_;
};

// Lines of one number each where every other line holds an item number (whole numbers that rise
// or fall from one to the next, at least three of them) and the lines between the amounts:
// records written over two lines, which a reader of one amount a line would read as twice as
// many items.  Noted line by line from the first data line; the verdict is known after six.
class SplitRecordWatch {
public:
    // Notes the next line's number as written; true when the lines noted so far show records
    // over two lines.
    bool note(std::size_t line, double value, std::string_view written);
    // Whether enough lines were noted that a verdict was given.
    bool settled() const { return settled_; }
    // The sentence that refuses the records, and the place (from 1) of the first item number
    // among the lines noted.
    std::string sentence() const;
    std::size_t firstPlace() const { return first_; }

private:
    struct Noted {
        std::size_t line = 0;
        double value = 0.0;
        std::string written;
        bool whole = false;
    };
    std::vector<Noted> noted_;
    bool settled_ = false;
    std::size_t first_ = 0; // the index of the first item number, once found
};

} // namespace tolvane::datasources
