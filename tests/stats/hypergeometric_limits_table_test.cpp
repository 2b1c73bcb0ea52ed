// The exact limits at every sample size: a stored table of 6,248 cases recorded while every
// probability was summed term by term (recipe in the table's own header) reproduced digit for
// digit, and, for samples too large for that sum to finish, each limit checked against its
// definition with an independent reference.
#include "stats/hypergeometric_limits.h"
#include "support/core/file_contents.h"
#include "support/core/stored_table.h"
#include "tools/limit_status_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace tolvane::stats;
using tolvane::test_support::splitFields;
using tolvane::test_support::storedNumber;

namespace {

// ---- Independent reference -------------------------------------------------------------------
// P(X <= K) and P(X >= K) for X hypergeometric (N items, M marked, n drawn), in long double,
// from the ratios of neighbouring terms h(x + 1) / h(x) = (M - x)(n - x) / ((x + 1)(N - M - n + x
// + 1)), summed outward from the mode in both directions and divided by the whole sum, so that no
// single term needs factorials.  Terms below 10^-40 of the mode's are left out (the terms are
// log-concave, so what is left out is of that order).  It shares nothing with the program's
// sums: no logarithms, no saddle point, no scaled mantissa.
struct Tails {
    long double atMost = 0;  // P(X <= K)
    long double atLeast = 0; // P(X >= K)
};

Tails referenceTails(std::int64_t N, std::int64_t n, std::int64_t M, std::int64_t K) {
    const std::int64_t xmin = std::max<std::int64_t>(0, n - (N - M));
    const std::int64_t xmax = std::min(n, M);
    const std::int64_t mode = std::clamp<std::int64_t>((n + 1) * (M + 1) / (N + 2), xmin, xmax);
    const long double negligible = 1e-40L;
    long double total = 1;
    long double atMost = mode <= K ? 1 : 0;
    long double atLeast = mode >= K ? 1 : 0;
    long double w = 1;
    for (std::int64_t x = mode; x > xmin && w > negligible; --x) {
        w *= static_cast<long double>(x) * static_cast<long double>(N - M - n + x) /
             (static_cast<long double>(M - x + 1) * static_cast<long double>(n - x + 1));
        total += w;
        atMost += x - 1 <= K ? w : 0;
        atLeast += x - 1 >= K ? w : 0;
    }
    w = 1;
    for (std::int64_t x = mode; x < xmax && w > negligible; ++x) {
        w *= static_cast<long double>(M - x) * static_cast<long double>(n - x) /
             (static_cast<long double>(x + 1) * static_cast<long double>(N - M - n + x + 1));
        total += w;
        atMost += x + 1 <= K ? w : 0;
        atLeast += x + 1 >= K ? w : 0;
    }
    return {atMost / total, atLeast / total};
}

// How far the term-by-term sum the limits follow may lie from the exact probability, relative:
// six roundings for each of its n first-term factors and eight for each of its K later terms,
// generously (every step rounds at most twice).
double termByTermRounding(std::int64_t n, std::int64_t K) {
    return (6.0 * static_cast<double>(n) + 8.0 * static_cast<double>(K) + 64) * 0x1.0p-53;
}

// Checks both limits by their definition: the upper limit is the largest M with P(X <= k) >
// alpha, the lower one the smallest M with P(X >= k) > alpha.  A probability within the term-by-
// term sum's own rounding of alpha may fall on either side.
void expectLimitsByDefinition(std::int32_t N, std::int32_t n, std::int32_t k, double alpha,
                              std::int32_t lower, std::int32_t upper) {
    const long double slack = termByTermRounding(n, k) + 1e-15;
    const long double a = alpha;
    if (k == n) {
        EXPECT_EQ(upper, N);
    } else {
        EXPECT_GT(referenceTails(N, n, upper, k).atMost, a * (1 - slack)) << "at the upper limit";
        if (upper < N) {
            EXPECT_LE(referenceTails(N, n, upper + 1, k).atMost, a * (1 + slack))
                << "above the upper limit";
        }
    }
    if (k == 0) {
        EXPECT_EQ(lower, 0);
    } else {
        EXPECT_GT(referenceTails(N, n, lower, k).atLeast, a * (1 - slack)) << "at the lower limit";
        if (lower > 0) {
            EXPECT_LE(referenceTails(N, n, lower - 1, k).atLeast, a * (1 + slack))
                << "below the lower limit";
        }
    }
}

// ---- The stored table ------------------------------------------------------------------------
struct StoredCase {
    std::int32_t N = 0, n = 0, k = 0;
    int percent = 0;
    int sides = 0;
    LimitSearchRules rules = LimitSearchRules::Appraisal;
    std::string status;
    std::int32_t lower = 0, upper = 0;
    std::string line;

    double alpha() const {
        const HypergeometricLevel* level = hypergeometricLevel(percent);
        return sides == 1 ? level->alphaOneSided : level->alphaTwoSided;
    }
};

std::vector<StoredCase> storedCases() {
    std::vector<StoredCase> cases;
    for (const std::string& line : tolvane::test_support::readLines(
             std::string(TOLVANE_FIXTURES_DIR) + "/exact_limits/limits-table.txt")) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> fields = splitFields(line, ';');
        EXPECT_EQ(fields.size(), 9u) << line;
        if (fields.size() != 9) {
            continue;
        }
        StoredCase c;
        c.N = storedNumber<std::int32_t>(fields[0]);
        c.n = storedNumber<std::int32_t>(fields[1]);
        c.k = storedNumber<std::int32_t>(fields[2]);
        c.percent = storedNumber<int>(fields[3]);
        c.sides = storedNumber<int>(fields[4]);
        c.rules =
            fields[5] == "S" ? LimitSearchRules::SampleSizeSearch : LimitSearchRules::Appraisal;
        c.status = fields[6];
        if (c.status == "complete") {
            c.lower = storedNumber<std::int32_t>(fields[7]);
            c.upper = storedNumber<std::int32_t>(fields[8]);
        }
        c.line = line;
        cases.push_back(c);
    }
    return cases;
}

} // namespace

TEST(HypergeometricLimitsTable, EveryStoredCaseGivesTheStoredLimits) {
    const std::vector<StoredCase> cases = storedCases();
    ASSERT_GE(cases.size(), 6000u);
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.line);
        const HypergeometricLevel* level = hypergeometricLevel(c.percent);
        const HypergeometricLimitsResult result =
            HypergeometricLimits(c.N, c.n, c.k, level->z, c.alpha(), c.rules);
        ASSERT_EQ(limitStatusText(result.status), c.status);
        if (result.complete()) {
            EXPECT_EQ(result.lower, c.lower);
            EXPECT_EQ(result.upper, c.upper);
        }
    }
}

TEST(HypergeometricLimitsTable, TheReferenceAgreesWithTheStoredLimits) {
    for (const StoredCase& c : storedCases()) {
        if (c.status == "complete") {
            SCOPED_TRACE(c.line);
            expectLimitsByDefinition(c.N, c.n, c.k, c.alpha(), c.lower, c.upper);
        }
    }
}

TEST(HypergeometricLimitsTable, LargeSamplesMeetTheDefinition) {
    struct Large {
        std::int32_t N, n, k;
    };
    // Samples from 400,000 items to nearly the whole of the largest universe (the benchmarks'
    // cases among them), far beyond what the term-by-term sums finish in a test's time.
    const Large cases[] = {
        {2147483647, 400000, 200000},        {2147483647, 4000000, 2000000},
        {2147483647, 4000000, 17},           {2147483647, 2147483000, 1073741500},
        {2147483647, 2147483000, 0},         {2147483647, 2147483000, 2147483000},
        {2147483647, 2147483000, 5},         {2147483647, 2147483000, 2147482990},
        {2147483647, 1000000000, 123456789}, {2147483647, 123456789, 61728394},
        {1999999999, 1999000000, 999500000}, {300000000, 250000000, 7},
        {2147483647, 30000000, 29999000},    {100000000, 99999999, 50000000},
    };
    for (const Large& c : cases) {
        for (int percent : {80, 90, 95}) {
            for (int sides : {2, 1}) {
                if (sides == 1 && c.k != 0 && c.k != c.n) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << c.N << ";" << c.n << ";" << c.k << " at "
                                                << percent << " " << sides << "-sided");
                const HypergeometricLevel* level = hypergeometricLevel(percent);
                const double alpha = sides == 1 ? level->alphaOneSided : level->alphaTwoSided;
                const HypergeometricLimitsResult result =
                    HypergeometricLimits(c.N, c.n, c.k, level->z, alpha);
                ASSERT_TRUE(result.complete());
                expectLimitsByDefinition(c.N, c.n, c.k, alpha, result.lower, result.upper);
            }
        }
    }
}
