// An array that grows by blocks instead of by doubling and copying: a sheet of millions of
// cells is stored once, without the copies (and the fresh pages each copy touches) of a vector
// that outgrows itself.  Small arrays use small blocks; past a megabyte or so the blocks are
// 2 MB, aligned so that the system may back each with one large page.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace tolvane::platform::workbook {

namespace chunked {
// Allocates `bytes` aligned to `bytes` (a power of two) and asks for large pages.
void* allocateLargeBlock(std::size_t bytes);
} // namespace chunked

template <typename T> class ChunkedArray {
public:
    ChunkedArray() = default;
    ChunkedArray(ChunkedArray&& other) noexcept { *this = std::move(other); }
    ChunkedArray& operator=(ChunkedArray&& other) noexcept {
        blocks_ = std::move(other.blocks_);
        size_ = std::exchange(other.size_, 0);
        next_ = std::exchange(other.next_, nullptr);
        blockEnd_ = std::exchange(other.blockEnd_, nullptr);
        return *this;
    }

    void push_back(T value) {
        if (next_ == blockEnd_)
            grow();
        *next_++ = value;
        ++size_;
    }
    // Where `count` entries may be written one after another in the last block, when they fit
    // there (else null): a run is written there, then appended at once by appendRun(count).
    T* runOf(std::size_t count) {
        return static_cast<std::size_t>(blockEnd_ - next_) >= count ? next_ : nullptr;
    }
    void appendRun(std::size_t count) {
        next_ += count;
        size_ += count;
    }
    T operator[](std::size_t index) const { return const_cast<ChunkedArray&>(*this).at(index); }
    // The last entry appended (one was): always in the last block, just before `next_`.
    T back() const { return next_[-1]; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    static constexpr std::size_t kSmall = 4096;                    // entries of a small block
    static constexpr std::size_t kSmallBlocks = 64;                // before the large ones
    static constexpr std::size_t kLargeBytes = 2 * 1024 * 1024;    // one large page
    static constexpr std::size_t kLarge = kLargeBytes / sizeof(T); // entries of a large block
    static constexpr std::size_t kSmallTotal = kSmall * kSmallBlocks;

    struct Free {
        void operator()(T* block) const { std::free(block); }
    };

    T& at(std::size_t index) {
        if (index < kSmallTotal)
            return blocks_[index / kSmall].get()[index % kSmall];
        const std::size_t large = index - kSmallTotal;
        return blocks_[kSmallBlocks + large / kLarge].get()[large % kLarge];
    }

    void grow() {
        const bool small = blocks_.size() < kSmallBlocks;
        void* block =
            small ? std::malloc(kSmall * sizeof(T)) : chunked::allocateLargeBlock(kLargeBytes);
        if (block == nullptr)
            throw std::bad_alloc();
        blocks_.emplace_back(static_cast<T*>(block));
        next_ = static_cast<T*>(block);
        blockEnd_ = next_ + (small ? kSmall : kLarge);
    }

    std::vector<std::unique_ptr<T, Free>> blocks_;
    std::size_t size_ = 0;
    // Where the next entry goes, in the last block, and that block's end: an entry is appended
    // without finding its place.
    T* next_ = nullptr;
    T* blockEnd_ = nullptr;
};

} // namespace tolvane::platform::workbook
