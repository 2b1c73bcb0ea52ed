/*
 * Carries a selection from the form's inputs to its finished outputs in one sequence: check the
 * inputs, read the units, draw the groups, then write the summaries and the complete report. Until
 * the groups are drawn, a problem ends the run through stop, before the shared state changes or
 * any summary or report is written. After that, the state records the run, and a failed file or
 * table output becomes a message while the remaining outputs still go ahead.
 */
#include "randomnumbers/rhc_run.h"

#include "datasources/excel_list_reader.h"
#include "platform/basic/clock.h"
#include "platform/database/database.h"
#include "platform/files/text_file.h"
#include "platform/workbook/workbook.h"
#include "randomnumbers/access_table_writer.h"
#include "randomnumbers/box_number.h"
#include "randomnumbers/output_file_names.h"
#include "randomnumbers/rhc_complete_report.h"
#include "randomnumbers/seed_value.h"
#include "reports/text_report_file.h"

#include <cmath>
#include <limits>

namespace tolvane::randomnumbers {

namespace {

using datasources::RhcUnit;

// A refused run carries its reason alone; no entries or messages are added here.
RhcRunOutcome stop(std::string message) {
    RhcRunOutcome outcome;
    outcome.refusal = std::move(message);
    return outcome;
}

// Brings every input format to one list of units, so the selection does not depend on the source.
// A failure to open or read comes back as an error, whose text the caller uses as the refusal.
Result<std::vector<RhcUnit>> readUnits(const RhcRunInputs& inputs,
                                       const RhcRunEnvironment& environment) {
    switch (inputs.input) {
    case RhcInputFormat::TextFile: {
        // Decoded like every text the program reads (identifiers saved as Windows-1252 too).
        const auto text =
            platform::files::readWholeText(inputs.inputFileName, datasources::kRhcInputFileNotFound,
                                           datasources::kRhcInputFileNotFound);
        if (!text) {
            return Error{text.error()};
        }
        return datasources::readRhcUnitText(*text);
    }
    case RhcInputFormat::Workbook: {
        auto workbook = platform::workbook::openWorkbook(inputs.inputFileName);
        if (!workbook) {
            return Error{"The program cannot open your Excel file.  " + workbook.error()};
        }
        auto sheet = (*workbook)->activeSheet({1, 3});
        if (!sheet) {
            return Error{"The program cannot read your Excel file.  " + sheet.error()};
        }
        // The preview rows let the user judge whether row 1 holds labels; with no callback set,
        // labels are assumed.
        const bool labels =
            environment.askLabelsInRow1
                ? environment.askLabelsInRow1(datasources::excelPreviewRows(**sheet))
                : true;
        return datasources::readRhcUnitSheet(**sheet, labels);
    }
    case RhcInputFormat::Table: {
        auto database = platform::database::openDatabase(inputs.inputFileName);
        if (!database) {
            return Error{database.error()};
        }
        return datasources::readRhcUnitTable(**database, inputs.tableFields);
    }
    case RhcInputFormat::None:
        break;
    }
    // No input format gives an empty list, not an error. The caller then refuses the run, because
    // a sample of at least 1 exceeds a universe of 0.
    return std::vector<RhcUnit>{};
}

// Both arguments are phrases set into sentences, so "Excel workbook" and the button name give: No
// name has been chosen for the Excel workbook.  Choose it with "File Name(s)".
reports::TextFileMessages fileMessages(const std::string& what, const std::string& where) {
    reports::TextFileMessages messages;
    messages.noName =
        "No name has been chosen for the " + what + ".  Choose it with " + where + ".";
    messages.cannotOpen = "The program cannot write the " + what + ".";
    return messages;
}

} // namespace

std::string rhcTableNamePrompt(const std::string& databaseName) {
    return "Enter the name of the Access table to be created in database " + databaseName + ".";
}

RhcRunOutcome runRhcSelection(const RhcRunInputs& inputs, const RhcRunEnvironment& environment,
                              state::RandomNumberState& state) {
    if (inputs.primaryCountText.empty() && inputs.secondaryCountText.empty()) {
        return stop("Enter the number of primary or secondary units to be generated at the top "
                    "of this form.");
    }

    // One file for two outputs would keep only the later one: refused before anything is asked.
    if (auto refusal = sharedOutputFileRefusal({
            {inputs.summaryText, inputs.summaryTextName, "the summary text file"},
            {inputs.summaryTable, inputs.databaseName, "the Access database"},
            {inputs.summaryWorkbook, inputs.workbookName, "the Excel workbook"},
            {inputs.complete == RhcCompleteOutput::TextFile, inputs.completeTextName,
             "the complete output text file"},
        })) {
        return stop(*refusal);
    }

    std::string tableName;
    if (inputs.summaryTable) {
        // A missing callback counts as a cancelled prompt, so a table is never written without a
        // name.
        const auto answer = environment.askTableName
                                ? environment.askTableName(rhcTableNamePrompt(inputs.databaseName))
                                : std::nullopt;
        if (!answer) {
            return stop(""); // cancelled: the user chose not to run
        }
        if (auto refusal = tableBaseNameRefusal(*answer)) {
            return stop(*refusal);
        }
        tableName = *answer;
    }

    const bool firstTyped =
        inputs.seeds == RhcSeedChoice::FirstOnly || inputs.seeds == RhcSeedChoice::Both;
    const bool secondTyped =
        inputs.seeds == RhcSeedChoice::SecondOnly || inputs.seeds == RhcSeedChoice::Both;
    double seed1 = 0.0;
    if (firstTyped) {
        if (inputs.seed1Text.empty()) {
            return stop("Enter a value for seed #1.");
        }
        seed1 = seedValueFromText(inputs.seed1Text);
        // When seeds are used as typed, this is the one limit on the value; otherwise the seed
        // must also be above 0 and below 10^15.
        if (!std::isfinite(seed1)) {
            return stop("The first seed value must be less than 10^15.");
        }
        if (!(seed1 > 0.0) && !inputs.variant.seedsAsTyped) {
            return stop("The first seed value must be positive.");
        }
        if (seed1 >= 1e15 && !inputs.variant.seedsAsTyped) {
            return stop("The first seed value must be less than 10^15.");
        }
    } else {
        seed1 = platform::secondsSinceMidnight();
    }
    // Checked here, before any file is touched, rather than between the groups and the draws.
    if (secondTyped && inputs.seed2Text.empty()) {
        return stop("Enter a value for seed #2.");
    }

    const RhcUnitKind kind = inputs.secondaryChosen ? RhcUnitKind::Secondary : RhcUnitKind::Primary;
    const std::string& countText =
        kind == RhcUnitKind::Primary ? inputs.primaryCountText : inputs.secondaryCountText;
    // The test at the top passes if either box is filled. This one catches the case where the
    // chosen kind's own box is empty, such as secondary units chosen with only the primary count
    // entered.
    if (countText.empty()) {
        return stop("Enter the number of primary or secondary units to be generated at the top "
                    "of this form.");
    }
    // Text that gives no number becomes 0 and is refused with the same message as a typed 0.
    const std::uint64_t n = boxNumber(countText).value_or(0);
    if (n == 0) {
        return stop(kind == RhcUnitKind::Primary
                        ? "The number of primary units must be positive."
                        : "The number of secondary units must be positive.");
    }

    // Every output is checked before the units are read, so a run never stops half written.
    const std::string fileNamesButton = "\"File Name(s)\"";
    // One row for each output that goes to a file or database. An output added here also needs a
    // row in the shared-name check above. The path member refers to the string in inputs and is
    // not a copy.
    const struct {
        bool chosen;
        const std::string& path;
        const char* what;
        std::string where;
    } outputs[] = {
        {inputs.summaryText, inputs.summaryTextName, "summary text file", fileNamesButton},
        {inputs.summaryTable, inputs.databaseName, "Access database", fileNamesButton},
        {inputs.summaryWorkbook, inputs.workbookName, "Excel workbook", fileNamesButton},
        {inputs.complete == RhcCompleteOutput::TextFile, inputs.completeTextName,
         "complete output text file", "\"Text File\" under \"Complete Output To\""},
    };
    std::vector<std::string> unwritable;
    // The printer has no path to check but still counts as chosen. With the printer and an
    // unwritable summary text file, the refusal is built from one error and a count of 2.
    int chosenOutputs = inputs.complete == RhcCompleteOutput::Printer ? 1 : 0;
    for (const auto& output : outputs) {
        if (!output.chosen) {
            continue;
        }
        ++chosenOutputs;
        const Status usable =
            reports::checkTextReportFile(output.path, fileMessages(output.what, output.where));
        if (!usable) {
            // Errors are collected rather than returned at the first one, so a single refusal can
            // cover several files.
            unwritable.push_back(usable.error());
        }
    }
    if (auto refusal = unwritableOutputsRefusal(unwritable, chosenOutputs)) {
        return stop(*refusal);
    }
    // The printer pointer is dereferenced at the end of the run without another test, so this
    // check must stay ahead of it.
    if (inputs.complete == RhcCompleteOutput::Printer && environment.printer == nullptr) {
        return stop("No printer is available for the complete output.");
    }

    auto units = readUnits(inputs, environment);
    if (!units) {
        return stop(units.error());
    }
    const auto unitCount = static_cast<std::int32_t>(units->size());
    // The comparison is made in 64 bits before n is narrowed to 32 for selectRhcGroups. Past this
    // point n fits, because it is no larger than unitCount.
    if (n > static_cast<std::uint64_t>(unitCount)) {
        return stop("The number of sample units exceeds the number of universe units.  Exiting "
                    "program.");
    }
    // Tested after the universe size, so 3,500 from 2,000 units gets the message above and 3,500
    // from 5,000 gets this one.
    if (n > static_cast<std::uint64_t>(kRhcMaxGroups)) {
        return stop("The number of sample units must not exceed 3,000.");
    }

    const bool asTyped = inputs.variant.seedsAsTyped;
    // The same value feeds the generator, the state and the report, so the recorded seed is the
    // one that repeats the order, even when it came from the clock.
    const double rhcSeed1 = asTyped ? seed1 : rhcRoundedSeed(seed1);
    // The added 1000 keeps two clock seeds apart when they are read close together: 36000.25 for
    // the first would give about 37000.25 here.
    const double seed2 = secondTyped ? seedValueFromText(inputs.seed2Text)
                                     : platform::secondsSinceMidnight() + 1000.0;
    if (!std::isfinite(seed2)) {
        return stop("Re-enter seed #2."); // more digits than any number holds
    }
    const double rhcSeed2 = asTyped ? seed2 : rhcRoundedSeed(seed2);
    // Sizes keep the order of the units, so an index in the random order or a chosenUnit points to
    // the same unit in both lists.
    std::vector<double> sizes;
    sizes.reserve(units->size());
    for (const RhcUnit& unit : *units) {
        sizes.push_back(unit.size);
    }
    WichmannHillGenerator generator = rhcOrderGenerator(rhcSeed1);
    auto selection = selectRhcGroups(sizes, static_cast<std::int32_t>(n), generator, rhcSeed2);
    if (!selection) {
        return stop(selection.error());
    }

    // Set only after the selection has succeeded, so a refused run leaves the previous values. For
    // 500 units the range is 1 to 1000, the same numbers rhcRandomOrder draws from.
    state.UniverseSize = unitCount;
    state.RHCSeed1 = rhcSeed1;
    state.RHCSeed2 = rhcSeed2;
    state.RangeLow = 1;
    state.RangeHigh = 2 * unitCount;
    state.FrameSize = 2.0 * unitCount;
    // Without a table output, the name from an earlier run stays in the state.
    if (inputs.summaryTable) {
        state.OutputTableName = tableName;
    }

    RhcRunOutcome outcome;
    outcome.entries = rhcSummaryEntries(*units, *selection);
    if (inputs.summaryText) {
        if (Status written = writeRhcSummaryText(inputs.summaryTextName, outcome.entries,
                                                 inputs.variant.summaryText);
            !written) {
            outcome.messages.push_back(written.error());
        }
    }
    // The workbook is always written before the table, but the order of their messages depends on
    // the variant, so both are held back until the two writes are done.
    std::optional<std::string> workbookMessage;
    if (inputs.summaryWorkbook) {
        const Status saved = writeRhcSummaryWorkbook(inputs.workbookName, outcome.entries, kind);
        workbookMessage =
            saved ? "Array has been transferred to Excel workbook " + inputs.workbookName + "."
                  : "The program could not write the Excel workbook " + inputs.workbookName +
                        ".  " + saved.error();
    }
    std::optional<std::string> tableMessage;
    if (inputs.summaryTable) {
        if (Status written =
                writeRhcSummaryTable(inputs.databaseName, tableName, outcome.entries, kind);
            !written) {
            // A failed table is reported under either variant; the success message below appears
            // only when tableMessage is set.
            tableMessage = "The program could not write the table " + tableName +
                           " to the Access database " + inputs.databaseName + ".  " +
                           written.error();
        } else if (inputs.variant.tableMessage) {
            tableMessage = "Array has been transferred to table " + tableName +
                           " in Access database " + inputs.databaseName + ".";
        }
    }
    // The earlier form announces the table before the workbook.
    if (inputs.variant.tableMessage && tableMessage) {
        outcome.messages.push_back(*tableMessage);
    }
    if (workbookMessage) {
        outcome.messages.push_back(*workbookMessage);
    }
    // Only a failure can be waiting here, since without the variant's flag a successful write
    // leaves no message.
    if (!inputs.variant.tableMessage && tableMessage) {
        outcome.messages.push_back(*tableMessage);
    }

    RhcReportData report;
    report.kind = kind;
    // The report holds a view of the units and a pointer to the selection, not copies, so both
    // locals must stay alive and unchanged until it is written or printed.
    report.units = *units;
    report.selection = &*selection;
    report.firstSeed = rhcSeed1;
    report.secondSeed = rhcSeed2;
    report.inputFileName = inputs.inputFileName;
    report.summaryFileName = inputs.summaryText ? inputs.summaryTextName : std::string();
    report.style = inputs.variant.report;
    if (inputs.complete == RhcCompleteOutput::TextFile) {
        if (Status written = writeRhcCompleteReportText(inputs.completeTextName, report);
            !written) {
            outcome.messages.push_back(written.error());
        }
    } else if (inputs.complete == RhcCompleteOutput::Printer) {
        printRhcCompleteReport(*environment.printer, report);
    }
    return outcome;
}

} // namespace tolvane::randomnumbers
