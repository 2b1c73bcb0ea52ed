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

// The labels of a two- or three-stage attribute run, kept with its figures so that the results
// form never shows one run's figures under another run's labels or data file.
struct MultistageAttributeRun {
    std::string auditName;
    std::string sampleUnitsText;        // the primary units in the sample as typed
    std::int64_t universeUnits = 0;     // N
    std::int64_t secondaryUniverse = 0; // M of the two-stage run (0: unknown)
    std::string inputFileName;          // the data file read or last saved, or empty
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

    // Two- and three-stage attribute appraisals: the units of the sample behind the figures.
    std::int64_t PUSampleCount = 0;    // primary units in the sample
    std::int64_t SUSampleCount = 0;    // secondary units in the sample
    std::int64_t TSUSampleCount = 0;   // third-stage units in the sample
    std::int64_t TSUUniverseCount = 0; // third-stage units in the universe (0: unknown)
    MultistageAttributeRun TwoStageRun;
    // RHC attribute appraisals: the primary units in the universe (the sum of the sampled units'
    // group counts) and the secondary units in the sampled primary units.
    std::int64_t PUUniverseCount = 0;
    std::int64_t RHCSUUniverseCount = 0;
    // The projected quantity and its limits as computed (the RHC lower limits not below 0): the
    // three-stage and RHC results forms show these as their reports print them, halves away
    // from zero; the quantities rounded halves to even above are what is handed on.
    double ProjectedFigure = 0.0;
    std::array<double, 3> LowerQuantityFigure{};
    std::array<double, 3> UpperQuantityFigure{};
    MultistageAttributeRun ThreeStageRun;

    // The stratum being entered on an attribute grid form (set to 1 on load and activation).
    std::int32_t CurrentInputStratum = 1;
};

} // namespace tolvane::state
