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

namespace {

void capitalOpening(std::string& place) {
    if (!place.empty() && place[0] >= 'a' && place[0] <= 'z') {
        place[0] = static_cast<char>(place[0] - ('a' - 'A'));
    }
}

} // namespace

std::string placeOpening(std::string place) {
    capitalOpening(place);
    return place;
}

std::optional<std::string> TotalsRecordWatch::endedPlace() {
    std::optional<std::string> place = std::move(last_);
    last_.reset();
    totals_.restart();
    // Opened in place: a string moved out of the optional and back trips GCC's -O3 flow analysis.
    if (place) {
        capitalOpening(*place);
    }
    return place;
}

std::optional<std::string> TotalsRecordWatch::unitsEnd(std::string_view units) {
    const std::optional<std::string> place = endedPlace();
    if (!place) {
        return std::nullopt;
    }
    return *place + " holds counts equal to the sums of " + std::string(units) +
           " before it, and closes them: a totals line, which is not a unit; leave totals and "
           "subtotals out of the units.";
}

std::optional<std::string> TotalsRecordWatch::itemsEnd() {
    const std::optional<std::string> place = endedPlace();
    if (!place) {
        return std::nullopt;
    }
    return *place + " holds " + (lastCount_ == 1 ? "an amount" : "amounts") +
           " equal to the sum of the items before it, and no item follows it: a totals line, "
           "which is not an item; leave totals and subtotals out of the data.";
}

} // namespace tolvane::datasources
