// The classic BASIC seeded random function, reproduced bit for bit so that a draw made with a
// given seed can be repeated years later and on any machine.
//
// State: a 24-bit integer, 0x050000 at process start.
// Step:  x = (x * 1,140,671,485 + 12,820,163) mod 2^24; the draw is x / 2^24 (exact in single
//        precision), so 0 <= r < 1.
#pragma once

#include <cstdint>

namespace tolvane::platform {

class ClassicRandom {
public:
    static constexpr std::uint32_t initialState = 0x050000;

    // The next draw (the function called without an argument).
    float next();

    // The draw with a negative argument: the state is set from the 32 bits of the argument as a
    // single-precision number, then stepped once.  -1 gives 0.2240070 whatever came before.
    float drawNegative(float argument);

    // Reseeding from a number (the seed text converted to double precision); no step.  Only the
    // upper 32 bits of the double are used, so numbers that differ only in their low-order bits
    // (100000.25 and 100000.26) reseed alike.
    void reseed(double number);

    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = initialState;
};

} // namespace tolvane::platform
