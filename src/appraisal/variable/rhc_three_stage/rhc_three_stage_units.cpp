#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_control_record.h"

#include "datasources/heading_line.h"
#include "datasources/line_marks.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/right_to_left_field_parser.h"
#include "platform/files/text_file.h"
#include "platform/isolation/watched_file.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tolvane::appraisal::variable {

namespace {

const char* placeWord(RHCUnitCarrier carrier) {
    switch (carrier) {
    case RHCUnitCarrier::Sheet:
        return "sheet";
    case RHCUnitCarrier::Table:
        return "table";
    case RHCUnitCarrier::TextFile:
        break;
    }
    return "file";
}

std::string primaryMessage(const char* place, const std::string& phrase, long i,
                           bool fullStop = true) {
    return std::string("In the P.U./S.U. ") + place + ", " + phrase + " for primary unit " +
           std::to_string(i) + (fullStop ? "." : "");
}

std::string secondaryMessage(const char* place, const std::string& phrase, long i) {
    return std::string("In the P.U./S.U. ") + place + ", " + phrase +
           " for one of the secondary units in primary unit " + std::to_string(i) + ".";
}

// The phrases of the checks.
constexpr const char* kPrimaryIdMissing = "the primary unit ID is missing in the first line";
constexpr const char* kSampledNotPositive =
    "the number of secondary units sampled is not a positive value";
constexpr const char* kSampledAboveUniverse = "the number of secondary units sampled is larger "
                                              "than the number of secondary units in the universe";
constexpr const char* kPrimaryGroupCount =
    "the number of primary units in the group is not a positive value";
constexpr const char* kGroupSize = "the group size is not a positive value";
constexpr const char* kPrimarySize = "the size of the primary unit is not a positive value";
constexpr const char* kPrimaryUniverse =
    "the number of secondary units in the universe is not a positive value";
constexpr const char* kSecondaryGroupCount =
    "the number of secondary units in the group is not a positive value";
constexpr const char* kSecondarySize = "the secondary unit size is not a positive value";
constexpr const char* kItemsSampled =
    "the quantity of third stage units in the sample is not a positive value";
constexpr const char* kItemsUniverse =
    "the quantity of third stage units in the universe is not a positive value";
constexpr const char* kItemsAboveUniverse =
    "the quantity of third stage units in the sample is larger than the number of secondary "
    "units in the universe";

// The rules of the description's text lines: identifiers of up to 30 characters, without the
// blank that ends them (a secondary unit's also without Tabs); a secondary unit's item counts
// may use the whole 32-bit range.
datasources::RhcUnitRules lineRules(bool primary) {
    datasources::RhcUnitRules rules;
    rules.idWidth = 30;
    rules.identifierKeepsSeparator = false;
    rules.identifierDropsTabs = !primary;
    if (!primary) {
        rules.sampleMax = std::numeric_limits<std::int32_t>::max();
    }
    return rules;
}

// Line `number` read as a primary or a secondary unit; with `marks`, the marks beside its numbers
// held to the file's one currency and to the marks of the first line of its kind.
Result<RHCUnitRecord> parseLine(std::string_view line, bool primary, std::size_t number,
                                datasources::LineMarksRule* marks = nullptr) {
    datasources::RightToLeftFields fields;
    auto record = datasources::parseRhcUnitLine(line, lineRules(primary), nullptr, 0, &fields);
    if (!record) {
        return Error{std::string(kRHCUnitFileTrouble) + "  Line " + std::to_string(number) + " " +
                     record.error()};
    }
    if (marks != nullptr && fields.complete() && !marks->agrees(fields, number, primary ? 0 : 1)) {
        return Error{std::string(kRHCUnitFileTrouble) + "  " + marks->sentence()};
    }
    return record;
}

// The description's text refused by the unit watch.
Error refusedText(const RHCUnitRefusal& refusal) {
    return Error{std::string(kRHCUnitFileTrouble) + "  " + refusal.sentence};
}

} // namespace

std::string rhcUnitValueMissingMessage(long primary, long secondary) {
    return "In the P.U./S.U. file, a value is missing for primary unit " + std::to_string(primary) +
           " and secondary unit " + std::to_string(secondary);
}

std::optional<std::string> checkRHCPrimaryRecord(const RHCUnitRecord& r, long i,
                                                 RHCUnitCarrier carrier) {
    const char* place = placeWord(carrier);
    if (r.id.empty()) {
        return primaryMessage(place, kPrimaryIdMissing, i);
    }
    if (carrier == RHCUnitCarrier::TextFile) {
        if (r.sample < 1) {
            return primaryMessage(place, kSampledNotPositive, i);
        }
        if (r.sample > r.universe) {
            return primaryMessage("file", kSampledAboveUniverse, i);
        }
        if (r.groupCount < 1) {
            return primaryMessage(place, kPrimaryGroupCount, i);
        }
        if (!(r.groupSize > 0.0)) {
            return primaryMessage(place, kGroupSize, i);
        }
        if (!(r.size > 0.0)) {
            return primaryMessage(place, kPrimarySize, i);
        }
        if (r.universe < 1) {
            return primaryMessage(place, kPrimaryUniverse, i);
        }
        return std::nullopt;
    }
    if (r.universe < 1) {
        return primaryMessage(place, kPrimaryUniverse, i);
    }
    if (r.sample < 1) {
        // The sheet's message ends without a full stop.
        return primaryMessage(place, kSampledNotPositive, i, carrier == RHCUnitCarrier::Table);
    }
    if (r.sample > r.universe) {
        return primaryMessage("file", kSampledAboveUniverse, i);
    }
    if (!(r.size > 0.0)) {
        return primaryMessage(place, kPrimarySize, i);
    }
    if (!(r.groupSize > 0.0)) {
        return primaryMessage(place, kGroupSize, i);
    }
    if (r.groupCount < 1) {
        return primaryMessage(place, kPrimaryGroupCount, i);
    }
    return std::nullopt;
}

std::optional<std::string> checkRHCSecondaryRecord(const RHCUnitRecord& r, long i,
                                                   RHCUnitCarrier carrier) {
    const char* place = placeWord(carrier);
    if (carrier == RHCUnitCarrier::TextFile) {
        // A text line's numbers are checked in the order they are met from the right.
        if (r.groupCount < 1) {
            return secondaryMessage(place, kSecondaryGroupCount, i);
        }
        if (!(r.groupSize > 0.0)) {
            return secondaryMessage(place, kGroupSize, i);
        }
        if (!(r.size > 0.0)) {
            return secondaryMessage(place, kSecondarySize, i);
        }
        if (r.sample < 1) {
            return secondaryMessage(place, kItemsSampled, i);
        }
        if (r.universe < 1) {
            return secondaryMessage(place, kItemsUniverse, i);
        }
        if (r.sample > r.universe) {
            return secondaryMessage(place, kItemsAboveUniverse, i);
        }
        if (r.id.empty()) {
            return "In the P.U./S.U. file, a secondary unit ID is missing for one of the "
                   "secondary units in primary unit " +
                   std::to_string(i) + ".";
        }
        return std::nullopt;
    }
    if (r.id.empty()) {
        if (carrier == RHCUnitCarrier::Sheet) {
            return "In the P.U./S.U. sheet, the secondary unit ID is missing for primary unit " +
                   std::to_string(i) + ".";
        }
        return secondaryMessage(place, "the secondary unit ID is missing", i);
    }
    if (r.universe < 1) {
        return secondaryMessage(place, kItemsUniverse, i);
    }
    if (r.sample < 1) {
        return secondaryMessage(place, kItemsSampled, i);
    }
    if (r.sample > r.universe) {
        return secondaryMessage("file", kItemsAboveUniverse, i);
    }
    if (!(r.size > 0.0)) {
        return secondaryMessage(place, kSecondarySize, i);
    }
    if (!(r.groupSize > 0.0)) {
        return secondaryMessage(place, kGroupSize, i);
    }
    if (r.groupCount < 1) {
        return secondaryMessage(place, kSecondaryGroupCount, i);
    }
    return std::nullopt;
}

Result<RHCThreeStageDesign> readRHCUnitText(std::string_view text, long primaryCount) {
    const std::vector<std::string_view> lines = platform::files::textLines(text);

    RHCThreeStageDesign design;
    std::size_t secondaries = 0;
    // A line named by a totals word is refused by the line parser.
    RHCThreeStageUnitWatch watch("lines");
    const auto placeOfLine = [&lines](std::size_t number) {
        return RHCUnitRecordPlace{"line " + std::to_string(number),
                                  {},
                                  datasources::rhcWrittenUniverse(lines[number - 1])};
    };
    // A heading above the first primary unit is passed over, unless it names one side of the
    // ledger: the sizes below it would be read as the other side's.
    const datasources::HeadingLines headingAbove = datasources::headingLines(lines);
    if (headingAbove.side) {
        return Error{std::string(kRHCUnitFileTrouble) + "  " + headingAbove.side->sentence()};
    }
    const std::size_t heading = headingAbove.count;
    std::size_t next = heading;
    // The primary unit being read, judged when its line was read: where it holds the sums of the
    // units before it and no name, the totals line that tells why its reading failed.
    std::optional<RHCUnitRefusal> totalsLine;
    // One currency for the file; each kind of line the other marks of its first line.
    datasources::LineMarksRule marks;
    // The first line refused as a control record above the primary units, where it is one.
    const auto controlAbove = [&]() -> std::optional<Error> {
        const auto first = heading < lines.size() ? parseLine(lines[heading], false, heading + 1)
                                                  : Result<RHCUnitRecord>(Error{});
        if (!first) {
            return std::nullopt;
        }
        RHCControlRecordTrial trial("lines", placeOfLine(heading + 1), *first);
        for (std::size_t k = heading + 1; k < lines.size(); ++k) {
            const auto record = parseLine(lines[k], false, k + 1);
            if (!record) {
                trial.end();
                break;
            }
            if (!trial.take(*record)) {
                break;
            }
        }
        std::string control = trial.sentence();
        if (control.empty()) {
            return std::nullopt;
        }
        return refusedText({std::move(control), 1, 0});
    };
    // A failure of the reading, told by that totals line, or by the first line where it is a
    // control record above the primary units.
    const auto failed = [&](std::string message) {
        if (totalsLine) {
            return refusedText(*totalsLine);
        }
        if (auto control = controlAbove()) {
            return *control;
        }
        return Error{std::move(message)};
    };
    while (next < lines.size()) {
        totalsLine.reset();
        if (design.size() == kRHCThreeStageMaxPrimaryUnits) {
            return failed(std::string(kRHCUnitFileTrouble) + "  Line " + std::to_string(next + 1) +
                          " begins primary unit " + std::to_string(design.size() + 1) +
                          ", more than the " + std::to_string(kRHCThreeStageMaxPrimaryUnits) +
                          " primary units the file may hold.");
        }
        const long i = static_cast<long>(design.size()) + 1;
        ++next;
        auto primary = parseLine(lines[next - 1], true, next, &marks);
        if (!primary) {
            return failed(primary.error());
        }
        totalsLine = watch.atPrimaryStart(
            placeOfLine(next), *primary, i,
            design.empty() ? 0L : static_cast<long>(design.back().secondaries.size()));
        watch.notePrimary(placeOfLine(next), *primary);
        RHCThreeStagePrimary unit{*primary, {}};
        for (std::int64_t j = 0; j < primary->sample; ++j) {
            if (next == lines.size()) {
                return failed(std::string(kRHCUnitFileTrouble) + "  The file ends after line " +
                              std::to_string(next) + ", before secondary unit " +
                              std::to_string(j + 1) + " of primary unit " + std::to_string(i) +
                              ".");
            }
            if (secondaries == kRHCThreeStageMaxSecondaryUnits) {
                return failed(std::string(kRHCUnitFileTrouble) + "  Line " +
                              std::to_string(next + 1) + " holds a secondary unit beyond the " +
                              std::to_string(kRHCThreeStageMaxSecondaryUnits) +
                              " the file may hold.");
            }
            ++next;
            auto secondary = parseLine(lines[next - 1], false, next, &marks);
            if (!secondary) {
                return failed(secondary.error());
            }
            if (auto check = checkRHCSecondaryRecord(*secondary, i, RHCUnitCarrier::TextFile)) {
                // The last secondary unit of a primary unit may be its subtotal, and the file's
                // last line the totals line of every secondary unit.
                if (secondary->id.empty() && j + 1 == primary->sample) {
                    if (const auto totals = watch.closingSecondary(placeOfLine(next), *secondary, i,
                                                                   static_cast<long>(j) + 1,
                                                                   next == lines.size())) {
                        return Error{*check + "  " + totals->sentence};
                    }
                }
                return failed(*check);
            }
            watch.noteSecondary(placeOfLine(next), *secondary);
            unit.secondaries.push_back(std::move(*secondary));
            ++secondaries;
        }
        if (auto check = checkRHCPrimaryRecord(unit.unit, i, RHCUnitCarrier::TextFile)) {
            if (unit.unit.id.empty() && totalsLine) {
                return Error{*check + "  " + totalsLine->sentence};
            }
            return failed(*check);
        }
        if (auto subtotal = watch.primaryUnitEnd(i, static_cast<long>(unit.secondaries.size()))) {
            return refusedText(*subtotal);
        }
        design.push_back(std::move(unit));
    }
    totalsLine.reset();
    if (static_cast<long>(design.size()) != primaryCount) {
        return failed(kRHCPrimaryCountDiffers);
    }
    if (auto ended = watch.descriptionEnd(design)) {
        return refusedText(*ended);
    }
    // A control record above the primary units may still leave a reading that stands, where
    // lines after them (a totals line) make up for those it took.
    if (auto control = controlAbove()) {
        return *control;
    }
    return design;
}

namespace {

// Whether the reading of `supplier` from its second record finds the first, at `where`, to be a
// control record above the primary units: the sentence refusing it, "" where it is none.
std::string controlRecordAbove(RHCUnitRecordSupplier& supplier, std::string_view records,
                               const RHCUnitRecordPlace& where, const RHCUnitRecord& first) {
    if (!supplier.rewind() || !supplier.next(1, 0)) {
        return {};
    }
    RHCControlRecordTrial trial(records, where, first);
    for (;;) {
        // Read with a secondary unit's bounds, the wider, whatever the record turns out to be.
        auto record = supplier.next(1, 1);
        if (!record) {
            trial.end();
            break;
        }
        if (!trial.take(*record)) {
            break;
        }
    }
    return trial.sentence();
}

} // namespace

Result<RHCThreeStageDesign> readRHCUnitRecords(RHCUnitRecordSupplier& supplier, long primaryCount,
                                               RHCUnitCarrier carrier) {
    RHCThreeStageDesign design;
    std::size_t secondaries = 0;
    long lastJ = 0;
    const char* records = carrier == RHCUnitCarrier::Sheet ? "rows" : "records";
    RHCThreeStageUnitWatch watch(records);
    std::optional<std::pair<RHCUnitRecordPlace, RHCUnitRecord>> first;
    // A record named by a totals word is refused by its word before its checks, as a two-stage
    // primary unit is.
    const auto namedAsTotals = [&supplier](const RHCUnitRecord& record, long i,
                                           long j) -> std::optional<Error> {
        std::string totals =
            RHCThreeStageUnitWatch::namedAsTotals(supplier.placeOfLast(), record.id);
        if (totals.empty()) {
            return std::nullopt;
        }
        return supplier.refused({std::move(totals), i, j});
    };
    // The first record refused as a control record above the primary units, where it is one.
    const auto controlAbove = [&]() -> std::optional<Error> {
        if (!first) {
            return std::nullopt;
        }
        std::string control = controlRecordAbove(supplier, records, first->first, first->second);
        if (control.empty()) {
            return std::nullopt;
        }
        return supplier.refused({std::move(control), 1, 0});
    };
    // A failure of the reading, told as a control record where the first record is one.
    const auto failed = [&](Error error) {
        if (!platform::isolation::isToldAlone(error.message)) {
            if (auto control = controlAbove()) {
                return *control;
            }
        }
        return error;
    };
    const auto lastCount = [&design]() {
        return design.empty() ? 0L : static_cast<long>(design.back().secondaries.size());
    };
    // The record where primary unit i begins.  Within the typed count a failure is refused; the
    // record after the description (`past`) is refused only as a totals line, and nothing comes
    // back where it is none.  A record failing for want of a name keeps its failure's message,
    // the totals line's sentence after it.
    const auto primaryRecord = [&](const RHCThreeStageUnitWatch& judge, long i,
                                   bool past) -> Result<std::optional<RHCUnitRecord>> {
        auto primary = supplier.next(i, lastJ);
        if (!primary) {
            if (platform::isolation::isToldAlone(primary.error())) {
                return Error{primary.error()};
            }
            if (const auto nameless = supplier.namelessLast()) {
                if (const auto totals =
                        judge.atPrimaryStart(supplier.placeOfLast(), *nameless, i, lastCount())) {
                    return supplier.refused({totals->sentence, i, lastJ});
                }
            }
            if (past) {
                return std::optional<RHCUnitRecord>();
            }
            return failed(Error{primary.error()});
        }
        if (i == 1) {
            first.emplace(supplier.placeOfLast(), *primary);
        }
        const auto totals = judge.atPrimaryStart(supplier.placeOfLast(), *primary, i, lastCount());
        if (auto refused = namedAsTotals(*primary, i, 0); refused && (!past || totals)) {
            return *refused;
        }
        if (auto check = checkRHCPrimaryRecord(*primary, i, carrier)) {
            if (primary->id.empty() && totals) {
                return Error{*check + "  " + totals->sentence};
            }
            if (past) {
                return std::optional<RHCUnitRecord>();
            }
            return failed(Error{*check});
        }
        if (past) {
            if (totals) {
                return supplier.refused(*totals);
            }
            return std::optional<RHCUnitRecord>();
        }
        return std::optional(std::move(*primary));
    };
    for (long i = 1; i <= primaryCount; ++i) {
        auto read = primaryRecord(watch, i, false);
        if (!read) {
            return Error{read.error()};
        }
        const RHCUnitRecord& primary = **read;
        watch.notePrimary(supplier.placeOfLast(), primary);
        RHCThreeStagePrimary unit{primary, {}};
        for (long j = 1; j <= primary.sample; ++j) {
            lastJ = j + 1;
            if (secondaries == kRHCThreeStageMaxSecondaryUnits) {
                return failed(Error{carrier == RHCUnitCarrier::Table
                                        ? rhcUnitValueMissingMessage(i, j)
                                        : "The P.U./S.U. sheet describes more than 4,000 "
                                          "secondary units."});
            }
            // The last secondary unit of a primary unit may be its subtotal, and that of the last
            // primary unit the totals line of them all.
            const bool closing = j == primary.sample;
            const bool lastOfAll = closing && i == primaryCount;
            auto secondary = supplier.next(i, j);
            if (!secondary) {
                if (const auto nameless = supplier.namelessLast(); nameless && closing) {
                    if (const auto totals = watch.closingSecondary(supplier.placeOfLast(),
                                                                   *nameless, i, j, lastOfAll)) {
                        return supplier.refused({totals->sentence, i, j});
                    }
                }
                if (platform::isolation::isToldAlone(secondary.error())) {
                    return Error{secondary.error()};
                }
                return failed(Error{secondary.error()});
            }
            if (auto refused = namedAsTotals(*secondary, i, j)) {
                return *refused;
            }
            if (auto check = checkRHCSecondaryRecord(*secondary, i, carrier)) {
                if (secondary->id.empty() && closing) {
                    if (const auto totals = watch.closingSecondary(supplier.placeOfLast(),
                                                                   *secondary, i, j, lastOfAll)) {
                        return Error{*check + "  " + totals->sentence};
                    }
                }
                return failed(Error{*check});
            }
            watch.noteSecondary(supplier.placeOfLast(), *secondary);
            unit.secondaries.push_back(std::move(*secondary));
            ++secondaries;
        }
        if (auto subtotal = watch.primaryUnitEnd(i, primary.sample)) {
            return supplier.refused(*subtotal);
        }
        design.push_back(std::move(unit));
    }
    // The record after the description is judged as the units stood before their end was.
    const RHCThreeStageUnitWatch beforeEnd = watch;
    if (auto ended = watch.descriptionEnd(design)) {
        return supplier.refused(*ended);
    }
    auto after = primaryRecord(beforeEnd, primaryCount + 1, true);
    if (!after) {
        return Error{after.error()};
    }
    // A control record above the primary units may still leave a reading that stands, where
    // records after them (a totals line) make up for those it took.
    if (auto control = controlAbove()) {
        return *control;
    }
    return design;
}

} // namespace tolvane::appraisal::variable
