// Chooses the reader by the file's first bytes, not by its extension.
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/xls_reader.h"
#include "platform/workbook/xlsx_reader.h"

#include "platform/files/regular_file.h"

#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace tolvane::platform::workbook {

namespace {

constexpr char kCompoundFile[] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};

Result<std::unique_ptr<Workbook>> openByContent(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return Error{"The file \"" + path + "\" does not exist."};
    // Judged on the opened file, which is opened without waiting: a pipe never blocks here.
    const files::RegularFile file = files::RegularFile::open(path);
    if (file.problem() == files::OpenProblem::NotRegularFile)
        return Error{notRegularFileMessage(path)};
    if (file.problem() == files::OpenProblem::Folder)
        return Error{notWorkbookMessage(path)};
    if (!file.isOpen())
        return Error{"The file \"" + path + "\" cannot be opened."};
    char head[8] = {};
    if (::pread(file.descriptor(), head, sizeof head, 0) != static_cast<ssize_t>(sizeof head))
        return Error{notWorkbookMessage(path)}; // shorter than any workbook
    static constexpr char kZip[] = {'P', 'K', '\x03', '\x04'};
    if (std::memcmp(head, kZip, sizeof kZip) == 0)
        return openXlsx(path);
    if (std::memcmp(head, kCompoundFile, sizeof kCompoundFile) == 0)
        return openXls(path);
    return Error{notWorkbookMessage(path)};
}

} // namespace

bool isCompoundFile(const std::string& path) {
    const files::RegularFile file = files::RegularFile::open(path);
    char head[sizeof kCompoundFile] = {};
    return file.isOpen() &&
           ::pread(file.descriptor(), head, sizeof head, 0) == static_cast<ssize_t>(sizeof head) &&
           std::memcmp(head, kCompoundFile, sizeof head) == 0;
}

Result<std::unique_ptr<Workbook>> openWorkbook(const std::string& path) {
    // Whatever a workbook makes its reader allocate, running out refuses the file.
    return refuseWhenMemoryRunsOut([&] { return openByContent(path); },
                                   [&]() -> Result<std::unique_ptr<Workbook>> {
                                       return Error{unreadableMessage(path, kNotEnoughMemory)};
                                   });
}

} // namespace tolvane::platform::workbook
