#include "datasources/control_record_watch.h"
#include "platform/format/quoted_excerpt.h"

#include "datasources/written_number.h"

namespace tolvane::datasources {

void ControlRecordWatch::note(std::size_t line, std::span<const double> amounts,
                              std::string_view written, bool whole) {
    line_ = line;
    amounts_.assign(amounts.begin(), amounts.end());
    written_.assign(written.substr(0, 64));
    whole_ = whole && amounts.size() == 1;
}

std::string ControlRecordWatch::sentence(const RunningTotals& totals, bool amountsAlone) const {
    const std::string why = reason(totals, amountsAlone);
    return why.empty() ? why : "Line " + std::to_string(line_) + " " + why;
}

std::string ControlRecordWatch::reason(const RunningTotals& totals, bool amountsAlone) const {
    if (line_ == 0) {
        return {};
    }
    const std::string advice = ": a control record, which is not " + std::string(words_.item) +
                               "; " + std::string(words_.leaveOut);
    const std::string holds = "holds " + platform::quotedExcerpt(written_);
    if (totals.firstSumsTheRest(amounts_)) {
        return holds + ", the sum of the " + std::string(words_.values) + " of the " +
               std::string(words_.records) + " after it" + advice;
    }
    // A count of two items or more: one amount above a single one tells nothing.
    const std::size_t rest = totals.items() - 1;
    if (amountsAlone && whole_ && !laterWhole_ && rest >= 2 &&
        amounts_.front() == static_cast<double>(rest)) {
        return holds + ", the count of the " + std::string(words_.values) + " after it" + advice;
    }
    return {};
}

} // namespace tolvane::datasources
