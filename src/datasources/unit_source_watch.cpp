#include "datasources/unit_source_watch.h"

#include "datasources/written_number.h"

namespace tolvane::datasources {

namespace {

// The last word of a unit's name, where a text unit file's line holds the word before its
// counts.
std::string_view lastWord(std::string_view name) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t end = name.find_last_not_of(kBlanks);
    if (end == std::string_view::npos) {
        return {};
    }
    const std::size_t before = name.find_last_of(kBlanks, end);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    return name.substr(start, end + 1 - start);
}

} // namespace

UnitSourceWatch::UnitSourceWatch(std::string_view records)
    : control_(ControlRecordWords{"counts", records, "a unit",
                                  "leave control records and totals out of the units."}) {}

std::string UnitSourceWatch::namedAsTotals(const std::string& place, std::string_view id) {
    const std::string_view word = lastWord(id);
    if (wordAmongNumbers(word) != NumberFault::TotalsLine) {
        return {};
    }
    return placeOpening(place) + " " +
           numberRefusalReason({NumberFault::TotalsLine, std::string(word.substr(0, 64))},
                               SourceHolds::Units);
}

void UnitSourceWatch::note(const std::string& place, std::string_view id,
                           std::span<const double> counts, std::string_view written) {
    if (all_.items() == 0) {
        firstPlace_ = place;
        control_.note(1, counts, written, false);
    }
    all_.add(counts);
    const bool nameless = namesNoItem(id);
    group_.note(counts, place, nameless);
    whole_.note(counts, place, nameless);
}

std::string
UnitSourceWatch::endedWith(const std::string& place, std::string_view id,
                           std::span<const double> counts, std::string_view units,
                           std::string (UnitSourceWatch::*end)(std::string_view)) const {
    // A unit with a name is none of their totals lines (note() tells so too): no copy to judge.
    if (!namesNoItem(id)) {
        return {};
    }
    // Judged on a copy, as if the unit were noted and the units ended there.
    UnitSourceWatch judged = *this;
    judged.note(place, id, counts, {});
    return (judged.*end)(units);
}

std::string UnitSourceWatch::controlRecord() const {
    const std::string why = control_.reason(all_, false);
    return why.empty() ? why : placeOpening(firstPlace_) + " " + why;
}

} // namespace tolvane::datasources
