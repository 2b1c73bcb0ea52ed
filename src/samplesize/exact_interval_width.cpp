/*
 * Turns a trial sample size into the width of its exact interval, as a fraction of the universe.
 * The anticipated rate becomes a whole expected count, the hypergeometric search finds the limits
 * on the universe count for it, and their distance is divided by the universe size. A search that
 * stopped gives no width but a message instead.
 */
#include "samplesize/exact_interval_width.h"

#include "samplesize/whole_numbers.h"
#include "stats/hypergeometric_limits.h"

namespace tolvane::samplesize {

namespace {

const char* stopMessage(stats::LimitSearchStatus status) {
    switch (status) {
    case stats::LimitSearchStatus::UpperTopNotFound:
        return "UNABLE TO FIND STARTING UPPER LIMIT (TOP) -- EXITING";
    case stats::LimitSearchStatus::UpperBottomNotFound:
        return "UNABLE TO FIND STARTING UPPER LIMIT (BOTTOM) -- EXITING";
    case stats::LimitSearchStatus::LowerTopNotFound:
        return "UNABLE TO FIND STARTING LOWER LIMIT (TOP) -- EXITING";
    case stats::LimitSearchStatus::LowerBottomNotFound:
        return "UNABLE TO FIND STARTING LOWER LIMIT (BOTTOM) -- EXITING";
    // These two share the return below the switch. A message is asked for only after complete()
    // has returned false.
    case stats::LimitSearchStatus::IterationLimit:
    case stats::LimitSearchStatus::Complete:
        break;
    }
    return "NO. OF ITERATIONS > 100 -- EXITING";
}

} // namespace

TrialWidth exactIntervalWidth(std::int32_t universe, std::int32_t n, double ratePercent, int level,
                              stats::HypergeometricCdfAnswers* answers) {
    const AttributeLevel row = attributeLevel(level);
    // p/100 * n never exceeds n, so it fits.
    const std::int32_t expected = *toInt32HalfEven(ratePercent / 100.0 * n);
    const stats::HypergeometricLimitsResult limits = stats::HypergeometricLimits(
        universe, n, expected, row.z, row.tail, stats::LimitSearchRules::SampleSizeSearch, answers);
    if (!limits.complete()) {
        return {std::nullopt, stopMessage(limits.status)};
    }
    // Held as a double so that both quotients keep their fractions.
    const double N = universe;
    return {limits.upper / N - limits.lower / N, {}};
}

} // namespace tolvane::samplesize
