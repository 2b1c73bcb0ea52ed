#include "datasources/probe_sample_readers.h"

#include "datasources/access_field_reader.h"
#include "datasources/excel_list_reader.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/number_stream.h"
#include "platform/files/text_file.h"

#include <utility>
#include <variant>

namespace tolvane::datasources {

namespace {

const char* const kCellA1Empty = "The value in cell A1 is empty.  Specify a correct Excel file.";
const char* const kPreviewRowsEmpty = "The first three rows of your spreadsheet do not contain "
                                      "proper data.  Specify a correct Excel file.";

ProbeFailure tooMany() {
    return {ProbeEnd::EndRun, kTooManyProbeValues};
}

// Hands every record of a reader to the sink.
std::optional<ProbeFailure> drain(SampleRecordSource& reader, const ProbeValueSink& sink) {
    std::int64_t count = 0;
    SampleRecord record;
    for (;;) {
        Result<bool> more = reader.next(record);
        if (!more) {
            return ProbeFailure{ProbeEnd::MainMenu, more.error()};
        }
        if (!*more) {
            return std::nullopt;
        }
        if (count == kMaxProbeValues) {
            return tooMany();
        }
        ++count;
        sink(record.values.front());
    }
}

// Hands every number of the stream to the sink, up to the most a probe sample holds.
std::optional<ProbeFailure> readProbeNumbers(NumberStreamReader& numbers,
                                             const ProbeValueSink& sink) {
    std::int64_t count = 0;
    for (;;) {
        switch (numbers.next()) {
        case NumberStreamReader::Outcome::End:
            return std::nullopt;
        case NumberStreamReader::Outcome::Bad:
            // A number refused as written ("(45.00)", "12,5") adds its line and the reason.
            return ProbeFailure{ProbeEnd::MainMenu,
                                "There is an invalid numeric value in your probe sample in row " +
                                    std::to_string(count + 1) + "." + numbers.refusalSentence()};
        case NumberStreamReader::Outcome::Number:
            if (count == kMaxProbeValues) {
                return tooMany();
            }
            ++count;
            sink(numbers.value());
            break;
        }
    }
}

} // namespace

std::optional<ProbeFailure> readProbeText(std::string_view text, const ProbeValueSink& sink) {
    NumberStreamReader numbers(text);
    return readProbeNumbers(numbers, sink);
}

// Read as it is decoded, so that memory does not grow with the file, and only as far as the
// most values a probe sample holds.
std::optional<ProbeFailure> readProbeTextFile(const std::string& path, const ProbeValueSink& sink) {
    auto stream = platform::files::openTextStream(path, kCannotOpenInputFile);
    if (!stream) {
        return ProbeFailure{ProbeEnd::EndRun, stream.error()};
    }
    NumberStreamReader numbers(std::move(*stream));
    return readProbeNumbers(numbers, sink);
}

std::variant<ProbeWorkbook, ProbeFailure> openProbeWorkbook(const std::string& path) {
    // A workbook that cannot be opened gets the form's sentence and the reader's reason.
    auto book = platform::workbook::openWorkbook(path);
    if (!book) {
        return ProbeFailure{ProbeEnd::WorkbookEnd, std::string(kCellA1Empty) + "  " + book.error()};
    }
    ProbeWorkbook opened;
    opened.book = std::move(*book);
    auto sheet = opened.book->activeSheet();
    if (!sheet) {
        return ProbeFailure{ProbeEnd::WorkbookEnd,
                            std::string(kCellA1Empty) + "  " + sheet.error()};
    }
    opened.sheet = *sheet;
    if (opened.sheet->cell(1, 1).displayText().empty()) {
        return ProbeFailure{ProbeEnd::WorkbookEnd, kCellA1Empty};
    }
    opened.previewRows = excelPreviewRows(*opened.sheet);
    for (const std::string& row : opened.previewRows) {
        if (row == "      ") {
            return ProbeFailure{ProbeEnd::WorkbookEnd, kPreviewRowsEmpty};
        }
    }
    return opened;
}

std::optional<ProbeFailure> readProbeWorkbook(const platform::workbook::Sheet& sheet,
                                              bool labelsRow, bool lineNumbers, long count,
                                              const ProbeValueSink& sink) {
    if (count > kMaxProbeValues) {
        return tooMany();
    }
    ExcelColumnReader reader(sheet, {labelsRow, lineNumbers, count}, false);
    reader.setNotNumericMessage([](long row) {
        return "There is an invalid numeric value in your Excel probe sample in row " +
               std::to_string(row) + ".";
    });
    return drain(reader, sink);
}

std::optional<ProbeFailure> readProbeTable(const std::string& databasePath,
                                           const std::string& table, const std::string& field,
                                           const ProbeValueSink& sink) {
    if (field.empty()) {
        return ProbeFailure{ProbeEnd::EndRun,
                            "No field of the table \"" + table +
                                "\" was chosen for your probe sample.  Choose the table and "
                                "the field with \" OPEN FILE\"."};
    }
    auto reader = AccessFieldReader::open(databasePath, table, field, std::nullopt);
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
    // A field that is missing or empty is the user's choice or data to mend, not a reason to
    // throw away the form's other choices.
    bool namedField = false;
    (*reader)->setFieldTroubleMessages(
        [&](const std::string& name) {
            namedField = true;
            return "The table \"" + table + "\" of your database has no field \"" + name +
                   "\".  Choose the table and the field again with \" OPEN FILE\".";
        },
        [&](const std::string& name, long record) {
            namedField = true;
            return "The field \"" + name + "\" of record " + std::to_string(record) +
                   " of your Access probe sample is empty.";
        });
    std::optional<ProbeFailure> failure = drain(**reader, sink);
    if (failure && namedField) {
        failure->end = ProbeEnd::EndRun;
    }
    return failure;
}

} // namespace tolvane::datasources
