#include "appraisal/variable/stratified_cluster/cluster_readers.h"

#include "datasources/access_field_reader.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/field_number.h"
#include "datasources/heading_line.h"
#include "datasources/line_marks.h"
#include "datasources/numeric_text.h"
#include "datasources/right_to_left_field_parser.h"
#include "datasources/totals_record.h"
#include "datasources/workbook_refusal.h"
#include "platform/files/text_file.h"
#include "platform/isolation/watched_file.h"
#include "stats/round_half_even.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace tolvane::appraisal::variable {

namespace {

using datasources::RightToLeftFieldRules;

// One record of any source: the identifier and the two numbers after it.  A number the source
// could not read carries its message instead, so that the checks run in the order the fields
// are met (the items reviewed are checked before the value is read).
struct ClusterRecord {
    std::string id;
    bool fieldsPresent = true; // false: a text line without its two numbers
    std::string lineSentence;  // then: "  Line 4 does not end with ...", naming the line
    double second = 0.0;
    double third = 0.0;
    std::optional<std::string> secondProblem;
    std::optional<std::string> thirdProblem;
    std::string place;   // as a sentence names it: "line 7", "row 7", "record 7"
    std::string trouble; // the source's sentence before the reason it was refused for
};

enum class Fetch { Record, End };

class ClusterRecordSource {
public:
    virtual ~ClusterRecordSource() = default;
    // The next record; End when the data end.  `stratumExpected` tells whether a stratum record
    // is due (a text file skips its blank separator lines only there).
    virtual Result<Fetch> next(ClusterRecord& record, bool stratumExpected) = 0;
};

std::string num(long long n) {
    return std::to_string(n);
}

std::string stratumProblem(long h, const std::string& what) {
    return "There is a problem with stratum " + num(h) + ". " + what;
}

std::string clusterProblem(long h, long c, const std::string& what) {
    return "There is a problem in stratum " + num(h) + " and cluster " + num(c) + ".  " + what;
}

// Groups the records into strata, checking each stratum record once its numbers are taken and
// each cluster record once its items reviewed are taken.
Result<ClusterSample> groupClusterRecords(ClusterRecordSource& source, long strataTyped) {
    ClusterSample sample;
    // A stratum's last cluster record holding the sums of the clusters before it, with no
    // cluster named (none, or a totals word), is a subtotals line, refused as a text file's is.
    datasources::TotalsRecordWatch totals;
    std::string lastTrouble; // the last cluster record's
    for (;;) {
        const bool stratumExpected =
            sample.strata.empty() ||
            static_cast<std::int64_t>(sample.strata.back().clusters.size()) ==
                sample.strata.back().sampleClusters;
        if (stratumExpected) {
            if (auto sums = totals.itemsEnd()) {
                return Error{lastTrouble + "  " + *sums};
            }
        }
        if (stratumExpected && static_cast<long>(sample.strata.size()) >= strataTyped) {
            break;
        }
        ClusterRecord record;
        auto fetched = source.next(record, stratumExpected);
        if (!fetched) {
            return Error{fetched.error()};
        }
        const long h = static_cast<long>(sample.strata.size()) + (stratumExpected ? 1 : 0);
        if (*fetched == Fetch::End) {
            if (stratumExpected) {
                break;
            }
            const long c = static_cast<long>(sample.strata.back().clusters.size()) + 1;
            return Error{clusterProblem(
                h, c, "The data end before the last sampled cluster of this stratum.")};
        }
        if (stratumExpected) {
            if (!record.fieldsPresent) {
                return Error{stratumProblem(h, "The stratum line must end with the number of "
                                               "clusters in the universe and the number of "
                                               "clusters in the sample.") +
                             record.lineSentence};
            }
            if (record.secondProblem) {
                return Error{*record.secondProblem};
            }
            if (record.thirdProblem) {
                return Error{*record.thirdProblem};
            }
            ClusterStratum stratum;
            stratum.id = std::move(record.id);
            stratum.universeClusters = record.second;
            // A count beyond any sample is kept as such, so that it meets the limit below.
            stratum.sampleClusters = std::fabs(record.third) < 1e15
                                         ? stats::roundHalfEven(record.third)
                                         : kMaxClustersPerStratum + 1;
            const double n = static_cast<double>(stratum.sampleClusters);
            const double bigN = stratum.universeClusters;
            if (bigN < n) {
                return Error{stratumProblem(h, "The number of clusters in the universe must not "
                                               "be less than the number of clusters in the "
                                               "sample.")};
            }
            if (bigN <= 0) {
                return Error{
                    stratumProblem(h, "The number of clusters in the universe must be positive.")};
            }
            if (n < 1) {
                return Error{
                    stratumProblem(h, "The number of clusters in the sample must be positive.")};
            }
            if (stratum.sampleClusters > kMaxClustersPerStratum) {
                return Error{stratumProblem(
                    h, "The number of clusters in the sample must not be more than 500.")};
            }
            // One sampled cluster of several has no spread to estimate a variance from; a
            // stratum of one cluster, drawn whole, has no sampling variance at all.
            if (stratum.sampleClusters == 1 && bigN > 1) {
                return Error{stratumProblem(
                    h, "A variance needs at least two sampled clusters in each stratum whose "
                       "clusters were not all drawn.")};
            }
            stratum.clusters.reserve(static_cast<std::size_t>(stratum.sampleClusters));
            sample.strata.push_back(std::move(stratum));
            continue;
        }
        ClusterStratum& stratum = sample.strata.back();
        const long c = static_cast<long>(stratum.clusters.size()) + 1;
        if (!record.fieldsPresent) {
            return Error{clusterProblem(h, c,
                                        "The cluster line must end with the number of items "
                                        "reviewed and the value of the cluster.") +
                         record.lineSentence};
        }
        if (record.secondProblem) {
            return Error{*record.secondProblem};
        }
        if (record.second <= 0) {
            return Error{clusterProblem(h, c, "The number of items reviewed must be positive.")};
        }
        if (record.thirdProblem) {
            return Error{*record.thirdProblem};
        }
        const double amounts[] = {record.second, record.third};
        totals.note(amounts, std::move(record.place), datasources::namesNoItem(record.id));
        lastTrouble = std::move(record.trouble);
        stratum.clusters.push_back({std::move(record.id), record.second, record.third});
    }
    if (static_cast<long>(sample.strata.size()) != strataTyped) {
        return Error{kClusterStrataDisagree};
    }
    return sample;
}

bool blankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Text lines, two numbers at the right end of each, the identifier left of them.
class TextClusterSource : public ClusterRecordSource {
public:
    // A heading above the first stratum is passed over, unless it names one side of the ledger:
    // the clusters' values below it would be read as the other side's.
    explicit TextClusterSource(std::string_view text)
        : lines_(platform::files::textLines(text)), heading_(datasources::headingLines(lines_)),
          next_(heading_.count) {
        rules_.fieldCount = 2;
        rules_.identifierStart = RightToLeftFieldRules::IdentifierStart::LineStart;
        rules_.identifierKeepsSeparator = false;
        rules_.padIdentifier = false;
    }

    Result<Fetch> next(ClusterRecord& record, bool stratumExpected) override {
        if (heading_.side) {
            return Error{std::string(kClusterTroubleReading) + "  " + heading_.side->sentence()};
        }
        for (;;) {
            if (next_ >= lines_.size()) {
                // The file ends before the last stratum.
                return Error{std::string(kClusterTroubleReading) + "  The file ends after line " +
                             num(static_cast<long long>(lines_.size())) +
                             ", before all the strata typed in the Number of Strata box are read."};
            }
            const std::string_view line = lines_[next_++];
            // Blank lines may separate the stratum groups.
            if (stratumExpected && next_ > 1 && blankLine(line)) {
                continue;
            }
            auto fields = datasources::parseRightToLeftFields(line, rules_);
            if (auto refused =
                    datasources::refusedNumberMessage(fields, kClusterTroubleReading, next_)) {
                return Error{std::move(*refused)};
            }
            if (fields.failure == datasources::RightToLeftFailure::FieldTooLong ||
                fields.failure == datasources::RightToLeftFailure::NotANumber) {
                return Error{std::string(kClusterTroubleReading) + "  " +
                             datasources::rightToLeftFaultSentence(fields, rules_, next_)};
            }
            if (!fields.complete()) {
                record.fieldsPresent = false;
                record.lineSentence =
                    "  " + datasources::rightToLeftFaultSentence(fields, rules_, next_);
                return Fetch::Record;
            }
            if (!marks_.agrees(fields, next_, stratumExpected ? 0 : 1)) {
                return Error{std::string(kClusterTroubleReading) + "  " + marks_.sentence()};
            }
            record.id = fitClusterIdentifier(fields.identifier);
            record.second = fields.fromLeft(0);
            record.third = fields.fromLeft(1);
            record.place = "line " + num(static_cast<long long>(next_));
            record.trouble = kClusterTroubleReading;
            return Fetch::Record;
        }
    }

private:
    std::vector<std::string_view> lines_;
    datasources::HeadingLines heading_;
    std::size_t next_ = 0;
    RightToLeftFieldRules rules_;
    // The file holds one currency; the stratum lines carry the other marks of the first, and so
    // do the cluster lines.
    datasources::LineMarksRule marks_;
};

class SheetClusterSource : public ClusterRecordSource {
public:
    explicit SheetClusterSource(const platform::workbook::Sheet& sheet) : sheet_(sheet) {}

    Result<Fetch> next(ClusterRecord& record, bool stratumExpected) override {
        const auto b = sheet_.cell(row_, 2);
        if (stratumExpected && b.displayText().empty()) {
            return Fetch::End;
        }
        const std::string notNumeric =
            "A data value in spreadsheet line " + num(row_) + " is not a valid numeric value.";
        record.id = fitClusterIdentifier(sheet_.cell(row_, 1).displayText());
        take(2, record.second, record.secondProblem, notNumeric);
        take(3, record.third, record.thirdProblem, notNumeric);
        record.place = "row " + num(row_);
        record.trouble = kClusterTroubleReading;
        ++row_;
        return Fetch::Record;
    }

private:
    // The number of the current row's cell in `column`: an empty cell is 0, any other judged as
    // every workbook reader judges it; else `problem` says why not, naming the cell.
    void take(int column, double& value, std::optional<std::string>& problem,
              const std::string& notNumeric) {
        const auto cell = sheet_.cell(row_, column);
        if (cell.isEmpty()) {
            value = 0.0;
            return;
        }
        const auto number =
            datasources::judgedCellNumber(cell, row_, column, marks_[column - 2], notNumeric);
        if (number) {
            value = *number;
        } else {
            problem = number.error();
        }
    }

    const platform::workbook::Sheet& sheet_;
    int row_ = 1;
    datasources::CurrencyMarks marks_[2]; // of the columns B and C
};

class TableClusterSource : public ClusterRecordSource {
public:
    TableClusterSource(platform::database::RecordCursor& cursor, std::array<std::size_t, 3> index)
        : cursor_(cursor), index_(index) {}

    Result<Fetch> next(ClusterRecord& record, bool) override {
        auto more = cursor_.next();
        if (!more) {
            return Error{more.error()};
        }
        if (!*more) {
            return Fetch::End;
        }
        ++record_;
        const std::string trouble = datasources::accessTroubleMessage(record_);
        record.id = fitClusterIdentifier(platform::database::valueText(cursor_.value(index_[0])));
        take(1, record.second, record.secondProblem, trouble);
        take(2, record.third, record.thirdProblem, trouble);
        record.place = "record " + num(record_);
        record.trouble = trouble;
        return Fetch::Record;
    }

private:
    // The number of the `which`th field of the current record, judged as every database reader
    // judges it; else `problem` says why not, naming the record (a number the program cannot
    // hold exactly told alone).
    void take(std::size_t which, double& value, std::optional<std::string>& problem,
              const std::string& trouble) {
        const std::size_t at = index_[which];
        const auto number = datasources::judgedFieldNumber(
            cursor_.value(at), cursor_.fields().at(at).name, record_, marks_[which - 1], trouble);
        if (number) {
            value = *number;
        } else {
            problem = number.error();
        }
    }

    platform::database::RecordCursor& cursor_;
    std::array<std::size_t, 3> index_;
    long record_ = 0;
    datasources::CurrencyMarks marks_[2]; // of the second and the third field
};

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string fitClusterIdentifier(std::string_view text) {
    constexpr std::size_t kWidth = 25;
    // Count characters, not bytes, so that an accented identifier keeps its column.
    std::size_t points = 0;
    std::size_t cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            if (points == kWidth) {
                cut = i;
                break;
            }
            ++points;
        }
    }
    std::string id(kWidth - points, ' ');
    id.append(text.substr(0, cut));
    return id;
}

Result<ClusterSample> readClusterText(std::string_view text, long strataTyped) {
    TextClusterSource source(text);
    return groupClusterRecords(source, strataTyped);
}

Result<ClusterSample> readClusterTextFile(const std::string& path, long strataTyped) {
    const auto text =
        platform::files::readWholeText(path, kClusterCannotOpenInput, kClusterTroubleReading);
    if (!text) {
        return Error{text.error()};
    }
    return readClusterText(*text, strataTyped);
}

Result<ClusterSample> readClusterSheet(const platform::workbook::Sheet& sheet, long strataTyped) {
    SheetClusterSource source(sheet);
    return groupClusterRecords(source, strataTyped);
}

Result<ClusterSample> readClusterWorkbook(const std::string& path, long strataTyped) {
    auto workbook = platform::workbook::openWorkbook(path);
    if (!workbook) {
        return Error{datasources::cannotOpenInputWorkbook(workbook.error())};
    }
    auto sheet = (*workbook)->activeSheet({1, 3});
    if (!sheet) {
        return Error{std::string(kClusterTroubleReading) + "  " + sheet.error()};
    }
    return readClusterSheet(**sheet, strataTyped);
}

Result<ClusterSample> readClusterTable(platform::database::Database& database,
                                       const std::string& table,
                                       const std::array<std::string, 3>& fields, long strataTyped) {
    auto cursor = database.openFields(table, {fields.begin(), fields.end()});
    if (!cursor) {
        // A table that changed while it was read is told as that alone.
        if (platform::isolation::isToldAlone(cursor.error())) {
            return Error{cursor.error()};
        }
        return Error{kClusterTroubleReading};
    }
    std::array<std::size_t, 3> index{};
    const auto& info = (*cursor)->fields();
    for (std::size_t k = 0; k < 3; ++k) {
        const auto found = std::find_if(info.begin(), info.end(), [&](const auto& field) {
            return sameName(field.name, fields[k]);
        });
        if (fields[k].empty() || found == info.end()) {
            return Error{datasources::accessTroubleMessage(0)};
        }
        index[k] = static_cast<std::size_t>(found - info.begin());
    }
    TableClusterSource source(**cursor, index);
    return groupClusterRecords(source, strataTyped);
}

} // namespace tolvane::appraisal::variable
