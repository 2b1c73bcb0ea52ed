// The input checks of the attribute sample-size run, on the texts of its three boxes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolvane::samplesize {

enum class AttributeBox { Rate, Range, Universe };

struct AttributeInputProblem {
    AttributeBox box;
    std::string message;
    bool clearBox = false; // the offending box is emptied before the message
};

struct AttributeInputValues {
    double ratePercent = 0.0;
    double rangePercent = 0.0;
    std::int32_t universe = 0;
};

struct AttributeInputCheck {
    std::optional<AttributeInputProblem> problem; // the first failing check, if any
    AttributeInputValues values;                  // valid when there is no problem
};

// Checks, in this order: rate above 98, rate below 0.5, range above 99, range below 1, universe
// 0 or less, universe text longer than 12 characters or value of one billion or more.  Texts
// that are not numbers count as 0.  An empty box is expected to hold "0" already.
AttributeInputCheck checkAttributeInputs(const std::string& rateText, const std::string& rangeText,
                                         const std::string& universeText);

} // namespace tolvane::samplesize
