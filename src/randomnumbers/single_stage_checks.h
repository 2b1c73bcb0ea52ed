// The checks of the single-stage form's boxes: as the user leaves them, and again, all of
// them, when the run starts.  Each refusal carries the message to show and what the form then
// clears; nothing here shows anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolvane::randomnumbers {

// What the form does after showing a refusal.
enum class FormEffect {
    None,
    ClearRange,      // empty the low and high boxes, focus the low box
    ClearQuantities, // empty both quantity boxes, focus the sequential box
    ClearSequential, // empty the sequential box and focus it
};

struct FormRefusal {
    std::string message;
    FormEffect effect = FormEffect::None;
    int range = 0; // ClearRange on a form of several ranges: which one (0 the first)
    bool operator==(const FormRefusal&) const = default;
};

// The most numbers one run gives, sequential and spares together.
inline constexpr int maximumRunQuantity = 2000;

// The boxes of the form as typed (numbers may hold thousands separators).
struct SingleStageBoxes {
    std::string low;
    std::string high;
    std::string sequential;
    std::string spares;
};

// Leaving the high box (not empty).  frameSize is set when the low box was filled and both
// numbers fit; reformatHigh tells the form to rewrite the high box with separators.
struct HighBoxCheck {
    std::optional<FormRefusal> refusal;
    bool reformatHigh = false;
    std::optional<double> frameSize;
};
HighBoxCheck checkOnLeavingHigh(const SingleStageBoxes& boxes);

// Leaving the sequential box (not empty): 0 and more than 2,000 are refused.
std::optional<FormRefusal> checkOnLeavingSequential(const std::string& sequential);

// Every change of the spare box: with both quantity boxes filled, a total above 2,000 is
// refused.
std::optional<FormRefusal> checkOnSparesChange(const SingleStageBoxes& boxes);

// The numbers of a run that passed its checks.
struct RunQuantities {
    std::int32_t low = 0;
    std::int32_t high = 0;
    double frameSize = 0.0;
    int sequential = 0;
    int spares = 0;
};

// All box checks of the run, in the run's order.  zeroEmptyQuantities tells the form to write
// "0" into empty quantity boxes (it is set once the run has got that far, also when a later
// check refuses); messageUnderBusyPointer marks the refusals shown before the busy pointer is
// restored.  anyOutputChosen is whether one of the "OUTPUT TO" boxes is ticked.
struct RunInputCheck {
    std::optional<FormRefusal> refusal;
    bool messageUnderBusyPointer = false;
    bool zeroEmptyQuantities = false;
    RunQuantities quantities;
};
RunInputCheck checkRunInputs(const SingleStageBoxes& boxes, bool anyOutputChosen);

} // namespace tolvane::randomnumbers
