// The part of the program-wide record that the stratified variable appraisal and its data-source
// forms share: the number of strata, the universe and sample sizes read from the universe file,
// the chosen database tables, the t values of each stratum, and the page its results form shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::state {

struct StratumSizes {
    std::int64_t universeSize = 0;
    std::int64_t sampleSize = 0;
};

struct StratifiedVariableState {
    long StrataCount = 0;
    bool UniverseFileChosen = false;
    // The sizes of the universe file as read; empty until a reading succeeded completely.
    std::vector<StratumSizes> UniverseFileSizes;
    std::string DataTableName;     // the sample-data table chosen on the stratified picker
    std::string UniverseTableName; // the universe table chosen on the same picker
    // t values of stratum h (index h, 1..StrataCount) at 80, 90 and 95 percent.
    std::vector<std::array<double, 3>> StratumT;
    long ShownStratum = 1; // the page of the results form: 0 overall, h a stratum
};

} // namespace tolvane::state
