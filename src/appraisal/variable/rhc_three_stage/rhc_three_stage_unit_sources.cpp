/*
 * Reads the P.U./S.U. description from a sheet or a database table and opens the sample values
 * stored beside it. Both descriptions go through readRHCUnitRecords, which draws its records from
 * a supplier: SheetRows or TableRecords. A supplier delivers the next record, starts again on
 * request, tells where the last record stood and words a refusal for its kind of source. The
 * suppliers only refer to the sheet or database, which must therefore outlive the reading. The
 * opened sample source for a table, in contrast, takes the database over.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_sources.h"

#include "appraisal/variable/primary_unit_value_table.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"
#include "datasources/access_field_reader.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/rhc_primary_units.h"
#include "platform/database/names.h"
#include "platform/format/quoted_excerpt.h"

#include <limits>

namespace tolvane::appraisal::variable {

namespace {

datasources::RhcUnitRules recordRules(long secondary) {
    datasources::RhcUnitRules rules;
    rules.idWidth = std::numeric_limits<std::size_t>::max(); // cells and fields keep it whole
    // Only a record read under a secondary unit's number gets this limit, 2147483647; with number
    // 0 the default of the rules stays.
    if (secondary > 0) {
        rules.sampleMax = std::numeric_limits<std::int32_t>::max();
    }
    return rules;
}

// The rows of the sheet, counted over primary and secondary units together.
class SheetRows : public RHCUnitRecordSupplier {
public:
    SheetRows(const platform::workbook::Sheet& sheet, datasources::RhcUnitCells cells)
        : sheet_(sheet), cells_(cells) {}
    // The unit numbers do not choose the row: each call takes the following one, whichever unit it
    // is for. row_ advances even when the row is refused, and placeOfLast relies on that.
    Result<RHCUnitRecord> next(long, long j) override {
        std::string refusedCell;
        RHCUnitRecord record =
            datasources::readRhcUnitRow(sheet_, cells_, row_++, recordRules(j), &refusedCell);
        // A cell text left here is the sign of failure; the record returned beside it is then
        // dropped.
        if (!refusedCell.empty()) {
            return Error{std::string(kRHCUnitFileTrouble) + "  " + refusedCell};
        }
        return record;
    }
    bool rewind() override {
        row_ = 0;
        return true;
    }
    // A record's row is the row of its number in the universe, as a two-stage primary unit's.
    RHCUnitRecordPlace placeOfLast() const override {
        // row_ already points past the last record. If the universe cells start at row 5 and three
        // records were read, row_ is 3, the offset 2 and the row 7. The identifier cell is worked
        // out from its own starting row, which may differ.
        const long offset = row_ - 1;
        const std::string ofSheet = " of the spreadsheet " + platform::quotedExcerpt(sheet_.name());
        const long row = cells_[1].row + offset;
        return {"row " + std::to_string(row) + ofSheet,
                "the cell " + platform::workbook::columnLetters(cells_[0].column) +
                    std::to_string(cells_[0].row + offset) + ofSheet,
                row <= platform::workbook::kMaxRows
                    ? sheet_.cell(static_cast<int>(row), cells_[1].column).displayText()
                    : std::string()};
    }
    // Opened as the P.U./S.U. file's trouble, as the two-stage sheet takes the primary-unit
    // file's messages.
    Error refused(const RHCUnitRefusal& refusal) const override {
        return Error{std::string(kRHCUnitFileTrouble) + "  " + refusal.sentence};
    }

private:
    const platform::workbook::Sheet& sheet_;
    datasources::RhcUnitCells cells_;
    long row_ = 0;
};

// The missing-value message of primary unit i and secondary unit j, then why the table failed
// (a table that changed while it was read is told as that alone).
Error troubleWithUnit(long i, long j, const std::string& reason) {
    return datasources::rhcUnitTableTrouble(rhcUnitValueMissingMessage(i, j) + ".", reason);
}

// The records of the table; a record missing or unreadable is the table's message.
class TableRecords : public RHCUnitRecordSupplier {
public:
    TableRecords(platform::database::Database& database, datasources::RhcUnitTableReader reader,
                 const std::string& table, const std::array<std::string, 6>& fields)
        : database_(database), reader_(std::move(reader)), table_(table), fields_(fields),
          ofTable_(" of the table " + platform::database::quotedName(table)) {}
    Result<RHCUnitRecord> next(long i, long j) override {
        // Cleared at each call, so that namelessLast can only speak of the latest record.
        nameless_.reset();
        auto more = reader_.next();
        if (!more) {
            return troubleWithUnit(i, j, more.error());
        }
        // The end of the table is reported by its own message, without the missing-value message
        // of a unit that the other failures here carry.
        if (!*more) {
            return Error{kRHCUnitTableEnds};
        }
        auto record = reader_.record(recordRules(j));
        if (!record) {
            // A record failing for its empty identifier alone is kept, to be judged by its counts.
            datasources::RhcUnitRules withoutName = recordRules(j);
            withoutName.emptyIdentifierReads = true;
            // The same record is read a second time with an empty identifier allowed. It is kept
            // only if that succeeds and the identifier is indeed empty, so a record with another
            // fault leaves nameless_ unset. The caller still gets the error of the first, strict
            // reading.
            if (auto counts = reader_.record(withoutName); counts && counts->id.empty()) {
                nameless_ = std::move(*counts);
            }
            return troubleWithUnit(i, j, record.error());
        }
        return record;
    }
    // The table read again from its first record.
    bool rewind() override {
        // The old reader is replaced only once the new one is open; if opening fails, it stays
        // where it was.
        auto again = datasources::RhcUnitTableReader::open(database_, table_, fields_);
        if (!again) {
            return false;
        }
        reader_ = std::move(*again);
        return true;
    }
    std::optional<RHCUnitRecord> namelessLast() const override { return nameless_; }
    RHCUnitRecordPlace placeOfLast() const override {
        // The middle part, which for a sheet names the identifier's cell, stays empty for a table.
        return {"record " + std::to_string(reader_.recordNumber()) + ofTable_,
                {},
                reader_.writtenUniverse()};
    }
    // Opened as every other fault of a record the table holds.
    Error refused(const RHCUnitRefusal& refusal) const override {
        return troubleWithUnit(refusal.primary, refusal.secondary, refusal.sentence);
    }

private:
    platform::database::Database& database_;
    datasources::RhcUnitTableReader reader_;
    // The table name and fields are kept as copies because rewind opens the table anew with them.
    std::string table_;
    std::array<std::string, 6> fields_;
    std::string ofTable_;
    std::optional<RHCUnitRecord> nameless_;
};

} // namespace

Result<RHCThreeStageDesign> readRHCUnitSheet(platform::workbook::Workbook& workbook,
                                             const RHCThreeStageExcelLayout& layout,
                                             long primaryCount) {
    auto sheet = workbook.sheet(layout.unitSheet);
    if (!sheet) {
        return Error{sheet.error()};
    }
    const auto cells = datasources::resolveRhcUnitCells(layout.unitCells);
    if (!cells) {
        return Error{cells.error()};
    }
    SheetRows rows(**sheet, *cells);
    return readRHCUnitRecords(rows, primaryCount, RHCUnitCarrier::Sheet);
}

Result<RHCThreeStageDesign> readRHCUnitTable(platform::database::Database& database,
                                             const std::string& table,
                                             const std::array<std::string, 6>& fields,
                                             long primaryCount) {
    auto reader = datasources::RhcUnitTableReader::open(database, table, fields);
    if (!reader) {
        // No record has been reached when the table cannot be opened, so both unit numbers are
        // given as 0.
        return troubleWithUnit(0, 0, reader.error());
    }
    // The supplier gets the open reader for the first pass and the database, table and fields for
    // any later one.
    TableRecords records(database, std::move(*reader), table, fields);
    return readRHCUnitRecords(records, primaryCount, RHCUnitCarrier::Table);
}

Result<std::unique_ptr<datasources::SampleRecordSource>>
openRHCSampleSheet(platform::workbook::Workbook& workbook, const RHCThreeStageExcelLayout& layout,
                   state::DataFormatCode format) {
    auto sheet = workbook.sheet(layout.dataSheet);
    if (!sheet) {
        return Error{sheet.error()};
    }
    const auto first = datasources::resolveCellAddress(layout.firstValueCell);
    if (!first) {
        return Error{first.error()};
    }
    // Stays empty for a format with one value column. The second cell address is then not even
    // resolved, so a faulty one cannot stop the run.
    std::optional<int> secondColumn;
    if (state::valueColumnCount(format) == 2) {
        const auto second = datasources::resolveCellAddress(layout.secondValueCell);
        if (!second) {
            return Error{second.error()};
        }
        // Only the column of the second cell counts. With B2 and D9 the reader is given the cell
        // B2 and the column D; the 9 has no effect.
        secondColumn = second->column;
    }
    return std::unique_ptr<datasources::SampleRecordSource>(
        std::make_unique<datasources::ExcelCellAddressReader>(**sheet, *first, secondColumn));
}

Result<std::unique_ptr<datasources::SampleRecordSource>>
openRHCSampleTable(std::unique_ptr<platform::database::Database> database, const std::string& table,
                   const datasources::FieldRoles& roles, state::DataFormatCode format,
                   const RHCThreeStageDesign& design) {
    // The callback finds the primary unit of a record by way of its secondary unit. A record that
    // belongs to no described unit is assigned to the last primary unit, number 4 in a design of
    // four. The design is captured by copy because the source outlives this call and the caller
    // later moves its own design away.
    auto reader =
        openPrimaryUnitValueTable(std::move(database), table, roles, format, [design](long record) {
            const std::size_t s = secondaryUnitOfItem(design, record);
            return static_cast<long>(s == 0 ? design.size()
                                            : placeOfSecondaryUnit(design, s).primary);
        });
    if (!reader) {
        return Error{reader.error()};
    }
    return std::unique_ptr<datasources::SampleRecordSource>(std::move(*reader));
}

} // namespace tolvane::appraisal::variable
