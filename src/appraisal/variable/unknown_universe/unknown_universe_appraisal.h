// The variable appraisal with an unknown universe size: a first sample of n1 items from a
// universe of N1 items estimates the size of the appraisal's universe, N^ = m1 x N1; a second
// sample of n2 items from that universe gives the mean m2; the total is T = N^ x m2, and its
// variance that of a product of two independent estimates.  Limits and precision at 80, 90 and
// 95 percent follow with the normal quantiles.
#pragma once

#include "platform/result.h"
#include "state/unknown_universe_state.h"
#include "stats/normal_limits.h"

#include <array>
#include <string>

namespace tolvane::appraisal::variable {

// The texts of the input screen's seven boxes, as typed (thousands separators allowed).
struct UnknownUniverseTexts {
    std::string universe1; // N1, the universe the first sample was drawn from
    std::string sample1;   // n1
    std::string mean1;     // m1
    std::string stdDev1;   // s1
    std::string sample2;   // n2
    std::string mean2;     // m2
    std::string stdDev2;   // s2
};

struct UnknownUniverseInputs {
    double universe1 = 0.0;
    double sample1 = 0.0;
    double mean1 = 0.0;
    double stdDev1 = 0.0;
    double sample2 = 0.0;
    double mean2 = 0.0;
    double stdDev2 = 0.0;
};

// The values of the seven texts, or why there are none: an empty box gives "There was
// incomplete information specified in the input screen."; a text that is no number names its
// figure.
Result<UnknownUniverseInputs> readUnknownUniverseInputs(const UnknownUniverseTexts& texts);

struct UnknownUniverseAppraisal {
    double universeEstimate = 0.0; // N^ = m1 x N1
    double total = 0.0;            // T = N^ x m2
    double universeStdError = 0.0; // SE(N^) = N1 x sqrt(1 - n1/N1) x s1 / sqrt(n1)
    double meanStdError = 0.0;     // SE(m2) = sqrt(1 - n2/N^) x s2 / sqrt(n2)
    double variance = 0.0;         // V = SE(N^)^2 m2^2 + SE(m2)^2 N^2 - SE(N^)^2 SE(m2)^2
    double stdError = 0.0;         // sqrt(V)
    std::array<stats::ConfidenceLimits, 3> limits{}; // 80, 90, 95 percent
};

// Computes the appraisal.  Refused, with the message shown to the user: a universe size or a
// sample size of 0, a first sample larger than its universe, a second sample larger than the
// estimated universe ("The sample size for the variable estimation is larger than the estimated
// universe size.  The program is exiting."), and figures for which V is negative.
Result<UnknownUniverseAppraisal> appraiseUnknownUniverse(const UnknownUniverseInputs& inputs);

void storeUnknownUniverseResults(const UnknownUniverseAppraisal& appraisal,
                                 state::UnknownUniverseResultsState& results);

} // namespace tolvane::appraisal::variable
