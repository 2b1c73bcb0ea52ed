// The variance of a total estimated by poststratification: the sample is drawn as one simple
// random sample of n from N items and only afterwards sorted into strata of known sizes N_h
// (Cochran, Sampling Techniques, 3rd ed., 1977, equation 5A.9):
//   V = N^2 [ (1 - n/N)/n  sum W_h s_h^2  +  1/n^2  sum (1 - W_h) s_h^2 ],   W_h = N_h / N.
// The second term is the price of the random sample sizes n_h.  Each figure is formed in the
// one order of operations the program's figures are computed in.
#pragma once

#include <cstdint>

namespace tolvane::stats {

class PoststratifiedVariance {
public:
    // N and n of the whole universe and sample; 1 <= n <= N (the readers check every stratum).
    PoststratifiedVariance(std::int64_t universeSize, std::int64_t sampleSize);

    // The share of the variance of the overall total that one stratum adds:
    // W_h (N/n)(N - n) s_h^2 + (N/n)^2 (1 - W_h) s_h^2.  The shares add up to N^2 v.
    double stratumShare(std::int64_t stratumUniverseSize, double stdDev) const;

    // Adds a stratum to the two sums: A += W_h s_h^2, B += (1 - W_h) s_h^2.
    void addStratum(std::int64_t stratumUniverseSize, double stdDev);
    double weightedSum() const { return weighted_; }     // A
    double complementSum() const { return complement_; } // B

    // The standard error of the overall total, N sqrt((1 - n/N)/n A + B/n^2).
    double standardError() const;

private:
    double weight(std::int64_t stratumUniverseSize) const;

    std::int64_t universe_;
    std::int64_t sample_;
    double weighted_ = 0.0;
    double complement_ = 0.0;
};

} // namespace tolvane::stats
