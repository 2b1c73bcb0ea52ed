// What each byte of a data line is to the line splitter (line_tokens.h), and the no-break space
// that groups thousands inside an amount ("1<no-break space>234.56", "1<no-break space>000<no-break
// space>000.75"), which the number stream and the free-form reader ask about.  Inline: the
// splitter meets every byte here.
#pragma once

#include "datasources/written_number.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tolvane::datasources::stream_fields {

inline bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// The length of the no-break, thin or narrow no-break space (U+00A0, U+2009, U+202F) at `at` of
// `text`, or 0: the spaces that every reader tells alike, parting tokens or grouping thousands.
inline std::size_t noBreakSpaceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (byte(0) == 0xC2 && at + 1 < text.size() && byte(1) == 0xA0) {
        return 2;
    }
    if (byte(0) == 0xE2 && at + 2 < text.size() && byte(1) == 0x80 &&
        (byte(2) == 0xAF || byte(2) == 0x89)) {
        return 3;
    }
    return 0;
}

// What each byte is to every splitter of a line into tokens: a token's character, a blank, a
// Tab or another control that parts tokens (a line end, a form feed, a vertical tab), a comma
// (which parts tokens where a format says so), or the first byte of a no-break space perhaps.
// One table for every reader: the splitters meet every byte.
enum SeparatorByte : unsigned char {
    kTokenByte = 0,
    kBlankByte = 1,
    kControlByte = 2,
    kCommaByte = 3,
    kWideSpaceByte = 4,
};
inline constexpr std::array<unsigned char, 256> kSeparatorKinds = [] {
    std::array<unsigned char, 256> kinds{};
    kinds[' '] = kBlankByte;
    for (const char ch : {'\t', '\r', '\f', '\v', '\n'}) {
        kinds[static_cast<unsigned char>(ch)] = kControlByte;
    }
    kinds[','] = kCommaByte;
    kinds[0xC2] = kWideSpaceByte;
    kinds[0xE2] = kWideSpaceByte;
    return kinds;
}();

// The same table as the rule of a grouping space reads it, where every blank, control and comma
// ends a group of digits: 1 a separator of its own, 2 the first byte of a no-break space perhaps,
// 0 a field's character.
inline constexpr std::array<unsigned char, 256> kStreamSeparatorBytes = [] {
    std::array<unsigned char, 256> bytes{};
    for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
        const unsigned char kind = kSeparatorKinds[byte];
        bytes[byte] = kind == kWideSpaceByte ? 2 : kind != kTokenByte ? 1 : 0;
    }
    return bytes;
}();

// The length of the separator at `at` of `text` that ends a group of digits (a blank, a Tab, a
// comma, a line end, a form feed, a vertical tab or a no-break space), 0 where a field's
// character stands.
inline std::size_t separatorAt(std::string_view text, std::size_t at) {
    const unsigned char kind = kStreamSeparatorBytes[static_cast<unsigned char>(text[at])];
    return kind == 2 ? noBreakSpaceAt(text, at) : kind;
}

// Whether three digits stand at `after`, then the field's end, its point or a separator: the group
// of three after a space that groups thousands.
inline bool groupOfThreeAt(std::string_view text, std::size_t after) {
    if (after + 3 > text.size() || !isDigit(text[after]) || !isDigit(text[after + 1]) ||
        !isDigit(text[after + 2])) {
        return false;
    }
    return after + 3 == text.size() || text[after + 3] == '.' || separatorAt(text, after + 3) != 0;
}

// Whether the no-break space at `at` of `text` may group thousands: one to three digits before it
// that begin a field or follow a sign or a currency sign (or three after another such space),
// three after it, then the field's end, its point or another such space.
inline bool groupingSpaceAt(std::string_view text, std::size_t at) {
    const std::size_t space = noBreakSpaceAt(text, at);
    if (space == 0) {
        return false;
    }
    std::size_t digits = 0;
    while (digits < at && isDigit(text[at - 1 - digits])) {
        ++digits;
    }
    const std::size_t before = at - digits;
    const auto spaceEndsAt = [&](std::size_t end) {
        return (end >= 2 && noBreakSpaceAt(text, end - 2) == 2) ||
               (end >= 3 && noBreakSpaceAt(text, end - 3) == 3);
    };
    const auto signEndsAt = [&](std::size_t end) {
        return end == 0 || separatorAt(text, end - 1) != 0 || text[end - 1] == '-' ||
               text[end - 1] == '+' || currencySignLength(text, end - 1) == 1 ||
               (end >= 2 && currencySignLength(text, end - 2) == 2) ||
               (end >= 3 && currencySignLength(text, end - 3) == 3);
    };
    const bool chained = spaceEndsAt(before);
    if (digits == 0 || digits > 3 || (chained && digits != 3) ||
        (!chained && !signEndsAt(before))) {
        return false;
    }
    return groupOfThreeAt(text, at + space);
}

} // namespace tolvane::datasources::stream_fields
