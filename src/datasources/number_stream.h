// The reading rules of the data files that hold plain streams of numbers (the per-stratum
// attribute files and their kin): numbers separated by blanks, tabs, commas, line ends, form
// feeds, vertical tabs or no-break spaces, read one at a time so that a caller can check each
// group before it reads on.
#pragma once

#include "datasources/written_number.h"
#include "platform/files/text_stream.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

class NumberStreamReader {
public:
    enum class Outcome {
        Number, // a number was read into value()
        End,    // nothing but separators is left
        Bad,    // a field that is not a number, or an empty field between two commas; also a
                // file that could not be read to its end
    };

    // Reads text (a UTF-8 byte-order mark at the start is skipped).  The text must outlive
    // the reader.
    explicit NumberStreamReader(std::string_view text);
    // Reads a file as it goes.
    explicit NumberStreamReader(platform::files::TextStream stream);

    // Reads the next number, a field read by readToken (commas separate fields, so none groups
    // thousands).  A line of words only (a heading, a comment) is passed over; a word on a line
    // that holds numbers (a dash, a totals line's word and a credit mark named as such), a refused
    // amount, NaN and infinities are Bad, as is a field longer than any number is written (a
    // megabyte), and an empty field between two commas.  Blank lines are skipped; a comma at the
    // end of a line ends that line's last field.  At the file's end, a file whose points may all
    // group thousands is Bad, naming its first such amount and its line.
    // `watched`: the field is an amount whose point the file's verdict weighs (not an item
    // number or a count read beside the amounts).
    Outcome next(bool watched = true) {
        for (;;) {
            if (const std::optional<Outcome> outcome = nextField(watched)) {
                return *outcome;
            }
        }
    }
    // Reads up to `count` numbers as next() does one by one, number k `watched` where bit k is
    // set, into `values` and `lines`, while each is a number on line `line` (0: the first
    // number's line): stops after the first read that is not, with `last` its outcome (its
    // value and line kept where it is a number), and returns how many were read on the line.
    // One call for a record's numbers, each read inline.
    std::size_t nextOnLine(std::size_t line, std::size_t count, std::uint32_t watched,
                           double* values, std::size_t* lines, Outcome& last);
    double value() const { return value_; }
    std::size_t line() const { return line_; } // line of the last field read, from 1
    // After Bad: why the field is not a number, and the field as written; the fault is None
    // for a field past a megabyte and a file that could not be read.
    const NumberRefusal& refusal() const { return refusal_; }
    // The sentence that such a refusal adds to a reader's message ("  Line 4 holds \"1e400\",
    // ..."), or nothing when no field was read (a file that could not be read).
    std::string refusalSentence() const;
    // The last number as written, valid until the next call.
    std::string_view written() const { return written_; }
    // Keeps the text of line `line` and the lines after it while reading on, so that lineText
    // can quote them (0: keeps none).  A record reader names the line its record begins on.
    void keepLinesFrom(std::size_t line) { keepFrom_ = line; }
    // Line `line` as written (without its line end), as far as it was read and looked at ahead,
    // where it is kept: the current line, a line of a fixed text, or a line from keepLinesFrom
    // on; empty otherwise.
    std::string lineText(std::size_t line) const;

    // Passes over the lines up to and with line `line`, before any field is read: a heading.
    void passLinesThrough(std::size_t line);
    // After Bad at a field: passes the rest of its line, so that the next read begins the line
    // after it.  False where the file ends first (or could not be read on): nothing is read after
    // it.
    bool passRefusedLine();
    // Keeps, for each line, where its number `index` (from 0, counted on the line) stands, for a
    // reader that judges where its amounts stand (a column of fixed width); kNoPlace: none.  The
    // number is an amount that next() is told to watch; another is not kept.
    void keepPlaceOf(std::size_t index) {
        placeIndex_ = index;
        passWatched();
    }
    // Where a number so kept stands: its first character and the one after its last, counted
    // from 0 at the line's start (kNoPlace for both where a Tab stands before it, which has no
    // width a file fixes), whether two blanks or more stand before it, and the number as
    // written.
    static constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);
    struct FieldPlace {
        std::size_t line = 0;
        std::size_t begins = kNoPlace;
        std::size_t ends = kNoPlace;
        bool padded = false;
        std::string written;
    };
    // The place kept on line `line`, or nothing where the line is not one of the last two that
    // held such a number.
    const FieldPlace* placeOn(std::size_t line) const {
        for (const FieldPlace& place : places_) {
            if (place.line == line && line != 0) {
                return &place;
            }
        }
        return nullptr;
    }

    // For a reader that stops before the file's end: whether the amounts read so far may all
    // group thousands by their points ("150.000" among whole amounts), which refusal() then
    // names with its line.
    bool refusesPointGrouping();

    // How many numbers each of the first `lines` lines with digits holds (a field with a digit
    // counts as one), looked at ahead of the reading without consuming anything; for records
    // (groupSpacesByRecords), learns from those lines whether the file parts its fields by
    // no-break spaces.
    std::vector<std::size_t> leadingLineCounts(std::size_t lines);

    // The first number written with a decimal comma ("450,00", "-12,5", "1.250,00", "1<no-break
    // space>250,00": digits, a comma and one or two digits, with no blank between, and no point
    // or space but those grouping its thousands) among the first `lines` lines with digits, and
    // its line, looked at ahead without consuming anything; an empty `written` where none holds
    // one.  Read with commas as separators, each is two numbers.
    struct DecimalComma {
        std::string written;
        std::size_t line = 0;
    };
    DecimalComma decimalCommaAhead(std::size_t lines);
    // Whether the first `lines` lines with digits show that the file's commas part its fields:
    // one of them holds a comma that is no decimal comma and groups no thousands ("1500,1499",
    // "1,45,3", "450,", a comma before a blank); or blanks or Tabs part the numbers of one of
    // them, none holds a number written with a point, and none a comma on a line that blanks or
    // Tabs part (whole numbers, "4 5" on one line and "10,11" on another); or, where each line
    // holds a record (`recordALine`), no line parts its numbers by blanks or Tabs and one of them
    // holds a comma ("12,50": an item's number and its amount); the last two only where no line
    // holds a decimal comma before a zero ("450,00", "12,05"), which no list of whole numbers
    // writes.  No share of the lines decides.  Looked at ahead without consuming anything.
    bool commasPartFieldsAhead(std::size_t lines, bool recordALine);
    // Where the file's commas part no fields: a number written with a decimal comma (as
    // decimalCommaAhead tells one) is refused at its own line, wherever it stands, as every
    // reader refuses it.  Off unless said: one after points that group its thousands, or before
    // a zero ("450,00"), is refused always.
    void refuseDecimalCommas(bool refuse) { refuseDecimalCommas_ = refuse; }
    // The first number of line `line` (kept, see keepLinesFrom) written with a decimal comma as
    // decimalCommaAhead tells one, "" where it holds none.
    std::string decimalCommaOfLine(std::size_t line) const;
    // The line of the number refused last.
    std::size_t refusalLine() const { return refusalLine_; }

    // The number that begins the first line where every one of the first `lines` lines with
    // digits (two at least) holds a whole number and then its amounts ("3  120.50", "4  45",
    // "5  120.50  118.00"), one amount at least with a point, as an item's or an invoice's
    // number stands before its amounts; an empty `written` where any of them differs.  Looked at
    // ahead without consuming anything.
    DecimalComma itemNumbersAhead(std::size_t lines);

    // Records of `width` numbers: a no-break space between a group of one to three digits and
    // one of three ("1<no-break space>234.56", "1<no-break space>000<no-break space>000.75")
    // groups thousands, as the free-form tokenizer reads it ("1<no-break space>450.00" is one
    // amount, 1450.00), unless the file parts its fields by no-break spaces: every one of its
    // first lines with digits holds one between two fields, and one of them at least whole records
    // with them as separators.
    // There it separates numbers ("1<no-break space>450.00" is an item number and an amount where a
    // record holds two), except on a line that holds one record only with the spaces grouping
    // thousands, or else whole records only so.  Elsewhere such a space between digits that make
    // no thousands group ("12<no-break space>34.5", "1234<no-break space>567.00") is refused as a
    // space inside a number, except after a line's first field that is no amount (`watched`
    // false: an item number), which it parts as a sample data file's label.  A field that such a
    // space parts from digits that another one groups ("3<no-break space>1<no-break space>500.00")
    // is refused.  0 (the default): no-break spaces always separate.
    void groupSpacesByRecords(std::size_t width) { recordWidth_ = width; }
    // Whether the file parts its fields by no-break spaces, learnt by leadingLineCounts; given
    // to a reader of the same lines.
    bool spacesSeparateFields() const { return spacesSeparate_; }
    void separateFieldsBySpaces(bool separate) { spacesSeparate_ = separate; }
    // The amount of line `line` that no-break spaces group in thousands, as written ("" for
    // none), where it is one of the last two lines with such an amount.
    std::string_view spaceGroupedAmountOn(std::size_t line) const {
        for (const SpaceGrouped& grouped : spaceGrouped_) {
            if (grouped.line == line) {
                return grouped.written;
            }
        }
        return {};
    }

    // Whether a mark of currency (a field of currency signs only, or three capital letters as
    // "EUR") on a line that holds numbers is passed over and kept as the line's marks, for a
    // reader that checks every line has the same ones; otherwise such a field is Bad.
    void keepMarks(bool keep) { keepMarks_ = keep; }
    // Whether the currency signs joined to an amount (`watched` by next()) are the file's one
    // currency's, for a reader of records that run over lines, where no line's marks are kept:
    // an amount without one is of that currency too, and one with another is refused ("€450.00"
    // after "$120.50").  Off unless said: only a reader of records knows which numbers are
    // amounts (an item number "2" beside "$310.25" is no amount without a sign).
    void watchCurrency(bool watch) { currencyWatched_ = watch; }
    // A reader that looks at the first lines ahead of the file's reading leaves a second
    // currency to be refused at its turn, and reads its amount on.
    void leaveCurrenciesToTheirTurn() { currenciesLeftToTheirTurn_ = true; }
    // Where marks are kept: a currency beside or joined to an amount is the file's one currency,
    // judged so, rather than a mark every line must hold alike.
    void oneCurrency(bool one) { oneCurrency_ = one; }
    bool oneCurrency() const { return oneCurrency_; }
    // Whether an amount of the file stood with a currency sign or code, the file's one currency.
    bool currencyNamed() const { return !currency_.empty(); }
    // The text ahead of the reading, up to `bytes` of it, cut after its last line end unless the
    // file ends within it: looked at without consuming anything, valid until the next read.
    std::string_view linesAhead(std::size_t bytes);
    // The text of the lines after the one being read, up to `bytes` of it and cut as linesAhead
    // cuts it, with the number of its first line in `first`: the rest of the line whose field was
    // read or refused last is not among them.  Looked at without consuming anything.
    std::string_view linesAfterCurrent(std::size_t bytes, std::size_t& first);
    // The marks of line `line` with their places ("2:EUR "), empty when it had none.
    std::string_view marksOf(std::size_t line) const {
        for (const LineMarks& marks : lineMarks_) {
            if (marks.line == line) {
                return marks.own          ? std::string_view(marks.text)
                       : marks.count == 0 ? std::string_view()
                                          : std::string_view(learnedMarks_)
                                                .substr(0, learned_[marks.count - 1].end);
            }
        }
        return {};
    }
    // Whether only blanks, Tabs and a carriage return stand between the last field read and the
    // line's end, within the part of the file read so far: the line holds nothing more.  Looked
    // at without consuming anything.
    bool lineEndsHere() const {
        const std::string_view window = stream_.window();
        for (const char ch : window) {
            if (ch == '\n') {
                return true;
            }
            if (ch != ' ' && ch != '\t' && ch != '\r') {
                return false;
            }
        }
        return false;
    }
    // The last line of words passed over that marks a total below it, 0 for none: a rule
    // (isRuleLine: "-------"), or a line that holds a totals word ("Total", "Subtotal:"), which
    // totalsWord() gives (empty for a rule).
    std::size_t totalsMarkLine() const { return markLine_; }
    const std::string& totalsWord() const { return markWord_; }
    // Whether the last line of words passed over parts its words by commas ("Item,Amount"):
    // a heading of a comma-separated export.
    bool wordLineHasComma() const { return wordLineComma_; }
    // For a refusal that ends the reading, judged by the whole file: hands each line after the
    // current one to `each` (its number and its text, without its line end) while `each` returns
    // true.  False where a line could not be taken whole (longer than a megabyte) or the file
    // could not be read to its end.  Nothing can be read after it.
    bool eachLineAfter(const std::function<bool(std::size_t, std::string_view)>& each);
    // Whether the rest of the current line or the line after it holds a digit: a number follows
    // the last one read without a line between (a blank line, a heading, the file's end).  Looked
    // at without consuming anything.
    bool digitOnLineOrNext();
    // Whether the rest of the current line (`nextLine` false) or the line after it holds a number
    // above `threshold` (a group marker), looked at without consuming anything.
    bool numberAboveAhead(double threshold, bool nextLine);
    // Takes the marks of line `line` as the ones every line must repeat; the lines after it are
    // compared with them as their marks are read.
    void learnMarks(std::size_t line) { learnMarks(std::string(marksOf(line))); }
    // The same, for marks as marksOf() writes them ("1:$ 2:$ "), learnt from the first lines:
    // what every one of them holds, or where they differ, what the lines beside the first that
    // differs hold (firstLineThatDiffers).
    void learnMarks(const std::string& marks);
    const std::string& learnedMarks() const { return learnedMarks_; }
    // Whether line `line` holds the learned marks.
    bool marksAsLearned(std::size_t line) const {
        for (const LineMarks& marks : lineMarks_) {
            if (marks.line == line) {
                return marks.own ? marks.text == learnedMarks_ : marks.count == learnedCount_;
            }
        }
        return learnedCount_ == 0;
    }

    // The decimals of the amounts read (`watched` by next()), for a reader that holds them to the
    // rule of its file's data lines or looks for amounts written whole: an amount scanned with d
    // digits after its point passes where bit d of `passing` is set; any other (one read otherwise
    // passes only where every bit is set, the default) is missed: decimalsMissedFrom() names the
    // first line that holds one, until the reader has looked at that line (decimalsLookedAt).
    // `zeroEndsMissed`: an amount whose decimals end in a written zero ("12.50") is missed too,
    // whatever its decimals, for a reader that has still to learn whether its file keeps zeros.
    void passDecimals(std::uint32_t passing, bool zeroEndsMissed = false) {
        passingDecimals_ = passing;
        zeroEndsMissed_ = zeroEndsMissed;
        passWatched();
    }
    std::size_t decimalsMissedFrom() const { return missedFrom_; }
    void decimalsLookedAt(std::size_t line);
    // Whether line `line` holds the learned marks and no missed amount: most lines pass with this
    // one look.
    bool lineAsLearned(std::size_t line) const { return lineLook_ == 0 && marksAsLearned(line); }

private:
    // The whole lines ahead in the window, read on until it holds 64 KiB at least or the file
    // ends, without consuming anything: what the look-ahead judgements of the first lines read.
    std::string_view firstLinesAhead();
    // Reads more of the file onto the window, keeping the lines from keepFrom_ on.
    bool more();
    // The text of the lines from keepFrom_ on before the window, in `kept`; whether it begins
    // a line (false where it is lost).
    bool keepLinesBeforeWindow(std::string& kept) const;
    // The text from the start of the line `ends` line ends back from the window (1: the line the
    // window is in) up to the window, from the text read and the text kept, in `text`; false
    // where neither holds that line's start.
    bool textBackTo(std::size_t ends, std::string& text) const;
    // Whether the field of `length` characters is followed by a comma, a group of three digits
    // and a fraction ("1,234.56") or a Tab or blank ("1,250<Tab>60"): a comma that separates
    // numbers there could also group thousands.
    bool commaCouldGroupThousands(std::size_t length);
    // The length of the amount that the field of `length` characters begins where a comma after
    // it makes it one with a decimal comma after points that group its thousands ("1.250,00"),
    // one before a zero ("450,00"), or any decimal comma where refuseDecimalCommas says so
    // ("450,25"), else 0.
    std::size_t decimalCommaLength(std::size_t length);
    // The next field's outcome, or nothing when a line of words was passed over.
    std::optional<Outcome> nextField(bool watched);
    // The same, inline in nextField and nextOnLine.
    std::optional<Outcome> fieldAt(bool watched);
    // The same for a field that is no amount in a cell of its own (a word, a mark, an empty
    // cell, a comma right after it), after the scan of fieldAt.
    std::optional<Outcome> otherField(bool scanned, std::size_t length, double parsed, bool plain,
                                      bool grouped, bool dollar, bool watched);
    // At a word that opens a line: whether the whole line is words (a heading, a comment), which
    // is then passed over.  False with sideWord_ set where the line names one side of the ledger
    // (oneSideWord), or where it holds a missing value (missingValueOfLine),
    // which is then refused at that word.
    bool wordLineAhead();
    // The rest of the line from the window's start (a line's worth at most), read in where the
    // file's reading has not reached its end yet.
    std::string_view restOfLine();

    // Hands on the number that is `field`, the window's start, once its currency signs agree
    // with the file's (Bad where they do not).
    // `fractionDigits`: the digits after its point where a scan read it whole, else
    // kUnscannedDecimals.
    Outcome takeAmount(std::string_view field, double value, bool plain, bool grouped, bool dollar,
                       bool watched, int fractionDigits);
    static constexpr int kUnscannedDecimals = 31;
    // The token of the current line that holds `field` (a field at the window's start), as
    // written between blanks, Tabs and line ends: as far back as the text read holds it, and as
    // far on as the window does, 64 bytes at most either way.
    std::string_view blankTokenAround(std::string_view field) const;
    // The length of the field at the window's start, read on as far as it runs; npos when it is
    // too long or the file could not be read.
    std::size_t fieldLength();
    // The length, quotes and all, of the field at the window's start that double quotes enclose
    // whole, as a spreadsheet's tab-delimited export writes a cell holding a comma ("1,234.56"
    // in quotes), where a separator or the end follows its closing quote; 0 where none does.
    std::size_t quotedNumberLength();
    // Hands on the quoted number of `length` bytes at the window's start, read without its
    // quotes: the one cell they make it, so that its commas group thousands.
    Outcome quotedNumber(std::size_t length, bool watched);

    // Whether the no-break spaces of the line whose field begins the window group thousands
    // (groupSpacesByRecords), decided once a line at its first such space.
    bool spacesGroupOnLine();
    // Where the file parts its fields by no-break spaces: whether the line whose field begins
    // the window holds whole records with its spaces as separators.
    bool spacesPartOnLine();
    // The numbers of the line being read (those read and the rest of it), its fields parted at
    // each no-break space; `groupingSpaces`: how many of those spaces may group thousands.
    std::size_t numbersOfThisLine(std::size_t& groupingSpaces);
    // Bad, for the field at the window's start that a no-break space parts from digits another
    // one groups, quoted to the next separator.
    Outcome spacesPartAndGroup();
    // Bad, for the field at the window's start that a no-break space joins to digits that it does
    // not group in thousands ("12<no-break space>34.5"), quoted with them: a number with a space
    // between its digits.
    Outcome spaceInsideNumber();
    // The window, read on until it holds `bytes` or the file ends.
    std::string_view windowOfAtLeast(std::size_t bytes);
    // Bad, for the `end` bytes at the window's start, quoted (at most 64 of them) and passed
    // over as the refusal of `fault` on the current line.
    Outcome refuseAhead(NumberFault fault, std::size_t end);
    // Keeps `written`, an amount of the current line that no-break spaces group.
    void noteSpaceGrouped(std::string_view written);
    // The numbers of a line that holds `apart` with its no-break spaces as separators, `grouping`
    // of which may group thousands: as many, or fewer where only the spaces grouping thousands
    // leave the line whole records.
    std::size_t wholeRecordsOf(std::size_t apart, std::size_t grouping) const;

    // A field that the number scanners take as it stands, or one of the plain forms they
    // refuse ("450.-"): its outcome and value.
    NumberFault readField(std::string_view field, double& value);

    // Whether the currency sign joined to a number (`before` or `after` it, empty for none)
    // agrees with the file's: kept with the line's marks where marks are kept, else the same as
    // the first amount's in the stream.
    bool joinedMarkAgrees(std::string_view before, std::string_view after, bool watched);
    // Keeps a mark and its place with the current line's marks ("2:EUR "), the line before
    // keeping its own: a record reader reads the next line's first number before it judges the
    // line before.
    void keepMark(std::size_t place, std::string_view mark) {
        LineMarks* marks = &lineMarks_[currentMarks_];
        if (marks->line != line_) {
            currentMarks_ ^= 1U;
            marks = &lineMarks_[currentMarks_];
            marks->line = line_;
            marks->count = 0;
            if (marks->own) {
                marks->own = false;
                marks->text.clear();
            }
        }
        // Most lines repeat the learned marks: counted, not copied, and compared by a key of
        // the place and the mark's bytes where the mark is short (a sign, a code).
        if (const std::size_t at = marks->count; !marks->own && at < learnedCount_) {
            const bool same = at < learnedKeys_.size() && learnedKeys_[at] != kNoMarkKey
                                  ? learnedKeys_[at] == markKey(place, mark)
                                  : learned_[at].place == place && learned_[at].mark == mark;
            if (same) {
                ++marks->count;
                return;
            }
        }
        keepOwnMark(place, mark);
    }
    // A mark of at most five bytes at a place below 2^16 as one number (its length, place and
    // bytes); another mark as a key that none equals.
    static std::uint64_t markKey(std::size_t place, std::string_view mark) {
        if (mark.size() > 5 || place >= (std::size_t{1} << 16)) {
            return kNoMarkKey;
        }
        std::uint64_t key = (std::uint64_t{place} << 48) | (std::uint64_t{mark.size()} << 40);
        for (std::size_t at = 0; at < mark.size(); ++at) {
            key |= std::uint64_t{static_cast<unsigned char>(mark[at])} << (8 * at);
        }
        return key;
    }
    static constexpr std::uint64_t kNoMarkKey = ~std::uint64_t{0};
    // The same, for a line whose marks differ from the learned ones: written out.
    void keepOwnMark(std::size_t place, std::string_view mark);

    // Keeps where `field`, number placeIndex_ of its line (keepPlaceOf), stands.
    void keepPlace(std::string_view field);

    platform::files::TextStream stream_;
    // Where the decoded text in memory begins (the window's start after the last move), and
    // the text of the lines from keepFrom_ on read before it, beginning a line where
    // keptStartsLine_.  A fixed text stays in memory whole.
    const char* bufferBegin_ = nullptr;
    bool fixed_ = false;
    std::size_t keepFrom_ = 0;
    std::string kept_;
    bool keptStartsLine_ = true;
    std::size_t line_ = 1;
    std::size_t refusalLine_ = 1; // the line that refusal_ names
    PointGroupingWatch points_;   // whether the file's points may group thousands
    bool startsLine_ = true;      // no field read yet on the current line
    bool emptyCell_ = false;      // two Tabs opened an empty cell on the current line
    std::size_t numbersOnLine_ = 0;
    std::size_t recordWidth_ = 0;
    bool spacesSeparate_ = false;      // the file parts its fields by no-break spaces
    bool refuseDecimalCommas_ = false; // the file's commas part no fields
    std::size_t groupingLine_ = 0;     // the line whose no-break spaces group thousands (0: none)
    // The last two amounts grouped by no-break spaces and their lines (0: none), for a record
    // reader that names the line of one once it has read on to the next.
    struct SpaceGrouped {
        std::size_t line = 0;
        std::string written;
    };
    std::array<SpaceGrouped, 2> spaceGrouped_;
    std::size_t judgedLine_ = 0; // the line whose no-break spaces were judged last
    std::size_t markLine_ = 0;   // the last line of words that marks a total (0: none)
    bool wordLineComma_ = false; // the last line of words parts them by commas
    std::string markWord_;       // its totals word (empty: a rule)
    bool keepMarks_ = false;
    // The marks of a line, compared with the learned ones as they are read: while they agree,
    // only how many (`count`); from the first that differs, written out in `text`.
    struct LineMarks {
        std::size_t line = 0;
        std::size_t count = 0;
        bool own = false;
        std::string text;
    };
    // The marks of the last two lines with marks: a record reader reads the next line's first
    // number before it judges the line before.
    std::array<LineMarks, 2> lineMarks_;
    std::size_t currentMarks_ = 0;
    // The learned marks, written out and one by one with their places and where each ends.
    std::string learnedMarks_;
    struct LearnedMark {
        std::size_t place = 0;
        std::string mark;
        std::size_t end = 0;
    };
    std::vector<LearnedMark> learned_;
    std::size_t learnedCount_ = 0;
    // The first learned marks' keys (markKey), as many as a line's marks most often are;
    // kNoMarkKey where a learned mark has none, so that the line's mark is compared in full.
    std::array<std::uint64_t, 8> learnedKeys_{};
    bool currencyWatched_ = false;
    bool currenciesLeftToTheirTurn_ = false;
    // The file's one currency (a sign or code as written, "" none named yet) and its line: a
    // currency beside an amount or joined to it that is another is refused.
    std::string currency_;
    std::string currencyFirst_;     // as the line that named it first wrote it
    std::string currencyWritten_;   // as the last amount that agreed with currency_ wrote it
    bool dollarIsCurrency_ = false; // currencyWritten_ is "$": a joined "$" agrees at once
    std::size_t currencyLine_ = 0;
    bool oneCurrency_ = false;
    // Notes currency `name` (`written`: its token) on the current line: false, the refusal set,
    // where the file named another.
    bool noteCurrency(std::string_view name, std::string_view written) {
        // Most amounts write the file's currency as the one before them did: told without a
        // call, byte by byte (a sign or code is a few bytes).
        if (!currencyWritten_.empty() && name.size() == currencyWritten_.size()) {
            std::size_t at = 0;
            while (at < name.size() && name[at] == currencyWritten_[at]) {
                ++at;
            }
            if (at == name.size()) {
                return true;
            }
        }
        return noteOtherCurrency(name, written);
    }
    bool noteOtherCurrency(std::string_view name, std::string_view written);
    // The number of a line whose place is kept (npos: none), and the last two lines so kept.
    std::size_t placeIndex_ = std::string_view::npos;
    std::array<FieldPlace, 2> places_;
    std::string placeLine_; // a line's start read back from the text kept, where it is needed
    double value_ = 0.0;
    std::string_view written_; // the last number read as written; empty until one is read
    NumberRefusal refusal_;
    std::uint32_t passingDecimals_ = ~0U;
    // The first and last lines of amounts missed (0: none), and whether a line needs more than
    // its marks' look: nonzero while the marks are not learned or an amount was missed.
    std::size_t missedFrom_ = 0;
    std::size_t missedLast_ = 0;
    static constexpr std::size_t kMarksUnknown = static_cast<std::size_t>(-1);
    std::size_t lineLook_ = kMarksUnknown;
    bool marksKnown_ = false;
    // The watched amounts that pass without a look: those of passingDecimals_, none while a
    // number's place is kept.  One test a watched amount for both.
    std::uint32_t passingWatched_ = ~0U;
    bool zeroEndsMissed_ = false;
    void passWatched() { passingWatched_ = placeIndex_ == kNoPlace ? passingDecimals_ : 0U; }
    // An amount missed for its decimals: the first and last such lines.
    void missDecimals() {
        missedFrom_ = missedFrom_ == 0 ? line_ : missedFrom_;
        missedLast_ = line_;
        lineLook_ = missedFrom_;
    }
    bool missesZeroEnd(std::string_view field, int fractionDigits) const;
    // The word of a line of words wordLineAhead refuses, its fault in refusal_: a credit or debit
    // word, or a missing value's.
    std::string sideWord_;
};

} // namespace tolvane::datasources
