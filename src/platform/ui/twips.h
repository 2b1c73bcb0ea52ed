// Form geometry given in twips: 1,440 twips to the inch, 15 to the pixel at 96 dots per inch.
#pragma once

#include <QRect>

#include <cmath>

class QWidget;

namespace tolvane::ui {

inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerPixel = 15.0;

// Whole pixels for a length in twips (rounded to the nearest pixel).
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline double pixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

// The pixel rectangle of a designed position and size in twips.
inline QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// Places a control (or sizes a form) by its designed position and size in twips.
void setGeometryTwips(QWidget& widget, double left, double top, double width, double height);

// Sizes a widget (for a form: its window) in twips.
void resizeTwips(QWidget& widget, double width, double height);

} // namespace tolvane::ui
