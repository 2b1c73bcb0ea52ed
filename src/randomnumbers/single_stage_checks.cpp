/*
 * Checks the boxes of the single-stage form, both while they are being filled in and once more
 * when the run starts. Each check returns a refusal with its message and the effect the form
 * should apply, and changes no box itself. The range rules are shared, so leaving the high box and
 * starting the run judge low and high alike. The run check repeats the limits because the earlier
 * checks see just part of the input.
 */
#include "randomnumbers/single_stage_checks.h"

#include "randomnumbers/box_number.h"

#include <limits>

namespace tolvane::randomnumbers {

namespace {
// Held in 64 bits so that a frame size one above the limit can be worked out and compared without
// overflow.
constexpr std::uint64_t largestItemNumber = std::numeric_limits<std::int32_t>::max();

const char* const highNotAboveLow =
    "The high number must be more than the low number.  Re-enter both values";
const char* const frameTooSmall =
    "The frame size is less than the number of requested random values.  Re-enter the "
    "quantities of random numbers to be generated.";
const char* const numbersTooLarge =
    "The low and high numbers must not be more than 2,147,483,647.  Re-enter both values";
const char* const frameTooLarge =
    "The sampling frame may hold at most 2,147,483,647 numbers.  Re-enter both values";
const char* const totalAboveMaximum =
    "The maximum number of values is 2,000.  Re-enter both values.";

// A box that yields no number counts as 0.
std::uint64_t quantity(const std::string& text) {
    return boxNumber(text).value_or(0);
}

// The refusals of a range whose numbers are both present, in the order the checks run.
std::optional<FormRefusal> rangeRefusal(std::uint64_t low, std::uint64_t high) {
    // The order matters: high must be known not to be below low before the unsigned subtraction,
    // which would otherwise wrap. Low 1 with high 2147483647 just fits the frame limit; low 0
    // makes one number too many and is refused.
    if (low > largestItemNumber || high > largestItemNumber) {
        return FormRefusal{numbersTooLarge, FormEffect::ClearRange};
    }
    if (high < low) {
        return FormRefusal{highNotAboveLow, FormEffect::ClearRange};
    }
    if (high - low + 1 > largestItemNumber) {
        return FormRefusal{frameTooLarge, FormEffect::ClearRange};
    }
    return std::nullopt;
}
} // namespace

HighBoxCheck checkOnLeavingHigh(const SingleStageBoxes& boxes) {
    HighBoxCheck check;
    const auto low = boxNumber(boxes.low);
    if (!low) {
        check.refusal = FormRefusal{"Enter a value for the low number.", FormEffect::None};
        return check;
    }
    check.reformatHigh = true;
    // An empty high box counts as 0 here, so it is refused as below any low number above 0.
    const std::uint64_t high = boxNumber(boxes.high).value_or(0);
    if (auto refusal = rangeRefusal(*low, high)) {
        check.refusal = refusal;
        return check;
    }
    const double frameSize = static_cast<double>(high - *low + 1);
    // Set before the quantities are compared, so the form gets the frame size even when they are
    // refused.
    check.frameSize = frameSize;
    if (static_cast<double>(quantity(boxes.sequential) + quantity(boxes.spares)) > frameSize) {
        check.refusal = FormRefusal{frameTooSmall, FormEffect::ClearQuantities};
    }
    return check;
}

std::optional<FormRefusal> checkOnLeavingSequential(const std::string& sequential) {
    const std::uint64_t count = quantity(sequential);
    if (count == 0) {
        return FormRefusal{"The number of generated random numbers must be positive.",
                           FormEffect::ClearSequential};
    }
    if (count > static_cast<std::uint64_t>(maximumRunQuantity)) {
        return FormRefusal{"The maximum number of values is 2,000.  Re-enter this value.",
                           FormEffect::ClearSequential};
    }
    return std::nullopt;
}

std::optional<FormRefusal> checkOnSparesChange(const SingleStageBoxes& boxes) {
    // Waits until both boxes hold something, so a half-filled form raises no message.
    if (boxes.sequential.empty() || boxes.spares.empty()) {
        return std::nullopt;
    }
    if (quantity(boxes.sequential) + quantity(boxes.spares) >
        static_cast<std::uint64_t>(maximumRunQuantity)) {
        return FormRefusal{totalAboveMaximum, FormEffect::ClearQuantities};
    }
    return std::nullopt;
}

RunInputCheck checkRunInputs(const SingleStageBoxes& boxes, bool anyOutputChosen) {
    RunInputCheck check;
    const std::uint64_t sequential = quantity(boxes.sequential);
    const std::uint64_t spares = quantity(boxes.spares);
    const auto low = boxNumber(boxes.low);
    const auto high = boxNumber(boxes.high);
    // The range rules need both numbers; when one is missing they are skipped and the tests below
    // ask for it, the high number first.
    if (low && high) {
        if (auto refusal = rangeRefusal(*low, *high)) {
            check.refusal = refusal;
            return check;
        }
        if (sequential + spares > *high - *low + 1) {
            check.refusal = FormRefusal{frameTooSmall, FormEffect::ClearQuantities};
            return check;
        }
    }
    if (!high) {
        check.refusal = FormRefusal{"You need to enter the high number.", FormEffect::None};
        check.messageUnderBusyPointer = true;
        return check;
    }
    if (!low) {
        check.refusal = FormRefusal{"You need to enter the low number.", FormEffect::None};
        check.messageUnderBusyPointer = true;
        return check;
    }
    // The form checks the total only while the spare box changes with the sequential box
    // filled; a total reached otherwise is refused here with the form's own message.
    if (sequential + spares > static_cast<std::uint64_t>(maximumRunQuantity)) {
        check.refusal = FormRefusal{totalAboveMaximum, FormEffect::ClearQuantities};
        return check;
    }
    // Reached once range and quantities have passed, so it stays set even if the missing output
    // choice then stops the run.
    check.zeroEmptyQuantities = true;
    if (!anyOutputChosen) {
        check.refusal = FormRefusal{"You need to specify an output format in the OUTPUT TO box.",
                                    FormEffect::None};
        check.messageUnderBusyPointer = true;
        return check;
    }
    // These casts cannot lose anything: rangeRefusal has bounded low and high, and the total check
    // has bounded the two quantities.
    check.quantities.low = static_cast<std::int32_t>(*low);
    check.quantities.high = static_cast<std::int32_t>(*high);
    check.quantities.frameSize = static_cast<double>(*high - *low + 1);
    check.quantities.sequential = static_cast<int>(sequential);
    check.quantities.spares = static_cast<int>(spares);
    return check;
}

} // namespace tolvane::randomnumbers
