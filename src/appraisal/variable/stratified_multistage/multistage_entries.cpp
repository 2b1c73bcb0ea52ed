/*
 * Keeps the typed or file-read figures per stratum, with a flag for each field that says whether
 * its value counts, and turns values into box text and back. A value enters through store or
 * takePairs, which raise the flags; withdraw and countEntered lower them. pairs copies values
 * whatever their flags, so firstIncomplete has to be asked first.
 */
#include "appraisal/variable/stratified_multistage/multistage_entries.h"

#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"

#include <algorithm>

namespace tolvane::appraisal::variable {

// An h outside 1 to 500 is clamped to the nearest end, so 0 reaches stratum 1 and 501 reaches
// stratum 500, and the unused index 0 is not touched.
const MultistageEntries::Entry& MultistageEntries::entry(int h) const {
    return entries_.at(static_cast<std::size_t>(std::clamp(h, 1, kMaxMultistageStrata)));
}

MultistageEntries::Entry& MultistageEntries::entry(int h) {
    return entries_.at(static_cast<std::size_t>(std::clamp(h, 1, kMaxMultistageStrata)));
}

const StratumPair& MultistageEntries::pair(int h) const {
    return entry(h).values;
}

bool MultistageEntries::given(int h, EntryField field) const {
    const Entry& e = entry(h);
    return field == EntryField::Estimate ? e.estimateGiven : e.stdErrorGiven;
}

bool MultistageEntries::countEntered(int count) {
    // After a clearing for 5, another 5 changes nothing, while 8 clears strata 1 to 8 and 3 clears
    // strata 1 to 3, leaving 4 and up as they were.
    if (count <= 0 || count > kMaxMultistageStrata || count == clearedFor_) {
        return false;
    }
    for (int h = 1; h <= count; ++h) {
        entry(h) = Entry{};
    }
    clearedFor_ = count;
    return true;
}

void MultistageEntries::forgetCount() {
    clearedFor_ = 0;
}

void MultistageEntries::store(int h, EntryField field, double value) {
    Entry& e = entry(h);
    if (field == EntryField::Estimate) {
        e.values.estimate = value;
        e.estimateGiven = true;
    } else {
        e.values.stdError = value;
        e.stdErrorGiven = true;
    }
}

void MultistageEntries::withdraw(int h, EntryField field) {
    // Only the flag drops; the old number stays in values until store replaces it.
    Entry& e = entry(h);
    (field == EntryField::Estimate ? e.estimateGiven : e.stdErrorGiven) = false;
}

void MultistageEntries::takePairs(const std::vector<StratumPair>& pairs) {
    const std::size_t n = std::min<std::size_t>(pairs.size(), kMaxMultistageStrata);
    for (std::size_t i = 0; i < n; ++i) {
        entries_[i + 1] = Entry{pairs[i], true, true};
    }
}

std::vector<StratumPair> MultistageEntries::pairs(int count) const {
    std::vector<StratumPair> out;
    for (int h = 1; h <= std::min(count, kMaxMultistageStrata); ++h) {
        out.push_back(entry(h).values);
    }
    return out;
}

std::optional<int> MultistageEntries::firstIncomplete(int count) const {
    for (int h = 1; h <= std::min(count, kMaxMultistageStrata); ++h) {
        if (!entry(h).estimateGiven || !entry(h).stdErrorGiven) {
            return h;
        }
    }
    return std::nullopt;
}

std::optional<double> entryValue(std::string_view text) {
    return datasources::parseNumericText(text);
}

std::string entryText(double value) {
    const std::string general = platform::formatGeneralNumber(value);
    if (general.find('E') != std::string::npos) {
        return general;
    }
    // The sign is stepped over so that only digits are grouped. In "-1234567.5" the point is at 8:
    // after index 1 six digits are left and after index 4 three, so commas follow there and the
    // text becomes "-1,234,567.5".
    const std::size_t start = general.front() == '-' ? 1 : 0;
    std::size_t point = general.find('.');
    if (point == std::string::npos) {
        point = general.size();
    }
    std::string grouped = general.substr(0, start);
    for (std::size_t i = start; i < point; ++i) {
        grouped += general[i];
        const std::size_t left = point - i - 1;
        if (left > 0 && left % 3 == 0) {
            grouped += ',';
        }
    }
    return grouped + general.substr(point);
}

std::string entryTextOf(const MultistageEntries& entries, int h, EntryField field) {
    if (!entries.given(h, field)) {
        return {};
    }
    const StratumPair& p = entries.pair(h);
    return entryText(field == EntryField::Estimate ? p.estimate : p.stdError);
}

} // namespace tolvane::appraisal::variable
