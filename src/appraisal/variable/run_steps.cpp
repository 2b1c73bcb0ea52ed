/*
 * Turns the text of a count box into a number within given limits, and records a run's caller and
 * output device in the program state, which takeReportOutput does only once the report request has
 * passed its check.
 */
#include "appraisal/variable/run_steps.h"

#include "reports/report_writer.h"

#include <charconv>

namespace tolvane::appraisal::variable {

Result<long> parseCountBox(const std::string& text, long minimum, long maximum,
                           const CountBoxMessages& messages) {
    if (text.empty()) {
        return Error{messages.enterNumber};
    }
    long count = 0;
    // Parsing stops at the first character that does not fit, so "12a" yields 12 with `end` short
    // of the text's end; the test of `end` below refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc::result_out_of_range) {
        return Error{messages.aboveMaximum};
    }
    if (error != std::errc{} || end != text.data() + text.size()) {
        return Error{messages.enterNumber};
    }
    if (count < minimum) {
        return Error{messages.belowMinimum};
    }
    if (count > maximum) {
        return Error{messages.aboveMaximum};
    }
    return count;
}

void takeRunOutput(state::ProgramState& state, std::optional<state::InputCallerCode> caller,
                   state::OutputDeviceLetter device, platform::PrinterSink* printer) {
    // Without a caller the state keeps the InputCaller it had.
    if (caller) {
        state.InputCaller = *caller;
    }
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }
    state.OutputDevice = device;
}

Status takeReportOutput(const reports::ReportRequest& report, state::ProgramState& state,
                        state::InputCallerCode caller) {
    if (auto check = reports::checkReportRequest(report); !check) {
        return check;
    }
    takeRunOutput(state, caller, report.device, report.printer);
    return {};
}

} // namespace tolvane::appraisal::variable
