// The three counts that the attribute grid forms take per unit (a stratum, a primary unit):
// its universe size, its sample size and the sample items with the characteristic of interest.
#pragma once

#include <cstdint>

namespace tolvane::appraisal::attribute {

// -1 in a field means the value has not been entered yet.
struct UnitCounts {
    std::int32_t universe = -1;
    std::int32_t sample = -1;
    std::int32_t items = -1;

    bool operator==(const UnitCounts&) const = default;
};

} // namespace tolvane::appraisal::attribute
