// One judgement of a value that a workbook cell or a database field holds, by its kind before
// its number: an error value, a logical value, a number shown as a date, a time or a percentage,
// binary data and a text are each judged as what they are, never read as the number they store.
// A text is read by the text readers' rules for one amount (readToken), so that the same text
// gives the same answer whatever file it comes from.
#pragma once

#include "datasources/written_number.h"
#include "platform/database/database.h"
#include "platform/workbook/workbook.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::datasources {

// What a value stands for: its number, or why it gives none (`refusal.fault` None for a value
// that holds nothing: an empty cell, a null); with a text's amount, the currency it is written
// with ("$", "USD"), which the other texts of its column must share (CurrencyMarks).
struct ValueReading {
    std::optional<double> number;
    NumberRefusal refusal;
    std::string mark;
};

// A text as the text readers read one amount, blanks around it allowed: "1250.00", "1,250.00",
// "$1,250.00" and "1250.00 USD" (a currency's code or sign apart from the amount, before or
// after it) read; a text that spells no amount as written is refused with the reason the text
// readers give ("318.40-", "(318.40)", "1.250,00", "#VALUE!", "N/A", "$ -", "'318.40", "", two
// amounts, a word beside the amount).
ValueReading readValueText(std::string_view text);

// A workbook cell: a plain number as it is, a text by readValueText; an error value, a logical
// value, a number shown as a date, a time or a percentage refused as such.
ValueReading readCell(const platform::workbook::CellValue& cell);

// A database value: a whole number (none beyond what a double holds exactly, refused as
// TooPrecise) or a finite number as it is, a text by readValueText (a text holding a control
// character is binary data); binary data (a BLOB, whatever its bytes) is refused as such, never
// quoted; a null holds nothing.
ValueReading readFieldValue(const platform::database::Value& value);

// The currency the texts of one column are written with: the first text amount written with one
// ("$", "USD") sets the column's, and a text amount with another is refused (CurrencyVaries), as
// a text file's line is.  Amounts written without one, and numbers stored as numbers, are not
// judged: a plain amount among marked ones is read.
class CurrencyMarks {
public:
    // The refusal of `reading`, a text amount's, when its currency is not the column's.
    std::optional<NumberRefusal> note(const ValueReading& reading, std::string_view written);

private:
    std::string mark_; // the column's, empty until an amount is written with one
};

// A database value of a field whose texts' currency `marks` holds, as readFieldValue reads it; a
// text amount written with another currency than the field's is refused (CurrencyVaries).
ValueReading readFieldValue(const platform::database::Value& value, CurrencyMarks& marks);

// "The cell B5 holds \"318.40-\", a number with its minus sign after it; ...".
std::string cellRefusalSentence(long row, int column, const NumberRefusal& refusal);

// "The field \"Amount\" of record 2 holds \"N/A\", which is not a number."
std::string fieldRefusalSentence(const std::string& field, long long record,
                                 const NumberRefusal& refusal);

} // namespace tolvane::datasources
