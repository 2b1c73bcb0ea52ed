// A count file that holds more units than the form names may hold a totals line: a line whose
// counts are the sums of the units' counts before it (since the file's start or the last such
// line, after a few units), however it is spelled or not spelled at all.  Only named when
// the number of units disagrees: where it agrees, a unit whose counts equal such sums is data.
#pragma once

#include "datasources/running_totals.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace tolvane::appraisal::attribute {

class CountTotalsLine {
public:
    // `summed`: the columns (from 0) of a unit's line whose counts add up over the units;
    // `leastUnits`: the fewest units whose sums name a line (more where one column is summed:
    // one count equal to the sum of two before it is everyday data, as 1, 2 and 3 are).
    CountTotalsLine(std::initializer_list<std::size_t> summed, std::size_t leastUnits)
        : summed_(summed), totals_(leastUnits) {}

    // A unit's counts, read from line `line` of a file read one unit a line; a file whose units
    // run over lines has no totals line to name.
    void see(std::span<const double> counts, std::size_t line);

    // "  Line 4 holds the sums of the strata before it: a totals line perhaps, ..." naming the
    // first line that held such sums, or empty when none did.  `units`: "strata".
    std::string sentence(const std::string& units) const;

private:
    std::vector<std::size_t> summed_;
    datasources::RunningTotals totals_;
    std::size_t line_ = 0; // the first line holding the sums, 0 for none
};

} // namespace tolvane::appraisal::attribute
