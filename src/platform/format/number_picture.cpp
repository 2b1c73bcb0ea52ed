/*
 * Formats a double as text by a picture of digit places and literals. formatNumber() settles NaN,
 * infinities and the empty picture, then has parsePicture() split the picture into integer,
 * fraction and exponent parts and hands it to the fixed or the scientific formatter. Both take the
 * value as decimal digits, round those once, cut them into digit strings, and lay the strings into
 * the places of the parts. formatGeneralNumber() needs no picture and picks plain or exponent
 * notation by the size of the number.
 */
#include "platform/format/number_picture.h"

#include "platform/format/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tolvane::platform {

namespace {

// One element of a picture: a digit place ('0' or '#') or a text copied as it is.
struct PictureItem {
    char place = 0; // '0', '#' or 0 for a literal
    std::string literal;
};

// A picture split at its first point and at its exponent mark. Literals are kept in the part where
// they stand, so they come out at the same spot among the digits.
struct Picture {
    std::vector<PictureItem> integerPart;
    std::vector<PictureItem> fractionPart;
    std::vector<PictureItem> exponentPart;
    bool hasPoint = false;
    bool grouping = false;
    bool scientific = false;
    char exponentLetter = 'E';
    char exponentSign = '+';
    int percentCount = 0;
};

int countPlaces(const std::vector<PictureItem>& items) {
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const PictureItem& i) { return i.place; }));
}

// Places from the leftmost '0' to the right end: the digits always shown.
int forcedIntegerDigits(const std::vector<PictureItem>& items) {
    int forced = 0;
    bool seenZero = false;
    for (const PictureItem& item : items) {
        // After the first '0' a '#' counts too: "##0" forces one digit, "0##" forces three.
        seenZero = seenZero || item.place == '0';
        if (seenZero && item.place) {
            ++forced;
        }
    }
    return forced;
}

// Places up to and including the rightmost '0': the decimals always shown.
int forcedDecimals(const std::vector<PictureItem>& items) {
    int index = 0;
    int forced = 0;
    for (const PictureItem& item : items) {
        if (item.place) {
            ++index;
            if (item.place == '0') {
                // A '#' to the left of a '0' is forced along with it: the places "0#0#" force
                // three decimals.
                forced = index;
            }
        }
    }
    return forced;
}

Picture parsePicture(std::string_view text) {
    Picture picture;
    // Moves forward only, from integer to fraction to exponent, and decides where the next place
    // or literal goes.
    std::vector<PictureItem>* part = &picture.integerPart;
    auto addLiteral = [&](std::string_view s) {
        // Neighbouring literal characters are joined into one item; a digit place in between
        // starts a new one.
        if (!part->empty() && !part->back().place) {
            part->back().literal.append(s);
        } else {
            part->push_back(PictureItem{0, std::string(s)});
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '0' || c == '#') {
            part->push_back(PictureItem{c, {}});
        } else if (c == '.' && part == &picture.integerPart) {
            // Only a point met in the integer part splits the picture. A later one reaches the
            // last branch and is copied as text.
            picture.hasPoint = true;
            part = &picture.fractionPart;
        } else if (c == ',' && part == &picture.integerPart) {
            // One comma anywhere in the integer part turns on grouping for the whole number and is
            // not copied itself. Its position does not matter, and after the point a comma is
            // plain text.
            picture.grouping = true;
        } else if (c == '%') {
            ++picture.percentCount;
            addLiteral("%");
        } else if ((c == 'E' || c == 'e') && i + 1 < text.size() &&
                   (text[i + 1] == '+' || text[i + 1] == '-') && !picture.scientific) {
            // The letter marks an exponent only with a sign right behind it, and only the first
            // time; otherwise it is copied as text.
            picture.scientific = true;
            picture.exponentLetter = c;
            picture.exponentSign = text[i + 1];
            ++i;
            part = &picture.exponentPart;
        } else if (c == '\\' && i + 1 < text.size()) {
            addLiteral(text.substr(i + 1, 1));
            ++i;
        } else if (c == '"') {
            const std::size_t close = text.find('"', i + 1);
            // A quote that is never closed takes the rest of the picture as literal text.
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            addLiteral(text.substr(i + 1, end - i - 1));
            i = end;
        } else {
            addLiteral(text.substr(i, 1));
        }
    }
    return picture;
}

// Lays the integer digits into the integer part, right to left: each place takes one digit, the
// leftmost place takes all that remain; literals stay where they stand.
std::string layIntegerPart(const std::vector<PictureItem>& items, const std::string& digits,
                           bool grouping) {
    // Groups are counted in digits written, not in places, so literals do not disturb them. With
    // "#,##0" and 1234567 the three right places take 7, 6 and 5, and the leftmost takes 4, 3, 2
    // and 1, giving "1,234,567". Places left without a digit write nothing.
    const int places = countPlaces(items);
    std::string out;
    std::size_t remaining = digits.size();
    std::size_t emitted = 0;
    auto emitDigit = [&] {
        if (grouping && emitted > 0 && emitted % 3 == 0) {
            out.insert(out.begin(), ',');
        }
        out.insert(out.begin(), digits[--remaining]);
        ++emitted;
    };
    int placeIndex = 0; // counted from the right
    // Without places the digits still have to appear. They are written before the literals are
    // walked, so they end up to the right of them: 12.5 in "$.00" gives "$12.50".
    if (places == 0) {
        while (remaining > 0) {
            emitDigit();
        }
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->place) {
            out.insert(0, it->literal);
            continue;
        }
        ++placeIndex;
        if (placeIndex == places) {
            while (remaining > 0) {
                emitDigit();
            }
        } else if (remaining > 0) {
            emitDigit();
        }
    }
    return out;
}

// Places whose digit was trimmed write nothing, but literals stay: 0.125 in "0.0#%" gives "12.5%".
std::string layFractionPart(const std::vector<PictureItem>& items, const std::string& decimals) {
    std::string out;
    std::size_t next = 0;
    for (const PictureItem& item : items) {
        if (!item.place) {
            out += item.literal;
        } else if (next < decimals.size()) {
            out += decimals[next++];
        }
    }
    return out;
}

// The digit at position `index` of the decimal's digit string, '0' outside it.
char digitAt(const DecimalDigits& value, int index) {
    // A negative index is a zero between the point and the first digit. For 0.05 the digits are
    // "5" and pointPosition is -1, so the first decimal asks for index -1 and the second for index
    // 0.
    if (index < 0 || index >= static_cast<int>(value.digits.size())) {
        return '0';
    }
    return value.digits[static_cast<std::size_t>(index)];
}

void trimDecimals(std::string& decimals, int forced) {
    while (static_cast<int>(decimals.size()) > forced && decimals.back() == '0') {
        decimals.pop_back();
    }
}

// Reads the double as a decimal (see decimal_digits.h), multiplied by 100 per "%".  The
// 15-digit reading is kept unless the picture would show more significant digits than that.
DecimalDigits readValue(double value, int percentCount, int decimalsShown) {
    auto scaled = [percentCount](DecimalDigits decimal) {
        if (!decimal.isZero()) {
            // Moving the point multiplies by 100 exactly, with no binary rounding. Zero is left
            // alone so that its point position stays 0.
            decimal.pointPosition += 2 * percentCount;
        }
        return decimal;
    };
    DecimalDigits decimal = scaled(decimalOf(value));
    // For a value of 1 or more the sum is the number of significant digits shown: 1234.5 with 12
    // decimals needs 4 + 12 = 16, so the shortest reading is used.
    if (!decimal.isZero() && decimal.pointPosition + decimalsShown > 15) {
        decimal = scaled(shortestDecimalOf(value));
    }
    return decimal;
}

std::string formatFixed(double value, const Picture& picture) {
    const int maxDecimals = countPlaces(picture.fractionPart);
    DecimalDigits decimal = readValue(value, picture.percentCount, maxDecimals);
    // Rounding comes before the split so that a carry can reach the integer part: 9.996 with two
    // decimals becomes the digit "1" with pointPosition 2, and prints as "10.00".
    decimal = roundToPlaces(std::move(decimal), maxDecimals);

    std::string integerDigits;
    // Below 1 the loop adds nothing, and the leading zero comes only from the padding: 0.5 gives
    // "0.50" in "0.00" but ".50" in "#.00".
    for (int i = 0; i < decimal.pointPosition; ++i) {
        integerDigits += digitAt(decimal, i);
    }
    const int forcedInteger = forcedIntegerDigits(picture.integerPart);
    if (static_cast<int>(integerDigits.size()) < forcedInteger) {
        integerDigits.insert(0, static_cast<std::size_t>(forcedInteger) - integerDigits.size(),
                             '0');
    }
    std::string decimals;
    for (int i = 0; i < maxDecimals; ++i) {
        decimals += digitAt(decimal, decimal.pointPosition + i);
    }
    trimDecimals(decimals, forcedDecimals(picture.fractionPart));

    std::string out = layIntegerPart(picture.integerPart, integerDigits, picture.grouping);
    // The point depends on the picture alone, so it stays even when all the decimals were trimmed.
    if (picture.hasPoint) {
        out += '.';
        out += layFractionPart(picture.fractionPart, decimals);
    }
    // The sign goes in last, ahead of any leading literal: -5 in "$0.00" gives "-$5.00". A value
    // rounded to zero has lost its sign by then.
    if (decimal.negative) {
        out.insert(out.begin(), '-');
    }
    return out;
}

std::string formatScientific(double value, const Picture& picture) {
    // The mantissa needs at least one integer digit, even when the picture has no integer place.
    const int integerPlaces = std::max(1, countPlaces(picture.integerPart));
    const int maxDecimals = countPlaces(picture.fractionPart);
    const int significant = integerPlaces + maxDecimals;
    DecimalDigits decimal = significant > 15 ? shortestDecimalOf(value) : decimalOf(value);
    decimal = roundToSignificant(std::move(decimal), significant);

    int exponent = 0;
    if (!decimal.isZero()) {
        // Taken after rounding, so a carry is included. 12345 in "0.00E+00" rounds to "123" with
        // pointPosition 5 and exponent 5 - 1 = 4, giving "1.23E+04"; with "00.0E+0" the exponent
        // is 5 - 2 = 3, giving "12.3E+3". Zero keeps exponent 0.
        exponent = decimal.pointPosition - integerPlaces;
    }
    std::string integerDigits;
    for (int i = 0; i < integerPlaces; ++i) {
        integerDigits += digitAt(decimal, i);
    }
    // Leading zeros of the mantissa come only from zero itself; '#' places drop them.
    const int forcedInteger = forcedIntegerDigits(picture.integerPart);
    while (static_cast<int>(integerDigits.size()) > forcedInteger && integerDigits.size() > 0 &&
           integerDigits.front() == '0') {
        integerDigits.erase(0, 1);
    }
    std::string decimals;
    for (int i = 0; i < maxDecimals; ++i) {
        decimals += digitAt(decimal, integerPlaces + i);
    }
    trimDecimals(decimals, forcedDecimals(picture.fractionPart));

    std::string out = layIntegerPart(picture.integerPart, integerDigits, picture.grouping);
    if (picture.hasPoint) {
        out += '.';
        out += layFractionPart(picture.fractionPart, decimals);
    }
    out += picture.exponentLetter;
    // A minus is written whatever the picture says; a plus only when the picture has one after the
    // exponent letter.
    if (exponent < 0) {
        out += '-';
    } else if (picture.exponentSign == '+') {
        out += '+';
    }
    std::string exponentDigits = std::to_string(std::abs(exponent));
    const int forcedExponent = forcedIntegerDigits(picture.exponentPart);
    if (static_cast<int>(exponentDigits.size()) < forcedExponent) {
        exponentDigits.insert(0, static_cast<std::size_t>(forcedExponent) - exponentDigits.size(),
                              '0');
    }
    // An exponent with more digits than places is still written whole, and literals that follow
    // the exponent mark come out here.
    out += layIntegerPart(picture.exponentPart, exponentDigits, false);
    if (decimal.negative) {
        out.insert(out.begin(), '-');
    }
    return out;
}

} // namespace

std::string formatNumber(double value, std::string_view picture) {
    // NaN and infinity must be caught first: decimalOf() returns zero for them, and they would
    // print as a number.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (picture.empty()) {
        return formatGeneralNumber(value);
    }
    const Picture parsed = parsePicture(picture);
    return parsed.scientific ? formatScientific(value, parsed) : formatFixed(value, parsed);
}

std::string formatGeneralNumber(double value) {
    if (!std::isfinite(value)) {
        // Comes back with the text for NaN or infinity; formatNumber() tests for those before it
        // looks at the picture, so the two functions cannot call each other in a loop.
        return formatNumber(value, "0");
    }
    const DecimalDigits decimal = decimalOf(value);
    if (decimal.isZero()) {
        return "0";
    }
    const int exponent = decimal.pointPosition - 1;
    std::string out = decimal.negative ? "-" : "";
    // Plain notation covers exponents -4 to 14: 0.0001 is written out, 0.00001 becomes "1E-05" and
    // 10^15 becomes "1E+15".
    if (exponent < -4 || exponent >= 15) {
        out += decimal.digits.substr(0, 1);
        if (decimal.digits.size() > 1) {
            out += '.';
            out += decimal.digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const std::string exponentDigits = std::to_string(std::abs(exponent));
        out += (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
        return out;
    }
    if (decimal.pointPosition <= 0) {
        out += "0.";
        // For 0.05 pointPosition is -1, so one zero goes between "0." and the digit 5.
        out.append(static_cast<std::size_t>(-decimal.pointPosition), '0');
        out += decimal.digits;
        return out;
    }
    for (int i = 0; i < decimal.pointPosition; ++i) {
        // digitAt() supplies the zeros that the digit string does not hold: 1200 is stored as "12"
        // with pointPosition 4.
        out += digitAt(decimal, i);
    }
    // The digits have no trailing zeros, so whatever lies beyond the point is printed untrimmed,
    // and a whole number gets no point.
    if (static_cast<int>(decimal.digits.size()) > decimal.pointPosition) {
        out += '.';
        out += decimal.digits.substr(static_cast<std::size_t>(decimal.pointPosition));
    }
    return out;
}

} // namespace tolvane::platform
