// Records of a fixed number of numbers (the column, universe and count files), read from a number
// stream and judged by the shape of the file's lines.  A file whose first lines hold one record
// each (the usual layout) is read line by line: every line with digits must hold one record, the
// same marks of currency in the same places ("450.00 EUR") and nothing else, so that a stray or
// a lost number is refused at its own line instead of shifting every record after it.  A file
// whose records run over lines (a record split over two lines, all numbers on one line) is read
// as a stream of numbers, a record being the next so many numbers wherever they stand.
#pragma once

#include "datasources/amount_decimals.h"
#include "datasources/number_stream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

// The most numbers a record holds (a column file's ten columns).
inline constexpr std::size_t kMaxRecordWidth = 10;

class NumberRecordReader {
public:
    enum class Outcome {
        Record, // a record was read into values()
        End,    // nothing but separators and lines of words is left
        Short,  // the file ends inside a record (a stream of numbers): numbersRead() of them
        Bad,    // refusalSentence() says which line and why
    };

    // `width` numbers a record (1 to kMaxRecordWidth); `watched`: bit c set when column c (from 0)
    // holds amounts whose points the file's thousands verdict weighs (not item numbers or counts).
    NumberRecordReader(std::string_view text, std::size_t width, std::uint32_t watched = ~0U);
    NumberRecordReader(platform::files::TextStream stream, std::size_t width,
                       std::uint32_t watched = ~0U);

    // For a format whose records are a stream of numbers in so many words (line ends separate
    // numbers as blanks do): read as a stream whatever the shape of its lines, before next().
    void readAsStream() { streamFormat_ = true; }
    // A heading that holds a number of its own above the first record ("Payments 2024") is
    // passed over where the data lines tell it for one (headingAboveRecords).  Before next().
    void passHeadingAbove() { passesHeading_ = true; }
    // The file's numbers are amounts of one currency, whose sign or code may stand beside every
    // amount, some or none (a sample's values); else a currency is a mark that every line holds
    // alike.  Before the first record.
    void readAmountsOfOneCurrency() { stream_.oneCurrency(true); }

    // The watched numbers are amounts held to the decimals of the data lines, as every reader
    // of amounts holds them: where all but one of at least eight of the first lines write their
    // amounts with the same decimals (one or more), a line whose amount has others is refused
    // at its turn (Bad, oddDecimals()), unless it may be an amount whose trailing zeros a
    // "General" export dropped ("450", "89.9" among "123.45"), read as such where no amount of the
    // file writes a zero after its point.  Read line by line only.  Before next().
    void judgeDecimals() { judgesDecimals_ = true; }
    // Notes which watched numbers are written whole ("3", not "3.00"), told by wholeWrittenOf:
    // a count may be.  Before next().
    void noteWholeAmounts() { notesWhole_ = true; }

    // Inline: most records are read line by line, with nothing to learn first.
    Outcome next() {
        if (mode_ == Mode::Lines && !refusesAtStart_) {
            return nextOnLines();
        }
        return nextAtStart();
    }
    std::span<const double> values() const { return {values_.data(), count_}; }
    // The line of number `column` (from 0) of the record read last.
    std::size_t lineOf(std::size_t column) const { return lines_[column]; }
    // After Short: how many numbers of the record were read.
    std::size_t numbersRead() const { return count_; }
    // Whether the file's lines hold one record each, as most files are written (known after the
    // first next()): some first line holds one record, and every line is then held to that.
    bool oneRecordALine() const { return recordALine_; }
    // Keeps, for each line of a file of one record a line, where number `column` (from 0) of its
    // record stands, for a reader that judges where its amounts stand: a column of amounts, one
    // `watched` names.
    void keepPlaceOf(std::size_t column) { stream_.keepPlaceOf(column); }
    // Where that number stands on line `line`; nothing where not kept (the record read last
    // and the one before it are).
    const NumberStreamReader::FieldPlace* placeOn(std::size_t line) const {
        return stream_.placeOn(line);
    }
    // The lines after the one being read (NumberStreamReader::linesAfterCurrent).
    std::string_view linesAfterCurrent(std::size_t bytes, std::size_t& first) {
        return stream_.linesAfterCurrent(bytes, first);
    }

    // After Bad: "  Line 4 holds ..." (two blanks first), or empty when the file could not be
    // read to its end.
    const std::string& refusalSentence() const { return sentence_; }
    // After Bad: the refused number's fault, None where the line's shape is refused.
    NumberFault fault() const { return fault_; }

    // For a reader that stops before the file's end: Bad when the amounts read so far may all
    // group thousands by their points, with the sentence naming the first such amount.
    Outcome finish();

    // What sets the record read last apart from the items around it: the line of words that
    // marks a total (a rule, "-------", or a totals word, `word`, "Total") between line `before`
    // (a line of the record before it, 0 for none) and its first line (0: none); whether
    // no number stands on the line right after its last one (a blank line, a heading or the
    // file's end follows it), looked at without consuming anything.
    std::size_t totalsMarkAbove(std::size_t before, std::string& word) const;
    // Whether a rule or a totals word was passed over after line `before`: one test a record.
    bool markedSince(std::size_t before) const { return stream_.totalsMarkLine() > before; }
    bool endsItems();
    // The line right after the record's last one where it holds a number above `threshold` (a
    // group marker, which ends the items), 0 otherwise; looked at without consuming anything.
    std::size_t numberAboveFollows(double threshold);
    // Number `column` (from 0) of the record read last as written, read again from its line
    // ("1.250", where its value prints as 1.25); empty where it cannot be found again.
    std::string writtenOf(std::size_t column) const;

    // Number `column` (from 0) of the record read last as written where it is written whole
    // ("3", not "3.00"), with noteWholeAmounts; empty otherwise.
    std::string wholeWrittenOf(std::size_t column) const;
    // Whether a watched number above the record read last was written whole (noteWholeAmounts).
    bool wholeAbove() const {
        return firstWholeLine_ != 0 && count_ != 0 && firstWholeLine_ < lines_[0];
    }
    // After Bad: the record was read whole and refused for its decimals alone; its values stand.
    bool oddDecimals() const { return oddDecimals_; }
    // After such a Bad: reads on as if the record had passed, its refusal held by the caller.
    void passOddDecimals() { oddDecimals_ = false; }

    // Refuses the record read last as a line of the file that the caller found wrong: "  Line 12
    // " + `why`.
    Outcome refuseLine(std::size_t line, const std::string& why);

    // After a record that a line's end (Bad) or the file's (Short) cut short: its first line, and
    // what follows it: the file's end (only lines of words after it), or the next line's first
    // number.
    struct CutRecord {
        std::size_t line = 0; // 0: no record was cut short
        bool last = false;
        double following = 0.0;
    };
    const CutRecord& cutRecord() const { return cut_; }
    // Line `line` as written, without the blanks at its ends; empty where it is no longer held.
    std::string lineText(std::size_t line) const;

private:
    enum class Mode { Unknown, Lines, Stream };
    // A number read ahead, to learn whether the line of the record before it holds more.
    struct Ahead {
        NumberStreamReader::Outcome outcome = NumberStreamReader::Outcome::End;
        double value = 0.0;
        std::size_t line = 0;
        bool held = false;
    };

    // next() for a file whose shape is not known yet, or which is refused at its start, or read
    // as a stream.
    Outcome nextAtStart();
    void learnShape();
    // Passes over a heading that holds a number of its own above the first record.
    void passHeading();
    // Where the first data line is refused for its comma: the sentence that tells item numbers
    // parted from amounts below 1,000 by commas ("1,250.00", "2,310.25", "3,480.10"), where
    // every data line of the file is so written; empty otherwise.  Reads the rest of the file.
    std::string commaItemsSentence();
    // Reads the first lines ahead with a reader of their own: the marks every data line holds
    // (records on lines) and whether the column of item numbers holds item numbers (records
    // over lines).
    void learnAhead();
    // Inline: it reads every number of the file.
    NumberStreamReader::Outcome read(std::size_t column) {
        using Read = NumberStreamReader::Outcome;
        if (ahead_.held) {
            ahead_.held = false;
            if (ahead_.outcome == Read::Number) {
                keep(ahead_.value, ahead_.line);
            }
            return ahead_.outcome;
        }
        const Read outcome = stream_.next(watches(column));
        if (outcome == Read::Number) {
            keep(stream_.value(), stream_.line());
        }
        return outcome;
    }
    Outcome nextOnLines();
    // The rest of a record's line read in nextOnLines, the record whole: Record, or Bad where the
    // line holds more or its marks differ.  Inline: every line passes here.
    Outcome endOfRecordLine(std::size_t line);
    // The same, for a line whose marks differ from the learned ones or whose amounts the stream
    // missed for their decimals: its marks judged, then its decimals.
    Outcome lookAtLine(std::size_t line);
    // The watched amounts of line `line` as written, read again from the line, each with its
    // place on the line (from 0), its decimals' bit (decimalsBit), whether a currency sign marks
    // it, whether its decimals end in a written zero and whether it is written whole.
    struct NotedAmount {
        std::size_t index = 0;
        std::uint32_t bit = 0;
        bool marked = false;
        bool zeroWritten = false;
        bool whole = false;
        std::string written;
    };
    std::vector<NotedAmount> amountsOfLine(std::size_t line) const;
    // Sets `numbers`, a reader of one of the file's lines, to read it as the file is read: marks
    // passed over.
    void readAsTheFile(NumberStreamReader& numbers) const;
    // Whether the watched amounts of line `line` have the decimals of the data lines: Record, or
    // Bad with the sentence naming the first that has others.
    Outcome judgeNotedDecimals(std::size_t line, const std::vector<NotedAmount>& amounts);
    // The decimals that pass the stream without a note.
    void passDecimals();
    // Learns the decimals of the data lines from the first lines' amounts (their bits, and
    // whether a currency sign marks them), each line's amounts in `lines`.
    struct AheadDecimals {
        std::uint32_t plain = 0;
        std::uint32_t marked = 0;
        bool zeroWritten = false;
    };
    void learnDecimals(const std::vector<AheadDecimals>& lines);
    // At the file's end: End, or Bad where an amount read without its trailing zeros stands in a
    // file whose amounts keep theirs.
    Outcome endOfFile();
    // Line `line` as written, quoted (a line's worth at most) after `lead`, for a refusal that
    // names it: ": \"30.5\""; empty where the line is no longer held.
    std::string quotedLine(std::size_t line, std::string_view lead) const;
    // Record, or Bad where line `line`, whose record was read, has other marks than the file's.
    Outcome marksAgree(std::size_t line);
    Outcome nextInStream();
    // The next record where the first lines hold an amount with a decimal comma (decimalComma_):
    // a record above its line, or a refusal at the first line that is refused.
    Outcome beforeDecimalComma();
    Outcome badNumber();
    void keep(double value, std::size_t line) {
        values_[count_] = value;
        lines_[count_] = line;
        ++count_;
    }
    bool watches(std::size_t column) const {
        return column < 32 && ((watched_ >> column) & 1U) != 0;
    }

    NumberStreamReader stream_;
    std::size_t width_;
    std::uint32_t watched_;
    Mode mode_ = Mode::Unknown;
    Ahead ahead_;
    // A record's numbers and their lines: `count_` of the `width_` places filled.
    // Held in place, not behind a pointer: every number read is stored here.
    std::array<double, kMaxRecordWidth> values_{};
    std::array<std::size_t, kMaxRecordWidth> lines_{};
    std::size_t count_ = 0;
    bool streamFormat_ = false;
    bool passesHeading_ = false;
    bool refusesAtStart_ = false; // the first lines were refused before any record was read
    bool recordALine_ = false;
    // Every first line holds this count of numbers, more than a record and no whole number of
    // records (0: they do not): a column too many, refused at the first line.
    std::size_t uniformExcess_ = 0;
    // Every first line holds this count of numbers, fewer than a record, and records of so many
    // lines would not end at a line's end (0: they do not): refused at the first line once a
    // record begins in the middle of a line.
    std::size_t uniformShort_ = 0;
    std::size_t firstLine_ = 0; // the line where the file's first record begins (0: none yet)
    std::size_t lastLine_ = 0;  // the line of the last number read
    // The first amount of the first lines written with a decimal comma, where they do not show
    // that the file's commas part its fields (none: empty): refused at its line.
    NumberStreamReader::DecimalComma decimalComma_;
    // The first line's whole number where every first line holds a whole number and its amounts
    // and a record holds one amount (empty: none), and how many amounts each such line holds.
    NumberStreamReader::DecimalComma itemNumbers_;
    // Where a record holds an amount alone: the first line whose no-break space after its first
    // number parts an item number from its amount, or may (0: none), and why it is refused.
    std::size_t spaceItemsLine_ = 0;
    std::string spaceItemsReason_;
    std::size_t amountsAfterItemNumber_ = 1;
    bool marksLearned_ = false;     // the marks the data lines share, which every line must repeat
    std::size_t firstDataLine_ = 0; // the first line with numbers, among the lines looked at ahead
    struct Noted {
        std::string written;
        std::size_t line = 0;
    };
    // Records over lines whose column of item numbers holds an amount, or whole numbers out of
    // order where every number is whole: refused at its line with `itemsFault_` (empty: none).
    Noted itemsFault_;
    std::string itemsBefore_;       // the item number before it, where it is out of order
    bool linesShort_ = false;       // every first line holds fewer numbers than a record
    bool everyNumberRises_ = false; // every number is whole and rises: items cannot be told
    CutRecord cut_;
    // The decimals' rule (-1: none), whether amounts with a currency sign weigh in it, whether
    // some amount's decimals end in a written zero, and the first amount read without its
    // trailing zeros and its line (0: none).
    bool judgesDecimals_ = false;
    int decimals_ = -1;
    bool markedWeighed_ = false;
    bool zerosKept_ = false;
    std::size_t droppedLine_ = 0;
    std::string droppedAmount_;
    bool oddDecimals_ = false;
    // Amounts written whole: noted, the line of the last record that held one and those of it.
    bool notesWhole_ = false;
    std::size_t firstWholeLine_ = 0;
    std::size_t lastWholeLine_ = 0;
    std::size_t wholeLines_ = 0;
    std::size_t wholeLine_ = 0;
    std::vector<std::pair<std::size_t, std::string>> wholeWritten_;
    std::string sentence_;
    NumberFault fault_ = NumberFault::None;
};

// Number `index` (from 0) of the numbers `text` holds, as written ("1.250", where its value
// prints as 1.25), read again for a message about a record already read; empty where the text
// holds fewer.
std::string numberAsWritten(std::string_view text, std::size_t index);
// The same, read from `numbers` (a stream of the file opened again).
std::string numberAsWritten(NumberStreamReader& numbers, std::size_t index);

// The sentence for number `column` (from 0) of record `record` (from 0) that `records` read last
// from `text`, a count that is negative or not whole, quoted as written: "  Line 4 holds
// \"1.250\", which is not a whole number." or "  Line 4 holds \"-2\", a negative count; a
// count is 0 or more."
std::string countFaultSentence(std::string_view text, const NumberRecordReader& records,
                               std::size_t record, std::size_t column);
// The same, the number as written read from `numbers` (a stream of the file opened again).
std::string countFaultSentence(NumberStreamReader& numbers, const NumberRecordReader& records,
                               std::size_t record, std::size_t column);

} // namespace tolvane::datasources
