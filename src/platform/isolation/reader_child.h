// The reader program's side of a read: takes its order from the program, confines itself
// (sandbox.h) and runs the job named, sending what it reads to the program in frames.
#pragma once

#include "platform/isolation/child_stream.h"

#include <span>

namespace tolvane::platform::isolation {

// Runs the reader on the descriptors it was given (reader_program.h) with the jobs it knows;
// the process's exit code.
int runReader(std::span<const JobKind* const> jobs);

// Marks this process as a reading child (inChild(), inChildProcess()).
void enterChildProcess();

} // namespace tolvane::platform::isolation
