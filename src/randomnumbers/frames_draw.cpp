/*
 * Draws a whole run in memory and maps each number to its row. One generator and one table serve
 * both parts: the sequential numbers are drawn first and walked out of the table, then the spares
 * are drawn from the same table, so they repeat none of them.
 */
#include "randomnumbers/frames_draw.h"

#include "randomnumbers/duplicate_bucket_sort.h"

namespace tolvane::randomnumbers {

DrawnRow frameRow(std::int32_t order, std::int32_t r, const FrameUniverse& universe) {
    const FramePlace place = placeOfNumber(r, universe.frames, universe.cumulative, universe.rule);
    DrawnRow row;
    row.order = order;
    // Number 12, item 6 of frame 2, fills the row as 12, 2, 6; with sub-frames the item moves to
    // the fourth place.
    row.numbers[0] = r;
    row.numbers[1] = place.frame;
    // Sub-frames and items lie within their frame's 32-bit ranges.
    if (universe.rule == FrameItemRule::SubFrames) {
        row.numbers[2] = static_cast<std::int32_t>(place.subFrame);
        row.numbers[3] = static_cast<std::int32_t>(place.item);
    } else {
        row.numbers[2] = static_cast<std::int32_t>(place.item);
    }
    return row;
}

Result<FramesDraw> drawFrames(double seedValue, const FrameUniverse& universe, int sequential,
                              int spares, int bucketCapacity, SeedRule rule) {
    FramesDraw draw;
    WichmannHillGenerator generator;
    generator.seed(seedValue, rule);
    // The seeds are kept before the first draw, because drawing moves the generator on.
    draw.seeds = generator.seeds();
    DuplicateBucketSort table(1, universe.size(), bucketCapacity);
    if (auto refusal = table.draw(generator, sequential)) {
        return Error{*refusal};
    }
    draw.sequential.reserve(static_cast<std::size_t>(sequential));
    table.walk(
        [&](SelectedNumber n) { draw.sequential.push_back(frameRow(n.order, n.value, universe)); });
    draw.spares.reserve(static_cast<std::size_t>(spares));
    if (auto refusal = table.draw(generator, spares, [&](SelectedNumber n) {
            draw.spares.push_back(frameRow(n.order, n.value, universe));
        })) {
        return Error{*refusal};
    }
    return draw;
}

} // namespace tolvane::randomnumbers
