#include "datasources/number_records.h"

#include "datasources/amount_decimals.h"
#include "datasources/column_heading.h"
#include "datasources/comma_item_watch.h"
#include "datasources/line_marks.h"
#include "datasources/line_shape.h"
#include "datasources/no_break_space_items.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>
#include <cmath>

namespace tolvane::datasources {

namespace {

using Read = NumberStreamReader::Outcome;

// The letter mark after the numbers in a "place:mark " list ("H" of "1:H "), "" none.
std::string_view letterMarkIn(std::string_view marks) {
    for (std::size_t at = 0; at < marks.size();) {
        const std::size_t colon = marks.find(':', at);
        const std::size_t end = marks.find(' ', colon);
        if (end == std::string_view::npos) {
            break;
        }
        if (const std::string_view mark = marks.substr(colon + 1, end - colon - 1);
            isLetterMark(mark)) {
            return mark;
        }
        at = end + 1;
    }
    return {};
}

std::string numbersWords(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " number" : " numbers");
}

std::string ordinal(std::size_t n) {
    const std::size_t tens = n % 100;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : n % 10 == 1              ? "st"
                         : n % 10 == 2              ? "nd"
                         : n % 10 == 3              ? "rd"
                                                    : "th";
    return std::to_string(n) + suffix;
}

// A line without the blanks, Tabs and carriage return around it.
std::string_view trimmedLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos
               ? std::string_view()
               : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

NumberRecordReader::NumberRecordReader(std::string_view text, std::size_t width,
                                       std::uint32_t watched)
    : stream_(text), width_(std::clamp<std::size_t>(width, 1, kMaxRecordWidth)), watched_(watched) {
    stream_.groupSpacesByRecords(width_);
}

NumberRecordReader::NumberRecordReader(platform::files::TextStream stream, std::size_t width,
                                       std::uint32_t watched)
    : stream_(std::move(stream)), width_(std::clamp<std::size_t>(width, 1, kMaxRecordWidth)),
      watched_(watched) {
    stream_.groupSpacesByRecords(width_);
}

namespace {

// Whether the lines of `counts` numbers each, read across their ends as records of `width`
// numbers, hold records split over lines and nothing else: no line holds more than a record, and
// every record begins a line ("1 100.00" and "95.50"); where the lines are the whole file (fewer
// than `shown` of them), its last record ends at its end.
bool recordsSplitOverLines(const std::vector<std::size_t>& counts, std::size_t width,
                           std::size_t shown) {
    std::size_t read = 0;
    for (const std::size_t count : counts) {
        if (count > width || (read % width != 0 && read % width + count > width)) {
            return false;
        }
        read += count;
    }
    return counts.size() >= shown || read % width == 0;
}

} // namespace

namespace {

// Whether `field` is the piece before or after the comma of `amount`, an amount written with a
// decimal comma, that a comma parting fields cut it into.
bool cutAtDecimalComma(std::string_view amount, std::string_view field) {
    if (field.empty() || field.size() >= amount.size()) {
        return false;
    }
    return amount.starts_with(field) ||
           (amount.ends_with(field) && amount[amount.size() - field.size() - 1] == ',');
}

} // namespace

void NumberRecordReader::learnShape() {
    // One record a line where some first line with digits holds one record, unless the lines
    // read across their ends are records split over lines among records of one line (the item
    // number and 100.00 on one line, 95.50 on the next): a line that holds more or fewer numbers is
    // refused at its own line, the first such line, whatever share of the lines it stands among;
    // read on across the line ends, every record after it would be shifted.  Records run over lines
    // where no line holds one.
    passHeading();
    if (width_ == 1 && !streamFormat_) {
        // "1<no-break space>120.50" reads as one amount of thousands, or as an item's number
        // and its amount: the first lines tell, as they tell the free-form reader.
        constexpr std::size_t kLookAhead = std::size_t{64} << 10;
        const NoBreakSpaceItemWatch spaces =
            watchFirstLines(stream_.linesAhead(kLookAhead), stream_.line(), kShapeLines);
        spaceItemsLine_ = spaces.amountsAloneLine();
        spaceItemsReason_ = spaces.amountsAloneReason();
    }
    const std::vector<std::size_t> counts = stream_.leadingLineCounts(kShapeLines);
    const bool fitting = std::find(counts.begin(), counts.end(), width_) != counts.end() &&
                         (std::all_of(counts.begin(), counts.end(),
                                      [&](std::size_t count) { return count == width_; }) ||
                          !recordsSplitOverLines(counts, width_, kShapeLines));
    // Lines that all hold more numbers than a record, and no whole number of records, hold
    // no stream of records (in which a record runs over a line end somewhere, or every line
    // holds whole records): a column too many, a column of item or stratum numbers in front,
    // or amounts split in two by a decimal comma.  Read as a stream, every record after the
    // first would be shifted.
    const bool uniform = counts.size() >= 2 &&
                         std::all_of(counts.begin(), counts.end(),
                                     [&](std::size_t count) { return count == counts.front(); });
    const std::size_t fewest = counts.empty() ? 0 : *std::min_element(counts.begin(), counts.end());
    recordALine_ = fitting;
    linesShort_ = !counts.empty() && std::all_of(counts.begin(), counts.end(),
                                                 [&](std::size_t count) { return count < width_; });
    // "450,00" reads as two numbers where commas part fields, and the first lines tell whether
    // they do: where they do not, every amount with a decimal comma is refused at its own line,
    // the first of the first lines that holds one, whatever share of them holds one, and any
    // after them at its turn.
    const bool commasPart = stream_.commasPartFieldsAhead(kShapeLines, recordALine_);
    stream_.refuseDecimalCommas(!commasPart);
    // Refused at its line, quoting it, also where every line then holds a number too many
    // (beforeDecimalComma).
    if (!commasPart) {
        decimalComma_ = stream_.decimalCommaAhead(kShapeLines);
    }
    if (width_ == 1 && !streamFormat_ && counts.size() >= 2 && fewest >= 2 &&
        !(itemNumbers_ = stream_.itemNumbersAhead(kShapeLines)).written.empty()) {
        // A whole number and its amounts on every line (an item's number and its examined and
        // audited amounts), where a record holds an amount alone: read number by number, the
        // numbers of the items would be taken for amounts.  Every line, whatever it holds after
        // its number: an amount with a decimal comma on some lines counts two numbers there, and
        // the first line's item number comes before its amount.
        amountsAfterItemNumber_ = fewest - 1;
        mode_ = Mode::Lines;
    } else if (uniform && counts.front() > width_ && counts.front() % width_ != 0) {
        uniformExcess_ = counts.front();
        mode_ = Mode::Lines;
    } else if (streamFormat_) {
        mode_ = Mode::Stream;
    } else {
        mode_ = recordALine_ ? Mode::Lines : Mode::Stream;
    }
    // Lines of 2 numbers where a record holds 3: read on, the second record would begin in the
    // middle of a line; the layout is not the file's (told there, so that a number refused
    // before is told as such).
    if (mode_ == Mode::Stream && !streamFormat_ && uniform && counts.front() < width_ &&
        width_ % counts.front() != 0) {
        uniformShort_ = counts.front();
    }
    stream_.keepMarks(mode_ == Mode::Lines);
    stream_.watchCurrency(mode_ == Mode::Stream);
    learnAhead();
    passDecimals();
}

void NumberRecordReader::passHeading() {
    // A format whose records run across lines takes every number: none stands in a heading.
    if (streamFormat_ || !passesHeading_) {
        return;
    }
    constexpr std::size_t kLookAhead = std::size_t{64} << 10;
    const std::size_t heading =
        headingAboveRecords(stream_.linesAhead(kLookAhead), stream_.line(), !watches(0));
    if (heading != 0) {
        stream_.passLinesThrough(heading);
    }
}

namespace {

// A number looked at ahead: as written, its line, and whether it is written as an item number
// is (digits only, no point, no sign, no currency).
struct AheadNumber {
    std::string written;
    std::size_t line = 0;
    double value = 0.0;
    bool whole = false;
};

} // namespace

void NumberRecordReader::learnAhead() {
    // The shape's first lines, read again by a reader of their own so that the file's reading
    // consumes nothing: the first line that differs from the others is refused at its own line,
    // even where it is the first.
    constexpr std::size_t kLookAhead = std::size_t{64} << 10;
    NumberStreamReader ahead(stream_.linesAhead(kLookAhead));
    ahead.groupSpacesByRecords(width_);
    ahead.separateFieldsBySpaces(stream_.spacesSeparateFields());
    ahead.keepMarks(mode_ == Mode::Lines);
    ahead.oneCurrency(stream_.oneCurrency());
    ahead.watchCurrency(false);
    ahead.leaveCurrenciesToTheirTurn();
    const std::size_t offset = stream_.line() - 1;
    std::vector<std::pair<std::size_t, std::string>> lineMarks; // lines with numbers: marks
    std::vector<AheadNumber> numbers;
    // The decimals of the amounts of each first line that holds a record and no group marker.
    std::vector<AheadDecimals> decimals;
    AheadDecimals lineDecimals;
    std::size_t onLine = 0;
    bool marker = false;
    std::size_t line = 0;
    TokenizeResult looked;
    TokenizeResult alone;
    std::string refusedText;
    for (;;) {
        const Read outcome = ahead.next(false);
        // A line refused at its turn, where every reader's look at the first lines goes on past
        // it: the lines after it are learnt from as the other readers learn them, and the line
        // weighs in as they weigh it.
        bool passed = false;
        if (outcome == Read::Bad && mode_ == Mode::Lines) {
            refusedText = ahead.lineText(ahead.line());
            passed = lookAtFirstLine(refusedText, looked) != FirstLineLook::Ends &&
                     ahead.passRefusedLine();
        }
        const bool sameLine = outcome != Read::End && ahead.line() == line;
        if (!sameLine && line != 0) {
            // A line that a decimal comma parts into more numbers than a record is refused at its
            // turn for it, as every reader refuses it: their look at the first lines ends there.
            if (onLine != width_ && !ahead.decimalCommaOfLine(line).empty()) {
                break;
            }
            lineMarks.emplace_back(line + offset, ahead.marksOf(line));
            if (onLine == width_ && !marker) {
                decimals.push_back(lineDecimals);
            }
            lineDecimals = {};
            onLine = 0;
            marker = false;
        }
        if (passed && width_ == 1) {
            // One amount a line: its one number read as an amount alone, whatever the stream
            // read of it before its refused field.
            std::uint32_t plain = 0;
            std::uint32_t marked = 0;
            if (loneAmountDecimals(refusedText, looked.line, firstLinesRules(), alone, plain,
                                   marked)) {
                decimals.push_back({plain, marked, alone.line.layout.zeroWritten});
            }
            lineDecimals = {};
            onLine = 0;
            marker = false;
            line = 0;
        } else if (passed && !watches(0) && looked.line.layout.numbers == width_) {
            // A record a line that begins with its item number: its amounts as the first lines'
            // rules read them, the item number its label.
            if (!looked.line.hasGroupMarker) {
                const LineLayout& layout = looked.line.layout;
                decimals.push_back({layout.decimals, layout.markedDecimals, layout.zeroWritten});
            }
            lineDecimals = {};
            onLine = 0;
            marker = false;
            line = 0;
        } else if (passed) {
            // What was read of it before its refused field counts as the line's.
            line = sameLine ? line : 0;
        }
        if (passed) {
            if (lineMarks.size() >= kShapeLines) {
                break;
            }
            continue;
        }
        if (outcome != Read::Number || (!sameLine && lineMarks.size() >= kShapeLines)) {
            break;
        }
        line = ahead.line();
        if (watches(onLine)) {
            const std::string_view written = ahead.written();
            (isPlainAmount(written) ? lineDecimals.plain : lineDecimals.marked) |=
                decimalsBit(written);
            lineDecimals.zeroWritten = lineDecimals.zeroWritten || endsInWrittenZero(written);
            marker = marker || ahead.value() > kGroupMarkerThreshold;
        }
        ++onLine;
        if (mode_ == Mode::Stream && numbers.size() < kShapeLines * width_) {
            AheadNumber number;
            number.written = std::string(ahead.written().substr(0, 40));
            number.line = line + offset;
            number.value = ahead.value();
            std::string_view before;
            std::string_view after;
            joinedCurrency(ahead.written(), before, after);
            number.whole = before.empty() && after.empty() && number.value >= 0 &&
                           number.value == std::floor(number.value) &&
                           number.written.find_first_of(".eE+-") == std::string::npos;
            numbers.push_back(std::move(number));
        }
    }
    if (lineMarks.empty()) {
        return; // learnt from the first line as it is read
    }
    firstDataLine_ = lineMarks.front().first;
    if (mode_ == Mode::Lines) {
        learnDecimals(decimals);
        // What every first data line holds; where they differ, what the lines beside the odd
        // one hold, so that the odd line is refused at its turn.
        const auto same = [](const auto& a, const auto& b) { return a.second == b.second; };
        stream_.learnMarks(lineMarks[firstLineThatDiffers(lineMarks, same).rule].second);
        marksLearned_ = true;
        return;
    }
    // The column of item numbers (the first the caller reads no amount from), where the lines
    // hold fewer numbers than a record: whole, and rising from record to record where every
    // number is whole, else the records read across the lines are not the file's.
    std::size_t items = 0;
    while (items < width_ && watches(items)) {
        ++items;
    }
    if (streamFormat_ || uniformShort_ != 0 || items == width_) {
        return;
    }
    const std::size_t records = numbers.size() / width_;
    const auto end = numbers.begin() + static_cast<std::ptrdiff_t>(records * width_);
    const bool allWhole =
        std::all_of(numbers.begin(), end, [](const AheadNumber& n) { return n.whole; });
    for (std::size_t record = 0; record < records; ++record) {
        const AheadNumber& item = numbers[record * width_ + items];
        if (!item.whole) {
            itemsFault_ = {item.written, item.line};
            return;
        }
        const AheadNumber* before = record == 0 ? nullptr : &numbers[(record - 1) * width_ + items];
        if (allWhole && before != nullptr && item.value <= before->value) {
            itemsFault_ = {item.written, item.line};
            itemsBefore_ = before->written;
            return;
        }
    }
    // Lines of fewer numbers than a record, their whole numbers each above the one before them,
    // the amounts as well as the item numbers ("100", "250", "300", "420" one a line): rising
    // amounts of one a line fit that as well as records over lines do, and nothing tells which
    // numbers would be items.
    if (allWhole && records >= 2 && linesShort_ &&
        std::adjacent_find(numbers.begin(), end, [](const AheadNumber& a, const AheadNumber& b) {
            return b.value <= a.value;
        }) == end) {
        itemsFault_ = {numbers[items].written, numbers[items].line};
        everyNumberRises_ = true;
    }
}

NumberRecordReader::Outcome NumberRecordReader::nextAtStart() {
    count_ = 0;
    // sentence_ and fault_ are set by every refusal, and read only after one.
    if (mode_ == Mode::Unknown) {
        learnShape();
        refusesAtStart_ = !decimalComma_.written.empty() || !itemsFault_.written.empty() ||
                          !itemNumbers_.written.empty() || spaceItemsLine_ != 0;
    }
    if (!itemNumbers_.written.empty()) {
        const std::string amounts = amountsAfterItemNumber_ > 1 ? "amounts" : "amount";
        return refuseLine(
            itemNumbers_.line,
            "holds " + platform::quotedExcerpt(itemNumbers_.written) + " before its " + amounts +
                ", as every data line at the top of the file holds a whole number before its " +
                amounts +
                " (an item's or an invoice's number), where a line of this file holds amounts "
                "alone: read so, those numbers would be taken for amounts; leave them out of the "
                "file.");
    }
    if (!decimalComma_.written.empty()) {
        return beforeDecimalComma();
    }
    if (spaceItemsLine_ != 0) {
        return refuseLine(spaceItemsLine_, spaceItemsReason_);
    }
    if (!itemsFault_.written.empty()) {
        std::size_t items = 0;
        while (watches(items)) {
            ++items;
        }
        const std::string column = "column " + std::to_string(items + 1);
        const std::string where = "holds " + platform::quotedExcerpt(itemsFault_.written) + " in " +
                                  column + " of a record of " + numbersWords(width_) +
                                  ", read across the line ends";
        const std::string why =
            "; read so, amounts would be taken for item numbers and not read: give the number of "
            "columns that the file's lines hold, or write each record on one line.";
        if (everyNumberRises_) {
            return refuseLine(itemsFault_.line,
                              where +
                                  "; every number of the first lines is whole and larger "
                                  "than the one before it, amounts and item numbers alike, "
                                  "so nothing in the file tells which numbers are item "
                                  "numbers" +
                                  why);
        }
        if (itemsBefore_.empty()) {
            return refuseLine(itemsFault_.line, where + "; " + column +
                                                    " holds no amount, so it holds the item "
                                                    "numbers, which are whole" +
                                                    why);
        }
        return refuseLine(itemsFault_.line,
                          where + ", after " + platform::quotedExcerpt(itemsBefore_) +
                              " in the record before it; every number of the first lines is "
                              "whole, and only item numbers that rise from record to record "
                              "would tell records over lines" +
                              why);
    }
    if (mode_ == Mode::Stream) {
        return nextInStream();
    }
    // Later records are read by nextOnLines alone; the first one's line is kept here.
    const Outcome outcome = nextOnLines();
    if (outcome == Outcome::Record && firstLine_ == 0) {
        firstLine_ = lines_[0];
    }
    return outcome;
}

namespace {

// The line that a refusal's sentence names ("  Line 4 holds ..."), 0 where it names none.
std::size_t lineNamedBy(std::string_view sentence) {
    constexpr std::string_view kLead = "  Line ";
    std::size_t line = 0;
    if (!sentence.starts_with(kLead)) {
        return 0;
    }
    for (std::size_t at = kLead.size();
         at < sentence.size() && sentence[at] >= '0' && sentence[at] <= '9'; ++at) {
        line = 10 * line + static_cast<std::size_t>(sentence[at] - '0');
    }
    return line;
}

} // namespace

NumberRecordReader::Outcome NumberRecordReader::beforeDecimalComma() {
    // The records above the first line with a decimal comma are read, and a line among them
    // refused for a fault of its own is refused first, as every reader refuses the first line
    // that differs; the decimal comma is refused at its own line, quoted as written.
    const std::size_t line = decimalComma_.line;
    const Outcome outcome = mode_ == Mode::Stream ? nextInStream() : nextOnLines();
    if (outcome == Outcome::Record && lines_[count_ - 1] < line) {
        firstLine_ = firstLine_ == 0 ? lines_[0] : firstLine_;
        return outcome;
    }
    if (outcome == Outcome::Bad) {
        if (const std::size_t refused = lineNamedBy(sentence_); refused != 0 && refused < line) {
            return outcome;
        }
    }
    return refuseLine(line,
                      numberRefusalReason({NumberFault::CommaNotGrouping, decimalComma_.written}));
}

std::size_t NumberRecordReader::totalsMarkAbove(std::size_t before, std::string& word) const {
    const std::size_t mark = stream_.totalsMarkLine();
    if (count_ == 0 || mark <= before || mark >= lines_[0]) {
        return 0;
    }
    word = stream_.totalsWord();
    return mark;
}

bool NumberRecordReader::endsItems() {
    if (count_ == 0) {
        return false;
    }
    if (ahead_.held) {
        return ahead_.outcome != Read::Number || ahead_.line > lines_[count_ - 1] + 1;
    }
    return !stream_.digitOnLineOrNext();
}

std::size_t NumberRecordReader::numberAboveFollows(double threshold) {
    if (count_ == 0) {
        return 0;
    }
    const std::size_t next = lines_[count_ - 1] + 1;
    if (ahead_.held) {
        // The next line's first number is held: it, or the rest of its line.
        const bool above = ahead_.outcome == Read::Number && ahead_.line == next &&
                           (ahead_.value > threshold || stream_.numberAboveAhead(threshold, false));
        return above ? next : 0;
    }
    return stream_.numberAboveAhead(threshold, true) ? next : 0;
}

NumberRecordReader::Outcome NumberRecordReader::badNumber() {
    sentence_ = stream_.refusalSentence();
    fault_ = stream_.refusal().fault;
    // A field cut at a decimal comma ("12.345.678" of "12.345.678,90", "25EUR" of "450,25EUR")
    // is told as the amount.
    if (const std::string comma = stream_.decimalCommaOfLine(stream_.refusalLine());
        cutAtDecimalComma(comma, stream_.refusal().written)) {
        fault_ = NumberFault::CommaNotGrouping;
        sentence_ =
            "  " + numberRefusalSentence({NumberFault::CommaNotGrouping, comma},
                                         stream_.refusalLine(), SourceHolds::UnlabelledItems);
    }
    // The first data line's comma, where every data line's counts the lines as item numbers
    // do: told as every reader tells it.
    if (fault_ == NumberFault::CommaAmbiguous && firstLine_ == 0) {
        if (std::string items = commaItemsSentence(); !items.empty()) {
            sentence_ = "  " + items;
        }
    }
    return Outcome::Bad;
}

std::string NumberRecordReader::commaItemsSentence() {
    // Judged by every data line of the file, however long, as the free-form reader judges it:
    // the reading ends here, so the rest of the file is read only to judge, and only while
    // every line counts.
    CommaItemWatch watch;
    watch.noteHeadingParted(stream_.wordLineHasComma());
    const auto note = [&](std::size_t line, std::string_view text) {
        const std::string_view held = trimmedLine(text);
        if (!held.empty() && holdsDigit(held)) {
            watch.note(line, held);
        }
        return watch.counting();
    };
    const std::size_t first = stream_.line();
    note(first, stream_.lineText(first));
    // The refused line must be the one the watch names: the first data line.
    if (!watch.counting() || !stream_.eachLineAfter(note) || !watch.refuses() ||
        watch.line() != first) {
        return {};
    }
    return watch.sentence();
}

std::string NumberRecordReader::lineText(std::size_t line) const {
    return std::string(trimmedLine(stream_.lineText(line)));
}

std::string NumberRecordReader::quotedLine(std::size_t line, std::string_view lead) const {
    const std::string text = stream_.lineText(line);
    const std::string_view held = trimmedLine(text);
    return held.empty() ? std::string() : std::string(lead) + platform::quotedExcerpt(held);
}

NumberRecordReader::Outcome NumberRecordReader::refuseLine(std::size_t line,
                                                           const std::string& why) {
    sentence_ = "  Line " + std::to_string(line) + " " + why;
    fault_ = NumberFault::None;
    return Outcome::Bad;
}

NumberRecordReader::Outcome NumberRecordReader::nextInStream() {
    for (std::size_t column = 0; column < width_; ++column) {
        switch (read(column)) {
        case Read::Number:
            if (column == 0 && uniformShort_ != 0 && lines_[0] == lastLine_) {
                return refuseLine(firstLine_,
                                  "holds " + numbersWords(uniformShort_) +
                                      quotedLine(firstLine_, ", ") +
                                      ", and so do the lines after it, where a record holds " +
                                      numbersWords(width_) +
                                      ": read on across the line ends, every other record would "
                                      "begin in the middle of a line; give the number of columns "
                                      "that the file's lines hold.");
            }
            if (column == 0) {
                stream_.keepLinesFrom(lines_[0]);
            }
            firstLine_ = firstLine_ == 0 ? lines_[0] : firstLine_;
            lastLine_ = lines_[column];
            break;
        case Read::End:
            if (column == 0) {
                return Outcome::End;
            }
            cut_ = {lines_[0], true, 0.0};
            return Outcome::Short;
        case Read::Bad:
            return badNumber();
        }
    }
    return Outcome::Record;
}

// Inline in nextOnLines: every line passes here.
[[gnu::always_inline]] inline NumberRecordReader::Outcome
NumberRecordReader::endOfRecordLine(std::size_t line) {
    // Most lines end right after their record: nothing to read ahead, and the line is judged
    // before the next one's marks are read.
    if (stream_.lineEndsHere()) {
        return stream_.lineAsLearned(line) ? Outcome::Record : lookAtLine(line);
    }
    // The next number tells whether the line holds more than a record.
    const Read following = stream_.next(watches(0));
    if (following == Read::Bad && stream_.line() == line) {
        return badNumber();
    }
    if (following == Read::Number && stream_.line() == line) {
        std::size_t count = width_ + 1;
        const std::string stray(stream_.written().substr(0, 40));
        while (stream_.next(false) == Read::Number && stream_.line() == line) {
            ++count;
        }
        if (uniformExcess_ != 0) {
            return refuseLine(
                line, "holds " + numbersWords(count) + ", and so do the lines after it, where a " +
                          "record holds " + numbersWords(width_) +
                          ": a number too many on every line (a column of item or stratum "
                          "numbers, or amounts written with a decimal comma, as 450,00, which "
                          "reads as two numbers) would shift every record after the first; "
                          "leave the extra column out, and write amounts with a decimal point.");
        }
        // An amount written with a decimal comma is two numbers where commas part them.
        if (const std::string comma = stream_.decimalCommaOfLine(line); !comma.empty()) {
            return refuseLine(line, numberRefusalReason({NumberFault::CommaNotGrouping, comma}));
        }
        return refuseLine(line, "holds " + numbersWords(count) + " where the data lines hold " +
                                    numbersWords(width_) + "; its " + ordinal(width_ + 1) +
                                    " is \"" + stray + "\".");
    }
    ahead_ = {following, stream_.value(), stream_.line(), true};
    return stream_.lineAsLearned(line) ? Outcome::Record : lookAtLine(line);
}

NumberRecordReader::Outcome NumberRecordReader::lookAtLine(std::size_t line) {
    if (!marksLearned_ || !stream_.marksAsLearned(line)) {
        if (const Outcome marks = marksAgree(line); marks != Outcome::Record) {
            return marks;
        }
    }
    const std::size_t missed = stream_.decimalsMissedFrom();
    if (missed == 0 || missed > line) {
        return Outcome::Record;
    }
    stream_.decimalsLookedAt(line);
    return judgeNotedDecimals(line, amountsOfLine(line));
}

void NumberRecordReader::readAsTheFile(NumberStreamReader& numbers) const {
    numbers.keepMarks(true);
    numbers.oneCurrency(stream_.oneCurrency());
    numbers.groupSpacesByRecords(width_);
    numbers.separateFieldsBySpaces(stream_.spacesSeparateFields());
}

std::vector<NumberRecordReader::NotedAmount>
NumberRecordReader::amountsOfLine(std::size_t line) const {
    // Read as the file's numbers are, marks passed over.
    const std::string text = stream_.lineText(line);
    NumberStreamReader numbers(text);
    readAsTheFile(numbers);
    std::vector<NotedAmount> amounts;
    for (std::size_t index = 0; numbers.next(false) == Read::Number && index < width_; ++index) {
        if (!watches(index)) {
            continue;
        }
        const std::string_view written = numbers.written();
        NotedAmount amount;
        amount.index = index;
        amount.bit = decimalsBit(written);
        amount.marked = !isPlainAmount(written);
        amount.zeroWritten = endsInWrittenZero(written);
        amount.whole = writtenWhole(written);
        amount.written.assign(written.substr(0, 64));
        amounts.push_back(std::move(amount));
    }
    return amounts;
}

NumberRecordReader::Outcome
NumberRecordReader::judgeNotedDecimals(std::size_t line, const std::vector<NotedAmount>& amounts) {
    oddDecimals_ = false;
    std::uint32_t plain = 0;
    std::uint32_t marked = 0;
    bool zero = false;
    for (const NotedAmount& amount : amounts) {
        (amount.marked ? marked : plain) |= amount.bit;
        zero = zero || amount.zeroWritten;
        if (amount.whole) {
            if (wholeLine_ != line) {
                wholeLine_ = line;
                wholeWritten_.clear();
            }
            wholeWritten_.emplace_back(amount.index, amount.written);
            firstWholeLine_ = firstWholeLine_ == 0 ? line : firstWholeLine_;
            wholeLines_ += line != lastWholeLine_ ? 1 : 0;
            lastWholeLine_ = line;
        }
    }
    if (zero && !zerosKept_) {
        zerosKept_ = true;
    }
    passDecimals();
    // A group marker's line is no data line.
    const bool marker =
        std::any_of(values_.begin(), values_.begin() + static_cast<std::ptrdiff_t>(count_),
                    [](double value) { return value > kGroupMarkerThreshold; });
    const std::uint32_t weighed = plain | (markedWeighed_ ? marked : 0U);
    if (!judgesDecimals_ || marker || fitsDecimals(weighed, decimals_)) {
        return Outcome::Record;
    }
    // The first amount with other decimals, as a refusal quotes it.
    std::string_view odd;
    for (const NotedAmount& amount : amounts) {
        if (odd.empty() && !(amount.marked && !markedWeighed_) &&
            !fitsDecimals(amount.bit, decimals_)) {
            odd = amount.written;
        }
    }
    if (!zerosKept_ && fitsWithoutZeros(weighed, decimals_)) {
        if (droppedLine_ == 0) {
            droppedLine_ = line;
            droppedAmount_.assign(odd);
            passDecimals();
        }
        return Outcome::Record;
    }
    oddDecimals_ = true;
    sentence_ = "  " + decimalsFaultSentence(line, odd, decimals_);
    fault_ = NumberFault::None;
    return Outcome::Bad;
}

void NumberRecordReader::passDecimals() {
    // Read line by line only: a record over lines has no line of its own to judge.
    std::uint32_t passing = ~0U;
    bool zeroEnds = false;
    if (mode_ == Mode::Lines) {
        if (judgesDecimals_ && decimals_ >= 0) {
            passing = 1U << decimals_;
            if (!zerosKept_) {
                // Until the file shows that it keeps its zeros, an amount whose decimals end in
                // one shows it, and the first amount with fewer decimals is noted as dropping
                // them; a spreadsheet's "General" export shows neither, and reads at full speed.
                zeroEnds = true;
                passing |= droppedLine_ != 0 ? passing - 1U : 0U;
            }
        }
        // Two lines of amounts written whole show that whole numbers are the file's amounts:
        // no later one is a count.
        if (notesWhole_ && wholeLines_ < 2) {
            passing &= ~1U;
        }
    }
    stream_.passDecimals(passing, zeroEnds);
}

void NumberRecordReader::learnDecimals(const std::vector<AheadDecimals>& lines) {
    markedWeighed_ = std::any_of(lines.begin(), lines.end(),
                                 [](const AheadDecimals& line) { return line.marked != 0; });
    std::vector<std::uint32_t> weighed;
    for (const AheadDecimals& line : lines) {
        weighed.push_back(line.plain | (markedWeighed_ ? line.marked : 0U));
        zerosKept_ = zerosKept_ || line.zeroWritten;
    }
    decimals_ = judgesDecimals_ ? decimalsRule(weighed) : -1;
}

NumberRecordReader::Outcome NumberRecordReader::endOfFile() {
    if (droppedLine_ != 0 && zerosKept_) {
        sentence_ = "  " + decimalsFaultSentence(droppedLine_, droppedAmount_, decimals_);
        fault_ = NumberFault::None;
        return Outcome::Bad;
    }
    return Outcome::End;
}

std::string NumberRecordReader::wholeWrittenOf(std::size_t column) const {
    if (mode_ != Mode::Lines) {
        // Records over lines: read again from the line.
        std::string written = writtenOf(column);
        return writtenWhole(written) ? written : std::string();
    }
    if (column >= count_ || lines_[column] != wholeLine_) {
        return {};
    }
    for (const auto& [index, written] : wholeWritten_) {
        if (index == column) {
            return written;
        }
    }
    return {};
}

NumberRecordReader::Outcome NumberRecordReader::nextOnLines() {
    // The number read ahead, if any, begins the record; the record's other numbers are read
    // in one call (nothing is held ahead inside a record): every number of the file passes here.
    std::size_t first = 0;
    std::size_t line = 0;
    if (ahead_.held) {
        ahead_.held = false;
        if (ahead_.outcome != Read::Number) {
            count_ = 0;
            return ahead_.outcome == Read::End ? endOfFile() : badNumber();
        }
        values_[0] = ahead_.value;
        lines_[0] = ahead_.line;
        line = ahead_.line;
        first = 1;
    }
    Read outcome = Read::Number;
    const std::size_t column = first + stream_.nextOnLine(line, width_ - first, watched_ >> first,
                                                          &values_[first], &lines_[first], outcome);
    if (column == 0) {
        count_ = 0;
        return outcome == Read::End ? endOfFile() : badNumber();
    }
    line = lines_[0];
    stream_.keepLinesFrom(line);
    if (column < width_) {
        if (outcome == Read::Bad && stream_.line() == line) {
            count_ = column;
            return badNumber();
        }
        // The line ends before its record does: it lost a number, or a no-break space that
        // would part two grouped their digits as one amount.
        count_ = outcome == Read::Number ? column + 1 : column;
        cut_ = {line, outcome == Read::End, outcome == Read::Number ? values_[column] : 0.0};
        const std::string holds =
            "holds " + numbersWords(column) + " where the data lines hold " + numbersWords(width_);
        if (const std::string_view grouped = stream_.spaceGroupedAmountOn(line); !grouped.empty()) {
            return refuseLine(line, holds + ": " + platform::quotedExcerpt(grouped) +
                                        " is one amount, a no-break space between digits "
                                        "grouping thousands; separate numbers with blanks or "
                                        "Tabs.");
        }
        return refuseLine(line, holds + quotedLine(line, ": ") + ".");
    }
    count_ = width_;
    return endOfRecordLine(line);
}

NumberRecordReader::Outcome NumberRecordReader::marksAgree(std::size_t line) {
    // Every data line has the marks the others hold: a mark where the others have none, or
    // another one, tells a meaning (a credit, another currency) that is not read.
    if (!marksLearned_) {
        marksLearned_ = true;
        stream_.learnMarks(line);
    } else if (!stream_.marksAsLearned(line)) {
        const std::string_view marks = stream_.marksOf(line);
        const std::string& learned = stream_.learnedMarks();
        // A letter mark after the amount that the other lines lack, or another one, is refused
        // as every reader of amounts refuses it.
        if (const std::string_view mark = letterMarkIn(marks), rule = letterMarkIn(learned);
            mark != rule) {
            // Lines that hold the file's currency beside their amounts hold no mark, not nothing.
            sentence_ = "  " + markAfterSentence(line, mark, mark, rule, stream_.currencyNamed());
            fault_ = NumberFault::None;
            return Outcome::Bad;
        }
        // The first data line has no data line before it: the marks are those of the lines
        // after it.
        return refuseLine(line, marksFaultReason(marks, learned, line == firstDataLine_));
    }
    return Outcome::Record;
}

std::string NumberRecordReader::writtenOf(std::size_t column) const {
    if (column >= count_) {
        return {};
    }
    // The numbers of the column's line, read as the file's are, marks passed over.  The record's
    // numbers on that line stand together: where a record begins inside a line (records over
    // lines), the first run of them whose values are the record's.
    const std::size_t line = lines_[column];
    const std::string text = stream_.lineText(line);
    NumberStreamReader numbers(text);
    readAsTheFile(numbers);
    std::vector<std::string> written;
    std::vector<double> values;
    while (numbers.next(false) == Read::Number) {
        written.emplace_back(numbers.written());
        values.push_back(numbers.value());
    }
    std::size_t first = column;
    while (first > 0 && lines_[first - 1] == line) {
        --first;
    }
    std::size_t last = column;
    while (last + 1 < count_ && lines_[last + 1] == line) {
        ++last;
    }
    for (std::size_t offset = 0; offset + (last - first) < values.size(); ++offset) {
        bool same = true;
        for (std::size_t at = first; at <= last && same; ++at) {
            same = values[offset + at - first] == values_[at];
        }
        if (same) {
            return written[offset + column - first];
        }
    }
    return {};
}

NumberRecordReader::Outcome NumberRecordReader::finish() {
    sentence_.clear();
    fault_ = NumberFault::None;
    if (stream_.refusesPointGrouping()) {
        return badNumber();
    }
    return Outcome::End;
}

std::string numberAsWritten(std::string_view text, std::size_t index) {
    NumberStreamReader numbers(text);
    return numberAsWritten(numbers, index);
}

std::string numberAsWritten(NumberStreamReader& numbers, std::size_t index) {
    // Read as the record reader reads: currency marks passed over, whatever the file's shape.
    numbers.keepMarks(true);
    for (std::size_t at = 0; numbers.next(false) == NumberStreamReader::Outcome::Number; ++at) {
        if (at == index) {
            return std::string(numbers.written());
        }
    }
    return {};
}

std::string countFaultSentence(std::string_view text, const NumberRecordReader& records,
                               std::size_t record, std::size_t column) {
    NumberStreamReader numbers(text);
    return countFaultSentence(numbers, records, record, column);
}

std::string countFaultSentence(NumberStreamReader& numbers, const NumberRecordReader& records,
                               std::size_t record, std::size_t column) {
    const std::size_t line = records.lineOf(column);
    const double value = records.values()[column];
    std::string written = numberAsWritten(numbers, record * records.values().size() + column);
    if (written.empty()) {
        // Not found again (it cannot be, but the line is named whatever happens).
        return "  " + notWholeSentence(line, value);
    }
    const std::string holds =
        "  Line " + std::to_string(line) + " holds " + platform::quotedExcerpt(written);
    return value < 0 ? holds + ", a negative count; a count is 0 or more."
                     : holds + ", which is not a whole number.";
}

} // namespace tolvane::datasources
