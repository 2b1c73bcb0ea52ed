// What the records of an RHC three-stage description are held to beyond their checks, as every
// unit source's units are (UnitSourceWatch), whatever carries them: the primary units are one
// source's units, the secondary units another's, each primary unit's secondary units a group of
// them.  A record named by a totals word is refused by its word where it is read; a record
// closing its primary unit's secondary units, or all the secondary or all the primary units, with
// their sums and no name or a totals word is refused as their totals line, whether it passed its
// checks or failed them for want of a name, or stands past the typed count; a first primary or
// secondary unit holding the sums of those after it as a control record.
#pragma once

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_design.h"
#include "datasources/unit_source_watch.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::appraisal::variable {

// Where a record lies: `place` ("row 4 of the spreadsheet \"PU\""), the place of its identifier
// where that differs ("the cell A4 of ..."), and its number of units in the universe as written.
struct RHCUnitRecordPlace {
    std::string place;
    std::string idPlace;
    std::string writtenUniverse;
};

// A refusal: its sentence, and the record refused: primary unit i (from 1) and its secondary unit
// j (from 1; 0 for the primary unit's own record).
struct RHCUnitRefusal {
    std::string sentence;
    long primary = 0;
    long secondary = 0;
};

class RHCThreeStageUnitWatch {
public:
    // `records`: what the carrier is made of ("lines", "rows", "records").
    explicit RHCThreeStageUnitWatch(std::string_view records)
        : primaries_(records), secondaries_(records), lastGroup_(records) {}

    // The sentence refusing a record named by a totals word, "" where its name is a unit's.
    static std::string namedAsTotals(const RHCUnitRecordPlace& where, std::string_view id);
    void notePrimary(const RHCUnitRecordPlace& where, const RHCUnitRecord& unit);
    void noteSecondary(const RHCUnitRecordPlace& where, const RHCUnitRecord& unit);
    // The secondary units of primary unit i (from 1), `count` of them, end here: the refusal of
    // the last as their subtotal.
    std::optional<RHCUnitRefusal> primaryUnitEnd(long i, long count);
    // After the description of `design`: the refusal of a control record, then of a totals line.
    std::optional<RHCUnitRefusal> descriptionEnd(const RHCThreeStageDesign& design);

    // A record not noted (its name missing, or past the typed count) where primary unit i would
    // begin, after the i - 1 noted with `lastCount` secondary units in the last: its refusal as
    // the totals line of all the primary units, of the last one's secondary units or of all the
    // secondary units, where it holds their sums and no name or a totals word.
    std::optional<RHCUnitRefusal> atPrimaryStart(const RHCUnitRecordPlace& where,
                                                 const RHCUnitRecord& unit, long i,
                                                 long lastCount) const;
    // The same for a record not noted as secondary unit j of primary unit i, the last of its
    // secondary units: their subtotal, or, where `lastOfAll`, the totals line of every one.
    std::optional<RHCUnitRefusal> closingSecondary(const RHCUnitRecordPlace& where,
                                                   const RHCUnitRecord& unit, long i, long j,
                                                   bool lastOfAll) const;

private:
    datasources::UnitSourceWatch primaries_;
    datasources::UnitSourceWatch secondaries_;
    // The secondary units as they stood before the last primary unit's group ended, so that a
    // record after them may still be judged as their subtotal.
    datasources::UnitSourceWatch lastGroup_;
};

} // namespace tolvane::appraisal::variable
