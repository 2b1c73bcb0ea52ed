// The workbook channel of the random-number runs: sheet "VALUES" with a title block, the
// sequential rows in ascending order with their orders of selection, the seed and the frame
// size; sheet "SPARES" with the spares in the order drawn (only when there are spares).  The
// layout gives the number columns' heads and widths.
#pragma once

#include "platform/basic/clock.h"
#include "platform/result.h"
#include "randomnumbers/random_number_run.h"
#include "randomnumbers/random_output_layout.h"

#include <string>

namespace tolvane::randomnumbers {

// Builds the workbook and saves it whole under `fileName` (or leaves the file as it was).
Status writeRandomNumberWorkbook(const RandomNumberRun& run, const std::string& fileName,
                                 const platform::LocalDateTime& when,
                                 const RandomOutputLayout& layout = singleStageLayout());

// The spreadsheet serial number of a date and time (days since 30 December 1899, the time as
// the fraction of a day, seconds dropped as the "h:mm" text drops them).
double spreadsheetDate(const platform::LocalDateTime& when);
double spreadsheetTime(const platform::LocalDateTime& when);

} // namespace tolvane::randomnumbers
