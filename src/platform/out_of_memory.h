// Running out of memory while reading a user's file refuses the file; it never ends the
// program.  The readers' public functions run their work through refuseWhenMemoryRunsOut, which
// turns the standard library's allocation failures (std::bad_alloc, and std::length_error for a
// size beyond what a string or vector can hold) into the refusal the reader words.
#pragma once

#include <new>
#include <stdexcept>
#include <utility>

namespace tolvane::platform {

// The reason a reader gives after its own words for the file ("The workbook "a.xlsx" cannot be
// read (there was not enough memory to read it).").
inline constexpr const char* kNotEnoughMemory = "there was not enough memory to read it";

// The result of `work()`, or of `refusal()` when the work ran out of memory.  What the work
// built before is released as the failure unwinds it.
template <typename Work, typename Refusal>
auto refuseWhenMemoryRunsOut(Work&& work, Refusal&& refusal) -> decltype(work()) {
    try {
        return std::forward<Work>(work)();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return std::forward<Refusal>(refusal)();
}

} // namespace tolvane::platform
