// Bounds on what HypergeometricCdf returns, found from the terms next to the asked-for count
// outward, in about as many terms as the distribution is wide (the square root of the sample
// size) instead of one factor per sample item.  The bounds hold the value HypergeometricCdf
// computes, its rounding and the small terms it leaves out included, so that a question about
// that value that has the same answer at both bounds has that answer at the value itself.
#pragma once

#include <cstdint>
#include <functional>

namespace tolvane::stats {

struct CdfEnclosure {
    double low = 0.0;
    double high = 1.0;
};

// Asked with the bounds reached so far; returns true once they are narrow enough for the caller.
using EnclosureSettled = std::function<bool(const CdfEnclosure&)>;

// Bounds on HypergeometricCdf(N, n, M, K), with the same requirements.  Terms are added until
// `settled` returns true or more terms would no longer narrow the bounds noticeably.  Where the
// method cannot bound the value (a first sum step that jumps by more than the 10^12 scale),
// the bounds are [-1, 2].
CdfEnclosure HypergeometricCdfEnclosure(std::int32_t N, std::int32_t n, std::int32_t M,
                                        std::int32_t K, const EnclosureSettled& settled);

} // namespace tolvane::stats
