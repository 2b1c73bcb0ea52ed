/*
 * Carries an unrestricted sample from typed inputs to stored figures: the inputs are checked,
 * records are gathered into groups, group 1 is summarised and estimated, and the figures go into
 * the shared results arrays. The reading and summary steps also serve the ratio run, which is why
 * the number of groups and the item limit are parameters. Failures travel back as messages, and
 * the results arrays are written only by the reset and store functions.
 */
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"

#include "datasources/free_form_tokenizer.h"
#include "reports/text_report_file.h"

#include <charconv>

namespace tolvane::appraisal::variable {

using state::DataFormatCode;
using state::VariableResultsState;

// Commas are skipped wherever they stand, so "1,234,567" gives 1234567 and "1,2" gives 12.
// Anything else that is not a digit is refused, including a sign, a blank or a decimal point.
Result<long> parseUniverseSize(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c == ',') {
            continue;
        }
        if (c < '0' || c > '9') {
            return Error{"The universe size must be a whole number."};
        }
        digits.push_back(c);
    }
    // Reached by an empty text and also by one made of commas alone.
    if (digits.empty()) {
        return Error{"Enter the universe size."};
    }
    const auto first = digits.find_first_not_of('0');
    // Only zeros were typed. The value 0 is passed on as a number, and checkSampleSizes refuses it
    // later for being smaller than the sample.
    if (first == std::string::npos) {
        return 0L;
    }
    // Leading zeros do not count: "0001,234" has four significant digits. Nine digits reach at
    // most 999,999,999, which fits a 32-bit long, so the conversion below cannot overflow and its
    // status needs no test.
    if (digits.size() - first > 9) {
        return Error{"The universe size must be less than one billion."};
    }
    long value = 0;
    std::from_chars(digits.data() + first, digits.data() + digits.size(), value);
    return value;
}

Status checkUnrestrictedInputs(const UnrestrictedInputs& inputs) {
    if (!inputs.dataFileChosen) {
        return Error{"You must specify an input file."};
    }
    if (inputs.universeSizeText.empty()) {
        return Error{"Enter the universe size."};
    }
    if (auto size = parseUniverseSize(inputs.universeSizeText); !size) {
        return Error{size.error()};
    }
    // The file name matters only when the report goes to a text file; for other devices it may be
    // empty.
    if (state::writesTextFile(inputs.device)) {
        if (auto file = reports::checkTextReportFile(inputs.reportFileName); !file) {
            return file;
        }
    }
    return {};
}

FirstGroupLimit unrestrictedItemLimit() {
    return {kMaxSampleItems, kSampleSizesInExcess};
}

namespace {

// Counts a line that gives items (a group marker is none), and notes the first that gives more
// than the format takes from a line: a number in a comment ("see note 3") shows there.
void countLine(const datasources::SampleRecord& record, DataFormatCode format, SampleData& sample) {
    std::size_t items = 0;
    for (const double v : record.values) {
        // Values above the threshold are group markers and not items, so a line holding only a
        // marker leaves the line count unchanged.
        items += v > datasources::kGroupMarkerThreshold ? 0 : 1;
    }
    if (items == 0) {
        return;
    }
    ++sample.lines;
    // Only the first such line is kept, with 0 standing for none so far. In a two-column format a
    // line "10 12 3" gives three items and is noted, but reading goes on.
    if (sample.firstCrowdedLine == 0 &&
        items > static_cast<std::size_t>(state::valueColumnCount(format))) {
        sample.firstCrowdedLine = record.position;
    }
}

} // namespace

// Pulls records one at a time and feeds them to SampleMoments, which splits them into groups and
// reports pairing and group faults. The first failure ends the reading, and no partial sample is
// returned.
Result<SampleData> readSample(datasources::SampleRecordSource& source, DataFormatCode format,
                              std::size_t maxGroups, const std::optional<FirstGroupLimit>& limit) {
    SampleMoments moments(format, maxGroups);
    datasources::SampleRecord record;
    SampleData sample;
    for (;;) {
        auto more = source.next(record);
        if (!more) {
            return Error{more.error()};
        }
        // A successful call that yields false is the end of the data, as opposed to the error
        // handled above.
        if (!*more) {
            break;
        }
        if (source.readsLines()) {
            countLine(record, format, sample);
        }
        const SampleFault fault = moments.add(record.values);
        if (fault == SampleFault::UnequalPairing) {
            return Error{unequalPairingMessage(moments.faultGroup())};
        }
        if (fault == SampleFault::TooManyGroups) {
            return Error{source.valuesAfterMarkerMessage(record)};
        }
        // Applies only while the first group is still open; later groups are not limited here.
        // With a limit of 10,000, a group of exactly 10,000 items goes on and one of 10,001 is
        // refused.
        if (limit && moments.groups().empty() && moments.openGroupItems() > limit->maxItems) {
            return Error{limit->message};
        }
    }
    // Closing the sample can raise the same two faults as adding a record, so both are tested once
    // more before the groups are taken.
    const SampleFault fault = moments.finish();
    if (fault == SampleFault::UnequalPairing) {
        return Error{unequalPairingMessage(moments.faultGroup())};
    }
    if (fault == SampleFault::TooManyGroups) {
        return Error{source.valuesAfterMarkerMessage(record)};
    }
    sample.format = format;
    sample.groups = moments.groups();
    return sample;
}

void summarizeSample(const SampleData& sample, VariableResultsState& summary) {
    static const GroupSample empty;
    const GroupSample& group = sample.groups.empty() ? empty : sample.groups.front();
    summary.SampleSize = group.itemCount;
    summary.SampleLines = sample.lines;
    summary.FirstCrowdedLine = sample.firstCrowdedLine;
    summary.SumExamined = group.kinds[0].sum();
    // With two columns the nonzero count is that of the differences (kind 2); with one column it
    // is that of the values themselves (kind 0).
    if (state::valueColumnCount(sample.format) == 2) {
        summary.NonzeroCount = group.kinds[2].nonzeroCount();
        summary.SumDifference = group.kinds[2].sum();
        summary.SumAudited = group.kinds[1].sum();
    } else {
        summary.NonzeroCount = group.kinds[0].nonzeroCount();
    }
}

Status checkSampleSizes(long sampleSize, long universeSize) {
    // Tested first so that an empty file gets its own message: 0 items would pass both checks
    // below.
    if (sampleSize == 0) {
        return Error{"Your data file holds no sample items.  There is nothing to appraise."};
    }
    if (sampleSize > kMaxSampleItems) {
        return Error{kSampleSizesInExcess};
    }
    if (universeSize < sampleSize) {
        return Error{"Your sample size exceeds the universe size."};
    }
    return {};
}

Result<UnrestrictedResults> estimateUnrestricted(const SampleData& sample, long universeSize) {
    // itemCount() is 0 when there are no groups, and the check refuses that, so front() below has
    // a group to return.
    if (auto sizes = checkSampleSizes(sample.itemCount(), universeSize); !sizes) {
        return Error{sizes.error()};
    }
    auto estimate = estimateGroup(sample.groups.front(), universeSize);
    if (!estimate) {
        return Error{estimate.error()};
    }
    return UnrestrictedResults{sample.format, *estimate};
}

void resetUnrestrictedResults(VariableResultsState& r) {
    for (state::GroupKindTable* table :
         {&r.GroupMean, &r.GroupStdDev, &r.GroupStdErr, &r.GroupSkewness, &r.GroupKurtosis,
          &r.LowerLimit80, &r.LowerLimit90, &r.LowerLimit95, &r.UpperLimit80, &r.UpperLimit90,
          &r.UpperLimit95, &r.PrecisionAmount80, &r.PrecisionAmount90, &r.PrecisionAmount95}) {
        table->reset(2);
    }
    // The point estimates are cleared by hand for group 1 alone, columns 0 to 3; entries of other
    // groups keep their values.
    for (std::size_t k = 0; k < 4; ++k) {
        r.PointEstimate.at(1, k) = 0.0;
    }
    r.GroupSampleSize.at(1) = 0;
    r.GroupUniverseSize.at(1) = 0;
    r.TValue80 = r.TValue90 = r.TValue95 = 0.0;
}

void storeUnrestrictedResults(const UnrestrictedResults& run, VariableResultsState& r) {
    const GroupEstimate& e = run.estimate;
    r.GroupUniverseSize.at(1) = e.universeSize;
    r.GroupSampleSize.at(1) = e.sampleSize;
    r.TValue80 = e.t.t80;
    r.TValue90 = e.t.t90;
    r.TValue95 = e.t.t95;
    // The results arrays number the kinds from 1 and the estimate from 0, so kinds[0], the
    // examined values, goes to column 1. Column 0 is not written.
    for (std::size_t k = 1; k <= 3; ++k) {
        const KindEstimate& ke = e.kinds[k - 1];
        r.GroupMean.at(1, k) = ke.mean;
        r.PointEstimate.at(1, k) = ke.pointEstimate;
        r.GroupStdDev.at(1, k) = ke.stdDev;
        r.GroupStdErr.at(1, k) = ke.stdErr;
        r.GroupSkewness.at(1, k) = ke.skewness;
        r.GroupKurtosis.at(1, k) = ke.kurtosis;
        // Positions 0, 1 and 2 of the precision and limit arrays stand for 80, 90 and 95 percent.
        // A change of that order in the estimate must be matched in all nine lines.
        r.PrecisionAmount80.at(1, k) = ke.precisionAmount[0];
        r.PrecisionAmount90.at(1, k) = ke.precisionAmount[1];
        r.PrecisionAmount95.at(1, k) = ke.precisionAmount[2];
        r.LowerLimit80.at(1, k) = ke.lowerLimit[0];
        r.LowerLimit90.at(1, k) = ke.lowerLimit[1];
        r.LowerLimit95.at(1, k) = ke.lowerLimit[2];
        r.UpperLimit80.at(1, k) = ke.upperLimit[0];
        r.UpperLimit90.at(1, k) = ke.upperLimit[1];
        r.UpperLimit95.at(1, k) = ke.upperLimit[2];
    }
}

} // namespace tolvane::appraisal::variable
