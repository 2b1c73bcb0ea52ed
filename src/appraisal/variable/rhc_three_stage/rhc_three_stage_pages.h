// The pages of the RHC three-stage results form, without the form: which page is on view (one
// position that every button sets), where each button leads, and the texts of every box and
// caption of a page.  The form only shows what these give.
//
// Pages: the unit page (one secondary unit of the current primary unit, beside that primary
// unit's variance components), the combined page (the current primary unit as a whole) and the
// overall page (the whole sample with its confidence limits), each for one value kind.
#pragma once

#include "state/codes.h"
#include "state/program_state.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

enum class RHCResultsPage { Unit, Combined, Overall };

// The page on view.  `secondary` is the secondary unit of the unit page (numbered over the whole
// sample); the combined and overall pages keep the primary unit last shown.
struct RHCResultsPosition {
    RHCResultsPage page = RHCResultsPage::Unit;
    long primary = 1;
    long secondary = 1;
    long kind = 1; // 1 examined, 2 audited, 3 difference
    bool operator==(const RHCResultsPosition&) const = default;
};

// Where each button leads from `at`; std::nullopt where the press stops silently at the end of
// its range and the page stays as it is.
//   primary Next / Previous: the first secondary unit of the next / previous primary unit;
//   secondary Next / Previous: the next / previous secondary unit of the current primary unit
//     (from the combined or overall page, "Next" shows its first secondary unit);
//   Combined and Overall: that page, keeping the primary unit and the kind;
//   "Additional Summary Info": the same page with the next kind (3 is followed by 1).
std::optional<RHCResultsPosition> nextPrimary(const RHCResultsPosition& at,
                                              const state::RHCThreeStageState& units);
std::optional<RHCResultsPosition> previousPrimary(const RHCResultsPosition& at,
                                                  const state::RHCThreeStageState& units);
std::optional<RHCResultsPosition> nextSecondary(const RHCResultsPosition& at,
                                                const state::RHCThreeStageState& units);
std::optional<RHCResultsPosition> previousSecondary(const RHCResultsPosition& at,
                                                    const state::RHCThreeStageState& units);
RHCResultsPosition combinedPage(const RHCResultsPosition& at);
RHCResultsPosition overallPage(const RHCResultsPosition& at);
RHCResultsPosition nextKind(const RHCResultsPosition& at);

// How a page was reached: its variance boxes are written by the rule of the button that drew it.
//   FirstPage:      the activation's unit page: the whole part of each stored component (and the
//                   stored total), grouped digits and two blanks, from 10^12 on the scientific
//                   picture without blanks;
//   PrimaryButton:  grouped digits, from 10^15 on the scientific picture, no blanks;
//   SecondaryButton, CombinedButton: the same from 10^12 on;
//   OverallButton:  the same from 10^15 on;
//   KindCycle:      a unit or overall page from 10^15 on; a combined page in grouped digits at
//                   any size.
// Every page but the first shows the total as within plus between.
enum class RHCArrival {
    FirstPage,
    PrimaryButton,
    SecondaryButton,
    CombinedButton,
    OverallButton,
    KindCycle
};

// The text of a variance box on `page` reached by `how`.
std::string rhcVarianceText(double variance, RHCResultsPage page, RHCArrival how);

// The texts of one page.  Boxes a page hides hold "Omitted" (or keep nothing: empty).
struct RHCResultsTexts {
    std::string title;           // lbltitle
    bool moreShown = false;      // "Additional Summary Info" (two-column formats only)
    std::string idLabel;         // lblpuid: "P.U. ID" or "Audit: "
    std::string primaryId;       // txtPUid: the primary unit, or the audit name
    std::string secondaryId;     // txtSUid (unit page)
    std::string universeLabel;   // lbluniverse
    std::string varianceHeading; // lblpu: "Primary Unit 7" or "Overall Variance"
    std::string withinLabel;     // lblwithin
    std::string betweenLabel;    // lblbetween
    std::string within, between, total;
    std::string sample, universe, mean, estimate, nonzero;
    std::string stdErr;                                          // overall page
    std::array<std::string, 3> lower, upper, amount, percent, z; // overall page
};

// The title rule: a one-column format names its column (`singleColumn`), a two-column format
// the kind on view.
std::string rhcResultsTitle(std::optional<state::ValueKind> singleColumn, long kind, bool overall);

// The texts of the page `at`, reached by `how`, from the stored results.
RHCResultsTexts rhcResultsTexts(const RHCResultsPosition& at, RHCArrival how,
                                const state::ProgramState& state,
                                std::optional<state::ValueKind> singleColumn,
                                const std::string& auditName);

} // namespace tolvane::appraisal::variable
