// The sample of a stratified cluster appraisal: strata in file order, each with its clusters in
// the universe and its sampled clusters, every sampled cluster with the items reviewed in it and
// its one value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::appraisal::variable {

struct SampledCluster {
    std::string id;           // 25 characters, right-justified
    double itemsReviewed = 0; // m, above 0
    double value = 0;         // y, any sign
};

struct ClusterStratum {
    std::string id;                  // 25 characters, right-justified
    double universeClusters = 0;     // N, above 0 and at least n
    std::int64_t sampleClusters = 0; // n, 1 to 500; the number of entries in `clusters`
    std::vector<SampledCluster> clusters;
};

struct ClusterSample {
    std::vector<ClusterStratum> strata;
};

} // namespace tolvane::appraisal::variable
