// The units an RHC selection draws from: per unit an identifier, its number of sub-units and its
// size, read from a text file, from the active sheet of a workbook or from a database table.
// Each reader gives every unit or the one message that refuses the source; nothing partial.
#pragma once

#include "platform/database/database.h"
#include "platform/result.h"
#include "platform/workbook/workbook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

struct RhcUnit {
    std::string id;                // left-justified, filled with blanks to 30 characters
    std::int32_t subUnitCount = 0; // at least 1
    double size = 0.0;             // greater than 0
    bool operator==(const RhcUnit&) const = default;
};

// The most units one selection reads.
inline constexpr int kRhcMaxUnits = 6000;
// The width identifiers are filled to.
inline constexpr std::size_t kRhcIdWidth = 30;

inline constexpr const char* kRhcInputFileNotFound = "Input file not found.  Re-enter.";
inline constexpr const char* kRhcCannotReadInputFile =
    "The program cannot read your input file.  Check the format of this file.";
// "The size value for unit " + k + " is an invalid value."
std::string rhcSizeMessage(long unit);
// "The quantity of sub-units for unit " + k + " is an invalid value."
std::string rhcSubUnitMessage(long unit);
// "There is an invalid value in your input file for unit " + k
std::string rhcInvalidValueMessage(long unit);

// The text form: one unit a line (LF or CR LF ends a line; the last needs none); from the right,
// the size and the number of sub-units, whole numbers of digits, separated by blanks; the
// identifier is the rest of the line with the blank before the sub-unit number.  Every line is
// a unit, so a blank line or a line without both numbers is refused with the message of its first
// missing number, naming its line.
Result<std::vector<RhcUnit>> readRhcUnitText(std::string_view text);

// The workbook form: column A the identifier, B the number of sub-units (rounded, halves to
// even), C the size; from row 2 when row 1 holds labels, else row 1, down to the first row whose
// column A is empty.  Units are numbered from 1 in the messages whatever the first row.
Result<std::vector<RhcUnit>> readRhcUnitSheet(const platform::workbook::Sheet& sheet,
                                              bool labelsInRow1);

// The database form: the three fields named by the user, record by record in table order.
struct RhcUnitFields {
    std::string table;
    std::string idField;
    std::string subUnitField;
    std::string sizeField;
};
Result<std::vector<RhcUnit>> readRhcUnitTable(platform::database::Database& database,
                                              const RhcUnitFields& fields);

// The identifier filled with blanks to 30 characters; a longer one stays whole.
std::string rhcPaddedId(std::string id);

} // namespace tolvane::datasources
