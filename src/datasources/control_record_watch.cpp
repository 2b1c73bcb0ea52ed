#include "datasources/control_record_watch.h"

#include "datasources/amount_decimals.h"
#include "platform/format/quoted_excerpt.h"

#include "datasources/written_number.h"

namespace tolvane::datasources {

namespace {

// ": a control record, which is not an item; leave control records, ... out of the data file."
std::string controlRecordAdvice(const ControlRecordWords& words) {
    return ": a control record, which is not " + std::string(words.item) + "; " +
           std::string(words.leaveOut);
}

} // namespace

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
    const std::string advice = controlRecordAdvice(words_);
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

bool EndCountWatch::note(std::size_t item, std::size_t line, double value,
                         std::string_view written) {
    if (item_ != 0) {
        return false; // a whole item above it: no later one is a count
    }
    item_ = item;
    // As few items as a totals line sums: two amounts and a small whole one are everyday data.
    // A count is written as digits only ("10", not "1e1").
    counts_ =
        item > kLeastItemsSummed && value == static_cast<double>(item - 1) && writtenWhole(written);
    if (counts_) {
        line_ = line;
        written_.assign(written.substr(0, 64));
    }
    return true;
}

std::string EndCountWatch::sentence(std::size_t items) const {
    if (!counts_ || item_ != items) {
        return {};
    }
    return countBelowSentence(line_, written_, words_);
}

std::string countBelowSentence(std::size_t line, std::string_view written,
                               const ControlRecordWords& words) {
    return "Line " + std::to_string(line) + " holds " + platform::quotedExcerpt(written) +
           ", the count of the " + std::string(words.values) + " before it" +
           controlRecordAdvice(words);
}

} // namespace tolvane::datasources
