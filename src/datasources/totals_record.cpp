#include "datasources/totals_record.h"

namespace tolvane::datasources {

std::optional<std::string> TotalsRecordWatch::itemsEnd() {
    std::optional<std::string> place = std::move(last_);
    last_.reset();
    totals_.restart();
    if (!place) {
        return std::nullopt;
    }
    if (!place->empty()) {
        (*place)[0] = static_cast<char>((*place)[0] - ('a' - 'A'));
    }
    return *place + " holds " + (lastCount_ == 1 ? "an amount" : "amounts") +
           " equal to the sum of the items before it, and no item follows it: a totals line, "
           "which is not an item; leave totals and subtotals out of the data.";
}

} // namespace tolvane::datasources
