#include "datasources/heading_line.h"

#include <algorithm>
#include <cstddef>

namespace tolvane::datasources {

namespace {

// The digits after the point of `number` as written ("450.00": 2), or 0; -1 where it is no
// plain number ("2023/24", "FY2024").  A number grouped in thousands ("5,000") is an amount.
int writtenDecimals(std::string_view number) {
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string_view::npos) {
        return -1;
    }
    const std::size_t point = number.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

} // namespace

bool holdsLetter(std::string_view label) {
    return std::any_of(label.begin(), label.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               static_cast<unsigned char>(c) >= 0x80;
    });
}

bool isHeadingAboveItems(const LineShape& shape, const TokenizedLine& line,
                         bool labelsHoldLetters) {
    const LineLayout& layout = line.layout;
    // Data lines that begin with an item number and hold an amount after it; the line holds
    // only a number where their item number stands, and no word of a balance or a total.
    if (!shape.learned || !shape.labelled || shape.wordFirst || shape.amounts() == 0 ||
        line.hasGroupMarker || line.label.empty() || !line.amounts.empty() ||
        line.label.find(',') != std::string_view::npos || !layout.balanceWord.empty() ||
        !layout.totalsWord.empty()) {
        return false;
    }
    // Words where the data lines hold their item number: a word before it, or letters in it
    // where the data lines' item numbers have none.
    if (layout.firstWord.empty() && (labelsHoldLetters || !holdsLetter(line.label))) {
        return false;
    }
    // Its number is not written as an amount of the data lines is: with their decimals, or with
    // any where they have no rule of decimals.
    const int decimals = writtenDecimals(line.label);
    // A whole number of fewer than four digits numbers a page or counts ("Page 9", "Items 12"):
    // the page headings' own rule judges it, and a page other than the first at the top tells
    // pages missing.  A year or a period is written with four digits or more.
    if (decimals == 0 && line.label.size() < 4) {
        return false;
    }
    return decimals < 0 || (shape.decimals > 0 ? decimals != shape.decimals : decimals == 0);
}

} // namespace tolvane::datasources
