#include "datasources/line_marks.h"

namespace tolvane::datasources {

std::string quotedMarks(std::string_view marks) {
    std::string shown;
    for (std::size_t at = 0; at < marks.size();) {
        const std::size_t colon = marks.find(':', at);
        const std::size_t end = marks.find(' ', colon);
        shown += (shown.empty() ? "" : " ") + std::string(marks.substr(colon + 1, end - colon - 1));
        at = end + 1;
    }
    return "\"" + shown + "\"";
}

namespace {

// The list without its blank cell after the numbers, which comes last (the marks are kept left
// to right).
std::string_view withoutBlank(std::string_view marks) {
    if (marks.size() < 3 || marks.back() != ' ') {
        return marks;
    }
    const std::size_t start = marks.rfind(' ', marks.size() - 2);
    const std::size_t at = start == std::string_view::npos ? 0 : start + 1;
    return marks.substr(at, 2) == kBlankCellPlace ? marks.substr(0, at) : marks;
}

bool holdsBlank(std::string_view marks) {
    return withoutBlank(marks).size() != marks.size();
}

} // namespace

bool sameBesideBlank(std::string_view marks, std::string_view rule) {
    return holdsBlank(marks) && holdsBlank(rule) && withoutBlank(marks) == withoutBlank(rule);
}

std::string marksFaultReason(std::string_view marks, std::string_view learned, bool learnedAfter) {
    if (!learnedAfter && holdsBlank(marks) != holdsBlank(learned)) {
        return "holds " + (marks.empty() ? std::string("no mark") : quotedMarks(marks)) +
               " beside its numbers, where the data lines before it hold " +
               (learned.empty() ? std::string("nothing else") : quotedMarks(learned)) +
               "; a dash or a word after the numbers that some lines hold and others do not may "
               "be a minus sign or a number left out, which the program does not read: write "
               "credits with a minus sign in front, and every number of the line.";
    }
    if (learnedAfter) {
        return "holds " + (marks.empty() ? std::string("no mark") : quotedMarks(marks)) +
               " beside its numbers, where the data lines after it hold " +
               (learned.empty() ? std::string("nothing else") : quotedMarks(learned)) +
               "; a mark that varies may tell a credit or another currency, which the program "
               "does not read.";
    }
    if (learned.empty()) {
        return "holds " + quotedMarks(marks) +
               " beside its numbers, where the other data lines hold nothing else; the mark may "
               "tell a credit or another currency, which the program does not read.";
    }
    return "holds " + (marks.empty() ? std::string("no mark") : quotedMarks(marks)) +
           " beside its numbers, where the data lines before it hold " + quotedMarks(learned) +
           "; a mark that varies may tell a credit or another currency, which the program does "
           "not read.";
}

} // namespace tolvane::datasources
