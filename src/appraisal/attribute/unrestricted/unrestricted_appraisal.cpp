/*
 * Checks the typed sizes, computes hypergeometric limits at the 80, 90 and 95 percent levels and
 * copies the outcome to the program-wide record. checkUnrestrictedInputs yields either 32-bit
 * sizes or one problem for the form to show; only sizes that passed it should go on to
 * appraiseUnrestricted, which divides by the sample size. The appraisal it returns supplies both
 * the stored results and the report figures.
 */
#include "appraisal/attribute/unrestricted/unrestricted_appraisal.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/unrestricted/unrestricted_figures.h"
#include "stats/standard_errors.h"

#include <cmath>
#include <limits>

namespace tolvane::appraisal::attribute {

namespace {

constexpr std::int64_t kLargestUniverse = std::numeric_limits<std::int32_t>::max();

UnrestrictedInputProblem problem(std::string message, UnrestrictedBox focus,
                                 std::vector<UnrestrictedBox> cleared = {}) {
    return {std::move(message), focus, std::move(cleared)};
}

} // namespace

// Only the first problem found is returned. Missing values are looked for from top to bottom of
// the form, then the output choice, and the comparisons between the sizes come last, when all
// three are known to be present.
std::variant<UnrestrictedSizes, UnrestrictedInputProblem>
checkUnrestrictedInputs(const UnrestrictedInputs& inputs) {
    // A text that is not a count (only pasting can bring one) counts as an empty box.
    const std::optional<std::int64_t> N = parseCountText(inputs.universeText);
    const std::optional<std::int64_t> n = parseCountText(inputs.sampleText);
    const std::optional<std::int64_t> k = parseCountText(inputs.itemsText);
    if (!N) {
        return problem("You need to enter the universe size.", UnrestrictedBox::Universe);
    }
    if (!n) {
        return problem("You need to enter the sample size.", UnrestrictedBox::Sample);
    }
    if (*n < 2) {
        return problem("The sample size must be at least 2.", UnrestrictedBox::Sample);
    }
    if (!k) {
        return problem(
            "You need to enter the number of sample items with the characteristic of interest.",
            UnrestrictedBox::Items);
    }
    if (!inputs.outputChosen) {
        return problem("You need to specify an output format in the OUTPUT TO box.",
                       UnrestrictedBox::None);
    }
    // The typing checks can be bypassed (a smaller universe typed after the sample, pasted
    // text); the sizes are checked again with the same messages before any work.
    if (*N > kLargestUniverse) {
        return problem("This universe size exceeds the maximum allowable value.",
                       UnrestrictedBox::Universe, {UnrestrictedBox::Universe});
    }
    if (*n > *N) {
        return problem("The sample size must be less than the universe size.  Re-enter both values",
                       UnrestrictedBox::Universe,
                       {UnrestrictedBox::Universe, UnrestrictedBox::Sample});
    }
    if (*k > *n) {
        return problem("The number of items with the characteristic of interest must be less "
                       "than the sample size.  Re-enter both values",
                       UnrestrictedBox::Sample, {UnrestrictedBox::Sample, UnrestrictedBox::Items});
    }
    // The tests above establish items <= sample <= universe <= 2,147,483,647, so none of these
    // casts can cut a value.
    return UnrestrictedSizes{static_cast<std::int32_t>(*N), static_cast<std::int32_t>(*n),
                             static_cast<std::int32_t>(*k)};
}

bool asksOneSidedQuestion(const UnrestrictedSizes& sizes) {
    return sizes.items == 0 || sizes.items == sizes.sample;
}

UnrestrictedAppraisal appraiseUnrestricted(const UnrestrictedSizes& sizes, bool oneSidedChosen) {
    UnrestrictedAppraisal appraisal;
    appraisal.sizes = sizes;
    // A one-sided request counts only where the sizes allow it: for 3 items in 50 the interval
    // stays two-sided even if the caller passes true.
    appraisal.oneSided = oneSidedChosen && asksOneSidedQuestion(sizes);
    // The cast comes before the division; in integers 3 / 50 would be 0 instead of 0.06.
    appraisal.rate = static_cast<double>(sizes.items) / sizes.sample;
    // The position in levels is the only record of the confidence level: 0 is 80, 1 is 90, 2 is 95
    // percent. Stopping at the first incomplete level, rather than skipping it, keeps these
    // positions right. The percentages must be ones that hypergeometricLevel knows, as its result
    // is dereferenced untested.
    for (const int percent : {80, 90, 95}) {
        const stats::HypergeometricLevel& level = *stats::hypergeometricLevel(percent);
        const double alpha = appraisal.oneSided ? level.alphaOneSided : level.alphaTwoSided;
        const stats::HypergeometricLimitsResult limits =
            stats::HypergeometricLimits(sizes.universe, sizes.sample, sizes.items, level.z, alpha);
        if (!limits.complete()) {
            break;
        }
        appraisal.levels.push_back(limits);
    }
    return appraisal;
}

void storeUnrestrictedResults(const UnrestrictedAppraisal& appraisal, const std::string& auditName,
                              state::AttributeResultsState& results) {
    results.AttrAuditName = auditName;
    results.UniverseSize = appraisal.sizes.universe;
    results.SampleSize = appraisal.sizes.sample;
    results.ItemsWithCharacteristic = appraisal.sizes.items;
    results.OneSidedAnswer =
        appraisal.oneSided ? state::OneSidedAnswerCode::Yes : state::OneSidedAnswerCode::No;
    results.RateEstimate = appraisal.rate;
    // Only the levels that were completed are copied, so after an incomplete appraisal the
    // remaining entries keep their former values and must not be shown as results; Command3_Click
    // returns early in that case.
    for (std::size_t i = 0; i < appraisal.levels.size(); ++i) {
        results.LowerQuantity[i] = appraisal.levels[i].lower;
        results.UpperQuantity[i] = appraisal.levels[i].upper;
    }
}

UnrestrictedReportFigures unrestrictedReportFigures(const UnrestrictedAppraisal& appraisal) {
    const double N = appraisal.sizes.universe;
    const double n = appraisal.sizes.sample;
    const double p = appraisal.rate;
    UnrestrictedReportFigures figures;
    figures.projectedQuantity =
        projectedQuantity(appraisal.sizes.items, appraisal.sizes.sample, appraisal.sizes.universe);
    // The rate's standard error has to be set first, because the one for the quantity is derived
    // from it.
    figures.rateStdError = stats::rateStandardError(p, n, N);
    figures.quantityStdError = stats::totalStandardError(N, figures.rateStdError);
    return figures;
}

} // namespace tolvane::appraisal::attribute
