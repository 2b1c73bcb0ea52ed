/*
 * Estimates a total and its variance from units drawn one per random group. simpleRandomUnit
 * reduces a unit's sample to a mean and a within variance, and RHCVarianceEstimate combines such
 * units in two passes, because the between components need the finished estimate.
 * RHCNestedVarianceEstimate runs the same estimator inside each primary unit and then once more
 * over the results. Failures come back as an Error, without partial figures.
 */
#include "stats/rhc_variance.h"

#include <cmath>
#include <string>

namespace tolvane::stats {

RHCUnit simpleRandomUnit(double size, double groupSize, std::int64_t groupUnitCount,
                         std::int64_t elementCount, std::int64_t sampleCount, double sum,
                         double squaredDeviations) {
    RHCUnit unit;
    unit.size = size;
    unit.groupSize = groupSize;
    unit.groupUnitCount = groupUnitCount;
    unit.elementCount = static_cast<double>(elementCount);
    if (sampleCount > 0) {
        unit.mean = sum / static_cast<double>(sampleCount);
    }
    // With a single sampled element both within fields stay 0, so the unit still adds to the
    // estimate but brings no within component. For M = 50 and m = 10 the scale is 5 x 40 = 200; a
    // fully sampled unit gets 0.
    if (sampleCount >= 2) {
        // M - m is a whole number: take the difference before it becomes a double.
        unit.withinScale = (static_cast<double>(elementCount) / static_cast<double>(sampleCount)) *
                           static_cast<double>(elementCount - sampleCount);
        unit.withinVariance = squaredDeviations / static_cast<double>(sampleCount - 1);
    }
    return unit;
}

double squaredDeviationsFromSums(double sum, double sumSquares, std::int64_t count) {
    // Values 4 and 2 have sum 6 and sum of squares 20, giving 20 - 36 / 2 = 2.
    const double deviations = sumSquares - sum * sum / static_cast<double>(count);
    return deviations > 0.0 ? deviations : 0.0;
}

Result<RHCEstimate> RHCVarianceEstimate(const std::vector<RHCUnit>& units,
                                        const RHCOptions& options) {
    for (const RHCUnit& unit : units) {
        // The negated comparisons also refuse NaN. An empty list passes this loop and is refused
        // later by the check for two units.
        if (!(unit.size > 0.0) || !(unit.groupSize > 0.0) || unit.groupUnitCount < 1) {
            return Error{"Every sampled unit needs a positive size, group size and number of "
                         "units in its group."};
        }
    }

    RHCEstimate result;
    result.units.resize(units.size());

    // First pass: means, the unit estimates and the within components, in unit order.
    for (std::size_t i = 0; i < units.size(); ++i) {
        const RHCUnit& unit = units[i];
        RHCUnitFigures& figures = result.units[i];
        const double sizeRatio = unit.groupSize / unit.size;
        figures.mean = unit.mean;
        // A unit of size 10 in a group of size 30 stands for three times itself: mean 4 over 50
        // elements gives 3 x 4 x 50 = 600.
        figures.estimate = (sizeRatio * unit.mean) * unit.elementCount;
        figures.variance = unit.withinVariance;
        figures.within = (unit.withinScale * sizeRatio) * unit.withinVariance;
        result.estimate += figures.estimate;
        result.within += figures.within;
    }

    double groupSizeSum = 0.0;
    std::int64_t groupCountSum = 0;
    double groupCountSquares = 0.0;
    for (const RHCUnit& unit : units) {
        groupSizeSum += unit.groupSize;
        groupCountSum += unit.groupUnitCount;
        const double count = static_cast<double>(unit.groupUnitCount);
        groupCountSquares += count * count;
    }
    result.totalSize = options.totalSize.value_or(groupSizeSum);
    // An override above the sum of squared group counts makes the coefficient negative: counts 1
    // and 2 give squares of 5, and an override of 10 gives (5 - 10) / (100 - 5).
    result.populationUnitCount = options.populationUnitCount.value_or(groupCountSum);
    result.groupCountSquares = groupCountSquares;

    const double populationCount = static_cast<double>(result.populationUnitCount);
    const double denominator = populationCount * populationCount - groupCountSquares;
    // With one sampled unit (one group) N^2 equals sum N_g^2: the coefficient has no value.
    if (units.size() < 2 || !(denominator > 0.0) || !(result.totalSize > 0.0)) {
        return Error{"The between-unit variance needs at least two sampled units from "
                     "different groups."};
    }
    // Groups of 3 and 2 units give (13 - 5) / (25 - 13), about 0.67. If every group holds one
    // unit, the squares equal N and the coefficient is 0, which leaves only the within part.
    result.betweenCoefficient = (groupCountSquares - populationCount) / denominator;

    // Second pass: the between components about the overall estimate.
    const double totalSize = result.totalSize;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const RHCUnit& unit = units[i];
        RHCUnitFigures& figures = result.units[i];
        const double scaled = (unit.elementCount * unit.mean) * totalSize;
        // The scaled figure is the overall total as this unit alone would project it: a unit total
        // of 200 at size 10 out of 50 projects 1000. result.estimate must be complete by now, so
        // this cannot be merged into the first pass.
        const double deviation = scaled / unit.size - result.estimate;
        figures.between =
            ((result.betweenCoefficient * unit.groupSize) * (deviation * deviation)) / totalSize;
        figures.total = figures.within + figures.between;
        result.between += figures.between;
    }

    result.totalVariance = result.between + result.within;
    // Consistent inputs (M >= m, N the sum of the group counts) give no negative term.
    if (result.totalVariance < 0.0) {
        return Error{"The unit figures are inconsistent: the variance of the estimate came out "
                     "negative."};
    }
    result.standardError = std::sqrt(result.totalVariance);
    result.limits = NormalConfidenceLimits(result.estimate, result.standardError);
    return result;
}

Result<RHCNestedEstimate> RHCNestedVarianceEstimate(const std::vector<RHCPrimaryUnit>& units) {
    RHCNestedEstimate result;
    std::vector<RHCUnit> firstStage;
    firstStage.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const RHCPrimaryUnit& primary = units[i];
        // The groups of the second-stage draw cover the primary unit: their sizes and counts add
        // up to the total size and the number of secondary units that the draw worked with.
        Result<RHCEstimate> inner = RHCVarianceEstimate(primary.secondaryUnits);
        // One failing primary unit ends the whole calculation, for example one with a single
        // secondary unit.
        if (!inner) {
            return Error{"Primary unit " + std::to_string(i + 1) + ": " + inner.error()};
        }
        RHCUnit unit;
        unit.size = primary.size;
        unit.groupSize = primary.groupSize;
        unit.groupUnitCount = primary.groupUnitCount;
        // With element count and scale both 1, the estimator multiplies the inner estimate and the
        // inner variance by the group-to-unit size ratio and nothing else.
        unit.elementCount = 1.0;
        unit.mean = inner->estimate;
        unit.withinScale = 1.0;
        unit.withinVariance = inner->totalVariance;
        firstStage.push_back(unit);
        // The move comes last because the estimate and variance above are read from inner first.
        result.primaryUnits.push_back(std::move(*inner));
    }
    // The sizes and group counts of the primary units are checked only in this call, so its error
    // message carries no unit number.
    Result<RHCEstimate> overall = RHCVarianceEstimate(firstStage);
    if (!overall) {
        return Error{overall.error()};
    }
    result.overall = std::move(*overall);
    return result;
}

} // namespace tolvane::stats
