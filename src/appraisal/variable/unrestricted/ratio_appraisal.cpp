/*
 * Checks the ratio form's inputs and computes the ratio estimates of the universe totals from
 * group 1 of a two-column sample. Each value kind is set against the examined values: its share of
 * their sample sum is carried over to their known total. Nothing is kept between calls, and a
 * refusal comes back as the message to show.
 */
#include "appraisal/variable/unrestricted/ratio_appraisal.h"

#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/numeric_text.h"
#include "stats/normal_limits.h"
#include "stats/ratio_estimate.h"

namespace tolvane::appraisal::variable {

FirstGroupLimit ratioItemLimit() {
    return {kRatioMaxGroupItems, datasources::kTroubleReadingInputFile};
}

Result<double> parseExaminedTotal(const std::string& text) {
    // An empty text and one of blanks alone both end here, so the user is asked for a value
    // instead of being told that it is not a number.
    if (text.find_first_not_of(' ') == std::string::npos) {
        return Error{"Enter the total of the examined values."};
    }
    const auto value = datasources::parseNumericText(text);
    if (!value) {
        return Error{"The total of the examined values must be a number."};
    }
    return *value;
}

Status checkRatioInputs(const RatioInputs& inputs) {
    if (!inputs.sourceChosen) {
        return Error{"You must specify an input file."};
    }
    if (!inputs.formatChosen) {
        return Error{"Choose the data file format: examined and audited values, examined and "
                     "difference values, or audited and difference values."};
    }
    if (auto size = parseUniverseSize(inputs.universeSizeText); !size) {
        return Error{size.error()};
    }
    if (auto total = parseExaminedTotal(inputs.examinedTotalText); !total) {
        return Error{total.error()};
    }
    return {};
}

Result<RatioResults> estimateRatio(const GroupSample& group, long universeSize,
                                   double examinedTotal) {
    const long n = group.itemCount;
    // The limit in readSample is tested only while group 1 is still open, so the size is checked
    // again here.
    if (n > kRatioMaxGroupItems) {
        return Error{datasources::kTroubleReadingInputFile};
    }
    if (n == 0) {
        return Error{"Your data file holds no sample items.  There is nothing to appraise."};
    }
    // n is at least 1 by now, so a universe size of 0 is refused here as well. A universe equal to
    // the sample passes.
    if (universeSize < n) {
        return Error{"Your sample size exceeds the universe size."};
    }
    const auto& examined = group.kinds[0];
    // This sum is the divisor of every ratio. The sum counts, not the single items: values of 5
    // and -5 are refused too.
    if (examined.sum() == 0.0) {
        return Error{"The examined values of the sample add up to 0, so no ratio to the total of "
                     "the examined values can be formed."};
    }
    auto t = stats::studentTValue(n - 1);
    if (!t) {
        return Error{t.error()};
    }
    RatioResults r;
    r.sampleSize = n;
    r.universeSize = universeSize;
    r.examinedTotal = examinedTotal;
    r.t = *t;
    const double N = static_cast<double>(universeSize);
    // With examined values summing to 200, audited values to 150 and an examined total of 10,000,
    // the audited ratio is 0.75 and its point estimate 7,500. For k = 0 the examined values are
    // set against themselves, so the ratio is 1.
    for (std::size_t k = 0; k < 3; ++k) {
        const stats::MomentSummary m = group.kinds[k].summary();
        RatioKindEstimate& e = r.kinds[k];
        e.mean = m.mean;
        e.stdDev = m.stdDev;
        const stats::RatioEstimate ratio = stats::ratioEstimateOfTotal(
            group.kinds[k].values(), examined.values(), examinedTotal, N);
        e.ratio = ratio.ratio;
        e.pointEstimate = ratio.total;
        e.stdErrTotal = ratio.totalStdError;
        // The order 80, 90, 95 fixes the order of the limits array. With a point estimate of
        // 7,500, a standard error of 100 and t = 2, the precision is 200 and the limits are 7,300
        // and 7,700.
        e.limits = stats::limitsFromPrecisions(
            e.pointEstimate,
            {t->t80 * e.stdErrTotal, t->t90 * e.stdErrTotal, t->t95 * e.stdErrTotal});
    }
    return r;
}

} // namespace tolvane::appraisal::variable
