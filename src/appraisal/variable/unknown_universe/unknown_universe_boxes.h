// The rules of the unknown-universe-size input screen's boxes that are not about windows: the
// reading of a box's text, the five-decimal guard of the decimal boxes and the text a box shows
// once it loses the focus.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::appraisal::variable {

// The whole text as a number, thousands separators allowed; nothing for a text that is no
// number.
std::optional<double> unknownUniverseBoxValue(std::string_view text);

// Whether a decimal box refuses a further character: once its number carries a fifth decimal
// place (x * 10,000 has a fraction), nothing more is typed into it.
bool fiveDecimalsReached(std::string_view text);

// The text of a box after it loses the focus: whole-number boxes "###,###,##0", decimal boxes
// "###,###,##0.#####" without a point that no decimal follows (5 shows 5, 85.20 shows 85.2);
// a text that is no number stays as typed.
std::string wholeNumberBoxText(std::string_view text);
std::string decimalBoxText(std::string_view text);

} // namespace tolvane::appraisal::variable
