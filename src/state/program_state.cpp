/*
 * Keeps one record, built on first use; resetting assigns over it, so references stay valid.
 */
#include "state/program_state.h"

namespace tolvane::state {

namespace {
ProgramState& instance() {
    static ProgramState state;
    return state;
}
} // namespace

ProgramState& programState() {
    return instance();
}

void resetProgramState() {
    instance() = ProgramState{};
}

} // namespace tolvane::state
