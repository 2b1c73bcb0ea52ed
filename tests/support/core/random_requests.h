// Requests of random numbers for the tests of the runs and the sets sampler.
#pragma once

#include "randomnumbers/random_run.h"
#include "randomnumbers/random_set_run.h"
#include "randomnumbers/random_set_sampler.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace tolvane::test_support {

// The ranges of a set's numbers, each {low, high}.
inline randomnumbers::SetRanges
rangesOf(std::initializer_list<std::pair<std::int32_t, std::int32_t>> bounds) {
    randomnumbers::SetRanges ranges;
    ranges.setSize = static_cast<int>(bounds.size());
    std::size_t k = 0;
    for (const auto& [low, high] : bounds) {
        ranges.low[k] = low;
        ranges.size[k] = static_cast<double>(high) - low + 1;
        ++k;
    }
    return ranges;
}

// The audit name "TEST AUDIT" and a seed of the user's.
inline void withTypedSeed(randomnumbers::RandomRunChoices& choices, const std::string& seed) {
    choices.auditName = "TEST AUDIT";
    choices.seedTyped = true;
    choices.seedText = seed;
}

// The boxes of a sets form: each number's {low, high}, the quantities, a seed of the user's, and
// the audit name "TEST AUDIT".
inline randomnumbers::RandomSetInputs
setsRequest(std::initializer_list<std::pair<const char*, const char*>> ranges,
            const std::string& sequential, const std::string& spares, const std::string& seed) {
    randomnumbers::RandomSetInputs inputs;
    withTypedSeed(inputs, seed);
    inputs.boxes.setSize = static_cast<int>(ranges.size());
    std::size_t k = 0;
    for (const auto& [low, high] : ranges) {
        inputs.boxes.low[k] = low;
        inputs.boxes.high[k] = high;
        ++k;
    }
    inputs.boxes.sequential = sequential;
    inputs.boxes.spares = spares;
    return inputs;
}

} // namespace tolvane::test_support
