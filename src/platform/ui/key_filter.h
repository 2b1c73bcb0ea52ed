// The one shared keystroke filter of the forms' text boxes.  It turns each key press into the
// KeyPress code of the forms (the character code, 8 for Backspace, 13 for Enter, 1..26 for
// Ctrl+letter), runs the box's filter on it and discards the key when the code comes back 0.
// Keys that produce no character (Delete, arrows, Home, Tab) are never filtered.
//
//   ui::installKeyFilter(*txtsize, ui::KeyFilterMode::Digits, [this](int& key) {
//       ... a check of the box's own after the digit filter ...
//   });
#pragma once

#include <QKeyEvent>

#include <functional>
#include <optional>

class QWidget;

namespace tolvane::ui {

enum class KeyFilterMode {
    None,      // only the box's own hook
    Digits,    // IsDigitKey: digits and Backspace
    Decimal,   // IsDecimalKey: digits, "." and Backspace
    AuditName, // AuditNameKeyLimit: nothing more once the box holds 40 characters
};

// Runs after the mode's filter with the code as the filter left it (0 when it discarded the
// key); set the code to 0 to discard the key.
using KeyPressHook = std::function<void(int& keyAscii)>;

// Installs the shared filter on a text box (QLineEdit, QTextEdit, QPlainTextEdit), replacing
// any filter installed on it before.
void installKeyFilter(QWidget& box, KeyFilterMode mode, KeyPressHook hook = {});

// The KeyPress code of a key event, or no value for keys that produce no character.
std::optional<int> keyAsciiOf(const QKeyEvent& event);

} // namespace tolvane::ui
