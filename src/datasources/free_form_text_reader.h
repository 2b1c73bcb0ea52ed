// Reads a free-form sample data text file: per line an item number, then the values.  Every line
// is judged by the shape of the file's data lines (LineShape), learned from its first data lines
// before any is handed on; a line whose amounts are the sums of the items before it is a totals
// line (RunningTotals).  A file whose every data line holds one number, without item numbers, is
// read as one amount a line.
#pragma once

#include "datasources/comma_item_watch.h"
#include "datasources/control_record_watch.h"
#include "datasources/free_form_tokenizer.h"
#include "datasources/line_shape.h"
#include "datasources/running_totals.h"
#include "datasources/sample_record_source.h"
#include "platform/files/text_stream.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::datasources {

class FreeFormTextReader : public SampleRecordSource {
public:
    // Opens the file, which is then read a chunk at a time as records are asked for; "The
    // program cannot open your input file." when it cannot be opened or is not a regular file.
    // With `twoColumns` every line without a group marker must hold exactly an item number
    // and two values.
    static Result<std::unique_ptr<FreeFormTextReader>> open(const std::string& path,
                                                            bool twoColumns);
    // The same over text already in memory (any line ends).
    FreeFormTextReader(std::string text, bool twoColumns);
    FreeFormTextReader(platform::files::TextStream stream, bool twoColumns);
    FreeFormTextReader(const FreeFormTextReader&) = delete; // the line reader looks into stream_
    FreeFormTextReader& operator=(const FreeFormTextReader&) = delete;

    // The file's values run on across line ends (the ratio appraisal's pairs): how many numbers
    // a line holds is not judged, nor are totals told by their sums.  Before the first record.
    void setValuesRunAcrossLines() { acrossLines_ = true; }

    Result<bool> next(SampleRecord& record) override;
    std::string valuesAfterMarkerMessage(const SampleRecord& record) const override;
    bool readsLines() const override { return true; }

private:
    // A line read ahead while the shape is learned, or how the reading ended there; lines of
    // words only are kept as a run of their count, so that a long note costs no memory.
    struct AheadLine {
        platform::files::TextLineReader::Outcome outcome;
        std::size_t number = 0;
        std::string text;
        std::size_t wordLines = 0; // a run of lines of words from `number` on
        // The run's last line of words where it is a rule or holds a totals word (0: none), and
        // that word ("" for a rule).
        std::size_t markLast = 0;
        std::string markWord;
    };
    // What the first data lines give the shape learned from them.
    struct FirstLines {
        explicit FirstLines(bool countsNumbers) : learner(countsNumbers) {}
        LineShapeLearner learner;
        // Each data line's numbers, and what its first number is: one that holds letters,
        // and a word that stands where an item number does ("Q3", "FY24").
        struct Label {
            std::size_t numbers = 0;
            bool letters = false;
            bool word = false;
        };
        std::vector<Label> labels;
        bool bareValues = false; // some first data line is an amount alone
        bool wholeValue = false; // and one of them is written without decimals
        // The decimals of each line's lone number read as an amount (plain, with a currency
        // sign), for the rule of a file of amounts alone.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> loneDecimals;
        // One of those amounts ends its decimals in a written zero ("12.50"): the file keeps
        // its zeros.
        bool loneZeroWritten = false;
    };
    // The reading's end, at the file's end judged by what its lines leave to judge, or the
    // reason the file could not be read to its end.  Out of line, as the other judgements of
    // lines that few files hold: the reading of a data line stays short.
    [[gnu::noinline]] Result<bool> endOfLines(platform::files::TextLineReader::Outcome outcome,
                                              std::size_t number);
    // Line `number`, `text`, which the tokenizer refused: a heading passed over, or refused.
    [[gnu::noinline]] Result<bool> untokenizedLine(SampleRecord& record, std::string_view text,
                                                   std::size_t number);
    // The refusal of line `number`, `text`, which holds no number, where it has one; notes a
    // rule or a totals word above a sum.
    [[gnu::noinline]] std::optional<Error> wordsLineRefusal(std::string_view text,
                                                            std::size_t number);
    // A line of a file of two values that does not hold two: passed over (a page's line, a
    // heading) or refused.
    [[gnu::noinline]] Result<bool> lineWithoutTwoValues(SampleRecord& record, std::string_view text,
                                                        std::size_t number);
    // A data line that is not numbers only of the data lines' count and decimals, judged by
    // the shape: its outcome where it is passed over or refused, nothing where it reads.
    [[gnu::noinline]] std::optional<Result<bool>>
    judgeShape(SampleRecord& record, std::string_view text, std::size_t number);
    // The refusal of line `number` by the watches of the first items, where it has one.
    [[gnu::noinline]] std::optional<Error> itemWatchRefusal(std::size_t number);
    // Where the items end (the file's end, a group marker): the refusal of a control record
    // above them, of a count below them or of an amount held for its decimals, where there is one.
    std::optional<Error> itemsEndRefusal();
    // At the group marker of line `number`: the refusal of the group it ends, where it has one;
    // else the sums start again.
    [[gnu::noinline]] std::optional<Error> groupMarkerRefusal(std::size_t number);
    // Learns from the data line `ahead` read by `rules`; false where the line is refused.
    bool learnFrom(const AheadLine& ahead, const FreeFormRules& rules, FirstLines& first);
    // Whether a line that learnFrom refused reads as a heading with a word with a digit does
    // ("Q3 2023/24"): no data line, so not learned from; the heading rule judges it at its turn
    // (above the first item), or it is refused there.
    bool readsAsHeading(const AheadLine& ahead, const FreeFormRules& rules);
    // Reads ahead to the first kShapeLines data lines (or a line refused, or the end) and
    // learns the shape from them.
    void learnShape();
    FreeFormRules rulesForShape() const;
    // The line `text` read again with the digits of a description as numbers: a refused line is
    // told with every number it holds.
    const TokenizedLine& withDescriptionDigits(std::string_view text);
    // Whether the line after the current one (read ahead) is an item of the data lines' shape:
    // a line whose amounts are the sums of the items before it is then an item that equals
    // their sum by chance, where at the file's end, before a heading or a group marker it is a
    // totals line.  The current line, `text`, is kept and read again into tokens_.
    bool itemFollows(std::string_view& text);
    // Whether `line` (`text` as written), which does not fit the data lines, is written as a
    // heading that holds a number of its own ("Payments 2024"), by the rule every reader shares.
    bool headingShaped(std::string_view text, const TokenizedLine& line);
    // The same rule for the line read again as a heading is read (readHeadingLine).
    bool headingReadAgain(std::string_view text);
    // Whether it is such a heading above the first item: passed over as a heading of words is.
    // Notes that the file keeps its amounts' trailing zeros, which a line has just shown; false
    // where an amount above was read with them dropped, which is refused.
    [[gnu::noinline]] bool notesZerosKept();
    bool headingAbove(std::string_view text, const TokenizedLine& line) {
        return !itemRead_ && headingShaped(text, line);
    }

    std::string text_; // the decoded text, when it was given in memory
    platform::files::TextStream stream_;
    platform::files::TextLineReader lines_;
    bool twoColumns_ = false;
    TokenizeResult tokens_;               // kept between lines so that a line costs no allocation
    TokenizeResult refusedTokens_;        // a refused line read again (withDescriptionDigits)
    std::size_t markerLine_ = 0;          // the last line that held a group marker
    PointGroupingWatch points_;           // whether the file's points may group thousands
    DescribedWholeWatch describedWholes_; // whole amounts beside whole numbers in descriptions
    bool learned_ = false;
    bool acrossLines_ = false;
    LineShape shape_;
    FreeFormRules rules_;
    std::deque<AheadLine> ahead_; // the lines read ahead, not yet handed on
    std::string current_;         // the line being handed on, when it was read ahead
    RunningTotals totals_;
    // The first item of the file (before its first group marker), which may be a control record
    // of the items after it: judged once, at that marker or at the end.
    ControlRecordWatch control_;
    bool controlJudged_ = false;
    bool countWatched_ = false; // the first item may count the items: their wholes matter
    // The last item of the file or of a group may count the items above it (amounts alone):
    // judged at its group marker or at the end; watched while no two items are written whole.
    EndCountWatch endCount_;
    bool amountsAlone_ = false;
    bool endCountWatched_ = false;
    // An amount alone written whole whose decimals differ from the data lines' (line 0: none),
    // and the sentence refusing it for them: refused so at the next item, or at the items' end
    // where it is no count of them.
    std::size_t heldDecimalsLine_ = 0;
    std::string heldDecimals_;
    // Before the first item, and while the first item may count the items, the lines may
    // number the items by commas or the amounts may yet stand in a column: each item is noted
    // (noteItemWatches).
    bool itemsWatched_ = true;
    // Notes an item's line, `number`, with the watches of the first items: a control record, a
    // count, item numbers parted by commas, the amounts' column.
    void noteItemWatches(const TokenizedLine& line, std::size_t number);
    // Where the amounts stand on every line, where the first lines hold no column of fixed
    // width: an amount far from the others on a later line stands in another column (a Credit
    // column) and is refused at its line, as the probe and the column files refuse it.  Lines
    // whose column the shape learned are held to it by the shape.
    AmountColumnWatch columns_;
    bool columnsWatched_ = false;
    // The last line of words since the last item where it is a rule or holds a totals word
    // ("-------", "Total"; 0: none), and that word ("" for a rule): the amount right under the
    // word is its total, and a sum right under the rule a subtotal, whatever follows it.
    std::size_t markAbove_ = 0;
    std::string markWord_;
    // Refuses the line `number`, of amounts `amounts` written as `written`, right under the rule
    // or totals word markAbove_, where it is their total; else notes the rule for the sums.
    std::string underMarkRefusal(std::span<const double> amounts, std::string_view written,
                                 std::size_t number);
    CommaItemWatch commaItems_; // item numbers parted from amounts below 1,000 by commas
    std::string controlRecordSentence() const;
    PageLineWatch pages_;
    // Lines of one number each among the first data lines, for the verdict on records over two
    // lines; the refusal that verdict or the one on no-break spaces gives, returned before any
    // record.
    std::vector<std::pair<std::size_t, std::string>> oneNumberLines_;
    std::string learnedRefusal_;
    // A no-break space after a line's first number groups thousands (NoBreakSpaceItemWatch).
    bool spacesGroup_ = false;
    // The first line read as amounts whose trailing zeros a "General" export dropped, and its
    // amount: refused at the end where later lines show that the writer keeps the zeros.
    std::size_t droppedLine_ = 0;
    std::string droppedAmount_;
    // Lines of numbers only are judged by their count and decimals (judgesNumbersOnlyByCount).
    bool numbersOnlyByCount_ = false;
    bool itemRead_ = false; // a line of amounts was handed on
    // A page's line or a form feed was passed since the last item: the lines of words after it
    // head the new page (isNewPageHeading).
    bool newPage_ = false;
    // Whether `text`, a line of words after an item, is an item without its amount: the data
    // lines begin with their description, and it holds a description alone, not the heading of
    // a new page, a rule or a totals word.
    bool lacksItsAmount(std::string_view text, const TokenizedLine& line) const;
    bool labelsHoldLetters_ = false; // some data line's item number holds a letter
    // How many of the first data lines begin with an item number: where one does, the data
    // lines begin with item numbers, and a line that begins with a word instead is no item
    // (wordAmongItems).
    std::size_t numberLabels_ = 0;
    // Whether the line read into `tokens` begins with a word where the data lines begin with
    // their item number: a heading or a summary line, passed over as a heading above the first
    // item where it can only be one, else refused at its line.
    bool wordAmongItems(const TokenizeResult& tokens) const;
    // Amounts without item numbers: every first data line writes its amount with decimals, so
    // that a heading's whole year is no amount of theirs ("FY 2024" above "123.45").
    bool valuesHaveDecimals_ = false;
    TokenizeResult headingTokens_; // a line read as a heading is, its number as a label
    TokenizeResult loneTokens_;    // a lone number read as an amount while the shape is learned
};

// "Line 12 holds values after the group marker of line 11: a number above 3E32 ..."
std::string valuesAfterMarkerSentence(long line, std::size_t markerLine);

inline constexpr const char* kCannotOpenInputFile = "The program cannot open your input file.";
inline constexpr const char* kTroubleReadingInputFile =
    "The program had trouble reading your input file.";

} // namespace tolvane::datasources
