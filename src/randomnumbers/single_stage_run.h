// The single-stage run of the CONTINUE button: every check first, then the table name, the
// draw, and the chosen channels, each written whole or not at all.  The form gathers the
// inputs, calls this, and shows the refusal or the messages of the outcome.
#pragma once

#include "platform/printer_sink.h"
#include "randomnumbers/single_stage_checks.h"
#include "state/random_state.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::randomnumbers {

struct SingleStageInputs {
    std::string auditName;
    SingleStageBoxes boxes;
    bool seedTyped = false; // the option "yes"
    std::string seedText;
    bool textFile = false;
    bool printer = false;
    bool accessFile = false;
    bool excelFile = false;
    bool flatFile = false;
    std::string textFileName;
    std::string databaseFileName;
    std::string workbookFileName;
    std::string flatFileName;
};

struct SingleStageEnvironment {
    // Asks for the tables' base name with the given prompt; nothing when the user cancels.
    std::function<std::optional<std::string>(const std::string& prompt)> askTableName;
    // The printer, when the printer is chosen.
    platform::PrinterSink* printer = nullptr;
};

struct SingleStageOutcome {
    // The run stopped: the message to show (empty when the user cancelled the table name and
    // nothing is to be shown) and what the form then clears.
    std::optional<FormRefusal> refusal;
    bool messageUnderBusyPointer = false;
    bool zeroEmptyQuantities = false; // write "0" into the empty quantity boxes
    // The run completed: the messages to show, in order (a channel's failure, the transfers).
    std::vector<std::string> messages;
    bool completed() const { return !refusal.has_value(); }
};

// Runs the single-stage draw.  Sets the run's variables of `state` as far as the run gets.
SingleStageOutcome runSingleStage(const SingleStageInputs& inputs,
                                  const SingleStageEnvironment& environment,
                                  state::RandomNumberState& state);

} // namespace tolvane::randomnumbers
