// The bounds on HypergeometricCdf's value: the single log-probabilities against 50-digit
// values, and the bounds against the term-by-term value itself over many arguments.
#include "stats/hypergeometric_cdf.h"
#include "stats/hypergeometric_cdf_answers.h"
#include "stats/hypergeometric_cdf_enclosure.h"
#include "stats/hypergeometric_log_term.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace tolvane::stats;

TEST(HypergeometricLogTerm, AgreesWithFiftyDigitValuesWithinItsOwnBound) {
    struct Case {
        std::int64_t N, n, M, x;
        double logTerm; // mpmath, 50 digits: log C(M, x) + log C(N - M, n - x) - log C(N, n)
    };
    // clang-format off
    const Case cases[] = {
        {1000, 100, 50, 5, -1.662204799031188946567},
        {999999999, 66541, 499999999, 33270, -5.778556140678007344284},
        {999999999, 66541, 500000000, 33000, -7.977939788504262089055},
        {1000000, 37182, 500000, 18591, -5.468642673189564745028},
        {20, 10, 10, 0, -12.12679131460245443921},
        {20, 10, 10, 10, -12.12679131460245443921},
        {100, 100, 30, 30, 0.0},
        {40, 20, 20, 9, -1.586444523654166211405},
        {999999999, 2, 1, 1, -20.03011865538646584624},
        {5000, 3000, 4990, 2990, -5.114266390634522964872},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.N << " " << c.n << " " << c.M << " " << c.x);
        const LogTerm term = logHypergeometricTerm(c.N, c.n, c.M, c.x);
        EXPECT_LE(std::fabs(term.value - c.logTerm), term.error);
        EXPECT_LT(term.error, 1e-11); // tight enough to be useful
    }
}

namespace {

struct Arguments {
    std::int32_t N, n, M, K;
};

// Universes from 2 to a billion, samples up to 70,000 items, marked counts and asked-for counts
// anywhere in their ranges, with a bias towards the middle of the distribution where the sums
// are hardest to bound.
std::vector<Arguments> randomArguments(int count) {
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Arguments> all;
    while (static_cast<int>(all.size()) < count) {
        const auto N = static_cast<std::int32_t>(std::exp(unit(random) * std::log(1e9))) + 1;
        const auto n = std::clamp<std::int32_t>(
            static_cast<std::int32_t>(std::exp(unit(random) * std::log(70000.0))), 1, N);
        const auto M = static_cast<std::int32_t>(unit(random) * N);
        const std::int32_t xmin = std::max(0, n - (N - M));
        const std::int32_t xmax = std::min(n, M);
        const double mean = static_cast<double>(n) * M / N;
        const double sd = std::sqrt(std::max(1.0, mean * (1 - static_cast<double>(M) / N)));
        const double where = unit(random) < 0.7 ? mean + sd * 6 * (unit(random) - 0.5)
                                                : xmin + unit(random) * (xmax - xmin + 1);
        const auto K = std::clamp<std::int32_t>(static_cast<std::int32_t>(where), 0, n);
        all.push_back({N, n, M, K});
    }
    return all;
}

} // namespace

TEST(HypergeometricCdfEnclosure, HoldsTheTermByTermValue) {
    for (const Arguments& a : randomArguments(3000)) {
        SCOPED_TRACE(testing::Message() << a.N << " " << a.n << " " << a.M << " " << a.K);
        const double P = HypergeometricCdf(a.N, a.n, a.M, a.K);
        const CdfEnclosure bounds = HypergeometricCdfEnclosure(
            a.N, a.n, a.M, a.K, [](const CdfEnclosure&) { return false; });
        EXPECT_LE(bounds.low, P);
        EXPECT_GE(bounds.high, P);
        // Useful: narrow compared with the steps of a search over the marked count.
        if (bounds.low > -1) {
            EXPECT_LT(bounds.high - bounds.low, 1e-8);
        }
    }
}

TEST(HypergeometricCdfAnswers, AnswersAsTheTermByTermValueDoes) {
    HypergeometricCdfAnswers answers;
    const double thresholds[] = {0.00001, 0.005, 0.025, 0.05, 0.1, 0.9, 0.975};
    for (const Arguments& a : randomArguments(2000)) {
        const double P = HypergeometricCdf(a.N, a.n, a.M, a.K);
        for (double threshold : thresholds) {
            const auto below = [threshold](double value) { return value < threshold; };
            EXPECT_EQ(answers.answer(a.N, a.n, a.M, a.K, below), below(P));
        }
        // A threshold at the value itself can only be answered by the value.
        const auto atValue = [P](double value) { return value - P > 0; };
        EXPECT_FALSE(answers.answer(a.N, a.n, a.M, a.K, atValue));
    }
    EXPECT_GT(answers.literalEvaluations(), 0);
}

TEST(HypergeometricCdfEnclosure, HoldsTheTermByTermValueForLargeSamples) {
    // Samples from 1,048,576 to 3,000,000 items, where the literal sum's rounding is bounded with
    // its rescales counted; asked-for counts within a few standard deviations of the mean.
    std::mt19937_64 random(38);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 40; ++i) {
        const auto n = static_cast<std::int32_t>(
            std::exp(std::log(1048576.0) + unit(random) * std::log(3e6 / 1048576)));
        const auto N = static_cast<std::int32_t>(
            std::min(2147483647.0, n + std::exp(unit(random) * std::log(2147483647.0 - n))));
        const auto M = static_cast<std::int32_t>(unit(random) * N);
        const double mean = static_cast<double>(n) * M / N;
        const double sd = std::sqrt(std::max(1.0, mean * (1 - static_cast<double>(M) / N)));
        const auto K = std::clamp<std::int32_t>(
            static_cast<std::int32_t>(mean + sd * 8 * (unit(random) - 0.5)), 0, n);
        SCOPED_TRACE(testing::Message() << N << " " << n << " " << M << " " << K);
        const double P = HypergeometricCdf(N, n, M, K);
        const CdfEnclosure bounds =
            HypergeometricCdfEnclosure(N, n, M, K, [](const CdfEnclosure&) { return false; });
        EXPECT_LE(bounds.low, P);
        EXPECT_GE(bounds.high, P);
        if (bounds.low > -1) {
            EXPECT_LT(bounds.high - bounds.low, 1e-8);
        }
    }
}
