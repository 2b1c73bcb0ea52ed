#include "randomnumbers/wichmann_hill_generator.h"

#include "platform/basic/classic_random.h"
#include "randomnumbers/seed_value.h"

#include <cmath>

namespace tolvane::randomnumbers {

namespace {
// One seed from the classic function: s = r * modulus + 1 in the single precision of the
// function's result, drawn again until 0 < s < modulus; the seed is the whole part of s.
std::int32_t seedFromDraws(platform::ClassicRandom& random, std::int32_t modulus) {
    const auto limit = static_cast<float>(modulus);
    for (;;) {
        const float product = random.next() * limit;
        const float s = product + 1.0f;
        if (s > 0.0f && s < limit) {
            return static_cast<std::int32_t>(s);
        }
    }
}
} // namespace

void WichmannHillGenerator::seed(double seedValue) {
    seedFromNumber(reseedNumber(seedValue));
}

void WichmannHillGenerator::seedFromNumber(double reseedValue) {
    platform::ClassicRandom random;
    (void)random.drawNegative(-1.0f);
    random.reseed(reseedValue);
    seeds_.x = seedFromDraws(random, 30269);
    seeds_.y = seedFromDraws(random, 30307);
    seeds_.z = seedFromDraws(random, 30323);
}

double WichmannHillGenerator::nextUniform() {
    // Schrage's decomposition keeps every intermediate within 16 bits.
    std::int32_t k = seeds_.x / 177;
    seeds_.x = 171 * (seeds_.x - 177 * k) - 2 * k;
    if (seeds_.x <= 0) {
        seeds_.x += 30269;
    }
    k = seeds_.y / 176;
    seeds_.y = 172 * (seeds_.y - 176 * k) - 35 * k;
    if (seeds_.y <= 0) {
        seeds_.y += 30307;
    }
    k = seeds_.z / 178;
    seeds_.z = 170 * (seeds_.z - 178 * k) - 63 * k;
    if (seeds_.z <= 0) {
        seeds_.z += 30323;
    }
    const double u = seeds_.x / 30269.0 + seeds_.y / 30307.0 + seeds_.z / 30323.0;
    return u - std::floor(u);
}

std::int32_t WichmannHillGenerator::nextWholeNumber(std::int32_t low, double size) {
    const double u = nextUniform();
    return static_cast<std::int32_t>(std::floor(u * size) + low);
}

} // namespace tolvane::randomnumbers
