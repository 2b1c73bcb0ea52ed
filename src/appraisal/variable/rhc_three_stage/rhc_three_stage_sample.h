// Cuts the sample values of an RHC three-stage appraisal into its secondary units.  The data
// carry no unit markers: secondary unit s receives the next m_s values, m_s its sample size in
// the P.U./S.U. description.  The source must hold exactly the described number of values.
#pragma once

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_design.h"
#include "appraisal/variable/sample_moments.h"
#include "datasources/sample_record_source.h"
#include "platform/result.h"
#include "state/codes.h"

#include <string>
#include <vector>

namespace tolvane::appraisal::variable {

// "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN LINE NUMBER " & n & ".", n the record's line, row or
// record number in its source.
std::string rhcUnequalPairingMessage(long position);

// One sample per secondary unit, in the design's order.  Refuses, naming the secondary unit and
// its primary unit, a source that holds fewer values for a unit than its sample size (a group
// marker in the data ends a unit early) or more values than the sizes add up to; a second
// value above the marker threshold beside an ordinary first is refused as unequally paired.
// The source's own messages (unreadable files, values that are not numbers) come through.
Result<std::vector<GroupSample>> splitRHCThreeStageSample(datasources::SampleRecordSource& source,
                                                          state::DataFormatCode format,
                                                          const RHCThreeStageDesign& design);

} // namespace tolvane::appraisal::variable
