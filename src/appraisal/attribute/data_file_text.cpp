/*
 * Joins the data-file forms to the shared text-file code, supplying the messages for each way a
 * read or write can fail. Writing goes line by line into a report file and ends with a commit,
 * whose status is the result.
 */
#include "appraisal/attribute/data_file_text.h"

#include "platform/files/text_file.h"
#include "reports/text_report_file.h"

#include <string_view>

namespace tolvane::appraisal::attribute {

Result<std::string> readDataFileText(const std::filesystem::path& path) {
    return platform::files::readWholeText(
        path.string(), kDataFileNotFound,
        "The program cannot read your data file.  Check the format of this file.");
}

Status writeDataFileText(const std::filesystem::path& path, const std::string& text) {
    reports::TextFileMessages messages;
    messages.noName = "No data file has been named.";
    messages.cannotOpen = "The program cannot save your data file.";
    messages.cannotWrite = "The program cannot write your data file.";
    auto file = reports::TextReportFile::create(path.string(), messages);
    if (!file) {
        return Error{file.error()};
    }
    // Lines are passed on without their "\n": "a\n\nb\n" gives "a", "" and "b", with no extra
    // empty line at the end. An empty text writes no line.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        file.value()->writeLine(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    return file.value()->commit();
}

} // namespace tolvane::appraisal::attribute
