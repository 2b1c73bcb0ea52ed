/*
 * Turns a text file, workbook or database into groups of sample items, each group with its
 * universe and sample size. readGroups picks the route by source kind; each route settles the
 * sizes first, opens a record source over the data and meets the others in split, which hands both
 * to splitIntoGroups. Failures come back as messages, an empty one standing for a quiet end.
 * readSummarizedGroups goes further: it stores the sums, shows them, and only then compares the
 * number of groups with the count.
 */
#include "appraisal/variable/group_sources.h"

#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/sample_text_input.h"
#include "datasources/access_field_reader.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/free_form_tokenizer.h"
#include "platform/workbook/workbook.h"

#include <array>
#include <numeric>

namespace tolvane::appraisal::variable {

namespace {

using datasources::GroupSizes;
using state::DataFormatCode;

bool twoColumns(DataFormatCode format) {
    return state::valueColumnCount(format) == 2;
}

// A workbook's data sheet read for the sample's rows only: the reading stops once the sample
// sizes are filled, and a row whose first-value cell is empty before that is refused, since it
// holds no item of the sample.
class SampleRowsOnly : public datasources::SampleRecordSource {
public:
    // Borrows the wrapped source, which must outlive this object. nextRow_ starts at the first
    // value's row, so an empty first cell is named before any record was read.
    SampleRowsOnly(datasources::SampleRecordSource& rows, std::int64_t items,
                   platform::workbook::CellAddress firstValue)
        : rows_(rows), left_(items), nextRow_(firstValue.row), column_(firstValue.column) {}

    // Passes records on until the items are used up. With sample sizes 2 and 3, a first value in
    // row 4 and no markers, it passes rows 4 to 8 and then reports the end without asking for row
    // 9; if the first-value cell in row 6 is empty, the refusal names row 6.
    Result<bool> next(datasources::SampleRecord& record) override {
        if (left_ <= 0) {
            return false;
        }
        auto read = rows_.next(record);
        if (!read) {
            return read;
        }
        if (!*read) {
            return Error{"The cell in row " + std::to_string(nextRow_) + " and in column " +
                         std::to_string(column_) +
                         " is empty.  This is not compatible with your specified data format."};
        }
        nextRow_ = record.position + 1;
        // A group marker uses up no item, as the splitter does not count it either. A record
        // without values does, since the splitter takes it as an item of 0.
        if (record.values.empty() || record.values[0] <= datasources::kGroupMarkerThreshold) {
            --left_;
        }
        return true;
    }
    std::string valuesAfterMarkerMessage(const datasources::SampleRecord& record) const override {
        return rows_.valuesAfterMarkerMessage(record);
    }
    std::string recordPlace(const datasources::SampleRecord& record) const override {
        return rows_.recordPlace(record);
    }

private:
    datasources::SampleRecordSource& rows_;
    std::int64_t left_;
    long nextRow_;
    int column_;
};

// Only the sample sizes steer the cutting; the universe sizes ride along and are returned beside
// the groups, which may be fewer than the sizes.
Result<GroupsRead> split(datasources::SampleRecordSource& source, DataFormatCode format,
                         std::vector<GroupSizes> sizes, const GroupSourceRules& rules) {
    std::vector<std::int64_t> sampleSizes;
    for (const auto& s : sizes) {
        sampleSizes.push_back(s.sampleSize);
    }
    auto groups = splitIntoGroups(source, format, sampleSizes, rules.split);
    if (!groups) {
        return Error{groups.error()};
    }
    return GroupsRead{std::move(sizes), std::move(groups->groups)};
}

Result<GroupsRead> readText(const GroupSourceRequest& request, long count,
                            const std::vector<state::StratumSizes>& stored,
                            StratifiedRunDialogs& dialogs, const GroupSourceRules& rules) {
    // Compared before the layout dialog, so a universe file that does not fit is refused before
    // the user is asked for a layout. The message function is called untested and must be set.
    if (static_cast<long>(stored.size()) != count) {
        return Error{rules.universeFileCountMessage(static_cast<long>(stored.size()), count)};
    }
    std::vector<GroupSizes> sizes;
    for (const auto& s : stored) {
        sizes.push_back({s.universeSize, s.sampleSize});
    }
    auto data = readSampleText(dialogs.askTextLayout(), request.dataPath);
    if (!data) {
        return Error{data.error()};
    }
    datasources::MultiColumnTextReader reader(std::move(data->stream), data->layout);
    if (rules.textBadValueMessage) {
        reader.setBadValueMessage(rules.textBadValueMessage);
    }
    return split(reader, request.format, std::move(sizes), rules);
}

Result<GroupsRead> readWorkbook(const GroupSourceRequest& request, long count,
                                StratifiedRunDialogs& dialogs, const GroupSourceRules& rules) {
    return readWorkbookWithLayout(
        request.dataPath, [&] { return dialogs.askExcelLayout(); },
        [&](platform::workbook::Workbook& workbook, const auto& layout) -> Result<GroupsRead> {
            auto universeSheet = workbook.sheet(layout.universeSheet);
            if (!universeSheet) {
                return Error{universeSheet.error()};
            }
            const auto universeCell = datasources::resolveCellAddress(layout.universeCell);
            if (!universeCell) {
                return Error{universeCell.error()};
            }
            const auto sampleCell = datasources::resolveCellAddress(layout.sampleCell);
            if (!sampleCell) {
                return Error{sampleCell.error()};
            }
            // The sizes come before the data, because their sum sets how many items SampleRowsOnly
            // lets through.
            auto sizes = datasources::readUniverseRanges(**universeSheet, *universeCell,
                                                         *sampleCell, count, rules.universe);
            if (!sizes) {
                return Error{sizes.error()};
            }
            auto dataSheet = workbook.sheet(layout.dataSheet);
            if (!dataSheet) {
                return Error{dataSheet.error()};
            }
            const auto firstValue = datasources::resolveCellAddress(layout.firstValueCell);
            if (!firstValue) {
                return Error{firstValue.error()};
            }
            std::optional<int> secondColumn;
            if (twoColumns(request.format)) {
                const auto secondValue =
                    datasources::resolveCellAddress(layout.secondValueCell.value_or(""));
                if (!secondValue) {
                    return Error{secondValue.error()};
                }
                // Only the column of the second address is kept; the starting row comes from the
                // first value alone.
                secondColumn = secondValue->column;
            }
            datasources::ExcelCellAddressReader reader(**dataSheet, *firstValue, secondColumn);
            Result<GroupsRead> read = Error{""};
            if (rules.workbookReadsSampleRowsOnly) {
                // Summed before the sizes are moved into split, after which they can no longer be
                // relied on.
                std::int64_t items = 0;
                for (const auto& s : *sizes) {
                    items += s.sampleSize;
                }
                SampleRowsOnly rows(reader, items, *firstValue);
                read = split(rows, request.format, std::move(*sizes), rules);
            } else {
                read = split(reader, request.format, std::move(*sizes), rules);
            }
            // Asked of the reader itself, as the wrapper does not report this. After any other
            // failure the addresses are left alone.
            if (!read && reader.failedOnEmptySecondValue()) {
                dialogs.clearExcelAddresses();
            }
            return read;
        });
}

Result<GroupsRead> readDatabase(const GroupSourceRequest& request, long count,
                                const GroupSourceRules& rules) {
    // A refusal of access keeps its own words; any other fault in opening gets the general trouble
    // message, called with 0 since no record has been read yet.
    auto database = platform::database::openDatabase(request.dataPath);
    if (!database) {
        return Error{platform::database::isCannotObtainAccess(database.error())
                         ? database.error()
                         : datasources::accessTroubleMessage(0)};
    }
    // Must stay ahead of AccessFieldReader::open, which is given the database by move; `database`
    // is not to be used after that.
    auto sizes =
        datasources::readUniverseTable(**database, request.universeTable, request.universeField,
                                       request.sampleField, count, rules.universe);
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
    return split(**reader, request.format, std::move(*sizes), rules);
}

} // namespace

// The universe file sizes matter only to the text route; the other two read their sizes from the
// source itself.
Result<GroupsRead> readGroups(const GroupSourceRequest& request, long count,
                              const std::vector<state::StratumSizes>& universeFileSizes,
                              StratifiedRunDialogs& dialogs, const GroupSourceRules& rules) {
    switch (request.source) {
    case SampleSourceKind::Workbook:
        return readWorkbook(request, count, dialogs, rules);
    case SampleSourceKind::Database:
        return readDatabase(request, count, rules);
    case SampleSourceKind::TextFile:
    case SampleSourceKind::None:
        break;
    }
    return readText(request, count, universeFileSizes, dialogs, rules);
}

Result<GroupsRead> readSummarizedGroups(const GroupSourceRequest& request, long count,
                                        const std::vector<state::StratumSizes>& universeFileSizes,
                                        StratifiedRunDialogs& dialogs,
                                        const GroupSourceRules& rules, const char* disagree,
                                        state::VariableResultsState& summary) {
    auto read = readGroups(request, count, universeFileSizes, dialogs, rules);
    if (!read) {
        return read;
    }
    // Stored before the dialog, which shows what the state holds. The figures stay there even if
    // the run then ends or the count is refused.
    summarizeGroups(read->groups, request.format, summary);
    if (!dialogs.showDataSummary()) {
        return Error{""};
    }
    // With a count of 3 and sample sizes 2, 3 and 4, five items make two complete groups and are
    // refused here, after the summary was seen. Six items never get this far: readGroups has
    // already failed on the third group's single item.
    if (static_cast<long>(read->groups.size()) != count) {
        return Error{disagree};
    }
    return read;
}

void summarizeGroups(const std::vector<GroupSample>& groups, DataFormatCode format,
                     state::VariableResultsState& summary) {
    long items = 0;
    // Indexed by value kind: 0 examined, 1 audited, 2 difference.
    std::array<double, 3> sums{};
    std::array<long, 3> nonzero{};
    for (const auto& g : groups) {
        items += g.itemCount;
        for (std::size_t k = 0; k < 3; ++k) {
            sums[k] += g.kinds[k].sum();
            nonzero[k] += g.kinds[k].nonzeroCount();
        }
    }
    summary.SampleSize = items;
    summary.SampleLines = 0;
    summary.FirstCrowdedLine = 0;
    summary.SumExamined = sums[0];
    // For a one-column format SumAudited and SumDifference are not written and keep what they held
    // before; the nonzero count is then that of the examined values.
    if (twoColumns(format)) {
        summary.NonzeroCount = nonzero[2];
        summary.SumAudited = sums[1];
        summary.SumDifference = sums[2];
    } else {
        summary.NonzeroCount = nonzero[0];
    }
}

} // namespace tolvane::appraisal::variable
