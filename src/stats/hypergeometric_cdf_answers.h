// Questions about the value of HypergeometricCdf, answered as that value answers them but
// mostly without forming it: from bounds on it where they settle the question, from the value
// itself where they do not.  What one call learns is kept for later calls with the same
// arguments, so that a search that asks about the same counts again pays once.
#pragma once

#include "stats/hypergeometric_cdf_enclosure.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace tolvane::stats {

class HypergeometricCdfAnswers {
public:
    // A yes/no question about a probability whose answer changes at most once as the
    // probability rises (monotone, in either direction).
    using Question = std::function<bool(double)>;

    // The answer of `question` at HypergeometricCdf(N, n, M, K).
    bool answer(std::int32_t N, std::int32_t n, std::int32_t M, std::int32_t K,
                const Question& question);

    // How many answers needed the literal value (for tests and benchmarks).
    long literalEvaluations() const { return literal_; }

private:
    struct Key {
        std::int32_t N, n, M, K;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, CdfEnclosure, KeyHash> known_;
    long literal_ = 0;
};

} // namespace tolvane::stats
