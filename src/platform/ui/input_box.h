// The one-line input box.  It tells Cancel (no value) from an empty answer (an empty text);
// the caller decides what each means.  Tests install a responder.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tolvane::ui {

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// Asks for one line of text; std::nullopt when the user pressed Cancel or closed the box.
std::optional<QString> inputBox(const QString& prompt, const QString& title = {},
                                const QString& defaultText = {});

using InputBoxResponder = std::function<std::optional<QString>(const InputBoxRequest&)>;

// Tests: answers every input box; an empty function restores the real one.
void setInputBoxResponder(InputBoxResponder responder);

} // namespace tolvane::ui
