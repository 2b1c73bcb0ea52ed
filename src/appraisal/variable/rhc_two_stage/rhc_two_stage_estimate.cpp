/*
 * Turns the primary units and their samples into one RHC estimate per value kind. Units and
 * samples are paired by index, and each pair is reduced to a size, a sum and a sum of squared
 * deviations before the shared estimator sees it.
 */
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_estimate.h"

namespace tolvane::appraisal::variable {

namespace {

// The sum of the squared deviations of a column's values about their mean (about the mean, not
// from power sums, so that large values close together lose no digits).
double squaredDeviations(const stats::MomentAccumulator& column) {
    const auto& values = column.values();
    if (values.empty()) {
        return 0.0;
    }
    // The empty case has returned by now, so the division is defined. For 2, 4 and 9 the mean is 5
    // and the result is 9 + 1 + 16 = 26.
    const double mean = column.sum() / static_cast<double>(values.size());
    double squares = 0.0;
    for (double v : values) {
        squares += (v - mean) * (v - mean);
    }
    return squares;
}

} // namespace

Result<RhcTwoStageResults> estimateRhcTwoStage(std::vector<datasources::RhcUnitRecord> units,
                                               std::vector<GroupSample> samples,
                                               state::DataFormatCode format) {
    // The lengths must match because the loop reads samples[i] for each units[i].
    if (units.size() < 2 || samples.size() != units.size()) {
        return Error{kRhcAtLeastTwoPrimaryUnits};
    }
    RhcTwoStageResults results;
    results.format = format;
    const std::size_t kinds = state::valueColumnCount(format) == 2 ? 3 : 1;
    for (std::size_t k = 0; k < kinds; ++k) {
        std::vector<stats::RHCUnit> rhcUnits;
        rhcUnits.reserve(units.size());
        for (std::size_t i = 0; i < units.size(); ++i) {
            const auto& u = units[i];
            const auto& column = samples[i].kinds[k];
            rhcUnits.push_back(stats::simpleRandomUnit(u.size, u.groupSize, u.groupCount,
                                                       u.universe, samples[i].itemCount,
                                                       column.sum(), squaredDeviations(column)));
        }
        auto estimate = stats::RHCVarianceEstimate(rhcUnits);
        // One failing kind ends the whole estimate, so no partly filled results are returned.
        if (!estimate) {
            return Error{estimate.error()};
        }
        results.kinds.push_back(std::move(*estimate));
    }
    // Moved only after the loop, since each kind reads both vectors again.
    results.units = std::move(units);
    results.samples = std::move(samples);
    return results;
}

} // namespace tolvane::appraisal::variable
