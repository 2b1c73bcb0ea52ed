/*
 * Answers a yes/no question about a cumulative probability from remembered bounds, else from fresh
 * ones, and forms the full sum only when both leave it open.
 */
#include "stats/hypergeometric_cdf_answers.h"

#include "stats/hypergeometric_cdf.h"

namespace tolvane::stats {

std::size_t HypergeometricCdfAnswers::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = static_cast<std::uint32_t>(key.N);
    for (std::int32_t part : {key.n, key.M, key.K}) {
        h = (h ^ static_cast<std::uint32_t>(part)) * 0x9E3779B97F4A7C15ULL;
        // Multiplication carries only upward, so the shift feeds high bits back down.
        h ^= h >> 29;
    }
    return static_cast<std::size_t>(h);
}

bool HypergeometricCdfAnswers::answer(std::int32_t N, std::int32_t n, std::int32_t M,
                                      std::int32_t K, const Question& question) {
    const auto settles = [&question](const CdfEnclosure& bounds) {
        return question(bounds.low) == question(bounds.high);
    };
    const Key key{N, n, M, K};
    auto found = known_.find(key);
    // Kept bounds were narrowed for an earlier question: 0.03 to 0.08 settles P > 0.1 but not P >
    // 0.05.
    if (found != known_.end() && settles(found->second)) {
        return question(found->second.low);
    }
    CdfEnclosure bounds = HypergeometricCdfEnclosure(N, n, M, K, settles);
    if (!settles(bounds)) {
        // Too close to call from the bounds: the literal value decides.
        const double P = HypergeometricCdf(N, n, M, K);
        // Zero width settles later questions with these arguments too.
        bounds = {P, P};
        ++literal_;
    }
    known_[key] = bounds;
    return question(bounds.low);
}

} // namespace tolvane::stats
