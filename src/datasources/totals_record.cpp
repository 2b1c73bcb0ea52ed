#include "datasources/totals_record.h"

#include "datasources/written_number.h"

#include <algorithm>

namespace tolvane::datasources {

bool namesNoItem(std::string_view item) {
    if (item.find_first_not_of(" \t") == std::string_view::npos) {
        return true;
    }
    while (!item.empty()) {
        const std::size_t start = item.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(item.find_first_of(" \t", start), item.size());
        if (wordMeaning(item.substr(start, end - start)) == WordMeaning::Totals) {
            return true;
        }
        item.remove_prefix(end);
    }
    return false;
}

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
