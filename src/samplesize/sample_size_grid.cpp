/*
 * Gives a grid its starting state, looks up row precisions and rounds halves up.
 */
#include "samplesize/sample_size_grid.h"

#include <cmath>

namespace tolvane::samplesize {

double GridRequest::fraction(int row) const {
    return row < 5 ? kFixedPrecisionFractions[static_cast<std::size_t>(row)] : otherFraction;
}

SampleSizeGrid::SampleSizeGrid() {
    for (auto& row : size) {
        row.fill(kNotRequested);
    }
}

double roundHalfUp(double x) {
    // Halves move upwards for negative numbers as well: 2.5 gives 3, but -2.5 gives -2, where
    // std::round would give -3.
    return std::floor(x + 0.5);
}

} // namespace tolvane::samplesize
