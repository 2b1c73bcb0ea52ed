// What every output channel of a random-number run writes: the run's figures and its rows.
#pragma once

#include "randomnumbers/selected_number.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::randomnumbers {

// One row of a run: the order of selection and the numbers of the set (the single stage uses
// the first number only; sets of two to four the first two to four).
struct DrawnRow {
    std::int32_t order = 0;
    std::array<std::int32_t, 4> numbers{};
    bool operator==(const DrawnRow&) const = default;
};

struct RandomNumberRun {
    std::string auditName;
    double seedUsed = 0.0;
    double frameSize = 0.0;
    int sequentialCount = 0;
    int spareCount = 0;
    double sum = 0.0;                 // printed by the single stage only
    std::vector<DrawnRow> sequential; // ascending
    std::vector<DrawnRow> spares;     // in the order drawn
};

// The rows of single numbers.
std::vector<DrawnRow> rowsOf(const std::vector<SelectedNumber>& numbers);

} // namespace tolvane::randomnumbers
