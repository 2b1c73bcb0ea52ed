/*
 * Lays a random-number run out as a workbook and saves it at the end. The VALUES sheet gets a
 * title block in rows 1 to 5, heads in row 6 and the drawn rows from row 7; the SPARES sheet has
 * its heads in row 1. Both sheets share writeHeads, writeRow and setNumberColumnWidths, which
 * agree that column 1 is the order and the numbers start in column 2. A change to that offset has
 * to be made in all three and in seedColumn.
 */
#include "randomnumbers/excel_workbook_writer.h"

#include "platform/workbook/workbook.h"
#include "randomnumbers/seed_value.h"

namespace tolvane::randomnumbers {

namespace {
using platform::workbook::CellFormat;
using Align = CellFormat::Align;

const CellFormat boldText{true, Align::General, ""};
const CellFormat boldCentred{true, Align::Center, ""};
const CellFormat centred{false, Align::Center, ""};

// Days from 1 January 1970 to a civil date (H. Hinnant's algorithm).
long daysFromCivil(int year, int month, int day) {
    // Years are counted from March, which makes a leap day the last day of its year; January and
    // February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Integer division rounds toward zero, so a negative year is shifted by 399 to round down:
    // year -1 gives -400 / 400, era -1.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    // The quotient is the days before the month, counted from March: (153 * 1 + 2) / 5 = 31 for
    // April, (153 * 2 + 2) / 5 = 61 for May.
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days, and the constant moves day 0 from 1 March of year 0 to 1 January
    // 1970.
    return era * 146097 + dayOfEra - 719468;
}
} // namespace

double spreadsheetDate(const platform::LocalDateTime& when) {
    // 30 December 1899 is day -25569, so 1 January 1970 becomes 25569.
    return static_cast<double>(daysFromCivil(when.year, when.month, when.day) -
                               daysFromCivil(1899, 12, 30));
}

double spreadsheetTime(const platform::LocalDateTime& when) {
    // Minutes of the day over 1440: 13:30 is 810 / 1440 = 0.5625.
    return (when.hour * 60.0 + when.minute) / 1440.0;
}

namespace {
void writeRow(platform::workbook::SheetWriter& sheet, int row, const DrawnRow& drawn,
              const RandomOutputLayout& layout) {
    sheet.writeNumber(row, 1, drawn.order, centred);
    for (int k = 0; k < layout.numbersPerRow; ++k) {
        const std::int32_t number = drawn.numbers[static_cast<std::size_t>(k)];
        if (number == 0 && layout.zeroBlank) {
            sheet.writeText(row, 2 + k, "", centred); // an empty cell, centred as its row
        } else {
            sheet.writeNumber(row, 2 + k, number, centred);
        }
    }
}

void writeHeads(platform::workbook::SheetWriter& sheet, int row, const RandomOutputLayout& layout) {
    sheet.writeText(row, 1, "Order", boldCentred);
    for (std::size_t k = 0; k < layout.sheetHeads.size(); ++k) {
        sheet.writeText(row, 2 + static_cast<int>(k), layout.sheetHeads[k], boldCentred);
    }
}

void setNumberColumnWidths(platform::workbook::SheetWriter& sheet,
                           const RandomOutputLayout& layout) {
    for (std::size_t k = 0; k < layout.numberColumnWidths.size(); ++k) {
        sheet.setColumnWidth(2 + static_cast<int>(k), layout.numberColumnWidths[k]);
    }
}
} // namespace

Status writeRandomNumberWorkbook(const RandomNumberRun& run, const std::string& fileName,
                                 const platform::LocalDateTime& when,
                                 const RandomOutputLayout& layout) {
    auto workbook = platform::workbook::createWorkbookWriter();
    platform::workbook::SheetWriter& values = workbook->addSheet("VALUES");

    values.writeText(1, 1, layout.sheetTitle1, boldText);
    values.writeText(2, 1, "           Statistical Software", boldText);
    values.writeText(3, 1, layout.sheetTitle3, boldText);
    values.writeText(4, 1, "Date:", boldCentred);
    values.writeNumber(4, 2, spreadsheetDate(when), {false, Align::Center, "m/d/yyyy"});
    values.writeText(4, 3, "Time:", boldCentred);
    values.writeNumber(4, 4, spreadsheetTime(when), {false, Align::Center, "h:mm"});
    values.writeText(5, 1, "Audit:", boldCentred);
    values.writeText(5, 2, run.auditName);
    writeHeads(values, 6, layout);
    // The seed and the frame size follow the number columns.
    const int seedColumn = 2 + layout.numbersPerRow;
    // With one number per row the seed stands in column 3 and the frame size in column 4.
    values.writeText(6, seedColumn, "Seed Number", boldCentred);
    values.writeText(6, seedColumn + 1, layout.frameSizeHead, boldCentred);
    values.writeNumber(7, seedColumn, seedToTwoDecimals(run.seedUsed),
                       {false, Align::Center, layout.seedCellFormat});
    values.writeNumber(7, seedColumn + 1, run.frameSize, {false, Align::Center, "#,##0"});
    int row = 7;
    // The first drawn row shares row 7 with the seed and the frame size; writeRow ends at column 1
    // + numbersPerRow, just left of them.
    for (const DrawnRow& drawn : run.sequential) {
        writeRow(values, row, drawn, layout);
        ++row;
    }
    setNumberColumnWidths(values, layout);
    values.setColumnWidth(seedColumn, layout.seedColumnWidth);
    values.setColumnWidth(seedColumn + 1, 12.5);
    values.select(1, 5);
    values.activate();

    // spareCount decides whether the sheet exists, run.spares which rows it gets; with a count but
    // an empty list it has heads only.
    if (run.spareCount > 0) {
        // The spares' sheet is added while VALUES is active, so it stands before it, and it is
        // the active sheet when the workbook is saved.
        platform::workbook::SheetWriter& spares = workbook->addSheetBefore(values, "SPARES");
        writeHeads(spares, 1, layout);
        row = 2;
        for (const DrawnRow& drawn : run.spares) {
            writeRow(spares, row, drawn, layout);
            ++row;
        }
        setNumberColumnWidths(spares, layout);
        spares.select(1, seedColumn);
        spares.activate();
    }
    return workbook->save(fileName);
}

} // namespace tolvane::randomnumbers
