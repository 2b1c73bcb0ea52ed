#include "stats/student_t.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tolvane::stats {

namespace {

constexpr double kSearchHigh = 4.0;
constexpr double kTolerance = 1e-14;
constexpr int kMaxMidpoints = 1000;
constexpr int kSeriesTerms = 100;

// 2 / B(nu/2, 1/2), built as a product so that no gamma function is needed.
double betaConstant(long nu) {
    double c = 0.0;
    if (nu % 2 == 0) {
        c = 1.0;
        for (long j = 1; j <= nu / 2 - 1; ++j) {
            const double a = 2.0 * static_cast<double>(j) + 1.0;
            c = c * a / (a - 1.0);
        }
    } else {
        c = 4.0 / (4.0 * std::atan(1.0));
        for (long j = 1; j <= (nu - 1) / 2 - 1; ++j) {
            const double a = 2.0 * static_cast<double>(j) + 2.0;
            c = c * a / (a - 1.0);
        }
    }
    return c;
}

// The distribution function with the constant c = 2 / B(nu/2, 1/2) already known.
double distributionWithConstant(double x, long nu, double c) {
    const double x2 = x * x;
    const double w = x2 / (x2 + static_cast<double>(nu));
    const double h = static_cast<double>(nu) / 2.0;
    const double p = std::pow(1.0 - w, h) * std::pow(w, 0.5);
    double series = 0.0;
    if (w != 0.0) {
        series = c;
        double logTerm = std::log(c);
        const double logW = std::log(w);
        for (int i = 1; i <= kSeriesTerms; ++i) {
            const double r = std::log((i - 1 + 0.5 + h) / (i + 0.5));
            series += std::exp((r + logTerm) + i * logW);
            logTerm += r;
        }
    }
    return (p * series + 1.0) * 0.5;
}

// The value written with 14 decimals and read back, as the table of t values keeps it.
double roundTo14Decimals(double x) {
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed, 14);
    double rounded = x;
    std::from_chars(text.data(), written.ptr, rounded);
    return rounded;
}

// Bisection for P(T <= t) = level / 200 + 0.5; false when it does not settle.
bool searchLevel(long nu, double level, double& t) {
    const double target = level / 200.0 + 0.5;
    // The constant depends on nu alone: built once per search, not once per midpoint.
    const double c = betaConstant(nu);
    double lo = 0.0;
    double hi = kSearchHigh;
    double x = hi;
    for (int midpoints = 1; midpoints <= kMaxMidpoints; ++midpoints) {
        const double previous = x;
        x = (lo + hi) / 2.0;
        if (distributionWithConstant(x, nu, c) < target) {
            lo = x;
        } else {
            hi = x;
        }
        if (std::fabs(x - previous) - kTolerance <= 0.0) {
            t = roundTo14Decimals(x);
            return true;
        }
    }
    return false;
}

} // namespace

double tDistributionFunction(double x, long nu) {
    return distributionWithConstant(x, nu, betaConstant(nu));
}

Result<TValues> studentTValue(long degreesOfFreedom) {
    TValues values;
    switch (degreesOfFreedom) {
    case 1:
        return TValues{3.077683537175, 6.313751514675, 12.706204736175};
    case 2:
        return TValues{1.885618083164, 2.919985580354, 4.30265272975};
    case 3:
        return TValues{1.637744353696, 2.353363434802, 3.182446305284};
    default:
        break;
    }
    if (degreesOfFreedom <= 0) {
        return values;
    }
    if (!searchLevel(degreesOfFreedom, 80.0, values.t80) ||
        !searchLevel(degreesOfFreedom, 90.0, values.t90) ||
        !searchLevel(degreesOfFreedom, 95.0, values.t95)) {
        return Error{"Program was unable to determine a t-value"};
    }
    return values;
}

} // namespace tolvane::stats
