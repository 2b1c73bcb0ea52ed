// The width of the exact two-sided confidence interval that an attribute sample of a trial size
// would give if it showed the anticipated rate.
#pragma once

#include "samplesize/attribute_search.h"
#include "stats/hypergeometric_cdf_answers.h"

#include <cstdint>

namespace tolvane::samplesize {

// For 2 <= n <= universe: the expected count x = p/100 * n (halves to even), the exact limits L
// and U on the universe count at the level's z and two-sided tail, and the width U/N - L/N.
// When a limit search stops (no coarse bracket, or 100 bisection steps) there is no width, and
// the message is the line the search writes on the form.
// `answers`, when given, settles the probability questions of the limit searches mostly without
// the term-by-term sums and remembers them for later trials of the same run.
TrialWidth exactIntervalWidth(std::int32_t universe, std::int32_t n, double ratePercent, int level,
                              stats::HypergeometricCdfAnswers* answers = nullptr);

} // namespace tolvane::samplesize
