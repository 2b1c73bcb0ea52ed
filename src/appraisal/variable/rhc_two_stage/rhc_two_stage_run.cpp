/*
 * Carries one appraisal from the request to the stored results. Each kind of source has its own
 * reader, which gets the primary-unit list first and the sample items second; all three end in
 * splitItems, which cuts the item stream by the units' sample sizes. The run then stores each
 * summary in the program state before showing its screen, since the dialogs receive no data, and
 * hands the estimate on for reporting and storing. In the state tables row 0 holds totals and row
 * i holds unit i, taken from element i - 1 of the vectors.
 */
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_run.h"

#include "appraisal/variable/group_splitter.h"
#include "appraisal/variable/primary_unit_value_table.h"
#include "appraisal/variable/results_arrays.h"
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_report.h"
#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/sample_text_input.h"
#include "datasources/access_field_reader.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/numeric_text.h"
#include "platform/database/database.h"
#include "platform/database/names.h"
#include "platform/files/text_file.h"
#include "platform/workbook/workbook.h"

#include <cmath>
#include <memory>

namespace tolvane::appraisal::variable {

namespace {

using datasources::RhcUnitRecord;

// The two vectors run in parallel: samples[i] holds the items of units[i], so neither may be
// reordered or shortened alone.
struct RhcSample {
    std::vector<RhcUnitRecord> units;
    std::vector<GroupSample> samples;
};

// The primary unit (1-based) that sample item `item` (1-based, in data order) belongs to.
long unitOfItem(const std::vector<RhcUnitRecord>& units, long item) {
    // Running end of the units passed so far. With sample sizes 3, 2 and 4 the ends are 3, 5 and
    // 9, so item 4 is beyond 3 but within 5 and belongs to unit 2.
    std::int64_t end = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        end += units[i].sample;
        if (item <= end) {
            return static_cast<long>(i) + 1;
        }
    }
    // An item beyond the last end gets one more than the number of units: item 10 of the sizes 3,
    // 2 and 4 gives 4. Callers must not use the result as an index without checking it.
    return static_cast<long>(units.size()) + 1;
}

// Hands the records of a source on and words the refusal of records beyond the sample: the
// sample sizes add up to fewer items than the source holds.
class SampleItemsOnly : public datasources::SampleRecordSource {
public:
    // Keeps only a reference to the inner source, which must outlive this object; `where` is the
    // word for a position in that source, "record" or "row".
    SampleItemsOnly(datasources::SampleRecordSource& inner, std::int64_t items, std::string where)
        : inner_(inner), items_(items), where_(std::move(where)) {}
    Result<bool> next(datasources::SampleRecord& record) override { return inner_.next(record); }
    // With sizes adding up to 9 and a tenth item in a text file, the message ends "is in record
    // 10."
    std::string valuesAfterMarkerMessage(const datasources::SampleRecord& record) const override {
        return "The sample data hold more items than the primary units' sample sizes add up to (" +
               std::to_string(items_) + ").  The first item too many is in " + where_ + " " +
               std::to_string(record.position) + ".";
    }

private:
    datasources::SampleRecordSource& inner_;
    std::int64_t items_;
    std::string where_;
};

std::string unequalPairing(long unit) {
    return "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY UNIT  " + std::to_string(unit) + ".";
}

// Cuts the items into the primary units, m_i items each; the source must hold exactly the sum
// of the m_i items, or the run is refused naming the unit that is short or the first item too
// many.
Result<RhcSample> splitItems(datasources::SampleRecordSource& source, state::DataFormatCode format,
                             std::vector<RhcUnitRecord> units, const std::string& where) {
    // The sizes keep the order of the units, because the items carry no unit number here: position
    // in the stream alone decides which unit an item falls to.
    std::vector<std::int64_t> sizes;
    std::int64_t items = 0;
    for (const auto& u : units) {
        sizes.push_back(u.sample);
        items += u.sample;
    }
    GroupSplitRules rules;
    rules.groupWord = "primary unit";
    rules.unequalPairingMessage = unequalPairing;
    // Wraps the source only for its message about surplus items; reading passes straight through.
    // It lives on this stack frame, so the split has to be finished before the function returns.
    SampleItemsOnly counted(source, items, where);
    auto groups = splitIntoEveryGroup(counted, format, sizes, rules);
    if (!groups) {
        return Error{groups.error()};
    }
    // The units are moved out only now, after the sizes have been copied and the split has
    // succeeded.
    return RhcSample{std::move(units), std::move(*groups)};
}

Result<RhcSample> readText(const RhcTwoStageRequest& request, long n,
                           RhcTwoStageRunDialogs& dialogs) {
    const auto unitText =
        platform::files::readWholeText(request.unitPath, datasources::kCannotOpenPrimaryUnitFile,
                                       datasources::kTroubleReadingPrimaryUnitFile);
    if (!unitText) {
        return Error{unitText.error()};
    }
    // The primary-unit file is read and checked before the layout dialog opens, so a bad unit file
    // ends the run without asking the user anything.
    auto units = datasources::readRhcPrimaryUnitText(*unitText, n);
    if (!units) {
        return Error{units.error()};
    }
    auto data = readSampleText(dialogs.askTextLayout(), request.dataPath);
    if (!data) {
        return Error{data.error()};
    }
    // The reader takes over the opened stream, and splitItems draws the records from it.
    datasources::MultiColumnTextReader reader(std::move(data->stream), data->layout);
    return splitItems(reader, request.format, std::move(*units), "record");
}

Result<RhcSample> readWorkbook(const RhcTwoStageRequest& request, long n,
                               RhcTwoStageRunDialogs& dialogs) {
    return readWorkbookWithLayout(
        request.dataPath, [&] { return dialogs.askExcelLayout(); },
        [&](platform::workbook::Workbook& workbook, const auto& layout) -> Result<RhcSample> {
            // Units and items come from the same open workbook, each from the place the layout
            // names. The units go first because their sample sizes are needed to cut the data
            // sheet.
            auto unitSheet = workbook.sheet(layout.unitSheet);
            if (!unitSheet) {
                return Error{unitSheet.error()};
            }
            auto units = datasources::readRhcPrimaryUnitSheet(**unitSheet, layout.unitCells, n);
            if (!units) {
                return Error{units.error()};
            }
            auto reader = openLayoutDataSheet(workbook, layout, request.format);
            if (!reader) {
                return Error{reader.error()};
            }
            return splitItems(**reader, request.format, std::move(*units), "row");
        });
}

Result<RhcSample> readDatabase(const RhcTwoStageRequest& request, long n) {
    auto database = platform::database::openDatabase(request.dataPath);
    if (!database) {
        // The primary-unit table is the first thing read from the database.
        if (platform::database::isCannotObtainAccess(database.error())) {
            return Error{platform::database::cannotObtainAccessMessage("primary unit file ")};
        }
        // Any other failure to open is worded as trouble with the primary units too, and the
        // database's own error text is dropped.
        return Error{datasources::kTroubleReadingPrimaryUnitFile};
    }
    auto units =
        datasources::readRhcPrimaryUnitTable(**database, request.unitTable, request.unitFields, n);
    if (!units) {
        return Error{units.error()};
    }
    // The callbacks below need the unit sizes while the items are being read, but `units` itself
    // is moved into splitItems at the end. A shared constant copy keeps the sizes alive for as
    // long as any callback holds it.
    const auto owner = std::make_shared<const std::vector<RhcUnitRecord>>(*units);
    // The reader takes ownership of the database, so the unit table must have been read before
    // this call. The callback tells it which primary unit a record belongs to, derived from the
    // sample sizes.
    auto reader = openPrimaryUnitValueTable(
        std::move(*database), request.dataTable, request.roles, request.format,
        [owner](long record) { return unitOfItem(*owner, record); });
    if (!reader) {
        return Error{reader.error()};
    }
    (*reader)->setFieldTroubleMessages(
        [table = request.dataTable](const std::string& field) {
            return std::string(datasources::kTroubleReadingInputFile) + "  The table " +
                   platform::database::quotedName(table) + " has no field " +
                   platform::database::quotedName(field) + ".";
        },
        [owner](const std::string& field, long record) {
            // With sample sizes 3 and 2, an empty field in record 4 is reported as "Record 4
            // (primary unit 2)".
            return std::string(datasources::kTroubleReadingInputFile) + "  Record " +
                   std::to_string(record) + " (primary unit " +
                   std::to_string(unitOfItem(*owner, record)) + ") holds no value in its field \"" +
                   field + "\".";
        });
    return splitItems(**reader, request.format, std::move(*units), "record");
}

Result<RhcSample> readSample(const RhcTwoStageRequest& request, long n,
                             RhcTwoStageRunDialogs& dialogs) {
    // The readers are passed as callbacks, so only the one that matches the source needs to run
    // and open its file.
    return readFromSource(
        request.source, [&] { return readText(request, n, dialogs); },
        [&] { return readWorkbook(request, n, dialogs); },
        [&] { return readDatabase(request, n); });
}

// The count box's number: its digits as a whole number (the box takes digits only).
std::optional<long> countOf(const std::string& text) {
    // An empty box counts as 0, which checkRhcSampleCount refuses with the same message as a typed
    // 0.
    if (text.empty()) {
        return 0;
    }
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Stops long before `value` could overflow; the number is already far above the permitted
        // maximum, so the digits left over cannot change the verdict. "12345678" comes back as
        // 1234567.
        if (value > 1000000) {
            return value;
        }
    }
    return value;
}

} // namespace

std::optional<RhcCountFailure> checkRhcSampleCount(const std::string& text) {
    const auto count = countOf(text);
    // The test for no value must come first, since the count is dereferenced right after it. Text
    // with a non-digit therefore gets the same refusal as an empty box.
    if (!count || *count == 0) {
        return RhcCountFailure{kRhcCountPositive, true};
    }
    // 3000 itself passes and 3001 is refused.
    if (*count > kRhcMaxPrimaryUnits) {
        return RhcCountFailure{kRhcCountBelow3000, false};
    }
    if (*count < 2) {
        return RhcCountFailure{kRhcAtLeastTwoPrimaryUnits, false};
    }
    return std::nullopt;
}

Result<RhcTwoStageResults> runRhcTwoStageAppraisal(const RhcTwoStageRequest& request,
                                                   RhcTwoStageRunDialogs& dialogs,
                                                   platform::PrinterSink* printer,
                                                   state::ProgramState& state) {
    // Done ahead of the checks, so the caller and the output device in the state change even when
    // the run is then refused.
    takeRunOutput(state, state::InputCallerCode::RhcTwoStage, request.device, printer);
    if (!request.dataFileChosen) {
        return Error{kRhcDataFileNotSpecified};
    }
    // Only a text source keeps its primary units in a file of their own; the other two hold them
    // within the data file.
    if (request.source == SampleSourceKind::TextFile && !request.unitFileChosen) {
        return Error{kRhcPrimaryUnitFileNotSpecified};
    }
    state.DataFormat = request.format;
    // The box may have been edited since the input was named: check it again.
    if (const auto failed = checkRhcSampleCount(request.sampleCountText)) {
        return Error{failed->message};
    }
    // The check above has passed on this same text, so countOf is certain to return a value, from
    // 2 to kRhcMaxPrimaryUnits.
    const long n = *countOf(request.sampleCountText);
    const std::string unitFile =
        request.source == SampleSourceKind::TextFile ? request.unitPath : request.dataPath;
    const auto report = rhcTwoStageReportRequest(request.device, request.reportFileName, printer,
                                                 request.auditName, request.dataPath);
    // The report's destination is checked before any data are read, so a bad one is refused before
    // the user meets the layout dialogs.
    if (auto check = reports::checkReportRequest(report); !check) {
        return Error{check.error()};
    }
    state.rhc.PUSampleCount = n;

    auto read = readSample(request, n, dialogs);
    if (!read) {
        return Error{read.error()};
    }
    // Both summaries must be stored before the estimate, because the units and samples are moved
    // into it below and `read` is of no use afterwards.
    storeRhcDataSummary(read->samples, request.format, state);
    dialogs.showDataSummary();
    storeRhcUnitSummary(read->units, state);
    dialogs.showUnitSummary();

    auto results =
        estimateRhcTwoStage(std::move(read->units), std::move(read->samples), request.format);
    if (!results) {
        return Error{results.error()};
    }
    // The results now own the units and samples, which is how the store function can fill the
    // summaries again from them alone.
    return reportAndStore(
        report, std::move(*results), state,
        [&](reports::ReportWriter& writer, const RhcTwoStageResults& estimated) {
            writeRhcTwoStageReportBody(writer, estimated, request.auditName, unitFile);
        },
        storeRhcTwoStageResults);
}

void storeRhcDataSummary(const std::vector<GroupSample>& samples, state::DataFormatCode format,
                         state::ProgramState& state) {
    auto& v = state.variable;
    auto& rhc = state.rhc;
    // One row more than there are units, for the totals in row 0.
    const std::size_t groups = samples.size() + 1;
    // Two value columns give three kinds, a single column gives one. Kinds count from 1 in the
    // state, so k = 1 reads kinds[0] and column 0 of the sums stays at zero.
    const std::size_t kinds = state::valueColumnCount(format) == 2 ? 3 : 1;
    v.GroupSampleSize = state::GroupTable{};
    v.GroupNonzeroCount.reset(groups);
    rhc.PUValueSum.assign(groups, {});
    rhc.PUSampleCount = static_cast<std::int64_t>(samples.size());
    for (std::size_t i = 1; i < groups; ++i) {
        const auto& s = samples[i - 1];
        v.GroupSampleSize.at(i) = s.itemCount;
        // Row 0 is built up by adding, which is why the tables are cleared first: storing twice
        // must not double the totals.
        v.GroupSampleSize.at(0) += s.itemCount;
        for (std::size_t k = 1; k <= kinds; ++k) {
            const auto& column = s.kinds[k - 1];
            rhc.PUValueSum[i][k] = column.sum();
            rhc.PUValueSum[0][k] += column.sum();
            v.GroupNonzeroCount.at(i, k) = static_cast<double>(column.nonzeroCount());
            v.GroupNonzeroCount.at(0, k) += static_cast<double>(column.nonzeroCount());
        }
    }
}

void storeRhcUnitSummary(const std::vector<RhcUnitRecord>& units, state::ProgramState& state) {
    auto& v = state.variable;
    auto& rhc = state.rhc;
    const std::size_t groups = units.size() + 1;
    // All the unit tables are rebuilt at the new length, so a run with fewer units leaves no rows
    // from a longer one.
    v.GroupUniverseSize = state::GroupTable{};
    rhc.PrimaryUnitId.assign(groups, std::string());
    rhc.PUSize.assign(groups, 0.0);
    rhc.PUGroupSize.assign(groups, 0.0);
    rhc.PUGroupCount.assign(groups, 0);
    for (std::size_t i = 1; i < groups; ++i) {
        const auto& u = units[i - 1];
        rhc.PrimaryUnitId[i] = u.id;
        v.GroupUniverseSize.at(i) = static_cast<long>(u.universe);
        v.GroupUniverseSize.at(0) += static_cast<long>(u.universe);
        rhc.PUSize[i] = u.size;
        rhc.PUSize[0] += u.size;
        rhc.PUGroupSize[i] = u.groupSize;
        rhc.PUGroupSize[0] += u.groupSize;
        rhc.PUGroupCount[i] = u.groupCount;
        rhc.PUGroupCount[0] += u.groupCount;
    }
}

void storeRhcTwoStageResults(const RhcTwoStageResults& r, state::ProgramState& state) {
    auto& v = state.variable;
    auto& rhc = state.rhc;
    const std::size_t groups = r.units.size() + 1;
    storeRhcDataSummary(r.samples, r.format, state);
    storeRhcUnitSummary(r.units, state);
    // The per-kind tables are reset for this number of rows before anything is written to them;
    // the loops below have to stay after it.
    resetGroupKindResults(v, groups);
    for (std::size_t i = 1; i < groups; ++i) {
        for (std::size_t k = 1; k <= r.kindCount(); ++k) {
            v.GroupNonzeroCount.at(i, k) =
                static_cast<double>(r.samples[i - 1].kinds[k - 1].nonzeroCount());
            v.GroupNonzeroCount.at(0, k) +=
                static_cast<double>(r.samples[i - 1].kinds[k - 1].nonzeroCount());
        }
    }
    rhc.RHCTotalVariance.reset(groups);
    for (std::size_t k = 1; k <= r.kindCount(); ++k) {
        const auto& e = r.kinds[k - 1];
        // Unit rows receive the mean, the estimate and the total variance.
        for (std::size_t i = 1; i < groups; ++i) {
            const auto& f = e.units[i - 1];
            v.GroupMean.at(i, k) = f.mean;
            v.PointEstimate.at(i, k) = f.estimate;
            rhc.RHCTotalVariance.at(i, k) = f.total;
        }
        // Row 0 takes the overall figures as the estimate computed them, not sums of the unit
        // rows; the standard error and the limits are stored for this row alone.
        v.PointEstimate.at(0, k) = e.estimate;
        v.GroupStdErr.at(0, k) = e.standardError;
        rhc.RHCTotalVariance.at(0, k) = e.totalVariance;
        // The limits come as one record per confidence level, while storeLevels wants one array
        // per figure, so they are regrouped here.
        std::array<double, 3> lower{}, upper{}, precision{};
        for (std::size_t level = 0; level < 3; ++level) {
            lower[level] = e.limits[level].lower;
            upper[level] = e.limits[level].upper;
            precision[level] = e.limits[level].precision;
        }
        storeLevels(v, 0, k, lower, upper, precision);
    }
    rhc.FrameSize = static_cast<double>(r.populationUnitCount());
    rhc.PUSampleCount = static_cast<std::int64_t>(r.units.size());
}

} // namespace tolvane::appraisal::variable
