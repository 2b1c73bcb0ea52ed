// The random-number part of the program-wide state record: what the last run leaves for the
// results form, and what the "File Name(s)" button records for the file-name review dialog.
#pragma once

#include "state/frame_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace tolvane::state {

// The kinds of output file a "File Name(s)" button asks for (the review dialog's rows).
enum class OutputFileKindCode : std::int16_t {
    None = 0,
    TextFile = 1,
    AccessDatabase = 2,
    ExcelWorkbook = 3,
    FlatFile = 4,
};

struct RandomNumberState {
    // The last run.
    double RandomSum = 0.0; // every accepted number, sequential and spares
    std::string AuditName;
    int SequentialCount = 0;
    int SpareCount = 0;
    std::int32_t RangeLow = 0;
    std::int32_t RangeHigh = 0;
    double FrameSize = 0.0;
    std::string TextFileName;    // kept from run to run when no text file is chosen
    std::string OutputTableName; // the typed table base name
    double SeedUsed = 0.0;

    // The last RHC selection: the number of units read and the two seeds as used.
    std::int32_t UniverseSize = 0;
    double RHCSeed1 = 0.0;
    double RHCSeed2 = 0.0;

    // The frames generators' frames.
    FrameState frames;

    // The kinds chosen by the last "File Name(s)" click, in dialog order (entries 1..count).
    int OutputFileCount = 0;
    std::array<OutputFileKindCode, 11> OutputFileKind{};
};

} // namespace tolvane::state
