// The sample of a three-stage attribute appraisal as the input form holds it: the sampled
// primary units in file order, each with its secondary units in the universe and in the sample
// and its sampled secondary units, each of those with its third-stage units in the universe and
// in the sample and the sampled third-stage units with the characteristic of interest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::appraisal::attribute {

inline constexpr int kMaximumThreeStagePrimaryUnits = 50;
inline constexpr int kMaximumThreeStageSecondaryUnits = 50000;

struct ThreeStageSecondaryUnit {
    std::string id;             // as read (at most 24 characters)
    std::int64_t universe = -1; // K(j); -1: the data file did not give it
    std::int64_t sample = -1;   // k(j); -1: not given
    std::int64_t items = -1;    // a(j); -1: not given

    bool operator==(const ThreeStageSecondaryUnit&) const = default;
};

struct ThreeStagePrimaryUnit {
    std::string id;          // as read (at most 25 characters)
    double universe = 0.0;   // M(i), which the unit panel takes with a decimal point
    std::int64_t sample = 0; // m(i)
    std::vector<ThreeStageSecondaryUnit> secondary; // its sampled secondary units, in file order

    bool operator==(const ThreeStagePrimaryUnit&) const = default;
};

using ThreeStageAttributeSample = std::vector<ThreeStagePrimaryUnit>;

} // namespace tolvane::appraisal::attribute
