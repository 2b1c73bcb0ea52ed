// The figures of an unrestricted attribute appraisal that both the results form shows and the
// report prints, each computed and pictured here once, so that screen and paper always agree.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane::appraisal::attribute {

// The projected quantity in the universe, k N / n, rounded to the nearest whole number with a
// half going to the even neighbour.  Computed exactly in whole numbers (k N < 2^62), so that a
// quantity that is exactly a half is recognised as one whatever the rate's binary rounding.
// n must be positive.
std::int64_t projectedQuantity(std::int64_t items, std::int64_t sample, std::int64_t universe);

// A fraction as a percentage with three decimals, rounded half away from zero, no digit before
// the point below 1 percent: 23/320 gives "7.188%", 1/200 gives ".500%", 1 gives "100.000%".
std::string percentText(double fraction);

// A confidence limit on the universe count as a percentage of the universe (N positive).
std::string limitPercentText(std::int64_t limit, std::int64_t universe);

} // namespace tolvane::appraisal::attribute
