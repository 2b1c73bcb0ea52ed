#include "stats/hypergeometric_cdf.h"

#include "platform/progress/long_work.h"

#include <optional>

namespace tolvane::stats {

namespace {

constexpr double kScale = 1e12;
// A sum of this many terms or more takes tens of milliseconds: it tells the window layer every
// kStillGoingEvery factors that it goes on, so that the windows keep painting.
constexpr std::int64_t kLongSum = std::int64_t{1} << 22;
constexpr std::int64_t kStillGoingEvery = std::int64_t{1} << 20;
const double kInverseScale = 1.0 / kScale;

// T x 10^(12 E) as a Double, for the exponents -1, 0 and +1 that are ever added.
double scaledValue(double T, int E) {
    if (E < 0) {
        return T * kInverseScale;
    }
    return E > 0 ? T * kScale : T;
}

} // namespace

double HypergeometricCdf(std::int32_t N, std::int32_t n, std::int32_t M, std::int32_t K) {
    const std::int64_t NM = static_cast<std::int64_t>(N) - M; // unmarked universe items
    std::int64_t xmin = n - NM; // fewest marked items any sample must hold
    if (K < xmin) {
        return 0.0;
    }
    if (xmin < 0) {
        xmin = 0;
    }
    double T = 1.0;
    int E = 0;
    std::optional<platform::progress::LongWork> longWork;
    if (n + K >= kLongSum) {
        longWork.emplace();
    }
    const auto tellStillGoing = [&longWork](std::int64_t i) {
        if (longWork && i % kStillGoingEvery == 0) {
            platform::progress::LongWork::stillGoing();
        }
    };

    // First term h(xmin), built as a product of ratios.
    if (xmin > 0) {
        // C(M, xmin) / C(N, n) = M!/(M-xmin)! * n!/xmin! * (N-n)!/N!
        for (std::int64_t i = 0; i < n; ++i) {
            tellStillGoing(i);
            const double factor =
                i < xmin ? static_cast<double>(M - i) : static_cast<double>(i + 1);
            T = T * factor / static_cast<double>(N - i);
            if (T < kInverseScale) {
                T *= kScale;
                --E;
            }
            if (T >= kScale) {
                T *= kInverseScale;
                ++E;
            }
        }
    } else {
        // C(N-M, n) / C(N, n): every factor is at most 1, so the term only shrinks.
        for (std::int64_t i = 0; i < n; ++i) {
            tellStillGoing(i);
            T = T * static_cast<double>(NM - i) / static_cast<double>(N - i);
            if (T < kInverseScale) {
                T *= kScale;
                --E;
            }
        }
    }
    double P = E < -1 ? 0.0 : scaledValue(T, E);

    // Later terms by the ratio h(x+1)/h(x) = (M-x)(n-x) / ((x+1)(N-M-n+x+1)).  A term too small
    // to add still carries the recurrence, so larger terms further on are added once the
    // exponent has climbed back.
    const std::int64_t a = M - xmin;
    const std::int64_t b = NM + xmin;
    const std::int64_t c = n - xmin;
    for (std::int64_t j = 1; j <= K - xmin; ++j) {
        tellStillGoing(j);
        const double denominator = static_cast<double>(xmin + j) * static_cast<double>(b - n + j);
        T = T * static_cast<double>(a - j + 1) * static_cast<double>(c - j + 1) / denominator;
        if (T > kScale) {
            T /= kScale;
            ++E;
        }
        if (E >= -1 && E <= 1) {
            P += scaledValue(T, E);
        }
    }
    return P;
}

} // namespace tolvane::stats
