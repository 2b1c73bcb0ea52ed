// Figures as a form's box shows them: pictured as the reports picture them, but never blank.
#pragma once

#include <string>
#include <string_view>

namespace tolvane::platform {

// `value` through `picture` (see number_picture.h), except that a figure the picture would
// print without any digit (a picture of "#", "," and "%" alone and a value that rounds to zero)
// is written with a units digit of 0: "###,###" gives "0" and "###%" gives "0%" for zero, so an
// empty box never stands for a figure of zero.  Every other figure reads as formatNumber gives it.
std::string formatShownFigure(double value, std::string_view picture);

} // namespace tolvane::platform
