#include "appraisal/variable/unknown_universe/unknown_universe_boxes.h"

#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"

#include <cmath>

namespace tolvane::appraisal::variable {

std::optional<double> unknownUniverseBoxValue(std::string_view text) {
    return datasources::parseNumericText(text);
}

bool fiveDecimalsReached(std::string_view text) {
    if (text.empty() || text == ".") {
        return false;
    }
    const std::optional<double> x = unknownUniverseBoxValue(text);
    if (!x) {
        return false;
    }
    const double scaled = *x * 10000;
    return scaled - std::floor(scaled + 0.001) > 0.00001;
}

namespace {

std::string pictured(std::string_view text, const char* picture) {
    const std::optional<double> x = unknownUniverseBoxValue(text);
    return x ? platform::formatNumber(*x, picture) : std::string(text);
}

} // namespace

std::string wholeNumberBoxText(std::string_view text) {
    return pictured(text, "###,###,##0");
}

std::string decimalBoxText(std::string_view text) {
    // A whole figure shows as typed (5, not "5."): the picture writes its point even when no
    // decimal follows, and a lone point after a typed mean reads as a slip of the hand.
    std::string shown = pictured(text, "###,###,##0.#####");
    if (shown.ends_with('.') && unknownUniverseBoxValue(text)) {
        shown.pop_back();
    }
    return shown;
}

} // namespace tolvane::appraisal::variable
