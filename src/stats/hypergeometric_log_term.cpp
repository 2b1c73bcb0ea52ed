#include "stats/hypergeometric_log_term.h"

#include <cmath>
#include <limits>

namespace tolvane::stats {

namespace {

constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;
constexpr double kLog2Pi = 1.837877066409345483560659472811235; // log(2 pi)

// Running value of a logarithm and the sum of the magnitudes that enter it (for the bound).
struct Sum {
    double value = 0.0;
    double magnitude = 0.0;
    void add(double x) {
        value += x;
        magnitude += std::fabs(x);
    }
};

// Stirling's correction log(m!) - (m + 1/2) log m + m - log sqrt(2 pi) for a whole m >= 1.
// Up to 15 from a table (40-digit values from mpmath), above by the asymptotic series, whose
// first left-out term is below 3e-16 at every cut-over used here.
double stirlingCorrection(double m) {
    static constexpr double kTable[16] = {
        0.0, // m = 0 is never asked for
        0.08106146679532725821967026,
        0.04134069595540929409382208,
        0.02767792568499833914878929,
        0.02079067210376509311152277,
        0.01664469118982119216319487,
        0.01387612882307074799874573,
        0.01189670994589177009505572,
        0.01041126526197209649747857,
        0.009255462182712732917728637,
        0.008330563433362871256469319,
        0.007573675487951840794972024,
        0.006942840107209529865664153,
        0.006408994188004207068439631,
        0.005951370112758847735624416,
        0.00555473355196280137103869,
    };
    constexpr double S0 = 1.0 / 12;
    constexpr double S1 = 1.0 / 360;
    constexpr double S2 = 1.0 / 1260;
    constexpr double S3 = 1.0 / 1680;
    constexpr double S4 = 1.0 / 1188;
    if (m <= 15) {
        return kTable[static_cast<int>(m)];
    }
    const double mm = m * m;
    if (m > 500) {
        return (S0 - S1 / mm) / m;
    }
    if (m > 80) {
        return (S0 - (S1 - S2 / mm) / mm) / m;
    }
    if (m > 35) {
        return (S0 - (S1 - (S2 - S3 / mm) / mm) / mm) / m;
    }
    return (S0 - (S1 - (S2 - (S3 - S4 / mm) / mm) / mm) / mm) / m;
}

// The deviance x log(x / mean) + mean - x, formed without cancellation near x = mean by its
// series in v = (x - mean) / (x + mean).  Adds its value to `sum` with the sign given.
void addDeviance(Sum& sum, double sign, double x, double mean) {
    const double difference = x - mean;
    // The rounding of the mean moves the deviance by about |x - mean| times its relative error.
    sum.magnitude += std::fabs(difference);
    if (std::fabs(difference) < 0.1 * (x + mean)) {
        const double v = difference / (x + mean);
        double s = difference * v;
        const double v2 = v * v;
        double ej = 2 * x * v;
        for (int j = 1; j < 1000; ++j) {
            ej *= v2;
            const double next = s + ej / (2 * j + 1);
            if (next == s) {
                break;
            }
            s = next;
        }
        sum.add(sign * s);
        return;
    }
    const double xLog = x * std::log(x / mean);
    sum.add(sign * xLog);
    sum.add(sign * mean);
    sum.add(-sign * x);
}

// Adds sign * log b(x; m, p) with q = 1 - p (both passed, so that neither is rounded twice).
void addLogBinomial(Sum& sum, double sign, double x, double m, double p, double q) {
    if (m == 0) {
        return; // x = 0: probability 1
    }
    if (x == 0) {
        if (p < 0.1) {
            addDeviance(sum, -sign, m, m * q);
            sum.add(-sign * m * p);
        } else {
            sum.add(sign * m * std::log(q));
        }
        return;
    }
    if (x == m) {
        if (q < 0.1) {
            addDeviance(sum, -sign, m, m * p);
            sum.add(-sign * m * q);
        } else {
            sum.add(sign * m * std::log(p));
        }
        return;
    }
    sum.add(sign * stirlingCorrection(m));
    sum.add(-sign * stirlingCorrection(x));
    sum.add(-sign * stirlingCorrection(m - x));
    addDeviance(sum, -sign, x, m * p);
    addDeviance(sum, -sign, m - x, m * q);
    sum.add(-sign * 0.5 * kLog2Pi);
    sum.add(-sign * 0.5 * std::log(x));
    sum.add(-sign * 0.5 * std::log1p(-x / m));
}

} // namespace

LogTerm logHypergeometricTerm(std::int64_t N, std::int64_t n, std::int64_t M, std::int64_t x) {
    const double universe = static_cast<double>(N);
    const double p = static_cast<double>(n) / universe;
    const double q = static_cast<double>(N - n) / universe;
    Sum sum;
    addLogBinomial(sum, 1, static_cast<double>(x), static_cast<double>(M), p, q);
    addLogBinomial(sum, 1, static_cast<double>(n - x), static_cast<double>(N - M), p, q);
    addLogBinomial(sum, -1, static_cast<double>(n), universe, p, q);
    return {sum.value, 64 * kUnitRoundoff * (sum.magnitude + 1)};
}

} // namespace tolvane::stats
