// The fuzzer's input as a file: the readers take a path.  One anonymous in-memory file serves
// every input, reached by its /proc name.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvane::fuzz {

inline std::string inputFile(const std::uint8_t* data, std::size_t size) {
    static const int descriptor = ::memfd_create("fuzz-input", 0);
    if (::ftruncate(descriptor, 0) != 0 ||
        ::pwrite(descriptor, data, size, 0) != static_cast<ssize_t>(size))
        __builtin_trap();
    return "/proc/self/fd/" + std::to_string(descriptor);
}

} // namespace tolvane::fuzz
