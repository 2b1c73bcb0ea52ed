// The unit records of the RHC appraisals: per sampled unit its identifier, the number of units of
// the next stage in its universe (M) and in its sample (m), its size (z), the size of the random
// group it was drawn from (Z_g) and the number of units in that group (N_g).  They come from a
// text file (each line parsed from the right), from six columns of a sheet, or from six fields of
// a database table.
//
// The record readers (one line, one row, one record) serve every RHC appraisal; the two-stage
// readers below them read and check the n primary units with the two-stage messages.  A
// three-stage reader passes its own identifier width and sample bound in RhcUnitRules and words
// its own checks.
#pragma once

#include "datasources/value_reading.h"
#include "platform/database/database.h"
#include "platform/result.h"
#include "platform/workbook/workbook.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

class CreditWordNames;

struct RightToLeftFields;

struct RhcUnitRecord {
    std::string id;              // empty when the source gave none
    std::int64_t universe = 0;   // M, units of the next stage in its universe
    std::int64_t sample = 0;     // m, units of the next stage in its sample
    double size = 0.0;           // z
    double groupSize = 0.0;      // Z_g
    std::int64_t groupCount = 0; // N_g
    bool operator==(const RhcUnitRecord&) const = default;
};

// What differs between the carriers of the RHC appraisals.
struct RhcUnitRules {
    // Identifiers of a text line are cut to this many characters (the three-stage file: 30).
    std::size_t idWidth = 25;
    // The largest sample count a record may hold (a secondary-unit record of the three-stage
    // appraisal: 2,147,483,647).
    std::int64_t sampleMax = 32767;
    // Whether a text line's identifier keeps the blank or Tab that ends it (the three-stage file:
    // no) and loses its Tabs (a three-stage primary unit keeps them).
    bool identifierKeepsSeparator = true;
    bool identifierDropsTabs = true;
    // Whether a record whose identifier field holds no value reads with an empty identifier, so
    // that its counts may be judged (a table's record otherwise fails for it).
    bool emptyIdentifierReads = false;
};

// One line of a unit text file (without its line end).  From the right: N_g, Z_g, z, m, M, each a
// run of at most 11 of "0123456789.-", separated by blanks or tabs; the identifier is the line up
// to and including the separator before M, cut to `idWidth`, without its tabs.  A line that does
// not hold five numbers with something left of them gives a record with an empty identifier (and
// whatever numbers it held).  A character that is neither numeric nor a separator right of the
// identifier, a number of more than 11 characters or one that is not a number, and a count beyond
// its range fail, with the reason as a phrase ("holds a number of more than 11 characters.").
// Whole numbers are rounded, halves to the even neighbour.  With `names`, a credit or debit word
// just before the numbers may end the identifier ("Oak Dr"): the line is noted there as line
// `number`, and the reader judges the word by the file's other lines (CreditWordNames); without,
// the word refuses the line.
//
// A currency sign or code beside the numbers is the line's mark, kept in `fields` (where given)
// with the line's other fields, for the reader to hold the file to one currency (LineMarksRule).
Result<RhcUnitRecord> parseRhcUnitLine(std::string_view line, const RhcUnitRules& rules = {},
                                       CreditWordNames* names = nullptr, std::size_t number = 0,
                                       RightToLeftFields* fields = nullptr);

// A record's five numbers (M, m, z, Z_g, N_g), as the unit watch takes them.
std::array<double, 5> rhcUnitCounts(const RhcUnitRecord& unit);
// The M of a unit line as written, for the sentence that quotes a control record; "" where the
// line lacks its five numbers.
std::string rhcWrittenUniverse(std::string_view line);

// The first cells of the six columns of a unit sheet, in record order (identifier, M, m, z, Z_g,
// N_g).
using RhcUnitCells = std::array<platform::workbook::CellAddress, 6>;
// Resolves six addresses ("A1"); a bad one is refused with the cell-address message.
Result<RhcUnitCells> resolveRhcUnitCells(const std::array<std::string, 6>& addresses);
// The record `offset` rows below the first cells.  The identifier is the cell's text (a number
// gives its digits); a numeric cell that is empty, holds no number or a count beyond its range
// reads as 0, so that the positivity checks name it.  Where `refusedCell` is given, it is set to
// the sentence of the first numeric cell whose value the cell rules refuse ("The cell C5 holds
// "N/A", ..."), or left empty: such a cell is no 0 the checks might let through.
RhcUnitRecord readRhcUnitRow(const platform::workbook::Sheet& sheet, const RhcUnitCells& cells,
                             long offset, const RhcUnitRules& rules = {},
                             std::string* refusedCell = nullptr);

// The records of a unit table, one after another in table order, through six named fields.
class RhcUnitTableReader {
public:
    // Opens the table and finds the six fields (record order); fails with a phrase naming the
    // table or the field that is missing.
    static Result<RhcUnitTableReader> open(platform::database::Database& database,
                                           const std::string& table,
                                           const std::array<std::string, 6>& fields);
    // Moves to the next record: false after the last one; a failure to read it is a phrase.
    Result<bool> next();
    // The current record; an empty field (NULL), a value that is not a number or a count beyond
    // its range fails with a phrase naming the record and the field.
    Result<RhcUnitRecord> record(const RhcUnitRules& rules = {}) const;
    long recordNumber() const { return record_; }
    // The current record's number of secondary units in the universe as the table holds it.
    std::string writtenUniverse() const;

private:
    std::string table_;
    std::array<std::string, 6> names_;
    std::unique_ptr<platform::database::RecordCursor> cursor_;
    std::array<std::size_t, 6> fields_{};
    long record_ = 0;
    // The currency of each field's text amounts, set by the first written with one.
    mutable std::array<CurrencyMarks, 6> marks_;
};

// A reader's own sentence for a failure of RhcUnitTableReader (`sentence`, ending in its full
// stop), followed by the phrase that says why (`reason`) as a sentence of its own; a file that
// changed while it was read is told as that alone, as everywhere else.
Error rhcUnitTableTrouble(const std::string& sentence, const std::string& reason);

// The messages of the two-stage primary-unit step.
inline constexpr const char* kCannotOpenPrimaryUnitFile =
    "The program cannot open your primary unit file.";
inline constexpr const char* kTroubleReadingPrimaryUnitFile =
    "The program had trouble reading your primary unit file.";
inline constexpr const char* kPrimaryUnitFileShort =
    "The number of primary units in your input file is less than that specified in the Number "
    "of Primary Units in the Sample box.";
inline constexpr const char* kPrimaryUnitTableEnd =
    "The program encountered an end-of-file in your primary unit table.  Make sure this table "
    "contains the correct number of primary units.";

// The checks of one two-stage primary unit (i from 1), in their order: identifier (the missing-
// value message then says that the identifier is empty), M > 0,
// m > 0, m <= M, z > 0, Z_g > 0, N_g > 0.  `tableWording` words them for a database table ("In
// the primary unit table, ..."), except the m > M message, which says file for every carrier.
Status checkRhcPrimaryUnit(const RhcUnitRecord& unit, long i, bool tableWording);

// The n primary units of a two-stage appraisal from the primary-unit text file (decoded text,
// lines ending in "\n"), under the heading above them; lines after the n units are no units of
// the sample, read only to judge the units: the first of them is refused where it holds the
// units' sums and names no unit (their totals line), as the sheet's row and the table's record
// after them are.  A line without its identifier or its five numbers gets the missing-value
// message followed by what the line lacks.
Result<std::vector<RhcUnitRecord>> readRhcPrimaryUnitText(std::string_view text, long n);
// From a sheet of the data workbook, the six columns starting at `firstCells`.
Result<std::vector<RhcUnitRecord>>
readRhcPrimaryUnitSheet(const platform::workbook::Sheet& sheet,
                        const std::array<std::string, 6>& firstCells, long n);
// From a table of the data database, the first n records through the six fields.
Result<std::vector<RhcUnitRecord>> readRhcPrimaryUnitTable(platform::database::Database& database,
                                                           const std::string& table,
                                                           const std::array<std::string, 6>& fields,
                                                           long n);

} // namespace tolvane::datasources
