// One whole attribute sample-size determination as OK performs it: the input checks, the report
// file check, the stored inputs, the search, the size texts and the report.  What it asks of
// the windows goes through an interface, so the run is the same with windows and in tests; the
// form only gathers the boxes, calls, and shows the outcome.
#pragma once

#include "platform/printer_sink.h"
#include "platform/result.h"
#include "samplesize/attribute_inputs.h"
#include "state/codes.h"
#include "state/program_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::samplesize {

struct AttributeRunRequest {
    std::string rateText; // the boxes' texts; an empty box reads as "0"
    std::string rangeText;
    std::string universeText;
    std::array<bool, 4> levels{}; // 80, 90, 95, 99 percent ticked
    bool allLevels = false;       // "All" ticked: every level is printed
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string textFilePath; // the Save dialog's file name (text file devices)
};

// What the run tells the windows on its way.
class SampleSizeRunWindows {
public:
    virtual ~SampleSizeRunWindows() = default;
    // The computation starts (after the checks): the busy pointer goes up.
    virtual void computing() = 0;
};

struct AttributeRunOutcome {
    // An input refused: the box to clear (or not) and focus, and the message.  Nothing else
    // changed.
    std::optional<AttributeInputProblem> problem;
    // The report file could not be opened: nothing was computed.
    std::string stopMessage;
    // No level was ticked, so every level was searched: the form ticks them all (set once the
    // checks pass, whatever follows).
    bool everyLevelTicked = false;
    // The sizes were computed and stored; the results form is to be shown.
    bool computed = false;
    // The report could not be written (shown before the results form).
    std::string reportMessage;
    // Lines a stopped width evaluation writes on the form.
    std::vector<std::string> diagnostics;
};

// Runs the determination against the program-wide state: the inputs, the sizes of levels 1 to 4,
// the under-30 flag, the size texts the results form shows and the report prints, and the
// report file's name.  The printer, when there is one, gets the report font in every run that
// passes the checks and the report when the device asks for it.
AttributeRunOutcome runAttributeSampleSize(const AttributeRunRequest& request,
                                           SampleSizeRunWindows& windows,
                                           platform::PrinterSink* printer,
                                           state::ProgramState& state);

} // namespace tolvane::samplesize
