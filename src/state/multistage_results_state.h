// The per-stratum figures of the stratified multistage appraisals, as their results forms list
// them, and the precision amounts of the variable one.  Their overall figures go into the
// shared attribute results (ProjectedQuantity, OverallStdError and the rate limits).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::state {

// The overall figures of the stratified multistage attribute appraisal, in percent (17.5 is 17.5
// percent) and in items, with the labels of the run they belong to, so that its results form
// never shows one run's figures under another run's names.
struct MultistageAttributeResults {
    double RateEstimate = 0.0;          // percent
    double OverallStdError = 0.0;       // percent
    double StdErrorTotal = 0.0;         // items, not rounded
    std::int64_t ProjectedQuantity = 0; // items, rounded half to even
    std::array<double, 3> LowerRateLimit{};
    std::array<double, 3> UpperRateLimit{};
    std::array<std::int64_t, 3> LowerQuantity{};
    std::array<std::int64_t, 3> UpperQuantity{};
    std::string AuditName;
    int StrataCount = 0;
    std::string DataFileRead;  // the data file opened, or empty
    std::string DataFileSaved; // the data file saved, or empty
};

struct MultistageResultsState {
    // Element h belongs to stratum h (1 to the strata count); element 0 is unused.
    std::vector<double> MultiStratumEstimate = std::vector<double>(1, 0.0);
    std::vector<double> MultiStratumStdError = std::vector<double>(1, 0.0);
    std::vector<double> MultiStratumUniverse = std::vector<double>(1, 0.0); // the attribute run's
    // Precision amounts of the variable appraisal at 80, 90 and 95 percent.
    std::array<double, 3> MultiPrecision{};
    // The labels of the variable run whose figures these are, so that its results form never
    // shows one run's figures under another's names.
    std::string RunAuditName;
    int RunStrataCount = 0;
    std::string RunDataFileName; // the value file read, or empty when the figures were typed

    MultistageAttributeResults attribute; // the stratified multistage attribute appraisal
    // 1 once the user ticked "Don't show me this message again." on the grid hint; kept for the
    // rest of the program's run.
    int HideBothLinesHint = 0;
};

} // namespace tolvane::state
