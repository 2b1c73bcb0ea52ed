// The per-stratum values of the stratified attribute appraisal, as the input form stores them.
#pragma once

#include "appraisal/attribute/unit_counts.h"

namespace tolvane::appraisal::attribute {

// N(h), n(h) and k(h) of a stratum; -1 in a field means the value has not been entered yet.
using AttributeStratum = UnitCounts;

inline constexpr int kMinimumStrata = 2;
inline constexpr int kMaximumStrata = 125;

} // namespace tolvane::appraisal::attribute
