/*
 * Checks the inputs of a two-stage attribute appraisal and turns them into a rate, its standard
 * error, confidence limits and, for a known universe, projected quantities. A first pass validates
 * and copies each unit, so that the second pass, which sums and divides, meets only usable counts.
 * The sums then feed one of two estimators, chosen by whether the number of secondary units in the
 * universe is above 0. Nothing is shared until storeTwoStageResults copies a finished appraisal
 * into the program state.
 */
#include "appraisal/attribute/two_stage/two_stage_appraisal.h"

#include "appraisal/attribute/projected_quantities.h"
#include "appraisal/attribute/two_stage/two_stage_attribute_file.h"
#include "stats/normal_limits.h"

#include <cmath>
#include <string>

namespace tolvane::appraisal::attribute {

namespace {

// The unit checks of the program: its words, then two blanks (a sign position) and the unit.
Error unitError(const char* words, std::size_t unit) {
    return Error{std::string(words) + " " + std::to_string(unit)};
}

// The first failing check of unit i (1-based), in the program's order; a sample size of 0,
// which the rate divides by, is refused last.
std::optional<Error> checkUnit(const UnitCounts& u, std::size_t i) {
    // The order decides which message a unit gets. A unit of 5, 0, 1 stops at the items check,
    // while 5, 0, 0 passes that and is refused only for its zero sample. A unit that passes has
    // universe >= sample >= 1, which keeps the divisions by both counts valid.
    if (u.universe < 0) {
        return unitError("The universe size is negative for primary unit ", i);
    }
    if (u.sample < 0) {
        return unitError("The sample size is negative for primary unit ", i);
    }
    if (u.items < 0) {
        return unitError(
            "The number of items with the characteristic of interest is negative for primary unit ",
            i);
    }
    if (static_cast<std::int64_t>(u.universe) - u.sample < 0) {
        return unitError("The universe size is less than the sample size for primary unit ", i);
    }
    if (static_cast<std::int64_t>(u.sample) - u.items < 0) {
        return unitError("The sample size is less than the number of items having the attribute "
                         "of interest for primary unit ",
                         i);
    }
    if (u.sample < 1) {
        return unitError("The sample size is zero for primary unit ", i);
    }
    return std::nullopt;
}

} // namespace

Result<TwoStageAttributeAppraisal>
appraiseTwoStageAttribute(const TwoStageAttributeInputs& inputs) {
    if (!inputs.sampleUnits) {
        return Error{""}; // no sample count: the run ends silently
    }
    // This bound and the next keep n within 2 to 250, so the later narrowing to int loses nothing
    // and the divisor n - 1 is at least 1.
    if (*inputs.sampleUnits > kMaximumTwoStageUnits) {
        return Error{"The number of primary units in the sample must be less than or equal to "
                     "250."};
    }
    if (*inputs.sampleUnits < 2) {
        return Error{"The number of  primary units in your sample must be at least two."};
    }
    // A typed 0 for the secondary universe passes here and means unknown; only an empty box is
    // refused.
    if (!inputs.universeUnits || !inputs.secondaryUniverse) {
        return Error{"You must fill in all three of the boxes above."};
    }
    if (*inputs.universeUnits < *inputs.sampleUnits) {
        return Error{"The number of primary units in the universe must be at least as large as "
                     "the number in the sample.  Re-enter both values."};
    }
    const int n = static_cast<int>(*inputs.sampleUnits);
    // Takes a 1-based unit number and gives a default UnitCounts when the list is shorter than n,
    // so no index runs past the end.
    const auto unitAt = [&inputs](int i) {
        return static_cast<std::size_t>(i) <= inputs.units.size() ? inputs.units[i - 1]
                                                                  : UnitCounts{};
    };
    // Units are in entry order and an unentered one holds -1, so a last unit without a positive
    // universe means the entry stopped early. Gaps before it are caught by checkUnit, which names
    // the unit.
    if (unitAt(n).universe <= 0) {
        return Error{"Make sure you have entered the values for all your primary units -- some "
                     "information is missing."};
    }
    TwoStageAttributeAppraisal a;
    a.n = n;
    a.N = *inputs.universeUnits;
    a.M = *inputs.secondaryUniverse;
    for (int i = 1; i <= n; ++i) {
        const UnitCounts u = unitAt(i);
        if (std::optional<Error> failed = checkUnit(u, static_cast<std::size_t>(i))) {
            return *failed;
        }
        a.units.push_back(u);
        a.totalUniverse += u.universe;
    }
    // Equality is allowed: with 50 secondary units in the sampled primary units, M = 50 passes and
    // M = 49 is refused.
    if (a.M > 0 && a.M < a.totalUniverse) {
        return Error{"The total number of secondary units in the universe for your sampled primary "
                     "units exceeds the total specified for the universe."};
    }

    // The sums, in unit order.
    double Y = 0.0, Y2 = 0.0, SMY = 0.0, SM2 = 0.0, W = 0.0;
    // Counts become doubles first, so products such as Mi * Mi cannot overflow an integer. Units
    // of 20, 10, 5 and 30, 10, 2 have p = 0.5 and 0.2 and y = 10 and 6, giving Y = 16 and Y2 =
    // 136.
    for (const UnitCounts& u : a.units) {
        const double Mi = u.universe;
        const double mi = u.sample;
        const double p = static_cast<double>(u.items) / mi;
        a.ratios.push_back(p);
        a.totalSample += u.sample;
        a.totalItems += u.items;
        const double y = Mi * p;
        Y += y;
        Y2 += y * y;
        SMY += Mi * Mi * p;
        SM2 += Mi * Mi;
        // A sample of one has no spread to measure and would divide by 0, so it adds nothing to
        // the within-unit sum W.
        if (mi - 1 > 0) {
            W += Mi * Mi * ((Mi - mi) / Mi) * ((1 - p) * p / (mi - 1));
        }
    }
    const double N = static_cast<double>(a.N);
    const double M = static_cast<double>(a.M);
    const double sumM = static_cast<double>(a.totalUniverse);
    const bool known = a.M > 0;
    // With those two units, N = 10 and M = 200, the known rate is (10 / 200) * (16 / 2) = 0.4;
    // with M unknown it is 16 / 50 = 0.32.
    a.rate = known ? (N / M) * (Y / n) : Y / sumM;
    const double r = a.rate;
    // Variance between units: around the mean of y when M is known, here (136 - 2 * 8 * 8) / 1 =
    // 8, otherwise around the ratio line r * Mi, here 25.92.
    const double s2 = known ? (Y2 - r * r * (n * ((M / N) * (M / N)))) / (n - 1)
                            : (Y2 - 2 * r * SMY + r * r * SM2) / (n - 1);
    // The share of primary units not sampled, 0.8 for 2 of 10. It is 0 when every unit is sampled,
    // leaving only the W term in the variance.
    const double f = static_cast<double>(a.N - n) / N;
    const double xbar = known ? M / N : sumM / n;
    const double c1 = 1 / (xbar * xbar * n);
    const double c2 = 1 / (xbar * xbar * (static_cast<double>(n) * N));
    const double V = f * c1 * s2 + c2 * W;
    // Rounding can leave a tiny negative variance when every y(i) is equal and W is 0.
    a.stdError = std::sqrt(V > 0 ? V : 0.0);

    // A rate of items cannot be negative: a lower limit below 0 is raised to 0, and with it the
    // lower quantity.  The estimate and the upper limits stay as the estimator gives them.
    const std::array<stats::ConfidenceLimits, 3> limits =
        stats::NonNegativeConfidenceLimits(r, a.stdError);
    for (std::size_t level = 0; level < 3; ++level) {
        a.lowerRate[level] = limits[level].lower;
        a.upperRate[level] = limits[level].upper;
    }
    // Limits are projected after the lower ones were raised to 0, so the quantities agree with the
    // rates. With M unknown this is skipped and the quantities keep their initial 0.
    if (known) {
        std::array<double, 3> lower{};
        std::array<double, 3> upper{};
        for (std::size_t level = 0; level < 3; ++level) {
            lower[level] = M * a.lowerRate[level];
            upper[level] = M * a.upperRate[level];
        }
        if (Status projected = setProjectedQuantities(a, M * r, lower, upper); !projected) {
            return Error{projected.error()};
        }
    }
    return a;
}

void storeTwoStageResults(const TwoStageAttributeAppraisal& a,
                          state::AttributeResultsState& results) {
    // Both fields receive the same proportion; the results form reads RateEstimate.
    results.OverallRate = a.rate;
    results.RateEstimate = a.rate;
    results.SUSampleCount = a.totalSample;
    results.ProjectedQuantity = a.projectedQuantity;
    storeLimitsAndQuantities(a.lowerRate, a.upperRate, a.lowerQuantity, a.upperQuantity, results);
}

} // namespace tolvane::appraisal::attribute
