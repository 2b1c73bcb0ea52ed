// The attribute results of the program-wide state record: what the attribute appraisals hand to
// their results forms (and what later appraisals use for their overall figures).  The
// confidence-level families are arrays indexed 0, 1, 2 for 80, 90 and 95 percent
// (LowerQuantity[0] is LowerQuantity80, and so on).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tolvane::state {

// The answer to the one-sided question of the unrestricted attribute appraisal.
enum class OneSidedAnswerCode {
    Yes = 6, // a one-sided interval was asked for
    No = 7,  // answered No, or the question was not asked
};

struct AttributeResultsState {
    // Unrestricted attribute appraisal.
    std::string AttrAuditName;
    std::int32_t UniverseSize = 0;
    std::int64_t SampleSize = 0; // also the total sample over the strata, which may pass 2^31
    std::int32_t ItemsWithCharacteristic = 0;
    OneSidedAnswerCode OneSidedAnswer = OneSidedAnswerCode::No;
    double RateEstimate = 0.0; // k / n, a fraction
    std::array<std::int32_t, 3> LowerQuantity{};
    std::array<std::int32_t, 3> UpperQuantity{};

    // Stratified attribute appraisal.
    double OverallRate = 0.0;           // a fraction
    double FrameSize = 0.0;             // total universe over the strata, a whole number
    std::int64_t ProjectedQuantity = 0; // over the strata it may pass 2^31
    double OverallStdError = 0.0;
    std::array<double, 3> LowerRateLimit{};
    std::array<double, 3> UpperRateLimit{};
    // The labels of the stratified run whose figures these are, kept with them so that the
    // results form never shows one run's figures under another run's labels.
    std::string StratifiedAuditName;
    std::string StratifiedStrataText;    // the strata box as typed
    std::string StratifiedDataFileRead;  // the data file opened, or empty
    std::string StratifiedDataFileSaved; // the data file saved, or empty

    // The stratum being entered on an attribute grid form (set to 1 on load and activation).
    std::int32_t CurrentInputStratum = 1;
};

} // namespace tolvane::state
