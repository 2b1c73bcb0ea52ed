// "CONTINUE" of the stratified multistage attribute appraisal: the entries checked and combined,
// the report written, and the figures handed to the results form through the program-wide
// record, with the labels of the run.
#pragma once

#include "appraisal/attribute/stratified_multistage/multistage_attribute_report.h"
#include "state/program_state.h"

#include <string>
#include <vector>

namespace tolvane::appraisal::attribute {

inline constexpr const char* kMultistageTooLarge =
    "The projected quantity or its limits are too large for this program to show.";

struct MultistageAttributeRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    MultistageAttributeReportNames names;          // dataFileName empty unless the values were read
    std::vector<MultistageAttributeEntry> entries; // strata 1, 2, ... at 0, 1, ...
    int strataCount = 0;                           // the number of strata box
    std::string dataFileRead;                      // the labels kept for the results form
    std::string dataFileSaved;
};

// A failure is the message to show; the record then keeps the previous run's figures and
// output device.
Result<MultistageAttributeAppraisal>
runStratifiedMultistageAttribute(const MultistageAttributeRequest& request,
                                 platform::PrinterSink* printer, state::ProgramState& state);

// The results form's list line of stratum h: the stratum number with its sign place in 4
// columns, the estimate in 10 and the standard error in 8 ("###,###,##0.00"), five blanks and
// the universe size rounded half to even ("###,###,###,###").
std::string multistageAttributeListLine(int h, double estimate, double stdError, double universe);

} // namespace tolvane::appraisal::attribute
