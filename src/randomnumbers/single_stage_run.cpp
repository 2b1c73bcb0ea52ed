#include "randomnumbers/single_stage_run.h"

#include "platform/basic/clock.h"
#include "randomnumbers/access_table_writer.h"
#include "randomnumbers/excel_workbook_writer.h"
#include "randomnumbers/random_number_report.h"
#include "randomnumbers/seed_value.h"
#include "randomnumbers/single_stage_draw.h"
#include "reports/report_run.h"
#include "reports/text_report_file.h"

#include <memory>

namespace tolvane::randomnumbers {

namespace {
SingleStageOutcome stop(std::string message, FormEffect effect = FormEffect::None) {
    SingleStageOutcome outcome;
    outcome.refusal = FormRefusal{std::move(message), effect};
    outcome.zeroEmptyQuantities = true; // every stop from here on comes after that step
    return outcome;
}

// The messages of an output file that cannot be written; a name never chosen gets the same
// message with the hint where to choose it.
reports::TextFileMessages fileMessages(const std::string& kind) {
    reports::TextFileMessages messages;
    messages.cannotOpen = "The program cannot open your output " + kind + ".";
    messages.noName = messages.cannotOpen + "  Choose its name with \"File Name(s)\".";
    messages.cannotWrite = "The program cannot output the results to your output " + kind + ".";
    return messages;
}
} // namespace

SingleStageOutcome runSingleStage(const SingleStageInputs& inputs,
                                  const SingleStageEnvironment& environment,
                                  state::RandomNumberState& state) {
    state.RandomSum = 0.0;
    const bool anyOutput = inputs.textFile || inputs.printer || inputs.accessFile ||
                           inputs.excelFile || inputs.flatFile;
    const RunInputCheck check = checkRunInputs(inputs.boxes, anyOutput);
    if (check.refusal) {
        SingleStageOutcome outcome;
        outcome.refusal = check.refusal;
        outcome.messageUnderBusyPointer = check.messageUnderBusyPointer;
        outcome.zeroEmptyQuantities = check.zeroEmptyQuantities;
        return outcome;
    }
    const RunQuantities& quantities = check.quantities;
    state.AuditName = inputs.auditName;
    state.SequentialCount = quantities.sequential;
    state.SpareCount = quantities.spares;
    state.RangeLow = quantities.low;
    state.RangeHigh = quantities.high;
    state.FrameSize = quantities.frameSize;

    // The files are opened beside their targets; a stop below leaves the user's files as they
    // were, and nothing is written before every check has passed.
    std::optional<reports::ReportWriter> textReport;
    if (inputs.textFile) {
        auto opened = reports::openTextReport(inputs.textFileName, {}, fileMessages("text file"));
        if (!opened) {
            return stop(opened.error());
        }
        textReport.emplace(std::move(opened.value()));
        state.TextFileName = inputs.textFileName;
    }
    std::optional<reports::ReportWriter> flatFile;
    if (inputs.flatFile) {
        auto opened = reports::openTextReport(inputs.flatFileName, {}, fileMessages("flat file"));
        if (!opened) {
            return stop(opened.error());
        }
        flatFile.emplace(std::move(opened.value()));
    }
    if (inputs.excelFile) {
        const Status usable =
            reports::checkTextReportFile(inputs.workbookFileName, fileMessages("Excel workbook"));
        if (!usable) {
            return stop(usable.error());
        }
    }
    if (inputs.accessFile) {
        const Status usable =
            reports::checkTextReportFile(inputs.databaseFileName, fileMessages("Access database"));
        if (!usable) {
            return stop(usable.error());
        }
    }

    double seedValue = 0.0;
    if (inputs.seedTyped && !inputs.seedText.empty()) {
        seedValue = seedValueFromText(inputs.seedText);
        if (auto refusal = typedSeedRefusal(seedValue)) {
            return stop(*refusal);
        }
    } else {
        seedValue = platform::secondsSinceMidnight();
    }

    std::string baseName;
    if (inputs.accessFile) {
        const auto answer = environment.askTableName
                                ? environment.askTableName(tableNamePrompt(inputs.databaseFileName))
                                : std::nullopt;
        if (!answer) {
            return stop(""); // cancelled: the user chose not to run
        }
        if (auto refusal = tableBaseNameRefusal(*answer)) {
            return stop(*refusal);
        }
        baseName = *answer;
        state.OutputTableName = baseName;
    }

    state.SeedUsed = seedValue;
    auto draw = drawSingleStage(seedValue, quantities);
    if (!draw) {
        return stop(draw.error(), FormEffect::None);
    }
    state.RandomSum = draw->sum;

    RandomNumberRun run;
    run.auditName = inputs.auditName;
    run.seedUsed = seedValue;
    run.frameSize = quantities.frameSize;
    run.sequentialCount = quantities.sequential;
    run.spareCount = quantities.spares;
    run.sum = draw->sum;
    run.sequential = std::move(draw->sequential);
    run.spares = std::move(draw->spares);
    const platform::LocalDateTime now = platform::clockNow();

    SingleStageOutcome outcome;
    outcome.zeroEmptyQuantities = true;
    if (textReport) {
        writeRandomNumberTextReport(*textReport, run, inputs.textFileName);
        if (const Status written = textReport->finish(); !written) {
            outcome.messages.push_back(written.error());
        }
    }
    if (inputs.printer && environment.printer != nullptr) {
        printRandomNumberReport(run, *environment.printer);
    }
    std::optional<std::string> workbookMessage;
    if (inputs.excelFile) {
        const Status saved = writeRandomNumberWorkbook(run, inputs.workbookFileName, now);
        workbookMessage = saved ? "Array has been transferred to Excel workbook " +
                                      inputs.workbookFileName +
                                      "  NOTE: You must exit TOLVANE in order to view this file."
                                : "The program could not write the Excel workbook " +
                                      inputs.workbookFileName + ".  " + saved.error();
    }
    std::optional<std::string> databaseMessage;
    if (inputs.accessFile) {
        const Status written = writeRandomNumberTables(run, inputs.databaseFileName, baseName, now);
        databaseMessage =
            written ? "Array has been transferred to output tables in Access database " +
                          inputs.databaseFileName + "."
                    : "The program could not write the output tables to the Access database " +
                          inputs.databaseFileName + ".  " + written.error();
    }
    if (flatFile) {
        writeRandomNumberFlatFile(*flatFile, run, inputs.flatFileName);
        if (const Status written = flatFile->finish(); !written) {
            outcome.messages.push_back(written.error());
        }
    }
    if (databaseMessage) {
        outcome.messages.push_back(*databaseMessage);
    }
    if (workbookMessage) {
        outcome.messages.push_back(*workbookMessage);
    }
    return outcome;
}

} // namespace tolvane::randomnumbers
