/*
 * Tables grow when at() reaches past their end, while get() returns zero there without growing
 * them.
 */
#include "state/variable_results_state.h"

namespace tolvane::state {

double& GroupKindTable::at(std::size_t group, std::size_t kind) {
    if (group >= rows_.size()) {
        // Growth may move the rows, invalidating references from earlier at() calls.
        rows_.resize(group + 1, std::array<double, 4>{});
    }
    return rows_[group][kind];
}

double GroupKindTable::get(std::size_t group, std::size_t kind) const {
    return group < rows_.size() && kind < 4 ? rows_[group][kind] : 0.0;
}

void GroupKindTable::reset(std::size_t groups) {
    rows_.assign(groups, std::array<double, 4>{});
}

long& GroupTable::at(std::size_t group) {
    if (group >= rows_.size()) {
        // On an empty table, at(3) creates groups 0 to 3, all zero.
        rows_.resize(group + 1, 0);
    }
    return rows_[group];
}

long GroupTable::get(std::size_t group) const {
    return group < rows_.size() ? rows_[group] : 0;
}

} // namespace tolvane::state
