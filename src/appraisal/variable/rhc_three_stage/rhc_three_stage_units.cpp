#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"

#include "datasources/heading_line.h"
#include "datasources/rhc_primary_units.h"
#include "platform/files/text_file.h"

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

Result<RHCUnitRecord> parseLine(std::string_view line, bool primary, std::size_t number) {
    auto record = datasources::parseRhcUnitLine(line, lineRules(primary));
    if (!record) {
        return Error{std::string(kRHCUnitFileTrouble) + "  Line " + std::to_string(number) + " " +
                     record.error()};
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
    const datasources::HeadingLines heading = datasources::headingLines(lines);
    if (heading.side) {
        return Error{std::string(kRHCUnitFileTrouble) + "  " + heading.side->sentence()};
    }
    std::size_t next = heading.count;
    while (next < lines.size()) {
        if (design.size() == kRHCThreeStageMaxPrimaryUnits) {
            return Error{std::string(kRHCUnitFileTrouble) + "  Line " + std::to_string(next + 1) +
                         " begins primary unit " + std::to_string(design.size() + 1) +
                         ", more than the " + std::to_string(kRHCThreeStageMaxPrimaryUnits) +
                         " primary units the file may hold."};
        }
        const long i = static_cast<long>(design.size()) + 1;
        ++next;
        auto primary = parseLine(lines[next - 1], true, next);
        if (!primary) {
            return Error{primary.error()};
        }
        watch.notePrimary(placeOfLine(next), *primary);
        RHCThreeStagePrimary unit{*primary, {}};
        for (std::int64_t j = 0; j < primary->sample; ++j) {
            if (next == lines.size()) {
                return Error{std::string(kRHCUnitFileTrouble) + "  The file ends after line " +
                             std::to_string(next) + ", before secondary unit " +
                             std::to_string(j + 1) + " of primary unit " + std::to_string(i) + "."};
            }
            if (secondaries == kRHCThreeStageMaxSecondaryUnits) {
                return Error{std::string(kRHCUnitFileTrouble) + "  Line " +
                             std::to_string(next + 1) + " holds a secondary unit beyond the " +
                             std::to_string(kRHCThreeStageMaxSecondaryUnits) +
                             " the file may hold."};
            }
            ++next;
            auto secondary = parseLine(lines[next - 1], false, next);
            if (!secondary) {
                return Error{secondary.error()};
            }
            if (auto failed = checkRHCSecondaryRecord(*secondary, i, RHCUnitCarrier::TextFile)) {
                return Error{*failed};
            }
            watch.noteSecondary(placeOfLine(next), *secondary);
            unit.secondaries.push_back(std::move(*secondary));
            ++secondaries;
        }
        if (auto failed = checkRHCPrimaryRecord(unit.unit, i, RHCUnitCarrier::TextFile)) {
            return Error{*failed};
        }
        if (auto subtotal = watch.primaryUnitEnd(i, static_cast<long>(unit.secondaries.size()))) {
            return refusedText(*subtotal);
        }
        design.push_back(std::move(unit));
    }
    if (static_cast<long>(design.size()) != primaryCount) {
        return Error{kRHCPrimaryCountDiffers};
    }
    if (auto ended = watch.descriptionEnd(design)) {
        return refusedText(*ended);
    }
    return design;
}

Result<RHCThreeStageDesign> readRHCUnitRecords(RHCUnitRecordSupplier& supplier, long primaryCount,
                                               RHCUnitCarrier carrier) {
    RHCThreeStageDesign design;
    std::size_t secondaries = 0;
    long lastJ = 0;
    RHCThreeStageUnitWatch watch(carrier == RHCUnitCarrier::Sheet ? "rows" : "records");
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
    for (long i = 1; i <= primaryCount; ++i) {
        auto primary = supplier.next(i, lastJ);
        if (!primary) {
            return Error{primary.error()};
        }
        if (auto refused = namedAsTotals(*primary, i, 0)) {
            return *refused;
        }
        if (auto failed = checkRHCPrimaryRecord(*primary, i, carrier)) {
            return Error{*failed};
        }
        watch.notePrimary(supplier.placeOfLast(), *primary);
        RHCThreeStagePrimary unit{*primary, {}};
        for (long j = 1; j <= primary->sample; ++j) {
            lastJ = j + 1;
            if (secondaries == kRHCThreeStageMaxSecondaryUnits) {
                return Error{carrier == RHCUnitCarrier::Table
                                 ? rhcUnitValueMissingMessage(i, j)
                                 : "The P.U./S.U. sheet describes more than 4,000 secondary "
                                   "units."};
            }
            auto secondary = supplier.next(i, j);
            if (!secondary) {
                return Error{secondary.error()};
            }
            if (auto refused = namedAsTotals(*secondary, i, j)) {
                return *refused;
            }
            if (auto failed = checkRHCSecondaryRecord(*secondary, i, carrier)) {
                return Error{*failed};
            }
            watch.noteSecondary(supplier.placeOfLast(), *secondary);
            unit.secondaries.push_back(std::move(*secondary));
            ++secondaries;
        }
        if (auto subtotal = watch.primaryUnitEnd(i, primary->sample)) {
            return supplier.refused(*subtotal);
        }
        design.push_back(std::move(unit));
    }
    if (auto ended = watch.descriptionEnd(design)) {
        return supplier.refused(*ended);
    }
    return design;
}

} // namespace tolvane::appraisal::variable
