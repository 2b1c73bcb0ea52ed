/*
 * Hands the request straight on to the platform layer's ui::endProgram.
 */
#include "shell/forms/end_program.h"

#include "platform/ui/program_end.h"

namespace tolvane::shell::forms {

void EndProgram() {
    ui::endProgram();
}

} // namespace tolvane::shell::forms
