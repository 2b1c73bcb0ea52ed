// Texts kept back to back in one buffer, so that a million short strings cost their characters
// and one offset each rather than a std::string each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::platform::workbook {

class StringTable {
public:
    // Appends a text; returns its index (0 for the first).
    std::uint64_t add(std::string_view text) {
        chars_.append(text);
        ends_.push_back(chars_.size());
        return ends_.size() - 1;
    }
    // The text of an index below size().
    std::string_view at(std::uint64_t index) const {
        const std::uint64_t begin = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(chars_).substr(begin, ends_[index] - begin);
    }
    std::uint64_t size() const { return ends_.size(); }
    // The characters held, all texts together.
    std::uint64_t bytes() const { return chars_.size(); }
    void shrink() {
        chars_.shrink_to_fit();
        ends_.shrink_to_fit();
    }

private:
    std::string chars_;
    std::vector<std::uint64_t> ends_; // end offset of each text in chars_
};

} // namespace tolvane::platform::workbook
