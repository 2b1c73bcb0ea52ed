/*
 * Clears the results tables kept per group and value kind, and stores the figures of the three
 * confidence levels in them. The reset has to come first, because it gives the tables the groups
 * that are then written by index.
 */
#include "appraisal/variable/results_arrays.h"

namespace tolvane::appraisal::variable {

void resetGroupKindResults(state::VariableResultsState& v, std::size_t groups) {
    // Skewness, kurtosis and nonzero counts are cleared too, so a run that does not store them
    // leaves no earlier figures.
    for (auto* table :
         {&v.PointEstimate, &v.GroupMean, &v.GroupStdDev, &v.GroupStdErr, &v.GroupSkewness,
          &v.GroupKurtosis, &v.LowerLimit80, &v.LowerLimit90, &v.LowerLimit95, &v.UpperLimit80,
          &v.UpperLimit90, &v.UpperLimit95, &v.PrecisionAmount80, &v.PrecisionAmount90,
          &v.PrecisionAmount95, &v.GroupNonzeroCount}) {
        table->reset(groups);
    }
}

void storeLevels(state::VariableResultsState& v, std::size_t group, std::size_t kind,
                 const std::array<double, 3>& lower, const std::array<double, 3>& upper,
                 const std::array<double, 3>& precision) {
    // The three lists keep one order, so index 1 means 90 percent in each.
    state::GroupKindTable* lowers[3] = {&v.LowerLimit80, &v.LowerLimit90, &v.LowerLimit95};
    state::GroupKindTable* uppers[3] = {&v.UpperLimit80, &v.UpperLimit90, &v.UpperLimit95};
    state::GroupKindTable* amounts[3] = {&v.PrecisionAmount80, &v.PrecisionAmount90,
                                         &v.PrecisionAmount95};
    for (std::size_t l = 0; l < 3; ++l) {
        lowers[l]->at(group, kind) = lower[l];
        uppers[l]->at(group, kind) = upper[l];
        amounts[l]->at(group, kind) = precision[l];
    }
}

} // namespace tolvane::appraisal::variable
