#include "platform/workbook/chunked_array.h"

#include <sys/mman.h>

namespace tolvane::platform::workbook::chunked {

void* allocateLargeBlock(std::size_t bytes) {
    void* block = std::aligned_alloc(bytes, bytes);
    if (block != nullptr)
        madvise(block, bytes, MADV_HUGEPAGE); // a hint: without large pages it still works
    return block;
}

} // namespace tolvane::platform::workbook::chunked
