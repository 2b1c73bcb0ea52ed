/*
 * Holds one replaceable callback in a function-local static, so the F1 key code need not know what
 * it opens.
 */
#include "platform/ui/help_key.h"

namespace tolvane::ui {

namespace {
std::function<void()>& helpKeyHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void setHelpKeyHandler(std::function<void()> handler) {
    helpKeyHandler() = std::move(handler);
}

void runHelpKey() {
    if (helpKeyHandler()) {
        helpKeyHandler()();
    }
}

} // namespace tolvane::ui
