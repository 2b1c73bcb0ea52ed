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

std::string marksFaultReason(std::string_view marks, std::string_view learned,
                             bool learnedFromMost) {
    if (learnedFromMost) {
        return "holds " + (marks.empty() ? std::string("no mark") : quotedMarks(marks)) +
               " beside its numbers, where most data lines hold " +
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
