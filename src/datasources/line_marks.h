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
#include <vector>

namespace tolvane::datasources {

// The marks of a "place:mark " list as written, without their places, in quotes: "\"$ EUR\"".
std::string quotedMarks(std::string_view marks);

// The reason that refuses a line holding `marks` where the data lines before it hold `learned`
// (both "place:mark " lists), as the end of a sentence that names the line: "holds \"EUR\"
// beside its numbers, where the data lines before it hold \"USD\"; ...".  With `learnedAfter`
// the line refused is the first data line and the rule is what the lines after it hold.
std::string marksFaultReason(std::string_view marks, std::string_view learned,
                             bool learnedAfter = false);

// Where the first data lines differ in what they hold: no majority and no share decides it.  Every
// line holds what the first does (`differs` false); or the first line that differs from the line
// before it is the odd one, judged against that line; the first line is the odd one where the two
// lines after it agree without it, judged against them.  Indexes into the lines, from 0.
struct OddLine {
    bool differs = false;
    std::size_t odd = 0;  // the line refused
    std::size_t rule = 0; // the line whose holding the others share
};
template <typename Lines, typename Same>
OddLine firstLineThatDiffers(const Lines& lines, Same same) {
    for (std::size_t at = 1; at < lines.size(); ++at) {
        if (same(lines[at], lines[at - 1])) {
            continue;
        }
        if (at == 1 && lines.size() > 2 && same(lines[2], lines[1])) {
            return {true, 0, 1};
        }
        return {true, at, at - 1};
    }
    return {};
}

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
