#include "datasources/probe_sample_readers.h"

#include "datasources/amount_decimals.h"
#include "datasources/comma_item_watch.h"
#include "datasources/comma_use_watch.h"
#include "datasources/control_record_watch.h"

#include "datasources/access_field_reader.h"
#include "datasources/decimal_comma.h"
#include "datasources/decimal_number.h"
#include "datasources/excel_list_reader.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/free_form_tokenizer.h"
#include "datasources/heading_line.h"
#include "datasources/line_shape.h"
#include "datasources/line_tokens.h"
#include "datasources/no_break_space_items.h"
#include "datasources/probe_decimals.h"
#include "datasources/running_totals.h"
#include "datasources/written_number.h"
#include "platform/database/names.h"
#include "platform/files/text_file.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <variant>

namespace tolvane::datasources {

namespace {

const char* const kCellA1Empty = "The value in cell A1 is empty.  Specify a correct Excel file.";
const char* const kPreviewRowsEmpty = "The first three rows of your spreadsheet do not contain "
                                      "proper data.  Specify a correct Excel file.";

ProbeFailure tooMany() {
    return {ProbeEnd::EndRun, kTooManyProbeValues};
}

// Hands every record of a reader to the sink.
std::optional<ProbeFailure> drain(SampleRecordSource& reader, const ProbeValueSink& sink) {
    std::int64_t count = 0;
    SampleRecord record;
    for (;;) {
        Result<bool> more = reader.next(record);
        if (!more) {
            return ProbeFailure{ProbeEnd::MainMenu, more.error()};
        }
        if (!*more) {
            return std::nullopt;
        }
        if (count == kMaxProbeValues) {
            return tooMany();
        }
        ++count;
        sink(record.values.front());
    }
}

// Whether the comma at `at` groups digits: thousands ("1,200.00"), or the lakh grouping's pairs
// that end in a group of three ("1,23,456.00").
bool groupsDigits(std::string_view line, std::size_t at) {
    if (separatesThousands(line, at, ",")) {
        return true;
    }
    const auto digit = [&](std::size_t i) {
        return i < line.size() && line[i] >= '0' && line[i] <= '9';
    };
    // A pair of the lakh grouping, then its next comma; or its last group of three.
    if (!(at > 0 && digit(at - 1) && digit(at + 1) && digit(at + 2))) {
        return false;
    }
    if (digit(at + 3)) {
        return !digit(at + 4) && at + 4 <= line.size() && at >= 3 && line[at - 3] == ',';
    }
    return at + 3 < line.size() && line[at + 3] == ',' && groupsDigits(line, at + 3);
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number around the comma at `at`, as written ("450,00").
std::string_view aroundComma(std::string_view line, std::size_t at) {
    std::size_t first = at;
    while (first > 0 && line[first - 1] != ' ' && line[first - 1] != '\t' &&
           line[first - 1] != ',') {
        --first;
    }
    std::size_t last = at + 1;
    while (last < line.size() && line[last] != ' ' && line[last] != '\t' && line[last] != ',') {
        ++last;
    }
    return line.substr(first, last - first);
}

// Whether the comma at `at` of `line` may be a decimal comma, as every reader judges one, in
// the number that blanks and the line's other commas leave around it ("450,00", "10,5",
// "450,25EUR"): reading it as a separator would read other numbers.
bool commaMayBeDecimal(std::string_view line, std::size_t at) {
    if (at == 0 || !isAsciiDigit(line[at - 1])) {
        return false;
    }
    // A cell in quotes ("\"45,95\"") is the number inside them.
    std::string_view number = aroundComma(line, at);
    number.remove_prefix(number.starts_with('"') ? 1 : 0);
    number.remove_suffix(number.ends_with('"') ? 1 : 0);
    return mayBeDecimalComma(number);
}

// The token of `line` that holds the character at `at`, as written between blanks and Tabs.
std::string_view betweenBlanks(std::string_view line, std::size_t at) {
    const std::size_t first = line.find_last_of(" \t", at);
    const std::size_t begin = first == std::string_view::npos ? 0 : first + 1;
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    return line.substr(begin, end - begin);
}

// A line without the blanks and Tabs at its ends, and a carriage return at its end.  Inlined:
// it runs for every line.
inline __attribute__((always_inline)) std::string_view withoutBlankEnds(std::string_view line) {
    // Most lines begin and end with a character above the blank: they are as they stand.
    if (!line.empty() && static_cast<unsigned char>(line.front()) > ' ' &&
        static_cast<unsigned char>(line.back()) > ' ') {
        return line;
    }
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// The shape of a probe sample's lines: one amount a line, no word before it, nothing after it
// but a currency.
LineShape probeLineShape() {
    LineShape shape;
    shape.learned = true;
    shape.labelled = false;
    shape.numbers = 1;
    shape.marksJudged = false;
    shape.byFormat = true;
    return shape;
}

// How many tokens of `piece` hold a digit: more than one is more than one number on a line
// that holds one value, whatever else is wrong with them ("10 12/31/2024").
std::size_t numberTokens(std::string_view piece) {
    std::size_t count = 0;
    bool inToken = false;
    bool digit = false;
    for (std::size_t i = 0; i <= piece.size(); ++i) {
        const bool separator = i == piece.size() || piece[i] == ' ' || piece[i] == '\t';
        if (separator) {
            count += inToken && digit ? 1 : 0;
            inToken = digit = false;
        } else {
            inToken = true;
            digit = digit || (piece[i] >= '0' && piece[i] <= '9');
        }
    }
    return count;
}

// The values of one line of a probe sample text: its text split where a comma does not group
// thousands ("1,200.00" is one value, "10,20" two), each piece read as every reader of amounts
// reads a line (tokenizeFreeFormLine, without a label): words are passed over, one amount is the
// value, two are refused.  A blank line holds none; a comma at the line's end ends its last
// value.
class ProbeLineValues {
public:
    // `rules` and `tokens` are kept from line to line, so that a line costs no allocation.
    // `shape` is the sample's, whose marks beside the amounts the caller judges (MarkWatch).
    // `itemsAbove` says whether a value was read on an earlier line.
    ProbeLineValues(std::string_view line, const FreeFormRules& rules, TokenizeResult& tokens,
                    std::size_t number, const LineShape& shape, PageLineWatch& pages,
                    bool itemsAbove)
        : line_(line), rules_(rules), tokens_(tokens), number_(number), shape_(shape),
          pages_(pages), itemsAbove_(itemsAbove) {}

    // The next value of the line; false at the line's end or at a refused piece (refusal()).
    bool next(double& value) {
        while (at_ <= line_.size() && !refused_) {
            std::size_t end = at_;
            for (; end < line_.size(); ++end) {
                if (line_[end] == ',') {
                    if (!groupsDigits(line_, end)) {
                        break;
                    }
                    groups_ = true;
                }
            }
            if (end < line_.size() && commaMayBeDecimal(line_, end)) {
                // A semicolon list ("450,25;300,00") is told as the list it is, as every reader
                // tells it, whatever its commas are.
                const std::string_view token = betweenBlanks(line_, end);
                const bool list = token.find(';') != std::string_view::npos;
                refusal_ = {list ? NumberFault::List : NumberFault::CommaNotGrouping,
                            std::string(list ? token.substr(0, 64) : aroundComma(line_, end))};
                refused_ = true;
                return false;
            }
            const std::size_t start = at_;
            std::string_view piece = withoutBlankEnds(line_.substr(at_, end - at_));
            const bool last = end >= line_.size();
            // A comma between two numbers parts them; one that ends the line parts nothing.
            parts_ = parts_ || (!last && holdsDigit(piece) && holdsDigit(line_.substr(end + 1)));
            bool wholeLine = at_ == 0 && last;
            at_ = end + 1;
            if (piece.empty()) {
                if (last) {
                    return false; // a blank line, or a comma that ends the line
                }
                refusal_ = {NumberFault::EmptyField, std::string(line_.substr(0, 64))};
                refused_ = true;
                return false;
            }
            tokenizeFreeFormLine(piece, rules_, tokens_);
            // A description begun before a comma goes on after it ("Smith, Suite 300"): the
            // rest of the line is read with it.
            if (!last && tokens_.ok && tokens_.line.layout.described) {
                piece = withoutBlankEnds(line_.substr(start));
                wholeLine = start == 0;
                at_ = line_.size() + 1;
                tokenizeFreeFormLine(piece, rules_, tokens_);
            }
            if (tokens_.ok && tokens_.line.amounts.size() == 1) {
                if (const ShapeFault fault = checkShape(shape_, tokens_.line);
                    fault != ShapeFault::None) {
                    if (wholeLine && pages_.passes(piece, number_)) {
                        forgetPoints();
                        continue; // a page's heading between values
                    }
                    // Out of its place, a page's footer is refused as one ("Page 3 of 3").
                    const bool page = wholeLine && pageLineOf(piece).pages != 0;
                    sentence_ = shapeFaultSentence(page ? ShapeFault::PageNumber : fault, shape_,
                                                   piece, tokens_.line, number_);
                    refused_ = true;
                    return false;
                }
                // A value, then words and a count ("2 of 3"): a page's footer, not a
                // description.
                if (tokens_.line.layout.described && wholeLine) {
                    if (pages_.passes(piece, number_)) {
                        forgetPoints();
                        continue;
                    }
                    if (pageLineOf(piece).pages != 0) {
                        sentence_ = shapeFaultSentence(ShapeFault::PageNumber, shape_, piece,
                                                       tokens_.line, number_);
                        refused_ = true;
                        return false;
                    }
                }
                value = tokens_.line.amounts.front();
                ++values_;
                return true;
            }
            if (tokens_.ok && tokens_.line.amounts.empty()) {
                // A value written as missing ("NULL", "N/A"), alone or after a description
                // ("Hotel NULL"), is no heading to pass over: the sample would lose a value
                // without a word.
                if (const std::string_view missing = missingValueOfLine(piece, itemsAbove_);
                    !missing.empty()) {
                    refusal_ = {NumberFault::NotANumber, std::string(missing.substr(0, 64))};
                    refused_ = true;
                    return false;
                }
                continue; // words only: a heading, a rule, a note
            }
            // A page's footer between values ("Page 2 of 3", "S. 2/3"), judged as every reader
            // judges it: passed over in its place, else refused as a page number.
            if (wholeLine && pages_.passes(piece, number_)) {
                forgetPoints();
                continue;
            }
            if (wholeLine && pageLineOf(piece).pages != 0) {
                sentence_ = shapeFaultSentence(ShapeFault::PageNumber, shape_, piece, tokens_.line,
                                               number_);
                refused_ = true;
                return false;
            }
            // Digits joined to letters ("3M", "note3") are refused for what they are, not
            // counted as a second number; a totals line's numbers ("Total for page 3 600.00")
            // are told by its totals word, as every reader tells them.
            const bool several =
                tokens_.ok || tokens_.fault == TokenizeFault::TooManyNumbers ||
                (numberTokens(piece) > 1 && tokens_.number.fault != NumberFault::JoinedToText);
            const std::string_view totals = several ? totalsWordIn(piece) : std::string_view();
            refusal_ =
                !totals.empty()
                    ? NumberRefusal{NumberFault::TotalsLine, std::string(totals.substr(0, 64))}
                : several
                    ? NumberRefusal{NumberFault::SeveralValues, std::string(piece.substr(0, 64))}
                : tokens_.fault == TokenizeFault::NulCharacter
                    ? NumberRefusal{NumberFault::NotANumber, "\\0"}
                    : tokens_.number;
            refused_ = true;
            return false;
        }
        return false;
    }
    bool refused() const { return refused_; }
    // Why the line was refused, as the sentence that names it.
    std::string refusalSentence() const {
        return sentence_.empty()
                   ? numberRefusalSentence(refusal_, number_, SourceHolds::UnlabelledItems)
                   : sentence_;
    }
    // The line held one value, which may be the sum of those before it.
    bool oneValue() const { return values_ == 1 && at_ > line_.size(); }
    // How the line read so far uses its commas: grouping thousands, parting numbers, or both
    // (which tells neither).
    CommaUseWatch::Use commaUse() const {
        return groups_ == parts_ ? CommaUseWatch::Use::None
               : groups_         ? CommaUseWatch::Use::Groups
                                 : CommaUseWatch::Use::Parts;
    }
    const TokenizedLine& lastRead() const { return tokens_.line; }

private:
    // A page's line is no data line: its numbers tell nothing of the values' points.
    void forgetPoints() {
        if (rules_.points != nullptr) {
            rules_.points->forgetLine();
        }
    }
    std::string_view line_;
    std::size_t at_ = 0;
    bool refused_ = false;
    NumberRefusal refusal_;
    std::string sentence_; // a sentence of the line's shape, when that refused it
    const FreeFormRules& rules_;
    TokenizeResult& tokens_;
    std::size_t number_;
    const LineShape& shape_;
    PageLineWatch& pages_;
    bool itemsAbove_;
    std::size_t values_ = 0;
    bool groups_ = false; // a comma grouped thousands
    bool parts_ = false;  // a comma parted two numbers
};

// The form's sentence for the value of row `row` (from 1), then the sentence that names its line.
ProbeFailure invalidValue(std::int64_t row, const std::string& sentence) {
    return {ProbeEnd::MainMenu, "There is an invalid numeric value in your probe sample in row " +
                                    std::to_string(row) + ".  " + sentence};
}

// The refusal of a sample whose first lines show that a no-break space after a line's first
// number parts an item number from its amount, or leave untold whether it does, judged on the
// lines ahead of the reading as the free-form reader judges its first lines.
std::optional<ProbeFailure> spaceItemsRefusal(platform::files::TextStream& stream) {
    constexpr std::size_t kLookAhead = std::size_t{64} << 10;
    while (stream.window().size() < kLookAhead && stream.more()) {
    }
    std::string_view window = stream.window();
    if (window.size() >= kLookAhead) {
        window = window.substr(0, window.rfind('\n') + 1); // a line cut is left to the reading
    }
    const NoBreakSpaceItemWatch spaces = watchFirstLines(window, 1, kShapeLines);
    const std::size_t line = spaces.amountsAloneLine();
    if (line == 0) {
        return std::nullopt;
    }
    // The first data line: every data line holds such a space, the lines above it are
    // headings, which hold no value.
    return invalidValue(1, "Line " + std::to_string(line) + " " + spaces.amountsAloneReason());
}

// Hands every value of the text's lines to the sink, up to the most a probe sample holds.

std::optional<ProbeFailure> readProbeLines(platform::files::TextStream& stream,
                                           const ProbeValueSink& sink) {
    platform::files::TextLineReader lines(stream);
    PointGroupingWatch points;
    FreeFormRules rules; // a line holds one value and no label
    rules.labelFirst = false;
    rules.points = &points;
    rules.wordsDecide = false;
    rules.descriptionHoldsDigits = true; // "450.00 Invoice 2231": one value, then its description
    TokenizeResult tokens;
    RunningTotals totals;
    ControlRecordWatch control; // the first value, which may count or sum the others
    EndCountWatch endCount;     // the last value, which may count the others
    bool endCountWatched = true;
    CommaItemWatch commaItems; // item numbers parted from amounts below 1,000 by commas
    CommaUseWatch commaUse;    // what the lines' commas mean: one thing for the sample
    ProbeDecimals decimals;
    std::string asciiLine; // a line whose digits of another script are written as ASCII's
    const LineShape shape = probeLineShape();
    MarkWatch marks;
    PageLineWatch pages;
    SplitRecordWatch split;
    // A value that is the sum of the values before it, held until the next line tells whether
    // another value follows it (an item that equals the sum by chance) or not (a totals line).
    std::optional<ProbeFailure> heldSum;
    // The last line of words above the values where it is a rule or holds a totals word
    // ("-------", "Total"; 0: none), and that word ("" for a rule): the value right under the
    // word is its total, and a sum right under the rule a subtotal, even where values follow it.
    std::size_t markAbove = 0;
    std::string markWord;
    // A heading above the values whose number is a whole one ("Ledger 2024"), held until the
    // first values tell whether a value is written so: among whole amounts it may be a value
    // with a word before it, and is refused at its line.
    std::optional<ProbeFailure> heldHeading;
    FreeFormRules headingRules = rules; // a heading read with its number as a label
    headingRules.labelFirst = true;
    headingRules.points = nullptr;
    TokenizeResult headingTokens;
    // Whole values beside whole numbers in their descriptions ("450 Invoice 2231"), judged by
    // the sample's other lines as every reader of descriptions judges them.
    DescribedWholeWatch describedWholes;
    std::int64_t count = 0;
    // The values' column, where they are aligned in one (a Debit and Credit layout), and the row
    // of the first value that stands in another.
    AmountColumnWatch columns;
    std::int64_t oddColumnRow = 0;
    std::int64_t firstColumnRow = 0; // the row of the first value whose place was noted
    std::size_t oddColumnLine = 0;
    // The first value is whole and may count the values after it, until a later one is whole.
    bool countWatched = false;
    // Some watch of the first values is still open, or a value's place in its line may still
    // tell of the values' column.  Most samples close every one of them within their first
    // lines, after which a value that begins its line passes one test.  No watch opens again
    // once closed, so the flag only falls.
    bool watching = true;
    // A value alone written whole whose decimals differ from the sample's: it may count the
    // values above it, which its decimals do not tell; held until the values end (a count) or
    // another follows it.
    std::optional<ProbeFailure> heldDecimals;
    const auto stillWatching = [&] {
        return heldHeading || !split.settled() || commaItems.counting() || countWatched ||
               !columns.passesLineStart() || heldDecimals;
    };
    // Notes where a value stands; true where the lines read show a line that stands in another
    // column than the values', which is refused now, as the free-form reader refuses it at its
    // turn (a later line beside the column cannot clear it).
    const auto noteColumn = [&](std::string_view line, std::string_view amount) {
        columns.note(lines.number(), line, amount);
        firstColumnRow = firstColumnRow == 0 ? count : firstColumnRow;
        if (columns.line() != oddColumnLine) {
            // This value's line, or the first value's, found to differ from the lines after it.
            oddColumnRow = columns.line() == lines.number() ? count : firstColumnRow;
            oddColumnLine = columns.line();
        }
        watching = stillWatching();
        return columns.refusesBeforeTheEnd();
    };
    const auto decimalsRefusal = [&] {
        const ProbeDecimals::Value& odd = decimals.refused();
        return invalidValue(odd.row,
                            decimalsFaultSentence(odd.line, odd.written, decimals.decimals()));
    };
    // The values of the first lines after a refused one, as the free-form reader learns the
    // decimals from the first lines: up to the first line that no reading tokenizes (refused at
    // its turn), a page's line and a line without digits passed over, the one number of a line
    // weighed as an amount alone.
    const FreeFormRules learning = firstLinesRules();
    // The lines after the refused one as far as the look at the first lines goes: a line cut is
    // not looked at.
    const auto linesAhead = [&] {
        constexpr std::size_t kLookAhead = std::size_t{64} << 10;
        std::string_view ahead = lines.textAfterLine(kLookAhead);
        if (ahead.size() >= kLookAhead) {
            ahead = ahead.substr(0, ahead.rfind('\n') + 1);
        }
        return ahead;
    };
    const auto weighFirstValuesAhead = [&] {
        TokenizeResult looked;
        TokenizeResult alone;
        const auto weigh = [&](std::string_view text) {
            std::uint32_t plain = 0;
            std::uint32_t marked = 0;
            if (loneAmountDecimals(text, looked.line, learning, alone, plain, marked)) {
                decimals.weighAhead(plain | marked, marked != 0, alone.line.layout.zeroWritten);
            }
        };
        // The refused line itself may be one that no reading tokenizes: the lines before it
        // give the rule.  Where it was refused before its value was noted (a line under a totals
        // word), its amount weighs in as the other readers weigh it.
        const FirstLineLook refused = lookAtFirstLine(lines.line(), looked);
        if (refused == FirstLineLook::Ends) {
            return;
        }
        if (refused == FirstLineLook::Read && !decimals.notedOn(lines.number())) {
            weigh(lines.line());
        }
        std::string_view ahead = linesAhead();
        while (!ahead.empty() && decimals.learning()) {
            const std::size_t end = std::min(ahead.find('\n'), ahead.size());
            const std::string_view text = ahead.substr(0, end);
            ahead.remove_prefix(std::min(end + 1, ahead.size()));
            const FirstLineLook look = lookAtFirstLine(text, looked);
            if (look == FirstLineLook::PassedOver) {
                continue;
            }
            if (look == FirstLineLook::Ends) {
                return;
            }
            weigh(text);
        }
    };
    // A refusal of value `row`, unless an earlier value's decimals are refused first.  Out of
    // line: it runs once, and inlined at each of its callers it would swell the reading loop.
    const auto refuseValue = [&](std::int64_t row, const std::string& sentence)
        __attribute__((noinline)) {
        if (decimals.learning()) {
            weighFirstValuesAhead();
        }
        // A value above in another column than the values' is the line that differs first, as
        // the free-form reader refuses it at its turn.  Where the values above are too few to
        // tell it, the lines still to come tell it as they tell the free-form reader, which
        // learns the column from the first lines (the refused line's own value among them, where
        // it was not noted).
        AmountColumnWatch column = columns;
        // Where the lines to come were looked at, they are all the free-form reader learns
        // from: two lines at neither edge of each other tell that the second differs.
        const bool looked = column.awaitsLaterLines();
        // The look ends at a refused line that the first lines' rules do not read, as the
        // look at the decimals does.
        if (looked && (column.lastLine() == lines.number() ||
                       noteColumnAhead(column, lines.line(), lines.number()))) {
            noteColumnAhead(column, linesAhead(), lines.number() + 1);
        }
        // The line above that differs is the first value's, or the one found so before.
        const std::int64_t oddRow = column.line() == oddColumnLine ? oddColumnRow : firstColumnRow;
        const bool columnAbove = (looked ? column.refuses() : column.refusesBeforeTheEnd()) &&
                                 column.line() < lines.number() && oddRow < row;
        if (!decimals.refusesBefore(row) || (columnAbove && oddRow < decimals.refused().row)) {
            return columnAbove ? invalidValue(oddRow, column.sentence())
                               : invalidValue(row, sentence);
        }
        // The last value, alone and whole, may count the values above it: held, as it is held
        // once the rule is known, the refused line after it is told.
        const ProbeDecimals::Value& odd = decimals.refused();
        if (writtenWhole(odd.written) && odd.row > 1 && odd.row + 1 == row && endCountWatched &&
            odd.line + 1 == lines.number()) {
            return invalidValue(row, sentence);
        }
        return decimalsRefusal();
    };
    // A value as written (`written`, with its decimals as bits and whether a currency sign
    // or another mark sets it apart from plain amounts) is handed on, once its decimals fit
    // those of the sample's first values.  Its marks: the words after it and before it, and
    // the currency sign joined to it ("" none); whether it stands alone on its line.  Inlined
    // where it is asked and made once, before the lines: it runs for every value.
    const auto hand = [&](double v, std::uint32_t bits, bool marked, std::string_view written,
                          bool zeroWritten, std::string_view after, std::string_view before,
                          std::string_view sign, bool scanned, bool alone)
                          __attribute__((always_inline))
                              ->std::optional<ProbeFailure> {
        if (++count > kMaxProbeValues) [[unlikely]] {
            return tooMany(); // the run ends: the count is asked no more
        }
        const bool whole = (bits & 1U) != 0;
        if (watching) [[unlikely]] {
            if (heldHeading) {
                if (whole) {
                    return heldHeading;
                }
                if (count >= static_cast<std::int64_t>(kShapeLines)) {
                    heldHeading.reset();
                }
            }
            // A value after one held for its decimals: that one counts no values.
            if (heldDecimals) {
                return heldDecimals;
            }
        }
        pages.itemRead();
        if (!decimals.note(lines.number(), count, bits, marked, written, zeroWritten)) {
            if (!writtenWhole(written) || !alone || !endCountWatched ||
                decimals.refused().line != lines.number()) {
                return decimalsRefusal();
            }
            heldDecimals = decimalsRefusal();
            watching = true;
        }
        if (!(scanned ? marks.noteBare(lines.number(), count, marked, written)
                      : marks.note(lines.number(), count, after, before, sign, written))) {
            return refuseValue(marks.row(), marks.sentence());
        }
        if (watching) [[unlikely]] {
            if (!split.settled() && split.note(lines.number(), v, written)) {
                return refuseValue(static_cast<std::int64_t>(split.firstPlace()), split.sentence());
            }
            commaItems.note(lines.number(), written);
            // A count is written in digits only, and so is the whole amount below it that shows
            // whole numbers to be amounts ("1e3" is neither).
            const bool wholeWritten = writtenWhole(written);
            if (count == 1) {
                control.note(lines.number(), std::span<const double>(&v, 1), written, wholeWritten);
                countWatched = wholeWritten;
            } else if (countWatched && wholeWritten) {
                control.noteLater(true);
                countWatched = false;
            }
            watching = stillWatching();
        }
        totals.add(std::span<const double>(&v, 1));
        // A value alone written whole may count the values above it, where it ends them.
        if (whole && alone && endCountWatched) [[unlikely]] {
            endCountWatched = endCount.note(totals.items(), lines.number(), v, written);
        }
        sink(v);
        return std::nullopt;
    };
    // A line whose one value is the sum of the values before it, three at the least, is a
    // totals line where no value follows it (two whose sum a third is may be round amounts:
    // 10, 20, 30); it is held until the next line tells.
    const auto sumsLine = [&](const TokenizedLine& line) {
        heldSum = invalidValue(count + 1, sumsLineSentence(line, lines.number()));
    };
    // The value `v`, written `written`, right under a rule or a totals word: refused where it is
    // their total; else the rule is noted for the sums.
    const auto underMark = [&](double v, std::string_view written) -> std::optional<ProbeFailure> {
        const std::span<const double> one(&v, 1);
        std::size_t since = 0;
        if (markWord.empty()) {
            switch (totals.sumUnderRule(one)) {
            case RunningTotals::RuleSum::SinceStart:
                break;
            case RunningTotals::RuleSum::SincePreviousRule:
                since = totals.ruleLine();
                break;
            case RunningTotals::RuleSum::None:
                totals.markRule(markAbove);
                return std::nullopt;
            }
        }
        return refuseValue(count + 1, underTotalsMarkSentence(written, lines.number(), markWord,
                                                              markAbove, since));
    };
    // "1<no-break space>120.50" reads as one amount of thousands, or as an item's number and
    // its amount: the first lines tell, as they tell the free-form reader.
    if (const std::optional<ProbeFailure> refusal = spaceItemsRefusal(stream)) {
        return refusal;
    }
    for (;;) {
        switch (lines.next()) {
        case platform::files::TextLineReader::Outcome::Line:
            break;
        case platform::files::TextLineReader::Outcome::End:
            if (heldSum) {
                return heldSum;
            }
            if (!marks.ended()) {
                return refuseValue(marks.row(), marks.sentence());
            }
            if (pages.endsEarly()) {
                return refuseValue(count + 1, pages.endsEarlySentence());
            }
            // A count below the values is told as the count, whatever its decimals.
            if (!decimals.finish() && (decimals.refused().line != endCount.line() ||
                                       endCount.sentence(totals.items()).empty())) {
                return decimalsRefusal();
            }
            if (commaItems.refuses()) {
                return refuseValue(1, commaItems.sentence());
            }
            if (columns.refuses()) {
                return refuseValue(oddColumnRow, columns.sentence());
            }
            if (const std::string refusal = control.sentence(totals, true); !refusal.empty()) {
                return refuseValue(1, refusal);
            }
            if (const std::string refusal = endCount.sentence(totals.items()); !refusal.empty()) {
                return refuseValue(count, refusal);
            }
            if (heldDecimals) {
                return heldDecimals;
            }
            if (describedWholes.refuses()) {
                return refuseValue(describedWholes.row(), describedWholes.sentence());
            }
            if (points.refuses()) {
                return refuseValue(points.place(),
                                   numberRefusalSentence(points.refusal(), points.line()));
            }
            return std::nullopt;
        case platform::files::TextLineReader::Outcome::TooLong:
        case platform::files::TextLineReader::Outcome::ReadFailed:
            if (stream.cancelled()) {
                return ProbeFailure{ProbeEnd::MainMenu, stream.cancelledNote()};
            }
            return refuseValue(count + 1,
                               "Line " + std::to_string(lines.number()) + " cannot be read.");
        }
        points.atLine(lines.number());
        // A held sum followed by a line without digits (a heading, a blank line) or by a page's
        // line ends the items.
        if (heldSum) {
            if (!holdsDigit(lines.line()) || pageLineOf(lines.line()).page != 0) {
                return heldSum;
            }
            heldSum.reset();
        }
        // Most lines are one amount, written plainly or with "$" and thousands commas: such a
        // line has no comma to split at and nothing beside its amount to weigh, and is read as
        // the reading of a line's pieces below reads it, at once.
        const std::string_view line = lines.line();
        const std::string_view amount = withoutBlankEnds(line);
        const ScannedAmount scan = amount.empty()
                                       ? ScannedAmount{}
                                       : scanAmountToken(amount, 0, true, [&](std::size_t stop) {
                                             return stop == amount.size();
                                         });
        if (scan.kind != ScannedKind::Unscanned) {
            const bool plain = scan.kind == ScannedKind::PlainDecimal;
            const double value = scan.value;
            const int fractionDigits = scan.fractionDigits;
            // A comma that groups thousands, a first time, tells how the sample's commas are
            // used (an amount of a thousand or more, scanned with its groups).
            if (!plain && commaUse.watchesGrouping() && (value >= 1000.0 || value <= -1000.0))
                [[unlikely]] {
                if (amount.find(',') != std::string_view::npos &&
                    !commaUse.note(lines.number(), amount, CommaUseWatch::Use::Groups)) {
                    return refuseValue(count + 1, commaUse.sentence());
                }
            }
            points.note(amount);
            if (markAbove != 0) [[unlikely]] {
                if (totals.items() != 0) {
                    if (auto failure = underMark(value, amount)) {
                        return failure; // a total under its mark, whatever follows it
                    }
                }
                markAbove = 0;
            }
            if (totals.areSums(std::span<const double>(&value, 1))) {
                FreeFormRules unwatched = rules;
                unwatched.points = nullptr;
                tokenizeFreeFormLine(amount, unwatched, tokens);
                sumsLine(tokens.line);
            }
            // As the tokenizer tells a scanned amount's decimals and its "$".
            const bool marked = scan.dollar;
            const bool zero = !decimals.zerosKept() && fractionDigits > 0 && amount.back() == '0';
            if (auto failure = hand(value, 1U << std::min(fractionDigits, 15), marked, amount, zero,
                                    {}, {}, {}, true, true)) {
                return failure;
            }
            // An amount at its line's start leaves a column that no amount shares as it is.
            if ((watching || amount.data() != line.data()) && noteColumn(line, amount))
                [[unlikely]] {
                return refuseValue(oddColumnRow, columns.sentence());
            }
            continue;
        }
        // Digits of another script are read as ASCII's before the line is split at its commas,
        // which group thousands only between digits ("\u09EA,\u09EF\u09EB\u09E8" is 4,952).
        std::string_view text = lines.line();
        std::string_view mixed;
        switch (digitsInAscii(text, asciiLine, mixed)) {
        case ScriptDigits::Ascii:
            break;
        case ScriptDigits::Converted:
            text = asciiLine;
            break;
        case ScriptDigits::Mixed:
            return refuseValue(
                count + 1, numberRefusalSentence({NumberFault::MixedScripts, std::string(mixed)},
                                                 lines.number()));
        }
        ProbeLineValues values(text, rules, tokens, lines.number(), shape, pages, count > 0);
        const std::int64_t firstRow = count + 1; // the row of the line's first value
        // A value held until the line is known to hold it alone, with its decimals as bits,
        // whether a currency sign marks it and how it is written.
        struct Held {
            double value = 0.0;
            std::uint32_t bits = 0;
            bool marked = false;
            std::string_view written;
            bool zeroWritten = false;
            std::string_view after;
            std::string_view before;
            std::string_view sign; // the currency sign joined to it ("" none)
        };
        Held held;
        bool holding = false;
        double next = 0.0;
        while (values.next(next)) {
            if (holding) {
                if (auto failure =
                        hand(held.value, held.bits, held.marked, held.written, held.zeroWritten,
                             held.after, held.before, held.sign, false, false)) {
                    return failure;
                }
            }
            const TokenizedLine& piece = values.lastRead();
            if (piece.layout.described) {
                describedWholes.note(piece, lines.number(), count + 1);
            }
            held = {next, piece.layout.decimals | piece.layout.markedDecimals,
                    piece.layout.markedDecimals != 0,
                    piece.amountTokens.empty() ? std::string_view() : piece.amountTokens.front(),
                    piece.layout.zeroWritten, piece.layout.after, piece.layout.before,
                    // A no-break space that groups thousands marks an amount, but is no sign.
                    piece.layout.signedAmounts != 0 ? piece.layout.sign : std::string_view()};
            holding = true;
        }
        if (holding && !values.refused() &&
            !commaUse.note(lines.number(), withoutBlankEnds(text), values.commaUse())) {
            return refuseValue(firstRow, commaUse.sentence());
        }
        if (holding) {
            if (!values.refused() && values.oneValue() && markAbove != 0 && totals.items() != 0) {
                if (auto failure = underMark(held.value, held.written)) {
                    return failure; // a total under its mark, whatever follows it
                }
            }
            if (!values.refused() && values.oneValue() &&
                totals.areSums(std::span<const double>(&held.value, 1))) {
                sumsLine(values.lastRead());
            }
            markAbove = 0;
            if (auto failure = hand(held.value, held.bits, held.marked, held.written,
                                    held.zeroWritten, held.after, held.before, held.sign, false,
                                    !values.refused() && values.oneValue())) {
                return failure;
            }
            if (!values.refused() && values.oneValue() && noteColumn(text, held.written)) {
                return refuseValue(oddColumnRow, columns.sentence());
            }
        }
        if (!holding && !values.refused() && !holdsDigit(text) && !withoutBlankEnds(text).empty()) {
            // A credit or debit word alone on the line after a value marks that value, as it
            // does after it on its line, and above the values, alone or in a heading that names
            // one side, heads them as credits (or debits): read as no sign, the credit would
            // count as a debit.
            if (const std::string_view mark = oneSideWord(text); !mark.empty()) {
                // The row of the value it marks, or of the first value it heads.
                return refuseValue(
                    count > 0 ? count : 1,
                    numberRefusalSentence({NumberFault::DebitCredit, std::string(mark)},
                                          lines.number()));
            }
            // A line of words: a rule or a totals word above a sum makes that sum a subtotal.
            const std::string_view word = tokens.line.layout.totalsWord;
            markAbove = isRuleLine(text) || !word.empty() ? lines.number() : 0;
            markWord.assign(word.substr(0, 64));
            commaItems.noteHeading(text);
        }
        if (values.refused()) {
            // A heading that holds a year or a period before the first value is passed over, as
            // every reader passes it over (isHeadingAboveValues); one whose number is a whole
            // number is held against the first values.
            if (count == 0 && !holding) {
                if (readHeadingLine(text, headingRules, headingTokens) &&
                    isHeadingAboveValues(shape, headingTokens.line)) {
                    points.forgetLine(); // no data line
                    if (!heldHeading && headingNumberIsWhole(headingTokens.line)) {
                        heldHeading = invalidValue(1, values.refusalSentence());
                    }
                    continue;
                }
            }
            // The form's sentence, then the line, the text and the reason.
            return refuseValue(count + 1, values.refusalSentence());
        }
    }
}

} // namespace

std::optional<ProbeFailure> readProbeText(std::string_view text, const ProbeValueSink& sink) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    platform::files::TextStream stream(text);
    return readProbeLines(stream, sink);
}

// Read as it is decoded, so that memory does not grow with the file, and only as far as the
// most values a probe sample holds.
std::optional<ProbeFailure> readProbeTextFile(const std::string& path, const ProbeValueSink& sink) {
    auto stream = platform::files::openTextStream(path, kCannotOpenInputFile);
    if (!stream) {
        return ProbeFailure{ProbeEnd::EndRun, stream.error()};
    }
    return readProbeLines(*stream, sink);
}

std::variant<ProbeWorkbook, ProbeFailure> openProbeWorkbook(const std::string& path) {
    // A workbook that cannot be opened gets the form's sentence and the reader's reason.
    auto book = platform::workbook::openWorkbook(path);
    if (!book) {
        return ProbeFailure{ProbeEnd::WorkbookEnd, std::string(kCellA1Empty) + "  " + book.error()};
    }
    ProbeWorkbook opened;
    opened.book = std::move(*book);
    auto sheet = opened.book->activeSheet();
    if (!sheet) {
        return ProbeFailure{ProbeEnd::WorkbookEnd,
                            std::string(kCellA1Empty) + "  " + sheet.error()};
    }
    opened.sheet = *sheet;
    if (opened.sheet->cell(1, 1).displayText().empty()) {
        return ProbeFailure{ProbeEnd::WorkbookEnd, kCellA1Empty};
    }
    opened.previewRows = excelPreviewRows(*opened.sheet);
    for (const std::string& row : opened.previewRows) {
        if (row == "      ") {
            return ProbeFailure{ProbeEnd::WorkbookEnd, kPreviewRowsEmpty};
        }
    }
    return opened;
}

std::optional<ProbeFailure> readProbeWorkbook(const platform::workbook::Sheet& sheet,
                                              bool labelsRow, bool lineNumbers, long count,
                                              const ProbeValueSink& sink) {
    if (count > kMaxProbeValues) {
        return tooMany();
    }
    ExcelColumnReader reader(sheet, {labelsRow, lineNumbers, count}, false);
    reader.setNotNumericMessage([](long row) {
        return "There is an invalid numeric value in your Excel probe sample in row " +
               std::to_string(row) + ".";
    });
    return drain(reader, sink);
}

std::optional<ProbeFailure> readProbeTable(const std::string& databasePath,
                                           const std::string& table, const std::string& field,
                                           const ProbeValueSink& sink) {
    if (field.empty()) {
        return ProbeFailure{ProbeEnd::EndRun,
                            "No field of the table \"" + table +
                                "\" was chosen for your probe sample.  Choose the table and "
                                "the field with \" OPEN FILE\"."};
    }
    auto reader = AccessFieldReader::open(databasePath, table, field, std::nullopt);
    if (!reader) {
        // The reader's words send the user to the appraisal's button; this form has its own.
        std::string message = reader.error();
        const std::string appraisalButton = "\"Specify Input File\" from the main menu";
        if (const auto at = message.find(appraisalButton); at != std::string::npos) {
            message.replace(at, appraisalButton.size(), "\" OPEN FILE\"");
        }
        return ProbeFailure{ProbeEnd::EndRun, message};
    }
    (*reader)->setNotNumericMessage([](long record) {
        return "There is an invalid numeric value in your Access probe sample in row " +
               std::to_string(record) + ".";
    });
    // A field that is missing or empty is the user's choice or data to mend, not a reason to
    // throw away the form's other choices.
    bool namedField = false;
    (*reader)->setFieldTroubleMessages(
        [&](const std::string& name) {
            namedField = true;
            return "The table " + platform::database::quotedName(table) +
                   " of your database has no field " + platform::database::quotedName(name) +
                   ".  Choose the table and the field again with \" OPEN FILE\".";
        },
        [&](const std::string& name, long record) {
            namedField = true;
            return "The field \"" + name + "\" of record " + std::to_string(record) +
                   " of your Access probe sample is empty.";
        });
    std::optional<ProbeFailure> failure = drain(**reader, sink);
    if (failure && namedField) {
        failure->end = ProbeEnd::EndRun;
    }
    return failure;
}

} // namespace tolvane::datasources
