#include "appraisal/variable/rhc_three_stage/rhc_three_stage_control_record.h"

namespace tolvane::appraisal::variable {

RHCControlRecordTrial::RHCControlRecordTrial(std::string_view records,
                                             const RHCUnitRecordPlace& where,
                                             const RHCUnitRecord& first)
    : watch_(records) {
    watch_.note(where.place, first.id, datasources::rhcUnitCounts(first), where.writtenUniverse);
}

bool RHCControlRecordTrial::take(const RHCUnitRecord& record) {
    // A record without a name (an empty row, a blank line) ends the description.
    if (!open_ || record.id.empty()) {
        open_ = false;
        return false;
    }
    if (left_ > 0) {
        if (++secondaries_ > kRHCThreeStageMaxSecondaryUnits) {
            open_ = false;
            return false;
        }
        // A primary unit counts once its secondary units are all there.
        if (--left_ == 0) {
            watch_.noteLater(pending_);
            ++primaries_;
        }
        return true;
    }
    // A record that cannot begin a primary unit ends the description.
    if (primaries_ == kRHCThreeStageMaxPrimaryUnits || record.sample < 1) {
        open_ = false;
        return false;
    }
    pending_ = datasources::rhcUnitCounts(record);
    left_ = static_cast<long>(record.sample);
    return true;
}

} // namespace tolvane::appraisal::variable
