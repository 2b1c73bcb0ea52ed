// The marks beside the numbers of a file read one line at a time (unit files, cluster and
// three-stage attribute files): a currency sign or code apart from the numbers, or a sign joined to
// one, each with its place ("1:$ 2:EUR ").  A currency is the file's one currency, as in every
// other data file: its sign or code may stand beside every number, some or none, and the first
// line that names a second one is refused.  Any other mark (three capitals that name no currency)
// is held alike by every data line of its kind: the first data line's marks are the rule, and a
// line with other marks, or none where the rule has some, is refused at its line, since such a
// mark may tell a credit.  A dash or a missing number's word after the numbers ("_:— ",
// "_:#N/A ") is a cell left without a number: lines agree on it whatever its spelling, and a line
// that holds it where the others do not (or the other way round) is refused, since such a dash may
// be a minus sign or a number left out.
#pragma once

#include <array>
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

struct RightToLeftFields;

class LineMarksRule {
public:
    // Notes the marks of the complete data line `line`, of the kind `kind` (0 or 1) where a file
    // holds two kinds of line, each held to its own marks but all to the file's one currency (a
    // cluster file's stratum and cluster lines): false where the line is refused (sentence()
    // then says why).
    bool agrees(const RightToLeftFields& parsed, std::size_t line, std::size_t kind = 0);
    // "Line 4 holds ...", for the line that agrees() refused last; reason() without "Line 4 ".
    std::string sentence() const { return "Line " + std::to_string(line_) + " " + reason_; }
    std::string reason() const { return reason_; }

private:
    // Whether the currencies of `parsed`'s marks are the file's, noting the first one met.
    bool sameCurrency(const RightToLeftFields& parsed, std::size_t line);

    struct Kind {
        bool learned = false;
        std::string rule; // the first line's marks, its currencies aside
        std::string last; // the marks of the last line that agreed, as written
    };
    std::array<Kind, 2> kinds_;
    std::string currency_;        // the file's currency, as its code where it has one
    std::string currencyWritten_; // as the line that named it first wrote it
    std::size_t currencyLine_ = 0;
    std::string reason_;
    std::size_t line_ = 0;
};

} // namespace tolvane::datasources
