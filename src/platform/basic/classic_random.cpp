/*
 * Steps a 24-bit linear congruential state and divides it by 2^24 to give each draw. A negative
 * draw first replaces the state, while a reseed changes only part of it.
 */
#include "platform/basic/classic_random.h"

#include <bit>

namespace tolvane::platform {

namespace {
constexpr std::uint32_t stateMask = 0xFFFFFF;
constexpr std::uint64_t multiplier = 1140671485;
constexpr std::uint64_t increment = 12820163;
constexpr float twoTo24 = 16777216.0f;
} // namespace

float ClassicRandom::next() {
    // The product stays below 2^55, so 64-bit arithmetic cannot overflow before the mask.
    state_ = static_cast<std::uint32_t>((state_ * multiplier + increment) & stateMask);
    return static_cast<float>(state_) / twoTo24;
}

float ClassicRandom::drawNegative(float argument) {
    const auto bits = std::bit_cast<std::uint32_t>(argument);
    // For -1 the bits are 0xBF800000; adding 0xBF and masking leaves 0x8000BF, whatever the state
    // was.
    state_ = (bits + (bits >> 24)) & stateMask;
    return next();
}

void ClassicRandom::reseed(double number) {
    const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(number) >> 32);
    const std::uint32_t mixed = (high & 0xFFFF) ^ (high >> 16);
    // The low byte survives, so the state after a reseed still depends on the draws made before
    // it.
    state_ = (state_ & 0xFF0000FF) | (mixed << 8);
}

} // namespace tolvane::platform
