// The part of a random-number run that every generator form shares, once its boxes have passed
// their checks: the output files checked and opened beside their targets, the seed, the table
// name, the draw, and each chosen channel written whole or not at all.  A stop before the draw
// leaves every file of the user's as it was.
#pragma once

#include "platform/printer_sink.h"
#include "platform/result.h"
#include "randomnumbers/random_number_run.h"
#include "randomnumbers/random_output_layout.h"
#include "randomnumbers/single_stage_checks.h"
#include "randomnumbers/wichmann_hill_generator.h"
#include "state/random_state.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::randomnumbers {

// What a generator form passes to its run besides its number boxes.
struct RandomRunChoices {
    std::string auditName;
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
    // The superseded forms use a typed seed unchecked, an empty box giving 0.
    SeedRule seedRule = SeedRule::TwoDecimals;

    bool anyOutput() const { return textFile || printer || accessFile || excelFile || flatFile; }
};

struct RandomRunEnvironment {
    // Asks for the tables' base name with the given prompt; nothing when the user cancels.
    std::function<std::optional<std::string>(const std::string& prompt)> askTableName;
    // The printer, when the printer is chosen.
    platform::PrinterSink* printer = nullptr;
};

struct RandomRunOutcome {
    // The run stopped: the message to show (empty when the user cancelled the table name and
    // nothing is to be shown) and what the form then clears.
    std::optional<FormRefusal> refusal;
    bool messageUnderBusyPointer = false;
    bool zeroEmptyQuantities = false; // write "0" into the empty quantity boxes
    // The run completed: the messages to show, in order (a channel's failure, the transfers).
    std::vector<std::string> messages;
    bool completed() const { return !refusal.has_value(); }
};

// The figures of a run whose boxes passed their checks.
struct CheckedQuantities {
    int sequential = 0;
    int spares = 0;
    double frameSize = 0.0;
};

// Draws the rows of a run from its seed: the sequential rows ascending, the spares in the order
// drawn (and, for the single stage, their sum); fails with a message when the draw cannot be
// ordered.
using RunDraw = std::function<Result<RandomNumberRun>(double seed)>;

// A draw whose rows come ready (sets, frames) as the run's rows; its failure as it is.
template <typename Drawn> Result<RandomNumberRun> runOfDrawnRows(Result<Drawn> drawn) {
    if (!drawn) {
        return Error{drawn.error()};
    }
    RandomNumberRun run;
    run.sequential = std::move(drawn->sequential);
    run.spares = std::move(drawn->spares);
    return run;
}

// Runs from the opening of the output files to the messages of the outcome.  Sets the run's
// variables of `state` (audit name, counts, frame size, text file name, table name, seed) as
// far as the run gets.
RandomRunOutcome runRandomNumbers(const RandomRunChoices& choices,
                                  const CheckedQuantities& quantities,
                                  const RandomOutputLayout& layout, const RunDraw& draw,
                                  const RandomRunEnvironment& environment,
                                  state::RandomNumberState& state);

// The outcome of a run stopped by a box check.
RandomRunOutcome refusedRun(const FormRefusal& refusal, bool messageUnderBusyPointer,
                            bool zeroEmptyQuantities);

} // namespace tolvane::randomnumbers
