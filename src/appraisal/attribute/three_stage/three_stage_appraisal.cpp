/*
 * Turns a three-stage sample into an estimated proportion and total, their standard errors and
 * three pairs of confidence limits. A first pass over the primary units checks each one, forms its
 * rates and adds up the weighted items and third-stage units. A second pass needs the finished
 * estimates of the first, because it sums the squared deviations from them into one variance term
 * per stage. The first check that fails ends the work with its message, so an appraisal is
 * returned only when complete. Storing it for the results form is a separate step, run on a
 * returned appraisal.
 */
#include "appraisal/attribute/three_stage/three_stage_appraisal.h"

#include "appraisal/attribute/projected_quantities.h"
#include "stats/normal_limits.h"

#include <cmath>
#include <string>

namespace tolvane::appraisal::attribute {

namespace {

// The unit number is joined straight to the text, so the words passed in must end with a blank.
Error unitError(const char* words, std::size_t unit) {
    return Error{std::string(words) + std::to_string(unit)};
}

// The checks of one secondary unit of primary unit i, in the program's order; a third-stage
// sample of 0, which the rate divides by, is refused last.
std::optional<Error> checkSecondaryUnit(const ThreeStageSecondaryUnit& s, std::size_t i) {
    const char* missing =
        "There is missing information for one of your secondary units in primary unit ";
    // A value of -1 marks a number that was not supplied, so it is tested before the check for
    // negatives, which would otherwise report it as a negative size.
    if (s.universe == -1) {
        return unitError(missing, i);
    }
    if (s.universe < 0) {
        return unitError("One of the universe sizes is negative for primary unit ", i);
    }
    if (s.sample == -1) {
        return unitError(missing, i);
    }
    if (s.sample < 0) {
        return unitError("One of the sample sizes is negative for primary unit ", i);
    }
    if (s.items == -1) {
        return unitError(missing, i);
    }
    if (s.items < 0) {
        return unitError("One of the sample items having the characteristic of interest is "
                         "negative for primary unit ",
                         i);
    }
    // Both numbers are known to be non-negative here, so the subtraction cannot overflow.
    if (s.universe - s.sample < 0) {
        return unitError("One of the universe sizes is less than the sample size in primary unit ",
                         i);
    }
    if (s.sample - s.items < 0) {
        return unitError("One of the sample sizes is less than the number of items having the "
                         "attribute of interest in primary unit ",
                         i);
    }
    // A sample of 0 gets this far only with 0 items; with 3 items the check above has already
    // refused it.
    if (s.sample < 1) {
        return unitError("One of the sample sizes is zero in primary unit ", i);
    }
    return std::nullopt;
}

// The checks of primary unit i itself: its second-stage sample must be the secondary units
// listed for it, and large enough for the second-stage variance.
std::optional<Error> checkPrimaryUnit(const ThreeStagePrimaryUnit& u, std::size_t i) {
    if (u.sample < 1) {
        return unitError("There are no secondary units in the sample for primary unit ", i);
    }
    // The weights are built from the stated sample size while the sums run over the listed units,
    // so the two must agree or the estimate would be scaled wrongly.
    if (u.sample != static_cast<std::int64_t>(u.secondary.size())) {
        return unitError("The number of secondary units in the sample does not agree with the "
                         "secondary units listed for primary unit ",
                         i);
    }
    if (u.universe < static_cast<double>(u.sample)) {
        return unitError("The number of secondary units in the universe is less than the number "
                         "of secondary units in the sample for primary unit ",
                         i);
    }
    // A single sampled secondary unit is accepted only when it is the whole universe of its
    // primary unit: 1 of 1 passes, 1 of 5 is refused, since one unit shows no spread between
    // units.
    if (u.sample < 2 && u.universe != static_cast<double>(u.sample)) {
        return unitError("There must be at least two secondary units in the sample for primary "
                         "unit ",
                         i);
    }
    return std::nullopt;
}

} // namespace

// Counts the units listed; in a finished appraisal this equals secondarySample, because the checks
// require the two to agree for each primary unit.
std::int64_t ThreeStageAttributeAppraisal::secondaryUnitCount() const {
    std::int64_t count = 0;
    for (const ThreeStagePrimaryUnit& u : sample) {
        count += static_cast<std::int64_t>(u.secondary.size());
    }
    return count;
}

Result<ThreeStageAttributeAppraisal>
appraiseThreeStageAttribute(const ThreeStageAttributeInputs& inputs) {
    // An empty box is refused, but a third-stage universe entered as 0 passes and means unknown.
    if (!inputs.universeUnits || !inputs.thirdStageUniverse) {
        return Error{"You have missing information in these boxes."};
    }
    ThreeStageAttributeAppraisal a;
    a.N = *inputs.universeUnits;
    a.T = *inputs.thirdStageUniverse;
    a.n = static_cast<std::int64_t>(inputs.sample.size());
    a.sample = inputs.sample;
    // The first-stage variance divides by n - 1.
    if (a.n < 2) {
        return Error{"The number of primary units in the sample must be at least two."};
    }
    if (a.N < a.n) {
        return Error{"The number of primary units in the sample must be less than the number of "
                     "primary units in the universe."};
    }

    // Checks, rates and the first pass: y(i) and x(i), the estimated items and third-stage
    // units of primary unit i.
    const std::size_t n = a.sample.size();
    std::vector<double> y(n, 0.0);
    std::vector<double> x(n, 0.0);
    double Y = 0.0;
    double X = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const ThreeStagePrimaryUnit& u = a.sample[i];
        // Must pass before the next step divides by the sample size. Messages number the units
        // from 1, hence i + 1.
        if (std::optional<Error> failed = checkPrimaryUnit(u, i + 1)) {
            return *failed;
        }
        // Each sampled secondary unit stands for f of them. With M = 10 and m = 2, f is 5, and a
        // unit with K = 100 and p = 0.1 adds 50 to y(i) and 500 to x(i).
        const double f = u.universe / static_cast<double>(u.sample);
        std::vector<double> unitRates;
        ThreeStageUnitTotals unitTotals;
        for (const ThreeStageSecondaryUnit& s : u.secondary) {
            if (std::optional<Error> failed = checkSecondaryUnit(s, i + 1)) {
                return *failed;
            }
            const double p = static_cast<double>(s.items) / static_cast<double>(s.sample);
            unitRates.push_back(p);
            const double K = static_cast<double>(s.universe);
            y[i] = y[i] + f * p * K;
            x[i] = x[i] + f * K;
            unitTotals.thirdUniverse += s.universe;
            unitTotals.thirdSample += s.sample;
            unitTotals.items += s.items;
        }
        Y += y[i];
        X += x[i];
        a.rates.push_back(std::move(unitRates));
        a.unitTotals.push_back(unitTotals);
        a.secondaryUniverse += u.universe;
        a.secondarySample += u.sample;
        a.totals.thirdUniverse += unitTotals.thirdUniverse;
        a.totals.thirdSample += unitTotals.thirdSample;
        a.totals.items += unitTotals.items;
    }
    // Tested before the comparison with the universe sum: no sample exceeds its universe, so a T
    // that fails here would fail there too, and this message would never appear.
    if (a.T > 0 && a.T < a.totals.thirdSample) {
        return Error{"The total number of 3rd stage units in the universe is less than the number "
                     "of 3rd stage units in the sample for the selected primary units."};
    }
    if (a.T > 0 && a.T < a.totals.thirdUniverse) {
        return Error{"The total number of 3rd stage units in the universe is less than the number "
                     "of 3rd stage units in the universe for the selected primary units."};
    }

    // Point estimates.
    const double N = static_cast<double>(a.N);
    const double dn = static_cast<double>(a.n);
    const bool known = a.T > 0;
    // Third-stage units per primary unit. T = 50000 with N = 100 gives 500; with T unknown, X =
    // 1200 over 3 sampled units gives 400. The checks keep X above 0.
    const double G = known ? static_cast<double>(a.T) / N : X / dn;
    a.proportion = Y / (dn * G);
    a.total = (N / dn) * Y;
    const double F = (N / dn) * X;
    // With T known, r = 0 removes the x part of each deviation, so the D sums match the S sums and
    // the proportion's standard error is the total's divided by T.
    const double r = known ? 0.0 : a.proportion;

    // Second pass: the variance sums of the three stages, about the estimate (S) and about the
    // ratio (D).
    double S1 = 0.0, S2 = 0.0, S3 = 0.0, D1 = 0.0, D2 = 0.0, D3 = 0.0;
    const double g = (N - dn) / (dn - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const ThreeStagePrimaryUnit& u = a.sample[i];
        const double M = u.universe;
        const double m = static_cast<double>(u.sample);
        // The total over N is Y / n, the mean of the y(i).
        const double ui = y[i] - a.total / N;
        const double di = ui - r * (x[i] - F / N);
        S1 = S1 + ui * ui * g;
        D1 = D1 + di * di;
        // A primary unit whose secondary units were all sampled adds nothing at the second stage.
        const double c = M == m ? 0.0 : M * (M - m) / (m * (m - 1));
        for (std::size_t j = 0; j < u.secondary.size(); ++j) {
            const ThreeStageSecondaryUnit& s = u.secondary[j];
            const double K = static_cast<double>(s.universe);
            const double p = a.rates[i][j];
            // y(i) / M is the mean of K p over the unit's sampled secondary units.
            const double e = K * p - y[i] / M;
            const double h = e - r * (K - x[i] / M);
            S2 = S2 + e * e * c;
            D2 = D2 + h * h * c;
            // With one item sampled p is 0 or 1 and the term is 0; the divisor of 1 keeps it from
            // becoming 0 / 0.
            const double w = s.sample - 1 < 1 ? 1.0 : static_cast<double>(s.sample - 1);
            // K = 50, k = 10, p = 0.2, M = 6 and m = 2 give 50 * 40 * 0.16 / 9 * 3, about 106.7.
            const double t =
                K * static_cast<double>(s.universe - s.sample) * p * (1 - p) / w * M / m;
            S3 = S3 + t;
            D3 = D3 + t;
        }
    }
    // S1 took this same factor term by term inside the loop.
    D1 = D1 * (N - dn) / (dn - 1);
    const double varianceR = (D1 + D2 + D3) * 1 / (G * G * (N * dn));
    const double varianceE = (S1 + S2 + S3) * (N / dn);
    a.proportionStdError = std::sqrt(varianceR > 0 ? varianceR : 0.0);
    a.totalStdError = std::sqrt(varianceE > 0 ? varianceE : 0.0);

    // A count cannot be negative: every lower limit is raised to 0, so the intervals nest.
    const auto rate = stats::NonNegativeConfidenceLimits(a.proportion, a.proportionStdError);
    const auto total = stats::NonNegativeConfidenceLimits(a.total, a.totalStdError);
    for (std::size_t level = 0; level < 3; ++level) {
        a.lowerRate[level] = rate[level].lower;
        a.upperRate[level] = rate[level].upper;
        a.lowerTotal[level] = total[level].lower;
        a.upperTotal[level] = total[level].upper;
    }
    // The last step that can refuse; its failure discards the estimates and returns only the
    // message.
    if (Status projected = setProjectedQuantities(a, a.total, a.lowerTotal, a.upperTotal);
        !projected) {
        return Error{projected.error()};
    }
    return a;
}

void storeThreeStageResults(const ThreeStageAttributeAppraisal& a,
                            state::AttributeResultsState& results) {
    results.RateEstimate = a.proportion;
    results.ProjectedQuantity = a.projectedQuantity;
    storeLimitsAndQuantities(a.lowerRate, a.upperRate, a.lowerQuantity, a.upperQuantity, results);
    // The figures the report prints, for the results form to show them the same way.
    results.ProjectedFigure = a.total;
    results.LowerQuantityFigure = a.lowerTotal;
    results.UpperQuantityFigure = a.upperTotal;
    results.PUSampleCount = a.n;
    results.SUSampleCount = a.secondarySample;
    results.TSUSampleCount = a.totals.thirdSample;
    // Stays 0 when the universe is unknown.
    results.TSUUniverseCount = a.T;
}

} // namespace tolvane::appraisal::attribute
