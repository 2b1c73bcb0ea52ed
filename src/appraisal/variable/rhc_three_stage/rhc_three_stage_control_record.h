// A control record above the primary units of a description, each primary unit followed by its
// secondary units: a first record holding the sums of the primary units described after it.
// Read as the first primary unit, it takes the records after it for its secondary units and the
// reading fails further on (a count, the table's end, a check); read from the second record on,
// the description stands whole.  The trial reads it so, to the end of what stands, within the
// description's limits (50 primary units, 4,000 secondary units), and judges the first record as
// every unit source judges a control record (UnitSourceWatch).
#pragma once

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_watch.h"
#include "datasources/unit_source_watch.h"

#include <array>
#include <string>
#include <string_view>

namespace tolvane::appraisal::variable {

class RHCControlRecordTrial {
public:
    // `records`: what the carrier is made of ("lines", "rows", "records"); `first`: the first
    // record and its place.
    RHCControlRecordTrial(std::string_view records, const RHCUnitRecordPlace& where,
                          const RHCUnitRecord& first);
    // The next record after the first, in order; false once no more is needed (the description
    // read from the second record ended, or reached its limits).
    bool take(const RHCUnitRecord& record);
    // A record that cannot be read ends what stands.
    void end() { open_ = false; }
    // The sentence refusing the first record as a control record, "" where it is none.
    std::string sentence() const { return watch_.controlRecord(); }

private:
    datasources::UnitSourceWatch watch_;
    std::array<double, 5> pending_{}; // the counts of the primary unit being read
    long left_ = 0;                   // its secondary units still to come
    std::size_t primaries_ = 0;
    std::size_t secondaries_ = 0;
    bool open_ = true;
};

} // namespace tolvane::appraisal::variable
