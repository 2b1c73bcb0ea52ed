// The figures of the stratified cluster attribute appraisal as its results form shows them: the
// counts over the strata, the projected quantity and rate with their limits.  Whole numbers are
// rounded half to even and held in 64 bits, so that no large universe wraps them.
#pragma once

#include <array>
#include <cstdint>

namespace tolvane::state {

struct ClusterAttributeState {
    std::int64_t CurrentInputStratum = 0; // the number of strata
    std::int64_t PUUniverseCount = 0;
    std::int64_t PUSampleCount = 0;
    std::int64_t SUUniverseCount = 0; // rounded
    std::int64_t SUSampleCount = 0;
    std::int64_t ItemsWithCharacteristic = 0;
    std::int64_t ProjectedQuantity = 0; // rounded
    double RateEstimate = 0;            // a fraction
    std::array<double, 3> LowerRateLimit{};
    std::array<double, 3> UpperRateLimit{};
    std::array<std::int64_t, 3> LowerQuantity{};
    std::array<std::int64_t, 3> UpperQuantity{};
    // The projected quantity and its limits as computed: the results form pictures these, as the
    // report does, so that each shows one way (halves away from zero).
    double ProjectedFigure = 0;
    std::array<double, 3> LowerQuantityFigure{};
    std::array<double, 3> UpperQuantityFigure{};
};

} // namespace tolvane::state
