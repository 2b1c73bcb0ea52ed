/*
 * Carries one run of random numbers from the form's choices to its outputs. runRandomNumbers first
 * goes through what can stop the run: clashing output names, files that cannot be written, the
 * seed and the table name. Then it draws, which may still refuse, and writes the chosen channels
 * one after another. Refusals leave through stop and refusedRun, while failures during writing are
 * gathered as messages and let the other channels go on. The state object is filled along the way,
 * so a refused run leaves in it whatever was stored up to that point.
 */
#include "randomnumbers/random_run.h"

#include "platform/basic/clock.h"
#include "randomnumbers/access_table_writer.h"
#include "randomnumbers/excel_workbook_writer.h"
#include "randomnumbers/output_file_names.h"
#include "randomnumbers/random_number_report.h"
#include "randomnumbers/seed_value.h"
#include "reports/report_run.h"
#include "reports/text_report_file.h"

#include <cmath>

namespace tolvane::randomnumbers {

namespace {
RandomRunOutcome stop(std::string message, FormEffect effect = FormEffect::None) {
    // Every stop from here on comes after the empty quantity boxes were given "0".
    return refusedRun(FormRefusal{std::move(message), effect}, false, true);
}

// The messages of an output file that cannot be written; a name never chosen gets the same
// message with the hint where to choose it.
reports::TextFileMessages fileMessages(const std::string& kind) {
    reports::TextFileMessages messages;
    messages.cannotOpen = "The program cannot open your output " + kind + ".";
    // Extends the message above, so for "flat file" it reads "The program cannot open your output
    // flat file." followed by the hint.
    messages.noName = messages.cannotOpen + "  Choose its name with \"File Name(s)\".";
    messages.cannotWrite = "The program cannot output the results to your output " + kind + ".";
    return messages;
}
} // namespace

// Fills only the refusal and the two flags and adds no messages. Within this code stop calls it
// with fixed flags: no busy pointer, empty quantities set to zero.
RandomRunOutcome refusedRun(const FormRefusal& refusal, bool messageUnderBusyPointer,
                            bool zeroEmptyQuantities) {
    RandomRunOutcome outcome;
    outcome.refusal = refusal;
    outcome.messageUnderBusyPointer = messageUnderBusyPointer;
    outcome.zeroEmptyQuantities = zeroEmptyQuantities;
    return outcome;
}

RandomRunOutcome runRandomNumbers(const RandomRunChoices& choices,
                                  const CheckedQuantities& quantities,
                                  const RandomOutputLayout& layout, const RunDraw& draw,
                                  const RandomRunEnvironment& environment,
                                  state::RandomNumberState& state) {
    // Stored before any check, so these four values stay in the state even when the run is
    // refused.
    state.AuditName = choices.auditName;
    state.SequentialCount = quantities.sequential;
    state.SpareCount = quantities.spares;
    state.FrameSize = quantities.frameSize;

    // The files are opened beside their targets; a stop below leaves the user's files as they
    // were, and nothing is written before every check has passed.
    if (auto refusal = sharedOutputFileRefusal({
            {choices.textFile, choices.textFileName, "the output text file"},
            {choices.accessFile, choices.databaseFileName, "the output Access database"},
            {choices.excelFile, choices.workbookFileName, "the output Excel workbook"},
            {choices.flatFile, choices.flatFileName, "the output flat file"},
        })) {
        return stop(*refusal);
    }
    // Every chosen output is tried before the run stops, so that the refusal names each one that
    // cannot be written; the files opened so far are removed with the stop.
    std::vector<std::string> unwritable;
    // Holds a writer only when the file was chosen and could be opened, so the writing step below
    // tests this alone and not the choice again.
    std::optional<reports::ReportWriter> textReport;
    if (choices.textFile) {
        auto opened = reports::openTextReport(choices.textFileName, {}, fileMessages("text file"));
        if (opened) {
            textReport.emplace(std::move(opened.value()));
            state.TextFileName = choices.textFileName;
        } else {
            unwritable.push_back(opened.error());
        }
    }
    std::optional<reports::ReportWriter> flatFile;
    if (choices.flatFile) {
        auto opened = reports::openTextReport(choices.flatFileName, {}, fileMessages("flat file"));
        if (opened) {
            flatFile.emplace(std::move(opened.value()));
        } else {
            unwritable.push_back(opened.error());
        }
    }
    // The workbook and the database are only checked here; their own writers get the file name
    // after the draw.
    if (choices.excelFile) {
        if (const Status usable = reports::checkTextReportFile(choices.workbookFileName,
                                                               fileMessages("Excel workbook"));
            !usable) {
            unwritable.push_back(usable.error());
        }
    }
    if (choices.accessFile) {
        if (const Status usable = reports::checkTextReportFile(choices.databaseFileName,
                                                               fileMessages("Access database"));
            !usable) {
            unwritable.push_back(usable.error());
        }
    }
    // Adds the choices up as 0 or 1. The printer counts as an output although nothing is tested
    // for it here: a text file and the printer make 2.
    const int chosenOutputs = choices.textFile + choices.printer + choices.accessFile +
                              choices.excelFile + choices.flatFile;
    if (auto refusal = unwritableOutputsRefusal(unwritable, chosenOutputs)) {
        return stop(*refusal);
    }

    double seedValue = 0.0;
    const bool checkedSeed = choices.seedRule == SeedRule::TwoDecimals;
    // Under TwoDecimals an empty seed box falls through to the clock, as if no seed had been
    // typed. Under the other rules a typed seed is converted even when its text is empty.
    if (choices.seedTyped && (!checkedSeed || !choices.seedText.empty())) {
        seedValue = seedValueFromText(choices.seedText);
        if (auto refusal = checkedSeed ? typedSeedRefusal(seedValue) : std::nullopt) {
            return stop(*refusal);
        }
        if (!std::isfinite(seedValue)) {
            return stop("Re-enter the seed number."); // more digits than any number holds
        }
    } else {
        seedValue = platform::secondsSinceMidnight();
    }
    // Applies to a seed from the clock as well as to a typed one. It has to come before the seed
    // is stored and drawn with, so that the state, the draw and the report all hold the same
    // value.
    if (choices.seedRule == SeedRule::RoundedToTwoDecimals) {
        seedValue = seedToTwoDecimals(seedValue);
    }

    std::string baseName;
    if (choices.accessFile) {
        // An environment without a prompt gives no answer and so counts as cancelled. The clock
        // seed was read before this, so the time spent answering does not change it.
        const auto answer =
            environment.askTableName
                ? environment.askTableName(tableNamePrompt(choices.databaseFileName, layout))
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

    // Stored before the draw, so the state keeps this seed even if the draw fails.
    state.SeedUsed = seedValue;
    auto drawn = draw(seedValue);
    if (!drawn) {
        return stop(drawn.error());
    }
    // The draw supplies the rows and the sum; the heading figures are then set from the checked
    // input, replacing whatever the draw put there.
    RandomNumberRun run = std::move(drawn.value());
    run.auditName = choices.auditName;
    run.seedUsed = seedValue;
    run.frameSize = quantities.frameSize;
    run.sequentialCount = quantities.sequential;
    run.spareCount = quantities.spares;
    // One reading serves both the workbook and the database tables, so their date and time agree.
    const platform::LocalDateTime now = platform::clockNow();

    // Each channel reports its own failure; a transfer is announced only when it happened.
    RandomRunOutcome outcome;
    // Set here as well as in stop, so the empty quantity boxes are treated alike after a finished
    // and a stopped run.
    outcome.zeroEmptyQuantities = true;
    if (textReport) {
        writeRandomNumberTextReport(*textReport, run, choices.textFileName, layout);
        // A failed finish adds its message and nothing more; the remaining channels are still
        // written.
        if (const Status written = textReport->finish(); !written) {
            outcome.messages.push_back(written.error());
        }
    }
    // Printing returns no status, so this channel adds no message.
    if (choices.printer && environment.printer != nullptr) {
        printRandomNumberReport(run, *environment.printer, layout);
    }
    // Held back until the flat file is done. The workbook is written before the database, but its
    // message is added after the database's.
    std::optional<std::string> workbookMessage;
    if (choices.excelFile) {
        const Status saved = writeRandomNumberWorkbook(run, choices.workbookFileName, now, layout);
        workbookMessage = saved ? layout.workbookMessageLead + choices.workbookFileName + "."
                                : "The program could not write the Excel workbook " +
                                      choices.workbookFileName + ".  " + saved.error();
    }
    std::optional<std::string> databaseMessage;
    if (choices.accessFile) {
        const Status written =
            writeRandomNumberTables(run, choices.databaseFileName, baseName, now, layout);
        databaseMessage =
            written ? "Array has been transferred to output tables in Access database " +
                          choices.databaseFileName + "."
                    : "The program could not write the output tables to the Access database " +
                          choices.databaseFileName + ".  " + written.error();
    }
    if (flatFile) {
        writeRandomNumberFlatFile(*flatFile, run, choices.flatFileName, layout);
        if (const Status written = flatFile->finish(); !written) {
            outcome.messages.push_back(written.error());
        }
    }
    // The text and flat file add a message only on failure, whereas a chosen database or workbook
    // adds one either way.
    if (databaseMessage) {
        outcome.messages.push_back(*databaseMessage);
    }
    if (workbookMessage) {
        outcome.messages.push_back(*workbookMessage);
    }
    return outcome;
}

} // namespace tolvane::randomnumbers
