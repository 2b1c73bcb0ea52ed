// What the commas of a probe sample's lines mean, one thing for the whole sample: a comma that
// groups thousands ("1,250.00") and a comma that parts two numbers ("2, 310.25", "120.50,
// 310.25") cannot stand in the same file, since either line may be written the other way (item
// numbers and amounts parted by commas, or values grouped).  The first line whose commas are used
// otherwise than the first line's is refused; a line that holds both uses tells neither.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::datasources {

class CommaUseWatch {
public:
    enum class Use { None, Groups, Parts };
    // Notes line `line` (`text`, as written), whose commas are used so; false where the line
    // uses them otherwise than the first line that used one (sentence() tells it).
    bool note(std::size_t line, std::string_view text, Use use);
    // Whether a line that groups thousands is still news: none did yet.
    bool watchesGrouping() const { return use_ != Use::Groups; }
    std::string sentence() const;

private:
    Use use_ = Use::None;
    std::size_t firstLine_ = 0;
    std::string firstText_;
    std::size_t line_ = 0; // the line refused
    std::string text_;
};

} // namespace tolvane::datasources
