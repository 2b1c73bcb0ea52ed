// Cumulative probability of the hypergeometric distribution, summed term by term with the
// running term kept as a mantissa and a power of 10^12, so that neither factorials nor binomial
// coefficients are formed and universes up to 2,147,483,647 items work for samples of any size.
#pragma once

#include <cstdint>

namespace tolvane::stats {

// P(X <= K) where X is the number of marked items in a sample of n items drawn without
// replacement from N items of which M are marked.  Requires 0 <= M <= N, 0 <= n <= N and
// 0 <= K <= n.  Terms below about 10^-12 (exponent -2 or lower) are left out of the sum.  A sum
// of millions of terms marks itself as long work (platform/progress), so the windows keep
// painting while it runs.
double HypergeometricCdf(std::int32_t N, std::int32_t n, std::int32_t M, std::int32_t K);

} // namespace tolvane::stats
