// Item numbers and amounts parted by commas, where every amount is below 1,000: "1,250.00",
// "2,310.25", "3,480.10" (or "1,250", "2,310", "3,480"; or "10,250.00", "11,310.25", counting from
// any number) read as amounts with thousands grouped, yet the part before each comma counts the
// data lines as item numbers do, one more on each line.  Where every data line is so
// written, three of them at the least, or one where a heading of words parted by commas stands
// above them ("Item, Amount"), which is meant cannot be told, and the first line is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::datasources {

class CommaItemWatch {
public:
    // Notes a line of words above the data lines ("Item,Amount").
    void noteHeading(std::string_view words) {
        noteHeadingParted(words.find(',') != std::string_view::npos);
    }
    // The same, told whether commas part its words.
    void noteHeadingParted(bool byCommas) {
        if (lines_ == 0) {
            commaHeading_ = byCommas;
        }
    }
    // Notes the one amount of the next data line, line `line`, as written.
    void note(std::size_t line, std::string_view written) {
        if (counting_) {
            counting_ = countsLine(written);
            if (lines_++ == 0) {
                first_ = line;
                written_.assign(written.substr(0, 64));
            }
        }
    }
    // Whether every data line noted so far counts the lines: a later line may still be noted.
    bool counting() const { return counting_; }
    // At the end: whether the first line is refused (line() and sentence() tell it).
    bool refuses() const { return counting_ && lines_ >= (commaHeading_ ? 1U : 3U); }
    std::size_t line() const { return first_; }
    std::string sentence() const;

private:
    // Whether `written` is the next place among the data lines, a comma and three digits,
    // whole or with decimals ("2,310" or "2,310.25" on the line after "1,250.00"); the first
    // line's place is the count's start.
    bool countsLine(std::string_view written);
    bool counting_ = true;
    bool commaHeading_ = false;
    std::size_t lines_ = 0;
    std::size_t first_ = 0;
    std::size_t start_ = 0; // the first line's place
    std::string written_;
};

} // namespace tolvane::datasources
