// The part of the program-wide record that the RHC variable appraisals, their File Information
// form, their data-source dialogs, their summary screens and their results forms share: which
// sources were chosen, the database tables, and the primary-unit figures of the last run.
#pragma once

#include "state/variable_results_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::state {

struct RHCVariableState {
    // Set by the RHC File Information form: a data file (text file, workbook or database) and,
    // for text files, a unit file were chosen.
    bool DataFileChosen = false;
    bool UniverseFileChosen = false;
    // The two tables chosen on the RHC database picker.
    std::string DataTableName;     // sample data
    std::string UniverseTableName; // the unit table

    // The primary units of the last run, i = 1..PUSampleCount (element 0: the sums over them).
    std::int64_t PUSampleCount = 0;
    std::vector<std::string> PrimaryUnitId;
    std::vector<double> PUSize;                    // z_i
    std::vector<double> PUGroupSize;               // Z_g
    std::vector<std::int64_t> PUGroupCount;        // N_g
    std::vector<std::array<double, 4>> PUValueSum; // per unit and kind: the sum of the values
    // Per primary unit and kind: its total variance (within plus between); element (0, k) the
    // variance of the estimated total.
    GroupKindTable RHCTotalVariance;
    // The number of primary units in the universe (the sum of the sampled units' N_g).
    double FrameSize = 0.0;

    // The primary unit on view on the RHC summary screens and results form: 1 to PUSampleCount,
    // 0 for the totals or the overall page.
    long ShownPrimaryUnit = 1;
};

} // namespace tolvane::state
