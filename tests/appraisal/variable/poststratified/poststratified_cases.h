// The poststratified samples the tests build: strata of (first, second) values with their
// universe sizes, estimated as the run estimates them.
#pragma once

#include "appraisal/variable/poststratified/poststratified_estimate.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tolvane::appraisal::variable::testing {

struct Stratum {
    std::int64_t universe;
    std::vector<std::pair<double, double>> items; // first and second value
};

inline PoststratifiedResults estimate(const std::vector<Stratum>& strata,
                                      state::DataFormatCode format) {
    std::vector<GroupSample> samples;
    std::vector<datasources::GroupSizes> sizes;
    for (const auto& s : strata) {
        GroupSample g;
        for (const auto& [first, second] : s.items) {
            addItem(g, format, first, second);
        }
        samples.push_back(g);
        sizes.push_back({s.universe, g.itemCount});
    }
    return estimatePoststratified(samples, sizes, format);
}

} // namespace tolvane::appraisal::variable::testing
