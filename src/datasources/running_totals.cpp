#include "datasources/running_totals.h"

namespace tolvane::datasources {

void RunningTotals::restart() {
    columns_.clear();
    items_ = 0;
    mixed_ = false;
}

} // namespace tolvane::datasources
