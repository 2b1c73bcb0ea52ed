#include "datasources/line_marks.h"

namespace tolvane::datasources {

namespace {

// The marks of a "place:mark " list as written, in quotes: "\"$ EUR\"".
std::string shownMarks(std::string_view marks) {
    std::string shown;
    for (std::size_t at = 0; at < marks.size();) {
        const std::size_t colon = marks.find(':', at);
        const std::size_t end = marks.find(' ', colon);
        shown += (shown.empty() ? "" : " ") + std::string(marks.substr(colon + 1, end - colon - 1));
        at = end + 1;
    }
    return "\"" + shown + "\"";
}

} // namespace

std::string marksFaultReason(std::string_view marks, std::string_view learned) {
    if (learned.empty()) {
        return "holds " + shownMarks(marks) +
               " beside its numbers, where the other data lines hold nothing else; the mark may "
               "tell a credit or another currency, which the program does not read.";
    }
    return "holds " + (marks.empty() ? std::string("no mark") : shownMarks(marks)) +
           " beside its numbers, where the data lines before it hold " + shownMarks(learned) +
           "; a mark that varies may tell a credit or another currency, which the program does "
           "not read.";
}

} // namespace tolvane::datasources
