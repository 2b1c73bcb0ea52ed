// Reads a multi-column sample data text file: every sample item is a record of the same number
// of numbers (1 to 10), separated by commas, blanks, Tabs or line ends, and the user names the
// column of the first value and, for two-value formats, of the second.  A file whose lines each
// hold one record is read line by line (a line that holds more or fewer numbers is refused with
// its line); a file whose records run over line ends is read as a stream, the next `columns`
// numbers whatever lines they stand on.  A record whose values are the sums of the values of
// the records before it (three at least) is a totals line, refused with its line, where its
// structure says so: it does not number on from the record before it, or, in a file of values
// only, it stands under a rule or a line with a totals word, or, in either file, it ends the
// items; else it is an item equal to the sum by chance.  The rules every reader of a text file
// asks hold here too: a heading with a number of its own above the first record is passed over;
// a line whose first value stands in another column than the others' (a Credit column), and a
// first record that sums or counts the items after it (a control record), are refused at their
// line; so is the first line where item numbers parted from amounts by commas count the lines.
#pragma once

#include "datasources/control_record_watch.h"
#include "datasources/line_shape.h"
#include "datasources/number_records.h"
#include "datasources/running_totals.h"
#include "datasources/sample_record_source.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

inline constexpr int kMaxDataColumns = 10;

// The layout the text-layout dialog gives: numbers per record and the value columns (from 1).
struct ColumnDataLayout {
    int columns = 0;
    int firstValueColumn = 0;
    std::optional<int> secondValueColumn; // two-value formats only
};

// "The number of columns in your data file must be greater than or equal to 1."
inline constexpr const char* kColumnsAtLeastOne =
    "The number of columns in your data file must be greater than or equal to 1.";

// Refuses a layout without columns, with more than 10, or with a value column that is not one
// of the record's columns (which would read every value as 0).
Status checkColumnDataLayout(const ColumnDataLayout& layout);

class MultiColumnTextReader : public SampleRecordSource {
public:
    // Reads over `text` (decoded text, lines ending in "\n"), which must outlive the reader.
    // The layout must have passed checkColumnDataLayout.
    MultiColumnTextReader(std::string_view text, ColumnDataLayout layout);
    // Reads a file as it goes.
    MultiColumnTextReader(platform::files::TextStream stream, ColumnDataLayout layout);

    // One record: its first value, and its second for a two-value layout.  A field that is
    // not a number, a line that does not hold one record, a totals line, or the end of the file
    // inside a record, is "The program had trouble reading your input file." followed by the
    // sentence naming the line and the reason.
    Result<bool> next(SampleRecord& record) override;
    // The message for a record holding a field that is not a number, given the record's number
    // (from 1); without it the trouble-reading message.  Either is followed by the sentence
    // naming the line, the field and the reason.
    void setBadValueMessage(std::function<std::string(long record)> message) {
        badValueMessage_ = std::move(message);
    }
    // The record last handed on, when it follows a group marker's record: "The program had
    // trouble reading your input file.  Line 12 holds values after the group marker of line
    // 11: ..."; otherwise the trouble-reading sentence alone.
    std::string valuesAfterMarkerMessage(const SampleRecord& record) const override;
    // A record is named by the line of its first value: "Line 12".
    std::string recordPlace(const SampleRecord& record) const override;

private:
    // Whether a column other than the values holds the number of the record before it plus one:
    // the record numbers on the items before it.
    bool numbersOn() const;
    void noteOtherColumns();
    // For a record of `count` values that are the sums of the items before it: the sums as
    // written and what tells it for a totals line, as words to follow "equal to the sum of the
    // items before it" (", \"600\"" where its item column tells it, ", \"600\", and no item
    // follows it"), or nothing where it is an item equal to the sum by chance.
    std::optional<std::string> totalsLineReason(std::size_t count);
    // The sentence that refuses the record of `values`, right under a rule or a totals word,
    // where it is their total (a totals word's amount, whatever it is; a rule's sum); else the
    // rule is noted for the sums, and the sentence is empty.
    std::string underMarkRefusal(std::span<const double> values);
    // Notes the record read last, `values` its values, with the watches of the lines every reader
    // asks: where its first value stands on its line, and whether the first record controls
    // the items after it.
    void noteLineRules(std::span<const double> values);
    // The refusal of a record above in another column than the records', told before a later
    // line's refusal; nothing where none differs yet.
    std::optional<Error> columnAbove();
    // The sentence that refuses the items read so far as a whole, at their end: a line whose
    // amount stands in another column (a Credit column beside the Debit column), or a first
    // record that sums or counts the items after it; empty where none does.
    std::string itemsRefusal() const;
    // The sentence that refuses a record cut short where it is one whole number alone on the
    // last line of its group (the file's end, or a group marker, follows it) that counts the
    // records above it, three at least: a count below them, as a file of one value a record
    // refuses it.  Empty otherwise.
    std::string cutCountRefusal() const;

    NumberRecordReader records_;
    ColumnDataLayout layout_;
    long record_ = 0;
    RunningTotals totals_;
    // The columns that hold no value, and their numbers in the record read before.
    std::array<std::size_t, kMaxDataColumns> otherColumns_{};
    std::size_t otherCount_ = 0;
    std::array<double, kMaxDataColumns> previous_{};
    std::function<std::string(long)> badValueMessage_;
    // Lines (from 1) of the first values of: the record last handed on, that record when it is a
    // group marker, and the group marker's record right before it (0: none).
    std::size_t line_ = 0;
    std::size_t lastMarker_ = 0;
    std::size_t markerBefore_ = 0;
    // A file of one value a line whose every other line holds an item number: records over two
    // lines, refused as every reader of one amount a line refuses them.
    SplitRecordWatch split_;
    bool watchesSplit_ = false; // one value a line, and the watch has no verdict yet
    AmountColumnWatch columns_; // where the first value stands on each line of one record
    // The first record, which may be a control record of the items after it: judged at the
    // first group marker or at the end of the items.
    ControlRecordWatch control_;
    bool controlJudged_ = false;
    bool countWatched_ = false; // the first record may count the items: their wholes matter
    // The last record of the file or of a group may count the records above it, where each is
    // one amount alone: judged at its group marker or at the end; watched while no two records
    // are written whole.  The group's records are those after groupStart_ (record_ then).
    EndCountWatch endCount_;
    bool endCountWatched_ = false;
    long groupStart_ = 0;
    // Notes the record read last, `value` its one amount, with the watch of a count below the
    // items where it is written whole.
    void noteEndCount(double value);
    // The refusal of a record for its decimals, one amount alone written whole, held where it
    // may be the count of the items above it (heldLine_ 0: none); false where it is not held.
    bool holdsDecimals();
    std::string heldDecimals_;
    std::size_t heldLine_ = 0;
    // Some watch above still notes each record (the split records, the amounts' column, the
    // count); false once none does.
    bool watching_ = true;
};

} // namespace tolvane::datasources
