// The frames of the frames generators (single stage and sets of two): how many there are and
// each frame's ranges, indexed by frame number from 1 (index 0 holds no frame).  Both
// generators share them, as they share the entry pages' way of filling them.
#pragma once

#include <array>
#include <cstdint>

namespace tolvane::state {

struct FrameState {
    static constexpr int arrayBound = 55; // the pages address frames up to 55

    int FrameCount = 0; // accepted by the frame count box
    // The first range (the items of a frame, or its sub-frames) and the second range (the items
    // within each sub-frame; sets of two only).  0 and 0 marks a range never entered.
    std::array<std::int32_t, arrayBound + 1> FrameLow{};
    std::array<std::int32_t, arrayBound + 1> FrameHigh{};
    std::array<std::int32_t, arrayBound + 1> FrameLow2{};
    std::array<std::int32_t, arrayBound + 1> FrameHigh2{};
    // Items in frames 1 to i, as the entry pages' OK last computed them.
    std::array<double, arrayBound + 1> FrameCumSize{};
};

} // namespace tolvane::state
