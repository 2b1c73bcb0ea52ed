// The figures of the stratified cluster variable appraisal as its results form shows them: a
// row per stratum (row 0 the totals over the strata) and the overall estimate, its standard
// error and its limits, the whole numbers rounded half to even and held in 64 bits so that no
// large universe wraps them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::state {

struct ClusterStratumRow {
    std::string StratumName;               // 25 characters; empty in row 0
    double StratumUniverseSize = 0;        // clusters in the universe
    std::int64_t StratumSampleSize = 0;    // clusters in the sample
    double StratumSampleTotal = 0;         // sum of the sampled clusters' values
    std::int64_t StratumItemsReviewed = 0; // rounded
    double StratumEstimate = 0;            // the stratum's point estimate (row 0 unused)
};

struct StratifiedClusterState {
    std::vector<ClusterStratumRow> Rows = std::vector<ClusterStratumRow>(1);
    long CurrentSizeStratum = 0;  // strata of the results
    long ShownClusterStratum = 1; // page of the results form: 0 overall, h a stratum
    long StrataCount = 0;         // the strata box as CONTINUE last read it
    std::int64_t ProjectedQuantity = 0;
    double OverallStdError = 0;
    std::array<std::int64_t, 3> ClusterPrecision{}; // 80, 90, 95 percent
    std::array<std::int64_t, 3> LowerQuantity{};
    std::array<std::int64_t, 3> UpperQuantity{};
    // The overall figures as computed: the results form pictures these, as the report does, so
    // that both show a figure one way (the rounded quantities above are what is handed on).
    double OverallEstimate = 0;
    std::array<double, 3> OverallPrecision{};
    std::array<double, 3> OverallLower{};
    std::array<double, 3> OverallUpper{};
};

} // namespace tolvane::state
