#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_watch.h"

namespace tolvane::appraisal::variable {

namespace {

std::optional<RHCUnitRefusal> refusal(std::string sentence, long i, long j) {
    if (sentence.empty()) {
        return std::nullopt;
    }
    return RHCUnitRefusal{std::move(sentence), i, j};
}

} // namespace

std::string RHCThreeStageUnitWatch::namedAsTotals(const RHCUnitRecordPlace& where,
                                                  std::string_view id) {
    return datasources::UnitSourceWatch::namedAsTotals(
        where.idPlace.empty() ? where.place : where.idPlace, id);
}

void RHCThreeStageUnitWatch::notePrimary(const RHCUnitRecordPlace& where,
                                         const RHCUnitRecord& unit) {
    primaries_.note(where.place, unit.id, datasources::rhcUnitCounts(unit), where.writtenUniverse);
}

void RHCThreeStageUnitWatch::noteSecondary(const RHCUnitRecordPlace& where,
                                           const RHCUnitRecord& unit) {
    secondaries_.note(where.place, unit.id, datasources::rhcUnitCounts(unit),
                      where.writtenUniverse);
}

std::optional<RHCUnitRefusal> RHCThreeStageUnitWatch::primaryUnitEnd(long i, long count) {
    lastGroup_ = secondaries_;
    return refusal(
        secondaries_.groupEnd("the secondary units of primary unit " + std::to_string(i)), i,
        count);
}

std::optional<RHCUnitRefusal>
RHCThreeStageUnitWatch::descriptionEnd(const RHCThreeStageDesign& design) {
    if (design.empty()) {
        return std::nullopt;
    }
    const auto n = static_cast<long>(design.size());
    const auto lastCount = static_cast<long>(design.back().secondaries.size());
    // The record refused: the first unit as a control record, or the last as a totals line.
    if (std::string control = primaries_.controlRecord(); !control.empty()) {
        return refusal(std::move(control), 1, 0);
    }
    if (auto sums = refusal(primaries_.sourceEnd("the primary units"), n, 0)) {
        return sums;
    }
    if (std::string control = secondaries_.controlRecord(); !control.empty()) {
        return refusal(std::move(control), 1, 1);
    }
    return refusal(secondaries_.sourceEnd("the secondary units"), n, lastCount);
}

std::optional<RHCUnitRefusal>
RHCThreeStageUnitWatch::atPrimaryStart(const RHCUnitRecordPlace& where, const RHCUnitRecord& unit,
                                       long i, long lastCount) const {
    // Judged as if the record were noted and the units ended there: the watches themselves stay
    // as the records read left them.
    const auto counts = datasources::rhcUnitCounts(unit);
    if (auto sums = refusal(
            primaries_.sourceEndWith(where.place, unit.id, counts, "the primary units"), i, 0)) {
        return sums;
    }
    if (i < 2) {
        return std::nullopt;
    }
    if (auto subtotal = refusal(
            lastGroup_.groupEndWith(where.place, unit.id, counts,
                                    "the secondary units of primary unit " + std::to_string(i - 1)),
            i - 1, lastCount + 1)) {
        return subtotal;
    }
    return refusal(secondaries_.sourceEndWith(where.place, unit.id, counts, "the secondary units"),
                   i - 1, lastCount + 1);
}

std::optional<RHCUnitRefusal>
RHCThreeStageUnitWatch::closingSecondary(const RHCUnitRecordPlace& where, const RHCUnitRecord& unit,
                                         long i, long j, bool lastOfAll) const {
    const auto counts = datasources::rhcUnitCounts(unit);
    if (auto subtotal = refusal(
            secondaries_.groupEndWith(where.place, unit.id, counts,
                                      "the secondary units of primary unit " + std::to_string(i)),
            i, j)) {
        return subtotal;
    }
    if (!lastOfAll) {
        return std::nullopt;
    }
    return refusal(secondaries_.sourceEndWith(where.place, unit.id, counts, "the secondary units"),
                   i, j);
}

} // namespace tolvane::appraisal::variable
