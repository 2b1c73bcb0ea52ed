#include "stats/hypergeometric_cdf_enclosure.h"

#include "stats/hypergeometric_log_term.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane::stats {

namespace {

constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;
constexpr double kScale = 1e12; // the scale of HypergeometricCdf's mantissa and exponent
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Below this logarithm a first term is taken as 0, with kNegligible as its bound: no term of a
// log-concave distribution whose neighbour ratio keeps it this small can add up to more.
constexpr double kUnderflowLog = -700.0;
constexpr double kNegligible = 1e-290;
constexpr int kBlock = 16; // terms between two looks at the bounds
// From this sample size on, the literal sum's rounding is bounded with its rescales counted
// (below it a literal sum costs a few milliseconds at most).
constexpr std::int64_t kFineRoundingCount = 1 << 20;

// The literal sum leaves out its first terms while its exponent is -2 or lower.  Each such term
// is at most 10^-12 times the growth of the mantissa beyond the scale in single steps whose
// ratio exceeds 10^12 (the mantissa is rescaled once a step).  Returns that growth (1 in all
// but extreme cases), or infinity when it is too large for the bounds below to be useful.
double leftOutTermGrowth(std::int64_t N, std::int64_t n, std::int64_t M, std::int64_t xmin,
                         std::int64_t K) {
    double growth = 1.0;
    for (std::int64_t j = 1; j <= K - xmin; ++j) {
        const double ratio =
            static_cast<double>(M - xmin - j + 1) * static_cast<double>(n - xmin - j + 1) /
            (static_cast<double>(xmin + j) * static_cast<double>(N - M - n + xmin + j));
        // The ratios fall from step to step (log-concavity), so the first small one ends it.
        if (!(ratio > kScale * (1 - 1e-9))) {
            break;
        }
        growth *= ratio / kScale * (1 + 1e-9);
        if (growth > 100) {
            return kInfinity;
        }
    }
    return growth;
}

// Bound on the rounding of the literal sum, relative to its value.  Every operation of the
// literal rounds once, by at most u relative; the constant 10^-12 it multiplies by is itself
// rounded, which counts as one more.  Its value is the sum of its first term and the m = K - xmin
// later ones, all positive, each later term formed from the one before:
//   first term: n factors of a product, each a product and a quotient of exact whole numbers
//     (2 roundings), plus a rescale by 10^12 or 10^-12 (at most 2) each time the running
//     product leaves [10^-12, 10^12): R1 times;
//   later term j: the term before times two exact whole numbers over a product of two (4),
//     a rescale by 10^-12 (1) each time it passes 10^12: R2 times in all, and the addend scaled
//     to its exponent (at most 2);
//   the additions: positive addends summed in order, so each addend takes part in at most m
//     of them.
// Each term's relative rounding is therefore at most (2 n + 2 R1 + 4 m + R2 + 2 + m) u; first-
// order bounds hold with 1 % to spare while that count times u stays below 10^-3.
//
// The rescales: a rescale moves the running product by 12 decades and it stays within 12 decades
// of 1 after it.  The first term's factors fall below 1 and then (from i + 1 = N - i on) rise, so
// its product falls to its least value Pmin and then rises to the term, itself at most 1:
// R1 <= 2 (decades from Pmin to 1) / 12 + 4 (with xmin = 0 it only falls, to the term).  Every
// factor of Pmin is at least the matching one of the least product of all factors below 1,
//   Pmin >= [M! / (M - xmin)!] [(N - xmin)! / N!] [j! / xmin!] [(N - j)! / (N - xmin)!],
// j = min(n, (N - 1) / 2 rounded up), the factors of the first term's loop that are below 1
// (log-gamma, with room for its rounding).  The later terms rise from the first term to at most
// 1: R2 <= (decades from the first term to 1) / 12 + 2.
double literalRelativeRounding(std::int64_t N, std::int64_t n, std::int64_t M, std::int64_t xmin,
                               std::int64_t K) {
    const double m = static_cast<double>(K - xmin);
    // At most one rescale a factor and one a later term: R1 <= n, R2 <= m.  Close enough for
    // small samples, where the finer count below would cost more than it saves.
    double R1 = static_cast<double>(n);
    double R2 = m;
    if (n >= kFineRoundingCount) {
        const auto lg = [](std::int64_t x) { return std::lgamma(static_cast<double>(x) + 1); };
        const std::int64_t j = std::clamp<std::int64_t>(N / 2, xmin, n);
        const double parts[] = {lg(M), -lg(M - xmin), lg(N - xmin), -lg(N),
                                lg(j), -lg(xmin),     lg(N - j),    -lg(N - xmin)};
        double logPmin = 0.0;
        double magnitude = 0.0;
        for (double part : parts) {
            logPmin += part;
            magnitude += std::fabs(part);
        }
        const double decadesToPmin = std::max(0.0, -logPmin + 1e-12 * magnitude + 1) / std::log(10);
        const LogTerm first = logHypergeometricTerm(N, n, M, xmin);
        const double decadesToFirst =
            std::max(0.0, -(first.value - first.error) + 1) / std::log(10);
        // With xmin = 0 every factor is below 1 and the product falls to the term itself.
        R1 = std::min(R1, xmin == 0 ? decadesToFirst / 12 + 2 : 2 * decadesToPmin / 12 + 4);
        R2 = std::min(R2, decadesToFirst / 12 + 2);
    }
    const double count = 2 * static_cast<double>(n) + 2 * R1 + 5 * m + R2 + 2;
    // Beyond first order (never for the universes here, count u < 10^-6): no useful bound.
    return count * kUnitRoundoff < 1e-3 ? count * kUnitRoundoff * 1.01 : kInfinity;
}

// h(c - 1) / h(c) and h(c + 1) / h(c) for the terms h of the distribution, each with two
// products and a quotient.
double ratioDown(std::int64_t N, std::int64_t n, std::int64_t M, std::int64_t c) {
    return static_cast<double>(c) * static_cast<double>(N - M - n + c) /
           (static_cast<double>(M - c + 1) * static_cast<double>(n - c + 1));
}
double ratioUp(std::int64_t N, std::int64_t n, std::int64_t M, std::int64_t c) {
    return static_cast<double>(M - c) * static_cast<double>(n - c) /
           (static_cast<double>(c + 1) * static_cast<double>(N - M - n + c + 1));
}

} // namespace

CdfEnclosure HypergeometricCdfEnclosure(std::int32_t N32, std::int32_t n32, std::int32_t M32,
                                        std::int32_t K32, const EnclosureSettled& settled) {
    const std::int64_t N = N32;
    const std::int64_t n = n32;
    const std::int64_t M = M32;
    const std::int64_t K = K32;
    const std::int64_t xmin = std::max<std::int64_t>(0, n - (N - M));
    const std::int64_t xmax = std::min(n, M);
    if (K < xmin) {
        return {0.0, 0.0}; // the literal sum returns exactly 0 here
    }

    const double literalRounding = literalRelativeRounding(N, n, M, xmin, K);
    const double growth = leftOutTermGrowth(N, n, M, xmin, K);
    if (growth == kInfinity) {
        return {-1.0, 2.0};
    }
    // Every left-out term is at most this (with room for the literal's and our rounding).
    const double leftOutTerm = growth * 1e-12 * (1 + 1e-6);

    // The terms are log-concave: they rise to the mode and fall after it, and the ratio of
    // neighbours only falls outward from the mode.  Sum the side of the asked-for count away
    // from the mode, outward, so that every term is smaller than the one before it.
    const std::int64_t mode = std::clamp<std::int64_t>((n + 1) * (M + 1) / (N + 2), xmin, xmax);
    const bool lowerTail = K < mode; // P summed directly; otherwise 1 - P(X > K)
    if (!lowerTail && K >= xmax) {
        // P is 1; the literal sum leaves out at most its left-out terms.
        const double leftOut = std::min(1.0, leftOutTerm * static_cast<double>(mode - xmin + 1));
        return {1.0 - leftOut - 2 * literalRounding, 1.0 + 2 * literalRounding};
    }
    const std::int64_t first = lowerTail ? K : K + 1;
    const LogTerm start = logHypergeometricTerm(N, n, M, first);
    const double startError = std::expm1(start.error) + 2 * kUnitRoundoff;
    double absoluteSlack = 0.0;
    double term = 0.0;
    if (start.value < kUnderflowLog) {
        absoluteSlack = kNegligible;
    } else {
        term = std::exp(start.value);
    }

    // Left-out terms of the literal sum beyond those seen here: on the lower tail they are the
    // smallest terms summed below (smallSum) or still to come; above the mode they lie below a
    // point whose term exceeds the left-out size, and fall at least as fast as the ratio there.
    double smallSum = 0.0;
    double leftOutAboveMode = -1.0; // not yet bounded
    const auto boundLeftOutAboveMode = [&]() {
        if (leftOutAboveMode >= 0) {
            return leftOutAboveMode;
        }
        leftOutAboveMode = std::min(1.0, leftOutTerm * static_cast<double>(mode - xmin + 1));
        const double sigma = std::sqrt(static_cast<double>(n) * static_cast<double>(M) *
                                       static_cast<double>(N - M) * static_cast<double>(N - n)) /
                             (static_cast<double>(N) * std::sqrt(static_cast<double>(N) + 1));
        std::int64_t offset = static_cast<std::int64_t>(std::ceil(8 * sigma)) + 1;
        for (int tries = 0; tries < 8 && offset > 0; ++tries, offset /= 2) {
            const std::int64_t point = std::max(xmin, mode - offset);
            const LogTerm at = logHypergeometricTerm(N, n, M, point);
            if (at.value - at.error > std::log(leftOutTerm) + 1e-6) {
                if (point == xmin) {
                    leftOutAboveMode = 0.0; // the first term is kept, so nothing is left out
                    break;
                }
                const double ratio = ratioDown(N, n, M, point) * (1 + 8 * kUnitRoundoff);
                if (ratio < 1) {
                    leftOutAboveMode =
                        std::min(leftOutAboveMode, leftOutTerm / (1 - ratio) * (1 + 1e-6));
                }
                break;
            }
        }
        return leftOutAboveMode;
    };

    double sum = 0.0;
    std::int64_t steps = 0;
    std::int64_t c = first;
    const std::int64_t end = lowerTail ? xmin : xmax;
    CdfEnclosure bounds{-1.0, 2.0};
    for (;;) {
        // Add up to one block of terms.
        double next = 0.0;
        double nextRatio = 0.0;
        bool finished = false;
        for (int i = 0; i < kBlock; ++i) {
            sum += term;
            if (lowerTail && term <= leftOutTerm) {
                smallSum += term;
            }
            ++steps;
            if (c == end || term == 0.0) {
                finished = true;
                break;
            }
            nextRatio = lowerTail ? ratioDown(N, n, M, c) : ratioUp(N, n, M, c);
            next = term * nextRatio;
            term = next;
            c += lowerTail ? -1 : 1;
        }
        // Everything not yet added: `term` and all beyond it, which fall at least as fast.
        double remainder = 0.0;
        if (!finished) {
            remainder = nextRatio < 1 ? term / (1 - nextRatio) : kInfinity;
        }
        const double relative =
            startError + (5.0 * static_cast<double>(steps) + 4) * kUnitRoundoff * 1.01;
        const double sumError = relative * sum + absoluteSlack;
        const double tailLow = std::max(0.0, sum - sumError);
        const double tailHigh = sum + sumError + remainder * (1 + relative) + absoluteSlack;
        double trueLow = tailLow;
        double trueHigh = tailHigh;
        if (!lowerTail) {
            trueLow = 1.0 - tailHigh - 2 * kUnitRoundoff;
            trueHigh = 1.0 - tailLow + 2 * kUnitRoundoff;
        }
        const double rounding = literalRounding * std::max(0.0, trueHigh) + kNegligible;
        bounds.high = trueHigh + rounding;
        // Left out by the literal sum: only lowers it.
        const double leftOutCrude = lowerTail ? (smallSum + remainder) * (1 + relative)
                                              : leftOutTerm * static_cast<double>(mode - xmin + 1);
        bounds.low = trueLow - rounding - leftOutCrude;
        if (settled(bounds)) {
            return bounds;
        }
        const bool exhausted =
            finished || remainder * (1 + relative) < 0.01 * (sumError + rounding);
        if (!lowerTail && (exhausted || settled({trueLow - rounding, bounds.high}))) {
            bounds.low = trueLow - rounding - boundLeftOutAboveMode();
            if (settled(bounds) || exhausted) {
                return bounds;
            }
        }
        if (exhausted) {
            return bounds;
        }
    }
}

} // namespace tolvane::stats
