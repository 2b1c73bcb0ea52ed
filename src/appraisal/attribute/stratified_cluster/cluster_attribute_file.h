// The data file of the stratified cluster attribute appraisal: per stratum a line with its
// identifier, clusters in the universe N, clusters in the sample n and secondary units in the
// universe M, followed by n cluster lines with the cluster's identifier, its sample size m and
// the sampled units meeting the criteria a.  Numbers are read from the right end of each line;
// a heading above the first stratum (lines of words) is passed over, one that names one side of
// the ledger refused.  The file is saved in fixed columns and listed for printing.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::appraisal::attribute {

inline constexpr int kMaxClusterAttributeStrata = 100;
inline constexpr int kMaxClusterAttributeClusters = 500;
inline constexpr int kMaxClusterAttributeLines = 60000;

inline constexpr const char* kCannotReadDataFile =
    "The program cannot read your data file.  Check the format of this file.";

struct AttributeCluster {
    std::string id;              // as held: 25 characters, padded with blanks on the right
    std::int64_t sampleSize = 0; // m, secondary units sampled
    std::int64_t meeting = 0;    // a, of them meeting the criteria
};

struct AttributeClusterStratum {
    std::string id;
    std::int64_t puUniverse = 0; // N, clusters in the universe
    std::int64_t puSample = 0;   // n, clusters in the sample (the cluster lines announced)
    double suUniverse = 0;       // M, secondary units in the universe
    std::vector<AttributeCluster> clusters;
};

// What a read gave: the strata read so far and, when it stopped early, why.  Only a complete
// read (no message) may go on to the appraisal.
struct ClusterAttributeRead {
    std::vector<AttributeClusterStratum> strata;
    std::string message; // empty: the whole file was read
    bool complete() const { return message.empty(); }
};

// An identifier as held: the text cut to 25 characters, trailing blanks, tabs and commas
// removed, then padded with blanks on the right to 25.
std::string fitAttributeIdentifier(std::string_view text);

ClusterAttributeRead parseClusterAttributeData(std::string_view text);
// "Data file not found.  Re-enter." when the file cannot be opened.
ClusterAttributeRead readClusterAttributeFile(const std::filesystem::path& path);

// The text "Save Input Data" writes: stratum lines (identifier, 4 blanks, N in 11, 2 blanks,
// n in 6, 4 blanks, M in 11) and cluster lines (identifier, 4 blanks, m in 11, 2 blanks, a in
// 6); every number written with its digits, 0 included, so that the file reads back as it was.
std::string formatClusterAttributeData(const std::vector<AttributeClusterStratum>& strata);
Status writeClusterAttributeFile(const std::filesystem::path& path,
                                 const std::vector<AttributeClusterStratum>& strata);

// "Print Input Data": three heading lines, then per stratum its identifier and n, and per
// cluster its identifier, m and a.
std::vector<std::string>
clusterAttributeListing(const std::vector<AttributeClusterStratum>& strata);

} // namespace tolvane::appraisal::attribute
