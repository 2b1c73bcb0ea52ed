/*
 * Carries one appraisal from the checks of the request through reading, estimating and reporting
 * to the stored results. Each of the three source readers obtains the P.U./S.U. description first,
 * because its sample sizes decide where cutSample divides the values. Steps that can fail return a
 * Result, and the first failure ends the run with its message. The figures reach the program-wide
 * state only through the storing callback given to reportAndStore at the end, though the output
 * settings and the data format are taken over earlier.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_run.h"

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_report.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_results.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_sample.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_sources.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"
#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/sample_text_input.h"
#include "datasources/free_form_text_reader.h"
#include "platform/basic/leading_number.h"
#include "platform/files/text_file.h"
#include "stats/round_half_even.h"

namespace tolvane::appraisal::variable {

namespace {

// The description and one sample per secondary unit, as read from one source.
struct RHCThreeStageSample {
    RHCThreeStageDesign design;
    // Element s - 1 belongs to secondary unit s, counted through all primary units of the design.
    std::vector<GroupSample> samples;
};

// The sample of `source` cut into the secondary units of `design`, which is taken over only once
// the cut is done: the source's messages may read it until then.
Result<RHCThreeStageSample> cutSample(datasources::SampleRecordSource& source,
                                      state::DataFormatCode format, RHCThreeStageDesign&& design) {
    auto samples = splitRHCThreeStageSample(source, format, design);
    if (!samples) {
        return Error{samples.error()};
    }
    return RHCThreeStageSample{std::move(design), std::move(*samples)};
}

// The unit file is read and parsed before the layout dialog is asked, so a faulty description ends
// the run without troubling the user for a layout.
Result<RHCThreeStageSample> readText(const RHCThreeStageRequest& request, long n,
                                     RHCThreeStageRunDialogs& dialogs) {
    const auto units = platform::files::readWholeText(request.unitPath, kRHCUnitFileCannotOpen,
                                                      kRHCUnitFileTrouble);
    if (!units) {
        return Error{units.error()};
    }
    auto design = readRHCUnitText(*units, n);
    if (!design) {
        return Error{design.error()};
    }
    auto data = readSampleText(dialogs.askTextLayout(), request.dataPath);
    if (!data) {
        return Error{data.error()};
    }
    datasources::MultiColumnTextReader reader(std::move(data->stream), data->layout);
    // The message callback keeps a reference to the design inside this function's `design`. That
    // object is declared before the reader and so outlives it, and cutSample moves its contents
    // away only after the last record has been read.
    const RHCThreeStageDesign& described = *design;
    reader.setBadValueMessage([&described](long record) {
        // An s of 0 means that the record belongs to no described unit; the message then gives the
        // record number alone.
        const std::size_t s = secondaryUnitOfItem(described, record);
        return "A data value in record " + std::to_string(record) + " of your data file" +
               (s == 0 ? std::string() : ", an item of " + secondaryUnitName(described, s)) +
               ", is not a valid numeric value.";
    });
    return cutSample(reader, request.format, std::move(*design));
}

// The description and the sample come from the same open workbook. All work on it stays inside the
// callback, which gets the workbook by reference, so the sample is already cut when the callback
// returns.
Result<RHCThreeStageSample> readWorkbook(const RHCThreeStageRequest& request, long n,
                                         RHCThreeStageRunDialogs& dialogs) {
    return readWorkbookWithLayout(
        request.dataPath, [&] { return dialogs.askExcelLayout(); },
        [&](platform::workbook::Workbook& workbook,
            const auto& layout) -> Result<RHCThreeStageSample> {
            auto design = readRHCUnitSheet(workbook, layout, n);
            if (!design) {
                return Error{design.error()};
            }
            auto reader = openRHCSampleSheet(workbook, layout, request.format);
            if (!reader) {
                return Error{reader.error()};
            }
            return cutSample(**reader, request.format, std::move(*design));
        });
}

// The order of the steps is bound by ownership: the P.U./S.U. table is read while this function
// still holds the database, which then passes to the sample source.
Result<RHCThreeStageSample> readDatabase(const RHCThreeStageRequest& request, long n) {
    auto database = platform::database::openDatabase(request.dataPath);
    if (!database) {
        // The P.U./S.U. table is the first thing read from the database.
        if (platform::database::isCannotObtainAccess(database.error())) {
            return Error{platform::database::cannotObtainAccessMessage("P.U./S.U. file ")};
        }
        return Error{database.error()};
    }
    auto design = readRHCUnitTable(**database, request.unitTable, request.unitFields, n);
    if (!design) {
        return Error{design.error()};
    }
    // The design is only lent here. openRHCSampleTable copies it for its own lookups, so cutSample
    // can still move it into the result afterwards.
    auto reader = openRHCSampleTable(std::move(*database), request.dataTable, request.roles,
                                     request.format, *design);
    if (!reader) {
        return Error{reader.error()};
    }
    return cutSample(**reader, request.format, std::move(*design));
}

Result<RHCThreeStageSample> readSample(const RHCThreeStageRequest& request, long n,
                                       RHCThreeStageRunDialogs& dialogs) {
    return readFromSource(
        request.source, [&] { return readText(request, n, dialogs); },
        [&] { return readWorkbook(request, n, dialogs); },
        [&] { return readDatabase(request, n); });
}

} // namespace

// Returns nothing when the count is acceptable. Of the three refusals only a count of zero or less
// asks for the box to be emptied; a blank box and a count that is too large leave the text as it
// is.
std::optional<RHCPrimaryCountFailure> checkRHCPrimaryCount(const std::string& text) {
    if (text.empty()) {
        return RHCPrimaryCountFailure{kRHCSpecifyPrimaryCount, false};
    }
    const double n = platform::leadingNumber(text);
    if (n <= 0.0) {
        return RHCPrimaryCountFailure{kRHCPrimaryCountPositive, true};
    }
    // The number is compared before it is rounded, so 50.4 is refused as well.
    if (n > 50.0) {
        return RHCPrimaryCountFailure{kRHCPrimaryCountAtMost50, false};
    }
    return std::nullopt;
}

Result<RHCThreeStageResults> runRHCThreeStageAppraisal(const RHCThreeStageRequest& request,
                                                       RHCThreeStageRunDialogs& dialogs,
                                                       platform::PrinterSink* printer,
                                                       state::ProgramState& state) {
    // This comes before the checks, so a run that is refused further down has already taken over
    // its output settings.
    takeRunOutput(state, state::InputCallerCode::RhcThreeStage, request.device, printer);
    if (!request.dataFileChosen) {
        return Error{kRHCDataFileNotSpecified};
    }
    // Every source kind other than a workbook or a database counts as text. Only text needs a
    // separate unit file, since the other two carry the description in a sheet or table of their
    // own.
    const bool textSource = request.source != SampleSourceKind::Workbook &&
                            request.source != SampleSourceKind::Database;
    if (textSource && !request.unitFileChosen) {
        return Error{kRHCUnitFileNotSpecified};
    }
    state.DataFormat = request.format;
    // The box may have been edited since the input was named: check it again.
    if (const auto failed = checkRHCPrimaryCount(request.primaryCountText)) {
        return Error{failed->message};
    }
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const auto n =
        static_cast<long>(stats::roundHalfEven(platform::leadingNumber(request.primaryCountText)));
    const auto report = rhcThreeStageReportRequest(request.device, request.reportFileName, printer,
                                                   request.auditName);
    // Checked before the source is read, so an unusable report request is refused before a layout
    // dialog appears or a data file is opened.
    if (auto check = reports::checkReportRequest(report); !check) {
        return Error{check.error()};
    }

    auto read = readSample(request, n, dialogs);
    if (!read) {
        return Error{read.error()};
    }
    // The design moves into the estimate and travels on inside the results, where the storing step
    // finds it as r.design. `read->design` must not be used after this call.
    auto results = estimateRHCThreeStage(std::move(read->design), read->samples, request.format);
    if (!results) {
        return Error{results.error()};
    }
    RHCThreeStageReportFiles files;
    files.dataFileName = request.dataPath;
    // For a workbook or a database unitFileName stays empty, since there is no separate unit file
    // to name.
    if (textSource) {
        files.unitFileName = request.unitPath;
    }
    // The results are moved into this call, so both callbacks work on the reference handed to them
    // and not on `results`.
    return reportAndStore(
        report, std::move(*results), state,
        [&](reports::ReportWriter& writer, const RHCThreeStageResults& estimated) {
            writeRHCThreeStageReportBody(writer, estimated, files);
        },
        [&](const RHCThreeStageResults& estimated, state::ProgramState& kept) {
            storeRHCThreeStageResults(estimated, kept);
            // Must follow the storing call, which replaces the whole three-stage part and would
            // wipe a name set earlier.
            kept.rhcThreeStage.DataFileName = request.dataPath;
        });
}

} // namespace tolvane::appraisal::variable
