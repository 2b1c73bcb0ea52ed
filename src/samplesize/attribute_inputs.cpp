#include "samplesize/attribute_inputs.h"

#include "datasources/numeric_text.h"
#include "samplesize/whole_numbers.h"

namespace tolvane::samplesize {

AttributeInputCheck checkAttributeInputs(const std::string& rateText, const std::string& rangeText,
                                         const std::string& universeText) {
    const double rate = datasources::parseNumericText(rateText).value_or(0.0);
    const double range = datasources::parseNumericText(rangeText).value_or(0.0);
    const double universe = datasources::parseNumericText(universeText).value_or(0.0);

    AttributeInputCheck check;
    const auto fail = [&check](AttributeBox box, const char* message, bool clear) {
        check.problem = AttributeInputProblem{box, message, clear};
        return check;
    };
    if (rate > 98) {
        return fail(AttributeBox::Rate, "The maximum allowable rate of occurrence is 98%.", true);
    }
    if (rate < 0.5) {
        return fail(AttributeBox::Rate, "The minimum allowable rate of occurrence is 0.5%.", true);
    }
    if (range > 99) {
        return fail(AttributeBox::Range, "The maximum allowable precision range is 99%.", true);
    }
    if (range < 1) {
        return fail(AttributeBox::Range, "The minimum allowable precision range is 1%.", true);
    }
    // A whole number of universe items: a pasted fraction rounds as the conversion does.
    const std::optional<std::int32_t> wholeUniverse = toInt32HalfEven(universe);
    if (universe <= 0 || (wholeUniverse && *wholeUniverse <= 0)) {
        return fail(AttributeBox::Universe, "The universe size must be a positive number.", true);
    }
    // The text test catches the formatted one billion (13 characters); the value test also
    // catches ten or more digits typed without separators.
    if (universeText.size() > 12 || !wholeUniverse || *wholeUniverse >= 1000000000) {
        return fail(AttributeBox::Universe, "The universe size must be less than one billion.",
                    false);
    }
    check.values = {rate, range, *wholeUniverse};
    return check;
}

} // namespace tolvane::samplesize
