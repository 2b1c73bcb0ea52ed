// The RHC three-stage samples the tests share: the worked example of the estimator (two primary
// units of two secondary units each, one value column) and the three-primary-unit case of the
// reference script tests/stats/reference/rhc_variance.py ("three stages, examined / audited /
// difference", examined and audited values).
#pragma once

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_design.h"
#include "appraisal/variable/sample_moments.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace tolvane::appraisal::variable::testing {

inline RHCUnitRecord unitRecord(std::string id, std::int64_t universe, std::int64_t sample,
                                double size, double groupSize, std::int64_t groupUnits) {
    return {std::move(id), universe, sample, size, groupSize, groupUnits};
}

inline GroupSample sampleOf(std::initializer_list<double> values) {
    GroupSample g;
    for (double v : values) {
        addItem(g, state::DataFormatCode::Examined, v, 0.0);
    }
    return g;
}

inline GroupSample pairsOf(std::initializer_list<std::pair<double, double>> values) {
    GroupSample g;
    for (const auto& [examined, audited] : values) {
        addItem(g, state::DataFormatCode::ExaminedAudited, examined, audited);
    }
    return g;
}

// P.U. 1: N_i = 4, n_i = 2, z_i = 100, Zg_i = 300, Ng_i = 3; P.U. 2: 5, 2, 200, 500, 4.
// S.U.s (M, m, z, G, NG): (10, 3, 30, 60, 2), (8, 2, 40, 40, 2), (12, 4, 80, 120, 3),
// (6, 2, 50, 80, 2).
inline RHCThreeStageDesign workedExampleDesign() {
    return {
        {unitRecord("PU1", 4, 2, 100, 300, 3),
         {unitRecord("SU1", 10, 3, 30, 60, 2), unitRecord("SU2", 8, 2, 40, 40, 2)}},
        {unitRecord("PU2", 5, 2, 200, 500, 4),
         {unitRecord("SU3", 12, 4, 80, 120, 3), unitRecord("SU4", 6, 2, 50, 80, 2)}},
    };
}

inline std::vector<GroupSample> workedExampleSamples() {
    return {sampleOf({5, 0, 7}), sampleOf({3, 1}), sampleOf({2, 2, 4, 0}), sampleOf({0, 0})};
}

inline RHCThreeStageDesign pairsDesign() {
    return {
        {unitRecord("North", 6, 2, 250, 1000, 4),
         {unitRecord("N-1", 20, 3, 40, 100, 3), unitRecord("N-2", 15, 2, 35, 140, 3)}},
        {unitRecord("East", 9, 3, 120, 600, 3),
         {unitRecord("E-1", 8, 2, 10, 30, 3), unitRecord("E-2", 12, 4, 25, 50, 3),
          unitRecord("E-3", 5, 1, 15, 40, 3)}},
        {unitRecord("South", 4, 2, 80, 400, 2),
         {unitRecord("S-1", 30, 3, 30, 60, 2), unitRecord("S-2", 9, 2, 20, 20, 2)}},
    };
}

inline std::vector<GroupSample> pairsSamples() {
    return {
        pairsOf({{12.5, 12.5}, {7, 6}, {0, 0}}),
        pairsOf({{3.25, 3}, {9, 9}}),
        pairsOf({{1, 1}, {2, 2}}),
        pairsOf({{4, 5}, {6, 4}, {8, 8}, {0, 1}}),
        pairsOf({{100, 90}}),
        pairsOf({{-2, 1}, {5, 5}, {11, 10}}),
        pairsOf({{6, 6}, {6, 3}}),
    };
}

} // namespace tolvane::appraisal::variable::testing
