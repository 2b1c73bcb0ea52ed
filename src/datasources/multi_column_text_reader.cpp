#include "datasources/multi_column_text_reader.h"

#include "datasources/free_form_text_reader.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace tolvane::datasources {

namespace {

Status checkValueColumn(int column, int columns) {
    if (column < 1 || column > columns) {
        return Error{"The value column " + std::to_string(column) + " is not one of the " +
                     std::to_string(columns) + " columns of your data file."};
    }
    return {};
}

} // namespace

Status checkColumnDataLayout(const ColumnDataLayout& layout) {
    if (layout.columns < 1) {
        return Error{kColumnsAtLeastOne};
    }
    if (layout.columns > kMaxDataColumns) {
        return Error{"The maximum number of columns allowed is 10."};
    }
    if (auto first = checkValueColumn(layout.firstValueColumn, layout.columns); !first) {
        return first;
    }
    if (layout.secondValueColumn) {
        return checkValueColumn(*layout.secondValueColumn, layout.columns);
    }
    return {};
}

namespace {

// Only the value columns weigh in the verdict on the file's points: item numbers are whole.
std::uint32_t valueColumns(const ColumnDataLayout& layout) {
    std::uint32_t columns = 1U << (layout.firstValueColumn - 1);
    if (layout.secondValueColumn) {
        columns |= 1U << (*layout.secondValueColumn - 1);
    }
    return columns;
}

} // namespace

MultiColumnTextReader::MultiColumnTextReader(std::string_view text, ColumnDataLayout layout)
    : records_(text, static_cast<std::size_t>(layout.columns), valueColumns(layout)),
      layout_(layout), watchesSplit_(layout.columns == 1), endCountWatched_(layout.columns == 1) {
    records_.readAmountsOfOneCurrency();
    records_.judgeDecimals();
    records_.noteWholeAmounts();
    records_.passHeadingAbove();
    records_.keepPlaceOf(static_cast<std::size_t>(layout.firstValueColumn - 1));
    noteOtherColumns();
}

MultiColumnTextReader::MultiColumnTextReader(platform::files::TextStream stream,
                                             ColumnDataLayout layout)
    : records_(std::move(stream), static_cast<std::size_t>(layout.columns), valueColumns(layout)),
      layout_(layout), watchesSplit_(layout.columns == 1), endCountWatched_(layout.columns == 1) {
    records_.readAmountsOfOneCurrency();
    records_.judgeDecimals();
    records_.noteWholeAmounts();
    records_.passHeadingAbove();
    records_.keepPlaceOf(static_cast<std::size_t>(layout.firstValueColumn - 1));
    noteOtherColumns();
}

void MultiColumnTextReader::noteOtherColumns() {
    const std::uint32_t values = valueColumns(layout_);
    for (int column = 0; column < layout_.columns && column < kMaxDataColumns; ++column) {
        if (((values >> column) & 1U) == 0) {
            otherColumns_[otherCount_++] = static_cast<std::size_t>(column);
        }
    }
}

bool MultiColumnTextReader::numbersOn() const {
    if (record_ == 0) {
        return false;
    }
    for (std::size_t at = 0; at < otherCount_; ++at) {
        const std::size_t column = otherColumns_[at];
        if (records_.values()[column] == previous_[column] + 1.0) {
            return true;
        }
    }
    return false;
}

Result<bool> MultiColumnTextReader::next(SampleRecord& record) {
    switch (records_.next()) {
    case NumberRecordReader::Outcome::Record:
        break;
    case NumberRecordReader::Outcome::End:
        if (const std::string refusal = itemsRefusal(); !refusal.empty()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " + refusal};
        }
        if (const std::string count =
                endCount_.sentence(static_cast<std::size_t>(record_ - groupStart_));
            !count.empty()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " + count};
        }
        if (heldLine_ != 0) {
            return Error{heldDecimals_};
        }
        return false;
    case NumberRecordReader::Outcome::Short:
        if (const std::string count = cutCountRefusal(); !count.empty()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " + count};
        }
        return Error{std::string(kTroubleReadingInputFile) + "  The file ends inside record " +
                     std::to_string(record_ + 1) + ", which begins on line " +
                     std::to_string(records_.lineOf(0)) + ", after " +
                     std::to_string(records_.numbersRead()) + " of the " +
                     std::to_string(layout_.columns) +
                     " numbers a record holds; each record must hold all its numbers."};
    case NumberRecordReader::Outcome::Bad:
        if (records_.oddDecimals()) {
            if (!holdsDecimals()) {
                return Error{std::string(kTroubleReadingInputFile) + records_.refusalSentence()};
            }
            break;
        }
        if (std::optional<Error> above = columnAbove()) {
            return std::move(*above);
        }
        // A line too short for a record may be the count of the records above it.
        if (records_.cutRecord().line != 0) {
            if (const std::string count = cutCountRefusal(); !count.empty()) {
                return Error{std::string(kTroubleReadingInputFile) + "  " + count};
            }
        }
        // A refused number is the record's fault; a line's shape or a verdict on the whole file
        // is told by the reader's own sentence.
        if (badValueMessage_ && records_.fault() != NumberFault::None &&
            records_.fault() != NumberFault::PointGrouping) {
            return Error{badValueMessage_(record_ + 1) + records_.refusalSentence()};
        }
        return Error{std::string(kTroubleReadingInputFile) + records_.refusalSentence()};
    }
    const auto first = static_cast<std::size_t>(layout_.firstValueColumn - 1);
    double amounts[2] = {records_.values()[first], 0.0};
    std::size_t count = 1;
    if (layout_.secondValueColumn) {
        amounts[count++] =
            records_.values()[static_cast<std::size_t>(*layout_.secondValueColumn - 1)];
    }
    const std::span<const double> values(amounts, count);
    if (watching_) [[unlikely]] {
        // An item after an amount held for its decimals: that amount counts no items.
        if (heldLine_ != 0 && heldLine_ != records_.lineOf(first) &&
            !(amounts[0] > kGroupMarkerThreshold)) {
            return Error{heldDecimals_};
        }
        if (watchesSplit_) {
            watchesSplit_ = records_.oneRecordALine();
            if (watchesSplit_ &&
                split_.note(records_.lineOf(0), amounts[0], records_.writtenOf(0))) {
                return Error{std::string(kTroubleReadingInputFile) + "  " + split_.sentence()};
            }
            watchesSplit_ = watchesSplit_ && !split_.settled();
        }
    }
    // A line whose values are the sums of the items before it (three at least: 10, 20 and 30
    // are everyday amounts) is a totals line where something besides its sums says so, however
    // it is spelled, or not spelled at all: where the records have a column that holds no
    // value, that it does not number on the items before it (a sample of 10, 20 and 30 is three
    // items when their lines are numbered 1, 2 and 3), or that it ends the items; where they hold
    // values only, its place: under a rule or a line with a totals word ("Total"), or ending the
    // items.  Else it is an item equal to the sum by chance (rent 1,000.00, 500.00, 500.00, then
    // 2,000.00 and more items).
    // Right under a rule or a totals word the record is judged by the mark.
    if (records_.markedSince(line_) && totals_.items() != 0) [[unlikely]] {
        if (const std::string refusal = underMarkRefusal(values); !refusal.empty()) {
            if (std::optional<Error> above = columnAbove()) {
                return std::move(*above);
            }
            return Error{std::string(kTroubleReadingInputFile) + "  " + refusal};
        }
    }
    if (totals_.areSums(values)) {
        if (auto totals = totalsLineReason(count)) {
            if (std::optional<Error> above = columnAbove()) {
                return std::move(*above);
            }
            records_.refuseLine(records_.lineOf(first),
                                std::string("holds ") + (count == 1 ? "an amount" : "amounts") +
                                    " equal to the sum of the items before it" + *totals +
                                    ": a totals line, which is not an item; leave totals and "
                                    "subtotals out of the data file.");
            return Error{std::string(kTroubleReadingInputFile) + records_.refusalSentence()};
        }
    }
    const bool marker = amounts[0] > kGroupMarkerThreshold;
    if (marker) [[unlikely]] {
        if (!controlJudged_) {
            // The first group's items end here: a control record above them is told now.
            const std::string refusal = control_.sentence(totals_, otherCount_ == 0);
            controlJudged_ = true;
            if (!refusal.empty()) {
                return Error{std::string(kTroubleReadingInputFile) + "  " + refusal};
            }
        }
        // A group's items end here: a count below them is told now.
        const std::string count =
            endCount_.sentence(static_cast<std::size_t>(record_ - groupStart_));
        if (!count.empty()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " + count};
        }
        if (heldLine_ != 0) {
            return Error{heldDecimals_};
        }
        endCountWatched_ = endCount_.restart() && layout_.columns == 1;
        groupStart_ = record_ + 1;
    } else if (endCountWatched_ && amounts[0] == std::floor(amounts[0])) [[unlikely]] {
        noteEndCount(amounts[0]);
    }
    // Past the first record, once the amounts stand in no column and no count is watched,
    // the line rules have nothing left to note: most records pass one test.
    if (watching_) [[unlikely]] {
        if (record_ == 0 || countWatched_ || !columns_.settled()) {
            noteLineRules(values);
            // A line in another column than the records' is refused once the lines read show
            // it, as the free-form reader refuses it at its turn: a later line beside the column
            // cannot clear it.
            if (std::optional<Error> above = columnAbove()) {
                return std::move(*above);
            }
        }
        watching_ = watchesSplit_ || countWatched_ || !columns_.settled() || heldLine_ != 0;
    }
    // Only the columns that may number the records on: most files have one, or none.
    if (otherCount_ != 0) {
        const std::span<const double> read = records_.values();
        previous_[otherColumns_[0]] = read[otherColumns_[0]];
        for (std::size_t at = 1; at < otherCount_; ++at) {
            previous_[otherColumns_[at]] = read[otherColumns_[at]];
        }
    }
    totals_.add(values);
    // A record is named by the line of its first value, wherever the record begins: that value
    // makes it an item or a group marker, so it is the number the user must look at.
    markerBefore_ = lastMarker_;
    line_ = records_.lineOf(first);
    lastMarker_ = marker ? line_ : 0;
    ++record_;
    record.position = record_;
    record.values.resize(count);
    for (std::size_t at = 0; at < count; ++at) {
        record.values[at] = amounts[at];
    }
    return true;
}

std::string MultiColumnTextReader::underMarkRefusal(std::span<const double> values) {
    // Sums of the items before it where no column numbers them: told below in the column file's
    // own words.
    if (otherCount_ == 0 && totals_.areSums(values)) {
        return {};
    }
    std::string word;
    const std::size_t mark = records_.totalsMarkAbove(line_, word);
    if (mark == 0) {
        return {};
    }
    const auto first = static_cast<std::size_t>(layout_.firstValueColumn - 1);
    const auto sentence = [&](std::size_t since) {
        std::string written = records_.writtenOf(first);
        return underTotalsMarkSentence(written, records_.lineOf(first), word, mark, since);
    };
    if (!word.empty()) {
        return sentence(0);
    }
    switch (totals_.sumUnderRule(values)) {
    case RunningTotals::RuleSum::SinceStart:
        return sentence(0);
    case RunningTotals::RuleSum::SincePreviousRule:
        return sentence(totals_.ruleLine());
    case RunningTotals::RuleSum::None:
        break;
    }
    totals_.markRule(mark);
    return {};
}

std::optional<std::string> MultiColumnTextReader::totalsLineReason(std::size_t count) {
    // The sums as written ("\"60\"", "\"60\" and \"57\""), read again from their line.  line_ is
    // still the line of the record before it (a mark of a total stands between that one and
    // this).
    std::string sums;
    for (std::size_t at = 0; at < count; ++at) {
        const int column = at == 0 ? layout_.firstValueColumn : *layout_.secondValueColumn;
        const std::string written = records_.writtenOf(static_cast<std::size_t>(column - 1));
        if (written.empty()) {
            sums.clear(); // not found again: the line is named without them
            break;
        }
        sums += (at == 0 ? "" : " and ") + platform::quotedExcerpt(written);
    }
    if (otherCount_ != 0 && !numbersOn()) {
        // Its item column does not number on: told by that alone.
        return sums.empty() ? sums : ", " + sums;
    }
    const std::string quoted = sums.empty() ? "," : ", " + sums + ",";
    // A group marker right after it ends the items, as a free-form file's reader takes it.
    const std::size_t marker = records_.numberAboveFollows(kGroupMarkerThreshold);
    const std::string markerFollows =
        quoted + " and the group marker of line " + std::to_string(marker) + " follows it";
    if (otherCount_ != 0) {
        // Numbered on as an item: a total only where it ends the items, as in free-form files.
        if (marker != 0) {
            return markerFollows;
        }
        return records_.endsItems() ? std::optional(quoted + " and no item follows it")
                                    : std::nullopt;
    }
    std::string word;
    if (const std::size_t mark = records_.totalsMarkAbove(line_, word); mark != 0) {
        return quoted + " under " +
               (word.empty() ? std::string("the rule")
                             : "the word " + platform::quotedExcerpt(word)) +
               " of line " + std::to_string(mark);
    }
    if (marker != 0) {
        return markerFollows;
    }
    if (records_.endsItems()) {
        return quoted + " and no item follows it";
    }
    return std::nullopt;
}

bool MultiColumnTextReader::holdsDecimals() {
    // An amount alone written whole may be the count of the items above it, which its decimals
    // do not tell: held until the items end (a count) or another item follows it.  The first
    // has none above it.
    const auto first = static_cast<std::size_t>(layout_.firstValueColumn - 1);
    if (!endCountWatched_ || layout_.columns != 1 || record_ == 0 ||
        records_.wholeWrittenOf(first).empty()) {
        return false;
    }
    heldDecimals_ = std::string(kTroubleReadingInputFile) + records_.refusalSentence();
    heldLine_ = records_.lineOf(first);
    watching_ = true;
    records_.passOddDecimals();
    return true;
}

void MultiColumnTextReader::noteLineRules(std::span<const double> values) {
    const auto first = static_cast<std::size_t>(layout_.firstValueColumn - 1);
    const std::size_t line = records_.lineOf(first);
    if (records_.oneRecordALine() && !columns_.settled()) {
        if (const NumberStreamReader::FieldPlace* place = records_.placeOn(line)) {
            columns_.noteAt(line, {place->begins, place->ends, place->padded}, place->written);
            if (columns_.settled()) {
                records_.keepPlaceOf(NumberStreamReader::kNoPlace);
            }
        }
    }
    if (controlJudged_ || values[0] > kGroupMarkerThreshold) {
        return;
    }
    if (record_ == 0) {
        const std::string written = records_.writtenOf(first);
        const bool whole = writtenWhole(written);
        control_.note(line, values, written, whole);
        // Only one amount alone, written whole, may count the amounts after it.
        countWatched_ = whole && otherCount_ == 0 && values.size() == 1;
    } else if (countWatched_ && values[0] == std::floor(values[0]) &&
               !records_.wholeWrittenOf(first).empty()) {
        control_.noteLater(true);
        countWatched_ = false;
    }
}

void MultiColumnTextReader::noteEndCount(double value) {
    const auto first = static_cast<std::size_t>(layout_.firstValueColumn - 1);
    const std::string written = records_.wholeWrittenOf(first);
    if (!written.empty()) {
        endCountWatched_ = endCount_.note(static_cast<std::size_t>(record_ - groupStart_ + 1),
                                          records_.lineOf(first), value, written);
    }
}

std::string MultiColumnTextReader::cutCountRefusal() const {
    const NumberRecordReader::CutRecord& cut = records_.cutRecord();
    if (!cut.last && !(cut.following > kGroupMarkerThreshold)) {
        return {};
    }
    // The line holds one number alone, written whole ("3", not "3.00", "3 EUR" or "3 4").
    const std::string written = records_.lineText(cut.line);
    double value = 0.0;
    if (!writtenWhole(written) || readWrittenNumber(written, value) != NumberFault::None) {
        return {};
    }
    // A whole amount above it shows that whole numbers are amounts.
    const auto records = static_cast<double>(record_ - groupStart_);
    if (records < static_cast<double>(kLeastItemsSummed) || value != records ||
        records_.wholeAbove()) {
        return {};
    }
    return countBelowSentence(cut.line, written, {.values = "records"});
}

std::optional<Error> MultiColumnTextReader::columnAbove() {
    // A record above in another column than the records' is the line that differs first, as the
    // free-form reader refuses it at its turn; a line below the record, which the lines to come
    // show in another column, is told at its turn.
    const auto first = static_cast<std::size_t>(layout_.firstValueColumn - 1);
    const std::size_t line = records_.lineOf(first);
    const auto refusal = [&](const AmountColumnWatch& column,
                             bool refuses) -> std::optional<Error> {
        if (!refuses || column.line() > line) {
            return std::nullopt;
        }
        return Error{std::string(kTroubleReadingInputFile) + "  " + column.sentence()};
    };
    // Most records: the records above tell it, or the look below takes no records of theirs (it
    // takes lines of one amount alone).
    if (layout_.columns != 1 || !columns_.awaitsLaterLines()) {
        return refusal(columns_, columns_.refusesBeforeTheEnd());
    }
    // Where the records above are too few to tell it, the lines still to come tell it as they tell
    // the free-form reader, which learns the column from the first lines (the refused record's own
    // amount among them, where it was read).  They are all it learns from: two lines left at
    // neither edge of each other tell that the second differs.
    AmountColumnWatch column = columns_;
    if (const NumberStreamReader::FieldPlace* place = records_.placeOn(line);
        place != nullptr && line > column.lastLine()) {
        column.noteAt(line, {place->begins, place->ends, place->padded}, place->written);
    }
    constexpr std::size_t kLookAhead = std::size_t{64} << 10;
    std::size_t next = 0;
    const std::string_view ahead = records_.linesAfterCurrent(kLookAhead, next);
    noteColumnAhead(column, ahead, next);
    return refusal(column, column.refuses());
}

std::string MultiColumnTextReader::itemsRefusal() const {
    if (columns_.refuses()) {
        return columns_.sentence();
    }
    return controlJudged_ ? std::string() : control_.sentence(totals_, otherCount_ == 0);
}

std::string MultiColumnTextReader::recordPlace(const SampleRecord&) const {
    return "Line " + std::to_string(line_);
}

std::string MultiColumnTextReader::valuesAfterMarkerMessage(const SampleRecord&) const {
    // The sentence says the marker ended the sample, which holds only for the record right after
    // it; a record refused for another reason (the strata's sample sizes are filled) is named by
    // its caller, unless the items read show a line that is no item where it stands.
    if (markerBefore_ == 0) {
        if (const std::string refusal = itemsRefusal(); !refusal.empty()) {
            return std::string(kTroubleReadingInputFile) + "  " + refusal;
        }
        return kTroubleReadingInputFile;
    }
    return std::string(kTroubleReadingInputFile) + "  " +
           valuesAfterMarkerSentence(static_cast<long>(line_), markerBefore_);
}

} // namespace tolvane::datasources
