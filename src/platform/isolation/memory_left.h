// Whether a reading child has run out of the memory it was given: a library that meets the limit
// says so in its own way (freexl as a character set it cannot convert, libmdb as a damaged file,
// glib by aborting), and the child tells it as the memory limit instead.
#pragma once

namespace tolvane::platform::isolation {

// True when the address space left under the child's limit is too small for any honest
// allocation of a reader (a failing library then failed for want of memory).
bool memoryRanOut();

// From now on in this process, a crash (an abort, or a fault after an allocation that failed)
// while memory has run out ends the process with `code`; any other crash is left as it is.
void tellCrashOfMemoryAs(int code);

} // namespace tolvane::platform::isolation
