#include "datasources/free_form_text_reader.h"

#include "datasources/amount_decimals.h"
#include "datasources/heading_line.h"
#include "datasources/no_break_space_items.h"
#include "datasources/two_value_line.h"
#include "platform/files/text_file.h"

#include <algorithm>
#include <string_view>

namespace tolvane::datasources {

using platform::files::TextLineReader;

namespace {

// A line without the blanks, Tabs and carriage return at its ends.
std::string_view trimmedLine(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\f\v") - first + 1);
}

// Whether a line of words, `line` as read, may be an item without its amount: a description,
// not a rule, nor a totals word's line.
bool mayLackItsAmount(std::string_view text, const TokenizedLine& line) {
    return line.layout.totalsWord.empty() && isLineOfWords(text) && !isRuleLine(text) &&
           oneSideWord(text).empty();
}

} // namespace

Result<std::unique_ptr<FreeFormTextReader>> FreeFormTextReader::open(const std::string& path,
                                                                     bool twoColumns) {
    auto stream =
        platform::files::openTextStream(path, kCannotOpenInputFile, kTroubleReadingInputFile);
    if (!stream) {
        return Error{stream.error()};
    }
    return std::make_unique<FreeFormTextReader>(std::move(*stream), twoColumns);
}

FreeFormTextReader::FreeFormTextReader(std::string text, bool twoColumns)
    : text_(platform::files::decodeText(text)), stream_(std::string_view(text_)), lines_(stream_),
      twoColumns_(twoColumns) {}

FreeFormTextReader::FreeFormTextReader(platform::files::TextStream stream, bool twoColumns)
    : stream_(std::move(stream)), lines_(stream_), twoColumns_(twoColumns) {}

const TokenizedLine& FreeFormTextReader::withDescriptionDigits(std::string_view text) {
    FreeFormRules rules = rules_;
    rules.descriptionHoldsDigits = false;
    rules.points = nullptr;
    tokenizeFreeFormLine(text, rules, refusedTokens_);
    // A digit of the description that no number reads as ("3," of "note 3, fee"): the line as
    // read with its description.
    return refusedTokens_.ok ? refusedTokens_.line : tokens_.line;
}

FreeFormRules FreeFormTextReader::rulesForShape() const {
    FreeFormRules rules;
    rules.valuesTaken = twoColumns_ ? 2 : 1;
    rules.wordsDecide = false;
    // "1 450.00 Invoice 2231": the item's values, then its description, whose digits are its own.
    rules.descriptionHoldsDigits = true;
    rules.labelFirst = shape_.labelled;
    rules.labelField = shape_.tabbed && shape_.labelled ? shape_.labelField : kNoField;
    rules.spacesGroupBeforeLabel = spacesGroup_;
    return rules;
}

void FreeFormTextReader::learnShape() {
    learned_ = true;
    FreeFormRules rules = rulesForShape();
    rules.labelFirst = true;
    rules.labelField = kNoField;
    FirstLines first(!acrossLines_);
    // Whether a no-break space after a line's first number parts an item number: told by the
    // file's lines, where one amount a line is read.
    NoBreakSpaceItemWatch spaces;
    FreeFormRules withoutLabel = rules;
    withoutLabel.labelFirst = false;
    while (first.learner.lines() < kShapeLines) {
        const TextLineReader::Outcome outcome = lines_.next();
        if (outcome != TextLineReader::Outcome::Line) {
            ahead_.push_back({outcome, lines_.number(), {}, 0, 0, {}});
            break;
        }
        tokenizeFreeFormLine(lines_.line(), rules, tokens_);
        // A line of words that no reading refuses joins the run before it; where a line holds
        // examined and audited values, a blank line does only in the heading above the first
        // item (elsewhere it is a value missing, as the format says).
        // A credit or debit word alone after a data line marks that line's amount, and above
        // the first one (alone or in a heading that names one side) says what the amounts are:
        // it is read at its turn, which refuses it, and the shape is learned on without it.
        if (!oneSideWord(lines_.line()).empty()) {
            ahead_.push_back({outcome, lines_.number(), std::string(lines_.line()), 0, 0, {}});
            continue;
        }
        // After the first data line a line of words that may be an item without its amount is
        // judged at its turn, once the data lines' shape is known.
        if (tokens_.ok && tokens_.line.layout.numbers == 0 && first.learner.lines() > 0 &&
            mayLackItsAmount(lines_.line(), tokens_.line)) {
            ahead_.push_back({outcome, lines_.number(), std::string(lines_.line()), 0, 0, {}});
            continue;
        }
        if (tokens_.ok && tokens_.line.layout.numbers == 0 &&
            (twoColumns_
                 ? isLineOfWords(lines_.line()) ||
                       (first.learner.lines() == 0 && !ahead_.empty() && isBlankLine(lines_.line()))
                 : tokenizeFreeFormLine(lines_.line(), withoutLabel).ok &&
                       missingValueOfLine(lines_.line(), first.learner.lines() > 0).empty())) {
            if (ahead_.empty() || ahead_.back().wordLines == 0) {
                ahead_.push_back({outcome, lines_.number(), {}, 0, 0, {}});
            }
            ++ahead_.back().wordLines;
            if (!trimmedLine(lines_.line()).empty()) {
                const std::string_view word = tokens_.line.layout.totalsWord;
                const bool mark = isRuleLine(lines_.line()) || !word.empty();
                ahead_.back().markLast = mark ? lines_.number() : 0;
                ahead_.back().markWord.assign(word.substr(0, 64));
                commaItems_.noteHeading(lines_.line());
            }
            continue;
        }
        ahead_.push_back({outcome, lines_.number(), std::string(lines_.line()), 0, 0, {}});
        // A page's line ("Page 2", "PAYMENTS  PAGE 1  RUN DATE 01/15/2024") tells nothing of the
        // data lines' shape, nor of their decimals: its turn judges it.
        if (pageLineOf(ahead_.back().text).page != 0) {
            continue;
        }
        const bool read = learnFrom(ahead_.back(), rules, first);
        if (!read && readsAsHeading(ahead_.back(), rules)) {
            continue;
        }
        spaces.note(tokens_.line, lines_.number(), !read);
        if (!read) {
            break; // refused at its turn; the lines before it give the shape
        }
    }
    if (!twoColumns_ && !acrossLines_) {
        switch (spaces.verdict()) {
        case NoBreakSpaceItemWatch::Verdict::Parts:
            break;
        case NoBreakSpaceItemWatch::Verdict::Groups:
            // The data lines read again with those spaces grouping thousands.
            spacesGroup_ = true;
            rules.spacesGroupBeforeLabel = true;
            first = FirstLines(!acrossLines_);
            oneNumberLines_.clear();
            for (const AheadLine& line : ahead_) {
                if (line.outcome == TextLineReader::Outcome::Line && line.wordLines == 0 &&
                    !learnFrom(line, rules, first) && !readsAsHeading(line, rules)) {
                    break;
                }
            }
            break;
        case NoBreakSpaceItemWatch::Verdict::Untold:
            learnedRefusal_ = spaces.sentence();
            break;
        }
    }
    shape_ = first.learner.shape();
    for (const FirstLines::Label& label : first.labels) {
        if (label.numbers == shape_.numbers) {
            labelsHoldLetters_ = labelsHoldLetters_ || label.letters;
            numberLabels_ += label.word ? 0 : 1;
        }
    }
    // A file whose every data line holds one number holds amounts without item numbers.
    if (shape_.learned && !twoColumns_ && !acrossLines_ && shape_.numbers == 1) {
        shape_.labelled = false;
        shape_.amountField = shape_.labelField;
        shape_.labelField = kNoField;
        // Their decimals are held to the rule every reader asks of amounts.
        shape_.marked = std::any_of(first.loneDecimals.begin(), first.loneDecimals.end(),
                                    [](const auto& bits) { return bits.second != 0; });
        std::vector<std::uint32_t> weighed;
        for (const auto& [plain, signed_] : first.loneDecimals) {
            weighed.push_back(plain | (shape_.marked ? signed_ : 0U));
        }
        shape_.decimals = decimalsRule(weighed);
        // Whether the file keeps its zeros is told by them too, before its lines are read.
        shape_.zerosKept = shape_.zerosKept || first.loneZeroWritten;
        // Unless every other line holds an item number: records over two lines.
        SplitRecordWatch split;
        for (const auto& [number, written] : oneNumberLines_) {
            double value = 0.0;
            if (readWrittenNumber(written, value, CommaUse::Thousands) == NumberFault::None &&
                split.note(number, value, written)) {
                learnedRefusal_ = split.sentence();
                break;
            }
            if (split.settled()) {
                break;
            }
        }
    }
    valuesHaveDecimals_ = !shape_.labelled && first.bareValues && !first.wholeValue;
    oneNumberLines_.clear();
    oneNumberLines_.shrink_to_fit();
    rules_ = rulesForShape();
    rules_.points = &points_;
    rules_.notesZeros = !shape_.zerosKept;
    numbersOnlyByCount_ = judgesNumbersOnlyByCount(shape_);
    amountsAlone_ = !shape_.labelled && !twoColumns_ && !acrossLines_;
    endCountWatched_ = amountsAlone_;
    columnsWatched_ = shape_.learned && shape_.countsNumbers && !acrossLines_ && !shape_.tabbed &&
                      shape_.amountEnds == kNoColumn && shape_.amountBegins == kNoColumn;
}

bool FreeFormTextReader::learnFrom(const AheadLine& ahead, const FreeFormRules& rules,
                                   FirstLines& first) {
    tokenizeFreeFormLine(ahead.text, rules, tokens_);
    if (!tokens_.ok || (twoColumns_ && tokens_.line.layout.numbers == 0)) {
        return false;
    }
    if (tokens_.line.layout.numbers > 0 && !tokens_.line.hasGroupMarker) {
        first.learner.add(tokens_.line, ahead.number);
        first.labels.push_back({tokens_.line.layout.numbers, holdsLetter(tokens_.line.label),
                                isWordLabel(tokens_.line.label)});
        if (tokens_.line.layout.numbers == 1 && tokens_.line.amounts.empty()) {
            oneNumberLines_.emplace_back(ahead.number, std::string(tokens_.line.label));
            // Its number as the amount it is where the file holds amounts alone.
            std::uint32_t plain = 0;
            std::uint32_t marked = 0;
            if (loneAmountDecimals(ahead.text, tokens_.line, rules, loneTokens_, plain, marked)) {
                first.loneDecimals.emplace_back(plain, marked);
                first.loneZeroWritten =
                    first.loneZeroWritten || loneTokens_.line.layout.zeroWritten;
            }
            // An amount alone, without words (a heading's year aside): with decimals or not.
            if (tokens_.line.layout.firstWord.empty() && !holdsLetter(tokens_.line.label)) {
                const std::string_view written = tokens_.line.label;
                const std::size_t point = written.find('.');
                first.bareValues = true;
                first.wholeValue = first.wholeValue || point == std::string_view::npos ||
                                   point + 1 == written.size() || written[point + 1] < '0' ||
                                   written[point + 1] > '9';
            }
        }
    }
    return true;
}

bool FreeFormTextReader::readsAsHeading(const AheadLine& ahead, const FreeFormRules& rules) {
    return readHeadingLine(ahead.text, rules, headingTokens_);
}

bool FreeFormTextReader::itemFollows(std::string_view& text) {
    if (text.data() != current_.data()) {
        current_.assign(text); // the line reader's buffer holds the next line once it is read
        text = current_;
    }
    if (ahead_.empty()) {
        const TextLineReader::Outcome outcome = lines_.next();
        ahead_.push_back(
            {outcome,
             lines_.number(),
             outcome == TextLineReader::Outcome::Line ? std::string(lines_.line()) : std::string(),
             0,
             0,
             {}});
    }
    const AheadLine& following = ahead_.front();
    bool item = false;
    if (following.outcome == TextLineReader::Outcome::Line && following.wordLines == 0) {
        FreeFormRules rules = rules_;
        rules.points = nullptr;
        const TokenizeResult next = tokenizeFreeFormLine(following.text, rules);
        item = next.ok && next.line.layout.numbers > 0 && !next.line.hasGroupMarker &&
               checkShape(shape_, next.line) == ShapeFault::None;
    }
    FreeFormRules rules = rules_;
    rules.points = nullptr;
    tokenizeFreeFormLine(text, rules, tokens_);
    return item;
}

bool FreeFormTextReader::lacksItsAmount(std::string_view text, const TokenizedLine& line) const {
    // Where the data lines begin with item numbers or amounts, a line of words shares nothing
    // with them: a heading or a note.  Where they begin with their description, one without an
    // amount is an item whose amount is missing.
    // A form feed begins a new page.
    return shape_.learned && shape_.wordFirst && !newPage_ &&
           text.find('\f') == std::string_view::npos && mayLackItsAmount(text, line);
}

Result<bool> FreeFormTextReader::endOfLines(TextLineReader::Outcome outcome, std::size_t number) {
    switch (outcome) {
    case TextLineReader::Outcome::Line:
        break;
    case TextLineReader::Outcome::End:
        if (pages_.endsEarly()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " + pages_.endsEarlySentence()};
        }
        if (droppedLine_ != 0 && shape_.zerosKept) {
            return Error{std::string(kTroubleReadingInputFile) + "  " +
                         decimalsFaultSentence(droppedLine_, droppedAmount_, shape_.decimals)};
        }
        if (commaItems_.refuses()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " + commaItems_.sentence()};
        }
        if (std::optional<Error> refusal = itemsEndRefusal()) {
            return std::move(*refusal);
        }
        if (describedWholes_.refuses()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " +
                         describedWholes_.sentence()};
        }
        if (points_.refuses()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " +
                         numberRefusalSentence(points_.refusal(), points_.line())};
        }
        return false;
    case TextLineReader::Outcome::TooLong:
        return Error{std::string(kTroubleReadingInputFile) + "  Line " + std::to_string(number) +
                     " is longer than 1,048,576 characters."};
    case TextLineReader::Outcome::ReadFailed:
        if (stream_.cancelled()) {
            return Error{stream_.cancelledNote()};
        }
        if (stream_.outOfMemory()) {
            return Error{std::string(kTroubleReadingInputFile) +
                         "  There was not enough memory to read it."};
        }
        return Error{kTroubleReadingInputFile};
    }
    return false;
}

Result<bool> FreeFormTextReader::untokenizedLine(SampleRecord& record, std::string_view text,
                                                 std::size_t number) {
    const auto lineNumber = static_cast<long>(number);
    // Above amounts without item numbers a heading's period reads as a refused amount
    // ("2023/24", "FY2024"): told as a heading by the rule every reader shares.  A page's
    // heading with its run date ("RUN DATE 01/15/2024 ... PAGE 1") is passed over wherever it
    // stands, as every reader passes it.
    if ((!itemRead_ && headingReadAgain(text)) || pages_.passes(text, number)) {
        newPage_ = newPage_ || itemRead_;
        points_.forgetLine();
        record.position = lineNumber;
        record.values.clear();
        return true;
    }
    return Error{std::string(kTroubleReadingInputFile) + "  " +
                 tokenizeFaultSentence(tokens_, rules_, number)};
}

std::optional<Error> FreeFormTextReader::wordsLineRefusal(std::string_view text,
                                                          std::size_t number) {
    const TokenizedLine& line = tokens_.line;
    const std::string_view words = trimmedLine(text);
    // A credit or debit word alone on the line after an amount marks that amount, as it
    // does after it on its line; above the amounts, alone or in a heading that names one
    // side, it heads them as credits (or debits): read as no sign, the credit would count as
    // a debit.
    if (const std::string_view mark = oneSideWord(words); !mark.empty()) {
        return Error{std::string(kTroubleReadingInputFile) + "  " +
                     numberRefusalSentence({NumberFault::DebitCredit, std::string(mark)}, number)};
    }
    // A value written as missing on a line of its own ("NULL", "N/A"), or after the item's
    // description ("Hotel NULL"), is no heading to pass over: the sample would lose a value
    // without a word.
    if (const std::string_view missing = missingValueOfLine(words, itemRead_);
        !twoColumns_ && !missing.empty()) {
        return Error{std::string(kTroubleReadingInputFile) + "  " +
                     numberRefusalSentence(
                         {NumberFault::NotANumber, std::string(missing.substr(0, 64))}, number)};
    }
    // A form feed begins a new page, whose heading may follow.
    newPage_ = newPage_ || (itemRead_ && text.find('\f') != std::string_view::npos);
    if (itemRead_ && lacksItsAmount(text, line)) {
        return Error{std::string(kTroubleReadingInputFile) + "  " +
                     shapeFaultSentence(ShapeFault::Numbers, shape_, text, line, number)};
    }
    // A rule or a totals word above a sum makes that sum a subtotal.
    if (!words.empty()) {
        const bool mark = isRuleLine(words) || !line.layout.totalsWord.empty();
        markAbove_ = mark ? number : 0;
        markWord_.assign(line.layout.totalsWord.substr(0, 64));
        commaItems_.noteHeading(words);
    }
    return std::nullopt;
}

Result<bool> FreeFormTextReader::lineWithoutTwoValues(SampleRecord& record, std::string_view text,
                                                      std::size_t number) {
    const auto lineNumber = static_cast<long>(number);
    const TokenizedLine& line = tokens_.line;
    // A page's heading or footer between items is passed over, and a count of pages
    // without a page's word refused as such, as in a file of one value a line: neither
    // lacks a value; so is a heading above the items, and a line of words wherever it
    // stands, as in a file of one value a line.
    if ((line.layout.numbers == 0 && isLineOfWords(text)) || pages_.passes(text, number) ||
        headingAbove(text, line)) {
        points_.forgetLine(); // no data line: its numbers tell nothing of the points
        record.position = lineNumber;
        record.values.clear();
        return true;
    }
    if (isPageOfPages(line)) {
        return Error{std::string(kTroubleReadingInputFile) + "  " +
                     shapeFaultSentence(ShapeFault::PageNumber, shape_, text, line, number)};
    }
    // A heading among the items is refused as one, as in a file of one value a line.
    if (itemRead_ && headingShaped(text, line)) {
        return Error{std::string(kTroubleReadingInputFile) + "  " +
                     headingAmongItemsSentence(text, number, shape_)};
    }
    return Error{"There is a value missing in line " + std::to_string(lineNumber) +
                 " of your data file." + twoValueLineSentence(line, number)};
}

std::optional<Result<bool>>
FreeFormTextReader::judgeShape(SampleRecord& record, std::string_view text, std::size_t number) {
    const auto lineNumber = static_cast<long>(number);
    const TokenizedLine& line = tokens_.line;
    const auto& amounts = line.amounts;
    // An item's examined and audited values stand on the line of its item number: a
    // Tab-separated line whose item number's cell is empty or a word lacks it.
    if (twoColumns_ && shape_.tabbed && shape_.labelled && shape_.labelField != kNoField &&
        line.label.empty() && !line.hasGroupMarker) {
        return Error{std::string(kTroubleReadingInputFile) + "  " +
                     shapeFaultSentence(ShapeFault::NoItemNumber, shape_, text, line, number)};
    }
    if (const ShapeFault fault = checkShape(shape_, line); fault != ShapeFault::None) {
        if (pages_.passes(text, number) || headingAbove(text, line)) {
            // A page's line between items, or a heading above them: passed over, its
            // numbers not counted among the amounts whose points are weighed.
            newPage_ = newPage_ || itemRead_;
            points_.forgetLine();
            record.position = lineNumber;
            record.values.clear();
            return true;
        }
        // A heading among the items is refused as one.
        if (itemRead_ && headingShaped(text, line)) {
            return Error{std::string(kTroubleReadingInputFile) + "  " +
                         headingAmongItemsSentence(text, number, shape_)};
        }
        // A page's line out of its place is refused as a page number, as by every reader;
        // a line refused for its count of numbers is told with every number it holds.
        const std::string refusal =
            std::string(kTroubleReadingInputFile) + "  " +
            shapeFaultSentence(isPageOfPages(line) ? ShapeFault::PageNumber : fault, shape_, text,
                               line.layout.described && fault == ShapeFault::Numbers
                                   ? withDescriptionDigits(text)
                                   : line,
                               number);
        // An amount alone written whole may be the count of the items above it, which its
        // decimals do not tell: held until the items end (a count) or another follows it.  Above
        // the first item it counts none.
        if (fault != ShapeFault::Decimals || !endCountWatched_ || !itemRead_ ||
            amounts.size() != 1 || !writtenWhole(line.amountTokens.front())) {
            return Error{refusal};
        }
        heldDecimals_ = refusal;
        heldDecimalsLine_ = number;
        itemsWatched_ = true;
    } else if (shape_.wordFirst && line.amounts.size() == 1 && line.layout.decimals == 1U)
        [[unlikely]] {
        // "Page 2" has the shape of "Hotel 120.50": its words tell it, and its place, as
        // every reader tells a page's line; a page's number is one whole number.
        if (pages_.passes(text, number)) {
            newPage_ = newPage_ || itemRead_;
            points_.forgetLine();
            record.position = lineNumber;
            record.values.clear();
            return true;
        }
        if (pageLineOf(text).worded) {
            return Error{std::string(kTroubleReadingInputFile) + "  " +
                         shapeFaultSentence(ShapeFault::PageNumber, shape_, text, line, number)};
        }
    }
    if (!shape_.wordsAfter) {
        noteWordsAfter(shape_, line);
    }
    // The first currency the file names, past its first lines, is its one currency.
    if (shape_.currency.empty()) {
        adoptCurrency(shape_, line, number);
    }
    // Beside an amount written whole, a whole number in the description may be the item's
    // amount ("1 450 Invoice 2231"): the file's other lines tell.
    if (line.layout.described) {
        describedWholes_.note(line, number, 0);
    }
    // Where the file shows its zeros kept, the shape refused such a line already.
    if (!shape_.zerosKept && droppedLine_ == 0 && droppedZeros(shape_, line)) {
        droppedLine_ = number;
        droppedAmount_ = std::string(oddAmount(line, shape_.decimals));
    }
    return std::nullopt;
}

std::optional<Error> FreeFormTextReader::itemWatchRefusal(std::size_t number) {
    const TokenizedLine& line = tokens_.line;
    const auto& amounts = line.amounts;
    // An item after an amount held for its decimals: that amount counts no items.
    if (heldDecimalsLine_ != 0 && heldDecimalsLine_ != number && !amounts.empty() &&
        !line.hasGroupMarker) {
        return Error{heldDecimals_};
    }
    if (!amounts.empty()) {
        noteItemWatches(line, number);
        if (columns_.refusesBeforeTheEnd()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " + columns_.sentence()};
        }
    }
    return std::nullopt;
}

std::optional<Error> FreeFormTextReader::itemsEndRefusal() {
    if (!controlJudged_) {
        controlJudged_ = true;
        if (const std::string refusal = controlRecordSentence(); !refusal.empty()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " + refusal};
        }
    }
    if (const std::string count = endCount_.sentence(totals_.items()); !count.empty()) {
        return Error{std::string(kTroubleReadingInputFile) + "  " + count};
    }
    if (heldDecimalsLine_ != 0) {
        return Error{heldDecimals_};
    }
    return std::nullopt;
}

std::optional<Error> FreeFormTextReader::groupMarkerRefusal(std::size_t number) {
    markerLine_ = number;
    if (std::optional<Error> refusal = itemsEndRefusal()) {
        return refusal;
    }
    totals_.restart();
    endCountWatched_ = endCount_.restart() && amountsAlone_;
    return std::nullopt;
}

Result<bool> FreeFormTextReader::next(SampleRecord& record) {
    if (!learned_) {
        learnShape();
        if (!learnedRefusal_.empty()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " + learnedRefusal_};
        }
    }
    TextLineReader::Outcome outcome = TextLineReader::Outcome::End;
    std::size_t number = 0;
    std::string_view text;
    if (!ahead_.empty() && ahead_.front().wordLines > 0) {
        // A line of words read ahead: passed over, as a record without values.
        AheadLine& run = ahead_.front();
        record.position = static_cast<long>(run.number);
        record.values.clear();
        ++run.number;
        if (--run.wordLines == 0) {
            markAbove_ = run.markLast;
            markWord_.swap(run.markWord);
            ahead_.pop_front();
        }
        return true;
    }
    if (!ahead_.empty()) {
        outcome = ahead_.front().outcome;
        number = ahead_.front().number;
        current_.swap(ahead_.front().text);
        ahead_.pop_front();
        text = current_;
    } else {
        outcome = lines_.next();
        number = lines_.number();
        text = lines_.line();
    }
    switch (outcome) {
    case TextLineReader::Outcome::Line:
        break;
    case TextLineReader::Outcome::End:
    case TextLineReader::Outcome::TooLong:
    case TextLineReader::Outcome::ReadFailed:
        return endOfLines(outcome, number);
    }
    const auto lineNumber = static_cast<long>(number);

    points_.atLine(number);
    tokenizeFreeFormLine(text, rules_, tokens_);
    if (!tokens_.ok) [[unlikely]] {
        return untokenizedLine(record, text, number);
    }
    const TokenizedLine& line = tokens_.line;
    const auto& amounts = line.amounts;
    if (line.layout.numbers == 0) {
        if (std::optional<Error> refusal = wordsLineRefusal(text, number)) {
            return std::move(*refusal);
        }
    }
    if (line.layout.zeroWritten) [[unlikely]] {
        if (!notesZerosKept()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " +
                         decimalsFaultSentence(droppedLine_, droppedAmount_, shape_.decimals)};
        }
    }
    if (twoColumns_ && !line.hasGroupMarker && amounts.size() != 2) [[unlikely]] {
        return lineWithoutTwoValues(record, text, number);
    }
    // Most lines are numbers only, of the data lines' count and decimals: judged at once.
    if (!numbersOnlyByCount_ || tokens_.wordsNoted || !fitsNumbersOnly(shape_, line)) {
        if (std::optional<Result<bool>> judged = judgeShape(record, text, number)) {
            return std::move(*judged);
        }
    }
    // Most files' lines are past every watch of the first items: one test passes them.
    if (itemsWatched_) [[unlikely]] {
        if (std::optional<Error> refusal = itemWatchRefusal(number)) {
            return std::move(*refusal);
        }
    }
    // A heading whose first number is a word with a digit ("Q3 2024") has the items' shape
    // where their item numbers hold no letters: the heading rule tells it.
    if (wordAmongItems(tokens_)) [[unlikely]] {
        if (headingAbove(text, line)) {
            points_.forgetLine();
            record.position = lineNumber;
            record.values.clear();
            return true;
        }
        return Error{std::string(kTroubleReadingInputFile) + "  " +
                     wordAmongItemsSentence(number, line.label)};
    }
    if (line.hasGroupMarker) {
        if (std::optional<Error> refusal = groupMarkerRefusal(number)) {
            return std::move(*refusal);
        }
    } else if (!amounts.empty() && !acrossLines_) {
        // From the third item on: two items whose sum a third one is are as often a coincidence
        // of round amounts (10, 20, 30) as a total.  A sum is a totals line where something
        // else says so: it has no item number where the items have one, or its label counts
        // the items, or it ends the items (the file's end, a heading or a group marker follows
        // it); else it is an item that equals it by chance.
        // Right under a rule or a totals word the line is judged by the mark.
        if (markAbove_ != 0 && totals_.items() != 0) [[unlikely]] {
            if (const std::string refusal =
                    underMarkRefusal(amounts, line.amountTokens.back(), number);
                !refusal.empty()) {
                return Error{std::string(kTroubleReadingInputFile) + "  " + refusal};
            }
        }
        if (totals_.areSums(amounts) &&
            ((shape_.labelled && line.label.empty()) ||
             labelCountsItems(line.label, totals_.items()) || !itemFollows(text))) {
            return Error{std::string(kTroubleReadingInputFile) + "  " +
                         sumsLineSentence(tokens_.line, number)};
        }
        totals_.add(tokens_.line.amounts);
        // An amount alone written whole may count the items above it, where it ends them.
        if (endCountWatched_ && ((line.layout.decimals | line.layout.markedDecimals) & 1U) != 0 &&
            amounts.size() == 1) [[unlikely]] {
            endCountWatched_ =
                endCount_.note(totals_.items(), number, amounts.front(), line.amountTokens.front());
        }
    }
    if (!amounts.empty()) {
        itemRead_ = true;
        newPage_ = false;
        markAbove_ = 0;
        pages_.itemRead();
    }
    record.position = lineNumber;
    // The line's amounts become the record's values without a copy; the record's former buffer
    // holds the next line's amounts.
    record.values.swap(tokens_.line.amounts);
    return true;
}

std::string FreeFormTextReader::underMarkRefusal(std::span<const double> amounts,
                                                 std::string_view written, std::size_t number) {
    if (!markWord_.empty()) {
        return underTotalsMarkSentence(written, number, markWord_, markAbove_, 0);
    }
    switch (totals_.sumUnderRule(amounts)) {
    case RunningTotals::RuleSum::SinceStart:
        return underTotalsMarkSentence(written, number, {}, markAbove_, 0);
    case RunningTotals::RuleSum::SincePreviousRule:
        return underTotalsMarkSentence(written, number, {}, markAbove_, totals_.ruleLine());
    case RunningTotals::RuleSum::None:
        break;
    }
    totals_.markRule(markAbove_);
    return {};
}

bool FreeFormTextReader::notesZerosKept() {
    shape_.zerosKept = true;
    rules_.notesZeros = false; // known now
    // An amount above read as written with its zeros dropped is refused now, before any later
    // line: the first line that does not fit is the one refused.
    return droppedLine_ == 0;
}

bool FreeFormTextReader::wordAmongItems(const TokenizeResult& tokens) const {
    // Where every first data line begins with a word ("A1", "A2"), words are the lines' labels.
    // A word label begins with a letter: that one test, told by the tokenizer, passes an item
    // number (most lines).
    const TokenizedLine& line = tokens.line;
    return tokens.labelBeginsWithLetter && shape_.labelled && !shape_.wordFirst &&
           numberLabels_ > 0 && !line.hasGroupMarker && isWordLabel(line.label);
}

bool FreeFormTextReader::headingShaped(std::string_view text, const TokenizedLine& line) {
    if (shape_.labelled) {
        return isHeadingAboveItems(shape_, line, labelsHoldLetters_);
    }
    return headingReadAgain(text);
}

bool FreeFormTextReader::headingReadAgain(std::string_view text) {
    // The line read with its number as a label, as above a probe sample's values; above amounts
    // alone a whole number is a year only where the values all have decimals, else it may be an
    // amount with a word before it.
    FreeFormRules rules = rules_;
    rules.labelFirst = true;
    rules.labelField = kNoField;
    rules.points = nullptr;
    if (!readHeadingLine(text, rules, headingTokens_)) {
        return false;
    }
    if (shape_.labelled) {
        return isHeadingAboveItems(shape_, headingTokens_.line, labelsHoldLetters_);
    }
    return isHeadingAboveValues(shape_, headingTokens_.line) &&
           (valuesHaveDecimals_ || !headingNumberIsWhole(headingTokens_.line));
}

void FreeFormTextReader::noteItemWatches(const TokenizedLine& line, std::size_t number) {
    // Noted before the line's sums are judged: a line they refuse ends the reading, and the
    // first item is no sum.
    if (!line.hasGroupMarker && !acrossLines_) {
        // A count is written in digits only, and so is the whole amount below it that shows
        // whole numbers to be amounts ("1e3" is neither).
        const bool whole = writtenWhole(line.amountTokens.front());
        if (totals_.items() == 0 && !controlJudged_) {
            control_.note(number, line.amounts, line.amountTokens.front(), whole);
            // Only one amount alone, written whole, may count the amounts after it.
            countWatched_ = whole && !shape_.labelled && line.amounts.size() == 1;
        } else if (countWatched_ && whole) {
            control_.noteLater(true);
            countWatched_ = false;
        }
    }
    if (!shape_.labelled && line.amounts.size() == 1) {
        commaItems_.note(number, line.amountTokens.front());
    }
    if (columnsWatched_ && !line.hasGroupMarker) {
        columns_.note(number, line.text, line.amountTokens.front());
        // Amounts that stand in no column tell nothing more.
        columnsWatched_ = !columns_.settled();
    }
    itemsWatched_ = countWatched_ || (!shape_.labelled && commaItems_.counting()) ||
                    columnsWatched_ || heldDecimalsLine_ != 0;
}

std::string FreeFormTextReader::controlRecordSentence() const {
    return control_.sentence(totals_, !shape_.labelled);
}

std::string FreeFormTextReader::valuesAfterMarkerMessage(const SampleRecord& record) const {
    if (markerLine_ == 0) {
        return kTroubleReadingInputFile;
    }
    return std::string(kTroubleReadingInputFile) + "  " +
           valuesAfterMarkerSentence(record.position, markerLine_);
}

std::string valuesAfterMarkerSentence(long line, std::size_t markerLine) {
    return "Line " + std::to_string(line) + " holds values after the group marker of line " +
           std::to_string(markerLine) +
           ": a number above 3E32 (such as 3E33) is a group marker, which ends the sample.";
}

} // namespace tolvane::datasources
