#include "stats/hypergeometric_limits.h"

#include "stats/hypergeometric_cdf_answers.h"
#include "stats/round_half_even.h"

#include <cmath>

namespace tolvane::stats {

namespace {

constexpr double kProbabilityCutoff = 0.00001;
constexpr double kStartCapFactor = 0.95;
constexpr double kCoarseFraction = 0.1;
constexpr int kCoarseSteps = 11;
constexpr int kBisectionLimit = 100;

const HypergeometricLevel kLevels[] = {
    {80, 1.28155, 0.10, 0.20},
    {90, 1.64485, 0.05, 0.10},
    {95, 1.95996, 0.025, 0.05},
    {99, 2.57583, 0.005, 0.0},
};

// Coarse steps disregard probabilities below the cut-off.
double withCutoff(double P) {
    return P < kProbabilityCutoff ? 0.0 : P;
}

// What one search needs to know of its call.
struct Search {
    std::int32_t N;
    std::int32_t n;
    std::int32_t k;
    double alpha;
    double Np; // N times the sample rate, the projected count
    double zs; // z times the standard error of the projected count
    LimitSearchRules rules;
    HypergeometricCdfAnswers* answers;

    // The answer of a monotone question about P(X <= K) with M marked universe items.
    template <class Question> bool ask(std::int64_t M, std::int32_t K, Question question) const {
        return answers->answer(N, n, static_cast<std::int32_t>(M), K, question);
    }
    bool stopsOnFailedBracket() const { return rules == LimitSearchRules::SampleSizeSearch; }
};

struct LimitOutcome {
    std::int64_t value = 0;
    LimitSearchStatus status = LimitSearchStatus::Complete;
};

// Largest M with P(X <= k) > alpha.
LimitOutcome searchUpper(const Search& s) {
    const auto start = [&s] {
        std::int64_t U0 = roundHalfEven(s.Np + s.zs);
        if (static_cast<double>(U0) > kStartCapFactor * s.N) {
            U0 = s.N;
        }
        return U0;
    };

    // Bracket from above: step towards N until the probability falls below alpha.
    std::int64_t U0 = start();
    const bool spanUniverse = s.stopsOnFailedBracket() && s.k == 0;
    std::int64_t Uhigh = U0;
    bool found = false;
    for (int j = 1; j <= kCoarseSteps; ++j) {
        const double distance =
            spanUniverse ? static_cast<double>(s.N) : static_cast<double>(s.N - U0);
        std::int64_t M = U0 + roundHalfEven(distance * kCoarseFraction * (j - 1));
        if (M > s.N) {
            M = s.N;
        }
        Uhigh = M;
        if (s.ask(M, s.k, [&s](double P) { return withCutoff(P) - s.alpha < 0; })) {
            found = true;
            break;
        }
    }
    if (!found && s.stopsOnFailedBracket()) {
        return {0, LimitSearchStatus::UpperTopNotFound};
    }

    // Bracket from below: step back towards N p until the probability exceeds alpha.
    U0 = start();
    std::int64_t Ulow = U0;
    found = false;
    for (int j = 1; j <= kCoarseSteps; ++j) {
        const std::int64_t M =
            U0 - roundHalfEven((static_cast<double>(U0) - s.Np) * kCoarseFraction * (j - 1));
        Ulow = M;
        if (s.ask(M, s.k, [&s](double P) { return withCutoff(P) - s.alpha > 0; })) {
            found = true;
            break;
        }
    }
    if (!found && s.stopsOnFailedBracket()) {
        return {0, LimitSearchStatus::UpperBottomNotFound};
    }

    // Bisection; a probability equal to alpha moves the high end.
    for (int counter = 1; Uhigh - Ulow != 1;) {
        const std::int64_t M =
            roundHalfEven(static_cast<double>(Ulow) + static_cast<double>(Uhigh - Ulow) / 2);
        if (s.ask(M, s.k, [&s](double P) { return P - s.alpha > 0; })) {
            Ulow = M;
        } else {
            Uhigh = M;
        }
        if (++counter > kBisectionLimit) {
            return {0, LimitSearchStatus::IterationLimit};
        }
    }
    return {Ulow, LimitSearchStatus::Complete};
}

// Smallest M with 1 - P(X <= k - 1) > alpha.
LimitOutcome searchLower(const Search& s) {
    const std::int32_t K = s.k - 1;

    // Bracket from above: from the start step towards N p until at least k marked items in the
    // sample become more likely than alpha.
    std::int64_t L0 = roundHalfEven(s.Np - s.zs);
    if (L0 < K) {
        L0 = K;
    }
    const bool spanUniverse = s.stopsOnFailedBracket() && K == 0;
    std::int64_t Lhigh = L0;
    bool found = false;
    for (int j = 1; j <= kCoarseSteps; ++j) {
        const double distance =
            spanUniverse ? static_cast<double>(s.N) : s.Np - static_cast<double>(L0);
        std::int64_t M = L0 + roundHalfEven(distance * kCoarseFraction * (j - 1));
        if (M > s.N) {
            M = s.N;
        }
        Lhigh = M;
        if (s.ask(M, K, [&s](double P) { return 1 - withCutoff(P) - s.alpha > 0; })) {
            found = true;
            break;
        }
    }
    if (!found && s.stopsOnFailedBracket()) {
        return {0, LimitSearchStatus::LowerTopNotFound};
    }

    // Bracket from below: step towards 0, where the cumulative probability is 1.
    L0 = roundHalfEven(s.Np - s.zs);
    if (L0 < 0) {
        L0 = 0;
    }
    std::int64_t Llow = L0;
    found = false;
    for (int j = 1; j <= kCoarseSteps; ++j) {
        std::int64_t M = L0 - roundHalfEven(static_cast<double>(L0) * kCoarseFraction * (j - 1));
        if (M < 0) {
            M = 0;
        }
        Llow = M;
        if (s.ask(M, K, [&s](double P) { return 1 - withCutoff(P) - s.alpha < 0; })) {
            found = true;
            break;
        }
    }
    if (!found && s.stopsOnFailedBracket()) {
        return {0, LimitSearchStatus::LowerBottomNotFound};
    }

    // Bisection; here the cut-off applies too.
    for (int counter = 1; Lhigh - Llow != 1;) {
        const std::int64_t M =
            roundHalfEven(static_cast<double>(Llow) + static_cast<double>(Lhigh - Llow) / 2);
        if (s.ask(M, K, [&s](double P) { return 1 - withCutoff(P) - s.alpha > 0; })) {
            Lhigh = M;
        } else {
            Llow = M;
        }
        if (++counter > kBisectionLimit) {
            return {0, LimitSearchStatus::IterationLimit};
        }
    }
    return {Lhigh, LimitSearchStatus::Complete};
}

} // namespace

HypergeometricLimitsResult HypergeometricLimits(std::int32_t N, std::int32_t n, std::int32_t k,
                                                double z, double alpha, LimitSearchRules rules,
                                                HypergeometricCdfAnswers* answers) {
    const double p = static_cast<double>(k) / n;
    // Variance of the projected count N p with the finite-universe factor.
    const double variance = (1 - p) * p * N * static_cast<double>(N - n) / (n - 1);
    // Without the caller's answers, the search's own: a count asked about twice is summed once.
    HypergeometricCdfAnswers own;
    const Search search{
        N, n, k, alpha, N * p, z * std::sqrt(variance), rules, answers != nullptr ? answers : &own};

    HypergeometricLimitsResult result;
    std::int64_t upper = N;
    if (k != n) {
        const LimitOutcome outcome = searchUpper(search);
        if (outcome.status != LimitSearchStatus::Complete) {
            result.status = outcome.status;
            return result;
        }
        upper = outcome.value;
    }
    std::int64_t lower = 0;
    if (k != 0) {
        const LimitOutcome outcome = searchLower(search);
        if (outcome.status != LimitSearchStatus::Complete) {
            result.status = outcome.status;
            return result;
        }
        lower = outcome.value;
    }

    // Counts outside k .. N - (n - k) are impossible; keep a limit from a coarse bracket that
    // found no change inside them.
    const std::int64_t highest = static_cast<std::int64_t>(N) - (n - k);
    const std::int64_t lowest = rules == LimitSearchRules::SampleSizeSearch ? k - 1 : k;
    if (upper > highest) {
        upper = highest;
    }
    if (k != 0 && lower < lowest) {
        lower = lowest;
    }
    result.lower = static_cast<std::int32_t>(lower);
    result.upper = static_cast<std::int32_t>(upper);
    return result;
}

const HypergeometricLevel* hypergeometricLevel(int percent) {
    for (const HypergeometricLevel& level : kLevels) {
        if (level.percent == percent) {
            return &level;
        }
    }
    return nullptr;
}

} // namespace tolvane::stats
