/*
 * Carries a three-stage appraisal from the form's entries to stored results. The run checks the
 * chosen files and counts, takes the report output, reads units and items from text files, a
 * workbook or a database, estimates, and then hands over the report writer and the function that
 * stores the results. Whatever the source, the units are read and checked first, because their
 * sample counts decide how the flat stream of items is cut into secondary units. Each step returns
 * an error that ends the run at once, so later steps may rely on what earlier ones checked.
 */
#include "appraisal/variable/three_stage/three_stage_run.h"

#include "appraisal/variable/group_splitter.h"
#include "appraisal/variable/primary_unit_value_table.h"
#include "appraisal/variable/results_arrays.h"
#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/sample_text_input.h"
#include "appraisal/variable/three_stage/three_stage_report.h"
#include "datasources/access_field_reader.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/numeric_text.h"
#include "platform/basic/leading_number.h"
#include "platform/database/database.h"
#include "platform/database/names.h"
#include "platform/files/text_file.h"
#include "platform/workbook/workbook.h"
#include "stats/round_half_even.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tolvane::appraisal::variable {

namespace {

using datasources::ThreeStageUnits;

// The units and one sample per secondary unit, as read from one source.
struct ThreeStageSample {
    // Both lists follow the order of the secondary units: samples[j] belongs to
    // units.secondary[j].
    ThreeStageUnits units;
    std::vector<GroupSample> samples;
};

// Hands on the first `limit` records of a source and ends there: the items beyond the sample's
// count are not read.
class FirstRecords : public datasources::SampleRecordSource {
public:
    // Keeps only a reference, so the source has to outlive this object.
    FirstRecords(datasources::SampleRecordSource& inner, std::int64_t limit)
        : inner_(inner), limit_(limit) {}
    Result<bool> next(datasources::SampleRecord& record) override {
        // Once the limit is reached the inner source is not asked again, so a faulty record after
        // the last needed item cannot fail the run.
        if (read_ >= limit_) {
            return false;
        }
        auto more = inner_.next(record);
        // Only records really delivered count towards the limit. An error or an early end is
        // passed on unchanged for the splitter to deal with.
        if (more && *more) {
            ++read_;
        }
        return more;
    }
    std::string valuesAfterMarkerMessage(const datasources::SampleRecord& record) const override {
        return inner_.valuesAfterMarkerMessage(record);
    }
    std::string recordPlace(const datasources::SampleRecord& record) const override {
        return inner_.recordPlace(record);
    }

private:
    datasources::SampleRecordSource& inner_;
    std::int64_t limit_;
    std::int64_t read_ = 0;
};

// The primary unit (1-based) that owns secondary unit j (1-based).
long primaryOfSecondary(const ThreeStageUnits& units, long j) {
    // Adds up the sample counts until they reach j. With counts 3 and 2, unit 4 is past the first
    // sum of 3 but within the second of 5, so it belongs to primary unit 2. A number past the last
    // sum is given to the last primary unit.
    long last = 0;
    for (std::size_t i = 0; i < units.primary.size(); ++i) {
        last += static_cast<long>(units.primary[i].sample);
        if (j <= last) {
            return static_cast<long>(i) + 1;
        }
    }
    return static_cast<long>(units.primary.size());
}

// The primary unit that owns sample item `item` (1-based, in the order of the data).
long primaryOfItem(const ThreeStageUnits& units, long item) {
    // The same running sum one stage lower: it finds the secondary unit that holds the item, then
    // asks for that unit's owner. With 4 items in each secondary unit, item 5 falls in the second
    // one.
    std::int64_t end = 0;
    for (std::size_t j = 0; j < units.secondary.size(); ++j) {
        end += units.secondary[j].sample;
        if (item <= end) {
            return primaryOfSecondary(units, static_cast<long>(j) + 1);
        }
    }
    return static_cast<long>(units.primary.size());
}

// Cuts the items of `source` into the secondary units, n_ij items each, and refuses a source
// that ends before every secondary unit has its items.
Result<ThreeStageSample> splitItems(datasources::SampleRecordSource& source,
                                    state::DataFormatCode format, ThreeStageUnits units) {
    std::vector<std::int64_t> sizes;
    for (const auto& su : units.secondary) {
        sizes.push_back(su.sample);
    }
    GroupSplitRules rules;
    rules.groupWord = "secondary unit";
    // The splitter numbers its groups by secondary unit, while the message names the primary unit.
    // The lambda refers to the local units, which is why they are moved out only after the split
    // has finished.
    rules.unequalPairingMessage = [&units](long group) {
        return unequalPairingMessage(primaryOfSecondary(units, group));
    };
    // The limit is the sum of the item counts, so longer data is cut off there without an error.
    FirstRecords items(source, units.itemCount());
    auto groups = splitIntoEveryGroup(items, format, sizes, rules);
    if (!groups) {
        return Error{groups.error()};
    }
    return ThreeStageSample{std::move(units), std::move(*groups)};
}

Result<ThreeStageSample> readText(const ThreeStageRequest& request, long n,
                                  ThreeStageRunDialogs& dialogs) {
    // The layout is asked for before any file is opened, so a cancel ends the run without touching
    // the input.
    const auto layout = chosenTextLayout(dialogs.askTextLayout());
    if (!layout) {
        return Error{layout.error()};
    }
    // A unit file that cannot be read whole is, either way, one that cannot be opened.
    const auto primary = platform::files::readWholeText(
        request.primaryPath, datasources::kCannotOpenInputFile, datasources::kCannotOpenInputFile);
    if (!primary) {
        return Error{primary.error()};
    }
    const auto secondary =
        platform::files::readWholeText(request.secondaryPath, datasources::kCannotOpenInputFile,
                                       datasources::kCannotOpenInputFile);
    if (!secondary) {
        return Error{secondary.error()};
    }
    auto units = datasources::readThreeStageUnitFiles(*primary, *secondary, n, request.primaryPath,
                                                      request.secondaryPath);
    if (!units) {
        return Error{units.error()};
    }
    // The split and the estimate divide the data by these counts, so they have to pass before the
    // items are read.
    if (auto checked = datasources::checkThreeStageUnits(*units); !checked) {
        return Error{checked.error()};
    }
    auto data = platform::files::openTextStream(request.dataPath, datasources::kCannotOpenInputFile,
                                                datasources::kTroubleReadingInputFile);
    if (!data) {
        return Error{data.error()};
    }
    datasources::MultiColumnTextReader reader(std::move(*data), *layout);
    // The units are given away here; nothing after this may use them.
    return splitItems(reader, request.format, std::move(*units));
}

Result<ThreeStageSample> readWorkbook(const ThreeStageRequest& request, long n,
                                      ThreeStageRunDialogs& dialogs) {
    // The workbook path travels in primaryPath. The first lambda supplies the layout and the
    // second does the reading with it, in the same order as for text: units, check, items.
    return readWorkbookWithLayout(
        request.primaryPath, [&] { return dialogs.askExcelLayout(); },
        [&](platform::workbook::Workbook& workbook,
            const auto& layout) -> Result<ThreeStageSample> {
            auto units = datasources::readThreeStageUnitSheets(workbook, layout.units, n);
            if (!units) {
                return Error{units.error()};
            }
            if (auto checked = datasources::checkThreeStageUnits(*units); !checked) {
                return Error{checked.error()};
            }
            auto reader = openLayoutDataSheet(workbook, layout, request.format);
            if (!reader) {
                return Error{reader.error()};
            }
            // The reader sits behind a pointer inside a Result, hence the double dereference.
            return splitItems(**reader, request.format, std::move(*units));
        });
}

std::string invalidValueMessage(long primaryUnit) {
    return "You have an invalid data value for primary unit " + std::to_string(primaryUnit);
}

Result<ThreeStageSample> readDatabase(const ThreeStageRequest& request, long n) {
    auto database = platform::database::openDatabase(request.primaryPath);
    if (!database) {
        return Error{database.error()};
    }
    // The unit tables must be read while this function still holds the database, which is handed
    // to the item reader further down.
    auto units = datasources::readThreeStageUnitTables(**database, request.tables, n);
    if (!units) {
        return Error{units.error()};
    }
    if (auto checked = datasources::checkThreeStageUnits(*units); !checked) {
        return Error{checked.error()};
    }
    // The messages find the primary unit of a record; the units themselves go on to the split.
    const auto owner = std::make_shared<const ThreeStageUnits>(*units);
    auto reader = openPrimaryUnitValueTable(
        std::move(*database), request.dataTable, request.roles, request.format,
        [owner](long record) { return primaryOfItem(*owner, record); });
    if (!reader) {
        return Error{reader.error()};
    }
    (*reader)->setFieldTroubleMessages(
        [table = request.dataTable](const std::string& field) {
            // A missing field concerns the whole table, so this message names table and field and
            // no primary unit.
            return std::string(datasources::kPrimaryUnitTableError) + "  The table " +
                   platform::database::quotedName(table) + " has no field " +
                   platform::database::quotedName(field) + ".";
        },
        [owner](const std::string&, long record) {
            // The record number is taken as the item's position in the data, which holds as long
            // as records are counted from 1 in the order they are split.
            return invalidValueMessage(primaryOfItem(*owner, record));
        });
    return splitItems(**reader, request.format, std::move(*units));
}

Result<ThreeStageSample> readSample(const ThreeStageRequest& request, long n,
                                    ThreeStageRunDialogs& dialogs) {
    // Without a source there is nothing to read, so this is refused before a reader is picked.
    if (request.source == SampleSourceKind::None) {
        return Error{kDataFileNotOpened};
    }
    return readFromSource(
        request.source, [&] { return readText(request, n, dialogs); },
        [&] { return readWorkbook(request, n, dialogs); },
        [&] { return readDatabase(request, n); });
}

} // namespace

std::optional<CountCheckFailure> checkThreeStageCounts(const std::string& universeText,
                                                       const std::string& sampleText) {
    // The comparison comes before the tests for empty boxes and the upper limits, so universe 20
    // with sample 60 is reported as a sample above the universe and not as one above fifty. The
    // flag in each failure is true where the universe count is involved and false where only the
    // sample count is at fault.
    if (!universeText.empty() &&
        platform::leadingNumber(universeText) < platform::leadingNumber(sampleText)) {
        return CountCheckFailure{kSampleAboveUniverse, true};
    }
    if (universeText.empty()) {
        return CountCheckFailure{kSpecifyUniverseCount, true};
    }
    if (sampleText.empty()) {
        return CountCheckFailure{kSpecifySampleCount, false};
    }
    // Text that does not parse as a number gets the same message as one out of range. Exactly 50
    // passes, and so does a universe of exactly 30,000 below.
    const auto sample = datasources::parseNumericText(sampleText);
    if (!sample || *sample > 50.0) {
        return CountCheckFailure{kSampleAtMostFifty, false};
    }
    const auto universe = datasources::parseNumericText(universeText);
    if (!universe || *universe > 30000.0) {
        return CountCheckFailure{kUniverseAtMost30000, true};
    }
    return std::nullopt;
}

Result<ThreeStageResults> runThreeStageAppraisal(const ThreeStageRequest& request,
                                                 ThreeStageRunDialogs& dialogs,
                                                 platform::PrinterSink* printer,
                                                 state::ProgramState& state) {
    if (request.source == SampleSourceKind::TextFile) {
        // Only text input needs three separate files. They are tested in the order primary,
        // secondary, data, and the first one not chosen gives the message.
        const auto& flags = state.threeStage;
        if (!flags.PrimaryFileChosen) {
            return Error{kPrimaryFileNotOpened};
        }
        if (!flags.SecondaryFileChosen) {
            return Error{kSecondaryFileNotOpened};
        }
        if (!flags.ThreeStageDataFileChosen) {
            return Error{kDataFileNotOpened};
        }
    }
    // The boxes may have been edited since the input was named: check them again.
    if (const auto failed = checkThreeStageCounts(request.universeText, request.sampleText)) {
        return Error{failed->message};
    }
    // Fractions are rounded with halves to even, so 2.5 becomes 2 and 3.5 becomes 4.
    const auto universeCount = stats::roundHalfEven(platform::leadingNumber(request.universeText));
    const auto n =
        static_cast<long>(stats::roundHalfEven(platform::leadingNumber(request.sampleText)));
    // The check of the boxes sets no lower bound, so a sample of 1 gets this far. The estimate
    // refuses it as well, but only after the report output was taken and the data read.
    if (n < 2) {
        return Error{kAtLeastTwoPrimaryUnits};
    }
    if (universeCount < n) {
        return Error{kSampleAboveUniverse};
    }
    // A workbook or database holds units and items together under primaryPath; only text input has
    // a data file of its own.
    const std::string dataFile =
        request.source == SampleSourceKind::TextFile ? request.dataPath : request.primaryPath;
    const auto report = threeStageReportRequest(request.device, request.reportFileName, printer,
                                                request.auditName, dataFile, request.primaryPath);
    // Taken before any dialog or reading, so an output that cannot be had stops the run early.
    if (auto taken = takeReportOutput(report, state, state::InputCallerCode::ThreeStage); !taken) {
        return Error{taken.error()};
    }
    // Set before the reading, so it keeps the new format even when a later step fails.
    state.DataFormat = request.format;

    auto read = readSample(request, n, dialogs);
    if (!read) {
        return Error{read.error()};
    }
    // Only the units are moved out of the result; the samples are a separate member and stay valid
    // for the call.
    auto results =
        estimateThreeStage(universeCount, std::move(read->units), read->samples, request.format);
    if (!results) {
        return Error{results.error()};
    }
    return reportAndStore(
        report, std::move(*results), state,
        [&](reports::ReportWriter& writer, const ThreeStageResults& estimated) {
            writeThreeStageReportBody(writer, estimated, request.extent);
        },
        storeThreeStageResults);
}

void storeThreeStageResults(const ThreeStageResults& r, state::ProgramState& state) {
    auto& v = state.variable;
    // One slot more than there are secondary units: index 0 holds the overall figures and the
    // units start at 1.
    const std::size_t groups = r.units.secondary.size() + 1;
    resetGroupKindResults(v, groups);
    v.GroupSampleSize = state::GroupTable{};
    v.GroupUniverseSize = state::GroupTable{};
    auto& t = state.threeStage;
    // Every list gets an empty entry 0, so that the push_back calls below put unit 1 at index 1.
    // The assign also drops what an earlier run left.
    t.PrimaryUnitId.assign(1, std::string());
    t.SecondaryUnitId.assign(1, std::string());
    t.PUSecondaryRange.assign(1, {0, 0});
    t.ThreeStagePUSummary.assign(r.units.primary.size() + 1, {});
    t.ThreeStagePUValue.assign(r.units.primary.size() + 1, {});

    for (std::size_t j = 1; j < groups; ++j) {
        const auto& su = r.units.secondary[j - 1];
        const auto& f = r.secondary[j - 1];
        t.SecondaryUnitId.push_back(su.id);
        v.GroupSampleSize.at(j) = static_cast<long>(su.sample);
        // The state keeps whole numbers, so a fractional universe is rounded here, while the
        // estimate was computed with the unrounded one.
        v.GroupUniverseSize.at(j) = static_cast<long>(stats::roundHalfEven(su.universe));
        // A one-column format fills only column 1, whichever value kind it stands for.
        for (std::size_t k = 1; k <= r.kindCount(); ++k) {
            v.GroupMean.at(j, k) = f.mean[k - 1];
            v.GroupStdDev.at(j, k) = f.stdDev[k - 1];
            v.GroupNonzeroCount.at(j, k) = static_cast<double>(f.nonzero[k - 1]);
            v.PointEstimate.at(j, k) = f.total[k - 1];
        }
    }
    std::int64_t first = 1;
    for (std::size_t i = 1; i <= r.units.primary.size(); ++i) {
        const auto& pu = r.units.primary[i - 1];
        const auto& f = r.primary[i - 1];
        t.PrimaryUnitId.push_back(pu.id);
        // First and last secondary unit of the primary unit, both included: sample counts 3 and 2
        // give 1 to 3 and 4 to 5.
        t.PUSecondaryRange.push_back({first, first + pu.sample - 1});
        first += pu.sample;
        for (std::size_t k = 1; k <= r.kindCount(); ++k) {
            // The first index picks the figure and the second the kind. Item count and universe
            // are the same for every kind but are stored under each; the mean total goes to
            // ThreeStagePUValue instead.
            auto& row = t.ThreeStagePUSummary[i];
            row[1][k] = static_cast<double>(f.itemCount);
            row[2][k] = static_cast<double>(f.nonzero[k - 1]);
            row[4][k] = static_cast<double>(pu.universe);
            row[5][k] = f.estimate[k - 1];
            t.ThreeStagePUValue[i][k] = f.meanTotal[k - 1];
        }
    }
    for (std::size_t k = 1; k <= r.kindCount(); ++k) {
        const auto& o = r.overall[k - 1];
        // Index 0 is free for the overall figures because the secondary units above start at 1.
        v.PointEstimate.at(0, k) = o.estimate;
        v.GroupStdErr.at(0, k) = o.stdErr;
        storeLevels(v, 0, k, o.lowerLimit, o.upperLimit, o.precision);
    }
    t.PUUniverseCount = r.universeCount;
    t.PUSampleCount = r.sampleCount;
    t.SUUniverseCount = r.secondaryUniverseCount;
    t.SUSampleCount = r.secondarySampleCount;
    t.TSUUniverseCount = r.itemUniverseCount;
    t.TSUSampleCount = r.itemSampleCount;
}

} // namespace tolvane::appraisal::variable
