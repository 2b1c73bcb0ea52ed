// The grid of variable sample sizes shared by the probe-sample and the error-rate methods:
// six precision rows (1, 2, 5, 10, 15 percent and one "Other" percentage) by four confidence
// columns (80, 90, 95, 99 percent).
#pragma once

#include <array>

namespace tolvane::samplesize {

inline constexpr int kPrecisionRows = 6;
inline constexpr int kConfidenceColumns = 4;

// The size of a cell that was not requested.
inline constexpr double kNotRequested = -99.0;

// The fixed precision fractions of rows 1 to 5; row 6 is the "Other" percentage / 100.
inline constexpr std::array<double, 5> kFixedPrecisionFractions = {0.01, 0.02, 0.05, 0.10, 0.15};

// Which cells to compute: a cell is computed only when its own row and its own column are asked
// for (the "All" boxes take no part).
struct GridRequest {
    std::array<bool, kPrecisionRows> rows{};
    std::array<bool, kConfidenceColumns> columns{};
    double otherFraction = 0.0; // precision of row 6 as a fraction (0 when not asked for)
    std::array<double, kConfidenceColumns> z{}; // two-sided normal quantile of each column

    // The precision fraction of row r (0-based).
    double fraction(int row) const;
};

struct SampleSizeGrid {
    // size[row][column], 0-based; kNotRequested where the cell was not asked for.
    std::array<std::array<double, kConfidenceColumns>, kPrecisionRows> size;
    bool underThirty = false; // some computed size is below 30

    SampleSizeGrid();
};

// Int(x + 0.5): the largest whole number not above x + 0.5 (halves rounded up).
double roundHalfUp(double x);

} // namespace tolvane::samplesize
