/*
 * Finds, for each ticked level, the sample size whose interval width lies closest to the desired
 * precision among the two ends of a bracket. attributeSampleSizeSearch supplies cached exact
 * widths to searchAttributeSampleSizes, which runs one LevelSearch per level in ascending order.
 * Each search starts at the approximate size, steps by a tenth of it until the precision is
 * bracketed, then bisects. The last width computed is shared by all levels, so their order matters
 * when an evaluation stops without a width.
 */
#include "samplesize/attribute_search.h"

#include "samplesize/exact_interval_width.h"
#include "samplesize/whole_numbers.h"
#include "stats/hypergeometric_cdf_answers.h"
#include "stats/hypergeometric_limits.h"
#include "stats/round_half_even.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

namespace tolvane::samplesize {

std::optional<std::int32_t> attributeStartSize(double ratePercent, double rangePercent,
                                               std::int32_t universe, double z) {
    const double p = ratePercent;
    const double n = static_cast<double>(universe);
    // The range is a full width in percent, so 200 both halves it and makes it a fraction. With
    // rate 50, range 10, universe 1000 and z taken as 2, this is 0.025; the numerator is 250, the
    // denominator 0.874375, and the size 285.9 rounds to 286.
    const double halfWidth = rangePercent / (200.0 * z);
    const double numerator = p / 100.0 * n * (1.0 - p / 100.0);
    const double denominator = halfWidth * halfWidth * (n - 1.0) + p * (100.0 - p) / 10000.0;
    return toInt32HalfEven(numerator / denominator);
}

std::int32_t attributeStep(std::int32_t start) {
    return static_cast<std::int32_t>(stats::roundHalfEven(start / 10.0));
}

AttributeLevel attributeLevel(int level) {
    static constexpr int kPercents[kAttributeLevels] = {80, 90, 95, 99};
    // The level indexes the table directly, so it must lie from 0 to 3.
    const stats::HypergeometricLevel* row = stats::hypergeometricLevel(kPercents[level]);
    return {row->percent, row->z, row->alphaTwoSided};
}

namespace {

// A level's size, and whether the search found it (rather than ending early).
struct LevelOutcome {
    std::int32_t size = kAttributeNotComputed;
    bool searched = false;
};

// One level of the search; every trial goes through width(), which ends the level when the
// trial size leaves 2..N.
class LevelSearch {
public:
    LevelSearch(const AttributeSearchInputs& inputs, int level, const TrialWidthFunction& widthAt,
                double& keptWidth, std::vector<std::string>& diagnostics)
        : inputs_(inputs), level_(level), widthAt_(widthAt), keptWidth_(keptWidth),
          diagnostics_(diagnostics) {}

    LevelOutcome run() {
        const AttributeLevel level = attributeLevel(level_);
        const std::optional<std::int32_t> start = attributeStartSize(
            inputs_.ratePercent, inputs_.rangePercent, inputs_.universe, level.z);
        if (!start) {
            return {};
        }
        // Held in 64 bits, as n is, so that adding a step to a size near the 32-bit limit cannot
        // overflow before width() compares it with the universe.
        const std::int64_t step = attributeStep(*start);
        // A step of 0 would leave n where it is and the bracketing loops without an end. Starts
        // from 0 to 5 end here.
        if (step == 0) {
            return {};
        }
        const double precision = inputs_.rangePercent / 100.0;

        std::int64_t n = *start;
        if (!width(n)) {
            return {end_, false};
        }
        std::int64_t lo = 0;
        std::int64_t hi = 0;
        // The interval is still too wide, or just as wide as asked, so the sample grows. Start 286
        // has step 29 and tries 315, then 344; if 344 is the first to be narrower than the
        // precision, the bracket is 315 to 344.
        if (precision <= width_) {
            do {
                n += step;
                if (!width(n)) {
                    return {end_, false};
                }
            } while (precision <= width_);
            lo = n - step;
            hi = n;
        } else {
            do {
                n -= step;
                if (!width(n)) {
                    return {end_, false};
                }
            } while (precision > width_);
            // Both branches leave the same bracket: the width at lo was at least the precision,
            // the width at hi below it.
            lo = n;
            hi = n + step;
        }

        // At least one midpoint, even when the bracket is already adjacent.
        do {
            // Halves go to the even number: 315 and 344 give 329.5, hence 330. For adjacent ends
            // the midpoint is one of the ends, so the loop stops after that trial.
            const std::optional<std::int32_t> mid =
                toInt32HalfEven(static_cast<double>(lo + hi) / 2.0);
            if (!mid) {
                return {};
            }
            n = *mid;
            if (!width(n)) {
                return {end_, false};
            }
            if (precision >= width_) {
                hi = n;
            } else {
                lo = n;
            }
        } while (hi - lo > 1);

        // Both ends are evaluated again, because width_ holds only the latest trial, which may be
        // neither of them.
        if (!width(lo)) {
            return {end_, false};
        }
        const double distanceLo = std::fabs(width_ - precision);
        if (!width(hi)) {
            return {end_, false};
        }
        const double distanceHi = std::fabs(width_ - precision);
        // A tie goes to lo, the smaller sample. With precision 0.100 and widths 0.103 at lo and
        // 0.098 at hi, the distances are 0.003 and 0.002, so hi is taken.
        return {static_cast<std::int32_t>(distanceLo > distanceHi ? hi : lo), true};
    }

private:
    // Evaluates the width at n into width_; false when the level ends (end_ holds its size).
    bool width(std::int64_t n) {
        if (n < 2) {
            end_ = kAttributeNotComputed;
            return false;
        }
        if (n > inputs_.universe) {
            end_ = inputs_.universe;
            return false;
        }
        TrialWidth trial = widthAt_(static_cast<std::int32_t>(n), level_);
        // A stopped evaluation does not end the level: its message is kept and the search goes on
        // with the previous width, which may come from an earlier level.
        if (trial.width) {
            keptWidth_ = *trial.width;
        } else {
            diagnostics_.push_back(std::move(trial.message));
        }
        width_ = keptWidth_;
        return true;
    }

    const AttributeSearchInputs& inputs_;
    int level_;
    const TrialWidthFunction& widthAt_;
    double& keptWidth_; // the last width computed, carried across trials and levels
    std::vector<std::string>& diagnostics_;
    double width_ = 0.0;
    std::int32_t end_ = kAttributeNotComputed;
};

} // namespace

AttributeSearchResult searchAttributeSampleSizes(const AttributeSearchInputs& inputs,
                                                 const TrialWidthFunction& widthAt) {
    AttributeSearchResult result;
    // Declared outside the loop so that it outlives each LevelSearch; it is 0 until a first width
    // is computed, which reads as narrower than the precision.
    double keptWidth = 0.0;
    for (int level = 0; level < kAttributeLevels; ++level) {
        const std::size_t i = static_cast<std::size_t>(level);
        result.sizes[i] = kAttributeNotComputed;
        if (!inputs.levels[i]) {
            continue;
        }
        LevelSearch search(inputs, level, widthAt, keptWidth, result.diagnostics);
        const LevelOutcome outcome = search.run();
        result.sizes[i] = outcome.size;
        if (outcome.searched && outcome.size >= 1 && outcome.size <= 29) {
            result.underThirty = true;
        }
    }
    return result;
}

AttributeSearchResult attributeSampleSizeSearch(const AttributeSearchInputs& inputs) {
    // A width depends only on the trial size and the level, and the bisections come back to
    // sizes already tried; the probability questions repeat across trials as well.
    std::map<std::pair<std::int32_t, int>, TrialWidth> widths;
    stats::HypergeometricCdfAnswers answers;
    return searchAttributeSampleSizes(inputs, [&](std::int32_t n, int level) {
        const auto key = std::make_pair(n, level);
        if (auto found = widths.find(key); found != widths.end()) {
            // Returned as a copy, so the caller may move the message out without emptying the
            // cached entry. A stopped evaluation is cached too, and its message is reported again
            // on every return to that size.
            return found->second;
        }
        TrialWidth width =
            exactIntervalWidth(inputs.universe, n, inputs.ratePercent, level, &answers);
        widths.emplace(key, width);
        return width;
    });
}

} // namespace tolvane::samplesize
