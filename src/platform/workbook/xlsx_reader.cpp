/*
 * Opens an .xlsx workbook in two stages. Opening takes only the zip's structure, for the sheets'
 * names and the active one; cells wait until a sheet is asked for. The package and structure then
 * move into the sheet source, which parses one worksheet per request. The shared texts and cell
 * looks are parsed at the first such request and kept for later sheets.
 */
#include "platform/workbook/xlsx_reader.h"

#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/xlsx_shared_strings.h"
#include "platform/workbook/xlsx_sheet_reader.h"
#include "platform/workbook/xlsx_structure.h"
#include "platform/workbook/xlsx_styles.h"

namespace tolvane::platform::workbook {

namespace {

class XlsxSheetSource final : public SheetSource {
public:
    XlsxSheetSource(ZipPackage package, XlsxStructure structure, ReadLimits limits)
        : package_(std::move(package)), structure_(std::move(structure)), limits_(limits) {}

    Result<std::unique_ptr<StoredSheet>> readSheet(std::size_t index, const std::string& name,
                                                   ColumnRange columns) override {
        // The flag is set only past a successful read, so after a failure the next sheet tries the
        // part again. A workbook without this part leaves `shared_` null, which the sheet reader
        // takes as no shared texts at all.
        if (!sharedRead_ && !structure_.sharedStringsPart.empty()) {
            auto shared =
                readSharedStrings(package_, structure_.sharedStringsPart, limits_.maxPartBytes,
                                  limits_.maxCells, limits_.maxTextBytes);
            if (!shared)
                return Error{shared.error()};
            shared_ = std::move(shared.value());
        }
        sharedRead_ = true;
        if (!looksRead_ && !structure_.stylesPart.empty()) {
            auto looks = readCellLooks(package_, structure_.stylesPart, limits_.maxPartBytes);
            if (!looks)
                return Error{looks.error()};
            looks_ = std::move(looks.value());
        }
        looksRead_ = true;
        // The options point at `looks_` itself, which outlives the read; an empty list makes every
        // number plain.
        const SheetReadOptions options{columns, limits_.maxPartBytes, limits_.maxCells,
                                       limits_.maxTextBytes, &looks_};
        return readXlsxSheet(package_, structure_.worksheets[index].part, name, shared_, options);
    }

private:
    ZipPackage package_;
    XlsxStructure structure_;
    ReadLimits limits_;
    bool sharedRead_ = false;
    std::shared_ptr<const StringTable> shared_;
    bool looksRead_ = false;
    std::vector<NumberLook> looks_;
};

} // namespace

Result<std::unique_ptr<Workbook>> openXlsx(const std::string& path, const ReadLimits& limits) {
    auto package = ZipPackage::open(path);
    if (!package)
        return Error{package.error()};
    auto structure = readXlsxStructure(*package, limits.maxPartBytes);
    if (!structure)
        return Error{structure.error()};
    // Names and active index are taken before the structure is moved into the source below.
    std::vector<std::string> names;
    for (const auto& worksheet : structure->worksheets)
        names.push_back(worksheet.name);
    const std::size_t active = structure->activeIndex;
    auto source = std::make_unique<XlsxSheetSource>(std::move(package.value()),
                                                    std::move(structure.value()), limits);
    return std::unique_ptr<Workbook>(
        std::make_unique<LoadedWorkbook>(path, std::move(names), active, std::move(source)));
}

} // namespace tolvane::platform::workbook
