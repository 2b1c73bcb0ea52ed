/*
 * Judges a typed percentage in a fixed order: parse, upper bound, rounding to whole hundredths,
 * then the optional range test on the rounded number. The typed text is stored before the first
 * return, so every refusal hands it back, while the value is set only once all tests have passed.
 */
#include "samplesize/other_precision.h"

#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"
#include "samplesize/whole_numbers.h"

namespace tolvane::samplesize {

OtherPrecisionAnswer judgeOtherPrecision(const std::string& answer, bool positiveBelowHundred) {
    OtherPrecisionAnswer judged;
    judged.text = answer;
    const std::optional<double> typed = datasources::parseNumericText(answer);
    if (!typed) {
        judged.message = "Invalid value for this precision value.";
        return judged;
    }
    // Every number of 100 or more is too large, however large: the bound is checked before the
    // rounding below, whose hundredfold need not fit.
    if (*typed >= 100) {
        judged.message = "This value must be less than 100%.";
        return judged;
    }
    const std::optional<std::int32_t> hundredths = toInt32HalfEven(*typed * 100);
    if (!hundredths || *hundredths < -32768) {
        judged.message = "Invalid value for this precision value.";
        return judged;
    }
    const double rounded = *hundredths / 100.0;
    // The rounded number is tested, not the typed one: 0.004 becomes 0 hundredths and is refused
    // here although it was above zero.
    if (positiveBelowHundred && !(rounded > 0)) {
        judged.message = "This value must be greater than 0%.";
        return judged;
    }
    if (positiveBelowHundred && rounded >= 100) {
        judged.message = "This value must be less than 100%.";
        return judged;
    }
    // A message beside a value is only a note, so acceptance is told by the value: 12.346 gives
    // 1235 hundredths, value 12.35 and this message.
    if (rounded != *typed) {
        judged.message = "This value has been rounded to two decimal places.";
        judged.text = platform::formatGeneralNumber(rounded);
    }
    judged.value = rounded;
    return judged;
}

} // namespace tolvane::samplesize
