/*
 * Turns selected single numbers into rows, keeping their sequence; each value goes first and the
 * other three places stay 0.
 */
#include "randomnumbers/random_number_run.h"

namespace tolvane::randomnumbers {

std::vector<DrawnRow> rowsOf(const std::vector<SelectedNumber>& numbers) {
    std::vector<DrawnRow> rows;
    rows.reserve(numbers.size());
    for (const SelectedNumber n : numbers) {
        rows.push_back(DrawnRow{n.order, {n.value, 0, 0, 0}});
    }
    return rows;
}

} // namespace tolvane::randomnumbers
