// The stratified variable sample-size part of the program-wide state record: the strata the
// user describes, the settings of the last run, its result tables and its note flags.  Every
// table starts at index 0, which is not used: strata run 1..500, precision rows 1..6 (1, 2, 5,
// 10, 15 percent, "Other") and confidence columns 1..4 (80, 90, 95, 99 percent).  A known total
// keeps its allocation in row 1, column 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::state {

inline constexpr int kMaxSizeStrata = 500;

// The size of a cell that was not requested.
inline constexpr std::int64_t kSizeNotRequested = -99;

// One value per stratum 0..500.
template <class T> using PerSizeStratum = std::vector<T>;
// One value per cell (row 0..6, column 0..4) and stratum 0..500.
template <class T> using PerCellStratum = std::array<std::array<std::vector<T>, 5>, 7>;

template <class T> PerCellStratum<T> cellStrataTable(const T& value) {
    PerCellStratum<T> table;
    for (auto& row : table) {
        for (auto& cell : row) {
            cell.assign(kMaxSizeStrata + 1, value);
        }
    }
    return table;
}

enum class StratNote { UnderThirty = 1, Reduced = 2, TotalDiffers = 3 };

struct StratifiedSizeState {
    // The strata table, filled by the strata dialog.
    PerSizeStratum<std::string> StratumName = PerSizeStratum<std::string>(kMaxSizeStrata + 1);
    PerSizeStratum<double> StratumMean = PerSizeStratum<double>(kMaxSizeStrata + 1, 0.0);
    PerSizeStratum<double> StratumStdDev = PerSizeStratum<double>(kMaxSizeStrata + 1, 0.0);
    PerSizeStratum<double> StratumUniverseSize = PerSizeStratum<double>(kMaxSizeStrata + 1, 0.0);

    // Run settings.  `StratSampleSizeKnown` is shown as "KNOWN" / "UNKNOWN".
    bool StratSampleSizeKnown = false;
    std::array<double, 5> ZValue{}; // z of columns 1..4
    // The stratum shown: in the strata dialog 1..N, on the results forms 1..N or 0 (total).
    long CurrentSizeStratum = 0;
    // The number of strata of the last completed run: the results forms page within it.
    long RunStrata = 0;

    // Results.
    PerCellStratum<std::int64_t> AllocatedSampleSize = cellStrataTable<std::int64_t>(0);
    PerCellStratum<std::string> AllocatedSampleSizeMark = cellStrataTable<std::string>({});
    PerCellStratum<std::string> AllocatedSampleSizeText = cellStrataTable<std::string>({});
    std::array<std::array<double, 5>, 7> GridSampleSize{};
    std::array<std::array<std::string, 5>, 7> GridSampleSizeText;
    PerSizeStratum<double> StratumSampleShare = PerSizeStratum<double>(kMaxSizeStrata + 1, 0.0);
    PerSizeStratum<double> StratumAllocationRatio = PerSizeStratum<double>(kMaxSizeStrata + 1, 0.0);
    std::array<double, 5> AchievedPrecision{}; // known total, columns 1..4, a fraction
    double EstimatedMean = 0.0;
    double EstimatedStdDev = 0.0;
    std::int64_t SampleSizeUniverse = 0;
    double StratTotalRequested = 0.0;
    double StratTotalCalculated = 0.0;

    // Known total: no stratum was left free, each held at its universe size or at 2, so the
    // total could not be brought to the one requested (the (#) and (!) notes say so).
    bool StratEveryStratumHeld = false;

    // Note flags 1..3 ((*), (#), (!)); a run sets all three to false first.
    std::array<bool, 4> StratNoteFlag{};

    bool note(StratNote which) const { return StratNoteFlag[static_cast<std::size_t>(which)]; }
    void setNote(StratNote which) { StratNoteFlag[static_cast<std::size_t>(which)] = true; }
};

} // namespace tolvane::state
