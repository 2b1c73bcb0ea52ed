#include "platform/ui/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace tolvane::ui {

namespace {
std::function<void()>& endHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void endProgram() {
    if (endHandler()) {
        endHandler()();
        return;
    }
    // Every file the program writes is complete once its handler returned (written beside the
    // target, then renamed), so ending here loses nothing.
    std::fflush(nullptr);
    std::_Exit(0);
}

void setProgramEndHandler(std::function<void()> handler) {
    endHandler() = std::move(handler);
}

} // namespace tolvane::ui
