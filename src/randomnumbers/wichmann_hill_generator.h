// The uniform generator of the random-number forms: Wichmann and Hill's AS 183 in its
// overflow-free form, its three seeds taken from the classic seeded random function.
#pragma once

#include <cstdint>

namespace tolvane::randomnumbers {

struct WichmannHillSeeds {
    std::int32_t x = 1; // 1..30268, modulus 30269
    std::int32_t y = 1; // 1..30306, modulus 30307
    std::int32_t z = 1; // 1..30322, modulus 30323
};

// How a run takes its seed and reseeds the classic function with it: a typed seed checked and
// reseeding from its two-decimal text (the current forms); unchecked and used at its full
// precision; or unchecked, rounded to two decimals, used and shown rounded.
enum class SeedRule { TwoDecimals, FullPrecision, RoundedToTwoDecimals };

class WichmannHillGenerator {
public:
    // Seeds from a seed number by the rule.
    void seed(double seedValue, SeedRule rule) {
        rule == SeedRule::FullPrecision ? seedFromNumber(seedValue) : seed(seedValue);
    }

    // Seeds from a seed number: the classic function is drawn with -1, reseeded from the seed
    // rounded to two decimals (the "#####.00" text), and its next draws give the three seeds.
    void seed(double seedValue);

    // The same, with the classic function reseeded from `reseedValue` as it stands (the RHC
    // selection rounds its seeds itself and reseeds from the number, not from its text).
    void seedFromNumber(double reseedValue);

    // Starts from given seeds (each within 1 and its modulus minus 1).
    void setSeeds(WichmannHillSeeds seeds) { seeds_ = seeds; }
    const WichmannHillSeeds& seeds() const { return seeds_; }

    // Advances the three seeds one step; 0 <= u < 1.
    double nextUniform();

    // A whole number from low to low + size - 1: Int(u * size) + low, in double precision.
    std::int32_t nextWholeNumber(std::int32_t low, double size);

private:
    WichmannHillSeeds seeds_;
};

} // namespace tolvane::randomnumbers
