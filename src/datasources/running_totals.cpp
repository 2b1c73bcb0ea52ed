#include "datasources/running_totals.h"

namespace tolvane::datasources {

void RunningTotals::start(std::size_t columns) {
    count_ = columns;
    held_.fill(Column{});
    if (columns > kHeldColumns) {
        more_.assign(columns, Column{});
    } else {
        more_.clear();
    }
}

void RunningTotals::restart() {
    start(0);
    items_ = 0;
    mixed_ = false;
}

} // namespace tolvane::datasources
