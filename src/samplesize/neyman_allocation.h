// Neyman (optimum) allocation of a sample over strata: stratum h receives the share
// N_h S_h / sum(N_j S_j) of the units (Cochran, Sampling Techniques, 3rd ed., 5.5), each share
// rounded up first.  A stratum whose size passes its universe size is reduced to that size, and
// one whose size falls below the minimum of two units (the least from which its variance can
// be estimated) is raised to it; the units left for the other strata are then worked out again
// and shared over them in proportion to their shares, pass after pass, until no stratum moves.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tolvane::samplesize {

// The least sample a stratum receives.
inline constexpr std::int64_t kMinimumStratumSize = 2;

// The greatest whole number not above (x + 1) - 1e-7: x rounded up, except that a product less
// than 1e-7 above a whole number is taken down to it (12 gives 12, 12.3 gives 13).
std::int64_t roundShareUp(double x);

// x to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
std::int64_t roundShareNearest(double x);

enum class StratumFix {
    Free,    // sized by the allocation
    Reduced, // reduced to its universe size
    Raised   // raised to kMinimumStratumSize
};

// The units the free strata share, given the sizes and fixes so far: called once with every
// stratum free (the first allocation) and again after each pass that fixed a stratum.
using FreeUnits =
    std::function<double(const std::vector<std::int64_t>& sizes, const std::vector<StratumFix>&)>;

enum class Redistribution {
    Nearest, // the units left are shared out (a given total: the sum stays near it)
    Up       // the units are a requirement (a precision to reach): every share is rounded up
};

struct NeymanAllocationInputs {
    std::vector<double> shares;    // N_h S_h / sum(N_j S_j), in stratum order
    std::vector<double> universes; // N_h, whole numbers of at least kMinimumStratumSize
    FreeUnits freeUnits;
    Redistribution redistribution = Redistribution::Nearest;
};

struct NeymanAllocation {
    std::vector<std::int64_t> sizes;
    std::vector<StratumFix> fixes;
    // The units of the first allocation (freeUnits with every stratum free).
    double firstTotal = 0.0;
    // Every stratum's first size passed its universe size.
    bool everyFirstSizeOverUniverse = false;
    // Each stratum's ratio: its size over the sum of the sizes (the total the allocation ends
    // with, which the reports print).
    std::vector<double> ratios;
    bool underThirty = false; // some size under 30 was given at some step
    bool reduced = false;     // some stratum was reduced to its universe size
};

// The allocation; the inputs must hold finite shares that add up to 1 and as many universes.
NeymanAllocation allocateNeyman(const NeymanAllocationInputs& inputs);

} // namespace tolvane::samplesize
