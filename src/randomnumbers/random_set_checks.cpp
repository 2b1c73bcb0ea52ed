/*
 * Judges the boxes of a sets form at two moments: when the user leaves a box, and again for the
 * whole form when the run starts. The high-box check and the run check share rangeRefusal,
 * readRanges and quantitiesAbove, so a range or a frame is judged alike in both. No state is kept
 * between calls: box texts go in, and the first refusal found comes back with whatever was worked
 * out before it. The run check fills in its quantities last, so they are meaningful only when it
 * holds no refusal.
 */
#include "randomnumbers/random_set_checks.h"

#include "randomnumbers/box_number.h"

#include <limits>

namespace tolvane::randomnumbers {

namespace {
// Numbers up to this limit fit the std::int32_t low ends of SetRanges, which lets readRanges
// narrow them without loss.
constexpr std::uint64_t largestItemNumber = std::numeric_limits<std::int32_t>::max();

const char* const ordinals[] = {"first", "second", "third", "fourth"};

const char* const highNotAboveLow =
    "The high number must be more than the low number.  Re-enter both values.";
const char* const numbersTooLarge =
    "The low and high numbers must not be more than 2,147,483,647.  Re-enter both values.";
const char* const frameTooSmall =
    "The frame size is less than the number of requested random values.  Re-enter the "
    "quantities of random numbers to be generated.";
const char* const totalAboveMaximum =
    "The maximum number of values is 2,000.  Re-enter both values.";
const char* const notAllRanges = "You must specify all the low and high values.";

// A box that yields no number counts as 0, so an empty spares box adds nothing to the sums below.
std::uint64_t quantity(const std::string& text) {
    return boxNumber(text).value_or(0);
}

// When a set's last high box is left, the empty quantity boxes get "0": on the sets-of-four
// form before anything else, on the sets-of-two form once the frame size is known, never on
// the sets-of-three form.
enum class QuantityFill { Never, First, AfterFrame };

QuantityFill quantityFill(int setSize) {
    switch (setSize) {
    case 2:
        return QuantityFill::AfterFrame;
    case 4:
        return QuantityFill::First;
    default:
        return QuantityFill::Never;
    }
}

// The refusal of range k whose boxes both hold numbers, or nothing.
std::optional<FormRefusal> rangeRefusal(std::uint64_t low, std::uint64_t high, int k) {
    // The limit is tested first, so a pair that is both too large and reversed gets the too-large
    // message. Equal low and high numbers pass and make a range of one number.
    if (low > largestItemNumber || high > largestItemNumber) {
        return FormRefusal{numbersTooLarge, FormEffect::ClearRange, k};
    }
    if (high < low) {
        return FormRefusal{highNotAboveLow, FormEffect::ClearRange, k};
    }
    return std::nullopt;
}

// The ranges when every pair holds two numbers that make a range, else nothing.
std::optional<SetRanges> readRanges(const RandomSetBoxes& boxes) {
    SetRanges ranges;
    ranges.setSize = boxes.setSize;
    for (int k = 0; k < boxes.setSize; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const auto low = boxNumber(boxes.low[i]);
        const auto high = boxNumber(boxes.high[i]);
        if (!low || !high || rangeRefusal(*low, *high, k)) {
            return std::nullopt;
        }
        ranges.low[i] = static_cast<std::int32_t>(*low);
        // The subtraction is unsigned, which works because rangeRefusal has ruled out a high
        // number below the low one. Low 5 and high 14 give 10; low 0 and high 2,147,483,647 give
        // 2,147,483,648, one more than std::int32_t holds, hence the double.
        ranges.size[i] = static_cast<double>(*high - *low + 1);
    }
    return ranges;
}

const char* frameTooSmallMessage(const SetRunCheckVariant& variant) {
    return variant.frameTooSmallMessage != nullptr ? variant.frameTooSmallMessage : frameTooSmall;
}

// A total equal to the frame passes, since each set can then be drawn once. Ranges 1 to 10 and 1
// to 5 make a frame of 50: 45 sequential and 5 spares are accepted, 45 and 6 are not.
bool quantitiesAbove(const RandomSetBoxes& boxes, double frameSize) {
    return static_cast<double>(quantity(boxes.sequential) + quantity(boxes.spares)) > frameSize;
}
} // namespace

SetHighBoxCheck checkOnLeavingSetHigh(const RandomSetBoxes& boxes, int range,
                                      const SetRunCheckVariant& variant) {
    SetHighBoxCheck check;
    const int last = boxes.setSize - 1;
    const QuantityFill fill = range == last ? quantityFill(boxes.setSize) : QuantityFill::Never;
    // Set ahead of the range test, so for sets of four the fill is asked for even when the last
    // range is refused.
    check.fillEmptyQuantities = fill == QuantityFill::First;
    const auto i = static_cast<std::size_t>(range);
    const auto low = boxNumber(boxes.low[i]);
    const auto high = boxNumber(boxes.high[i]);
    if (low && high) {
        if (auto refusal = rangeRefusal(*low, *high, range)) {
            check.refusal = refusal;
            return check;
        }
        // Until the last high box is left, the frame size reported is that of the first range
        // alone; the product of all ranges replaces it below.
        if (range == 0) {
            check.frameSize = static_cast<double>(*high - *low + 1);
        }
    }
    if (range != last) {
        return check; // an empty low box is asked for when the run starts
    }
    const auto ranges = readRanges(boxes);
    // Reached when any earlier pair is incomplete or holds a range that rangeRefusal rejects, as
    // well as when this pair's low box is empty.
    if (!ranges) {
        check.refusal = FormRefusal{notAllRanges, FormEffect::None};
        return check;
    }
    check.frameSize = ranges->frameSize();
    check.fillEmptyQuantities = fill != QuantityFill::Never;
    if (quantitiesAbove(boxes, *check.frameSize)) {
        check.refusal = FormRefusal{frameTooSmallMessage(variant), FormEffect::ClearQuantities};
    }
    return check;
}

std::optional<FormRefusal> checkOnLeavingSetSequential(const std::string& sequential) {
    if (quantity(sequential) == 0) {
        return FormRefusal{"The number of generated random numbers must be positive.",
                           FormEffect::ClearSequential};
    }
    return std::nullopt;
}

SetRunCheck checkSetRunInputs(const RandomSetBoxes& boxes, bool anyOutputChosen,
                              const SetRunCheckVariant& variant) {
    SetRunCheck check;
    for (int k = 0; k < boxes.setSize; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The high box is asked for before the low box of the same range, so a blank form is told
        // about the first high number.
        for (const bool highBox : {true, false}) {
            if ((highBox ? boxes.high[i] : boxes.low[i]).empty()) {
                check.refusal =
                    FormRefusal{std::string("You need to enter the ") + (highBox ? "high" : "low") +
                                    " number for the " + ordinals[k] + " set.",
                                FormEffect::None};
                check.messageUnderBusyPointer = true;
                return check;
            }
        }
    }
    const char* const outputMissing = "You need to specify an output format in the OUTPUT TO box.";
    if (variant.quantitiesRequired) {
        const char* missing = nullptr;
        if (boxes.sequential.empty()) {
            missing = "You need to enter the number of random values to generate.";
        } else if (boxes.spares.empty()) {
            missing = "You need to enter the number of spares to generate.";
        } else if (!anyOutputChosen) {
            missing = outputMissing;
        }
        if (missing != nullptr) {
            check.refusal = FormRefusal{missing, FormEffect::None};
            check.messageUnderBusyPointer = true;
            return check;
        }
        if (quantity(boxes.sequential) == 0) {
            check.refusal = FormRefusal{"The number of generated random numbers must be positive.",
                                        FormEffect::ClearSequential};
            return check;
        }
    } else {
        // Stays set through the refusals below, so the form writes its zeros even when the run
        // stops later; quantity already reads the empty boxes as 0.
        check.zeroEmptyQuantities = true;
    }
    for (int k = 0; k < boxes.setSize; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (auto refusal = rangeRefusal(*boxNumber(boxes.low[i]), *boxNumber(boxes.high[i]), k)) {
            check.refusal = refusal;
            return check;
        }
    }
    check.ranges = *readRanges(boxes);
    const double frameSize = check.ranges.frameSize();
    if (quantitiesAbove(boxes, frameSize)) {
        // More sets than the frame holds: the draw could never end.
        check.refusal = FormRefusal{frameTooSmallMessage(variant), FormEffect::ClearQuantities};
        return check;
    }
    // The form checks the total only while the spare box changes with the sequential box
    // filled; a total reached otherwise is refused here, before the buckets could overflow.
    const std::uint64_t total = quantity(boxes.sequential) + quantity(boxes.spares);
    if (total > static_cast<std::uint64_t>(maximumRunQuantity)) {
        check.refusal = FormRefusal{totalAboveMaximum, FormEffect::ClearQuantities};
        return check;
    }
    // Only the current forms can be refused here: with quantitiesRequired, a missing output was
    // refused above, before the ranges were tested.
    if (!anyOutputChosen) {
        check.refusal = FormRefusal{outputMissing, FormEffect::None};
        check.messageUnderBusyPointer = true;
        return check;
    }
    // The limit on the total keeps both counts within int.
    check.quantities = {static_cast<int>(quantity(boxes.sequential)),
                        static_cast<int>(quantity(boxes.spares)), frameSize};
    return check;
}

} // namespace tolvane::randomnumbers
