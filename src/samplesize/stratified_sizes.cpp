/*
 * Computes stratified sample sizes from each stratum's mean, standard deviation and universe size,
 * without touching program state. Both modes build Neyman shares and hand them to allocateNeyman
 * with a freeUnits callback, which says how many units the strata not yet fixed have to share. For
 * a known total that is what the fixed strata leave over; for an unknown one it is worked out
 * again from the variance still allowed. Values that overflow are turned into an error before
 * allocation starts, and the sizes that come back are converted to display texts and totals.
 */
#include "samplesize/stratified_sizes.h"

#include <cmath>

namespace tolvane::samplesize {

namespace {

// The bound itself does not count as small: 29 is marked and 30 is not.
constexpr std::int64_t kUnderThirty = 30;

// Rejects infinities and NaN alike. When the sum of the shares overflows, an overflowing product
// over it gives NaN, which an ordinary comparison with a limit could let through.
bool allFinite(const std::vector<double>& values) {
    for (double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

std::vector<double> universesOf(const std::vector<SizeStratum>& strata) {
    std::vector<double> universes;
    universes.reserve(strata.size());
    for (const SizeStratum& s : strata) {
        universes.push_back(s.universe);
    }
    return universes;
}

std::vector<SizeText> textsOf(const NeymanAllocation& allocation,
                              const std::vector<SizeStratum>& strata) {
    std::vector<SizeText> texts;
    texts.reserve(strata.size());
    for (std::size_t h = 0; h < strata.size(); ++h) {
        texts.push_back(stratumSizeText(allocation.sizes[h], strata[h].universe));
    }
    return texts;
}

} // namespace

// Two passes are needed because the deviation is taken about the finished mean. Means 10 and 20,
// deviations 2 and 4 and universes 100 and 300 give a mean of 7000 / 400 = 17.5, squares of 6025 +
// 6675 = 12700 and a deviation of sqrt(31.75), about 5.63. An empty list would divide by zero.
UniverseFigures universeFigures(const std::vector<SizeStratum>& strata) {
    UniverseFigures figures;
    double weighted = 0.0;
    for (const SizeStratum& s : strata) {
        figures.size = figures.size + s.universe;
        weighted = weighted + (s.mean * s.universe);
    }
    figures.mean = weighted / figures.size;
    double squares = 0.0;
    for (const SizeStratum& s : strata) {
        const double offset = s.mean - figures.mean;
        squares = squares + (s.universe * ((s.stdDev * s.stdDev) + (offset * offset)));
    }
    figures.stdDev = std::sqrt(squares / figures.size);
    return figures;
}

// Deviations 2 and 4 with universes 100 and 300 give products 200 and 1200, hence shares 1/7 and
// 6/7. If all products are 0 the shares are NaN, which the callers' allFinite test catches.
std::vector<double> neymanShares(const std::vector<SizeStratum>& strata) {
    double sum = 0.0;
    for (const SizeStratum& s : strata) {
        sum = (s.stdDev * s.universe) + sum;
    }
    std::vector<double> shares;
    shares.reserve(strata.size());
    for (const SizeStratum& s : strata) {
        shares.push_back((s.stdDev * s.universe) / sum);
    }
    return shares;
}

SizeText stratumSizeText(std::int64_t size, double universe) {
    if (size <= 0) {
        return {"---", ""};
    }
    const bool small = size < kUnderThirty;
    // An exact comparison is enough because universe sizes are whole numbers. A size of 25 in a
    // universe of 25 is both small and whole and gives "25 (*,#)"; the mark carries its own
    // leading blank.
    const bool whole = static_cast<double>(size) == universe;
    std::string mark;
    if (small && whole) {
        mark = " (*,#)";
    } else if (small) {
        mark = " (*)";
    } else if (whole) {
        mark = " (#)";
    }
    return {std::to_string(size) + mark, mark};
}

std::string totalSizeText(double total) {
    // Written as a negated test so that NaN also gives an empty text instead of reaching the
    // integer conversion.
    if (!(total > 0)) {
        return "";
    }
    const std::string digits = std::to_string(static_cast<std::int64_t>(total));
    return total < kUnderThirty ? digits + " (*)" : digits;
}

Result<KnownTotalAllocation> allocateKnownTotal(const std::vector<SizeStratum>& strata,
                                                double requestedTotal,
                                                const std::array<double, kLevels>& z) {
    KnownTotalAllocation result;
    result.universe = universeFigures(strata);
    NeymanAllocationInputs inputs;
    inputs.shares = neymanShares(strata);
    if (!allFinite(inputs.shares) || !std::isfinite(result.universe.stdDev)) {
        return Error{kValuesTooLarge};
    }
    inputs.universes = universesOf(strata);
    inputs.redistribution = Redistribution::Nearest;
    // The remainder is worked out afresh from the fixes on each call, so nothing has to be carried
    // between calls. With 100 requested and one stratum fixed at 20, the free strata share 80.
    inputs.freeUnits = [requestedTotal](const std::vector<std::int64_t>& sizes,
                                        const std::vector<StratumFix>& fixes) {
        double units = requestedTotal;
        for (std::size_t h = 0; h < sizes.size(); ++h) {
            if (fixes[h] != StratumFix::Free) {
                units = units - static_cast<double>(sizes[h]);
            }
        }
        return units;
    };
    result.allocation = allocateNeyman(inputs);
    result.texts = textsOf(result.allocation, strata);

    // Variance of the estimated universe mean (Cochran 5.6); a stratum taken whole adds 0.
    double variance = 0.0;
    const double n = result.universe.size;
    for (std::size_t h = 0; h < strata.size(); ++h) {
        const double size = static_cast<double>(result.allocation.sizes[h]);
        // The guard keeps a size of 0 from dividing by zero; such a stratum adds nothing to the
        // variance. The next root needs a size no larger than the universe, or it would be NaN.
        // Deviation 2, size 25, universe 100 and weight 0.25 add 0.16 * 0.75 * 0.0625 = 0.0075.
        const double e = size > 0 ? strata[h].stdDev / std::sqrt(size) : 0.0;
        const double f = std::sqrt(1 - (size / strata[h].universe));
        const double d = e * f;
        const double weight = strata[h].universe / n;
        variance = ((d * d) * (weight * weight)) + variance;
    }
    const double standardError = std::sqrt(variance);
    for (std::size_t c = 0; c < kLevels; ++c) {
        result.precision[c] = (standardError * z[c]) / result.universe.mean;
    }

    for (std::int64_t size : result.allocation.sizes) {
        result.calculatedTotal = result.calculatedTotal + static_cast<double>(size);
    }
    result.ratios = result.allocation.ratios;
    // Both sides are whole numbers held as doubles, so they can be compared exactly. Rounding or
    // limits on the strata can make them differ.
    result.totalDiffers = result.calculatedTotal != requestedTotal;
    return result;
}

double requiredFreeUnits(const std::vector<SizeStratum>& strata, const UniverseFigures& universe,
                         double precision, double z, const std::vector<std::int64_t>& sizes,
                         const std::vector<StratumFix>& fixes) {
    const double n = universe.size;
    double a = 0.0;
    double b = 0.0;
    double fixedVariance = 0.0;
    bool anyFree = false;
    for (std::size_t h = 0; h < strata.size(); ++h) {
        const double s = strata[h].stdDev;
        const double w = strata[h].universe / n;
        // Free strata build the numerator and the finite-universe term, while fixed ones only use
        // up variance. A fixed stratum's size must not be 0, since it is divided by; one taken
        // whole adds exactly 0.
        if (fixes[h] == StratumFix::Free) {
            a = (w * s) + a;
            b = ((s * s) * w) + b;
            anyFree = true;
        } else {
            const double size = static_cast<double>(sizes[h]);
            fixedVariance =
                fixedVariance + (w * w * (s * s) * ((1 / size) - (1 / strata[h].universe)));
        }
    }
    if (!anyFree) {
        return 0.0;
    }
    const double allowed = (universe.mean * precision) / z;
    // For the two strata above, all free, a = 3.5 and b = 13. A precision of 0.05 at z = 1.75
    // allows 17.5 * 0.05 / 1.75 = 0.5, so the budget is 0.25 + 13 / 400 = 0.2825 and the result
    // 12.25 / 0.2825, about 43.4. The fraction is returned unrounded.
    const double budget = ((allowed * allowed) - fixedVariance) + (b / n);
    if (!(budget > 0)) {
        // The fixed strata alone use up the allowed variance: the free strata are taken whole.
        double whole = 0.0;
        for (std::size_t h = 0; h < strata.size(); ++h) {
            if (fixes[h] == StratumFix::Free) {
                whole = whole + strata[h].universe;
            }
        }
        return whole;
    }
    return (a * a) / budget;
}

Result<UnknownTotalCell> sizeUnknownTotalCell(const std::vector<SizeStratum>& strata,
                                              const UniverseFigures& universe, double precision,
                                              double z) {
    NeymanAllocationInputs inputs;
    inputs.shares = neymanShares(strata);
    inputs.universes = universesOf(strata);
    inputs.redistribution = Redistribution::Up;
    // Captures by reference, which holds because inputs is local and the callback is not used
    // after this call ends.
    inputs.freeUnits = [&](const std::vector<std::int64_t>& sizes,
                           const std::vector<StratumFix>& fixes) {
        return requiredFreeUnits(strata, universe, precision, z, sizes, fixes);
    };
    // A trial call with all strata free shows an overflow before allocateNeyman has to turn the
    // figure into whole sizes. The zero sizes are placeholders that are never divided by, because
    // only fixed strata read them.
    const double first = inputs.freeUnits(std::vector<std::int64_t>(strata.size(), 0),
                                          std::vector<StratumFix>(strata.size(), StratumFix::Free));
    if (!allFinite(inputs.shares) || !std::isfinite(first) || !std::isfinite(universe.stdDev)) {
        return Error{kValuesTooLarge};
    }
    UnknownTotalCell cell;
    cell.allocation = allocateNeyman(inputs);
    cell.texts = textsOf(cell.allocation, strata);
    for (std::int64_t size : cell.allocation.sizes) {
        cell.total = static_cast<double>(size) + cell.total;
    }
    return cell;
}

} // namespace tolvane::samplesize
