// The universe of a frames run: frames of item numbers, or frames of sub-frames that each hold
// the same run of item numbers.  A drawn number 1..N stands for one item of the universe,
// counted frame by frame (and, within a frame, sub-frame by sub-frame); these routines size the
// frames and turn a number back into its frame, sub-frame and item.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <vector>

namespace tolvane::randomnumbers {

// How a frame's numbers are laid out.
enum class FrameItemRule {
    ItemRange, // the first range numbers the frame's items
    SubFrames, // the first range numbers sub-frames, the second the items of each sub-frame
    // As ItemRange, the item counted back from the frame's high number: high - (the frame's
    // cumulative size - r).  The same item whenever the cumulative sizes are the frames'.
    ItemFromHigh,
};

// One frame's ranges as entered; 0 and 0 marks a range never entered.
struct FrameRanges {
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::int32_t low2 = 0; // SubFrames only
    std::int32_t high2 = 0;
};

// Where a drawn number lies: frame (from 1), sub-frame (SubFrames only) and item.
struct FramePlace {
    int frame = 0;
    std::int64_t subFrame = 0;
    std::int64_t item = 0;
    bool operator==(const FramePlace&) const = default;
};

// The largest universe a run can draw from: its numbers are 32-bit.
inline constexpr double largestFrameUniverse = 2147483647.0;

// The items of frames 1..i for every i (element i - 1), checked in frame order: a reversed
// range stops at the first frame that has one; then a frame never entered; then a frame or a
// universe beyond largestFrameUniverse.  Fails with the message to show.
Result<std::vector<double>> cumulativeFrameSizes(const std::vector<FrameRanges>& frames,
                                                 FrameItemRule rule);

// The place of number r (1 <= r <= the last cumulative size): the first frame f whose
// cumulative size is at least r; within it the position p = r - the items of the frames before,
// taken sub-frame by sub-frame (item = low + p - 1 for ItemRange, high - (cumulative - r) for
// ItemFromHigh; sub-frame = low +
// (p - 1) div s and item = low2 + (p - 1) mod s, s the items per sub-frame, for SubFrames).
FramePlace placeOfNumber(std::int64_t r, const std::vector<FrameRanges>& frames,
                         const std::vector<double>& cumulative, FrameItemRule rule);

} // namespace tolvane::randomnumbers
