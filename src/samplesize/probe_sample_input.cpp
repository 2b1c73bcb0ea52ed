#include "samplesize/probe_sample_input.h"

#include "datasources/access_field_reader.h"
#include "datasources/excel_list_reader.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/numeric_text.h"
#include "platform/files/text_file.h"

#include <sstream>
#include <variant>

namespace tolvane::samplesize {

namespace {

const char* const kCellA1Empty = "The value in cell A1 is empty.  Specify a correct Excel file.";
const char* const kPreviewRowsEmpty = "The first three rows of your spreadsheet do not contain "
                                      "proper data.  Specify a correct Excel file.";

ProbeOutcome estimatesOf(const ProbeAccumulator& values) {
    Result<ProbeEstimates> estimates = probeEstimates(values);
    if (!estimates) {
        return ProbeFailure{ProbeEnd::EndRun, estimates.error()};
    }
    return *estimates;
}

ProbeFailure tooMany() {
    return {ProbeEnd::EndRun, kTooManyProbeValues};
}

// Reads every record of a reader into the accumulator.
ProbeOutcome accumulate(datasources::SampleRecordSource& reader) {
    ProbeAccumulator values;
    datasources::SampleRecord record;
    for (;;) {
        Result<bool> more = reader.next(record);
        if (!more) {
            return ProbeFailure{ProbeEnd::MainMenu, more.error()};
        }
        if (!*more) {
            break;
        }
        if (values.count() == kMaxProbeValues) {
            return tooMany();
        }
        values.add(record.values.front());
    }
    return estimatesOf(values);
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

ProbeOutcome readProbeText(const std::string& contents) {
    ProbeAccumulator values;
    long k = 1;
    std::istringstream lines(contents);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (trimmed(line).empty()) {
            continue; // an empty line holds no value
        }
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) {
            const auto number = datasources::parseNumericText(trimmed(field));
            if (!number) {
                return ProbeFailure{
                    ProbeEnd::MainMenu,
                    "There is an invalid numeric value in your probe sample in row " +
                        std::to_string(k) + "."};
            }
            if (values.count() == kMaxProbeValues) {
                return tooMany();
            }
            values.add(*number);
            ++k;
        }
        if (line.back() == ',') {
            // A comma at the end of a line leaves an empty value before the line end.
            return ProbeFailure{ProbeEnd::MainMenu,
                                "There is an invalid numeric value in your probe sample in row " +
                                    std::to_string(k) + "."};
        }
    }
    return estimatesOf(values);
}

ProbeOutcome readProbeTextFile(const std::string& path) {
    auto read = platform::files::readTextFile(path);
    if (const auto* problem = std::get_if<platform::files::TextFileProblem>(&read)) {
        return ProbeFailure{ProbeEnd::EndRun,
                            *problem == platform::files::TextFileProblem::CannotOpen
                                ? datasources::kCannotOpenInputFile
                                : datasources::kTroubleReadingInputFile};
    }
    return readProbeText(std::get<std::string>(read));
}

std::variant<ProbeWorkbook, ProbeFailure> openProbeWorkbook(const std::string& path) {
    auto book = platform::workbook::openWorkbook(path);
    if (!book) {
        return ProbeFailure{ProbeEnd::WorkbookEnd, kCellA1Empty};
    }
    ProbeWorkbook opened;
    opened.book = std::move(*book);
    auto sheet = opened.book->activeSheet();
    if (!sheet) {
        return ProbeFailure{ProbeEnd::WorkbookEnd, kCellA1Empty};
    }
    opened.sheet = *sheet;
    if (opened.sheet->cell(1, 1).displayText().empty()) {
        return ProbeFailure{ProbeEnd::WorkbookEnd, kCellA1Empty};
    }
    opened.previewRows = datasources::excelPreviewRows(*opened.sheet);
    for (const std::string& row : opened.previewRows) {
        if (row == "      ") {
            return ProbeFailure{ProbeEnd::WorkbookEnd, kPreviewRowsEmpty};
        }
    }
    return opened;
}

ProbeOutcome readProbeWorkbook(const platform::workbook::Sheet& sheet, bool labelsRow,
                               bool lineNumbers, long count) {
    if (count > kMaxProbeValues) {
        return tooMany();
    }
    datasources::ExcelColumnReader reader(sheet, {labelsRow, lineNumbers, count}, false);
    reader.setNotNumericMessage([](long row) {
        return "There is an invalid numeric value in your Excel probe sample in row " +
               std::to_string(row) + ".";
    });
    return accumulate(reader);
}

ProbeOutcome readProbeTable(const std::string& databasePath, const std::string& table,
                            const std::string& field) {
    auto reader = datasources::AccessFieldReader::open(databasePath, table, field, std::nullopt);
    if (!reader) {
        // The reader's words send the user to the appraisal's button; this form has its own.
        std::string message = reader.error();
        const std::string appraisalButton = "\"Specify Input File\" from the main menu";
        if (const auto at = message.find(appraisalButton); at != std::string::npos) {
            message.replace(at, appraisalButton.size(), "\" OPEN FILE\"");
        }
        return ProbeFailure{ProbeEnd::EndRun, message};
    }
    (*reader)->setNotNumericMessage([](long record) {
        return "There is an invalid numeric value in your Access probe sample in row " +
               std::to_string(record) + ".";
    });
    return accumulate(**reader);
}

} // namespace tolvane::samplesize
