// The currency marks beside the numbers of a file read one line at a time (unit files, cluster
// and three-stage attribute files): a sign or a code apart from the numbers, or a sign joined to
// one, each with its place ("1:$ 2:EUR ").  The first data line's marks are the rule; a line with
// other marks, or none where the rule has some, is refused at its line, since a mark that varies
// may tell a credit or another currency, which the program does not read.  A dash or a missing
// number's word after the numbers ("_:— ", "_:#N/A ") is a cell left without a number: lines
// agree on it whatever its spelling, and a line that holds it where the others do not (or the
// other way round) is refused, since such a dash may be a minus sign or a number left out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::datasources {

// The marks of a "place:mark " list as written, without their places, in quotes: "\"$ EUR\"".
std::string quotedMarks(std::string_view marks);

// The reason that refuses a line holding `marks` where the data lines before it hold `learned`
// (both "place:mark " lists), as the end of a sentence that names the line: "holds \"EUR\"
// beside its numbers, where the data lines before it hold \"USD\"; ...".  With
// `learnedFromMost` the rule is what most of the first data lines hold, and the line refused may
// stand before them all.
std::string marksFaultReason(std::string_view marks, std::string_view learned,
                             bool learnedFromMost = false);

// The place of a cell left without a number after the numbers, in a "place:mark " list.
inline constexpr const char* kBlankCellPlace = "_:";

// Whether two "place:mark " lists differ only in how they spell a cell left without a number
// after the numbers ("_:— " and "_:#N/A "): each is the same blank cell.
bool sameBesideBlank(std::string_view marks, std::string_view rule);

class LineMarksRule {
public:
    // Notes the marks of the data line `line`: false when they differ from the first data
    // line's (sentence() then refuses it).
    bool agrees(std::string_view marks, std::size_t line) {
        if (!learned_) {
            learned_ = true;
            rule_.assign(marks);
            return true;
        }
        if (marks == rule_ || sameBesideBlank(marks, rule_)) {
            return true;
        }
        refused_.assign(marks);
        line_ = line;
        return false;
    }
    // "Line 4 holds ...", for the line that agrees() refused last; reason() without "Line 4 ".
    std::string sentence() const { return "Line " + std::to_string(line_) + " " + reason(); }
    std::string reason() const { return marksFaultReason(refused_, rule_); }

private:
    bool learned_ = false;
    std::string rule_;
    std::string refused_;
    std::size_t line_ = 0;
};

} // namespace tolvane::datasources
