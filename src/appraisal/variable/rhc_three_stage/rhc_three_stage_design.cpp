/*
 * Counts, locates and names the secondary units of a sample by walking its primary units in
 * reading order. Numbers handed in and out are 1-based, with 0 meaning not found, while the
 * vectors are indexed from 0.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_design.h"

namespace tolvane::appraisal::variable {

std::size_t secondaryUnitCount(const RHCThreeStageDesign& design) {
    std::size_t count = 0;
    for (const RHCThreeStagePrimary& primary : design) {
        count += primary.secondaries.size();
    }
    return count;
}

SecondaryUnitPlace placeOfSecondaryUnit(const RHCThreeStageDesign& design, std::size_t s) {
    // `first` is the number of the current primary unit's first secondary unit. With 3 and 2
    // secondary units, s = 4 fails the range 1 to 3, `first` becomes 4, and the place is {2, 1}.
    std::size_t first = 1;
    for (std::size_t i = 0; i < design.size(); ++i) {
        const std::size_t count = design[i].secondaries.size();
        if (s >= first && s < first + count) {
            return {i + 1, s - first + 1};
        }
        first += count;
    }
    return {};
}

std::size_t secondaryUnitOfItem(const RHCThreeStageDesign& design, long item) {
    std::int64_t end = 0;
    std::size_t s = 0;
    for (const RHCThreeStagePrimary& primary : design) {
        for (const RHCUnitRecord& secondary : primary.secondaries) {
            ++s;
            // `end` is the last item number of unit s. With samples of 10 and 5, item 10 gives 1,
            // item 11 gives 2 and item 16 gives 0.
            end += secondary.sample;
            if (item <= end) {
                return s;
            }
        }
    }
    return 0;
}

std::string secondaryUnitName(const RHCThreeStageDesign& design, std::size_t s) {
    const SecondaryUnitPlace place = placeOfSecondaryUnit(design, s);
    // Without a place there is no id to look up, so only the number is named.
    if (place.primary == 0) {
        return "secondary unit " + std::to_string(s);
    }
    const RHCThreeStagePrimary& primary = design[place.primary - 1];
    return "secondary unit " + std::to_string(place.withinPrimary) + " (" +
           primary.secondaries[place.withinPrimary - 1].id + ") of primary unit " +
           std::to_string(place.primary) + " (" + primary.unit.id + ")";
}

} // namespace tolvane::appraisal::variable
