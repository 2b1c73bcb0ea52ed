/*
 * Turns the entered rates of the first count strata into one rate and total for the whole
 * universe. All checks come first and return an error at the first failure, so the combination
 * sees only entered strata with a positive sum of universe sizes.
 */
#include "appraisal/attribute/stratified_multistage/multistage_attribute_appraisal.h"

namespace tolvane::appraisal::attribute {

Result<MultistageAttributeAppraisal>
appraiseStratifiedMultistageAttribute(const std::vector<MultistageAttributeEntry>& entries,
                                      int count) {
    if (count > kMaxMultistageAttributeStrata) {
        return Error{kMultistageStrataAbove500};
    }
    // Every stratum is tested, not only the last: a stratum never entered must not count as a
    // rate, and a true 0 percent is a rate like any other.
    if (count < 1 || static_cast<int>(entries.size()) < count) {
        return Error{kMultistageValuesMissing};
    }
    MultistageAttributeAppraisal out;
    for (int h = 0; h < count; ++h) {
        const MultistageAttributeEntry& e = entries[static_cast<std::size_t>(h)];
        if (!e.entered) {
            return Error{kMultistageValuesMissing};
        }
        out.strata.push_back(e.values);
    }
    double universe = 0.0;
    for (const stats::PercentStratum& s : out.strata) {
        universe += s.universe;
    }
    // Written as a negation so that a sum that is not a number is refused too.
    if (!(universe > 0)) {
        return Error{kMultistageNoUniverse};
    }
    out.combined = stats::combineWeightedPercents(out.strata);
    const double n = out.combined.universe;
    // Percentages become items here: with n = 1000, a percent of 5 and a stdError of 1 give a
    // total of 50 and a totalStdError of 10.
    out.total = n * out.combined.percent / 100;
    out.totalStdError = n * out.combined.stdError / 100;
    out.percentLimits = stats::NormalConfidenceLimits(out.combined.percent, out.combined.stdError);
    for (std::size_t i = 0; i < 3; ++i) {
        out.lowerTotal[i] = out.percentLimits[i].lower * n / 100;
        out.upperTotal[i] = out.percentLimits[i].upper * n / 100;
    }
    return out;
}

} // namespace tolvane::appraisal::attribute
