/*
 * Sizes the frames of a run and turns a drawn number back into the item it stands for.
 * cumulativeFrameSizes checks the ranges and returns running totals, and placeOfNumber searches
 * those totals. Both must be given the same frames in the same order and the same rule, or a
 * number lands on the wrong item. Sizes are counted in 64-bit integers and handed over as doubles,
 * which hold whole numbers of this size exactly.
 */
#include "randomnumbers/frame_map.h"

#include <algorithm>

namespace tolvane::randomnumbers {

namespace {
// Both ends count, so 5 to 9 holds 5 items. Widening high first keeps the subtraction from
// overflowing 32 bits when low is negative.
std::int64_t rangeSize(std::int32_t low, std::int32_t high) {
    return std::int64_t{high} - low + 1;
}

bool neverEntered(std::int32_t low, std::int32_t high) {
    return low == 0 && high == 0;
}

// The items of one frame, in 64 bits (both factors are below 2^32).
std::int64_t itemsOf(const FrameRanges& frame, FrameItemRule rule) {
    const std::int64_t first = rangeSize(frame.low, frame.high);
    return rule == FrameItemRule::SubFrames ? first * rangeSize(frame.low2, frame.high2) : first;
}
} // namespace

Result<std::vector<double>> cumulativeFrameSizes(const std::vector<FrameRanges>& frames,
                                                 FrameItemRule rule) {
    const bool subFrames = rule == FrameItemRule::SubFrames;
    // Reversed ranges are looked for in every frame before missing ones, so a reversed frame 3 is
    // reported ahead of a never-entered frame 1.
    for (const FrameRanges& f : frames) {
        if (f.high < f.low || (subFrames && f.high2 < f.low2)) {
            return Error{subFrames ? "One of your High Number values is less than or equal to the "
                                     "corresponding Low Number value."
                                   : "One of your High Number values is less than the "
                                     "corresponding Low Number value."};
        }
    }
    for (const FrameRanges& f : frames) {
        if (neverEntered(f.low, f.high) || (subFrames && neverEntered(f.low2, f.high2))) {
            return Error{"One or more of your low/high values are missing."};
        }
    }
    std::vector<double> cumulative;
    cumulative.reserve(frames.size());
    std::int64_t total = 0;
    for (const FrameRanges& f : frames) {
        const std::int64_t items = itemsOf(f, rule);
        // The frame is checked before it is added, so the total grows by at most 2,147,483,647 a
        // step and cannot overflow its 64 bits.
        if (static_cast<double>(items) > largestFrameUniverse) {
            return Error{"A frame may hold at most 2,147,483,647 items.  Re-enter its low/high "
                         "values."};
        }
        total += items;
        if (static_cast<double>(total) > largestFrameUniverse) {
            return Error{"The frames may hold at most 2,147,483,647 items together.  Re-enter "
                         "the low/high values."};
        }
        // Frames of 1 to 10 and 5 to 9 give 10 and 15.
        cumulative.push_back(static_cast<double>(total));
    }
    return cumulative;
}

FramePlace placeOfNumber(std::int64_t r, const std::vector<FrameRanges>& frames,
                         const std::vector<double>& cumulative, FrameItemRule rule) {
    if (frames.empty() || cumulative.size() != frames.size()) {
        return {}; // no universe holds r
    }
    // The search needs ascending totals. With 10 and 15, number 10 is the last item of frame 1 and
    // number 11 the first of frame 2.
    const auto found = std::lower_bound(cumulative.begin(), cumulative.end(),
                                        static_cast<double>(r)); // first with r <= cumulative
    const auto index = static_cast<std::size_t>(found - cumulative.begin());
    const FrameRanges& frame = frames[std::min(index, frames.size() - 1)];
    const double before = index == 0 ? 0.0 : cumulative[index - 1];
    // For number 12 the offset is 12 - 10 - 1 = 1, which makes item 5 + 1 = 6 in a frame of 5 to
    // 9.
    const std::int64_t offset = r - static_cast<std::int64_t>(before) - 1; // p - 1
    FramePlace place;
    place.frame = static_cast<int>(index) + 1;
    if (rule == FrameItemRule::SubFrames) {
        // With sub-frames 3 to 4 of items 1 to 5, offset 7 gives sub-frame 3 + 7 / 5 = 4 and item
        // 1 + 7 % 5 = 3.
        const std::int64_t perSubFrame = rangeSize(frame.low2, frame.high2);
        place.subFrame = frame.low + offset / perSubFrame;
        place.item = frame.low2 + offset % perSubFrame;
    } else if (rule == FrameItemRule::ItemFromHigh) {
        place.item = frame.high - (static_cast<std::int64_t>(cumulative[index]) - r);
    } else {
        place.item = frame.low + offset;
    }
    return place;
}

} // namespace tolvane::randomnumbers
