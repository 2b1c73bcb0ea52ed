// The unrestricted ratio appraisal without its windows: the checks of the form's inputs, and the
// ratio estimates of the universe totals of the examined, audited and difference values from
// group 1 of a two-column sample and the known total of the examined values.
#pragma once

#include "appraisal/variable/sample_moments.h"
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "platform/result.h"
#include "stats/normal_limits.h"
#include "stats/student_t.h"

#include <array>
#include <string>

namespace tolvane::appraisal::variable {

// What "CONTINUE" of the ratio form reads off its controls and its data file dialog.
struct RatioInputs {
    bool sourceChosen = false;    // a kind of source and a file were chosen
    bool formatChosen = false;    // one of the three two-column data formats is chosen
    std::string universeSizeText; // as the box shows it, thousands commas allowed
    std::string examinedTotalText;
};

// The checks made before anything is read, in order: a source chosen, a data format chosen, a
// universe size and a total of the examined values typed and readable.
Status checkRatioInputs(const RatioInputs& inputs);

// The total of the examined values as typed ("1,234,567.89"), or the message that refuses it.
Result<double> parseExaminedTotal(const std::string& text);

// The figures of one value kind.
struct RatioKindEstimate {
    double mean = 0.0;          // sample mean of the kind
    double stdDev = 0.0;        // sample standard deviation of the kind, divisor n - 1
    double ratio = 0.0;         // sum of the kind / sum of the examined values
    double pointEstimate = 0.0; // ratio x the total of the examined values
    double stdErrTotal = 0.0;   // standard error of the point estimate
    // At 80, 90 and 95 percent: precision amount t x stdErrTotal and the limits about the
    // point estimate.
    std::array<stats::ConfidenceLimits, 3> limits{};
};

struct RatioResults {
    long sampleSize = 0;   // n, items of group 1
    long universeSize = 0; // N
    double examinedTotal = 0.0;
    stats::TValues t;                       // n - 1 degrees of freedom
    std::array<RatioKindEstimate, 3> kinds; // examined, audited, difference
};

// Item counts of the ratio form's groups are kept in 16 bits: group 1 holds at most 32,767
// items, and one more is the trouble-reading message.
inline constexpr long kRatioMaxGroupItems = 32767;
FirstGroupLimit ratioItemLimit();

// The ratio estimates of group 1 (two-column formats only).  Refused: an empty group, a group
// of more than 32,767 items, a universe smaller than the sample, and examined values that sum
// to 0 (no ratio can be formed).  The limits use Student t with n - 1 degrees of freedom, as the
// unrestricted appraisal does.
Result<RatioResults> estimateRatio(const GroupSample& group, long universeSize,
                                   double examinedTotal);

} // namespace tolvane::appraisal::variable
