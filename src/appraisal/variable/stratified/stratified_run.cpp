#include "appraisal/variable/stratified/stratified_run.h"

#include "appraisal/variable/group_splitter.h"
#include "appraisal/variable/results_arrays.h"
#include "datasources/access_field_reader.h"
#include "datasources/free_form_text_reader.h"
#include "platform/files/text_file.h"
#include "platform/workbook/workbook.h"
#include "reports/report_run.h"

#include <charconv>
#include <memory>

namespace tolvane::appraisal::variable {

namespace {

using datasources::GroupSizes;
using state::DataFormatCode;

bool twoColumns(DataFormatCode format) {
    return state::valueColumnCount(format) == 2;
}

GroupSplitRules strataSplitRules() {
    GroupSplitRules rules;
    rules.unequalPairingMessage = stratifiedUnequalPairingMessage;
    return rules;
}

// The sizes and the strata read from one source.
struct StrataRead {
    std::vector<GroupSizes> sizes;
    std::vector<GroupSample> strata;
};

std::vector<std::int64_t> sampleSizesOf(const std::vector<GroupSizes>& sizes) {
    std::vector<std::int64_t> out;
    for (const auto& s : sizes) {
        out.push_back(s.sampleSize);
    }
    return out;
}

Result<StrataRead> split(datasources::SampleRecordSource& source, DataFormatCode format,
                         std::vector<GroupSizes> sizes) {
    const auto sampleSizes = sampleSizesOf(sizes);
    auto groups = splitIntoGroups(source, format, sampleSizes, strataSplitRules());
    if (!groups) {
        return Error{groups.error()};
    }
    return StrataRead{std::move(sizes), std::move(groups->groups)};
}

Result<StrataRead> readText(const StratifiedRequest& request, long strata,
                            StratifiedRunDialogs& dialogs, const state::ProgramState& state) {
    const auto& stored = state.stratified.UniverseFileSizes;
    if (static_cast<long>(stored.size()) != strata) {
        return Error{"The universe file was read for " + std::to_string(stored.size()) +
                     " strata.  Click on the green Specify Input File button and read it again "
                     "for " +
                     std::to_string(strata) + " strata."};
    }
    std::vector<GroupSizes> sizes;
    for (const auto& s : stored) {
        sizes.push_back({s.universeSize, s.sampleSize});
    }
    const auto layout = dialogs.askTextLayout();
    if (!layout) {
        return Error{""};
    }
    if (auto checked = datasources::checkColumnDataLayout(*layout); !checked) {
        return Error{checked.error()};
    }
    auto text = platform::files::readTextFile(request.dataPath);
    if (const auto* problem = std::get_if<platform::files::TextFileProblem>(&text)) {
        return Error{*problem == platform::files::TextFileProblem::CannotOpen
                         ? datasources::kCannotOpenInputFile
                         : datasources::kTroubleReadingInputFile};
    }
    datasources::MultiColumnTextReader reader(std::get<std::string>(text), *layout);
    return split(reader, request.format, std::move(sizes));
}

Result<StrataRead> readWorkbook(const StratifiedRequest& request, long strata,
                                StratifiedRunDialogs& dialogs) {
    auto workbook = platform::workbook::openWorkbook(request.dataPath);
    if (!workbook) {
        return Error{datasources::kCannotOpenInputFile};
    }
    const auto layout = dialogs.askExcelLayout();
    if (!layout) {
        return Error{""};
    }
    auto universeSheet = (*workbook)->sheet(layout->universeSheet);
    if (!universeSheet) {
        return Error{universeSheet.error()};
    }
    const auto universeCell = datasources::resolveCellAddress(layout->universeCell);
    if (!universeCell) {
        return Error{universeCell.error()};
    }
    const auto sampleCell = datasources::resolveCellAddress(layout->sampleCell);
    if (!sampleCell) {
        return Error{sampleCell.error()};
    }
    auto sizes = datasources::readUniverseRanges(**universeSheet, *universeCell, *sampleCell,
                                                 strata, datasources::UniverseRules::strata());
    if (!sizes) {
        return Error{sizes.error()};
    }
    auto dataSheet = (*workbook)->sheet(layout->dataSheet);
    if (!dataSheet) {
        return Error{dataSheet.error()};
    }
    const auto firstValue = datasources::resolveCellAddress(layout->firstValueCell);
    if (!firstValue) {
        return Error{firstValue.error()};
    }
    std::optional<int> secondColumn;
    if (twoColumns(request.format)) {
        const auto secondValue =
            datasources::resolveCellAddress(layout->secondValueCell.value_or(""));
        if (!secondValue) {
            return Error{secondValue.error()};
        }
        secondColumn = secondValue->column;
    }
    datasources::ExcelCellAddressReader reader(**dataSheet, *firstValue, secondColumn);
    auto read = split(reader, request.format, std::move(*sizes));
    if (!read && reader.failedOnEmptySecondValue()) {
        dialogs.clearExcelAddresses();
    }
    return read;
}

Result<StrataRead> readDatabase(const StratifiedRequest& request, long strata) {
    auto database = platform::database::openDatabase(request.dataPath);
    if (!database) {
        return Error{platform::database::isCannotObtainAccess(database.error())
                         ? database.error()
                         : datasources::accessTroubleMessage(0)};
    }
    auto sizes = datasources::readUniverseTable(**database, request.universeTable,
                                                request.universeField, request.sampleField, strata,
                                                datasources::UniverseRules::strata());
    if (!sizes) {
        return Error{sizes.error()};
    }
    const auto fields = datasources::valueFieldsFor(request.format, request.roles);
    auto reader = datasources::AccessFieldReader::open(std::move(*database), request.dataTable,
                                                       fields.first, fields.second);
    if (!reader) {
        return Error{reader.error()};
    }
    // A field without a number is a reading failure of its record, as for every other fault.
    (*reader)->setNotNumericMessage(datasources::accessTroubleMessage);
    return split(**reader, request.format, std::move(*sizes));
}

Result<StrataRead> readStrata(const StratifiedRequest& request, long strata,
                              StratifiedRunDialogs& dialogs, const state::ProgramState& state) {
    switch (request.source) {
    case SampleSourceKind::Workbook:
        return readWorkbook(request, strata, dialogs);
    case SampleSourceKind::Database:
        return readDatabase(request, strata);
    case SampleSourceKind::TextFile:
    case SampleSourceKind::None:
        break;
    }
    return readText(request, strata, dialogs, state);
}

// The totals of the data summary over all strata.
void summarize(const std::vector<GroupSample>& strata, DataFormatCode format,
               state::VariableResultsState& summary) {
    long items = 0;
    std::array<double, 3> sums{};
    std::array<long, 3> nonzero{};
    for (const auto& g : strata) {
        items += g.itemCount;
        for (std::size_t k = 0; k < 3; ++k) {
            sums[k] += g.kinds[k].sum();
            nonzero[k] += g.kinds[k].nonzeroCount();
        }
    }
    summary.SampleSize = items;
    summary.SumExamined = sums[0];
    if (twoColumns(format)) {
        summary.NonzeroCount = nonzero[2];
        summary.SumAudited = sums[1];
        summary.SumDifference = sums[2];
    } else {
        summary.NonzeroCount = nonzero[0];
    }
}

void resetResults(state::ProgramState& state, long strata) {
    const std::size_t groups = static_cast<std::size_t>(strata > 0 ? strata : 0) + 1;
    resetGroupKindResults(state.variable, groups);
    state.stratified.StratumT.assign(groups, {0.0, 0.0, 0.0});
}

} // namespace

Result<long> parseStrataCount(const std::string& text) {
    if (text.empty()) {
        return Error{kEnterNumberOfStrata};
    }
    long count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc::result_out_of_range) {
        return Error{kStrataAtMostFifty};
    }
    if (error != std::errc{} || end != text.data() + text.size()) {
        return Error{kEnterNumberOfStrata};
    }
    if (count < kMinStrata) {
        return Error{kStrataAtLeastTwo};
    }
    if (count > kMaxStrata) {
        return Error{kStrataAtMostFifty};
    }
    return count;
}

Result<StratifiedResults> runStratifiedAppraisal(const StratifiedRequest& request,
                                                 StratifiedRunDialogs& dialogs,
                                                 platform::PrinterSink* printer,
                                                 state::ProgramState& state) {
    const auto strata = parseStrataCount(request.strataText);
    resetResults(state, strata ? *strata : 0);
    if (!strata) {
        return Error{strata.error()};
    }
    state.stratified.StrataCount = *strata;
    if (!request.dataFileChosen) {
        return Error{kMustSpecifyInputFile};
    }
    if (request.source == SampleSourceKind::TextFile && !request.universeFileChosen) {
        return Error{kMustSpecifyUniverseFile};
    }
    const auto report = stratifiedReportRequest(request.device, request.reportFileName, printer,
                                                request.auditName, request.dataPath);
    if (auto check = reports::checkReportRequest(report); !check) {
        return Error{check.error()};
    }
    state.InputCaller = state::InputCallerCode::Stratified;
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }
    state.OutputDevice = request.device;
    state.DataFormat = request.format;

    auto read = readStrata(request, *strata, dialogs, state);
    if (!read) {
        return Error{read.error()};
    }
    summarize(read->strata, request.format, state.variable);
    if (!dialogs.showDataSummary()) {
        return Error{""};
    }
    if (static_cast<long>(read->strata.size()) != *strata) {
        return Error{kStrataDisagree};
    }
    auto results = estimateStratified(read->strata, read->sizes, request.format);
    if (!results) {
        return Error{results.error()};
    }
    if (auto written = reports::writeReport(report,
                                            [&](reports::ReportWriter& writer) {
                                                writeStratifiedReportBody(writer, *results,
                                                                          request.extent);
                                            });
        !written) {
        return Error{written.error()};
    }
    storeStratifiedResults(*results, state);
    return results;
}

void storeStratifiedResults(const StratifiedResults& r, state::ProgramState& state) {
    resetResults(state, static_cast<long>(r.strata.size()));
    auto& v = state.variable;
    const std::size_t kinds = twoColumns(r.format) ? 3 : 1;
    for (std::size_t h = 1; h <= r.strata.size(); ++h) {
        const GroupEstimate& s = r.strata[h - 1];
        v.GroupSampleSize.at(h) = s.sampleSize;
        v.GroupUniverseSize.at(h) = s.universeSize;
        state.stratified.StratumT[h] = {s.t.t80, s.t.t90, s.t.t95};
        for (std::size_t k = 1; k <= kinds; ++k) {
            const KindEstimate& e = s.kinds[k - 1];
            v.PointEstimate.at(h, k) = e.pointEstimate;
            v.GroupMean.at(h, k) = e.mean;
            v.GroupStdDev.at(h, k) = e.stdDev;
            v.GroupStdErr.at(h, k) = e.stdErr;
            v.GroupSkewness.at(h, k) = e.skewness;
            v.GroupKurtosis.at(h, k) = e.kurtosis;
            storeLevels(v, h, k, e.lowerLimit, e.upperLimit, e.precisionAmount);
        }
    }
    v.GroupSampleSize.at(0) = r.sampleSize;
    v.GroupUniverseSize.at(0) = r.universeSize;
    for (std::size_t k = 1; k <= 3; ++k) {
        const StratifiedKindTotal& o = r.overall[k - 1];
        v.PointEstimate.at(0, k) = o.pointEstimate;
        v.GroupStdErr.at(0, k) = o.stdErr;
        storeLevels(v, 0, k, o.lowerLimit, o.upperLimit, o.precision);
    }
    if (!r.strata.empty()) {
        const auto& last = r.strata.back().t;
        v.TValue80 = last.t80;
        v.TValue90 = last.t90;
        v.TValue95 = last.t95;
    }
}

} // namespace tolvane::appraisal::variable
