/*
 * Works out where each button of the results form leads and turns the stored results into the
 * strings a page shows. The navigation functions take a position and give back a changed copy, so
 * nothing here remembers the last press; the caller keeps the position and passes it to
 * rhcResultsTexts together with the way it was reached. That function picks its figures by page
 * and sends each variance through rhcVarianceText, whose number picture depends on the button.
 * Primary units, secondary units and kinds count from 1 in the stored tables, and row 0 of the
 * per-unit tables carries the whole-sample figures.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_pages.h"

#include "platform/format/number_picture.h"
#include "stats/normal_limits.h"

#include <cmath>

namespace tolvane::appraisal::variable {

namespace {

using platform::formatNumber;

constexpr const char* kWhole = "###,###,###,###,##0";
constexpr const char* kScientific = "0.000000000000E+00";
constexpr const char* kMean = "###,###,##0.00";
constexpr const char* kBlanks = "  ";

// A negative number becomes a huge size_t here, so the size checks that follow turn it down just
// like a number past the end.
std::size_t index(long i) {
    return static_cast<std::size_t>(i);
}

// The first and last secondary unit of a primary unit, both inclusive and numbered over the whole
// sample; {0, 0} when the table has no entry for it.
std::array<std::int64_t, 2> rangeOf(const state::RHCThreeStageState& units, long primary) {
    return index(primary) < units.PUSecondaryRange.size() ? units.PUSecondaryRange[index(primary)]
                                                          : std::array<std::int64_t, 2>{0, 0};
}

std::string digits(long n) {
    return std::to_string(n) + kBlanks;
}

std::string whole(double v) {
    return formatNumber(v, kWhole) + kBlanks;
}

// Only the row is checked, and a missing one reads as 0. The kind k indexes the row directly, so
// it must already be 1, 2 or 3.
template <class Rows> double entry(const Rows& rows, long i, long k) {
    return index(i) < rows.size() ? rows[index(i)][index(k)] : 0.0;
}

} // namespace

std::optional<RHCResultsPosition> nextPrimary(const RHCResultsPosition& at,
                                              const state::RHCThreeStageState& units) {
    if (at.primary >= units.PUSampleCount) {
        return std::nullopt;
    }
    RHCResultsPosition to = at;
    to.page = RHCResultsPage::Unit;
    to.primary = at.primary + 1;
    // Secondary numbers run on through the sample, so the old one belongs to another primary unit
    // and has to be replaced: if unit 2 covers 4 to 6, moving there from unit 1 sets 4.
    to.secondary = static_cast<long>(rangeOf(units, to.primary)[0]);
    return to;
}

std::optional<RHCResultsPosition> previousPrimary(const RHCResultsPosition& at,
                                                  const state::RHCThreeStageState& units) {
    if (at.primary <= 1) {
        return std::nullopt;
    }
    RHCResultsPosition to = at;
    to.page = RHCResultsPage::Unit;
    to.primary = at.primary - 1;
    // Going back also lands on the first secondary unit, not on the last one before the unit just
    // left.
    to.secondary = static_cast<long>(rangeOf(units, to.primary)[0]);
    return to;
}

std::optional<RHCResultsPosition> nextSecondary(const RHCResultsPosition& at,
                                                const state::RHCThreeStageState& units) {
    const auto range = rangeOf(units, at.primary);
    RHCResultsPosition to = at;
    // The secondary number kept from an earlier unit page is ignored here, so this press succeeds
    // even when that number was already the last of its range.
    if (at.page != RHCResultsPage::Unit) {
        to.page = RHCResultsPage::Unit;
        to.secondary = static_cast<long>(range[0]);
        return to;
    }
    // The upper bound is inclusive: with a range of 4 to 6, a press at 5 moves to 6 and a press at
    // 6 stops instead of crossing into the next primary unit.
    if (at.secondary >= range[1]) {
        return std::nullopt;
    }
    to.secondary = at.secondary + 1;
    return to;
}

std::optional<RHCResultsPosition> previousSecondary(const RHCResultsPosition& at,
                                                    const state::RHCThreeStageState& units) {
    // Unlike nextSecondary, this does not lead back from the combined or overall page to the unit
    // page.
    if (at.page != RHCResultsPage::Unit || at.secondary <= rangeOf(units, at.primary)[0]) {
        return std::nullopt;
    }
    RHCResultsPosition to = at;
    to.secondary = at.secondary - 1;
    return to;
}

RHCResultsPosition combinedPage(const RHCResultsPosition& at) {
    RHCResultsPosition to = at;
    to.page = RHCResultsPage::Combined;
    return to;
}

RHCResultsPosition overallPage(const RHCResultsPosition& at) {
    RHCResultsPosition to = at;
    to.page = RHCResultsPage::Overall;
    return to;
}

RHCResultsPosition nextKind(const RHCResultsPosition& at) {
    RHCResultsPosition to = at;
    // Cycles without a special case: 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, 3 % 3 + 1 = 1.
    to.kind = at.kind % 3 + 1;
    return to;
}

std::string rhcVarianceText(double variance, RHCResultsPage page, RHCArrival how) {
    switch (how) {
    case RHCArrival::FirstPage: {
        // The fraction is cut off before the picture is applied, so 1234.9 shows as 1,234; the
        // other arrivals pass the variance on with its fraction.
        const double x = std::floor(variance);
        return x >= 1e12 ? formatNumber(x, kScientific) : formatNumber(x, kWhole) + kBlanks;
    }
    case RHCArrival::SecondaryButton:
    case RHCArrival::CombinedButton:
        return formatNumber(variance, variance >= 1e12 ? kScientific : kWhole);
    case RHCArrival::KindCycle:
        // Only the combined page returns here; a unit or overall page leaves the switch and takes
        // the 10^15 limit of the last return.
        if (page == RHCResultsPage::Combined) {
            return formatNumber(variance, kWhole);
        }
        break;
    case RHCArrival::PrimaryButton:
    case RHCArrival::OverallButton:
        break;
    }
    // Shared by the primary and overall buttons and the remaining kind cycles. A variance of 2 x
    // 10^12 is therefore written in grouped digits after PrimaryButton but in the scientific
    // picture after SecondaryButton.
    return formatNumber(variance, variance >= 1e15 ? kScientific : kWhole);
}

std::string rhcResultsTitle(std::optional<state::ValueKind> singleColumn, long kind, bool overall) {
    // A single column wins over the kind on view, and a kind other than 2 or 3 ends up as
    // examined.
    state::ValueKind shown = state::ValueKind::Examined;
    if (singleColumn) {
        shown = *singleColumn;
    } else if (kind == 2) {
        shown = state::ValueKind::Audited;
    } else if (kind == 3) {
        shown = state::ValueKind::Difference;
    }
    switch (shown) {
    case state::ValueKind::Audited:
        return std::string("    Summary for          Audited Values") +
               (overall ? "           (Overall)" : "");
    case state::ValueKind::Difference:
        return std::string("    Summary for        Difference Values") +
               (overall ? "         (Overall)" : "");
    case state::ValueKind::Examined:
        break;
    }
    return std::string("    Summary for         Examined Values") +
           (overall ? "          (Overall)" : "");
}

// The captions for a primary unit are set first and the overall case overwrites them. Boxes that a
// page does not fill stay empty strings, such as the mean on the overall page or the limits on the
// other two.
RHCResultsTexts rhcResultsTexts(const RHCResultsPosition& at, RHCArrival how,
                                const state::ProgramState& state,
                                std::optional<state::ValueKind> singleColumn,
                                const std::string& auditName) {
    const state::RHCThreeStageState& u = state.rhcThreeStage;
    const state::VariableResultsState& v = state.variable;
    const auto p = at.primary;
    const auto k = index(at.kind);
    RHCResultsTexts t;
    t.title = rhcResultsTitle(singleColumn, at.kind, at.page == RHCResultsPage::Overall);
    t.moreShown = !singleColumn.has_value();
    t.universeLabel = "3rd-Stage Universe";
    t.idLabel = "P.U. ID";
    t.withinLabel = "Within Variance";
    t.betweenLabel = "Between Variance";
    t.varianceHeading = "Primary Unit " + std::to_string(p);
    const std::string primaryId =
        index(p) < u.PrimaryUnitId.size() ? u.PrimaryUnitId[index(p)] : std::string();
    // The variance boxes of a primary unit: the first page shows its stored total, every other
    // page the sum of the two components as read.
    const auto unitVariances = [&] {
        const double within = entry(u.RHCWithinVariance, p, at.kind);
        const double between = entry(u.RHCBetweenVariance, p, at.kind);
        const double total =
            how == RHCArrival::FirstPage ? entry(u.RHCTotalVariance, p, at.kind) : within + between;
        // On the first page each figure loses its fraction separately, so the boxes need not add
        // up: 10.6, 20.6 and a stored total of 31.2 show as 10, 20 and 31.
        t.within = rhcVarianceText(within, at.page, how);
        t.between = rhcVarianceText(between, at.page, how);
        t.total = rhcVarianceText(total, at.page, how);
    };

    switch (at.page) {
    case RHCResultsPage::Unit: {
        // This sample-wide number indexes the id list and the per-unit tables alike, so the
        // primary unit is not needed to find the figures.
        const auto s = index(at.secondary);
        t.primaryId = primaryId;
        t.secondaryId = s < u.SecondaryUnitId.size() ? u.SecondaryUnitId[s] : std::string();
        unitVariances();
        t.sample = digits(v.GroupSampleSize.get(s));
        t.universe = whole(static_cast<double>(v.GroupUniverseSize.get(s)));
        t.mean = formatNumber(v.GroupMean.get(s, k), kMean);
        t.estimate = whole(v.PointEstimate.get(s, k));
        t.nonzero = whole(v.GroupNonzeroCount.get(s, k));
        break;
    }
    case RHCResultsPage::Combined: {
        // The conditional yields a temporary that the const reference keeps alive to the end of
        // this block. A primary unit without a summary shows zeros.
        const auto& summary = index(p) < u.ThreeStagePUSummary.size()
                                  ? u.ThreeStagePUSummary[index(p)]
                                  : std::array<std::array<double, 4>, 6>{};
        t.primaryId = primaryId;
        unitVariances();
        // The first index picks the figure (1 sample size, 2 nonzero count, 4 universe, 5
        // estimate), the second the kind.
        t.sample = digits(static_cast<long>(summary[1][k]));
        t.universe = whole(summary[4][k]);
        t.mean = formatNumber(entry(u.ThreeStagePUValue, p, at.kind), kMean);
        t.estimate = whole(summary[5][k]);
        t.nonzero = whole(summary[2][k]);
        break;
    }
    case RHCResultsPage::Overall: {
        t.idLabel = "Audit: ";
        t.primaryId = auditName;
        t.withinLabel = "Stage 1 Variance";
        t.betweenLabel = "Stages 2 and 3     Variance";
        t.varianceHeading = "Overall Variance";
        // The same two boxes now carry the stages: the within total goes under the stage 1 caption
        // and the between total under stages 2 and 3.
        const double stage1 = u.RHCWithinVarianceTotal[k];
        const double stages23 = u.RHCBetweenVarianceTotal[k];
        t.within = rhcVarianceText(stage1, at.page, how);
        t.between = rhcVarianceText(stages23, at.page, how);
        t.total = rhcVarianceText(stage1 + stages23, at.page, how);
        t.sample = digits(v.GroupSampleSize.get(0));
        t.universe = whole(static_cast<double>(v.GroupUniverseSize.get(0)));
        const double estimate = v.PointEstimate.get(0, k);
        t.estimate = whole(estimate);
        t.nonzero = whole(v.GroupNonzeroCount.get(0, k));
        t.stdErr = whole(v.GroupStdErr.get(0, k));
        // The pointer arrays let one loop serve the three levels without copying tables; their
        // order must match kNormalZ, which the same index reads.
        const std::array<const state::GroupKindTable*, 3> lower = {&v.LowerLimit80, &v.LowerLimit90,
                                                                   &v.LowerLimit95};
        const std::array<const state::GroupKindTable*, 3> upper = {&v.UpperLimit80, &v.UpperLimit90,
                                                                   &v.UpperLimit95};
        const std::array<const state::GroupKindTable*, 3> amount = {
            &v.PrecisionAmount80, &v.PrecisionAmount90, &v.PrecisionAmount95};
        for (std::size_t l = 0; l < 3; ++l) {
            t.lower[l] = whole(lower[l]->get(0, k));
            t.upper[l] = whole(upper[l]->get(0, k));
            const double precision = amount[l]->get(0, k);
            t.amount[l] = formatNumber(precision, "###,###,###,##0");
            // No percentage may come back, and the box then stays empty rather than showing a
            // zero.
            const auto percent = stats::PrecisionPercent(precision, estimate);
            t.percent[l] = percent ? formatNumber(*percent, "###,###,##0.00%") : std::string();
            t.z[l] = formatNumber(stats::kNormalZ[l], "##.000000000000");
        }
        break;
    }
    }
    return t;
}

} // namespace tolvane::appraisal::variable
