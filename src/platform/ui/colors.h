// The signal colours of the forms' buttons and labels.
#pragma once

#include <QColor>

class QWidget;

namespace tolvane::ui {

inline const QColor HelpButtonColor{255, 128, 0};        // "HELP"
inline const QColor ExitButtonColor{255, 192, 192};      // "EXIT"
inline const QColor MainMenuButtonColor{192, 255, 255};  // "Main Menu"
inline const QColor PreviousButtonColor{255, 255, 192};  // "Previous Screen"
inline const QColor ContinueButtonColor{192, 224, 255};  // the title form's "CONTINUE"
inline const QColor FileStepLabelColor{192, 255, 192};   // behind file buttons
inline const QColor OkStepLabelColor{255, 192, 255};     // behind "OK" of File Information
inline const QColor ContinueStepLabelColor{255, 255, 0}; // Label4 behind "CONTINUE"

// Paints a button's or label's background in a colour (the platform style keeps its shape).
void setBackColor(QWidget& widget, const QColor& color);

} // namespace tolvane::ui
