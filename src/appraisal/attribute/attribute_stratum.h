// The per-stratum values of the stratified attribute appraisal, as the input form stores them.
#pragma once

#include <cstdint>

namespace tolvane::appraisal::attribute {

// -1 in a field means the value has not been entered yet.
struct AttributeStratum {
    std::int32_t universe = -1; // N(h)
    std::int32_t sample = -1;   // n(h)
    std::int32_t items = -1;    // k(h), sample items with the characteristic

    bool operator==(const AttributeStratum&) const = default;
};

inline constexpr int kMinimumStrata = 2;
inline constexpr int kMaximumStrata = 125;

} // namespace tolvane::appraisal::attribute
