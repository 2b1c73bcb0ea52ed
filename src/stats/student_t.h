// Two-sided Student t values for the 80, 90 and 95 percent confidence levels.
#pragma once

#include "platform/result.h"

namespace tolvane::stats {

struct TValues {
    double t80 = 0.0;
    double t90 = 0.0;
    double t95 = 0.0;
};

// P(T <= x) for a Student t variable with nu degrees of freedom, x >= 0 and nu >= 1 whole,
// as 0.5 * (1 + I_w(1/2, nu/2)) with w = x^2 / (x^2 + nu); the incomplete beta function is
// summed as a 100-term power series.
double tDistributionFunction(double x, long nu);

// The t values with `degreesOfFreedom` = n - 1 degrees of freedom.  All three are 0 for 0 or
// fewer degrees of freedom (one item or none); 1 to 3 take the fixed table values (twelve
// decimals); above that each level is found by bisection on [0, 4] to 1E-14 and rounded to
// 14 decimal places.  Fails with "Program was unable to determine a t-value" when a search
// does not settle within 1,000 midpoints.
Result<TValues> studentTValue(long degreesOfFreedom);

} // namespace tolvane::stats
