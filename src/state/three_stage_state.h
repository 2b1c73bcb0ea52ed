// The part of the program-wide record that the three-stage variable appraisal, its File
// Information form and its results form share: which unit and data files were chosen, the
// database tables, and the figures of the primary and secondary units of the last run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::state {

struct ThreeStageVariableState {
    // Set by the File Information form's three Open buttons (true when the dialog gave a file);
    // all three start false at every "Specify Input Information".
    bool PrimaryFileChosen = false;
    bool SecondaryFileChosen = false;
    bool ThreeStageDataFileChosen = false;

    // The three tables chosen on the three-stage database picker.
    std::string AccessTableName;    // primary units
    std::string SecondaryTableName; // secondary units
    std::string DataTableName;      // sample data

    // The figures of the last completed run.  Primary units are numbered i = 1..PUSampleCount
    // and secondary units j = 1..SUSampleCount (element 0 unused); PUSecondaryRange[i] holds the
    // first and the last j of primary unit i.
    std::vector<std::string> PrimaryUnitId;
    std::vector<std::string> SecondaryUnitId;
    std::vector<std::array<std::int64_t, 2>> PUSecondaryRange;
    // Per primary unit i, component c and value kind k (1..3): 1 items sampled, 2 nonzero items,
    // 4 secondary units in its universe, 5 its estimated total (components 0 and 3 unused).
    std::vector<std::array<std::array<double, 4>, 6>> ThreeStagePUSummary;
    // Per primary unit i and kind k: the mean of its secondary units' estimated totals.
    std::vector<std::array<double, 4>> ThreeStagePUValue;

    std::int64_t PUUniverseCount = 0;
    std::int64_t PUSampleCount = 0;
    std::int64_t SUUniverseCount = 0;
    std::int64_t SUSampleCount = 0;
    std::int64_t TSUUniverseCount = 0;
    std::int64_t TSUSampleCount = 0;
};

} // namespace tolvane::state
