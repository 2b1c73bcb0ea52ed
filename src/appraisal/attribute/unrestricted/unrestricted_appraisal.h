// The unrestricted attribute appraisal: the checks of CONTINUE, the sample rate and the exact
// limits on the universe count at 80, 90 and 95 percent, and the figures of its report.
#pragma once

#include "state/attribute_results_state.h"
#include "stats/hypergeometric_limits.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tolvane::appraisal::attribute {

// What CONTINUE gathers from the input form.
struct UnrestrictedInputs {
    std::string universeText; // the boxes' texts as shown (digits and thousands separators)
    std::string sampleText;
    std::string itemsText;
    bool outputChosen = true; // one of the four "OUTPUT TO" options is chosen
};

enum class UnrestrictedBox { None, Universe, Sample, Items };

// A refused input: the message as shown, the box that gets the focus and the boxes emptied.
struct UnrestrictedInputProblem {
    std::string message;
    UnrestrictedBox focus = UnrestrictedBox::None;
    std::vector<UnrestrictedBox> cleared;
};

struct UnrestrictedSizes {
    std::int32_t universe = 0; // N
    std::int32_t sample = 0;   // n, 2 <= n <= N
    std::int32_t items = 0;    // k, 0 <= k <= n
};

// Checks the inputs in the order the form has always used, then checks again that
// 2 <= n <= N <= 2,147,483,647 and 0 <= k <= n whatever was typed or pasted since, so that
// nothing is computed from sizes the typing checks missed.
std::variant<UnrestrictedSizes, UnrestrictedInputProblem>
checkUnrestrictedInputs(const UnrestrictedInputs& inputs);

// The one-sided question is asked when no sampled item, or every one, has the characteristic.
bool asksOneSidedQuestion(const UnrestrictedSizes& sizes);

struct UnrestrictedAppraisal {
    UnrestrictedSizes sizes;
    bool oneSided = false; // a one-sided interval was asked for (only with k = 0 or k = n)
    double rate = 0.0;     // p = k / n
    // Limits of the levels 80, 90 and 95 that completed, in that order; a level that ends at
    // the iteration limit ends the list.
    std::vector<stats::HypergeometricLimitsResult> levels;

    bool complete() const { return levels.size() == 3; }
};

// The rate and the exact limits, the levels in the order 80, 90, 95, each with the one-sided
// tail when oneSidedChosen is true and k is 0 or n, with the two-sided tail otherwise.
UnrestrictedAppraisal appraiseUnrestricted(const UnrestrictedSizes& sizes, bool oneSidedChosen);

// Stores what the results form reads: the audit name, the sizes, the one-sided answer, the rate
// and the limits of the completed levels (the others keep their earlier contents).
void storeUnrestrictedResults(const UnrestrictedAppraisal& appraisal, const std::string& auditName,
                              state::AttributeResultsState& results);

// The figures of the report body beside the limits.
struct UnrestrictedReportFigures {
    std::int64_t projectedQuantity = 0; // k N / n, rounded (unrestricted_figures.h)
    double rateStdError = 0.0;          // sqrt(p (1 - p) (1 - n/N) / (n - 1))
    double quantityStdError = 0.0;      // N times the standard error of the rate
};
UnrestrictedReportFigures unrestrictedReportFigures(const UnrestrictedAppraisal& appraisal);

} // namespace tolvane::appraisal::attribute
