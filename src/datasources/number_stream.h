// The reading rules of the data files that hold plain streams of numbers (the per-stratum
// attribute files and their kin): numbers separated by blanks, tabs, commas or line ends, read
// one at a time so that a caller can check each group before it reads on.
#pragma once

#include "datasources/written_number.h"
#include "platform/files/text_stream.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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
    Outcome next(bool watched = true);
    double value() const { return value_; }
    std::size_t line() const { return line_; } // line of the last field read, from 1
    // After Bad: why the field is not a number, and the field as written; the fault is None
    // for a field past a megabyte and a file that could not be read.
    const NumberRefusal& refusal() const { return refusal_; }
    // The sentence that such a refusal adds to a reader's message ("  Line 4 holds \"1e400\",
    // ..."), or nothing when no field was read (a file that could not be read).
    std::string refusalSentence() const;

private:
    // Whether the field of `length` characters is followed by a comma, a group of three digits
    // and a fraction ("1,234.56") or a Tab or blank ("1,250<Tab>60"): a comma that separates
    // numbers there could also group thousands.
    bool commaCouldGroupThousands(std::size_t length);
    // The next field's outcome, or nothing when a line of words was passed over.
    std::optional<Outcome> nextField(bool watched);
    // At a word that opens a line: whether the whole line is words (a heading, a comment), which
    // is then passed over.
    bool wordLineAhead();

    platform::files::TextStream stream_;
    std::size_t line_ = 1;
    std::size_t refusalLine_ = 1; // the line that refusal_ names
    PointGroupingWatch points_;   // whether the file's points may group thousands
    bool startsLine_ = true;      // no field read yet on the current line
    double value_ = 0.0;
    NumberRefusal refusal_;
};

} // namespace tolvane::datasources
