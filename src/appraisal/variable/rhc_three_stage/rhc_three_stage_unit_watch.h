// What the records of an RHC three-stage description are held to beyond their checks, as every
// unit source's units are (UnitSourceWatch), whatever carries them: the primary units are one
// source's units, the secondary units another's, each primary unit's secondary units a group of
// them.  A record named by a totals word is refused by its word where it is read; a record
// closing its primary unit's secondary units, or all the secondary or all the primary units, with
// their sums and no name or a totals word is refused as their totals line; a first primary or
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
        : primaries_(records), secondaries_(records) {}

    // The sentence refusing a record named by a totals word, "" where its name is a unit's.
    static std::string namedAsTotals(const RHCUnitRecordPlace& where, std::string_view id);
    void notePrimary(const RHCUnitRecordPlace& where, const RHCUnitRecord& unit);
    void noteSecondary(const RHCUnitRecordPlace& where, const RHCUnitRecord& unit);
    // The secondary units of primary unit i (from 1), `count` of them, end here: the refusal of
    // the last as their subtotal.
    std::optional<RHCUnitRefusal> primaryUnitEnd(long i, long count);
    // After the description of `design`: the refusal of a control record, then of a totals line.
    std::optional<RHCUnitRefusal> descriptionEnd(const RHCThreeStageDesign& design);

private:
    datasources::UnitSourceWatch primaries_;
    datasources::UnitSourceWatch secondaries_;
};

} // namespace tolvane::appraisal::variable
