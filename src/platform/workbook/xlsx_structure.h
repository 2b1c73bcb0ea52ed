// The structure of an .xlsx package: where the workbook part is, which worksheets it lists (in
// order, with their parts), which one is active, and where the shared texts are.
#pragma once

#include "platform/result.h"
#include "platform/workbook/zip_package.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::platform::workbook {

struct XlsxStructure {
    struct WorksheetPart {
        std::string name;
        std::string part; // path inside the zip
    };
    std::vector<WorksheetPart> worksheets; // chart and macro sheets left out
    std::size_t activeIndex = 0;           // into worksheets
    std::string sharedStringsPart;         // "" when there is none
    std::string stylesPart;                // the cells' formats, "" when there is none
};

Result<XlsxStructure> readXlsxStructure(const ZipPackage& package, std::uint64_t maxPartBytes);

// "xl/" + "worksheets/sheet1.xml", "/xl/x.xml", "../a.xml" -> the part's path in the zip.
std::string resolvePartPath(const std::string& baseFolder, const std::string& target);

} // namespace tolvane::platform::workbook
