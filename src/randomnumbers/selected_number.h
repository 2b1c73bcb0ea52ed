// One number accepted by a single-stage draw, with the order in which it was accepted.
#pragma once

#include <cstdint>

namespace tolvane::randomnumbers {

struct SelectedNumber {
    std::int32_t order = 0;
    std::int32_t value = 0;
    bool operator==(const SelectedNumber&) const = default;
};

} // namespace tolvane::randomnumbers
