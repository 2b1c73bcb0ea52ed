/*
 * Reads the entries of a strata table back as shortened names and rounded numbers, and checks the
 * finished table. Numbers are rounded by formatting them with a picture and parsing the result, so
 * the value kept is one the picture can print exactly. Cutting a name and testing its length use
 * the same position and therefore always agree.
 */
#include "samplesize/strata_table.h"

#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"
#include "samplesize/neyman_allocation.h"

#include <cmath>

namespace tolvane::samplesize {

namespace {

std::size_t cutPosition(const std::string& name) {
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // UTF-8 continuation bytes start with the bits 10 and are not counted, so the cut never
        // falls inside a character: 17 two-byte letters are cut at byte 32.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) {
            if (characters == kStratumNameLength) {
                return i;
            }
            ++characters;
        }
    }
    return name.size();
}

std::optional<double> roundedBy(const std::string& text, const char* picture) {
    const std::optional<double> typed = datasources::parseNumericText(text);
    if (!typed || !std::isfinite(*typed)) {
        return std::nullopt;
    }
    // 1234.567 becomes "1,234.57" and reads back as 1234.57, which relies on the parser accepting
    // the separators of the picture.
    return datasources::parseNumericText(platform::formatNumber(*typed, picture));
}

} // namespace

std::string cutStratumName(const std::string& name) {
    return name.substr(0, cutPosition(name));
}

bool stratumNameTooLong(const std::string& name) {
    return cutPosition(name) < name.size();
}

std::optional<double> stratumDecimalValue(const std::string& text) {
    return roundedBy(text, "###,###,##0.00");
}

std::optional<double> stratumWholeValue(const std::string& text) {
    return roundedBy(text, "###,###,###,##0");
}

std::optional<std::string> checkStrataTable(const state::StratifiedSizeState& s, int n) {
    // Strata count from 1 and element 0 is not read, so the arrays need at least n + 1 elements.
    // With n below 1 nothing is checked and the table passes.
    for (int h = 1; h <= n; ++h) {
        const auto i = static_cast<std::size_t>(h);
        const std::string number = std::to_string(h);
        if (s.StratumName[i].empty()) {
            return "You have an invalid ID in stratum " + number;
        }
        // The negated comparison refuses a value that is not a number along with zero and
        // negatives.
        if (!(s.StratumMean[i] > 0)) {
            return "You have an invalid mean in stratum " + number;
        }
        if (!(s.StratumStdDev[i] > 0)) {
            return "You have an invalid standard deviation in stratum " + number;
        }
        if (!(s.StratumUniverseSize[i] > 0)) {
            return "You have an invalid universe size in stratum " + number;
        }
        if (s.StratumUniverseSize[i] < static_cast<double>(kMinimumStratumSize)) {
            return "The universe size must be at least 2 in stratum " + number;
        }
    }
    return std::nullopt;
}

} // namespace tolvane::samplesize
