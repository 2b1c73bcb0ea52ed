// Chooses the reader by the file's first bytes, not by its extension.
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/xls_reader.h"
#include "platform/workbook/xlsx_reader.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace tolvane::platform::workbook {

Result<std::unique_ptr<Workbook>> openWorkbook(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return Error{"The file \"" + path + "\" does not exist."};
    if (!std::filesystem::is_regular_file(status))
        return Error{notWorkbookMessage(path)};
    std::ifstream file(path, std::ios::binary);
    char head[8] = {};
    if (!file)
        return Error{"The file \"" + path + "\" cannot be opened."};
    if (!file.read(head, sizeof head))
        return Error{notWorkbookMessage(path)}; // shorter than any workbook
    static constexpr char kZip[] = {'P', 'K', '\x03', '\x04'};
    static constexpr char kCompoundFile[] = {'\xD0', '\xCF', '\x11', '\xE0',
                                             '\xA1', '\xB1', '\x1A', '\xE1'};
    if (std::memcmp(head, kZip, sizeof kZip) == 0)
        return openXlsx(path);
    if (std::memcmp(head, kCompoundFile, sizeof kCompoundFile) == 0)
        return openXls(path);
    return Error{notWorkbookMessage(path)};
}

} // namespace tolvane::platform::workbook
